#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "meru/csgworker/cracks.h"
#include "meru/csgworker/openedges.h"
#include "meru/csgworker/smallsort.h"

namespace meru::csgworker {
namespace openedges_test {

using Face = OpenEdges::Face;

// By the 0-1 principle a network sorts everything when it sorts every string of zeros and ones.
template <size_t N>
void expectSortsEveryZeroOneString() {
    for (uint32_t bits = 0; bits < (uint32_t{1} << N); ++bits) {
        std::array<uint32_t, N + 2> v;
        for (size_t k = 0; k < N; ++k) v[k] = bits >> k & 1;
        v[N] = v[N + 1] = ~0u;
        SortFew<N>(v);
        for (size_t k = 1; k < N; ++k) ASSERT_LE(v[k - 1], v[k]) << N << " values, input bits " << bits;
        EXPECT_EQ(v[N], ~0u);
        EXPECT_EQ(v[N + 1], ~0u);
    }
}

TEST(SortFew, NetworksSortEveryInput) {
    expectSortsEveryZeroOneString<2>();
    expectSortsEveryZeroOneString<4>();
    expectSortsEveryZeroOneString<8>();
    expectSortsEveryZeroOneString<16>();
}

// The open edges and their runs worked out plainly: every edge counted by its two ends.
struct Expected {
    std::vector<std::pair<int, int>> open;
    std::vector<int8_t> runs;
    std::vector<int> ends;  // 0 at the ends of the open edges, -1 elsewhere
};

Expected countEachEdge(const std::vector<Face>& faces, size_t pointCount) {
    std::map<std::pair<int, int>, std::pair<uint32_t, uint32_t>> uses;  // sides, those running down
    for (const Face& f : faces)
        for (size_t k = 0; k < 3; ++k) {
            const int a = f[k], b = f[(k + 1) % 3];
            auto& [sides, down] = uses[{std::min(a, b), std::max(a, b)}];
            ++sides;
            down += a > b;
        }
    Expected e;
    e.ends.assign(pointCount, -1);
    for (const auto& [edge, use] : uses) {
        if (use.first == 2 && use.second == 1) continue;
        e.open.push_back(edge);
        e.runs.push_back(RunOf(use.first, use.second));
        e.ends[static_cast<size_t>(edge.first)] = e.ends[static_cast<size_t>(edge.second)] = 0;
    }
    return e;
}

// A strip of quads around a ring, closed by two fans: every edge once each way.
std::vector<Face> closedDrum(int around) {
    std::vector<Face> faces;
    const int top = 2 * around, bottom = top + 1;
    for (int i = 0; i < around; ++i) {
        const int j = (i + 1) % around;
        faces.push_back({i, j, around + i});
        faces.push_back({j, around + j, around + i});
        faces.push_back({around + i, around + j, top});
        faces.push_back({j, i, bottom});
    }
    return faces;
}

struct Case {
    const char* name;
    std::vector<Face> faces;
    size_t points;
};

// Faces over few points repeat edges often, either way and more than once; many faces at a point
// make a fan's corner.
std::vector<Face> randomFaces(size_t count, int points, uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> corner(0, points - 1);
    std::vector<Face> faces;
    while (faces.size() < count) {
        const Face f{corner(random), corner(random), corner(random)};
        if (f[0] != f[1] && f[1] != f[2] && f[0] != f[2]) faces.push_back(f);
    }
    return faces;
}

std::vector<Case> cases() {
    std::vector<Case> c;
    c.push_back({"closed", closedDrum(40), 82});
    std::vector<Face> doubled = closedDrum(40);
    doubled.push_back(doubled[5]);  // its sides used twice one way, once the other
    c.push_back({"face made twice", doubled, 82});
    std::vector<Face> twiceEachWay = closedDrum(40);
    twiceEachWay.insert(twiceEachWay.end(), twiceEachWay.begin(), twiceEachWay.begin() + 4);
    c.push_back({"faces made twice around a closed part", twiceEachWay, 82});
    std::vector<Face> holed = closedDrum(40);
    holed.erase(holed.begin() + 7);
    c.push_back({"face missing", holed, 82});
    std::vector<Face> loop = closedDrum(40);
    loop.push_back({4, 4, 80});  // a side from a corner to itself
    c.push_back({"corner twice", loop, 82});
    c.push_back({"big fans", closedDrum(300), 602});
    c.push_back({"few points", randomFaces(40, 7, 1), 7});
    c.push_back({"some points", randomFaces(300, 60, 2), 60});
    c.push_back({"fans of all sizes", randomFaces(3000, 200, 3), 203});  // three points unused
    return c;
}

TEST(OpenEdges, FoundAsByCountingEachEdge) {
    // One object for all: its arrays are kept from one search to the next.
    OpenEdges edges;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Expected expected = countEachEdge(c.faces, c.points);
        edges.startCount(c.points);
        for (const Face& f : c.faces) edges.count(f);
        std::vector<std::pair<int, int>> open{{7, 8}};
        std::vector<int8_t> runs{5};
        edges.find(c.faces, nullptr, open, runs);
        EXPECT_EQ(open, expected.open);
        EXPECT_EQ(runs, expected.runs);

        std::vector<int> ends(c.points, -1);
        const size_t marked = edges.mark(c.faces, c.points, nullptr, ends);
        EXPECT_EQ(ends, expected.ends);
        EXPECT_EQ(marked, static_cast<size_t>(std::count(ends.begin(), ends.end(), 0)));
    }
}

TEST(OpenEdges, PointsMarkedBeforeStayMarked) {
    OpenEdges edges;
    std::vector<int> ends(14, -1);
    ends[3] = 0;
    EXPECT_EQ(edges.mark(closedDrum(6), 14, nullptr, ends), 1u);
    EXPECT_EQ(ends[3], 0);
}

}  // namespace openedges_test
}  // namespace meru::csgworker
