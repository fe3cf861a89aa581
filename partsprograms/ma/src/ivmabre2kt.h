// IVMABRE2KT: a body of revolution on the x axis from x = 0: a cylinder of diameter V12 to x = V13,
// a step in to the radius V25, two conical faces (V20 from the axis, V19 from the end face) meeting
// at a ridge and ending at the end face x = V11 of diameter V16, and a hub V17 across and V18 long;
// two flats V24 apart cut it from its lower edge up to y = V23 beyond x = V22. The views 2 to 6 and
// the model (one for modes 1 and 3).
#pragma once
#include <cstdint>

namespace tivrend::ma {

void IVMABRE2KT_VIEW2(int32_t* width, int32_t* font, int32_t* O, double* V12, double* V16, double* V11, double* V13,
                      double* V19, double* V20, double* V25, double* V17, double* V18, double* V14, double* V15,
                      double* V24, double* V22, double* V23);
void IVMABRE2KT_VIEW3(int32_t* width, int32_t* font, int32_t* O, double* V25, double* V13, double* V16, double* V11,
                      double* V12, double* V24, double* V17, double* V18, double* V20, double* V19, double* V15,
                      double* V14);
void IVMABRE2KT_VIEW4(int32_t* width, int32_t* font, int32_t* O, double* V12);
void IVMABRE2KT_VIEW5(int32_t* width, int32_t* font, int32_t* O, double* V12, double* V25, double* V16, double* V17,
                      double* V23, double* V24, double* V14);
// View 6: the body with its axis along the local y axis, drawn in the active system.
void IVMABRE2KT_VIEW6(int32_t* width, int32_t* font, int32_t* R, double* V11, double* V13, double* V12, double* V16,
                      double* V20, double* V19, double* V25, double* V23, double* V24, double* V22, double* V17,
                      double* V18, double* V14, double* V15);
// The model fixed into the set that is open, the construction table emptied.
void IVMABRE2KT_VIEW1(double* V11, double* V12, double* V13, double* V14, double* V15, double* V16, double* V17,
                      double* V18, double* V19, double* V20, double* V22, double* V23, double* V24);
// Where the model's cones meet: its turned body falls at V20 from the step's fillet end (V13 + V14,
// V12/2 - V14) and rises at V19 from the end face's edge (V11, V16/2). `meets` holds where they meet
// past the fillet's end and above the edge; `fallRoom` and `riseRoom` are the lengths of each cone
// from the ridge to those ends, `take` the length of each the ridge's fillet V15 takes.
// `hidden` holds where the rising cone, steeper, passes below the step's fillet and the whole falling
// cone (their ridge before the fillet's end): it alone bounds the turned body, which then starts
// at the step's plane V13 at the rising cone's radius `stepY` (the fillet, the falling cone and the
// ridge's fillet lie outside the body and have no part in it).
// `crosses` holds where the rising cone, with its ridge before the fillet's end, cuts through the
// step's fillet instead: the body runs along the rising cone (from the step's plane at `stepY`, or
// from the fillet's start where the cone meets that plane above the body's radius, `fromStep`
// false) to (ax, ay), along the fillet to (bx, by) and along the rising cone again to the end face.
// `fallingEnd` is FallingConeAlone's radius for the model's falling cone where it passes below the
// rising one and the step's fillet passes below that too (NaN otherwise).
struct ModelRidge {
    double x = 0, y = 0, fallRoom = 0, riseRoom = 0, take = 0, halfTurnTan = 0, stepY = 0;
    double fallingEnd = 0;
    double ax = 0, ay = 0, bx = 0, by = 0;
    bool meets = false, hidden = false, crosses = false, fromStep = false;
    // The ridge's fillet: V15, or, where a cone is too short for it, the largest that fits it, so
    // that the fillet ends at the step's fillet or on the end face's edge.
    double filletRadius(double V15) const;
    bool filletShrunk(double V15) const { return filletRadius(V15) < V15; }
};
// Where the cone falling at V20 from (xs, ys) (xs before the end face V11) lies below the one
// rising at V19 from the end face's edge (V11, V16/2) all the way to the end face, their ridge past
// it: the falling cone alone bounds the body and the end face's edge is where it reaches the end
// face, at the returned radius (no rising cone, no ridge, no ridge's fillet); NaN where the cones
// meet on the body.
double FallingConeAlone(double V11, double V16, double V19, double V20, double xs, double ys);
ModelRidge ModelRidgeOf(double V11, double V12, double V13, double V14, double V15, double V16, double V19, double V20);
// Where the views' rising cone (from the end face's edge (V11, V16/2) at V19) lies below the
// falling one (from the radius V25 at the step V13, at V20) all the way from the step, their ridge
// at or before it: the radius at which the rising cone leaves the step's face, which every view
// draws in place of V25 (no falling cone, no ridge, no fillets at the step or the ridge); NaN where
// the cones meet on the body. The step must have a height (the radius off V12/2) and the rising
// cone one (above 0). The model takes its own cones (ModelRidgeOf).
double RisingConeAlone(double V11, double V12, double V13, double V16, double V19, double V20, double V25);
// Flats V24 apart at or beyond the body's diameter V12 and the radius behind the step V25 cut
// nothing: every code goes without them (the model with a note).
inline bool FlatsClear(double V12, double V24, double V25) { return V24 >= V12 && V24 / 2 >= V25; }
// The cylinder and the turned body, both with the flats cut by two prisms (none where the flats
// lie at or beyond the body's diameter): the group of the two.
int32_t IVMABRE2KT_SOLID1(double* V11, double* V12, double* V13, double* V14, double* V15, double* V16, double* V17,
                          double* V18, double* V19, double* V20, double* V22, double* V23, double* V24);

}  // namespace tivrend::ma
