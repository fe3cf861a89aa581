// The roots of the TU gear units IVTUGH1KT to IVTUGH5KT1 on the root procedure of the TE series:
// the set, the values and BOM texts, the BOM point at the foot face (0, -V(13), 0), the
// information entity V(13) below the base point in the views 2, 4, 5 and 7, and the hand-over.
// View 1 builds the model through the family's 3D driver: mode 1 the detailed model, mode 3 the
// simplified one. The 2D views are placed by the roots from the housing, input-side, end outline
// and flange adapter pieces, with the centre lines of the mounting holes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "draw2d.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "te_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/flange_rules.h"
#include "tivrend/shared2d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"
#include "tu_models.h"
#include "tu_views.h"

namespace tivrend::tu {

void turn(double aboutZ, double aboutY) {
    double record[6] = {0, 0, 0, aboutZ, 0, aboutY};
    int32_t none = 0;
    REFPOS(&none, &none, &none, record);
}
void turnZ(double angle) { turn(angle, 0); }
void turnY(double angle) { turn(0, angle); }

namespace {

using te::Family;
using te::Request;

double footFace(const Request& r) { return r.V(13); }
double none(const Request&) { return 0.0; }
te::Offset3d bomAtFootFace(const Request& r) { return {0, -r.V(13), 0}; }

using Detailed = void (*)(int32_t*, const Values&);

// The 2D views a family serves: 2 to 6, and 7 for the families with the view from behind.
bool serves2d(int32_t view, bool withRearView) { return view >= 2 && view <= (withRearView ? 7 : 6); }

// How the families of the group differ in their views: the housing with the holes by V(50) or its
// twin with plain holes, the centre lines of the feet holes in view 2, and the flange adapter
// (always, or by V(50) for IVTUGH5KT).
enum class Crosses { all, none, byCode };
enum class Flange { none, always, byCode };
struct GroupViews {
    bool plainTwin;
    Crosses crosses;
    Flange flange;
};

// The square-circle end outline of the group's housing: the circle V(24) bulges out of the middle
// of each side of the square V(23); a circle inside the square leaves the square with its corners
// filleted by V(25), which must leave its sides some length (views 2 and 7, the detailed model);
// one past the square's corners leaves the circle. Every code checks it.
void requireHousingFillets(const Values& v) {
    if (!(v(24) <= v(23) && !(v(25) < v(23) / 2))) return;
    Refuse("IVTUGH2KT", "the housing's corner fillets V(25) = " + Num(v(25)) + " must be below V(23)/2 = " +
                            Num(v(23) / 2) + ", where its circle V(24) = " + Num(v(24)) + " lies inside the square");
}

// The flange adapter end-on: the lug flange by V(57), V(59), V(58) and V(67), the flange with four
// arms (V(51) = 50) by V(61), V(62), V(51) and V(67), the square flange by V(51), V(62), V(61),
// V(63) and V(67), each in the room its outline needs, and the tapped holes V(54) on the circle
// V(52) with their centres within the arms or the square, whose arms' ends or sides they may notch
// (mode 1 alone draws them, but every code's part has them).
// The holes may cross the circle drawn across the arms' roots or the square's corners; a lug body
// inside the lugs' flanks, one past their fillets' room that meets or holds the lugs (the models
// have no lug flange) and a corner circle inside the square's flanks' meeting are drawn.
void requireFlangeEndOn(const Values& v) {
    RequireLugFlanks(
        "IVTUGH4KT_VIEW2", v,
        {.body = 57, .lugCircle = 59, .lugRadius = 58, .fillet = 67, .bodyInside = true, .lugsInBody = true});
    const TappedHoleKeys holes{.circle = 52, .thread = 54, .acrossCircle = true};
    if (v(51) == 50) {
        const ArmFlangeKeys arms{.outer = 61, .width = 62, .inner = 51, .fillet = 67};
        RequireArmFlanks("IVTUGH4KT_VIEW2_C", v, arms);
        TappedHoleKeys acrossEnds = holes;
        acrossEnds.acrossEnd = true;
        RequireArmHoles("IVTUGH4KT_VIEW2_C", v, arms, acrossEnds);
    } else {
        const SquareFlangeKeys square{
            .circle = 51, .straight = 62, .side = 61, .angle = 63, .fillet = 67, .flanksMeet = true};
        RequireSquareFlanks("IVTUGH4KT_VIEW2_B", v, square);
        TappedHoleKeys acrossSides = holes;
        acrossSides.acrossSide = true;
        RequireSquareHoles("IVTUGH4KT_VIEW2_B", v, square, acrossSides);
    }
}

// The lug flange's height seen from the side: its body V(57), or the square of the lugs' flanks
// 2 (V(59)/sqrt 8 + V(58)) where the body lies inside them.
double lugFlangeAcross(const Values& v) { return std::max(v(57), 2 * (v(59) / std::sqrt(8.0) + v(58))); }

// The pieces of the group's views, the arguments of the view routines taken by address from a copy
// of the request.
struct GroupView {
    const Request& r;
    GroupViews how;
    Values v;
    int32_t W, F, R;
    GroupView(const Request& request, GroupViews views)
        : r(request), how(views), v(request.v), W(request.width), F(request.font), R(request.point2d) {}
    int32_t P(double dx, double dy) const { return draw2d::at(R, dx, dy); }
    void raise() const { te::RaiseViewValue(r); }
    double code() { return v(50); }
    // The flange pieces of IVTUGH5KT: the upper ones for 32 and 7, the lower ones for 31 and 7.
    bool upper() { return how.flange == Flange::always || code() == 32 || code() == 7; }
    bool lower() { return how.flange == Flange::always || code() == 31 || code() == 7; }

    void frontHousing() {
        if (how.plainTwin)
            IVTUGH5KT_VIEW27(&W, &F, &R, HousingFrontOf(v));
        else
            IVTUGH2KT_VIEW2(&W, &F, &R, HousingFrontOf(v), v.at(50));
    }
    void inputSide() {
        int32_t q = P(v(16), v(15));
        IVTUGH2KT_VIEW2_C(&W, &F, &q, InputSideOf(v));
    }
    void endOutline() { IVTUGH2KT_VIEW2_B(&W, &F, &R, v.at(24), v.at(23), v.at(25)); }
    void view45(double x) {
        int32_t q = P(x, v(15));
        IVTUGH2KT_VIEW45(&W, &F, &q, v.at(30), v.at(29), v.at(31));
    }
    void sideHousing() {
        if (how.plainTwin)
            IVTUGH5KT_VIEW4(&W, &F, &R, HousingSideOf(v));
        else
            IVTUGH2KT_VIEW4(&W, &F, &R, HousingSideOf(v), v.at(50));
    }
    void bottomHousing() {
        if (how.plainTwin)
            IVTUGH5KT_VIEW6(&W, &F, &R, HousingBottomOf(v));
        else
            IVTUGH2KT_VIEW6(&W, &F, &R, HousingBottomOf(v), v.at(50));
    }

    static void cross(int32_t p, double hx, double hy, int32_t mode) {
        int32_t font = draw2d::kCentreFont, width = draw2d::kCentreWidth;
        LIN_CENTER_CROSS(&p, &hx, &hy, &mode, &font, &width);
    }
    // The centre lines of the feet holes, 3 beyond both ends of the holes: the bottom pair
    // vertical, the side pair horizontal; seen from behind (view 7) mirrored to the other side.
    void bottomCrosses(bool behind) {
        const double h = v(18) / 2 + 3, y = v(18) / 2 - v(13), x = v(20) / 2;
        cross(P(behind ? x : -x, y), 0, h, 3);
        cross(P(behind ? -x : x, y), 0, h, 3);
    }
    void sideCrosses(bool behind) {
        const double h = v(18) / 2 + 3, x = (behind ? 1 : -1) * (v(14) - v(18) / 2), y = v(19) - v(13);
        cross(P(x, y + v(20)), h, 0, 1);
        cross(P(x, y), h, 0, 1);
    }

    // The flange adapter end-on at the output axis: its lugs with the pitch circle of the lug
    // centres, then by V(51) the flange with four arms (50) or the square flange with its thread
    // circle, and the cross over the centring diameter.
    int32_t pitch(double d) {
        int32_t two = 2, five = 5, none = 0, circle = 0, contour = 0, group = 0;
        CIR_CENTER_LINES_GRP(&R, &two, &five, &two, &five, &d, &two, &none, &circle, &contour, &group);
        return circle;
    }
    void flangeFront() {
        int32_t mode = r.mode;
        IVTUGH4KT_VIEW2(&W, &F, &R, v.at(57), v.at(59), v.at(58), v.at(67), v.at(60), v.at(51));
        draw2d::fix(pitch(v(59)));
        raise();
        const double k = v(61) / 2 + 3;
        if (v(51) == 50) {
            // A tapped hole across an arm's end notches it (its thread is then not drawn).
            ArmFlangeEndView(&W, &F, &R, v.at(61), v.at(62), v.at(51), v.at(52), v.at(54), v.at(67), &mode, true);
            cross(R, k, k, 2);
        } else {
            SquareFlangeEndView(&W, &F, &R, v.at(51), v.at(62), v.at(61), v.at(63), v.at(67), v.at(54), v.at(52), &mode,
                                true);
            const int32_t circle = pitch(v(52));
            cross(R, k, k, 2);
            draw2d::fix(circle);
        }
    }
    // The flange adapter from the side at the point q.
    void flangeSide(int32_t q) {
        double across = lugFlangeAcross(v);
        IVTUGH4KT_VIEW3456(&W, &F, &q, v.at(65), v.at(51), v.at(53), v.at(61), v.at(66), &across, v.at(64), v.at(62),
                           v.at(60), v.at(68), v.at(59), v.at(55), v.at(54), v.at(63), r.viewValueAdded);
    }
    // The flange at q drawn in the reference position turned about z by the angle.
    void flangeTurned(int32_t q, double angle) {
        turnZ(angle);
        flangeSide(q);
        turnZ(-angle);
    }

    void front() {
        if (how.flange != Flange::none && upper()) requireFlangeEndOn(v);
        frontHousing();
        raise();
        inputSide();
        raise();
        endOutline();
        if (how.flange != Flange::none) {
            raise();
            if (upper()) flangeFront();
        }
        if (how.crosses == Crosses::all) {
            bottomCrosses(false);
            sideCrosses(false);
        } else if (how.crosses == Crosses::byCode && code() == 62) {
            bottomCrosses(false);
        } else if (how.crosses == Crosses::byCode && code() == 61) {
            sideCrosses(false);
        }
    }
    // View 2 seen from behind, no raise before the end outline; the flange and the centre lines
    // in the unturned position.
    void rear() {
        if (how.flange != Flange::none && lower()) requireFlangeEndOn(v);
        turnY(180);
        frontHousing();
        raise();
        inputSide();
        endOutline();
        turnY(-180);
        if (how.flange == Flange::none) return;
        raise();
        if (lower()) flangeFront();
        bottomCrosses(true);
        sideCrosses(true);
    }
    void top() {
        IVTUGH2KT_VIEW3(&W, &F, &R, HousingTopOf(v));
        int32_t q = P(v(16), v(34) / 2);
        raise();
        IVTUGH2KT_VIEW3_B(&W, &F, &q, InputSideTopOf(v));
        if (how.flange == Flange::none) return;
        if (upper()) flangeTurned(R, -90);
        if (lower()) flangeTurned(P(0, v(34)), 90);
    }
    void side() {
        view45(-v(34) / 2);
        raise();
        sideHousing();
        if (how.flange == Flange::none) return;
        raise();
        if (upper()) flangeSide(R);
        if (lower()) flangeTurned(P(-v(34), 0), 180);
    }
    void input() {
        IVTUGH2KT_VIEW5(&W, &F, &R, HousingInputOf(v));
        if (how.flange != Flange::none) {
            if (upper()) flangeTurned(R, 180);
            if (lower()) flangeSide(P(v(34), 0));
        }
        raise();
        view45(v(34) / 2);
    }
    void bottom() {
        int32_t q = P(v(16), -v(34) / 2);
        IVTUGH2KT_VIEW6_B(&W, &F, &q, InputSideBottomOf(v));
        raise();
        bottomHousing();
        if (how.flange == Flange::none) return;
        if (upper()) flangeTurned(R, 90);
        if (lower()) flangeTurned(P(0, -v(34)), -90);
    }
};

// The input boss shows the hub V(30) with four jaws between the crossing slots V(29) wide, each
// closed by a flat V(31)/2 from the centre on its diagonal (views 4 and 5, the detailed model): the
// slots need a width. A flat that cuts the slots' edges inside the hub leaves the jaws inside it:
// the boss is the hub alone.
void refuseJawSlots(const Values& v) {
    const char* routine = "IVTUGH2KT_VIEW45";
    if (!(v(29) > 0)) Refuse(routine, "the jaws' slots V(29) = " + Num(v(29)) + " must be wider than 0");
    if (!(v(31) > 0)) Refuse(routine, "the jaws' flats V(31) = " + Num(v(31)) + " must be above 0");
    // Slots at least as wide as the hub hold it in their square, which the flats chamfer.
    if (v(29) >= v(30) && !(v(31) / std::sqrt(2.0) > v(29) / 2))
        Refuse(routine, "the jaws' flats V(31) = " + Num(v(31)) +
                            " must cut the square of the slots V(29) = " + Num(v(29)) +
                            ", which holds the hub V(30) = " + Num(v(30)) + ": V(31)/sqrt 2 must be above V(29)/2");
}

// The pads, V(35) square, stand V(20) apart about the middle: no further apart than they are wide
// they meet there, and the front view's outline ran along itself (error 97 in SORT_EL). One answer
// in every code.
void refuseMeetingPads(const Values& v) {
    if (!(v(20) > v(35)))
        Refuse("IVTUGH2KT_VIEW2", "the feet's and holes' distance apart V(20) = " + Num(v(20)) +
                                      " must be above the pads' size V(35) = " + Num(v(35)) +
                                      ": the pads, V(35) square about the middle, meet there");
}

// A size gets one answer in every code: each code makes the checks of the detailed model (its feet
// holes by the model's mounting position among them), the simplified model's foot plates, the housing outline's fillets
// of views 2 and 7, view 4's crossings with the circles about the input axis and the flange adapter's flanks and
// tapped holes end-on (which mode 1 of views 2 and 7 alone draws, in every mode alike). A model makes them before it
// builds, a view after it has drawn (its own checks first, with the messages of its own routines).
template <Detailed detailed, GroupViews how>
void checkGroupSize(const Request& r) {
    RefuseGh2Solid11Size(IVTUGH2KT_SOLID11_ARGS(r.v));
    RefuseGh2PadHoles(IVTUGH2KT_SOLID11_ARGS(r.v), DetailedPosition(detailed, r.v));
    RefuseGh2FootPlates(IVTUGH2KT_SOLID13_ARGS(r.v));
    Values v = r.v;
    RequireHousingFrontFits(how.plainTwin ? "IVTUGH5KT_VIEW27" : "IVTUGH2KT_VIEW2", HousingFrontOf(v));
    RequireHousingSideCrossings(HousingSideOf(v));
    GroupView g(r, how);
    if (how.flange != Flange::none && (g.upper() || g.lower())) requireFlangeEndOn(r.v);
}

template <Detailed detailed, bool withRearView, GroupViews how>
bool groupHandOver(const Request& r) {
    // The housing's end outline and the input boss's slots: one answer in every code.
    requireHousingFillets(r.v);
    refuseJawSlots(r.v);
    refuseMeetingPads(r.v);
    if (r.view == 1) {
        checkGroupSize<detailed, how>(r);
        if (r.mode == 1) {
            int32_t p = Origin3d();
            detailed(&p, r.v);
        } else {
            IVTUGH2KT_VIEW13(r.v);
        }
        return true;
    }
    if (!serves2d(r.view, withRearView)) return false;
    GroupView g(r, how);
    switch (r.view) {
    case 2: g.front(); break;
    case 3: g.top(); break;
    case 4: g.side(); break;
    case 5: g.input(); break;
    case 6: g.bottom(); break;
    default: g.rear(); break;
    }
    checkGroupSize<detailed, how>(r);
    return true;
}

// The arguments of IVTUGH1KT_VIEW27 from the request's values.
ViewArgs Gh1HousingArgs(Values& v) {
    return ArgsOf(v, {72, 27, 57, 13, 66, 58, 59, 47, 73, 11, 74, 71, 14, 75, 49, 33,
                      12, 51, 45, 48, 67, 52, 56, 19, 53, 54, 30, 65, 25, 28, 29});
}

// IVTUGH1KT's views 2 and 7: the housing and its square face, the axis lines, the output flange's
// bolt circle (tapped by the mounting position, the flange seen from the other side in view 7)
// and the holes of the top, end and foot faces by the mounting position, each pair with its
// centre lines. View 7 is view 2 drawn in the reference position turned about y; the centre
// lines of its holes are placed where its holes are, at the offsets of view 2.
struct Gh1Front {
    const Request& r;
    Values v;
    std::string_view m;
    int32_t W, F, R;
    Gh1Front(const Request& request, std::string_view position)
        : r(request), v(request.v), m(position), W(request.width), F(request.font), R(request.point2d) {}
    int32_t P(double dx, double dy) { return draw2d::at(R, dx, dy); }
    bool among(std::initializer_list<std::string_view> codes) const {
        for (std::string_view c : codes)
            if (m == c) return true;
        return false;
    }
    // A pair of holes, turned about z by the angle so that they run into their face, with their
    // centre lines (mode 1 along x, 3 along y); none for holes of no size.
    void pair(int32_t h1, int32_t h2, int32_t c1, int32_t c2, double angle, bool tapped, int32_t mode) {
        if (v(24) == 0) return;  // holes of no size are none, nor their centre lines
        int32_t two = 2, four = 4;
        double d = tapped ? v(24) : 0.84f * v(24);
        if (angle != 0) turnZ(angle);
        for (int32_t p : {h1, h2}) {
            if (tapped)
                TAPPED_HOLE_SIDE_VIEW(&two, &four, &p, &d, v.at(81));
            else
                IVTUGH1KT_VIEW27_E(&two, &four, &p, &d, v.at(81));
        }
        if (angle != 0) turnZ(-angle);
        const double h = v(81) / 2 + 3;
        GroupView::cross(c1, mode == 1 ? h : 0, mode == 3 ? h : 0, mode);
        GroupView::cross(c2, mode == 1 ? h : 0, mode == 3 ? h : 0, mode);
    }
    void draw(bool behind) {
        const double top = v(14) - v(13), half = v(81) / 2;
        const int32_t axis[4] = {P(-v(11) + 3, 0), P(v(11) - 3, 0), P(0, -v(13) - 3), P(0, top + 3)};
        if (behind) turnY(180);
        IVTUGH1KT_VIEW27(&W, &F, &R, Gh1HousingArgs(v));
        te::RaiseViewValue(r);
        IVTUGH1KT_VIEW27_B(&W, &F, &R, v.at(19), v.at(27), v.at(26), v.at(25));
        const int32_t axes = draw2d::openGroup();
        draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth);
        draw2d::line(axis[0], axis[1]);
        draw2d::line(axis[2], axis[3]);
        draw2d::setDefaults(1, 1);
        draw2d::closeGroup(axes);
        draw2d::fix(axes);
        if (among({"7VH", " 8 ", behind ? "7H " : "7V "}))
            IVTUGH1KT_VIEW27_C(&W, &F, &R, v.at(18), v.at(20));
        else
            IVTUGH1KT_VIEW27_D(&W, &F, &R, v.at(18), v.at(20));
        const int32_t t1 = P(v(23), top), t2 = P(-v(22), top), e1 = P(-v(11), v(17) / 2), e2 = P(-v(11), -v(17) / 2),
                      f1 = P(-v(22), -v(13)), f2 = P(v(23), -v(13));
        const int32_t t1c = P(v(23), top - half), t2c = P(-v(22), top - half), e1c = P(-v(11) + half, v(17) / 2),
                      e2c = P(-v(11) + half, -v(17) / 2), f1c = P(-v(22), -v(13) + half), f2c = P(v(23), -v(13) + half);
        if (among({" 8 "})) pair(t1, t2, t1c, t2c, -90, true, 3);
        if (among({" 8 ", "1L ", "6L "})) pair(e1, e2, e1c, e2c, 0, true, 1);
        if (among({" 8 ", "1U ", "6U "})) pair(f1, f2, f1c, f2c, 90, true, 3);
        if (among({"7VH", "7H ", "7V ", "1L ", "6L "})) pair(f1, f2, f1c, f2c, 90, false, 3);
        if (among({"7VH", "7H ", "7V ", "1U ", "6U "})) pair(e1, e2, e1c, e2c, 0, false, 1);
        if (behind) turnY(-180);
    }
};

// The foot plates stand from the foot face V(13) to their top V(66): at one level they have no
// height (view 2's flank has no direction, the models' plates no thickness). Every code checks it.
void requireFootPlates(const Values& v) {
    RequireStep("IVTUGH1KT", "the foot plates' height", {"the foot face V(13)", v(13)}, {"their top V(66)", v(66)});
}
// The cone and flange ring run from the left end face V(11) to the ring's inner face V(59): at one
// place the cone has no length (the views' cone lines no direction, the detailed block B2's
// slanted edge no run). Every code checks it.
void requireConeLength(const Values& v) {
    RequireStep("IVTUGH1KT", "the cone's length", {"the left end face V(11)", v(11)},
                {"the flange ring's inner face V(59)", v(59)});
}

// Views 4 and 5 draw a row of hole slots V(30) wide at the pitch V(31) in the top edge: slots as
// wide as their pitch leave no wall between them and run into each other. Every code checks it.
void requireSlotWalls(const Values& v) {
    if (!(v(30) < v(31)))
        Refuse("IVTUGH1KT", "the hole slots' width V(30) = " + Num(v(30)) + " must be below their pitch V(31) = " +
                                Num(v(31)) + ": wider slots leave no wall between them in the top edge");
}

bool gh1Draw(const Request& r) {
    const std::string_view variant(PartTextAt(r.texts, 79), 2), position(PartTextAt(r.texts, 80), 3);
    if (r.view == 1) {
        if (r.mode == 1) {
            int32_t p = Origin3d();
            IVTUGH1KT_VIEW11(&p, r.v, variant, position);
        } else {
            IVTUGH1KT_VIEW13(r.v, position);
        }
        return true;
    }
    if (!serves2d(r.view, true)) return false;
    if (r.view == 2 || r.view == 7) {
        Gh1Front(r, position).draw(r.view == 7);
        return true;
    }
    Gh1Front g(r, position);
    const double far = r.v(21) + r.v(37) / 2;
    const bool footVariant = variant == "06";
    auto flange = [&](int32_t q) {
        if (footVariant)
            IVTUGH1KT_VIEW45_B(&g.W, &g.F, &q, ArgsOf(g.v, {46, 49, 44, 47, 45, 48, 37, 21, 13, 14, 50}));
        else
            IVTUGH1KT_VIEW45_C(&g.W, &g.F, &q, ArgsOf(g.v, {48, 49, 78, 76, 46, 44, 47, 45, 37, 21, 13, 14, 50}));
    };
    auto housing = [&](int32_t q) {
        IVTUGH1KT_VIEW45(&g.W, &g.F, &q,
                         ArgsOf(g.v, {43, 17, 16, 32, 15, 47, 27, 37, 19, 21, 49, 45, 38, 36, 13, 14, 40, 31, 30, 33,
                                      39, 48, 63, 73, 74, 35, 75, 11, 72, 59, 25, 34, 42, 41, 29, 70, 71, 44, 58}));
    };
    if (r.view == 4) {
        int32_t q = g.P(-far, 0);
        flange(q);
        te::RaiseViewValue(r);
        housing(q);
        const ViewArgs holes = ArgsOf(g.v, {17, 24, 41, 42});
        if (g.among({"1L ", " 8 ", "6L "}))
            IVTUGH1KT_VIEW4(&g.W, &g.F, &q, holes);
        else
            IVTUGH1KT_VIEW4_B(&g.W, &g.F, &q, holes);
        return true;
    }
    if (r.view == 5) {
        int32_t q = g.P(far, 0);
        housing(q);
        te::RaiseViewValue(r);
        flange(q);
        return true;
    }
    // Views 3 and 6: the face holes of the top face for " 8 ", of the foot face tapped or plain.
    if (r.view == 3) {
        int32_t q = g.P(0, far);
        IVTUGH1KT_VIEW3(&g.W, &g.F, &q, IVTUGH1KT_VIEW3_ARGS(g.v));
        if (g.among({" 8 "})) IVTUGH1KT_VIEW36(&g.W, &g.F, &q, g.v.at(17), g.v.at(24));
        return true;
    }
    int32_t q = g.P(0, -far);
    IVTUGH1KT_VIEW6(&g.W, &g.F, &q, IVTUGH1KT_VIEW6_ARGS(g.v));
    if (g.among({"1U ", " 8 ", "6U "}))
        IVTUGH1KT_VIEW36(&g.W, &g.F, &q, g.v.at(17), g.v.at(24));
    else
        IVTUGH1KT_VIEW6_B(&g.W, &g.F, &q, g.v.at(17), g.v.at(24));
    return true;
}

// The foot plates, the cone, the housing of views 2 and 7 and the chains of views 3 and 6 with
// their fillets: one answer in every code, a model checking them before it builds, the views after
// they have drawn (their own checks first; views 2 and 7 check the housing as they draw it, views 3
// and 6 their chains).
// The foot plates stand at V(38)/2 + V(36) - V(32) to V(38)/2 + V(36) either side of the mid
// plane (the lower ones, the upper ones moved V(38) + V(36) down, at V(38)/2 to V(38)/2 + V(32)
// below it), beside the housing plates, which reach the housing's faces V(37)/2: a plate reaching
// inside a face joins the housing plate along the corner cut. Beyond the face a plate still joins
// the housing through the blocks under it: G1 through block B2 (V(38)/2 either side, where it has
// a width V(62) - V(59)) and the lugs of group B standing on it from there up to the plates' top,
// G3 and G4 through blocks B3, G2 through blocks B6 (where they have a height V(33) - V(27)/2),
// both from V(64) from the mid plane up to V(17)/2, or on up to the plates where that falls short
// of them (the detailed model builds them so). A plate that meets neither (blocks starting beyond
// the plates' far face) stands in the air with its lugs (the plan views' plate ends beside the
// outline). Every code checks it.
void requireFootPlatesOnHousing(const Values& v) {
    const double face = v(37) / 2, tol = kKernelTolerance;
    const bool b2 = std::fabs(v(62) - v(59)) > tol, b6 = std::fabs(v(33) - v(27) / 2) > tol;
    struct Band {
        const char* which;
        double from, to;
        const char *fromNamed, *toNamed;
    };
    const Band bands[] = {
        {"the foot plates", v(38) / 2 + v(36) - v(32), v(38) / 2 + v(36), "V(38)/2 + V(36) - V(32)", "V(38)/2 + V(36)"},
        {"the lower foot plates", v(38) / 2, v(38) / 2 + v(32), "V(38)/2", "V(38)/2 + V(32)"},
    };
    for (const Band& b : bands) {
        if (!(b.from > face + tol)) continue;
        // The blocks B3 and B6 (and their lower copies) run from V(64) on to the plates: they join
        // them unless they start beyond the plates' far face.
        const bool blocks = v(64) <= b.to + tol;
        const char* apart = !b2 ? "G1" : !blocks ? "G2, G3 and G4" : !b6 ? "G2" : nullptr;
        if (apart == nullptr) continue;
        const std::string where = std::string(b.which) + " " + apart + " from " + b.fromNamed + " = " + Num(b.from) +
                                  " to " + b.toNamed + " = " + Num(b.to) +
                                  " from the mid plane stand beyond the housing's faces V(37)/2 = " + Num(face);
        const std::string need =
            std::string(apart) == "G1"   ? "block B2 has no width V(62) - V(59) = " + Num(v(62) - v(59))
            : std::string(apart) == "G2" ? "blocks B6 have no height V(33) - V(27)/2 = " + Num(v(33) - v(27) / 2)
                                         : "blocks B3 start V(64) = " + Num(v(64)) + " from the mid plane, beyond them";
        Refuse("IVTUGH1KT", where + " and " + need + ": they must meet the housing or a block under them");
    }
}

// The lugs of groups A and C below the mid plane mirror the upper ones, V(38)/2 + V(36) - V(32) to
// V(38)/2 + V(36) from it, while the lower foot plates whose notches hold them lie V(38)/2 to
// V(38)/2 + V(32) from it: bosses V(36) more than twice the plates' thickness V(32) set the lugs
// beyond the plates, in the air (the model fell into pieces). Every code checks it.
void requireLowerLugsOnPlates(const Values& v) {
    const double lugs = v(38) / 2 + v(36) - v(32), plates = v(38) / 2 + v(32);
    if (lugs > plates + kKernelTolerance)
        Refuse("IVTUGH1KT", "the lower lugs of groups A and C from V(38)/2 + V(36) - V(32) = " + Num(lugs) +
                                " to V(38)/2 + V(36) = " + Num(v(38) / 2 + v(36)) +
                                " below the mid plane stand beyond the lower foot plates, V(38)/2 = " + Num(v(38) / 2) +
                                " to V(38)/2 + V(32) = " + Num(plates) + ": V(36) = " + Num(v(36)) +
                                " must not be more than 2 V(32) = " + Num(2 * v(32)) + " for the lugs to meet them");
}

// The housing plates fill the housing V(37) on either side of the core block V(35), (V(37) -
// V(35))/2 deep: a core as thick as the housing leaves them no depth (the detailed model goes
// without them), a thicker one a negative depth, which no plate has. Every code checks it.
void requireCoreInsideHousing(const Values& v) {
    if (v(35) > v(37) + kKernelTolerance)
        Refuse("IVTUGH1KT", "the core block V(35) = " + Num(v(35)) +
                                " must not be thicker than the housing V(37) = " + Num(v(37)) +
                                ": the housing plates between them, (V(37) - V(35))/2 = " + Num((v(37) - v(35)) / 2) +
                                " deep, need a depth of 0 or more");
}

bool gh1HandOver(const Request& r) {
    requireFootPlates(r.v);
    requireFootPlatesOnHousing(r.v);
    requireLowerLugsOnPlates(r.v);
    requireCoreInsideHousing(r.v);
    requireConeLength(r.v);
    requireSlotWalls(r.v);
    Values asDrawn = r.v;
    const ViewArgs housing = Gh1HousingArgs(asDrawn);
    if (r.view == 1) RequireGh1HousingFits(housing);
    // Views 3 and 6 round their chains with the fillets V(48) (checked alike in every code).
    if (r.view == 1) RequireGh1PlanFits(asDrawn);
    const bool footVariant = std::string_view(PartTextAt(r.texts, 79), 2) == "06";
    if (r.view == 1) RequireGh1SideFits(asDrawn, footVariant);
    // The detailed model checks its foot outlines with its own rules; the simplified one after them.
    if (r.view == 1 && r.mode != 1) RequireGh1FeetOutlines(IVTUGH1KT_SOLID11_ARGS(r.v));
    // The detailed model refuses what the simplified one cannot build, after its own checks and
    // before it builds.
    const std::string_view position(PartTextAt(r.texts, 80), 3);
    if (r.view == 1 && r.mode == 1) {
        RefuseGh1Solid11Size(IVTUGH1KT_SOLID11_ARGS(r.v), std::string_view(PartTextAt(r.texts, 79), 2));
        RefuseGh1Solid13Size(IVTUGH1KT_SOLID13_ARGS(r.v), position);
    }
    const bool served = gh1Draw(r);
    if (served && r.view >= 3 && r.view <= 6) RequireGh1HousingFits(housing);
    if (served && r.view != 1) RequireGh1PlanFits(asDrawn);
    if (served && r.view != 1) RequireGh1SideFits(asDrawn, footVariant);
    // The detailed model's foot outlines (a cone's end V(75) over the lug's edge V(74) runs one back
    // over itself): the views give the models' answer.
    if (served && r.view != 1) RequireGh1FeetOutlines(IVTUGH1KT_SOLID11_ARGS(r.v));
    if (served && r.view != 1)
        RequireGh1Plates(IVTUGH1KT_SOLID11_ARGS(r.v), std::string_view(PartTextAt(r.texts, 79), 2));
    // What the simplified model cannot build, the views refuse as well (after their own checks), so
    // that a size has one answer.
    if (served && r.view != 1) RefuseGh1Solid13Size(IVTUGH1KT_SOLID13_ARGS(r.v), position);
    return served;
}

// IVTUFUKT: the models by the type code T(41) (4 characters), the end views 2 and 7 (the foot, then
// the flange outline at the next level), the plan views 3 (turned by 180 degrees, then the hub
// with ribs and screws at the next level) and 6, and the side view 4; no view 5.
bool fuHandOver(const Request& r) {
    const std::string_view code(PartTextAt(r.texts, 41), 4);
    Values v = r.v;
    int32_t W = r.width, F = r.font, O = r.point2d;
    double* total = r.viewValueAdded;
    ViewArgs plan = ArgsOf(v, {18, 22, 11, 23, 25, 24, 38, 35, 37, 31, 13, 36, 16});
    // The detailed model's lugs join the flange disc V(18) where the square's sides V(17) cross it, and
    // view 2 draws the square's corners from those crossings. A circle no wider than the square lies
    // inside it (touching its sides at most): views 2 and 7 draw the square with its filleted corners
    // alone, the plan and side views the flange V(17) across, and each lug of the detailed model runs
    // from the square's sides on the axes out to its arc about its screw, joining the disc about the
    // axis; each stands off the axis by its screw. Lugs whose arcs reach past the square stand out of
    // it: the end views draw their outline in place of the square, the plan and side views the
    // flange as wide as they reach, 2 (V(20)/2 cos 45 + V(19)).
    const bool lugsOut = FuLugsPastSquare(v(17), v(18), v(20), v(19));
    const bool lugsPastCircle = v(18) >= v(17) * std::sqrt(2.0) && FuLugsPastCircle(v(18), v(20), v(19));
    const double lugsAcross = v(20) * std::sqrt(0.5) + 2 * v(19);
    double flangeAcross = lugsOut          ? lugsAcross
                          : lugsPastCircle ? std::fmax(v(18), lugsAcross)
                                           : std::fmax(v(17), v(18));
    if (v(18) <= v(17) && !(v(20) > 0))
        Refuse("IVTUFUKT", "the screw circle V(20) = " + Num(v(20)) +
                               " must be above 0 where the flange square V(17) = " + Num(v(17)) +
                               " holds the circle V(18) = " + Num(v(18)) +
                               ": the lugs run from the square's sides out to their arcs about the screws");
    plan.a[0] = &flangeAcross;
    // A circle that holds the square draws alone in views 2 and 7 but for the lugs whose arcs pass it:
    // each stands out of it as far as its arc V(19) about its screw reaches, in the model and in the
    // end views. A lug's arc reaches into the circle, or the lug stands apart from the flange; the
    // plan and side views draw the flange as wide as the lugs reach where that is wider than V(18).
    if (lugsPastCircle) {
        if (!(v(20) / 2 - v(19) < v(18) / 2))
            Refuse("IVTUFUKT", "the lugs' arcs V(19) = " + Num(v(19)) + " about their screws V(20)/2 = " +
                                   Num(v(20) / 2) + " out must reach into the flange circle V(18) = " + Num(v(18)) +
                                   " where that holds the square V(17) = " + Num(v(17)) +
                                   ": V(20)/2 - V(19) below V(18)/2, or the lugs stand apart from the flange");
    }
    // The trapezoidal block and the base block's strip across fill the base's start V(25) to the
    // flange's back V(22); the models build them as solids, so every code needs that length.
    RequireThickness("IVTUFUKT", "the trapezoidal block's length V(22) - V(25)", v(22) - v(25),
                     "base's far end V(25) + V(24)", v(25) + v(24));
    // The base block rises from the base plates V(14) to its top V(32): both models build it as a
    // solid (the detailed one failed it at one level while the views drew the size).
    RequireThickness("IVTUFUKT", "the base block's height V(32) - V(14)", v(32) - v(14), "base's far end V(25) + V(24)",
                     v(25) + v(24));
    RefuseFuBaseHoles(IVTUFUKT_SOLID13_ARGS(v));
    // The plan and end views hold the holes at +-V(13): holes wholly beside the foot would be drawn
    // in the air there (the models leave a hole beside the plate out), and where they notch the
    // foot, every code gives the views' answer.
    if (v(16) != 0 && !(std::fabs(v(13)) < v(11) / 2 + v(16) / 2))
        Refuse("IVTUFUKT_VIEW3", "the views' foot holes V(16) = " + Num(v(16)) + " at x = +-V(13) = +-" +
                                     Num(std::fabs(v(13))) + " must reach into the foot V(11) = " + Num(v(11)) +
                                     " wide: |V(13)| below V(11)/2 + V(16)/2");
    RequireFuPlanHoles(plan);
    // The plan and side views draw the body from the flange to its end, as the models build it; the
    // end views draw the hub of that body, so they need it too.
    if (r.view == 2) RefuseFuBodyEnd("IVTUFUKT_VIEW2", v(23), v(22));
    if (r.view == 7) RefuseFuBodyEnd("IVTUFUKT_VIEW7", v(23), v(22));
    if (r.view == 3) RefuseFuBodyEnd("IVTUFUKT_VIEW3", v(23), v(22));
    if (r.view == 4) RefuseFuBodyEnd("IVTUFUKT_VIEW4", v(23), v(22));
    if (r.view == 6) RefuseFuBodyEnd("IVTUFUKT_VIEW6", v(23), v(22));
    // A model's own checks come first; then view 2's lines and fillets that end on the flange circle
    // and the body, for one answer in every code.
    if (r.view == 1) {
        if (r.mode == 1)
            RefuseFuSolid11(IVTUFUKT_SOLID11_ARGS(v));
        else
            RefuseFuSolid13(IVTUFUKT_SOLID13_ARGS(v));
    }
    const ViewArgs end =
        ArgsOf(v, {18, 21, 17, 19, 15, 34, 38, 11, 32, 29, 27, 28, 20, 40, 31, 14, 37, 13, 16, 30, 33});
    RequireFuView2(end);
    RefuseFuBottomRibs(v, code);
    switch (r.view) {
    case 1: {
        int32_t p = Origin3d();
        if (r.mode == 1)
            IVTUFUKT_VIEW11(&p, v, code);
        else
            IVTUFUKT_VIEW13(&p, v, code);
        return true;
    }
    case 2: IVTUFUKT_VIEW2(&W, &F, &O, end); return true;
    case 3:
        turnZ(180);
        IVTUFUKT_VIEW3(&W, &F, &O, plan, total);
        turnZ(-180);
        te::RaiseViewValue(r);
        IVTUFUKT_VIEW3_B(&W, &F, &O, ArgsOf(v, {21, 22, 23, 26, 27, 24, 35, 39, 40}), total);
        return true;
    case 4: {
        ViewArgs side = ArgsOf(v, {18, 22, 21, 23, 24, 15, 32, 25, 29, 26, 27, 39, 40});
        side.a[0] = &flangeAcross;
        side.a.push_back(total);
        for (int k : {14, 16, 36}) side.a.push_back(v.at(k));
        IVTUFUKT_VIEW4(&W, &F, &O, side, total);
        return true;
    }
    case 6: IVTUFUKT_VIEW6(&W, &F, &O, plan, total); return true;
    case 7:
        IVTUFUKT_VIEW7(&W, &F, &O, ArgsOf(v, {15, 34, 38, 11, 32, 29}));
        te::RaiseViewValue(r);
        if (v(18) >= v(17) * std::sqrt(2.0) && FuLugsPastCircle(v(18), v(20), v(19)))
            FuFlangeWithLugs(&W, &F, &O, v(18), v(20), v(19));
        else if (lugsOut)
            FuSquareWithLugs(&W, &F, &O, v(17), v(20), v(19));
        else
            IVTUGH2KT_VIEW2_B(&W, &F, &O, v.at(18), v.at(17), v.at(19));
        return true;
    default: return false;
    }
}

// The group's values: V(11) to V(50), and for IVTUGH4KT and IVTUGH5KT the flange's V(51) to V(68)
// without V(56). IVTUGH4KT1 and IVTUGH5KT1 read their BOM texts after the flange's elements,
// which they leave unread.
const std::vector<int> kNoFlange = [] {
    std::vector<int> k;
    for (int i = 51; i <= 68; ++i) k.push_back(i);
    return k;
}();

Family group(const char* setName, int lastValue, std::vector<int> skipped, bool (*handOver)(const Request&),
             std::span<const ValueRule> viewRules) {
    return {.setName = setName,
            .lastValue = lastValue,
            .skippedValues = std::move(skipped),
            .offsetA = footFace,
            .offsetB = none,
            .bomOffset = bomAtFootFace,
            .handOver = handOver,
            .hiddenLines = te::HiddenLineSetUp::afterReferencePoint,
            .viewRules = viewRules};
}

// Sizes each family's views draw a line, circle, arc or fillet of, which they cannot draw at 0
// (the 2D interface failed, naming no value).
constexpr ValueRule kGh2ViewRules[] = {
    {16, "the input end's distance", '>', "0", InViews({6})},
    {17, "the holes' diameter", '>', "0", InViews({2, 4, 6})},
    {20, "the feet's and holes' distance apart", '>', "0", InViews({2})},
    {33, "the base's depth below the input axis", '>', "0", InViews({4})},
    {34, "the length over the hubs", '>', "0", InViews({6})},
    {35, "the pads' size", '>', "0", InViews({2, 4, 6})},
    {44, "the lug's width", '>', "0", InViews({3})},
    {46, "the hub's diameter", '>', "0", InViews({3})},
};
constexpr ValueRule kGh3ViewRules[] = {
    {16, "the input end's distance", '>', "0", InViews({6})},
    {17, "the holes' diameter", '>', "0", InViews({6})},
    {20, "the feet's and holes' distance apart", '>', "0", InViews({2})},
    {33, "the base's depth below the input axis", '>', "0", InViews({4})},
    {34, "the length over the hubs", '>', "0", InViews({6})},
    {35, "the pads' size", '>', "0", InViews({2, 4, 6})},
    {44, "the lug's width", '>', "0", InViews({3})},
    {46, "the hub's diameter", '>', "0", InViews({3})},
};
constexpr ValueRule kGh4ViewRules[] = {
    {16, "the input end's distance", '>', "0", InViews({6})},
    {17, "the holes' diameter", '>', "0", InViews({2, 6})},
    {20, "the feet's and holes' distance apart", '>', "0", InViews({2})},
    {33, "the base's depth below the input axis", '>', "0", InViews({4})},
    {34, "the length over the hubs", '>', "0", InViews({6})},
    {35, "the pads' size", '>', "0", InViews({2, 4, 6})},
    {44, "the lug's width", '>', "0", InViews({3})},
    {46, "the hub's diameter", '>', "0", InViews({3})},
    {51, "the flange adapter's centring bore", '>', "0", InViews({2})},
    {54, "the tapped holes' diameter", '>', "0", InViews({2})},
    {57, "the flange body's diameter", '>', "0", InViews({2})},
    {59, "the lug centres' circle", '>', "0", InViews({2})},
    {60, "the lug holes' diameter", '>', "0", InViews({2})},
    {62, "the arms' width", '>', "0", InViews({2})},
    {65, "the side view's length beyond the hub", '>', "0", InViews({3, 4, 5, 6})},
    {68, "the studs' length", '>', "0", InViews({3, 4, 5, 6})},
};
constexpr ValueRule kGh5ViewRules[] = {
    {16, "the input end's distance", '>', "0", InViews({6})},
    {17, "the holes' diameter", '>', "0", InViews({4, 6})},
    {20, "the feet's and holes' distance apart", '>', "0", InViews({2, 7})},
    {33, "the base's depth below the input axis", '>', "0", InViews({4})},
    {34, "the length over the hubs", '>', "0", InViews({6})},
    {35, "the pads' size", '>', "0", InViews({2, 4, 6, 7})},
    {44, "the lug's width", '>', "0", InViews({3})},
    {46, "the hub's diameter", '>', "0", InViews({3})},
    {51, "the flange adapter's centring bore", '>', "0", InViews({2})},
    {54, "the tapped holes' diameter", '>', "0", InViews({2})},
    {57, "the flange body's diameter", '>', "0", InViews({2})},
    {59, "the lug centres' circle", '>', "0", InViews({2})},
    {60, "the lug holes' diameter", '>', "0", InViews({2})},
    {62, "the arms' width", '>', "0", InViews({2})},
    {65, "the side view's length beyond the hub", '>', "0", InViews({3, 4, 5, 6})},
    {68, "the studs' length", '>', "0", InViews({3, 4, 5, 6})},
};
constexpr ValueRule kGh41ViewRules[] = {
    {16, "the input end's distance", '>', "0", InViews({6})},
    {17, "the holes' diameter", '>', "0", InViews({2, 4})},
    {20, "the feet's and holes' distance apart", '>', "0", InViews({2})},
    {33, "the base's depth below the input axis", '>', "0", InViews({4})},
    {34, "the length over the hubs", '>', "0", InViews({6})},
    {35, "the pads' size", '>', "0", InViews({2, 4, 6})},
    {44, "the lug's width", '>', "0", InViews({3})},
    {46, "the hub's diameter", '>', "0", InViews({3})},
};
constexpr ValueRule kGh51ViewRules[] = {
    {16, "the input end's distance", '>', "0", InViews({6})},
    {17, "the holes' diameter", '>', "0", InViews({4, 6})},
    {20, "the feet's and holes' distance apart", '>', "0", InViews({2, 7})},
    {33, "the base's depth below the input axis", '>', "0", InViews({4})},
    {34, "the length over the hubs", '>', "0", InViews({6})},
    {35, "the pads' size", '>', "0", InViews({2, 4, 6, 7})},
    {44, "the lug's width", '>', "0", InViews({3})},
    {46, "the hub's diameter", '>', "0", InViews({3})},
};
constexpr ValueRule kGh1ViewRules[] = {
    {17, "the housing plate holes' distance apart", '>', "0", InViews({3, 4, 5})},
    {18, "the centre section's bolt circle", '>', "0", InViews({2, 7})},
    {19, "the output shaft's diameter", '>', "0", InViews({2, 3, 4, 5, 6, 7})},
    {20, "the centre section's holes' diameter", '>', "0", InViews({2, 7})},
    // Holes of no size (V(24) = 0) are none: the views leave them out, as the simplified model does.
    {24, "the housing plate holes' diameter", '>', "0", InViews({2, 3, 4, 6, 7}), true},
    {27, "the centre section's size", '>', "0", InViews({2, 3, 4, 5, 6, 7})},
    {30, "the hole slots' width", '>', "0", InViews({4, 5})},
    {32, "the plates' thickness", '>', "0", InViews({3, 4, 5, 6})},
    {37, "the housing's width along the shaft", '>', "0", InViews({4, 6})},
    // Views 3 and 6 draw the inner edges from the plates' band V(38)/2 to the blocks V(64) and round
    // their corner there.
    {64, "the blocks' distance from the mid plane", '<', "V(38)/2", InViews({3, 6})},
    {38, "the plates' inner distance", '>', "0", InViews({4, 5})},
    {41, "the marker disc's diameter", '>', "0", InViews({4, 5})},
    {43, "the blocks' depth", '>', "0", InViews({4, 5})},
    {44, "the end flange's height", '>', "0", InViews({4, 5})},
    {49, "the extension's lower edge", '>', "0", InViews({2, 7})},
    {51, "the end flange's thickness", '>', "0", InViews({2, 7})},
    {52, "the foot plate's height", '>', "0", InViews({2, 7})},
    {54, "the upper block's height", '>', "0", InViews({2, 7})},
    {56, "the rectangular block's width", '>', "0", InViews({2, 7})},
    {67, "the parts' length", '>', "0", InViews({2, 7})},
    {70, "the pad's height", '>', "0", InViews({4, 5})},
    {75, "the cone's half-height", '>', "0", InViews({2, 7})},
    {76, "the front plate notch's width", '>', "0", InViews({4, 5})},
    {78, "the front plate notch's depth", '>', "0", InViews({4, 5})},
};
constexpr ValueRule kFuViewRules[] = {
    {15, "the axis height above the foot's underside", '>', "0", InViews({2})},
    {16, "the foot holes' diameter", '>', "0", InViews({3, 6})},
    {17, "the flange square", '>', "0", InViews({2})},
    {18, "the flange circle", '>', "0", InViews({2})},
    {20, "the screw circle", '>', "0", InViews({2})},
    {21, "the body's diameter", '>', "0", InViews({2, 4})},
    {29, "the bottom ribs' reach below the axis", '>', "0", InViews({2})},
    {35, "the slot's depth", '>', "0", InViews({3, 6})},
    // The side walls' inner lines run from the flange V(22) to the slot's bottom V(24) - V(35) and
    // round their corner there with V(37).
    {35, "the slot's depth", '<', "V(24) - V(22) - V(37)", InViews({3, 6})},
    {38, "the middle plate's width", '>', "0", InViews({3, 6})},
    {39, "the screw heads' height", '>', "0", InViews({3, 4})},
    {40, "the flange holes' diameter", '>', "0", InViews({2})},
};

constexpr GroupViews kTapped{false, Crosses::all, Flange::none};
const Family kGH2 = group("IVTUGH2KT ", 50, {}, groupHandOver<IVTUGH2KT_VIEW11, false, kTapped>, kGh2ViewRules);
// IVTUGH3KT draws into the set of IVTUGH2KT; its driver opens the 3D set "IVTUGH3KT".
const Family kGH3 = [] {
    Family f = group("IVTUGH2KT ", 50, {}, groupHandOver<IVTUGH3KT_VIEW11, false, kTapped>, kGh3ViewRules);
    f.name = "IVTUGH3KT";
    return f;
}();
const Family kGH4 =
    group("IVTUGH4KT ", 68, {56},
          groupHandOver<IVTUGH4KT_VIEW11, false, GroupViews{false, Crosses::byCode, Flange::always}>, kGh4ViewRules);
const Family kGH5 =
    group("IVTUGH5KT ", 68, {56}, groupHandOver<IVTUGH5KT_VIEW11, true, GroupViews{true, Crosses::all, Flange::byCode}>,
          kGh5ViewRules);
const Family kGH41 =
    group("IVTUGH4KT1", 68, kNoFlange,
          groupHandOver<IVTUGH4KT_VIEW11, false, GroupViews{false, Crosses::none, Flange::none}>, kGh41ViewRules);
const Family kGH51 =
    group("IVTUGH5KT1", 68, kNoFlange,
          groupHandOver<IVTUGH5KT_VIEW11, true, GroupViews{true, Crosses::none, Flange::none}>, kGh51ViewRules);
// IVTUGH1KT: V(11) to V(78) and V(81); T(79) is the variant, T(80) the mounting position.
const Family kGH1 = group("IVTUGH1KT ", 81, {79, 80}, gh1HandOver, kGh1ViewRules);

// IVTUFUKT: V(11) to V(40), the type code T(41), the BOM texts from T(42) on; the set's name of
// nine characters.
Family fuFamily() {
    Family f = group("IVTUFUKT ", 41, {41}, fuHandOver, kFuViewRules);
    f.offsetB = [](const Request& r) { return r.V(24); };
    f.bomOffset = [](const Request& r) { return te::Offset3d{0, -r.V(15), 0}; };
    f.offsetA = [](const Request& r) { return r.V(15); };
    f.setLength = 9;
    return f;
}
const Family kFU = fuFamily();

}  // namespace

}  // namespace tivrend::tu

using tivrend::te::RunTeRoot;

void IVTUFUKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kFU, control, values, texts, status);
}

void IVTUGH1KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH1, control, values, texts, status);
}
void IVTUGH2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH2, control, values, texts, status);
}
void IVTUGH3KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH3, control, values, texts, status);
}
void IVTUGH4KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH4, control, values, texts, status);
}
void IVTUGH5KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH5, control, values, texts, status);
}
void IVTUGH4KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH41, control, values, texts, status);
}
void IVTUGH5KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    RunTeRoot(tivrend::tu::kGH51, control, values, texts, status);
}
