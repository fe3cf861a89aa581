// The 3D view's picture of a turned part with its exact (NURBS) faces against the same part with
// its planar faces, on the screen after zooming and in each predefined view: the two agree but
// for a thin seam along the outlines and the facets' shading. (The window's context is the one
// that showed the exact faces broken; the off-screen picture, drawn through fresh display lists
// each time, did not.)
#include <gtest/gtest.h>

#include <functional>

#include <wx/dialog.h>

#include "CMRISO13584.h"
#include "meru/png.h"
#include "meru/testing/support.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/gui/csg_progress_dialog.h"
#include "meru/viewer/gui/model_view.h"
#include "meru/viewer/prefs.h"
#include "meru/viewer/view3d.h"
#include "model_fixture.h"
#include "screen_capture.h"
#include "viewer_window.h"

namespace meru::viewer::gui {
namespace {

void writePng(const wxImage& image, const std::string& name) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
        rgba.insert(rgba.end(), {image.GetData()[3 * i], image.GetData()[3 * i + 1], image.GetData()[3 * i + 2], 255});
    meru::png::write(meru::testing::outputDir("viewer") / name, image.GetWidth(), image.GetHeight(), rgba.data());
}

// The share of pixels whose colour differs by more than a shading step in any channel.
double differingShare(const wxImage& a, const wxImage& b) {
    const size_t n = size_t(a.GetWidth()) * size_t(a.GetHeight());
    size_t differing = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.GetData()[3 * i + c]) - int(b.GetData()[3 * i + c])) > 40) {
                ++differing;
                break;
            }
    return double(differing) / double(n);
}

using ModelPicture = ViewerWindow;

TEST_F(ModelPicture, ExactFacesDrawAsThePlanarOnesAtEveryZoomAndView) {
    startWithSolid("VWSHAFT3");
    frame().SetSize(wxSize(400, 340));  // a small picture is drawn and compared quickly
    frame().Raise();
    settle();
    Capp3DView& view = *frame().modelView();
    CappPrefs& prefs = app->shell().prefs();
    auto picture = [&](bool planar) {
        if (planar)
            prefs.m_flags |= CappPrefs::kFlagRoundSurfacesToFacets;
        else
            prefs.m_flags &= ~CappPrefs::kFlagRoundSurfacesToFacets;
        view.Refresh(false);
        view.Update();
        const wxSize client = view.GetClientSize();
        std::vector<uint8_t> rgb;
        wxImage image(client.x, client.y);
        if (CaptureScreen(view.ClientToScreen(wxPoint(0, 0)).x, view.ClientToScreen(wxPoint(0, 0)).y, client.x,
                          client.y, rgb))
            std::copy(rgb.begin(), rgb.end(), image.GetData());
        return image;
    };
    struct Step {
        const char* name;
        std::vector<int> commands;
    };
    std::vector<Step> steps{{"first", {}}, {"zoomed", {cmd::ZoomIn, cmd::ZoomIn}}};
    const char* names[] = {"isometric", "front", "top", "left", "right", "bottom", "back"};
    for (size_t i = 0; i < PredefinedViews().size(); ++i) steps.push_back({names[i], {PredefinedViews()[i].command}});
    for (const Step& step : steps) {
        for (int command : step.commands) frame().RunCommand(command);
        const wxImage exact = picture(false), planar = picture(true);
        const double share = differingShare(exact, planar);
        EXPECT_LT(share, 0.01) << step.name;
        if (share >= 0.01 || step.name == std::string("isometric")) {
            writePng(exact, std::string("model_exact_") + step.name + ".png");
            writePng(planar, std::string("model_planar_") + step.name + ".png");
        }
    }
}

// The view on the screen, as the X server holds it.
wxImage screenPicture(wxWindow& view) {
    const wxSize client = view.GetClientSize();
    const wxPoint at = view.ClientToScreen(wxPoint(0, 0));
    wxImage image(client.x, client.y);
    std::vector<uint8_t> rgb;
    if (CaptureScreen(at.x, at.y, client.x, client.y, rgb)) std::copy(rgb.begin(), rgb.end(), image.GetData());
    return image;
}

// Looks at the progress dialog while the kernel waits for the worker. The wait runs the
// application's idle events each time before it reads the worker, so the look is taken however
// soon the worker is done (a timer's tick may come only after it).
class WhileTheWorkerRuns : public wxEvtHandler {
public:
    WhileTheWorkerRuns(CMRISO13584& kernel, std::function<void(wxDialog&)> look)
        : kernel_(kernel), look_(std::move(look)) {
        wxTheApp->Bind(wxEVT_IDLE, &WhileTheWorkerRuns::OnIdle, this);
    }
    ~WhileTheWorkerRuns() override { wxTheApp->Unbind(wxEVT_IDLE, &WhileTheWorkerRuns::OnIdle, this); }
    bool seen = false;

private:
    void OnIdle(wxIdleEvent& event) {
        event.Skip();
        if (seen || !kernel_.MsgHWnd()) return;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<CsgProgressDialog*>(w); d && d->IsModal()) {
                seen = true;
                look_(*d);
                return;
            }
    }
    CMRISO13584& kernel_;
    std::function<void(wxDialog&)> look_;
};

// The 3D view keeps drawing the model while a modal dialog is open: the About box, the
// preferences, and the progress of the precalculated representation while the worker computes.
// The dialog is moved beside the view, which is then repainted: its picture is the one before.
TEST_F(ModelPicture, TheModelStaysDrawnWhileAModalDialogIsOpen) {
    startWithSolid("VWSHAFT3");
    frame().SetSize(wxRect(0, 0, 400, 340));
    frame().Raise();
    settle();
    Capp3DView& view = *frame().modelView();
    CMRISO13584& kernel = *app->document().m_MRISO;
    meru::viewer::testing::AddBlockDifference(kernel);  // work for the worker
    app->document().m_bCSGPending = true;
    frame().RunCommand(cmd::Simplified);
    settle();
    const wxImage before = screenPicture(view);
    wxImage during;
    auto look = [&](wxDialog& d) {
        const wxSize screen = wxGetDisplaySize();
        d.Move(screen.x - d.GetSize().x, screen.y - d.GetSize().y);
        view.Refresh(false);
        view.Update();
        during = screenPicture(view);
    };
    struct Case {
        const char* name;
        int command;
    };
    for (const Case& c : {Case{"about", cmd::AppAbout}, Case{"preferences", cmd::Preferences},
                          Case{"precalculated", cmd::Precalculated}}) {
        const bool progress = c.command == cmd::Precalculated;
        WhenModal<wxDialog> dialog([&](wxDialog& d) {
            if (progress) return;
            look(d);
            d.EndModal(wxID_CANCEL);
        });
        WhileTheWorkerRuns worker(kernel, look);
        if (progress) dialog.Stop();
        frame().RunCommand(c.command);
        settle();
        ASSERT_TRUE(progress ? worker.seen : dialog.seen) << c.name;
        const double share = differingShare(before, during);
        EXPECT_LT(share, 0.01) << c.name;
        if (share >= 0.01) writePng(during, std::string("model_under_") + c.name + ".png");
    }
}

}  // namespace
}  // namespace meru::viewer::gui
