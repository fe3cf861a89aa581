// View 2 of the six ribbed GH families of the second TA part: IVTAGH1KT1's main view construction
// (DrawMainView) with each family's arguments in their places and its switches, one row each.
#include <array>
#include <cstdint>

#include "ivtagh_kt_views.h"
#include "ta_view_parts.h"

namespace tivrend::ta {

namespace {

// Where a family's routine holds the arguments that not all of them have (0: none). With `shifted`
// the diameter DB stands at 16 in place of A16 and A17, A18 .. A48 one place earlier (17 .. 47)
// and the stub's left end X0 at 48.
struct Variant {
    // The rows at the end of each routine fill this struct by position, and the four int members
    // in the middle can be swapped without a compile error, so their order here and in the rows
    // must stay the same.
    bool shifted;
    // Index of F1; F2 is read from the place right after it, so both must be adjacent in the
    // argument list.
    int feet;      // F1 and F2: the foot lines back from the bottom edge's right end (else at xv, xu)
    // Index of E1, with E2 read from the next place. A value other than 0 also switches the second
    // outline on, so the lower diameter and that outline come together.
    int lowerDia;  // E1 and E2: DF = A4 + E1 - E2 at P14 (else DF = DB), with the second outline
    int selector;  // S: 10 exactly puts P89 and P91 half of A44 lower
    // Index of the first of five consecutive values; the array x must reach at least four places
    // past it.
    int holes;     // the five values of the tapped holes
    // Handed to the form unchanged. In the rows below it is false just where the foot lines and
    // the selector have places of their own.
    bool pocketFromTop;
};

// x[k] is the k-th argument (4 .. count).
void draw(int32_t* width, int32_t* font, int32_t* point, const double* x, const Variant& v) {
    // The array a is the common numbering DrawMainView gets for all six families. Places 0 to 3,
    // 16, 17 and 49 to 53 stay 0 here; what a family passes at 16, 17 and from 49 on reaches the
    // view through the form's fields instead.
    double a[54] = {};
    for (int k = 4; k <= 15; ++k) a[k] = x[k];
    // In a shifted family x[17] lands in a[18] and x[47] in a[48], which leaves x[48] free for the
    // stub's left end. Both layouts read x up to place 48, so the caller's array needs at least 49
    // elements.
    for (int k = 18; k <= 48; ++k) a[k] = x[v.shifted ? k - 1 : k];
    MainViewForm f;
    f.x0 = v.shifted ? x[48] : 0;
    // Unshifted, the diameter is derived: A4 = 60, A16 = 5 and A17 = 12 give 53. Shifted, the
    // value at 16 is that diameter already, and 17 holds what the others call A18.
    f.db = v.shifted ? x[16] : a[4] + x[16] - x[17];
    // Has to follow f.db, which is the fallback where a family has no lower diameter of its own.
    f.df = v.lowerDia ? a[4] + x[v.lowerDia] - x[v.lowerDia + 1] : f.db;
    f.secondOutline = v.lowerDia != 0;
    // The two reference positions for the foot lines. With A5 = 100, A14 = 60 and A15 = 40, right
    // is 100 - 10 = 90; with A9 = 20, end is 120.
    const double end = a[5] + a[9], right = a[5] - (a[14] - a[15]) / 2;
    // Measured back from right when the family passes F1 and F2, otherwise from end with A21 and
    // A23. With right = 90, F1 = 15 puts the left foot line at 75.
    f.footLeft = v.feet ? right - x[v.feet] : end - a[21];
    f.footRight = v.feet ? right - x[v.feet + 1] : end - a[23];
    // The index is tested first, so a family without a selector never reads x[0]. The comparison
    // is exact: 10.001 counts as not 10.
    const bool lower = v.selector && x[v.selector] == 10;
    // With A13 = 50, A12 = 30 and A44 = 8 the height is 28, and 24 when the selector is 10.
    f.footHeight = a[13] + (lower ? a[44] / 2 : a[44]) - a[12];
    f.pocketFromTop = v.pocketFromTop;
    // Points into the caller's local array without copying the five values, so the pointer is good
    // only until the calling routine returns. Without holes the field keeps what MainViewForm
    // starts with.
    if (v.holes) f.holes = &x[v.holes];
    DrawMainView(width, font, *point, a, f);
}

}  // namespace

// Unshifted, with the tapped holes at 49 to 53 as its one extra. Each of the pointers a4 to a53 is
// dereferenced before anything is drawn, so none may be null, even where the value goes unused.
void IVTAGH7KT1_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50, double* a51, double* a52, double* a53) {
    // Four leading zeros stand for the places before a4, so that x[k] is argument k and the row's
    // numbers can be read straight off the parameter list.
    const double x[54] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11, *a12, *a13,
                          *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23, *a24, *a25, *a26, *a27,
                          *a28, *a29, *a30, *a31, *a32, *a33, *a34, *a35, *a36, *a37, *a38, *a39, *a40, *a41,
                          *a42, *a43, *a44, *a45, *a46, *a47, *a48, *a49, *a50, *a51, *a52, *a53};
    draw(width, font, point, x, Variant{0, 0, 0, 0, 49, true});
}

// Same argument count and hole places as IVTAGH7KT1_VIEW2, but in the shifted layout: a16 is the
// diameter itself and a48 the stub's left end.
void IVTAGH8KT1_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50, double* a51, double* a52, double* a53) {
    const double x[54] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11, *a12, *a13,
                          *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23, *a24, *a25, *a26, *a27,
                          *a28, *a29, *a30, *a31, *a32, *a33, *a34, *a35, *a36, *a37, *a38, *a39, *a40, *a41,
                          *a42, *a43, *a44, *a45, *a46, *a47, *a48, *a49, *a50, *a51, *a52, *a53};
    draw(width, font, point, x, Variant{1, 0, 0, 0, 49, true});
}

// Here the places from 49 on are no holes: 49 and 50 are F1 and F2, 51 and 52 are E1 and E2, and
// 53 is the selector.
void IVTAGH1KT2_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50, double* a51, double* a52, double* a53) {
    const double x[54] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11, *a12, *a13,
                          *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23, *a24, *a25, *a26, *a27,
                          *a28, *a29, *a30, *a31, *a32, *a33, *a34, *a35, *a36, *a37, *a38, *a39, *a40, *a41,
                          *a42, *a43, *a44, *a45, *a46, *a47, *a48, *a49, *a50, *a51, *a52, *a53};
    draw(width, font, point, x, Variant{0, 49, 51, 53, 0, false});
}

// The layout of IVTAGH1KT2_VIEW2 up to 53, with the five hole values appended at 54 to 58.
void IVTAGH7KT2_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                      double* a57, double* a58) {
    // Sized 59 because the last hole value is read at 54 + 4 = 58.
    const double x[59] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11, *a12, *a13, *a14,
                          *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23, *a24, *a25, *a26, *a27, *a28, *a29,
                          *a30, *a31, *a32, *a33, *a34, *a35, *a36, *a37, *a38, *a39, *a40, *a41, *a42, *a43, *a44,
                          *a45, *a46, *a47, *a48, *a49, *a50, *a51, *a52, *a53, *a54, *a55, *a56, *a57, *a58};
    draw(width, font, point, x, Variant{0, 49, 51, 53, 54, false});
}

// Shifted and without holes; the two places after the common 48 are E1 and E2, so the lower
// diameter is a4 + a49 - a50.
void IVTAGH6KT2_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50) {
    // Ends at 50, the place of E2; a row naming a higher place would read past the array.
    const double x[51] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11, *a12,
                          *a13, *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23, *a24, *a25,
                          *a26, *a27, *a28, *a29, *a30, *a31, *a32, *a33, *a34, *a35, *a36, *a37, *a38,
                          *a39, *a40, *a41, *a42, *a43, *a44, *a45, *a46, *a47, *a48, *a49, *a50};
    draw(width, font, point, x, Variant{1, 0, 49, 0, 0, true});
}

// Shifted, with holes and a lower diameter both. The holes come first, at 49 to 53, and E1 and E2
// follow at 54 and 55, whereas IVTAGH7KT2_VIEW2 has its holes last.
void IVTAGH8KT2_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50, double* a51, double* a52, double* a53, double* a54, double* a55) {
    const double x[56] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11, *a12, *a13,
                          *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23, *a24, *a25, *a26, *a27,
                          *a28, *a29, *a30, *a31, *a32, *a33, *a34, *a35, *a36, *a37, *a38, *a39, *a40, *a41,
                          *a42, *a43, *a44, *a45, *a46, *a47, *a48, *a49, *a50, *a51, *a52, *a53, *a54, *a55};
    // The foot lines have no places of their own here, so draw takes them from A21 and A23, and
    // A44 counts in full.
    draw(width, font, point, x, Variant{1, 0, 54, 0, 49, true});
}

}  // namespace tivrend::ta
