// The add-on's state for one run of the program, and the steps of the command.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "meru/acad13/tsacad13.h"
#include "meru/cadaddons/clipboard_block.h"

namespace meru::acad13 {

struct RunState {
    AdsHost* host = nullptr;
    AddOnEnvironment environment;
    bool tested = false;
    bool notInstalled = false;
    int64_t nextBlockNumber = 0;
    bool genius = false;
};
RunState& State();

// Shows a text of the table through ads_alert.
void Alert(int id);
bool CheckInstallation();

// The block in the clipboard, or none (with its message, if any).
std::optional<cadaddons::ClipboardBlock> ReadClipboardBlock();
void InsertClipboardBlock(const cadaddons::ClipboardBlock& block);
int64_t NextBlockNumber(AdsHost& host);
bool DetectGeniusInfoBlock(AdsHost& host);

}  // namespace meru::acad13
