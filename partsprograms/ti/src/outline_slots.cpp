// Slots cut into a closed outline, and the simple-polygon check (see outline_slots.h).
#include "outline_slots.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace tivrend::ti::outline {

namespace {

constexpr double kSame = 1e-9;  // corners closer than this are one (as the faces take them)

struct Crossing {
    size_t side;   // the side from corner `side` to the next one
    double along;  // where on it, 0 at its start and 1 at its end
    double t;      // how far along the ray
    Point at;
};

// Where the line from p along d meets the segment a-b: t along the line, s along the segment;
// nothing when they run parallel.
std::optional<std::pair<double, double>> meet(Point p, Point d, Point a, Point b) {
    const double ex = b.x - a.x, ey = b.y - a.y, det = ex * d.y - d.x * ey;
    const double size = std::hypot(d.x, d.y) * std::hypot(ex, ey);
    if (!(std::abs(det) > 1e-12 * size)) return std::nullopt;
    const double ax = a.x - p.x, ay = a.y - p.y;
    return std::pair{(ex * ay - ax * ey) / det, (d.x * ay - d.y * ax) / det};
}

bool within(double s) { return s >= -kSame && s <= 1 + kSame; }

// The side the ray from p along d meets first.
std::optional<Crossing> firstCrossing(const std::vector<Point>& c, Point p, Point d) {
    std::optional<Crossing> best;
    for (size_t i = 0; i < c.size(); ++i) {
        const auto ts = meet(p, d, c[i], c[(i + 1) % c.size()]);
        if (!ts || !(ts->first > 0) || !within(ts->second)) continue;
        if (!best || ts->first < best->t)
            best = Crossing{
                i, std::clamp(ts->second, 0.0, 1.0), ts->first, {p.x + ts->first * d.x, p.y + ts->first * d.y}};
    }
    return best;
}

// Whether p lies inside the outline (a ray along +x crosses its sides an odd number of times).
bool inside(const std::vector<Point>& c, Point p) {
    bool in = false;
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
        if ((c[i].y > p.y) != (c[j].y > p.y) && p.x < c[j].x + (p.y - c[j].y) * (c[i].x - c[j].x) / (c[i].y - c[j].y))
            in = !in;
    return in;
}

// Whether the segments a0-a1 and b0-b1 meet (also along a common line).
bool segmentsMeet(Point a0, Point a1, Point b0, Point b1) {
    const Point d{a1.x - a0.x, a1.y - a0.y};
    if (const auto ts = meet(a0, d, b0, b1)) return within(ts->first) && within(ts->second);
    // Parallel: they meet only on a common line, where their extents along it overlap.
    const double len = std::hypot(d.x, d.y);
    const double off = std::abs((b0.x - a0.x) * d.y - (b0.y - a0.y) * d.x) / len;
    if (off > kSame) return false;
    const auto along = [&](Point q) { return ((q.x - a0.x) * d.x + (q.y - a0.y) * d.y) / (len * len); };
    const double s0 = along(b0), s1 = along(b1);
    return std::max(s0, s1) >= -kSame && std::min(s0, s1) <= 1 + kSame;
}

double area(const std::vector<Point>& c) {
    double twice = 0;
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) twice += c[j].x * c[i].y - c[i].x * c[j].y;
    return twice / 2;
}

// The corners after the position `from` up to `to` along the outline (corner k at position k).
std::vector<Point> arc(const std::vector<Point>& c, double from, double to) {
    const double n = static_cast<double>(c.size()), span = std::fmod(to - from + n, n);
    std::vector<std::pair<double, size_t>> kept;
    for (size_t k = 0; k < c.size(); ++k) {
        const double rel = std::fmod(static_cast<double>(k) - from + n, n);
        if (rel > 0 && rel <= span) kept.push_back({rel, k});
    }
    std::sort(kept.begin(), kept.end());
    std::vector<Point> points;
    for (const auto& [rel, k] : kept) points.push_back(c[k]);
    return points;
}

// The corners from the outline's first one when it is among them.
std::vector<Point> fromFirst(std::vector<Point> cut, Point first) {
    const auto at = std::find_if(cut.begin(), cut.end(), [&](Point p) { return p.x == first.x && p.y == first.y; });
    if (at != cut.end()) std::rotate(cut.begin(), at, cut.end());
    return cut;
}

}  // namespace

std::optional<std::vector<Point>> cutSlot(const std::vector<Point>& c, Point innerA, Point innerB, Point direction) {
    if (c.size() < 3 || !inside(c, innerA) || !inside(c, innerB)) return std::nullopt;
    const std::optional<Crossing> a = firstCrossing(c, innerA, direction), b = firstCrossing(c, innerB, direction);
    if (!a || !b) return std::nullopt;
    for (size_t i = 0; i < c.size(); ++i)
        if (segmentsMeet(innerA, innerB, c[i], c[(i + 1) % c.size()])) return std::nullopt;
    const double pa = static_cast<double>(a->side) + a->along, pb = static_cast<double>(b->side) + b->along;
    if (pa == pb) return std::nullopt;
    // The slot takes away one of the two pieces of the outline between its edges' crossings: the
    // smaller, which lies between its edges.
    std::vector<Point> first = arc(c, pb, pa), second = arc(c, pa, pb);
    first.insert(first.end(), {a->at, innerA, innerB, b->at});
    second.insert(second.end(), {b->at, innerB, innerA, a->at});
    return fromFirst(std::abs(area(first)) >= std::abs(area(second)) ? first : second, c[0]);
}

bool isSimple(const std::vector<Point>& corners) {
    std::vector<Point> c;
    for (const Point& p : corners)
        if (c.empty() || std::abs(p.x - c.back().x) >= kSame || std::abs(p.y - c.back().y) >= kSame) c.push_back(p);
    while (c.size() > 1 && std::abs(c.front().x - c.back().x) < kSame && std::abs(c.front().y - c.back().y) < kSame)
        c.pop_back();
    const size_t n = c.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            const Point a0 = c[i], a1 = c[(i + 1) % n], b0 = c[j], b1 = c[(j + 1) % n];
            if (!neighbours && segmentsMeet(a0, a1, b0, b1)) return false;
            // Neighbours meet only at their common corner: not folded back along each other.
            if (neighbours) {
                const Point shared = j == i + 1 ? a1 : a0, p = j == i + 1 ? a0 : a1, q = j == i + 1 ? b1 : b0;
                const double cross = (p.x - shared.x) * (q.y - shared.y) - (p.y - shared.y) * (q.x - shared.x);
                const double dot = (p.x - shared.x) * (q.x - shared.x) + (p.y - shared.y) * (q.y - shared.y);
                if (std::abs(cross) <= kSame * std::hypot(p.x - shared.x, p.y - shared.y) *
                                           std::hypot(q.x - shared.x, q.y - shared.y) &&
                    dot > 0)
                    return false;
            }
        }
    return true;
}

// Where the segments a0-a1 and b0-b1 cross, if they do (ends included).
std::optional<Point> segmentCrossing(Point a0, Point a1, Point b0, Point b1) {
    const double dax = a1.x - a0.x, day = a1.y - a0.y, dbx = b1.x - b0.x, dby = b1.y - b0.y;
    const double det = dax * dby - day * dbx;
    if (!(std::abs(det) > 1e-12 * (std::abs(dax) + std::abs(day)) * (std::abs(dbx) + std::abs(dby))))
        return std::nullopt;
    const double u = ((b0.x - a0.x) * dby - (b0.y - a0.y) * dbx) / det;
    const double v = ((b0.x - a0.x) * day - (b0.y - a0.y) * dax) / det;
    const double e = 1e-9;
    if (u < -e || u > 1 + e || v < -e || v > 1 + e) return std::nullopt;
    return Point{a0.x + u * dax, a0.y + u * day};
}

}  // namespace tivrend::ti::outline
