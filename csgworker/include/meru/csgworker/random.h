// The worker's random numbers: one linear congruential generator, so that runs repeat exactly.
#pragma once
#include <cstdint>

namespace meru::csgworker {

class CsgRandom {
public:
    // 0 .. 32767.
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

private:
    uint32_t state_ = 1;
};

}  // namespace meru::csgworker
