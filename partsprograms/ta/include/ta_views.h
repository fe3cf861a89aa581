// The 2D view routines of the TA families, which other series call as well. Every argument is
// passed by address: the line width, the line font and the reference point (a construction
// point of the 2D interface) first, then the values; "A<k>" is the k-th argument.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace tivrend::ta {

// IVTAW4KT: the side view of the hollow shaft (A4 diameter, A5 and A6 the end chamfers' length
// and angle, the step of diameter A8 from A7 to A9 - A10, A9 the length), its longitudinal
// section with the bore and the hatched wall, and the end view with the keyway.
void IVTAW4KT_VIEW21(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10);
void IVTAW4KT_VIEW22(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19);
void IVTAW4KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                    double* a8, double* a9, double* a10, double* a11);

// IVTAW5KT: the side view of the stepped hollow shaft (A17 = 1.0 exactly: the chamfer and the
// step down to the right end section), its hatched section (A25 the form switch) and the end
// views 4 and 5 (A7 the view number, A8 the form switch).
void IVTAW5KT_VIEW21(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17);
void IVTAW5KT_VIEW22(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25);
void IVTAW5KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, int32_t* view,
                     double* a8);

// IVTAGH1KT1 and the families built on it. VIEW236: the shaft stub with its convex end (A8 its
// x, A10 its diameter, A11 the end's radius, far end at A4 - A5) and the lug of radius A6 about
// (A4 - A5 - A6, A7) with its tangents from (A8, A9/2) and (A8, A10/2), mirrored about the axis.
// It refuses a convex end that cannot reach the stub's edges (A11 < A10/2) and a tangent start
// inside the lug circle.
void IVTAGH1KT1_VIEW236(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                        double* a8, double* a9, double* a10, double* a11);
// The twin bodies of views 3 and 6 (the same outline of A4 .. A15, their own inner details) and
// the chamfered collar of view 3.
void IVTAGH1KT1_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25);
void IVTAGH1KT1_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23);
void IVTAGH1KT1_VIEW3_SIL(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11);
// The body of view 2: the housing's outline with its silhouette and the details inside it (rib
// pairs, pockets, foot, the bore of diameter A47 seen end-on); A5 is the body's right face and
// A5 + A9 the boss's end.
void IVTAGH1KT1_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50);
// The twin end views 4 and 5: the body from A5 + A6 at the top to the foot at -A14, symmetric
// about the vertical axis. View 4 adds the grooves whose ends follow the size code A4 (70, 50,
// 40, 30), the pocket and the plug of diameter A43; view 5 the octagonal boss and the circle of
// diameter A4.
void IVTAGH1KT1_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43);
void IVTAGH1KT1_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30);
// The additions of view 4: the hub seen end-on (the circle of diameter A4 in the cross of rib
// plates A5 long and A6 thick, A7 across their bevelled corners) and the side plate above the
// body with its silhouette.
void IVTAGH1KT1_VIEW4_B(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7);
void IVTAGH1KT1_VIEW4_SIL(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13);
// IVTAGH2KT and the families on its housing: one shaft end from the reference point to the end
// face at (A4 - A5)/2, the detail of IVTAGH1KT1_VIEW236 (A6 .. A11 in the same roles) within the
// closed outline of the shaft end (A9 high to the step at A8, A12 high at the face) and with the
// shoulders filleted by A13. It refuses what IVTAGH1KT1_VIEW236 refuses.
void IVTAGH2KT_VIEW236(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                       double* a8, double* a9, double* a10, double* a11, double* a12, double* a13);
// IVTAGH4KT and IVTAGH5KT: the shaft end of IVTAGH2KT_VIEW236 with the shaft that leaves it, a
// rectangle A14 high from the reference point to x = A15, where the closed outline now starts. It
// refuses a shaft that reaches the step A8 or beyond as well.
void IVTAGH4KT_VIEW236(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                       double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                       double* a15);
// The shaft end of IVTAGH2KT_VIEW236 (A4 .. A13 in a) or, with a shaft (A14 across, A15 long), of
// IVTAGH4KT_VIEW236, for end flanges whose lug may cover the step's start (A8, A9/2): the lug then
// takes the tangent from the stub's start (A8, A10/2) on its outer side instead; a lug covering
// that start as well is refused.
void ShaftEndOverLug(int32_t width, int32_t font, int32_t point, const std::array<double, 10>& a,
                     std::optional<std::pair<double, double>> shaft);

// The body of view 2 between the shaft ends (IVTAGH2KT, IVTAGH4KT): A4 the overall length, the
// outline at x = A4/2 +- A5/2 and the body's faces at A4/2 +- A8/2, the lowest edge A11 below the
// axis, A26 the radius of every fillet, the bore of diameter A45 at (A4 - A12 - A15 + A43, A44).
void IVTAGH2KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45);

// The same body with the four bolt holes of the lugs and the flange fork seen end-on (IVTAGH3KT,
// IVTAGH5KT): a pair A46 apart about x = A4/2 on y = A47 and on y = -A49, of diameter A48, each
// with its centre cross 3 beyond it.
void IVTAGH3KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49);

// The bodies of views 3 and 6 between the shaft ends (IVTAGH2KT to IVTAGH5KT), symmetric about
// the axis: view 3 from x = A4/2 - A5/2 to the boss's end A4 - A12, its fillets A11 and A25;
// view 6 from A4/2 - A5/2 to A4/2 + A5/2, its fillets A10, the plug of diameter A15 seen end-on
// at (A4 - A13, A14).
void IVTAGH2KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25);
void IVTAGH2KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15);

// The end views 4 and 5 (IVTAGH2KT, IVTAGH4KT view 5): the housing about the axis at the
// reference point (A4 the diameter of the circle about it, A5 down to the outline's bottom, A21
// its fillets, the frame A32 by A33 whose corners run in to the circle), drawn for its left half
// and mirrored. View 5 (A4 .. A45) adds the full circle, the octagon and the centre lines; view 4
// (A4 .. A53, the housing's values two numbers higher) the boss of radius A40 at (-A4, A5) that
// breaks the circle, its hole A41, the stepped shape and the hexagon of diameter A53 at
// (-A51, A52). A missing crossing leaves out the lines that would end on it.
void IVTAGH2KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                     double* a50, double* a51, double* a52, double* a53);
void IVTAGH2KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45);

// The end views of the families on the same housing, built as IVTAGH2KT's with what each adds:
// the bores of the side wall seen from the side (edges in font 4, axes in font 5 3 beyond them,
// mirrored) from x = start to the housing's face, their axes at y = upper and -below; the threaded
// holes on a bolt circle (inner circle, bolt circle, nominal diameter, count, first angle) of at
// most kMaxBoltCircleHoles4 (IVTAGH4KT) or kMaxBoltCircleHoles5 (IVTAGH5KT) holes, other counts
// refused before anything is drawn.
//   IVTAGH3KT_VIEW4: view 4's A4 .. A52, the bores (start, upper, diameter, below) A53 .. A56, the
//     hexagon's circle A57.
//   IVTAGH3KT_VIEW5: view 5's A4 .. A45, the bores A46 .. A49.
//   IVTAGH4KT_VIEW4: IVTAGH2KT_VIEW4's A4 .. A53, the bolt circle A54 .. A58.
//   IVTAGH5KT_VIEW4: view 4's A4 .. A52, the bores' start A53, the bolt circle A54 .. A58, the
//     bores' upper, diameter, below A59 .. A61, the hexagon's circle A62.
//   IVTAGH5KT_VIEW5: view 5's A4 .. A45, the bores' start A46, the bolt circle A47 .. A51, the
//     bores' upper, diameter, below A52 .. A54.
constexpr int32_t kMaxBoltCircleHoles4 = 8;
constexpr int32_t kMaxBoltCircleHoles5 = 10;
void IVTAGH3KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                     double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                     double* a57);
void IVTAGH3KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49);
void IVTAGH4KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                     double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                     double* a57, double* a58);
void IVTAGH5KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                     double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                     double* a57, double* a58, double* a59, double* a60, double* a61, double* a62);
void IVTAGH5KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                     double* a50, double* a51, double* a52, double* a53, double* a54);

// IVTAGH6KT1: the second forms of the bodies of views 2, 3 and 6 (the outline closed at the end
// piece's length instead of at the reference point: C48 of view 2, A9 of views 3 and 6, with the
// differences of their points) and the end piece, a rectangle A4 high and A5 long.
void IVTAGH6KT1_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* c4, double* c5, double* c6, double* c7,
                      double* c8, double* c9, double* c10, double* c11, double* c12, double* c13, double* c14,
                      double* c15, double* c16, double* c17, double* c18, double* c19, double* c20, double* c21,
                      double* c22, double* c23, double* c24, double* c25, double* c26, double* c27, double* c28,
                      double* c29, double* c30, double* c31, double* c32, double* c33, double* c34, double* c35,
                      double* c36, double* c37, double* c38, double* c39, double* c40, double* c41, double* c42,
                      double* c43, double* c44, double* c45, double* c46, double* c47, double* c48);
void IVTAGH6KT1_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25);
void IVTAGH6KT1_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23);
void IVTAGH6KT1_VIEW236(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5);

// IVTAGH6KT1 view 4: the flange seen end-on (the cross of IVTAGH1KT1_VIEW4_B with the top flats
// from A5/2, the inner circle A7), the pitch circle A8 and the threaded holes of nominal diameter
// A9: A10 truncated holes (1 to kMaxFlangeHoles, others refused) 360/A10 degrees apart from A11.
constexpr int32_t kMaxFlangeHoles = 6;
void IVTAGH6KT1_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11);

// Whether the end face's corner (x, y) lies outside the circle of radius r about the centre, by
// more than a billionth of its radius: only from such a corner does a straight edge run in to
// the circle (the end views leave out the edges of a corner on or inside it).
inline bool CornerOutsideCircle(double x, double y, double r) { return x * x + y * y > r * r * (1 + 1e-9); }

}  // namespace tivrend::ta
