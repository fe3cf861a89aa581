// The simplified housing of IVTAGH2KT to IVTAGH5KT: nine extrusions in fixed styles (the housing
// sections, the plan body, the flange body, two lugs, the grey cylinder in the bore, the
// octagonal boss and the side plate); IVTAGH3KT and IVTAGH5KT add bolt holes through the lugs
// and the flange body.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "build3d.h"
#include "ivtagh2kt_calls.h"
#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

constexpr double kQuarterTurn = 0.7853981573134661;  // pi/4 in single precision

// The values of the housing, A(1) to A(37) in the order of IVTAGH2KT_SOLID13.
struct HousingValues {
    double a[38] = {};
    double operator()(int n) const { return a[n]; }
};

// Where the plan body's slots and notches end in x, and in which order the flange body's lines
// go to the contour builder: the plain housing and the one with bolt holes differ in these only.
struct HousingForm {
    double xb, xc;
    bool boltOrder;
};

// Refuses, before anything is built, a flange plate whose start y = -A13 lies below the flange
// end y = -A5, the housing's lowest edge (the plate would hang below it; from between the
// step -A5 + A12 and the end the body's outline runs from the plate's start in to the slot's
// bottom as from above the step), and a plan body whose
// end y = -A5 + A11 reaches the lugs' notches y = A14 - A35 or the fork's pocket's top: above the
// plate's start the plate's slots open through the plan body's end, above the plate or on its
// top there are none. Every driver passes V(17), V(45), V(46) and V(60).
void refusePlanEnd(const char* model, const HousingValues& A) {
    const double pe = -A(5) + A(11), t = std::tan(kQuarterTurn) * (0.5 * A(4) - 0.5 * A(1));
    if (!(pe <= -A(13))) {
        if (!(-A(13) > -A(5) - kKernelTolerance))
            Refuse(model, "the flange plate's start -V(60) = " + Num(-A(13)) +
                              " must lie above the flange end -V(17) = " + Num(-A(5)) +
                              " or on it, the housing's lowest edge");
        if (!(pe < A(14) - A(35) - kKernelTolerance && pe < -A(13) + A(15) + t - kKernelTolerance))
            Refuse(model, "the plan body's end V(45) - V(17) = " + Num(pe) +
                              " must lie below the lugs' notches V(61) - V(62) = " + Num(A(14) - A(35)) +
                              " and the fork's top " + Num(-A(13) + A(15) + t));
    }
}

// The outer housing section runs from its tip A6 + A7 to the housing's top A14: with the two level
// it has no length, and the housing goes without it, saying so.
bool outerSectionLeftOut(const HousingValues& A) { return std::fabs(A(14) - A(6) - A(7)) <= kKernelTolerance; }

// How far from the axis the far end component reaches the housing's end face, where the boss
// stands (its disc, its rib plates across and along the boss's length): set by the model's
// driver around the housing; of none (a housing built on its own) nothing else holds the boss.
thread_local double endComponentsReach = -1;

// The octagonal boss stands on the outer section's end face. With the section left out it is
// held only where it reaches the plan body's end face (up to the lugs' notches A14 - A35), a
// lug's inner face A34 across the lugs' height or the far end component (out to `endReach` from
// the axis); clear of all it would stand apart: every code refuses that size, naming the values.
std::string bossApart(const HousingValues& A, double endReach) {
    if (!outerSectionLeftOut(A)) return {};
    const double foot = A(6) - A(37), end = foot + A(28), low = std::min(foot, A(14));
    const double t = std::tan(kQuarterTurn) * (0.5 * A(4) - 0.5 * A(1)), notch = A(14) - A(35);
    if (low <= notch + kKernelTolerance) return {};
    const double nearest = foot > 0 ? foot : (end < 0 ? -end : 0);
    if (nearest < endReach - kKernelTolerance) return {};
    // The boss's half height: A29/2 at its ends (and below its foot), A27/2 over its middle A30.
    const double m = foot + 0.5 * A(28), f = 0.5 * A(30);
    auto half = [&](double y) {
        if (y <= foot || y >= end) return 0.5 * A(29);
        if (y < m - f) return 0.5 * A(29) + (0.5 * A(27) - 0.5 * A(29)) * (y - foot) / (m - f - foot);
        if (y > m + f) return 0.5 * A(29) + (0.5 * A(27) - 0.5 * A(29)) * (end - y) / (end - m - f);
        return 0.5 * A(27);
    };
    const double a = std::max(low, notch - t), b = std::min(end, A(14) + t);
    if (a <= b + kKernelTolerance) {
        double reach = std::max(half(a), half(b));
        for (double y : {m - f, m + f})
            if (y > a && y < b) reach = std::max(reach, half(y));
        if (reach >= A(34) - kKernelTolerance) return {};
    }
    std::string why =
        "the outer housing section it stands on has no length (V(18) + V(19) = " + Num(A(6) + A(7)) +
        " at V(61) = " + Num(A(14)) + "); from y = " + std::string(foot <= A(14) ? "V(18) - V(26)" : "V(61)") + " = " +
        Num(low) + " it stays above the lugs' notches V(61) - V(62) = " + Num(notch) +
        ", its half height (V(22)/2 = " + Num(0.5 * A(27)) + " over its middle, V(24)/2 = " + Num(0.5 * A(29)) +
        " at its ends) within the lugs' inner faces V(39) = " + Num(A(34));
    if (endReach >= 0) why += " and beyond the far end component, which reaches " + Num(endReach) + " from the axis";
    return why + ": nothing holds it";
}
std::string bossApart(const HousingValues& A) { return bossApart(A, endComponentsReach); }

// The side plate runs from A21 before the boss's end to 0.5 past the bored section's start A18:
// with A21 at or below A18 - 0.5 it has no width.
bool sidePlateLeftOut(const HousingValues& A) { return !(A(21) - A(18) + 0.5 > kKernelTolerance); }

std::array<int32_t, 9> buildHousing(const HousingValues& A, const HousingForm& form) {
    const double X0 = 0.5 * A(16) - 0.5 * A(20), X1 = 0.5 * A(16) + 0.5 * A(20), X2 = X1 + A(19) - A(18);
    const double XF = 0.5 * A(16) - 0.5 * A(17);
    const double t = std::tan(kQuarterTurn) * (0.5 * A(4) - 0.5 * A(1));
    const double h1 = 0.5 * A(1), y0 = -A(5);
    std::array<int32_t, 9> s{};

    if (outerSectionLeftOut(A)) {
        build3d::optionalPiece("the outer housing section",
                               "its tip V(18) + V(19) = " + Num(A(6) + A(7)) +
                                   " at the housing's top V(61) = " + Num(A(14)) + ": a section of no length",
                               [] { return 0; });
    } else if (const double tip = A(6) + A(7), full = y0 + A(8); full > tip && full > A(14)) {
        // 1. outer housing section, its full height past the housing's top: it widens from its
        // tip towards it and ends at the top, cut there.
        Frame f(FrameKind::Axial, {X1, 0, 0});
        const double half = 0.5 * A(3) + (h1 - 0.5 * A(3)) * (A(14) - tip) / (full - tip);
        auto H = points(f, {{tip, 0.5 * A(3)}, {tip, -0.5 * A(3)}, {A(14), -half}, {A(14), half}});
        s[0] = extrudeStyled(f, lines(H, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}), {}, -1, A(18) - A(19), kBlue);
    } else {  // 1. outer housing section
        Frame f(FrameKind::Axial, {X1, 0, 0});
        auto H = points(f, {{A(6) + A(7), 0.5 * A(3)},
                            {A(6) + A(7), -0.5 * A(3)},
                            {y0 + A(8), -h1},
                            {A(14), -h1},
                            {A(14), h1},
                            {y0 + A(8), h1}});
        s[0] =
            extrudeStyled(f, lines(H, {{1, 2}, {3, 4}, {6, 1}, {2, 3}, {5, 6}, {4, 5}}), {}, -1, A(18) - A(19), kBlue);
    }
    {  // 2. bored housing section
        Frame f(FrameKind::Axial, {X2, 0, 0});
        const std::vector<build3d::Planar> corners =
            gh2::BoredSectionOutline(y0 + A(9), 0.5 * A(3), y0 + A(10), h1, y0 + A(11), A(36), A(14));
        std::vector<UV> uv;
        for (build3d::Planar c : corners) uv.push_back({c.u, c.v});
        auto B = points(f, uv);
        auto outline = lines(B, {{1, 2}, {8, 9}, {10, 1}, {6, 5}, {7, 8}, {2, 3}, {7, 6}, {9, 10}, {5, 4}, {3, 4}});
        // The bore is a hole in the section's face, or, across its edge or its slot, cut out of it:
        // a cylinder from 1 before its face to 1 past its back.
        const double depth = A(20) + A(19) - A(18);
        if (HoleMeetsOutline(corners, {A(32), -A(31)}, 0.5 * A(33)) == HoleIn::Inside) {
            s[1] = extrudeStyled(f, outline, {f.circle(0.5 * A(33), A(32), -A(31))}, -1, depth, kBlue);
        } else {
            int32_t section = extrudeStyled(f, outline, {}, -1, depth, kBlue);
            Frame c(FrameKind::Axial, {X2 + 1, 0, 0});
            // A corner the bore reaches across both sides of (the housing's top and the slot's
            // side) is taken first, from beyond the corner to the bore's centre: inside the bore
            // it would stand a hair proud of the bore's faceted wall, cut off by it a chip free of
            // the section.
            for (const std::vector<build3d::Planar>& corner :
                 build3d::BoreCornerCutters(corners, {A(32), -A(31)}, 0.5 * A(33))) {
                if (section == 0) break;
                std::vector<UV> taken;
                for (build3d::Planar q : corner) taken.push_back({q.u, q.v});
                int32_t taker = extrudeStyled(c, build3d::closedLines(points(c, taken)), {}, -1, depth + 2, kBlue);
                section = taker == 0 ? 0 : differenceStyled(section, taker);
            }
            int32_t cutter = extrudeStyled(c, {c.circle(0.5 * A(33), A(32), -A(31))}, {}, -1, depth + 2, kBlue);
            s[1] = section != 0 && cutter != 0 ? differenceStyled(section, cutter) : 0;
        }
    }
    {  // 3. plan body
        Frame f(FrameKind::Plan, {0, 0, h1});
        const double xb = form.xb, xc = form.xc, yf = -A(13), yb = -A(13) + A(15), yn = A(14) - A(35);
        const double pe = y0 + A(11);
        if (std::fabs(xb - X0) <= 0.25 * kKernelTolerance) {
            // The flange body flush with the plan body: slots of no width, and the body is the
            // block from its end up.
            auto Q = points(f, {{X0, pe}, {X0, A(14)}, {X1, A(14)}, {X1, pe}});
            s[2] = extrudeStyled(f, lines(Q, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}), {}, -1, A(1), kBlue);
        } else if (pe > yf) {
            // The plan body's end above the flange plate's start: the plate's slots open through
            // its end, or, with the plate below the end or its top on it (within the kernel's
            // tolerance: the slots' sides there have no length), there are none.
            std::vector<UV> uv;
            if (pe < yb - kKernelTolerance)
                uv = {{xb, pe},    {xb, yb}, {X0, yb}, {X0, yn}, {xb, yn}, {xb, A(14)},
                      {xc, A(14)}, {xc, yn}, {X1, yn}, {X1, yb}, {xc, yb}, {xc, pe}};
            else
                uv = {{X0, pe}, {X0, yn}, {xb, yn}, {xb, A(14)}, {xc, A(14)}, {xc, yn}, {X1, yn}, {X1, pe}};
            auto Q = points(f, uv);
            std::vector<int32_t> outline;
            for (size_t k = 0; k < Q.size(); ++k) outline.push_back(build3d::line(Q[k], Q[(k + 1) % Q.size()]));
            s[2] = extrudeStyled(f, outline, {}, -1, A(1), kBlue);
        } else {
            auto P = points(f, {{X0, y0 + A(11)},
                                {X0, yf},
                                {xb, yf},
                                {xb, yb},
                                {X0, yb},
                                {X0, yn},
                                {xb, yn},
                                {xb, A(14)},
                                {xc, A(14)},
                                {xc, yn},
                                {X1, yn},
                                {X1, yb},
                                {xc, yb},
                                {xc, yf},
                                {X1, yf},
                                {X1, y0 + A(11)}});
            auto outline = lines(P, {{1, 2},
                                     {9, 10},
                                     {2, 3},
                                     {15, 16},
                                     {16, 1},
                                     {4, 5},
                                     {6, 7},
                                     {8, 9},
                                     {11, 12},
                                     {3, 4},
                                     {7, 8},
                                     {13, 14},
                                     {10, 11},
                                     {14, 15},
                                     {5, 6},
                                     {12, 13}});
            s[2] = extrudeStyled(f, outline, {}, -1, A(1), kBlue);
        }
    }
    {  // 4. flange body
        Frame f(FrameKind::Axial, {XF, 0, 0});
        const double yb = -A(13) + A(15);
        // Below the plate the body narrows to the housing's height at the plan body's end, or, with
        // that end above the plate's start, at the plate's start.
        const double yn = std::min(y0 + A(11), -A(13));
        // A plate starting at the flange end (within the kernel's tolerance) leaves no body below
        // it: the outline runs across the plate's start.
        // The body's outline from the plate's lower end on: round the recess to the plate's upper end.
        auto withRecess = [&](std::vector<UV> corners) {
            corners.insert(corners.end(), {{t + yb, -h1},
                                           {t + yb, -A(34)},
                                           {y0 + A(11), -A(34)},
                                           {y0 + A(11), A(34)},
                                           {t + yb, A(34)},
                                           {t + yb, h1}});
            return build3d::closedLines(points(f, corners));
        };
        if (!(-A(13) > y0 + kKernelTolerance)) {
            s[3] =
                extrudeStyled(f, withRecess({{yb, 0.5 * A(4)}, {y0, 0.5 * A(4)}, {y0, -0.5 * A(4)}, {yb, -0.5 * A(4)}}),
                              {}, 1, A(17), kBlue);
        } else if (!(y0 + A(12) < yn - kKernelTolerance)) {
            // The step at or above the narrowing's end: the run at the housing's height between
            // them has no length, and the body narrows from the plate's start straight on to the
            // step, down to the flange end's height.
            s[3] = extrudeStyled(f,
                                 withRecess({{yb, 0.5 * A(4)},
                                             {-A(13), 0.5 * A(4)},
                                             {yn, h1},
                                             {y0, 0.5 * A(2)},
                                             {y0, -0.5 * A(2)},
                                             {yn, -h1},
                                             {-A(13), -0.5 * A(4)},
                                             {yb, -0.5 * A(4)}}),
                                 {}, 1, A(17), kBlue);
        } else {
            auto F = points(f, {{yb, 0.5 * A(4)},
                                {-A(13), 0.5 * A(4)},
                                {yn, h1},
                                {y0 + A(12), h1},
                                {y0, 0.5 * A(2)},
                                {y0, -0.5 * A(2)},
                                {y0 + A(12), -h1},
                                {yn, -h1},
                                {-A(13), -0.5 * A(4)},
                                {yb, -0.5 * A(4)},
                                {t + yb, -h1},
                                {t + yb, -A(34)},
                                {y0 + A(11), -A(34)},
                                {y0 + A(11), A(34)},
                                {t + yb, A(34)},
                                {t + yb, h1}});
            auto outline = form.boltOrder ? lines(F, {{16, 1},
                                                      {10, 11},
                                                      {9, 10},
                                                      {2, 3},
                                                      {15, 16},
                                                      {7, 8},
                                                      {1, 2},
                                                      {4, 5},
                                                      {12, 13},
                                                      {5, 6},
                                                      {13, 14},
                                                      {14, 15},
                                                      {6, 7},
                                                      {3, 4},
                                                      {11, 12},
                                                      {8, 9}})
                                          : lines(F, {{1, 2},
                                                      {12, 13},
                                                      {16, 1},
                                                      {11, 12},
                                                      {8, 9},
                                                      {5, 6},
                                                      {2, 3},
                                                      {15, 16},
                                                      {13, 14},
                                                      {10, 11},
                                                      {7, 8},
                                                      {4, 5},
                                                      {9, 10},
                                                      {6, 7},
                                                      {3, 4},
                                                      {14, 15}});
            s[3] = extrudeStyled(f, outline, {}, 1, A(17), kBlue);
        }
    }
    // 5, 6. the lugs at +z and -z: the same local points in the axial and the mirrored frame
    for (int k = 0; k < 2; ++k) {
        Frame f(k == 0 ? FrameKind::Axial : FrameKind::MirroredAxial, {XF, 0, 0});
        auto L = points(f, {{A(14) + t, A(34)},
                            {A(14) + t, h1},
                            {A(14), 0.5 * A(4)},
                            {A(14) - A(35), 0.5 * A(4)},
                            {A(14) - A(35) - t, h1},
                            {A(14) - A(35) - t, A(34)}});
        s[4 + k] = extrudeStyled(f, lines(L, {{1, 2}, {3, 4}, {2, 3}, {5, 6}, {6, 1}, {4, 5}}), {}, k == 0 ? 1 : -1,
                                 A(17), kBlue);
    }
    {  // 7. grey cylinder in the bore
        Frame f(FrameKind::Axial, {X2, 0, 0});
        s[6] = extrudeStyled(f, {f.circle(0.5 * A(33), A(32), -A(31))}, {}, -1, A(20) + A(19) - A(18), kGrey);
    }
    if (const std::string apart = bossApart(A); !apart.empty()) {
        build3d::optionalPiece("the octagonal boss", apart, [] { return 0; });
    } else {  // 8. octagonal boss
        Frame f(FrameKind::Axial, {X1, 0, 0});
        const double foot = A(6) - A(37);
        const std::vector<UV> c = octagonCorners(foot, A(28), A(27), A(29), A(30));
        std::vector<UV> corners{c[6], c[5], c[4], c[3], c[2], c[1], c[0], c[7]};
        // The boss stands on the outer section's end face, which reaches up to the higher of its
        // tip A6 + A7 and the housing's top A14: with its foot above that its end faces run
        // straight on down to it, so that it does not hang in the air beside the section.
        const double reach = std::max(A(6) + A(7), A(14));
        const bool down = reach < foot - kKernelTolerance;
        if (down) {
            corners.push_back({reach, c[1].v});
            corners.push_back({reach, c[0].v});
        }
        auto O = points(f, corners);
        const std::vector<int32_t> outline =
            down ? lines(O, {{1, 2}, {7, 8}, {6, 9}, {9, 10}, {10, 7}, {3, 4}, {5, 6}, {2, 3}, {8, 1}, {4, 5}})
                 : lines(O, {{1, 2}, {7, 8}, {6, 7}, {3, 4}, {5, 6}, {2, 3}, {8, 1}, {4, 5}});
        s[7] = extrudeStyled(f, outline, {}, 1, A(19), kBlue);
    }
    {  // 9. side plate
        Frame f(FrameKind::Plan, {0, 0, -0.5 * A(26)});
        const double xs = X1 + A(19) - A(21), top = A(6) + A(7), width = X2 + 0.5 - xs;
        // With its edge at or past 0.5 beyond the bored section's start it has no width and lies
        // within that section: the housing goes without it and its hole, saying so.
        if (sidePlateLeftOut(A)) {
            build3d::optionalPiece("the side plate 9 and its hole",
                                   "V(12) = " + Num(A(21)) + " at or below V(59) - 0.5 = " + Num(A(18) - 0.5) +
                                       ": a side plate of no width, within the bored section's start",
                                   [] { return 0; });
            return s;
        }
        // Its corner cut at 45 degrees from the height A25 up to its top, or, where the cut is as
        // wide as the plate or wider, across the plate to its far edge; a corner at or above the
        // top is none, and the plate is square.
        std::vector<int32_t> outline;
        if (!(A(25) < top)) {
            auto S = points(f, {{X2 + 0.5, y0 + A(10)}, {xs, y0 + A(10)}, {xs, top}, {X2 + 0.5, top}});
            outline = lines(S, {{1, 2}, {4, 1}, {2, 3}, {3, 4}});
        } else if (top - A(25) < width) {
            auto S = points(
                f, {{X2 + 0.5, y0 + A(10)}, {xs, y0 + A(10)}, {xs, A(25)}, {xs + top - A(25), top}, {X2 + 0.5, top}});
            outline = lines(S, {{1, 2}, {5, 1}, {2, 3}, {4, 5}, {3, 4}});
        } else {
            auto S = points(f, {{X2 + 0.5, y0 + A(10)}, {xs, y0 + A(10)}, {xs, A(25)}, {X2 + 0.5, A(25) + width}});
            outline = lines(S, {{1, 2}, {4, 1}, {2, 3}, {3, 4}});
        }
        // Its hole (of diameter 0 none): inside the plate a hole in its face; across its edge cut
        // out of it as a notch, a cylinder from 1 before the plate to 1 past it; clear beside it
        // none.
        const double bottom = y0 + A(10);
        const std::vector<build3d::Planar> corners =
            !(A(25) < top) ? std::vector<build3d::Planar>{{xs, bottom}, {X2 + 0.5, bottom}, {X2 + 0.5, top}, {xs, top}}
            : top - A(25) < width ? std::vector<build3d::Planar>{{xs, bottom},
                                                                 {X2 + 0.5, bottom},
                                                                 {X2 + 0.5, top},
                                                                 {xs + top - A(25), top},
                                                                 {xs, A(25)}}
                                  : std::vector<build3d::Planar>{
                                        {xs, bottom}, {X2 + 0.5, bottom}, {X2 + 0.5, A(25) + width}, {xs, A(25)}};
        const HoleIn meets = A(24) > 0 ? HoleMeetsOutline(corners, {xs + A(23), A(22)}, 0.5 * A(24)) : HoleIn::Clear;
        std::vector<int32_t> holes;
        if (meets == HoleIn::Inside) holes.push_back(f.circle(0.5 * A(24), xs + A(23), A(22)));
        s[8] = extrudeStyled(f, outline, holes, 1, A(26), kBlue);
        if (meets == HoleIn::Across && s[8] != 0) {
            Frame g(FrameKind::Plan, {0, 0, -0.5 * A(26) - 1});
            int32_t cutter = extrudeStyled(g, {g.circle(0.5 * A(24), xs + A(23), A(22))}, {}, 1, A(26) + 2, kBlue);
            s[8] = cutter == 0 ? 0 : differenceStyled(s[8], cutter);
        }
    }
    return s;
}

const char* const kSolidNames[9] = {
    "outer housing section", "bored housing section", "plan body", "flange body", "lug at +z", "lug at -z",
    "grey cylinder",         "octagonal boss",        "side plate"};

// A bolt-hole cylinder along z from the start point, 0.1 inside the inner face to 0.1 beyond the
// outer one.
int32_t boltCylinder(double x, double y, double z, int sign, double radius, double depth) {
    Frame f(FrameKind::Plan, {x, y, z});
    return extrudeStyled(f, {f.circle(radius, 0, 0)}, {}, sign, depth, kBlue);
}

}  // namespace

int32_t IVTAGH2KT_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, std::string* missing) {
    const double* in[] = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                          a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37};
    HousingValues A;
    for (int n = 1; n <= 37; ++n) A.a[n] = *in[n - 1];
    refusePlanEnd("IVTAGH2KT_SOLID13", A);
    gh2::RequirePlanBodySlots("IVTAGH2KT_SOLID13", A(17), A(20));
    const bool within = gh2::FlangeBodyWithin(A(17), A(20));
    if (within)
        build3d::optionalPiece("the plan body's slots",
                               "the flange body's length V(63) = " + Num(A(17)) +
                                   (gh2::FlangeBodyFlush(A(17), A(20)) ? " at" : " within") +
                                   " the plan body's length V(79) = " + Num(A(20)) + ": slots of no width",
                               [] { return 0; });
    const double quarter = within ? 0 : 0.25 * (A(17) - A(20));
    auto s = buildHousing(A, {0.5 * A(16) - 0.5 * A(20) + quarter, 0.5 * A(16) + 0.5 * A(20) - quarter, false});
    std::vector<Built> solids;
    const bool noBoss = !bossApart(A).empty();
    for (int i = outerSectionLeftOut(A) ? 1 : 0; i < (sidePlateLeftOut(A) ? 8 : 9); ++i)
        if (i != 7 || !noBoss) solids.push_back({kSolidNames[i], s[static_cast<size_t>(i)]});
    return gatherBuilt("IVTAGH2KT_SOLID13", solids, missing);
}

int32_t IVTAGH3KT_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, double* a38, double* a39, double* a40, double* a41,
                          std::string* missing) {
    // A38 to A41 take the roles of A34 to A37 of the plain housing; A34 to A37 place the bolt holes.
    const double* in[] = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                          a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a38, a39, a40, a41};
    HousingValues A;
    for (int n = 1; n <= 37; ++n) A.a[n] = *in[n - 1];
    refusePlanEnd("IVTAGH3KT_SOLID13", A);
    const double holeY = *a34, flangeY = -*a35, spacing = *a36, r = 0.5 * *a37;
    const double xm = 0.5 * A(16);
    auto s = buildHousing(A, {xm - 0.5 * spacing + r, xm + 0.5 * spacing - r, true});
    const double depth = 0.5 * A(4) - A(34) + kSingle02, zL = -A(34) + kSingle01, zU = A(34) - kSingle01;
    const double x1 = xm - 0.5 * spacing, x2 = xm + 0.5 * spacing;
    // A hole clear beside its piece (the lugs from A14 - A35 - t to A14 + t across y, the flange
    // body's plate up to -A13 + A15 + t, its tapers t = (A4 - A1)/2 wide) cuts nothing; one across
    // a piece's edge cuts a notch out of it.
    const double t = std::tan(kQuarterTurn) * (0.5 * A(4) - 0.5 * A(1));
    auto clear = [r](double y, double low, double high) {
        return y + r < low - kKernelTolerance || y - r > high + kKernelTolerance;
    };
    const bool lugClear = clear(holeY, A(14) - A(35) - t, A(14) + t);
    const bool flangeClear = clear(flangeY, -A(5) + A(11), -A(13) + A(15) + t);
    // The cylinders first, in this order, then the cuts (-1 for a hole that cuts nothing).
    auto bolt = [&](bool clearOf, double x, double y, double z, int sign) {
        return clearOf ? -1 : boltCylinder(x, y, z, sign, r, depth);
    };
    int32_t c[18] = {};
    c[10] = bolt(lugClear, x1, holeY, zL, -1);
    c[11] = bolt(lugClear, x2, holeY, zL, -1);
    c[12] = bolt(flangeClear, x1, flangeY, zL, -1);
    c[13] = bolt(flangeClear, x2, flangeY, zL, -1);
    c[14] = bolt(lugClear, x1, holeY, zU, 1);
    c[15] = bolt(lugClear, x2, holeY, zU, 1);
    c[16] = bolt(flangeClear, x1, flangeY, zU, 1);
    c[17] = bolt(flangeClear, x2, flangeY, zU, 1);
    auto cut = [](int32_t piece, int32_t cylinder) { return cylinder < 0 ? piece : differenceStyled(piece, cylinder); };
    const int32_t flange = s[3], lugUp = s[4], lugDown = s[5];
    int32_t d1 = cut(lugUp, c[14]);
    int32_t d3 = cut(cut(lugDown, c[10]), c[11]);
    int32_t d7 = cut(cut(cut(cut(flange, c[12]), c[13]), c[16]), c[17]);
    int32_t d8 = cut(d1, c[15]);
    std::vector<Built> solids = {{kSolidNames[0], s[0]}, {kSolidNames[1], s[1]},  {kSolidNames[2], s[2]},
                                 {kSolidNames[6], s[6]}, {kSolidNames[7], s[7]},  {kSolidNames[8], s[8]},
                                 {"cut lug at -z", d3},  {"cut flange body", d7}, {"cut lug at +z", d8}};
    if (sidePlateLeftOut(A)) solids.erase(solids.begin() + 5);
    if (!bossApart(A).empty()) solids.erase(solids.begin() + 4);
    if (outerSectionLeftOut(A)) solids.erase(solids.begin());
    return gatherBuilt("IVTAGH3KT_SOLID13", solids, missing);
}

bool gh2::FlangeBodyFlush(double flange, double body) { return std::fabs(flange - body) <= kKernelTolerance; }
bool gh2::FlangeBodyWithin(double flange, double body) { return !(flange > body) || FlangeBodyFlush(flange, body); }

void gh2::RequirePlanBodySlots(const char* routine, double flange, double body) {
    // The slots run in a quarter of the flange body's overhang: with none, or the flange body
    // within the plan body's ends, there are none (the plan body goes without them,
    // FlangeBodyWithin); with more than half the plan body's length they meet and the body's
    // outline crosses itself (the kernel built no plan body); met, the body falls apart in two
    // bands across the plate.
    if (!(flange < 3 * body))
        Refuse(routine, "the flange body's length V(63) = " + Num(flange) +
                            " must lie below three times the plan body's length V(79) = " + Num(body) + ", " +
                            Num(3 * body) + ": the plan body's slots, a quarter of its overhang wide, would meet");
}

double gh2::EndComponentsReach(const RootRequest& r) {
    // The disc V(33) across; the first rib plate, V(30) thick across the axis, from V(29)/2 at the
    // housing's face X1 to the disc's rim at its start V(71) from the far end; the second along z.
    const double x1 = 0.5 * r.V(14) + 0.5 * r.V(79), start = r.V(14) - r.V(71);
    const double rim = std::sqrt(std::max(0.0, 0.25 * r.V(33) * r.V(33) - 0.25 * r.V(30) * r.V(30)));
    double plate = 0.5 * r.V(29);
    if (start > x1) {
        const double xe = std::min(x1 + r.V(57), start);
        plate = std::max(plate, 0.5 * r.V(29) + (rim - 0.5 * r.V(29)) * (xe - x1) / (start - x1));
    }
    return std::max({0.5 * r.V(33), plate, 0.5 * r.V(30)});
}

gh2::WithEndComponentsReach::WithEndComponentsReach(double reach) : before_(endComponentsReach) {
    endComponentsReach = reach;
}
gh2::WithEndComponentsReach::~WithEndComponentsReach() { endComponentsReach = before_; }

void gh2::RequireBossHeld(const char* routine, const RootRequest& r) {
    static constexpr int kFrom[38] = {0,  36, 43, 91, 15, 17, 18, 19, 28, 32, 34, 45, 46, 60, 61, 77, 14, 63, 59,
                                      57, 79, 12, 11, 13, 21, 66, 20, 22, 23, 24, 25, 85, 84, 80, 39, 62, 40, 26};
    HousingValues A;
    for (int n = 1; n <= 37; ++n) A.a[n] = r.V(kFrom[n]);
    const std::string why = bossApart(A, EndComponentsReach(r));
    if (!why.empty()) Refuse(routine, "the octagonal boss would stand apart: " + why);
}

std::vector<build3d::Planar> gh2::BoredSectionOutline(double tip, double tipHalf, double full, double halfHeight,
                                                      double slot, double slotHalf, double top) {
    return {{tip, tipHalf},    {tip, -tipHalf},  {full, -halfHeight}, {top, -halfHeight}, {top, -slotHalf},
            {slot, -slotHalf}, {slot, slotHalf}, {top, slotHalf},     {top, halfHeight},  {full, halfHeight}};
}

}  // namespace tivrend::ta
