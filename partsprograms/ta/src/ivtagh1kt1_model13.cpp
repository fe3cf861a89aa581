// The simplified ribbed housing of the IVTAGH1KT1 group: the rear and the front housing section
// (a ribbed outline with the bore), the side plate, the grey cylinder in the bore and the
// octagonal boss; IVTAGH7KT1 and its sisters put the rear section behind the front one and drill
// four blind holes into each section from the rib faces.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "build3d.h"
#include "ivtagh1kt1_calls.h"
#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

// A(1) to A(32) of IVTAGH1KT1_SOLID13.
struct Values32 {
    double a[33] = {};
    double operator()(int n) const { return a[n]; }
};

// The ribbed outline R1 to R20 (u along y, v along z). An end face as high as the sides has no
// flanks: R9 and R12 lie on the sides, and where they would lie at or past the first rib's foot
// (the side doubling back along itself) the sides run straight from the foot to the end face, R9
// and R12 halfway along them.
std::vector<UV> plainRibbed(const Values32& A) {
    const double T = std::tan(0.5 * A(14) * kDegToRad) * 0.5 * (A(1) - A(2));
    const double h1 = 0.5 * A(1), h2 = 0.5 * A(2), h4 = 0.5 * A(4);
    const double r2 = A(12), r1 = -A(11), w = A(13);
    double e = -A(6) + A(10);
    if (std::fabs(h4 - h2) <= kKernelTolerance && !(e < r1 - T) && -A(6) < r1 - T) e = 0.5 * (-A(6) + r1 - T);
    return {{r2 + T, -h2},    {r2, -h1},        {r2 - w, -h1}, {r2 - w - T, -h2}, {r1 + w + T, -h2},
            {r1 + w, -h1},    {r1, -h1},        {r1 - T, -h2}, {e, -h2},          {-A(6), -h4},
            {-A(6), h4},      {e, h2},          {r1 - T, h2},  {r1, h1},          {r1 + w, h1},
            {r1 + w + T, h2}, {r2 - w - T, h2}, {r2 - w, h1},  {r2, h1},          {r2 + T, h2}};
}

// Whether the end face's flanks, rising from the sides to a face higher than they are, end past
// the first rib's foot over ribs at least as high as the sides (not grooves): the flanks and the
// rib then overlap, R1 ... R20 crossing itself (or, with the face itself at or past the foot,
// running past the face), and the section is the two together (overlapEnd).
// A face as high as the sides (within the kernel's tolerance) and short of the foot has its
// flanks along the sides (plainRibbed).
bool endOverRib(const Values32& A) {
    const double T = std::tan(0.5 * A(14) * kDegToRad) * 0.5 * (A(1) - A(2)), foot = -A(11) - T;
    const double rise = 0.5 * A(4) - 0.5 * A(2);
    return -A(6) + A(10) > foot && A(1) - A(2) > -kKernelTolerance && T >= 0 &&
           (rise > kKernelTolerance || (rise >= -kKernelTolerance && !(-A(6) < foot)));
}

// The height (below the axis, negative) of the polyline's corners (ascending u) at u, held level
// before its first corner and past its last.
double heightOn(const std::vector<UV>& line, double u) {
    if (u <= line.front().u) return line.front().v;
    for (size_t k = 1; k < line.size(); ++k)
        if (u <= line[k].u) {
            const UV a = line[k - 1], b = line[k];
            return b.u - a.u > 0 ? a.v + (b.v - a.v) * (u - a.u) / (b.u - a.u) : std::min(a.v, b.v);
        }
    return line.back().v;
}

// The end of a section whose end face's flanks overlap the first rib (endOverRib): below the axis
// the lower of the two from the end face to the rib's inner foot R5, each flank (from the face's
// corner up to the sides at -V(17) + V(47)) clipped where it meets the rib's flank or top, the rib
// clipped at the end face; above it the mirror image. R1 ... R4, that edge from R5 to the face,
// the face, the edge mirrored, R17 ... R20.
std::vector<UV> overlapEnd(const Values32& A) {
    const std::vector<UV> r = plainRibbed(A);
    const double h2 = 0.5 * A(2), face = -A(6);
    const std::vector<UV> flank = {r[9], {-A(6) + A(10), -h2}};
    const std::vector<UV> rib = {r[7], r[6], r[5], r[4]};
    std::vector<double> at = {face, r[4].u};
    for (const UV& c : flank) at.push_back(c.u);
    for (const UV& c : rib) at.push_back(c.u);
    for (size_t i = 0; i + 1 < rib.size(); ++i) {
        const UV a = rib[i], b = rib[i + 1], p = flank[0], q = flank[1];
        const double du = q.u - p.u, dv = q.v - p.v, eu = b.u - a.u, ev = b.v - a.v, det = du * ev - dv * eu;
        if (std::fabs(det) < 1e-12) continue;
        const double t = ((a.u - p.u) * ev - (a.v - p.v) * eu) / det;
        if (t > 0 && t < 1) at.push_back(p.u + t * du);
    }
    std::sort(at.begin(), at.end(), std::greater<>());
    std::vector<UV> edge;
    for (const double u : at) {
        if (u > r[4].u || u < face) continue;
        const UV c{u, std::min(heightOn(flank, u), heightOn(rib, u))};
        if (!edge.empty() && std::hypot(c.u - edge.back().u, c.v - edge.back().v) <= kKernelTolerance) continue;
        // A corner on the line from the last to this one turns nowhere.
        if (edge.size() >= 2) {
            const UV a = edge[edge.size() - 2], b = edge.back();
            if (std::fabs((b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u)) <=
                kKernelTolerance * std::hypot(c.u - a.u, c.v - a.v))
                edge.pop_back();
        }
        edge.push_back(c);
    }
    std::vector<UV> out(r.begin(), r.begin() + 4);
    out.insert(out.end(), edge.begin(), edge.end());
    for (auto c = edge.rbegin(); c != edge.rend(); ++c) out.push_back({c->u, -c->v});
    out.insert(out.end(), r.begin() + 16, r.end());
    return out;
}

// The ribbed outline shared by both sections: R1 to R20, or with the end over the first rib
// (overlapEnd).
std::vector<UV> ribbed(const Values32& A) { return endOverRib(A) ? overlapEnd(A) : plainRibbed(A); }

// The rear section's outline E1, E2, R1 ... R20, E3, E4.
std::vector<UV> rearOutline(const Values32& A) {
    const std::vector<UV> r = ribbed(A);
    std::vector<UV> uv = {{-A(6) + A(19), -0.5 * A(18)}, {-A(6) + A(20), -0.5 * A(2)}};
    uv.insert(uv.end(), r.begin(), r.end());
    uv.insert(uv.end(), {{-A(6) + A(20), 0.5 * A(2)}, {-A(6) + A(19), 0.5 * A(18)}});
    return uv;
}

// The front section's outline R6 ... R20, G1 ... G4, R1 ... R5.
std::vector<UV> frontOutline(const Values32& A) {
    const std::vector<UV> r = ribbed(A);
    std::vector<UV> uv(r.begin() + 5, r.end());
    uv.insert(uv.end(), {{-A(6) + A(9), 0.5 * A(2)},
                         {A(7) + A(8), 0.5 * A(3)},
                         {A(7) + A(8), -0.5 * A(3)},
                         {-A(6) + A(9), -0.5 * A(2)}});
    uv.insert(uv.end(), r.begin(), r.begin() + 5);
    return uv;
}

// A section whose end (`cap`, from its upper corner at (cut, V(36)/2) to its lower one at
// (cut, -V(36)/2)) lies short of the second rib's outer flank: the ribbed outline up to u = cut,
// where the ribs (or grooves) it crosses end, closed by the end. The outline runs along u from the
// end face out to the ribs' flanks and back, each of its sides one way along u, so that the part
// short of the cut is one piece. Empty where that does not hold or the outline would cross itself.
std::vector<UV> cutRibbed(const std::vector<UV>& r, double cut, const std::vector<UV>& cap) {
    std::vector<UV> out;
    auto add = [&out](UV c) {
        if (out.empty() || std::hypot(c.u - out.back().u, c.v - out.back().v) > kKernelTolerance) out.push_back(c);
    };
    for (size_t k = 0; k < r.size(); ++k) {
        const UV a = r[k], b = r[(k + 1) % r.size()];
        const bool inA = a.u < cut, inB = b.u < cut;
        if (inA) add(a);
        if (inA != inB && k + 1 < r.size()) add({cut, a.v + (b.v - a.v) * (cut - a.u) / (b.u - a.u)});
    }
    // The last side (R20 to R1) closes the ribs' far flank; R1 and R20 lie beyond the cut.
    if (r.back().u < cut || r.front().u < cut) return {};
    // Each chain crosses the cut once: the lower first, the upper last, and the end goes between.
    int crossings = 0;
    for (size_t k = 0; k + 1 < r.size(); ++k) crossings += (r[k].u < cut) != (r[k + 1].u < cut);
    if (crossings != 2) return {};
    const std::vector<UV> ribs = out;
    const UV upper = ribs.back(), lower = ribs.front();
    auto close = [&](bool clip) {
        out = ribs;
        for (size_t k = 0; k < cap.size(); ++k) {
            const UV& c = cap[k];
            const bool onCut = std::fabs(c.u - cut) <= kKernelTolerance;
            if (clip && onCut && ((k == 0 && c.v > upper.v) || (k + 1 == cap.size() && c.v < lower.v))) continue;
            add(c);
        }
        if (std::hypot(out.back().u - out.front().u, out.back().v - out.front().v) <= kKernelTolerance) out.pop_back();
        return OutlineIsSimple(out) ? out : std::vector<UV>{};
    };
    // An end short of the end face's flanks meets them below the sides' height where the flanks
    // rise from a lower end face: the end's corners on the sides stand outside the outline, and the
    // end runs from where the cut meets the flanks instead.
    std::vector<UV> closed = close(false);
    return closed.empty() ? close(true) : closed;
}

// Whether a section's end at u = cut cuts off a piece of the first rib that stands apart from the
// section: the end face's flanks run in from the sides to a lower end face (V(44) below V(36)) and
// end at or past the cut, so that short of it the rib, from its foot -V(61) - T on, meets the
// section nowhere (the flanks take the side away above it).
bool firstRibApart(const Values32& A, double cut) {
    const double T = std::tan(0.5 * A(14) * kDegToRad) * 0.5 * (A(1) - A(2));
    return A(1) - A(2) > kKernelTolerance && 0.5 * (A(2) - A(4)) > kKernelTolerance && -A(11) - T < cut &&
           cut <= -A(6) + A(10) + kKernelTolerance;
}

// The ribbed outline without the first rib: the sides run straight from the second rib to the
// end face's flanks.
std::vector<UV> withoutFirstRib(const std::vector<UV>& r) {
    std::vector<UV> out(r.begin(), r.begin() + 4);
    out.insert(out.end(), r.begin() + 8, r.begin() + 12);
    out.insert(out.end(), r.begin() + 16, r.end());
    return out;
}

// Whether the section cut at u = cut goes without its piece of the first rib (firstRibApart),
// the ribbed outline up to the cut holding two pieces.
bool cutLeavesRibOut(const Values32& A, double cut, const std::vector<UV>& cap) {
    return firstRibApart(A, cut) && cutRibbed(ribbed(A), cut, cap).empty() &&
           !cutRibbed(withoutFirstRib(ribbed(A)), cut, cap).empty();
}

// The section's outline cut off at u = cut, without a piece of the first rib that stands apart.
std::vector<UV> cutOutline(const Values32& A, double cut, const std::vector<UV>& cap) {
    return cutLeavesRibOut(A, cut, cap) ? cutRibbed(withoutFirstRib(ribbed(A)), cut, cap)
                                        : cutRibbed(ribbed(A), cut, cap);
}

// The note of a section cut off at u = cut (its end V(k) - V(17)) that goes without its piece of
// the first rib: the model goes on without it, saying so.
void noteRibLeftOut(const Values32& A, const char* section, int k, double cut) {
    const double T = std::tan(0.5 * A(14) * kDegToRad) * 0.5 * (A(1) - A(2));
    build3d::optionalPiece(
        std::string("the ") + section + "'s piece of the first rib",
        "from the rib's foot -V(61) - T = " + Num(-A(11) - T) + " to the section's end V(" + std::to_string(k) +
            ") - V(17) = " + Num(cut) +
            " it stands apart from the section: the end face's flanks to V(47) - V(17) = " + Num(-A(6) + A(10)) +
            " run in from the sides V(36) = " + Num(A(2)) + " to the lower end face V(44) = " + Num(A(4)) + " over it",
        [] { return 0; });
}

// The rear section's end: from E3 at the sides' height up the end face to E4 and E1, down to E2.
std::vector<UV> rearCap(const Values32& A) {
    return {{-A(6) + A(20), 0.5 * A(2)},
            {-A(6) + A(19), 0.5 * A(18)},
            {-A(6) + A(19), -0.5 * A(18)},
            {-A(6) + A(20), -0.5 * A(2)}};
}
// The front section's taper G1 to G4.
std::vector<UV> frontCap(const Values32& A) {
    return {
        {-A(6) + A(9), 0.5 * A(2)}, {A(7) + A(8), 0.5 * A(3)}, {A(7) + A(8), -0.5 * A(3)}, {-A(6) + A(9), -0.5 * A(2)}};
}

// Whether the bore about the axis reaches across the edge of a section's outline (corners uv) as
// one bite: its circle crosses the outline at two points, so that the section less the bore stays
// one piece. The section is then notched along its length.
bool boreNotches(const Values32& A, const std::vector<UV>& uv) {
    std::vector<build3d::Planar> corners;
    for (const UV& c : uv) corners.push_back({c.u, c.v});
    const double r = 0.5 * A(5);
    if (build3d::HoleMeetsOutline(corners, {0, 0}, r) != build3d::HoleIn::Across) return false;
    int crossings = 0;
    for (size_t k = 0; k < uv.size(); ++k) {
        const UV p = uv[k], q = uv[(k + 1) % uv.size()];
        const double du = q.u - p.u, dv = q.v - p.v, a = du * du + dv * dv;
        if (!(a > 0)) continue;
        const double b = 2 * (p.u * du + p.v * dv), c = p.u * p.u + p.v * p.v - r * r, disc = b * b - 4 * a * c;
        if (!(disc > 0)) continue;
        for (double t : {(-b - std::sqrt(disc)) / (2 * a), (-b + std::sqrt(disc)) / (2 * a)})
            if (t >= 0 && t < 1) ++crossings;
    }
    return crossings == 2;
}

// Whether the bore about the axis lies clear of a section's outline (corners uv), not touching it:
// a section cut off before the axis, which the bore misses.
bool boreClear(const Values32& A, const std::vector<UV>& uv) {
    std::vector<build3d::Planar> corners;
    for (const UV& c : uv) corners.push_back({c.u, c.v});
    return build3d::HoleMeetsOutline(corners, {0, 0}, 0.5 * A(5)) == build3d::HoleIn::Clear;
}

// A section's outline (its sides, corners uv) from the frame at x back by the depth, with the
// bore: a hole in its face, or, where the bore reaches across its edge (boreNotches), the section
// less a cylinder reaching 0.5 past both of its faces.
int32_t boredSection(const Values32& A, const Frame& f, double x, const std::vector<int32_t>& outline,
                     const std::vector<UV>& uv, double depth) {
    if (boreClear(A, uv)) return extrudeStyled(f, outline, {}, -1, depth, kBlue);
    if (!boreNotches(A, uv)) return extrudeStyled(f, outline, {f.circle(0.5 * A(5), 0, 0)}, -1, depth, kBlue);
    int32_t section = extrudeStyled(f, outline, {}, -1, depth, kBlue);
    Frame c(FrameKind::Axial, {x + 0.5, 0, 0});
    int32_t cutter = extrudeStyled(c, {c.circle(0.5 * A(5), 0, 0)}, {}, -1, depth + 1, kBlue);
    return differenceStyled(section, cutter);
}

// A section of the outline's corners in their order, its bore, from the frame at x back by the
// depth.
int32_t cutSection(const Values32& A, Frame& f, double x, const std::vector<UV>& uv, double depth) {
    auto P = points(f, uv);
    std::vector<int32_t> outline;
    for (size_t k = 0; k < P.size(); ++k) outline.push_back(build3d::line(P[k], P[(k + 1) % P.size()]));
    return boredSection(A, f, x, outline, uv, depth);
}

// The second rib's outer flank, where its foot meets the sides V(36)/2.
double secondFlank(const Values32& A) { return A(12) + std::tan(0.5 * A(14) * kDegToRad) * 0.5 * (A(1) - A(2)); }
// Whether a section's end lies short of the second rib's outer flank and its outline, run on
// past the ribs, crosses itself: the section is cut off there.
bool rearCut(const Values32& A) {
    const double flank = secondFlank(A);
    return (!(A(19) - A(6) > flank) || !(A(20) - A(6) > flank)) && !OutlineIsSimple(rearOutline(A));
}
bool frontCut(const Values32& A) { return !(A(9) - A(6) > secondFlank(A)) && !OutlineIsSimple(frontOutline(A)); }

// Ribs as high as the sides between them (V(15) = V(36)) are none: the ribbed outline runs straight
// along the sides, its ribs' corners doubled or on a straight line.
bool flatRibs(const Values32& A) { return std::fabs(A(1) - A(2)) < kKernelTolerance; }
// The outline's corners without those of no turn: one that repeats the last, or lies on the line
// from the last to the next.
std::vector<UV> turningCorners(const std::vector<UV>& uv) {
    std::vector<UV> out;
    for (const UV& c : uv)
        if (out.empty() || std::hypot(c.u - out.back().u, c.v - out.back().v) > kKernelTolerance) out.push_back(c);
    if (out.size() > 1 && std::hypot(out.back().u - out.front().u, out.back().v - out.front().v) <= kKernelTolerance)
        out.pop_back();
    for (bool dropped = true; dropped && out.size() > 3;) {
        dropped = false;
        for (size_t k = 0; k < out.size(); ++k) {
            const UV a = out[(k + out.size() - 1) % out.size()], b = out[k], c = out[(k + 1) % out.size()];
            const double cross = (b.u - a.u) * (c.v - b.v) - (b.v - a.v) * (c.u - b.u);
            const double dot = (b.u - a.u) * (c.u - b.u) + (b.v - a.v) * (c.v - b.v);
            if (std::fabs(cross) <= kKernelTolerance * std::hypot(c.u - a.u, c.v - a.v) && dot > 0) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(k));
                dropped = true;
                break;
            }
        }
    }
    return out;
}

// A section whose end (`cap`, from its upper corner on the sides to its lower one) lies beyond the
// second rib's outer flank yet crosses a groove's flank (V(15) below V(36), the flanks leaning out
// past the grooves' mouths): the ribbed outline, run on along the sides, clipped by the end's lines
// and by the second groove's outer flanks, which leaves out the sliver between a flank and the end
// (it would stand apart). Empty where that is not one simple outline.
std::vector<UV> clippedOutline(const Values32& A, const std::vector<UV>& cap) {
    std::vector<UV> poly = ribbed(A);
    const UV r1 = poly.front(), r2 = poly[1], r19 = poly[18], r20 = poly.back();
    double far = 0;
    for (const UV& c : poly) far = std::max(far, c.u);
    for (const UV& c : cap) far = std::max(far, c.u);
    poly.push_back({far + 1, 0.5 * A(2)});
    poly.push_back({far + 1, -0.5 * A(2)});
    std::vector<std::pair<UV, UV>> cuts = {{r1, r2}, {r20, r19}};
    for (size_t k = 0; k + 1 < cap.size(); ++k) cuts.push_back({cap[k], cap[k + 1]});
    // Each line keeps what lies on the end face's side of it.
    for (const auto& [a, b] : cuts) {
        auto across = [&](UV p) { return (b.u - a.u) * (p.v - a.v) - (b.v - a.v) * (p.u - a.u); };
        const double inside = across({-A(6), 0}) < 0 ? -1 : 1;
        std::vector<UV> kept;
        for (size_t i = 0; i < poly.size(); ++i) {
            const UV p = poly[i], q = poly[(i + 1) % poly.size()];
            const double sp = inside * across(p), sq = inside * across(q);
            if (sp >= 0) kept.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const double t = sp / (sp - sq);
                kept.push_back({p.u + t * (q.u - p.u), p.v + t * (q.v - p.v)});
            }
        }
        poly = kept;
    }
    // Where a line cuts the outline into pieces the clipped outline runs out to the lost piece and
    // back along the line: those spikes (a corner where the outline turns straight back) go.
    for (bool dropped = true; dropped && poly.size() > 3;) {
        dropped = false;
        poly = turningCorners(poly);
        for (size_t k = 0; k < poly.size() && !dropped; ++k) {
            const UV a = poly[(k + poly.size() - 1) % poly.size()], b = poly[k], c = poly[(k + 1) % poly.size()];
            const double cross = (b.u - a.u) * (c.v - b.v) - (b.v - a.v) * (c.u - b.u);
            const double dot = (b.u - a.u) * (c.u - b.u) + (b.v - a.v) * (c.v - b.v);
            if (std::fabs(cross) <= kKernelTolerance * std::hypot(c.u - a.u, c.v - a.v) + 1e-12 && dot < 0) {
                poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(k));
                dropped = true;
            }
        }
    }
    return poly.size() >= 3 && OutlineIsSimple(poly) ? poly : std::vector<UV>{};
}

// Whether the rear section takes the clipped outline: its ends beyond the second rib's flank, yet
// the ribbed outline run on to them crosses itself.
bool rearClipped(const Values32& A) { return !rearCut(A) && !flatRibs(A) && !OutlineIsSimple(rearOutline(A)); }

// The rear section: its outline with the bore, from the frame's origin back by the depth.
int32_t rearSection(const Values32& A, Vec origin, double depth) {
    Frame f(FrameKind::Axial, origin);
    if (rearCut(A)) {
        if (cutLeavesRibOut(A, -A(6) + A(20), rearCap(A))) noteRibLeftOut(A, "rear housing section", 34, -A(6) + A(20));
        return cutSection(A, f, origin.x, cutOutline(A, -A(6) + A(20), rearCap(A)), depth);
    }
    if (flatRibs(A)) return cutSection(A, f, origin.x, turningCorners(rearOutline(A)), depth);
    if (rearClipped(A)) return cutSection(A, f, origin.x, clippedOutline(A, rearCap(A)), depth);
    if (endOverRib(A)) return cutSection(A, f, origin.x, rearOutline(A), depth);
    const std::vector<UV> uv = rearOutline(A);
    auto P = points(f, uv);
    constexpr int E1 = 1, E2 = 2, E3 = 23, E4 = 24;
    auto R = [](int n) { return n + 2; };
    auto outline =
        lines(P, {{E1, E2},     {R(1), R(2)},   {R(19), R(20)}, {R(6), R(7)},   {R(13), R(14)}, {E2, R(1)},
                  {E4, E1},     {R(18), R(19)}, {R(15), R(16)}, {R(8), R(9)},   {R(5), R(6)},   {R(12), R(13)},
                  {R(2), R(3)}, {E3, E4},       {R(20), E3},    {R(17), R(18)}, {R(10), R(11)}, {R(14), R(15)},
                  {R(7), R(8)}, {R(11), R(12)}, {R(4), R(5)},   {R(9), R(10)},  {R(16), R(17)}, {R(3), R(4)}});
    return boredSection(A, f, origin.x, outline, uv, depth);
}

// The front section: its outline with the bore, from x = A17 back.
int32_t frontSection(const Values32& A) {
    Frame f(FrameKind::Axial, {A(17), 0, 0});
    if (frontCut(A)) {
        if (cutLeavesRibOut(A, -A(6) + A(9), frontCap(A))) noteRibLeftOut(A, "front housing section", 28, -A(6) + A(9));
        return cutSection(A, f, A(17), cutOutline(A, -A(6) + A(9), frontCap(A)), A(16) - A(27));
    }
    if (flatRibs(A)) return cutSection(A, f, A(17), turningCorners(frontOutline(A)), A(16) - A(27));
    if (endOverRib(A)) return cutSection(A, f, A(17), frontOutline(A), A(16) - A(27));
    const std::vector<UV> uv = frontOutline(A);
    auto P = points(f, uv);
    auto R = [](int n) { return n >= 6 ? n - 5 : n + 19; };
    constexpr int G1 = 16, G2 = 17, G3 = 18, G4 = 19;
    auto outline =
        lines(P, {{R(6), R(7)},   {R(9), R(10)},  {R(15), R(16)}, {R(3), R(4)},   {R(20), G1},    {R(13), R(14)},
                  {R(12), R(13)}, {R(8), R(9)},   {G1, G2},       {R(14), R(15)}, {R(10), R(11)}, {R(2), R(3)},
                  {G4, R(1)},     {R(19), R(20)}, {R(11), R(12)}, {R(7), R(8)},   {R(16), R(17)}, {R(4), R(5)},
                  {R(1), R(2)},   {G3, G4},       {R(18), R(19)}, {R(17), R(18)}, {R(5), R(6)},   {G2, G3}});
    return boredSection(A, f, A(17), outline, uv, A(16) - A(27));
}

// The side plate's corners (x, y): its 45-degree corner from the height A22 to the far edge; a
// corner at or above that edge is none, and the plate is square.
// A corner cut as wide as the plate or wider runs across it to the far edge, below the top.
bool sidePlateCutAcross(const Values32& A) {
    const double edge = -A(16) + A(27), xs = -A(26) + A(27), top = A(7) + A(8);
    return A(22) < top && edge > xs && !(xs + top - A(22) < edge);
}
std::vector<build3d::Planar> sidePlateCorners(const Values32& A) {
    const double edge = -A(16) + A(27), xs = -A(26) + A(27), top = A(7) + A(8);
    if (!(A(22) < top)) return {{edge, top}, {edge, 0}, {xs, 0}, {xs, top}};
    if (sidePlateCutAcross(A)) return {{edge, 0}, {xs, 0}, {xs, A(22)}, {edge, A(22) + edge - xs}};
    return {{edge, top}, {edge, 0}, {xs, 0}, {xs, A(22)}, {xs + top - A(22), top}};
}

// The side plate's hole: inside the plate a hole in its face; across its edge cut out of it as a
// notch, a cylinder from 1 before the plate's face to 1 past its back; clear beside it none.
int32_t sidePlate(const Values32& A) {
    Frame f(FrameKind::Plan, {A(17), 0, -0.5 * A(21)});
    const double xs = -A(26) + A(27), top = A(7) + A(8);
    const build3d::Planar centre{xs + A(24), A(23)};
    const HoleIn meets = HoleMeetsOutline(sidePlateCorners(A), centre, 0.5 * A(25));
    std::vector<int32_t> outline;
    const double edge = -A(16) + A(27);
    if (!(A(22) < top)) {
        auto S = points(f, {{edge, top}, {edge, 0}, {xs, 0}, {xs, top}});
        outline = lines(S, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
    } else if (sidePlateCutAcross(A)) {
        auto S = points(f, {{edge, 0}, {xs, 0}, {xs, A(22)}, {edge, A(22) + edge - xs}});
        outline = lines(S, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
    } else {
        auto S = points(f, {{-A(16) + A(27), top}, {-A(16) + A(27), 0}, {xs, 0}, {xs, A(22)}, {xs + top - A(22), top}});
        outline = lines(S, {{1, 2}, {2, 3}, {4, 5}, {3, 4}, {5, 1}});
    }
    std::vector<int32_t> holes;
    if (meets == HoleIn::Inside) holes.push_back(f.circle(0.5 * A(25), centre.u, centre.v));
    int32_t plate = extrudeStyled(f, outline, holes, 1, A(21), kBlue);
    if (meets != HoleIn::Across || plate == 0) return plate;
    Frame g(FrameKind::Plan, {A(17), 0, -0.5 * A(21) - 1});
    int32_t cutter = extrudeStyled(g, {g.circle(0.5 * A(25), centre.u, centre.v)}, {}, 1, A(21) + 2, kBlue);
    return cutter == 0 ? 0 : differenceStyled(plate, cutter);
}

int32_t greyCylinder(const Values32& A) {
    Frame f(FrameKind::Axial, {A(17), 0, 0});
    return extrudeStyled(f, {f.circle(0.5 * A(5), 0, 0)}, {}, -1, A(15), kGrey);
}

int32_t octagonalBoss(const Values32& A) {
    Frame f(FrameKind::Axial, {A(17), 0, 0});
    auto O = points(f, octagonCorners(A(7) - A(32), A(29), A(28), A(30), A(31)));
    return extrudeStyled(f, lines(O, {{1, 2}, {6, 5}, {3, 4}, {7, 6}, {2, 3}, {5, 4}, {8, 7}, {1, 8}}), {}, 1, A(27),
                         kBlue);
}

// The side plate's hole lies inside it, reaches into it across its edge (a notch) or lies clear
// of it; touching an edge from within it left a sliver or a face of no width, touching it from
// outside (its centre beyond the edge) it cuts nothing. The views draw the hole on the plate: every
// code refuses it (RequireSidePlateHole).
void refuseSidePlateHole(const char* model, const Values32& A) {
    const double xs = -A(26) + A(27), top = A(7) + A(8);
    const build3d::Planar hole{xs + A(24), A(23)};
    if (build3d::TouchesFromWithin(HoleMeetsOutline(sidePlateCorners(A), hole, 0.5 * A(25)), sidePlateCorners(A), hole))
        Refuse(model, "the side plate's hole V(21) = " + Num(A(25)) + " at V(13) = " + Num(A(24)) +
                          " from its edge and y = V(11) = " + Num(A(23)) +
                          " must lie inside the plate (x from V(58) - V(12) = " + Num(xs) +
                          " to V(58) - V(60) = " + Num(-A(16) + A(27)) + ", y from 0 to V(18) + V(19) = " + Num(top) +
                          "), reach into it across its edge or lie clear of it, not touching it nor over all of it");
}

// Refuses the values with which the sections' end face runs across the ribs. Its flanks must end
// before the first rib's inner flank (past it the outline runs twice along the side between the
// ribs). Where they end past the first rib's outer flank (its foot -V(61) - T), each runs from
// there back to the end face: a face higher than the sides V(36) takes it outwards across the
// rib's flank, and the section is the two together (endOverRib; a lower one keeps inside); over
// grooves (V(15) below V(36)) it may run across a groove's floor (the outline crossed itself, and
// neither section was built, naming no value). The views draw the same flanks across the ribs:
// every code refuses those sizes (RequireSectionEnds).
void refuseFoldedEnds(const char* model, const Values32& A) {
    const double run = secondFlank(A) - A(12), end = -A(6) + A(10);
    if (!(end < -A(11) + A(13) + run))
        Refuse(model, "the end face's flanks to V(47) - V(17) = " + Num(end) +
                          " must end before the first rib's inner flank -V(61) + V(63) + T = " +
                          Num(-A(11) + A(13) + run) + " (T the flanks' run, from V(82), V(15) and V(36))");
    const double foot = -A(11) - run;
    // Ribs whose flanks lean in (V(82) below 0) reach over the sides, and the flanks of a higher
    // face cross theirs from beneath.
    const bool alongSides = 0.5 * (A(4) - A(2)) <= kKernelTolerance && -A(6) < foot;
    if (end > foot && A(4) > A(2) && !(A(1) < A(2)) && !endOverRib(A) && !alongSides)
        Refuse(model, "the end face's flanks to V(47) - V(17) = " + Num(end) +
                          " end past the first rib's outer flank " + "-V(61) - T = " + Num(foot) +
                          " (T the flanks' run, from V(82), V(15) and V(36)): with the " +
                          "end face V(44) = " + Num(A(4)) + " higher than the sides V(36) = " + Num(A(2)) +
                          " they cross the rib's flank, which leans in over the sides (V(82) = " + Num(A(14)) + ")");
    const bool rear = rearCut(A) ? !cutOutline(A, -A(6) + A(20), rearCap(A)).empty()
                                 : OutlineIsSimple(rearOutline(A)) || !clippedOutline(A, rearCap(A)).empty();
    const bool front =
        frontCut(A) ? !cutOutline(A, -A(6) + A(9), frontCap(A)).empty() : OutlineIsSimple(frontOutline(A));
    if (end > foot && A(1) < A(2) && !(rear && front))
        Refuse(model, "the end face's flanks to V(47) - V(17) = " + Num(end) +
                          " end past the first rib's outer flank -V(61) - T = " + Num(foot) +
                          " (T the flanks' run, from V(82), V(15) and V(36)): from the end face V(44) = " + Num(A(4)) +
                          " they run across the grooves V(15) = " + Num(A(1)) + " over the sides V(36) = " + Num(A(2)) +
                          ", and the sections' outline crosses itself");
}

// The bore runs through both sections: inside a section's outline or across its edge as one bite
// (a notch); a section cut off before the axis it may miss, clear of it. One touching an edge from
// within (an end face V(32) - V(17) at the bore's radius) leaves the section's face a neck of no
// width: the section was not built.
void refuseBoreOutside(const char* model, const Values32& A, const std::vector<UV>& outline) {
    std::vector<build3d::Planar> corners;
    for (const UV& c : outline) corners.push_back({c.u, c.v});
    if (build3d::HoleMeetsOutline(corners, {0, 0}, 0.5 * A(5)) != build3d::HoleIn::Inside && !boreNotches(A, outline) &&
        !boreClear(A, outline))
        Refuse(model, "the bore V(89) = " + Num(A(5)) +
                          " must lie inside the sections' outlines: between the ribs' inner level V(36)/2 = " +
                          Num(0.5 * A(2)) + ", past the end face at -V(17) = " + Num(-A(6)) +
                          " and the ribs from -V(61) = " + Num(-A(11)) + " to V(62) = " + Num(A(12)) +
                          ", reach across their edge in one bite (a notch) or, in a section cut off before the "
                          "axis, lie clear of it, not touching it");
}

// Both sections run from the end face y = -A6 past both ribs, so the rear section's end (its face
// at -A6 + A19, from -A6 + A20) and the front section's taper (from -A6 + A9 to its tip at A7 + A8;
// a tip at or behind the taper's start leaves a flat or notched end) lie beyond the second rib's
// outer flank A12 + T, or the section's outline must not cross itself. Every driver passes the
// same values: named here by them, V(k). The views draw the sizes the model cannot build, so every
// code refuses them (RequireSectionEnds).
void refuseShortSections(const char* model, const Values32& A) {
    const double flank = secondFlank(A);
    // Short of the flank a section's end runs under the rib, which covers it: the section is built
    // as long as its outline does not cross itself.
    const bool rear = OutlineIsSimple(rearOutline(A)) || !cutOutline(A, -A(6) + A(20), rearCap(A)).empty(),
               front = OutlineIsSimple(frontOutline(A)) || !cutOutline(A, -A(6) + A(9), frontCap(A)).empty();
    const std::string beyond = " must lie beyond the second rib's outer flank V(62) + T = " + Num(flank) +
                               " (T the flanks' run, from V(82), V(15) and V(36)), or the section's outline cross " +
                               "itself";
    for (auto [name, value, k, simple] : {std::tuple{"rear section's end face", A(19), 32, rear},
                                          {"rear section's end", A(20), 34, rear},
                                          {"front section's taper start", A(9), 28, front}})
        if (!(value - A(6) > flank) && !simple)
            Refuse(model, std::string("the ") + name + " V(" + std::to_string(k) + ") - V(17) = " + Num(value - A(6)) +
                              beyond);
    const double top = A(7) + A(8);
    if (!(top > flank) && !front) Refuse(model, "the front section's tip V(18) + V(19) = " + Num(top) + beyond);
    // A section cut off short of the ribs may end near the axis: a bore that neither runs through
    // it nor misses it is refused in every code, so that all give this model's answer.
    if (rearCut(A)) refuseBoreOutside(model, A, cutOutline(A, -A(6) + A(20), rearCap(A)));
    if (frontCut(A)) refuseBoreOutside(model, A, cutOutline(A, -A(6) + A(9), frontCap(A)));
}

// Beyond the second rib's flank an end may still cut across a groove's flank leaning out past its
// mouth: the rear section then goes without the sliver between them (clippedOutline), which must
// leave it one simple outline. Checked after the sections' other rules, which name the outlines
// that cross themselves for their own reasons.
void refuseRearSliver(const char* model, const Values32& A) {
    if (!flatRibs(A) && !rearCut(A) && !OutlineIsSimple(rearOutline(A)) && clippedOutline(A, rearCap(A)).empty())
        Refuse(model, "the rear section's end V(34) - V(17) = " + Num(A(20) - A(6)) +
                          " and end face V(32) - V(17) = " + Num(A(19) - A(6)) +
                          " cut across the ribs' flanks so that the section's outline crosses itself");
}

// The outlines the sections are built on: the rear one cut off, clipped or whole, the front one cut
// off or whole.
std::vector<std::vector<UV>> sectionOutlines(const Values32& A) {
    return {rearCut(A)       ? cutOutline(A, -A(6) + A(20), rearCap(A))
            : rearClipped(A) ? clippedOutline(A, rearCap(A))
                             : rearOutline(A),
            frontCut(A) ? cutOutline(A, -A(6) + A(9), frontCap(A)) : frontOutline(A)};
}

// A bore touching a section's edge from within: the section was not built. The views draw the
// bore and the sections' ends alike: every code refuses it (RequireSectionEnds).
void refuseBoreTouching(const char* model, const Values32& A) {
    for (const std::vector<UV>& outline : sectionOutlines(A)) {
        std::vector<build3d::Planar> corners;
        for (const UV& c : outline) corners.push_back({c.u, c.v});
        if (corners.size() < 3) continue;
        if (build3d::TouchesFromWithin(build3d::HoleMeetsOutline(corners, {0, 0}, 0.5 * A(5)), corners, {0, 0}))
            refuseBoreOutside(model, A, outline);
    }
}

// Refuses, before anything is built, values with which the sections' outlines would cross
// themselves or the side plate's hole would leave the plate.
void refuseOutlines(const char* model, const Values32& A) {
    refuseShortSections(model, A);
    const double flank = secondFlank(A);
    // Along the sections' sides z = +-V(36)/2, the end face's flanks and the side between the ribs
    // must not run over each other (the outline would run twice along the stretch), and the ribs
    // lie apart.
    const double run = flank - A(12);
    refuseFoldedEnds(model, A);
    if (!(-A(11) + A(13) + run < A(12) - A(13) - run))
        Refuse(model, "the first rib's inner flank -V(61) + V(63) + T = " + Num(-A(11) + A(13) + run) +
                          " must lie before the second rib's V(62) - V(63) - T = " + Num(A(12) - A(13) - run) +
                          " (T the flanks' run, from V(82), V(15) and V(36))");
    // The pieces are thicker than the file's thinnest solid: the ribs over (or the grooves under) the
    // height between them (ribs as high as the sides are none),
    // the side plate and its hole, the boss, the rear section and the bore.
    const std::string length = "length V(14) + V(58)";
    const double largest = A(17) + A(27);
    // Ribs lower than the sides between them (V(15) below V(36)) are grooves, their flanks leaning
    // the other way: a groove's mouth V(63) + 2T must stay open.
    if (A(1) < A(2))
        RequireThickness(model,
                         "with V(15) below V(36) the grooves' mouth V(63) + 2T (T the flanks' run, from V(82), "
                         "V(15) and V(36))",
                         A(13) + 2 * (flank - A(12)), length, largest);
    for (auto [name, value] : {std::pair{"the ribs' height |V(15) - V(36)|/2", 0.5 * std::fabs(A(1) - A(2))},
                               {"the side plate's thickness V(20)", A(21)},
                               {"the side plate's hole diameter V(21)", A(25)},
                               {"the boss's height at its middle flats V(22)", A(28)},
                               {"the boss's width V(23)", A(29)},
                               {"the boss's length V(58)", A(27)},
                               {"the rear section's length V(64)", A(15)},
                               {"the bore's diameter V(89)", A(5)}})
        if (!(flatRibs(A) && std::string_view(name).starts_with("the ribs' height")))
            RequireThickness(model, name, value, length, largest);
    for (const std::vector<UV>& outline : sectionOutlines(A)) refuseBoreOutside(model, A, outline);
    refuseSidePlateHole(model, A);
    refuseRearSliver(model, A);
}

Values32 read32(double* const* in) {
    Values32 A;
    for (int n = 1; n <= 32; ++n) A.a[n] = *in[n - 1];
    return A;
}

}  // namespace

int32_t IVTAGH1KT1_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, std::string* missing) {
    double* const in[] = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16,
                          a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32};
    const Values32 A = read32(in);
    refuseOutlines("IVTAGH1KT1_SOLID13", A);
    int32_t rear = rearSection(A, {A(17), 0, 0}, A(15));
    int32_t plate = sidePlate(A);
    int32_t grey = greyCylinder(A);
    int32_t boss = octagonalBoss(A);
    int32_t front = frontSection(A);
    return gatherBuilt("IVTAGH1KT1_SOLID13",
                       {{"rear housing section", rear},
                        {"side plate", plate},
                        {"grey cylinder", grey},
                        {"octagonal boss", boss},
                        {"front housing section", front}},
                       missing);
}

namespace {

// A blind hole that opens through a groove's lip (V(15) below V(36), the groove's flanks leaning
// out past its mouth, so that the section overhangs the groove's floor) and runs across the
// section's end at x = end (the section on the side `into` of it): where the hole reaches past the
// lip's tip over its middle yet short of it at the end, the lip's remainder between the hole and the
// end is held by nothing (it stood apart, a sliver beside a hole barely past the tip). The section
// goes without it: less a box that holds it, whose faces lie inside the hole, in the groove or past
// the end. Holes from the upper rib faces cut the mirror image. Only for a section on the whole
// ribbed outline (plain).
int32_t withoutLipTips(const Values32& A, bool plain, int32_t section, double end, int into, double xc, double yc,
                       double r, bool upper) {
    if (section == 0 || !plain || !(A(1) < A(2))) return section;
    const double T = std::tan(0.5 * A(14) * kDegToRad) * 0.5 * (A(1) - A(2)), w = A(13);
    if (!(T < -kKernelTolerance) || !(w + 2 * T > kKernelTolerance)) return section;
    const double off = (xc - end) * into;  // the hole's centre inside the section
    if (!(off > kKernelTolerance && off < r - kKernelTolerance)) return section;
    const double atEndHalf = std::sqrt(r * r - off * off), h1 = 0.5 * A(1), h2 = 0.5 * A(2);
    // Each groove's floor from a to b, its mouth from a - T to b + T: a lip from its foot on the
    // floor's end to its tip on the mouth, its width L = -T.
    for (const auto& [a, b] : {std::pair{-A(11), -A(11) + w}, std::pair{A(12) - w, A(12)}})
        for (const bool left : {true, false}) {
            const double foot = left ? a : b, toward = left ? 1 : -1, L = -T;
            const double d = (yc - foot) * toward;  // the hole's centre from the foot toward the tip
            const double past = d + r - L, atEnd = d + atEndHalf;
            if (!(d < L && past > kKernelTolerance && atEnd > kKernelTolerance && L - atEnd > kKernelTolerance))
                continue;
            const double flank = h1 + (h2 - h1) * atEnd / L;  // the lip's face over the hole's reach at the end
            const double zTop = 0.5 * (h1 + flank), zLow = h2 + 1;
            const double uFar = foot + toward * (L + 0.5 * std::min(past, 0.5 * (w + 2 * T)));
            Frame f(FrameKind::Plan, {0, 0, upper ? zTop : -zLow});
            auto P = points(f, {{xc, yc}, {end - into, yc}, {end - into, uFar}, {xc, uFar}});
            int32_t box = extrudeStyled(f, lines(P, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}), {}, 1, zLow - zTop, kBlue);
            if (box != 0) section = differenceStyled(section, box);
        }
    return section;
}

}  // namespace

int32_t IVTAGH7KT1_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                           double* a36, double* a37, double* a38, std::string* missing) {
    double* const in[] = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16,
                          a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32};
    const Values32 A = read32(in);
    refuseOutlines("IVTAGH7KT1_SOLID13", A);
    int32_t plate = sidePlate(A);
    int32_t grey = greyCylinder(A);
    int32_t boss = octagonalBoss(A);
    int32_t front = frontSection(A);
    // A blind hole from a rib face: its cylinder reaches a35 into the section and 0.5 out of it.
    // Ribs lower than the sides between them (A1 below A2) are grooves: the cylinder then reaches
    // 0.5 past the sides' faces as well, so that a hole beside a groove's floor opens there and is
    // never left shut inside the section.
    // A hole as deep as the ribs are high, not wholly within its rib's face, ends on the sides'
    // faces beside the rib: its bottom on their plane across the rib's flank left the section open.
    // Such a hole reaches 0.5 past the sides' faces instead.
    const double xF = A(17) - *a37, xR = xF - *a36, r = 0.5 * *a38;
    const double depth = *a35 + 0.5 + std::max(0.0, 0.5 * (A(2) - A(1)));
    const bool onSides = A(1) > A(2) && std::fabs(*a35 - 0.5 * (A(1) - A(2))) <= kKernelTolerance;
    auto withinFace = [&](double y) {
        const double low = y < 0 ? -A(11) : A(12) - A(13), high = y < 0 ? -A(11) + A(13) : A(12);
        return y - r >= low && y + r <= high;
    };
    auto hole = [&](double x, double y, bool upper) {
        const double past = onSides && !withinFace(y) ? 0.5 : 0;
        Frame f(FrameKind::Plan, {x, y, upper ? 0.5 * A(1) - *a35 - past : -0.5 * A(1) + *a35 + past});
        return extrudeStyled(f, {f.circle(r, 0, 0)}, {}, upper ? 1 : -1, depth + past, kBlue);
    };
    int32_t c5 = hole(xR, -*a34, false), c6 = hole(xF, -*a34, false);
    int32_t c7 = hole(xR, *a33, false), c8 = hole(xF, *a33, false);
    int32_t rear = rearSection(A, {A(17) + A(27) - A(16), 0, 0}, A(15) - A(16) + A(27));
    int32_t d2 = differenceStyled(differenceStyled(front, c6), c8);
    int32_t d4 = differenceStyled(differenceStyled(rear, c5), c7);
    int32_t c10 = hole(xR, -*a34, true), c11 = hole(xR, *a33, true);
    int32_t c12 = hole(xF, -*a34, true), c13 = hole(xF, *a33, true);
    int32_t d6 = differenceStyled(differenceStyled(d2, c12), c13);
    int32_t d8 = differenceStyled(differenceStyled(d4, c10), c11);
    // The lips' tips a hole cuts off at a section's end.
    const double rearEnd = A(17) + A(27) - A(16), rearBack = rearEnd - (A(15) - A(16) + A(27));
    const double frontBack = A(17) - (A(16) - A(27));
    const bool rearPlain = !rearCut(A) && !rearClipped(A) && !endOverRib(A) && !flatRibs(A),
               frontPlain = !frontCut(A) && !endOverRib(A) && !flatRibs(A);
    for (const bool upper : {false, true})
        for (const double y : {-*a34, *a33}) {
            for (const auto& [end, into] : {std::pair{rearEnd, -1}, std::pair{rearBack, 1}})
                d8 = withoutLipTips(A, rearPlain, d8, end, into, xR, y, r, upper);
            for (const auto& [end, into] : {std::pair{A(17), -1}, std::pair{frontBack, 1}})
                d6 = withoutLipTips(A, frontPlain, d6, end, into, xF, y, r, upper);
        }
    return gatherBuilt("IVTAGH7KT1_SOLID13",
                       {{"side plate", plate},
                        {"grey cylinder", grey},
                        {"octagonal boss", boss},
                        {"cut front housing section", d6},
                        {"cut rear housing section", d8}},
                       missing);
}

namespace {

Values32 sectionValues(const RootRequest& r) {
    Values32 A;
    const int32_t order[] = {15, 36, 27, 44, 89, 17, 18, 19, 28, 47, 61, 62, 63, 82, 64, 60,
                             14, 39, 32, 34, 20, 67, 11, 13, 21, 12, 58, 22, 23, 24, 25, 26};
    for (int n = 1; n <= 32; ++n) A.a[n] = r.V(order[n - 1]);
    return A;
}

}  // namespace

bool gh1::FirstPlugOffRearSection(const RootRequest& r) {
    const Values32 A = sectionValues(r);
    const std::vector<UV> uv = rearCut(A)       ? cutOutline(A, -A(6) + A(20), rearCap(A))
                               : flatRibs(A)    ? turningCorners(rearOutline(A))
                               : rearClipped(A) ? clippedOutline(A, rearCap(A))
                                                : rearOutline(A);
    if (uv.empty()) return false;
    std::vector<build3d::Planar> corners;
    for (const UV& c : uv) corners.push_back({c.u, c.v});
    const double d = r.V(88), y = r.V(87), z = -r.V(86);
    if (HoleMeetsOutline(corners, {y, z}, 0.5 * d) != HoleIn::Clear) return false;
    // The hub behind the base: its body V(33) across, its rib plates V(29) by V(30) across both ways.
    auto across = [&](double wy, double wz) {
        return std::fabs(y) - 0.5 * d <= 0.5 * wy + kKernelTolerance &&
               std::fabs(z) - 0.5 * d <= 0.5 * wz + kKernelTolerance;
    };
    // A hub without its rib plates (RibPlatesLeftOut) is its body alone.
    const bool plates = gh1::RibPlatesLeftOut(r).empty();
    const bool onHub = std::hypot(y, z) - 0.5 * d <= 0.5 * r.V(33) + kKernelTolerance ||
                       (plates && (across(r.V(29), r.V(30)) || across(r.V(30), r.V(29))));
    return !onHub;
}

void gh1::RequireSectionEnds(const char* routine, const RootRequest& r) {
    const Values32 A = sectionValues(r);
    refuseFoldedEnds(routine, A);
    refuseShortSections(routine, A);
    refuseSidePlateHole(routine, A);
    refuseRearSliver(routine, A);
    refuseBoreTouching(routine, A);
}

}  // namespace tivrend::ta
