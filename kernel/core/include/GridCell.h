// A cube of a grid in space by its three numbers, and its hash: the look-ups that file points by
// the cell they lie in.
#pragma once
#include <cstddef>
#include <cstdint>

namespace mriso {

struct GridCell {
    int64_t x, y, z;
    bool operator==(const GridCell& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct GridCellHash {
    std::size_t operator()(const GridCell& c) const {
        uint64_t h = uint64_t(c.x) * 0x9E3779B97F4A7C15ull;
        h ^= uint64_t(c.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= uint64_t(c.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        return std::size_t(h);
    }
};

}  // namespace mriso
