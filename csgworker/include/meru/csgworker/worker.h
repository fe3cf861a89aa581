// The worker program: reads ops.txt from the run folder ($TMPDIR), computes the Boolean, writes
// res.txt there and reports on the pipe named by the one argument.
#pragma once

namespace meru::csgworker {

enum WorkerExit : int {
    kExitDone = 0,      // result written, or stopped by the go flag
    kExitBadInput = 2,  // ops.txt missing or malformed; nothing written, nothing posted
    kExitNoResult = 3,  // res.txt could not be written; nothing posted
};

// The name of the go flag file in the run folder: present = go on, gone = stop.
inline constexpr const char* kSyncFlagName = "MERU_CSG_SYNC";

int RunWorker(int argc, char** argv);

// The argument as the C library's atol reads it: blanks, a sign, digits up to the first other
// character; no digits give 0.
long ParseHandleArgument(const char* text);

}  // namespace meru::csgworker
