// A parts library for the runner's tests: D99999 builds, by part name, a block ("BLOCK") or the
// same block with a hole drilled through it as a CSG difference ("DRILLED"), fixed in the model
// (any code of view 1); draws a line inside two nested 2D sets and closes a set it never opened
// ("SETS"); writes to its error output and ends its process ("ABORT"); draws a line, calls an
// entry point with a radius below 0 and draws another line ("VIEWERROR", status 0); builds the
// block less itself, a Boolean result with nothing left ("HOLLOW"); writes a BOM point only,
// saying its model is that point ("BOMONLY") or not ("NOSOLID"), or the block and a BOM point at
// its corner ("BLOCKBOM"); builds the block and asks the kernel for a boss it refuses to build, as
// a piece the model must have ("REFUSED") or may go without ("OPTIONAL"), or builds nothing of a
// piece it may go without ("LEFTOUT"); builds the block after a
// contour that does not close ("OPENCONTOUR"); draws a line after 2,000 sets, a drawing smaller
// than its report ("MANYSETS").
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mriso13584w/build_notes.h"
#include "mriso13584w/entrypoints.h"
#include "tessaron/entrypoints.h"

namespace {

int32_t kTdb = 0;

int32_t point(double x, double y, double z) { return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &kTdb); }

// A block of 100 x 60 x 20 from the origin.
int32_t block() {
    int32_t o = point(0, 0, 0), z = point(0, 0, 1), x = point(1, 0, 0);
    int32_t placement = A2P_3_PNT(&o, &z, &x, &kTdb);
    double a = 100, b = 60, c = 20;
    return BLK_GEN(&a, &b, &c, placement ? &placement : nullptr, &kTdb);
}

// A cylinder of radius 15 along z through the block's middle, longer than the block is thick.
int32_t bore() {
    int32_t base = point(50, 30, -5);
    double up[3] = {0, 0, 1};
    int32_t direction = DIR_COMPONENT(&up[0], &up[1], &up[2], &kTdb);
    int32_t axis = A1P_GEN(&base, &direction, &kTdb);
    double r = 15, h = 30;
    return CYL_GEN(&r, &h, &axis, &kTdb);
}

void fix(int32_t solid) {
    int32_t one = 1;
    int32_t group = GATHER_ENT_GRP(&one, &solid);
    FIX_ENT(&one, &group);
    CLEAR_TDB();
}

void set(int32_t (*call)(int32_t*, const char*, int32_t), const std::string& name) {
    int32_t length = static_cast<int32_t>(name.size());
    call(&length, name.data(), length);
}

// The two closes of a set that is not open give two warnings.
void sets() {
    set(SETBGN, "OUTER");
    set(SETBGN, "INNER");
    double x0 = 0, x1 = 10, y = 0;
    int32_t construction = 0, drawn = 1;
    int32_t a = PNTCAB(&x0, &y, &y, &construction), b = PNTCAB(&x1, &y, &y, &construction);
    LIN2PT(&a, &b, &drawn);
    set(SETEND, "WRONG");
    set(SETEND, "INNER");
    set(SETEND, "OUTER");
}

// Sets opened and closed one after the other, then a line.
void manySets() {
    for (int i = 0; i < 2000; ++i) {
        const std::string name = "SET" + std::to_string(i);
        set(SETBGN, name);
        set(SETEND, name);
    }
    double x0 = 0, x1 = 10, y = 0;
    int32_t construction = 0, drawn = 1;
    int32_t a = PNTCAB(&x0, &y, &y, &construction), b = PNTCAB(&x1, &y, &y, &construction);
    LIN2PT(&a, &b, &drawn);
}

// A line, a circle of radius -1 (the interface reports an error and ignores every later call),
// and a second line.
void viewError() {
    double x0 = 0, x1 = 10, y = 0, bad = -1;
    int32_t construction = 0, drawn = 1;
    int32_t a = PNTCAB(&x0, &y, &y, &construction), b = PNTCAB(&x1, &y, &y, &construction);
    LIN2PT(&a, &b, &drawn);
    int32_t normal = VECGEN(&a, &b);
    CIRRVC(&bad, &normal, &drawn);
    LIN2PT(&b, &a, &drawn);
}

void bomPoint(double x, double y, double z) {
    int32_t one = 1, zero = 0;
    int32_t bom = INFGE_1(std::array{point(x, y, z)}.data(), &one, &zero, &kTdb);
    FIX_ENT(&one, &bom);
}

// A boss extruded from a surface that does not exist: the kernel builds nothing.
int32_t refusedBoss() {
    int32_t missing = 9999;
    double up[3] = {0, 0, 1}, depth = 10;
    int32_t direction = DIR_COMPONENT(&up[0], &up[1], &up[2], &kTdb);
    return SLD_EXTRUSION(&missing, &direction, &depth, &kTdb);
}

// Two lines that do not meet, taken as a contour: the kernel refuses it with a message box.
void openContour() {
    int32_t a = point(0, 0, 0), b = point(10, 0, 0), c = point(10, 10, 0), d = point(20, 10, 0);
    std::array<int32_t, 2> lines{LIN_2_PNT(&a, &b, &kTdb), LIN_2_PNT(&c, &d, &kTdb)};
    int32_t two = 2;
    CTR_GEN(&two, lines.data(), &kTdb);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void D99999(char* partName, int32_t nameLength, int32_t* control,
                                                              double*, char*, int32_t, int32_t* status) {
    std::string name(partName, static_cast<size_t>(nameLength));
    name.erase(name.find_last_not_of(' ') + 1);
    if (name == "SETS") {
        sets();
        return;
    }
    if (name == "MANYSETS") {
        manySets();
        return;
    }
    if (name == "ABORT") {
        std::fputs("the part ends its process\n", stderr);
        std::fflush(stderr);
        std::abort();
    }
    if (name == "VIEWERROR") {
        viewError();
        return;
    }
    if ((name == "BOMONLY" || name == "NOSOLID") && control[1] / 10 == 1) {
        if (name == "BOMONLY") PARTS_LIST_POINT_ONLY();
        bomPoint(0, 0, 0);
        return;
    }
    if (name == "BLOCKBOM" && control[1] / 10 == 1) {
        fix(block());
        bomPoint(100, 60, 20);
        return;
    }
    const bool known = name == "BLOCK" || name == "DRILLED" || name == "HOLLOW" || name == "REFUSED" ||
                       name == "OPTIONAL" || name == "LEFTOUT" || name == "OPENCONTOUR";
    if (control[1] / 10 != 1 || !known) {
        *status = 3;
        return;
    }
    if (name == "OPENCONTOUR") openContour();
    int32_t solid = block();
    if (name == "REFUSED") refusedBoss();
    if (name == "OPTIONAL") {
        const char text[] = "the boss (V(12) = 0)";
        OPTIONAL_PIECE_BEGIN(text, static_cast<int32_t>(sizeof text - 1));
        refusedBoss();
        OPTIONAL_PIECE_END();
    }
    if (name == "LEFTOUT") {
        const char text[] = "the boss (V(12) = 0)";
        OPTIONAL_PIECE_BEGIN(text, static_cast<int32_t>(sizeof text - 1));
        OPTIONAL_PIECE_LEFT_OUT();
        OPTIONAL_PIECE_END();
    }
    if (name == "DRILLED") {
        int32_t hole = bore();
        solid = DIFFERENCE_SLD(&solid, &hole, &kTdb);
    }
    if (name == "HOLLOW") {
        int32_t same = block();
        solid = DIFFERENCE_SLD(&solid, &same, &kTdb);
    }
    if (solid == 0) {
        *status = 12;
        return;
    }
    fix(solid);
}
