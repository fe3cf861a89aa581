// Line and number reading shared by the command-file readers (CADBAS command files, mould-parts
// element files): lines end at LF (a CR before it is dropped), a last line without a line feed is
// still a line, and numbers are read like atoi/atof but independently of the process locale.
#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "MRISOExport.h"

namespace mriso {

enum class LineRead { Line, TooLong, End };

// The longest line the readers take, without its line end.
constexpr std::size_t kCommandLineLimit = 1023;

// Reads the next line into line (without CR LF). A line longer than the limit gives TooLong
// (the stream is then left inside that line); the end of the input gives End.
MRISO_API LineRead ReadCommandLine(std::istream& in, std::string& line, std::size_t limit = kCommandLineLimit);

// The leading integer or real of the text after blanks, tabs and an optional sign; 0 when none
// starts there, when it does not fit, or when it is not a finite number.
MRISO_API int LeadingInteger(std::string_view text);
MRISO_API double LeadingReal(std::string_view text);

// A real as printf's "%f" writes it in the C locale (six digits after the point).
MRISO_API std::string FixedSix(double value);

}  // namespace mriso
