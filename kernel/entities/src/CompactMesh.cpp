/*
 * Stores a mesh as triples of indices into one list of distinct points. Add looks each corner up
 * in a hash table with linear probing, and appends it if it is new. Finish empties the table,
 * which only serves the lookup, and trims the lists.
 */
#include "CompactMesh.h"

#include <bit>
#include <limits>
#include <stdexcept>

#include "CCSGPolyhedron.h"
#include "CCSGTriangle.h"

namespace {

std::uint64_t bitsOf(double d) { return std::bit_cast<std::uint64_t>(d); }

// Compares bits, not values: 0.0 and -0.0 stay separate points, and a NaN matches an identical
// NaN. The hash uses the same bits, so equal points hash equally.
bool sameBits(const CVec3& a, const CVec3& b) {
    return bitsOf(a.x) == bitsOf(b.x) && bitsOf(a.y) == bitsOf(b.y) && bitsOf(a.z) == bitsOf(b.z);
}

std::size_t hashOf(const CVec3& p) {
    std::uint64_t h = bitsOf(p.x) * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 29) ^ bitsOf(p.y)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 32) ^ bitsOf(p.z)) * 0x94D049BB133111EBull;
    return std::size_t(h ^ (h >> 31));
}

}  // namespace

CompactMesh CompactMesh::Of(const CCSGPolyhedron& mesh) {
    CompactMesh compact;
    compact.Reserve(mesh.Triangles().size());
    for (const CCSGTriangle& t : mesh.Triangles()) compact.Add(t);
    compact.Finish();
    return compact;
}

void CompactMesh::Reserve(std::size_t triangles) { m_triangles.reserve(triangles); }

void CompactMesh::Add(const CVec3& a, const CVec3& b, const CVec3& c) {
    m_triangles.push_back({pointIndex(a), pointIndex(b), pointIndex(c)});
}

void CompactMesh::Add(const CCSGTriangle& t) { Add(CVec3(t.Vertex(0)), CVec3(t.Vertex(1)), CVec3(t.Vertex(2))); }

void CompactMesh::Finish() {
    m_slots = {};
    m_points.shrink_to_fit();
    m_triangles.shrink_to_fit();
}

// A slot holds the point's index plus one, so that 0 can mean empty.
std::uint32_t CompactMesh::pointIndex(const CVec3& p) {
    // Kept at most half full.
    if (2 * (m_points.size() + 1) > m_slots.size()) grow();
    // Works as a remainder only because the table size is a power of two. The probe ends because
    // at least half the slots are empty.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hashOf(p) & mask;; i = (i + 1) & mask) {
        const std::uint32_t slot = m_slots[i];
        if (slot == 0) {
            if (m_points.size() >= std::numeric_limits<std::uint32_t>::max() - 1)
                throw std::length_error("CompactMesh: more than 4e9 points");
            m_points.push_back(p);
            m_slots[i] = std::uint32_t(m_points.size());
            return std::uint32_t(m_points.size() - 1);
        }
        if (sameBits(m_points[slot - 1], p)) return slot - 1;
    }
}

void CompactMesh::grow() {
    m_slots.assign(std::max<std::size_t>(64, 2 * m_slots.size()), 0);
    // Needed when points are added after Finish: with 100 points the new table of 64 is too small,
    // so it gets bit_ceil(404) = 512 slots, and the loop below enters the points again.
    if (m_slots.size() < 2 * (m_points.size() + 1)) m_slots.assign(std::bit_ceil(4 * (m_points.size() + 1)), 0);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t k = 0; k < m_points.size(); ++k) {
        std::size_t i = hashOf(m_points[k]) & mask;
        while (m_slots[i] != 0) i = (i + 1) & mask;
        m_slots[i] = std::uint32_t(k + 1);
    }
}
