// IVDMKBKKT in 3D: the driver of modes 1 and 2, the body model and the simplified model.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "dm_motor3d.h"
#include "dm_word_mark.h"
#include "ivdmkbkkt.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::dm {

namespace b3 = tivrend::build3d;

void CheckPlateOverBox(const char* routine, double v16, double v19) {
    if (!(v16 > v19))
        Refuse(routine, "the plate's depth V16 = " + Num(v16) + " is not above the box V19 = " + Num(v19));
}

void CheckFootTaper(const char* routine, double v28, double v29) {
    if (!(v29 >= 0))
        Refuse(routine,
               "the foot's taper V29 = " + Num(v29) + " must not be below 0: the taper rises from the mounting face");
    if (!(v28 >= v29))
        Refuse(routine, "V28 = " + Num(v28) + " is below the foot's taper V29 = " + Num(v29) +
                            ": the taper ends where the body's full section starts");
}

namespace {

// The sizes a sound model needs: the heights in their order and a box that leans in.
void checkSizes(double v13, double v16, double v19, double v20, double v26, double v28, double v29) {
    const char* routine = "IVDMKBKKT_VIEW11";
    CheckPlateUnderside(routine, v13, v16, v28);
    CheckFootTaper(routine, v28, v29);
    CheckPlateOverBox(routine, v16, v19);
    if (!(v19 > 0)) Refuse(routine, "the box height V19 = " + Num(v19) + " is not above 0");
    if (!(v20 > 0)) Refuse(routine, "the box walls' taper V20 = " + Num(v20) + " is not above 0");
    RequireAngleBetween(routine, "box walls' taper V20", v20, 0, 90);
    // The walls are swept round the box top's corners on that radius: at 0 they turn inside out.
    if (!(v26 > 0)) Refuse(routine, "the box top corner radius V26 = " + Num(v26) + " is not above 0");
}

// The plate V14 x V15 and the box core's top (its foot V17 x V18 less the walls' width
// t = V19 tan V20 on each side) must be longer and wider than twice their corner radii V24 and
// V26, and the box and its walls thicker than the kernel's tolerance (they came out flat, open or
// were not built).
void checkPlateAndBox(double v14, double v15, double v17, double v18, double v19, double v20, double v24, double v26) {
    const char* routine = "IVDMKBKKT_VIEW11";
    CheckRoundedOutline(routine, "the plate", "V14", v14, "V15", v15, "V24", v24);
    RequireAbove(routine, "the box height V19", v19, kKernelTolerance);
    const double t = v19 * std::tan(v20 * kDegToRad);
    if (!(t > kKernelTolerance))
        Refuse(routine, "the box walls' width V19 tan V20 = " + Num(t) + " must be above " + Num(kKernelTolerance));
    if (!(v17 - 2 * t > 2 * v26 + kKernelTolerance && v18 - 2 * t > 2 * v26 + kKernelTolerance))
        Refuse(routine, "the box top, its foot V17 = " + Num(v17) + " by V18 = " + Num(v18) +
                            " less the walls' width " + Num(t) +
                            " each side, must be longer and wider than twice its corner radius V26 = " + Num(v26));
}

}  // namespace

void CheckRoundedOutline(const char* routine, const std::string& what, const char* lengthName, double length,
                         const char* widthName, double width, const std::string& radiusName, double radius) {
    if (!(length > 2 * radius + kKernelTolerance && width > 2 * radius + kKernelTolerance))
        Refuse(routine, what + " " + lengthName + " = " + Num(length) + " by " + widthName + " = " + Num(width) +
                            " must be longer and wider than twice its corner radius " + radiusName + " = " +
                            Num(radius));
}

void CheckPlateUnderside(const char* routine, double v13, double v16, double v28) {
    if (!(v13 - v16 > v28))
        Refuse(routine, "the plate's underside V13 - V16 = " + Num(v13 - v16) + " is not above V28 = " + Num(v28));
}

bool WordMarkOnBox(double v14, double v17, double v18, double v21, double v22, double v23, double v26, double t,
                   int32_t mode) {
    const double dx = v21 - v14 / 2;
    return WordMarkOnFace(mode == 2 ? -dx : dx, v22, v23, v17 - 2 * t, v18 - 2 * t, v26);
}

std::string WordMarkOffBox(double v14, double v17, double v18, double v21, double v22, double v23, double v26,
                           double t) {
    return "its letters V23 = " + Num(v23) + " high at V22 = " + Num(v22) +
           " across and V21 - V14/2 = " + Num(v21 - v14 / 2) +
           " along reach past the box's top V17 - 2t = " + Num(v17 - 2 * t) + " x V18 - 2t = " + Num(v18 - 2 * t) +
           " with corners V26 = " + Num(v26) + " (t = V19 tan V20 = " + Num(t) + ")";
}

namespace {

// The foot without a taper: the base block alone, V28 high from the body's underside down to the
// mounting face (built upwards and turned over with the stepped block's frame), or no foot at all
// where V28 too is within the kernel's tolerance.
int32_t footWithoutTaper(int32_t base, double length, double width, double v28, double radius,
                         const std::string& style) {
    const std::string why = "the foot's taper V29 is within the kernel's tolerance";
    if (!(v28 > 2 * kKernelTolerance))
        return b3::optionalPiece("the foot", why + " and the body's full section starts at V28 = " + Num(v28),
                                 [] { return 0; });
    b3::optionalPiece("the foot's taper", why + ": the foot is its base block alone", [] { return 0; });
    int32_t face = RoundedRectangle(base, 0, length / 2, width / 2, 0, radius), up = b3::direction({0, 0, 1}), cad = 0;
    b3::surfaceStyle(style);
    double height = v28;
    return SLD_EXTRUSION(&face, &up, &height, &cad);
}

}  // namespace

void IVDMKBKKT_VIEW11(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v18, double* v19, double* v20, double* v21, double* v22, double* v23,
                      double* v24, double* v26, double* v27, double* v28, double* v29, double* v30, int32_t* mode) {
    checkSizes(*v13, *v16, *v19, *v20, *v26, *v28, *v29);
    checkPlateAndBox(*v14, *v15, *v17, *v18, *v19, *v20, *v24, *v26);
    OpenSet("IVDMKLKKT");
    const int32_t o = *origin;
    int32_t q1 = b3::at(o, {0, 0, *v28});
    const double markX = *v30 - *v14 / 2 + *v21;
    int32_t q2 = b3::at(o, {markX, *v22, *v13}), q3 = b3::at(o, {markX, -*v22, *v13});
    const std::string body = StyleText("solid_surface_DeepSkyBlue4", 40);
    const std::string mark = StyleText("solid_surface_DeepSkyBlue3", 40);
    double a = *v11 - 2 * *v30, h0 = *v28 - *v29, r2 = 1.0, r1 = BodyCornerRadius(*v24, *v14, *v11);
    // The foot, a stepped block with the fixed corner radius 1 at the mounting face.
    const SteppedBlockSizes footSizes{{"V11 - 2 V30", a},
                                      {"V12", *v12},
                                      {"V27", *v27},
                                      {"V27", *v27},
                                      {"V28", *v28},
                                      {"V28 - V29", h0},
                                      {"the fixed radius", r2},
                                      {"V24 - (V14 - V11)/2", r1}};
    // At V28 = V29 the foot is its taper alone: the stepped block leaves its base block out. With no
    // taper (V29 = 0) the foot is the base block alone, V28 high, and with neither there is no foot.
    const bool footBase = h0 > 2 * kKernelTolerance, footTaper = *v29 > 2 * kKernelTolerance;
    CheckSteppedBlock("IVDMKBKKT_VIEW11", footSizes, footBase && footTaper);
    if (!footBase && footTaper) CheckSteppedBlockTop("IVDMKBKKT_VIEW11", footSizes);
    int32_t foot = footTaper
                       ? IVDMKLKKT_SOLID1_PART1(&q1, &a, v12, v27, v27, v28, &h0, &r2, &r1, body.c_str(), &footSizes)
                       : footWithoutTaper(q1, a, *v12, *v28, r1, body);
    if (foot) Rotate(foot, q1, 0, 180, 0);
    int32_t g =
        IVDMKBKKT_SOLID11(&q1, v11, v12, v13, v14, v15, v16, v17, v18, v19, v20, v24, v26, v28, v30, body.c_str());
    int32_t word = 0;
    const double t = *v19 * std::tan(*v20 * kDegToRad);
    if (!WordMarkOnBox(*v14, *v17, *v18, *v21, *v22, *v23, *v26, t, *mode)) {
        b3::optionalPiece("the word mark", WordMarkOffBox(*v14, *v17, *v18, *v21, *v22, *v23, *v26, t),
                          [] { return 0; });
    } else if (*mode == 2) {
        word = IVDMKLKKT_SOLID11(&q3, v23, mark.c_str());
        Rotate(word, q3, 180, 0, 0);
    } else {
        word = IVDMKLKKT_SOLID11(&q2, v23, mark.c_str());
    }
    FixAndClose({foot, g, word});
}

int32_t IVDMKBKKT_SOLID11(int32_t* base, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                          double* v17, double* v18, double* v19, double* v20, double* v24, double* v26, double* v28,
                          double* v30, const char* style) {
    const int32_t p = *base;
    const double c = *v30, t = *v19 * std::tan(*v20 * kDegToRad);
    int32_t cad = 0;
    int32_t section = RoundedRectangle(p, c, *v11 / 2, *v12 / 2, 0, BodyCornerRadius(*v24, *v14, *v11));
    int32_t up = b3::direction({0, 0, 1});
    b3::surfaceStyle(std::string(style, 40));
    double depth = *v13 - *v16 - *v28;
    int32_t body = SLD_EXTRUSION(&section, &up, &depth, &cad);
    int32_t plateFace = RoundedRectangle(p, c, *v14 / 2, *v15 / 2, *v13 - *v16 - *v28, *v24);
    depth = *v16 - *v19;
    int32_t plate = SLD_EXTRUSION(&plateFace, &up, &depth, &cad);
    const double z3 = *v13 - *v19 - *v28;
    int32_t coreFace = RoundedRectangle(p, c, *v17 / 2 - t, *v18 / 2 - t, z3, *v26);
    depth = *v19;
    int32_t core = SLD_EXTRUSION(&coreFace, &up, &depth, &cad);
    int32_t walls = SweptShoulder(p, c, *v17 / 2 - t, *v18 / 2 - t, z3, z3 + *v19, t, *v26);
    std::string missing;
    int32_t group = b3::gatherBuilt(
        "IVDMKBKKT_SOLID11", {{"body", body}, {"plate", plate}, {"box core", core}, {"box walls", walls}}, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

void IVDMKBKKT_SOLID13(double* v14, double* v15, double* v18, double* v17, double* v13, double* v16, double* v19,
                       double* v12, double* v11, double* v28, double* v30) {
    // Three plain blocks with sharp edges: the body over the foot's width V11 - 2 V30 stepping out
    // to V11 at V28, the plate and the box, each longer, wider and higher than the kernel's
    // tolerance and stacked in their order.
    const char* routine = "IVDMKBKKT_SOLID13";
    CheckPlateUnderside(routine, *v13, *v16, *v28);
    CheckPlateOverBox(routine, *v16, *v19);
    RequireAbove(routine, "the box height V19", *v19, kKernelTolerance);
    RequireAbove(routine, "the foot's width V11 - 2 V30", *v11 - 2 * *v30, 2 * kKernelTolerance);
    CheckRoundedOutline(routine, "the body", "V11", *v11, "V12", *v12, "in the simplified model", 0);
    CheckRoundedOutline(routine, "the plate", "V14", *v14, "V15", *v15, "in the simplified model", 0);
    CheckRoundedOutline(routine, "the box", "V17", *v17, "V18", *v18, "in the simplified model", 0);
    const std::string style = StyleText("solid_surface_DeepSkyBlue4", 35);
    const double c = *v30, top = *v13 - *v16;
    Placement side({0, 0, 1}, {0, 1, 0}, {0, -*v12 / 2, 0});
    // The body's side outline as (height, x): L1 .. L6 and the lines L2-L5, L6-L4, L1-L3, L3-L2,
    // L5-L6, L4-L1. A foot of no height (V28 = 0) or one as wide as the body (V30 = 0) is no step:
    // the body is then the plain block L6, L3, L2, L5 (the step's side of no length left a face of
    // no area in the block).
    std::vector<Vec> outline{{*v28, *v11 / 2 - c, 0}, {top, c + *v11 / 2, 0}, {*v28, c + *v11 / 2, 0},
                             {0, *v11 / 2 - c, 0},    {top, c - *v11 / 2, 0}, {0, c - *v11 / 2, 0}};
    std::vector<std::pair<int, int>> sides{{1, 4}, {5, 3}, {0, 2}, {2, 1}, {4, 5}, {3, 0}};
    if (*v28 == 0 || c == 0) {
        outline = {{0, c - *v11 / 2, 0}, {0, c + *v11 / 2, 0}, {top, c + *v11 / 2, 0}, {top, c - *v11 / 2, 0}};
        sides = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    }
    b3::surfaceStyle(style);
    int32_t body = Prism(side, outline, sides, {0, 1, 0}, *v12);
    FixOne(body);
    Placement plateBase({1, 0, 0}, {0, 0, 1}, {0, 0, top});
    b3::surfaceStyle(style);
    int32_t plate = Prism(plateBase,
                          {{c + *v14 / 2, *v15 / 2, 0},
                           {c - *v14 / 2, *v15 / 2, 0},
                           {c - *v14 / 2, -*v15 / 2, 0},
                           {c + *v14 / 2, -*v15 / 2, 0}},
                          {{3, 2}, {1, 0}, {0, 3}, {2, 1}}, {0, 0, 1}, *v16 - *v19);
    FixOne(plate);
    Placement boxBase({1, 0, 0}, {0, 0, 1}, {0, 0, *v13 - *v19});
    b3::surfaceStyle(style);
    int32_t box = Prism(boxBase,
                        {{c + *v17 / 2, *v18 / 2, 0},
                         {c - *v17 / 2, *v18 / 2, 0},
                         {c - *v17 / 2, -*v18 / 2, 0},
                         {c + *v17 / 2, -*v18 / 2, 0}},
                        {{2, 1}, {3, 2}, {0, 3}, {1, 0}}, {0, 0, 1}, *v19);
    FixOne(box);
    CLEAR_TDB();
}

}  // namespace tivrend::dm
