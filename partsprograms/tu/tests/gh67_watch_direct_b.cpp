// The IVTUGH6KT and IVTUGH7KT view routines of views 3 to 6, answered by a watched parts library of
// the tests when called directly, before the family roots place them. The part name is the
// routine's; the routine's values are taken from the request by the elements the roots hand over
// (V(k) is PartValues(k)). An IVTUGH7KT routine takes its arrangement code from the name's end
// after a dash ("IVTUGH7KT_VIEW6-1L" draws with "1L ", "IVTUGH7KT_VIEW6-8" with " 8 "). Mode 3
// (the view code's units digit) draws the routine under the reference position turned by 180
// degrees about y, as the roots place the far end flange of views 4 and 5. After the drawing the
// library writes the level total the routine left to its caller:
//   running view value +0.2
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "gh67_views.h"
#include "parttest/watch_direct.h"
#include "root_frame.h"
#include "tivrend/checked.h"
#include "tivrend/values.h"
#include "tu_views.h"

extern "C" {
int32_t PNTCAB(double* x, double* y, double* z, int32_t* mode);
int32_t SETBGN(int32_t* length, const char* name, int32_t nameLen);
int32_t SETEND(int32_t* length, const char* name, int32_t nameLen);
int32_t CLRTMP(void);
}
// The watched library's own (hidden) view-value raise, which counts what the routine leaves.
extern "C" [[gnu::visibility("hidden")]] int32_t DEFRVL(double* increment);

namespace {

using tivrend::Values;
using tivrend::tu::ArgsOf;
using tivrend::tu::ViewArgs;

struct Call {
    int32_t W = 1, F = 1, R = 0;
    Values& v;
    std::string_view code;
    double total = 0;
    ViewArgs args(std::initializer_list<int> elements) { return ArgsOf(v, elements); }
};

// The elements the roots hand to the end flanges, and the first 22 of view 4.
#define ENDS 20, 21, 64, 65, 62, 29
#define VIEW4 30, 11, 42, 21, 37, 12, 41, 31, 33, 13, 56, 58, 32, 59, 60, 44, 52, 61, 20, 71, 39, 40
#define VIEW6 14, 30, 21, 13, 34, 52, 37, 56, 36, 11, 44, 20, 35, 57, 83, 55, 38, 39, 40, 58

namespace tu = tivrend::tu;

struct Direct {
    const char* name;
    void (*draw)(Call& c);
};
const Direct kDirect[] = {
    {"IVTUGH6KT_VIEW45",
     [](Call& c) {
         tu::IVTUGH6KT_VIEW45(&c.W, &c.F, &c.R, c.args({ENDS, 26, 63, 27, 11, 28, 41}));
     }},
    {"IVTUGH6KT_VIEW45_B",
     [](Call& c) {
         tu::IVTUGH6KT_VIEW45_B(&c.W, &c.F, &c.R, c.args({ENDS, 26, 63, 27, 11, 28, 41, 16, 17}));
     }},
    {"IVTUGH6KT_VIEW45_C",
     [](Call& c) {
         tu::IVTUGH6KT_VIEW45_C(&c.W, &c.F, &c.R, c.args({ENDS, 26, 63, 27, 11, 28, 41, 81, 82}), &c.total);
     }},
    {"IVTUGH6KT_VIEW45_D",
     [](Call& c) {
         tu::IVTUGH6KT_VIEW45_D(&c.W, &c.F, &c.R, c.args({ENDS, 26, 63, 27, 11, 28, 41, 16, 17, 81, 82}), &c.total);
     }},
    {"IVTUGH6KT_VIEW3_D",
     [](Call& c) {
         tu::IVTUGH6KT_VIEW3_D(&c.W, &c.F, &c.R, c.args({ENDS, 80, 27, 17, 82}), &c.total);
     }},
    {"IVTUGH6KT_VIEW3_E",
     [](Call& c) {
         tu::IVTUGH6KT_VIEW3_E(&c.W, &c.F, &c.R, c.args({ENDS, 80, 27, 16, 17, 82}), &c.total);
     }},
    {"IVTUGH6KT_VIEW6_B",
     [](Call& c) {
         tu::IVTUGH6KT_VIEW6_B(&c.W, &c.F, &c.R, c.args({ENDS, 26, 63, 27, 80, 82}), &c.total);
     }},
    {"IVTUGH6KT_VIEW6_C",
     [](Call& c) {
         tu::IVTUGH6KT_VIEW6_C(&c.W, &c.F, &c.R, c.args({ENDS, 26, 63, 27, 16, 17, 80, 82}), &c.total);
     }},
    {"IVTUGH6KT_VIEW5",
     [](Call& c) {
         tu::IVTUGH6KT_VIEW5(&c.W, &c.F, &c.R, c.args({30, 11, 42, 21, 37, 12, 41, 84, 25, 22, 24, 23,
                                                       54, 83, 48, 47, 50, 20, 71, 85, 86, 87, 56, 52}),
                             &c.total);
     }},
    {"IVTUGH6KT_VIEW6",
     [](Call& c) {
         tu::IVTUGH6KT_VIEW6(&c.W, &c.F, &c.R, c.args({VIEW6, 54, 52}), &c.total);
     }},
    {"IVTUGH7KT_VIEW6",
     [](Call& c) {
         tu::IVTUGH7KT_VIEW6(&c.W, &c.F, &c.R, c.args({VIEW6, 90, 92, 54, 52}), c.code, &c.total);
     }},
    {"IVTUGH6KT_VIEW4",
     [](Call& c) {
         tu::IVTUGH6KT_VIEW4(&c.W, &c.F, &c.R, c.args({VIEW4, 85, 86, 87, 54}), &c.total);
     }},
    {"IVTUGH7KT_VIEW4",
     [](Call& c) {
         tu::IVTUGH7KT_VIEW4(&c.W, &c.F, &c.R, c.args({VIEW4, 90, 92, 85, 86, 54}), c.code, c.v.at(87), &c.total);
     }},
};

// The arrangement code after the dash, blank-padded as the part's texts hold it: "8" is " 8 ".
std::string codeOf(std::string_view suffix) {
    if (suffix.size() == 1) return " " + std::string(suffix) + " ";
    return (std::string(suffix) + "   ").substr(0, 3);
}

void drawDirect(const Direct& d, std::string_view code, int32_t* control, double* values, int32_t* status) {
    int32_t length = 6, none = 0;
    const bool turned = control[1] % 10 == 3;
    double zero = 0;
    SETBGN(&length, "DIRECT", 6);
    Values v;
    for (int32_t k = 1; k <= tivrend::kRecordCount; ++k) v.set(k, values[k - 1]);
    Call c{.v = v, .code = code};
    c.R = PNTCAB(&zero, &zero, &zero, &none);
    try {
        if (turned) tivrend::TurnSystem(0, 0, 180);
        d.draw(c);
        if (turned) tivrend::TurnSystem(0, 0, -180);
        char text[32];
        std::snprintf(text, sizeof text, "%+g", c.total);
        std::fprintf(stderr, "running view value %s\n", text);
        double back = -c.total;  // what the caller takes back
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
    const std::string_view name(part);
    const size_t dash = name.find('-');
    const std::string_view routine = name.substr(0, dash);
    const std::string code = dash == std::string_view::npos ? "   " : codeOf(name.substr(dash + 1));
    for (const Direct& d : kDirect) {
        if (routine != d.name) continue;
        *status = 0;
        drawDirect(d, code, control, values, status);
        return true;
    }
    return false;
}
