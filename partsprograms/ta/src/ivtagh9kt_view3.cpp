// IVTAGH9KT view 31: the view along the axis y = 0 through the reference point. The housing with
// its two steps, drawn as the lower half and mirrored about the axis; the shaft to its right; the
// rectangle against the housing's right face; above the axis the inclined foot with its lower
// block, bars and ellipses (the left half, mirrored about the foot's middle); two width-3 lines
// across the axis, the hexagon symbol and the centre lines. The plain routine draws a shoulder,
// the taper and the stepped bore at the shaft end; the twin a plain cylinder and a collar.
#include <algorithm>
#include <cmath>

#include "draw2d.h"
#include "ivtagh9kt_build.h"
#include "ivtagh9kt_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

using namespace draw2d;
using gh9::ln;
using gh9::Points;

namespace {

// P1 .. P55 are p[1] .. p[55]; the plain routine's S1 .. S27 p[61] .. p[87]; the twin's Q1 .. Q21
// p[101] .. p[121].
constexpr int S = 60, Q = 100;

int32_t ellipse(double a, double b, int32_t system) {
    double from = 0, to = 360;
    int32_t constr = kConstruction;
    return ELL2HA(&a, &b, &from, &to, &system, &constr);
}

int32_t frame(int32_t origin, int32_t xPoint, int32_t planePoint) { return LCSGEN(&origin, &xPoint, &planePoint); }

struct Foot {
    int32_t mirrorLine = 0, l1 = 0, l2 = 0, l3 = 0;
};

// The points both routines share.
void sharedPoints(const Gh9View& v, Points& p) {
    const auto& a = v.a;
    const double xH = a[5] + a[9], xE = a[5] + a[13] + a[22];
    const double xC = a[5] + 0.5 * a[27] - 0.5 * a[32];
    const double c = std::cos(a[26] * kDegToRad), s = std::sin(a[26] * kDegToRad);
    const double yb = a[24] - a[25] * s, yt = a[24] + (a[18] + a[28]) * c;
    const double ym = yb + (a[18] + a[28] - a[38]) * c, yq = yt - 0.5 * a[25] * s;
    const double x13 = a[5] + a[13];
    // The foot is symmetric about its own middle xF: its details, drawn on the left, are mirrored
    // there (about xM, V(36) beyond the width-3 lines' middle, they landed beyond the foot, past
    // the shaft's end on the catalog's record).
    const double xF = a[5] + 0.5 * a[27];
    p.set(1, {{0, 0},
              {0, -0.5 * a[4]},
              {a[5] - a[6], -0.5 * a[4]},
              {a[5] - a[6], -0.5 * a[7]},
              {a[5], -0.5 * a[7]},
              {a[5], -a[8]},
              {xH, -a[8]},
              {x13 + a[14], 0},
              {a[5], -0.5 * a[15]},
              {x13 - 0.5 * a[17], -0.5 * a[15]},
              {x13 - 0.5 * a[17], 0.5 * a[15]},
              {x13 + 0.5 * a[17], 0.5 * a[15]},
              {x13 + 0.5 * a[17], -0.5 * a[15]},
              {a[5], -a[10]},
              {a[5], 0},
              {a[5] - a[6], 0},
              {xE, -0.5 * a[21]},
              {xE, 0},
              {xH + 0.5 * a[36], -a[8] + a[19] - a[20] - 0.5 * a[35]},
              {a[5], yb},
              {a[5] + a[27], yb},
              {a[5] + a[27], yt},
              {a[5], yt},
              {a[5], yb + a[18]},
              {xF, yb + a[18]},
              {a[5] + a[29], yt - a[25] * s},
              {xF, yt - a[25] * s},
              {a[5], ym},
              {a[5] + a[29], ym},
              {a[5] + a[29], ym + a[31] + a[30]},
              {a[5], ym + a[31] + a[30]},
              {a[5], ym + a[31]},
              {xC - 0.5 * a[33], ym + a[31]},
              {xC + 0.5 * a[33], ym + a[31]},
              {a[5] + a[29], ym + a[31]},
              {xC - 0.5 * a[33], ym + 0.5 * a[31]},
              {xC - 0.5 * a[33], ym + 0.5 * a[31] + a[30]},
              {xC + 0.5 * a[33], ym + 0.5 * a[31] + a[30]},
              {xC + 0.5 * a[33], ym + 0.5 * a[31]},
              {xC, ym},
              {xC, ym + 0.5 * a[31] + a[30]},
              {a[5], yq - 0.5 * a[31]},
              {a[5] + a[29] - 0.5 * a[31], yq - 0.5 * a[31]},
              {a[5] + a[29], yq},
              {a[5] + a[29] - 0.5 * a[31], yq + 0.5 * a[31]},
              {a[5], yq + 0.5 * a[31]},
              {xC, yq},
              {a[5], yt - a[31]},
              {a[5] + a[29] - 0.5 * a[31], yt - a[31]},
              {a[5] + a[29], yt - 0.5 * a[31]},
              {a[5] + a[29] - 0.5 * a[31], yt},
              {xC, yt - 0.5 * a[31]},
              {xF, 0.5 * (yb + yt)},
              {0.5 * xE, 0},
              {x13, 0}});
}

// The ellipses' frames: the lower one's x axis towards the screw's side, the other two's from the
// slot's middle xC towards the block's end step V(30) + V(70); where the step lies on the slot's
// middle ((V(74) - V(71))/2 = V(70)) along +x instead (the frame had no x axis, and the 2D
// interface failed naming no value).
Foot footFrames(const Gh9View& v, const Points& p, int32_t mirrorLine) {
    const auto& a = v.a;
    const bool stepOnSlot = std::fabs(0.5 * a[27] - 0.5 * a[32] - a[29]) < kKernelTolerance;
    const int32_t x2 = stepOnSlot ? at(p[47], 1, 0) : p[44], x3 = stepOnSlot ? at(p[52], 1, 0) : p[50];
    return {mirrorLine, frame(p[41], p[38], p[47]), frame(p[47], x2, p[52]), frame(p[52], x3, p[47])};
}

void centredRectangle(const Gh9View& v, const Points& p) {
    int32_t width = v.width, font = v.font, at19 = p[19];
    double w = v.a[36], h = v.a[35];
    SIL_RECT_CENTERED(&width, &font, &at19, &w, &h);
}

// The foot's outline (a silhouette) and its details, the left half mirrored about its middle.
void foot(const Gh9View& v, const Points& p, const Foot& f) {
    const auto& a = v.a;
    setDefaultWidth(v.width);
    const auto o = gh9::lines(p, {{20, 21}, {21, 22}, {22, 23}, {23, 20}});
    const int32_t f22 = fillet(o[1], o[2], 2), f23 = fillet(o[2], o[3], 2);
    const int32_t outline = gather({o[0], o[1], o[2], o[3], f22, f23});
    silhouette(contour(outline));
    fix(outline);

    std::vector<int32_t> d{ln(p, 24, 25)};
    setDefaultWidth(2);
    d.push_back(ln(p, 26, 27));
    setDefaultWidth(v.width);
    const int32_t l2829 = ln(p, 28, 29), l2930 = ln(p, 29, 30), l3031 = ln(p, 30, 31);
    d.insert(d.end(),
             {l2829, l2930, l3031, ln(p, 32, 33), ln(p, 34, 35), ln(p, 36, 37), arcThrough(p[36], p[40], p[39]),
              ln(p, 38, 39), ellipse(0.5 * a[33], 0.5 * a[31], f.l1), ln(p, 42, 43), arcThrough(p[43], p[44], p[45]),
              ln(p, 45, 46), ellipse(0.5 * a[33], 0.5 * a[31], f.l2), ln(p, 48, 49), arcThrough(p[49], p[50], p[51]),
              ellipse(0.5 * a[33], 0.5 * a[31], f.l3)});
    d.push_back(fillet(l2829, l2930, 0.5 * a[31]));
    d.push_back(fillet(l2930, l3031, 0.5 * a[31]));
    const int32_t details = gather(d);
    fixAll({details, mirror(details, f.mirrorLine)});
}

// The two lines of width 3 and font 4 across the axis.
std::vector<int32_t> widthThreeLines(const Gh9View& v, const Points& p) {
    setDefaults(4, 3);
    std::vector<int32_t> l = gh9::lines(p, {{10, 11}, {12, 13}});
    gh9::defaults(v);
    return l;
}

// The hexagon symbol and the centre lines; the plain routine's line at S27 when `s27` is set.
void symbolAndCentreLines(const Gh9View& v, const Points& p, const Foot& f, int32_t s27) {
    const auto& a = v.a;
    int32_t width = v.width, font = v.font, at8 = p[8], none = 0;
    double d1 = 14, d2 = 0, flats = 5, d4 = 0;
    HEX_END_VIEW_4CIR(&width, &font, &at8, &d1, &d2, &flats, &d4, &none);
    centreLine(p[8], 0, 10, 3);
    const double xE = a[5] + a[13] + a[22];
    const double c = std::cos(a[26] * kDegToRad), s = std::sin(a[26] * kDegToRad);
    const double yb = a[24] - a[25] * s, yt = a[24] + (a[18] + a[28]) * c;
    centreLine(p[53], 0, 0.5 * (yt - yb) + 3, 3);
    centreLine(p[54], 0.5 * xE + 3, 0, 1);
    const double hx = 0.5 * a[29] + 3, hy = 0.5 * a[31] + 3;
    for (int k : {41, 47, 52}) centreLine(p[k], hx, hy, 2);
    for (int k : {41, 47, 52}) centreLine(mirror(p[k], f.mirrorLine), hx, hy, 2);
    if (s27 != 0) centreLine(s27, a[36], 0, 1);
    centreLine(p[55], 0, a[15], 3);
}

// What the bore's bottom line x = `xb` crosses of the outline about S9, the cone line S8-S9's end
// at `xK` (from x8 at S8) with the fillet of radius A46 onto the shaft line S9-17: the fillet where
// xb lies between its two ends, else the line on xb's side (a fillet of 0 is the sharp corner; a
// square step, at a cone angle of 90, ends its fillet before a bore that reaches past it). A bore
// as deep as the step's foot S8 or deeper ends on the shoulder's line S1-S8 before the foot's
// fillet of radius A43 (`Shoulder`) or on that fillet (`FootFillet`). Where the housing's face xH
// hides the foot, the outline leaves the face on the step, its top's fillet no larger than the
// step leaves there, or past the step's top on the shaft line.
struct BoreBottom {
    enum Part { ShaftLine, ConeLine, Fillet, Shoulder, FootFillet } part;
    double turn, d;  // the corner's turn and the fillet's run along the shaft line from S9 (from S8
                     // back along the shoulder's line at the foot)
    double radius;   // the fillet's radius at S9
};

BoreBottom boreBottomPart(double xb, double xK, double x8, const double* a) {
    const double turn = std::atan2(std::abs(0.5 * (a[21] - a[39])), xK - x8), xH = a[5] + a[9];
    if (xb <= x8) {
        const double d8 = a[43] * std::tan(0.5 * turn);
        return {xb <= x8 - d8 ? BoreBottom::Shoulder : BoreBottom::FootFillet, turn, d8, a[46]};
    }
    double radius = a[46];
    if (x8 < xH) {
        if (xK <= xH) return {BoreBottom::ShaftLine, turn, 0, 0};
        const double step = (xK - xH) / std::cos(turn);
        radius = std::min(radius, 0.999 * step / std::tan(0.5 * turn));
    }
    const double d = radius * std::tan(0.5 * turn);
    if (xb >= xK + d) return {BoreBottom::ShaftLine, turn, d, radius};
    if (xb <= xK - d * std::cos(turn)) return {BoreBottom::ConeLine, turn, d, radius};
    return {BoreBottom::Fillet, turn, d, radius};
}

int32_t boreBottomMeets(const Points& p, double xb, double xK, double x8, const double* a) {
    const BoreBottom b = boreBottomPart(xb, xK, x8, a);
    switch (b.part) {
    case BoreBottom::ShaftLine: return ln(p, S + 9, 17);
    case BoreBottom::ConeLine: return ln(p, S + 8, S + 9);
    case BoreBottom::Shoulder: return ln(p, S + 1, S + 8);
    case BoreBottom::FootFillet: return fillet(ln(p, S + 1, S + 8), ln(p, S + 8, S + 9), a[43]);
    case BoreBottom::Fillet: break;
    }
    return fillet(ln(p, S + 8, S + 9), ln(p, S + 9, 17), b.radius);
}

// The height at which the bore's bottom line x = `xb` meets that outline.
double boreBottomHeight(double xb, double xK, double x8, const double* a) {
    const BoreBottom b = boreBottomPart(xb, xK, x8, a);
    switch (b.part) {
    case BoreBottom::ShaftLine: return -0.5 * a[21];
    case BoreBottom::ConeLine: return -0.5 * a[39] + (xb - x8) / (xK - x8) * 0.5 * (a[39] - a[21]);
    case BoreBottom::Shoulder: return -0.5 * a[39];
    case BoreBottom::FootFillet: {
        // The foot's fillet leaves the shoulder's line d before S8; its centre lies outside the
        // shaft where the step widens to the end, inside where it narrows.
        const double dx = xb - (x8 - b.d), outside = a[21] > a[39] ? -1 : 1;
        return -0.5 * a[39] + outside * (a[43] - std::sqrt(std::max(0.0, a[43] * a[43] - dx * dx)));
    }
    case BoreBottom::Fillet: break;
    }
    // The fillet's centre lies inside the shaft: above the shaft line where the step widens to the
    // end, below it where the step narrows.
    const double dx = xb - (xK + b.d), inside = a[21] > a[39] ? 1 : -1;
    return -0.5 * a[21] + inside * (b.radius - std::sqrt(std::max(0.0, b.radius * b.radius - dx * dx)));
}

}  // namespace

void gh9::checkView3Bore(const char* routine, const Gh9View& v) {
    std::array<double, 52> a = v.a;
    const double fit = gh9::coneStepFillets(v);
    a[43] *= fit;
    a[46] *= fit;
    const double xH = a[5] + a[9], xE = a[5] + a[13] + a[22];
    const double xK = xE - a[40] + gh9::coneStepLength(v);
    if (!std::isfinite(xK) || !std::isfinite(a[43]) || !std::isfinite(a[46])) return;  // the cone's own rules refuse it
    // Where the housing hides the step's foot, the bore's bottom line V(81) before the end crosses
    // the shaft's outline outside the housing.
    gh9::checkBoreBottom(routine, xH, xE, a[40], a[42], a[48]);
    if (!(xE - a[42] > xH)) return;  // the bore's bottom hidden in the housing: no line to meet
    // A bore as deep as the step's foot or deeper ends on the shoulder's line: the models' rule on
    // a cone turned back (its top V(81) past the shaft's start, V(33) past the housing's face) keeps
    // it outside the housing.
    // The bore's lower line runs down from its corner at x = xE - V(81) to the shaft's outline.
    const double corner = 0.5 * (a[47] + a[23] - a[50]),
                 meets = -boreBottomHeight(xE - a[42], xK, xE - a[40], a.data());
    if (!(corner <= meets))
        Refuse(routine, "the bore's lower corner (V(79) + V(13) - V(40))/2 = " + Num(corner) +
                            " below the axis must lie inside the shaft's end, whose outline lies " + Num(meets) +
                            " below the axis there");
}

void gh9::checkView3InnerLine(const char* routine, const Values& v) {
    const double depth = v(51) + v(52) * std::cos(30 * kDegToRad), foot = 0.5 * v(85) + v(86);
    if (!(depth < foot))
        Refuse(routine, "the inner line V(51) + V(52) cos 30 = " + Num(depth) +
                            " below the axis must lie above the inner arc's foot V(85)/2 + V(86) = " + Num(foot));
}

void IVTAGH9KT_VIEW3(const Gh9View& v) {
    gh9::checkConeAngle("IVTAGH9KT_VIEW3", v);
    gh9::checkConeTop("IVTAGH9KT_VIEW3", v.PV(81));
    // The step's fillets V(75) (A43) and V(77) (A46), smaller where the step leaves them too little.
    std::array<double, 52> a = v.a;
    const double fit = gh9::coneStepFillets(v);
    a[43] *= fit;
    a[46] *= fit;
    // The inner line runs V(50) below the axis and turns by a fillet onto the housing's right face
    // at xH, which runs on to the shoulder V(14)/2: up where the line lies deeper, down where the
    // shoulder does, by a fillet no larger than that piece of the face. On the shoulder the face
    // has no such piece: the line runs straight on into the shoulder's line.
    const bool lineOnShoulder = v.PV(50) == v.PV(14) / 2;
    const double xH = a[5] + a[9], xM = a[5] + a[13] + a[16], xE = a[5] + a[13] + a[22];
    const double xK = xE - a[40] + gh9::coneStepLength(v);
    // A step's foot V(80) before the end that the housing reaches over is hidden in it: the shaft
    // leaves the housing's face at S8, on the step's line or, past its top, on the end.
    const bool hiddenFoot = xE - a[40] < xH;
    const double y8 =
        xK > xH ? -0.5 * a[39] + (xH - xE + a[40]) / (xK - xE + a[40]) * 0.5 * (a[39] - a[21]) : -0.5 * a[21];
    const double yL = -a[15] - a[37] * std::cos(30 * kDegToRad);
    gh9::checkView3InnerLine("IVTAGH9KT_VIEW3", *v.pv);
    // The bore's bottom past the housing's face where the housing hides the step's foot, its lower
    // corner inside the shaft's end.
    gh9::checkView3Bore("IVTAGH9KT_VIEW3", v);
    gh9::defaults(v);
    gh9::Layers layers(v);
    Points p(v.ref, 130);
    sharedPoints(v, p);
    p.set(S + 1, {{xH, -0.5 * a[39]},
                  {xH, 0},
                  {xM - a[11], -0.5 * a[15]},
                  {xM - a[11], -0.5 * a[15] - a[11]},
                  {xM, -0.5 * a[15] - a[11]},
                  {xM, -0.5 * a[39]},
                  {xH, -a[10]},
                  hiddenFoot ? std::array<double, 2>{xH, y8} : std::array<double, 2>{xE - a[40], -0.5 * a[39]},
                  {std::max(xK, xH), -0.5 * a[21]},
                  {xE - a[42], 0}});
    // T1: where the fillet at S8 leaves S1-S8; T2: where the fillet at S9 meets S24-S25. A fillet
    // of radius 0 leaves the corner sharp: T1 is S8, and S24-S25 runs to the corner's side it meets.
    // S25 lies on the shaft's outer line: the end's where the step widens to it, the shoulder's
    // where it narrows (the fillet then curves below the end's line).
    const int32_t t1 = [&] {
        if (hiddenFoot) return p[S + 8];
        int32_t f = fillet(ln(p, S + 1, S + 8), ln(p, S + 8, S + 9), a[43]), constr = kConstruction;
        return f == 0 ? p[S + 8] : PNTBEN(&f, &constr);
    }();
    double x1 = 0, y1 = 0, z1 = 0;
    int32_t t1Read = t1;
    CARPNT(&t1Read, &x1, &y1, &z1);
    p.put(S + 11, at(v.ref, x1, 0, z1));
    p.set(S + 12, {{xE - a[45] - a[51], 0},
                   {xE - a[45] - a[51], -0.5 * a[44]},
                   {xE - a[45], -0.5 * a[44]},
                   {xE - a[45] - a[51], yL}});
    p.put(S + 16, at(v.ref, x1, yL, z1));
    p.set(S + 17, {{xE - a[42], -0.5 * a[47]},
                   {xE - a[48], -0.5 * a[49]},
                   {xE, -0.5 * a[49]},
                   {xE, -0.5 * a[50]},
                   {xE - a[48], -0.5 * a[50]},
                   {xE - a[48], -0.5 * a[23]},
                   {xE, -0.5 * a[23]},
                   {xE - a[42], -0.5 * a[47] - 0.5 * a[23] + 0.5 * a[50]},
                   {xE - a[42], -0.5 * std::max(a[21], a[39])},
                   {xE - a[45], -0.5 * a[44] - a[51]},
                   {xH + 0.5 * a[36], -a[20]}});
    // A bore whose bottom lies in the housing shows from the housing's face on: its three lines from
    // the bottom start on the face (S28 to S30, on S17-S18, S17-S21 and S24-S22), its bottom is
    // hidden.
    const bool boreHidden = !(xE - a[42] > xH);
    if (boreHidden) {
        const double xb = xE - a[42], xr = xE - a[48], t = (xH - xb) / (xr - xb);
        const double y17 = -0.5 * a[47], y24 = -0.5 * a[47] - 0.5 * a[23] + 0.5 * a[50];
        p.set(S + 28, {{xH, y17 + t * (-0.5 * a[49] - y17)},
                       {xH, y17 + t * (-0.5 * a[50] - y17)},
                       {xH, y24 + t * (-0.5 * a[23] - y24)}});
    }
    // The bore's lower corner S24 on the shaft's outline (the limit its rule allows) leaves its
    // line down to the outline no length: there is none to draw.
    const bool cornerOnOutline =
        !boreHidden && std::fabs(0.5 * (a[47] + a[23] - a[50]) +
                                 boreBottomHeight(xE - a[42], xK, xE - a[40], a.data())) < 1e-9 * std::max(1.0, a[23]);
    const int32_t t2 = boreHidden || cornerOnOutline
                           ? 0
                           : crossing(boreBottomMeets(p, xE - a[42], xK, xE - a[40], a.data()), ln(p, S + 24, S + 25));
    const int32_t s4 = normalAt(p[S + 4], -1), s14 = normalAt(p[S + 14]);
    const int32_t axis = ln(p, 1, S + 2);
    const Foot f = footFrames(v, p, ln(p, 53, 25));

    centredRectangle(v, p);
    layers.next();
    // The housing's silhouette closes along x = xH up to the axis; its drawn outline stops at the
    // shoulder.
    auto l = gh9::lines(p, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}});
    const int32_t l7s2 = ln(p, 7, S + 2);
    const int32_t f6 = fillet(l[4], l[5], a[12]), f7 = fillet(l[5], l7s2, a[12]);
    int32_t g = openGroup();
    mirror(gather({l[0], l[1], l[2], l[3], l[4], l[5], l7s2, f6, f7}), axis);
    closeGroup(g);
    contourSilhouette(g);
    const int32_t l7s1 = ln(p, 7, S + 1);
    const int32_t f6b = fillet(l[4], l[5], a[12]), f7b = fillet(l[5], l7s1, a[12]);
    g = openGroup();
    mirror(gather({l[0], l[1], l[2], l[3], l[4], l[5], l7s1, f6b, f7b}), axis);
    closeGroup(g);
    fix(g);

    layers.next();
    // The face piece S7-S1 only carries the fillet; on the shoulder there is neither.
    const int32_t l1514 = ln(p, 15, 14), l14s7 = ln(p, 14, S + 7), ls7s1 = lineOnShoulder ? 0 : ln(p, S + 7, S + 1);
    const double faceRun = std::fabs(a[10] - 0.5 * a[39]);
    const int32_t f14 = fillet(l1514, l14s7, a[11]);
    std::vector<int32_t> face;
    if (!lineOnShoulder) face = {fillet(l14s7, ls7s1, a[11] <= faceRun ? a[11] : 0.999 * faceRun)};
    const int32_t l9s3 = ln(p, 9, S + 3), bend = arc(a[11], p[S + 3], p[S + 5], s4);
    setDefaultWidth(2);
    const int32_t ls5s6 = ln(p, S + 5, S + 6), ls6s1 = ln(p, S + 6, S + 1);
    const int32_t fs6 = fillet(ls5s6, ls6s1, a[11]);
    setDefaultWidth(v.width);
    const int32_t l316 = ln(p, 3, 16), l155 = ln(p, 15, 5);
    std::vector<int32_t> inner{l9s3, bend, ls5s6, ls6s1, fs6, l316, l155, l14s7, f14};
    inner.insert(inner.end(), face.begin(), face.end());
    g = openGroup();
    mirror(gather(inner), axis);
    closeGroup(g);
    fix(g);

    layers.next();
    foot(v, p, f);
    fix(gather(widthThreeLines(v, p)));

    if (hiddenFoot) {
        // The shaft leaves the housing's face at S8, on its step (S9 the step's top) or on its end
        // (S8 and S9 both there): the face runs from S8 up to the axis, its corner with the step
        // sharp; the step's top fillet no larger than the step leaves.
        const bool onStep = xK > xH;
        const int32_t l1817 = ln(p, 18, 17), l17s9 = ln(p, 17, onStep ? S + 9 : S + 8);
        std::vector<int32_t> chain{l1817, l17s9};
        if (onStep) {
            const int32_t ls9s8 = ln(p, S + 9, S + 8);
            const double step = std::hypot(xK - xH, y8 + 0.5 * a[21]);
            const double turn = std::atan2(std::fabs(y8 + 0.5 * a[21]), xK - xH);
            const double room = 0.999 * step / std::tan(0.5 * turn);
            chain.push_back(ls9s8);
            chain.push_back(fillet(l17s9, ls9s8, std::min(a[46], room)));
        }
        const int32_t face = ln(p, S + 8, S + 2);
        std::vector<int32_t> outline = chain;
        outline.push_back(face);
        g = openGroup();
        mirror(gather(outline), axis);
        closeGroup(g);
        contourSilhouette(g);
        g = openGroup();
        mirror(gather(chain), axis);
        closeGroup(g);
        fix(g);
    } else {
        const int32_t l1817 = ln(p, 18, 17), l17s9 = ln(p, 17, S + 9), ls9s8 = ln(p, S + 9, S + 8);
        const int32_t ls8s1 = ln(p, S + 8, S + 1);
        const int32_t fs9 = fillet(l17s9, ls9s8, a[46]), fs8 = fillet(ls9s8, ls8s1, a[43]);
        const int32_t ls1s2 = ln(p, S + 1, S + 2);
        g = openGroup();
        mirror(gather({l1817, l17s9, ls9s8, ls8s1, fs9, fs8, ls1s2}), axis);
        closeGroup(g);
        contourSilhouette(g);
        g = openGroup();
        mirror(gather({l1817, l17s9, ls9s8, ls8s1, fs9, fs8}), axis);
        closeGroup(g);
        fix(g);
    }

    g = openGroup();
    ln(p, S + 12, S + 13);
    const int32_t step = arc(a[51], p[S + 13], p[S + 26], s14);
    const int32_t l1516 = ln(p, S + 15, S + 16);
    fillet(step, l1516, a[11]);
    const int32_t l11t1 = line(p[S + 11], t1);
    fillet(l1516, l11t1, a[11]);
    setDefaultWidth(2);
    line(p[S + 11], t1);
    if (!boreHidden) {
        ln(p, S + 10, S + 17);
        if (!cornerOnOutline) line(p[S + 24], t2);
    }
    gh9::lines(p, {{boreHidden ? S + 28 : S + 17, S + 18}, {S + 18, S + 19}});
    setDefaultWidth(v.width);
    gh9::lines(p, {{boreHidden ? S + 29 : S + 17, S + 21},
                   {S + 21, S + 20},
                   {S + 18, S + 22},
                   {boreHidden ? S + 30 : S + 24, S + 22},
                   {S + 22, S + 23}});
    closeGroup(g);
    fixAll({g, mirror(g, axis)});

    symbolAndCentreLines(v, p, f, p[S + 27]);
    layers.end();
}

void IVTAGH9KT_VIEW3_63(const Gh9View& v) {
    const auto& a = v.a;
    if (!(a[23] <= a[21]))
        Refuse("IVTAGH9KT_VIEW3_63",
               "the bore line of diameter " + Num(a[23]) + " lies outside the shaft of diameter " + Num(a[21]));
    gh9::defaults(v);
    gh9::Layers layers(v);
    const double xH = a[5] + a[9], xM = a[5] + a[13] + a[16], xE = a[5] + a[13] + a[22];
    const double yO = -0.5 * a[23] + std::sqrt(2 * std::pow(std::sqrt(2 * std::pow(0.5 * a[23], 2)) - 0.5 * a[34], 2));
    const double yR = std::sqrt(std::pow(0.5 * a[21], 2) - std::pow(0.5 * a[23], 2));
    const double c30 = std::cos(30 * kDegToRad);
    Points p(v.ref, 130);
    sharedPoints(v, p);
    p.set(Q + 1, {{xH, -a[10]},
                  {xH, -a[10] + a[11]},
                  {xH + a[11], -a[10] + a[11]},
                  {xH + a[11], 0},
                  {xM - a[11] - 1, -0.5 * a[15]},
                  {xM - a[11] - 1, -0.5 * a[15] - a[11]},
                  {xM - 1, -0.5 * a[15] - a[11]},
                  {xM, 0},
                  {xM, -a[10]},
                  {xM, -a[15] - a[37] - 0.5 * a[12]},
                  {xH + a[11], -a[15] - a[37] - 0.5 * a[12]},
                  {xH + a[11], -a[15] - a[37] * c30},
                  {xM, -a[15] - a[37] * c30},
                  {xH, -0.5 * a[21]},
                  {xH, 0},
                  {xE, yO},
                  {xH + a[11], yO},
                  {xH + a[11], -yR},
                  {xE, -yR},
                  {xE, -0.5 * a[23]},
                  {xH + a[11], -0.5 * a[23]}});
    const int32_t q2 = normalAt(p[Q + 2]), q6 = normalAt(p[Q + 6], -1);
    const int32_t axis = ln(p, 1, Q + 4);
    const Foot f = footFrames(v, p, ln(p, 53, 25));

    centredRectangle(v, p);
    layers.next();
    int32_t g = openGroup();
    mirror(gather(gh9::lines(p, {{Q + 15, Q + 14}, {Q + 14, 17}, {17, 18}})), axis);
    closeGroup(g);
    contourSilhouette(g);
    fix(g);

    layers.next();
    auto l = gh9::lines(p, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, Q + 1}});
    const int32_t collar = arc(a[11], p[Q + 1], p[Q + 3], q2), face = ln(p, Q + 3, Q + 4);
    const int32_t f6 = fillet(l[4], l[5], a[12]), f7 = fillet(l[5], l[6], a[12]);
    l.insert(l.end(), {collar, face, f6, f7});
    g = openGroup();
    mirror(gather(l), axis);
    closeGroup(g);
    contourSilhouette(g);
    fix(g);

    layers.next();
    std::vector<int32_t> inner{ln(p, 9, Q + 5), arc(a[11], p[Q + 5], p[Q + 7], q6), ln(p, Q + 8, Q + 9)};
    setDefaultWidth(2);
    for (int32_t id : gh9::lines(p, {{14, Q + 1}, {Q + 10, Q + 11}, {Q + 12, Q + 13}})) inner.push_back(id);
    setDefaultWidth(v.width);
    for (int32_t id : gh9::lines(p, {{16, 3}, {15, 5}})) inner.push_back(id);
    setDefaultWidth(2);
    for (int32_t id : gh9::lines(p, {{Q + 16, Q + 17}, {Q + 18, Q + 19}})) inner.push_back(id);
    setDefaultWidth(v.width);
    inner.push_back(ln(p, Q + 20, Q + 21));
    for (int32_t id : widthThreeLines(v, p)) inner.push_back(id);
    g = openGroup();
    mirror(gather(inner), axis);
    closeGroup(g);
    fix(g);

    layers.next();
    foot(v, p, f);
    symbolAndCentreLines(v, p, f, 0);
    layers.end();
}

}  // namespace tivrend::ta
