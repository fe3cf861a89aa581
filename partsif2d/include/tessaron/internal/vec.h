// Vectors and placement records of the 2D kernel. Every operation takes its values by address
// and returns 0 for success, -1 for a missing argument, other values as stated. Vector
// operations compute in extended precision (long double) and store doubles. An output may be
// the same array as an input.
#pragma once
#include "tessaron/internal/types.h"

int TsKrnlVcpy(int count, const TsPoint* src, TsPoint* dst);
int TsKrnlVadd(const TsPoint* a, const TsPoint* b, TsPoint* out);
int TsKrnlVsub(const TsPoint* a, const TsPoint* b, TsPoint* out);
int TsKrnlVcrs(const TsPoint* a, const TsPoint* b, TsPoint* out);
int TsKrnlVdot(const TsPoint* a, const TsPoint* b, double* out);
// Length; 3 when it is 1e-10 or less (still stored).
int TsKrnlVlen(const TsPoint* a, double* out);
// Unit vector; 3 and `out` unchanged when the length is 1e-10 or less.
int TsKrnlVunt(const TsPoint* a, TsPoint* out);
int TsKrnlVscl(const double* factor, const TsPoint* a, TsPoint* out);
// Distance; 3 when 1e-10 or less.
int TsKrnlVdst(const TsPoint* p, const TsPoint* q, double* out);
// 0 when equal within 1e-10 per coordinate, 1 when not.
int TsKrnlVequ(const TsPoint* p, const TsPoint* q);
// 3 a degenerate vector, 2 parallel, 0 otherwise.
int TsKrnlVpar(const TsPoint* a, const TsPoint* b);
int TsKrnlVpack(int count, const double* x, const double* y, const double* z, TsPoint* out);
int TsKrnlDcpy(int count, const double* src, double* dst);
int TsKrnlFillInt(int count, int32_t value, int32_t* dst);

// Placements.
TsPlacement TsKrnlIdentity();
int TsKrnlCsIdent(TsPlacement* out);
int TsKrnlCsIsIdent(const TsPlacement* rec);
// Local to global: out[i] = origin + u X + v Y + w Z; a null origin counts as (0, 0, 0).
int TsKrnlCs2gcs(const TsPlacement* pl, const TsPoint* origin, const TsPoint* pts, int count, TsPoint* out);
// Global to local by Cramer's rule; -1 when the axes' determinant is 1e-10 or less.
int TsKrnlGcs2cs(const TsPlacement* pl, const TsPoint* origin, const TsPoint* pts, int count, TsPoint* out);
// A system from an origin point and exactly two of the three axis points.
// 1 degenerate direction, 2 parallel directions, -1 a wrong combination.
int TsKrnlCs3Pnt(const TsPoint* o, const TsPoint* xp, const TsPoint* yp, const TsPoint* zp, const TsPoint* recOrigin,
                 TsPlacement* out);
// A system from an origin and a Z point, with an optional X point.
int TsKrnlCsAxis(const TsPoint* o, const TsPoint* zp, const TsPoint* xp, const TsPoint* recOrigin, TsPlacement* out);
// Turns the base axes about Z by a1, the new X by a2, the new Y by a3 (degrees); writes only the
// out record's axes. 1 for a missing argument or a degenerate axis.
int TsKrnlCsRot(const TsPlacement* base, const double* a1, const double* a2, const double* a3, TsPlacement* out);
int TsKrnlMatMul3(const double* a, const double* b, double* out);
// Polar angle in radians of a local (u, v): in [-1e-10, 2 pi).
double TsKrnlPolarRad(double u, double v);
// Polar angle in degrees of a point, made local first when a placement is given.
int TsKrnlPntAngle(const TsPoint* p, const TsPlacement* pl, double* out);
int TsKrnlPolarPnt(const double* a, const double* b, const double* r, const TsPoint* base, TsPoint* out);
// 1 as soon as a point's local w exceeds 1e-10, else 0.
int TsKrnlPntsInCs(int count, const TsPoint* pts, const TsPlacement* pl);
// 0 when the circle (centre, axis point) lies in the placement's XY plane, else 1.
int TsKrnlCirInCs(const TsPoint* centre, const TsPoint* axisPoint, const TsPlacement* pl);
int TsKrnlCsToPnts(const TsPlacement* rec, TsPoint* originOut, TsPoint* tips);
int TsKrnlPntsToCs(const TsPoint* origin, const TsPoint* tips, TsPlacement* out);
int TsKrnlCsScalePnts(const TsPlacement* pl, const double* scale, int count, TsPoint* pts);
// In place from the active local system (slot 0) to global and back; 1 after error 47 or 49.
int TsKrnlAcs2gcs(int count, TsPoint* pts);
int TsKrnlGcs2acs(int count, TsPoint* pts);
// The active local system, or the identity when none is active; 1 when it cannot be read.
int TsKrnlActiveOrIdentity(TsPlacement* out);
// A direction of the active local system turned to global (offset minus origin).
int TsKrnlAcsDir(TsPoint* dir);
