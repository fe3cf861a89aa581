/*
 * Cuts round holes out of a plate's closed outline and returns the loops that remain. CutDiscs
 * splits each edge where a circle crosses it, assigns each piece to a disc by its midpoint, then
 * walks the pieces outside and bridges each disc with an arc of its circle. Lines and arcs share
 * one parameter, 0 at the edge's start and 1 at its end. The edges must follow one another head to
 * tail, since the walk steps from a piece to the next by index.
 */
#include "fu_base_notch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tivrend/values.h"

namespace tivrend::tu::fu {

namespace {

constexpr double kTwoPi = 6.283185307179586;

double angleOf(Planar c, Planar p) { return std::atan2(p.v - c.v, p.u - c.u); }
// The angle from `from` to `to` turning counter-clockwise, in [0, 2 pi).
double turnCcw(double from, double to) {
    // fmod keeps the sign of its first argument, so a negative remainder is lifted by a full turn:
    // from 3 to -3 gives -6, then 0.283.
    double d = std::fmod(to - from, kTwoPi);
    if (d < 0) d += kTwoPi;
    return d;
}
// Positive counter-clockwise, negative clockwise. An arc whose ends coincide sweeps 0, so a full
// circle has to come as several arcs.
double sweepOf(const Edge& e) {
    const double a0 = angleOf(e.c, e.a), a1 = angleOf(e.c, e.b);
    return e.ccw ? turnCcw(a0, a1) : -turnCcw(a1, a0);
}
Planar pointAt(const Edge& e, double t) {
    if (e.r <= 0) return {e.a.u + t * (e.b.u - e.a.u), e.a.v + t * (e.b.v - e.a.v)};
    const double a = angleOf(e.c, e.a) + t * sweepOf(e);
    return {e.c.u + e.r * std::cos(a), e.c.v + e.r * std::sin(a)};
}
double lengthOf(const Edge& e) {
    if (e.r <= 0) return std::hypot(e.b.u - e.a.u, e.b.v - e.a.v);
    return std::fabs(sweepOf(e)) * e.r;
}
// The parameter of the arc's point at the angle (from 0 at its start to 1 at its end, beyond 1
// off it).
double alongArc(const Edge& e, double angle) {
    const double sweep = sweepOf(e), a0 = angleOf(e.c, e.a);
    // Measured in the arc's own direction: on a quarter arc from 0 to pi/2, the angle pi/4 gives
    // 0.5 and pi gives 2. The sweep is not 0 here, because crossings returns early for edges
    // without length.
    const double along = sweep >= 0 ? turnCcw(a0, angle) : turnCcw(angle, a0);
    return along / std::fabs(sweep);
}
double distance(Planar p, Planar q) { return std::hypot(p.u - q.u, p.v - q.v); }

// The parameters in (0, 1) at which the edge crosses the circle; `touching` where it touches the
// circle or crosses it at an end (within the tolerance).
std::vector<double> crossings(const Edge& e, const Disc& d, bool& touching) {
    std::vector<double> ts;
    const double tol = kKernelTolerance, length = lengthOf(e);
    if (length <= 0) return ts;
    // The tolerance is a distance; divided by the edge's length it can be compared with
    // parameters.
    const double eps = tol / length;
    std::vector<double> candidates;
    if (e.r <= 0) {
        const double dx = e.b.u - e.a.u, dy = e.b.v - e.a.v, fx = e.a.u - d.c.u, fy = e.a.v - d.c.v;
        // Coefficients of A t^2 + B t + C = 0 for the line's points on the circle. From (0, 0) to
        // (10, 0) with radius 2 about (5, 0) they are 100, -100 and 21, giving t = 0.3 and 0.7.
        const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - d.r * d.r;
        // The line's nearest approach to the centre against the radius: a tangent is a touch.
        const double tn = std::clamp(-B / (2 * A), 0.0, 1.0);
        const double near = distance(pointAt(e, tn), d.c);
        if (std::fabs(near - d.r) <= tol && tn > -eps && tn < 1 + eps && std::fabs(-B / (2 * A) - tn) < eps)
            touching = true;
        const double disc = B * B - 4 * A * C;
        if (disc > 0) {
            const double s = std::sqrt(disc);
            candidates = {(-B - s) / (2 * A), (-B + s) / (2 * A)};
        }
    } else {
        const double dist = distance(e.c, d.c);
        // Concentric circles never cross; with equal radii the arc runs along the disc's edge,
        // which counts as a touch.
        if (dist < tol) {
            if (std::fabs(e.r - d.r) <= tol) touching = true;
            return ts;
        }
        if (std::fabs(dist - (e.r + d.r)) <= tol || std::fabs(dist - std::fabs(e.r - d.r)) <= tol) {
            // Tangent circles: a touch where the tangent point lies on the arc.
            const bool far = std::fabs(dist - std::fabs(e.r - d.r)) <= tol && e.r < d.r;
            // The tangent point lies towards the disc's centre, except where the arc's circle lies
            // inside the disc: radius 2 about the origin in radius 5 about (3, 0) touches at (-2,
            // 0), half a turn away.
            const double t = alongArc(e, angleOf(e.c, d.c) + (far ? kTwoPi / 2 : 0));
            if (t > -eps && t < 1 + eps) touching = true;
            return ts;
        }
        if (dist > e.r + d.r || dist < std::fabs(e.r - d.r)) return ts;
        // x runs from the arc's centre to the common chord and h is half that chord: radii 5 and 5
        // at distance 6 give 3 and 4.
        const double x = (dist * dist + e.r * e.r - d.r * d.r) / (2 * dist);
        const double h = std::sqrt(std::max(0.0, e.r * e.r - x * x));
        const double base = angleOf(e.c, d.c), spread = std::atan2(h, x);
        for (double a : {base - spread, base + spread}) candidates.push_back(alongArc(e, a));
    }
    for (double t : candidates) {
        if (t < -eps || t > 1 + eps) continue;
        if (t < eps || t > 1 - eps) {
            touching = true;
            continue;
        }
        ts.push_back(t);
    }
    std::sort(ts.begin(), ts.end());
    return ts;
}

// The copy keeps radius, centre and direction, so a piece of an arc stays on the same circle.
Edge part(const Edge& e, double t0, double t1) {
    Edge p = e;
    p.a = pointAt(e, t0);
    p.b = pointAt(e, t1);
    return p;
}

// Each edge counts as two chords through its midpoint, which lets arcs weigh in. CutDiscs uses
// only the sign, positive for a counter-clockwise outline.
double signedArea(const Loop& loop) {
    double twice = 0;
    for (const Edge& e : loop) {
        const Planar m = pointAt(e, 0.5);
        twice += e.a.u * m.v - m.u * e.a.v + m.u * e.b.v - e.b.u * m.v;
    }
    return twice / 2;
}

}  // namespace

Loop LinesThrough(const std::vector<Planar>& corners) {
    Loop loop;
    for (size_t i = 0; i < corners.size(); ++i) loop.push_back({corners[i], corners[(i + 1) % corners.size()]});
    return loop;
}

bool Inside(const Loop& outline, Planar p) {
    std::vector<Planar> ring;
    for (const Edge& e : outline) {
        ring.push_back(e.a);
        if (e.r > 0) ring.push_back(pointAt(e, 0.5));
    }
    bool in = false;
    // Counts the edges crossed by a ray towards +u; an odd count is inside. Comparing with > on
    // both ends counts a shared corner once and skips level edges, which would divide by zero.
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if ((ring[i].v > p.v) != (ring[j].v > p.v) &&
            p.u < (ring[j].u - ring[i].u) * (p.v - ring[i].v) / (ring[j].v - ring[i].v) + ring[i].u)
            in = !in;
    return in;
}

Cut CutDiscs(const Loop& outline, const std::vector<Disc>& discs) {
    Cut cut;
    cut.crossed.assign(discs.size(), false);
    // The outline split at every crossing, each piece marked with the disc it runs in (-1: none).
    struct Piece {
        Edge e;
        int in;
    };
    std::vector<Piece> pieces;
    for (const Edge& e : outline) {
        // With 0 and 1 always present, an edge without crossings stays one whole piece.
        std::vector<double> ts{0, 1};
        for (const Disc& d : discs) {
            const std::vector<double> more = crossings(e, d, cut.touching);
            ts.insert(ts.end(), more.begin(), more.end());
        }
        std::sort(ts.begin(), ts.end());
        for (size_t i = 0; i + 1 < ts.size(); ++i) {
            const Edge p = part(e, ts[i], ts[i + 1]);
            const Planar m = pointAt(p, 0.5);
            // No circle is crossed within a piece, so its midpoint speaks for all of it.
            int in = -1;
            for (size_t k = 0; k < discs.size(); ++k)
                if (distance(m, discs[k].c) < discs[k].r) in = static_cast<int>(k);
            if (in >= 0) cut.crossed[static_cast<size_t>(in)] = true;
            pieces.push_back({p, in});
        }
    }
    // `crossed` is filled by now but `loops` is still empty, so callers have to look at `touching`
    // first.
    if (cut.touching) return cut;
    const size_t n = pieces.size();
    bool anyIn = false;
    for (const Piece& p : pieces) anyIn = anyIn || p.in >= 0;
    if (!anyIn) {
        cut.loops.push_back(outline);
        return cut;
    }
    // Where the outline leaves a disc: the pieces outside that begin on its circle.
    auto exitOf = [&](size_t j) {
        return pieces[j].in < 0 && pieces[(j + n - 1) % n].in >= 0 ? pieces[(j + n - 1) % n].in : -1;
    };
    const bool ccw = signedArea(outline) > 0;
    std::vector<bool> used(n, false);
    // Each unused outside piece starts a loop, so a plate cut apart yields several. An outline
    // wholly within a disc has no such piece and yields none.
    for (size_t start = 0; start < n; ++start) {
        if (pieces[start].in >= 0 || used[start]) continue;
        Loop loop;
        size_t i = start;
        for (size_t guard = 0; guard <= 2 * n; ++guard) {
            if (pieces[i].in < 0) {
                loop.push_back(pieces[i].e);
                used[i] = true;
                i = (i + 1) % n;
            } else {
                // Into disc k: on along its circle, the other way round than the outline, to the
                // nearest place where the outline leaves it.
                const auto k = static_cast<size_t>(pieces[i].in);
                const Disc& d = discs[k];
                const Planar E = pieces[i].e.a;
                const double aE = angleOf(d.c, E);
                double best = kTwoPi;
                size_t next = n;
                for (size_t j = 0; j < n; ++j) {
                    if (exitOf(j) != static_cast<int>(k)) continue;
                    const double aX = angleOf(d.c, pieces[j].e.a);
                    // For a counter-clockwise square with its bottom on v = 0 and radius 2 about
                    // (5, 0), the outline enters at (3, 0), angle pi, and leaves at (7, 0), angle
                    // 0. The turn is pi, and the clockwise arc passes through (5, 2), inside the
                    // square.
                    const double along = ccw ? turnCcw(aX, aE) : turnCcw(aE, aX);
                    if (along > 0 && along < best) {
                        best = along;
                        next = j;
                    }
                }
                // No exit from this disc is found, for instance where the outline passes straight
                // from it into an overlapping one; this is reported as touching.
                if (next == n) {
                    cut.touching = true;
                    return cut;
                }
                // The arc takes its ends from the neighbouring pieces themselves, so the loop
                // closes without gaps.
                loop.push_back({E, pieces[next].e.a, d.r, d.c, !ccw});
                i = next;
            }
            if (i == start) break;
        }
        // The step limit ran out before the walk came back to its start, so the loop is not
        // closed.
        if (i != start) {
            cut.touching = true;
            return cut;
        }
        for (const Edge& e : loop)
            if (lengthOf(e) <= kKernelTolerance) cut.touching = true;
        cut.loops.push_back(loop);
    }
    return cut;
}

}  // namespace tivrend::tu::fu
