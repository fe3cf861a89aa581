// Sub-solids of the gear-unit housings: blocks, chamfered plates, plates with red rings, wedges
// and ribs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

using namespace tivrend::build3d;

namespace {

constexpr Vec kMinusX{-1, 0, 0}, kMinusZ{0, 0, -1};
int32_t g_cad = 0;
// Below this share of its height a slot cutter has no width.
constexpr double kFlatCutter = 1e-6;

double tanDegrees(double degrees) { return std::tan(degrees * tivrend::kDegToRad); }

// The solids of closed polygons (corner lists), each extruded along d by its depth.
std::vector<int32_t> prisms(const std::vector<std::pair<std::vector<int32_t>, double>>& profiles, Vec d) {
    std::vector<int32_t> solids;
    for (const auto& [corners, depth] : profiles) solids.push_back(extrude(polygonSurface(corners), d, depth));
    return solids;
}

// The group of a sub-solid's solids; 0 when the kernel built none or left one out, so that the
// model names the piece as not built instead of gathering what is left of it.
int32_t whole(const std::vector<int32_t>& solids) {
    if (solids.empty() || std::find(solids.begin(), solids.end(), 0) != solids.end()) return 0;
    return tivrend::build3d::gather(solids);
}

// Quadrants 1 and 3 extrude upwards, 2 and 4 downwards.
Vec quadrantDirection(int32_t quadrant) { return quadrant == 1 || quadrant == 3 ? kZ : kMinusZ; }

int32_t mirrorCopy(int32_t entity, int32_t line) { return DUP_MIRROR_ENT(&entity, &line, &g_cad); }

double yOf(int32_t point) {
    double x = 0, y = 0, z = 0;
    PNT_RETRIEVE_COORDINATE(&point, &x, &y, &z);
    return y;
}

// Whether the hole lies inside the plate of IVTAGH_SOLID_PART2 (corners (y, z) from (Y0, Z0) to
// (Y1, Z1), those at Y1 chamfered by c): a hole beside the plate or across its edge is not cut.
bool holeInPlate(double Y0, double Z0, double Y1, double Z1, double c, Planar centre, double radius) {
    const double sy = Y1 > Y0 ? 1 : -1, sz = Z1 > Z0 ? 1 : -1;
    return circleInside(
        {{Y0, Z0}, {Y0, Z1}, {Y1 - sy * c, Z1}, {Y1, Z1 - sz * c}, {Y1, Z0 + sz * c}, {Y1 - sy * c, Z0}}, centre,
        radius);
}

}  // namespace

int32_t SLD_BLOCK_CORNER(int32_t* point, double* x, double* y, double* z, double* a, double* b, double* h) {
    const int32_t p = *point;
    std::vector<int32_t> corners = {at(p, {*x, *y, *z}), at(p, {*x, *y + *b, *z}), at(p, {*x + *a, *y + *b, *z}),
                                    at(p, {*x + *a, *y, *z})};
    return whole({extrude(polygonSurface(corners), kZ, *h)});
}

int32_t IVTAGH_SOLID_PART2(int32_t* point, double* X, double* Y0, double* Z0, double* Y1, double* Z1, double* depth,
                           double* c, int32_t* holeFlag, double* holeRadius, double* holeY, double* holeZ) {
    const int32_t p = *point;
    int32_t A = at(p, {*X, *Y0, *Z0}), B = at(p, {*X, *Y0, *Z1}), C = at(p, {*X, *Y1, *Z1}), E = at(p, {*X, *Y1, *Z0});
    // A chamfer of no size leaves its corners square; a negative one would run the outline out
    // past the corner and back across itself.
    const bool chamfered = *c > 0;
    int32_t outline = tivrend::build3d::openGroup();
    int32_t ab = tivrend::build3d::line(A, B), bc = tivrend::build3d::line(B, C), ce = tivrend::build3d::line(C, E);
    (void)ab;
    if (chamfered) LIN_CHAMFER_2_LIN(c, c, &bc, &ce, &g_cad);
    int32_t ea = tivrend::build3d::line(E, A);
    if (chamfered) LIN_CHAMFER_2_LIN(c, c, &ce, &ea, &g_cad);
    closeGroup();
    std::vector<int32_t> holes;
    if (*holeFlag == 1 && holeInPlate(*Y0, *Z0, *Y1, *Z1, chamfered ? *c : 0, {*holeY, *holeZ}, *holeRadius)) {
        int32_t place = placement(p, {*X, *holeY, *holeZ}, kX, {0, 1, 0});
        holes.push_back(tivrend::build3d::contour({circle(*holeRadius, place, 0)}));
    }
    return extrude(surface(tivrend::build3d::contour({outline}), holes), kMinusX, *depth);
}

namespace {

// The pad of IVTAGH_SOLID_PART4 where a hole of its pair does not lie inside it: a hole inside is a
// hole in its face holding a thread marker; one across the pad's edge is cut out of it as a notch,
// a cylinder from 1 above its face to 1 below its back, and holds no marker (a hole broken through
// the edge holds no thread); one clear beside the pad cuts nothing, nor does one touching its edge
// from outside (its centre beyond the edge), which would leave a face of no width.
// The square cutters over the pad's corners that a hole across its edge takes (corners inside its
// circle): the kernel's circle, a polygon within the true one, may pass inside a corner the hole
// only just takes and leave a chip of it. Each square reaches from 1 outside the pad in along both
// edges as far as it stays well within the circle (a tenth of its radius), so that it takes no more
// than the hole.
std::vector<int32_t> cornerCutters(int32_t p, const std::vector<Planar>& corners, Planar c, double radius, double z,
                                   double through) {
    std::vector<int32_t> cutters;
    const double within = 0.9 * radius;
    auto inside = [&](Planar q) { return std::hypot(q.u - c.u, q.v - c.v) <= within; };
    for (size_t k = 0; k < corners.size(); ++k) {
        const Planar o = corners[k], next = corners[(k + 1) % corners.size()],
                     prev = corners[(k + corners.size() - 1) % corners.size()];
        if (!(std::hypot(o.u - c.u, o.v - c.v) < radius)) continue;
        const double l1 = std::hypot(next.u - o.u, next.v - o.v), l2 = std::hypot(prev.u - o.u, prev.v - o.v);
        if (!(l1 > 0 && l2 > 0)) continue;
        const Planar e1{(next.u - o.u) / l1, (next.v - o.v) / l1}, e2{(prev.u - o.u) / l2, (prev.v - o.v) / l2};
        auto along = [&](double a, double b) { return Planar{o.u + a * e1.u + b * e2.u, o.v + a * e1.v + b * e2.v}; };
        double reach = 0;
        for (int step = 40; step >= 1 && reach == 0; --step) {
            const double a = radius * step / 40;
            if (a < std::min(l1, l2) && inside(along(a, 0)) && inside(along(0, a)) && inside(along(a, a))) reach = a;
        }
        if (reach == 0) continue;
        std::vector<int32_t> ids;
        for (const Planar& q : {along(-1, -1), along(reach, -1), along(reach, reach), along(-1, reach)})
            ids.push_back(at(p, {q.u, q.v, z + 1}));
        cutters.push_back(extrude(polygonSurface(ids), kMinusZ, through));
    }
    return cutters;
}

int32_t padWithOpenHoles(int32_t p, int32_t outline, const std::vector<Planar>& corners, const Planar (&centres)[2],
                         double z, double diameter, double thickness) {
    std::vector<int32_t> inner, cutters;
    std::vector<Planar> tapped;
    // A pad whose inner face lies beyond its outer one runs up from z instead: its top is then
    // z - thickness, and the notches' cutters run down from 1 above it to 1 below its underside.
    const double top = std::max(z, z - thickness), through = std::fabs(thickness) + 2;
    for (const Planar& c : centres) {
        const HoleIn hole = HoleMeetsOutline(corners, c, diameter / 2);
        if (hole == HoleIn::Clear || (hole == HoleIn::Touching && !TouchesFromWithin(hole, corners, c))) continue;
        if (hole == HoleIn::Inside) {
            inner.push_back(tivrend::build3d::contour({circle(diameter / 2, placement(p, {c.u, c.v, z}, kZ, kX), 0)}));
            tapped.push_back(c);
            continue;
        }
        int32_t cut =
            surface(tivrend::build3d::contour({circle(diameter / 2, placement(p, {c.u, c.v, top + 1}, kZ, kX), 0)}));
        cutters.push_back(extrude(cut, kMinusZ, through));
        for (int32_t corner : cornerCutters(p, corners, c, diameter / 2, top, through)) cutters.push_back(corner);
    }
    // The plate and its notches in the pad's style, before the markers set theirs.
    int32_t plate = extrude(surface(tivrend::build3d::contour({outline}), inner), kMinusZ, thickness);
    for (int32_t cutter : cutters) plate = plate == 0 || cutter == 0 ? 0 : DIFFERENCE_SLD(&plate, &cutter, &g_cad);
    std::vector<int32_t> solids{plate};
    // The rings start at the pad's top and run down its thickness (a pad too thin for their
    // chamfers holds none).
    double innerDiameter = tivrend::kRedRingInner * diameter, length = std::fabs(thickness), angle = 45;
    if (!(length > 2 * PadRingChamfer(diameter))) tapped.clear();
    for (const Planar& c : tapped) {
        int32_t centre = at(p, {c.u, c.v, top});
        int32_t ring = SLD_TAPER_RED(&centre, &diameter, &innerDiameter, &length, &angle);
        double none = 0, quarter = 90;
        ROTATE_ENT(&ring, &centre, &none, &none, &quarter);
        solids.push_back(ring);
    }
    return whole(solids);
}

}  // namespace

double PadRingChamfer(double diameter) {
    return 0.5 * (diameter - tivrend::kRedRingInner * diameter) * std::tan(45 * 0.017453292);
}

int32_t IVTAGH_SOLID_PART4(int32_t* point, int32_t* n, double* X, double* Y, double* Z, double* W, double* Lx,
                           double* Ly, double* Hy, double* Hx, double* S, double* D, double* T) {
    const int32_t p = *point;
    const std::vector<Planar> corners{{*X, *Y}, {*X + *Lx, *Y}, {*X + *Lx, *Y - *Ly}, {*X, *Y - *Ly}};
    const Planar centres[2] = {{*X + *Lx - *Hx, *Hy}, {*X + *Lx - *Hx - *S, *Hy}};
    const bool holesInside = *n <= 0 || (HoleMeetsOutline(corners, centres[0], *D / 2) == HoleIn::Inside &&
                                         HoleMeetsOutline(corners, centres[1], *D / 2) == HoleIn::Inside);
    int32_t outline = polygonGroup(
        {at(p, {*X, *Y, *Z}), at(p, {*X + *Lx, *Y, *Z}), at(p, {*X + *Lx, *Y - *Ly, *Z}), at(p, {*X, *Y - *Ly, *Z})});
    const double thickness = (*W - *T) / 2;
    if (!holesInside) return padWithOpenHoles(p, outline, corners, centres, *Z, *D, thickness);
    const Vec h{*X + *Lx - *Hx, *Hy, *Z};
    int32_t holePlace = placement(p, h, kZ, kX);
    int32_t towardsMinusX = direction(kMinusX);
    std::vector<int32_t> holes;
    if (*n > 0) {
        int32_t hole = tivrend::build3d::contour({circle(*D / 2, holePlace, 0)});
        holes = {hole, DUP_SHIFT_DIR_ENT(&hole, &towardsMinusX, S, &g_cad)};
    }
    int32_t plate = extrude(surface(tivrend::build3d::contour({outline}), holes), kMinusZ, thickness);
    if (*n <= 0 || !(std::fabs(thickness) > 2 * PadRingChamfer(*D))) return whole({plate});
    // The ring lines the hole from the pad's top down its thickness (a pad whose inner face lies
    // beyond its outer one runs up from Z, its top at Z - thickness).
    int32_t centre = at(p, {h.x, h.y, std::max(*Z, *Z - thickness)});
    double inner = tivrend::kRedRingInner * *D, length = std::fabs(thickness), angle = 45;
    int32_t ring = SLD_TAPER_RED(&centre, D, &inner, &length, &angle);
    double none = 0, quarter = 90;
    ROTATE_ENT(&ring, &centre, &none, &none, &quarter);
    int32_t copy = DUP_SHIFT_DIR_ENT(&ring, &towardsMinusX, S, &g_cad);
    return whole({plate, ring, copy});
}

namespace {

// Whether the section through the corners (offsets), seen along z, has a width: its height over
// its longest side at least the kernel's tolerance. A wedge whose taper has no run (its angle
// 0) or no reach lies in a plane along z and has no volume: it is not made.
bool wideAcrossZ(const std::vector<Vec>& corners) {
    double twiceArea = 0, longest = 0;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec a = corners[j], b = corners[i];
        twiceArea += a.x * b.y - b.x * a.y;
        longest = std::max(longest, std::hypot(b.x - a.x, b.y - a.y));
    }
    return longest > 0 && std::fabs(twiceArea) / longest >= tivrend::kKernelTolerance;
}

// The solids of the sections (corner offsets from p) that have a width across z, each extruded
// along d by the depth.
std::vector<int32_t> wedges(int32_t p, const std::vector<std::vector<Vec>>& sections, Vec d, double depth) {
    std::vector<std::pair<std::vector<int32_t>, double>> profiles;
    for (const std::vector<Vec>& corners : sections) {
        if (!wideAcrossZ(corners)) continue;
        std::vector<int32_t> ids;
        for (const Vec& c : corners) ids.push_back(at(p, c));
        profiles.push_back({ids, depth});
    }
    return prisms(profiles, d);
}

// The three wedges of PART5 and PART7 from their six corners: the triangles 1-2-5 and 3-4-6 and
// the band 1-5-6-3 between the edge 1-3 and the edge 5-6, both along y. Where the two edges run
// opposite ways along y (PART5's rise falling further than the piece is deep, PART7's flanks
// crossing within the run) the band folds through itself: its sides 1-5 and 6-3 cross, and with
// `fold` it is built as the two triangles meeting at the fold (the kernel makes nothing of the
// crossed band where its corners come close to the far wedge's, and at best a solid pinched
// along the fold).
// Where the band folds, its two triangles may be slivers: `thinnest` leaves out each one no
// thicker on average (twice its volume over its surface) than that.
double foldThickness(const std::vector<Vec>& t, double depth) {
    const auto sub = [](Vec a, Vec b) { return Vec{a.x - b.x, a.y - b.y, a.z - b.z}; };
    const Vec a = sub(t[1], t[0]), b = sub(t[2], t[0]);
    const double cx = a.y * b.z - a.z * b.y, cy = a.z * b.x - a.x * b.z, cz = a.x * b.y - a.y * b.x;
    double surface = std::sqrt(cx * cx + cy * cy + cz * cz);
    for (size_t i = 0; i < 3; ++i) {
        const Vec e = sub(t[(i + 1) % 3], t[i]);
        surface += std::hypot(e.x, e.y) * depth;
    }
    return surface > 0 ? std::fabs(cz) * depth / surface : 0;
}

// The fold's triangles of the band (none where it does not fold).
std::vector<std::vector<Vec>> foldTriangles(const Vec (&v)[7]) {
    const double near = v[1].y - v[3].y, far = v[5].y - v[6].y;
    if (!(near * far < 0)) return {};
    const double u = near / (near - far);
    const Vec fold{v[1].x + u * (v[5].x - v[1].x), v[1].y + u * (v[5].y - v[1].y), v[1].z + u * (v[5].z - v[1].z)};
    return {{v[1], fold, v[3]}, {fold, v[5], v[6]}};
}

// The mean thickness of the thinner of the band's fold triangles that would be built; infinity
// where the band does not fold.
double thinnestFoldTriangle(const Vec (&v)[7], double depth) {
    double thinnest = std::numeric_limits<double>::infinity();
    for (const std::vector<Vec>& t : foldTriangles(v))
        if (wideAcrossZ(t)) thinnest = std::min(thinnest, foldThickness(t, std::fabs(depth)));
    return thinnest;
}

int32_t threeWedges(int32_t p, int32_t quadrant, const Vec (&v)[7], double depth, bool fold, double thinnest) {
    std::vector<std::vector<Vec>> sections{{v[1], v[2], v[5]}, {v[3], v[4], v[6]}};
    const std::vector<std::vector<Vec>> folded = fold ? foldTriangles(v) : std::vector<std::vector<Vec>>{};
    if (!folded.empty()) {
        for (const std::vector<Vec>& t : folded)
            if (!(thinnest > 0) || foldThickness(t, std::fabs(depth)) > thinnest) sections.push_back(t);
    } else {
        sections.push_back({v[1], v[5], v[6], v[3]});
    }
    return whole(wedges(p, sections, quadrantDirection(quadrant), std::fabs(depth)));
}

struct CornerSigns {
    double z2, x2;
};
CornerSigns cornerSigns(int32_t quadrant, double X, double Z, double r, double depth) {
    double e = (quadrant == 2 || quadrant == 4) ? -depth : depth;
    double dx = (quadrant == 1 || quadrant == 2) ? -r : r;
    return {Z + e, X + dx};
}

}  // namespace

namespace {

void part5Corners(Vec (&v)[7], int32_t quadrant, double X, double Y, double Z, double r, double s, double pp, double d,
                  double angle) {
    const double t = tanDegrees(angle);
    const CornerSigns c = cornerSigns(quadrant, X, Z, r, d);
    v[1] = {X, Y, Z};
    v[2] = {X, Y + pp, c.z2};
    v[3] = {X, Y - (s - t * r), Z};
    v[4] = {X, Y - s, c.z2};
    v[5] = {c.x2, Y + pp, c.z2};
    v[6] = {c.x2, Y - s, c.z2};
}

}  // namespace

int32_t IVTAGH_SOLID_PART5(int32_t* point, int32_t* quadrant, double* X, double* Y, double* Z, double* r, double* s,
                           double* pp, double* d, double* angle, double thinnestFold) {
    Vec v[7];
    part5Corners(v, *quadrant, *X, *Y, *Z, *r, *s, *pp, *d, *angle);
    return threeWedges(*point, *quadrant, v, *d, true, thinnestFold);
}

double IVTAGH_SOLID_PART5_FOLD_THICKNESS(double r, double s, double p, double d, double angle) {
    Vec v[7];
    part5Corners(v, 4, 0, 0, 0, r, s, p, d, angle);
    return thinnestFoldTriangle(v, d);
}

namespace {

void part7Corners(Vec (&v)[7], int32_t quadrant, double X, double Y, double Z, double r, double w, double d,
                  double angle) {
    const double t = tanDegrees(angle), h = w / 2, cc = h - t * r;
    const CornerSigns c = cornerSigns(quadrant, X, Z, r, d);
    v[1] = {X, Y + cc, Z};
    v[2] = {X, Y + h, c.z2};
    v[3] = {X, Y - cc, Z};
    v[4] = {X, Y - h, c.z2};
    v[5] = {c.x2, Y + h, c.z2};
    v[6] = {c.x2, Y - h, c.z2};
}

}  // namespace

int32_t IVTAGH_SOLID_PART7(int32_t* point, int32_t* quadrant, double* X, double* Y, double* Z, double* r, double* w,
                           double* d, double* angle, bool fold, double thinnestFold) {
    Vec v[7];
    part7Corners(v, *quadrant, *X, *Y, *Z, *r, *w, *d, *angle);
    return threeWedges(*point, *quadrant, v, *d, fold, thinnestFold);
}

double IVTAGH_SOLID_PART7_FOLD_THICKNESS(double r, double w, double d, double angle) {
    Vec v[7];
    part7Corners(v, 4, 0, 0, 0, r, w, d, angle);
    return thinnestFoldTriangle(v, d);
}

namespace {

// The two wedges of IVTAGH_SOLID_PART6 and its slab, as offsets from its point: the sections
// (extruded along `along` by `depth`) and the slab's corners in its first plane x = slabFrom,
// extruded along +x to slabTo; `cut` when the slab has an area and cuts.
struct SlabbedWedges {
    std::vector<std::vector<Vec>> sections;
    Vec along;
    double depth;
    bool cut;
    Vec slab[4];
    double slabFrom, slabTo;
    // How far the slab reaches along -y from its first two corners: W, or on past the wedges' foot
    // (see slabbedWedges).
    double reach;
    // Whether the band folds: then sections 1 and 2 are its two triangles.
    bool folded = false;
};

SlabbedWedges slabbedWedges(int32_t quad, double X, double Y, double Z, double q, double W, double r, double s,
                            double angle, int32_t cutFlag, double L, double beta, double h, double sliver = 0) {
    const double t = tanDegrees(angle), hh = W - t * q;
    const bool lower = quad == 2 || quad == 4;
    const double z4 = lower ? Z - s : Z + s;
    const double betaQ = lower ? beta - 90 : beta;
    const double C = 2 * s * std::cos(betaQ * tivrend::kDegToRad), Sn = 2 * s * std::sin(betaQ * tivrend::kDegToRad);
    const double x2 = (quad == 1 || quad == 2) ? X - q : X + q;
    const Vec v2{X, Y + r, Z}, v3{X, Y - hh, Z}, v4{X, Y - W, z4}, v5{x2, Y, z4}, v6{x2, Y - W, z4};
    SlabbedWedges w{{{v3, v4, v6}}, quadrantDirection(quad), std::fabs(s), false, {}, 0, 0, 0};
    // The band 2-5-6-3 between the edge 2-3 and the edge 5-6 folds through itself where the two
    // run opposite ways along y (the rise r falling below the taper's foot): its sides 2-5 and
    // 6-3 cross, and it is built as the two triangles meeting at the fold.
    const double near = r + hh, far = W;
    if (near * far < 0) {
        const double u = near / (near - far);
        const Vec fold{v2.x + u * (v5.x - v2.x), v2.y + u * (v5.y - v2.y), v2.z + u * (v5.z - v2.z)};
        w.sections.push_back({v2, fold, v3});
        w.sections.push_back({fold, v5, v6});
        w.folded = true;
    } else {
        w.sections.push_back({v2, v5, v6, v3});
    }
    // The cutter's rectangle spans 2 Sn across the wedges' base plane and W along y: with either
    // at nothing (the slot's angle along the base plane, or no width along y) the slot has no
    // area and cuts nothing, and the wedges stay whole.
    w.cut = cutFlag == 1 && std::fabs(Sn) > kFlatCutter * std::fabs(s) && std::fabs(W) > kFlatCutter * std::fabs(s);
    const double zc = z4, yc = Y - h;
    w.slabFrom = X - q - 0.5;
    w.slabTo = w.slabFrom + L + 1;
    // The slab and the wedges are W long along y from y = Y (their near side) away from it, the
    // slab offset by h. Offset by a little, a side of the slab falls short of the wedges' side by
    // the offset |h| and leaves a strip of the wedges uncut: at the near side (h along W) the
    // corner beyond the slab is cut off from the piece, a tip of |h| across, and within a tenth of
    // the wedges' depth that tip is a sliver the model's file cannot hold; with no offset the
    // slab's faces lie on the wedges' (a difference that does not close). Within that offset the
    // slab's side then reaches half a unit past the wedges' side and takes the strip with it.
    const double toward = W > 0 ? 1 : -1, tipMost = 0.1 * std::fabs(s);
    double nearY = yc, farY = yc - W;
    if (h * toward >= 0 && h * toward <= tipMost) nearY = Y + 0.5 * toward;
    if (-h * toward >= 0 && -h * toward <= tipMost) farY = Y - W - 0.5 * toward;
    // Slanted across z, the slab's near and far sides can pass a corner of the wedges by a little
    // at its height: the cut leaves a tip of the wedges beyond the side, whose volume is a sliver
    // of theirs. A corner within the slab's span across z and along x, beyond a side by no more
    // than that tenth of the depth, takes the side half a unit past it.
    if (std::fabs(Sn) > 0) {
        const double inward = farY > nearY ? 1 : -1, slope = C / Sn;
        for (const std::vector<Vec>& corners : w.sections)
            for (const Vec& corner : corners)
                for (const double z : {corner.z, corner.z + w.depth * w.along.z}) {
                    if (std::fabs(z - zc) > std::fabs(Sn) || corner.x < w.slabFrom || corner.x > w.slabTo) continue;
                    const double offset = (z - zc) * slope;
                    const double pastNear = (nearY + offset - corner.y) * inward;
                    const double pastFar = (corner.y - farY - offset) * inward;
                    if (pastNear > 0 && pastNear <= tipMost) nearY = corner.y - offset - 0.5 * inward;
                    if (pastFar > 0 && pastFar <= tipMost) farY = corner.y - offset + 0.5 * inward;
                }
    }
    w.reach = nearY - farY;
    // Across z the slab reaches Sn either way from the wedges' base plane along its slanted sides.
    // Where the wedges lie on one side of that plane (a negative depth s) they reach 2 |s| from it,
    // beyond the slab's 2 |s| |sin| by a strip at their far corner: a tip whose mean thickness is a
    // third of its height. Where that is no more than `sliver` (the thinnest the model's file holds)
    // the tip comes out flat, and the slab is taken to reach half a unit past the wedges along its
    // slant, taking the tip with it.
    double upperScale = 1, lowerScale = 1;
    if (sliver > 0 && std::fabs(Sn) > 0) {
        double zMost = zc, zLeast = zc;
        for (const std::vector<Vec>& corners : w.sections)
            for (const Vec& c : corners)
                for (const double z : {c.z, c.z + w.depth * w.along.z})
                    zMost = std::max(zMost, z), zLeast = std::min(zLeast, z);
        const double top = zc + std::fabs(Sn), bottom = zc - std::fabs(Sn);
        const double beyondTop = zMost - top, beyondBottom = bottom - zLeast;
        double& topScale = Sn > 0 ? upperScale : lowerScale;
        double& bottomScale = Sn > 0 ? lowerScale : upperScale;
        if (beyondTop > 0 && beyondTop <= 3 * sliver) topScale = (zMost + 0.5 - zc) / std::fabs(Sn);
        if (beyondBottom > 0 && beyondBottom <= 3 * sliver) bottomScale = (zc - zLeast + 0.5) / std::fabs(Sn);
    }
    // The far corners: the first two moved by the reach along -y.
    w.slab[0] = {w.slabFrom, nearY + upperScale * C, zc + upperScale * Sn};
    w.slab[1] = {w.slabFrom, nearY - lowerScale * C, zc - lowerScale * Sn};
    w.slab[2] = {w.slabFrom, nearY - lowerScale * C - w.reach, zc - lowerScale * Sn};
    w.slab[3] = {w.slabFrom, nearY + upperScale * C - w.reach, zc + upperScale * Sn};
    return w;
}

// Whether the point lies within the slab, or beyond its faces by no more than the kernel's
// tolerance.
bool inSlab(const SlabbedWedges& w, Vec p) {
    constexpr double kNear = tivrend::kKernelTolerance;
    if (p.x < w.slabFrom - kNear || p.x > w.slabTo + kNear) return false;
    double turn = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec a = w.slab[i], b = w.slab[(i + 1) % 4];
        turn += a.y * b.z - b.y * a.z;
    }
    const double sense = turn > 0 ? 1 : -1;
    for (int i = 0; i < 4; ++i) {
        const Vec a = w.slab[i], b = w.slab[(i + 1) % 4];
        const double dy = b.y - a.y, dz = b.z - a.z, length = std::hypot(dy, dz);
        if (length > 0 && sense * (dy * (p.z - a.z) - dz * (p.y - a.y)) / length < -kNear) return false;
    }
    return true;
}

// Whether the wedge of the section's corners, extruded, lies within the slab.
bool withinSlab(const SlabbedWedges& w, const std::vector<Vec>& corners) {
    for (const Vec& c : corners) {
        const Vec far{c.x + w.depth * w.along.x, c.y + w.depth * w.along.y, c.z + w.depth * w.along.z};
        if (!inSlab(w, c) || !inSlab(w, far)) return false;
    }
    return true;
}

// A convex solid as its faces (convex corner loops, each in one plane), each marked with whether
// it lies on a face of the solid it was cut to (a cap) or on one of its own.
struct ConvexSolid {
    std::vector<std::vector<Vec>> faces;
    std::vector<bool> cap;
};

Vec minus(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Twice the area of a corner loop along its normal.
Vec loopNormal(const std::vector<Vec>& loop) {
    Vec n{0, 0, 0};
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec c = cross(loop[i], loop[(i + 1) % loop.size()]);
        n = {n.x + c.x, n.y + c.y, n.z + c.z};
    }
    return n;
}

// The prism of the section's corners (one plane) moved along `along` by `depth`.
ConvexSolid prismSolid(const std::vector<Vec>& corners, Vec along, double depth) {
    ConvexSolid solid;
    std::vector<Vec> far;
    for (const Vec& c : corners) far.push_back({c.x + depth * along.x, c.y + depth * along.y, c.z + depth * along.z});
    solid.faces = {corners, far};
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
        solid.faces.push_back({corners[j], corners[i], far[i], far[j]});
    solid.cap.assign(solid.faces.size(), false);
    return solid;
}

// The part of the solid on the side of the plane where normal . p <= offset; its cut face is a cap.
ConvexSolid clippedSolid(const ConvexSolid& solid, Vec normal, double offset) {
    constexpr double kOn = 1e-12;
    ConvexSolid kept;
    std::vector<Vec> onPlane;
    for (size_t f = 0; f < solid.faces.size(); ++f) {
        const std::vector<Vec>& loop = solid.faces[f];
        std::vector<Vec> out;
        for (size_t i = 0; i < loop.size(); ++i) {
            const Vec a = loop[i], b = loop[(i + 1) % loop.size()];
            const double da = dot(normal, a) - offset, db = dot(normal, b) - offset;
            if (da <= kOn) out.push_back(a);
            if (std::fabs(da) <= kOn) onPlane.push_back(a);
            if ((da < -kOn && db > kOn) || (da > kOn && db < -kOn)) {
                const double u = da / (da - db);
                const Vec c{a.x + u * (b.x - a.x), a.y + u * (b.y - a.y), a.z + u * (b.z - a.z)};
                out.push_back(c);
                onPlane.push_back(c);
            }
        }
        if (out.size() >= 3) kept.faces.push_back(out), kept.cap.push_back(solid.cap[f]);
    }
    if (onPlane.size() >= 3) {
        // The cut face: the points on the plane in turn about their centre.
        Vec centre{0, 0, 0};
        for (const Vec& q : onPlane) centre = {centre.x + q.x, centre.y + q.y, centre.z + q.z};
        const double n = static_cast<double>(onPlane.size());
        centre = {centre.x / n, centre.y / n, centre.z / n};
        Vec u{0, 0, 0};
        for (const Vec& q : onPlane)
            if (dot(minus(q, centre), minus(q, centre)) > dot(u, u)) u = minus(q, centre);
        const Vec v = cross(normal, u);
        std::sort(onPlane.begin(), onPlane.end(), [&](Vec a, Vec b) {
            return std::atan2(dot(minus(a, centre), v), dot(minus(a, centre), u)) <
                   std::atan2(dot(minus(b, centre), v), dot(minus(b, centre), u));
        });
        kept.faces.push_back(onPlane), kept.cap.push_back(true);
    }
    return kept;
}

// The volume of the convex solid and the areas of its own faces and of its caps.
struct Measure {
    double volume = 0, own = 0, caps = 0;
};
Measure measure(const ConvexSolid& solid) {
    Measure m;
    Vec centre{0, 0, 0};
    double count = 0;
    for (const std::vector<Vec>& loop : solid.faces)
        for (const Vec& q : loop) centre = {centre.x + q.x, centre.y + q.y, centre.z + q.z}, count += 1;
    if (count == 0) return m;
    centre = {centre.x / count, centre.y / count, centre.z / count};
    for (size_t f = 0; f < solid.faces.size(); ++f) {
        const Vec n = loopNormal(solid.faces[f]);
        const double twice = std::sqrt(dot(n, n));
        if (!(twice > 0)) continue;
        m.volume += std::fabs(dot(n, minus(solid.faces[f][0], centre))) / 6;
        (solid.cap[f] ? m.caps : m.own) += twice / 2;
    }
    return m;
}

// The mean thickness (twice the volume over the surface) of what the slab's cut leaves of the
// wedge of the section's corners; infinity where the slab does not reach into the wedge.
double leftByCut(const SlabbedWedges& w, const std::vector<Vec>& corners) {
    const ConvexSolid wedge = prismSolid(corners, w.along, w.depth);
    ConvexSolid common = clippedSolid(wedge, {-1, 0, 0}, -w.slabFrom);
    common = clippedSolid(common, {1, 0, 0}, w.slabTo);
    double turn = 0;
    for (int i = 0; i < 4; ++i) turn += w.slab[i].y * w.slab[(i + 1) % 4].z - w.slab[(i + 1) % 4].y * w.slab[i].z;
    const double sense = turn > 0 ? 1 : -1;
    for (int i = 0; i < 4; ++i) {
        const Vec a = w.slab[i], b = w.slab[(i + 1) % 4];
        // Outwards of the slab's side a-b across y and z.
        const Vec out{0, sense * (b.z - a.z), -sense * (b.y - a.y)};
        common = clippedSolid(common, out, dot(out, a));
    }
    const Measure whole = measure(wedge), taken = measure(common);
    const double left = whole.volume - taken.volume, surface = whole.own - taken.own + taken.caps;
    if (!(taken.volume > 0)) return std::numeric_limits<double>::infinity();
    return left > 0 && surface > 0 ? 2 * left / surface : 0;
}

// The sections but the triangles of a folded band no thicker than `sliver` on average.
std::vector<std::vector<Vec>> withoutFoldSlivers(const SlabbedWedges& w, double sliver) {
    if (!w.folded) return w.sections;
    std::vector<std::vector<Vec>> kept{w.sections[0]};
    for (size_t k = 1; k < w.sections.size(); ++k)
        if (foldThickness(w.sections[k], w.depth) > sliver) kept.push_back(w.sections[k]);
    return kept;
}

// Whether the slab takes the wedge of the section's corners: the wedge lies within the slab
// reaching on past a tip thinner than `sliver` (`reach`), or the slab's own cut leaves no more of
// it than a sliver (a thin wedge crossed by the slab's slanted side, say).
bool takenBySlab(const SlabbedWedges& cut, const SlabbedWedges& reach, const std::vector<Vec>& corners, double sliver) {
    if (!wideAcrossZ(corners)) return false;
    return withinSlab(reach, corners) || (sliver > 0 && leftByCut(cut, corners) <= sliver);
}

}  // namespace

int32_t IVTAGH_SOLID_PART6(int32_t* point, int32_t* quadrant, double* X, double* Y, double* Z, double* q, double* W,
                           double* r, double* s, double* angle, int32_t* cutFlag, double* L, double* beta, double* h,
                           double* sliver) {
    const int32_t p = *point;
    SlabbedWedges w = slabbedWedges(*quadrant, *X, *Y, *Z, *q, *W, *r, *s, *angle, *cutFlag, *L, *beta, *h);
    // With `sliver`, a triangle of the folded band no thicker than that on average (a fold close
    // to one end of the band) is left out: it comes out flat.
    if (sliver != nullptr) w.sections = withoutFoldSlivers(w, *sliver);
    // The wedges the slab takes whole (or but for a tip thinner than `sliver`) are not built.
    if (sliver != nullptr && w.cut) {
        const SlabbedWedges reach =
            slabbedWedges(*quadrant, *X, *Y, *Z, *q, *W, *r, *s, *angle, *cutFlag, *L, *beta, *h, *sliver);
        std::vector<std::vector<Vec>> kept;
        for (const std::vector<Vec>& corners : w.sections)
            if (!takenBySlab(w, reach, corners, *sliver)) kept.push_back(corners);
        w.sections = kept;
    }
    std::vector<int32_t> pieces = wedges(p, w.sections, w.along, w.depth);
    if (!w.cut) return whole(pieces);
    // The far corners are copies moved by a displacement: W (and the reach) is negative where the
    // wedges reach towards +y, and a copy along a direction takes no negative distance (the cutter would lose
    // its corners).
    int32_t s1 = at(p, w.slab[0]), s2 = at(p, w.slab[1]);
    int32_t s3 = shifted(s2, {0, -w.reach, 0});
    int32_t s4 = shifted(s1, {0, -w.reach, 0});
    int32_t cutter = extrude(polygonSurface({s1, s2, s3, s4}), kX, *L + 1);
    for (int32_t& wedge : pieces) wedge = DIFFERENCE_SLD(&wedge, &cutter, &g_cad);
    return whole(pieces);
}

double IVTAGH_SOLID_PART6_FOLD_THICKNESS(double q, double W, double r, double s, double angle) {
    const int32_t noCut = 0;
    const SlabbedWedges w = slabbedWedges(1, 0, 0, 0, q, W, r, s, angle, noCut, 0, 0, 0);
    double thinnest = std::numeric_limits<double>::infinity();
    if (w.folded)
        for (size_t k = 1; k < w.sections.size(); ++k)
            if (wideAcrossZ(w.sections[k])) thinnest = std::min(thinnest, foldThickness(w.sections[k], w.depth));
    return thinnest;
}

bool IVTAGH_SOLID_PART6_TAKES_WEDGE(int32_t* quadrant, double* X, double* Y, double* Z, double* q, double* W, double* r,
                                    double* s, double* angle, double* L, double* beta, double* h, double* sliver) {
    int32_t cutFlag = 1;
    const SlabbedWedges w =
        slabbedWedges(*quadrant, *X, *Y, *Z, *q, *W, *r, *s, *angle, cutFlag, *L, *beta, *h, sliver ? *sliver : 0);
    if (!w.cut) return false;
    const SlabbedWedges cut = slabbedWedges(*quadrant, *X, *Y, *Z, *q, *W, *r, *s, *angle, cutFlag, *L, *beta, *h);
    for (const std::vector<Vec>& corners : sliver ? withoutFoldSlivers(w, *sliver) : w.sections)
        if (takenBySlab(cut, w, corners, sliver ? *sliver : 0)) return true;
    return false;
}

namespace {

// The points and mirror lines shared by the two rib routines.
struct Ribs {
    int32_t K2, K3, K4, K5, K6, K7, K12, M3, M4, N7, L1;
    double yN;  // for the variants 1 to 4
    Vec dir;
};

Ribs ribPoints(int32_t p, int32_t k, double X0, double Y0, double Z0, double B, double P7, double P8, double P9,
               double A, double Bt, double C, double angle, double E) {
    Ribs r{};
    const double t = tanDegrees(angle);
    r.dir = (k == 3 || k == 4 || k == 7 || k == 8) ? kMinusX : kX;
    const double Y2 = Y0 + B / 2 + P8, Z5 = Z0 - P9 - A, depth = P9 + A + Bt;
    r.K2 = at(p, {X0, Y2, Z0 - P9});
    r.K3 = at(p, {X0 - C, Y0 + B / 2, Z0});
    r.K4 = at(p, {X0 - C, Y0 + B / 2, Z0 - P7});
    r.K5 = at(p, {X0, Y2, Z5});
    r.K6 = at(p, {X0, Y2 - Bt * t, Z5 - Bt});
    r.K7 = at(p, {X0, Y0, Z5 - (Y2 - Y0) / t});
    r.K12 = at(p, {X0 - C, Y0, Z0 - P7});
    r.L1 = tivrend::build3d::line(at(p, {X0, Y0, Z0}), at(p, {X0, Y0, Z0 - depth}));
    int32_t L2 = tivrend::build3d::line(at(p, {X0 - C, Y0, Z0}), at(p, {X0 - C, Y0, Z0 - depth}));
    r.M3 = mirrorCopy(r.K3, L2);
    r.M4 = mirrorCopy(r.K4, L2);
    r.N7 = mirrorCopy(r.K7, r.L1);
    r.yN = yOf(r.M3) - yOf(p) - E;
    return r;
}

bool measured(int32_t k) { return k >= 1 && k <= 4; }

}  // namespace

int32_t IVTAGH_SOLID_PART1(int32_t* point, int32_t* k, double* X0, double* Y0, double* Z0, double* B, double* P7,
                           double* P8, double* P9, double* A, double* Bt, double* C, double* angle, double*, double* E,
                           double* F) {
    const int32_t p = *point;
    Ribs r = ribPoints(p, *k, *X0, *Y0, *Z0, *B, *P7, *P8, *P9, *A, *Bt, *C, *angle, *E);
    int32_t N2 = measured(*k) ? at(p, {*X0 - *C, r.yN, *Z0 + *F}) : mirrorCopy(r.K2, r.L1);
    const double depth = std::fabs(*C);
    // A measured rib's second triangle reaches E along y from M3 and M4: of no reach it has no area,
    // and the rib is its first triangle alone.
    if (measured(*k) && std::fabs(*E) < tivrend::kKernelTolerance)
        return whole(prisms({{{r.K3, r.K2, r.K4}, depth}}, r.dir));
    return whole(prisms({{{r.K3, r.K2, r.K4}, depth}, {{r.M3, N2, r.M4}, depth}}, r.dir));
}

int32_t IVTAGH_SOLID_PART3(int32_t* point, int32_t* k, double* X0, double* Y0, double* Z0, double* B, double* P7,
                           double* P8, double* P9, double* A, double* Bt, double* C, double* angle, double* D,
                           double* E, double* F, double* G, double*, double*, double* H, double* O1, double* O2) {
    const int32_t p = *point;
    Ribs r = ribPoints(p, *k, *X0, *Y0, *Z0, *B, *P7, *P8, *P9, *A, *Bt, *C, *angle, *E);
    const bool withQ = measured(*k);
    int32_t N2, N5, N6;
    if (withQ) {
        N2 = at(p, {*X0 - *C, r.yN, *Z0 + *F});
        N5 = at(p, {*X0 - *C, r.yN, *Z0 + *G});
        N6 = at(p, {*X0, r.yN, *Z0 + *H});
    } else {
        N2 = mirrorCopy(r.K2, r.L1);
        N5 = mirrorCopy(r.K5, r.L1);
        N6 = mirrorCopy(r.K6, r.L1);
    }
    const double c = std::fabs(*C), d = std::fabs(*D);
    std::vector<std::pair<std::vector<int32_t>, double>> profiles = {
        {{r.K3, r.K2, r.K4}, c},  {{r.K4, r.K2, r.K5}, c},  {{r.K5, r.K4, r.K6}, c}, {{r.K4, r.K6, r.K7}, c},
        {{r.M3, N2, r.M4}, c},    {{r.M4, N2, N5}, c},      {{N5, r.M4, N6}, c},     {{r.M4, N6, r.N7}, c},
        {{r.K12, r.K4, r.K7}, d}, {{r.K12, r.M4, r.N7}, d},
    };
    if (withQ) {
        const double yQ = r.yN - (*O1 - *O2);
        int32_t Q1 = at(p, {*X0 - *C, yQ, *Z0 + *F}), Q2 = at(p, {*X0 - *C, yQ, *Z0 + *G});
        int32_t Q3 = at(p, {*X0, yQ, *Z0 + *H}), Q4 = at(p, {*X0, yQ - *O2, *Z0 + *G});
        int32_t Q5 = at(p, {*X0, yQ - *O2, *Z0 + *H});
        profiles.insert(profiles.end(), {{{N5, N6, r.N7}, d},
                                         {{N2, N5, Q2, Q1}, c},
                                         {{N5, N6, Q3, Q2}, c},
                                         {{Q1, Q2, Q4}, c},
                                         {{Q2, Q5, Q3}, c},
                                         {{Q2, Q5, Q4}, c}});
    }
    return whole(prisms(profiles, r.dir));
}
