// meru-partrun [--png] [--surface-model 0|1] <parts-library> <FAMILY> <view-code> <value-file | -> <out-folder>
// Draws or builds one part and writes <FAMILY>-<code>.dxf (2D) or .stp (3D), .png (with --png)
// and .json. The model picture shows the solids' exact faces (surface model 1, the default) or
// their planar faces (0).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "partrun/part_runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    partrun::RunRequest run;
    bool optionsOk = true;
    while (!args.empty() && optionsOk && args[0].starts_with("--")) {
        if (args[0] == "--png") {
            run.png = true;
            args.erase(args.begin());
        } else if (args[0] == "--surface-model" && args.size() > 1 && (args[1] == "0" || args[1] == "1")) {
            run.surfaceModel = args[1] == "1" ? 1 : 0;
            args.erase(args.begin(), args.begin() + 2);
        } else {
            optionsOk = false;
        }
    }
    char* end = nullptr;
    if (optionsOk && args.size() == 5) run.code = static_cast<int>(std::strtol(args[2].c_str(), &end, 10));
    if (!optionsOk || args.size() != 5 || end == args[2].c_str() || *end != '\0') {
        std::fprintf(stderr,
                     "usage: meru-partrun [--png] [--surface-model 0|1] <parts-library> <FAMILY> <view-code> "
                     "<value-file | -> <out-folder>\n");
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
