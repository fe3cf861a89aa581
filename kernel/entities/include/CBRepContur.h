// A closed loop of points with its exact edge curves: a face loop of the B-rep solids, built from
// a Contur entity or from a list of points. The first point is not repeated at the end; a Line
// segment contributes both of its end points, so corners occur twice in a row.
#pragma once
#include <memory>
#include <optional>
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
    // Without edges the loop holds the points alone (enough for its normal and IsPlanar).
    enum class Edges { made, left };
    explicit CBRepContur(Contur* source, Edges edges = Edges::made);
    // The closed polygon through the corners: each corner once, a straight edge along each side.
    static std::unique_ptr<CBRepContur> Polygon(const std::vector<CBRepPoint>& corners);
    CBRepContur(const CBRepContur&) = delete;
    CBRepContur& operator=(const CBRepContur&) = delete;
    virtual ~CBRepContur();

    const CBRepPoint* PointAt(int i) const { return &m_points[static_cast<size_t>(i)]; }
    int PointCount() const { return static_cast<int>(m_points.size()); }
    CBRepNURBSCurve* CurveAt(int i) const { return m_edges[static_cast<size_t>(i)].get(); }
    int CurveCount() const { return static_cast<int>(m_edges.size()); }
    // Copies of the points and of the edge curves, in loop order.
    std::vector<CBRepPoint> Points() const;
    std::vector<CBRepNURBSCurve> Curves() const;
    // The loop normal, not normalised (twice the area of the largest fan); null until computed.
    const CBRepPoint* Normal() const { return m_normal ? &*m_normal : nullptr; }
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
    // Computes the normal again only where the points changed since (a flipped loop's sum starts
    // at another point); the warnings of a loop that defines no plane are given at every call.
    void UpdateNormal();
    bool IsPlanar() const;
    void VertexPoints(std::vector<CBRepPoint>& list) const;
    // New points from the coordinates (point normals dropped), edge copies, the same source.
    CBRepContur* Clone() const;
    void DebugPrint() const;

private:
    void appendSegment(BasisPrimitiv& segment, std::optional<CBRepPoint>& previous, Edges edges);
    void computeNormal();
    // The points moved: what was found of them no longer holds.
    void pointsMoved() {
        m_normalCurrent = false;
        m_repeats.reset();
    }

    Contur* m_source = nullptr;
    std::vector<CBRepPoint> m_points;
    std::vector<std::unique_ptr<CBRepNURBSCurve>> m_edges;
    std::optional<CBRepPoint> m_normal;
    // What UpdateNormal found of the points as they are: the normal (and whether it is too short
    // for a plane) while m_normalCurrent, and whether an edge is run twice (the same for the loop
    // reversed).
    bool m_normalCurrent = false;
    bool m_shortNormal = false;
    std::optional<bool> m_repeats;
};

// Drops points within the tolerance of the last kept one, and a last point within the tolerance
// of the first when more than two remain.
MRISO_API void RemoveDuplicatePoints(std::vector<CBRepPoint>& points, double tolerance);
