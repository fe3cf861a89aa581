// The room the flange adapter's end-on outlines (IVTUGH4KT_VIEW2, IVSYFL3KT_VIEW7,
// IVTUGH4KT_VIEW2_C and IVTUGH4KT_VIEW2_B) need to come out as drawn, for every caller: the keys are the numbers k of
// the caller's values V(k) that carry the outline's sizes, and a refusal names them so. Outside
// this room the 2D interface either fails naming no value or lays the fillets over each other
// and the flanks across each other, a wrong outline delivered without a word.
#pragma once
#include <cstdint>

#include "tivrend/values.h"

namespace tivrend {

// The four-lug flange: its body's diameter, the circle of the lug centres, the lugs' radius and
// the fillets between the body and the lugs' flanks; whether a body inside the flanks is drawn
// (the outline the square of the flanks round the lugs) rather than refused.
struct LugFlangeKeys {
    int32_t body, lugCircle, lugRadius, fillet;
    bool bodyInside = false;
    // Whether a body past the flanks' fillets, meeting the lugs' circles (LugBodyFilletOf), is
    // drawn rather than refused.
    bool lugsInBody = false;
};

// Each lug's flank runs parallel to an axis, s + RL from it (s = D2/sqrt 8, the lug centres'
// distance from both axes), from the body circle D1 to the lug it touches s from the other axis;
// it leaves the body with a fillet RF. The body must take the flank's start inside and leave the
// fillet its place on the flank before the lug: s + RL < D1/2 < sqrt(s^2 + (s + RL + RF)^2) - RF;
// with `bodyInside` a body up to s + RL lies inside the flanks, which then meet on the axes; with
// `lugsInBody` a body past the fillets' room meets the lugs' circles (LugBodyFilletOf), refused only
// where a lug's two fillets would meet on its diagonal before the lug lies within the body.
void RequireLugFlanks(const char* routine, const Values& v, LugFlangeKeys k);

// A body D1 at or past the room of the flanks' fillets, sqrt(s^2 + (s + RL + RF)^2) - RF, meets each
// lug's circle RL about (-s, -s) (lower left) itself, with a fillet RF between them whose centre lies
// D1/2 + RF from the axis and RL + RF from the lug's centre: (x, y) for the fillet nearer the -x
// axis, its mirror image about the diagonal for the other. `buried` where the lug lies within the
// body (D1/2 >= s sqrt 2 + RL), the outline the body's circle alone; `apart` where the lug stands
// out with its two fillets on either side of its diagonal. At the room the fillet's centre lies
// level with the lug's (y = -s), where the flank's fillet had it.
struct LugBodyFillet {
    double x, y;
    bool buried, apart;
};
LugBodyFillet LugBodyFilletOf(double D1, double D2, double RL, double RF);
// The room of the flanks' fillets: a body below it leaves each flank its fillet RF before the lug.
double LugFlankRoom(double D2, double RL, double RF);

// The circular flange with four arms: the flange's diameter, the arms' width, the circle between
// the arms and the fillets where the arms leave it.
struct ArmFlangeKeys {
    int32_t outer, width, inner, fillet;
};

// The arms B wide on the axes run from the circle D2 between them out to the flange's circle D1 and
// leave D2 with a fillet RF, whose centre lies RF beside the arm's edge and outside D2, at
// y = sqrt((D2/2 + RF)^2 - (B/2 + RF)^2) along the arm. The arm's edge must hold it before it ends
// on D1, and the fillets of two arms must stay apart on D2, their centres on either side of the
// diagonal: sqrt(y^2 + (B/2)^2) < D1/2 and sqrt 2 (B/2 + RF) < D2/2 + RF. Arms wider than D1 or D2
// are left to IVTUGH4KT_VIEW2_C, which refuses them.
void RequireArmFlanks(const char* routine, const Values& v, ArmFlangeKeys k);

// The square flange: its corner circle's diameter, the width of its sides' straight pieces, the
// square's side, the flank angle and the fillets where the flanks meet the corner circle; whether a
// corner circle the flanks meet each other before is drawn (the flanks' fillet clear of it) rather
// than refused.
struct SquareFlangeKeys {
    int32_t circle, straight, side, angle, fillet;
    bool flanksMeet = false;
};

// Whether the square flange's flanks (sides E, straight over B, flank angle W) meet each other on
// the diagonal, rounded by their fillet RF, before they reach the corner circle D1: the fillet RF
// of a flank and the circle would then lie past the diagonal.
bool SquareFlanksMeet(double D1, double B, double E, double W, double RF);

// The square flange's sides are straight over B in their middles, with a fillet of radius 1 at
// each end, where the flanks start inclined by the flank angle W; each flank runs in to the corner
// circle D1, which it meets with a fillet RF. The straight piece must hold its two fillets and
// stay narrower than the side, the flank must run towards the axis, and the corner circle must
// meet the flank where its piece from the side holds both its fillets and before the flank of the
// next side does (on the diagonal, where the fillets RF meet the circle).
void RequireSquareFlanks(const char* routine, const Values& v, SquareFlangeKeys k);

// The four tapped holes of the arm and square flanges: the circle of their centres and their
// thread's diameter; whether they may cross the circle drawn whole across the flange (the arms'
// D2, the square's corner circle D1), which their circles then simply cross.
struct TappedHoleKeys {
    int32_t circle, thread;
    bool acrossCircle = false;
    // Whether a hole may cross the arms' ends, which it then notches: its centre within them.
    bool acrossEnd = false;
    // Whether a hole may cross the square flange's side, which it then notches: its centre within
    // the side and the notch within its straight piece.
    bool acrossSide = false;
};

// The holes DT on the circle D3 sit on the axes, one in each arm: each must lie within its arm,
// narrower than the arm B, clear of the circle D2 drawn across the arms' roots and short of the
// arms' ends on the flange's circle D1: DT < B and D2 < D3 - DT, D3 + DT < D1 (D3 < D1 for holes
// that may notch the ends).
void RequireArmHoles(const char* routine, const Values& v, ArmFlangeKeys k, TappedHoleKeys h);

// The holes DT on the circle D3 sit on the axes, one by each side's middle: each must lie within
// the square flange, short of its side E and of the flanks that leave the side's straight piece B
// by the flank angle W up to the corner circle D1, and keep to one side of that circle, which is
// drawn whole across the flange, and apart from the next hole: D3 + DT < E, |D3 - D1| > DT and
// D3/sqrt 2 > DT. In the arm flange the circle D2 keeps them apart.
void RequireSquareHoles(const char* routine, const Values& v, SquareFlangeKeys k, TappedHoleKeys h);

// A tapped hole of radius r whose centre lies c from the axis, against the square flange's side e
// from it, where holes may cross the side: inside the flange, notching the side (its circle
// crossing the side's line, its centre on either side of it), or wholly beyond the side (at most
// touching it), where the flange has no hole.
enum class HoleAtSide { inside, notches, beyond };
HoleAtSide SquareHoleAtSide(double c, double r, double e);

}  // namespace tivrend
