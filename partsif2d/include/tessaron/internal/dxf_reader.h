// Reading DXF from an open file (the exported DxfReadFile opens it by path).
#pragma once
#include <cstdio>

#include "tessaron/drawing_document.h"

namespace tsdoc {

// Reads ASCII or binary DXF from the start of file (nullptr: the file could not be opened).
// Returns the read status of DxfReadFile.
int readDxf(DrawingDocument* doc, FILE* file);

}  // namespace tsdoc
