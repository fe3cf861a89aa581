/*
 * Turns device drawing calls into the text of one SVG document held in out_. The constructor
 * writes the header, whose viewBox makes one user unit one device unit; each drawing call appends
 * an element, so later ones paint over earlier ones. Pen, brush, text colour and font are read at
 * the moment an element is appended. finish() supplies the closing tag.
 */
#include "meru/viewer/svg_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace meru::viewer {

namespace {

// The buffer holds exactly the hash sign, six hex digits and the terminating zero, so components
// must lie within 0 to 255.
std::string colourText(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

std::string points(std::span<const DevicePoint> pts) {
    std::string s;
    for (const DevicePoint& p : pts) s += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    if (!s.empty()) s.pop_back();
    return s;
}

// The text as XML character data: bytes of the system's code page (Latin-1) as UTF-8, the
// markup characters escaped, control characters left out.
std::string xmlText(std::string_view text) {
    std::string s;
    for (unsigned char c : text) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        default:
            if (c < 0x20 || c == 0x7F) break;
            if (c < 0x80) {
                s += static_cast<char>(c);
            } else {
                // Two-byte UTF-8: the top two bits go into the lead byte and the low six into the
                // second, so 0xE9 becomes 0xC3 0xA9.
                s += static_cast<char>(0xC0 | c >> 6);
                s += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
    }
    return s;
}

}  // namespace

// Strokes are a thousandth of the longer side wide: 4200 by 2970 gives 4, while 800 by 600 would
// give 0 and is raised to 1.
SvgSurface::SvgSurface(int width, int height, double widthMm, double heightMm)
    : width_(width), height_(height), lineWidth_(std::max(1, std::max(width, height) / 1000)) {
    char head[256];
    std::snprintf(
        head, sizeof head,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.2fmm\" height=\"%.2fmm\" viewBox=\"0 0 %d %d\">\n",
        widthMm, heightMm, width, height);
    out_ = head;
    out_ += "<title>Tessaron</title>\n";
}

// out_ itself stays open, so drawing may go on and finish() may be called again.
std::string SvgSurface::finish() { return out_ + "</svg>\n"; }

// Style 0 and values outside the table get no dash attribute and draw solid. Dashes grow with the
// line width: style 1 at width 4 gives 72,24.
std::string SvgSurface::stroke() const {
    // Dash patterns in line widths: dashed, dotted, dash-dot, dash-dot-dot.
    static const std::vector<int> kDashes[] = {{}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
    std::string s = " stroke=\"" + colourText(pen_) + "\" stroke-width=\"" + std::to_string(lineWidth_) + "\"";
    auto style = static_cast<size_t>(penStyle_);
    if (style > 0 && style < 5) {
        s += " stroke-dasharray=\"";
        for (int d : kDashes[style]) s += std::to_string(d * lineWidth_) + ",";
        s.back() = '"';
    }
    return s;
}

std::string SvgSurface::fill() const {
    return brush_.solid ? " fill=\"" + colourText(brush_.colour) + "\"" : " fill=\"none\"";
}

void SvgSurface::fillRect(const DeviceBox& b, Rgb colour) {
    out_ += "<rect x=\"" + std::to_string(b.left) + "\" y=\"" + std::to_string(b.top) + "\" width=\"" +
            std::to_string(b.right - b.left) + "\" height=\"" + std::to_string(b.bottom - b.top) + "\" fill=\"" +
            colourText(colour) + "\"/>\n";
}

// The width argument is ignored: strokes use lineWidth_, set at construction.
void SvgSurface::setPen(PenStyle style, int, Rgb colour) { penStyle_ = style, pen_ = colour; }

void SvgSurface::line(DevicePoint a, DevicePoint b) {
    DevicePoint p[] = {a, b};
    out_ += "<polyline points=\"" + points(p) + "\" fill=\"none\"" + stroke() + "/>\n";
}

void SvgSurface::polyline(std::span<const DevicePoint> p) {
    out_ += "<polyline points=\"" + points(p) + "\" fill=\"none\"" + stroke() + "/>\n";
}

void SvgSurface::polygon(std::span<const DevicePoint> p) {
    out_ += "<polygon points=\"" + points(p) + "\"" + fill() + stroke() + "/>\n";
}

// The points are opposite corners of the bounding box in any order; dividing by 2.0 keeps half
// units, such as a centre of 2.5 for 0 and 5.
void SvgSurface::ellipse(DevicePoint a, DevicePoint b) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"%.1f\" ry=\"%.1f\"", (a.x + b.x) / 2.0,
                  (a.y + b.y) / 2.0, std::abs(b.x - a.x) / 2.0, std::abs(b.y - a.y) / 2.0);
    out_ += buf + fill() + stroke() + "/>\n";
}

void SvgSurface::rectangle(DevicePoint a, DevicePoint b) {
    out_ += "<rect x=\"" + std::to_string(std::min(a.x, b.x)) + "\" y=\"" + std::to_string(std::min(a.y, b.y)) +
            "\" width=\"" + std::to_string(std::abs(b.x - a.x)) + "\" height=\"" + std::to_string(std::abs(b.y - a.y)) +
            "\"" + fill() + stroke() + "/>\n";
}

void SvgSurface::arc(DevicePoint a, DevicePoint b, DevicePoint start, DevicePoint end) {
    double cx = (a.x + b.x) / 2.0, cy = (a.y + b.y) / 2.0, rx = std::abs(b.x - a.x) / 2.0,
           ry = std::abs(b.y - a.y) / 2.0;
    // A flat box draws nothing, and its zero radius would be a divisor below.
    if (rx <= 0 || ry <= 0) return;
    // The points of the ellipse in the directions of start and end. The arc runs
    // counter-clockwise as seen, which with y down is SVG's negative sweep.
    double a0 = std::atan2((start.y - cy) / ry, (start.x - cx) / rx),
           a1 = std::atan2((end.y - cy) / ry, (end.x - cx) / rx);
    // A start at the right has a0 = 0. With the end at the top, a1 = -pi/2 and the sweep is a
    // quarter turn; with the end at the bottom it is -pi/2, raised to three quarters. Equal
    // directions give 0, raised to a full turn.
    double sweep = a0 - a1;
    while (sweep <= 0) sweep += 2 * M_PI;
    double x0 = cx + rx * std::cos(a0), y0 = cy + ry * std::sin(a0);
    double x1 = cx + rx * std::cos(a1), y1 = cy + ry * std::sin(a1);
    char buf[256];
    // SVG leaves out an arc whose ends coincide, so the full turn is drawn as two halves through
    // the point opposite the start.
    if (sweep >= 2 * M_PI - 1e-9) {  // a whole ellipse
        std::snprintf(buf, sizeof buf,
                      "<path d=\"M %.1f %.1f A %.1f %.1f 0 1 0 %.1f %.1f A %.1f %.1f 0 1 0 %.1f %.1f\"", x0, y0, rx, ry,
                      2 * cx - x0, 2 * cy - y0, rx, ry, x0, y0);
    } else {
        std::snprintf(buf, sizeof buf, "<path d=\"M %.1f %.1f A %.1f %.1f 0 %d 0 %.1f %.1f\"", x0, y0, rx, ry,
                      sweep > M_PI ? 1 : 0, x1, y1);
    }
    out_ += buf + std::string(" fill=\"none\"") + stroke() + "/>\n";
}

void SvgSurface::pixel(DevicePoint at, Rgb colour) {
    out_ += "<rect x=\"" + std::to_string(at.x) + "\" y=\"" + std::to_string(at.y) +
            "\" width=\"1\" height=\"1\" fill=\"" + colourText(colour) + "\"/>\n";
}

// Handles are positions in fonts_ counted from 1, which leaves 0 for no font.
int SvgSurface::createFont(const FontKey& key) {
    fonts_.push_back(key);
    return static_cast<int>(fonts_.size());
}

int SvgSurface::selectFont(int font) {
    int old = font_;
    font_ = font;
    return old;
}

// A handle outside fonts_ falls back to a default FontKey. SVG's rotate runs clockwise with y
// down, hence the minus: an escapement of 900 tenths becomes rotate(-90) about the text's own
// anchor point. The string is appended outside the buffer, so the buffer does not limit its
// length.
void SvgSurface::text(DevicePoint at, unsigned align, std::string_view text) {
    FontKey f =
        font_ > 0 && font_ <= static_cast<int>(fonts_.size()) ? fonts_[static_cast<size_t>(font_ - 1)] : FontKey{};
    unsigned h = ta::horizontal(align), v = ta::vertical(align);
    const char* anchor = h == ta::Centre ? "middle" : h == ta::Right ? "end" : "start";
    const char* baseline = v == ta::Baseline ? "alphabetic" : v == ta::Bottom ? "text-after-edge" : "text-before-edge";
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "<text x=\"%d\" y=\"%d\" font-family=\"sans-serif\" font-size=\"%.1f\" text-anchor=\"%s\" "
                  "dominant-baseline=\"%s\" fill=\"%s\" transform=\"rotate(%.1f %d %d)\">",
                  at.x, at.y, f.characterHeight(), anchor, baseline, colourText(textColour_).c_str(),
                  -f.escapement / 10.0, at.x, at.y);
    out_ += buf + xmlText(text) + "</text>\n";
}

}  // namespace meru::viewer
