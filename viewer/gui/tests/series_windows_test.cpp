// The series catalogs in the windows, on the catalog folder scripts/demo writes: a "#SYNC#"
// request's part view dialog lists the views of the family its view records name, one is chosen
// and drawn; a "#SYNC_3D#" request builds a geared motor's model; a standard without view records
// says so instead of opening an empty dialog. The dialog, the drawing and the model are kept as
// pictures in the test output.
#include <gtest/gtest.h>

#include <map>

#include <wx/choice.h>
#include <wx/combobox.h>

#include "CMRISO13584.h"
#include "meru/parthost/kernel_port.h"
#include "meru/png.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "meru/viewer/gui/model_view.h"
#include "meru/viewer/gui/part_icons_dialog.h"
#include "meru/viewer/viewer_strings.h"
#include "screen_capture.h"
#include "viewer_window.h"

namespace meru::viewer::gui {
namespace series_windows_test {

std::vector<std::string> entriesOf(const wxItemContainerImmutable& list) {
    std::vector<std::string> out;
    for (unsigned i = 0; i < list.GetCount(); ++i) out.push_back(list.GetString(i).utf8_string());
    return out;
}

void sendTo(wxWindow& control, wxEventType type, int id) {
    wxCommandEvent e(type, id);
    e.SetEventObject(&control);
    if (auto* choice = dynamic_cast<wxChoice*>(&control)) e.SetInt(choice->GetSelection());
    control.GetEventHandler()->ProcessEvent(e);
}

// The window's part of the screen as a PNG in the test output; the number of pixels that are not
// the most common colour (what the window shows besides its background).
int keepPicture(wxWindow& window, const std::string& name) {
    window.Raise();
    window.Update();
    settle();
    const wxRect r = window.GetScreenRect();
    std::vector<uint8_t> rgb;
    if (!CaptureScreen(r.x, r.y, r.width, r.height, rgb)) return -1;
    std::vector<uint8_t> rgba;
    std::map<uint32_t, int> colours;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
        ++colours[uint32_t(rgb[i]) << 16 | uint32_t(rgb[i + 1]) << 8 | rgb[i + 2]];
    }
    EXPECT_TRUE(meru::png::write(meru::testing::outputDir("viewer") / (name + ".png"), r.width, r.height, rgba.data()));
    int most = 0;
    for (const auto& [colour, count] : colours) most = std::max(most, count);
    return r.width * r.height - most;
}

class SeriesWindows : public ViewerWindow {
public:
    void SetUp() override {
        ViewerWindow::SetUp();
        auto made = meru::process::run("/bin/bash",
                                       {(meru::testing::sourceDir() / "scripts/series-catalogs").string(),
                                        fsys::path(TIVREND_LIBRARY).parent_path().string(), series.string()},
                                       {}, std::chrono::minutes(2));
        ASSERT_TRUE(made.status.exitedWith(0)) << made.out << made.err;
    }
    void start(const std::string& command, const fsys::path& folder, const std::function<bool()>& done) {
        app = std::make_unique<ViewerApp>(&ui);
        ASSERT_EQ(app->InitInstance({"-x", file("series.txt", command).string(), "-k" + folder.string()}, options),
                  ViewerShell::Start::First);
        ASSERT_TRUE(runUntil(done, 90s)) << (ui.journal().empty() ? std::string() : ui.journal().back());
        settle();
    }
    // The messages shown, but the note of the first start (no preferences file yet).
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const std::string& m : ui.messages())
            if (!m.starts_with("Preferences file")) out.push_back(m);
        return out;
    }
    bool drawn(ViewKind kind) {
        return app->document().m_nKind == 5 && app->frame() && frame().activeView() &&
               frame().activeView()->kind() == kind;
    }

    fsys::path series = run->path() / "series";
};

// Three families of three series: the views their records name, in the dialog's list; the
// second one chosen, then Create draws it.
TEST_F(SeriesWindows, ThePartViewDialogListsTheFamilysViewsAndDrawsTheChosenOne) {
    const struct {
        const char* standard;
        std::vector<std::string> views;
        const char* state;      // the installation state the dialog takes
        const char* placement;  // the start of the placement it takes: the second view
    } families[] = {
        {"TEFU1KT", {"Front view", "Top view", "Left view", "Right view", "Bottom view"}, "0", "3,1,0,1,"},
        {"TIGH3KT", {"Front view", "Top view", "Left view", "Right view", "Bottom view", "Rear view"}, "1", "3,1,1,2,"},
        {"SYFPKT", {"Front view", "Right view", "Bottom view", "Rear view"}, "0", "5,1,0,1,"},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(f.standard);
        std::vector<std::string> views, states;
        std::string chosen;
        bool created = false;
        WhenModal<CappPartIconsDlg> dialog([&](CappPartIconsDlg& d) {
            views = entriesOf(*d.list(0));
            states = entriesOf(*d.list(2));
            d.list(0)->SetSelection(1);
            sendTo(*d.list(0), wxEVT_CHOICE, d.list(0)->GetId());
            chosen = d.list(0)->GetStringSelection().utf8_string();
            keepPicture(d, std::string("series_dialog_") + f.standard);
            wxCommandEvent create(wxEVT_BUTTON, wxID_OK);
            create.SetEventObject(d.FindWindow(wxID_OK));
            d.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(create);
            created = !d.IsModal();
            if (!created) d.EndModal(wxID_CANCEL);
        });
        start(std::string("#SYNC#\n") + f.standard + "\n1\n2,1,0,1,0,0,0\n#FM#\n0\n", series,
              [&] { return drawn(ViewKind::Drawing) || (dialog.seen && !created); });
        EXPECT_TRUE(dialog.seen);
        EXPECT_TRUE(created);
        EXPECT_EQ(views, f.views);
        EXPECT_EQ(states, std::vector<std::string>{f.state});
        ASSERT_TRUE(drawn(ViewKind::Drawing)) << (ui.messages().empty() ? "" : ui.messages().back());
        EXPECT_EQ(chosen, f.views[1]);
        EXPECT_EQ(app->document().in.m_strPlacement.rfind(f.placement, 0), 0u) << app->document().in.m_strPlacement;
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_GT(keepPicture(frame(), std::string("series_drawing_") + f.standard), 1000);
        TearDown();
    }
}

// A geared motor as the README shows it: the model of a TE gear unit in the 3D view.
TEST_F(SeriesWindows, AGearedMotorsModelIsBuilt) {
    std::vector<std::string> views, variations;
    WhenModal<CappPartIconsDlg> dialog([&](CappPartIconsDlg& d) {
        views = entriesOf(*d.list(0));
        variations = entriesOf(*d.list(1));
        keepPicture(d, "series_dialog_TEFU1KT_3d");
        d.EndModal(wxID_OK);
    });
    const auto command = meru::fs::readFile(fsys::path(SAMPLES_DIR) / "geared_motor_3d.txt");
    ASSERT_TRUE(command);
    start(*command, series, [&] { return drawn(ViewKind::Model); });
    EXPECT_EQ(views, std::vector<std::string>{"Model"});
    EXPECT_EQ(variations, (std::vector<std::string>{"Detailed", "Simplified"}));
    EXPECT_TRUE(parthost::kernel::holdsSolids(*app->document().m_MRISO));
    EXPECT_GT(keepPicture(frame(), "series_model_TEFU1KT"), 1000);
}

// A standard whose catalog holds no view records: the message, and no dialog.
TEST_F(SeriesWindows, ADialogWithNothingToOfferSaysSo) {
    WhenModal<CappPartIconsDlg> dialog([&](CappPartIconsDlg& d) { d.EndModal(wxID_CANCEL); });
    start("#SYNC#\nVWTEST\n1\n1,0,0,1,0,0,0\n#FM#\n0\n", catalog, [&] { return !messages().empty(); });
    EXPECT_FALSE(dialog.seen);
    EXPECT_EQ(messages(), std::vector<std::string>{strings::replace(loadString(msg::NothingToOffer), {"VWTEST"})});
    EXPECT_NE(app->document().m_nKind, 5);
}

}  // namespace series_windows_test
}  // namespace meru::viewer::gui
