// One triangle of a mesh: three vertices (counter-clockwise seen from outside the solid), a normal
// per vertex, its box, centroid and shape measures.
#pragma once
#include <iosfwd>
#include <vector>

#include "CCSGPoint.h"
#include "MRISOExport.h"

class CBRepPoint;
class CMat4;
class CStyleSurface;

class MRISO_API CCSGTriangle {
public:
    // A side shorter than this makes the triangle degenerate.
    static constexpr double kShortestSide = 1e-6;

    // Shape measures, in the order UpdateQuality fills them.
    enum Quality {
        SideA,
        SideB,
        SideC,
        SemiPerimeter,
        Alpha,
        Beta,
        Gamma,
        Inradius_,
        Circumradius,
        Ratio,
        QualityCount
    };

    CCSGTriangle();
    CCSGTriangle(const CCSGPoint& p0, const CCSGPoint& p1, const CCSGPoint& p2);
    CCSGTriangle(const CCSGTriangle& other);  // a new serial number
    CCSGTriangle& operator=(const CCSGTriangle& other) = default;
    virtual ~CCSGTriangle() = default;

    CCSGPoint& Vertex(int i) { return m_vertex[i]; }
    const CCSGPoint& Vertex(int i) const { return m_vertex[i]; }
    CCSGPoint& Normal(int i) { return m_normal[i]; }
    const CCSGPoint& Normal(int i) const { return m_normal[i]; }
    const CCSGPoint& Centroid() const { return m_centroid; }
    const CCSGPoint& BoxMin() const { return m_boxMin; }
    const CCSGPoint& BoxMax() const { return m_boxMax; }
    double QualityValue(Quality q) const { return m_quality[q]; }
    double Inradius() const { return m_quality[Inradius_]; }
    bool IsDegenerate() const { return m_degenerate; }
    bool IsFolded() const { return m_folded; }
    void SetFolded(bool on) { m_folded = on; }
    bool Selected() const { return m_selected; }
    void Select(bool on) { m_selected = on; }
    int Serial() const { return m_serial; }

    // The normalised face normal (P1 - P0) x (P2 - P0), stored at all three vertices.
    void UpdateNormal();
    void UpdateCentroid();
    void UpdateBox();
    void UpdateQuality();
    void Refresh();
    // Maps the vertices as points; the face normal replaces smooth normals.
    void Transform(const CMat4& m);
    // False for a triangle of zero area (no defined plane).
    bool PlaneParams(CBRepPoint& point, CBRepPoint& normal);
    void Draw() const;
    // The triangle as a planar STEP face: 29 records from id a, then the styled item; the face id
    // goes to faceId and faceIds; returns the last id used.
    int ExportSTEP(std::ostream& out, int a, std::vector<int>& faceIds, CStyleSurface* style, int& faceId,
                   std::vector<int>& styledItems);

private:
    int m_serial;
    bool m_selected = false;
    CCSGPoint m_vertex[3];
    CCSGPoint m_normal[3];
    CCSGPoint m_boxMin, m_boxMax;
    CCSGPoint m_centroid;
    double m_quality[QualityCount] = {};
    bool m_degenerate = false;
    bool m_folded = false;
};

// Three vertex lines "x y z" and an empty line (coordinates with 17 significant digits).
MRISO_API std::ostream& operator<<(std::ostream& out, const CCSGTriangle& t);
// Nine numbers separated by any white space; centroid, box and normal are computed. A missing or
// malformed number sets failbit and leaves the triangle unchanged.
MRISO_API std::istream& operator>>(std::istream& in, CCSGTriangle& t);
