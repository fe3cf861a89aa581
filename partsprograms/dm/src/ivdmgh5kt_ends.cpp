// IVDMGH5KT: the end views 4 and 5 and the records that view 5 writes of its own.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivdmgh5kt.h"
#include "tessaron/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::dm {

using namespace tivrend::draw2d;

void CheckFlangeTaper(const char* routine, double v22, double v23, double v24) {
    if (!(v24 < v22 + v23))
        Refuse(routine, "the flange's taper V24 = " + Num(v24) +
                            " must end before the spigot's end face, V22 + V23 = " + Num(v22 + v23) +
                            " from the flange");
}

namespace {

// Where a pedestal's top within the square may still lie, cutting the housing flat.
std::string flatToCorner(double v28, double v50) {
    if (CornerUncut(v28, v50) || FlangeDisc(v28, v50)) return "";
    return " or above where the corner circle V50 = " + Num(v50) + " meets the square's sides (at " +
           Num(std::sqrt(v50 * v50 - v28 * v28) / 2) + ", the housing cut flat there out to that circle)";
}

// The pedestal on a section of the square and the circle: narrower than the square V28; as wide as
// the square's top between the corner circle's cuts or wider, it stands across the corner arcs. Its
// top lies above where its sides meet the section.
void checkPedestalOnSquare(const char* routine, double v28, double v29, double v49, double v50, double v51) {
    if (!(v29 < v28))
        Refuse(routine, "the pedestal V29 = " + Num(v29) + " must be narrower than the square V28 = " + Num(v28) +
                            " it stands on");
    // A pedestal top within the square cuts the housing flat out to the corner circle (where it cuts
    // the corners, above the square's sides).
    const bool flat = PedestalFlat(v28, v29, v49, v50, v51);
    const std::string toCorner = flatToCorner(v28, v50);
    if (PedestalOnCorner(v28, v29, v50, v51)) {
        const double meet = std::sqrt(v50 * v50 - v29 * v29) / 2;
        if (!(v49 > meet) && !flat)
            Refuse(routine, "the pedestal's top V49 = " + Num(v49) +
                                " must lie above the corner circle V50 = " + Num(v50) +
                                " at the pedestal's side V29 = " + Num(v29) + " (at " + Num(meet) + ")" + toCorner);
    } else if (PedestalOnSquare(v28, v29, v51)) {
        if (!(v49 > v28 / 2) && !flat)
            Refuse(routine, "the pedestal's top V49 = " + Num(v49) + " must lie above the square's top V28/2 = " +
                                Num(v28 / 2) + " it stands on" + toCorner);
    }
}

}  // namespace

void RequireHousingCircle(const char* routine, double v28, double v51) {
    (void)v28;
    RequireAbove(routine, "the housing circle V51", v51, 2 * kKernelTolerance);
}

bool SquareHousing(double v28, double v51) { return v51 <= v28; }

void CheckSection(const char* routine, double v28, double v29, double v49, double v50, double v51) {
    RequireHousingCircle(routine, v28, v51);
    // A corner circle within the square leaves of the square and that circle the circle alone: the
    // housing circle holds it where it is as wide or wider (a round housing).
    if (FlangeDisc(v28, v50) && !(v51 >= v50))
        Refuse(routine, "the housing circle V51 = " + Num(v51) + " must not be below the corner circle V50 = " +
                            Num(v50) + " that lies within the square V28 = " + Num(v28) +
                            " (the section is then the housing circle alone)");
    if (RoundHousing(v28, v50, v51)) {
        if (!(v29 < v51))
            Refuse(routine, "the pedestal V29 = " + Num(v29) +
                                " must be narrower than the round housing V51 = " + Num(v51) + " it stands on");
    } else {
        checkPedestalOnSquare(routine, v28, v29, v49, v50, v51);
        if (PedestalOnSquare(v28, v29, v51)) return;
    }
    // A pedestal whose top lies within the housing circle at its sides cuts the housing flat there,
    // out to the circle: above the square's top, where the circle alone bulges (a round housing's
    // anywhere above the axis), or below it out to the corner circle.
    const double side = std::sqrt(v51 * v51 - v29 * v29) / 2;
    if (!(v49 > side) && !PedestalFlat(v28, v29, v49, v50, v51))
        Refuse(routine, "the pedestal's top V49 = " + Num(v49) + ", within the housing circle V51 = " + Num(v51) +
                            " at the pedestal's side V29 = " + Num(v29) + " (at " + Num(side) + "), must lie above " +
                            (RoundHousing(v28, v50, v51) ? std::string("the axis")
                                                         : "the square's top V28/2 = " + Num(v28 / 2)) +
                            " (the housing cut flat there, out to the circle)" +
                            (RoundHousing(v28, v50, v51) ? std::string() : flatToCorner(v28, v50)));
}

namespace {

// The pedestal stands on the square's top or across the corner arcs (not on the circle's bulge).
bool onSquareOrCorner(double v28, double v29, double v50, double v51) {
    return !RoundHousing(v28, v50, v51) && (PedestalOnCorner(v28, v29, v50, v51) || PedestalOnSquare(v28, v29, v51));
}

// A pedestal within the square meets, cut flat, the corner circle V50 where that circle cuts the
// corners, above where it meets the square's sides.
bool flatOnCorner(double v28, double v49, double v50) {
    return !CornerUncut(v28, v50) && !FlangeDisc(v28, v50) && v49 > std::sqrt(v50 * v50 - v28 * v28) / 2 &&
           v49 < v28 / 2;
}

}  // namespace

bool PedestalFlat(double v28, double v29, double v49, double v50, double v51) {
    const bool onTop = onSquareOrCorner(v28, v29, v50, v51);
    const double top = !onTop                                 ? std::sqrt(v51 * v51 - v29 * v29) / 2
                       : PedestalOnCorner(v28, v29, v50, v51) ? std::sqrt(v50 * v50 - v29 * v29) / 2
                                                              : v28 / 2;
    if (v49 > top + kKernelTolerance) return false;
    // Above the square's top the flat meets the housing circle's bulge, below it the corner arcs; a
    // round housing's circle at any height.
    const bool round = RoundHousing(v28, v50, v51);
    if (!onTop && (v49 > v28 / 2 || round)) return v49 > 0 && v49 < v51 / 2;
    return flatOnCorner(v28, v49, v50);
}

double PedestalWidth(double v28, double v29, double v49, double v50, double v51) {
    if (!PedestalFlat(v28, v29, v49, v50, v51)) return v29;
    const double circle = v49 < v28 / 2 && !RoundHousing(v28, v50, v51) ? v50 : v51;
    return std::sqrt(circle * circle - 4 * v49 * v49);
}

bool StemHoldsBody(double v14, double v30) { return v14 >= v30; }

bool RoundHousing(double v28, double v50, double v51) { return v51 >= std::fmin(v50, std::sqrt(2.0) * v28); }

bool CornerUncut(double v28, double v50) { return v50 * v50 >= 2 * v28 * v28; }

bool FlangeDisc(double v28, double corner) { return corner < v28; }

bool PedestalOnSquare(double v28, double v29, double v51) { return v29 * v29 >= v51 * v51 - v28 * v28; }

bool PedestalOnCorner(double v28, double v29, double v50, double v51) {
    return !RoundHousing(v28, v50, v51) && !CornerUncut(v28, v50) && v29 * v29 >= v50 * v50 - v28 * v28;
}

void CheckStem(const char* routine, double v11, double v12, double v14, double v49) {
    RequireAbove(routine, "the stem's diameter V14", v14, kKernelTolerance);
    if (!(v11 + v12 > v49 + 2))
        Refuse(routine, "the stem's top V11 + V12 = " + Num(v11 + v12) + " must lie above the plate's top V49 + 2 = " +
                            Num(v49 + 2) + " (the plate is the fixed 2 thick)");
}

bool PlateAboveFoot(double v11, double v14, double v30, double v49) {
    return !StemHoldsBody(v14, v30) && v49 + 2 > v11 - std::sqrt(v30 * v30 - v14 * v14) / 2;
}

void CheckStemFoot(const char* routine, double v11, double v12, double v14, double v29, double v30, double v49,
                   double plate, const char* plateName) {
    RequireAbove(routine, "the stem's diameter V14", v14, kKernelTolerance);
    // A stem as wide as the top body or wider holds the body within its sides: they run whole from
    // the plate to the stem's top.
    if (!PlateAboveFoot(v11, v14, v30, v49)) return;
    // The plate's top lies above where the stem enters the top body: the stem rises inside the body's
    // circle, which crosses the plate's top beside the stem and cuts it there.
    const double r30 = v30 / 2, top = v49 + 2, leave = std::sqrt(v30 * v30 - v14 * v14) / 2;
    if (!(v11 + v12 > top))
        Refuse(routine, "the stem's top V11 + V12 = " + Num(v11 + v12) + " must lie above the plate's top V49 + 2 = " +
                            Num(top) + " (the plate is the fixed 2 thick)");
    const bool topInside = v12 < leave;
    if (!topInside && !(top < v11 + leave))
        Refuse(routine, "the plate's top V49 + 2 = " + Num(top) + " must lie below the point " + Num(v11 + leave) +
                            " where the stem V14 = " + Num(v14) + " leaves the top body V30 = " + Num(v30) +
                            " about V11 = " + Num(v11));
    // The body's circle, as wide as its chord at the height y, must stay within the plate's edges
    // where it passes through the plate, and below the plate within the pedestal V29.
    auto halfAt = [&](double lo, double hi) {
        const double y = std::clamp(v11, lo, hi);
        return std::sqrt(std::max(0.0, r30 * r30 - (y - v11) * (y - v11)));
    };
    const double inPlate = halfAt(std::max(v49, v11 - r30), top);
    if (!(inPlate < plate))
        Refuse(routine, "the top body V30 = " + Num(v30) + " about V11 = " + Num(v11) + ", " + Num(inPlate) +
                            " across from the middle within the plate's height V49 = " + Num(v49) + " to V49 + 2 = " +
                            Num(top) + ", must lie within the plate's half-width " + plateName + " = " + Num(plate));
    if (v11 - r30 < v49) {
        const double under = halfAt(v11 - r30, v49);
        if (!(under <= v29 / 2))
            Refuse(routine, "the top body V30 = " + Num(v30) + " about V11 = " + Num(v11) + ", " + Num(under) +
                                " across from the middle below the plate's underside V49 = " + Num(v49) +
                                ", must lie within the pedestal's half-width V29/2 = " + Num(v29 / 2));
    }
}

void CheckStemTop(const char* routine, double v12, double v14, double v30) {
    const double leave = std::sqrt(std::max(0.0, v30 * v30 - v14 * v14)) / 2;
    if (!(v12 > -leave))
        Refuse(routine, "the stem's top V12 = " + Num(v12) + " above the top body's axis must lie above " +
                            Num(-leave) + " (where the stem V14 = " + Num(v14) + " enters the top body)");
}

namespace {

int32_t constr = kConstruction;

std::string field(const std::string& s, size_t width) {
    std::string f = s.substr(0, std::min(s.size(), width));
    f.resize(width, ' ');
    return f;
}

size_t significant(std::string_view s) {
    const size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? 0 : last + 1;
}

int32_t vectorAt(int32_t p, double dz) {
    int32_t tip = at(p, 0, 0, dz);
    return VECGEN(&p, &tip);
}

// The short arc of the radius from a to b about the centre c.
int32_t shortArc(double r, int32_t a, int32_t b, int32_t c) { return ARCR3P(&r, &a, &b, &c, &constr); }
int32_t circleAbout(double r, int32_t vector) { return circle(r, vector); }

// A piece of the flange's notched edge or of a hole's arc, in the upper quadrant (side 1) or
// mirrored into the lower one (-1).
int32_t drawn(int32_t o, const FlangePiece& piece, double side) {
    auto point = [&](build3d::Planar p) { return at(o, p.u, side * p.v); };
    return piece.straight ? line(point(piece.a), point(piece.b))
                          : arcThrough(point(piece.a), point(piece.mid), point(piece.b));
}

// The end views: what both draw, the plate's half width and the flange's details of view 5.
struct EndValues {
    double v50, v51, v28, v29, v49, v11, v12, v30, v14, v33, v26;
    double plate;  // the plate's half width: V43/2 in view 4, V46/2 in view 5
};

struct FlangeValues {
    double v35, v42, v32, v31, v41;
};

void endView(int32_t width, int32_t font, int32_t o, const EndValues& given, const FlangeValues* flange) {
    const char* routine = flange ? "IVDMGH5KT_VIEW5" : "IVDMGH5KT_VIEW4";
    CheckSection(routine, given.v28, given.v29, given.v49, given.v50, given.v51);
    CheckStemFoot(routine, given.v11, given.v12, given.v14, given.v29, given.v30, given.v49, given.plate,
                  flange ? "V46/2" : "V43/2");
    // A pedestal within the housing circle: the housing's flat top runs out to the circle, its sides
    // of no height left out.
    const bool flat = PedestalFlat(given.v28, given.v29, given.v49, given.v50, given.v51);
    EndValues e = given;
    e.v29 = PedestalWidth(e.v28, e.v29, e.v49, e.v50, e.v51);
    CheckStemTop(routine, e.v12, e.v14, e.v30);
    setDefaults(font, width);
    double ox = 0, oy = 0, oz = 0;
    CARPNT(&o, &ox, &oy, &oz);
    // The mirror image of a crossing in the horizontal axis, relative to the origin.
    auto below = [&](int32_t p) {
        double x = 0, y = 0, z = 0;
        CARPNT(&p, &x, &y, &z);
        return at(o, x - ox, -(y - oy));
    };
    const int32_t p1 = o, zPlus = vectorAt(p1, 1), zMinus = vectorAt(p1, -1);
    const double q = e.v28 / 2, r51 = e.v51 / 2, r50 = e.v50 / 2, r30 = e.v30 / 2;
    const int32_t p4 = at(o, 0, q), p5 = at(o, q, q), p6 = at(o, q, 0);
    const int32_t s1 = line(p4, p5), s2 = line(p5, p6);
    const int32_t c51 = circleAbout(r51, zPlus), c50 = circleAbout(r50, zPlus);
    // A corner circle that cuts nothing leaves the square's corner P5 in place of its crossings; a
    // round housing has neither corners nor crossings, its circle running from the pedestal's side
    // to the bottom.
    const bool round = RoundHousing(e.v28, e.v50, e.v51), uncut = round || CornerUncut(e.v28, e.v50);
    // A housing circle within the square bulges nowhere: the square's sides run from the axes.
    const bool square = !round && SquareHousing(e.v28, e.v51);
    int32_t x1 = 0, x2 = p5, x3 = p5, x4 = 0;
    if (!round) {
        x1 = square ? p4 : crossing(c51, s1);
        if (!uncut) {
            x2 = crossing(c50, s1);
            x3 = crossing(c50, s2);
        }
        x4 = square ? p6 : crossing(c51, s2);
    }
    // The pedestal's side meets the housing circle, or the square's top where the pedestal is as wide
    // as the circle's bulge above it (no arc of the circle then), or the corner circle where it is as
    // wide as the square's top between the cuts (nor the square's top then).
    const bool onCorner = PedestalOnCorner(e.v28, e.v29, e.v50, e.v51);
    const bool onSquare = !round && !onCorner && PedestalOnSquare(e.v28, e.v29, e.v51);
    const int32_t p7 = at(o, e.v29 / 2, e.v49), p8 = at(o, e.v29 / 2, 0);
    const int32_t s3 = line(p7, p8), x5 = flat       ? p7
                                          : onCorner ? crossing(s3, c50)
                                          : onSquare ? crossing(s3, s1)
                                                     : crossing(s3, c51);
    const int32_t p9 = round ? 0 : below(x4), p10 = round ? 0 : below(x3), p11 = uncut ? p10 : below(x2),
                  p12 = round ? 0 : below(x1);
    const int32_t p13 = at(o, 0, -r51), b = at(o, 0, e.v11), zb = vectorAt(b, 1);
    const int32_t q1 = at(o, e.plate, e.v49), q2 = at(o, e.plate, e.v49 + 2);
    const double top = e.v11 + e.v12;
    const int32_t p18 = at(o, e.v14 / 2, e.v49 + 2), p19 = at(o, e.v14 / 2, top), p20 = at(o, 0, top),
                  p21 = at(o, 0, e.v49 + 2), p22 = at(o, 0, e.v49), p23 = at(o, 0, e.v11 + r30);
    const int32_t c30 = circleAbout(r30, zb);
    // A stem whose top lies inside the top body (below where its sides leave the body's circle)
    // enters it at X6 and ends hidden: the body's circle runs whole from X6 over its top.
    const bool topInside = e.v12 < std::sqrt(std::max(0.0, e.v30 * e.v30 - e.v14 * e.v14)) / 2;
    // A stem as wide as the body or wider: its sides miss the body's circle and run whole from the
    // plate to its top, which the body's circle crosses.
    const bool wide = StemHoldsBody(e.v14, e.v30);
    // A stem whose top lies at the body's top or above it stands out of the body whole: its top runs
    // from its side to the axis, and no arc of the body's circle is left above it.
    const bool topAbove = !(e.v12 < r30);
    // A plate whose top lies above where the stem enters the body: the body's circle crosses the
    // plate's top at Y beside the stem, and the stem's side runs inside the circle from the plate on.
    const bool sunk = PlateAboveFoot(e.v11, e.v14, e.v30, e.v49);
    const int32_t y = sunk ? crossing(c30, line(q2, p18)) : 0;
    const int32_t x6 = wide   ? p19
                       : sunk ? p18
                              : crossing(c30, line(p18, p19)),
                  x7 = topInside || wide ? 0 : crossing(c30, line(p19, p18)),
                  x8 = topInside || topAbove ? 0 : crossing(c30, line(p19, p20));
    // The horizontal axis through the housing's side, whatever the pedestal's width V29.
    const int32_t m = line(p1, p13), n = flange ? line(p1, p6) : 0;

    // The outline: housing arcs, lines, the top body's arcs, the stem's lines and the fillets.
    int32_t a51 = 0, a49 = 0, a50 = 0, a1011 = 0, a1213 = 0;
    if (round) {
        a51 = flange ? shortArc(r51, x5, p13, p1) : arc(r51, x5, p13, zMinus);
    } else if (!flange) {
        if (!onSquare && !onCorner) a51 = arc(r51, x5, x1, zMinus);
        if (!square) a49 = arc(r51, x4, p9, zMinus);
        if (!uncut) a50 = arc(r50, onCorner ? x5 : x2, x3, zMinus);
        if (!uncut) a1011 = arc(r50, p10, p11, zMinus);
        if (!square) a1213 = arc(r51, p12, p13, zMinus);
    } else {
        if (!onSquare && !onCorner) a51 = shortArc(r51, x5, x1, p1);
        if (!uncut) a50 = shortArc(r50, onCorner ? x5 : x2, x3, p1);
        if (!square) a49 = shortArc(r51, x4, p9, p1);
        if (!uncut) a1011 = shortArc(r50, p10, p11, p1);
        if (!square) a1213 = shortArc(r51, p12, p13, p1);
    }
    const int32_t top1 = onSquare ? x5 : x1;
    const int32_t l12 = round || onCorner ? 0 : line(top1, x2), l34 = round ? 0 : line(x3, x4),
                  side = flat ? 0 : line(p7, x5), l910 = round ? 0 : line(p9, p10), l1112 = round ? 0 : line(p11, p12),
                  pedestalTop = flange ? line(p7, q1) : line(q1, p7), plateSide = line(q1, q2);
    const int32_t bodyRight = wide ? 0 : arc(r30, sunk ? y : x6, topInside ? p23 : x7, zb),
                  bodyTop = topInside || topAbove ? 0 : arc(r30, x8, p23, zb);
    const int32_t l218 = line(q2, sunk ? y : p18), l186 = sunk ? 0 : line(p18, x6),
                  l198 = topInside ? 0 : line(p19, topAbove ? p20 : x8), l719 = topInside || wide ? 0 : line(x7, p19);
    std::vector<int32_t> outline{a51,   a49,         a50,       a1011,     a1213,   l12,  l34,  side, l910,
                                 l1112, pedestalTop, plateSide, bodyRight, bodyTop, l218, l186, l198, l719};
    using Fillet = std::tuple<int32_t, int32_t, double>;
    const Fillet onCircle[] = {{l719, l198, 1.0}, {side, a51, e.v33}, {a51, l12, e.v26},
                               {l34, a49, e.v26}, {a49, l910, e.v26}, {l1112, a1213, e.v26}};
    const Fillet onSquareTop[] = {
        {l719, l198, 1.0}, {side, l12, e.v33}, {l34, a49, e.v26}, {a49, l910, e.v26}, {l1112, a1213, e.v26}};
    const Fillet onRound[] = {{l719, l198, 1.0}, {side, a51, e.v33}};
    const Fillet onCornerArc[] = {
        {l719, l198, 1.0}, {side, a50, e.v33}, {l34, a49, e.v26}, {a49, l910, e.v26}, {l1112, a1213, e.v26}};
    std::erase(outline, 0);
    // The wide stem's top corner joins its side and its top.
    if (wide && l198 != 0) outline.push_back(fillet(l186, l198, 1.0));
    for (auto [first, second, radius] : round      ? std::span<const Fillet>(onRound)
                                        : onCorner ? std::span<const Fillet>(onCornerArc)
                                        : onSquare ? std::span<const Fillet>(onSquareTop)
                                                   : std::span<const Fillet>(onCircle))
        if (first != 0 && second != 0) outline.push_back(fillet(first, second, radius));

    std::vector<int32_t> inner, holeArcs;
    int32_t hole = 0;
    bool notched = false, noHoles = false;
    if (!flange) {
        inner = {line(q1, p22), line(p18, p21)};
        // Seen from the rear the plate's top beside the stem lies in front of the body's circle.
        if (sunk) inner.push_back(line(p18, y));
        if (!wide) inner.push_back(topInside ? line(x6, p19) : line(x6, x7));
        if (!topAbove) inner.push_back(topInside ? line(p19, p20) : line(x8, p20));
    } else {
        const double r35 = flange->v35 / 2, h = std::sqrt((flange->v42 / 2) * (flange->v42 / 2) / 2),
                     g = (e.v50 - flange->v42) / 2;
        const int32_t c35 = circleAbout(r35, zPlus);
        // A flange corner circle that cuts nothing leaves the flange its corner P5; in front of a
        // round housing the flange's edges run whole, from the axes on.
        const bool flangeUncut = CornerUncut(e.v28, flange->v35);
        // A corner circle within the square leaves the flange that circle's disc: its edge is the
        // whole circle, in front of the housing.
        const bool disc = FlangeDisc(e.v28, flange->v35);
        const int32_t x9 = flangeUncut || disc ? p5 : crossing(c35, s1),
                      x10 = flangeUncut || disc ? p5 : crossing(c35, s2), p24 = below(x10),
                      p25 = flangeUncut ? p24 : below(x9);
        const int32_t low = round ? at(o, 0, -q) : p12;
        // The corner circle V35 of the view may differ from the model's V50: holes that miss the
        // view's flange are not drawn.
        const build3d::HoleIn meets =
            flange->v32 == 0 ? build3d::HoleIn::Clear : FlangeHoleMeets(e.v28, flange->v35, flange->v42, flange->v32);
        notched = meets == build3d::HoleIn::Across;
        noHoles = meets == build3d::HoleIn::Clear;
        if (notched) {
            // Holes across the flange's edge notch it: its edges run to the holes, and of the holes
            // the arcs inside the flange are drawn.
            auto x = [&](int32_t p) { return offsetFrom(p, o).first; };
            const double ys = round ? 0 : offsetFrom(x4, o).second;
            const FlangeNotch upper = NotchedFlangeQuarter(e.v28, flange->v35, flange->v42, flange->v32,
                                                           onCorner ? e.v29 / 2
                                                           : round  ? 0
                                                                    : x(top1),
                                                           ys),
                              lower = NotchedFlangeQuarter(e.v28, flange->v35, flange->v42, flange->v32,
                                                           round ? 0 : x(p12), ys);
            for (const FlangePiece& piece : upper.edges) inner.push_back(drawn(o, piece, 1));
            for (const FlangePiece& piece : lower.edges) inner.push_back(drawn(o, piece, -1));
            for (const FlangePiece& piece : upper.hole) holeArcs.push_back(drawn(o, piece, 1));
        } else if (!disc) {
            // Beside a pedestal across the corner arcs the flange's edge starts at the pedestal's side:
            // on its top edge, or on its corner arc where the pedestal reaches past the top edge. Over a
            // housing cut flat below the square's top the flange stands whole above it, its top edge
            // from the axis (the corner arc met the pedestal's side of no height above its top).
            int32_t topStart = round || flat ? p4 : top1, arcStart = x9;
            if (onCorner && !flat) {
                if (e.v29 / 2 < (flangeUncut ? q : offsetFrom(x9, o).first)) {
                    topStart = at(o, e.v29 / 2, q);
                } else {
                    topStart = 0;
                    arcStart = crossing(s3, c35);
                }
            }
            if (!flangeUncut) inner = {arc(r35, arcStart, x10, zMinus), arc(r35, p24, p25, zMinus)};
            for (auto [a, b] : {std::pair{topStart, x9}, {round ? p6 : x4, x10}, {round ? p6 : p9, p24}, {low, p25}})
                if (a != 0) inner.push_back(line(a, b));
        }
        inner.push_back(line(q1, p22));
        inner.push_back(line(p18, p21));
        const int32_t h1 = at(o, h, h);
        hole = vectorAt(h1, 1);
        setDefaults(kCentreFont, kCentreWidth);
        const double f = h + g + 2;
        const int32_t diagonal = line(at(o, f, f), at(o, -f, -f));
        const int32_t mark = line(at(o, h - g, h + g), at(o, h + g, h - g));
        inner.insert(inner.end(), {diagonal, mark, mirror(diagonal, n), mirror(mark, n)});
        setDefaults(font, width);
    }

    const int32_t g1 = openGroup();
    mirror(gather(outline), m);
    closeGroup(g1);
    contourSilhouette(g1);
    const int32_t g2 = openGroup();
    mirror(gather(inner), m);
    if (flange) {
        // Holes, the top body's end face and the spigot of no diameter are none.
        if (!noHoles && (!notched || !holeArcs.empty())) {
            const int32_t h1 = notched ? gather(holeArcs) : circleAbout(flange->v32 / 2, hole), h2 = mirror(h1, m);
            mirror(h1, n);
            mirror(h2, n);
        }
        if (FlangeDisc(e.v28, flange->v35) && !notched) circleAbout(flange->v35 / 2, zPlus);
        circleAbout(r30, zb);
        if (flange->v31 != 0) circleAbout(flange->v31 / 2, zb);
        if (flange->v41 != 0) circleAbout(flange->v41 / 2, zPlus);
    }
    closeGroup(g2);
    fixAll({g1, g2});
    centreLine(o, r50, r50, 2);
    centreLine(b, r30 + 2, r30 + 2, 2);
    setDefaults(font, width);
}

// The records of view 5 in the system at the origin, x towards p6, y towards b.
void viewFiveRecords(int32_t o, double v28, double v11, const char* designation, const char* description) {
    static int32_t count = 0;  // kept from request to request
    const ViewFiveTexts t = MakeViewFiveTexts(designation, description);
    int32_t p6 = at(o, v28 / 2, 0), b = at(o, 0, v11);
    int32_t l1 = LCSGEN(&o, &p6, &b);
    double d = v28 / 4, back = -v28 / 4, zero = 0;
    MOVREL(&l1, &d, &d, &zero);
    int32_t n1 = t.n1, n2 = t.n2, n3 = t.n3, n4 = t.n4, s = 0, one = 1;
    int32_t i1 = INFGE1(&l1, &n1, t.t1.data(), 30, &n2, t.t2.data(), 30, &n3, t.t3.data(), 30, &s, &constr);
    MOVREL(&l1, &back, &back, &zero);
    INFAD1(&i1, &one, &n4, t.t4.data(), 81);
    int32_t l2 = LCSGEN(&o, &p6, &b), two = 2, next = count + 1;
    double values[2] = {0.0, 0.0};
    int32_t i2 = INFGE2(&l2, &count, &two, values, &s, &constr);
    int32_t i3 = INFGE2(&l2, &next, &two, values, &s, &constr);
    count = next;
    int32_t ids[3] = {i1, i2, i3}, three = 3;
    FIXENT(&three, ids);
}

}  // namespace

ViewFiveTexts MakeViewFiveTexts(const char* designation, const char* description) {
    const std::string des(designation, 30), desc(description, 50);
    const size_t nd = significant(des);
    ViewFiveTexts t;
    t.t1 = field("IV" + des, 30);
    t.n1 = static_cast<int32_t>(std::min<size_t>(nd + 2, 30));
    t.t2 = field("H:" + field("Tivrend Ivelt GmbH", 25), 30);
    t.n2 = static_cast<int32_t>(significant(t.t2));
    t.t3 = field("A:" + des.substr(0, 28), 30);
    t.n3 = static_cast<int32_t>(significant(t.t3));
    t.t4 = field(desc.substr(0, significant(desc)) + " " + des.substr(0, nd), 81);
    t.n4 = static_cast<int32_t>(significant(t.t4));
    return t;
}

void IVDMGH5KT_VIEW4(int32_t* width, int32_t* font, int32_t* origin, double* v50, double* v51, double* v28, double* v29,
                     double* v49, double* v43, double* v11, double* v12, double* v30, double* v14, double* v33,
                     double* v26) {
    endView(*width, *font, *origin, {*v50, *v51, *v28, *v29, *v49, *v11, *v12, *v30, *v14, *v33, *v26, *v43 / 2},
            nullptr);
}

void IVDMGH5KT_VIEW5(int32_t* width, int32_t* font, int32_t* origin, double* v50, double* v51, double* v35, double* v28,
                     double* v29, double* v49, double* v11, double* v30, double* v46, double* v14, double* v12,
                     double* v42, double* v32, double* v31, double* v26, double* v33, double* v41,
                     const char* designation, const char* description) {
    const FlangeValues flange{*v35, *v42, *v32, *v31, *v41};
    endView(*width, *font, *origin, {*v50, *v51, *v28, *v29, *v49, *v11, *v12, *v30, *v14, *v33, *v26, *v46 / 2},
            &flange);
    viewFiveRecords(*origin, *v28, *v11, designation, description);
}

}  // namespace tivrend::dm
