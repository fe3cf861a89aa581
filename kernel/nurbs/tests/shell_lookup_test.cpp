// The vertex and edge look-up of a STEP shell: the vertex found is the one that reading every
// vertex written, in order, finds first within the tolerance, wherever the points lie (across the
// cells of the look-up, at the tolerance's edge, far out, not finite); an edge is found among
// those written between the same two vertices, the first open one first.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "STEPWriteShellTopology.h"

namespace shell_lookup_test {

using mriso::step::ShellTopology;

// The first point within the tolerance, as a reading of all of them finds it.
std::optional<int> firstNear(const std::vector<CBRepPoint>& written, const CBRepPoint& p, double tolerance) {
    for (size_t i = 0; i < written.size(); ++i)
        if ((written[i] - p).Length() <= tolerance) return int(i);
    return std::nullopt;
}

// Writes the points in turn, each one not found, and asks for every query: the look-up finds what
// the reading of all finds.
void expectSameAsReadingAll(double tolerance, const std::vector<CBRepPoint>& points,
                            const std::vector<CBRepPoint>& queries) {
    ShellTopology shell(tolerance);
    std::vector<CBRepPoint> written;
    auto check = [&](const CBRepPoint& q) {
        const auto expected = firstNear(written, q, tolerance);
        const auto found = shell.FindVertex(q);
        ASSERT_EQ(found.has_value(), expected.has_value()) << "at " << q.X() << " " << q.Y() << " " << q.Z();
        if (found) {
            EXPECT_EQ(found->pointId, *expected);
            EXPECT_EQ(found->vertexId, 1000000 + *expected);
        }
    };
    for (const CBRepPoint& p : points) {
        check(p);
        shell.AddVertex(p, int(written.size()), 1000000 + int(written.size()));
        written.push_back(p);
    }
    for (const CBRepPoint& q : queries) check(q);
}

// Points a little inside, on and a little outside the tolerance from a base point, along the axes
// and diagonals, so that they fall in every neighbouring cell of the look-up.
std::vector<CBRepPoint> around(const CBRepPoint& base, double tolerance) {
    std::vector<CBRepPoint> out;
    const double fractions[] = {0.0, 0.5, 0.999999, 1.0, 1.000001, 1.3, 2.0, 4.1};
    for (double f : fractions)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz) {
                    const double norm = std::sqrt(double(dx * dx + dy * dy + dz * dz));
                    if (norm == 0) continue;
                    const double d = f * tolerance / norm;
                    out.push_back(CBRepPoint(base.X() + dx * d, base.Y() + dy * d, base.Z() + dz * d));
                }
    return out;
}

TEST(ShellLookup, FindsTheFirstVertexWithinTheToleranceAsReadingAllDoes) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double tolerance;
        CBRepPoint base;
    };
    const Case cases[] = {
        {"a unit tolerance at the origin", 1, CBRepPoint(0, 0, 0)},
        {"a fine tolerance on a cell's corner", 1e-3, CBRepPoint(0.004, -0.008, 0.012)},
        {"a fine tolerance off the origin", 1e-5, CBRepPoint(123.456, -78.9, 0.25)},
        {"a point far out for its tolerance", 1e-9, CBRepPoint(4e5, 1e6, -3e5)},
        {"beyond the grid (every vertex read)", 1e-10, CBRepPoint(1e12, 0, 0)},
        {"no tolerance", 0, CBRepPoint(1, 2, 3)},
        {"a tolerance below the squares' underflow", 1e-200, CBRepPoint(1e-170, 0, 0)},
        {"a huge tolerance", 1e307, CBRepPoint(1e306, 0, 0)},
        {"an infinite tolerance", inf, CBRepPoint(5, 5, 5)},
        {"a tolerance that is no number", nan, CBRepPoint(5, 5, 5)},
        {"a negative tolerance", -1, CBRepPoint(5, 5, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CBRepPoint> points = around(c.base, c.tolerance);
        points.push_back(CBRepPoint(nan, 0, 0));
        points.push_back(CBRepPoint(inf, 0, 0));
        points.push_back(c.base);
        expectSameAsReadingAll(c.tolerance, points, around(c.base, c.tolerance * 0.7));
    }
}

TEST(ShellLookup, RandomCloudsFindWhatReadingAllFinds) {
    std::mt19937 random(131);
    for (double tolerance : {1e-3, 0.05, 0.5}) {
        std::uniform_real_distribution<double> coordinate(-10 * tolerance, 10 * tolerance);
        std::vector<CBRepPoint> points, queries;
        for (int i = 0; i < 400; ++i) {
            points.push_back(CBRepPoint(coordinate(random), coordinate(random), coordinate(random)));
            queries.push_back(CBRepPoint(coordinate(random), coordinate(random), coordinate(random)));
        }
        expectSameAsReadingAll(tolerance, points, queries);
    }
}

ShellTopology::Curve line(int from, int to, const CBRepPoint& a, const CBRepPoint& b) {
    ShellTopology::Curve c{from, to, {}, {}};
    for (int k = 0; k < 3; ++k) c.samples[k] = a + (b - a) * (0.25 * (k + 1));
    return c;
}

TEST(ShellLookup, EdgesAreFoundBetweenTheirVerticesFirstOpenOneFirst) {
    ShellTopology shell(1e-6);
    const CBRepPoint a(0, 0, 0), b(10, 0, 0), c(0, 10, 0);
    const CBRepPoint bent(5, 3, 0);  // a second edge between a and b, through another middle
    shell.AddEdge(line(1, 2, a, b), 100);
    ShellTopology::Curve other{1, 2, {a + (bent - a) * 0.5, bent, bent + (b - bent) * 0.5}, {}};
    shell.AddEdge(other, 101);
    shell.AddEdge(line(1, 3, a, c), 102);

    EXPECT_FALSE(shell.UseEdge(line(2, 3, b, c)));  // no edge between b and c
    const auto reversed = shell.UseEdge(line(2, 1, b, a));
    ASSERT_TRUE(reversed);
    EXPECT_EQ(reversed->edgeId, 100);
    EXPECT_FALSE(reversed->sameSense);
    EXPECT_FALSE(shell.UseEdge(line(1, 2, a, b)));  // used twice: closed
    ShellTopology::Curve otherBack{2, 1, {other.samples[2], other.samples[1], other.samples[0]}, {}};
    const auto second = shell.UseEdge(otherBack);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->edgeId, 101);
    EXPECT_FALSE(shell.Closed());  // a to c used once
    const auto third = shell.UseEdge(line(1, 3, a, c));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->edgeId, 102);
    EXPECT_TRUE(third->sameSense);
    EXPECT_TRUE(shell.Closed());
}

}  // namespace shell_lookup_test
