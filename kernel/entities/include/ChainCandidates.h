// The segments still to be chained into a contour, and the one that follows a point: whose begin
// or end lies nearest to it, of equally near ones the earlier of the list and a begin before an
// end. An end that lies right on the point is found at once; only a point that no end lies on is
// held against every segment left.
#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "CVec3.h"

class ChainCandidates {
public:
    // The begins and ends of the segments of the list; those from the second on are left (the
    // first starts the chain).
    ChainCandidates(std::vector<CVec3> begins, std::vector<CVec3> ends);

    bool empty() const { return m_first == kNone; }
    struct Next {
        std::size_t index;  // in the list
        bool reverse;       // its end lies nearest: it is run the other way
    };
    // The segment that follows the point; the first one left when no distance is a number.
    Next after(const CVec3& point);
    void take(std::size_t index);

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    struct Place {
        double x, y, z;
        bool operator==(const Place& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    struct PlaceHash {
        std::size_t operator()(const Place& p) const;
    };
    // The ends at one place, as index * 2 (+ 1 for an end) in ascending order; those before
    // `from` are taken.
    struct Ends {
        std::vector<std::size_t> ends;
        std::size_t from = 0;
    };
    static bool exactPlace(const CVec3& p);
    Next nearest(const CVec3& point) const;

    std::vector<CVec3> m_begin, m_end;
    std::vector<std::size_t> m_next, m_prev;  // the segments left, in list order
    std::size_t m_first = kNone;
    std::vector<bool> m_taken;
    bool m_exact = true;  // every end an exact place: the ends at distance 0 are those at the place
    std::unordered_map<Place, Ends, PlaceHash> m_at;
};
