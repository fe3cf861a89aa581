// The flanged adapters IVSYFL6KT1 (round flange, four open slots with washer seats), IVSYFL6KT2
// (square flange across the flats S31, corners on the circle S17, four socket-head screws) and
// IVSYFL6KT3 (round flange, four filleted open slots; four lugs in place of the spigot ring in 3D):
// a stepped body of revolution along x (first step S23 S26 long, collar S24 to the flange's inner
// face S25, flange S17 to its outer face S11, spigot S16/S28 S12 long) and a keyed output shaft
// S22 (collar S29, length S13, key S14 long at S15 from the end, width S21, S20 = d plus the key's
// height). Every argument is passed by address.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace tivrend::sy {

// The three IVSYFL6KT flanges.
enum class Fl6Kind { slotted, square, filleted };

// IVSYFL6KT3's spigot, the ring between the diameters ds and dr (either the larger) on the
// flange's outer face, and the slots w wide ending on the circle db: four lugs where the ring's
// inner circle lies beyond the slots' inner ends, one ring notched by them where it lies within
// them and its outer circle beyond, the plain ring where both lie within them.
enum class Fl6Spigot { lugs, notched, ring };
Fl6Spigot Fl6SpigotOf(double ds, double dr, double db, double w);
// A spigot of no length (l4 = 0) or a ring of no wall (ds = dr) is none: the views draw the body
// without it and the models go without it, saying so.
bool Fl6HasSpigot(double l4, double ds, double dr);

// A circle of the diameter d about a point dp/2 from the axis against the flange's rim df: where
// it reaches past the rim it notches it, the rim's crossings alpha degrees either side of the
// point (about the axis) and gamma degrees either side of the outward radius (about the point);
// one wholly beyond the rim (`outside`) is no hole in the flange.
struct Fl6Notch {
    bool cuts = false;
    double alpha = 0, gamma = 0;
    bool outside = false;
};
Fl6Notch Fl6NotchOf(double df, double dp, double d);
// A circle of the diameter d about a point dp/2 from the axis on a diagonal of the square flange w
// across its flats, against the flats' corner there. It lies inside the flats (nothing cut), or
// crosses both with the corner inside it (`cuts`): then it leaves the flats `from` from their
// middles, and its arc within the flange runs from gamma degrees past its outward radius round to
// gamma short of it. One crossing the flats with the corner outside it cuts the corner off
// (`apart`): the piece beyond its arc goes with it, and it `cuts` the corner as well, from and gamma
// alike; one past the corner misses the flange (`outside`). `near` = the circle's centre w/2
// minus its distance from the flats (d/2 at the touch).
struct Fl6Corner {
    bool cuts = false, apart = false, outside = false;
    double near = 0, from = 0, gamma = 0;
};
Fl6Corner Fl6CornerOf(double w, double dp, double d);
// The angles (degrees about the circle's centre from its outward radius) of the parts of that
// circle outside the square's corner: none, one about the outward radius, or two about the flats'
// normals.
std::vector<std::pair<double, double>> Fl6CornerOutside(double w, double dp, double d);
// The kernel builds a face's rim arc from chords, one for each 18 degrees of it (at least one, the
// rest of the angle dropped). The flange's rim arc about each tapped hole's diagonal (of the
// corner circle df; the flats or slots w take the rest, by `kind`) is built in two, meeting on
// the diagonal, where the holes dt1 on the circle dp reach past the chord across the diagonal.
// `rimInTwo` says so; `crosses` that a hole inside the rim still crosses the chord next to the
// diagonal, `room` how far (along the diagonal) its circle must stay inside the rim for it not to.
struct Fl6RimChords {
    bool arc = false, rimInTwo = false, crosses = false;
    double room = 0;
};
Fl6RimChords Fl6RimChordsOf(Fl6Kind kind, double df, double w, double dp, double dt1);

// The key of width b on the shaft d, its top dt from the shaft's far side: it stands out of the
// shaft where its top lies beyond the shaft's circle at its edges. One that does not lies within
// the shaft, where nothing of it shows: the shaft is drawn and built without it.
bool Fl6KeyStandsOut(double dt, double d, double b);
// IVSYFL6KT2's screws, one on each axis on the circle db, stand with their heads dh on the
// flange's inner face, which reaches out along the axes to the flats w, or to the corner circle df
// where that lies inside them. A head whose inner side reaches in over that edge stands on the
// flange (its axis may lie past it); one wholly beyond it, or touching it, has nothing to stand
// on: the views draw the part without the screws and the detailed model goes without them, saying
// so.
bool Fl6ScrewsOnFlange(double db, double w, double df, double dh);
// IVSYFL6KT2's right view without the screws: their circles, bolt circle and centre lines.
void Fl6SquareEndWithoutScrews(int32_t W, int32_t F, int32_t P, double dh, double ds, double dr, double df, double w,
                               double dp, double dt1, double dt2);
// The output shaft end-on without its key: the collar dc and the shaft d, the larger the
// silhouette, centre lines 10 % beyond it.
void Fl6PlainShaftEnd(int32_t P, int32_t W, int32_t F, double d, double dc);

// The body from the side: four steps along x from P, fillets x2/15 at the flange's inner face; a
// spigot of no length (l4 = 0) left out, the outline closing on the flange's outer face.
void IVSYFL6KT1_VIEW237(int32_t* W, int32_t* F, int32_t* P, double* d1, double* l1, double* d2, double* x2, double* d3,
                        double* x3, double* d4, double* l4);
// The output shaft end-on: the shaft circle d with its key on the -x side (top dt from the far
// side, width b) and the collar dc as a full circle, the silhouette.
void IVSYFL6KT1_VIEW5_B(int32_t* P, int32_t* W, int32_t* F, double* d, double* dc, double* dt, double* b);
// The flange end views (5): collar dh, spigot ds/dr, flange df, slot width or flats w, bolt circle
// db, washer seats or screws dw, tapped holes dt1/dt2 on dp (a spigot ring of no wall, ds = dr, is
// none: left out); IVSYFL6KT3's adds its two steps of 0.1 to the running view total T.
void IVSYFL6KT1_VIEW5(int32_t* W, int32_t* F, int32_t* P, double* dh, double* ds, double* dr, double* df, double* w,
                      double* db, double* dw, double* dp, double* dt1, double* dt2);
void IVSYFL6KT2_VIEW5(int32_t* W, int32_t* F, int32_t* P, double* dh, double* ds, double* dr, double* df, double* w,
                      double* db, double* dw, double* dp, double* dt1, double* dt2);
void IVSYFL6KT3_VIEW5(int32_t* W, int32_t* F, int32_t* P, double* dh, double* ds, double* dr, double* df, double* w,
                      double* db, double* dw, double* dp, double* dt1, double* dt2, double* T);
// IVSYFL6KT3's left view: the collar, four flange lobes outside the cross of the slots, the first
// step d1.
void IVSYFL6KT3_VIEW4(int32_t* W, int32_t* F, int32_t* P, double* dh, double* d1, double* df, double* w);
// The same with the flange's rim notched where the tapped holes dt1 on the circle dp reach past it.
void Fl6LobesView(int32_t W, int32_t F, int32_t P, double dh, double d1, double df, double w, double dp, double dt1);

// The 3D drivers (P the origin, the values as the roots hand them over).
void IVSYFL6KT1_VIEW11(int32_t* P, double* S11, double* S12, double* S13, double* S14, double* S15, double* S16,
                       double* S17, double* S18, double* S19, double* S20, double* S21, double* S22, double* S23,
                       double* S24, double* S25, double* S26, double* S27, double* S28, double* S29, double* S30,
                       double* S31, double* S34);
void IVSYFL6KT1_VIEW13(int32_t* P, double* S11, double* S12, double* S13, double* S14, double* S15, double* S16,
                       double* S17, double* S18, double* S19, double* S20, double* S21, double* S22, double* S23,
                       double* S24, double* S25, double* S26, double* S27, double* S28, double* S29, double* S30,
                       double* S31);
void IVSYFL6KT2_VIEW11(int32_t* P, double* S11, double* S12, double* S13, double* S14, double* S15, double* S16,
                       double* S17, double* S18, double* S19, double* S20, double* S21, double* S22, double* S23,
                       double* S24, double* S25, double* S26, double* S27, double* S28, double* S29, double* S31,
                       double* S32, double* S33, double* S34);
void IVSYFL6KT2_VIEW13(int32_t* P, double* S11, double* S12, double* S13, double* S14, double* S15, double* S16,
                       double* S17, double* S18, double* S19, double* S20, double* S21, double* S22, double* S23,
                       double* S24, double* S25, double* S26, double* S27, double* S28, double* S29, double* S31,
                       double* S32);
void IVSYFL6KT3_VIEW11(int32_t* P, double* S11, double* S12, double* S13, double* S14, double* S15, double* S16,
                       double* S17, double* S18, double* S19, double* S20, double* S21, double* S22, double* S23,
                       double* S24, double* S25, double* S26, double* S27, double* S28, double* S29, double* S30,
                       double* S31, double* S34);
void IVSYFL6KT3_VIEW13(int32_t* P, double* S11, double* S12, double* S13, double* S14, double* S15, double* S16,
                       double* S17, double* S18, double* S19, double* S20, double* S21, double* S22, double* S23,
                       double* S24, double* S25, double* S26, double* S27, double* S28, double* S29, double* S30,
                       double* S31);

}  // namespace tivrend::sy
