// The rational B-spline surface that carries every NURBS face. Control (i, j), i along u, j along
// v, lies at j·nu + i as four single-precision values (w·x, w·y, w·z, w). Surfaces read from STEP
// may remember an analytic kind (plane, cylinder, cone, sphere, torus) for closed-form inversion.
#pragma once
#include <iosfwd>
#include <vector>

#include "CBRepNURBSCurve.h"
#include "CBRepPoint.h"
#include "MRISOExport.h"

class Bound;
class CBRepHolePolygon;
class CMat4;
class CStyleSurface;
namespace mriso::step {
class ShellTopology;
}

class MRISO_API CBRepNURBSSurface {
public:
    enum Kind { KindFree = 0, KindPlane = 1, KindCylinder = 2, KindCone = 3, KindSphere = 4, KindTorus = 5 };

    CBRepNURBSSurface();
    // Linear extrusion of a curve along direction by length (u = 0 the curve, u = 1 the moved curve).
    CBRepNURBSSurface(CBRepNURBSCurve* curve, const CBRepPoint& direction, double length);
    // Revolution of a curve about the axis through axisPoint by angle degrees (right-handed); a
    // full turn ends exactly on the curve it starts from.
    CBRepNURBSSurface(CBRepNURBSCurve* curve, const CBRepPoint& axisPoint, const CBRepPoint& axisDirection,
                      double angle);
    // Explicit data; points and weights u-major (entry i·nv + j is control (i, j)). Data whose
    // lists do not fit together are refused: the surface stays empty (IsValid false).
    CBRepNURBSSurface(int uDegree, int vDegree, const std::vector<CBRepPoint>& points,
                      const std::vector<double>& uKnots, const std::vector<double>& vKnots,
                      const std::vector<double>& weights, bool closedU, bool closedV);
    // Square bilinear patch of half size around centre, oriented along x × y.
    CBRepNURBSSurface(const CBRepPoint& centre, const CBRepPoint& x, const CBRepPoint& y, double halfSize);
    // Square bilinear patch covering a planar outline (centroid, farthest point, normal).
    // The planar patch of a hole polygon's outer loop and face normal.
    explicit CBRepNURBSSurface(CBRepHolePolygon* polygon);
    static CBRepNURBSSurface PlanarPatch(const std::vector<CBRepPoint>& outline, const CBRepPoint& normal);
    // The rectangle of the outline's extent (and a small margin) along the direction from its
    // centroid to its farthest point and across: a long, thin face (a sliver of a mesh) fills its
    // patch's parameter square instead of a strip of it too thin for the GLU tessellator.
    static CBRepNURBSSurface FittedPlanarPatch(const std::vector<CBRepPoint>& outline, const CBRepPoint& normal);
    CBRepNURBSSurface(const CBRepNURBSSurface& other);  // every field, new serial number
    // Copies the geometry and the revolution and extrusion data; keeps this surface's serial
    // number, patch data, analytic kind and axis.
    CBRepNURBSSurface& operator=(const CBRepNURBSSurface& other);
    virtual ~CBRepNURBSSurface();

    bool IsValid() const;
    int SerialNumber() const { return m_serial; }
    int UDegree() const { return m_uDegree; }
    int VDegree() const { return m_vDegree; }
    int UKnotCount() const { return int(m_uKnots.size()); }
    int VKnotCount() const { return int(m_vKnots.size()); }
    int UControlCount() const { return UKnotCount() - m_uDegree - 1; }
    int VControlCount() const { return VKnotCount() - m_vDegree - 1; }
    int ControlPointCount() const { return int(m_controls.size() / 4); }
    const float* UKnots() const { return m_uKnots.data(); }
    const float* VKnots() const { return m_vKnots.data(); }
    const float* Controls() const { return m_controls.data(); }
    CBRepPoint ControlPoint(int i, int j) const;  // divided by its weight
    float Weight(int i, int j) const { return m_controls[4 * (j * UControlCount() + i) + 3]; }
    CBRepNURBSCurve* SourceCurve() const { return m_sourceCurve; }

    int AnalyticKind() const { return m_kind; }
    const CBRepPoint& KindPoint(int i) const { return m_K[i]; }
    void SetKindPlane();
    void SetKindCylinder(const CBRepPoint& origin, const CBRepPoint& x, const CBRepPoint& y, const CBRepPoint& axis,
                         const CBRepPoint& lineStart, const CBRepPoint& lineEnd, double radius);
    void SetKindCone(const CBRepPoint& origin, const CBRepPoint& x, const CBRepPoint& y, const CBRepPoint& axis,
                     const CBRepPoint& lineStart, const CBRepPoint& lineEnd);
    void SetKindSphere(const CBRepPoint& centre, const CBRepPoint& x, const CBRepPoint& y, const CBRepPoint& axis,
                       double radius);
    // The tube's circle starts tubeStart radians from the outer equator, turned towards the axis.
    void SetKindTorus(const CBRepPoint& centre, const CBRepPoint& x, const CBRepPoint& y, const CBRepPoint& axis,
                      double distance, double tubeRadius, double tubeStart = 0.0);
    void SetApexParameter(double v);
    void SetPoleParameters(double first, double second);

    void Flip();
    void UpdateDerivedData();
    CBRepPoint Normal() const { return m_patchNormal; }
    CBRepPoint Centre() const { return m_patchCentre; }
    bool GetPlane(CBRepPoint& point, CBRepPoint& normal);
    bool GetAxis(CBRepPoint& point, CBRepPoint& direction) const;
    bool GetRadius(double& radius) const;
    bool IsFlat() const { return m_planarRevolution; }
    void SetFlatNormal(const CBRepPoint& normal) { m_planarNormal = normal; }
    void CornerPoints(std::vector<CBRepPoint>& points) const;
    double UMin() const;
    double UMax() const;
    double VMin() const;
    double VMax() const;
    bool IsClosedU() const { return m_closedU; }
    bool IsClosedV() const { return m_closedV; }
    // True when the borders at the first and the last knot in u (in v when `inV`) are one curve
    // in space: the surface closes on itself along a seam there, whatever its flags say.
    bool BordersMeet(bool inV) const;
    // Sets the closed flags of the directions whose borders meet (a surface read from a file
    // whose closure words are missing or wrong).
    void CloseWhereBordersMeet();
    bool HasApex() const { return m_hasApex; }
    double ApexParameter() const { return m_apexParameter; }
    bool HasPoles() const { return m_hasPoles; }
    double FirstPoleParameter() const { return m_firstPole; }
    double SecondPoleParameter() const { return m_secondPole; }
    void EncloseInto(Bound& bound) const;
    // The box of the surface as the matrix places it: its controls placed, so that a turn does not
    // widen it as the placed box of EncloseInto's would.
    void EnclosePlaced(const CMat4& m, Bound& bound) const;

    void Draw();
    void DrawControlPoints() const;

    void PointAt(CBRepPoint& point, float u, float v) const;
    // The knot span of a parameter and its basis functions, found once for many points of a grid.
    struct ParameterBasis {
        int span = 0;
        std::vector<float> functions;
    };
    ParameterBasis UBasis(float u) const;
    ParameterBasis VBasis(float v) const;
    // The point PointAt gives at (u, v), from the bases of u and v.
    void PointAt(CBRepPoint& point, const ParameterBasis& u, const ParameterBasis& v) const;
    // The same point as x, y and z, for the many points of a grid over a valid surface.
    void PointOfBases(double* xyz, const ParameterBasis& u, const ParameterBasis& v) const;
    void DerivativeAt(CBRepPoint& derivative, float u, float v, int k, int l) const;
    void NearestSampleParameters(CBRepPoint& uv, const CBRepPoint& p) const;
    // Parameters (u, v, 0) and foot point of the point nearest to p; closed forms for the
    // analytic kinds, Newton iteration otherwise. The outputs may be written on failure too.
    bool ProjectPoint(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& foot) const;

    bool IsDegenerate() const;
    // Whether the surface placed by m is written to STEP as a face of no area: every row of its
    // control net, or every column, collapses to a point as the face's boundaries do there (within
    // the rounding of single-precision points of their size, or the shell's tolerance), so that
    // the face would be bounded by its seams alone (a bore narrower than the file's precision).
    bool CollapsesInSTEP(const CMat4& m, const mriso::step::ShellTopology* shell) const;
    // Writes the surface (and as a face its boundary edges, loop, ADVANCED_FACE and style).
    // Returns the next free id (surface only) or the last id used (as a face).
    // Within a shell the face uses the vertices and edges written before it (their own ids stay
    // unused) and leaves its own for the faces that follow.
    int ExportSTEPFace(std::ostream& out, const CMat4& m, int id, std::vector<int>& items, bool asFace, int* surfaceId,
                       CStyleSurface* style, int* faceId, std::vector<int>& styledItems,
                       mriso::step::ShellTopology* shell = nullptr) const;
    void DebugPrint() const;

private:
    void takeSerial();
    // The bilinear patch over [gLow, gHigh] along g and [fLow, fHigh] along f about the centre,
    // turned to face the normal.
    static CBRepNURBSSurface planarPatch(const CBRepPoint& centre, const CBRepPoint& g, const CBRepPoint& f,
                                         double gLow, double gHigh, double fLow, double fHigh,
                                         const CBRepPoint& normal);
    void writeSurfaceRecords(std::ostream& out, const std::vector<CBRepPoint>& points, int a) const;
    bool writePlaneRecords(std::ostream& out, const std::vector<CBRepPoint>& points, int a) const;
    CBRepPoint boundaryPoint(int e, const CMat4& m, double f) const;
    void boundarySamples(int e, const CMat4& m, CBRepPoint samples[3]) const;
    bool projectNewton(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& foot) const;
    // A flat patch of one span, degree 1 both ways, whose four controls form a parallelogram:
    // the foot found in closed form, in double precision. False for any other surface.
    bool projectParallelogram(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& foot) const;
    // The corner and sides of a bilinear patch that is a parallelogram of equal weights, with the
    // sides' products (a = du·du, b = du·dv, c = dv·dv) and a·c - b²; false for another patch.
    bool parallelogramFrame(CBRepPoint& q00, CBRepPoint& du, CBRepPoint& dv, double& a, double& b, double& c,
                            double& det) const;
    // The rational derivatives S(k, l) up to k + l = 2, four floats each at rat[4 (3 k + l)].
    void derivativesAt(float u, float v, float* rat) const;
    bool projectPlane(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& foot) const;
    bool projectCylinder(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& foot) const;
    int projectCone(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& foot) const;
    bool projectSphere(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& foot) const;
    bool projectTorus(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& foot) const;
    float circleParameter(double a, double b) const;
    CBRepPoint frameComponents(const CBRepPoint& direction) const;
    void setKind(int kind, const CBRepPoint* points, int count);

    static int m_counter;
    CBRepNURBSCurve* m_sourceCurve = nullptr;  // not owned
    int m_serial = 0;
    CBRepPoint m_patchNormal;
    CBRepPoint m_patchCentre;
    int m_uDegree = 0;
    int m_vDegree = 0;
    std::vector<float> m_uKnots;
    std::vector<float> m_vKnots;
    std::vector<float> m_controls;
    bool m_closedU = false;
    bool m_closedV = false;
    bool m_hasApex = false;
    bool m_hasPoles = false;
    double m_apexParameter = -1.0;
    double m_firstPole = -1.0;
    double m_secondPole = -1.0;
    int m_kind = KindFree;
    CBRepPoint m_K[6];
    double m_R = 0.0;
    double m_tubeRadius = 0.0;
    double m_tubeDistance = 0.0;
    double m_tubeStart = 0.0;
    bool m_planarRevolution = false;
    CBRepPoint m_planarNormal;
    bool m_cylindricalRevolution = false;
    double m_cylinderRadius = 0.0;
    bool m_arcExtrusion = false;
    double m_arcRadius = 0.0;
    CBRepPoint m_arcCentre;
    bool m_hasAxis = false;
    CBRepPoint m_axisPoint;
    CBRepPoint m_axisDirection;
};

// The unit circles (0 to 360 and 0 to 180 degrees) whose parametrisation is that of a full
// revolution and of a sphere's meridian; built when the library is loaded.
MRISO_API extern CBRepNURBSCurve theUnitCircle360;
MRISO_API extern CBRepNURBSCurve theUnitCircle180;

// A class without data; nothing creates one.
class MRISO_API CBRepNURBSPoint {
public:
    virtual ~CBRepNURBSPoint() = default;
};
