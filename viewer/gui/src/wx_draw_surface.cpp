/*
 * Carries out the viewer's drawing calls, given in device points, on a wxDC. Pen, brush and font
 * live in the DC between calls, so a method that needs another one for a moment puts the caller's
 * back afterwards. Fonts are kept in a table under numbers, where 0 stands for the font the DC had
 * at the start. text() looks up the selected font's key again, because the rotation is kept there
 * and not in the wxFont.
 */
#include "meru/viewer/gui/wx_draw_surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <wx/brush.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>

#include "meru/viewer/gui/wx_text.h"

namespace meru::viewer::gui {
namespace {

wxColour colourOf(Rgb c) { return wxColour(c.r, c.g, c.b); }
wxPoint pointOf(DevicePoint p) { return wxPoint(p.x, p.y); }

std::vector<wxPoint> pointsOf(std::span<const DevicePoint> points) {
    std::vector<wxPoint> out;
    out.reserve(points.size());
    for (DevicePoint p : points) out.push_back(pointOf(p));
    return out;
}

// The corners may come in any order. wxRect counts both corner points as inside: (10, 20) and (30,
// 50) give a width of 21 and a height of 31.
wxRect boxOf(DevicePoint a, DevicePoint b) {
    return wxRect(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)), wxPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
}

// The direction of a point seen from the centre of the box, in degrees counter-clockwise as the
// eye sees it (device y grows downward), measured on the ellipse's own circle.
double directionOf(const wxRect& box, DevicePoint p) {
    // Dividing by the half axes turns the ellipse into a circle, so the point need not lie on the
    // curve. In a box at 0, 0 of 200 by 100 the centre is (100, 50): the point (200, 50) gives 0
    // degrees and (100, 0) gives 90. The box must not be empty, which arc() checks first.
    const double cx = box.x + box.width / 2.0, cy = box.y + box.height / 2.0;
    return std::atan2(-(p.y - cy) / (box.height / 2.0), (p.x - cx) / (box.width / 2.0)) * 180 / M_PI;
}

}  // namespace

// The font is remembered before any selectFont call, so that number 0 and the destructor can
// return to it. The DC must outlive this object, as the destructor still writes to it.
WxDrawSurface::WxDrawSurface(wxDC& dc, bool printer) : dc_(dc), printer_(printer), originalFont_(dc.GetFont()) {}

WxDrawSurface::~WxDrawSurface() {
    dc_.SetFont(originalFont_.IsOk() ? originalFont_ : *wxNORMAL_FONT);
    dc_.SetPen(wxNullPen);
    dc_.SetBrush(wxNullBrush);
}

int WxDrawSurface::screenWidth() const { return wxGetDisplaySize().x; }

DeviceBox WxDrawSurface::clipBox() const {
    wxCoord x = 0, y = 0, w = 0, h = 0;
    dc_.GetClippingBox(&x, &y, &w, &h);
    // An empty clipping box is taken as no clipping. The box then starts at the logical position
    // of device pixel 0, 0, so a shifted origin is allowed for.
    if (w <= 0 || h <= 0) {
        dc_.GetSize(&w, &h);
        x = dc_.DeviceToLogicalX(0), y = dc_.DeviceToLogicalY(0);
    }
    return {x, y, x + w, y + h};
}

void WxDrawSurface::fillRect(const DeviceBox& box, Rgb colour) {
    const wxPen pen = dc_.GetPen();
    const wxBrush brush = dc_.GetBrush();
    // An outline would be drawn in the caller's pen colour, so the pen is made transparent. Right
    // and bottom are exclusive: left 10 and right 30 fill a width of 20.
    dc_.SetPen(*wxTRANSPARENT_PEN);
    dc_.SetBrush(wxBrush(colourOf(colour)));
    dc_.DrawRectangle(box.left, box.top, box.right - box.left, box.bottom - box.top);
    dc_.SetPen(pen);
    dc_.SetBrush(brush);
}

void WxDrawSurface::setPen(PenStyle style, int width, Rgb colour) {
    static const wxPenStyle kStyles[] = {wxPENSTYLE_SOLID, wxPENSTYLE_SHORT_DASH, wxPENSTYLE_DOT, wxPENSTYLE_DOT_DASH,
                                         wxPENSTYLE_USER_DASH};
    // Dash-dot-dot in pixels: dash, gap, dot, gap, dot, gap.
    static wxDash kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    // Styles past the end of the table use its last entry. The dash array is static because wxPen
    // keeps a pointer to it and makes no copy, so it has to outlive the pen.
    const auto index = std::min<size_t>(static_cast<size_t>(style), 4);
    wxPen pen(colourOf(colour), std::max(width, 1), kStyles[index]);
    if (style == PenStyle::DashDotDot) pen.SetDashes(6, kDashDotDot);
    dc_.SetPen(pen);
}

void WxDrawSurface::setBrush(const Brush& brush) {
    dc_.SetBrush(brush.solid ? wxBrush(colourOf(brush.colour)) : *wxTRANSPARENT_BRUSH);
}

void WxDrawSurface::setTextColour(Rgb colour) { dc_.SetTextForeground(colourOf(colour)); }

void WxDrawSurface::line(DevicePoint from, DevicePoint to) { dc_.DrawLine(pointOf(from), pointOf(to)); }

void WxDrawSurface::polyline(std::span<const DevicePoint> points) {
    std::vector<wxPoint> p = pointsOf(points);
    if (p.size() >= 2) dc_.DrawLines(static_cast<int>(p.size()), p.data());
}

void WxDrawSurface::polygon(std::span<const DevicePoint> points) {
    std::vector<wxPoint> p = pointsOf(points);
    // wx joins the last point to the first and fills with the current brush, so the first point
    // need not be repeated. Fewer than two points draw nothing.
    if (p.size() >= 2) dc_.DrawPolygon(static_cast<int>(p.size()), p.data());
}

void WxDrawSurface::ellipse(DevicePoint a, DevicePoint b) { dc_.DrawEllipse(boxOf(a, b)); }

void WxDrawSurface::rectangle(DevicePoint a, DevicePoint b) { dc_.DrawRectangle(boxOf(a, b)); }

void WxDrawSurface::arc(DevicePoint a, DevicePoint b, DevicePoint start, DevicePoint end) {
    const wxRect box = boxOf(a, b);
    if (box.width <= 0 || box.height <= 0) return;
    const double from = directionOf(box, start), to = directionOf(box, end);
    // An arc only: the current brush would fill the pie.
    const wxBrush brush = dc_.GetBrush();
    dc_.SetBrush(*wxTRANSPARENT_BRUSH);
    // Equal directions mean the whole ellipse. Otherwise the arc runs counter-clockwise from start
    // to end: from 0 to 90 degrees is the upper right quarter.
    if (from == to)
        dc_.DrawEllipse(box);
    else
        dc_.DrawEllipticArc(box.x, box.y, box.width, box.height, from, to);
    dc_.SetBrush(brush);
}

void WxDrawSurface::pixel(DevicePoint at, Rgb colour) {
    const wxPen pen = dc_.GetPen();
    // DrawPoint takes its colour from the pen, so the caller's pen is swapped out for this one
    // point.
    dc_.SetPen(wxPen(colourOf(colour), 1));
    dc_.DrawPoint(pointOf(at));
    dc_.SetPen(pen);
}

wxFont WxDrawSurface::FontOf(const FontKey& key) {
    // The height is rounded and kept at 1 or more: 12.6 becomes 13, and 0 becomes 1. The width of
    // 0 below leaves the character width to the toolkit.
    const int pixels = std::max(1, static_cast<int>(std::lround(key.characterHeight())));
    return wxFont(wxFontInfo(wxSize(0, pixels)).Family(wxFONTFAMILY_SWISS));
}

int WxDrawSurface::createFont(const FontKey& key) {
    // Numbers count up and are not reused after deleteFont, so an old number finds no entry and
    // selectFont falls back to the original font.
    const int id = nextFont_++;
    fonts_.emplace(id, std::make_pair(key, FontOf(key)));
    return id;
}

// Returns the number selected before, so a caller can select it again later. An unknown number
// selects 0.
int WxDrawSurface::selectFont(int font) {
    const int old = font_;
    auto it = fonts_.find(font);
    font_ = it == fonts_.end() ? 0 : font;
    dc_.SetFont(font_ ? it->second.second : (originalFont_.IsOk() ? originalFont_ : *wxNORMAL_FONT));
    return old;
}

void WxDrawSurface::deleteFont(int font) {
    // The selected font is left before its entry goes, so font_ does not keep a number without an
    // entry.
    if (font == font_) selectFont(0);
    fonts_.erase(font);
}

// wx writes a text with its top left at the point: the reference point of the alignment is moved
// there along the text's own axes, turned by the escapement.
void WxDrawSurface::text(DevicePoint at, unsigned align, std::string_view text) {
    const wxString s = ToWx(text);
    wxCoord w = 0, h = 0, descent = 0;
    dc_.GetTextExtent(s, &w, &h, &descent);
    const unsigned ha = ta::horizontal(align), va = ta::vertical(align);
    // Offsets from the reference point to the top left corner, before turning. For a text 100 wide
    // and 20 high with a descent of 4, Centre gives dx = -50 and Baseline gives dy = -16.
    const double dx = ha == ta::Centre ? -w / 2.0 : ha == ta::Right ? -w : 0;
    const double dy = va == ta::Baseline ? -(h - descent) : va == ta::Bottom ? -h : 0;
    auto it = fonts_.find(font_);
    // The escapement is in tenths of a degree, so 900 is 90 degrees. A font without an entry in
    // the table writes level.
    const double degrees = it == fonts_.end() ? 0 : it->second.first.escapement / 10.0;
    const double a = degrees * M_PI / 180, c = std::cos(a), sn = std::sin(a);
    // Turns the offset counter-clockwise with y growing downward. With dx = -50, dy = -16 and 90
    // degrees, the corner moves by -16 in x and +50 in y, so a text that runs upward starts below
    // its reference point.
    const int x = at.x + static_cast<int>(std::lround(dx * c + dy * sn));
    const int y = at.y + static_cast<int>(std::lround(-dx * sn + dy * c));
    if (degrees == 0)
        dc_.DrawText(s, x, y);
    else
        dc_.DrawRotatedText(s, x, y, degrees);
}

}  // namespace meru::viewer::gui
