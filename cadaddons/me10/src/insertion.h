// Building the clipboard drawing as ME10 parts and elements.
#pragma once
#include "meru/cadaddons/clipboard_block.h"
#include "meru/me10/me10_host.h"

namespace meru::me10 {

// Shows a message on ME10's prompt line and waits for its acknowledgement.
void ShowMessage(Me10Host& host, std::string_view text);

constexpr std::string_view kDataError = "Error in Clipboard Data from Tessaron";

// Creates the drawing of block under parent at point (in the parent's system), turned by angle.
void BuildClipboardGeometry(Me10Host& host, Me10Part parent, const cadaddons::ClipboardBlock& block,
                            const Me10Vec& point, double angle);

}  // namespace meru::me10
