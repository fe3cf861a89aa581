// The flange families IVSYFL1KT to IVSYFL4KT: flanges and flange adapters turned about their
// axis. Their 2D view routines, 3D drivers, wrappers and models. Every argument is passed by
// address; the views of IVSYFL1KT and IVSYFL2KT take the reference point R, the width W and the
// font F first, those of IVSYFL3KT and IVSYFL4KT W, F, R. The flange end and side views that the
// TU gear units share, and IVSYFL3KT_VIEW7, are declared in tivrend/shared2d.h.
//
// Symbols of IVSYFL1KT (3D): DP front ring, DL lobe-end circle, WY and WZ the slots' widths, TR
// rib thickness, DF lobe fillet diameter, DB hub bore, WS gap width, DS gap-bottom diameter, DW
// spoke height, LC claw-face depth, TP front-ring depth, TW spoke thickness, DT screw circle, RS
// gap-bottom fillet, DH flange, DC hub, DI front-ring bore, DQ and DA the flange holes' circle and
// diameter, LK claw length, LH flange length, DD screw head.
// IVSYFL2KT (3D): DF disc, DS rear hub, DN front bore, DT hole circle, LS rear hub length, TF disc
// thickness, DL hole, N hole count, DH front cylinder, TR rib, DB disc bore, DD screw head, DG and
// DR the small ribs' foot and outer diameters, L disc back face depth, LB front bore depth, TG
// small-rib thickness, DP screw circle, LE coned stage, LH front cylinder length, LG small-rib
// length measure.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tivrend::sy {

// IVSYFL1KT: side views (3 with the claw ring turned by 30 degrees) and end views.
void IVSYFL1KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V15, double* V16, double* V17,
                     double* V18, double* V21, double* V22, double* V23, double* V27, double* V28, double* V29,
                     double* V31, double* V32);
void IVSYFL1KT_VIEW3(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V15, double* V16, double* V17,
                     double* V18, double* V21, double* V22, double* V23, double* V24, double* V27, double* V28,
                     double* V29, double* V31, double* V32);
void IVSYFL1KT_VIEW4(int32_t* R, int32_t* W, int32_t* F, double* V17, double* V18, double* V20, double* V24,
                     double* V25, double* V26, double* V27, double* V28, double* V29, double* V30, double* V33,
                     double* V34, double* V35, double* V36);
// One sector of the hub end between the vertical and phi degrees; beta the span of its piece of
// the pitch circle.
void IVSYFL1KT_VIEW4_PART1(int32_t* R, int32_t* W, int32_t* F, double* phi, double* beta, double* V17, double* V18,
                           double* V20, double* V24, double* V25, double* V26, double* V28, double* V29, double* V36);
void IVSYFL1KT_VIEW5(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V16, double* V23, double* V27, double* V29, double* V30, double* V32,
                     double* V33, double* V34, double* V35);

// IVSYFL2KT: side view and the two end views.
void IVSYFL2KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V24, double* V12, double* V23,
                     double* V25, double* V29, double* V28, double* V31, double* V15, double* V16, double* V19,
                     double* V13, double* V14, double* V30, double* V32);
void IVSYFL2KT_VIEW4(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V23, double* V13,
                     double* V14, double* V27, double* V22, double* V30, double* V26, double* V17, double* V18,
                     bool smallRibs = true);
// `ribs` false: the front cylinder reaches the disc's face, and the view draws no ribs (the root tells).
void IVSYFL2KT_VIEW5(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V19, double* V13,
                     double* V14, double* V20, double* V25, double* V28, double* V29, double* V17, double* V18,
                     double* V32, bool ribs = true);

// IVSYFL4KT: side view and the two end views.
void IVSYFL4KT_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* V18, double* V27, double* V26, double* V15,
                     double* V16, double* V11, double* V12, double* V24, double* V20, double* V23, double* V19,
                     double* V17);
void IVSYFL4KT_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V12, double* V24, double* V13,
                     double* V21, double* V14, double* V17, double* V20, double* V25, double* V28);
void IVSYFL4KT_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V21, double* V14,
                     double* V17, double* V28, double* V18, double* V19, double* V22);

// 3D drivers of view code 11 (P, the point at the origin, first), wrappers of view code 13.
// IVSYFL1KT's front ring: a bore V(29) past the chord that ends the notch between two lobes (on the
// circle V(12) between the slots V(13) and V(14)) parts the ring into its lobes; it must cut each
// lobe's corner, rounded by the model's fillet DF/2 (V(16) as drawn), once; the slots' sides meet
// outside the chord circle. Checked by every code.
void Fl1CheckNotchChord(const char* routine, double DP, double DL, double WY, double WZ, double DF, double DI);
// The radius the fillets DF of the front ring's lobes (V(16); the model takes half of it) are
// drawn with: DF, or less where the lobes' sides between the ring DP and the chord circle DL
// beside the slots WY and WZ, the lobes' arcs or the notches' arcs are too short for two.
double Fl1LobeFillet(double DP, double DL, double WY, double WZ, double DF);
// IVSYFL1KT's flange holes V33 on the circle V30 wholly past the flange's rim V27 (V30 - V33 not
// below it) cut nothing: the models go without them, naming them, and views 4 and 5 draw none.
inline bool Fl1HolesPastRim(double V27, double V30, double V33) { return !(V30 - V33 < V27); }
void IVSYFL1KT_VIEW11(int32_t* P0, double* DP, double* DL, double* WY, double* WZ, double* TR, double* DF, double* DB,
                      double* WS, double* DS, double* DW, double* LC, double* TP, double* TW, double* DT, double* RS,
                      double* DH, double* DC, double* DI, double* DQ, double* LK, double* LH, double* DA, double* DD);
void IVSYFL1KT_VIEW13(double* DH, double* DC, double* LC, double* TP, double* LK, double* LH, double* DW, double* TR,
                      double* DB, double* DI, double* DQ, double* DA, double* DP, double* TW);
void IVSYFL2KT_VIEW11(int32_t* P0, double* DF, double* DS, double* DN, double* DT, double* LS, double* TF, double* DL,
                      double* N, double* DH, double* TR, double* DB, double* DD, double* DG, double* L, double* LB,
                      double* TG, double* DP, double* LE, double* LH, double* DR, double* LG);
void IVSYFL2KT_VIEW13(double* DF, double* DS, double* L, double* LB, double* LS, double* TF, double* DG, double* TR,
                      double* DB, double* DN, double* DT, double* DL, double* TG, double* LE, double* LH, double* DH,
                      double* LG, double* DP, double* DR, double* DD);
// IVSYFL2KT's front body: the front cylinder DH V(19) back to LH V(29), then the slope (with the ribs
// along it) to the disc's front face L - TF (V(24) - V(16)). A cylinder reaching that face or past it
// (into the disc) leaves neither: the cylinder stands on the face, and every code draws and builds
// it to there (FrontReach: LH, at most the face).
bool Fl2WithRibs(double LH, double L, double TF);
double Fl2FrontReach(double LH, double L, double TF);
std::string Fl2NoRibs(double LH, double L, double TF);
// IVSYFL2KT's holes V17 on the circle V14 wholly past the disc's rim V11 (V14 - V17 not below it)
// cut nothing: the models go without them, naming them (the why), and the end views draw none.
inline bool Fl2HolesPastRim(double V11, double V14, double V17) { return !(V14 - V17 < V11); }
std::string Fl2HolesPastRimWhy(double V11, double V14, double V17);
// Why IVSYFL2KT's small ribs, out to V(30) = DR from their foot V(23) = DG, are none: DR = DG.
std::string Fl2FlatSmallRibs(double DR, double DG);
// IVSYFL2KT's small ribs lie wholly within the disc's bore V(21) = DB (neither DR nor DG beyond it):
// the bore takes them, and every code goes without them (the models naming them, Fl2SmallRibsInBore).
inline bool Fl2SmallRibsWithinBore(double DR, double DG, double DB) { return !(DR > DB) && !(DG > DB); }
std::string Fl2SmallRibsInBore(double DR, double DG, double DB);
// Every code: ribs of 0.001 at least; a cylinder on the disc's face inside its holes (V(14) - V(17))
// and rim's chamfer (V(11) - 2 V(28)), one reaching past the disc within the rear hub (V(12), V(15)).
void Fl2CheckFront(const char* routine, double LH, double L, double TF, double LS, double DH, double DS, double DT,
                   double DL, double DF, double LE);
// IVSYFL2KT's chamber for the screw heads inside the body: the screw circle V(27) less the heads
// V(22) within the body's outer outline from the front bore's depth V(25) to the disc's back face
// V(24), or none where the bore V(13) reaches that face and stays inside the rear hub V(12) (L, LB,
// TF, LH, DH, DS, DP, DD, DN), checked by every code.
void Fl2CheckChamber(const char* routine, double L, double LB, double TF, double LH, double DH, double DS, double DP,
                     double DD, double DN);
// IVSYFL3KT: the bore the tapped holes of the arms' outer layer stay clear of, variant A (V11 = 50)
// or B: the body's upper bore (40, 42) where its wall round it, out to V11, reaches the arms beside
// a layer that lies between the lower bore step V25/2 and V25; else the lower bore the arms stand
// on (47, 55), their inner edge.
// IVSYFL3KT's lugs on the square V16 outside the body V17, their corners rounded by V18: for a
// square as wide as the body, the fillet within the lugs' sides, checked by every code.
void Fl3CheckLugs(const char* routine, double V16, double V17, double V18);
// The shape of IVSYFL3KT's lugs, the corners of the square V16 outside the body V17 rounded by
// V18: filleted where V18 leaves some of their sides (`side` long from the body circle to the
// corner), a sector of the circle V18 across their chord where it does not, none where that
// circle rounds the corner into the body or the square's corners lie within it.
struct Fl3Lug {
    enum Shape { kFilleted, kSector, kNone } shape;
    double side;
};
Fl3Lug Fl3LugShape(double V16, double V17, double V18);
double Fl3HoleBore(double V11, double V25, double V13, double V15, double V24);
// How far out IVSYFL3KT's outline reaches on the diagonals, where the coloured model's screws
// stand (a diameter): the lugs' rounded corners sqrt 2 V16 - 2 (sqrt 2 - 1) V18, or the body V17
// where they reach no further or the square leaves no lugs. Heads V20 on a bolt circle V19 at
// or past that plus V20 reach onto no part: the model goes without them, naming them.
double Fl3DiagonalReach(double V16, double V17, double V18);
// IVSYFL3KT's tapped holes V14 on the circle V12 of the flange with four arms (V11 = 50) lying
// wholly off the arms: inside the bore 47 the arms stand on, or past their ends V21. The part goes
// without them in every code: the models name them, the views draw no threads.
bool Fl3HolesOffArms(double V11, double V12, double V14, double V21);
// IVSYFL3KT: V11 to V22, V24, V25, V26, V28 and the mode (1 or 2) for the driver; the wrapper
// without V19 and V20, with the mode 3 or 4.
void IVSYFL3KT_VIEW11(int32_t* O, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19, double* V20, double* V21, double* V22, double* V24,
                      double* V25, double* V26, double* V28, int32_t* mode);
void IVSYFL3KT_VIEW13(int32_t* O, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V21, double* V22, double* V24, double* V25, double* V26,
                      double* V28, int32_t* mode);
// IVSYFL4KT's U-slots V17 wide whose round ends, centred on the circle V14, reach past the
// crossing of their flanks with the flange's rim V11 (V14 at or beyond leg(V11, V17)): each is a
// round notch in the rim, the end's circle from one crossing with the rim to the other. `along`
// and `across` place the crossings from the axis, along the slot's axis and across it.
struct Fl4Notch {
    bool notch = false;
    double along = 0, across = 0;
};
Fl4Notch Fl4SlotNotch(double V11, double V14, double V17);
// IVSYFL4KT's U-slots whose round ends start at or beyond the flange's rim (V14 - V17 not below
// V11) cut nothing from the plate: its outline is the flange circle, the models go without the
// slots (naming them) and the views draw the plain flange.
inline bool Fl4SlotsPastRim(double V11, double V14, double V17) { return !(V14 - V17 < V11); }
// IVSYFL4KT's U-slots whose round ends reach in past the notches' ends V25 (V14 - V17 below V25)
// open into the notches: the end's arc runs from the slot's flank to where it meets the notch's
// flank (or, past the notch's end, its end line `endAcross` from the diagonal, from where the end
// line runs on to the notch's corner), the notch's flank from there in to the plate's hole V24.
// The thin ring 1.05 V25 at the plate's hub-side face closes the end of a slot reaching into it
// (`ringCut`, whether or not it opens into the notch), seen from either side: its circle crosses
// the slot's end arc (`ringOnArc`) or its flanks at `ringAlong`, `ringAcross`. Distances along the
// slot's axis from the part's axis and across it.
struct Fl4Opening {
    bool open = false, onFlank = false, ringCut = false, ringOnArc = false;
    double meetAlong = 0, meetAcross = 0, ringAlong = 0, ringAcross = 0;
};
Fl4Opening Fl4SlotOpening(double V14, double V17, double V20, double V25);
// Whether IVSYFL4KT's claws V12, in front of the plate seen from the claws, reach past where the
// plain U-slots' round ends (V17 wide, centred on V14, neither notching the rim nor reaching into
// the thin ring or the notches) leave the claws' gaps V20, within the flange V11: view 4 draws the
// claws over the slots' ends, each end seen beside the claws and across the gap. `past` is set
// where they reach past that point at all (0 where the slots are no wider than the gaps).
bool Fl4ClawsOverSlotEnds(double V11, double V12, double V14, double V17, double V20, double V25, bool* past);
// The thin ring's radius, 1.05 V25 across in single precision.
inline double Fl4RingRadius(double V25) { return V25 * 1.0499999523162842 / 2; }
// How far IVSYFL4KT's square hub V18 with its corners rounded by V22 stays clear of the U-slots'
// ends as view 5 draws them (the slot's flanks and round end, or the thin ring across the slot
// where it opens into the notch): below 0 the hub's corner stands over them.
double Fl4SlotEndsFromHub(double V11, double V14, double V17, double V18, double V20, double V22, double V25);
// Where IVSYFL4KT's square hub V18 (its corners rounded by V22), in front of the plate seen from
// the hub, covers the round inner end of a plain U-slot (V17 wide, its end centred on V14, its
// flanks reaching the rim V11): the hub's outline crosses the slot's side towards +y at `along`,
// `across` from the axis (along the slot's axis and across it), on the slot's round end (`onEnd`)
// or its flank, and on the hub's rounded corner (`onFillet`) or its side. `covers` is false where
// the hub leaves the slot's end clear (or no such crossing lies between the end and the rim).
struct Fl4HubOverSlot {
    bool covers = false, onEnd = false, onFillet = false;
    double along = 0, across = 0;
};
Fl4HubOverSlot Fl4HubOverSlotEnd(double V11, double V14, double V17, double V18, double V22);
// IVSYFL4KT's side view told whether the U-slots cut the flange (not past its rim).
void Fl4View2(int32_t* W, int32_t* F, int32_t* R, double* V18, double* V27, double* V26, double* V15, double* V16,
              double* V11, double* V12, double* V24, double* V20, double* V23, double* V19, double* V17, bool slots);
// IVSYFL4KT's view 5 told the notches' width V20 and reach V25, for U-slots opening into them.
void Fl4View5(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V21, double* V14, double* V17,
              double* V28, double* V18, double* V19, double* V22, double* V20, double* V25, double* V24);
void IVSYFL4KT_VIEW11(int32_t* O, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19, double* V20, double* V21, double* V22, double* V24,
                      double* V25, double* V26, double* V27, double* V28);
void IVSYFL4KT_VIEW13(double* V11, double* V12, double* V15, double* V16, double* V27, double* V22, double* V24,
                      double* V13, double* V14, double* V17, double* V18, double* V26, double* V19, double* V21,
                      double* V28);

// A rim of the diameter `rim` notched by n holes of the diameter `hole` on the circle `circle` that
// reach past it, the first `first` degrees from the vertical and each next `pitch` on: each hole's
// crossings with the rim (clockwise and counter-clockwise of it) and its point nearest the axis, and
// the rim's normal, made before the group that draws it.
struct NotchedRim {
    std::vector<int32_t> cw, in, ccw;
    int32_t normal = 0;
    double radius = 0;
};
NotchedRim NotchedRimPoints(int32_t R, double rim, double circle, double hole, int32_t n, double first, double pitch);
// The notched rim's arcs, each hole's between its crossings, then the rim's on to the next hole.
std::vector<int32_t> NotchedRimArcs(const NotchedRim& rim);
// Refuses, under the family's name, holes (named with their values) whose notches in the rim (named
// with its value) meet along it between `count` holes.
void RefuseNotchesMeeting(const char* family, const std::string& holes, const std::string& rimNamed, double rim,
                          double circle, double hole, double count);

}  // namespace tivrend::sy
