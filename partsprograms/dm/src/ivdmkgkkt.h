// IVDMKGKKT: a flat plate with radiused corners and a bore, carried by a cylindrical stem that
// stands on the reference point and runs along -y. Its four view routines, the 3D driver of modes
// 1 and 3 and the model, which IVDMKUGKT also draws beside its body. Every argument is passed by
// address; the symbols: L plate length, T thickness, W width, D1 stem diameter, E distance to the
// plate's near face, X1 x of the plate's +x edge, T2 height of the edge line (2D), D2 bore
// diameter, R corner radius.
#pragma once
#include "tivrend/values.h"
#include <cstdint>
#include <string>

namespace tivrend::dm {

void IVDMKGKKT_VIEW27(int32_t* width, int32_t* font, int32_t* point, double* d1, double* e, double* x1, double* t,
                      double* l, double* t2);
void IVDMKGKKT_VIEW45(int32_t* width, int32_t* font, int32_t* point, double* d1, double* e, double* w, double* t,
                      double* t2);
void IVDMKGKKT_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* d2, double* d1, double* x1, double* w,
                     double* l, double* r);
void IVDMKGKKT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* d2, double* x1, double* l, double* w,
                     double* r);

void IVDMKGKKT_VIEW1(int32_t* origin, double* l, double* t, double* w, double* d1, double* e, double* x1, double* d2,
                     double* r);
// Plate (with the bore), bore cylinder and stem, gathered; the plate and bore cylinder take style
// 1, the stem style 2 (texts of 40 characters).
int32_t IVDMKGKKT_SOLID1(int32_t* point, double* l, double* t, double* w, double* d1, double* e, double* x1, double* d2,
                         double* r, const char* style1, const char* style2);

// Where a family holds the plate's symbols among its values (V numbers), so that the refusals
// name them; without it they name the symbols alone.
struct PlateSlots {
    int32_t l, t, w, d1, e, x1, d2, r, t2;
};
inline constexpr PlateSlots kPlateOfIVDMKGKKT{11, 12, 13, 14, 15, 16, 18, 19, 17};
inline constexpr PlateSlots kPlateOfIVDMKUGKT{51, 52, 53, 54, 55, 56, 58, 59, 57};
// A symbol as the refusals name it: "R", or where the family's slots are known, "R = V19".
std::string PlateSymbol(const char* name, const PlateSlots* slots, int32_t PlateSlots::*slot);

// Where the bore D2 about the stem's axis (x = 0) crosses one end edge of the plate (x from X1 - L
// to X1) within its straight part, clear of the other: the plate is notched there, its edge at x
// = `edge` running to z = +-`half` and the bore's arc between them bulging into the plate
// towards x = `bulge`. `notched` false where the bore lies inside the plate or crosses it
// otherwise.
struct BoreNotch {
    bool notched = false;
    double edge = 0, half = 0, bulge = 0;
};
BoreNotch FindBoreNotch(double l, double w, double x1, double d2, double r);
// The plate's outline closes for 0 < R <= L/2, R <= W/2, and the bore (about x = 0) lies inside
// it or notches one end edge (see BoreNotch); a bore that misses the plate leaves the stem apart
// from it: refuses other values for the routine.
void CheckPlate(const char* routine, double l, double w, double x1, double d2, double r,
                const PlateSlots* slots = nullptr);
// The model's sizes besides the plate's: T and E above the kernel's tolerance, the stem's and the
// bore's diameters D1 and D2 above twice it (thinner, they come out flat or are not built), and
// the plate's outline.
void CheckPlateAndStem(const char* routine, double l, double t, double w, double d1, double e, double x1, double d2,
                       double r, const PlateSlots* slots = nullptr);
// Views 2 and 7 of the plate and stem, the family's values at its slots: IVDMKGKKT_VIEW27, or
// where the bore notches an end of the plate, the outline of the stem, the bore's cylinder and the
// plate as each stands out past the others.
void PlateSideView(int32_t* width, int32_t* font, int32_t* point, const PlateSlots& slots, Values& v);
// The plate's checks a code of the family makes before its routine: the model's for view 1 (the
// routine `model`), the plate's outline and bore for the views, naming the family's values.
void CheckPlateOfCode(const PlateSlots& slots, int32_t view, const char* model, const Values& v);

}  // namespace tivrend::dm
