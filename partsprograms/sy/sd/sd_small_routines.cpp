/*
 * Draws two small outlines as fixed silhouette groups and works out where a symmetric pair of
 * points lands after a turn. Both turning routines reduce their input to a radius and a half
 * angle, leave the trigonometry to one helper and write their four results only after the input
 * has passed its test.
 */
#include "sd_small_routines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

using namespace tivrend::draw2d;

namespace {

// Degrees to radians with the single-precision factor the parts programs use.

struct Turned {
    // x1 and y1 belong to the point at +beta, x2 and y2 to the one at -beta; the signs are gone.
    double x1, x2, y1, y2;
};

// The two points at the distance R from the origin and the angles beta and -beta, turned by theta
// degrees: their coordinates' absolute values.
Turned turned(double R, double beta, double theta) {
    const double t = theta * tivrend::kDegToRad;
    return {std::fabs(R * std::cos(t + beta)), std::fabs(R * std::cos(t - beta)), std::fabs(R * std::sin(t + beta)),
            std::fabs(R * std::sin(t - beta))};
}

void write(const Turned& t, double* X1, double* X2, double* Y1, double* Y2) {
    *X1 = t.x1, *X2 = t.x2, *Y1 = t.y1, *Y2 = t.y2;
}

}  // namespace

void SIL_RECT_REAR_AXIS(int32_t* P, int32_t* width, int32_t* font, double* L1, double* H, double* L2) {
    setDefaults(*font, *width);
    // PC is the middle of the span from -L1 to L2: L1 = 10 and L2 = 30 put it at x = 10, and the
    // centre line then reaches 26 each way.
    const int32_t E1 = at(*P, -*L1, 0), PC = at(*P, (*L2 - *L1) / 2, 0), C1 = at(*P, -*L1, *H / 2),
                  C2 = at(*P, 0, *H / 2);
    // Mirroring the upper corners in the axis keeps the rectangle symmetric about P's height.
    const int32_t AX = line(*P, E1), C3 = mirror(C2, AX), C4 = mirror(C1, AX);
    const int32_t G = openGroup();
    polygon({C1, C2, C3, C4, C1});
    closeGroup(G);
    centreLine(PC, 1.3 * (*L1 + *L2) / 2, 0, 1);
    silhouette(G);
    fix(G);
}

void SIL_QUAD_4PNT(int32_t* width, int32_t* font, int32_t* P1, int32_t* P2, int32_t* P3, int32_t* P4) {
    const std::vector<int32_t> lines{line(*P1, *P2), line(*P2, *P3), line(*P3, *P4), line(*P4, *P1)};
    setWidth(lines, *width);
    setFont(lines, *font);
    const int32_t G = gather(lines);
    silhouette(G);
    fix(G);
}

void CORNER_PAIR_ROT_XY(double* A, double* B, double* THETA, double* X1, double* X2, double* Y1, double* Y2) {
    // The distance of a corner from the origin: A = 3 and B = 8 give 5, and THETA = 0 then returns
    // X = 3 and Y = 4 for both points.
    const double R = 0.5 * std::sqrt(*B * *B + 4 * *A * *A);
    if (!(R > 0) || !std::isfinite(R) || !std::isfinite(*THETA))
        tivrend::Refuse("CORNER_PAIR_ROT_XY", "the corners (A, +-B/2) with A = " + tivrend::Num(*A) +
                                                  " and B = " + tivrend::Num(*B) + " have no direction");
    // With A = 0 rounding could carry the quotient past 1, where asin gives no number; hence the
    // clamp.
    write(turned(R, std::asin(std::clamp(*B / 2 / R, -1.0, 1.0)), *THETA), X1, X2, Y1, Y2);
}

void CHORD_ENDS_ROT_XY(double* R, double* B, double* THETA, double* X1, double* X2, double* Y1, double* Y2) {
    // Written as negated comparisons so that a NaN is refused too. B = 2 R, the full diameter,
    // passes.
    if (!(*R > 0) || !(std::fabs(*B) <= 2 * *R) || !std::isfinite(*R) || !std::isfinite(*THETA))
        tivrend::Refuse("CHORD_ENDS_ROT_XY", "the chord B = " + tivrend::Num(*B) +
                                                 " does not fit the circle of radius R = " + tivrend::Num(*R));
    write(turned(*R, std::asin(*B / 2 / *R), *THETA), X1, X2, Y1, Y2);
}
