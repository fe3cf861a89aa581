#include <cmath>

#include "tivrend/checked.h"
#include "tivrend/shared3d.h"

namespace {

constexpr double kDegenerate = 1e-30;

// M(i, j), 1-based, column by column.
double& element(double* m, int i, int j) { return m[4 * (j - 1) + i - 1]; }

// Divides column j (rows 1 to 3) by its length; a column of no length is left as it is.
void normaliseColumn(double* m, int j) {
    double len = std::sqrt(element(m, 1, j) * element(m, 1, j) + element(m, 2, j) * element(m, 2, j) +
                           element(m, 3, j) * element(m, 3, j));
    if (len < kDegenerate) return;
    for (int i = 1; i <= 3; ++i) element(m, i, j) /= len;
}

}  // namespace

void PNT_TRANSFORM_MATRIX(double* x, double* y, double* z, double* m) {
    double p[4] = {*x, *y, *z, 1.0};
    double r[4];
    for (int i = 1; i <= 4; ++i) {
        r[i - 1] =
            element(m, i, 1) * p[0] + element(m, i, 2) * p[1] + element(m, i, 3) * p[2] + element(m, i, 4) * p[3];
    }
    // A fourth coordinate of 0 (a point at infinity) is not divided by.
    double w = r[3] != 0.0 ? r[3] : 1.0;
    *x = r[0] / w;
    *y = r[1] / w;
    *z = r[2] / w;
}

void MATRIX_FROM_AXES(double* m) {
    normaliseColumn(m, 1);
    normaliseColumn(m, 3);
    // y = z × x, not normalised again: the callers give perpendicular axes.
    element(m, 1, 2) = element(m, 2, 3) * element(m, 3, 1) - element(m, 3, 3) * element(m, 2, 1);
    element(m, 2, 2) = element(m, 3, 3) * element(m, 1, 1) - element(m, 1, 3) * element(m, 3, 1);
    element(m, 3, 2) = element(m, 1, 3) * element(m, 2, 1) - element(m, 2, 3) * element(m, 1, 1);
    element(m, 4, 1) = element(m, 4, 2) = element(m, 4, 3) = 0.0;
    element(m, 4, 4) = 1.0;
}

void VEC_NORMALIZE(double* x, double* y, double* z) {
    double len = std::sqrt(*x * *x + *y * *y + *z * *z);
    if (len < kDegenerate) return;
    *x /= len;
    *y /= len;
    *z /= len;
}

void PNT_TABLE_GET(double* x, double* y, double* z, int32_t* index, double* table) {
    int32_t i = tivrend::CheckedOffset("POINT_TABLE", *index, 1, 100);
    *x = table[i];
    *y = table[100 + i];
    *z = table[200 + i];
}
