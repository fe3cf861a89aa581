/*
 * Starts the wxWidgets toolkit for the launcher and shows the program's messages in its dialogs.
 * WxSession::Start returns null without a display or when the toolkit fails to start; otherwise
 * the session's constructor installs a WxMessageSink as the ui sink. The destructor puts the
 * previous sink back and then shuts the toolkit down.
 */
#include "launcher/gui/wx_session.h"

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
// After the base class of every message dialog.
#include <wx/generic/msgdlgg.h>

namespace meru::launcher::gui {
namespace {

// A variable that is set but empty counts as not set.
bool named(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

long styleOf(const ui::Message& m) {
    long style = 0;
    switch (m.buttons) {
    case ui::Buttons::Ok: style = wxOK; break;
    case ui::Buttons::OkCancel: style = wxOK | wxCANCEL; break;
    case ui::Buttons::YesNo: style = wxYES_NO; break;
    case ui::Buttons::YesNoCancel: style = wxYES_NO | wxCANCEL; break;
    // Retry travels as OK: show relabels the button, and answerOf turns wxID_OK back into Retry.
    // The three places must change together.
    case ui::Buttons::RetryCancel: style = wxOK | wxCANCEL; break;
    }
    switch (m.kind) {
    case ui::Kind::Info: return style | wxICON_INFORMATION;
    case ui::Kind::Warning: return style | wxICON_WARNING;
    case ui::Kind::Error: return style | wxICON_ERROR;
    case ui::Kind::Question: return style | wxICON_QUESTION;
    }
    return style;
}

ui::Answer answerOf(int id, ui::Buttons buttons) {
    switch (id) {
    case wxID_OK: return buttons == ui::Buttons::RetryCancel ? ui::Answer::Retry : ui::Answer::Ok;
    case wxID_YES: return ui::Answer::Yes;
    case wxID_NO: return ui::Answer::No;
    // Takes wxID_CANCEL and every id not listed above, so the caller gets a defined answer in each
    // case.
    default: return ui::Answer::Cancel;
    }
}

}  // namespace

// The toolkit's own dialog (not the desktop's native one): a window of this program like the
// placement dialog, which the window tests can find and close.
ui::Answer WxMessageSink::show(const ui::Message& m) {
    wxGenericMessageDialog box(nullptr, wxString::FromUTF8(m.text.c_str()), wxString::FromUTF8(m.caption.c_str()),
                               styleOf(m));
    if (m.buttons == ui::Buttons::RetryCancel) box.SetOKCancelLabels("Retry", "Cancel");
    return answerOf(box.ShowModal(), m.buttons);
}

bool DisplayAvailable() { return named("DISPLAY") || named("WAYLAND_DISPLAY"); }

std::unique_ptr<WxSession> WxSession::Start() {
    if (!DisplayAvailable()) return nullptr;
    // A failed toolkit check is printed to stderr and the program goes on. The lambda captures
    // nothing, as it must convert to a plain function pointer.
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond, const wxString&) {
        std::fprintf(stderr, "kavex3dV80: toolkit check failed: %s at %s:%d\n",
                     static_cast<const char*>(cond.utf8_str()), static_cast<const char*>(file.utf8_str()), line);
    });
    wxLog::SetLogLevel(wxLOG_Info);
    // Set before wxEntryStart, which would otherwise create the application object itself. The
    // toolkit owns the object from here on.
    wxApp::SetInstance(new wxApp);
    // The toolkit sees only the program's name.
    static int argc = 1;
    // Static, because the toolkit takes argc by reference and may use the array after this
    // function has returned.
    static char name[] = "kavex3dV80";
    static char* argv[] = {name, nullptr};
    if (!wxEntryStart(argc, argv)) return nullptr;
    return std::unique_ptr<WxSession>(new WxSession);
}

// The initialiser of previous_ uses sink_, so sink_ must be declared first in the class: members
// are initialised in declaration order.
WxSession::WxSession() : sink_(std::make_unique<WxMessageSink>()), previous_(ui::setSink(sink_.get())) {}

WxSession::~WxSession() {
    // The old sink returns first, so that no message can reach sink_ once the toolkit is down.
    ui::setSink(previous_);
    wxEntryCleanup();
}

}  // namespace meru::launcher::gui
