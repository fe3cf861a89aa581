// One union, intersection or difference of two closed triangle meshes.
#pragma once
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "meru/csgworker/cells.h"
#include "meru/csgworker/largepages.h"
#include "meru/csgworker/neighbours.h"
#include "meru/csgworker/partnertree.h"
#include "meru/csgworker/poller.h"
#include "meru/csgworker/polyhedron.h"
#include "meru/csgworker/random.h"
#include "meru/csgworker/tjunctions.h"

namespace meru::csgworker {

enum Operation : int { kUnion = 1, kIntersection = 2, kDifference = 3 };

struct RunStats {
    int coplanarPairs = 0;     // pairs of triangles found coplanar and overlapping
    int overlappingPairs = 0;  // pairs that may cut each other (MayCutEachOther)
    int64_t testedPairs = 0;   // pairs the pairing search handed to MayCutEachOther
    int retried = 0;           // triangles whose ten rays did not agree and that got more rays
    int dropped = 0;           // triangles still undecided after the extra rays
    int byRays = 0;            // triangles classified by their own rays
    int byNeighbours = 0;      // triangles that took the class of a neighbour
    JunctionStats junctions;   // the closing of the result
};

class CCSGAlgorithm {
public:
    explicit CCSGAlgorithm(RunHooks* hooks = nullptr);
    ~CCSGAlgorithm();
    CCSGAlgorithm(const CCSGAlgorithm&) = delete;
    CCSGAlgorithm& operator=(const CCSGAlgorithm&) = delete;

    // Operands; not owned. Both lose their triangles without area when the run starts.
    CCSGPolyhedron* A = nullptr;
    CCSGPolyhedron* B = nullptr;
    // The final pass that closes the result's T-junctions; off only to measure the pass apart.
    bool closeJunctions = true;

    // 1 union, 2 intersection, 3 difference A minus B; any other code gives an empty result.
    // Returns 1 when the run is complete, 0 when the host stopped it.
    int Run(int operation);

    const CCSGPolyhedron* Result() const { return result_.get(); }
    std::unique_ptr<CCSGPolyhedron> TakeResult() { return std::move(result_); }
    const RunStats& Stats() const { return stats_; }

    // Inspection of a finished run (tests).
    const std::vector<CCSGTriangle*>& ResultSet() const { return m_ResultSet; }
    const CellGrid& Cells() const { return grid_; }

    // Decides inside or outside of the other operand by `rays` random rays; `agree` is the
    // smallest margin of inside over outside votes (or the reverse) that decides.
    int Classify(CCSGTriangle& t, int rays, int agree);

private:
    struct Vote {
        int cls;
        bool unanimous;  // every ray agreed
    };
    Vote CastRays(CCSGTriangle& t, int rays, int agree);
    void MarkMovedSurface();
    void Spread(size_t seed);
    void SpreadOffFace(size_t seed);
    // The walk both spreads share: from the seed over the links, to the fragments `joins` accepts,
    // through corners `cornerClear` passes and across edges `edgeClear` passes.
    template <class Joins, class CornerClear, class EdgeClear>
    void SpreadOver(size_t seed, const Neighbours& links, std::vector<char>& cornerSeen, Joins joins,
                    CornerClear cornerClear, EdgeClear edgeClear);
    void Step(int percent);
    void RunSteps(int operation);
    CCSGTriangle* Keep(const CCSGTriangle& t);
    void CopyOperands();
    void FindCoplanarTriangles();
    void ShiftCoplanarTriangles(const std::vector<CCSGTriangle*>& triangles, int code);
    void DiscardPairsByBoundingBox();
    void SplitInterferringTriangles();
    void SplitAgainstPartners(CCSGTriangle* t, std::vector<CCSGTriangle*>& out);
    void OrderSerials(int base);
    void BuildAndFillCells();
    void UndoShifts();
    void ClassifyComponents();
    void ClassifyTriangles();
    void Join(int operation);
    void MakeResult();
    CCSGPoint RandomDirection();

    Poller poller_;
    CsgRandom random_;
    // Triangles in blocks: one allocation per block, addresses never move; Clear reuses the blocks.
    // The first blocks are small, each twice the one before, up to a large page.
    class Arena {
    public:
        Arena() = default;
        ~Arena();
        Arena(const Arena&) = delete;
        Arena& operator=(const Arena&) = delete;
        CCSGTriangle* Add(const CCSGTriangle& t);
        void Clear() { block_ = used_ = 0; }

    private:
        static_assert(std::is_trivially_destructible_v<CCSGTriangle>);
        struct Block {
            CCSGTriangle* triangles;
            size_t capacity;
        };
        std::vector<Block> blocks_;
        size_t block_ = 0, used_ = 0;
    };
    Arena store_;    // every working triangle that outlives its step
    Arena scratch_;  // the fragments of the triangle being split, the cut ones with the rest
    int nextSerial_ = 0;
    int operation_ = 0;

    std::vector<CCSGTriangle*> CpyOpA, CpyOpB, ClassifyCpyOpA, ClassifyCpyOpB;
    std::vector<std::pair<CCSGTriangle*, CCSGTriangle*>> m_Pairs1;
    std::vector<CCSGTriangle*> partnerList_;  // each triangle's partners, at its partnerFirst
    std::vector<CCSGTriangle*> m_ResultSet;   // ascending serial
    std::vector<CCSGTriangle*> m_ATris, m_BTris;
    std::vector<CCSGTriangle*> m_FinalSet;
    // The cuts of the triangle being split: each fragment with the partner that made it (its step in
    // the partner list), its parent and its place among the parent's children, and its own.
    struct Cut {
        CCSGTriangle* t;
        int step, parent, child;
        int first = -1, count = 0;  // children, when cut
    };
    std::vector<Cut> cuts_;
    PartnerTree partnerTree_;
    double scale_ = 0;  // bounds every coordinate of the operands
    CellGrid grid_;
    Neighbours neighbours_;       // of the fragments to classify, by their place in m_ResultSet
    Neighbours movedNeighbours_;  // of those moved off a shared face, likewise
    std::vector<size_t> spreadStack_;
    std::vector<char> cornerSeen_;       // per shared corner of neighbours_
    std::vector<char> movedCornerSeen_;  // of movedNeighbours_
    NearBand spreadBand_;
    std::unique_ptr<CCSGPolyhedron> result_;
    RunStats stats_;
};

}  // namespace meru::csgworker
