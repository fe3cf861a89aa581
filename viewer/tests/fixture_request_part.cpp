// A parts program for the viewer's tests: it appends the request it receives to the file named
// by MERU_REQUEST_DUMP (non-zero elements, one a line) and draws a rectangle of width V(11) and
// height V(12) at the part placement. Part "VWSOLID" builds that rectangle as a plate of
// thickness 10 in the kernel's CAD database instead (the 3D parts-program interface), part
// "VWSHAFT" a turned bush of two diameters with a bore, part "VWBOM" a BOM point alone (a model
// that is its parts-list entry, said so through the build notes); "VWMUST" and "VWMAY" build the
// plate and ask the kernel for a boss it refuses to build, a piece the model must have or (said so
// through the build notes) may go without. Part "WRONG" reports an error; other names answer 9.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mriso13584w/build_notes.h"
#include "mriso13584w/entrypoints.h"
#include "tessaron/entrypoints.h"

namespace {

void dump(const std::string& name, const int32_t* c, const double* v, const char* t) {
    const char* path = std::getenv("MERU_REQUEST_DUMP");
    if (!path || !*path) return;
    std::FILE* f = std::fopen(path, "a");
    if (!f) return;
    std::fprintf(f, "part %s\n", name.c_str());
    for (int i = 0; i < 311; ++i)
        if (c[i]) std::fprintf(f, "C%d %d\n", i + 1, c[i]);
    for (int i = 0; i < 311; ++i)
        if (v[i] != 0) std::fprintf(f, "V%d %.17g\n", i + 1, v[i]);
    for (int i = 0; i < 311; ++i) {
        std::string text(t + i * 80, 80);
        if (text.find_first_not_of(std::string(" \0", 2)) == std::string::npos) continue;
        text.erase(text.find_last_not_of(' ') + 1);
        std::fprintf(f, "T%d '%s'\n", i + 1, text.c_str());
    }
    std::fclose(f);
}

int32_t point(double x, double y) {
    double z = 0;
    int32_t construction = 0;
    return PNTCAB(&x, &y, &z, &construction);
}

void rectangle(double w, double h) {
    double xs[4] = {0, w, w, 0}, ys[4] = {0, 0, h, h};
    int32_t drawn = 1;
    for (int i = 0; i < 4; ++i) {
        int32_t a = point(xs[i], ys[i]), b = point(xs[(i + 1) % 4], ys[(i + 1) % 4]);
        LIN2PT(&a, &b, &drawn);
    }
}

// The rectangle's outline extruded along z by 10 into the CAD database.
void plate(double w, double h) {
    int32_t construction = 0, cad = 1;
    const double xs[4] = {0, w, w, 0}, ys[4] = {0, 0, h, h};
    int32_t corners[4], lines[4];
    for (int i = 0; i < 4; ++i) {
        double x = xs[i], y = ys[i], z = 0;
        corners[i] = PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &construction);
    }
    for (int i = 0; i < 4; ++i) lines[i] = LIN_2_PNT(&corners[i], &corners[(i + 1) % 4], &construction);
    int32_t four = 4, none = 0;
    int32_t contour = CTR_GEN(&four, lines, &construction);
    int32_t surface = APS_GEN(&contour, &none, nullptr, &construction);
    double a = 0, b = 0, c = 1, depth = 10;
    int32_t direction = DIR_COMPONENT(&a, &b, &c, &construction);
    SLD_EXTRUSION(&surface, &direction, &depth, &cad);
}

// A boss extruded from a surface that does not exist: the kernel builds nothing.
void refusedBoss() {
    int32_t missing = 9999, construction = 0, cad = 1;
    double a = 0, b = 0, c = 1, depth = 10;
    int32_t direction = DIR_COMPONENT(&a, &b, &c, &construction);
    SLD_EXTRUSION(&missing, &direction, &depth, &cad);
}

// A closed polygon of the construction database as a planar surface.
int32_t polygonSurface(const double (*corners)[3], int32_t count) {
    int32_t construction = 0, none = 0;
    int32_t points[8], lines[8];
    for (int i = 0; i < count; ++i) {
        double x = corners[i][0], y = corners[i][1], z = corners[i][2];
        points[i] = PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &construction);
    }
    for (int i = 0; i < count; ++i) lines[i] = LIN_2_PNT(&points[i], &points[(i + 1) % count], &construction);
    int32_t contour = CTR_GEN(&count, lines, &construction);
    return APS_GEN(&contour, &none, nullptr, &construction);
}

// The profile x 6..20 (bore 6, collar 20 and neck 12) along z 0..60 turned about the z axis into
// the CAD database: cylinders and annular faces.
void shaft() {
    const double profile[6][3] = {{6, 0, 0}, {20, 0, 0}, {20, 0, 25}, {12, 0, 25}, {12, 0, 60}, {6, 0, 60}};
    int32_t surface = polygonSurface(profile, 6);
    int32_t construction = 0, cad = 1;
    double zero = 0, one = 1;
    int32_t origin = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &construction);
    int32_t up = DIR_COMPONENT(&zero, &zero, &one, &construction);
    int32_t axis = A1P_GEN(&origin, &up, &construction);
    double full = 360;
    SLD_REVOLUTION(&surface, &full, &axis, &cad);
}

// A BOM point at the origin, fixed into the CAD database.
void bomPoint() {
    PARTS_LIST_POINT_ONLY();
    int32_t construction = 0, number = 1, one = 1;
    double zero = 0;
    int32_t origin = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &construction);
    int32_t bom = INFGE_1(&origin, &number, &construction, &construction);
    const char* t = "VWBOM";
    INFAD_BOMINFO(&bom, t, 5, t, 5, t, 5, t, 5, t, 5, t, 5, t, 5, t, 5, t, 5, t, 5, t, 5, t, 5, &one);
    FIX_ENT(&one, &bom);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void D99999(char* partName, int32_t nameLength, int32_t* control,
                                                              double* values, char* texts, int32_t, int32_t* status) {
    std::string name(partName, static_cast<size_t>(nameLength));
    name.erase(name.find_last_not_of(' ') + 1);
    if (name != "VWPART" && name != "VWSOLID" && name != "VWSHAFT" && name != "VWBOM" && name != "VWMUST" &&
        name != "VWMAY" && name != "WRONG") {
        *status = 9;
        return;
    }
    dump(name, control, values, texts);
    if (name == "WRONG") {
        double bad = -1;
        int32_t one = 1;
        CIRRVC(&bad, &one, &one);  // a radius below zero: the interface reports an error
    }
    const double w = values[10] > 0 ? values[10] : 10, h = values[11] > 0 ? values[11] : 5;
    if (name == "VWSOLID" || name == "VWMUST" || name == "VWMAY")
        plate(w, h);
    else if (name == "VWSHAFT")
        shaft();
    else if (name == "VWBOM")
        bomPoint();
    else
        rectangle(w, h);
    if (name == "VWMUST") refusedBoss();
    if (name == "VWMAY") {
        const char text[] = "the boss (H = 0)";
        OPTIONAL_PIECE_BEGIN(text, static_cast<int32_t>(sizeof text - 1));
        refusedBoss();
        OPTIONAL_PIECE_END();
    }
}
