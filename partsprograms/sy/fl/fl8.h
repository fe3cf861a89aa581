// The flange IVSYFL8KT, drawn in 2D only: a square flange S12 with corners chamfered on the circle
// S11 (S43 for every size but 160), round bulges S36 and four holes S14 on the circle S13; behind
// it a lug plate with four lugs of radius S18 on the circle S43 from the angle S34, a foot S17 by
// S15 and an upper web rising at S42; at the back a hub S19, a bore S20 and four threaded holes S26
// on the circle S25. Every argument is passed by address; the views take the reference point O,
// the width W and the font F first, and those drawing several view levels the root's running
// view total VV last, to which they add their steps.
#pragma once
#include <cstdint>
#include <vector>

namespace tivrend::sy {

// Each side of the flange runs from a bulge (the circle S36) out to a corner chamfer (on the circle
// `chamfer`: S11 for the size 160, S43 for the others) or, where that circle passes the corner, to
// the square corner. The chamfers must leave each side some length: the front view's shape, which
// is the flange's, refused in every view before anything is drawn.
void refuseFl8FlangeSides(bool own, double chamfer, double S12, double S36);

// The flange's outline: bulges meeting the sides short of the chamfers; bulges within the sides
// (S36 <= S12: the square with its chamfers alone); or a circle S36 that passes the chamfers and
// holds the whole square (the flange round).
enum class Fl8Flange { Bulged, Plain, Round };
Fl8Flange fl8FlangeShape(double chamfer, double S12, double S36);
// Where a chamfer meets the side S12/2 across it (S12/2 where the chamfers' circle passes the corner).
double fl8ChamferStart(double chamfer, double S12);

// Whether the segment from (x1, y1) to (x2, y2) meets the arc of radius R about (cx, cy) that runs
// counter-clockwise from the angle `from` through 180 degrees (degrees from +x).
bool fl8SegmentMeetsHalfCircle(double x1, double y1, double x2, double y2, double cx, double cy, double R, double from);
// How far towards -x the size 160's web edge rising from (0, S39) at S42 degrees, passing below the
// upper lug's half circle, meets that lug's straight side (from the half circle's start down to the
// roots' circle S36) before the half circle of radius S18; -1 where it does not. The lug's centre
// lies on the circle `lugCircle` at S34 + 90 degrees.
double fl8RisingEdgeOnLugSide(double S36, double S39, double S42, double lugCircle, double S34, double S18);
// How far towards -x the size 160's web edge rising from (0, S39) at S42 degrees is drawn: to the
// hub's edge S19/2, or, where the upper lug's end circle (radius S18 about (cx, cy)) lies beyond it,
// on to the middle of its chord through that circle, so that it meets the circle once.
double fl8RisingEdgeReach(double S19, double S39, double S42, double cx, double cy, double S18);

// How the size 160's front view joins the lug below (at S34 - 90 on the lug circle `lugCircle`)
// to the foot and the lug above (at S34 + 90) to the web. Drawn: the front view's own construction
// (the foot's bottom edge across the lug's half circle; the rising edge across it or its side).
// Otherwise the edge runs on until it first meets the lug's outline and goes round the lug from
// there: the foot's right side into a lug that holds the foot's corner (FootOverRight), the bottom
// edge onto the side or the chord of a lug hanging below it (FootAround), or a foot that holds the
// whole lug, its bottom edge ending on the lug's inner side drawn on (FootSwallowed), or a foot
// whose bottom edge stays above the whole lug, drawn apart from it (FootApart); the rising
// edge onto the half circle past the hub (WebArc), the side (WebSide) or the chord on the roots'
// circle (WebChord), or over the whole lug, ending above its centre and dropping along the normal
// onto the half circle (WebAbove: (x, y) where the edge ends, (gx, gy) on the half circle). None:
// no such outline (the value rule refuses the size). `piece` is the lug's piece met: 0 its half
// circle, 1 its side from the half circle's end, 2 its chord, 3 its side to the half circle's start.
enum class Fl8Join {
    Drawn,
    None,
    FootOverRight,
    FootAround,
    FootSwallowed,
    FootApart,
    WebArc,
    WebSide,
    WebChord,
    WebAbove
};
// Where the foot's bottom edge leaves the lug again (E on the piece `exitPiece`, -1 where the outline
// goes round the lug to its inner foot and up from there) and ends (Q, below the foot's top).
struct Fl8JoinAt {
    Fl8Join kind;
    double x, y, gx, gy;
    int piece;
    double ex, ey;
    int exitPiece;
    double qx, qy;
    bool viaCorner;  // the foot's right side leaves the lug at E: on down to its corner, then to Q
};
Fl8JoinAt fl8FootJoin(double lugCircle, double S34, double S18, double S36, double S15, double S17);
Fl8JoinAt fl8WebJoin(double lugCircle, double S34, double S18, double S36, double S19, double S39, double S42);

// Front view (2): S11 = 160 exactly (the lug circle S43 = 140 read as 165, and written back), and
// every other size.
void IVSYFL8KT_VIEW2(int32_t* O, int32_t* W, int32_t* F, double* S11, double* S12, double* S13, double* S14,
                     double* S15, double* S17, double* S18, double* S19, double* S20, double* S43, double* S32,
                     double* S34, double* S35, double* S36, double* S38, double* S39, double* S42, double* VV);
void IVSYFL8KT_VIEW2_B(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S14, double* S15, double* S17,
                       double* S18, double* S19, double* S20, double* S25, double* S43, double* S32, double* S34,
                       double* S36, double* S38, double* S39, double* S42, double* VV);
// Side views: top (3, the axis down the sheet), left (4), right (5, the axis to the left) and
// bottom (6, the axis up the sheet); `chamfer` the corner chamfers' circle, as in the front view.
void IVSYFL8KT_VIEW3(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S18, double* S19,
                     double* S20, double* S21, double* S22, double* S23, double* S43, double* S28, double* S29,
                     double* S30, double* S32, double* S34, double* S36, double* S39, double* S41, double* S42,
                     double* VV, double chamfer);
void IVSYFL8KT_VIEW4(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S18, double* S19,
                     double* S20, double* S21, double* S22, double* S23, double* S43, double* S30, double* S32,
                     double* S34, double* S36, double* S39, double* S42, double chamfer);
void IVSYFL8KT_VIEW5(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S15, double* S18,
                     double* S19, double* S20, double* S21, double* S22, double* S23, double* S43, double* S28,
                     double* S29, double* S30, double* S32, double* S39, double* S34, double* S36, double* VV,
                     double chamfer);
void IVSYFL8KT_VIEW6(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S17, double* S18,
                     double* S19, double* S20, double* S21, double* S22, double* S23, double* S43, double* S30,
                     double* S32, double* S34, double* S36, double chamfer);
// Rear view (7): hub, bore (and the circle S36 when S25 = 165 exactly), then the threaded holes
// and the plain holes in front.
void IVSYFL8KT_VIEW7(int32_t* O, int32_t* W, int32_t* F, double* S13, double* S14, double* S19, double* S20,
                     double* S25, double* S26, double* S34, double* S36, double* S38, double* VV);

// The rear view the FL8 and FL9 flanges share: the circles about O on level 0; one level in front
// four threaded holes of the diameter `thread` (a full circle and a three-quarter arc of 0.85 of
// it, under a turn by -threadAngle) on the circle threadPitch from threadAngle, copies turned by
// -90; four plain holes on the circle plainPitch from plainAngle (angles from +y towards +x),
// copies turned by +90, their crosses of 0.6 of the hole turned by plainAngle; the main cross.
struct FlRear {
    int32_t O, W, F;
    std::vector<double> circles;
    double plainPitch, plain, plainAngle, threadPitch, thread, threadAngle, cross;
};
void FlRearView(const FlRear& v, double* VV);

}  // namespace tivrend::sy
