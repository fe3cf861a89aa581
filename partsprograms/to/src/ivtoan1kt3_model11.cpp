// The detailed model of IVTOAN1KT3: a flat housing with two bearing bosses and four foot
// notches, foot inserts in the notches, the hub along z, a D-shaped flange on each face, a cross
// web, a mid plate, four tilted flange ribs, a fanned web on each side, eight swept ribs and the
// cylinder beside the housing. The variant code picks the holed foot inserts with their red
// sleeves (gathered) and the flange holes with their red sleeves (fixed here, outside the group).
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

int32_t IVTOAN1KT3_SOLID11(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, double* a33, const char* style,
                           int32_t styleLength, const char* codeText, int32_t codeLength, std::string* missing) {
    const char* model = "IVTOAN1KT3_SOLID11";
    RequireCornerStep(model, *a20);
    const VariantCode code(codeText, codeLength);
    const bool frontHoled = code.isAnyOf({"7V", "8", "7VH"}), backHoled = code.isAnyOf({"7H", "8", "7VH"});
    // The flange holes and their sleeves are circles of diameter a32: a flanged code needs one.
    if ((frontHoled || backHoled) && !(*a32 > 0))
        Refuse(model, "the variant code \"" + code.text() +
                          "\" needs flange holes, but their diameter V(75) = " + Num(*a32) + " is not above 0");
    const bool starts7 = code.first() == '7';
    const bool topHoled = !starts7 && !code.is("6U"), bottomHoled = !starts7 && !code.is("6O");

    const RelativeModel m(*P);
    const double zT = -(*a5 - *a7) / 2, zC = -*a5 / 2, q = (*a6 - *a7) / 4;
    const double s = std::sin(kRad45) * *a28 / 2;
    const double y0 = *a2 / 2 - (*a2 / 2 - std::sqrt((*a2 / 2) * (*a2 / 2) - (*a8 / 2) * (*a8 / 2)));
    const int32_t F = m.point(0, 0, -*a3), C = m.point(0, 0, zC);
    // The foot notches V(74) + 2 wide about x = -+V(24)/2, V(73) deep into the top and bottom edges.
    const An1FootNotches notches{*a9 / 2, *a31, *a30, *a15, *a16};
    const double nl = notches.left(), nr = notches.right();
    const double bl = -*a10 - *a14 / 2, br = *a14 / 2 - *a10;  // the left boss's sides
    const double up = *a15 - *a23, down = *a16 - *a22;         // the 45-degree steps

    // Step 1: the housing outline (the constants are fixed lengths): its upper edge from the left
    // end over the bosses to the right end's step, its lower edge back from the right end, each
    // with the foot notches cut into it. Steps between the bosses that meet before they reach
    // V(47) (upper) or V(46) (lower) meet at the axis, 45 degrees from the bosses' inner edges.
    std::vector<UV> upperEdge = {{-*a18, 60}, {bl, *a15}, {br, *a15}};
    if (br + up < -br - up)
        upperEdge.insert(upperEdge.end(), {{br + up, *a23}, {-br - up, *a23}});
    else
        upperEdge.push_back({0, *a15 + br});
    upperEdge.insert(upperEdge.end(), {{-br, *a15}, {-bl, *a15}, {-bl + up, *a23}, {*a19 - *a20, *a23 + 2}});
    std::vector<UV> lowerEdge = {{-*a18, -48}, {bl, -*a16}, {br, -*a16}};
    if (br + down < -br - down) {
        lowerEdge.insert(lowerEdge.end(), {{br + down, -*a22}, {-br - down, -*a22}});
    } else {
        lowerEdge.push_back({0, -*a16 - br});
    }
    lowerEdge.insert(lowerEdge.end(), {{-br, -*a16}, {-bl, -*a16}, {*a19 - *a24, -*a21}, {*a19, -*a21}});
    const std::vector<int32_t> k1 = An1HousingOutline(
        m, upperEdge, lowerEdge, notches, zT, {{*a19 - *a20, *a25 - (*a20 - 16)}, {*a19 - 16, *a25}, {*a19, *a25}});

    // Circles: the foot holes, hub, flange and flange holes (the holes only with a diameter).
    const Vec nY{0, 1, 0}, rX{1, 0, 0}, nZ{0, 0, 1}, rY{0, 1, 0};
    const int32_t H1 = m.circle({-*a9 / 2, *a15, zC + *a26 / 2}, nY, rX, *a31 / 2),
                  H2 = m.circle({-*a9 / 2, *a15, zC - *a26 / 2}, nY, rX, *a31 / 2),
                  H3 = m.circle({-*a9 / 2, *a15, zC - *a27 / 2}, nY, rX, 6);
    const int32_t K3 = m.circle({0, 0, 0}, nZ, rY, *a29 / 2);
    const int32_t flangePlacement = build3d::placement(*P, {0, 0, -*a3}, nZ, rY);
    const int32_t flangeCircle = build3d::circle(*a2 / 2, flangePlacement, 0);
    std::vector<int32_t> J;
    if (*a32 != 0) {
        J.push_back(m.circle({s, s, -*a3}, nZ, rY, *a32 / 2));
        for (int i = 1; i < 4; ++i) J.push_back(build3d::rotated(J.back(), F, 90, 0, 0));
    }
    const int32_t K13 = m.circle({54.6, 9, 76 - *a5 / 2}, nZ, rY, 28);

    // Step 2: the profiles and areas. K4: the flange disc less the segment below y = -a33.
    // A flat at the flange's radius or beyond it cuts nothing: the flange is a full disc.
    int32_t K4 = 0;
    if (FlangeFace{*a2 / 2, *a33}.flattened()) {
        const int32_t chordStart = m.point(-*a2 / 2, -*a33, -*a3), chordEnd = m.point(*a2 / 2, -*a33, -*a3);
        const int32_t L = build3d::crossing(build3d::line(chordStart, chordEnd), flangeCircle);
        const int32_t R = build3d::crossing(build3d::line(chordEnd, chordStart), flangeCircle);
        const int32_t k4Group = build3d::openGroup();
        build3d::line(R, L);
        build3d::arc(*a2 / 2, L, R, flangePlacement, 0);
        build3d::closeGroup();
        K4 = build3d::contour({k4Group});
    } else {
        K4 = build3d::contour({flangeCircle});
    }
    // Holes that reach past the flange's edge or its flat are cut from it, each a notch through the
    // edge; holes wholly beyond its circle cut nothing and are left out, with their sleeves.
    const std::vector<FaceHole> ring = HoleRing(*a28, *a32, 4, 45);
    const FlangeFace face{*a2 / 2, *a33};
    const bool notched = !J.empty() && !HolesWithinFace(ring, face, true);
    std::vector<int32_t> inner = J;
    if (notched) {
        inner.clear();
        for (const FaceHole& h : ring)
            if (HoleWithinFace(h, face, true)) inner.push_back(m.circle({h.x, h.y, -*a3}, nZ, rY, h.r));
    }
    // A hole across the flat that takes the flat's end away whole notches the holed faces' outline
    // itself: cut from the face, the kernel's 20 sides of the hole would leave a sliver at that
    // corner.
    std::vector<UV> notchedLoop;
    if (notched && face.flattened()) {
        std::vector<FaceHole> across;
        for (const FaceHole& h : ring)
            if (!HoleWithinFace(h, face, true) && !HoleBeyondFace(h, face)) across.push_back(h);
        const bool acrossFlat =
            std::any_of(across.begin(), across.end(), [&](const FaceHole& h) { return h.y - h.r < -*a33; });
        std::vector<FaceHole> inside;
        if (acrossFlat) notchedLoop = NotchedOutline(face, across, &inside);
        for (const FaceHole& h : inside) inner.push_back(m.circle({h.x, h.y, -*a3}, nZ, rY, h.r));
    }
    const double flangeLength = (*a5 - *a7) / 2 - *a3;
    auto cutters = [&](bool holed) {
        std::vector<int32_t> made;
        const int32_t back = build3d::direction({0, 0, -1});
        if (holed && notched && notchedLoop.empty())
            for (const FaceHole& h : ring)
                if (!HoleWithinFace(h, face, true) && !HoleBeyondFace(h, face))
                    made.push_back(
                        extrudeAlong(circleArea(m.circle({h.x, h.y, 1 - *a3}, nZ, rY, h.r)), back, flangeLength + 2));
        return made;
    };
    const std::vector<int32_t> Jc = contoursOf(inner);
    auto faceArea = [&](bool holed) {
        if (!holed) return build3d::surface(K4, {});
        if (notchedLoop.empty()) return build3d::surface(K4, Jc);
        std::vector<int32_t> corners;
        for (const UV& p : notchedLoop) corners.push_back(m.point(p.u, p.v, -*a3));
        return RelativeModel::loopArea(corners, inner);
    };
    const int32_t frontArea = faceArea(frontHoled), backArea = faceArea(backHoled);
    const int32_t areaK1 = RelativeModel::loopArea(k1), areaK3 = circleArea(K3), areaK13 = circleArea(K13);
    const std::vector<int32_t> k2 =
        m.points({{nl, *a15, zT}, {nl, *a15, zT - *a7}, {nr, *a15, zT - *a7}, {nr, *a15, zT}});
    const std::vector<InsertHole> footHoles = {{H1, -*a9 / 2, zC + *a26 / 2, *a31 / 2},
                                               {H2, -*a9 / 2, zC - *a26 / 2, *a31 / 2},
                                               {H3, -*a9 / 2, zC - *a27 / 2, 6}};
    const bool footSlot = InsertHolesMeet(footHoles);
    const int32_t plainInsert = RelativeModel::loopArea(k2),
                  holedInsert = footSlot ? 0 : RelativeModel::loopArea(k2, {H1, H2, H3});
    const double zw = zC - *a13 / 2, zm = zC + *a13 / 2, yw = (*a15 + *a23) / 2;
    const int32_t areaK5 = m.loopArea({{br, yw, zw}, {br, yw, zm}, {br, *a23, zm}, {br, *a23, zw}});
    // Edges V(39) and V(44) at one height leave the mid plate no thickness: the model goes without it.
    const bool midPlate = std::fabs(*a17 - *a21) > kKernelTolerance;
    const int32_t areaK6 = !midPlate ? 0
                                     : m.loopArea({{-*a18, -*a17, zm},
                                                   {-*a18, -*a21, zm},
                                                   {*a19 - *a24, -*a21, zm},
                                                   {*a19 - *a24 - (*a17 - *a21), -*a17, zm}});
    // The swept ribs stand out of the housing body's faces by V(18)/2 - V(19)/2: a body as thick as
    // the width over them leaves them no height, and the model goes without them.
    const bool swept = std::fabs(*a6 - *a7) > kKernelTolerance;
    auto ribSection = [&](double x0, double x1, double y) {  // x0 outer, x1 inner side of a boss
        const double in = x1 > x0 ? q : -q;
        return !swept ? 0 : m.loopArea({{x0, y, zT}, {x0 + in, y, zT + q}, {x1 - in, y, zT + q}, {x1, y, zT}});
    };
    const int32_t areaK7 = ribSection(-bl, -br, *a15), areaK8 = ribSection(bl, br, -*a16);
    const int32_t areaK11 = ribSection(bl, br, *a15);
    const int32_t areaK12 =
        !swept ? 0
               : m.loopArea({{-bl, -*a16, zT}, {-br, -*a16, zT}, {-br + q, -*a16, zT + q}, {-bl - q, -*a16, zT + q}});
    const double zr = -*a3 - *a4, yr = y0 - (*a6 - *a7) / 2 - 2;
    const std::vector<int32_t> k9 =
        m.points({{-*a8 / 2, y0, zr}, {*a8 / 2, y0, zr}, {*a8 / 2 + 5, yr, zr}, {-*a8 / 2 - 5, yr, zr}});
    // The flange ribs' section, (V(18) - V(19))/2 + 2 high: of no height there are no ribs. Tilted
    // by 15 degrees about its outer edge on the flange's circle, its inner edge comes to lie
    // (V(18) - V(19))/2 + 2 times cos 15 degrees inside that circle; where that is not inside the
    // flange's sides (its circle of 20 sides, 0.98769 of its radius across its flats) the ribs
    // reach outward of the flange and stand apart from it: the model goes without them.
    const bool ribsHeight = std::fabs(y0 - yr) >= 0.001;
    const double ribInner = y0 - (y0 - yr) * std::cos(15 * kDegToRad), flats = kSidedShare * *a2 / 2;
    const bool ribsOnFlange = ribInner < flats - kKernelTolerance;
    const bool flangeRibs = ribsHeight && ribsOnFlange;
    const int32_t areaK9 = flangeRibs ? RelativeModel::loopArea(k9) : 0;
    const double xw = (*a11 - *a12) / 2;
    const std::vector<int32_t> k10 = m.points({{xw, yw, zw}, {-xw, yw, zw}, {-xw + 2, *a23, zw}, {xw - 2, *a23, zw}});
    const int32_t areaK10 = RelativeModel::loopArea(k10);
    const int32_t dZn = build3d::direction({0, 0, -1}), dYn = build3d::direction({0, -1, 0}),
                  dX = build3d::direction({1, 0, 0});

    // Step 3: the housing body, both insert variants and their copies in the lower notch.
    setStyle(style, styleLength);
    const int32_t body = extrudeAlong(areaK1, dZn, *a7);
    // The holed insert is built only where a variant uses it: plain variants may move its small hole
    // anywhere, even where the holed face makes no solid.
    const int32_t plain = extrudeAlong(plainInsert, dYn, *a30);
    const int32_t holed = !(topHoled || bottomHoled) ? plain
                          : footSlot                 ? HoledInsert(m, k2, footHoles, *a15, dYn, *a30)
                                                     : extrudeAlong(holedInsert, dYn, *a30);
    const Vec lower{0, *a30 - *a15 - *a16, 0};
    const int32_t upper = topHoled ? holed : plain;
    const int32_t bottom = build3d::shifted(bottomHoled ? holed : plain, lower);

    // Step 4: the sleeves; the flange sleeves only where the code fixes them.
    std::vector<int32_t> top, low, flange;
    if (!starts7) {
        top = footSleevePair(m, {-*a9 / 2, *a15, zC + *a26 / 2}, {-*a9 / 2, *a15, zC - *a26 / 2}, *a31, *a30);
        low = {build3d::shifted(top[0], lower), build3d::shifted(top[1], lower)};
    }
    if ((frontHoled || backHoled) && HoleBeyondFace(ring[0], face))
        build3d::optionalPiece("the flange sleeves",
                               "the flange holes V(75) = " + Num(*a32) + " on the circle V(69) = " + Num(*a28) +
                                   " lie wholly beyond the flange V(13) = " + Num(*a2),
                               [] { return 0; });
    else if (frontHoled || backHoled) {
        bool left = false;
        flange =
            SleevesAboveFlat(flangeSleeves(m, {s, s, -*a3}, F, C, *a32, 4, (*a5 - *a7) / 2 - *a3), ring, face, &left);
        if (left) LowerSleevesLeftOut(*a32, *a28, *a33);
    }
    setStyle(style, styleLength);

    std::vector<Built> solids = {{"housing body", body},
                                 {"upper left foot insert", upper},
                                 {"lower left foot insert", bottom},
                                 {"upper right foot insert", build3d::rotated(upper, C, 0, 0, 180)},
                                 {"lower right foot insert", build3d::rotated(bottom, C, 0, 0, 180)}};
    std::vector<Built> sleeves;
    auto gatherSleeves = [&](const std::vector<int32_t>& pair) {
        sleeves.insert(sleeves.end(), {{"foot sleeve", pair[0]},
                                       {"foot sleeve", pair[1]},
                                       {"right foot sleeve", build3d::rotated(pair[0], C, 0, 0, 180)},
                                       {"right foot sleeve", build3d::rotated(pair[1], C, 0, 0, 180)}});
    };
    if (bottomHoled) gatherSleeves(low);
    if (topHoled) gatherSleeves(top);

    // Solids 6 to 26.
    auto add = [&](const char* name, int32_t id) {
        solids.push_back({name, id});
        return id;
    };
    add("hub", extrudeAlong(areaK3, dZn, *a5));
    add("front flange", cutNotches(extrudeAlong(frontArea, dZn, flangeLength), cutters(frontHoled)));
    const int32_t back = add("back flange", cutNotches(extrudeAlong(backArea, dZn, flangeLength), cutters(backHoled)));
    shift(back, {0, 0, *a3 - (*a7 + (*a5 - *a7) / 2)});
    add("cross web", extrudeAlong(areaK5, dX, *a19 + *a10 - 2 * *a14));
    if (midPlate)
        add("mid plate", extrudeAlong(areaK6, dZn, *a13));
    else
        build3d::optionalPiece("the mid plate",
                               "its lower edge V(39) = " + Num(*a17) + " lies on its upper edge V(44) = " + Num(*a21) +
                                   ": it has no thickness",
                               [] { return 0; });
    if (flangeRibs) {
        const int32_t rib = add("flange rib", extrudeAlong(areaK9, dZn, (*a5 - *a7) / 2));
        build3d::rotate(rib, k9[0], 0, 15, 0);
        const int32_t rib12 = add("flange rib copy", build3d::rotated(rib, *P, 90, 0, 0));
        add("flange rib copy", build3d::rotated(rib, C, 0, 0, 180));
        add("flange rib copy", build3d::rotated(rib12, C, 180, 0, 180));
    } else if (!ribsHeight) {
        build3d::optionalPiece("the four flange ribs",
                               "their height (V(18) - V(19))/2 + 2 = " + Num((*a6 - *a7) / 2 + 2) +
                                   ", with V(18) = " + Num(*a6) + " and V(19) = " + Num(*a7),
                               [] { return 0; });
    } else {
        build3d::optionalPiece("the four flange ribs",
                               "their height (V(18) - V(19))/2 + 2 = " + Num((*a6 - *a7) / 2 + 2) +
                                   ", with V(18) = " + Num(*a6) + " and V(19) = " + Num(*a7) +
                                   ", tilted by 15 degrees puts their inner edge " + Num(ribInner) +
                                   " from the axis, not inside the flange's sides 0.98769 V(13)/2 = " + Num(flats) +
                                   ": they would stand apart from it",
                               [] { return 0; });
    }
    const int32_t fan = build3d::openGroup();
    const int32_t web = add("web", extrudeAlong(areaK10, dZn, (*a7 - *a13) / 2));
    build3d::rotate(web, k10[0], 0, -1.1, 0);
    add("web copy", build3d::rotated(web, C, 0, 0, 3));
    add("web copy", build3d::rotated(web, C, 0, 0, -3));
    build3d::closeGroup();
    add("web group copy", build3d::rotated(fan, C, 0, 0, 180));
    // The swept ribs run along the face from an edge to the flange's height, then 10 inwards.
    auto sweptRibs = [&](double x, double dx, double y, double yEnd, double dy, int32_t area) {
        const int32_t first =
            add("swept rib", sweptRib(m.points({{x, y, zT}, {x, yEnd, zT}, {x + dx, yEnd + dy, zT}}), area));
        add("swept rib copy", build3d::rotated(first, C, 0, 0, 180));
    };
    if (swept) {
        sweptRibs(br, 10, *a15, *a2 / 2, -10, areaK11);
        sweptRibs(-br, -10, *a15, *a2 / 2, -10, areaK7);
        sweptRibs(-br, -10, -*a16, -*a2 / 2, 10, areaK12);
        sweptRibs(br, 10, -*a16, -*a2 / 2, 10, areaK8);
    } else {
        build3d::optionalPiece("the swept ribs",
                               "the housing body's thickness V(19) = " + Num(*a7) +
                                   " is the width over them V(18) = " + Num(*a6) + ": they have no height",
                               [] { return 0; });
    }
    const int32_t cylinder = extrudeAlong(areaK13, dZn, *a5 / 2 + 76 - *a3);

    // Step 5: the group, the flange sleeves of the code fixed outside it, the cylinder added.
    solids.insert(solids.end(), sleeves.begin(), sleeves.end());
    const int32_t group = build3d::gatherBuilt(model, solids, missing);
    fixFlangeSleeves(code, flange);
    if (cylinder == 0) {
        if (missing) *missing += std::string(missing->empty() ? "" : "; ") + model + ": the cylinder was not built";
    } else if (group != 0) {
        int32_t g = group, c = cylinder;
        ADD_ENT_GRP(&g, &c);
    }
    return group;
}

}  // namespace tivrend::to
