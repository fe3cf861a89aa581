// The value set of one evaluation: one CharacteristicValue per characteristic of the table.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace meru::catalog {

inline constexpr std::size_t kMaxValueText = 159;

struct CharacteristicValue {
    std::string identifier;  // the reported identifier (up to 7 characters)
    int32_t state = -1;      // -1 undefined; otherwise the length of the value text
    int32_t type = 1;        // ValueType
    int32_t integer = 0;
    double real = 0;
    std::string text;  // at most kMaxValueText characters

    bool defined() const { return state >= 0; }
    void undefine() { state = -1; }
    // Sets the text (cut to kMaxValueText) and marks the value defined.
    void setText(std::string_view t);
};

using ValueSet = std::vector<CharacteristicValue>;

// Round half away from zero as the catalogs expect: values of 0 or less subtract 0.5 and
// truncate, others add 0.5 and truncate; out-of-range values give INT32_MIN.
int32_t roundToInt(double v);
// Truncation towards zero; out-of-range or NaN gives INT32_MIN (as the x86 conversion does).
int32_t truncToInt(double v);

}  // namespace meru::catalog
