// The end view of a cylinder with four jaws, shared by the system part IVSYSD8KT3 to IVSYSD8KT5
// and the gear units that carry such a coupling half: the hub circle D and four jaws on the
// diagonals between two crossing slots S wide, each closed by a flat at DJ/2 square to its
// diagonal. One quarter is built and mirrored three times.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw2d.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

using namespace tivrend::draw2d;

void IVTUGH2KT_VIEW45(int32_t* W, int32_t* F, int32_t* R, double* D, double* S, double* DJ) {
    const int32_t O = *R;
    const double d = *D, s = *S, dj = *DJ;
    setDefaults(*F, *W);
    // h: the coordinate of the point DJ/2 from the centre on the 135-degree diagonal.
    const double h = std::sqrt(dj * 0.5 * (dj * 0.5) * 0.5);
    const int32_t P0 = at(O, 0, 0), N = normalAt(P0);
    // The slots' edges run out to the hub whatever the slot's width (a narrow slot's edge, only s
    // long, would end short of the hub circle it is crossed with).
    const double reach = std::max(s, d);
    const int32_t Q1 = at(O, 0, s / 2), Q2 = at(O, -reach, s / 2), Q3 = at(O, -s / 2, 0), Q4 = at(O, -s / 2, reach);
    const int32_t Q5 = at(O, -h, h), Q6 = at(O, -h + dj, h + dj), Q7 = at(O, -h - dj, h - dj);
    const int32_t A0 = at(O, 0, d / 2), B0 = at(O, -(d / 2), 0);
    // Slots at least as wide as the hub hold it in their square: the outline is that square with
    // its corners cut by the flats, the hub hidden inside it.
    const bool hubInSquare = s >= d;
    const int32_t hub = circle(d / 2, N);
    const int32_t LH = line(Q1, Q2), I1 = hubInSquare ? Q1 : crossing(hub, LH);
    const int32_t LF1 = line(Q5, Q6), I2 = crossing(LH, LF1);
    const int32_t LV = line(Q3, Q4), LF2 = line(Q5, Q7), I3 = crossing(LV, LF2),
                  I4 = hubInSquare ? at(O, -s / 2, 0) : crossing(hub, LV);
    // The centre lines reach 3 past the hub, or past the square that holds it.
    const double c = std::max(d, s) / 2 + 3;
    const int32_t Z1 = at(O, -c, 0), Z2 = at(O, c, 0), Z3 = at(O, 0, c), Z4 = at(O, 0, -c);
    const int32_t MV = line(P0, A0), MH = line(P0, B0);
    // A hub narrower than the slots' square across its corners (d < s sqrt 2) shows the jaws as that
    // square's corners outside the hub; a flat at or beyond such a corner cuts nothing, and the
    // jaw ends in its corner.
    const bool jawEndsInCorner = d < s * std::sqrt(2.0) && !(s - 2 * h > tivrend::kKernelTolerance);
    // A flat that cuts the slots' edges inside the hub leaves the jaws inside it: the hub alone shows.
    const bool jawsInHub = !hubInSquare && !(dj / std::sqrt(2.0) > s / 2 + std::sqrt(d * d - s * s) / 2);
    std::vector<int32_t> quarter;
    if (jawsInHub)
        quarter = {arc(d / 2, A0, B0, N)};
    else if (!hubInSquare)
        quarter = {arc(d / 2, A0, I1, N), arc(d / 2, I4, B0, N)};
    if (!jawsInHub && jawEndsInCorner) {
        const int32_t C = at(O, -s / 2, s / 2);
        quarter.insert(quarter.end(), {line(I1, C), line(C, I4)});
    } else if (!jawsInHub) {
        quarter.insert(quarter.end(), {line(I1, I2), line(I2, I3), line(I3, I4)});
    }

    const int32_t G1 = openGroup();
    const int32_t Q = gather(quarter);
    const int32_t Qv = mirror(Q, MV);
    mirror(Q, MH);
    mirror(Qv, MH);
    closeGroup(G1);
    contourSilhouette(G1);
    const int32_t G2 = openGroup();
    setDefaults(kCentreFont, kCentreWidth);
    line(Z1, Z2);
    line(Z3, Z4);
    closeGroup(G2);
    fixAll({G1, G2});
}
