// Construction geometry of the 2D kernel: circles, arcs and conics from numbers and points,
// their inverses, feet, tangents and chamfers. Every routine returns 0 for success and -1 for a
// missing argument; other codes as stated. Angles are degrees at the interfaces.
// Packets: CIR/ARC (centre, start, end, centre + unit normal); ELL (centre, first half-axis end,
// second half-axis end, start, middle, end); HYP (centre, vertex, start, end); PAR (vertex,
// focus, start, end).
#pragma once
#include "tessaron/internal/types.h"

// Circle or arc of radius r in the placement's XY plane from angle s to e; equal angles give a
// full circle.
int TsKrnlArcRad(const double* r, const TsPlacement* pl, const double* s, const double* e, TsPoint* out4);
// Arc from p[0] through p[1] to p[2]; nonzero when the points define no arc.
int TsKrnlArcThru3(const TsPoint* p3, TsPoint* centre, double* radius, TsPlacement* pl, TsPoint* out4);
// pts[1..3] = P1, P2, P3 on input; on success the arc packet of radius r through P1 and P2 whose
// centre lies on P3's side and which sweeps P3's direction. -1 no plane, 1 radius too small.
int TsKrnlArcR3p(const double* r, TsPoint* pts4);
// Radius, start and end angle (degrees, start ~0, end in (0, 360]) and own system of an arc packet.
// -1 no system, 1 zero radius.
int TsKrnlArcData(const TsPoint* pk4, double* r, double* s, double* e, TsPlacement* pl);
// 0 when the point lies on the arc (system, angles in degrees, radius), 2 when not.
int TsKrnlPntOnArc(const TsPlacement* pl, const TsPoint* p, double s, double e, double r);
// 0 when every point lies in the plane through the vector's base perpendicular to it, else 1.
int TsKrnlPntInArcpl(const TsPoint* vec2, int count, const TsPoint* pts);

int TsKrnlEllPnts(double a, double b, const TsPlacement* pl, double s, double e, TsPoint* out6);
int TsKrnlEllAngles(const TsPoint* pts2, double a, double b, const TsPlacement* pl, double* s, double* e);
// 1 when an angle lies outside the branch, -1 other failures.
int TsKrnlHypPnts(double a, double b, const TsPlacement* pl, double s, double e, TsPoint* out4);
// -1 when an angle is 0 modulo a full turn.
int TsKrnlParPnts(double f, const TsPlacement* pl, double s, double e, TsPoint* out4);
int TsKrnlEllData(const TsPoint* pk6, double* a, double* b, double* s, double* e, TsPlacement* pl);
int TsKrnlHypData(const TsPoint* pk4, double* a, double* b, double* s, double* e, TsPlacement* pl);
int TsKrnlParData(const TsPoint* pk4, double* f, double* s, double* e, TsPlacement* pl);
// Local conic points (w = 0) at polar angles in radians; -1 at the first point at infinity.
int TsKrnlConPtCalcEll(double a, double b, int count, const double* angles, TsPoint* out);
int TsKrnlConPtCalcHyp(double a, double b, int count, const double* angles, TsPoint* out);
int TsKrnlConPtCalcPar(double f, int count, const double* angles, TsPoint* out);
// The arc through three sample points (pts4 holds 4 points; becomes the arc packet).
// 2 flat enough to be a line, 1 other failures.
int TsKrnlArc3Pnt(TsPoint* pts4, double tol, double* r);

// Foot of the perpendicular from P on a line (LIN) or circle/arc (CIR, ARC):
// 3 P off the element's plane, 2 foot outside the element, 1 other failures.
int TsKrnlFootPnt(const TsPoint* p, int32_t kind, const TsPoint* elem, TsPoint* out);
// The point of a circle nearest to a line; 2 outside the segment or arc.
int TsKrnlTouchPnt(const TsPoint* cir4, int32_t kind, const TsPoint* line2, TsPoint* out);
// Tangent from pts2[0] to a circle; pts2[1] becomes the touching point (reports under LINPTC).
int TsKrnlLinptc(const TsPoint* cir4, int32_t kind, TsPoint* pts2);
// Common tangent of two circles (reports under LINT2C).
int TsKrnlLint2c(const TsPoint* c1, int32_t k1, const TsPoint* c2, int32_t k2, TsPoint* out2);
// Chamfer of two lines, changed in place; reports under `name`. 1 refused, 2 failure.
int TsKrnlLinc2l(TsPoint* l1, TsPoint* l2, double d1, double d2, const char* name);
// Two circles (r1 about the origin, r2 about (d, 0)): their meeting points; 2 none, -1 failure.
int TsKrnlIntrCirLoc(double r1, double r2, double d, TsPoint* out2);
