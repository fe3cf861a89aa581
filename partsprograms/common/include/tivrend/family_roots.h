// The roots of the part families, one per family, named by the family's code. Each product
// series defines its roots in its own folder; a root that no series defines yet is a null
// address here, and the part entry answers its names as not in the table.
#pragma once
#include <cstdint>

// Arguments of every root: PartControl, PartValues, PartTexts, the element length of
// PartTexts (always 80) and PartStatus.
#define TIVREND_FAMILY_ROOT_ARGS int32_t *control, double *values, char *texts, int32_t textLength, int32_t *status

// clang-format off
#define TIVREND_FAMILY_ROOTS(X)                                                                                 \
    X(IVTAGH1KT1) X(IVTAGH2KT) X(IVTAGH3KT) X(IVTAGH4KT) X(IVTAGH5KT) X(IVTAGH6KT1) X(IVTAW4KT) X(IVTAW5KT)     \
    X(IVTAGH1KT2) X(IVTAGH6KT2) X(IVTAGH7KT1) X(IVTAGH7KT2) X(IVTAGH8KT1) X(IVTAGH8KT2) X(IVTAGH9KT)          \
    X(IVTAW4KT1) X(IVTAW5KT1)                                                                                   \
    X(IVTEAN1KT) X(IVTEAN2KT) X(IVTEAN3KT) X(IVTEFU1KT) X(IVTEFU2KT) X(IVTEFU3KT) X(IVTEW1KT)                  \
    X(IVTIGH1KT) X(IVTIGH2KT) X(IVTIGH3KT)                                                                      \
    X(IVTOAN1KT1) X(IVTOAN1KT2) X(IVTOAN1KT3) X(IVTOAN2KT1) X(IVTOAN2KT2)                                       \
    X(IVTUGH1KT) X(IVTUGH2KT) X(IVTUGH3KT) X(IVTUGH4KT) X(IVTUGH4KT1) X(IVTUGH5KT) X(IVTUGH5KT1)               \
    X(IVTUFUKT) X(IVTUGH6KT) X(IVTUGH7KT)                                                                       \
    X(IVDMGH1KT) X(IVDMGH3KT) X(IVDMGH4KT) X(IVDMGH5KT) X(IVDMKBKKT) X(IVDMKGKKT) X(IVDMKLKKT) X(IVDMKUGKT)    \
    X(IVDMZWSKT) X(IVDMKURKT)                                                                                   \
    X(IVMABREKT) X(IVMABRE2KT) X(IVMABRFBKT) X(IVMABRHLKT) X(IVMAHL2KT) X(IVMAHL3KT) X(IVMABRZKT)              \
    X(IVMAFB1KT) X(IVMAFB2KT) X(IVMAFB3KT) X(IVMAIGKT) X(IVMARSKT) X(IVMASHKT) X(IVMATGKT) X(IVMAWEKT)         \
    X(IVSYSD1KT) X(IVSYSD1KTO) X(IVSYSD2KT) X(IVSYSD2KTO) X(IVSYSD3KT) X(IVSYSD3KTO) X(IVSYSD4KT)              \
    X(IVSYSD5KT) X(IVSYSD6KT) X(IVSYSD7KT)                                                                      \
    X(IVSYFL1KT) X(IVSYFL2KT) X(IVSYFL3KT) X(IVSYFL4KT) X(IVSYSD8KT1) X(IVSYSD8KT2) X(IVSYSD8KT3)              \
    X(IVSYSD8KT4) X(IVSYSD8KT5)                                                                                 \
    X(IVSYFL5KT1) X(IVSYFL5KT2) X(IVSYFL6KT1) X(IVSYFL6KT2) X(IVSYFL6KT3) X(IVSYFL7KT) X(IVSYFL8KT)            \
    X(IVSYFL9KT) X(IVSYFL10KT)                                                                                  \
    X(IVSYKGKT1) X(IVSYKGKT2) X(IVSYKGKT3) X(IVSYVS1KT) X(IVSYVS2KT)                                            \
    X(IVSYAHKT) X(IVSYDS2KT) X(IVSYDSKT) X(IVSYFP2KT) X(IVSYFPKT) X(IVSYZDKT)
// clang-format on

#define TIVREND_DECLARE_FAMILY_ROOT(name) [[gnu::weak, gnu::visibility("hidden")]] void name(TIVREND_FAMILY_ROOT_ARGS);
TIVREND_FAMILY_ROOTS(TIVREND_DECLARE_FAMILY_ROOT)
#undef TIVREND_DECLARE_FAMILY_ROOT
