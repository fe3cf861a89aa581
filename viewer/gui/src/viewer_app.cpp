/*
 * Joins the viewer's shell, its document and the wx main window into one running program. The
 * constructor builds the message UI, the shell and then the document; InitInstance adds the window
 * and starts a timer that drives the shell's own event loop from inside the wx loop. The shell
 * reaches the document and the window through the callbacks from hooks(), while the document calls
 * back for dialogs and view updates. frame_ is null once the window has closed, so code that calls
 * into the window tests it first.
 */
#include "meru/viewer/gui/viewer_app.h"

#include <filesystem>

#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/utils.h>

#include "meru/config.h"
#include "meru/fs.h"
#include "meru/trace.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/gui/about_dialog.h"
#include "meru/viewer/gui/csg_progress_dialog.h"
#include "meru/viewer/gui/draw_view.h"
#include "meru/viewer/gui/main_frame.h"
#include "meru/viewer/gui/model_view.h"
#include "meru/viewer/gui/part_icons_dialog.h"
#include "meru/viewer/gui/pref_sheet_dialog.h"
#include "meru/viewer/gui/wx_text.h"
#include "meru/viewer/gui/wx_viewer_ui.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"

namespace meru::viewer::gui {
namespace {

constexpr std::chrono::milliseconds kSavedTitleDelay{250};
// Interval of the pump timer: work that becomes due in the shell's loop can wait about this long
// before a tick picks it up, and longer while a modal dialog is open.
constexpr int kPumpMs = 10;

// A missing value comes back as an empty string, so a caller cannot tell it from a value that is
// stored empty.
std::string machineValue(const char* name) {
    auto v = config::store(config::Scope::Machine).getString("Software\\Meru\\Tessaron-KIV", name);
    return v ? *v : std::string();
}

}  // namespace

// The zero timeout makes the shell's loop handle what is ready and return, so the wx loop is not
// held up by waiting. While a modal dialog is counted as open the tick does nothing, which keeps
// this timer from starting shell work underneath it.
void ViewerApp::Pump::Notify() {
    if (app_.modalDialogs_.open > 0) return;
    app_.shell().loop().runOnce(std::chrono::milliseconds(0));
}

ViewerApp::ViewerApp(IViewerUi* ui) {
    if (!ui) {
        // Both lambdas read their member at the time of the call. shell_ is still null at this
        // point, so the preferences lambda has to be able to answer null.
        ownUi_ = std::make_unique<WxViewerUi>(
            [this] { return frame_; }, [this]() -> const CappPrefs* { return shell_ ? &shell_->prefs() : nullptr; });
        ui = ownUi_.get();
    }
    scopedUi_ = std::make_unique<ScopedViewerUi>(*ui);
    // hooks() may run before doc_ exists because its lambdas look doc_ up only when called. The
    // document is built from the shell's document and preferences, so the shell has to come first.
    shell_ = std::make_unique<ViewerShell>(hooks());
    doc_ = std::make_unique<CappDoc>(shell_->document(), shell_->prefs(), *this);
    doc_->setInstallDir(machineValue("InstDir"));
}

ViewerApp::~ViewerApp() {
    // Ticks end before the window goes. After frameClosed() frame_ is null, and the window is not
    // destroyed a second time.
    pump_.Stop();
    if (frame_) frame_->Destroy();
}

ShellHooks ViewerApp::hooks() {
    ShellHooks h;
    h.activate = [this] {
        if (!frame_) return;
        frame_->Iconize(false);
        frame_->Raise();
    };
    h.generationStep = [this](DocumentInput&) {
        // The folder is handed over before each step, so the step works with the shell's current
        // catalogue path.
        doc_->setCatalogFolder(shell_->catalogPath());
        doc_->GenerateStep();
    };
    h.showView3D = [this](DocumentInput&) { showView3D(); };
    h.setTitle = [this](const std::string& title) {
        if (frame_) frame_->SetTitle(ToWx(title));
    };
    h.colorDepthNote = [this](const std::string& text) { return ColorDepthNote(frame_, text); };
    h.resetDocument = [this] { doc_->OnClearNormOrCL(true); };
    h.documentCommand = [this](int id) { return doc_->OnCommand(id); };
    h.preferencesChanged = [this] { updateAllViews(0); };
    return h;
}

ViewerShell::Start ViewerApp::InitInstance(const std::vector<std::string>& args, const ShellOptions& options,
                                           int32_t showCmd) {
    ViewerShell::Start start = shell_->InitInstance(args, options);
    // Only the first instance gets a window and a running pump; with any other result the caller
    // receives it with no window made.
    if (start != ViewerShell::Start::First) return start;
    frame_ = new CMainFrame(*this);
    pump_.Start(kPumpMs);
    frame_->InitialShowWindow(showCmd, shell_->commandLine().m_bQuiet != 0);
    return start;
}

void ViewerApp::ExitInstance() { shell_->ExitInstance(); }

bool ViewerApp::lastRequestFailed() const {
    // A quiet run also counts as failed when nothing was written, even if no error was flagged:
    // m_bQuiet set with m_bBatchWritten clear gives true.
    return doc_->m_bBatchFailed || shell_->commandFileFailed() || (doc_->in.m_bQuiet && !doc_->m_bBatchWritten);
}

std::string ViewerApp::HelpFile() {
    std::filesystem::path p = fs::installDir() / "help" / "tsrnkiv.html";
    std::error_code ec;
    // The error_code overload reports a path that cannot be examined as false instead of throwing,
    // so it ends as an empty string, which IsCommandEnabled reads as "no help".
    return std::filesystem::is_regular_file(p, ec) ? p.string() : std::string();
}

bool ViewerApp::IsCommandEnabled(int id) const {
    switch (id) {
    case cmd::AppAbout:
    case cmd::Preferences:
    case cmd::CadConnection: return true;
    case cmd::HelpIndex:
    case cmd::HelpUsing:
    case cmd::ContextHelp:
    case cmd::Help:
    case cmd::HelpFinder: return !HelpFile().empty();
    default: return false;
    }
}

bool ViewerApp::OnCommand(int id) {
    // This test also guards the code after the switch, where only the help commands should arrive.
    // A new command enabled in IsCommandEnabled but given no case here would open the help page.
    if (!IsCommandEnabled(id)) return false;
    switch (id) {
    case cmd::AppAbout: ShowAboutDialog(frame_); return true;
    case cmd::Preferences: OnPreferences(); return true;
    case cmd::CadConnection: OnCADConnection(); return true;
    default: break;
    }
    wxLaunchDefaultBrowser("file://" + ToWx(HelpFile()));
    return true;
}

void ViewerApp::OnPreferences() {
    // The shell supplies the sheet and this callback shows it; true goes back only when the dialog
    // was closed with OK.
    shell_->OnPreferencesSheet([this](CappPrefsSheet& sheet) {
        PrefSheetDialog dialog(frame_, sheet);
        return dialog.ShowModal() == wxID_OK;
    });
}

void ViewerApp::OnCADConnection() {
    shell_->OnCadConnectionSheet([this](CappCADPrefSht& sheet) {
        PrefSheetDialog dialog(frame_, sheet);
        return dialog.ShowModal() == wxID_OK;
    });
}

// Returns false when nothing can be offered or the dialog is cancelled. The model's selection is
// copied back only after OK.
bool ViewerApp::partViewDialog(Selection& selection) {
    // Without a window to show it over (a q run), the seeded selection is taken as it is.
    if (!frame_ || !frame_->IsShown()) return true;
    CappPartIconsModel model(doc_->m_iconList.get(), doc_->m_strPartName, selection, doc_->in.m_b3Dats);
    model.Open();
    if (model.OffersNothing()) {
        ErrorBox(msg::NothingToOffer, doc_->in.m_strStandard);
        return false;
    }
    CappPartIconsDlg dialog(frame_, model, IconColours::Of(shell_->prefs()), wxDisplay(0u).GetGeometry().width);
    if (dialog.ShowModal() != wxID_OK) return false;
    selection = model.selection();
    return true;
}

void ViewerApp::closeMainWindow() {
    // The forced close does not let the window's close handler veto it.
    if (frame_) frame_->Close(true);
}

// Clearing frame_ turns later view and title calls into no-ops, and stopping the pump ends the
// ticks that drive the shell's loop.
void ViewerApp::frameClosed() {
    closed_ = true;
    pump_.Stop();
    frame_ = nullptr;
}

void ViewerApp::showViewDrawing() {
    if (frame_) frame_->WindowDrawing();
}

void ViewerApp::showView3D() {
    if (!frame_) return;
    frame_->CreateOrActivateFrame(ViewKind::Model);
    // The view is fetched after the frame was created or activated, and may still be null.
    if (Capp3DView* view = frame_->modelView()) view->core().ResetView();
}

void ViewerApp::updateAllViews(int hint) {
    if (frame_) frame_->UpdateAllViews(hint);
}

std::optional<DocumentHost::SaveChoice> ViewerApp::saveDialog(int filterString, const std::string& initialName) {
    wxFileDialog dialog(frame_, wxFileSelectorPromptStr, wxEmptyString, ToWx(initialName), wxFilter(filterString),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    // wx counts filters from 0 and SaveChoice from 1: picking the first filter gives 1.
    return SaveChoice{FromWx(dialog.GetPath()), dialog.GetFilterIndex() + 1};
}

std::optional<std::string> ViewerApp::openDialog(int filterString, const std::string&) {
    wxFileDialog dialog(frame_, wxFileSelectorPromptStr, wxEmptyString, wxEmptyString, wxFilter(filterString),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return FromWx(dialog.GetPath());
}

void ViewerApp::runCSGCalculation(CMRISO13584& kernel) { RunCsgProgressDialog(frame_, kernel); }

void ViewerApp::startSavedTitleTimer() { shell_->loop().setTimer(kSavedTitleTimer, kSavedTitleDelay); }

}  // namespace meru::viewer::gui
