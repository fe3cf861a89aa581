// IVDMKBKKT: a box-shaped motor part: a square foot tapering up from the mounting face, a body
// standing on it off-centre (x offset V30), a plate with filleted corners and a box with tapered
// walls carrying the word mark. Its views (2, 3 and 6, 4, 5, 7), the 3D driver of modes 1 and 2,
// the body model and the simplified model of mode 3. Every argument is passed by address; the
// values keep the family's numbers (vNN is V(NN)), t is the lean of the box walls.
#pragma once
#include <cstdint>
#include <string>

namespace tivrend::dm {

// The corner radius of the body, whose outline runs (V14 - V11)/2 inside the plate's of corner
// radius V24: the plate's less that offset, and 0 (sharp corners) where the plate's is no larger.
double BodyCornerRadius(double v24, double v14, double v11);

// Whether the model's word mark, V23 high at V22 across and V21 - V14/2 along from the box's
// centre (turned by half a turn in mode 2), lies on the box's top: the foot V17 x V18 less the
// walls' taper t each side, with corners V26. The model goes without a mark reaching past its
// edge, and the top views draw none.
bool WordMarkOnBox(double v14, double v17, double v18, double v21, double v22, double v23, double v26, double t,
                   int32_t mode);
std::string WordMarkOffBox(double v14, double v17, double v18, double v21, double v22, double v23, double v26,
                           double t);

void IVDMKBKKT_VIEW27(int32_t* width, int32_t* font, int32_t* origin, double* v21, double* v30, double* v15,
                      double* v14, double* v24, double* v17, double* v18, double* v25, double* t, double* v26);
void IVDMKBKKT_VIEW36(int32_t* width, int32_t* font, int32_t* origin, double* v27, double* v11, double* v30,
                      double* v29, double* v13, double* v16, double* v14, double* v19, double* v17, double* t,
                      double* v28);
void IVDMKBKKT_VIEW4(int32_t* width, int32_t* font, int32_t* origin, double* v27, double* v29, double* v12, double* v13,
                     double* v16, double* v15, double* v19, double* v18, double* t, double* v28);
void IVDMKBKKT_VIEW5(int32_t* width, int32_t* font, int32_t* origin, double* v27, double* v29, double* v12, double* v13,
                     double* v16, double* v15, double* v19, double* v18, double* t, double* v28);
void IVDMKBKKT_VIEW7(int32_t* width, int32_t* font, int32_t* origin, double* v14, double* v30, double* v15, double* v24,
                     double* v11, double* v12, double* v27);

void IVDMKBKKT_VIEW11(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v18, double* v19, double* v20, double* v21, double* v22, double* v23,
                      double* v24, double* v26, double* v27, double* v28, double* v29, double* v30, int32_t* mode);
// Refuses for the routine an outline (the plate, the box's foot, the body) not longer and wider
// than twice its corner radius, naming the values: "<what> V14 = 0 by V15 = 150 must be ...".
void CheckRoundedOutline(const char* routine, const std::string& what, const char* lengthName, double length,
                         const char* widthName, double width, const std::string& radiusName, double radius);
// The plate's underside V13 - V16 must lie above the full section's start V28 (the models need
// it; every code checks it): refuses other values for the routine.
void CheckPlateUnderside(const char* routine, double v13, double v16, double v28);
// The plate reaches V16 down from the top and the box V19 up from the plate: the models need the
// plate deeper than the box, and every code refuses other values for the routine.
void CheckPlateOverBox(const char* routine, double v16, double v19);
// The foot's taper V29 rises from the mounting face (at 0 there is none) and ends where the body's
// full section starts, at V28 or below it (at V28 the foot is its taper alone).
void CheckFootTaper(const char* routine, double v28, double v29);
// Body, plate, box core and tapered walls from the base point (at the height V28), gathered.
int32_t IVDMKBKKT_SOLID11(int32_t* base, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                          double* v17, double* v18, double* v19, double* v20, double* v24, double* v26, double* v28,
                          double* v30, const char* style);
void IVDMKBKKT_SOLID13(double* v14, double* v15, double* v18, double* v17, double* v13, double* v16, double* v19,
                       double* v12, double* v11, double* v28, double* v30);

}  // namespace tivrend::dm
