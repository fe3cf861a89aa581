// The 2D views of the gear units IVTUGH6KT and IVTUGH7KT. Every routine takes the line width and
// line type it sets at its start, the point it draws at, then its values by reference; a(n) of a
// ViewArgs is the routine's argument n (a(4) the first value), in the order the roots hand them
// over. A routine that raises the view level adds each raise to the caller's level total (the last
// argument); the arrangement code is the first three characters of the part's text 88, compared
// on all three characters or, in the IVTUGH7KT routines of views 2, 4, 6 and 7, on the first two.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "tu_models.h"
#include "tu_views.h"

namespace tivrend::tu {

// A detail of two straight flanks standing on the point, their feet (D1 - D2) / (2 tan angle)
// outside the top width B, H1 - H2 high, with the edge lines of width 2 and the centre line.
void IVTUGH6KT_VIEW27_PART1(int32_t* width, int32_t* font, int32_t* point, double* D1, double* D2, double* angle,
                            double* B, double* H1, double* H2);
// A detail whose flanks widen from the foot width W up to the height (D1 - D2) / 2 and end in top
// lines to x = +-B/2, the corners rounded by 1.5, with the centre line.
void IVTUGH6KT_VIEW3_PART1(int32_t* width, int32_t* font, int32_t* point, double* W, double* D1, double* D2,
                           double* angle, double* B);
// The flank angle of the details, in degrees, must lie strictly between 0 and 180 (the flank's
// offset divides by its tangent); any other angle ends the part, naming the routine and the value:
// every view of IVTUGH6KT and IVTUGH7KT is handed the family's V(39) as its flank angle.
void RequireFlankAngle(const char* routine, double angle);

// A point's offset (dx, dy) from the base point, both read back in the reference position in force.
struct Offset2d {
    double x, y;
};
Offset2d OffsetFrom(int32_t base, int32_t point);

// Refuses, naming the housing as `housing` gives it, a housing whose outline of views 2 and 7 (the
// arguments 4 to 49 of IVTUGH6KT_VIEW27, with the size switch) runs back over itself or crosses
// itself: the view would draw it so.
void RequireGh67HousingOutline(const char* routine, const std::string& housing, const ViewArgs& a, double size);

// Views 2 and 7, the housing: IVTUGH6KT by the arguments 4 to 52 (a(52) the size switch); the
// IVTUGH7KT housing by the arguments 4 to 55 with its holes by the code.
// `top`: the pieces on the top pad's level the detailed model builds (the upper details and the
// cylinders of those it leaves out are not drawn).
void IVTUGH6KT_VIEW27(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total,
                      Gh6TopPieces top = {});
// Which of IVTUGH7KT's foot holes views 2 and 7 draw: those beside their foot bore nothing; the
// taper parts of the second foot of a pair (the left bottom one, the upper side one) beside that
// foot are left out.
struct Gh7FootHoles {
    bool bottom = true, side = true, leftTapers = true, upperTapers = true;
};
void IVTUGH7KT_VIEW27(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, std::string_view code,
                      double* total, Gh7FootHoles drawn = {}, Gh6TopPieces top = {});
// Views 2 and 7, the square face with its circle, over the housing: the chord routine (size switch
// 30 or more) by the arguments 4 to 14, the band routine by 4 to 16; the hole circle by the code
// and the view number (2 or 7). A hole count outside 1 to 8 is refused when the holes are drawn.
void IVTUGH6KT_VIEW27_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, std::string_view code,
                        int32_t* view);
void IVTUGH6KT_VIEW27_C(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, std::string_view code,
                        int32_t* view);
// Refuses a hole count N (V(19)) outside 1 to 8 where views 2 or 7 draw the hole circle for the
// arrangement code (IVTUGH6KT_VIEW27_B from size 30 on, IVTUGH6KT_VIEW27_C below).
void RequireGh67HoleCount(std::string_view code, double size, double N);

// View 3: the housing plan by the arguments 4 to 35 (a(35) the size switch); the side bodies with
// their lugs, the plain one by the arguments 4 to 15 and the one with the end rectangle by 4 to
// 16.
void IVTUGH6KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);
void IVTUGH6KT_VIEW3_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
void IVTUGH6KT_VIEW3_C(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
// The end flanges of view 3 for the sizes below 30: by the arguments 4 to 13 (_D) and 4 to 14 (_E).
void IVTUGH6KT_VIEW3_D(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);
void IVTUGH6KT_VIEW3_E(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);

// The end flanges of views 4 and 5: by the arguments 4 to 15 (VIEW45), 4 to 17 (_B, with the end
// rectangle), 4 to 17 (_C, with the bands) and 4 to 19 (_D, both).
void IVTUGH6KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
void IVTUGH6KT_VIEW45_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
void IVTUGH6KT_VIEW45_C(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);
void IVTUGH6KT_VIEW45_D(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);
// View 5, the body between the end flanges, by the arguments 4 to 27 (a(25) the size switch, a(26)
// and a(27) the lower corners' chamfer sizes V(56) and V(52)).
void IVTUGH6KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);
// View 4, the main part: IVTUGH6KT by the arguments 4 to 28 (a(28) the size switch); IVTUGH7KT by
// the arguments 4 to 29, the code (arguments 30 and 31) and the size switch (argument 32).
void IVTUGH6KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);
void IVTUGH7KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, std::string_view code,
                     double* size, double* total);

// The end flanges of view 6 for the sizes below 30: by the arguments 4 to 14 (_B) and 4 to 16 (_C).
void IVTUGH6KT_VIEW6_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);
void IVTUGH6KT_VIEW6_C(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);
// View 6, the main part: IVTUGH6KT by the arguments 4 to 25 (24 and 25 the body's underside beside
// the feet and the inner wall); IVTUGH7KT by 4 to 27 (26 and 27 those) and the code.
void IVTUGH6KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);
void IVTUGH7KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, std::string_view code,
                     double* total);

}  // namespace tivrend::tu
