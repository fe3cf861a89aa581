/*
 * Shows the viewer's messages, questions and input dialogs as modal wx windows. An object makes
 * itself the sink for ui messages when it is built and puts the previous sink back when it goes,
 * so nested objects must end in reverse order. The main window and the preferences are asked for
 * on each use through two functions, since either may be absent at that moment. Without a visible
 * window a dialog has no parent, and without preferences default colours apply.
 */
#include "meru/viewer/gui/wx_viewer_ui.h"

#include <cstdio>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "meru/viewer/gui/char_dialogs.h"
#include "meru/viewer/gui/main_frame.h"
#include "meru/viewer/gui/wx_text.h"
#include "meru/viewer/prefs.h"
#include "meru/viewer/viewer_strings.h"

namespace meru::viewer::gui {
namespace {

constexpr const char* kProgramName = "Tessaron-KIV";
constexpr int kShowAgainCheck = 1005;

// A text with a "Show this message again" box, ticked; returns the box's state.
bool noteWithCheckbox(wxWindow* parent, const wxString& caption, const wxString& text, bool cancelButton) {
    wxDialog dialog(parent, wxID_ANY, caption);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* label = new wxStaticText(&dialog, wxID_ANY, text);
    // The text is wrapped before SetSizerAndFit, so that the dialog is sized to the wrapped lines.
    label->Wrap(400);
    sizer->Add(label, 0, wxALL, 10);
    auto* check = new wxCheckBox(&dialog, kShowAgainCheck, ToWx(loadString(1005)));
    check->SetValue(true);
    sizer->Add(check, 0, wxLEFT | wxRIGHT, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(&dialog, wxID_OK, "Ok"), 0, wxALL, 5);
    if (cancelButton) {
        auto* cancel = new wxButton(&dialog, wxID_CANCEL, "Abbruch");
        // The button is shown but cannot be pressed.
        cancel->Disable();
        buttons->Add(cancel, 0, wxALL, 5);
    }
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    dialog.SetSizerAndFit(sizer);
    dialog.CentreOnParent();
    dialog.ShowModal();
    // The box is read however the dialog was closed, so closing it untouched gives true. The
    // control belongs to the dialog, which lives until this function returns.
    return check->GetValue();
}

}  // namespace

WxViewerUi::WxViewerUi(std::function<CMainFrame*()> frame, std::function<const CappPrefs*()> prefs)
    : frame_(std::move(frame)), prefs_(std::move(prefs)), previousSink_(ui::setSink(this)) {}

WxViewerUi::~WxViewerUi() { ui::setSink(previousSink_); }

wxWindow* WxViewerUi::parent() const {
    CMainFrame* f = frame_ ? frame_() : nullptr;
    // A hidden window is not used as a parent, so in a run that keeps it hidden the dialogs stand
    // on their own.
    return f && f->IsShown() ? f : nullptr;
}

void WxViewerUi::messageBox(std::string_view text) {
    wxMessageBox(ToWx(text), kProgramName, wxOK | wxICON_EXCLAMATION, parent());
}

void WxViewerUi::statusText(std::string_view text) {
    // This asks for the frame itself and not for parent(), so a hidden window has its status text
    // updated too. An empty text brings back the idle text.
    CMainFrame* f = frame_ ? frame_() : nullptr;
    if (f) f->ShowStatusMessage(ToWx(text.empty() ? loadString(msg::IdleStatus) : std::string(text)));
}

void WxViewerUi::errorText(std::string_view text, std::string_view caption) {
    wxDialog dialog(parent(), wxID_ANY,
                    ToWx(caption.empty() ? loadString(msg::ErrorMessagesCaption) : std::string(caption)),
                    wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(
        new wxTextCtrl(&dialog, 1002, ToWx(text), wxDefaultPosition, wxSize(420, 200), wxTE_MULTILINE | wxTE_READONLY),
        1, wxEXPAND | wxALL, 10);
    sizer->Add(new wxButton(&dialog, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxALL, 10);
    dialog.SetSizerAndFit(sizer);
    dialog.ShowModal();
}

bool WxViewerUi::importantNote(std::string_view text) {
    // The result is the state of the box: true while the user still wants to see this message.
    return noteWithCheckbox(parent(), ToWx(loadString(173)), ToWx(text), true);
}

IconColours WxViewerUi::colours() const {
    const CappPrefs* p = prefs_ ? prefs_() : nullptr;
    return p ? IconColours::Of(*p) : IconColours::Of(CappPrefs());
}

std::optional<std::string> WxViewerUi::askValue(const ValueDialog& d) {
    CappCharInputDlg dialog(parent(), d, colours(), screenWidth());
    // Cancel gives nullopt, which stays distinct from an empty value confirmed with OK.
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.value();
}

std::optional<int> WxViewerUi::askChoice(const ChoiceDialog& d) {
    CappCharSelectDlg dialog(parent(), d, colours(), screenWidth());
    // A negative index means nothing was chosen, so OK without a choice is treated like Cancel.
    if (dialog.ShowModal() != wxID_OK || dialog.chosen() < 0) return std::nullopt;
    return dialog.chosen();
}

void WxViewerUi::warningBox(std::string_view text) {
    wxMessageBox(ToWx(text), kProgramName, wxOK | wxICON_WARNING, parent());
}

void WxViewerUi::closingNotice(std::string_view text) {
    // The text is written and flushed before the dialog blocks, so it is already on stderr while
    // the box is still open.
    std::fprintf(stderr, "tsrnkiv: %s\n", std::string(text).c_str());
    std::fflush(stderr);
    wxDialog dialog(parent(), wxID_ANY, kProgramName, wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxSTAY_ON_TOP);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* label = new wxStaticText(&dialog, wxID_ANY, ToWx(text));
    label->Wrap(400);
    sizer->Add(label, 0, wxALL, 10);
    sizer->Add(new wxButton(&dialog, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxALL, 10);
    dialog.SetSizerAndFit(sizer);
    dialog.CentreOnScreen();
    wxTimer timer(&dialog);
    // The notice closes itself once closingNoticeShown_ has passed, so a run with nobody at the
    // screen goes on. The timer has to be started before ShowModal, which returns only after the
    // dialog ends, and it fires inside the modal loop. If the user presses OK first, the local
    // timer is stopped as it is destroyed.
    dialog.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) { dialog.EndModal(wxID_OK); });
    timer.StartOnce(static_cast<int>(closingNoticeShown_.count()));
    dialog.ShowModal();
}

// Dialog 175: "Assembly" is the default button; closing the box answers neither.
ExportAs WxViewerUi::askExportAs() {
    wxMessageDialog dialog(parent(), "The assembly will be exported as:", "CAD Export",
                           wxYES_NO | wxCANCEL | wxNO_DEFAULT | wxICON_QUESTION);
    // Only the labels change and the ids stay: wxID_YES now means "Single Part" and wxID_NO means
    // "Assembly", which wxNO_DEFAULT made the default button.
    dialog.SetYesNoCancelLabels("Single Part", "Assembly", "Cancel");
    switch (dialog.ShowModal()) {
    case wxID_YES: return ExportAs::SinglePart;
    case wxID_NO: return ExportAs::Assembly;
    default: return ExportAs::Closed;
    }
}

bool WxViewerUi::askYesNo(std::string_view text) {
    return wxMessageBox(ToWx(text), kProgramName, wxYES_NO | wxICON_QUESTION, parent()) == wxYES;
}

bool WxViewerUi::hasActiveView() const {
    CMainFrame* f = frame_ ? frame_() : nullptr;
    return f && f->activeView();
}

bool WxViewerUi::showIconsInDialogs() const {
    const CappPrefs* p = prefs_ ? prefs_() : nullptr;
    // Without preferences the answer is false, so the icons stay off.
    return p && (p->m_flags & CappPrefs::kFlagShowIconsInDialogs);
}

// Index 0 is the first display, whichever display the window is on.
int WxViewerUi::screenWidth() const { return wxDisplay(0u).GetGeometry().width; }

ui::Answer WxViewerUi::show(const ui::Message& m) {
    long style = 0;
    switch (m.buttons) {
    case ui::Buttons::Ok: style = wxOK; break;
    case ui::Buttons::OkCancel: style = wxOK | wxCANCEL; break;
    case ui::Buttons::YesNo: style = wxYES_NO; break;
    case ui::Buttons::YesNoCancel: style = wxYES_NO | wxCANCEL; break;
    // wxMessageBox has no Retry button, so OK stands in for it and the default case at the end
    // turns that OK back into Answer::Retry.
    case ui::Buttons::RetryCancel: style = wxOK | wxCANCEL; break;
    }
    switch (m.kind) {
    case ui::Kind::Info: style |= wxICON_INFORMATION; break;
    case ui::Kind::Warning: style |= wxICON_WARNING; break;
    case ui::Kind::Error: style |= wxICON_ERROR; break;
    case ui::Kind::Question: style |= wxICON_QUESTION; break;
    }
    // An empty caption is replaced by the program name.
    int r = wxMessageBox(ToWx(m.text), ToWx(m.caption.empty() ? kProgramName : m.caption), style, parent());
    switch (r) {
    case wxYES: return ui::Answer::Yes;
    case wxNO: return ui::Answer::No;
    case wxCANCEL: return ui::Answer::Cancel;
    // What remains here is OK: it answers Retry for RetryCancel buttons and Ok for the others.
    default: return m.buttons == ui::Buttons::RetryCancel ? ui::Answer::Retry : ui::Answer::Ok;
    }
}

// The same note without the second button; it also returns whether the box is still ticked.
bool ColorDepthNote(wxWindow* parent, const std::string& text) {
    return noteWithCheckbox(parent, "Note", ToWx(text), false);
}

}  // namespace meru::viewer::gui
