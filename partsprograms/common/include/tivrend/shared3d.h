// Routines shared by the 3D models of several product series: placement matrices, points and
// the small solid builders. Every argument is passed by address, as in the whole library.
//
// A placement matrix is 16 doubles M(1..4, 1..4) stored column by column (M(i, j) at
// 4 (j - 1) + i - 1): columns 1 to 3 the x, y and z axes, column 4 the origin, row 4 (0, 0, 0, 1).
// A point table is 300 doubles: x(1..100), then y(1..100), then z(1..100).
#pragma once
#include <cstdint>

// Moves (x, y, z) by the matrix (with the division by the fourth coordinate).
void PNT_TRANSFORM_MATRIX(double* x, double* y, double* z, double* matrix);
// Completes a matrix from its x axis, z axis and origin: the axes normalised, y = z × x, row 4
// the unit row.
void MATRIX_FROM_AXES(double* matrix);
// Divides the vector by its length.
void VEC_NORMALIZE(double* x, double* y, double* z);
// Point `index` (1 to 100) of a point table.
void PNT_TABLE_GET(double* x, double* y, double* z, int32_t* index, double* table);
