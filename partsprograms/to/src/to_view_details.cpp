// The two details of the IVTO 2D views.
#include <cmath>
#include <vector>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "to_view_details.h"

namespace tivrend::to {

using namespace draw2d;

// The hexagon routine hands its group back through the last argument, and that group is fixed only
// once the silhouette circle exists.
void IVTOAN1KT3_VIEW3_PART1(double* D1, double* D2, double* S, int32_t* P, int32_t* flag, int32_t* font, int32_t* width,
                            int32_t* centreWidth) {
    int32_t group = 0;
    HEX_END_VIEW_3CIR(D1, D2, S, P, flag, font, width, centreWidth, &group);
    int32_t outline = circle(*D1 / 2, normalAt(*P)), one = 1, construction = kConstruction;
    silhouette(CTRGEN(&one, &outline, &construction));
    fix(group);
}

void IVTOAN2KT1_VIEW7_PART1(int32_t* width, int32_t* font, int32_t* P, double* D, double* t, double* angle) {
    // The chords lie t/2 from the centre: asin(t/D) needs 0 <= t <= D.
    if (!(*D > 0) || !(*t >= 0) || *t > *D)
        Refuse("IVTOAN2KT1_VIEW7_PART1",
               "the slot width " + Num(*t) + " does not fit into the head diameter " + Num(*D));
    // Half the angle a chord's offset subtends at P: r sin(beta) = t/2. With D = 20 and t = 10,
    // beta is 30 degrees.
    const double r = *D / 2, beta = std::asin((*t / 2) / (*D / 2)), alpha = *angle * kDegToRad;
    auto onCircle = [&](double sign, double phi) { return at(*P, sign * r * std::cos(phi), sign * r * std::sin(phi)); };
    // Sign -1 gives the diametrically opposite point, so q1 pairs with q2, not q4, which would
    // make a diameter. At angle 0 in that example q1 and q2 are (8.66, 5) and (-8.66, 5).
    const int32_t q1 = onCircle(1, alpha + beta), q2 = onCircle(-1, alpha - beta), q3 = onCircle(1, alpha - beta),
                  q4 = onCircle(-1, alpha + beta);
    const std::vector<int32_t> chords = {line(q1, q2), line(q3, q4)};
    setFont(chords, *font);
    setWidth(chords, *width);
    fixAll(chords);
}

int32_t arcOrLine(int32_t a, int32_t b, int32_t c) {
    const auto [bx, by] = offsetFrom(b, a);
    const auto [cx, cy] = offsetFrom(c, a);
    const double spread = std::hypot(bx, by) * std::hypot(cx, cy);
    // The cross product over the spread is the sine of the angle at a, so the test is independent
    // of size; coincident points give 0 <= 0 and also take the line.
    if (std::fabs(bx * cy - by * cx) <= 1e-9 * spread) return line(a, c);
    return arcThrough(a, b, c);
}

}  // namespace tivrend::to
