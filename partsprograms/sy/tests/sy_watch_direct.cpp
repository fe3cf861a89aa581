// The flange views that the TU gear units share, answered by the SY watched parts library when
// called directly with the values V(11) on (the part name is the routine's): width, font, the
// point, the doubles, then the mode (the view code's units digit) or the running view value. After
// the drawing the library writes the running view value the routine left to its caller:
//   running view value +0.2
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "../sd/sd_small_routines.h"
#include "parttest/watch_direct.h"
#include "tivrend/checked.h"
#include "tivrend/shared2d.h"

extern "C" {
int32_t PNTCRE(int32_t* point, double* dx, double* dy, double* dz, int32_t* mode);
int32_t PNTCAB(double* x, double* y, double* z, int32_t* mode);
int32_t SETBGN(int32_t* length, const char* name, int32_t nameLen);
int32_t SETEND(int32_t* length, const char* name, int32_t nameLen);
int32_t CLRTMP(void);
}
// The watched library's own (hidden) view-value raise, which counts what the routine leaves.
extern "C" [[gnu::visibility("hidden")]] int32_t DEFRVL(double* increment);

namespace tivrend::sy {
void ELL_CENTER_LINES(int32_t* W, int32_t* F, int32_t* R, double* D1, double* D2, int32_t* W2, int32_t* F2);
void IVSYFL6KT3_VIEW5(int32_t* W, int32_t* F, int32_t* P, double* dh, double* ds, double* dr, double* df, double* w,
                      double* db, double* dw, double* dp, double* dt1, double* dt2, double* T);
}  // namespace tivrend::sy

namespace {

// The four results of a routine that turns two points, written to the error output.
void turnedPoints(void (*routine)(double*, double*, double*, double*, double*, double*, double*), double* v) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    routine(v, v + 1, v + 2, &x1, &x2, &y1, &y2);
    std::fprintf(stderr, "turned points %.10f %.10f %.10f %.10f\n", x1, x2, y1, y2);
}

struct Direct {
    const char* name;
    void (*draw)(int32_t* W, int32_t* F, int32_t* R, double* v, int32_t* mode, double* total);
};
const Direct kDirect[] = {
    {"IVTUGH4KT_VIEW2", [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t*,
                           double*) { IVTUGH4KT_VIEW2(W, F, R, v, v + 1, v + 2, v + 3, v + 4, v + 5); }},
    {"IVSYFL3KT_VIEW7", [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t*,
                           double*) { IVSYFL3KT_VIEW7(W, F, R, v, v + 1, v + 2, v + 3, v + 4); }},
    {"IVTUGH4KT_VIEW2_C", [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t* mode,
                             double*) { IVTUGH4KT_VIEW2_C(W, F, R, v, v + 1, v + 2, v + 3, v + 4, v + 5, mode); }},
    {"IVTUGH4KT_VIEW2_B",
     [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t* mode, double*) {
         IVTUGH4KT_VIEW2_B(W, F, R, v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, mode);
     }},
    {"IVTUGH4KT_VIEW3456",
     [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t*, double* total) {
         IVTUGH4KT_VIEW3456(W, F, R, v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, v + 8, v + 9, v + 10, v + 11,
                            v + 12, v + 13, total);
     }},
    // The ellipse D1 along y and D2 along x, its centre lines in width 2 and font 5.
    {"ELL_CENTER_LINES",
     [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t*, double*) {
         int32_t two = 2, five = 5;
         tivrend::sy::ELL_CENTER_LINES(W, F, R, v, v + 1, &two, &five);
     }},
    // IVSYFL6KT3's flange end view, which adds its two steps of 0.1 to the running view value.
    {"IVSYFL6KT3_VIEW5",
     [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t*, double* total) {
         tivrend::sy::IVSYFL6KT3_VIEW5(W, F, R, v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, v + 8, v + 9,
                                       total);
     }},
    // The SD views' small routines: the rectangle behind the point, the four-sided outline through
    // the points (x1, y1) to (x4, y4), and the two turned points' distances, written out.
    {"SIL_RECT_REAR_AXIS", [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t*,
                              double*) { SIL_RECT_REAR_AXIS(R, W, F, v, v + 1, v + 2); }},
    {"SIL_QUAD_4PNT",
     [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t*, double*) {
         int32_t p[4], mode = 0;
         double zero = 0;
         for (int i = 0; i < 4; ++i) p[i] = PNTCRE(R, v + 2 * i, v + 2 * i + 1, &zero, &mode);
         SIL_QUAD_4PNT(W, F, p, p + 1, p + 2, p + 3);
     }},
    {"CORNER_PAIR_ROT_XY",
     [](int32_t*, int32_t*, int32_t*, double* v, int32_t*, double*) { turnedPoints(CORNER_PAIR_ROT_XY, v); }},
    {"CHORD_ENDS_ROT_XY",
     [](int32_t*, int32_t*, int32_t*, double* v, int32_t*, double*) { turnedPoints(CHORD_ENDS_ROT_XY, v); }},
};

void drawDirect(const Direct& d, int32_t* control, double* values, int32_t* status) {
    int32_t length = 6, mode = control[1] % 10, W = 1, F = 1, none = 0;
    double zero = 0, total = 0;
    SETBGN(&length, "DIRECT", 6);
    int32_t R = PNTCAB(&zero, &zero, &zero, &none);
    try {
        d.draw(&W, &F, &R, values + 10, &mode, &total);
        char text[32];
        std::snprintf(text, sizeof text, "%+g", total);
        std::fprintf(stderr, "running view value %s\n", text);
        double back = -total;  // what the caller takes back
        DEFRVL(&back);
    } catch (const std::exception& e) {
        tivrend::ReportFault(std::string(d.name) + ": " + e.what());
        *status = tivrend::kStatusProgramFault;
    }
    CLRTMP();
    SETEND(&length, "DIRECT", 6);
}

}  // namespace

extern "C" bool parttest_watch_direct(const char* part, int32_t* control, double* values, int32_t* status) {
    for (const Direct& d : kDirect) {
        if (std::strcmp(part, d.name) != 0) continue;
        *status = 0;
        drawDirect(d, control, values, status);
        return true;
    }
    return false;
}
