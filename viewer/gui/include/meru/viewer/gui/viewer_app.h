// The viewer's application with windows: the shell and the document of the core, the main frame
// and the user interface. It runs inside a wx application: the core's timers and hand-over socket
// are served from a wx timer, the document's wishes (show the drawing, close) go to the frame.
// While a modal dialog is open they wait: a generation or a hand-over never starts under a
// question, a progress dialog or a note of the one before (a later viewer's hand-over then waits
// for the dialog, or gives up after its time-out).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <wx/modalhook.h>
#include <wx/timer.h>

#include "meru/viewer/part_document.h"
#include "meru/viewer/viewer_shell.h"
#include "meru/viewer/viewer_ui.h"
#include "meru/viewer/window_placement.h"

namespace meru::viewer::gui {

class CMainFrame;

class ViewerApp : public DocumentHost {
public:
    // ui: the user interface of the core; none installs the one with wx dialogs.
    explicit ViewerApp(IViewerUi* ui = nullptr);
    ~ViewerApp() override;

    // InitInstance: the shell's start-up, then the frame (hidden until InitialShowWindow, which
    // shows it with the given show command unless a q start keeps it hidden).
    ViewerShell::Start InitInstance(const std::vector<std::string>& args, const ShellOptions& options = {},
                                    int32_t showCmd = kShowNormal);
    // Saves what the shell saves at the end.
    void ExitInstance();

    CMainFrame* frame() const { return frame_; }
    ViewerShell& shell() { return *shell_; }
    CappDoc& document() { return *doc_; }
    // What the run's exit code tells: its last request failed (its command file, its generation,
    // or a q run's output that was not written).
    bool lastRequestFailed() const;
    // The main window has been closed (by the user, the exit command or the end of a q run).
    bool closed() const { return closed_; }

    // Commands of the application: About, Preferences, CAD connection; false for others.
    bool OnCommand(int id);
    bool IsCommandEnabled(int id) const;
    // Commands 201 and 112: the preference sheets, modal over the main window.
    void OnPreferences();
    void OnCADConnection();
    // Whether a local HTML help is installed (the help commands are disabled without one).
    static std::string HelpFile();

    // DocumentHost
    bool partViewDialog(Selection& selection) override;
    void closeMainWindow() override;
    void showViewDrawing() override;
    void showView3D() override;
    void updateAllViews(int hint) override;
    std::optional<SaveChoice> saveDialog(int filterString, const std::string& initialName) override;
    std::optional<std::string> openDialog(int filterString, const std::string& defaultExtension) override;
    void startSavedTitleTimer() override;
    void runCSGCalculation(CMRISO13584& kernel) override;

    // The frame reports its end.
    void frameClosed();

private:
    class Pump : public wxTimer {
    public:
        explicit Pump(ViewerApp& app) : app_(app) {}
        void Notify() override;

    private:
        ViewerApp& app_;
    };
    // Counts the modal dialogs open now.
    class ModalDialogs : public wxModalDialogHook {
    public:
        ModalDialogs() { Register(); }
        ~ModalDialogs() override { Unregister(); }
        int Enter(wxDialog*) override {
            ++open;
            return wxID_NONE;  // the dialog is shown
        }
        void Exit(wxDialog*) override { --open; }
        int open = 0;
    };

    ShellHooks hooks();

    std::unique_ptr<IViewerUi> ownUi_;
    std::unique_ptr<ScopedViewerUi> scopedUi_;
    std::unique_ptr<ViewerShell> shell_;
    std::unique_ptr<CappDoc> doc_;
    CMainFrame* frame_ = nullptr;
    ModalDialogs modalDialogs_;
    Pump pump_{*this};
    bool closed_ = false;
};

}  // namespace meru::viewer::gui
