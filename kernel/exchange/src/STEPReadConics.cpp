/*
 * Converts an arc of a hyperbola or parabola between two points into a degree 2 NURBS curve.
 * BuildArc holds the shared steps: it takes the conic's frame, has the subclass turn both end
 * points into parameters, splits that range and asks for a middle control for each piece.
 * ParameterOf and PointAt must stay inverse to each other, and the lengths must not be zero
 * because ParameterOf divides by them.
 */
#include "STEPReadConics.h"

#include <cmath>

namespace {

double conicCoordinate(const CBRepPoint& p, const CBRepPoint& origin, const CBRepPoint& axis) {
    return (p - origin) * axis;
}

}  // namespace

CSTEPOpenConic::Frame CSTEPOpenConic::PlacingFrame() const {
    Frame f;
    CBRepPoint z;
    m_position->PlacingFrame(f.x, f.y, z);
    f.centre = m_position->Location();
    return f;
}

// Pieces of equal parameter length joined with double knots: each an exact conic arc.
CBRepNURBSCurve CSTEPOpenConic::BuildArc(const CBRepPoint& from, const CBRepPoint& to, int edgeNumber) const {
    const Frame f = PlacingFrame();
    // Only the y coordinate of a point sets its parameter, so the arc ends on the conic even if
    // the given points lie slightly off it. t1 may be less than t0; the arc then runs backwards.
    const double t0 = ParameterOf(f, from), t1 = ParameterOf(f, to);
    // Rounding up keeps each piece within the limit: a range of 5 with a longest piece of 2 gives
    // 3. Equal end parameters still give one piece.
    const int pieces = std::max(1, int(std::ceil(std::fabs(t1 - t0) / LongestPiece())));
    std::vector<CBRepPoint> controls{PointAt(f, t0)};
    std::vector<double> weights{1.0};
    std::vector<double> knots{0, 0, 0};
    for (int i = 0; i < pieces; ++i) {
        const double a = t0 + (t1 - t0) * i / pieces, b = t0 + (t1 - t0) * (i + 1) / pieces;
        CBRepPoint middle;
        double weight = 1;
        MiddleControl(f, a, b, middle, weight);
        controls.push_back(middle);
        weights.push_back(weight);
        controls.push_back(PointAt(f, b));
        weights.push_back(1.0);
        // Two pieces give the knots 0 0 0 1 1 2 2 2 for 5 controls, the 5 + 2 + 1 that degree 2
        // needs.
        knots.insert(knots.end(), i + 1 < pieces ? 2 : 3, double(i + 1));
    }
    return CBRepNURBSCurve(2, controls, knots, weights, edgeNumber);
}

CSTEPHyperbola::CSTEPHyperbola(int n, std::string t, std::string p)
    : CSTEPOpenConic(n, std::move(t), std::move(p), 2) {}

void CSTEPHyperbola::CheckLengths() const {
    CheckLength("semi-axis", SemiAxis());
    CheckLength("semi-imaginary axis", SemiImagAxis());
}

double CSTEPHyperbola::ParameterOf(const Frame& f, const CBRepPoint& p) const {
    // sinh takes each value once, so y alone fixes t.
    return std::asinh(conicCoordinate(p, f.centre, f.y) / SemiImagAxis());
}

CBRepPoint CSTEPHyperbola::PointAt(const Frame& f, double t) const {
    return f.centre + f.x * (SemiAxis() * std::cosh(t)) + f.y * (SemiImagAxis() * std::sinh(t));
}

// The tangents at the ends meet at the point of the middle parameter scaled by 1 / cosh of half
// the piece, which is the middle weight.
void CSTEPHyperbola::MiddleControl(const Frame& f, double t0, double t1, CBRepPoint& control, double& weight) const {
    const double m = (t0 + t1) / 2, h = (t1 - t0) / 2;
    weight = std::cosh(h);
    control = f.centre + f.x * (SemiAxis() * std::cosh(m) / weight) + f.y * (SemiImagAxis() * std::sinh(m) / weight);
}

CSTEPParabola::CSTEPParabola(int n, std::string t, std::string p) : CSTEPOpenConic(n, std::move(t), std::move(p), 1) {}

void CSTEPParabola::CheckLengths() const { CheckLength("focal distance", FocalDistance()); }

double CSTEPParabola::ParameterOf(const Frame& f, const CBRepPoint& p) const {
    return conicCoordinate(p, f.centre, f.y) / (2 * FocalDistance());
}

CBRepPoint CSTEPParabola::PointAt(const Frame& f, double t) const {
    return f.centre + f.x * (FocalDistance() * t * t) + f.y * (2 * FocalDistance() * t);
}

// A polynomial quadratic: the middle control is where the end tangents meet, weight 1.
void CSTEPParabola::MiddleControl(const Frame& f, double t0, double t1, CBRepPoint& control, double& weight) const {
    weight = 1;
    // A quadratic's midpoint is a quarter of each end plus half the middle control, solved here
    // for that control. With focal distance 1 and t from 0 to 2, the ends (0,0) and (4,4) and
    // midpoint (1,2) give (0,2).
    const CBRepPoint middle = PointAt(f, (t0 + t1) / 2);
    control = middle * 2 - (PointAt(f, t0) + PointAt(f, t1)) * 0.5;
}
