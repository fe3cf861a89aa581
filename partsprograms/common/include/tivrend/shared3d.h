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

// Solid builders: every entity in the construction database, offsets relative to the point in
// the current reference system; the callers fix what they keep.

// A cylinder of diameter D and length L along +x from the point.
int32_t CYL_DIAMETER_GEN(int32_t* point, double* D, double* L);
// A cylindrical head (diameter D, height H) from x = -H to 0 with a hexagon socket (across flats
// s, depth t) and a top edge rounded by R: a group of three extrusions and the edge revolution.
int32_t SLD_SOCKET_HEAD(int32_t* point, double* D, double* H, double* s, double* t, double* R);
// A red ring along +x (diameters D1 and D2, length L, chamfers of angle alpha degrees); leaves the
// surface style at "solid_surface".
int32_t SLD_TAPER_RED(int32_t* point, double* D1, double* D2, double* L, double* alpha);
// A tube of outer diameter D1 and inner diameter D2 along +y, length L.
int32_t SLD_RING_RECT(int32_t* point, double* D1, double* D2, double* L);
// A round base (diameter D1, rim height Y) with an upright ring (diameter D2, thickness d) whose
// top lies at height H: a group of the two.
int32_t SLD_RING_TORUS(int32_t* point, double* D1, double* D2, double* T, double* H, double* d, double* Y);
// A stepped shaft along x with a key of length K (none when K <= 0); C = 18.034 is raised to
// 18.035 in the caller's variable. The style (40 characters) is set before each solid.
int32_t IVTEW1KT_SOLID11(int32_t* point, double* D1, double* D2, double* L2, double* A, double* B, double* C, double* K,
                         double* W, char* style, int32_t styleLength);

// Housing sub-solids: offsets (x, y, z) from the point; a quadrant selects the signs of a corner.

// A block from (x, y, z) with sides a (x) and b (y), height h: a group of the one solid.
int32_t SLD_BLOCK_CORNER(int32_t* point, double* x, double* y, double* z, double* a, double* b, double* h);
// A plate in the plane x = X, its corners at Y1 chamfered by c, with a hole when the flag is 1,
// extruded along -x by the depth.
int32_t IVTAGH_SOLID_PART2(int32_t* point, double* X, double* Y0, double* Z0, double* Y1, double* Z1, double* depth,
                           double* c, int32_t* holeFlag, double* holeRadius, double* holeY, double* holeZ);
// A plate with two holes S apart and two red rings (n > 0), or without (group of 3 or 1). The
// rings are as long as the plate is thick, chamfered at 45 degrees at both ends (PadRingChamfer):
// a plate no thicker than the two chamfers holds no rings (group of 1).
int32_t IVTAGH_SOLID_PART4(int32_t* point, int32_t* n, double* X, double* Y, double* Z, double* W, double* Lx,
                           double* Ly, double* Hy, double* Hx, double* S, double* D, double* T);
// The chamfer at each end of a red ring lining a hole of the diameter, from the diameter in to
// tivrend::kRedRingInner of it at 45 degrees.
double PadRingChamfer(double diameter);
// Three wedges in one corner. Where the band between them folds (the rise s falls further than
// the taper r tan(angle) reaches), its two triangles no thicker than `thinnestFold` on average are
// left out.
int32_t IVTAGH_SOLID_PART5(int32_t* point, int32_t* quadrant, double* X, double* Y, double* Z, double* r, double* s,
                           double* p, double* d, double* angle, double thinnestFold = 0);
// The mean thickness (twice the volume over the surface) of the thinner of PART5's two fold
// triangles that it builds; infinity where the band does not fold.
double IVTAGH_SOLID_PART5_FOLD_THICKNESS(double r, double s, double p, double d, double angle);
// Three wedges along a rib of width w whose flanks taper by r tan(angle) each. Where the flanks
// cross within the run (w below 2 r tan(angle)) the band between the wedges folds: with `fold` it
// is built as PART5's, its two triangles no thicker than `thinnestFold` on average left out;
// without, as the band pinched along the fold (the housing of IVTAGH2KT-5KT).
int32_t IVTAGH_SOLID_PART7(int32_t* point, int32_t* quadrant, double* X, double* Y, double* Z, double* r, double* w,
                           double* d, double* angle, bool fold = false, double thinnestFold = 0);
// The mean thickness of the thinner of PART7's two fold triangles that it builds; infinity where
// the band does not fold.
double IVTAGH_SOLID_PART7_FOLD_THICKNESS(double r, double w, double d, double angle);
// Two wedges, optionally cut by an inclined slab; left whole where the slab would have no area.
// With `sliver`, a wedge the slab takes whole (IVTAGH_SOLID_PART6_TAKES_WEDGE with that sliver)
// is not built: the group holds the other one. Where the band between the wedges folds (r + W - q
// tan(angle) and W of opposite signs), each of its two triangles no thicker than `sliver`
// on average is left out too.
int32_t IVTAGH_SOLID_PART6(int32_t* point, int32_t* quadrant, double* X, double* Y, double* Z, double* q, double* W,
                           double* r, double* s, double* angle, int32_t* cutFlag, double* L, double* beta, double* h,
                           double* sliver = nullptr);
// The mean thickness (twice the volume over the surface) of the thinner of PART6's two fold
// triangles that it builds; infinity where the band does not fold.
double IVTAGH_SOLID_PART6_FOLD_THICKNESS(double q, double W, double r, double s, double angle);
// Whether the slab of IVTAGH_SOLID_PART6 (its arguments, cut flag 1) takes one of the wedges whole:
// the wedge lies within the slab (to the kernel's tolerance), and the difference would be empty.
// With `sliver` (the thinnest the model's file holds) also where it would leave no more of the wedge
// than a tip at its far corner across z of that mean thickness, or where its cut leaves no more
// of the wedge than that on average (a thin wedge crossed by the slab's slanted side): either
// comes out flat.
bool IVTAGH_SOLID_PART6_TAKES_WEDGE(int32_t* quadrant, double* X, double* Y, double* Z, double* q, double* W, double* r,
                                    double* s, double* angle, double* L, double* beta, double* h,
                                    double* sliver = nullptr);
// Ribs: two (PART1) or 16 / 10 by variant (PART3).
int32_t IVTAGH_SOLID_PART1(int32_t* point, int32_t* k, double* X0, double* Y0, double* Z0, double* B, double* P7,
                           double* P8, double* P9, double* A, double* Bt, double* C, double* angle, double* unused,
                           double* E, double* F);
int32_t IVTAGH_SOLID_PART3(int32_t* point, int32_t* k, double* X0, double* Y0, double* Z0, double* B, double* P7,
                           double* P8, double* P9, double* A, double* Bt, double* C, double* angle, double* D,
                           double* E, double* F, double* G, double* unused1, double* unused2, double* H, double* O1,
                           double* O2);
