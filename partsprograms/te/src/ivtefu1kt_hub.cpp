// The ribbed hub pieces: four ribs from the side or from above, two ribs from the side, from
// above and end-on. Every point and line is a construction entity; the groups make their members
// visible when they are fixed. Nothing is tested on the way: a construction that fails is
// reported by the 2D interface in its own message list.
#include "ivtefu1kt_hub.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "te_view_groups.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

// The interface takes its arguments by address, so the construction flag needs a variable of its
// own. The result is the point where the circle has a tangent in the direction of the given line,
// which need not touch the circle itself.
int32_t tangentPoint(int32_t circle, int32_t parallel) {
    int32_t constr = kConstruction;
    return PNTTCI(&circle, &parallel, &constr);
}

// The switch that leaves the collar corners without their fillets.
bool sharpCorners(double filletSwitch) { return filletSwitch == 7.0 || filletSwitch == 8.0; }

// The run of the collar's slope from the collar's start to the far face.
double rise(double run, double slopeDegrees) { return run * std::tan(slopeDegrees * kDegToRad); }

}  // namespace

// Builds the upper half from points, mirrors it about the axis, then draws from those points into
// two groups. Whatever is made before the first openGroup only helps to find points and belongs to
// neither group.
void IVTEFU1KT_VIEW236_PART1(int32_t* r, int32_t* width, int32_t* font, int32_t* lineAtRibStart, double* ribDiameter,
                             double* ribThickness, double* hubDiameter, double* collarStartDiameter,
                             double* collarDiameter, double* farOffset, double* farBase, double* collarOffset,
                             double* ribArcRadius, double* ribFillet, double* ribCornerHeight, double* ribStart) {
    // The font goes first here, although the width comes first in the argument list.
    setDefaults(*font, *width);
    const int32_t R = *r;
    // Both offsets count back from farBase, so the larger one lies nearer to R. With farBase 100,
    // farOffset 20, collarOffset 50 and ribStart 3, far is 80, collar 50 and ribs 53.
    const double far = *farBase - *farOffset, collar = *farBase - *collarOffset, ribs = collar + *ribStart;
    const double halfRib = *ribThickness / 2, halfCollar = *collarDiameter / 2;

    int32_t p1 = at(R, far, 0);
    // This is the mirror line for the lower half, so far must not be 0, or the line has no length.
    int32_t axis = line(R, p1);
    int32_t p2 = at(R, far, *ribDiameter / 2);
    int32_t p3 = at(R, collar, halfCollar);
    int32_t p4 = at(R, collar, *collarStartDiameter / 2);
    int32_t p5 = at(R, 0, *hubDiameter / 2);
    int32_t p6 = mirror(p5, axis), p7 = mirror(p4, axis), p8 = mirror(p3, axis), p9 = mirror(p2, axis);
    int32_t p10 = at(R, far, halfCollar);
    int32_t collarTop = line(p3, p10);
    // The rib edge starts as far inside the collar's edge as it lies behind the collar's start,
    // and comes out of the collar where it crosses collarTop. With halfCollar 20 and ribDiameter
    // 60 in the numbers above, it runs from (53, 17) to (80, 30) and crosses y = 20 at x = 59.23.
    int32_t p11 = at(R, ribs, halfCollar - *ribStart);
    int32_t ribEdge = line(p2, p11);
    int32_t p12 = crossing(ribEdge, collarTop);
    int32_t p13 = at(R, ribs, halfCollar);
    int32_t p14 = mirror(p12, axis), p15 = mirror(p11, axis), p16 = mirror(p13, axis);
    int32_t p17 = at(R, far, halfRib);
    int32_t p18 = at(R, ribs, halfRib);
    int32_t p19 = mirror(p18, axis), p20 = mirror(p17, axis);
    // The corner of the slanted rib lines lies beyond the far face by three quarters of the fillet
    // radius, and the fillet then rounds it off.
    int32_t p21 = at(R, *ribFillet * 0.75 + far, *ribCornerHeight);
    int32_t p22 = mirror(p21, axis);
    const double a = *ribArcRadius;
    // Apex of an arc of radius a through the rib's two corners at x = ribs. With a = 13 and
    // halfRib = 5 the root is 12, so the apex lies 1 beyond ribs. a must be at least halfRib,
    // otherwise the root has no real value.
    int32_t p23 = at(R, ribs + a - std::sqrt(a * a - halfRib * halfRib), 0);

    int32_t outline = openGroup();
    // p1 stands at both ends to close the contour, which splits the far face at the axis.
    polygon({p1, p2, p12, p3, p4, p5, p6, p7, p8, p14, p9, p1});
    closeGroup(outline);

    int32_t details = openGroup();
    line(p7, p4);
    if (*lineAtRibStart == 1) line(p16, p13);
    line(p12, p11);
    line(p14, p15);
    line(p17, p18);
    line(p20, p19);
    int32_t a1 = arcThrough(p19, p23, p18);
    int32_t l10 = line(p18, p21), l11 = line(p21, p11);
    int32_t a2 = fillet(l10, l11, *ribFillet);
    int32_t l12 = line(p19, p22), l13 = line(p22, p15);
    int32_t a3 = fillet(l12, l13, *ribFillet);
    emphasise({a2, a3, a1});
    emphasise({l11, l10, l13, l12});
    closeGroup(details);

    finish(outline, details);
}

// Differs from the four-rib view in its collar, which widens at the slope angle, and in its rib
// edges, which are crossed with that sloping line.
void IVTEFU1KT_VIEW2_PART1(int32_t* r, int32_t* width, int32_t* font, double* slope, double* ribDiameter,
                           double* hubDiameter, double* collarStartDiameter, double* collarDiameter, double* farOffset,
                           double* farBase, double* collarOffset, double* ribFillet, double* ribStart,
                           double* collarFillet, double* filletSwitch) {
    setDefaults(*font, *width);
    const int32_t R = *r;
    const double far = *farBase - *farOffset, collar = *farBase - *collarOffset, run = far - collar;

    int32_t p1 = at(R, far, 0);
    int32_t axis = line(R, p1);
    int32_t p2 = at(R, far, *ribDiameter / 2);
    int32_t p3 = at(R, collar, *collarDiameter / 2);
    // The offsets count from p3, not from R. A run of 30 at 10 degrees raises the edge by 5.29,
    // and a slope of 0 keeps it parallel to the axis.
    int32_t p4 = at(p3, run, rise(run, *slope));
    int32_t collarEdge = line(p3, p4);
    // A sixtieth of the collar diameter puts the start just inside the collar, 1 below the edge
    // for a diameter of 60, so that the rib edge has to cross the collar's edge on its way out to
    // p2.
    int32_t p5 = at(R, collar + *ribStart, *collarDiameter / 2 - *collarDiameter / 60);
    int32_t ribEdge = line(p2, p5);
    int32_t p6 = crossing(collarEdge, ribEdge);
    int32_t p7 = at(R, collar, *collarStartDiameter / 2);
    int32_t p8 = at(R, 0, *hubDiameter / 2);
    int32_t p9 = mirror(p8, axis), p10 = mirror(p7, axis), p11 = mirror(p3, axis);
    int32_t p12 = mirror(p6, axis), p13 = mirror(p2, axis), p14 = mirror(p5, axis);
    int32_t p15 = at(R, *ribFillet * 0.1 + far, 0);

    int32_t outline = openGroup();
    line(p13, p2);
    line(p2, p6);
    // The lines meeting at the collar corners p3 and p11 are kept by name because the fillets
    // below need them.
    int32_t l6 = line(p6, p3), l7 = line(p3, p7);
    line(p7, p8);
    line(p8, p9);
    line(p9, p10);
    int32_t l11 = line(p10, p11), l12 = line(p11, p12);
    line(p12, p13);
    if (!sharpCorners(*filletSwitch)) {
        fillet(l6, l7, *collarFillet);
        fillet(l11, l12, *collarFillet);
    }
    closeGroup(outline);

    int32_t details = openGroup();
    line(p7, p10);
    line(p6, p5);
    line(p14, p12);
    int32_t l17 = line(p14, p15), l18 = line(p15, p5);
    int32_t a3 = fillet(l17, l18, *ribFillet);
    emphasise({a3});
    emphasise({l17, l18});
    closeGroup(details);

    finish(outline, details);
}

void IVTEFU1KT_VIEW36_PART1(int32_t* r, int32_t* width, int32_t* font, double* slope, double* ribThickness,
                            double* hubDiameter, double* collarStartDiameter, double* collarDiameter, double* farOffset,
                            double* farBase, double* collarOffset, double* ribArcRadius, double* /*unused*/,
                            double* ribTopHeight, double* ribStart, double* collarFillet, double* filletSwitch) {
    setDefaults(*font, *width);
    const int32_t R = *r;
    const double far = *farBase - *farOffset, collar = *farBase - *collarOffset, run = far - collar;
    const double ribs = collar + *ribStart, halfRib = *ribThickness / 2, top = *ribTopHeight;

    int32_t p1 = at(R, far, 0);
    int32_t axis = line(R, p1);
    int32_t p2 = at(R, collar, *collarDiameter / 2);
    int32_t p3 = at(p2, run, rise(run, *slope));
    int32_t p4 = at(R, collar, *collarStartDiameter / 2);
    int32_t p5 = at(R, 0, *hubDiameter / 2);
    int32_t p6 = mirror(p5, axis), p7 = mirror(p4, axis), p8 = mirror(p2, axis), p9 = mirror(p3, axis);
    int32_t p10 = at(R, ribs, halfRib);
    int32_t p11 = at(R, far, halfRib);
    int32_t p12 = mirror(p10, axis), p13 = mirror(p11, axis);
    int32_t p14 = at(R, far, top);
    // Mirror image of p10 about y = top: with halfRib 5 and top 12 the two lie at 5 and 19, both 7
    // away. The arc through p10, p14 and p15 therefore has its apex exactly on the far face. top
    // must differ from halfRib, or two of its three points coincide.
    int32_t p15 = at(R, ribs, top - halfRib + top);
    int32_t ribTop = arcThrough(p10, p14, p15);
    // Only a helper: it cuts the full arc between p10 and p14, giving the middle point that the
    // drawn half arc needs.
    int32_t ribLine = line(p11, p2);
    int32_t p16 = crossing(ribLine, ribTop);
    int32_t p17 = mirror(p16, axis), p18 = mirror(p14, axis);
    const double a = *ribArcRadius;
    int32_t p19 = at(R, ribs + a - std::sqrt(a * a - halfRib * halfRib), 0);

    int32_t outline = openGroup();
    line(p9, p3);
    int32_t l4 = line(p3, p2), l5 = line(p2, p4);
    line(p4, p5);
    line(p5, p6);
    line(p6, p7);
    int32_t l9 = line(p7, p8), l10 = line(p8, p9);
    if (!sharpCorners(*filletSwitch)) {
        fillet(l4, l5, *collarFillet);
        fillet(l9, l10, *collarFillet);
    }
    closeGroup(outline);

    int32_t details = openGroup();
    line(p4, p7);
    line(p10, p11);
    line(p12, p13);
    int32_t a4 = arcThrough(p10, p16, p14);
    // Mirroring reverses the sense of rotation, so the points are given from the far end back,
    // which keeps it the same as in a4.
    int32_t a5 = arcThrough(p18, p17, p12);
    int32_t a6 = arcThrough(p12, p19, p10);
    emphasise({a4, a6, a5});
    closeGroup(details);

    finish(outline, details);
}

// Works out one quadrant and mirrors it about the two centre lines. The contours run
// counterclockwise, and the order of the end points below depends on that.
void IVTEFU1KT_VIEW4_PART1(int32_t* r, int32_t* width, int32_t* font, double* ribDiameter, double* ribThickness,
                           double* hubDiameter, double* collarStartDiameter, double* collarDiameter,
                           double* arcCircleDiameter, double* ribFillet) {
    setDefaults(*font, *width);
    const int32_t R = *r;
    const double reach = *ribDiameter / 2, halfRib = *ribThickness / 2, collarRadius = *collarDiameter / 2;
    const double arcRadius = *arcCircleDiameter / 2, f = *ribFillet;

    int32_t n1 = normalAt(R);
    int32_t p2 = at(R, 0, reach), p3 = at(R, 0, -reach);
    int32_t vertical = line(p2, p3);
    int32_t p4 = at(R, reach, 0);
    int32_t p5 = mirror(p4, vertical);
    int32_t horizontal = line(p4, p5);
    int32_t collarCircle = circle(collarRadius, n1);
    int32_t p6 = at(R, halfRib, reach);
    int32_t p7 = at(R, halfRib, 0);
    // The line stops at the horizontal centre line, so just the upper crossing with the collar
    // lies on it: for collarRadius 13 and halfRib 5 at y = 12. The rib must be thinner than the
    // collar's diameter.
    int32_t ribSide = line(p6, p7);
    int32_t p8 = crossing(ribSide, collarCircle);
    int32_t p9 = mirror(p6, vertical), p10 = mirror(p8, vertical), p11 = mirror(p8, horizontal);
    int32_t p12 = mirror(p6, horizontal), p13 = mirror(p10, horizontal), p14 = mirror(p9, horizontal);
    // The order of the ends picks the short side arcs between the ribs; swapped, they would
    // describe the rest of the circle.
    int32_t right = arc(collarRadius, p11, p8, n1);
    int32_t left = arc(collarRadius, p10, p13, n1);
    int32_t arcCircle = circle(arcRadius, n1);
    int32_t p15 = at(R, halfRib, -reach * 1.2);
    int32_t p16 = at(R, reach * 1.2, -halfRib);
    // Both coordinates change by 1.2 reach - halfRib, so the line runs at 45 degrees, and only its
    // direction matters. For arcRadius 20 the touching point in the lower right quadrant is
    // (14.14, -14.14), and the mirrored points rely on that quadrant.
    int32_t slant = line(p15, p16);
    int32_t p17 = tangentPoint(arcCircle, slant);
    int32_t p18 = mirror(p17, horizontal), p19 = mirror(p17, vertical), p20 = mirror(p18, vertical);

    int32_t group = openGroup();
    // Drawn again because collarCircle was made before the group was opened and is not a member of
    // it.
    circle(collarRadius, n1);
    circle(*hubDiameter / 2, n1);
    if (*collarStartDiameter > *hubDiameter) emphasise({circle(*collarStartDiameter / 2, n1)});
    // Each line is directed so that it continues the collar arc it meets: right ends at p8 where
    // l5 begins, and l6 ends at p10 where left begins. The fillets take their pairs in that same
    // order.
    int32_t l5 = line(p8, p6), l6 = line(p9, p10), l7 = line(p13, p14), l8 = line(p12, p11);
    fillet(right, l5, f);
    fillet(l6, left, f);
    fillet(left, l7, f);
    fillet(l8, right, f);
    emphasise({line(p14, p12), line(p12, p17), line(p18, p6), line(p6, p9), line(p9, p20), line(p19, p14)});
    emphasise({arc(arcRadius, p17, p18, n1), arc(arcRadius, p20, p19, n1)});
    closeGroup(group);

    fix(group);
}

}  // namespace tivrend::te
