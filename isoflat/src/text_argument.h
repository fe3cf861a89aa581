// Texts handed in by parts programs: blank-padded, of a hidden length, not NUL-terminated.
// The kernel takes C strings, so the entry points hand it bounded copies.
#pragma once
#include <cstdint>
#include <string>

namespace isoflat {

// A text argument as it arrives: its address and its hidden length.
struct TextArg {
    const char* text;
    int32_t length;
};

// The characters of the text up to its hidden length or its first NUL, whichever comes first.
// A negative length or a null address gives the empty text.
std::string BoundedText(TextArg arg);

// The bill-of-material form: BoundedText without leading and trailing blanks (only code 32 is a
// blank); an empty result becomes " ".
std::string TrimTextArgument(TextArg arg);

}  // namespace isoflat
