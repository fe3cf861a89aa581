// The end views 4 and 5 of the SD3 families along the hub, in IVSYSD3KT's numbering: the body's
// eight-cornered outline with the boss on top, and the hub's end face: the hub's circle V18 across
// the two crossing slots V17 wide and the four jaws out to the circle V19 between them. View 5 adds
// the screw holes, the gusset V20 wide below the hub with its fillets V23, and the boss's foot;
// view 4 draws the end face first and the body one view value higher, view 5 the other way round.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "sd.h"
#include "sd3.h"
#include "sd_slotted_hub.h"
#include "sd_view_frame.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy::sd {

namespace {

using namespace tivrend::draw2d;

// The square roots of the end face: the jaws reach their circle V19 along the slots' sides, and
// the gusset's sides meet the hub's circle below the lower slot.
void checkSd3EndFace(const char* routine, const Values& V) {
    checkSlots(routine, V(17), V(18));
    if (!(V(19) >= V(17)))
        Refuse(routine,
               "the jaws V(19) = " + Num(V(19)) + " must not be narrower than the slots V(17) = " + Num(V(17)));
    const double chord = std::sqrt(V(18) * V(18) - V(17) * V(17));
    if (!(V(20) >= 0 && V(20) < chord))
        Refuse(routine, "the gusset V(20) = " + Num(V(20)) + " must be narrower than the hub below its slot, " +
                            "sqrt(V(18)^2 - V(17)^2) = " + Num(chord));
    const double depth = std::sqrt(V(18) * V(18) - V(20) * V(20)) / 2;
    if (!(V(21) >= depth))
        Refuse(routine, "the gusset's depth V(21) = " + Num(V(21)) + " must reach the hub's circle " + Num(depth) +
                            " below the axis");
}

}  // namespace

void sd3End(const char* routine, int32_t R, int32_t W, int32_t F, int view, const Values& V, bool ring, int32_t heads) {
    checkSd3EndFace(routine, V);
    const double a = V(16) - V(15), top = V(12) - V(15), r18 = V(18) / 2, r19 = V(19) / 2;
    ViewFrame frame(W, F, 2);
    auto P = [&](double x, double y) { return at(R, x, y); };
    const int32_t t1 = P(0, a), Vz = normalAt(t1);
    const int32_t t3 = P(0, a + V(28)), t4 = P(0, -V(15)), Av = line(t3, t4);
    const int32_t t5 = P(0, (V(16) + V(28)) / 2 - V(15));
    auto Mv = [&](int32_t p) { return mirror(p, Av); };
    const int32_t t6 = P(r18, a), Ah = line(t6, Mv(t6));
    auto Mh = [&](int32_t p) { return mirror(p, Ah); };
    // The boss's flank ends on the top edge or V28 - (V25 - V44)/2 above the axis.
    const double e = V(28) - (V(25) / 2 - V(44) / 2);
    const int32_t t7 = P(V(13) / 2, -V(15)), t8 = P(V(11) / 2, (V(12) - V(14)) / 2 - V(15)),
                  t9 = P(V(11) / 2, top - (V(12) - V(14)) / 2), t10 = P(V(13) / 2, top), t11 = P(V(25) / 2, top),
                  t12 = P(V(25) / 2, a + e < top ? top : a + e), t13 = P(V(44) / 2, a + V(28));
    const int32_t m13 = Mv(t13), m12 = Mv(t12), m11 = Mv(t11), m10 = Mv(t10), m9 = Mv(t9), m8 = Mv(t8), m7 = Mv(t7);
    // The holes and their normals.
    std::vector<int32_t> holes;
    for (auto [x, y] :
         {std::pair{V(41), V(40)}, {-V(42), V(40)}, {-V(37), -V(39)}, {V(36), -V(39)}, {V(43), V(38)}, {V(43), -V(35)}})
        holes.push_back(P(x, a + y));
    for (int32_t hole : {holes[4], holes[5]}) holes.push_back(Mv(hole));
    // Each hole by the number of the head in it (as the models number them): only the heads that
    // stand on the plate are drawn.
    const int headOf[8] = {7, 8, 3, 4, 6, 5, 9, 10};
    std::vector<int32_t> normals;
    for (int k : {0, 1, 6, 7, 2, 3, 5, 4})
        if (anyHeadStands(heads, {headOf[k]})) normals.push_back(normalAt(holes[static_cast<size_t>(k)]));
    // From size 60 on two holes more, V55 and V56 below the axis.
    if (V(53) >= 60) {
        if (anyHeadStands(heads, {12})) normals.push_back(normalAt(P(-V(43), a - V(55))));
        if (anyHeadStands(heads, {11})) normals.push_back(normalAt(P(V(43), a - V(56))));
    }
    // The slots' sides: Ky the side of the upright slot at x = V17/2, Kx the side of the lying one
    // at y = V17/2, each from the axis out to the hub's or the jaws' radius, whichever is larger (the
    // 2D interface takes no crossing beyond a line's end); their crossings with the hub's circle
    // (x1, x4) and the jaws' (x2, x3) in the upper right quarter, then mirrored into the other
    // three, so that the sixteen pieces of the end face close round the jaws.
    const double reach = std::max(r18, r19);
    const int32_t Ky = line(P(V(17) / 2, a), P(V(17) / 2, a + reach)),
                  Kx = line(P(0, a + V(17) / 2), P(reach, a + V(17) / 2));
    const int32_t C19 = circle(r19, Vz), C18 = circle(r18, Vz);
    const int32_t x1 = crossing(C18, Ky), x2 = crossing(C19, Ky), x3 = crossing(C19, Kx), x4 = crossing(C18, Kx);
    const int32_t x1v = Mv(x1), x2v = Mv(x2), x3v = Mv(x3), x4v = Mv(x4);
    const int32_t x4vh = Mh(x4v), x3vh = Mh(x3v), x2vh = Mh(x2v), x1vh = Mh(x1v);
    const int32_t x1h = Mh(x1), x2h = Mh(x2), x3h = Mh(x3), x4h = Mh(x4);
    // The gusset's side and where it meets the hub's circle under the lying slot (from x4vh to x4h).
    const int32_t t32 = P(V(20) / 2, a - V(21)), t32v = Mv(t32), Lf = line(t32, P(V(20) / 2, a));
    const int32_t Ab = arc(r18, x4vh, x4h, Vz);
    const int32_t i5 = crossing(Lf, Ab), i5v = Mv(i5);
    const int32_t Ar = arc(r18, i5, x4h, Vz), Al = arc(r18, x4vh, i5v, Vz);
    const int32_t t38 = P(V(25) / 2, 0), t38v = Mv(t38);

    auto bodyOutline = [&] { polygon({t7, t8, t9, t10, t11, t12, t13, m13, m12, m11, m10, m9, m8, m7, t7}); };
    auto endFace = [&] {
        // Jaws as large as the hub are none: its end face is the circle.
        if (jawsAgainstHub(V(18), V(19)) == Jaws::kNone) {
            circle(r18, Vz);
            return;
        }
        arc(r18, x1, x1v, Vz);
        line(x1v, x2v);
        arc(r19, x2v, x3v, Vz);
        line(x3v, x4v);
        arc(r18, x4v, x4vh, Vz);
        line(x4vh, x3vh);
        arc(r19, x3vh, x2vh, Vz);
        line(x2vh, x1vh);
        arc(r18, x1vh, x1h, Vz);
        line(x1h, x2h);
        arc(r19, x2h, x3h, Vz);
        line(x3h, x4h);
        arc(r18, x4h, x4, Vz);
        line(x4, x3);
        arc(r19, x3, x2, Vz);
        line(x2, x1);
    };
    auto attachment = [&] {
        if (!ring) return;
        double a4 = V(44), a5 = V(46), a6 = V(47), a7 = V(48), a8 = V(49), a9 = V(50);
        int32_t at0 = t3;
        IVSYVS2KT_VIEW45(&at0, &W, &F, &a4, &a5, &a6, &a7, &a8, &a9);
    };
    auto centreLines = [&](int32_t horizontal, double half) {
        centreLine(horizontal, half, 0, 1);
        centreLine(t5, 0, 1.05 * (V(16) + V(28)) / 2, 3);
    };

    if (view == 5) {
        const int32_t first = openGroup();
        bodyOutline();
        closeGroup(first);
        const int32_t details = openGroup();
        line(t12, m12);
        line(t11, m11);
        for (int32_t n : normals) circle(V(52) / 2, n);
        const int32_t left = line(i5v, t32v), right = line(t32, i5);
        line(t32v, t32);
        fillet(Al, left, V(23));
        fillet(right, Ar, V(23));
        line(t11, t38);
        line(m11, t38v);
        closeGroup(details);
        attachment();
        silhouette(first);
        fixAll({first, details});
        frame.raise();
        const int32_t face = openGroup();
        endFace();
        closeGroup(face);
        centreLines(t1, 1.1 * r18);
        silhouette(face);
        fix(face);
    } else {
        const int32_t face = openGroup();
        endFace();
        closeGroup(face);
        silhouette(face);
        fix(face);
        frame.raise();
        const int32_t second = openGroup();
        bodyOutline();
        closeGroup(second);
        const int32_t lines = openGroup();
        line(t12, m12);
        line(t11, m11);
        closeGroup(lines);
        centreLines(R, 1.1 * V(11) / 2);
        attachment();
        silhouette(second);
        fixAll({second, lines});
    }
    frame.finish();
}

}  // namespace tivrend::sy::sd
