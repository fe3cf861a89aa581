// Information entities (kind INF): the non-geometric data of a part at a point of the drawing.
// Data: the local system's record (96 bytes, its origin is the information point), then the
// header below, 8 spare bytes, and the variable part.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tessaron/internal/types.h"

struct TsInfoHeader {
    int32_t subtype;  // 1 (INFGE1), 2 (INFGE2), 3 (INFGE3)
    int32_t nValue;
    int32_t sValue;
    int32_t eOffset;  // subtype 1: where the E entries begin in the variable part
    int32_t eCount;   // subtype 1: E entries; subtype 2: values
    int32_t pOffset;  // subtype 1: where the P entries begin
    int32_t pCount;
    int32_t varLength;
};
static_assert(sizeof(TsInfoHeader) == 32);
constexpr int32_t kInfoFixed = 136;  // record, header and spare bytes before the variable part

// Stores an information entity (current attributes, marker 3/5/6 by subtype): its identifier for
// a construction entity, 0 for a drawn one, -1 attributes, -2 store.
int32_t TsKrnlGenInfo(const std::vector<unsigned char>& data, uint32_t flags);

// A decoded subtype-1 entity (tests and output): texts and entries, newest entries first.
struct TsInfoEntry {
    int32_t number1 = 0, number2 = 0;
    std::string text1, text2;
};
struct TsInfo {
    TsPlacement system;
    TsInfoHeader header;
    std::string name, hText, aText;
    std::vector<TsInfoEntry> e, p;
    std::vector<double> values;  // subtype 2
};
// 0 decoded, 1 not an information entity or malformed data.
int TsKrnlReadInfo(int32_t id, TsInfo* out);
