// IVTIGH1KT_VIEW4 and IVTIGH1KT_VIEW5: the housing seen across the shaft. View 4 shows the rounded
// outline V17 wide with the bands mirrored about the axis, the rib traces in the four quadrants
// and the inner edges with their lugs; view 5, from the far end, the side face V25 wide with its
// horizontal and slanted edges.
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "ivtigh1kt_views.h"
#include "tivrend/constants.h"

namespace tivrend::ti {

namespace {

using namespace draw2d;

// The closed lines through the corners and the fillets of the radius at every corner, in order.
std::vector<int32_t> roundedBox(const std::vector<int32_t>& corners, double radius) {
    std::vector<int32_t> lines = closedLines(corners);
    std::vector<int32_t> members = lines;
    for (size_t i = 0; i < lines.size(); ++i)
        members.push_back(fillet(lines[i], lines[(i + 1) % lines.size()], radius));
    return members;
}

// The lug lines of the lower-left quadrant with their widths and fillets.
void lugLines(const int32_t (&p)[8], double radius) {
    const auto [p16, p17, p18, p19, p20, p21, p22, p23] = p;
    line(p16, p17);
    const int32_t l1718 = line(p17, p18), l1819 = line(p18, p19);
    setDefaultWidth(2);
    line(p19, p23);
    setDefaultWidth(1);
    const int32_t l2021 = line(p20, p21);
    setDefaultWidth(2);
    line(p20, p22);
    setDefaultWidth(1);
    const int32_t l2123 = line(p21, p23);
    fillet(l1718, l1819, radius);
    fillet(l2021, l2123, radius);
}

}  // namespace

void IVTIGH1KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* v17, double* v18, double* v19, double* v60,
                     double* v24, double* v56, double* v48, double* v36, double* v37, double* v38, double* v61,
                     double* v15, double* v66, double* v42, double* v43, double* v40, double* v41) {
    RequireBossTaper("IVTIGH1KT_VIEW4", 43, *v43);
    setDefaults(*font, *width);
    const int32_t o = *point;
    const double V17 = *v17, V18 = *v18, V19 = *v19, V24 = *v24, V56 = *v56, V40 = *v40, V41 = *v41, V42 = *v42;
    const double s = std::sin(*v38 * kDegToRad), t43 = std::tan(*v43 * kDegToRad) * (V17 - V42) / 2;
    // The rib traces stand halfway down each side chamfer, from the side pad's end (V24 + V56)/2 to
    // the underside V18 below the axis and to the top V19 - V18 above it (mirrored about the axis
    // only where V19 = 2 V18: a lowered top's traces stood above it, in the air). A chamfer too
    // short for its trace goes without it (it would stand past the underside or the top).
    const double band = -(V24 + V56) / 2, ym = band - (V18 + band) / 2, yu = -band + (V19 - V18 + band) / 2;
    const double traceHalf = s * std::fmax(*v36, *v37) / 2;
    const double inner = *v15 - *v66 - V24 / 2 + V56 / 2;
    auto P = [o](double x, double y) { return at(o, x, y); };
    const int32_t p1 = P(0, 0), p2 = P(-V17 / 2, -V18), p3 = P(-V17 / 2, V19 - V18), p4 = P(V17 / 2, V19 - V18),
                  p5 = P(V17 / 2, -V18), p6 = P(0, -V18), p7 = P(-V17 / 2, ym - s * *v36 / 2),
                  p8 = P(-*v48 / 2, ym - s * *v37 / 2), p9 = P(-*v48 / 2, ym + s * *v37 / 2),
                  p10 = P(-V17 / 2, ym + s * *v36 / 2), p11 = P(-V17 / 2, band), p12 = P(-V17 / 2, band + V56),
                  p13 = P(V17 / 2, band + V56), p14 = P(V17 / 2, band), p15 = P(-V17 / 2, 0), p16 = P(0, inner),
                  p17 = P(-V42 / 2, inner), p18 = P(-V42 / 2, -V40 + t43), p19 = P(-V17 / 2, -V40),
                  p20 = P(-V17 / 2, -V40 - V41), p21 = P(-V42 / 2, -V40 - V41 - t43), p22 = P(-V42 / 2, -V40 - V41),
                  p23 = P(-V42 / 2, -V40);
    const int32_t vertical = line(p1, p6), horizontal = line(p1, p15);
    // The upper band, the side pad's face above the axis, ends at the top where that lies at or
    // below its end (V24 + V56)/2: it is drawn there on its own, as high as the top leaves it.
    const double top = V19 - V18;
    const bool square = top <= (V24 + V56) / 2, squareLow = V18 <= (V24 + V56) / 2;
    const bool lowerTrace = !squareLow && ym - traceHalf >= -V18 && ym + traceHalf <= band;
    const bool upperTraceFits = !square && yu - traceHalf >= -band && yu + traceHalf <= top;
    const std::vector<int32_t> bandMembers =
        squareLow ? std::vector<int32_t>{} : roundedBox({p11, p12, p13, p14}, *v61);
    const double low = (V24 - V56) / 2;
    // At or below the pad's lower end the top cuts the whole pad away: no band.
    const bool padGone = top <= low;
    const std::vector<int32_t> cutBand =
        square && !padGone ? std::vector<int32_t>{P(-V17 / 2, low), P(-V17 / 2, top), P(V17 / 2, top), P(V17 / 2, low)}
                           : std::vector<int32_t>{};
    const std::vector<int32_t> trapezoid =
        lowerTrace ? std::vector<int32_t>{line(p7, p8), line(p8, p9), line(p9, p10)} : std::vector<int32_t>{};
    // Cut at the underside, the lower band runs from it up to the pad's upper end -(V24 - V56)/2;
    // the upper band and traces, without the lower ones to mirror, stand where they lie.
    std::vector<int32_t> lowBand, upperBand, upperTrace;
    if (squareLow) {
        lowBand = {P(-V17 / 2, -V18), P(-V17 / 2, -low), P(V17 / 2, -low), P(V17 / 2, -V18)};
        upperBand = {P(-V17 / 2, low), P(-V17 / 2, -band), P(V17 / 2, -band), P(V17 / 2, low)};
    }
    upperTrace = {P(-V17 / 2, yu + s * *v36 / 2), P(-*v48 / 2, yu + s * *v37 / 2), P(-*v48 / 2, yu - s * *v37 / 2),
                  P(-V17 / 2, yu - s * *v36 / 2)};
    const auto drawUpperTrace = [&] {
        return gather({line(upperTrace[0], upperTrace[1]), line(upperTrace[1], upperTrace[2]),
                       line(upperTrace[2], upperTrace[3])});
    };

    const int32_t outline = openGroup();
    roundedBox({p2, p3, p4, p5}, *v60);
    closeGroup(outline);
    contourSilhouette(outline);

    const int32_t lugs[8] = {p16, p17, p18, p19, p20, p21, p22, p23};
    const int32_t details = openGroup();
    if (squareLow) {
        // The lower band ends at the underside where that lies at or above its end, as the upper
        // one at the top; the lower rib traces, on the lower-left chamfer, are left out, the upper
        // ones drawn where they are.
        roundedBox(lowBand, std::fmin(*v61, (V18 - low) / 2));
        if (square) {
            if (!padGone) roundedBox(cutBand, std::fmin(*v61, (top - low) / 2));
        } else {
            roundedBox(upperBand, *v61);
            if (upperTraceFits) mirror(drawUpperTrace(), vertical);
        }
    } else {
        const int32_t lowerBand = gather(bandMembers);
        if (square) {
            // Its fillets fit in the height left.
            if (!padGone) roundedBox(cutBand, std::fmin(*v61, (top - low) / 2));
        } else {
            mirror(lowerBand, horizontal);
        }
        // The rib traces lie on the side chamfers' faces: a square upper corner has no upper-left
        // chamfer, and the upper traces, which would stand above the top, are left out.
        const int32_t s0 = lowerTrace ? gather(trapezoid) : 0, s1 = upperTraceFits ? drawUpperTrace() : 0;
        if (s0 != 0) mirror(s0, vertical);
        if (s1 != 0) mirror(s1, vertical);
    }
    lugLines(lugs, *v61);
    closeGroup(details);

    const int32_t g3 = openGroup();
    lugLines(lugs, *v61);
    closeGroup(g3);
    const int32_t m1 = mirror(g3, horizontal), m2 = mirror(g3, vertical), m3 = mirror(m1, vertical);
    fixAll({outline, details, g3, m1, m2, m3});
}

void IVTIGH1KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* v25, double* v18, double* v19, double* v60,
                     double* v65, double* v64, double* v27, double* v26, double* v28) {
    setDefaults(*font, *width);
    const int32_t o = *point;
    const double x = *v25 / 2, V18 = *v18, V64 = *v64, V65 = *v65, x27 = *v27 / 2, h = (*v26 - *v28) / 2;
    // The body's upper edge V65 above the axis lies on the top where it would lie above it.
    const double top = *v19 - V18, yU = std::fmin(V65, top);
    // An underside at or above the step V64 (a flat underside) has the end plate stand on it: its
    // lower edge is the underside, which the outline draws, and its chamfers rise from there.
    const bool flatUnder = V18 <= V64;
    const double yS = flatUnder ? V18 : V64;
    auto P = [o](double px, double py) { return at(o, px, py); };
    const int32_t p2 = P(-x, -V18), p3 = P(-x, *v19 - V18), p4 = P(x, *v19 - V18), p5 = P(x, -V18), p6 = P(-x, -V65),
                  p7 = P(x, -V65), p8 = P(-x, -yS), p9 = P(x, -yS), p10 = P(-x27, -yS), p11 = P(-x, h - yS),
                  p12 = P(x27, -yS), p13 = P(x, h - yS), p14 = P(-x, yU), p15 = P(x, yU), p16 = P(-x, yU - h),
                  p17 = P(-x27, yU), p18 = P(x, yU - h), p19 = P(x27, yU);
    const int32_t outline = openGroup();
    roundedBox({p2, p3, p4, p5}, *v60);
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t edges = openGroup();
    // The body's lower edge bounds the feet: feet of no height leave it on the underside, which the
    // outline draws.
    if (V65 < V18) line(p6, p7);
    if (!flatUnder) line(p8, p9);
    line(p10, p11);
    line(p12, p13);
    if (yU < top) line(p14, p15);
    line(p16, p17);
    line(p18, p19);
    closeGroup(edges);
    fixAll({outline, edges});
}

}  // namespace tivrend::ti
