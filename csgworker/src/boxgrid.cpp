#include "meru/csgworker/boxgrid.h"

#include <algorithm>
#include <cmath>

namespace meru::csgworker {

namespace {
constexpr int kMaxDim = 128;
}

BoxGrid::BoxGrid(const std::vector<Box>& boxes) : seen_(boxes.size(), 0) {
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
    }
    inverse_ = {inv[0], inv[1], inv[2]};

    size_t cellCount = static_cast<size_t>(dims_[0]) * dims_[1] * dims_[2];
    std::vector<int> count(cellCount + 1, 0);
    auto forCells = [&](const Box& b, auto&& f) {
        int l[3], h[3];
        CellRange(b.min, b.max, l, h);
        for (int k = l[2]; k <= h[2]; ++k)
            for (int j = l[1]; j <= h[1]; ++j)
                for (int i = l[0]; i <= h[0]; ++i) f(static_cast<size_t>(i + dims_[0] * (j + dims_[1] * k)));
    };
    for (const Box& b : boxes) forCells(b, [&](size_t c) { ++count[c + 1]; });
    for (size_t c = 0; c < cellCount; ++c) count[c + 1] += count[c];
    start_ = count;
    entries_.resize(static_cast<size_t>(count[cellCount]));
    for (size_t i = 0; i < boxes.size(); ++i)
        forCells(boxes[i], [&](size_t c) { entries_[static_cast<size_t>(count[c]++)] = static_cast<int>(i); });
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

void BoxGrid::Query(const CCSGPoint& min, const CCSGPoint& max, std::vector<int>& out) {
    out.clear();
    if (entries_.empty()) return;
    int l[3], h[3];
    if (!CellRange(min, max, l, h)) return;
    ++stamp_;
    for (int k = l[2]; k <= h[2]; ++k)
        for (int j = l[1]; j <= h[1]; ++j)
            for (int i = l[0]; i <= h[0]; ++i) {
                size_t c = static_cast<size_t>(i + dims_[0] * (j + dims_[1] * k));
                for (int e = start_[c]; e < start_[c + 1]; ++e) {
                    int index = entries_[static_cast<size_t>(e)];
                    if (seen_[static_cast<size_t>(index)] == stamp_) continue;
                    seen_[static_cast<size_t>(index)] = stamp_;
                    out.push_back(index);
                }
            }
    std::sort(out.begin(), out.end());
}

}  // namespace meru::csgworker
