// CMainFrame: the viewer's one top-level window with menu, toolbar, accelerators and status bar
// (resources 300), which shows the document in the 2D drawing view or the 3D view and swaps them
// in place, and keeps its placement in the preferences.
//
// Commands go to the active view first, then to the application, then to the document; a
// command that none of them takes is disabled (so is every command whose update asks nobody).
#pragma once
#include <wx/frame.h>

#include "meru/viewer/window_placement.h"

class wxToolBar;

namespace meru::viewer::gui {

class ViewerApp;
class CappDrawView;
class Capp3DView;

enum class ViewKind { Drawing, Model };

// wx takes window and menu identifiers below 32767 only: the framework's command numbers from
// 0xE000 up are moved down by 32768, and back.
int WxId(int command);
int CommandOf(int wxId);

// What a view answers for a command: not its own, or its state.
struct ViewCommandState {
    bool handled = false;
    bool enabled = false;
    bool checked = false;
    bool checkable = false;
};

// The view side of the frame's command routing.
class FrameView {
public:
    virtual ~FrameView() = default;
    virtual ViewKind kind() const = 0;
    virtual wxWindow* window() = 0;
    // The update state of a command, or handled = false when it is not the view's.
    virtual ViewCommandState updateCommand(int id) = 0;
    // Runs the view's command; false when it is not the view's.
    virtual bool onCommand(int id) = 0;
    // A document update with the hint (0 and 4: the document changed).
    virtual void onUpdate(int hint) = 0;
};

class CMainFrame : public wxFrame {
public:
    explicit CMainFrame(ViewerApp& app);
    ~CMainFrame() override;

    // The first showing (called once): the 3D view when the document holds 3D data, then the
    // placement of the preferences clamped to the screen; a q start stays hidden.
    void InitialShowWindow(int32_t showCmd, bool quiet);
    // Shows the view of the kind, swapping the active one when it is of the other kind.
    void CreateOrActivateFrame(ViewKind kind);
    // The document's data in its view: the 3D view for 3D data, else the drawing view.
    void WindowDrawing();
    void UpdateAllViews(int hint);
    void ShowStatusMessage(const wxString& text);

    FrameView* activeView() const { return view_; }
    CappDrawView* drawView() const;
    Capp3DView* modelView() const;
    wxToolBar* toolBar() const { return toolbar_; }
    // The enabled state of a command as its menu entry and button show it.
    bool CommandEnabled(int id);
    bool CommandChecked(int id);
    // Runs a command as the menu, a button or an accelerator does.
    void RunCommand(int id);

private:
    void CreateMenu();
    void CreateToolbar();
    void CreateAccelerators();
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnMenuHighlight(wxMenuEvent& event);
    ViewCommandState stateOf(int id);

    ViewerApp& app_;
    wxToolBar* toolbar_ = nullptr;
    FrameView* view_ = nullptr;
    FrameView* hiddenView_ = nullptr;  // the view swapped out last, kept with the frame
};

}  // namespace meru::viewer::gui
