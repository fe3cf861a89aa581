/*
 * Keeps a 4x4 matrix in column-major order and multiplies translations, rotations and whole
 * matrices onto its right side, as OpenGL's matrix calls do. The flag general_ picks the product
 * that rotate uses: after loadIdentity the bottom row is known to be 0 0 0 1 and the shorter
 * affine product is enough. load and multiply may bring in any bottom row, so they set the flag,
 * and it stays set until the next loadIdentity.
 */
#include "GLMatrix.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "ArcAngles.h"

namespace mriso {
namespace {

constexpr double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

inline double& at(double* m, int row, int col) { return m[col * 4 + row]; }
inline double at(const double* m, int row, int col) { return m[col * 4 + row]; }

// Sine and cosine of an angle in degrees; whole quarter turns give exact 0 and ±1.
void sineCosine(double degrees, double& s, double& c) {
    double quarters = 0;
    if (wholeQuarterTurns(degrees, quarters)) {
        static constexpr double kSin[4] = {0, 1, 0, -1};
        // The inner fmod leaves a value between -4 and 4, and adding 4 before the second one makes
        // it 0 to 3: for -1 quarters q is 3, so s is -1 and c is kSin[0], 0.
        const int q = static_cast<int>(std::fmod(std::fmod(quarters, 4.0) + 4.0, 4.0));
        s = kSin[q];
        c = kSin[(q + 1) % 4];
        return;
    }
    const double r = degrees * std::numbers::pi / 180.0;
    s = std::sin(r);
    c = std::cos(r);
}

// The rotation matrix of glRotate: exact entries for the coordinate axes, else the general form
// about the normalised axis. Returns false when the axis is too short to rotate about.
bool rotationMatrix(double angle, double x, double y, double z, double* r) {
    double s = 0, c = 1;
    sineCosine(angle, s, c);
    std::memcpy(r, kIdentity, sizeof kIdentity);
    // On a coordinate axis only the sign of the component counts, not its length, so a z of 1e-6
    // still rotates although the general form below would refuse so short an axis.
    if (x == 0.0 && y == 0.0 && z != 0.0) {
        at(r, 0, 0) = c;
        at(r, 1, 1) = c;
        at(r, 0, 1) = z < 0.0 ? s : -s;
        at(r, 1, 0) = z < 0.0 ? -s : s;
        return true;
    }
    if (x == 0.0 && y != 0.0 && z == 0.0) {
        at(r, 0, 0) = c;
        at(r, 2, 2) = c;
        at(r, 0, 2) = y < 0.0 ? -s : s;
        at(r, 2, 0) = y < 0.0 ? s : -s;
        return true;
    }
    if (x != 0.0 && y == 0.0 && z == 0.0) {
        at(r, 1, 1) = c;
        at(r, 2, 2) = c;
        at(r, 1, 2) = x < 0.0 ? s : -s;
        at(r, 2, 1) = x < 0.0 ? -s : s;
        return true;
    }
    const double mag = std::sqrt(x * x + y * y + z * z);
    // An all-zero axis also ends here, before the divisions; rotate then leaves the matrix as it
    // was.
    if (mag <= 1.0e-4) return false;
    x /= mag;
    y /= mag;
    z /= mag;
    const double xx = x * x, yy = y * y, zz = z * z, xy = x * y, yz = y * z, zx = z * x;
    const double xs = x * s, ys = y * s, zs = z * s, oneC = 1.0 - c;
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

void GLMatrix::load(const double* a) {
    std::memcpy(m_, a, sizeof m_);
    general_ = true;
}

void GLMatrix::translate(double x, double y, double z) {
    // Only the last column changes. With an affine matrix m_[15] stays 1, so general_ needs no
    // update.
    m_[12] = m_[0] * x + m_[4] * y + m_[8] * z + m_[12];
    m_[13] = m_[1] * x + m_[5] * y + m_[9] * z + m_[13];
    m_[14] = m_[2] * x + m_[6] * y + m_[10] * z + m_[14];
    m_[15] = m_[3] * x + m_[7] * y + m_[11] * z + m_[15];
}

void GLMatrix::rotate(double angle, double x, double y, double z) {
    if (angle == 0.0) return;
    double r[16];
    if (!rotationMatrix(angle, x, y, z, r)) return;
    if (general_)
        multiplyGeneral(r);
    else
        multiplyAffine(r);
}

void GLMatrix::multiply(const double* b) {
    general_ = true;
    multiplyGeneral(b);
}

void GLMatrix::multiplyGeneral(const double* b) {
    double* a = m_;
    for (int i = 0; i < 4; ++i) {
        // The row is copied first because the loop overwrites it in place. b must not be m_
        // itself: later rows would read entries of row 0 that are already replaced.
        const double ai0 = at(a, i, 0), ai1 = at(a, i, 1), ai2 = at(a, i, 2), ai3 = at(a, i, 3);
        for (int j = 0; j < 4; ++j)
            at(a, i, j) = ai0 * at(b, 0, j) + ai1 * at(b, 1, j) + ai2 * at(b, 2, j) + ai3 * at(b, 3, j);
    }
}

// Takes the bottom row of both factors as 0 0 0 1 and never reads it, so it may run only while
// general_ is false.
void GLMatrix::multiplyAffine(const double* b) {
    double* a = m_;
    for (int i = 0; i < 3; ++i) {
        const double ai0 = at(a, i, 0), ai1 = at(a, i, 1), ai2 = at(a, i, 2), ai3 = at(a, i, 3);
        for (int j = 0; j < 3; ++j) at(a, i, j) = ai0 * at(b, 0, j) + ai1 * at(b, 1, j) + ai2 * at(b, 2, j);
        at(a, i, 3) = ai0 * at(b, 0, 3) + ai1 * at(b, 1, 3) + ai2 * at(b, 2, 3) + ai3;
    }
    at(a, 3, 0) = 0;
    at(a, 3, 1) = 0;
    at(a, 3, 2) = 0;
    at(a, 3, 3) = 1;
}

}  // namespace mriso
