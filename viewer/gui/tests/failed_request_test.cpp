// A request that fails in the windows: the part shown before goes, the empty document is on the
// screen, its Save, Export and Print are greyed out, a model request that builds no solid says
// so, and the run's exit code tells of the failure until the next request succeeds.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "meru/png.h"
#include "meru/testing/support.h"
#include "meru/viewer/draw_drawing.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/gui/draw_view.h"
#include "screen_capture.h"
#include "viewer_window.h"

namespace meru::viewer::gui {
namespace failed_request_test {

// The pixels of the window's client area that are not the colour, the area kept as a PNG in the
// test output.
int pixelsBesides(wxWindow& window, Rgb colour, const std::string& name) {
    window.Refresh(false);
    window.Update();
    settle();
    const wxSize client = window.GetClientSize();
    const wxPoint at = window.ClientToScreen(wxPoint(0, 0));
    std::vector<uint8_t> rgb;
    if (!CaptureScreen(at.x, at.y, client.x, client.y, rgb)) return -1;
    std::vector<uint8_t> rgba;
    int other = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
        other += rgb[i] != colour.r || rgb[i + 1] != colour.g || rgb[i + 2] != colour.b;
    }
    EXPECT_TRUE(
        meru::png::write(meru::testing::outputDir("viewer") / (name + ".png"), client.x, client.y, rgba.data()));
    return other;
}

// The pixel count once it is what the test expects or the event loop's limit has passed: the
// screen shows a repaint some time after the window has processed it, later on a loaded machine.
int pixelsBesidesOnce(wxWindow& window, Rgb colour, const std::string& name, const std::function<bool(int)>& expected) {
    int pixels = -1;
    runUntil([&] { return expected(pixels = pixelsBesides(window, colour, name)); });
    return pixels;
}

class FailedRequests : public ViewerWindow {
public:
    void SetUp() override {
        ViewerWindow::SetUp();
        auto wrong = testing::rectangleStandard();  // its part reports an error of the 2D interface
        wrong.key = "VWWRONG";
        wrong.outputLists[0].name = "WRONG";
        auto pointOnly = testing::plateSolidStandard();  // its model is its parts-list point alone
        pointOnly.key = "VWBOM3";
        pointOnly.outputLists[0].name = "VWBOM";
        testing::writeDatabase(catalog / "vw.WDB", {testing::rectangleStandard(), testing::plateSolidStandard(),
                                                    testing::shaftSolidStandard(), wrong, pointOnly});
    }
    // Hands a request over that fails and waits until the document has given up on it.
    void handOverFailing(const std::string& command) {
        const auto journal = ui.journal().size();
        const fsys::path commandFile = file("failing.txt", command);
        ASSERT_EQ(app->shell().OnCopyData(kCopyDataDirect,
                                          *EncodeCopyDataDirect(false, commandFile.string(), catalog.string())),
                  1u);
        ASSERT_TRUE(runUntil([&] { return app->document().m_bBatchFailed && ui.journal().size() > journal; }))
            << (ui.journal().empty() ? std::string() : ui.journal().back());
        settle();
    }
    // Save, Export and Print: enabled or not, as the menus and the toolbar show them.
    std::vector<bool> resultCommands() {
        return {frame().CommandEnabled(cmd::FileSave), frame().CommandEnabled(cmd::EditCopy),
                frame().CommandEnabled(cmd::FilePrint)};
    }
};

const std::vector<bool> kAllEnabled{true, true, true}, kNoneEnabled{false, false, false};

TEST_F(FailedRequests, AFailedDrawingLeavesTheEmptyDocumentOnTheScreen) {
    startWithDrawing();
    EXPECT_EQ(resultCommands(), kAllEnabled);
    EXPECT_GT(pixelsBesidesOnce(view(), kDrawingBackground, "failed_request_before", [](int n) { return n > 1000; }),
              1000);

    handOverFailing("#DRAW#\nVWWRONG\n1\n1,0,0,1,0,0,0\n#FM#\n0\n");
    EXPECT_NE(app->document().m_nKind, 5);
    EXPECT_EQ(resultCommands(), kNoneEnabled);
    EXPECT_EQ(pixelsBesidesOnce(view(), kDrawingBackground, "failed_request_after", [](int n) { return n == 0; }), 0)
        << "the earlier drawing stayed";

    // The next request decides the exit code alone.
    handOver(drawCommand(2), ViewKind::Drawing);
    EXPECT_FALSE(app->document().m_bBatchFailed);
    EXPECT_EQ(resultCommands(), kAllEnabled);
}

TEST_F(FailedRequests, AModelRequestThatBuildsNoSolidSaysSoAndOffersNothingToSave) {
    startWithSolid();
    EXPECT_EQ(resultCommands(), kAllEnabled);
    handOverFailing("#DRAW_3D#\nVWBOM3\n1\n1,0,0,1,0,0,0,0,0,0\n#FM#\n0\n");
    // Its model is its parts-list point alone: a model the part does not have, named as a view it
    // does not have (as the 2D-only shafts TAW4KT1 and TAW5KT1 answer).
    EXPECT_EQ(ui.messages().back(),
              "View code 10 (Model) not available for standard 'VWBOM3': the part has no such view or model.");
    EXPECT_EQ(resultCommands(), kNoneEnabled);
    ASSERT_TRUE(frame().modelView());
    pixelsBesides(*frame().activeView()->window(), kDrawingBackground, "failed_request_model");
}

}  // namespace failed_request_test
}  // namespace meru::viewer::gui
