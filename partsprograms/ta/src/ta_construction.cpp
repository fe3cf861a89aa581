/*
 * Helpers that turn local (u, v, w) coordinates into kernel geometry, together with plain
 * arithmetic checks on outlines and holes. A Frame holds a 4x4 matrix, and its points, directions,
 * placements and circles are all derived from that matrix. Curves then pass through contours and a
 * trimmed face to an extruded solid, with the surface style set before the solid is made. The
 * checks create no geometry, so a caller can run them before building.
 */
#include "ta_construction.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

Vec xAxisOf(FrameKind k) {
    return k == FrameKind::Axial || k == FrameKind::MirroredAxial ? Vec{0, 1, 0} : Vec{1, 0, 0};
}

// With xAxisOf this fixes how a kind lies in space: for Axial, w runs along global +x and u along
// global +y.
Vec zAxisOf(FrameKind k) {
    switch (k) {
    case FrameKind::Axial: return {1, 0, 0};
    case FrameKind::MirroredAxial: return {-1, 0, 0};
    case FrameKind::Plan: return {0, 0, 1};
    case FrameKind::Side: return {0, 1, 0};
    }
    return {0, 0, 1};
}

}  // namespace

Frame::Frame(FrameKind kind, Vec origin) : Frame(xAxisOf(kind), zAxisOf(kind), origin) {}

Frame::Frame(Vec x, Vec z, Vec o) {
    // Axes and origin sit four elements apart, x from 0, z from 8 and origin from 12; they must be
    // stored before MATRIX_FROM_AXES works on the array.
    m_[0] = x.x, m_[1] = x.y, m_[2] = x.z;
    m_[8] = z.x, m_[9] = z.y, m_[10] = z.z;
    m_[12] = o.x, m_[13] = o.y, m_[14] = o.z;
    MATRIX_FROM_AXES(m_);
}

// The matrix is copied because this method is const and the call takes a writable array; u, v and
// w are overwritten with the transformed coordinates.
int32_t Frame::point(double u, double v, double w) const {
    double m[16];
    for (int i = 0; i < 16; ++i) m[i] = m_[i];
    PNT_TRANSFORM_MATRIX(&u, &v, &w, m);
    return PNT_CARTESIAN_ABSOLUTE(&u, &v, &w, &cad);
}

int32_t Frame::direction(int sign) const {
    double x = m_[8], y = m_[9], z = m_[10];
    VEC_NORMALIZE(&x, &y, &z);
    if (sign < 0) x = -x, y = -y, z = -z;
    return DIR_COMPONENT(&x, &y, &z, &cad);
}

int32_t Frame::placement(double u, double v, double w) const {
    // The second and third points lie one unit along w and u, so the placement follows the frame's
    // own axes.
    int32_t c = point(u, v, w), onAxis = point(u, v, w + 1), towardsX = point(u + 1, v, w);
    return A2P_3_PNT(&c, &onAxis, &towardsX, &cad);
}

int32_t Frame::circle(double radius, double u, double v, double w) const {
    return build3d::circle(radius, placement(u, v, w), 1);
}

std::vector<int32_t> points(const Frame& frame, std::initializer_list<UV> table) {
    std::vector<int32_t> ids;
    ids.reserve(table.size());
    for (const UV& p : table) ids.push_back(frame.point(p.u, p.v));
    return ids;
}

std::vector<int32_t> points(const Frame& frame, const std::vector<UV>& table) {
    std::vector<int32_t> ids;
    ids.reserve(table.size());
    for (const UV& p : table) ids.push_back(frame.point(p.u, p.v));
    return ids;
}

// Corners run in order round the outline from the upper end of the u0 side. With u0 0, width 10,
// heights 6 and 4 and flat 4: (0,2), (0,-2), (3,-3), (7,-3), (10,-2), (10,2), (7,3), (3,3).
std::vector<UV> octagonCorners(double u0, double width, double midHeight, double endHeight, double flatLength) {
    const double m = u0 + 0.5 * width, f = 0.5 * flatLength, h = 0.5 * midHeight, e = 0.5 * endHeight;
    return {{u0, e}, {u0, -e}, {m - f, -h}, {m + f, -h}, {u0 + width, -e}, {u0 + width, e}, {m + f, h}, {m - f, h}};
}

int32_t extrudeStyled(const Frame& f, const std::vector<int32_t>& outer, const std::vector<int32_t>& holes, int sign,
                      double depth, const char* style) {
    int32_t dir = f.direction(sign);
    setStyle(style, kFixedStyleWidth);
    return extrudeCurves(outer, holes, dir, depth);
}

bool HoleMeetsRimSides(double rim, double turn, double distance, double radius) {
    constexpr double kSide = 18;
    // The rim is a polygon of 20 sides, 18 degrees each, with corners at radius rim; this is the
    // distance from its centre to a side.
    const double side = rim * std::cos(0.5 * kSide * kDegToRad);
    const double at = std::fmod(std::fmod(turn, 360) + 360, 360);
    // Middle of the side facing the hole: a turn of 40 gives 45, and the loop also tries 27 and
    // 63. Touching counts as meeting, and the negated comparison makes NaN count too.
    const double nearest = (std::floor(at / kSide) + 0.5) * kSide;
    for (double middle : {nearest - kSide, nearest, nearest + kSide})
        if (!(side - distance * std::cos((at - middle) * kDegToRad) > radius)) return true;
    return false;
}

int32_t differenceStyled(int32_t solid, int32_t cutter) {
    setStyle(kBlue, kFixedStyleWidth);
    return DIFFERENCE_SLD(&solid, &cutter, &cad);
}

// The pairs number the points from 1; a number outside the list throws through at().
std::vector<int32_t> lines(const std::vector<int32_t>& pts, Chain order) {
    std::vector<int32_t> ids;
    ids.reserve(order.size());
    for (auto [a, b] : order)
        ids.push_back(build3d::line(pts.at(static_cast<size_t>(a - 1)), pts.at(static_cast<size_t>(b - 1))));
    return ids;
}

void setStyle(const char* name, int32_t width) {
    std::string field(name);
    // Pads the name with blanks to the field width, or cuts a longer one.
    field.resize(static_cast<size_t>(width), ' ');
    SET_SURFACE_STYLE(" ", 1, field.data(), width);
}

// The unnamed bool only selects this overload, which passes the text on unpadded.
void setStyle(const char* text, int32_t length, bool) { SET_SURFACE_STYLE(" ", 1, text, length); }

int32_t contourOf(int32_t curve) { return build3d::contour({curve}); }

int32_t extrudeCurves(const std::vector<int32_t>& outer, const std::vector<int32_t>& holes, int32_t direction,
                      double depth) {
    int32_t contour = build3d::contour(outer);
    std::vector<int32_t> inner;
    // Outer curves share one contour, whereas each hole curve becomes a contour of its own.
    for (int32_t h : holes) inner.push_back(contourOf(h));
    int32_t face = build3d::surface(contour, inner);
    return SLD_EXTRUSION(&face, &direction, &depth, &cad);
}

bool OutlineIsSimple(const std::vector<UV>& corners) {
    const size_t n = corners.size();
    if (n < 3) return false;
    auto at = [&](size_t i) { return build3d::Planar{corners[i % n].u, corners[i % n].v}; };
    for (size_t i = 0; i < n; ++i) {
        // A neighbour folded back runs from the shared corner the way this side came.
        const build3d::Planar a = at(i), b = at(i + 1), c = at(i + 2);
        const double ab = std::hypot(b.u - a.u, b.v - a.v), bc = std::hypot(c.u - b.u, c.v - b.v);
        if (ab < kKernelTolerance || bc < kKernelTolerance) return false;
        const double cross = (a.u - b.u) * (c.v - b.v) - (a.v - b.v) * (c.u - b.u);
        const double dot = (a.u - b.u) * (c.u - b.u) + (a.v - b.v) * (c.v - b.v);
        // Dividing cross by the longer side gives the distance of the shorter side's far end from
        // the longer side's line, so this catches a side folded back onto its neighbour.
        if (dot > 0 && std::fabs(cross) < kKernelTolerance * std::max(ab, bc)) return false;
        for (size_t j = i + 2; j < n; ++j) {
            // The first and last sides share a corner, so their distance is zero by design.
            if (i == 0 && j == n - 1) continue;
            if (!(build3d::sidesApart(a, b, at(j), at(j + 1)) >= kKernelTolerance)) return false;
        }
    }
    return true;
}

// True when the circle passes both opposite edges and overlaps the plate in the other direction.
// On a 10 by 4 plate, radius 3 at (5, 2) spans -1 to 5 and cuts it in two.
bool HoleCutsPlateApart(double x0, double x1, double y0, double y1, build3d::Planar centre, double radius) {
    const bool acrossY = centre.v - radius < y0 && centre.v + radius > y1;
    const bool acrossX = centre.u - radius < x0 && centre.u + radius > x1;
    const bool overX = centre.u + radius > x0 && centre.u - radius < x1;
    const bool overY = centre.v + radius > y0 && centre.v - radius < y1;
    return (acrossY && overX) || (acrossX && overY);
}

bool HoleCutsCornerOff(double x0, double x1, double y0, double y1, build3d::Planar centre, double radius) {
    for (double cx : {x0, x1})
        for (double cy : {y0, y1}) {
            const double dx = cx == x0 ? centre.u - x0 : x1 - centre.u, dy = cy == y0 ? centre.v - y0 : y1 - centre.v;
            // The circle crosses both edges at a corner without swallowing it, leaving a loose
            // scrap. With radius 5, a centre 4 from each edge is 5.66 from the corner and counts;
            // 3 from each gives 4.24 and does not.
            if (dx > 0 && dy > 0 && dx < radius && dy < radius && std::hypot(dx, dy) > radius - kKernelTolerance)
                return true;
        }
    return false;
}

double tanDeg(double degrees) { return std::tan(kDegToRad * degrees); }

// Runs must be in ascending order of last, since the first one reaching k wins. The number is k
// itself, not restarted for each run.
std::string placeName(std::span<const NamedPlaces> runs, int k, const char* fallback) {
    for (const NamedPlaces& r : runs)
        if (k <= r.last) return std::string(r.name) + " " + std::to_string(k);
    return std::string(fallback) + " " + std::to_string(k);
}

}  // namespace tivrend::ta
