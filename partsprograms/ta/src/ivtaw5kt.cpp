// IVTAW5KT: the root of the stepped hollow shaft, its dispatch and its 3D driver; every view and
// the model at the origin.
#include <algorithm>
#include <cstdint>
#include <string>

#include "build3d.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "ta_root.h"
#include "ta_views.h"
#include "tivrend/angles.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

// The model of codes 11 and 13: one solid of revolution from the point G at the given point.
void IVTAW5KT_VIEW1(int32_t* origin, RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    RequireW5ChamferAngles("IVTAW5KT_SOLID1", r, true);
    build3d::buildInSet(TaRoot("IVTAW5KT").set3d, [&](std::string* missing) {
        std::string style = build3d::styleField("solid_surface_Azure3", 40);
        int32_t g = build3d::at(*origin, {0, 0, 0});
        return IVTAW5KT_SOLID1(&g, v(11), v(12), v(13), v(14), v(15), v(16), v(17), v(18), v(19), v(20), v(21), v(22),
                               v(23), v(24), v(25), v(26), v(27), v(28), v(29), v(30), v(31), v(32), style.data(), 40,
                               missing);
    });
}

}  // namespace

void RequireW5ChamferAngles(const char* routine, const RootRequest& r, bool withBoreChamfers) {
    struct Angle {
        int32_t k;
        const char* name;
        bool bore;
    };
    static constexpr Angle kAngles[] = {{22, "bore chamfer angle at the first end V(22)", true},
                                        {25, "outer chamfer angle of the first section V(25)", false},
                                        {31, "outer chamfer angle at the second end V(31)", false},
                                        {32, "bore chamfer angle at the second end V(32)", true}};
    for (const Angle& a : kAngles)
        if (withBoreChamfers || !a.bore) RequireAngleBetween(routine, a.name, r.V(a.k), -90, 90);
}

namespace {

// Refuses unless the size `lower` = a lies below `upper` = b.
void RequireBelow(const char* routine, const std::string& lower, double a, const std::string& upper, double b) {
    if (!(a < b)) Refuse(routine, lower + " = " + Num(a) + " must lie below " + upper + " = " + Num(b));
}

// The first end face: its bore edge below its outer edge.
void RequireW5FirstEnd(const char* routine, const Values& v) {
    RequireBelow(routine, "the first end's bore edge V(14)/2 + V(21) tan V(22)", v(14) / 2 + v(21) * tanDeg(v(22)),
                 "its outer edge V(18)/2 - V(26) tan V(25)", v(18) / 2 - v(26) * tanDeg(v(25)));
}

}  // namespace

// The model's outline along the outside from the first end face: its chamfer, the recess, the
// chamfer before the shoulder (exactly V(11) = 1); then the bore from the second end back to the
// first: its chamfer, the enlarged section from V(13) - V(15) back to V(12), the first end's
// chamfer; out of this order it runs back over itself. The wall between bore and outside holds
// at both end faces and under the recess and the sections.
void RequireW5Outline(const char* routine, const Values& v) {
    if (!(v(23) > v(26)))
        Refuse(routine, "the recess's start V(23) = " + Num(v(23)) +
                            " is not beyond the first end's outer chamfer V(26) = " + Num(v(26)));
    // A recess that ends where it starts has no length: the outline runs on along the section.
    if (v(28) - v(17) < v(23))
        Refuse(routine, "the recess's end V(28) - V(17) = " + Num(v(28) - v(17)) +
                            " lies before its start V(23) = " + Num(v(23)));
    if (v(11) == 1.0)
        RequireBelow(routine, "the chamfer before the shoulder V(29)", v(29), "the recess's distance from it V(17)",
                     v(17));
    RequireBelow(routine, "the second end's bore chamfer V(27)", v(27), "the enlarged bore's distance V(15)", v(15));
    RequireBelow(routine, "the enlarged bore's first end V(12)", v(12), "its second end V(13) - V(15)", v(13) - v(15));
    RequireBelow(routine, "the first end's bore chamfer V(21)", v(21), "the enlarged bore's first end V(12)", v(12));
    RequireW5FirstEnd(routine, v);
    RequireBelow(routine, "the second end's bore edge V(14)/2 + V(27) tan V(32)", v(14) / 2 + v(27) * tanDeg(v(32)),
                 "its outer edge V(16)/2 - V(30) tan V(31)", v(16) / 2 - v(30) * tanDeg(v(31)));
    // The recess and the sections over the enlarged bore (from V(12) to V(13) - V(15)) above it,
    // the recess over the bore either side of it (to V(12), from V(13) - V(15)) too. A recess of
    // length that only reaches a bore's section at its end still holds the wall there: at that
    // end the recess's wall and the section's meet only where the bore lies below the recess.
    auto over = [&](double from, double to) { return std::max(from, v(12)) < std::min(to, v(13) - v(15)); };
    const double recessFrom = v(23), recessTo = v(28) - v(17);
    auto recessReaches = [&](double a, double b) {
        return recessFrom < recessTo && std::max(recessFrom, a) <= std::min(recessTo, b);
    };
    if (recessReaches(0, v(12)) || recessReaches(v(13) - v(15), v(13)))
        RequireBelow(routine, "the bore V(14)", v(14), "the recess's diameter V(24)", v(24));
    if (recessReaches(v(12), v(13) - v(15)))
        RequireBelow(routine, "the enlarged bore V(19)", v(19), "the recess's diameter V(24)", v(24));
    if (over(0, v(28))) RequireBelow(routine, "the enlarged bore V(19)", v(19), "the first section V(18)", v(18));
    if (over(v(28), v(13))) RequireBelow(routine, "the enlarged bore V(19)", v(19), "the second section V(16)", v(16));
    // The outer chamfers over the enlarged bore lie above it too, at their lowest point over it: a
    // chamfer's edge that dips to the bore or below crosses it.
    auto underChamfer = [&](const std::string& chamfer, double from, double to, double rFrom, double rTo) {
        const double a = std::max(from, v(12)), b = std::min(to, v(13) - v(15));
        if (!(to > from) || !(a < b)) return;
        auto radius = [&](double x) { return rFrom + (rTo - rFrom) * (x - from) / (to - from); };
        const double least = 2 * std::min(radius(a), radius(b));
        if (!(v(19) < least))
            Refuse(routine, "the enlarged bore V(19) = " + Num(v(19)) + " must lie below " + chamfer + ", from " +
                                Num(2 * rFrom) + " to " + Num(2 * rTo) +
                                " across, where it runs over it: " + Num(least));
    };
    underChamfer("the first end's outer chamfer V(26) at V(25)", 0, v(26), v(18) / 2 - v(26) * tanDeg(v(25)),
                 v(18) / 2);
    if (v(11) == 1.0)
        underChamfer("the chamfer before the shoulder V(29) at V(25)", v(28) - v(29), v(28), v(18) / 2,
                     v(18) / 2 - v(29) * tanDeg(v(25)));
    underChamfer("the second end's outer chamfer V(30) at V(31)", v(13) - v(30), v(13), v(16) / 2,
                 v(16) / 2 - v(30) * tanDeg(v(31)));
}

void RequireW5Shaft(const char* routine, const Values& v, int32_t view, bool withBore) {
    switch (view) {
    case 1: RequireW5Outline(routine, v); return;
    case 2:
        // The axis from end to end and the first section's outline; at V(28) = 0 the shoulder
        // lies on the first end face. The section hatches the wall at the first end face.
        RequireAbove(routine, "the overall length V(13)", v(13), 0);
        RequireAbove(routine, "the shoulder's distance V(28)", v(28), 0);
        if (withBore) RequireW5FirstEnd(routine, v);
        return;
    default:
        // The end views' circles.
        RequireAbove(routine, "the first section V(18)", v(18), 0);
        if (view == 5 && v(11) == 1.0) RequireAbove(routine, "the second section V(16)", v(16), 0);
        return;
    }
}

namespace {

bool steppedShaftDispatch(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    switch (r.view * 10 + r.mode) {
    case 11:
    case 13: {
        int32_t o = Origin3d();
        IVTAW5KT_VIEW1(&o, r);
        return true;
    }
    case 21:
        RequireW5ChamferAngles("IVTAW5KT_VIEW21", r, false);
        RequireW5Shaft("IVTAW5KT_VIEW21", r.v, 2, false);
        RequireW5Outline("IVTAW5KT_VIEW21", r.v);
        IVTAW5KT_VIEW21(&r.width, &r.font, &r.origin, v(20), v(18), v(26), v(25), v(23), v(24), v(28), v(17), v(29),
                        v(16), v(13), v(30), v(31), v(11));
        return true;
    case 22:
        RequireW5ChamferAngles("IVTAW5KT_VIEW22", r, true);
        RequireW5Shaft("IVTAW5KT_VIEW22", r.v, 2, true);
        RequireW5Outline("IVTAW5KT_VIEW22", r.v);
        IVTAW5KT_VIEW22(&r.width, &r.font, &r.origin, v(20), v(18), v(26), v(25), v(23), v(24), v(28), v(17), v(29),
                        v(16), v(13), v(30), v(31), v(14), v(27), v(32), v(15), v(19), v(12), v(21), v(22), v(11));
        return true;
    case 41:
    case 42:
    case 43:
    case 51:
    case 52:
    case 53: {
        int32_t view = r.view;
        RequireW5Shaft(view == 4 ? "IVTAW5KT_VIEW4" : "IVTAW5KT_VIEW5", r.v, view, false);
        RequireW5Outline(view == 4 ? "IVTAW5KT_VIEW4" : "IVTAW5KT_VIEW5", r.v);
        IVTAW5KT_VIEW45(&r.width, &r.font, &r.origin, v(18), v(14), v(16), &view, v(11));
        return true;
    }
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ta

void IVTAW5KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAW5KT", control, values, texts, status, nullptr, tivrend::ta::steppedShaftDispatch);
}
