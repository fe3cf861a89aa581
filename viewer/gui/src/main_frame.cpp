/*
 * Builds the main window with its menu, toolbar, status bar and accelerators from resource tables,
 * and routes commands between the window, the current view, the application and the document.
 * Command numbers go to the toolkit through WxId and come back through CommandOf. stateOf decides
 * whether a command is enabled or checked, and both the update handler and OnCommand rely on it.
 * The frame keeps up to two views, one shown and one hidden, and swaps them when the other kind is
 * wanted. Closing stores the window placement in the preferences, from which InitialShowWindow
 * takes it.
 */
#include "meru/viewer/gui/main_frame.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <wx/accel.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "meru/trace.h"
#include "meru/viewer/dib.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/gui/draw_view.h"
#include "meru/viewer/gui/model_view.h"
#include "meru/viewer/gui/viewer_app.h"
#include "meru/viewer/gui/wx_text.h"
#include "meru/viewer/viewer_strings.h"

namespace meru::viewer::gui {
namespace {

// The bounds of the event bindings in the constructor. They apply to toolkit ids, so a high
// command is tested after WxId has reduced it.
constexpr int kFirstCommand = 100;
constexpr int kLastCommand = 32766;
constexpr int kHighCommands = 32768;

// The images of a toolbar bitmap, 16 x 15 each, pure green replaced by the button face.
std::vector<wxBitmap> toolbarImages(int resource) {
    CDib dib;
    std::vector<wxBitmap> out;
    // An empty list is a valid result: CreateToolbar then uses blank buttons.
    if (!dib.LoadResource(resource)) return out;
    std::vector<uint8_t> rgb = dib.ToRgb();
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    // Steps through the pixels as triples of red, green and blue; only an exact (0, 255, 0) is
    // replaced.
    for (size_t i = 0; i < rgb.size(); i += 3)
        if (rgb[i] == 0 && rgb[i + 1] == 255 && rgb[i + 2] == 0)
            rgb[i] = face.Red(), rgb[i + 1] = face.Green(), rgb[i + 2] = face.Blue();
    wxImage all(dib.Width(), dib.Height());
    std::copy(rgb.begin(), rgb.end(), all.GetData());
    // A remainder narrower than one image is left out: a bitmap 40 wide gives two images of 16.
    for (int x = 0; x + kToolbarImageWidth <= dib.Width(); x += kToolbarImageWidth)
        out.emplace_back(all.GetSubImage(wxRect(x, 0, kToolbarImageWidth, kToolbarImageHeight)));
    return out;
}

// Keys outside this list, such as letters, pass through unchanged.
int wxKeyOf(int key) {
    switch (key) {
    case key::Insert: return WXK_INSERT;
    case key::Delete: return WXK_DELETE;
    case key::Back: return WXK_BACK;
    case key::F1: return WXK_F1;
    case key::F6: return WXK_F6;
    default: return key;
    }
}

// The commands whose menu entries and buttons show a check mark: the bars, the mouse action, the
// projection, the representation and the numbering of assembly parts.
constexpr int kCheckCommands[] = {cmd::ViewToolbar, cmd::ViewStatusBar, cmd::MouseRotates,    cmd::MouseShifts,
                                  cmd::Orthogonal,  cmd::Perspective,   cmd::Simplified,      cmd::Complete,
                                  cmd::CsgBoxes,    cmd::Precalculated, cmd::NumberComponents};

bool isCheckCommand(int id) { return std::ranges::find(kCheckCommands, id) != std::end(kCheckCommands); }

wxItemKind kindOf(int id) { return isCheckCommand(id) ? wxITEM_CHECK : wxITEM_NORMAL; }

// The resources write the modifier keys of an entry's shortcut in German ("\tStrg+C"); the
// toolkit reads the English names.
constexpr std::pair<std::string_view, std::string_view> kModifierNames[] = {
    {"Strg+", "Ctrl+"}, {"Umschalt+", "Shift+"}, {"Entf", "Del"}, {"Einfg", "Ins"}};

// Only the part after the tab is translated, so the entry's caption keeps its words. "\tStrg+Entf"
// becomes "\tCtrl+Del". Each search resumes behind the text just inserted, and a text without a
// tab comes back as it was.
std::string menuText(std::string_view text) {
    std::string out(text);
    const size_t tab = out.find('\t');
    if (tab == std::string::npos) return out;
    for (const auto& [german, english] : kModifierNames)
        for (size_t at = out.find(german, tab); at != std::string::npos; at = out.find(german, at + english.size()))
            out.replace(at, german.size(), english);
    return out;
}

// Calls itself for nested popups. An entry with a popup is treated as a submenu before the
// separator test, and its own command is not used. The menus are handed to the toolkit, which
// deletes them with the menu bar.
void appendEntries(wxMenu* menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& e : entries) {
        if (!e.popup.empty()) {
            auto* sub = new wxMenu;
            appendEntries(sub, e.popup);
            menu->AppendSubMenu(sub, ToWx(e.text));
        } else if (e.separator()) {
            menu->AppendSeparator();
        } else {
            // The item kind has to be fixed here, because the toolkit accepts a check mark only on
            // an item created as checkable.
            menu->Append(WxId(e.command), ToWx(menuText(e.text)), ToWx(PromptOf(e.command).prompt), kindOf(e.command));
        }
    }
}

}  // namespace

// Brings commands from 32768 up into the toolkit's smaller id range: 57600 becomes 24832. Lower
// commands keep their number.
int WxId(int command) { return command >= kHighCommands ? command - kHighCommands : command; }
// Reverses WxId by treating ids from 24576 up as high commands: 24832 becomes 57600 again. Only
// commands below 24576 or from 57344 up survive the round trip, so new command numbers must stay
// out of the gap.
int CommandOf(int wxId) { return wxId >= kHighCommands - 8192 ? wxId + kHighCommands : wxId; }

CMainFrame::CMainFrame(ViewerApp& app)
    : wxFrame(nullptr, wxID_ANY, "Tessaron-KIV", wxDefaultPosition, wxSize(800, 600)), app_(app) {
    CreateMenu();
    CreateToolbar();
    CreateStatusBar(1);
    SetStatusText(ToWx(loadString(msg::IdleStatus)));
    CreateAccelerators();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    auto* view = new CappDrawView(this, app_.document());
    sizer->Add(view, 1, wxEXPAND);
    // The frame starts with a drawing view, so view_ is set before any event is bound;
    // CreateOrActivateFrame depends on a view being there to replace.
    view_ = view;
    Bind(wxEVT_MENU, &CMainFrame::OnCommand, this, kFirstCommand, kLastCommand);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this, kFirstCommand, kLastCommand);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_MENU_HIGHLIGHT, &CMainFrame::OnMenuHighlight, this);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateMenu() {
    auto* bar = new wxMenuBar;
    for (const MenuEntry& popup : MainMenu()) {
        auto* menu = new wxMenu;
        appendEntries(menu, popup.popup);
        bar->Append(menu, ToWx(popup.text));
    }
    SetMenuBar(bar);
}

void CMainFrame::CreateToolbar() {
    toolbar_ = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_TOP);
    toolbar_->SetToolBitmapSize(wxSize(kToolbarImageWidth, kToolbarImageHeight));
    std::vector<wxBitmap> normal = toolbarImages(kToolbarBitmap);
    std::vector<wxBitmap> disabled = toolbarImages(kToolbarDisabledBitmap);
    // Counts buttons only: separators take no image from the bitmaps, so the index must not
    // advance for them.
    size_t image = 0;
    for (int id : MainToolbar()) {
        if (id == 0) {
            toolbar_->AddSeparator();
            continue;
        }
        CommandPrompt p = PromptOf(id);
        wxBitmap bmp = image < normal.size() ? normal[image] : wxBitmap(kToolbarImageWidth, kToolbarImageHeight);
        // With no disabled image of its own, the button's disabled look is left to the toolkit.
        wxBitmap off = image < disabled.size() ? disabled[image] : wxNullBitmap;
        ++image;
        toolbar_->AddTool(WxId(id), ToWx(p.tip), bmp, off, kindOf(id), ToWx(p.tip), ToWx(p.prompt));
    }
    // The toolkit needs this call after the last tool has been added for the buttons to appear.
    toolbar_->Realize();
}

void CMainFrame::CreateAccelerators() {
    std::vector<wxAcceleratorEntry> entries;
    for (const Accelerator& a : MainAccelerators()) {
        int flags = (a.modifiers & Accelerator::Ctrl ? wxACCEL_CTRL : 0) |
                    (a.modifiers & Accelerator::Shift ? wxACCEL_SHIFT : 0) |
                    (a.modifiers & Accelerator::Alt ? wxACCEL_ALT : 0);
        entries.emplace_back(flags, wxKeyOf(a.key), WxId(a.command));
    }
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

// The kind is tested before the cast, so callers get null while the model view is the current one.
CappDrawView* CMainFrame::drawView() const {
    return view_ && view_->kind() == ViewKind::Drawing ? static_cast<CappDrawView*>(view_) : nullptr;
}

Capp3DView* CMainFrame::modelView() const {
    return view_ && view_->kind() == ViewKind::Model ? static_cast<Capp3DView*>(view_) : nullptr;
}

// Shows the view of the given kind. The current view only takes the focus; a hidden one of that
// kind is used again, and otherwise a new one is created. The replaced view is hidden, not
// destroyed, so switching back and forth creates each kind at most once.
void CMainFrame::CreateOrActivateFrame(ViewKind kind) {
    if (view_ && view_->kind() == kind) {
        view_->window()->SetFocus();
        return;
    }
    FrameView* next = hiddenView_ && hiddenView_->kind() == kind ? hiddenView_ : nullptr;
    if (!next) {
        if (kind == ViewKind::Drawing)
            next = new CappDrawView(this, app_.document());
        else
            next = new Capp3DView(this, app_);
    }
    FrameView* old = view_;
    // The old view leaves the sizer before the new one enters, so that the two never share the
    // client area; Layout then gives the new view its size.
    GetSizer()->Detach(old->window());
    old->window()->Hide();
    GetSizer()->Add(next->window(), 1, wxEXPAND);
    next->window()->Show();
    view_ = next;
    hiddenView_ = old;
    Layout();
    // The new view is the active one and takes the keys: left on the hidden view, the focus
    // would leave the frame's accelerators without a window to reach them through.
    next->window()->SetFocus();
    // Hint 0 is sent because a view that was hidden has missed the updates meanwhile:
    // UpdateAllViews reaches the current view only.
    view_->onUpdate(0);
}

void CMainFrame::WindowDrawing() {
    CreateOrActivateFrame(app_.document().in.m_b3Dats ? ViewKind::Model : ViewKind::Drawing);
}

void CMainFrame::UpdateAllViews(int hint) {
    if (view_) view_->onUpdate(hint);
}

void CMainFrame::ShowStatusMessage(const wxString& text) { SetStatusText(text); }

void CMainFrame::InitialShowWindow(int32_t showCmd, bool quiet) {
    // The frame was built with a drawing view; if the document holds a 3D model by now, the view
    // is changed before the window appears.
    if (app_.document().in.m_b3Dats && view_->kind() == ViewKind::Drawing) CreateOrActivateFrame(ViewKind::Model);
    wxRect screen = wxDisplay(0u).GetGeometry();
    InitialShow s = meru::viewer::InitialShowWindow(WindowPlacement::FromRecord(app_.shell().prefs().m_windowPlacement),
                                                    showCmd, screen.width, screen.height, quiet);
    if (s.placement) {
        const WindowPlacement& p = *s.placement;
        // Without the flag a coordinate of -1 would mean "leave as is" to the toolkit, though it
        // is a valid position for a window slightly off the screen.
        SetSize(p.left, p.top, p.right - p.left, p.bottom - p.top, wxSIZE_ALLOW_MINUS_ONE);
    }
    trace::printf("main window: %s", s.showCmd == kShowHide ? "hidden" : "shown");
    switch (s.showCmd) {
    // Returns early, as the Show at the end would make the window visible again.
    case kShowHide: Hide(); return;
    case kShowMinimized: Iconize(true); break;
    case kShowMaximized: Maximize(true); break;
    default: break;
    }
    Show(true);
}

// Right and bottom are stored as sums, which InitialShowWindow turns back into a size: x = 100 and
// width = 800 are kept as 100 and 900. The maximized state is tested before the minimized one. The
// placement has to be recorded before Destroy, while the window can still be queried.
void CMainFrame::OnClose(wxCloseEvent&) {
    wxRect r = GetRect();
    WindowPlacement p{r.x,
                      r.y,
                      r.x + r.width,
                      r.y + r.height,
                      IsMaximized()  ? kShowMaximized
                      : IsIconized() ? kShowMinimized
                                     : kShowNormal,
                      IsMaximized() ? kPlacementRestoreToMaximized : 0};
    app_.shell().prefs().m_windowPlacement = p.ToRecord();
    app_.frameClosed();
    Destroy();
}

// Asks in a fixed order: the view, the frame's own commands, the application, then the document.
// The first view answer marked as handled is final, even if it says disabled. A command that
// nobody enables ends up disabled.
ViewCommandState CMainFrame::stateOf(int id) {
    if (view_) {
        ViewCommandState s = view_->updateCommand(id);
        if (s.handled) return s;
    }
    switch (id) {
    case cmd::ViewToolbar: return {true, true, toolbar_ && toolbar_->IsShown(), true};
    case cmd::ViewStatusBar: return {true, true, GetStatusBar() && GetStatusBar()->IsShown(), true};
    case cmd::AppExit: return {true, true};
    case cmd::WindowDrawing: return {true, false};  // reached through the document only
    default: break;
    }
    if (app_.IsCommandEnabled(id)) return {true, true};
    return {true, app_.document().IsCommandEnabled(id)};
}

// Sends the same update event that the toolkit sends for menus and buttons, so the answer matches
// what the user sees. GetSetEnabled is tested too, because an id outside the bound range reaches
// no handler here and must not count as enabled.
bool CMainFrame::CommandEnabled(int id) {
    wxUpdateUIEvent event(WxId(id));
    event.SetEventObject(this);
    ProcessWindowEvent(event);
    return event.GetSetEnabled() && event.GetEnabled();
}

// GetSetChecked is true only when stateOf reported the command as checkable.
bool CMainFrame::CommandChecked(int id) {
    wxUpdateUIEvent event(WxId(id));
    event.SetEventObject(this);
    ProcessWindowEvent(event);
    return event.GetSetChecked() && event.GetChecked();
}

// Takes the same path as a menu choice, including the enabled test in OnCommand, so a disabled
// command does nothing.
void CMainFrame::RunCommand(int id) {
    wxCommandEvent event(wxEVT_MENU, WxId(id));
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
    ViewCommandState s = stateOf(CommandOf(event.GetId()));
    event.Enable(s.enabled);
    // Check is called for checkable commands only, since the other items were created without a
    // check mark.
    if (s.checkable) event.Check(s.checked);
}

void CMainFrame::OnCommand(wxCommandEvent& event) {
    const int id = CommandOf(event.GetId());
    // Asks again at the moment of execution, since accelerators and RunCommand can deliver a
    // command whose menu entry is disabled.
    if (!stateOf(id).enabled) return;
    // The view comes first, as in stateOf. A command it declines goes on to the frame, then to the
    // application and last to the shell.
    if (view_ && view_->onCommand(id)) return;
    switch (id) {
    case cmd::ViewToolbar:
        toolbar_->Show(!toolbar_->IsShown());
        // Makes the frame lay out its contents again, so that the view fills or gives up the space
        // of the bar.
        SendSizeEvent();
        return;
    case cmd::ViewStatusBar:
        GetStatusBar()->Show(!GetStatusBar()->IsShown());
        SendSizeEvent();
        return;
    case cmd::AppExit: Close(); return;
    default: break;
    }
    if (app_.OnCommand(id)) return;
    app_.shell().OnCommand(id);
}

// The status bar shows the prompt of the highlighted menu entry, the idle text otherwise.
void CMainFrame::OnMenuHighlight(wxMenuEvent& event) {
    // The event carries a toolkit id, which has to be turned back before the prompt is looked up.
    CommandPrompt p = PromptOf(CommandOf(event.GetMenuId()));
    SetStatusText(ToWx(p.prompt.empty() ? loadString(msg::IdleStatus) : p.prompt));
}

}  // namespace meru::viewer::gui
