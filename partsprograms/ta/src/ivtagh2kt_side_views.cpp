// IVTAGH2KT: the bodies of views 3 and 6 between the shaft ends, each an outline drawn for its
// upper half and mirrored about the axis, with its inner edges; view 3 runs on to the boss at
// the right end, view 6 adds the plug seen end-on.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtagh2kt_calls.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

using namespace draw2d;

namespace {

// The points of a table made from the reference point, in its order (p[k] is Pk).
std::vector<int32_t> pointsOf(int32_t ref, std::initializer_list<std::pair<double, double>> table) {
    std::vector<int32_t> p{0};
    for (auto [x, y] : table) p.push_back(at(ref, x, y));
    return p;
}

// The elements gathered into a group and that group mirrored about the axis.

}  // namespace

void IVTAGH2KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25) {
    setDefaults(*font, *width);
    const double m = *a4 / 2, r = *a4 - *a12, xl = m - *a5 / 2, xr = m + *a5 / 2, tl = m - *a8 / 2, tr = m + *a8 / 2,
                 q = (*a6 + *a7) / 4, h = (*a7 + *a9) / 4, rs = r - *a13, rd = r - *a20;
    // The bored plate starts A20 before the end, within the side plate (from its edge A18 to the
    // bored section's start A13): a start beyond that edge starts it at the edge (at the section's
    // start, of no width, where the edge lies at or within it), as the detailed model builds it,
    // the stiffeners between them of no width.
    const double bored = !(*a20 > *a18) ? rd : *a18 - *a13 > kKernelTolerance ? r - *a18 : rs;
    // The slanted stiffeners' foot lies the side plate's top less its step A22 on from the plate's
    // edge r - A18, where the detailed model stands them (the bored plate's start less the step
    // on to the shoulder A23 where the view is not given that top); the line from it runs A22 -
    // A24 on along x out to the bored plate's face.
    const double top = gh2::SidePlateTop(), foot = std::isnan(top) ? rd - *a22 + *a23 : r - *a18 + top - *a22;
    const bool square = !std::isnan(top) && !(*a22 < top);
    const std::vector<int32_t> p = pointsOf(*point, {{0, 0},
                                                     {xl, 0},
                                                     {xl, q},
                                                     {tl, h},
                                                     {tl, *a10 / 2},
                                                     {tr, *a10 / 2},
                                                     {tr, h},
                                                     {xr, q},
                                                     {xr, 0},
                                                     {xl, *a7 / 2},
                                                     {rs, *a9 / 2},
                                                     {r - *a14, *a9 / 2},
                                                     {xr, *a7 / 2},
                                                     {tl, *a10 / 2 - *a11},
                                                     {xl, *a7 / 2 - *a11},
                                                     {tr, *a10 / 2 - *a11},
                                                     {xr, *a7 / 2 - *a11},
                                                     {rs, 0},
                                                     {rs, *a9 / 2},
                                                     {xl, *a6 / 2},
                                                     {rs, *a6 / 2},
                                                     {rs, *a7 / 2},
                                                     {rs, *a6 / 2},
                                                     {xr, *a6 / 2},
                                                     {r - *a15, *a16 / 2},
                                                     {r, *a16 / 2},
                                                     {r, 0},
                                                     {r - *a15, *a17 / 2},
                                                     {r, *a17 / 2},
                                                     {r - *a18, 0},
                                                     {r - *a18, *a19 / 2},
                                                     {bored, *a21 / 2},
                                                     {rs, *a21 / 2},
                                                     {rs, *a19 / 2},
                                                     {foot + *a22 - *a24, *a21 / 2},
                                                     {foot, *a19 / 2},
                                                     {foot, 0},
                                                     {-3, 0},
                                                     {*a4 + 3, 0}});
    auto l = [&p](int i, int j) { return line(p[i], p[j]); };
    const int32_t axis = l(2, 9);

    std::vector<int32_t> outline, lugLines;
    if (gh2::FlangeBodyWithin(*a8, *a5) && !gh2::FlangeBodyFlush(*a8, *a5)) {
        // The lugs ending within the body's ends: the outline runs up the body's ends to its sides
        // A6/2 (or the step q above them), in along them to the lugs' ends and up to the top, its
        // corners there rounded by A11 or, on a lower step, by half the step's height. Lugs no wider
        // than the body lie within its outline, their lines on its face.
        const double y = std::max(q, *a6 / 2), step = *a10 / 2 - y;
        const int32_t el = at(*point, xl, y), ll = at(*point, tl, y), lr = at(*point, tr, y), er = at(*point, xr, y);
        if (step > kKernelTolerance) {
            const double round = step > *a11 ? *a11 : 0.5 * step;
            outline = {line(p[2], el), line(el, ll), line(ll, p[5]), l(5, 6), line(p[6], lr), line(lr, er)};
            outline.push_back(fillet(outline[2], outline[3], round));
            outline.push_back(fillet(outline[3], outline[4], round));
        } else {
            outline = {line(p[2], el), line(el, er)};
            lugLines = {lineOrNone(ll, p[5]), l(5, 6), lineOrNone(p[6], lr)};
        }
        const int32_t end = line(er, p[25]);
        outline.push_back(end);
        const int32_t l2526 = l(25, 26);
        outline.push_back(l2526);
        outline.push_back(l(26, 27));
        outline.push_back(fillet(end, l2526, *a11));
    } else {
        // Rounded at the top side's two corners, P5 and P6.
        for (auto [i, j] : PointPairs{{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 25}})
            outline.push_back(l(i, j));
        outline.push_back(fillet(outline[2], outline[3], *a11));
        outline.push_back(fillet(outline[3], outline[4], *a11));
        outline.push_back(l(25, 26));
        outline.push_back(l(26, 27));
        outline.push_back(fillet(outline[6], outline[9], *a11));
    }

    std::vector<int32_t> first = lugLines;
    auto add = [&first](int32_t e) {
        first.push_back(e);
        return e;
    };
    auto addFillet = [&](int32_t e, int32_t f) { add(fillet(e, f, *a11)); };
    const int32_t l220 = add(l(2, 20)), l310 = add(l(3, 10));
    add(l(8, 9));
    const int32_t l828 = add(l(8, 28)), l1011 = add(l(10, 11));
    add(l(11, 12));
    const int32_t l1213 = add(l(12, 13)), l138 = add(l(13, 8));
    addFillet(l310, l1011);
    // The small triangle from x = r - V(58) to the face: of no width its edge runs up the face
    // itself, in line with the outline's corner line or back over it, and there is no corner.
    if (r - *a14 != xr) addFillet(l1213, l138);
    // The pad ribs' edges from the lugs' ends to the body's: with the lugs ending within the body's
    // ends the ribs have no length and the view goes without them, as the detailed model does.
    if (!gh2::FlangeBodyWithin(*a8, *a5) || gh2::FlangeBodyFlush(*a8, *a5)) {
        add(l(14, 15));
        add(l(16, 17));
    }
    const int32_t l1819 = add(l(18, 19)), l1823 = add(l(18, 23)), l1912 = add(l(19, 12));
    addFillet(l1819, l1912);
    const int32_t l2021 = add(l(20, 21)), l2122 = add(l(21, 22));
    addFillet(l220, l2021);
    addFillet(l2021, l2122);
    const int32_t l2324 = add(l(23, 24)), l249 = add(l(24, 9));
    addFillet(l1823, l2324);
    addFillet(l2324, l249);
    const int32_t l2829 = add(l(28, 29));
    addFillet(l828, l2829);

    std::vector<int32_t> second;
    // Its sides of no length (stations of a size between the family's sets alike) are left out,
    // and corners without a turn are not rounded.
    auto side = [&p](int i, int j) { return lineOrNone(p[i], p[j]); };
    // The side plate runs from its edge r - V(12) to 0.5 past the bored section's start rs: with
    // its edge at or past that it has no width, and the view goes without its lines (its edge,
    // its face, the stiffeners from it to the bored plate and its corner), as the models go
    // without it; the bored plate's face stays.
    const bool sidePlate = *a18 - *a13 + 0.5 > kKernelTolerance;
    if (sidePlate) second.push_back(l(30, 31));
    const int32_t l3132 = sidePlate ? side(31, 32) : 0, l3134 = sidePlate ? side(31, 34) : 0, l3233 = side(32, 33),
                  l3323 = side(33, 23), l3423 = sidePlate ? side(34, 23) : 0;
    second.insert(second.end(), {l3132, l3134, l3233, l3323, l3423});
    second.push_back(filletAtCorner(p[32], p[33], p[23], l3233, l3323, *a25));
    // A plate square to its top has no stiffeners above its step, and no lines of theirs.
    if (sidePlate) {
        second.push_back(filletAtCorner(p[31], p[34], p[23], l3134, l3423, *a25));
        if (!square) {
            second.push_back(l(35, 36));
            second.push_back(l(36, 37));
        }
    }

    const int32_t g1 = openGroup();
    gatheredAndMirrored(outline, axis);
    closeGroup(g1);
    contourSilhouette(g1);
    const int32_t g2 = openGroup();
    gatheredAndMirrored(first, axis);
    gatheredAndMirrored(second, axis);
    setDefaults(kCentreFont, kCentreWidth);
    l(38, 39);
    closeGroup(g2);
    fixAll({g1, g2});
}

void IVTAGH2KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15) {
    setDefaults(*font, *width);
    const double m = *a4 / 2, xl = m - *a5 / 2, xr = m + *a5 / 2, tl = m - *a7 / 2, tr = m + *a7 / 2;
    const std::vector<int32_t> p = pointsOf(*point, {{0, 0},
                                                     {xl, 0},
                                                     {xl, *a6 / 2},
                                                     {tl, *a8 / 2},
                                                     {tl, *a9 / 2},
                                                     {tr, *a9 / 2},
                                                     {tr, *a8 / 2},
                                                     {xr, *a6 / 2},
                                                     {xr, 0},
                                                     {tl, *a11 / 2},
                                                     {tr, *a11 / 2},
                                                     {m - *a12 / 2, 0},
                                                     {m - *a12 / 2, *a8 / 2},
                                                     {tl, *a11 / 2 - *a10},
                                                     {m + *a12 / 2, 0},
                                                     {m + *a12 / 2, *a8 / 2},
                                                     {tr, *a11 / 2 - *a10},
                                                     {*a4 - *a13, *a14},
                                                     {-3, 0},
                                                     {*a4 + 3, 0},
                                                     {m, *a9 / 2 + 3},
                                                     {m, -*a9 / 2 - 3}});
    auto l = [&p](int i, int j) { return line(p[i], p[j]); };
    const int32_t axis = l(2, 9);

    // A flange end as high as the flange (A8 = A9) has no step at the lugs' ends: the top runs
    // straight on from the flange end, with no corner to round.
    std::vector<int32_t> outline, lugLines;
    if (*a7 < *a5 - kKernelTolerance) {
        // The lugs ending within the body's ends (A7 below A5): the outline runs up the body's ends
        // to its sides A6/2, in along them to the lugs' ends and up to the top, its corners there
        // rounded by A10 or, on a lower step, by half the step's height; lugs no wider than the
        // body lie within its outline, their lines on its face.
        const double y = *a6 / 2, step = *a9 / 2 - y;
        const int32_t el = at(*point, xl, y), ll = at(*point, tl, y), lr = at(*point, tr, y), er = at(*point, xr, y);
        if (step > kKernelTolerance) {
            const double round = step > *a10 ? *a10 : 0.5 * step;
            outline = {line(p[2], el), line(el, ll), line(ll, p[5]), l(5, 6),
                       line(p[6], lr), line(lr, er), line(er, p[9])};
            outline.push_back(fillet(outline[2], outline[3], round));
            outline.push_back(fillet(outline[3], outline[4], round));
        } else {
            outline = {line(p[2], el), line(el, er), line(er, p[9])};
            lugLines = {lineOrNone(ll, p[5]), l(5, 6), lineOrNone(p[6], lr)};
        }
    } else if (std::fabs(*a9 - *a8) / 2 > kKernelTolerance) {
        // Rounded at the top side's two corners, P5 and P6.
        for (auto [i, j] : PointPairs{{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}})
            outline.push_back(l(i, j));
        outline.push_back(fillet(outline[2], outline[3], *a10));
        outline.push_back(fillet(outline[3], outline[4], *a10));
    } else {
        for (auto [i, j] : PointPairs{{2, 3}, {3, 4}, {4, 7}, {7, 8}, {8, 9}}) outline.push_back(l(i, j));
    }

    // Inner lines as high as the flange end (A11 = A8) have no step down to it: they are the line
    // through P13 and P16 along the flange end's height, which is drawn alone.
    std::vector<int32_t> details = lugLines;
    if (std::fabs(*a11 - *a8) / 2 > kKernelTolerance) {
        const int32_t l410 = l(4, 10), l413 = l(4, 13), l716 = l(7, 16), l1011 = l(10, 11), l117 = l(11, 7);
        details.insert(details.end(),
                       {l410, l413, l716, l1011, l117, fillet(l410, l1011, *a10), fillet(l1011, l117, *a10)});
    } else {
        details.insert(details.end(), {l(4, 13), l(7, 16)});
    }
    for (auto [i, j] : PointPairs{{12, 13}, {13, 14}, {13, 16}, {15, 16}, {16, 17}}) details.push_back(l(i, j));

    const int32_t g1 = openGroup();
    gatheredAndMirrored(outline, axis);
    closeGroup(g1);
    contourSilhouette(g1);
    const int32_t g2 = openGroup();
    gatheredAndMirrored(details, axis);
    setDefaults(kCentreFont, kCentreWidth);
    l(19, 20);
    l(21, 22);
    closeGroup(g2);
    int32_t hexCentre = p[18];
    double d = *a15, none = 0, flats = 0.65 * *a15;
    int32_t centreLines = 1, centreWidth = 2;
    // A second plug apart from the flange end, which the models go without, has no head here.
    if (!gh2::SecondPlugLeftOut()) HEX_END_VIEW(&d, &none, &flats, &hexCentre, &centreLines, font, width, &centreWidth);
    fixAll({g1, g2});
}

}  // namespace tivrend::ta
