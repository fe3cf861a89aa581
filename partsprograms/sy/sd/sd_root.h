// The root of the SD families IVSYSD1KT to IVSYSD7KT and their O variants, on the root procedure
// of the TE series: the family's 2D set, its values V(11) to V(n) but one, its six BOM texts from
// PartTexts(n + 1) (IVSYSD2KT and IVSYSD2KTO one further, after their motor code text), the
// information record D below the origin (views 2, 4, 5, 7 and the model; D is V(15) or V(14)) or
// half the width V(11) below it (views 3 and 6), and the hand-over by view and mode.
#pragma once
#include <cstdint>
#include <string>

#include "sy_root.h"

namespace tivrend::sy::sd {

// The row of one SD family: its set name (setLength characters), last value, the value it does
// not read, the element of its information offset (15 or 14), its hand-over and whether a motor
// code text follows the values.
te::Family sdFamily(const char* setName, int lastValue, int skippedValue, int offsetElement,
                    bool (*handOver)(const Request&), bool codeText = false, int32_t setLength = 10);

// What a hand-over starts from: a copy of the request's values, which the routines take by
// address, and the width, font and reference point of the 2D routines.
struct Call {
    Request c;
    int32_t W, F, R;
    explicit Call(const Request& r) : c(r), W(r.width), F(r.font), R(r.point2d) {}
    double* V(int32_t k) { return c.v.at(k); }
};

// The first three characters of PartTexts(k): the motor code text of a family.
std::string codeText(const Request& r, int32_t k);

// The fixed-colour model (code 13) of SD1 and SD2 draws no slots, but its hub is the one that holds
// them: the slots V(17) narrower than the hub V(18), as the coloured model and the views ask (a hub
// far narrower came out flat).
void checkFixedModelSlots(const char* family, const Request& r);

}  // namespace tivrend::sy::sd
