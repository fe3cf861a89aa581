// IVTIGH2KT_VIEW27_B, IVTIGH2KT_VIEW4 and IVTIGH2KT_VIEW6: hole patterns of IVTIGH2KT seen end-on,
// each about the view's base point.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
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

// The spans (degrees, from <= to) of the circle about (cx, cy) of the radius, within [from, to],
// that lie inside the side plate, found where the plate's edge crosses the circle.
std::vector<std::pair<double, double>> insidePlate(const Gh2FlangeHoles& f, double cx, double cy, double radius,
                                                   double from, double to) {
    const auto inside = [&](double degrees) {
        const double t = degrees * kDegToRad;
        return FlangePlateDistance(f.radius, f.yFlat, f.half, f.slope, cx + radius * std::cos(t),
                                   cy + radius * std::sin(t)) > 0;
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
        if (FlangePlateDistance(f.radius, f.yFlat, f.half, f.slope, h.x + f.core * std::cos(k * kDegToRad),
                                h.y + f.core * std::sin(k * kDegToRad)) <= 0) {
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

void IVTIGH2KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* v24, double* v17, double* v21,
                     double* v23) {
    setDefaults(*font, *width);
    at(*point, 0, 0);
    const double x = -*v23, y = *v17 / 2;
    const int32_t centres[] = {at(*point, x, -y), at(*point, x, y), at(*point, x + *v24, y), at(*point, x + *v24, -y)};
    int32_t one = 1, lineWidth = 2, lineFont = kCentreFont, both = 2, noContour = 0;
    std::vector<int32_t> circles, lines;
    for (int32_t c : centres) {
        int32_t circleId = 0, contourId = 0, group = 0;
        CIR_CENTER_LINES_GRP(&c, &one, &one, &lineWidth, &lineFont, v21, &both, &noContour, &circleId, &contourId,
                             &group);
        circles.push_back(circleId);
        lines.push_back(group);
    }
    circles.insert(circles.end(), lines.begin(), lines.end());
    fixAll(circles);
}

}  // namespace tivrend::ti
