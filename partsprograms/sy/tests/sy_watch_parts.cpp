// A parts library for the tests: the SY roots with the hidden-line set-up (SD8, IVSYFL3KT) and the
// KG and VS roots as the part entry runs them, watched, and the flange views that the TU gear units
// share, called directly with the values V(11) on (the part name is the routine's). Every raise
// of the global view value and every silhouette the parts make passes through this library on its
// way to the 2D interface, so that the run can tell at which view value (counted from the value
// before the request) each silhouette was made and what the request left behind. After the
// request the library writes to the error output:
//   silhouettes at view values +1 +2
//   after the request: view value +0, hidden-line mode unchanged
// and, for a model, the entries of every 3D group it gathered, the model's own group last:
//   groups gathered: 4 4 2 18
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "tivrend/checked.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"

extern "C" {
int32_t GETHID(int32_t* hidden);
int32_t PNTCAB(double* x, double* y, double* z, int32_t* mode);
int32_t SETBGN(int32_t* length, const char* name, int32_t nameLen);
int32_t SETEND(int32_t* length, const char* name, int32_t nameLen);
int32_t CLRTMP(void);
void EVALUATE_SENSE_COUNTERCLOCKWISE();
}

namespace {

double raised = 0;
std::string silhouettes, gathered;

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

std::string signedText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%+g", v);
    return text;
}

struct Root {
    const char* name;
    void (*root)(TIVREND_FAMILY_ROOT_ARGS);
};
const Root kRoots[] = {{"IVSYSD8KT1", IVSYSD8KT1}, {"IVSYSD8KT2", IVSYSD8KT2}, {"IVSYSD8KT3", IVSYSD8KT3},
                       {"IVSYSD8KT4", IVSYSD8KT4}, {"IVSYSD8KT5", IVSYSD8KT5}, {"IVSYFL3KT", IVSYFL3KT},
                       {"IVSYVS1KT", IVSYVS1KT},   {"IVSYVS2KT", IVSYVS2KT},   {"IVSYKGKT1", IVSYKGKT1},
                       {"IVSYKGKT2", IVSYKGKT2},   {"IVSYKGKT3", IVSYKGKT3}};

// The shared flange views with the arguments the gear units pass: width, font, the point, the
// doubles V(11) on, then the mode (the view code's units digit) or the running view value.
struct Direct {
    const char* name;
    void (*draw)(int32_t* W, int32_t* F, int32_t* R, double* v, int32_t* mode, double* total);
};
const Direct kDirect[] = {
    {"IVTUGH4KT_VIEW2", [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t*, double*) {
         IVTUGH4KT_VIEW2(W, F, R, v, v + 1, v + 2, v + 3, v + 4, v + 5);
     }},
    {"IVSYFL3KT_VIEW7", [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t*, double*) {
         IVSYFL3KT_VIEW7(W, F, R, v, v + 1, v + 2, v + 3, v + 4);
     }},
    {"IVTUGH4KT_VIEW2_C", [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t* mode, double*) {
         IVTUGH4KT_VIEW2_C(W, F, R, v, v + 1, v + 2, v + 3, v + 4, v + 5, mode);
     }},
    {"IVTUGH4KT_VIEW2_B", [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t* mode, double*) {
         IVTUGH4KT_VIEW2_B(W, F, R, v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, mode);
     }},
    {"IVTUGH4KT_VIEW3456", [](int32_t* W, int32_t* F, int32_t* R, double* v, int32_t*, double* total) {
         IVTUGH4KT_VIEW3456(W, F, R, v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, v + 8, v + 9, v + 10, v + 11,
                            v + 12, v + 13, total);
     }},
};

}  // namespace

extern "C" [[gnu::visibility("hidden")]] int32_t DEFRVL(double* increment);

namespace {

void drawDirect(const Direct& d, int32_t* control, double* values, int32_t* status) {
    int32_t length = 6, mode = control[1] % 10, W = 1, F = 1, none = 0;
    double zero = 0, total = 0;
    SETBGN(&length, "DIRECT", 6);
    int32_t R = PNTCAB(&zero, &zero, &zero, &none);
    try {
        d.draw(&W, &F, &R, values + 10, &mode, &total);
        std::fprintf(stderr, "running view value %s\n", signedText(total).c_str());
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

// The parts' calls land here (hidden: the library's own objects bind to them).
extern "C" [[gnu::visibility("hidden")]] int32_t DEFRVL(double* increment) {
    if (increment) raised += *increment;
    return real<int32_t (*)(double*)>("DEFRVL")(increment);
}
extern "C" [[gnu::visibility("hidden")]] int32_t SILGEN(int32_t* count, int32_t* elements, int32_t* mode) {
    silhouettes += " " + signedText(raised);
    return real<int32_t (*)(int32_t*, int32_t*, int32_t*)>("SILGEN")(count, elements, mode);
}

extern "C" [[gnu::visibility("hidden")]] int32_t GATHER_ENT_GRP(int32_t* count, int32_t* entities) {
    if (count) gathered += " " + std::to_string(*count);
    return real<int32_t (*)(int32_t*, int32_t*)>("GATHER_ENT_GRP")(count, entities);
}

extern "C" __attribute__((visibility("default"))) void D99999(char* partName, int32_t nameLength, int32_t* control,
                                                              double* values, char* texts, int32_t, int32_t* status) {
    std::string part(partName, static_cast<size_t>(nameLength));
    part = part.substr(0, part.find(' '));
    *status = 9;
    for (const Direct& d : kDirect) {
        if (part != d.name) continue;
        *status = 0;
        EVALUATE_SENSE_COUNTERCLOCKWISE();
        raised = 0;
        drawDirect(d, control, values, status);
        return;
    }
    for (const Root& r : kRoots) {
        if (part != r.name) continue;
        int32_t before = -1, after = -1;
        GETHID(&before);
        raised = 0;
        silhouettes.clear();
        gathered.clear();
        *status = 0;
        EVALUATE_SENSE_COUNTERCLOCKWISE();
        try {
            r.root(control, values, texts, 80, status);
        } catch (const std::exception& e) {
            tivrend::ReportFault(part + ": " + e.what());
            *status = tivrend::kStatusProgramFault;
        }
        GETHID(&after);
        std::fprintf(stderr, "silhouettes at view values%s\nafter the request: view value %s, hidden-line mode %s\n",
                     silhouettes.c_str(), signedText(raised).c_str(),
                     after == before
                         ? "unchanged"
                         : ("changed from " + std::to_string(before) + " to " + std::to_string(after)).c_str());
        if (!gathered.empty()) std::fprintf(stderr, "groups gathered:%s\n", gathered.c_str());
    }
}
