// The closing pass's second round. Two points made by different cuts a little more than the
// tolerance apart are neither joined nor taken as stops of each other's edges, and a piece's side
// may lie within the tolerance of a point that the whole edge it was cut from misses: a few edges
// stay open. Where any do, the pass is run once more over its own result with a wider band; only
// the ends of the edges still open take part, so the rest of the result is left as it is.
#pragma once
#include <array>
#include <vector>

#include "meru/csgworker/openends.h"
#include "meru/csgworker/point.h"
#include "meru/csgworker/poller.h"
#include "meru/csgworker/tjunctions.h"

namespace meru::csgworker {

// The second round's band, in tolerances: twice the distances at which the first round's joins and
// stops can disagree (the stops lie within the tolerance of a side, so a piece's side runs up to
// the tolerance off the side it was cut from, and a point within the tolerance of the one lies
// within twice of the other). Only the ends of open edges are joined or taken as stops in it, so
// the thin pieces the cuts keep elsewhere stay.
inline constexpr double kGapBand = 4;

// Two long sides from one corner at a very small angle can end many tolerances apart, each end
// within the tolerance of the other's side: both are cut there, and the short edge between the ends
// is used twice each way. Such an edge up to kShortEdge tolerances long is drawn together
// to its lower end before the second round.
inline constexpr double kShortEdge = 1024;

// Whether some edge of the closing pass's result is not matched one to one by an edge running the
// other way, as far as a second round can mend it: a point's edges out and in do not balance, or
// faces made anew use an edge up to kShortEdge tolerances long twice the same way.
// Where the round knows its result balanced (JunctionStats::balanced), only the short edges are
// looked at.
bool HasOpenEdges(const ClosedFaces& out, double tolerance, bool balanced = false);

// A round of the pass over faces given by their corners' indices into distinct points, with the
// ends of their open edges (MarkOpenEnds). In its out.kept, the first piece made anew of face i
// (the one that takes its place) is MadeInPlaceOf(i), which also gives i back; the further pieces
// are -1.
inline int MadeInPlaceOf(int face) { return -2 - face; }
using CloseRound = JunctionStats (*)(std::vector<CCSGPoint> points, std::vector<std::array<int, 3>> faces,
                                     OpenEnds ends, double tolerance, ClosedFaces& out, Poller* poller);

// Where out has open edges (HasOpenEdges, told stats.balanced), draws its short edges used twice
// each way together and runs `round` once more over the faces around the ends of its open edges
// (as it would run over the whole result, whose other faces it leaves as they are) with kGapBand
// times the tolerance; the faces it makes take the places of those they are made from where it
// leaves fewer edges open, and stats.secondRound is set (the counts stay the first round's). The
// faces kept from the triangles stay kept.
void CloseGaps(ClosedFaces& out, double tolerance, Poller* poller, CloseRound round, JunctionStats& stats);

}  // namespace meru::csgworker
