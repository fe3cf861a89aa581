// The rounded angle factors that part angles, clipboard blocks and CAD macros are converted with
// (not the exact pi / 180): kept as they are, so that every output stays as it was.
#pragma once

namespace meru::viewer {

inline constexpr double kRadiansPerDegree = 0.01745329251994;
inline constexpr double kDegreesPerRadian = 57.29577951308;

}  // namespace meru::viewer
