// Entity classes of the STEP reader for B-spline curves (with knots, quasi-uniform, rational) and
// B-spline surfaces (with knots, rational). The constructors check that degrees, control points,
// multiplicities, knots and weights fit together and throw STEPParseError when they do not.
#pragma once
#include <vector>

#include "CBRepNURBSCurve.h"
#include "CBRepNURBSSurface.h"
#include "STEPReadEntity.h"
#include "STEPReadGeometry.h"

class MRISO_API CSTEPBSplineCurve : public CSTEPEntity {
public:
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;
    // Knot i repeated by multiplicity i; weights 1 unless the record has its own.
    CBRepNURBSCurve BuildCurve() const;
    std::vector<double> KnotVector() const;

    int m_degree = 0;
    std::vector<int> m_controlNumbers;
    std::vector<CSTEPCartesianPoint*> m_controls;
    std::string m_curveForm, m_closedCurve, m_selfIntersect, m_knotType;
    std::vector<int> m_multiplicities;
    std::vector<double> m_knots;
    std::vector<double> m_weights;  // empty: all 1

protected:
    CSTEPBSplineCurve(int number, std::string typeName);
    // degree, control points, form, closure, self-intersection
    void readCurve(std::string& text);
    // multiplicities, knots, knot type
    void readKnots(std::string& text);
    void check() const;
};

class MRISO_API CSTEPBSplineCurveWithKnots : public CSTEPBSplineCurve {
public:
    CSTEPBSplineCurveWithKnots(int number, std::string typeName, std::string parameters);
};

// Knots 0 and 1 of multiplicity degree + 1 with evenly spaced single knots between.
class MRISO_API CSTEPQuasiUniformCurve : public CSTEPBSplineCurve {
public:
    CSTEPQuasiUniformCurve(int number, std::string typeName, std::string parameters);
};

// The complex record of B_SPLINE_CURVE, B_SPLINE_CURVE_WITH_KNOTS and RATIONAL_B_SPLINE_CURVE;
// without one of them the entity is invalid.
class MRISO_API CSTEPRationalBSplineCurve : public CSTEPBSplineCurve {
public:
    CSTEPRationalBSplineCurve(int number, std::string typeName, std::string text);
};

class MRISO_API CSTEPBSplineSurface : public CSTEPEntity {
public:
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;
    // Control points u-major as read, knots by multiplicity; weights 1 and open unless rational.
    CBRepNURBSSurface BuildSurface() const;

    int m_uDegree = 0, m_vDegree = 0;
    int m_uCount = 0, m_vCount = 0;  // rows (u) and points per row (v)
    std::vector<int> m_controlNumbers;
    std::vector<CSTEPCartesianPoint*> m_controls;
    std::string m_surfaceForm, m_uClosedText, m_vClosedText, m_selfIntersect, m_knotType;
    bool m_uClosed = false, m_vClosed = false;
    std::vector<int> m_uMultiplicities, m_vMultiplicities;
    std::vector<double> m_uKnots, m_vKnots;
    std::vector<double> m_weights;  // empty: all 1

protected:
    CSTEPBSplineSurface(int number, std::string typeName);
    void readSurface(std::string& text, bool rational);
    void readKnots(std::string& text);
    void check() const;
};

class MRISO_API CSTEPBSplineSurfaceWithKnots : public CSTEPBSplineSurface {
public:
    CSTEPBSplineSurfaceWithKnots(int number, std::string typeName, std::string parameters);
};

class MRISO_API CSTEPRationalBSplineSurface : public CSTEPBSplineSurface {
public:
    CSTEPRationalBSplineSurface(int number, std::string typeName, std::string text);
};
