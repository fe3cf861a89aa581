// The desktop clipboard under a display: what the 2D export places reaches another program in
// each registered format, with its plain text where the format has one; what another program
// places is what the viewer pastes.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>

#include "export_document.h"
#include "meru/clipboard.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/viewer/clipboard_formats.h"
#include "meru/viewer/gui/desktop_clipboard.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/viewer_ui.h"

namespace meru::viewer::gui {
namespace {

namespace fsys = std::filesystem;
using namespace std::chrono_literals;

// Serves the clipboard (runs the event loop) while the probe works; its exit status.
process::Status serveWhile(process::Child& probe) {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (probe.poll().state == process::State::Running && std::chrono::steady_clock::now() < end)
        loop.DispatchTimeout(10);
    return probe.wait(1s);
}

class DesktopClipboardTest : public ::testing::Test, protected test::ExportDocument {
protected:
    void SetUp() override {
        ASSERT_TRUE(run);
        oldTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        setenv("TMPDIR", run->path().c_str(), 1);
        makeExportDocument(run->path() / "bus", run->path(), run->path() / "user.ini");
    }
    void TearDown() override {
        doc.reset();
        if (oldTmp.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", oldTmp.c_str(), 1);
    }
    // What another program reads from the desktop clipboard in each format ("text": plain text);
    // nothing for a format it does not hold.
    std::vector<std::optional<std::string>> probeRead(const std::vector<std::string>& formats) {
        const auto out = run->path() / "probe";
        std::vector<std::string> args{"read", out.string()};
        args.insert(args.end(), formats.begin(), formats.end());
        for (size_t i = 0; i < formats.size(); ++i) fsys::remove(out.string() + "." + std::to_string(i));
        auto probe = process::spawn(CLIPBOARD_PROBE, args);
        EXPECT_TRUE(probe);
        if (probe) {
            EXPECT_TRUE(serveWhile(*probe).exitedWith(0));
        }
        std::vector<std::optional<std::string>> found;
        for (size_t i = 0; i < formats.size(); ++i)
            found.push_back(fs::readFile(out.string() + "." + std::to_string(i)));
        return found;
    }
    // The file store's data, which the CAD add-ons read.
    static std::optional<std::string> storedData(const char* format) {
        auto* desktop = clipboard::setDesktop(nullptr);
        auto data = clipboard::data(format);
        clipboard::setDesktop(desktop);
        return data;
    }

    std::optional<fs::RunFolder> run = fs::RunFolder::create("desktopclip");
    std::string oldTmp;
    HeadlessUi ui{true};
    ScopedViewerUi scopedUi{ui};
};

TEST_F(DesktopClipboardTest, ExportReachesAnotherProgramInEachForm) {
    DesktopClipboard desktop;
    struct Case {
        int cad2D;
        const char* format;
        bool hasText;
    } cases[] = {
        {0, kSvgClipboardFormat, true},
        {10, kClipboardBlockFormat, false},
        {16, kDxfClipboardFormat, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        prefs.m_cad2D = c.cad2D;
        doc->ExportToCADSystem();
        const auto stored = storedData(c.format);
        ASSERT_TRUE(stored);
        const auto read = probeRead({c.format, "text"});
        EXPECT_EQ(read[0], stored);
        EXPECT_EQ(read[1], c.hasText ? stored : std::nullopt);
    }
}

TEST_F(DesktopClipboardTest, PasteReadsWhatAnotherProgramPlaced) {
    DesktopClipboard desktop;
    ASSERT_TRUE(clipboard::setText("the viewer's own text"));
    const auto ready = run->path() / "ready", stop = run->path() / "stop";
    auto probe = process::spawn(CLIPBOARD_PROBE, {"offer", "CSG\n1\n", ready.string(), stop.string()});
    ASSERT_TRUE(probe);
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        const auto end = std::chrono::steady_clock::now() + 60s;
        while (!fsys::exists(ready) && std::chrono::steady_clock::now() < end) loop.DispatchTimeout(10);
    }
    ASSERT_TRUE(fsys::exists(ready));
    EXPECT_EQ(clipboard::text(), "CSG\n1\n");
    EXPECT_FALSE(clipboard::data(kClipboardBlockFormat));
    std::ofstream{stop};
    EXPECT_TRUE(probe->wait(60s).exitedWith(0));
}

}  // namespace
}  // namespace meru::viewer::gui
