// The solid kinds of the model files, each built in a part's CAD database, with the volume of the
// exact solid.
#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "CCSGPolyhedron.h"
#include "CMRISO13584.h"
#include "CSG_Tree.h"
#include "Part.h"
#include "Primitives.h"

namespace {

constexpr double kPi = 3.141592653589793;

// One model of the part's CAD database (its only entity) and the volume it must have.
struct SolidModel {
    const char* name;
    std::function<void(CMRISO13584&, Part&)> build;
    double volume;
    int euler = 2;  // V - E + F of its surface
};

int Polygon(CMRISO13584& e, const std::vector<CVec3>& corners) {
    std::vector<int> lines;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CVec3& a = corners[i];
        const CVec3& b = corners[(i + 1) % corners.size()];
        lines.push_back(
            e.LIN_2_PNT(e.PNT_CARTESIAN_ABSOLUTE(a.x, a.y, a.z, 0), e.PNT_CARTESIAN_ABSOLUTE(b.x, b.y, b.z, 0), 0));
    }
    return e.CTR_GEN(int(lines.size()), lines.data(), 0, true);
}

// Makes the named style the part's current one (entities made from now on take it).
void UseStyle(CMRISO13584& e, std::string name) { e.SET_SURFACE_STYLE(0, nullptr, int(name.size()), name.data()); }

// The circle of radius 1 about (3, 0, 0) in the x-z plane, turned by the angle about the z axis.
void RevolveCircle(CMRISO13584& e, double angle) {
    auto point = [&](double x, double y, double z) { return e.PNT_CARTESIAN_ABSOLUTE(x, y, z, 0); };
    int circle = e.CIRCLE_RAD_A2P(1, e.A2P_3_PNT(point(3, 0, 0), point(3, -1, 0), point(4, 0, 0), 0), true, 0);
    const int profile = e.APS_GEN(e.CTR_GEN(1, &circle, 0, true), 0, nullptr, 0);
    e.SLD_REVOLUTION(profile, angle, e.A1P_GEN(point(0, 0, 0), e.DIR_COMPONENT(0, 0, 1, 0), 0), 1);
}

template <typename T>
void Add(Part& part, T* solid) {
    solid->SetStyle(part.findSurfaceStyle("solid_surface_red"));
    part.m_cad->addEntity(std::unique_ptr<BasisPrimitiv>(solid));
}

const double kConeBase = 2 + 10 * std::tan(30 * 3.141592 / 180);

std::vector<SolidModel> SolidModels() {
    return {
        {"Block",
         [](CMRISO13584&, Part& p) {
             Add(p, new Block(1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1, 4, 5, 6, 1, p.takeEntityId(), 0));
         },
         120},
        {"Cylinder",
         [](CMRISO13584&, Part& p) { Add(p, new Cylinder(0, 0, 0, 1, 1, 0, 5, 10, 20, 20, 1, p.takeEntityId(), 0)); },
         kPi * 25 * 10},
        {"Cone",
         [](CMRISO13584&, Part& p) { Add(p, new Conus(0, 0, 0, 0, 0, 1, 30, 10, 2, 20, 20, 1, p.takeEntityId(), 0)); },
         kPi * 10 / 3 * (4 + 2 * kConeBase + kConeBase * kConeBase)},
        {"Sphere", [](CMRISO13584&, Part& p) { Add(p, new Sphere(1, 2, 3, 5, 20, 20, 1, p.takeEntityId(), 0)); },
         4.0 / 3 * kPi * 125},
        {"ExtrusionWithHole",
         [](CMRISO13584& e, Part&) {
             const int outer = Polygon(e, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}});
             int hole = Polygon(e, {{2, 2, 0}, {2, 5, 0}, {6, 5, 0}, {6, 2, 0}});
             const int s = e.APS_GEN(outer, 1, &hole, 0);
             e.SLD_EXTRUSION(s, e.DIR_COMPONENT(0, 0, 1, 0), 3, 1);
         },
         (80 - 12) * 3, 0},
        {"Revolution270",
         [](CMRISO13584& e, Part&) {
             const int s = e.APS_GEN(Polygon(e, {{1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}}), 0, nullptr, 0);
             const int axis = e.A1P_GEN(e.PNT_CARTESIAN_ABSOLUTE(0, 0, 0, 0), e.DIR_COMPONENT(0, 0, 1, 0), 0);
             e.SLD_REVOLUTION(s, 270, axis, 1);
         },
         0.75 * kPi * 3},
        // A full turn of a profile that touches the axis (a shaft): flat ends over the pole and a
        // side that closes on itself.
        {"Revolution360",
         [](CMRISO13584& e, Part&) {
             const int s = e.APS_GEN(Polygon(e, {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}}), 0, nullptr, 0);
             const int axis = e.A1P_GEN(e.PNT_CARTESIAN_ABSOLUTE(0, 0, 0, 0), e.DIR_COMPONENT(0, 0, 1, 0), 0);
             e.SLD_REVOLUTION(s, 360, axis, 1);
         },
         kPi * 4},
        // The same profile turned three quarters the other way: sides that end on the axis.
        {"Revolution270Back",
         [](CMRISO13584& e, Part&) {
             const int s = e.APS_GEN(Polygon(e, {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}}), 0, nullptr, 0);
             const int axis = e.A1P_GEN(e.PNT_CARTESIAN_ABSOLUTE(0, 0, 0, 0), e.DIR_COMPONENT(0, 0, 1, 0), 0);
             e.SLD_REVOLUTION(s, -270, axis, 1);
         },
         kPi * 3},
        // Three quarters of a torus: a circle turned about an axis beside it (its mesh closes
        // where the circle's polygon does).
        {"TorusPart270", [](CMRISO13584& e, Part&) { RevolveCircle(e, 270); }, 0.75 * 2 * kPi * kPi * 3},
        // A tree is written as its evaluated mesh in either surface model; the hole's 20-sided
        // mesh keeps the volume within 0.5 % of the exact one.
        {"BlockMinusCylinder",
         [](CMRISO13584& e, Part&) {
             UseStyle(e, "solid_surface_red");
             auto point = [&](double x, double y, double z) { return e.PNT_CARTESIAN_ABSOLUTE(x, y, z, 0); };
             const int block = e.BLK_GEN(10, 8, 4, e.A2P_3_PNT(point(0, 0, 0), point(0, 0, 1), point(1, 0, 0), 0), 0);
             const int hole = e.CYL_GEN(2, 6, e.A1P_GEN(point(5, 4, -1), e.DIR_COMPONENT(0, 0, 1, 0), 0), 0);
             e.DIFFERENCE_SLD(block, hole, 1);
         },
         10 * 8 * 4 - kPi * 4 * 4, 0},
    };
}

// The volume of the mesh the entity is written as under surface model 0 (a tree: its result,
// evaluated through the worker); NaN without one.
inline double WrittenMeshVolume(BasisPrimitiv& entity) {
    std::unique_ptr<CCSGPolyhedron> own;
    const CCSGPolyhedron* mesh = nullptr;
    if (auto* tree = dynamic_cast<CSG_Tree*>(&entity))
        mesh = tree->ResultMesh();
    else if (auto* solid = dynamic_cast<SolidObject*>(&entity))
        own.reset(solid->CSGPolyhedron()), mesh = own.get();
    if (!mesh) return NAN;
    double v = 0;
    for (const CCSGTriangle& t : mesh->Triangles()) v += CVec3(t.Vertex(0)) * (CVec3(t.Vertex(1)) ^ CVec3(t.Vertex(2)));
    return v / 6;
}

void PrintTo(const SolidModel& m, std::ostream* out) { *out << m.name; }

}  // namespace
