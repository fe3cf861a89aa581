// An RGB colour of the viewer (icon tables, the 2D drawing's colour table).
#pragma once
#include <cstdint>

namespace meru::viewer {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

}  // namespace meru::viewer
