// The part document end to end with a fixture catalog and a fixture parts program: the request
// the program receives, groups and their logical placement, BOM files, failures and imports,
// and the batch run of tsrnkiv without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "CMRISO13584.h"
#include "catalog_fixtures.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "meru/viewer/catalog_glue.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_ui.h"
#include "meru/viewer/viewer_wdb.h"
#include "tessaron/part_call.h"

namespace meru::viewer {
namespace {

namespace fsys = std::filesystem;
namespace cw = meru::catalogwriter;

using testing::plateSolidStandard;
using testing::rectangleStandard;

// Counts the calls that the document makes to its window, so tests can tell whether a run closed
// it or showed the drawing.
class DocumentHostProbe : public DocumentHost {
public:
    int closed = 0, shown = 0;
    void closeMainWindow() override { ++closed; }
    void showViewDrawing() override { ++shown; }
};

// Each test gets its own run folder with a one-standard catalog and a copy of the fixture's parts
// library. The order of the members matters: the paths are derived from run, and doc is built on
// input, prefs and host, which therefore have to exist before it and outlive it. Tests steer the
// document by changing input and prefs in place, then calling GenerateStep.
class PartDocument : public ::testing::Test {
protected:
    std::optional<meru::fs::RunFolder> run = meru::fs::RunFolder::create("partdoc");
    fsys::path catalog = run->path() / "catalog";
    fsys::path dump = run->path() / "request.txt";
    HeadlessUi ui{true};
    std::unique_ptr<ScopedViewerUi> scoped = std::make_unique<ScopedViewerUi>(ui);
    DocumentInput input;
    CappPrefs prefs;
    DocumentHostProbe host;
    std::unique_ptr<CappDoc> doc;

    void SetUp() override {
        fsys::create_directories(catalog);
        testing::writeDatabase(catalog / "vw.WDB", {rectangleStandard()});
        // The library lies in the catalog folder itself, where the search for a part finds it
        // without going to the parent or a sub-folder.
        fsys::copy_file(FIXTURE_REQUEST_PART, catalog / "vwparts.so");
        // Database files, catalog glue and part-call state belong to the process and not to the
        // document, so what an earlier test left there is dropped before the new document is made.
        resetWdbFiles();
        resetCatalogGlue();
        Tessaron_resetState();
        // The fixture's parts program writes the request it receives to this file, and
        // requestLines reads it back.
        setenv("MERU_REQUEST_DUMP", dump.c_str(), 1);
        prefs.m_cad2D = 16;
        // Without a BOM file a generation asks no question about it. The tests of the BOM file set
        // the path themselves.
        prefs.m_bomFile.clear();
        doc = std::make_unique<CappDoc>(input, prefs, host);
        doc->setCatalogFolder(catalog.string());
    }
    void TearDown() override {
        // The document goes first, while the shared state it worked with is still in place.
        doc.reset();
        unsetenv("MERU_REQUEST_DUMP");
        Tessaron_resetState();
        resetCatalogGlue();
        resetWdbFiles();
    }
    // Writes the database again under the same name. The resets are needed so that nothing read
    // from the earlier file is used again, and the folder is then set anew for the existing
    // document.
    void rewriteCatalog(const cw::Standard& s) {
        testing::writeDatabase(catalog / "vw.WDB", {s});
        resetWdbFiles();
        resetCatalogGlue();
        doc->setCatalogFolder(catalog.string());
    }
    // A missing dump reads as empty text, so a request that never came shows as a failed
    // comparison and not as an exception.
    std::string requestLines() const { return meru::fs::readFile(dump).value_or(""); }
    // The line end is part of the search, so "V5 10" is not satisfied by a line such as "V5 100".
    bool requestHas(const std::string& line) const { return requestLines().find(line + "\n") != std::string::npos; }
    // Fills the input for one record of the fixture standard. It has to be called before each
    // generation, because a generation sets the mode back to ModeNone.
    void single(int mode, const std::string& placement, int record = 1) {
        input.m_nMode = mode;
        input.m_strStandard = "VWTEST";
        input.m_nRecord = record;
        input.m_strPlacement = placement;
    }
    int lineCount() const {
        int n = 0;
        // Kind 0 is a line in the entity list; other kinds are passed over.
        for (const DrawingNode* e = doc->m_drawing.entities; e; e = e->next) n += e->kind == 0;
        return n;
    }
};

// The placement's 10 and 20 arrive as V5 and V6, and its angle of -30 is brought into the full
// circle as V8 330. V11 and V12 are the plate's 40 and 20 from record 1, the same numbers as in
// its designation.
TEST_F(PartDocument, ASinglePartReceivesTheRequestOfItsPlacementAndSelection) {
    single(ModeDraw, "1,3,2,1,10,20,-30");
    doc->GenerateStep();
    EXPECT_EQ(ui.unanswered(), 0) << ::testing::PrintToString(ui.journal());
    EXPECT_TRUE(requestHas("part VWPART"));
    for (const char* line :
         {"C2 13", "C4 32", "C5 2", "V4 1", "V5 10", "V6 20", "V8 330", "V11 40", "V12 20", "T1 'Z2'", "T3 'M'"})
        EXPECT_TRUE(requestHas(line)) << line << "\n" << requestLines();
    EXPECT_EQ(input.m_nMode, ModeNone) << "every generation runs once";
    EXPECT_EQ(input.m_strPlacement, "1,3,2,1,10,20,-30");
    EXPECT_EQ(doc->m_nKind, 5);
    EXPECT_EQ(lineCount(), 4 + 2) << "the rectangle and its centre lines";
    EXPECT_EQ(host.shown, 1);
    EXPECT_EQ(input.m_astrBOM, std::vector<std::string>{"Plate 40x20"}) << "#NB# became the designation";
}

TEST_F(PartDocument, AFaultyPlacementShowsMessage597AndGeneratesNothing) {
    single(ModeDraw, "1,0,0,1,ten,20,0");
    doc->GenerateStep();
    // The run folder is new for each test, so a missing dump proves that the parts program was not
    // called.
    EXPECT_FALSE(fsys::exists(dump));
    EXPECT_EQ(ui.linesWith("status: Error in parameter file for part creation!").size(), 1u);
}

// The input is left as constructed, with no mode set, which is the state of a viewer started
// without a command file.
TEST_F(PartDocument, ModeZeroShowsWhoStartsTheViewer) {
    doc->GenerateStep();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].rfind("Can not be started by user!", 0), 0u);
}

TEST_F(PartDocument, APartThatTheLibrariesDoNotKnowNamesTheSubFolder) {
    auto s = rectangleStandard();
    // The fixture library does not know a part of this name, so the search moves on to the
    // catalog's sub-folder. That folder does not exist here, and the message has to name it.
    s.outputLists[0].name = "OTHER";
    rewriteCatalog(s);
    single(ModeDraw, "1,0,0,1,0,0,0");
    doc->GenerateStep();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find((catalog / "VWCAT").string()), std::string::npos) << ui.messages()[0];
}

TEST_F(PartDocument, AnErrorOfTheProgramIsShownAndThePartIsNotFinished) {
    auto s = rectangleStandard();
    // Unlike an unknown name, this one is accepted by the parts program, which then reports an
    // error. The search has succeeded, so the failure must come out as error text.
    s.outputLists[0].name = "WRONG";
    rewriteCatalog(s);
    input.m_bQuiet = 1;
    input.m_strOutFile = (run->path() / "never.dxf").string();
    single(ModeDraw, "1,0,0,1,0,0,0");
    doc->GenerateStep();
    EXPECT_EQ(ui.linesWith("errortext Messages by creating geometry").size(), 1u)
        << ::testing::PrintToString(ui.journal());
    // In a quiet run the output file and the closing of the window both belong to a finished part;
    // after an error neither may happen.
    EXPECT_FALSE(fsys::exists(input.m_strOutFile));
    EXPECT_EQ(host.closed, 0);
    EXPECT_EQ(doc->m_nKind, 0);
}

TEST_F(PartDocument, AGroupIsPlacedRelativeToItsMainPart) {
    input.m_nMode = ModeGroup;
    input.m_strFile = "Group 1";
    // The leading M marks the main part and S a further member. Both stand at 90 degrees, the
    // second 10 higher in the drawing.
    input.m_aGroupParts = {{"VWTEST", 1, "M,1,0,0,1,100,50,90", "#NB#", {}, {}},
                           {"VWTEST", 2, "S,1,0,0,1,100,60,90", "Second", {}, {}}};
    doc->GenerateStep();
    EXPECT_EQ(ui.unanswered(), 0);
    std::string r = requestLines();
    EXPECT_NE(r.find("C4 51\n"), std::string::npos) << "first member 0x33\n" << r;
    EXPECT_NE(r.find("C4 54\n"), std::string::npos) << "last member 0x36";
    EXPECT_NE(r.find("V11 60\n"), std::string::npos) << "the member's own record";
    // The offset of (0, 10) is turned back by the main part's 90 degrees and becomes (10, 0) in
    // its own axes. The angles are equal, so the relative turn is 0, with cosine 1 and sine 0.
    EXPECT_NEAR(doc->m_drawing.logicalOrigin.x, 10, 1e-9);
    EXPECT_NEAR(doc->m_drawing.logicalOrigin.y, 0, 1e-9);
    EXPECT_NEAR(doc->m_drawing.logicalCos, 1, 1e-12);
    EXPECT_NEAR(doc->m_drawing.logicalSin, 0, 1e-12);
    // The group's name leads the list. "#NB#" is replaced by the member's designation, while other
    // text such as "Second" is kept as given.
    EXPECT_EQ(input.m_astrBOM, (std::vector<std::string>{"Group 1", "Plate 40x20", "Second"}));
    EXPECT_EQ(lineCount(), 8 + 2) << "two rectangles and the logical centre lines";
    EXPECT_FALSE(doc->m_bBatchFailed);
}

TEST_F(PartDocument, AMemberLineOfTheWrongFormEndsTheGroup) {
    input.m_nMode = ModeGroup;
    // The line ends after the position and lacks the angle, so it has one field fewer than the
    // members of the group test above.
    input.m_aGroupParts = {{"VWTEST", 1, "S,1,0,0,1,100,50", "#NB#", {}, {}}};
    doc->GenerateStep();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Error in parameter file for group creation!"});
    EXPECT_EQ(doc->m_drawing.entities, nullptr);
    EXPECT_TRUE(doc->m_bBatchFailed) << "the exit code tells of the failure";
}

// A q run puts its output in place only at its end, when nothing failed: a run that fails after
// its drawing was written (here by the question for the BOM file that nobody answers) leaves the
// earlier file, and leaves no temporary file. Answered, the same run replaces it.
TEST_F(PartDocument, AQRunThatFailsAfterItsWriteKeepsTheEarlierOutput) {
    const fsys::path out = run->path() / "out.dxf";
    // The BOM file makes the run ask a question after the drawing was written. That question is
    // the point at which the unanswered run fails.
    prefs.m_bomFile = (run->path() / "bom.txt").string();
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "answered" : "not answered");
        ASSERT_TRUE(meru::fs::writeFileAtomic(out, "earlier output"));
        ui.clear();
        // The answer is no, which still counts as an answer: the entry is declined but the run
        // succeeds.
        if (answered) ui.push(ScriptAnswer::yesNo(false));
        host.closed = 0;
        single(ModeDraw, "1,0,0,1,0,0,0");
        input.m_bQuiet = 1;
        input.m_strOutFile = out.string();
        // A new document for each round, so that the flags for a written or failed batch start out
        // clear.
        doc = std::make_unique<CappDoc>(input, prefs, host);
        doc->setCatalogFolder(catalog.string());
        doc->GenerateStep();
        EXPECT_EQ(ui.unanswered(), answered ? 0 : 1) << ::testing::PrintToString(ui.journal());
        EXPECT_EQ(host.closed, 1) << "the run ended";
        EXPECT_EQ(doc->m_bBatchWritten, answered);
        const std::string text = meru::fs::readFile(out).value_or("");
        if (answered)
            EXPECT_EQ(text.rfind("  0\r\nSECTION", 0), 0u) << text.substr(0, 40);
        else
            EXPECT_EQ(text, "earlier output");
        for (const auto& e : fsys::directory_iterator(run->path()))
            EXPECT_FALSE(e.path().filename().string().ends_with(".part")) << e.path();
    }
}

TEST_F(PartDocument, BomFileGetsStartAndEndLinesForSeveralEntries) {
    prefs.m_bomFile = (run->path() / "bom.txt").string();
    ui.push(ScriptAnswer::yesNo(true));
    // The 0x01 inside the first entry separates its parts and appears as % in the Start line and
    // as ; in the End line. The literal is split because A would be read as a further hex digit.
    // The empty entry writes no line.
    input.m_astrBOM = {
        "Group\x01"
        "A",
        "Member 1", "", "Member 2"};
    input.m_bQuiet = 1;
    input.m_strOutFile = (run->path() / "out.dxf").string();
    doc->ClearDrawing(false);
    doc->SetDxfPrefs(false);
    doc->SaveDrawing();
    EXPECT_EQ(meru::fs::readFile(prefs.m_bomFile).value_or(""),
              "------ Start Group%A ------\nMember 1\nMember 2\n------ End Group;A ------\n");
    EXPECT_EQ(ui.linesWith("question: Add BOM entries 'Group%A ..' to BOM file").size(), 1u);

    // One entry: no Start and End lines; answered no: nothing written.
    fsys::remove(prefs.m_bomFile);
    // A single entry is written bare, as the Start and End lines are there to hold several
    // together.
    input.m_astrBOM = {"Single"};
    doc->ClearDrawing(false);
    ui.push(ScriptAnswer::yesNo(true));
    doc->SaveDrawing();
    EXPECT_EQ(meru::fs::readFile(prefs.m_bomFile).value_or(""), "Single\n");
    doc->ClearDrawing(false);
    ui.push(ScriptAnswer::yesNo(false));
    doc->SaveDrawing();
    EXPECT_EQ(meru::fs::readFile(prefs.m_bomFile).value_or(""), "Single\n");
}

TEST_F(PartDocument, ImportsReportTheirFailures) {
    // A well-formed file whose ENTITIES section is empty, so it can be read but offers nothing to
    // import.
    std::ofstream(run->path() / "empty.dxf") << "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n";
    struct Case {
        int mode;
        bool threeD;
        std::string file;
        std::string message;
        std::string why = "";  // said before the message: the reason the file is not taken
    } cases[] = {
        {ModeDxf, false, (run->path() / "missing.dxf").string(), "Error reading DXF file"},
        // An empty drawing was refused with the bare message.
        {ModeDxf, false, (run->path() / "empty.dxf").string(), "Error reading DXF file", "it holds no entity."},
        {ModeDxf, true, (run->path() / "empty.dxf").string(), "Error reading DXF file"},
        {ModeStep, true, (run->path() / "missing.stp").string(), "Error while reading CAD data from"},
        {ModeKvx, true, (run->path() / "missing.kvx").string(), "Error while reading CAD data from"},
        {ModeCadbas, true, (run->path() / "missing.mn").string(), "Error while reading CAD data from"},
    };
    for (const auto& c : cases) {
        ui.clear();
        input.m_nMode = c.mode;
        input.m_b3Dats = c.threeD;
        input.m_strFile = c.file;
        doc->GenerateStep();
        // The reason, where there is one, comes as a message of its own before the general one.
        // This offset of 0 or 1 therefore finds the general message in both cases.
        const size_t said = c.why.empty() ? 0 : 1;
        ASSERT_EQ(ui.messages().size(), 1u + said) << c.file << ::testing::PrintToString(ui.journal());
        // The empty file gives its reason in the 2D import; the 3D import of the same file shows
        // just the general message.
        if (said) {
            EXPECT_EQ(ui.messages()[0], "The DXF file '" + c.file + "' cannot be imported: " + c.why);
        }
        EXPECT_EQ(ui.messages()[said].rfind(c.message, 0), 0u) << ui.messages()[said];
        EXPECT_NE(ui.messages()[said].find(c.file), std::string::npos);
        EXPECT_EQ(input.m_nMode, ModeNone);
        if (!c.threeD) {
            EXPECT_EQ(doc->m_nKind, 0) << "nothing was read";
        }
    }
}

// The command-file imports read by the kernel: a mould-parts file stopped by a short thread
// record reports its result code and the record it stopped at; readable files report nothing.
// Each shows its progress in the status bar and gives the bar back to its idle text at the end.
TEST_F(PartDocument, CommandFileImportsReportTheKernelsResult) {
    // The second record is a thread record with too few fields, so the message reads 2/2: result
    // code 2 at record 2. The file below fails at its first record with code 3 and reads 3/1.
    std::ofstream(run->path() / "short.kvx") << "888;1\n833;1;0;0;0;0;0;0;8;12;6.5\n999\n";
    std::ofstream(run->path() / "thin.kvx") << "834;1;0;0;0;0;0;0;8;12;0.001;15\n";
    std::ofstream(run->path() / "good.kvx") << "888;1\n832;1;0;0;0;0;0;0;10;4\n999\n";
    std::ofstream(run->path() / "good.mn") << "PART(1)\nCYLINDER(2,2,0,0,0,0,0,4,1)\nCLOSE(3)\n";
    struct Case {
        int mode;
        const char* file;
        std::vector<std::string> messages;
    } cases[] = {
        {ModeKvx, "short.kvx", {"Error  2/2 while reading CAD data !"}},
        {ModeKvx, "thin.kvx", {"Error  3/1 while reading CAD data !"}},
        {ModeKvx, "good.kvx", {}},
        {ModeCadbas, "good.mn", {}},
        {ModeStep, "good.stp", {}},
    };
    // The sample is copied under the name used in the table, because the loop looks for each file
    // in the run folder.
    fsys::copy_file(STEP_SAMPLE, run->path() / "good.stp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ui.clear();
        input.m_nMode = c.mode;
        input.m_b3Dats = true;
        input.m_strFile = (run->path() / c.file).string();
        doc->GenerateStep();
        EXPECT_EQ(ui.messages(), c.messages);
        // The import flag has to be down again after failed imports as well as good ones.
        EXPECT_FALSE(doc->m_MRISO->ImportingTID());
        const auto status = ui.linesWith("status:");
        // The CADBAS import is left out of the check for the progress text, but the idle text at
        // the end is required of it too.
        if (c.mode != ModeCadbas) {
            EXPECT_FALSE(ui.linesWith("status: Importing data... ").empty());
        }
        ASSERT_FALSE(status.empty());
        EXPECT_EQ(status.back(), "status: " + loadString(57345)) << "the idle text";
    }
}

TEST_F(PartDocument, ResetReplacesTheKernelAndKeepsNothingOfTheCommandFile) {
    // The placement text is never parsed here. What counts is that a mode is set, since that is
    // what makes the unforced reset do nothing.
    single(ModeDraw, "x");
    input.m_aGroupParts.resize(2);
    CMRISO13584* before = doc->m_MRISO.get();
    doc->OnClearNormOrCL(false);
    EXPECT_EQ(doc->m_MRISO.get(), before) << "without force a set mode keeps everything";
    doc->OnClearNormOrCL(true);
    EXPECT_EQ(input.m_nMode, ModeNone);
    EXPECT_EQ(input.m_nRecord, -1);
    EXPECT_TRUE(input.m_strStandard.empty());
    EXPECT_TRUE(input.m_aGroupParts.empty());
    // The check is for a kernel being there, not for a different address: the old one is gone by
    // now, and its address could have been given out again.
    EXPECT_NE(doc->m_MRISO.get(), nullptr);
}

// tsrnkiv /q /x cmd.txt /f out.dxf without a display: a group in BOM mode written as DXF that
// ezdxf audits clean, and the BOM file with its Start and End lines.
TEST_F(PartDocument, BatchRunWritesTheDrawingAndTheBomFile) {
    // The program runs as a process of its own and cannot share the fixture's prefs object. Its
    // preferences are saved below the folder that XDG_CONFIG_HOME names in the environment further
    // down.
    auto home = run->path() / "home";
    fsys::create_directories(home / "config" / "meru");
    CappPrefs p;
    p.m_bomFile = (run->path() / "bom.txt").string();
    p.m_cad2D = 16;
    ASSERT_TRUE(p.Save(home / "config" / "meru" / "tsrnkiv.cfg"));
    auto cmd = run->path() / "cmd.txt";
    // After the group's name, each #GPART# block gives the standard, the record, the placement and
    // the BOM text on lines of their own. The second plate is placed 40 away from the first.
    std::ofstream(cmd) << "#GROUP#\nPlates\n#GPART#\nVWTEST\n1\nM,1,0,0,1,0,0,0\nFirst plate\n#GPART#\nVWTEST\n2\n"
                          "S,1,0,0,1,0,40,0\nSecond plate\n";
    // Answers the question whether the entries go to the BOM file. With no display and no answer
    // the run would fail.
    std::ofstream(run->path() / "answers.txt") << "yes\n";
    auto out = run->path() / "out.dxf";
    meru::process::SpawnOptions o;
    // Home, configuration and machine settings all point into the run folder, so the settings of
    // the account that runs the tests have no influence.
    o.env = {{"HOME", home.string()},
             {"XDG_CONFIG_HOME", (home / "config").string()},
             {"XDG_RUNTIME_DIR", home.string()},
             {"MERU_MACHINE_CONFIG", (home / "machine.ini").string()},
             {"MERU_VIEWER_SCRIPT", (run->path() / "answers.txt").string()},
             {"MERU_REQUEST_DUMP", dump.string()}};
    auto r = meru::process::run(TSRNKIV_PROGRAM,
                                {"/q", "/x", cmd.string(), "-f" + out.string(), "-k" + catalog.string()}, o);
    ASSERT_TRUE(r.status.exitedWith(0)) << r.out << r.err;
    EXPECT_FALSE(fsys::exists(cmd)) << "a q run deletes its command file";
    EXPECT_EQ(meru::fs::readFile(run->path() / "bom.txt").value_or(""),
              "------ Start Plates ------\nFirst plate\nSecond plate\n------ End Plates ------\n");
    MERU_EXPECT_PYTHON_OK(
        {(meru::testing::sourceDir() / "viewer/tests/check_viewer_dxf.py").string(), out.string(), "8"});
}

TEST_F(PartDocument, BatchRunWithoutOutputEndsWithAFailure) {
    auto home = run->path() / "home";
    fsys::create_directories(home);
    auto cmd = run->path() / "cmd.txt";
    // The catalog holds no standard NOSUCH, so there is no part to generate and the run ends
    // without a drawing.
    std::ofstream(cmd) << "#DRAW#\nNOSUCH\n1\n1,0,0,1,0,0,0\n#FM#\n0\n";
    meru::process::SpawnOptions o;
    o.env = {{"HOME", home.string()},
             {"XDG_CONFIG_HOME", home.string()},
             {"XDG_RUNTIME_DIR", home.string()},
             {"MERU_MACHINE_CONFIG", (home / "machine.ini").string()}};
    auto r = meru::process::run(
        TSRNKIV_PROGRAM, {"-q", "-x", cmd.string(), "-f" + (run->path() / "o.dxf").string(), "-k" + catalog.string()},
        o);
    // A calling program learns of the failure from the exit code 1, a person from the text on the
    // error output.
    EXPECT_TRUE(r.status.exitedWith(1)) << r.out << r.err;
    EXPECT_NE(r.err.find("no output was written"), std::string::npos) << r.err;
}

// tsrnkiv -q with a 3D command file: the model goes to the output path as STEP, which
// OpenCASCADE reads as one valid solid of the plate's volume; an output path that cannot be
// written ends the run with a failure.
TEST_F(PartDocument, BatchRunOfA3DPartWritesTheModelAsSTEP) {
    const auto checker = meru::testing::binDir() / "meru_occtcheck";
    if (!fsys::exists(checker)) GTEST_SKIP() << "meru_occtcheck not built";
    // Replaces the flat rectangle by a standard that yields a solid, in the same database file
    // that the child process opens through -k.
    rewriteCatalog(plateSolidStandard());
    auto home = run->path() / "home";
    fsys::create_directories(home);
    meru::process::SpawnOptions o;
    o.env = {{"HOME", home.string()},
             {"XDG_CONFIG_HOME", home.string()},
             {"XDG_RUNTIME_DIR", home.string()},
             {"MERU_MACHINE_CONFIG", (home / "machine.ini").string()}};
    // The command file is written afresh for each run because a quiet run deletes it. The 3D
    // placement has ten fields where the 2D one has seven.
    auto runWith = [&](const fsys::path& out) {
        auto cmd = run->path() / "cmd3d.txt";
        std::ofstream(cmd) << "#DRAW_3D#\nVWSOLID3\n1\n1,0,0,1,0,0,0,0,0,0\n#FM#\n0\n";
        return meru::process::run(TSRNKIV_PROGRAM,
                                  {"-q", "-x", cmd.string(), "-f" + out.string(), "-k" + catalog.string()}, o);
    };

    const auto out = run->path() / "plate.step";
    auto r = runWith(out);
    ASSERT_TRUE(r.status.exitedWith(0)) << r.out << r.err;
    auto check = meru::process::run(checker, {out.string()}, {}, std::chrono::minutes(2));
    ASSERT_TRUE(check.status.exitedWith(0)) << check.out << check.err;
    EXPECT_NE(check.out.find("load_fails 0\ntransfer_fails 0\nunclosed_shells 0\nsolids 1\n"), std::string::npos)
        << check.out;
    // The search text ends in a space, so it passes over the "solids 1" count and stops at the
    // line that describes the one solid.
    std::istringstream solid(check.out.substr(check.out.find("solid ")));
    std::string word;
    int valid = 0;
    double volume = 0;
    solid >> word >> valid >> volume;
    EXPECT_EQ(valid, 1) << check.out;
    // The plate measures 40 by 20 by 10, a volume of 8000. The tolerance is a millionth of that,
    // 0.008.
    EXPECT_NEAR(volume, 40 * 20 * 10, 1e-6 * 8000) << check.out;

    // The folder "missing" is never created, so the part can be generated but its file cannot be
    // written. The exit code must show that, and no file may appear.
    const auto nowhere = run->path() / "missing" / "plate.step";
    r = runWith(nowhere);
    EXPECT_TRUE(r.status.exitedWith(1)) << r.out << r.err;
    EXPECT_FALSE(fsys::exists(nowhere));
}

}  // namespace
}  // namespace meru::viewer
