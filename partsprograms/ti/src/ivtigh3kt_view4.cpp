// IVTIGH3KT_VIEW4: the housing seen along the shaft-sector axis. Over the tapered block of view 5
// it shows the screw heads, the notch at the lower screw level (with its mirror image about
// x = 0), the two side ribs (not mirror images: the left one at YB, the right one centred on YK),
// the shaft sector, the lug, the feet with the drum between the faces of the square plate and the
// inner edges, each set on a view level of its own.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtigh3kt_draw.h"
#include "ivtigh3kt_views.h"
#include "tivrend/constants.h"

namespace tivrend::ti {

namespace {

using namespace draw2d;

// A closed group drawn as a contour silhouette on a level of its own.
void silhouetteGroup(const std::vector<int32_t>& members) {
    const int32_t g = gather(members);
    contourSilhouette(g);
    fix(g);
    raiseLevel(1.0);
}

}  // namespace

void IVTIGH3KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* v11, double* v13, double* v12, double* v15,
                     double* v16, double* v28, double* v95, double* v14, double* v109, double* v108, double* v103,
                     double* v107, double* v74, double* v67, double* v66, double* v65, double* v101, double* v117,
                     double* v71, double* v77, double* v72, double* v61, double* v62, double* v60, double* v31,
                     double* v32, double* v106, double* v48, double* v27, double* v97, double* v69, double* v70,
                     double* v118, double* v68, double* v110, double* v116, double* v111, double* v115, double* v114,
                     double* v112, double* v113, double* v73, double* v75, double* v76) {
    CheckNotchEnds("IVTIGH3KT_VIEW4", *v65, *v66, *v67, *v74);
    setDefaults(*font, *width);
    const int32_t o = *point;
    const TaperedBlock b =
        MakeTaperedBlock("IVTIGH3KT_VIEW4", o, *v11, *v13, *v12, *v15, *v16, *v28, *v95, *v14, *v109, *v108, *v107);
    HiddenLines hidden;
    raiseLevel(1.0);
    double total = 1.0;

    const double V11 = *v11, V12 = *v12, V95 = *v95, V101 = *v101, V61 = *v61, V62 = *v62, V66 = *v66, V67 = *v67;
    const double V68 = *v68, V69 = *v69, V70 = *v70, V71 = *v71, V27 = *v27, V48 = *v48, V97 = *v97, V74 = *v74;
    const double XW = *v28 / 2 - *v14, YF = *v107 - V95, T65 = std::tan((90 - *v65) * kDegToRad);
    const double YB = YF - V74 / 2 - *v72, YK = *v60 - V101, YD = *v118 - V95, YU = *v117 - V101;
    const double C66 = (V66 - V67) / 2, DV = V70 - V69;
    // Ends that meet make the notch a V, its tip V74/2 tan V65 in from the root.
    const NotchEnds ends = NotchEndsOf(*v65, V66, V67, V74);
    auto P = [o](double x, double y) { return at(o, x, y); };
    const int32_t* p = b.p;

    // The notch and the points it is built from.
    const int32_t p24 = P(-V66 / 2, -V12), p25 = P(-V66 / 2, YF - V74 / 2),
                  p26 = ends.meet ? P(-V66 / 2 + ends.depth, YF) : P(-V67 / 2, YF - V74 / 2 + C66 * T65);
    const int32_t l1 = line(p[20], p[22]);
    const int32_t m1 = mirror(p26, l1), m2 = mirror(p25, l1);
    const int32_t x1 = crossing(line(p[14], p[15]), line(p24, p25));
    const int32_t p27 = P(-V66 / 2, YU - C66), p28 = P(-V67 / 2, YU), p29 = P(0, YU);
    const int32_t axis = line(p29, p[1]);
    const int32_t p30 = P(-V71 / 2, *v77 - V101), m3 = mirror(p30, axis);
    const double yM = YF + V74 / 2 - ends.run;

    // The ribs, the shaft sector, the lug, the drum and the inner edges.
    const int32_t p31 = P(0, YB), p32 = P(-V66 / 2, YB), p33 = P(-V11 / 2, YB + (V61 - V62) / 2),
                  p34 = P(-V11 / 2, YB + (V61 + V62) / 2), p35 = P(-V66 / 2, YB + V61), p36 = P(0, YB + V61);
    const int32_t p37 = P(0, YK + V61 / 2), p38 = P(V66 / 2, YK + V61 / 2), p39 = P(V11 / 2, YK + V62 / 2),
                  p40 = P(V11 / 2, YK - V62 / 2), p41 = P(V66 / 2, YK - V61 / 2), p42 = P(0, YK - V61 / 2);
    const int32_t p43 = P(0, -V101), n43 = normalAt(p43);
    const int32_t p45 = P(-*v32 / 2, -V12), p46 = P(-*v32 / 2, *v106 - V12), p47 = P(*v32 / 2, *v106 - V12),
                  p48 = P(*v32 / 2, -V12);
    const int32_t p49 = P(-V71 / 2, -V48 / 2), p50 = P(-V27 / 2, -V48 / 2), p51 = P(-V27 / 2, V48 / 2),
                  p52 = P(-V71 / 2, V48 / 2), p53 = P(V71 / 2, V48 / 2), p54 = P(V27 / 2, V48 / 2),
                  p55 = P(V27 / 2, -V48 / 2), p56 = P(V71 / 2, -V48 / 2);
    const int32_t p57 = P(-V71 / 2, V97), p58 = P(-V27 / 2, V97), p59 = P(-V69 / 2, V97), p60 = P(-V70 / 2, V97),
                  p61 = P(-V70 / 2, YD - DV / 2), p62 = P(-V69 / 2, YD - DV), p63 = P(XW, YD - DV),
                  p64 = P(-V68 / 2, YD + XW + V68 / 2), p65 = P(XW, YD), p66 = P(-V69 / 2, YD),
                  p67 = P(XW, YD + XW + V68 / 2), p68 = P(XW, *v110 - V95), p69 = P(-V68 / 2, *v116 - V95),
                  p70 = P(0, *v116 - V95), p71 = P(XW, *v111 - V95), p72 = P(-V68 / 2, *v115 - V95),
                  p73 = P(0, *v115 - V95), p74 = P(-V68 / 2, *v114 - V95), p75 = P(0, *v114 - V95),
                  p76 = P(XW, *v112 - V95), p77 = P(-V68 / 2, *v113 - V95), p78 = P(0, *v113 - V95),
                  p79 = P(-V70 / 2, -V101 - *v73), p80 = P(0, -V101 - *v73), p81 = P(-V70 / 2, yM), p82 = P(0, yM),
                  p83 = P(-V70 / 2, *v77 - V101), p84 = P(-V70 / 2, *v75 - V101 + DV / 2),
                  p85 = P(-V69 / 2, *v75 - V101), p86 = P(0, *v75 - V101), p88 = P(-V69 / 2, *v76 - V101),
                  p89 = P(0, *v76 - V101), p90 = P(-V27 / 2, *v75 - V101), p91 = P(-V71 / 2, *v75 - V101),
                  p92 = P(-V27 / 2, V101 - *v75), p93 = P(-V71 / 2, V101 - *v75), p94 = P(-V27 / 2, YK - V61 / 2 - 1),
                  p95 = P(-V71 / 2, YK - V61 / 2 - 1), p96 = P(0, YK - V61 / 2 - 1), p97 = P(0, (*v13 - V12) / 2);

    // The block over the foot plate, rounded by 3 at its top and at the flanks' lower ends.
    // Feet of no height (V95 = V12) leave the underside one line from P6 to P13.
    const bool flatFeet = V95 == V12;
    const auto feet = [&] {
        if (flatFeet) return lines({{p[6], p[13]}});
        return lines(
            {{p[6], p[7]}, {p[7], p[8]}, {p[8], p[9]}, {p[9], p[10]}, {p[10], p[11]}, {p[11], p[12]}, {p[12], p[13]}});
    };
    const int32_t outline = openGroup();
    feet();
    const std::vector<int32_t> top =
        lines({{p[2], p[3]}, {p[3], p[4]}, {p[4], p[5]}, {p[5], p[6]}, {p[13], p[14]}, {p[14], p[15]}, {p[15], p[2]}});
    fillet(top[0], top[1], 3.0);
    fillet(top[2], top[3], 3.0);
    fillet(top[4], top[5], 3.0);
    fillet(top[6], top[0], 3.0);
    closeGroup(outline);
    contourSilhouette(outline);
    fix(outline);

    const int32_t notch = gather(
        ends.meet ? lines({{p25, p26}, {p26, m2}, {m2, p27}, {p27, p28}, {p27, p30}, {p28, p29}, {p28, p30}, {x1, p25}})
                  : lines({{p25, p26},
                           {p26, m1},
                           {m1, m2},
                           {m2, p27},
                           {p27, p28},
                           {p27, p30},
                           {p28, p29},
                           {p28, p30},
                           {x1, p25}}));
    fixAll({notch, mirror(notch, axis)});
    raiseLevel(1.0);
    silhouetteGroup(lines({{p31, p32}, {p32, p33}, {p33, p34}, {p34, p35}, {p35, p36}, {p36, p31}}));
    silhouetteGroup(lines({{p37, p38}, {p38, p39}, {p39, p40}, {p40, p41}, {p41, p42}, {p42, p37}}));
    // The upper row's heads only where they sit in the tapered plate's face.
    const bool upper = upperScrewsOnPlate(*v108, V95, V12, *v13);
    std::vector<int32_t> headCircles;
    for (int k : {16, 18, 20, 22})
        if (upper || k >= 20) headCircles.push_back(circle(*v103 / 2, b.normal[k]));
    const int32_t heads = gather(std::move(headCircles));
    fix(heads);
    raiseLevel(1.0);
    silhouetteGroup({circle(*v31 / 2, n43)});
    silhouetteGroup(lines({{p45, p46}, {p46, p47}, {p47, p48}, {p48, p45}}));
    total += 6.0;

    // The feet, the drum's left part, the edge P30 to its mirror image and the drum's right part.
    std::vector<int32_t> lowerLines = feet();
    const std::vector<int32_t> drumLines = lines({{p[13], p49},
                                                  {p30, m3},
                                                  {p49, p50},
                                                  {p50, p51},
                                                  {p51, p52},
                                                  {p52, p30},
                                                  {m3, p53},
                                                  {p53, p54},
                                                  {p54, p55},
                                                  {p55, p56},
                                                  {p56, p[6]}});
    lowerLines.insert(lowerLines.end(), drumLines.begin(), drumLines.end());
    const int32_t lower = gather(lowerLines);
    contourSilhouette(lower);
    fix(lower);

    // The left block between the collars' waist and 2 below the edges only where it has height.
    const bool block = leftBlockStands(*v75, *v76);
    std::vector<int32_t> innerLines = lines({{p49, p57},
                                             {p58, p59},
                                             {p60, p61},
                                             {p61, p62},
                                             {p62, p63},
                                             {p64, p67},
                                             {p65, p[10]},
                                             {p69, p70},
                                             {p72, p73},
                                             {p74, p75},
                                             {p76, p77},
                                             {p77, p78}});
    if (block) append(innerLines, lines({{p83, p84}, {p84, p85}, {p85, p86}}));
    append(innerLines, lines({{p90, p91}, {p92, p93}, {p94, p96}, {p95, p52}}));
    const int32_t inner = gather(std::move(innerLines));
    fixAll({inner, mirror(inner, axis)});
    setDefaultWidth(2);
    std::vector<int32_t> thinEdges = lines({{p59, p66},
                                            {p61, p66},
                                            {p64, p65},
                                            {p64, p77},
                                            {p66, p65},
                                            {p68, p69},
                                            {p71, p72},
                                            {p79, p80},
                                            {p81, p82},
                                            {p83, p88},
                                            {p88, p89}});
    if (block) append(thinEdges, lines({{p88, p85}}));
    const int32_t thin = gather(std::move(thinEdges));
    fixAll({thin, mirror(thin, axis)});

    centreLine(p97, 0, (V12 + *v13) / 2 + 3, 3);
    centreLine(p[1], V70 / 2, 0, 1);
    for (int k : {16, 18, 20, 22})
        if (upper || k >= 20) centreLine(p[k], *v103 / 2 + 3, *v103 / 2 + 3, 2);

    hidden.restore();
    raiseLevel(-total);
    setDefaults(*font, *width);
}

}  // namespace tivrend::ti
