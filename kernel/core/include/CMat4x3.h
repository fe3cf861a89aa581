// An affine 3x4 transformation: rotation block in columns 0-2, translation in column 3.
// The array form holds 4 columns of 3 values.
#pragma once
#include "MRISOExport.h"

class CVec3;

class MRISO_API CMat4x3 {
public:
    CMat4x3();  // clears to zero
    CMat4x3(const CMat4x3&) = default;
    explicit CMat4x3(const float* columns);
    explicit CMat4x3(const double* columns);
    CMat4x3& operator=(const CMat4x3&) = default;
    ~CMat4x3() = default;

    double& M(int row, int col) { return m[4 * row + col]; }
    double M(int row, int col) const { return m[4 * row + col]; }
    void identity();
    void Copy(float* columns) const;
    void Copy(double* columns) const;
    CVec3 operator*(const CVec3& p) const;  // affine point transform, no divide
    CVec3 operator^(const CVec3& d) const;  // rotation only

private:
    double m[12];
};
