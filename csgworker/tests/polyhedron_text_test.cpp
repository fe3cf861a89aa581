/*
 * Pins down the text form of meshes and operation files: a triangle count with nine coordinates
 * per triangle, and for an operation file a code followed by two such meshes. The writer is held
 * to one exact layout. The reader must take looser spacing and number forms, yet refuse malformed
 * text with false and an error message. One test leaves the text aside and checks the removal of
 * triangles without area.
 */
#include <cstring>
#include <gtest/gtest.h>

#include "meru/csgworker/ops_file.h"
#include "meru/csgworker/polyhedron.h"

namespace meru::csgworker {
namespace {

CCSGPolyhedron oneTriangle(CCSGPoint a, CCSGPoint b, CCSGPoint c) {
    CCSGPolyhedron m;
    m.triangles.emplace_back(a, b, c);
    return m;
}

TEST(PolyhedronText, WriterLayoutWithSeventeenDigits) {
    std::string out;
    // Seventeen significant digits identify any double, so 0.1 comes out as 0.10000000000000001,
    // while exact values such as -2 stay short and -0 keeps its sign.
    writePolyhedronText(oneTriangle({1234.5678, 0.1, -2}, {0.000012345678, 1e22, 0}, {-0.0, 3, 1.0 / 3}), out);
    EXPECT_EQ(out,
              "1\r\n"
              "1234.5678 0.10000000000000001 -2\r\n"
              "1.2345677999999999e-05 1e+22 0\r\n"
              "-0 3 0.33333333333333331\r\n"
              "\r\n");
    std::string empty;
    writePolyhedronText({}, empty);
    EXPECT_EQ(empty, "0\r\n");
}

TEST(PolyhedronText, RoundTripKeepsEveryBit) {
    CCSGPolyhedron m;
    // From a start in (0, 1) the step stays there, as 3.9 * v * (1 - v) is at most 0.975. The
    // first gives 0.819, so q is about {319, 8.19e-8, 3.19e11}.
    double v = 0.7;
    for (int i = 0; i < 200; ++i) {
        CCSGPoint p[3];
        for (auto& q : p) {
            v = v * 3.9 * (1 - v);  // spread values over many magnitudes
            q = {v * 1e3 - 500, v * 1e-7, (v - 0.5) * 1e12};
        }
        m.triangles.emplace_back(p[0], p[1], p[2]);
    }
    std::string text;
    writePolyhedronText(m, text);
    CCSGPolyhedron back;
    size_t pos = 0;
    std::string error;
    ASSERT_TRUE(readPolyhedronText(text, pos, back, error)) << error;
    ASSERT_EQ(back.triangles.size(), m.triangles.size());
    // Bytes are compared because == on doubles would let -0 pass for 0.
    for (size_t i = 0; i < m.triangles.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(std::memcmp(&back.triangles[i].V[k], &m.triangles[i].V[k], sizeof(CCSGPoint)), 0);
}

TEST(PolyhedronText, ReaderTakesAnyWhiteSpaceAndNumberForm) {
    const char* text = "  +2\n0 0 0\t1 0 0 0 1 0\r\n\r\n\n 1e0 2.5E+1 -3.\n.5 +4 5e-1   7 8\n9";
    CCSGPolyhedron m;
    size_t pos = 0;
    std::string error;
    ASSERT_TRUE(readPolyhedronText(text, pos, m, error)) << error;
    ASSERT_EQ(m.triangles.size(), 2u);
    EXPECT_EQ(m.triangles[1].V[0], (CCSGPoint{1, 25, -3}));
    EXPECT_EQ(m.triangles[1].V[1], (CCSGPoint{0.5, 4, 0.5}));
    EXPECT_EQ(m.triangles[1].V[2], (CCSGPoint{7, 8, 9}));
    // The text holds corners only; (1, 0, 0) cross (0, 1, 0) gives this normal.
    EXPECT_EQ(m.triangles[0].n, (CCSGPoint{0, 0, 1})) << "normal computed on reading";
    EXPECT_EQ(m.triangles[0].boxMax, (CCSGPoint{1, 1, 0}));
}

TEST(PolyhedronText, BadTextLeavesTheMeshAlone) {
    // The last two counts fail differently: the first fits 64 bits but only three numbers follow,
    // so making room for that many triangles up front would fail; the second overflows 64 bits.
    const char* cases[] = {
        "",
        "   ",
        "x",
        "-1",
        "1.5\n",
        "++1",
        "1\n1 2 3 4 5 6 7 8",
        "1\n1 2 3 4 5 6 7 8 9x",
        "1\n1 2 3 4 5 6 7 8 inf",
        "1\n1 2 3 4 5 6 7 8 1e999",
        "1\n1 2 3 4 5 6 7 8 0x10",
        "1\n1 2 3 4 5 6 7 8 +-1",
        "99999999999999999 1 2 3",
        "999999999999999999999999 1",
    };
    for (const char* text : cases) {
        // The mesh starts with one triangle, so clearing it or appending a partial read would
        // change the size.
        CCSGPolyhedron m = oneTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        size_t pos = 0;
        std::string error;
        EXPECT_FALSE(readPolyhedronText(text, pos, m, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(pos, 0u);
        EXPECT_EQ(m.triangles.size(), 1u) << text;
    }
}

TEST(OpsText, CodeThenTwoOperands) {
    OpsFile ops;
    std::string error;
    ASSERT_TRUE(readOpsText("3\r\n1\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n\r\n\r\n0\r\n\r\n", ops, error)) << error;
    EXPECT_EQ(ops.operation, 3);
    EXPECT_EQ(ops.a.triangles.size(), 1u);
    EXPECT_TRUE(ops.b.triangles.empty());
    EXPECT_TRUE(readOpsText("7 0 0", ops, error)) << "any code is read; the run gives an empty result";
    EXPECT_FALSE(readOpsText("1 0", ops, error));
    // 4294967297 is 2^32 + 1: cut to 32 bits it would pass as code 1.
    EXPECT_FALSE(readOpsText("4294967297 0 0", ops, error));
}

TEST(Polyhedron, RemovesDegenerateTrianglesKeepingOrder) {
    CCSGPolyhedron m;
    m.triangles.emplace_back(CCSGPoint{0, 0, 0}, CCSGPoint{1, 0, 0}, CCSGPoint{0, 1, 0});
    // This triangle repeats a corner; the next has three distinct corners on one line. The z of
    // the survivors, 0 then 5, shows their order.
    m.triangles.emplace_back(CCSGPoint{0, 0, 0}, CCSGPoint{1, 0, 0}, CCSGPoint{1, 0, 0});
    m.triangles.emplace_back(CCSGPoint{0, 0, 0}, CCSGPoint{1, 0, 0}, CCSGPoint{2, 0, 0});
    m.triangles.emplace_back(CCSGPoint{0, 0, 5}, CCSGPoint{1, 0, 5}, CCSGPoint{0, 1, 5});
    m.RemoveDegeneratedTriangles();
    ASSERT_EQ(m.triangles.size(), 2u);
    EXPECT_EQ(m.triangles[0].V[0].z, 0);
    EXPECT_EQ(m.triangles[1].V[0].z, 5);
}

}  // namespace
}  // namespace meru::csgworker

namespace meru::csgworker {
namespace {

// Damaged operation files: every outcome is a clean yes or no, never a crash.
TEST(OpsText, DamagedTextsNeverCrash) {
    std::string good =
        "3\r\n2\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n\r\n0 0 1\r\n1 0 1\r\n0 1 1\r\n\r\n\r\n"
        "1\r\n0.5 0.5 -1\r\n2 0.5 2e0\r\n0.5 2 +1.5\r\n\r\n\r\n";
    const char noise[] = "0123456789+-.eE \r\n\tx";
    // The fixed seed and the wrap of unsigned arithmetic give the same edits on each run, so a
    // failure can be repeated.
    uint32_t state = 7;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        int edits = 1 + static_cast<int>(next() % 4);
        for (int e = 0; e < edits; ++e) {
            size_t at = next() % text.size();
            switch (next() % 3) {
            case 0: text[at] = noise[next() % (sizeof noise - 1)]; break;
            case 1: text.erase(at, 1 + next() % 5); break;
            default: text.insert(at, 1, noise[next() % (sizeof noise - 1)]); break;
            }
            // The next edit takes a remainder by text.size(), which must not be zero.
            if (text.empty()) text = "x";
        }
        OpsFile ops;
        std::string error;
        // Success is fine too, since swapping one digit for another can leave a valid file; only a
        // refusal must explain itself.
        if (!readOpsText(text, ops, error)) {
            EXPECT_FALSE(error.empty());
        }
    }
}

}  // namespace
}  // namespace meru::csgworker
