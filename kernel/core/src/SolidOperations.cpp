// Solid operations of the facade: primitive solids, sweeps of planar surfaces, Booleans, and the
// distance of two points.
#include "CreateFrame.h"
#include "Diagnostics.h"
#include "Point.h"

using mriso::CreateFrame;

double CMRISO13584::DISTANCE_2_PNT(int point1, int point2) {
    if (!CurrentPart() || !CurrentPart()->m_tdb) return 0.0;
    CreateFrame f(*this);
    const BasisPrimitiv* p[2] = {f.findAs<Point>(point1, TYPE_POINT), f.findAs<Point>(point2, TYPE_POINT)};
    const int ids[2] = {point1, point2};
    for (int i = 0; i < 2; ++i) {
        if (!p[i]) {
            LogError("DISTANCE_2_PNT: entity %i not found in TDB or is no point", ids[i]);
            return 0.0;
        }
    }
    const double d = Distance(p[0]->BeginPoint(), p[1]->BeginPoint());
    LogInfo("DISTANCE_2_PNT: distance between %i <Point> and %i <Point> is %g", point1, point2, d);
    return d;
}
