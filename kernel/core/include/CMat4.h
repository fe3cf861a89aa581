// A 4x4 transformation matrix of doubles, stored row by row (element (r, c) at 4r + c).
// Points are column vectors, the translation sits in column 3. Arrays exchanged with OpenGL are
// column-major: the array constructors and Copy transpose, operator const double* does not.
#pragma once
#include "MRISOExport.h"

class CVec3;
class CBRepPoint;

class MRISO_API CMat4 {
public:
    CMat4();  // clears to zero; callers set the matrix before use
    CMat4(const CMat4&) = default;
    explicit CMat4(const float* columnMajor);
    explicit CMat4(const double* columnMajor);
    CMat4& operator=(const CMat4&) = default;
    ~CMat4() = default;

    double& M(int row, int col) { return m[4 * row + col]; }
    double M(int row, int col) const { return m[4 * row + col]; }
    void setM(double v, int row, int col) { m[4 * row + col] = v; }
    void identity();
    void transpose();
    void Copy(float* columnMajor) const;
    void Copy(double* columnMajor) const;
    operator const double*() const { return m; }

    CVec3 operator*(const CVec3& p) const;  // point, with the homogeneous divide
    CVec3 operator^(const CVec3& d) const;  // direction, divided by the same w
    CBRepPoint operator*(const CBRepPoint& p) const;
    // B·A: this matrix is applied first.
    CMat4 operator*(const CMat4& b) const;
    CMat4& operator*=(const CMat4& b);
    // Inverse of a rigid motion only.
    CMat4 inverse() const;
    // Inverse of any invertible matrix (the adjugate over the determinant); zero when singular.
    CMat4 generalInverse() const;
    void DebugPrint() const {}

protected:
    double A(int row, int col) const;  // cofactor
    double D() const;                  // determinant

private:
    double m[16];
};

// The ordinary product a·b in double precision.
MRISO_API CMat4 Multiply(const CMat4& a, const CMat4& b);
