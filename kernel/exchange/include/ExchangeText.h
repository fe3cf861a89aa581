// Number and line formatting shared by the STEP, SAT and VRML writers. Every file they write ends
// its lines with CR LF, and no number follows the process locale. A value that is not finite is
// noted (WrittenReals.h): the export that writes it fails.
#pragma once
#include <string>

#include "MRISOExport.h"

namespace mriso::text {

constexpr const char* kLineEnd = "\r\n";

// "%.<precision>f" of printf.
MRISO_API void AppendFixed(std::string& out, double value, int precision);
MRISO_API std::string Fixed(double value, int precision);
// What a text stream writes for a double by default: "%g", six significant digits.
MRISO_API void AppendGeneral(std::string& out, double value);
// The shortest text that reads back as the same double ("0.0001234567", "1e-100").
MRISO_API void AppendShortest(std::string& out, double value);

}  // namespace mriso::text
