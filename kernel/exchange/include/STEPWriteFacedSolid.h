// The STEP output of a solid made of faces that write themselves (blocks, cylinders, cones and
// swept solids under surface model 1): the faces from id + 2 on, then their closed shell.
#pragma once
#include <iosfwd>
#include <optional>
#include <sstream>
#include <vector>

#include "Bound.h"
#include "CBRepPoint.h"
#include "CBRepSimpleSolid.h"
#include "CBRepSurface.h"
#include "CMat4.h"
#include "CStyleSurface.h"
#include "ExportReport.h"
#include "RewindableStream.h"
#include "STEPWriteShellTopology.h"
#include "STEPWriteSolids.h"

class CCSGPolyhedron;

namespace mriso::step {

// The mesh's triangles as the placement puts them.
MRISO_API std::vector<Triangle> PlacedTriangles(const CCSGPolyhedron& mesh, const CMat4& placement);

// The solid's tolerance (SolidTolerance) from the box of its faces, placed by m, and their
// single-precision controls in its own frame.
template <typename FaceRange>
void FacesTolerance(const CMat4& m, const FaceRange& faces) {
    Bound box;
    for (const auto& face : faces) face->EncloseInto(box);
    if (box.IsEmpty()) return (void)SolidTolerance(box);
    const double stored = LargestCoordinate(box);
    double columnMajor[16];
    m.Copy(columnMajor);
    box.Transform(columnMajor);
    SolidTolerance(box, stored);
}

// A solid without volume: its mesh's triangles as the placement puts them (placedMesh(), empty
// without a mesh) Flat within the thinness the file holds (ThinnestSolid): its corners in one
// plane, or its volume on average thinner than that over its faces (a solid whose faces enclose
// nothing, though its box is of full size, such as the pieces of a sweep that folds onto itself).
// A solid without vertex points or mesh is not taken as flat.
template <typename FaceRange, typename PlacedOf>
bool FlatFaces(const CMat4& m, const FaceRange& faces, PlacedOf&& placedMesh) {
    FacesTolerance(m, faces);
    const double thinnest = ThinnestSolid(exchange::CurrentReport().stepPrecision);
    std::vector<CBRepPoint> vertices;
    for (const auto& face : faces) {
        face->VertexPoints(vertices);
        if (!vertices.empty()) break;
    }
    if (vertices.empty()) return false;
    const std::vector<Triangle>& triangles = placedMesh();
    return !triangles.empty() && Flat(triangles, thinnest);
}

// The text of faces a faced solid writes to the export's file at a time.
constexpr std::size_t kFacedSolidChunk = 1 << 16;

// Writes each face (k = id + 1, then k = face's result for the next face from k + 1) and closes
// the written faces into CLOSED_SHELL k + 1 and MANIFOLD_SOLID_BREP k + 2, whose id is returned.
// With voids (each a start among the faces and whether it is reversed, as CBRepSimpleSolid::Void)
// the faces from each void's start on close into a shell of their own, and the solid is a
// BREP_WITH_VOIDS (WriteShell). The faces share their vertices and edges (ShellTopology). When no
// face wrote anything, or the faces do not close into a shell at the file's precision (a wall or
// step thinner than it), nothing is written and the result is empty: the caller writes the solid
// another way, so that neither a shell without faces nor an open one reaches the file. A solid
// written gives reach the box of the vertices and edge points its faces wrote (ShellTopology::Reach).
template <typename FaceRange, typename VoidRange = std::vector<CBRepSimpleSolid::Void>>
std::optional<int> WriteFacedSolid(std::ostream& out, const CMat4& m, int id, const FaceRange& faces,
                                   CStyleSurface* style, std::vector<int>& items, std::vector<int>& styledItems,
                                   const VoidRange& voids = {}, Bound* reach = nullptr) {
    int k = id + 1;
    std::vector<int> faceIds;
    int faceId = 0;
    // The faces meet within the precision the file declares (at least the solid's own).
    FacesTolerance(m, faces);
    ShellTopology shell(exchange::CurrentReport().stepPrecision);
    // The faces are taken back when they turn out not to close, and what they noted with them. They
    // are written into a buffer; into a stream that may be rewound (the export's file) the buffer
    // goes whenever it holds kFacedSolidChunk, and the stream goes back to where the faces began if
    // they are taken back; into any other it goes once the faces are known to close. A check that
    // writes nowhere (a stream without buffer) has them write nowhere too.
    // A stream swallows what its buffer throws (memory running out as it grows) and only sets its
    // bad bit: the held faces throw instead, so that a file short of faces is never finished.
    const bool rewind = out.rdbuf() && exchange::IsRewindable(out);
    const std::streampos start = rewind ? out.tellp() : std::streampos(-1);
    std::ostringstream held;
    held.exceptions(std::ios::badbit);
    std::ostream nowhere(nullptr);
    std::ostream& written = out.rdbuf() ? static_cast<std::ostream&>(held) : nowhere;
    const std::size_t itemCount = items.size(), styledCount = styledItems.size();
    const int styleId = style ? style->m_stepId : -1;
    std::vector<VoidShell> shells;
    auto nextVoid = std::begin(voids);
    std::size_t index = 0;
    for (const auto& face : faces) {
        for (; nextVoid != std::end(voids) && nextVoid->start == index; ++nextVoid)
            shells.push_back({faceIds.size(), nextVoid->reversed});
        k = face->ExportSTEP(written, m, k + 1, items, faceIds, style, &faceId, styledItems, &shell);
        ++index;
        if (start != std::streampos(-1) && held.tellp() >= std::streamoff(kFacedSolidChunk)) {
            out << held.view();
            held.str({});
        }
    }
    if (faceIds.empty() || (!shells.empty() && shells.front().firstFace == 0) || !shell.Closed()) {
        if (start != std::streampos(-1)) out.seekp(start);
        items.resize(itemCount);
        styledItems.resize(styledCount);
        if (style) style->m_stepId = styleId;
        return std::nullopt;
    }
    if (out.rdbuf()) out << held.view();
    if (reach) *reach = shell.Reach();
    return WriteShell(out, k + 1, faceIds, shells, items);
}

}  // namespace mriso::step
