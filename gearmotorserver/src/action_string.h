// The group action string of the drawing server: "#GROUP#" (2D) or "#GROUP_3D#" (3D), the type
// designation, then per part "#GPART#", class name, ident number, the placement field and an
// empty field, all separated by "|".
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "number_text.h"

namespace ivelt {

inline constexpr std::string_view kErrorResult = "#ERROR#";

class ActionStringWriter {
public:
    ActionStringWriter(std::string_view header, std::string_view designation, NumberStyle style);

    // One part record; digits are the marker and the four digit fields, numbers the placement
    // (x, y, angle in 2D; x, y, z and three angles in 3D). Numbers must be finite.
    void part(std::string_view className, std::string_view identNumber, std::initializer_list<std::string_view> digits,
              std::initializer_list<double> numbers);

    const std::string& text() const { return text_; }

private:
    std::string text_;
    NumberStyle style_;
};

// A designation that would change the structure the readers see ("|", CR, LF) is refused.
bool isSafeDesignation(std::string_view designation);

}  // namespace ivelt
