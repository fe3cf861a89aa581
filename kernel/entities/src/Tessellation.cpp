// Tessellation of the primitive solids: octahedron patches for the sphere, sectors for frustums,
// twelve triangles for boxes and wedges, rings for the torus.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "CCSGPolyhedron.h"
#include "KernelSettings.h"

namespace {

// Short of 2 pi by about 1.8e-10, so the last section of a turn meets the first within that
// fraction of its radius, not bit for bit: code that joins the mesh along the seam needs a
// tolerance.
constexpr double kMeshTurn = 6.283185307;  // as the meshes have always been cut
constexpr double kNearZero = 1e-6;

// An orthonormal frame u, v, w around an axis a; local (x, y, z) maps to base + x u + y v + z w.
struct MeshFrame {
    CCSGPoint base, u, v, w;
    CCSGPoint operator()(double x, double y, double z) const { return base + u * x + v * y + w * z; }
};

// A vector perpendicular to a, chosen by the count of near-zero components.
CCSGPoint perpendicular(const CCSGPoint& a) {
    const double c[3] = {a.x, a.y, a.z};
    double p[3] = {0, 0, 0};
    int zeros = 0;
    for (double v : c) zeros += std::fabs(v) < kNearZero;
    switch (zeros) {
    // With x = y = 1, z follows from a * p = 0; no component is near zero here, so the division
    // holds. (1, 2, 3) gives (1, 1, -1).
    case 0: return {1, 1, (-a.x - a.y) / a.z};
    case 1: {
        int k = -1;
        bool paired = false;
        double q = 0;
        // Takes the first two components that are not exactly zero, swaps them and negates one:
        // (3, 0, 4) gives (4, 0, -3), and 3 * 4 - 4 * 3 = 0.
        for (int i = 0; i < 3; ++i) {
            if (c[i] == 0 || paired) continue;
            if (k < 0) {
                q = c[i];
                k = i;
            } else {
                p[k] = c[i];
                p[i] = -q;
                paired = true;
            }
        }
        break;
    }
    case 2:
        for (int i = 0; i < 3; ++i) p[i] = std::fabs(c[i]) < kNearZero ? 1 : 0;
        break;
    default: break;  // no axis: the frame stays undefined
    }
    return {p[0], p[1], p[2]};
}

// Right-handed: v is w x u, and all three are scaled to length 1. The distance to axisPoint does
// not matter, its direction does. Angle 0 of a mesh lies along u, which for a z axis stands at 45
// degrees between x and y.
MeshFrame axisFrame(const CCSGPoint& base, const CCSGPoint& axisPoint) {
    const CCSGPoint a = axisPoint - base;
    const CCSGPoint p = perpendicular(a);
    const CCSGPoint ap = a.Cross(p);
    return {base, p / p.Length(), ap / ap.Length(), a / a.Length()};
}

}  // namespace

// Goes once round the axis and hands the last rim points on to the next sector, so neighbours
// share identical vertices. top gives the direction alone; the height is h. With both radii
// positive a sector makes four triangles, so 36 slices give 144, with outward normals for h > 0.
void CCSGPolyhedron::AddFrustum(const CCSGPoint& base, const CCSGPoint& top, double rb, double rt, double h) {
    const uint16_t n = static_cast<uint16_t>(mriso::settings::rotationSlices);
    if (n == 0) return;
    const double step = kMeshTurn / n;
    const MeshFrame f = axisFrame(base, top);
    const CCSGPoint cb = base, ct = f(0, 0, h);
    CCSGPoint sb = f(rb, 0, 0), st = f(rt, 0, h);
    double theta = 0;
    for (int i = 0; i < n; ++i) {
        theta += step;
        const double c = std::cos(theta), s = std::sin(theta);
        const CCSGPoint nb = f(rb * c, rb * s, 0), nt = f(rt * c, rt * s, h);
        // With rb = 0 the points sb and nb coincide on the axis and these two triangles would have
        // no area. The test of rt does the same for a tip at the top.
        if (rb > 0) {
            m_triangles.emplace_back(cb, nb, sb);
            m_triangles.emplace_back(st, sb, nb);
        }
        if (rt > 0) {
            m_triangles.emplace_back(ct, st, nt);
            m_triangles.emplace_back(st, nb, nt);
        }
        sb = nb;
        st = nt;
    }
}

// xCorner and zCorner give directions, the signed lengths give the extents, and lxTop is the x
// extent at z = lz. ey is scaled again because ex and ez need not be perpendicular; they must not
// be parallel.
void CCSGPolyhedron::AddWedge(const CCSGPoint& o, const CCSGPoint& xCorner, const CCSGPoint& zCorner, double lx,
                              double ly, double lz, double lxTop) {
    const CCSGPoint ex = (xCorner - o) / (xCorner - o).Length();
    const CCSGPoint ez = (zCorner - o) / (zCorner - o).Length();
    const CCSGPoint eyRaw = ez.Cross(ex);
    const CCSGPoint ey = eyRaw / eyRaw.Length();
    auto at = [&](double x, double y, double z) { return o + ex * x + ey * y + ez * z; };
    CCSGPoint c[8] = {at(0, 0, 0),  at(lx, 0, 0),     at(lx, ly, 0),     at(0, ly, 0),
                      at(0, 0, lz), at(lxTop, 0, lz), at(lxTop, ly, lz), at(0, ly, lz)};
    auto swapPairs = [&](std::initializer_list<std::pair<int, int>> pairs) {
        for (auto [i, j] : pairs) std::swap(c[i], c[j]);
    };
    // A negative length mirrors the corners and would turn the faces inside out. Exchanging the
    // corners across that axis restores the winding: with lx = -2, c[0] becomes the corner at x =
    // -2. The sign of lxTop is not tested, so it has to agree with that of lx.
    if (lx < 0) swapPairs({{0, 1}, {4, 5}, {2, 3}, {6, 7}});
    if (ly < 0) swapPairs({{0, 3}, {1, 2}, {4, 7}, {5, 6}});
    if (lz < 0) swapPairs({{0, 4}, {1, 5}, {3, 7}, {2, 6}});
    static constexpr int kFaces[12][3] = {{0, 3, 1}, {1, 3, 2}, {1, 2, 5}, {5, 2, 6}, {1, 5, 0}, {0, 5, 4},
                                          {0, 4, 7}, {0, 7, 3}, {3, 7, 2}, {2, 7, 6}, {6, 7, 4}, {6, 4, 5}};
    for (const auto& t : kFaces) m_triangles.emplace_back(c[t[0]], c[t[1]], c[t[2]]);
}

void CCSGPolyhedron::AddTorus(const CCSGPoint& centre, const CCSGPoint& axisPoint, double ringRadius, double tubeRadius,
                              int steps, int tubeSteps) {
    if (steps <= 0 || tubeSteps <= 0) return;
    const MeshFrame f = axisFrame(centre, axisPoint);
    std::vector<CCSGPoint> profile;  // (radial offset, 0, height) around the tube
    double phi = 0;
    // One point more than tubeSteps: the last repeats the first after a full turn, which closes
    // the tube without a modulo.
    for (int k = 0; k <= tubeSteps; ++k, phi += kMeshTurn / tubeSteps)
        profile.emplace_back(tubeRadius * std::cos(phi), 0, tubeRadius * std::sin(phi));
    auto ring = [&](double theta) {
        std::vector<CCSGPoint> r;
        r.reserve(profile.size());
        for (const CCSGPoint& p : profile)
            r.push_back(f((ringRadius + p.x) * std::cos(theta), (ringRadius + p.x) * std::sin(theta), p.z));
        return r;
    };
    std::vector<CCSGPoint> previous = ring(0);
    double theta = 0;
    for (int i = 0; i < steps; ++i) {
        theta += kMeshTurn / steps;
        std::vector<CCSGPoint> next = ring(theta);
        for (size_t k = 0; k + 1 < profile.size(); ++k) {
            // Both triangles face outwards: at theta = phi = 0 the edges run along v and w, and v
            // x w = u. 24 by 12 steps give 576 triangles.
            m_triangles.emplace_back(previous[k], next[k], previous[k + 1]);
            m_triangles.emplace_back(previous[k + 1], next[k], next[k + 1]);
        }
        previous = std::move(next);
    }
}

CCSGPolyhedron CCSGPolyhedron::MakeSphere(const CCSGPoint& centre, double radius) {
    static const CCSGPoint p[6] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    static constexpr int kFaces[8][3] = {{4, 1, 0}, {4, 2, 1}, {4, 3, 2}, {4, 0, 3},
                                         {5, 0, 1}, {5, 1, 2}, {5, 2, 3}, {5, 3, 0}};
    CCSGPolyhedron mesh;
    const int n = mriso::settings::boundarySlices;
    // The faces are wound with outward normals on the unit octahedron; (4, 1, 0), for one, has the
    // normal (1, -1, 1).
    for (const auto& f : kFaces) mesh.AddSphericalPatch(CCSGTriangle(p[f[0]], p[f[1]], p[f[2]]), n, centre, radius);
    return mesh;
}

CCSGPolyhedron CCSGPolyhedron::MakeCylinder(const CCSGPoint& base, const CCSGPoint& top, double radius, double height) {
    return MakeFrustum(base, top, radius, radius, height);
}

CCSGPolyhedron CCSGPolyhedron::MakeFrustum(const CCSGPoint& base, const CCSGPoint& top, double baseRadius,
                                           double topRadius, double height) {
    CCSGPolyhedron mesh;
    mesh.AddFrustum(base, top, baseRadius, topRadius, height);
    return mesh;
}

CCSGPolyhedron CCSGPolyhedron::MakeBox(const CCSGPoint& origin, const CCSGPoint& xCorner, const CCSGPoint& zCorner,
                                       double lx, double ly, double lz) {
    return MakeWedge(origin, xCorner, zCorner, lx, ly, lz, lx);
}

CCSGPolyhedron CCSGPolyhedron::MakeWedge(const CCSGPoint& origin, const CCSGPoint& xCorner, const CCSGPoint& zCorner,
                                         double lx, double ly, double lz, double lxTop) {
    CCSGPolyhedron mesh;
    mesh.AddWedge(origin, xCorner, zCorner, lx, ly, lz, lxTop);
    return mesh;
}

CCSGPolyhedron CCSGPolyhedron::MakeTorus(const CCSGPoint& centre, const CCSGPoint& axisPoint, double ringRadius,
                                         double tubeRadius, int steps, int tubeSteps) {
    CCSGPolyhedron mesh;
    mesh.AddTorus(centre, axisPoint, ringRadius, tubeRadius, steps, tubeSteps);
    return mesh;
}
