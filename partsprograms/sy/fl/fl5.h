// The intermediate flanges IVSYFL5KT1 and IVSYFL5KT2: a base plate shaped like the TU gear units'
// square flange (side V19, lobe circle V20, corner radius V21, thickness V22), a hub of revolution
// (V24 to V27, a taper to V26 at the top plate, the spigot V12 standing V15 above it with a recess
// V25/V13 V28 deep), a square top plate V32 whose corners the circle V11 cuts (upper face at V23,
// V16 thick, bore V12) and four ribs V30 thick at V29 from the axis planes. IVSYFL5KT1 has four
// closed slots V17 wide on the diagonals from the pitch circle V18 to V14, IVSYFL5KT2 four
// U-notches open to the cut corners, V13/2 to V13/2 + V17 from the axis, ending round on V14.
// Every argument is passed by address; the views take the width W, the font F and the reference
// point R first.
#pragma once
#include <cstdint>
#include <vector>

namespace tivrend::sy {

// Front (2) and rear (7) views: the top plate end-on; the rear views add the ribs.
void IVSYFL5KT1_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V25, double* V12,
                      double* V18, double* V14, double* V32, double* V17);
void IVSYFL5KT1_VIEW7(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V25, double* V12,
                      double* V18, double* V14, double* V32, double* V17, double* V29, double* V30);
void IVSYFL5KT2_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V25, double* V12,
                      double* V14, double* V32, double* V17);
void IVSYFL5KT2_VIEW7(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V25, double* V12,
                      double* V14, double* V32, double* V17, double* V29, double* V30);

// The top plate: a corner circle V11 no larger than the square V32 leaves the round plate V11.
// The ribs reach its edge: V32/2 from the axis on the square plate, on the round one the height
// where its circle passes the rib's outer face V29 + V30 from the axis plane.
bool Fl5TopPlateRound(double V11, double V32);
// A corner circle reaching the square's corners (its diagonal) cuts none: the square plate alone.
bool Fl5TopPlateSquare(double V11, double V32);
double Fl5RibReach(double V11, double V32, double V29, double V30);
// IVSYFL5KT2's bore reaching its notches' round ends (V14/2 - V17/2 from the axis) cuts each
// sector plate of the model in two (on the ends, two pieces meeting at the notch's tip).
bool Fl5BoreInNotches(double V12, double V14, double V17);
// IVSYFL5KT2's notch, in the top left quarter, ends round about (cx, cy) with the radius w, its
// outer side at cx - w, its inner side at cx + w. Where the outer side's end (cx - w, cy) lies on or
// past the corner circle R, the notch has no outer side there: the round end itself opens through
// the circle, from its inner side's end round its bottom to where it crosses the circle.
bool Fl5NotchEndOpen(double R, double cx, double cy, double w);
// The crossing of the round end with the corner circle met first going round the end from its
// inner side's end (cx + w, cy) by its bottom, and the point of the end halfway there.
struct Fl5Point;
Fl5Point Fl5NotchEndCrossing(double R, double cx, double cy, double w);
Fl5Point Fl5NotchEndMiddle(double R, double cx, double cy, double w);

// IVSYFL5KT1's slots from the pitch circle V18 to V14, V17 wide, on the diagonals: an outer end
// reaching the corner circle V11 opens through the corner arc, an inner end reaching the bore V12
// ends on the spigot. Fl5SlotLoops gives the outlines where either does, as lines and arcs
// through three points about the plate's centre: with the bore filled (the end views, which see
// the spigot in it) the plate's outline and the slots' outlines; with the bore open (the model)
// the plate's pieces, or its outline's slots and the bore with the slots as one hole.
struct Fl5SlotSizes {
    double V11, V12, V14, V17, V18, V32;
};
struct Fl5SlotEnds {
    bool outerOpen, innerOnBore;
};
struct Fl5Point {
    double x, y;
};
struct Fl5Segment {
    Fl5Point a, m, b;  // a line from a to b, or the arc from a through m to b
    bool arc;
};
Fl5SlotEnds Fl5SlotEndsOf(const Fl5SlotSizes& s);
std::vector<std::vector<Fl5Segment>> Fl5SlotLoops(const Fl5SlotSizes& s, bool boreFilled);

// The base plate end-on (V20 the lobe circle D, V19 the square B, V21 the corner radius r): the
// square united with the circle, which crosses its sides only for B < D < B sqrt 2; a circle past
// the square's corners is the plate alone, one inside the square leaves the filleted square.
bool Fl5LobesCrossSides(double D, double B);
// The corner radius r as drawn and built: where the circle crosses the square's sides, the corner's
// straight pieces between it and the corner, B/2 - sqrt((D/2)^2 - (B/2)^2) long, hold the fillet,
// which shrinks to their length where it is the larger.
double Fl5BaseFillet(double D, double B, double r);
void Fl5BasePlateView(int32_t* W, int32_t* F, int32_t* R, double* D, double* B, double* r);

// The recess (in the models and IVSYFL5KT1's left view) runs as a cone from V25 at the spigot's end face, `end` from
// the base plate's free face, to V13 V28 below it. A mouth no narrower than the spigot V12 leaves the spigot no end
// face: the cone meets its side V28 (V12 - V13)/(V25 - V13) above the recess bottom, where the
// spigot ends in an edge. The level of the spigot's end, `end` for a narrower mouth.
inline double Fl5SpigotEnd(double end, double V12, double V13, double V25, double V28) {
    return V25 < V12 ? end : end - V28 + V28 * (V12 - V13) / (V25 - V13);
}

// Left view (4): the part across its axis, the base plate at R; IVSYFL5KT2 draws it towards -x.
void IVSYFL5KT1_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* V20, double* V22, double* V23, double* V16,
                      double* V32, double* V12, double* V15, double* V24, double* V27, double* V26, double* V31,
                      double* V29, double* V30, double* V25, double* V28, double* V13);
void IVSYFL5KT2_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* V20, double* V22, double* V23, double* V16,
                      double* V32, double* V12, double* V15, double* V24, double* V27, double* V26, double* V31,
                      double* V29, double* V30, double* V13, double* V28);

// The 3D drivers (P the origin) and models (the drivers' values, then the 40-character style).
void IVSYFL5KT1_VIEW1(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19, double* V20, double* V21, double* V22, double* V23,
                      double* V24, double* V25, double* V27, double* V28, double* V29, double* V30, double* V32);
void IVSYFL5KT2_VIEW1(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V19, double* V20, double* V21, double* V22, double* V23, double* V24,
                      double* V25, double* V26, double* V27, double* V28, double* V29, double* V30, double* V32);

}  // namespace tivrend::sy
