// The 3D models of IVTEW1KT through the part runner: the solids the kernel holds (style, set and
// box) and what OpenCASCADE reads from the STEP file the runner writes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "te_occt.h"

namespace {

using tetest::Box;

// The worked example: shaft 40 x 80, collar 60 x 70, key from x = -70 to -20, 12 wide, top 23.
const Box kShaft{-80, -20, -20, 0, 20, 20};
const Box kCollar{0, -30, -30, 70, 30, 30};
const Box kWhole{-80, -30, -30, 70, 30, 30};
constexpr double kPi = std::numbers::pi;

class IvtewModel : public tetest::ModelTest {
protected:
    IvtewModel() : ModelTest("IVTEW1KT", "te-model") {}
    // Every solid read valid on its own; shaft and collar with the volumes of their cylinders.
    static void expectValid(const tetest::OcctRead& r, size_t count) {
        tetest::expectValidSolids(r, count);
        for (auto [box, volume] : {std::pair{kShaft, kPi * 20 * 20 * 80}, {kCollar, kPi * 30 * 30 * 70}})
            EXPECT_NEAR(tetest::volumeWithBox(r, box), volume, volume * 1e-4) << tetest::text(box) << "\n" << r.output;
    }
    static std::vector<Box> kernelBoxes(const nlohmann::json& j) {
        std::vector<Box> boxes;
        for (const auto& s : j["model"]["solids"]) boxes.push_back(s["box"].get<Box>());
        return boxes;
    }
};

TEST_F(IvtewModel, SimplifiedModelIsTwoCylindersAndTheKeyBlock) {
    auto j = run(13);
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["status"], 0);
    EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
    EXPECT_TRUE(j["model"]["sets"].empty());  // the simplified model opens no set
    for (const auto& s : j["model"]["solids"]) EXPECT_EQ(s["style"], "solid_surface_azure3");
    const Box key{-70, -6, 3, -20, 6, 23};
    tetest::expectBoxes(kernelBoxes(j), {kShaft, kCollar, key}, 0.01);

    auto r = occt(j);
    expectValid(r, 3);
    tetest::expectBoxes(tetest::boxes(r), {kShaft, kCollar, key}, 0.01);
    EXPECT_NEAR(tetest::volumeWithBox(r, key), 50 * 12 * 20, 1e-6 * 50 * 12 * 20);
}

TEST_F(IvtewModel, SimplifiedModelWithoutKeyWidthIsTwoCylinders) {
    auto j = run(13, "V(18) = 0  # no key width: no key");
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["status"], 0);
    EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
    tetest::expectBoxes(kernelBoxes(j), {kShaft, kCollar}, 0.01);
    EXPECT_EQ(occt(j).solids.size(), 2u);
}

TEST_F(IvtewModel, DetailedModelInItsSetWithTheRoundEndedKey) {
    auto j = run(11);
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["status"], 0);
    EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
    EXPECT_EQ(j["model"]["sets"], nlohmann::json::array({"IVTEW1KT "}));
    ASSERT_EQ(j["model"]["solids"].size(), 3u);
    for (const auto& s : j["model"]["solids"]) {
        EXPECT_EQ(s["set"], "IVTEW1KT ");
        EXPECT_EQ(s["style"], "solid_surface_azure3");
    }
    // The BOM point lies outside the set, half the collar diameter below the axis.
    ASSERT_EQ(j["model"]["bom_points"].size(), 1u);
    EXPECT_EQ(j["model"]["bom_points"][0]["point"], nlohmann::json::array({0.0, -30.0, 0.0}));

    // Shaft, collar and key are read each as a solid of its own.
    auto r = occt(j);
    expectValid(r, 3);
    const Box all = tetest::unite(tetest::boxes(r));
    EXPECT_TRUE(tetest::near(all, kWhole, 0.01)) << tetest::text(all);
    const Box key{-70, -6, 0, -20, 6, 23};
    const double keyVolume = ((50 - 12) * 12 + kPi * 6 * 6) * 23;
    EXPECT_NEAR(tetest::volumeWithBox(r, key), keyVolume, keyVolume * 1e-4) << r.output;
}

}  // namespace
