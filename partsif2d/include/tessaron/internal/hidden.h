// Crossings of a line with the loops of a contour list, and their coverage along the line:
// the common ground of hidden-line removal and hatch generation. Everything is planar (x, y of
// the points); parameters are distances along the line from its start, equal within 1e-10.
#pragma once
#include <cstdint>
#include <vector>

#include "tessaron/internal/types.h"

struct TsCtrList;

// One entry of an intersection (crossing) list: a coverage change or, after merging, the
// coverage from this parameter on.
struct TsIntr {
    int32_t count = 0;
    double t = 0;
};

// Results of the crossing walks.
namespace thr {
constexpr int Ok = 0, Failed = 1, OnOutline = 2;
}

// Whether a crossing at a member's end vertex is kept (the outline passes through there), or the
// walk failed.
enum Keep { KeepNo = 0, KeepYes = 1, KeepFail = 2 };

// Appends, loop by loop, the parameters where the infinite line p1 -> p2 crosses the loops of
// `list` (a loop giving one crossing gives none; counts alternate from +1 on the outer loop,
// from -1 on holes). `onlyLoop` >= 0 walks that loop alone, as an outer loop. thr::OnOutline
// when the segment lies on a line member; thr::Failed after error 2 (or 5) is recorded.
int LIN_CALC_HIDE(const TsPoint& p1, const TsPoint& p2, TsCtrList& list, std::vector<TsIntr>& out, int onlyLoop = -1);
// Turns the crossings into coverage boundaries over [0, length]: t0 = 0 < t1 < ... = length,
// entry j's count the coverage of the piece from t(j) to t(j + 1); only the changes between
// covered (count above 0) and not covered are kept.
void LIN_MERGE_INTR(std::vector<TsIntr>& list, double length);
// The point at parameter t of the line p1 -> p2 of the given length (p1 when length <= 1e-10).
TsPoint LIN_PNT_AT(const TsPoint& p1, const TsPoint& p2, double length, double t);

// Keeps, of merged coverage entries, those within [0, length] where the coverage changes between
// covered (above 0) and not covered; `length` is always the last boundary.
void TsKrnlKeepChanges(std::vector<TsIntr>& list, double length);
// Sorts by parameter and joins entries within 1e-10 into the first of them (counts added).
void TsKrnlSortIntr(std::vector<TsIntr>& list);

// A circle or arc member in the plane: centre, radius, angle range [a1, a2] (a2 > a1, at most
// a1 + 2 pi), inverted when it runs clockwise (its stored start lies at a2 then).
struct TsArcData {
    TsPoint c;
    double r = 0, a1 = 0, a2 = 0;
    bool inverted = false, full = false;
};
// From the packet points centre, start, end, axis point.
TsArcData TsKrnlArcOfPts(const TsPoint* pts);
// Angle of p about c brought into [0, 2 pi).
double TsKrnlAngleAbout(const TsPoint& c, const TsPoint& p);
TsPoint TsKrnlArcPoint(const TsArcData& a, double angle);
// Whether p (on the member's circle) lies on the member's range; `touching` for a tangent point.
bool TsKrnlOnArcMember(const TsArcData& a, const TsPoint& p, bool touching);
// The point a little (0.00087 rad) before the member's end or after its start, along its run.
TsPoint TsKrnlArcNearEnd(const TsArcData& a);
TsPoint TsKrnlArcNearStart(const TsArcData& a);
// Next member of a loop of n members (from the last back to the first).
inline int CALC_INDX(int i, int n) { return i + 1 < n ? i + 1 : 0; }
