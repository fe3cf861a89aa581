// A small drawing as the part output makes it: lines, circles, arcs, texts, a polyline,
// information points and records, with the viewer's tables. Used by tests, the demo and the
// benchmark.
#pragma once
#include "tessaron/drawing_document.h"

namespace dxfsample {

// Sets the viewer's tables and settings on a zero-filled document.
void setViewerTables(DrawingDocument* doc);
// Appends the sample part, moved by (dx, dy), to the entity list.
void addSamplePart(DrawingDocument* doc, double dx = 0, double dy = 0, bool withInfo = true);

}  // namespace dxfsample
