// IVTAW4KT: the root of the hollow output shaft, its dispatch and its 3D driver. View 2 and the
// model are drawn from the point -V(28) along x, the end view at the origin.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "build3d.h"
#include "draw2d.h"
#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "ta_root.h"
#include "ta_views.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

// The model of codes 11 and 13: the shaft's two solids from the point G at the given point.
void IVTAW4KT_VIEW1(int32_t* origin, double* v13, double* v16, double* v17, double* v18, double* v19, double* v20,
                    double* v24, double* v25, double* v26, double* v27, double* v28) {
    build3d::buildInSet(TaRoot("IVTAW4KT").set3d, [&](std::string* missing) {
        std::string style = build3d::styleField("solid_surface_Azure3", 40);
        int32_t g = build3d::at(*origin, {0, 0, 0});
        return IVTAW4KT_SOLID1(&g, v13, v16, v17, v18, v19, v20, v24, v25, v26, v27, v28, style.data(), 40, missing);
    });
}

void prepare(RootRequest& r) { r.points[0] = draw2d::at(r.origin, -r.V(28), 0); }

}  // namespace

void RequireW4ChamferAngles(const char* routine, const RootRequest& r, bool withMouthChamfer) {
    RequireAngleBetween(routine, "end chamfer angle V(26)", r.V(26), 0, 90);
    if (withMouthChamfer) RequireAngleBetween(routine, "mouth chamfer angle V(23)", r.V(23), -90, 90);
}

namespace {

// The ring's outline runs from the first end's chamfer over the relief groove to the second
// end's chamfer in this order (out of it, it runs back over itself; the views draw a groove of
// length 0 as two sides on each other); the keyway's sides must meet the bore's circle.
constexpr ValueRule kW4Rules[] = {
    {24, "the relief groove's start", '>', "V(27)", InViews({1})},
    {19, "the relief groove's distance from the second end", '>', "V(27)", InViews({1})},
    {13, "the shaft's length", '>', "V(24) + V(19)", InViews({2})},
    {16, "the keyway's width", '<', "V(18)", InViews({1, 4}), true},
    {16, "the keyway's width", '>', "0.001", InViews({1}), true},
};

}  // namespace

namespace {

// The share of a circle's radius at which the kernel's polygon of 20 sides, its corners 18 degrees
// apart from the reference direction y, passes the point (y, z): cos 9 degrees at a side's middle,
// 1 at its corners.
double CoreSideReach(double y, double z) {
    constexpr double kSide = 18.0;
    const double angle = std::atan2(z, y) / kDegToRad, middle = (std::floor(angle / kSide) + 0.5) * kSide;
    return std::cos(0.5 * kSide * kDegToRad) / std::cos((angle - middle) * kDegToRad);
}

}  // namespace

void RequireW4Keyway(const char* routine, const Values& v) {
    if (v(16) == 0) return;  // no keyway
    if (!(v(16) < v(18)))
        Refuse(routine, "the keyway's width V(16) = " + Num(v(16)) + " must be below V(18) = " + Num(v(18)));
    const double depth = v(17) - 0.5 * v(18), edge = 0.5 * std::sqrt(v(18) * v(18) - v(16) * v(16));
    const std::string bottom =
        "the keyway's bottom V(17) - V(18)/2 = " + Num(depth) +
        " must lie beyond the bore's edge at the keyway's sides sqrt(V(18)^2 - V(16)^2)/2 = " + Num(edge);
    // The keyway's sides run from the axis to its bottom: short of the bore's edge on either side
    // of the axis it lies inside the bore; past the edge on the bore's far side its corners would
    // stand out of the bore there, and on the edge they would leave a sliver.
    if (depth < -edge + kKernelTolerance)
        Refuse(routine, bottom + ", or within it (a keyway inside the bore cuts nothing), not past the axis at -" +
                            Num(edge) +
                            ": the keyway runs from the axis, and past the bore's far side its corners stand "
                            "out of the bore there");
    if (std::fabs(depth - edge) <= kKernelTolerance)
        Refuse(routine, bottom +
                            " or short of it (a keyway inside the bore cuts nothing), not on it: the sides' "
                            "ends on the bore's circle would leave a sliver");
}

bool W4KeywayCuts(double width, double reach, double bore) {
    return width != 0 && width < bore && reach - 0.5 * bore > 0.5 * std::sqrt(bore * bore - width * width);
}

namespace {

// The shaft's end faces inside the chamfers above 0 and around the bore (the ring's inner radius
// and the core's outer one), which every code holds the sizes to, as it does the bore inside a
// reduced section that reaches the end faces' radius and the keyway with its corners inside the
// core.
double W4EndFacesRadius(const Values& v) { return 0.5 * v(20) - tanDeg(v(26)) * v(27); }

void RequireW4EndFaces(const char* routine, const Values& v) {
    const double r0 = W4EndFacesRadius(v);
    if (!(r0 > 0))
        Refuse(routine, "the end faces' radius V(20)/2 - tan V(26) x V(27) = " + Num(r0) + " must be greater than 0");
    // A bore as wide as the end faces, within the kernel's tolerance (the chamfer's tangent in
    // floating point), leaves the core a ring of no width, which the kernel does not build.
    if (!(v(18) < 2 * r0 - kKernelTolerance))
        Refuse(routine, "the bore V(18) = " + Num(v(18)) +
                            " must be smaller than the end faces' diameter V(20) - 2 tan V(26) x V(27) = " +
                            Num(2 * r0) + " by more than " + Num(kKernelTolerance));
}

// A keyway past the core cuts the rings about it as well, whose circles the model makes of 20
// sides (as it does the core's): the strip of the ring beyond the keyway's bottom holds on to the rest
// where the keyway's corners lie inside the side at their angle of the shaft's widest section (the
// ends, or a raised section spanning between them); with the corners past it and the bottom short
// of the section's circle, the strip would stand apart.
void RequireW4RingHoldsStrip(const char* routine, const std::string& corners, double width, double depth, double widest,
                             bool raised) {
    const double corner = std::hypot(0.5 * width, depth), sides = widest * CoreSideReach(0.5 * width, -depth);
    if (corner < sides - kKernelTolerance || depth > widest + kKernelTolerance) return;
    Refuse(routine, corners + "must lie inside " +
                        (raised ? "the raised section's V(25)/2 = " : "the shaft's outside V(20)/2 = ") + Num(widest) +
                        ", a circle the model makes of 20 sides, whose side there lies " + Num(sides) +
                        " from the axis, by more than " + Num(kKernelTolerance) +
                        ", or the bottom past that circle, the keyway slitting the shaft open over its whole length: "
                        "between, a strip of the shaft beyond the bottom would fall apart from the rest");
}

// The core's radius where the shaft has one: the end faces', or a reduced section's that reaches
// them (the bore and the keyway lie inside the reduced section then).
double W4ShaftCoreRadius(const Values& v) {
    const double r0 = W4EndFacesRadius(v);
    return v(24) < v(13) - v(19) && !(v(25) > 2 * r0) ? 0.5 * v(25) : r0;
}

// Whether the keyway's corners pass the side, at their angle, of the core's circle of 20 sides
// while its bottom lies inside the circle.
bool W4CornersPastCoreSides(const Values& v) {
    const double rc = W4ShaftCoreRadius(v), depth = v(17) - 0.5 * v(18);
    const double corner = std::hypot(0.5 * v(16), depth), sides = rc * CoreSideReach(0.5 * v(16), -depth);
    return W4KeywayCuts(v(16), v(17), v(18)) && !(corner < sides - kKernelTolerance) &&
           !(depth > rc + kKernelTolerance);
}

}  // namespace

namespace {

// The thinnest wall the model's core may have: the kernel's tolerance, and four times the thinnest
// solid its file holds at the model's largest coordinate (the core's wall between circles of 20
// sides, with the keyway's faces, measures less on the mean; at twice it came out flat).
double W4ThinnestCore(const Values& v) {
    const double reach = std::max({std::fabs(v(28)), std::fabs(v(13) - v(28)), 0.5 * v(20), 0.5 * v(25)});
    return std::max(kKernelTolerance, 4 * kThinnestSolidShare * reach);
}

}  // namespace

double W4CoreRadius(const Values& v) {
    const double depth = v(17) - 0.5 * v(18), bore = 0.5 * v(18);
    // The keyway's corners past the core's sides would cut a strip off the core beyond its bottom:
    // the core is taken down to midway between the bore and the bottom, and the ring about it, from
    // there out, keeps the strip.
    if (W4CornersPastCoreSides(v) && 0.5 * (depth - bore) > W4ThinnestCore(v)) return 0.5 * (bore + depth);
    // A core on the end faces' radius (theirs, or a reduced section's that reaches them) leaves the
    // rings about it no end face: their chamfers run down onto the core's circle in an edge, which
    // the keyway's cut past the core may leave open (the end rings of such a reduced section did
    // not close). A relief groove whose floor lies just above the core leaves the ring a wall under
    // it thinner than the kernel builds. The core is taken down to midway between the bore and its
    // circle, and one ring from there out, with its end faces and the groove, keeps both whole.
    const double rc = W4ShaftCoreRadius(v);
    const bool noEndFace = W4KeywayCuts(v(16), v(17), v(18)) && depth > rc + kKernelTolerance &&
                           rc >= W4EndFacesRadius(v) - kKernelTolerance;
    const bool thinFloor = v(24) < v(13) - v(19) && 0.5 * v(25) > rc && 0.5 * v(25) - rc <= W4ThinnestCore(v);
    if ((noEndFace || thinFloor) && 0.5 * (rc - bore) > W4ThinnestCore(v)) return 0.5 * (bore + rc);
    return rc;
}

namespace {

void RequireW4Core(const char* routine, const Values& v, bool openKeyway) {
    const double r0 = W4EndFacesRadius(v);
    const bool reducedCore = v(24) < v(13) - v(19) && !(v(25) > 2 * r0);
    const double rc = W4ShaftCoreRadius(v);
    const std::string coreRadius = reducedCore ? "the reduced section's radius V(25)/2 = " + Num(rc)
                                               : "the end faces' radius V(20)/2 - tan V(26) x V(27) = " + Num(rc);
    if (reducedCore && !(v(18) < v(25) - kKernelTolerance))
        Refuse(routine, "the bore V(18) = " + Num(v(18)) +
                            " must be smaller than the reduced section's diameter V(25) = " + Num(v(25)) +
                            " by more than " + Num(kKernelTolerance));
    if (!W4KeywayCuts(v(16), v(17), v(18))) return;  // no keyway, or one inside the bore
    // The keyway's corners V(16)/2 either side of its bottom inside the core, or its bottom past
    // the core's circle, into the rings about it. The kernel makes that circle of 20 straight
    // sides from its reference direction y, each 18 degrees wide: a corner past the side at its
    // angle cut the core's face (the keyed core was not built), and with the bottom inside the
    // circle the keyway would leave a strip of the core beyond it, cut off from the rest, of no
    // thickness where the bottom lies near the circle. Nor past the shaft's outside, which the
    // keyway would slit open.
    const double depth = v(17) - 0.5 * v(18);
    const double corner = std::hypot(0.5 * v(16), depth), sides = rc * CoreSideReach(0.5 * v(16), -depth);
    const std::string corners = "the keyway's bottom V(17) - V(18)/2 = " + Num(depth) +
                                " with its corners V(16)/2 = " + Num(0.5 * v(16)) + " either side, " + Num(corner) +
                                " from the axis, ";
    if (!openKeyway && W4CornersPastCoreSides(v) && !(0.5 * (depth - 0.5 * v(18)) > W4ThinnestCore(v)))
        Refuse(routine, corners + "must lie inside " + coreRadius +
                            ", a circle the model makes of 20 sides, whose side there lies " + Num(sides) +
                            " from the axis, or the bottom past that circle, or past the bore's V(18)/2 = " +
                            Num(0.5 * v(18)) + " by more than twice " + Num(W4ThinnestCore(v)) +
                            " (the core taken down midway between them, a wall of more than that): between, it would "
                            "cut a strip off the core");
    const bool groove = v(24) < v(13) - v(19) && v(25) < v(20);
    const double outside = 0.5 * (groove ? v(25) : v(20));
    const double rg = 0.5 * v(25), rd = 0.5 * v(20);
    const bool raised = v(24) < v(13) - v(19) && v(25) > v(20);
    const double rmax = raised ? rg : rd;
    if (!openKeyway && depth > W4CoreRadius(v) + kKernelTolerance)
        RequireW4RingHoldsStrip(routine, corners, v(16), depth, rmax, raised);
    if (corner < outside - kKernelTolerance) return;
    // The keyway may slit the shaft's wall open over its whole length, or in the relief groove
    // alone, the ends holding the strip beyond the keyway's bottom: its
    // corners and its bottom off the outside's circles, and past the outside at the ends the
    // bottom past it too (a strip left beyond the bottom there would be cut off the shaft).
    const std::string onCircle = " off the circle (a wall of no thickness there)";
    if (groove && std::fabs(corner - rg) <= kKernelTolerance)
        Refuse(routine, corners + "must lie" + onCircle + " of the relief groove V(25)/2 = " + Num(rg));
    if (groove && std::fabs(depth - rg) <= kKernelTolerance)
        Refuse(routine, "the keyway's bottom V(17) - V(18)/2 = " + Num(depth) + " must lie" + onCircle +
                            " of the relief groove V(25)/2 = " + Num(rg));
    if (groove && corner < rd - kKernelTolerance) return;  // slit in the groove, held by the ends
    // Slit at the ends, the keyway closed in a step wider than the shaft.
    if (raised && depth > rd + kKernelTolerance && corner < rg - kKernelTolerance) return;
    if (!(corner > rmax + kKernelTolerance && depth > rmax + kKernelTolerance))
        Refuse(routine, corners + "must lie inside the shaft's outside V(20)/2 = " + Num(rd) +
                            (groove ? " at the ends" : "") +
                            (raised ? ", or the bottom past it and the corners inside the raised section's V(25)/2 = " +
                                          Num(rg) + ", or the bottom past that"
                                    : std::string(", or the bottom past it")) +
                            " by more than " + Num(kKernelTolerance) +
                            ", the keyway slitting the wall open: between, a strip beyond the bottom would hang on " +
                            (raised ? "the raised section alone, or on nothing" : std::string("nothing")) +
                            ", cut off the shaft's ring");
}

}  // namespace

void RequireW4Mouth(const char* routine, const Values& v) {
    const double r0 = W4EndFacesRadius(v), mouth = 0.5 * v(18) + tanDeg(v(23)) * v(22);
    // A mouth narrowing towards the end face (V(23) below 0) closes it at radius 0.
    if (!(mouth > kKernelTolerance))
        Refuse(routine, "the bore's mouth V(18)/2 + tan V(23) x V(22) = " + Num(mouth) + " must be above " +
                            Num(kKernelTolerance) + ": the mouth chamfer narrowing the bore closes it there");
    if (!(mouth < r0 - kKernelTolerance))
        Refuse(routine, "the bore's mouth V(18)/2 + tan V(23) x V(22) = " + Num(mouth) +
                            " must lie inside the end faces' radius V(20)/2 - tan V(26) x V(27) = " + Num(r0) +
                            " by more than " + Num(kKernelTolerance) +
                            ": the mouth chamfer ends on the end face, and past its edge it would cross the end "
                            "chamfer");
}

bool W4KeywayPastCore(const Values& v) { return v(17) - 0.5 * v(18) > W4CoreRadius(v) + kKernelTolerance; }

void RequireW4Shaft(const char* routine, const Values& v, int32_t view, bool openKeyway) {
    RequireW4EndFaces(routine, v);
    CheckValueRules(routine, v, view, kW4Rules);
    RequireW4Keyway(routine, v);
    // A groove of length 0 is none in the model (the views draw no side of length 0).
    if (view == 1 && v(13) - v(19) < v(24))
        Refuse(routine, "the relief groove's end V(13) - V(19) = " + Num(v(13) - v(19)) +
                            " must not lie before its start V(24) = " + Num(v(24)));
    // The bore and the keyway inside the core hold in the views as in the model: a bore through
    // the reduced section or a keyway past the shaft's outside parts the shaft there. Every code
    // refuses them, so that all give the model's answer.
    RequireW4Core(routine, v, openKeyway);
}

namespace {

bool hollowShaftDispatch(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    int32_t shifted = r.points[0];
    switch (r.view * 10 + r.mode) {
    case 11:
    case 13: {
        int32_t cad = 0;
        // The model has no mouth chamfer; it holds the sizes to the views' rules on it, so that
        // every code gives one answer.
        RequireW4ChamferAngles("IVTAW4KT_SOLID1", r, true);
        RequireW4Shaft("IVTAW4KT_SOLID1", r.v, 1);
        RequireW4Mouth("IVTAW4KT_SOLID1", r.v);
        double x = -r.V(28), zero = 0;
        int32_t o = PNT_CARTESIAN_ABSOLUTE(&x, &zero, &zero, &cad);
        IVTAW4KT_VIEW1(&o, v(13), v(16), v(17), v(18), v(19), v(20), v(24), v(25), v(26), v(27), v(28));
        return true;
    }
    case 21:
        RequireW4ChamferAngles("IVTAW4KT_VIEW21", r, true);
        RequireW4Shaft("IVTAW4KT_VIEW21", r.v, 2);
        RequireW4Mouth("IVTAW4KT_VIEW21", r.v);
        IVTAW4KT_VIEW21(&r.width, &r.font, &shifted, v(20), v(27), v(26), v(24), v(25), v(13), v(19));
        return true;
    case 22:
        RequireW4ChamferAngles("IVTAW4KT_VIEW22", r, true);
        RequireW4Shaft("IVTAW4KT_VIEW22", r.v, 2);
        RequireW4Mouth("IVTAW4KT_VIEW22", r.v);
        {
            // A keyway inside the bore cuts nothing: the section shows no keyway's edge.
            double none = 0;
            IVTAW4KT_VIEW22(&r.width, &r.font, &shifted, v(20), v(27), v(26), v(24), v(25), v(13), v(19), v(21), v(22),
                            v(23), v(12), v(14), v(15), W4KeywayCuts(r.V(16), r.V(17), r.V(18)) ? v(16) : &none, v(11),
                            v(18));
        }
        W4GrooveSlitEdges(shifted, r.v);
        return true;
    case 41:
    case 42:
    case 43:
        RequireW4ChamferAngles("IVTAW4KT_VIEW4", r, true);
        RequireW4Shaft("IVTAW4KT_VIEW4", r.v, 4);
        RequireW4Mouth("IVTAW4KT_VIEW4", r.v);
        IVTAW4KT_VIEW4(&r.width, &r.font, &r.origin, v(20), v(18), v(17), v(16), v(27), v(26), v(22), v(23));
        W4RaisedStepEndView(r.origin, r.v);
        return true;
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ta

void IVTAW4KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAW4KT", control, values, texts, status, tivrend::ta::prepare,
                           tivrend::ta::hollowShaftDispatch);
}
