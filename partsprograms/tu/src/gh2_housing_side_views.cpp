// The housing of the IVTUGH2KT group seen along the input axis: view 4 onto the side face with the
// side feet (the housing between the two output hubs, the input-side body's end circle, the ribs
// between the two circles about the input axis, the feet and the side-face holes end-on) and view
// 5 from the input side (the part below the output axis). Both are built as the half on one side
// of the middle and mirrored. The crossings of view 4 with the circles about the input axis are
// checked before anything is made: values for which one does not exist are refused.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "tivrend/values.h"
#include "tu_models.h"
#include "tu_views.h"

namespace tivrend::tu {

namespace {

using namespace draw2d;

// The lug's side x = -(V(34) + V(44))/2 on which the arc of the circle V(46) ends: from the lug's
// top V(11) - V(13) down by V(44). Where the circle crosses that line elsewhere (the lug high above
// it or sunk in it), the arc ends where it crosses it above the input axis: the side from the higher
// of the lug's top and the circle's down to the axis V(15).
std::pair<XY, XY> lugSide(const HousingSide& v) {
    const double a4 = *v.length, a6 = *v.inputHeight, a9 = *v.axisHeight, a14 = *v.outerCircle, a19 = *v.lugWidth,
                 a20 = *v.lowerTop;
    const double xl = -(a4 + a19) / 2;
    const XY centre{-a4 / 2, a6}, top{xl, a20 - a9}, end{xl, a20 - a19 - a9};
    if (MeetsCircle(top, end, centre, a14 / 2)) return {top, end};
    return {{xl, std::max(a20 - a9, a6 + a14 / 2)}, {xl, a6}};
}

// Where the outline leaves the hub end face x = -V(34) for the end circle V(27): on the face below
// the input axis V(15); an end circle short of the face leaves it at the hub's top V(24)/2, and
// the hub's top line runs in to the circle.
struct EndFace {
    bool reaches;
    const char* what;
    XY from, to;
};
EndFace endFace(const HousingSide& v) {
    const double a4 = *v.length, a6 = *v.inputHeight, a11 = *v.hubDiameter, a12 = *v.endCircle;
    const XY face{-a4, -a11 / 2}, axis{-a4, a6};
    if (MeetsCircle(face, axis, {-a4 / 2, a6}, a12 / 2)) return {true, "the hub end face", face, axis};
    return {false, "the hub's top", {-a4, a11 / 2}, {-a4 / 2, a11 / 2}};
}

// Where a rib's line at the height y, drawn out from the middle xm, ends its construction: V(37)
// beyond the middle, or, where the outer circle V(46) lies farther out (a small inner circle), at
// V(46), so that the line reaches the circle it ends on.
double ribReach(const HousingSide& v, double y) {
    const double xm = -*v.length / 2, left = xm - *v.innerCircle;
    if (MeetsCircle({xm, y}, {left, y}, {xm, *v.inputHeight}, *v.outerCircle / 2)) return left;
    return std::min(left, xm - *v.outerCircle);
}

// The outer circle V(46) shows as its arc above the hub line y = V(24)/2, from the hub line (or the
// circle's bottom, where the hub line passes below it) up to the lug's side. Hubs taller than the
// input-side body pass above the whole circle: none of it shows, and the ribs end on it unseen, as
// they do below the hub line.
bool hubOverOuter(const HousingSide& v) { return *v.hubDiameter / 2 > *v.inputHeight + *v.outerCircle / 2; }
// An input axis so high that the whole circle lies above the hub line shows it from its bottom up.
bool hubUnderOuter(const HousingSide& v) { return *v.hubDiameter / 2 < *v.inputHeight - *v.outerCircle / 2; }

// The ribs run between the inner circle V(37) and the outer one V(46) about the same axis: an outer
// circle no larger than the inner one lies within the inner body and leaves the ribs no room, and
// neither they nor the outer circle's arc show.
bool outerWithinInner(const HousingSide& v) { return !(*v.outerCircle > *v.innerCircle); }

}  // namespace

// View 4's lines that end on the circles about the input axis: the hub end face on the end circle
// V(27), the hub line and the lug's side on the outer circle V(46) (unless the hub line passes
// above it), the ribs on the circles V(46) and V(37) (where the outer circle lies beyond the inner
// one). Every code of the group checks them, so that a size gets one answer.
void RequireHousingSideCrossings(const HousingSide& v) {
    const double a4 = *v.length, a6 = *v.inputHeight, a11 = *v.hubDiameter, a12 = *v.endCircle, a13 = *v.innerCircle,
                 a14 = *v.outerCircle, a16 = *v.rib;
    const double t = *v.pitch1 - *v.pitch2, yR = a6 + a13 / 2;
    const double xm = -a4 / 2, left = xm - a13;
    const auto lug = lugSide(v);
    const EndFace end = endFace(v);
    // The group's values: a4 = V(34), a6 = V(15), a9 = V(13), a11 = V(24), a12 = V(27), a13 = V(37),
    // a14 = V(46), a16 = V(41), a19 = V(44), a20 = V(11); the ribs' pitch t = V(38) - V(39).
    const char* const kRib = "V(34), V(15) and V(37)";
    const char* const kRibFoot = "V(34), V(15), V(37) and V(41)";
    const char* const kRib2 = "V(34), V(15), V(37), V(38) and V(39)";
    const char* const kRib2Foot = "V(34), V(15), V(37), V(38), V(39) and V(41)";
    // A rib's line below the inner circle V(37) meets no circle there: it runs on to the middle (see
    // innerOrMiddle), as the hub line does.
    std::vector<CircleCrossing> crossings = {
        {end.what, end.from, end.to, "V(34), V(24) and V(15)", 27, a12},
        {"the hub line", {-a4, a11 / 2}, {xm, a11 / 2}, "V(34) and V(24)", 46, a14},
        {"the lug's side", lug.first, lug.second, "V(34), V(44), V(11), V(13) and V(15)", 46, a14},
        {"the first rib's top", {xm, yR}, {ribReach(v, yR), yR}, kRib, 46, a14},
        {"the first rib's foot", {xm, yR - a16}, {left, yR - a16}, kRibFoot, 37, a13},
        {"the second rib's top", {xm, yR - t}, {ribReach(v, yR - t), yR - t}, kRib2, 37, a13},
        {"the second rib's top", {xm, yR - t}, {ribReach(v, yR - t), yR - t}, kRib2, 46, a14},
        {"the second rib's foot", {xm, yR - a16 - t}, {left, yR - a16 - t}, kRib2Foot, 37, a13},
        {"the third rib's top", {xm, yR - 2 * t}, {ribReach(v, yR - 2 * t), yR - 2 * t}, kRib2, 37, a13},
        {"the third rib's top", {xm, yR - 2 * t}, {ribReach(v, yR - 2 * t), yR - 2 * t}, kRib2, 46, a14},
        {"the third rib's foot", {xm, yR - a16 - 2 * t}, {left, yR - a16 - 2 * t}, kRib2Foot, 37, a13}};
    if (outerWithinInner(v))
        crossings.resize(1);  // the end face alone
    else if (hubOverOuter(v))
        crossings.erase(crossings.begin() + 1, crossings.begin() + 3);  // the arc's ends
    else if (hubUnderOuter(v))
        crossings.erase(crossings.begin() + 1);  // the arc from the circle's bottom
    std::erase_if(crossings, [&](const CircleCrossing& k) { return k.circle == 37 && k.from.y < a6 - a13 / 2; });
    RequireCrossings("IVTUGH2KT_VIEW4", crossings, {xm, a6},
                     "the input axis (" + Num(xm) + ", " + Num(a6) + ") at V(34)/2 along and V(15) up");
}

namespace {

void drawSide(int32_t width, int32_t font, int32_t c, const HousingSide& v) {
    const double a4 = *v.length, a5 = *v.baseDepth, a6 = *v.inputHeight, a7 = *v.footDistance, a8 = *v.pad,
                 a9 = *v.axisHeight, a10 = *v.hubProjection, a11 = *v.hubDiameter, a12 = *v.endCircle,
                 a13 = *v.innerCircle, a14 = *v.outerCircle, a15 = *v.fillet, a16 = *v.rib, a17 = *v.footSpacing,
                 a18 = *v.square, a19 = *v.lugWidth, a20 = *v.lowerTop, a23 = *v.height;
    const double b = a6 - a5, xf = -(a4 + a7 - a8) / 2, t = *v.pitch1 - *v.pitch2, yR = a6 + a13 / 2;
    const double xm = -a4 / 2, left = xm - a13, xl = -(a4 + a19) / 2;
    RequireHousingSideCrossings(v);

    auto P = [c](double x, double y) { return at(c, x, y); };
    setDefaults(font, width);
    const int32_t M = P(xm, a6), up = normalAt(M, 1.0), down = normalAt(M, -1.0);
    const int32_t k12 = circle(a12 / 2, up), k14 = circle(a14 / 2, up), k13 = circle(a13 / 2, up);
    auto meet = [&](double x0, double y0, double x1, double y1, int32_t k) {
        return crossing(line(P(x0, y0), P(x1, y1)), k);
    };
    const EndFace end = endFace(v);
    const int32_t hubTop = end.reaches ? 0 : P(-a4, a11 / 2);
    const int32_t q1 = meet(end.from.x, end.from.y, end.to.x, end.to.y, k12);
    // The outer circle's arc, from the hub line up to the lug's side, where it shows.
    const bool ribs = !outerWithinInner(v), outerShows = ribs && !hubOverOuter(v);
    const auto [lugFrom, lugTo] = lugSide(v);
    const int32_t q2 = !outerShows ? 0 : hubUnderOuter(v) ? P(xm, a6 - a14 / 2) : meet(-a4, a11 / 2, xm, a11 / 2, k14);
    const int32_t q3 = outerShows ? meet(lugFrom.x, lugFrom.y, lugTo.x, lugTo.y, k14) : 0;
    const int32_t q4 = ribs ? meet(xm, yR, ribReach(v, yR), yR, k14) : 0;
    // A rib's line at the height y ends on the inner circle, or, below it, at the middle.
    auto innerOrMiddle = [&](int32_t ribLine, double y) {
        return y < a6 - a13 / 2 ? P(xm, y) : crossing(ribLine, k13);
    };
    const int32_t q5 = ribs ? innerOrMiddle(line(P(xm, yR - a16), P(left, yR - a16)), yR - a16) : 0;
    // The hub's top edge ends on the inner circle; one that passes it runs on to the middle.
    const bool hubMeetsInner = MeetsCircle({-a4, a11 / 2}, {xm, a11 / 2}, {xm, a6}, a13 / 2);
    const int32_t q6 = hubMeetsInner ? meet(-a4, a11 / 2, xm, a11 / 2, k13) : P(xm, a11 / 2);
    std::vector<int32_t> ribLines;
    if (ribs) {
        const int32_t ribTop2 = line(P(xm, yR - t), P(ribReach(v, yR - t), yR - t));
        const int32_t q7 = innerOrMiddle(ribTop2, yR - t), q8 = crossing(ribTop2, k14);
        const int32_t q9 = innerOrMiddle(line(P(xm, yR - a16 - t), P(left, yR - a16 - t)), yR - a16 - t);
        const int32_t ribTop3 = line(P(xm, yR - 2 * t), P(ribReach(v, yR - 2 * t), yR - 2 * t));
        const int32_t q10 = innerOrMiddle(ribTop3, yR - 2 * t), q11 = crossing(ribTop3, k14);
        const int32_t q12 = innerOrMiddle(line(P(xm, yR - a16 - 2 * t), P(left, yR - a16 - 2 * t)), yR - a16 - 2 * t);
        const int32_t q4d = at(q4, 0, -a16), q8d = at(q8, 0, -a16), q11d = at(q11, 0, -a16);
        ribLines = {q4, q4d, q5, q7, q8, q8d, q9, q10, q11, q11d, q12};
    }

    const int32_t o1 = P(xm, b), o2 = P(xf, b), o3 = P(xf, -a9), o4 = P(xf - a8, -a9), o5 = P(a10 - a4, -a11 / 2),
                  o6 = P(-a4, -a11 / 2), o7 = P(xm, a6 + a12 / 2);
    // Feet of no height (the base on the bottom face) leave the outline straight along it.
    const bool flatFeet = FeetOfNoHeight(b, -a9);
    std::vector<int32_t> corners = {o1, o2, o3, o4, o5, o6};
    if (flatFeet) corners = {o1, o4, o5, o6};
    if (!end.reaches) corners.push_back(hubTop);
    corners.push_back(q1);
    std::vector<int32_t> outline = chain(corners);
    outline.push_back(arc(a12 / 2, q1, o7, down));
    if (!flatFeet) outline.push_back(fillet(outline[1], outline[2], a15));
    const int32_t centre = line(o1, M);

    const double lo = (a17 - a8) / 2, hi = (a17 + a8) / 2, half = -(a4 + a16) / 2, s = 0.32f * a18;
    std::vector<int32_t> d1 = chain({o2, P(xf, lo)});
    append(d1, chain({P(half, b), P(half, lo)}));
    append(d1, chain({P(xf - a16, b), P(xf - a16, -hi)}));
    append(d1, chain({P(xf - a16, b), o2}));
    append(d1, chain({P(xf - a16, -lo), P(xf - a16, lo)}));
    const int32_t r1 = P(a10 - a4, -lo);
    const std::vector<int32_t> square = chain({r1, P(a10 - a4 + a8, -lo), P(a10 - a4 + a8, -hi), P(a10 - a4, -hi), r1});
    append(d1, square);
    d1.push_back(fillet(square[0], square[1], a15));
    d1.push_back(fillet(square[1], square[2], a15));
    append(d1, chain({P(half, -a18 / 2), P(xf, -a18 / 2)}));
    append(d1, chain({P(xf - a16, -a18 / 2), P(-a4, -a18 / 2)}));
    append(d1, chain({P(a10 - a4, -a18 / 2), o5}));
    append(d1, chain({P(-a4, -s), P(a10 - a4, -s)}));
    append(d1, chain({P(xf, -s), P(half, -s)}));

    const int32_t hubCorner = end.reaches ? P(-a4, a11 / 2) : hubTop;
    std::vector<int32_t> d2 = end.reaches ? chain({q1, hubCorner, q6}) : chain({hubCorner, q6});
    append(d2, chain({P(-a4, a18 / 2), P(-(a4 + a13) / 2, a18 / 2)}));
    append(d2, chain({P(-a4, s), P(a10 - a4, s)}));

    std::vector<int32_t> d3;
    if (outerShows) d3.push_back(arc(a14 / 2, q2, q3, down));
    if (ribs) {
        const std::vector<int32_t>& r = ribLines;
        append(d3, chain({P(xm, yR), r[0], r[1], r[2]}));
        append(d3, chain({r[3], r[4], r[5], r[6]}));
        append(d3, chain({r[7], r[8], r[9], r[10]}));
    }

    const double xa = -(a4 + a13) / 2, xb = -(a4 - a13) / 2;
    const int32_t s1 = P(a10 - a4, lo), s2 = P(a10 - a4, hi), s3 = P(xa, hi), s4 = P(xa, a6), top = P(xm, yR),
                  s5 = P(xb, a6), s6 = P(xb, hi), s7 = P(-a10, hi), s8 = P(-a10, lo);
    // The lug reaches down to the hub circle where its lower face would stand above it, as the
    // models build it.
    const Gh2LugSpan lugSpan = Gh2Lug(a20, a23, a9, a6, a19, a14);
    const double lugTop = lugSpan.reachesDown ? lugSpan.top : a20 - a9,
                 lugLow = lugSpan.reachesDown ? lugSpan.top - lugSpan.length : a23 - a9;
    const int32_t lug[4] = {P(xl, lugTop), P((a19 - a4) / 2, lugTop), P((a19 - a4) / 2, lugLow), P(xl, lugLow)};
    const int32_t axes[6] = {P(xm, b - 3), o7, P(-(a4 + a12) / 2, a6), P((a12 - a4) / 2, a6), P(-a4 - 3, 0), P(3, 0)};

    const int32_t g1 = openGroup();
    mirror(gather(outline), centre);
    closeGroup(g1);
    contourSilhouette(g1);
    const int32_t g2 = openGroup();
    for (const std::vector<int32_t>* list : {&d1, &d2, &d3})
        if (!list->empty()) mirror(gather(*list), centre);
    std::vector<int32_t> body = chain({s1, s2, s3, s4});
    arcThrough(s4, top, s5);
    append(body, chain({s5, s6, s7, s8, s1}));
    fillet(body[1], body[2], a15);
    fillet(body[3], body[4], a15);
    chain({lug[0], lug[1], lug[2], lug[3], lug[0]});
    setDefaults(kCentreFont, kCentreWidth);
    for (int i = 0; i < 6; i += 2) line(axes[i], axes[i + 1]);
    closeGroup(g2);
    fixAll({g1, g2});
}

std::vector<int32_t> sideHoles(int32_t c, const HousingSide& v) {
    const double a4 = *v.length, a7 = *v.footDistance, y = *v.footSpacing / 2;
    return {at(c, -(a4 + a7) / 2, y), at(c, (a7 - a4) / 2, y), at(c, -(a4 + a7) / 2, -y), at(c, (a7 - a4) / 2, -y)};
}

}  // namespace

void IVTUGH2KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, const HousingSide& v, double* code) {
    drawSide(*width, *font, *point, v);
    const double m = *code;
    if (m == 61 || m == 8) FootHolesEndOn(sideHoles(*point, v), true, *v.holeDiameter);
    if (m == 11) FootHolesEndOn(sideHoles(*point, v), false, *v.holeDiameter);
}

void IVTUGH5KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, const HousingSide& v) {
    drawSide(*width, *font, *point, v);
    FootHolesEndOn(sideHoles(*point, v), false, *v.holeDiameter);
}

HousingSide HousingSideOf(Values& v) {
    return {v.at(34), v.at(33), v.at(15), v.at(22), v.at(35), v.at(13), v.at(36),
            v.at(24), v.at(27), v.at(37), v.at(46), v.at(48), v.at(41), v.at(20),
            v.at(23), v.at(44), v.at(11), v.at(38), v.at(39), v.at(12), v.at(17)};
}

// From the input side: the half from the output axis to the middle, the hub and the foot below
// it, closed along the output axis and mirrored about the middle; the foot's web and the square's
// edge.
void IVTUGH2KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, const HousingInput& v) {
    const double a4 = *v.length, a5 = *v.baseDepth, a6 = *v.inputHeight, a7 = *v.footDistance, a8 = *v.pad,
                 a9 = *v.axisHeight, a10 = *v.hubProjection, a11 = *v.hubDiameter, a12 = *v.fillet, a13 = *v.web,
                 a14 = *v.square;
    const double b = a6 - a5, xg = (a4 - a7 + a8) / 2, xw = xg - a13;
    auto P = [point](double x, double y) { return at(*point, x, y); };
    setDefaults(*font, *width);
    const int32_t c = *point, mid = P(a4 / 2, 0), base = P(a4 / 2, b), g1 = P(xg, b), g2 = P(xg, -a9), h1 = P(a10, -a9),
                  h2 = P(a10, -a11 / 2), h3 = P(0, -a11 / 2);
    std::vector<int32_t> half = {line(c, mid)};
    if (FeetOfNoHeight(b, -a9)) {
        append(half, chain({base, h1, h2, h3, c}));
    } else {
        append(half, chain({base, g1, g2, h1, h2, h3, c}));
        half.push_back(fillet(half[2], half[3], a12));
    }
    const int32_t middle = line(mid, base);
    const int32_t w1 = P(xw, b), w2 = P(xw, 0), e1 = P(a10, -a14 / 2), e2 = P(0, -a14 / 2), e3 = P(xw, -a14 / 2);
    std::vector<int32_t> details = chain({g1, w1});
    append(details, chain({h2, e1}));
    append(details, chain({w1, w2}));
    append(details, chain({e2, e3}));

    const int32_t outline = openGroup();
    mirror(gather(half), middle);
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t inside = openGroup();
    mirror(gather(details), middle);
    closeGroup(inside);
    fixAll({outline, inside});
}

HousingInput HousingInputOf(Values& v) {
    return {v.at(34), v.at(33), v.at(15), v.at(22), v.at(35), v.at(13),
            v.at(36), v.at(24), v.at(48), v.at(41), v.at(23)};
}

}  // namespace tivrend::tu
