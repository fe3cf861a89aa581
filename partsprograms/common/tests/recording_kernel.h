// A recording stand-in for the flat 3D entry points that the shared 3D routines call: this test
// program defines them, so that the routines' calls land here. It keeps points, directions,
// axes, placements, curves, groups, contours, surfaces and solids, and gives every solid the box
// of its profile swept as the operation says (curves sampled), so that tests can check where
// the solids lie.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tivrend::testing {

struct V3 {
    double x = 0, y = 0, z = 0;
};

struct Box {
    V3 min{1e300, 1e300, 1e300}, max{-1e300, -1e300, -1e300};
    void add(const V3& p);
};

struct Entity {
    explicit Entity(std::string k = {}) : kind(std::move(k)) {}
    std::string kind;  // "point", "direction", "axis", "placement", "line", "circle", "arc", "group",
                       // "contour", "surface", "extrusion", "revolution", "cylinder", "difference"
    V3 p;              // point, origin of an axis or placement, centre of a circle or arc
    V3 d;              // direction, axis direction, placement normal, extrusion direction
    double r = 0;      // radius; depth of an extrusion; angle of a revolution
    int32_t sense = 0;
    std::vector<int32_t> refs;  // line/arc ends; group, contour and surface members; operands
    std::string style;          // current surface style when a solid was made
    Box box;                    // solids
};

class RecordingKernel {
public:
    static RecordingKernel& get();
    void reset();
    int32_t add(Entity e);
    const Entity& at(int32_t id) const;
    // Members of a group (GATHER_ENT_GRP or CREATE_GRP).
    const std::vector<int32_t>& members(int32_t group) const { return at(group).refs; }
    // Sample points of a curve, contour or surface outline.
    std::vector<V3> samples(int32_t id) const;

    std::map<int32_t, Entity> entities;
    std::vector<int32_t> openGroups;
    std::string style = "solid_surface";
    std::vector<std::string> calls;  // entry-point names in call order
};

}  // namespace tivrend::testing
