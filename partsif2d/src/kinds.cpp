// Names of the entity kinds as messages show them.
#include "tessaron/internal/types.h"

const char* TsKindName(int32_t kind) {
    static const char* const kNames[] = {"NTS", "PNT", "LIN", "PGN", "CIR", "ARC", "ELL", "HYP", "PAR",
                                         "CTR", "SIL", "TXT", "HAT", "GRP", "VEC", "LCS", "SET", "INF"};
    return (kind >= 0 && kind <= tk::kLast) ? kNames[kind] : kNames[0];
}
