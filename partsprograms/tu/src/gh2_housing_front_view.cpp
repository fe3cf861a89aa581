// The housing of the IVTUGH2KT group in the front view: the outline of 24 corners with its
// silhouette, the edges of the feet, the three bands on the upper part, and the mounting holes of
// the feet seen from the side. The bottom-face holes of a tapped pair and the side-face holes of
// a plain pair are drawn between two quarter turns of the reference position.
#include <algorithm>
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
    // A base on the feet's face (V(15) - V(33) = -V(13)) leaves the feet no height and their
    // rounded corners no side: it is drawn 0.01 above that face, the feet's sides two arcs.
    const double base = a5 - a4, b = std::fabs(base + a8) < 1e-9 ? -a8 + 0.01 : base;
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

// Three sides of the outline are steps between two levels, rounded at both ends the opposite ways:
// the lug's side at the top, from P14 = (x, V(12) - V(13)) to P15 = (x, V(11) - V(13)), rounded by
// V(48) = R at both ends, and the feet's inner sides from the base down to their bottom, rounded by
// R - 1 at the base and R at the bottom. A step of height h lower than the two radii r1 + r2 leaves
// the fillets no side between them: they become two arcs of those radii meeting tangent on the
// step's line, their centres w = sqrt(|h| (2 (r1 + r2) - |h|)) apart along the levels, the first
// ending w r1/(r1 + r2) before the step, the second w r2/(r1 + r2) after it.
struct Step {
    int from, to;
    double r1, r2;
    XY a1{}, m{}, a2{}, c1{}, c2{};
};

std::vector<Step> reversedSteps(const std::vector<XY>& corners, double r) {
    const size_t n = corners.size();
    std::vector<Step> steps;
    for (Step s : {Step{14, 15, r, r}, Step{1, 2, r - 1, r}, Step{22, 23, r, r - 1}}) {
        const XY before = corners[(static_cast<size_t>(s.from) + n - 1) % n], p = corners[static_cast<size_t>(s.from)],
                 q = corners[static_cast<size_t>(s.to)];
        const double h = q.y - p.y, up = h > 0 ? 1.0 : -1.0, dir = p.x > before.x ? 1.0 : -1.0, rr = s.r1 + s.r2;
        if (!(s.r1 > 0 && s.r2 > 0) || h == 0 || p.x != q.x || !(std::fabs(h) < rr)) continue;
        const double w = std::sqrt(std::fabs(h) * (2 * rr - std::fabs(h))), w1 = w * s.r1 / rr, w2 = w * s.r2 / rr;
        s.a1 = {p.x - dir * w1, p.y};
        s.c1 = {p.x - dir * w1, p.y + up * s.r1};
        s.a2 = {p.x + dir * w2, q.y};
        s.c2 = {p.x + dir * w2, q.y - up * s.r2};
        s.m = {s.c1.x + (s.c2.x - s.c1.x) * s.r1 / rr, s.c1.y + (s.c2.y - s.c1.y) * s.r1 / rr};
        steps.push_back(s);
    }
    return steps;
}

// The outline's corners as drawn: a reversed step's corners are its arcs' ends, not rounded.
std::vector<XY> drawnCorners(const HousingFront& v, const std::vector<Step>& steps) {
    std::vector<XY> corners = housingCorners(v);
    for (const Step& s : steps) {
        corners[static_cast<size_t>(s.from)] = s.a1;
        corners[static_cast<size_t>(s.to)] = s.a2;
    }
    return corners;
}

std::vector<std::pair<int, double>> drawnRounded(double a21, const std::vector<Step>& steps) {
    std::vector<std::pair<int, double>> rounded = housingRounded(a21);
    for (const Step& s : steps)
        std::erase_if(rounded, [&](const auto& c) { return c.first == s.from || c.first == s.to; });
    return rounded;
}

}  // namespace

void RequireHousingFrontFits(const char* routine, const HousingFront& v) {
    requireFeetFillet(routine, v);
    // A body face V(43) on the side feet's face V(14) leaves the side pads no depth: the face runs
    // straight past them.
    const std::vector<Step> steps = reversedSteps(housingCorners(v), *v.fillet);
    const KeptXY drawn = WithoutEmptySides(drawnCorners(v, steps), drawnRounded(*v.fillet, steps));
    RequireFilletsFit(routine, "the 2D fillet V(48)", *v.fillet, drawn.points, true, drawn.rounded);
}

namespace {

// A reversed step's points and its arcs' normals, made before the outline's group opens so that
// the group holds curves only.
struct StepPoints {
    int32_t A1 = 0, M = 0, A2 = 0, N1 = 0, N2 = 0;
};

std::vector<StepPoints> stepPoints(const std::vector<Step>& steps, int32_t c) {
    std::vector<StepPoints> points;
    for (const Step& s : steps)
        points.push_back({at(c, s.a1.x, s.a1.y), at(c, s.m.x, s.m.y), at(c, s.a2.x, s.a2.y),
                          normalAt(at(c, s.c1.x, s.c1.y)), normalAt(at(c, s.c2.x, s.c2.y))});
    return points;
}

// The arc of radius r about the centre from a to b (the shorter way), counter-clockwise.
void arcBetween(double r, XY centre, XY a, XY b, int32_t A, int32_t B, int32_t normal) {
    const bool ccw = (a.x - centre.x) * (b.y - centre.y) - (a.y - centre.y) * (b.x - centre.x) > 0;
    if (ccw)
        arc(r, A, B, normal);
    else
        arc(r, B, A, normal);
}

// The lines of the closed outline through the points, but for each reversed step's side from its
// first arc's end to its second's (none: 0); the two arcs in its place.
std::vector<int32_t> outlineLines(const std::vector<int32_t>& points, const std::vector<Step>& steps,
                                  const std::vector<StepPoints>& q) {
    std::vector<int32_t> lines;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const int32_t a = points[i], b = points[(i + 1) % n];
        const bool stepSide =
            std::any_of(q.begin(), q.end(), [&](const StepPoints& p) { return a == p.A1 && b == p.A2; });
        lines.push_back(stepSide ? 0 : line(a, b));
    }
    for (size_t k = 0; k < steps.size(); ++k) {
        const Step& s = steps[k];
        arcBetween(s.r1, s.c1, s.a1, s.m, q[k].A1, q[k].M, q[k].N1);
        arcBetween(s.r2, s.c2, s.m, s.a2, q[k].M, q[k].A2, q[k].N2);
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
    const std::vector<Step> steps = reversedSteps(housingCorners(v), a21);
    const std::vector<StepPoints> q = stepPoints(steps, c);
    std::vector<int32_t> outlineCorners;
    for (XY p : drawnCorners(v, steps)) outlineCorners.push_back(P(p.x, p.y));
    for (size_t k = 0; k < steps.size(); ++k) {
        outlineCorners[static_cast<size_t>(steps[k].from)] = q[k].A1;
        outlineCorners[static_cast<size_t>(steps[k].to)] = q[k].A2;
    }
    const KeptOutline drawn = WithoutEmptySides(outlineCorners, c, drawnRounded(a21, steps));
    const int32_t outline = openGroup();
    const std::vector<int32_t> lines = outlineLines(drawn.points, steps, q);
    const size_t n = lines.size();
    for (const auto& [k, r] : drawn.rounded)
        fillet(lines[(static_cast<size_t>(k) + n - 1) % n], lines[static_cast<size_t>(k)], r);
    closeGroup(outline);
    contourSilhouette(outline);

    // The detail lines' ends are made before their group opens, so that the group holds lines only.
    using Ends = std::pair<int32_t, int32_t>;
    // The feet's inner edges run up from their bottom fillets, or from a reversed step's meeting point.
    auto footEdge = [&](int from) {
        for (const Step& s : steps)
            if (s.from == from) return s.m.y;
        return a21 - a8;
    };
    const double padTop = a7 - a8, side = a7 - a12, top = a13 - a8, band0 = a21 - a12, bandEnd = a14 - a22;
    const double upTop = a11 + a6 + a7 / 2 - a8;
    const std::vector<Ends> feet = {{corners[4], P(-(a6 + a7) / 2, padTop)},
                                    {corners[7], P(side, lowPad)},
                                    {corners[10], P(side, highPad)},
                                    {corners[11], P(side, upPad)},
                                    {corners[18], P(a14 - a20 - a7, a5 - a19 / 2)},
                                    {corners[20], P((a6 + a7) / 2, padTop)},
                                    {P((a6 - a7) / 2, footEdge(22)), P((a6 - a7) / 2, padTop)},
                                    {P(-(a6 - a7) / 2, footEdge(1)), P(-(a6 - a7) / 2, padTop)}};
    const int32_t upCorner = P(-a12, upTop);
    const Ends rise{P(-a12, a11 + a6 + a21 - a7 / 2 - a8), upCorner}, run{upCorner, P(side, upTop)};
    const Ends middle{P(a14 - a15, a17 - a8), P(a14 - a15, top)};
    double bandStart = a14 - a15 - a16 / 2 - a21;
    for (const Step& s : steps)
        if (s.from == 14) bandStart = s.a1.x;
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
