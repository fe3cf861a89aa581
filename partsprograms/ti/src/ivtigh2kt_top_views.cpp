// IVTIGH2KT_VIEW36 and IVTIGH2KT_VIEW36_B: the two outlines of IVTIGH2KT in the views 3 and 6, the
// bore along x: the housing V50 wide with the middle band V14 across, and the foot V25 wide that
// narrows to the housing at the right end face along the slant V85.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "draw2d.h"
#include "ivtigh2kt_views.h"
#include "ta_view_parts.h"
#include "ti_root.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ti {

using namespace draw2d;

namespace {

bool bothPockets(std::string_view c) { return OneOf(c, {"7VH", " 8 "}); }

// The two pocket rectangles V12 along x and V13 deep at the band edges y = -V14/2 (from P48) and
// y = V14/2 - V13 (from P49).
void pockets(int32_t W, int32_t F, bool lower, bool upper, int32_t p48, int32_t p49, double* v12, double* v13) {
    int32_t width = W, font = F;
    if (lower) SIL_RECT_CENTERED(&width, &font, &p48, v12, v13);
    if (upper) SIL_RECT_CENTERED(&width, &font, &p49, v12, v13);
}

// The drawn pictures of the entities in all four quadrants: the group, its mirror images about the
// horizontal and the vertical line, and the vertical mirror of the horizontal one.
void fourQuadrants(int32_t group, int32_t horizontal, int32_t vertical) {
    const int32_t m = mirror(group, horizontal);
    mirror(group, vertical);
    mirror(m, vertical);
}

// A lower foot hole in the plan (its centre and radius) where it crosses the foot's edge.
struct PlanHole {
    double x, y, radius;
};

// Where along the foot's lower edge, the polyline `edge` (x rising), the point lies on the foot's
// side of it (above it, inside the edge's ends).
bool onFoot(const std::vector<std::pair<double, double>>& edge, double x, double y) {
    for (size_t k = 0; k + 1 < edge.size(); ++k) {
        const auto [ax, ay] = edge[k];
        const auto [bx, by] = edge[k + 1];
        if (x >= ax && x <= bx && bx > ax) return y > ay + (by - ay) * (x - ax) / (bx - ax);
    }
    return false;
}

// The arcs (angles in degrees, counter-clockwise from +x, from and to) of the hole's circle that
// lie on the foot, cut where the circle crosses the edge; the whole circle (0, 360) where it
// crosses none and lies on it.
std::vector<std::pair<double, double>> footArcs(const PlanHole& h, const std::vector<std::pair<double, double>>& edge) {
    std::vector<double> angles;
    for (size_t k = 0; k + 1 < edge.size(); ++k) {
        const double ax = edge[k].first - h.x, ay = edge[k].second - h.y, dx = edge[k + 1].first - edge[k].first,
                     dy = edge[k + 1].second - edge[k].second;
        const double a = dx * dx + dy * dy, b = 2 * (ax * dx + ay * dy), c = ax * ax + ay * ay - h.radius * h.radius;
        const double disc = b * b - 4 * a * c;
        if (!(a > 0) || !(disc > 0)) continue;
        for (double t : {(-b - std::sqrt(disc)) / (2 * a), (-b + std::sqrt(disc)) / (2 * a)})
            if (t >= 0 && t < 1)
                angles.push_back(std::fmod(std::atan2(ay + t * dy, ax + t * dx) / kDegToRad + 360, 360));
    }
    std::sort(angles.begin(), angles.end());
    const auto onFootAt = [&](double degrees) {
        return onFoot(edge, h.x + h.radius * std::cos(degrees * kDegToRad),
                      h.y + h.radius * std::sin(degrees * kDegToRad));
    };
    std::vector<std::pair<double, double>> arcs;
    if (angles.empty()) {
        if (onFootAt(0)) arcs.push_back({0, 360});
        return arcs;
    }
    for (size_t k = 0; k < angles.size(); ++k) {
        const double from = angles[k], to = k + 1 < angles.size() ? angles[k + 1] : angles[0] + 360;
        if (to - from > 1e-9 && onFootAt((from + to) / 2)) arcs.push_back({from, to});
    }
    return arcs;
}

}  // namespace

void IVTIGH2KT_VIEW36(int32_t* width, int32_t* font, int32_t* point, double* v16, double* v50, double* v38, double* v12,
                      double* v14, double* v13, double* v75, double* v15, double* v51, double* v89, double* v57,
                      double* v62, double* v63, double* v61, double* v58, double* v59, double* v82, double* v54,
                      double* v83, double* v60, double* v81, double* v93, double* v79, double* v78,
                      std::string_view pos3, std::string_view pos2) {
    RequireEdgeSlant("IVTIGH2KT_VIEW36", *v60);
    // The lower edge runs out from the spigot edge -V57/2 to the foot step -V62/2 and the top
    // -V63/2, each turning up there in a fillet: a run of no length folds it back (error 123 in
    // ARCF2E).
    // A top face V62 as wide as the top V63 or wider has no chamfers: the step is the top's edge.
    const double topFace = std::fmin(*v62, *v63);
    const bool chamfers = topFace < *v63;
    // A foot step or a top on the spigot edge, or within the kernel's tolerance of it, leaves that
    // run no length: the step or the top's edge rises from the spigot edge's corner, the run and its
    // fillet left out (as the models and the front views, which take such a step for none).
    const ta::StepEnd spigot{"the spigot edge V(57)/2", *v57 / 2};
    const auto runs = [&](double end) { return std::fabs(end - *v57 / 2) > kKernelTolerance; };
    const bool stepRun = chamfers && runs(topFace / 2), topRun = runs(*v63 / 2);
    if (stepRun) ta::RequireStep("IVTIGH2KT_VIEW36", "the lower edge", spigot, {"the foot step V(62)/2", topFace / 2});
    if (topRun) ta::RequireStep("IVTIGH2KT_VIEW36", "the lower edge", spigot, {"the top V(63)/2", *v63 / 2});
    const int32_t W = *width, F = *font, o = *point;
    setDefaults(F, W);
    const double V16 = *v16, y50 = *v50 / 2, x38 = *v38 / 2, y14 = *v14 / 2, V13 = *v13, y51 = *v51 / 2, y61 = *v61 / 2,
                 V89 = *v89;
    const double T = std::tan(*v60 * kDegToRad) * (*v50 - *v61) / 2;
    const bool sixty = pos2 == "60", lowerPocket = bothPockets(pos3) || pos3 == "7V ",
               upperPocket = bothPockets(pos3) || pos3 == "7H ";
    auto P = [o](double x, double y) { return at(o, x, y); };
    const int32_t p1 = P(0, 0), p2 = P(V16, 0), p3 = P(V16, -y50), p4 = P(x38, -y50), p5 = P(x38, -y14 + V13),
                  p6 = P(x38, -y14), p7 = P(-x38, -y14), p8 = P(-x38, -y14 + V13), p9 = P(-x38, -y50),
                  p10 = P(-*v75, -y50), p11 = P(-*v15, -y51), p12 = P(-*v15, 0), p13 = P(-*v57 / 2, -y51),
                  p14 = P(-topFace / 2, -y51), p15 = P(-*v63 / 2, -y51), p16 = P(-topFace / 2, 0),
                  p17 = P(-*v63 / 2, 0), p18 = P(-*v57 / 2, -y61), p19 = P(-*v58 / 2, -y50), p20 = P(-*v58 / 2, -y61),
                  p21 = P(-*v59 / 2, -y50), p22 = P(-*v59 / 2, -y61), p23 = P(-*v59 / 2 + T, -y61),
                  p24 = P(V16 - *v82, 0), p25 = P(V16 - *v82, -y61), p26 = P(V16 - *v54, -y61), p27 = P(V16 - *v54, 0),
                  p28 = P(V16 - *v83, -y61), p29 = P(V16 - *v83, 0), p30 = P(V16 - *v81, -y50),
                  p31 = P(V16 - *v81, -y61), p32 = P(x38 + 2, -y50), p33 = P(*v63 / 2, -y51), p34 = P(0, y14),
                  p35 = P(0, -y14), p36 = P((*v50 - *v51 + *v63) / 2, -y50), p37 = P(V16 - *v54, -y50),
                  p38 = P(V16 - *v54, -y51), p39 = P(V16, -y51), p40 = P(-*v75, y50), p41 = P(-x38, y50),
                  p42 = P(-x38, y14 - V13), p43 = P(-x38, y14), p44 = P(x38, y14), p45 = P(x38, y14 - V13),
                  p46 = P(x38, y50), p47 = P(V16, y50);
    int32_t q[9]{};
    if (sixty) {
        const double y93 = *v93 / 2;
        const double table[9][2] = {
            {0, 0},          {V16 - *v81, 0},   {V16 - *v81, y93}, {V16 - *v78, y93}, {V16 - *v78, y50},
            {V16 - *v82, 0}, {V16 - *v82, y93}, {V16 - *v79, y93}, {V16 - *v79, y50}};
        for (int k = 1; k <= 8; ++k) q[k] = P(table[k][0], table[k][1]);
    }
    int32_t p48 = P(0, -y14), p49 = P(0, y14 - V13);
    (void)p1;
    const int32_t l1 = line(p2, p12), l2 = line(p34, p35);

    // The pockets' sides run from their bottom -+(V14/2 - V13) to the walls -+V50/2: where the two
    // meet, a pocket's bottom runs on in the walls' line and the sides are no lines.
    const bool pocketSides = !StepOfNoLength(y14 - V13 - y50);
    const int32_t l3 = line(p2, p3), l4 = line(p3, p4), l5 = pocketSides ? line(p4, p5) : 0, l6 = line(p4, p6),
                  l7 = line(p6, p7), l8 = line(p5, p8), l9 = line(p7, p9), l10 = pocketSides ? line(p8, p9) : 0,
                  l11 = line(p9, p10), l12 = line(p10, p11), l13 = line(p11, p12);
    const int32_t f1 = fillet(l4, l5, V89), f2 = fillet(l10, l11, V89), f3 = fillet(l4, l6, V89),
                  f4 = fillet(l9, l11, V89), l14 = line(p11, p14);
    setDefaultWidth(2);
    const int32_t l15 = line(p24, p25);
    setDefaultWidth(1);
    const int32_t l16 = line(p25, p26);
    setDefaultWidth(2);
    const int32_t l17 = line(p26, p27), l18 = line(p28, p29), l19 = line(p30, p31), l20 = line(p32, p33);
    setDefaultWidth(1);
    const int32_t l21 = line(p33, p36), l22 = line(p37, p38), l23 = line(p38, p39), f5 = fillet(l22, l23, *v54);
    // The spigot edge's drop from -V51/2 to the bore area's -V61/2, the bore area's edge on to the
    // slant and the slant: each rounded where it fits (a drop of no length is no line).
    const double drop = y51 - y61, run = -*v59 / 2 + T + *v57 / 2, slant = std::hypot(T, y50 - y61);
    const double r8 = std::min(FilletOnStep(V89, drop), FilletOnStep(V89, run)),
                 r9 = std::min(FilletOnStep(V89, run), FilletOnStep(V89, slant));
    const int32_t l24 = stepRun ? line(p13, p14) : 0, l25 = topRun ? line(p13, p15) : 0,
                  l26 = StepOfNoLength(drop) ? 0 : line(p13, p18), l27 = chamfers ? line(p14, p16) : 0,
                  l28 = line(p15, p17);
    const int32_t f6 = stepRun ? fillet(l24, l27, V89) : 0, f7 = topRun ? fillet(l25, l28, V89) : 0,
                  l29 = line(p18, p23);
    setDefaultWidth(2);
    const int32_t l30 = line(p19, p20), l31 = line(p21, p22);
    setDefaultWidth(1);
    const int32_t l32 = line(p23, p21), f8 = fillet(l26, l29, r8), f9 = fillet(l29, l32, r9);
    const int32_t l33 = line(p40, p41), l34 = pocketSides ? line(p41, p42) : 0, l35 = line(p41, p43),
                  l36 = line(p43, p44), l37 = line(p42, p45), l38 = line(p44, p46),
                  l39 = pocketSides ? line(p45, p46) : 0, l40 = line(p46, p47);
    std::vector<int32_t> endEdges;
    if (sixty) {
        setDefaultWidth(2);
        const int32_t l41 = line(q[5], q[6]), l42 = line(q[7], q[8]);
        setDefaultWidth(1);
        const int32_t l43 = line(q[1], q[2]), l44 = line(q[3], q[4]), l45 = line(q[6], q[3]), l46 = line(q[2], q[7]);
        const int32_t f10 = fillet(l41, l45, V89), f11 = fillet(l45, l44, V89), f12 = fillet(l43, l46, V89),
                      f13 = fillet(l46, l42, V89);
        endEdges = {gather({l41, l42, l43, l44, l45, l46}), gather({f10, f11, f12, f13})};
    }
    const int32_t f14 = fillet(l33, l34, V89), f15 = fillet(l33, l35, V89), f16 = fillet(l39, l40, V89),
                  f17 = fillet(l38, l40, V89);

    const int32_t ga = openGroup();
    const int32_t g4 = gather({gather({l3}), gather({l12, l13})});
    if (lowerPocket && !pocketSides) {
        gather({line(p3, p10)});
    } else if (lowerPocket) {
        for (const auto& members : {std::vector<int32_t>{l4, l5}, {l8}, {l10, l11}, {f1, f2}}) gather(members);
    } else {
        for (const auto& members : {std::vector<int32_t>{l4}, {l6}, {l7}, {l9}, {l11}, {f3, f4}}) gather(members);
    }
    if (upperPocket && !pocketSides) {
        gather({line(p40, p47)});
    } else if (upperPocket) {
        for (const auto& members : {std::vector<int32_t>{l33, l34}, {l37}, {l39, l40}, {f14}, {f16}}) gather(members);
    } else {
        for (const auto& members : {std::vector<int32_t>{l33}, {l35, l36}, {l38}, {l40}, {f15}, {f17}}) gather(members);
    }
    mirror(g4, l1);
    closeGroup(ga);
    contourSilhouette(ga);
    pockets(W, F, lowerPocket, upperPocket, p48, p49, v12, v13);

    const int32_t gb = openGroup();
    if (sixty) {
        const int32_t g18 = gather({l14, l20, l21, l22, l23, f5});
        mirror(gather({g18, endEdges[0], endEdges[1]}), l1);
    } else {
        mirror(gather({l15, l16, l17, l18, l19, l14, l20, l21, l22, l23, f5}), l1);
    }
    fourQuadrants(gather({l24, l25, l26, l27, l28, f6, f7, l29, l30, l31, l32, f8, f9}), l1, l2);
    closeGroup(gb);
    fix(ga);
    fix(gb);
}

void IVTIGH2KT_VIEW36_B(int32_t* width, int32_t* font, int32_t* point, double* v16, double* v50, double* v45,
                        double* v46, double* v18, double* v76, double* v85, double* v25, double* v38, double* v14,
                        double* v13, double* v12, double* v62, double* v63, double* v51, double* v89, double* v78,
                        double* v77, double* v79, double* v58, double* v61, double* v64, double* v60, double* v37,
                        double* v93, std::string_view pos3, double crease, const FootHolesAt& footHoles) {
    // The slant's run divides by the tangent of V85: refused where it is 0 or has no value.
    const double turns = *v85 / 180;
    if (!std::isfinite(*v85) || turns == std::trunc(turns))
        Refuse("IVTIGH2KT_VIEW36_B",
               "the slant angle V85 = " + Num(*v85) + " is a multiple of 180 degrees: the slant's run has no value");
    RequireEdgeSlant("IVTIGH2KT_VIEW36_B", *v60);
    const int32_t W = *width, F = *font, o = *point;
    setDefaults(F, W);
    const double D = (*v18 - *v76) / std::tan(*v85 * kDegToRad), T = std::tan(*v60 * kDegToRad) * (*v50 - *v61) / 2,
                 XK = -*v58 / 2 + (*v37 - *v38) / 2 * kSingle0p8;
    const double V16 = *v16, y50 = *v50 / 2, xs = *v45 / 2 + *v46, y25 = *v25 / 2, x38 = *v38 / 2, y14 = *v14 / 2,
                 V13 = *v13, y93 = *v93 / 2, y61 = *v61 / 2, x64 = -*v64 / 2, x58 = -*v58 / 2, V89 = *v89;
    // The lower side's end V16 - V79, where its slant up to V16 - V78 starts: inside the right foot's
    // edge line xs the side has no length and the slant starts on that line, the one edge there.
    const double x79 = std::fmax(V16 - *v79, xs);
    const bool sideEnd = x79 > xs;
    // The lower outline meets the foot's edge at `crease`: on that line, or beyond it where the
    // outline falls to the foot's edge. A slant wholly inside that meeting has no edge of its own,
    // and the end edge along -V93/2 starts there.
    const bool slantInside = !sideEnd && !(V16 - *v78 > crease);
    const double x78 = slantInside ? crease : V16 - *v78;
    const bool lowerPocket = bothPockets(pos3) || pos3 == "7H ", upperPocket = bothPockets(pos3) || pos3 == "7V ";
    auto P = [o](double x, double y) { return at(o, x, y); };
    const int32_t p1 = P(0, 0), p2 = P(V16, 0), p3 = P(V16, -y50), p4 = P(xs, -y50), p5 = P(xs - D, -y25),
                  p6 = P(x38, -y25), p7 = P(x38, -y14 + V13), p8 = P(x38, -y14), p9 = P(-x38, -y14),
                  p10 = P(-x38, -y14 + V13), p11 = P(-x38, -y25), p12 = P(-*v62 / 2, -y25),
                  p13 = P(-*v63 / 2, -*v51 / 2), p14 = P(-*v63 / 2, 0), p15 = P(-*v45 / 2 - D, -y25),
                  p16 = P(-*v45 / 2 - D, 0), p17 = P(xs - D, 0), p18 = P(x78, -y50), p19 = P(x78, -y93),
                  p20 = P(V16 - *v77, -y93), p21 = P(V16 - *v77, 0), p22 = P(crease, -y93), p23 = P(x79, -y50),
                  p24 = P(x79, -y93), p25 = P(x58, -y50), p26 = P(x58, -y61), p27 = P(x64, -y50), p28 = P(x64, -y61),
                  p29 = P(-*v45 / 2 - D + 2, -y61), p30 = P(x64 + T, -y61), p31 = P(-*v45 / 2 - D + 2, 0),
                  p32 = P(XK, -y14 + V13), p33 = P(x64 - 1, -y14 + V13), p34 = P(0, -y14), p35 = P(0, -y50),
                  p36 = P(-x38, y25), p37 = P(-x38, y14 - V13), p38 = P(-x38, y14), p39 = P(x38, y14),
                  p40 = P(x38, y14 - V13), p41 = P(x38, y25), p42 = P(XK, -y14), p43 = P(x64 - 1, -y14),
                  p44 = P(x58, y50), p45 = P(x64, y50), p46 = P(XK, y14 - V13), p47 = P(x64 - 1, y14 - V13),
                  p48 = P(XK, y14), p49 = P(x64 - 1, y14);
    int32_t p50 = P(0, -y14), p51 = P(0, y14 - V13);
    const int32_t l1 = line(p1, p34), l2 = line(p2, p14);

    // The foot holes across the foot's edges -+V25/2 open there as notches: where a notch lies on a
    // straight run of the edge (clear of its fillet), the edge runs round it; elsewhere its arcs on
    // the foot end on the outline they reach. (The upper half is the lower one's mirror image.)
    std::vector<PlanHole> notches;
    if (footHoles.v21 > 0 && FootHoleDrawnOpen(*v25, footHoles.v17, footHoles.v21))
        for (double hx : {-footHoles.v23, footHoles.v24 - footHoles.v23})
            notches.push_back({hx, -footHoles.v17 / 2, footHoles.v21 / 2});
    std::vector<PlanHole> looseNotches;
    // The run along -V25/2 from x = hi down to lo (the fillet's room kept at either end), its
    // pieces from `from` to `to`.
    const auto edgeRun = [&](int32_t from, int32_t to, double hi, double lo, double hiRoom, double loRoom) {
        std::vector<int32_t> pieces;
        int32_t last = from;
        double free = hi - hiRoom;
        std::vector<PlanHole> here;
        for (const PlanHole& h : notches)
            if (h.x <= hi && h.x >= lo) here.push_back(h);
        std::sort(here.begin(), here.end(), [](const PlanHole& a, const PlanHole& b) { return a.x > b.x; });
        for (const PlanHole& h : here) {
            const double rise = y25 + h.y, w = std::sqrt(std::fmax(0.0, h.radius * h.radius - rise * rise));
            if (!(w > kFootHoleTouch) || !(h.x + w < free) || !(h.x - w > lo + loRoom)) {
                looseNotches.push_back(h);
                continue;
            }
            const int32_t right = P(h.x + w, -y25), left = P(h.x - w, -y25);
            pieces.push_back(line(last, right));
            pieces.push_back(arc(h.radius, right, left, normalAt(P(h.x, h.y))));
            last = left;
            free = h.x - w - kFootHoleTouch;
        }
        pieces.push_back(line(last, to));
        return pieces;
    };
    for (const PlanHole& h : notches)
        if (!(h.x <= xs - D && h.x >= x38) && !(h.x <= -x38 && h.x >= -*v62 / 2)) looseNotches.push_back(h);
    const std::vector<int32_t> run6 = edgeRun(p5, p6, xs - D, x38, V89, kFootHoleTouch),
                               run13 = edgeRun(p11, p12, -x38, -*v62 / 2, kFootHoleTouch, V89);
    const int32_t l3 = line(p2, p3), l4 = line(p3, p4), l5 = line(p4, p5), l6 = run6.front(), l7 = line(p6, p7),
                  l8 = line(p6, p8), l9 = line(p8, p9), l10 = line(p7, p10), l11 = line(p9, p11), l12 = line(p10, p11),
                  l13 = run13.back(), l14 = line(p12, p13), l15 = line(p13, p14);
    const int32_t f1 = fillet(l4, l5, V89), f2 = fillet(l5, l6, V89), f3 = fillet(l13, l14, V89);
    setDefaultWidth(2);
    const int32_t l16 = line(crease == xs ? p4 : P(crease, -y50), p22);
    setDefaultWidth(1);
    const int32_t l17 = line(p17, p5), l18 = slantInside ? 0 : line(p18, p19), l19 = line(p19, p20);
    setDefaultWidth(2);
    const int32_t l20 = line(p20, p21), l21 = sideEnd ? line(p23, p24) : 0;
    setDefaultWidth(1);
    // The edge from the foot's corner P15 to the walls at P25 rises from -V25/2 to -V50/2: with the
    // walls as wide as the foot it runs back along the foot's edge, and meets it in no corner.
    const int32_t f4 = fillet(slantInside ? l16 : l18, l19, V89), l22 = line(p11, p15), l23 = line(p15, p16),
                  l24 = line(p15, p25);
    const double r7 = StepOfNoLength(y25 - y50) ? 0 : V89;
    setDefaultWidth(2);
    const int32_t l25 = line(p25, p26);
    setDefaultWidth(1);
    const int32_t l26 = line(p25, p32), l27 = line(p25, p42), l28 = line(p44, p46), l29 = line(p44, p48),
                  l30 = line(p25, p35);
    setDefaultWidth(2);
    const int32_t l31 = line(p27, p28), l32 = line(p27, p33), l33 = line(p27, p43), l34 = line(p45, p47),
                  l35 = line(p45, p49);
    setDefaultWidth(1);
    const int32_t l36 = line(p29, p30);
    setDefaultWidth(2);
    const int32_t l37 = line(p29, p31);
    setDefaultWidth(1);
    const int32_t l38 = line(p30, p27);
    const int32_t f5 = fillet(l36, l38, V89), f6 = fillet(l22, l23, V89), f7 = fillet(l22, l24, r7);
    const int32_t l39 = line(p36, p37), l40 = line(p36, p38), l41 = line(p37, p40), l42 = line(p38, p39),
                  l43 = line(p39, p41), l44 = line(p40, p41);

    // The notches off the edge's straight runs: their arcs on the foot (made before the groups), the
    // foot's lower edge taken from the left end's slant along -V25/2 to the slant down to the walls.
    const std::vector<std::pair<double, double>> edge = {
        {-*v63 / 2, -*v51 / 2}, {-*v62 / 2, -y25}, {xs - D, -y25}, {xs, -y50}, {V16, -y50}};
    std::vector<int32_t> looseArcs;
    for (const PlanHole& h : looseNotches) {
        const int32_t centre = P(h.x, h.y);
        for (const auto& [from, to] : footArcs(h, edge)) {
            if (to - from >= 360) {
                looseArcs.push_back(circle(h.radius, normalAt(centre)));
                continue;
            }
            const auto pointAt = [&](double degrees) {
                return at(centre, h.radius * std::cos(degrees * kDegToRad), h.radius * std::sin(degrees * kDegToRad));
            };
            looseArcs.push_back(arc(h.radius, pointAt(from), pointAt(to), normalAt(centre)));
        }
    }

    const int32_t ga = openGroup();
    std::vector<int32_t> side = {l3, l4, l5}, end = run13;
    side.insert(side.end(), run6.begin(), run6.end());
    end.insert(end.end(), {l14, l15});
    mirror(gather({gather(side), gather(end), gather({f1, f2, f3})}), l2);
    if (lowerPocket) {
        for (int32_t member : {l7, l10, l12}) gather({member});
    } else {
        gather({l8, l9});
        gather({l11});
    }
    if (upperPocket) {
        for (int32_t member : {l39, l41, l44}) gather({member});
    } else {
        gather({l40});
        gather({l42, l43});
    }
    closeGroup(ga);
    contourSilhouette(ga);
    pockets(W, F, lowerPocket, upperPocket, p50, p51, v12, v13);

    const int32_t gb = openGroup();
    mirror(sideEnd       ? gather({l16, l17, l18, l19, l20, l21, f4})
           : slantInside ? gather({l16, l17, l19, l20, f4})
                         : gather({l16, l17, l18, l19, l20, f4}),
           l2);
    mirror(lowerPocket ? gather({gather({l26}), gather({l32})}) : gather({l27, l33}), l1);
    mirror(upperPocket ? gather({gather({l28}), gather({l34})}) : gather({gather({l29}), gather({l35})}), l1);
    fourQuadrants(gather({l22, l23, l24, l25, l30, l31, l36, l37, l38, f5, f6, f7}), l2, l1);
    if (!looseArcs.empty()) mirror(gather(looseArcs), l2);
    closeGroup(gb);
    fixAll({ga, gb});
}

}  // namespace tivrend::ti
