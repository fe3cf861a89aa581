// The table of part names in test order. Every entry is the family code followed by a blank,
// except the telling entries: IVTAGH9KT and IVMAIGKT need two blanks, IVMABRE2KT, IVMAHL2KT and
// IVMAHL3KT match whatever follows their code, and the names IVSYKGKT1O, IVSYKGKT2O and
// IVSYKGKT3O select the roots of the names without the O.
#include "tivrend/part_table.h"
#include "tivrend/family_roots.h"

namespace tivrend {

namespace {

#define E(key, root) \
    PartEntry { key, #root, root }

const PartEntry kTable[] = {
    E("IVTAGH1KT1 ", IVTAGH1KT1),  // 1
    E("IVTAGH1KT2 ", IVTAGH1KT2),  // 2
    E("IVTAGH2KT ", IVTAGH2KT),    // 3
    E("IVTAGH3KT ", IVTAGH3KT),    // 4
    E("IVTAGH4KT ", IVTAGH4KT),    // 5
    E("IVTAGH5KT ", IVTAGH5KT),    // 6
    E("IVTAGH6KT1 ", IVTAGH6KT1),  // 7
    E("IVTAGH6KT2 ", IVTAGH6KT2),  // 8
    E("IVTAGH7KT1 ", IVTAGH7KT1),  // 9
    E("IVTAGH7KT2 ", IVTAGH7KT2),  // 10
    E("IVTAGH8KT1 ", IVTAGH8KT1),  // 11
    E("IVTAGH8KT2 ", IVTAGH8KT2),  // 12
    E("IVTAGH9KT  ", IVTAGH9KT),   // 13
    E("IVTAW4KT ", IVTAW4KT),      // 14
    E("IVTAW4KT1 ", IVTAW4KT1),    // 15
    E("IVTAW5KT ", IVTAW5KT),      // 16
    E("IVTAW5KT1 ", IVTAW5KT1),    // 17
    E("IVTEAN1KT ", IVTEAN1KT),    // 18
    E("IVTEAN2KT ", IVTEAN2KT),    // 19
    E("IVTEAN3KT ", IVTEAN3KT),    // 20
    E("IVTEFU1KT ", IVTEFU1KT),    // 21
    E("IVTEFU2KT ", IVTEFU2KT),    // 22
    E("IVTEFU3KT ", IVTEFU3KT),    // 23
    E("IVTEW1KT ", IVTEW1KT),      // 24
    E("IVTIGH1KT ", IVTIGH1KT),    // 25
    E("IVTIGH2KT ", IVTIGH2KT),    // 26
    E("IVTIGH3KT ", IVTIGH3KT),    // 27
    E("IVTOAN1KT1 ", IVTOAN1KT1),  // 28
    E("IVTOAN1KT2 ", IVTOAN1KT2),  // 29
    E("IVTOAN1KT3 ", IVTOAN1KT3),  // 30
    E("IVTOAN2KT1 ", IVTOAN2KT1),  // 31
    E("IVTOAN2KT2 ", IVTOAN2KT2),  // 32
    E("IVTUFUKT ", IVTUFUKT),      // 33
    E("IVTUGH1KT ", IVTUGH1KT),    // 34
    E("IVTUGH2KT ", IVTUGH2KT),    // 35
    E("IVTUGH3KT ", IVTUGH3KT),    // 36
    E("IVTUGH4KT ", IVTUGH4KT),    // 37
    E("IVTUGH4KT1 ", IVTUGH4KT1),  // 38
    E("IVTUGH5KT ", IVTUGH5KT),    // 39
    E("IVTUGH5KT1 ", IVTUGH5KT1),  // 40
    E("IVTUGH6KT ", IVTUGH6KT),    // 41
    E("IVTUGH7KT ", IVTUGH7KT),    // 42
    E("IVDMGH1KT ", IVDMGH1KT),    // 43
    E("IVDMGH3KT ", IVDMGH3KT),    // 44
    E("IVDMGH4KT ", IVDMGH4KT),    // 45
    E("IVDMGH5KT ", IVDMGH5KT),    // 46
    E("IVDMKBKKT ", IVDMKBKKT),    // 47
    E("IVDMKGKKT ", IVDMKGKKT),    // 48
    E("IVDMKLKKT ", IVDMKLKKT),    // 49
    E("IVDMKUGKT ", IVDMKUGKT),    // 50
    E("IVDMZWSKT ", IVDMZWSKT),    // 51
    E("IVDMKURKT ", IVDMKURKT),    // 52
    E("IVMABREKT ", IVMABREKT),    // 53
    E("IVMABRE2KT", IVMABRE2KT),   // 54
    E("IVMABRFBKT ", IVMABRFBKT),  // 55
    E("IVMABRHLKT ", IVMABRHLKT),  // 56
    E("IVMAHL2KT", IVMAHL2KT),     // 57
    E("IVMAHL3KT", IVMAHL3KT),     // 58
    E("IVMABRZKT ", IVMABRZKT),    // 59
    E("IVMAFB1KT ", IVMAFB1KT),    // 60
    E("IVMAFB2KT ", IVMAFB2KT),    // 61
    E("IVMAFB3KT ", IVMAFB3KT),    // 62
    E("IVMAIGKT  ", IVMAIGKT),     // 63
    E("IVMARSKT ", IVMARSKT),      // 64
    E("IVMASHKT ", IVMASHKT),      // 65
    E("IVMATGKT ", IVMATGKT),      // 66
    E("IVMAWEKT ", IVMAWEKT),      // 67
    E("IVSYAHKT ", IVSYAHKT),      // 68
    E("IVSYDS2KT ", IVSYDS2KT),    // 69
    E("IVSYDSKT ", IVSYDSKT),      // 70
    E("IVSYFL1KT ", IVSYFL1KT),    // 71
    E("IVSYFL2KT ", IVSYFL2KT),    // 72
    E("IVSYFL3KT ", IVSYFL3KT),    // 73
    E("IVSYFL4KT ", IVSYFL4KT),    // 74
    E("IVSYFL5KT1 ", IVSYFL5KT1),  // 75
    E("IVSYFL5KT2 ", IVSYFL5KT2),  // 76
    E("IVSYFL6KT1 ", IVSYFL6KT1),  // 77
    E("IVSYFL6KT2 ", IVSYFL6KT2),  // 78
    E("IVSYFL6KT3 ", IVSYFL6KT3),  // 79
    E("IVSYFL7KT ", IVSYFL7KT),    // 80
    E("IVSYFL8KT ", IVSYFL8KT),    // 81
    E("IVSYFL9KT ", IVSYFL9KT),    // 82
    E("IVSYFL10KT ", IVSYFL10KT),  // 83
    E("IVSYFP2KT ", IVSYFP2KT),    // 84
    E("IVSYFPKT ", IVSYFPKT),      // 85
    E("IVSYKGKT1 ", IVSYKGKT1),    // 86
    E("IVSYKGKT1O ", IVSYKGKT1),   // 87
    E("IVSYKGKT2 ", IVSYKGKT2),    // 88
    E("IVSYKGKT2O ", IVSYKGKT2),   // 89
    E("IVSYKGKT3 ", IVSYKGKT3),    // 90
    E("IVSYKGKT3O ", IVSYKGKT3),   // 91
    E("IVSYSD1KT ", IVSYSD1KT),    // 92
    E("IVSYSD1KTO ", IVSYSD1KTO),  // 93
    E("IVSYSD2KT ", IVSYSD2KT),    // 94
    E("IVSYSD2KTO ", IVSYSD2KTO),  // 95
    E("IVSYSD3KT ", IVSYSD3KT),    // 96
    E("IVSYSD3KTO ", IVSYSD3KTO),  // 97
    E("IVSYSD4KT ", IVSYSD4KT),    // 98
    E("IVSYSD5KT ", IVSYSD5KT),    // 99
    E("IVSYSD6KT ", IVSYSD6KT),    // 100
    E("IVSYSD7KT ", IVSYSD7KT),    // 101
    E("IVSYSD8KT1 ", IVSYSD8KT1),  // 102
    E("IVSYSD8KT2 ", IVSYSD8KT2),  // 103
    E("IVSYSD8KT3 ", IVSYSD8KT3),  // 104
    E("IVSYSD8KT4 ", IVSYSD8KT4),  // 105
    E("IVSYSD8KT5 ", IVSYSD8KT5),  // 106
    E("IVSYVS1KT ", IVSYVS1KT),    // 107
    E("IVSYVS2KT ", IVSYVS2KT),    // 108
    E("IVSYZDKT ", IVSYZDKT),      // 109
};

#undef E

static_assert(std::size(kTable) == 109);

}  // namespace

std::span<const PartEntry> PartTable() { return kTable; }

}  // namespace tivrend
