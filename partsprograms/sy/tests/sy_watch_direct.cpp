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

#include "parttest/watch_direct.h"
#include "tivrend/checked.h"
#include "tivrend/shared2d.h"

extern "C" {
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
