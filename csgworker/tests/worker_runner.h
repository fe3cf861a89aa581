// Runs the merucadc program in a private folder as the kernel does, collecting its messages.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "meru/msgchannel.h"
#include "meru/process.h"

namespace meru::csgworker::testing {

struct WorkerRun {
    meru::process::Status status;
    std::vector<meru::msgchannel::Message> messages;
    std::optional<std::string> result;  // res.txt, when written
};

struct WorkerOptions {
    bool setFlag = true;
    // Fills the message pipe before the start so that the program blocks on its first message;
    // the flag is then removed before the pipe is read.
    bool stopAtFirstMessage = false;
    std::vector<std::string> args;  // default: the pipe's descriptor
};

// Writes ops.txt (unless opsText is empty), runs the program and reads res.txt.
WorkerRun RunMerucadc(const std::filesystem::path& folder, const std::string& opsText,
                      const WorkerOptions& options = {});

}  // namespace meru::csgworker::testing
