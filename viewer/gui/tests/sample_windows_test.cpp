// The bundled sample of keyed shafts in the windows, as a new user meets it: its questions show
// the standard's icons, a 3D request's part view dialog offers the model and takes the model's
// placement, and the commands that need a part are off while the view is empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/combobox.h>

#include "CMRISO13584.h"
#include "meru/catalogwriter/json_description.h"
#include "meru/parthost/kernel_port.h"
#include "meru/png.h"
#include "meru/testing/support.h"
#include "meru/viewer/copy_data.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/gui/model_view.h"
#include "meru/viewer/gui/part_icons_dialog.h"
#include "meru/viewer/viewer_strings.h"
#include "viewer_window.h"

namespace meru::viewer::gui {
namespace {

void clickCreate(CappPartIconsDlg& d) {
    wxCommandEvent e(wxEVT_BUTTON, wxID_OK);
    e.SetEventObject(d.FindWindow(wxID_OK));
    d.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(e);
}

std::vector<std::string> entries(const wxItemContainerImmutable& list) {
    std::vector<std::string> out;
    for (unsigned i = 0; i < list.GetCount(); ++i) out.push_back(list.GetString(i).utf8_string());
    return out;
}

bool hasLine(const std::vector<std::string>& journal, const std::string& start) {
    return std::any_of(journal.begin(), journal.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

class SampleWindows : public ViewerWindow {
public:
    void SetUp() override {
        ViewerWindow::SetUp();
        fsys::create_directories(shafts);
        const auto description = meru::fs::readFile(fsys::path(SAMPLES_DIR) / "keyed_shafts.json");
        ASSERT_TRUE(description);
        testing::writeDatabase(shafts / "SHAFTS.WDB", meru::catalogwriter::parseDescription(*description));
        fsys::copy_file(TIVREND_LIBRARY, shafts / "libTivrend.so");
    }
    // Starts the viewer on a command file of the sample and returns once `done` holds.
    void startOnSample(const std::string& command, const std::function<bool()>& done) {
        app = std::make_unique<ViewerApp>(&ui);
        ASSERT_EQ(app->InitInstance({"-x", file("sample.txt", command).string(), "-k" + shafts.string()}, options),
                  ViewerShell::Start::First);
        ASSERT_TRUE(runUntil(done, 60s)) << (ui.journal().empty() ? std::string() : ui.journal().back());
        settle();
    }
    // Hands a command file over as a second viewer does and returns once `done` holds.
    void handOverUntil(const std::string& command, const fsys::path& folder, const std::function<bool()>& done) {
        const fsys::path commandFile = file("handover.txt", command);
        ASSERT_EQ(app->shell().OnCopyData(kCopyDataDirect,
                                          *EncodeCopyDataDirect(false, commandFile.string(), folder.string())),
                  1u);
        ASSERT_TRUE(runUntil(done, 60s)) << (ui.journal().empty() ? std::string() : ui.journal().back());
        settle();
    }
    bool generated() const { return app->document().m_nKind == 5 && app->frame()->modelView(); }
    bool commandsForAPart() { return frame().CommandEnabled(cmd::FileSave) || frame().CommandEnabled(cmd::EditCopy); }

    fsys::path shafts = run->path() / "shafts";
};

const char* const kSync3D = "#SYNC_3D#\nSHAFTW1\n1\n1,1,0,1,0,0,0,0,0,0\n#FM#\n0\n";

// The request: the questions show the sample's icons (the length's picture, the keys'
// grid), the part view dialog lists the model with its two variations and the model's own
// placement "0,0,0,0,0,0", refuses a placement of seven fields in the status bar and puts the idle
// text back once Create takes a good one; the shaft is then drawn in the 3D view.
TEST_F(SampleWindows, ASync3DRequestAsksWithIconsOffersTheModelAndDrawsTheShaft) {
    ui.setShowIcons(true);
    ui.push(ScriptAnswer::value("100"));
    ui.push(ScriptAnswer::choice(1));
    std::vector<std::string> views, variations, positions;
    std::string shownPosition;
    int icons = -1;
    bool refused = false, taken = false;
    WhenModal<CappPartIconsDlg> dialog([&](CappPartIconsDlg& d) {
        views = entries(*d.list(0));
        variations = entries(*d.list(1));
        positions = entries(*d.position());
        shownPosition = d.position()->GetValue().utf8_string();
        icons = d.model().iconCount();
        EXPECT_EQ(d.list(1)->GetStringSelection(), "Detailed");
        d.position()->SetValue("0,0,0,0,0,0,7");
        clickCreate(d);
        refused = d.IsModal();
        d.position()->SetValue("0,0,0,0,0,0");
        clickCreate(d);
        taken = !d.IsModal();
        if (!taken) d.EndModal(wxID_CANCEL);
    });
    startOnSample(kSync3D, [&] { return generated() || (dialog.seen && !taken); });
    EXPECT_TRUE(taken) << "the model's own placement";
    EXPECT_TRUE(dialog.seen);
    EXPECT_TRUE(hasLine(ui.journal(), "dialog 107 prompt=Shaft length")) << "the length's picture";
    EXPECT_TRUE(hasLine(ui.journal(), "dialog 105 prompt=Key length choices=Key 25|Key 32|Key 50 -> 2"))
        << "the keys' grid";
    EXPECT_EQ(views, std::vector<std::string>{"Model"});
    EXPECT_EQ(variations, (std::vector<std::string>{"Detailed", "Simplified"}));
    EXPECT_EQ(shownPosition, "0,0,0,0,0,0");
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.front(), "0,0,0,0,0,0");
    EXPECT_EQ(icons, 2) << "the model's icons, not the views'";
    EXPECT_TRUE(refused);
    const auto statuses = ui.linesWith("status: ");
    ASSERT_GE(statuses.size(), 2u);
    EXPECT_EQ(statuses[statuses.size() - 2], "status: " + loadString(622));
    EXPECT_EQ(statuses.back(), "status: " + loadString(msg::IdleStatus));

    EXPECT_TRUE(parthost::kernel::holdsSolids(*app->document().m_MRISO));
    EXPECT_TRUE(frame().CommandEnabled(cmd::EditCopy));
    Capp3DView& view = *frame().modelView();
    const wxSize client = view.GetClientSize();
    std::optional<wxImage> picture = view.RenderImage(client.x, client.y, false);
    ASSERT_TRUE(picture);
    // The gradient is blue; the shaft's lit faces are grey.
    int shaft = 0;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < client.y; ++y)
        for (int x = 0; x < client.x; ++x) {
            const int r = picture->GetRed(x, y), g = picture->GetGreen(x, y), b = picture->GetBlue(x, y);
            shaft += std::abs(r - b) < 40 && std::abs(r - g) < 40 && r > 60;
            rgba.insert(rgba.end(), {uint8_t(r), uint8_t(g), uint8_t(b), 255});
        }
    meru::png::write(meru::testing::outputDir("viewer") / "sample_shaft_3d.png", client.x, client.y, rgba.data());
    EXPECT_GT(shaft, client.x * client.y / 50);
}

// Save and export (Ctrl+S, Ctrl+C) need a part: they are on for a drawn model and off after an
// import that read nothing and after a cancelled question, where Ctrl+C then says nothing.
TEST_F(SampleWindows, CommandsThatNeedAPartAreOffWhileThereIsNone) {
    startWithSolid();
    EXPECT_TRUE(commandsForAPart());

    handOverUntil("#KVX#\n" + (run->path() / "missing" / "IOUT.KVX").string() + "\n", catalog,
                  [&] { return hasLine(ui.journal(), "message: Error while reading CAD data"); });
    EXPECT_FALSE(commandsForAPart()) << "after an import that read nothing";

    ui.push(ScriptAnswer::cancel());
    handOverUntil(kSync3D, shafts, [&] { return hasLine(ui.journal(), "dialog 106 prompt=Shaft length"); });
    EXPECT_FALSE(commandsForAPart()) << "after a cancelled question";
    const size_t messages = ui.messages().size();
    frame().RunCommand(cmd::EditCopy);
    EXPECT_EQ(ui.messages().size(), messages);
}

}  // namespace
}  // namespace meru::viewer::gui
