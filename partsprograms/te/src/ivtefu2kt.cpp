// IVTEFU2KT: the family's root and its hand-over to the view routines and 3D drivers.
#include <cmath>
#include <cstdint>
#include <string>

#include "ivtefu2kt.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "te_front_screws.h"
#include "te_root.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

// The ribs stand V(22) from the vertical in the side view (2) and the end views (4, 5): at 90
// degrees or more they lie flat and meet nothing.
void checkRibAngle(const char* routine, const Values& v) {
    RequireAngleBetween(routine, "ribs' angle from the vertical V(22)", v(22), -90, 90);
}

// The ribs stand on the middle body V(14) and end V(21) inside the housing top V(13): ending at the
// middle body or inside it they are buried in it and left out (fu2RibsBuried). The end views start
// the ribs' sides, V(23)/2 either side of their axes through the shaft's centre at V(22) from the
// vertical, on the middle body's top arc, which ends on the axis: both sides meet it above the axis
// while V(14) cos V(22) exceeds V(23)/2.
void checkRibEnds(const char* routine, const Values& v) {
    if (fu2RibsBuried(v)) return;
    const double across = v(14) * std::cos(v(22) * kDegToRad);
    if (!(across > v(23) / 2))
        Refuse(routine, "the middle body V(14) = " + Num(v(14)) + " times cos V(22) = " + Num(across) +
                            " must be more than half the ribs' thickness V(23)/2 = " + Num(v(23) / 2) +
                            ": the ribs' sides start on its top arc, above the axis");
}

constexpr ValueRule kFu2DrawnRules[] = {
    {11, "the rear body's lower arcs' radius", '>', "0", InViews({4, 5})},
    {12, "the rear body's underside's depth", '>', "0", InViews({4, 5})},
    {13, "the housing top's radius", '>', "0", InViews({4, 5}), true},
    {14, "the middle body's height", '>', "0", InViews({3, 4, 5})},
    {18, "the shaft's diameter", '>', "0", InViews({4})},
    {19, "the overall length", '>', "0", InViews({2, 3, 6})},
    {27, "the feet's inner edges' distance", '>', "0", InViews({4, 5})},
    {39, "the width across the feet", '>', "0", InViews({3, 4, 5, 6})},
    {40, "the foot holes' diameter", '>', "0", InViews({3, 6})},
    {46, "the screw heads' height", '>', "0", InViews({2, 3})},
    {47, "the screw heads' diameter", '>', "0", InViews({4})},
};

// The feet run from their inner edges V(27)/2 out to V(39)/2, their outer edges tapering by
// V(20) sin V(16) to the shoulder in the models: the feet keep a width all along (narrower, the
// models built no foot). Every code checks it first.
void checkFeetWidth(const char* routine, const Values& v) {
    const double taper = v(20) * std::sin(v(16) * kDegToRad), outer = std::min(v(39) / 2, v(39) / 2 - taper);
    if (!(outer > v(27) / 2))
        Refuse(routine, "the feet's outer edges V(39)/2 = " + Num(v(39) / 2) +
                            ", tapered by V(20) sin V(16) = " + Num(taper) +
                            " to the shoulder, must lie outside their inner edges V(27)/2 = " + Num(v(27) / 2) +
                            ": the feet would have no width");
}

// The end views' section: the middle body's lower arcs V(15) and the rear body's V(11) lie about the
// point V(30) below the axis, the sides running from the middle body V(14) and the housing top V(13)
// on the axis to the arcs' ends, as in the models; the underside V(12) lies below that point within
// the rear body's arcs (and runs out to them, past the feet where those reach farther), and the
// feet's top below the point too.
void checkFu2EndSection(const char* routine, const Values& v) {
    const double depth = v(12) - v(30);
    if (!(depth > 0 && depth < v(11)))
        Refuse(routine, "the underside V(12) = " + Num(v(12)) + " must lie below the lower arcs' centre V(30) = " +
                            Num(v(30)) + " within the rear body's arcs V(11) = " + Num(v(11)));
    if (!(v(45) - v(41) > v(30)))
        Refuse(routine, "the feet's top V(41) - V(45) = " + Num(v(41) - v(45)) +
                            " must lie below the lower arcs' centre -V(30) = " + Num(-v(30)));
}

// The front face's half-width at the height y above the axis (below it where negative): the housing
// top's half-cylinder V(13) above the axis, lines from its ends down to the feet's width V(39) at
// their top, that width down to their underside; 0 where the face has none.
double frontFaceHalfWidth(const Values& v, double y) {
    const double foot = v(41) - v(45), r = v(13);
    if (y >= r || y < -v(45)) return 0;
    if (y >= 0) return std::sqrt(r * r - y * y);
    if (y >= foot) return r + (v(39) / 2 - r) * y / foot;
    return v(39) / 2;
}

bool fu2OnFrontFace(const Values& v, double y, double z) {
    const double a = std::fabs(z);
    return a < frontFaceHalfWidth(v, y) && !(y < -v(12) && a < v(37) / 2);
}

}  // namespace

// The screws stand on the front face: the top screw V(33) below the housing top's half-cylinder
// V(13), the upper side ones V(31) aside at V(34) above the axis, the lower ones V(32) aside at V(35)
// below it. A screw whose axis misses the face, or meets the recess V(37) between the feet below the
// underside V(12), would hold on nothing and stand in the air: the model and the views go without it.
bool fu2TopScrewOnFace(const Values& v) { return v(33) < v(13); }
bool fu2UpperScrewsOnFace(const Values& v) { return fu2OnFrontFace(v, v(34), v(31)); }
bool fu2LowerScrewsOnFace(const Values& v) { return fu2OnFrontFace(v, -v(35), v(32)); }

std::string fu2TopScrewOffNote(const Values& v) { return TopScrewOffNote(33, v(33), "the housing's top", 13, v(13)); }

std::string fu2UpperScrewsOffNote(const Values& v) {
    return SideScrewsOffNote("upper side screws", 31, v(31), 34, v(34), true);
}

std::string fu2LowerScrewsOffNote(const Values& v) {
    return SideScrewsOffNote("lower screws", 32, v(32), 35, v(35), false);
}

namespace {

// The part's shape, which every code checks so that a size gets one answer: the ribs' angle, the
// flanks meeting the middle body's lower arcs, the end views' section (the outline the end views
// draw holds the rear body only as far as the feet reach), the foot holes inside the feet and the
// recess between them, each model's own rules first.
void checkFu2Part(const Request& r) {
    const std::string routine = r.view == 1 ? (r.mode == 1 ? "IVTEFU2KT_SOLID11" : "IVTEFU2KT_SOLID13")
                                            : "IVTEFU2KT_VIEW" + std::to_string(r.view);
    // A shoulder at or ahead of the shaft's end leaves the shaft no length: every code leaves it out
    // (fu2ShaftHasLength).
    checkFeetWidth(routine.c_str(), r.v);
    if (r.view == 1) {
        checkFlanks(routine.c_str(), r.v);
        checkFootHoles(routine.c_str(), r.v);
        checkBodies(routine.c_str(), r.v, true);
    }
    checkRibAngle(routine.c_str(), r.v);
    checkRibEnds(routine.c_str(), r.v);
    checkFlanks(routine.c_str(), r.v);
    checkFu2EndSection(routine.c_str(), r.v);
    checkFootHoles(routine.c_str(), r.v);
    checkRecessBetweenFeet(routine.c_str(), r.v);
    // The detailed model's bodies and screw heads, each thick enough for its file: the simplified
    // model and the views refuse what it cannot build alike.
    if (r.view != 1) checkBodies(routine.c_str(), r.v, true);
    if (r.view != 1 || r.mode != 1)
        RequireFeatureSize(routine.c_str(), "the screw heads' diameter", 47, r.v(47), 0.05, "their rounded edge");
}

bool fu2HandOver(const Request& r) {
    Request c = r;  // the routines take their values by address
    int32_t p = c.point2d, w = c.width, f = c.font, view = c.view;
    if (view != 1) CheckValueRules(("IVTEFU2KT_VIEW" + std::to_string(view)).c_str(), c.v, view, kFu2DrawnRules);
    checkFu2Part(c);
    const bool off[2] = {footHoleOff(c.v, c.v(19) - c.v(42) - c.v(43)), footHoleOff(c.v, c.v(19) - c.v(42))};
    const bool screws[3] = {fu2TopScrewOnFace(c.v), fu2UpperScrewsOnFace(c.v), fu2LowerScrewsOnFace(c.v)};
    const bool ribs = !fu2RibsBuried(c.v);
    // A hole reaching behind the front face is bored up into the housing standing there, its
    // inner side an edge of the housing where it crosses the feet's inner edges' line.
    const double holeX[2] = {c.v(19) - c.v(42) - c.v(43), c.v(19) - c.v(42)};
    bool housingBore = false;
    for (int i = 0; i < 2; ++i) housingBore = housingBore || (!off[i] && holeX[i] + c.v(40) / 2 > c.v(20));
    switch (c.view) {
    case 1: {
        int32_t p3 = Origin3d();
        if (c.mode == 1)
            IVTEFU2KT_VIEW11(&p3, c.v);
        else
            IVTEFU2KT_VIEW13(&p3, c.v);
        return true;
    }
    case 2:
        IVTEFU2KT_VIEW2(&p, &w, &f, c.v.at(12), c.v.at(13), c.v.at(14), c.v.at(17), c.v.at(18), c.v.at(19), c.v.at(20),
                        c.v.at(21), c.v.at(22), c.v.at(23), c.v.at(25), c.v.at(28), c.v.at(29), c.v.at(33), c.v.at(34),
                        c.v.at(35), c.v.at(40), c.v.at(41), c.v.at(42), c.v.at(43), c.v.at(44), c.v.at(45), c.v.at(46),
                        c.v.at(47), off, screws, ribs);
        return true;
    case 3:
    case 6:
        IVTEFU2KT_VIEW36(&p, &w, &f, &view, c.v.at(13), c.v.at(14), c.v.at(16), c.v.at(17), c.v.at(18), c.v.at(19),
                         c.v.at(20), c.v.at(21), c.v.at(22), c.v.at(23), c.v.at(25), c.v.at(27), c.v.at(29), c.v.at(31),
                         c.v.at(37), c.v.at(38), c.v.at(39), c.v.at(40), c.v.at(42), c.v.at(43), c.v.at(44), c.v.at(46),
                         c.v.at(47), off, screws, ribs);
        return true;
    case 4:
    case 5: {
        IVTEFU2KT_VIEW45(&p, &w, &f, &view, c.v.at(11), c.v.at(12), c.v.at(13), c.v.at(14), c.v.at(15), c.v.at(18),
                         c.v.at(21), c.v.at(22), c.v.at(23), c.v.at(26), c.v.at(27), c.v.at(30), c.v.at(31), c.v.at(32),
                         c.v.at(33), c.v.at(34), c.v.at(35), c.v.at(37), c.v.at(38), c.v.at(39), c.v.at(40), c.v.at(41),
                         c.v.at(45), c.v.at(47), off, screws, ribs, housingBore, fu2ShaftHasLength(c.v));
        return true;
    }
    default:  // view 7 and every other view number
        return false;
    }
}

double fu2AxisHeight(const Request& r) { return r.V(45); }
double ribEnd(const Request& r) { return r.V(25); }
Offset3d fu2BomBelowAxis(const Request& r) { return {0, -r.V(45), 0}; }

const Family kFu2Family{"IVTEFU2KT ", 47, {24, 36}, fu2AxisHeight, ribEnd, fu2BomBelowAxis, fu2HandOver};

}  // namespace

}  // namespace tivrend::te

void IVTEFU2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::te::kFu2Family, control, values, texts, status);
}
