// The part runner: one part of a parts-program library drawn (2D views) or built (3D model)
// through the part call, its drawing written as DXF (2D) or its model as STEP (3D), optionally a
// picture of either, and a JSON report of what came out: the entities counted by kind, width, font
// and group, and for a part that refused its request what it had drawn before ("refused").
//
// A run made with runPart happens in a child process (meru-partrun), so that a part that ends its
// process (a kernel fatal error, a crash) fails the run instead of ending the caller. runForked
// does the same in a child forked from the caller, which has the libraries loaded already: many
// runs of one test program pay for one program start and one library load.
#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "partrun/value_file.h"

namespace partrun {

struct RunRequest {
    std::filesystem::path library;  // the parts-program library (libTivrend.so or another)
    std::string family;             // the part name handed to the part call
    int code = 0;                   // view code: ten times the view plus the mode
    std::filesystem::path values;   // value file (empty: no values but the scale)
    std::filesystem::path out;      // folder for <family>-<code>.dxf or .stp, .png and .json
    bool png = false;               // also a picture: the DXF rendered, or the model off-screen
    int surfaceModel = 1;           // the model picture's faces: 1 exact (NURBS), 0 planar polygons
};

// meru-partrun's exit codes: drawn and written; the run could not be made or an output could not
// be written; a bad command line; the part was not drawn (its status is not 0, it drew nothing,
// or the 2D interface reported an error during it), with its report written.
constexpr int kExitDrawn = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNotDrawn = 3;

// The base name of a run's output files: "<family>-<code>".
std::string outputName(const RunRequest& run);

// A family name that may become a file name in the output folder: 1 to 79 letters, digits,
// "_", "-" and ".", not starting with "." or "-".
bool isPlainName(std::string_view family);

// What a part call's status means, in a few words.
std::string_view statusMeaning(int status);

struct RunSummary {
    int status = 0;            // the part call's status
    bool drewNothing = false;  // status 0, but neither an entity nor a solid came out
    std::string failure;       // status 0, but the part failed: why (an error of the 2D interface or
                               // of the kernel, a model whose solids all came out flat or empty, or
                               // some of whose solids do not close)
    std::string note;          // status 0 and delivered, but something a reader should know
    std::string outputError;   // an output that was asked for and could not be written
};

// Runs the part in this process and writes its outputs; the report's text, or nullopt with a
// message when the run could not be made (bad value file, output folder not writable) or its
// report not written. Outputs of an earlier run of the same name are removed first, so none of
// them is left beside the new report; a run that could not write one of its outputs (the report,
// or one named in summary->outputError) leaves none of them.
std::optional<std::string> runHere(const RunRequest& run, std::string* error, RunSummary* summary = nullptr);

struct RunOutcome {
    bool completed = false;  // the child ended normally (drawn or not drawn) and wrote its report
    std::string report;      // the report's JSON text
    std::string failure;     // why not: exit code, signal, time-out, and the child's error output
    std::string err;         // the child's error output (the parts library's fault messages)
    double cpuSeconds = 0;   // the processor time the forked child took (user and system)
};

// Runs the part in a child process (the meru-partrun program next to the caller's binaries, or
// `program`) and collects its report.
RunOutcome runPart(const RunRequest& run, const std::filesystem::path& program = {},
                   std::chrono::milliseconds timeout = std::chrono::minutes(2));

// Loads the parts library (and the libraries it needs) into this process for good, so that the
// children of runForked find it loaded. False with a message when it cannot be loaded.
bool preload(const std::filesystem::path& library, std::string* error = nullptr);

// Runs the part in a child forked from this process and collects its report; the child's error
// output goes to "<family>-<code>.err" in the output folder. The caller must not run threads.
RunOutcome runForked(const RunRequest& run, std::chrono::milliseconds timeout = std::chrono::minutes(2));

// Runs the parts one after another in one child forked from this process, as the viewer asks a
// library for part after part: one fork for many runs, where most of them are answered at once
// (codes a family does not serve). Each run's error output goes to its own file, and each run has
// the time-out. A run the child did not complete comes back with why (no report: the child may
// have ended in it or before it); the child's processor time is shared among the runs.
std::vector<RunOutcome> runForkedInTurn(const std::vector<RunRequest>& runs,
                                        std::chrono::milliseconds timeout = std::chrono::minutes(2));

}  // namespace partrun
