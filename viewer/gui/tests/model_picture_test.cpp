// The 3D view's picture of a turned part with its exact (NURBS) faces against the same part with
// its planar faces, on the screen after zooming and in each predefined view: the two agree but
// for a thin seam along the outlines and the facets' shading. (The window's context is the one
// that showed the exact faces broken; the off-screen picture, drawn through fresh display lists
// each time, did not.)
#include <gtest/gtest.h>

#include "meru/png.h"
#include "meru/testing/support.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/gui/model_view.h"
#include "meru/viewer/prefs.h"
#include "meru/viewer/view3d.h"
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

}  // namespace
}  // namespace meru::viewer::gui
