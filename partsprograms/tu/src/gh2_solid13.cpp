// The simplified model of the IVTUGH2KT group (view code 13): nine solids in one colour. The
// output axis is the z axis, the housing runs from z = 0 down to z = -a9; the input axis runs
// along x through (y = a5, z = -a9/2); the feet stand on y = -a16, the side feet on x = -a18.
// Every point is laid out in the local frame of its body and made at its absolute position.
#include <cmath>
#include <string>
#include <vector>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "tu_models.h"
#include "tu_simplified3d.h"

namespace tivrend::tu {

namespace {

using build3d::SolidFrame;
using namespace simplified;

// A square of side `side` about the frame origin whose corners are rounded by arcs about it:
// four flats from -c to c, joined by the arcs.
int32_t roundedSquare(SolidFrame& f, double side, double c) {
    const double h = side / 2;
    const int32_t p1 = f.point(h, c), p2 = f.point(c, h), p3 = f.point(-c, h), p4 = f.point(-h, c);
    const int32_t p5 = f.point(-h, -c), p6 = f.point(-c, -h), p7 = f.point(c, -h), p8 = f.point(h, -c);
    std::vector<int32_t> edges{f.arc(0, 0, p1, p2), build3d::line(p2, p3), f.arc(0, 0, p3, p4), build3d::line(p4, p5),
                               f.arc(0, 0, p5, p6), build3d::line(p6, p7), f.arc(0, 0, p7, p8), build3d::line(p8, p1)};
    return build3d::surface(build3d::contour(edges));
}

// The square of side `side` about the frame origin cut by the circle of the diameter about it:
// the circle or the square where the cut leaves no corner to round, else the rounded square.
int32_t squareCutByCircle(SolidFrame& f, double side, double diameter) {
    if (const auto plain = CircleOrSquare(f, side, diameter)) return *plain;
    const double h = side / 2, r = diameter / 2;
    return roundedSquare(f, side, std::sqrt(r * r - h * h));
}

using Corners = std::vector<std::pair<double, double>>;

// The outline of a foot plate in the plane of the output axis: the bottom pads, the side pads
// and the corner between them. Where the lower side pad reaches down past the corner's top f, the
// corner's edge beside it turns over: that loop is left out (WithoutBackLoops).
Corners footOutline(const Values& a) {
    const double e = (a(11) + a(10)) / 2, f = a(17) - a(16) - a(10) / 2;
    Corners c = {{-a(18), e},
                 {a(11) / 2, e},
                 {1.5 * a(10), a(11) / 2},
                 {1.5 * a(10), -a(16)},
                 {a(10) / 2, -a(16)},
                 {a(10) / 2, f},
                 {-a(10) / 2, f},
                 {-a(10) / 2, -a(16)},
                 {-1.5 * a(10), -a(16)},
                 {-1.5 * a(10), f},
                 {-a(18), f},
                 {-a(18), (a(10) - a(11)) / 2},
                 {-1.5 * a(10), (a(10) - a(11)) / 2},
                 {-1.5 * a(10), (a(11) - a(10)) / 2},
                 {-a(18), (a(11) - a(10)) / 2}};
    std::vector<double> radii(c.size(), 0.0);
    WithoutBackLoops(c, radii);
    return c;
}
Corners bridgeOutline(const Values& a) {
    const double e = (a(11) + a(10)) / 2;
    return {{-a(19), e}, {a(4) - a(21), e}, {a(4) - a(21), a(5) - a(20)}, {-a(19), a(5) - a(20)}};
}
Corners webOutline(const Values& a) {
    const double e = (a(11) + a(10)) / 2;
    return {{-a(18), e},          {-a(18), a(5)}, {a(4) - a(3), a(5)}, {a(4) - a(3), a(5) - a(2) / 2},
            {0, a(5) - a(2) / 2}, {0, e}};
}
// The cover's section, turned about the input axis (y = 0 of its frame).
// A cone starting at the input-side body's inner face (V(28) = V(26)) has no length: the cover is
// its cylinder alone.
Corners coverOutline(const Values& a) {
    if (std::fabs(a(3) - a(26)) <= kKernelTolerance)
        return {{a(4) - a(3), 0}, {a(4) - a(27), 0}, {a(4) - a(27), a(25) / 2}, {a(4) - a(3), a(25) / 2}};
    return {{a(4) - a(3), 0},
            {a(4) - a(27), 0},
            {a(4) - a(27), a(25) / 2},
            {a(4) - a(26), a(25) / 2},
            {a(4) - a(3), a(28) / 2}};
}
// The lug's outline with its round end (about (0, a4 - a31), through the last two corners) taken
// as the chord.
Corners lugOutline(const Values& a) {
    const double w = a(30) / 2;
    return {{-w, a(4) - a(3)}, {w, a(4) - a(3)}, {w, a(4) - a(31)}, {-w, a(4) - a(31)}};
}

// The foot plates' holes of no size (V(17) = 0) are left out; the mounting position picks the
// side feet's holes (along -x) and the bottom pads' (along -y).
bool sideHoles(const Values& a, std::string_view position) {
    return a(12) != 0 && oneOf(position, {" 7", "3V", "3H", " 8", "1L", "6L"});
}
bool bottomHoles(const Values& a, std::string_view position) {
    return a(12) != 0 && oneOf(position, {" 7", "3V", "3H", " 8", "1U", "6U"});
}

// The holes: big enough for the kernel, and, where both sets are bored, each set ending before it
// reaches the other (the holes along -x lie at y = -V(20)/2, those along -y at x = -V(20)/2).
void checkGh2Holes(const Values& a, std::string_view position) {
    const char* routine = "IVTUGH2KT_SOLID13";
    if (a(12) == 0) return;
    RequireFeatureSize(routine, "the foot plates' holes", 17, a(12), 0.5, "their radius");
    const double clear = -a(11) / 2 - a(12) / 2;
    if (sideHoles(a, position) && bottomHoles(a, position) && a(13) - a(18) >= clear && a(13) - a(16) >= clear)
        Refuse(routine,
               "the foot plates' holes V(18) = " + Num(a(13)) + " deep from the side feet's face V(14) = " +
                   Num(a(18)) + " and from the bottom face V(13) = " + Num(a(16)) +
                   " run into each other: one set must end before x or y = -V(20)/2 - V(17)/2 = " + Num(clear));
}

// The half-disc segment's chord a24 = V(38) from the input axis at its radius V(46)/2 or beyond
// leaves the whole half disc.
bool halfDiscWhole(const Values& a) { return a(24) > a(25) / 2 - kKernelTolerance; }

void checkGh2Solid13Domain(const Values& a) {
    const char* routine = "IVTUGH2KT_SOLID13";
    // Both sections are squares cut by a circle about their centre (squareCutByCircle): any circle
    // of some size makes one.
    RequireThickness(routine, "the input-side body's rounding diameter V(31)", a(1),
                     "length over the side feet and the input end V(14) + V(16)", a(18) + a(4));
    const double R2 = std::sqrt(0.5 * a(6) * a(6)) - a(8);
    RequireThickness(routine, "the housing's corner radius V(23)/sqrt(2) - V(25)", R2,
                     "length over the side feet and the input end V(14) + V(16)", a(18) + a(4));
    // A chord at the segment's radius or beyond it cuts nothing off: the segment is the half disc.
    if (!(a(24) >= -a(25) / 2))
        Refuse(routine, "the half-disc segment's width a24 = V(38) = " + Num(a(24)) +
                            " is greater than its radius V(46)/2 = " + Num(a(25) / 2));
    const auto& E = kGh2Solid13Elements;
    RefuseGh2FootPlates(a);
    RequireOutline(routine, PieceOf(a, E, "the bridge block", {43, 16, 32, 15, 33, 20, 35}), bridgeOutline(a));
    RequireOutline(routine, PieceOf(a, E, "the web", {14, 20, 35, 15, 16, 26, 30}), webOutline(a));
    RequireOutline(routine, PieceOf(a, E, "the cover", {16, 26, 45, 46, 28, 27}), coverOutline(a));
    RequireOutline(routine, PieceOf(a, E, "the lug", {44, 16, 26, 47}), lugOutline(a));
    // The solids each value alone makes thick, against the model's length along x.
    const double reach = a(18) + a(4);
    for (auto [name, value] :
         {std::pair{"the input-side body's thickness V(26)", a(3)},
          {"the housing's length V(34)", a(9)},
          {"the foot plates' thickness V(35)", a(10)},
          {"the side of the input-side body V(30)", a(2)},
          {"the housing's side V(24)", a(7)},
          {"the half-disc segment's width V(38)", a(24)},
          {"the web's width V(37)", a(23)},
          {"the lug's width V(44)", a(30)},
          {"the half-disc segment's length V(14) + V(16) - V(28)", a(18) + a(4) - a(26)},
          {"the bridge block's length 2 V(41) + V(34) - 2 V(36) - 2 V(35)", 2 * a(22) + a(9) - 2 * a(15) - 2 * a(10)}})
        RequireThickness(routine, name, value, "length over the side feet and the input end V(14) + V(16)", reach);
    // A lug of no thickness is left out (see the model).
    if (std::fabs(a(29) - a(32)) > kKernelTolerance)
        RequireThickness(routine, "the lug's thickness |V(11) - V(12)|", std::fabs(a(29) - a(32)),
                         "length over the side feet and the input end V(14) + V(16)", reach);
}

}  // namespace

void RefuseGh2FootPlates(const Values& a) {
    RequireOutline("IVTUGH2KT_SOLID13", PieceOf(a, kGh2Solid13Elements, "the foot plates", {35, 20, 13, 19, 14}),
                   footOutline(a));
}

int32_t IVTUGH2KT_SOLID13(const Values& a, std::string_view position) {
    checkGh2Solid13Domain(a);
    checkGh2Holes(a, position);
    const double R2 = std::sqrt(0.5 * a(6) * a(6)) - a(8);
    const double r6 = a(25) / 2, h6 = 0.5 * std::sqrt(8 * (r6 - (r6 - a(24)) / 2) * (r6 - a(24)));
    const double w = a(30) / 2;
    const double mid = -a(9) / 2;

    SolidFrame input = sideFrame({a(4), a(5), mid});
    const int32_t B1 = extrude(input, squareCutByCircle(input, a(2), a(1)), -1, a(3));
    SolidFrame housing = modelFrame({0, 0, 0});
    const int32_t B2 = extrude(housing, squareCutByCircle(housing, a(7), 2 * R2), -1, a(9));

    const Corners foot = footOutline(a);
    SolidFrame upper = modelFrame({0, 0, -a(15)});
    const int32_t B3 = extrude(upper, outline(upper, foot), -1, a(10));
    SolidFrame lower = modelFrame({0, 0, a(15) - a(9)});
    const int32_t B4 = extrude(lower, outline(lower, foot), 1, a(10));

    SolidFrame bridge = modelFrame({0, 0, a(22) - a(15) - a(10)});
    const int32_t B5 = extrude(bridge, outline(bridge, bridgeOutline(a)), -1, 2 * a(22) + a(9) - 2 * a(15) - 2 * a(10));

    SolidFrame disc = sideFrame({-a(18), a(5), mid});
    const int32_t d3 = disc.point(0, -r6), d4 = disc.point(0, r6);
    int32_t discArea = 0;
    if (halfDiscWhole(a)) {
        const int32_t m = disc.point(r6, 0);
        discArea =
            build3d::surface(build3d::contour({disc.arc(0, 0, d3, m), build3d::line(d3, d4), disc.arc(0, 0, m, d4)}));
    } else {
        const int32_t d1 = disc.point(a(24), h6), d2 = disc.point(a(24), -h6);
        discArea = build3d::surface(build3d::contour(
            {build3d::line(d1, d2), disc.arc(0, 0, d3, d2), build3d::line(d3, d4), disc.arc(0, 0, d1, d4)}));
    }
    const int32_t B6 = extrude(disc, discArea, 1, a(18) + a(4) - a(26));

    SolidFrame web = modelFrame({0, 0, a(23) / 2 + mid});
    const int32_t B7 = extrude(web, outline(web, webOutline(a)), -1, a(23));

    SolidFrame cover = modelFrame({0, a(5), mid});
    const int32_t coverArea = outline(cover, coverOutline(a));
    int32_t axisFrom = cover.point(70.5, 0), axisTo = cover.point(75.5, 0), cad = 0;
    const int32_t inputAxis = A1P_2_PNT(&axisFrom, &axisTo, &cad);
    build3d::surfaceStyle(kStyle);
    const int32_t B8 = build3d::revolve(coverArea, inputAxis);

    const Gh2LugSpan lugSpan = Gh2Lug(a(29), a(32), a(16), a(5), a(30), a(25));
    SolidFrame lug = lugFrame({0, lugSpan.top, mid});
    const int32_t g1 = lug.point(-w, a(4) - a(3)), g2 = lug.point(w, a(4) - a(3)), g3 = lug.point(w, a(4) - a(31)),
                  g4 = lug.point(-w, a(4) - a(31));
    const int32_t lugArea = build3d::surface(build3d::contour(
        {build3d::line(g1, g2), build3d::line(g2, g3), lug.arc(0, a(4) - a(31), g4, g3), build3d::line(g4, g1)}));
    // The lug spans V(11) - V(12) down from its top face; a top below V(12) spans it up from there, as
    // the detailed model builds it; a lower face above the hub circle reaches down to it (Gh2Lug).
    const double lugThickness = a(29) - a(32), lugLength = lugSpan.length;
    // With its faces at one level the lug has no thickness, and the model goes without it.
    const bool noLug = std::fabs(lugThickness) <= kKernelTolerance;
    const int32_t B9 = noLug ? build3d::optionalPiece("the lug", "its thickness V(11) - V(12) = " + Num(lugThickness),
                                                      [] { return 0; })
                             : extrude(lug, lugArea, lugLength < 0 ? 1 : -1, std::fabs(lugLength));

    int32_t upperPlate = B3, lowerPlate = B4;
    if (sideHoles(a, position)) {
        const double x = a(13) - a(18);
        const int32_t H1 = hole(sideFrame({x, a(11) / 2, mid - a(14) / 2}), a(12), a(13), -1);
        const int32_t H2 = hole(sideFrame({x, a(11) / 2, mid + a(14) / 2}), a(12), a(13), -1);
        const int32_t H3 = hole(sideFrame({x, -a(11) / 2, mid - a(14) / 2}), a(12), a(13), -1);
        const int32_t H4 = hole(sideFrame({x, -a(11) / 2, mid + a(14) / 2}), a(12), a(13), -1);
        upperPlate = cut(cut(upperPlate, H2), H4);
        lowerPlate = cut(cut(lowerPlate, H1), H3);
    }
    if (bottomHoles(a, position)) {
        const double y = a(13) - a(16);
        const int32_t H5 = hole(lugFrame({a(11) / 2, y, mid - a(14) / 2}), a(12), a(13), -1);
        const int32_t H6 = hole(lugFrame({a(11) / 2, y, mid + a(14) / 2}), a(12), a(13), -1);
        const int32_t H7 = hole(lugFrame({-a(11) / 2, y, mid - a(14) / 2}), a(12), a(13), -1);
        const int32_t H8 = hole(lugFrame({-a(11) / 2, y, mid + a(14) / 2}), a(12), a(13), -1);
        upperPlate = cut(cut(upperPlate, H6), H8);
        lowerPlate = cut(cut(lowerPlate, H5), H7);
    }

    std::vector<build3d::Built> solids = {{"input-side body", B1},
                                          {"housing", B2},
                                          {"bridge block", B5},
                                          {"half-disc segment", B6},
                                          {"web", B7},
                                          {"cover", B8},
                                          {"lug", B9},
                                          {"upper foot plate", upperPlate},
                                          {"lower foot plate", lowerPlate}};
    if (noLug) solids.erase(solids.begin() + 6);
    return gatherAll("IVTUGH2KT_SOLID13", solids);
}

}  // namespace tivrend::tu
