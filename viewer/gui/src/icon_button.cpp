/*
 * Implements a control that shows a grid of cells holding line drawings, texts or the product
 * bitmap, and reports clicks by cell number. The grid object keeps the contents and the geometry,
 * while the control supplies the client size, the font measures and the drawing. Both painting and
 * mouse handling lay the grid out first, so a click is tested against the current window size. A
 * helper at the end translates the scroll bar events of the toolkit into the program's own scroll
 * codes.
 */
#include "meru/viewer/gui/icon_button.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>

#include "meru/viewer/gui/about_dialog.h"
#include "meru/viewer/gui/wx_text.h"
#include "meru/viewer/prefs.h"

namespace meru::viewer::gui {
namespace {

// Indexes into the preferences' icon colours.
constexpr int kDrawingColour = 0, kBackgroundColour = 2, kSelectedColour = 3;

wxColour wxOf(Rgb c) { return wxColour(c.r, c.g, c.b); }

// Drops the carriage return of each CR LF pair, since the label drawing breaks lines at line
// feeds: "a\r\nb" becomes "a\nb". A carriage return without a line feed after it stays.
std::string lineFeeds(const std::string& wrapped) {
    std::string out;
    for (size_t i = 0; i < wrapped.size(); ++i)
        if (!(wrapped[i] == '\r' && i + 1 < wrapped.size() && wrapped[i + 1] == '\n')) out += wrapped[i];
    return out;
}

}  // namespace

IconColours IconColours::Of(const CappPrefs& prefs) {
    return {prefs.GetIconColor(kDrawingColour), prefs.GetIconColor(kBackgroundColour),
            prefs.GetIconColor(kSelectedColour)};
}

CappIconButton::CappIconButton(wxWindow* parent, int id, int rows, int columns, const wxSize& size,
                               const IconColours& colours, int screenWidth)
    : wxControl(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE), colours_(colours),
      size_(size), screenWidth_(screenWidth) {
    // wxAutoBufferedPaintDC requires this style; the control then has to paint its whole
    // background itself, as OnPaint does with Clear.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(size);
    grid_.SetGridSize(rows, columns);
    Bind(wxEVT_PAINT, &CappIconButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CappIconButton::OnMouse, this);
    // The second press of a double click arrives as this event instead of another left down, so it
    // needs its own binding.
    Bind(wxEVT_LEFT_DCLICK, &CappIconButton::OnMouse, this);
}

void CappIconButton::SetItem(int cell, const std::string& data, const std::string& text) {
    grid_.SetItem(cell, data, text);
    Refresh();
}

void CappIconButton::SetSelectedCell(int cell) {
    // Selecting the same cell again costs no repaint.
    if (cell == selected_) return;
    selected_ = cell;
    Refresh();
}

void CappIconButton::RedrawAll() {
    grid_.MarkAllForRedraw();
    Refresh();
}

void CappIconButton::layout() {
    const wxSize client = GetClientSize();
    grid_.Layout({0, 0, client.x, client.y}, screenWidth_);
}

void CappIconButton::OnMouse(wxMouseEvent& event) {
    layout();
    const int cell = grid_.HitTest(event.GetX(), event.GetY());
    // A negative cell means that the point hit none.
    if (cell < 0) return;
    // A double click goes to its own handler only; if that is unset, nothing happens, and onClick
    // is not called in its place.
    auto& handler = event.GetEventType() == wxEVT_LEFT_DCLICK ? onDoubleClick : onClick;
    if (handler) handler(cell);
}

void CappIconButton::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    layout();
    dc.SetFont(GetFont());
    // Measures with the font selected above, so SetFont has to come first for the grid's text
    // layout to match what is drawn.
    const TextWidth width = [&](std::string_view s) { return dc.GetTextExtent(ToWx(s)).x; };
    const int lineHeight = dc.GetCharHeight();
    // Loaded at the first paint and shared by all buttons from then on.
    static const wxBitmap product = ProductBitmap();
    for (int i = 0; i < grid_.cells(); ++i) {
        const GridCell* cell = grid_.PrepareForDrawing(i, width, lineHeight);
        if (!cell) continue;
        const Rect r = grid_.CellRect(i);
        const wxRect box(r.left, r.top, r.width(), r.height());
        // If the bitmap could not be loaded, a product cell falls through and is drawn as an empty
        // box in the fill colour.
        if (cell->kind == ItemKind::Product && product.IsOk()) {
            ProductBlit b = ProductItemBlit(grid_.cellSide());
            wxMemoryDC source;
            source.SelectObjectAsSource(product);
            dc.Blit(r.left + b.at.x, r.top + b.at.y, b.source.width(), b.source.height(), &source, b.source.left,
                    b.source.top);
            continue;
        }
        const wxColour fill = wxOf(i == selected_ ? colours_.selected : colours_.background);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(fill));
        dc.DrawRectangle(box);
        const wxColour ink = wxOf(colours_.drawing);
        if (cell->kind == ItemKind::LineDrawing) {
            dc.SetPen(wxPen(ink, 1));
            for (const LinePiece& piece : LineDrawingPieces(cell->data, r)) {
                std::vector<wxPoint> points;
                for (const Point& p : piece.points) points.emplace_back(p.x, p.y);
                if (points.size() > 1) dc.DrawLines(static_cast<int>(points.size()), points.data());
                // The line leaves out its end pixel, so the last point is set separately; a piece
                // of a single point shows up as a dot this way.
                dc.DrawPoint(points.back());
            }
        } else if (cell->kind == ItemKind::Text) {
            dc.SetTextForeground(ink);
            const int inset = CappIconGrid::kTextInset;
            wxRect text = wxRect(box).Deflate(inset);
            // Moves the text rectangle down by the offset from the grid, without changing its
            // height.
            text.y += cell->textOffset;
            dc.DrawLabel(ToWx(lineFeeds(cell->text)), text, wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
        }
    }
}

void BindScrollCodes(wxScrollBar* bar, std::function<void(ScrollCode, int)> handler) {
    const std::pair<wxEventTypeTag<wxScrollEvent>, ScrollCode> codes[] = {
        {wxEVT_SCROLL_TOP, ScrollCode::Top},
        {wxEVT_SCROLL_BOTTOM, ScrollCode::Bottom},
        {wxEVT_SCROLL_LINEUP, ScrollCode::LineUp},
        {wxEVT_SCROLL_LINEDOWN, ScrollCode::LineDown},
        {wxEVT_SCROLL_PAGEUP, ScrollCode::PageUp},
        {wxEVT_SCROLL_PAGEDOWN, ScrollCode::PageDown},
        {wxEVT_SCROLL_THUMBTRACK, ScrollCode::ThumbTrack},
        {wxEVT_SCROLL_THUMBRELEASE, ScrollCode::ThumbPosition},
    };
    for (const auto& [type, code] : codes) {
        // Every lambda holds its own copy of the code and the handler, because the table and the
        // parameter are gone when the events arrive.
        const ScrollCode c = code;
        bar->Bind(type, [handler, c](wxScrollEvent& e) { handler(c, e.GetPosition()); });
    }
}

}  // namespace meru::viewer::gui
