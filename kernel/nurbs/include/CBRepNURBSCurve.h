// The rational B-spline curve of the kernel: the edges of B-rep faces, the profiles of swept
// surfaces and the curves read from STEP. Knots are single precision, controls homogeneous
// records (w·x, w·y, w·z, w) of single precision, as the GLU NURBS renderer takes them.
#pragma once
#include <array>
#include <iosfwd>
#include <vector>

#include "CBRepPoint.h"
#include "MRISOExport.h"

class Bound;
class CMat4;

class MRISO_API CBRepNURBSCurve {
public:
    CBRepNURBSCurve();
    // Straight segment: degree 1, knots 0 0 1 1.
    CBRepNURBSCurve(const CBRepPoint& a, const CBRepPoint& b, int edgeNumber);
    // General curve from STEP data. A curve whose lists do not fit together (knot count, weight
    // count, degree, knot order, weights not positive) is refused: it stays empty (IsValid false).
    CBRepNURBSCurve(int degree, const std::vector<CBRepPoint>& controls, const std::vector<double>& knots,
                    const std::vector<double>& weights, int edgeNumber);
    // Cubic Bezier segment: knots 0 0 0 0 1 1 1 1.
    CBRepNURBSCurve(const CBRepPoint& a, const CBRepPoint& b, const CBRepPoint& c, const CBRepPoint& d, int edgeNumber);
    // Full ellipse: degree 2, nine controls, closed.
    CBRepNURBSCurve(const CBRepPoint& centre, const CBRepPoint& dir1, const CBRepPoint& dir2, double a, double b,
                    int edgeNumber);
    // Circular arc from startAngle to endAngle in degrees (radians as the kernel's arcs take them,
    // ArcAngles.h); a negative sweep runs clockwise. A full circle ends exactly on its start. The
    // directions are used as given.
    CBRepNURBSCurve(const CBRepPoint& centre, const CBRepPoint& xDir, const CBRepPoint& yDir, double radius,
                    double startAngle, double endAngle, int edgeNumber);
    // Degree-1 curve through the controls of a, then those of b (the first of b replaces the last of a).
    CBRepNURBSCurve(const CBRepNURBSCurve& a, const CBRepNURBSCurve& b);
    CBRepNURBSCurve(const CBRepNURBSCurve& other);             // new serial number
    CBRepNURBSCurve& operator=(const CBRepNURBSCurve& other);  // keeps the serial number
    virtual ~CBRepNURBSCurve();

    // True when the curve has usable knots and controls (an empty or refused curve has not).
    bool IsValid() const;
    int SerialNumber() const { return m_serial; }
    int Degree() const { return m_degree; }
    int KnotCount() const { return int(m_knots.size()); }
    int ControlPointCount() const { return int(m_controls.size() / 4); }
    const float* Knots() const { return m_knots.data(); }
    const float* Controls() const { return m_controls.data(); }
    float Knot(int i) const { return m_knots[i]; }
    float Weight(int i) const { return m_controls[4 * i + 3]; }
    CBRepPoint ControlPoint(int i) const;  // divided by its weight
    bool IsClosed() const { return m_closed; }
    int EdgeNumber() const { return m_edgeNumber; }
    bool IsCircle() const { return m_circle; }
    double Radius() const { return m_radius; }
    const CBRepPoint& Centre() const { return m_centre; }
    bool IsStartTrimmed() const { return m_startTrimmed; }
    bool IsEndTrimmed() const { return m_endTrimmed; }
    float StartParameter() const { return m_startParam; }
    float EndParameter() const { return m_endParam; }
    // Whether the part between the trim points runs from the start parameter to the curve's end
    // and on from its beginning: the end parameter lies before the start one, or a closed curve is
    // trimmed at one point (its vertex), once all the way round.
    bool RunsThroughEnds() const;

    CBRepPoint FirstControlPoint() const;
    CBRepPoint LastControlPoint() const;
    float FirstKnot() const;
    float LastKnot() const;
    CBRepPoint StartPoint() const;
    CBRepPoint EndPoint() const;
    void SetStartPoint(const CBRepPoint& p);
    void SetEndPoint(const CBRepPoint& p);

    CBRepPoint PointAt(float u) const;
    // Derivative of order 0, 1 or 2 of the rational curve.
    CBRepPoint DerivativeAt(float u, int order) const;
    // The derivatives of order 1 and 2 of one evaluation, as DerivativeAt gives them.
    void DerivativesAt(float u, CBRepPoint& first, CBRepPoint& second) const;
    float NearestSampleParameter(const CBRepPoint& p) const;
    // The curve's points at 0, 0.1 ... 1 of its knot range (SampleParameter), from which a
    // projection starts.
    using Samples = std::array<CBRepPoint, 11>;
    Samples SamplePoints() const;
    // The share of the knot range (0, 0.1 ... 1) of the sample nearest to p (the first of equally
    // near ones).
    static float NearestSample(const Samples& samples, const CBRepPoint& p);
    // The parameter at the share of the knot range: the share itself for knots 0 to 1.
    float SampleParameter(float share) const;
    // Newton iteration from the nearest of eleven samples; false after 101 iterations.
    bool ProjectPoint(const CBRepPoint& p, float& u, CBRepPoint& foot) const;
    // The same iteration from the given parameter.
    bool ProjectPointFrom(const CBRepPoint& p, float start, float& u, CBRepPoint& foot) const;

    void Reverse();
    void Translate(double dx, double dy, double dz);
    void Transform(double* const m);  // 16 doubles, OpenGL column-major
    // Extends the box by the curve: arcs by their extent, other curves by their control polygon.
    void EncloseInto(Bound& bound) const;
    // The same for the curve mapped by m (16 doubles, OpenGL column-major), as a copy transformed
    // would extend it.
    void EnclosePlacedInto(double* const m, Bound& bound) const;
    bool IsPoint() const;
    void ControlPoints(std::vector<CBRepPoint>& points) const;
    void VertexPoints(std::vector<CBRepPoint>& points) const;
    // Points that stand for the curve in a polygon of its loop (degree 1: every control, degree 2:
    // the controls with even index, nothing for other degrees).
    void CollectLoopPoints(std::vector<CBRepPoint>& points) const;

    // The part of the curve between its trim points as a curve of its own, running from the start
    // point to the end point (across the seam of a closed curve trimmed there); an untrimmed curve
    // is returned whole.
    CBRepNURBSCurve TrimmedPiece() const;

    // Draws on the kernel's GLU NURBS renderer (untrimmed) or as line strips (trimmed).
    void Draw();
    // Writes the trimmed piece as a B-spline curve with its EDGE_CURVE and ORIENTED_EDGE; the
    // first and last control are the given point ids. Returns the next free id. With a shared
    // edge (an EDGE_CURVE another face wrote) only the ORIENTED_EDGE is written, on that edge in
    // the given sense, and the ids of the curve stay unused.
    int ExportSTEP(std::ostream& out, const CMat4& m, int id, std::vector<int>& items, int* orientedEdgeId,
                   int startPointId, int endPointId, int startVertexId, int endVertexId, int sharedEdgeId = 0,
                   bool sameSense = true) const;
    // Three points of the trimmed piece, at a quarter, half and three quarters of its parameters.
    void SamplePoints(const CMat4& m, CBRepPoint samples[3]) const;
    void DebugPrint() const;

    // Debugging aids, called by nothing in the kernel: eleven samples at u = 0, 0.1, ... 1 and their
    // first and second derivatives, drawn as red points and as magenta and cyan unit lines; the
    // control points (divided by their weights) as GL points. Copies do not take the samples.
    void SampleDebugPoints();
    void SampleDebugDerivatives();
    void DrawDebugPoints() const;
    void DrawDebugDerivatives() const;
    void DrawControlPoints() const;
    const std::vector<CBRepPoint>& DebugPoints() const { return m_debugPoints; }

private:
    friend class CNURBSCurveSplitter;
    void takeSerial();
    void setGeneral(int degree, std::vector<float> knots, std::vector<float> controls);
    void drawStrip(float u0, float u1) const;

    static int m_counter;
    int m_serial = 0;
    int m_degree = 0;
    std::vector<float> m_knots;
    std::vector<float> m_controls;  // four values per control
    bool m_closed = false;
    bool m_startTrimmed = false;
    bool m_endTrimmed = false;
    float m_startParam = 0.0f;
    float m_endParam = 0.0f;
    CBRepPoint m_startPoint;
    CBRepPoint m_endPoint;
    int m_edgeNumber = -1;
    bool m_circle = false;
    double m_radius = 0.0;
    CBRepPoint m_centre;
    std::vector<CBRepPoint> m_debugPoints;
    std::vector<CBRepPoint> m_debugFirst;
    std::vector<CBRepPoint> m_debugSecond;
};
