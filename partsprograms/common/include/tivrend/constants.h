// Constants of the routines that were single-precision values: the exact doubles they widen to.
// Drawings and solids depend on these values, so they are used as they stand.
#pragma once

namespace tivrend {

constexpr double kDegToRad = 0.017453292384743690;    // 0.017453292
constexpr double kHalfSqrt3 = 0.8659999966621399;     // 0.866
constexpr double kSqrt3 = 1.7319999933242798;         // 1.732
constexpr double kTwoSqrt3 = 3.4639999866485596;      // 3.464
constexpr double kRedRingInner = 0.8399999737739563;  // 0.84
constexpr double kThreadCore = 0.8600000143051147;    // 0.86: core of a thread seen end-on
constexpr double kRad60 = 1.0471975430846214;         // 60 degrees
constexpr double kRad30 = 0.5235987715423107;         // 30 degrees
constexpr double kRad45 = 0.7853981573134661;         // 45 degrees
constexpr double kSingle0p1 = 0.10000000149011612;    // 0.1
constexpr double kSingle0p2 = 0.20000000298023224;    // 0.2
constexpr double kSingle0p8 = 0.800000011920929;      // 0.8
constexpr double kSingle2p7 = 2.700000047683716;      // 2.7

}  // namespace tivrend
