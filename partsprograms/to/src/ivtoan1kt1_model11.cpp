// The detailed model of IVTOAN1KT1: a flat housing with two bearing bosses and four foot inserts
// in notches of its outline, the hub along z with a collar and a flange at each end, a cross web,
// a mid plate, face ribs, tilted flange ribs, fanned webs and swept ribs. The variant code picks
// the holed foot inserts with their red sleeves (gathered) and the red flange sleeves (fixed here,
// outside the group).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tivrend/constants.h"
#include "tivrend/values.h"
#include "to_construction.h"
#include "to_flange_holes.h"
#include "to_models.h"

namespace tivrend::to {

namespace {

// The collar's start z0 and length L of a code. A code that names no collar of its own (a blank
// one, "7" or "9") starts it at -a3 - 15 like "7VH" and "8", and runs it as theirs does, to the
// back flange's front at -a5 + a3 + 15.
void collarOf(const VariantCode& code, double a3, double a5, double* z0, double* L) {
    if (code.first() == '6') {
        *z0 = 0, *L = a5;
    } else if (code.is("7V")) {
        *z0 = -a3 - 15, *L = a5 - a3 - 15;
    } else if (code.is("7H")) {
        *z0 = 0, *L = a5 - a3 - 15;
    } else {
        *z0 = -a3 - 15, *L = a5 - 2 * a3 - 30;
    }
}

}  // namespace

int32_t IVTOAN1KT1_SOLID11(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                           double* a36, double* a37, const char* style, int32_t styleLength, const char* codeText,
                           int32_t codeLength, std::string* missing) {
    const char* model = "IVTOAN1KT1_SOLID11";
    const VariantCode code(codeText, codeLength);
    // The collar's length is set afresh on every call.
    double z0 = 0, L = 0;
    collarOf(code, *a3, *a5, &z0, &L);
    const bool starts7 = code.first() == '7', starts6 = code.first() == '6';
    // The flange sleeves lie in the flanges, 15 thick whatever the size.
    if (!starts6)
        RequireSleeveEnds(model, "the flange sleeves' diameter V(75)", *a36, "the flange's fixed thickness", 15);
    const bool upperHoled = !starts7 && !code.is("6U"), lowerHoled = !starts7 && !code.is("6O");

    const RelativeModel m(*P);
    const double zT = -(*a5 - *a7) / 2, zB = -(*a5 + *a7) / 2, zC = -*a5 / 2;
    const double xL = *a15 - *a18 + *a37, d = *a16 - *a24, u = (*a6 - *a7) / 2, q = (*a6 - *a7) / 4;
    const double w = std::sqrt((*a2 / 2) * (*a2 / 2) - (*a8 / 2) * (*a8 / 2)), s = *a10 - *a14 / 2 - d + 5;
    // The foot notches V(74) + 2 wide about x = -+V(24)/2, V(73) deep into the top and bottom edges.
    const An1FootNotches notches{*a9 / 2, *a35, *a34, *a16, *a16};
    const double nl = notches.left(), nr = notches.right();
    const int32_t C = m.point(0, 0, zC), F = m.point(0, 0, -*a3);

    // Step 1: the housing outline: its upper edge from the left end over the bosses and the steps
    // between them to the right end's rise, its lower edge back from the right end, each with the
    // foot notches cut into it. Steps between the bosses that meet before they reach V(47) meet at
    // the axis, 45 degrees down from the bosses' inner edges.
    // The bracket V(53) long from the left end -V(40) ends where the housing's left part begins: one
    // shorter than the housing's start leaves the part's left end level with it, at the left end's
    // half-height, to the bracket, as the views draw it (else the bracket would stand in the air).
    const double xB = *a26 - *a18;
    std::vector<UV> top = Kt1EdgeOverBosses(xB, xL, *a21, *a16, *a10, *a14, *a24);
    std::vector<UV> bottom;
    for (const UV& p : top) bottom.push_back({p.u, -p.v});
    // The right end's 45-degree rise from the set-back V(42) to the upper edge V(61); a set-back
    // shorter than the rise leaves it cut at the right face, V(47) + V(42) high (no flat on top).
    const std::vector<UV> rise = RightEndRise(*a19, *a20, *a24, *a28);
    top.insert(top.end(), rise.begin(), rise.end());
    bottom.push_back({*a19, -*a24});
    const std::vector<int32_t> k1Points = An1HousingOutline(m, top, bottom, notches, zT);

    // Circles: the foot holes, hub, flange, flange holes and collar.
    const Vec nY{0, 1, 0}, rX{1, 0, 0}, nZ{0, 0, 1}, rY{0, 1, 0};
    const int32_t H1 = m.circle({-*a9 / 2, *a16, zC + *a30 / 2}, nY, rX, *a35 / 2),
                  H2 = m.circle({-*a9 / 2, *a16, zC - *a30 / 2}, nY, rX, *a35 / 2),
                  H3 = m.circle({-*a9 / 2, *a16, zC - *a31 / 2}, nY, rX, 6);
    const int32_t K3 = m.circle({0, 0, 0}, nZ, rY, *a33 / 2), K4 = m.circle({0, 0, -*a3}, nZ, rY, *a2 / 2);
    std::vector<int32_t> J = {m.circle({*a32 / 2, 0, -*a3}, nZ, rY, *a36 / 2)};
    for (int i = 1; i < 6; ++i) J.push_back(build3d::rotated(J.back(), F, 60, 0, 0));
    const int32_t K15 = m.circle({0, 0, z0}, nZ, rY, *a2 / 2);

    // Step 2: the other profiles and the areas.
    const int32_t areaK1 = RelativeModel::loopArea(k1Points);
    const std::initializer_list<Vec> k2 = {{nl, *a16, zT}, {nl, *a16, zB}, {nr, *a16, zB}, {nr, *a16, zT}};
    const std::vector<InsertHole> footHoles = {{H1, -*a9 / 2, zC + *a30 / 2, *a35 / 2},
                                               {H2, -*a9 / 2, zC - *a30 / 2, *a35 / 2},
                                               {H3, -*a9 / 2, zC - *a31 / 2, 6}};
    const bool footSlot = InsertHolesMeet(footHoles);
    const int32_t plainInsert = m.loopArea(k2),
                  holedInsert = footSlot ? 0 : RelativeModel::loopArea(m.points(k2), {H1, H2, H3});
    const double xw = -*a10 + *a14 / 2;
    // The cross web, the end lugs and the webs rise from the steps V(47) to the right end's upper
    // edge V(61): an upper edge at or below the steps leaves them no height (the housing's upper
    // edge then runs on at V(47) to the right face), and the model goes without them.
    const bool risen = *a28 - *a24 > kKernelTolerance;
    const int32_t areaK5 = !risen ? 0
                                  : m.loopArea({{xw, *a28, zC - *a13 / 2},
                                                {xw, *a28, zC + *a13 / 2},
                                                {xw, *a24, zC + *a13 / 2},
                                                {xw, *a24, zC - *a13 / 2}});
    const double zm = zC + *a13 / 2;
    // Edges V(39) and V(44) at one height leave the mid plate no thickness: the model goes without it.
    const bool midPlate = std::fabs(*a17 - *a22) > kKernelTolerance;
    const int32_t areaK6 = !midPlate ? 0
                                     : m.loopArea({{xw, -*a17, zm},
                                                   {xw, -*a22, zm},
                                                   {*a19 - *a25, -*a22, zm},
                                                   {*a19 - *a25 - (*a17 - *a22), -*a17, zm}});
    // The face ribs, end lugs, flange ribs and swept ribs stand out of the housing body's faces by
    // V(18)/2 - V(19)/2: a body as thick as the width over them leaves them no height, and the
    // model goes without them.
    const bool ribs = std::fabs(*a6 - *a7) > kKernelTolerance;
    const int32_t areaK7 = !ribs ? 0
                                 : m.loopArea({{-*a12 / 2 - 2, *a24, zT},
                                               {-*a8 / 2, *a24, zT + u},
                                               {*a8 / 2, *a24, zT + u},
                                               {*a12 / 2 + 2, *a24, zT}});
    const int32_t areaK8 =
        !ribs ? 0
              : m.loopArea(
                    {{*a11 / 4 + *a29, *a24, zT}, {*a19 - *a20, *a24, zT + u}, {*a19, *a24, zT + u}, {*a19, *a24, zT}});
    std::vector<int32_t> k9;
    for (const UV& p : rise) k9.push_back(m.point(p.u, p.v, zT));
    k9.push_back(m.point(*a19, *a24, zT));
    const int32_t areaK9 = !ribs || !risen ? 0 : RelativeModel::loopArea(k9);
    // The left-end rib runs from the housing's left end to the right end V(41).
    const double xR = std::min(xL, xB);
    const int32_t areaK10 =
        !ribs ? 0
              : m.loopArea(
                    {{xR, *a12 / 2 + 2, zT}, {xR, *a8 / 2, zT + u}, {xR, -*a8 / 2, zT + u}, {xR, -*a12 / 2 - 2, zT}});
    const double zr = -*a3 - *a4;
    const std::vector<int32_t> k11 =
        m.points({{-*a8 / 2, w, zr}, {*a8 / 2, w, zr}, {*a12 / 2 + 2, w - u, zr}, {-*a12 / 2 - 2, w - u, zr}});
    const int32_t areaK11 = !ribs ? 0 : RelativeModel::loopArea(k11);
    const double zw = zC - *a13 / 2;
    const std::vector<int32_t> k12 = m.points({{-*a27 / 2, *a28, zw},
                                               {*a27 / 2, *a28, zw},
                                               {(*a27 + *a28 - *a24) / 2, *a24, zw},
                                               {-(*a27 + *a28 - *a24) / 2, *a24, zw}});
    const int32_t areaK12 = !risen ? 0 : RelativeModel::loopArea(k12);
    const double bl = -*a10 - *a14 / 2, br = -*a10 + *a14 / 2;
    const int32_t areaK13 =
        !ribs ? 0 : m.loopArea({{bl, *a16, zT}, {bl + q, *a16, zT + q}, {br - q, *a16, zT + q}, {br, *a16, zT}});
    const int32_t areaK14 =
        !ribs ? 0 : m.loopArea({{-bl, *a16, zT}, {-br, *a16, zT}, {-br + q, *a16, zT + q}, {-bl - q, *a16, zT + q}});
    // Holes that reach past the flange's edge are cut from it, each a notch through the edge.
    const auto [inner, cutters] = CutFlangeHoles(m, HoleRing(*a32, *a36, 6, 0), FlangeFace{*a2 / 2, *a2}, J, -*a3);
    const int32_t areaK4 = circleArea(K4, inner), areaK3 = circleArea(K3), areaK15 = circleArea(K15);
    const int32_t dZn = build3d::direction({0, 0, -1}), dYn = build3d::direction({0, -1, 0}),
                  dX = build3d::direction({1, 0, 0}), dZ = build3d::direction({0, 0, 1});

    // Step 3: the housing body, both insert variants and their copies in the lower notch.
    setStyle(style, styleLength);
    const int32_t body = extrudeAlong(areaK1, dZn, *a7);
    // The holed insert is built only where a variant uses it: plain variants may move its small hole
    // anywhere, even where the holed face makes no solid.
    const int32_t plain = extrudeAlong(plainInsert, dYn, *a34);
    const int32_t holed = !(upperHoled || lowerHoled) ? plain
                          : footSlot                  ? HoledInsert(m, m.points(k2), footHoles, *a16, dYn, *a34)
                                                      : extrudeAlong(holedInsert, dYn, *a34);
    const int32_t plainLower = build3d::rotated(plain, C, 0, 180, 0),
                  holedLower = build3d::rotated(holed, C, 0, 180, 0);

    // Step 4: the sleeves. Foot sleeves fill the two large holes of the upper left insert and,
    // turned about x, of the lower one; flange sleeves fill the front flange's holes and, turned
    // about x, the back flange's.
    std::vector<int32_t> footSleeves, flangeSleevesMade;
    if (!starts7) {
        const std::vector<int32_t> S =
            footSleevePair(m, {-*a9 / 2, *a16, zC + *a30 / 2}, {-*a9 / 2, *a16, zC - *a30 / 2}, *a35, *a34);
        const int32_t S1l = build3d::rotated(S[0], C, 0, 180, 0), S2l = build3d::rotated(S[1], C, 0, 180, 0);
        if (upperHoled) footSleeves.insert(footSleeves.end(), S.begin(), S.end());
        if (lowerHoled) footSleeves.insert(footSleeves.end(), {S1l, S2l});
    }
    // Holes wholly beyond the flange are left out, and their sleeves with them.
    const bool holesBeyond = HoleBeyondFace(HoleRing(*a32, *a36, 6, 0)[0], FlangeFace{*a2 / 2, *a2});
    if (!starts6 && holesBeyond)
        build3d::optionalPiece("the flange sleeves",
                               "the flange holes V(75) = " + Num(*a36) + " on the circle V(69) = " + Num(*a32) +
                                   " lie wholly beyond the flange V(13) = " + Num(*a2),
                               [] { return 0; });
    else if (!starts6)
        flangeSleevesMade = flangeSleeves(m, {*a32 / 2, 0, -*a3}, F, C, *a36, 6, 15);
    setStyle(style, styleLength);
    const int32_t upper = upperHoled ? holed : plain, lower = lowerHoled ? holedLower : plainLower;
    std::vector<Built> solids = {{"housing body", body},
                                 {"upper left foot insert", upper},
                                 {"lower left foot insert", lower},
                                 {"upper right foot insert", build3d::rotated(upper, C, 0, 0, 180)},
                                 {"lower right foot insert", build3d::rotated(lower, C, 0, 0, 180)}};
    std::vector<Built> sleeves;
    for (size_t i = 0; i < footSleeves.size(); i += 2) {
        const int32_t first = footSleeves[i], second = footSleeves[i + 1];
        sleeves.insert(sleeves.end(), {{"foot sleeve", first},
                                       {"foot sleeve", second},
                                       {"turned foot sleeve", build3d::rotated(first, C, 0, 0, 180)},
                                       {"turned foot sleeve", build3d::rotated(second, C, 0, 0, 180)}});
    }

    // Solids 6 to 52.
    auto add = [&](const char* name, int32_t id) {
        solids.push_back({name, id});
        return id;
    };
    add("hub", extrudeAlong(areaK3, dZn, *a5));
    const int32_t frontFlange = add("front flange", cutNotches(extrudeAlong(areaK4, dZn, 15), cutters));
    add("collar", extrudeAlong(areaK15, dZn, L));
    add("back flange", build3d::shifted(frontFlange, {0, 0, 2 * *a3 - *a5 + 15}));
    if (risen)
        add("cross web", extrudeAlong(areaK5, dX, *a10 - *a14 / 2 + *a19));
    else
        build3d::optionalPiece(ribs ? "the cross web, the end lugs and the webs" : "the cross web and the webs",
                               "the right end's upper edge V(61) = " + Num(*a28) +
                                   " lies at or below the steps V(47) = " + Num(*a24) + ": they have no height",
                               [] { return 0; });
    if (midPlate)
        add("mid plate", extrudeAlong(areaK6, dZn, *a13));
    else
        build3d::optionalPiece("the mid plate",
                               "its lower edge V(39) = " + Num(*a17) + " lies on its upper edge V(44) = " + Num(*a22) +
                                   ": it has no thickness",
                               [] { return 0; });
    if (ribs) {
        const int32_t centreRib = add("centre face rib", extrudeAlong(areaK7, dYn, *a23 + *a24));
        add("centre face rib copy", build3d::rotated(centreRib, C, 0, 180, 0));
        const int32_t rightRib = add("right face rib", extrudeAlong(areaK8, dYn, *a23 + *a24));
        add("right face rib copy", build3d::rotated(rightRib, C, 0, 180, 0));
        if (risen) {
            const int32_t lug = add("end lug", extrudeAlong(areaK9, dZ, u));
            add("end lug copy", build3d::shifted(lug, {0, 0, -(*a6 + *a7) / 2}));
        }
        const int32_t endRib = add("left-end rib", extrudeAlong(areaK10, dX, *a18 + *a19 - *a26));
        add("left-end rib copy", build3d::rotated(endRib, C, 0, 180, 0));
        // The four tilted flange ribs at the front flange, and their group turned to the back one.
        const int32_t G1 = build3d::openGroup();
        int32_t rib = add("flange rib", extrudeAlong(areaK11, dZn, (*a5 - *a7) / 2));
        build3d::rotate(rib, k11[0], 0, 25, 0);
        for (int i = 0; i < 3; ++i) rib = add("flange rib copy", build3d::rotated(rib, C, 90, 0, 0));
        build3d::closeGroup();
        add("back flange ribs", build3d::rotated(G1, C, 0, 180, 0));
    } else {
        build3d::optionalPiece("the face ribs, end lugs, flange ribs and swept ribs",
                               "the housing body's thickness V(19) = " + Num(*a7) +
                                   " is the width over them V(18) = " + Num(*a6) + ": they have no height",
                               [] { return 0; });
    }
    if (risen) {
        // The long webs: three fanned ones and three copies of the fan.
        const int32_t G2 = build3d::openGroup();
        const int32_t web = add("web", extrudeAlong(areaK12, dZn, (*a6 - *a13) / 2));
        build3d::rotate(web, k12[0], 0, -7.5, 0);
        add("web copy", build3d::rotated(web, C, 0, 0, 3));
        add("web copy", build3d::rotated(web, C, 0, 0, -3));
        build3d::closeGroup();
        const int32_t webs28 = add("web group copy", build3d::rotated(G2, C, 0, 0, 180));
        add("web group copy", build3d::rotated(G2, C, 0, 180, 0));
        add("web group copy", build3d::rotated(webs28, C, 0, 180, 0));
        // The short webs: two fans of two, moved apart by s, and their copies.
        const double shortLength = (*a7 - *a13) / 2 + 0.5;
        auto shortFan = [&](double turn, double shift) {
            const int32_t group = build3d::openGroup();
            const int32_t first = add("short web", extrudeAlong(areaK12, dZn, shortLength));
            build3d::rotate(first, k12[0], 0, -10, 0);
            add("short web copy", build3d::rotated(first, C, 0, 0, turn));
            build3d::closeGroup();
            to::shift(group, {shift, 0, 0});
            return group;
        };
        const double step = kSingle2p7 * *a12;
        const int32_t G3 = shortFan(4, s);
        const int32_t webs33 = add("short web group copy", build3d::rotated(G3, C, 0, 0, 180));
        const int32_t G4 = shortFan(-4, -s);
        const int32_t webs36 = add("short web group copy", build3d::rotated(G4, C, 0, 0, 180));
        add("short web group copy", build3d::shifted(G4, {step, 0, 0}));
        add("short web group copy", build3d::shifted(webs33, {step, 0, 0}));
        add("short web group copy", build3d::rotated(G3, C, 0, 180, 0));
        const int32_t webs40 = add("short web group copy", build3d::rotated(G4, C, 0, 180, 0));
        const int32_t webs41 = add("short web group copy", build3d::rotated(webs33, C, 0, 180, 0));
        add("short web group copy", build3d::rotated(webs36, C, 0, 180, 0));
        add("short web group copy", build3d::shifted(webs40, {step, 0, 0}));
        add("short web group copy", build3d::shifted(webs41, {step, 0, 0}));
    }
    // The swept ribs along the top edge over each boss, and their turned copies.
    auto sweptRibs = [&](double x, double run, int32_t area) {
        const int32_t first = add(
            "swept rib",
            sweptRib(m.points({{x, *a16, zT}, {x, *a16 - *a28 / 3, zT}, {x + run, *a16 - *a28 / 3 - 15, zT}}), area));
        add("swept rib copy", build3d::rotated(first, C, 0, 0, 180));
        add("swept rib copy", build3d::rotated(first, C, 0, 180, 0));
        add("swept rib copy", build3d::rotated(first, C, 180, 0, 0));
    };
    if (ribs) {
        sweptRibs(br, 15, areaK13);
        sweptRibs(-br, -15, areaK14);
    }

    // Step 5: the group, then the flange sleeves of the code fixed outside it.
    solids.insert(solids.end(), sleeves.begin(), sleeves.end());
    const int32_t group = build3d::gatherBuilt(model, solids, missing);
    fixFlangeSleeves(code, flangeSleevesMade);
    return group;
}

}  // namespace tivrend::to
