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

// The arguments A2 to A91 of IVTAGH2KT_SOLID11 (a[n] is An): A2 to A83 as every family's driver
// passes them, A84 to A91 as the driver of the family code does (IVTAGH3KT V(98) to V(101) in
// A86 to A89, IVTAGH4KT V(102) in A85, IVTAGH5KT V(102) to V(106) in A85 to A89), zeros[0..7]
// elsewhere.
template <class ValueAt>
void housing11Args(ValueAt v, double** a, int32_t code, double* zeros) {
    static constexpr int32_t kLast[] = {6, 18, 26, 27, 59, 78, 83}, kShift[] = {9, 10, 12, 64, 11, 12, 13};
    for (int32_t n = 2, range = 0; n <= 83; ++n) {
        if (n > kLast[range]) ++range;
        a[n] = v(n + kShift[range]);
    }
    for (int32_t n = 84; n <= 91; ++n) {
        a[n] = &zeros[n - 84];
        if (code == 1 && n >= 86 && n <= 89) a[n] = v(n + 12);
        if ((code == 7 && n == 85) || (code == 8 && n >= 85 && n <= 89)) a[n] = v(n + 17);
    }
}

}  // namespace ta_test
