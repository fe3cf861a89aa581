// The right half of the octagonal housing's section, from the lower chamfer up to the top face,
// with the notches of the side pads cut in: each notch takes away what of the housing lies inside
// its pad (1.3 V(60) square, at the side face), wherever the pad sits: on the side face alone, or
// reaching over the waist's edge or onto a chamfer; a row off the side faces has no pad.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "build3d.h"
#include "ivtean_housing_models.h"
#include "tivrend/math.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

// The pad's box in the section: y0 < y < y1, z > c (open towards the side face).
struct PadBox {
    double y0, y1, c;
    bool holds(const SidePoint& p) const { return y0 < p.y && p.y < y1 && p.z > c; }
};

// The part of the segment a-b inside the open box: [*lo, *hi] of its parameter, false when none.
bool segmentInBox(const SidePoint& a, const SidePoint& b, const PadBox& box, double* lo, double* hi) {
    *lo = 0, *hi = 1;
    // Each side of the box as q0 + t dq > 0.
    const double q0[3] = {a.y - box.y0, box.y1 - a.y, a.z - box.c};
    const double dq[3] = {b.y - a.y, a.y - b.y, b.z - a.z};
    for (int i = 0; i < 3; ++i) {
        if (dq[i] == 0) {
            if (!(q0[i] > 0)) return false;
            continue;
        }
        const double t = -q0[i] / dq[i];
        if (dq[i] > 0)
            *lo = std::max(*lo, t);
        else
            *hi = std::min(*hi, t);
    }
    return *lo < *hi;
}

SidePoint along(const SidePoint& a, const SidePoint& b, double t) {
    return {a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), false};
}

void append(std::vector<SidePoint>& out, SidePoint p) {
    if (!out.empty() && out.back().y == p.y && out.back().z == p.z) return;
    out.push_back(p);
}

// The outline with the box taken away: where the outline runs into the box, it follows the box's
// inner side z = c instead, from where it enters to where it leaves. The outline rises (y never
// falls along it), so it enters the box once for each time it leaves it.
std::vector<SidePoint> cutBox(const std::vector<SidePoint>& outline, const PadBox& box) {
    std::vector<SidePoint> out{outline.front()};
    for (size_t i = 1; i < outline.size(); ++i) {
        const SidePoint &a = outline[i - 1], &b = outline[i];
        double lo = 0, hi = 0;
        if (!segmentInBox(a, b, box, &lo, &hi)) {
            append(out, b);
            continue;
        }
        if (!box.holds(a)) {
            SidePoint e = along(a, b, lo);
            if (e.z > box.c) {  // in through the bottom y = y0
                e.y = box.y0;
                append(out, e);
                append(out, {box.y0, box.c, false});
            } else {
                e.z = box.c;
                append(out, e);
            }
        }
        if (box.holds(b)) continue;
        SidePoint x = along(a, b, hi);
        if (x.z > box.c) {  // out through the top y = y1
            x.y = box.y1;
            append(out, {box.y1, box.c, false});
        } else {
            x.z = box.c;
        }
        append(out, x);
        append(out, b);
    }
    return out;
}

// The convex polygon's part on the side f(p) <= 0 of a line (f linear).
template <class F>
std::vector<SidePoint> clipConvex(const std::vector<SidePoint>& polygon, F f) {
    std::vector<SidePoint> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const SidePoint &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const double fa = f(a), fb = f(b);
        if (fa <= 0) out.push_back(a);
        if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
            const double t = fa / (fa - fb);
            out.push_back({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), false});
        }
    }
    return out;
}

// The polygon's corners closer than the kernel's tolerance merged.
std::vector<SidePoint> distinctCorners(const std::vector<SidePoint>& profile) {
    std::vector<SidePoint> corners;
    for (const SidePoint& p : profile)
        if (corners.empty() || std::hypot(p.y - corners.back().y, p.z - corners.back().z) >= kKernelTolerance)
            corners.push_back(p);
    while (corners.size() > 1 &&
           std::hypot(corners.front().y - corners.back().y, corners.front().z - corners.back().z) < kKernelTolerance)
        corners.pop_back();
    return corners;
}

// Where the line from the waist's corner w to its apex a on the side plane leaves the section
// across the chamfer from c0 to c1: the parameter along w-a of the crossing, NaN where the line
// does not cross the chamfer between its ends.
double chamferCrossing(const SidePoint& w, const SidePoint& a, const SidePoint& c0, const SidePoint& c1) {
    const double dy = a.y - w.y, dz = a.z - w.z, ey = c1.y - c0.y, ez = c1.z - c0.z;
    const double det = dz * ey - dy * ez;
    if (det == 0) return std::nan("");
    const double qy = c0.y - w.y, qz = c0.z - w.z;
    const double s = (qz * ey - qy * ez) / det, u = (qz * dy - qy * dz) / det;
    return s > 0 && s <= 1 && u >= 0 && u <= 1 ? s : std::nan("");
}

}  // namespace

bool waistStandsOut(const Values& V) { return V(26) / 2 - V(67) / 2 > 2 * kKernelTolerance; }

WaistEnds waistEnds(const Values& V, const HousingModel& k) {
    const double t = TanDeg(V(41)), side = V(67) / 2, upper = k.sideFoot + V(19);
    // A waist whose face lies past the side faces by no more than twice the kernel's tolerance
    // lies in them: its face runs in the side plane (standing out by so little, the outline folded
    // back on itself past a side face's end, and the housing was not built).
    const bool standsOut = waistStandsOut(V);
    const double face = standsOut ? V(26) / 2 : std::min(V(26) / 2, side);
    WaistEnds e;
    e.lowerCorner = {-V(39) + t * V(33), face, true};
    e.upperCorner = {V(40) - t * V(33), face, true};
    e.lower = {-V(39), side, false};
    e.upper = {V(40), side, false};
    // An apex past the side faces' end leaves the section across the chamfer there: the waist's
    // line ends where it crosses the chamfer.
    const SidePoint base{-V(65), k.baseCorner, false}, foot{k.sideFoot, side, false};
    const SidePoint top{upper, side, false}, corner{V(66) - V(65), V(16) / 2, false};
    // A waist whose face lies past the side faces stands out of them; past a side face's end it
    // keeps its apex on the side plane, and its outer face runs on over the chamfer there from the
    // side face's end.
    if (standsOut && e.lower.y < k.sideFoot) {
        e.lowerPast = true;
    } else if (!(e.lower.y > k.sideFoot)) {
        const double s = chamferCrossing(e.lowerCorner, e.lower, base, foot);
        e.lowerOnChamfer = true;
        e.lowerFits = std::isfinite(s);
        if (e.lowerFits) e.lower = along(e.lowerCorner, e.lower, s);
        // A corner out past the chamfer: the waist's face runs down to the chamfer and ends there.
        const double f = chamferCrossing(e.upperCorner, e.lowerCorner, base, foot);
        if (!e.lowerFits && !standsOut && e.lowerCorner.y < e.upperCorner.y && std::isfinite(f)) {
            e.lowerCorner = along(e.upperCorner, e.lowerCorner, f);
            e.lowerCorner.round = false;
            e.lower = e.lowerCorner;
            e.lowerFits = e.lowerFaceOnChamfer = true;
        }
    }
    if (standsOut && e.upper.y > upper) {
        e.upperPast = true;
    } else if (!(e.upper.y < upper)) {
        const double s = chamferCrossing(e.upperCorner, e.upper, top, corner);
        e.upperOnChamfer = true;
        e.upperFits = std::isfinite(s);
        if (e.upperFits) e.upper = along(e.upperCorner, e.upper, s);
        // A corner out past the chamfer: the waist's face runs up to the chamfer and ends there,
        // the chamfer going on from it to the top (no upper line is left).
        const double f = chamferCrossing(e.lowerCorner, e.upperCorner, top, corner);
        if (!e.upperFits && !standsOut && e.lowerCorner.y < e.upperCorner.y && std::isfinite(f)) {
            e.upperCorner = along(e.lowerCorner, e.upperCorner, f);
            e.upperCorner.round = false;
            e.upper = e.upperCorner;
            e.upperFits = e.upperFaceOnChamfer = true;
        }
    }
    return e;
}

std::vector<SidePoint> waistPlateProfile(const Values& V, const HousingModel& k, bool* clipped) {
    const double side = V(67) / 2, inner = V(26) / 2, upper = k.sideFoot + V(19), top = V(66) - V(65);
    std::vector<SidePoint> profile{
        {-V(39), inner, false}, {-V(39), side, false}, {V(40), side, false}, {V(40), inner, false}};
    *clipped = false;
    if (!k.clipWaistPlates || !(inner < side)) return profile;
    // Each chamfer as the half-plane z <= side + (y - y0) slope of the section's side.
    const auto clip = [&](double y0, double slope) {
        profile = clipConvex(profile, [&](const SidePoint& p) { return p.z - side - (p.y - y0) * slope; });
    };
    if (V(40) > upper && top > upper) {
        clip(upper, (V(16) / 2 - side) / (top - upper));
        *clipped = true;
    }
    if (-V(39) < k.sideFoot && k.sideFoot + V(65) > 0) {
        clip(k.sideFoot, -(k.baseCorner - side) / (k.sideFoot + V(65)));
        *clipped = true;
    }
    // A chamfer through a corner, or all but through it, leaves no edge of length there.
    return distinctCorners(profile);
}

namespace {

double polygonArea(const std::vector<SidePoint>& polygon) {
    double a = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const SidePoint &p = polygon[i], &q = polygon[(i + 1) % polygon.size()];
        a += p.y * q.z - q.y * p.z;
    }
    return std::fabs(a) / 2;
}

// The convex profile with the pads' boxes (open towards the side faces) taken away. Where no box
// reaches across to the profile's inner side, one outline: its outer chain, from its lowest
// corner up to its highest, follows each box's inner side where it runs into it. Where a box
// takes the profile's whole width at some height, the pieces left, each convex: the profile
// sliced at the boxes' lower and upper sides, a box's slice kept inward of its inner side.
std::vector<std::vector<SidePoint>> cutPads(const std::vector<SidePoint>& profile, const std::vector<PadBox>& boxes,
                                            bool* cut) {
    const size_t n = profile.size();
    double ymin = profile.front().y, ymax = ymin;
    for (const SidePoint& p : profile) ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    // The profile's inner side at height y: the least z of its crossing with the level line.
    const auto inner = [&](double y) {
        double z = 1e300;
        for (size_t i = 0; i < n; ++i) {
            const SidePoint &a = profile[i], &b = profile[(i + 1) % n];
            if (std::min(a.y, b.y) <= y && y <= std::max(a.y, b.y))
                z = std::min(z, a.y == b.y ? std::min(a.z, b.z) : a.z + (b.z - a.z) * (y - a.y) / (b.y - a.y));
        }
        return z;
    };
    bool across = false;
    std::vector<PadBox> meeting;
    for (const PadBox& b : boxes) {
        const double from = std::max(b.y0, ymin), to = std::min(b.y1, ymax);
        if (!(from < to)) continue;
        meeting.push_back(b);
        // The inner side is convex in y: at its highest at the ends of the run.
        if (!(inner(from) < b.c && inner(to) < b.c)) across = true;
    }
    *cut = !meeting.empty();
    if (!*cut) return {profile};
    if (!across) {
        // The outline from its innermost corner round and back to it: the outer chain rises from
        // the lowest corner to the highest, the inner side keeps clear of the boxes, so each box
        // cuts into the outer chain, and the level edges at its ends, as into the section's side.
        size_t start = 0;
        for (size_t i = 1; i < n; ++i)
            if (profile[i].z < profile[start].z) start = i;
        std::vector<SidePoint> ring;
        for (size_t i = 0; i <= n; ++i) ring.push_back(profile[(start + i) % n]);
        for (const PadBox& b : meeting) ring = cutBox(ring, b);
        ring.pop_back();
        return {distinctCorners(ring)};
    }
    std::vector<double> levels{ymin, ymax};
    for (const PadBox& b : meeting)
        for (double y : {b.y0, b.y1})
            if (ymin < y && y < ymax) levels.push_back(y);
    std::sort(levels.begin(), levels.end());
    std::vector<std::vector<SidePoint>> pieces;
    for (size_t i = 1; i < levels.size(); ++i) {
        const double a = levels[i - 1], b = levels[i];
        if (!(b - a >= kKernelTolerance)) continue;
        std::vector<SidePoint> piece = clipConvex(profile, [&](const SidePoint& p) { return a - p.y; });
        piece = clipConvex(piece, [&](const SidePoint& p) { return p.y - b; });
        for (const PadBox& box : meeting)
            if (box.y0 <= a && b <= box.y1) piece = clipConvex(piece, [&](const SidePoint& p) { return p.z - box.c; });
        piece = distinctCorners(piece);
        if (piece.size() >= 3 && polygonArea(piece) >= kKernelTolerance * kKernelTolerance) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

std::vector<std::vector<SidePoint>> waistPlatePieces(const Values& V, const HousingModel& k, bool* shaped) {
    std::vector<SidePoint> profile = waistPlateProfile(V, k, shaped);
    if (profile.size() < 3) return {};
    // The side pads, 1.3 V(60) square in from the side faces, stand where they reach into the
    // waist: the plates give way to them. A waist face out past the side faces puts its plates
    // outside, clear of the pads.
    if (!k.lugs || !(V(26) < V(67))) return {profile};
    const double m = 1.3 * V(60), side = V(67) / 2;
    std::vector<PadBox> boxes;
    for (double y : {-V(57), V(56)})
        if (onSideFace(V, k, y)) boxes.push_back({y - m / 2, y + m / 2, side - m});
    bool cut = false;
    std::vector<std::vector<SidePoint>> pieces = cutPads(profile, boxes, &cut);
    if (cut) *shaped = true;
    return pieces;
}

bool holesOnWaistPlates(const Values& V, const HousingModel& k) {
    const double from = std::min(V(36) - V(35), V(36) - V(33)), to = std::max(V(36) - V(35), V(36) - V(33));
    const double first = V(36) - V(59) - V(58), second = V(36) - V(59), r = V(60) / 2;
    // Waist lines leaning out (V(41) below 0) put the waist's corners past the plates' height.
    return k.clipWaistPlates && V(26) < V(67) && V(67) / 2 - V(26) / 2 >= kKernelTolerance && TanDeg(V(41)) >= 0 &&
           from <= std::min(first, second) - r && std::max(first, second) + r <= to;
}

bool onSideFace(const Values& V, const HousingModel& k, double y) {
    return !k.chamferHoles || (k.sideFoot <= y && y <= k.sideFoot + V(19));
}

double sideHoleStart(const Values& V, const HousingModel& k, double y) {
    const double side = V(67) / 2, upper = k.sideFoot + V(19);
    if (onSideFace(V, k, y)) return side;
    if (y < k.sideFoot) return k.baseCorner + (side - k.baseCorner) * (y + V(65)) / (k.sideFoot + V(65));
    // The top's corner rounded by V(49): past the fillet's tangent point on the chamfer, on its arc.
    const double top = V(66) - V(65), corner = V(16) / 2, R = V(49);
    if (R > 0 && y > topFilletFoot(V, k) && y <= top) {
        const double cy = top - R, cz = corner - topFilletRun(V, k);
        return cz + std::sqrt(std::max(0.0, R * R - (y - cy) * (y - cy)));
    }
    return side + (corner - side) * (y - upper) / (top - upper);
}

double topFilletRun(const Values& V, const HousingModel& k) {
    const double dy = V(66) - V(65) - k.sideFoot - V(19), dz = V(16) / 2 - V(67) / 2, run = std::hypot(dy, dz);
    if (!(V(49) > 0) || !(run > 0)) return 0;
    return V(49) * std::tan(std::acos(std::clamp(-dz / run, -1.0, 1.0)) / 2);
}

double topFilletFoot(const Values& V, const HousingModel& k) {
    const double top = V(66) - V(65), dy = top - k.sideFoot - V(19), dz = V(16) / 2 - V(67) / 2;
    const double run = std::hypot(dy, dz);
    return run > 0 ? top - topFilletRun(V, k) * dy / run : top;
}

double sideHoleStartDrawn(const Values& V, const HousingModel& k, double y) {
    const double z = sideHoleStart(V, k, y), R = V(52), side = V(67) / 2;
    if (!k.chamferHoles) return z;
    // Past where the waist ends a chamfer, the waist's line and face: the section's outline there,
    // its corner with the chamfer sharp.
    const WaistEnds e = waistEnds(V, k);
    const double middle = (e.lowerCorner.y + e.upperCorner.y) / 2;
    // Holes on the waist plates meet the chamfer: the plates fill the waist there.
    const bool onPlates = holesOnWaistPlates(V, k);
    if (!onPlates &&
        ((e.upperOnChamfer && middle < y && y < e.upper.y) || (e.lowerOnChamfer && e.lower.y < y && y < middle))) {
        HousingModel plain = k;
        plain.lugs = false;
        const std::vector<SidePoint> outline = sideOutline(V, plain);
        for (size_t i = 1; i < outline.size(); ++i) {
            const SidePoint &a = outline[i - 1], &b = outline[i];
            if (a.y <= y && y <= b.y && a.y < b.y) return a.z + (b.z - a.z) * (y - a.y) / (b.y - a.y);
        }
        return z;
    }
    if (!(R > 0)) return z;
    // Each corner of a side face with its chamfer, (c, side), the chamfer running to (qy, qz); the
    // fillet's centre lies R in from the side face, T = R tan(turn / 2) from the corner along it.
    const auto onFillet = [&](double c, double qy, double qz, double up) -> double {
        const double dy = qy - c, dz = qz - side, length = std::hypot(dy, dz);
        if (!(length > 0)) return z;
        const double turn = std::acos(std::clamp(-up * dy / length, -1.0, 1.0));
        const double T = R * std::tan(turn / 2), cy = c + up * T, reach = c + T * dy / length;
        if (!(std::min(cy, reach) < y && y < std::max(cy, reach))) return z;
        return side - R + std::sqrt(std::max(0.0, R * R - (y - cy) * (y - cy)));
    };
    const double top = k.sideFoot + V(19);
    if (y < (k.sideFoot + top) / 2) return onFillet(k.sideFoot, -V(65), k.baseCorner, 1);
    return onFillet(top, V(66) - V(65), V(16) / 2, -1);
}

double waistLineEnd(const Values& V, const HousingModel& k, bool upper) {
    const WaistEnds e = waistEnds(V, k);
    const SidePoint &corner = upper ? e.upperCorner : e.lowerCorner, &end = upper ? e.upper : e.lower;
    const double dy = end.y - corner.y, dz = end.z - corner.z, length = std::hypot(dy, dz);
    if ((upper ? e.upperFaceOnChamfer : e.lowerFaceOnChamfer) || !(length > 0)) return end.y;
    // The fillet's tangent length along the line from the corner, where the waist's face turns
    // into it (the face runs down from the upper corner, up from the lower).
    const double turn = std::acos(std::clamp((upper ? -dy : dy) / length, -1.0, 1.0));
    const double T = V(49) > 0 && std::tan(turn / 2) > 0 ? V(49) / std::tan(turn / 2) : 0;
    return corner.y + std::min(T, length) * dy / length;
}

bool baseOnChamfer(const Values& V, const HousingModel& k) {
    return k.chamferHoles && k.basePads && V(71) / 2 - V(60) / 2 >= (k.ridge ? k.ridgeZ : k.baseCorner);
}

bool baseInRecess(const Values& V, const HousingModel& k) {
    return k.chamferHoles && k.basePads && V(71) / 2 + V(60) / 2 <= (k.ridgeOnTop ? k.ridgeZ : V(25) / 2);
}

bool basePadsFit(const Values& V, const HousingModel& k) {
    if (!k.basePads) return false;
    const double m = 1.3 * V(60), z = V(71) / 2;
    // Clear of the recess at its widest: its top V(25) is the wider where it overhangs the base.
    return !baseOnChamfer(V, k) && !baseInRecess(V, k) && std::max(V(24), V(25)) / 2 + m / 2 < z &&
           z < k.baseCorner - m / 2;
}

double baseHoleStart(const Values& V, const HousingModel& k) {
    if (baseInRecess(V, k)) return -V(65) + V(51);
    if (!k.chamferHoles || !k.basePads) return -V(65);
    return baseUnderside(V, k, V(71) / 2);
}

double baseUnderside(const Values& V, const HousingModel& k, double z) {
    const double bottom = -V(65), wall = V(24) / 2 - V(25) / 2;
    const auto chamfer = [&] {
        return bottom + (z - k.baseCorner) * (k.sideFoot + V(65)) / (V(67) / 2 - k.baseCorner);
    };
    // Past the ridges the chamfers, within them the recess's sloping sides and top.
    if (k.ridge && z >= k.ridgeZ) return chamfer();
    if (k.ridge) return z <= V(25) / 2 ? bottom + V(51) : bottom + V(51) * (V(24) / 2 - z) / wall;
    if (z > k.baseCorner) return chamfer();
    if (z >= V(24) / 2) return bottom;
    if (!(wall > 0) || z <= V(25) / 2) return bottom + V(51);
    return bottom + V(51) * (V(24) / 2 - z) / wall;
}

bool baseAcrossEdge(const Values& V, const HousingModel& k) {
    const double z = V(71) / 2, r = V(60) / 2;
    return k.chamferHoles && k.basePads && !baseOnChamfer(V, k) && !baseInRecess(V, k) &&
           (z - r < V(24) / 2 || z + r > k.baseCorner);
}

std::vector<SidePoint> sideOutline(const Values& V, const HousingModel& k) {
    // The side faces run V(19) up from their foot to the top chamfer (IVTEAN3KT's chamfers are of
    // their own sizes); the waist cuts into them, or into a chamfer where its apex lies past them.
    const double side = V(67) / 2, upper = k.sideFoot + V(19);
    const WaistEnds e = waistEnds(V, k);
    std::vector<SidePoint> outline{{-V(65), k.baseCorner, false}};
    if (!e.lowerOnChamfer) outline.push_back({k.sideFoot, side, false});
    if (!e.lowerFaceOnChamfer) outline.push_back(e.lower);
    outline.insert(outline.end(), {e.lowerCorner, e.upperCorner});
    if (!e.upperFaceOnChamfer) outline.push_back(e.upper);
    if (!e.upperOnChamfer) outline.push_back({upper, side, false});
    outline.push_back({V(66) - V(65), V(16) / 2, true});
    if (k.lugs) {
        const double m = 1.3 * V(60);
        for (double y : {-V(57), V(56)})
            if (onSideFace(V, k, y)) outline = cutBox(outline, {y - m / 2, y + m / 2, side - m});
    }
    outline.erase(outline.begin());
    return outline;
}

std::vector<SidePoint> baseOutline(const Values& V, const HousingModel& k) {
    if (k.ridgeOnTop) return {{k.ridgeY, k.ridgeZ, false}};
    if (k.ridge) return {{-V(65) + V(51), V(25) / 2, false}, {k.ridgeY, k.ridgeZ, false}};
    std::vector<SidePoint> base{
        {-V(65) + V(51), V(25) / 2, false}, {-V(65), V(24) / 2, false}, {-V(65), k.baseCorner, false}};
    if (!basePadsFit(V, k)) return base;
    // The pad's box, 1.3 V(60) square under the base, is cut in with the outline turned a quarter
    // (across becomes the rising coordinate).
    const auto turn = [](const SidePoint& p) { return SidePoint{p.z, -p.y, false}; };
    std::vector<SidePoint> turned;
    for (const SidePoint& p : base) turned.push_back(turn(p));
    turned.push_back(turn(sideOutline(V, k).front()));
    const double m = 1.3 * V(60), z = V(71) / 2;
    turned = cutBox(turned, {z - m / 2, z + m / 2, V(65) - m});
    turned.pop_back();
    base.clear();
    for (const SidePoint& p : turned) base.push_back({-p.z, p.y, false});
    return base;
}

bool plugOffFace(const Values& V, const HousingModel& k) {
    const double top = V(66) - V(65), upper = k.sideFoot + V(19), side = V(67) / 2;
    // The section's corners (z, y), anticlockwise from the base's right corner; where the lower
    // chamfers cross above the base (baseCorner below 0), the point where they meet in the axis
    // (taken as the base's corners, the octagon crossed itself there and held no plug at all).
    const double chamfer = k.sideFoot + V(65), run = side - k.baseCorner;
    const bool meet = k.baseCorner < 0 && run > 0;
    const double baseZ = meet ? 0 : k.baseCorner, baseY = meet ? -V(65) - k.baseCorner * chamfer / run : -V(65);
    const double corners[8][2] = {{baseZ, baseY},    {side, k.sideFoot}, {side, upper},       {V(16) / 2, top},
                                  {-V(16) / 2, top}, {-side, upper},     {-side, k.sideFoot}, {-baseZ, baseY}};
    const double z = -V(54), y = V(53);
    bool inside = true;
    double nearest = std::hypot(z - corners[0][0], y - corners[0][1]);
    for (int i = 0; i < 8; ++i) {
        const double *a = corners[i], *b = corners[(i + 1) % 8];
        const double ez = b[0] - a[0], ey = b[1] - a[1];
        if (ez * (y - a[1]) - ey * (z - a[0]) < 0) inside = false;
        nearest = std::min(nearest, build3d::distanceToSide({a[0], a[1]}, {b[0], b[1]}, {z, y}));
    }
    return !inside && !(nearest < V(55) / 2);
}

std::string plugOffNote(const Values& V) {
    return "it stands wholly off the housing's face, V(55) = " + Num(V(55)) + " across at V(54) = " + Num(V(54)) +
           " to the side and V(53) = " + Num(V(53)) + " up";
}

}  // namespace tivrend::te
