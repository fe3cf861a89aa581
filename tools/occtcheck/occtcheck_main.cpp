// meru_occtcheck file.stp: what OpenCASCADE reads from a STEP file, one fact per line:
//   read 1|0, load_fails N, transfer_fails N, unclosed_shells N, solids N, then per solid
//   "solid <valid 1|0> <volume> <faces> <r g b | none>" followed by "box <min x y z> <max x y z>",
//   and "error <text>" on failure.
// meru_occtcheck --rewrite in.stp out.stp: OpenCASCADE's own STEP file of what it read.
#include <cstdio>
#include <cstring>
#include <string>

#include "occt_step.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--rewrite") == 0) return meru::occt::RewriteStep(argv[2], argv[3]) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: meru_occtcheck file.stp | --rewrite in.stp out.stp\n");
        return 2;
    }
    const auto r = meru::occt::CheckStep(argv[1]);
    std::printf("read %d\nload_fails %d\ntransfer_fails %d\nunclosed_shells %d\nsolids %zu\n", r.read ? 1 : 0,
                r.loadFails, r.transferFails, r.unclosedShells, r.solids.size());
    for (const auto& s : r.solids) {
        std::printf("solid %d %.9g %d", s.valid ? 1 : 0, s.volume, s.faces);
        if (s.hasColour)
            std::printf(" %.6g %.6g %.6g\n", s.red, s.green, s.blue);
        else
            std::printf(" none\n");
        std::printf("box %.9g %.9g %.9g %.9g %.9g %.9g\n", s.box[0], s.box[1], s.box[2], s.box[3], s.box[4], s.box[5]);
    }
    if (!r.error.empty()) std::printf("error %s\n", r.error.c_str());
    return r.read && r.error.empty() ? 0 : 1;
}
