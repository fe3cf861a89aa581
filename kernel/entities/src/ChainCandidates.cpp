#include "ChainCandidates.h"

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace {

// Coordinates at least this far from 0 differ by so much when they differ at all that the
// square of the difference is not zero.
constexpr double kSmallest = 1e-140;

}  // namespace

std::size_t ChainCandidates::PlaceHash::operator()(const Place& p) const {
    const std::hash<double> h;
    return h(p.x) ^ (h(p.y) * 0x9E3779B97F4A7C15ULL) ^ (h(p.z) * 0xC2B2AE3D27D4EB4FULL);
}

// Finite, and each coordinate 0 or not near it: two such places at distance 0 are the same.
bool ChainCandidates::exactPlace(const CVec3& p) {
    for (double c : {p.x, p.y, p.z})
        if (!std::isfinite(c) || (c != 0 && std::fabs(c) < kSmallest)) return false;
    return true;
}

ChainCandidates::ChainCandidates(std::vector<CVec3> begins, std::vector<CVec3> ends)
    : m_begin(std::move(begins)), m_end(std::move(ends)), m_next(m_begin.size(), kNone), m_prev(m_begin.size(), kNone),
      m_taken(m_begin.size(), true) {
    std::size_t last = kNone;
    for (std::size_t s = 1; s < m_begin.size(); ++s) {
        m_taken[s] = false;
        m_prev[s] = last;
        (last == kNone ? m_first : m_next[last]) = s;
        last = s;
        m_exact = m_exact && exactPlace(m_begin[s]) && exactPlace(m_end[s]);
    }
    if (!m_exact) return;
    m_at.reserve(2 * m_begin.size());
    for (std::size_t s = 1; s < m_begin.size(); ++s) {
        // Adding 0 makes -0 and 0 one place, as they are for the distance.
        m_at[{m_begin[s].x + 0.0, m_begin[s].y + 0.0, m_begin[s].z + 0.0}].ends.push_back(2 * s);
        m_at[{m_end[s].x + 0.0, m_end[s].y + 0.0, m_end[s].z + 0.0}].ends.push_back(2 * s + 1);
    }
}

void ChainCandidates::take(std::size_t index) {
    m_taken[index] = true;
    (m_prev[index] == kNone ? m_first : m_next[m_prev[index]]) = m_next[index];
    if (m_next[index] != kNone) m_prev[m_next[index]] = m_prev[index];
}

ChainCandidates::Next ChainCandidates::after(const CVec3& point) {
    if (m_exact && exactPlace(point)) {
        auto at = m_at.find({point.x + 0.0, point.y + 0.0, point.z + 0.0});
        if (at != m_at.end()) {
            Ends& e = at->second;
            while (e.from < e.ends.size() && m_taken[e.ends[e.from] / 2]) ++e.from;
            if (e.from < e.ends.size()) return {e.ends[e.from] / 2, e.ends[e.from] % 2 == 1};
        }
    }
    return nearest(point);
}

ChainCandidates::Next ChainCandidates::nearest(const CVec3& point) const {
    double best = std::numeric_limits<double>::max();
    Next found{kNone, false};
    for (std::size_t s = m_first; s != kNone; s = m_next[s]) {
        if (const double d = Distance(point, m_begin[s]); d < best) best = d, found = {s, false};
        if (const double d = Distance(point, m_end[s]); d < best) best = d, found = {s, true};
    }
    return found.index == kNone ? Next{m_first, false} : found;
}
