// View 5 of IVTUGH6KT and IVTUGH7KT: the body between the two end flanges, drawn last and in front
// of them. Its outline with the boss on the top edge (a silhouette), the boss's sides, the cross
// line, the collar across the body about the lower centre line, three horizontal lines whose ends
// are filleted into the body's side edges, two narrow strips, three centre lines, and for the
// sizes of 30 and more the two cylinders standing on the top edge.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "gh67_views.h"
#include "root_frame.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::tu {

using namespace draw2d;

void IVTUGH6KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    const int32_t w = *width, f = *font, p = *point;
    setDefaults(f, w);
    auto P = [&](double dx, double dy) { return at(p, dx, dy); };
    const double left = a(4), right = a(4) + a(7), mid = a(4) + a(7) / 2, bossL = mid - a(8) / 2,
                 bossR = mid + a(8) / 2, top = a(6) - a(5), boss = a(9) - a(5);
    // The body's underside beside the feet -a16 below the feet's underside -a5 is the bottom of the
    // body's part below the feet, which stands in front of the feet and of the strip under the right
    // part: its side face runs down to the chamfer (a26 - a27)/2 (V(56), V(52)) above the bottom,
    // whose edge is the line across (none for no chamfer). Less than the kernel's tolerance below
    // the feet the part has no thickness, as in the models, and the feet's underside is the line.
    const bool belowFeet = a(16) - a(5) > kKernelTolerance;
    const double chamfer = std::max(a(26) / 2 - a(27) / 2, 0.0);
    const double bottom = -std::max(a(5), a(16)), across = belowFeet ? -a(16) + chamfer : -std::min(a(5), a(16));
    const bool drawAcross = !belowFeet || chamfer > kKernelTolerance;
    const double collar = -a(11) - a(12), collarL = mid - a(15) / 2, collarR = mid + a(15) / 2;
    const int32_t P1 = P(left, top), P2 = P(left + 2, top), P3 = P(bossL, boss), P4 = P(bossR, boss),
                  P5 = P(right - 2, top), P6 = P(right, top), P7 = P(right, bottom), P8 = P(left, bottom),
                  P9 = P(bossL, top), P10 = P(bossR, top), P11 = P(left, a(10) - a(5)), P12 = P(right, a(10) - a(5));
    const int32_t P13 = P(left, (a(13) + a(14)) / 2 + collar), P14 = P(collarL, a(13) + collar),
                  P15 = P(collarR, a(13) + collar), P16 = P(right, (a(13) + a(14)) / 2 + collar),
                  P17 = P(left, (a(13) - a(14)) / 2 + collar), P18 = P(collarL, collar), P19 = P(collarR, collar),
                  P20 = P(right, (a(13) - a(14)) / 2 + collar);
    const int32_t P21 = P(left, across), P22 = P(right, across), P23 = P(left, -a(17)), P24 = P(right, -a(17)),
                  P25 = P(bossL, -a(17)), P26 = P(bossL, -a(16)), P27 = P(bossR, -a(17)), P28 = P(bossR, -a(16)),
                  P29 = P(bossL, -(a(16) + a(17)) / 2), P30 = P(bossR, -(a(16) + a(17)) / 2);
    const int32_t P31 = P(left, a(18)), P32 = P(right, a(18)), P33 = P(bossL, a(18)), P34 = P(bossL, a(19)),
                  P35 = P(bossR, a(18)), P36 = P(bossR, a(19)), P37 = P(bossL, a(20)), P38 = P(bossR, a(20));
    int32_t P39 = P(a(21) / 2 - a(22) / 2, top), P40 = P(a(21) / 2 + a(22) / 2, top);
    const int32_t P41 = P(-3, 0), P42 = P(a(21) + 3, 0), P43 = P(a(21) / 2, boss + 3), P44 = P(a(21) / 2, bottom - 3),
                  P45 = P(left - 3, -a(11)), P46 = P(right + 3, -a(11));

    // The guide lines on the side edges, never drawn: the second legs of the end fillets. A line
    // level with its collar edge meets the side edge there with no guide to round into, and is drawn
    // to the side edge as it stands.
    const double upperEdge = (a(13) + a(14)) / 2 + collar, lowerEdge = (a(13) - a(14)) / 2 + collar;
    auto guide = [](int32_t from, int32_t to, double length) {
        return std::fabs(length) > kKernelTolerance ? line(from, to) : 0;
    };
    const int32_t L1 = guide(P13, P31, a(18) - upperEdge), L2 = guide(P17, P21, across - lowerEdge),
                  L3 = guide(P17, P23, -a(17) - lowerEdge), L4 = guide(P22, P20, across - lowerEdge),
                  L5 = guide(P24, P20, -a(17) - lowerEdge), L6 = guide(P32, P16, a(18) - upperEdge);

    // The outline; the fillets at the upper corners take the whole 2 of the top edge up to the
    // boss flanks.
    const int32_t outline = openGroup();
    const std::vector<int32_t> edges = closedLines({P1, P2, P3, P4, P5, P6, P7, P8});
    fillet(edges[7], edges[0], 2);
    fillet(edges[4], edges[5], 2);
    fillet(edges[5], edges[6], 2);
    fillet(edges[6], edges[7], 2);
    closeGroup(outline);
    contourSilhouette(outline);

    const int32_t details = openGroup();
    line(P3, P9);
    line(P4, P10);
    line(P9, P2);
    setDefaultWidth(2);
    line(P9, P10);
    setDefaultWidth(1);
    line(P10, P5);
    line(P11, P12);
    for (const auto& chain : {std::vector<int32_t>{P13, P14, P15, P16}, std::vector<int32_t>{P17, P18, P19, P20}})
        for (size_t i = 0; i + 1 < chain.size(); ++i) line(chain[i], chain[i + 1]);
    // A horizontal line filleted into the guide lines at both ends (where it has them).
    auto filleted = [](int32_t from, int32_t to, int32_t into, int32_t outOf) {
        const int32_t l = line(from, to);
        if (into != 0) fillet(into, l, 2);
        if (outOf != 0) fillet(l, outOf, 2);
    };
    if (drawAcross) filleted(P21, P22, L2, L4);
    filleted(P23, P24, L3, L5);
    if (!belowFeet) {
        line(P25, P26);
        line(P27, P28);
        setDefaultWidth(2);
        line(P29, P30);
        setDefaultWidth(1);
    }
    filleted(P31, P32, L1, L6);
    line(P33, P34);
    line(P34, P36);
    line(P35, P36);
    line(P37, P38);
    setDefaults(kCentreFont, kCentreWidth);
    line(P41, P42);
    line(P43, P44);
    line(P45, P46);
    closeGroup(details);
    fixAll({outline, details});

    if (a(25) < 30) return;
    *total += kSingle0p1;
    raiseLevel(kSingle0p1);
    TurnSystem(90, 0, 0);
    int32_t ww = w, ff = f;
    CYL_SIDE_VIEW(&P39, &ww, &ff, a.a[23 - 4], a.a[24 - 4]);
    CYL_SIDE_VIEW(&P40, &ww, &ff, a.a[23 - 4], a.a[24 - 4]);
    TurnSystem(-90, 0, 0);
}

}  // namespace tivrend::tu
