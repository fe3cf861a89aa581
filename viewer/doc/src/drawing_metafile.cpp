// The drawing's picture for the clipboard, drawn through the same routine as the window.
#include <cmath>
#include <cstring>

#include "meru/viewer/clipboard_formats.h"
#include "meru/viewer/draw_drawing.h"
#include "meru/viewer/svg_surface.h"

namespace meru::viewer {

namespace {

// Saves the document's transform and flag word and puts them back.
class SavedView {
public:
    explicit SavedView(DrawingDocument& d) : doc_(d), flags_(d.flagWord) {
        std::memcpy(record_, d.hostRecord, sizeof record_);
    }
    ~SavedView() {
        std::memcpy(doc_.hostRecord, record_, sizeof record_);
        doc_.flagWord = flags_;
    }
    SavedView(const SavedView&) = delete;
    SavedView& operator=(const SavedView&) = delete;

private:
    DrawingDocument& doc_;
    uint16_t flags_;
    unsigned char record_[sizeof(DrawingDocument::hostRecord)];
};

}  // namespace

std::optional<std::string> CreateDrawingMetafile(DrawingDocument& drawing) {
    double dx = drawing.viewMax.x - drawing.viewMin.x, dy = drawing.viewMax.y - drawing.viewMin.y;
    double m = std::max(dx, dy);
    if (!(m > 0) || !std::isfinite(m) || !std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
    // A power of two that brings the larger extent to at most 327 mm (and over half of it).
    double g = 1;
    if (2 * m >= 327) {
        while (m * g > 327) g /= 2;
    } else {
        while (2 * m * g < 327) g *= 2;
    }
    int width = static_cast<int>(dx * g * 100), height = static_cast<int>(dy * g * 100);
    double sx = dx > 0 ? width / dx : 1e-10, sy = dy > 0 ? height / dy : 1e-10;
    double s = std::max(sx, sy) * 0.98;

    SavedView saved(drawing);
    DrawingTransform& t = DocumentTransform(drawing);
    t = DrawingTransform{};
    t.matrix[0][0] = t.matrix[1][1] = t.matrix[2][2] = s;
    t.origin = drawing.viewMin;
    t.translation = {0.5, -0.5, 0};
    t.deviceHeight = s * dy;
    t.document = &drawing;
    drawing.flagWord |= vfw::Metafile;
    SvgSurface svg(width, height, width / 100.0, height / 100.0);
    DrawDrawing(drawing, svg);
    return svg.finish();
}

}  // namespace meru::viewer
