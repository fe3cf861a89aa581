// The room the flange adapter's end-on outlines need, checked before they are drawn: the lug
// flange, the flange with four arms, the square flange and the tapped holes in the last two.
#include "tivrend/flange_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend {

namespace {

std::string key(int32_t k) { return "V(" + std::to_string(k) + ")"; }
std::string named(const Values& v, int32_t k) { return key(k) + " = " + Num(v(k)); }

}  // namespace

double LugFlankRoom(double D2, double RL, double RF) {
    const double s = D2 / std::sqrt(8.0), start = s + RL;
    return std::sqrt(s * s + (start + RF) * (start + RF)) - RF;
}

LugBodyFillet LugBodyFilletOf(double D1, double D2, double RL, double RF) {
    const double s = D2 / std::sqrt(8.0), d = s * std::sqrt(2.0), a = D1 / 2 + RF, b = RL + RF;
    LugBodyFillet f{0, 0, D1 / 2 >= d + RL, false};
    // Along the diagonal from the axis t, across it h towards the -x axis.
    const double t = (a * a - b * b + d * d) / (2 * d), h2 = a * a - t * t;
    if (!(h2 > 0)) return f;
    const double h = std::sqrt(h2);
    f.x = (-t - h) / std::sqrt(2.0);
    f.y = (-t + h) / std::sqrt(2.0);
    f.apart = !f.buried && h > 1e-9 * std::max(1.0, a);
    return f;
}

void RequireLugFlanks(const char* routine, const Values& v, LugFlangeKeys k) {
    const double s = v(k.lugCircle) / std::sqrt(8.0), start = s + v(k.lugRadius), rf = v(k.fillet);
    // The fillet's centre lies RF beyond the flank and the body circle: it touches the flank
    // sqrt((D1/2 + RF)^2 - (s + RL + RF)^2) from the axis, which must stay short of the lug at s.
    const double room = LugFlankRoom(v(k.lugCircle), v(k.lugRadius), rf);
    const double body = v(k.body) / 2;
    if ((k.bodyInside ? body > 0 : body > start) && body < room) return;
    if (k.lugsInBody && body >= room) {
        const LugBodyFillet f = LugBodyFilletOf(v(k.body), v(k.lugCircle), v(k.lugRadius), rf);
        if (f.buried || f.apart) return;
        const double buried = 2 * (std::sqrt(2.0) * s + v(k.lugRadius));
        Refuse(routine, "the flange body " + named(v, k.body) + " must be below " + Num(2 * room) +
                            ", where the lugs' flanks hold their fillets " + named(v, k.fillet) + ", or at least " +
                            Num(buried) + ", where the lugs (" + named(v, k.lugRadius) + ", " + named(v, k.lugCircle) +
                            ") lie within it: between, each lug's two fillets between it and the body meet on its "
                            "diagonal");
    }
    const std::string above = k.bodyInside ? ""
                                           : " above 2 (" + key(k.lugCircle) + "/sqrt 8 + " + key(k.lugRadius) +
                                                 ") = " + Num(2 * start) + ", where the lugs' flanks start, and";
    Refuse(routine, "the flange body " + named(v, k.body) + " must be" + above + " below " + Num(2 * room) +
                        ", where the flanks still hold their fillets " + named(v, k.fillet) +
                        " before they touch the lugs (" + named(v, k.lugRadius) + ", " + named(v, k.lugCircle) + ")");
}

void RequireArmFlanks(const char* routine, const Values& v, ArmFlangeKeys k) {
    const double outer = v(k.outer) / 2, half = v(k.width) / 2, inner = v(k.inner) / 2, rf = v(k.fillet);
    if (half > outer || half > inner + 0.001) return;
    const double widest = std::sqrt(2.0) * (inner + rf) - 2 * rf;
    if (!(2 * half < widest))
        Refuse(routine, "the flange's arms " + named(v, k.width) + " must be narrower than sqrt 2 (" + key(k.inner) +
                            "/2 + " + key(k.fillet) + ") - 2 " + key(k.fillet) + " = " + Num(widest) +
                            ", where the fillets " + named(v, k.fillet) + " of two arms meet on the circle " +
                            named(v, k.inner) + " between them");
    const double along = std::sqrt((inner + rf) * (inner + rf) - (half + rf) * (half + rf));
    const double reach = std::hypot(along, half);
    if (!(outer > reach))
        Refuse(routine, "the flange " + named(v, k.outer) + " must be above 2 sqrt(" + key(k.width) + "^2/4 + (" +
                            key(k.inner) + "/2 + " + key(k.fillet) + ")^2 - (" + key(k.width) + "/2 + " +
                            key(k.fillet) + ")^2) = " + Num(2 * reach) + ", where the arms " + named(v, k.width) +
                            " still hold their fillets " + named(v, k.fillet) + " at the circle " + named(v, k.inner));
}

void RequireArmHoles(const char* routine, const Values& v, ArmFlangeKeys k, TappedHoleKeys h) {
    const double d3 = v(h.circle), dt = v(h.thread);
    const std::string holes = "the tapped holes " + named(v, h.thread) + " on the circle " + named(v, h.circle);
    if (!(dt < v(k.width)))
        Refuse(routine, holes + " must be narrower than the arms " + named(v, k.width) + " they lie in");
    if (!h.acrossCircle && !(d3 - dt > v(k.inner)))
        Refuse(routine, holes + " must stay clear of the circle between the arms " + named(v, k.inner) + ": " +
                            key(h.circle) + " - " + key(h.thread) + " = " + Num(d3 - dt) + " must be above it");
    if (h.acrossEnd) {
        if (!(d3 < v(k.outer)))
            Refuse(routine, holes + " must have their centres inside the arms' ends on the flange " +
                                named(v, k.outer) + ": " + key(h.circle) + " = " + Num(d3) + " must be below it");
        return;
    }
    if (!(d3 + dt < v(k.outer)))
        Refuse(routine, holes + " must end inside the arms' ends on the flange " + named(v, k.outer) + ": " +
                            key(h.circle) + " + " + key(h.thread) + " = " + Num(d3 + dt) + " must be below it");
}

namespace {

// The square flange's lower left quarter as IVTUGH4KT_VIEW2_B draws it: the left side's straight
// piece ends at P3 = (-e, -b), where the flank starts towards (0, -b - t) in the direction u; the
// fillet of radius 1 at P3 takes tan(turn/2) of the side and the flank.
struct SquareQuarter {
    double e, b, slope, sideFillet, t, n, ux, uy, run, off;
};

SquareQuarter squareQuarter(double E, double B, double W) {
    SquareQuarter q{};
    q.e = E / 2;
    q.b = B / 2;
    q.slope = std::tan((W - 90) * kDegToRad);
    q.sideFillet = std::tan(std::acos(q.slope / std::hypot(1.0, q.slope)) / 2);
    q.t = q.slope * q.e;
    q.n = std::hypot(q.e, q.t);
    q.ux = q.e / q.n;
    q.uy = -q.t / q.n;
    // How far the flank runs from P3 to its foot, the point nearest the axis, and how far the foot
    // lies from the axis; both must be positive for the flank to run in and pass the axis.
    q.run = q.e * q.ux + q.b * q.uy;
    q.off = q.e * (q.b + q.t) / q.n;
    return q;
}

// The corner circle's fillet RF lies beyond the flank and the circle: its centre on the line
// off + RF from the axis, sqrt((D1/2 + RF)^2 - (off + RF)^2) back from the foot. The centre lies on
// the diagonal, where the flanks' own fillet RF has its centre too, for the circle of radius
// sqrt(diagonal^2 + (off + RF)^2) - RF, `diagonal` back from the foot.
double diagonalCircle(const SquareQuarter& q, double rf) {
    const double outer = q.off + rf, diagonal = std::max(0.0, outer * (q.ux + q.uy) / (q.ux - q.uy));
    return std::sqrt(diagonal * diagonal + outer * outer) - rf;
}

}  // namespace

bool SquareFlanksMeet(double D1, double B, double E, double W, double RF) {
    return D1 / 2 <= diagonalCircle(squareQuarter(E, B, W), RF);
}

void RequireSquareFlanks(const char* routine, const Values& v, SquareFlangeKeys k) {
    const double angle = v(k.angle);
    if (std::fmod(angle, 180.0) == 0)
        Refuse(routine, "the square flange's flank angle " + named(v, k.angle) + " leaves no flank (tan(" +
                            key(k.angle) + " - 90) is infinite)");
    const SquareQuarter q = squareQuarter(v(k.side), v(k.straight), angle);
    const double e = q.e, b = q.b, rf = v(k.fillet), r = v(k.circle) / 2, sideFillet = q.sideFillet;
    if (!(b > sideFillet && b < e))
        Refuse(routine, "the square flange's straight sides " + named(v, k.straight) + " must be above " +
                            Num(2 * sideFillet) + ", the fillets 1 at their ends by the flank angle " +
                            named(v, k.angle) + ", and below the side " + named(v, k.side));
    const double run = q.run, off = q.off;
    const std::string flanks = "the square flange's flanks from its sides " + named(v, k.side) + ", straight over " +
                               named(v, k.straight) + " and inclined by " + named(v, k.angle);
    if (!(run - sideFillet > 0 && off > 0))
        Refuse(routine, flanks + ", meet no corner circle " + named(v, k.circle) +
                            ": they must run in towards the axis beyond their fillets 1 and pass it");
    // The corner circle's fillet RF must stay short of the fillet 1 at P3 on the flank, and on P3's
    // side of the diagonal (see diagonalCircle). Where `flanksMeet`, a smaller circle is drawn: the
    // flanks meet each other clear of it, their own fillet RF (its centre where the circle's would
    // lie on the diagonal) short of the fillets 1.
    const double outer = off + rf, free = run - sideFillet;
    const double below = std::sqrt(free * free + outer * outer) - rf;
    const double above = diagonalCircle(q, rf);
    const std::string holds = ", where each flank still holds its fillets 1 and " + key(k.fillet) + " (" + flanks + ")";
    if (k.flanksMeet) {
        if (!(above < below))
            Refuse(routine, "the square flange's flanks meet each other where their fillets " + named(v, k.fillet) +
                                " reach past their fillets 1 at the sides" + " (" + flanks + ")");
        if (!(r < below))
            Refuse(routine, "the square flange's corner circle " + named(v, k.circle) + " must be below " +
                                Num(2 * below) + holds);
        return;
    }
    if (!(r > above && r < below))
        Refuse(routine, "the square flange's corner circle " + named(v, k.circle) + " must be above " + Num(2 * above) +
                            ", where the fillets " + named(v, k.fillet) +
                            " of two flanks meet on the diagonal, and below " + Num(2 * below) + holds);
}

HoleAtSide SquareHoleAtSide(double c, double r, double e) {
    if (!(c + r > e + kKernelTolerance)) return HoleAtSide::inside;
    return c - r < e - kKernelTolerance ? HoleAtSide::notches : HoleAtSide::beyond;
}

void RequireSquareHoles(const char* routine, const Values& v, SquareFlangeKeys k, TappedHoleKeys h) {
    // The hole below the centre, (0, -c) with radius r, against the outline nearest it: the lower
    // side y = -e, then the flank from the side's straight piece at P1 = (-b, -e) along u towards
    // (-b - t, 0) up to P6 on the corner circle, whose arc runs on away from the hole from there
    // (the hole lies on the axis, the arc off it: P6 is the arc's point nearest the hole).
    // The fillets round corners a hole clear of these pieces does not reach.
    const double c = v(h.circle) / 2, r = v(h.thread) / 2, e = v(k.side) / 2, b = v(k.straight) / 2;
    const std::string holes = "the tapped holes " + named(v, h.thread) + " on the circle " + named(v, h.circle);
    if (h.acrossSide && c + r > e + kKernelTolerance) {
        // Holes wholly beyond the sides leave the flange without them: nothing more to hold.
        if (SquareHoleAtSide(c, r, e) == HoleAtSide::beyond) return;
        // The notch, x either side of the axis, must end on the side's straight piece short of
        // the fillet 1 towards the flank (its centre inside the side or beyond it).
        const double x = std::sqrt(r * r - (e - c) * (e - c)),
                     room = b - squareQuarter(2 * e, 2 * b, v(k.angle)).sideFillet;
        if (!(x < room - kKernelTolerance))
            Refuse(routine, holes + " notch the square flange's sides " + named(v, k.side) + " " + Num(2 * x) +
                                " wide: the notch must end on their straight pieces " + named(v, k.straight) +
                                " short of the fillets 1 at their ends, " + Num(2 * room) + " wide");
    } else if (!h.acrossSide && !(c + r < e)) {
        // (Holes that may cross the sides and reach them at most touch them: drawn whole.)
        Refuse(routine, holes + " must end inside the square flange's sides " + named(v, k.side) + ": " +
                            key(h.circle) + " + " + key(h.thread) + " = " + Num(2 * (c + r)) + " must be below it");
    }
    if (!(std::sqrt(2.0) * c > r * 2))
        Refuse(routine, holes + " must stand apart on their circle: " + key(h.circle) +
                            "/sqrt 2 = " + Num(std::sqrt(2.0) * c) + " must be above " + key(h.thread));
    // The corner circle is drawn whole, across the flange: a hole keeps to one side of it.
    const double R1 = v(k.circle) / 2;
    if (!h.acrossCircle && !(std::abs(c - R1) > r))
        Refuse(routine, holes + " must not cross the square flange's corner circle " + named(v, k.circle) +
                            ", drawn across them: " + key(h.circle) + " - " + key(h.thread) + " = " + Num(2 * (c - r)) +
                            " to " + key(h.circle) + " + " + key(h.thread) + " = " + Num(2 * (c + r)) +
                            " must lie above or below it");
    const double t = std::tan((v(k.angle) - 90) * kDegToRad) * e, n = std::hypot(t, e), ux = -t / n, uy = e / n;
    const double p1u = -b * ux - e * uy;
    // P6 is where the flank first meets the circle: coming from outside it, the nearer crossing.
    const double root = std::sqrt(std::max(0.0, p1u * p1u - (b * b + e * e) + R1 * R1));
    const double toP6 = -p1u - root >= 0 ? -p1u - root : -p1u + root;
    const double dx = b, dy = e - c, along = std::clamp(dx * ux + dy * uy, 0.0, toP6);
    const double clear = std::hypot(dx - along * ux, dy - along * uy);
    if (!(clear > r))
        Refuse(routine, holes + " must keep clear of the square flange's flanks: leaving the straight sides " +
                            named(v, k.straight) + " by the flank angle " + named(v, k.angle) +
                            " to meet the corner circle " + named(v, k.circle) + ", they come within " + Num(clear) +
                            " of the holes' centres, less than their radius " + Num(r));
}

}  // namespace tivrend
