// The IVTEAN1KT models through the part runner: the solids the kernel holds (set, style, box),
// the BOM point, and what OpenCASCADE reads from the STEP file the runner writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "te_occt.h"

namespace {

using tetest::Box;

// The main set's whole model: shaft end to rear face, underside to housing top, +-130 across.
const Box kWhole{0, -150, -130, 360, 130, 130};
// The two revolved solids: shaft 0..80 (d 40) and hub 100..160 (d 80), full turns.
const Box kShaft{0, -20, -20, 80, 20, 20};
const Box kHub{100, -40, -40, 160, 40, 40};
constexpr double kPi = 3.141592653589793;

class An1Step : public tetest::ModelTest {
protected:
    An1Step() : ModelTest("IVTEAN1KT", "an1-step") {}
    // The model in its set "IVTEAN1KT" with the BOM point outside it, V(12) below the axis.
    void expectModelFacts(const nlohmann::json& j) {
        EXPECT_EQ(j["status"], 0);
        EXPECT_EQ(j["messages"], "");
        EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
        EXPECT_EQ(j["model"]["sets"], nlohmann::json::array({"IVTEAN1KT"}));
        ASSERT_EQ(j["model"]["bom_points"].size(), 1u);
        EXPECT_EQ(j["model"]["bom_points"][0]["point"], nlohmann::json::array({0.0, -150.0, 0.0}));
    }
    // What OpenCASCADE reads from the STEP file: the model's extents, and the boxes of the solids.
    // Every solid is read valid on its own, the revolved ones with their exact volumes.
    std::vector<Box> readStep(const nlohmann::json& j, size_t count) {
        const tetest::OcctRead r = occt(j);
        tetest::expectValidSolids(r, count);
        for (auto [box, volume] : {std::pair{kShaft, kPi * 20 * 20 * 80}, {kHub, kPi * 40 * 40 * 60}})
            EXPECT_NEAR(tetest::volumeWithBox(r, box), volume, volume * 1e-4) << tetest::text(box) << "\n" << r.output;
        std::vector<Box> boxes = tetest::boxes(r);
        Box all = tetest::unite(boxes);
        EXPECT_TRUE(tetest::near(all, kWhole, 0.01)) << tetest::text(all);
        return boxes;
    }
    static void expectAmong(const std::vector<Box>& read, const Box& expected) {
        EXPECT_TRUE(tetest::holds(read, expected)) << "no solid with the box " << tetest::text(expected);
    }
    // The solids read inside a region fill it (a body made of touching solids, a head of four parts).
    static void expectFilled(const std::vector<Box>& read, const Box& region) {
        const std::vector<Box> inside = tetest::within(read, region);
        EXPECT_FALSE(inside.empty()) << "no solid in " << tetest::text(region);
        if (!inside.empty()) {
            EXPECT_TRUE(tetest::near(tetest::unite(inside), region, 0.01)) << tetest::text(tetest::unite(inside));
        }
    }
};

// Shaft 0..80 (d 40), flange 80..100 (d 200), hub 100..160 (d 80); the simplified model's housing
// and foot block start 10 (the screw-head height) before the front face 160.
TEST_F(An1Step, SimplifiedModelSevenSolidsInTheHousingStyle) {
    auto j = run(13);
    ASSERT_FALSE(j.is_null());
    expectModelFacts(j);
    ASSERT_EQ(j["model"]["solids"].size(), 7u);
    for (const auto& s : j["model"]["solids"]) {
        EXPECT_EQ(s["style"], "solid_surface_deepskyblue4");
        EXPECT_EQ(s["set"], "IVTEAN1KT");
    }
    auto read = readStep(j, 7);
    for (const Box& b : {Box{150, -150, -130, 360, 130, 130}, kShaft, Box{80, -100, -100, 100, 100, 100}, kHub,
                         Box{130, -150, -80, 150, -30, 80}})
        expectAmong(read, b);
}

// The housing and foot block end at the front face; five socket heads 16 across stand on it.
TEST_F(An1Step, DetailedModelWithTheScrewsInTheirStyle) {
    auto j = run(11);
    ASSERT_FALSE(j.is_null());
    expectModelFacts(j);
    EXPECT_EQ(countStyle(j, "solid_surface_deepskyblue4"), 7);
    EXPECT_EQ(countStyle(j, "solid_surface_azure3"), 20);  // five socket heads of four solids each
    auto read = readStep(j, 27);
    expectFilled(read, {160, -150, -130, 360, 130, 130});
    expectAmong(read, {140, -150, -80, 160, -30, 80});
    // The heads, from 0.01 behind the head's face to the front face, at the screw points (y, z):
    // (-100, +-90), (60, +-100), (100, 0).
    for (auto [y, z] : {std::pair{-100.0, 90.0}, {-100.0, -90.0}, {60.0, 100.0}, {60.0, -100.0}, {100.0, 0.0}})
        expectFilled(read, {150.01, y - 8, z - 8, 160, y + 8, z + 8});
}

// The simplified model scaled from a hundredth to a hundredfold (a collar 40 m across is beyond any
// gear unit, but the file must hold whatever size it gets): every length of the value set times the
// scale; each solid read valid, closed and outward, the revolved ones with their exact volumes.
TEST_F(An1Step, ScaledCopiesStayClosedSolids) {
    const std::string values = meru::fs::readFile(tetest::valueFile("IVTEAN1KT")).value_or("");
    for (double scale : {0.01, 10.0, 100.0}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        std::string changes;
        std::istringstream lines(values);
        for (std::string line; std::getline(lines, line);) {
            int n = 0;
            double v = 0;
            // Counts, the hole angle and the foot block's kind are no lengths.
            if (std::sscanf(line.c_str(), "V(%d) = %lf", &n, &v) == 2 && n != 37 && n != 39 && n != 42)
                changes += "V(" + std::to_string(n) + ") = " + std::to_string(v * scale) + "\n";
        }
        auto j = run(13, changes);
        ASSERT_FALSE(j.is_null());
        EXPECT_EQ(j["status"], 0) << j["messages"];
        const tetest::OcctRead r = occt(j);
        tetest::expectValidSolids(r, 7);
        const double cube = scale * scale * scale;
        auto scaled = [&](Box b) {
            for (double& c : b) c *= scale;
            return b;
        };
        for (auto [box, volume] : {std::pair{kShaft, kPi * 20 * 20 * 80}, {kHub, kPi * 40 * 40 * 60}})
            EXPECT_NEAR(tetest::volumeWithBox(r, scaled(box)), volume * cube, volume * cube * 1e-4)
                << tetest::text(scaled(box)) << "\n" << r.output;
    }
}

}  // namespace
