// The launcher's error box under a display: without the outside module's error texts it still
// names the error and its file, and it offers OK alone.
#include <gtest/gtest.h>

#include <string>

#include <wx/app.h>
#include <wx/msgdlg.h>
// After the base class of every message dialog.
#include <wx/generic/msgdlgg.h>

#include "launcher/error_report.h"
#include "launcher/gui/wx_session.h"

namespace meru::launcher::gui {
namespace {

struct ShownBox {
    std::string title, text;
    bool ok = false, cancel = false;
};

// Reads the modal message box from within its own event loop and closes it with OK.
void readBoxWhenShown(ShownBox& shown) {
    wxTheApp->CallAfter([&shown] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxGenericMessageDialog*>(w); d && d->IsModal()) {
                shown = {d->GetTitle().utf8_string(), d->GetMessage().utf8_string(), d->FindWindow(wxID_OK) != nullptr,
                         d->FindWindow(wxID_CANCEL) != nullptr};
                d->EndModal(wxID_OK);
                return;
            }
        ADD_FAILURE() << "no modal message box";
    });
}

TEST(LauncherErrorBox, WithoutTheErrorTextsNamesTheFileAndOffersOk) {
    WxMessageSink sink;
    ui::ScopedSink scoped(sink);
    InterfaceTexts none;
    struct Case {
        int number;
        const char* says;
    } cases[] = {
        {kOpenFailed, "The file '/x/IOUT.KVX' cannot be opened."},
        {kNoMemory, "Not enough memory for /x/IOUT.KVX."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ShownBox shown;
        readBoxWhenShown(shown);
        reportError(c.number, "/x/IOUT.KVX", "/nonexistent/HTERRDLE.KVX", none);
        EXPECT_EQ(shown.title, "kavex3dV80");
        EXPECT_NE(shown.text.find("Error " + std::to_string(c.number) + ": " + c.says), std::string::npos)
            << shown.text;
        EXPECT_NE(shown.text.find("/nonexistent/HTERRDLE.KVX"), std::string::npos) << shown.text;
        EXPECT_EQ(shown.text.find("ERROR by ERROR"), std::string::npos);
        EXPECT_TRUE(shown.ok);
        EXPECT_FALSE(shown.cancel);
    }
}

}  // namespace
}  // namespace meru::launcher::gui
