// IVTIGH1KT: the root of the gear unit with a shaft end on each side of its housing. The position
// code PartTexts(74)(1:3) names the housing faces with tapped holes and the shaft ends that carry
// the flange; the front views 2 and 7 are composed here from the housing outline, the end face
// (this family's plain one or the flanged one of the TA series), the corner ribs, the centre
// lines and the tapped holes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "draw2d.h"
#include "ivtigh1kt_models.h"
#include "ivtigh1kt_views.h"
#include "ta_views.h"
#include "tessaron/entrypoints.h"
#include "ti_constants.h"
#include "ti_root.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

constexpr double kSingle1p3 = 1.2999999523162842;  // 1.3: drilled depth over thread depth
constexpr double kTopShare = 0.9800000190734863;   // 0.98: the right top pad's outer edge

// The position codes: the faces with tapped holes (seen from the side in the views 2, 4, 5 and
// 7, end-on in the view that faces them), and the plain (unflanged) shaft ends. List A
// holds the codes whose end at the origin (view 2) is plain, list B those whose far end is.
bool underside(std::string_view c) { return OneOf(c, {"1U ", "6U ", " 8 "}); }
bool top(std::string_view c) { return OneOf(c, {"6O ", " 8 ", "1O "}); }
bool side(std::string_view c) { return OneOf(c, {"1L ", "6L ", " 8 "}); }
bool listA(std::string_view c) { return OneOf(c, {"6O ", "1O ", "1U ", "1L ", "7H ", "6U ", "6L "}); }
bool listB(std::string_view c) { return OneOf(c, {"6O ", "1O ", "1U ", "1L ", "7V ", "6U ", "6L "}); }

// The construction points the root makes before the view split: the base points of the views,
// the plug of view 7, the far ends of the overall length and the ends of the front views' centre
// lines (made unturned, so that they keep their places in the mirrored view 7).
struct Gh1Points {
    int32_t o = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0, e = 0, q3 = 0, q4 = 0, q5 = 0, q6 = 0;
    int32_t axis2[2]{}, axis7[2]{}, vertical[2]{}, diagonals[4]{};
};
Gh1Points g_gh1Points;

void gh1Prepare(RootRequest& r) {
    using draw2d::at;
    Gh1Points& p = g_gh1Points;
    p.o = r.origin;
    const double h = r.V(14), x15 = r.V(15), x16 = r.V(16), y18 = r.V(18);
    p.p4 = at(p.o, -h / 2, 0);
    p.p5 = at(p.o, h / 2, 0);
    p.p3 = at(p.o, 0, h / 2);
    p.p6 = at(p.o, 0, -h / 2);
    p.e = at(p.o, r.V(63), r.V(62));
    p.q4 = at(p.o, -h, 0);
    p.q5 = at(p.o, h, 0);
    p.q3 = at(p.o, 0, h);
    p.q6 = at(p.o, 0, -h);
    p.axis2[0] = AbsolutePoint(-x15 - 3, 0);
    p.axis2[1] = AbsolutePoint(x16 + 3, 0);
    p.axis7[0] = AbsolutePoint(-x16 - 3, 0);
    p.axis7[1] = AbsolutePoint(x15 + 3, 0);
    p.vertical[0] = AbsolutePoint(0, y18 + 3);
    p.vertical[1] = AbsolutePoint(0, -y18 - 3);
    p.diagonals[0] = AbsolutePoint(-x15, x15);
    p.diagonals[1] = AbsolutePoint(x15, -x15);
    p.diagonals[2] = AbsolutePoint(-x15, -x15);
    p.diagonals[3] = AbsolutePoint(x15, x15);
}

// One request's drawing: the values by address and the position code.
struct Gh1Drawing {
    RootRequest& r;
    std::string_view code;
    int32_t W = 1, F = 1;
    double* v(int32_t k) { return r.v.at(k); }
    // Half the drilled depth of the tapped holes.
    double H() const { return kSingle1p3 * r.V(22) / 2; }

    // One tapped hole at (x, y), its axis turned by `turn` degrees (0 into the top face).
    void hole(double x, double y, double turn) {
        int32_t width = 2, font = 4, group = 0, p = AbsolutePoint(x, y);
        double core = kSingle0p8 * r.V(21), drilled = kSingle1p3 * r.V(22), countersink = 90.0;
        HEX_SIDE_VIEW(&width, &font, &p, v(21), &core, v(22), &drilled, &countersink, &turn, &group);
    }
    // The upper side pad's holes, which reach the top that cuts the pad, are left out, as the
    // models go without them.
    bool upperSideHolesOff() const {
        return !UpperSidePadHolesOff(r.V(18), r.V(19), r.V(21), r.V(24), r.V(56)).empty();
    }
    // One hole and its centre line.
    void holeWithLine(double x, double y, double turn, double lx, double ly, int32_t mode) {
        hole(x, y, turn);
        const double reach = H() + 3;
        draw2d::centreLine(AbsolutePoint(lx, ly), mode == 1 ? reach : 0.0, mode == 1 ? 0.0 : reach, mode);
    }
    // The two holes of a face and then their centre lines, crossing the face by H + 3 (mode 3
    // vertical, mode 1 horizontal).
    void holePair(double x1, double y1, double x2, double y2, double turn, double lx1, double ly1, double lx2,
                  double ly2, int32_t mode) {
        hole(x1, y1, turn);
        hole(x2, y2, turn);
        const double reach = H() + 3;
        for (int32_t p : {AbsolutePoint(lx1, ly1), AbsolutePoint(lx2, ly2)})
            draw2d::centreLine(p, mode == 1 ? reach : 0.0, mode == 1 ? 0.0 : reach, mode);
    }

    // The two top holes at x = a and b on the top V19 - V18, their centre lines from H below it, as
    // the underside ones start H above the underside (the top lies V18 above the axis only where
    // V19 = 2 V18).
    void topHolePair(double a, double b) {
        const double yTop = r.V(19) - r.V(18), h = H();
        holePair(a, yTop, b, yTop, 0, a, yTop - h, b, yTop - h, 3);
    }

    // The end face's flats, V(32) across and V(30) wide, end on the hub circle V(31): each flat's
    // edges run from its corner in towards the middle by the hub's radius. Refused naming the values
    // where the edges miss the circle or end before it (the 2D routine found no point and named
    // none).
    // The end face at the origin: plain, or with the flange and its six tapped holes.
    void endFace(bool plain) {
        int32_t o = g_gh1Points.o;
        if (plain) {
            IVTIGH1KT_VIEW27_B(&W, &F, &o, v(31), v(32), v(30));
        } else {
            double six = 6.0, start = 60.0;
            ta::IVTAGH6KT1_VIEW4(&W, &F, &o, v(31), v(32), v(30), v(12), v(11), v(20), &six, &start);
        }
    }

    // The axes through the origin and the two diagonals, 3 beyond the housing.
    static void centreLines(bool rear) {
        const Gh1Points& p = g_gh1Points;
        const int32_t group = draw2d::openGroup();
        draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth);
        const int32_t* axis = rear ? p.axis7 : p.axis2;
        draw2d::line(axis[0], axis[1]);
        draw2d::line(p.vertical[0], p.vertical[1]);
        draw2d::line(p.diagonals[0], p.diagonals[1]);
        draw2d::line(p.diagonals[2], p.diagonals[3]);
        draw2d::setDefaults(1, 1);
        draw2d::closeGroup(group);
        draw2d::fix(group);
    }

    // Views 2 and 7 (view 7 is view 2 seen from the far end: drawn mirrored, the holes not).
    void front(bool rear) {
        int32_t o = g_gh1Points.o;
        if (rear) Mirror(180);
        double edge = FrontBodyEdge(r);
        IVTIGH1KT_VIEW27(&W, &F, &o, v(64), v(69), &edge, v(24), v(40), v(41), v(17), v(42), v(16), v(51), v(18), v(52),
                         v(53), v(39), v(15), v(56), v(66), v(60), v(61), v(67), v(43), v(49), v(59), v(25), v(27),
                         v(19), v(55));
        // The plug off the housing's face is left out, as the models go without it.
        if (rear && PlugOffFace(PlugFaceOf(r)).empty()) {
            const bool large = r.V(57) == 14;
            double d1 = large ? 21.0 : 16.0, d0 = 0.0, s = large ? 12.0 : 8.0;
            int32_t e = g_gh1Points.e, withLines = 1, font = 1, width = 1, lineWidth = 2;
            HEX_END_VIEW(&d1, &d0, &s, &e, &withLines, &font, &width, &lineWidth);
        }
        r.nextViewValue();
        endFace(rear ? listB(code) : listA(code));
        r.nextViewValue();
        IVTIGH1KT_VIEW27_C(&W, &F, &o, v(66), v(24), v(39), v(18), v(15), v(34), v(71), v(16), v(70), v(52), v(53),
                           v(64), v(33), v(36), v(35), v(37), v(61), v(56), v(19), v(55), &edge);
        centreLines(rear);
        if (rear) Mirror(-180);

        const double x = r.V(24) / 2, y18 = r.V(18), h = H();
        if (underside(code)) holePair(-x, -y18, x, -y18, 180, -x, -y18 + h, x, -y18 + h, 3);
        if (top(code)) topHolePair(-x, x);
        if (side(code)) {
            const double s = rear ? r.V(15) : -r.V(15);
            const double lx = rear ? s - h : s + h;
            if (upperSideHolesOff())
                holeWithLine(s, -x, rear ? 270 : 90, lx, -x, 1);
            else
                holePair(s, -x, s, x, rear ? 270 : 90, lx, -x, lx, x, 1);
        }
    }

    // A shaft end at the point, along +x of the current reference position: plain when the code
    // is in the list of its end, else flanged; this family's own, or the TA series' for V(70) = 0.
    void shaftEnd(int32_t at, bool plain) {
        double rf = 1.0;
        const bool own = r.V(70) != 0;
        if (plain && own)
            IVTIGH1KT_VIEW3456_B(&W, &F, &at, v(14), v(25), v(46), v(45), v(47), v(31), v(30), v(44), v(32), &rf,
                                 v(13));
        else if (plain)
            ta::IVTAGH2KT_VIEW236(&W, &F, &at, v(14), v(25), v(46), v(45), v(47), v(31), v(30), v(44), v(32), &rf);
        else if (own)
            IVTIGH1KT_VIEW3456(&W, &F, &at, v(14), v(25), v(46), v(45), v(47), v(31), v(30), v(44), v(32), &rf, v(12),
                               v(13));
        else
            ta::IVTAGH4KT_VIEW236(&W, &F, &at, v(14), v(25), v(46), v(45), v(47), v(31), v(30), v(44), v(32), &rf,
                                  v(12), v(13));
    }
    void holePattern(int32_t at, int32_t sx, int32_t sy) { IVTIGH1KT_VIEW346(&W, &F, &at, v(sx), v(sy), v(21)); }

    // The top holes and then the underside holes of the side views, V(72) apart about x = xm; the
    // first of each pair on the side of `first` (-1 or 1).
    void topAndUnderside(double xm, double first) {
        const double a = xm + first * r.V(72) / 2, b = xm - first * r.V(72) / 2, y18 = r.V(18), h = H();
        if (top(code)) topHolePair(a, b);
        if (underside(code)) holePair(a, -y18, b, -y18, 180, a, -y18 + h, b, -y18 + h, 3);
    }
    // The side holes of the views 3 and 6 in the left side, V(72) apart about y = ym.
    void sideHoles(double ym) {
        const double y = r.V(72) / 2, x = -r.V(15), h = H();
        if (side(code)) holePair(x, ym - y, x, ym + y, 90, x + h, ym - y, x + h, ym + y, 1);
    }

    // View 4, the side view across the shaft from the origin's end.
    void view4() {
        int32_t p4 = g_gh1Points.p4;
        IVTIGH1KT_VIEW4(&W, &F, &p4, v(17), v(18), v(19), v(60), v(24), v(56), v(48), v(36), v(37), v(38), v(61), v(15),
                        v(66), v(42), v(43), v(40), v(41));
        Turn(180);
        shaftEnd(g_gh1Points.o, listA(code));
        Turn(-180);
        shaftEnd(g_gh1Points.q4, listB(code));
        if (side(code) && upperSideHolesOff())
            IVTIGH1KT_VIEW346_LOWER(&W, &F, &p4, v(72), v(24), v(21));
        else if (side(code))
            holePattern(p4, 72, 24);
        draw2d::centreLine(p4, r.V(14) / 2 + 3, r.V(18) + 3, 2);
        topAndUnderside(-r.V(14) / 2, -1);
    }

    // View 5, the side view from the far end.
    void view5() {
        int32_t p5 = g_gh1Points.p5;
        double edge = FrontBodyEdge(r);
        IVTIGH1KT_VIEW5(&W, &F, &p5, v(25), v(18), v(19), v(60), &edge, v(64), v(27), v(26), v(28));
        Turn(180);
        shaftEnd(g_gh1Points.q5, listB(code));
        Turn(-180);
        shaftEnd(g_gh1Points.o, listA(code));
        draw2d::centreLine(p5, r.V(14) / 2 + 3, r.V(18) + 3, 2);
        topAndUnderside(r.V(14) / 2, 1);
    }

    // Views 3 and 6, the shaft along y: view 3 from the top (P3 at y = V(14)/2), view 6 from below.
    void view3() {
        int32_t p3 = g_gh1Points.p3;
        IVTIGH1KT_VIEW3(&W, &F, &p3, v(15), v(17), v(48), v(39), v(60), v(36), v(37), v(38), v(19), v(24), v(56), v(42),
                        v(41), v(54), v(16), v(40), v(43), v(51), v(64), v(49), v(50), v(69), v(25), v(27), v(14),
                        v(18));
        Turn(90);
        shaftEnd(g_gh1Points.o, listA(code));
        Turn(-90);
        Turn(-90);
        shaftEnd(g_gh1Points.q3, listB(code));
        Turn(90);
        if (top(code)) holePattern(p3, 24, 72);
        sideHoles(r.V(14) / 2);
    }
    void view6() {
        int32_t p6 = g_gh1Points.p6;
        IVTIGH1KT_VIEW6(&W, &F, &p6, v(15), v(17), v(48), v(39), v(60), v(36), v(37), v(38), v(19), v(24), v(56), v(42),
                        v(41), v(54), v(16), v(40), v(43), v(51), v(64), v(49), v(50), v(69), v(25), v(27), v(14),
                        v(18));
        Turn(90);
        shaftEnd(g_gh1Points.q6, listB(code));
        Turn(-90);
        Turn(-90);
        shaftEnd(g_gh1Points.o, listA(code));
        Turn(90);
        if (underside(code)) holePattern(p6, 24, 72);
        sideHoles(-r.V(14) / 2);
    }
};

// Sizes the views draw a circle, arc or outline side of: at 0 the 2D routines fail.
const ValueRule kGh1Rules[] = {
    {11, "the flange's hole circle", '>', "0", InViews({2, 7})},
    {12, "the flange plate", '>', "0", InViews({2, 7})},
    {20, "the flange holes", '>', "0", InViews({2, 7})},
    {34, "the rib ends' distance from the axis", '>', "0", InViews({2, 7})},
    {36, "the ribs' width", '>', "0", InViews({2, 7})},
    {37, "the inner outlines' width", '>', "0", InViews({2, 7})},
    {69, "the step's width", '>', "0", InViews({2, 7})},
    {15, "the left side's distance from the axis", '>', "0", InViews({3, 6})},
    {17, "the housing's length along the shaft", '>', "0", InViews({3, 4, 6})},
    {21, "the tapped holes", '>', "0", InViews({3, 4, 6})},
    {25, "the housing's width along the shaft", '>', "0", InViews({5})},
    {46, "the key circle's radius", '>', "0", InViews({3, 4, 5, 6})},
};

// The feet stand V(18) - V(65) below the body's lower edge and the top bosses rise V(19) - V(18) -
// V(65) above the upper edge: at no height they are left out, the underside or the top running
// along that edge, and an edge V(65) past the underside or the top lies on it (every code builds
// each edge at the nearer of the two).
// The upper boss edge V(49) needs no rule: at or past the right side V(16) the front views run the
// boss's top on to that side, the views 3 and 6 end the right-hand boss there and the coloured
// model's middle plate takes it up to its own side.

// Sizes of the coloured model's solids: at the kernel's tolerance a solid is not built or comes out
// flat (the simplified model draws on other values).
// The rules of both models (the simplified one reads these values as the detailed one does).
const ValueRule kGh1ModelRules[] = {
    {11, "the flange's hole circle", '>', "0.001"},
    {12, "the flange plate", '>', "0.001", 0, true},
    {20, "the flange holes", '>', "0.001"},
    {21, "the tapped holes", '>', "0.001"},
    {25, "the housing's width along the shaft", '>', "0"},
    {31, "the hub", '>', "0.001"},
    {57, "the plug size", '>', "0.001"},
    {72, "the tapped holes' distance from the housing's middle", '>', "0.001"},
};

// The rules of the detailed model alone.
const ValueRule kGh1DetailedRules[] = {
    {13, "the flange plate's thickness", '>', "0.001"},
    {22, "the tapped holes' thread depth", '>', "0.001"},
    {36, "the ribs' width", '>', "0.001", 0, true},
    {39, "the feet's width", '>', "0.001", 0, true},
    {40, "the bosses' distance from the middle", '>', "0.001"},
    {42, "the bosses' inner line", '>', "0.001"},
    {48, "the trapezoids' inner line", '>', "0.001"},
    {55, "the top groove", '>', "0.001", 0, true},
    {56, "the side chamfers", '>', "0.001", 0, true},
    {65, "the body's lower edge below the axis", '>', "0.001"},
    {66, "the left boss's reach", '<', "2 V(65) + V(67)"},
    {69, "the step's width", '>', "0.001"},
};

// The front views' left rib runs from the side x = -V15 through the boss edge x = -V67 on to the
// boss's end x = -V66: with V67 = V15 it runs parallel to that end and never meets it. Every code
// refuses that size, so that one size has one answer.
void checkLeftRib(const RootRequest& r) {
    if (std::fabs(r.V(15) - r.V(67)) < 1e-9)
        Refuse("IVTIGH1KT", "the left rib from the side V(15) = " + Num(r.V(15)) +
                                " to the boss edge V(67) = " + Num(r.V(67)) +
                                " must slope to meet the boss's end x = -V(66): V(67) must differ from V(15)");
    // Past the axis the flank's mirror image crosses it. The front views then draw the housing's
    // outline there: the flank stopping at the boss edge between the side and the end, the end
    // ledge block beyond it; or, with the end inside the side and no notch, the side's recess in
    // to the end. Any other such flank, and a recess whose slant up to the side pad the top cuts
    // away, is refused in every code.
    const double boss = r.V(40) + r.V(41);
    const LeftFlank flank = LeftFlankEnd(r.V(15), r.V(24), r.V(56), boss, r.V(66), r.V(67));
    if (flank == LeftFlank::Crossed || (flank == LeftFlank::Recess && UpperSidePadGone(r)))
        Refuse("IVTIGH1KT",
               "the left boss's flank from the side pad's end (-V(15), -(V(24) - V(56))/2) = (" + Num(-r.V(15)) + ", " +
                   Num(-(r.V(24) - r.V(56)) / 2) + ") through the boss edge's corner (-V(67), -(V(40) + V(41))) = (" +
                   Num(-r.V(67)) + ", " + Num(-boss) + ") meets the boss's end x = -V(66) = " + Num(-r.V(66)) +
                   " at y = " + Num(LeftFlankY(r.V(15), r.V(24), r.V(56), boss, r.V(66), r.V(67))) +
                   ": it must meet it below the axis, or the boss edge lie between the side and the end "
                   "(V(15) < V(67) < V(66)) with V(40) + V(41) below (V(24) - V(56))/2" +
                   (flank == LeftFlank::Recess ? ", or the top V(19) - V(18) lie above (V(24) - V(56))/2" : ""));
}

// The top chamfers end on the top V19 - V18 where the lower ones end on the underside, the top pads
// between them (as every code builds them). A left chamfer that runs out past the left side, or a
// top pad whose edges cross (the pad keeps no top face), or pads that cross over the groove
// between them draw the top crossing itself: every code refuses such a size, so that a size has one
// answer. A top at or below the upper side chamfer's end (V24 + V56)/2 leaves no upper-left
// chamfer: the upper side pad is cut at the top, the left side meeting it in a square corner,
// which needs the pad's lower end (V24 - V56)/2 below the top and the left top pad's outer edge
// inside the left side.
void checkTopChamfers(const RootRequest& r) {
    // The side chamfers run from the left side at -+(V24 + V56)/2 to the underside and the top. An
    // underside at or above the lower one's end leaves no lower-left chamfer: the lower side pad is
    // cut at the underside, the left side meeting it in a square corner, which needs the pad's upper
    // end -(V24 - V56)/2 above the underside and the left foot's inner corner inside the left side.
    const double top = r.V(19) - r.V(18);
    if (SquareLowerLeftCorner(r)) {
        const double padEnd = (r.V(24) - r.V(56)) / 2, footInner = -(r.V(24) - r.V(39)) / 2;
        if (!(padEnd < r.V(18)))
            Refuse("IVTIGH1KT", "the lower side pad, from -(V(24) - V(56))/2 = " + Num(-padEnd) +
                                    " on the left side, must start above the underside -V(18) = " + Num(-r.V(18)) +
                                    ", which cuts it");
        if (!(-r.V(15) < footInner))
            Refuse("IVTIGH1KT", "the underside must leave the left foot a face from the left side -V(15) = " +
                                    Num(-r.V(15)) + " to its inner corner -(V(24) - V(39))/2 = " + Num(footInner));
    }
    const double x24 = r.V(24) / 2, x55 = r.V(55) / 2;
    const double x34 = -(r.V(24) + r.V(39)) / 2, x35 = -x24 + x55, x38 = x24 - x55, x39 = kTopShare * (x24 + x55);
    if (SquareUpperLeftCorner(r)) {
        // A top at or below the pad's lower end (V24 - V56)/2 cuts the whole pad away: the slant from
        // the left boss's corner (-V67, V40 + V41) up to the pad's end meets the top instead, the
        // top pad's face starting there. The boss, and where the notch leaves none the boss's end,
        // must stay below the top.
        if (UpperSidePadGone(r)) {
            const double boss = r.V(40) + r.V(41), low = (r.V(24) - r.V(56)) / 2;
            const double endY = low + (r.V(66) - r.V(15)) / (r.V(67) - r.V(15)) * (boss - low);
            const double below = r.V(67) < r.V(66) ? boss : endY;
            if (!(below < top))
                Refuse("IVTIGH1KT",
                       std::string("the top V(19) - V(18) = ") + Num(top) +
                           ", at or below the upper side pad's lower end (V(24) - V(56))/2 = " + Num(low) +
                           ", cuts the pad away and must lie above the left boss " +
                           (r.V(67) < r.V(66) ? "V(40) + V(41) = " : "end's corner on the slant to -V(66): ") +
                           Num(below));
            // The upper-left rib, at 45 degrees from its end, then ends on the top: its end
            // below it and its sides meeting it, at -(V19 - V18) -+ V36 sin V33, past the cut.
            const double s = std::sin(r.V(33) * kDegToRad), ribEnd = (r.V(34) + r.V(36) / 2) * s;
            const double cut = UpperSidePadCut(r), ribSide = -top - r.V(36) * s;
            if (!(ribEnd < top))
                Refuse("IVTIGH1KT", "the upper-left rib's end, (V(34) + V(36)/2) sin V(33) = " + Num(ribEnd) +
                                        " from the axis, must lie below the top V(19) - V(18) = " + Num(top) +
                                        ", which cuts the upper side pad away");
            if (!(ribSide > cut))
                Refuse("IVTIGH1KT",
                       "the upper-left rib's outer side, at 45 degrees from its end, meets the top "
                       "V(19) - V(18) = " +
                           Num(top) + " at x = " + Num(ribSide) +
                           ": it must meet it inside the slant to the left boss, which the top cuts at "
                           "x = " +
                           Num(cut));
            if (!(cut < x35))
                Refuse("IVTIGH1KT",
                       "the top must leave the left top pad a top face from where it cuts the slant "
                       "to the left boss, x = " +
                           Num(cut) + ", to its inner edge -V(24)/2 + V(55)/2 = " + Num(x35));
        } else if (!(-r.V(15) < x35)) {
            Refuse("IVTIGH1KT", "the top must leave the left top pad a top face from the left side -V(15) = " +
                                    Num(-r.V(15)) + " to its inner edge -V(24)/2 + V(55)/2 = " + Num(x35));
        }
    } else {
        if (!(x34 >= -r.V(15)))
            Refuse("IVTIGH1KT", "the top chamfers must leave the left one inside the left side -V(15) = " +
                                    Num(-r.V(15)) + ": it reaches the top at -(V(24) + V(39))/2 = " + Num(x34));
        if (!(x34 < x35))
            Refuse("IVTIGH1KT",
                   "the top chamfers must leave the left top pad a top face: its edges -(V(24) + V(39))/2 = " +
                       Num(x34) + " and -V(24)/2 + V(55)/2 = " + Num(x35) + " cross");
    }
    if (!(x35 < x38))
        Refuse("IVTIGH1KT",
               "the top chamfers must leave the groove between the top pads open: their inner edges "
               "-V(24)/2 + V(55)/2 = " +
                   Num(x35) + " and V(24)/2 - V(55)/2 = " + Num(x38) + " cross");
    if (!(x38 < x39))
        Refuse("IVTIGH1KT", "the top chamfers must leave the right top pad a top face: its edges V(24)/2 - V(55)/2 = " +
                                Num(x38) + " and 0.98 (V(24)/2 + V(55)/2) = " + Num(x39) + " cross");
}

// A top at or below the step V64 (a flat top) leaves the upper step beyond it, and the upper-right rib's
// sides, at 45 degrees from its end, end on the top: the end's corner nearest the top,
// (V34 + V36/2) s from the axis, must lie below it, and the side farther from the axis must meet it
// inside the right side V16, or the rib stands out of the housing. Every code refuses such a size.
void checkRibUnderTop(const RootRequest& r) {
    const double top = r.V(19) - r.V(18);
    if (top > r.V(64)) return;
    const double s = std::sin(r.V(33) * kDegToRad), end = (r.V(34) + r.V(36) / 2) * s, meet = r.V(36) * s + top;
    if (!(end < top))
        Refuse("IVTIGH1KT", "the upper-right rib's end, (V(34) + V(36)/2) sin V(33) = " + Num(end) +
                                " from the axis, must lie below the top V(19) - V(18) = " + Num(top) +
                                ", which lies at or below the step V(64) = " + Num(r.V(64)));
    if (!(meet < r.V(16)))
        Refuse("IVTIGH1KT",
               "the upper-right rib's upper side, at 45 degrees from its end, meets the top V(19) - "
               "V(18) = " +
                   Num(top) + " at x = V(36) sin V(33) + V(19) - V(18) = " + Num(meet) +
                   ": it must meet it inside the right side V(16) = " + Num(r.V(16)));
}

// The plug, V57 across at V62 above the axis, screws into the housing's face: its upper edge V62 +
// V57/2 above a lower top would stand in the air, which view 7 draws as it stands. Every code
// refuses such a size (a plug beside the face is left out in every code, and needs no rule).
void checkPlugUnderTop(const RootRequest& r) {
    if (!PlugOffFace(PlugFaceOf(r)).empty()) return;
    const double top = r.V(19) - r.V(18), edge = r.V(62) + r.V(57) / 2;
    if (edge > top)
        Refuse("IVTIGH1KT", "the plug at V(62) = " + Num(r.V(62)) + ", V(57) = " + Num(r.V(57)) +
                                " across, reaches V(62) + V(57)/2 = " + Num(edge) +
                                ": it must stay within the top V(19) - V(18) = " + Num(top));
}

// The front views' lower-right rib runs at 45 degrees from its end down to the chamfer from the
// step edge (V52 - V53, -V64) to the foot's outer corner ((V24 + V39)/2, -V18), and its sides end
// where they cross that chamfer's line. A chamfer at 45 degrees runs parallel to them and they never
// meet it: every code refuses that size, so that one size has one answer.
void checkRibChamfer(const RootRequest& r) {
    // A flat underside leaves no chamfer there (see checkRibEnds).
    if (FlatUnderside(r)) return;
    // A lower side that ends on the step line meets no chamfer (see checkRibEnds).
    const double s = std::sin(r.V(33) * kDegToRad);
    if ((r.V(34) - r.V(36) / 2) * s - (r.V(34) + r.V(36) / 2) * s + r.V(64) >= r.V(52) - r.V(53)) return;
    const double across = (r.V(24) + r.V(39)) / 2 - (r.V(52) - r.V(53)), rise = r.V(18) - r.V(64);
    const double scale = std::max({std::fabs(across), std::fabs(rise), 1.0});
    if (std::fabs(across - rise) < 1e-9 * scale)
        Refuse("IVTIGH1KT", "the lower-right rib's sides must end on the chamfer from the step edge V(52) - V(53) = " +
                                Num(r.V(52) - r.V(53)) +
                                " down to the foot's corner (V(24) + V(39))/2 = " + Num((r.V(24) + r.V(39)) / 2) +
                                ": that chamfer runs at 45 degrees, parallel to the ribs: (V(24) + V(39))/2 - V(52) + "
                                "V(53) must differ from V(18) - V(64) = " +
                                Num(rise));
}

// The upper side ends on the step line y0 = -V64. Meeting it before the step edge x0, it ends there
// all the same, the rib's end filling the corner at the step edge: its outline runs back along the
// step line to the edge and down the chamfer to the lower side. That corner lies inside the housing
// where the chamfer runs below the step line, the body's edges V65 from the axis beyond it, and
// the side's end lies above it; from an end on or below it the side meets the line behind the end
// and the rib's outline crosses itself.
void checkRibUpperSide(double upX, double upY, double x0, double y0, double edge) {
    const double stepX = upX + (upY - y0);
    if (stepX >= x0 || (upY > y0 && edge > -y0)) return;
    Refuse("IVTIGH1KT", "the lower-right rib's upper side, at 45 degrees from its end (" + Num(upX) + ", " + Num(upY) +
                            "), meets the step line -V(64) = " + Num(y0) + " at x = " + Num(stepX) +
                            ", before the step edge V(52) - V(53) = " + Num(x0) +
                            ": ending there, the rib fills the corner at the step edge, which needs its end above "
                            "the step line and the body's edge V(65) = " +
                            Num(edge) + " beyond it, or the rib's outline crosses itself");
}

// The lower-right rib's lower side, at 45 degrees from ((V34 - V36/2) s, -(V34 + V36/2) s), closes
// it on the chamfer and its upper side, from ((V34 + V36/2) s, -(V34 - V36/2) s), on the step line
// y = -V64. A lower side crossing the step line at or past the step edge closes it there too (the
// rib meets no chamfer). Else, a lower side meeting the chamfer's line past the foot's corner ends
// on the underside y = -V18 where it crosses it, the foot's corner a corner of the rib's end; a
// crossing before the foot's inner corner (V24 - V39)/2 would run the rib out of the housing
// between the feet. Above the step edge a lower side ends on the chamfer line's continuation, but
// not before the rib's end. An upper side meeting the step line behind its end crosses the rib's
// outline. Every code refuses these sizes.
void checkRibEnds(const RootRequest& r) {
    // A flat underside at or above the step V64 leaves the lower step beyond it: the lower-right
    // rib's sides, at 45 degrees from its end, end on the underside, as the upper ones on a flat
    // top. The end's corner nearest the underside, (V34 + V36/2) s from the axis, must lie above it,
    // and the side farther from the axis must meet it inside the right side V16, or the rib stands
    // out of the housing.
    if (FlatUnderside(r)) {
        const double s = std::sin(r.V(33) * kDegToRad), end = (r.V(34) + r.V(36) / 2) * s, meet = r.V(36) * s + r.V(18);
        if (!(end < r.V(18)))
            Refuse("IVTIGH1KT", "the lower-right rib's end, (V(34) + V(36)/2) sin V(33) = " + Num(end) +
                                    " from the axis, must lie above the underside V(18) = " + Num(r.V(18)) +
                                    ", which lies at or above the step V(64) = " + Num(r.V(64)));
        if (!(meet < r.V(16)))
            Refuse("IVTIGH1KT",
                   "the lower-right rib's upper side, at 45 degrees from its end, meets the underside "
                   "V(18) = " +
                       Num(r.V(18)) + " at x = V(36) sin V(33) + V(18) = " + Num(meet) +
                       ": it must meet it inside the right side V(16) = " + Num(r.V(16)));
        return;
    }
    const double across = (r.V(24) + r.V(39)) / 2 - (r.V(52) - r.V(53)), rise = r.V(18) - r.V(64);
    const double s = std::sin(r.V(33) * kDegToRad), x0 = r.V(52) - r.V(53), y0 = -r.V(64);
    const double lowX = (r.V(34) - r.V(36) / 2) * s, lowY = -(r.V(34) + r.V(36) / 2) * s;
    const double upX = (r.V(34) + r.V(36) / 2) * s, upY = -(r.V(34) - r.V(36) / 2) * s;
    // The lower side (lowX + t, lowY - t) meets the chamfer (x0 + u across, y0 - u rise) at u.
    const double u = ((lowX - x0) + (lowY - y0)) / (across - rise);
    const double meetX = x0 + u * across, meetY = y0 - u * rise;
    const std::string chamfer = "the lower-right rib's lower side, at 45 degrees from its end (" + Num(lowX) + ", " +
                                Num(lowY) + "), meets the chamfer from the step edge (V(52) - V(53), -V(64)) = (" +
                                Num(x0) + ", " + Num(y0) + ") to the foot's corner ((V(24) + V(39))/2, -V(18)) = (" +
                                Num((r.V(24) + r.V(39)) / 2) + ", " + Num(-r.V(18)) + ") at (" + Num(meetX) + ", " +
                                Num(meetY) + ")";
    // A lower side crossing the step line at or past the step edge ends there, as the upper side
    // does, and meets no chamfer.
    if (lowX + lowY - y0 >= x0) {
        checkRibUpperSide(upX, upY, x0, y0, r.V(65));
        return;
    }
    // The lower rib's end lies on the chamfer's line, the housing's outline from the body's lower
    // edge down to the foot's corner. A side meeting that line past the corner, or running away
    // from it below the step edge (meeting it only behind the rib's end), ends on the foot's
    // underside; it enters the foot below the body's lower edge, which must lie past the foot's
    // inner corner, or the rib runs out of the housing between the feet.
    if (meetY < -r.V(18) || (meetY > y0 && !(meetX > lowX))) {
        const double yL = std::fmin(FrontBodyEdge(r), r.V(18)), enterX = lowX + lowY + yL,
                     inner = (r.V(24) - r.V(39)) / 2;
        if (!(enterX > inner))
            Refuse("IVTIGH1KT", chamfer +
                                    ", past the foot's corner or behind its end, and enters the foot below the "
                                    "body's lower edge " +
                                    (r.V(65) < r.V(64) ? "on the step -V(64) = " : "-V(65) = ") + Num(-yL) +
                                    " at x = " + Num(enterX) +
                                    ", which must lie past the foot's inner corner (V(24) - V(39))/2 = " + Num(inner) +
                                    ": the rib would run out of the housing between the feet");
        checkRibUpperSide(upX, upY, x0, y0, r.V(65));
        return;
    }
    if (!(meetX > lowX)) Refuse("IVTIGH1KT", chamfer + ", before its end: the rib's outline would cross itself");
    checkRibUpperSide(upX, upY, x0, y0, r.V(65));
}

// The front views' end face: its flats, V(32) across and V(30) wide, end on the hub circle V(31),
// each flat's edges running from its corner in towards the middle by the hub's radius (none from a
// corner on or inside the circle). Where the edges miss the circle or end before it the face
// cannot be drawn; every code refuses that size (the models and the side views would build it),
// so that a size has one answer.
}  // namespace

void CheckFlatsOnHub(const RootRequest& r) {
    const double hub = r.V(31) / 2, across = r.V(32) / 2, wide = r.V(30) / 2;
    const std::string flats = "the end face's flats, V(32) = " + Num(r.V(32)) + " across and V(30) = " + Num(r.V(30)) +
                              " wide, must end on the hub circle V(31) = " + Num(r.V(31));
    if (!(wide < hub)) Refuse("IVTIGH1KT_VIEW27", flats + ": V(30) must be less than V(31)");
    // Corners on or inside the circle have no edges in to it: the views leave them out.
    if (!ta::CornerOutsideCircle(across, wide, hub)) return;
    // The edges meet the circle -+meet from the middle; one of the two must lie on them.
    const double meet = std::sqrt(hub * hub - wide * wide);
    auto onEdge = [&](double at) { return at >= -across && at <= hub - across; };
    if (!onEdge(-meet) && !onEdge(meet))
        Refuse("IVTIGH1KT_VIEW27", flats + ": their edges, from V(32)/2 = " + Num(across) + " in by V(31)/2, meet it " +
                                       Num(meet) + " from the middle");
}

namespace {

// The TA series' shaft ends (V70 = 0) of the side views end their flats, V30 apart, in an arc of
// radius V44 through their ends, and refuse a radius that cannot reach them; the other codes refuse
// it too, so that a size has one answer.
void checkShaftArc(const RootRequest& r) {
    if (r.view >= 3 && r.view <= 6) return;
    // This family's own shaft ends round a radius short of V30/2 into the flats' corners instead.
    if (r.V(70) == 0 && r.V(44) < r.V(30) / 2)
        Refuse("IVTIGH1KT", "the TA shaft ends' arc radius V(44) = " + Num(r.V(44)) + " is less than V(30)/2 = " +
                                Num(r.V(30) / 2) + ": the arc must reach the ends of the flats (V(70) = 0)");
    // This family's own shaft ends (V70 not 0) take tangents from their corners (V47, V31/2) and
    // (V47, V30/2) to the key circle 0.7 V46 in radius about ((V14 - V25)/2 - V46, V45): a corner
    // inside it has none, and the side views refuse it.
    if (r.V(70) == 0) return;
    const double kx = (r.V(14) - r.V(25)) / 2 - r.V(46), keyRadius = kSingle0p7 * r.V(46);
    for (const double y : {r.V(31) / 2, r.V(30) / 2})
        if (!(std::hypot(r.V(47) - kx, y - r.V(45)) > keyRadius))
            Refuse("IVTIGH1KT", "the key circle of radius 0.7 V(46) = " + Num(keyRadius) +
                                    " about ((V(14) - V(25))/2 - V(46), V(45)) = (" + Num(kx) + ", " + Num(r.V(45)) +
                                    ") must leave the shaft ends' corners (V(47), V(31)/2) and (V(47), V(30)/2) "
                                    "outside it (V(47) = " +
                                    Num(r.V(47)) + ", V(31) = " + Num(r.V(31)) + ", V(30) = " + Num(r.V(30)) +
                                    "): their tangents to it start there");
}

bool gh1Dispatch(RootRequest& r) {
    checkLeftRib(r);
    checkShaftArc(r);
    CheckValueRules("IVTIGH1KT", r.v, r.view, kGh1Rules);
    checkRibChamfer(r);
    if (r.view == 1) CheckValueRules("IVTIGH1KT", r.v, r.view, kGh1ModelRules);
    if (r.code == 11) CheckValueRules("IVTIGH1KT", r.v, r.view, kGh1DetailedRules);
    // The coloured model's end plate runs V25 wide between its notches (the middle plate filling
    // that width where the covers would be too thin): thinner than the file's precision it is
    // written invalid, and every code refuses that size.
    if (r.code != 11)
        RequireThickness("IVTIGH1KT", "the housing's width along the shaft V25", r.V(25),
                         "distance of the shaft ends' tips V14", r.V(14));
    if (r.code != 13) CheckFlatsOnHub(r);  // the simplified model, after its own rules
    Gh1Drawing d{r, ShortText(r, 74, 3)};
    static const char* const kViews[] = {"IVTIGH1KT_VIEW2", "IVTIGH1KT_VIEW3", "IVTIGH1KT_VIEW4",
                                         "IVTIGH1KT_VIEW5", "IVTIGH1KT_VIEW6", "IVTIGH1KT_VIEW7"};
    if (r.view >= 2 && r.view <= 7) {
        CheckColouredHousing(r, kViews[r.view - 2]);
        // The flange's holes, which the models drill, inside the hub: one answer for a size.
        CheckFlangeHoles(r, d.code, kViews[r.view - 2]);
    }
    // The front views' top, after the housing's outline rules that the models check too.
    if (r.view == 1) CheckColouredHousing(r, r.mode == 1 ? "IVTIGH1KT_SOLID11" : "IVTIGH1KT_SOLID13");
    checkRibEnds(r);
    checkTopChamfers(r);
    checkRibUnderTop(r);
    checkPlugUnderTop(r);
    // The tapped holes in the pads the code drills, which the coloured model checks after its
    // housing, after the rules above: the same answer in every code.
    if (r.code != 11) CheckPadHoles(r, d.code, "IVTIGH1KT");
    // The coloured model's outlines and slots, which it checks as it builds them.
    if (r.view >= 2 && r.view <= 7) CheckColouredOutlines(r, kViews[r.view - 2]);
    switch (r.view) {
    case 1:
        if (r.mode == 1)
            IVTIGH1KT_VIEW11(Origin3d(), r, d.code);
        else
            IVTIGH1KT_VIEW13(Origin3d(), r, d.code);
        return true;
    case 2:
    case 7: d.front(r.view == 7); return true;
    case 3: d.view3(); return true;
    case 4: d.view4(); return true;
    case 5: d.view5(); return true;
    case 6: d.view6(); return true;
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ti

void IVTIGH1KT(TIVREND_FAMILY_ROOT_ARGS) {
    (void)textLength;
    tivrend::ti::RunTiRoot("IVTIGH1KT", control, values, texts, status, tivrend::ti::gh1Prepare,
                           tivrend::ti::gh1Dispatch);
}
