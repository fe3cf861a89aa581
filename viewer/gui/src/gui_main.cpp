#include "meru/viewer/gui/gui_main.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "meru/viewer/gui/desktop_clipboard.h"
#include "meru/viewer/gui/viewer_app.h"

namespace meru::viewer::gui {
namespace {

class WxViewerApplication : public wxApp {
public:
    explicit WxViewerApplication(std::vector<std::string> args) : args_(std::move(args)) {}

    bool OnInit() override {
        app_ = std::make_unique<ViewerApp>();
        ViewerShell::Start start = app_->InitInstance(args_);
        if (start == ViewerShell::Start::First) return true;
        exitCode_ = start == ViewerShell::Start::HandedOver ? 0 : 1;
        app_.reset();
        return false;
    }

    int OnExit() override {
        if (app_) {
            app_->ExitInstance();
            exitCode_ = app_->lastRequestFailed() ? 1 : 0;
            app_.reset();
        }
        return wxApp::OnExit();
    }

    int exitCode() const { return exitCode_; }

private:
    std::vector<std::string> args_;
    std::unique_ptr<ViewerApp> app_;
    int exitCode_ = 1;
};

bool named(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

}  // namespace

bool DisplayAvailable() { return named("DISPLAY") || named("WAYLAND_DISPLAY"); }

std::optional<int> RunGui(const std::vector<std::string>& args) {
    // A failed check inside the toolkit is reported on stderr, never in a dialog of its own.
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg) {
        std::fprintf(stderr, "tsrnkiv: toolkit check failed: %s (%s) at %s:%d\n",
                     static_cast<const char*>(cond.utf8_str()), static_cast<const char*>(msg.utf8_str()),
                     static_cast<const char*>(file.utf8_str()), line);
    });
    wxLog::SetLogLevel(wxLOG_Info);  // the toolkit's debug notes stay out of the output
    auto* application = new WxViewerApplication(args);
    wxApp::SetInstance(application);
    // The toolkit sees only the program's name: the viewer's options are its own.
    int argc = 1;
    char name[] = "tsrnkiv";
    char* argv[] = {name, nullptr};
    if (!wxEntryStart(argc, argv)) return std::nullopt;  // the application is gone with it
    int code = 1;
    {
        DesktopClipboard desktopClipboard;
        if (application->CallOnInit()) application->OnRun();
        application->OnExit();
        code = application->exitCode();
    }
    wxEntryCleanup();
    return code;
}

}  // namespace meru::viewer::gui
