// IVTAGH9KT: the root of the gear unit with the angular flange. It writes the part's record (the
// BOM point for the models 11 and 13, the information entity for every other code), then checks
// the dimension code "Z1" (status 1), the series code "S" (status 2) and the view code (status 3),
// and hands the request to one view routine or model wrapper: the "63" twin when PartTexts(94)
// begins with "63", except view 51, which has one routine for both. It opens no set.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "ivtagh9kt_build.h"
#include "ivtagh9kt_views.h"
#include "part_records.h"
#include "ta_models.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

constexpr int32_t kFirstValue = 11, kLastValue = 93;

// The values each view routine receives from A4 on, by element of PartValues.
using Args = std::vector<int>;
const Args kView2Args{29, 30, 31, 28, 12, 39, 42, 44, 37, 92, 90, 19, 23, 33, 91, 82,
                      34, 80, 76, 83, 45, 22, 75, 77, 67, 36, 11, 40, 38, 81, 35, 32};
const Args kView3Args{29, 30, 31, 28, 49, 42, 50, 33, 22, 34, 92, 51, 36, 35, 26, 15, 16, 19, 37, 13, 59, 56, 55, 74,
                      57, 70, 48, 47, 71, 72, 17, 90, 91, 52, 25, 14, 80, 76, 81, 75, 85, 87, 77, 79, 38, 39, 40, 86};
const Args kView4Args{12, 19, 17, 13, 23, 61, 15, 50, 67, 22, 33, 21, 28, 60, 52, 66, 53, 29, 64, 46,
                      51, 91, 63, 93, 54, 90, 56, 26, 57, 58, 69, 70, 73, 72, 74, 59, 65, 82, 18};
const Args kView5Args{12, 19, 17, 13, 23, 61, 15, 50, 67, 22, 33, 21, 28, 60, 20,
                      16, 11, 56, 26, 57, 58, 69, 70, 73, 72, 74, 59, 90, 89, 18};
const Args kView6Args{29, 30, 31, 28, 49, 42, 33, 34, 26, 16, 19, 37, 59, 57, 70, 71, 72, 90,
                      91, 25, 24, 27, 14, 80, 76, 81, 75, 86, 79, 38, 39, 40, 13, 77, 44, 78};
const Args kView6TwinArgs{29, 30, 31, 28, 49, 42, 33, 22, 34, 26, 16, 19, 37,
                          59, 57, 70, 71, 72, 90, 91, 25, 24, 27, 14, 44};

Args joined(Args head, const Args& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}
Args first(const Args& a, size_t n) { return Args(a.begin(), a.begin() + static_cast<long>(n)); }

const Args& argsOf(const std::string& routine) {
    static const Args twin2 =
        joined(first(kView2Args, 8), {43, 37, 92, 90, 38, 19, 45, 23, 33, 22, 67, 36, 13, 35, 32, 40, 91, 11});
    static const Args view3Twin = first(kView3Args, 35);
    static const Args view4Twin = joined(first(kView4Args, 37), {18});
    static const Args view7 = joined(kView2Args, {73, 69, 70, 50, 59, 56, 71, 74, 72});
    static const Args view7Twin = joined(twin2, {73, 69, 70, 50, 59, 56, 71, 74, 72});
    if (routine == "2") return kView2Args;
    if (routine == "2_63") return twin2;
    if (routine == "3") return kView3Args;
    if (routine == "3_63") return view3Twin;
    if (routine == "4") return kView4Args;
    if (routine == "4_63") return view4Twin;
    if (routine == "5") return kView5Args;
    if (routine == "6") return kView6Args;
    if (routine == "6_63") return kView6TwinArgs;
    if (routine == "7") return view7;
    return view7Twin;
}

struct Request {
    Values v;
    int32_t ref = 0;
    std::string hole;
};

Gh9View viewOf(const Request& r, const std::string& routine) {
    Gh9View view;
    view.ref = r.ref;
    view.hole = r.hole;
    view.pv = &r.v;
    int k = 4;
    for (int element : argsOf(routine)) view.a[static_cast<size_t>(k++)] = r.v(element);
    return view;
}

// The model wrappers with the root's own copies of the values.
// The simplified model's sub-component block, V(56) wide along y and V(26) + V(57) deep below its
// top, turned by V(55) about x and standing at y = 20, z = -51.95 (the model's own placing), hangs
// from the housing body's lower side: the body's outline runs from its far upper corner (V(12) -
// V(67), V(50)) to the upper corner at z = V(15), the arc of radius V(23) about the axis between
// the lines inclined by V(61), the lower corner at z = -V(59) and the far lower corner (V(12) -
// V(67), -(V(50) - V(15) + V(59))). A block that reaches into none of it stands apart from the
// model; every code refuses it, naming the values, so that a size has one answer.
void checkBlockOnBody(const char* routine, const Values& v) {
    using P = std::array<double, 2>;
    const double a = v(61) * kDegToRad, c = std::cos(a), t = std::tan(a);
    const double u3 = -v(23) / c + v(15) * t, far = v(12) - v(67), low = -(v(50) - v(15) + v(59));
    std::vector<P> body{{far, v(50)}, {u3, v(15)}};
    constexpr int kArcSteps = 16;  // the arc from its upper end round the axis' far side to its lower end
    for (int k = 0; k <= kArcSteps; ++k) {
        const double angle = std::numbers::pi - a + 2 * a * k / kArcSteps;
        body.push_back({v(23) * std::cos(angle), v(23) * std::sin(angle)});
    }
    body.push_back({u3 - v(22) * c, -v(59)});
    body.push_back({far, low});
    const double turn = v(55) * kDegToRad, half = 0.5 * v(56), depth = v(26) + v(57);
    std::vector<P> block;
    for (P q : {P{half, 0}, P{-half, 0}, P{-half, -depth}, P{half, -depth}})
        block.push_back({20 + q[0] * std::cos(turn) - q[1] * std::sin(turn),
                         -51.95 + q[0] * std::sin(turn) + q[1] * std::cos(turn)});
    auto area = [](const std::vector<P>& poly) {
        double twice = 0;
        for (size_t i = 0; i < poly.size(); ++i) {
            const P& p = poly[i];
            const P& q = poly[(i + 1) % poly.size()];
            twice += p[0] * q[1] - q[0] * p[1];
        }
        return 0.5 * twice;
    };
    // The body's outline clipped by the block's four sides (the block turned counter-clockwise).
    std::vector<P> clip = block;
    if (area(clip) < 0) std::reverse(clip.begin(), clip.end());
    std::vector<P> part = body;
    for (size_t i = 0; i < clip.size() && !part.empty(); ++i) {
        const P e0 = clip[i], e1 = clip[(i + 1) % clip.size()];
        auto side = [&](const P& p) { return (e1[0] - e0[0]) * (p[1] - e0[1]) - (e1[1] - e0[1]) * (p[0] - e0[0]); };
        std::vector<P> kept;
        for (size_t j = 0; j < part.size(); ++j) {
            const P p = part[j], q = part[(j + 1) % part.size()];
            const double sp = side(p), sq = side(q);
            if (sp >= 0) kept.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const double f = sp / (sp - sq);
                kept.push_back({p[0] + f * (q[0] - p[0]), p[1] + f * (q[1] - p[1])});
            }
        }
        part = kept;
    }
    if (part.size() >= 3 && std::fabs(area(part)) > kKernelTolerance * kKernelTolerance) return;
    // Apart or touching only: touching within the kernel's tolerance still joins the two.
    auto toSegment = [](const P& p, const P& a0, const P& a1) {
        return build3d::distanceToSide({a0[0], a0[1]}, {a1[0], a1[1]}, {p[0], p[1]});
    };
    double gap = 1e300;
    for (const auto& [from, to] : {std::pair{&block, &body}, std::pair{&body, &block}})
        for (const P& p : *from)
            for (size_t i = 0; i < to->size(); ++i)
                gap = std::min(gap, toSegment(p, (*to)[i], (*to)[(i + 1) % to->size()]));
    if (gap <= kKernelTolerance) return;
    Refuse(routine, "the sub-component block, V(56) = " + Num(v(56)) + " wide and V(26) + V(57) = " + Num(depth) +
                        " deep, turned by V(55) = " + Num(v(55)) +
                        " degrees about x at y = 20, z = -51.95, must reach into the housing body: it stands " +
                        Num(gap) +
                        " apart from the body's outline, whose lower side runs from z = -V(59) = " + Num(0 - v(59)) +
                        " to (V(12) - V(67), -(V(50) - V(15) + V(59))) = (" + Num(far) + ", " + Num(low) + ")");
}

void runModel11(Request& r, bool twin) {
    double* a[83];
    for (int n = 0; n < 83; ++n) a[n] = r.v.at(kFirstValue + n);
    auto* wrapper = twin ? IVTAGH9KT_VIEW11_63 : IVTAGH9KT_VIEW11;
    wrapper(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14], a[15], a[16],
            a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31],
            a[32], a[33], a[34], a[35], a[36], a[37], a[38], a[39], a[40], a[41], a[42], a[43], a[44], a[45], a[46],
            a[47], a[48], a[49], a[50], a[51], a[52], a[53], a[54], a[55], a[56], a[57], a[58], a[59], a[60], a[61],
            a[62], a[63], a[64], a[65], a[66], a[67], a[68], a[69], a[70], a[71], a[72], a[73], a[74], a[75], a[76],
            a[77], a[78], a[79], a[80], a[81], a[82], r.hole.data(), 7);
}

// The simplified model takes 50 values (its twin the first 39 and four more) and the hole code.
const int kModel13[] = {11, 12, 13, 14, 15, 16, 17, 19, 22, 23, 26, 28, 29, 30, 31, 32, 33,
                        34, 35, 36, 37, 38, 42, 44, 50, 51, 52, 55, 56, 57, 59, 60, 61, 63,
                        64, 65, 66, 67, 69, 71, 75, 76, 77, 80, 81, 82, 83, 90, 91, 92};
const int kModel13Twin[] = {74, 90, 91, 92};

void runModel13(Request& r, bool twin) {
    double* a[50];
    for (int n = 0; n < 50; ++n) a[n] = r.v.at(kModel13[n]);
    if (twin) {
        for (int n = 0; n < 4; ++n) a[39 + n] = r.v.at(kModel13Twin[n]);
        IVTAGH9KT_VIEW13_63(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
                            a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26],
                            a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36], a[37], a[38], a[39],
                            a[40], a[41], a[42], r.hole.data(), 7);
        return;
    }
    IVTAGH9KT_VIEW13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                     a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27], a[28],
                     a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36], a[37], a[38], a[39], a[40], a[41], a[42],
                     a[43], a[44], a[45], a[46], a[47], a[48], a[49], r.hole.data(), 7);
}

// The simplified model's values as it takes them (A1 to A50, the twin's A1 to A43).
Values model13Values(const Request& r, bool twin) {
    Values A;
    for (int n = 0; n < (twin ? 39 : 50); ++n) A.set(n + 1, r.v(kModel13[n]));
    if (twin)
        for (int n = 0; n < 4; ++n) A.set(40 + n, r.v(kModel13Twin[n]));
    return A;
}

// The rules' view of the simplified model (the detailed model is view 1, the 2D views 2 to 7).
constexpr int kSimplified = 0;

// Sizes the models build a piece of, and the 2D views draw a side, arc or circle of, that the
// kernel or the 2D interface cannot take at 0 (and, where the bound is 0.001, at the kernel's
// tolerance): refused naming them before anything is drawn or built (the kernel built no piece,
// or a flat one, and the 2D interface failed, without a word on the value). A row of both models
// reads the value alike in each.
constexpr ValueRule kGh9Rules[] = {
    {13, "the second flange's size", '>', "0.001", InViews({1})},
    {14, "the housing's width", '>', "0.001", InViews({kSimplified, 1})},
    {14, "the housing's width", '>', "0", InViews({3})},
    {17, "the second flange's size across its cut corners", '>', "0.001", InViews({1, 4, 5})},
    {19, "the output shaft's end diameter", '>', "0.001", InViews({1, 4, 5})},
    {19, "the output shaft's end diameter", '>', "0", InViews({2, 7})},
    {21, "the inner U's radius", '>', "0", InViews({5})},
    {22, "the wall's thickness", '>', "0.001", InViews({1})},
    {23, "the cylindrical part's radius", '>', "0", InViews({4, 5})},
    {26, "the sub-component's cushion thickness", '>', "0.001", InViews({1})},
    {28, "the first flange's size", '>', "0.001", InViews({kSimplified, 1})},
    {32, "the side plate's hole diameter", '>', "0.001", InViews({kSimplified, 1})},
    {32, "the side plate's hole diameter", '>', "0", InViews({2, 7})},
    {33, "the corner radius", '>', "0", InViews({3, 6})},
    {34, "the side plate's hole position", '>', "0.001", InViews({1})},
    {36, "the side plate's length", '>', "0", InViews({1})},
    {37, "the second flange's face position", '>', "0.001", InViews({1})},
    {38, "the second flange's thickness", '>', "0.001", InViews({1})},
    {40, "the bore's height", '>', "0.001", InViews({3})},
    {42, "the housing's length", '>', "0", InViews({2, 3, 6, 7})},
    {44, "the end plate's thickness", '>', "0.001", InViews({kSimplified, 1})},
    {47, "the foot's bars' height", '>', "0", InViews({3})},
    {49, "the housing's bottom edge below the axis", '>', "0", InViews({3})},
    {51, "the side plate's thickness", '>', "0.001", InViews({kSimplified, 1})},
    {52, "the rim wall's thickness", '>', "0.001", InViews({1})},
    {54, "the circle above the tube", '>', "0", InViews({4})},
    {58, "the bracket's thickness", '>', "0.001", InViews({1})},
    {60, "the first flange's size across its cut corners", '>', "0.001", InViews({kSimplified, 1})},
    {65, "the bolt holes' diameter", '>', "0.001", InViews({1})},
    {65, "the bolt holes' diameter", '>', "0", InViews({4})},
    {66, "the upper body's height", '>', "0.001", InViews({kSimplified, 1})},
    {67, "the far wall's height", '>', "0", InViews({kSimplified, 1})},
    {69, "the bracket's notches' radius", '>', "0", InViews({1, 7})},
    {70, "the block's end steps' length", '>', "0", InViews({3, 6, 7})},
    {71, "the bracket's notches' spacing", '>', "0.001", InViews({1})},
    {72, "the screws' heads' diameter", '>', "0.001", InViews({1, 7})},
    {72, "the screws' heads' diameter", '>', "0", InViews({3, 6})},
    {73, "the bracket's half-height", '>', "0.001", InViews({1})},
    {74, "the pad's width", '>', "0", InViews({3, 7})},
    {78, "the shaft end's arc radius", '>', "0", InViews({6})},
    {80, "the cone's distance before the shaft end", '>', "0.001", InViews({1})},
    {83, "the rim's side runs' length", '>', "0.001", InViews({1})},
    {86, "the inner arc's radius", '>', "0.001", InViews({3})},
    {90, "the two screws' heads' diameter", '>', "0.001", InViews({kSimplified, 1})},
    {91, "the two screws' heads' height", '>', "0.001", InViews({kSimplified, 1})},
    // The square flanges' corners are cut at their size across the cut corners: above the side
    // over sqrt 2 (no flat sides left, the outline crosses itself); from the side times sqrt 2 on
    // no corner is cut and the flange is square. Both in every code, so that a size has one answer
    // (view 4 drew the first flange a square crossed by its corner cuts, the models refused it; the
    // codes that show no second flange drew the size its own codes refuse).
    {17, "the second flange's size across its cut corners", '>', "0.70710678 V(13)"},
    {60, "the first flange's size across its cut corners", '>', "0.70710678 V(28)"},
    // The bracket's notches at its middle and its ends V(73) apart leave a side between them
    // (every code, so that a size has one answer: the detailed model refused it where the others
    // drew the size).
    {69, "the bracket's notches' radius", '<', "V(73)/2"},
    // The rim's run V(38) - V(37) + V(36) leaves room for its corner arcs V(33) (out of it the
    // profile folds over itself); the side plate rounds its upper front corner by V(33) within its
    // height V(66) + V(22).
    {33, "the side plate's corner radius", '<', "V(66) + V(22)", InViews({1})},
    {36, "the side plate's length", '<', "V(37) - V(38) - 2 V(33)", InViews({1})},
    // The first flange's four bolt holes V(65) apart on their circle (0: one hole on the axis).
    {63, "the bolt circle", '>', "1.41421356 V(65)", InViews({1}), true},
    // The housing's wall strips round both ends of its length by the wall's thickness (0: none).
    {42, "the housing's length", '>', "2 V(22)", InViews({1}), true},
    // The end block runs from the end plate's face to the shaft's end, its lower side V(83) below
    // the shaft's axis carrying a notch 29 to 51 before that end (a shorter block carries what of
    // it lies on the block, its corner arc V(33) at the end plate no larger than the block): the
    // block's outline, 0.1 back from both its ends, needs its corner arc to end before its far
    // end, so the block is more than 0.1 long. The end plate (the simplified model's end cover)
    // ends before the shaft's end in every code (views 31 and 61 drew its face in the air past
    // the shaft).
    {44,
     "the end plate (its face V(30) + V(42) + V(44) before the shaft's end V(30) + V(34) + V(37), the end block "
     "between them 0.1 short of that end): its thickness",
     '<', "V(37) + V(34) - V(42) - 0.1"},
    // The simplified model's own pieces. Its shaft block is as high as the housing is wide and
    // rounds its far corners by V(52).
    {14, "the housing's width", '>', "2 V(52)", InViews({kSimplified})},
    // The shaft's end of diameter V(17) is cut square to V(19) across its flats (flats as wide as
    // the end or wider cut nothing: the end is round).
    {17, "the shaft end's diameter", '>', "0.001", InViews({kSimplified})},
    {19, "the shaft end's width across its flats", '>', "0.001", InViews({kSimplified})},
    // The side block runs from the front plate V(34) + V(36) + V(22) along x and rounds its upper
    // front corner by V(33); its hole V(32) lies V(34) behind its front, and the shaft block from
    // V(36) behind the hole runs back to the housing's end (V(42) + V(33) from the front plate).
    {33, "the side block's corner radius", '<', "V(66) + V(22)", InViews({kSimplified})},
    {34, "the side block's hole position", '>', "V(32)/2", InViews({kSimplified})},
    {36, "the shaft block's distance behind the hole", '>', "V(32)/2 - V(22)", InViews({kSimplified})},
    // The shaft runs from V(33) past the housing's end to V(34) + V(37) from the front plate, in
    // every code (where the housing reaches over its foot or its cone it starts on them).
    {37, "the shaft end's position", '>', "V(42) + V(33) - V(34)"},
    {56, "the sub-component block's width", '>', "0.001", InViews({kSimplified})},
    {71, "the sub-component block's length", '>', "0.001", InViews({kSimplified})},
};

// The tube V(29) round its bore V(64): a bore as wide as the tube or wider leaves it no wall (the
// models built no tube), a bore of 0 leaves it a rod. The kernel makes the bore's circle a polygon
// of 20 sides, each V(64) sin 9 degrees long, and builds no tube round one whose sides are no
// longer than about its tolerance (a bore of 0.006472 was not built, one of 0.006473 was).
// Every code of both variants checks them, and the wall's thickness (below), so that a size has
// one answer (the views, which show no bore, drew the sizes the models refused).
constexpr ValueRule kGh9TubeRules[] = {
    {64, "the tube's bore", '>', "0.006472", 0, true},
    {64, "the tube's bore", '<', "V(29)"},
};

// The simplified model's square flange V(28) has the tube's diameter V(29) for its centre hole: a
// hole as wide as the flange cuts it apart. Every code checks it, so that a size has one answer
// (the others drew the sizes the simplified model refused).
constexpr ValueRule kGh9CentreHoleRules[] = {
    {29, "the tube's diameter", '<', "V(28)"},
};

// The simplified model's bolt holes (with the hole code alone): four of V(65) on the circle V(63)
// through the square flange, clear of each other and of its centre hole, the tube's diameter V(29).
constexpr ValueRule kGh9SimplifiedHoleRules[] = {
    {65, "the bolt holes' diameter", '>', "0.001", InViews({kSimplified})},
    {63, "the bolt circle", '>', "1.41421356 V(65)", InViews({kSimplified})},
    {63, "the bolt circle", '>', "V(29) + V(65)", InViews({kSimplified})},
};

// Draws or builds the code; false for a code the family does not serve.
bool angularFlangeUnitDispatch(Request& r, int32_t code, bool twin) {
    using Routine = void (*)(const Gh9View&);
    struct View2d {
        int32_t code;
        const char* plain;
        Routine draw;
        const char* twin;
        Routine drawTwin;
    };
    static const View2d kViews[] = {
        {21, "2", IVTAGH9KT_VIEW2, "2_63", IVTAGH9KT_VIEW2_63}, {31, "3", IVTAGH9KT_VIEW3, "3_63", IVTAGH9KT_VIEW3_63},
        {41, "4", IVTAGH9KT_VIEW4, "4_63", IVTAGH9KT_VIEW4_63}, {51, "5", IVTAGH9KT_VIEW5, "5", IVTAGH9KT_VIEW5},
        {61, "6", IVTAGH9KT_VIEW6, "6_63", IVTAGH9KT_VIEW6_63}, {71, "7", IVTAGH9KT_VIEW7, "7_63", IVTAGH9KT_VIEW7_63},
    };
    // The rules hold for the plain unit's models and views (the "63" twin reads some of the
    // values otherwise or not at all).
    // Views 4 and 5 draw the second flange and the shaft's end about its centre: every code takes
    // what they need, so that a size has one answer.
    const std::string checkedAs = code == 11   ? std::string("IVTAGH9KT_SOLID11")
                                  : code == 13 ? std::string("IVTAGH9KT_SOLID13")
                                               : "IVTAGH9KT_VIEW" + std::to_string(code / 10);
    // The blocks views 41, 51 and 71 draw across the housing's half-widths: every code checks
    // them, so that a size has one answer (the views draw no block that cannot span them).
    gh9::checkView45Block(code == 41   ? "IVTAGH9KT_VIEW4_PART1"
                          : code == 51 ? "IVTAGH9KT_VIEW5_PART1"
                                       : checkedAs.c_str(),
                          r.v);
    gh9::checkView7Block(code == 71 ? "IVTAGH9KT_VIEW7_PART1" : checkedAs.c_str(), r.v);
    // The detailed models' cushion inside the pad: every code checks it, so that a size has one
    // answer (the others drew the sizes the detailed model refused).
    gh9::checkCushion(checkedAs.c_str(), r.v(22), r.v(56), r.v(74));
    // The models do not read the foot: their own sets leave V(24) out (0).
    if (code > 13 || r.v(24) != 0) gh9::checkView6Foot(checkedAs.c_str(), r.v);
    if (!twin && code == 11) CheckValueRules("IVTAGH9KT_SOLID11", r.v, 1, kGh9Rules);
    CheckValueRules(checkedAs.c_str(), r.v, 1, kGh9TubeRules);
    // The tube is written faceted, its wall on average a little thinner than drawn: a wall a tenth
    // above the thinnest solid the model's length holds (0.0075 at 370 came out flat).
    const double length = r.v(30) + r.v(34) + r.v(37);
    RequireAbove(checkedAs.c_str(), "the tube's wall (V(29) - V(64))/2", 0.5 * (r.v(29) - r.v(64)),
                 1.1 * kThinnestSolidShare * length,
                 ": a model whose length V(30) + V(34) + V(37) = " + Num(length) +
                     " holds no thinner tube (written faceted, its wall is thinner than drawn)");
    // The side plate's hole in the plate both models build: every code checks it, so that a size
    // has one answer.
    if (!twin) gh9::checkSidePlateHole(checkedAs.c_str(), r.v);
    if (!twin) CheckValueRules(checkedAs.c_str(), r.v, 1, kGh9CentreHoleRules);
    if (!twin && code == 13) CheckValueRules("IVTAGH9KT_SOLID13", r.v, kSimplified, kGh9Rules);
    // The bolt holes apart and clear of the flange's centre hole V(29), as the simplified model
    // needs them: holes into each other or into the centre hole break the flange's face, and
    // every code checks them, so that a size has one answer.
    if (!twin && gh9::holesWanted(r.hole.data(), static_cast<int32_t>(r.hole.size())))
        CheckValueRules(checkedAs.c_str(), r.v, kSimplified, kGh9SimplifiedHoleRules);
    if (!twin && code > 13) {
        const std::string routine = "IVTAGH9KT_VIEW" + std::to_string(code / 10);
        CheckValueRules(routine.c_str(), r.v, code / 10, kGh9Rules);

        // The model's shaft, which views 2, 4 and 7 draw: its main radius about the corner arc,
        // the cone's top V(81) before the end and, where the cone turns back, on the shaft, so that a size has
        // one answer.
        gh9::checkShaftRadius(routine.c_str(), r.v(82), r.v(22));
        gh9::checkConeTop(routine.c_str(), r.v(81));
        gh9::checkConeFoot(routine.c_str(), r.v(80), r.v(81), r.v(82), 0.5 * r.v(19), 0.5 * r.v(17),
                           r.v(37) + r.v(34) - r.v(42) - r.v(33), r.v(22));
    }
    // The bolt holes on the first flange's diagonals keep inside its flat sides V(28)/2 from the
    // middle or take its corners across them; where its corners are cut V(60)/2 from the middle
    // they clear the cuts or notch them. View 4 draws them on the flange: every code checks them,
    // so that a size has one answer.
    if (gh9::holesWanted(r.hole.data(), static_cast<int32_t>(r.hole.size())) &&
        !gh9::holesAcrossSides(checkedAs.c_str(), r.v(28), r.v(60), r.v(63), r.v(65)))
        gh9::holesAcrossCuts(checkedAs.c_str(), r.v(28), r.v(60), r.v(63), r.v(65));
    // View 3's bore in the shaft's end (its bottom hidden in the housing, its lower corner outside
    // the shaft) and its inner line past the inner arc's foot, which it cannot draw: every code
    // checks them, so that a size has one answer.
    if (!twin && code != 31) gh9::checkView3Bore(checkedAs.c_str(), viewOf(r, "3"));
    if (!twin && code != 31) gh9::checkView3InnerLine(checkedAs.c_str(), r.v);
    // View 4's arc over the flange centre, which it draws from the circle's top down to the upper
    // body: every code checks it, so that a size has one answer.
    if (!twin && code != 41) gh9::checkView4ArcOverFlange(checkedAs.c_str(), viewOf(r, "4"));
    // The simplified model's sub-component block on the housing body: every code checks it, so
    // that a size has one answer.
    checkBlockOnBody(checkedAs.c_str(), r.v);
    // The detailed model's housing core and the simplified model's front plate, each with its
    // bolt holes: every code checks both, so that a size has one answer (each model checks its
    // own after its angles, which bound the outlines' lines).
    const bool holes = gh9::holesWanted(r.hole.data(), static_cast<int32_t>(r.hole.size()));
    const auto within = [](double degrees, double low, double high) { return degrees > low && degrees < high; };
    if (code != 11 && within(r.v(61), 0, 90) && within(r.v(55), 0, 90))
        gh9::checkModel11Outline(checkedAs.c_str(), r.v, twin, holes);
    if (code != 13 && within(r.v(61), -90, 90))
        gh9::checkModel13Outline(checkedAs.c_str(), model13Values(r, twin), twin, holes);
    if (code == 11 || code == 13) {
        code == 11 ? runModel11(r, twin) : runModel13(r, twin);
        return true;
    }
    for (const View2d& view : kViews) {
        if (view.code != code) continue;
        if (twin)
            view.drawTwin(viewOf(r, view.twin));
        else
            view.draw(viewOf(r, view.plain));
        return true;
    }
    return false;
}

// How far the information entity lies below the reference point in the 2D views.
double recordShift(const Request& r, int32_t code, bool* move) {
    *move = true;
    if (code == 21 || code == 41 || code == 51 || code == 71) return r.v(12);
    if (code == 31 || code == 61) return 0.5 * r.v(27);
    *move = false;
    return 0;
}

}  // namespace

}  // namespace tivrend::ta

void IVTAGH9KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    using namespace tivrend;
    using namespace tivrend::ta;
    *status = 0;
    Request r;
    for (int32_t k = kFirstValue; k <= kLastValue; ++k) r.v.set(k, PartValueAt(values, k));
    r.hole.assign(PartTextAt(texts, 95), 7);
    const int32_t code = PartControlAt(control, 2);

    int32_t none = 0, one = 1, construction = 0;
    WIDENT(&none, nullptr, &one);
    FONENT(&none, nullptr, &one);
    double zero = 0;
    r.ref = PNTCAB(&zero, &zero, &zero, &construction);

    BomTexts t = ReadBomTexts(texts, 96);
    if (code == 11 || code == 13) {
        WriteBomPoint(t, r.v(30), -r.v(23), 0);
    } else {
        bool move = false;
        double d = recordShift(r, code, &move);
        WriteInformationEntity(t, r.ref, move, 0, -d);
    }

    if (std::memcmp(PartTextAt(texts, 1), "Z1", 2) != 0) {
        *status = 1;
        return;
    }
    if (PartTextAt(texts, 3)[0] != 'S') {
        *status = 2;
        return;
    }
    const bool twin = std::memcmp(PartTextAt(texts, 94), "63", 2) == 0;
    if (!angularFlangeUnitDispatch(r, code, twin)) *status = 3;
}
