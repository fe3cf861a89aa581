/*
 * Adapts the separate value arguments of the SD1 and SD2 routines to the shared drawing code. A
 * routine gathers its pointers into a Values table keyed by value number, then calls the side,
 * plan or end drawer for a 2D view or takes one of two model paths. The coloured path first fills
 * a Coloured record; the fixed path goes through fixedWrapper. The tables use the numbering of the
 * KT family, so the KTO routines enter their last values six numbers higher than their arguments
 * are called. The ring flag tells the shared code which variant it has.
 */
#include "sd_routines.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "mriso13584w/entrypoints.h"
#include "sd.h"

namespace tivrend::sy::sd {

// Copies the values into named fields by their KT numbers. V(21), V(24), V(27), V(31), V(34) and
// V(55) are not read, and the two SD1 VIEW11 routines leave them out of their tables. A field that
// reads a further number therefore needs that number in both tables as well.
Coloured sd1Coloured(const Values& V, bool ring) {
    Coloured c;
    c.ring = ring;
    c.B = V(11), c.L = V(12), c.C = V(13), c.M = V(14), c.E = V(15), c.A = V(16), c.S = V(17), c.D = V(18);
    c.DJ = V(19), c.TG = V(20), c.HG = V(22), c.X = V(23), c.XW = V(25), c.TW = V(26), c.XG = V(28);
    c.XB = V(29), c.HB = V(30), c.T = V(32), c.DB = V(33), c.DC = V(35);
    // The index starts at 1: W[1] takes V(36) and W[15] takes V(50). W[0] is not set here, and W
    // needs room up to index 15.
    for (int k = 1; k <= 15; ++k) c.W[k] = V(35 + k);
    c.DT = V(51);
    // The KTO table has no entries 52 to 57, so these reads must stay behind the flag. Without a
    // ring the five fields keep what Coloured starts with.
    if (ring) c.RI = V(52), c.RD = V(53), c.RC = V(54), c.RH = V(56), c.RR = V(57);
    // Read for both variants. The KTO routine has entered its V52, V53 and V54 under these three
    // numbers, so no second case is needed here.
    c.KH = V(58), c.DH = V(59), c.N = V(60);
    return c;
}

// The SD2 counterpart of sd1Coloured, with its own numbering and the motor code text. It reads its
// numbers from the table that the SD2 VIEW11 routines build, which has no V(21), V(24), V(27),
// V(28), V(31), V(36) or V(57).
Coloured sd2Coloured(const Values& V, const std::string& code, bool ring) {
    Coloured c;
    c.sd2 = true, c.ring = ring;
    c.B = V(11), c.L = V(12), c.C = V(13), c.M = V(14), c.E = V(15), c.A = V(16), c.S = V(17), c.D = V(18);
    // V(28) is not read for SD2, so XG, which sd1Coloured sets from it, keeps its starting value.
    c.DJ = V(19), c.TG = V(20), c.HG = V(22), c.X = V(23), c.XW = V(25), c.TW = V(26);
    // LJ and DN take up V(32) and V(33), which pushes the SD1 values from V(32) on up by two: T
    // moves from V(32) to V(34), DB from V(33) to V(35) and DC from V(35) to V(37).
    c.XB = V(29), c.HB = V(30), c.LJ = V(32), c.DN = V(33), c.T = V(34), c.DB = V(35), c.DC = V(37);
    // W[1] takes V(38) and W[15] takes V(52), the same fifteen fields as in SD1, two numbers
    // later.
    for (int k = 1; k <= 15; ++k) c.W[k] = V(37 + k);
    c.DT = V(53);
    // These hold the value numbers themselves, not values: DB is V(35), DT is V(53) and W[k] is
    // V(37 + k). They must change together with the reads above, or the record would name other
    // values than the ones it holds.
    c.kDB = 35, c.kDT = 53, c.kW = 37;
    // V(57) is passed over here as V(55) is in SD1.
    if (ring) c.RI = V(54), c.RD = V(55), c.RC = V(56), c.RH = V(58), c.RR = V(59);
    c.KH = V(60), c.DH = V(61), c.N = V(62);
    // The three added blanks guarantee three characters to copy whatever the length of the code:
    // "A" becomes "A" and two blanks, and an empty code three blanks. No terminator is written, so
    // MC has to be read by length.
    std::memcpy(c.MC, (code + "   ").data(), 3);
    return c;
}

// Runs one fixed-colour model from start to finish. The model routine comes in as a pointer, so
// sd1Fixed and sd2Fixed, with a ring or without, share the same closing steps; it has to return
// the group it built.
void fixedWrapper(int32_t (*model)(const char*, int32_t, const Values&, bool), const char* name, int32_t origin,
                  const Values& V, bool ring) {
    // FIX_ENT takes both arguments by address, so the constant 1 needs a variable of its own.
    int32_t group = model(name, origin, V, ring), one = 1;
    FIX_ENT(&one, &group);
    // Must stay last: the group has to be fixed while it is still in the temporary database that
    // this call empties.
    CLEAR_TDB();
}

}  // namespace tivrend::sy::sd

using tivrend::Values;
namespace sd = tivrend::sy::sd;

// The values are all double pointers, so the compiler cannot notice two that are swapped; a caller
// has to keep exactly this order. R, W, F and heads are read through their pointers without a test
// and must not be null.
void IVSYSD1KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                     double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                     double* V29, double* V30, double* V32, double* V36, double* V38, double* V45, double* V46,
                     double* V47, double* V51, double* V52, double* V53, double* V54, double* V55, double* V56,
                     double* V58, double* V59, double* V60, const int32_t* heads) {
    // The table holds what the side view is given and no more. V(11), V(37) and V(57), for
    // example, are absent, so sd1Side can only use them after they are added to the arguments, the
    // table and the caller.
    const Values V{{12, V12}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {22, V22}, {23, V23},
                   {24, V24}, {25, V25}, {26, V26}, {28, V28}, {29, V29}, {30, V30}, {32, V32},
                   {36, V36}, {38, V38}, {45, V45}, {46, V46}, {47, V47}, {51, V51}, {52, V52},
                   {53, V53}, {54, V54}, {55, V55}, {56, V56}, {58, V58}, {59, V59}, {60, V60}};
    // The 1 is the side looked at; view 7 calls the same drawer with -1.
    sd::sd1Side("IVSYSD1KT_VIEW2", *R, *W, *F, 1, V, true, *heads);
}

// The opposite side view to VIEW2. The argument lists differ in one place: V37 comes in where
// VIEW2 takes V36.
void IVSYSD1KT_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                     double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                     double* V29, double* V30, double* V32, double* V37, double* V38, double* V45, double* V46,
                     double* V47, double* V51, double* V52, double* V53, double* V54, double* V55, double* V56,
                     double* V58, double* V59, double* V60, const int32_t* heads) {
    // V37 is entered under 36 on purpose. sd1Side thus finds the value of the side it draws under
    // one number in both views; entered under 37, it would leave 36 missing.
    const Values V{{12, V12}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {22, V22}, {23, V23},
                   {24, V24}, {25, V25}, {26, V26}, {28, V28}, {29, V29}, {30, V30}, {32, V32},
                   {36, V37}, {38, V38}, {45, V45}, {46, V46}, {47, V47}, {51, V51}, {52, V52},
                   {53, V53}, {54, V54}, {55, V55}, {56, V56}, {58, V58}, {59, V59}, {60, V60}};
    sd::sd1Side("IVSYSD1KT_VIEW7", *R, *W, *F, -1, V, true, *heads);
}

// Serves views 3 and 6 with one argument list; *view tells sd1Plan which of them to draw.
void IVSYSD1KT_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V17, double* V18,
                      double* V20, double* V21, double* V23, double* V24, double* V25, double* V26, double* V28,
                      double* V29, double* V31, double* V32, double* V39, double* V40, double* V48, double* V49,
                      double* V51, double* V53, double* V57, double* V58, double* V59, const int32_t* heads) {
    // Of the ring values the plan gets V(53) and V(57), the ones sd1Coloured stores as RD and RR.
    // V(60) is not passed, so sd1Plan has to do without it.
    const Values V{{11, V11}, {17, V17}, {18, V18}, {20, V20}, {21, V21}, {23, V23}, {24, V24}, {25, V25},
                   {26, V26}, {28, V28}, {29, V29}, {31, V31}, {32, V32}, {39, V39}, {40, V40}, {48, V48},
                   {49, V49}, {51, V51}, {53, V53}, {57, V57}, {58, V58}, {59, V59}};
    // The first true is the ring. The second is bossStands, which is fixed here, while the KTO
    // routine takes it from its caller.
    sd::sd1Plan("IVSYSD1KT_VIEW36", *R, *W, *F, *view, V, true, true, *heads);
}

// Serves views 4 and 5, chosen by *view. Unlike the side views, it passes both V(36) and V(37),
// and both keep their own numbers.
void IVSYSD1KT_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                      double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                      double* V21, double* V22, double* V24, double* V26, double* V27, double* V30, double* V35,
                      double* V36, double* V37, double* V38, double* V39, double* V40, double* V41, double* V42,
                      double* V43, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                      double* V50, double* V51, double* V53, double* V54, double* V55, double* V56, double* V57,
                      double* V59, double* V60, const int32_t* heads) {
    // V(52) and V(58) are left out although their neighbours are there, so sd1End must not ask for
    // them, even with a ring.
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {17, V17}, {18, V18},
                   {19, V19}, {20, V20}, {21, V21}, {22, V22}, {24, V24}, {26, V26}, {27, V27}, {30, V30},
                   {35, V35}, {36, V36}, {37, V37}, {38, V38}, {39, V39}, {40, V40}, {41, V41}, {42, V42},
                   {43, V43}, {44, V44}, {45, V45}, {46, V46}, {47, V47}, {48, V48}, {49, V49}, {50, V50},
                   {51, V51}, {53, V53}, {54, V54}, {55, V55}, {56, V56}, {57, V57}, {59, V59}, {60, V60}};
    sd::sd1End("IVSYSD1KT_VIEW45", *R, *W, *F, *view, V, true, *heads);
}

// Entry to the coloured model. Its arguments are the values sd1Coloured reads when there is a
// ring, neither more nor fewer, so this list and that function have to be changed together.
void IVSYSD1KT_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19, double* V20, double* V22, double* V23, double* V25,
                      double* V26, double* V28, double* V29, double* V30, double* V32, double* V33, double* V35,
                      double* V36, double* V37, double* V38, double* V39, double* V40, double* V41, double* V42,
                      double* V43, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                      double* V50, double* V51, double* V52, double* V53, double* V54, double* V56, double* V57,
                      double* V58, double* V59, double* V60) {
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {19, V19},
                   {20, V20}, {22, V22}, {23, V23}, {25, V25}, {26, V26}, {28, V28}, {29, V29}, {30, V30}, {32, V32},
                   {33, V33}, {35, V35}, {36, V36}, {37, V37}, {38, V38}, {39, V39}, {40, V40}, {41, V41}, {42, V42},
                   {43, V43}, {44, V44}, {45, V45}, {46, V46}, {47, V47}, {48, V48}, {49, V49}, {50, V50}, {51, V51},
                   {52, V52}, {53, V53}, {54, V54}, {56, V56}, {57, V57}, {58, V58}, {59, V59}, {60, V60}};
    // The Coloured record is complete before colouredDriver starts, because it is built as an
    // argument. The driver gets no table, so whatever it needs from the values has to be a field
    // of the record.
    sd::colouredDriver("IVSYSD1KT_SOLID11", "IVSYSD1KT", *P, sd::sd1Coloured(V, true));
}

// The arguments do not come in rising order: V13 stands before V12, and V52 is last. Sorting them
// here alone would hand values to the wrong names without a compiler message.
void IVSYSD1KT_VIEW13(int32_t* P, double* V11, double* V13, double* V12, double* V14, double* V15, double* V32,
                      double* V58, double* V23, double* V18, double* V16, double* V20, double* V22, double* V28,
                      double* V26, double* V25, double* V30, double* V29, double* V24, double* V55, double* V54,
                      double* V51, double* V56, double* V57, double* V19, double* V53, double* V52) {
    // Each pair carries its number, so the odd argument order ends here. V(17) is not among the
    // values, which is why the slot rule in checkFixedModelSlots works on the request and not on
    // this table. V(33) and V(35) to V(50) are not passed either.
    const Values V{{11, V11}, {13, V13}, {12, V12}, {14, V14}, {15, V15}, {32, V32}, {58, V58}, {23, V23}, {18, V18},
                   {16, V16}, {20, V20}, {22, V22}, {28, V28}, {26, V26}, {25, V25}, {30, V30}, {29, V29}, {24, V24},
                   {55, V55}, {54, V54}, {51, V51}, {56, V56}, {57, V57}, {19, V19}, {53, V53}, {52, V52}};
    // The model routine itself is passed, not called: fixedWrapper calls it with the name, *P, the
    // table and the ring flag.
    sd::fixedWrapper(sd::sd1Fixed, "IVSYSD1KT_SOLID13", *P, V, true);
}

// The side view without a ring. After V51 the KTO family counts on without the six ring numbers,
// so its V52 is the KT family's V58 and not the ring value V52.
void IVSYSD1KTO_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                      double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                      double* V29, double* V30, double* V32, double* V36, double* V38, double* V45, double* V46,
                      double* V47, double* V51, double* V52, double* V53, double* V54, const int32_t* heads) {
    // The last three pairs undo that shift: V52 goes under 58, V53 under 59 and V54 under 60.
    // Entered under their own names they would be taken for ring values.
    const Values V{{12, V12}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {22, V22}, {23, V23}, {24, V24},
                   {25, V25}, {26, V26}, {28, V28}, {29, V29}, {30, V30}, {32, V32}, {36, V36}, {38, V38},
                   {45, V45}, {46, V46}, {47, V47}, {51, V51}, {58, V52}, {59, V53}, {60, V54}};
    // With false for the ring, sd1Side must leave V(52) to V(56) alone, since this table does not
    // have them.
    sd::sd1Side("IVSYSD1KTO_VIEW2", *R, *W, *F, 1, V, false, *heads);
}

// View 7 without a ring, combining the changes of IVSYSD1KT_VIEW7 and IVSYSD1KTO_VIEW2.
void IVSYSD1KTO_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                      double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                      double* V29, double* V30, double* V32, double* V37, double* V38, double* V45, double* V46,
                      double* V47, double* V51, double* V52, double* V53, double* V54, const int32_t* heads) {
    // Two kinds of renumbering meet here: V37 goes under 36 because of the side, and V52 to V54 go
    // under 58 to 60 because of the variant.
    const Values V{{12, V12}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {22, V22}, {23, V23}, {24, V24},
                   {25, V25}, {26, V26}, {28, V28}, {29, V29}, {30, V30}, {32, V32}, {36, V37}, {38, V38},
                   {45, V45}, {46, V46}, {47, V47}, {51, V51}, {58, V52}, {59, V53}, {60, V54}};
    sd::sd1Side("IVSYSD1KTO_VIEW7", *R, *W, *F, -1, V, false, *heads);
}

// The plan view without a ring takes two things the KT routine does not: the value V33 and the
// flag bossStands, which stands last, after heads.
void IVSYSD1KTO_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V17, double* V18,
                       double* V20, double* V21, double* V23, double* V24, double* V25, double* V26, double* V28,
                       double* V29, double* V31, double* V32, double* V33, double* V39, double* V40, double* V48,
                       double* V49, double* V51, double* V52, double* V53, const int32_t* heads, bool bossStands) {
    // V(33) is in this table and not in the KT one, so sd1Plan can look it up only when ring is
    // false. V52 and V53 go under 58 and 59; V54 is not passed, just as the KT plan has no V(60).
    const Values V{{11, V11}, {17, V17}, {18, V18}, {20, V20}, {21, V21}, {23, V23}, {24, V24},
                   {25, V25}, {26, V26}, {28, V28}, {29, V29}, {31, V31}, {32, V32}, {33, V33},
                   {39, V39}, {40, V40}, {48, V48}, {49, V49}, {51, V51}, {58, V52}, {59, V53}};
    // The order of the two flags matters: ring comes first, then bossStands. Both are bool, so a
    // swap would compile.
    sd::sd1Plan("IVSYSD1KTO_VIEW36", *R, *W, *F, *view, V, false, bossStands, *heads);
}

// The end views without a ring. V52 is missing from the arguments because it would be number 58,
// which the KT end views do not pass either.
void IVSYSD1KTO_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                       double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                       double* V21, double* V22, double* V24, double* V26, double* V27, double* V30, double* V35,
                       double* V36, double* V37, double* V38, double* V39, double* V40, double* V41, double* V42,
                       double* V43, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                       double* V50, double* V51, double* V53, double* V54, const int32_t* heads) {
    // V53 and V54 go under 59 and 60. The numbers 53 to 57 stay empty, so sd1End may read them
    // only when its ring flag is true.
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {19, V19},
                   {20, V20}, {21, V21}, {22, V22}, {24, V24}, {26, V26}, {27, V27}, {30, V30}, {35, V35}, {36, V36},
                   {37, V37}, {38, V38}, {39, V39}, {40, V40}, {41, V41}, {42, V42}, {43, V43}, {44, V44}, {45, V45},
                   {46, V46}, {47, V47}, {48, V48}, {49, V49}, {50, V50}, {51, V51}, {59, V53}, {60, V54}};
    sd::sd1End("IVSYSD1KTO_VIEW45", *R, *W, *F, *view, V, false, *heads);
}

// The coloured model without a ring. Its arguments run on to V54 only, against V60 in the KT
// routine.
void IVSYSD1KTO_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                       double* V17, double* V18, double* V19, double* V20, double* V22, double* V23, double* V25,
                       double* V26, double* V28, double* V29, double* V30, double* V32, double* V33, double* V35,
                       double* V36, double* V37, double* V38, double* V39, double* V40, double* V41, double* V42,
                       double* V43, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                       double* V50, double* V51, double* V52, double* V53, double* V54) {
    // Under 58, 59 and 60 the last three values reach the fields KH, DH and N, which sd1Coloured
    // fills for both variants.
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {17, V17}, {18, V18},
                   {19, V19}, {20, V20}, {22, V22}, {23, V23}, {25, V25}, {26, V26}, {28, V28}, {29, V29},
                   {30, V30}, {32, V32}, {33, V33}, {35, V35}, {36, V36}, {37, V37}, {38, V38}, {39, V39},
                   {40, V40}, {41, V41}, {42, V42}, {43, V43}, {44, V44}, {45, V45}, {46, V46}, {47, V47},
                   {48, V48}, {49, V49}, {50, V50}, {51, V51}, {58, V52}, {59, V53}, {60, V54}};
    // The second name is that of the KT family, without the O. The variant shows in the first name
    // and in the false given to sd1Coloured.
    sd::colouredDriver("IVSYSD1KTO_SOLID11", "IVSYSD1KT", *P, sd::sd1Coloured(V, false));
}

// Has no P argument, unlike the KT routine and the coloured model of this variant, so a caller
// cannot choose the origin.
void IVSYSD1KTO_VIEW13(double* V11, double* V13, double* V12, double* V14, double* V15, double* V32, double* V52,
                       double* V23, double* V18, double* V16, double* V20, double* V22, double* V28, double* V26,
                       double* V25, double* V30, double* V29, double* V24, double* V51, double* V19) {
    // V52 goes under 58, the one shifted number this model needs. V53 and V54 are not passed, as
    // the KT model does not take V(59) and V(60).
    const Values V{{11, V11}, {13, V13}, {12, V12}, {14, V14}, {15, V15}, {32, V32}, {58, V52},
                   {23, V23}, {18, V18}, {16, V16}, {20, V20}, {22, V22}, {28, V28}, {26, V26},
                   {25, V25}, {30, V30}, {29, V29}, {24, V24}, {51, V51}, {19, V19}};
    // The 0 stands where the KT routine passes *P as the origin.
    sd::fixedWrapper(sd::sd1Fixed, "IVSYSD1KTO_SOLID13", 0, V, false);
}

// The SD2 side view. It takes V32 and V33 on top of the SD1 values, and from there on its numbers
// run two higher than in IVSYSD1KT_VIEW2.
void IVSYSD2KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                     double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                     double* V29, double* V30, double* V32, double* V33, double* V34, double* V38, double* V40,
                     double* V47, double* V48, double* V49, double* V53, double* V54, double* V55, double* V56,
                     double* V57, double* V58, double* V60, double* V61, double* V62, const int32_t* heads) {
    // Traced against the SD1 table: V(36) there is V(38) here, V(51) is V(53), the ring values
    // V(52) to V(56) are V(54) to V(58), and V(58) to V(60) are V(60) to V(62). Numbers copied
    // over from SD1 would find other values.
    const Values V{{12, V12}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {22, V22}, {23, V23}, {24, V24},
                   {25, V25}, {26, V26}, {28, V28}, {29, V29}, {30, V30}, {32, V32}, {33, V33}, {34, V34},
                   {38, V38}, {40, V40}, {47, V47}, {48, V48}, {49, V49}, {53, V53}, {54, V54}, {55, V55},
                   {56, V56}, {57, V57}, {58, V58}, {60, V60}, {61, V61}, {62, V62}};
    // SD2 has a drawer of its own because of that numbering; the side is given as in SD1, 1 for
    // view 2 and -1 for view 7.
    sd::sd2Side("IVSYSD2KT_VIEW2", *R, *W, *F, 1, V, true, *heads);
}

// The SD2 view from the other side, with V39 in the place of V38.
void IVSYSD2KT_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                     double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                     double* V29, double* V30, double* V32, double* V33, double* V34, double* V39, double* V40,
                     double* V47, double* V48, double* V49, double* V53, double* V54, double* V55, double* V56,
                     double* V57, double* V58, double* V60, double* V61, double* V62, const int32_t* heads) {
    // V39 is entered under 38, the number sd2Side is given in both views. There is no entry 39, so
    // the drawer cannot tell from the numbers which value it got; the sign passed below tells it
    // the side.
    const Values V{{12, V12}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {22, V22}, {23, V23}, {24, V24},
                   {25, V25}, {26, V26}, {28, V28}, {29, V29}, {30, V30}, {32, V32}, {33, V33}, {34, V34},
                   {38, V39}, {40, V40}, {47, V47}, {48, V48}, {49, V49}, {53, V53}, {54, V54}, {55, V55},
                   {56, V56}, {57, V57}, {58, V58}, {60, V60}, {61, V61}, {62, V62}};
    sd::sd2Side("IVSYSD2KT_VIEW7", *R, *W, *F, -1, V, true, *heads);
}

// Plan views 3 and 6 of SD2. V32 and V33 are passed here as well, so the added values reach the
// plan and the side views but not the end views.
void IVSYSD2KT_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V17, double* V18,
                      double* V20, double* V21, double* V23, double* V24, double* V25, double* V26, double* V28,
                      double* V29, double* V31, double* V32, double* V33, double* V34, double* V41, double* V42,
                      double* V50, double* V51, double* V53, double* V55, double* V59, double* V60, double* V61,
                      const int32_t* heads) {
    // The ring values here are V(55) and V(59), stored as RD and RR by sd2Coloured and numbered 53
    // and 57 in SD1. V(62) is left out, as V(60) is there.
    const Values V{{11, V11}, {17, V17}, {18, V18}, {20, V20}, {21, V21}, {23, V23}, {24, V24}, {25, V25},
                   {26, V26}, {28, V28}, {29, V29}, {31, V31}, {32, V32}, {33, V33}, {34, V34}, {41, V41},
                   {42, V42}, {50, V50}, {51, V51}, {53, V53}, {55, V55}, {59, V59}, {60, V60}, {61, V61}};
    // With a ring bossStands is fixed to true, as for SD1.
    sd::sd2Plan("IVSYSD2KT_VIEW36", *R, *W, *F, *view, V, true, true, *heads);
}

// End views 4 and 5 of SD2, with the same choice of values as in SD1: its V35 to V51 are V37 to
// V53 here.
void IVSYSD2KT_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                      double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                      double* V21, double* V22, double* V24, double* V26, double* V27, double* V30, double* V37,
                      double* V38, double* V39, double* V40, double* V41, double* V42, double* V43, double* V44,
                      double* V45, double* V46, double* V47, double* V48, double* V49, double* V50, double* V51,
                      double* V52, double* V53, double* V55, double* V56, double* V57, double* V58, double* V59,
                      double* V61, double* V62, const int32_t* heads) {
    // V(54) and V(60) are absent, and so are V(32) and V(33). sd2End must not look any of them up.
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {17, V17}, {18, V18},
                   {19, V19}, {20, V20}, {21, V21}, {22, V22}, {24, V24}, {26, V26}, {27, V27}, {30, V30},
                   {37, V37}, {38, V38}, {39, V39}, {40, V40}, {41, V41}, {42, V42}, {43, V43}, {44, V44},
                   {45, V45}, {46, V46}, {47, V47}, {48, V48}, {49, V49}, {50, V50}, {51, V51}, {52, V52},
                   {53, V53}, {55, V55}, {56, V56}, {57, V57}, {58, V58}, {59, V59}, {61, V61}, {62, V62}};
    sd::sd2End("IVSYSD2KT_VIEW45", *R, *W, *F, *view, V, true, *heads);
}

// The coloured SD2 model also takes the motor code, as characters and a length, so the text needs
// no terminator.
void IVSYSD2KT_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19, double* V20, double* V22, double* V23, double* V25,
                      double* V26, double* V29, double* V30, double* V32, double* V33, double* V34, double* V35,
                      double* V37, double* V38, double* V39, double* V40, double* V41, double* V42, double* V43,
                      double* V44, double* V45, double* V46, double* V47, double* V48, double* V49, double* V50,
                      double* V51, double* V52, double* V53, double* V54, double* V55, double* V56, double* V58,
                      double* V59, double* V60, double* V61, double* V62, char* code, int32_t codeLength) {
    // Matches the reads of sd2Coloured with a ring number for number. V(28) is missing here,
    // though the SD1 model takes it, because SD2 fills no XG.
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {19, V19},
                   {20, V20}, {22, V22}, {23, V23}, {25, V25}, {26, V26}, {29, V29}, {30, V30}, {32, V32}, {33, V33},
                   {34, V34}, {35, V35}, {37, V37}, {38, V38}, {39, V39}, {40, V40}, {41, V41}, {42, V42}, {43, V43},
                   {44, V44}, {45, V45}, {46, V46}, {47, V47}, {48, V48}, {49, V49}, {50, V50}, {51, V51}, {52, V52},
                   {53, V53}, {54, V54}, {55, V55}, {56, V56}, {58, V58}, {59, V59}, {60, V60}, {61, V61}, {62, V62}};
    // At most three characters of the code are taken: a length of 8 gives the first three, a
    // length of 1 gives one, which sd2Coloured then pads with blanks.
    sd::colouredDriver("IVSYSD2KT_SOLID11", "IVSYSD2KT", *P,
                       sd::sd2Coloured(V, std::string(code, static_cast<size_t>(std::min(codeLength, 3))), true));
}

// The fixed SD2 model. The arguments are again out of order, and not in the SD1 order either: V57
// and V56 stand before V53, while V32 and V33 come near the end.
void IVSYSD2KT_VIEW13(int32_t* P, double* V11, double* V13, double* V12, double* V14, double* V15, double* V34,
                      double* V60, double* V23, double* V18, double* V16, double* V20, double* V22, double* V28,
                      double* V26, double* V25, double* V30, double* V29, double* V24, double* V57, double* V56,
                      double* V53, double* V58, double* V59, double* V19, double* V32, double* V33, double* V55,
                      double* V54) {
    // As in SD1, the slots V(17) are not passed. V(57) is in this table although the coloured
    // model does without it.
    const Values V{{11, V11}, {13, V13}, {12, V12}, {14, V14}, {15, V15}, {34, V34}, {60, V60},
                   {23, V23}, {18, V18}, {16, V16}, {20, V20}, {22, V22}, {28, V28}, {26, V26},
                   {25, V25}, {30, V30}, {29, V29}, {24, V24}, {57, V57}, {56, V56}, {53, V53},
                   {58, V58}, {59, V59}, {19, V19}, {32, V32}, {33, V33}, {55, V55}, {54, V54}};
    sd::fixedWrapper(sd::sd2Fixed, "IVSYSD2KT_SOLID13", *P, V, true);
}

// The SD2 side view without a ring. Here the KTO numbering parts from KT after V53: V54 is the KT
// family's V60.
void IVSYSD2KTO_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                      double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                      double* V29, double* V30, double* V32, double* V33, double* V34, double* V38, double* V40,
                      double* V47, double* V48, double* V49, double* V53, double* V54, double* V55, double* V56,
                      const int32_t* heads) {
    // The shift is six again, from a different start: V54 goes under 60, V55 under 61 and V56
    // under 62. The ring numbers 54 to 58 have no entry.
    const Values V{{12, V12}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {22, V22}, {23, V23}, {24, V24}, {25, V25},
                   {26, V26}, {28, V28}, {29, V29}, {30, V30}, {32, V32}, {33, V33}, {34, V34}, {38, V38}, {40, V40},
                   {47, V47}, {48, V48}, {49, V49}, {53, V53}, {60, V54}, {61, V55}, {62, V56}};
    sd::sd2Side("IVSYSD2KTO_VIEW2", *R, *W, *F, 1, V, false, *heads);
}

// View 7 of the same variant; V39 replaces V38 among the arguments.
void IVSYSD2KTO_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V15, double* V16, double* V17,
                      double* V18, double* V22, double* V23, double* V24, double* V25, double* V26, double* V28,
                      double* V29, double* V30, double* V32, double* V33, double* V34, double* V39, double* V40,
                      double* V47, double* V48, double* V49, double* V53, double* V54, double* V55, double* V56,
                      const int32_t* heads) {
    // V39 under 38 serves the side, and V54 to V56 under 60 to 62 serve the variant. The two
    // changes do not depend on each other, and losing either would give sd2Side a wrong or missing
    // value.
    const Values V{{12, V12}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {22, V22}, {23, V23}, {24, V24}, {25, V25},
                   {26, V26}, {28, V28}, {29, V29}, {30, V30}, {32, V32}, {33, V33}, {34, V34}, {38, V39}, {40, V40},
                   {47, V47}, {48, V48}, {49, V49}, {53, V53}, {60, V54}, {61, V55}, {62, V56}};
    sd::sd2Side("IVSYSD2KTO_VIEW7", *R, *W, *F, -1, V, false, *heads);
}

// Takes V35 and bossStands beyond the shared plan values, as the SD1 variant takes V33 and
// bossStands.
void IVSYSD2KTO_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V17, double* V18,
                       double* V20, double* V21, double* V23, double* V24, double* V25, double* V26, double* V28,
                       double* V29, double* V31, double* V32, double* V33, double* V34, double* V35, double* V41,
                       double* V42, double* V50, double* V51, double* V53, double* V54, double* V55,
                       const int32_t* heads, bool bossStands) {
    // V(35) is the value sd2Coloured stores as DB, V(33) in SD1. The KT plan table lacks it, so
    // sd2Plan can count on it only without a ring. V54 and V55 go under 60 and 61.
    const Values V{{11, V11}, {17, V17}, {18, V18}, {20, V20}, {21, V21}, {23, V23}, {24, V24}, {25, V25},
                   {26, V26}, {28, V28}, {29, V29}, {31, V31}, {32, V32}, {33, V33}, {34, V34}, {35, V35},
                   {41, V41}, {42, V42}, {50, V50}, {51, V51}, {53, V53}, {60, V54}, {61, V55}};
    sd::sd2Plan("IVSYSD2KTO_VIEW36", *R, *W, *F, *view, V, false, bossStands, *heads);
}

// End views without a ring. V54 is not an argument: it would be number 60, which the KT end views
// leave out too.
void IVSYSD2KTO_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                       double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                       double* V21, double* V22, double* V24, double* V26, double* V27, double* V30, double* V37,
                       double* V38, double* V39, double* V40, double* V41, double* V42, double* V43, double* V44,
                       double* V45, double* V46, double* V47, double* V48, double* V49, double* V50, double* V51,
                       double* V52, double* V53, double* V55, double* V56, const int32_t* heads) {
    // V55 and V56 go under 61 and 62. Nothing is entered from 54 to 60, so what sd2End reads there
    // has to depend on its ring flag.
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {19, V19},
                   {20, V20}, {21, V21}, {22, V22}, {24, V24}, {26, V26}, {27, V27}, {30, V30}, {37, V37}, {38, V38},
                   {39, V39}, {40, V40}, {41, V41}, {42, V42}, {43, V43}, {44, V44}, {45, V45}, {46, V46}, {47, V47},
                   {48, V48}, {49, V49}, {50, V50}, {51, V51}, {52, V52}, {53, V53}, {61, V55}, {62, V56}};
    sd::sd2End("IVSYSD2KTO_VIEW45", *R, *W, *F, *view, V, false, *heads);
}

// The coloured model without a ring, ending at V56 before the code text and its length.
void IVSYSD2KTO_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                       double* V17, double* V18, double* V19, double* V20, double* V22, double* V23, double* V25,
                       double* V26, double* V29, double* V30, double* V32, double* V33, double* V34, double* V35,
                       double* V37, double* V38, double* V39, double* V40, double* V41, double* V42, double* V43,
                       double* V44, double* V45, double* V46, double* V47, double* V48, double* V49, double* V50,
                       double* V51, double* V52, double* V53, double* V54, double* V55, double* V56, char* code,
                       int32_t codeLength) {
    // V54, V55 and V56 reach KH, DH and N through 60, 61 and 62. Left under 54 to 56 they would
    // not be read at all, because sd2Coloured reads those numbers only with a ring.
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {17, V17}, {18, V18},
                   {19, V19}, {20, V20}, {22, V22}, {23, V23}, {25, V25}, {26, V26}, {29, V29}, {30, V30},
                   {32, V32}, {33, V33}, {34, V34}, {35, V35}, {37, V37}, {38, V38}, {39, V39}, {40, V40},
                   {41, V41}, {42, V42}, {43, V43}, {44, V44}, {45, V45}, {46, V46}, {47, V47}, {48, V48},
                   {49, V49}, {50, V50}, {51, V51}, {52, V52}, {53, V53}, {60, V54}, {61, V55}, {62, V56}};
    // As for SD1, the KT family name goes with the KTO model name, and the code is cut to three
    // characters before sd2Coloured pads it.
    sd::colouredDriver("IVSYSD2KTO_SOLID11", "IVSYSD2KT", *P,
                       sd::sd2Coloured(V, std::string(code, static_cast<size_t>(std::min(codeLength, 3))), false));
}

// Like the SD1 variant, it has no P, and it takes neither ring values nor the code text.
void IVSYSD2KTO_VIEW13(double* V11, double* V13, double* V12, double* V14, double* V15, double* V34, double* V54,
                       double* V23, double* V18, double* V16, double* V20, double* V22, double* V28, double* V26,
                       double* V25, double* V30, double* V29, double* V24, double* V53, double* V19, double* V32,
                       double* V33) {
    // V54 goes under 60, so sd2Fixed finds it where the KT table has V60. V(32) and V(33) keep
    // their numbers, as they lie before the ring values and do not shift.
    const Values V{{11, V11}, {13, V13}, {12, V12}, {14, V14}, {15, V15}, {34, V34}, {60, V54}, {23, V23},
                   {18, V18}, {16, V16}, {20, V20}, {22, V22}, {28, V28}, {26, V26}, {25, V25}, {30, V30},
                   {29, V29}, {24, V24}, {53, V53}, {19, V19}, {32, V32}, {33, V33}};
    sd::fixedWrapper(sd::sd2Fixed, "IVSYSD2KTO_SOLID13", 0, V, false);
}
