// The viewer's windows under test: an event loop run until a condition holds, and a fixture that
// starts the viewer on a command file of a small catalog (a drawing or a solid).
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "catalog_fixtures.h"
#include "meru/catalogwriter/json_description.h"
#include "meru/config.h"
#include "meru/fs.h"
#include "meru/viewer/copy_data.h"
#include "meru/viewer/gui/main_frame.h"
#include "meru/viewer/gui/viewer_app.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/viewer_ui.h"

namespace meru::viewer::gui {

namespace fsys = std::filesystem;
using namespace std::chrono_literals;

// Runs the event loop until done() holds or the limit passes; returns done().
inline bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        loop.DispatchTimeout(10);
        wxTheApp->ProcessIdle();
    }
    return done();
}

// Lets the windows settle: runs pending events and paints.
inline void settle() {
    const auto end = std::chrono::steady_clock::now() + 300ms;
    runUntil([&] { return std::chrono::steady_clock::now() >= end; });
}

// Runs `inside` once a modal dialog of the type is up (looked for from the event loop, also
// from within another dialog's loop); an `inside` that answers false is run again later.
template <class Dialog>
class WhenModal : public wxTimer {
public:
    template <class Inside>
    explicit WhenModal(Inside inside) {
        if constexpr (std::is_void_v<std::invoke_result_t<Inside, Dialog&>>)
            inside_ = [inside = std::move(inside)](Dialog& d) {
                inside(d);
                return true;
            };
        else
            inside_ = std::move(inside);
        Start(20);
    }
    void Notify() override {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<Dialog*>(w); d && d->IsModal()) {
                Stop();  // not again from a loop that `inside` runs
                seen = inside_(*d);
                if (!seen) Start(20);
                return;
            }
    }
    bool seen = false;

private:
    std::function<bool(Dialog&)> inside_;
};

inline std::string drawCommand(int record) {
    return "#DRAW#\nVWTEST\n" + std::to_string(record) + "\n1,0,0,1,0,0,0\n#FM#\n0\n";
}

class ViewerWindow : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(run);
        fsys::create_directories(catalog);
        testing::writeDatabase(catalog / "vw.WDB", {testing::rectangleStandard(), testing::plateSolidStandard(),
                                                    testing::shaftSolidStandard()});
        fsys::copy_file(FIXTURE_REQUEST_PART, catalog / "vwparts.so");
        options.rendezvous = run->path() / "rendezvous";
        fsys::create_directories(options.rendezvous);
        options.profile = &profile;
        options.prefsFile = run->path() / "tsrnkiv.cfg";
    }
    void TearDown() override {
        if (app && app->frame()) app->closeMainWindow();
        settle();
        app.reset();
    }
    fsys::path file(const std::string& name, const std::string& text) {
        auto p = run->path() / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // Starts the viewer on a command file and waits until its drawing is shown.
    void startWithDrawing(std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"-x", file("cmd.txt", drawCommand(1)).string(), "-k" + catalog.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        app = std::make_unique<ViewerApp>(&ui);
        ASSERT_EQ(app->InitInstance(args, options), ViewerShell::Start::First);
        ASSERT_TRUE(runUntil([&] { return app->document().m_nKind == 5; }))
            << (ui.journal().empty() ? std::string() : ui.journal().back());
        settle();
    }
    // Starts the viewer on a command file of a solid (the plate by default) and waits for its
    // model view.
    void startWithSolid(const std::string& standard = "VWSOLID3") {
        const std::string command = "#DRAW_3D#\n" + standard + "\n1\n1,0,0,1,0,0,0,0,0,0\n#FM#\n0\n";
        app = std::make_unique<ViewerApp>(&ui);
        ASSERT_EQ(app->InitInstance({"-x", file("solid.txt", command).string(), "-k" + catalog.string()}, options),
                  ViewerShell::Start::First);
        ASSERT_TRUE(runUntil([&] { return app->document().m_nKind == 5 && frame().modelView(); }))
            << (ui.journal().empty() ? std::string() : ui.journal().back());
        settle();
    }

    // Starts the viewer on a part of the bundled plates catalog and waits until its drawing is
    // shown: the section sample (its command file, part "SECTION") or, by standard "SHEET", part
    // "DRAWING" of the same parts library (a polygon, an elliptic arc, a text, a circle).
    void startWithPlates(const std::string& standard = "PLATE") {
        const fsys::path plates = run->path() / "plates";
        fsys::create_directories(plates);
        const auto description = meru::fs::readFile(fsys::path(SAMPLES_DIR) / "plates.json");
        ASSERT_TRUE(description);
        std::vector<meru::catalogwriter::Standard> standards = meru::catalogwriter::parseDescription(*description);
        standards.push_back(standards.front());
        standards.back().key = "SHEET";
        standards.back().outputLists.front().name = "DRAWING";
        testing::writeDatabase(plates / "SAMPLES.WDB", standards);
        // A library already loaded is never written over.
        fsys::copy_file(SECTION_PART, plates / fsys::path(SECTION_PART).filename(), fsys::copy_options::skip_existing);
        auto command = meru::fs::readFile(fsys::path(SAMPLES_DIR) / "plate_section.txt");
        ASSERT_TRUE(command);
        command->replace(command->find("PLATE"), 5, standard);
        app = std::make_unique<ViewerApp>(&ui);
        ASSERT_EQ(app->InitInstance({"-x", file("plates.txt", *command).string(), "-k" + plates.string()}, options),
                  ViewerShell::Start::First);
        ASSERT_TRUE(runUntil([&] { return app->document().m_nKind == 5; }))
            << (ui.journal().empty() ? std::string() : ui.journal().back());
        settle();
    }
    // Hands a command file over as a second instance does and waits until its part is shown in
    // the view of the kind.
    void handOver(const std::string& command, ViewKind kind) {
        const fsys::path commandFile = file("handover.txt", command);
        ASSERT_EQ(app->shell().OnCopyData(kCopyDataDirect,
                                          *EncodeCopyDataDirect(false, commandFile.string(), catalog.string())),
                  1u);
        ASSERT_TRUE(runUntil([&] { return app->document().m_nKind == 5 && frame().activeView()->kind() == kind; }))
            << (ui.journal().empty() ? std::string() : ui.journal().back());
        settle();
    }
    CMainFrame& frame() { return *app->frame(); }
    CappDrawView& view() { return *frame().drawView(); }

    std::optional<meru::fs::RunFolder> run = meru::fs::RunFolder::create("viewergui");
    fsys::path catalog = run->path() / "catalog";
    config::Store profile{run->path() / "user.ini"};
    ShellOptions options;
    HeadlessUi ui{true};
    std::unique_ptr<ViewerApp> app;
};

}  // namespace meru::viewer::gui
