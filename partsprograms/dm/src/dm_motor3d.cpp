/*
 * Turns local coordinates into kernel entities and hands them on as integer ids. One route sends
 * points through a placement matrix, then joins them into lines, a contour, a surface and an
 * extrusion; the other sets points off from a base point for filleted rectangles and swept
 * shoulders. The set helpers bracket this work.
 */
#include "dm_motor3d.h"

#include <cstring>

#include "mriso13584w/entrypoints.h"
#include "tivrend/shared3d.h"

namespace tivrend::dm {

// Elements 4 to 6, the y axis, are still zero when MATRIX_FROM_AXES is called to complete the
// matrix.
Placement::Placement(Vec x, Vec z, Vec origin) {
    m_[0] = x.x, m_[1] = x.y, m_[2] = x.z;
    m_[8] = z.x, m_[9] = z.y, m_[10] = z.z;
    m_[12] = origin.x, m_[13] = origin.y, m_[14] = origin.z, m_[15] = 1;
    MATRIX_FROM_AXES(m_);
}

// The transform overwrites p, which is a by-value copy, so the caller's point keeps its local
// coordinates.
int32_t Placement::point(Vec p) {
    PNT_TRANSFORM_MATRIX(&p.x, &p.y, &p.z, m_);
    int32_t cad = 0;
    return PNT_CARTESIAN_ABSOLUTE(&p.x, &p.y, &p.z, &cad);
}

int32_t PlanSurface(Placement& placement, const std::vector<Vec>& points,
                    const std::vector<std::pair<int, int>>& lines) {
    std::vector<int32_t> ids;
    for (const Vec& p : points) ids.push_back(placement.point(p));
    std::vector<int32_t> curves;
    // The pairs are zero-based and must lie within points: {0,1}, {1,2}, {2,0} closes a triangle.
    for (auto [a, b] : lines) curves.push_back(build3d::line(ids[static_cast<size_t>(a)], ids[static_cast<size_t>(b)]));
    return build3d::surface(build3d::contour(curves));
}

int32_t Prism(Placement& placement, const std::vector<Vec>& points, const std::vector<std::pair<int, int>>& lines,
              Vec direction, double depth) {
    int32_t surface = PlanSurface(placement, points, lines);
    // Unit length makes depth alone set the extrusion; the placement's matrix is not applied to
    // the direction.
    VEC_NORMALIZE(&direction.x, &direction.y, &direction.z);
    return build3d::extrude(surface, direction, depth);
}

int32_t RoundedRectangle(int32_t base, double cx, double hx, double hy, double z, double r) {
    namespace b3 = tivrend::build3d;
    return b3::filletedSurface({b3::at(base, {cx - hx, hy, z}), b3::at(base, {cx + hx, hy, z}),
                                b3::at(base, {cx + hx, -hy, z}), b3::at(base, {cx - hx, -hy, z})},
                               {r, r, r, r});
}

int32_t SweptShoulder(int32_t base, double cx, double hx, double hy, double z0, double z1, double width, double r,
                      bool overhang) {
    namespace b3 = tivrend::build3d;
    const double x = cx - hx;
    int32_t start = b3::at(base, {x, 0, z0});
    // With cx = 0, hx = 5, width = 2, z0 = 10, z1 = 14, the third corner is (-7, 0, 10), or (-7,
    // 0, 14) for an overhang.
    int32_t profile =
        b3::polygonSurface({start, b3::at(base, {x, 0, z1}), b3::at(base, {x - width, 0, overhang ? z1 : z0})});
    // Starting mid-side puts all four corners inside the path, and its first leg runs along y,
    // square to the profile's plane.
    int32_t path[6] = {start,
                       b3::at(base, {x, hy, z0}),
                       b3::at(base, {cx + hx, hy, z0}),
                       b3::at(base, {cx + hx, -hy, z0}),
                       b3::at(base, {x, -hy, z0}),
                       b3::at(base, {x, 0, z0})};
    int32_t six = 6, cad = 0;
    int32_t polyline = PLN_PNT_LIST(&six, path, &cad);
    return SLD_PIPE(&polyline, &profile, &r, &cad);
}

void OpenSet(const char* name) { OPEN_SET(name, static_cast<int32_t>(std::strlen(name))); }

void FixOne(int32_t id) {
    int32_t one = 1;
    FIX_ENT(&one, &id);
}

// Fixing has to come before CLEAR_TDB, which empties the temporary table.
void FixAndClose(const std::vector<int32_t>& groups) {
    for (int32_t g : groups)
        if (g != 0) FixOne(g);  // a piece the model went without
    CLOSE_SET();
    CLEAR_TDB();
}

void Rotate(int32_t entity, int32_t point, double a, double b, double c) { ROTATE_ENT(&entity, &point, &a, &b, &c); }

}  // namespace tivrend::dm
