// The VRML 2.0 text of the kernel's solids: one Shape per solid, its triangles written once in
// each orientation.
#pragma once
#include <iosfwd>
#include <vector>

#include "MRISOExport.h"
#include "STEPWriteSolids.h"

class CStyleSurface;

namespace mriso::vrml {

constexpr const char* kHeader = "#VRML V2.0 utf8";

// The IndexedFaceSet of the triangles (already placed).
MRISO_API void WriteMesh(std::ostream& out, const std::vector<step::Triangle>& triangles);

// "Shape {", the style's appearance (when there is a style), the mesh and "}"; nothing for an
// empty mesh.
MRISO_API void WriteShape(std::ostream& out, const std::vector<step::Triangle>& triangles, const CStyleSurface* style);

}  // namespace mriso::vrml
