// Loops of face boundaries: in space as lists of edge curves, in a surface's parameter square as
// lists of trimming curves. Orientation tests, gap tests and the repair of polyline loops.
#pragma once
#include <vector>

#include "CBRepNURBSCurve.h"
#include "CBRepNURBSTrimCurve.h"
#include "MRISOExport.h"

class CBRepNURBSSurface;

using TrimLoop = std::vector<CBRepNURBSTrimCurve>;
using SpaceLoop = std::vector<CBRepNURBSCurve>;

// Signed area of a polygon's (x, y) without a closing term (closed loops repeat their first point).
MRISO_API double SignedArea(const std::vector<CBRepPoint>& points);
MRISO_API bool IsTrimLoopCounterClockwise(const TrimLoop& loop);
// Counter-clockwise seen from the tip of the normal.
MRISO_API bool IsLoopCounterClockwise(const SpaceLoop& loop, const CBRepPoint& normal);
// More loop points on the positive side of the plane through the axis (normal × axis) than on the
// negative side; points within 1e-6 of the plane count for neither.
MRISO_API bool IsLoopOnPositiveSide(const SpaceLoop& loop, const CBRepPoint& normal, const CBRepPoint& axisPoint,
                                    const CBRepPoint& axisDirection);
MRISO_API bool PointsCoincide(const CBRepPoint& p, const CBRepPoint& q, const CBRepNURBSSurface& surface,
                              double tolerance);
MRISO_API bool OnApexLine(const CBRepPoint& p, const CBRepPoint& q, const CBRepNURBSSurface& surface);
MRISO_API bool OnPoleLine(const CBRepPoint& p, const CBRepPoint& q, const CBRepNURBSSurface& surface);
// 1 when p and q coincide, 2 when both lie on the apex line, else 0.
MRISO_API int ClassifyTrimGap(const CBRepPoint& p, const CBRepPoint& q, const CBRepNURBSSurface& surface);
MRISO_API bool CurvesJoin(const CBRepNURBSCurve& a, const CBRepNURBSCurve& b);
MRISO_API bool TrimCurvesJoin(const CBRepNURBSTrimCurve& a, const CBRepNURBSTrimCurve& b);
MRISO_API int MaxTrimCurveDegree(const TrimLoop& loop);
MRISO_API int DebugPrintTrimLoop(const TrimLoop& loop);
// Closes the gaps of a polyline loop at the seams, apex line and pole lines of a surface whose
// parameter square is the unit square.
MRISO_API void RepairTrimLoop(TrimLoop& loop, const CBRepNURBSSurface& surface);
