// meru_occtcheck file.stp...: what OpenCASCADE reads from STEP files, one fact per line:
//   read 1|0, load_fails N, transfer_fails N, unclosed_shells N, solids N, then per solid
//   "solid <valid 1|0> <volume> <faces> <r g b | none>" followed by "box <min x y z> <max x y z>",
//   a line "rewrapped <faces> <volume as read>" after a solid whose faces OpenCASCADE runs more
//   than once round their surface (its volume is then that of the faces taken once round),
//   and "error <text>" on failure. With more than one file, each file's facts follow a line
//   "file <path>"; the exit code is 1 when any file failed.
// meru_occtcheck --why file.stp...: the same, and after each invalid solid a line
//   "fault <kind> #<STEP id> [in <kind> #<id>] <statuses>" for each sub-shape that fails
//   (e.g. "fault wire #488 in face #490 BRepCheck_NotClosed").
// meru_occtcheck --rewrite in.stp out.stp: OpenCASCADE's own STEP file of what it read.
#include <cstdio>
#include <cstring>
#include <string>

#include "occt_step.h"

namespace {

bool report(const char* path, bool why) {
    const auto r = meru::occt::CheckStep(path, why);
    std::printf("read %d\nload_fails %d\ntransfer_fails %d\nunclosed_shells %d\nsolids %zu\n", r.read ? 1 : 0,
                r.loadFails, r.transferFails, r.unclosedShells, r.solids.size());
    for (const auto& s : r.solids) {
        std::printf("solid %d %.9g %d", s.valid ? 1 : 0, s.volume, s.faces);
        if (s.hasColour)
            std::printf(" %.6g %.6g %.6g\n", s.red, s.green, s.blue);
        else
            std::printf(" none\n");
        std::printf("box %.9g %.9g %.9g %.9g %.9g %.9g\n", s.box[0], s.box[1], s.box[2], s.box[3], s.box[4], s.box[5]);
        if (s.rewrapped > 0) std::printf("rewrapped %d %.9g\n", s.rewrapped, s.readVolume);
        for (const auto& f : s.faults) std::printf("fault %s\n", f.c_str());
    }
    if (!r.error.empty()) std::printf("error %s\n", r.error.c_str());
    return r.read && r.error.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--rewrite") == 0) return meru::occt::RewriteStep(argv[2], argv[3]) ? 0 : 1;
    const bool why = argc > 1 && std::strcmp(argv[1], "--why") == 0;
    const int first = why ? 2 : 1;
    if (argc <= first) {
        std::fprintf(stderr, "usage: meru_occtcheck [--why] file.stp... | --rewrite in.stp out.stp\n");
        return 2;
    }
    bool ok = true;
    for (int i = first; i < argc; ++i) {
        if (argc - first > 1) std::printf("file %s\n", argv[i]);
        ok = report(argv[i], why) && ok;
        std::fflush(stdout);
    }
    return ok ? 0 : 1;
}
