// merucadc: computes one mesh Boolean for the kernel.
#include <cstdio>
#include <cstring>

#include "meru/csgworker/worker.h"

namespace {

constexpr const char* kAbout =
    "merucadc: the mesh-Boolean worker of the geometry kernel. The kernel starts it for each Boolean\n"
    "operation as 'merucadc <message-handle>': it reads the operation and its two meshes from ops.txt\n"
    "in $TMPDIR, writes the result mesh to res.txt there and reports progress and its end through the\n"
    "handle (a pipe). It is not meant to be run by hand.\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kAbout, stdout);
        return 0;
    }
    if (argc < 2) std::fputs(kAbout, stderr);  // run by hand: say what it is, then do the job as asked
    return meru::csgworker::RunWorker(argc, argv);
}
