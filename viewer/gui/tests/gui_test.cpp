// The viewer's windows under a display (the tests run under Xvfb): the main frame's menu,
// toolbar and commands, its placement, the drawing view's zoom and printing, the views' swap,
// the About box, a q start, and a screenshot of the window with its drawing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "CMRISO13584.h"
#include "CVec3.h"
#include "catalog_fixtures.h"
#include "meru/config.h"
#include "meru/fs.h"
#include "meru/png.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/gui/about_dialog.h"
#include "meru/viewer/gui/csg_progress_dialog.h"
#include "meru/viewer/gui/draw_view.h"
#include "meru/viewer/gui/main_frame.h"
#include "meru/viewer/gui/model_view.h"
#include "meru/viewer/gui/pref_sheet_dialog.h"
#include "meru/viewer/gui/viewer_app.h"
#include "meru/viewer/gui/wx_draw_surface.h"
#include "meru/viewer/viewer_strings.h"
#include "model_fixture.h"
#include "screen_capture.h"
#include "viewer_window.h"

namespace meru::viewer::gui {
namespace {

namespace fsys = std::filesystem;
using namespace std::chrono_literals;

// wx runs once for the whole program.
class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "viewer_gui_tests";
        static char* argv[] = {name, nullptr};
        // A failed check of the toolkit fails the test instead of opening its dialog.
        wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                              const wxString& msg) {
            ADD_FAILURE() << "wx assertion " << cond << " (" << msg << ") in " << func << " at " << file << ":" << line;
        });
        wxLog::SetLogLevel(wxLOG_Info);  // the toolkit's debug notes stay out of the output
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display";
        wxTheApp->SetExitOnFrameDelete(false);
    }
    void TearDown() override { wxEntryCleanup(); }
};
const auto* const kWx = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

// Every menu entry and toolbar button carries its command and text; the status bar starts with
// the idle text.
TEST_F(ViewerWindow, MenuToolbarAndStatusBarFromTheResources) {
    startWithDrawing();
    wxMenuBar* bar = frame().GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), MainMenu().size());
    for (size_t i = 0; i < MainMenu().size(); ++i) {
        EXPECT_EQ(bar->GetMenuLabel(i).ToStdString(), std::string(MainMenu()[i].text));
    }
    std::function<void(const std::vector<MenuEntry>&)> check = [&](const std::vector<MenuEntry>& entries) {
        for (const MenuEntry& e : entries) {
            if (!e.popup.empty())
                check(e.popup);
            else if (!e.separator()) {
                wxMenuItem* item = bar->FindItem(WxId(e.command));
                ASSERT_NE(item, nullptr) << e.command;
                // The shortcut after the tab is given in the toolkit's words (see FrameMenus).
                EXPECT_EQ(item->GetItemLabel().BeforeFirst('\t').ToStdString(),
                          std::string(e.text.substr(0, e.text.find('\t'))))
                    << e.command;
                EXPECT_EQ(item->GetHelp().ToStdString(), PromptOf(e.command).prompt) << e.command;
            }
        }
    };
    for (const MenuEntry& popup : MainMenu()) check(popup.popup);

    wxToolBar* tools = frame().toolBar();
    ASSERT_EQ(tools->GetToolsCount(), static_cast<int>(MainToolbar().size()));
    for (size_t i = 0; i < MainToolbar().size(); ++i) {
        const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(i));
        if (MainToolbar()[i] == 0) {
            EXPECT_TRUE(tool->IsSeparator()) << i;
            continue;
        }
        EXPECT_EQ(CommandOf(tool->GetId()), MainToolbar()[i]);
        EXPECT_EQ(tool->GetShortHelp().ToStdString(), PromptOf(MainToolbar()[i]).tip);
        EXPECT_EQ(tool->GetLongHelp().ToStdString(), PromptOf(MainToolbar()[i]).prompt);
        EXPECT_EQ(tool->GetNormalBitmap().GetWidth(), 16);
        EXPECT_EQ(tool->GetNormalBitmap().GetHeight(), 15);
    }
    EXPECT_TRUE(frame().GetAcceleratorTable()->IsOk());
    EXPECT_EQ(frame().GetStatusBar()->GetStatusText().ToStdString(), loadString(msg::IdleStatus));
}

// Commands that nobody takes are disabled; the frame's, the application's and the document's
// follow their owners.
TEST_F(ViewerWindow, CommandStates) {
    startWithDrawing();
    const struct {
        int command;
        bool enabled;
    } states[] = {
        {cmd::FileNew, false},         {cmd::EditCut, false},          {cmd::EditUndo, false},
        {cmd::EditPaste, false},       {cmd::NextPane, false},         {cmd::PrevPane, false},
        {cmd::ResetRotation, false},   {cmd::ViewIso, false},          {cmd::Precalculated, false},
        {cmd::WhiteBackground, false}, {cmd::NumberComponents, false}, {cmd::WindowDrawing, false},
        {cmd::HelpIndex, false},       {cmd::ContextHelp, false},      {cmd::AppAbout, true},
        {cmd::AppExit, true},          {cmd::ViewToolbar, true},       {cmd::ViewStatusBar, true},
        {cmd::FileOpen, true},         {cmd::FileSave, true},          {cmd::EditCopy, true},
        {cmd::FilePrint, true},        {cmd::Import, false},  // exchange text from the clipboard only with 3D data
        {cmd::Preferences, true},      {cmd::CadConnection, true},
    };
    for (const auto& s : states) EXPECT_EQ(frame().CommandEnabled(s.command), s.enabled) << s.command;
    EXPECT_TRUE(frame().CommandChecked(cmd::ViewToolbar));
    frame().RunCommand(cmd::ViewToolbar);
    EXPECT_FALSE(frame().CommandChecked(cmd::ViewToolbar));
    EXPECT_FALSE(frame().toolBar()->IsShown());
    frame().RunCommand(cmd::ViewToolbar);
    EXPECT_TRUE(frame().toolBar()->IsShown());
}

// Zoom in up to level 7 by factors of 1.2 with scroll bars, out again, and back to the fit; the
// three commands' states follow the level.
TEST_F(ViewerWindow, ZoomCommandsFollowTheLevel) {
    startWithDrawing();
    auto states = [&] {
        return std::vector<bool>{frame().CommandEnabled(cmd::ZoomAll), frame().CommandEnabled(cmd::ZoomIn),
                                 frame().CommandEnabled(cmd::ZoomOut)};
    };
    EXPECT_EQ(view().zoomLevel(), 0);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    const wxSize fitted = view().GetClientSize();
    EXPECT_EQ(view().GetVirtualSize(), fitted);
    for (int i = 0; i < 8; ++i) frame().RunCommand(cmd::ZoomIn);
    EXPECT_EQ(view().zoomLevel(), 7);
    EXPECT_NEAR(view().core().m_ZoomFactor, 3.5831808, 1e-6);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, true}));
    const DrawViewCore& g = view().core();
    EXPECT_EQ(view().GetVirtualSize(), wxSize(int(std::lround(g.m_ZoomFactor * g.m_ViewWidth)),
                                              int(std::lround(g.m_ZoomFactor * g.m_ViewHeight))));
    frame().RunCommand(cmd::ZoomOut);
    EXPECT_EQ(view().zoomLevel(), 6);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));
    frame().RunCommand(cmd::ZoomAll);
    EXPECT_EQ(view().zoomLevel(), 0);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    frame().RunCommand(cmd::ZoomOut);  // disabled at level 0: nothing happens
    EXPECT_EQ(view().zoomLevel(), 0);
}

// Printing goes to a PDF file through the toolkit's printing, fitted to one page; the view is
// fitted again afterwards.
TEST_F(ViewerWindow, PrintsToAPdfFile) {
    startWithDrawing();
    frame().RunCommand(cmd::ZoomIn);
    wxPrintData data;
    fsys::path pdf = run->path() / "drawing.pdf";
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(pdf.string());
    ASSERT_TRUE(view().Print(data, false));
    auto bytes = meru::fs::readFile(pdf);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 5), "%PDF-");
    EXPECT_NE(bytes->find("/Type /Page"), std::string::npos);
    EXPECT_EQ(view().zoomLevel(), 0);
}

// The stored placement is clamped to the screen; the placement at the close goes back to the
// preferences.
TEST_F(ViewerWindow, PlacementClampedToTheScreen) {
    CappPrefs prefs;
    prefs.m_windowPlacement = {0, 0, 3000, 2000, kShowNormal, 0};
    ASSERT_TRUE(prefs.Save(options.prefsFile));
    startWithDrawing();
    wxRect r = frame().GetRect();
    EXPECT_TRUE(frame().IsShown());
    EXPECT_LE(r.GetRight(), 1024);
    EXPECT_LE(r.GetBottom(), 768);
    EXPECT_GT(r.width, 600);
    app->closeMainWindow();
    ASSERT_TRUE(runUntil([&] { return app->closed(); }));
    ASSERT_EQ(app->shell().prefs().m_windowPlacement.size(), 6u);
    EXPECT_LE(app->shell().prefs().m_windowPlacement[2], 1024);
}

// A q start keeps the window hidden, writes the drawing and closes the window.
TEST_F(ViewerWindow, QuietStartStaysHiddenAndEnds) {
    CappPrefs prefs;
    prefs.m_windowPlacement = {10, 10, 500, 400, kShowNormal, 0};
    ASSERT_TRUE(prefs.Save(options.prefsFile));
    fsys::path out = run->path() / "out.dxf";
    app = std::make_unique<ViewerApp>(&ui);
    ASSERT_EQ(app->InitInstance(
                  {"-q", "-x", file("q.txt", drawCommand(1)).string(), "-f" + out.string(), "-k" + catalog.string()},
                  options),
              ViewerShell::Start::First);
    EXPECT_FALSE(app->frame()->IsShown());
    bool everShown = false;
    ASSERT_TRUE(runUntil([&] {
        everShown = everShown || (app->frame() && app->frame()->IsShown());
        return app->closed();
    }));
    EXPECT_FALSE(everShown);
    EXPECT_TRUE(app->document().m_bBatchWritten);
    EXPECT_TRUE(fsys::exists(out));
}

// The views swap in place: the 3D view takes the drawing view's place and gives it back; the
// predefined views belong to the 3D view only, and the zoom follows the active view's rules.
TEST_F(ViewerWindow, ViewsSwapInPlace) {
    startWithDrawing();
    CappDrawView* drawing = frame().drawView();
    frame().CreateOrActivateFrame(ViewKind::Model);
    ASSERT_EQ(frame().activeView()->kind(), ViewKind::Model);
    EXPECT_FALSE(drawing->IsShown());
    EXPECT_TRUE(frame().activeView()->window()->IsShown());
    EXPECT_TRUE(frame().CommandEnabled(cmd::ViewIso));
    EXPECT_TRUE(frame().CommandEnabled(cmd::ZoomOut));  // the 3D view zooms out at any zoom
    frame().WindowDrawing();                            // 2D data: back to the drawing
    ASSERT_EQ(frame().activeView()->kind(), ViewKind::Drawing);
    EXPECT_EQ(frame().drawView(), drawing);
    EXPECT_TRUE(drawing->IsShown());
    EXPECT_TRUE(frame().CommandEnabled(cmd::ZoomIn));
    EXPECT_FALSE(frame().CommandEnabled(cmd::ViewIso));
    EXPECT_FALSE(frame().CommandEnabled(cmd::ZoomOut));  // the fitted drawing
}

// Timer 2 shows the default output file in the title once.
TEST_F(ViewerWindow, SavedTitleTimer) {
    startWithDrawing();
    app->shell().prefs().m_defaultOutputFile = "/tmp/x.dxf";
    app->startSavedTitleTimer();
    ASSERT_TRUE(runUntil([&] { return frame().GetTitle() == "Saved as '/tmp/x.dxf'! (default output file)"; }, 5s));
    EXPECT_FALSE(app->shell().loop().timerSet(kSavedTitleTimer));
}

// The window's part of the screen, read back from the X server (screen coordinates).
wxImage screenshot(const wxRect& r) {
    std::vector<uint8_t> rgb;
    wxImage image(r.width, r.height);
    if (CaptureScreen(r.x, r.y, r.width, r.height, rgb)) std::copy(rgb.begin(), rgb.end(), image.GetData());
    return image;
}

MATCHER_P2(RgbNear, expected, tolerance, "") {
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(int(arg[i]) - expected[i]) > tolerance) return false;
    return true;
}

std::array<int, 3> rgbAt(const wxImage& image, int x, int y) {
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

// The window as the screen shows it, written as PNG: the menu bar with its texts, the toolbar with
// its pictures and the drawing on the view's blue.
TEST_F(ViewerWindow, ScreenshotShowsMenuToolbarAndDrawing) {
    startWithDrawing();
    frame().Raise();
    frame().Update();
    settle();
    const wxRect all = frame().GetScreenRect();
    wxImage image = screenshot(all);
    std::vector<uint8_t> rgba;
    for (int i = 0; i < all.width * all.height; ++i)
        rgba.insert(rgba.end(), {image.GetData()[3 * i], image.GetData()[3 * i + 1], image.GetData()[3 * i + 2], 255});
    const fsys::path png = meru::testing::outputDir("viewer") / "viewer_window.png";
    ASSERT_TRUE(meru::png::write(png, all.width, all.height, rgba.data()));

    // Reads the PNG back and counts the pixels of a part of the window that match.
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(meru::png::read(png, w, h, px));
    auto count = [&](wxWindow* part, const std::function<bool(int, int, int)>& match) {
        wxRect r = part->GetScreenRect();
        r.Offset(-all.x, -all.y);
        int n = 0;
        for (int y = std::max(r.y, 0); y < std::min(r.GetBottom() + 1, h); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.GetRight() + 1, w); ++x) {
                const uint8_t* p = &px[(size_t(y) * w + x) * 4];
                n += match(p[0], p[1], p[2]);
            }
        return n;
    };
    auto background = [](int r, int g, int b) { return r == 71 && g == 128 && b == 190; };
    const wxRect viewRect = view().GetScreenRect();
    const int viewPixels = viewRect.width * viewRect.height;
    EXPECT_GT(count(&view(), background), viewPixels / 2);
    // The plate's outline: pixels of the view that are neither background nor the origin's white.
    EXPECT_GT(count(&view(),
                    [&](int r, int g, int b) { return !background(r, g, b) && !(r == 255 && g == 255 && b == 255); }),
              100);
    // The toolbar shows the save button's navy disk and the zoom buttons' magnifiers.
    EXPECT_GT(count(frame().toolBar(), [](int r, int g, int b) { return r == 0 && g == 0 && b == 128; }), 50);
    // The menu bar's texts.
    EXPECT_GT(count(frame().GetMenuBar(), [](int r, int g, int b) { return r + g + b < 200; }), 30);
}

// Commands 201 and 112 open the sheets over the main window: Cancel leaves the preferences and
// their file untouched; OK on the CAD connection saves at once.
TEST_F(ViewerWindow, PreferenceSheetCommands) {
    startWithDrawing();
    ASSERT_TRUE(app->shell().prefs().Save(options.prefsFile));
    const auto before = meru::fs::readFile(options.prefsFile);
    auto answer = [](int button, std::function<void(PrefSheetDialog&)> edit) {
        wxTheApp->CallAfter([button, edit] {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<PrefSheetDialog*>(w); d && d->IsModal()) {
                    edit(*d);
                    if (button == wxID_CANCEL || d->Accept()) d->EndModal(button);
                    return;
                }
            ADD_FAILURE() << "no preference sheet";
        });
    };
    answer(wxID_CANCEL, [](PrefSheetDialog& d) {
        dynamic_cast<wxTextCtrl*>(d.control(CappPrefsSheet::kPlace, 1002))->ChangeValue("0.5");
        EXPECT_TRUE(d.CommitControl(CappPrefsSheet::kPlace, 1002));
    });
    frame().RunCommand(cmd::Preferences);
    EXPECT_EQ(app->shell().prefs().m_centerlineCoverage, 1.0);
    EXPECT_EQ(meru::fs::readFile(options.prefsFile), before);
    answer(wxID_OK, [](PrefSheetDialog& d) {
        auto* solidWorks = dynamic_cast<wxRadioButton*>(d.control(CappCADPrefSht::kFormat, 1106));
        solidWorks->SetValue(true);
        wxCommandEvent checked(wxEVT_RADIOBUTTON, 1106);
        checked.SetEventObject(solidWorks);
        solidWorks->GetEventHandler()->ProcessEvent(checked);
    });
    frame().RunCommand(cmd::CadConnection);
    CappPrefs saved;
    ASSERT_TRUE(saved.Load(options.prefsFile));
    EXPECT_EQ(saved.m_cad3D, 37);
}

// The surface over a device context: an arc runs counter-clockwise as the eye sees it, and a
// text's alignment point lies where the alignment says, also for a turned text.
TEST(WxDrawSurfaceTest, ArcDirectionAndTextAlignment) {
    auto inked = [](const wxImage& image, const wxRect& r) {
        int n = 0;
        for (int y = r.y; y < r.GetBottom(); ++y)
            for (int x = r.x; x < r.GetRight(); ++x) n += image.GetRed(x, y) < 128;
        return n;
    };
    auto draw = [](const std::function<void(WxDrawSurface&)>& paint) {
        wxBitmap bitmap(200, 200, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            WxDrawSurface s(dc, false);
            s.setPen(PenStyle::Solid, 1, Rgb{0, 0, 0});
            s.setTextColour(Rgb{0, 0, 0});
            paint(s);
        }
        return bitmap.ConvertToImage();
    };
    // From the right (east) to the top (north): the upper right quarter only.
    wxImage arc = draw([](WxDrawSurface& s) { s.arc({20, 20}, {180, 180}, {180, 100}, {100, 20}); });
    EXPECT_GT(inked(arc, wxRect(100, 0, 100, 100)), 50);
    EXPECT_EQ(inked(arc, wxRect(0, 0, 95, 200)) + inked(arc, wxRect(0, 105, 200, 95)), 0);

    const struct {
        unsigned align;
        int escapement;
        wxRect ink, clear;  // where the text's ink lies, and where none lies
    } texts[] = {
        {ta::Left | ta::Baseline, 0, {100, 60, 100, 40}, {0, 0, 100, 200}},
        {ta::Right | ta::Baseline, 0, {0, 60, 100, 40}, {100, 0, 100, 200}},
        {ta::Left | ta::Top, 0, {100, 100, 100, 40}, {0, 0, 200, 100}},
        {ta::Left | ta::Baseline, 900, {60, 0, 40, 100}, {0, 100, 200, 100}},  // up the page
    };
    for (const auto& t : texts) {
        wxImage image = draw([&](WxDrawSurface& s) {
            int font = s.createFont({20, t.escapement});
            int old = s.selectFont(font);
            s.text({100, 100}, t.align, "HHHH");
            s.selectFont(old);
            s.deleteFont(font);
        });
        EXPECT_GT(inked(image, t.ink), 30) << t.align << " " << t.escapement;
        EXPECT_EQ(inked(image, t.clear), 0) << t.align << " " << t.escapement;
    }
}

// The model view's picture: the gradient's corner colours, the triad's x axis in red and y axis
// in green at 41 pixels from the lower left, the plate in the middle; on the canvas under the
// display as on the off-screen image.
TEST_F(ViewerWindow, ModelViewShowsGradientTriadAndPart) {
    startWithSolid();
    Capp3DView& view = *frame().modelView();
    frame().Raise();
    settle();
    EXPECT_FALSE(view.lowColourDepth());
    const wxSize client = view.GetClientSize();
    // The canvas is on the screen once its first picture is: its top left shows the gradient.
    wxImage onScreen;
    runUntil(
        [&] {
            view.Refresh(false);
            view.Update();
            onScreen = screenshot(wxRect(view.ClientToScreen(wxPoint(0, 0)), client));
            return rgbAt(onScreen, 0, 0) == std::array<int, 3>{136, 169, 255};
        },
        5s);
    std::optional<wxImage> offScreen = view.RenderImage(client.x, client.y, false);
    ASSERT_TRUE(offScreen);
    meru::png::write(meru::testing::outputDir("viewer") / "model_view.png", client.x, client.y,
                     [&] {
                         std::vector<uint8_t> rgba;
                         for (int i = 0; i < client.x * client.y; ++i)
                             rgba.insert(rgba.end(), {onScreen.GetData()[3 * i], onScreen.GetData()[3 * i + 1],
                                                      onScreen.GetData()[3 * i + 2], 255});
                         return rgba;
                     }()
                         .data());
    const int right = client.x - 1, bottom = client.y - 1;
    for (const wxImage* image : std::array<const wxImage*, 2>{&onScreen, &*offScreen}) {
        SCOPED_TRACE(image == &onScreen ? "on screen" : "off screen");
        EXPECT_THAT(rgbAt(*image, 0, bottom), RgbNear(std::array<int, 3>{76, 119, 220}, 3));
        EXPECT_THAT(rgbAt(*image, right, bottom), RgbNear(std::array<int, 3>{66, 99, 170}, 3));
        EXPECT_THAT(rgbAt(*image, right, 0), RgbNear(std::array<int, 3>{96, 129, 250}, 3));
        EXPECT_THAT(rgbAt(*image, 0, 0), RgbNear(std::array<int, 3>{136, 169, 255}, 3));
        EXPECT_EQ(rgbAt(*image, 41 + 20, bottom - 41), (std::array<int, 3>{255, 0, 0}));
        EXPECT_EQ(rgbAt(*image, 41, bottom - 41 - 20), (std::array<int, 3>{0, 255, 0}));
        const auto middle = rgbAt(*image, client.x / 2, client.y / 2);
        EXPECT_GT(middle[0] + middle[1] + middle[2], 600);  // the plate, lit from the eye
    }
    // The view's commands: zoom always, the representation checked as the kernel has it.
    EXPECT_TRUE(frame().CommandEnabled(cmd::ZoomOut));
    EXPECT_TRUE(frame().CommandEnabled(cmd::ViewIso));
    EXPECT_FALSE(frame().CommandEnabled(cmd::NumberComponents));
    frame().RunCommand(cmd::Orthogonal);
    EXPECT_TRUE(frame().CommandChecked(cmd::Orthogonal));
    EXPECT_FALSE(frame().CommandChecked(cmd::Perspective));
}

// The model prints to a PDF page through an off-screen picture; the CSG method afterwards is
// the one before.
TEST_F(ViewerWindow, ModelViewPrintsToAPdfFile) {
    startWithSolid();
    CMRISO13584& k = *app->document().m_MRISO;
    const int method = k.CSGAlg();
    wxPrintData data;
    const fsys::path pdf = run->path() / "model.pdf";
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(pdf.string());
    data.SetOrientation(wxLANDSCAPE);
    data.SetPaperId(wxPAPER_A6);
    ASSERT_TRUE(frame().modelView()->Print(data, false));
    auto bytes = meru::fs::readFile(pdf);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 5), "%PDF-");
    EXPECT_NE(bytes->find("/Subtype /Image"), std::string::npos);
    // The picture at 150 dots per inch of the page, not the file's 300: at most the A6 page's
    // 148 mm across, some 874 pixels.
    const std::size_t width = bytes->find("/Width ");
    ASSERT_NE(width, std::string::npos);
    const int pixels = std::atoi(bytes->c_str() + width + 7);
    EXPECT_GT(pixels, 600);
    EXPECT_LE(pixels, 880);
    EXPECT_EQ(k.CSGAlg(), method);
    // The off-screen context is kept: the next picture of the size is the same, one of another
    // size is drawn in a new one, and the window still draws in its own in between.
    Capp3DView& view = *frame().modelView();
    const std::optional<wxImage> first = view.RenderImage(120, 90, true);
    view.Refresh(false);
    view.Update();
    const std::optional<wxImage> again = view.RenderImage(120, 90, true), other = view.RenderImage(90, 120, true);
    ASSERT_TRUE(first && again && other);
    EXPECT_TRUE(std::equal(first->GetData(), first->GetData() + 120 * 90 * 3, again->GetData()));
    EXPECT_EQ(other->GetWidth(), 90);
    ASSERT_TRUE(frame().modelView()->Print(data, false));
    EXPECT_NE(meru::fs::readFile(pdf).value_or("").find("/Subtype /Image"), std::string::npos);
}

// A drag with the left button turns the model; the status bar shows the Ctrl note meanwhile.
TEST_F(ViewerWindow, ModelViewTurnsWithTheMouse) {
    startWithSolid();
    Capp3DView& view = *frame().modelView();
    auto send = [&](wxEventType type, int x, int y, bool left) {
        wxMouseEvent e(type);
        e.SetPosition(wxPoint(x, y));
        e.m_leftDown = left;
        e.SetEventObject(&view);
        view.ProcessWindowEvent(e);
    };
    send(wxEVT_LEFT_DOWN, 100, 100, true);
    EXPECT_EQ(ui.journal().back(), "status: Press CTRL to rotate round the z-axis.");
    send(wxEVT_MOTION, 130, 100, true);
    send(wxEVT_LEFT_UP, 130, 100, false);
    EXPECT_GT((view.core().ModelRotation() ^ CVec3(0, 0, 1)).x, 0.4);
    EXPECT_EQ(ui.journal().back(), "status: " + loadString(msg::IdleStatus));
}

// "Precalculated representation" runs the worker in the progress dialog and switches to the
// meshes; a cancelled dialog keeps the image-based display.
TEST_F(ViewerWindow, PrecalculatedRunsTheWorkerInTheProgressDialog) {
    startWithSolid();
    CMRISO13584& k = *app->document().m_MRISO;
    meru::viewer::testing::AddBlockDifference(k);
    frame().RunCommand(cmd::Simplified);

    app->document().m_bCSGPending = true;
    CsgProgressDialog* seen = nullptr;
    wxTheApp->CallAfter([&] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<CsgProgressDialog*>(w)) seen = d;
        if (!seen) return;
        EXPECT_EQ(seen->GetTitle(), "Note");
        EXPECT_EQ(seen->percentText()->GetLabel(), "0 %");
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        seen->GetEventHandler()->ProcessEvent(cancel);
    });
    frame().RunCommand(cmd::Precalculated);  // modal until cancelled
    EXPECT_NE(seen, nullptr);
    EXPECT_FALSE(k.CSGValid());
    EXPECT_EQ(k.CSGAlg(), 1);
    EXPECT_TRUE(frame().CommandChecked(cmd::Simplified));

    app->document().m_bCSGPending = true;
    frame().RunCommand(cmd::Precalculated);  // modal until the worker is done
    EXPECT_TRUE(k.CSGValid());
    EXPECT_EQ(k.CSGAlg(), 2);
    EXPECT_FALSE(app->document().m_bCSGPending);
    EXPECT_TRUE(frame().CommandChecked(cmd::Precalculated));
}

// The two statics carry a bold Arial asked for 15 pixels high. Which face answers "Arial" and how
// many pixels it then measures is the font substitution's choice (a machine without Arial gives
// another face, 14 pixels high), so the statics are held against the font the toolkit makes of
// the same request, and against the dialog's own font, which they must not keep.
TEST(AboutBox, PictureNameAndVersionInBoldArial) {
    AboutDialog dialog(nullptr);
    const wxFont asked(wxFontInfo(wxSize(0, 15)).FaceName("Arial").Bold());
    ASSERT_FALSE(asked.GetFaceName().empty());
    for (int id : {kAboutTitleStatic, kAboutVersionStatic}) {
        auto* text = dynamic_cast<wxStaticText*>(dialog.FindWindow(id));
        ASSERT_NE(text, nullptr) << id;
        const wxFont font = text->GetFont();
        EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(font.GetFaceName(), asked.GetFaceName());
        EXPECT_EQ(font.GetPixelSize(), asked.GetPixelSize());
        EXPECT_NE(font.GetNativeFontInfoDesc(), dialog.GetFont().GetNativeFontInfoDesc());
    }
    EXPECT_EQ(static_cast<wxStaticText*>(dialog.FindWindow(kAboutVersionStatic))->GetLabel().ToStdString(),
              std::string("Version ") + kProgramVersion);
    EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
}

// The program itself under the display: a q start opens no window (it runs as without a
// display), writes its drawing and ends with code 0.
TEST_F(ViewerWindow, ProgramQuietRunEndsAfterWritingTheDrawing) {
    process::SpawnOptions spawn;
    spawn.env = {{"HOME", run->path().string()},
                 {"XDG_CONFIG_HOME", run->path().string()},
                 {"XDG_RUNTIME_DIR", run->path().string()},
                 {"MERU_MACHINE_CONFIG", (run->path() / "machine.ini").string()},
                 {"MERU_TRACE", "1"}};
    fsys::path out = run->path() / "program.dxf";
    fsys::path cmd = file("program.txt", drawCommand(2));
    auto r = process::run(TSRNKIV_PROGRAM, {"-q", "-x", cmd.string(), "-f" + out.string(), "-k" + catalog.string()},
                          spawn, std::chrono::minutes(2));
    EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
    EXPECT_TRUE(fsys::exists(out));
    EXPECT_EQ(r.err.find("main window:"), std::string::npos) << r.err;
    EXPECT_FALSE(fsys::exists(cmd));  // the command file goes once its part is written
}

}  // namespace
}  // namespace meru::viewer::gui
