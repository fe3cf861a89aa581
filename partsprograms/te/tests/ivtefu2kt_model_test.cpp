// The 3D models of IVTEFU2KT through the part runner: the solids the kernel holds (style, set,
// count) and what OpenCASCADE reads from the STEP file, against boxes worked out from the values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "te_occt.h"

namespace {

using tetest::Box;

// The value set: shaft 60 x 100, housing from x = 100 to 500, axis 160 above the feet's underside,
// housing top 150, feet 340 wide with inner edges at 110, feet 25 thick (top at y = -135).
const Box kShaft{0, -30, -30, 100, 30, 30};
constexpr double kShaftVolume = std::numbers::pi * 30 * 30 * 100;  // a full turn of the shaft's profile
const Box kHousing{100, -160, -170, 500, 150, 170};  // middle, front and rear body with the right foot
const Box kLeftFoot{100, -160, -170, 300, -135, -110};

// A rib: the triangle (170, 98), (300, 98), (300, 130) in x and y, 16 thick about z = 0, turned
// about the axis by the angle (degrees, +y towards +z).
Box ribBox(double degrees) {
    const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    Box b{170, 1e9, 1e9, 300, -1e9, -1e9};
    for (double y : {98.0, 130.0})
        for (double z : {-8.0, 8.0}) {
            const double ty = y * c - z * s, tz = y * s + z * c;
            b[1] = std::min(b[1], ty), b[4] = std::max(b[4], ty);
            b[2] = std::min(b[2], tz), b[5] = std::max(b[5], tz);
        }
    return b;
}
constexpr double kRibVolume = 0.5 * 130 * 32 * 16;

// A screw head 12 high and 20 across, seated on the front face at x = 300.
Box headBox(double y, double z) { return {288.01, y - 10, z - 10, 300, y + 10, z + 10}; }

class Ivtefu2ktModel : public tetest::ModelTest {
protected:
    Ivtefu2ktModel() : ModelTest("IVTEFU2KT", "fu2-model") {}
    // The two ribs stand apart from the housing as valid solids at +30 and -30 degrees.
    static void expectRibs(const tetest::OcctRead& r) {
        int ribs = 0;
        for (const Box& want : {ribBox(30), ribBox(-30)})
            for (const auto& s : r.solids)
                if (tetest::near(s.box, want, 0.01)) {
                    ++ribs;
                    EXPECT_TRUE(s.valid);
                    EXPECT_NEAR(std::abs(s.volume), kRibVolume, kRibVolume * 0.001);
                }
        EXPECT_EQ(ribs, 2) << r.output;
    }
    // The middle, front and rear body and the right foot together: every solid read but the shaft,
    // the left foot, the ribs and the screw parts (which sit in front of x = 300).
    // Every solid read valid on its own, the revolved shaft with its exact volume.
    static void expectValid(const tetest::OcctRead& r, size_t count) {
        tetest::expectValidSolids(r, count);
        EXPECT_NEAR(tetest::volumeWithBox(r, kShaft), kShaftVolume, kShaftVolume * 1e-4) << r.output;
    }
    static Box housing(const std::vector<Box>& read) {
        std::vector<Box> bodies;
        for (const Box& b : read)
            if (!tetest::holds({kShaft, kLeftFoot, ribBox(30), ribBox(-30)}, b) && !(b[0] > 280 && b[3] < 300.01))
                bodies.push_back(b);
        return tetest::unite(bodies);
    }
};

TEST_F(Ivtefu2ktModel, SimplifiedModelGathersEightHousingSolids) {
    auto j = run(13);
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["status"], 0);
    EXPECT_EQ(j["messages"], "");
    EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
    EXPECT_EQ(j["model"]["sets"], nlohmann::json::array({"IVTEFU2KT"}));
    ASSERT_EQ(j["model"]["solids"].size(), 8u);
    EXPECT_EQ(countStyle(j, "solid_surface_deepskyblue4"), 8);
    for (const auto& s : j["model"]["solids"]) EXPECT_EQ(s["set"], "IVTEFU2KT");
    // The front body reaches the screw-head height (12) beyond the rear body's start (420).
    double frontEnd = 0;
    for (const auto& s : j["model"]["solids"])
        if (std::abs(s["box"][0].get<double>() - 300) < 1e-6) frontEnd = s["box"][3].get<double>();
    EXPECT_NEAR(frontEnd, 432, 1e-6);
    // The BOM point lies outside the set, the axis height below the axis.
    ASSERT_EQ(j["model"]["bom_points"].size(), 1u);
    EXPECT_EQ(j["model"]["bom_points"][0]["point"], nlohmann::json::array({0.0, -160.0, 0.0}));

    auto r = occt(j);
    expectValid(r, 8);
    const std::vector<Box> read = tetest::boxes(r);
    for (const Box& want : {kShaft, kLeftFoot, ribBox(30), ribBox(-30)}) EXPECT_TRUE(tetest::holds(read, want)) << tetest::text(want) << "\n" << r.output;
    EXPECT_TRUE(tetest::near(housing(read), kHousing, 0.01)) << tetest::text(housing(read));
    expectRibs(r);
}

TEST_F(Ivtefu2ktModel, DetailedModelGathersThirteenWithFiveScrews) {
    auto j = run(11);
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["status"], 0);
    EXPECT_EQ(j["messages"], "");
    EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
    EXPECT_EQ(j["model"]["sets"], nlohmann::json::array({"IVTEFU2KT"}));
    // Eight housing solids and five socket heads of four solids each: thirteen members.
    EXPECT_EQ(countStyle(j, "solid_surface_deepskyblue4"), 8);
    EXPECT_EQ(countStyle(j, "solid_surface_azure3"), 20);
    EXPECT_EQ(j["model"]["solids"].size(), 28u);
    double frontEnd = 0;
    for (const auto& s : j["model"]["solids"])
        if (std::abs(s["box"][0].get<double>() - 300) < 1e-6) frontEnd = s["box"][3].get<double>();
    EXPECT_NEAR(frontEnd, 420, 1e-6);

    auto r = occt(j);
    expectValid(r, 28);
    expectRibs(r);
    std::vector<Box> read = tetest::boxes(r);
    // Top screw 125 up, side screws 108 aside and 62 up, lower screws 135 aside and 80 down.
    for (const Box& head : {headBox(125, 0), headBox(62, 108), headBox(62, -108), headBox(-80, 135), headBox(-80, -135)})
        EXPECT_TRUE(tetest::near(tetest::unite(tetest::within(read, head)), head, 0.01)) << "no screw head in " << tetest::text(head) << "\n" << r.output;
    for (const Box& want : {kShaft, kLeftFoot})
        EXPECT_TRUE(tetest::holds(read, want)) << "no solid with the box " << tetest::text(want) << "\n" << r.output;
    EXPECT_TRUE(tetest::near(housing(read), kHousing, 0.01)) << tetest::text(housing(read));
}

// A rib of no thickness builds no rib: the model leaves both ribs out of its group, says so, and
// the rest of the model stands.
TEST_F(Ivtefu2ktModel, RibNotBuiltIsLeftOutOfTheGroupAndReported) {
    const auto values = folder->path() / "thin-rib.values";
    std::ofstream(values) << meru::fs::readFile(tetest::valueFile("IVTEFU2KT")).value_or("")
                          << "\nV(23) = 0  # a rib of no thickness: no rib solid\n";
    auto out = folder->path() / "thin";
    auto run = meru::process::run(TE_PARTRUN, {TE_TIVREND, "IVTEFU2KT", "13", values.string(), out.string()}, {},
                                  std::chrono::minutes(2));
    ASSERT_TRUE(run.status.exitedWith(0)) << run.err;
    EXPECT_NE(run.err.find("IVTEFU2KT_SOLID13: solid S12 was not built"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("IVTEFU2KT_SOLID13: solid S13 was not built"), std::string::npos) << run.err;
    auto j = nlohmann::json::parse(meru::fs::readFile(out / "IVTEFU2KT-13.json").value_or("null"));
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
    EXPECT_EQ(j["model"]["solids"].size(), 6u);
}

}  // namespace
