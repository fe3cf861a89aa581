// The offset and rotation dialog under a display: what it shows when it opens, what OK reads
// back, and Escape and the close box as Cancel.
#include <gtest/gtest.h>

#include <functional>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/textctrl.h>

#include "launcher/gui/placement_dialog.h"

namespace meru::launcher::gui {
namespace {

class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "launcher_gui_tests";
        static char* argv[] = {name, nullptr};
        wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                              const wxString& msg) {
            ADD_FAILURE() << "wx assertion " << cond << " (" << msg << ") in " << func << " at " << file << ":" << line;
        });
        wxLog::SetLogLevel(wxLOG_Info);
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display";
    }
    void TearDown() override { wxEntryCleanup(); }
};
const auto* const kWx = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

// Texts 2 and 8 (the buttons) are missing from the interface texts.
const PlacementLabels kLabels{"Placement", "", "", "Offset", "Rotation", "about X", "about Y", "about Z"};

// Runs `inside` on the modal placement dialog from within its own event loop.
void whenShown(std::function<void(PlacementDialog&)> inside) {
    wxTheApp->CallAfter([inside] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<PlacementDialog*>(w); d && d->IsModal()) {
                inside(*d);
                return;
            }
        ADD_FAILURE() << "no modal dialog";
    });
}

void click(PlacementDialog& d, int id) {
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(d.FindWindow(id));
    d.FindWindow(id)->GetEventHandler()->ProcessEvent(e);
}

TEST(LauncherPlacementDialog, OpensWithZeroesAndTheLabelsOfTheTexts) {
    PlacementDialog d(nullptr, kLabels, Placement{});
    d.Show();
    EXPECT_EQ(d.GetTitle(), "Placement");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(d.edit(i)->GetValue(), "    0.00") << i;
    EXPECT_EQ(d.FindWindow(kOkButton)->GetLabel(), "");
    EXPECT_EQ(d.FindWindow(kCancelButton)->GetLabel(), "");
    EXPECT_EQ(d.FindWindow(kOffsetGroup)->GetLabel(), "Offset");
    EXPECT_EQ(d.FindWindow(kRotationGroup)->GetLabel(), "Rotation");
    EXPECT_EQ(d.FindWindow(kAngleLabelZ)->GetLabel(), "about Z");
    // Every control lies inside the dialog.
    const wxRect client(d.GetClientSize());
    for (wxWindow* child : d.GetChildren()) EXPECT_TRUE(client.Contains(child->GetRect())) << child->GetId();
}

// The outside module's text file is not there: the dialog shows its built-in texts, no blank
// button or label.
TEST(LauncherPlacementDialog, WithoutTheTextFileShowsBuiltInTexts) {
    InterfaceTexts none;
    ASSERT_EQ(none.load("/nonexistent/HTTXTDLE.KVX"), kOpenFailed);
    PlacementDialog d(nullptr, placementLabels(none), Placement{});
    d.Show();
    EXPECT_FALSE(d.GetTitle().empty());
    for (int id : {int(kOkButton), int(kCancelButton), int(kOffsetGroup), int(kRotationGroup), int(kAngleLabelX),
                   int(kAngleLabelY), int(kAngleLabelZ)})
        EXPECT_FALSE(d.FindWindow(id)->GetLabel().empty()) << id;
    EXPECT_EQ(d.FindWindow(kOkButton)->GetLabel(), "OK");
    EXPECT_EQ(d.FindWindow(kCancelButton)->GetLabel(), "Cancel");
}

TEST(LauncherPlacementDialog, OkReadsTheFields) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"12,5", 12}, {" -3.25", -3.25}, {"abc", 0}, {"7mm", 7}, {"1e2", 100}, {"", 0}};
    whenShown([&](PlacementDialog& d) {
        for (int i = 0; i < 6; ++i) d.edit(i)->ChangeValue(cases[i].text);
        click(d, kOkButton);
    });
    Placement p;
    p.offset = {1, 1, 1};
    ASSERT_TRUE(AskPlacement(kLabels, p));
    const std::array<double, 6> got{p.offset[0], p.offset[1], p.offset[2], p.rotation[0], p.rotation[1], p.rotation[2]};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], cases[i].value) << cases[i].text;
}

// Cancel, Escape and the close box end the dialog as cancelled: the values stay as they were.
TEST(LauncherPlacementDialog, EscapeAndCloseBoxCancel) {
    const std::pair<const char*, std::function<void(PlacementDialog&)>> ways[] = {
        {"Cancel", [](PlacementDialog& d) { click(d, kCancelButton); }},
        {"Escape",
         [](PlacementDialog& d) {
             wxKeyEvent key(wxEVT_CHAR_HOOK);
             key.m_keyCode = WXK_ESCAPE;
             key.SetEventObject(d.edit(0));
             d.edit(0)->GetEventHandler()->ProcessEvent(key);
         }},
        {"close box", [](PlacementDialog& d) { d.Close(); }},
    };
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        whenShown([&end](PlacementDialog& d) {
            d.edit(0)->ChangeValue("55");
            end(d);
        });
        Placement p;
        p.rotation = {0, 0, 30};
        EXPECT_FALSE(AskPlacement(kLabels, p));
        EXPECT_EQ(p.offset[0], 0);
        EXPECT_EQ(p.rotation[2], 30);
    }
}

}  // namespace
}  // namespace meru::launcher::gui
