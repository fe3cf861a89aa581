/*
 * Builds the matrices that move, turn and mirror entities, and expresses points in the axes of a
 * plane. Both mirror builders start with the same equal-points check and on refusal return false
 * with out untouched, so callers test the result before using it.
 */
#include "EntityTransforms.h"

#include <cmath>

#include "Diagnostics.h"
#include "GLMatrix.h"

namespace mriso {

namespace {
bool refuseEqualPoints(int entityId, const CVec3& p1, const CVec3& p2) {
    if (p1 != p2) return false;
    LogWarning("Mirror_ENT: mirror line of entity %i has two equal points; entity unchanged", entityId);
    return true;
}
}  // namespace

CMat4 translationMatrix(double dx, double dy, double dz) {
    GLMatrix m;
    m.translate(dx, dy, dz);
    return m.toCMat4();
}

// Turns about the line through both points, not about the origin: in GL order the last call acts
// on a point first. For a line through (1,0,0) along z, (3,0,0) goes to (-1,0,0).
bool halfTurnMatrix(int entityId, double x1, double y1, double z1, double x2, double y2, double z2, CMat4& out) {
    if (refuseEqualPoints(entityId, CVec3(x1, y1, z1), CVec3(x2, y2, z2))) return false;
    GLMatrix m;
    m.translate(x1, y1, z1);
    m.rotate(180.0, x2 - x1, y2 - y1, z2 - z1);
    m.translate(-x1, -y1, -z1);
    out = m.toCMat4();
    return true;
}

CMat4 rotationMatrix(double degrees, const CVec3& axis) {
    GLMatrix m;
    m.rotate(degrees, axis.x, axis.y, axis.z);
    return m.toCMat4();
}

bool mirrorRotation(int entityId, const CVec3& p1, const CVec3& p2, CMat4& out) {
    if (refuseEqualPoints(entityId, p1, p2)) return false;
    CVec3 a = p2 - p1;
    // The formula below holds only for a unit axis; axis (0,0,1) gives the diagonal -1, -1, 1.
    a.Normalize();
    // A half turn: cos = -1 and sin = 0 exactly.
    const double c = -1, s = 0, t = 2;
    const double x = a.x, y = a.y, z = a.z;
    const double r[3][3] = {{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                            {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                            {t * x * z - s * y, t * y * z + s * x, t * z * z + c}};
    out.identity();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out.M(i, j) = r[i][j];
    return true;
}

}  // namespace mriso

namespace mriso {

// Solves p - o = a*u + b*v from two of the three coordinates, so u and v may have any length but
// must not be parallel. With o at the origin, u = (2,0,0), v = (0,1,0), the point (4,3,0) gives
// (2,3,0).
CVec3 planeCoordinates(const CVec3& p, const CVec3& o, const CVec3& u, const CVec3& v) {
    const CVec3 n = u ^ v;
    int drop = 2;  // the axis along the normal's largest component
    if (std::fabs(n.x) > std::fabs(n[drop])) drop = 0;
    if (std::fabs(n.y) > std::fabs(n[drop])) drop = 1;
    if (std::fabs(n.z) >= std::fabs(n[drop])) drop = 2;
    const int i = drop == 0 ? 1 : 0;
    const int j = drop == 2 ? 1 : 2;
    // Equals the dropped component of n up to sign, so dropping the largest keeps this divisor
    // away from zero.
    const double q = v[j] * u[i] - u[j] * v[i];
    const double di = p[i] - o[i], dj = p[j] - o[j];
    return CVec3((di * v[j] - v[i] * dj) / q, (u[i] * dj - u[j] * di) / q, 0);
}

}  // namespace mriso
