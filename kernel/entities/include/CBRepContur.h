// A closed loop of points with its exact edge curves: a face loop of the B-rep solids, built from
// a Contur entity or from a list of points. The first point is not repeated at the end; a Line
// segment contributes both of its end points, so corners occur twice in a row.
#pragma once
#include <memory>
#include <vector>

#include "CBRepNURBSCurve.h"
#include "CBRepPoint.h"
#include "MRISOExport.h"

class BasisPrimitiv;
class Bound;
class Contur;

class MRISO_API CBRepContur {
public:
    CBRepContur() = default;
    explicit CBRepContur(const std::vector<CBRepPoint>& points);
    // Converts the contour's Point, Line, CircleArc and PolyLine segments; others are skipped.
    explicit CBRepContur(Contur* source);
    // The closed polygon through the corners: each corner once, a straight edge along each side.
    static std::unique_ptr<CBRepContur> Polygon(const std::vector<CBRepPoint>& corners);
    CBRepContur(const CBRepContur&) = delete;
    CBRepContur& operator=(const CBRepContur&) = delete;
    virtual ~CBRepContur();

    CBRepPoint* PointAt(int i) const { return m_points[static_cast<size_t>(i)].get(); }
    int PointCount() const { return static_cast<int>(m_points.size()); }
    CBRepNURBSCurve* CurveAt(int i) const { return m_edges[static_cast<size_t>(i)].get(); }
    int CurveCount() const { return static_cast<int>(m_edges.size()); }
    // Copies of the points and of the edge curves, in loop order.
    std::vector<CBRepPoint> Points() const;
    std::vector<CBRepNURBSCurve> Curves() const;
    // The loop normal, not normalised (twice the area of the largest fan); null until computed.
    CBRepPoint* Normal() const { return m_normal.get(); }
    Contur* Source() const { return m_source; }
    // The source entity's id, or -1.
    int SourceId() const;

    void AddPoint(double x, double y, double z);
    void EncloseInto(Bound& bound) const;
    void Translate(double dx, double dy, double dz);
    void Transform(double* m);
    // Maps the source entity; the loop itself does not change.
    void TransformSource(double* m);
    // Reverses points and edges (each edge reversed as well); the normal stays.
    void Flip();
    void UpdateNormal();
    bool IsPlanar() const;
    void VertexPoints(std::vector<CBRepPoint>& list) const;
    // New points from the coordinates (point normals dropped), edge copies, the same source.
    CBRepContur* Clone() const;
    void DebugPrint() const;

private:
    void appendSegment(BasisPrimitiv& segment, std::unique_ptr<CBRepPoint>& previous);

    Contur* m_source = nullptr;
    std::vector<std::unique_ptr<CBRepPoint>> m_points;
    std::vector<std::unique_ptr<CBRepNURBSCurve>> m_edges;
    std::unique_ptr<CBRepPoint> m_normal;
};

// Drops points within the tolerance of the last kept one, and a last point within the tolerance
// of the first when more than two remain.
MRISO_API void RemoveDuplicatePoints(std::vector<CBRepPoint>& points, double tolerance);
