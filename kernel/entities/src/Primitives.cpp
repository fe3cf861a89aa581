/*
 * Builds spheres, cylinders, cones and blocks, each in several forms side by side: a swept
 * profile, NURBS faces, direct GL drawing and a polyhedron made on request. Faces, boxes and
 * direct drawing use local coordinates, while profile lines and polyhedra use placed points. The
 * placement therefore has to be set before the first PlacePoint, and localiseOutline has to follow
 * SetRevolution or SetExtrusion. The forms are computed separately, so a change to a shape's
 * geometry has to be made in each of them.
 */
#include "Primitives.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "CBRepHolePolygon.h"
#include "CBRepNURBSCurve.h"
#include "CBRepNURBSSurface.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CCSGPolyhedron.h"
#include "CMat4.h"
#include "CSldInf.h"
#include "Circle_Arc.h"
#include "Contur.h"
#include "KernelSettings.h"
#include "Line.h"
#include "ReferenceEntities.h"

namespace {

using Segments = std::vector<std::unique_ptr<BasisPrimitiv>>;

std::unique_ptr<BasisPrimitiv> line(const CVec3& a, const CVec3& b) {
    return std::make_unique<Line>(a.x, a.y, a.z, b.x, b.y, b.z, 0, 0, 0);
}

CBRepPoint bp(double x, double y, double z) { return CBRepPoint(x, y, z); }

CCSGPoint mp(const CVec3& v) { return CCSGPoint(v); }

// The perpendicular of a unit axis from which the cylinder and cone placements are built.
CVec3 axisPerpendicular(const CVec3& a) {
    // Two components stay 1 and the third is solved so that the product with a is zero, dividing
    // by the first component that is not practically zero. For a = (0, 0, 1) that gives (1, 1, 0),
    // then scaled to length 1.
    CVec3 n(1, 1, 1);
    if (std::fabs(a.x) > 1e-30)
        n.x = -(a.y + a.z) / a.x;
    else if (std::fabs(a.y) > 1e-30)
        n.y = -(a.z + a.x) / a.y;
    else if (std::fabs(a.z) > 1e-30)
        n.z = -(a.x + a.y) / a.z;
    n.Normalize();
    return n;
}

CVec3 unit(double x, double y, double z) {
    CVec3 v(x, y, z);
    v.Normalize();
    return v;
}

// A face of revolution by a full turn about the local z axis (direction (0, 0, h)).
CBRepNURBSTrimmedSurface* revolvedSegment(const CBRepPoint& from, const CBRepPoint& to, double h) {
    CBRepNURBSCurve segment(from, to, -1);
    CBRepNURBSSurface side(&segment, bp(0, 0, 0), bp(0, 0, h), 360);
    return new CBRepNURBSTrimmedSurface(side, -1);
}

// x and y span the disc and x ^ y gives the side it faces: (1, 0, 0) with (0, -1, 0) gives (0, 0,
// -1), downwards.
CBRepNURBSTrimmedSurface* disc(const CBRepPoint& centre, const CBRepPoint& x, const CBRepPoint& y, double r) {
    return new CBRepNURBSTrimmedSurface(centre, x, y, r);
}

}  // namespace

// ---- Sphere ----

Sphere::Sphere(double x, double y, double z, double radius, int slices, int stacks, int cadFlag, int id,
               int styleNumber)
    : PrimitiveSolid(x, y, z, cadFlag, id, styleNumber), m_quadric(mriso::newQuadric()), m_r(radius), m_slices(slices),
      m_stacks(stacks) {
    setType(TYPE_SPHERE);
    setPlacementColumns({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {x, y, z});
    // The box is local, about the origin; the centre is in the placement alone.
    SetBox(Bound(-radius, -radius, -radius, radius, radius, radius));

    // Follows the kernel's setting for what a true sense flag means, so that the arc runs the same
    // way under either setting.
    const bool ccw = mriso::settings::senseEval == SENSE_TRUE_IS_CCW;
    auto arc = std::make_unique<Circle_Arc>(x, y, z, 0, 0, 1, 1, 0, 0, radius, 0, 180, ccw, 0, 0, 0);
    // Both ends are read before the arc is moved into the list. The closing line is the diameter:
    // with radius 2 about the origin it runs from (-2, 0, 0) back to (2, 0, 0).
    const CVec3 begin = arc->BeginPoint(), end = arc->EndPoint();
    Segments segments;
    segments.push_back(std::move(arc));
    segments.push_back(line(end, begin));
    std::unique_ptr<Contur> contour;
    auto profile = profileFace(std::move(segments), contour);
    // The axis is the local x axis, along the diameter that closes the half disc. It is given in
    // local coordinates at once, while the outline becomes local in localiseOutline.
    SetRevolution(std::make_unique<CSldInfRevolution>(profile.get(), SAxis(0, 0, 0, 1, 0, 0, 0, 0, 0), 360));
    localiseOutline();

    // Unlike the profile arc, this one lies about the local origin, since faces are drawn under
    // the placement matrix. Reversed, it runs from (-r, 0, 0) to (r, 0, 0), along the axis
    // direction, just as a cylinder's side line runs along its own.
    CBRepNURBSCurve half(bp(0, 0, 0), bp(1, 0, 0), bp(0, 1, 0), radius, 0, 180, -1);
    half.Reverse();
    CBRepNURBSSurface surface(&half, bp(-1, 0, 0), bp(1, 0, 0), 360);
    addFace(new CBRepNURBSTrimmedSurface(surface, -1));
}

// A quadric is deleted by its one owner, so the copy makes its own; the faces are cloned by the
// base class.
Sphere::Sphere(const Sphere& other)
    : PrimitiveSolid(other), m_quadric(mriso::newQuadric()), m_r(other.m_r), m_slices(other.m_slices),
      m_stacks(other.m_stacks) {}

void Sphere::drawParametric() { gluSphere(m_quadric.get(), m_r, m_slices, m_stacks); }

// The caller owns the new polyhedron, which is built about the placed centre.
CCSGPolyhedron* Sphere::CSGPolyhedron() const {
    return new CCSGPolyhedron(CCSGPolyhedron::MakeSphere(mp(PlacePoint(0, 0, 0)), m_r));
}

// ---- Cylinder and cone ----

AxialPrimitive::AxialPrimitive(double px, double py, double pz, double dx, double dy, double dz, double height,
                               int slices, int stacks, int cadFlag, int id, int styleNumber)
    : PrimitiveSolid(px, py, pz, cadFlag, id, styleNumber), m_side(mriso::newQuadric()), m_top(mriso::newQuadric()),
      m_bottom(mriso::newQuadric()), m_h(height), m_slices(slices), m_stacks(stacks), m_axis(unit(dx, dy, dz)) {
    // The columns form a right-handed frame of unit vectors, as (n ^ axis) ^ n gives the axis
    // again. Local x need not be world x even for an upright cylinder: the axis (0, 0, 1) gives
    // local x = (1, -1, 0) / sqrt(2).
    const CVec3 n = axisPerpendicular(m_axis);
    setPlacementColumns(n ^ m_axis, n, m_axis, {px, py, pz});
}

AxialPrimitive::AxialPrimitive(const AxialPrimitive& other)
    : PrimitiveSolid(other), m_side(mriso::newQuadric()), m_top(mriso::newQuadric()), m_bottom(mriso::newQuadric()),
      m_h(other.m_h), m_slices(other.m_slices), m_stacks(other.m_stacks), m_axis(other.m_axis) {}

// gluCylinder starts at z = 0 and rises to m_h. The bottom disc is turned half round the x axis to
// face down, inside its own push and pop so that the top disc is not turned. The last shift stays
// on the matrix until DrawDaten pops it.
void AxialPrimitive::drawSideAndDiscs(double bottomRadius, double topRadius) {
    gluCylinder(m_side.get(), bottomRadius, topRadius, m_h, m_slices, m_stacks);
    glPushMatrix();
    glRotated(180, 1, 0, 0);
    gluDisk(m_bottom.get(), 0, bottomRadius, m_slices, m_stacks);
    glPopMatrix();
    glTranslated(0, 0, m_h);
    gluDisk(m_top.get(), 0, topRadius, m_slices, m_stacks);
}

Cylinder::Cylinder(double px, double py, double pz, double dx, double dy, double dz, double radius, double height,
                   int slices, int stacks, int cadFlag, int id, int styleNumber)
    : AxialPrimitive(px, py, pz, dx, dy, dz, height, slices, stacks, cadFlag, id, styleNumber), m_r(radius) {
    setType(TYPE_CYLINDER);
    SetBox(Bound(-radius, -radius, 0, radius, radius, height));

    const double r = radius, h = height;
    // The profile is the half section between axis and side. With r = 2 and h = 5 it runs (0,0,0),
    // (2,0,0), (2,0,5), (0,0,5) and back down the axis.
    Segments segments;
    segments.push_back(line(PlacePoint(0, 0, 0), PlacePoint(r, 0, 0)));
    segments.push_back(line(PlacePoint(r, 0, 0), PlacePoint(r, 0, h)));
    segments.push_back(line(PlacePoint(r, 0, h), PlacePoint(0, 0, h)));
    segments.push_back(line(PlacePoint(0, 0, h), PlacePoint(0, 0, 0)));
    std::unique_ptr<Contur> contour;
    auto profile = profileFace(std::move(segments), contour);
    SetRevolution(std::make_unique<CSldInfRevolution>(profile.get(), SAxis(0, 0, 0, 0, 0, 1, 0, 0, 0), 360));
    localiseOutline();

    // The discs' circles start where the side's seam meets them, so that the faces share one edge
    // there; the bottom disc faces down.
    if (r > 0) addFace(disc(bp(0, 0, 0), bp(1, 0, 0), bp(0, -1, 0), r));
    addFace(revolvedSegment(bp(r, 0, 0), bp(r, 0, h), h));
    if (r > 0) addFace(disc(bp(0, 0, h), bp(1, 0, 0), bp(0, 1, 0), r));
}

void Cylinder::drawParametric() { drawSideAndDiscs(m_r, m_r); }

CCSGPolyhedron* Cylinder::CSGPolyhedron() const {
    return new CCSGPolyhedron(
        CCSGPolyhedron::MakeCylinder(mp(PlacePoint(0, 0, 0)), mp(PlacePoint(0, 0, Height())), m_r, Height()));
}

// The radius given belongs to the narrow end at the local origin; the wide end lies at -height.
// Its radius m_r2 grows by height times the tangent of the half angle, in degrees: radius 1,
// height 10 and 45 degrees give about 11. The signs of height and angle do not matter for it.
Conus::Conus(double px, double py, double pz, double dx, double dy, double dz, double halfAngle, double height,
             double radius, int slices, int stacks, int cadFlag, int id, int styleNumber)
    : AxialPrimitive(px, py, pz, dx, dy, dz, height, slices, stacks, cadFlag, id, styleNumber), m_r1(radius),
      m_r2(radius + std::fabs(height) * std::fabs(std::tan(halfAngle * 3.141592 / 180))) {
    setType(TYPE_CONUS);
    // The solid lies below its local origin, so z runs from -height to 0.
    SetBox(Bound(-m_r2, -m_r2, -height, m_r2, m_r2, 0));

    const double r1 = m_r1, r2 = m_r2, h = height;
    if (r2 > 0) addFace(disc(bp(0, 0, -h), bp(1, 0, 0), bp(0, -1, 0), r2));
    addFace(revolvedSegment(bp(r2, 0, -h), bp(r1, 0, 0), h));
    // A pointed cone, with r1 = 0, has no disc at its tip.
    if (r1 > 0) addFace(disc(bp(0, 0, 0), bp(1, 0, 0), bp(0, 1, 0), r1));

    Segments segments;
    segments.push_back(line(PlacePoint(0, 0, -h), PlacePoint(r2, 0, -h)));
    segments.push_back(line(PlacePoint(r2, 0, -h), PlacePoint(r1, 0, 0)));
    // With r1 = 0 the slanted line already ends on the axis, and this segment would have no
    // length.
    if (r1 > 0) segments.push_back(line(PlacePoint(r1, 0, 0), PlacePoint(0, 0, 0)));
    segments.push_back(line(PlacePoint(0, 0, -h), PlacePoint(0, 0, 0)));
    std::unique_ptr<Contur> contour;
    auto profile = profileFace(std::move(segments), contour);
    SetRevolution(std::make_unique<CSldInfRevolution>(profile.get(), SAxis(0, 0, 0, 0, 0, 1, 0, 0, 0), 360));
    localiseOutline();
}

void Conus::drawParametric() {
    // drawSideAndDiscs starts at z = 0, so the shift puts the wide end at -height and the narrow
    // one at the origin. The wide radius is therefore passed as the bottom one.
    glTranslated(0, 0, -Height());
    drawSideAndDiscs(m_r2, m_r1);
}

CCSGPolyhedron* Conus::CSGPolyhedron() const {
    const double h = Height();
    return new CCSGPolyhedron(
        CCSGPolyhedron::MakeFrustum(mp(PlacePoint(0, 0, -h)), mp(PlacePoint(0, 0, 0)), m_r2, m_r1, h));
}

// ---- Block ----

Block::Block(double x, double y, double z, double a1x, double a1y, double a1z, double a2x, double a2y, double a2z,
             double a3x, double a3y, double a3z, double l1, double l2, double l3, int cadFlag, int id, int styleNumber)
    : PrimitiveSolid(x, y, z, cadFlag, id, styleNumber), m_l1(l1), m_l2(l2), m_l3(l3), m_axis3(a3x, a3y, a3z) {
    setType(TYPE_BLOCK);
    // The edge lengths go into the columns, which makes the local shape a unit cube. With l1 = 4,
    // PlacePoint(1, 0, 0) lies 4 from the corner along the first axis, whatever the length of the
    // axis vector passed in.
    setPlacementColumns(unit(a1x, a1y, a1z) * l1, unit(a2x, a2y, a2z) * l2, unit(a3x, a3y, a3z) * l3, {x, y, z});
    SetBox(Bound(0, 0, 0, 1, 1, 1));

    Segments segments;
    // The first corner is repeated at the end, so side i runs from corner i to i + 1 without
    // wrapping round.
    static constexpr double kSquare[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        segments.push_back(
            line(PlacePoint(kSquare[i][0], kSquare[i][1], 0), PlacePoint(kSquare[i + 1][0], kSquare[i + 1][1], 0)));
    std::unique_ptr<Contur> contour;
    auto profile = profileFace(std::move(segments), contour);
    SetExtrusion(std::make_unique<CSldInfExtrusion>(profile.get(), Direction(0, 0, 1, 0, 0, 0), l3, l3));
    localiseOutline();

    // Each row holds the start and end of an edge and the direction it is swept in: the second
    // moves the edge (0,1,0)-(1,1,0) along (0,0,1) and gives the face y = 1. In all six rows sweep
    // direction ^ edge points out of the cube, so swapping an edge's ends would turn that face
    // round.
    static constexpr double kFaces[6][9] = {
        {0, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 1, 0, 1, 1, 0, 0, 0, 1}, {1, 1, 0, 1, 0, 0, 0, 0, 1},
        {1, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 1, 0, 0, 0, 1, 0}, {1, 0, 1, 0, 0, 1, 0, 1, 0},
    };
    for (const auto& f : kFaces) {
        CBRepNURBSCurve edge(bp(f[0], f[1], f[2]), bp(f[3], f[4], f[5]), -1);
        CBRepNURBSSurface side(&edge, bp(f[6], f[7], f[8]), 1);
        addFace(new CBRepNURBSTrimmedSurface(side, -1));
    }
}

Block::Block(const Block& other)
    : PrimitiveSolid(other), m_l1(other.m_l1), m_l2(other.m_l2), m_l3(other.m_l3), m_axis3(other.m_axis3) {}

// Draws the unit cube and leaves size and position to the placement matrix. The corners of each
// face run counter-clockwise seen from outside, in agreement with its normal; keep the two
// together when changing a row.
void Block::drawParametric() {
    static constexpr struct {
        double normal[3];
        double vertices[4][3];
    } kFaces[6] = {
        {{-1, 0, 0}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}},
        {{1, 0, 0}, {{1, 1, 0}, {1, 1, 1}, {1, 0, 1}, {1, 0, 0}}},
        {{0, -1, 0}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}},
        {{0, 1, 0}, {{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}}},
        {{0, 0, -1}, {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}}},
        {{0, 0, 1}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}},
    };
    for (const auto& f : kFaces) {
        glBegin(GL_POLYGON);
        glNormal3dv(f.normal);
        for (const auto& v : f.vertices) glVertex3dv(v);
        glEnd();
    }
}

// The lengths are measured between placed points instead of taken from m_l1 to m_l3, so they
// follow what the placement holds. The second axis enters only by its length; the first and third
// are given by points.
CCSGPolyhedron* Block::CSGPolyhedron() const {
    const CVec3 o = PlacePoint(0, 0, 0), x = PlacePoint(1, 0, 0), z = PlacePoint(0, 0, 1);
    const double ly = (PlacePoint(0, 1, 0) - o).Length();
    return new CCSGPolyhedron(CCSGPolyhedron::MakeBox(mp(o), mp(x), mp(z), (x - o).Length(), ly, (z - o).Length()));
}
