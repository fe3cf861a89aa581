// The viewer's dialogs under a display, with a fixture icon set: the characteristic dialogs
// through the wx user interface (icons on and off), the part view dialog and the preference
// sheets; each is photographed and the picture checked for what it must show.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include <dlfcn.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/textctrl.h>

#include "catalog_fixtures.h"
#include "meru/fs.h"
#include "meru/png.h"
#include "meru/testing/support.h"
#include "meru/viewer/catalog_glue.h"
#include "meru/viewer/characteristic_dialogs.h"
#include "meru/viewer/gui/char_dialogs.h"
#include "meru/viewer/gui/part_icons_dialog.h"
#include "meru/viewer/gui/pref_sheet_dialog.h"
#include "meru/viewer/gui/wx_viewer_ui.h"
#include "meru/viewer/viewer_wdb.h"

namespace meru::viewer::gui {
namespace {

namespace fsys = std::filesystem;
using namespace std::chrono_literals;
using namespace meru::viewer::testing;

void pump(std::chrono::milliseconds time = 300ms) {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        loop.DispatchTimeout(10);
        wxTheApp->ProcessIdle();
    }
}

// The window as the screen shows it, written as PNG under the test output; the pixels (RGB).
struct Shot {
    int width = 0, height = 0;
    wxRect screen;
    std::vector<uint8_t> rgb;
    // Pixels of a window's part of the shot that match.
    int count(wxWindow* part, const std::function<bool(const uint8_t*)>& match) const {
        wxRect r = part->GetScreenRect();
        r.Offset(-screen.x, -screen.y);
        int n = 0;
        for (int y = std::max(r.y, 0); y < std::min(r.GetBottom() + 1, height); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.GetRight() + 1, width); ++x) {
                const uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
                n += match(p);
            }
        return n;
    }
};

// The toolkit renders the window's widgets into an image of our own (not the shared virtual
// screen, where windows of other tests may lie on top). Its functions are looked up in the
// running process, which holds the toolkit through wx.
template <class F>
F* symbol(const char* name) {
    void* f = dlsym(RTLD_DEFAULT, name);
    EXPECT_NE(f, nullptr) << name;
    return reinterpret_cast<F*>(f);
}

Shot photograph(wxWindow& window, const std::string& name) {
    window.Raise();
    window.Refresh();
    window.Update();
    pump();
    using Widget = void;
    using Surface = void;
    using Context = void;
    auto* width = symbol<int(Widget*)>("gtk_widget_get_allocated_width");
    auto* height = symbol<int(Widget*)>("gtk_widget_get_allocated_height");
    auto* draw = symbol<void(Widget*, Context*)>("gtk_widget_draw");
    auto* create = symbol<Surface*(int, int, int)>("cairo_image_surface_create");
    auto* context = symbol<Context*(Surface*)>("cairo_create");
    auto* flush = symbol<void(Surface*)>("cairo_surface_flush");
    auto* data = symbol<unsigned char*(Surface*)>("cairo_image_surface_get_data");
    auto* stride = symbol<int(Surface*)>("cairo_image_surface_get_stride");
    auto* destroyContext = symbol<void(Context*)>("cairo_destroy");
    auto* destroySurface = symbol<void(Surface*)>("cairo_surface_destroy");
    Shot shot;
    if (!width || !draw || !create || !data) return shot;
    Widget* widget = window.GetHandle();
    shot.screen = window.GetScreenRect();
    shot.width = width(widget), shot.height = height(widget);
    constexpr int kRgb24 = 1;  // 32 bits a pixel: 0x00RRGGBB
    Surface* surface = create(kRgb24, shot.width, shot.height);
    Context* cr = context(surface);
    draw(widget, cr);
    flush(surface);
    const unsigned char* pixels = data(surface);
    const int rowBytes = stride(surface);
    std::vector<uint8_t> rgba;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            uint32_t v;
            std::memcpy(&v, pixels + size_t(y) * rowBytes + 4 * x, 4);
            const uint8_t r = uint8_t(v >> 16), g = uint8_t(v >> 8), b = uint8_t(v);
            shot.rgb.insert(shot.rgb.end(), {r, g, b});
            rgba.insert(rgba.end(), {r, g, b, 255});
        }
    destroyContext(cr);
    destroySurface(surface);
    EXPECT_TRUE(
        meru::png::write(meru::testing::outputDir("viewer") / (name + ".png"), shot.width, shot.height, rgba.data()));
    return shot;
}

std::function<bool(const uint8_t*)> exactly(Rgb c) {
    return [c](const uint8_t* p) { return p[0] == c.r && p[1] == c.g && p[2] == c.b; };
}
// The default drawing colour (166, 202, 240) on the teal background, smoothed edges included.
bool drawingInk(const uint8_t* p) { return p[2] > 150 && p[2] - p[0] > 40; }

// Runs `inside` once the modal dialog of type D is up, from within its own event loop.
template <class D>
void whenShown(std::function<void(D&)> inside) {
    wxTheApp->CallAfter([inside] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<D*>(w); d && d->IsModal()) {
                inside(*d);
                return;
            }
        ADD_FAILURE() << "no modal dialog";
    });
}

// The wx user interface with an active view, over preferences that show icons in dialogs.
class AnswerUi : public WxViewerUi {
public:
    explicit AnswerUi(const CappPrefs& prefs) : WxViewerUi([] { return nullptr; }, [&prefs] { return &prefs; }) {}
    bool hasActiveView() const override { return true; }
};

class ViewerDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run_);
        prefs_.m_flags |= CappPrefs::kFlagShowIconsInDialogs;
        ASSERT_TRUE(icons_.LoadIconData("PVIEW", cw::buildIconFile(viewIconRecords())));
        SetActiveIconList(&icons_);
    }
    void TearDown() override {
        SetActiveIconList(nullptr);
        resetCatalogGlue();
        resetWdbFiles();
    }
    IconColours colours() const { return IconColours::Of(prefs_); }

    std::optional<meru::fs::RunFolder> run_ = meru::fs::RunFolder::create("viewerdialogs");
    CappPrefs prefs_;
    CappIconList icons_;
};

// Dialog 105: six alternatives with icons scroll from 0 to 2; a click into a cell chooses the
// entry at scroll position + cell.
TEST_F(ViewerDialogs, IconSelectionChoosesByCell) {
    AnswerUi ui(prefs_);
    ScopedViewerUi scoped(ui);
    whenShown<CappCharSelectDlg>([&](CappCharSelectDlg& d) {
        ASSERT_NE(d.icons(), nullptr);
        auto* bar = dynamic_cast<wxScrollBar*>(d.FindWindow(kIconScroll));
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->IsShown());
        EXPECT_EQ(bar->GetRange(), 3);
        d.Scroll(ScrollCode::PageDown);
        EXPECT_EQ(d.scrollPosition(), 2);
        Shot shot = photograph(d, "dialog_105");
        EXPECT_GT(shot.count(d.icons(), drawingInk), 40) << "line drawings in the cells";
        EXPECT_GT(shot.count(d.icons(), exactly(colours().background)), 1000);
        d.ClickCell(1);
    });
    EXPECT_EQ(AskCharacteristicChoice("Form", {"Form A", "x", "Form B", "Form C", "Form D", "Form E", "Form F"}), 4);
}

// Dialogs 107 and 106: the characteristic's icon beside the value; with icons switched off in
// the preferences the plain dialog asks, though the icon exists.
TEST_F(ViewerDialogs, ValueInputWithAndWithoutIcon) {
    AnswerUi ui(prefs_);
    ScopedViewerUi scoped(ui);
    whenShown<CappCharInputDlg>([&](CappCharInputDlg& d) {
        ASSERT_NE(d.icon(), nullptr);
        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(d.FindWindow(kValueEdit))->GetValue(), "3");
        dynamic_cast<wxTextCtrl*>(d.FindWindow(kValueEdit))->ChangeValue("4.5");
        Shot shot = photograph(d, "dialog_107");
        EXPECT_GT(shot.count(d.icon(), drawingInk), 20);
        d.EndModal(wxID_OK);
    });
    std::string value;
    EXPECT_EQ(AskCharacteristicValue("Diameter", "[1:5]", 2, "3", value), 0);
    EXPECT_EQ(value, "4.5");

    prefs_.m_flags &= ~CappPrefs::kFlagShowIconsInDialogs;
    value.clear();
    whenShown<CappCharInputDlg>([&](CappCharInputDlg& d) {
        EXPECT_EQ(d.icon(), nullptr) << "dialog 106";
        photograph(d, "dialog_106");
        d.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(AskCharacteristicValue("Diameter", "[1:5]", 2, "3", value), -1);
    whenShown<CappCharSelectDlg>([&](CappCharSelectDlg& d) {
        EXPECT_EQ(d.icons(), nullptr) << "dialog 104";
        photograph(d, "dialog_104");
        d.EndModal(wxID_OK);
    });
    EXPECT_EQ(AskCharacteristicChoice("Form", {"Form A", "Form B"}), 1);
}

// Dialog 164: the lists over the table's view options, the highlighted icon in the selected
// colour, the scroll bar for eight icons, and a faulty position text that keeps it open.
TEST_F(ViewerDialogs, PartViewDialog) {
    HeadlessUi journal;
    ScopedViewerUi scoped(journal);
    wdbFiles().setCatalogPath(run_->path());
    writeDatabase(run_->path() / "views.WDB", {viewOptionsStandard()});
    ASSERT_EQ(catalogGlue().CatOpenTable("PVIEW"), 0);
    icons_.SelectIcons("PART");
    CappPartIconsModel model(&icons_, "PART", {});
    CappPartIconsDlg dialog(nullptr, model, colours(), 1024);
    dialog.Show();
    EXPECT_EQ(dialog.list(0)->GetCount(), 3u);
    EXPECT_EQ(dialog.list(1)->GetStringSelection(), "Var one");
    EXPECT_TRUE(dialog.scrollBar()->IsShown());
    EXPECT_EQ(dialog.position()->GetValue(), "0,0,0");

    wxCommandEvent top(wxEVT_CHOICE, CappPartIconsModel::kFirstList);
    top.SetInt(1);
    top.SetEventObject(dialog.list(0));
    dialog.list(0)->GetEventHandler()->ProcessEvent(top);
    EXPECT_EQ(model.selection().view, 3);
    EXPECT_EQ(dialog.list(2)->GetStringSelection(), "State four");
    EXPECT_EQ(dialog.icons()->selectedCell(), 1);
    Shot shot = photograph(dialog, "dialog_164");
    const int side = dialog.icons()->grid().cellSide();
    EXPECT_GT(shot.count(dialog.icons(), exactly(colours().selected)), side * side / 2) << "the highlighted cell";
    EXPECT_GT(shot.count(dialog.icons(), drawingInk), 100);

    dialog.position()->SetValue("1,x,0");
    EXPECT_FALSE(dialog.ConfirmCreate());
    EXPECT_EQ(journal.linesWith("status: Input error").size(), 1u);
    dialog.position()->SetValue("10,20,90");
    EXPECT_TRUE(dialog.ConfirmCreate());
    EXPECT_EQ(model.selection().position, "10,20,90");
}

// The preference sheet: "Color: Blue" for "narrow" on "Lines" comes back as the colour code; a
// refused number keeps the page; the sheet remembers its page.
TEST_F(ViewerDialogs, PreferencesSheet) {
    CappPrefs prefs;
    {
        CappPrefsSheet sheet;
        sheet.Closed(CappPrefsSheet::kLines);
        sheet.Exchange(prefs, true);
        PrefSheetDialog dialog(nullptr, sheet);
        std::vector<wxString> messages;
        dialog.showMessage = [&](const wxString& m) { messages.push_back(m); };
        dialog.Show();
        EXPECT_EQ(dialog.notebook()->GetSelection(), CappPrefsSheet::kLines);
        EXPECT_EQ(dialog.notebook()->GetPageCount(), 5u);
        EXPECT_EQ(dynamic_cast<wxComboBox*>(dialog.control(CappPrefsSheet::kLines, 1012))->GetValue(), "CONTINUOUS");
        dialog.ChooseSelector(CappPrefsSheet::kLines, Selector::Width, 2);
        auto* layer = dynamic_cast<wxComboBox*>(dialog.control(CappPrefsSheet::kLines, 1014));
        ASSERT_NE(layer, nullptr);
        layer->SetValue("Color: Blue");
        EXPECT_TRUE(dialog.CommitControl(CappPrefsSheet::kLines, 1014));
        photograph(dialog, "prefs_lines");
        ASSERT_TRUE(dialog.Accept());
        sheet.Exchange(prefs, false);

        dialog.notebook()->SetSelection(CappPrefsSheet::kPlace);
        auto* coverage = dynamic_cast<wxTextCtrl*>(dialog.control(CappPrefsSheet::kPlace, 1002));
        coverage->ChangeValue("-1");
        EXPECT_FALSE(dialog.Accept());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Please enter a number between 0 and 1e+99.");
        dialog.notebook()->SetSelection(CappPrefsSheet::k3DView);
        // The refused page comes back once the change has been handled.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (dialog.notebook()->GetSelection() != CappPrefsSheet::kPlace && std::chrono::steady_clock::now() < end)
            pump(50ms);
        EXPECT_EQ(dialog.notebook()->GetSelection(), CappPrefsSheet::kPlace) << "the page stays";
        coverage->ChangeValue("0.5");
        EXPECT_TRUE(dialog.Accept());
    }
    EXPECT_EQ(prefs.m_dxfLayers[2], std::string("\xFF\x24"));
    EXPECT_EQ(CappPrefsSheet().startPage(), CappPrefsSheet::kPlace);
    CappPrefsSheet again;
    again.Exchange(prefs, true);
    PrefSheetDialog reopened(nullptr, again);
    reopened.ChooseSelector(CappPrefsSheet::kLines, Selector::Width, 2);
    EXPECT_EQ(dynamic_cast<wxComboBox*>(reopened.control(CappPrefsSheet::kLines, 1014))->GetValue(), "Color: Blue");
}

// The CAD-connection sheet: the radio "SolidWorks 2004" is CAD system 37; a CADdy++ width of -5
// is shown and stored as -1; every page is photographed and fits the screen.
TEST_F(ViewerDialogs, CadConnectionSheet) {
    CappPrefs prefs;
    CappCADPrefSht sheet;
    sheet.Exchange(prefs, true);
    PrefSheetDialog dialog(nullptr, sheet);
    dialog.Show();
    EXPECT_LE(dialog.GetSize().x, 1024);
    EXPECT_LE(dialog.GetSize().y, 768);
    auto* solidWorks = dynamic_cast<wxRadioButton*>(dialog.control(CappCADPrefSht::kFormat, 1106));
    ASSERT_NE(solidWorks, nullptr);
    EXPECT_EQ(solidWorks->GetLabel(), "SolidWorks 2004");
    EXPECT_FALSE(dialog.control(CappCADPrefSht::kFormat, 1104)->IsShown()) << "CADBAS is hidden";
    solidWorks->SetValue(true);
    wxCommandEvent checked(wxEVT_RADIOBUTTON, 1106);
    checked.SetEventObject(solidWorks);
    solidWorks->GetEventHandler()->ProcessEvent(checked);
    dialog.notebook()->SetSelection(CappCADPrefSht::kFormat);
    photograph(dialog, "cad_format");
    dialog.notebook()->SetSelection(CappCADPrefSht::kCaddy);
    auto* width = dynamic_cast<wxTextCtrl*>(dialog.control(CappCADPrefSht::kCaddy, 1002));
    width->ChangeValue("-5");
    EXPECT_TRUE(dialog.CommitControl(CappCADPrefSht::kCaddy, 1002));
    EXPECT_EQ(width->GetValue(), "-1");
    for (int page = CappCADPrefSht::kUstn; page <= CappCADPrefSht::kMega; ++page) {
        dialog.notebook()->SetSelection(static_cast<size_t>(page));
        EXPECT_EQ(dialog.notebook()->GetSelection(), page);
        photograph(dialog, "cad_page_" + std::to_string(page));
    }
    ASSERT_TRUE(dialog.Accept());
    sheet.Exchange(prefs, false);
    EXPECT_EQ(prefs.m_cad3D, 37);
    EXPECT_EQ(prefs.m_caddyWidths[0], -1.0);
}

}  // namespace
}  // namespace meru::viewer::gui
