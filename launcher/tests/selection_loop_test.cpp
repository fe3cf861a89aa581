#include "launcher/selection_loop.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "launcher/viewer_start.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/ui.h"

namespace meru::launcher {
namespace selection_loop_test {

const stdfs::path kGolden = LAUNCHER_GOLDEN_DIR;

// Language E, placement dialog as given, log on, folders relative to the data folder.
std::string settingsTemplate(int dialog) {
    return "E,language\r\n0,line2\r\n" + std::to_string(dialog) +
           ",dialog\r\n0,bom\r\n1,log\r\n6,six\r\n0,abs\r\n"
           "hd/,f1\r\nhg/,f2\r\nhl/,f3\r\nlib/,f4\r\n,f5\r\nf6/,f6\r\nf7/,f7\r\n"
           "f8/,f8\r\nparts/,f9\r\n0,l17\r\nx,l18\r\n0,l19\r\n0,l20\r\n";
}

struct SelectionLoopFixture : ::testing::Test {
    void SetUp() override {
        run = meru::fs::RunFolder::create("launcher");
        ASSERT_TRUE(run);
        data = run->path() / "data";
        ship = run->path() / "ship";
        commands = run->path() / "commands";
        for (const auto& d : {ship, commands}) stdfs::create_directories(d);
        std::string error;
        module = loadSelectionModule(LAUNCHER_STANDIN_MODULE, &error);
        ASSERT_TRUE(module) << error;
    }
    void TearDown() override {
        ::unsetenv("KAVEX_STANDIN_FIXTURES");
        ::unsetenv("KAVEX_STANDIN_TARGET");
    }
    void selections(const std::string& a, const std::string& b) {
        const std::string list = (kGolden / (a + ".iout")).string() + ";" + (kGolden / (b + ".iout")).string();
        ::setenv("KAVEX_STANDIN_FIXTURES", list.c_str(), 1);
        ::setenv("KAVEX_STANDIN_TARGET", (data / "IOUT.KVX").c_str(), 1);
    }
    std::optional<meru::fs::RunFolder> run;
    stdfs::path data, ship, commands;
    std::unique_ptr<SelectionModule> module;
};

// Two selections: the settings template is copied, both element files are logged into one
// debug log, each pass hands the viewer its own command file as separate arguments, and the part
// file that is missing is reported with error 51 of the error-text file.
TEST_F(SelectionLoopFixture, TwoPassesStartTheViewerWithTheirCommandFiles) {
    ASSERT_TRUE(meru::fs::writeFileAtomic(ship / "KAVEXINI3D.KVX", settingsTemplate(0)));
    stdfs::create_directories(data);
    ASSERT_TRUE(
        meru::fs::writeFileAtomic(data / "HTERRDLE.KVX", "40,Memory,Out of memory\r\n51,File error,Cannot open\r\n"));
    meru::ui::RecordingSink boxes;
    meru::ui::ScopedSink scoped(boxes);
    selections("831_half_length", "860_missing");
    const stdfs::path record = run->path() / "record";
    ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
    ::setenv("LAUNCHER_FAKE_START_RECORD", record.c_str(), 1);

    std::vector<std::string> reports, recorded;
    LoopSetup setup;
    setup.files = {data, ship, std::nullopt};
    setup.commandFolder = commands;
    setup.viewerProgram = LAUNCHER_FAKE_START;
    setup.report = [&](const std::string& m) { reports.push_back(m); };
    setup.start = [&](const stdfs::path& program, const stdfs::path& file) {
        const bool ok = startViewer(program, file);
        std::ifstream in(record, std::ios::binary);  // returns once the fake viewer closed it
        recorded.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return ok;
    };
    const LoopResult r = runSelectionLoop(*module, setup);
    ::unsetenv("LAUNCHER_FAKE_START_RECORD");

    EXPECT_EQ(r.passes, 2);
    EXPECT_EQ(r.viewerStarts, 2);
    EXPECT_EQ(meru::fs::readFile(data / "KAVEXINI3D.KVX"), settingsTemplate(0));
    const std::string bytes = "#KVX#\r\n" + (data / "IOUT.KVX").string() + "\r\n";
    ASSERT_EQ(r.commandFiles.size(), 2u);
    EXPECT_NE(r.commandFiles[0], r.commandFiles[1]);
    ASSERT_EQ(recorded.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(meru::fs::readFile(r.commandFiles[i]), bytes);
        EXPECT_EQ(recorded[i], "/x\n/b\n" + r.commandFiles[i].string() + "\n" + bytes);
    }
    EXPECT_EQ(meru::fs::readFile(data / "DebugInfo.KVX"),
              *meru::fs::readFile(kGolden / "831_half_length.log") + *meru::fs::readFile(kGolden / "860_missing.log"));
    EXPECT_TRUE(reports.empty()) << ::testing::PrintToString(reports);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].caption, "File error");
    EXPECT_EQ(boxes.messages[0].text, "Cannot open " + (data / "parts/absent.x_t").string());
    EXPECT_EQ(boxes.messages[0].kind, meru::ui::Kind::Error);
}

// Settings line 3 asks for the placement; a cancel skips the check of that pass only, and
// without START no viewer is started while the command files are still written.
TEST_F(SelectionLoopFixture, CancelledPlacementSkipsTheCheckOfThatPass) {
    stdfs::create_directories(data);
    ASSERT_TRUE(meru::fs::writeFileAtomic(data / "KAVEXINI3D.KVX", settingsTemplate(1)));
    ASSERT_TRUE(meru::fs::writeFileAtomic(data / "HTTXTDLE.KVX", "9,Placement\r\n2,OK\r\n"));
    selections("804_silent", "831_half_length");
    int asked = 0;
    LoopSetup setup;
    setup.files = {data, ship, std::nullopt};
    setup.commandFolder = commands;
    setup.askPlacement = [&](const PlacementLabels& labels, Placement&) {
        EXPECT_EQ(labels[0], "Placement");
        EXPECT_EQ(labels[1], "OK");
        EXPECT_EQ(labels[2], "");
        return ++asked == 2;  // the first pass is cancelled
    };
    const LoopResult r = runSelectionLoop(*module, setup);
    EXPECT_EQ(r.passes, 2);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(r.viewerStarts, 0);
    EXPECT_EQ(r.commandFiles.size(), 2u);
    EXPECT_EQ(meru::fs::readFile(data / "DebugInfo.KVX"), meru::fs::readFile(kGolden / "831_half_length.log"));
}

TEST(SelectionModuleLoad, MissingModuleIsReported) {
    std::string error;
    EXPECT_EQ(loadSelectionModule("/nonexistent/libkavex3dwin.so", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// A FIFO where the launcher reads or writes a file (its settings, the settings template, the
// element file, the debug log) is refused before it is opened, with the message of a file that
// cannot be opened, and the run ends: it blocked the launcher for good. The other end is never
// opened; a run that blocks again fails on the time-out.
TEST(LauncherProgram, AFifoForAFileIsRefusedNotWaitedOn) {
    const struct {
        const char* name;
        const char* fifo;  // in the data folder, or in the installation folder ("home/...")
        bool settingsInData;
        const char* says;  // stderr holds this and the FIFO's path
    } cases[] = {
        {"settings", "KAVEXINI3D.KVX", false, "ERROR OPENING > "},
        {"settings_template", "home/KAVEXINI3D.KVX", false, "ERROR OPENING > "},
        {"element_file", "IOUT.KVX", true, "Cannot open "},
        {"debug_log", "DebugInfo.KVX", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = meru::fs::RunFolder::create("launcher");
        ASSERT_TRUE(run);
        const stdfs::path home = run->path() / "home", xdg = run->path() / "xdg";
        const stdfs::path data = xdg / "meru" / "kavex";
        stdfs::create_directories(home);
        stdfs::create_directories(data);
        stdfs::copy_file(LAUNCHER_STANDIN_MODULE, home / "libkavex3dwin.so");
        const std::string tmpl = "E,l\r\n0,l\r\n0,dialog\r\n0,bom\r\n1,log\r\n";
        if (std::string(c.fifo) != "home/KAVEXINI3D.KVX") {
            ASSERT_TRUE(meru::fs::writeFileAtomic(home / "KAVEXINI3D.KVX", tmpl));
        }
        if (c.settingsInData) {
            ASSERT_TRUE(meru::fs::writeFileAtomic(data / "KAVEXINI3D.KVX", tmpl));
        }
        ASSERT_TRUE(meru::fs::writeFileAtomic(data / "HTERRDLE.KVX", "51,File error,Cannot open\r\n"));
        const stdfs::path fifo = std::string(c.fifo).starts_with("home/") ? run->path() / c.fifo : data / c.fifo;
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        meru::process::SpawnOptions opts;
        opts.env = {{"MERU_HOME", home.string()},
                    {"XDG_DATA_HOME", xdg.string()},
                    {"MERU_MACHINE_CONFIG", (run->path() / "registry.ini").string()},
                    {"TMPDIR", run->path().string()},
                    {"DISPLAY", ""},
                    {"WAYLAND_DISPLAY", ""},
                    {"KVX_USER", ""},
                    {"KAVEX_STANDIN_FIXTURES", (kGolden / "804_silent.iout").string()},
                    // The module writes its element file beside a FIFO of that name.
                    {"KAVEX_STANDIN_TARGET",
                     (data / (std::string(c.name) == "element_file" ? "other.KVX" : "IOUT.KVX")).string()}};
        const auto r = meru::process::run(LAUNCHER_PROGRAM, {}, opts, std::chrono::seconds(60));
        EXPECT_TRUE(r.status.exitedWith(0)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        if (c.says) {
            EXPECT_NE(r.err.find(std::string(c.says) + fifo.string()), std::string::npos) << r.err;
        }
        EXPECT_TRUE(stdfs::is_fifo(fifo));
    }
}

}  // namespace selection_loop_test
}  // namespace meru::launcher

namespace meru::launcher {
namespace selection_loop_test {

// The program's command lines that run no selection: the exit code and what it says.
TEST(LauncherProgram, CommandLinesThatRunNoSelection) {
    auto run = meru::fs::RunFolder::create("launcher");
    ASSERT_TRUE(run);
    meru::process::SpawnOptions opts;
    opts.env = {{"MERU_HOME", run->path().string()},
                {"XDG_DATA_HOME", run->path().string()},
                {"MERU_MACHINE_CONFIG", (run->path() / "registry.ini").string()},
                {"DISPLAY", ""},
                {"WAYLAND_DISPLAY", ""}};
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* out;  // stdout begins with this
        const char* err;  // stderr holds this
    } cases[] = {
        {{"--help"}, 0, "usage: kavex3dV80\n", ""},
        {{"-h"}, 0, "usage: kavex3dV80\n", ""},
        {{"-Embedding"}, 0, "", ""},
        {{"/Automation"}, 0, "", ""},
        {{}, 1, "", "libkavex3dwin.so cannot be loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto r = meru::process::run(LAUNCHER_PROGRAM, c.args, opts);
        EXPECT_TRUE(r.status.exitedWith(c.exit)) << r.out << r.err;
        EXPECT_EQ(r.out.rfind(c.out, 0), 0u) << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

// The program itself: the module from the installation folder, the data folder made before the
// module's first call (the module writes into it), the settings template copied there, two
// passes logged; without the module it says so and ends.
TEST(LauncherProgram, RunsTheModuleFromTheInstallationFolder) {
    auto run = meru::fs::RunFolder::create("launcher");
    ASSERT_TRUE(run);
    const stdfs::path home = run->path() / "home", xdg = run->path() / "xdg";
    stdfs::create_directories(home);
    meru::process::SpawnOptions opts;
    opts.env = {{"MERU_HOME", home.string()},
                {"XDG_DATA_HOME", xdg.string()},
                {"MERU_MACHINE_CONFIG", (run->path() / "registry.ini").string()},
                {"TMPDIR", run->path().string()},
                // Without a display: the placement dialog is not shown and the values stay 0.
                {"DISPLAY", ""},
                {"WAYLAND_DISPLAY", ""},
                {"KVX_USER", "ab;c"}};
    const auto missing = meru::process::run(LAUNCHER_PROGRAM, {}, opts);
    EXPECT_TRUE(missing.status.exitedWith(1));
    EXPECT_NE(missing.err.find("libkavex3dwin.so"), std::string::npos);

    stdfs::copy_file(LAUNCHER_STANDIN_MODULE, home / "libkavex3dwin.so");
    const std::string tmpl = "E,l\r\n0,l\r\n1,dialog\r\n0,bom\r\n1,log\r\n";
    ASSERT_TRUE(meru::fs::writeFileAtomic(home / "KAVEXINI3D.KVX", tmpl));
    const stdfs::path data = xdg / "meru" / "kavex";
    opts.env["KAVEX_STANDIN_FIXTURES"] =
        (kGolden / "804_silent.iout").string() + ";" + (kGolden / "831_half_length.iout").string();
    opts.env["KAVEX_STANDIN_TARGET"] = (data / "IOUT.KVX").string();
    opts.env["KVX_USER"] = "";  // not a valid user code: the files take "KVX"
    const auto ok = meru::process::run(LAUNCHER_PROGRAM, {}, opts);
    EXPECT_TRUE(ok.status.exitedWith(0)) << ok.err;
    EXPECT_EQ(meru::fs::readFile(data / "KAVEXINI3D.KVX"), tmpl);
    EXPECT_EQ(meru::fs::readFile(data / "DebugInfo.KVX"),
              *meru::fs::readFile(kGolden / "804_silent.log") + *meru::fs::readFile(kGolden / "831_half_length.log"));
}

}  // namespace selection_loop_test
}  // namespace meru::launcher
