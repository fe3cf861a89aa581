// The SD families IVSYSD4KT to IVSYSD7KT: a link plate (a slot shape cut straight across below)
// with a hub in front of it on an axis along x, two socket-head screws on its face. IVSYSD4KT's
// hub carries four jaws and sits on a neck merged with the plate's upper half circle; its views
// show a body with a semicircular top, a foot, a shaft end whose outline joins the circle V17 with
// the square V16 cut by the circle V18, and two screws. The routines by their names take every
// argument by address.
#pragma once
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

// How far the corners of IVSYSD4KT's square S stand out of its hub D, radially.
inline double CornersStandOut(double S, double D) { return S / std::sqrt(2.0) - D / 2; }
// IVSYSD4KT's hub D reaching the corners of the square S, or within a thousandth of D of them (the
// jaws' corners would stand out less than the model's file holds a solid: they came out flat) holds
// the whole square: the hub is round, in the models and the views alike.
inline bool HubHoldsSquare(double S, double D) { return S < D && CornersStandOut(S, D) < D / 1000; }

// The sixteen corners of IVSYSD4KT's grooved shaft end, counterclockwise from the top: the square of
// half side k, the circle D's arcs past its sides ending t off the middle, and the grooves' floors
// on the circle DJ, u off the middle.
std::vector<std::pair<double, double>> GroovedShaftCorners(double k, double t, double u);

void IVSYSD4KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V14, double* V15, double* V16,
                     double* V17, double* V19, double* V20, double* V21, double* V22, double* V26, double* V27,
                     double* V28, double* V11, double* V13, double* V24, double* V25);
void IVSYSD4KT_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V16, double* V17,
                      double* V19, double* V20, double* V21, double* V22, double* V24, double* V25, double* V27,
                      double* V28, double* V13, double* V14, double* V15, double* V26);
void IVSYSD4KT_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                      double* V14, double* V15, double* V16, double* V17, double* V18, double* V20, double* V24,
                      double* V25, double* V26, double* V28);
void IVSYSD4KT_VIEW11(int32_t* P, double* V11, double* V13, double* V14, double* V15, double* V16, double* V17,
                      double* V18, double* V19, double* V21, double* V22, double* V24, double* V25, double* V26,
                      double* V27, double* V28);
void IVSYSD4KT_VIEW13(double* V17, double* V18, double* V15, double* V14, double* V11, double* V13, double* V19,
                      double* V22, double* V27);
