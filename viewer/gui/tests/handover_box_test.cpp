// A hand-over to a viewer held in its first-start box (no preferences file yet): the box keeps
// the viewer from serving, so the later run gives up after its time-out with its message and the
// record it left is not acted on; a hand-over that the box lets through in time is taken. Any
// other modal dialog holds hand-overs the same way: a model shown under it stays.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>

#include "CMRISO13584.h"
#include "meru/parthost/kernel_port.h"
#include "meru/process.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/gui/wx_viewer_ui.h"
#include "meru/viewer/viewer_shell.h"
#include "meru/viewer/viewer_strings.h"
#include "viewer_window.h"

namespace meru::viewer::gui {
namespace {

// The first-start box (message 500) as a modal dialog; `whileShown` runs inside its loop.
class FirstStartBoxUi : public HeadlessUi {
public:
    void messageBox(std::string_view text) override {
        HeadlessUi::messageBox(text);
        if (text.rfind("Preferences file", 0) != 0) return;
        wxDialog box(nullptr, wxID_ANY, "Tessaron-KIV");
        new wxButton(&box, wxID_OK, "OK");
        if (whileShown) wxTheApp->CallAfter([this, &box] { whileShown(box); });
        box.ShowModal();
        ++boxes;
    }
    std::function<void(wxDialog&)> whileShown;
    int boxes = 0;
};

// Calls `step` from the event loop (also from a modal dialog's) until it returns true.
class Poller : public wxTimer {
public:
    explicit Poller(std::function<bool()> step) : step_(std::move(step)) { Start(20); }
    void Notify() override {
        if (step_()) Stop();
    }

private:
    std::function<bool()> step_;
};

wxDialog* openModalDialog() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) return d;
    return nullptr;
}

class HandOverBehindTheBox : public ViewerWindow {
public:
    void SetUp() override {
        ViewerWindow::SetUp();
        fsys::create_directories(runtime);
        options.rendezvous = runtime / "meru-instance";
    }
    // A later viewer handing the command file over: it waits up to timeoutMs for an answer.
    std::optional<meru::process::Child> startSecond(std::chrono::milliseconds timeout) {
        meru::process::SpawnOptions o;
        o.env = {{"XDG_RUNTIME_DIR", runtime.string()},
                 {"XDG_CONFIG_HOME", (run->path() / "cfg").string()},
                 {"MERU_PROBE_JOURNAL", journal.string()},
                 {"MERU_PROBE_HANDOVER_MS", std::to_string(timeout.count())}};
        return meru::process::spawn(SHELL_PROBE, {"-x", command.string(), "-k" + catalog.string()}, o);
    }
    // The first viewer, started without a preferences file.
    void startFirst(FirstStartBoxUi& boxUi, const std::string& prefsName) {
        options.prefsFile = run->path() / prefsName;
        app = std::make_unique<ViewerApp>(&boxUi);
        ASSERT_EQ(app->InitInstance({}, options), ViewerShell::Start::First);
        EXPECT_EQ(boxUi.boxes, 1);
    }
    void closeFirst() {
        app->closeMainWindow();
        settle();
        app.reset();
    }

    fsys::path runtime = run->path() / "rt";
    fsys::path journal = run->path() / "second.log";
    fsys::path command = file("handover.txt", drawCommand(1));
};

TEST_F(HandOverBehindTheBox, TheSecondViewerEndsWithinItsTimeOutEitherWay) {
    {
        SCOPED_TRACE("the box stays open");
        FirstStartBoxUi boxUi;
        std::optional<bool> endedFailed;  // exited with 1
        std::chrono::steady_clock::duration took{};
        boxUi.whileShown = [&](wxDialog& box) {
            const auto start = std::chrono::steady_clock::now();
            auto second = startSecond(1s);
            ASSERT_TRUE(second);
            endedFailed = second->wait(30s).exitedWith(1);
            took = std::chrono::steady_clock::now() - start;
            box.EndModal(wxID_OK);
        };
        startFirst(boxUi, "first.cfg");
        ASSERT_TRUE(endedFailed);
        EXPECT_TRUE(*endedFailed);
        EXPECT_LT(took, 20s);
        EXPECT_EQ(meru::fs::readFile(journal), "message " + std::to_string(kMsgHandOverNoAnswer) + " \nfailed\n");
        // Once free, the first viewer serves the record left behind: its sender has gone, so it
        // is not acted on.
        settle();
        runUntil([] { return false; }, 1s);
        EXPECT_TRUE(app->document().in.m_strStandard.empty());
        EXPECT_NE(app->document().m_nKind, 5);
        closeFirst();
    }
    {
        SCOPED_TRACE("the box is closed in time");
        std::filesystem::remove(journal);
        FirstStartBoxUi boxUi;
        std::optional<meru::process::Child> second;
        boxUi.whileShown = [&](wxDialog& box) {
            second = startSecond(20s);
            std::this_thread::sleep_for(500ms);  // it connects and sends meanwhile
            box.EndModal(wxID_OK);
        };
        startFirst(boxUi, "second.cfg");
        ASSERT_TRUE(second);
        ASSERT_TRUE(runUntil([&] { return second->poll().state != meru::process::State::Running; }, 25s));
        EXPECT_TRUE(second->wait(1s).exitedWith(0));
        EXPECT_EQ(meru::fs::readFile(journal), "handed over\n");
        EXPECT_TRUE(runUntil([&] { return app->document().m_nKind == 5; }));
        EXPECT_EQ(app->document().in.m_strStandard, "VWTEST");
        closeFirst();
    }
    {
        SCOPED_TRACE("the About box of a running viewer that shows a model");
        std::filesystem::remove(journal);
        FirstStartBoxUi boxUi;
        boxUi.whileShown = [](wxDialog& box) { box.EndModal(wxID_OK); };
        startFirst(boxUi, "third.cfg");
        settle();
        handOver("#DRAW_3D#\nVWSOLID3\n1\n1,0,0,1,0,0,0,0,0,0\n#FM#\n0\n", ViewKind::Model);
        file(command.filename().string(), drawCommand(1));  // the later run asks for a drawing
        std::optional<meru::process::Child> second;
        std::optional<bool> endedFailed;  // exited with 1
        Poller poller([&] {
            wxDialog* about = openModalDialog();
            if (!about) return false;
            if (!second) second = startSecond(1s);
            if (!second || second->poll().state == meru::process::State::Running) return !second;
            endedFailed = second->wait(1s).exitedWith(1);
            about->EndModal(wxID_OK);
            return true;
        });
        frame().RunCommand(cmd::AppAbout);  // modal until the poller closes it
        ASSERT_TRUE(endedFailed);
        EXPECT_TRUE(*endedFailed);
        EXPECT_EQ(meru::fs::readFile(journal), "message " + std::to_string(kMsgHandOverNoAnswer) + " \nfailed\n");
        // The model stays: the record left behind is not acted on.
        runUntil([] { return false; }, 1s);
        EXPECT_EQ(app->document().in.m_strStandard, "VWSOLID3");
        EXPECT_EQ(frame().activeView()->kind(), ViewKind::Model);
        EXPECT_TRUE(parthost::kernel::holdsSolids(*app->document().m_MRISO));
    }
}

}  // namespace
// The note of a second viewer that gives up is its last word: it goes to stderr too, and its box
// stays in front of the other windows and closes by itself, so that no one has to find and click
// it before the process ends.
TEST(ClosingNotice, GoesToStderrAndClosesByItself) {
    const auto out = std::filesystem::temp_directory_path() / ("closing_notice." + std::to_string(getpid()));
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, STDERR_FILENO);
    WxViewerUi ui({});
    ui.setClosingNoticeShown(300ms);
    bool onTop = false;
    WhenModal<wxDialog> box([&](wxDialog& d) { onTop = d.HasFlag(wxSTAY_ON_TOP); });
    const auto start = std::chrono::steady_clock::now();
    ui.closingNotice(loadString(kMsgHandOverNoAnswer));
    const auto shown = std::chrono::steady_clock::now() - start;
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(file);
    EXPECT_TRUE(box.seen);
    EXPECT_TRUE(onTop);
    EXPECT_LT(shown, 10s) << "closed by itself";
    EXPECT_EQ(meru::fs::readFile(out), "tsrnkiv: " + loadString(kMsgHandOverNoAnswer) + "\n");
    std::filesystem::remove(out);
}

}  // namespace meru::viewer::gui
