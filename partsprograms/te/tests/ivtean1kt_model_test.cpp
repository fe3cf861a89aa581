// The IVTEAN1KT models through the part runner: the solids the kernel holds (set, style, box),
// the BOM point, and what OpenCASCADE reads from the STEP file the runner writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "te_run.h"

namespace {

using tetest::Box;

// The main set's whole model: shaft end to rear face, underside to housing top, +-130 across.
const Box kWhole{0, -150, -130, 360, 130, 130};

class An1Step : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(meru::testing::binDir() / "meru_occtcheck"))
            GTEST_SKIP() << "the OpenCASCADE checker is not built";
    }
    nlohmann::json run(int code) { return tetest::runTe(folder->path(), "IVTEAN1KT", "IVTEAN1KT", code); }
    static Box unite(const std::vector<Box>& boxes) {
        Box all{1e9, 1e9, 1e9, -1e9, -1e9, -1e9};
        for (const Box& b : boxes)
            for (int i = 0; i < 3; ++i) all[i] = std::min(all[i], b[i]), all[i + 3] = std::max(all[i + 3], b[i + 3]);
        return all;
    }
    // The model in its set "IVTEAN1KT" with the BOM point outside it, V(12) below the axis.
    void expectModelFacts(const nlohmann::json& j) {
        EXPECT_EQ(j["status"], 0);
        EXPECT_EQ(j["messages"], "");
        EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
        EXPECT_EQ(j["model"]["sets"], nlohmann::json::array({"IVTEAN1KT"}));
        ASSERT_EQ(j["model"]["bom_points"].size(), 1u);
        EXPECT_EQ(j["model"]["bom_points"][0]["point"], nlohmann::json::array({0.0, -150.0, 0.0}));
    }
    // What OpenCASCADE reads from the STEP file once each solid's faces are sewn: no failures, the
    // model's extents, and the solids with the boxes the values give them.
    std::vector<Box> readStep(const nlohmann::json& j) {
        EXPECT_TRUE(j.contains("step")) << j.dump();
        if (!j.contains("step")) return {};
        auto r = tetest::readStep(folder->path() / j["step"].get<std::string>(), true);
        EXPECT_TRUE(r.read) << r.output;
        EXPECT_EQ(r.loadFails, 0) << r.output;
        EXPECT_EQ(r.transferFails, 0) << r.output;
        std::vector<Box> boxes;
        for (const auto& s : r.solids) boxes.push_back(s.box);
        Box all = unite(boxes);
        EXPECT_TRUE(tetest::near(all, kWhole, 0.01)) << tetest::text(all);
        return boxes;
    }
    static void expectAmong(const std::vector<Box>& read, const Box& expected) {
        bool found = false;
        for (const Box& r : read) found = found || tetest::near(r, expected, 0.01);
        EXPECT_TRUE(found) << "no solid with the box " << tetest::text(expected);
    }
    // The solids read inside a region fill it (a body made of touching solids, a head of four parts).
    static void expectFilled(const std::vector<Box>& read, const Box& region) {
        std::vector<Box> inside;
        for (const Box& b : read) {
            bool in = true;
            for (int i = 0; i < 3; ++i) in = in && b[i] > region[i] - 0.01 && b[i + 3] < region[i + 3] + 0.01;
            if (in) inside.push_back(b);
        }
        EXPECT_FALSE(inside.empty()) << "no solid in " << tetest::text(region);
        if (!inside.empty()) {
            EXPECT_TRUE(tetest::near(unite(inside), region, 0.01)) << tetest::text(unite(inside));
        }
    }
    std::optional<meru::fs::RunFolder> folder = meru::fs::RunFolder::create("an1-step");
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
    auto read = readStep(j);
    for (const Box& b : {Box{150, -150, -130, 360, 130, 130}, Box{0, -20, -20, 80, 20, 20},
                         Box{80, -100, -100, 100, 100, 100}, Box{100, -40, -40, 160, 40, 40},
                         Box{130, -150, -80, 150, -30, 80}})
        expectAmong(read, b);
}

// The housing and foot block end at the front face; five socket heads 16 across stand on it.
TEST_F(An1Step, DetailedModelWithTheScrewsInTheirStyle) {
    auto j = run(11);
    ASSERT_FALSE(j.is_null());
    expectModelFacts(j);
    int screws = 0, housing = 0;
    for (const auto& s : j["model"]["solids"]) {
        if (s["style"] == "solid_surface_azure3") ++screws;
        if (s["style"] == "solid_surface_deepskyblue4") ++housing;
    }
    EXPECT_EQ(housing, 7);
    EXPECT_EQ(screws, 20);  // five socket heads of four solids each
    auto read = readStep(j);
    expectFilled(read, {160, -150, -130, 360, 130, 130});
    expectAmong(read, {140, -150, -80, 160, -30, 80});
    // The heads, from 0.01 behind the head's face to the front face, at the screw points (y, z):
    // (-100, +-90), (60, +-100), (100, 0).
    for (auto [y, z] : {std::pair{-100.0, 90.0}, {-100.0, -90.0}, {60.0, 100.0}, {60.0, -100.0}, {100.0, 0.0}})
        expectFilled(read, {150.01, y - 8, z - 8, 160, y + 8, z + 8});
}

}  // namespace
