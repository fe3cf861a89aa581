// A small parts program for the part-call tests and the demo: D99999 draws by part name.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "tessaron/entrypoints.h"

namespace {

int32_t kDrawn = 1, kConstr = 0;

int32_t pnt(double x, double y) {
    double z = 0;
    return PNTCAB(&x, &y, &z, &kConstr);
}
int32_t lcs(double x, double y) {
    int32_t o = pnt(x, y), a = pnt(x + 1, y), b = pnt(x, y + 1);
    return LCSGEN(&o, &a, &b);
}
void line(double x1, double y1, double x2, double y2, int32_t mode = kDrawn) {
    int32_t a = pnt(x1, y1), b = pnt(x2, y2);
    LIN2PT(&a, &b, &mode);
}
int32_t lineC(double x1, double y1, double x2, double y2) {
    int32_t a = pnt(x1, y1), b = pnt(x2, y2);
    return LIN2PT(&a, &b, &kConstr);
}

// A polygon, a quarter of an ellipse, a text, a circle, a hatch boundary and a BOM point.
void drawing() {
    double x[4] = {0, 40, 40, 0}, y[4] = {0, 0, 20, 20}, z[4] = {};
    int32_t n = 4;
    PGNCAR(&n, x, y, z, &kDrawn);
    int32_t sys = lcs(100, 0);
    double a = 100, b = 50, s = 0, e = 90;
    ELL2HA(&a, &b, &s, &e, &sys, &kDrawn);
    const char text[] = "M12 DIN 933";
    int32_t len = 11, tsys = lcs(0, -20);
    double params[9] = {1, 1, 5, 1, 0, 0, 0, 1, 0};
    TXTGEN(&len, text, len, params, &tsys, &kDrawn);
    double cx = 60, cy = 60, cz = 1;
    int32_t c = pnt(cx, cy), up = PNTCAB(&cx, &cy, &cz, &kConstr);
    int32_t v = VECGEN(&c, &up);
    double r = 8;
    CIRRVC(&r, &v, &kDrawn);
    int32_t loop[4] = {lineC(-30, 0, -10, 0), lineC(-10, 0, -10, 10), lineC(-10, 10, -30, 10), lineC(-30, 10, -30, 0)};
    int32_t four = 4;
    CTRGEN(&four, loop, &kDrawn);
    int32_t isys = lcs(20, 30), zero = 0;
    const char name[] = "Schraube", h[] = "H:1", an[] = "A:ISO 4017";
    int32_t ln = 8, lh = 3, la = 10;
    INFGE1(&isys, &ln, name, ln, &lh, h, lh, &la, an, la, &zero, &kDrawn);
}

int32_t squareContour(double x0, double y0, double x1, double y1) {
    int32_t loop[4] = {lineC(x0, y0, x1, y0), lineC(x1, y0, x1, y1), lineC(x1, y1, x0, y1), lineC(x0, y1, x0, y0)};
    int32_t four = 4;
    return CTRGEN(&four, loop, &kConstr);
}

int32_t circle(double cx, double cy, double r, int32_t mode) {
    double z = 1;
    int32_t c = pnt(cx, cy), up = PNTCAB(&cx, &cy, &z, &kConstr);
    int32_t v = VECGEN(&c, &up);
    return CIRRVC(&r, &v, &mode);
}

// A plate with a bore in section (hatched) and a shaft in front of it whose silhouette hides part
// of the plate. Entities are drawn in hidden-line mode 1, so covered pieces come out dashed.
void section() {
    int32_t zero = 0, dashed = 1;
    HIDENT(&zero, nullptr, &dashed);
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, 60, 0}, {60, 0, 60, 30}, {60, 30, 0, 30}, {0, 30, 0, 0}})
        line(x1, y1, x2, y2);
    circle(45, 15, 6, kDrawn);
    int32_t bore = circle(45, 15, 6, kConstr), one = 1;
    int32_t loops[2] = {squareContour(0, 0, 60, 30), CTRGEN(&one, &bore, &kConstr)};
    int32_t two = 2, sys = lcs(0, 0);
    double hatch[2] = {45, 3};
    int32_t dropped = 2;  // hatch lines behind the shaft are left out, not dashed
    HIDENT(&zero, nullptr, &dropped);
    HATGEN(&two, loops, hatch, &sys, &kDrawn);
    HIDENT(&zero, nullptr, &dashed);
    double up = 1;
    DEFRVL(&up);
    for (auto [x1, y1, x2, y2] :
         {std::array<double, 4>{10, -5, 25, -5}, {25, -5, 25, 35}, {25, 35, 10, 35}, {10, 35, 10, -5}})
        line(x1, y1, x2, y2);
    int32_t shaft = squareContour(10, -5, 25, 35);
    SILGEN(&one, &shaft, &kDrawn);
    up = -1;
    DEFRVL(&up);
}

// Lines in two nested groups and one outside any group: 1 in no group, 2 in the outer group,
// 1 in the inner group.
void groups() {
    line(0, -10, 10, -10);
    int32_t outer = 0, inner = 0;
    GRPBGN(&outer);
    line(0, 0, 10, 0);
    GRPBGN(&inner);
    line(0, 5, 10, 5);
    GRPEND(&inner);
    line(0, 10, 10, 10);
    GRPEND(&outer);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void D99999(char* partName, int32_t nameLength, int32_t* control,
                                                              double*, char*, int32_t, int32_t* status) {
    std::string name(partName, static_cast<size_t>(nameLength));
    name.erase(name.find_last_not_of(' ') + 1);
    if (name == "DRAWING") {
        drawing();
    } else if (name == "SECTION") {
        section();
    } else if (name == "GROUPS") {
        groups();
    } else if (name == "BAR") {  // part extents x -10..10, y -4..4
        line(-10, -4, 10, 4);
    } else if (name == "SWITCH") {  // asks for a new drawing while it runs
        line(0, 0, 1, 1);
        control[3] = 0x3;
    } else if (name == "EMPTY") {  // answers 0 and draws nothing
    } else if (name == "MISSING") {
        line(0, 0, 1, 1);
        *status = 9;
    } else {
        *status = 9;
    }
}
