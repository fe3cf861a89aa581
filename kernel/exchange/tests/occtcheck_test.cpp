// The checker the STEP tests read their files with (meru_occtcheck) gives OpenCASCADE's facts
// however it saves work: its solids' boxes are OpenCASCADE's optimal box of the file, though it
// searches only the curved faces that can widen them, and a file with the bytes of one read
// before gets that file's facts, one that differs in a single byte its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "meru/atomic_file.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"

namespace occtcheck_test {

namespace fsys = std::filesystem;
const fsys::path kData = meru::testing::sourceDir() / "kernel/exchange/tests/data";

bool toolsBuilt() {
    return fsys::exists(meru::testing::binDir() / "meru_occtcheck") &&
           fsys::exists(meru::testing::binDir() / "meru_occtfixture");
}

meru::process::RunResult occtcheck(const std::vector<std::string>& args) {
    return meru::process::run(meru::testing::binDir() / "meru_occtcheck", args, {}, std::chrono::minutes(2));
}

// The checker's text of each file, by the path its line "file <path>" names.
std::map<std::string, std::string> byFile(const std::string& out) {
    std::map<std::string, std::string> texts;
    std::istringstream in(out);
    std::string current;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("file ", 0) == 0)
            current = line.substr(5);
        else
            texts[current] += line + "\n";
    }
    return texts;
}

// The box around the boxes of the text's solids.
std::vector<double> unitedBox(const std::string& text) {
    std::vector<double> box{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    std::istringstream in(text);
    for (std::string key; in >> key;) {
        if (key == "box") {
            double b[6];
            for (double& v : b) in >> v;
            for (int k = 0; k < 3; ++k) box[k] = std::min(box[k], b[k]), box[k + 3] = std::max(box[k + 3], b[k + 3]);
        }
        std::string rest;
        std::getline(in, rest);
    }
    return box;
}

// Files whose curved faces (tori, a horn torus, B-splines) lie partly inside the outline of the
// others and partly on it: the half torus of TestPoint_Bridge is the top of its part.
TEST(OcctCheck, SolidBoxesMakeOpenCascadesOptimalBoxOfTheFile) {
    if (!toolsBuilt()) GTEST_SKIP() << "OpenCASCADE tools not built";
    const std::vector<std::string> files{
        (kData / "kicad_faces/Crystal_DS10_D1.0mm_L4.3mm_Vertical.step").string(),
        (kData / "kicad_faces/BatteryHolder_Keystone_104_1x23mm.step").string(),
        (kData / "kicad_faces/TestPoint_Bridge_Pitch2.0mm_Drill0.7mm.step").string(),
        (kData / "kicad_faces/CP_Axial_L10.0mm_D4.5mm_P15.00mm_Horizontal.step").string(),
        (kData / "faces/loft_rect_ellipse_circle.step").string()};
    const auto run = occtcheck(files);
    ASSERT_TRUE(run.status.exitedWith(0)) << run.out << run.err;
    const auto texts = byFile(run.out);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const auto fixture = meru::process::run(meru::testing::binDir() / "meru_occtfixture", {"--read", file}, {},
                                                std::chrono::minutes(2));
        std::istringstream line(fixture.out);
        int solids = 0;
        std::vector<double> want(6);
        ASSERT_TRUE(line >> solids >> want[0] >> want[1] >> want[2] >> want[3] >> want[4] >> want[5]) << fixture.out;
        ASSERT_TRUE(texts.count(file)) << run.out;
        EXPECT_NE(texts.at(file).find("unclosed_shells 0\n"), std::string::npos) << texts.at(file);
        const std::vector<double> got = unitedBox(texts.at(file));
        const double size = std::max({want[3] - want[0], want[4] - want[1], want[5] - want[2]});
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], want[k], 1e-9 * size) << "coordinate " << k;
    }
}

// One process over a model, a different one, a copy of the first, the first once more and the
// first with its torus moved along the axis (the same length): each gets the facts a run of its
// own gives, and only the equal files share them. Without boxes asked, the facts lose their box
// lines alone.
TEST(OcctCheck, FilesOfEqualBytesShareFactsAndEveryOtherIsReadOnItsOwn) {
    if (!toolsBuilt()) GTEST_SKIP() << "OpenCASCADE tools not built";
    auto folder = meru::fs::RunFolder::create("occtcheck");
    ASSERT_TRUE(folder);
    const std::string ring = meru::fs::readFile(kData / "faces/quarter_ring.step").value_or("");
    const std::string axis = "#17=CARTESIAN_POINT('',(0,0,0));";
    ASSERT_NE(ring.find(axis), std::string::npos);
    std::string moved = ring;
    moved.replace(moved.find(axis), axis.size(), "#17=CARTESIAN_POINT('',(0,0,1));");
    const fsys::path first = folder->path() / "ring.stp", copy = folder->path() / "copy.stp",
                     shifted = folder->path() / "moved.stp";
    ASSERT_TRUE(meru::fs::writeFileAtomic(first, ring));
    ASSERT_TRUE(meru::fs::writeFileAtomic(copy, ring));
    ASSERT_TRUE(meru::fs::writeFileAtomic(shifted, moved));
    const std::string other = (kData / "kicad_faces/TestPoint_Bridge_Pitch2.0mm_Drill0.7mm.step").string();

    const auto all = occtcheck({first.string(), other, copy.string(), first.string(), shifted.string()});
    // Each "file" line and the facts after it, in the order asked.
    std::vector<std::string> blocks;
    std::istringstream in(all.out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("file ", 0) == 0)
            blocks.emplace_back();
        else if (!blocks.empty())
            blocks.back() += line + "\n";
    }
    ASSERT_EQ(blocks.size(), 5u) << all.out;
    const auto alone = [](const std::string& file) { return occtcheck({file}).out; };
    EXPECT_EQ(blocks[0], alone(first.string()));
    EXPECT_EQ(blocks[1], alone(other));
    EXPECT_EQ(blocks[2], blocks[0]);
    EXPECT_EQ(blocks[3], blocks[0]);
    EXPECT_EQ(blocks[4], alone(shifted.string()));
    EXPECT_NE(blocks[4], blocks[0]);

    std::string withoutBoxes;
    std::istringstream lines(blocks[0]);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("box ", 0) != 0) withoutBoxes += line + "\n";
    EXPECT_EQ(occtcheck({"--no-box", first.string()}).out, withoutBoxes);
}

}  // namespace occtcheck_test
