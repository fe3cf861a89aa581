// The closed triangle shells of a solid made of NURBS faces alone (a solid read face by face from
// a STEP file): its outer shell first, then each void's, every face meshed as the kernel draws it
// and the faces of a shell stitched into one closed mesh. The outer shell's triangles face out of
// the solid, each void's into its void (out of the material as well), so that the shells' signed
// volumes add up to the solid's.
#pragma once
#include <vector>

#include "CMat4.h"
#include "MRISOExport.h"
#include "MeshStitch.h"

class CBRepSimpleSolid;

namespace mriso::mesh {

// Whether the solid is written as the mesh of its NURBS faces: it has such faces and no planar
// faces to make its mesh from.
MRISO_API bool MeshedFromFaces(const CBRepSimpleSolid& solid);

// The solid's shells, its faces placed by the solid's placement and then by m.
MRISO_API std::vector<StitchedShell> FaceShells(const CBRepSimpleSolid& solid, const CMat4& m);

}  // namespace mriso::mesh
