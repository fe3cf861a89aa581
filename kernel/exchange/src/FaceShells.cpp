#include "FaceShells.h"

#include <algorithm>
#include <cmath>

#include "Bound.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CBRepSimpleSolid.h"
#include "FaceMesh.h"
#include "SATMesh.h"

namespace mriso::mesh {

namespace {

// The written meshes follow the faces twice as closely as the drawn ones: a mesh's volume falls
// short of the solid's by about its chord over the faces' radius (drawn, a sphere loses 0.4 % and
// a torus 0.85 %; written, 0.2 % and 0.4 %).
constexpr double kChordShare = 0.5;
// Corners this share of the shell's size apart are one vertex.
constexpr double kWeldShare = 1e-6;
// A face's boundary lies within its chord of the edges it shares: boundary corners and sides this
// many times the chord apart are joined.
constexpr double kSnapChords = 2.0;

double chordOf(const Bound& box) {
    return kChordShare * FaceChord(box.MaxX() - box.MinX(), box.MaxY() - box.MinY(), box.MaxZ() - box.MinZ());
}

double diagonal(const Bound& box) {
    if (box.IsEmpty()) return 0;
    return CVec3(box.MaxX() - box.MinX(), box.MaxY() - box.MinY(), box.MaxZ() - box.MinZ()).Length();
}

// The face's triangles placed, each turned to the face's outside: the tessellator turns them to
// the side of the normal its evaluators give (du x dv), which is the face's inside; a reversed
// void's faces are turned once more.
std::vector<step::Triangle> placedFace(CBRepNURBSTrimmedSurface& face, const CMat4& m, bool turned) {
    const FaceMesh mesh = face.Mesh(kChordShare);
    std::vector<step::Triangle> out;
    out.reserve(mesh.TriangleCount());
    const auto& p = mesh.points;
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        step::Triangle tri;
        for (int k = 0; k < 3; ++k) {
            const std::size_t at = 9 * t + 3 * std::size_t(k);
            tri.p[k] = m * CVec3(p[at], p[at + 1], p[at + 2]);
        }
        if (!turned) std::swap(tri.p[1], tri.p[2]);
        out.push_back(tri);
    }
    return out;
}

// One shell of faces [begin, end): stitched, and turned whole when it encloses its volume the
// wrong way round (positive for the outer shell, negative for a void; a crack left open changes
// the volume by no more than its area times its width).
StitchedShell shellOf(const CBRepSimpleSolid& solid, std::size_t begin, std::size_t end, const CMat4& m, bool isVoid,
                      bool reversed) {
    std::vector<std::vector<step::Triangle>> faces;
    std::vector<double> chords;
    Bound box;
    for (std::size_t i = begin; i < end; ++i) {
        auto* face = dynamic_cast<CBRepNURBSTrimmedSurface*>(solid.NURBSFaces()[i].get());
        if (!face) continue;
        Bound own;
        face->EncloseInto(own);
        chords.push_back(own.IsEmpty() ? 0 : chordOf(own));
        faces.push_back(placedFace(*face, m, reversed));
        for (const step::Triangle& t : faces.back())
            for (const CVec3& p : t.p) box.Enclose(p.x, p.y, p.z);
    }
    const double weld = std::max(kWeldShare * diagonal(box), 1e-9);
    std::vector<double> snaps;
    for (double chord : chords) snaps.push_back(std::max(kSnapChords * chord, 2 * weld));
    StitchedShell shell = StitchFaces(faces, snaps, weld, sat::kMinInradius);
    const double volume = step::SignedVolume(shell.triangles);
    if (isVoid ? volume > 0 : volume < 0)
        for (step::Triangle& t : shell.triangles) std::swap(t.p[1], t.p[2]);
    return shell;
}

}  // namespace

bool MeshedFromFaces(const CBRepSimpleSolid& solid) {
    return solid.PlanarFaces().empty() && !solid.NURBSFaces().empty();
}

std::vector<StitchedShell> FaceShells(const CBRepSimpleSolid& solid, const CMat4& m) {
    const CMat4 placed = Multiply(m, solid.PlacementMatrix());
    const auto& voids = solid.Voids();
    const std::size_t count = solid.NURBSFaces().size();
    std::vector<StitchedShell> shells;
    shells.push_back(shellOf(solid, 0, voids.empty() ? count : voids.front().start, placed, false, false));
    for (std::size_t v = 0; v < voids.size(); ++v) {
        const std::size_t end = v + 1 < voids.size() ? voids[v + 1].start : count;
        shells.push_back(shellOf(solid, voids[v].start, end, placed, true, voids[v].reversed));
    }
    return shells;
}

}  // namespace mriso::mesh
