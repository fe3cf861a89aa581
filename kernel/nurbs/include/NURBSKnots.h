// Knot vectors shared by the curve, trimming-curve and surface classes and their STEP writers.
#pragma once
#include <vector>

#include "MRISOExport.h"

// Two knots closer than this are one knot.
constexpr double kKnotEqualTolerance = 1e-10;

// Segments of a circular arc or revolution of the given absolute sweep in radians (1 to 4, one
// per started quarter turn of 3.14159 / 2).
MRISO_API int ArcSegmentCount(double sweep);
// Degree-2 knots of k arc segments: 0 0 0, the inner double knots j / k, 1 1 1.
MRISO_API std::vector<float> ArcKnots(int segments);
// Knots of a polyline with n controls: 0 0, (j - 1) / (n - 1) for j = 2..n-1, 1 1; empty for n < 2.
MRISO_API std::vector<float> UniformPolylineKnots(int controls);

// The knots of the reversed parameter direction: last - knots[n - 1 - j], in place.
MRISO_API void ReverseKnots(std::vector<float>& knots);

// Distinct knots and their multiplicities (a knot within 1e-10 of the last distinct one raises its
// multiplicity).
MRISO_API void DistinctKnots(const float* knots, int count, std::vector<float>& distinct,
                             std::vector<int>& multiplicities);

// A knot vector that evaluation can use: degree >= 1, at least degree + 1 controls, knot count
// controls + degree + 1, finite and non-decreasing knots, no knot more than degree + 1 times and
// non-empty first and last spans.
MRISO_API bool IsUsableKnotVector(const std::vector<float>& knots, int degree, int controls);
