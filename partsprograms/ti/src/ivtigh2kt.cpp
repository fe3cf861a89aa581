// IVTIGH2KT: the root of the gear unit whose housing carries a middle band with a lug at each end,
// a side component on each band face and two hexagon bodies at its left end. The position code
// POS3 = PartTexts(97)(1:3) names the band faces with the flange face (views 2 and 7) and the
// pockets (views 3 to 6), and " 8 " and "6L " add the hexagon bodies; POS2 = PartTexts(96)(1:2)
// "60" selects the second form of the shaft end.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtigh2kt_foot_holes.h"
#include "ivtigh2kt_models.h"
#include "ivtigh2kt_views.h"
#include "outline_slots.h"
#include "tessaron/entrypoints.h"
#include "ti_constants.h"
#include "ti_root.h"
#include "ti_solids.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

bool hexagonBodies(std::string_view c) { return OneOf(c, {" 8 ", "6L "}); }
bool flangeFront(std::string_view c) { return OneOf(c, {"7VH", " 8 ", "7V "}); }
bool flangeRear(std::string_view c) { return OneOf(c, {"7VH", " 8 ", "7H "}); }

// The construction points the root makes before the view split (so before any turn).
struct Gh2Points {
    int32_t o = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0, ph = 0;
    int32_t a[7]{}, b[19]{}, f[3]{}, h[9]{}, k[9]{};
};
Gh2Points g_gh2Points;

void gh2Prepare(RootRequest& r) {
    using draw2d::at;
    Gh2Points& p = g_gh2Points;
    const double V14 = r.V(14), V15 = r.V(15), V18 = r.V(18), V19 = r.V(19), V27 = r.V(27), V28 = r.V(28),
                 V94 = r.V(94), V99 = r.V(99);
    p.o = r.origin;
    p.p4 = at(p.o, -V14 / 2, 0);
    p.p5 = at(p.o, V14 / 2, 0);
    p.p3 = at(p.o, 0, V14 / 2);
    p.p6 = at(p.o, 0, -V14 / 2);
    p.ph = at(p.o, r.V(87), -r.V(88));
    p.a[1] = AbsolutePoint(0, -V18 + V19 + 3);
    p.a[2] = AbsolutePoint(0, -V18 - 3);
    // (Across C1, or across the plate V38 where C1 lies hidden inside it.)
    p.a[3] = AbsolutePoint(-std::fmax(r.V(37), r.V(38)) / 2, 0);
    p.a[4] = AbsolutePoint(std::fmax(r.V(37), r.V(38)) / 2, 0);
    p.a[5] = AbsolutePoint(-r.V(40) / 2 - 3, -r.V(41));
    p.a[6] = AbsolutePoint(r.V(40) / 2 + 3, -r.V(41));
    // The centre-line ends of the side views (B1 .. B8) and of the views 3 and 6 (B9 .. B16).
    for (int v = 0; v < 2; ++v) {
        const int32_t base = v == 0 ? p.p4 : p.p5;
        int32_t* b = p.b + 1 + 4 * v;
        b[0] = at(base, -V14 / 2 - 3, 0);
        b[1] = at(base, V14 / 2 + 3, 0);
        b[2] = at(base, 0, -V18 + V19 + 3);
        b[3] = at(base, 0, -V18 - 3);
    }
    for (int v = 0; v < 2; ++v) {
        const int32_t base = v == 0 ? p.p3 : p.p6;
        int32_t* b = p.b + 9 + 4 * v;
        b[0] = at(base, -V15 - 3, 0);
        b[1] = at(base, r.V(16) + 3, 0);
        b[2] = at(base, 0, -V14 / 2 - 3);
        b[3] = at(base, 0, V14 / 2 + 3);
    }
    p.b[17] = at(p.p5, -V14 / 2 - 3, -r.V(26));
    p.b[18] = at(p.p5, V14 / 2 + 3, -r.V(26));
    p.f[1] = at(p.o, -V14 / 2 - r.V(17) / 2, -V18 + r.V(22) / 2);
    p.f[2] = at(p.o, -V14 / 2 + r.V(17) / 2, -V18 + r.V(22) / 2);
    const double hexagon[9][2] = {{0, 0},
                                  {-V15, V27},
                                  {-V15, -V28},
                                  {V15, V27},
                                  {V15, -V28},
                                  {-V15, V14 / 2 + V94 / 2},
                                  {-V15, V14 / 2 - V94 / 2},
                                  {-V15, -V14 / 2 + V94 / 2},
                                  {-V15, -V14 / 2 - V94 / 2}};
    for (int i = 1; i <= 4; ++i) p.h[i] = at(p.o, hexagon[i][0], hexagon[i][1]);
    for (int i = 1; i <= 4; ++i) p.k[i] = at(p.o, hexagon[i][0] + (i <= 2 ? V99 / 2 : -V99 / 2), hexagon[i][1]);
    for (int i = 5; i <= 8; ++i) p.h[i] = at(p.o, hexagon[i][0], hexagon[i][1]);
    for (int i = 5; i <= 8; ++i) p.k[i] = at(p.h[i], V99 / 2, 0);
}

// The code with "7H " and "7V " exchanged, any other kept.
std::string exchanged(std::string_view code) {
    if (code == "7H ") return "7V ";
    if (code == "7V ") return "7H ";
    return std::string(code);
}

// One request's drawing: the values by address and the two codes.
struct Gh2Drawing {
    RootRequest& r;
    std::string_view pos3, pos2;
    int32_t W = 1, F = 1;
    double* v(int32_t k) { return r.v.at(k); }

    // The centre lines between the pairs of points, in font 5 and width 2.
    static void centreLines(std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
        const int32_t group = draw2d::openGroup();
        draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth);
        for (const auto& [a, b] : pairs) draw2d::line(a, b);
        draw2d::setDefaults(1, 1);
        draw2d::closeGroup(group);
        draw2d::fix(group);
    }

    // The two hexagon bodies seen from the side at the points, with their centre lines; the upper
    // one (the first of views 2 and 7) left out where its hole lies wholly above the top.
    void hexagons(int i, int j) {
        const bool front = i == 1 || i == 3;
        for (int n : {i, j}) {
            if (front && n == i && (Gh2UpperHolesAbove(r) || Gh2UpperHolesCut(r))) continue;
            int32_t width = 2, font = 4, at = g_gh2Points.h[n], group = 0;
            double core = kSingle0p84 * r.V(95), chamfer = 120, turn = 90;
            HEX_SIDE_VIEW(&width, &font, &at, v(95), &core, v(98), v(99), &chamfer, &turn, &group);
            draw2d::fix(group);
        }
        for (int n : {i, j}) {
            if (front && n == i && (Gh2UpperHolesAbove(r) || Gh2UpperHolesCut(r))) continue;
            int32_t at = g_gh2Points.k[n], mode = 1, font = draw2d::kCentreFont, width = draw2d::kCentreWidth;
            double hx = r.V(99) / 2 + 3, hy = 0;
            LIN_CENTER_CROSS(&at, &hx, &hy, &mode, &font, &width);
        }
    }

    void view45(int32_t base, int32_t view) {
        IVTIGH2KT_VIEW45(&W, &F, &base, v(18), v(25), v(22), v(50), v(38), v(14), v(13), v(12), v(19), v(63), v(62),
                         v(51), v(36), v(73), v(75), v(61), v(60), v(67), v(66), v(28), v(65), v(27), v(55), v(89),
                         v(17), v(21), &view, pos3);
    }
    void lug(int32_t base) {
        IVTIGH2KT_VIEW345(&W, &F, &base, v(50), v(38), v(14), v(72), v(71), v(70), v(69), v(67), v(68), v(51), v(89));
    }
    void view36(int32_t base, std::string_view code) {
        // The spigot edges seen from above where the recess sides end (SpigotCorner).
        double v57 = 2 * SpigotCorner(r.v).x;
        IVTIGH2KT_VIEW36(&W, &F, &base, v(16), v(50), v(38), v(12), v(14), v(13), v(75), v(15), v(51), v(89), &v57,
                         v(62), v(63), v(61), v(58), v(59), v(82), v(54), v(83), v(60), v(81), v(93), v(79), v(78),
                         code, pos2);
    }
    void view36b(int32_t base, std::string_view code) {
        IVTIGH2KT_VIEW36_B(&W, &F, &base, v(16), v(50), v(45), v(46), v(18), v(76), v(85), v(25), v(38), v(14), v(13),
                           v(12), v(62), v(63), v(51), v(89), v(78), v(77), v(79), v(58), v(61), v(64), v(60), v(37),
                           v(93), code, footCrease(), {r.V(17), r.V(21), r.V(23), r.V(24)});
    }
    // The foot holes as the front views see them on the foot's faces across the view: open as
    // notches where they reach past those faces (Across), none wholly past them (Beyond).
    FootHolePlace frontFootHoles() const {
        const FootHolePlace place = FootHoleReachOf(r.V(25), r.V(17), r.V(21)).place;
        if (place == FootHolePlace::Across && !FootHoleDrawnOpen(r.V(25), r.V(17), r.V(21)))
            return FootHolePlace::Inside;
        return place;
    }
    // Where the coloured model's lower outline meets the right foot's edge: on the foot's edge line
    // V45/2 + V46, but where the lower side's end V16 - V79 lies inside that line and the end face
    // V35 + V26 lies below the side V76, the slant (or the end face's level beyond it) falling to
    // the foot's edge from (V45/2 + V46, -V76) to ((V45 + V46 + V47)/2, -V18) meets it there.
    double footCrease() const {
        const double xs = r.V(45) / 2 + r.V(46), x79 = r.V(16) - r.V(79), x78 = r.V(16) - r.V(78),
                     face = r.V(35) + r.V(26);
        if (!(x79 < xs && face > r.V(76))) return xs;
        const double ux = x78 - x79, uy = r.V(76) - face, vx = (r.V(45) + r.V(46) + r.V(47)) / 2 - xs,
                     vy = r.V(76) - r.V(18);
        const double w = -uy * (xs - x79) / (uy * vx - ux * vy), xq = xs + w * vx;
        return xq <= x78 ? xq : xs + vx * (face - r.V(76)) / (r.V(18) - r.V(76));
    }

    // The lower side's start as the coloured model builds it (see Gh2SideCrossing).
    Gh2SideCrossing sideCrossing() const {
        const double xs = r.V(45) / 2 + r.V(46), x79 = r.V(16) - r.V(79), x78 = r.V(16) - r.V(78),
                     face = r.V(35) + r.V(26), v76 = r.V(76);
        if (x79 < xs && face < v76) {
            if (!(x78 > xs)) return {false, xs, -v76};
            return {true, xs, -v76 + (v76 - face) * (xs - x79) / (x78 - x79)};
        }
        if (x79 < xs && face > v76) {
            const double ux = x78 - x79, uy = v76 - face, vx = (r.V(45) + r.V(46) + r.V(47)) / 2 - xs,
                         vy = v76 - r.V(18);
            const double w = -uy * (xs - x79) / (uy * vx - ux * vy);
            if (xs + w * vx <= x78) return {true, xs + w * vx, -v76 + w * vy};
            return {false, x79, -v76};
        }
        return {true, x79, -v76};
    }

    void view4() {
        CheckFootPlate("IVTIGH2KT_VIEW45", r);
        CheckSimplifiedFootPlate("IVTIGH2KT", r);
        const Gh2Points& p = g_gh2Points;
        view45(p.p4, 4);
        lug(p.p4);
        Turn(180);
        lug(p.p4);
        Turn(-180);
        centreLines({{p.b[1], p.b[2]}, {p.b[3], p.b[4]}});
        if (hexagonBodies(pos3)) {
            int32_t base = p.p4;
            // (Upper holes wholly above where the left chamfer ends on the end face are not there.)
            double top = Gh2UpperHolesCut(r) ? Gh2LeftFaceTop(r) : r.V(19) - r.V(18);
            IVTIGH2KT_VIEW4(&W, &F, &base, v(94), v(28), v(27), v(95), &top);
        }
        // (Foot holes wholly past the foot's edge are none, nor are their axes.)
        if (FootHoleReachOf(r.V(25), r.V(17), r.V(21)).place != FootHolePlace::Beyond)
            for (int32_t f : {p.f[1], p.f[2]}) draw2d::centreLine(f, 0, r.V(22) / 2 + 3, 3);
    }

    void view5() {
        CheckFootPlate("IVTIGH2KT_VIEW45", r);
        CheckSimplifiedFootPlate("IVTIGH2KT", r);
        const Gh2Points& p = g_gh2Points;
        Mirror(180);
        view45(p.p5, 5);
        Mirror(-180);
        lug(p.p5);
        Mirror(180);
        lug(p.p5);
        Mirror(-180);
        r.nextViewValue();
        int32_t base = p.p5;
        if (pos2 == "60")
            IVTIGH2KT_VIEW5_B(&W, &F, &base, v(74), v(31), v(33), v(32), v(34), v(80));
        else
            IVTIGH2KT_VIEW5(&W, &F, &base, v(26), v(35), v(33), v(31), v(55), v(32), v(51), v(61), v(80), v(89));
        centreLines({{p.b[5], p.b[6]}, {p.b[7], p.b[8]}, {p.b[17], p.b[18]}});
    }

    void view3() {
        CheckFootPlate("IVTIGH2KT_VIEW36_B", r);
        CheckSimplifiedFootPlate("IVTIGH2KT", r);
        const Gh2Points& p = g_gh2Points;
        view36b(p.p3, exchanged(pos3));
        r.nextViewValue();
        view36(p.p3, pos3);
        Turn(270);
        lug(p.p3);
        Turn(-270);
        Turn(90);
        lug(p.p3);
        Turn(-90);
        centreLines({{p.b[9], p.b[10]}, {p.b[11], p.b[12]}});
        if (hexagonBodies(pos3)) {
            hexagons(5, 6);
            topNotches();
        }
    }

    // The upper holes opening on the top (checkGh2Sizes) show their notches from above: the top
    // face's edges along each from the end face -V15 over the drilling depth V99, and its end there.
    void topNotches() {
        const double notch = Gh2TopNotch(r);
        if (!(notch > 0)) return;
        const double w = notch / 2, depth = r.V(99);
        std::vector<int32_t> corners;
        for (int n : {5, 6})
            for (auto [dx, dy] : {std::pair{0.0, -w}, {depth, -w}, {depth, w}, {0.0, w}})
                corners.push_back(draw2d::at(g_gh2Points.h[n], dx, dy));
        const int32_t group = draw2d::openGroup();
        for (size_t k = 0; k < corners.size(); k += 4)
            for (size_t j = 0; j < 3; ++j) draw2d::line(corners[k + j], corners[k + j + 1]);
        draw2d::closeGroup(group);
        draw2d::fix(group);
    }

    void view6() {
        CheckFootPlate("IVTIGH2KT_VIEW36_B", r);
        CheckSimplifiedFootPlate("IVTIGH2KT", r);
        const Gh2Points& p = g_gh2Points;
        view36(p.p6, exchanged(pos3));
        r.nextViewValue();
        view36b(p.p6, pos3);
        int32_t base = p.p6;
        IVTIGH2KT_VIEW6(&W, &F, &base, v(24), v(17), v(21), v(23), v(25));
        centreLines({{p.b[13], p.b[14]}, {p.b[15], p.b[16]}});
        if (hexagonBodies(pos3)) hexagons(7, 8);
    }

    // The flange holes as the coloured model drills them into the side plate at this end, from
    // 90 - V29 degrees about the axis in the view (the model's angles run the other way from +y),
    // held by the plate the view draws: none where the view shows no flange face or its table
    // holds no such count.
    Gh2FlangeHoles flangeHoles(bool shown) const {
        Gh2FlangeHoles f = Gh2DrawnPlate(r.v);
        f.thread = r.V(20) / 2;
        f.core = kGh2FlangeCore * r.V(20) / 2;
        const double count = std::trunc(r.V(30));
        if (!shown || !(count >= 1 && count <= 8)) return f;
        const double step = 360 / count, first = 90 - r.V(29), ring = r.V(11) / 2;
        for (int k = 0; k < static_cast<int>(count); ++k) {
            const double angle = first + k * step;
            const double x = ring * std::cos(angle * kDegToRad), y = ring * std::sin(angle * kDegToRad);
            f.holes.push_back({x, y, k * step, Gh2DrawnHoleFit(f, x, y, f.thread)});
        }
        return f;
    }

    // Views 2 and 7 (view 7 is view 2 mirrored, with the hexagon end view of the plug).
    void front(bool rear) {
        const Gh2Points& p = g_gh2Points;
        int32_t o = p.o;
        if (rear) Mirror(180);
        const Gh2FlangeHoles flange = flangeHoles(rear ? flangeRear(pos3) : flangeFront(pos3));
        double v49 = Gh2InnerLeftEdge(r);
        IVTIGH2KT_VIEW27(&W, &F, &o, v(24), v(18), v(15), v(45), v(75), &v49, v(28), v(65), v(27), v(36), v(63), v(55),
                         v(76), v(85), v(74), v(62), v(19), v(82), v(80), v(83), v(54), v(26), v(35), v(32), v(46),
                         v(16), v(56), v(60), v(50), v(61), v(59), v(66), v(37), v(58), v(41), v(40), v(43), v(42),
                         v(38), v(39), v(52), v(81), v(22), v(78), v(79), v(91), v(89), v(31), v(33), pos2, v(21),
                         v(23), sideCrossing(), flange, frontFootHoles());
        // View 7 shows the screw's head end-on, left out where the models go without the screw.
        if (rear) r.nextViewValue();
        if (rear && Gh2ScrewApart(r.v).empty()) {
            const bool large = r.V(86) == 24;
            double d1 = large ? 36.0 : 30.0, d0 = 0.0, s = large ? 19.0 : 17.0;
            int32_t ph = p.ph, withLines = 1, one = 1, lineWidth = 2;
            HEX_END_VIEW(&d1, &d0, &s, &ph, &withLines, &one, &one, &lineWidth);
        }
        if (rear ? flangeRear(pos3) : flangeFront(pos3)) {
            double angle = 90 - r.V(29);
            IVTIGH2KT_VIEW27_B(&W, &F, &o, v(12), v(11), v(20), v(30), &angle, flange);
        }
        centreLines({{p.a[1], p.a[2]}, {p.a[3], p.a[4]}, {p.a[5], p.a[6]}});
        if (hexagonBodies(pos3)) rear ? hexagons(3, 4) : hexagons(1, 2);
        if (rear) Mirror(-180);
    }
};

// Sizes the views draw a circle, arc, mirror line or outline side of: at 0 the 2D routines fail.
const ValueRule kGh2Rules[] = {
    {11, "the flange's bolt circle", '>', "0", InViews({2, 7})},
    {12, "the flange circle", '>', "0", InViews({2, 7})},
    {20, "the flange holes", '>', "0", InViews({2, 7})},
    {40, "the lower circle", '>', "0", InViews({2, 7})},
    {14, "the middle band", '>', "0", InViews({3, 6})},
    // The top face V51 lies between the covers, (V31 - V51)/2 thick on either side of it (the
    // cylinders in their bores as long): it needs V51 below the housing's width V31, in every code
    // (views 4 and 5 draw it inside the body V31, the detailed model's covers had no thickness).
    {51, "the top face's width", '<', "V(31)"},
    {38, "the circle C2", '>', "0", InViews({3, 6})},
    {51, "the top face's width", '>', "0", InViews({3, 4, 5, 6})},
    {21, "the foot holes", '>', "0", InViews({6})},
    {19, "the overall height", '>', "0", InViews({4, 5})},
    {22, "the foot's thickness", '>', "0", InViews({4, 5})},
    {50, "the housing walls' width", '>', "0", InViews({4, 5})},
    {61, "the bore area's width", '>', "0", InViews({4, 5})},
    {65, "the left boss's height", '>', "0", InViews({4, 5})},
    {67, "the band end between the lobes", '>', "0", InViews({3, 4, 5})},
    // The arc runs through the band end's two corners V67 apart (in every code, as above).
    {68, "the arc across the band end", '>', "V(67)/2"},
    // The side components' ribs, V36 wide, end where they meet the plate's circle V38 (in every
    // code, as above: the front views' rib edges miss that circle too).
    {36, "the left cover's height", '<', "V(38)"},
    {70, "the lobes", '>', "0", InViews({3, 4, 5})},
    {95, "the hexagon bodies", '>', "0", InViews({4})},
};

// Sizes of the models' solids: at the kernel's tolerance a solid is not built or comes out flat;
// some at 0 build without the feature. These rules hold in both models (the simplified one reads
// these values as the detailed one does).
const ValueRule kGh2ModelRules[] = {
    {11, "the flange's bolt circle", '>', "0.001"},
    {12, "the flange circle", '>', "0.001", 0, true},
    {20, "the flange holes", '>', "0.001"},
    {21, "the foot holes", '>', "0.001"},
    {22, "the foot's thickness", '>', "0.001"},
    {23, "the first foot hole's place", '>', "0.001"},
    {24, "the second foot hole's distance", '>', "0.001"},
    {31, "the housing's thickness across the band", '>', "0"},
    {36, "the left cover's height", '>', "0.001"},
    {40, "the lower circle", '>', "0.001"},
    {47, "the second foot's length", '>', "0.001"},
    {48, "the first foot's length", '>', "0.001"},
    {50, "the housing walls' width", '>', "0.001"},
    {86, "the hexagon bodies' size", '>', "0.001"},
    {94, "the hexagon bodies' distance", '>', "0.001", 0, true},
    {95, "the hexagon bodies", '>', "0.001"},
};

// The rules of the detailed model alone.
const ValueRule kGh2DetailedRules[] = {
    {13, "the pockets' depth", '>', "0.001"},
    {16, "the shaft end's face", '>', "0.001"},
    {17, "the foot holes' distance", '>', "0.001", 0, true},
    {32, "the shoulder's height", '>', "0.001"},
    {45, "the right foot's edge", '>', "0.001"},
    {46, "the right foot's edge", '>', "0.001"},
    {49, "the inner left edge", '>', "0.001"},
    {51, "the top face's width", '>', "0.001"},
    {52, "the edges beside the circles", '>', "0.001"},
    {56, "the vertical edges' end", '>', "0.001"},
    {57, "the spigot edge", '>', "0.001"},
    {58, "the inner vertical edges' distance", '>', "0.001", 0, true},
    {59, "the outer vertical edges' distance", '>', "0.001"},
    {61, "the bore area's width", '>', "0.001"},
    {63, "the top's width", '>', "0"},
    {64, "the spigot edge of views 3 and 6", '>', "0.001"},
    {65, "the left boss's height", '>', "0.001"},
    {66, "the bore area's edge", '>', "0.001"},
    {76, "the inner edges' start", '>', "0.001"},
    {99, "the longer hexagon body's length", '>', "0.001"},
};

// Top corners below the top level V55 leave the upper part no side on the right: the chamfer from
// the top face's corner (V62/2, V19 - V18) at 45 degrees down towards (V63/2, its corner) ends
// where it meets the side's edge from (V63/2, V55) in to the shaft end's corner (V16 - V82, V80).
// A chamfer passing below that corner runs on across the shaft end's edges: the outline crosses
// itself (the front views drew it so, the simplified model refused it). Every code refuses it.
void checkGh2ChamferEnd(const RootRequest& r) {
    const double top = r.V(19) - r.V(18), face = Gh2TopFace(r), corner = top - (r.V(63) - face) / 2;
    const double x24 = r.V(16) - r.V(82), y24 = ShortText(r, 96, 2) == "60" ? r.V(55) : r.V(80);
    // (A top level on the top leaves the upper part no side to meet: the chamfers run down from it.)
    if (!(face < r.V(63) && corner < r.V(55) && r.V(55) < top && x24 < r.V(63) / 2)) return;
    // (Through the shaft end's corner itself, the chamfer would end on that corner: the views'
    // outline and the simplified model's run back over it.)
    if (const auto cut =
            outline::segmentCrossing({face / 2, top}, {r.V(63) / 2, corner}, {r.V(63) / 2, r.V(55)}, {x24, y24});
        cut && std::hypot(cut->x - x24, cut->y - y24) > 1e-9 * std::max(1.0, std::hypot(x24, y24)))
        return;
    Refuse("IVTIGH2KT",
           "the top corners' chamfers from the top face " + Gh2TopFaceName(r) + " = " + Num(face) +
               " at the top V(19) - V(18) = " + Num(top) + " down to " + Num(corner) +
               " at the upper part's sides V(63) = " + Num(r.V(63)) + ", below the top level V(55) = " + Num(r.V(55)) +
               ", must meet the side's edge from there to the shaft end's corner x = V(16) - V(82) = " + Num(x24) +
               ", y = " + Num(y24) + " above that corner");
}

// With the top corners below the top level the chamfer on the right ends on the edge up from the
// shaft end's corner (V16 - V82, V80) to (V63/2, V55); meeting it nowhere, the side drops from V55
// to its corner: the shaft end's level V80 running in from V16 - V83 to V16 - V82 across it would
// have the outline cross itself (the simplified model refused it, the views drew it crossed).
void checkGh2RightSideDrop(const RootRequest& r) {
    if (const double top = r.V(19) - r.V(18), sideTop = top - (r.V(63) - Gh2TopFace(r)) / 2;
        Gh2TopFace(r) < r.V(63) && sideTop < r.V(55) &&
        !outline::segmentCrossing({Gh2TopFace(r) / 2, top}, {r.V(63) / 2, sideTop}, {r.V(16) - r.V(82), r.V(80)},
                                  {r.V(63) / 2, r.V(55)}) &&
        outline::segmentCrossing({r.V(63) / 2, r.V(55)}, {r.V(63) / 2, sideTop}, {r.V(16) - r.V(83), r.V(80)},
                                 {r.V(16) - r.V(82), r.V(80)}) &&
        r.V(80) > sideTop + kKernelTolerance && r.V(80) < r.V(55) - kKernelTolerance)
        Refuse("IVTIGH2KT",
               "the upper part's side V(63)/2 = " + Num(r.V(63) / 2) + ", from the top level V(55) = " + Num(r.V(55)) +
                   " down to its corner V(19) - V(18) - (V(63) - V(62))/2 = " + Num(sideTop) +
                   ", must not cross the shaft end's level V(80) = " + Num(r.V(80)) + " from x = V(16) - V(83) = " +
                   Num(r.V(16) - r.V(83)) + " in to V(16) - V(82) = " + Num(r.V(16) - r.V(82)));
    // So too the shaft end's edges from that level out to the face: the slant down from V16 - V83
    // (V16 - V81 in the second form) to the face's chamfer V16 - V54 at the end face's level, and
    // that level on to the face, crossing the side between its ends (the simplified model refused
    // it, the views drew it crossed; the coloured model built it).
    const double top = r.V(19) - r.V(18), face = Gh2TopFace(r), sideTop = top - (r.V(63) - face) / 2;
    const bool second = ShortText(r, 96, 2) == "60";
    const outline::Point corner{r.V(16) - r.V(82), second ? r.V(55) : r.V(80)},
        level{second ? r.V(16) - r.V(81) : r.V(16) - r.V(83), r.V(80)},
        chamfer{r.V(16) - r.V(54), second ? r.V(80) : r.V(32) - r.V(35) - r.V(26)}, end{r.V(16), chamfer.y};
    const outline::Point side0{r.V(63) / 2, r.V(55)}, side1{r.V(63) / 2, sideTop};
    // (Where two edges truly cross, not where one ends on the other.)
    const auto across = [](outline::Point a0, outline::Point a1, outline::Point b0, outline::Point b1) {
        const auto k = outline::segmentCrossing(a0, a1, b0, b1);
        if (!k) return false;
        for (const outline::Point& e : {a0, a1, b0, b1})
            if (std::hypot(k->x - e.x, k->y - e.y) <= kKernelTolerance) return false;
        return true;
    };
    // (A chamfer crossing the edge from the side's top in to the shaft end's corner, or running
    // through that corner, ends there: the side is left out.)
    if (!(face < r.V(63) && sideTop < r.V(55))) return;
    if (const auto k = outline::segmentCrossing({face / 2, top}, {r.V(63) / 2, sideTop}, corner, side0);
        k && std::hypot(k->x - face / 2, k->y - top) > kKernelTolerance &&
        std::hypot(k->x - r.V(63) / 2, k->y - sideTop) > kKernelTolerance &&
        std::hypot(k->x - side0.x, k->y - side0.y) > kKernelTolerance)
        return;
    for (const auto& [a, b, name] :
         {std::tuple{level, chamfer, "the slant from x = "}, {chamfer, end, "the level from x = "}})
        if (across(side0, side1, a, b))
            Refuse("IVTIGH2KT", "the upper part's side V(63)/2 = " + Num(r.V(63) / 2) +
                                    ", from the top level V(55) = " + Num(r.V(55)) +
                                    " down to its corner V(19) - V(18) - (V(63) - V(62))/2 = " + Num(sideTop) +
                                    ", must not cross the shaft end's edges: " + name + Num(a.x) + ", y = " + Num(a.y) +
                                    " to x = " + Num(b.x) + ", y = " + Num(b.y) + " crosses it");
}

// The rules one code finds in its own construction that hold for the part whatever the code draws,
// so that a size gets one answer: the lobes of views 3 to 5 (which check them themselves), the
// holes the models drill on V11 into the side plate V38, the coloured model's spigot recess sides
// that must meet the top corners (it checks them itself), the top face on the upper part, the foot plate that views 3
// to 6 and the simplified model draw holding the foot holes (the front views show neither), the side plate's flat
// inside the plate's circle.
void checkGh2Sizes(const RootRequest& r) {
    if (r.view == 2 || r.view == 7) CheckFootPlate("IVTIGH2KT", r);
    if (r.view < 3 || r.view > 5)
        CheckLugLobes("IVTIGH2KT_VIEW345", r.V(67), r.V(69), r.V(70), r.V(71), r.V(50), r.V(38), r.V(14), r.V(72),
                      r.V(51));
    if (r.view != 1) RequirePlateHoleRing("IVTIGH2KT", r.V(20), r.V(11), r.V(38));
    // The screw head V86 across at (-V87, -V88) lies on its side below the housing: lower than its
    // radius V86/2 under the underside V18, it no longer reaches the housing and stands apart.
    if (!(r.V(88) <= r.V(18) + r.V(86) / 2))
        Refuse("IVTIGH2KT", "the screw at V88 = " + Num(r.V(88)) + " must not lie lower than the underside V18 = " +
                                Num(r.V(18)) + " plus its head's radius V86/2 = " + Num(r.V(86) / 2) +
                                ": below it the head no longer reaches the housing");
    // The position codes " 8 ", "6L " and "1L " put hexagon bodies V95 into the end-face pads V65
    // high: a hole as high as its pad cuts it apart (the coloured model did not build the pads).
    if (const std::string_view pos3 = ShortText(r, 97, 3);
        (pos3 == " 8 " || pos3 == "6L " || pos3 == "1L ") && !(r.V(95) < r.V(65)))
        Refuse("IVTIGH2KT", "the hexagon bodies' holes V95 = " + Num(r.V(95)) +
                                " must be narrower than the end-face pads V65 = " + Num(r.V(65)) +
                                " that hold them: the holes would cut the pads apart");
    // The hexagon bodies sit on the end faces' pads, V65 high about y = V27 and y = -V28. The upper
    // pad reaching past the housing's top V19 - V18 is cut there (it ends on the top face) in the
    // side views and both models; starting at the top or above it, it has nothing left, and the
    // hexagon bodies above it would stand in the air. Its holes V95 about V27 reaching past the top
    // open there: the top face is notched down round them (view 4 cuts their circles at the top,
    // view 3 draws the notches from above).
    // A hole just touching the top leaves a wall of no width, one wholly above it no hole, and the
    // two notches must stay apart across the top. A lower pad standing past the underside -V18
    // leaves the body in the air in the front views, and the coloured model's plate outline runs
    // back over itself round it.
    const double top = r.V(19) - r.V(18);
    if (!(r.V(27) - r.V(65) / 2 < top))
        Refuse("IVTIGH2KT", "the upper hexagon bodies' pad, V(65) = " + Num(r.V(65)) + " high about V(27) = " +
                                Num(r.V(27)) + ", must start below the top V(19) - V(18) = " + Num(top) +
                                ": V(27) - V(65)/2 = " + Num(r.V(27) - r.V(65) / 2));
    if (const std::string_view pos3 = ShortText(r, 97, 3); pos3 == " 8 " || pos3 == "6L " || pos3 == "1L ") {
        const std::string holes = "the upper hexagon bodies' holes V(95) = " + Num(r.V(95)) +
                                  " about V(27) = " + Num(r.V(27)) + ", against the top V(19) - V(18) = " + Num(top) +
                                  " that cuts their pad,";
        // (Holes wholly at or above the top, where their pad ends, are not there: every code leaves
        // them out, with their hexagon bodies, Gh2UpperHolesAbove.)
        const double upper = r.V(27) + r.V(95) / 2;
        if (std::abs(upper - top) <= 1e-9 * std::max(1.0, std::abs(top)))
            Refuse("IVTIGH2KT", holes + " must not just touch it: V(27) + V(95)/2 = " + Num(upper));
        if (const double notch = Gh2TopNotch(r); notch > 0 && !(notch < r.V(94)))
            Refuse("IVTIGH2KT", holes + " open it " + Num(notch) + " wide: that must be narrower than V(94) = " +
                                    Num(r.V(94)) + ", or the two notches meet");
    }
    // The housing's plate rises from the lower pad's top -V28 + V65/2 at the left end -V15 at 45
    // degrees to the inner left edge -V49, the upper pad's lower face V27 - V65/2 above it: the
    // slant reaching that face there runs into the upper pad, and the plate's outline crosses itself
    // (the coloured model built no plate). An inner left edge at or past the end face leaves no
    // slant: the two pads may meet along the end face but not run into each other (that crosses the
    // outlines of the simplified model's end face and the coloured model's plate, and lets their
    // holes meet).
    if (r.V(49) < r.V(15)) {
        if (const double rise = r.V(15) - r.V(49) + r.V(65) / 2 - r.V(28); !(rise < r.V(27) - r.V(65) / 2))
            Refuse("IVTIGH2KT", "the plate's slant at 45 degrees from the lower pad's top at the left end -V(15) = " +
                                    Num(-r.V(15)) + " reaches the inner left edge -V(49) = " + Num(-r.V(49)) +
                                    " at V(15) - V(49) + V(65)/2 - V(28) = " + Num(rise) +
                                    ": it must end below the upper pad's lower face V(27) - V(65)/2 = " +
                                    Num(r.V(27) - r.V(65) / 2));
    } else if (!(r.V(65) <= r.V(27) + r.V(28)))
        Refuse("IVTIGH2KT", "the end-face pads, V(65) = " + Num(r.V(65)) + " high about V(27) = " + Num(r.V(27)) +
                                " and -V(28) = " + Num(-r.V(28)) +
                                ", must not run into each other on the end face (the inner left edge V(49) = " +
                                Num(r.V(49)) + " at or past it, V(15) = " + Num(r.V(15)) +
                                "): V(65) must not exceed V(27) + V(28) = " + Num(r.V(27) + r.V(28)));
    // The lower pad's lower face -V28 - V65/2 runs from the end face -V15 in to the pad's inner face
    // -V15 + V99; the first foot, V48 long about -V45/4 - V49/2, rises to its top -V18 + V22 beside
    // it. A lower face on the foot's top level passing over the foot's outer end leaves the housing's
    // plate beneath the pad held to the rest by the foot's corner alone (the coloured model's middle
    // plate was not built): every code refuses that size.
    if (const double inner = Gh2InnerLeftEdge(r), low = -r.V(28) - r.V(65) / 2, footTop = r.V(22) - r.V(18),
        outer = -r.V(45) / 4 - inner / 2 - r.V(48) / 2;
        std::fabs(low - footTop) <= kKernelTolerance && outer > -r.V(15) && outer < -r.V(15) + r.V(99))
        Refuse("IVTIGH2KT", "the lower pad's lower face -V(28) - V(65)/2 = " + Num(low) +
                                " must not lie on the first foot's top V(22) - V(18) = " + Num(footTop) +
                                " over the foot's outer end x = " + Num(outer) + " (the pad from -V(15) = " +
                                Num(-r.V(15)) + " to -V(15) + V(99) = " + Num(-r.V(15) + r.V(99)) +
                                "): the housing's plate beneath the pad would hang on the foot's corner alone");
    // The end-face pads reach in from the end face -V15 to their inner face -V15 + V99; the inner
    // left edge -V49 runs down between the lugs to V65/2 - V27, past the lower pad's upper face
    // V65/2 - V28 where V28 < V27. An inner face on that edge then runs the coloured model's middle
    // plate outline back along itself (the plate was not built): every code refuses that size.
    if (r.V(49) < r.V(15) && r.V(28) < r.V(27) &&
        std::fabs(r.V(15) - r.V(99) - r.V(49)) <= kKernelTolerance * std::max(1.0, r.V(15)))
        Refuse("IVTIGH2KT", "the end-face pads' inner face -V(15) + V(99) = " + Num(-r.V(15) + r.V(99)) +
                                " must not lie on the inner left edge -V(49) = " + Num(-r.V(49)) +
                                ", which runs down past the lower pad's upper face V(65)/2 - V(28) = " +
                                Num(r.V(65) / 2 - r.V(28)) + " to V(65)/2 - V(27) = " + Num(r.V(65) / 2 - r.V(27)) +
                                ": the housing's plate would run back along itself there");
    // The +x end face rises V32 from the underside -V26 - V35 to the shoulder, which steps in to
    // x = V16 - V81 + V82 - V83, down to the shaft end's level V80 at V16 - V83 and in to V16 - V82,
    // from where the upper part's side rises to its corner (V63/2, V55). A side that runs across the
    // shoulder or the step down from it leaves the simplified model's outline crossing itself, a
    // pocket closed between the side and the step (where the side steps along V80 instead, the
    // simplified model checks its outline itself).
    if (const double top = r.V(19) - r.V(18), sideTop = top - (r.V(63) - Gh2TopFace(r)) / 2;
        !(r.V(80) >= r.V(55) && r.V(16) - r.V(82) < r.V(63) / 2 && r.V(80) < sideTop)) {
        using outline::Point;
        const double shoulder = r.V(32) - r.V(26) - r.V(35);
        const Point x7{r.V(16), shoulder}, x8{r.V(16) - r.V(81) + r.V(82) - r.V(83), shoulder},
            x9{r.V(16) - r.V(83), r.V(80)}, x10{r.V(16) - r.V(82), r.V(80)};
        Point x11{r.V(63) / 2, r.V(55)};
        // Top corners below V55: the side ends where it meets the chamfer.
        if (Gh2TopFace(r) < r.V(63) && sideTop < r.V(55))
            if (const auto cut = outline::segmentCrossing(x10, x11, {Gh2TopFace(r) / 2, top}, {r.V(63) / 2, sideTop}))
                x11 = *cut;
        if (outline::segmentCrossing(x10, x11, x7, x8) || outline::segmentCrossing(x10, x11, x8, x9))
            Refuse(
                "IVTIGH2KT",
                "the upper part's side from the shaft end's level V(80) = " + Num(r.V(80)) +
                    " at x = V(16) - V(82) = " + Num(x10.x) + " up to its top corner (" + Num(x11.x) + ", " +
                    Num(x11.y) + ") must pass clear of the shoulder at y = V(32) - V(26) - V(35) = " + Num(shoulder) +
                    " from x = V(16) = " + Num(x7.x) + " to V(16) - V(81) + V(82) - V(83) = " + Num(x8.x) +
                    " and of the step down from it to (V(16) - V(83), V(80)) = (" + Num(x9.x) + ", " + Num(x9.y) + ")");
    }
    // On the left the upper part's side drops from the top level V55 to its corner below it and the
    // chamfer rises from there, the outline running out from the side's top to the end face -V15. A
    // side at or outside the end face would have the chamfer rise back across the end's outline:
    // the chamfer runs down only to where it first meets the end's top or its end face, and ends
    // there, the side and the chamfer's foot beyond it left out (Gh2LeftChamferCut), in the views
    // (the end face from V36/2 + T1 up V65) as in the simplified model (the upper lug about V27, V65
    // high, cut at the top). With no lugs (the inner left edge V49 on the end face or past it) the
    // end face runs on straight down to the lower lug's top V65/2 - V28 in both. A chamfer meeting
    // none of these passes below the end face into the lugs.
    if (const Gh2LeftChamfer left = Gh2LeftChamferOf(r); left.applies) {
        const double top = r.V(19) - r.V(18), sideTop = top - (r.V(63) - Gh2TopFace(r)) / 2, y15 = left.y15,
                     lugFoot = left.lugFoot, lowerLugTop = r.V(65) / 2 - r.V(28);
        const bool lugs = left.lugs;
        const auto &drawn = left.drawn, &built = left.built;
        const std::vector<std::pair<double, double>>& face = left.face;
        const std::string corner = "the upper part's sides V(63)/2 = " + Num(r.V(63) / 2) +
                                   ", with the top corners V(19) - V(18) - (V(63) - V(62))/2 = " + Num(sideTop) +
                                   " below the top level V(55) = " + Num(r.V(55)) +
                                   ", at or outside the left end V(15) = " + Num(r.V(15)) + ": ";
        if (!drawn || !built)
            Refuse("IVTIGH2KT",
                   corner + "the corner's chamfer up to the top face V(62)/2 = " + Num(Gh2TopFace(r) / 2) +
                       " must meet the end's top from (-V(63)/2, V(55)) or the end face below it, down to " +
                       (lugs ? "V(36)/2 + tan(V(85)) (V(18) - V(76)) = " + Num(y15) +
                                   " (the upper lug's foot V(27) - V(65)/2 = " + Num(lugFoot) +
                                   " in the simplified model)"
                             : "the lower lug's top V(65)/2 - V(28) = " + Num(lowerLugTop)) +
                       ": it would run on below into the lugs");
        // What stands on the end face must lie below where the chamfer ends on it: the upper hexagon
        // bodies' holes V95 about V27 (wholly above it they are not there, Gh2UpperHolesCut).
        const double faceTop = std::fmin(top, Gh2LeftFaceTop(r));
        if (const std::string_view pos3 = ShortText(r, 97, 3); (pos3 == " 8 " || pos3 == "6L ") &&
                                                               !Gh2UpperHolesAbove(r) && !Gh2UpperHolesCut(r) &&
                                                               r.V(27) + r.V(95) / 2 > faceTop)
            Refuse("IVTIGH2KT", corner + "the upper hexagon bodies' holes V(95) = " + Num(r.V(95)) + " about V(27) = " +
                                    Num(r.V(27)) + " must lie on the end face below where the corner's chamfer ends " +
                                    "on it, " + Num(faceTop) + ", or wholly above it");
        // The ribs' line out to the end face at V36/2 + V63/2 - V52, above where the chamfer ends on
        // it, ends on the chamfer instead: where it crosses the circle V37 it must still reach out
        // past it, and the fillet V91 there.
        if (const double ribs = r.V(36) / 2 + r.V(63) / 2 - r.V(52), r1 = r.V(37) / 2, x = ribs - sideTop - r.V(63) / 2,
            past = std::fabs(ribs) < r1 ? -std::sqrt(r1 * r1 - ribs * ribs) : 0;
            drawn->segment >= 1 && ribs > drawn->y && !(x < past - r.V(91)))
            Refuse("IVTIGH2KT", corner + "the ribs' line at V(36)/2 + V(63)/2 - V(52) = " + Num(ribs) +
                                    " must reach out past the circle V(37) = " + Num(r.V(37)) +
                                    " and its fillet V(91) = " + Num(r.V(91)) +
                                    " to the corner's chamfer, at x = " + Num(x));
        // The left cover's edges above the axis end on a chamfer ending on the end face below them (or
        // are left out where they lie wholly above it); its lower edges, from -V36/2 and -V66/2 at
        // -V75 out to -(V36/2 + T1) and -V66/2 + T2 at the end face, must lie below it.
        if (const double t2 = std::tan(r.V(60) * kDegToRad) * (r.V(50) - r.V(61)) / 2,
            low = std::fmax(-y15, -r.V(66) / 2 + t2), lowAtCover = std::fmax(-r.V(36), -r.V(66)) / 2,
            atCover = sideTop + r.V(63) / 2 - r.V(75);
            drawn->segment >= 1 && (!(drawn->y > low) || (r.V(75) <= r.V(15) && !(atCover > lowAtCover))))
            Refuse("IVTIGH2KT", corner + "the left cover's lower edges, down to " + Num(low) + " at the end face and " +
                                    Num(lowAtCover) + " at -V(75) = " + Num(-r.V(75)) +
                                    ", must lie below the corner's chamfer, ending on the end face at " +
                                    Num(drawn->y));
        // The top level's edge runs out from the chamfer on the right to the outline on the left:
        // below a chamfer ending on the end face, to that face, which must reach down to it.
        if (drawn->segment >= 1 && r.V(55) < drawn->y && r.V(55) < face.back().second)
            Refuse("IVTIGH2KT", corner + "the top level must lie on the end face, from " + Num(face.back().second) +
                                    " up to where the corner's chamfer ends on it, " + Num(drawn->y));
    }
    // The coloured model's sleeves in the holes (" 8 " and "6L ") are V98 long, their ends
    // chamfered at 45 degrees from V95 down to 0.84 V95: a sleeve no longer than its two chamfers
    // has no bore face left, and its outline crosses itself.
    if (const std::string_view pos3 = ShortText(r, 97, 3); pos3 == " 8 " || pos3 == "6L ") {
        const double chamfers = (r.V(95) - kSingle0p84 * r.V(95)) * std::tan(45 * kDegToRad);
        if (!(r.V(98) - chamfers > kKernelTolerance))
            Refuse("IVTIGH2KT", "the sleeves V(98) = " + Num(r.V(98)) + " long in the holes V(95) = " + Num(r.V(95)) +
                                    " must be longer than their two 45-degree chamfers from V(95) to " +
                                    "0.84 V(95), 0.16 V(95) = " + Num(chamfers));
    }
    if (!(r.V(28) + r.V(65) / 2 <= r.V(18)))
        Refuse("IVTIGH2KT", "the lower hexagon bodies' pad, V(65) = " + Num(r.V(65)) + " high about -V(28) = " +
                                Num(-r.V(28)) + ", must end above the underside -V(18) = " + Num(-r.V(18)) +
                                ": V(28) + V(65)/2 = " + Num(r.V(28) + r.V(65) / 2));
    // Across the pads (V51 wide) the two holes stand V94 apart: a hole reaching the pad's side cuts
    // it open (the coloured model built no pad), so every code refuses it.
    if (const std::string_view pos3 = ShortText(r, 97, 3);
        (pos3 == " 8 " || pos3 == "6L " || pos3 == "1L ") && !(r.V(94) + r.V(95) < r.V(51)))
        Refuse("IVTIGH2KT", "the hexagon bodies' holes V95 = " + Num(r.V(95)) + ", V94 = " + Num(r.V(94)) +
                                " apart, must lie inside the end-face pads V51 = " + Num(r.V(51)) +
                                " wide that hold them: V94 + V95 = " + Num(r.V(94) + r.V(95)) + " must be below V51");
    // The two holes of a pad stand V94 apart (at V94 = 0 on one another: one hole): a wall between
    // them no wider than the kernel holds lets their bores run into each other, and the models'
    // pads come apart round them.
    if (const std::string_view pos3 = ShortText(r, 97, 3); (pos3 == " 8 " || pos3 == "6L " || pos3 == "1L ") &&
                                                           r.V(94) > 0 &&
                                                           !(r.V(94) - r.V(95) > kKernelTolerance * (1 + 1e-9)))
        Refuse("IVTIGH2KT", "the hexagon bodies' holes V(95) = " + Num(r.V(95)) + ", V(94) = " + Num(r.V(94)) +
                                " apart, must leave a wall between them: V(94) - V(95) = " + Num(r.V(94) - r.V(95)) +
                                " must be wider than " + Num(kKernelTolerance) +
                                ", or the bores of neighbouring holes run into each other");
    // The coloured model drills the foot holes V21 at x = V24 - V23 and -V23 into the lower-face
    // pads V47 long about (V45 + V46)/2 and V48 long about -V45/4 - V49/2; a hole whose edge falls
    // on a pad's nearer end it settles clear of that end. A hole reaching across the whole pad, or
    // just across it with its edge on the pad's farther end, would cut the pad apart: every code
    // refuses that size.
    {
        const double hole = r.V(21) / 2;
        const struct {
            double middle, half, at;
            const char* pad;
        } pads[] = {{r.V(45) / 2 + r.V(46) / 2, r.V(47) / 2, r.V(24) - r.V(23), "the right one, V(47)"},
                    {-r.V(45) / 4 - Gh2InnerLeftEdge(r) / 2, r.V(48) / 2, -r.V(23), "the left one, V(48)"}};
        for (const auto& p : pads)
            if (const double off = std::fabs(p.at - p.middle); !(hole < p.half + off - kKernelTolerance))
                Refuse("IVTIGH2KT", "the foot hole V(21) = " + Num(r.V(21)) + " at x = " + Num(p.at) +
                                        " must not reach across the whole of its lower-face pad, " + p.pad + " = " +
                                        Num(2 * p.half) + " long about x = " + Num(p.middle) +
                                        ", from x = " + Num(p.middle - p.half) + " to " + Num(p.middle + p.half) +
                                        ": it would cut the pad apart");
    }
    // Foot holes across the foot's edges V25 open there as notches (wholly past them they are left
    // out), but holes reaching across both would cut the foot apart.
    if (FootHolesCutFootApart(r.V(25), r.V(17), r.V(21)))
        Refuse("IVTIGH2KT", "the foot holes V21 = " + Num(r.V(21)) + " at V17/2 = " + Num(r.V(17) / 2) +
                                " from the foot's middle must be narrower than the foot V25 = " + Num(r.V(25)) +
                                ": reaching across both its edges they would cut the foot apart");
    // The coloured model's ledge runs from the inner edges' start V76 to the end face V35 + V26:
    // on one level it has no height, and its blocks and ribs are not built.
    if (std::fabs(r.V(76) - r.V(35) - r.V(26)) < kKernelTolerance)
        Refuse("IVTIGH2KT", "the inner edges' start V76 = " + Num(r.V(76)) +
                                " must not lie on the end face V35 + V26 = " + Num(r.V(35) + r.V(26)) +
                                ": the model's ledge between them has no height");
    // The side plate's flat and its slanting sides, which the front views draw out to the plate's
    // circle V38 and the coloured model cuts (and checks itself). The simplified model's notch ends
    // on the circle V37 and has rules of its own, but builds no other part: it refuses these sizes
    // too, so that a size has one answer. So too the ring of flange holes, which the coloured model
    // drills V30 at V29 on V11 into that plate and the front views draw on the flange: a hole
    // reaching the flat or its sides breaks out of the plate.
    // The flange face's table holds 1 to 8 holes, the count V30 truncated: the front views refuse any
    // other count as they draw the face, and every other code at a flanged end refuses it before it
    // draws or builds anything, so that a size has one answer.
    if (const std::string_view pos3 = ShortText(r, 97, 3);
        r.view != 2 && r.view != 7 && (FlangedEnd(pos3, 1) || FlangedEnd(pos3, 2))) {
        const double count = std::trunc(r.V(30));
        if (!(count >= 1 && count <= 8))
            Refuse("IVTIGH2KT", "the hole count V30 = " + Num(r.V(30)) + " is not between 1 and 8");
    }
    if (r.code != 11) {
        CheckSidePlate("IVTIGH2KT", r);
        CheckFlangeHoles("IVTIGH2KT", r, ShortText(r, 97, 3));
    }
    // The simplified model's notch, which the models check themselves.
    if (r.view != 1) CheckSimplifiedNotch("IVTIGH2KT", r);
    // The feet stand in their bays of the middle plate's lower side, with the ribs beside them: the
    // second (V47 long) between x = V45/2 and V45/2 + V46, the first (V48 long) between x = -V49
    // and -V45/2. Longer than its bay, the second runs the plate's outline over itself (the coloured
    // model; the views drew it); as long as its bay it leaves its ribs no width, and the coloured
    // model goes without them. The first, as long as its bay or longer, stands out under the lower
    // side past the bay's ends, the bay's sides straight down to it, and the coloured model goes
    // without the ribs beside it.
    if (!(r.V(47) <= r.V(46)))
        Refuse("IVTIGH2KT",
               "the second foot V47 = " + Num(r.V(47)) + " must not be longer than its bay V46 = " + Num(r.V(46)));
    // The simplified model stands the first foot V48 long about its hole x = -V23 under the inner
    // left edge: a foot wholly beyond that edge joins the housing nowhere (its outline crossed
    // itself, the other codes drew the hole outside the body).
    if (const double inner = Gh2InnerLeftEdge(r); !(r.V(23) - r.V(48) / 2 < inner))
        Refuse("IVTIGH2KT",
               "the first foot, V48 = " + Num(r.V(48)) + " long about its hole x = -V23 = " + Num(-r.V(23)) +
                   ", must reach inside the inner left edge x = -" + (inner < r.V(49) ? "V15" : "V49") + " = " +
                   Num(-inner) + ": V23 - V48/2 = " + Num(r.V(23) - r.V(48) / 2) + " must be below " + Num(inner));
    // The inner vertical edges x = -+V58/2 rise from their start V76 below the axis to the circle V37
    // that the front views draw them ending on: a start at or inside that circle leaves them no
    // length there, and they end where their slanted lower parts, from the feet V18 slanting in by
    // tan(V85) (V18 - V76), meet it; feet inside it too leave them nothing to end on.
    if (r.V(58) < r.V(37) && std::fabs(r.V(85)) < 90) {
        const double onCircle = std::sqrt(r.V(37) * r.V(37) - r.V(58) * r.V(58)) / 2;
        const double feet = r.V(58) / 2 + std::tan(r.V(85) * kDegToRad) * (r.V(18) - r.V(76));
        if (!(r.V(76) > onCircle + 1e-6) && !(std::hypot(feet, r.V(18)) > r.V(37) / 2 + 1e-6))
            Refuse("IVTIGH2KT", "the inner edges' start V(76) = " + Num(r.V(76)) + " lies inside the circle V(37) = " +
                                    Num(r.V(37)) + " (it meets the inner edges V(58)/2 = " + Num(r.V(58) / 2) +
                                    " from the axis at " + Num(onCircle) + "): their feet at x = -+" + Num(feet) +
                                    ", y = -V(18) = " + Num(-r.V(18)) + " must lie outside it");
    }
    // The coloured model's covers are drilled by the bore V40 about y = -V41 and end below on the
    // lower side -V76: a bore reaching to that side or past it cuts the covers open (they were not
    // built).
    if (!(r.V(41) + r.V(40) / 2 < r.V(76) - kKernelTolerance))
        Refuse("IVTIGH2KT", "the covers' bore V(40) = " + Num(r.V(40)) + " about y = -V(41) = " + Num(-r.V(41)) +
                                " must end above their lower side -V(76) = " + Num(-r.V(76)) +
                                ": V(41) + V(40)/2 = " + Num(r.V(41) + r.V(40) / 2) + " reaches it");
    // The inner vertical edges x = -+V58/2 come down from V56 to the circle C2 (V38) that ends them
    // in the front views: edges clear of it have nothing to end on there (the front views refuse
    // them themselves, naming the edge; the other codes drew the size).
    if (r.view != 2 && r.view != 7 && r.V(58) / 2 > r.V(38) / 2 + 1e-6)
        Refuse("IVTIGH2KT", "the inner vertical edges V(58)/2 = " + Num(r.V(58) / 2) +
                                " from the axis must meet the circle V(38) = " + Num(r.V(38)) + " that ends them");
    // The inner edges slant out by V85 from their start V76 down to the feet V18, and the lines
    // that rise from there at x = -+(V58/2 + tan(V85) (V18 - V76)) carry the ribs about the circle
    // V37, whose corners the front views end on them. Lines clear of that circle (or lines beside
    // ribs clear of it) meet the ribs' lines along y = -+(V36/2 + V63/2 - V52) instead, the ribs'
    // corners standing there: those lines run in from the left end V15 (above) and the inner left
    // edge V49 (below) and out to the upper part's sides V63/2, and the corners must lie on them.
    // (Ribs at the top or above it, or at the feet's top or below it, leave the pads between them
    // no height: the front views leave those pads out, with their corners.)
    // Lines on the far side of the axis the front views refuse themselves, naming the edge (and a
    // slant of 90 degrees or more).
    if (std::fabs(r.V(85)) < 90) {
        const double run = std::tan(r.V(85) * kDegToRad) * (r.V(18) - r.V(76)), out = r.V(58) / 2 + run;
        const double rib = r.V(36) / 2 + r.V(63) / 2 - r.V(52);
        const double reach = std::min({r.V(15), Gh2InnerLeftEdge(r), r.V(63) / 2});
        // (The front views end on the plate's rim V38 what ends on C1 where the plate is the wider.)
        const double c1 = std::fmax(r.V(37), r.V(38)) / 2;
        const bool corners = out > c1 + 1e-6 || !(std::fabs(rib) < c1 - 1e-6);
        if (r.view != 2 && r.view != 7 && -out > c1 + 1e-6)
            Refuse("IVTIGH2KT", "the inner edges' feet, V(58)/2 = " + Num(r.V(58) / 2) +
                                    " from the axis and slanting out by tan(V(85)) (V(18) - V(76)) = " + Num(run) +
                                    ", at " + Num(out) + " must lie inside the circle V(37) = " + Num(r.V(37)) +
                                    " that the ribs about it end on");
        if (corners && !(out < reach))
            Refuse("IVTIGH2KT", "the inner edges' feet, V(58)/2 = " + Num(r.V(58) / 2) +
                                    " from the axis and slanting out by tan(V(85)) (V(18) - V(76)) = " + Num(run) +
                                    ", at " + Num(out) +
                                    ", must meet the ribs along y = -+(V(36)/2 + V(63)/2 - V(52)) = -+" +
                                    Num(std::fabs(rib)) + " (the circle V(37) = " + Num(r.V(37)) +
                                    " between them) inside the ribs' ends V(15), V(49) and V(63)/2: " + Num(out) +
                                    " must be below " + Num(reach));
        // The right foot stands on the underside between the inner edge's foot and the upper part's
        // side V63/2, which the foot's edge rises from; the pad between the lower rib and the feet's
        // top spans the same width above it. A side at the inner edge's foot or inside it leaves both
        // no width: the foot's edges cross above the underside, the pad's sides cross each other (the
        // front views' outline ran back across the slant, the other codes built it).
        if (r.V(76) < r.V(18) && !(out < r.V(63) / 2))
            Refuse("IVTIGH2KT", "the upper part's side V(63)/2 = " + Num(r.V(63) / 2) +
                                    ", which the right foot's edge rises from on the underside, must lie outside the "
                                    "inner edge's foot V(58)/2 + tan(V(85)) (V(18) - V(76)) = " +
                                    Num(out) + ": the right foot has no width there");
    }
    // The ribs rise at 45 degrees from the edges' ends x = V52 to the upper part's sides -+V63/2 and
    // run along y = -+(V36/2 + V63/2 - V52) across to the left end, broken by that circle where they
    // cross it. Touching it or clear of it they run on whole; ribs at the top or above it, or at the
    // feet's top or below it, leave the pads between them and those no height, and the front views
    // leave them out (the lower rib's 45-degree line then ends on the feet's top). Ends V52 at or
    // past V36/2 + V63/2 turn the ribs down from the edges' ends, the upper one below the axis,
    // clear of the circle: nothing rises to the sides there.
    if (const double rib = r.V(36) / 2 + r.V(63) / 2 - r.V(52);
        !(rib > 0) && !(-rib < std::fmax(r.V(37), r.V(38)) / 2 - 1e-6))
        Refuse("IVTIGH2KT", "the ribs from the edges' ends V(52) = " + Num(r.V(52)) +
                                " at 45 degrees to the upper part's sides V(63)/2 = " + Num(r.V(63) / 2) +
                                " must rise from y = V(36)/2 = " + Num(r.V(36) / 2) +
                                ": V(36)/2 + V(63)/2 - V(52) = " + Num(rib) + " must be above 0");
    // The edges beside the circles run at y = -+V36/2 from x = -V39 to V52 and the front views end
    // the corners of the circle C1 (V37) on them. Starting inside C1 they start on it (the ribs'
    // ends hidden in the collar), but the ribs run out from the plate's rim, s = sqrt((V38/2)^2 -
    // (V36/2)^2) from the axis at the edges: a start at or inside the rim turns the simplified
    // model's rib bar back across itself.
    if (const double rim = std::sqrt(std::max(0.0, r.V(38) * r.V(38) - r.V(36) * r.V(36))) / 2; !(r.V(39) > rim + 1e-6))
        Refuse("IVTIGH2KT", "the edges beside the circles, at y = -+V(36)/2 = " + Num(r.V(36) / 2) +
                                ", must start outside the plate's rim V(38)/2 = " + Num(r.V(38) / 2) +
                                ": x = -V(39) = " + Num(-r.V(39)) +
                                " lies inside it or on it (the rim at x = " + Num(-rim) + ")");
    // Their ends V52 inside the circle (or on it) leave those corners on the right the ribs' 45-degree
    // lines from there to end on: the lines must leave the circle before they reach the upper
    // part's sides V63/2, and outside the inner vertical edges V58/2 that end the corners' other
    // side. The ends must lie outside the circle V38, on which the edges' inner parts end (C1
    // narrower than that plate lies hidden behind it, and the front views take the plate's rim).
    const bool collarInside = r.V(37) < r.V(38);
    if (const double R1 = std::fmax(r.V(37), r.V(38)) / 2, y = r.V(36) / 2, x = r.V(52), from = std::hypot(x, y);
        !(from > R1 + 1e-6)) {
        const std::string edges = "the edges beside the circles, at y = -+V(36)/2 = " + Num(y) +
                                  ", ending at x = V(52) = " + Num(x) + " inside the circle " +
                                  (collarInside ? "V(38) = " : "V(37) = ") + Num(2 * R1) + " or on it";
        if (!(from > r.V(38) / 2 + 1e-6))
            Refuse("IVTIGH2KT", edges + ", must end outside the circle V(38) = " + Num(r.V(38)));
        const double b = x + y, u = (-b + std::sqrt(std::max(0.0, b * b - 2 * (from * from - R1 * R1)))) / 2;
        const double rib = y + r.V(63) / 2 - x;
        if (!(x < r.V(63) / 2 && std::hypot(r.V(63) / 2, rib) > R1 + 1e-6 && x + u > r.V(58) / 2 + 1e-6))
            Refuse("IVTIGH2KT", edges + ": the ribs' 45-degree lines from there must leave it at x = " + Num(x + u) +
                                    " outside the inner vertical edges V(58)/2 = " + Num(r.V(58) / 2) +
                                    " and before they reach the upper part's sides V(63)/2 = " + Num(r.V(63) / 2) +
                                    " at y = -+" + Num(rib));
        // The lower one falls to the right foot's edge line V45/2 + V46, which rises to it from the
        // lower side -V76; where it meets the line below the slant back from the feet's top (V63/2,
        // V22 - V18), it crosses that slant first, right of V63/2: the slant ends on it, or, where
        // it meets the line only at the lower side or below it, it ends on the slant. (A side past
        // the line leaves no slant: the lower rib's rule above holds for it.)
        const double xs = r.V(45) / 2 + r.V(46), feetTop = r.V(22) - r.V(18), y77 = -y - (xs - x),
                     qs = (x - y - r.V(63) / 2 - feetTop) / 2;
        if (!(r.V(63) / 2 > xs) && !(y77 > feetTop + xs - r.V(63) / 2 + 1e-6) && !(qs > 1e-6))
            Refuse("IVTIGH2KT", edges +
                                    ": the lower rib's 45-degree line from there meets the right foot's edge "
                                    "line V(45)/2 + V(46) = " +
                                    Num(xs) + " at y = " + Num(y77) +
                                    ", below the slant back from the feet's top: it must cross that slant "
                                    "right of V(63)/2 = " +
                                    Num(r.V(63) / 2));
    }
    CheckSpigotCorner("IVTIGH2KT", r.v);
    checkGh2ChamferEnd(r);
    checkGh2RightSideDrop(r);
    if (r.code != 11) CheckTopCorners("IVTIGH2KT", r);
}

// The housing's lower side runs out to the right foot's edge line x = V45/2 + V46 and on from there
// to x = V16 - V79; the edges beside the circles end at x = V52 inside that line, where the
// covers' slanted edges start down to it. Edges ending on the line or past it leave those slants
// no length: the covers' bay beside the foot ends on the line, which rises to the lower edge, the
// edges running on over the covers (the ribs end at V52). The line must then meet the lower edge
// above where it leaves the slant back from the feet's top (or the feet's top itself), and the
// end face's level must not raise the covers' upper side there (its slanted edge ends on the line
// too); every code refuses those, after the rules on the values themselves.
void checkGh2RightSide(const RootRequest& r) {
    const double foot = r.V(45) / 2 + r.V(46);
    if (!(r.V(52) < foot)) {
        const double feetTop = r.V(22) - r.V(18), low = r.V(63) / 2 > foot ? feetTop : feetTop + foot - r.V(63) / 2;
        if (!(-r.V(36) / 2 > low + 1e-6))
            Refuse("IVTIGH2KT",
                   "the edges beside the circles, to x = V(52) = " + Num(r.V(52)) +
                       " on or past the right foot's edge line V(45)/2 + V(46) = " + Num(foot) +
                       ", meet it at y = -V(36)/2 = " + Num(-r.V(36) / 2) +
                       ": that must lie above where the line leaves the feet's top or its slant, y = " + Num(low));
        if (const double level = r.V(32) - r.V(35) - r.V(26); level > r.V(55) && r.V(52) > foot)
            Refuse("IVTIGH2KT", "the edges beside the circles, to x = V(52) = " + Num(r.V(52)) +
                                    ", must not end past the right foot's edge line V(45)/2 + V(46) = " + Num(foot) +
                                    " where the end face's level V(32) - V(35) - V(26) = " + Num(level) +
                                    " lies above the top level V(55) = " + Num(r.V(55)) +
                                    ": the covers' upper side rises on that line");
    }
    // An end face's level V32 - V35 - V26 above the top level V55 raises the housing's upper side
    // there from the top level, along it from that line to V16 - V79, up the slant to V16 - V78: an
    // end inside the line turns that step back on itself (the coloured model's covers and middle
    // plate crossed themselves, the other codes drew the size).
    if (const double level = r.V(32) - r.V(35) - r.V(26); level > r.V(55) && r.V(16) - r.V(79) < foot)
        Refuse("IVTIGH2KT", "the upper side's end x = V(16) - V(79) = " + Num(r.V(16) - r.V(79)) +
                                ", where it rises from the top level V(55) = " + Num(r.V(55)) +
                                " to the end face's level V(32) - V(35) - V(26) = " + Num(level) +
                                ", must not lie inside the right foot's edge line V(45)/2 + V(46) = " + Num(foot));
    // A lower side's end inside that line leaves the side no length: the slant from it to
    // V16 - V78 (or the end face V35 + V26 beyond it) then meets the foot's edge as they cross,
    // rising from the line or falling to where it meets the foot's edge, which it must do above the
    // underside V18.
    const double x79 = r.V(16) - r.V(79), x78 = r.V(16) - r.V(78), face = r.V(35) + r.V(26);
    // A slant wholly inside the line leaves the end face's level running from the shaft end's face
    // V16 - V54 to the line: that face must lie beyond it.
    if (x79 < foot && !(x78 > foot) && !(r.V(16) - r.V(54) > foot))
        Refuse("IVTIGH2KT", "the lower side's end x = V(16) - V(79) = " + Num(x79) +
                                " and the slant's end x = V(16) - V(78) = " + Num(x78) +
                                " inside the right foot's edge line V(45)/2 + V(46) = " + Num(foot) +
                                ": the shaft end's face x = V(16) - V(54) = " + Num(r.V(16) - r.V(54)) +
                                " must lie beyond that line");
    // The right foot hangs below the lower outline edge -V74 between the inner edge's slant, from
    // (V58/2 + tan(V85) (V18 - V76), -V18) up through (V58/2, -V76), and the foot's edge, from the
    // upper part's side (V63/2, -V18) up through (V45/2 + V46, -V76). An edge meeting that outline
    // edge at the slant's line or inside it crosses the slant below the outline edge: the foot
    // would stand apart beneath the housing (the front views' outline ran back across the slant).
    if (const double tan85 = std::tan(r.V(85) * kDegToRad), x29 = r.V(63) / 2,
        x30 = x29 + (foot - x29) * (r.V(18) - r.V(74)) / (r.V(18) - r.V(76)),
        x33 = r.V(58) / 2 - tan85 * (r.V(76) - r.V(74));
        r.V(76) < r.V(18) && r.V(74) < r.V(18) && x30 < r.V(16) && !(x30 > x33 + 1e-9 * std::max(1.0, r.V(16))))
        Refuse("IVTIGH2KT", "the right foot's edge from the upper part's side V(63)/2 = " + Num(x29) +
                                " on the underside -V(18) = " + Num(-r.V(18)) +
                                " up through the right foot's edge line V(45)/2 + V(46) = " + Num(foot) +
                                " at -V(76) = " + Num(-r.V(76)) +
                                " meets the lower outline edge -V(74) = " + Num(-r.V(74)) + " at x = " + Num(x30) +
                                ": that must lie outside the inner edge's slant there, V(58)/2 - tan(V(85)) (V(76) - "
                                "V(74)) = " +
                                Num(x33) + ", or the right foot stands apart below that edge");
    if (x79 < foot && face > r.V(76)) {
        // Where the slant crosses the foot's edge from (foot, -V76) down to the foot (the coloured
        // model's: (V45 + V46 + V47)/2, -V18).
        const double ux = x78 - x79, uy = r.V(76) - face, vx = (r.V(45) + r.V(46) + r.V(47)) / 2 - foot,
                     vy = r.V(76) - r.V(18);
        const double w = -uy * (foot - x79) / (uy * vx - ux * vy);
        if (!(foot + w * vx <= x78 ? w < 1 : face < r.V(18)))
            Refuse("IVTIGH2KT", "the lower side's end x = V(16) - V(79) = " + Num(x79) +
                                    " inside the right foot's edge line V(45)/2 + V(46) = " + Num(foot) +
                                    ": the slant from it down to x = V(16) - V(78) = " + Num(x78) +
                                    " and the end face V(35) + V(26) = " + Num(face) +
                                    " must meet the foot's edge above the underside V(18) = " + Num(r.V(18)));
    }
}

// The side components' plate reaches from the pockets V13 behind their end faces to the housing's
// face V31/2: pockets as deep as that leave it no thickness (the coloured model's plate and the
// simplified one's were not built). The side components' rib bar runs from its end face, the fixed 0.5 out from the
// housing's face V31/2, to the lug end V72 inside the band's end V14/2. A lug end no further out than that start puts
// the side component inside the housing (the views drew its lines across the housing's, the simplified model's bar
// profile turned back on itself): every code refuses it. The simplified model checks it itself, naming its own values.
void checkGh2RibBar(const RootRequest& r) {
    const double depth = (r.V(14) - r.V(31)) / 2 - r.V(72);
    const double plate = (r.V(14) - r.V(31)) / 2 - r.V(13);
    if (!(plate > 0))
        Refuse("IVTIGH2KT", "the side plate's thickness (V(14) - V(31))/2 - V(13) = " + Num(plate) +
                                " must be above 0: the pockets V(13) = " + Num(r.V(13)) +
                                " must end inside the side components");
    if (r.code != 13 && !(depth > 0.5))
        Refuse("IVTIGH2KT", "the rib bar's depth (V(14) - V(31))/2 - V(72) = " + Num(depth) + " (V(14) = " +
                                Num(r.V(14)) + ", V(31) = " + Num(r.V(31)) + ", V(72) = " + Num(r.V(72)) +
                                ") must be more than the fixed 0.5 out from the housing's face at which it starts");
}

// The first form of the shaft end (V(96) other than "60"): its edge runs from (V16 - V82, V80) to
// (V16 - V81, -V26 - V35 + V32), and the front views end the 45-degree line from the edges' end
// (V52, V36/2) on it. An edge at 45 degrees itself, or of no length, never meets that line (the
// front views failed in the 2D routine naming no value, the other codes drew the size): every
// code refuses it.
void checkGh2ShaftEndEdge(RootRequest& r) {
    if (ShortText(r, 96, 2) == "60") return;
    const double rise = -r.V(26) - r.V(35) + r.V(32) - r.V(80), run = r.V(82) - r.V(81);
    if (std::fabs(rise - run) <= 1e-9 * std::max({1.0, std::fabs(rise), std::fabs(run)}))
        Refuse("IVTIGH2KT", "the shaft end's edge from x = V(16) - V(82) = " + Num(r.V(16) - r.V(82)) +
                                ", y = V(80) = " + Num(r.V(80)) + " to x = V(16) - V(81) = " + Num(r.V(16) - r.V(81)) +
                                ", y = -V(26) - V(35) + V(32) = " + Num(-r.V(26) - r.V(35) + r.V(32)) +
                                " must not run at 45 degrees: the 45-degree line from the edges' end V(52), V(36)/2 "
                                "ends on it");
}

bool gh2Dispatch(RootRequest& r) {
    // The housing's lower side V76 below the axis, from which the inner edges, the right foot's edge
    // and the models' ribs slant down to the feet's underside V18: a side on the underside or below
    // it runs along the underside, the slants of no length left out, in every code.
    // The lower outline edge V74 then meets the inner edges' lines and the foot's edge only above
    // the underside: one at or below it runs along the underside too, the body beside the shaft end
    // down to it (every code refused the size, the front views failing in the 2D routine before).
    if (!(r.V(76) < r.V(18)) && !(r.V(74) < r.V(18))) r.v.set(74, r.V(18));
    if (r.V(76) > r.V(18)) r.v.set(76, r.V(18));
    // The top level V55 above the top leaves the upper part no height, as one on the top does: what
    // rises to it ends on the top, in every code.
    if (const double top = r.V(19) - r.V(18); r.V(55) > top - kKernelTolerance) r.v.set(55, top);
    CheckValueRules("IVTIGH2KT", r.v, r.view, kGh2Rules);
    checkGh2Sizes(r);
    if (r.view == 1) CheckValueRules("IVTIGH2KT", r.v, r.view, kGh2ModelRules);
    if (r.code == 11) CheckValueRules("IVTIGH2KT", r.v, r.view, kGh2DetailedRules);
    checkGh2RightSide(r);
    checkGh2RibBar(r);
    checkGh2ShaftEndEdge(r);
    // (Views 3 to 6 and the coloured model check the simplified model's foot plate after their own
    // foot plate rules.)
    if (r.view == 2 || r.view == 7) CheckSimplifiedFootPlate("IVTIGH2KT", r);
    // The vertical edges rise to V56 inside the outline, whose top V19 - V18 ends them: ends above
    // the top run up to it and end there, in every code (the views' edges, the coloured model's
    // plates and the side components' ribs and lugs), as ends on the top do.
    if (const double top = r.V(19) - r.V(18); r.V(56) > top) r.v.set(56, top);
    Gh2Drawing d{r, ShortText(r, 97, 3), ShortText(r, 96, 2)};
    switch (r.view) {
    case 1:
        if (r.mode == 1)
            IVTIGH2KT_VIEW11(Origin3d(), r, d.pos3);
        else
            IVTIGH2KT_VIEW13(Origin3d(), r, d.pos3);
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

// The end face -V15 holds two lugs whose flanks slope in by 45 degrees to the inner left edge -V49
// between and beyond them. An edge at or past the end face leaves the lugs nothing to stand out
// by: the left side runs straight along the end face, and the feet's bay ends there.
double Gh2InnerLeftEdge(const RootRequest& r) { return std::fmin(r.V(49), r.V(15)); }

namespace {

// Whether the disc of radius `radius` about c meets the convex polygon (touching counts).
bool discMeetsPolygon(double cx, double cy, double radius, const std::vector<std::pair<double, double>>& polygon) {
    const double tolerance = 1e-9 * (radius + std::fabs(cx) + std::fabs(cy));
    bool inside = true;
    double area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto [x0, y0] = polygon[i];
        const auto [x1, y1] = polygon[(i + 1) % polygon.size()];
        area += x0 * y1 - x1 * y0;
    }
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto [x0, y0] = polygon[i];
        const auto [x1, y1] = polygon[(i + 1) % polygon.size()];
        const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
        if ((dx * (cy - y0) - dy * (cx - x0)) * (area < 0 ? -1 : 1) < 0) inside = false;
        const double u = length2 > 0 ? std::clamp(((cx - x0) * dx + (cy - y0) * dy) / length2, 0.0, 1.0) : 0.0;
        if (std::hypot(cx - x0 - u * dx, cy - y0 - u * dy) <= radius + tolerance) return true;
    }
    return inside && std::fabs(area) > 0;
}

std::vector<std::pair<double, double>> box(double x0, double x1, double y0, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

}  // namespace

// Whether the disc of radius `radius` about c meets the closed outline, convex or not (touching
// counts): its centre lies inside or an edge comes within the radius.
bool DiscMeetsOutline(double cx, double cy, double radius, const std::vector<std::pair<double, double>>& outline) {
    const double tolerance = 1e-9 * (radius + std::fabs(cx) + std::fabs(cy));
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [x0, y0] = outline[i];
        const auto [x1, y1] = outline[(i + 1) % outline.size()];
        if ((y0 > cy) != (y1 > cy) && cx < x0 + (cy - y0) * (x1 - x0) / (y1 - y0)) inside = !inside;
        const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
        const double u = length2 > 0 ? std::clamp(((cx - x0) * dx + (cy - y0) * dy) / length2, 0.0, 1.0) : 0.0;
        if (std::hypot(cx - x0 - u * dx, cy - y0 - u * dy) <= radius + tolerance) return true;
    }
    return inside;
}

// The coloured model's screw head, V86 across about (-V87, -V88), fills z from
// V31/2 + V86/2 - V50 - V51/2 down 0.7 V86 in the housing's frame (its top face z = 0, its bottom
// face -V31). It follows the walls V50, so with the walls wider than the housing it comes out
// below the bottom face; there only the pieces standing out of the walls' lower half still hold
// it: the ribs beside the feet, down to the plane -V50 + (V31 - V51)/2 through the head, the
// lower-face pads and the second block. Within the housing's depth the middle plate holds it over
// its own and the covers over theirs, each where the head meets its outline. The screw is held where one of these
// holds it; else it stands apart and every code goes without it, the text naming it.
std::string Gh2ScrewApart(const Values& v) {
    const double cx = -v(87), cy = -v(88), radius = v(86) / 2;
    const double top = v(31) / 2 + v(86) / 2 - v(50) - v(51) / 2, bottom = top - 0.7 * v(86);
    const auto spans = [&](double z0, double z1) { return bottom <= std::fmax(z0, z1) && top >= std::fmin(z0, z1); };
    // The middle plate holds the head over its own depth, and the covers over theirs, where the head
    // meets their outlines (the bay beside the second foot holds nothing).
    const double plateTop = -(v(31) - v(51)) / 2, plateBottom = -(v(31) + v(51)) / 2;
    const bool inPlate = spans(plateBottom, plateTop);
    if (inPlate)
        for (const auto& plate : Gh2PlateOutlines(v))
            if (DiscMeetsOutline(cx, cy, radius, plate)) return {};
    const bool inCovers = spans(plateTop, 0) || spans(-v(31), plateBottom);
    if (inCovers) {
        const auto outline = Gh2CoverOutline(v);
        if (outline.empty() || DiscMeetsOutline(cx, cy, radius, outline)) return {};
    }
    const double inner = std::fmin(v(49), v(15));
    const double xs = v(45) / 2 + v(46), xr1 = v(45) / 2 + v(46) / 2 + v(47) / 2,
                 xr0 = v(45) / 2 + v(46) / 2 - v(47) / 2, xl1 = -v(45) / 4 - inner / 2 + v(48) / 2,
                 xl0 = -v(45) / 4 - inner / 2 - v(48) / 2;
    const double scale = std::max({v(16), v(15), v(31), v(19), std::fabs(v(18))});
    const bool besideSecondFoot = std::fabs(xr0 - v(45) / 2) > kThinnestSolidShare * scale;
    const double low = -v(76), under = -v(18), foot = v(22);
    const auto slanted = [&](double x0, double x1) {
        return std::vector<std::pair<double, double>>{{x0, low}, {x1, under}, {x1, under + foot}, {x0, low + foot}};
    };
    // The ribs' faces in the plane through the head: the triangles on the lower side and the
    // slanted ribs down to the pads.
    // (A first foot as long as its bay or longer leaves no ribs beside it.)
    std::vector<std::vector<std::pair<double, double>>> held;
    if (xl1 < -v(45) / 2 && xl0 > -inner)
        held = {box(xl1, -v(45) / 2, low, -v(36) / 2), slanted(-v(45) / 2, xl1), slanted(-inner, xl0)};
    if (besideSecondFoot)
        for (auto&& piece : {box(v(45) / 2, xr0, low, -v(36) / 2), box(xr1, xs, low, -v(36) / 2), slanted(xs, xr1),
                             slanted(v(45) / 2, xr0)})
            held.push_back(piece);
    if (spans(-v(50) / 2 - v(25) / 2, -v(50) / 2 + v(25) / 2)) {
        held.push_back(box(xr0, xr1, under, under + foot));
        held.push_back(box(xl0, xl1, under, under + foot));
    }
    if (spans(-5 * v(50) / 6, -v(50) / 6)) held.push_back(box(xr1, v(16) - v(78), -(v(35) + v(26)), low));
    for (const auto& piece : held)
        if (discMeetsPolygon(cx, cy, radius, piece)) return {};
    const std::string at = "V(86) = " + Num(v(86)) + " across at x = -V(87) = " + Num(cx) +
                           ", y = -V(88) = " + Num(cy) +
                           ", its top at V(31)/2 + V(86)/2 - V(50) - V(51)/2 = " + Num(top);
    const std::string plate = "the middle plate (-(V(31) - V(51))/2 = " + Num(plateTop) +
                              " down to -(V(31) + V(51))/2 = " + Num(plateBottom) + ")";
    if (inPlate)
        return at + " within the depth of " + plate + ", misses its outline" + (inCovers ? " and the covers'" : "") +
               ", the ribs, pads and block beside the feet: it stands apart";
    if (inCovers)
        return at + " clear of " + plate +
               ", misses the covers' outline, the ribs, pads and block beside the feet: it stands apart";
    return at + " below the housing's bottom face -V(31) = " + Num(-v(31)) +
           ", misses the ribs, pads and block beside the feet: it stands apart";
}

// The top face V62 wide sits on the upper part V63 wide between 45-degree chamfers; a top face as
// wide as the upper part or wider has none, and the top runs across the upper part's whole width.
double Gh2TopFace(const RootRequest& r) { return std::fmin(r.V(62), r.V(63)); }

double Gh2TopNotch(const RootRequest& r) {
    const double radius = r.V(95) / 2, below = r.V(19) - r.V(18) - r.V(27);
    return std::abs(below) < radius ? 2 * std::sqrt(radius * radius - below * below) : 0;
}

Gh2LeftChamfer Gh2LeftChamferOf(const RootRequest& r) {
    Gh2LeftChamfer left;
    const double top = r.V(19) - r.V(18), sideTop = top - (r.V(63) - Gh2TopFace(r)) / 2;
    left.applies = Gh2TopFace(r) < r.V(63) && sideTop < r.V(55) && r.V(63) / 2 > r.V(15) - kKernelTolerance;
    if (!left.applies) return left;
    left.y15 = r.V(36) / 2 + std::tan(r.V(85) * kDegToRad) * (r.V(18) - r.V(76));
    left.lugFoot = r.V(27) - r.V(65) / 2;
    const double y17 = left.y15 + r.V(65), lugTop = std::fmin(r.V(27) + r.V(65) / 2, top),
                 lowerLugTop = r.V(65) / 2 - r.V(28);
    const std::pair<double, double> side{-r.V(63) / 2, r.V(55)};
    left.face = {side, {-r.V(15), y17}, {-r.V(15), left.y15}};
    std::vector<std::pair<double, double>> lug = {side, {-r.V(15), lugTop}, {-r.V(15), left.lugFoot}};
    left.lugs = Gh2InnerLeftEdge(r) < r.V(15);
    if (!left.lugs && lowerLugTop < left.y15) left.face.push_back({-r.V(15), lowerLugTop});
    if (!left.lugs && lowerLugTop < left.lugFoot) lug.push_back({-r.V(15), lowerLugTop});
    left.drawn = Gh2LeftChamferCut(Gh2TopFace(r), r.V(63), top, left.face);
    left.built = Gh2LeftChamferCut(Gh2TopFace(r), r.V(63), top, lug);
    return left;
}

double Gh2LeftFaceTop(const RootRequest& r) {
    const Gh2LeftChamfer left = Gh2LeftChamferOf(r);
    double faceTop = HUGE_VAL;
    if (left.applies)
        for (const auto& cut : {left.drawn, left.built})
            if (cut && cut->segment >= 1) faceTop = std::fmin(faceTop, cut->y);
    return faceTop;
}

bool Gh2UpperHolesCut(const RootRequest& r) {
    const std::string_view pos3 = ShortText(r, 97, 3);
    return (pos3 == " 8 " || pos3 == "6L ") && !Gh2UpperHolesAbove(r) && !(r.V(27) - r.V(95) / 2 < Gh2LeftFaceTop(r));
}

bool Gh2UpperHolesAbove(const RootRequest& r) {
    const std::string_view pos3 = ShortText(r, 97, 3);
    return (pos3 == " 8 " || pos3 == "6L " || pos3 == "1L ") && !(r.V(27) - r.V(95) / 2 < r.V(19) - r.V(18));
}

std::string Gh2TopFaceName(const RootRequest& r) { return r.V(62) < r.V(63) ? "V62" : "V63"; }

// The recess side and the chamfer both run from V56 up to the top, so they cross at one share s of
// that rise: V58 + (V57 - V58) s = V63 + (face - V63) s. Vertical edges ending on the top (the
// dispatch brings ends above it down to it) leave the recess no depth: side and chamfer both lie
// on the top, and the side ends where it would cross the chamfer just below it, at the same s.
Gh2SpigotCorner SpigotCorner(const Values& v) {
    const double top = v(19) - v(18), face = std::fmin(v(62), v(63)), y56 = std::fmin(v(56), top);
    if (!(v(57) > face)) return {v(57) / 2, top};
    const double s = (v(63) - v(58)) / (v(57) - v(58) + v(63) - face);
    const double x = (v(58) + (v(57) - v(58)) * s) / 2, y = y56 + (top - y56) * s;
    const bool onSide = face < v(63) || y > v(55) || !(y56 < top);
    return {x, y, true, s > 0 && s < 1 && onSide};
}

void Gh2TurnAtCrossings(std::vector<Gh2ChainCorner>& chain, bool endsTouch,
                        const std::function<int32_t(double, double)>& at, std::vector<int32_t>* turns) {
    const auto crossing = [endsTouch](const Gh2ChainCorner& a, const Gh2ChainCorner& b, const Gh2ChainCorner& c,
                                      const Gh2ChainCorner& d) -> std::optional<outline::Point> {
        const auto k = outline::segmentCrossing({a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y});
        if (!endsTouch)
            for (const Gh2ChainCorner* e : {&a, &b, &c, &d})
                if (k && std::hypot(k->x - e->x, k->y - e->y) < 1e-7) return std::nullopt;
        return k;
    };
    for (bool cut = true; cut;) {
        cut = false;
        for (std::size_t i = 0; i + 3 < chain.size() && !cut; ++i)
            for (std::size_t j = i + 2; j + 1 < chain.size() && !cut; ++j)
                if (const auto k = crossing(chain[i], chain[i + 1], chain[j], chain[j + 1])) {
                    chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                chain.begin() + static_cast<std::ptrdiff_t>(j + 1));
                    chain.insert(chain.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                 Gh2ChainCorner{at(k->x, k->y), k->x, k->y});
                    if (turns) turns->push_back(chain[i + 1].id);
                    cut = true;
                }
    }
}

std::optional<Gh2ChamferCut> Gh2LeftChamferCut(double face, double v63, double top,
                                               const std::vector<std::pair<double, double>>& chain) {
    const outline::Point a{-face / 2, top}, b{-v63 / 2, top - (v63 - face) / 2};
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        const outline::Point c{chain[k].first, chain[k].second}, d{chain[k + 1].first, chain[k + 1].second};
        const auto cut = outline::segmentCrossing(a, b, c, d);
        if (!cut) continue;
        // (A chamfer through the chain's last corner leaves the end face below it no length.)
        if (k + 2 == chain.size() && std::hypot(cut->x - d.x, cut->y - d.y) <= kKernelTolerance) return std::nullopt;
        return Gh2ChamferCut{cut->x, cut->y, k};
    }
    return std::nullopt;
}

void CheckSpigotCorner(const char* name, const Values& v) {
    if (SpigotCorner(v).holds) return;
    const bool chamfers = v(62) < v(63);
    Refuse(name, "the spigot edges V(57) = " + Num(v(57)) + " wider than the top face " +
                     (chamfers ? "V(62) = " + Num(v(62)) : "V(63) = " + Num(v(63))) +
                     ": the recess sides from the inner edges V(58) = " + Num(v(58)) + " at V(56) = " + Num(v(56)) +
                     " must cross " +
                     (chamfers ? "the top corners' chamfers from V(63) = " + Num(v(63)) + " at V(56)"
                               : "the upper part's sides V(63) = " + Num(v(63)) + " above V(55) = " + Num(v(55))) +
                     " below the top V(19) - V(18) = " + Num(v(19) - v(18)));
}

// The upper part's sides rise from the top level V55 to the top corners, (V63 - V62)/2 below the
// top V19 - V18. Corners below that level leave the sides no length: on the right the chamfer ends
// on the edge from the shaft end, on the left the side drops to the corner. A top level on the top
// (the dispatch brings one above it, or within the kernel's tolerance below it, down to it) leaves
// the upper part no height: a top without chamfers lies on it too. Corners on a top level below the
// top give the coloured model's end prisms no height (they were not built).
void CheckTopCorners(const char* name, const RootRequest& r) {
    const double top = r.V(19) - r.V(18), depth = (r.V(63) - Gh2TopFace(r)) / 2, corners = top - depth;
    if (r.V(55) < top && std::fabs(corners - r.V(55)) <= kKernelTolerance)
        Refuse(name, "the top corners, (V63 - V62)/2 = " + Num(depth) + " below the top V19 - V18 = " + Num(top) +
                         ", at " + Num(corners) + " must not lie on the top level V55 = " + Num(r.V(55)));
    // (The vertical edges rising to V56 end on the top where they reach it: the dispatch brings
    // them down to it.)
}

}  // namespace tivrend::ti

void IVTIGH2KT(TIVREND_FAMILY_ROOT_ARGS) {
    (void)textLength;
    tivrend::ti::RunTiRoot("IVTIGH2KT", control, values, texts, status, tivrend::ti::gh2Prepare,
                           tivrend::ti::gh2Dispatch);
}
