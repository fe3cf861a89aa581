// A parts library for the tests: the roots of WATCHED_ROOTS(X) (X(root) for each, in the header
// that parttest_add_watch_parts writes for the library) as the part entry runs them, watched. Every raise
// of the global view value and every silhouette the parts make passes through this library on its
// way to the 2D interface, so that the run can tell at which view value (counted from the value
// before the request) each silhouette was made and what the request left behind. After the
// request the library writes to the error output:
//   silhouettes at view values +1 +2
//   after the request: view value +0, hidden-line mode unchanged
// and, for a model, the entries of every 3D group it gathered, the model's own group last:
//   groups gathered: 4 4 2 18
// and what the last group's entries are, in order: a solid (s) or a gathered group (its entries):
//   last group's entries: s s s s s 2 4 4 s
// A series may add routines that the tests call directly, not through a root (SOURCES of
// parttest_add_watch_parts defining parttest_watch_direct, see parttest/watch_direct.h).
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>

#include "parttest/watch_direct.h"
#include "tivrend/checked.h"
#include "tivrend/family_roots.h"
#include "watched_roots.h"

extern "C" {
int32_t GETHID(int32_t* hidden);
void EVALUATE_SENSE_COUNTERCLOCKWISE();
}

namespace {

double raised = 0;
std::string silhouettes, gathered, lastEntries;
std::map<int32_t, int32_t> groupSizes;  // the gathered groups' ids and entries

// The entry point of the 2D interface that a watch stands in front of; a name the interface no
// longer exports stops the test program, naming it, rather than calling through a null pointer.
template <class F>
F real(const char* name) {
    void* entry = dlsym(RTLD_DEFAULT, name);
    if (!entry) {
        std::fprintf(stderr, "watch_parts: the 2D interface exports no %s\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(entry);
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
#define WATCHED_ROOT(name) Root{#name, name},
const Root kRoots[] = {WATCHED_ROOTS(WATCHED_ROOT)};
#undef WATCHED_ROOT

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
    const int32_t group = real<int32_t (*)(int32_t*, int32_t*)>("GATHER_ENT_GRP")(count, entities);
    if (!count) return group;
    gathered += " " + std::to_string(*count);
    lastEntries.clear();
    for (int32_t i = 0; entities && i < *count; ++i) {
        const auto it = groupSizes.find(entities[i]);
        lastEntries += " " + (it == groupSizes.end() ? std::string("s") : std::to_string(it->second));
    }
    groupSizes[group] = *count;
    return group;
}

extern "C" __attribute__((visibility("default"))) void D99999(char* partName, int32_t nameLength, int32_t* control,
                                                              double* values, char* texts, int32_t, int32_t* status) {
    std::string part(partName, static_cast<size_t>(nameLength));
    part = part.substr(0, part.find(' '));
    *status = 9;
    if (parttest_watch_direct) {
        EVALUATE_SENSE_COUNTERCLOCKWISE();
        raised = 0;
        if (parttest_watch_direct(part.c_str(), control, values, status)) return;
        *status = 9;
    }
    for (const Root& r : kRoots) {
        if (part != r.name) continue;
        int32_t before = -1, after = -1;
        GETHID(&before);
        raised = 0;
        silhouettes.clear();
        gathered.clear();
        groupSizes.clear();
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
        if (!gathered.empty())
            std::fprintf(stderr, "groups gathered:%s\nlast group's entries:%s\n", gathered.c_str(),
                         lastEntries.c_str());
    }
}
