// Slide files: binary slides of both header levels and byte orders, and the text vector format.
#include <gtest/gtest.h>

#include <sstream>

#include "dxf_sample_drawing.h"
#include "dxf_test_util.h"
#include "meru/testing/support.h"
#include "tessaron/internal/document_ops.h"

using dxftest::Doc;

namespace {

// Reads one slide into a fresh document and returns the document's dump. A failed read is noted
// with the file name but does not end the helper, so a dump comes back in that case too. The
// return code is also stored in result when that is given.
std::string readSlide(const char* name, int type, int* result = nullptr) {
    Doc doc;
    dxfsample::setViewerTables(doc.get());
    int r = DxfReadSlideFile(doc.get(), (dxftest::dataDir() / name).string().c_str(), type);
    if (result) *result = r;
    EXPECT_EQ(r, 0) << name;
    return tsdoc::dump(doc.get());
}

// rfind with position 0 tests just the start of each line, so a "LINE" further along in a dump
// line does not count.
std::string lineNodes(const std::string& dump) {
    std::istringstream in(dump);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("  LINE", 0) == 0) out += line + "\n";
    return out;
}

TEST(Slides, BinaryLevelsAndByteOrdersGiveOnePicture) {
    std::string level1 = readSlide("slide_level1.sld", 2);
    EXPECT_TRUE(meru::testing::matchesGolden(level1, "partsif2d/tests/data/slide_binary.dump"));
    // level1 has just been matched against the golden file, so equality with it ties the other two
    // slides to the same golden.
    EXPECT_EQ(readSlide("slide_level2.sld", 2), level1);
    EXPECT_EQ(readSlide("slide_level2_swapped.sld", 2), level1);
}

TEST(Slides, TextFormatDrawsTheSameVectors) {
    std::string text = readSlide("slide_vectors.txt", 1);
    EXPECT_TRUE(meru::testing::matchesGolden(text, "partsif2d/tests/data/slide_text.dump"));
    EXPECT_EQ(lineNodes(text), lineNodes(readSlide("slide_level1.sld", 2)));
}

TEST(Slides, Results) {
    Doc doc;
    dxfsample::setViewerTables(doc.get());
    std::string txt = (dxftest::dataDir() / "slide_vectors.txt").string();
    // Type 3 gives 1, as does a file whose content does not fit the type asked for; a path that
    // does not exist gives 2.
    EXPECT_EQ(DxfReadSlideFile(doc.get(), txt.c_str(), 3), 1);
    EXPECT_EQ(DxfReadSlideFile(doc.get(), "/nonexistent.sld", 2), 2);
    EXPECT_EQ(DxfReadSlideFile(doc.get(), txt.c_str(), 2), 1);  // not a binary slide
    EXPECT_EQ(doc->entities, nullptr);
}

TEST(Slides, TruncatedAndOddSlidesDoNotCrash) {
    auto dir = *meru::fs::RunFolder::create("slides");
    std::string full = dxftest::readText(dxftest::dataDir() / "slide_level2.sld");
    for (size_t cut : {size_t{13}, size_t{20}, size_t{30}, size_t{33}, full.size() - 3}) {
        Doc doc;
        dxfsample::setViewerTables(doc.get());
        dxftest::writeText(dir / "cut.sld", full.substr(0, cut));
        // The return value is left open for a cut file; what counts is that the read comes back
        // and the document can then be cleared.
        DxfReadSlideFile(doc.get(), (dir / "cut.sld").string().c_str(), 2);
    }
    std::string zero = full;
    for (int i = 19; i < 25; ++i) zero[i] = 0;  // no picture size, no aspect
    dxftest::writeText(dir / "zero.sld", zero);
    Doc doc;
    dxfsample::setViewerTables(doc.get());
    EXPECT_EQ(DxfReadSlideFile(doc.get(), (dir / "zero.sld").string().c_str(), 2), 0);
    // Records with missing fields, a letter in place of a number or a value such as 1e308 do not
    // fail the read: 0 is expected.
    dxftest::writeText(dir / "odd.txt", "K\nL,1\nT,1,1,1\nB,x,0\nT,9,1,1,500,1,1,1,1,1,1,1,1e308\n");
    EXPECT_EQ(DxfReadSlideFile(doc.get(), (dir / "odd.txt").string().c_str(), 1), 0);
}

}  // namespace
