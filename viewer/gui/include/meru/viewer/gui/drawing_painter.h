// The seam between the drawing view's window and the drawing itself: the view's geometry (zoom,
// fitted scale and offsets) and the routine that paints the document's drawing into a wx device
// context with it. The window (scrolling, commands, printing) only goes through these.
#pragma once
#include <wx/dc.h>

#include "tessaron/drawing_document.h"

namespace meru::viewer::gui {

struct ViewGeometry {
    int zoomLevel = 0;        // 0..7; 0 shows the whole drawing without scroll bars
    double zoomFactor = 1.0;  // 1.2 to the power of the zoom level
    double scale = 1.0;       // fits the drawing into the view area
    double viewWidth = 0, viewHeight = 0;  // the view area in device pixels
    double offsetX = 0, offsetY = 0;       // centre the fitted drawing in the view area
};

// Fits the extents into the view area (scale with a margin of 5 %, centring offsets).
void FitDrawing(ViewGeometry& g, const DxfPoint& min, const DxfPoint& max);

// Paints the drawing with the geometry: on screen on the view's background with the origin
// marker, on a printer all in black on white.
void PaintDrawing(wxDC& dc, const DrawingDocument& doc, const DxfPoint& min, const DxfPoint& max,
                  const ViewGeometry& g, bool printer);

}  // namespace meru::viewer::gui
