// A matrix calculator with the semantics of the OpenGL model-view stack (translate, rotate,
// multiply: each right-multiplies), so that transforms need no rendering context. It computes in
// double precision: geometry placed at a thousand millimetres keeps its sub-micrometre detail,
// and whole quarter turns are exact. Storage is column-major like OpenGL's.
#pragma once
#include "CMat4.h"
#include "MRISOExport.h"

namespace mriso {

class MRISO_API GLMatrix {
public:
    GLMatrix() { loadIdentity(); }

    void loadIdentity();
    void load(const double* columnMajor);
    // Right-multiplies, as glTranslated, glRotated (degrees) and glMultMatrix do.
    void translate(double x, double y, double z);
    void rotate(double angleDegrees, double x, double y, double z);
    void multiply(const double* columnMajor);

    const double* data() const { return m_; }
    CMat4 toCMat4() const { return CMat4(m_); }

private:
    void multiplyAffine(const double* b);
    void multiplyGeneral(const double* b);

    double m_[16];
    bool general_ = false;  // the matrix may have a last row other than (0, 0, 0, 1)
};

}  // namespace mriso
