/*
 * Runs action strings through a GenCAD in the test process and checks the returned status, the
 * text of the last error and what is left on disk. Two files carry that evidence: the drawing at
 * the output path and a dump that the fixture parts library writes of each request it gets. Every
 * fixture test starts with its own folder holding a small database beside that library, with the
 * object pointed at it before the first action. An empty dump therefore shows that no part was
 * called, and a missing drawing that nothing was written. The property test at the end uses a bare
 * object without folder or library.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "generator_fixtures.h"
#include "meru/testing/support.h"
#include "messages.h"
#include "mrgendxf/gencad.h"
#include "tessaron/part_call.h"

using namespace mrgendxf;
using namespace mrgendxf::testing;
namespace fs = std::filesystem;

namespace {

// A file that does not exist reads as an empty string, so a dump that was never written counts as
// no requests. Binary mode keeps the bytes as they are on disk.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The requests the fixture parts program received, one block per part ("part NAME" first).
std::vector<std::vector<std::string>> requests(const fs::path& dump) {
    std::vector<std::vector<std::string>> out;
    std::istringstream in(readText(dump));
    for (std::string line; std::getline(in, line);) {
        // True only for a line that begins with "part ". That line opens a block and is kept as
        // its first entry; lines before the first such line are dropped.
        if (line.rfind("part ", 0) == 0) out.emplace_back();
        if (!out.empty()) out.back().push_back(line);
    }
    return out;
}

// Compares whole lines, so "C2 21" is not satisfied by a line "C2 213".
bool has(const std::vector<std::string>& request, const std::string& line) {
    return std::find(request.begin(), request.end(), line) != request.end();
}

class ActionTest : public ::testing::Test {
protected:
    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order they are declared.
    CatalogFolder run_ = makeCatalogFolder("generator-action");
    fs::path catalog_ = run_ / "catalog";
    fs::path dump_ = run_ / "request.txt";
    fs::path out_ = run_ / "out.dxf";
    std::unique_ptr<GenCAD> g_;

    void SetUp() override {
        fs::create_directories(catalog_);
        auto wrong = rectangleStandard();  // its part reports an error of the 2D interface
        wrong.key = "VWWRONG";
        wrong.outputLists[0].name = "WRONG";
        writeDatabase(catalog_ / "vw.WDB", {rectangleStandard(), simpleStandard("NOPART", "T"), wrong});
        fs::copy_file(FIXTURE_REQUEST_PART, catalog_ / "vwparts.so");
        Tessaron_resetState();
        // The library runs inside this process, so the variable has to be set before the first
        // action.
        setenv("MERU_REQUEST_DUMP", dump_.c_str(), 1);
        g_ = std::make_unique<GenCAD>();
        // The roots come before the base path, which is checked against them when it is set.
        g_->CatalogRoots({run_.path()});
        g_->BasePath(catalog_.string());
        g_->DxfFile(out_.string());
        g_->ForceOutput(1);
    }
    void TearDown() override {
        // The object goes first, while the state it worked with still stands; the reset then keeps
        // anything from reaching the next test.
        g_.reset();
        unsetenv("MERU_REQUEST_DUMP");
        Tessaron_resetState();
    }
    std::string lastError() const { return g_->LastError() ? g_->LastError()->description : std::string(); }
};

TEST_F(ActionTest, SinglePartIsDrawnPlacedAndWrittenAsDxf) {
    // The first two numbers are joined as digits into C2 (2 and 1 give 21), 10 and 20 arrive as V5
    // and V6, and the angle 90 as V8. V11 and V12 are the 40 and 20 of the database row with ID 1.
    ASSERT_EQ(g_->Action("#DRAW#|VWTEST|1|2,1,1,0,10,20,90|"), 0u) << lastError();
    auto r = requests(dump_);
    ASSERT_EQ(r.size(), 1u);
    for (const char* line : {"part VWPART", "C2 21", "C4 32", "C5 2", "V4 1", "V5 10", "V6 20", "V8 90", "V11 40",
                             "V12 20", "T1 'Z1'", "T3 'E'"})
        EXPECT_TRUE(has(r[0], line)) << line;
    ASSERT_TRUE(fs::exists(out_));
    MERU_EXPECT_PYTHON_OK(
        {(meru::testing::sourceDir() / "viewer/tests/check_viewer_dxf.py").string(), out_.string(), "4"});
}

TEST_F(ActionTest, GroupPartsGetTheirFlagWords) {
    const char* action = "#GROUP#|Gruppe 1|#GPART#|VWTEST|1|M,2,1,0,1,0,0,0||#GPART#|VWTEST|2|P,2,1,0,2,100,0,0||";
    ASSERT_EQ(g_->Action(action), 0u) << lastError();
    auto r = requests(dump_);
    ASSERT_EQ(r.size(), 2u);
    // Both words share 0x32; the M part adds 0x01 and the P part 0x04. A single part with 0 as its
    // fourth number gets 0x20.
    EXPECT_TRUE(has(r[0], "C4 51")) << "0x33";
    EXPECT_TRUE(has(r[1], "C4 54")) << "0x36";
    EXPECT_TRUE(has(r[0], "T3 'M'"));
    EXPECT_TRUE(has(r[1], "T3 'S'"));
    EXPECT_TRUE(has(r[1], "V5 100"));
    EXPECT_TRUE(has(r[1], "V11 60"));
    MERU_EXPECT_PYTHON_OK(
        {(meru::testing::sourceDir() / "viewer/tests/check_viewer_dxf.py").string(), out_.string(), "8"});
}

TEST_F(ActionTest, ViewEntryGivesViewCodeAndAngles) {
    auto s = rectangleStandard();
    s.viewTexts = {{5, 0, "", 2}};
    // Leads view 2 to view 4 and adds 270 to the angle: variant 3 gives C2 43, and 270 + 180 = 450
    // becomes 90. The sum 270 + 450 = 720 becomes 360, not 0. View 3 has no link, so 3 and 12 pass
    // through as 312, and -90 becomes 270.
    s.viewLinks = {{0, 2, 4, {270, 7, 9}}};
    writeDatabase(catalog_ / "vw.WDB", {s});
    // The database was rewritten after SetUp had set this path. Going to another folder and back
    // gets the new one read.
    g_->BasePath(run_.path().string());
    g_->BasePath(catalog_.string());
    struct Row {
        const char* placement;
        std::vector<std::string> lines;
    } rows[] = {
        {"2,3,0,1,0,0,180", {"C2 43", "V8 90", "V9 7", "V10 9", "T3 'M'"}},
        {"2,3,0,5,0,0,-360", {"C2 43", "V8 270", "T3 'S'"}},
        {"2,3,0,0,0,0,450", {"C2 43", "V8 360"}},
        {"3,12,0,0,0,0,-90", {"C2 312", "V8 270"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.placement);
        // Without this the requests of earlier rows could be counted too, and the check for
        // exactly one would not speak for this row.
        fs::remove(dump_);
        ASSERT_EQ(g_->Action(std::string("#DRAW#|VWTEST|1|") + row.placement + "|"), 0u) << lastError();
        auto r = requests(dump_);
        ASSERT_EQ(r.size(), 1u);
        for (const auto& line : row.lines) EXPECT_TRUE(has(r[0], line)) << line;
    }
}

TEST_F(ActionTest, GroupBomPointListsItsParts) {
    g_->CreateBomPoints(1);
    const char* action = "#GROUP#|Gruppe 1|#GPART#|VWTEST|1|M,2,1,0,1,0,0,0||#GPART#|VWTEST|2|P,2,1,0,2,100,0,0||";
    ASSERT_EQ(g_->Action(action), 0u) << lastError();
    std::string dxf = readText(out_);
    size_t at = dxf.find("*MERU*01 N  $$$Gruppe 1");
    EXPECT_NE(at, std::string::npos) << "one BOM point, named by the group text";
    // Starts just behind the first hit and leaves out the name, so a second point fails the test
    // whatever it is called.
    EXPECT_EQ(dxf.find("*MERU*01 N  $$$", at + 3), std::string::npos) << "and only one";
    EXPECT_NE(dxf.find("Plate 40x20", at), std::string::npos);
    EXPECT_NE(dxf.find("Plate 60x30", at), std::string::npos);
}

TEST_F(ActionTest, EntriesOfFmAreCountedDown) {
    // The count 2 is used up by exactly two entries, and the last one needs no closing bar.
    ASSERT_EQ(g_->Action("#DRAW#|VWTEST|2|2,1,0,0,0,0,0|#FM#|2|W=1|H=2"), 0u) << lastError();
    EXPECT_EQ(requests(dump_).size(), 1u);
}

TEST_F(ActionTest, IdFieldIsReadAsLeadingDigits) {
    ASSERT_EQ(g_->Action("#DRAW#|VWTEST|2abc|2,1,0,0,0,0,0|"), 0u) << lastError();
    ASSERT_EQ(requests(dump_).size(), 1u);
    EXPECT_TRUE(has(requests(dump_)[0], "V11 60"));
    // Without leading digits the ID becomes 0, which the standard does not hold; it fails as an
    // unknown ID, not as a syntax error.
    EXPECT_EQ(g_->Action("#DRAW#|VWTEST|abc|2,1,0,0,0,0,0|"), kStatusBase + 257);
    EXPECT_EQ(lastError(), "ID 0 nicht in Norm 'VWTEST' enthalten.");
}

TEST_F(ActionTest, FourFieldsGenerateNothingAndStillWrite) {
    // No bar follows the placement, so the string ends before the part is generated. That is a
    // success with a drawing but no request.
    ASSERT_EQ(g_->Action("#DRAW#|VWTEST|1|2,1,1,0,10,20,90"), 0u) << lastError();
    EXPECT_TRUE(requests(dump_).empty());
    EXPECT_TRUE(fs::exists(out_));
}

// "Zeile" is the number of the field, counted from 1: in "#DRAW#|VWTEST|1|placement|#FM#|1|W40|"
// the entry W40 is field 7. A string that ends too early is reported with its last field, as with
// the count 3 followed by two entries.
TEST_F(ActionTest, FailuresReturnTheirMessage) {
    const std::string sixtyFive(65, 'x');
    struct Row {
        std::string action;
        int message;
        std::string text;
    } rows[] = {
        {"#FOO#|VWTEST|1|2,1,1,0,0,0,0|", 261, "Syntaxfehler in Zeile 1: '#FOO#'"},
        {"#DRAW#|VWTEST|1", 261, "Syntaxfehler in Zeile 3: '1'"},
        {"#GROUP#|G|junk|", 261, "Syntaxfehler in Zeile 3: 'junk'"},
        {"#DRAW#|VWTEST|1|2,1,1|", 261, "Syntaxfehler in Zeile 4: '2,1,1'"},
        {"#GROUP#|G|#GPART#|VWTEST|1|M,2,1,1|x|", 261, "Syntaxfehler in Zeile 6: 'M,2,1,1'"},
        {"#DRAW#|VWTEST|1|2,1,1,0,0,0,0|#FM#|1|W40|", 261, "Syntaxfehler in Zeile 7: 'W40'"},
        {"#DRAW#|VWTEST|1|2,1,1,0,0,0,0|#FM#|3|W=1|H=2", 261, "Syntaxfehler in Zeile 8: 'H=2'"},
        // Counts that never count down to 0 or that the request cannot hold.
        {"#DRAW#|VWTEST|1|2,1,1,0,0,0,0|#FM#|0|W=1|", 261, "Syntaxfehler in Zeile 6: '0'"},
        {"#DRAW#|VWTEST|1|2,1,1,0,0,0,0|#FM#|-2|W=1|", 261, "Syntaxfehler in Zeile 6: '-2'"},
        {"#DRAW#|VWTEST|1|2,1,1,0,0,0,0|#FM#|201|W=1|", 261, "Syntaxfehler in Zeile 6: '201'"},
        {"#DRAW#|VWTEST|1|2,1,1,0,0,0,0|#FM#|1|ABCDEFG=1", 261, "Syntaxfehler in Zeile 7: 'ABCDEFG=1'"},
        {"#DRAW#|VWTEST|1|2,1,1,0,0,0,0|#FM#|1|W=" + sixtyFive, 261, "Syntaxfehler in Zeile 7: 'W=" + sixtyFive + "'"},
        {"#DRAW#|VWTEST|1|2,1,1,0,1e999,0,0|", 261, "Syntaxfehler in Zeile 4: '2,1,1,0,1e999,0,0'"},
        // A group whose "#FM#" stands where the skipped field is.
        {"#GROUP#|G|#GPART#|VWTEST|1|M,2,1,1,0,0,0,0|#FM#|1|W=3|", 261, "Syntaxfehler in Zeile 8: '1'"},
        {"#DRAW#|NOSUCH|1|2,1,1,0,0,0,0|", 256, "Norm 'NOSUCH' nicht gefunden (Fehlercode: 2)."},
        {"#DRAW#|VWTEST|7|2,1,1,0,0,0,0|", 257, "ID 7 nicht in Norm 'VWTEST' enthalten."},
        {"#DRAW#|NOPART|1|2,1,1,0,0,0,0|", 267, "Komplettteil 'PART' nicht vorhanden."},
        // A part during which the 2D interface reported an error (its program's status is 0).
        {"#DRAW#|VWWRONG|1|2,1,1,0,0,0,0|", 269,
         "Fehler bei der Geometrieerzeugung f\xFCr Komplettteil 'WRONG'.\r\n  Error in CIRRVC"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        fs::remove(out_);
        // The status is the base plus the message number: 261 is 0x105, giving 0x80040105.
        EXPECT_EQ(g_->Action(row.action), kStatusBase + static_cast<Status>(row.message));
        // Texts are compared in the code page, where the u-umlaut is the single byte FC.
        EXPECT_EQ(lastError(), row.text);
        ASSERT_TRUE(g_->LastError());
        EXPECT_EQ(g_->LastError()->source, "MRGenCAD.GenCAD.1");
        EXPECT_EQ(g_->LastError()->interfaceId, kInterfaceId);
        EXPECT_FALSE(fs::exists(out_)) << "nothing is written after a failure";
    }
}

TEST_F(ActionTest, PartCallStatusesMapToMessages) {
    // A folder without a parts program: 268; one whose only library does not load: 269.
    fs::remove(catalog_ / "vwparts.so");
    EXPECT_EQ(g_->Action("#DRAW#|VWTEST|1|2,1,1,0,0,0,0|"), kStatusBase + 268);
    EXPECT_EQ(lastError(), "Im Pfad '" + catalog_.string() + "' befinden sich keine Kataloge.");
    std::ofstream(catalog_ / "broken.so") << "not a library";
    EXPECT_EQ(g_->Action("#DRAW#|VWTEST|1|2,1,1,0,0,0,0|"), kStatusBase + 269);
    EXPECT_EQ(lastError(), "Fehler bei der Geometrieerzeugung f\xFCr Komplettteil 'VWPART'.");
    // A parts program in a sub-folder is found by the search.
    fs::create_directories(catalog_ / "sub" / "deeper");
    // The search has to go down two folders, accept the ending in capitals and get past broken.so,
    // which still lies in the catalog folder.
    fs::copy_file(FIXTURE_REQUEST_PART, catalog_ / "sub" / "deeper" / "parts.SO");
    EXPECT_EQ(g_->Action("#DRAW#|VWTEST|1|2,1,1,0,0,0,0|"), 0u) << lastError();
}

TEST_F(ActionTest, OutputThatCannotBeWrittenIsReported) {
    g_->DxfFile((run_ / "no-such-folder" / "out.dxf").string());
    EXPECT_EQ(g_->Action("#DRAW#|VWTEST|1|2,1,1,0,0,0,0|"), kStatusBase + 129);
    EXPECT_EQ(lastError(), "Kein Zugriff auf Datei  '" + (run_ / "no-such-folder" / "out.dxf").string() + "'.");
}

TEST_F(ActionTest, ForceOutputZeroLeavesAnExistingFileUntouched) {
    std::ofstream(out_) << "kept";
    g_->ForceOutput(0);
    EXPECT_EQ(g_->Action("#DRAW#|VWTEST|1|2,1,1,0,0,0,0|"), 0u);
    // Only a request that would succeed is answered from the file.
    EXPECT_EQ(g_->Action("#FOO#"), kStatusBase + 261);
    EXPECT_EQ(lastError(), "Syntaxfehler in Zeile 1: '#FOO#'");
    EXPECT_EQ(readText(out_), "kept");
    // Neither call reached the parts library: the first was answered from the existing file, the
    // second failed on its syntax.
    EXPECT_TRUE(requests(dump_).empty());
    g_->ForceOutput(1);
    EXPECT_EQ(g_->Action("#DRAW#|VWTEST|1|2,1,1,0,0,0,0|"), 0u);
    EXPECT_NE(readText(out_), "kept");
}

TEST_F(ActionTest, BasePathOutsideTheRootsIsRefused) {
    GenCAD other;
    other.CatalogRoots({run_ / "elsewhere"});
    other.BasePath(catalog_.string());
    // Setting the path already records the error; the action afterwards fails with 256 because no
    // standard was read from the refused folder.
    EXPECT_EQ(other.LastError()->description, "Im Pfad '" + catalog_.string() + "' befinden sich keine Kataloge.");
    other.DxfFile(out_.string());
    other.ForceOutput(1);
    EXPECT_EQ(other.Action("#DRAW#|VWTEST|1|2,1,1,0,0,0,0|"), kStatusBase + 256);
    EXPECT_TRUE(requests(dump_).empty()) << "no parts program was loaded";
    // A path that climbs out of a root is no better.
    other.CatalogRoots({catalog_ / "sub"});
    // The text begins with the root, yet the path leads to the root's parent, so comparing the
    // beginnings of the strings would let it through.
    other.BasePath((catalog_ / "sub" / "..").string());
    EXPECT_EQ(other.Action("#DRAW#|VWTEST|1|2,1,1,0,0,0,0|"), kStatusBase + 256);
}

TEST_F(ActionTest, BomPointOfASinglePartNamesItsDesignation) {
    g_->CreateBomPoints(1);
    ASSERT_EQ(g_->Action("#DRAW#|VWTEST|1|2,1,1,0,0,0,0|"), 0u) << lastError();
    std::string dxf = readText(out_);
    EXPECT_NE(dxf.find("*MERU*01 N  $$$Plate 40x20"), std::string::npos) << "the BOM point's text";
    // The next part without BOM points still outputs the information points it fixes.
    g_->CreateBomPoints(0);
    ASSERT_EQ(g_->Action("#DRAW#|VWTEST|2|2,1,1,0,0,0,0|"), 0u);
    // The second drawing has replaced the first, so a "$$$" found here could only come from this
    // action.
    EXPECT_EQ(readText(out_).find("$$$"), std::string::npos);
}

TEST(GenCADProperties, DefaultsAndReadBack) {
    GenCAD g;
    EXPECT_EQ(g.BasePath(), "");
    EXPECT_EQ(g.DxfFile(), "");
    EXPECT_EQ(g.ClipVersion(), 1);
    using Getter = int32_t (GenCAD::*)() const;
    // Reader and writer share a name; the cast to the member pointer type selects the reader.
    for (Getter get : {Getter(&GenCAD::ForceOutput), Getter(&GenCAD::ExportConnPoints), Getter(&GenCAD::CADSys),
                       Getter(&GenCAD::ExportBomPoints), Getter(&GenCAD::ExportAsmBomPoints),
                       Getter(&GenCAD::ExportVEFHeader), Getter(&GenCAD::CreateBomPoints)})
        EXPECT_EQ((g.*get)(), 0);
    EXPECT_EQ(g.ExportBomPoints(7), 0u);
    EXPECT_EQ(g.ExportBomPoints(), 7) << "a read gives the value written";
    EXPECT_EQ(g.ClipVersion(0x0102), 0u);
    EXPECT_EQ(g.ClipVersion(), 0x0102);
    EXPECT_FALSE(g.LastError());
    EXPECT_EQ(g.About(), 0u);
    EXPECT_NE(GenCAD::AboutText().find(" WDB Version 2.01.01"), std::string::npos);
}

}  // namespace
