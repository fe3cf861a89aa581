// The desktop clipboard under a display: what the 2D export places reaches another program in
// each registered format, with its plain text where the format has one; what another program
// places is what the viewer pastes. The model's exchange text goes both ways too, though the
// kernel library places and reads it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>

#include "export_document.h"
#include "meru/clipboard.h"
#include "meru/fs.h"
#include "meru/parthost/kernel_port.h"
#include "meru/process.h"
#include "meru/viewer/clipboard_formats.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/gui/desktop_clipboard.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/viewer_ui.h"
#include "viewer_window.h"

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

// What another program reads from the desktop clipboard in each format ("text": plain text);
// nothing for a format it does not hold. Its files go to the folder.
std::vector<std::optional<std::string>> probeRead(const fsys::path& folder, const std::vector<std::string>& formats) {
    const auto out = folder / "probe";
    std::vector<std::string> args{"read", out.string()};
    args.insert(args.end(), formats.begin(), formats.end());
    for (size_t i = 0; i < formats.size(); ++i) fsys::remove(out.string() + "." + std::to_string(i));
    auto probe = process::spawn(CLIPBOARD_PROBE, args);
    EXPECT_TRUE(probe);
    if (probe) {
        EXPECT_TRUE(serveWhile(*probe).exitedWith(0));
    }
    std::vector<std::optional<std::string>> found;
    for (size_t i = 0; i < formats.size(); ++i) found.push_back(fs::readFile(out.string() + "." + std::to_string(i)));
    return found;
}

// Another program that places a text on the desktop clipboard and serves it until stopped.
class OfferingProbe {
public:
    // args: "offer TEXT" or "offerfile FILE"
    OfferingProbe(const fsys::path& folder, const std::string& mode, const std::string& what)
        : ready_(folder / "ready"), stop_(folder / "stop") {
        fsys::remove(ready_), fsys::remove(stop_);
        probe_ = process::spawn(CLIPBOARD_PROBE, {mode, what, ready_.string(), stop_.string()});
        EXPECT_TRUE(probe_);
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        const auto end = std::chrono::steady_clock::now() + 60s;
        while (probe_ && !fsys::exists(ready_) && std::chrono::steady_clock::now() < end) loop.DispatchTimeout(10);
        EXPECT_TRUE(fsys::exists(ready_));
    }
    ~OfferingProbe() {
        std::ofstream{stop_};
        if (probe_) {
            EXPECT_TRUE(probe_->wait(60s).exitedWith(0));
        }
    }

private:
    fsys::path ready_, stop_;
    std::optional<process::Child> probe_;
};

// The file store's data and text, which the CAD add-ons read.
std::optional<std::string> storedData(const char* format) {
    auto* desktop = clipboard::setDesktop(nullptr);
    auto data = clipboard::data(format);
    clipboard::setDesktop(desktop);
    return data;
}
std::optional<std::string> storedText() {
    auto* desktop = clipboard::setDesktop(nullptr);
    auto text = clipboard::text();
    clipboard::setDesktop(desktop);
    return text;
}

// The clipboard's file store lives in the temporary folder: each test has its own.
class ScopedTmpDir {
public:
    explicit ScopedTmpDir(const fsys::path& dir) : old_(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "") {
        setenv("TMPDIR", dir.c_str(), 1);
    }
    ~ScopedTmpDir() {
        if (old_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", old_.c_str(), 1);
    }

private:
    std::string old_;
};

class DesktopClipboardTest : public ::testing::Test, protected test::ExportDocument {
protected:
    void SetUp() override {
        ASSERT_TRUE(run);
        makeExportDocument(run->path() / "bus", run->path(), run->path() / "user.ini");
    }
    void TearDown() override { doc.reset(); }
    std::vector<std::optional<std::string>> probeRead(const std::vector<std::string>& formats) {
        return gui::probeRead(run->path(), formats);
    }

    std::optional<fs::RunFolder> run = fs::RunFolder::create("desktopclip");
    ScopedTmpDir tmp{run->path()};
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
    OfferingProbe probe(run->path(), "offer", "CSG\n1\n");
    EXPECT_EQ(clipboard::text(), "CSG\n1\n");
    EXPECT_FALSE(clipboard::data(kClipboardBlockFormat));
}

// The viewer's windows with a model: its export to 3D system 0 (the exchange text) reaches
// another program, and Ctrl+V reads the exchange text another program placed, though the
// private store holds other bytes. The kernel library places and reads the text, through the
// desktop clipboard the program installed.
class DesktopModelClipboard : public ViewerWindow {
protected:
    ScopedTmpDir tmp{run->path()};
};

TEST_F(DesktopModelClipboard, TheModelGoesBothWaysThroughTheDesktop) {
    DesktopClipboard desktop;
    startWithSolid();
    app->shell().prefs().m_cad3D = 0;
    ASSERT_TRUE(frame().CommandEnabled(cmd::EditCopy));
    frame().RunCommand(cmd::EditCopy);
    const std::optional<std::string> exported = storedText();
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->rfind("CSG", 0), 0u) << exported->substr(0, 40);
    EXPECT_EQ(probeRead(run->path(), {"text"})[0], exported);

    // The store holds something else; the desktop's text is the model.
    clipboard::Desktop* installed = clipboard::setDesktop(nullptr);
    ASSERT_TRUE(clipboard::setText("not an exchange text"));
    clipboard::setDesktop(installed);
    const fsys::path offered = file("offered.txt", *exported);
    OfferingProbe probe(run->path(), "offerfile", offered.string());
    app->document().OnClearNormOrCL(true);
    app->document().in.m_b3Dats = true;
    ASSERT_FALSE(parthost::kernel::holdsSolids(*app->document().m_MRISO));
    ui.clear();
    ASSERT_TRUE(frame().CommandEnabled(cmd::Import));
    frame().RunCommand(cmd::Import);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{});
    EXPECT_TRUE(parthost::kernel::holdsSolids(*app->document().m_MRISO));
}

}  // namespace
}  // namespace meru::viewer::gui
