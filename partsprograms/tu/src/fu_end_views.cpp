// IVTUFUKT seen along the shaft axis. View 2: the flange (circle and square with filleted
// corners, the square alone where it holds the circle, or the circle alone where it reaches the
// square's corners), the foot below it with its
// recess, flanks and window, the ribs towards the hub, the diagonal lines, the flange and foot
// holes and the centre lines; the left half is made and mirrored about the vertical through the
// shaft centre. View 7: the foot alone, on which the root then lays the flange outline at a higher
// level.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "draw2d.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"
#include "tu_models.h"
#include "tu_views.h"

namespace tivrend::tu {

using namespace draw2d;

namespace {
const double kSin20 = std::sin(20 * kDegToRad), kCos20 = std::cos(20 * kDegToRad);

// The foot's flank rises at 20 degrees from the side wall's top a12 = V(32) above the base a8 = V(15)
// for a13 = V(29), and on to the shaft axis' level where that falls short of it: on its way it meets
// the flange circle and the horizontal through the axis, where its lines end.
double flankLength(const ViewArgs& a) { return std::fmax(a(13), (a(8) - a(12)) / kCos20); }

// A flange circle a4 = V(18) that reaches the square's corners (a6 = V(17), a4 >= a6 sqrt 2) holds
// the square: the flange's outline is the circle alone.
bool circleOnly(const ViewArgs& a) { return a(4) >= a(6) * std::sqrt(2.0); }

// Where the lug on the upper left diagonal, the arc of radius r about its screw b/2 out, crosses the
// flange circle D that holds the square (the root lets through only arcs that reach into it): first
// the crossing towards the horizontal, then the one towards the vertical.
struct LugEnds {
    XY first, second;
};
LugEnds lugEnds(double D, double b, double r) {
    const double c = std::sqrt(0.5), k = b / 2, u0 = (D * D / 4 - r * r + k * k) / (2 * k);
    const double across = std::sqrt(std::fmax(0.0, r * r - (u0 - k) * (u0 - k)));
    return {{-u0 * c - across * c, u0 * c - across * c}, {-u0 * c + across * c, u0 * c + across * c}};
}

// The flange circle's upper left quarter from the horizontal (or from `from` on the circle above it)
// to the vertical, broken by the lug's arc where the lug stands out of it.
std::vector<int32_t> flangeQuarter(int32_t point, int32_t down, double D, double b, double r, int32_t from = 0) {
    auto P = [&](XY q) { return at(point, q.x, q.y); };
    const int32_t E4 = from != 0 ? from : P({-D / 2, 0}), E5 = P({0, D / 2});
    if (!FuLugsPastCircle(D, b, r)) return {arc(D / 2, E4, E5, down)};
    const LugEnds ends = lugEnds(D, b, r);
    const int32_t X1 = P(ends.first), X2 = P(ends.second);
    const int32_t screwDown = normalAt(P({-b / 2 * std::sqrt(0.5), b / 2 * std::sqrt(0.5)}), -1.0);
    return {arc(D / 2, E4, X1, down), arc(r, X1, X2, screwDown), arc(D / 2, X2, E5, down)};
}

// A flange circle a4 = V(18) no wider than the square a6 = V(17) lies inside it (touching its sides
// at most): the flange's outline is the square with its filleted corners alone.
bool squareHolds(const ViewArgs& a) { return a(4) <= a(6); }

// Where the lugs, arcs of radius a7 = V(19) about screws a16/2 = V(20)/2 out on the diagonals, stand
// out of a square a6 = V(17) holding the circle, the flange's outline is the lugs': the upper left
// one runs from the square's side on the horizontal (-a6/2, 0) out to its arc's end (-kc - a7, kc),
// over the arc to (-kc, kc + a7) and back to the square's top on the vertical (0, a6/2); the lower
// left one is its mirror image about the horizontal.
bool lugsOut(const ViewArgs& a) { return FuLugsPastSquare(a(6), a(4), a(16), a(7)); }
double lugScrew(const ViewArgs& a) { return a(16) / 2 * std::sqrt(0.5); }

// The upper left quarter of that outline, from the square's side on the horizontal (or from `from`
// on the upper lug's side) to its top on the vertical.
std::vector<int32_t> lugsQuarter(int32_t point, double square, double b, double r, int32_t from = 0) {
    auto P = [&](double x, double y) { return at(point, x, y); };
    const double kc = b / 2 * std::sqrt(0.5);
    const int32_t screwDown = normalAt(P(-kc, kc), -1.0);
    const int32_t E1 = from != 0 ? from : P(-square / 2, 0), Q1 = P(-kc - r, kc), Q2 = P(-kc, kc + r);
    return {line(E1, Q1), arc(r, Q1, Q2, screwDown), line(Q2, P(0, square / 2))};
}

// Where the foot's flank from F5 meets the sides of the lugs that stand out of the square, from
// (-a6/2, 0) to their arcs' ends: how far along the flank, where, and whether on the upper lug's
// side (found is false where the flank, up to F6, meets neither). A flank ending at F6 short of
// them, F6 within their arcs' ends' heights: the foot's top through F6 towards the axis meets a
// side (beside). A flank passing beside the lower lug's side meets its arc (onArc), where it leaves
// the foot again beyond the arc's quarter towards the corner.
struct LugCrossing {
    bool found = false, upper = false, beside = false, onArc = false, leavesOnArc = false;
    double along = 0;
    XY at{0, 0};
};
LugCrossing flankOnLugs(const ViewArgs& a) {
    const double s = a(6) / 2, kc = lugScrew(a), r = a(7), tol = 1e-9 * (1 + s + kc + r);
    const XY f5{-a(11) / 2, -a(8) + a(12)};
    LugCrossing best;
    for (const bool upper : {false, true}) {
        // f5 + t (sin 20, cos 20) = (-s, 0) + u g along the side g to the arc's end.
        const XY g{-kc - r + s, upper ? kc : -kc}, h{-s - f5.x, -f5.y};
        const double det = g.x * kCos20 - g.y * kSin20;
        if (std::fabs(det) < 1e-12) continue;
        const double t = (g.x * h.y - g.y * h.x) / det, u = (kSin20 * h.y - kCos20 * h.x) / det;
        if (!(u >= -tol && u <= 1 + tol && t >= -tol && t <= flankLength(a) + tol)) continue;
        if (best.found && best.along <= t) continue;
        best = {true, upper, false, false, false, t, {f5.x + t * kSin20, f5.y + t * kCos20}};
    }
    if (best.found) return best;
    {
        // The lower lug's arc about (-kc, -kc), its quarter towards the corner.
        const double bx = f5.x + kc, by = f5.y + kc, b = bx * kSin20 + by * kCos20, cc = bx * bx + by * by - r * r;
        const double disc = b * b - cc;
        if (disc >= 0 && cc > 0) {
            const double t1 = -b - std::sqrt(disc), t2 = -b + std::sqrt(disc);
            const XY k1{f5.x + t1 * kSin20, f5.y + t1 * kCos20}, k2{f5.x + t2 * kSin20, f5.y + t2 * kCos20};
            if (t1 >= -tol && t1 <= flankLength(a) + tol && k1.x <= -kc + tol && k1.y <= -kc + tol)
                return {true, false, false, true, k2.x < -kc - tol && k2.y < -kc - tol, t1, k1};
        }
    }
    const double len = flankLength(a), y6 = f5.y + len * kCos20, x6 = f5.x + len * kSin20;
    if (!(std::fabs(y6) <= kc + tol)) return best;
    const double side = -s - (kc + r - s) * std::fmin(std::fabs(y6) / kc, 1.0);
    if (!(x6 < side - tol)) return best;
    return {true, y6 >= 0, true, false, false, len, {side, y6}};
}

// Where the foot's flank from F5 meets the square's side x = -a6/2 (where the square holds the
// circle): how far along the flank, and at what height.
struct SideCrossing {
    double along, y;
};
SideCrossing flankOnSide(const ViewArgs& a) {
    const double along = (a(11) / 2 - a(6) / 2) / kSin20;
    return {along, -a(8) + a(12) + along * kCos20};
}

// Where the square a6 = V(17) holds the circle and the foot reaches into it from below, through its
// bottom side y = -a6/2: the foot's vertical side a11 = V(11) wide does where it lies inside the
// square and rises past the bottom (the flank then lies in the square), the flank does where the
// side ends below the bottom or the flank passes under the square's lower corner. The outline runs
// along the bottom from the lower corner, filleted by a7 = V(19), to that crossing. A side or flank
// that reaches the square beside the bottom's straight part, or the flank below the side's, enters
// it through the lower corner's fillet (onArc): the outline runs along the fillet from there up to
// the side.
struct BottomEntry {
    bool on = false, bySide = false, onArc = false;
    XY at{0, 0};
};
BottomEntry footIntoBottom(const ViewArgs& a) {
    BottomEntry e;
    if (!squareHolds(a)) return e;
    const double sq = a(6) / 2, r = std::fmax(a(7), 0.0), tol = 1e-9 * (1 + sq), f5x = -a(11) / 2, f5y = -a(8) + a(12);
    const bool inside = a(11) / 2 < sq - tol;
    if (!inside && !(flankOnSide(a).y < -sq + r - tol)) return e;
    e.on = true;
    e.bySide = inside && f5y > -sq + tol;
    e.at = e.bySide ? XY{f5x, -sq} : XY{f5x + (-sq - f5y) / kCos20 * kSin20, -sq};
    if (!(r > tol && e.at.x < -sq + r - tol)) return e;
    // The fillet's centre and the first crossing with its quarter towards the corner.
    const XY c{-sq + r, -sq + r};
    if (e.bySide && f5x > -sq + tol) {
        const double up = c.y - std::sqrt(std::fmax(0.0, r * r - (f5x - c.x) * (f5x - c.x)));
        if (f5y >= up - tol) {
            e.onArc = true, e.at = {f5x, up};
            return e;
        }
    }
    const double bx = f5x - c.x, by = f5y - c.y, b = bx * kSin20 + by * kCos20, cc = bx * bx + by * by - r * r;
    const double disc = b * b - cc, t = -b - std::sqrt(std::fmax(0.0, disc));
    const XY k{f5x + t * kSin20, f5y + t * kCos20};
    if (disc >= 0 && cc > 0 && t >= 0 && t <= flankLength(a) + tol && k.x <= c.x + tol && k.y <= c.y + tol) {
        e.bySide = false, e.onArc = true, e.at = k;
    }
    return e;
}

// Where the square a6 = V(17) holds the circle and the foot is wider than it, the flank can end at
// F6 short of the square's side x = -a6/2: the foot's top, the horizontal through F6 towards the
// axis, then meets the side, as the models' trapezoidal block stands out of the flange up to the
// axis and view 7 closes the foot there.
bool flankBesideSquare(const ViewArgs& a) {
    if (!squareHolds(a) || footIntoBottom(a).on) return false;
    return flankOnSide(a).along > flankLength(a) + 1e-9 * (1 + a(6));
}

// The foot's flank ends at F6 beside the flange circle a4 = V(18) where it passes wholly outside it,
// ending left of it below its top: the foot's top, the horizontal through F6 towards the axis, then
// meets the circle, as the models' trapezoidal block stands out of the flange up to the axis. It
// meets the circle's arc below the square's side where the circle cuts the square, and below the
// lug's arc where the lugs stand out of a circle holding the square.
bool flankBesideCircle(const ViewArgs& a) {
    if (squareHolds(a)) return false;
    const double len = flankLength(a), R = a(4) / 2, tol = 1e-9 * (1 + R);
    const XY f5{-a(11) / 2, -a(8) + a(12)}, f6{f5.x + len * kSin20, f5.y + len * kCos20};
    // The segment's point nearest the axis.
    const double t = std::fmin(len, std::fmax(0.0, -(f5.x * kSin20 + f5.y * kCos20)));
    const double nx = f5.x + t * kSin20, ny = f5.y + t * kCos20;
    if (!(std::hypot(nx, ny) > R + tol && f6.x < 0 && f6.y < R - tol)) return false;
    const double across = std::sqrt(R * R - f6.y * f6.y);
    if (!circleOnly(a)) return across > a(6) / 2 + tol;
    if (FuLugsPastCircle(a(4), a(16), a(7))) return f6.y < lugEnds(a(4), a(16), a(7)).first.y - tol;
    return true;
}

// Where the circle a4 = V(18) cuts the square a6 = V(17) and the foot's flank passes wholly outside
// the circle, the flank can meet the square's side x = -a6/2 where its upper left corner stands
// out of the circle, above y = w = sqrt(a4^2 - a6^2)/2 and below the corner's fillet a7 = V(19); or,
// ending at F6 short of the side at such a height, the foot's top through F6 meets it (beside). The
// circle and the lower corner then lie in the foot; the outline leaves it at K3 on the side.
struct CornerEntry {
    bool on = false, beside = false;
    double y = 0;
};
CornerEntry flankOnCorner(const ViewArgs& a) {
    CornerEntry e;
    if (squareHolds(a) || circleOnly(a)) return e;
    const double len = flankLength(a), R = a(4) / 2, s = a(6) / 2, tol = 1e-9 * (1 + R);
    const XY f5{-a(11) / 2, -a(8) + a(12)};
    const double t = std::fmin(len, std::fmax(0.0, -(f5.x * kSin20 + f5.y * kCos20)));
    if (!(std::hypot(f5.x + t * kSin20, f5.y + t * kCos20) > R + tol)) return e;
    const double w = std::sqrt(std::fmax(0.0, R * R - s * s)), along = (a(11) / 2 - s) / kSin20;
    if (!(along >= -tol)) return e;
    const bool beside = along > len + tol;
    const double y = f5.y + std::fmin(along, len) * kCos20;
    if (!(y > w + tol && y < s - a(7) - tol)) return e;
    return {true, beside, y};
}

// Where the foot's flank from F5 first meets the flange circle a4 = V(18), as the 2D interface takes
// it: the nearer crossing from outside the circle, the farther from inside.
XY flankEntry(const ViewArgs& a) {
    const XY f5{-a(11) / 2, -a(8) + a(12)};
    const double R = a(4) / 2, b = f5.x * kSin20 + f5.y * kCos20, c = f5.x * f5.x + f5.y * f5.y - R * R;
    const double root = std::sqrt(std::fmax(0.0, b * b - c)), t = c > 0 ? -b - root : -b + root;
    return {f5.x + t * kSin20, f5.y + t * kCos20};
}

// The flank that meets the circle only at or above the horizontal through the axis (it passes the
// axis' level outside the circle): the flange's outline starts from that crossing, the circle's arc
// below it lies in the foot.
bool flankEntersAbove(const ViewArgs& a) {
    if (squareHolds(a) || flankBesideCircle(a) || flankOnCorner(a).on) return false;
    return flankEntry(a).y >= -1e-9 * (1 + a(4));
}

// Whether a top rib's side, the diagonal line t sqrt 2 from the axis (its first point (-t, -t) the
// perpendicular's foot), passes beside the body a5 = V(21): the rib stands off the body, the line
// runs from that foot, where the rib ends on the body's tangent.
bool ribSideBesideBody(const ViewArgs& a, double t) { return t * std::sqrt(2.0) > a(5) / 2 + 1e-9 * (1 + a(5)); }
// The top rib pair V(28) across, each rib V(27) thick: a gap between its ribs, or one rib where they
// are as thick as half the pair's width or more.
bool ribsApart(const ViewArgs& a) { return a(15) > 2 * a(14); }

// How far the diagonal lines run from their first points: across the square, or across the circle
// where that holds the square, so that they reach it.
double diagonalReach(const ViewArgs& a) { return circleOnly(a) ? a(4) / 2 : a(6) / 2; }

// Where the lugs stand out of the square that holds the circle, the foot's flank leaves the flange's
// outline on a lug's side from (-a6/2, 0), and the lower left lug lies in the foot: its arc's end
// (-kc - a7, -kc) right of the flank (or of the foot's side x = -a11/2 below F5) and its lowest
// point -kc - a7 above the recess V(34) in the base.
void requireLugsOnFoot(const ViewArgs& a, XY f5, XY f6) {
    const double s = a(6) / 2, kc = lugScrew(a), r = a(7), tol = 1e-9 * (1 + s + kc + r);
    const std::string flank = "the foot's flank from (" + Num(f5.x) + ", " + Num(f5.y) + ") to (" + Num(f6.x) + ", " +
                              Num(f6.y) + "), placed by V(11), V(15), V(32) and V(29),";
    const std::string lugs = "the lugs, arcs V(19) = " + Num(r) + " about screws V(20)/2 = " + Num(a(16) / 2) +
                             " out, reaching V(20)/2 cos 45 + V(19) = " + Num(kc + r) +
                             " past the side V(17)/2 = " + Num(s) +
                             " of the flange square that holds the circle V(18) = " + Num(a(4));
    const LugCrossing on = flankOnLugs(a);
    if (on.leavesOnArc)
        Refuse("IVTUFUKT_VIEW2", flank + " cuts the lower lug's arc of " + lugs +
                                     " twice on its quarter towards the corner: the lug stands out of the foot there");
    if (on.onArc) {
        if (!(kc + r <= a(8) - std::fmax(a(9), 0.0)))
            Refuse("IVTUFUKT_VIEW2", "the lower lugs' lowest point -(V(20)/2 cos 45 + V(19)) = " + Num(-kc - r) +
                                         " of " + lugs + " must stay above the base's recess V(34) = " + Num(a(9)) +
                                         " at -V(15) + V(34) = " + Num(-a(8) + std::fmax(a(9), 0.0)));
        return;
    }
    if (!on.found)
        Refuse("IVTUFUKT_VIEW2", flank + " does not meet the sides from (-V(17)/2, 0) = (" + Num(-s) + ", 0) of " +
                                     lugs + ": the flange's outline leaves the foot there");
    const XY q{-kc - r, -kc};
    const double edge = q.y >= f5.y ? f5.x + (q.y - f5.y) * kSin20 / kCos20 : f5.x;
    if (!(q.x >= edge - tol))
        Refuse("IVTUFUKT_VIEW2", "the lower lug's arc end (" + Num(q.x) + ", " + Num(q.y) + ") of " + lugs +
                                     " stands out of the foot, whose edge at that height, on " + flank +
                                     " or on the foot's side x = -V(11)/2 below it, lies at x = " + Num(edge));
    if (!(kc + r <= a(8) - std::fmax(a(9), 0.0)))
        Refuse("IVTUFUKT_VIEW2", "the lower lugs' lowest point -(V(20)/2 cos 45 + V(19)) = " + Num(-kc - r) + " of " +
                                     lugs + " must stay above the base's recess V(34) = " + Num(a(9)) +
                                     " at -V(15) + V(34) = " + Num(-a(8) + std::fmax(a(9), 0.0)));
}

// Where the square a6 = V(17) holds the circle, the foot's flank leaves the flange's outline on the
// square's left side (or, ending short of it, the foot's top through its end meets the side),
// below its upper corner fillet a7 = V(19) and above the lower one, so that the lower corner lies
// in the foot; the square's bottom stays above the recess V(34) in the base.
void requireSquareOnFoot(const ViewArgs& a, XY f5, XY f6) {
    if (lugsOut(a)) {
        requireLugsOnFoot(a, f5, f6);
        return;
    }
    const SideCrossing k = flankOnSide(a);
    const double sq = a(6) / 2, tol = 1e-9 * (1 + sq);
    if (const BottomEntry e = footIntoBottom(a); e.on) {
        if (!e.onArc && !(e.at.x >= -sq + a(7) + tol && e.at.x < -tol))
            Refuse("IVTUFUKT_VIEW2",
                   std::string("the foot's ") + (e.bySide ? "side x = -V(11)/2" : "flank") +
                       ", placed by V(11), V(15), V(32) and V(29), enters the flange square V(17) = " + Num(a(6)) +
                       " through its bottom at x = " + Num(e.at.x) +
                       ", not on its straight part from -V(17)/2 + V(19) = " + Num(-sq + a(7)) + " to the axis");
        if (!(2 * a(7) < a(6)))
            Refuse("IVTUFUKT_VIEW2", "the corner fillets V(19) = " + Num(a(7)) +
                                         " of the flange square V(17) = " + Num(a(6)) + " must be below V(17)/2");
        if (!(sq <= a(8) - std::fmax(a(9), 0.0)))
            Refuse("IVTUFUKT_VIEW2", "the bottom -V(17)/2 = " + Num(-sq) + " of the flange square V(17) = " +
                                         Num(a(6)) + " must stay above the base's recess V(34) = " + Num(a(9)) +
                                         " at -V(15) + V(34) = " + Num(-a(8) + std::fmax(a(9), 0.0)));
        return;
    }
    const std::string flank = "the foot's flank from (" + Num(f5.x) + ", " + Num(f5.y) + ") to (" + Num(f6.x) + ", " +
                              Num(f6.y) + "), placed by V(11), V(15), V(32) and V(29),";
    const std::string square = "the flange square V(17) = " + Num(a(6)) + " that holds the circle V(18) = " + Num(a(4));
    // A flank ending short of the side meets it through the foot's top at F6's height.
    const bool beside = flankBesideSquare(a);
    const double y = beside ? f6.y : k.y;
    const std::string meets = beside ? flank + " ends short of the side x = -V(17)/2 = " + Num(-sq) +
                                           "; the foot's top through its end meets the side of "
                                     : flank + " meets the side of ";
    if (!(k.along >= -tol))
        Refuse("IVTUFUKT_VIEW2", flank + " does not meet the side x = -V(17)/2 = " + Num(-sq) + " of " + square);
    if (!(y >= -sq + a(7) - tol))
        Refuse("IVTUFUKT_VIEW2", meets + square + " at y = " + Num(y) +
                                     ", below its straight part down to -V(17)/2 + V(19) = " + Num(-sq + a(7)) +
                                     ": the lower corner would stand out of the foot");
    if (!(y < sq - a(7) - tol))
        Refuse("IVTUFUKT_VIEW2", meets + square + " at y = " + Num(y) + ", not below its corner fillet V(19) = " +
                                     Num(a(7)) + " from V(17)/2 = " + Num(sq));
    if (!(2 * a(7) < a(6)))
        Refuse("IVTUFUKT_VIEW2",
               "the corner fillets V(19) = " + Num(a(7)) + " of " + square + " must be below V(17)/2");
    if (!(sq <= a(8) - std::fmax(a(9), 0.0)))
        Refuse("IVTUFUKT_VIEW2", "the bottom -V(17)/2 = " + Num(-sq) + " of " + square +
                                     " must stay above the base's recess V(34) = " + Num(a(9)) +
                                     " at -V(15) + V(34) = " + Num(-a(8) + std::fmax(a(9), 0.0)));
}

// The lines of view 2 that end on the flange circle V(18) or the hub circle V(21) about the shaft
// axis, by the root's arguments: a4 = V(18), a5 = V(21), a6 = V(17), a8 = V(15), a11 = V(11),
// a12 = V(32), a13 = V(29), a14 = V(27), a15 = V(28), a18 = V(31), a19 = V(14), a23 = V(30).
void requireCrossings(const ViewArgs& a) {
    const double rt2 = std::sqrt(2.0), t1 = std::fabs(a(15) - 2 * a(14)) / (2 * rt2), t2 = std::fabs(a(15)) / (2 * rt2);
    const double beta = a(23) / 2 * kDegToRad, sb = std::sin(beta), cb = std::cos(beta);
    const double sq = a(6) / 2, base = -a(8), reach = diagonalReach(a);
    const XY f5{-a(11) / 2, base + a(12)}, f6{f5.x + flankLength(a) * kSin20, f5.y + flankLength(a) * kCos20};
    const XY r1{-a(13) * sb, -a(13) * cb}, r2{-a(14) * cb, a(14) * sb}, r3{r1.x + r2.x, r1.y + r2.y};
    const bool square = !circleOnly(a), holds = squareHolds(a);
    const char* const kInner = square ? "V(17), V(27) and V(28)" : "V(18), V(27) and V(28)";
    const char* const kOuter = square ? "V(17) and V(28)" : "V(18) and V(28)";
    std::vector<CircleCrossing> crossings;
    if (square && !holds)
        crossings = {{"the flange square's side", {-sq, 0}, {-sq, sq}, "V(17)", 18, a(4)},
                     {"the flange square's top", {-sq, sq}, {0, sq}, "V(17)", 18, a(4)}};
    if (!holds && !flankBesideCircle(a) && !flankOnCorner(a).on)
        crossings.push_back({"the foot's flank", f5, f6, "V(11), V(15), V(32) and V(29)", 18, a(4)});
    crossings.insert(crossings.end(),
                     {{"the inner diagonal line", {-t1, -t1}, {-reach - t1, reach - t1}, kInner, 18, a(4)},
                      {"the inner diagonal line", {-t1, -t1}, {-reach - t1, reach - t1}, kInner, 21, a(5)},
                      {"the outer diagonal line", {-t2, -t2}, {-reach - t2, reach - t2}, kOuter, 18, a(4)},
                      {"the outer diagonal line", {-t2, -t2}, {-reach - t2, reach - t2}, kOuter, 21, a(5)},
                      {"the web", {-a(18) / 2, 0}, {-a(18) / 2, base + a(19)}, "V(31), V(15) and V(14)", 21, a(5)},
                      {"the bottom rib's side", {0, 0}, r1, "V(29) and V(30)", 21, a(5)},
                      {"the bottom rib's other side", r2, r3, "V(27), V(29) and V(30)", 21, a(5)}});
    // A diagonal line that passes beside the body ends on its tangent (the top ribs stand off it):
    // it meets no body circle. A pair of ribs as thick as half its width or more is one rib: no
    // inner line.
    std::erase_if(crossings, [&](const CircleCrossing& k) {
        const std::string_view what = k.what;
        const bool diagonal = what == "the inner diagonal line" || what == "the outer diagonal line";
        return (diagonal && k.circle == 21 && ribSideBesideBody(a, std::fabs(k.from.x))) ||
               (!ribsApart(a) && what == "the inner diagonal line");
    });
    // The bottom rib's other side runs V(27) from the shaft axis: at the body's radius or beyond it
    // touches or misses the body, where the view ends it.
    if (!(a(14) < a(5) / 2))
        Refuse("IVTUFUKT_VIEW2", "the ribs' thickness V(27) = " + Num(a(14)) +
                                     " must be below the body's radius V(21)/2 = " + Num(a(5) / 2) +
                                     ": the bottom rib's other side, V(27) from the shaft axis, ends on the body");
    // A flank passing beside the circle cut by the square meets the square's side in its upper
    // corner below that corner's fillet (or its top through its end does).
    if (square && !holds && !flankBesideCircle(a) && !flankOnCorner(a).on) {
        const double R = a(4) / 2, tol = 1e-9 * (1 + R), len = flankLength(a);
        const double t = std::fmin(len, std::fmax(0.0, -(f5.x * kSin20 + f5.y * kCos20)));
        const double along = (a(11) / 2 - sq) / kSin20, y = f5.y + std::fmin(along, len) * kCos20;
        if (std::hypot(f5.x + t * kSin20, f5.y + t * kCos20) > R + tol && along >= -tol && y >= sq - a(7) - tol)
            Refuse("IVTUFUKT_VIEW2",
                   "the foot's flank from (" + Num(f5.x) + ", " + Num(f5.y) + ") to (" + Num(f6.x) + ", " + Num(f6.y) +
                       "), placed by V(11), V(15), V(32) and V(29), passes " +
                       "beside the flange circle V(18) = " + Num(a(4)) + (along > len ? ", its end" : "") +
                       " reaching the side x = -V(17)/2 = " + Num(-sq) + " of the square at y = " + Num(y) +
                       ", not below its corner fillet V(19) = " + Num(a(7)) + " from V(17)/2 = " + Num(sq));
    }
    RequireCrossings("IVTUFUKT_VIEW2", crossings, {0, 0}, "the shaft axis");
    if (flankEntersAbove(a)) {
        // The circle's arc from the crossing up runs to where the square's side or the lug leaves it.
        const XY k = flankEntry(a);
        const double R = a(4) / 2, tol = 1e-9 * (1 + R);
        const double leaves = square                                ? std::sqrt(std::fmax(0.0, R * R - sq * sq))
                              : FuLugsPastCircle(a(4), a(16), a(7)) ? lugEnds(a(4), a(16), a(7)).first.y
                                                                    : R;
        if (!(k.y < leaves - tol))
            Refuse("IVTUFUKT_VIEW2",
                   "the foot's flank from (" + Num(f5.x) + ", " + Num(f5.y) + ") to (" + Num(f6.x) + ", " + Num(f6.y) +
                       "), placed by V(11), V(15), V(32) and V(29), meets the flange circle V(18) = " + Num(a(4)) +
                       " at y = " + Num(k.y) + ", not below where " +
                       (square ? "the square's side V(17)" : "the lug V(19) about the screw circle V(20)") +
                       " leaves the circle at y = " + Num(leaves));
    }
    // The diagonal lines are the top ribs' sides, from the body out to the flange circle.
    if (!(a(4) > a(5)))
        Refuse("IVTUFUKT_VIEW2", "the flange circle V(18) = " + Num(a(4)) + " must be wider than the body V(21) = " +
                                     Num(a(5)) + ": the top ribs run from the body out to the flange circle");
    if (holds) requireSquareOnFoot(a, f5, f6);
}

// The window's inner flank (a18 = V(31) inside the foot's flank, from the side wall's top a12 =
// V(32) above the base) is joined to the hub a5 = V(21) by the fillet a24 = V(33): an arc of that
// radius touches both only while the flank's line passes the hub by less than twice the radius.
void requireInnerFlankFillet(const ViewArgs& a) {
    const XY j3{-a(11) / 2 + a(18), -a(8) + a(12)};
    // The shaft axis' distance from the flank's line, counted towards the axis' side.
    const double pass = -j3.x * kCos20 + j3.y * kSin20, hub = a(5) / 2, reach = hub + 2 * a(24);
    const double tol = 1e-9 * (1 + std::fabs(reach));
    const std::string flank =
        "the foot's inner flank, placed by V(11), V(31), V(15) and V(32), passes " + Num(pass) + " from the shaft axis";
    if (!(pass < reach - tol))
        Refuse("IVTUFUKT_VIEW2", flank + ", beyond V(21)/2 + 2 V(33) = " + Num(reach) + ": the fillet V(33) = " +
                                     Num(a(24)) + " cannot join it to the body V(21) = " + Num(a(5)));
    if (!(pass > -hub + tol))
        Refuse("IVTUFUKT_VIEW2", flank + " on the far side of the body V(21) = " + Num(a(5)) +
                                     ": the fillet V(33) cannot join it to the body's side towards the foot");
}
}  // namespace

void RequireFuView2(const ViewArgs& a) {
    requireCrossings(a);
    requireInnerFlankFillet(a);
}

void IVTUFUKT_VIEW2(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    RequireFuView2(a);
    const int32_t w = *width, f = *font;
    setDefaults(f, w);
    auto P = [&](double x, double y) { return at(*point, x, y); };
    const int32_t c = P(0, 0), up = normalAt(c, 1.0), down = normalAt(c, -1.0);
    const int32_t C1 = circle(a(4) / 2, up), C2 = circle(a(5) / 2, up);
    const double s = kSin20, k = kCos20, rt2 = std::sqrt(2.0);
    const double t1 = std::fabs(a(15) - 2 * a(14)) / (2 * rt2), t2 = std::fabs(a(15)) / (2 * rt2),
                 t3 = a(16) / (2 * rt2);
    const double beta = a(23) / 2 * kDegToRad, sb = std::sin(beta), cb = std::cos(beta);
    const double base = -a(8), flankX = -a(11) / 2 + flankLength(a) * s, flankY = base + a(12) + flankLength(a) * k;

    const int32_t E1 = P(-a(6) / 2, 0), E2 = P(-a(6) / 2, a(6) / 2), E3 = P(0, a(6) / 2), E4 = P(-a(4) / 2, 0),
                  E5 = P(0, a(4) / 2), E6 = P(0, -a(5) / 2);
    const int32_t F1 = P(0, base + a(9)), F2 = P(-a(10) / 2, base + a(9)), F3 = P(-a(10) / 2, base),
                  F4 = P(-a(11) / 2, base), F5 = P(-a(11) / 2, base + a(12)), F6 = P(flankX, flankY);
    const double reach = diagonalReach(a);
    const int32_t G1 = P(-t1, -t1), G2 = P(-reach - t1, reach - t1), G3 = P(-t2, -t2), G4 = P(-reach - t2, reach - t2),
                  H = P(-t3, t3);
    const int32_t J1 = P(-a(18) / 2, base + a(19)), J2 = P(-a(11) / 2 + a(18), base + a(19)),
                  J3 = P(-a(11) / 2 + a(18), base + a(12)), J4 = P(flankX + a(18), flankY), J5 = P(-a(18) / 2, 0);
    const int32_t B1 = P(-a(21) + a(22) / 2, base + a(19)), B2 = P(-a(21) + a(22) / 2, base),
                  B3 = P(-a(21) - a(22) / 2, base + a(19)), B4 = P(-a(21) - a(22) / 2, base);
    const int32_t R1 = P(-a(13) * sb, -a(13) * cb), R2 = P(-a(14) * cb, a(14) * sb),
                  R3 = P(-a(13) * sb - a(14) * cb, -a(13) * cb + a(14) * sb);
    const int32_t M1 = P(-a(21), base + a(19) + 3), M2 = P(-a(21), base - 3), M3 = P(-a(4) / 2 - 3, 0),
                  M4 = P(a(4) / 2 + 3, 0), M5 = P(0, a(4) / 2 + 3), M6 = P(0, base - 3);
    const int32_t holeUp = normalAt(H, 1.0);

    // The crossings, each the first met from the line's first point towards its second.
    const int32_t flank = line(F5, F6), inner = line(G1, G2), outer = line(G3, G4);
    // Lugs standing out of a square that holds the circle take its place in the outline; the flank
    // meets a lug's side at K3.
    const bool lugs = lugsOut(a);
    const LugCrossing onLug = lugs ? flankOnLugs(a) : LugCrossing{};
    // A flank passing beside the circle that meets the square's side in the upper corner (or the
    // foot's top through its end does) at K3: the circle's arc up to the corner lies in the foot.
    const CornerEntry onCorner = flankOnCorner(a);
    const bool corner = onCorner.on;
    const bool square = !circleOnly(a), holds = squareHolds(a), bulges = square && !holds,
               beside = flankBesideCircle(a) || (lugs ? onLug.beside : flankBesideSquare(a)) || onCorner.beside,
               above = flankEntersAbove(a);
    const BottomEntry entry = lugs ? BottomEntry{} : footIntoBottom(a);
    // Where the flank passes beside the circle or ends short of the square's side, the foot's top
    // through F6 meets it at K3.
    const int32_t K1 = bulges ? crossing(C1, line(E1, E2)) : 0, K2 = bulges ? crossing(C1, line(E2, E3)) : 0,
                  K3 = lugs              ? P(onLug.at.x, onLug.at.y)
                       : corner          ? P(-a(6) / 2, onCorner.y)
                       : entry.on        ? P(entry.at.x, entry.at.y)
                       : holds && beside ? P(-a(6) / 2, flankY)
                       : holds           ? crossing(line(E2, P(-a(6) / 2, -a(6) / 2)), flank)
                       : beside          ? P(-std::sqrt(a(4) * a(4) / 4 - flankY * flankY), flankY)
                                         : crossing(C1, flank);
    // The top ribs' sides run from the body out to the flange circle; ribs wider apart than the body
    // stand off it, their sides from the ribs' ends on the body's tangent beside them (the
    // perpendiculars' feet G1, G3). The body's arcs below start where the outer side meets it, or
    // from the body's point towards G3.
    const bool innerMeets = !ribSideBesideBody(a, t1), outerMeets = !ribSideBesideBody(a, t2);
    const double toward = a(5) / 2 * std::sqrt(0.5);
    const int32_t hubBelow = outerMeets ? 0 : P(-toward, -toward);
    const bool apart = ribsApart(a);
    const int32_t K4 = apart ? crossing(C1, inner) : 0,
                  K5 = !apart       ? 0
                       : innerMeets ? crossing(C2, inner)
                                    : G1,
                  K6 = crossing(C1, outer), K7 = outerMeets ? crossing(C2, outer) : hubBelow;
    // Where the ribs stand off the body, their ends from G3 to G1, or to the body where the inner
    // side meets it.
    const int32_t ribEnd = outerMeets ? 0 : innerMeets || !apart ? hubBelow : G1;
    const int32_t Xh = line(c, E4), Xd = line(c, E2), Xv = line(E5, F1);
    const int32_t K8 = crossing(Xh, flank), K9 = crossing(C2, line(J5, J1)), K10 = crossing(C2, line(c, R1)),
                  K11 = crossing(C2, line(R2, R3));
    // The flange's upper left quarter: the circle, broken by the square's corner where that stands out.
    std::vector<int32_t> flange;
    if (lugs) {
        // From K3 on the lower lug's side up to the square's side on the horizontal, or from K3 on
        // the upper lug's side, along the lugs' outline to the top.
        // Meeting the lower lug's arc, along it up to its end and on to the side's point.
        if (onLug.onArc) {
            const double kc = lugScrew(a);
            const int32_t lowerEnd = P(-kc - a(7), -kc), lowerDown = normalAt(P(-kc, -kc), -1.0);
            flange = {arc(a(7), K3, lowerEnd, lowerDown), line(lowerEnd, E1)};
        } else if (!onLug.upper) {
            flange.push_back(line(K3, E1));
        }
        append(flange, lugsQuarter(*point, a(6), a(16), a(7), onLug.upper ? K3 : E1));
    } else if (holds) {
        // The square alone: its side runs from the corner down to the flank.
    } else if (square) {
        const int32_t A2 = arc(a(4) / 2, K2, E5, down);
        flange = {A2};
        if (!corner) flange.insert(flange.begin(), arc(a(4) / 2, beside || above ? K3 : E4, K1, down));
    } else {
        flange = flangeQuarter(*point, down, a(4), a(16), a(7), beside || above ? K3 : 0);
    }
    const int32_t A3 = holds || beside || above || corner ? 0 : arc(a(4) / 2, K3, E4, down),
                  A4 = arc(a(5) / 2, K7, E6, up), A5 = arc(a(5) / 2, K7, E6, down);

    // The left half of the outline, mirrored.
    std::vector<int32_t> pieces = flange;
    if (A3 != 0) pieces.push_back(A3);
    const int32_t lowerCorner = P(-a(6) / 2, -a(6) / 2);
    // Entering through the lower corner's fillet, the outline runs along it up to the side.
    const int32_t T1 = entry.onArc ? P(-a(6) / 2, -a(6) / 2 + a(7)) : 0,
                  cornerDown = entry.onArc ? normalAt(P(-a(6) / 2 + a(7), -a(6) / 2 + a(7)), -1.0) : 0;
    const int32_t side = lugs          ? 0
                         : entry.onArc ? line(T1, E2)
                         : entry.on    ? line(lowerCorner, E2)
                         : holds       ? line(K3, E2)
                         : corner      ? line(K3, E2)
                         : square      ? line(K1, E2)
                                       : 0;
    const int32_t top = lugs ? 0 : holds ? line(E2, E3) : square ? line(E2, K2) : 0;
    const int32_t outline = openGroup();
    if (square && !lugs) pieces.insert(pieces.end(), {top, side, fillet(side, top, a(7))});
    if (entry.onArc) {
        pieces.push_back(arc(a(7), K3, T1, cornerDown));
    } else if (entry.on) {
        const int32_t bottom = line(K3, lowerCorner);
        pieces.insert(pieces.end(), {bottom, fillet(bottom, side, a(7))});
    }
    pieces.insert(pieces.end(), {line(F1, F2), line(F2, F3), line(F3, F4)});
    if (entry.bySide)
        pieces.push_back(line(F4, K3));
    else
        pieces.push_back(line(F4, F5));
    if (beside)
        pieces.insert(pieces.end(), {line(F5, F6), line(F6, K3)});
    else if (!entry.bySide)
        pieces.push_back(line(F5, K3));
    const int32_t half = gather(pieces);
    mirror(half, Xv);
    closeGroup(outline);
    contourSilhouette(outline);

    // Mirrored about the diagonal, the sides face the vertical, the neighbouring pair's facing sides
    // their mirror images. Ribs far enough apart cross the vertical and run into each other there:
    // one piece, each side hidden where it passes through the other rib (the inner side from
    // t1 - t2 to the vertical, the outer from the vertical to t2 - t1), the line x + y = 2t from the
    // flange circle to the body (or to the perpendicular's foot where it stands off it). The pieces'
    // ends (0 for none); a side that does not run into the other rib is drawn whole, mirrored. A pair
    // that is one rib fills the other side's whole width: its outer side is hidden from the vertical
    // on.
    struct Facing {
        bool crosses = false;
        int32_t a = 0, b = 0, c = 0, d = 0;
    };
    const auto facingPieces = [&](double t, bool meetsBody, double hideFrom, double hideTo) {
        const double xf = t - std::sqrt(a(4) * a(4) / 8 - t * t),
                     xb = meetsBody ? t - std::sqrt(a(5) * a(5) / 8 - t * t) : t;
        Facing r;
        if (!(a(14) > 0 && xf < hideTo && hideFrom < xb)) return r;
        r.crosses = true;
        if (xf < hideFrom - kKernelTolerance) r.a = P(xf, 2 * t - xf), r.b = P(hideFrom, 2 * t - hideFrom);
        if (hideTo + kKernelTolerance < xb) r.c = P(hideTo, 2 * t - hideTo), r.d = P(xb, 2 * t - xb);
        return r;
    };
    const Facing inner1 = apart ? facingPieces(t1, innerMeets, t1 - t2, 0) : Facing{},
                 outer1 = facingPieces(t2, outerMeets, 0, apart ? t2 - t1 : 2 * t2);
    const auto mirrorFacing = [&](int32_t d, const Facing& p) {
        if (!p.crosses) {
            mirror(d, Xd);
            return;
        }
        if (p.a != 0) line(p.a, p.b);
        if (p.c != 0) line(p.c, p.d);
    };

    // The details of the left half, mirrored as a whole.
    const int32_t details = openGroup();
    circle(a(5) / 2, up);
    setDefaults(kCentreFont, kCentreWidth);
    circle(a(16) / 2, up);
    setDefaults(f, 2);
    line(F5, J3);
    setDefaultWidth(1);
    // The flank inside the flange up to the axis' level; none where it leaves the square at or
    // above that level, meets the circle above it or passes beside the circle (the line to the hub
    // then starts from K3).
    // A foot side rising into the square through its bottom runs on inside it up to the flank.
    if (entry.bySide) {
        line(K3, F5);
        line(F5, K8);
    } else if (!beside && !above && !corner &&
               (!holds || entry.on || (lugs ? onLug.at.y : flankOnSide(a).y) < -1e-9 * (1 + a(6)))) {
        line(K3, K8);
    }
    const int32_t d1 = apart ? line(K4, K5) : 0, d2 = line(K6, outerMeets ? K7 : G3);
    if (apart) mirrorFacing(d1, inner1);
    mirrorFacing(d2, outer1);
    if (ribEnd != 0) mirror(line(G3, ribEnd), Xd);
    line(beside || above || corner ? K3 : K8, K7);
    mirror(circle(a(17) / 2, holeUp), Xh);
    const int32_t j12 = line(J1, J2), j23 = line(J2, J3), j34 = line(J3, J4);
    fillet(j12, j23, a(20));
    fillet(j34, A4, a(24));
    setDefaults(4, 2);
    line(B1, B2);
    line(B3, B4);
    setDefaults(f, 1);
    line(R1, R3);
    const int32_t r1 = line(R1, K10), r3 = line(R3, K11);
    setDefaults(kCentreFont, kCentreWidth);
    line(M1, M2);
    setDefaults(f, 1);
    const int32_t web = line(K9, J1);
    fillet(web, j12, a(20));
    fillet(A4, web, a(20));
    fillet(r3, A5, a(20));
    fillet(r1, A4, a(20));
    closeGroup(details);
    const int32_t otherHalf = mirror(details, Xv);

    // The hub and hole circles with the centre lines.
    const int32_t circles = openGroup();
    setDefaults(f, 1);
    circle(a(5) / 2, up);
    setDefaults(kCentreFont, kCentreWidth);
    circle(a(16) / 2, up);
    line(M3, M4);
    line(M5, M6);
    closeGroup(circles);
    fixAll({outline, details, otherHalf, circles});
}

void IVTUFUKT_VIEW7(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    setDefaults(*font, *width);
    auto P = [&](double x, double y) { return at(*point, x, y); };
    const double base = -a(4), top = base + a(8) + a(9) * kCos20;
    const int32_t N1 = P(0, 0), N2 = P(0, base + a(5)), N3 = P(-a(6) / 2, base + a(5)), N4 = P(-a(6) / 2, base),
                  N5 = P(-a(7) / 2, base), N6 = P(-a(7) / 2, base + a(8)), N7 = P(-a(7) / 2 + a(9) * kSin20, top),
                  N8 = P(0, top);
    const int32_t axis = line(N1, N8);
    const std::vector<int32_t> lines = {line(N2, N3), line(N3, N4), line(N4, N5),
                                        line(N5, N6), line(N6, N7), line(N7, N8)};
    const int32_t foot = openGroup();
    mirror(gather(lines), axis);
    closeGroup(foot);
    contourSilhouette(foot);
    fix(foot);
}

void FuFlangeWithLugs(int32_t* width, int32_t* font, int32_t* point, double D, double b, double r) {
    setDefaults(*font, *width);
    auto P = [&](double x, double y) { return at(*point, x, y); };
    const int32_t c = P(0, 0), down = normalAt(c, -1.0);
    const int32_t lx = line(c, P(-D / 2, 0)), ly = line(c, P(0, D / 2));
    const std::vector<int32_t> pieces = flangeQuarter(*point, down, D, b, r);
    // The centre lines reach 3 past the circle.
    const int32_t h1 = P(-D / 2 - 3, 0), h2 = P(D / 2 + 3, 0), v1 = P(0, -D / 2 - 3), v2 = P(0, D / 2 + 3);
    const int32_t outline = openGroup();
    MirrorQuarter(pieces, lx, ly);
    CloseWithCentreLines(outline, h1, h2, v1, v2);
}

void FuSquareWithLugs(int32_t* width, int32_t* font, int32_t* point, double B, double b, double r) {
    setDefaults(*font, *width);
    auto P = [&](double x, double y) { return at(*point, x, y); };
    const int32_t c = P(0, 0);
    const int32_t lx = line(c, P(-B / 2, 0)), ly = line(c, P(0, B / 2));
    const std::vector<int32_t> pieces = lugsQuarter(*point, B, b, r);
    // The centre lines reach 3 past the lugs.
    const double reach = b / 2 * std::sqrt(0.5) + r + 3;
    const int32_t h1 = P(-reach, 0), h2 = P(reach, 0), v1 = P(0, -reach), v2 = P(0, reach);
    const int32_t outline = openGroup();
    MirrorQuarter(pieces, lx, ly);
    CloseWithCentreLines(outline, h1, h2, v1, v2);
}

}  // namespace tivrend::tu
