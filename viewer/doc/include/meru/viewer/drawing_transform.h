// The 2D view's chain of drawing transforms, through which every drawing coordinate reaches the
// device: the document's own transform (kept in the room the drawing document reserves for its
// host) and one nested copy per level of block inserts.
#pragma once
#include <cstdint>

#include "meru/viewer/draw_surface.h"
#include "tessaron/drawing_document.h"

namespace meru::viewer {

// Bits of the drawing document's flag word that the viewer uses.
namespace vfw {
enum : uint16_t { Fill = 0x1, Metafile = 0x4 };
}  // namespace vfw

struct DrawingTransform {
    const DrawingTransform* outer = nullptr;  // the enclosing transform; none for the document's
    double matrix[3][3]{};                    // linear part, row by row
    DxfPoint origin{};                        // subtracted before the matrix
    DxfPoint translation{};                   // added after it
    double deviceHeight = 0;                  // y is flipped against it
    int16_t offsetX = 0, offsetY = 0;         // added to device coordinates
    Brush fillBrush{};
    int16_t currentColour = -1;
    int16_t inheritedColour = 8;  // for colour 0 (BYBLOCK)
    uint8_t currentPenStyle = 0;
    uint8_t inheritedLineType = 0;  // for line-type code 255 (BYBLOCK)
    // The document whose flag word (fill, metafile) and view extents the drawing reads.
    const DrawingDocument* document = nullptr;
};

// The document's own transform, in its host record.
DrawingTransform& DocumentTransform(DrawingDocument& doc);

// Drawing point to device point through the chain (integer parts, 16-bit; values beyond 16
// bits are held at the limit).
DevicePoint TransformPoint(double x, double y, const DrawingTransform& t);
inline DevicePoint TransformPoint(const DxfPoint& p, const DrawingTransform& t) { return TransformPoint(p.x, p.y, t); }

// A length along x through the linear parts of the chain: the integer part of the result's
// length, and its direction in degrees when asked.
int TransformLength(double length, const DrawingTransform& t, double* angle = nullptr);

// Rounds half away from zero into 16 bits (held at the limits).
int16_t RoundDevice(double v);

}  // namespace meru::viewer
