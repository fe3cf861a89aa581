// IVSYDSKT: the root of the hub with arm and its hand-over to the view routines and 3D models. It
// sets the hidden-line mode and raises the view value while the part is drawn (both put back on
// every path), turns the reference position by half a turn for views 2 and 5, and refuses the
// values that the view or model asked for cannot take before anything of it is drawn.
#include <cstdint>

#include "ds.h"
#include "mriso13584w/entrypoints.h"
#include "sy_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"

namespace tivrend::sy::ds {

namespace {

// PartValues 11 to 37 in the order of the family's values.
Values valuesOf(const Request& r) {
    return {r.V(11), r.V(12), r.V(13), r.V(14), r.V(15), r.V(16), r.V(17), r.V(18), r.V(19),
            r.V(20), r.V(21), r.V(22), r.V(23), r.V(24), r.V(25), r.V(26), r.V(27), r.V(28),
            r.V(29), r.V(30), r.V(31), r.V(32), r.V(33), r.V(34), r.V(35), r.V(36), r.V(37)};
}

// Half a turn of the reference position in the drawing plane, or back.
void turn(double degrees) {
    int32_t none = 0;
    double reals[6] = {0, 0, 0, degrees, 0, 0};
    REFPOS(&none, &none, &none, reals);
}

bool handOver(const Request& r) {
    const Values v = valuesOf(r);
    const int32_t W = r.width, F = r.font, O = r.point2d;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            checkScrewCountForModel(v);
            checkFlankTangent(v);
            checkHubEndFaces(v, "IVSYDSKT_VIEW11", true);
            int32_t cad = 0;
            double zero = 0;
            model11(PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad), v);
        } else {
            model13(v);
        }
        return true;
    case 2:
        checkScrewCountForFrontView(v);
        checkHubEndFaces(v, "IVSYDSKT_VIEW27");
        turn(180.0);
        view27(W, F, O, v, 2);
        turn(-180.0);
        view2Screws(W, F, O, v);
        return true;
    case 3:
        checkHubOverArm(v);
        checkHubEndFaces(v, "IVSYDSKT_VIEW3");
        view3(W, F, O, v);
        return true;
    case 4:
        checkHubEndFaces(v, "IVSYDSKT_VIEW45");
        view45(W, F, O, v, 4, r.viewValueAdded);
        return true;
    case 5:
        checkHubEndFaces(v, "IVSYDSKT_VIEW45");
        turn(180.0);
        view45(W, F, O, v, 5, r.viewValueAdded);
        turn(-180.0);
        return true;
    case 7:
        checkHubEndFaces(v, "IVSYDSKT_VIEW27");
        view27(W, F, O, v, 7);
        return true;
    default: return false;
    }
}

double hubEdge(const Request& r) { return -0.5 * r.V(16); }
double armFace(const Request& r) { return -0.5 * r.V(15); }

const Family kFamily{"IVSYDSKT  ",
                     37,
                     {},
                     below<hubEdge>,
                     below<armFace>,
                     bomAt<hubEdge>,
                     handOver,
                     HiddenLineSetUp::afterReferencePoint};

}  // namespace

}  // namespace tivrend::sy::ds

void IVSYDSKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::ds::kFamily, control, values, texts, status);
}
