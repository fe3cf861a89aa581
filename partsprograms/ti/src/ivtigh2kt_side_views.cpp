// IVTIGH2KT_VIEW45, IVTIGH2KT_VIEW345, IVTIGH2KT_VIEW5 and IVTIGH2KT_VIEW5_B: the housing of
// IVTIGH2KT in the side views 4 and 5, the lug at a band end and the body along view 5's axis.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw2d.h"
#include "ivtigh2kt_foot_holes.h"
#include "ivtigh2kt_views.h"
#include "outline_slots.h"
#include "tessaron/entrypoints.h"
#include "ti_root.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"

namespace tivrend::ti {

using namespace draw2d;

namespace {

// The pockets at the band ends: on the routine's left for these codes, on its right for the others.
bool leftPocket(std::string_view c) { return OneOf(c, {"7VH", " 8 ", "7H "}); }
bool rightPocket(std::string_view c) { return OneOf(c, {"7VH", " 8 ", "7V "}); }

int32_t tangentFrom(int32_t p, int32_t circleId) {
    int32_t mode = kConstruction;
    return LINPTC(&p, &circleId, &mode);
}
int32_t endOf(int32_t lineId) {
    int32_t mode = kConstruction;
    return PNTEEN(&lineId, &mode);
}

// The four lines of a closed rectangle and a fillet of the radius at each corner, in order.
std::vector<int32_t> filletedBox(int32_t a, int32_t b, int32_t c, int32_t d, double radius) {
    std::vector<int32_t> lines = closedLines({a, b, c, d});
    for (size_t i = 0; i < 4; ++i) lines.push_back(fillet(lines[i], lines[(i + 1) % 4], radius));
    return lines;
}

// The lobes, of radius V70 about (x0 + V70/3, -V69), x0 = -V14/2 + V72 the lug's end.
struct LugLobe {
    double cx, cy, r;
    bool holds(double x, double y) const { return !(std::hypot(x - cx, y - cy) > r); }
};

LugLobe lugLobe(double v14, double v69, double v70, double v72) {
    const double x0 = -v14 / 2 + v72;
    return {x0 + v70 / 3, -v69, v70};
}

// The fraction of the way from a to b (a outside the lobe) where the segment first meets the lobe,
// if it does.
std::optional<double> intoLobe(const LugLobe& lobe, outline::Point a, outline::Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, fx = a.x - lobe.cx, fy = a.y - lobe.cy;
    const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - lobe.r * lobe.r;
    const double D = B * B - 4 * A * C;
    if (!(A > 0) || D < 0) return std::nullopt;
    const double s = (-B - std::sqrt(D)) / (2 * A);
    if (s < 0 || s > 1) return std::nullopt;
    return s;
}

// Where the tangent from the band end `band` touches the lobe on its inner side.
outline::Point bandTangentPoint(const LugLobe& lobe, outline::Point band) {
    const double d = std::hypot(band.x - lobe.cx, band.y - lobe.cy);
    const double t = std::atan2(band.y - lobe.cy, band.x - lobe.cx) - std::acos(std::min(1.0, lobe.r / d));
    return {lobe.cx + lobe.r * std::cos(t), lobe.cy + lobe.r * std::sin(t)};
}

// The turn (counter-clockwise, 0 to 2 pi) of the lobe's arc from `from` on it to `to` on it.
double lobeArcSweep(const LugLobe& lobe, outline::Point from, outline::Point to) {
    const double turn = std::atan2(to.y - lobe.cy, to.x - lobe.cx) - std::atan2(from.y - lobe.cy, from.x - lobe.cx);
    const double sweep = std::remainder(turn, 2 * std::numbers::pi);
    return sweep < 0 ? sweep + 2 * std::numbers::pi : sweep;
}

// Where the lug's lower outline enters the slot of a lobe that holds the lug's corner (x0, -V71/2),
// the slot bounded by the lobe's arc on its inner side and the tangent from the band end (x0,
// -V67/2) to it: on the lug's edge from (-V50/2, -V38/2) to the corner, or, where the slot holds
// that edge's start too, on the inner edge from (-V51/2, -(V69 + V71/2)/2) out to it (the lug's edge
// lies wholly in the slot: there is none, `edgeIn`). It enters the lobe, whose arc then runs round
// to the tangent's foot, or it meets the tangent first (`onTangent`: the lobe keeps no arc).
// `holds`: the slot holds the inner edge's end too, and the outline has no edge left to enter it by.
struct LobeEntry {
    bool cornerIn = false, edgeIn = false, holds = false, onTangent = false;
    outline::Point at{0, 0};
};

// Where the edge from a outwards to b enters the slot, if it does from outside it.
std::optional<LobeEntry> slotEntry(const LugLobe& lobe, outline::Point band, outline::Point a, outline::Point b) {
    if (lobe.holds(a.x, a.y)) return std::nullopt;
    const outline::Point foot = bandTangentPoint(lobe, band);
    const auto onTangent = outline::segmentCrossing(a, b, band, foot);
    const auto s = intoLobe(lobe, a, b);
    const outline::Point q = s ? outline::Point{a.x + *s * (b.x - a.x), a.y + *s * (b.y - a.y)} : foot;
    const auto before = [&](outline::Point p) {
        return std::hypot(p.x - a.x, p.y - a.y) < std::hypot(q.x - a.x, q.y - a.y);
    };
    if (onTangent && (!s || before(*onTangent))) return LobeEntry{.onTangent = true, .at = *onTangent};
    // (Meeting the lobe past the tangent's foot, the edge started inside the slot.)
    const double sweep = s ? lobeArcSweep(lobe, q, foot) : 0;
    if (s && sweep > 1e-9 && sweep < std::numbers::pi) return LobeEntry{.at = q};
    return std::nullopt;
}

LobeEntry lobeEntry(const LugLobe& lobe, double x0, double v67, double v71, double v50, double v38, double v51,
                    double v69) {
    LobeEntry e;
    e.cornerIn = lobe.holds(x0, -v71 / 2);
    if (!e.cornerIn) return e;
    const outline::Point inner{-v51 / 2, -(v69 + v71 / 2) / 2}, start{-v50 / 2, -v38 / 2}, corner{x0, -v71 / 2},
        band{x0, -v67 / 2};
    if (auto onEdge = slotEntry(lobe, band, start, corner)) {
        onEdge->cornerIn = true;
        return *onEdge;
    }
    if (auto onInner = slotEntry(lobe, band, inner, start)) {
        onInner->cornerIn = onInner->edgeIn = true;
        return *onInner;
    }
    e.edgeIn = e.holds = true;
    return e;
}

}  // namespace

void CheckLugLobes(const char* routine, double v67, double v69, double v70, double v71, double v50, double v38,
                   double v14, double v72, double v51) {
    // The lobes take a tangent from the band end (x0, -V67/2), which must lie outside them; the
    // lug's lower outline gives them a tangent from its corner (x0, -V71/2) or, where they hold the
    // corner, enters their slot on its edge (lobeEntry), which must be left to it.
    const LugLobe lobe = lugLobe(v14, v69, v70, v72);
    const double x0 = -v14 / 2 + v72;
    const std::string lobes = "the lobes V70 = " + Num(v70) + " about V69 = " + Num(v69) + " below the axis";
    if (lobe.holds(x0, -v67 / 2))
        Refuse(routine, lobes + " must leave the band end at V67/2 = " + Num(v67 / 2) + " outside them");
    const LobeEntry entry = lobeEntry(lobe, x0, v67, v71, v50, v38, v51, v69);
    if (entry.holds)
        Refuse(routine, lobes + " hold the lug's corner at V71/2 = " + Num(v71 / 2) +
                            " and, with the tangent to them from the band end, its edge from (-V50/2, -V38/2) = (" +
                            Num(-v50 / 2) + ", " + Num(-v38 / 2) +
                            "): they must leave the inner edge's end (-V51/2, -(V69 + V71/2)/2) = (" + Num(-v51 / 2) +
                            ", " + Num(-(v69 + v71 / 2) / 2) + ") outside them");
}

double FilletOnStep(double radius, double step) {
    const double length = std::fabs(step);
    return 2 * radius < length ? radius : 0.45 * length;
}

bool StepOfNoLength(double step) { return std::fabs(step) < 1e-9; }

void RequireEdgeSlant(const char* routine, double v60) {
    RequireAngleBetween(routine, "outer edges' slant V(60)", v60, -90, 90);
}

void IVTIGH2KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, double* v18, double* v25, double* v22, double* v50,
                      double* v38, double* v14, double* v13, double* v12, double* v19, double* v63, double* v62,
                      double* v51, double* v36, double* v73, double* v75, double* v61, double* v60, double* v67,
                      double* v66, double* v28, double* v65, double* v27, double* v55, double* v89, double* v17,
                      double* v21, int32_t* view, std::string_view pos3) {
    RequireEdgeSlant("IVTIGH2KT_VIEW45", *v60);
    const int32_t W = *width, F = *font, o = *point;
    setDefaults(F, W);
    const double V18 = *v18, V25 = *v25, V22 = *v22, V50 = *v50, V38 = *v38, V14 = *v14, V13 = *v13, V19 = *v19,
                 V51 = *v51, V61 = *v61, V89 = *v89, yr = *v75 - *v73 - *v36 / 2;
    // The top's chamfers, K high: a top face V62 as wide as the upper part V63 or wider has none.
    const double K = std::fmax(0.0, (*v63 - *v62) / 2);
    const double T = std::tan(*v60 * kDegToRad) * (V50 - V61) / 2;
    // The line along the top level V55 starts on the wall, or on the chamfer where the wall ends
    // below that level.
    const double wallEnd = -V18 + V19 - K,
                 levelStart = *v55 > wallEnd && K > 0 ? -V50 / 2 + (*v55 - wallEnd) * (V50 - V51) / 2 / K : -V50 / 2;
    auto P = [o](double x, double y) { return at(o, x, y); };
    const int32_t p1 = P(0, 0), p2 = P(0, -V18), p3 = P(-V25 / 2, -V18), p4 = P(-V25 / 2, -V18 + V22),
                  p5 = P(-V50 / 2, -V18 + V22 + (V25 - V50) / 2), p6 = P(-V50 / 2, -V38 / 2),
                  p7 = P(-V14 / 2 + V13, -V38 / 2 + 3), p8 = P(-V14 / 2, -V38 / 2 + 3), p9 = P(-V14 / 2, V38 / 2),
                  p10 = P(-V14 / 2 + V13, V38 / 2), p11 = P(V14 / 2 - V13, -V38 / 2 + 3),
                  p12 = P(V14 / 2 - V13, V38 / 2), p13 = P(-V50 / 2, V38 / 2), p14 = P(-V50 / 2, -V18 + V19 - K),
                  p15 = P(-V51 / 2, -V18 + V19), p16 = P(0, -V18 + V19), p17 = P(0, -V18 + K - 1),
                  p18 = P(-V51 / 2, -V18 + K - 1), p19 = P(-V51 / 2, yr), p20 = P(0, yr), p21 = P(-V51 / 2, -V18 + K),
                  p22 = P(-V51 / 2, -V18 + V22 + (V25 - V50) / 2), p23 = P(-V61 / 2, -*v67 / 2),
                  p24 = P(-V50 / 2, -*v67 / 2), p25 = P(-V50 / 2, -*v66 / 2), p26 = P(-V61 / 2, -*v66 / 2),
                  p27 = P(-V61 / 2, -*v66 / 2 + T), p28 = P(-V61 / 2, 0), p29 = P(-V61 / 2, yr),
                  p30 = P(-V51 / 2, -*v28 - *v65 / 2), p31 = P(-V51 / 2, -*v28 + *v65 / 2),
                  p32 = P(V51 / 2, -*v28 + *v65 / 2), p33 = P(V51 / 2, -*v28 - *v65 / 2),
                  p34 = P(-V51 / 2, (*v27 - *v28) / 2), p35 = P(V51 / 2, (*v27 - *v28) / 2), p36 = P(levelStart, *v55),
                  p37 = P(0, *v55), p38 = P(-V51 / 2, -V18 + V19 - K), p39 = P(0, -V18 + V19 - K),
                  p40 = P(-V51 / 2, *v27 + *v65 / 2), p41 = P(-V51 / 2, -V18 + V22),
                  p42 = P(-*v17 / 2 - *v21 / 2, -V18), p43 = P(-*v17 / 2 - *v21 / 2, -V18 + V22),
                  p44 = P(-*v17 / 2 + *v21 / 2, -V18), p45 = P(-*v17 / 2 + *v21 / 2, -V18 + V22),
                  p46 = P(-V50 / 2, -V18 + (V25 - V50) / 2), p47 = P(V50 / 2, -V38 / 2), p48 = P(V50 / 2, V38 / 2),
                  p49 = P(V14 / 2, -V38 / 2 + 3), p50 = P(V14 / 2, V38 / 2),
                  p51 = P(V50 / 2, -V18 + V22 + (V25 - V50) / 2), p52 = P(V50 / 2, -V18 + V19 - K),
                  p53 = P(-V14 / 2 + V13 / 2, -*v12 / 2), p54 = P(V14 / 2 - V13 / 2, -*v12 / 2);
    const int32_t l1 = line(p1, p28), l2 = line(p2, p16), l3 = line(p34, p35);

    // The left half of the outer outline; the left band end set back by V13 with a pocket.
    const bool left = leftPocket(pos3), right = rightPocket(pos3), four = *view == 4;
    const int32_t l4 = line(p2, p3), l5 = line(p3, p4), l6 = line(p4, p5), l7 = line(p5, p6);
    const int32_t l8 = left ? line(p6, p7) : line(p6, p8), l9 = left ? line(p7, p10) : line(p8, p9),
                  l10 = left ? line(p10, p13) : line(p9, p13);
    const int32_t l11 = line(p13, p14), l12 = line(p14, p15), l13 = line(p15, p16);
    // A pocket whose side lies on the wall -V50/2 runs the band's lower edge up along the wall: no
    // corner there to round (the foot's chamfer ending above that edge, the two run back along
    // each other, and the 2D interface failed on the fillet).
    const bool pocketOnWall = left && std::abs(V14 / 2 - V13 - V50 / 2) <= 1e-9 * std::fmax(1.0, V14);
    const int32_t f1 = fillet(l5, l6, V89), f2 = fillet(l10, l11, V89), f3 = pocketOnWall ? 0 : fillet(l7, l8, V89);

    // The inner detail.
    const int32_t l14 = line(p3, p21), l15 = four ? line(p4, p22) : line(p3, p46);
    setDefaults(4, 2);
    const int32_t l16 = line(p4, p41);
    setDefaults(F, 1);
    const int32_t l17 = line(p17, p18), l18 = line(p18, p19);
    setDefaultWidth(2);
    const int32_t l19 = line(p19, p20);
    setDefaultWidth(1);
    // A top level on the top leaves the upper part no height: its line would lie on the top face.
    const int32_t f4 = fillet(l17, l18, 1.0), f5 = fillet(l18, l19, 1.0), l20 = *v55 < -V18 + V19 ? line(p36, p37) : 0;
    // The edge where the top face meets its chamfers; a top without chamfers has it on the top
    // line of the outline (it was drawn twice there).
    setDefaultWidth(2);
    const int32_t l21 = K > 0 ? line(p38, p39) : 0;
    setDefaultWidth(1);
    // The upper pad reaching past the top is cut there: its sides end on the top face, and the
    // edge L22 from its upper side to the top is left out.
    const double top = -V18 + V19;
    const bool padCut = *v27 + *v65 / 2 > top;
    const int32_t l22 = padCut ? 0 : line(p40, p15);
    setDefaults(4, 2);
    const int32_t l23 = line(p42, p43), l24 = line(p44, p45);
    setDefaults(F, 2);
    const int32_t l25 = line(p20, p29), l26 = line(p23, p24), l27 = line(p25, p26);
    // Without slant (V60 = 0) the bore area's lower edge is the plain line from p25 to p26.
    const bool slanted = T != 0;
    int32_t l28 = 0, l29 = 0;
    if (slanted) {
        setDefaultWidth(1);
        l28 = line(p25, p27);
    }
    setDefaultWidth(2);
    if (slanted) l29 = line(p27, p26);
    const int32_t l30 = line(p28, p29);
    std::vector<int32_t> quadrant = {l25, l26, l27};
    if (slanted)
        quadrant.insert(quadrant.end(), {l28, l29, l30, fillet(l28, l29, 2.0)});
    else
        quadrant.push_back(l30);
    setDefaultWidth(1);
    const std::vector<int32_t> lower = filletedBox(p30, p31, p32, p33, 1.0);
    std::vector<int32_t> upper;
    if (padCut) {
        const int32_t q1 = P(-V51 / 2, *v27 - *v65 / 2), q2 = P(V51 / 2, *v27 - *v65 / 2), q3 = P(V51 / 2, top);
        const int32_t s1 = line(p15, q1), s2 = line(q1, q2), s3 = line(q2, q3);
        upper = {s1, s2, s3, fillet(s1, s2, 1.0), fillet(s2, s3, 1.0)};
    }

    // The right middle of the outline: the right band end, set back with a pocket.
    const int32_t l35 = right ? line(p12, p48) : line(p50, p48), l36 = right ? line(p47, p11) : line(p47, p49),
                  l37 = right ? line(p11, p12) : line(p49, p50);
    const int32_t l38 = line(p48, p52), l39 = line(p51, p47);
    const bool rightPocketOnWall = right && std::abs(V14 / 2 - V13 - V50 / 2) <= 1e-9 * std::fmax(1.0, V14);
    const int32_t f11 = fillet(l35, l38, V89), f12 = rightPocketOnWall ? 0 : fillet(l39, l36, V89);

    const int32_t ga = openGroup();
    const int32_t g5 = gather({gather({l4, l5, l6}), gather({l12, l13}), gather({f1})});
    mirror(g5, l2);
    gather({l7, l8, l9, l10, l11});
    gather({l35, l36, l37, l38, l39});
    gather({f2, f3});
    gather({f11, f12});
    closeGroup(ga);
    contourSilhouette(ga);

    int32_t widthArg = W, fontArg = F, leftCorner = p53, rightCorner = p54;
    if (left) SIL_RECT_CENTERED(&widthArg, &fontArg, &leftCorner, v13, v12);
    if (right) SIL_RECT_CENTERED(&widthArg, &fontArg, &rightCorner, v13, v12);

    const int32_t gb = openGroup();
    // A foot hole across the foot's edge -V25/2 opens there: its outer line lies past the edge, and
    // a hole wholly past it has no lines.
    // (A hole reaching just to the edge has its outer line on the edge's.)
    const int32_t outerHole = *v17 / 2 + *v21 / 2 < V25 / 2 ? l23 : 0,
                  innerHole = FootHoleReachOf(V25, *v17, *v21).place == FootHolePlace::Beyond ? 0 : l24;
    std::vector<int32_t> detail =
        four ? std::vector<int32_t>{l14, l21, l22, l17, l18, l19, f4, f5, l20, l15, l16, outerHole, innerHole}
             : std::vector<int32_t>{l21, l22, l17, l18, l19, f4, f5, l20, l15};
    std::erase(detail, 0);
    const int32_t g11 = gather(detail);
    mirror(g11, l2);
    const int32_t g12 = gather(quadrant);
    const int32_t m3 = mirror(g12, l1);
    mirror(g12, l2);
    mirror(m3, l2);
    const int32_t g13 = gather(lower);
    if (padCut)
        gather(upper);
    else
        mirror(g13, l3);
    closeGroup(gb);
    fixAll({ga, gb});
}

void IVTIGH2KT_VIEW345(int32_t* width, int32_t* font, int32_t* point, double* v50, double* v38, double* v14,
                       double* v72, double* v71, double* v70, double* v69, double* v67, double* v68, double* v51,
                       double* v89) {
    const int32_t W = *width, o = *point;
    setDefaults(*font, W);
    const double x0 = -*v14 / 2 + *v72, h = (*v71 / 2 - *v69) / 2, r = *v70;
    CheckLugLobes("IVTIGH2KT_VIEW345", *v67, *v69, *v70, *v71, *v50, *v38, *v14, *v72, *v51);
    auto P = [o](double x, double y) { return at(o, x, y); };
    const int32_t p1 = P(0, 0), p2 = P(-*v50 / 2, -*v38 / 2), p3 = P(x0, -*v71 / 2), p4 = P(x0 + r / 3, -*v69);
    const int32_t n1 = normalAt(p4, 1.0), n2 = normalAt(p4, -1.0);
    // A lobe that holds the lug's corner takes the lug's outline where the outline enters its slot:
    // the outline ends there and the lobe's arc (or the band end's tangent) starts there, without a
    // tangent from the corner. Holding the lug's edge too, it leaves the edge out and takes the
    // inner edge from (-V51/2, -V69 - H).
    const LobeEntry entry = lobeEntry(lugLobe(*v14, *v69, *v70, *v72), x0, *v67, *v71, *v50, *v38, *v51, *v69);
    const int32_t e1 = entry.cornerIn ? P(entry.at.x, entry.at.y) : endOf(tangentFrom(p3, circle(r, n1)));
    const int32_t p5 = P(x0, -*v67 / 2);
    const int32_t e2 = endOf(tangentFrom(p5, circle(r, n2)));
    const int32_t p6 = P(x0 - 1, 0), p7 = P(x0, *v67 / 2), p8 = P(-*v50 / 2, -*v67 / 2), p9 = P(-*v50 / 2, *v67 / 2),
                  p10 = P(-*v51 / 2, -*v69 - h), p11 = P(-*v51 / 2, -*v69 + h);
    const int32_t c3 = circle(r, n1), c4 = circle(r, n2), l1 = line(p1, p6);

    const int32_t l2 = entry.edgeIn ? 0 : line(p2, entry.cornerIn ? e1 : p3);
    setDefaultWidth(2);
    const int32_t l3 = line(entry.edgeIn ? e1 : p2, p10), t3 = entry.cornerIn ? 0 : tangentFrom(p3, c3),
                  k1 = entry.onTangent ? 0 : arc(r, e1, e2, n1),
                  t4 = entry.onTangent ? line(p5, e1) : tangentFrom(p5, c4);
    setDefaultWidth(1);
    const int32_t l4 = line(p10, p11), l5 = line(p11, p8), f1 = fillet(l4, l5, *v89);

    const int32_t gb = openGroup();
    mirror(gather({l2, l3, t3, k1, t4, l4, l5, f1}), l1);
    setDefaultWidth(1);
    line(p5, p8);
    setDefaultWidth(2);
    int32_t construction = kConstruction, from = p5, to = p7, side = p6;
    ARCR3P(v68, &from, &to, &side, &construction);
    setDefaultWidth(1);
    line(p8, p9);
    line(p9, p7);
    closeGroup(gb);
    fix(gb);
}

void IVTIGH2KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* v26, double* v35, double* v33, double* v31,
                     double* v55, double* v32, double* v51, double* v61, double* v80, double* v89) {
    setDefaults(*font, *width);
    const int32_t o = *point;
    // An end face as wide as the body V31 or wider is the body's plain edge: no chamfers.
    const double face = std::fmin(*v33, *v31);
    const double y0 = -*v26 - *v35, y1 = y0 + *v32, c = (*v31 - face) / 2, x31 = -*v31 / 2, x33 = -face / 2;
    auto P = [o](double x, double y) { return at(o, x, y); };
    P(0, 0);
    const int32_t p2 = P(0, y0), p3 = P(x33, y0), p4 = P(x31, y0 + c), p5 = P(x31, *v55), p6 = P(0, *v55),
                  p7 = P(x31, y1 - c), p8 = P(x33, y1), p9 = P(0, y1), p10 = P(x31, (2 * y1 + *v55) / 3),
                  p11 = P(-*v51 / 2, *v55), p12 = P(-*v61 / 2, y1), p13 = P(-*v61 / 2, *v80), p14 = P(0, *v80);
    const int32_t l1 = line(p2, p6), l2 = line(p2, p3), l3 = c > 0 ? line(p3, p4) : 0, l4 = line(p4, p5),
                  l5 = line(p5, p6);
    // The shoulder's step from y1 up (or down) to V80 is rounded at both ends.
    const double step = *v80 - y1, r = FilletOnStep(*v89, step);
    const int32_t l6 = c > 0 ? line(p7, p8) : 0, l7 = line(p8, p9), l8 = line(p8, p12), l9 = line(p10, p11),
                  l10 = StepOfNoLength(step) ? 0 : line(p12, p13), l11 = line(p13, p14);
    const int32_t f1 = fillet(l8, l10, r), f2 = fillet(l10, l11, r);

    const int32_t ga = openGroup();
    mirror(gather({l2, l3, l4, l5}), l1);
    closeGroup(ga);
    contourSilhouette(ga);
    const int32_t gb = openGroup();
    mirror(gather({l6, l7, l8, l9, l10, l11, f1, f2}), l1);
    closeGroup(gb);
    fixAll({ga, gb});
}

void IVTIGH2KT_VIEW5_B(int32_t* width, int32_t* font, int32_t* point, double* v74, double* v31, double* v33,
                       double* v32, double* v34, double* v80) {
    setDefaults(*font, *width);
    const int32_t o = *point;
    const double c = (*v32 - *v34) / 2, x31 = -*v31 / 2, x33 = -std::fmin(*v33, *v31) / 2;
    auto P = [o](double x, double y) { return at(o, x, y); };
    P(0, 0);
    const int32_t p2 = P(0, -*v74), p3 = P(x33, -*v74), p4 = P(x31, -*v74 + c), p5 = P(x31, *v80), p6 = P(0, *v80),
                  p7 = P(x31, *v80 - c), p8 = P(x33, *v80);
    const int32_t l1 = line(p2, p6), l2 = line(p2, p3), l3 = line(p3, p4), l4 = line(p4, p5), l5 = line(p5, p6);

    const int32_t ga = openGroup();
    mirror(gather({l2, l3, l4, l5}), l1);
    closeGroup(ga);
    contourSilhouette(ga);
    const int32_t gb = openGroup();
    mirror(line(p7, p8), l1);
    closeGroup(gb);
    fixAll({ga, gb});
}

}  // namespace tivrend::ti
