#include "SweepGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "CBRepPoint.h"
#include "GLMatrix.h"
#include "ProfileLoops.h"

namespace mriso {

namespace {

const CVec3& at(const std::vector<CVec3>& loop, size_t i) { return loop[i % loop.size()]; }

// Points and directions compared within this fraction of the loop's size: the rounding of their
// last bits.
constexpr double kRounding = 1e-12;

double sizeOf(const std::vector<CVec3>& loop) {
    double size = 0;
    for (const CVec3& p : loop) size = std::max({size, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    return size;
}

// Leaves out, one after the other, the tips where the loop turns straight back.
std::vector<CVec3> withoutTips(std::vector<CVec3> loop, double tolerance) {
    for (bool removed = true; removed && loop.size() > 3;) {
        removed = false;
        const size_t n = loop.size();
        for (size_t i = 0; i < n && !removed; ++i) {
            const CVec3& p = loop[i];
            size_t before = (i + n - 1) % n, after = (i + 1) % n;
            while (before != i && (loop[before] - p).Length() <= tolerance) before = (before + n - 1) % n;
            while (after != i && (loop[after] - p).Length() <= tolerance) after = (after + 1) % n;
            if (before == i || after == i) return loop;
            const CVec3 in = p - loop[before], out = loop[after] - p;
            const bool back = (in ^ out).Length() <= kRounding * in.Length() * out.Length() && in * out < 0;
            if (!back) continue;
            loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    return loop;
}

}  // namespace

std::vector<CVec3> SideLoop(const std::vector<CVec3>& loop) {
    return withoutTips(loop, kRounding * std::max(1.0, sizeOf(loop)));
}

bool MakeExtrusionFrame(const CVec3& direction, double length, const CVec3& profileNormal, ExtrusionFrame& frame) {
    const double d = direction.Length();
    if (!std::isfinite(d) || !std::isfinite(length) || d < kSweepMinimum || std::fabs(length) < kSweepMinimum)
        return false;
    frame.vector = direction * (length / d);
    frame.unit = frame.vector / length;
    frame.reversed = profileNormal * frame.vector < 0;
    return true;
}

bool RunsLikeOuter(const CVec3& loopNormal, const CVec3& outerNormal) {
    CVec3 w = outerNormal, wk = loopNormal;
    w.Normalize();
    wk.Normalize();
    return wk.equals(w);
}

void OuterExtrusionSides(const std::vector<CVec3>& loop, const ExtrusionFrame& frame, std::vector<SideQuad>& out) {
    const CVec3& v = frame.vector;
    for (size_t i = 0; i < loop.size(); ++i) {
        const CVec3& p = at(loop, i);
        const CVec3& q = at(loop, i + 1);
        out.push_back({{p, q, q + v, p + v}, frame.reversed});
    }
}

void InnerExtrusionSides(const std::vector<CVec3>& loop, const CVec3& loopNormal, const CVec3& outerNormal,
                         const ExtrusionFrame& frame, std::vector<SideQuad>& out) {
    const bool flip = RunsLikeOuter(loopNormal, outerNormal) == frame.reversed;
    const CVec3& v = frame.vector;
    for (size_t i = 0; i < loop.size(); ++i) {
        const CVec3& p = at(loop, i);
        const CVec3& q = at(loop, i + 1);
        out.push_back({{p + v, q + v, q, p}, flip});
    }
}

int RevolutionSegments(double angle, int slices) {
    const double n = std::trunc(slices * std::fabs(angle) / 360.0);
    return n >= 1 && std::isfinite(n) ? static_cast<int>(std::min(n, 1e6)) : 1;
}

std::vector<std::vector<CVec3>> EnclosingRevolutionLoops(const std::vector<std::vector<CVec3>>& loops, const CVec3& n,
                                                         const CVec3& o, const CVec3& a, double stepDegrees) {
    const double widen = 1 / std::cos(std::fabs(stepDegrees) * std::numbers::pi / 360);
    CVec3 axis = a;
    axis.Normalize();
    auto radius = [&](const CVec3& p) { return (p - o) - axis * ((p - o) * axis); };
    std::vector<std::vector<CVec3>> widened;
    for (size_t l = 0; l < loops.size(); ++l) {
        // Each corner once (a contour of lines holds each twice in a row): a corner held twice
        // would be moved once and kept once, leaving a point in the middle of a side, which the
        // end faces' triangles pass by.
        const double same = kRounding * std::max(1.0, sizeOf(loops[l]));
        std::vector<CVec3> loop;
        for (const CVec3& p : loops[l])
            if (loop.empty() || (p - loop.back()).Length() > same) loop.push_back(p);
        while (loop.size() > 1 && (loop.back() - loop.front()).Length() <= same) loop.pop_back();
        const size_t m = loop.size();
        double turn = 0;
        for (size_t i = 1; i + 1 < m; ++i) turn += ((loop[i] - loop[0]) ^ (loop[i + 1] - loop[0])) * n;
        // The material lies left of each side (about n) for an outer loop that turns positively
        // and for a hole that turns negatively.
        const double left = (l == 0) == (turn > 0) ? 1 : -1;
        // Per side from point i to i + 1: 1 when its outward normal points away from the axis, -1
        // when it points towards it, 0 along a radius.
        std::vector<int> facing(m);
        for (size_t i = 0; i < m; ++i) {
            const CVec3 side = at(loop, i + 1) - loop[i], outward = (side ^ n) * left;
            const CVec3 r = radius((loop[i] + at(loop, i + 1)) * 0.5);
            const double f = outward * r;
            facing[i] = std::fabs(f) <= 1e-9 * outward.Length() * r.Length() ? 0 : f > 0 ? 1 : -1;
        }
        std::vector<CVec3>& out = widened.emplace_back();
        for (size_t i = 0; i < m; ++i) {
            const int before = facing[(i + m - 1) % m], after = facing[i];
            const CVec3& p = loop[i];
            const CVec3 moved = p + radius(p) * (widen - 1);
            const bool away = before > 0 || after > 0, towards = before < 0 || after < 0;
            if (!away || (moved - p).Length() == 0)
                out.push_back(p);
            else if (!towards)
                out.push_back(moved);
            else if (before > 0)
                out.insert(out.end(), {moved, p});
            else
                out.insert(out.end(), {p, moved});
        }
    }
    return widened;
}

ColumnMatrix AxisRotation(const CVec3& o, const CVec3& a, double degrees) {
    GLMatrix m;
    m.translate(o.x, o.y, o.z);
    m.rotate(degrees, a.x, a.y, a.z);
    m.translate(-o.x, -o.y, -o.z);
    ColumnMatrix r;
    for (int i = 0; i < 16; ++i) r[static_cast<size_t>(i)] = m.data()[i];
    return r;
}

CVec3 Rotated(const ColumnMatrix& m, const CVec3& p) {
    CBRepPoint q(p.x, p.y, p.z);
    ColumnMatrix copy = m;
    q.Transform(copy.data());
    return CVec3(q.X(), q.Y(), q.Z());
}

RevolutionSense AnalyseRevolution(const std::vector<CVec3>& outer, const CVec3& n, const CVec3& o, const CVec3& a,
                                  const ColumnMatrix& firstStep) {
    RevolutionSense sense;
    const CVec3 e = n ^ a;
    const CVec3 o2 = o + a * 10.0;
    // Points on the axis within the profile's precision are passed over: a far-out profile's
    // single-precision corners lie a little beside an axis they are on.
    double largest = 0;
    for (const CVec3& p : outer) largest = std::max({largest, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    const double onAxis = std::max(kProfileWallMinimum, kProfileRelativePrecision * largest);
    double t = 0, longest = 0, h = 0;
    // The farthest point on the side of the first point, and on the other side: of a profile
    // across the axis that reaches as far on both sides, the first point's side decides, not the
    // rounding of where the profile stands.
    double farthest[2] = {0, 0}, sweep[2] = {0, 0};
    CVec3 first(0, 0, 0);
    for (size_t i = 0; i < outer.size(); ++i) {
        const CVec3& p = outer[i];
        if (p.distToLine(o, o2) < onAxis) continue;
        const CVec3 chord = Rotated(firstStep, p) - p;
        if (i > 0 && t != 0) {
            const double v = e * (p - o);
            if ((t < 0 && v > 0) || (t > 0 && v < 0)) sense.crossing = true;
        } else {
            t = e * (p - o);
        }
        if (i > 0 && first.Length() >= 0.001) {
            if (first * chord < 0) sense.crossing = true;
        } else {
            first = chord;
        }
        const int side = (e * (p - o)) * t < 0 ? 1 : 0;
        if (const double r = p.distToLine(o, o2); r > farthest[side]) farthest[side] = r, sweep[side] = n * chord;
        if (chord.Length() > longest) {
            longest = chord.Length();
            h = n * chord;
        }
    }
    if (sense.crossing) h = farthest[1] > farthest[0] + onAxis ? sweep[1] : sweep[0];
    sense.reversed = h > 0;
    return sense;
}

SideQuad RevolutionSide(const std::vector<CVec3>& atStart, const std::vector<CVec3>& atEnd, size_t i, bool flip) {
    return {{at(atEnd, i), at(atEnd, i + 1), at(atStart, i + 1), at(atStart, i)}, flip};
}

CVec3 FlatSideNormal(double d1, double d2, bool counterClockwise, bool positiveSide, bool innerLoop,
                     const CVec3& axisUnit) {
    const bool x = counterClockwise != positiveSide;
    const bool f = d1 >= d2;
    const bool along = (x == f) != innerLoop;
    return along ? axisUnit : -axisUnit;
}

}  // namespace mriso
