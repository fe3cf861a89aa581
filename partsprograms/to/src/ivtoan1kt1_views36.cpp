// IVTOAN1KT1 views 3 and 6: the housing seen onto its upper face (3) and its lower face (6),
// symmetric about the horizontal axis, with the filleted rectangles and the tapered recesses in
// the four quadrants, and by the variant code the four threaded holes and two small circles.
#include <cmath>
#include <string>
#include <vector>

#include "draw2d.h"
#include "ivtoan1kt1_views.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "to_view_details.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

constexpr double kRectangleFillet = 5.0;  // the radius of the filleted rectangles' top corners

// Draws the upper half and mirrors it about the horizontal axis, separately for the outline group
// G1 and the detail group G2. The flag upper tells view 3 from view 6: it sets the name in a
// refusal, the right recess's end, the variant codes that bring holes, and the diagonal of the
// small circles. Both size checks come before the first point is made.
void torqueArmViews36(const An1View& call, bool upper) {
    const Values& v = call.r.v;
    auto V = [&](int32_t k) { return v(k); };
    const int32_t w = call.r.width, f = call.r.font, P = *call.anchor;
    // The filleted rectangles are V(26) wide and rounded at both top corners by the fixed radius
    // 5: narrower than the two fillets, their top sides have no length left (at 0 none at all)
    // and the fillets would reach past the rectangles.
    if (!(V(26) > 2 * kRectangleFillet))
        Refuse(upper ? "IVTOAN1KT1_VIEW3" : "IVTOAN1KT1_VIEW6",
               "the filleted rectangles' width V(26) = " + Num(V(26)) +
                   " must be greater than twice their fillets' radius 5");
    // The recess flanks slant by V(31) from the vertical: their run has no value at 90 degrees.
    RequireAngleBetween(upper ? "IVTOAN1KT1_VIEW3" : "IVTOAN1KT1_VIEW6", "recess flanks' angle V(31)", V(31), -90, 90);
    setDefaults(f, w);
    auto Q = [&](double x, double y) { return at(P, x, y); };
    // t is the sideways run of a recess flank over the height (V(19) - V(34)) / 2: with 100 and 60
    // at 45 degrees it is 20, at 0 degrees it is 0. A negative angle turns the run inward.
    const double t = (V(19) - V(34)) / 2 * std::tan(V(31) * kDegToRad), g = (V(30) + V(29)) / 2;
    const double top = V(17) / 2 - V(14), low = top - V(15);
    // P3 to P4 cuts the left corner at 45 degrees, V(94) along each side: V(40) = 150, V(18) = 120
    // and V(94) = 10 give (-150, 50) to (-140, 60).
    const int32_t P1 = Q(0, 0), P2 = Q(-V(40), 0), P3 = Q(-V(40), V(18) / 2 - V(94)), P4 = Q(V(94) - V(40), V(18) / 2);
    const int32_t P5 = Q(-(V(24) + V(26)) / 2, V(18) / 2), P6 = Q(-V(13) / 2, low), P7 = Q(-V(13) / 2, top);
    const int32_t P8 = Q(V(13) / 2, top), P9 = Q(V(13) / 2, low), P10 = Q((V(24) + V(26)) / 2, V(18) / 2);
    const int32_t P11 = Q(V(41), V(18) / 2), P12 = Q(V(41), 0);
    const double x13 = V(36) - V(40) + V(94);
    const int32_t P13 = Q(x13, V(19) / 2), P14 = Q(-V(30) / 2 - V(29) / 3, V(19) / 2);
    const int32_t P15 = Q(V(30) / 2 + V(29) / 3, V(19) / 2), P16 = Q(V(65) + V(29) / 4, V(19) / 2);
    const int32_t P17 = Q(V(41) - V(42), V(18) / 2), P18 = Q(x13, V(18) / 2), P19 = Q(x13, 0);
    const int32_t P20 = Q(-V(22) / 2, V(18) / 2), P21 = Q(-V(22) / 2, low), P22 = Q(V(22) / 2, V(18) / 2);
    const int32_t P23 = Q(V(22) / 2, low), P24 = Q(V(24) / 2, V(19) / 2), P25 = Q(-V(24) / 2, V(19) / 2);
    const int32_t P26 = Q(-V(30) / 2, V(18) / 2), P27 = Q(-V(24) / 2 - V(29) / 5, V(18) / 2);
    const int32_t P28 = Q(V(30) / 2, V(18) / 2), P29 = Q(V(24) / 2 + V(29) / 5, V(18) / 2);
    const int32_t P30 = Q(-(V(24) + V(26)) / 2, 0), P31 = Q(-(V(24) + V(26)) / 2, V(19) / 2);
    // The left rectangle is centred on -V(24)/2: with V(24) = 100 and V(26) = 30 it spans x = -65
    // to -35.
    const int32_t P32 = Q((V(26) - V(24)) / 2, V(19) / 2), P33 = Q((V(26) - V(24)) / 2, 0), P34 = Q(0, V(17) / 2);
    const int32_t P35 = Q(-g, V(19) / 2), P36 = Q(-g, V(34) / 2), P37 = Q((V(29) - V(30)) / 2, V(18) / 2);
    const int32_t P38 = Q((V(29) - V(30)) / 2, V(34) / 2), P39 = Q(-g - t, V(34) / 2);
    const int32_t P40 = Q((V(29) - V(30)) / 2 + t, V(34) / 2);
    // The right recess's lower end: a step at V41 - V33 in view 3, a plain flank end at V41 - V27 in view 6.
    const double xEnd = upper ? V(41) - V(32) : V(41) - V(27);
    const int32_t P41 = Q(xEnd, V(18) / 2);
    // View 6 has no P42; the 0 is never used, because P42 is read in the upper branch alone.
    const int32_t P42 = upper ? Q(V(41) - V(33), V(34) / 2) : 0;
    // Despite the names, xr is the smaller x: V(65) = 80 and V(29) = 20 give xr = 70 and xl = 90.
    const double xr = V(65) - V(29) / 2, xl = V(65) + V(29) / 2;
    const int32_t P43 = Q(xr - t, V(34) / 2), P44 = Q(xr, V(19) / 2), P45 = Q(xr, V(34) / 2);
    const int32_t P46 = Q(xl, V(34) / 2), P47 = Q(xl, V(17) / 2);
    const int32_t L1 = line(P16, P17), L2 = line(P46, P47);
    // P48 is where the sloping edge P16-P17 passes x = xl. From (85, 50) to (105, 60) with xl = 90
    // it lies at y = 52.5. L1 is not gathered into a group, so that edge is drawn again inside G2.
    const int32_t P48 = crossing(L1, L2);
    const int32_t P49 = Q(xl + t, V(34) / 2), P50 = Q(-g - t, 0);
    const int32_t P51 = Q(upper ? V(41) - V(33) : V(41) - V(27), 0);
    const int32_t P52 = Q(V(41) - V(54), V(18) / 2), P53 = Q(V(41) - V(54), V(20) / 2), P54 = Q(V(41), V(20) / 2);
    const int32_t P55 = Q(0, low - 2), P56 = Q(V(70) / 4, 0);
    // The two mirror axes: L3 is vertical through the anchor, L4 horizontal.
    const int32_t L3 = line(P1, P34), L4 = line(P2, P12);

    std::vector<int32_t> half;
    // The chain runs head to tail and both starts and ends on the horizontal axis, so that its
    // mirror image closes the outline.
    for (auto [a, b] : {std::pair{P2, P3},
                        {P3, P4},
                        {P4, P5},
                        {P5, P6},
                        {P6, P7},
                        {P7, P8},
                        {P8, P9},
                        {P9, P10},
                        {P10, P11},
                        {P11, P12}})
        half.push_back(line(a, b));
    // The width set here stays the default for whatever is drawn next, so each switch to 2 needs a
    // switch back to w.
    auto widthFor = [&](int32_t width) { setDefaultWidth(width); };
    const int32_t L15 = line(P30, P31), L16 = line(P31, P32), L17 = line(P32, P33);
    // Each fillet takes 5 off the top side, so V(26) = 12 leaves 2 straight. The rectangle has no
    // bottom line, as its sides end on the mirror axis.
    const int32_t F1 = fillet(L15, L16, kRectangleFillet), F2 = fillet(L16, L17, kRectangleFillet);
    widthFor(2);
    const int32_t L18 = line(P35, P36), L19 = line(P37, P38);
    widthFor(w);
    const int32_t L20 = line(P35, P39), L21 = line(P39, P40), L22 = line(P39, P50), L23 = line(P40, P37);
    const int32_t F3 = fillet(L20, L21, 2.0), F4 = fillet(L21, L23, 2.0);

    const int32_t G1 = openGroup();
    const int32_t GRP1 = gather(half);
    mirror(GRP1, L4);
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    const int32_t GRP2 = gather({L15, L16, L17, F1, F2, L18, L20, L19, L21, L22, L23, F3, F4});
    // Only the left rectangle and recess are built; this gives the right-hand pair. What follows
    // differs from left to right or already spans both sides, so it is mirrored about L4 only.
    mirror(GRP2, L3);
    auto lineIn = [&](int32_t a, int32_t b, int32_t width) {
        widthFor(width);
        return line(a, b);
    };
    auto arcIn = [&](int32_t a, int32_t b, int32_t c) {
        widthFor(2);
        return arcOrLine(a, b, c);
    };
    lineIn(P5, P25, w);
    lineIn(P10, P24, w);
    lineIn(P13, P14, w);
    lineIn(P14, P20, w);
    arcIn(P14, P26, P21);
    lineIn(P15, P16, w);
    lineIn(P15, P22, w);
    arcIn(P15, P28, P23);
    lineIn(P16, P17, w);
    lineIn(P18, P19, w);
    lineIn(P20, P21, w);
    lineIn(P20, P22, w);
    // The middle point lies 2 below the ends, which makes a shallow arc: a chord V(22) = 40 gives
    // a radius of 101.
    arcIn(P21, P55, P23);
    lineIn(P22, P23, w);
    arcIn(P24, P29, P9);
    arcIn(P25, P27, P6);
    lineIn(P44, P45, 2);
    lineIn(P46, P48, 2);
    // In view 3 the recess's bottom line runs on past P49 to the step at P42, so the flank P48-P49
    // meets it without a fillet. In view 6 the bottom ends at P49, and that corner is rounded too.
    if (upper) {
        const int32_t L37 = lineIn(P41, P42, w), L38 = lineIn(P42, P43, w);
        lineIn(P42, P51, w);
        const int32_t L40 = lineIn(P43, P44, w);
        fillet(L37, L38, 2.0);
        fillet(L38, L40, 2.0);
        lineIn(P48, P49, w);
    } else {
        const int32_t across = lineIn(P49, P43, w);
        lineIn(P41, P51, w);
        const int32_t flank = lineIn(P43, P44, w);
        fillet(across, flank, 2.0);
        const int32_t outer = lineIn(P48, P49, w);
        fillet(outer, across, 2.0);
    }
    // The right face's notch, V(54) deep: none at 0.
    if (V(54) != 0) {
        // With V(54) = 0, P53 and P54 would coincide and L43 would have no length to fillet.
        const int32_t L42 = lineIn(P52, P53, w), L43 = lineIn(P53, P54, w);
        fillet(L42, L43, 2.0);
    }
    closeGroup(G2);
    // G2 must be complete before this copy is taken, or later details would miss the lower half.
    // G1 already holds both halves.
    const int32_t M3 = mirror(G2, L4);
    fixAll({G1, G2, M3});

    centreLine(P56, kSingle0p9 * V(41), 0, 1);
    centreLine(P, 0, V(17) / 2 + 3, 3);

    // Codes 8 and 6UO put the holes in both views, 6O in view 3 only and 6U in view 6 only; other
    // codes draw none.
    if (IsVariant(call.code, upper ? std::initializer_list<const char*>{"8  ", "6O ", "6UO"}
                                   : std::initializer_list<const char*>{"8  ", "6U ", "6UO"})) {
        for (auto [x, y] : {std::pair{-1.0, 1.0}, {1.0, 1.0}, {-1.0, -1.0}, {1.0, -1.0}}) {
            // The routine takes its arguments by address, so each pass hands it fresh copies and
            // then fixes the group it returns. V(24) = 100 and V(67) = 80 place the holes at
            // (+-50, +-40).
            int32_t hole = Q(x * V(24) / 2, y * V(67) / 2), mode = 0, lineWidth = 2, ff = f, ww = w, group = 0;
            double dc = kSingle0p8 * V(74), dn = V(74);
            THREAD_END_VIEW(&hole, &dc, &dn, &mode, &ff, &ww, &lineWidth, &group);
            fix(group);
            centreLine(hole, V(74), V(74), 2);
        }
        const double side = upper ? 1 : -1;
        // The two circles sit on one diagonal, which a mirrored group could not give. V(24) = 100
        // and V(68) = 60 put them at (-50, 30) and (50, -30) in view 3, and at (-50, -30) and (50,
        // 30) in view 6.
        for (auto [x, y] : {std::pair{-1.0, side}, {1.0, -side}}) {
            int32_t at12 = Q(x * V(24) / 2, y * V(68) / 2), mode = 2, ff = f, ww = w, group = 0;
            double D = 12;
            CIR_CENTER_LINES(&at12, &D, &mode, &ff, &ww, &group);
            fix(group);
        }
    }
    // Puts back the root's font and width for whatever is drawn after this view.
    setDefaults(f, w);
}

}  // namespace

void IVTOAN1KT1_VIEW3(const An1View& call) { torqueArmViews36(call, true); }
void IVTOAN1KT1_VIEW6(const An1View& call) { torqueArmViews36(call, false); }

}  // namespace tivrend::to
