#include "meru/clock.h"
#include "meru/config.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "meru/viewer/app_name.h"
#include "meru/viewer/copy_data.h"
#include "meru/viewer/viewer_shell.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_ui.h"

#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <thread>

using namespace meru;
using namespace meru::viewer;
using namespace std::chrono_literals;

namespace {

const char* kSync = "#SYNC#\r\nDIN 912\r\n17\r\n5,1,0,0,0,0,0\r\n#FM#\r\n1\r\nd=M10\r\n";

struct ShellTest : ::testing::Test {
    void SetUp() override {
        auto f = fs::RunFolder::create("shell");
        ASSERT_TRUE(f);
        run = std::move(*f);
        profile = config::Store(run->path() / "registry.ini");
        options.rendezvous = run->path() / "rv";
        options.ownPath = "/opt/meru/bin/tsrnkiv";
        options.profile = &profile;
        options.prefsFile = run->path() / "tsrnkiv.cfg";
        hooks.generationStep = [this](DocumentInput& d) {
            steps.push_back(d.m_nMode);
            d.m_nMode = ModeNone;
            clock.ticks_ += generationMs;
        };
        hooks.message = [this](int id, const std::string& arg) { messages.push_back(std::to_string(id) + " " + arg); };
    }
    std::string write(const char* name, std::string_view text) {
        std::string p = (run->path() / name).string();
        EXPECT_TRUE(fs::writeFileAtomic(p, text));
        return p;
    }
    void advance(uint64_t ms, ViewerShell& shell) {
        clock.ticks_ += ms;
        shell.loop().runOnce(0ms);
    }

    std::optional<fs::RunFolder> run;
    config::Store profile;
    ShellOptions options;
    ShellHooks hooks;
    std::vector<int> steps;
    std::vector<std::string> messages;
    clock::FixedClock clock{0};
    uint64_t generationMs = 0;  // how long a generation step takes
};

}  // namespace

TEST_F(ShellTest, Timer1RunsTheGenerationOnceAfterTheStartAndAgainAfterAHandOver) {
    clock::ScopedClock scoped(clock);
    std::string cmd = write("cmd.txt", kSync);
    ViewerShell shell(hooks);
    ASSERT_EQ(shell.InitInstance({"-x", cmd}, options), ViewerShell::Start::First);
    EXPECT_EQ(shell.document().m_nMode, ModeSync);  // read at once, generated at the tick
    EXPECT_TRUE(shell.loop().timerSet(kGenerationTimer));
    advance(499, shell);
    EXPECT_TRUE(steps.empty());
    generationMs = 2000;  // longer than the timer's period: still one step per setting
    advance(1, shell);
    EXPECT_EQ(steps, std::vector<int>{ModeSync});
    EXPECT_FALSE(shell.loop().timerSet(kGenerationTimer));
    advance(5000, shell);
    EXPECT_EQ(steps.size(), 1u);

    std::string group = write("group.txt", "#GROUP_3D#\nG\n#GPART#\nS\n1\nP\nD\n");
    EXPECT_EQ(shell.OnCopyData(kCopyDataDirect, *EncodeCopyDataDirect(true, group, run->path().string())), 1u);
    EXPECT_EQ(shell.document().m_nMode, ModeGroup);
    EXPECT_TRUE(shell.document().m_bBOMMode);
    EXPECT_EQ(shell.catalogPath(), run->path().string());
    EXPECT_TRUE(std::filesystem::exists(group));  // a hand-over never deletes its file
    EXPECT_TRUE(shell.loop().timerSet(kGenerationTimer));
    advance(499, shell);
    EXPECT_EQ(steps.size(), 1u);
    advance(1, shell);
    EXPECT_EQ(steps, (std::vector<int>{ModeSync, ModeGroup}));

    // The import records run their generation at once, without the timer.
    shell.OnCopyData(kCopyDataImport, EncodeCopyDataPath(false, "/in/p.vef"));
    shell.OnCopyData(kCopyDataDXF, EncodeCopyDataPath(true, "/in/p.dxf"));
    EXPECT_EQ(steps, (std::vector<int>{ModeSync, ModeGroup, ModeCadImport, ModeDxf}));
    EXPECT_EQ(shell.document().m_strOutFile, "/in/p.dxf");
    EXPECT_FALSE(shell.loop().timerSet(kGenerationTimer));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShellTest, FaultyOrMissingFilesAndBadRecordsChangeNothingElse) {
    clock::ScopedClock scoped(clock);
    std::string bad = write("bad.txt", "#SYNC#\nS\n1\nP\n#FM#\n3\na=1\n");
    int resets = 0;
    hooks.resetDocument = [&] { ++resets; };
    ViewerShell shell(hooks);
    ASSERT_EQ(shell.InitInstance({"/q", bad, "-k/nowhere"}, options), ViewerShell::Start::First);
    EXPECT_EQ(messages, std::vector<std::string>{"579 " + bad});
    EXPECT_EQ(shell.document().m_nMode, ModeNone);
    EXPECT_EQ(shell.document().m_astrPresets, std::vector<std::string>{"a=1"});
    EXPECT_EQ(shell.catalogPath(), "/opt/meru/bin");  // k named nothing: the program folder
    advance(500, shell);
    EXPECT_EQ(steps, std::vector<int>{ModeNone});

    // A faulty hand-over and one of a missing file (a folder here) are answered 0, so that the
    // sender does the work itself and reports the failure; they change nothing here and show no
    // message, whose box would hold the later hand-overs.
    resets = 0;
    shell.document().m_strStandard = "SHOWN";
    messages.clear();
    for (const std::string& path : {bad, run->path().string(), bad + ".missing"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(shell.OnCopyData(kCopyDataDirect, *EncodeCopyDataDirect(false, path, "/elsewhere")), 0u);
        EXPECT_FALSE(shell.loop().timerSet(kGenerationTimer));
    }
    EXPECT_EQ(messages, std::vector<std::string>{});
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(shell.document().m_strStandard, "SHOWN") << "the request shown before stays";
    EXPECT_EQ(shell.catalogPath(), "/opt/meru/bin");

    // Short records are refused (answer 0); unknown codes are answered and ignored.
    std::string good = write("good.txt", kSync);
    std::string record = *EncodeCopyDataDirect(false, good, "");
    EXPECT_EQ(shell.OnCopyData(kCopyDataDirect, std::string_view(record).substr(0, 515)), 0u);
    EXPECT_EQ(shell.OnCopyData(kCopyDataImport, ""), 0u);
    EXPECT_EQ(shell.OnCopyData(0x1234, record), 1u);
    EXPECT_EQ(shell.document().m_nMode, ModeNone);
    EXPECT_FALSE(shell.loop().timerSet(kGenerationTimer));
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(ShellTest, IntegrationIsRefusedAndImportsStartFromTheCommandLine) {
    {
        ViewerShell shell(hooks);
        EXPECT_EQ(shell.InitInstance({"-i", "x.txt"}, options), ViewerShell::Start::Failed);
        EXPECT_EQ(messages, std::vector<std::string>{"599 "});
    }
    {
        ViewerShell shell(hooks);
        ASSERT_EQ(shell.InitInstance({"-w/in/a.dxf", "-c/in/b.vef", "-x", "none"}, options), ViewerShell::Start::First);
        EXPECT_EQ(shell.document().m_nMode, ModeCadImport);  // c wins over w and x
        EXPECT_TRUE(shell.document().m_b3Dats);
        EXPECT_EQ(shell.document().m_strOutFile, "/in/b.vef");
    }
}

TEST_F(ShellTest, MessagesReachTheViewerUiFromTheStringTable) {
    HeadlessUi ui;
    ScopedViewerUi scoped(ui);
    std::string bad = write("bad.txt", "#NOTHING#\n");
    hooks.message = nullptr;
    std::vector<std::string> messages;
    for (const std::string& path : {bad, bad + ".missing"}) {
        ViewerShell shell(hooks);
        ASSERT_EQ(shell.InitInstance({"-x", path}, options), ViewerShell::Start::First);
        ASSERT_FALSE(ui.messages().empty());
        messages.push_back(ui.messages().back());
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"Direct access file faulty: '" + bad + "'",
                                                  "Cannot open file '" + bad + ".missing' !"}));
}

// A second instance started in another folder hands over paths the running viewer, in a folder of
// its own, finds: its relative paths are made absolute in its own folder.
TEST(HandOverRecords, RelativePathsAreMadeAbsoluteInTheSendersFolder) {
    const std::filesystem::path here = std::filesystem::current_path();
    const auto exists = [](const std::string&) { return true; };
    for (const std::vector<std::string>& args : {std::vector<std::string>{"-x", "part.txt", "-kcat"},
                                                 std::vector<std::string>{"-x", "./sub/../part.txt", "-k./cat"}}) {
        SCOPED_TRACE(args[1]);
        const auto records = HandOverRecords(ParseCmdLine(args, exists));
        ASSERT_EQ(records.size(), 1u);
        const auto direct = DecodeCopyDataDirect(records[0].bytes);
        ASSERT_TRUE(direct);
        EXPECT_EQ(direct->commandFile, (here / "part.txt").string());
        EXPECT_EQ(direct->catalogPath, (here / "cat").string());
    }
    for (const char* option : {"-cpart.vef", "-wpart.dxf"}) {
        const auto records = HandOverRecords(ParseCmdLine({option}, exists));
        ASSERT_EQ(records.size(), 1u) << option;
        EXPECT_EQ(DecodeCopyDataPath(records[0].bytes)->path, (here / (option + 2)).string());
    }
    const auto absolute = HandOverRecords(ParseCmdLine({"-x", "/in/part.txt"}, exists));
    ASSERT_EQ(absolute.size(), 1u);
    EXPECT_EQ(DecodeCopyDataDirect(absolute[0].bytes)->commandFile, "/in/part.txt");
}

TEST_F(ShellTest, PreferencesAreSavedOnExitUnlessStartedWithQ) {
    const std::filesystem::path file = options.prefsFile;
    {
        ViewerShell shell(hooks);
        ASSERT_EQ(shell.InitInstance({"-q", "none"}, options), ViewerShell::Start::First);
        ASSERT_TRUE(shell.prefs().m_flags & CappPrefs::kFlagSaveOnExit);
        shell.ExitInstance();
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    {
        ViewerShell shell(hooks);
        ASSERT_EQ(shell.InitInstance({}, options), ViewerShell::Start::First);
        shell.prefs().m_symbolScale = 2.5;
        shell.ExitInstance();
        CappPrefs saved;
        ASSERT_TRUE(saved.Load(file));
        EXPECT_EQ(saved.m_symbolScale, 2.5);
    }
}

// A q run never saves the preferences: on an account without a preferences file it says so on
// its first run only; a run with windows says so each time, as its own save ends it.
TEST_F(ShellTest, QuietRunsReportMissingPreferencesOncePerAccount) {
    HeadlessUi ui;
    ScopedViewerUi scoped(ui);
    const std::string text = "Preferences file '" + options.prefsFile.string() + "' not found or faulty!";
    config::Store other(run->path() / "other.ini");
    struct Case {
        std::vector<std::string> args;
        config::Store* account;
        bool reported;
    } cases[] = {
        {{"-q", "none"}, &profile, true},  {{"-q", "none"}, &profile, false},
        {{"-q", "none"}, &other, true},    {{}, &profile, true},
        {{"-q", "none"}, &profile, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ui.clear();
        options.profile = c.account;
        ViewerShell shell(hooks);
        ASSERT_EQ(shell.InitInstance(c.args, options), ViewerShell::Start::First);
        EXPECT_EQ(ui.messages(), c.reported ? std::vector<std::string>{text} : std::vector<std::string>{});
        EXPECT_EQ(shell.prefs().m_centerlineMode, 3) << "the defaults";
    }
    EXPECT_FALSE(std::filesystem::exists(options.prefsFile));
}

TEST_F(ShellTest, PreferencesSheetSavesAsTheOldAndNewSaveOnExitSettingsSay) {
    const std::filesystem::path file = options.prefsFile;
    int changes = 0;
    hooks.preferencesChanged = [&] { ++changes; };
    ViewerShell shell(hooks);
    ASSERT_EQ(shell.InitInstance({}, options), ViewerShell::Start::First);
    // Save on exit was set: the edited preferences are saved at once, with the bit cleared.
    CappPrefs edited = shell.prefs();
    edited.m_flags &= ~CappPrefs::kFlagSaveOnExit;
    edited.m_symbolScale = 3.0;
    shell.OnPreferencesApplied(edited);
    CappPrefs saved;
    ASSERT_TRUE(saved.Load(file));
    EXPECT_EQ(saved.m_symbolScale, 3.0);
    EXPECT_FALSE(saved.m_flags & CappPrefs::kFlagSaveOnExit);
    // It was not set: nothing is saved now.
    edited.m_symbolScale = 4.0;
    shell.OnPreferencesApplied(edited);
    ASSERT_TRUE(saved.Load(file));
    EXPECT_EQ(saved.m_symbolScale, 3.0);
    EXPECT_EQ(shell.prefs().m_symbolScale, 4.0);
    EXPECT_EQ(changes, 2);
}

TEST_F(ShellTest, ColourDepthNoteAtEachTimer1TickFollowsShowMessageBox) {
    clock::ScopedClock scoped(clock);
    std::vector<bool> answers = {true, false};
    int notes = 0;
    hooks.colorDepthNote = [&](const std::string& text) {
        EXPECT_NE(text.find("24 bits per pixel"), std::string::npos);
        return answers[notes++];
    };
    std::string title;
    hooks.setTitle = [&](const std::string& t) { title = t; };
    ViewerShell shell(hooks);
    ASSERT_EQ(shell.InitInstance({}, options), ViewerShell::Start::First);
    advance(500, shell);  // not low colour: no note
    EXPECT_EQ(notes, 0);
    shell.setLowColour(true);
    for (int i = 0; i < 3; ++i) {
        shell.loop().setTimer(kGenerationTimer, kGenerationDelay);
        advance(500, shell);
    }
    // Absent value: 255 written and used; the box cleared on the second note takes bit 2 away.
    EXPECT_EQ(notes, 2);
    EXPECT_EQ(profile.getString("Software\\Meru\\Tessaron-KIV", "ShowMessageBox"), "253");
    EXPECT_EQ(steps.size(), 4u);  // the generation step runs after each note

    shell.prefs().m_defaultOutputFile = "/out/drawing.dxf";
    shell.loop().setTimer(kSavedTitleTimer, 250ms);
    advance(250, shell);
    EXPECT_EQ(title, "Saved as '/out/drawing.dxf'! (default output file)");
    EXPECT_FALSE(shell.loop().timerSet(kSavedTitleTimer));
}

TEST(CopyData, FieldsAreBoundedAndShortRecordsRefused) {
    std::string path256(256, 'p');
    auto r = EncodeCopyDataDirect(true, path256, "/cat");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), kCopyDataDirectSize);
    auto d = DecodeCopyDataDirect(*r);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->commandFile, path256);  // no terminator: the field's end bounds it
    EXPECT_EQ(d->catalogPath, "/cat");
    EXPECT_TRUE(d->bomMode());
    EXPECT_FALSE(EncodeCopyDataDirect(false, std::string(257, 'p'), ""));
    EXPECT_FALSE(DecodeCopyDataDirect(std::string(515, '\0')));
    // The receiver tests the low 16 bits of the flag.
    std::string flag = *EncodeCopyDataDirect(false, "/a", "");
    flag[0] = 1;
    flag[2] = 5;
    EXPECT_TRUE(DecodeCopyDataDirect(flag)->bomMode());
    auto p = DecodeCopyDataPath(std::string("\1/x.vef", 7));  // no terminator either
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->bomMode);
    EXPECT_EQ(p->path, "/x.vef");
    EXPECT_FALSE(DecodeCopyDataPath(""));
}

TEST(AppName, TheCatalogProgramAndTheViewerItselfAreLeftAlone) {
    struct Case {
        std::optional<std::string> current;
        bool write;
    };
    const std::string own = "/opt/meru/bin/tsrnkiv";
    const Case cases[] = {
        {std::nullopt, true},
        {"", true},
        {"C:\\TESSARON\\TESSARON.EXE", false},
        {"c:\\programme\\tessaron.exe", false},
        {"/opt/catalog/Tessaron", false},
        {"/opt/meru/bin/tsrnkiv", false},
        {"/OPT/MERU/BIN/TSRNKIV", false},
        {"C:\\TESSARON\\TSRNKIV.EXE", true},
        {"/opt/old/tsrnkiv", true},
        {"/opt/catalog/tessaron-kiv", true},
    };
    for (const Case& c : cases) EXPECT_EQ(AppNameNeedsWrite(c.current, own), c.write) << c.current.value_or("(absent)");

    auto run = fs::RunFolder::create("appname");
    ASSERT_TRUE(run);
    config::Store store(run->path() / "registry.ini");
    ASSERT_TRUE(RegisterAppName(store, own));
    config::Store reread(run->path() / "registry.ini");
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.getString("software\\meru\\tessaron\\tessaron", "appname"), own);
}

// Two real processes: the second hands its c, w and x records to the first and ends.
TEST(ShellProcesses, SecondInstanceHandsOverAndTheFirstActsOnIt) {
    auto run = fs::RunFolder::create("handover");
    ASSERT_TRUE(run);
    std::filesystem::path rt = run->path() / "rt";
    ASSERT_EQ(::mkdir(rt.c_str(), 0700), 0);
    std::string cmd = (run->path() / "cmd.txt").string();
    ASSERT_TRUE(fs::writeFileAtomic(cmd, kSync));
    std::string catalog = run->path().string();
    std::string journal = (run->path() / "first.log").string();
    process::SpawnOptions o;
    o.env = {{"XDG_RUNTIME_DIR", rt.string()},
             {"XDG_CONFIG_HOME", (run->path() / "cfg").string()},
             {"MERU_PROBE_JOURNAL", journal},
             {"MERU_PROBE_STEPS", "4"}};
    std::filesystem::path probe = meru::testing::binDir() / "viewer_shell_probe";
    auto first = process::spawn(probe, {}, o);
    ASSERT_TRUE(first);
    auto journalText = [&] { return fs::readFile(journal).value_or(""); };
    // The first tick of timer 1 runs the (empty) generation step; the hand-over comes after it.
    for (int i = 0; i < 1000 && journalText().find("generate") == std::string::npos; ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_NE(journalText().find("generate"), std::string::npos) << journalText();

    process::SpawnOptions o2 = o;
    o2.env["MERU_PROBE_JOURNAL"] = (run->path() / "second.log").string();
    auto second =
        process::run(probe, {"/b", "-c/in/part.vef", "-w/in/part.dxf", "-X", cmd, "-k" + catalog + "/"}, o2, 20s);
    EXPECT_TRUE(second.status.exitedWith(0));
    EXPECT_EQ(fs::readFile(run->path() / "second.log"), "handed over\n");
    EXPECT_TRUE(first->wait(20s).exitedWith(0));

    // The records as the receiver got them, laid out here independently of the encoder.
    auto hex = [](std::string_view bytes) {
        std::string out;
        char b[3];
        for (unsigned char c : bytes) {
            std::snprintf(b, sizeof b, "%02x", c);
            out += b;
        }
        return out;
    };
    std::string direct(516, '\0');
    direct[0] = 1;
    direct.replace(4, cmd.size(), cmd);
    direct.replace(260, catalog.size(), catalog);
    const std::string dxfPath = std::string("\1/in/part.dxf", 13) + '\0';
    const std::string expected =
        "first\n"
        "generate mode=0 3d=0 bom=0 standard= presets=0 file= import= catalog=" +
        probe.parent_path().string() + "\n" +
        "activate\n"
        "copydata 12da17 " +
        hex(dxfPath) + "\n" + "generate mode=5 3d=1 bom=1 standard= presets=0 file= import=/in/part.dxf catalog=" +
        probe.parent_path().string() + "\n" + "copydata 149689 " + hex(dxfPath) + "\n" +
        "generate mode=4 3d=0 bom=1 standard= presets=0 file=/in/part.dxf import=/in/part.dxf catalog=" +
        probe.parent_path().string() + "\n" + "copydata 94b3a9 " + hex(direct) + "\n" +
        "generate mode=1 3d=0 bom=1 standard=DIN 912 presets=1 file=/in/part.dxf import=/in/part.dxf catalog=" +
        catalog + "\n" + "end\n";
    EXPECT_EQ(journalText(), expected);

    config::Store profile(run->path() / "cfg" / "meru" / "registry.ini");
    ASSERT_TRUE(profile.load());
    EXPECT_EQ(profile.getString(kProfileKey, kAppNameValue), probe.string());
}

// A hand-over that the running viewer does not confirm (it refuses the record, or goes away
// before it answers) is not a lost run: the second instance does the work itself.
TEST(ShellProcesses, AnUnconfirmedHandOverIsDoneByTheSecondInstanceItself) {
    for (bool refuse : {true, false}) {
        SCOPED_TRACE(refuse ? "refused" : "went away");
        auto run = fs::RunFolder::create("handover");
        ASSERT_TRUE(run);
        std::filesystem::path rt = run->path() / "rt";
        ASSERT_EQ(::mkdir(rt.c_str(), 0700), 0);
        std::string cmd = (run->path() / "cmd.txt").string();
        ASSERT_TRUE(fs::writeFileAtomic(cmd, kSync));
        auto first = instance::claim(rt / "meru-instance", kInstanceName);
        ASSERT_EQ(first.role, instance::Role::First) << first.error;

        std::string journal = (run->path() / "second.log").string();
        process::SpawnOptions o;
        o.env = {{"XDG_RUNTIME_DIR", rt.string()},
                 {"XDG_CONFIG_HOME", (run->path() / "cfg").string()},
                 {"MERU_PROBE_JOURNAL", journal},
                 {"MERU_PROBE_STEPS", "1"}};
        auto second = process::spawn(meru::testing::binDir() / "viewer_shell_probe", {"-X", cmd}, o);
        ASSERT_TRUE(second);
        if (refuse) {
            instance::Handlers h;
            h.record = [](const instance::Record&) { return 0u; };
            EXPECT_EQ(first.listener->serveOne(h, 20s), instance::Served::Connection);
        } else {
            pollfd p{first.listener->fd(), POLLIN, 0};
            ASSERT_EQ(::poll(&p, 1, 20000), 1);
            first.listener.reset();
        }
        EXPECT_TRUE(second->wait(20s).exitedWith(0));
        std::string text = fs::readFile(journal).value_or("");
        EXPECT_EQ(text.rfind("alone\ngenerate mode=1 3d=0 bom=0 standard=DIN 912 presets=1", 0), 0u) << text;
        EXPECT_NE(text.find("\nend\n"), std::string::npos) << text;
    }
}

// A refused hand-over whose command file fails in the second instance too: it names the fault and
// ends with exit code 1 rather than open a window of its own beside the running viewer.
TEST(ShellProcesses, ARefusedHandOverOfAFaultyCommandFileEndsTheSecondInstanceWithAFailure) {
    auto run = fs::RunFolder::create("handover");
    ASSERT_TRUE(run);
    std::filesystem::path rt = run->path() / "rt";
    ASSERT_EQ(::mkdir(rt.c_str(), 0700), 0);
    std::string cmd = (run->path() / "cmd.txt").string();
    ASSERT_TRUE(fs::writeFileAtomic(cmd, "#NOTHING#\n"));
    auto first = instance::claim(rt / "meru-instance", kInstanceName);
    ASSERT_EQ(first.role, instance::Role::First) << first.error;
    std::string journal = (run->path() / "second.log").string();
    process::SpawnOptions o;
    o.env = {{"XDG_RUNTIME_DIR", rt.string()},
             {"XDG_CONFIG_HOME", (run->path() / "cfg").string()},
             {"MERU_PROBE_JOURNAL", journal}};
    auto second = process::spawn(meru::testing::binDir() / "viewer_shell_probe", {"-x", cmd}, o);
    ASSERT_TRUE(second);
    instance::Handlers h;
    h.record = [](const instance::Record&) { return 0u; };
    EXPECT_EQ(first.listener->serveOne(h, 20s), instance::Served::Connection);
    EXPECT_TRUE(second->wait(20s).exitedWith(1));
    EXPECT_EQ(fs::readFile(journal), "message " + std::to_string(kMsgDirectAccessFaulty) + " " + cmd + "\nfailed\n");
}

// The command file's failure counts until a later request replaces it.
TEST_F(ShellTest, AFaultyCommandFileCountsAsTheLastRequestsFailure) {
    std::string bad = write("bad.txt", "#NOTHING#\n");
    ViewerShell shell(hooks);
    ASSERT_EQ(shell.InitInstance({"-x", bad}, options), ViewerShell::Start::First);
    EXPECT_TRUE(shell.commandFileFailed());
    EXPECT_EQ(shell.OnCopyData(kCopyDataDirect, *EncodeCopyDataDirect(false, write("good.txt", kSync), "")), 1u);
    EXPECT_FALSE(shell.commandFileFailed());
}

// A running viewer that is there but does not answer (held in a dialog) does not hold the
// second instance: it says so after its time-out and ends, for each way it would have served
// (claiming or only connecting). The record it left is not acted on when the first viewer
// serves again.
TEST_F(ShellTest, ASecondInstanceGivesUpOnAViewerThatDoesNotAnswer) {
    auto first = instance::claim(options.rendezvous, kInstanceName);
    ASSERT_EQ(first.role, instance::Role::First) << first.error;
    std::string cmd = write("cmd.txt", kSync);
    options.handOverTimeout = 300ms;
    for (bool serve : {true, false}) {
        SCOPED_TRACE(serve ? "claims" : "connects");
        messages.clear();
        options.serve = serve;
        const auto start = std::chrono::steady_clock::now();
        ViewerShell second(hooks);
        EXPECT_EQ(second.InitInstance({"-x", cmd}, options), ViewerShell::Start::Failed);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        EXPECT_EQ(messages, std::vector<std::string>{std::to_string(kMsgHandOverNoAnswer) + " "});
        EXPECT_FALSE(second.holdsInstance());
        EXPECT_TRUE(steps.empty());
    }
    int handled = 0;
    instance::Handlers h;
    h.record = [&](const instance::Record&) { return static_cast<uint32_t>(++handled); };
    while (first.listener->serveOne(h, 100ms) != instance::Served::Timeout) {
    }
    EXPECT_EQ(handled, 0);
    EXPECT_NE(loadString(kMsgHandOverNoAnswer).find("does not answer"), std::string::npos);
}

namespace {

// Commands 201 and 112: Cancel leaves the preferences and their file as they were; OK on the CAD
// connection saves at once, OK on the preferences sheet only when "Save preferences on exit" was
// set before.
TEST_F(ShellTest, PreferenceSheetsCancelAndOk) {
    const std::filesystem::path file = options.prefsFile;
    ViewerShell shell(hooks);
    ASSERT_EQ(shell.InitInstance({}, options), ViewerShell::Start::First);
    shell.prefs().m_flags &= ~CappPrefs::kFlagSaveOnExit;
    shell.prefs().m_symbolScale = 1.5;
    ASSERT_TRUE(shell.prefs().Save(file));
    const auto before = meru::fs::readFile(file);
    ASSERT_TRUE(before);
    EXPECT_FALSE(shell.OnPreferencesSheet([](CappPrefsSheet& s) {
        EXPECT_FALSE(s.page(CappPrefsSheet::kPlace).CommitText(1071, "9"));
        return false;
    }));
    EXPECT_FALSE(shell.OnCadConnectionSheet([](CappCADPrefSht& s) {
        s.page(CappCADPrefSht::kFormat).CheckRadio(1106);
        return false;
    }));
    EXPECT_EQ(shell.prefs().m_symbolScale, 1.5);
    EXPECT_EQ(shell.prefs().m_cad3D, 0);
    EXPECT_EQ(meru::fs::readFile(file), before);

    EXPECT_TRUE(shell.OnCadConnectionSheet([](CappCADPrefSht& s) {
        s.page(CappCADPrefSht::kFormat).CheckRadio(1106);  // "SolidWorks 2004"
        return true;
    }));
    CappPrefs saved;
    ASSERT_TRUE(saved.Load(file));
    EXPECT_EQ(saved.m_cad3D, 37);

    EXPECT_TRUE(shell.OnPreferencesSheet([](CappPrefsSheet& s) {
        EXPECT_FALSE(s.page(CappPrefsSheet::kPlace).CommitText(1071, "9"));
        s.page(CappPrefsSheet::kCommon).SetIndex(1006, 1);  // save on exit from now on
        return true;
    }));
    EXPECT_EQ(shell.prefs().m_symbolScale, 9.0);
    ASSERT_TRUE(saved.Load(file));
    EXPECT_EQ(saved.m_symbolScale, 1.5) << "the option was not set before the sheet: nothing saved now";
}

}  // namespace
