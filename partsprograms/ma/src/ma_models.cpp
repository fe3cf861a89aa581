// Pieces the add-on models share.
#include <cmath>

#include "ma_shared.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

std::string DetailStyle(const char* name) { return b3::styleField(name, 40); }
std::string SimpleStyle(const char* name) { return b3::styleField(name, 35); }

void DriveModel(const char* set, int32_t origin, int32_t (*model)(int32_t copy, void* context), void* context) {
    b3::buildInSet(set, [&](std::string*) { return model(b3::at(origin, {0, 0, 0}), context); });
}

void CheckShoulderReach(const char* routine, double DM, double DC, double RA, const char* names) {
    if (std::fabs(DM - DC) / 2 > RA)
        Refuse(routine, std::string("the shoulder radius ") + names + " = " + Num(RA) + " is below |DM - DC|/2 = " +
                            Num(std::fabs(DM - DC) / 2) + ": the arc never reaches the diameter DM");
}

void FixSolids(std::vector<int32_t> ids) {
    int32_t n = static_cast<int32_t>(ids.size());
    FIX_ENT(&n, ids.data());
}

int32_t LoopGroup(const std::vector<int32_t>& points) { return b3::polygonGroup(points); }

}  // namespace tivrend::ma
