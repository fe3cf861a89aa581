// What the AN families' tests expect of the views and models of their shared octagonal housing
// (the value sets of both families give it the same sizes).
#pragma once

#include "parttest/family_table.h"

namespace antest {

// The information entity lies the axis height below REF in views 2, 4, 5 and 7, half the housing
// width in views 3 and 6 (both 150); the BOM point at the housing face, the axis height below.
inline const parttest::Point kBelow{0, -150};
inline const parttest::Point kBom{100, -150, 0};

// Side view and plans: the axis's centre line (200 -/+ 210) and the flange (+-180). End views:
// the housing (+-150) with the centre lines 1.05 x 150 about the axis, or the flange (+-180).
inline const parttest::Extents kSide{-10, -180, 410, 180};
inline const parttest::Extents kEnd4{-157.5, -157.5, 157.5, 157.5};
inline const parttest::Extents kEnd5{-180, -180, 180, 180};

inline const parttest::Box kHousing{100, -150, -150, 370, 150, 150};
inline const parttest::Box kFlange{370, -180, -180, 400, 180, 180};
inline const parttest::Box kWhole{0, -180, -180, 400, 180, 180};

}  // namespace antest
