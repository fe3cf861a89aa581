// The face interface of the boundary-represented solids. Faces are not entities: they have no id
// and no style and live inside the solids that hold them. Planar faces (CBRepPolygon and its
// classes) and the NURBS faces (CBRepNURBSTrimmedSurface) implement it side by side.
#pragma once
#include <cstddef>
#include <iosfwd>
#include <vector>

#include "MRISOExport.h"

class Bound;
class CBRepPoint;
class CCSGTriangle;
class CMat4;
class CStyleSurface;
namespace mriso::step {
class ShellTopology;
}

class MRISO_API CBRepSurface {
public:
    CBRepSurface() = default;
    CBRepSurface(const CBRepSurface&) = default;
    CBRepSurface& operator=(const CBRepSurface&) = default;
    virtual ~CBRepSurface() = default;

    // Draws the face in the current model-view matrix; needs a current rendering context.
    virtual void Draw() = 0;
    virtual void EncloseInto(Bound& bound) const = 0;
    // Extends the box by the face mapped by m (a solid's placement); here the mapped corners of
    // the face's own box, which a face with exact points of its own narrows.
    virtual void EnclosePlaced(const CMat4& m, Bound& bound) const;
    // An independent copy, owned by the caller.
    virtual CBRepSurface* Clone() const = 0;
    // Appends the face's triangles, in its own coordinates.
    virtual void Triangles(std::vector<CCSGTriangle>& list) = 0;
    // The triangles Triangles appends for a face of distinct corners without collinear sides (n - 2
    // for n corners, n + 2h - 2 with h holes); a face of repeated or collinear points may make
    // more or fewer, some without area. A mesh of many faces is made in a table of their sum with
    // one tessellation. 0 when the face cannot tell.
    virtual std::size_t ExpectedTriangles() const { return 0; }
    // Writes the face's STEP entities numbered from id on and returns the running number. A face
    // without STEP output writes nothing and returns id. Within a shell the face uses the vertices
    // and edges that the shell's faces wrote before it and leaves its own for those that follow.
    virtual int ExportSTEP(std::ostream& out, const CMat4& m, int id, std::vector<int>& items,
                           std::vector<int>& faceIds, CStyleSurface* style, int* faceId, std::vector<int>& styledItems,
                           mriso::step::ShellTopology* shell = nullptr) const;
    virtual void DebugPrint() const {}
    // Saves the lighting attributes and, for a selected face, loads the selection style.
    virtual void PushAttributes();
    virtual void PopAttributes();
    virtual bool PlaneParams(CBRepPoint& point, CBRepPoint& normal) = 0;
    virtual bool AxisParams(CBRepPoint& point, CBRepPoint& direction) const = 0;
    virtual bool Radius(double& radius) const = 0;
    // Appends the face's vertex points.
    virtual void VertexPoints(std::vector<CBRepPoint>& points) const;
    // The shortest distance between the two vertices of an edge the face writes to STEP, mapped by
    // m, among those farther apart than longerThan; infinite for a face without such edges.
    virtual double ShortestEdge(const CMat4& m, double longerThan) const;
    // Whether a boundary loop of the face, mapped by m, turns straight back on itself at a vertex
    // and runs back along its way within the precision (a slit of no width: a face no reader takes
    // for valid); false for a face without loops.
    virtual bool BoundaryFoldsBack(const CMat4& /*m*/, double /*precision*/) const { return false; }

    void Dump() const { DebugPrint(); }
    void PushHighlight() { PushAttributes(); }
    void PopHighlight() { PopAttributes(); }
    bool Selected() const { return m_selected; }
    void Select(bool on) { m_selected = on; }

private:
    bool m_selected = false;
};

// A face class without an implementation: nothing builds one.
class MRISO_API CBRepCubicPatch : public CBRepSurface {
public:
    CBRepCubicPatch() = default;
    ~CBRepCubicPatch() override = default;
};
