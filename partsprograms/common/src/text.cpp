/*
 * Works on texts given as a pointer and a length, padded with blanks and without a terminating
 * zero. Copies are cut or padded to the target's length, and comparison disregards trailing
 * blanks, so texts of different lengths can be mixed.
 */
#include "tivrend/text.h"

#include <algorithm>
#include <string>

#include "tivrend/checked.h"

namespace tivrend {

namespace {
// A negative length counts as empty; cast to size_t it would become a huge count.
int32_t clampLength(int32_t len) { return std::max<int32_t>(len, 0); }
}  // namespace

void TextMove(char* dst, int32_t dstLen, const char* src, int32_t srcLen) {
    dstLen = clampLength(dstLen);
    srcLen = clampLength(srcLen);
    int32_t n = std::min(dstLen, srcLen);
    if (n > 0) std::memmove(dst, src, static_cast<size_t>(n));
    if (dstLen > n) std::memset(dst + n, ' ', static_cast<size_t>(dstLen - n));
}

void TextFill(char* text, int32_t len, char c) {
    if (len > 0) std::memset(text, c, static_cast<size_t>(len));
}

int TextCompare(const char* a, int32_t aLen, const char* b, int32_t bLen) {
    aLen = clampLength(aLen);
    bLen = clampLength(bLen);
    int32_t n = std::max(aLen, bLen);
    for (int32_t i = 0; i < n; ++i) {
        // Unsigned bytes sort codes above 127 after ASCII, whether or not char is signed.
        auto ca = static_cast<unsigned char>(i < aLen ? a[i] : ' ');
        auto cb = static_cast<unsigned char>(i < bLen ? b[i] : ' ');
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
}

int32_t TextTrimmedLength(const char* text, int32_t len) {
    len = clampLength(len);
    while (len > 0 && text[len - 1] == ' ') --len;
    return len;
}

void TextAdjustLeft(char* text, int32_t len) {
    len = clampLength(len);
    int32_t lead = 0;
    while (lead < len && text[lead] == ' ') ++lead;
    if (lead == 0 || lead == len) return;
    // With "  AB " lead is 2: three characters move down over their own storage, then two blanks
    // fill the end.
    std::memmove(text, text + lead, static_cast<size_t>(len - lead));
    std::memset(text + len - lead, ' ', static_cast<size_t>(lead));
}

char* Substring(char* text, int32_t len, int32_t first, int32_t last) {
    // An empty range such as (5:4) skips the bounds check and yields the text's start.
    if (first > last) return text;
    if (first < 1 || last > len) {
        throw PartFault("Substring (" + std::to_string(first) + ":" + std::to_string(last) +
                        ") outside a text of length " + std::to_string(len));
    }
    return text + (first - 1);
}

}  // namespace tivrend
