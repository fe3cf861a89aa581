// The flange IVSYFL9KT, drawn in 2D only: a round plate V19 with four counterbored holes V14 on the
// circle V25 (notches into the rim for the size V11 = 338), four bosses of radius V33 on the circle
// V13 from the angle V35, a tab and a triangular lug, and a hub whose section is the circle V37
// joined with the square V12 whose corners are chamfered on the circle V11. Every argument is
// passed by address; the views take the reference point R, the width W and the font F first, and
// those drawing several view levels the root's running view total T last.
#pragma once
#include <cstdint>

namespace tivrend::sy {

// Front view (2): every size but V11 = 338 (counterbores and holes), and V11 = 338 exactly
// (notches into the rim). Both draw the bosses on 165 when V13 is 140 exactly, and write it back.
// The hub section: the hub circle V37 standing out of the flats V12 short of the chamfers (on the
// circle V11); the flats and chamfers alone where the circle lies within the flats; or the circle
// alone where it passes the chamfers' start and so holds the whole square.
// Where the hub circle V37 cuts a boss's half circle (radius V33 about the circle V13 at V35,
// from -45 to 135 degrees about its centre): its start or end inside the hub circle is cut at the
// angle (radians, about the boss's centre) where the half circle leaves it, the boss a cap there.
struct Fl9BossCut {
    bool start = false, end = false;
    double startAngle = 0, endAngle = 0;
};
Fl9BossCut fl9BossCut(double V13, double V33, double V35, double V37);

enum class Fl9Hub { Bulged, Plain, Round };
Fl9Hub fl9HubShape(double V11, double V12, double V37);
// The size 338's notch circle V18 about the point at 45 degrees on the circle V25 ends on the flats
// V12 (between hub circle and chamfer), on the chamfers (on the circle V11) alone, or stands clear
// of the whole hub section (hub circle V37 too); else it has no edge to end on.
enum class Fl9NotchEnd { Flats, Chamfer, Clear, None };
Fl9NotchEnd fl9NotchEnd(double V11, double V12, double V18, double V25, double V37);
// Half the chord the notch circle cuts from the chamfer's line (0 where it misses it).
double fl9NotchChamferHalf(double V11, double V18, double V25);
// Where a chamfer meets the flat V12/2 across it (V12/2 where the corners stay square).
double fl9ChamferStart(double V11, double V12);

void IVSYFL9KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V16, double* V17, double* V18, double* V19, double* V20, double* V25,
                     double* V27, double* V33, double* V34, double* V35, double* V36, double* V37, double* V39,
                     double* V40, double* T);
void IVSYFL9KT_VIEW2_B(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V15,
                       double* V16, double* V17, double* V18, double* V19, double* V20, double* V25, double* V27,
                       double* V33, double* V34, double* V35, double* V36, double* V37, double* V40, double* T);
// Top view (3): every size but 338 (in a frame turned by -90 degrees), and the size 338 exactly.
void IVSYFL9KT_VIEW3(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V13, double* V16, double* V18,
                     double* V19, double* V21, double* V22, double* V23, double* V25, double* V27, double* V29,
                     double* V30, double* V31, double* V33, double* V34, double* V35, double* V36, double* V37,
                     double* T, double chamfer);
void IVSYFL9KT_VIEW3_B(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V16,
                       double* V17, double* V20, double* V19, double* V21, double* V22, double* V23, double* V27,
                       double* V29, double* V30, double* V31, double* V33, double* V34, double* V35, double* V36,
                       double* T);
// Left view (4), every size but 338: one level.
void IVSYFL9KT_VIEW4(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V13, double* V16, double* V18,
                     double* V19, double* V21, double* V22, double* V23, double* V25, double* V27, double* V31,
                     double* V33, double* V34, double* V35, double* V36, double* V37, double chamfer);
// Right (5, under a half turn, the lug's hole one level in front) and bottom (6, under a quarter
// turn) views, every size but 338.
void IVSYFL9KT_VIEW5(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V13, double* V15, double* V16,
                     double* V18, double* V19, double* V21, double* V22, double* V23, double* V25, double* V27,
                     double* V29, double* V30, double* V31, double* V33, double* V34, double* V35, double* V36,
                     double* V37, double* V40, double* T, double chamfer);
void IVSYFL9KT_VIEW6(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V13, double* V17, double* V18,
                     double* V19, double* V21, double* V22, double* V23, double* V25, double* V31, double* V33,
                     double* V35, double* V37, double chamfer);
// Right view (5) of the size 338, unturned; the lug's hole, then one level in front the bore's step.
void IVSYFL9KT_VIEW5_B(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V15,
                       double* V16, double* V20, double* V19, double* V21, double* V22, double* V23, double* V27,
                       double* V29, double* V30, double* V31, double* V33, double* V34, double* V35, double* V36,
                       double* V37, double* T);
// Left (4, mirrored by a half turn about y) and bottom (6, under a half turn) views of the size 338.
void IVSYFL9KT_VIEW4_B(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V16,
                       double* V20, double* V19, double* V21, double* V22, double* V23, double* V27, double* V29,
                       double* V31, double* V33, double* V34, double* V35, double* V36, double* V37);
void IVSYFL9KT_VIEW6_B(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V16,
                       double* V17, double* V20, double* V19, double* V21, double* V22, double* V23, double* V29,
                       double* V33, double* V34, double* V35, double* V36);
// Rear view (7), every size: plate, bore and (V37 up to 260) hub circles, threaded and plain holes.
void IVSYFL9KT_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V13, double* V14, double* V19, double* V20,
                     double* V25, double* V26, double* V35, double* V37, double* V39, double* T);

}  // namespace tivrend::sy
