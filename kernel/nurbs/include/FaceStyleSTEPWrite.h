// The styled item that a face's STEP output ends with. The surface style's own STEP writer comes
// with the exchange code; until it is installed here a face is written without styled item.
#pragma once
#include <iosfwd>
#include <vector>

#include "MRISOExport.h"

class CStyleSurface;

// Writes the styled item of the face lastId and returns the last id used (lastId when nothing
// is written).
using FaceStyleWriter = int (*)(CStyleSurface* style, std::ostream& out, int lastId, std::vector<int>& styledItems);

MRISO_API FaceStyleWriter SetFaceStyleWriter(FaceStyleWriter writer);
MRISO_API int WriteFaceStyle(CStyleSurface* style, std::ostream& out, int lastId, std::vector<int>& styledItems);
