#include "meru/csgworker/raytarget.h"

#include <cmath>

namespace meru::csgworker {

int DropAxis(const CCSGPoint& n) {
    CCSGPoint nn = n.Normalized();
    double ax = std::fabs(nn.x), ay = std::fabs(nn.y), az = std::fabs(nn.z);
    return ax >= ay && ax >= az ? 0 : ay >= az ? 1 : 2;
}

bool RayCrosses(const RayTarget& t, const CCSGPoint& origin, const CCSGPoint& dir) {
    double dn = dir.Dot(t.n);
    if (std::fabs(dn) < 1e-10) return false;
    double along = -((origin - t.V[0]).Dot(t.n)) / dn;
    if (along < 0) return false;
    CCSGPoint x = origin + dir * along;
    int i0 = t.drop == 0 ? 1 : 0;
    int i1 = t.drop == 2 ? 1 : 2;
    double e1u = t.V[1][i0] - t.V[0][i0], e1v = t.V[1][i1] - t.V[0][i1];
    double e2u = t.V[2][i0] - t.V[0][i0], e2v = t.V[2][i1] - t.V[0][i1];
    double wu = x[i0] - t.V[0][i0], wv = x[i1] - t.V[0][i1];
    double det = e1u * e2v - e1v * e2u;
    if (std::fabs(det) < 1e-10) return false;
    double s = (wu * e2v - wv * e2u) / det;
    double r = (e1u * wv - e1v * wu) / det;
    return s >= 1e-10 && r >= 1e-10 && s + r <= 0.9999999999;
}

}  // namespace meru::csgworker
