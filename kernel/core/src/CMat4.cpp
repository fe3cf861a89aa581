#include "CMat4.h"

#include "CBRepPoint.h"
#include "CVec3.h"

CMat4::CMat4() : m{} {}

CMat4::CMat4(const float* a) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[4 * r + c] = a[4 * c + r];
}

CMat4::CMat4(const double* a) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[4 * r + c] = a[4 * c + r];
}

void CMat4::identity() {
    for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

void CMat4::transpose() {
    for (int r = 0; r < 4; ++r)
        for (int c = r + 1; c < 4; ++c) {
            const double t = m[4 * r + c];
            m[4 * r + c] = m[4 * c + r];
            m[4 * c + r] = t;
        }
}

void CMat4::Copy(float* a) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) a[4 * c + r] = static_cast<float>(m[4 * r + c]);
}

void CMat4::Copy(double* a) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) a[4 * c + r] = m[4 * r + c];
}

CVec3 CMat4::operator*(const CVec3& p) const {
    const double w = m[12] * p.x + m[13] * p.y + m[14] * p.z + m[15];
    return CVec3((m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]) / w, (m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7]) / w,
                 (m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]) / w);
}

CVec3 CMat4::operator^(const CVec3& d) const {
    const double w = m[12] * d.x + m[13] * d.y + m[14] * d.z + m[15];
    return CVec3((m[0] * d.x + m[1] * d.y + m[2] * d.z) / w, (m[4] * d.x + m[5] * d.y + m[6] * d.z) / w,
                 (m[8] * d.x + m[9] * d.y + m[10] * d.z) / w);
}

CBRepPoint CMat4::operator*(const CBRepPoint& p) const {
    const CVec3 r = *this * CVec3(p.X(), p.Y(), p.Z());
    return CBRepPoint(r.x, r.y, r.z);
}

CMat4 CMat4::operator*(const CMat4& b) const { return Multiply(b, *this); }

CMat4& CMat4::operator*=(const CMat4& b) {
    *this = *this * b;
    return *this;
}

CMat4 CMat4::inverse() const {
    CMat4 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) r.M(i, j) = M(j, i);
        r.M(i, 3) = -(M(0, i) * M(0, 3) + M(1, i) * M(1, 3) + M(2, i) * M(2, 3));
    }
    r.M(3, 0) = r.M(3, 1) = r.M(3, 2) = 0.0;
    r.M(3, 3) = 1.0;
    return r;
}

CMat4 CMat4::generalInverse() const {
    CMat4 r;
    const double d = D();
    if (d == 0.0) return r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.M(i, j) = A(j, i) / d;
    return r;
}

double CMat4::A(int row, int col) const {
    double n[3][3];
    for (int r = 0, i = 0; r < 4; ++r) {
        if (r == row) continue;
        for (int c = 0, j = 0; c < 4; ++c) {
            if (c == col) continue;
            n[i][j++] = M(r, c);
        }
        ++i;
    }
    const double det = n[0][0] * n[1][1] * n[2][2] - n[0][0] * n[1][2] * n[2][1] + n[0][1] * n[1][2] * n[2][0] -
                       n[0][1] * n[1][0] * n[2][2] + n[0][2] * n[1][0] * n[2][1] - n[0][2] * n[1][1] * n[2][0];
    return ((row + col) % 2) ? -det : det;
}

double CMat4::D() const {
    double d = 0.0;
    for (int j = 0; j < 4; ++j) d += A(3, j) * M(3, j);
    return d;
}

CMat4 Multiply(const CMat4& a, const CMat4& b) {
    CMat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += a.M(i, k) * b.M(k, j);
            r.M(i, j) = s;
        }
    return r;
}
