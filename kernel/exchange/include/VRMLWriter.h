// The VRML 2.0 text of the kernel's solids: one Shape per solid, its triangles written once in
// each orientation.
#pragma once
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <vector>

#include "MRISOExport.h"
#include "STEPWriteSolids.h"

class CStyleSurface;

namespace mriso::vrml {

constexpr const char* kHeader = "#VRML V2.0 utf8";

// The IndexedFaceSet of the triangles (already placed).
MRISO_API void WriteMesh(std::ostream& out, const std::vector<step::Triangle>& triangles);
// The same of count triangles, each asked for (placed) as it is written: the text goes out as it is
// made, so that a mesh of any size is neither copied nor held as text.
MRISO_API void WriteMesh(std::ostream& out, std::size_t count,
                         const std::function<step::Triangle(std::size_t)>& triangleAt);

// "Shape {", the style's appearance (when there is a style), the mesh and "}"; nothing for an
// empty mesh.
MRISO_API void WriteShape(std::ostream& out, const std::vector<step::Triangle>& triangles, const CStyleSurface* style);

}  // namespace mriso::vrml
