// IVTIGH2KT_VIEW27: the housing of IVTIGH2KT seen from the front (views 2 and 7), about the shaft
// axis at the base point: the outline of housing and foot from x = -V15 to the shaft end's face
// x = V16 and from the foot underside y = -V18 to the top y = V55, and its inner edges, broken
// where they meet the circles C1 (V37 across) and C2 (V38 across) about the axis.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtigh2kt_views.h"
#include "outline_slots.h"
#include "tessaron/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ti {

using namespace draw2d;

namespace {

// A circle about the shaft axis (the base point) and the value that gives its diameter.
struct AxisCircle {
    int32_t id;
    double diameter;
    const char* value;
};

// What is left of the span [from, to] with the cuts taken out of it.
std::vector<std::pair<double, double>> without(double from, double to, std::vector<std::pair<double, double>> cuts) {
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<double, double>> left;
    double at = from;
    for (const auto& [a, b] : cuts) {
        if (b <= at || a >= to) continue;
        if (a > at) left.push_back({at, a});
        at = std::max(at, b);
    }
    if (at < to) left.push_back({at, to});
    return left;
}

// The plate's edges the bays break: a line from (ax, ay) to (bx, by) in the parts (as fractions of
// it) outside the bays' cores, where it runs along the plate's edge between the fractions lo and
// hi; the rim from `from` to `to` degrees in the arcs outside them.
std::vector<std::pair<double, double>> lineOutsideBays(const Gh2FlangeHoles& f, double ax, double ay, double bx,
                                                       double by, double lo = 0, double hi = 1) {
    std::vector<std::pair<double, double>> cuts;
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
    for (const Gh2FlangeHole& h : f.holes) {
        const double fx = ax - h.x, fy = ay - h.y, b = fx * dx + fy * dy, c = fx * fx + fy * fy - f.core * f.core;
        if (h.fit != HoleFit::kAcross || !(length2 > 0) || b * b - length2 * c <= 0) continue;
        const double root = std::sqrt(b * b - length2 * c);
        const double t0 = std::max(lo, (-b - root) / length2), t1 = std::min(hi, (-b + root) / length2);
        if (t0 < t1) cuts.push_back({t0, t1});
    }
    return without(0, 1, cuts);
}
std::vector<std::pair<double, double>> rimOutsideBays(const Gh2FlangeHoles& f, double from, double to) {
    std::vector<std::pair<double, double>> cuts;
    const double r = f.radius;
    for (const Gh2FlangeHole& h : f.holes) {
        const double d = std::hypot(h.x, h.y);
        if (h.fit != HoleFit::kAcross || !(d > 0) || !(std::abs(r - d) < f.core && f.core < r + d)) continue;
        const double half = std::acos(std::clamp((r * r + d * d - f.core * f.core) / (2 * r * d), -1.0, 1.0)),
                     middle = std::atan2(h.y, h.x);
        for (int turn = -1; turn <= 2; ++turn)
            cuts.push_back({(middle - half) / kDegToRad + 360 * turn, (middle + half) / kDegToRad + 360 * turn});
    }
    return without(from, to, cuts);
}

// The points P1 .. P124 of the view, made in their order, with what the later ones read back.
class FrontPoints {
public:
    explicit FrontPoints(int32_t base) : base_(base) {}
    int32_t operator[](int k) const { return p_[k]; }
    void make(int k, double x, double y) { p_[k] = at(base_, x, y); }
    // Pk where the construction lines a-b and c-d (of points made before) cross.
    void lines(int k, int a, int b, int c, int d) { p_[k] = crossing(line(p_[a], p_[b]), line(p_[c], p_[d])); }
    // Pk where the line from Pa towards Pb first meets the circle, which must lie within reach.
    void first(int k, const AxisCircle& c, int a, int b) {
        requireReach(c, a, b);
        p_[k] = crossing(line(p_[a], p_[b]), c.id);
    }
    // Pk's coordinates from the base point in the active system.
    double x(int k) const { return offset(k, 0); }
    double y(int k) const { return offset(k, 1); }

private:
    // Refuses, naming the circle's value, an edge from Pa to Pb that has no length, passes the
    // circle by or ends before it: the 2D routine finds no point there and names no value.
    void requireReach(const AxisCircle& c, int a, int b) const {
        const double ax = x(a), ay = y(a), bx = x(b), by = y(b), length = std::hypot(bx - ax, by - ay);
        const std::string edge = "the edge from (" + Num(ax) + ", " + Num(ay) + ") to (" + Num(bx) + ", " + Num(by) +
                                 ") towards the circle of diameter " + c.value + " = " + Num(c.diameter) +
                                 " about the axis";
        if (!(length > kNear)) Refuse("IVTIGH2KT_VIEW27", edge + " has no length");
        const double ux = (bx - ax) / length, uy = (by - ay) / length, r = c.diameter / 2;
        const double along = -(ax * ux + ay * uy), off = std::abs(ax * uy - ay * ux);
        if (off > r + kNear) Refuse("IVTIGH2KT_VIEW27", edge + " passes " + Num(off) + " from the axis and misses it");
        const double half = std::sqrt(std::max(0.0, r * r - off * off));
        const double t = along - half >= -kNear ? along - half : along + half;
        if (t < -kNear) Refuse("IVTIGH2KT_VIEW27", edge + " meets it only behind its start");
        if (t > length + kNear) Refuse("IVTIGH2KT_VIEW27", edge + " ends " + Num(t - length) + " before it");
    }
    static constexpr double kNear = 1e-6;
    double offset(int k, int axis) const {
        double p[3]{}, b[3]{};
        int32_t id = p_[k], base = base_;
        CARPNT(&id, &p[0], &p[1], &p[2]);
        CARPNT(&base, &b[0], &b[1], &b[2]);
        return p[axis] - b[axis];
    }
    int32_t base_;
    int32_t p_[136]{};
};

}  // namespace

void IVTIGH2KT_VIEW27(int32_t* width, int32_t* font, int32_t* point, double* v24, double* v18, double* v15, double* v45,
                      double* v75, double* v49, double* v28, double* v65, double* v27, double* v36, double* v63,
                      double* v55, double* v76, double* v85, double* v74, double* v62, double* v19, double* v82,
                      double* v80, double* v83, double* v54, double* v26, double* v35, double* v32, double* v46,
                      double* v16, double* v56, double* v60, double* v50, double* v61, double* v59, double* v66,
                      double* v37, double* v58, double* v41, double* v40, double* v43, double* v42, double* v38,
                      double* v39, double* v52, double* v81, double* v22, double* v78, double* v79, double* v91,
                      double* v89, double* v31, double* v33, std::string_view pos2, double* v21, double* v23,
                      const Gh2SideCrossing& crossing, const Gh2FlangeHoles& flange, FootHolePlace footHoles) {
    // The inner edges run by the tangent of V85 from their foot V18 - V76 below.
    RequireAngleBetween("IVTIGH2KT_VIEW27", "inner edges' slant V(85)", *v85, -90, 90);
    RequireEdgeSlant("IVTIGH2KT_VIEW27", *v60);
    setDefaults(*font, *width);
    const double V15 = *v15, V16 = *v16, V18 = *v18, V19 = *v19, V22 = *v22, V36 = *v36, V52 = *v52, V55 = *v55,
                 V58 = *v58, V59 = *v59, V62 = *v62, V63 = *v63, V65 = *v65, V74 = *v74, V75 = *v75, V76 = *v76,
                 V49 = std::fmin(*v49, V15), V80 = *v80, V21 = *v21, V23 = *v23, V24 = *v24;
    const double T1 = std::tan(*v85 * kDegToRad) * (V18 - V76), T2 = std::tan(*v60 * kDegToRad) * (*v50 - *v61) / 2;
    // The second form of the shaft end: its edge at V80 and a corner on the 45-degree line from P62.
    const bool R = pos2 == "60";
    // The top face is V62 wide between 45-degree chamfers down to the upper part's sides V63: a top
    // face as wide as the upper part or wider has no chamfers, the top runs across the whole width.
    const double topFace = std::fmin(V62, V63);
    const bool chamfers = topFace < V63;
    const double y27 = R ? V80 : -*v26 - *v35 + *v32, recess = std::fmax(0.0, (*v31 - *v33) / 2), top = -V18 + V19,
                 step = top - (V63 - topFace) / 2, foot = -V18 + V22;

    FrontPoints p(*point);
    p.make(1, 0, 0);
    const int32_t n1 = normalAt(p[1]);
    p.make(2, V16, -V74);
    p.make(3, -V24 / 2, -V74);
    p.make(4, -V58 / 2, -V76);
    p.make(5, -V58 / 2 - T1, -V18);
    // The inner edges' slanted lower parts run by V85 from their start V76 down to the feet V18, and
    // the lower outline edge -V74 meets their lines: a start on the feet (the dispatch takes one
    // past them there) leaves them no length, and the outline edge meets the line along V85
    // through the foot.
    const bool noSlant = !(V76 < V18);
    const double x6 = V58 / 2 - std::tan(*v85 * kDegToRad) * (V18 - V74);
    if (noSlant)
        p.make(6, -x6, -V74);
    else
        p.lines(6, 2, 3, 4, 5);
    p.make(7, -V62 / 2, -V18);
    p.make(8, -V49, -V18 + V15 - V75);
    p.make(9, -V49, -*v28 - V65 / 2 - (V15 - V49));
    p.make(10, -V15, -*v28 - V65 / 2);
    p.make(11, -V15, -*v28 + V65 / 2);
    p.make(12, -V49, -*v28 + V65 / 2 + (V15 - V49));
    p.make(13, -V49, *v27);
    p.make(14, -V75, V36 / 2);
    p.make(15, -V15, V36 / 2 + T1);
    // The lug's inner edge x = -V49 rises to the line from the cover edge P14 out to the end face P15
    // and ends on it. A cover edge at or outside the inner edge leaves that line wholly outside it:
    // the inner edge rises to the cover's level V36/2 and the outline runs out along that level to
    // the cover edge P14 (the third ledge block between the two), then on to P15.
    const bool coverInside = *v75 < V49;
    if (coverInside)
        p.lines(16, 12, 13, 14, 15);
    else
        p.make(16, -V49, V36 / 2);
    const bool ledge = V75 > V49;
    p.make(17, -V15, V36 / 2 + T1 + V65);
    p.make(18, -V63 / 2, V55);
    p.make(19, -V63 / 2, step);
    p.make(20, -topFace / 2, top);
    p.make(21, topFace / 2, top);
    p.make(22, V63 / 2, step);
    p.make(23, V63 / 2, V55);
    // A side at or outside the end face -V15 (its corner below the top level): the chamfer runs down
    // only to where it meets the end's top P17-P18 or the end face P17-P15, and ends there (P126),
    // the side P18-P19 and the chamfer's foot left out; with no lugs the end face runs on straight
    // down to the lower lug's top P11. The ribs' line out to the end face and the left cover's inner
    // edge out to the inner left edge end on a chamfer ending below them there.
    std::optional<Gh2ChamferCut> leftCut;
    if (chamfers && step < V55 && V63 / 2 > V15 - kKernelTolerance) {
        std::vector<std::pair<double, double>> face = {{p.x(18), p.y(18)}, {p.x(17), p.y(17)}, {p.x(15), p.y(15)}};
        if (!(V49 < V15) && p.y(11) < p.y(15)) face.push_back({p.x(11), p.y(11)});
        leftCut = Gh2LeftChamferCut(topFace, V63, top, face);
    }
    const int cutSegment = leftCut ? static_cast<int>(leftCut->segment) : -1;
    p.make(24, V16 - *v82, R ? V55 : V80);
    p.make(25, R ? V16 - *v81 : V16 - *v83, V80);
    p.make(26, V16 - *v54, y27);
    p.make(27, V16, y27);
    p.make(28, *v45 / 2 + *v46, -V76);
    p.make(29, V63 / 2, -V18);
    // The right foot's edge rises from the underside at P29 through P28 to the lower outline edge
    // -V74 at P30. Where it reaches that level only at or past the shaft end's face V16, it meets
    // the face below it (P130) and the outline runs down the face to there and along the edge; an
    // edge from a lower side on the underside runs along it to the face. An outline edge below the
    // underside is met by the edge falling from P29 away from P28: past the face it meets the face
    // above P2, and the face runs down only to there (P2 left out).
    if (!noSlant) p.lines(30, 2, 3, 28, 29);
    const double x29 = V63 / 2, x30 = noSlant ? V16 : p.x(30);
    const bool edgeMeetsFace = noSlant || !(x30 < V16 - 1e-9);
    const double yFace = noSlant ? -V18 : edgeMeetsFace ? -V18 + (V16 - x29) / (x30 - x29) * (V18 - V74) : -V74;
    const bool faceDown = edgeMeetsFace && yFace < -V74 - 1e-9, faceUp = edgeMeetsFace && yFace > -V74 + 1e-9;
    if (edgeMeetsFace) p.make(130, V16, yFace);
    const int e30 = edgeMeetsFace ? 130 : 30;
    p.make(31, V58 / 2 + T1, -V18);
    p.make(32, V58 / 2, -V76);
    if (noSlant)
        p.make(33, x6, -V74);
    else
        p.lines(33, 2, 3, 31, 32);
    // An outline edge below the underside meets the foot's edge carried down from P29 (P30) and the
    // inner edge's line carried down from P31 (P33) beyond the foot: the two bound a notch under the
    // foot, from P33 out to P30. Where the foot's edge comes down to that edge at P33 or inside it,
    // the two lines cross (P131) before they get there and the notch closes: the outline edge runs
    // on under the foot from P2 to P6, and the notch's rest is the triangle P29, P31, P131 inside it.
    const bool notchClosed = !noSlant && V74 > V18 && !(p.x(30) > p.x(33) + 1e-9);
    if (notchClosed) p.lines(131, 28, 29, 31, 32);
    // Inner slants reaching the lower outline edge -V74 each past the other's foot (P6 right of P33)
    // cross below it (P135): the notch between the feet is a wedge ending there, its top along -V74
    // left out, and the slants' lines up to the inner edges' start -V76 run from that point.
    const bool slantsCross = !notchClosed && p.x(6) > p.x(33) + 1e-9;
    if (slantsCross) p.lines(135, 6, 5, 31, 33);
    const int s6 = slantsCross ? 135 : 6;
    p.make(34, -V75, -V36 / 2);
    const double x16 = p.x(16), y16 = p.y(16);
    p.make(35, x16, -y16);
    p.make(36, -V58 / 2 - T1, top);
    p.make(37, -V58 / 2, *v56);
    p.make(38, V58 / 2, *v56);
    p.make(39, V58 / 2 + T1, top);
    p.make(40, -V59 / 2, *v56);
    p.make(41, -V59 / 2 + T2, top);
    p.make(42, V59 / 2 - T2, top);
    p.make(43, V59 / 2, *v56);
    const double y6 = p.y(6);
    p.make(44, -V59 / 2 + T2, y6);
    p.make(45, -V59 / 2, -V76);
    p.make(46, V59 / 2, -V76);
    p.make(47, V59 / 2 - T2, y6);
    p.make(48, x16, -*v66 / 2 + T2);
    p.make(49, -V75, -*v66 / 2);
    p.make(50, -V75, *v66 / 2);
    const auto coverOnChamfer = cutSegment >= 1 ? outline::segmentCrossing({-V75, *v66 / 2}, {x16, *v66 / 2 - T2},
                                                                           {-topFace / 2, top}, {-V63 / 2, step})
                                                : std::nullopt;
    if (coverOnChamfer)
        p.make(51, coverOnChamfer->x, coverOnChamfer->y);
    else
        p.make(51, x16, *v66 / 2 - T2);
    p.make(52, -V58 / 2, 0);
    p.make(53, V58 / 2, 0);
    // C1 is the collar's rim about the plate C2. A collar narrower than the plate flares in from its
    // rim, hidden behind it: what ends on C1 ends on the plate's rim then, the outer circle.
    const bool collarInside = *v37 < *v38;
    const double d1 = collarInside ? *v38 : *v37;
    const AxisCircle c1{circle(d1 / 2, n1), d1, collarInside ? "V(38)" : "V(37)"};
    // The inner edges rise from their start V76 below the axis to C1, which ends them: a start at or
    // inside C1 leaves them no length there, and they end where their slanted lower parts from the
    // feet meet it (the dispatch refuses feet inside it).
    const double r1 = d1 / 2, h1 = V58 / 2 < r1 ? std::sqrt(r1 * r1 - V58 * V58 / 4) : 0;
    const bool startInC1 = V58 / 2 < r1 && !(V76 > h1 + 1e-6);
    if (startInC1) {
        p.first(54, c1, 5, 4);
        p.first(55, c1, 31, 32);
    } else {
        p.first(54, c1, 4, 52);
        p.first(55, c1, 32, 53);
    }
    p.make(56, 0, -*v41);
    const int32_t n2 = normalAt(p[56]);
    p.make(57, -*v43 / 2, -*v41 + *v42);
    p.make(58, *v43 / 2, -*v41 + *v42);
    const AxisCircle c2{circle(*v38 / 2, n1), *v38, "V(38)"};
    // The flat's corners outside the plate (or within a hair of its rim): the rim ends on the flat
    // (P59, P60 where it crosses the plate's circle), and the flat's sides, the collar's edges from
    // the corners to C1, do not reach the plate.
    const bool flatSides = flange.half == *v43 / 2;
    if (flatSides) {
        p.first(59, c2, 54, 57);
        p.first(60, c2, 58, 55);
    } else {
        p.make(59, -flange.half, -*v41 + *v42);
        p.make(60, flange.half, -*v41 + *v42);
    }
    p.make(61, -*v39, V36 / 2);
    p.make(63, -*v39, -V36 / 2);
    p.make(62, V52, V36 / 2);
    p.make(64, V52, -V36 / 2);
    p.first(65, c2, 63, 64);
    p.first(66, c2, 64, 63);
    p.make(67, p.x(65), -p.y(65));
    p.make(68, p.x(66), -p.y(66));
    p.make(69, R ? V16 - *v79 : V16 - *v81, R ? V55 : y27);
    p.make(70, V16 + V52, V16 + V36 / 2);
    if (R) {
        line(p[24], p[69]);
        p.make(71, V16 - *v83, V16 + V36 / 2 - V52 - *v83);
    } else {
        p.lines(71, 24, 69, 62, 70);
    }
    p.make(72, V16 + V52, -V16 - V36 / 2);
    p.make(73, V58 / 2 + T1, foot);
    p.make(74, V63 / 2, foot);
    p.make(75, V16 + V63 / 2, V16 + foot);
    p.make(76, *v45 / 2 + *v46, 0);
    // Edges beside the circles ending on the right foot's edge line or past it leave the lower rib
    // no length: the edge line rises to the lower edge and meets it there (the dispatch refuses an
    // edge line that would come down to it).
    const bool edgesPastFoot = !(V52 < *v45 / 2 + *v46);
    if (edgesPastFoot)
        p.make(77, *v45 / 2 + *v46, -V36 / 2);
    else
        p.lines(77, 64, 72, 28, 76);
    // The slant rises at 45 degrees from the feet's top at the upper part's side P74 to the right
    // foot's edge line (P78). A side past that line leaves it no length: the edge line comes down to
    // the feet's top, and the inner edges run along it (the dispatch refuses a lower rib that
    // reaches the upper part's side at that top or below it, and so the edge line too).
    const bool sidePastEdge = V63 / 2 > *v45 / 2 + *v46;
    if (sidePastEdge)
        p.make(78, *v45 / 2 + *v46, foot);
    else
        p.lines(78, 74, 75, 28, 76);
    const double y78 = p.y(78);
    p.make(79, V58 / 2, y78);
    p.make(80, -V58 / 2, y78);
    p.make(81, -V58 / 2 - T1, foot);
    p.make(82, -V62 / 2, foot);
    p.make(83, -V49, y78);
    // A foot step -V62/2 inside the inner edge's foot leaves the left foot no width on the
    // underside: the inner slant down from P6 and the foot's outer edge up to P8 meet above it
    // (P132) and the outline turns there, P5 and P7 left out with the foot's sides up to the feet's
    // top. So too the feet's top lines, from P80 and P83, meet above that top (P133), their level
    // part between P81 and P82 left out; the line rising from the inner edge's foot ends on the one
    // from P83 (P134). Feet's top lines lying along that top (the slant from P74 of no length) run
    // on straight from P80 to P83. A foot's outer edge falling from P7 to a corner P8 below the
    // underside (a cover edge -V75 beyond the end face) meets the slant's line below it, where the
    // outline turns just the same; an edge running down beside that line, meeting it only beyond P8
    // or above P6, leaves the slant ending on the underside and the outline running on along it.
    const bool footPinched = [&] {
        if (!(p.x(5) < -V62 / 2 - 1e-9)) return false;
        if (p.y(8) > -V18 + 1e-9) return true;
        const double ax = p.x(6), ay = p.y(6), ux = p.x(5) - ax, uy = p.y(5) - ay, bx = p.x(7), by = p.y(7),
                     vx = p.x(8) - bx, vy = p.y(8) - by, det = ux * vy - uy * vx;
        if (!(std::fabs(det) > 1e-12 * std::hypot(ux, uy) * std::hypot(vx, vy))) return false;
        const double t = ((bx - ax) * vy - (by - ay) * vx) / det, w = ((bx - ax) * uy - (by - ay) * ux) / det;
        return t > 0 && w >= 0 && w <= 1;
    }();
    if (footPinched) {
        p.lines(132, 6, 5, 7, 8);
        if (std::fabs(y78 - foot) > 1e-9) {
            p.lines(133, 80, 81, 82, 83);
            p.lines(134, 5, 81, 82, 83);
        } else {
            p.make(133, p.x(81), foot);
            p.make(134, p.x(81), foot);
        }
    }
    const int foot81 = footPinched ? 134 : 81;
    // The inner vertical edges come down from V56 to the circle C2, which ends them: an end at or
    // inside C2 leaves nothing of them in sight, and they are not drawn.
    const double r2 = *v38 / 2, h2 = V58 / 2 < r2 ? std::sqrt(r2 * r2 - V58 * V58 / 4) : 0;
    const bool edgesToC2 = !(V58 / 2 < r2 && !(*v56 > h2));
    if (edgesToC2) {
        p.first(84, c2, 37, 52);
        p.first(85, c2, 38, 53);
    }
    // Edges starting inside C1 (outside the plate's rim, as the dispatch holds them) start on it: the
    // ribs they bound run down into the collar there, their end x = -V39 hidden in it.
    const double y36 = V36 / 2, x1 = std::sqrt(std::fmax(0.0, r1 * r1 - y36 * y36));
    const bool edgesFromC1 = !(std::hypot(*v39, y36) > r1 + 1e-6);
    if (edgesFromC1) {
        p.make(86, -x1, -y36);
        p.make(87, -x1, y36);
    } else {
        p.first(86, c1, 63, 65);
        p.first(87, c1, 61, 67);
    }
    // The edges' ends V52 inside C1 (or on it) leave its corners on the right the ribs' 45-degree
    // lines from there to end on (the dispatch refuses lines that leave it past the inner vertical
    // edges or the upper part's sides).
    if (std::hypot(V52, V36 / 2) > r1 + 1e-6) {
        p.first(88, c1, 62, 68);
        p.first(89, c1, 64, 66);
    } else {
        p.first(88, c1, 62, 70);
        p.first(89, c1, 64, 72);
    }
    // The inner vertical edges come down from V56 across the circle C1, whose arcs end on them: an
    // end at or inside C1 leaves them inside it, and its arcs end where their lines meet it.
    if (V58 / 2 < r1 && !(*v56 > h1)) {
        p.make(90, -V58 / 2, h1);
        p.make(91, V58 / 2, h1);
    } else {
        p.first(90, c1, 37, edgesToC2 ? 84 : 52);
        p.first(91, c1, 38, edgesToC2 ? 85 : 53);
    }
    // The lower side runs from the right foot's edge line x = V45/2 + V46 to V16 - V79 and slants
    // from there to V16 - V78 on the lower outline edge -V74. Where V16 - V79 lies inside the foot's
    // edge line the side has no length, and the slant starts where the coloured model's lower
    // outline meets the foot's edge: on that line (rising), the line rising on to meet it, or on the
    // foot's edge below it (falling). A slant wholly inside, or falling past the foot's edge, is not
    // drawn: the edge line meets the outline edge.
    const bool slantDrawn = crossing.drawn;
    p.make(92, crossing.x, crossing.y);
    p.make(93, V16 - *v78, -V74);
    // The lines rising from the inner edges' feet at x = -+(V58/2 + T1) end the ribs about C1 on
    // the circle; lines clear of it meet the ribs' lines along y = -+(V36/2 + V63/2 - V52) instead,
    // the ribs' corners standing there (the dispatch refuses corners the ribs' lines do not reach).
    // So too ribs touching C1 or clear of it: the circle lies wholly between them, and the lines
    // from the feet meet them.
    const double xv = V58 / 2 + T1, rib = V36 / 2 + V63 / 2 - V52;
    const bool ribsClear = !(std::fabs(rib) < r1 - 1e-6);
    const bool ribCorners = xv > r1 + 1e-6 || ribsClear;
    // The pads between the upper ribs and the top, and between the lower ribs and the feet's top
    // V22 - V18: a rib at the top or above it, or at the feet's top or below it, leaves its pads no
    // height. They are left out, with the ribs' lines along them and the lines from the feet that
    // bound them; the lower rib's 45-degree line from P64 then ends where it meets the feet's top
    // (or the inner edge's slant from there, met first).
    const bool upperPads = rib < top - 1e-6;
    const bool lowerPads = -rib > foot + 1e-6;
    if (ribCorners) {
        p.make(126, -xv, rib);
        p.make(127, -xv, -rib);
        p.make(128, xv, -rib);
        p.make(129, xv, rib);
    } else {
        p.first(94, c1, 5, 36);
        p.first(95, c1, 36, 5);
        p.first(96, c1, 31, 39);
        p.first(97, c1, 39, 31);
    }
    // The closed outline P2, P30, P29, P31, P33, P6, P5, P7 .. P12, P16, P15, P17, P18 .. P27. With
    // the inner left edge on the end face the lugs stand out by nothing: the side runs straight up
    // from P8 by P10, P11 and P15 (P9, P12 and P16 lie on them).
    const bool lugs = V49 < V15;
    // The outline's lower left part, from the inner slant down to the underside, along it to the
    // left foot's outer edge, up that edge to the lug's inner edge -V49 and round the lower lug to
    // its top on the end face. A lug coming down past the foot's edge or the underside (a foot step
    // outside the lug's inner edge, or a cover edge beyond the end face) runs back across them: the
    // outline turns where the two cross, the corners between left out.
    using Corner = Gh2ChainCorner;
    const auto atPoint = [point](double x, double y) { return at(*point, x, y); };
    std::vector<Corner> lowerLeft;
    for (int k : {s6, footPinched ? 132 : 5, footPinched ? 0 : 7, 8, lugs ? 9 : 0, 10, 11})
        if (k) lowerLeft.push_back({p[k], p.x(k), p.y(k)});
    Gh2TurnAtCrossings(lowerLeft, true, atPoint);
    // On up from the lower lug's top: the lug's inner edge -V49 to the cover's edge, out along it to
    // the end face, up the end face to the upper lug's top and across to the upper part's side at
    // the top level V55, up (or down) that side to its corner and along the chamfer and the top face.
    // An upper part wider than the lugs' inner edges, its side or corner coming down past the
    // cover's edge (or, the side beyond the end face, its chamfer past the upper lug's top) runs back
    // across them: what lies beyond the crossing stands apart from the housing, held by no more
    // than a corner, and the outline turns where the two first cross, the corners between left out
    // (as where the chamfer ends on the end's top, below).
    std::vector<Corner> outer = lowerLeft;
    std::vector<int32_t> turns;  // (the corners where it turns so)
    if (!leftCut) {
        std::vector<int> upper;
        if (lugs) upper = {12, 16};
        if (lugs && ledge) upper.push_back(14);
        for (int k : {15, 17, 18, 19}) upper.push_back(k);
        if (chamfers) upper.push_back(20);
        upper.push_back(21);
        for (int k : upper) outer.push_back({p[k], p.x(k), p.y(k)});
        // (Only where two sides truly cross, not where one ends on the other.)
        Gh2TurnAtCrossings(outer, false, atPoint, &turns);
    }
    // A side beyond the end face left out so (the chamfer crossing the end face below the upper
    // lug's top): the top level's edge runs out only to the end face.
    const bool sideOut = !leftCut && V63 / 2 > V15 &&
                         std::none_of(outer.begin(), outer.end(), [&p](const Corner& c) { return c.id == p[18]; });
    const int32_t levelOnFace = sideOut ? at(*point, -V15, V55) : 0;
    p.lines(98, 23, 29, 62, 70);
    p.lines(99, 23, 29, 64, 72);
    p.make(100, -V49, p.y(99));
    const bool ribsToChamfer = cutSegment >= 1 && p.y(98) > leftCut->y;
    // The ribs' line out to the end face ends where it first meets the outline turned so, on a
    // side from such a corner, clear of the circle C1 and its fillet (the end beyond it stands apart).
    double x101 = ribsToChamfer ? p.y(98) - step - V63 / 2 : -V15;
    if (!turns.empty() && !ribsToChamfer) {
        const double y = p.y(98), clear = std::fabs(y) < r1 ? -std::sqrt(r1 * r1 - y * y) - *v91 : 0;
        double best = -V15;
        bool onTurned = false;
        for (std::size_t k = 0; k + 1 < outer.size(); ++k) {
            const Corner &a = outer[k], &b = outer[k + 1];
            const auto hit = outline::segmentCrossing({a.x, a.y}, {b.x, b.y}, {-V15, y}, {clear, y});
            if (hit && hit->x > best) {
                best = hit->x;
                onTurned = std::find(turns.begin(), turns.end(), a.id) != turns.end() ||
                           std::find(turns.begin(), turns.end(), b.id) != turns.end();
            }
        }
        if (onTurned && best < clear) x101 = best;
    }
    p.make(101, x101, p.y(98));
    // The ribs along y = -+rib cross C1 and are broken by it, its corners between them and the lines
    // from the inner edges' feet; ribs touching C1 or clear of it run on to the lines from the feet.
    if (!ribsClear) {
        p.first(102, c1, 99, 100);
        p.first(103, c1, 100, 99);
        p.first(104, c1, 98, 101);
        p.first(105, c1, 101, 98);
    }
    p.make(106, V16 - *v54, y27 - recess);
    p.make(107, V16, y27 - recess);
    p.make(108, V16 - *v78, V80);
    p.make(109, p.x(71), V55);
    p.make(110, V16, -V74 + recess);
    p.make(111, V16 - *v54, -V74 + recess);
    p.make(112, V16 - *v54, -V74);
    const double left = -V23 - V21 / 2, right = -V23 + V21 / 2;
    p.make(113, left, -V18);
    p.make(114, left, foot);
    p.make(115, right, foot);
    p.make(116, right, -V18);
    p.make(117, left + V24, -V18);
    p.make(118, left + V24, foot);
    p.make(119, right + V24, foot);
    p.make(120, right + V24, -V18);
    p.make(121, -V23, -V18 - 3);
    p.make(122, -V23, foot + 3);
    p.make(123, -V23 + V24, -V18 - 3);
    p.make(124, -V23 + V24, foot + 3);

    // Top corners below the top level V55 leave the upper part no side on the right: its chamfer runs
    // on down to the edge from the side's foot P23 to the shaft end P24, and the two end where they
    // meet (P125), P22 and P23 left out of the outline. On the left the side drops from P18 to the
    // corner and the chamfer rises from there. The line along the top level ends on the chamfers.
    const double x24 = p.x(24), y24 = p.y(24), ax = topFace / 2, ay = top, bx = V63 / 2 - ax, by = step - ay,
                 cx = V63 / 2, cy = V55, dx = x24 - cx, dy = y24 - cy, det = bx * dy - by * dx;
    // (A chamfer through the shaft end's corner P24 itself ends on that corner, P125 = P24; the root
    // refuses it below a top level under the top.)
    bool cutSide = false, cutAtCorner = false;
    if (std::fabs(det) > 1e-12 * std::max(1.0, std::hypot(bx, by) * std::hypot(dx, dy))) {
        const double s = ((cx - ax) * dy - (cy - ay) * dx) / det, u = ((cx - ax) * by - (cy - ay) * bx) / det;
        if (s > 1e-9 && s < 1 - 1e-9 && u > 1e-9 && u < 1 + 1e-9) {
            cutSide = true;
            cutAtCorner = u > 1 - 1e-9;
            if (cutAtCorner)
                p.make(125, x24, y24);
            else
                p.make(125, ax + s * bx, ay + s * by);
        }
    }
    // A chamfer running on below the top level (P125 below it) cuts away the side's line from P23
    // down to its corner P22: the line along the side runs from P22 down to the upper rib, and a rib
    // at P22 or above it starts on the chamfer, the line along the side left out. So too a rib at
    // the corner P22 or above it where the side runs up to that corner: the side's line from P23 up
    // to it lies on the outline.
    const bool chamferBelowLevel = cutSide && p.y(125) < V55 - 1e-9;
    const bool ribOnChamfer = (cutSide ? chamferBelowLevel : chamfers) && !(p.y(98) < step - 1e-9);
    const int sideTop = chamferBelowLevel ? 22 : 23;
    const int32_t ribStart = ribOnChamfer ? at(*point, topFace / 2 + top - p.y(98), p.y(98)) : p[98];
    const double levelEnd = step < V55 ? topFace / 2 + (top - V55) : V63 / 2;
    const bool levelCut = levelEnd < V63 / 2;
    // (The chamfer ending on the end's outline, P126: see P101 above.) The top level's edge runs out
    // to the end face where the chamfer ends above it there.
    const int32_t p126 = leftCut ? at(*point, leftCut->x, leftCut->y) : 0;
    const bool levelToFace = cutSegment >= 1 && V55 < leftCut->y;
    // The cover's slanted edge out to the end face ends on a chamfer ending below it there; a cover
    // edge -V75 reaching above the chamfer ends on it, the lines from its top out to the end face
    // lying wholly above it left out.
    const double chamferAtCover = step + V63 / 2 - V75;
    const bool coverCut = cutSegment == 2 && V75 <= V15 && V75 > topFace / 2 && V36 / 2 > chamferAtCover;
    const int32_t coverEdgeTop = coverCut ? at(*point, -V75, chamferAtCover) : 0;
    int32_t coverEnd = 0;
    if (cutSegment == 2 && !coverCut)
        if (const auto end =
                outline::segmentCrossing({p.x(14), p.y(14)}, {p.x(16), p.y(16)}, {-topFace / 2, top}, {-V63 / 2, step}))
            coverEnd = at(*point, end->x, end->y);
    const int32_t levelLeft = levelCut ? at(*point, levelToFace ? -V15 : -levelEnd, V55) : 0,
                  levelRight = levelCut ? at(*point, levelEnd, V55) : 0;

    auto L = [&p](int a, int b) { return line(p[a], p[b]); };
    auto arc37 = [&p, n1, r1](int a, int b) { return arc(r1, p[a], p[b], n1); };

    // The side plate's rim and its flat with the flat's sides, broken across the bays of the flange
    // holes (their points made here, before the groups).
    std::vector<std::pair<int32_t, int32_t>> rimPieces;
    // The flat's sides run along the plate's edge from their ends on the rim (P59, P60) to its
    // corners; beyond the rim the left one goes on out to C1 (P54), which the bays do not break.
    const auto fractionAlong = [&](int a, int b, int c) {
        const double dx = p.x(b) - p.x(a), dy = p.y(b) - p.y(a), length2 = dx * dx + dy * dy;
        return length2 > 0 ? std::clamp(((p.x(c) - p.x(a)) * dx + (p.y(c) - p.y(a)) * dy) / length2, 0.0, 1.0) : 0.0;
    };
    const auto bayBroken = [&](int a, int b, double lo, double hi) {
        std::vector<std::pair<int32_t, int32_t>> pieces;
        const auto parts = lineOutsideBays(flange, p.x(a), p.y(a), p.x(b), p.y(b), lo, hi);
        if (parts.size() == 1 && parts[0] == std::pair{0.0, 1.0}) return std::vector{std::pair{p[a], p[b]}};
        for (const auto& [t0, t1] : parts) {
            const auto along = [&](double t) {
                return at(*point, p.x(a) + t * (p.x(b) - p.x(a)), p.y(a) + t * (p.y(b) - p.y(a)));
            };
            pieces.push_back({along(t0), along(t1)});
        }
        return pieces;
    };
    // (A flat ending on the rim runs along the plate's edge only between P59 and P60.)
    const double flatFrom = flatSides ? 0 : fractionAlong(57, 58, 59),
                 flatTo = flatSides ? 1 : fractionAlong(57, 58, 60);
    const auto flatSide = bayBroken(54, 57, flatSides ? fractionAlong(54, 57, 59) : 1, 1),
               flat = bayBroken(57, 58, flatFrom, flatTo),
               flatSide2 = bayBroken(58, 55, 0, flatSides ? fractionAlong(58, 55, 60) : 0);
    {
        const double from = std::atan2(p.y(60), p.x(60)) / kDegToRad, to0 = std::atan2(p.y(59), p.x(59)) / kDegToRad,
                     to = to0 > from ? to0 : to0 + 360;
        const auto parts = rimOutsideBays(flange, from, to);
        if (parts.size() == 1 && parts[0] == std::pair{from, to})
            rimPieces.push_back({p[60], p[59]});
        else
            for (const auto& [a0, a1] : parts)
                rimPieces.push_back(
                    {at(*point, flange.radius * std::cos(a0 * kDegToRad), flange.radius * std::sin(a0 * kDegToRad)),
                     at(*point, flange.radius * std::cos(a1 * kDegToRad), flange.radius * std::sin(a1 * kDegToRad))});
    }
    const auto drawPieces = [](const std::vector<std::pair<int32_t, int32_t>>& pieces) {
        for (const auto& [a, b] : pieces) line(a, b);
    };

    // (Where the lower rib crosses the slant from the feet's top first: see the inner edges below.)
    const double qs = (V52 - V36 / 2 - V63 / 2 - foot) / 2;
    const bool ribOnSlant = !sidePastEdge && !(p.y(77) > p.y(78) + 1e-6) && qs > 1e-6 && p.y(77) > p.y(28) + 1e-6;
    // A rib crossing the slant first but meeting the edge line only at the lower side -V76 or below
    // it would run on across that side: it ends on the slant (at Q), which runs on whole to the
    // edge line, and the edge line rises from P28 to P78.
    const bool ribEndsOnSlant =
        !sidePastEdge && !edgesPastFoot && !(p.y(77) > p.y(78) + 1e-6) && qs > 1e-6 && !(p.y(77) > p.y(28) + 1e-6);
    const int32_t q = ribOnSlant || ribEndsOnSlant ? at(*point, V63 / 2 + qs, foot + qs) : 0;
    // The upper rib rises at 45 degrees from P62 to the shaft end's edge (P71). A rib that would
    // reach the upper part's side above the top meets the top, or the top corner's chamfer (on to
    // P125 where it runs down to the edge from P23), before it gets there: it ends on it.
    int32_t upperRibEnd = p[71];
    bool upperRibCut = false;
    {
        const double x0 = V52, y0 = V36 / 2, reach71 = p.x(71) - x0;
        double best = reach71;
        // The ray (x0 + t, y0 + t) across the segment from (ax, ay) to (bx, by).
        const auto cross = [&](double ax, double ay, double bx, double by) {
            const double dx = bx - ax, dy = by - ay, det = dy - dx;
            if (!(std::fabs(det) > 1e-12)) return;
            const double t = ((ax - x0) * dy - (ay - y0) * dx) / det, u = ((ax - x0) - (ay - y0)) / det;
            if (t > 1e-9 && t < best - 1e-9 && u >= -1e-9 && u <= 1 + 1e-9) best = t;
        };
        cross(0, top, topFace / 2, top);
        if (chamfers) cross(topFace / 2, top, cutSide ? p.x(125) : V63 / 2, cutSide ? p.y(125) : step);
        if (best < reach71 && y0 < top) {
            upperRibCut = true;
            upperRibEnd = at(*point, x0 + best, y0 + best);
        }
    }
    // A lower rib at the feet's top or below it (and not ending on the foot's edge line above that
    // top, past a side beyond the line) ends where it meets the feet's top from P73 to P74, or the
    // inner edge's slant from P73 up to P79 where it comes down to the feet's top inside P73.
    const bool lowerRibShort = !lowerPads && !(sidePastEdge && p.y(77) > foot + 1e-6);
    int32_t lowerRibEnd = p[77];
    if (lowerRibShort) {
        double ex = V52 - V36 / 2 - foot, ey = foot;
        if (ex < xv) {
            // The slant P73 + u (P79 - P73) meets the line y + x = V52 - V36/2.
            const double sx = p.x(79) - xv, sy = p.y(79) - foot, d = sx + sy;
            const double u = std::fabs(d) > 1e-12 ? (V52 - V36 / 2 - xv - foot) / d : -1;
            if (u >= 0 && u <= 1) ex = xv + u * sx, ey = foot + u * sy;
        }
        lowerRibEnd = at(*point, ex, ey);
    }
    const int32_t g1 = openGroup();
    if (notchClosed)
        L(2, 6);
    else if (!edgeMeetsFace || faceDown)
        L(2, e30);
    for (std::size_t k = 0; k + 1 < outer.size(); ++k) line(outer[k].id, outer[k + 1].id);
    if (leftCut) {
        if (lugs)
            for (const auto& [a, b] : {std::pair{11, 12}, {12, 16}}) L(a, b);
        if (lugs && ledge) {
            L(16, 14);
            L(14, 15);
        } else if (lugs) {
            L(16, 15);
        }
        if (!lugs && cutSegment == 2)
            line(p[11], p126);
        else if (!lugs)
            L(11, 15);
        if (cutSegment == 1) {
            line(p[15], p126);
        } else if (cutSegment != 2) {
            L(15, 17);
            line(p[17], p126);
        }
        line(p126, p[20]);
        L(20, 21);
    }
    if (cutSide) {
        L(21, 125);
        if (!cutAtCorner) L(125, 24);
    } else {
        if (chamfers) L(21, 22);
        L(22, 23);
        L(23, 24);
    }
    for (const auto& [a, b] : {std::pair{24, 25}, {25, 26}, {26, 27}, {27, faceUp ? 130 : 2}}) L(a, b);
    if (slantsCross)
        for (const auto& [a, b] : {std::pair{29, 31}, {e30, 29}, {31, 135}}) L(a, b);
    else if (!notchClosed)
        for (const auto& [a, b] : {std::pair{29, 31}, {e30, 29}, {31, 33}, {33, 6}}) L(a, b);
    closeGroup(g1);
    contourSilhouette(g1);

    const int32_t g2 = openGroup();
    for (const auto& [a, b] : rimPieces) arc(*v38 / 2, a, b, n1);
    for (const auto& [a, b] :
         {std::pair{4, 32}, {4, 54},  {5, 81},  {6, 4},   {7, 82},  {14, 34}, {16, 14}, {18, 23}, {24, 69},
          {29, 74},         {31, 73}, {32, 33}, {32, 55}, {34, 35}, {36, 37}, {37, 38}, {37, 84}, {38, 39},
          {38, 85},         {40, 41}, {42, 43}, {44, 45}, {46, 47}, {48, 49}, {50, 51}, {54, 57}}) {
        if (footPinched && (a == 5 || a == 7))
            continue;  // the foot's sides: the foot has no width
        else if (a == 16 && (ledge || !coverInside))
            continue;
        else if (a == 16 && coverCut)
            continue;
        else if (a == 16 && coverEnd)
            line(coverEnd, p[14]);
        else if (a == 14 && coverCut)
            line(coverEdgeTop, p[34]);
        else if (a == 50 && cutSegment == 2 && V75 <= V15 && V75 > topFace / 2 && *v66 / 2 > chamferAtCover)
            continue;
        else if (a == 18 && !(V55 < top))
            continue;  // the top level on the top: the upper part has no height, its line lies on the top
        else if (a == 18 && sideOut)
            line(levelOnFace, levelCut ? levelRight : p[23]);
        else if (a == 18 && levelCut)
            line(levelLeft, levelRight);
        else if ((b == 84 || b == 85) && !edgesToC2)
            continue;
        else if ((b == 54 || b == 55) && startInC1)
            continue;
        else if (noSlant && ((a == 6 && b == 4) || (a == 32 && b == 33)))
            continue;  // the slants of no length: their lines from the outline edge lie on the outline
        else if (slantsCross && ((a == 6 && b == 4) || (a == 32 && b == 33)))
            a == 6 ? L(135, 4) : L(32, 135);
        else if (notchClosed && a == 32 && b == 33)
            L(32, 131);  // the slant runs down to the closed notch's lower corner only
        else if (a == 54 && b == 57)
            drawPieces(flatSide);
        else
            L(a, b);
    }
    circle(*v40 / 2, n2);
    drawPieces(flat);
    drawPieces(flatSide2);
    if (edgesFromC1) {
        L(87, 67);
        L(86, 65);
    } else {
        for (const auto& [a, b] : {std::pair{61, 63}, {61, 67}, {63, 65}}) L(a, b);
    }
    const int32_t l6271 = line(p[62], upperRibEnd);
    L(64, 66);
    const int32_t l6477 = edgesPastFoot ? 0 : ribEndsOnSlant ? line(p[64], q) : line(p[64], lowerRibEnd);
    L(68, 62);
    if (!R) L(69, 26);
    // The lower rib falls at 45 degrees from P64 to the right foot's edge line, which rises from
    // P28 to meet it (P77), and the slant back from the feet's top P74 meets that line at P78 below
    // it. A rib meeting the line at P78 or below it (but above P28) crosses the slant first (at Q,
    // right of P74): the slant ends on the rib there and the edge line rises from P28 to the rib,
    // P78 no corner.
    // (A slant of no length lies on the feet's top, which the inner edges then run along: no
    // corners between them.)
    const int32_t l7473 = L(74, 73), l7379 = L(73, 79),
                  l7778 = ribOnSlant || ribEndsOnSlant || lowerRibShort ? 0 : L(77, 78),
                  l7874 = ribOnSlant     ? line(q, p[74])
                          : sidePastEdge ? 0
                                         : L(78, 74),
                  l8081 = L(80, footPinched ? 133 : 81), l8182 = footPinched ? 0 : L(81, 82),
                  l8283 = L(footPinched ? 133 : 82, 83);
    // (The edge's part beyond P28 up to the face; none where P28 lies at the face or past it.)
    if (notchClosed) {
        L(29, 31);
        L(131, 28);
    } else if (!edgeMeetsFace || (!noSlant && V16 > *v45 / 2 + *v46 + 1e-9)) {
        L(e30, 28);
    }
    if (slantDrawn) {
        L(28, 92);
        L(92, 93);
    }
    const double r89 = *v89, r91 = *v91;
    if (!sidePastEdge) {
        if (footPinched) {
            fillet(l8081, l8283, r89);
        } else {
            fillet(l8182, l8283, r89);
            fillet(l8081, l8182, r89);
        }
    }
    const bool lowerRibCorner = !ribOnSlant && !ribEndsOnSlant && !lowerRibShort;
    if (lowerRibCorner && !edgesPastFoot) fillet(l6477, l7778, r89);
    if (lowerRibCorner && !sidePastEdge) fillet(l7778, l7874, r89);
    if (!sidePastEdge) {
        fillet(l7874, l7473, r89);
        fillet(l7473, l7379, r89);
    }

    // The edges in width 2: the corners of C1 between the edges, and the ribs about it, filleted.
    setDefaultWidth(2);
    arc37(86, 54);
    arc37(55, 89);
    arc37(88, 91);
    arc37(90, 87);
    L(62, 64);
    // Lines clear of C1 end on the ribs' lines instead, no corner of C1 between them: each pad's
    // rib line runs to the corner, filleted to the line from the feet there. The upper right one
    // starts on the side (or on the chamfer, which must leave it room right of the corner).
    const double ribStartX = ribOnChamfer ? topFace / 2 + top - rib : V63 / 2;
    const bool upperRightPad = upperPads && (!ribCorners || ribStartX > xv + 1e-6);
    // (The ids of the upper right rib's line and of the lower right one, which the side lines from
    // P98 and P99 end on as well.)
    int32_t upperRightRib = 0, lowerRightRib = 0;
    if (ribCorners) {
        // The lines a-b and b-c about the corner b, filleted there; their ids.
        const auto corner = [&](int32_t a, int32_t b, int32_t c) {
            const int32_t ab = line(a, b), bc = line(b, c);
            fillet(ab, bc, r91);
            return std::pair{ab, bc};
        };
        if (upperRightPad) upperRightRib = corner(ribStart, p[129], p[39]).first;
        if (upperPads) corner(p[36], p[126], p[101]);
        if (lowerPads) corner(p[100], p[127], p[foot81]);
        if (lowerPads) lowerRightRib = corner(p[73], p[128], p[99]).second;
    }
    const int32_t l9481 = ribCorners || !lowerPads ? 0 : L(94, foot81),
                  l3695 = ribCorners || !upperPads ? 0 : L(36, 95), l7396 = ribCorners || !lowerPads ? 0 : L(73, 96),
                  l9739 = ribCorners || !upperPads ? 0 : L(97, 39),
                  l2398 = ribOnChamfer || !upperPads ? 0 : L(sideTop, 98), l9974 = lowerPads ? L(99, 74) : 0,
                  l10299 = ribCorners || !lowerPads ? 0 : L(102, 99),
                  l100103 = ribCorners || !lowerPads ? 0 : L(100, 103),
                  l105101 = ribCorners || !upperPads ? 0 : L(105, 101),
                  l98104 = ribCorners || !upperPads ? 0 : line(ribStart, p[104]);
    if (lowerPads) fillet(ribCorners ? lowerRightRib : l10299, l9974, r91);
    // The arcs of C1 between the lines, each filleted to the lines on both sides, the short way from
    // the line before to the line after. Where the two lines cross outside C1 (the arc would run
    // clockwise), the corner is their crossing: the lines are filleted to each other, C1 left out there.
    if (!ribCorners) {
        const struct {
            bool drawn;
            int from, to;
            int32_t before, after;
        } arcs[] = {{lowerPads, 103, 94, l100103, l9481},
                    {lowerPads, 96, 102, l7396, l10299},
                    {upperPads, 95, 105, l3695, l105101},
                    {upperPads, 104, 97, l98104, l9739}};
        for (const auto& a : arcs) {
            if (!a.drawn) continue;
            if (p.x(a.from) * p.y(a.to) - p.y(a.from) * p.x(a.to) < 0) {
                fillet(a.before, a.after, r91);
                continue;
            }
            const int32_t arc = arc37(a.from, a.to);
            fillet(a.before, arc, r91);
            fillet(arc, a.after, r91);
        }
    }
    if (!ribOnChamfer && upperRightPad) fillet(l2398, ribCorners ? upperRightRib : l98104, r91);
    // (The edge line from P28 up to P78, or up to the rib where the rib crosses the slant first;
    // none below a slant of no length, where the edge line comes down whole to the feet's top.)
    if (ribOnSlant) {
        const int32_t l7728 = L(77, 28);
        setDefaultWidth(1);
        fillet(l6477, l7728, r89);
        setDefaultWidth(2);
    } else if (!sidePastEdge) {
        L(78, 28);
    }

    // The hidden foot holes with their axes, then the shaft end's edges in width 1. Holes open as
    // notches on the foot's faces across the view show their sides; holes wholly past those faces
    // are none.
    if (footHoles != FootHolePlace::Beyond) {
        const bool open = footHoles == FootHolePlace::Across;
        setDefaults(open ? 1 : 4, open ? 1 : 2);
        for (const auto& [a, b] : {std::pair{113, 114}, {115, 116}, {117, 118}, {119, 120}}) L(a, b);
        setDefaults(kCentreFont, 2);
        L(121, 122);
        L(123, 124);
    }
    setDefaults(1, 1);
    // The body's chamfers at the shaft end, (V31 - V33)/2 deep: an end face as wide as the body has
    // none, its edge is the outline's.
    const bool chamfered = recess > 0;
    const int32_t l26106 = chamfered ? L(26, 106) : 0, l106107 = chamfered ? L(106, 107) : 0;
    L(83, 9);
    if (chamfered) fillet(l26106, l106107, *v54);
    if (R) {
        L(69, 108);
        const int32_t l71109 = L(71, 109), l110111 = chamfered ? L(110, 111) : 0, l111112 = chamfered ? L(111, 112) : 0;
        if (!upperRibCut) fillet(l6271, l71109, r91);
        if (chamfered) fillet(l110111, l111112, r91);
    }
    closeGroup(g2);
    fixAll({g1, g2});
}

}  // namespace tivrend::ti
