// Checks of a view's outline before it is drawn, so that a set the view cannot draw is refused
// naming its values instead of failing in the 2D interface without a word about them. Fillets: the
// interface trims each side by the fillets at its ends, and a side one fillet takes whole (or
// beyond) leaves the fillet at its other end no line to round. Crossings: a line that misses its
// circle, or meets it first beyond its end, has no crossing.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "build3d.h"
#include "draw2d.h"
#include "tivrend/math.h"
#include "tivrend/values.h"
#include "tu_views.h"

namespace tivrend::tu {

namespace {

// What a fillet of radius r at the corner takes of both its sides; 0 where a side has no length.
double taken(const XY& before, const XY& corner, const XY& after, double r) {
    const XY u{corner.x - before.x, corner.y - before.y}, w{after.x - corner.x, after.y - corner.y};
    const double lu = std::hypot(u.x, u.y), lw = std::hypot(w.x, w.y);
    if (r <= 0 || lu == 0 || lw == 0) return 0;
    return FilletTakes(u.x, u.y, w.x, w.y, r);
}

}  // namespace

std::vector<XY> OffsetsFrom(const std::vector<int32_t>& points, int32_t ref) {
    std::vector<XY> xy;
    for (int32_t p : points) {
        const auto [x, y] = draw2d::offsetFrom(p, ref);
        xy.push_back({x, y});
    }
    return xy;
}

std::optional<FilletMisfit> FilletsMisfit(const std::vector<XY>& points, bool closed,
                                          const std::vector<std::pair<int, double>>& corners) {
    const size_t n = points.size();
    if (n < 2) return std::nullopt;
    const size_t sides = closed ? n : n - 1;
    std::vector<double> byCorner(n, 0.0);
    for (const auto& [k, r] : corners) {
        const size_t at = static_cast<size_t>(k);
        if (at >= n || (!closed && (at == 0 || at == n - 1))) continue;
        byCorner[at] = taken(points[(at + n - 1) % n], points[at], points[(at + 1) % n], r);
    }
    for (size_t i = 0; i < sides; ++i) {
        const XY& a = points[i];
        const XY& b = points[(i + 1) % n];
        // A side rounded at one end only may be drawn past its other end, as the 2D interface draws
        // it; a side rounded at both ends must hold the second fillet after the first.
        if (byCorner[i] == 0 || byCorner[(i + 1) % n] == 0) continue;
        const double length = std::hypot(b.x - a.x, b.y - a.y), one = std::max(byCorner[i], byCorner[(i + 1) % n]);
        if (one >= length - 1e-9 * std::max(1.0, length)) return FilletMisfit{length, one};
    }
    return std::nullopt;
}

std::vector<double> FittedRadii(const std::vector<XY>& points, bool closed,
                                const std::vector<std::pair<int, double>>& corners) {
    std::vector<double> radii;
    for (const auto& c : corners) radii.push_back(c.second);
    const size_t n = points.size();
    if (n < 2) return radii;
    // What the fillet at a corner takes of its sides per unit of radius.
    std::vector<double> perUnit(corners.size(), 0.0);
    std::vector<int> byPoint(n, -1);
    for (size_t i = 0; i < corners.size(); ++i) {
        const size_t at = static_cast<size_t>(corners[i].first);
        if (at >= n || (!closed && (at == 0 || at == n - 1))) continue;
        perUnit[i] = taken(points[(at + n - 1) % n], points[at], points[(at + 1) % n], 1.0);
        byPoint[at] = static_cast<int>(i);
    }
    // Each side rounded at both ends whose two fillets together take more than its length (two
    // that meet, as a slot's half circle, fit) shares it between them in the ratio of their radii,
    // with a little straight line left between them; a corner shrinks by the smaller share of its
    // two sides, so that both still hold it.
    const size_t sides = closed ? n : n - 1;
    std::vector<double> scale(corners.size(), 1.0);
    for (size_t s = 0; s < sides; ++s) {
        const int i = byPoint[s], j = byPoint[(s + 1) % n];
        if (i < 0 || j < 0) continue;
        const auto ui = static_cast<size_t>(i), uj = static_cast<size_t>(j);
        const double a = perUnit[ui] * radii[ui], b = perUnit[uj] * radii[uj];
        const double length = std::hypot(points[(s + 1) % n].x - points[s].x, points[(s + 1) % n].y - points[s].y);
        if (a == 0 || b == 0 || a + b <= length + 1e-9 * std::max(1.0, length)) continue;
        const double share = 0.98 * length / (a + b);
        scale[ui] = std::min(scale[ui], share);
        scale[uj] = std::min(scale[uj], share);
    }
    // A fillet shrunk to nothing is left out.
    for (size_t k = 0; k < radii.size(); ++k) {
        radii[k] *= scale[k];
        if (scale[k] < 1 && radii[k] < kKernelTolerance * 10) radii[k] = 0;
    }
    return radii;
}

namespace {

build3d::Planar planar(XY p) { return {p.x, p.y}; }

double distanceToSegment(XY p, XY a, XY b) { return build3d::distanceToSide(planar(a), planar(b), planar(p)); }

double segmentsApart(XY a, XY b, XY c, XY d) { return build3d::sidesApart(planar(a), planar(b), planar(c), planar(d)); }

std::string pointText(XY p) { return std::string("(").append(Num(p.x)).append(", ").append(Num(p.y)).append(")"); }

}  // namespace

std::optional<std::string> OutlineFault(const std::vector<XY>& corners) {
    // A side no longer than the tolerance is a corner the kernel makes one (a cone's tip), and a spike
    // (a corner the outline leaves and comes back from along the same line, no farther than where it
    // came from: a slot of no width) is no part of the face.
    std::vector<XY> points = corners;
    auto near = [](XY p, XY q) { return std::hypot(p.x - q.x, p.y - q.y) <= kKernelTolerance; };
    for (bool changed = true; changed && points.size() >= 2;) {
        changed = false;
        for (size_t i = 0; i < points.size(); ++i) {
            const size_t m = points.size();
            const XY a = points[(i + m - 1) % m], b = points[i], c = points[(i + 1) % m];
            if (near(a, b) || (m >= 3 && distanceToSegment(c, a, b) <= kKernelTolerance)) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                break;
            }
        }
    }
    const size_t n = points.size();
    if (n < 3) return "has fewer than three corners apart";
    auto side = [&](size_t i) {
        return "the side from " + pointText(points[i]) + " to " + pointText(points[(i + 1) % n]);
    };
    for (size_t i = 0; i < n; ++i) {
        // The corner at the end of side i: the next side must not run back along it.
        const XY a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
        const double ux = b.x - a.x, uy = b.y - a.y, wx = c.x - b.x, wy = c.y - b.y;
        const double lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
        if (ux * wx + uy * wy < 0 && std::fabs(ux * wy - uy * wx) <= kKernelTolerance * std::max(lu, lw))
            return "turns back on itself at " + pointText(b);
    }
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing corner
            if (segmentsApart(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n]) <= kKernelTolerance)
                return "has " + side(i) + " meeting " + side(j);
        }
    return std::nullopt;
}

bool MeetsCircle(XY a, XY b, XY c, double r) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (!(length > 0)) return false;
    const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    const double along = (c.x - a.x) * ux + (c.y - a.y) * uy, across = (c.y - a.y) * ux - (c.x - a.x) * uy;
    const double q = r * r - across * across, tol = 1e-9 * (1 + r * r);
    if (!(q >= -tol)) return false;
    const double s = std::sqrt(std::fmax(q, 0.0));
    double first = along - s;
    if (first < -1e-9) first = along + s;
    return first >= -1e-9 && first <= length + 1e-9;
}

void RequireCrossings(const char* routine, const std::vector<CircleCrossing>& crossings, XY centre,
                      const std::string& centreName) {
    for (const CircleCrossing& k : crossings)
        if (!MeetsCircle(k.from, k.to, centre, k.diameter / 2))
            Refuse(routine, std::string(k.what) + " from (" + Num(k.from.x) + ", " + Num(k.from.y) + ") to (" +
                                Num(k.to.x) + ", " + Num(k.to.y) + "), placed by " + k.placedBy +
                                ", does not meet the circle V(" + std::to_string(k.circle) + ") = " + Num(k.diameter) +
                                " across about " + centreName);
}

void RequireFilletsFit(const char* routine, const std::string& name, double value, const std::vector<XY>& points,
                       bool closed, const std::vector<std::pair<int, double>>& corners) {
    const auto misfit = FilletsMisfit(points, closed, corners);
    if (!misfit) return;
    Refuse(routine, name + " = " + Num(value) + " does not fit the outline: a fillet takes " + Num(misfit->taken) +
                        " of a side " + Num(misfit->length) + " long that ends in a second one");
}

}  // namespace tivrend::tu

namespace tivrend::tu {

namespace {

bool samePlace(const XY& a, const XY& b) { return std::hypot(a.x - b.x, a.y - b.y) <= kKernelTolerance; }

// The corner b between a and c turns by nothing: c lies straight on beyond b.
bool straightOn(const XY& a, const XY& b, const XY& c) {
    const XY u{b.x - a.x, b.y - a.y}, w{c.x - b.x, c.y - b.y};
    const double lu = std::hypot(u.x, u.y), lw = std::hypot(w.x, w.y);
    return std::fabs(u.x * w.y - u.y * w.x) <= kKernelTolerance * std::max(lu, lw) && u.x * w.x + u.y * w.y > 0;
}

}  // namespace

KeptXY WithoutEmptySides(const std::vector<XY>& xy, const std::vector<std::pair<int, double>>& rounded) {
    std::vector<size_t> kept;
    for (size_t i = 0; i < xy.size(); ++i)
        if (kept.empty() || !samePlace(xy[kept.back()], xy[i])) kept.push_back(i);
    while (kept.size() > 1 && samePlace(xy[kept.back()], xy[kept.front()])) kept.pop_back();
    if (kept.size() != xy.size())
        for (bool dropped = true; dropped && kept.size() > 3;) {
            dropped = false;
            for (size_t k = 0; k < kept.size() && kept.size() > 3; ++k) {
                const size_t before = kept[(k + kept.size() - 1) % kept.size()], after = kept[(k + 1) % kept.size()];
                if (!straightOn(xy[before], xy[kept[k]], xy[after])) continue;
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(k));
                dropped = true;
            }
        }
    KeptXY out;
    for (size_t k = 0; k < kept.size(); ++k) {
        out.kept.push_back(kept[k]);
        out.points.push_back(xy[kept[k]]);
        for (const auto& [corner, r] : rounded)
            if (static_cast<size_t>(corner) == kept[k]) out.rounded.push_back({static_cast<int>(k), r});
    }
    return out;
}

KeptOutline WithoutEmptySides(const std::vector<int32_t>& points, int32_t ref,
                              const std::vector<std::pair<int, double>>& rounded) {
    const KeptXY xy = WithoutEmptySides(OffsetsFrom(points, ref), rounded);
    if (xy.kept.size() == points.size()) return {points, rounded};
    KeptOutline out{{}, xy.rounded};
    for (size_t i : xy.kept) out.points.push_back(points[i]);
    return out;
}

namespace {

// How many times the closed outline runs round q, counterclockwise counted positive.
int windingAbout(const std::vector<XY>& p, XY q) {
    int w = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const XY a = p[i], b = p[(i + 1) % p.size()];
        const double side = (b.x - a.x) * (q.y - a.y) - (q.x - a.x) * (b.y - a.y);
        if (a.y <= q.y) {
            if (b.y > q.y && side > 0) ++w;
        } else if (b.y <= q.y && side < 0) {
            --w;
        }
    }
    return w;
}

// Where along the side from a to b (0 to 1) the other sides of the outline cross or touch it, with
// its ends; a side lying on it puts in its ends.
std::vector<double> cutsOf(const std::vector<XY>& p, size_t i) {
    const size_t n = p.size();
    const XY a = p[i], b = p[(i + 1) % n];
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    std::vector<double> cuts = {0, 1};
    for (size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        const XY c = p[j], e = p[(j + 1) % n];
        const double vx = e.x - c.x, vy = e.y - c.y, lv = std::hypot(vx, vy);
        if (!(lv > 0)) continue;
        const double wx = c.x - a.x, wy = c.y - a.y, den = dx * vy - dy * vx;
        if (std::fabs(den) > 1e-12 * length * lv) {
            const double t = (wx * vy - wy * vx) / den, u = (wx * dy - wy * dx) / den;
            const double slack = kKernelTolerance / lv;
            if (t > 0 && t < 1 && u >= -slack && u <= 1 + slack) cuts.push_back(t);
        } else if (std::fabs(wx * dy - wy * dx) / length <= kKernelTolerance) {
            for (XY q : {c, e}) {
                const double t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / (length * length);
                if (t > 0 && t < 1) cuts.push_back(t);
            }
        }
    }
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

}  // namespace

namespace {

// The loops of pieces joined end to start; none where a corner has no single piece going on.
std::optional<std::vector<std::vector<XY>>> joinedLoops(const std::vector<std::pair<XY, XY>>& pieces) {
    std::vector<bool> used(pieces.size(), false);
    std::vector<std::vector<XY>> loops;
    for (size_t first = 0; first < pieces.size(); ++first) {
        if (used[first]) continue;
        used[first] = true;
        std::vector<XY> loop = {pieces[first].first};
        for (XY at = pieces[first].second; !samePlace(at, pieces[first].first);) {
            size_t next = pieces.size(), found = 0;
            for (size_t k = 0; k < pieces.size(); ++k)
                if (!used[k] && samePlace(pieces[k].first, at)) next = k, ++found;
            if (found != 1) return std::nullopt;
            used[next] = true;
            loop.push_back(at);
            at = pieces[next].second;
        }
        loops.push_back(loop);
    }
    return loops;
}

double loopArea(const std::vector<XY>& p) {
    double area = 0;
    for (size_t i = 0; i < p.size(); ++i) area += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return area / 2;
}

// The corners with a corner in the place of the one before it (and the last where the first is) left out.
std::vector<XY> distinctCorners(const std::vector<XY>& corners) {
    std::vector<XY> p;
    for (XY c : corners)
        if (p.empty() || !samePlace(c, p.back())) p.push_back(c);
    while (p.size() > 1 && samePlace(p.front(), p.back())) p.pop_back();
    return p;
}

void dropStraightCorners(std::vector<XY>& loop) {
    for (bool changed = true; changed && loop.size() > 3;) {
        changed = false;
        for (size_t i = 0; i < loop.size(); ++i) {
            const size_t m = loop.size();
            const XY a = loop[(i + m - 1) % m], b = loop[i], c = loop[(i + 1) % m];
            const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            if (std::fabs(cross) <= 1e-9 * std::hypot(b.x - a.x, b.y - a.y) * std::hypot(c.x - b.x, c.y - b.y)) {
                loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                break;
            }
        }
    }
}

}  // namespace

std::optional<std::vector<XY>> FilledOutline(const std::vector<XY>& corners) {
    if (!OutlineFault(corners)) return std::nullopt;
    const std::vector<XY> p = distinctCorners(corners);
    const size_t n = p.size();
    if (n < 3) return std::nullopt;
    const double area = loopArea(p);
    if (!(std::fabs(area) > kKernelTolerance * kKernelTolerance)) return std::nullopt;
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (XY q : p) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    const double step = 1e-7 * std::max(1.0, std::hypot(x1 - x0, y1 - y0));
    // The pieces of sides between the covered area (run round either way) and nothing, each with
    // the area on its left.
    std::vector<std::pair<XY, XY>> pieces;
    for (size_t i = 0; i < n; ++i) {
        const XY a = p[i], b = p[(i + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        const std::vector<double> cuts = cutsOf(p, i);
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            const XY q0{a.x + dx * cuts[k], a.y + dy * cuts[k]}, q1{a.x + dx * cuts[k + 1], a.y + dy * cuts[k + 1]};
            if (samePlace(q0, q1)) continue;
            const XY m{(q0.x + q1.x) / 2, (q0.y + q1.y) / 2};
            const XY left{m.x - dy / length * step, m.y + dx / length * step},
                right{m.x + dy / length * step, m.y - dx / length * step};
            const bool coveredLeft = windingAbout(p, left) != 0, coveredRight = windingAbout(p, right) != 0;
            if (coveredLeft == coveredRight) continue;
            const std::pair<XY, XY> piece = coveredLeft ? std::pair{q0, q1} : std::pair{q1, q0};
            const bool twice = std::any_of(pieces.begin(), pieces.end(), [&](const auto& o) {
                return samePlace(o.first, piece.first) && samePlace(o.second, piece.second);
            });
            if (!twice) pieces.push_back(piece);
        }
    }
    const auto loops = joinedLoops(pieces);
    if (!loops || loops->empty()) return std::nullopt;
    // The outer loop runs counterclockwise round the area; every other loop must lie inside it (a
    // hole the pieces close round, which the outline fills), or the area falls apart.
    size_t outer = 0;
    for (size_t k = 1; k < loops->size(); ++k)
        if (loopArea((*loops)[k]) > loopArea((*loops)[outer])) outer = k;
    std::vector<XY> loop = (*loops)[outer];
    if (!(loopArea(loop) > 0)) return std::nullopt;
    for (size_t k = 0; k < loops->size(); ++k)
        if (k != outer && !(loopArea((*loops)[k]) < 0 && windingAbout(loop, (*loops)[k][0]) != 0)) return std::nullopt;
    dropStraightCorners(loop);
    if (area < 0) std::reverse(loop.begin(), loop.end());
    if (loop.size() < 3 || OutlineFault(loop)) return std::nullopt;
    return loop;
}

std::optional<std::vector<XY>> MergedOutline(const std::vector<XY>& corners) {
    if (!OutlineFault(corners)) return std::nullopt;
    const std::vector<XY> p = distinctCorners(corners);
    const size_t n = p.size();
    if (n < 3) return std::nullopt;
    double area = 0, x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (size_t i = 0; i < n; ++i) {
        const XY a = p[i], b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
        x0 = std::min(x0, a.x), x1 = std::max(x1, a.x), y0 = std::min(y0, a.y), y1 = std::max(y1, a.y);
    }
    if (!(std::fabs(area) / 2 > kKernelTolerance * kKernelTolerance)) return std::nullopt;
    const int sense = area > 0 ? 1 : -1;
    const double step = 1e-7 * std::max(1.0, std::hypot(x1 - x0, y1 - y0));
    // The pieces of sides between the covered area and nothing, each with the area on its left.
    struct Piece {
        XY from, to;
    };
    std::vector<Piece> pieces;
    for (size_t i = 0; i < n; ++i) {
        const XY a = p[i], b = p[(i + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        const std::vector<double> cuts = cutsOf(p, i);
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            const XY q0{a.x + dx * cuts[k], a.y + dy * cuts[k]}, q1{a.x + dx * cuts[k + 1], a.y + dy * cuts[k + 1]};
            if (samePlace(q0, q1)) continue;
            const XY m{(q0.x + q1.x) / 2, (q0.y + q1.y) / 2};
            const XY left{m.x - dy / length * step, m.y + dx / length * step},
                right{m.x + dy / length * step, m.y - dx / length * step};
            const int wl = sense * windingAbout(p, left), wr = sense * windingAbout(p, right);
            if (wl < 0 || wr < 0) return std::nullopt;
            if ((wl > 0) == (wr > 0)) continue;
            const Piece piece = wl > 0 ? Piece{q0, q1} : Piece{q1, q0};
            const bool twice = std::any_of(pieces.begin(), pieces.end(), [&](const Piece& o) {
                return samePlace(o.from, piece.from) && samePlace(o.to, piece.to);
            });
            if (!twice) pieces.push_back(piece);
        }
    }
    if (pieces.size() < 3) return std::nullopt;
    std::vector<bool> used(pieces.size(), false);
    std::vector<XY> loop = {pieces[0].from};
    used[0] = true;
    for (XY at = pieces[0].to; !samePlace(at, pieces[0].from);) {
        size_t next = pieces.size(), found = 0;
        for (size_t k = 0; k < pieces.size(); ++k)
            if (!used[k] && samePlace(pieces[k].from, at)) next = k, ++found;
        if (found != 1) return std::nullopt;
        used[next] = true;
        loop.push_back(at);
        at = pieces[next].to;
    }
    if (std::find(used.begin(), used.end(), false) != used.end()) return std::nullopt;
    dropStraightCorners(loop);
    if (sense < 0) std::reverse(loop.begin(), loop.end());
    if (OutlineFault(loop)) return std::nullopt;
    return loop;
}

}  // namespace tivrend::tu
