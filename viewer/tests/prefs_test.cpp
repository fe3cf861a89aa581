/*
 * Checks that preferences survive the way into a file and back, with a Python script outside the
 * program writing files of versions 0 to 10 and judging a saved one. Each fixture test gets a run
 * folder of its own and a headless UI, so the texts that Load and Save report can be compared as
 * strings. Tests that load the script's files have to call writeFixtures first. One test redirects
 * the configuration through environment variables to see where the file lies; the colour table
 * needs no fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

#include "meru/config.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "meru/viewer/prefs.h"
#include "meru/viewer/viewer_ui.h"

using namespace meru::viewer;
namespace stdfs = std::filesystem;

namespace {

// Members are built top to bottom and destroyed in reverse, so scoped_, which takes ui_ by
// reference, is gone before ui_ is. run_ is optional because SetUp creates the folder, where an
// ASSERT can stop the test.
class Prefs : public ::testing::Test {
protected:
    void SetUp() override {
        run_ = meru::fs::RunFolder::create("viewer-prefs");
        ASSERT_TRUE(run_);
    }
    std::string encoder() const { return (meru::testing::sourceDir() / "viewer/tests/prefs_encoder.py").string(); }
    void writeFixtures() { MERU_EXPECT_PYTHON_OK({encoder(), "write", run_->path().string()}); }

    std::optional<meru::fs::RunFolder> run_;
    HeadlessUi ui_{true};
    ScopedViewerUi scoped_{ui_};
};

TEST_F(Prefs, FilesOfEveryVersionLoadWithTheDefaultsOfWhatTheyLack) {
    writeFixtures();
    // Each condition names the version from which the file's own value has to appear; below it the
    // default counts. For v = 5 the rotation segments are 30 from the file, while m_stepProtocol,
    // expected from version 6 on, is still 0.
    for (int v = 0; v <= 10; ++v) {
        SCOPED_TRACE("version " + std::to_string(v));
        CappPrefs p;
        p.m_catalogPath = "stale";
        ASSERT_TRUE(p.Load(run_->path() / ("v" + std::to_string(v) + ".cfg")));
        EXPECT_TRUE(ui_.messages().empty()) << ui_.messages()[0];
        EXPECT_EQ(p.m_centerlineMode, 2);
        EXPECT_EQ(p.m_flags, 0x8045);
        EXPECT_EQ(p.m_reservedA, 0x1234);
        EXPECT_EQ(p.m_centerlineCoverage, 0.75);
        EXPECT_EQ(p.m_bomFile.size(), 314u) << "a text of 255 characters or more";
        EXPECT_EQ(p.m_dxfLayers[5], "\xFF\x21");
        EXPECT_EQ(p.m_windowPlacement, (std::vector<int32_t>{10, 20, 810, 620, 1, 0}));
        EXPECT_EQ(p.m_caddyWidths[1], 0.5);
        EXPECT_EQ(p.m_catalogPath, meru::fs::installDir().string()) << "the stored catalog path never survives";
        EXPECT_EQ(p.m_ustnScale, v >= 1 ? 250.0 : 1000.0);
        EXPECT_EQ(p.m_symbolScale, v >= 1 ? 2.5 : 1.0);
        EXPECT_EQ(p.m_ustnLevels, (v >= 1 ? std::vector<int32_t>{4, 5, 6} : std::vector<int32_t>{1, 1, 1}));
        EXPECT_EQ(p.m_ppcLinetypes[3], v >= 2 ? "p3" : "");
        EXPECT_EQ(p.m_me10Widths[0], v >= 2 ? -1.0 : 0.0);
        EXPECT_EQ(p.m_defaultOutputFile, v >= 3 ? "out.dxf" : "");
        EXPECT_EQ(p.m_megaLinetypes,
                  (v >= 3 ? std::vector<int32_t>(8, 2) : std::vector<int32_t>{1, 8, 10, 3, 4, 6, 1, 4}));
        EXPECT_EQ(p.m_reservedC, v >= 4 ? 99 : 0);
        EXPECT_EQ(p.m_segmentsRotation, v >= 5 ? 30u : 20u);
        EXPECT_EQ(p.m_segmentsArcs, v >= 5 ? 31u : 20u);
        EXPECT_EQ(p.m_segmentsSpheres, v >= 5 ? 12u : 10u);
        EXPECT_EQ(p.m_stepProtocol, v >= 6 ? 2 : 0);
        EXPECT_EQ(p.m_stepSurfaces, v >= 6 ? 0 : 1);
        EXPECT_EQ(p.m_cad3D, v >= 6 ? 7 : 0);
        EXPECT_EQ(p.m_caddyAnglePrecision, v >= 7 ? 5 : 3);
        EXPECT_EQ(p.m_caddyDistancePrecision, v >= 7 ? 11 : 10);
        EXPECT_EQ(p.m_caddyJoinFeatures, v >= 7 ? 0 : 1);
        EXPECT_EQ(p.m_initialRepresentation, v >= 8 ? 0 : 1);
        EXPECT_EQ(p.m_representationChosen, v >= 9);
    }
}

TEST_F(Prefs, ShortLayerListGrowsToSix) {
    writeFixtures();
    CappPrefs p;
    p.Load(run_->path() / "layers4.cfg");
    EXPECT_EQ(p.m_dxfLayers, (std::vector<std::string>{"A", "B", "C", "D", "", ""}));
}

TEST_F(Prefs, MissingOrFaultyFileGivesDefaultsAndText500) {
    writeFixtures();
    auto full = *meru::fs::readFile(run_->path() / "v9.cfg");
    // Half of a valid file makes reading fail after it has begun, while missing.cfg cannot even be
    // opened. The temporary stream closes at the end of the statement, so the bytes are written
    // before the loop loads them.
    std::ofstream(run_->path() / "cut.cfg", std::ios::binary) << full.substr(0, full.size() / 2);
    for (const char* name : {"missing.cfg", "cut.cfg"}) {
        SCOPED_TRACE(name);
        // Both passes share one UI; without this the second would find two messages where exactly
        // one is expected.
        ui_.clear();
        CappPrefs p;
        // 1 is not the default, so finding 3 afterwards proves that a failed Load resets the
        // object.
        p.m_centerlineMode = 1;
        p.Load(run_->path() / name);
        EXPECT_EQ(ui_.messages(), std::vector<std::string>{"Preferences file '" + (run_->path() / name).string() +
                                                           "' not found or faulty!"});
        EXPECT_EQ(p.m_centerlineMode, 3);
        EXPECT_EQ(p.m_flags, 0x24);
        EXPECT_EQ(p.m_dxfLinetypes[0], "CONTINUOUS");
        EXPECT_EQ(p.m_segmentsRotation, 20u);
        EXPECT_EQ(p.m_bomFile, "") << "nothing half-read survives";
    }
}

TEST_F(Prefs, SavedFileDecodesByteExactly) {
    writeFixtures();
    CappPrefs p;
    p.Load(run_->path() / "v9.cfg");
    ASSERT_TRUE(p.Save(run_->path() / "out.cfg"));
    MERU_EXPECT_PYTHON_OK({encoder(), "check", (run_->path() / "out.cfg").string()});
    // Defaults round-trip through our own reader.
    CappPrefs d, back;
    ASSERT_TRUE(d.Save(run_->path() / "defaults.cfg"));
    back.Load(run_->path() / "defaults.cfg");
    EXPECT_EQ(back.m_megaLinetypes, d.m_megaLinetypes);
    EXPECT_EQ(back.m_caddyLayers, d.m_caddyLayers);
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(Prefs, ReadOnlyFileIsSavedAndFailureGivesText503) {
    stdfs::path file = run_->path() / "ro.cfg";
    std::ofstream(file) << "old";
    ::chmod(file.c_str(), 0444);
    CappPrefs p;
    p.m_cad2D = 5;
    ASSERT_TRUE(p.Save(file));
    CappPrefs back;
    back.Load(file);
    EXPECT_EQ(back.m_cad2D, 5);
    EXPECT_TRUE(ui_.messages().empty());

    std::ofstream(run_->path() / "plain") << "x";
    // plain is a regular file and cannot serve as a folder, so this fails even for a user whom
    // file permissions do not stop.
    EXPECT_FALSE(p.Save(run_->path() / "plain" / "tsrnkiv.cfg"));
    EXPECT_EQ(ui_.messages(), std::vector<std::string>{"Saving preferences was faulty!"});
}

TEST_F(Prefs, FileLiesInConfigpathOrTheUserConfigFolder) {
    // Both variables are set before the reset, so that the configuration looked up afterwards lies
    // in the run folder. With no Configpath stored yet the user folder is taken, and Save has to
    // create it, since the test does not.
    setenv("XDG_CONFIG_HOME", (run_->path() / "xdg").c_str(), 1);
    setenv("MERU_MACHINE_CONFIG", (run_->path() / "machine.ini").c_str(), 1);
    meru::config::resetForTests();
    EXPECT_EQ(CappPrefs::FilePath(), run_->path() / "xdg" / "meru" / "tsrnkiv.cfg");
    CappPrefs p;
    ASSERT_TRUE(p.Save());
    EXPECT_TRUE(stdfs::exists(run_->path() / "xdg" / "meru" / "tsrnkiv.cfg"));

    // Configpath takes precedence over the user folder as soon as it is stored, without another
    // reset.
    meru::config::store(meru::config::Scope::Machine)
        .setString("Software\\Meru\\Tessaron-KIV", "Configpath", (run_->path() / "cfg").string());
    EXPECT_EQ(CappPrefs::FilePath(), run_->path() / "cfg" / "tsrnkiv.cfg");
    meru::config::resetForTests();
}

TEST(PrefsColors, IconColorTable) {
    CappPrefs p;
    EXPECT_EQ(p.GetIconColor(0), (Rgb{166, 202, 240}));  // entry 2
    EXPECT_EQ(p.GetIconColor(1), (Rgb{0, 0, 128}));      // entry 10
    EXPECT_EQ(CappPrefs::IconTableColor(17), (Rgb{255, 255, 255}));
    EXPECT_EQ(CappPrefs::IconTableColor(18), (Rgb{0, 0, 0}));
}

}  // namespace
