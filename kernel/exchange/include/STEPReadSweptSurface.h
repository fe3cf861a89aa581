// Entity classes of the STEP reader for the swept surfaces: the surface of revolution of a curve
// about an axis (AXIS1_PLACEMENT) and the surface of linear extrusion of a curve along a vector.
// Their curve is a line, circle, ellipse or B-spline curve; the face conversion makes them the
// kernel's rational B-spline surfaces.
#pragma once
#include "CBRepNURBSCurve.h"
#include "STEPReadEntity.h"
#include "STEPReadGeometry.h"

class MRISO_API CSTEPAxis1Placement : public CSTEPEntity {
public:
    CSTEPAxis1Placement(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;
    CBRepPoint Location() const { return m_location ? m_location->Point() : CBRepPoint(); }
    // The unit axis; (0, 0, 1) when omitted. Refused (STEPGeometryError) when it has no length.
    CBRepPoint UnitAxis() const;

    int m_locationNumber, m_axisNumber;
    CSTEPCartesianPoint* m_location = nullptr;
    CSTEPDirection* m_axis = nullptr;
};

class MRISO_API CSTEPSweptSurface : public CSTEPEntity {
public:
    // Resolves the swept curve (a line, circle, ellipse or B-spline curve) and what sweeps it.
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;
    // The swept curve as a NURBS curve: a line as its segment of one magnitude, a circle and an
    // ellipse whole, a B-spline curve as it is.
    CBRepNURBSCurve SweptCurve() const;

    int m_curveNumber = 0, m_sweepNumber = 0;
    CSTEPEntity* m_curve = nullptr;
    CSTEPEntity* m_sweep = nullptr;  // the axis or the vector

protected:
    // Reads label, the curve and the reference of what sweeps it.
    CSTEPSweptSurface(int number, std::string typeName, std::string text);
    // What sweeps the curve, looked up as its class; null (blamed) when it is none.
    virtual CSTEPEntity* resolveSweep(CSTEPData& data) = 0;
};

class MRISO_API CSTEPSurfaceOfRevolution : public CSTEPSweptSurface {
public:
    CSTEPSurfaceOfRevolution(int number, std::string typeName, std::string parameters);
    const CSTEPAxis1Placement& Axis() const { return *static_cast<const CSTEPAxis1Placement*>(m_sweep); }

protected:
    CSTEPEntity* resolveSweep(CSTEPData& data) override;
};

class MRISO_API CSTEPSurfaceOfLinearExtrusion : public CSTEPSweptSurface {
public:
    CSTEPSurfaceOfLinearExtrusion(int number, std::string typeName, std::string parameters);
    // The unit direction of the extrusion; refused (STEPGeometryError) when it has no length.
    CBRepPoint UnitDirection() const;

protected:
    CSTEPEntity* resolveSweep(CSTEPData& data) override;
};
