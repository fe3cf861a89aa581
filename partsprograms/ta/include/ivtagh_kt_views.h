// The 2D view routines of the second TA part: the main view 2 of the six ribbed GH families with
// blind holes or the second hub (IVTAGH7KT1 .. IVTAGH8KT2), their shared end and side pieces, and
// the side views of the shaft families IVTAW4KT1 and IVTAW5KT1. Every argument by address: the
// line width, the line font and the reference point first, then the values ("Ak" the k-th
// argument).
#pragma once
#include <cstdint>

namespace tivrend::ta {

// View 2 of the six families: the housing seen from the side, one construction (MainViewForm)
// with each family's arguments; the tapped holes end-on in IVTAGH7KT1, IVTAGH8KT1, IVTAGH7KT2 and
// IVTAGH8KT2.
void IVTAGH7KT1_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50, double* a51, double* a52, double* a53);
void IVTAGH8KT1_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50, double* a51, double* a52, double* a53);
void IVTAGH1KT2_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50, double* a51, double* a52, double* a53);
void IVTAGH7KT2_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                      double* a57, double* a58);
void IVTAGH6KT2_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50);
void IVTAGH8KT2_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50, double* a51, double* a52, double* a53, double* a54, double* a55);

// The end views 4 (A4 .. A43 as IVTAGH1KT1_VIEW4, the second slot ending on the chamfer line from
// the size code 50 up) and 5 (A4 .. A30 as IVTAGH1KT1_VIEW5) with four threaded blind holes in the
// walls x = -+A10/2: at the height of the first and the depth of the second of the last four
// arguments, thread diameter and depth the last two. The blind hole itself along +x of the
// reference position from the point: thread d for the depth t, the core 0.84 d drilled 1.5 t with
// a 120-degree point.
void IVTAGH7KT1_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47);
void IVTAGH7KT1_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34);
void IVTAGH7KT1_VIEW45_PART1(int32_t* width, int32_t* font, int32_t* point, double* d, double* t);

// The shaft end of views 2, 3 and 6 of IVTAGH1KT2, IVTAGH7KT2, IVTAGH6KT2, IVTAGH8KT2: the lug
// circle of radius A6 about (A4 - A5 - A6, A7), the tangents from (A8, A9/2) and (A8, A10/2), the
// convex end of radius A11, and the slanted collar lines from x = 0 (A17 in VIEW23, A16 in
// IVTAGH6KT2_VIEW6) filleted by A15 into the face x = A4 - A5, all mirrored about the axis. A16
// of VIEW3, VIEW2_B and VIEW23 switches where the inner tangent ends: 10 on the collar's lower
// line, 50 at its touching point and on to the face. They refuse A11 < A10/2 (the convex end
// cannot reach the stub's edges).
void IVTAGH1KT2_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16);
void IVTAGH1KT2_VIEW2_B(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                        double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                        double* a15, double* a16);
void IVTAGH6KT2_VIEW23(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                       double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                       double* a15, double* a16, double* a17);
void IVTAGH1KT2_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15);
void IVTAGH6KT2_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16);

// End view 4's hub end-on: the circle of diameter A4 with the two slots of the hub plates and the
// arc across the plates at A11; IVTAGH6KT2_VIEW4 adds the flange's A14 threaded holes (1 to 6,
// others refused) of diameter A13 on the pitch circle A12, the first at A15 degrees, and the
// inner circle A7. VIEW4_B: the four mirrored 45-degree profiles (with their silhouettes) and
// their keys.
void IVTAGH1KT2_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11);
// The hub end's arc across the plates ends where the line the fixed 5 left of x = -A11/2 crosses
// it, between the axis and A8 below: values for which it does not are refused, named as the four
// families pass them (A8 to A11 are V(17), V(46), V(90) and V(a11Value)).
void CheckHubEndArc(const char* routine, int a11Value, double a8, double a9, double a10, double a11);
void IVTAGH6KT2_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15);
void IVTAGH1KT2_VIEW4_B(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                        double* a8, double* a9, double* a10, double* a11, double* a12, double* a13);

// The side views of the shaft families: IVTAW4KT1 (A4 diameter, A5 and A6 the end chamfers'
// length and angle, A7 the length, A8 the left end's length, A9 where the right end begins);
// IVTAW5KT1 (A4 the left end's length, A5 its diameter, A6/A7 its chamfer, A10 the shoulder,
// A12 the taper's length, A13 the diameter after it, A14 the length, A15/A16 the right chamfer,
// A17 = 1.0 the shouldered form, A18 where the right part begins; A8, A9 and A11 not read).
void IVTAW4KT1_VIEW21(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9);
void IVTAW5KT1_VIEW21(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18);

}  // namespace tivrend::ta
