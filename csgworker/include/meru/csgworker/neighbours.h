// The fragments of a cut surface that share an edge: two fragments of one operand whose edges have the
// same two corners, read on a fine grid, and no third fragment with that edge. Fragments of one cut
// share the points the cut made; fragments of two triangles cut along their common edge get points
// that differ in the last bits, which the grid takes as one (unless a grid line falls between
// them: the two fragments are then simply not linked).
#pragma once
#include <array>
#include <span>
#include <vector>

#include "meru/csgworker/triangle.h"

namespace meru::csgworker {

class EdgeNeighbours {
public:
    struct Link {
        int other;  // index of the neighbour in the list
        int edge;   // the shared edge: corners edge and edge + 1 (mod 3) of this fragment
    };

    // Links the fragments of the list for which `use` is true; corners are read on a grid of step grain.
    template <class Use>
    void Build(std::span<CCSGTriangle* const> fragments, double grain, Use&& use);

    std::span<const Link> Of(size_t fragment) const {
        return {links_.data() + first_[fragment], static_cast<size_t>(first_[fragment + 1] - first_[fragment])};
    }

private:
    struct Edge {
        unsigned long long hash;
        int fragment, edge;
    };
    using Key = std::array<long long, 6>;
    Key KeyOf(const CCSGTriangle& t, int edge) const;
    void AddEdges(std::span<CCSGTriangle* const> fragments, size_t fragment);
    void Pair(std::span<CCSGTriangle* const> fragments);

    double grain_ = 1;
    std::vector<Edge> edges_;
    std::vector<int> first_;
    std::vector<Link> links_;
};

template <class Use>
void EdgeNeighbours::Build(std::span<CCSGTriangle* const> fragments, double grain, Use&& use) {
    grain_ = grain;
    edges_.clear();
    edges_.reserve(fragments.size() * 3);
    for (size_t i = 0; i < fragments.size(); ++i)
        if (use(*fragments[i])) AddEdges(fragments, i);
    Pair(fragments);
}

}  // namespace meru::csgworker
