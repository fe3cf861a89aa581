// The kinds a drawing keeps, in files ezdxf wrote in R12, R2000, R2010 and R2018 and in
// LibreCAD's part files: each is read, its block references expanded, written again and held
// against ezdxf's reading of the original (check_kept_kinds.py, check_cad_curves.py).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxf_test_util.h"
#include "meru/testing/support.h"

using dxftest::Doc;

namespace dxf_kinds_test {
namespace {

constexpr const char* kReleases[] = {"r12", "r2000", "r2010", "r2018"};

std::filesystem::path kindFile(const std::string& kind, const char* release) {
    return dxftest::dataDir() / "kinds" / (kind + "_" + release + ".dxf");
}

// Reads, expands and writes a file into the folder; the path written.
std::filesystem::path rewrite(const std::filesystem::path& in, const std::filesystem::path& dir, std::string* leftOut) {
    Doc doc;
    EXPECT_EQ(DxfReadFile(doc.get(), in.c_str()), 0) << DxfReadMessage();
    if (leftOut) *leftOut = DxfReadLeftOut();
    const char* refused = DxfExpandInserts(doc.get());
    EXPECT_EQ(refused, nullptr) << refused;
    const auto out = dir / in.filename();
    EXPECT_EQ(DxfWriteFile(doc.get(), out.c_str()), 0);
    return out;
}

// POINT, SOLID, TRACE and 3DFACE (a dimension's arrowheads, LibreCAD's connection points) were
// dropped from the drawing written; polygon and polyface meshes lost their counts and vertex
// flags (ezdxf read them as no mesh); paper space came into the model; frozen and off layers
// were written as plain ones. Paper space is named as left out, kind by kind.
TEST(DxfKinds, WrittenDrawingsKeepWhatEzdxfReads) {
    struct Kind {
        const char* name;
        const char* leftOutR12;  // what the read names as left out, in R12 and in the later releases
        const char* leftOutLater;
    };
    const Kind kinds[] = {
        {"points", "", "2 MTEXT"},  // the dimensions' texts are MTEXT after R12
        {"meshes", "", ""},
        {"paper", "1 paper-space LINE, 1 paper-space TEXT",
         "1 paper-space CIRCLE, 1 paper-space LINE, 1 paper-space TEXT"},
        {"layers", "", ""},
    };
    auto dir = meru::fs::RunFolder::create("dxfkinds");
    ASSERT_TRUE(dir);
    std::vector<std::string> args{(dxftest::dataDir() / "../check_kept_kinds.py").string()};
    for (const Kind& k : kinds)
        for (const char* release : kReleases) {
            SCOPED_TRACE(std::string(k.name) + " " + release);
            const auto in = kindFile(k.name, release);
            std::string leftOut;
            const auto out = rewrite(in, dir->path(), &leftOut);
            EXPECT_EQ(leftOut, std::string(release) == "r12" ? k.leftOutR12 : k.leftOutLater);
            args.push_back(in.string());
            args.push_back(out.string());
        }
    for (const char* file : {"lc_r1.dxf", "lc_ant1.dxf"}) {
        const auto in = dxftest::dataDir() / "cad" / file;
        args.push_back(in.string());
        args.push_back(rewrite(in, dir->path(), nullptr).string());
    }
    MERU_EXPECT_PYTHON_OK(args);
}

// A block holding an ARC, a CIRCLE and a POLYLINE with bulges referenced scaled unevenly (turned,
// mirrored) was refused: each arc becomes the ellipse it is, drawn as an ELLIPSE entity is
// (within b^2 / (500 a)), the polyline's straight segments lines.
TEST(DxfKinds, ArcsOfUnevenlyScaledBlocksBecomeTheirEllipses) {
    auto dir = meru::fs::RunFolder::create("dxfuneven");
    ASSERT_TRUE(dir);
    std::vector<std::string> args{(dxftest::dataDir() / "../check_cad_curves.py").string()};
    for (const char* release : kReleases) {
        SCOPED_TRACE(release);
        const auto in = kindFile("uneven", release);
        args.push_back(in.string());
        args.push_back(rewrite(in, dir->path(), nullptr).string());
        args.push_back("0.01");
    }
    MERU_EXPECT_PYTHON_OK(args);
}

// A drawing of only TEXT had the extents (0,0)-(0,0) (no view, no clipboard picture): they are
// its texts' boxes. An empty drawing reads as one of no entity.
TEST(DxfKinds, TextsGiveTheirBoxesAsExtents) {
    for (const char* release : kReleases) {
        SCOPED_TRACE(release);
        Doc doc;
        ASSERT_EQ(DxfReadFile(doc.get(), kindFile("texts", release).c_str()), 0);
        ASSERT_EQ(DxfExpandInserts(doc.get()), nullptr);
        // "M6x20" at (10, 40), 2.5 high; "DIN 912" turned by 90 degrees at the same point.
        EXPECT_NEAR(doc->extMin.x, 10 - 2.5, 1e-9);
        EXPECT_NEAR(doc->extMin.y, 40, 1e-9);
        EXPECT_NEAR(doc->extMax.x, 10 + 5 * 2.5, 1e-9);
        EXPECT_NEAR(doc->extMax.y, 40 + 7 * 2.5, 1e-9);
        Doc empty;
        ASSERT_EQ(DxfReadFile(empty.get(), kindFile("empty", release).c_str()), 0);
        EXPECT_EQ(empty->entities, nullptr);
        EXPECT_STREQ(DxfReadLeftOut(), "");
    }
}

}  // namespace
}  // namespace dxf_kinds_test
