// The runner's picture of a model: the kernel facade's own drawing, CSG trees included, with the
// camera fitted to the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "meru/fs.h"
#include "meru/png.h"
#include "partrun/part_runner.h"

namespace {

// The model's pixels in a picture: those that differ from the background of its corner.
struct Coverage {
    int pixels = 0;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int width = 0, height = 0;
    std::vector<bool> model;  // by pixel, rows top first
    std::vector<uint8_t> rgba;
    bool modelAt(int x, int y) const { return model[static_cast<size_t>(y) * width + x]; }
};

Coverage coverageOf(const std::vector<uint8_t>& rgba, int width, int height) {
    Coverage c;
    c.width = width;
    c.height = height;
    c.model.assign(static_cast<size_t>(width) * height, false);
    c.rgba = rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &rgba[4 * (static_cast<size_t>(y) * width + x)];
            if (std::memcmp(p, rgba.data(), 3) == 0) continue;
            c.model[static_cast<size_t>(y) * width + x] = true;
            ++c.pixels;
            c.minX = std::min(c.minX, x), c.maxX = std::max(c.maxX, x);
            c.minY = std::min(c.minY, y), c.maxY = std::max(c.maxY, y);
        }
    return c;
}

class ModelPicture : public ::testing::Test {
protected:
    std::optional<Coverage> picture(const char* part) {
        partrun::RunRequest run;
        run.library = PARTRUN_MODEL_LIBRARY;
        run.family = part;
        run.code = 11;
        run.out = folder->path();
        run.png = true;
        auto r = partrun::runPart(run, PARTRUN_PROGRAM);
        EXPECT_TRUE(r.completed) << r.failure;
        if (!r.completed) return std::nullopt;
        auto j = nlohmann::json::parse(r.report);
        EXPECT_EQ(j["status"], 0);
        EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
        EXPECT_TRUE(j.contains("png")) << j["png_error"];
        if (!j.contains("png")) return std::nullopt;
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        std::string error;
        EXPECT_TRUE(meru::png::read(folder->path() / j["png"].get<std::string>(), width, height, rgba, &error))
            << error;
        return coverageOf(rgba, width, height);
    }
    std::optional<meru::fs::RunFolder> folder = meru::fs::RunFolder::create("partrun-picture");
};

TEST_F(ModelPicture, FitsTheModelAndDrawsCsgTrees) {
    auto block = picture("BLOCK");
    auto drilled = picture("DRILLED");
    ASSERT_TRUE(block && drilled);
    // The block's box is the model: it fills the picture up to the margin in one direction and
    // touches no edge.
    const double spanX = (block->maxX - block->minX + 1.0) / block->width;
    const double spanY = (block->maxY - block->minY + 1.0) / block->height;
    EXPECT_GT(std::max(spanX, spanY), 0.9) << spanX << " " << spanY;
    EXPECT_GT(block->minX, 0);
    EXPECT_GT(block->minY, 0);
    EXPECT_LT(block->maxX, block->width - 1);
    EXPECT_LT(block->maxY, block->height - 1);
    // The difference is drawn with its hole. The camera looks at the middle of the model's box,
    // which is the middle of the drill, and the line of sight there passes through the hole: the
    // picture's centre shows the background through the drilled block and the block without it.
    EXPECT_TRUE(block->modelAt(block->width / 2, block->height / 2));
    EXPECT_FALSE(drilled->modelAt(drilled->width / 2, drilled->height / 2));
    EXPECT_GT(drilled->pixels, block->pixels / 2);
}

// A BOM point is part of the model, not of its picture: the facade draws it as a marker (a white
// point with short red, green and blue axes), which would stand on or beside the part as a stray
// dot. The block with a BOM point at its corner gives the block's picture, pixel for pixel.
TEST_F(ModelPicture, LeavesTheBomPointOut) {
    auto block = picture("BLOCK");
    auto withBom = picture("BLOCKBOM");
    ASSERT_TRUE(block && withBom);
    EXPECT_TRUE(withBom->rgba == block->rgba);
}

}  // namespace
