// The styled item that a face's STEP output ends with, written through the face's surface style.
#pragma once
#include <iosfwd>
#include <vector>

#include "MRISOExport.h"

class CStyleSurface;

// Writes the styled item of the face lastId and returns the last id used (lastId when nothing
// is written: a face without style).
MRISO_API int WriteFaceStyle(CStyleSurface* style, std::ostream& out, int lastId, std::vector<int>& styledItems);
