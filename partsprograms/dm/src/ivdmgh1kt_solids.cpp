// IVDMGH1KT in 3D: the driver of mode 1, the detailed model and the simplified model.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dm_motor3d.h"
#include "dm_word_mark.h"
#include "ivdmgh1kt.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::dm {

namespace b3 = tivrend::build3d;

namespace {

// The model's table of solids: the core, the rib plates and the box.
constexpr int32_t kSolidTable = 30;

}  // namespace

// The style is padded to 40 characters because IVDMGH1KT_SOLID11 reads exactly that many. A fault
// thrown by the model skips FixAndClose, so an incomplete housing is not fixed here.
void IVDMGH1KT_VIEW11(int32_t* origin, double* L, double* a, double* b, double* d, double* D, double* H, double* alpha,
                      double* beta, double* w, double* N, double* xb) {
    OpenSet("IVDMGH1KT");
    const std::string style = StyleText("solid_surface_DeepSkyBlue4", 40);
    int32_t g = IVDMGH1KT_SOLID11(origin, L, a, b, d, D, H, alpha, beta, w, N, xb, style.c_str());
    FixAndClose({g});
}

// Checks the rib count and the rib profile before the first solid exists, then collects core,
// plates and box in one list and gathers them. Fixing the group is left to the callers, since
// IVDMGH3KT_VIEW11 fixes it together with its lid.
int32_t IVDMGH1KT_SOLID11(int32_t* origin, double* L, double* a, double* b, double* d, double* D, double* H,
                          double* alpha, double* beta, double* w, double* N, double* xb, const char* style) {
    // N may be a half: N = 2 gives six plates, N = 2.5 gives seven.
    const double m = 2 * *N + 2;
    const int32_t k = static_cast<int32_t>(m);
    // The core and the box take two places of the table: N = 13 gives k = 28 and fills all 30,
    // while N = 13.5 gives k = 29 and is refused.
    if (k < 1 || k + 2 > kSolidTable)
        Refuse("IVDMGH1KT_SOLID11", "the rib count N = " + Num(*N) + " gives " + std::to_string(k) +
                                        " rib plates; the model holds 1 to " + std::to_string(kSolidTable - 2) +
                                        " (N from 0 to 13)");
    RefuseRibZone("IVDMGH1KT_SOLID11", *L, *a, *b, *d, *D, *alpha, *beta);
    int32_t o = *origin;
    // Beta shapes the end at x = a and alpha the end at L - b. With d = 100, D = 120 and alpha =
    // 45 degrees, t and da are both 10, so the rib's top ends 10 before L - b.
    const double t = (*D - *d) / 2, da = t / std::tan(*alpha * kDegToRad), db = t / std::tan(*beta * kDegToRad);
    int32_t cad = 0;
    int32_t axis = b3::axis(o, {1, 0, 0});
    // Takes 40 characters without looking for a terminator, so the caller's text must be at least
    // that long.
    b3::surfaceStyle(std::string(style, 40));
    std::vector<b3::Built> solids;
    double radius = *d / 2, length = *L;
    solids.push_back({"core cylinder", CYL_GEN(&radius, &length, &axis, &cad)});

    if (RibsStandOut(*d, *D)) {
        // Drawn at z = 1 and extruded by 2 towards -z, the plate is centred on the plane through
        // the axis.
        int32_t rib = b3::polygonSurface({b3::at(o, {*a, *d / 2, 1}), b3::at(o, {*a + db, *D / 2, 1}),
                                          b3::at(o, {*L - *b - da, *D / 2, 1}), b3::at(o, {*L - *b, *d / 2, 1})});
        int32_t plate = b3::extrude(rib, {0, 0, -1}, 2.0);
        solids.push_back({"rib plate 1", plate});
        double phi = 360 / m, zero = 0;
        for (int32_t j = 2; j <= k; ++j) {
            // Each copy is turned from the one before it, so plate must carry the latest copy:
            // with m = 6 the step is 60 degrees and plate 6 stands at 300.
            plate = DUP_ROTATE_ENT(&plate, &o, &zero, &phi, &zero, &cad);
            solids.push_back({"rib plate " + std::to_string(j), plate});
        }
    } else {
        b3::optionalPiece("the rib plates",
                          "the diameter over the ribs V15 = " + Num(*D) +
                              " not above the core's diameter V14 = " + Num(*d) + ": ribs of no height",
                          [] { return 0; });
    }

    // Measured with D even where the ribs have no height, as the end view does: H = 150 and D =
    // 120 put the top at 90.
    const double top = *H - *D / 2;
    // The box starts in the axis plane, not on the curved surface, so its lower part overlaps the
    // core.
    int32_t box = b3::polygonSurface({b3::at(o, {*xb, *w / 2, 0}), b3::at(o, {*xb, *w / 2, top}),
                                      b3::at(o, {*xb, -*w / 2, top}), b3::at(o, {*xb, -*w / 2, 0})});
    solids.push_back({"box", b3::extrude(box, {1, 0, 0}, *w)});
    std::string missing;
    int32_t group = b3::gatherBuilt("IVDMGH1KT_SOLID11", solids, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

// Turns the half section above the axis, closed along the axis itself, so the full turn leaves no
// bore. x0 and x1 only define the line to turn about and do not limit the body. The tapers are not
// checked here: both callers run RefuseRibZone first.
int32_t HousingRevolution(double L, double D, double a, double b, double alpha, double beta, double d, double x0,
                          double x1) {
    const double t = (D - d) / 2, da = t / std::tan(alpha * kDegToRad), db = t / std::tan(beta * kDegToRad);
    Placement identity({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    // P1 .. P8 and the lines P2-P1, P1-P4, P7-P6, P6-P2, P4-P8, P3-P5, P5-P7, P8-P3; the plain core
    // (RibsStandOut) the rectangle P2, P5, P7, P6.
    int32_t surface = !RibsStandOut(d, D)
                          ? PlanSurface(identity, {{0, d / 2, 0}, {L, d / 2, 0}, {L, 0, 0}, {0, 0, 0}},
                                        {{0, 1}, {1, 2}, {2, 3}, {3, 0}})
                          : PlanSurface(identity,
                                        {{a, d / 2, 0},
                                         {0, d / 2, 0},
                                         {L - b, d / 2, 0},
                                         {a + db, D / 2, 0},
                                         {L, d / 2, 0},
                                         {0, 0, 0},
                                         {L, 0, 0},
                                         {L - b - da, D / 2, 0}},
                                        {{1, 0}, {0, 3}, {6, 5}, {5, 1}, {3, 7}, {2, 4}, {4, 6}, {7, 2}});
    int32_t from = identity.point({x0, 0, 0}), to = identity.point({x1, 0, 0}), cad = 0;
    int32_t axis = A1P_2_PNT(&from, &to, &cad);
    b3::surfaceStyle(StyleText("solid_surface_DeepSkyBlue4", 35));
    return b3::revolve(surface, axis, 360.0);
}

int32_t SimplifiedBox(double D, double H, double w, double xb, double outer) {
    Placement at({1, 0, 0}, {0, 0, 1}, {0, 0, H - D / 2});
    // R1 .. R4 and the lines R2-R1, R4-R3, R3-R2, R1-R4.
    const std::vector<Vec> corners{{xb + w, -w / 2, 0}, {xb + w, w / 2, 0}, {xb, w / 2, 0}, {xb, -w / 2, 0}};
    b3::surfaceStyle(StyleText("solid_surface_DeepSkyBlue4", 35));
    // Height above the axis where the sides at y = +-w/2 meet the circle: outer = 100 and w = 60
    // give 40. A box as wide as the housing or wider gets 0, which also keeps the root's argument
    // from going negative.
    const double meet = outer > w ? std::sqrt(outer * outer - w * w) / 2 : 0;
    // A box sunk in the housing, its top at or below where its sides meet it, reaches D/2 down, or
    // down to where its sides meet the housing below the axis where that lies higher: it stays
    // within the housing, as the views draw it.
    const double top = H - D / 2;
    // With D = 100 and meet = 40, a top at 110 needs a depth of 70 to reach the housing, and a top
    // at 80 keeps D/2 = 50. A sunk top at 5 is cut to 45, ending at -40.
    const double depth = outer <= 0 ? D / 2 : top > meet ? std::max(D / 2, top - meet) : std::min(D / 2, top + meet);
    return Prism(at, corners, {{1, 0}, {3, 2}, {2, 1}, {0, 3}}, {0, 0, -1}, depth);
}

void IVDMGH1KT_SOLID13(double* L, double* D, double* H, double* w, double* xb, double* a, double* b, double* alpha,
                       double* beta, double* d) {
    RefuseRibZone("IVDMGH1KT_SOLID13", *L, *a, *b, *d, *D, *alpha, *beta);
    int32_t box = SimplifiedBox(*D, *H, *w, *xb, HousingOuter(*d, *D));
    int32_t body = HousingRevolution(*L, *D, *a, *b, *alpha, *beta, *d, -8, 28);
    std::string missing;
    int32_t group = b3::gatherBuilt("IVDMGH1KT_SOLID13", {{"box", box}, {"body", body}}, &missing);
    if (!missing.empty()) throw PartFault(missing);
    FixOne(group);
    // Comes after FixOne, because clearing the temporary database drops what has not been fixed.
    CLEAR_TDB();
}

}  // namespace tivrend::dm
