// Hiding circles and arcs: crossings of the arc's full circle with silhouette loops, and the
// coverage of points on it. Parameters are arc lengths from the arc's start angle.
#pragma once
#include <vector>

#include "tessaron/internal/hidden.h"
#include "tessaron/internal/hidden_removal.h"

// Arc-length parameter of a point of the circle (from the start angle, counter-clockwise).
double TsKrnlArcParam(const TsArcData& a, const TsPoint& x);
TsPoint TsKrnlArcPointAt(const TsArcData& a, double t);
// Whether x lies inside loop `loop` of `list`.
bool PNT_IS_HIDDEN(const TsPoint& x, const TsArcData& a, TsCtrList& list, int loop);
// How many of `hiders` cover x.
int NUM_PNT_HIDDEN(const TsPoint& x, const TsArcData& a, const std::vector<TsSilRecord*>& hiders);
// Appends the crossings of the circle with each loop; thr::OnOutline, thr::Failed (error 94 for
// an odd number of crossings, 2 for a member of another kind).
int ARC_CALC_HIDE(const TsArcData& a, TsCtrList& list, std::vector<TsIntr>& out);
// Coverage boundaries over [0, length] as LIN_MERGE_INTR gives them.
void ARC_MERGE_INTR(std::vector<TsIntr>& list, double length, const TsArcData& a,
                    const std::vector<TsSilRecord*>& hiders);
