// The housing of the IVTUGH2KT group in the front view: the outline of 24 corners with its
// silhouette, the edges of the feet, the three bands on the upper part, and the mounting holes of
// the feet seen from the side. The bottom-face holes of a tapped pair and the side-face holes of
// a plain pair are drawn between two quarter turns of the reference position.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "tu_views.h"

namespace tivrend::tu {

namespace {

using namespace draw2d;

// The feet's inner corners at the base are rounded one less than the outline's fillet V(48): below
// 1 that radius would be negative, and the outline could not be drawn.
void requireFeetFillet(const char* routine, const HousingFront& v) {
    if (!(*v.fillet >= 1))
        Refuse(routine, "the 2D fillet V(48) = " + Num(*v.fillet) +
                            " must be at least 1: the feet's inner corners at the base are rounded V(48) - 1");
}

// The housing's outline of 24 corners as offsets from the point the view draws at.
std::vector<XY> housingCorners(const HousingFront& v) {
    const double a4 = *v.baseDepth, a5 = *v.inputHeight, a6 = *v.footSpacing, a7 = *v.pad, a8 = *v.axisHeight,
                 a9 = *v.chamferStart, a10 = *v.bodyFace, a11 = *v.sideFoot, a12 = *v.sideFace, a13 = *v.height,
                 a14 = *v.inputEnd, a15 = *v.roundEnd, a16 = *v.roundWidth, a17 = *v.lowerTop, a18 = *v.step,
                 a19 = *v.inputDiameter, a20 = *v.baseEnd;
    const double b = a5 - a4;
    const double lowPad = a11 - a7 / 2 - a8, highPad = a11 + a7 / 2 - a8, upPad = a11 + a6 - a7 / 2 - a8;
    return {XY{0, b},
            XY{-(a6 - a7) / 2, b},
            XY{-(a6 - a7) / 2, -a8},
            XY{-(a6 + a7) / 2, -a8},
            XY{-(a6 + a7) / 2, b},
            XY{-a9, b},
            XY{-a10, b + a10 - a9},
            XY{-a10, lowPad},
            XY{-a12, lowPad},
            XY{-a12, highPad},
            XY{-a10, highPad},
            XY{-a10, upPad},
            XY{-a12, upPad},
            XY{-a12, a13 - a8},
            XY{a14 - a15 - a16 / 2, a13 - a8},
            XY{a14 - a15 - a16 / 2, a17 - a8},
            XY{a14 - a18, a17 - a8},
            XY{a14 - a18, a5 - a19 / 2},
            XY{a14 - a20, a5 - a19 / 2},
            XY{a14 - a20, b},
            XY{(a6 + a7) / 2, b},
            XY{(a6 + a7) / 2, -a8},
            XY{(a6 - a7) / 2, -a8},
            XY{(a6 - a7) / 2, b}};
}

// The corners the outline rounds by the fillet V(48) = a21: the corner P(k) is the point k - 1,
// between lines k - 2 and k - 1 (line i runs from P(i + 1) to P(i + 2)). The feet's inner corners
// at the base, P2 and P24, are rounded one less, first and last.
std::vector<std::pair<int, double>> housingRounded(double a21) {
    std::vector<std::pair<int, double>> rounded = {{1, a21 - 1}};
    for (int corner : {3, 4, 9, 10, 13, 14, 15, 16, 22, 23}) rounded.push_back({corner - 1, a21});
    rounded.push_back({23, a21 - 1});
    return rounded;
}

// The lug's side at the top, from P14 = (x, V(12) - V(13)) to P15 = (x, V(11) - V(13)), is a step
// of height h rounded by V(48) = R at both ends. A step lower than 2 R leaves the two fillets no
// side between them: they become two arcs of radius R that meet tangent halfway up the step, their
// centres w = sqrt(|h| (4 R - |h|)) apart along the top, each ending w/2 from the step.
struct LugStep {
    bool reversed = false;
    XY a1{}, m{}, a2{}, c1{}, c2{};
};

constexpr int kLugStepFoot = 14, kLugStepTop = 15;

LugStep lugStep(const std::vector<XY>& corners, double r) {
    const XY p = corners[kLugStepFoot], q = corners[kLugStepTop];
    const double h = q.y - p.y, s = h > 0 ? 1.0 : -1.0;
    if (!(r > 0) || h == 0 || !(std::fabs(h) < 2 * r)) return {};
    const double w = std::sqrt(std::fabs(h) * (4 * r - std::fabs(h)));
    return {true,
            {p.x - w / 2, p.y},
            {p.x, (p.y + q.y) / 2},
            {p.x + w / 2, q.y},
            {p.x - w / 2, p.y + s * r},
            {p.x + w / 2, q.y - s * r}};
}

// The outline's corners as drawn: a reversed lug step's corners are the arcs' ends, not rounded.
std::vector<XY> drawnCorners(const HousingFront& v, const LugStep& step) {
    std::vector<XY> corners = housingCorners(v);
    if (step.reversed) {
        corners[kLugStepFoot] = step.a1;
        corners[kLugStepTop] = step.a2;
    }
    return corners;
}

std::vector<std::pair<int, double>> drawnRounded(double a21, const LugStep& step) {
    std::vector<std::pair<int, double>> rounded = housingRounded(a21);
    if (step.reversed)
        std::erase_if(rounded, [](const auto& c) { return c.first == kLugStepFoot || c.first == kLugStepTop; });
    return rounded;
}

}  // namespace

void RequireHousingFrontFits(const char* routine, const HousingFront& v) {
    requireFeetFillet(routine, v);
    // A body face V(43) on the side feet's face V(14) leaves the side pads no depth: the face runs
    // straight past them.
    const LugStep step = lugStep(housingCorners(v), *v.fillet);
    const KeptXY drawn = WithoutEmptySides(drawnCorners(v, step), drawnRounded(*v.fillet, step));
    RequireFilletsFit(routine, "the 2D fillet V(48)", *v.fillet, drawn.points, true, drawn.rounded);
}

namespace {

// The reversed lug step's points and arcs' normals, made before the outline's group opens so that
// the group holds curves only.
struct StepPoints {
    int32_t A1 = 0, M = 0, A2 = 0, N1 = 0, N2 = 0;
};

StepPoints stepPoints(const LugStep& step, int32_t c) {
    if (!step.reversed) return {};
    return {at(c, step.a1.x, step.a1.y), at(c, step.m.x, step.m.y), at(c, step.a2.x, step.a2.y),
            normalAt(at(c, step.c1.x, step.c1.y)), normalAt(at(c, step.c2.x, step.c2.y))};
}

// The lines of the closed outline through the points, but for the reversed lug step's side from
// its first arc's end to its second's (none: 0); the two arcs in its place.
std::vector<int32_t> outlineLines(const std::vector<int32_t>& points, const LugStep& step, const StepPoints& q,
                                  double r) {
    std::vector<int32_t> lines;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const int32_t a = points[i], b = points[(i + 1) % n];
        lines.push_back(step.reversed && a == q.A1 && b == q.A2 ? 0 : line(a, b));
    }
    if (!step.reversed) return lines;
    if (step.a2.y > step.a1.y) {
        arc(r, q.A1, q.M, q.N1);
        arc(r, q.A2, q.M, q.N2);
    } else {
        arc(r, q.M, q.A1, q.N1);
        arc(r, q.M, q.A2, q.N2);
    }
    return lines;
}

void drawHousing(const char* routine, int32_t width, int32_t font, int32_t c, const HousingFront& v) {
    const double a5 = *v.inputHeight, a6 = *v.footSpacing, a7 = *v.pad, a8 = *v.axisHeight, a11 = *v.sideFoot,
                 a12 = *v.sideFace, a13 = *v.height, a14 = *v.inputEnd, a15 = *v.roundEnd, a16 = *v.roundWidth,
                 a17 = *v.lowerTop, a19 = *v.inputDiameter, a20 = *v.baseEnd, a21 = *v.fillet, a22 = *v.bandEnd,
                 a23 = *v.bandHeight, t = *v.pitch1 - *v.pitch2;
    auto P = [c](double x, double y) { return at(c, x, y); };
    setDefaults(font, width);
    const double lowPad = a11 - a7 / 2 - a8, highPad = a11 + a7 / 2 - a8, upPad = a11 + a6 - a7 / 2 - a8;
    RequireHousingFrontFits(routine, v);
    std::vector<int32_t> corners;
    for (XY p : housingCorners(v)) corners.push_back(P(p.x, p.y));
    const LugStep step = lugStep(housingCorners(v), a21);
    const StepPoints q = stepPoints(step, c);
    std::vector<int32_t> outlineCorners;
    for (XY p : drawnCorners(v, step)) outlineCorners.push_back(P(p.x, p.y));
    if (step.reversed) {
        outlineCorners[kLugStepFoot] = q.A1;
        outlineCorners[kLugStepTop] = q.A2;
    }
    const KeptOutline drawn = WithoutEmptySides(outlineCorners, c, drawnRounded(a21, step));
    const int32_t outline = openGroup();
    const std::vector<int32_t> lines = outlineLines(drawn.points, step, q, a21);
    const size_t n = lines.size();
    for (const auto& [k, r] : drawn.rounded)
        fillet(lines[(static_cast<size_t>(k) + n - 1) % n], lines[static_cast<size_t>(k)], r);
    closeGroup(outline);
    contourSilhouette(outline);

    // The detail lines' ends are made before their group opens, so that the group holds lines only.
    using Ends = std::pair<int32_t, int32_t>;
    const double padTop = a7 - a8, side = a7 - a12, top = a13 - a8, band0 = a21 - a12, bandEnd = a14 - a22;
    const double upTop = a11 + a6 + a7 / 2 - a8;
    const std::vector<Ends> feet = {{corners[4], P(-(a6 + a7) / 2, padTop)},
                                    {corners[7], P(side, lowPad)},
                                    {corners[10], P(side, highPad)},
                                    {corners[11], P(side, upPad)},
                                    {corners[18], P(a14 - a20 - a7, a5 - a19 / 2)},
                                    {corners[20], P((a6 + a7) / 2, padTop)},
                                    {P((a6 - a7) / 2, a21 - a8), P((a6 - a7) / 2, padTop)},
                                    {P(-(a6 - a7) / 2, a21 - a8), P(-(a6 - a7) / 2, padTop)}};
    const int32_t upCorner = P(-a12, upTop);
    const Ends rise{P(-a12, a11 + a6 + a21 - a7 / 2 - a8), upCorner}, run{upCorner, P(side, upTop)};
    const Ends middle{P(a14 - a15, a17 - a8), P(a14 - a15, top)};
    const double bandStart = step.reversed ? step.a1.x : a14 - a15 - a16 / 2 - a21;
    std::vector<Ends> bands = {{P(bandStart, top), P(bandEnd, top)}};
    for (int k = 0; k < 3; ++k) {
        const double y = top - k * t;
        const int32_t left = P(band0, y), low = P(band0, y - a23);
        if (k > 0) bands.push_back({P(bandEnd, y), left});
        bands.push_back({left, low});
        bands.push_back({low, P(bandEnd, y - a23)});
    }
    const int32_t details = openGroup();
    for (const Ends& e : feet) line(e.first, e.second);
    fillet(line(rise.first, rise.second), line(run.first, run.second), a21);
    setDefaultWidth(2);
    line(middle.first, middle.second);
    setDefaultWidth(1);
    for (const Ends& e : bands) line(e.first, e.second);
    closeGroup(details);
    fixAll({outline, details});
}

struct Holes {
    int32_t side1, side2, bottom1, bottom2;
};

Holes holePoints(int32_t c, const HousingFront& v) {
    const double a6 = *v.footSpacing, a8 = *v.axisHeight, a11 = *v.sideFoot, a12 = *v.sideFace;
    return {at(c, -a12, a11 + a6 - a8), at(c, -a12, a11 - a8), at(c, -a6 / 2, -a8), at(c, a6 / 2, -a8)};
}

void tapped(int32_t* width, int32_t* font, int32_t point, const HousingFront& v) {
    TAPPED_HOLE_SIDE_VIEW(width, font, &point, v.holeDiameter, v.holeDepth);
}

void plain(int32_t point, const HousingFront& v) {
    int32_t four = 4, two = 2, contour = 0;
    PGN_CHAMFER_OUTLINE(&four, &two, &point, v.holeDiameter, v.holeDepth, &contour);
}

void plainSideHoles(const Holes& h, const HousingFront& v) {
    turnZ(-90);
    plain(h.side1, v);
    plain(h.side2, v);
    turnZ(90);
}

void plainBottomHoles(const Holes& h, const HousingFront& v) {
    plain(h.bottom1, v);
    plain(h.bottom2, v);
}

}  // namespace

HousingFront HousingFrontOf(Values& v) {
    return {v.at(33), v.at(15), v.at(20), v.at(35), v.at(13), v.at(42), v.at(43), v.at(19),
            v.at(14), v.at(12), v.at(16), v.at(47), v.at(44), v.at(11), v.at(26), v.at(30),
            v.at(32), v.at(48), v.at(45), v.at(41), v.at(38), v.at(39), v.at(17), v.at(18)};
}

void TAPPED_HOLE_SIDE_VIEW(int32_t* width, int32_t* font, int32_t* point, double* d, double* l) {
    setDefaults(*font, *width);
    const double r = *d / 2, core = 0.42f * *d, depth = *l;
    auto T = [point](double x, double y) { return at(*point, x, y); };
    const int32_t t1 = T(0, r), t2 = T(depth, r), t3 = T(depth, -r), t4 = T(0, -r);
    const int32_t t5 = T(0, core), t6 = T(depth, core), t7 = T(0, -core), t8 = T(depth, -core);
    const int32_t t9 = T(depth + core, 0);
    const int32_t group = openGroup();
    setDefaults(4, 2);
    line(t1, t2);
    line(t2, t3);
    line(t3, t4);
    line(t5, t6);
    arcThrough(t6, t9, t8);
    line(t7, t8);
    closeGroup(group);
    fix(group);
}

void IVTUGH2KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, const HousingFront& a, double* code) {
    drawHousing("IVTUGH2KT_VIEW2", *width, *font, *point, a);
    const Holes h = holePoints(*point, a);
    const double m = *code;
    if (m == 61 || m == 8) {
        tapped(width, font, h.side1, a);
        tapped(width, font, h.side2, a);
    }
    if (m == 62 || m == 8) {
        turnZ(90);
        tapped(width, font, h.bottom1, a);
        tapped(width, font, h.bottom2, a);
        turnZ(-90);
    }
    if (m == 11) plainSideHoles(h, a);
    if (m == 12) plainBottomHoles(h, a);
}

void IVTUGH5KT_VIEW27(int32_t* width, int32_t* font, int32_t* point, const HousingFront& a) {
    drawHousing("IVTUGH5KT_VIEW27", *width, *font, *point, a);
    const Holes h = holePoints(*point, a);
    plainSideHoles(h, a);
    plainBottomHoles(h, a);
}

}  // namespace tivrend::tu
