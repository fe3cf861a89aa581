// The decimal-comma locale of the locale tests: de_DE.UTF-8, built by localedef into the build
// folder (see CMakeLists.txt). glibc looks a locale name up in LOCPATH at every setlocale.
#pragma once
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace ivelt::testing {

constexpr const char* kCommaLocale = "de_DE.UTF-8";
constexpr const char* kCommaLocalePath = MERU_COMMA_LOCALE_PATH;

// Switches the C locale's category to the comma locale; false when it cannot be loaded or does
// not write a decimal comma.
inline bool setCommaLocale(int category) {
    setenv("LOCPATH", kCommaLocalePath, 1);
    if (!std::setlocale(category, kCommaLocale)) return false;
    return std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

}  // namespace ivelt::testing
