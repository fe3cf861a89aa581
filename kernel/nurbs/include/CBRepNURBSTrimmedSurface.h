// A NURBS face: a surface cut out by trimming loops. Each loop is held twice, as edge curves in
// space (STEP output, bounding box, vertex points) and as trimming curves in the surface's (u, v)
// square (what the GLU NURBS renderer draws). The outer trim loop runs counter-clockwise in
// (u, v), every inner one clockwise; a face lying across the seam of a closed surface has the part
// beyond the seam as one more counter-clockwise loop after the inner ones.
#pragma once
#include <array>
#include <iosfwd>
#include <optional>
#include <vector>

#include "Bound.h"
#include "CBRepNURBSSurface.h"
#include "CBRepSurface.h"
#include "MRISOExport.h"
#include "PoleClosure.h"
#include "TrimLoops.h"

class CBRepHolePolygon;
struct GLUnurbs;
class CMat4;
namespace mriso::step {
class ShellTopology;
}
class CStyleSurface;
struct FaceMesh;

class MRISO_API CBRepNURBSTrimmedSurface : public CBRepSurface {
public:
    // Untrimmed face: the whole parameter rectangle of a copy of the surface.
    CBRepNURBSTrimmedSurface(const CBRepNURBSSurface& surface, int sourceId);
    // Face from a surface and its boundary loops in space (STEP); the trim loops are projected and
    // corrected. `side`: where the face lies along the outer loop's direction, seen from the
    // surface's normal, which decides over which pole or apex line a loop going around the surface
    // is closed; `innerTurned`: the inner loops that run the other way to the outer one as their
    // face has them (their file's bound turned them against the outer loop's). The face writes its
    // loops as given, each bound turned so that the face lies on its left.
    CBRepNURBSTrimmedSurface(const CBRepNURBSSurface& surface, const SpaceLoop& outer,
                             const std::vector<SpaceLoop>& inner, int sourceId, FaceSide side = FaceSide::Unknown,
                             std::vector<bool> innerTurned = {});
    // Planar face of an outline (its points and normal give the square patch) with its edge loops;
    // the loops are oriented counter-clockwise (outer) and clockwise (inner) in (u, v) and about
    // the patch normal.
    CBRepNURBSTrimmedSurface(const std::vector<CBRepPoint>& outline, const CBRepPoint& normal, SpaceLoop outer,
                             std::vector<SpaceLoop> inner);
    // Planar face of a hole polygon: its outer and inner loops' edge curves over the patch of its
    // outline, oriented as for the outline constructor.
    explicit CBRepNURBSTrimmedSurface(CBRepHolePolygon* polygon);
    // Circular disc: a square patch trimmed by the full circle.
    CBRepNURBSTrimmedSurface(const CBRepPoint& centre, const CBRepPoint& xDir, const CBRepPoint& yDir, double radius);
    // Keeps the serial number; the copy compiles display lists of its own when first drawn (it may
    // be moved or outlive its source).
    CBRepNURBSTrimmedSurface(const CBRepNURBSTrimmedSurface& other);
    CBRepNURBSTrimmedSurface& operator=(const CBRepNURBSTrimmedSurface&) = delete;
    ~CBRepNURBSTrimmedSurface() override;

    void Draw() override;
    // The face's triangles as the kernel draws them (TessellateFace, with the chord its box
    // gives, times the share), each turned to the side of the surface's normal, in the face's own
    // coordinates.
    FaceMesh Mesh(double chordShare = 1);
    void EncloseInto(Bound& bound) const override;
    // A trimmed face: its edges mapped (a NURBS curve's controls map with it) and the surface's points
    // inside its loops where the surface reaches past its edges.
    void EnclosePlaced(const CMat4& m, Bound& bound) const override;
    CBRepNURBSTrimmedSurface* Clone() const override;
    // A NURBS face gives no triangles: its solid's mesh comes from the planar faces.
    void Triangles(std::vector<CCSGTriangle>&) override {}
    int ExportSTEP(std::ostream& out, const CMat4& m, int id, std::vector<int>& items, std::vector<int>& faceIds,
                   CStyleSurface* style, int* faceId, std::vector<int>& styledItems,
                   mriso::step::ShellTopology* shell = nullptr) const override;
    void DebugPrint() const override;
    bool PlaneParams(CBRepPoint& point, CBRepPoint& normal) override;
    bool AxisParams(CBRepPoint& point, CBRepPoint& direction) const override;
    bool Radius(double& radius) const override;
    void VertexPoints(std::vector<CBRepPoint>& points) const override;
    // An untrimmed face's edges are the four sides of its control net, a trimmed face's the
    // pieces of its loops from vertex to vertex.
    double ShortestEdge(const CMat4& m, double longerThan) const override;
    bool BoundaryFoldsBack(const CMat4& m, double precision) const override;

    int SerialNumber() const { return m_serial; }
    int SourceId() const { return m_sourceId; }
    bool IsTrimmed() const { return m_trimmed; }
    const CBRepNURBSSurface& Surface() const { return m_surface; }
    const SpaceLoop& OuterEdges() const { return m_outerEdges; }
    const std::vector<SpaceLoop>& InnerLoops() const { return m_innerEdges; }
    const TrimLoop& OuterTrimLoop() const { return m_outerTrim; }
    const std::vector<TrimLoop>& InnerTrimLoops() const { return m_innerTrims; }
    unsigned DisplayList() const { return m_displayList; }
    unsigned OtherDisplayList() const { return m_otherDisplayList; }

    // Trim-contour correction of a face read from STEP.
    int CorrectContour(TrimLoop& outer, std::vector<TrimLoop>& inner) const;
    void SelectOuterLoop(TrimLoop& outer, std::vector<TrimLoop>& inner) const;
    void MakePolylineLoop(TrimLoop& loop) const;
    static void AddZigzagPoints(std::vector<CBRepPoint>& points, const CBRepPoint& a, const CBRepPoint& b,
                                const CBRepPoint& offset, int count);
    static void AddSubdividedLine(TrimLoop& loop, const CBRepPoint& p, const CBRepPoint& q);
    static bool IsSameV(const CBRepPoint& p, const CBRepPoint& q, const CBRepNURBSSurface& surface);
    static bool IsSameU(const CBRepPoint& p, const CBRepPoint& q, const CBRepNURBSSurface& surface);

private:
    void drawFace();
    void encloseEdges(Bound& bound) const;
    // The whole surface's box (its control net's, subdivided), found once.
    const Bound& surfaceBox() const;
    // The trimmed face's box, and its box as the matrix places it.
    Bound trimmedBox() const;
    Bound placedTrimmedBox(const CMat4& m) const;
    // Gives visit (x, y, z, as an array it may change) each point of the surface on a grid over the
    // trim loops, inside them; none for a plane or a surface that stays within the edges' box.
    template <typename Visit>
    void forInteriorPoints(const Bound& edges, Visit&& visit) const;
    // The surface and its trimming loops, sent to the renderer inside its gluBeginSurface.
    void drawTrimmedSurface(GLUnurbs* renderer);
    int writeLoop(std::ostream& out, const CMat4& m, int next, std::vector<int>& items, const SpaceLoop& loop,
                  int* loopId, mriso::step::ShellTopology* shell) const;
    int correctBand(TrimLoop& outer, std::vector<TrimLoop>& inner) const;
    int correctSingleLoop(TrimLoop& outer) const;

    static int m_counter;
    int m_serial = 0;
    int m_sourceId = -1;
    bool m_trimmed = false;
    CBRepNURBSSurface m_surface;
    SpaceLoop m_outerEdges;
    std::vector<SpaceLoop> m_innerEdges;
    TrimLoop m_outerTrim;
    std::vector<TrimLoop> m_innerTrims;
    FaceSide m_side = FaceSide::Unknown;
    std::vector<bool> m_innerTurned;
    unsigned m_displayList = 0;
    unsigned m_otherDisplayList = 0;
    // The face does not change once built, and every export, report and drawing asks for its box:
    // the box, the whole surface's box and the box under the last placement asked for are kept (a
    // copy finds its own).
    struct PlacedBox {
        std::array<double, 16> placement;  // column-major, compared bit for bit
        Bound box;
    };
    mutable std::optional<Bound> m_box;
    mutable std::optional<Bound> m_surfaceBox;
    mutable std::optional<PlacedBox> m_placedBox;
};

// Reverses a loop: the order of its curves and each curve.
MRISO_API void ReverseTrimLoop(TrimLoop& loop);
MRISO_API void ReverseSpaceLoop(SpaceLoop& loop);
