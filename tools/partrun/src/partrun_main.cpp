// meru-partrun [--png] [--surface-model 0|1] <parts-library> <FAMILY> <view-code> <value-file | -> <out-folder>
// Draws or builds one part and writes <FAMILY>-<code>.dxf (2D) or .stp (3D), .png (with --png)
// and .json. The model picture shows the solids' exact faces (surface model 1, the default) or
// their planar faces (0). Exit codes: see part_runner.h.
// meru-partrun --batch <parts-library> <list-file>: the runs of the list, one a line
// "<FAMILY> <view-code> <value-file> <out-folder>", each in a child forked from this program (the
// library loaded once), without pictures; prints "<verdict> <out-folder>/<FAMILY>-<code>" a run:
// "report" when its report was written, else the exit code, "crash" or "timeout".
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "meru/dynlib.h"
#include "meru/fs.h"
#include "meru/program.h"
#include "partrun/part_runner.h"

namespace {

constexpr const char* kUsage =
    "usage: meru-partrun [--png] [--surface-model 0|1] <parts-library> <FAMILY> <view-code> <value-file | -> "
    "<out-folder>\n"
    "Draws (views 2 to 9) or builds (view 1) one part of a parts library and writes <FAMILY>-<code>.dxf or .stp,\n"
    "with --png a picture, and a JSON report into <out-folder>. Exit codes: 0 drawn, 1 failed, 2 bad command line,\n"
    "3 the part was not drawn (its status is not 0, it drew nothing, the 2D interface reported an error,\n"
    "its solids all came out flat or empty, or some do not close).\n";

// Reads a long long first and narrows it afterwards, so that 2147483648 is seen as too large
// instead of being wrapped; ERANGE catches what overflows even the wider type.
std::optional<int> viewCode(const std::string& text) {
    // strtoll takes an empty text as 0 and leaves end on the terminator, which would pass the
    // checks below.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

int usage(const char* problem) {
    if (problem) std::fprintf(stderr, "meru-partrun: %s\n", problem);
    std::fputs(kUsage, stderr);
    return partrun::kExitUsage;
}

// Why the library of a status-11 run did not load.
std::string loadFailure(const std::filesystem::path& library) {
    // Opens the library again just to get the loader's own words. If that works, the file itself
    // is loadable, which leaves the entry as the cause; this holds only for a run of status 11.
    std::string error;
    if (meru::dynlib::Library::open(library, &error)) return "it has no entry D99999";
    return error;
}

// The runs of a list file, each forked; see the head of this file.
int batch(const std::string& library, const std::string& list) {
    std::ifstream in = meru::fs::openInput(list);
    if (!in) return usage(("cannot read the list " + list).c_str());
    std::string error;
    // Loading before the loop lets the forked children share the loaded library, and a bad library
    // ends the batch once instead of failing every run.
    if (!partrun::preload(library, &error)) {
        std::fprintf(stderr, "meru-partrun: cannot load %s: %s\n", library.c_str(), error.c_str());
        return partrun::kExitFailed;
    }
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        partrun::RunRequest run;
        std::string code, values, out;
        run.library = library;
        // Fields are split at blanks, so no path in a list may contain one. A line with fewer than
        // four fields, a blank one included, is passed over without a verdict; anything after the
        // fourth is ignored.
        if (!(fields >> run.family >> code >> values >> out)) continue;
        auto number = viewCode(code);
        // The family becomes part of an output file name, so it is checked before use. A bad line
        // is echoed with the verdict "usage", and the batch goes on.
        if (!number || !partrun::isPlainName(run.family)) {
            std::printf("usage %s\n", line.c_str());
            continue;
        }
        run.code = *number;
        run.values = values;
        run.out = out;
        const partrun::RunOutcome r = partrun::runForked(run, std::chrono::minutes(2));
        const std::string name = (run.out / partrun::outputName(run)).string();
        // What no branch below recognises stays a crash, for example a failure that begins with
        // "ended by signal".
        std::string verdict = "crash";
        if (r.completed) {
            // Tells only that a report exists: a part refused with status 9 gets this verdict too,
            // and its status stands in the JSON.
            verdict = "report";
        } else if (r.failure.starts_with("timed out")) {
            verdict = "timeout";
        } else if (r.failure.starts_with("exit code ")) {
            // The prefix has 10 characters. In "exit code 1" followed by a newline, the newline is
            // at 11, so 11 - 10 = 1 character is taken; without a newline the count is huge and
            // substr stops at the end.
            verdict = r.failure.substr(10, r.failure.find('\n') - 10);
        }
        std::printf("%s %s\n", verdict.c_str(), name.c_str());
        std::fflush(stdout);
    }
    // Zero even when runs failed; a caller has to read the verdicts.
    return partrun::kExitDrawn;
}

int run(const std::vector<std::string>& arguments) {
    std::vector<std::string> args = arguments;
    if (args.size() == 3 && args[0] == "--batch") return batch(args[1], args[2]);
    partrun::RunRequest run;
    // Options are taken off the front until the first argument without "--", so that just the five
    // positional ones should remain.
    while (!args.empty() && args[0].starts_with("--")) {
        if (args[0] == "--help") {
            std::fputs(kUsage, stdout);
            return partrun::kExitDrawn;
        }
        if (args[0] == "--png") {
            run.png = true;
            args.erase(args.begin());
        } else if (args[0] == "--surface-model" && args.size() > 1 && (args[1] == "0" || args[1] == "1")) {
            run.surfaceModel = args[1] == "1" ? 1 : 0;
            args.erase(args.begin(), args.begin() + 2);
        } else {
            return usage(("unknown option " + args[0]).c_str());
        }
    }
    if (args.size() != 5) return usage(nullptr);
    auto code = viewCode(args[2]);
    if (!code) return usage(("the view code '" + args[2] + "' is not a whole number of 32 bits").c_str());
    if (!partrun::isPlainName(args[1]))
        return usage(("the family name '" + args[1] + "' is not a plain name (letters, digits, _ - .)").c_str());
    run.code = *code;
    run.library = args[0];
    run.family = args[1];
    if (args[3] != "-") run.values = args[3];
    run.out = args[4];

    std::string error;
    partrun::RunSummary summary;
    auto report = partrun::runHere(run, &error, &summary);
    if (!report) {
        std::fprintf(stderr, "meru-partrun: %s\n", error.c_str());
        return partrun::kExitFailed;
    }
    // The report goes to stdout before the outcome is judged, so a caller can parse it even when
    // the exit code is 1 or 3; messages go to stderr to keep the JSON whole.
    std::fputs(report->c_str(), stdout);
    if (!summary.outputError.empty()) {
        std::fprintf(stderr, "meru-partrun: %s\n", summary.outputError.c_str());
        return partrun::kExitFailed;
    }
    if (summary.status != 0) {
        std::string why(partrun::statusMeaning(summary.status));
        if (summary.status == 11) why += " (" + run.library.string() + ": " + loadFailure(run.library) + ")";
        std::fprintf(stderr, "meru-partrun: %s not drawn: status %d, %s\n", run.family.c_str(), summary.status,
                     why.c_str());
        return partrun::kExitNotDrawn;
    }
    if (!summary.failure.empty()) {
        std::fprintf(stderr, "meru-partrun: %s failed in view code %d (status 0): %s; nothing written\n",
                     run.family.c_str(), run.code, summary.failure.c_str());
        return partrun::kExitNotDrawn;
    }
    // A note belongs to a delivered part and leaves the exit code alone.
    if (!summary.note.empty())
        std::fprintf(stderr, "meru-partrun: %s in view code %d: %s\n", run.family.c_str(), run.code,
                     summary.note.c_str());
    if (summary.drewNothing) {
        std::fprintf(stderr, "meru-partrun: %s drew nothing in view code %d\n", run.family.c_str(), run.code);
        return partrun::kExitNotDrawn;
    }
    return partrun::kExitDrawn;
}

}  // namespace

int main(int argc, char** argv) { return meru::runProgram("meru-partrun", argc, argv, run); }
