// IVTUGH1KT from above (view 3) and from below (view 6): the housing along its long axis with the
// output shaft's ends above and below it, as a half mirrored about the long axis; the inner edges,
// four pockets, five side slots across the axis and three hole slots on each side; the twins
// differ in the edges near the end faces, the side slots' start and the hole slots' mouths.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "tu_views.h"

namespace tivrend::tu {

namespace {

using namespace draw2d;

// The elements of PartValues the root hands to the twins, in argument order from argument 4.
const std::vector<int> kTop = {62, 64, 11, 63, 59, 61, 27, 37, 19, 21, 12, 44, 74, 75, 48, 38,
                               57, 17, 25, 58, 36, 32, 14, 13, 49, 47, 30, 28, 31, 69, 51, 15};
// The order counts as much as the content, since s(n) turns an element number into its place in
// this list. The twins share most elements, but 60 and 68 stand only here and 61 and 69 only in
// kTop, so each of these may be read only in its own twin's branch.
const std::vector<int> kBottom = {62, 64, 11, 63, 59, 27, 37, 19, 21, 12, 51, 44, 74, 75, 48, 60,
                                  68, 38, 57, 17, 25, 58, 36, 32, 14, 13, 49, 47, 30, 28, 31, 15};

// The rounded chains of a twin by their offsets from its point, checked as drawPlan draws them:
// fillets that do not fit a side are refused naming their value, before anything is drawn.
void requirePlanFits(const ViewArgs& a, bool bottom) {
    // This lookup and the derived values below are repeated in drawPlan; a change to one has to be
    // made in the other, or the check no longer describes what is drawn.
    const std::vector<int>& elements = bottom ? kBottom : kTop;
    auto s = [&](int n) {
        // The search gives the position in the list and 4 is the first argument after width, font
        // and point: V(62) is a(4), V(64) is a(5). An element missing from the list would land one
        // past the last argument.
        return a(4 + static_cast<int>(std::find(elements.begin(), elements.end(), n) - elements.begin()));
    };
    // d2 and d4 are shares of a slant's rise by similar triangles. With V(11) = 100, V(59) = 80,
    // V(27) = 40 and V(74) - V(75) = 8, d2 = 20 * 8 / 80 = 2. Both denominators must differ from
    // zero. yk lies halfway between -V(37)/2 and the pocket's outer side -V(38)/2 - V(36): for
    // 100, 60 and 10 that is halfway between -50 and -40, so -45.
    const double d2 = (s(11) - s(59)) * (s(74) - s(75)) / (s(11) - s(27) / 2),
                 d4 = (s(14) - s(13) - s(27) / 2) * (s(59) - s(58)) / (s(13) - s(49) + s(47)),
                 yk = -s(37) / 4 - s(38) / 4 - s(36) / 2;
    const double r = s(48), xr = s(12) - s(51), face = -s(15) / 2, hub = -s(37) / 2, xd = s(57) - d4;
    const char* routine = bottom ? "IVTUGH1KT_VIEW6" : "IVTUGH1KT_VIEW3";
    const Rounding rr{r, routine, "the 2D fillets V(48)"};
    // Where the line from (x0, y0) to (x1, y1) crosses the end line x = -V(62).
    auto onLeft = [&](double x0, double y0, double x1, double y1) {
        // The two points only give the slant's direction and may both lie on one side of the end
        // line, but their x must differ. From (-100, -30) to (-80, -28) with V(62) = 110 the
        // result is y = -30 + 2 * (-10) / 20 = -31.
        return XY{-s(62), y0 + (y1 - y0) * (-s(62) - x0) / (x1 - x0)};
    };
    const double band = -s(38) / 2;
    // The points follow the chain `half` in drawPlan one for one, because the fillet numbers are
    // indices into this list: 1 is the corner on the end line, 5 the one at (-V(59), -V(15)/2). A
    // point inserted before them shifts both numbers.
    RequireChainFits({{-s(62), 0},
                      onLeft(-s(11), -s(63), -s(59), -s(63) + d2),
                      {-s(11), -s(63)},
                      {-s(11), -s(58)},
                      {-s(59), yk},
                      {-s(59), face},
                      {-s(27) / 2, face},
                      {-s(27) / 2, hub},
                      {-s(19) / 2, hub},
                      {-s(19) / 2, hub - s(21)},
                      {s(19) / 2, hub - s(21)},
                      {s(19) / 2, hub},
                      {s(27) / 2, hub},
                      {s(27) / 2, face},
                      {xr, face},
                      {xr, -s(44) / 2},
                      {s(12), -s(44) / 2},
                      {s(12), 0}},
                     {{1, rr}, {5, rr}});
    if (bottom) {
        RequireChainFits({{-s(59), band}, {-s(57) + d4, band}, {-s(57) + d4, -s(64)}}, {{1, rr}});
        RequireChainFits({{s(60), band}, {xd, band}, {xd, -s(64)}}, {{1, rr}});
        RequireChainFits({{xd, -s(17) / 2}, {xd, face}, {s(60), face}}, {{1, rr}});
    } else {
        RequireChainFits({{-s(62), 0}, onLeft(-s(11), band, -s(59), band + d2), {-s(11), band}}, {{1, rr}});
        RequireChainFits({{-s(59), yk}, {-s(59), band}, {-s(57) + d4, band}, {-s(57) + d4, -s(64)}},
                         {{1, rr}, {2, rr}});
        RequireChainFits({{s(58), -s(69) / 2}, {xr, -s(69) / 2}, {xr, face}}, {{1, rr}});
        // All four corners are right angles, so the three sides between them each carry two
        // fillets and need a length of 2 V(48). Checking the corners in separate chains would miss
        // that sharing.
        RequireChainFits({{xd, -s(17) / 2}, {xd, face}, {s(58), face}, {s(58), band}, {xd, band}, {xd, -s(64)}},
                         {{1, rr}, {2, rr}, {3, rr}, {4, rr}});
        RequireChainFits({{s(61), -s(69) / 2}, {s(61), face}, {xr, face}}, {{1, rr}});
    }
    RequireChainFits({{-s(57) + d4, -s(17) / 2}, {-s(57) + d4, face}, {-s(27) / 2, face}}, {{1, rr}});
    const double w = s(30) / 2, x0 = bottom ? s(60) : xr;
    const Rounding mouth = bottom ? Rounding{r / 2, routine, "the hole slots' mouth fillets V(48)/2"} : rr;
    // The two fillets w use up the closed end, which is 2 w long, and so form a half circle: V(30)
    // = 8 gives two radii of 4 on a side of 8.
    RequireChainFits({{x0, -w}, {-s(59), -w}, {-s(59), w}, {x0, w}}, {{1, w}, {2, w}});
    // The end points lie r beyond the slot's sides, which leaves the mouth fillets a straight
    // piece to run out on. Each side of the slot has to hold a mouth fillet and an end radius w
    // together.
    RequireChainFits(
        {{r + w, -s(17) / 2}, {w, -s(17) / 2}, {w, face}, {-w, face}, {-w, -s(17) / 2}, {-r - w, -s(17) / 2}},
        {{1, mouth}, {4, mouth}, {2, w}, {3, w}});
}

// Works on the half at negative y: the curves are made first, then gathered into groups and
// mirrored about the long axis. The side slots are the exception, as they straddle the axis and
// are shifted instead of mirrored.
void drawPlan(int32_t width, int32_t font, int32_t R, const ViewArgs& a, bool bottom) {
    requirePlanFits(a, bottom);
    const std::vector<int>& elements = bottom ? kBottom : kTop;
    auto s = [&](int n) {
        return a(4 + static_cast<int>(std::find(elements.begin(), elements.end(), n) - elements.begin()));
    };
    auto P = [R](double x, double y) { return at(R, x, y); };
    setDefaults(font, width);
    // c is the inset of the two short lines drawn between hub and face. With V(27) = 40 and V(25)
    // = 50 it is 40 - 35.36 = 4.64, which puts them at x = -15.36 and 15.36; the absolute value
    // keeps the inset from turning negative.
    const double d2 = (s(11) - s(59)) * (s(74) - s(75)) / (s(11) - s(27) / 2),
                 d4 = (s(14) - s(13) - s(27) / 2) * (s(59) - s(58)) / (s(13) - s(49) + s(47)),
                 c = std::fabs(s(27) - s(25) / std::sqrt(2.0)), yk = -s(37) / 4 - s(38) / 4 - s(36) / 2;
    const double r = s(48), xr = s(12) - s(51), face = -s(15) / 2, hub = -s(37) / 2, xd = s(57) - d4;
    const char* routine = bottom ? "IVTUGH1KT_VIEW6" : "IVTUGH1KT_VIEW3";
    const Rounding rr{r, routine, "the 2D fillets V(48)"};
    // One unit long because only its direction is used: crossing finds the point on it that onLeft
    // computes by formula in the check.
    const int32_t left = line(P(-s(62), 0), P(-s(62), -1));
    const int32_t j1 = crossing(left, line(P(-s(11), -s(63)), P(-s(59), -s(63) + d2)));
    const int32_t axisX = line(P(-s(62), 0), P(bottom ? s(12) : xr, 0));
    const int32_t axisY = line(R, P(0, bottom ? hub : -s(17) / 2));

    // Both ends of the chain lie on the long axis, so the half and its mirror image close into one
    // outline, as the silhouette below needs.
    const std::vector<int32_t> half =
        FilletedChain({P(-s(62), 0), j1, P(-s(11), -s(63)), P(-s(11), -s(58)), P(-s(59), yk), P(-s(59), face),
                       P(-s(27) / 2, face), P(-s(27) / 2, hub), P(-s(19) / 2, hub), P(-s(19) / 2, hub - s(21)),
                       P(s(19) / 2, hub - s(21)), P(s(19) / 2, hub), P(s(27) / 2, hub), P(s(27) / 2, face), P(xr, face),
                       P(xr, -s(44) / 2), P(s(12), -s(44) / 2), P(s(12), 0)},
                      {{1, rr}, {5, rr}});

    std::vector<int32_t> d;
    // Heights on the drawn half, hence negative: the pocket starts V(36) outside the band at
    // -V(38)/2 and reaches V(32) back towards the axis.
    const double band = -s(38) / 2, pocket = -s(38) / 2 - s(36), pocketTop = pocket + s(32);
    if (bottom) {
        append(d, FilletedChain({P(-s(11), -s(63)), P(-s(59), -s(63) + d2)}, {}));
        append(d, FilletedChain({P(-s(59), band), P(-s(57) + d4, band), P(-s(57) + d4, -s(64))}, {{1, rr}}));
    } else {
        // The same slant as the one behind j1, moved from -V(63) to the band, so the two run
        // parallel.
        const int32_t j3 = crossing(left, line(P(-s(11), band), P(-s(59), band + d2)));
        append(d, FilletedChain({P(-s(62), 0), j3, P(-s(11), band)}, {{1, rr}}));
        append(d, FilletedChain({P(-s(59), band + d2), P(-s(11), band)}, {}));
        append(d, FilletedChain({P(-s(59), yk), P(-s(59), band), P(-s(57) + d4, band), P(-s(57) + d4, -s(64))},
                                {{1, rr}, {2, rr}}));
    }
    append(d, FilletedChain({P(-s(59), yk), P(-s(59), 0)}, {}));
    append(d, FilletedChain({P(-s(19) / 2, hub), P(s(19) / 2, hub)}, {}));
    append(d, FilletedChain({P(-s(27) / 2 + c, hub), P(-s(27) / 2 + c, face)}, {}));
    append(d, FilletedChain({P(s(27) / 2 - c, hub), P(s(27) / 2 - c, face)}, {}));
    append(d, FilletedChain({P(-s(57) + d4, -s(17) / 2), P(-s(57) + d4, face), P(-s(27) / 2, face)}, {{1, rr}}));
    append(d, FilletedChain({P(-s(57), -s(64)), P(s(57), -s(64))}, {}));
    append(d, FilletedChain({P(-s(57), -s(17) / 2), P(s(57), -s(17) / 2)}, {}));
    if (bottom) {
        append(d, FilletedChain({P(xr, face), P(xr, 0)}, {}));
        append(d, FilletedChain({P(s(60), -s(68) / 2), P(xr, -s(68) / 2)}, {}));
        append(d, FilletedChain({P(s(60), face), P(s(60), 0)}, {}));
        append(d, FilletedChain({P(s(60), face), P(s(58), pocket)}, {}));
        append(d, FilletedChain({P(s(60), band), P(xd, band), P(xd, -s(64))}, {{1, rr}}));
        append(d, FilletedChain({P(xd, -s(17) / 2), P(xd, face), P(s(60), face)}, {{1, rr}}));
        append(d, FilletedChain({P(s(58), pocketTop), P(s(60), pocketTop)}, {}));
    } else {
        append(d, FilletedChain({P(s(58), -s(69) / 2), P(xr, -s(69) / 2), P(xr, face)}, {{1, rr}}));
        append(d, FilletedChain({P(s(58), -s(69) / 2), P(s(58), pocketTop)}, {}));
        // Kept as one chain with the same points and fillet numbers as its check in
        // requirePlanFits, where neighbouring fillets compete for the sides between them.
        append(d, FilletedChain(
                      {P(xd, -s(17) / 2), P(xd, face), P(s(58), face), P(s(58), band), P(xd, band), P(xd, -s(64))},
                      {{1, rr}, {2, rr}, {3, rr}, {4, rr}}));
        append(d, FilletedChain({P(xr, 0), P(xr, -s(44) / 2)}, {}));
        append(d, FilletedChain({P(s(61), -s(69) / 2), P(s(61), face), P(xr, face)}, {{1, rr}}));
    }

    const int32_t p0 = P(s(58), pocket);
    // The pocket's fillets shrink to share a side too short for them.
    const std::vector<double> pocketRadii = FittedRadii(
        {{s(58), pocket}, {s(58), pocketTop}, {s(57), pocketTop}, {s(57), pocket}}, true, {{1, r}, {2, r}, {3, r}});
    const std::vector<int32_t> pocketLines =
        closedLines({p0, P(s(58), pocketTop), P(s(57), pocketTop), P(s(57), pocket)});
    std::vector<int32_t> pocketAll = pocketLines;
    // Line k ends at corner k + 1, where line k + 1 begins. A corner whose radius was shrunk to
    // zero is left sharp, while a V(48) of zero or less still goes through fillet.
    for (int k = 0; k < 3; ++k)
        if (pocketRadii[static_cast<size_t>(k)] > 0 || r <= 0)
            pocketAll.push_back(fillet(pocketLines[k], pocketLines[k + 1], pocketRadii[static_cast<size_t>(k)]));
    const double w = s(30) / 2, x0 = bottom ? s(60) : xr;
    const Rounding mouth = bottom ? Rounding{r / 2, routine, "the hole slots' mouth fillets V(48)/2"} : rr;
    const std::vector<int32_t> sideSlot =
        FilletedChain({P(x0, -w), P(-s(59), -w), P(-s(59), w), P(x0, w)}, {{1, w}, {2, w}});
    const std::vector<int32_t> holeSlot = FilletedChain(
        {P(r + w, -s(17) / 2), P(w, -s(17) / 2), P(w, face), P(-w, face), P(-w, -s(17) / 2), P(-r - w, -s(17) / 2)},
        {{1, mouth}, {4, mouth}, {2, w}, {3, w}});
    // The side slots' copies V(31) and 2 V(31) either side of the axis; those wholly beyond the
    // housing's faces V(37)/2 would stand in the air (the detailed model goes without the ribs
    // there), and are left out.
    std::vector<int32_t> shifts;
    // The slot's inner side is compared with V(15)/2, so a copy that only partly passes that face
    // is kept. With V(31) = 20, V(30) = 8 and V(15) = 80 the second copy begins at 40 - 4 = 36 <
    // 40 and stays; with V(15) = 70 it is dropped and only the copies at 20 and -20 remain.
    for (double sign : {1.0, -1.0})
        for (double k : {1.0, 2.0})
            if (k * s(31) - w < -face - kKernelTolerance) shifts.push_back(Offset(R, 0, sign * k * s(31)));
    const int32_t right = Offset(R, s(28), 0), leftward = Offset(R, -s(28), 0);
    const int32_t axes[4] = {P(-s(11) - 3, 0), P(s(12) + 3, 0), P(0, hub - 2), P(0, -hub + 2)};

    const int32_t outline = openGroup();
    mirror(gather(half), axisX);
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t details = openGroup();
    gather(d);
    closeGroup(details);
    const int32_t mirrored = mirror(details, axisX);
    const int32_t pockets = openGroup();
    const int32_t one = gather(pocketAll);
    // The image about the short axis is kept by its id, because mirroring both it and the first
    // pocket about the long axis is what makes four.
    const int32_t across = mirror(one, axisY);
    mirror(one, axisX);
    mirror(across, axisX);
    closeGroup(pockets);
    const int32_t sides = openGroup();
    const int32_t side = gather(sideSlot);
    closeGroup(sides);
    const int32_t holes = openGroup();
    const int32_t hole = gather(holeSlot);
    closeGroup(holes);
    const int32_t copies = openGroup();
    for (int32_t v : shifts) Moved(side, v);
    // The slot at the middle and its copies at V(28) and -V(28) stay where they are and each gains
    // an image across the axis, six slots in all.
    for (int32_t copy : {hole, Moved(hole, right), Moved(hole, leftward)}) mirror(copy, axisX);
    closeGroup(copies);
    const int32_t centre = openGroup();
    // Changes the defaults for whatever is drawn next, so the centre lines come last; the other
    // view routines here set their own font and width before drawing.
    setDefaults(kCentreFont, kCentreWidth);
    line(axes[0], axes[1]);
    line(axes[2], axes[3]);
    closeGroup(centre);
    fixAll({outline, details, mirrored, pockets, sides, holes, copies});
    fix(centre);
}

}  // namespace

// The arguments have to come from IVTUGH1KT_VIEW3_ARGS. The twins' lists are equally long but
// ordered differently, so a mix-up would show only as wrong geometry: a(9) is V(61) here and V(27)
// in view 6.
void IVTUGH1KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    drawPlan(*width, *font, *point, a, false);
}

void IVTUGH1KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    drawPlan(*width, *font, *point, a, true);
}

void IVTUGH1KT_VIEW36(int32_t* width, int32_t* font, int32_t* point, double* side, double* d) {
    setDefaults(*font, *width);
    // `side` is the full distance between holes and is halved for the offset from the centre; the
    // last argument asks for tapped holes, which IVTUGH1KT_VIEW6_B below turns off.
    HolesAtCorners(*point, *side / 2, *d, true);
}

void IVTUGH1KT_VIEW6_B(int32_t* width, int32_t* font, int32_t* point, double* side, double* d) {
    setDefaults(*font, *width);
    HolesAtCorners(*point, *side / 2, *d, false);
}

// Runs both twins' checks without drawing, on argument lists built just as for the views
// themselves.
void RequireGh1PlanFits(Values& v) {
    requirePlanFits(IVTUGH1KT_VIEW3_ARGS(v), false);
    requirePlanFits(IVTUGH1KT_VIEW6_ARGS(v), true);
}

ViewArgs IVTUGH1KT_VIEW3_ARGS(Values& v) {
    ViewArgs a;
    // Pushes in list order, which s(n) relies on when it finds an element by its position.
    for (int e : kTop) a.a.push_back(v.at(e));
    return a;
}

ViewArgs IVTUGH1KT_VIEW6_ARGS(Values& v) {
    ViewArgs a;
    for (int e : kBottom) a.a.push_back(v.at(e));
    return a;
}

}  // namespace tivrend::tu
