// The surface the 2D drawing is drawn on: pens, brushes and fonts, lines, ellipses, arcs,
// polygons, texts and pixels in 16-bit device coordinates (y grows downward). A window's device
// context implements it in the GUI, the SVG writer for the clipboard picture, a recording
// surface in the tests. The drawing code decides every attribute; a surface only carries out.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "meru/viewer/rgb.h"

namespace meru::viewer {

struct DevicePoint {
    int16_t x = 0, y = 0;
    bool operator==(const DevicePoint&) const = default;
};

struct DeviceBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const DeviceBox&) const = default;
};

// Pen styles by line-type code.
enum class PenStyle : uint8_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

// The brush that fills ellipses, rectangles and polygons: none (outline only) or a solid colour.
struct Brush {
    bool solid = false;
    Rgb colour{};
    static Brush null() { return {}; }
    static Brush of(Rgb c) { return {true, c}; }
    bool operator==(const Brush&) const = default;
};

// Text alignment: one horizontal and one vertical flag or'ed together. The values are those of
// the platform the drawing comes from, so that or'ing bottom into baseline stays baseline.
namespace ta {
enum : unsigned { Left = 0, Right = 2, Centre = 6, Top = 0, Bottom = 8, Baseline = 24 };
constexpr unsigned horizontal(unsigned a) { return a & 6u; }
constexpr unsigned vertical(unsigned a) { return a & 24u; }
}  // namespace ta

// A font as the drawing asks for it: the cell height in device pixels and the escapement in
// tenths of a degree (counter-clockwise). Everything else is fixed: width 0 (the font's own),
// orientation 0, normal weight (400), upright, no underline or strike-out, a TrueType face of
// the default family.
struct FontKey {
    int cellHeight = 0;
    int escapement = 0;
    // The characters' size: the cell holds the font's internal leading, about a fifth of it.
    double characterHeight() const { return cellHeight * 0.8; }
    bool operator==(const FontKey&) const = default;
};

class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    // A printer page: everything is drawn black.
    virtual bool isPrinter() const { return false; }
    // Width of the screen in pixels (the size of the origin marker).
    virtual int screenWidth() const = 0;
    // The area to be painted.
    virtual DeviceBox clipBox() const = 0;

    virtual void fillRect(const DeviceBox& box, Rgb colour) = 0;
    // Replaces the current pen (width 0 and 1 both draw one pixel wide).
    virtual void setPen(PenStyle style, int width, Rgb colour) = 0;
    virtual void setBrush(const Brush& brush) = 0;
    virtual void setTextColour(Rgb colour) = 0;

    virtual void line(DevicePoint from, DevicePoint to) = 0;
    // An open outline through the points.
    virtual void polyline(std::span<const DevicePoint> points) = 0;
    // A closed outline filled with the current brush.
    virtual void polygon(std::span<const DevicePoint> points) = 0;
    // The ellipse and the rectangle of a box given by two opposite corners, filled with the brush.
    virtual void ellipse(DevicePoint corner1, DevicePoint corner2) = 0;
    virtual void rectangle(DevicePoint corner1, DevicePoint corner2) = 0;
    // The arc of the ellipse in the box from the direction of `start` to the direction of
    // `end`, running counter-clockwise as the eye sees it (as in the drawing, whose picture the
    // flipped y does not mirror); the two directions equal draw the whole ellipse.
    virtual void arc(DevicePoint corner1, DevicePoint corner2, DevicePoint start, DevicePoint end) = 0;
    virtual void pixel(DevicePoint at, Rgb colour) = 0;

    // Fonts: a new font's id (never 0), selecting one (0 the surface's default) answers the one
    // selected before, and a font is deleted by its id.
    virtual int createFont(const FontKey& key) = 0;
    virtual int selectFont(int font) = 0;
    virtual void deleteFont(int font) = 0;
    // The text in the selected font and the text colour, its reference point at `at`.
    virtual void text(DevicePoint at, unsigned align, std::string_view text) = 0;
};

}  // namespace meru::viewer
