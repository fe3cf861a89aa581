// The detailed model of IVTOAN1KT2: a flat housing with two bearing bosses, four foot notches and
// a right-hand end, foot inserts in the notches, the shaft along z, a D-shaped flange with six
// bolt holes at each face and the hub between them, a cross web, a mid plate, bosses and bars on
// both faces, tilted flange ribs, fanned webs, a gusset and swept ribs along the top and bottom
// edges. The variant code picks the holed foot inserts with their red sleeves (gathered), the red
// flange sleeves (fixed here, outside the group) and the hub's length.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"
#include "to_construction.h"
#include "to_flange_holes.h"
#include "to_models.h"

namespace tivrend::to {

namespace {

// The hub's length of a code. A code that names no length of its own (a blank one, "7" or "9")
// gets that of "7VH" and "8", between the two flanges.
double hubLengthOf(const VariantCode& code, double a3, double a5) {
    if (code.first() == '6') return a5;
    if (code.isAnyOf({"7V", "7H"})) return a5 - a3 - 15;
    return a5 - 2 * a3 - 30;
}

}  // namespace

int32_t IVTOAN1KT2_SOLID11(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, double* a33, double* a34,
                           const char* style, int32_t styleLength, const char* codeText, int32_t codeLength,
                           std::string* missing) {
    const char* model = "IVTOAN1KT2_SOLID11";
    const VariantCode code(codeText, codeLength);
    // The hub's length is set afresh on every call.
    const double L = hubLengthOf(code, *a3, *a5);
    const bool starts7 = code.first() == '7', starts6 = code.first() == '6';
    // The flange sleeves lie in the flanges, 15 thick whatever the size.
    if (!starts6)
        RequireSleeveEnds(model, "the flange sleeves' diameter V(75)", *a32, "the flange's fixed thickness", 15);
    const bool upperHoled = !starts7 && !code.is("6U"), lowerHoled = !starts7 && !code.is("6O");

    const RelativeModel m(*P);
    const double zT = (*a7 - *a5) / 2, zB = -(*a5 + *a7) / 2, zC = -*a5 / 2, q = (*a6 - *a7) / 4;
    const double y0 = std::sqrt((*a2 / 2) * (*a2 / 2) - (*a8 / 2) * (*a8 / 2));
    const double y1 = *a2 / 2 - (*a6 - *a7) / 2 - 5 * (*a2 / 2 - y0);
    const double xr = *a19 - *a23 + (*a22 - *a24) / 2;  // the right web's middle, 6 and 4 to its left
    const int32_t C = m.point(0, 0, zC), F = m.point(0, 0, -*a3), W = m.point(-5, *a24, zC - *a13 / 2),
                  R9 = m.point(xr - 6, -*a17, zC - *a13 / 2), R0 = m.point(xr - 4, 0, zC);
    // The foot notches V(74) + 2 wide about x = -+V(24)/2, V(73) deep into the top and bottom edges.
    const An1FootNotches notches{*a9 / 2, *a31, *a30, *a15, *a16};
    const double nl = notches.left(), nr = notches.right();
    const double bl = -*a10 - *a14 / 2, br = *a14 / 2 - *a10;  // the left boss's sides
    const double top = *a15 - *a22, low = *a16 - *a17;         // the 45-degree steps

    // Step 1: the housing outline: its upper edge from the left end over the bosses to the right
    // end, its lower edge back from the right end past the flange flat's recess between the
    // bosses, each with the foot notches cut into it. Past the right boss the lower edge steps by
    // 45 degrees to the right end's lower edge V(44): up where it lies above the bottom edge V(38),
    // down where the right end stands out below it, and at its level it runs on straight.
    // Where the mid plate's lower edge V(39) reaches down to the bosses' bottom or below it, the
    // steps would lean in under the bosses: the recess's walls rise straight from their inner edges.
    std::vector<UV> lowerEdge = {{-*a18, -*a16 + *a33}, {bl, -*a16}, {br, -*a16}};
    if (low > 0)
        lowerEdge.insert(lowerEdge.end(),
                         {{br + low, -*a17}, {br + low, -*a34}, {-br - low, -*a34}, {-br - low, -*a17}});
    else
        lowerEdge.insert(lowerEdge.end(), {{br, -*a34}, {-br, -*a34}});
    lowerEdge.insert(lowerEdge.end(), {{-br, -*a16}, {-bl, -*a16}});
    if (*a21 != *a16) lowerEdge.push_back({-bl + std::fabs(*a16 - *a21), -*a21});
    lowerEdge.push_back({*a19, -*a21});
    // Steps between the bosses that meet before they reach V(47) meet at the axis, 45 degrees down
    // from the bosses' inner edges.
    std::vector<UV> upperEdge = {{-*a18, *a15 - *a33}, {bl, *a15}, {br, *a15}};
    if (br + top < 0)
        upperEdge.insert(upperEdge.end(), {{br + top, *a22}, {-br - top, *a22}});
    else
        upperEdge.push_back({0, *a15 + br});
    upperEdge.insert(upperEdge.end(), {{-br, *a15}, {-bl, *a15}, {-bl + top, *a22}});
    // The right end's 45-degree rise from the set-back V(42) to the upper edge V(61); a set-back
    // shorter than the rise leaves it cut at the right face, V(47) + V(42) high (no flat on top).
    const std::vector<UV> rise = RightEndRise(*a19, *a20, *a22, *a24);
    upperEdge.insert(upperEdge.end(), rise.begin(), rise.end());
    const std::vector<int32_t> k1Points = An1HousingOutline(m, upperEdge, lowerEdge, notches, zT);

    // Circles: the foot holes, shaft, flanges and flange holes.
    const Vec nY{0, 1, 0}, rX{1, 0, 0}, nZ{0, 0, 1}, rY{0, 1, 0};
    const int32_t H1 = m.circle({-*a9 / 2, *a15, zC + *a26 / 2}, nY, rX, *a31 / 2),
                  H2 = m.circle({-*a9 / 2, *a15, zC - *a26 / 2}, nY, rX, *a31 / 2),
                  H3 = m.circle({-*a9 / 2, *a15, zC - *a27 / 2}, nY, rX, 6);
    const int32_t K3 = m.circle({0, 0, 0}, nZ, rY, *a29 / 2);
    std::vector<int32_t> J = {m.circle({*a28 / 2, 0, -*a3}, nZ, rY, *a32 / 2)};
    for (int i = 1; i < 6; ++i) J.push_back(build3d::rotated(J.back(), F, 60, 0, 0));

    // Step 2: the D-shaped flange outline (the disc less the segment below the chord y = -a34)
    // at the front flange face and 15 behind it.
    // A flat at the flange's radius or beyond it cuts nothing: the flange is a full disc.
    auto flangeOutline = [&](double z) {
        const int32_t pl = build3d::placement(*P, {0, 0, z}, nZ, rY);
        const int32_t circle = build3d::circle(*a2 / 2, pl, 0);
        if (!FlangeFace{*a2 / 2, *a34}.flattened()) return build3d::contour({circle});
        // The chord runs between the housing recess's corners; a flange wider than the recess at the
        // flat reaches past them, and the chord runs on to beyond the flange's circle.
        const double corner = *a10 - *a14 / 2 - low,
                     xc = std::hypot(corner, *a34) > *a2 / 2 ? corner : std::max(corner, *a2 / 2 + 1);
        const int32_t a = m.point(xc, -*a34, z), b = m.point(-xc, -*a34, z);
        const int32_t R = build3d::crossing(build3d::line(a, b), circle),
                      Lp = build3d::crossing(build3d::line(b, a), circle);
        const int32_t group = build3d::openGroup();
        build3d::arc(*a2 / 2, Lp, R, pl, 0);
        build3d::line(Lp, R);
        build3d::closeGroup();
        return build3d::contour({group});
    };
    // Holes that reach past the flange's edge are cut from it, each a notch through the edge.
    const auto [inner, cutters] = CutFlangeHoles(m, HoleRing(*a28, *a32, 6, 0), FlangeFace{*a2 / 2, *a34}, J, -*a3);
    const int32_t areaK4 = build3d::surface(flangeOutline(-*a3), contoursOf(inner));
    const int32_t areaK4b = build3d::surface(flangeOutline(-*a3 - 15));
    const int32_t areaK1 = RelativeModel::loopArea(k1Points), areaK3 = circleArea(K3);
    const std::initializer_list<Vec> k2 = {{nl, *a15, zT}, {nl, *a15, zB}, {nr, *a15, zB}, {nr, *a15, zT}};
    const std::vector<InsertHole> footHoles = {{H1, -*a9 / 2, zC + *a26 / 2, *a31 / 2},
                                               {H2, -*a9 / 2, zC - *a26 / 2, *a31 / 2},
                                               {H3, -*a9 / 2, zC - *a27 / 2, 6}};
    const bool footSlot = InsertHolesMeet(footHoles);
    const int32_t plainInsert = m.loopArea(k2),
                  holedInsert = footSlot ? 0 : RelativeModel::loopArea(m.points(k2), {H1, H2, H3});
    const double zw = zC - *a13 / 2, zm = zC + *a13 / 2, zo = zC + *a6 / 2;
    const int32_t areaK5 = m.loopArea({{br, *a24, zw}, {br, *a24, zm}, {br, *a22, zm}, {br, *a22, zw}});
    // The mid plate, its corner at (-a18, -a17) rounded by 3.
    const std::vector<int32_t> k6 = m.points({{-*a18, -*a17, zm},
                                              {-*a18, *a34 - *a17, zm},
                                              {*a19 - *a23, *a34 - *a17, zm},
                                              {*a19 - *a23 + (*a21 - *a17) + 2, -*a17, zm}});
    const int32_t k6Group = build3d::openGroup();
    const std::vector<int32_t> k6Lines = build3d::closedLines(k6);
    build3d::fillet(k6Lines[3], k6Lines[0], 3);
    build3d::closeGroup();
    const int32_t areaK6 = build3d::surface(build3d::contour({k6Group}));
    const int32_t areaK7 =
        m.loopArea({{-*a12 / 2 - 2, *a22, zT}, {-*a8 / 2, *a22, zo}, {*a8 / 2, *a22, zo}, {*a12 / 2 + 2, *a22, zT}});
    const int32_t areaK8 =
        m.loopArea({{*a11 / 4 + *a25, *a22, zT}, {*a19 - *a20, *a22, zo}, {*a19, *a22, zo}, {*a19, *a22, zT}});
    // The corner block fills the right end's rise.
    std::vector<int32_t> k9;
    for (const UV& p : rise) k9.push_back(m.point(p.u, p.v, zT));
    k9.push_back(m.point(*a19, *a22, zT));
    const int32_t areaK9 = RelativeModel::loopArea(k9);
    const int32_t areaK10 = m.loopArea(
        {{-*a18, *a12 / 2 + 2, zT}, {-*a18, *a8 / 2, zo}, {-*a18, -*a8 / 2, zo}, {-*a18, -*a12 / 2 - 2, zT}});
    const double zr = -*a3 - *a4;
    const std::vector<int32_t> k11 =
        m.points({{-*a8 / 2, y0, zr}, {*a8 / 2, y0, zr}, {*a12 / 2 + 2, y1, zr}, {-*a12 / 2 - 2, y1, zr}});
    const int32_t areaK11 = RelativeModel::loopArea(k11);
    const double hw = (*a22 - *a24) / 2;
    const int32_t areaK12 = m.loopArea({{-5, *a24, zw}, {5, *a24, zw}, {5 - hw, *a22, zw}, {hw - 5, *a22, zw}});
    const double xg = *a19 - *a23;
    // The gusset and the right webs fill the step between the mid plate's lower edge V(39) and the
    // right end's lower edge V(44); where the two are level there is no step to fill.
    const bool rightStep = std::fabs(*a21 - *a17) >= 0.001;
    // The gusset's foot runs along the lower edge from the mid plate's end V(50) to the right end's
    // set-back V(42): where the two meet it has no width and the model goes without it.
    const bool gusset = rightStep && std::fabs(*a20 - *a23) >= 0.001;
    const int32_t areaK13 =
        gusset ? m.loopArea({{xg, -*a21, zo}, {xg + (*a21 - *a17) + 2, -*a17, zo}, {*a19 - *a20, -*a21, zo}}) : 0;
    const int32_t areaK14 =
        rightStep
            ? m.loopArea({{xg, -*a21, zw}, {xr - 2, -*a17, zw}, {xr - 6, -*a17, zw}, {xg + 2 * hw - 6, -*a21, zw}})
            : 0;
    auto ribSection = [&](double x0, double x1, double y) {
        return m.loopArea(
            {{x0, y, zT}, {x0 + (x1 > x0 ? q : -q), y, zT + q}, {x1 - (x1 > x0 ? q : -q), y, zT + q}, {x1, y, zT}});
    };
    const int32_t areaK15 = ribSection(bl, br, *a15), areaK17 = ribSection(bl, br, -*a16);
    const int32_t areaK16 =
        m.loopArea({{-bl, *a15, zT}, {-br, *a15, zT}, {-br + q, *a15, zT + q}, {-bl - q, *a15, zT + q}});
    const int32_t areaK18 = ribSection(-bl, -br, -*a16);
    const int32_t dZn = build3d::direction({0, 0, -1}), dYn = build3d::direction({0, -1, 0}),
                  dX = build3d::direction({1, 0, 0}), dZ = build3d::direction({0, 0, 1});

    // Step 3: the housing body, both insert variants and their copies in the lower notch.
    setStyle(style, styleLength);
    const int32_t body = extrudeAlong(areaK1, dZn, *a7);
    // The holed insert is built only where a variant uses it: plain variants may move its small hole
    // anywhere, even where the holed face makes no solid.
    const int32_t plain = extrudeAlong(plainInsert, dYn, *a30);
    const int32_t holed = !(upperHoled || lowerHoled) ? plain
                          : footSlot                  ? HoledInsert(m, m.points(k2), footHoles, *a15, dYn, *a30)
                                                      : extrudeAlong(holedInsert, dYn, *a30);
    auto lowered = [&](int32_t id) {
        const int32_t copy = build3d::rotated(id, C, 0, 180, 0);
        shift(copy, {0, *a15 - *a16, 0});
        return copy;
    };
    const int32_t plainLower = lowered(plain), holedLower = lowered(holed);

    // Step 4: the sleeves.
    std::vector<int32_t> upperSleeves, lowerSleeves, flangeSleevesMade;
    if (!starts7) {
        upperSleeves = footSleevePair(m, {-*a9 / 2, *a15, zC + *a26 / 2}, {-*a9 / 2, *a15, zC - *a26 / 2}, *a31, *a30);
        lowerSleeves = {lowered(upperSleeves[0]), lowered(upperSleeves[1])};
    }
    // Holes wholly beyond the flange are left out, and their sleeves with them.
    const bool holesBeyond = HoleBeyondFace(HoleRing(*a28, *a32, 6, 0)[0], FlangeFace{*a2 / 2, *a34});
    if (!starts6 && holesBeyond)
        build3d::optionalPiece("the flange sleeves",
                               "the flange holes V(75) = " + Num(*a32) + " on the circle V(69) = " + Num(*a28) +
                                   " lie wholly beyond the flange V(13) = " + Num(*a2),
                               [] { return 0; });
    else if (!starts6) {
        bool left = false;
        flangeSleevesMade = SleevesAboveFlat(flangeSleeves(m, {*a28 / 2, 0, -*a3}, F, C, *a32, 6, 15),
                                             HoleRing(*a28, *a32, 6, 0), FlangeFace{*a2 / 2, *a34}, &left);
        if (left) LowerSleevesLeftOut(*a32, *a28, *a34);
    }
    setStyle(style, styleLength);
    const int32_t upper = upperHoled ? holed : plain, lower = lowerHoled ? holedLower : plainLower;
    std::vector<Built> solids = {{"housing body", body},
                                 {"upper left foot insert", upper},
                                 {"lower left foot insert", lower},
                                 {"upper right foot insert", build3d::rotated(upper, C, 0, 0, 180)},
                                 {"lower right foot insert", build3d::rotated(lower, C, 0, 0, 180)}};
    std::vector<Built> sleeves;
    auto gatherSleeves = [&](const std::vector<int32_t>& pair) {
        sleeves.insert(sleeves.end(), {{"foot sleeve", pair[0]},
                                       {"foot sleeve", pair[1]},
                                       {"right foot sleeve", build3d::rotated(pair[0], C, 0, 0, 180)},
                                       {"right foot sleeve", build3d::rotated(pair[1], C, 0, 0, 180)}});
    };
    if (upperHoled) gatherSleeves(upperSleeves);
    if (lowerHoled) gatherSleeves(lowerSleeves);

    // Solids 6 to 51.
    auto add = [&](const char* name, int32_t id) {
        solids.push_back({name, id});
        return id;
    };
    auto turnedAndMoved = [&](const char* name, int32_t id, Vec d) {
        const int32_t copy = add(name, build3d::rotated(id, C, 0, 180, 0));
        shift(copy, d);
        return copy;
    };
    add("shaft", extrudeAlong(areaK3, dZn, *a5));
    const int32_t frontFlange = add("front flange", cutNotches(extrudeAlong(areaK4, dZn, 15), cutters));
    add("hub", extrudeAlong(areaK4b, dZn, L));
    add("back flange", build3d::shifted(frontFlange, {0, 0, 2 * *a3 - *a5 + 15}));
    add("cross web", extrudeAlong(areaK5, dX, *a19 + *a10 - *a14 / 2));
    add("mid plate", extrudeAlong(areaK6, dZn, *a13));
    const int32_t frontBoss = add("front boss", extrudeAlong(areaK7, dYn, *a22));
    turnedAndMoved("back boss", frontBoss, {0, *a22, 0});
    const int32_t rightBoss = add("right boss", extrudeAlong(areaK8, dYn, *a21 + *a22));
    turnedAndMoved("right boss, back", rightBoss, {0, *a22 - *a21, 0});
    const int32_t corner = add("corner block", extrudeAlong(areaK9, dZ, (*a6 - *a7) / 2));
    add("corner block, back", build3d::shifted(corner, {0, 0, -(*a6 + *a7) / 2}));
    const int32_t sideBar = add("side bar", extrudeAlong(areaK10, dX, *a18 + *a19));
    add("side bar, back", build3d::rotated(sideBar, C, 0, 180, 0));
    // The three tilted flange ribs at the front flange, and their group turned to the back one.
    // Tilted by 50 degrees about their outer edge on the flange's circle, their inner edge comes
    // to lie y0 - (y0 - y1) cos 50 degrees from the axis; where that is not inside the flange's
    // sides (its circle of 20 sides, 0.98769 of its radius across its flats) the ribs reach
    // outward of the flange and stand apart from it: the model goes without them.
    const double ribInner = y0 - (y0 - y1) * std::cos(50 * kDegToRad), flats = kSidedShare * *a2 / 2;
    if (ribInner < flats - kKernelTolerance) {
        const int32_t G1 = build3d::openGroup();
        const int32_t rib = add("flange rib", extrudeAlong(areaK11, dZn, (*a5 - *a7) / 2));
        build3d::rotate(rib, k11[0], 0, 50, 0);
        add("flange rib copy", build3d::rotated(rib, C, 90, 0, 0));
        add("flange rib copy", build3d::rotated(rib, C, -90, 0, 0));
        build3d::closeGroup();
        add("back flange ribs", build3d::rotated(G1, C, 180, 180, 0));
    } else {
        build3d::optionalPiece("the six flange ribs",
                               "their inner edge, (V(18) - V(19))/2 + 5 (V(13)/2 - y0) = " + Num(y0 - y1) +
                                   " inside their edge y0 = " + Num(y0) +
                                   " on the flange's circle, with V(18) = " + Num(*a6) + " and V(19) = " + Num(*a7) +
                                   ", tilted by 50 degrees lies " + Num(ribInner) +
                                   " from the axis, not inside the flange's sides 0.98769 V(13)/2 = " + Num(flats) +
                                   ": they would stand apart from it",
                               [] { return 0; });
    }
    // The webs: a fan of three, two fans of two moved apart, and copies of them.
    const int32_t G2 = build3d::openGroup();
    const int32_t web = add("web", extrudeAlong(areaK12, dZn, (*a6 - *a13) / 2));
    build3d::rotate(web, W, 0, -9.5, 0);
    add("web copy", build3d::rotated(web, C, 0, 0, 3));
    add("web copy", build3d::rotated(web, C, 0, 0, -3));
    build3d::closeGroup();
    const int32_t webs27 = add("web group copy", build3d::rotated(G2, C, 0, 0, 180));
    const double fanShift = *a10 - *a14 / 2 - top + 7, shortLength = (*a7 - *a13) / 2 + 0.5;
    auto shortFan = [&](double turn, double dx) {
        const int32_t group = build3d::openGroup();
        const int32_t first = add("web", extrudeAlong(areaK12, dZn, shortLength));
        build3d::rotate(first, W, 0, -10, 0);
        add("web copy", build3d::rotated(first, C, 0, 0, turn));
        build3d::closeGroup();
        shift(group, {dx, 0, 0});
        return add("web group copy", build3d::rotated(group, C, 0, 0, 180));
    };
    const int32_t webs30 = shortFan(4, fanShift), webs33 = shortFan(-4, -fanShift);
    const double step = 2.5 * *a12 + 2;
    add("web group copy", build3d::shifted(G2, {step, 0, 0}));
    add("web group copy", build3d::shifted(webs27, {step, 0, 0}));
    // The lower copies, turned over, stand on the mid plate's lower edge -V(39) as the upper webs
    // stand on the step V(47): moved by V(47) - V(39) (by the right end's lower edge V(44) they
    // hung below the housing, standing apart from it).
    turnedAndMoved("web group copy", webs33, {0, *a22 - *a17, 0});
    turnedAndMoved("web group copy", webs30, {0, *a22 - *a17, 0});
    const int32_t webs38 = add("web group copy", build3d::rotated(G2, C, 0, 180, 0));
    build3d::rotate(webs38, C, 0, 0, 180);
    shift(webs38, {0, *a22 - *a17, 0});
    // The fan of right webs and its turned copy, and the gusset; without a step for them the model
    // goes without them.
    if (rightStep) {
        const int32_t G5 = build3d::openGroup();
        const int32_t rightWeb = add("right web", extrudeAlong(areaK14, dZn, (*a6 - *a13) / 2));
        build3d::rotate(rightWeb, R9, 0, 9, 0);
        add("right web copy", build3d::rotated(rightWeb, R0, 0, 0, 3));
        add("right web copy", build3d::rotated(rightWeb, R0, 0, 0, -3));
        build3d::closeGroup();
        shift(G5, {-5, 0, 0});
        const int32_t webs42 = add("right web group copy", build3d::rotated(G5, R0, 0, 0, 180));
        shift(webs42, {-10, 0, 0});
        if (gusset)
            add("gusset", extrudeAlong(areaK13, dZn, *a6));
        else
            build3d::optionalPiece("the gusset",
                                   "its foot from the mid plate's end V(50) = " + Num(*a23) +
                                       " to the right end's set-back V(42) = " + Num(*a20) + " has no width",
                                   [] { return 0; });
    } else {
        build3d::optionalPiece("the right webs and the gusset",
                               "the right end's lower edge V(44) = " + Num(*a21) +
                                   " level with the mid plate's lower edge V(39) = " + Num(*a17),
                               [] { return 0; });
    }
    // The swept ribs along the top and bottom edges, and their copies turned about y.
    auto sweptRibs = [&](double x, double run, double y, double dy, int32_t area) {
        const int32_t first =
            add("swept rib",
                sweptRib(m.points({{x, y, zT}, {x, y + dy, zT}, {x + run, y + dy + (dy < 0 ? -15 : 15), zT}}), area));
        add("swept rib copy", build3d::rotated(first, C, 0, 0, 180));
    };
    sweptRibs(br, 15, *a15, -*a24 / 3, areaK15);
    sweptRibs(-br, -15, *a15, -*a24 / 3, areaK16);
    sweptRibs(br, 15, -*a16, *a24 / 6, areaK17);
    sweptRibs(-br, -15, -*a16, *a24 / 6, areaK18);

    // Step 5: the group, then the flange sleeves of the code fixed outside it.
    solids.insert(solids.end(), sleeves.begin(), sleeves.end());
    const int32_t group = build3d::gatherBuilt(model, solids, missing);
    fixFlangeSleeves(code, flangeSleevesMade);
    return group;
}

}  // namespace tivrend::to
