// IVTUFUKT with the shaft axis in the drawing plane. Views 3 and 6: the foot in plan with its
// chamfered near corners, the slot in its far edge, the inner lines of the side walls, the two
// foot holes and the flange block (in front of the foot in view 3, behind it in view 6). View 3's
// second routine adds the hub, the two ribs and two screws; view 4 is the side view with one rib
// and one screw. Each routine that takes the level total raises the view level once by 0.1 and
// adds the same to the total.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "draw2d.h"
#include "fu_base_notch.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "tu_views.h"

namespace tivrend::tu {

using namespace draw2d;

namespace {

void raise(double* total) {
    raiseLevel(kSingle0p1);
    *total += kSingle0p1;
}

// The flange block of the plan views: a4 wide, a5 deep from the flange face.
void flangeBlock(int32_t point, const ViewArgs& a, int32_t font) {
    auto P = [&](double x, double y) { return at(point, x, y); };
    const int32_t Q1 = P(-a(4) / 2, 0), Q2 = P(-a(4) / 2, a(5)), Q3 = P(a(4) / 2, a(5)), Q4 = P(a(4) / 2, 0);
    const int32_t block = openGroup();
    setDefaults(font, 1);
    closedLines({Q1, Q2, Q3, Q4});
    closeGroup(block);
    contourSilhouette(block);
    fix(block);
}

// The foot's outline in plan (x, y from the point) with the slot's bottom corners filleted by a12,
// and its two holes.
fu::Loop footOutline(const ViewArgs& a) {
    const double x6 = a(6) / 2, chamfer = a(7) - a(8), far = a(9), slot = a(9) - a(11), x10 = a(10) / 2, r = a(12);
    const std::vector<fu::Planar> corners = {
        {-x6 + chamfer, a(8)}, {-x6, a(7)}, {-x6, far}, {-x10, far}, {-x10, slot},
        {x10, slot},           {x10, far},  {x6, far},  {x6, a(7)},  {x6 - chamfer, a(8)}};
    fu::Loop loop = fu::LinesThrough(corners);
    if (r <= 0) return loop;
    // The fillets run inside the slot from its sides to its bottom.
    loop[3].b = {-x10, slot + r};
    loop[4].a = {-x10 + r, slot};
    loop[4].b = {x10 - r, slot};
    loop[5].a = {x10, slot + r};
    loop.insert(loop.begin() + 5, fu::Edge{{x10 - r, slot}, {x10, slot + r}, r, {x10 - r, slot + r}, true});
    loop.insert(loop.begin() + 4, fu::Edge{{-x10, slot + r}, {-x10 + r, slot}, r, {-x10 + r, slot + r}, true});
    return loop;
}
// Whether the slot's fillets are quarter circles between its sides and its bottom: the notched
// outline is built from them (larger ones are drawn by the 2D interface as it rounds them).
bool slotFilletsFit(const ViewArgs& a) { return 2 * a(12) <= a(10) && a(12) <= a(11); }
std::vector<fu::Disc> footHoles(const ViewArgs& a) {
    return {{{-a(14), a(9) - a(15)}, a(16) / 2}, {{a(14), a(9) - a(15)}, a(16) / 2}};
}

// The outline of the foot notched by the holes that reach over it: the outline's pieces drawn as
// lines and arcs in a group (the outline's), its contour drawn as a silhouette.
int32_t notchedFoot(int32_t point, const fu::Loop& loop) {
    // The points and the arcs' normals first: the group holds the curves alone.
    std::vector<int32_t> corners, normals;
    for (const fu::Edge& e : loop) {
        corners.push_back(at(point, e.a.u, e.a.v));
        normals.push_back(e.r > 0 ? normalAt(at(point, e.c.u, e.c.v)) : 0);
    }
    const int32_t outline = openGroup();
    for (size_t i = 0; i < loop.size(); ++i) {
        const fu::Edge& e = loop[i];
        const int32_t from = corners[i], to = corners[(i + 1) % corners.size()];
        if (e.r <= 0)
            line(from, to);
        else if (e.ccw)
            arc(e.r, from, to, normals[i]);
        else
            arc(e.r, to, from, normals[i]);
    }
    closeGroup(outline);
    contourSilhouette(outline);
    return outline;
}

}  // namespace

void RequireFuPlanHoles(const ViewArgs& a) {
    if (a(16) == 0 || !slotFilletsFit(a)) return;
    const fu::Cut cut = fu::CutDiscs(footOutline(a), footHoles(a));
    const std::string holes = "the plan views' foot holes V(16) = " + Num(a(16)) + " at x = +-V(13) = +-" + Num(a(14)) +
                              ", V(36) = " + Num(a(15)) + " from the far end V(24) = " + Num(a(9));
    const std::string foot = "the foot (V(11) = " + Num(a(6)) + ", the slot V(38) = " + Num(a(10)) +
                             " wide and V(35) = " + Num(a(11)) + " deep, its fillets V(37) = " + Num(a(12)) + ")";
    if (cut.touching)
        Refuse("IVTUFUKT_VIEW3", holes + ", touch an edge or a corner of " + foot +
                                     ": the outline would keep a sliver or an edge of no length there");
    if (cut.loops.size() != 1) Refuse("IVTUFUKT_VIEW3", holes + ", cut " + foot + " apart");
}

namespace {

// The foot in plan: the outline with the slot, the inner lines of both side walls, the axis line
// and the two holes. The axis ends `axisEnd` from the flange face; view 6 draws the inner lines in
// line type 4.
void footPlan(int32_t point, const ViewArgs& a, int32_t w, int32_t f, double axisEnd, bool hiddenInner) {
    auto P = [&](double x, double y) { return at(point, x, y); };
    const double x6 = a(6) / 2, chamfer = a(7) - a(8), far = a(9), slot = a(9) - a(11);
    const std::vector<int32_t> corners = {
        P(-x6 + chamfer, a(8)), P(-x6, a(7)),      P(-x6, far), P(-a(10) / 2, far), P(-a(10) / 2, slot),
        P(a(10) / 2, slot),     P(a(10) / 2, far), P(x6, far),  P(x6, a(7)),        P(x6 - chamfer, a(8))};
    const int32_t W1 = P(-x6 + a(13), far), W2 = P(-x6 + a(13), a(7) + a(13) / 2),
                  W3 = P(-x6 + chamfer + a(13) / 4, a(5)), W4 = P(-a(13) / 2, a(5)), W5 = P(-a(13) / 2, slot);
    const int32_t V1 = P(0, 0), V12 = P(0, axisEnd), Z3 = P(0, -3), Z4 = P(0, axisEnd + 3);
    int32_t Z1 = P(-a(14), far - a(15)), Z2 = P(a(14), far - a(15));
    const int32_t axis = line(V1, V12);

    // Holes that reach over the outline notch it: the outline runs along their arcs there, and of
    // those holes only the centre lines are drawn.
    const fu::Cut cut = a(16) != 0 && slotFilletsFit(a) ? fu::CutDiscs(footOutline(a), footHoles(a))
                                                        : fu::Cut{{}, {false, false}, false};
    const bool notched = cut.crossed[0] || cut.crossed[1];
    int32_t outline = 0;
    if (notched) {
        outline = notchedFoot(point, cut.loops.at(0));
    } else {
        // The slot's bottom corners filleted: V5-V6 into V6-V7, V6-V7 into V7-V8.
        std::vector<int32_t> edges = closedLines(corners);
        const int32_t bottom1 = fillet(edges[3], edges[4], a(12)), bottom2 = fillet(edges[4], edges[5], a(12));
        outline = openGroup();
        edges.push_back(bottom1);
        edges.push_back(bottom2);
        gather(edges);
        closeGroup(outline);
        contourSilhouette(outline);
    }

    if (hiddenInner) setDefaults(4, 2);
    const int32_t i34 = line(W3, W4), i45 = line(W4, W5);
    const std::vector<int32_t> innerLines = {line(W1, W2), line(W2, W3), i34, i45, fillet(i34, i45, a(12))};
    const int32_t details = openGroup();
    mirror(gather(innerLines), axis);
    setDefaults(kCentreFont, kCentreWidth);
    line(Z3, Z4);
    closeGroup(details);
    setDefaults(f, w);

    int32_t two = 2, one = 1, hole1 = 0, hole2 = 0;
    double d = a(16);
    auto hole = [&](int32_t& Z, bool crossed, int32_t& group) {
        if (!crossed) {
            CIR_CENTER_LINES(&Z, &d, &two, &one, &one, &group);
            return;
        }
        const CrossEnds ends = crossEnds(Z, d);
        group = openGroup();
        const std::vector<int32_t> lines = crossLines(ends, 2);
        setFont(lines, kCentreFont);
        setWidth(lines, kCentreWidth);
        closeGroup(group);
    };
    hole(Z1, notched && cut.crossed[0], hole1);
    hole(Z2, notched && cut.crossed[1], hole2);
    fixAll({outline, details, hole1, hole2});
}

}  // namespace

void IVTUFUKT_VIEW3(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    setDefaults(*font, *width);
    footPlan(*point, a, *width, *font, a(7), false);
    raise(total);
    flangeBlock(*point, a, *font);
}

void IVTUFUKT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    setDefaults(*font, *width);
    flangeBlock(*point, a, *font);
    raise(total);
    footPlan(*point, a, 1, *font, a(9) - a(11), true);
}

void IVTUFUKT_VIEW34_PART1(int32_t* width, int32_t* font, int32_t* point, double* b4, double* b5, double* b6,
                           double* b7, double* b8) {
    setDefaults(*font, *width);
    auto P = [&](double x, double y) { return at(*point, x, y); };
    const double x1 = 0.29f * *b4 / 2, x3 = 0.52f * *b4 / 2, run = 0.36f * *b4, near = -*b5, far = -*b6 + *b7;
    const int32_t T1 = P(x1, near), T2 = P(x1, far), T3 = P(x3, near), T4 = P(x3 + run, near), T5 = P(x1 + run, far),
                  T6 = P(x1 + *b8, far), T7 = P(x3 + *b8, near), T8 = P(x1 + run - *b8, far),
                  T9 = P(x3 + run - *b8, near);
    const int32_t rib = openGroup();
    gather({line(T1, T2), line(T1, T4), line(T2, T6), line(T4, T5), line(T6, T8), line(T8, T5)});
    closeGroup(rib);
    contourSilhouette(rib);
    const int32_t edges = openGroup();
    gather({line(T1, T2), line(T1, T4), line(T2, T6), line(T4, T5), line(T8, T5)});
    closeGroup(edges);
    const int32_t faces = openGroup();
    gather({line(T2, T3), line(T6, T7), line(T8, T9)});
    closeGroup(faces);
    fixAll({edges, faces});
}

void IVTUFUKT_VIEW3_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    setDefaults(*font, *width);
    auto P = [&](double x, double y) { return at(*point, x, y); };
    const double x = a(4) / 2;
    const int32_t Y2 = P(x, -a(5)), Y3 = P(x, -a(6)), Y4 = P(-x, -a(6)), Y5 = P(-x, -a(5));
    int32_t Y6 = P(0.93f * x, -a(5)), Y7 = P(-0.93f * x, -a(5));
    const int32_t Y8 = P(0, 3), Y9 = P(0, -a(9) + a(10) - 3);
    const int32_t hub = openGroup();
    closedLines({Y2, Y3, Y4, Y5});
    closeGroup(hub);
    contourSilhouette(hub);
    const int32_t axis = openGroup();
    setDefaults(kCentreFont, kCentreWidth);
    line(Y8, Y9);
    closeGroup(axis);
    fixAll({hub, axis});

    int32_t w = *width, f = *font;
    double b4 = a(4), b5 = a(5), b6 = a(6), b7 = a(7), b8 = a(8);
    IVTUFUKT_VIEW34_PART1(&w, &f, point, &b4, &b5, &b6, &b7, &b8);
    turn(0, 180);
    IVTUFUKT_VIEW34_PART1(&w, &f, point, &b4, &b5, &b6, &b7, &b8);
    turn(0, -180);
    raise(total);
    turn(-90, 0);
    double length = a(11), d = a(12);
    CYL_SIDE_VIEW(&Y6, &w, &f, &length, &d);
    CYL_SIDE_VIEW(&Y7, &w, &f, &length, &d);
    turn(90, 0);
}

void IVTUFUKT_VIEW4(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    const int32_t w = *width, f = *font;
    setDefaults(f, w);
    auto P = [&](double x, double y) { return at(*point, x, y); };
    const double base = -a(9), hole = a(8) - a(20), plate = base + a(18), topLine = -a(12) * std::cos(20 * kDegToRad);
    const int32_t S2 = P(0, a(4) / 2), S3 = P(a(5), a(4) / 2), S4 = P(a(5), a(6) / 2), S5 = P(a(7), a(6) / 2),
                  S6 = P(a(7), -a(6) / 2), S7 = P(a(8), base + a(10)), S8 = P(a(5), 0.29f * a(6) / 2),
                  S9 = P(a(8), base), S10 = P(a(11), base), S11 = P(a(11), topLine), S12 = P(0, topLine),
                  S13 = P(a(11), 0.29f * a(6) / 2), S15 = P(-3, 0), S16 = P(a(7) + 3, 0), S17 = P(a(11), base + a(10)),
                  S18 = P(a(11), plate), S19 = P(a(8), plate), S20 = P(hole - a(19) / 2, plate),
                  S21 = P(hole - a(19) / 2, base), S22 = P(hole + a(19) / 2, plate), S23 = P(hole + a(19) / 2, base),
                  S24 = P(hole, plate + 3), S25 = P(hole, base - 3);
    int32_t S14 = P(a(5), 0.92f * a(6) / 2);
    const int32_t K = crossing(line(S5, S6), line(S7, S8));

    const int32_t outline = openGroup();
    gather({line(S2, S3), line(S3, S4), line(S4, S5), line(S5, K), line(S7, S9), line(K, S7), line(S9, S10),
            line(S10, S11), line(S11, S12), line(S12, S2)});
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t details = openGroup();
    setDefaultWidth(2);
    line(S7, S17);
    setDefaultWidth(1);
    line(S8, K);
    line(S11, S13);
    line(S13, S8);
    setDefaults(kCentreFont, kCentreWidth);
    line(S15, S16);
    line(S24, S25);
    setDefaults(4, 2);
    line(S18, S19);
    line(S20, S21);
    line(S22, S23);
    setDefaults(f, w);
    closeGroup(details);
    fixAll({outline, details});

    int32_t ww = w, ff = f;
    turn(90, 0);
    IVTUFUKT_VIEW34_PART1(&ww, &ff, point, a.a[6 - 4], a.a[5 - 4], a.a[7 - 4], a.a[13 - 4], a.a[14 - 4]);
    turn(-90, 0);
    raise(total);
    CYL_SIDE_VIEW(&S14, &ww, &ff, a.a[15 - 4], a.a[16 - 4]);
}

}  // namespace tivrend::tu
