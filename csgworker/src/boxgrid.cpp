#include "meru/csgworker/boxgrid.h"

#include <algorithm>
#include <cmath>

#include "meru/csgworker/partnertree.h"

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
        ForNearCells(NearBoxTest(corners[i]), l, h, min, max, f);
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

// forCells(i, f) calls f with each cell box i is listed in.
void BoxGrid::Fill(size_t count, auto&& forCells) {
    size_t cellCount = static_cast<size_t>(dims_[0]) * dims_[1] * dims_[2];
    std::vector<int> start(cellCount + 1, 0);
    for (size_t i = 0; i < count; ++i) forCells(i, [&](size_t c) { ++start[c + 1]; });
    for (size_t c = 0; c < cellCount; ++c) start[c + 1] += start[c];
    start_ = start;
    entries_.resize(static_cast<size_t>(start[cellCount]));
    for (size_t i = 0; i < count; ++i)
        forCells(i, [&](size_t c) { entries_[static_cast<size_t>(start[c]++)] = static_cast<int>(i); });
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

// Halves the range on its longest side while the triangle may meet it. A cell's bounds as worked
// out here and the cell a point falls in differ by a rounding, which the margin covers; cells on the
// border take in what lies beyond, which falls in them.
void BoxGrid::ForNearCells(const NearBoxTest& near, const int lo[3], const int hi[3], const CCSGPoint& min,
                           const CCSGPoint& max, auto&& f) const {
    struct Range {
        int lo[3], hi[3];
    };
    Range stack[3 * 8 * 2 + 4];  // a range of at most 128 cells a side halves 21 times at most
    int top = 0;
    stack[top++] = {{lo[0], lo[1], lo[2]}, {hi[0], hi[1], hi[2]}};
    while (top > 0) {
        const Range r = stack[--top];
        double bmin[3], bmax[3];
        for (int a = 0; a < 3; ++a) {
            bmin[a] = r.lo[a] == 0 ? std::min(min[a], origin_[a]) : origin_[a] + r.lo[a] * step_[a];
            bmax[a] = r.hi[a] == dims_[a] - 1 ? std::max(max[a], origin_[a] + dims_[a] * step_[a])
                                              : origin_[a] + (r.hi[a] + 1) * step_[a];
        }
        if (!near.MayMeetBox({bmin[0], bmin[1], bmin[2]}, {bmax[0], bmax[1], bmax[2]}, margin_)) continue;
        int axis = 0;
        for (int a = 1; a < 3; ++a)
            if (r.hi[a] - r.lo[a] > r.hi[axis] - r.lo[axis]) axis = a;
        if (r.hi[axis] == r.lo[axis]) {
            f(static_cast<size_t>(r.lo[0] + dims_[0] * (r.lo[1] + dims_[1] * r.lo[2])));
            continue;
        }
        const int mid = (r.lo[axis] + r.hi[axis]) / 2;
        Range upper = r, lower = r;
        lower.hi[axis] = mid;
        upper.lo[axis] = mid + 1;
        stack[top++] = upper;
        stack[top++] = lower;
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
    ForNearCells(NearBoxTest(v), l, h, min, max, [&](size_t c) { Collect(c, out); });
    std::sort(out.begin(), out.end());
}

}  // namespace meru::csgworker
