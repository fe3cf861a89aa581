#include "meru/csgworker/algorithm.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <span>

#include "meru/csgworker/boxgrid.h"
#include "meru/csgworker/coplanar.h"
#include "meru/csgworker/partnertree.h"
#include "meru/csgworker/tjunctions.h"
#include "meru/csgworker/triangletree.h"
#include "meru/trace.h"

namespace meru::csgworker {

namespace {

bool bySerial(const CCSGTriangle* a, const CCSGTriangle* b) { return a->serial < b->serial; }

}  // namespace

CCSGAlgorithm::CCSGAlgorithm(RunHooks* hooks) : poller_(hooks) {}

CCSGAlgorithm::~CCSGAlgorithm() = default;

int CCSGAlgorithm::Run(int operation) {
    try {
        RunSteps(operation);
        return 1;
    } catch (const RunAborted&) {
        result_.reset();
        return 0;
    }
}

void CCSGAlgorithm::Step(int percent) {
    poller_.PostProgress(percent);
    poller_.CheckAbort();
}

void CCSGAlgorithm::RunSteps(int operation) {
    A->RemoveDegeneratedTriangles();
    B->RemoveDegeneratedTriangles();
    Step(3);
    m_ResultSet.clear();
    operation_ = operation;
    Step(4);
    CopyOperands();
    Step(5);  // boxes and centroids are made with the copies
    Step(6);
    Step(7);  // pairs are formed where their boxes can meet, below
    Step(8);
    FindCoplanarTriangles();
    Step(9);
    if (!CpyOpA.empty() && !CpyOpB.empty()) {
        ShiftCoplanarTriangles(CpyOpA, 0);
        ShiftCoplanarTriangles(CpyOpB, 0);
    }
    Step(10);
    DiscardPairsByBoundingBox();
    Step(12);
    SplitInterferringTriangles();
    Step(14);
    BuildAndFillCells();
    Step(24);
    UndoShifts();
    Step(26);
    ShiftCoplanarTriangles(m_ResultSet, operation_);
    Step(28);
    ClassifyComponents();
    Step(30);
    ClassifyTriangles();
    Step(80);
    UndoShifts();
    Step(90);
    Join(operation_);
    MakeResult();
    Step(100);
    if (stats_.retried > 0)
        trace::printf("merucadc: %d triangles undecided after 10 rays, %d still undecided and dropped", stats_.retried,
                      stats_.dropped);
}

// The result's triangles, made once: closed first where asked, from the corners of the pieces. The
// result is the run's largest array written once: it is written into huge pages where it can be.
void CCSGAlgorithm::MakeResult() {
    result_ = std::make_unique<CCSGPolyhedron>();
    std::vector<CCSGTriangle>& out = result_->triangles;
    if (!closeJunctions) {
        out.reserve(m_FinalSet.size());
        AdviseLargePages(out.data(), out.capacity() * sizeof(CCSGTriangle));
        for (const CCSGTriangle* t : m_FinalSet) {
            CCSGTriangle copy(t->V[0], t->V[1], t->V[2]);
            copy.ComputeCentroid();
            copy.ComputeBox();
            out.push_back(std::move(copy));
        }
        return;
    }
    std::vector<const CCSGPoint*> corners;
    corners.reserve(m_FinalSet.size());
    for (const CCSGTriangle* t : m_FinalSet) corners.push_back(t->V);
    ClosedFaces closed;
    stats_.junctions = CloseTJunctions(corners, closed, &poller_);
    out.reserve(closed.faces.size());
    AdviseLargePages(out.data(), out.capacity() * sizeof(CCSGTriangle));
    for (const auto& f : closed.faces) out.push_back(MakeResultTriangle(f, closed.points));
}

CCSGAlgorithm::Arena::~Arena() {
    for (const Block& b : blocks_) LargeAllocator<CCSGTriangle>().deallocate(b.triangles, b.capacity);
}

CCSGTriangle* CCSGAlgorithm::Arena::Add(const CCSGTriangle& t) {
    if (block_ < blocks_.size() && used_ == blocks_[block_].capacity) {
        ++block_;
        used_ = 0;
    }
    if (block_ == blocks_.size()) {
        // Storage only: each triangle is written once, when it is added.
        constexpr size_t kLarge = kLargePage / sizeof(CCSGTriangle);
        const size_t capacity = blocks_.size() < 5 ? std::min(size_t{256} << blocks_.size(), kLarge) : kLarge;
        blocks_.push_back({LargeAllocator<CCSGTriangle>().allocate(capacity), capacity});
    }
    return new (blocks_[block_].triangles + used_++) CCSGTriangle(t);
}

CCSGTriangle* CCSGAlgorithm::Keep(const CCSGTriangle& t) {
    CCSGTriangle* kept = store_.Add(t);
    kept->serial = nextSerial_++;
    return kept;
}

void CCSGAlgorithm::CopyOperands() {
    CpyOpA.clear();
    CpyOpB.clear();
    ClassifyCpyOpA.clear();
    ClassifyCpyOpB.clear();
    auto copy = [&](const CCSGPolyhedron& mesh, int operand, std::vector<CCSGTriangle*>& work,
                    std::vector<CCSGTriangle*>& surface) {
        for (const CCSGTriangle& source : mesh.triangles) {
            poller_.tick(512);
            CCSGTriangle t(source.V[0], source.V[1], source.V[2]);
            t.operand = operand;
            if (t.TestWithoutArea()) continue;
            t.ComputeCentroid();
            t.ComputeBox();
            work.push_back(Keep(t));
            surface.push_back(Keep(t));
        }
    };
    copy(*A, 1, CpyOpA, ClassifyCpyOpA);
    copy(*B, 2, CpyOpB, ClassifyCpyOpB);
}

void CCSGAlgorithm::FindCoplanarTriangles() {
    stats_.coplanarPairs = csgworker::FindCoplanarTriangles(CpyOpA, CpyOpB, poller_);
}

void CCSGAlgorithm::ShiftCoplanarTriangles(const std::vector<CCSGTriangle*>& triangles, int code) {
    for (CCSGTriangle* t : triangles) {
        poller_.tick(512);
        if (t->coplanar != 0) t->ShiftCoplanar(code);
    }
}

void CCSGAlgorithm::DiscardPairsByBoundingBox() {
    // The run's scale, for every tolerance from here on: the largest coordinate of either operand.
    scale_ = 0;
    for (auto* list : {&CpyOpA, &CpyOpB})
        for (const CCSGTriangle* t : *list)
            for (int a = 0; a < 3; ++a) scale_ = std::max({scale_, std::fabs(t->boxMin[a]), std::fabs(t->boxMax[a])});
    m_Pairs1.clear();
    if (CpyOpA.empty() || CpyOpB.empty()) {
        // Nothing to cut against: the other operand's triangles are classified whole.
        for (CCSGTriangle* t : CpyOpA) m_ResultSet.push_back(t);
        for (CCSGTriangle* t : CpyOpB) m_ResultSet.push_back(t);
        return;
    }
    // The tree holds the operand of fewer triangles, the other one's triangles ask it for those that
    // come near them. The pairs are then put in the order of A's triangles, and of B's for one of A.
    // MayCutEachOther keeps no pair farther apart than its margin, which this one doubles.
    const bool overA = CpyOpA.size() < CpyOpB.size();
    const std::vector<CCSGTriangle*>& listed = overA ? CpyOpA : CpyOpB;
    const std::vector<CCSGTriangle*>& asking = overA ? CpyOpB : CpyOpA;
    std::vector<BoxGrid::Box> boxes;
    std::vector<const CCSGPoint*> corners;
    boxes.reserve(listed.size());
    corners.reserve(listed.size());
    for (const CCSGTriangle* t : listed) {
        boxes.push_back({t->boxMin, t->boxMax});
        corners.push_back(t->V);
    }
    TriangleTree tree(corners, 2 * kApartRelative * scale_);
    std::vector<int> near;
    std::vector<std::pair<int, int>> pairs;  // A's index, B's
    for (size_t q = 0; q < asking.size(); ++q) {
        poller_.tick(256);
        const CCSGPoint &min = asking[q]->boxMin, &max = asking[q]->boxMax;
        tree.Query(asking[q]->V, near);
        for (int i : near) {
            // Boxes that do not even touch, told from the copy of the boxes alone.
            const BoxGrid::Box& box = boxes[static_cast<size_t>(i)];
            if (box.max.x < min.x || max.x < box.min.x || box.max.y < min.y || max.y < box.min.y || box.max.z < min.z ||
                max.z < box.min.z)
                continue;
            const auto [a, b] = overA ? std::pair{i, static_cast<int>(q)} : std::pair{static_cast<int>(q), i};
            ++stats_.testedPairs;
            if (MayCutEachOther(*CpyOpA[static_cast<size_t>(a)], *CpyOpB[static_cast<size_t>(b)]))
                pairs.emplace_back(a, b);
        }
    }
    std::sort(pairs.begin(), pairs.end());
    m_Pairs1.reserve(pairs.size());
    for (const auto& [a, b] : pairs)
        m_Pairs1.emplace_back(CpyOpA[static_cast<size_t>(a)], CpyOpB[static_cast<size_t>(b)]);
    stats_.overlappingPairs = static_cast<int>(m_Pairs1.size());
    // Each triangle's partners in the order of the pairs, in one list.
    for (auto& [a, b] : m_Pairs1) {
        ++a->partnerCount;
        ++b->partnerCount;
    }
    int first = 0;
    for (auto* list : {&CpyOpA, &CpyOpB})
        for (CCSGTriangle* t : *list) {
            t->partnerFirst = first;
            first += t->partnerCount;
            t->partnerCount = 0;
        }
    partnerList_.assign(static_cast<size_t>(first), nullptr);
    for (auto& [a, b] : m_Pairs1) {
        partnerList_[static_cast<size_t>(a->partnerFirst + a->partnerCount++)] = b;
        partnerList_[static_cast<size_t>(b->partnerFirst + b->partnerCount++)] = a;
    }
    for (auto* list : {&CpyOpA, &CpyOpB})
        for (CCSGTriangle* t : *list)
            if (t->partnerCount == 0) m_ResultSet.push_back(t);
}

// Each fragment is tried against the partners after the one that made it, in the partners' order,
// until one cuts it; the partner tree leaves out those that cannot. This makes the fragments of a walk
// over the partners that cuts every fragment in turn, and their serials are then put in that walk's
// order: by the partner that made them, then by their parent's place among the fragments of the
// moment (its place in the tree of cuts, read from left to right), then by their place in the cut.
void CCSGAlgorithm::SplitAgainstPartners(CCSGTriangle* t, std::vector<CCSGTriangle*>& out) {
    const std::span<CCSGTriangle* const> partners(partnerList_.data() + t->partnerFirst,
                                                  static_cast<size_t>(t->partnerCount));
    partnerTree_.Build(*t, partners, scale_);
    // The fragments are made in scratch storage: only the ones left uncut are kept.
    scratch_.Clear();
    cuts_.assign(1, {t, -1, -1, 0});
    std::vector<int> stack{0};
    SplitPieces made;
    while (!stack.empty()) {
        const int index = stack.back();
        stack.pop_back();
        CCSGTriangle& q = *cuts_[static_cast<size_t>(index)].t;
        partnerTree_.Start(q, cuts_[static_cast<size_t>(index)].step);
        for (int step = partnerTree_.Next(); step >= 0; step = partnerTree_.Next()) {
            poller_.tick(256);
            if (!CutByPartner(q, *partners[static_cast<size_t>(step)], made)) continue;
            const int first = static_cast<int>(cuts_.size());
            for (int c = 0; c < made.count; ++c)
                cuts_.push_back({scratch_.Add(made.child[static_cast<size_t>(c)]), step, index, c});
            cuts_[static_cast<size_t>(index)].first = first;
            cuts_[static_cast<size_t>(index)].count = made.count;
            for (int c = made.count - 1; c >= 0; --c) stack.push_back(first + c);
            break;
        }
    }
    if (cuts_.size() == 1) {
        out.push_back(t);
        return;
    }
    // Serials as if every fragment had been kept when it was made.
    OrderSerials(nextSerial_);
    nextSerial_ += static_cast<int>(cuts_.size()) - 1;
    for (const Cut& c : cuts_)
        if (c.first < 0) out.push_back(store_.Add(*c.t));
}

void CCSGAlgorithm::OrderSerials(int base) {
    std::vector<int> rank(cuts_.size()), stack{0};
    int next = 0;
    while (!stack.empty()) {
        const Cut& c = cuts_[static_cast<size_t>(stack.back())];
        rank[static_cast<size_t>(stack.back())] = next++;
        stack.pop_back();
        for (int k = c.count - 1; k >= 0; --k) stack.push_back(c.first + k);
    }
    std::vector<int> made(cuts_.size() - 1);
    for (size_t i = 0; i < made.size(); ++i) made[i] = static_cast<int>(i + 1);
    std::sort(made.begin(), made.end(), [&](int a, int b) {
        const Cut& x = cuts_[static_cast<size_t>(a)];
        const Cut& y = cuts_[static_cast<size_t>(b)];
        if (x.step != y.step) return x.step < y.step;
        if (x.parent != y.parent) return rank[static_cast<size_t>(x.parent)] < rank[static_cast<size_t>(y.parent)];
        return x.child < y.child;
    });
    for (size_t i = 0; i < made.size(); ++i) cuts_[static_cast<size_t>(made[i])].t->serial = base + static_cast<int>(i);
}

void CCSGAlgorithm::SplitInterferringTriangles() {
    m_ATris.clear();
    m_BTris.clear();
    for (CCSGTriangle* t : CpyOpA)
        if (t->partnerCount > 0) m_ATris.push_back(t);
    for (CCSGTriangle* t : CpyOpB)
        if (t->partnerCount > 0) m_BTris.push_back(t);
    for (auto* list : {&m_ATris, &m_BTris})
        for (CCSGTriangle* t : *list) {
            poller_.tick(32);
            SplitAgainstPartners(t, m_ResultSet);
        }
    std::sort(m_ResultSet.begin(), m_ResultSet.end(), bySerial);
}

void CCSGAlgorithm::BuildAndFillCells() {
    CCSGPoint lo{kLargest, kLargest, kLargest}, hi{-kLargest, -kLargest, -kLargest};
    for (auto* list : {&CpyOpA, &CpyOpB})
        for (const CCSGTriangle* t : *list) {
            poller_.tick(512);
            lo = {std::min(lo.x, t->boxMin.x), std::min(lo.y, t->boxMin.y), std::min(lo.z, t->boxMin.z)};
            hi = {std::max(hi.x, t->boxMax.x), std::max(hi.y, t->boxMax.y), std::max(hi.z, t->boxMax.z)};
        }
    grid_.BuildCells(lo, hi);
    Step(16);  // neighbours follow from the cell indices
    Step(18);
    grid_.AssignAll(m_ResultSet, poller_);
    grid_.UpdateStates();
    grid_.AssignSurface(kASurface, ClassifyCpyOpA);
    grid_.AssignSurface(kBSurface, ClassifyCpyOpB);
    Step(20);
    grid_.BuildComponents(poller_);
    Step(22);
    grid_.CollectComponentTriangles(poller_);
}

void CCSGAlgorithm::UndoShifts() {
    for (CCSGTriangle* t : m_ResultSet) {
        poller_.tick(512);
        t->UndoShift();
    }
}

void CCSGAlgorithm::Join(int operation) {
    m_FinalSet.clear();
    for (CCSGTriangle* t : m_ResultSet) {
        poller_.tick(512);
        if (!t->classified) continue;
        bool take = false;
        switch (operation) {
        case kUnion: take = t->cls == kAOutside || t->cls == kBOutside; break;
        case kIntersection: take = t->cls == kAInside || t->cls == kBInside; break;
        case kDifference:
            take = t->cls == kAOutside || t->cls == kBInside;
            if (t->cls == kBInside) t->Flip();
            break;
        default: break;
        }
        if (take) m_FinalSet.push_back(t);
    }
}

}  // namespace meru::csgworker
