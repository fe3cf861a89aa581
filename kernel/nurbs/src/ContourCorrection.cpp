// Correction of the trim loops that a face read from STEP gets by projecting its edges: bands
// between two circles of a periodic surface become one rectangle, four-sided loops along the
// seam or the parameter border become rectangles, the loop that lies outermost becomes the outer
// loop, and every loop becomes one polyline with its seam points on the right side.
#include <cmath>

#include "CBRepNURBSTrimmedSurface.h"
#include "Diagnostics.h"

namespace {
// An absolute distance in parameter space below which two values count as equal.
constexpr double kSame = 0.0001;
// Serves both as the tolerance for a band's edge on the v border and as the height of the zigzag.
constexpr double kBorder = 0.001;
// A fraction of the parameter range, not a distance.
constexpr double kInterior = 0.01;
constexpr int kZigzagPoints = 5;
constexpr int kSubdivisions = 50;

// Where one curve starts at the end of the curve before, the joint appears twice in the result;
// the callers have to cope with such repeated points.
std::vector<CBRepPoint> loopPoints(const TrimLoop& loop) {
    std::vector<CBRepPoint> points;
    std::size_t count = 0;
    for (const CBRepNURBSTrimCurve& c : loop) count += std::size_t(c.ControlPointCount());
    points.reserve(count);
    for (const CBRepNURBSTrimCurve& c : loop)
        for (int i = 0; i < c.ControlPointCount(); ++i) points.push_back(c.ControlPoint(i));
    return points;
}

bool nearEither(double x, double lo, double hi, double tolerance) {
    return std::fabs(x - lo) < tolerance || std::fabs(x - hi) < tolerance;
}

// Mean v of a loop whose points all lie on one v line; false when they do not.
bool constantV(const std::vector<CBRepPoint>& points, double& mean) {
    // An empty loop passes with mean 0. Each point is compared with the mean, so two points may
    // differ by up to twice the tolerance.
    mean = 0;
    for (const CBRepPoint& p : points) mean += p.Y();
    mean /= double(points.empty() ? 1 : points.size());
    for (const CBRepPoint& p : points)
        if (std::fabs(p.Y() - mean) > kSame) return false;
    return true;
}

// 1 when most steps run in +u, else 2.
int uDirection(const std::vector<CBRepPoint>& points) {
    // A step of zero, as at a repeated joint, counts as positive, and a tie gives 2. Four
    // two-point lines running in -u give 4 negative steps and 3 zero ones, hence 2.
    int positive = 0, negative = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        (points[i + 1].X() - points[i].X() >= 0 ? positive : negative)++;
    return positive > negative ? 1 : 2;
}

// A run of successive loop points, held as indices into the point list, that keeps one v
// (horizontal) or one u (vertical). A point that starts no such run has neither flag.
struct CornerSide {
    std::vector<int> indices;
    bool horizontal = false;
    bool vertical = false;
};

// Of the points with coordinate in [lo, x] and the others: true when fewer lie inside.
template <class Coordinate>
bool fewerInside(const std::vector<CornerSide>& sides, bool wantVertical, const std::vector<CBRepPoint>& points,
                 double lo, double x, Coordinate coordinate) {
    // Only sides of the wanted direction are counted. A point exactly at x is inside, and a tie
    // gives false, so the callers then keep the range that starts at lo.
    int inside = 0, outside = 0;
    for (const CornerSide& s : sides) {
        if ((wantVertical ? s.vertical : s.horizontal) == false) continue;
        for (int i : s.indices) {
            const double c = coordinate(points[i]);
            (lo <= c && c <= x ? inside : outside)++;
        }
    }
    return inside < outside;
}
}  // namespace

// Two points on the v borders count as the same v even when they lie on opposite ones: with a
// range of 0 to 1, v = 0 matches v = 1.
bool CBRepNURBSTrimmedSurface::IsSameV(const CBRepPoint& p, const CBRepPoint& q, const CBRepNURBSSurface& s) {
    if (std::fabs(p.Y() - q.Y()) < kSame) return true;
    return nearEither(p.Y(), s.VMin(), s.VMax(), kSame) && nearEither(q.Y(), s.VMin(), s.VMax(), kSame);
}

bool CBRepNURBSTrimmedSurface::IsSameU(const CBRepPoint& p, const CBRepPoint& q, const CBRepNURBSSurface& s) {
    if (std::fabs(p.X() - q.X()) < kSame) return true;
    return nearEither(p.X(), s.UMin(), s.UMax(), kSame) && nearEither(q.X(), s.UMin(), s.UMax(), kSame);
}

// Adds only the points strictly between a and b; the caller adds the ends. With count = 5 the
// points lie at sixths of the way, and the second and fourth are shifted by offset.
void CBRepNURBSTrimmedSurface::AddZigzagPoints(std::vector<CBRepPoint>& points, const CBRepPoint& a,
                                               const CBRepPoint& b, const CBRepPoint& offset, int count) {
    const CBRepPoint step = (b - a) / double(count + 1);
    for (int i = 1; i <= count; ++i) points.push_back(i % 2 == 0 ? a + step * i + offset : a + step * i);
}

void CBRepNURBSTrimmedSurface::AddSubdividedLine(TrimLoop& loop, const CBRepPoint& p, const CBRepPoint& q) {
    const CBRepPoint d = (q - p) / double(kSubdivisions);
    // The end of a piece and the start of the next come from the same expression, so the chain has
    // no rounding gaps.
    for (int i = 1; i <= kSubdivisions; ++i) loop.emplace_back(p + d * (i - 1), p + d * i, 1);
}

// The result is 1 only when a band was rebuilt; a single loop gives 0 even when it has been
// replaced by a rectangle. Loops in any other arrangement stay as they are.
int CBRepNURBSTrimmedSurface::CorrectContour(TrimLoop& outer, std::vector<TrimLoop>& inner) const {
    if (m_surface.IsClosedU() && inner.size() == 1) return correctBand(outer, inner);
    if (inner.empty()) return correctSingleLoop(outer);
    return 0;
}

int CBRepNURBSTrimmedSurface::correctBand(TrimLoop& outer, std::vector<TrimLoop>& inner) const {
    const std::vector<CBRepPoint> outerPoints = loopPoints(outer), innerPoints = loopPoints(inner[0]);
    double vLow, vHigh;
    if (!constantV(outerPoints, vLow) || !constantV(innerPoints, vHigh)) return 0;
    int dLow = uDirection(outerPoints), dHigh = uDirection(innerPoints);
    // The directions are swapped along with the values, since the tests below depend on which way
    // the lower and the upper loop run.
    if (vLow > vHigh) {
        std::swap(vLow, vHigh);
        std::swap(dLow, dHigh);
    }
    const double UMin = m_surface.UMin(), UMax = m_surface.UMax(), VMin = m_surface.VMin(), VMax = m_surface.VMax();
    double b = vLow, t = vHigh;
    // A lower loop running in +u and an upper one in -u enclose the band between them. The
    // opposite pair encloses what lies outside: with v from 0 to 10 and loops at 0 and 4, the band
    // becomes 4 to 10.
    if (dLow == 2 && dHigh == 1) {
        if (std::fabs(vLow - VMin) < kBorder) {
            b = vHigh;
            t = VMax;
        } else if (std::fabs(vHigh - VMax) < kBorder) {
            b = VMin;
            t = vLow;
        }
    } else if (!(dLow == 1 && dHigh == 2)) {
        LogWarning("could not correct contour");
        return 0;
    }
    // The rectangle runs counterclockwise from (UMin, b). Four corners and two rows of five zigzag
    // points make 14 points, and the zigzag of both long sides leans into the band.
    std::vector<CBRepPoint> points{CBRepPoint(UMin, b, 0)};
    AddZigzagPoints(points, CBRepPoint(UMin, b, 0), CBRepPoint(UMax, b, 0), CBRepPoint(0, kBorder, 0), kZigzagPoints);
    points.push_back(CBRepPoint(UMax, b, 0));
    points.push_back(CBRepPoint(UMax, t, 0));
    AddZigzagPoints(points, CBRepPoint(UMax, t, 0), CBRepPoint(UMin, t, 0), CBRepPoint(0, -kBorder, 0), kZigzagPoints);
    points.push_back(CBRepPoint(UMin, t, 0));
    outer.clear();
    // The modulo joins the last point to the first and so closes the loop.
    for (std::size_t i = 0; i < points.size(); ++i) outer.emplace_back(points[i], points[(i + 1) % points.size()], 0);
    // The second circle is now the opposite side of the outer rectangle, so keeping it as an inner
    // loop would count it twice.
    inner.clear();
    return 1;
}

// Splits the loop into axis-parallel sides, settles the u range and then the v range, and only
// then replaces the loop. Every earlier return leaves outer untouched.
int CBRepNURBSTrimmedSurface::correctSingleLoop(TrimLoop& outer) const {
    const std::vector<CBRepPoint> P = loopPoints(outer);
    const int n = int(P.size());
    if (n <= 2) return 0;
    const CBRepNURBSSurface& s = m_surface;

    std::vector<CornerSide> sides;
    sides.push_back({{0}, IsSameV(P[0], P[1], s), IsSameU(P[0], P[1], s)});
    for (int k = 1; k < n; ++k) {
        CornerSide& current = sides.back();
        const int m = current.indices.back();
        // A corner stays with the side that reaches it, and the next side starts one point later.
        // Away from the borders, (0,0) (1,0) (2,0) (2,1) (2,2) gives a horizontal side of three
        // points and a vertical side of two.
        if ((current.horizontal && IsSameV(P[m], P[k], s)) || (current.vertical && IsSameU(P[m], P[k], s))) {
            current.indices.push_back(k);
        } else {
            // The last point has no successor to take a direction from; the joins below may still
            // merge it with the first side.
            const bool last = k == n - 1;
            sides.push_back({{k}, !last && IsSameV(P[k], P[k + 1], s), !last && IsSameU(P[k], P[k + 1], s)});
        }
    }
    // Repeated points or points on the borders can match in both directions. Such a side counts as
    // horizontal, so that it enters the tally once.
    for (CornerSide& side : sides)
        if (side.horizontal && side.vertical) side.vertical = false;
    // A single point at either end of the list may be two halves of one side, cut where the loop
    // happens to start. If both directions match, the side becomes horizontal.
    if (sides.size() > 1 && sides.front().indices.size() == 1 && sides.back().indices.size() == 1) {
        const CBRepPoint& first = P[sides.front().indices[0]];
        const CBRepPoint& last = P[sides.back().indices[0]];
        const bool sameV = IsSameV(last, first, s);
        if (sameV || IsSameU(last, first, s)) {
            sides.back().indices.push_back(sides.front().indices[0]);
            sides.back().horizontal = sameV;
            sides.back().vertical = !sameV;
            sides.erase(sides.begin());
        }
    }
    if (sides.size() > 1 && sides.front().vertical && sides.back().vertical &&
        IsSameU(P[sides.back().indices.back()], P[sides.front().indices.front()], s)) {
        // The points of the last side go in front, because the loop passes them before it reaches
        // its starting point.
        sides.front().indices.insert(sides.front().indices.begin(), sides.back().indices.begin(),
                                     sides.back().indices.end());
        sides.pop_back();
    }

    int vertical = 0, horizontal = 0;
    for (const CornerSide& side : sides) {
        vertical += side.vertical;
        horizontal += side.horizontal;
    }
    // A lone first point may stand in for a horizontal side that has shrunk to a point, in which
    // case one horizontal side is enough.
    const bool singleFirst = !sides.empty() && sides.front().indices.size() == 1 && !sides.front().horizontal;
    if (sides.size() != 4 || vertical != 2 || !(horizontal == 2 || singleFirst)) return 0;
    if (horizontal == 0) return 0;  // no horizontal side: the v range is unknown, the loop stays

    std::vector<double> us, vs;
    // From here there are exactly two u values and one or two v values; the code below indexes
    // them without further checks.
    for (const CornerSide& side : sides) {
        if (side.vertical) us.push_back(P[side.indices[0]].X());
        if (side.horizontal) vs.push_back(P[side.indices[0]].Y());
    }
    const double uLow = std::min(us[0], us[1]), uHigh = std::max(us[0], us[1]);
    const double UMin = s.UMin(), UMax = s.UMax(), VMin = s.VMin(), VMax = s.VMax();
    auto onUBound = [&](double u) { return nearEither(u, UMin, UMax, kSame); };
    auto onVBound = [&](double v) { return nearEither(v, VMin, VMax, kSame); };
    auto uOf = [](const CBRepPoint& p) { return p.X(); };
    auto vOf = [](const CBRepPoint& p) { return p.Y(); };

    double l = uLow, r = uHigh;
    // Set once closure in u has settled the u range. It is asked for only when both v values lie
    // inside the v range.
    bool rectangle = false;
    // Two sides on one line of a closed direction are the seam of a face that goes all round it
    // between its other two sides (each a whole turn, seen as a point in the loop's corners).
    const bool uRound = s.IsClosedU() && uHigh - uLow < kSame;
    if (uRound || (s.IsClosedU() && onUBound(uLow) && onUBound(uHigh))) {
        l = UMin;
        r = UMax;
        rectangle = true;
    } else if (s.IsClosedU() && (onUBound(uLow) || onUBound(uHigh))) {
        // The side on the seam can be read as UMin or as UMax, so the horizontal sides decide.
        // With u from 0 to 6, sides at 6 and 2 and points at 3, 4 and 5, none lies in [0, 2] and
        // the range becomes 2 to 6.
        const double uInt = onUBound(uLow) ? uHigh : uLow;
        if (fewerInside(sides, false, P, UMin, uInt, uOf)) {
            l = uInt;
            r = UMax;
        } else {
            l = UMin;
            r = uInt;
        }
        rectangle = true;
    }

    double b, t;
    // With one known v, the range extends to whichever v border the points of the vertical sides
    // lie towards.
    if (vs.size() == 1) {
        const double v = vs[0];
        if (fewerInside(sides, true, P, VMin, v, vOf)) {
            b = v;
            t = VMax;
        } else {
            b = VMin;
            t = v;
        }
    } else {
        const double vLow = std::min(vs[0], vs[1]), vHigh = std::max(vs[0], vs[1]);
        // As in u, two sides on one line of a closed direction, or one on each border, mean the
        // full range.
        if ((s.IsClosedV() && vHigh - vLow < kSame) || (onVBound(vLow) && onVBound(vHigh))) {
            b = VMin;
            t = VMax;
        } else if (!onVBound(vLow) && !onVBound(vHigh)) {
            if (!rectangle) return 0;
            b = vLow;
            t = vHigh;
        } else {
            // One side lies on a border, so the inner value splits the v range in two, and the
            // vertical sides tell which part the face covers.
            const double vInt = onVBound(vLow) ? vHigh : vLow;
            if (fewerInside(sides, true, P, VMin, vInt, vOf)) {
                b = vInt;
                t = VMax;
            } else {
                b = VMin;
                t = vInt;
            }
        }
    }
    LogInfo("rectangle can be built\n");
    // Four sides of 50 pieces replace the loop by 200 lines, counterclockwise from (l, b), with
    // each side starting at the corner where the one before ended.
    outer.clear();
    AddSubdividedLine(outer, CBRepPoint(l, b, 0), CBRepPoint(r, b, 0));
    AddSubdividedLine(outer, CBRepPoint(r, b, 0), CBRepPoint(r, t, 0));
    AddSubdividedLine(outer, CBRepPoint(r, t, 0), CBRepPoint(l, t, 0));
    AddSubdividedLine(outer, CBRepPoint(l, t, 0), CBRepPoint(l, b, 0));
    return 0;
}

void CBRepNURBSTrimmedSurface::SelectOuterLoop(TrimLoop& outer, std::vector<TrimLoop>& inner) const {
    if (inner.empty()) return;  // the one loop is the outer one
    // The tag names the loop a point came from: -1 for the outer loop, otherwise the index in
    // inner.
    struct Tagged {
        CBRepPoint p;
        int loop;
    };
    std::vector<Tagged> points;
    std::size_t count = 0;
    for (const CBRepNURBSTrimCurve& c : outer) count += std::size_t(c.ControlPointCount());
    for (const TrimLoop& loop : inner)
        for (const CBRepNURBSTrimCurve& c : loop) count += std::size_t(c.ControlPointCount());
    points.reserve(count);
    const auto add = [&points](const TrimLoop& loop, int tag) {
        for (const CBRepNURBSTrimCurve& c : loop)
            for (int i = 0; i < c.ControlPointCount(); ++i) points.push_back({c.ControlPoint(i), tag});
    };
    add(outer, -1);
    for (std::size_t k = 0; k < inner.size(); ++k) add(inner[k], int(k));
    if (points.empty()) return;
    double uMin = points[0].p.X(), uMax = uMin, vMin = points[0].p.Y(), vMax = vMin;
    for (const Tagged& t : points) {
        uMin = std::min(uMin, t.p.X());
        uMax = std::max(uMax, t.p.X());
        vMin = std::min(vMin, t.p.Y());
        vMax = std::max(vMax, t.p.Y());
    }
    // Each of the eight extreme directions votes for the loop of the point lying farthest out.
    std::vector<int> votes(inner.size() + 1, 0);  // index loop + 1
    const auto vote = [&](auto measure) {
        // The comparison is strict, so among equally far points the first one wins. The outer
        // loop's points were added first, which favours it in a tie.
        std::size_t best = 0;
        double bestValue = measure(points[0].p.X(), points[0].p.Y());
        for (std::size_t i = 1; i < points.size(); ++i) {
            const double value = measure(points[i].p.X(), points[i].p.Y());
            if (value < bestValue) {
                bestValue = value;
                best = i;
            }
        }
        ++votes[points[best].loop + 1];
    };
    // The first four measures are distances to the sides of the common bounding box, the other
    // four to its corners along the diagonals. In a box of 0 to 10 by 0 to 5, the point (9, 1)
    // measures |9 - 1 + 0 - 10| = 2 from the corner (10, 0).
    vote([&](double u, double) { return std::fabs(u - uMin); });
    vote([&](double u, double) { return std::fabs(u - uMax); });
    vote([&](double, double v) { return std::fabs(v - vMin); });
    vote([&](double, double v) { return std::fabs(v - vMax); });
    vote([&](double u, double v) { return std::fabs(u + v - uMin - vMin); });
    vote([&](double u, double v) { return std::fabs(u - v + vMin - uMax); });
    vote([&](double u, double v) { return std::fabs(u + v - uMax - vMax); });
    vote([&](double u, double v) { return std::fabs(u - v + vMax - uMin); });
    std::size_t winner = 0;
    // An inner loop must win strictly more votes to take over, so a tie keeps the present outer
    // loop.
    for (std::size_t i = 1; i < votes.size(); ++i)
        if (votes[i] > votes[winner]) winner = i;
    // The former outer loop takes the winner's place among the inner ones, so no loop is lost.
    if (winner > 0) std::swap(outer, inner[winner - 1]);
}

namespace {
// Moves the points on the seam of one parameter (coordinate 0 = u, 1 = v) to the copy of the seam
// nearer to the point visited before, starting after the first interior point.
void settleSeam(std::vector<CBRepPoint>& points, double lo, double hi, int coordinate) {
    auto get = [coordinate](const CBRepPoint& p) { return coordinate == 0 ? p.X() : p.Y(); };
    auto with = [coordinate](const CBRepPoint& p, double value) {
        return coordinate == 0 ? CBRepPoint(value, p.Y(), 0) : CBRepPoint(p.X(), value, 0);
    };
    const double range = hi - lo;
    const std::size_t n = points.size();
    // The value n stands for "none found". Without a point clear of both borders there is nothing
    // to tell the sides of the seam apart, and the points stay as they are.
    std::size_t f = n;
    for (std::size_t i = 0; i < n && f == n; ++i)
        if (lo + kInterior * range < get(points[i]) && get(points[i]) < hi - kInterior * range) f = i;
    if (f == n) return;
    std::size_t previous = f;
    // The walk goes once round the loop, and each point is compared with one already settled, so a
    // run of seam points stays on one side. With u from 0 to 6, the values 5.5, 0, 0 become 5.5,
    // 6, 6.
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t i = (f + step) % n;
        if (nearEither(get(points[i]), lo, hi, kSame)) {
            const CBRepPoint atLo = with(points[i], lo), atHi = with(points[i], hi);
            points[i] = (atLo - points[previous]).Length() < (atHi - points[previous]).Length() ? atLo : atHi;
        }
        previous = i;
    }
}
}  // namespace

void CBRepNURBSTrimmedSurface::MakePolylineLoop(TrimLoop& loop) const {
    std::vector<CBRepPoint> points = loopPoints(loop);
    // The seam is settled before repeated points are dropped, because a joint held once at each
    // border looks like two distant points until then.
    if (m_surface.IsClosedU()) settleSeam(points, m_surface.UMin(), m_surface.UMax(), 0);
    if (m_surface.IsClosedV()) settleSeam(points, m_surface.VMin(), m_surface.VMax(), 1);
    std::vector<CBRepPoint> kept;
    // Of a run of nearly equal neighbours the last one stays: A, B, B, C becomes A, B, C. The
    // final point is always kept, so a loop that ends on its starting point remains closed.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (i + 1 == points.size() || (points[i] - points[i + 1]).Length() >= kSame) kept.push_back(points[i]);
    loop.clear();
    loop.emplace_back(kept);
}
