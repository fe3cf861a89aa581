// meru-partrun [--png] <parts-library> <FAMILY> <view-code> <value-file | -> <out-folder>
// Draws or builds one part and writes <FAMILY>-<code>.dxf (2D) or .stp (3D), .png (with --png)
// and .json.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "partrun/part_runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    partrun::RunRequest run;
    if (!args.empty() && args[0] == "--png") {
        run.png = true;
        args.erase(args.begin());
    }
    char* end = nullptr;
    if (args.size() == 5) run.code = static_cast<int>(std::strtol(args[2].c_str(), &end, 10));
    if (args.size() != 5 || end == args[2].c_str() || *end != '\0') {
        std::fprintf(stderr,
                     "usage: meru-partrun [--png] <parts-library> <FAMILY> <view-code> <value-file | -> <out-folder>\n");
        return 2;
    }
    run.library = args[0];
    run.family = args[1];
    if (args[3] != "-") run.values = args[3];
    run.out = args[4];
    std::string error;
    auto report = partrun::runHere(run, &error);
    if (!report) {
        std::fprintf(stderr, "meru-partrun: %s\n", error.c_str());
        return 1;
    }
    std::fputs(report->c_str(), stdout);
    return 0;
}
