// The routines of the SD1 and SD2 families as the roots call them: every argument by address, the
// values named by the element of PartValues that the root hands over (IVSYSD1KT_VIEW7 takes V37 in
// the place of V36, IVSYSD2KT_VIEW7 V39 in the place of V38). Views 2 and 7 take the reference
// point R, the width W and the font F; views 3 and 6, 4 and 5 the view after them; the 3D drivers
// (VIEW11) and the wrappers of IVSYSD1KT and IVSYSD2KT (VIEW13) the origin point P first, the SD2
// drivers the motor code text last. The O variants' views 3 and 6 take last whether the boss
// stands (bossStands of the root's values), which their values do not tell. Views 2, 7, 3 and 6, 4 and 5
// take whether each screw head stands on the plate (frontHeadsMask of sd.h), the models' own test.
#pragma once
#include <cstdint>

// Gives a root what it needs to draw one of four bracket families, six routines each: four for the
// flat views, a 3D driver and a wrapper. The lists of the families run in parallel: from V32 on,
// an SD1 value stands two numbers higher in the SD2 list, and the O lists are shorter because they
// carry no ring bolt. Nearly all arguments are double pointers, so two values in the wrong order
// still compile and link, and only the drawing shows it. Change the order in declaration,
// definition and roots together.
void IVSYSD1KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                     double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                     double* V29, double* V30, double* V32, double* V36, double* V38, double* V45, double* V46,
                     double* V47, double* V51, double* V52, double* V53, double* V54, double* V55, double* V56,
                     double* V58, double* V59, double* V60, const int32_t* heads);
// V37 sets the fifth screw of this view, which sideViewFront draws from V60 = 60 on, at the height
// V16 - V15 - V37 above R: with V16 = 100, V15 = 20 and V37 = 30 at y = 50. All other places match
// IVSYSD1KT_VIEW2, so a value added to one list belongs in the other too.
void IVSYSD1KT_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                     double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                     double* V29, double* V30, double* V32, double* V37, double* V38, double* V45, double* V46,
                     double* V47, double* V51, double* V52, double* V53, double* V54, double* V55, double* V56,
                     double* V58, double* V59, double* V60, const int32_t* heads);
// The view number chooses which two screws the plan shows: 6 puts them at y = V40 and -V39, 3 at
// V48 and -V49, both at x = V32. The ring bolt's V51, V53 and V57 serve view 3 alone in the shared
// front, but the caller must supply them for view 6 as well.
void IVSYSD1KT_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V17, double* V18,
                      double* V20, double* V21, double* V23, double* V24, double* V25, double* V26, double* V28,
                      double* V29, double* V31, double* V32, double* V39, double* V40, double* V48, double* V49,
                      double* V51, double* V53, double* V57, double* V58, double* V59, const int32_t* heads);
// The list passes over V58, the length to which the side and plan views draw a screw, but keeps
// its diameter V59 and the size V60. V52 is left out too, so the numbers jump from V51 to V53 and
// from V57 to V59; counting places from V35 on goes wrong there.
void IVSYSD1KT_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                      double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                      double* V21, double* V22, double* V24, double* V26, double* V27, double* V30, double* V35,
                      double* V36, double* V37, double* V38, double* V39, double* V40, double* V41, double* V42,
                      double* V43, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                      double* V50, double* V51, double* V53, double* V54, double* V55, double* V56, double* V57,
                      double* V59, double* V60, const int32_t* heads);
// Takes no head mask, unlike the flat views. The values run upward from V11 to V60 without V21,
// V24, V27, V31, V34 and V55, so the place of an argument cannot be worked out from its number.
void IVSYSD1KT_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19, double* V20, double* V22, double* V23, double* V25,
                      double* V26, double* V28, double* V29, double* V30, double* V32, double* V33, double* V35,
                      double* V36, double* V37, double* V38, double* V39, double* V40, double* V41, double* V42,
                      double* V43, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                      double* V50, double* V51, double* V52, double* V53, double* V54, double* V56, double* V57,
                      double* V58, double* V59, double* V60);
// The order here is not the numerical one: V13 comes before V12, V32 and V58 follow V15, and V19
// stands between V57 and V53. Copying the ascending list of IVSYSD1KT_VIEW11 into a call would
// compile and mix up the dimensions.
void IVSYSD1KT_VIEW13(int32_t* P, double* V11, double* V13, double* V12, double* V14, double* V15, double* V32,
                      double* V58, double* V23, double* V18, double* V16, double* V20, double* V22, double* V28,
                      double* V26, double* V25, double* V30, double* V29, double* V24, double* V55, double* V54,
                      double* V51, double* V56, double* V57, double* V19, double* V53, double* V52);
// After V47 come four values, V51 to V54, where IVSYSD1KT_VIEW2 has nine. The same number need not
// mean the same dimension in the two families: V51 to V56 are the ring bolt's there.
void IVSYSD1KTO_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                      double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                      double* V29, double* V30, double* V32, double* V36, double* V38, double* V45, double* V46,
                      double* V47, double* V51, double* V52, double* V53, double* V54, const int32_t* heads);
// Differs from IVSYSD1KTO_VIEW2 in one place, V37 for V36, just as the two side views of IVSYSD1KT
// do. The types are identical, so handing over V36 here goes unnoticed until the fifth screw
// stands at the wrong height.
void IVSYSD1KTO_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                      double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                      double* V29, double* V30, double* V32, double* V37, double* V38, double* V45, double* V46,
                      double* V47, double* V51, double* V52, double* V53, double* V54, const int32_t* heads);
// V33, absent from the IVSYSD1KT list, is the nominal diameter of the boss's thread, drawn in view
// 3 with a core circle of 0.8 V33: 20 gives 16. The default of bossStands draws that thread, so a
// root whose boss can have no height must pass the flag itself.
void IVSYSD1KTO_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V17, double* V18,
                       double* V20, double* V21, double* V23, double* V24, double* V25, double* V26, double* V28,
                       double* V29, double* V31, double* V32, double* V33, double* V39, double* V40, double* V48,
                       double* V49, double* V51, double* V52, double* V53, const int32_t* heads,
                       bool bossStands = true);
// Ends with V51, V53 and V54, passing over V52. That is the gap IVSYSD1KT_VIEW45 leaves at V58,
// six numbers higher, since the O family lacks the six values of the ring bolt.
void IVSYSD1KTO_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                       double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                       double* V21, double* V22, double* V24, double* V26, double* V27, double* V30, double* V35,
                       double* V36, double* V37, double* V38, double* V39, double* V40, double* V41, double* V42,
                       double* V43, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                       double* V50, double* V51, double* V53, double* V54, const int32_t* heads);
// From V35 to V54 the values run without a gap, V52 included, although IVSYSD1KTO_VIEW45 leaves
// that one out. The origin point comes first and there is no mask of screw heads.
void IVSYSD1KTO_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                       double* V17, double* V18, double* V19, double* V20, double* V22, double* V23, double* V25,
                       double* V26, double* V28, double* V29, double* V30, double* V32, double* V33, double* V35,
                       double* V36, double* V37, double* V38, double* V39, double* V40, double* V41, double* V42,
                       double* V43, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                       double* V50, double* V51, double* V52, double* V53, double* V54);
// Has no origin point, unlike IVSYSD1KT_VIEW13, so the first argument is already a dimension.
// Otherwise it keeps that order without the ring bolt's values: V52 takes the place of V58, and
// V51 that of V57 just before V19.
void IVSYSD1KTO_VIEW13(double* V11, double* V13, double* V12, double* V14, double* V15, double* V32, double* V52,
                       double* V23, double* V18, double* V16, double* V20, double* V22, double* V28, double* V26,
                       double* V25, double* V30, double* V29, double* V24, double* V51, double* V19);
// V32 and V33 are additions of the SD2 families, and what SD1 calls V32, the x of the screws, is
// V34 here. The rows accordingly lie at V49, V47, -V40 and -V48 about the height V16 - V15, and
// the fifth screw appears from V62 = 60 on. Code carried over from SD1 must be renumbered, not
// just copied.
void IVSYSD2KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                     double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                     double* V29, double* V30, double* V32, double* V33, double* V34, double* V38, double* V40,
                     double* V47, double* V48, double* V49, double* V53, double* V54, double* V55, double* V56,
                     double* V57, double* V58, double* V60, double* V61, double* V62, const int32_t* heads);
// V39 is the drop of the fifth screw below V16 - V15, the counterpart of V37 in IVSYSD1KT_VIEW7.
// It stands where IVSYSD2KT_VIEW2 has V38; the rest of the two lists is the same.
void IVSYSD2KT_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                     double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                     double* V29, double* V30, double* V32, double* V33, double* V34, double* V39, double* V40,
                     double* V47, double* V48, double* V49, double* V53, double* V54, double* V55, double* V56,
                     double* V57, double* V58, double* V60, double* V61, double* V62, const int32_t* heads);
// View 6 has its screws at y = V42 and -V41, view 3 at V50 and -V51, with V34 as their x, V60 as
// length and V61 as diameter. V53, V55 and V59 describe the ring bolt, which the shared front
// draws in view 3 only.
void IVSYSD2KT_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V17, double* V18,
                      double* V20, double* V21, double* V23, double* V24, double* V25, double* V26, double* V28,
                      double* V29, double* V31, double* V32, double* V33, double* V34, double* V41, double* V42,
                      double* V50, double* V51, double* V53, double* V55, double* V59, double* V60, double* V61,
                      const int32_t* heads);
// Goes straight from V30 to V37, so the additional V32 and V33 do not reach these views. Place for
// place it equals IVSYSD1KT_VIEW45 with two added from V35 on, gaps included: V54 and V60 are
// missing here as V52 and V58 are there.
void IVSYSD2KT_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                      double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                      double* V21, double* V22, double* V24, double* V26, double* V27, double* V30, double* V37,
                      double* V38, double* V39, double* V40, double* V41, double* V42, double* V43, double* V44,
                      double* V45, double* V46, double* V47, double* V48, double* V49, double* V50, double* V51,
                      double* V52, double* V53, double* V55, double* V56, double* V57, double* V58, double* V59,
                      double* V61, double* V62, const int32_t* heads);
// Leaves out V28, which IVSYSD1KT_VIEW11 takes, so the SD1 call cannot be reused by renumbering
// alone. The code text goes by a pointer to non-const char, which a string literal does not
// convert to, and its length goes by value, unlike the dimensions.
void IVSYSD2KT_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19, double* V20, double* V22, double* V23, double* V25,
                      double* V26, double* V29, double* V30, double* V32, double* V33, double* V34, double* V35,
                      double* V37, double* V38, double* V39, double* V40, double* V41, double* V42, double* V43,
                      double* V44, double* V45, double* V46, double* V47, double* V48, double* V49, double* V50,
                      double* V51, double* V52, double* V53, double* V54, double* V55, double* V56, double* V58,
                      double* V59, double* V60, double* V61, double* V62, char* code, int32_t codeLength);
// Follows the order of IVSYSD1KT_VIEW13 with V32 and V33 pushed in between V19 and V55. A call
// built by appending them at the end would compile and feed the ring bolt's values to the wrong
// places.
void IVSYSD2KT_VIEW13(int32_t* P, double* V11, double* V13, double* V12, double* V14, double* V15, double* V34,
                      double* V60, double* V23, double* V18, double* V16, double* V20, double* V22, double* V28,
                      double* V26, double* V25, double* V30, double* V29, double* V24, double* V57, double* V56,
                      double* V53, double* V58, double* V59, double* V19, double* V32, double* V33, double* V55,
                      double* V54);
// Four values, V53 to V56, follow V49, two numbers above the V51 to V54 of IVSYSD1KTO_VIEW2. The
// ring bolt of IVSYSD2KT_VIEW2 uses V53 to V58, so equal numbers in the two SD2 lists are not
// equal dimensions.
void IVSYSD2KTO_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                      double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                      double* V29, double* V30, double* V32, double* V33, double* V34, double* V38, double* V40,
                      double* V47, double* V48, double* V49, double* V53, double* V54, double* V55, double* V56,
                      const int32_t* heads);
// Only V39 for V38 sets this list apart from IVSYSD2KTO_VIEW2; the two have to be kept in step.
void IVSYSD2KTO_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                      double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                      double* V29, double* V30, double* V32, double* V33, double* V34, double* V39, double* V40,
                      double* V47, double* V48, double* V49, double* V53, double* V54, double* V55, double* V56,
                      const int32_t* heads);
// V35 is the nominal diameter of the boss's thread, V33 in IVSYSD1KTO_VIEW36, and matters in view
// 3 alone. Leaving out the last argument means a standing boss.
void IVSYSD2KTO_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V17, double* V18,
                       double* V20, double* V21, double* V23, double* V24, double* V25, double* V26, double* V28,
                       double* V29, double* V31, double* V32, double* V33, double* V34, double* V35, double* V41,
                       double* V42, double* V50, double* V51, double* V53, double* V54, double* V55,
                       const int32_t* heads, bool bossStands = true);
// Jumps from V53 to V55, the same gap as V52 in IVSYSD1KTO_VIEW45, and like IVSYSD2KT_VIEW45 has
// nothing between V30 and V37.
void IVSYSD2KTO_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                       double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                       double* V21, double* V22, double* V24, double* V26, double* V27, double* V30, double* V37,
                       double* V38, double* V39, double* V40, double* V41, double* V42, double* V43, double* V44,
                       double* V45, double* V46, double* V47, double* V48, double* V49, double* V50, double* V51,
                       double* V52, double* V53, double* V55, double* V56, const int32_t* heads);
// Runs without a gap from V37 to V56 and, like IVSYSD2KT_VIEW11, does without V28. The text and
// its length come after the last dimension, so a new value must go in before them.
void IVSYSD2KTO_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                       double* V17, double* V18, double* V19, double* V20, double* V22, double* V23, double* V25,
                       double* V26, double* V29, double* V30, double* V32, double* V33, double* V34, double* V35,
                       double* V37, double* V38, double* V39, double* V40, double* V41, double* V42, double* V43,
                       double* V44, double* V45, double* V46, double* V47, double* V48, double* V49, double* V50,
                       double* V51, double* V52, double* V53, double* V54, double* V55, double* V56, char* code,
                       int32_t codeLength);
// Starts with V11, no origin point before it, and ends with V32 and V33 after V19. V54 stands in
// the seventh place, where IVSYSD2KT_VIEW13 has V60 after its point.
void IVSYSD2KTO_VIEW13(double* V11, double* V13, double* V12, double* V14, double* V15, double* V34, double* V54,
                       double* V23, double* V18, double* V16, double* V20, double* V22, double* V28, double* V26,
                       double* V25, double* V30, double* V29, double* V24, double* V53, double* V19, double* V32,
                       double* V33);
