// What the TA 3D drivers pass to the models: the PartValues elements, argument by argument.
#pragma once
#include <cstdint>

namespace ta_test {

// IVTAGH2KT_SOLID13 a1 to a33 (IVTAGH3KT_SOLID13 the same), and a34 to a37 (a38 to a41 there).
constexpr int32_t kHousing13[] = {36, 43, 91, 15, 17, 18, 19, 28, 32, 34, 45, 46, 60, 61, 77, 14, 63,
                                  59, 57, 79, 12, 11, 13, 21, 66, 20, 22, 23, 24, 25, 85, 84, 80};
constexpr int32_t kHousing13Tail[] = {39, 62, 40, 26};

// The arguments of the simplified housing from the values (v(k) is the address of V(k)); with
// firstHole > 0 those of the housing with bolt holes, the holes from V(firstHole) on.
template <class ValueAt>
int housing13Args(ValueAt v, double** a, int32_t firstHole) {
    int n = 0;
    for (int32_t k : kHousing13) a[n++] = v(k);
    if (firstHole > 0)
        for (int32_t i = 0; i < 4; ++i) a[n++] = v(firstHole + i);
    for (int32_t k : kHousing13Tail) a[n++] = v(k);
    return n;
}

}  // namespace ta_test
