// The STEP output of the solids with exact faces: primitives and simple B-rep solids write their
// NURBS faces under surface model 1 and their mesh under surface model 0; the sphere writes one
// spherical surface.
#include <optional>

#include "Bound.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CBRepPoint.h"
#include "CBRepSimpleSolid.h"
#include "CBRepSurface.h"
#include "CCSGPolyhedron.h"
#include "CMRISO13584.h"
#include "CMat4.h"
#include "ExportReport.h"
#include "FaceVolume.h"
#include "FacedSolidSTEP.h"
#include "Primitives.h"
#include "STEPSolids.h"

namespace {

// Surface model 0, or model 1 when no face wrote anything: the solid's mesh, the ids of the
// faced writing kept.
int meshInstead(SolidObject& solid, std::ostream& out, const CMat4& m, int id, std::vector<int>& items,
                std::vector<int>& styledItems) {
    return solid.SolidObject::ExportSTEP(out, m, id + 1, items, styledItems) + 2;
}

// The signed volume of the solid's mesh as the placement puts it; 0 without a mesh.
double meshVolume(SolidObject& solid, const CMat4& m) {
    const CCSGPolyhedron* mesh = solid.EnsurePolyhedron();
    return mesh ? mriso::step::SignedVolume(mriso::step::PlacedTriangles(*mesh, m)) : 0;
}

// The signed volume of the faces as the file states them (placed by m after the solid's own
// placement), taken about the middle of the solid's box; none when a face is not a NURBS face.
template <typename FaceRange>
std::optional<double> facesVolume(const SolidObject& solid, const CMat4& m, const CMat4& placed,
                                  const FaceRange& faces) {
    const Bound box = solid.PlacedBound();
    const CBRepPoint centre = box.IsEmpty()
                                  ? CBRepPoint(0, 0, 0)
                                  : m * CBRepPoint((box.MinX() + box.MaxX()) / 2, (box.MinY() + box.MaxY()) / 2,
                                                   (box.MinZ() + box.MaxZ()) / 2);
    double volume = 0;
    for (const auto& face : faces) {
        const auto* nurbs = dynamic_cast<const CBRepNURBSTrimmedSurface*>(face.get());
        if (!nurbs) return std::nullopt;
        volume += FaceVolume(*nurbs, placed, centre);
    }
    return volume;
}

// Whether the faces written face inwards: a volume not above 0, or (some faces turned) below half
// the volume the solid's mesh encloses.
bool facesInward(double faces, double mesh) { return !(faces > 0) || (mesh > 0 && faces < mesh / 2); }

template <typename FaceRange>
int facedSolid(SolidObject& solid, const FaceRange& faces, std::ostream& out, const CMat4& m, int id,
               std::vector<int>& items, std::vector<int>& styledItems) {
    switch (CurrentSurfaceModel()) {
    case 0: return meshInstead(solid, out, m, id, items, styledItems);
    case 1: {
        const CMat4 placed = Multiply(m, solid.PlacementMatrix());
        // A solid without volume is not a solid: left out, and the export reports it.
        if (mriso::step::FlatFaces(
                placed, faces, [&] { return solid.EnsurePolyhedron(); }, m)) {
            mriso::exchange::CurrentReport().Note(mriso::exchange::SolidFault::Kind::Flat);
            return id;
        }
        // Nor is one whose faces face inwards, by the volume of the faces as written (its mesh's
        // where they are not all NURBS faces): written as it is, and the export reports it. The
        // mesh written instead of the faces is judged as it is written.
        if (auto last = mriso::step::WriteFacedSolid(out, placed, id, faces, solid.Style(), items, styledItems)) {
            const double mesh = meshVolume(solid, m);
            if (const double volume = facesVolume(solid, m, placed, faces).value_or(mesh); facesInward(volume, mesh))
                mriso::exchange::CurrentReport().Note(mriso::exchange::SolidFault::Kind::InsideOut, volume);
            return *last;
        }
        return meshInstead(solid, out, m, id, items, styledItems);
    }
    default: return id;
    }
}

}  // namespace

int PrimitiveSolid::ExportSTEP(std::ostream& out, const CMat4& m, int id, std::vector<int>& items,
                               std::vector<int>& styledItems) {
    return facedSolid(*this, m_faces, out, m, id, items, styledItems);
}

int Sphere::ExportSTEP(std::ostream& out, const CMat4& m, int id, std::vector<int>& items,
                       std::vector<int>& styledItems) {
    switch (CurrentSurfaceModel()) {
    case 0: return SolidObject::ExportSTEP(out, m, id + 1, items, styledItems);
    case 1: {
        const CVec3 centre = Multiply(m, PlacementMatrix()) * CVec3(0, 0, 0);
        return mriso::step::WriteSphere(out, centre, m_r, id, items, Style(), styledItems);
    }
    default: return id;
    }
}

int CBRepSimpleSolid::ExportSTEP(std::ostream& out, const CMat4& m, int id, std::vector<int>& items,
                                 std::vector<int>& styledItems) {
    return facedSolid(*this, m_nurbsFaces, out, m, id, items, styledItems);
}
