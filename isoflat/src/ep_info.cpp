// Information points: bill-of-material and connection points. The bodies live in info_bodies.h.
#include "info_bodies.h"
#include "mriso13584w/entrypoints.h"

using isoflat::TextArg;
using isoflat::TwelveTexts;

// The third argument is handed to the kernel all the same, in spite of its name. As in the other
// entry points here, the pointers are read before the check for a kernel object, so they must be
// valid even without one.
int32_t INFGE_1(int32_t* point, int32_t* number, int32_t* unused, int32_t* cad) {
    return isoflat::InfGe1(theISOEngine, *point, *number, *unused, *cad);
}

int32_t INFGE_2(int32_t* placement, int32_t* number, int32_t* cad) {
    return isoflat::InfGe2(theISOEngine, *placement, *number, *cad);
}

// The count is read here while the list stays an address; it must hold at least *count ids.
// InfGe2Mf puts the arguments into the kernel's order.
int32_t INFGE2_MF(int32_t* placement, int32_t* number, int32_t* cad, int32_t* placements, int32_t* count) {
    return isoflat::InfGe2Mf(theISOEngine, *placement, *number, *cad, placements, *count);
}

// The text is not trimmed: "AB" padded to a length of 5 keeps its three blanks, and the kernel is
// told size 6, the closing NUL included. A zero or negative length gives an empty text of size 1.
int32_t INFAD_1(int32_t* bomPoint, const char* text, int32_t textLen) {
    return isoflat::InfAd1(theISOEngine, *bomPoint, TextArg{text, textLen});
}

// Prepares its text just as INFAD_1 does and differs only in the kernel method it reaches.
int32_t INFAD_2(int32_t* bomPoint, const char* text, int32_t textLen) {
    return isoflat::InfAd2(theISOEngine, *bomPoint, TextArg{text, textLen});
}

void INFAD_BOMINFO(int32_t* bomPoint, const char* t1, int32_t t1Len, const char* t2, int32_t t2Len, const char* t3,
                   int32_t t3Len, const char* t4, int32_t t4Len, const char* t5, int32_t t5Len, const char* t6,
                   int32_t t6Len, const char* t7, int32_t t7Len, const char* t8, int32_t t8Len, const char* t9,
                   int32_t t9Len, const char* t10, int32_t t10Len, const char* t11, int32_t t11Len, const char* t12,
                   int32_t t12Len, int32_t* flag) {
    // Text n lands in slot n-1, and the body hands the slots on in that order, so a swapped pair
    // would compile and fill the wrong field. The body trims each text: "  M12 " with length 6
    // becomes "M12", and an all-blank one becomes a single blank.
    const TwelveTexts texts{{{t1, t1Len},
                             {t2, t2Len},
                             {t3, t3Len},
                             {t4, t4Len},
                             {t5, t5Len},
                             {t6, t6Len},
                             {t7, t7Len},
                             {t8, t8Len},
                             {t9, t9Len},
                             {t10, t10Len},
                             {t11, t11Len},
                             {t12, t12Len}}};
    isoflat::InfAdBomInfo(theISOEngine, *bomPoint, texts, *flag);
}

// Without a kernel object, or when the kernel throws, the result is -1 and not the 0 that the
// other id-returning entry points give.
int32_t INFAD_PARTINFO(int32_t* bomPoint, const char* t1, int32_t t1Len, const char* t2, int32_t t2Len, const char* t3,
                       int32_t t3Len, const char* t4, int32_t t4Len, const char* t5, int32_t t5Len, const char* t6,
                       int32_t t6Len, const char* t7, int32_t t7Len, const char* t8, int32_t t8Len, const char* t9,
                       int32_t t9Len, const char* t10, int32_t t10Len, const char* t11, int32_t t11Len, const char* t12,
                       int32_t t12Len, int32_t* flag) {
    // The array holds addresses and lengths only. The copies are made inside the guarded call, so
    // a failed allocation there is logged instead of leaving through the C interface.
    const TwelveTexts texts{{{t1, t1Len},
                             {t2, t2Len},
                             {t3, t3Len},
                             {t4, t4Len},
                             {t5, t5Len},
                             {t6, t6Len},
                             {t7, t7Len},
                             {t8, t8Len},
                             {t9, t9Len},
                             {t10, t10Len},
                             {t11, t11Len},
                             {t12, t12Len}}};
    return isoflat::InfAdPartInfo(theISOEngine, *bomPoint, texts, *flag);
}

// These three texts are cut at their length or first NUL but not trimmed: padding blanks stay, and
// an empty text stays empty instead of becoming a single blank.
void INFAD_PARAM(int32_t* bomPoint, int32_t* value1, int32_t* value2, const char* t1, int32_t t1Len, const char* t2,
                 int32_t t2Len, const char* t3, int32_t t3Len) {
    isoflat::InfAdParam(theISOEngine, *bomPoint, *value1, *value2, {t1, t1Len}, {t2, t2Len}, {t3, t3Len});
}

// Takes neither a point id nor a flag, unlike the two twelve-text calls above; the trimmed texts
// go to the kernel's CreateASMBOM.
void INFAD_ASMINFO(const char* t1, int32_t t1Len, const char* t2, int32_t t2Len, const char* t3, int32_t t3Len,
                   const char* t4, int32_t t4Len, const char* t5, int32_t t5Len, const char* t6, int32_t t6Len,
                   const char* t7, int32_t t7Len, const char* t8, int32_t t8Len, const char* t9, int32_t t9Len,
                   const char* t10, int32_t t10Len, const char* t11, int32_t t11Len, const char* t12, int32_t t12Len) {
    const TwelveTexts texts{{{t1, t1Len},
                             {t2, t2Len},
                             {t3, t3Len},
                             {t4, t4Len},
                             {t5, t5Len},
                             {t6, t6Len},
                             {t7, t7Len},
                             {t8, t8Len},
                             {t9, t9Len},
                             {t10, t10Len},
                             {t11, t11Len},
                             {t12, t12Len}}};
    isoflat::InfAdAsmInfo(theISOEngine, texts);
}
