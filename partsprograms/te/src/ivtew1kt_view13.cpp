// The simplified model of the keyed shaft: the shaft and the collar as extruded circles and the
// key as an extruded rectangle, each solid made from absolute points of a local frame and fixed
// at once.
#include <cstdint>
#include <string>
#include <vector>

#include "ivtew1kt_views.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

constexpr int32_t kConstruction = 0;
constexpr int kTableSize = 300;

// A local frame: its matrix completed from the x axis, the z axis and the origin, and the table
// of its local points.
class Frame {
public:
    Frame(const double origin[3], const double xAxis[3], const double zAxis[3]) : table_(kTableSize, 0.0) {
        for (int i = 0; i < 3; ++i) {
            matrix_[i] = xAxis[i];
            matrix_[8 + i] = zAxis[i];
            matrix_[12 + i] = origin[i];
        }
        MATRIX_FROM_AXES(matrix_);
    }
    // Stores local point `index` (1-based) of the table.
    void store(int index, double x, double y, double z) {
        table_[static_cast<size_t>(index - 1)] = x;
        table_[static_cast<size_t>(100 + index - 1)] = y;
        table_[static_cast<size_t>(200 + index - 1)] = z;
    }
    // The absolute point of table point `index` moved by the offset.
    int32_t point(int32_t index, double dx = 0, double dy = 0, double dz = 0) {
        double x = 0, y = 0, z = 0;
        PNT_TABLE_GET(&x, &y, &z, &index, table_.data());
        x += dx;
        y += dy;
        z += dz;
        PNT_TRANSFORM_MATRIX(&x, &y, &z, matrix_);
        int32_t cad = kConstruction;
        return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
    }
    // The frame's z axis as a direction, reversed on request.
    int32_t zDirection(bool reversed) {
        double x = matrix_[8], y = matrix_[9], z = matrix_[10];
        VEC_NORMALIZE(&x, &y, &z);
        if (reversed) x = -x, y = -y, z = -z;
        int32_t cad = kConstruction;
        return DIR_COMPONENT(&x, &y, &z, &cad);
    }

private:
    double matrix_[16] = {};
    std::vector<double> table_;
};

void setStyle() {
    std::string name = "solid_surface_Azure3";
    name.resize(35, ' ');
    SET_SURFACE_STYLE(" ", 1, name.data(), static_cast<int32_t>(name.size()));
}

// Extrudes the surface bounded by the curves and fixes the solid.
void extrudeAndFix(std::vector<int32_t> curves, int32_t direction, double depth) {
    int32_t cad = kConstruction, count = static_cast<int32_t>(curves.size()), none = 0, one = 1;
    int32_t contour = CTR_GEN(&count, curves.data(), &cad);
    int32_t surface = APS_GEN(&contour, &none, nullptr, &cad);
    setStyle();
    int32_t solid = SLD_EXTRUSION(&surface, &direction, &depth, &cad);
    FIX_ENT(&one, &solid);
}

// A cylinder of the radius from the plane x = 0, along -x (shaft) or +x (collar).
void cylinder(double radius, bool towardsShaftEnd, double length) {
    const double origin[3] = {0, 0, 0}, xAxis[3] = {0, 1, 0}, zAxis[3] = {1, 0, 0};
    Frame f(origin, xAxis, zAxis);
    f.store(1, 0, 0, 0);
    int32_t p0 = f.point(1), p1 = f.point(1, 0, 0, 1), p2 = f.point(1, 1, 0, 0);
    int32_t cad = kConstruction, sense = 1;
    int32_t placement = A2P_3_PNT(&p0, &p1, &p2, &cad);
    int32_t circle = CIRCLE_RAD_A2P(&radius, &placement, &sense, &cad);
    extrudeAndFix({circle}, f.zDirection(towardsShaftEnd), length);
}

void key(double d1, double a, double s, double t, double k, double b) {
    const double origin[3] = {0, 0, t - 0.5 * d1}, xAxis[3] = {1, 0, 0}, zAxis[3] = {0, 0, 1};
    Frame f(origin, xAxis, zAxis);
    const double u = a - s, w = 0.5 * b;
    f.store(1, u + k, -w, 0);
    f.store(2, u, w, 0);
    f.store(3, u + k, w, 0);
    f.store(4, u, -w, 0);
    int32_t q1 = f.point(1), q2 = f.point(2), q3 = f.point(3), q4 = f.point(4), cad = kConstruction;
    std::vector<int32_t> lines = {LIN_2_PNT(&q3, &q1, &cad), LIN_2_PNT(&q4, &q2, &cad), LIN_2_PNT(&q2, &q3, &cad),
                                  LIN_2_PNT(&q1, &q4, &cad)};
    // The block runs half the shaft's diameter down from its top; a key standing out of the shaft
    // by that much or more would stand above it, so it runs down to the axis, as the detailed
    // model's key does.
    const double depth = t - d1 < 0.5 * d1 ? 0.5 * d1 : t - 0.5 * d1;
    extrudeAndFix(lines, f.zDirection(true), depth);
}

}  // namespace

void IVTEW1KT_VIEW13(double* d1, double* d2, double* l, double* a, double* s, double* t, double* k, double* b) {
    cylinder(0.5 * *d1, true, *s);
    if (*l - *s > kKernelTolerance) cylinder(0.5 * *d2, false, *l - *s);  // a collar of no length is none
    // A key length of 0 is the shaft without key, as in the detailed model and the views: a key of
    // no length would be a flat solid that the kernel refuses as not planar.
    if (*b != 0.0 && *k != 0.0) key(*d1, *a, *s, *t, *k, *b);
    CLEAR_TDB();
}

}  // namespace tivrend::te
