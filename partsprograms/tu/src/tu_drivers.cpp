// The 3D drivers of the TU gear units. A mode-1 driver builds the detailed model in the 3D set
// of its family in "solid_surface_DeepSkyBlue4", fixes it and leaves "solid_surface_White"
// current; a mode-3 driver fixes the simplified model in the set that is open. Every driver ends
// with the construction database cleared, also when the model refuses its values.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tu_models.h"

namespace tivrend::tu {

namespace {

using build3d::styleField;
using build3d::surfaceStyle;

const std::string kBody = styleField("solid_surface_DeepSkyBlue4", 40);
const std::string kSecond = styleField("solid_surface_Azure3", 40);
const std::string kAfter = styleField("solid_surface_White", 40);

void fixModel(int32_t model) {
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
            fixModel(m);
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
        buildAndClear(model, fixModel);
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
template <typename Elements>
Values byElementsOf(const Values& v, const Elements& elements, int32_t first = 1) {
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

// a(n) is V(n + 9), a(70) is V(81).
Values IVTUGH1KT_SOLID11_ARGS(const Values& v) {
    Values a;
    for (int32_t n = 2; n <= 69; ++n) a.set(n, v(n + 9));
    a.set(70, v(81));
    return a;
}

Values Gh1Solid11Values(const Values& a) {
    Values v;
    for (int32_t n = 2; n <= 69; ++n) v.set(n + 9, a(n));
    v.set(81, a(70));
    return v;
}

const std::vector<int32_t> kGh2Solid13Elements = {31, 30, 26, 16, 15, 23, 24, 25, 34, 35, 20, 17, 18, 22, 36, 13,
                                                  19, 14, 43, 33, 32, 41, 37, 38, 46, 28, 45, 27, 11, 44, 47, 12};

Values IVTUGH2KT_SOLID13_ARGS(const Values& v) { return byElementsOf(v, kGh2Solid13Elements); }

const std::vector<int32_t> kGh1Solid13Elements = {11, 12, 51, 27, 59, 58, 22, 57, 24, 73, 74, 75, 13, 14, 38, 36, 17,
                                                  37, 21, 33, 49, 72, 60, 25, 19, 18, 20, 29, 30, 65, 28, 62, 40, 42,
                                                  41, 34, 47, 46, 44, 45, 68, 53, 55, 54, 56, 32, 81, 23, 71, 70, 35};

Values IVTUGH1KT_SOLID13_ARGS(const Values& v) { return byElementsOf(v, kGh1Solid13Elements); }

void IVTUGH2KT_VIEW11(int32_t* origin, const Values& v) {
    groupDetailed("IVTUGH2KT", origin, v, DetailedPosition(IVTUGH2KT_VIEW11, v));
}
void IVTUGH3KT_VIEW11(int32_t* origin, const Values& v) {
    groupDetailed("IVTUGH3KT", origin, v, DetailedPosition(IVTUGH3KT_VIEW11, v));
}
void IVTUGH4KT_VIEW11(int32_t* origin, const Values& v) {
    groupDetailed("IVTUGH4KT", origin, v, DetailedPosition(IVTUGH4KT_VIEW11, v));
}
void IVTUGH5KT_VIEW11(int32_t* origin, const Values& v) {
    groupDetailed("IVTUGH5KT", origin, v, DetailedPosition(IVTUGH5KT_VIEW11, v));
}

std::string DetailedPosition(void (*detailed)(int32_t*, const Values&), const Values& v) {
    if (detailed == IVTUGH3KT_VIEW11) return mountingIVTUGH3KT(v(50));
    if (detailed == IVTUGH4KT_VIEW11) return mountingIVTUGH4KT(v(50));
    if (detailed == IVTUGH5KT_VIEW11) return mountingIVTUGH5KT(v(50));
    return " 8";
}

void IVTUGH2KT_VIEW13(const Values& v) {
    const std::string position = mountingSimplified(v(50));
    buildAndClear([&] { return IVTUGH2KT_SOLID13(IVTUGH2KT_SOLID13_ARGS(v), position); }, fixModel);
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
                      fixModel(m);
                  });
}

const std::vector<int32_t> kFuSolid11Elements = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                                 25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 38, 39, 40};

Values IVTUFUKT_SOLID11_ARGS(const Values& v) { return byElementsOf(v, kFuSolid11Elements); }

const std::vector<int32_t> kFuSolid13Elements = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                                 24, 25, 26, 28, 29, 31, 32, 34, 35, 36, 38, 39};

Values IVTUFUKT_SOLID13_ARGS(const Values& v) { return byElementsOf(v, kFuSolid13Elements); }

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

// The detailed housing's values, then V(54), V(56) and V(52) as entered, for the body's part below
// the feet, and V(29), the end flanges' plates' diameter, for the upper ribs that stand on them.
const std::vector<int32_t> kGh6Solid11Elements = {
    11, 12, 13, 14, 89, 90, 91, 92, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 45, 46, 47,
    48, 49, 50, 52, 53, 57, 58, 59, 60, 61, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 84, 54, 56, 52, 29};
const std::vector<int32_t> kGh6Solid11Part1Elements = {16, 20, 15, 17, 21, 29, 18, 28, 41, 11, 62};

Values ByValueNumber(const Values& args, const std::vector<int32_t>& elements) {
    Values v;
    int32_t n = 1;
    for (int32_t k : elements) v.set(k, args(n++));
    return v;
}

Values IVTUGH6KT_SOLID11_ARGS(const Values& v) { return byElementsOf(v, kGh6Solid11Elements); }

Values IVTUGH6KT_SOLID11_PART1_ARGS(const Values& v) { return byElementsOf(v, kGh6Solid11Part1Elements); }

const std::vector<int32_t> kGh6Solid13Elements = {11, 12, 42, 41, 13, 14, 46, 43, 45, 21, 23, 20,
                                                  25, 22, 24, 34, 35, 92, 57, 54, 55, 47, 50, 89,
                                                  90, 53, 56, 91, 36, 31, 32, 33, 52, 84, 16};
const std::vector<int32_t> kGh6Solid13Part1Elements = {16, 15, 29, 27, 26, 18, 28, 20, 21, 17, 41, 11, 62, 19};

Values IVTUGH6KT_SOLID13_ARGS(const Values& v) { return byElementsOf(v, kGh6Solid13Elements); }

Values IVTUGH6KT_SOLID13_PART1_ARGS(const Values& v) { return byElementsOf(v, kGh6Solid13Part1Elements); }

namespace {

// The view-11 driver of both families: the end flanges at Z1 and Z2 (the second half-turned about
// y), moved in by the collar's height where the copy is full by the family's codes, then the
// housing at Z3, all in the family's 3D set.
void housingWithFlanges(const char* set, int32_t* origin, const Values& v, std::string_view code,
                        std::initializer_list<std::string_view> fullFirst,
                        std::initializer_list<std::string_view> fullSecond, bool styleAgain) {
    OPEN_SET(set, 9);
    try {
        buildAndClear(
            [&] {
                auto among = [&](std::initializer_list<std::string_view> codes) {
                    for (std::string_view c : codes)
                        if (code == c) return true;
                    return false;
                };
                const int32_t Z1 = build3d::at(*origin, {0, 0, among(fullFirst) ? -v(17) : 0.0});
                const int32_t Z2 = build3d::at(*origin, {0, 0, among(fullSecond) ? v(17) - v(20) : -v(20)});
                const int32_t Z3 = build3d::at(*origin, {0, 0, -(v(20) - v(21)) / 2});
                const Values c = IVTUGH6KT_SOLID11_PART1_ARGS(v);
                for (int32_t copy : {1, 2}) {
                    surfaceStyle(kBody);
                    int32_t at = copy == 1 ? Z1 : Z2;
                    const int32_t flange = IVTUGH6KT_SOLID11_PART1(&at, c, code, copy, kBody);
                    if (copy == 2) build3d::rotate(flange, Z2, 0, 0, 180);
                    fixModel(flange);
                }
                if (styleAgain) surfaceStyle(kBody);
                int32_t at = Z3;
                return IVTUGH6KT_SOLID11(&at, IVTUGH6KT_SOLID11_ARGS(v), kBody, kSecond, code);
            },
            [](int32_t m) {
                fixModel(m);
                surfaceStyle(kAfter);
            });
    } catch (...) {
        CLOSE_SET();
        throw;
    }
    CLOSE_SET();
}

}  // namespace

void IVTUGH6KT_VIEW11(int32_t* origin, const Values& v, std::string_view code) {
    Values g = v;
    for (int32_t k = 89; k <= 92; ++k) g.set(k, 0.0);
    housingWithFlanges("IVTUGH6KT", origin, g, code.substr(0, 3), {"7VH", " 8 ", "7V "}, {"7VH", " 8 ", "7H "}, false);
}

void IVTUGH7KT_VIEW11(int32_t* origin, const Values& v, std::string_view code) {
    housingWithFlanges("IVTUGH7KT", origin, v, code.substr(0, 3), {" 8 ", "7V "}, {" 8 ", "7H "}, true);
}

void IVTUGH6KT_VIEW13(int32_t* origin, const Values& v, std::string_view code) {
    const std::string_view arrangement = code.substr(0, 3);
    buildAndClear(
        [&] {
            const int32_t Z0 = build3d::at(*origin, {0, 0, -v(20) / 2});
            const int32_t Z1 =
                build3d::at(*origin, {-v(77), kSingle0p2 * v(78) - v(11) + v(12), -v(20) / 2 - v(72) / 2});
            fixModel(IVTUGH6KT_SOLID13(IVTUGH6KT_SOLID13_ARGS(v), arrangement));
            const Values f = IVTUGH6KT_SOLID13_PART1_ARGS(v);
            fixModel(IVTUGH6KT_SOLID13_PART1(f, arrangement, 1));
            const int32_t second = IVTUGH6KT_SOLID13_PART1(f, arrangement, 2);
            build3d::rotate(second, Z0, 0, 0, 180);
            fixModel(second);
            RequireThickness("IVTUGH6KT_VIEW13", "the motor cylinder's diameter V(78)", v(78),
                             "housing's length V(11) + V(14)", v(11) + v(14));
            surfaceStyle(styleField("solid_surface_lightgray", 35));
            double D = v(78), L = 0.7f * v(78);
            // The cylinder runs down from its base into the body's top about x = -V(77), V(72)/2
            // before the middle plane. Where the body reaches nowhere into it (the top pad and its
            // boss moved away from it, or the cylinder beyond the body's width V(21)), it would
            // stand in the air: the model goes without it.
            const double r = D / 2, off = std::max(std::fabs(v(72)) / 2 - v(21) / 2, 0.0);
            const double reach = off < r ? std::sqrt(r * r - off * off) : 0.0;
            const double top = kSingle0p2 * v(78) - v(11) + v(12);
            const bool meets = reach > 0 && Gh6Solid13BodyMeets(IVTUGH6KT_SOLID13_ARGS(v), -v(77) - reach,
                                                                -v(77) + reach, top - L, top);
            if (!meets)
                return build3d::optionalPiece(
                    "the motor cylinder",
                    "V(78) = " + Num(v(78)) + " across at x = -V(77) = " + Num(-v(77)) + ", V(72)/2 = " +
                        Num(v(72) / 2) + " before the middle plane, from y = 0.2 V(78) - V(11) + V(12) = " + Num(top) +
                        " down by 0.7 V(78), meets no part of the body (V(12), V(14), V(21), V(41), " +
                        "V(43), V(45), V(46))",
                    [] { return int32_t{0}; });
            int32_t base = Z1;
            const int32_t cylinder = CYL_DIAMETER_GEN(&base, &D, &L);
            build3d::rotate(cylinder, Z1, 270, 0, 0);
            return cylinder;
        },
        fixModel);
}

}  // namespace tivrend::tu
