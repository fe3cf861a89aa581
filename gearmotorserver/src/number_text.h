// Numbers of the action string, written independently of the locale with "." as separator,
// rounded to 15 significant digits, without trailing zeros.
#pragma once
#include <string>

namespace ivelt {

enum class NumberStyle {
    // 2D records: a blank before a value that is not negative, no 0 before the point
    // (" 0", " .5", "-.25", " 90", " 1E+15").
    Padded,
    // 3D records: the general form ("0", "0.5", "-0.25", "90", "1E+15").
    General,
};

// v must be finite.
std::string numberText(double v, NumberStyle style);

}  // namespace ivelt
