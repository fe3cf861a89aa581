// IVSYFL3KT 3D models about the z axis: the flange body of revolution with its stepped bore, four
// arms (an inner and an outer layer, a tapped hole in the outer one), four lugs filling the square
// V16 with corner radius V18, red thread marks in the tapped holes and, for the bore 50 (variant
// A), a dark cap in the bore. The driver adds four socket heads on the lugs. Variant B (any other
// V11) has wider bore radii, arms from z = 0 whose flanks widen towards the axis by 15 degrees and
// whose ends are straight, and no cap. The modes 2 and 4 leave out the tapped holes and the marks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "fl.h"
#include "fl_drive.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::build3d;

const double T = std::tan(0.26179938577115536);  // 15 degrees

struct Values3 {
    double V11, V12, V13, V14, V15, V16, V17, V18, V21, V22, V24, V25, V26;
};

// The arms' flanks must cross the arms' end circle and the bore; a line that misses its circle
// leaves an open contour. Each lug fills a corner of the square V16 outside the body V17: its sides
// run along the square's edges from where they meet the body circle to the corner, its inner side
// the chord between those points; for a square as wide as the body or wider, from the edges'
// middles, its inner side along the axes and round the body. Rounded past their sides the lugs
// are sectors of their corner's circle, and none where that or the square's corners lie within
// the body (Fl3LugShape).
bool lugsFromMiddles(const Values3& v) { return v.V16 >= v.V17; }

}  // namespace

void Fl3CheckLugs(const char* routine, double V16, double V17, double V18) {
    // Each lug's two sides run from the edges' middles to the square's corner, where their fillet
    // V18 takes V18 of each. A lug standing on its chord of the body circle takes any corner
    // radius: one past its sides rounds it to a sector of the circle V18 across the chord, one that
    // rounds the corner into the body leaves no lug, as a square whose corners lie within the body
    // does (Fl3LugShape).
    const bool middles = V16 >= V17;
    if (!middles) return;
    const double lugSide = V16 / 2;
    if (!(V18 < lugSide))
        Refuse(routine, "the lugs' corner radius V(18) = " + Num(V18) + " must be below their sides " +
                            "V(16)/2 = " + Num(lugSide));
}

Fl3Lug Fl3LugShape(double V16, double V17, double V18) {
    const double a = V16 / 2, b = std::sqrt(std::max(0.0, V17 * V17 / 4 - a * a)), side = a - b;
    if (!(V16 * std::sqrt(2.0) > V17)) return {Fl3Lug::kNone, 0};
    if (V16 >= V17 || V18 < side) return {Fl3Lug::kFilleted, side};
    // The rounded corner reaches sqrt 2 a - (sqrt 2 - 1) V18 from the axis along the diagonal: a lug
    // only while that lies outside the body circle.
    const bool out = std::sqrt(2.0) * a - (std::sqrt(2.0) - 1) * V18 > V17 / 2;
    return {out ? Fl3Lug::kSector : Fl3Lug::kNone, side};
}

namespace {

void checkLines(const char* model, const Values3& v, double r2, bool lugs) {
    if (lugs) Fl3CheckLugs(model, v.V16, v.V17, v.V18);
    if (!(v.V22 < v.V21 && v.V22 / 2 < r2))
        Refuse(model, "the arms' width V(22) = " + Num(v.V22) +
                          " must be below their outer diameter V(21) = " + Num(v.V21) + " and the bore " + Num(2 * r2));
}

// How far an arm reaches along its middle: its end circle V21/2, or for the square flange the
// straight end between the points where the flanks (at x = V22/2 + (V21/2 - y) T) meet that circle.
double fl3ArmReach(const Values3& v, bool A) {
    const double R = v.V21 / 2, c = v.V22 / 2 + R * T;
    if (A) return R;
    return (c * T + std::sqrt(c * c * T * T - (1 + T * T) * (c * c - R * R))) / (1 + T * T);
}

// The arms stand on the bore (radius r2, fixed by the variant) out to their ends, the inner layer
// Hi and the outer layer Ho high; the tapped hole of each outer layer lies between the bore and
// the end; the square flange's straight ends take a fillet of radius 1 at each corner (their
// corners are 105 degrees: each fillet takes 1/tan(52.5) of the end). The bore and the fillets are
// the flange's own sizes, so a flange scaled far down is refused here. The tapped holes are the
// part's in every mode: the modes that leave them out of the model refuse the sizes that have no
// room for them as the others do.
void fl3CheckArms(const char* model, const Values3& v, bool A, double r2, double Hi, double Ho) {
    if (!(v.V21 > 2 * r2))
        Refuse(model, "the arms' outer diameter V(21) = " + Num(v.V21) + " must exceed the bore " + Num(2 * r2) +
                          " they stand on");
    const double reach = fl3ArmReach(v, A);
    if (!(reach > r2))
        Refuse(model, "the arms' width V(22) = " + Num(v.V22) + " must let their flanks meet the end circle V(21) = " +
                          Num(v.V21) + " beyond the bore " + Num(2 * r2));
    if (!(Hi > 0))
        Refuse(model, std::string("the arms' inner layer ") + (A ? "V(25) - V(13) - V(26) - V(15)" : "V(24)") + " = " +
                          Num(Hi) + " must be greater than 0");
    if (!(Ho > 0))
        Refuse(model, std::string("the arms' outer layer ") + (A ? "V(15)" : "V(25) - V(13) - V(24)") + " = " +
                          Num(Ho) + " must be greater than 0");
    RequireThickness(model, "the arms' width V(22)", v.V22, "body V(17)", v.V17);
    const double endFillets = 2 / std::tan(52.5 * kDegToRad);
    if (!A && !(v.V22 > endFillets))
        Refuse(model, "the arms' width V(22) = " + Num(v.V22) + " must exceed " + Num(endFillets) +
                          ", the room of the two fillets of radius 1 at their ends");
    // Inside the ends: a hole within a hundredth of their reach crosses the chords the kernel takes
    // the ends' arcs by, and is cut from the built layer (as a loop of its face the outer layers
    // were not built). Towards the axis a hole may notch the arm's inner edge on the bore, its centre in the arm, where
    // the outer layer stands beside the body's wall round the upper bore r1 (Fl3HoleBore).
    const double inner = Fl3HoleBore(v.V11, v.V25, v.V13, v.V15, v.V24) / 2;
    if (A && Fl3HolesOffArms(v.V11, v.V12, v.V14, v.V21)) return;
    // On the round ends (variant A) a hole whose centre lies inside the end notches it as well.
    const bool beforeEnd = A ? v.V12 / 2 < reach : v.V12 / 2 + v.V14 / 2 < reach;
    if (!(v.V12 / 2 > r2 && v.V12 / 2 - v.V14 / 2 > inner && beforeEnd && v.V14 < v.V22))
        Refuse(model, "the tapped holes V(14) = " + Num(v.V14) + " on the circle V(12) = " + Num(v.V12) +
                          " must lie inside the arms: their centres beyond the bore " + Num(2 * r2) +
                          ", their edges beyond the bore " + Num(2 * inner) + " beside them and " +
                          (A ? "their centres" : "their edges") + " before their ends " + Num(2 * reach) +
                          " (V(21) = " + Num(v.V21) + "), narrower than V(22) = " + Num(v.V22));
}

// The bore V11 runs from the body's upper face up to the bore step at V25, where the section steps
// in to the bore r1 below it: wider than r1, narrower than the body, or the section crosses itself
// (the step's wall through the upper face) or hangs outside the body.
void fl3CheckBore(const char* model, const Values3& v, double r1) {
    if (!(v.V11 > 2 * r1 && v.V11 < v.V17))
        Refuse(model, "the bore V(11) = " + Num(v.V11) + " must lie between the bore " + Num(2 * r1) +
                          " below its step and the flange body V(17) = " + Num(v.V17));
}

// The cap of the bore 50 is a cup 1 thick standing on the lower bore step V25/2 up to
// V26 + V22 - 1.75: its top must lie above the step by more than its thickness, else its section
// folds and the kernel builds no cap. A cap without that room is none: the model goes on without
// it (no view draws it), saying so.
bool fl3CapRoom(const Values3& v) { return v.V26 + v.V22 - 1.75 - 1 > v.V25 / 2; }
std::string fl3NoCapRoom(const Values3& v) {
    return "its top V(26) + V(22) - 1.75 = " + Num(v.V26 + v.V22 - 1.75) +
           " is not more than its thickness 1 above the lower bore step V(25)/2 = " + Num(v.V25 / 2);
}

// `top` is the level of the body's upper face (V24, or V24 + V28 for the fixed-colour model);
// The kernel builds an arc of less than kOneChordArc degrees from one chord: a round arm end (variant
// A) that narrow runs as a chord across the arm's axis, nearer the axis than the arc. Where the
// tapped hole reaches past that chord, the end is built as two arcs meeting on the axis (the same
// circle), so that the hole stays inside the arm as it does on the arc.
constexpr double kOneChordArc = 36;

bool endInTwo(const Values3& v) {
    const double r = v.V21 / 2, half = std::asin(std::min(1.0, v.V22 / 2 / r)) * 180 / M_PI;
    const double chord = r * std::cos(half * M_PI / 180), tip = (v.V12 + v.V14) / 2;
    return 2 * half < kOneChordArc && tip + 1e-3 * r >= chord;
}

// `holes` the tapped holes in the arms' outer layer, `marks` their thread marks, `lugs` the four
// lugs. The style of the body and arms is set by the caller.
int32_t flangeModel(const char* model, int32_t O, const Values3& v, double top, bool holesOfMode, bool marksOfMode,
                    bool lugs, const std::string* style, std::string* missing) {
    const bool A = v.V11 == 50.0;
    const bool off = A && Fl3HolesOffArms(v.V11, v.V12, v.V14, v.V21);
    const bool holes = holesOfMode && !off, marks = marksOfMode && !off;
    const double r2 = A ? 47 * 0.5 : 55 * 0.5, r1 = A ? 40 * 0.5 : 42 * 0.5, r3 = r1 - 1;
    checkLines(model, v, r2, lugs);
    fl3CheckBore(model, v, r1);
    const double zK = A ? v.V26 : 0;
    const double Hi = A ? v.V25 - v.V13 - v.V26 - v.V15 : v.V24, Ho = A ? v.V15 : v.V25 - v.V13 - v.V24;
    fl3CheckArms(model, v, A, r2, Hi, Ho);
    const bool capRoom = fl3CapRoom(v);
    auto P = [O](double x, double y, double z) { return at(O, {x, y, z}); };
    const double cap = v.V26 + v.V22 - 1.75;
    const int32_t P1 = P(0, v.V17 / 2, 0), P2 = P(0, v.V17 / 2, top), P3 = P(0, v.V11 / 2, top),
                  P4 = P(0, v.V11 / 2, v.V25), P5 = P(0, r1, v.V25), P6 = P(0, r1, v.V25 / 2), P7 = P(0, r2, v.V25 / 2),
                  P8 = P(0, r2, 0);
    const double spread = A ? 0 : v.V21 / 2 * T;
    const int32_t P12 = P(-v.V22 / 2, v.V21 / 2, zK), P13 = P(-v.V22 / 2 - spread, 0, zK),
                  P14 = P(v.V22 / 2, v.V21 / 2, zK), P15 = P(v.V22 / 2 + spread, 0, zK);
    const int32_t P16 = P(-v.V16 / 2, v.V16 / 2, 0), P17 = P(-v.V16 / 2, 0, 0), P18 = P(0, v.V16 / 2, 0);
    const int32_t P21 = P(0, v.V12 / 2, v.V25 - v.V13);
    // Y1 at the arms' base on the axis, Y3 at O: main axis +z, reference +x.
    const int32_t Y1 = placement(O, {0, 0, zK}, {0, 0, 1}, {1, 0, 0});
    const int32_t C1 = circle(v.V21 / 2, Y1, 0), C2 = circle(r2, Y1, 0);
    const int32_t L1 = build3d::line(P12, P13), L2 = build3d::line(P14, P15);
    const int32_t Q1 = build3d::crossing(C1, L1), Q2 = build3d::crossing(C1, L2), Q3 = build3d::crossing(C2, L1),
                  Q4 = build3d::crossing(C2, L2);
    const int32_t Y2 = shifted(Y1, {0, v.V12 / 2, Hi});
    const int32_t C3 = circle(v.V14 / 2, Y2, 0);
    // A square as wide as the body or wider: its edges meet the body circle nowhere, and each lug
    // fills its quarter of the square outside the body, from the edges' middles P17 and P18 in
    // along the axes to the body circle (B, C) and round it.
    const bool middles = lugsFromMiddles(v);
    const Fl3Lug lug = Fl3LugShape(v.V16, v.V17, v.V18);
    int32_t Q5 = P17, Q6 = P18, Y3 = 0, B = 0, C = 0;
    if (lug.shape == Fl3Lug::kNone) {
    } else if (!middles) {
        const int32_t L3 = build3d::line(P16, P17), L4 = build3d::line(P16, P18);
        Y3 = placement(O, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});
        const int32_t C4 = circle(v.V17 / 2, Y3, 0);
        Q5 = build3d::crossing(C4, L3), Q6 = build3d::crossing(C4, L4);
    } else {
        Y3 = placement(O, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});
        B = P(0, v.V17 / 2, 0), C = P(-v.V17 / 2, 0, 0);
    }

    const int32_t G1 = polygonGroup({P1, P2, P3, P4, P5, P6, P7, P8});
    const int32_t E = A && endInTwo(v) ? P(0, v.V21 / 2, zK) : 0;  // the end arc's middle, outside the group
    const int32_t G2 = build3d::openGroup();
    const int32_t flank1 = build3d::line(Q1, Q3), flank2 = build3d::line(Q4, Q2);
    if (E != 0) {
        arc(v.V21 / 2, E, Q1, Y1, 1);  // the contour takes the group's elements last first
        arc(v.V21 / 2, Q2, E, Y1, 1);
    } else if (A) {
        arc(v.V21 / 2, Q2, Q1, Y1, 1);
    } else {
        const int32_t M = build3d::line(Q2, Q1);
        build3d::fillet(M, flank1, 1);
        build3d::fillet(flank2, M, 1);
    }
    arc(r2, Q3, Q4, Y1, 0);
    closeGroup();
    // A corner radius past the lug's sides: the circle V18 about CF = (-a + V18, a - V18), touching
    // both edges, crosses the chord Q5-Q6 (x - y = -(a + b)) in A and B either side of the centre's
    // foot; the lug is its sector from CF between them (the part of it inside the chord lies in
    // the body, as the filleted lug's chord does).
    int32_t A1 = 0, B1 = 0, CF = 0, YL = 0;
    if (lug.shape == Fl3Lug::kSector) {
        const double a = v.V16 / 2, r = v.V18, cx = -a + r, cy = a - r;
        const double off = (2 * r - lug.side) / std::sqrt(2.0), h = std::sqrt(r * r - off * off);
        const double fx = cx - off / std::sqrt(2.0), fy = cy + off / std::sqrt(2.0), d = h / std::sqrt(2.0);
        A1 = P(fx - d, fy - d, 0), B1 = P(fx + d, fy + d, 0);
        CF = P(cx, cy, 0);
        YL = placement(O, {cx, cy, 0}, {0, 0, 1}, {1, 0, 0});
    }
    const int32_t G3 = build3d::openGroup();
    if (lug.shape == Fl3Lug::kSector) {
        arc(v.V18, B1, A1, YL, 1);
        build3d::line(A1, CF);
        build3d::line(CF, B1);
    } else if (lug.shape == Fl3Lug::kFilleted) {
        const int32_t side1 = build3d::line(Q5, P16), side2 = build3d::line(P16, Q6);
        if (middles) {
            const bool wider = v.V16 > v.V17;  // else the edges touch the body at their middles
            if (wider) build3d::line(Q6, B);
            arc(v.V17 / 2, C, B, Y3, 0);
            if (wider) build3d::line(C, Q5);
        } else {
            build3d::line(Q6, Q5);
        }
        build3d::fillet(side1, side2, v.V18);
    }
    closeGroup();
    int32_t G4 = 0;
    if (A && capRoom) {
        const int32_t P22 = P(0, r1, cap), P23 = P(0, 0, cap), P24 = P(0, 0, cap - 1), P25 = P(0, r3, cap - 1),
                      P26 = P(0, r3, v.V25 / 2);
        G4 = polygonGroup({P6, P22, P23, P24, P25, P26});
    }
    const int32_t K1 = build3d::contour({G1}), K2 = build3d::contour({G2}), K2o = shifted(K2, {0, 0, Hi});
    const int32_t K3 = build3d::contour({C3}), K4 = lug.shape == Fl3Lug::kNone ? 0 : build3d::contour({G3});
    // A hole that reaches the arm's inner edge on the bore notches it, one within a hundredth of the
    // arm's end crosses the end's chords: cut from the layer once built.
    const bool notch = holes && !(v.V12 / 2 - v.V14 / 2 > r2 && v.V12 / 2 + v.V14 / 2 < 0.99 * fl3ArmReach(v, A));
    const int32_t F1 = surface(K1), F2 = surface(K2), F3 = holes && !notch ? surface(K2o, {K3}) : surface(K2o),
                  F4 = K4 == 0 ? 0 : surface(K4);
    const int32_t X = axis(O, {0, 0, 1});
    if (style) surfaceStyle(*style);
    std::vector<Built> solids{{"body", revolve(F1, X)}};
    auto four = [&](const char* name, int32_t first) {
        solids.push_back({name, first});
        for (int i = 1; i < 4; ++i) solids.push_back({name, rotated(solids.back().id, O, 90, 0, 0)});
    };
    four("arm's inner layer", extrude(F2, {0, 0, 1}, Hi));
    four("arm's outer layer", extrude(F3, {0, 0, 1}, Ho));
    if (notch) {
        // A cylinder a little longer than the layer at each hole.
        const int32_t C5 = circle(v.V14 / 2, shifted(Y1, {0, v.V12 / 2, Hi - 1}), 0);
        int32_t cutter = extrude(surface(build3d::contour({C5})), {0, 0, 1}, Ho + 2);
        for (size_t i = solids.size() - 4; i < solids.size(); ++i) {
            int32_t& id = solids[i].id;
            id = id == 0 || cutter == 0 ? 0 : DIFFERENCE_SLD(&id, &cutter, &cad);
            cutter = rotated(cutter, O, 90, 0, 0);
        }
    }
    if (lugs && lug.shape == Fl3Lug::kNone)
        build3d::optionalPiece(
            "the lugs",
            v.V16 * std::sqrt(2.0) > v.V17
                ? "V(18) = " + Num(v.V18) + " rounds the corners of the square V(16) = " + Num(v.V16) +
                      " into the body V(17) = " + Num(v.V17)
                : "the corners of the square V(16) = " + Num(v.V16) + " lie within the body V(17) = " + Num(v.V17),
            [] { return 0; });
    else if (lugs)
        four("lug", extrude(F4, {0, 0, 1}, v.V24));
    if (marks) {
        int32_t at21 = P21;
        double outer = v.V14, core = v.V14 * kSingle0p8, length = Ho, chamfer = 45;
        int32_t mark = SLD_TAPER_RED(&at21, &outer, &core, &length, &chamfer);
        rotate(mark, P21, 0, 0, 90);
        // A hole across the round end: its mark is kept to the arm's outer layer, the part of a
        // cylinder round the hole outside the layer taken from it.
        if (A && v.V12 / 2 + v.V14 / 2 > v.V21 / 2 && mark != 0) {
            surfaceStyle("solid_surface_red");  // the style the results take, as the mark's own
            int32_t layer = extrude(F3, {0, 0, 1}, Ho);
            const int32_t C6 = circle(v.V14 / 2 + 1, shifted(Y1, {0, v.V12 / 2, Hi - 1}), 0);
            int32_t outside = extrude(surface(build3d::contour({C6})), {0, 0, 1}, Ho + 2);
            outside = outside == 0 || layer == 0 ? 0 : DIFFERENCE_SLD(&outside, &layer, &cad);
            mark = outside == 0 ? 0 : DIFFERENCE_SLD(&mark, &outside, &cad);
            surfaceStyle("solid_surface");
        }
        four("thread mark", mark);
    }
    surfaceStyle("solid_surface_DarkSlateGray");
    const int32_t capId = !A        ? 0
                          : capRoom ? revolve(surface(build3d::contour({G4})), X)
                                    : build3d::optionalPiece("the cap", fl3NoCapRoom(v), [] { return 0; });
    if (A && capRoom && marksOfMode) solids.push_back({"cap", capId});
    if (holesOfMode && off)
        build3d::optionalPiece("the tapped holes",
                               "V(14) = " + Num(v.V14) + " on the circle V(12) = " + Num(v.V12) + " lie wholly " +
                                   (v.V12 / 2 > 47 * 0.5 ? "past the arms' ends V(21) = " + Num(v.V21)
                                                         : std::string("inside the bore 47 the arms stand on")),
                               [] { return 0; });
    const int32_t group = gatherBuilt(model, solids, missing);
    if (A && capRoom && !marksOfMode) {
        if (capId == 0) {
            *missing += (missing->empty() ? "" : "; ") + std::string(model) + ": the cap was not built";
        } else if (group != 0) {
            int32_t g = group, c = capId;
            ADD_ENT_GRP(&g, &c);
        }
    }
    return group;
}

}  // namespace

double Fl3DiagonalReach(double V16, double V17, double V18) {
    const bool lugs = Fl3LugShape(V16, V17, V18).shape != Fl3Lug::kNone;
    const double corner = std::sqrt(2.0) * V16 - 2 * (std::sqrt(2.0) - 1) * V18;
    return lugs ? std::max(corner, V17) : V17;
}

bool Fl3HolesOffArms(double V11, double V12, double V14, double V21) {
    if (V11 != 50.0) return false;
    const double centre = V12 / 2, radius = V14 / 2;
    return centre + radius <= 47 * 0.5 || centre - radius >= V21 / 2;
}

double Fl3HoleBore(double V11, double V25, double V13, double V15, double V24) {
    const bool A = V11 == 50.0;
    const double r2 = A ? 47 : 55, r1 = A ? 40 : 42;
    const double bottom = A ? V25 - V13 - V15 : V24;  // the outer layer's lower face
    return bottom >= V25 / 2 && V13 >= 0 && V11 >= r2 ? r1 : r2;
}

void IVSYFL3KT_VIEW11(int32_t* O, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19, double* V20, double* V21, double* V22, double* V24,
                      double* V25, double* V26, double* V28, int32_t* mode) {
    const Values3 v{*V11, *V12, *V13, *V14, *V15, *V16, *V17, *V18, *V21, *V22, *V24, *V25, *V26};
    const int32_t P = *O;
    const double d = *V20, k = *V28, circleRadius = *V19 / 2, level = *V24;
    const bool first = *mode == 1;
    RequireSocketBelowRounding("IVSYFL3KT_SOLID11", "V(20)", d, "V(28)", k);
    DriveFlange(
        "IVSYFL3KT",
        [&] {
            const double limit = Fl3DiagonalReach(v.V16, v.V17, v.V18) + std::max(0.0, d);
            if (!(*V19 < limit)) {
                build3d::optionalPiece("the screw heads",
                                       "V(20) = " + Num(d) + " on the bolt circle V(19) = " + Num(*V19) +
                                           " reach onto no part: the outline reaches " +
                                           Num(Fl3DiagonalReach(v.V16, v.V17, v.V18) / 2) +
                                           " from the axis on the diagonals",
                                       [] { return 0; });
                return SocketHeads{{}, d, k, d * 0.5, k * 0.5, d * kSingle0p1, true};
            }
            SocketHeads h{{at(P, {0, circleRadius, level})}, d, k, d * 0.5, k * 0.5, d * kSingle0p1, true};
            rotate(h.points[0], P, 45, 0, 0);
            for (int i = 0; i < 3; ++i) h.points.push_back(rotated(h.points.back(), P, 90, 0, 0));
            return h;
        },
        [&](std::string* missing) {
            const std::string style = BodyStyle();
            return flangeModel("IVSYFL3KT_SOLID11", P, v, v.V24, first, first, true, &style, missing);
        });
}

void IVSYFL3KT_VIEW13(int32_t* O, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V21, double* V22, double* V24, double* V25, double* V26,
                      double* V28, int32_t* mode) {
    const Values3 v{*V11, *V12, *V13, *V14, *V15, *V16, *V17, *V18, *V21, *V22, *V24, *V25, *V26};
    surfaceStyle(styleField("solid_surface_deepskyblue4", 26));
    std::string missing;
    const int32_t group =
        flangeModel("IVSYFL3KT_SOLID13", *O, v, v.V24 + *V28, *mode == 3, false, false, nullptr, &missing);
    FixInOpenSet(group);
    if (!missing.empty()) throw PartFault(missing);
}

}  // namespace tivrend::sy
