// The drawing helpers of the IVTIGH3KT views.
#include "ivtigh3kt_draw.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

// The least spread an elliptic arc is drawn with (the 2D interface takes half axes from 1e-10).
constexpr double kArcSpreadLeast = 1e-9;

}  // namespace

// Points::make in the header places its table through this call, which keeps draw2d.h out of the
// header.
int32_t makePoint(int32_t base, double x, double y) { return draw2d::at(base, x, y); }

std::vector<int32_t> lines(std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
    std::vector<int32_t> ids;
    for (const auto& [a, b] : pairs) ids.push_back(draw2d::line(a, b));
    return ids;
}

std::vector<int32_t> thinLines(int32_t width, std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
    draw2d::setDefaultWidth(2);
    std::vector<int32_t> ids = lines(pairs);
    // The earlier default is not read back, so the caller must pass the width it was using or
    // later lines change.
    draw2d::setDefaultWidth(width);
    return ids;
}

void append(std::vector<int32_t>& to, const std::vector<int32_t>& more) {
    // The two vectors must be distinct, as insert may not take its range from the vector it grows.
    to.insert(to.end(), more.begin(), more.end());
}

std::vector<std::pair<double, double>> FrontFaceRun(double xs, double ys, double x8, double e, double xd) {
    // A drum edge at or before the step gives one point, set on the face whatever ys is.
    if (!(xd < xs)) return {{xs, 0}};
    std::vector<std::pair<double, double>> run = {{xs, ys}};
    // A step already on the cut lies past the cut's start, so the branches below then leave that
    // start out.
    const bool onCut = ys != 0;
    if (!(xd > std::min(x8, x8 + e))) {
        if (!onCut) run.emplace_back(x8 + e, 0);
        // With x8 = -50, e = 5 and xd = -60 the run passes (-45, 0), (-50, 5), (-60, 5) and (-60,
        // 0).
        run.insert(run.end(), {{x8, e}, {xd, e}, {xd, 0}});
    } else if (e > 0 && xd < x8 + e) {
        if (!onCut) run.emplace_back(x8 + e, 0);
        // The cut slopes at 45 degrees: for x8 = -50, e = 5 and xd = -48 it is left at height 3.
        run.insert(run.end(), {{xd, x8 + e - xd}, {xd, 0}});
    } else {
        run.emplace_back(xd, 0);
    }
    return run;
}

// Null gives false; any other pointer needs 7 readable bytes, with no terminator required.
bool withFootHoles(const char* variant) { return variant != nullptr && std::memcmp(variant, "5, 6, 8", 7) == 0; }

bool upperScrewsOnPlate(double v108, double v95, double v12, double v13) {
    const double y = v108 - v95;
    // Both bounds are strict, so a row exactly on either edge counts as off the plate.
    return y > -v12 && y < v13;
}

std::string upperScrewsOffNote(double v108, double v95, double v12, double v13) {
    return "V(108) - V(95) = " + Num(v108 - v95) + ": their row lies off the tapered plate's inner face, between its " +
           "lower edge -V(12) = " + Num(-v12) + " and its top V(13) = " + Num(v13);
}

bool leftBlockStands(double v75, double v76) { return v75 - 2 > v76; }

std::string leftBlockOffNote(double v75, double v76) {
    return "its top, 2 below the edges V(75) - 2 = " + Num(v75 - 2) +
           ", not above the collars' waist V(76) = " + Num(v76) + ": it has no height";
}

int32_t SectorSystem(int32_t origin, int32_t xPoint, int32_t yPoint) { return LCSGEN(&origin, &xPoint, &yPoint); }

int32_t SectorArc(double a, double b, int32_t from, int32_t to, int32_t system) {
    // An arc that spreads no way from the sector's end is that end's straight edge, drawn already.
    if (!(b > kArcSpreadLeast)) return 0;
    int32_t mode = draw2d::kConstruction;
    return ELL2HP(&a, &b, &from, &to, &system, &mode);
}

void FootHoles(int32_t base, const Values& V, std::initializer_list<double> xs) {
    int32_t two = 2, four = 4;
    double e = V(121), s = kSingle0p8 * V(121), k = V(122), l = V(123), alpha = 90.0, turn = 180.0;
    for (double x : xs) {
        int32_t hole = draw2d::at(base, x, -V(95)), group = 0;
        HEX_SIDE_VIEW(&two, &four, &hole, &e, &s, &k, &l, &alpha, &turn, &group);
        // Centred at mid-depth with 3 added to half the depth: a hole 20 deep gets 13 either way.
        draw2d::centreLine(draw2d::at(base, x, V(123) / 2 - V(95)), 0, V(123) / 2 + 3.0, 3);
    }
}

std::pair<double, double> offsetOf(int32_t point, int32_t base) {
    double x = 0, y = 0, z = 0, x0 = 0, y0 = 0, z0 = 0;
    CARPNT(&point, &x, &y, &z);
    CARPNT(&base, &x0, &y0, &z0);
    return {x - x0, y - y0};
}

}  // namespace tivrend::ti
