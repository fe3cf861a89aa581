// One run of the mesh-Boolean worker merucadc: a private run folder (mode 0700) holding ops.txt
// and the go flag, the worker started from the installation folder with the write end of a pipe
// as its one argument and the run folder as its TMPDIR, the wait through the run's message
// window, the flag cleared (a worker still running stops at its next check), res.txt read. The
// folder and every file in it are removed on every path.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "MRISOExport.h"

namespace mriso {

class CSGRun;

inline constexpr const char* kWorkerProgram = "merucadc";
inline constexpr const char* kWorkerSyncFlag = "MERU_CSG_SYNC";

// The result text (the contents of res.txt), or nothing when the worker could not be started,
// ended without reporting a result, or the run was aborted (then the run's CSGValid is false).
MRISO_API std::optional<std::string> RunMeshBooleanWorker(CSGRun& run, std::string_view opsText);

}  // namespace mriso
