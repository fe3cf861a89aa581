// What the kernel facade holds after a part call: the sets of its model (named groups of the
// CAD databases), the solids with their style and placed box, and the BOM points with their
// records. Read after the part program ran, before the facade goes.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

class CMRISO13584;

namespace partrun {

struct SolidFacts {
    int id = 0;
    std::string kind;   // the entity class ("Cylinder", "BRepSimpleSolid", "CSG_Tree" ...)
    std::string style;  // surface style name, "" for none
    std::string set;    // the innermost named group around it, "" at the top
    bool hasBox = false;
    std::array<double, 6> box{};  // min x, y, z, max x, y, z
};

struct BomFacts {
    std::array<double, 3> point{};
    std::vector<std::string> fields;  // the twelve texts of the information record
    int number = 0;
    std::vector<std::pair<std::string, std::string>> params;  // name, value
};

struct ModelFacts {
    std::vector<std::string> sets;
    std::vector<SolidFacts> solids;
    std::vector<BomFacts> bomPoints;
    int otherEntities = 0;  // fixed entities that are neither solids nor BOM points
};

ModelFacts readModel(CMRISO13584& engine);

}  // namespace partrun
