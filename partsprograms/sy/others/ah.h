// IVSYAHKT (2D only): a circular disc D1 with two parallel flats S apart, an optional third flat at
// x = E ("Pos.2"), a hub D2 with slots B2 wide, lugs B wide with holes D5 on the circle D3 on the
// disc's rear face, and pins D5 x L4 in them. The front view 2 (disc, hub and its slots, the rim
// slot by K1 and K2, each lug drawn by the root in a turned reference position), the rear view 7,
// and the side views 3 to 6 (disc and hub body, pins and the lugs seen from the side, placed by
// the root). The values and texts are handed over by name.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace tivrend::sy::ah {

// PartValues 11 to 28 (21 is not read).
struct Values {
    double TYP, D2, D1, L1, L3, L2, D4, S, B, W1, B2, W2, D3, E, D5, L4, R;
};
// POS: five characters, left-adjusted; K1 and K2: one character each.
struct Texts {
    std::string POS;
    char K1 = ' ', K2 = ' ';
    bool pos1() const { return POS == "Pos.1"; }
    bool pos2() const { return POS == "Pos.2"; }
};
// The line width and type every routine sets at its start: 1 and 1, or 3 and 5 in mode 4.
struct Pen {
    int32_t W, F;
};

// The front view's hub slots B2 wide start on the hub's circle D2: narrower than the hub, refused in
// every view before anything is drawn.
void checkHubSlots(const Values& v);
// Views 2 and 7 draw the third flat E across the disc D1 and refuse one at or past its rim; the side
// views refuse it too, so that a size has one answer.
void checkThirdFlat(const Values& v);

// Front view about P; `raise` steps the view value up before the rim slot.
void view2(Pen pen, int32_t P, const Values& v, const Texts& t, const std::function<void()>& raise);
// One lug pointing to -x from P; a lug of type 50 is its hole alone.
void view2Lug(Pen pen, int32_t P, double type, const Values& v);
void view7(Pen pen, int32_t P, const Values& v, const Texts& t);
// The disc and hub body of side view 3, 4, 5 or 6.
void view3456(Pen pen, int32_t P, const Values& v, double slotWidth, int32_t view, const Texts& t);

// The pieces of the side views, each about its point P: a pin; the lugs seen from the side at the
// angle a (degrees), their edges clipped by the letters "m", "o", "u" to q - p.
void pin(Pen pen, int32_t P, const Values& v);
void pieceC(Pen pen, int32_t P, const Values& v, double a, double p, double q, char ch);
void pieceD(Pen pen, int32_t P, const Values& v, double a, double p, double q, char ch);
void pieceE(Pen pen, int32_t P, const Values& v, double a, double p, double q, char ch);
void pieceF(Pen pen, int32_t P, const Values& v, double g, double a, double p, double q, char ch1, char ch2);

// The side view v (3 to 6) about the origin O: its turn, the pieces before, the body, the pieces
// between and after; `raise` steps the view value up between the stages.
void sideView(Pen pen, int32_t O, const Values& v, const Texts& t, int32_t view, const std::function<void()>& raise);

}  // namespace tivrend::sy::ah
