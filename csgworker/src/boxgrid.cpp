#include "meru/csgworker/boxgrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace meru::csgworker {

namespace {
constexpr int kMaxDim = 128;
}

BoxGrid::BoxGrid(const std::vector<Box>& boxes) : seen_(boxes.size(), 0) {
    Shape(boxes);
    if (boxes.empty()) return;
    Fill(boxes.size(), [&](size_t i, auto&& f) {
        int l[3], h[3];
        CellRange(boxes[i].min, boxes[i].max, l, h);
        for (int k = l[2]; k <= h[2]; ++k)
            for (int j = l[1]; j <= h[1]; ++j)
                for (int c = l[0]; c <= h[0]; ++c) f(static_cast<size_t>(c + dims_[0] * (j + dims_[1] * k)));
    });
}

// A triangle comes within margin of a point outside its box by at most margin: the box widened by
// the margin holds every cell the triangle is listed in.
BoxGrid::BoxGrid(const std::vector<Box>& boxes, const std::vector<const CCSGPoint*>& corners, double margin)
    : seen_(boxes.size(), 0) {
    Shape(boxes);
    margin_ = margin;
    if (boxes.empty()) return;
    Fill(boxes.size(), [&](size_t i, auto&& f) {
        const CCSGPoint grow{margin, margin, margin};
        const CCSGPoint min = boxes[i].min - grow, max = boxes[i].max + grow;
        int l[3], h[3];
        CellRange(min, max, l, h);
        ForNearCells(corners[i], l, h, f);
    });
}

void BoxGrid::Shape(const std::vector<Box>& boxes) {
    if (boxes.empty()) {
        start_.assign(2, 0);
        return;
    }
    CCSGPoint lo = boxes[0].min, hi = boxes[0].max;
    for (const Box& b : boxes) {
        lo = {std::min(lo.x, b.min.x), std::min(lo.y, b.min.y), std::min(lo.z, b.min.z)};
        hi = {std::max(hi.x, b.max.x), std::max(hi.y, b.max.y), std::max(hi.z, b.max.z)};
    }
    // The finest grid of near-cubic cells with not many more cells than boxes. (Cells sized by
    // the boxes themselves fail on long thin triangles, such as the sides of a cylinder.)
    double widest = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
    double cellSize = std::isfinite(widest) && widest > 0 ? widest / kMaxDim : 1;
    double target = 4.0 * static_cast<double>(boxes.size()) + 64;
    for (;;) {
        double cells = 1;
        for (int a = 0; a < 3; ++a) {
            double d = std::ceil((hi[a] - lo[a]) / cellSize);
            dims_[a] = std::isfinite(d) ? static_cast<int>(std::clamp(d, 1.0, double(kMaxDim))) : 1;
            cells *= dims_[a];
        }
        if (cells <= target) break;
        cellSize *= 1.25;
    }
    cellSize_ = cellSize;
    origin_ = lo;
    double inv[3];
    for (int a = 0; a < 3; ++a) {
        double extent = hi[a] - lo[a];
        inv[a] = extent > 0 && std::isfinite(extent) ? dims_[a] / extent : 0;
        step_[a] = inv[a] > 0 ? extent / dims_[a] : 0;
    }
    inverse_ = {inv[0], inv[1], inv[2]};
}

// forCells(i, f) calls f with each cell box i is listed in; the cells are found once.
void BoxGrid::Fill(size_t count, auto&& forCells) {
    size_t cellCount = static_cast<size_t>(dims_[0]) * dims_[1] * dims_[2];
    std::vector<int> start(cellCount + 1, 0);
    std::vector<std::pair<int, int>> listed;  // cell, box
    for (size_t i = 0; i < count; ++i)
        forCells(i, [&](size_t c) {
            ++start[c + 1];
            listed.emplace_back(static_cast<int>(c), static_cast<int>(i));
        });
    for (size_t c = 0; c < cellCount; ++c) start[c + 1] += start[c];
    start_ = start;
    entries_.resize(listed.size());
    for (const auto& [c, i] : listed) entries_[static_cast<size_t>(start[static_cast<size_t>(c)]++)] = i;
}

int BoxGrid::CellRange(const CCSGPoint& min, const CCSGPoint& max, int lo[3], int hi[3]) const {
    for (int a = 0; a < 3; ++a) {
        auto cell = [&](double v) {
            double f = std::floor((v - origin_[a]) * inverse_[a]);
            return f >= dims_[a] - 1 ? dims_[a] - 1 : f > 0 ? static_cast<int>(f) : 0;
        };
        lo[a] = cell(min[a]);
        hi[a] = cell(max[a]);
        if (hi[a] < lo[a]) return 0;
    }
    return 1;
}

namespace {

struct Polygon {
    CCSGPoint p[8];
    int n = 0;
};

// The part of the polygon on one side of a plane square to an axis: coordinate a at least bound
// (above) or at most bound.
void clip(const Polygon& in, int a, double bound, bool above, Polygon& out) {
    out.n = 0;
    for (int i = 0; i < in.n; ++i) {
        const CCSGPoint &p = in.p[i], &q = in.p[(i + 1) % in.n];
        const double dp = above ? p[a] - bound : bound - p[a], dq = above ? q[a] - bound : bound - q[a];
        if (dp >= 0) out.p[out.n++] = p;
        if ((dp >= 0) != (dq >= 0)) out.p[out.n++] = p + (q - p) * (dp / (dp - dq));
    }
}

}  // namespace

// The triangle cut into slabs of cells along z, each slab into rows along y, each row's extent
// along x giving its cells; every bound is widened by the margin, which also covers the rounding
// of the cuts and the difference between a cell's bounds as worked out here and the cell a point
// falls in. Cells on the grid's border take in what lies beyond, which falls in them. A triangle
// with a coordinate that is not finite meets every cell of the range.
void BoxGrid::ForNearCells(const CCSGPoint v[3], const int lo[3], const int hi[3], auto&& f) const {
    auto cell = [&](int i, int j, int k) { return static_cast<size_t>(i + dims_[0] * (j + dims_[1] * k)); };
    bool finite = true;
    for (int c = 0; c < 3; ++c) finite = finite && std::isfinite(v[c].x + v[c].y + v[c].z);
    int wide = 0;  // a range one cell across on two axes (a triangle along an axis) is mostly met whole
    for (int a = 0; a < 3; ++a) wide += hi[a] > lo[a];
    if (!finite || wide < 2) {
        for (int k = lo[2]; k <= hi[2]; ++k)
            for (int j = lo[1]; j <= hi[1]; ++j)
                for (int i = lo[0]; i <= hi[0]; ++i) f(cell(i, j, k));
        return;
    }
    // Polygon in, clipped to the cells first..last on axis a; false when nothing is left.
    auto cut = [&](const Polygon& in, int a, int first, int last, Polygon& out) {
        Polygon part;
        const Polygon* from = &in;
        if (first > 0) {
            clip(*from, a, origin_[a] + first * step_[a] - margin_, true, part);
            from = &part;
        }
        if (last < dims_[a] - 1) {
            clip(*from, a, origin_[a] + (last + 1) * step_[a] + margin_, false, out);
        } else {
            out = *from;
        }
        return out.n > 0;
    };
    // The cells on axis a that the polygon's extent, widened by the margin, falls in, within lo..hi.
    auto span = [&](const Polygon& poly, int a, int& first, int& last) {
        double low = poly.p[0][a], high = low;
        for (int i = 1; i < poly.n; ++i) {
            low = std::min(low, poly.p[i][a]);
            high = std::max(high, poly.p[i][a]);
        }
        auto at = [&](double x) {
            const double c = std::floor((x - origin_[a]) * inverse_[a]);
            return c >= dims_[a] - 1 ? dims_[a] - 1 : c > 0 ? static_cast<int>(c) : 0;
        };
        first = std::max(lo[a], at(low - margin_));
        last = std::min(hi[a], at(high + margin_));
        return first <= last;
    };
    Polygon triangle;
    triangle.n = 3;
    for (int c = 0; c < 3; ++c) triangle.p[c] = v[c];
    Polygon slab, row;
    int jFirst, jLast, iFirst, iLast;
    for (int k = lo[2]; k <= hi[2]; ++k) {
        if (!cut(triangle, 2, k, k, slab) || !span(slab, 1, jFirst, jLast)) continue;
        for (int j = jFirst; j <= jLast; ++j) {
            if (!cut(slab, 1, j, j, row) || !span(row, 0, iFirst, iLast)) continue;
            for (int i = iFirst; i <= iLast; ++i) f(cell(i, j, k));
        }
    }
}

void BoxGrid::Collect(size_t c, std::vector<int>& out) {
    for (int e = start_[c]; e < start_[c + 1]; ++e) {
        int index = entries_[static_cast<size_t>(e)];
        if (seen_[static_cast<size_t>(index)] == stamp_) continue;
        seen_[static_cast<size_t>(index)] = stamp_;
        out.push_back(index);
    }
}

void BoxGrid::Query(const CCSGPoint& min, const CCSGPoint& max, std::vector<int>& out) {
    out.clear();
    if (entries_.empty()) return;
    int l[3], h[3];
    if (!CellRange(min, max, l, h)) return;
    ++stamp_;
    for (int k = l[2]; k <= h[2]; ++k)
        for (int j = l[1]; j <= h[1]; ++j)
            for (int i = l[0]; i <= h[0]; ++i) Collect(static_cast<size_t>(i + dims_[0] * (j + dims_[1] * k)), out);
    std::sort(out.begin(), out.end());
}

void BoxGrid::QueryTriangle(const CCSGPoint v[3], const CCSGPoint& min, const CCSGPoint& max, std::vector<int>& out) {
    out.clear();
    if (entries_.empty()) return;
    int l[3], h[3];
    if (!CellRange(min, max, l, h)) return;
    ++stamp_;
    ForNearCells(v, l, h, [&](size_t c) { Collect(c, out); });
}

}  // namespace meru::csgworker
