// DXF reader: binary files of release 13 on (two-byte group codes), and the inputs whose reading
// must stay bounded or be refused naming the entity and its line, written by ezdxf
// (data/make_dxf_bounds.py).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dxf_test_util.h"
#include "meru/testing/support.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_curves.h"

using dxftest::Doc;

namespace dxf_bounds_test {
namespace {

std::string path(const std::string& name) { return (dxftest::dataDir() / name).string(); }

// A binary file of release 13 on was refused ("the file ends inside the group of code 0"): it
// reads as the same drawing as its ASCII twin.
TEST(BinaryReleases, ReadAsTheirAsciiTwins) {
    for (const char* release : {"r2000", "r2010", "r2018"}) {
        SCOPED_TRACE(release);
        Doc ascii, binary;
        ASSERT_EQ(DxfReadFile(ascii.get(), path(std::string("binary/") + release + ".dxf").c_str()), 0)
            << DxfReadMessage();
        const std::string leftOut = DxfReadLeftOut();
        ASSERT_EQ(DxfReadFile(binary.get(), path(std::string("binary/") + release + "_binary.dxf").c_str()), 0)
            << DxfReadMessage();
        EXPECT_EQ(DxfReadLeftOut(), leftOut);
        EXPECT_EQ(leftOut, "2 MTEXT");  // the drawing's and its dimension's
        EXPECT_EQ(tsdoc::dump(binary.get()), tsdoc::dump(ascii.get()));
        EXPECT_GE(dxftest::count(binary->entities, dk::Line), 2);
        EXPECT_EQ(dxftest::count(binary->entities, dk::Circle), 1);
        EXPECT_EQ(dxftest::count(binary->entities, dk::Text), 2);  // the TEXT, the block's attribute
        EXPECT_EQ(DxfExpandInserts(binary.get()), nullptr);
    }
}

// Each input: read (status 0) with the nodes of a kind it must make, or refused (status 3) with
// the message that names the entity and its line. Bytes after "0 EOF" refused the drawing; a
// SPLINE of no length took 71 s and 14.7 GB and one whose knots are all 0 was dropped; control
// points of 1e300 and an ELLIPSE of an axis of 1e100 took memory until the program was killed;
// an ELLIPSE whose end parameter is 1e6 was drawn whole; a file whose lines end in CR alone was
// quoted whole in the message.
struct Case {
    const char* file;
    int status;
    const char* says;  // status 3: the message
    uint8_t kind = dk::Line;
    int atLeast = 0;  // nodes of the kind, status 0
};
constexpr Case kCases[] = {
    {"eof_blank_lines.dxf", 0, "", dk::Line, 1},
    {"eof_ctrl_z.dxf", 0, "", dk::Line, 1},
    {"eof_nul_padding.dxf", 0, "", dk::Line, 1},
    {"spline_one_point.dxf", 3, "line 1771: the control points of a SPLINE all coincide: it has no length"},
    {"spline_knots_zero.dxf", 3, "line 1771: the knots of a SPLINE leave its curve no span (knots 4 to 5 are equal)"},
    {"spline_far.dxf", 3, "line 1771: a SPLINE has a coordinate beyond 1e12, more than a drawing holds"},
    {"ellipse_far.dxf", 3, "line 1771: an ELLIPSE has a coordinate beyond 1e12, more than a drawing holds"},
    {"ellipse_needle.dxf", 3,
     "line 1771: an ELLIPSE needs more than 65536 arcs and lines to keep within its tolerance"},
    {"cr_only.dxf", 3,
     "line 1: '  0\\x0DSECTION\\x0D  2\\x0DHEADER\\x0D  9\\x0D$ACADVER\\x0D  1\\x0D...' is not a group code (the "
     "lines end in CR alone)"},
    {"ellipse_near_circle.dxf", 0, "", dk::Circle, 1},
    {"ellipse_end_1e6.dxf", 0, "", dk::Arc, 1},
    {"spline_helix.dxf", 0, "", dk::Arc, 1},
};

TEST(BoundedInputs, ReadOrRefusedNamingTheLine) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        Doc doc;
        EXPECT_EQ(DxfReadFile(doc.get(), path(std::string("bounds/") + c.file).c_str()), c.status);
        EXPECT_STREQ(DxfReadMessage(), c.says);
        if (c.status == 0) {
            EXPECT_GE(dxftest::count(doc->entities, c.kind), c.atLeast);
        }
    }
}

// A whole ELLIPSE nearly a circle was written as an ARC whose start and end angles are equal,
// which draws nothing: it is one CIRCLE of the mean radius.
TEST(BoundedInputs, NearlyCircularEllipseIsACircle) {
    Doc doc;
    ASSERT_EQ(DxfReadFile(doc.get(), path("bounds/ellipse_near_circle.dxf").c_str()), 0);
    ASSERT_EQ(dxftest::count(doc->entities, dk::Circle), 1);
    EXPECT_EQ(dxftest::count(doc->entities, dk::Arc), 0);
    const auto* c = dxftest::nthAs<DxfCircleNode>(doc->entities, dk::Circle);
    EXPECT_EQ(c->centre.x, 3);
    EXPECT_EQ(c->centre.y, 4);
    EXPECT_NEAR(c->radius, 10 * (1 + 0.9999999) / 2, 1e-12);
}

// Parameters are taken modulo 2 pi, as ezdxf draws them: an end of 1e6 rad ends the chain there,
// not after a whole turn.
TEST(BoundedInputs, EllipseParametersModuloATurn) {
    Doc doc;
    ASSERT_EQ(DxfReadFile(doc.get(), path("bounds/ellipse_end_1e6.dxf").c_str()), 0);
    const double end = std::fmod(1e6, 2 * std::numbers::pi);
    const DxfPoint want{10 * std::cos(end), 5 * std::sin(end), 0};
    const DrawingNode* last = nullptr;
    for (const DrawingNode* n = doc->entities; n; n = n->next) last = n;
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(last->kind == dk::Arc || last->kind == dk::Line);
    const DxfPoint got =
        last->kind == dk::Arc ? static_cast<const DxfArcNode*>(last)->end : static_cast<const DxfLineNode*>(last)->end;
    EXPECT_NEAR(got.x, want.x, 1e-6);
    EXPECT_NEAR(got.y, want.y, 1e-6);
    // -1.2e-17 plus a turn rounds to 2 pi: the range was empty (an unevenly scaled circle of a
    // block lost its half).
    for (double s : {0.0, 1.0, -7.0, -1.2335811384723964e-17}) {
        double start = s, stop = s;
        tsdoc::ellipseRange(start, stop);  // equal: the whole ellipse
        EXPECT_NEAR(stop - start, 2 * std::numbers::pi, 1e-12) << s;
    }
}

// A helix is read (as arcs of its planes, which a model takes), and the read names it as not
// planar, which the 2D import refuses; a planar SPLINE is not named, and the next read forgets it.
TEST(BoundedInputs, CurvesNotPlanarAreNamed) {
    Doc doc;
    ASSERT_EQ(DxfReadFile(doc.get(), path("bounds/spline_helix.dxf").c_str()), 0);
    EXPECT_STREQ(DxfReadNotPlanar(), "line 1771: the curve of a SPLINE is not planar");
    DxfClearFile(doc.get());
    ASSERT_EQ(DxfReadFile(doc.get(), path("binary/r2000.dxf").c_str()), 0);
    EXPECT_STREQ(DxfReadNotPlanar(), "");
}

// The pieces of the curves of one read come out of a budget that grows with the file: a small
// file whose many ellipses need a great many pieces each is refused before its memory grows.
TEST(BoundedInputs, PiecesOfAReadAreBounded) {
    std::string body;
    for (int i = 0; i < 40; ++i)
        body += "  0\nELLIPSE\n  8\n0\n 10\n" + std::to_string(i) +
                "\n 20\n0\n 30\n0\n 11\n1e6\n 21\n0\n 31\n0\n 40\n1e-6\n 41\n0\n 42\n6.283185307179586\n";
    auto dir = meru::fs::RunFolder::create("dxfbounds");
    ASSERT_TRUE(dir);
    const auto file = *dir / "many.dxf";
    dxftest::writeText(file, "  0\nSECTION\n  2\nENTITIES\n" + body + "  0\nENDSEC\n  0\nEOF\n");
    Doc doc;
    EXPECT_EQ(DxfReadFile(doc.get(), file.c_str()), 3);
    EXPECT_NE(std::string(DxfReadMessage()).find("arcs and lines"), std::string::npos) << DxfReadMessage();
    int made = 0;
    for (const DrawingNode* n = doc->entities; n; n = n->next) ++made;
    EXPECT_LE(made, (1 << 17) + 1000);
}

}  // namespace
}  // namespace dxf_bounds_test
