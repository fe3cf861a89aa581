// Entity classes of the STEP reader for the open conics, HYPERBOLA and PARABOLA: an edge on one
// takes the arc between its vertices as an exact rational quadratic B-spline.
#pragma once
#include "CBRepNURBSCurve.h"
#include "STEPReadGeometry.h"

class MRISO_API CSTEPOpenConic : public CSTEPPlacedEntity {
public:
    using CSTEPPlacedEntity::CSTEPPlacedEntity;
    // The arc from the curve's point nearest `from` to its point nearest `to` (found in the
    // conic's plane), running that way; edgeNumber goes to the curve.
    CBRepNURBSCurve BuildArc(const CBRepPoint& from, const CBRepPoint& to, int edgeNumber) const;

protected:
    struct Frame {
        CBRepPoint centre, x, y;
    };
    Frame PlacingFrame() const;
    // The parameter of the curve's point nearest p.
    virtual double ParameterOf(const Frame& f, const CBRepPoint& p) const = 0;
    virtual CBRepPoint PointAt(const Frame& f, double t) const = 0;
    // The middle control and its weight of the piece from t0 to t1 (the ends are its points).
    virtual void MiddleControl(const Frame& f, double t0, double t1, CBRepPoint& control, double& weight) const = 0;
    // The longest piece one rational quadratic segment takes, in the parameter.
    virtual double LongestPiece() const = 0;
};

// position, semi_axis (along x), semi_imag_axis: centre + a cosh(t) x + b sinh(t) y.
class MRISO_API CSTEPHyperbola : public CSTEPOpenConic {
public:
    CSTEPHyperbola(int number, std::string typeName, std::string parameters);
    double SemiAxis() const { return m_value[0]; }
    double SemiImagAxis() const { return m_value[1]; }

protected:
    void CheckLengths() const override;
    double ParameterOf(const Frame& f, const CBRepPoint& p) const override;
    CBRepPoint PointAt(const Frame& f, double t) const override;
    void MiddleControl(const Frame& f, double t0, double t1, CBRepPoint& control, double& weight) const override;
    double LongestPiece() const override { return 1.0; }
};

// position, focal_dist: apex + f (t² x + 2 t y).
class MRISO_API CSTEPParabola : public CSTEPOpenConic {
public:
    CSTEPParabola(int number, std::string typeName, std::string parameters);
    double FocalDistance() const { return m_value[0]; }

protected:
    void CheckLengths() const override;
    double ParameterOf(const Frame& f, const CBRepPoint& p) const override;
    CBRepPoint PointAt(const Frame& f, double t) const override;
    void MiddleControl(const Frame& f, double t0, double t1, CBRepPoint& control, double& weight) const override;
    double LongestPiece() const override { return 1e300; }
};
