// Evaluation core of the rational B-spline curves and surfaces: span search, basis functions and
// their derivatives, points and derivatives of homogeneous curves and surfaces and the quotient
// rule. Knots and homogeneous controls (w·x, w·y, w·z, w) are single precision, the same arrays
// that go to the GLU NURBS renderer; sums are accumulated in single precision as well.
//
// n is the index of the last control point, never the count. Derivative tables hold homogeneous
// records of four floats: a curve table d + 1 records (entry k the k-th derivative), a surface
// table (d + 1)·(d + 1) records with entry (k, l) at k·(d + 1) + l.
#pragma once
#include <vector>

#include "CBRepPoint.h"
#include "MRISOExport.h"

class MRISO_API CNURBS {
public:
    virtual ~CNURBS() = default;

    // Index i of the span with U[i] <= u < U[i+1] between p and n; the end of the range belongs
    // to the last span, a parameter outside the knot range to the first.
    static int FindSpan(int n, int p, float u, const float* U);
    static int Binomial(int n, int k);
    // The p + 1 non-vanishing basis functions of span i.
    static void BasisFunctions(int i, float u, int p, const float* U, float* N);
    // Basis functions and derivatives up to order k: row r at r·(p + 1).
    static void BasisDerivatives(int i, float u, int p, int k, const float* U, float* ders);

    static void CurvePoint(int n, int p, const float* U, const float* P, float u, CBRepPoint& C);
    static void SurfacePoint(int n, int p, const float* U, int m, int q, const float* V, const float* P, float u,
                             float v, CBRepPoint& S);
    // The surface point from the basis functions of its parameters: Nu (p + 1 values) of span
    // uspan in u, Nv (q + 1 values) of span vspan in v. SurfacePoint finds the spans and the basis
    // functions of u and v and sums with this; a grid of points finds those of each row once. S
    // takes x, y and z.
    static void SurfacePointOfBases(int n, int p, int uspan, const float* Nu, int q, int vspan, const float* Nv,
                                    const float* P, double* S);
    static void CurveDerivatives(int n, int p, const float* U, const float* P, float u, int d, float* CKw);
    static void SurfaceDerivatives(int n, int p, const float* U, int m, int q, const float* V, const float* P, float u,
                                   float v, int d, float* SKLw);
    // Quotient rule: x, y, z of each output record are written.
    static void RationalCurveDerivatives(const float* CKw, int d, float* CK);
    // Quotient rule for surfaces; the fourth value of each meaningful record is set to 1.
    static void RationalSurfaceDerivatives(const float* SKLw, int d, float* SKL);

    // Preparation of local cubic fitting through Q[0..n] (centripetal parameters, blending
    // factors, tangents). The parameter list is appended to; the others are sized to n + 1.
    static void EstimateTangents(const std::vector<CBRepPoint>& Q, std::vector<double>& params,
                                 std::vector<double>& alpha, std::vector<CBRepPoint>& unitTangents,
                                 std::vector<CBRepPoint>& tangents, std::vector<CBRepPoint>& scaled,
                                 std::vector<double>& chordLengths);

    struct CubicFit {
        const std::vector<CBRepPoint>& Q;
        const std::vector<CBRepPoint>& T;  // unit tangents
        const std::vector<CBRepPoint>& V;  // tangent vectors
        const std::vector<double>& t;      // parameters
        int s;
        int e;
        double tolerance;
    };
    // True when one cubic Bezier segment from Q[s] to Q[e] fits the points between them within
    // the tolerance; inner1 and inner2 receive its two inner control points.
    static bool FitCubicSegment(const CubicFit& fit, CBRepPoint& inner1, CBRepPoint& inner2);
};
