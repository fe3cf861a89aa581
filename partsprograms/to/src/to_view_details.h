// Two details of the IVTO 2D views, drawn in the view's plane at a point the view routine made:
// the end view of a head with a hexagon socket, and the slot lines of a slotted head. Every
// argument is passed by address; both fix what they draw.
#pragma once
#include <cstdint>

namespace tivrend::to {

// The hexagon socket (across flats S) seen end-on at P: circles of diameter D2, through the
// corners and of diameter D1, the hexagon, with flag 1 centre lines 3 beyond D2 in font 5 and
// the centre-line width; a drawn silhouette circle of diameter D1 hides what lies behind.
void IVTOAN1KT3_VIEW3_PART1(double* D1, double* D2, double* S, int32_t* P, int32_t* flag, int32_t* font, int32_t* width,
                            int32_t* centreWidth);
// The slot of a slotted head at P: the two chords of the circle of diameter D in the direction
// of the angle (degrees) at t/2 on either side of P. A slot wider than the head is refused.
void IVTOAN2KT1_VIEW7_PART1(int32_t* width, int32_t* font, int32_t* P, double* D, double* t, double* angle);

// The arc from a through b to c; where the three points lie on one line (an arc of no curvature,
// which the entry point refuses) the straight line from a to c.
int32_t arcOrLine(int32_t a, int32_t b, int32_t c);

}  // namespace tivrend::to
