// The texts the TO 3D drivers pass to the models; the elements of their values come from the
// drivers' own lists.
#pragma once
#include <cstdint>
#include <string>

#include "to_arguments.h"

namespace to_test {

using namespace tivrend::to::elements;

// A style text of the drivers: the name in a 40-character field.
inline std::string styleField(const char* name) {
    std::string s(name);
    s.resize(40, ' ');
    return s;
}

// The variant code as the drivers pass it: the first three characters of the text, left-adjusted.
inline std::string variantCode(const char* text, size_t length) {
    std::string s(text, length);
    const size_t first = s.find_first_not_of(' ');
    s = first == std::string::npos ? std::string() : s.substr(first);
    s.resize(3, ' ');
    return s;
}

}  // namespace to_test
