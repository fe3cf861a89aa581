// The VRML output: the shape of one solid, the file of a model, and tovrmlx3d reading it.
#include "exchange_fixture.h"

namespace {

TEST(VrmlShape, OneTriangleWithoutStyle) {
    std::ostringstream out;
    // With no style the expected text goes straight from "Shape {" to the geometry, without an
    // appearance node.
    mriso::vrml::WriteShape(out, {{{CVec3(0.5, -2, 1234.5678), CVec3(1, 0, 0), CVec3(0, 1e-7, 3)}}}, nullptr);
    // The triangle is expected twice: points 3 to 5 repeat 0 to 2 in reverse order, giving a
    // second face with the opposite winding. Numbers keep six significant digits, so 1234.5678
    // becomes 1234.57. Each entry ends in a comma, and the dummy point 0 0 0 and face 0, 0, 0, -1
    // close the lists without one.
    EXPECT_EQ(out.str(),
              "Shape {\r\n"
              "geometry IndexedFaceSet {\r\n"
              "coord    Coordinate {  point [\r\n"
              "        0.5 -2 1234.57,\r\n"
              "        1 0 0,\r\n"
              "        0 1e-07 3,\r\n"
              "        0 1e-07 3,\r\n"
              "        1 0 0,\r\n"
              "        0.5 -2 1234.57,\r\n"
              "        0 0 0 ] }\r\n"
              "coordIndex [\r\n"
              "        0, 1, 2, -1,\r\n"
              "        3, 4, 5, -1,\r\n"
              "        0, 0, 0, -1 ]\r\n"
              "}\r\n"
              "}\r\n");
    std::ostringstream empty;
    mriso::vrml::WriteShape(empty, {}, nullptr);
    EXPECT_EQ(empty.str(), "");
}

class VrmlFile : public ExchangeTest {};

TEST_F(VrmlFile, CadDatabaseOnlyPlacedCoordinatesStyleAppearance) {
    addMesh(Tetrahedron(), nullptr, false);  // construction database: never written
    addMesh(Box(CVec3(0, 0, 0), CVec3(1, 1, 1)));
    double placement[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};  // column-major translation
    part().setPlacement(CMat4(placement));
    engine_->ExportVRML(path("model.wrl").c_str(), false);
    const std::string text = read("model.wrl");
    EXPECT_EQ(text.rfind("#VRML V2.0 utf8\r\nShape {\r\n  appearance Appearance {\r\n\r\n", 0), 0u);
    // The header line takes 17 characters, so searching from 20 skips the first "Shape {".
    EXPECT_EQ(text.find("Shape {", 20), std::string::npos);  // one shape
    // The box corner (1, 1, 0) moved by (10, 20, 30).
    EXPECT_NE(text.find("        11 21 30,\r\n"), std::string::npos);
    EXPECT_EQ(text.find("        1 1 0,"), std::string::npos);

    const auto run = meru::process::run("/usr/bin/tovrmlx3d", {path("model.wrl")}, {}, std::chrono::seconds(60));
    EXPECT_TRUE(run.status.exitedWith(0)) << run.err;
    // Any message on the error stream fails the test, even with exit code 0.
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("IndexedFaceSet"), std::string::npos);
}

}  // namespace
