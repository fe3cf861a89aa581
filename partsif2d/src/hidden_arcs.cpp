// Circle and arc members in the plane: their angle range and which points lie on them.
#include <cmath>

#include "geom_util.h"
#include "tessaron/internal/hidden.h"

namespace {
// Describes a circle or arc member by centre, radius and a range of increasing angle, and answers
// questions about points on it. TsKrnlArcOfPts builds that range from centre, start, end and axis
// point, and the other functions rely on its order a1 < a2. The inverted flag keeps the drawn
// direction, which decides which end of the range is the member's start.
constexpr double kNear = 0.00087;  // radians: the step to a point just off a vertex
}

double TsKrnlAngleAbout(const TsPoint& c, const TsPoint& p) {
    double a = std::atan2(p.y - c.y, p.x - c.x);
    // Tiny negative angles become 0 here; otherwise they would jump to almost a full turn.
    if (std::fabs(a) <= tc::Tol) return 0;
    if (a < -tc::Tol) a += tc::TwoPi;
    return a >= tc::TwoPi ? a - tc::TwoPi : a;
}

TsArcData TsKrnlArcOfPts(const TsPoint* pts) {
    TsArcData a;
    a.c = pts[0];
    a.r = std::hypot(pts[1].x - a.c.x, pts[1].y - a.c.y);
    a.a1 = TsKrnlAngleAbout(a.c, pts[1]);
    a.a2 = TsKrnlAngleAbout(a.c, pts[2]);
    a.inverted = pts[3].z - a.c.z < 0;
    if (a.inverted) std::swap(a.a1, a.a2);
    // A range across angle 0 gets a turn added: 6.0 to 0.5 becomes 6.0 to 6.783. Equal ends become
    // a full circle.
    if (a.a2 - a.a1 < tc::Tol) a.a2 += tc::TwoPi;
    a.full = std::fabs(a.a2 - a.a1 - tc::TwoPi) <= tc::Tol;
    return a;
}

TsPoint TsKrnlArcPoint(const TsArcData& a, double angle) {
    return {a.c.x + a.r * std::cos(angle), a.c.y + a.r * std::sin(angle), a.c.z};
}

bool TsKrnlOnArcMember(const TsArcData& a, const TsPoint& p, bool touching) {
    double ang = TsKrnlAngleAbout(a.c, p);
    if (ang < a.a1 - tc::Tol) ang += tc::TwoPi;
    if (std::fabs(ang - a.a1) <= tc::Tol) ang = a.a1;
    const double s = ang * a.r, lo = a.a1 * a.r, hi = a.a2 * a.r;
    if (!a.inverted) {
        if (touching) return std::fabs(s - hi) <= tc::Tol;
        return s >= lo + tc::Tol && s <= hi + tc::Tol;
    }
    if (touching) return s < hi + tc::Tol;
    // An inverted member starts at hi, so that end is left out, as lo is above.
    return s <= hi - tc::Tol;
}

TsPoint TsKrnlArcNearEnd(const TsArcData& a) { return TsKrnlArcPoint(a, a.inverted ? a.a1 + kNear : a.a2 - kNear); }

TsPoint TsKrnlArcNearStart(const TsArcData& a) { return TsKrnlArcPoint(a, a.inverted ? a.a2 - kNear : a.a1 + kNear); }
