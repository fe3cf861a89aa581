// IVTIGH2KT_VIEW27_B, IVTIGH2KT_VIEW4 and IVTIGH2KT_VIEW6: hole patterns of IVTIGH2KT seen end-on,
// each about the view's base point.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtigh2kt_foot_holes.h"
#include "ivtigh2kt_views.h"
#include "ti_root.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ti {

using namespace draw2d;

namespace {

// The holes of the flange face are kept in a table of this many groups.
constexpr int32_t kFlangeHoles = 8;

// A threaded hole end-on (its core circle dc and the thread's three-quarter arc dn, thin, with its
// centre lines) whose top is cut off by a face the height above its centre: only what lies below
// it is drawn, so that the hole opens on that face.
int32_t openThreadEndView(int32_t centre, double dc, double dn, double height, int32_t lineWidth) {
    const int32_t normal = normalAt(centre);
    // The circle of the radius meets the face at the angles 180 - a and a; below it lies the arc
    // from 180 - a on to 360 + a. The arcs' ends are made before the group, which holds the arcs.
    const auto cutAngle = [&](double radius) { return std::asin(std::clamp(height / radius, -1.0, 1.0)) / kDegToRad; };
    const auto pointAt = [&](double radius, double degrees) {
        return at(centre, radius * std::cos(degrees * kDegToRad), radius * std::sin(degrees * kDegToRad));
    };
    struct Arc {
        double radius;
        int32_t from, to;
    };
    std::vector<Arc> thread;
    const double rn = dn / 2, an = cutAngle(rn), rc = dc / 2, ac = cutAngle(rc);
    thread.push_back({rn, pointAt(rn, 180 - an), pointAt(rn, std::min(337.5, 360 + an))});
    if (an > 67.5) thread.push_back({rn, pointAt(rn, 67.5), pointAt(rn, an)});
    const bool coreCut = rc > height;
    const Arc core{rc, coreCut ? pointAt(rc, 180 - ac) : 0, coreCut ? pointAt(rc, 360 + ac) : 0};
    const CrossEnds ends = crossEnds(centre, dc);
    const int32_t group = openGroup();
    std::vector<int32_t> thin;
    for (const Arc& a : thread) thin.push_back(arc(a.radius, a.from, a.to, normal));
    setWidth(thin, 2);
    if (coreCut)
        arc(core.radius, core.from, core.to, normal);
    else
        circle(rc, normal);
    setDefaults(kCentreFont, lineWidth);
    crossLines(ends, 2);
    setDefaults(1, 1);
    closeGroup(group);
    return group;
}

// Where the line from (ax, ay) towards (bx, by) first meets the circle of the radius about the
// origin, not behind its start; `found` false where it has no length or misses the circle.
std::pair<double, double> firstCrossing(double ax, double ay, double bx, double by, double radius, bool& found) {
    constexpr double kNear = 1e-6;
    const double length = std::hypot(bx - ax, by - ay);
    found = false;
    if (!(length > kNear)) return {ax, ay};
    const double ux = (bx - ax) / length, uy = (by - ay) / length;
    const double along = -(ax * ux + ay * uy), off = std::abs(ax * uy - ay * ux);
    if (off > radius + kNear) return {ax, ay};
    const double half = std::sqrt(std::max(0.0, radius * radius - off * off));
    const double t = along - half >= -kNear ? along - half : along + half;
    if (t < -kNear) return {ax, ay};
    found = true;
    return {ax + t * ux, ay + t * uy};
}

// The distance of (px, py) from the segment from (ax, ay) to (bx, by).
double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// The spans (degrees, from <= to) of the circle about (cx, cy) of the radius, within [from, to],
// that lie inside the side plate, found where the plate's edge crosses the circle.
std::vector<std::pair<double, double>> insidePlate(const Gh2FlangeHoles& f, double cx, double cy, double radius,
                                                   double from, double to) {
    const auto inside = [&](double degrees) {
        const double t = degrees * kDegToRad;
        return Gh2DrawnPlateDistance(f, cx + radius * std::cos(t), cy + radius * std::sin(t)) > 0;
    };
    std::vector<std::pair<double, double>> spans;
    constexpr int kSteps = 1440;
    bool in = inside(from);
    double start = from, last = from;
    for (int k = 1; k <= kSteps; ++k) {
        const double t = from + (to - from) * k / kSteps;
        if (inside(t) != in) {
            double a = last, b = t;
            for (int i = 0; i < 60; ++i) (inside((a + b) / 2) == in ? a : b) = (a + b) / 2;
            if (in && (a + b) / 2 - start > 1e-9) spans.push_back({start, (a + b) / 2});
            start = (a + b) / 2;
            in = !in;
        }
        last = t;
    }
    if (in && to - start > 1e-9) spans.push_back({start, to});
    return spans;
}

// A flange hole across the plate's edge, a bay: what lies inside the plate of its core circle and
// of the thread's three-quarter arc (thin, from 67.5 to 337.5 degrees as the hole is turned).
int32_t bayEndView(const Gh2FlangeHoles& f, int32_t base, const Gh2FlangeHole& h) {
    const auto pointAt = [&](double radius, double degrees) {
        return at(base, h.x + radius * std::cos(degrees * kDegToRad), h.y + radius * std::sin(degrees * kDegToRad));
    };
    // Start the core's circle where it lies outside the plate, so that no span runs across its start.
    double outside = 0;
    for (int k = 0; k < 360; ++k)
        if (Gh2DrawnPlateDistance(f, h.x + f.core * std::cos(k * kDegToRad), h.y + f.core * std::sin(k * kDegToRad)) <=
            0) {
            outside = k;
            break;
        }
    struct Arc {
        double radius;
        int32_t from, to;
    };
    std::vector<Arc> thread, core;
    for (const auto& [a, b] : insidePlate(f, h.x, h.y, f.thread, 67.5 + h.turn, 337.5 + h.turn))
        thread.push_back({f.thread, pointAt(f.thread, a), pointAt(f.thread, b)});
    for (const auto& [a, b] : insidePlate(f, h.x, h.y, f.core, outside, outside + 360))
        core.push_back({f.core, pointAt(f.core, a), pointAt(f.core, b)});
    const int32_t normal = normalAt(at(base, h.x, h.y)), group = openGroup();
    std::vector<int32_t> thin;
    for (const Arc& a : thread) thin.push_back(arc(a.radius, a.from, a.to, normal));
    setWidth(thin, 2);
    for (const Arc& a : core) arc(a.radius, a.from, a.to, normal);
    closeGroup(group);
    return group;
}

}  // namespace

Gh2FlangeHoles Gh2DrawnPlate(const Values& v) {
    Gh2FlangeHoles f;
    f.radius = v(38) / 2;
    f.yFlat = v(42) - v(41);
    f.half = SidePlateFlatHalf(f.radius, f.yFlat, v(43) / 2, 0);
    // The left side runs from the inner edge's end on C1 to the corner: up the inner edge x = -V58/2
    // from its start V76 below the axis, or, with that start at or inside C1, up its slanted lower
    // part from the foot (as the front view finds it). C1 narrower than the plate is hidden behind it,
    // and the edge ends on the plate's rim, the outer circle.
    const double r1 = std::fmax(v(37), v(38)) / 2, x = v(58) / 2, t1 = std::tan(v(85) * kDegToRad) * (v(18) - v(76));
    const double h1 = x < r1 ? std::sqrt(r1 * r1 - x * x) : 0;
    const bool startInC1 = x < r1 && !(v(76) > h1 + 1e-6);
    bool found = false;
    const auto [ex, ey] =
        startInC1 ? firstCrossing(-x - t1, -v(18), -x, -v(76), r1, found) : firstCrossing(-x, -v(76), -x, 0, r1, found);
    // (Edges that miss C1 the front view refuses, naming the circle; the sides then end at the corners.)
    // A flat ending on the rim (its corners outside the plate) leaves the sides no length there.
    bool left = false, right = false;
    const bool sides = f.half == v(43) / 2;
    const auto [lx, ly] =
        found && sides ? firstCrossing(ex, ey, -f.half, f.yFlat, f.radius, left) : std::pair{0.0, 0.0};
    const auto [rx, ry] =
        found && sides ? firstCrossing(f.half, f.yFlat, -ex, ey, f.radius, right) : std::pair{0.0, 0.0};
    f.leftX = left ? lx : -f.half;
    f.leftY = left ? ly : f.yFlat;
    f.rightX = right ? rx : f.half;
    f.rightY = right ? ry : f.yFlat;
    return f;
}

double Gh2DrawnPlateDistance(const Gh2FlangeHoles& f, double x, double y) {
    // The rim runs counter-clockwise from the right side's end to the left one's.
    const double from = std::atan2(f.rightY, f.rightX), to0 = std::atan2(f.leftY, f.leftX),
                 to = to0 > from ? to0 : to0 + 2 * std::numbers::pi;
    const auto onRim = [&](double a) {
        while (a < from) a += 2 * std::numbers::pi;
        while (a > from + 2 * std::numbers::pi) a -= 2 * std::numbers::pi;
        return a <= to;
    };
    const double segments[3][4] = {{f.leftX, f.leftY, -f.half, f.yFlat},
                                   {-f.half, f.yFlat, f.half, f.yFlat},
                                   {f.half, f.yFlat, f.rightX, f.rightY}};
    // Inside where a ray along +x crosses the edge an odd number of times.
    int crossings = 0;
    for (const auto& s : segments)
        if ((s[1] > y) != (s[3] > y) && x < s[0] + (y - s[1]) * (s[2] - s[0]) / (s[3] - s[1])) ++crossings;
    if (std::abs(y) < f.radius)
        for (double cx : {std::sqrt(f.radius * f.radius - y * y), -std::sqrt(f.radius * f.radius - y * y)})
            if (cx > x && onRim(std::atan2(y, cx))) ++crossings;
    double distance = onRim(std::atan2(y, x))
                          ? std::abs(f.radius - std::hypot(x, y))
                          : std::min(std::hypot(x - f.leftX, y - f.leftY), std::hypot(x - f.rightX, y - f.rightY));
    for (const auto& s : segments) distance = std::min(distance, segmentDistance(x, y, s[0], s[1], s[2], s[3]));
    return crossings % 2 == 1 ? distance : -distance;
}

HoleFit Gh2DrawnHoleFit(const Gh2FlangeHoles& f, double x, double y, double radius) {
    if (Gh2DrawnPlateDistance(f, x, y) > radius) return HoleFit::kClear;
    for (int k = 0; k < 720; ++k) {
        const double t = k * 0.5 * kDegToRad;
        if (Gh2DrawnPlateDistance(f, x + radius * std::cos(t), y + radius * std::sin(t)) > 0) return HoleFit::kAcross;
    }
    return Gh2DrawnPlateDistance(f, x, y) > 0 ? HoleFit::kAcross : HoleFit::kOutside;
}

void IVTIGH2KT_VIEW27_B(int32_t* width, int32_t* font, int32_t* point, double* v12, double* v11, double* v20,
                        double* v30, double* angle, const Gh2FlangeHoles& flange) {
    // The hole count is truncated; the table holds at most 8 holes, and a face without holes
    // would hand the entry point a count of none.
    const double count = std::trunc(*v30);
    if (!(count >= 1 && count <= kFlangeHoles))
        Refuse("IVTIGH2KT_VIEW27_B", "the hole count V30 = " + Num(*v30) + " is not between 1 and 8");
    const auto n = static_cast<int32_t>(count);
    setDefaults(*font, *width);
    const int32_t p1 = at(*point, 0, 0), normal = normalAt(p1);
    const double a = *angle * kDegToRad, x = std::cos(a) * *v11 / 2, y = std::sin(a) * *v11 / 2;
    double core = kGh2FlangeCore * *v20;
    int32_t noLines = 0;
    std::vector<int32_t> holes;
    for (int32_t k = 0; k < n; ++k) {
        // The holes as the side plate holds them: a bay drawn inside the plate, none outside it.
        const HoleFit fit =
            static_cast<size_t>(k) < flange.holes.size() ? flange.holes[static_cast<size_t>(k)].fit : HoleFit::kClear;
        if (fit == HoleFit::kOutside) continue;
        if (fit == HoleFit::kAcross) {
            holes.push_back(bayEndView(flange, *point, flange.holes[static_cast<size_t>(k)]));
            setDefaults(*font, *width);
            continue;
        }
        const double turn = k * 360.0 / n;
        if (k > 0) Turn(turn);
        int32_t hole = at(*point, x, y), group = 0;
        THREAD_END_VIEW(&hole, &core, v20, &noLines, font, width, width, &group);
        holes.push_back(group);
        if (k > 0) Turn(-turn);
    }
    const int32_t flangeCircle = circle(*v12 / 2, normal);
    setDefaults(kCentreFont, kCentreWidth);
    const int32_t boltCircle = circle(*v11 / 2, normal);
    fixAll({flangeCircle, boltCircle});
    if (!holes.empty()) fixAll(holes);
}

void IVTIGH2KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* v94, double* v28, double* v27, double* v95,
                     double* top) {
    setDefaults(*font, *width);
    at(*point, 0, 0);
    const double x = *v94 / 2;
    const int32_t corners[] = {at(*point, -x, -*v28), at(*point, -x, *v27), at(*point, x, *v27), at(*point, x, -*v28)};
    double core = 0.8 * *v95;
    int32_t both = 2, one = 1, lineWidth = 2;
    std::vector<int32_t> groups;
    for (int32_t c : corners) {
        int32_t group = 0;
        // An upper hole wholly at or above the top, where its pad ends, is not there.
        if (const auto [cx, cy] = offsetFrom(c, *point); cy > 0 && !(cy - *v95 / 2 < *top))
            continue;
        else if (cy > 0 && cy + *v95 / 2 > *top)
            group = openThreadEndView(c, core, *v95, *top - cy, lineWidth);
        else
            THREAD_END_VIEW(&c, &core, v95, &both, &one, &one, &lineWidth, &group);
        groups.push_back(group);
    }
    fixAll(groups);
}

void IVTIGH2KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* v24, double* v17, double* v21, double* v23,
                     double* v25) {
    setDefaults(*font, *width);
    at(*point, 0, 0);
    const double x = -*v23, y = *v17 / 2;
    const int32_t centres[] = {at(*point, x, -y), at(*point, x, y), at(*point, x + *v24, y), at(*point, x + *v24, -y)};
    // Holes wholly past the foot's edges -+V25/2 are none; holes across them open there as notches,
    // which the foot's outline draws (IVTIGH2KT_VIEW36_B): here their centre lines alone.
    const FootHolePlace place = FootHoleReachOf(*v25, *v17, *v21).place;
    if (place == FootHolePlace::Beyond) return;
    int32_t one = 1, lineWidth = 2, lineFont = kCentreFont, both = 2, noContour = 0;
    std::vector<int32_t> circles, lines;
    if (FootHoleDrawnOpen(*v25, *v17, *v21)) {
        setDefaults(kCentreFont, 2);
        for (int32_t c : centres) {
            const CrossEnds ends = crossEnds(c, *v21);
            const int32_t group = openGroup();
            crossLines(ends, 2);
            closeGroup(group);
            lines.push_back(group);
        }
        setDefaults(*font, *width);
    } else {
        for (int32_t c : centres) {
            int32_t circleId = 0, contourId = 0, group = 0;
            CIR_CENTER_LINES_GRP(&c, &one, &one, &lineWidth, &lineFont, v21, &both, &noContour, &circleId, &contourId,
                                 &group);
            circles.push_back(circleId);
            lines.push_back(group);
        }
    }
    circles.insert(circles.end(), lines.begin(), lines.end());
    fixAll(circles);
}

}  // namespace tivrend::ti
