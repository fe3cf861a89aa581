#include "meru/csgworker/neighbours.h"

#include <algorithm>
#include <cmath>

namespace meru::csgworker {

namespace {

template <size_t N>
unsigned long long hashOf(const std::array<long long, N>& key, int operand) {
    unsigned long long h = 1469598103934665603ull ^ static_cast<unsigned long long>(operand);
    for (long long v : key) {
        h ^= static_cast<unsigned long long>(v);
        h *= 1099511628211ull;
        h ^= h >> 29;
    }
    return h;
}

}  // namespace

// False for a corner beyond the grid's reach or not a number: such a fragment is left unlinked.
bool Neighbours::CellOf(const CCSGPoint& p, Cell& cell) const {
    for (int a = 0; a < 3; ++a) {
        const double c = std::floor(p[a] * perGrain_);
        if (!(std::fabs(c) < 4e18)) return false;
        cell[static_cast<size_t>(a)] = static_cast<long long>(c);
    }
    return true;
}

void Neighbours::Add(const CCSGTriangle& t, size_t fragment) {
    Cell cell[3];
    for (int k = 0; k < 3; ++k)
        if (!CellOf(t.V[k], cell[k])) return;
    for (int k = 0; k < 3; ++k)
        corners_.push_back({hashOf(cell[k], t.operand), cell[k], t.operand, static_cast<int>(fragment), k});
}

void Neighbours::NumberCorners() {
    std::sort(corners_.begin(), corners_.end(), [](const Corner& a, const Corner& b) {
        if (a.hash != b.hash) return a.hash < b.hash;
        if (a.operand != b.operand) return a.operand < b.operand;
        return a.cell != b.cell ? a.cell < b.cell : a.fragment < b.fragment;
    });
    memberFirst_.assign(1, 0);
    members_.resize(corners_.size());
    for (size_t i = 0; i < corners_.size(); ++i) {
        const Corner& c = corners_[i];
        if (i > 0 && (c.operand != corners_[i - 1].operand || c.cell != corners_[i - 1].cell))
            memberFirst_.push_back(static_cast<int>(i));
        cornerId_[static_cast<size_t>(c.fragment) * 3 + static_cast<size_t>(c.index)] =
            static_cast<int>(memberFirst_.size()) - 1;
        members_[i] = c.fragment;
    }
    memberFirst_.push_back(static_cast<int>(corners_.size()));
    corners_ = {};
}

void Neighbours::PairEdges() {
    struct Edge {
        unsigned long long ends;  // the corners' numbers, the lower one first
        int slot;                 // fragment * 3 + edge
    };
    Array<Edge> edges;
    edges.reserve(cornerId_.size());
    for (size_t f = 0; f * 3 < cornerId_.size(); ++f)
        for (size_t k = 0; k < 3; ++k) {
            const int a = cornerId_[f * 3 + k], b = cornerId_[f * 3 + (k + 1) % 3];
            if (a < 0 || b < 0 || a == b) continue;
            const auto lo = static_cast<unsigned long long>(std::min(a, b));
            const auto hi = static_cast<unsigned long long>(std::max(a, b));
            edges.push_back({lo << 32 | hi, static_cast<int>(f * 3 + k)});
        }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.ends < b.ends; });
    // An edge of exactly two fragments links them; copies of one edge link nothing.
    for (size_t run = 0; run < edges.size();) {
        size_t end = run + 1;
        while (end < edges.size() && edges[end].ends == edges[run].ends) ++end;
        if (end - run == 2) {
            const int a = edges[run].slot, b = edges[run + 1].slot;
            across_[static_cast<size_t>(a)] = b / 3;
            across_[static_cast<size_t>(b)] = a / 3;
        }
        run = end;
    }
}

// The edges left unpaired, each seen from both its corners with its direction: at one corner, two
// such edges of different fragments in one direction, the shorter one's far end on the longer one's
// line, overlap along the shorter one. The edges of a corner are swept in the
// order of their directions' x, so that only nearly parallel ones are compared.
void Neighbours::OverlapEdges(std::span<CCSGTriangle* const> fragments, double lineTolerance) {
    // An edge seen from one of its corners: the edge's slot twice, plus one when seen from its
    // second corner; the sweep's key and the length in single precision.
    struct End {
        int corner, end;
        float x, length;
    };
    auto unpaired = [&](size_t slot) {
        const size_t f = slot / 3, k = slot % 3;
        const int a = cornerId_[slot], b = cornerId_[f * 3 + (k + 1) % 3];
        return across_[slot] < 0 && a >= 0 && b >= 0 && a != b;
    };
    // The edge from its corner, in double precision.
    auto from = [&](int end, CCSGPoint& dir, double& length) {
        const auto slot = static_cast<size_t>(end / 2);
        const CCSGTriangle& t = *fragments[slot / 3];
        const CCSGPoint &p = t.V[slot % 3], &q = t.V[(slot % 3 + 1) % 3];
        dir = end % 2 ? p - q : q - p;
        length = dir.Length();
        dir = dir / length;
    };
    size_t count = 0;
    for (size_t slot = 0; slot < across_.size(); ++slot) count += unpaired(slot) ? 2 : 0;
    Array<End> ends;
    ends.reserve(count);
    for (size_t slot = 0; slot < across_.size(); ++slot) {
        if (!unpaired(slot)) continue;
        CCSGPoint dir;
        double length;
        const int end = static_cast<int>(slot) * 2;
        from(end, dir, length);
        if (!(length > 0) || !std::isfinite(length)) continue;
        const size_t f = slot / 3, k = slot % 3;
        ends.push_back({cornerId_[slot], end, static_cast<float>(dir.x), static_cast<float>(length)});
        ends.push_back(
            {cornerId_[f * 3 + (k + 1) % 3], end + 1, static_cast<float>(-dir.x), static_cast<float>(length)});
    }
    alongFirst_.clear();
    along_.clear();
    if (ends.empty()) return;
    std::sort(ends.begin(), ends.end(), [](const End& x, const End& y) {
        return x.corner != y.corner ? x.corner < y.corner : x.x != y.x ? x.x < y.x : x.end < y.end;
    });
    Array<std::pair<int, int>> links;  // slot, fragment
    double reach = 0;                  // of the directions of the corner's edges that may overlap
    for (size_t i = 0; i < ends.size(); ++i) {
        if (i == 0 || ends[i].corner != ends[i - 1].corner) {
            double shortest = ends[i].length;
            for (size_t j = i; j < ends.size() && ends[j].corner == ends[i].corner; ++j)
                shortest = std::min(shortest, static_cast<double>(ends[j].length));
            // The far end of the shorter edge within the tolerance: the angle is below 1.6 times
            // the tolerance over its length, and so is the difference of the unit directions (with
            // the rounding of the keys and lengths to single precision).
            reach = std::min(2.0, 1.7 * lineTolerance / shortest + 1e-6);
        }
        CCSGPoint xDir;
        double xLength = 0;
        from(ends[i].end, xDir, xLength);
        const int xSlot = ends[i].end / 2;
        for (size_t j = i + 1; j < ends.size() && ends[j].corner == ends[i].corner; ++j) {
            if (static_cast<double>(ends[j].x) - static_cast<double>(ends[i].x) > reach) break;
            const int ySlot = ends[j].end / 2;
            if (xSlot / 3 == ySlot / 3) continue;
            CCSGPoint yDir;
            double yLength = 0;
            from(ends[j].end, yDir, yLength);
            if (xDir.Dot(yDir) < 0.5 || !(std::min(xLength, yLength) > 4 * lineTolerance)) continue;
            if (!(xDir.Cross(yDir).Length() * std::min(xLength, yLength) <= lineTolerance)) continue;
            links.push_back({xSlot, ySlot / 3});
            links.push_back({ySlot, xSlot / 3});
        }
    }
    if (links.empty()) return;
    std::sort(links.begin(), links.end());
    links.erase(std::unique(links.begin(), links.end()), links.end());
    alongFirst_.assign(across_.size() + 1, 0);
    for (const auto& [slot, fragment] : links) ++alongFirst_[static_cast<size_t>(slot) + 1];
    for (size_t s = 0; s < across_.size(); ++s) alongFirst_[s + 1] += alongFirst_[s];
    along_.reserve(links.size());
    for (const auto& [slot, fragment] : links) along_.push_back(fragment);
}

}  // namespace meru::csgworker
