// Pieces the add-on models share.
#include <cmath>

#include "ma_shared.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

std::string DetailStyle(const char* name) { return b3::styleField(name, 40); }
std::string SimpleStyle(const char* name) { return b3::styleField(name, 35); }

double ChamferWidth(const char* routine, double H, double ALPHA) {
    const double c = H / std::tan(ALPHA * kDegToRad);
    if (!std::isfinite(c))
        Refuse(routine, "the chamfer angle ALPHA = " + Num(ALPHA) + " gives the boss no chamfer width");
    return c;
}

void CheckShoulderReach(const char* routine, double DM, double DC, double RA, const char* names) {
    if (std::fabs(DM - DC) / 2 > RA)
        Refuse(routine, std::string("the shoulder radius ") + names + " = " + Num(RA) + " is below |DM - DC|/2 = " +
                            Num(std::fabs(DM - DC) / 2) + ": the arc never reaches the diameter DM");
}

int32_t StyledDifference(int32_t a, int32_t b, const std::string& style) {
    b3::surfaceStyle(style);
    int32_t cad = 0;
    return DIFFERENCE_SLD(&a, &b, &cad);
}

void FixSolids(std::vector<int32_t> ids) {
    int32_t n = static_cast<int32_t>(ids.size());
    FIX_ENT(&n, ids.data());
}

int32_t LoopGroup(const std::vector<int32_t>& points) { return b3::polygonGroup(points); }

}  // namespace tivrend::ma
