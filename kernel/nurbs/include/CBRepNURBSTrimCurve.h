// A trimming curve in a surface's (u, v) square: a NURBS curve or a polyline with homogeneous
// controls (u·w, v·w, w) in single precision, as GLU takes them (GLU_MAP1_TRIM_3).
#pragma once
#include <vector>

#include "CBRepPoint.h"
#include "MRISOExport.h"

class CBRepNURBSCurve;
class CBRepNURBSSurface;

class MRISO_API CBRepNURBSTrimCurve {
public:
    CBRepNURBSTrimCurve();
    // Polyline through the (x, y) of the points.
    explicit CBRepNURBSTrimCurve(const std::vector<CBRepPoint>& points);
    // The image of a space edge in the surface's parameter square.
    CBRepNURBSTrimCurve(const CBRepNURBSCurve& curve, const CBRepNURBSSurface& surface);
    // Straight segment from (a.x, a.y) to (b.x, b.y), knots 0 0 1 1.
    CBRepNURBSTrimCurve(const CBRepPoint& a, const CBRepPoint& b, int polyline);
    // Degree-1 curve through the controls of a, then those of b (the first of b replaces the last of a).
    CBRepNURBSTrimCurve(const CBRepNURBSTrimCurve& a, const CBRepNURBSTrimCurve& b);
    CBRepNURBSTrimCurve(const CBRepNURBSTrimCurve& other);  // new serial number
    // As the copy (a new serial number), taking the other's lists: a loop that grows moves its
    // curves instead of copying them.
    CBRepNURBSTrimCurve(CBRepNURBSTrimCurve&& other) noexcept;
    CBRepNURBSTrimCurve& operator=(const CBRepNURBSTrimCurve& other);  // keeps serial and edge number
    virtual ~CBRepNURBSTrimCurve();

    int SerialNumber() const { return m_serial; }
    bool IsPolyline() const { return m_polyline != 0; }
    int Degree() const { return m_degree; }
    int KnotCount() const { return int(m_knots.size()); }
    int ControlPointCount() const { return int(m_controls.size() / 3); }
    const float* Knots() const { return m_knots.data(); }
    const float* Controls() const { return m_controls.data(); }
    int EdgeNumber() const { return m_edgeNumber; }

    // Samples a space edge onto the surface (the points whose inversion hits the edge point).
    static std::vector<CBRepPoint> SampleEdge(const CBRepNURBSCurve& curve, const CBRepNURBSSurface& surface);

    void Draw();
    void Reverse();
    CBRepPoint ControlPoint(int i) const;  // (u, v, 0), divided by the weight
    CBRepPoint FirstControlPoint() const;
    CBRepPoint LastControlPoint() const;
    void SetControlPoint(int i, const CBRepPoint& p);
    void CollectLoopPoints(std::vector<CBRepPoint>& points) const;
    void MirrorU();
    void SwapUV();
    void DebugPrint() const;

private:
    void takeSerial();
    void setPolyline(const std::vector<CBRepPoint>& points);
    void exactOnPatch(const CBRepNURBSCurve& curve, const CBRepNURBSSurface& surface);

    static int m_counter;
    int m_serial = 0;
    int m_polyline = 0;
    int m_degree = 0;
    std::vector<float> m_knots;
    std::vector<float> m_controls;  // three values per control
    int m_edgeNumber = -1;
};
