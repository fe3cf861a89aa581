#include "meru/catalog/value_set.h"

#include <cmath>
#include <cstdint>

namespace meru::catalog {

void CharacteristicValue::setText(std::string_view t) {
    text.assign(t.substr(0, kMaxValueText));
    state = static_cast<int32_t>(text.size());
}

int32_t truncToInt(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
    return static_cast<int32_t>(v);
}

int32_t roundToInt(double v) { return truncToInt(v <= 0 ? v - 0.5 : v + 0.5); }

}  // namespace meru::catalog
