// IVSYDS2KT: a flat bar cranked once (a low end, a slanted middle, a raised end with a hole), two
// socket-head screws under its low end. The origin lies at the first screw's axis on the low
// end's top face; x runs towards the low end, y up, the width along z. Its 2D views (side view 2,
// views 3 and 6 from above and below, end views 4 and 5), its 3D drivers (model 11 with screws,
// model 13 with the low end deepened by the head height) and the two models. Every argument is
// passed by address, in the order the root hands them over.
#pragma once
#include <cstdint>
#include <string>

namespace tivrend::sy {

// The screw heads hang from the low end's bottom face, which runs from the end END_X to where the
// lower bend's fillet leaves it, END_X - BEND_X - tan CRANK_W x BAR_T + BEND1_RO tan(45 - CRANK_W/2)
// (the models' bottom corner): a head at 0 or at -SCREW_DIST whose circle HEAD_D reaches onto no part
// of it would hang in the air under the crank or past the end. The heads that reach onto it: 1 the
// first, 2 the second. The model goes without the others, naming their values, and the views draw
// none of them.
struct Ds2LowEnd {
    double end, start;
};
Ds2LowEnd Ds2LowEndFace(double END_X, double BEND_X, double BAR_T, double CRANK_W, double BEND1_RO);
int32_t Ds2HeadsOnLowEnd(const Ds2LowEnd& face, double SCREW_DIST, double HEAD_D);

void IVSYDS2KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* END_X, double* BAR_T, double* BEND_X,
                     double* CRANK_W, double* BAR_L, double* HOLE_X, double* CRANK_H, double* BEND1_RO,
                     double* BEND2_RI, double* BEND2_RO, double* BEND1_RI, double* SCREW_DIST, double* HOLE_D,
                     double* HEAD_H, double* HEAD_D, const int32_t* heads);
void IVSYDS2KT_VIEW36(int32_t* width, int32_t* font, int32_t* point, double* END_X, double* BAR_W, double* BAR_L,
                      double* BEND_X, double* CRANK_H, double* BAR_T, double* CRANK_W, double* HOLE_X,
                      double* SCREW_DIST, double* HOLE_D, double* HEAD_D, int32_t* view, const int32_t* heads);
void IVSYDS2KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, double* BAR_W, double* BAR_T, double* CRANK_H,
                      double* HEAD_H, double* HEAD_D, int32_t* view, const int32_t* heads);

void IVSYDS2KT_VIEW11(int32_t* origin, double* BAR_W, double* BAR_L, double* BEND_X, double* BAR_T, double* CRANK_H,
                      double* CRANK_W, double* HOLE_D, double* END_X, double* SCREW_DIST, double* BEND1_RO,
                      double* BEND1_RI, double* BEND2_RI, double* BEND2_RO, double* HOLE_X, double* HEAD_H,
                      double* HEAD_D);
void IVSYDS2KT_VIEW13(int32_t* origin, double* BAR_W, double* BAR_L, double* BEND_X, double* BAR_T, double* CRANK_H,
                      double* CRANK_W, double* HOLE_D, double* END_X, double* BEND1_RO, double* BEND1_RI,
                      double* BEND2_RI, double* BEND2_RO, double* HOLE_X, double* HEAD_H);

// The upper bend's fillets (BEND2_RI, BEND2_RO) as the raised end holds them: its faces from the
// bend to the profile's edge past the hole take them shrunk together where they do not fit; a face
// of no length (the hole reaching the bend) is refused naming the values, in every code.
struct Ds2RaisedEnd {
    double L, bendX, t, H, crank, holeD, endX, ri2, ro2, holeX;  // V(12) to V(18), V(23), V(24), V(25)
};
struct Ds2BendFillets {
    double inner, outer;
};
Ds2BendFillets Ds2RaisedEndFillets(const char* who, const Ds2RaisedEnd& v);

// The cranked bar: a group of two solids (the cranked profile over the width, the raised end's
// plate with the hole). SOLID13 deepens the low end by `HEAD_H`. A solid the kernel could not
// build is left out and named in `*missing`.
int32_t IVSYDS2KT_SOLID11(int32_t* origin, double* BAR_W, double* BAR_L, double* BEND_X, double* BAR_T, double* CRANK_H,
                          double* CRANK_W, double* HOLE_D, double* END_X, double* BEND1_RO, double* BEND1_RI,
                          double* BEND2_RI, double* BEND2_RO, double* HOLE_X, const char* style, int32_t styleLength,
                          std::string* missing);
int32_t IVSYDS2KT_SOLID13(int32_t* origin, double* BAR_W, double* BAR_L, double* BEND_X, double* BAR_T, double* CRANK_H,
                          double* CRANK_W, double* HOLE_D, double* END_X, double* BEND1_RO, double* BEND1_RI,
                          double* BEND2_RI, double* BEND2_RO, double* HOLE_X, double* HEAD_H, const char* style,
                          int32_t styleLength, std::string* missing);

// The crank's angle from the vertical must lie strictly between 0 and 90 degrees: the views and
// models take tangents of it and of 45 - CRANK_W/2. Refused through the failure path otherwise.
void checkCrankAngle(const char* routine, double CRANK_W);

}  // namespace tivrend::sy
