// The small routines of the SD views: a rectangle behind a point with its axis line, a closed
// four-sided outline through four points (both drawn as silhouette groups and fixed), and the
// absolute x and y distances of two points turned about the origin (drawing nothing). Every
// argument by address.
#pragma once
#include <cstdint>

// The rectangle from P - (L1, 0) to P, H high about P's height, as a fixed silhouette group; the
// centre line along x through the middle of the length from -L1 to +L2, reaching 1.3 times half
// that length each way.
void SIL_RECT_REAR_AXIS(int32_t* P, int32_t* width, int32_t* font, double* L1, double* H, double* L2);
// The lines P1-P2, P2-P3, P3-P4, P4-P1 in the width and font, one fixed silhouette group.
void SIL_QUAD_4PNT(int32_t* width, int32_t* font, int32_t* P1, int32_t* P2, int32_t* P3, int32_t* P4);
// The points (A, B/2) and (A, -B/2) turned counterclockwise by THETA degrees: X1, Y1 the absolute
// coordinates of the first, X2, Y2 of the second. A and B must not both be 0.
void CORNER_PAIR_ROT_XY(double* A, double* B, double* THETA, double* X1, double* X2, double* Y1, double* Y2);
// The same for the ends of a chord B long on the circle of radius R about the origin, symmetric
// about the x axis: R > 0 and |B| <= 2 R.
void CHORD_ENDS_ROT_XY(double* R, double* B, double* THETA, double* X1, double* X2, double* Y1, double* Y2);
