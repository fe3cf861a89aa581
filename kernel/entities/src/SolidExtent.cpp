/*
 * Computes an entity's bounding box from the closest source available: placed faces for a
 * PrimitiveSolid, result mesh vertices for a CSG_Tree. If that yields nothing, a SolidObject falls
 * back to its PlacedBound, and other entities return an empty box.
 */
#include "SolidExtent.h"

#include "CBRepNURBSTrimmedSurface.h"
#include "CCSGPolyhedron.h"
#include "CCSGTriangle.h"
#include "CMat4.h"
#include "CSG_Tree.h"
#include "PrimitiveSolid.h"

namespace mriso {

Bound SolidExtent(BasisPrimitiv& e) {
    Bound b;
    if (const auto* primitive = dynamic_cast<const PrimitiveSolid*>(&e)) {
        const CMat4 placement = primitive->PlacementMatrix();
        // An untrimmed face's own box is its surface's box placed; its controls placed hold it closer.
        for (const auto& face : primitive->NURBSFaces()) {
            if (face->IsTrimmed())
                face->EnclosePlaced(placement, b);
            else
                face->Surface().EnclosePlaced(placement, b);
        }
    } else if (auto* tree = dynamic_cast<CSG_Tree*>(&e)) {
        if (const CCSGPolyhedron* mesh = tree->ResultMesh())
            for (const CCSGTriangle& t : mesh->Triangles())
                for (int k = 0; k < 3; ++k) b.Enclose(CVec3(t.Vertex(k)));
        // Reached with a missing mesh as well as one without triangles; the tree's own box then
        // stands in.
        if (b.IsEmpty()) b = tree->BoundingBox();
    }
    if (!b.IsEmpty()) return b;
    if (const auto* solid = dynamic_cast<const SolidObject*>(&e)) return solid->PlacedBound();
    return b;
}

}  // namespace mriso
