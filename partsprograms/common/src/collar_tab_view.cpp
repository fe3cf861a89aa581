// The end view of a hub with collar that carries a tab on the -x side, shared by the add-on
// IVMAWEKT and the flange adapters IVSYFL6KT1 to IVSYFL6KT3: the outer of the two circles D1, D2
// broken where the tab of width B leaves it, the tab out to E - D1/2 from the axis, and the hub
// circle D1 with the tab's edges between the two circles (a tab wider than the hub has them run on
// to its foot on the axis). A tab that ends inside the collar leaves
// the collar's circle whole, its edges running from the hub circle to its end; a collar no larger
// than the hub lies hidden behind it.
#include <cmath>
#include <cstdint>

#include "draw2d.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

using namespace tivrend::draw2d;
using tivrend::Num;
using tivrend::Refuse;

namespace {

// Where a circle of diameter d crosses the tab's edges, from the axis: 0 where the tab is as wide
// as the circle or wider, its edges running past it to the tab's foot on the axis.
double tabCrossing(double d, double b) { return b < d ? std::sqrt(d / 2 * (d / 2) - b / 2 * (b / 2)) : 0; }

// The tab's edges must cross the outer of the two circles on the -x side, where the outline
// leaves it, and the tab must stand out of the hub circle: otherwise the outline cannot be closed.
void checkTab(double d1, double d2, double E, double b) {
    const double outer = std::fmax(d1, d2);
    if (!(b > 0) || !(b < outer))
        Refuse("IVMAWEKT_VIEW5", "the tab width B = " + Num(b) +
                                     " must be above 0 and below the larger of the hub D1 = " + Num(d1) +
                                     " and the collar D2 = " + Num(d2) + ": its edges must cross that circle");
    const double reach = E - d1 / 2;
    if (!(reach > tabCrossing(d1, b)))
        Refuse("IVMAWEKT_VIEW5", "the tab's outer edge E - D1/2 = " + Num(reach) +
                                     " does not reach beyond the hub D1 = " + Num(d1) + " (E = " + Num(E) + ")");
}

}  // namespace

void IVMAWEKT_VIEW5(int32_t* point, int32_t* width, int32_t* font, double* D1, double* D2, double* E, double* B) {
    const double d1 = *D1, d2 = *D2, b = *B, e = d1 / 2 - *E;
    checkTab(d1, d2, *E, b);
    const bool collarOutside = d2 > d1, tabOutside = !collarOutside || -e > tabCrossing(d2, b);
    const double outer = collarOutside ? d2 : d1;
    const int32_t O = *point;
    setDefaults(*font, *width);
    const int32_t Z = at(O, 0, 0, 1), V = normalAt(O);
    const int32_t P1 = at(O, 0, b / 2), P2 = at(O, e, b / 2), P3 = at(O, e, -b / 2), P4 = at(O, 0, -b / 2);
    const int32_t L1 = line(P1, P2), L2 = line(P3, P4);
    const int32_t C1 = circle(d1 / 2, V), C2 = circle(outer / 2, V);
    // A tab as wide as the hub or wider has its edges miss the hub circle: they run on to the tab's
    // foot on the axis, whose edges beside the hub show as well.
    const bool wide = !(b < d1);
    const int32_t K1 = wide ? P1 : crossing(C1, L1), K2 = wide ? P4 : crossing(C1, L2);
    const int32_t K3 = tabOutside ? crossing(C2, L2) : 0, K4 = tabOutside ? crossing(C2, L1) : 0;
    const int32_t F1 = b > d1 ? at(O, 0, d1 / 2) : 0, F2 = b > d1 ? at(O, 0, -d1 / 2) : 0;

    const int32_t outline = openGroup();
    if (tabOutside) {
        arc(outer / 2, K3, K4, V);
        line(K4, P2);
        line(P2, P3);
        line(P3, K3);
    } else {
        circle(d2 / 2, V);
    }
    closeGroup(outline);

    const int32_t hub = openGroup();
    if (collarOutside) circle(d1 / 2, V);
    if (!tabOutside) {
        line(K1, P2);
        line(P2, P3);
        line(P3, K2);
    } else if (collarOutside) {
        line(K1, K4);
        line(K3, K2);
    }
    if (b > d1) {
        line(P1, F1);
        line(F2, P4);
    }
    closeGroup(hub);

    centreLine(Z, 1.1 * outer / 2, 1.1 * outer / 2, 2);
    silhouette(outline);
    fixAll({outline, hub});
}
