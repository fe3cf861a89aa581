// The 3D drivers of the TU gear units. A mode-1 driver builds the detailed model in the 3D set
// of its family in "solid_surface_DeepSkyBlue4", fixes it and leaves "solid_surface_White"
// current; a mode-3 driver fixes the simplified model in the set that is open. Every driver ends
// with the construction database cleared, also when the model refuses its values.
#include <functional>
#include <initializer_list>
#include <utility>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "tu_models.h"

namespace tivrend::tu {

namespace {

using build3d::styleField;
using build3d::surfaceStyle;

const std::string kBody = styleField("solid_surface_DeepSkyBlue4", 40);
const std::string kSecond = styleField("solid_surface_Azure3", 40);
const std::string kAfter = styleField("solid_surface_White", 40);

void fix(int32_t model) {
    int32_t one = 1;
    if (model != 0) FIX_ENT(&one, &model);
}

// Builds the model (its group) and clears the construction database, whatever the model does.
void buildAndClear(const std::function<int32_t()>& model, const std::function<void(int32_t)>& place) {
    try {
        place(model());
    } catch (...) {
        CLEAR_TDB();
        throw;
    }
    CLEAR_TDB();
}

// The frame of the mode-1 drivers: the model fixed into the named set.
void detailedInSet(const char* set, const std::function<int32_t()>& model) {
    OPEN_SET(set, 9);
    surfaceStyle(kBody);
    try {
        buildAndClear(model, [](int32_t m) {
            fix(m);
            surfaceStyle(kAfter);
        });
    } catch (...) {
        CLOSE_SET();
        throw;
    }
    CLOSE_SET();
}

// The frame of the IVTUFUKT drivers: the model fixed into the set, no style of the driver's own.
void modelInSet(const char* set, const std::function<int32_t()>& model) {
    OPEN_SET(set, 9);
    try {
        buildAndClear(model, fix);
    } catch (...) {
        CLOSE_SET();
        throw;
    }
    CLOSE_SET();
}

void groupDetailed(const char* set, int32_t* origin, const Values& v, const std::string& position) {
    detailedInSet(set, [&] {
        int32_t q = build3d::at(*origin, {0, 0, 0});
        return IVTUGH2KT_SOLID11(&q, IVTUGH2KT_SOLID11_ARGS(v), kBody, position);
    });
}

// The model's arguments from the listed elements, argument 1 first.
Values byElements(const Values& v, std::initializer_list<int32_t> elements, int32_t first = 1) {
    Values a;
    int32_t n = first;
    for (int32_t k : elements) a.set(n++, v(k));
    return a;
}

}  // namespace

std::string mountingIVTUGH3KT(double code) { return code == 12 ? "1U" : "1L"; }
std::string mountingIVTUGH4KT(double code) { return code == 62 ? "6U" : "6L"; }
std::string mountingIVTUGH5KT(double code) {
    if (code == 32) return "3H";
    if (code == 31) return "3V";
    return " 7";
}
std::string mountingSimplified(double code) {
    const std::pair<double, const char*> kCodes[] = {{32, "3H"}, {31, "3V"}, {11, "1L"}, {12, "1U"},
                                                     {61, "6L"}, {62, "6U"}, {8, " 8"}};
    for (auto [c, position] : kCodes)
        if (code == c) return position;
    return " 7";
}

Values IVTUGH2KT_SOLID11_ARGS(const Values& v) {
    Values q;
    for (int32_t n = 1; n <= 39; ++n) q.set(n, v(10 + n));
    return q;
}

Values IVTUGH1KT_SOLID11_ARGS(const Values& v) {
    Values a;
    for (int32_t n = 2; n <= 69; ++n) a.set(n, v(n + 9));
    a.set(70, v(81));
    return a;
}

Values IVTUGH2KT_SOLID13_ARGS(const Values& v) {
    return byElements(v, {31, 30, 26, 16, 15, 23, 24, 25, 34, 35, 20, 17, 18, 22, 36, 13,
                          19, 14, 43, 33, 32, 41, 37, 38, 46, 28, 45, 27, 11, 44, 47, 12});
}

Values IVTUGH1KT_SOLID13_ARGS(const Values& v) {
    return byElements(v, {11, 12, 51, 27, 59, 58, 22, 57, 24, 73, 74, 75, 13, 14, 38, 36, 17,
                          37, 21, 33, 49, 72, 60, 25, 19, 18, 20, 29, 30, 65, 28, 62, 40, 42,
                          41, 34, 47, 46, 44, 45, 68, 53, 55, 54, 56, 32, 81, 23, 71, 70, 35});
}

void IVTUGH2KT_VIEW11(int32_t* origin, const Values& v) { groupDetailed("IVTUGH2KT", origin, v, " 8"); }
void IVTUGH3KT_VIEW11(int32_t* origin, const Values& v) {
    groupDetailed("IVTUGH3KT", origin, v, mountingIVTUGH3KT(v(50)));
}
void IVTUGH4KT_VIEW11(int32_t* origin, const Values& v) {
    groupDetailed("IVTUGH4KT", origin, v, mountingIVTUGH4KT(v(50)));
}
void IVTUGH5KT_VIEW11(int32_t* origin, const Values& v) {
    groupDetailed("IVTUGH5KT", origin, v, mountingIVTUGH5KT(v(50)));
}

void IVTUGH2KT_VIEW13(const Values& v) {
    const std::string position = mountingSimplified(v(50));
    buildAndClear([&] { return IVTUGH2KT_SOLID13(IVTUGH2KT_SOLID13_ARGS(v), position); }, fix);
}

void IVTUGH1KT_VIEW11(int32_t* origin, const Values& v, std::string_view variant, std::string_view position) {
    detailedInSet("IVTUGH1KT", [&] {
        int32_t q = build3d::at(*origin, {0, 0, -v(21)});
        return IVTUGH1KT_SOLID11(&q, IVTUGH1KT_SOLID11_ARGS(v), kBody, kSecond, variant.substr(0, 2),
                                 position.substr(0, 3));
    });
}

void IVTUGH1KT_VIEW13(const Values& v, std::string_view position) {
    const Values a = IVTUGH1KT_SOLID13_ARGS(v);
    buildAndClear([&] { return IVTUGH1KT_SOLID13(a, position.substr(0, 3)); },
                  [&](int32_t m) {
                      double dx = 0, dy = 0, dz = -(2 * a(19) + a(18));
                      if (m != 0) SHIFT_DISPLACEMENT_ENT(&m, &dx, &dy, &dz);
                      fix(m);
                  });
}

Values IVTUFUKT_SOLID11_ARGS(const Values& v) {
    return byElements(v, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                          25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 38, 39, 40});
}

Values IVTUFUKT_SOLID13_ARGS(const Values& v) {
    return byElements(
        v, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 31, 32, 34, 35, 36, 38, 39});
}

void IVTUFUKT_VIEW11(int32_t* origin, const Values& v, std::string_view code) {
    modelInSet("IVTUFUKT ", [&] {
        int32_t p = build3d::at(*origin, {0, 0, 0});
        return IVTUFUKT_SOLID11(&p, IVTUFUKT_SOLID11_ARGS(v), code.substr(0, 4), kBody, kSecond);
    });
}

void IVTUFUKT_VIEW13(int32_t* origin, const Values& v, std::string_view code) {
    modelInSet("IVTUFUKT ",
               [&] { return IVTUFUKT_SOLID13(origin, IVTUFUKT_SOLID13_ARGS(v), code.substr(0, 4), kBody); });
}

}  // namespace tivrend::tu
