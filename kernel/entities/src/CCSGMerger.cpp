/*
 * Welds triangle corners into shared points: a corner joins the nearest entry within kWeldDistance
 * or starts a new one, and an entry sits at the mean of its corners. A hash grid limits each
 * search to 27 cells. m_cells files the index of each entry under the cell of its present
 * position, so whatever moves an entry must refile it.
 */
#include "CCSGMerger.h"

#include <algorithm>
#include <cmath>

#include "CCSGTriangle.h"

namespace {

double distance(const CCSGPoint& a, const CCSGPoint& b) { return (a - b).Length(); }

}  // namespace

// Rounds down, not towards zero: -0.5 and 0.5 cells land in cells -1 and 0, where a plain cast
// would put both in 0.
int64_t CCSGMerger::Cell(double v) { return static_cast<int64_t>(std::floor(v / kWeldDistance)); }

CCSGMerger::CellKey CCSGMerger::Key(int64_t i, int64_t j, int64_t k) {
    // 21 bits per axis; coordinates far outside any model wrap around, which only costs a compare.
    constexpr uint64_t mask = (1u << 21) - 1;
    // Negative cells keep their low 21 bits, so -1 becomes 2097151 and still differs from its
    // neighbours.
    return (static_cast<uint64_t>(i) & mask) | ((static_cast<uint64_t>(j) & mask) << 21) |
           ((static_cast<uint64_t>(k) & mask) << 42);
}

CCSGMerger::CellKey CCSGMerger::KeyOf(const CCSGPoint& p) { return Key(Cell(p.x), Cell(p.y), Cell(p.z)); }

void CCSGMerger::Merge(const std::vector<CCSGTriangle>& triangles) {
    m_entries.clear();
    m_cells.clear();
    for (const CCSGTriangle& t : triangles) {
        for (int i = 0; i < 3; ++i) {
            const CCSGPoint& corner = t.Vertex(i);
            const int near = FindNear(corner);
            if (near < 0)
                AddEntry(corner);
            else
                AddToEntry(near, corner);
        }
    }
}

int CCSGMerger::FindNear(const CCSGPoint& p) const {
    // A corner that is not finite matches nothing and so cannot spoil the mean of an existing
    // entry.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return -1;
    const int64_t ci = Cell(p.x), cj = Cell(p.y), ck = Cell(p.z);
    int best = -1;
    double bestDistance = kWeldDistance;
    // Cells are one weld distance wide, so a point within reach is at most one cell away on each
    // axis.
    for (int64_t i = ci - 1; i <= ci + 1; ++i)
        for (int64_t j = cj - 1; j <= cj + 1; ++j)
            for (int64_t k = ck - 1; k <= ck + 1; ++k) {
                const auto cell = m_cells.find(Key(i, j, k));
                if (cell == m_cells.end()) continue;
                for (int index : cell->second) {
                    const double d = distance(m_entries[index].position, p);
                    // The equality case admits a point at exactly kWeldDistance and settles ties
                    // for the lower index, whatever order the cells are visited in.
                    if (d < bestDistance || (d == bestDistance && (best < 0 || index < best))) {
                        best = index;
                        bestDistance = d;
                    }
                }
            }
    return best;
}

int CCSGMerger::AddEntry(const CCSGPoint& p) {
    m_entries.push_back(Entry{p, {p}, p});
    const int index = static_cast<int>(m_entries.size()) - 1;
    File(index);
    return index;
}

void CCSGMerger::AddToEntry(int index, const CCSGPoint& p) {
    Entry& e = m_entries[index];
    const CellKey before = KeyOf(e.position);
    e.points.push_back(p);
    e.sum += p;
    e.position = e.sum / static_cast<double>(e.points.size());
    // The key was taken before the mean moved, as the old cell can be found only by it; an entry
    // left there would be missed by later searches.
    if (KeyOf(e.position) == before) return;
    auto& old = m_cells[before];
    old.erase(std::find(old.begin(), old.end(), index));
    File(index);
}

void CCSGMerger::File(int index) {
    auto& cell = m_cells[KeyOf(m_entries[index].position)];
    // Keeps the indexes ascending even when an older entry moves in: filing 2 into {1, 5} gives
    // {1, 2, 5}.
    cell.insert(std::lower_bound(cell.begin(), cell.end(), index), index);
}

// Appends in order of first appearance and leaves points already in the vector alone.
void CCSGMerger::Output(std::vector<CBRepPoint>& points) const {
    for (const Entry& e : m_entries) points.emplace_back(e.position.x, e.position.y, e.position.z);
}
