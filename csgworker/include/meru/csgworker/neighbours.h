// The fragments of a cut surface that touch: two fragments of one operand whose edges have the same
// two corners (and no third fragment has that edge), and the fragments that have a corner in
// common. Corners are read on a fine grid: fragments of one cut share the points the cut made, and
// fragments of two triangles cut along their common edge get points that differ in the last bits,
// which the grid takes as one (unless a grid line falls between them: the fragments are then
// simply not linked there).
#pragma once
#include <array>
#include <span>
#include <vector>

#include "meru/csgworker/largepages.h"
#include "meru/csgworker/triangle.h"

namespace meru::csgworker {

class Neighbours {
public:
    // Links the fragments of the list for which `use` is true; corners are read on a grid of step
    // grain.
    template <class Use>
    void Build(std::span<CCSGTriangle* const> fragments, double grain, Use&& use);

    // The fragment across edge k (corners k and k + 1 mod 3) of a fragment, or -1.
    int Across(size_t fragment, int k) const { return across_[fragment * 3 + static_cast<size_t>(k)]; }
    // The number of corner k of a fragment, or -1 for a fragment left out.
    int CornerOf(size_t fragment, int k) const { return cornerId_[fragment * 3 + static_cast<size_t>(k)]; }
    size_t Corners() const { return memberFirst_.empty() ? 0 : memberFirst_.size() - 1; }
    // The fragments at a corner.
    std::span<const int> At(int corner) const {
        const auto c = static_cast<size_t>(corner);
        return {members_.data() + memberFirst_[c], static_cast<size_t>(memberFirst_[c + 1] - memberFirst_[c])};
    }

private:
    using Cell = std::array<long long, 3>;
    // A fragment's corner as listed: the cell it falls in is read again from the fragment where
    // two entries of one hash are compared.
    struct Corner {
        unsigned long long hash;
        int fragment, index;
    };
    bool CellOf(const CCSGPoint& p, Cell& cell) const;
    bool SameCorner(const Corner& a, const Corner& b) const;
    void Add(const CCSGTriangle& t, size_t fragment);
    void NumberCorners();
    void PairEdges();

    double perGrain_ = 1;                       // cells per unit length
    std::span<CCSGTriangle* const> fragments_;  // while building
    template <class T>
    using Array = std::vector<T, LargeAllocator<T>>;
    Array<Corner> corners_;
    Array<int> cornerId_, across_;      // 3 per fragment
    Array<int> memberFirst_, members_;  // per corner, its fragments
};

template <class Use>
void Neighbours::Build(std::span<CCSGTriangle* const> fragments, double grain, Use&& use) {
    perGrain_ = 1 / grain;
    fragments_ = fragments;
    corners_.clear();
    corners_.reserve(fragments.size() * 3);
    cornerId_.assign(fragments.size() * 3, -1);
    across_.assign(fragments.size() * 3, -1);
    for (size_t i = 0; i < fragments.size(); ++i)
        if (use(*fragments[i])) Add(*fragments[i], i);
    NumberCorners();
    PairEdges();
    fragments_ = {};
}

}  // namespace meru::csgworker
