// The parameter parsers of the STEP reader, the keyword functions of complex records and the
// string helpers shared with the other text readers. Each parser takes the rest of a parameter
// text and removes from its front what it has read; malformed text throws STEPParseError.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "MRISOExport.h"

class MRISO_API STEPParseError : public std::runtime_error {
public:
    explicit STEPParseError(const std::string& what) : std::runtime_error(what) {}
};

// Geometry no model can hold: a value beyond what the kernel represents (a radius beyond the model
// space, a weight or knot that single precision loses) or a shape without extent (a radius of 0,
// a placement whose axis and reference direction are parallel). Unlike a face that merely could
// not be built, it refuses the whole file.
class MRISO_API STEPGeometryError : public STEPParseError {
public:
    explicit STEPGeometryError(const std::string& what) : STEPParseError(what) {}
};

// Reference number of "*" (a derived attribute) and of "$" (an omitted optional attribute).
constexpr int kSTEPDerived = -1;
constexpr int kSTEPOmitted = -2;

// Blank (" " only) trimming at both ends; a text of blanks only gives the empty text.
MRISO_API std::string TrimBlanks(std::string text);
MRISO_API std::string ToUpper(std::string text);
// Removes leading blanks and tabs; throws when nothing else is left.
MRISO_API void TrimLeading(std::string& text);

// Skip blanks; consume the delimiter when it comes next and return true, else leave the text and
// return false. Empty text (or blanks only) throws.
MRISO_API bool ExpectOpenParen(std::string& text);
MRISO_API bool ExpectCloseParen(std::string& text);
MRISO_API bool ExpectComma(std::string& text);

// One unquoted value up to the next "," or ")" outside quotes, blank-trimmed; the delimiter stays.
// Without a delimiter the whole (untrimmed) text is returned and the text emptied.
MRISO_API std::string NextToken(std::string& text);
// "#n" gives n, "*" gives kSTEPDerived; anything else throws.
MRISO_API int ParseReference(std::string& text);
// As ParseReference, and "$" gives kSTEPOmitted.
MRISO_API int ParseOptionalReference(std::string& text);
// ".T.", ".t.", ".TRUE.", ".true." give true; every other value false.
MRISO_API bool ParseBoolean(std::string& text);
// The leading number of the value; "$" and an empty value give 0. A value that is not a finite
// number where one starts throws.
MRISO_API int ParseInteger(std::string& text);
// The value read whole as a real ("1.", "-2.5E2"); "$" and an empty value give 0. A value that is
// not a finite number as a whole ("2-0.", "0x1p2", "1e999") throws.
MRISO_API double ParseReal(std::string& text);
// A quoted text; a doubled apostrophe stands for one apostrophe. A value that does not start with
// an apostrophe ("$", "*") is consumed as a token and gives the empty text.
MRISO_API std::string ParseString(std::string& text);

// Position just after the "(" that follows the keyword (blanks and tabs between), or -1. The
// keyword must start a name: "B_SPLINE_CURVE" is not found inside "RATIONAL_B_SPLINE_CURVE".
MRISO_API int FindKeyword(const std::string& keyword, const std::string& text);
// The text inside the keyword's balanced parentheses; false (parameters unchanged) without the
// keyword; unbalanced parentheses throw.
MRISO_API bool ExtractKeywordParams(const std::string& keyword, const std::string& text, std::string& parameters);

// Where the list item that starts at `from` ends: at the first "," or ")" outside quoted texts
// and nested parentheses, or at the end of the text.
MRISO_API size_t ListItemEnd(const std::string& text, size_t from);

// Reads a list "( item, item ... )" calling item(text) for each; "()" is an empty list. Each item
// is read from a copy of its own text, and the list's text is removed once at the end, so that a
// list costs time in proportion to its length (erasing each item from the front of the rest would
// make a long list quadratic). An item that leaves text unread ends the list there, as a missing
// comma does.
template <class Item>
void ParseList(std::string& text, Item item) {
    ExpectOpenParen(text);
    if (ExpectCloseParen(text)) return;
    size_t at = 0;
    for (;;) {
        const size_t end = ListItemEnd(text, at);
        std::string piece = text.substr(at, end - at);
        item(piece);
        if (piece.find_first_not_of(' ') != std::string::npos) {
            text = piece + text.substr(end);
            ExpectCloseParen(text);
            return;
        }
        at = end;
        if (at == text.size() || text[at] != ',') break;
        ++at;
    }
    text.erase(0, at);
    ExpectCloseParen(text);
}

// Reads a list of references "(#1, #2 ...)" into numbers.
inline void ParseReferenceList(std::string& text, std::vector<int>& numbers) {
    ParseList(text, [&](std::string& t) { numbers.push_back(ParseReference(t)); });
}
