#include "CMat4x3.h"

#include "CVec3.h"

CMat4x3::CMat4x3() : m{} {}

CMat4x3::CMat4x3(const float* a) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) m[4 * r + c] = a[3 * c + r];
}

CMat4x3::CMat4x3(const double* a) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) m[4 * r + c] = a[3 * c + r];
}

void CMat4x3::identity() {
    for (double& v : m) v = 0.0;
    m[0] = m[5] = m[10] = 1.0;
}

void CMat4x3::Copy(float* a) const {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) a[3 * c + r] = static_cast<float>(m[4 * r + c]);
}

void CMat4x3::Copy(double* a) const {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) a[3 * c + r] = m[4 * r + c];
}

CVec3 CMat4x3::operator*(const CVec3& p) const {
    return CVec3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                 m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]);
}

CVec3 CMat4x3::operator^(const CVec3& d) const {
    return CVec3(m[0] * d.x + m[1] * d.y + m[2] * d.z, m[4] * d.x + m[5] * d.y + m[6] * d.z,
                 m[8] * d.x + m[9] * d.y + m[10] * d.z);
}
