// IVTAGH9KT view 61: the view from below to the right of the reference point R. A stepped outline
// symmetric about the axis y = 0 with the housing and its foot, the inner lines, two slots in the
// foot (mirrored about the housing's middle), the rectangle on the housing's right face, the shaft
// and the centre lines. The twin puts a plain shaft into the outline and adds the collar; the
// plain routine draws the shaft on its own with the conical step and the detail of its end.
#include <algorithm>
#include <cmath>

#include "draw2d.h"
#include "ivtagh9kt_views.h"
#include "ta_view_parts.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"

namespace tivrend::ta {

using namespace draw2d;
using gh9::ln;
using gh9::Points;

namespace {

int32_t beginOf(int32_t entity) {
    int32_t constr = kConstruction;
    return PNTBEN(&entity, &constr);
}

void view6(const Gh9View& v, bool twin) {
    auto PV = [&v](int32_t n) { return v.PV(n); };
    if (!twin) {
        gh9::checkConeAngle("IVTAGH9KT_VIEW6", v);
    }
    // The foot's ends are V(27) high and its slot an arc through their middle: at 0 the arc's three
    // points lie on one line.
    if (!(PV(27) > 0))
        Refuse(twin ? "IVTAGH9KT_VIEW6_63" : "IVTAGH9KT_VIEW6",
               "the foot's ends' height V(27) = " + Num(PV(27)) + " must be greater than 0");
    gh9::defaults(v);
    gh9::Layers layers(v);
    const double H = PV(30) + PV(42), E = PV(30) + PV(34) + PV(37), c = PV(30) + PV(42) / 2, yB = -PV(24);
    const double slot = c - PV(71) / 2, mid = -(PV(59) + PV(24)) / 2;
    // T1 .. T39; the twin's U1 .. U4 (41 .. 44), K2 .. K4 (46 .. 48); the shaft's S1 .. S23 (51 ..).
    Points p(v.ref, 80);
    p.set(1, {{0, PV(29) / 2},
              {PV(30) - PV(31), PV(29) / 2},
              {PV(30) - PV(31), PV(28) / 2},
              {PV(30), PV(28) / 2},
              {PV(30), PV(49)},
              {H, PV(49)},
              {H, yB + PV(27)},
              {H - PV(70), yB + PV(27)},
              {H - PV(70), yB},
              {PV(30) + PV(70), yB},
              {PV(30) + PV(70), yB + PV(27)},
              {PV(30), yB + PV(27)},
              {PV(30), -PV(28) / 2},
              {PV(30) - PV(31), -PV(28) / 2},
              {PV(30) - PV(31), -PV(29) / 2},
              {0, -PV(29) / 2},
              {H, 0},
              {PV(30), 0},
              {PV(30), -PV(59)},
              {H, -PV(59)},
              {H, -PV(59) - PV(26)},
              {PV(30), -PV(59) - PV(26)},
              {PV(30), yB + PV(25)},
              {PV(30) + PV(70), yB + PV(25)},
              {H - PV(70), yB + PV(25)},
              {H, yB + PV(25)},
              {c, -PV(59)},
              {c, yB},
              {slot - PV(72) / 2, yB + PV(25)},
              {slot - PV(72) / 2, yB + PV(27) / 2},
              {slot, yB},
              {slot + PV(72) / 2, yB + PV(27) / 2},
              {slot + PV(72) / 2, yB + PV(25)},
              {(H + E) / 2, 0},
              {c, mid},
              {slot, mid},
              {c + PV(71) / 2, mid},
              {H + PV(91) / 2, PV(16) - PV(90) / 2},
              {H + PV(91) / 2, PV(16)}});
    if (twin) {
        p.set(41, {{H, PV(19) / 2}, {E, PV(19) / 2}, {E, -PV(19) / 2}, {H, -PV(19) / 2}});
        p.set(46, {{H, PV(14) / 2}, {H + PV(44), PV(14) / 2}, {H + PV(44), 0}});
    }
    const int32_t x1 = line(v.ref, twin ? p[48] : p[17]), x2 = ln(p, 27, 28);

    // The outline from T16 round: T16, T1 .. T15 (the twin with its shaft between T6 and T7).
    std::vector<int32_t> ring{p[16]};
    for (int k = 1; k <= 15; ++k) {
        ring.push_back(p[k]);
        if (twin && k == 6)
            for (int u = 41; u <= 44; ++u) ring.push_back(p[u]);
    }
    std::vector<int32_t> s = closedLines(ring);  // s[i] from ring[i] to ring[i + 1]
    const size_t at7 = twin ? 11 : 7, at12 = at7 + 5;
    std::vector<int32_t> outline = s;
    auto corner = [&](size_t i, double r) { outline.push_back(fillet(s[i - 1], s[i], r)); };
    if (twin) {
        corner(7, PV(33));   // U1
        corner(10, PV(33));  // U4
        corner(5, PV(22));   // T5
        corner(6, PV(22));   // T6
    }
    corner(at7, PV(33));
    corner(at12, PV(33));
    const int32_t g1 = gather(outline);
    contourSilhouette(g1);
    fix(g1);

    if (twin) layers.next();
    int32_t corner1 = p[38], width = v.width, font = v.font;
    double rectWidth = PV(91), rectHeight = PV(90);
    SIL_RECT_CENTERED(&width, &font, &corner1, &rectWidth, &rectHeight);
    layers.next();
    setDefaults(v.font, v.width);
    std::vector<int32_t> inner =
        gh9::lines(p, {{2, 15}, {4, 13}, {19, 20}, {21, 22}, {23, 24}, {24, 11}, {8, 25}, {25, 26}});
    setDefaultWidth(2);
    inner.push_back(ln(p, 18, 17));
    setDefaultWidth(v.width);
    fix(gather(inner));

    auto slots = [&] {
        const int32_t l1 = ln(p, 32, 33), l2 = ln(p, 33, 29), l3 = ln(p, 29, 30);
        const int32_t bottom = arcThrough(p[30], p[31], p[32]);
        const int32_t g2 = openGroup();
        const int32_t h2 = gather({l1, l2, l3, bottom});
        mirror(h2, x2);
        closeGroup(g2);
        silhouette(contour(h2));
        silhouette(mirror(h2, x2));
        fix(g2);
    };
    if (twin) {
        const int32_t y1 = line(p[6], p[41]), y2 = line(p[41], p[42]);
        const int32_t k1 = beginOf(fillet(y1, y2, PV(33)));
        const int32_t c1 = line(k1, p[46]), c2 = ln(p, 46, 47), c3 = line(k1, p[17]);
        const int32_t cf = fillet(c1, c2, PV(33)), c4 = ln(p, 47, 48);
        const int32_t g3 = openGroup();
        mirror(gather({c3, cf, c2, c4}), x1);
        closeGroup(g3);
        fix(g3);
        layers.next();
        slots();
    } else {
        layers.next();
        slots();
        // The shoulder V(14)/2 from the housing's face H to the step's foot V(80) before the end,
        // the step to the end's V(19)/2. A foot the housing reaches over is hidden in it: the shaft
        // leaves the housing on the step (its foot then at H, on the step's line) or, past the
        // step's top, on the end (foot and top at H).
        const double xFoot = E - PV(80), xTop = xFoot + gh9::coneStepLength(v);
        const double x53 = std::max(xFoot, H), x54 = std::max(xTop, H);
        const double y53 = xFoot >= H || xTop <= H ? (xFoot >= H ? -PV(14) / 2 : -PV(19) / 2)
                                                   : -PV(14) / 2 + (H - xFoot) / (xTop - xFoot) * (PV(14) - PV(19)) / 2;
        // Where the foot is hidden the shaft's outline meets the housing's face at (H, y53).
        p.set(51,
              {{H, xFoot >= H ? -PV(14) / 2 : y53}, {H, 0}, {x53, y53}, {x54, -PV(19) / 2}, {E, -PV(19) / 2}, {E, 0}});
        const int32_t z1 = ln(p, 56, 55), z2 = ln(p, 55, 54), z3 = ln(p, 54, 53), z4 = ln(p, 53, 51);
        // The step's fillets, smaller where the step leaves them too little.
        const double fit = gh9::coneStepFillets(v);
        const int32_t zf1 = fillet(z2, z3, PV(77) * fit), zf2 = fillet(z3, z4, PV(75) * fit);
        const int32_t z5 = ln(p, 51, 7);
        const int32_t zf3 = fillet(z4, z5, PV(33));
        // Without the fillet (none of V(33), or none on a shoulder of no length) the corner is the
        // line's start.
        const int32_t z6 = line(zf3 != 0 ? endOf(zf3) : p[51], p[52]);
        const int32_t g4 = openGroup();
        mirror(gather({z1, z2, z3, z4, zf1, zf2, zf3, z6}), x1);
        closeGroup(g4);
        contourSilhouette(g4);
        const int32_t g5 = openGroup();
        mirror(gather({z1, z2, z3, z4, zf1, zf2, zf3}), x1);
        closeGroup(g5);
        fix(g5);

        const int32_t w1 = ln(p, 51, 53), w2 = ln(p, 53, 54);
        // At a radius of 0 the corner at T53 stays sharp and is the fillet's start.
        const int32_t foot = fillet(w1, w2, PV(75) * fit);
        int32_t s8 = foot != 0 ? beginOf(foot) : p[53];
        double x8 = 0, y8 = 0, z8 = 0, xr = 0, yr = 0, zr = 0;
        int32_t ref = v.ref;
        CARPNT(&s8, &x8, &y8, &z8);
        CARPNT(&ref, &xr, &yr, &zr);
        const int32_t s9 = at(v.ref, x8 - xr, 0, z8 - zr);
        p.set(60, {{H + PV(44), 0},
                   {H + PV(44), -PV(14) / 2},
                   {E - 39.07, 0},
                   {E + PV(78) - 39.07, 0},
                   {E - PV(81), 0},
                   {E - PV(81), -PV(79) / 2},
                   {E - PV(38), -PV(39) / 2},
                   {E, -PV(39) / 2},
                   {E, -PV(40) / 2},
                   {E - PV(38), -PV(40) / 2},
                   {E - PV(38), -PV(13) / 2},
                   {E, -PV(13) / 2},
                   {E - PV(81), -PV(79) / 2 - PV(13) / 2 + PV(40) / 2},
                   {E - PV(81), -PV(13) / 2}});
        const int32_t v13 = normalAt(p[63]);
        // S10 .. S23 are p[60] .. p[73].
        const int32_t g6 = openGroup();
        ln(p, 60, 61);
        arc(PV(78), p[62], p[65], v13);
        setDefaultWidth(2);
        line(s9, s8);
        gh9::lines(p, {{64, 65}, {72, 73}, {65, 66}, {66, 67}});
        setDefaultWidth(v.width);
        gh9::lines(p, {{65, 69}, {69, 68}, {66, 70}, {72, 70}, {70, 71}});
        closeGroup(g6);
        fixAll({g6, mirror(g6, x1)});
    }

    centreLine(p[34], (PV(34) + PV(37) - PV(42)) / 2 + 3, 0, 1);
    for (int k : {35, 36, 37}) centreLine(p[k], 0, (PV(57) + PV(26)) / 2 + 3, 3);
    centreLine(p[39], PV(91), 0, 1);
    layers.end();
}

}  // namespace

void gh9::checkView6Foot(const char* routine, const Values& v) {
    if (!(v(24) > v(59)))
        Refuse(routine, "the foot's bottom V(24) = " + Num(v(24)) +
                            " must lie below the housing's lower side V(59) = " + Num(v(59)) +
                            ": the foot hangs from it, its slots mirrored about the line between them");
}

void IVTAGH9KT_VIEW6(const Gh9View& v) { view6(v, false); }
void IVTAGH9KT_VIEW6_63(const Gh9View& v) { view6(v, true); }

}  // namespace tivrend::ta
