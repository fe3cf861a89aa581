// The chord grid of the hood end views.
#include <cmath>
#include <string>

#include "draw2d.h"
#include "ma_shared.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;

// Limits and draws the square grid of chords in the hood's end view. The check refuses a pitch
// that would give too many rings. The drawing routine is then called once per ring number, from 1
// outwards, and makes that ring's four chords by mirroring two crossing points.
void CheckChordPitch(const char* routine, const char* diameterName, double D, const char* pitchName, double P) {
    // A pitch of 0 or less passes, because the view then draws no rings. The negated comparison
    // also refuses a diameter that is not a number.
    if (P > 0 && !(D / 2 / P <= kMostChordRings))
        Refuse(routine, "the chord pitch " + std::string(pitchName) + " = " + Num(P) + " gives " +
                            Num(std::floor(D / 2 / P)) + " rings of chords in the circle " + diameterName + " = " +
                            Num(D) + ": at most " + std::to_string(kMostChordRings) +
                            " rings are drawn, the pitch must be at least " + diameterName + "/" +
                            std::to_string(2 * kMostChordRings) + " = " + Num(D / (2 * kMostChordRings)));
}

void IVMAFB1KT_VIEW45_PART1(int32_t* R, int32_t* width, int32_t* font, int32_t* N, double* D, double* P) {
    setDefaults(*font, *width);
    double d = 0;
    for (int32_t k = 1; k <= *N; ++k) d += *P;
    // The lines x = +-d and y = +-d touch the circle at d = D/2: their chords are points.
    if (std::fabs(d) >= *D / 2) return;
    const int32_t r = *R, v = normalAt(r), c = circle(*D / 2, v);
    const int32_t u2 = at(r, 0, *D / 2), u3 = at(r, 0, -*D / 2), u4 = at(r, *D / 2, 0);
    // With D = 100, P = 20 and N = 2, d is 40 and this line meets the circle at (40, 30). It ends
    // at y = 0, so it holds only the upper crossing.
    const int32_t i1 = crossing(c, line(at(r, d, *D / 2), at(r, d, 0)));
    const int32_t i2 = crossing(c, line(at(r, *D / 2, d), at(r, 0, d)));
    const int32_t my = line(u2, u3), mx = line(mirror(u4, my), u4);
    const int32_t i1x = mirror(i1, mx), i1xy = mirror(i1x, my), i1y = mirror(i1, my);
    const int32_t i2x = mirror(i2, mx), i2xy = mirror(i2x, my), i2y = mirror(i2, my);
    const int32_t g = openGroup();
    line(i1, i1x);
    line(i1y, i1xy);
    line(i2, i2y);
    line(i2x, i2xy);
    closeGroup(g);
    fix(g);
}

}  // namespace tivrend::ma
