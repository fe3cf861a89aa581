// The roots of IVTUGH6KT and IVTUGH7KT on the root procedure of the TE series: the set, the values
// V(11) to V(87) (IVTUGH7KT also V(89) to V(92)), the arrangement code T(88) and the BOM texts
// after the values; the BOM point at (0, -V(11), (V(21) - V(20))/2), the information entity
// V(11) below the origin in the views 2, 4, 5 and 7. View 1 builds the models through the 3D
// drivers; the 2D views are placed from their routines, the size switch V(87) picking the first
// routine of each pair from 30 on. IVTUGH7KT draws the centre lines of its drilled holes in views 2
// and 7.
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draw2d.h"
#include "gh67_views.h"
#include "gh67_views_b.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "te_root.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"
#include "tu_models.h"
#include "tu_views.h"

namespace tivrend::tu {

namespace {

using te::Family;
using te::Request;

// The values of the housing of views 2 and 7 that both families hand over first.
constexpr std::initializer_list<int> kHousing27 = {34, 36, 11, 55, 44, 56, 52, 13, 32, 33, 31, 45, 46, 14, 41, 42,
                                                   43, 12, 57, 47, 50, 84, 25, 22, 83, 48, 24, 76, 73, 74, 75, 68,
                                                   67, 66, 69, 70, 58, 59, 60, 61, 38, 21, 37, 39, 40, 54};

ViewArgs argsOf(Values& v, std::initializer_list<int> first, std::initializer_list<int> then = {}) {
    ViewArgs a = ArgsOf(v, first);
    for (int k : then) a.a.push_back(v.at(k));
    return a;
}

// One call of a family's root: the request, its copy of the values, the arrangement code and the
// size switch.
struct Gh67 {
    const Request& r;
    bool gh7;
    Values v;
    std::string_view code;
    int32_t W, F, O;
    double* total;
    bool large;  // V(87) of 30 or more: the first routine of each pair

    Gh67(const Request& request, bool seven)
        : r(request), gh7(seven), v(request.v), code(PartTextAt(request.texts, 88), 3), W(request.width),
          F(request.font), O(request.point2d), total(request.viewValueAdded), large(request.v(87) >= 30) {}

    int32_t P(double dx, double dy) const { return draw2d::at(O, dx, dy); }
    void raise() const { te::RaiseViewValue(r); }

    // Views 2 and 7: the housing, then the square face; view 7 under a half turn about y.
    void front(int32_t view) {
        if (view == 7) TurnSystem(0, 0, 180);
        if (gh7)
            IVTUGH7KT_VIEW27(&W, &F, &O, argsOf(v, kHousing27, {89, 90, 91, 85, 86, 87}), code, total, footHoles(),
                             topPieces());
        else
            IVTUGH6KT_VIEW27(&W, &F, &O, argsOf(v, kHousing27, {85, 86, 87}), total, topPieces());
        if (large)
            IVTUGH6KT_VIEW27_B(&W, &F, &O, ArgsOf(v, {29, 27, 26, 28, 41, 11, 42, 15, 16, 18, 19}), code, &view);
        else
            IVTUGH6KT_VIEW27_C(&W, &F, &O, ArgsOf(v, {29, 27, 26, 80, 41, 11, 28, 81, 82, 15, 16, 18, 19}), code,
                               &view);
        if (view == 7) TurnSystem(0, 0, -180);
        if (gh7) holeCentreLines(view);
    }

    // The pieces on the top pad's level the detailed model builds, from its values (IVTUGH6KT's
    // model takes its foot hole values as 0).
    Gh6TopPieces topPieces() const {
        Values g = v;
        if (!gh7)
            for (int32_t k = 89; k <= 92; ++k) g.set(k, 0.0);
        return Gh6TopPiecesKept(IVTUGH6KT_SOLID11_ARGS(g));
    }

    // The foot holes views 2 and 7 draw: not those wholly beside their foot (the bottom one about
    // V(35), the side one about -V(32)), nor those V(92) apart past the feet's ends across the
    // width V(21), which bore nothing.
    Gh7FootHoles footHoles() const {
        if (v(90) > 0 && Gh7FootHolesPastEnds(v(92), v(90), v(21))) return {false, false, false, false};
        return {!Gh7FootHolesBeside(v(89), v(90), v(35), v(36)), !Gh7FootHolesBeside(v(89), v(90), v(32), v(33)),
                !Gh7FootHolesBeside(v(89), v(90), v(34), v(36)), !Gh7FootHolesBeside(v(89), v(90), v(31), v(33))};
    }

    // The centre lines of IVTUGH7KT's drilled holes: "1U " across the pad level, "1L " along the
    // left face (seen from behind at the right face).
    void holeCentreLines(int32_t view) {
        const Gh7FootHoles drawn = footHoles();
        const double half = v(89), depth = v(91), r3 = v(91) / 2 + 3;
        auto cross = [&](int32_t p, int32_t mode) {
            double h = r3;
            int32_t m = mode, font = draw2d::kCentreFont, width = draw2d::kCentreWidth;
            LIN_CENTER_CROSS(&p, &h, &h, &m, &font, &width);
        };
        const int32_t Q1 = P(-half, -v(11) + depth / 2), Q2 = P(half, -v(11) + depth / 2),
                      Q3 = P(-v(13) + depth / 2, half), Q4 = P(-v(13) + depth / 2, -half),
                      Q5 = P(v(13) - depth / 2, half), Q6 = P(v(13) - depth / 2, -half);
        if (code == "1U " && drawn.bottom) {
            cross(Q1, 3);
            cross(Q2, 3);
        } else if (code == "1L " && drawn.side) {
            cross(view == 2 ? Q3 : Q5, 1);
            cross(view == 2 ? Q4 : Q6, 1);
        }
    }

    // View 3: the two side bodies (plain or with the end rectangle, by the code), then one level
    // in front the housing plan.
    void sideBody(bool withEnd, int32_t at) {
        if (withEnd && large)
            IVTUGH6KT_VIEW3_C(&W, &F, &at, ArgsOf(v, {20, 21, 64, 65, 62, 29, 26, 27, 16, 17, 41, 11, 28}));
        else if (withEnd)
            IVTUGH6KT_VIEW3_E(&W, &F, &at, ArgsOf(v, {20, 21, 64, 65, 62, 29, 80, 27, 16, 17, 82}), total);
        else if (large)
            IVTUGH6KT_VIEW3_B(&W, &F, &at, ArgsOf(v, {20, 21, 64, 65, 62, 29, 26, 27, 41, 11, 28, 17}));
        else
            IVTUGH6KT_VIEW3_D(&W, &F, &at, ArgsOf(v, {20, 21, 64, 65, 62, 29, 80, 27, 17, 82}), total);
    }
    void top() {
        // Which body stands at the far side (at (0, V(20)), turned by -90) and which at the origin
        // (turned by +90): true for the one with the end rectangle.
        const Ends e = endsByCode();
        const bool far = e.far, near = e.origin, nearFirst = !gh7 && code != "7V " && code != "7H ";
        if (nearFirst) {
            TurnSystem(90, 0, 0);
            sideBody(near, O);
            TurnSystem(-90, 0, 0);
        }
        const int32_t S = P(0, v(20));
        TurnSystem(-90, 0, 0);
        sideBody(far, S);
        TurnSystem(90, 0, 0);
        if (!nearFirst) {
            TurnSystem(90, 0, 0);
            sideBody(near, O);
            TurnSystem(-90, 0, 0);
        }
        raise();
        IVTUGH6KT_VIEW3(&W, &F, &O, ArgsOf(v, {13, 20, 21, 14, 68, 45, 46, 70, 57, 37, 43, 41, 11, 28, 47, 50,
                                               76, 72, 86, 75, 73, 71, 74, 77, 67, 66, 69, 40, 39, 79, 58, 87}),
                        total);
    }

    // The end flanges of views 4 and 5 at the point: the plain one or the one with the end
    // rectangle, with the tapered bands below size 30.
    void flange45(bool withEnd, int32_t at) {
        const std::initializer_list<int> plain = {20, 21, 64, 65, 62, 29, 26, 63, 27, 11, 28, 41};
        if (withEnd && large)
            IVTUGH6KT_VIEW45_B(&W, &F, &at, argsOf(v, plain, {16, 17}));
        else if (withEnd)
            IVTUGH6KT_VIEW45_D(&W, &F, &at, argsOf(v, plain, {16, 17, 81, 82}), total);
        else if (large)
            IVTUGH6KT_VIEW45(&W, &F, &at, ArgsOf(v, plain));
        else
            IVTUGH6KT_VIEW45_C(&W, &F, &at, argsOf(v, plain, {81, 82}), total);
    }
    // The same flange under a half turn about y, facing the other way.
    void flange45Turned(bool withEnd, int32_t at) {
        TurnSystem(0, 0, 180);
        flange45(withEnd, at);
        TurnSystem(0, 0, -180);
    }
    // Which flange has the end rectangle at the origin end and at the far end, by the code.
    struct Ends {
        bool origin, far;
    };
    Ends endsByCode() const {
        if (gh7) return {code == " 8 ", code == " 8 "};
        if (code == "7V ") return {true, false};
        if (code == "7H ") return {false, true};
        return {true, true};
    }
    // View 4: the flanges at the origin (turned) and at -V(20), then one level in front the side
    // view's main part.
    void side() {
        const Ends e = endsByCode();
        const bool originFirst = gh7 ? code == " 8 " : code != "7H ";
        if (originFirst) {
            flange45Turned(e.origin, O);
            flange45(e.far, P(-v(20), 0));
        } else {
            flange45(e.far, P(-v(20), 0));
            flange45Turned(e.origin, O);
        }
        raise();
        const std::initializer_list<int> main = {30, 11, 42, 21, 37, 12, 41, 31, 33, 13, 56,
                                                 58, 32, 59, 60, 44, 52, 61, 20, 71, 39, 40};
        if (gh7)
            IVTUGH7KT_VIEW4(&W, &F, &O, argsOf(v, main, {90, 92, 85, 86, 54}), code, v.at(87), total);
        else
            IVTUGH6KT_VIEW4(&W, &F, &O, argsOf(v, main, {85, 86, 87, 54}), total);
    }
    // View 5: the flanges at V(20) (turned) and at the origin, then one level in front the body.
    void input() {
        const Ends e = endsByCode();
        if (gh7 || code == "7V ") {
            flange45Turned(e.far, P(v(20), 0));
            flange45(e.origin, O);
        } else {
            flange45(e.origin, O);
            flange45Turned(e.far, P(v(20), 0));
        }
        raise();
        IVTUGH6KT_VIEW5(&W, &F, &O, ArgsOf(v, {30, 11, 42, 21, 37, 12, 41, 84, 25, 22, 24, 23,
                                               54, 83, 48, 47, 50, 20, 71, 85, 86, 87, 56, 52}),
                        total);
    }
    // The end flanges of view 6 at the point: the TA shaft ends from size 30 on, the twins below.
    void flange6(bool withEnd, int32_t at) {
        const std::initializer_list<int> plain = {20, 21, 64, 65, 62, 29, 26, 63, 27};
        ViewArgs a = ArgsOf(v, plain);
        double tenth = kSingle0p1;
        auto d = [&](int k) { return a.a[static_cast<size_t>(k - 4)]; };
        // The TA shaft ends, whose lug may cover the step's start (V(62), V(29)/2): the lug then
        // takes the inner line's tangent on its outer side, as in views 3 to 5.
        const std::array<double, 10> end = {*d(4), *d(5), *d(6), *d(7), *d(8), *d(9), *d(10), *d(11), *d(12), tenth};
        if (withEnd && large)
            ta::ShaftEndOverLug(W, F, at, end, std::pair{v(16), v(17)});
        else if (withEnd)
            IVTUGH6KT_VIEW6_C(&W, &F, &at, argsOf(v, plain, {16, 17, 80, 82}), total);
        else if (large)
            ta::ShaftEndOverLug(W, F, at, end, std::nullopt);
        else
            IVTUGH6KT_VIEW6_B(&W, &F, &at, argsOf(v, plain, {80, 82}), total);
    }
    // View 6: the flange at the origin under a quarter turn back, the one at -V(20) under a quarter
    // turn, then one level in front the bottom view's main part.
    void bottom() {
        const Ends e = endsByCode();
        TurnSystem(-90, 0, 0);
        flange6(e.origin, O);
        TurnSystem(90, 0, 0);
        const int32_t S = P(0, -v(20));
        TurnSystem(90, 0, 0);
        flange6(e.far, S);
        TurnSystem(-90, 0, 0);
        raise();
        const std::initializer_list<int> main = {14, 30, 21, 13, 34, 52, 37, 56, 36, 11,
                                                 44, 20, 35, 57, 83, 55, 38, 39, 40, 58};
        if (gh7)
            IVTUGH7KT_VIEW6(&W, &F, &O, argsOf(v, main, {90, 92, 54, 52}), code, total);
        else
            IVTUGH6KT_VIEW6(&W, &F, &O, argsOf(v, main, {54, 52}), total);
    }
};

// Views 3 to 6 round both ends of the housing's width V(21) with the fixed radius 2 (view 3's
// cross lines, the outline's ends of views 4 and 5 set in by the fixed 2, view 6's step): a
// housing not wider than 4 is refused before any of them draws.
void checkHousingWidthForFillets(const Request& r, bool gh7) {
    if (r.view < 3 || r.view > 6 || r.v(21) > 4) return;
    Refuse(gh7 ? "IVTUGH7KT" : "IVTUGH6KT", "the housing's width V(21) = " + Num(r.v(21)) + " must exceed 4: views 3 " +
                                                "to 6 round both its ends with the fixed radius 2");
}

// The square face of views 2 and 7 ends its outline where the lines from the square's sides,
// V(26)/2 off the axes, cross the circle V(29): each must cross it (the 2D interface failed, naming
// no value); a circle past the square's corners holds them and draws no such lines. From size 30 on it shows the circle
// up to its flat V(28): at or above the circle's top the circle shows whole; a flat must leave some of the plate.
void checkSquareFace(const Request& r, bool gh7) {
    if (r.view != 2 && r.view != 7) return;
    const char* routine = gh7 ? "IVTUGH7KT_VIEW27" : "IVTUGH6KT_VIEW27";
    const double d = r.v(29), band = r.v(26), flat = r.v(28), side = r.v(27);
    if (!(side > band))
        Refuse(routine, "the square face V(27) = " + Num(side) + " must be wider than V(26) = " + Num(band) +
                            ": its corner cuts run from (V(27)/2, V(26)/2) to (V(26)/2, V(27)/2)");
    if (!(d > band))
        Refuse(routine, "the square face's circle V(29) = " + Num(d) + " must be above V(26) = " + Num(band) +
                            ": the lines from the square's sides V(26)/2 off the axes must cross it");
    if (r.v(87) >= 30 && !(flat > -d / 2))
        Refuse(routine, "the square face's flat V(28) = " + Num(flat) + " must lie above -V(29)/2 = " + Num(-d / 2) +
                            ": below the circle it cuts the whole plate away");
}

// Views 2 and 7 from size 30 on close the square face at the top by a gable: from the flat's end on
// the circle down at 45 degrees to the housing's top edge V(41) - V(11), then along it to the axis;
// where the 45-degree line reaches the axis first, the gable runs from the square's sides straight
// to the top edge on the axis. A top edge at or below the square's bottom -V(27)/2 crosses the
// gable over the square's lower corners.
void checkSquareFaceGable(const Request& r, bool gh7) {
    const char* routine = gh7 ? "IVTUGH7KT_VIEW27" : "IVTUGH6KT_VIEW27";
    const double top = r.v(41) - r.v(11), bottom = -r.v(27) / 2;
    if (r.v(87) >= 30 && !(top > bottom))
        Refuse(routine, "the square face's gable runs down to the top edge V(41) - V(11) = " + Num(top) +
                            " on the axis: it must lie above the square's bottom -V(27)/2 = " + Num(bottom));
}

// The end flanges of views 3 to 6 draw tangents to their lugs, circles of radius V(64) about
// ((V(20) - V(21))/2 - V(64), +-V(65)), from the flange's edge (V(62), V(29)/2); views 4 to 6 also
// from the inner line (V(62), V(26)/2), view 3 from size 30 on from the inner line at its body's
// step (V(17), V(26)/2). A lug covering the edge's start takes the inner line's tangent on that
// side instead (view 3 below size 30, which draws the edge's tangent alone, leaves it out); views
// 4 and 5 do the same for the start on the flat (V(62), V(28)). An inner line's start inside its
// lug has no tangent at all (the 2D interface failed, naming no value).
void checkLugTangents(const Request& r, bool gh7) {
    if (r.view < 3 || r.view > 6) return;
    const double rl = r.v(64), cx = (r.v(20) - r.v(21)) / 2 - rl, cy = r.v(65);
    const int xk = r.view != 3 ? 62 : 17;
    if (r.view == 3 && r.v(87) < 30) return;
    const double x = r.v(xk), y = r.v(26) / 2;
    if (!LugCovers(x, y, cx, cy, rl)) return;
    Refuse(gh7 ? "IVTUGH7KT" : "IVTUGH6KT",
           "the lug of radius V(64) = " + Num(rl) + " about ((V(20) - V(21))/2 - V(64), V(65)) = (" + Num(cx) + ", " +
               Num(cy) + ") must leave its tangent's start at V(" + std::to_string(xk) + ") = " + Num(x) +
               " and the inner line V(26)/2 = " + Num(y) + " outside");
}

// From size 30 on the end flanges' plate is cut by the flat V(28); a flat at or above the plate's
// top V(29)/2 cuts nothing, and the views draw the plate up to its top.
Request asDrawn(const Request& r) {
    Request q = r;
    if (r.v(87) >= 30 && r.v(28) > r.v(29) / 2) q.v.set(28, r.v(29) / 2);
    return q;
}

// A size gets one answer in every code: each code makes the checks of the views (its own view's
// first) and of both models before it draws or builds (IVTUGH6KT hands its models V(89) to V(92)
// as 0).
void checkGh67Size(const Request& r, bool gh7) {
    for (int32_t view : {r.view, 2, 3, 4, 5, 6, 7}) {
        if (view == 1) continue;
        Request asView = asDrawn(r);
        asView.view = view;
        checkHousingWidthForFillets(asView, gh7);
        checkSquareFace(asView, gh7);
        checkLugTangents(asView, gh7);
    }
    // The boss rises from the top pad V(42) to its top V(12) (view 4's outline, the detailed web): at
    // one level that side has no length (error 123 in ARCF2E, the web not built).
    RequireStep(gh7 ? "IVTUGH7KT" : "IVTUGH6KT", "the boss's side", {"the top pad V(42)", r.v(42)},
                {"the boss's top V(12)", r.v(12)});
    Values v = r.v;
    if (!gh7)
        for (int32_t k = 89; k <= 92; ++k) v.set(k, 0.0);
    const std::string_view code(PartTextAt(r.texts, 88), 3);
    RefuseGh6Solid11Size(IVTUGH6KT_SOLID11_ARGS(v));
    RefuseGh6FootHoles(IVTUGH6KT_SOLID11_ARGS(v), code);
    RefuseGh6Solid13Size(IVTUGH6KT_SOLID13_ARGS(v), code);
    RefuseGh6Solid13Part1Size(IVTUGH6KT_SOLID13_PART1_ARGS(v), code);
    // Views 2 and 7 draw the housing's outline from the feet, the side face's bosses with their
    // 45-degree chamfers and the right end part as the values place them: an outline that would
    // cross itself there is refused in every code.
    RequireGh67HousingOutline(
        gh7 ? "IVTUGH7KT_VIEW27" : "IVTUGH6KT_VIEW27",
        SizedBy(r.v, "the housing of views 2 and 7", {11, 12, 13, 14, 22, 25, 31, 32, 33, 34, 36, 41, 42,
                                                      43, 44, 45, 46, 47, 50, 52, 54, 55, 56, 57, 83, 84}),
        argsOf(v, kHousing27, {85, 86, 87}), r.v(87));
    checkSquareFaceGable(asDrawn(r), gh7);
    // Views 2 and 7 draw at most eight holes on the hole circle, and their details with the flank
    // angle V(39), which views 3, 4 and 6 check as well: the models and view 5 refuse such sizes by
    // the same rules.
    RequireGh67HoleCount(code, r.v(87), r.v(19));
    if (r.view == 1 || r.view == 5) RequireFlankAngle(gh7 ? "IVTUGH7KT_VIEW27" : "IVTUGH6KT_VIEW27", r.v(39));
}

template <bool gh7>
bool handOver(const Request& r) {
    if (r.view < 1 || r.view > 7) return false;
    checkGh67Size(r, gh7);
    if (r.view == 1) {
        Values v = r.v;
        const std::string_view code(PartTextAt(r.texts, 88), 3);
        int32_t origin = Origin3d();
        if (!gh7)
            for (int32_t k = 89; k <= 92; ++k) v.set(k, 0.0);
        if (r.mode == 3)
            IVTUGH6KT_VIEW13(&origin, v, code);
        else if (gh7)
            IVTUGH7KT_VIEW11(&origin, v, code);
        else
            IVTUGH6KT_VIEW11(&origin, v, code);
        return true;
    }
    const Request drawn = asDrawn(r);
    Gh67 g(drawn, gh7);
    switch (r.view) {
    case 2:
    case 7: g.front(r.view); return true;
    case 3: g.top(); return true;
    case 4: g.side(); return true;
    case 5: g.input(); return true;
    default: g.bottom(); return true;
    }
}

double infoDepth(const Request& r) { return r.V(11); }
double atOrigin(const Request&) { return 0.0; }
te::Offset3d bomPoint(const Request& r) { return {0, -r.V(11), (r.V(21) - r.V(20)) / 2}; }

// IVTUGH6KT: V(11) to V(87), T(88) the arrangement code, BOM texts from T(89); IVTUGH7KT: V(11) to
// V(92) without V(88), BOM texts from T(93).
Family gh67(const char* setName, int lastValue, bool (*hand)(const Request&), std::span<const ValueRule> viewRules) {
    return {.setName = setName,
            .lastValue = lastValue,
            .skippedValues = {88},
            .offsetA = infoDepth,
            .offsetB = atOrigin,
            .bomOffset = bomPoint,
            .handOver = hand,
            .hiddenLines = te::HiddenLineSetUp::afterReferencePoint,
            .viewRules = viewRules};
}
// Sizes the views draw a line, circle, arc or fillet of, which they cannot draw at 0 (the 2D
// interface failed, naming no value).
constexpr ValueRule kGh6ViewRules[] = {
    {11, "the bottom feet's underside", '>', "0", InViews({2, 7})},
    {15, "the end flange's bolt circle", '>', "0", InViews({2})},
    {16, "the collar's diameter", '>', "0", InViews({2})},
    {18, "the bolt holes' diameter", '>', "0", InViews({2})},
    {20, "the length over both end flanges", '>', "0", InViews({6})},
    {22, "the octagon's height", '>', "0", InViews({2, 7})},
    {26, "the flange slabs' thickness", '>', "0", InViews({2, 7})},
    {27, "the flange slabs' reach", '>', "0", InViews({2, 7})},
    {29, "the end flange plate's width", '>', "0", InViews({2, 7})},
    {33, "the side feet's width", '>', "0", InViews({2, 4, 7})},
    {36, "the bottom feet's width", '>', "0", InViews({6})},
    {42, "the top pad's height", '>', "0", InViews({4, 5})},
    {45, "the top pad's width", '>', "0", InViews({2, 7})},
    {46, "the top pad's edge inside the octagon's face", '>', "0", InViews({2, 7})},
    {64, "the lug arc's radius", '>', "0", InViews({3, 4, 5, 6})},
    {65, "the lug centre's distance from the axis", '>', "0", InViews({3, 4, 5})},
    {79, "the screw head's diameter", '>', "0", InViews({3})},
    {85, "the top pad's cylinders' length", '>', "0", InViews({2, 4, 5, 7})},
    {86, "the top pad's cylinders' diameter", '>', "0", InViews({3})},
};
constexpr ValueRule kGh7ViewRules[] = {
    {11, "the bottom feet's underside", '>', "0", InViews({2, 7})},
    {15, "the end flange's bolt circle", '>', "0", InViews({2, 7})},
    {16, "the collar's diameter", '>', "0", InViews({2, 7})},
    {18, "the bolt holes' diameter", '>', "0", InViews({2, 7})},
    {20, "the length over both end flanges", '>', "0", InViews({6})},
    {22, "the octagon's height", '>', "0", InViews({2, 7})},
    {26, "the flange slabs' thickness", '>', "0", InViews({2, 7})},
    {27, "the flange slabs' reach", '>', "0", InViews({2, 7})},
    {29, "the end flange plate's width", '>', "0", InViews({2, 7})},
    {33, "the side feet's width", '>', "0", InViews({2, 4, 7})},
    {36, "the bottom feet's width", '>', "0", InViews({6})},
    {42, "the top pad's height", '>', "0", InViews({4, 5})},
    {45, "the top pad's width", '>', "0", InViews({2, 7})},
    {46, "the top pad's edge inside the octagon's face", '>', "0", InViews({2, 7})},
    {64, "the lug arc's radius", '>', "0", InViews({3, 4, 5, 6})},
    {65, "the lug centre's distance from the axis", '>', "0", InViews({3, 4, 5})},
    {79, "the screw head's diameter", '>', "0", InViews({3})},
    {85, "the top pad's cylinders' length", '>', "0", InViews({2, 4, 5, 7})},
    {86, "the top pad's cylinders' diameter", '>', "0", InViews({3})},
    {90, "the foot holes' diameter", '>', "0", InViews({4, 6})},
};
const Family kGH6 = gh67("IVTUGH6KT ", 88, handOver<false>, kGh6ViewRules);
const Family kGH7 = gh67("IVTUGH7KT ", 92, handOver<true>, kGh7ViewRules);

}  // namespace

}  // namespace tivrend::tu

void IVTUGH6KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::tu::kGH6, control, values, texts, status);
}
void IVTUGH7KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::tu::kGH7, control, values, texts, status);
}
