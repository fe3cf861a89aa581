// Fixed-width texts of the parts programs: blank-padded, not NUL-terminated, with their length
// passed beside them. These are the text operations the routines use in place of a language's
// own: moves that pad or cut, fills, comparisons that ignore trailing blanks, the trimmed
// length and left adjustment.
#pragma once
#include <cstdint>
#include <cstring>

namespace tivrend {

// Copies src into dst, cut to dst's length or padded with blanks; the two may overlap.
void TextMove(char* dst, int32_t dstLen, const char* src, int32_t srcLen);
// Sets every character of the text to c.
void TextFill(char* text, int32_t len, char c = ' ');
// Compares as if the shorter text were padded with blanks: <0, 0 or >0 (bytes unsigned).
int TextCompare(const char* a, int32_t aLen, const char* b, int32_t bLen);
inline bool TextEqual(const char* a, int32_t aLen, const char* b, int32_t bLen) {
    return TextCompare(a, aLen, b, bLen) == 0;
}
// Length without the trailing blanks.
int32_t TextTrimmedLength(const char* text, int32_t len);
// Moves the text left over its leading blanks, which reappear at its end.
void TextAdjustLeft(char* text, int32_t len);
// Characters first to last (1-based, inclusive) of a text of length len; checked against the
// text's bounds (a range with first > last is empty and always allowed).
char* Substring(char* text, int32_t len, int32_t first, int32_t last);

// A text of N characters in a routine's own storage, blank-filled.
template <int32_t N>
struct FixedText {
    static_assert(N > 0);
    char c[N];
    FixedText() { TextFill(c, N); }
    explicit FixedText(const char* literal) { assign(literal); }
    void assign(const char* literal) { TextMove(c, N, literal, static_cast<int32_t>(std::strlen(literal))); }
    char* data() { return c; }
    const char* data() const { return c; }
    static constexpr int32_t length() { return N; }
};

}  // namespace tivrend
