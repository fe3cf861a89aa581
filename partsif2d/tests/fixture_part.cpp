// A small parts program for the part-call tests and the demo: D99999 draws by part name.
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

}  // namespace

extern "C" __attribute__((visibility("default"))) void D99999(char* partName, int32_t nameLength, int32_t* control,
                                                               double*, char*, int32_t, int32_t* status) {
    std::string name(partName, static_cast<size_t>(nameLength));
    name.erase(name.find_last_not_of(' ') + 1);
    if (name == "DRAWING") {
        drawing();
    } else if (name == "BAR") {  // part extents x -10..10, y -4..4
        line(-10, -4, 10, 4);
    } else if (name == "SWITCH") {  // asks for a new drawing while it runs
        line(0, 0, 1, 1);
        control[3] = 0x3;
    } else if (name == "MISSING") {
        line(0, 0, 1, 1);
        *status = 9;
    } else {
        *status = 9;
    }
}
