// The STEP output of the solids with exact faces: primitives and simple B-rep solids write their
// NURBS faces under surface model 1 and their mesh under surface model 0; the sphere writes one
// spherical surface.
#include <algorithm>
#include <limits>
#include <optional>

#include "CBRepNURBSTrimmedSurface.h"
#include "CBRepSimpleSolid.h"
#include "CBRepSurface.h"
#include "CCSGPolyhedron.h"
#include "CMat4.h"
#include "EngineContext.h"
#include "ExportReport.h"
#include "FormatReal.h"
#include "Primitives.h"
#include "STEPWriteFacedSolid.h"
#include "STEPWriteSolids.h"
#include "SolidExtent.h"

namespace {

// Surface model 0, or model 1 when no face wrote anything: the solid's mesh, the ids of the
// faced writing kept.
int meshInstead(SolidObject& solid, std::ostream& out, const CMat4& m, int id, std::vector<int>& items,
                std::vector<int>& styledItems) {
    return solid.SolidObject::ExportSTEP(out, m, id + 1, items, styledItems) + 2;
}

// The solid's mesh as the placement puts it, made once when first asked for: empty without a mesh.
class PlacedMesh {
public:
    PlacedMesh(SolidObject& solid, const CMat4& m) : m_solid(solid), m_placement(m) {}
    const std::vector<mriso::step::Triangle>& operator()() {
        if (!m_made) {
            const CompactMesh mesh = m_solid.WriterMesh();
            m_triangles.reserve(mesh.Size());
            for (std::size_t i = 0; i < mesh.Size(); ++i) {
                const CompactMesh::Corners c = mesh.At(i);
                m_triangles.push_back({{m_placement * c[0], m_placement * c[1], m_placement * c[2]}});
            }
            m_made = true;
        }
        return m_triangles;
    }

private:
    SolidObject& m_solid;
    const CMat4& m_placement;
    std::vector<mriso::step::Triangle> m_triangles;
    bool m_made = false;
};

// A solid whose written faces (the vertices and edge points they wrote, placed: reach) pass the box
// reported for it (SolidExtent, placed by m) is not the solid reported, and the export notes it.
void notePastBox(SolidObject& solid, const CMat4& m, const Bound& reach) {
    Bound box = mriso::SolidExtent(solid);
    double columnMajor[16];
    m.Copy(columnMajor);
    box.Transform(columnMajor);
    auto& report = mriso::exchange::CurrentReport();
    if (const auto past = mriso::step::PastBox(box, reach, report.stepPrecision))
        report.Note(mriso::exchange::SolidFault::Kind::PastBox, past->reach, past->limit, past->side);
}

// A solid read face by face is written with the digits its faces hold (KeepStoredDigits): the
// details its file kept apart stay apart. Other solids are written in the usual form.
template <typename FaceRange, typename VoidRange = std::vector<CBRepSimpleSolid::Void>>
int facedSolid(SolidObject& solid, const FaceRange& faces, std::ostream& out, const CMat4& m, int id,
               std::vector<int>& items, std::vector<int>& styledItems, const VoidRange& voids = {},
               bool readFaces = false) {
    switch (CurrentSurfaceModel()) {
    case 0: return meshInstead(solid, out, m, id, items, styledItems);
    case 1: {
        const CMat4 placed = Multiply(m, solid.PlacementMatrix());
        {
            // The placed mesh is let go before the faces are written.
            PlacedMesh mesh(solid, m);
            // A solid without volume is not a solid: left out, and the export reports it.
            if (mriso::step::FlatFaces(placed, faces, mesh)) {
                mriso::exchange::CurrentReport().Note(mriso::exchange::SolidFault::Kind::Flat);
                return id;
            }
            // Nor is one whose faces face inwards: written as it is, and the export reports it.
            if (const double volume = mriso::step::SignedVolume(mesh()); volume < 0)
                mriso::exchange::CurrentReport().Note(mriso::exchange::SolidFault::Kind::InsideOut, volume);
        }
        // Nor is one with a face whose boundary folds back on itself: a reader takes it for invalid.
        const double precision = mriso::exchange::CurrentReport().stepPrecision;
        if (std::any_of(faces.begin(), faces.end(),
                        [&](const auto& face) { return face->BoundaryFoldsBack(placed, precision); }))
            mriso::exchange::CurrentReport().Note(mriso::exchange::SolidFault::Kind::FoldsBack);
        std::optional<KeepStoredDigits> digits;
        if (readFaces) digits.emplace();
        Bound reach;
        if (auto last = mriso::step::WriteFacedSolid(out, placed, id, faces, solid.Style(), items, styledItems, voids,
                                                     &reach)) {
            notePastBox(solid, m, reach);
            return *last;
        }
        digits.reset();
        // Faces that do not close and no mesh to write instead (a solid read face by face): the
        // solid is left out, and the export reports it so (it counted it as empty, and a model of
        // such solids alone went out as a file without solids).
        if (const CCSGPolyhedron* mesh = solid.EnsurePolyhedron(); !mesh || mesh->Triangles().empty()) {
            mriso::exchange::CurrentReport().Note(mriso::exchange::SolidFault::Kind::Open);
            return id;
        }
        return meshInstead(solid, out, m, id, items, styledItems);
    }
    default: return id;
    }
}

// The faces' shortest edge as facedSolid writes them.
template <typename FaceRange>
double shortestFacedEdge(const SolidObject& solid, const FaceRange& faces, const CMat4& m, double longerThan) {
    double shortest = std::numeric_limits<double>::infinity();
    if (CurrentSurfaceModel() != 1) return shortest;
    const CMat4 placed = Multiply(m, solid.PlacementMatrix());
    for (const auto& face : faces) shortest = std::min(shortest, face->ShortestEdge(placed, longerThan));
    return shortest;
}

}  // namespace

int PrimitiveSolid::ExportSTEP(std::ostream& out, const CMat4& m, int id, std::vector<int>& items,
                               std::vector<int>& styledItems) {
    return facedSolid(*this, m_faces, out, m, id, items, styledItems);
}

double PrimitiveSolid::ShortestEdgeSTEP(const CMat4& m, double longerThan) const {
    return shortestFacedEdge(*this, m_faces, m, longerThan);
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
    return facedSolid(*this, m_nurbsFaces, out, m, id, items, styledItems, m_voids, true);
}

// A solid read face by face keeps the edges its file holds apart, also those shorter than the
// precision a model of its size is given (a coat 0.005 mm thick on a part 35 mm long): the file
// is written finely enough to keep every edge that any precision it can declare keeps.
double CBRepSimpleSolid::ShortestEdgeSTEP(const CMat4& m, double longerThan) const {
    if (NoFeature()) longerThan = std::min(longerThan, mriso::step::EdgeShare() * mriso::step::FinestPrecision());
    return shortestFacedEdge(*this, m_nurbsFaces, m, longerThan);
}
