// The ends of the open edges of a closed result that is closed almost everywhere: a second round of
// the closing pass needs them over the whole result, where only a few points are marked.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace meru::csgworker {

// Two points between which more than one face runs up (from the lower index to the higher), with
// the number of faces running up and down.
struct RepeatedEdge {
    int lower, higher;
    int up, down;
};

// Per point, 0 where it ends an edge not matched one to one by an edge running the other way, -1
// elsewhere; count: the number of points marked 0; repeated: the edges run up more than once, in
// no order.
struct OpenEnds {
    std::vector<int> of;
    size_t count = 0;
    std::vector<RepeatedEdge> repeated;
};

// The ends of the open edges of the faces over pointCount points: a point whose edges out and in do
// not balance (with the same mixes of the neighbours' indices as the closing pass's own marking,
// so that a sum of mixes coming to 0 by chance falls alike), the ends of an edge from a point to
// itself, and the ends of an edge that more than one face runs along the same way.
OpenEnds MarkOpenEnds(const std::vector<std::array<int, 3>>& faces, size_t pointCount);

}  // namespace meru::csgworker
