#include "GLMatrix.h"

#include <cmath>
#include <cstring>

namespace mriso {
namespace {

constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

inline float& at(float* m, int row, int col) { return m[col * 4 + row]; }
inline float at(const float* m, int row, int col) { return m[col * 4 + row]; }

// The rotation matrix of glRotate: exact entries for the coordinate axes, else the general form
// about the normalised axis. Returns false when the axis is too short to rotate about.
bool rotationMatrix(float angle, float x, float y, float z, float* r) {
    const float s = sinf(angle * M_PI / 180.0);
    const float c = cosf(angle * M_PI / 180.0);
    std::memcpy(r, kIdentity, sizeof kIdentity);
    if (x == 0.0f && y == 0.0f && z != 0.0f) {
        at(r, 0, 0) = c;
        at(r, 1, 1) = c;
        at(r, 0, 1) = z < 0.0f ? s : -s;
        at(r, 1, 0) = z < 0.0f ? -s : s;
        return true;
    }
    if (x == 0.0f && y != 0.0f && z == 0.0f) {
        at(r, 0, 0) = c;
        at(r, 2, 2) = c;
        at(r, 0, 2) = y < 0.0f ? -s : s;
        at(r, 2, 0) = y < 0.0f ? s : -s;
        return true;
    }
    if (x != 0.0f && y == 0.0f && z == 0.0f) {
        at(r, 1, 1) = c;
        at(r, 2, 2) = c;
        at(r, 1, 2) = x < 0.0f ? s : -s;
        at(r, 2, 1) = x < 0.0f ? -s : s;
        return true;
    }
    const float mag = sqrtf(x * x + y * y + z * z);
    if (mag <= 1.0e-4f) return false;
    x /= mag;
    y /= mag;
    z /= mag;
    const float xx = x * x, yy = y * y, zz = z * z, xy = x * y, yz = y * z, zx = z * x;
    const float xs = x * s, ys = y * s, zs = z * s, oneC = 1.0f - c;
    at(r, 0, 0) = (oneC * xx) + c;
    at(r, 0, 1) = (oneC * xy) - zs;
    at(r, 0, 2) = (oneC * zx) + ys;
    at(r, 1, 0) = (oneC * xy) + zs;
    at(r, 1, 1) = (oneC * yy) + c;
    at(r, 1, 2) = (oneC * yz) - xs;
    at(r, 2, 0) = (oneC * zx) - ys;
    at(r, 2, 1) = (oneC * yz) + xs;
    at(r, 2, 2) = (oneC * zz) + c;
    return true;
}

}  // namespace

void GLMatrix::loadIdentity() {
    std::memcpy(m_, kIdentity, sizeof kIdentity);
    general_ = false;
}

void GLMatrix::load(const float* a) {
    std::memcpy(m_, a, sizeof m_);
    general_ = true;
}

void GLMatrix::load(const double* a) {
    for (int i = 0; i < 16; ++i) m_[i] = static_cast<float>(a[i]);
    general_ = true;
}

void GLMatrix::translate(double dx, double dy, double dz) {
    const float x = static_cast<float>(dx), y = static_cast<float>(dy), z = static_cast<float>(dz);
    m_[12] = m_[0] * x + m_[4] * y + m_[8] * z + m_[12];
    m_[13] = m_[1] * x + m_[5] * y + m_[9] * z + m_[13];
    m_[14] = m_[2] * x + m_[6] * y + m_[10] * z + m_[14];
    m_[15] = m_[3] * x + m_[7] * y + m_[11] * z + m_[15];
}

void GLMatrix::rotate(double angle, double x, double y, double z) {
    const float a = static_cast<float>(angle);
    if (a == 0.0f) return;
    float r[16];
    if (!rotationMatrix(a, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), r)) return;
    if (general_)
        multiplyGeneral(r);
    else
        multiplyAffine(r);
}

void GLMatrix::multiply(const float* b) {
    general_ = true;
    multiplyGeneral(b);
}

void GLMatrix::multiply(const double* b) {
    float f[16];
    for (int i = 0; i < 16; ++i) f[i] = static_cast<float>(b[i]);
    multiply(f);
}

void GLMatrix::multiplyGeneral(const float* b) {
    float* a = m_;
    for (int i = 0; i < 4; ++i) {
        const float ai0 = at(a, i, 0), ai1 = at(a, i, 1), ai2 = at(a, i, 2), ai3 = at(a, i, 3);
        for (int j = 0; j < 4; ++j)
            at(a, i, j) = ai0 * at(b, 0, j) + ai1 * at(b, 1, j) + ai2 * at(b, 2, j) + ai3 * at(b, 3, j);
    }
}

void GLMatrix::multiplyAffine(const float* b) {
    float* a = m_;
    for (int i = 0; i < 3; ++i) {
        const float ai0 = at(a, i, 0), ai1 = at(a, i, 1), ai2 = at(a, i, 2), ai3 = at(a, i, 3);
        for (int j = 0; j < 3; ++j) at(a, i, j) = ai0 * at(b, 0, j) + ai1 * at(b, 1, j) + ai2 * at(b, 2, j);
        at(a, i, 3) = ai0 * at(b, 0, 3) + ai1 * at(b, 1, 3) + ai2 * at(b, 2, 3) + ai3;
    }
    at(a, 3, 0) = 0;
    at(a, 3, 1) = 0;
    at(a, 3, 2) = 0;
    at(a, 3, 3) = 1;
}

}  // namespace mriso
