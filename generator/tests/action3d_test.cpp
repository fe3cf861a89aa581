#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CMRISO13584.h"
#include "generator_fixtures.h"
#include "meru/atomic_file.h"
#include "meru/fs.h"
#include "meru/offscreen_gl.h"
#include "meru/parthost/kernel_port.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "mrgendxf/gencad.h"
#include "tessaron/part_call.h"

using namespace mrgendxf;
using namespace mrgendxf::testing;
namespace fs = std::filesystem;

namespace {

struct StepFacts {
    int solids = -1;
    std::vector<double> volumes;
    std::string text;
};

// What OpenCASCADE reads from the file; a file it refuses fails the test.
StepFacts readStep(const fs::path& file) {
    StepFacts f;
    auto r =
        meru::process::run(meru::testing::binDir() / "meru_occtcheck", {file.string()}, {}, std::chrono::minutes(2));
    f.text = r.out + r.err;
    EXPECT_TRUE(r.status.exitedWith(0)) << f.text;
    EXPECT_NE(r.out.find("load_fails 0\ntransfer_fails 0\nunclosed_shells 0\n"), std::string::npos) << f.text;
    std::istringstream in(r.out);
    for (std::string word; in >> word;) {
        if (word == "solids") in >> f.solids;
        if (word == "solid") {
            int valid = 0;
            double volume = 0;
            in >> valid >> volume;
            EXPECT_EQ(valid, 1) << f.text;
            f.volumes.push_back(volume);
        }
    }
    return f;
}

class Action3DTest : public ::testing::Test {
protected:
    CatalogFolder run_ = makeCatalogFolder("generator-action3d");
    fs::path catalog_ = run_ / "catalog";
    std::unique_ptr<GenCAD> g_;

    void SetUp() override {
        if (!fs::exists(meru::testing::binDir() / "meru_occtcheck")) GTEST_SKIP() << "meru_occtcheck not built";
        fs::create_directories(catalog_);
        auto plate = rectangleStandard();
        plate.key = "VWSOLID3";
        plate.outputLists = {{"VWSOLID", {cw::OutputElement::of("W"), cw::OutputElement::of("H")}}};
        // Beside it a plate drawn in 2D only, and a part whose model is its BOM point alone.
        auto bomOnly = rectangleStandard();
        bomOnly.key = "VWBOM3";
        bomOnly.outputLists = {{"VWBOM", {cw::OutputElement::of("W"), cw::OutputElement::of("H")}}};
        writeDatabase(catalog_ / "vw.WDB",
                      {plate, rectangleStandard(), bomOnly, meru::viewer::testing::plateWithBossStandard("VWMUST"),
                       meru::viewer::testing::plateWithBossStandard("VWMAY")});
        fs::copy_file(FIXTURE_REQUEST_PART, catalog_ / "vwparts.so");
        Tessaron_resetState();
        g_ = std::make_unique<GenCAD>();
        g_->CatalogRoots({run_.path()});
        g_->BasePath(catalog_.string());
        g_->ForceOutput(1);
    }
    void TearDown() override {
        g_.reset();
        Tessaron_resetState();
    }
    std::string lastError() const { return g_->LastError() ? g_->LastError()->description : std::string(); }
};

TEST_F(Action3DTest, SinglePartWritesTheExchangeFileAndWithTheSwitchSTEP) {
    const fs::path vef = run_ / "plate.vef";
    g_->DxfFile(vef.string());
    ASSERT_EQ(g_->Action("#DRAW_3D#|VWSOLID3|1|1,0,0,0,0,0,0,0,0,0|"), 0u) << lastError();
    {
        // The exchange text holds the plate: read back and written as STEP, it is the same solid.
        auto gl = meru::gl::OffscreenGL::create(24, 24);
        ASSERT_TRUE(gl);
        CMRISO13584* engine = theISOEngine;
        auto back = std::make_unique<CMRISO13584>();
        theISOEngine = back.get();
        const fs::path again = run_ / "plate-again.stp";
        const bool read = back->ImportCAD(vef.c_str());
        const bool written = read && meru::parthost::kernel::exportSTEP(*back, again.string());
        back.reset();
        theISOEngine = engine;
        ASSERT_TRUE(read);
        ASSERT_TRUE(written);
        StepFacts f = readStep(again);
        ASSERT_EQ(f.solids, 1) << f.text;
        EXPECT_NEAR(f.volumes[0], 40 * 20 * 10, 1e-6 * 8000) << f.text;
    }

    const fs::path step = run_ / "plate.stp";
    g_->DxfFile(step.string());
    g_->StepOutput(true);
    ASSERT_EQ(g_->Action("#DRAW_3D#|VWSOLID3|2|1,0,0,0,5,0,0,90,0,0|"), 0u) << lastError();
    StepFacts f = readStep(step);
    ASSERT_EQ(f.solids, 1) << "each action starts with an empty model\n" << f.text;
    EXPECT_NEAR(f.volumes[0], 60 * 30 * 10, 1e-6 * 18000) << f.text;
}

TEST_F(Action3DTest, GroupPartsEachGetTheirPart) {
    const fs::path step = run_ / "group.stp";
    g_->DxfFile(step.string());
    g_->StepOutput(true);
    g_->CreateBomPoints(1);
    const char* action =
        "#GROUP_3D#|Gruppe|#GPART#|VWSOLID3|1|M,1,0,0,0,0,0,0,0,0,0||#GPART#|VWSOLID3|2|P,1,0,0,0,100,0,0,0,0,0||";
    ASSERT_EQ(g_->Action(action), 0u) << lastError();
    StepFacts f = readStep(step);
    EXPECT_EQ(f.solids, 2) << f.text;
    // The same again: the model holds this action's parts only.
    ASSERT_EQ(g_->Action(action), 0u) << lastError();
    EXPECT_EQ(readStep(step).solids, 2);
}

// Each object's 3D parts land in its own kernel, also after another object was destroyed.
TEST_F(Action3DTest, ObjectsBuildIntoTheirOwnModel) {
    auto second = std::make_unique<GenCAD>();
    second->CatalogRoots({run_.path()});
    second->BasePath(catalog_.string());
    second->ForceOutput(1);
    second->StepOutput(true);
    const fs::path step = run_ / "second.stp";
    second->DxfFile(step.string());
    ASSERT_EQ(second->Action("#DRAW_3D#|VWSOLID3|1|1,0,0,0,0,0,0,0,0,0|"), 0u);
    EXPECT_EQ(readStep(step).solids, 1);
    g_.reset();
    ASSERT_EQ(second->Action("#DRAW_3D#|VWSOLID3|2|1,0,0,0,0,0,0,0,0,0|"), 0u);
    StepFacts f = readStep(step);
    ASSERT_EQ(f.solids, 1);
    EXPECT_NEAR(f.volumes[0], 60 * 30 * 10, 1e-6 * 18000);
}

// Under a file-size limit (standing in for a full disk) the program's write fails and is reported
// (the limit's signal does not end it), the earlier file stays and no temporary file is left.
TEST_F(Action3DTest, AFailedWriteIsReportedAndKeepsTheEarlierFile) {
    const fs::path out = run_ / "limited.stp";
    ASSERT_TRUE(meru::fs::writeFileAtomic(out, "earlier output"));
    const meru::process::SpawnOptions o = meru::testing::isolatedHome(run_ / "home");
    auto r = meru::testing::runUnderFileSizeLimit(1, MRGENDXF_PROGRAM,
                                                  {"--root", run_.path().string(), "--BasePath", catalog_.string(),
                                                   "--DxfFile", out.string(), "--ForceOutput", "1", "--step",
                                                   "#DRAW_3D#|VWSOLID3|1|1,0,0,0,0,0,0,0,0,0|"},
                                                  o);
    EXPECT_TRUE(r.status.exitedWith(1)) << int(r.status.state) << " " << r.status.code << "\n" << r.out << r.err;
    EXPECT_NE(r.err.find("mrgendxf: "), std::string::npos) << r.err;
    EXPECT_EQ(meru::fs::readFile(out), "earlier output");
    for (const auto& e : fs::directory_iterator(run_.path()))
        EXPECT_FALSE(e.path().filename().string().ends_with(".part")) << e.path();
}

// A 3D string builds and writes its model without a rendering context: under a limit of the
// address space that the software renderer's context would not fit in, the model is written.
TEST_F(Action3DTest, AModelIsWrittenUnderAnAddressSpaceLimit) {
    if (meru::testing::addressSanitized()) GTEST_SKIP() << "the address sanitizer cannot start under the limit";
    const fs::path out = run_ / "limited.stp";
    ASSERT_TRUE(meru::fs::writeFileAtomic(out, "earlier output"));
    auto r = meru::testing::runUnderAddressSpaceLimit(1000000, MRGENDXF_PROGRAM,
                                                      {"--root", run_.path().string(), "--BasePath", catalog_.string(),
                                                       "--DxfFile", out.string(), "--ForceOutput", "1", "--step",
                                                       "#DRAW_3D#|VWSOLID3|1|1,0,0,0,0,0,0,0,0,0|"},
                                                      meru::testing::isolatedHome(run_ / "home"));
    EXPECT_TRUE(r.status.exitedWith(0)) << int(r.status.state) << " " << r.status.code << "\n" << r.out << r.err;
    EXPECT_EQ(readStep(out).solids, 1);
}

// A model that is its parts-list entry alone (a BOM point without solid) is written, as exchange
// text and as STEP.
TEST_F(Action3DTest, BomPointAloneIsTheModel) {
    g_->ExportBomPoints(1);
    for (const bool step : {false, true}) {
        SCOPED_TRACE(step ? "STEP" : "exchange text");
        const fs::path out = run_ / (step ? "bom.stp" : "bom.vef");
        g_->DxfFile(out.string());
        g_->StepOutput(step);
        EXPECT_EQ(g_->Action("#DRAW_3D#|VWBOM3|1|1,0,0,0,0,0,0,0,0,0|"), 0u) << lastError();
        const auto text = meru::fs::readFile(out);
        ASSERT_TRUE(text);
        if (!step) {
            EXPECT_NE(text->find("VWBOM"), std::string::npos) << *text;
        }
    }
}

// A FIFO given as the output (a drawing, a STEP file, exchange text) or as the catalog folder is
// refused before it is opened and the run fails: the output blocked the run for good. The other
// end is never opened; a run that blocks again fails on the time-out.
TEST_F(Action3DTest, AFifoForAFileIsRefusedNotWaitedOn) {
    const fs::path fifo = run_ / "fifo";
    meru::testing::makeFifo(fifo);
    const meru::process::SpawnOptions o = meru::testing::isolatedHome(run_ / "home");
    const std::vector<std::string> options = {"--root", run_.path().string(), "--ForceOutput", "1"};
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"drawing", {"--BasePath", catalog_.string(), "--DxfFile", fifo.string(), "#DRAW#|VWSOLID3|1|2,1,0,0,0,0,0|"}},
        {"step",
         {"--BasePath", catalog_.string(), "--DxfFile", fifo.string(), "--step",
          "#DRAW_3D#|VWSOLID3|1|1,0,0,0,0,0,0,0,0,0|"}},
        {"exchange_text",
         {"--BasePath", catalog_.string(), "--DxfFile", fifo.string(), "#DRAW_3D#|VWSOLID3|1|1,0,0,0,0,0,0,0,0,0|"}},
        {"catalog_folder",
         {"--BasePath", fifo.string(), "--DxfFile", (run_ / "o.dxf").string(), "#DRAW#|VWSOLID3|1|2,1,0,0,0,0,0|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = options;
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = meru::process::run(MRGENDXF_PROGRAM, args, o, std::chrono::seconds(60));
        EXPECT_TRUE(r.status.exitedWith(1)) << int(r.status.state) << " " << r.status.code << "\n" << r.out << r.err;
        EXPECT_NE(r.err.find("mrgendxf: "), std::string::npos) << r.err;
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
    EXPECT_FALSE(fs::exists(run_ / "o.dxf"));
}

// The command-line front: options onto the properties, the status in hex, the message.
TEST_F(Action3DTest, CommandLineFront) {
    const fs::path out = run_ / "cmd.dxf";
    const meru::process::SpawnOptions o = meru::testing::isolatedHome(run_ / "home");
    auto run = [&](std::vector<std::string> args) { return meru::process::run(MRGENDXF_PROGRAM, args, o); };
    const std::vector<std::string> base = {"--root",          run_.path().string(), "--BasePath",
                                           catalog_.string(), "--DxfFile",          out.string()};
    auto withAction = [&](std::string action, std::vector<std::string> more = {}) {
        auto a = base;
        a.insert(a.end(), more.begin(), more.end());
        a.push_back(std::move(action));
        return a;
    };

    auto ok = run(withAction("#DRAW_3D#|VWSOLID3|1|1,0,0,0,0,0,0,0,0,0|", {"--step"}));
    ASSERT_TRUE(ok.status.exitedWith(0)) << ok.out << ok.err;
    EXPECT_EQ(ok.out, "0x00000000\n");
    EXPECT_EQ(readStep(out).solids, 1);

    auto before = meru::fs::readFile(out);
    auto kept = run(withAction("#DRAW_3D#|VWSOLID3|2|1,0,0,0,0,0,0,0,0,0|", {"--step", "--ForceOutput", "0"}));
    EXPECT_TRUE(kept.status.exitedWith(0)) << kept.err;
    EXPECT_EQ(meru::fs::readFile(out), before) << "ForceOutput 0 keeps the existing file";

    auto failed = run(withAction("#DRAW#|VWSOLID3|9|2,1,0,0,0,0,0|", {"--ForceOutput", "1"}));
    EXPECT_TRUE(failed.status.exitedWith(1));
    EXPECT_EQ(failed.out, "0x80040101\n");
    EXPECT_EQ(failed.err, "mrgendxf: ID 9 nicht in Norm 'VWSOLID3' enthalten.\n");

    auto outside = run({"--BasePath", catalog_.string(), "--DxfFile", out.string(), "--ForceOutput", "1",
                        "#DRAW#|VWSOLID3|1|2,1,0,0,0,0,0|"});
    EXPECT_TRUE(outside.status.exitedWith(1));
    EXPECT_NE(outside.out.find("0x80040100"), std::string::npos) << outside.out;
    // The real reason is named, with the roots there are.
    EXPECT_NE(outside.err.find("mrgendxf: BasePath: the folder '" + catalog_.string() +
                               "' lies outside the catalog roots; none are configured"),
              std::string::npos)
        << outside.err;
    const auto elsewhere = run_ / "elsewhere";
    fs::create_directories(elsewhere);
    auto otherRoot = run({"--root", elsewhere.string(), "--BasePath", catalog_.string(), "--DxfFile", out.string(),
                          "--ForceOutput", "1", "#DRAW#|VWSOLID3|1|2,1,0,0,0,0,0|"});
    EXPECT_TRUE(otherRoot.status.exitedWith(1)) << otherRoot.err;
    EXPECT_NE(otherRoot.err.find("lies outside the catalog roots: '" + elsewhere.string() + "'"), std::string::npos)
        << otherRoot.err;

    auto syntax = run(withAction("#DRAW#|VWSOLID3|1|2,1,0,0,0,0,0|#FM#|0|", {"--ForceOutput", "1"}));
    EXPECT_TRUE(syntax.status.exitedWith(1));
    EXPECT_EQ(syntax.out, "0x80040105\n");
    EXPECT_EQ(syntax.err, "mrgendxf: Syntaxfehler in Zeile 6: '0'\n");
    EXPECT_EQ(CodePageToUtf8("f\xFCr \xC4"), "f\xC3\xBCr \xC3\x84") << "messages reach the terminal as UTF-8";

    for (const auto& bad :
         std::vector<std::vector<std::string>>{{}, {"--CADSys", "x", "#DRAW#"}, {"--bogus", "#DRAW#"}}) {
        auto r = run(bad);
        EXPECT_TRUE(r.status.exitedWith(2)) << r.err;
    }
}

// A model that lacks a solid its program asked for is a failed part and nothing is written; one
// its program says may go without the piece is written, and the piece is named.
TEST_F(Action3DTest, AModelIsWrittenOnlyWithEveryPieceItMustHave) {
    const fs::path step = run_ / "boss.stp";
    g_->DxfFile(step.string());
    g_->StepOutput(true);
    EXPECT_NE(g_->Action("#DRAW_3D#|VWMUST3|1|1,0,0,0,0,0,0,0,0,0|"), 0u);
    EXPECT_NE(lastError().find("the kernel built no solid in SLD_EXTRUSION"), std::string::npos) << lastError();
    EXPECT_FALSE(fs::exists(step));
    ASSERT_EQ(g_->Action("#DRAW_3D#|VWMAY3|1|1,0,0,0,0,0,0,0,0,0|"), 0u) << lastError();
    EXPECT_EQ(lastError(), "VWMAY: left out the boss (H = 0)");
    StepFacts f = readStep(step);
    ASSERT_EQ(f.solids, 1) << f.text;
    EXPECT_NEAR(f.volumes[0], 40 * 20 * 10, 1e-6 * 8000) << f.text;
}

// A part placed far out keeps the precision of its own size: the plate placed 5e5 and 1e8 out is
// written whole as STEP (every 3D offset from 5e5 on was refused, message 269 without a reason).
TEST_F(Action3DTest, APartPlacedFarOutIsWrittenWhole) {
    g_->StepOutput(true);
    for (const char* x : {"5e5", "1e8"}) {
        SCOPED_TRACE(x);
        const fs::path step = run_ / (std::string("far-") + x + ".stp");
        g_->DxfFile(step.string());
        ASSERT_EQ(g_->Action(std::string("#DRAW_3D#|VWSOLID3|1|1,0,0,0,") + x + ",0,0,0,0,0|"), 0u) << lastError();
        const StepFacts f = readStep(step);
        ASSERT_EQ(f.solids, 1) << f.text;
        EXPECT_NEAR(f.volumes[0], 40 * 20 * 10, 1e-4 * 8000) << f.text;
    }
}

// Requests that fail, and catalog files reached through links to outside the roots: each run
// fails with its status and message, and the output is neither replaced nor written. Without
// ForceOutput an existing output answers only a request that would succeed.
TEST_F(Action3DTest, RefusedRequestsLeaveTheOutputAlone) {
    const fs::path outside = run_.path().parent_path() / (run_.path().filename().string() + "-outside");
    fs::create_directories(outside);
    struct Removal {
        fs::path p;
        ~Removal() { fs::remove_all(p); }
    } removal{outside};
    // A library and a database outside the roots, each linked from a catalog folder inside.
    fs::copy_file(FIXTURE_REQUEST_PART, outside / "vwparts.so");
    fs::copy_file(catalog_ / "vw.WDB", outside / "vw.WDB");
    const fs::path libraryLink = run_ / "liblink", databaseLink = run_ / "dblink";
    fs::create_directories(libraryLink);
    fs::create_directories(databaseLink);
    fs::copy_file(catalog_ / "vw.WDB", libraryLink / "vw.WDB");
    fs::create_symlink(outside / "vwparts.so", libraryLink / "vwparts.so");
    fs::create_symlink(outside / "vw.WDB", databaseLink / "vw.WDB");
    fs::copy_file(FIXTURE_REQUEST_PART, databaseLink / "vwparts.so");

    const meru::process::SpawnOptions o = meru::testing::isolatedHome(run_ / "home");
    const std::string previous = "the previous output\n";
    const struct Row {
        const char* what;
        fs::path catalog;
        const char* force;  // "0": the output exists before the run
        std::string action;
        int exit;
        const char* status;
        std::string message;
        bool step = false;
    } rows[] = {
        {"unknown standard", catalog_, "0", "#DRAW#|NOPE|1|2,1,0,0,0,0,0|", 1, "0x80040100",
         "Norm 'NOPE' nicht gefunden"},
        {"unknown kind", catalog_, "0", "#PAINT#|VWSOLID3|1|2,1,0,0,0,0,0|", 1, "0x80040105",
         "Syntaxfehler in Zeile 1: '#PAINT#'"},
        {"string cut short", catalog_, "0", "#DRAW#|VWSOLID3", 1, "0x80040105", "Syntaxfehler in Zeile 2"},
        {"placement too short", catalog_, "0", "#DRAW_3D#|VWSOLID3|1|1,0,0|", 1, "0x80040105",
         "Syntaxfehler in Zeile 4"},
        {"ID not in the standard", catalog_, "0", "#DRAW#|VWSOLID3|9|2,1,0,0,0,0,0|", 1, "0x80040101",
         "ID 9 nicht in Norm 'VWSOLID3'"},
        {"bad second part of a group", catalog_, "0",
         "#GROUP#|G|#GPART#|VWSOLID3|1|M,2,1,0,0,0,0,0||#GPART#|NOPE|1|M,2,1,0,0,0,0,0||", 1, "0x80040100",
         "Norm 'NOPE' nicht gefunden"},
        {"good request, existing output", catalog_, "0", "#DRAW#|VWSOLID3|1|2,1,0,0,0,0,0|", 0, "0x00000000", ""},
        {"library linked from outside", libraryLink, "1", "#DRAW#|VWSOLID3|1|2,1,0,0,0,0,0|", 1, "0x8004010D",
         "Fehler bei der Geometrieerzeugung"},
        {"database linked from outside", databaseLink, "1", "#DRAW#|VWSOLID3|1|2,1,0,0,0,0,0|", 1, "0x80040100",
         "BasePath: Leseproblem in Datenbankdateien"},
        // Requests that give no geometry: a model of a part drawn in 2D only, and solids placed so
        // far out that their points fall together.
        {"3D request of a part drawn in 2D", catalog_, "1", "#DRAW_3D#|VWTEST|1|1,0,0,0,0,0,0,0,0,0|", 1, "0x8004010D",
         "Fehler bei der Geometrieerzeugung f\xC3\xBCr Komplettteil 'VWPART'"},
        {"3D request of a part drawn in 2D, as STEP", catalog_, "1", "#DRAW_3D#|VWTEST|1|1,0,0,0,0,0,0,0,0,0|", 1,
         "0x8004010D", "Komplettteil 'VWPART'", true},
        {"group part drawn in 2D", catalog_, "1",
         "#GROUP_3D#|G|#GPART#|VWSOLID3|1|M,1,0,0,0,0,0,0,0,0,0||#GPART#|VWTEST|1|M,1,0,0,0,0,0,0,0,0,0||", 1,
         "0x8004010D", "Komplettteil 'VWPART'", true},
        // The cause named (it was "no volume at the STEP file's precision of 0.00233").
        {"solids placed 1e154 out, as STEP", catalog_, "1", "#DRAW_3D#|VWSOLID3|1|1,0,0,0,1e154,0,0,0,0,0|", 1,
         "0x8004010D",
         "Komplettteil 'VWSOLID'.\r\nthe model lies too far from the origin for a model file: 1e+154 mm from it", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path out = run_ / "out" / "part.dxf";
        fs::remove_all(out.parent_path());
        fs::create_directories(out.parent_path());
        const bool exists = std::string(row.force) == "0";
        if (exists) {
            ASSERT_TRUE(meru::fs::writeFileAtomic(out, previous));
        }
        std::vector<std::string> args = {"--root",    run_.path().string(), "--BasePath",    row.catalog.string(),
                                         "--DxfFile", out.string(),         "--ForceOutput", row.force};
        if (row.step) args.push_back("--step");
        args.push_back(row.action);
        auto r = meru::process::run(MRGENDXF_PROGRAM, args, o);
        EXPECT_TRUE(r.status.exitedWith(row.exit)) << r.out << r.err;
        EXPECT_EQ(r.out, std::string(row.status) + "\n");
        EXPECT_NE(r.err.find(row.message), std::string::npos) << r.err;
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(out.parent_path())) left.push_back(e.path().filename().string());
        EXPECT_EQ(left, exists ? std::vector<std::string>{"part.dxf"} : std::vector<std::string>{});
        if (exists) {
            EXPECT_EQ(meru::fs::readFile(out), previous);
        }
    }
}

}  // namespace
