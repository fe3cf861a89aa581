// A square of 40 x 20 in a group, its outline as a polyline and a contour, a surface extruded by
// 10 along z, and a bill-of-material point at the first corner with its texts.
#include "fixture_partsprogram.h"

#include "mriso13584w/entrypoints.h"

namespace {

int32_t kTdb = 0;
int32_t kCad = 1;

int32_t point(double x, double y, double z) { return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &kTdb); }

}  // namespace

void FixtureBuildModel(FixtureModel* m) {
    EVALUATE_SENSE_COUNTERCLOCKWISE();
    m->group = CREATE_GRP();
    const double corners[4][2] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
    for (int i = 0; i < 4; ++i) m->points[i] = point(corners[i][0], corners[i][1], 0);
    for (int i = 0; i < 4; ++i) m->lines[i] = LIN_2_PNT(&m->points[i], &m->points[(i + 1) % 4], &kTdb);
    CLOSE_GRP();

    int32_t ring[5] = {m->points[0], m->points[1], m->points[2], m->points[3], m->points[0]};
    int32_t five = 5;
    m->polyline = PLN_PNT_LIST(&five, ring, &kTdb);

    int32_t four = 4, none = 0;
    m->contour = CTR_GEN(&four, m->lines, &kTdb);
    m->surface = APS_GEN(&m->contour, &none, nullptr, &kTdb);
    double a = 0, b = 0, c = 1, depth = 10;
    m->direction = DIR_COMPONENT(&a, &b, &c, &kTdb);
    m->extrusion = SLD_EXTRUSION(&m->surface, &m->direction, &depth, &kCad);

    int32_t number = 1, unused = 0;
    m->bomPoint = INFGE_1(&m->points[0], &number, &unused, &kCad);
    INFAD_1(&m->bomPoint, "Square plate   ", 15);
    const char* t = "  DIN 6885  ";
    int32_t flag = 0;
    INFAD_BOMINFO(&m->bomPoint, t, 12, t, 12, t, 12, t, 12, t, 12, t, 12, t, 12, t, 12, t, 12, t, 12, t, 12, t, 12,
                  &flag);
}
