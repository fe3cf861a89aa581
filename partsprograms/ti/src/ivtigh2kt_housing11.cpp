// IVTIGH2KT_SOLID11: the housing of the coloured IVTIGH2KT model about its reference point R, the
// housing a25 high along z (0 down to -a25): the middle plate with its 40-corner outline, the two
// cover plates with their bores and the cylinders in them, the end plate, the end-face pads (drilled
// and sleeved by the position code), the lower-face pads, the ribs, the blocks and the screw. Every
// point is made relative to R; the points that the housing's mirror lines turn (x, y, z) into
// (x, y, -a50 - z) are made at that place directly.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "build3d.h"
#include "ivtigh1kt_models.h"
#include "ivtigh2kt_foot_holes.h"
#include "ivtigh2kt_models.h"
#include "mriso13584w/entrypoints.h"
#include "ti_constants.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

using build3d::Vec;

// Whether two prisms, each a flat convex face swept along a direction by a length, share a point
// (touching counts): no axis among the faces' normals, their sides' normals and the cross products
// of their edges separates them by more than `gap`.
bool prismsMeet(const std::vector<Vec>& faceA, Vec dirA, double lenA, const std::vector<Vec>& faceB, Vec dirB,
                double lenB, double gap) {
    const auto sub = [](Vec p, Vec q) { return Vec{p.x - q.x, p.y - q.y, p.z - q.z}; };
    const auto cross = [](Vec p, Vec q) {
        return Vec{p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
    };
    const auto dot = [](Vec p, Vec q) { return p.x * q.x + p.y * q.y + p.z * q.z; };
    struct Prism {
        std::vector<Vec> corners, edges;
    };
    const auto prism = [&](const std::vector<Vec>& face, Vec dir, double len) {
        Prism p;
        const Vec step{dir.x * len, dir.y * len, dir.z * len};
        for (size_t k = 0; k < face.size(); ++k) {
            p.corners.push_back(face[k]);
            p.corners.push_back({face[k].x + step.x, face[k].y + step.y, face[k].z + step.z});
            p.edges.push_back(sub(face[(k + 1) % face.size()], face[k]));
        }
        p.edges.push_back(step);
        return p;
    };
    const Prism a = prism(faceA, dirA, lenA), b = prism(faceB, dirB, lenB);
    std::vector<Vec> axes;
    for (const Prism* p : {&a, &b})
        for (size_t i = 0; i < p->edges.size(); ++i)
            for (size_t j = i + 1; j < p->edges.size(); ++j) axes.push_back(cross(p->edges[i], p->edges[j]));
    for (const Vec& e : a.edges)
        for (const Vec& f : b.edges) axes.push_back(cross(e, f));
    for (const Vec& n : axes) {
        const double length = std::sqrt(dot(n, n));
        if (!(length > 1e-12)) continue;
        const Vec u{n.x / length, n.y / length, n.z / length};
        double a0 = INFINITY, a1 = -INFINITY, b0 = INFINITY, b1 = -INFINITY;
        for (const Vec& c : a.corners) a0 = std::fmin(a0, dot(c, u)), a1 = std::fmax(a1, dot(c, u));
        for (const Vec& c : b.corners) b0 = std::fmin(b0, dot(c, u)), b1 = std::fmax(b1, dot(c, u));
        if (b0 - a1 > gap || a0 - b1 > gap) return false;
    }
    return true;
}

// The contour of the closed polygon through the corners relative to r, in a group of its own. A
// corner that repeats the one before it (or the first, at the end) adds no edge and is left out.
int32_t distinctCornerContour(int32_t r, const std::vector<Vec>& corners) {
    std::vector<int32_t> points;
    auto same = [](const Vec& a, const Vec& b) {
        return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 && std::abs(a.z - b.z) < 1e-9;
    };
    for (size_t k = 0; k < corners.size(); ++k) {
        if (k > 0 && same(corners[k], corners[k - 1])) continue;
        if (k + 1 == corners.size() && k > 0 && same(corners[k], corners[0])) continue;
        points.push_back(build3d::at(r, corners[k]));
    }
    return build3d::contour({build3d::polygonGroup(points)});
}

// Twice the signed area of the triangle B C D, and of a closed outline (positive anticlockwise).
double loopArea(double bx, double by, double cx, double cy, double dx, double dy) {
    return (cx - bx) * (dy - by) - (cy - by) * (dx - bx);
}
double outlineArea(const std::vector<std::pair<double, double>>& xy) {
    double area = 0;
    for (size_t k = 0; k < xy.size(); ++k) {
        const auto [x1, y1] = xy[k];
        const auto [x2, y2] = xy[(k + 1) % xy.size()];
        area += x1 * y2 - x2 * y1;
    }
    return area;
}
// Whether the side from D to E runs along the line through D and B, past B.
bool runsOnPast(double dx, double dy, std::pair<double, double> e, double bx, double by) {
    const double ux = e.first - dx, uy = e.second - dy, wx = bx - dx, wy = by - dy, length = std::hypot(ux, uy);
    return length > 0 && std::abs(ux * wy - uy * wx) <= 1e-9 * length * std::max(1.0, length) &&
           ux * wx + uy * wy > 0 && std::hypot(wx, wy) < length;
}
// A closed outline (x, y) whose side runs back across the side before the one before it (P(i-1)
// P(i) crossing P(i+1) P(i+2): two sides turned over) encloses a small loop the wrong way round,
// which holds no material: the two sides end at their crossing and the loop is left out. Corners
// that repeat the one before them are dropped first, then corners whose sides run back along one
// line (a spike of no width, as the upper end-face pad's top on the top level V55 makes).
void untwistOutline(std::vector<std::pair<double, double>>& xy) {
    for (size_t k = 1; k < xy.size();) {
        const double scale = std::max({1.0, std::abs(xy[k].first), std::abs(xy[k].second)});
        if (std::abs(xy[k].first - xy[k - 1].first) < 1e-9 * scale &&
            std::abs(xy[k].second - xy[k - 1].second) < 1e-9 * scale)
            xy.erase(xy.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ++k;
    }
    for (bool folded = true; folded && xy.size() > 3;) {
        folded = false;
        const size_t n = xy.size();
        for (size_t i = 0; i < n && !folded; ++i) {
            const auto [ax, ay] = xy[(i + n - 1) % n];
            const auto [bx, by] = xy[i];
            const auto [cx, cy] = xy[(i + 1) % n];
            const double rx = bx - ax, ry = by - ay, qx = cx - bx, qy = cy - by;
            if (std::abs(rx * qy - ry * qx) <= 1e-9 * std::hypot(rx, ry) * std::hypot(qx, qy) &&
                rx * qx + ry * qy < 0) {
                xy.erase(xy.begin() + static_cast<std::ptrdiff_t>(i));
                folded = true;
            }
        }
    }
    for (bool turned = true; turned && xy.size() > 4;) {
        turned = false;
        const size_t n = xy.size();
        for (size_t i = 0; i < n && !turned; ++i) {
            const auto [ax, ay] = xy[(i + n - 1) % n];
            const auto [bx, by] = xy[i];
            const auto [cx, cy] = xy[(i + 1) % n];
            const auto [dx, dy] = xy[(i + 2) % n];
            const double rx = bx - ax, ry = by - ay, qx = dx - cx, qy = dy - cy;
            const double det = rx * qy - ry * qx;
            if (!(std::abs(det) > 1e-9 * std::hypot(rx, ry) * std::hypot(qx, qy))) continue;
            const double s = ((cx - ax) * qy - (cy - ay) * qx) / det, u = ((cx - ax) * ry - (cy - ay) * rx) / det;
            constexpr double kInside = 1e-9;
            if (s > kInside && s < 1 - kInside && u > kInside && u < 1 - kInside) {
                xy[i] = {ax + s * rx, ay + s * ry};
                xy.erase(xy.begin() + static_cast<std::ptrdiff_t>((i + 1) % n));
                turned = true;
            } else if (s > kInside && s < 1 - kInside && std::abs(u - 1) <= kInside &&
                       ((loopArea(bx, by, cx, cy, dx, dy) > 0) != (outlineArea(xy) > 0) ||
                        runsOnPast(dx, dy, xy[(i + 3) % n], bx, by))) {
                // The third side ends on the first (the upper part's side on the pad's inner face,
                // the recess edge from the pad's top falling back onto it): the loop B C D, turned
                // over, touches the outline at D, or, the outline running on from D along A B past B,
                // lies inside it; B and C are left out.
                const size_t j = (i + 1) % n;
                xy.erase(xy.begin() + static_cast<std::ptrdiff_t>(std::max(i, j)));
                xy.erase(xy.begin() + static_cast<std::ptrdiff_t>(std::min(i, j)));
                turned = true;
            }
        }
    }
}

// A closed outline whose side A B runs back along a later side C D over a stretch of no width (A
// on C D, C on A B: the first foot's outer end on the lower end-face pad's inner face, the foot's
// top above the pad's lower face) joins two plates by a bridge of no width: it is split there into
// the outline A D ... and the piece B ... C (empty where there is no such bridge).
std::vector<std::pair<double, double>> splitAtBridge(std::vector<std::pair<double, double>>& xy) {
    const size_t n = xy.size();
    auto on = [](std::pair<double, double> p, std::pair<double, double> a, std::pair<double, double> b) {
        const double ux = b.first - a.first, uy = b.second - a.second, px = p.first - a.first, py = p.second - a.second,
                     length = std::hypot(ux, uy);
        if (!(length > 0)) return false;
        const double along = (px * ux + py * uy) / length;
        return std::abs(px * uy - py * ux) <= 1e-9 * length * std::max(1.0, length) && along > 0 && along < length;
    };
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 2; j + 1 < n; ++j) {
            const auto a = xy[i], b = xy[i + 1], c = xy[j], d = xy[j + 1];
            if (!on(a, c, d) || !on(c, a, b)) continue;
            std::vector<std::pair<double, double>> piece(xy.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                                         xy.begin() + static_cast<std::ptrdiff_t>(j + 1));
            xy.erase(xy.begin() + static_cast<std::ptrdiff_t>(i + 1), xy.begin() + static_cast<std::ptrdiff_t>(j + 1));
            return piece;
        }
    return {};
}

// A closed outline (x, y) made of features that overlap (the lower end-face pad's slant running
// on into the narrow end's corners, those corners dipping into the pad's notch) crosses itself
// where one feature's edge passes into another: the plate is every place that any of them covers,
// and its outline is the border of that, walked the outline's own way round. The sides are cut
// where they cross (or where a corner of the outline lies on them); from the lowest corner, the
// border takes at each cut the side that keeps outermost. An outline whose sides do not cross is
// left as it is.
void outerBorder(std::vector<std::pair<double, double>>& xy) {
    using Point = std::pair<double, double>;
    const size_t n = xy.size();
    if (n < 4) return;
    double scale = 1;
    for (const Point& p : xy) scale = std::max({scale, std::abs(p.first), std::abs(p.second)});
    const double tolerance = 1e-9 * scale;
    // Where on each side (0 at its start, 1 at its end) it is cut.
    std::vector<std::vector<double>> cuts(n);
    bool crossed = false;
    for (size_t i = 0; i < n; ++i) {
        const Point a = xy[i], b = xy[(i + 1) % n];
        const double rx = b.first - a.first, ry = b.second - a.second, length = std::hypot(rx, ry);
        if (!(length > tolerance)) continue;
        for (size_t j = 0; j < n; ++j) {
            if (j == i) continue;
            const Point c = xy[j], d = xy[(j + 1) % n];
            // A corner of the outline lying inside this side.
            const double along = ((c.first - a.first) * rx + (c.second - a.second) * ry) / (length * length);
            const double off = std::abs((c.first - a.first) * ry - (c.second - a.second) * rx) / length;
            if (off <= tolerance && along * length > tolerance && (1 - along) * length > tolerance)
                cuts[i].push_back(along);
            if (j == (i + 1) % n || (j + 1) % n == i) continue;
            const double qx = d.first - c.first, qy = d.second - c.second, det = rx * qy - ry * qx;
            if (!(std::abs(det) > 1e-12 * length * std::hypot(qx, qy))) continue;
            const double s = ((c.first - a.first) * qy - (c.second - a.second) * qx) / det,
                         u = ((c.first - a.first) * ry - (c.second - a.second) * rx) / det;
            const double inside = tolerance / length, insideOther = tolerance / std::max(tolerance, std::hypot(qx, qy));
            if (s > inside && s < 1 - inside && u > insideOther && u < 1 - insideOther) {
                cuts[i].push_back(s);
                crossed = true;
            }
        }
    }
    if (!crossed) return;
    // The cut sides as nodes (points merged within the tolerance) and the sides between them.
    std::vector<Point> nodes;
    auto node = [&](Point p) {
        for (size_t k = 0; k < nodes.size(); ++k)
            if (std::abs(nodes[k].first - p.first) <= tolerance && std::abs(nodes[k].second - p.second) <= tolerance)
                return k;
        nodes.push_back(p);
        return nodes.size() - 1;
    };
    std::vector<std::pair<size_t, size_t>> sides;
    for (size_t i = 0; i < n; ++i) {
        const Point a = xy[i], b = xy[(i + 1) % n];
        std::vector<double> at = cuts[i];
        at.push_back(0);
        at.push_back(1);
        std::sort(at.begin(), at.end());
        for (size_t k = 0; k + 1 < at.size(); ++k) {
            const size_t from = node({a.first + at[k] * (b.first - a.first), a.second + at[k] * (b.second - a.second)});
            const size_t to =
                node({a.first + at[k + 1] * (b.first - a.first), a.second + at[k + 1] * (b.second - a.second)});
            if (from != to) sides.push_back({from, to});
        }
    }
    // Walked anticlockwise, the border keeps outermost by taking the sharpest right turn at each node.
    const bool clockwise = outlineArea(xy) < 0;
    if (clockwise)
        for (auto& side : sides) std::swap(side.first, side.second);
    size_t start = 0;
    for (size_t k = 1; k < nodes.size(); ++k)
        if (nodes[k].second < nodes[start].second ||
            (nodes[k].second == nodes[start].second && nodes[k].first < nodes[start].first))
            start = k;
    std::vector<Point> border;
    size_t at = start;
    double inX = 1, inY = 0;  // arriving at the lowest corner from the left
    for (size_t steps = 0; steps <= sides.size(); ++steps) {
        border.push_back(nodes[at]);
        double best = INFINITY;
        size_t next = nodes.size();
        for (const auto& [from, to] : sides) {
            if (from != at) continue;
            const double ox = nodes[to].first - nodes[at].first, oy = nodes[to].second - nodes[at].second;
            const double turn = std::atan2(inX * oy - inY * ox, inX * ox + inY * oy);
            // A turn straight back is the last choice.
            const double key = std::abs(turn) >= std::acos(-1.0) - 1e-12 ? INFINITY : turn;
            if (next == nodes.size() || key < best) best = key, next = to;
        }
        if (next == nodes.size()) return;  // no way on: leave the outline as it was
        inX = nodes[next].first - nodes[at].first;
        inY = nodes[next].second - nodes[at].second;
        at = next;
        if (at == start) break;
    }
    if (at != start) return;
    if (clockwise) std::reverse(border.begin(), border.end());
    // Corners that the cuts left on a straight run add nothing.
    for (bool dropped = true; dropped && border.size() > 3;) {
        dropped = false;
        for (size_t k = 0; k < border.size(); ++k) {
            const Point a = border[(k + border.size() - 1) % border.size()], b = border[k],
                        c = border[(k + 1) % border.size()];
            const double rx = b.first - a.first, ry = b.second - a.second, qx = c.first - b.first,
                         qy = c.second - b.second;
            if (std::abs(rx * qy - ry * qx) <= 1e-9 * std::hypot(rx, ry) * std::hypot(qx, qy) &&
                rx * qx + ry * qy > 0) {
                border.erase(border.begin() + static_cast<std::ptrdiff_t>(k));
                dropped = true;
                break;
            }
        }
    }
    xy = border;
}

// The corners (x, y) at the level z.
std::vector<Vec> atLevel(const std::vector<std::pair<double, double>>& corners, double z) {
    std::vector<Vec> points;
    for (auto [x, y] : corners) points.push_back({x, y, z});
    return points;
}

// The contour of the circle of the diameter about r + centre, its axis along the direction and its
// reference towards ref.
int32_t hole(int32_t r, Vec centre, Vec axis, Vec ref, double diameter) {
    return build3d::contour({build3d::circle(diameter / 2, build3d::placement(r, centre, axis, ref), 0)});
}

// A foot hole's place against a lower-face pad x0..x1 long: wholly inside it, across one of its
// sides x = x0 or x1 (the hole cuts a bite out of that side), or beside it (no material to drill).
enum class PadHole { Inside, Across, Beside };

PadHole padHoleAt(double x0, double x1, double hx, double radius) {
    const double half = (x1 - x0) / 2, off = std::abs(hx - (x0 + x1) / 2), tolerance = 1e-6 * std::max(radius, half);
    if (off + radius < half) return PadHole::Inside;
    if (off - radius > half - tolerance) return PadHole::Beside;
    return PadHole::Across;
}

// How far a pad's face keeps its end from a foot hole's edge that falls on it: ten times the
// kernel's tolerance, far below anything a drawing shows.
constexpr double kPadEndSettle = 10 * kKernelTolerance;

// A foot hole whose edge falls on (or within kPadEndSettle of) its pad's nearer end x0 or x1 meets
// that end along a line, or cuts a sliver off it: the kernel builds no sound pad face round a
// circle tangent to its side. That end of the pad's face settles kPadEndSettle clear of the hole,
// beyond its edge for a hole inside (it is then drilled) and short of it for a hole beside (it
// then drills nothing); the hole keeps its size and place, and the ribs and the middle plate the
// pad's end.
std::pair<double, double> settledPadEnds(double x0, double x1, double hx, double radius) {
    const bool right = hx > (x0 + x1) / 2;
    const double end = right ? x1 : x0, inner = right ? hx + radius : hx - radius,
                 outer = right ? hx - radius : hx + radius, out = right ? 1 : -1;
    double settled = end;
    if (std::abs((end - inner) * out) < kPadEndSettle)
        settled = inner + out * kPadEndSettle;
    else if (const double gap = (outer - end) * out; gap < kPadEndSettle && gap > -kPadEndSettle)
        settled = outer - out * kPadEndSettle;
    return right ? std::pair{x0, settled} : std::pair{settled, x1};
}

// A lower-face pad (built from the plane y up by its height, x0..x1 by zq..zp) whose foot holes at
// x = hx, z = zh -+ apart/2 cross its long sides: each hole that meets the pad (not beside its ends)
// cuts a notch out of it, a cylinder from half the pad's height below to as far above it. A hole
// across the pad's end as well takes that corner first, from beyond it to the hole's centre (left
// a hair outside the hole, the corner was a chip cut off by it).
int32_t notchLowerPad(int32_t r, int32_t pad, const FootHoleReach& reach, PadHole place, double hx, double zh,
                      double apart, double y, double height, std::pair<double, double> xs,
                      std::pair<double, double> zs) {
    if (reach.place != FootHolePlace::Across || place == PadHole::Beside || pad == 0) return pad;
    const auto [x0, x1] = xs;
    const auto [zq, zp] = zs;
    const std::vector<build3d::Planar> face = {{x0, zq}, {x1, zq}, {x1, zp}, {x0, zp}};
    for (double dz : {apart / 2, -apart / 2}) {
        for (const std::vector<build3d::Planar>& corner :
             build3d::BoreCornerCutters(face, {hx, zh + dz}, reach.cutRadius)) {
            std::vector<Vec> points;
            for (build3d::Planar q : corner) points.push_back({q.u, y - height / 2, q.v});
            int32_t taker = build3d::extrude(build3d::surface(distinctCornerContour(r, points)), {0, 1, 0}, 2 * height);
            if (taker == 0) return 0;
            int32_t construction = 0;
            pad = DIFFERENCE_SLD(&pad, &taker, &construction);
            if (pad == 0) return 0;
        }
        int32_t cutter = build3d::extrude(
            build3d::surface(hole(r, {hx, y - height / 2, zh + dz}, {0, 1, 0}, {1, 0, 0}, 2 * reach.cutRadius)),
            {0, 1, 0}, 2 * height);
        if (cutter == 0) return 0;
        int32_t construction = 0;
        pad = DIFFERENCE_SLD(&pad, &cutter, &construction);
        if (pad == 0) return 0;
    }
    return pad;
}

// The face of the upper end-face pad in the plane x, y0..y1 by zb..zt, whose holes of the radius at
// y = yc and the heights z (highest first) reach past its top y1: the top runs to each hole and
// down round it through the pad, so that the holes open on the top face.
int32_t notchedPadFace(int32_t r, double x, double y0, double y1, double zb, double zt, double yc,
                       std::initializer_list<double> holes, double radius) {
    const double w = std::sqrt(radius * radius - (y1 - yc) * (y1 - yc));
    const auto point = [&](double py, double pz) { return build3d::at(r, {x, py, pz}); };
    std::vector<int32_t> curves;
    const int32_t first = point(y0, zt);
    int32_t last = first;
    const auto lineTo = [&](int32_t next) {
        curves.push_back(build3d::line(last, next));
        last = next;
    };
    lineTo(point(y1, zt));
    for (double zc : holes) {
        const int32_t from = point(y1, zc + w), to = point(y1, zc - w);
        lineTo(from);
        // About +x from -z the arc from the top's +z end turns through -y, into the pad.
        curves.push_back(build3d::arc(radius, from, to, build3d::placement(r, {x, yc, zc}, {1, 0, 0}, {0, 0, -1}), 1));
        last = to;
    }
    lineTo(point(y1, zb));
    lineTo(point(y0, zb));
    curves.push_back(build3d::line(last, first));
    return build3d::surface(build3d::contour(curves));
}

// The face of a lower-face pad in the plane y, x0..x1 by zq..zp (zq below zp), whose two foot holes
// of the radius at x = hx, z = zh -+ apart/2 cross its side nearer to them: the side runs to each
// hole and round it through the pad (counter-clockwise about the hole's centre seen from -y, the
// outline running clockwise), the pad keeping the rest.
int32_t bittenPadFace(int32_t r, double x0, double x1, double zq, double zp, double y, double hx, double zh,
                      double apart, double radius) {
    const bool right = hx > (x0 + x1) / 2;
    const double xs = right ? x1 : x0, w = std::sqrt(radius * radius - (xs - hx) * (xs - hx));
    const auto point = [&](double px, double pz) { return build3d::at(r, {px, y, pz}); };
    std::vector<int32_t> curves;
    int32_t last = point(x1, zp);
    const int32_t first = last;
    const auto lineTo = [&](int32_t next) {
        curves.push_back(build3d::line(last, next));
        last = next;
    };
    // Down the side x1, across, up the side x0; the bitten side meets its holes on the way.
    const std::vector<double> holes = right ? std::vector<double>{zh + apart / 2, zh - apart / 2}
                                            : std::vector<double>{zh - apart / 2, zh + apart / 2};
    const auto bite = [&](double zc, bool down) {
        const int32_t from = point(xs, down ? zc + w : zc - w), to = point(xs, down ? zc - w : zc + w);
        lineTo(from);
        curves.push_back(build3d::arc(radius, from, to, build3d::placement(r, {hx, y, zc}, {0, -1, 0}, {1, 0, 0}), 1));
        last = to;
    };
    if (right)
        for (double zc : holes) bite(zc, true);
    lineTo(point(x1, zq));
    lineTo(point(x0, zq));
    if (!right)
        for (double zc : holes) bite(zc, false);
    lineTo(point(x0, zp));
    curves.push_back(build3d::line(last, first));
    return build3d::surface(build3d::contour(curves));
}

// The values by their element numbers, as the driver hands them over (a2 is V(70), ...), to
// name the pieces the kernel did not build with the values they are made of.
const int32_t kElement[69] = {0,  0,  70, 75, 71, 24, 46, 47, 17, 48, 16, 57, 18, 58, 59, 45, 15, 62,
                              72, 66, 67, 73, 49, 55, 65, 31, 33, 19, 61, 22, 21, 94, 54, 39, 40, 41,
                              42, 43, 44, 23, 74, 87, 88, 86, 32, 34, 95, 98, 99, 35, 50, 51, 56, 63,
                              76, 78, 79, 28, 27, 26, 81, 25, 64, 53, 36, 52, 82, 80, 83};

// The +x corner of the cover plates' +y side: in variant A where the slanted edge from (a65,
// a20/2) at the angle a63 (tangent t) meets the line from (a53/2, a23) to (a10 - a60, ye); in
// variant B the corner of the slanted edge at x = a15/2 + a6. `parallel`: the two never meet.
struct CoverCorner {
    Vec p91;
    bool edgeOnLevel = false, parallel = false;
};

CoverCorner coverCorner(const double* a, double t) {
    const double ye = a[44] - a[49] - a[59], xe = a[10] - a[32], xs = a[15] / 2 + a[6];
    CoverCorner corner{{xs, (xs - a[65]) * t + a[64] / 2, 0}};
    if (ye > a[23]) return corner;
    const double c = std::cos(a[63] * kDegToRad), s = std::sin(a[63] * kDegToRad);
    const double dx = a[10] - a[60] - a[53] / 2, dy = ye - a[23];
    const double det = dx * s - dy * c;
    if (!(std::abs(det) > 1e-9 * std::hypot(dx, dy))) {
        corner.parallel = true;
        return corner;
    }
    // (a65, a20/2) + w (c, s) = (a53/2, a23) + u (dx, dy), solved for u.
    const double u = ((a[65] - a[53] / 2) * s + (a[23] - a[20] / 2) * c) / det;
    Vec& p91 = corner.p91;
    p91 = {a[53] / 2 + u * dx, a[23] + u * dy, 0};
    // Where the two meet past that line's end behind the slant's start, the outline would fold
    // back over itself there; where they meet at or past the end face xe (the line running
    // nearly level), it would run out past the end and back. Then the cover's edge runs
    // straight from (a65, a20/2) to the line's end, or, where it rises to the level ye beyond
    // that end inside the end face, to that level (the line's end left behind it).
    // (So too where they meet before the line's start, the line running back inside the upper part's
    // side, at or past the end face.)
    if ((u > 1 && ((p91.x - a[65]) * c + (p91.y - a[20] / 2) * s < 0 || p91.x >= xe)) || (u < 0 && p91.x >= xe)) {
        const double xLevel = s > 0 && ye > a[20] / 2 ? a[65] + (ye - a[20] / 2) * c / s : -1;
        corner.edgeOnLevel = xLevel > a[10] - a[60] && xLevel < xe;
        p91 = corner.edgeOnLevel ? Vec{xLevel, ye, 0} : Vec{a[10] - a[60], ye, 0};
    }
    return corner;
}

// The cover plates' outline (x, y): the body above -a64/2 with the two tabs down to the lower
// side -a54 beside the right foot's bay, the bay's edge slanting at a63 up from its outer side.
// The lower side runs from the right foot's edge line xs to a10 - a56 and slants from there to
// a10 - a55 on the level yl; where a10 - a56 lies inside xs the outline's edge at xs starts where
// the slant or the level yl crosses it.
std::vector<std::pair<double, double>> coverOutline(const double* a, double t, const CoverCorner& corner) {
    const double ye = a[44] - a[49] - a[59], yl = -(a[49] + a[59]), xe = a[10] - a[32], xs = a[15] / 2 + a[6];
    const bool variantB = ye > a[23];
    const Vec p91 = corner.p91;
    const double x79 = a[10] - a[56], x78 = a[10] - a[55];
    const bool sideVanishes = x79<xs, slantCrosses = x78> xs;
    const double ySlant = slantCrosses ? -a[54] + (yl + a[54]) * (xs - x79) / (x78 - x79) : yl;
    // The bay's top edge -a64/2 runs out from the tab to a65 and slants down from there to xs: a65
    // on that line or past it leaves the slant no length, and the top edge ends on the line.
    const double x65 = std::fmin(a[65], xs);
    std::vector<std::pair<double, double>> xy6 = {{xe, ye},
                                                  {xe, yl},
                                                  {a[10] - a[55], yl},
                                                  {a[10] - a[56], -a[54]},
                                                  {xs, -a[54]},
                                                  {xs, -(xs - x65) * t - a[64] / 2},
                                                  {x65, -a[64] / 2},
                                                  {a[15] / 2, -a[64] / 2},
                                                  {a[15] / 2, -a[54]},
                                                  {-a[15] / 2, -a[54]},
                                                  {-a[15] / 2, -a[64] / 2},
                                                  {-a[3], -a[20] / 2},
                                                  {-a[3], a[20] / 2},
                                                  {-a[13] / 2, a[20] / 2},
                                                  {-a[13] / 2, a[52]},
                                                  {a[13] / 2, a[52]},
                                                  {a[13] / 2, a[20] / 2},
                                                  {a[65], a[20] / 2},
                                                  {p91.x, p91.y}};
    // A slant starting at a65 inside the tab's edge a15/2 (the bay narrower at its top than the tab
    // leaves) meets that edge on its way: the bay's top has no length, and the slant ends on the
    // edge there.
    if (const double yMeet = -(a[15] / 2 - a[65]) * t - a[64] / 2;
        a[65] < a[15] / 2 && xs > a[15] / 2 && yMeet > -a[54]) {
        xy6[6] = {a[15] / 2, yMeet};
        xy6.erase(xy6.begin() + 7);
    }
    if (variantB) {
        xy6.push_back({xs, a[23]});
        xy6.push_back({a[10] - a[56], a[23]});
    }
    if (!corner.edgeOnLevel) xy6.push_back({variantB ? a[10] - a[55] : a[10] - a[60], ye});
    xy6.push_back({xe, ye});
    if (!(x65 < xs)) xy6.erase(xy6.begin() + 6);
    if (sideVanishes && slantCrosses) {
        xy6[3] = {xs, ySlant};
        xy6.erase(xy6.begin() + 4);
    } else if (sideVanishes) {
        xy6[2] = {xs, yl};
        xy6.erase(xy6.begin() + 3, xy6.begin() + 5);
    }
    // A slant running back inside the foot's edge line from a lower side's end just outside it
    // crosses that edge: the slant ends on the edge where they meet, as the middle plate's does.
    untwistOutline(xy6);
    return xy6;
}

// The middle plate's outline at z = zt (a[k] the (k-1)th argument of IVTIGH2KT_SOLID11), and the
// piece split off it under the lower end-face pad where the outline ran back along itself there
// (empty where it did not).
std::pair<std::vector<std::pair<double, double>>, std::vector<std::pair<double, double>>>
middlePlateOutline(const double* a, const Values& V) {
    const double ye = a[44] - a[49] - a[59], yl = -(a[49] + a[59]), xe = a[10] - a[32];
    const double xr1 = a[15] / 2 + a[6] / 2 + a[7] / 2, xr0 = a[15] / 2 + a[6] / 2 - a[7] / 2;
    const double xl1 = -a[15] / 4 - a[22] / 2 + a[9] / 2, xl0 = -a[15] / 4 - a[22] / 2 - a[9] / 2;
    const double xs = a[15] / 2 + a[6], yTop = a[27] - a[12];
    const bool variantB = ye > a[23];
    // The top face a17 wide slants down at its corners to the upper part's sides +-a53/2 at y = a52;
    // a top face as wide as the upper part or wider has no corners: the sides rise to the top.
    const double topFace = std::fmin(a[17], a[53]), topCorner = topFace < a[53] ? a[52] : yTop;
    // The upper end-face pad, a24 high about a58, reaching past the top is cut there: it ends on the
    // top face.
    const double padTop = std::fmin(a[24] / 2 + a[58], yTop);
    std::vector<std::pair<double, double>> xy1 = {{xe, ye},
                                                  {xe, yl},
                                                  {a[10] - a[55], yl},
                                                  {a[10] - a[56], -a[54]},
                                                  {xs, -a[54]},
                                                  {xr1, -a[12]},
                                                  {xr1, -a[12] + a[29]},
                                                  {xr0, -a[12] + a[29]},
                                                  {xr0, -a[12]},
                                                  {a[15] / 2, -a[54]},
                                                  {-a[15] / 2, -a[54]},
                                                  {xl1, -a[12]},
                                                  {xl1, -a[12] + a[29]},
                                                  {xl0, -a[12] + a[29]},
                                                  {xl0, -a[12]},
                                                  {-a[22], -a[54]},
                                                  {-a[22], -a[16] + a[22] - a[24] / 2 - a[57]},
                                                  {-a[16], -a[24] / 2 - a[57]},
                                                  {-a[16] + a[48], -a[24] / 2 - a[57]},
                                                  {-a[16] + a[48], a[24] / 2 - a[57]},
                                                  {-a[16], a[24] / 2 - a[57]},
                                                  {-a[22], a[16] - a[22] + a[24] / 2 - a[57]},
                                                  {-a[22], a[24] / 2 - a[58]},
                                                  {-a[3], -a[20] / 2},
                                                  {-a[3], a[20] / 2},
                                                  {-a[21], -a[24] / 2 + a[58]},
                                                  {-a[16] + a[48], -a[24] / 2 + a[58]},
                                                  {-a[16] + a[48], padTop},
                                                  {-a[21], padTop},
                                                  {-a[53] / 2, a[23]},
                                                  {-a[53] / 2, topCorner},
                                                  {-topFace / 2, yTop},
                                                  {-a[11] / 2, yTop},
                                                  {-a[13] / 2, a[52]},
                                                  {a[13] / 2, a[52]},
                                                  {a[11] / 2, yTop},
                                                  {topFace / 2, yTop},
                                                  {a[53] / 2, topCorner},
                                                  {a[53] / 2, a[23]}};
    if (variantB) xy1.push_back({a[10] - a[56], a[23]});
    xy1.push_back({variantB ? a[10] - a[55] : a[10] - a[60], ye});
    // Spigot edges -+a11/2 wider than the top face start the recess sides on the top corners'
    // chamfers (or the upper part's sides): each side ends where it crosses them, the top face
    // between them taken out.
    const Gh2SpigotCorner spigot = SpigotCorner(V);
    if (spigot.clipped) {
        xy1[31] = {-spigot.x, spigot.y};
        xy1.erase(xy1.begin() + 32);
        xy1[34] = {spigot.x, spigot.y};
        xy1.erase(xy1.begin() + 35);
    }
    // A first foot as long as its bay or longer stands out under the lower side past the bay's
    // ends -a15/2 and -a22 (see below).
    const bool firstFootFillsBay = !(xl1 < -a[15] / 2 && xl0 > -a[22]);
    // The end-face pads' inner face x = -a16 + a48 bounds the plate beside them. An upper pad
    // reaching below the band end a20/2 (a24/2 > a58 - a20/2) meets the slanted edge from the left
    // cover edge before its end at the recess top -a21: the edge ends on the pad's face there. A
    // lower pad reaching below the lower side's end -a54 at -a22 meets the side's slant up from the
    // left foot xl0: the slant ends on the pad's lower face, the step and 45-degree corner beneath
    // it left out. A lower pad reaching above the band end -a20/2 meets the left cover edge -a3:
    // its upper face ends there, the 45-degree corner above it and the recess edge left out.
    {
        const double xp = -a[16] + a[48], y2 = a[58] - a[24] / 2, run = a[3] - a[21];
        if (y2 < a[20] / 2 && run > 0 && xp > -a[3] && xp < -a[21]) {
            const double ys = a[20] / 2 + (y2 - a[20] / 2) * (xp + a[3]) / run;
            if (ys < padTop) {
                xy1[25] = {xp, ys};
                xy1.erase(xy1.begin() + 26);
            }
        }
        const double yUp = a[24] / 2 - a[57];
        if (yUp > -a[20] / 2 && yUp < a[20] / 2 && xp > -a[3]) {
            xy1[20] = {-a[3], yUp};
            xy1.erase(xy1.begin() + 21, xy1.begin() + 24);
        }
        const double yLow = -a[24] / 2 - a[57], drop = a[12] - a[54];
        if (xp > -a[22] && yLow < -a[54] && drop > 0 && yLow > -a[12]) {
            const double xi = firstFootFillsBay ? -a[22] : -a[22] + (xl0 + a[22]) * (-a[54] - yLow) / drop;
            if (xi < xp) {
                xy1[15] = {xi, yLow};
                xy1.erase(xy1.begin() + 16, xy1.begin() + 18);
            }
        }
        // A lower pad whose inner face lies on the inner left edge -a22 and reaches below the lower
        // side's end -a54 closes the gap between the two: the edge down to the 45-degree corner and
        // the face up from the pad's lower face ran back along each other (the kernel built no
        // plate). The plate runs up the end face from that corner, past the pad, as it does with
        // the gap just open.
        if (std::abs(xp + a[22]) <= 1e-9 * std::max({1.0, std::abs(a[16]), std::abs(a[22])}) && yLow < -a[54] &&
            xy1.size() > 19 && xy1[18] == std::pair{xp, yLow} && xy1[19].first == xp)
            xy1.erase(xy1.begin() + 18, xy1.begin() + 20);
    }
    // The first foot as long as its bay or longer: the bay's sides come straight down from there to the foot's top
    // (none where that lies on the lower side or above it), which the bay's floor runs along.
    if (firstFootFillsBay) {
        const double footTop = -a[12] + a[29];
        if (footTop < -a[54]) {
            xy1[11] = {-a[15] / 2, footTop};
            xy1[12] = {-a[22], footTop};
            xy1.erase(xy1.begin() + 13, xy1.begin() + 15);
        } else {
            xy1.erase(xy1.begin() + 11, xy1.begin() + 15);
        }
    }
    // A lower ledge block's edge a24/2 - a58 below the pad's 45-degree corner, with the left cover
    // edge -a3 outside the side -a22, turns the slant to the cover edge back across that corner.
    // The lower side runs from the right foot's edge line xs to a10 - a56 and slants from there to
    // a10 - a55 on the level yl. Where a10 - a56 lies inside xs the side has no length, and the
    // foot's edge and the housing's lower edge meet as they cross: rising, the slant (or the level yl
    // beyond it, the slant wholly inside xs) starts at xs and the foot's edge rises on to meet it;
    // falling, the slant (or the level yl) runs on to where it meets the foot's edge. The covers'
    // edge at xs starts where the slant or the level yl crosses it.
    const double x79 = a[10] - a[56], x78 = a[10] - a[55];
    const bool sideVanishes = x79<xs, slantCrosses = x78> xs;
    const double ySlant = slantCrosses ? -a[54] + (yl + a[54]) * (xs - x79) / (x78 - x79) : yl;
    if (sideVanishes && yl > -a[54]) {
        if (slantCrosses) {
            xy1[3] = {xs, ySlant};
        } else {
            xy1[2] = {xs, yl};
            xy1.erase(xy1.begin() + 3);
        }
    } else if (sideVanishes && yl < -a[54]) {
        // The slant (x79, -a54) to (x78, yl) meets the foot's edge (xs, -a54) to (xr1, -a12), or
        // the level yl does beyond the slant's end.
        const double ux = x78 - x79, uy = yl + a[54], vx = xr1 - xs, vy = a[54] - a[12];
        const double w = -uy * (xs - x79) / (uy * vx - ux * vy);
        const double xq = xs + w * vx;
        if (xq <= x78) {
            xy1[3] = {xq, -a[54] + w * vy};
            xy1.erase(xy1.begin() + 4);
        } else {
            xy1[2] = {xs + vx * (yl + a[54]) / vy, yl};
            xy1.erase(xy1.begin() + 3, xy1.begin() + 5);
        }
    }
    // An upper pad cut at the top whose edge -a21 lies inside the upper part's side -a53/2 covers
    // that side's corner: the pad's top runs on along the top, and the outline leaves out the side
    // and its chamfer beneath it, up to the top's first corner beyond -a21 (the outline crossed
    // itself there, the plate was not built). An edge -a21 on that side or outside it, with the pad's
    // inner face -a16 + a48 inside the side, covers the corner too: the top runs on from the first
    // corner past the side.
    const double padInner = -a[16] + a[48], coveredFrom = std::fmax(-a[21], -a[53] / 2);
    if (!(padTop < yTop) && (-a[21] > -a[53] / 2 || padInner > -a[53] / 2)) {
        const auto edge = std::find(xy1.begin(), xy1.end(), std::pair{-a[21], padTop});
        if (edge != xy1.end()) {
            auto next = edge + 1;
            while (next != xy1.end() && !(next->second >= yTop && next->first > coveredFrom)) ++next;
            if (next != xy1.end()) xy1.erase(edge, next);
        }
    }
    untwistOutline(xy1);
    std::vector<std::pair<double, double>> xyPiece = splitAtBridge(xy1);
    outerBorder(xy1);
    return {xy1, xyPiece};
}

}  // namespace

double CoverSlantTangent(const char* name, double angle) {
    const double c = std::cos(angle * kDegToRad);
    if (!(std::abs(c) > 1e-6))
        Refuse(name, "the cover edges' slant V53 = " + Num(angle) + " degrees has no tangent: it runs along y");
    return std::tan(angle * kDegToRad);
}

std::vector<std::pair<double, double>> Gh2CoverOutline(const Values& v) {
    double a[69] = {};
    for (int i = 2; i < 69; ++i) a[i] = v(kElement[i]);
    if (!(std::abs(std::cos(a[63] * kDegToRad)) > 1e-6)) return {};
    const CoverCorner corner = coverCorner(a, std::tan(a[63] * kDegToRad));
    if (corner.parallel) return {};
    return coverOutline(a, std::tan(a[63] * kDegToRad), corner);
}

std::vector<std::vector<std::pair<double, double>>> Gh2PlateOutlines(const Values& v) {
    double a[69] = {};
    Values V;
    for (int i = 2; i < 69; ++i) {
        // The inner left edge as the driver passes it: at the end face where V49 lies past it.
        a[i] = kElement[i] == 49 ? std::fmin(v(49), v(15)) : v(kElement[i]);
        V.set(kElement[i], a[i]);
    }
    auto [outline, piece] = middlePlateOutline(a, V);
    std::vector<std::vector<std::pair<double, double>>> outlines = {outline};
    if (!piece.empty()) outlines.push_back(piece);
    return outlines;
}

int32_t IVTIGH2KT_SOLID11(int32_t* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                          double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                          double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                          double* a57, double* a58, double* a59, double* a60, double* a61, double* a62, double* a63,
                          double* a64, double* a65, double* a66, double* a67, double* a68, std::string_view a69,
                          std::string_view a70, std::string_view a71, std::string* missing, double upperFaceTop) {
    static const char* kName = "IVTIGH2KT_SOLID11";
    const double a[69] = {0,    0,    *a2,  *a3,  *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11, *a12, *a13,
                          *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23, *a24, *a25, *a26, *a27,
                          *a28, *a29, *a30, *a31, *a32, *a33, *a34, *a35, *a36, *a37, *a38, *a39, *a40, *a41,
                          *a42, *a43, *a44, *a45, *a46, *a47, *a48, *a49, *a50, *a51, *a52, *a53, *a54, *a55,
                          *a56, *a57, *a58, *a59, *a60, *a61, *a62, *a63, *a64, *a65, *a66, *a67, *a68};
    Values V;
    for (int i = 2; i < 69; ++i) V.set(kElement[i], a[i]);
    const int32_t R = *a1;
    const double zt = (a[51] - a[25]) / 2, zb = -(a[25] + a[51]) / 2, zm = -a[25] / 2, zh = -a[50] / 2;
    const double zr = (a[25] - a[51]) / 2 - a[50], zk = -(a[28] + a[50]) / 2, cover = (a[25] - a[51]) / 2;
    const double ye = a[44] - a[49] - a[59], yl = -(a[49] + a[59]), xe = a[10] - a[32];
    const double xr1 = a[15] / 2 + a[6] / 2 + a[7] / 2, xr0 = a[15] / 2 + a[6] / 2 - a[7] / 2;
    const double xl1 = -a[15] / 4 - a[22] / 2 + a[9] / 2, xl0 = -a[15] / 4 - a[22] / 2 - a[9] / 2;
    const double xs = a[15] / 2 + a[6], t = CoverSlantTangent(kName, a[63]), yTop = a[27] - a[12];
    const bool variantB = ye > a[23];

    const CoverCorner corner = coverCorner(a, t);
    if (corner.parallel)
        Refuse(kName, "the slanted cover edge at V53 = " + Num(a[63]) + " degrees runs parallel to the +y side");
    const Vec p91 = corner.p91;
    // The top face and the upper end-face pad's top, as the middle plate's outline has them.
    const double topFace = std::fmin(a[17], a[53]), padTop = std::fmin(a[24] / 2 + a[58], yTop);
    // The middle plate's outline, at z = zt, and its piece under the lower pad (if split off there).
    const auto plate = middlePlateOutline(a, V);
    const std::vector<std::pair<double, double>>&xy1 = plate.first, &xyPiece = plate.second;
    const Gh2SpigotCorner spigot = SpigotCorner(V);
    // A first foot as long as its bay or longer stands out under the lower side past the bay's
    // ends -a15/2 and -a22 (see below).
    const bool firstFootFillsBay = !(xl1 < -a[15] / 2 && xl0 > -a[22]);
    const std::vector<Vec> g1 = atLevel(xy1, zt);

    // The cover plates' outline, at z = 0 (upper) and z = -a25 (lower).
    const std::vector<std::pair<double, double>> xy6 = coverOutline(a, t, corner);
    const std::vector<Vec> g6 = atLevel(xy6, 0), g7 = atLevel(xy6, -a[25]);

    // The triangles in the plane y = -a54 between zt and 0, and their copies turned at zh.
    auto turned = [&](std::vector<Vec> corners) {
        for (Vec& p : corners) p.z = -a[50] - p.z;
        return corners;
    };
    const std::vector<Vec> g8 = {{a[15] / 2, -a[54], zt}, {a[15] / 2, -a[54], 0}, {xr0, -a[54], zt}};
    const std::vector<Vec> g9 = {{xs, -a[54], zt}, {xs, -a[54], 0}, {xr1, -a[54], zt}};
    const std::vector<Vec> g10 = {{-a[15] / 2, -a[54], zt}, {-a[15] / 2, -a[54], 0}, {xl1, -a[54], zt}};
    // The ribs between the lower side and the lower-face pads, and their turned copies.
    const double zp = zh + a[61] / 2;
    const std::vector<Vec> g14 = {{xs, -a[54], 0}, {xs, -a[54], zt}, {xr1, -a[12], zt}, {xr1, -a[12], zp}};
    const std::vector<Vec> g15 = {
        {a[15] / 2, -a[54], 0}, {a[15] / 2, -a[54], zt}, {xr0, -a[12], zt}, {xr0, -a[12], zp}};
    const std::vector<Vec> g16 = {
        {-a[15] / 2, -a[54], 0}, {-a[15] / 2, -a[54], zt}, {xl1, -a[12], zt}, {xl1, -a[12], zp}};
    const std::vector<Vec> g17 = {{-a[22], -a[54], zt}, {xl0, -a[12], zt}, {xl0, -a[12], zp}};
    // The triangles at the -x end.
    const std::vector<Vec> g22 = {{-a[3], -a[20] / 2, zt}, {-a[3], -a[20] / 2, 0}, {-a[21], a[24] / 2 - a[58], zt}};
    const std::vector<Vec> g23 = {{-a[3], a[20] / 2, zt}, {-a[21], -a[24] / 2 + a[58], zt}, {-a[3], a[20] / 2, 0}};
    const std::vector<Vec> g24 = {{-a[3], -a[20] / 2, 0}, {-a[21], a[24] / 2 - a[58], zr}, {-a[3], -a[20] / 2, -a[50]}};
    const std::vector<Vec> g25 = {{-a[3], a[20] / 2, 0}, {-a[21], -a[24] / 2 + a[58], zr}, {-a[3], a[20] / 2, -a[50]}};
    // The first block. In variant A its fourth corner has no x of its own: it takes the one that
    // makes the block a parallelogram with its other three corners, P110 + P112 - P111, whose y
    // is the ye the corner has.
    const std::vector<Vec> g26 = variantB ? std::vector<Vec>{{a[10] - a[55], ye, zk},
                                                             {a[10] - a[56], a[23], zk},
                                                             {(a[15] + a[53]) / 4 + a[6] / 2, a[23], zk},
                                                             {(a[15] + a[53]) / 4 + a[6] / 2 - a[55] + a[56], ye, zk}}
                                          : std::vector<Vec>{{a[10] - a[66], a[67], zk},
                                                             {a[10] - a[68], a[67], zk},
                                                             {xe, ye, zk},
                                                             {a[10] - a[66] + xe - (a[10] - a[68]), ye, zk}};
    const double z27 = -5 * a[50] / 6;
    const std::vector<Vec> g27 = {
        {a[10] - a[55], yl, z27}, {a[10] - a[55], -a[54], z27}, {xr1, -a[54], z27}, {xr1, yl, z27}};
    // The triangles at the upper-face boss and at the +y side.
    const double xk = spigot.x, yk = spigot.y;
    const std::vector<Vec> g28 = {{-xk, yk, zt}, {-a[13] / 2, a[52], zt}, {-a[13] / 2, a[52], 0}};
    const std::vector<Vec> g29 = {{xk, yk, zt}, {a[13] / 2, a[52], zt}, {a[13] / 2, a[52], 0}};
    const std::vector<Vec> g30 = {{-xk, yk, zr}, {-a[13] / 2, a[52], zr}, {-a[13] / 2, a[52], -a[50]}};
    const std::vector<Vec> g31 = {{xk, yk, zr}, {a[13] / 2, a[52], zr}, {a[13] / 2, a[52], -a[50]}};
    const double y126 = a[53] / 2 * t + a[64] / 2 - a[65] * t;
    std::vector<Vec> g32 = {{a[53] / 2, y126, zt}, {p91.x, p91.y, 0}};
    if (variantB) g32.push_back({xs, a[23], 0});
    g32.push_back({a[53] / 2, a[23], zt});
    const std::vector<Vec> g33 = turned(g32);

    const std::vector<std::vector<Vec>> ribFaces = {g8,          g9,          g10, turned(g8), turned(g9),  turned(g10),
                                                    g14,         g15,         g16, g17,        turned(g14), turned(g15),
                                                    turned(g16), turned(g17), g22, g23,        g24,         g25};

    // Faces: the plates and pads with their holes.
    const bool drilled = a71 == " 8 " || a71 == "6L " || a71 == "1L ", sleeved = a71 == " 8 " || a71 == "6L ";
    // The upper holes wholly at or above the top, where the upper pad ends: the pad has none, and
    // their sleeves are left out.
    // (So are those wholly above where the left chamfer ends on the end face in the other codes.)
    const bool upperCut = drilled && !(a[58] - a[46] / 2 < upperFaceTop);
    const bool upperAbove = (drilled && !(a[58] - a[46] / 2 < yTop)) || upperCut;
    const Vec x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    std::vector<int32_t> padHoles;
    if (drilled)
        for (double dz : {a[31] / 2, -a[31] / 2}) padHoles.push_back(hole(R, {-a[16], -a[57], zm + dz}, x, y, a[46]));
    // The foot holes drill the lower-face pads where they lie inside them and cut bites out of the
    // side they cross; beside a pad they drill nothing.
    const double xRightHoles = a[5] - a[39], xLeftHoles = -a[39], holeRadius = a[30] / 2;
    const auto [xr0Face, xr1Face] = settledPadEnds(xr0, xr1, xRightHoles, holeRadius);
    const auto [xl0Face, xl1Face] = settledPadEnds(xl0, xl1, xLeftHoles, holeRadius);
    const PadHole rightPlace = padHoleAt(xr0Face, xr1Face, xRightHoles, holeRadius),
                  leftPlace = padHoleAt(xl0Face, xl1Face, xLeftHoles, holeRadius);
    // Holes across the pads' height V25 (their long sides z = zh -+ V25/2) are cut out of the built
    // pads as notches there; holes wholly beside that height drill nothing.
    const FootHoleReach footReach = FootHoleReachOf(a[61], a[8], a[30]);
    const bool drilledFaces = footReach.place == FootHolePlace::Inside;
    std::vector<int32_t> rightHoles, leftHoles;
    for (double dz : {a[8] / 2, -a[8] / 2}) {
        if (!drilledFaces) break;
        if (rightPlace == PadHole::Inside) rightHoles.push_back(hole(R, {xRightHoles, -a[12], zh + dz}, y, x, a[30]));
        if (leftPlace == PadHole::Inside) leftHoles.push_back(hole(R, {xLeftHoles, -a[12], zh + dz}, y, x, a[30]));
    }
    const int32_t f1 = build3d::surface(distinctCornerContour(R, g1));
    // An end face as wide as the housing V31 or wider is its plain end: no chamfers.
    const double face = std::fmin(a[26], a[25]);
    const int32_t f2 = build3d::surface(distinctCornerContour(R, {{xe, ye, zm + face / 2},
                                                                  {xe, a[44] / 2 + a[45] / 2 + yl, 0},
                                                                  {xe, a[44] / 2 - a[45] / 2 + yl, 0},
                                                                  {xe, yl, zm + face / 2},
                                                                  {xe, yl, zm - face / 2},
                                                                  {xe, a[44] / 2 - a[45] / 2 + yl, -a[25]},
                                                                  {xe, a[44] / 2 + a[45] / 2 + yl, -a[25]},
                                                                  {xe, ye, zm - face / 2}}));
    const double y0 = -a[24] / 2 - a[57], y1 = a[24] / 2 - a[57];
    const int32_t f3 = build3d::surface(
        distinctCornerContour(R, {{-a[16], y0, zt}, {-a[16], y1, zt}, {-a[16], y1, zb}, {-a[16], y0, zb}}), padHoles);
    const double zq = zh - a[61] / 2;
    // A lower-face pad's face from x0 to x1: bitten where its foot holes cross its side, else
    // drilled by the holes that lie inside it.
    const auto padFace = [&](double x0, double x1, PadHole place, double xHoles, const std::vector<int32_t>& holes) {
        return place == PadHole::Across && drilledFaces
                   ? bittenPadFace(R, x0, x1, zq, zp, -a[12], xHoles, zh, a[8], holeRadius)
                   : build3d::surface(distinctCornerContour(
                                          R, {{x1, -a[12], zp}, {x1, -a[12], zq}, {x0, -a[12], zq}, {x0, -a[12], zp}}),
                                      holes);
    };
    const int32_t f4 = padFace(xr0Face, xr1Face, rightPlace, xRightHoles, rightHoles);
    const int32_t f5 = padFace(xl0Face, xl1Face, leftPlace, xLeftHoles, leftHoles);
    const int32_t f6 = build3d::surface(distinctCornerContour(R, g6), {hole(R, {0, -a[35], 0}, z, y, a[34])});
    const int32_t f7 = build3d::surface(distinctCornerContour(R, g7), {hole(R, {0, -a[35], -a[25]}, z, y, a[34])});

    build3d::surfaceStyle(a69);
    const std::string middlePlate =
        SizedBy(V, "middle plate", {15, 16, 18, 19, 22, 26, 27, 28, 32, 35, 45, 46, 47, 48, 49, 51,
                                    54, 55, 56, 57, 58, 62, 63, 65, 67, 73, 75, 76, 78, 79, 81, 99});
    const std::initializer_list<int32_t> coverValues = {16, 26, 31, 32, 35, 36, 40, 41, 45, 46, 51, 52,
                                                        53, 54, 55, 56, 58, 63, 67, 75, 76, 78, 79, 81};
    std::vector<build3d::Built> solids = {
        {middlePlate, build3d::extrude(f1, {0, 0, -1}, a[51])},
        {SizedBy(V, "upper cover", coverValues), build3d::extrude(f6, {0, 0, -1}, cover)},
        {SizedBy(V, "lower cover", coverValues), build3d::extrude(f7, {0, 0, 1}, cover)}};
    if (!xyPiece.empty())
        solids.push_back(
            {middlePlate + "'s piece beside the first foot",
             build3d::extrude(build3d::surface(distinctCornerContour(R, atLevel(xyPiece, zt))), {0, 0, -1}, a[51])});
    // The six triangular ribs along +y, the eight at the lower-face pads, the four at the -x end.
    // These last run from the band end -+a20/2 to the third ledge block's edges -+(a24/2 - a58):
    // where the two lie in line the ribs have no width and are left out, named.
    const double endRibWidth = a[24] / 2 - a[58] + a[20] / 2;
    const bool endRibs =
        std::abs(endRibWidth) > kThinnestSolidShare * std::max({a[10], a[16], a[25], a[27], std::abs(a[12])});
    if (!endRibs)
        build3d::optionalPiece("the four ribs at the -x end",
                               "V(65)/2 - V(27) = " + Num(a[24] / 2 - a[58]) +
                                   " in line with the band end -V(67)/2 = " + Num(-a[20] / 2) + ": they have no width",
                               [] { return 0; });
    // The ribs beside the second foot stand from the bay's ends a15/2 and xs to the foot's sides xr0
    // and xr1, on the lower side and down to the pads: a foot as long as its bay V46 leaves them no
    // width, and the model goes without them.
    const double ribScale = std::max({a[10], a[16], a[25], a[27], std::abs(a[12])});
    const bool footFillsBay = !(std::abs(xr0 - a[15] / 2) > kThinnestSolidShare * ribScale);
    if (footFillsBay)
        build3d::optionalPiece("the eight ribs beside the second foot",
                               "the second foot V(47) = " + Num(a[7]) + " as long as its bay V(46) = " + Num(a[6]) +
                                   ": they have no width",
                               [] { return 0; });
    // The ribs beside the first foot likewise, from the bay's ends -a15/2 and -a22 to the foot's
    // sides: a foot as long as its bay V(49) - V(45)/2 or longer leaves them no room.
    if (firstFootFillsBay)
        build3d::optionalPiece("the six ribs beside the first foot",
                               "the first foot V(48) = " + Num(a[9]) + " not shorter than its bay V(49) - V(45)/2 = " +
                                   Num(a[22] - a[15] / 2) + ": they have no room",
                               [] { return 0; });
    for (size_t k = 0; k < ribFaces.size(); ++k) {
        if (k >= 14 && !endRibs) continue;
        if (firstFootFillsBay && (k == 2 || k == 5 || k == 8 || k == 9 || k == 12 || k == 13)) continue;
        if (footFillsBay && (k == 0 || k == 1 || k == 3 || k == 4 || k == 6 || k == 7 || k == 10 || k == 11)) continue;
        const double depth = k < 6 ? a[54] - a[64] / 2 : k < 14 ? a[29] : a[15] / 2 + a[21] + a[6];
        const Vec d = k < 14 ? y : x;
        solids.push_back({"rib " + std::to_string(k + 1),
                          build3d::extrude(build3d::surface(distinctCornerContour(R, ribFaces[k])), d, depth)});
    }
    // The first block, a parallelogram in the plane: where its two rows of corners lie at one level
    // (variant A: the end face's level V32 - V35 - V26 on the shaft-end level V80) or its two
    // corners of a row at one x, it has no area and is left out, named.
    const double scale = std::max({a[10], a[16], a[25], a[27], std::abs(a[12])});
    const auto noSize = [&](double extent) { return !(std::abs(extent) > kThinnestSolidShare * scale); };
    const double blockHeight = ye - (variantB ? a[23] : a[67]),
                 blockWidth = variantB ? g26[1].x - g26[2].x : g26[1].x - g26[0].x;
    if (noSize(blockHeight) || noSize(blockWidth))
        build3d::optionalPiece(
            "the first block",
            noSize(blockHeight) ? "V(32) - V(35) - V(26) = " + Num(ye) + (variantB ? " on V(55) = " : " on V(80) = ") +
                                      Num(variantB ? a[23] : a[67]) + ": it has no height"
                                : (variantB ? "V(16) - V(79) = " + Num(g26[1].x) + " on (V(45) + V(63))/4 + V(46)/2 = "
                                            : "V(16) - V(83) = " + Num(g26[1].x) + " on V(16) - V(82) = ") +
                                      Num(variantB ? g26[2].x : g26[0].x) + ": it has no width",
            [] { return 0; });
    else
        solids.push_back({"first block", build3d::extrude(build3d::surface(distinctCornerContour(R, g26)), z, a[28])});
    // The second block stands from the second foot's end xr1 to the slant's end a10 - a55: a slant
    // ending at that end or inside it (the lower side of no length) leaves it no width, named.
    if (noSize(std::fmax(a[10] - a[55] - xr1, 0)))
        build3d::optionalPiece("the second block",
                               "V(16) - V(78) = " + Num(a[10] - a[55]) +
                                   " not beyond the second foot's end (V(45) + V(46) + V(47))/2 = " + Num(xr1) +
                                   ": it has no width",
                               [] { return 0; });
    else
        solids.push_back(
            {"second block", build3d::extrude(build3d::surface(distinctCornerContour(R, g27)), z, 2 * a[50] / 3)});
    // The boss ribs run from the spigot edges -+a11/2 at the top to the inner edges -+a13/2 at a52:
    // where the two lie in line the ribs have no thickness and are left out, named.
    if (noSize((a[11] - a[13]) / 2)) {
        build3d::optionalPiece("the four boss ribs",
                               "the spigot edges V(57) = " + Num(a[11]) +
                                   " in line with the inner edges V(58) = " + Num(a[13]) + ": they have no thickness",
                               [] { return 0; });
    } else {
        size_t k = 0;
        for (const auto* g : {&g28, &g29, &g30, &g31})
            solids.push_back({"boss rib " + std::to_string(++k),
                              build3d::extrude(build3d::surface(distinctCornerContour(R, *g)), {0, -1, 0}, a[52])});
    }
    // The side ribs stand out from the upper part's side a53/2 to the cover's corner p91 (in variant B
    // to xs too): a corner on that side (variant A: the line to it running up the side, a10 - a60 on
    // a53/2) leaves them no width, and the model goes without both, named.
    const double sideRibWidth = std::max(p91.x, variantB ? xs : p91.x) - a[53] / 2;
    const bool sideRibs = !noSize(sideRibWidth);
    if (!sideRibs)
        build3d::optionalPiece("the side ribs",
                               "their corner x = " + Num(p91.x) + " on the upper part's side V(63)/2 = " +
                                   Num(a[53] / 2) + " (V(16) - V(81) = " + Num(a[10] - a[60]) + "): they have no width",
                               [] { return 0; });
    else
        solids.push_back(
            {"upper side rib", build3d::extrude(build3d::surface(distinctCornerContour(R, g32)), {0, 0, -1}, cover)});
    // The lower side rib is the upper one half-turned at zh: it spans z from -a50 to a25 - a51 - a50,
    // and meets the lower cover plate (from -a25) and the middle plate (from zb) only while a50 is
    // at most a25 + cover. Past that it stands on the last rib at the -x end, the first block or the
    // prisms of the rib groups at the top (3 and 4, a62 wide from the top down to a52) where it
    // reaches them; reaching none it would stand apart below the housing and is left out, named.
    const double meetGap = 1e-9 * std::max({a[10], a[16], a[25], a[50], std::abs(a[12])});
    const auto topRibsHold = [&] {
        const double h = (a[50] - a[28]) / 2, hgt = yTop - a[52];
        if (noSize(h) || noSize(hgt)) return false;
        for (const double z0 : {(a[28] - a[50]) / 2, zk}) {
            // The three prisms of a rib group about x = 0 from the top yTop, as IVTIGH1KT_SOLID11_SUB1
            // builds them, swept down by hgt.
            const double l = a[62], fy = yTop - hgt, fz = z0 == zk ? zk - h : z0 + h;
            const Vec q2{l / 4, yTop, z0}, q3{l / 2, fy, z0}, q4{-l / 4, yTop, z0}, q5{-l / 2, fy, z0},
                q6{l / 2, fy, fz}, q7{-l / 2, fy, fz};
            for (const std::vector<Vec>& face :
                 {std::vector<Vec>{q2, q3, q6}, std::vector<Vec>{q4, q5, q7}, std::vector<Vec>{q2, q6, q7, q4}})
                if (prismsMeet(g33, z, cover, face, Vec{0, -1, 0}, hgt, meetGap)) return true;
        }
        return false;
    };
    const bool lowerRibHeld =
        !(a[50] > a[25] + cover) || (endRibs && prismsMeet(g33, z, cover, g25, x, a[15] / 2 + a[21] + a[6], meetGap)) ||
        (!noSize(blockHeight) && !noSize(blockWidth) && prismsMeet(g33, z, cover, g26, z, a[28], meetGap)) ||
        topRibsHold();
    if (sideRibs && !lowerRibHeld)
        build3d::optionalPiece("the lower side rib",
                               "V(50) = " + Num(a[50]) + " beyond V(31) + (V(31) - V(51))/2 = " + Num(a[25] + cover) +
                                   ": it would stand apart below the housing",
                               [] { return 0; });
    else if (sideRibs)
        solids.push_back(
            {"lower side rib", build3d::extrude(build3d::surface(distinctCornerContour(R, g33)), z, cover)});
    solids.push_back({"end plate", build3d::extrude(f2, x, a[32])});
    const int32_t pad = build3d::extrude(f3, x, a[48]);
    const std::initializer_list<int32_t> endPadValues = {15, 27, 28, 31, 51, 65, 94, 95, 99},
                                         lowerPadValues = {17, 18, 21, 22, 23, 24, 25, 45, 46, 47, 48, 49, 50};
    solids.push_back({SizedBy(V, "first end-face pad", endPadValues), pad});
    int32_t upperPad = 0;
    if (!(padTop < a[24] / 2 + a[58])) {
        upperPad = pad ? build3d::shifted(pad, {0, a[57] + a[58], 0}) : 0;
    } else if (drilled && !upperAbove && a[58] + a[46] / 2 > padTop) {
        upperPad = build3d::extrude(notchedPadFace(R, -a[16], a[58] - a[24] / 2, padTop, zb, zt, a[58],
                                                   {zm + a[31] / 2, zm - a[31] / 2}, a[46] / 2),
                                    x, a[48]);
    } else {
        std::vector<int32_t> upperHoles;
        if (drilled && !upperAbove)
            for (double dz : {a[31] / 2, -a[31] / 2})
                upperHoles.push_back(hole(R, {-a[16], a[58], zm + dz}, x, y, a[46]));
        upperPad = build3d::extrude(build3d::surface(distinctCornerContour(R, {{-a[16], a[58] - a[24] / 2, zt},
                                                                               {-a[16], padTop, zt},
                                                                               {-a[16], padTop, zb},
                                                                               {-a[16], a[58] - a[24] / 2, zb}}),
                                                     upperHoles),
                                    x, a[48]);
    }
    solids.push_back({SizedBy(V, "second end-face pad", endPadValues), upperPad});
    solids.push_back({SizedBy(V, "right lower-face pad", lowerPadValues),
                      notchLowerPad(R, build3d::extrude(f4, y, a[29]), footReach, rightPlace, xRightHoles, zh, a[8],
                                    -a[12], a[29], {xr0Face, xr1Face}, {zq, zp})});
    solids.push_back({SizedBy(V, "left lower-face pad", lowerPadValues),
                      notchLowerPad(R, build3d::extrude(f5, y, a[29]), footReach, leftPlace, xLeftHoles, zh, a[8],
                                    -a[12], a[29], {xl0Face, xl1Face}, {zq, zp})});
    if (footReach.place == FootHolePlace::Beyond)
        build3d::optionalPiece("the foot holes",
                               "V(17)/2 - V(21)/2 = " + Num(a[8] / 2 - a[30] / 2) +
                                   " at or past the foot plate's edge V(25)/2 = " + Num(a[61] / 2) +
                                   ": they lie wholly beside it",
                               [] { return 0; });

    // The sleeves from the end face along +x into the pads.
    if (sleeved && upperAbove)
        build3d::optionalPiece(
            "the two upper sleeves",
            "their holes V(95) = " + Num(a[46]) + " about V(27) = " + Num(a[58]) +
                (upperCut && a[58] - a[46] / 2 < yTop
                     ? " lie wholly above where the left top corner's chamfer ends on the end "
                       "face, " +
                           Num(upperFaceTop)
                     : " lie wholly at or above the top V(19) - V(18) = " + Num(yTop) + " that ends their pad") +
                ": V(27) - V(95)/2 = " + Num(a[58] - a[46] / 2),
            [] { return 0; });
    if (sleeved)
        for (Vec c : {Vec{-a[16], -a[57], zm + a[31] / 2}, Vec{-a[16], -a[57], zm - a[31] / 2},
                      Vec{-a[16], a[58], zm + a[31] / 2}, Vec{-a[16], a[58], zm - a[31] / 2}}) {
            if (upperAbove && c.y == a[58]) continue;
            int32_t at = build3d::at(R, c);
            double d1 = a[46], d2 = kSingle0p84 * a[46], length = a[47], angle = 45;
            solids.push_back({SizedBy(V, "sleeve", {95, 98}), SLD_TAPER_RED(&at, &d1, &d2, &length, &angle)});
        }

    build3d::surfaceStyle(a69);
    const double yl1 = a[49] + a[59];
    const auto ledgeNoSize = [&](std::string_view name, double length) {
        if (name == "first ledge block")
            return noSize(length)
                       ? "3 V(45)/4 + V(49)/2 + V(46)/2 - V(47)/2 - V(48)/2 = " + Num(length) + ": it has no length"
                       : "V(35) + V(26) = " + Num(yl1) + " on V(76) = " + Num(a[54]) + ": it has no width";
        if (name == "second ledge block")
            return noSize(length)
                       ? "V(57) = " + Num(length) + ": it has no length"
                       : "the vertical edges' upper ends V(56) at or above the top V(19) - V(18) = " + Num(yTop) +
                             ": it has no width";
        return noSize(length)
                   ? "-V(49) = " + Num(-a[22]) + " on the left cover edge -V(75) = " + Num(-a[3]) + ": it has no length"
                   : "2 V(27) = " + Num(2 * a[58]) + " on V(65) = " + Num(a[24]) + ": it has no width";
    };
    for (auto [name, x0, y0b, length, width] :
         {std::tuple{"first ledge block", xl1, yl, 3 * a[15] / 4 + a[22] / 2 + a[6] / 2 - a[7] / 2 - a[9] / 2,
                     yl1 - a[54]},
          std::tuple{"second ledge block", -std::fmin(a[11], topFace) / 2, a[52], std::fmin(a[11], topFace),
                     yTop - a[52]},
          std::tuple{"third ledge block", -a[22], a[24] / 2 - a[58], a[22] - a[3], 2 * a[58] - a[24]}}) {
        // A block whose two ends lie in line (the third: the recessed line -V(49) on the left cover
        // edge -V(75)) has no size and is left out, named.
        if (noSize(length) || noSize(width)) {
            build3d::optionalPiece(std::string("the ") + name, ledgeNoSize(name, length), [] { return 0; });
            continue;
        }
        int32_t r = R;
        double bx = x0, by = y0b, bz = zk, bl = length, bw = width, bh = a[28];
        solids.push_back({name, SLD_BLOCK_CORNER(&r, &bx, &by, &bz, &bl, &bw, &bh)});
    }

    // The six rib groups; the last two turned a quarter about z through (-a21, 0, zh).
    const double h = (a[50] - a[28]) / 2, zu = (a[28] - a[50]) / 2;
    const struct {
        int32_t q;
        double x, y, z, w, d;
    } ribs[] = {{1, 0, yl, zu, a[14], yl1 - a[54]},      {3, 0, yl, zk, a[14], yl1 - a[54]},
                {2, 0, yTop, zu, a[62], yTop - a[52]},   {4, 0, yTop, zk, a[62], yTop - a[52]},
                {2, -a[21], 0, zu, a[19], a[21] - a[3]}, {4, -a[21], 0, zk, a[19], a[21] - a[3]}};
    const int32_t p80 = build3d::at(R, {-a[21], 0, zh});
    // All six are (a50 - a28)/2 deep, from the housing's walls V50 in to the bore area V61: walls as
    // wide as the bore area leave them no depth, and the model goes without them.
    const bool ribGroups = !noSize(h);
    if (!ribGroups)
        build3d::optionalPiece("the six rib groups",
                               "the housing's walls V(50) = " + Num(a[50]) +
                                   " as wide as the bore area V(61) = " + Num(a[28]) + ": they have no depth",
                               [] { return 0; });
    // The last two stand from the recess top -a21 to the left cover edge -a3: where the two lie in line
    // they have no height, and the model goes without them.
    const bool endRibGroups = ribs[4].d != 0;
    if (ribGroups && !endRibGroups)
        build3d::optionalPiece("rib groups 5 and 6",
                               "V(73) - V(75) = " + Num(a[21] - a[3]) + ": the recess top on the left cover edge",
                               [] { return 0; });
    // The third and fourth stand from the top down to the vertical edges' upper ends a52: where
    // those lie on the top they have no height, and the model goes without them.
    const bool topRibGroups = !noSize(ribs[2].d);
    if (ribGroups && !topRibGroups)
        build3d::optionalPiece("rib groups 3 and 4",
                               "the vertical edges' upper ends V(56) at or above the top V(19) - V(18) = " + Num(yTop) +
                                   ": they have no height",
                               [] { return 0; });
    for (size_t i = 0; i < 6; ++i) {
        if (!ribGroups || (i >= 4 && !endRibGroups) || ((i == 2 || i == 3) && !topRibGroups)) continue;
        int32_t r = R, q = ribs[i].q;
        double rx = ribs[i].x, ry = ribs[i].y, rz = ribs[i].z, w = ribs[i].w, d = ribs[i].d, hh = h;
        const int32_t group = IVTIGH1KT_SOLID11_SUB1(&r, &q, &rx, &ry, &rz, &w, &d, &hh, missing);
        if (i >= 4 && group) build3d::rotate(group, p80, 90, 0, 0);
        solids.push_back({"rib group " + std::to_string(i + 1), group});
    }

    // The screw and the two cylinders in the covers' bores, in the style a70. A screw that misses
    // the housing below its bottom face stands apart: the model goes without it, naming it.
    build3d::surfaceStyle(a70);
    if (const std::string apart = Gh2ScrewApart(V); !apart.empty()) {
        build3d::optionalPiece("the screw", apart, [] { return 0; });
    } else {
        int32_t p81 = build3d::at(R, {-a[41], -a[42], a[25] / 2 + a[43] / 2 - a[50] - a[51] / 2});
        double d = a[43], hh = 0.7 * a[43], sw = a[43] / 2, depth = 0.15 * a[43], edge = kSingle0p1 * a[43];
        const int32_t screw = SLD_SOCKET_HEAD(&p81, &d, &hh, &sw, &depth, &edge);
        if (screw) build3d::rotate(screw, p81, 0, 0, 270);
        solids.push_back({"screw", screw});
    }
    build3d::surfaceStyle(a70);
    for (auto [zc, turn] : {std::pair{0.0, 90.0}, std::pair{-a[25], 270.0}}) {
        int32_t c = build3d::at(R, {0, -a[35], zc});
        double diameter = a[34], length = cover;
        const int32_t cylinder = CYL_DIAMETER_GEN(&c, &diameter, &length);
        if (cylinder) build3d::rotate(cylinder, c, 0, 0, turn);
        solids.push_back({"cylinder", cylinder});
    }
    return build3d::gatherBuilt(kName, solids, missing);
}

}  // namespace tivrend::ti
