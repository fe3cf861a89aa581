// What OpenCASCADE reads from the STEP file of a TE model run, and the boxes of the solids read:
// their union, the ones inside a region, the one with a given box.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "te_run.h"

namespace tetest {

using Box = std::array<double, 6>;  // min x, y, z, max x, y, z

struct OcctSolid {
    bool valid = false;
    double volume = 0;
    Box box{};
};

struct OcctRead {
    bool read = false;
    int loadFails = -1, transferFails = -1, unclosedShells = -1;
    std::vector<OcctSolid> solids;
    std::string output;
};

// What the OpenCASCADE checker reads from the STEP file.
inline OcctRead readStep(const fs::path& step) {
    std::vector<std::string> args{step.string()};
    auto run = meru::process::run(meru::testing::binDir() / "meru_occtcheck", args, {}, std::chrono::minutes(2));
    OcctRead r;
    r.output = run.out + run.err;
    std::istringstream in(run.out);
    for (std::string key; in >> key;) {
        if (key == "read") {
            in >> r.read;
        } else if (key == "load_fails") {
            in >> r.loadFails;
        } else if (key == "transfer_fails") {
            in >> r.transferFails;
        } else if (key == "unclosed_shells") {
            in >> r.unclosedShells;
        } else if (key == "solid") {
            OcctSolid s;
            int faces = 0;
            in >> s.valid >> s.volume >> faces;
            std::string rest;
            std::getline(in, rest);
            r.solids.push_back(s);
        } else if (key == "box" && !r.solids.empty()) {
            for (double& v : r.solids.back().box) in >> v;
        } else {
            std::string rest;
            std::getline(in, rest);
        }
    }
    return r;
}

inline bool near(const Box& a, const Box& b, double tolerance) {
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

inline std::string text(const Box& b) {
    std::ostringstream s;
    s << "(" << b[0] << ", " << b[1] << ", " << b[2] << ") - (" << b[3] << ", " << b[4] << ", " << b[5] << ")";
    return s.str();
}

inline std::vector<Box> boxes(const OcctRead& r) {
    std::vector<Box> b;
    for (const auto& s : r.solids) b.push_back(s.box);
    return b;
}

// One of the boxes is the wanted one, within the tolerance.
inline bool holds(const std::vector<Box>& read, const Box& want, double tolerance = 0.01) {
    return std::any_of(read.begin(), read.end(), [&](const Box& b) { return near(b, want, tolerance); });
}

// The box around all the boxes (inside out where there are none).
inline Box unite(const std::vector<Box>& boxes) {
    Box all{1e9, 1e9, 1e9, -1e9, -1e9, -1e9};
    for (const Box& b : boxes)
        for (int i = 0; i < 3; ++i) all[i] = std::min(all[i], b[i]), all[i + 3] = std::max(all[i + 3], b[i + 3]);
    return all;
}

// The boxes that lie inside a region, within 0.01.
inline std::vector<Box> within(const std::vector<Box>& read, const Box& region) {
    std::vector<Box> inside;
    for (const Box& b : read) {
        bool in = true;
        for (int i = 0; i < 3; ++i) in = in && b[i] > region[i] - 0.01 && b[i + 3] < region[i + 3] + 0.01;
        if (in) inside.push_back(b);
    }
    return inside;
}

// Every expected box is the box of one solid read, within the tolerance.
inline void expectBoxes(const std::vector<Box>& read, const std::vector<Box>& expected, double tolerance) {
    EXPECT_EQ(read.size(), expected.size());
    std::string all;
    for (const Box& r : read) all += text(r) + " ";
    for (const Box& e : expected) EXPECT_TRUE(holds(read, e, tolerance)) << "no solid with the box " << text(e) << "; read: " << all;
}

// Every solid of the model is read as a valid closed solid on its own: count solids, no shell
// left open, BRepCheck content with each, faces outward (positive volume).
inline void expectValidSolids(const OcctRead& r, size_t count) {
    EXPECT_EQ(r.solids.size(), count) << r.output;
    EXPECT_EQ(r.unclosedShells, 0) << r.output;
    for (const OcctSolid& s : r.solids) {
        EXPECT_TRUE(s.valid) << "not valid: the solid " << text(s.box) << "\n" << r.output;
        EXPECT_GT(s.volume, 0) << "inside out: the solid " << text(s.box);
    }
}

// The volume of the solid read with the box (0.01), NaN when none has it.
inline double volumeWithBox(const OcctRead& r, const Box& box) {
    for (const OcctSolid& s : r.solids)
        if (near(s.box, box, 0.01)) return std::abs(s.volume);
    return NAN;
}

// The model runs of one family, each test in its own folder; the STEP file a run writes is read by
// the OpenCASCADE checker, and the tests skip where the checker is not built.
class ModelTest : public ::testing::Test {
protected:
    ModelTest(std::string family, const char* folderName)
        : folder(meru::fs::RunFolder::create(folderName)), family_(std::move(family)) {}
    void SetUp() override {
        if (!fs::exists(meru::testing::binDir() / "meru_occtcheck")) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    }
    nlohmann::json run(int code, const std::string& changes = {}) {
        return runTe(folder->path(), family_, family_, code, changes);
    }
    // The solids OpenCASCADE reads, as the file stands: no load or transfer failure.
    OcctRead occt(const nlohmann::json& j) {
        EXPECT_TRUE(j.contains("step")) << j.dump();
        if (!j.contains("step")) return {};
        auto r = readStep(folder->path() / j["step"].get<std::string>());
        EXPECT_TRUE(r.read) << r.output;
        EXPECT_EQ(r.loadFails, 0) << r.output;
        EXPECT_EQ(r.transferFails, 0) << r.output;
        return r;
    }
    // How many solids of the model have the style.
    static int countStyle(const nlohmann::json& j, const std::string& style) {
        int n = 0;
        for (const auto& s : j["model"]["solids"]) n += s["style"] == style;
        return n;
    }

    std::optional<meru::fs::RunFolder> folder;

private:
    std::string family_;
};

}  // namespace tetest
