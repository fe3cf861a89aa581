// The frame's menu, toolbar and shortcuts as a user meets them: check marks on every toggle, the
// shortcuts of the resources in the toolkit's words, the keys after a hand-over between the
// views, and a scripted run of the windows without a complaint of the toolkit.
#include <gtest/gtest.h>

#include <glib.h>

#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "meru/viewer/frame_resources.h"
#include "meru/viewer/gui/draw_view.h"
#include "meru/viewer/gui/model_view.h"
#include "meru/viewer/gui/printing.h"
#include "meru/viewer/view3d.h"
#include "viewer_window.h"

namespace meru::viewer::gui {
namespace {

const std::string kShaftCommand = "#DRAW_3D#\nVWSHAFT3\n1\n1,0,0,1,0,0,0,0,0,0\n#FM#\n0\n";

// The check marks of the commands as the menu and the toolbar show them after the update that
// opening a menu runs (update() runs it).
struct Marks {
    CMainFrame& frame;
    void update() {
        frame.GetMenuBar()->UpdateMenus();
        frame.toolBar()->UpdateWindowUI();
    }
    bool menu(int command) {
        wxMenuItem* item = frame.GetMenuBar()->FindItem(WxId(command));
        return item && item->IsChecked();
    }
    bool tool(int command) { return frame.toolBar()->GetToolState(WxId(command)); }
};

using FrameMenus = ViewerWindow;

// Each toggle twice: its entry, and its button where it has one, shows the state it switched to;
// the bars hide and show again.
TEST_F(FrameMenus, TogglesShowTheirStateInTheMenuAndOnTheToolbar) {
    startWithSolid();
    Marks marks{frame()};
    const struct {
        int command, other;  // the command and the one of its group it clears (0: a toggle of its own)
    } toggles[] = {
        {cmd::Orthogonal, cmd::Perspective},   {cmd::Perspective, cmd::Orthogonal},
        {cmd::MouseShifts, cmd::MouseRotates}, {cmd::MouseRotates, cmd::MouseShifts},
        {cmd::Complete, cmd::Simplified},      {cmd::Simplified, cmd::Complete},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& t : toggles) {
            frame().RunCommand(t.command);
            marks.update();
            EXPECT_TRUE(marks.menu(t.command)) << t.command;
            EXPECT_FALSE(marks.menu(t.other)) << t.command;
            EXPECT_TRUE(marks.tool(t.command)) << t.command;
            EXPECT_FALSE(marks.tool(t.other)) << t.command;
        }
    const struct {
        int command;
        std::function<bool()> shown;
    } bars[] = {{cmd::ViewToolbar, [&] { return frame().toolBar()->IsShown(); }},
                {cmd::ViewStatusBar, [&] { return frame().GetStatusBar()->IsShown(); }}};
    for (const auto& b : bars) {
        marks.update();
        EXPECT_TRUE(marks.menu(b.command));
        for (bool shown : {false, true, false, true}) {
            frame().RunCommand(b.command);
            marks.update();
            EXPECT_EQ(b.shown(), shown) << b.command;
            EXPECT_EQ(marks.menu(b.command), shown) << b.command;
        }
    }
}

// The resources' German modifier names reach the menu as the toolkit's; its shortcut is the
// accelerator's.
TEST_F(FrameMenus, ShortcutTextsInTheToolkitsWords) {
    startWithDrawing();
    wxMenuItem* exportItem = frame().GetMenuBar()->FindItem(WxId(cmd::EditCopy));
    ASSERT_NE(exportItem, nullptr);
    EXPECT_EQ(exportItem->GetItemLabel().ToStdString(), "&Export to the CAD-Systems\tCtrl+C");
    std::unique_ptr<wxAcceleratorEntry> accel(exportItem->GetAccel());
    ASSERT_TRUE(accel);
    EXPECT_EQ(accel->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(accel->GetKeyCode(), 'C');
}

// A command handler in front of the frame's: records the commands that reach the frame and
// keeps them from running.
class CommandRecorder : public wxEvtHandler {
public:
    CommandRecorder() {
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { commands.push_back(CommandOf(e.GetId())); });
    }
    std::vector<int> commands;
};

// Ctrl+C (export) and Ctrl+P (print) typed on the display's keyboard reach the frame's commands
// in the view that a hand-over brought up, from 2D to 3D and back.
TEST_F(FrameMenus, ShortcutsWorkAfterHandOvers) {
    startWithDrawing();
    CommandRecorder recorder;
    frame().PushEventHandler(&recorder);
    auto typed = [&](char letter, int command) {
        frame().Raise();
        wxWindow* view = frame().activeView()->window();
        EXPECT_TRUE(view->HasFocus()) << letter;
        recorder.commands.clear();
        wxUIActionSimulator keyboard;
        keyboard.MouseMove(view->GetScreenRect().GetPosition() + wxPoint(30, 30));
        keyboard.Char(letter, wxMOD_CONTROL);
        return runUntil([&] { return !recorder.commands.empty(); }, 3s) &&
               recorder.commands == std::vector<int>{command};
    };
    for (ViewKind kind : {ViewKind::Model, ViewKind::Drawing}) {
        handOver(kind == ViewKind::Model ? kShaftCommand : drawCommand(1), kind);
        SCOPED_TRACE(kind == ViewKind::Model ? "2D to 3D" : "3D to 2D");
        EXPECT_TRUE(typed('c', cmd::EditCopy));
        EXPECT_TRUE(typed('p', cmd::FilePrint));
    }
    frame().PopEventHandler();
}

// GLib's warnings and criticals (the toolkit's complaints) gathered while the guard lives.
class ToolkitMessages {
public:
    ToolkitMessages() { previous_ = g_log_set_default_handler(&ToolkitMessages::gather, this); }
    ~ToolkitMessages() { g_log_set_default_handler(previous_, nullptr); }
    std::vector<std::string> messages;

private:
    static void gather(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer self) {
        if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))
            static_cast<ToolkitMessages*>(self)->messages.push_back(std::string(domain ? domain : "") + ": " + message);
    }
    GLogFunc previous_ = nullptr;
};

// A run of the windows as a user makes it: a drawing zoomed and printed, a hand-over to a turned
// part, zoom and each predefined view, every toggle, the model printed and exported, and back
// to a drawing. The menus and the toolbar are updated after each step as opening them does;
// neither the toolkit's asserts (which fail the test by themselves) nor GLib's complaints occur.
TEST_F(FrameMenus, ScriptedRunWithoutToolkitComplaints) {
    ToolkitMessages toolkit;
    startWithDrawing();
    auto step = [&](int command) {
        if (command) frame().RunCommand(command);
        frame().GetMenuBar()->UpdateMenus();
        frame().toolBar()->UpdateWindowUI();
        frame().UpdateWindowUI();
    };
    auto printed = [&](const char* name) {
        wxPrintData data;
        data.SetPrintMode(wxPRINT_MODE_FILE);
        data.SetFilename((run->path() / name).string());
        return frame().drawView() ? frame().drawView()->Print(data, false) : frame().modelView()->Print(data, false);
    };
    for (int command : {cmd::ZoomIn, cmd::ZoomIn, cmd::ZoomAll, cmd::ViewToolbar, cmd::ViewToolbar}) step(command);
    EXPECT_TRUE(printed("drawing.pdf"));
    handOver(kShaftCommand, ViewKind::Model);
    step(0);
    for (int command : {cmd::ZoomIn, cmd::ZoomOut, cmd::ZoomAll}) step(command);
    for (const PredefinedView& v : PredefinedViews()) step(v.command);
    for (int command :
         {cmd::Orthogonal, cmd::Perspective, cmd::MouseShifts, cmd::MouseRotates, cmd::Complete, cmd::Simplified,
          cmd::WhiteBackground, cmd::ViewStatusBar, cmd::ViewStatusBar, cmd::ViewToolbar, cmd::ViewToolbar})
        step(command);
    EXPECT_TRUE(printed("model.pdf"));
    step(cmd::EditCopy);
    handOver(drawCommand(1), ViewKind::Drawing);
    step(0);
    EXPECT_TRUE(printed("drawing2.pdf"));
    EXPECT_TRUE(toolkit.messages.empty()) << ::testing::PrintToString(toolkit.messages);
}

}  // namespace
}  // namespace meru::viewer::gui
