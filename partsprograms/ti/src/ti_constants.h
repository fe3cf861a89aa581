// Constants of the TI routines that were single-precision values: the exact doubles they widen
// to (the common ones are in tivrend/constants.h).
#pragma once

namespace tivrend::ti {

constexpr double kSingle0p7 = 0.699999988079071;    // 0.7: the shaft ends' key circle over the key
constexpr double kSingle0p84 = 0.8399999737739563;  // 0.84: core over thread, bore over outer diameter
constexpr double kSingle0p98 = 0.9800000190734863;  // 0.98: the upper-right top chamfer's end
constexpr double kRad22p5 = 0.39269907865673304;    // 22.5 degrees
constexpr double kRad67p5 = 1.178097235970199;      // 67.5 degrees

}  // namespace tivrend::ti
