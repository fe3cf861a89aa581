// Cracks: the open edges along one line where two sheets of the result meet, each sheet's sides
// ending at points the other's do not. A crack's points, put in order along its line, give each of
// its edges its stops without searching space for them.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "meru/csgworker/edgestops.h"
#include "meru/csgworker/poller.h"

namespace meru::csgworker {

// How the faces use an open edge (lower, higher): +1 once from lower to higher and never back, -1
// once from higher to lower and never forth, 0 any other way.
inline int8_t RunOf(uint32_t sides, uint32_t down) { return sides != 1 ? int8_t{0} : down ? int8_t{-1} : int8_t{1}; }

// The open edges (given once as (lower, higher), ascending; runs per edge as above; c their ends)
// gathered into cracks: edges joined end to end whose ends all lie within a little less than half of tol of one line.
// Where a crack's edges, cut at all its points, cover each stretch between two neighbouring points
// once each way, the crack closes: the stops of each of its edges (as FindStops gives them) are
// appended to found, foundOf[k] set to their first place and count, and done[k] to 1. The edges
// of other cracks are left as they are, for the search.
void StopsAlongCracks(const std::vector<std::pair<int, int>>& open, const std::vector<int8_t>& runs,
                      const Candidates& c, double tol, Poller* poller, std::vector<std::pair<int, int>>& foundOf,
                      std::vector<int>& found, std::vector<char>& done);

}  // namespace meru::csgworker
