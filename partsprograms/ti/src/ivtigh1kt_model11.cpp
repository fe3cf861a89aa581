// The coloured model of IVTIGH1KT: the housing IVTIGH1KT_SOLID11 about its reference point R (a25
// high along z, 0 down to -a25), the end assembly IVTIGH1KT_SOLID11_PART1 on the z axis at its end
// centre Q, and their driver. Every point is made relative to R or Q; the points that the mirror
// line y = 0 turns are made at their place directly.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "build3d.h"
#include "ivtigh1kt_models.h"
#include "mriso13584w/entrypoints.h"
#include "outline_slots.h"
#include "ti_constants.h"
#include "ti_solids.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

using build3d::Vec;

using Xy = outline::Point;

using outline::segmentCrossing;

// The face inside the closed polygon through the corners relative to r (a corner repeating the
// one before it left out), with the hole contours.
int32_t polygonFace(int32_t r, const std::vector<Vec>& corners, std::vector<int32_t> holes = {}) {
    std::vector<int32_t> points;
    for (size_t k = 0; k < corners.size(); ++k) {
        const Vec& c = corners[k];
        const Vec& before = corners[k == 0 ? corners.size() - 1 : k - 1];
        if (std::abs(c.x - before.x) < 1e-9 && std::abs(c.y - before.y) < 1e-9 && std::abs(c.z - before.z) < 1e-9)
            continue;
        points.push_back(build3d::at(r, c));
    }
    return build3d::surface(build3d::contour({build3d::polygonGroup(points)}), std::move(holes));
}

// A hole of the diameter bored through a plate `depth` thick below the point: a cylinder along -z
// a tenth of the depth beyond either face.
int32_t bore(int32_t at, double diameter, double depth) {
    const int32_t top = build3d::placement(at, {0, 0, depth / 10}, {0, 0, 1}, {1, 0, 0});
    const int32_t face = build3d::surface(build3d::contour({build3d::circle(diameter / 2, top, 0)}));
    return build3d::extrude(face, {0, 0, -1}, 1.2 * depth);
}

int32_t sleeve(int32_t at, double diameter, double length) {
    double d1 = diameter, d2 = kSingle0p84 * diameter, l = length, angle = 45;
    return SLD_TAPER_RED(&at, &d1, &d2, &l, &angle);
}

// A row's two pads stand in notches of the outline, the recess between them: from the first
// notch's floor (the last corner so far - wall) up its wall to the foot, along the edge foot -
// start - end and back by the mirror image (about x = 0 for the lower and top rows, y = 0 for the
// side row) to the second notch's wall. A recess wider than the room between the pads meets a
// notch: its edge start - end crosses the wall, or its edge foot - start the floor. The outline
// then turns where they meet, the pad filling the corner beyond, as at the step edges.
void recess(std::vector<Xy>& plate, bool acrossX, Xy wall, Xy foot, Xy start, Xy end, Xy otherFoot, Xy otherWall) {
    const auto mirrored = [acrossX](Xy p) { return acrossX ? Xy{-p.x, p.y} : Xy{p.x, -p.y}; };
    if (const std::optional<Xy> x = segmentCrossing(wall, foot, start, end))
        plate.insert(plate.end(), {wall, *x, mirrored(*x), otherWall});
    else if (const std::optional<Xy> y = segmentCrossing(plate.back(), wall, foot, start))
        plate.insert(plate.end(), {*y, start, end, mirrored(*y)});
    else
        plate.insert(plate.end(), {wall, foot, start, end, otherFoot, otherWall});
}

// The upper right-hand boss edge, from P24 at x = V49 by P25 to P26 on the plate's right side x = xe
// (the notch's inner line): an edge at or past that side leaves the outline running along the
// boss's top V64 to the side, the step beyond it going with the notch; an edge whose corner P25
// lies at or past the side (V68 within a quarter of the step V69) ends where it meets the side.
// A left boss without a notch (V67 at or past V66) leaves the edge no rise: P24, P25 and P26 lie on
// the boss's top, and the outline runs along it to the side (with P25 before P24 it would fold back).
void appendUpperBossEdge(std::vector<Xy>& outline, Xy p24, Xy p25, Xy p26, double xe) {
    if (!(p24.x < xe) || !(p25.y > p24.y))
        outline.push_back({xe, p24.y});
    else if (p25.x < xe)
        outline.insert(outline.end(), {p24, p25, p26});
    else
        outline.insert(outline.end(), {p24, {xe, p24.y + (p25.y - p24.y) * (xe - p24.x) / (p25.x - p24.x)}});
}

// The slots run at the angle from the x axis; along it they would never meet the lower side.
void checkSlotAngle(const char* name, double angle) {
    if (!(std::abs(std::sin(angle * kDegToRad)) > 1e-6))
        Refuse(name, "the slot angle V33 = " + Num(angle) +
                         " is a multiple of 180 degrees: the slots run along the "
                         "lower side");
}

struct ColouredOutlines {
    std::vector<Xy> plate, cover;
};

// The coloured housing's outlines in the plane of the middle plate, from the housing's values a
// (a[k] the k-th of IVTIGH1KT_SOLID11's arguments): the middle plate's with the pads' recesses,
// and the covers' without them, with the four slots cut in. Refused under the name, with the
// values that place them, where an outline crosses itself or a slot does not cut the cover
// cleanly.
ColouredOutlines colouredOutlines(const char* kName, const double* a) {
    const double xe = a[10] - a[3] / 4, k = a[6] + a[7], yTop = a[27] - a[12];
    const double r1 = (a[5] + a[15]) / 2, r0 = (a[5] - a[15]) / 2, e0 = (a[17] - a[5]) / 2;
    const double u1 = (a[5] + a[28]) / 2, u0 = (a[28] - a[5]) / 2;
    // A top at or below the upper side pad's end (a5 + a17)/2 cuts the pad: the left side runs up to
    // the top in a square corner, without the upper-left chamfer.
    const bool square = yTop <= (a[5] + a[17]) / 2;
    const double e1 = (a[5] + a[17]) / 2, e1Up = square ? yTop : e1;
    // An underside at or above the lower side pad's end cuts that pad the same way: the left side
    // runs down to the underside, the left foot's face on to it, without the lower-left chamfer.
    const bool squareLow = a[12] <= e1;
    const double e1Low = squareLow ? a[12] : e1;
    // The left boss's notch, from its end -a18 in to its edge -a21: an edge at or past the end
    // leaves no notch, the middle plate reaching the end, the end ledge block and the rib groups
    // (as high as the notch is deep) of no size.
    const double notch = std::max(0.0, a[18] - a[21]), x21 = a[18] - notch;

    // The upper boss edge rises by the notch's depth from the step a2, up to the top at most (a step
    // within the notch's depth of the top).
    const double rim = std::min(a[2] + notch, yTop);
    // The middle plate's outline corners, at z = zt.
    const Xy P2{xe, 0}, P3{xe, -a[2]}, P4{r1, -a[12]}, P5{a[13] - a[14], -a[2]}, P6{r0, -a[12]}, P7{k, -a[2]},
        P8{-k, -a[2]}, P9{-r0, -a[12]}, P10{-r1, -a[12]}, P11{-a[16], -e1Low}, P12{-a[16], e0}, P13{-x21, -k},
        P14{-x21, k}, P15{-a[16], -e0}, P16{-a[16], e1Up}, P17{-u1, yTop}, P18{u0, yTop}, P19{-k, a[2]}, P20{k, a[2]},
        P21{-u0, yTop}, P22{u1, yTop}, P23{a[13] - a[14], a[2]}, P24{a[23], a[2]}, P25{a[10] - a[40], rim},
        P26{xe, rim};
    const double yp = a[29] - a[12], xp = a[29] - a[16], yq = yTop - a[29];
    const Xy P27{r1, yp}, P28{r0, yp}, P29{-r0, yp}, P30{-r1, yp}, P31{xp, -e1Low}, P32{xp, e0}, P33{xp, -e0},
        P34{xp, e1Up}, P35{-u1, yq}, P36{u0, yq}, P37{-u0, yq}, P38{u1, yq};

    // The four slots of width a36 from the distance a34 outwards at the angles -a33, 180 + a33,
    // 180 - a33 and a33: the inner ends of their edges (the upper slots' mirror the lower ones').
    const double c = std::cos(a[33] * kDegToRad), s = std::sin(a[33] * kDegToRad), w = a[36] / 2, n = a[34];
    const Xy P89{n * c + w * s, -n * s + w * c}, P90{n * c - w * s, -n * s - w * c},
        P91{-n * c + w * s, -n * s - w * c}, P92{-n * c - w * s, -n * s + w * c};

    // The middle plate's outline. The step edges (P5-P4 below, P22-P23 above) may run into the
    // right pads' recesses: the outline then turns where the edge meets the recess, the pad
    // filling the corner beyond. The checks before the model keep the outline simple for the
    // values they know; any other crossing is refused with the values that place its corners.
    // The right pads' inner walls may rise past the step lines (pads deeper than the underside's
    // or the top's distance from them): the outline then runs along the step line to the wall, the
    // pad filling the step edge's corner.
    // An underside a12 at or above the step a2 (a flat underside, the feet of no height) leaves the
    // lower step and the lower bosses' recess beyond it: the outline runs from the right side along
    // the underside, between the lower pads and on to the left side.
    const bool flatUnder = a[12] <= a[2];
    const Xy underEnd{xe, -a[12]};
    // A step edge that passes the pad's floor and runs into its inner wall turns there, the wall's
    // foot below it.
    std::vector<Xy> plate = {P2, flatUnder ? underEnd : P3};
    Xy lowWall = P28;
    if (flatUnder)
        plate.insert(plate.end(), {P4, P27, P28, P6, P9, P29});
    else if (const std::optional<Xy> x = segmentCrossing(P3, P5, P4, P27))
        plate.insert(plate.end(), {*x, P27});
    else if (const std::optional<Xy> y = segmentCrossing(P5, P4, P27, P28))
        plate.insert(plate.end(), {P5, *y});
    else if (const std::optional<Xy> w = segmentCrossing(P5, P4, P28, P6)) {
        plate.push_back(P5);
        lowWall = *w;
    } else
        plate.insert(plate.end(), {P5, P4, P27});
    if (!flatUnder) recess(plate, true, lowWall, P6, P7, P8, P9, P29);
    // Pads that reach past the left side's recess and the lower (upper) face's meet at the corner:
    // the two recesses then cross, and the outline turns where they do, the pads filling the
    // corner together.
    const auto corner = [&plate](Xy wallEnd, std::initializer_list<Xy> around, Xy otherStart, Xy otherWall) {
        if (const std::optional<Xy> x = segmentCrossing(plate.back(), wallEnd, otherStart, otherWall))
            plate.push_back(*x);
        else
            plate.insert(plate.end(), around);
    };
    // A top pad whose outer edge lies at or past the left side a16 has the chamfer from the side run
    // out to its corner, across or along its recess: where the chamfer crosses the recess's floor
    // or inner wall the outline turns there, the pad filling the corner beyond, as the step edges
    // do on the right; a chamfer along the pad's outer wall (a lower pad's too, its outer edge on
    // the side) leaves the pad's corner out. Feet out past the side whose recesses cross their
    // chamfer are still refused by the outline's rule below (the front views' lower-left rib
    // would end round the chamfer's corner, which they do not draw whole).
    const auto pastSide = [&plate](Xy floorEnd, Xy padCorner, Xy chamferEnd) -> bool {
        const size_t n = plate.size();
        if (const std::optional<Xy> x = segmentCrossing(plate.back(), floorEnd, padCorner, chamferEnd)) {
            plate.insert(plate.end(), {*x, chamferEnd});
            return true;
        }
        if (n >= 2)
            if (const std::optional<Xy> y = segmentCrossing(plate[n - 2], plate.back(), padCorner, chamferEnd)) {
                plate.back() = *y;
                plate.push_back(chamferEnd);
                return true;
            }
        if (padCorner.x == chamferEnd.x && chamferEnd.y > floorEnd.y) {
            plate.insert(plate.end(), {floorEnd, chamferEnd});
            return true;
        }
        return false;
    };
    if (squareLow)
        corner(P30, {P30, P10, P31}, P31, P32);
    else if (r1 == a[16] && !segmentCrossing(plate.back(), P30, P31, P32) && pastSide(P30, P10, P11))
        plate.push_back(P31);
    else
        corner(P30, {P30, P10, P11, P31}, P31, P32);
    recess(plate, false, P32, P12, P13, P14, P15, P33);
    // Cut at the top, the upper side pad's wall runs up to the top and the plate along it to the
    // left top pad; a top pad reaching over that wall and deeper than the side pad starts crosses
    // the side pad's recess below it instead, the two pads filling the corner together.
    // At or below the pad's lower end the top cuts the whole pad away: the slant from the left
    // boss's recess up to the pad's end stops at the top, the plate running along it to the left
    // top pad.
    const bool padGone = yTop <= -e0;
    // The left top pad's inner wall, from P36 up to P18 (from where a chamfer past the side meets
    // it), and whether the outline comes to it along the pad's floor.
    Xy topWall = P36;
    bool topFloor = true;
    const auto cutAtTop = [yTop](std::vector<Xy>& corners) {
        while (corners.size() >= 2 && corners.back().y >= yTop) {
            const Xy b = corners.back();
            corners.pop_back();
            const Xy a = corners.back();
            if (a.y < yTop) {
                corners.push_back({a.x + (yTop - a.y) / (b.y - a.y) * (b.x - a.x), yTop});
                break;
            }
        }
    };
    if (padGone) {
        cutAtTop(plate);
        plate.insert(plate.end(), {P17, P35});
    } else if (square) {
        const size_t n = plate.size();
        if (const std::optional<Xy> x = segmentCrossing(plate.back(), P34, P35, P36)) {
            plate.push_back(*x);
        } else if (const std::optional<Xy> y = segmentCrossing(plate[n - 2], plate[n - 1], P17, P35)) {
            plate.back() = *y;
            plate.push_back(P35);
        } else {
            plate.insert(plate.end(), {P34, P17, P35});
        }
    } else if (!(u1 < a[16]) && !segmentCrossing(plate.back(), P34, P35, P36)) {
        // The top pad's chamfer from the side out to its corner P17, walked the other way round.
        plate.insert(plate.end(), {P34, P16});
        if (const std::optional<Xy> x = segmentCrossing(P16, P17, P35, P36)) {
            plate.push_back(*x);
            topFloor = false;
        } else if (const std::optional<Xy> y = segmentCrossing(P16, P17, P36, P18)) {
            topWall = *y;
            topFloor = false;
        } else if (P17.x == P16.x && P35.y > P16.y) {
            plate.push_back(P35);
        } else {
            plate.insert(plate.end(), {P17, P35});
        }
    } else
        corner(P34, {P34, P16, P17, P35}, P35, P36);
    // A top at or below the step a2 (a flat top) leaves the upper bosses' recess and the upper step
    // beyond it: the outline runs along the top between the top pads and on to the right side.
    const bool stepAboveTop = yTop <= a[2];
    const Xy topEnd{xe, yTop};
    if (stepAboveTop) {
        plate.insert(plate.end(), {P36, P18, P21, P37, P38, P22, topEnd});
    } else {
        if (topFloor)
            recess(plate, true, topWall, P18, P19, P20, P21, P37);
        else
            plate.insert(plate.end(), {topWall, P18, P19, P20, P21, P37});
        const bool atWall = plate.size() >= 2 && plate.back().x == P37.x && plate.back().y == P37.y;
        if (const std::optional<Xy> x = segmentCrossing(P38, P22, P23, P24))
            plate.insert(plate.end(), {P38, *x});
        else if (const std::optional<Xy> y = segmentCrossing(P37, P38, P22, P23))
            plate.insert(plate.end(), {*y, P23});
        else if (const std::optional<Xy> w =
                     atWall ? segmentCrossing(plate[plate.size() - 2], P37, P22, P23) : std::optional<Xy>{}) {
            plate.back() = *w;
            plate.push_back(P23);
        } else
            plate.insert(plate.end(), {P38, P22, P23});
        appendUpperBossEdge(plate, P24, P25, P26, xe);
    }
    if (!outline::isSimple(plate)) {
        static const int kPlaced[][2] = {{15, 16}, {16, 10}, {18, 12}, {19, 27}, {22, 29}, {24, 5},  {39, 15},
                                         {40, 6},  {41, 7},  {49, 23}, {52, 13}, {53, 14}, {55, 28}, {56, 17},
                                         {64, 2},  {66, 18}, {67, 21}, {68, 40}, {69, 3}};
        std::string values;
        for (const auto& [v, k] : kPlaced)
            values.append(values.empty() ? "V" : ", V").append(std::to_string(v)).append(" = ").append(Num(a[k]));
        Refuse(kName, "the middle plate's outline crosses itself with " + values);
    }
    // The covers: the outline without the pads, with the four slots cut in; slots that do not
    // cut it cleanly (an inner end outside it, an edge that meets no side) or that would leave an
    // outline crossing itself are refused.
    std::vector<Xy> cover =
        flatUnder ? std::vector<Xy>{P2, underEnd, P10} : std::vector<Xy>{P2, P3, P5, P4, P6, P7, P8, P9, P10};
    cover.insert(cover.end(), {P11, P12, P13, P14, P15, P16});
    if (padGone) cutAtTop(cover);
    cover.push_back(P17);
    if (stepAboveTop) {
        cover.push_back(topEnd);
    } else {
        cover.insert(cover.end(), {P18, P19, P20, P21, P22, P23});
        appendUpperBossEdge(cover, P24, P25, P26, xe);
    }
    const auto mirror = [](Xy p) { return Xy{p.x, -p.y}; };
    const struct {
        Xy a, b, direction;
    } slots[] = {{P89, P90, {c, -s}},
                 {P91, P92, {-c, -s}},
                 {mirror(P91), mirror(P92), {-c, s}},
                 {mirror(P90), mirror(P89), {c, s}}};
    const auto refuseSlots = [&](const char* why) {
        Refuse(kName, "the slots at V33 = " + Num(a[33]) + " degrees, V34 = " + Num(a[34]) +
                          " out and V36 = " + Num(a[36]) + " wide " + why);
    };
    for (const auto& slot : slots) {
        const std::optional<std::vector<Xy>> cut = outline::cutSlot(cover, slot.a, slot.b, slot.direction);
        if (!cut)
            refuseSlots(
                "do not cut the cover's outline cleanly (an inner end outside it, an edge that meets no side or two "
                "slots meeting)");
        cover = *cut;
    }
    if (!outline::isSimple(cover)) refuseSlots("leave a cover's outline that crosses itself");
    return {plate, cover};
}

}  // namespace

int32_t IVTIGH1KT_SOLID11(int32_t* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                          double* a43, double* a44, double* a45, std::string_view a46, std::string_view a47,
                          std::string_view a48, std::string* missing) {
    static const char* kName = "IVTIGH1KT_SOLID11";
    const double a[46] = {0,    0,    *a2,  *a3,  *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11,
                          *a12, *a13, *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23,
                          *a24, *a25, *a26, *a27, *a28, *a29, *a30, *a31, *a32, *a33, *a34, *a35,
                          *a36, *a37, *a38, *a39, *a40, *a41, *a42, *a43, *a44, *a45};
    const int32_t R = *a1;
    checkSlotAngle(kName, a[33]);
    // The covers fill the housing's width a25 on either side of the middle plate a32; a plate as
    // wide as the housing (the driver's, where the covers would be too thin) leaves them out.
    const bool covers = a[32] < a[25];
    const double plateWidth = covers ? a[32] : a[25];
    const double zt = (plateWidth - a[25]) / 2, zb = -(plateWidth + a[25]) / 2, zm = -a[25] / 2,
                 zl = -(a[25] + a[9]) / 2;
    const double xe = a[10] - a[3] / 4, yTop = a[27] - a[12];
    const double r1 = (a[5] + a[15]) / 2, r0 = (a[5] - a[15]) / 2, e1 = (a[5] + a[17]) / 2, e0 = (a[17] - a[5]) / 2;
    const double u1 = (a[5] + a[28]) / 2, u0 = (a[28] - a[5]) / 2;
    // The upper side pad ends at the top where that lies at or below its end (a square corner).
    const double e1Up = std::min(e1, yTop), e1Low = std::min(e1, a[12]);
    const double notch = std::max(0.0, a[18] - a[21]);
    const bool notched = notch > kKernelTolerance;
    const auto at = [](const std::vector<Xy>& corners, double z) {
        std::vector<Vec> v;
        for (const Xy& p : corners) v.push_back({p.x, p.y, z});
        return v;
    };
    const auto [plate, cover] = colouredOutlines(kName, a);
    const std::vector<Vec> g1 = at(plate, zt);
    const std::vector<Vec> g8 = at(cover, zt);

    // The pads: two outline corners and two on the lower face each, and their holes; the code
    // picks the pads that are drilled.
    const std::vector<Vec> pads[6] = {{{r1, -a[12], zt}, {r1, -a[12], zb}, {r0, -a[12], zb}, {r0, -a[12], zt}},
                                      {{-r0, -a[12], zt}, {-r0, -a[12], zb}, {-r1, -a[12], zb}, {-r1, -a[12], zt}},
                                      {{-a[16], -e1Low, zt}, {-a[16], -e1Low, zb}, {-a[16], e0, zb}, {-a[16], e0, zt}},
                                      {{-a[16], -e0, zt}, {-a[16], -e0, zb}, {-a[16], e1Up, zb}, {-a[16], e1Up, zt}},
                                      {{-u1, yTop, zt}, {-u1, yTop, zb}, {u0, yTop, zb}, {u0, yTop, zt}},
                                      {{-u0, yTop, zt}, {-u0, yTop, zb}, {u1, yTop, zb}, {u1, yTop, zt}}};
    const double h = a[31] / 2, x5 = a[5] / 2;
    const Vec centres[12] = {{x5, -a[12], zm + h},  {x5, -a[12], zm - h},  {-x5, -a[12], zm + h}, {-x5, -a[12], zm - h},
                             {-a[16], -x5, zm - h}, {-a[16], -x5, zm + h}, {-a[16], x5, zm - h},  {-a[16], x5, zm + h},
                             {-x5, yTop, zm + h},   {-x5, yTop, zm - h},   {x5, yTop, zm + h},    {x5, yTop, zm - h}};
    const Vec axes[12] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0},  {0, 1, 0}, {1, 0, 0},  {1, 0, 0},
                          {1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, -1, 0}, {0, 1, 0}};
    const std::string_view code = a48;
    const DrilledPads rows = DrilledPadRows(code);
    // The upper side pad's holes reaching the top that cuts the pad are left out, named.
    const std::string holesOff = UpperSidePadHolesOff(a[12], a[27], a[30], a[5], a[17]);
    const bool drilled[6] = {rows.lower, rows.lower, rows.side, rows.side && holesOff.empty(), rows.top, rows.top};
    if (rows.side && !holesOff.empty())
        build3d::optionalPiece("the upper side pad's tapped holes", holesOff, [] { return 0; });
    int32_t holes[12]{};
    for (int i = 0; i < 12; ++i) {
        const Vec ref = i >= 4 && i < 8 ? Vec{0, 0, 1} : Vec{1, 0, 0};
        holes[i] = build3d::contour({build3d::circle(a[30] / 2, build3d::placement(R, centres[i], axes[i], ref), 0)});
    }
    // A top at or below the upper side pad's lower end cuts that pad away.
    const bool padGone = yTop <= -e0;
    int32_t faces[6]{};
    for (int p = 0; p < 6; ++p)
        if (p != 3 || !padGone)
            faces[p] = polygonFace(
                R, pads[p], drilled[p] ? std::vector<int32_t>{holes[2 * p], holes[2 * p + 1]} : std::vector<int32_t>{});

    build3d::surfaceStyle(a46);
    std::vector<build3d::Built> solids = {
        {"middle plate", build3d::extrude(polygonFace(R, g1), {0, 0, -1}, plateWidth)}};
    const Vec padDirections[6] = {{0, 1, 0}, {0, 1, 0}, {1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, -1, 0}};
    for (int p = 0; p < 6; ++p)
        if (p != 3 || !padGone)
            solids.push_back({"pad " + std::to_string(p + 1), build3d::extrude(faces[p], padDirections[p], a[29])});
    // The sleeves from each drilled pad's face into the pad.
    for (int i = 0; i < 12; ++i) {
        const int p = i / 2;
        if (!drilled[p]) continue;
        const int32_t centre = build3d::at(R, centres[i]);
        const int32_t made = sleeve(centre, a[30], a[29]);
        if (made && p != 2 && p != 3) build3d::rotate(made, centre, p < 2 ? 90 : -90, 0, 0);
        solids.push_back({"sleeve " + std::to_string(i + 1), made});
    }

    build3d::surfaceStyle(a46);
    if (covers) {
        const int32_t upper = build3d::extrude(polygonFace(R, g8), {0, 0, 1}, (a[25] - a[32]) / 2);
        solids.push_back({"upper cover", upper});
        solids.push_back({"lower cover", upper ? build3d::shifted(upper, {0, 0, -(a[25] + a[32]) / 2}) : 0});
    }
    const auto block = [&](double x, double y, double length, double width) {
        int32_t r = R;
        double bx = x, by = y, bz = zl, bl = length, bw = width, bh = a[9];
        return SLD_BLOCK_CORNER(&r, &bx, &by, &bz, &bl, &bw, &bh);
    };
    // The ledges stand between the step and bosses' level V64 and the body's edges V65 from the
    // axis: where the two lie on one level they have no height and are left out, named. The lower
    // edge lies on the underside V18 where V65 would put it below, the upper one on the top V19 -
    // V18 where V65 would put it above (the ledges then reach the underside or the top).
    const double yL = std::min(a[4], a[12]), yU = std::min(a[4], yTop);
    const double thinnest = kThinnestSolidShare * std::max({a[10], a[16], a[25], a[27]});
    const bool ledges = std::abs(a[4] - a[2]) > thinnest;
    const std::string level = "V(64) = " + Num(a[2]) + " on the body's lower edge V(65) = " + Num(a[4]);
    // An underside at or above the step (a flat underside) leaves the lower ledges beyond it.
    const bool flatUnder = a[12] <= a[2];
    const bool lowLedges = !flatUnder && std::abs(yL - a[2]) > thinnest, highLedges = std::abs(yU - a[2]) > thinnest;
    const std::string onUnderside =
        "V(64) = " + Num(a[2]) + (a[12] <= a[2] ? " at or below" : " on") + " the underside V(18) = " + Num(a[12]);
    const std::string onTop =
        "V(64) = " + Num(a[2]) + (yTop <= a[2] ? " at or above" : " on") + " the top V(19) - V(18) = " + Num(yTop);
    // The second ledge block stands on the upper edge less the notch depth, as high as the ledges,
    // and ends at the top.
    const double y0 = yU - notch, height = std::min(yU - a[2], yTop - y0);
    if (ledges && !flatUnder && yL == a[4] && yU == a[4] && height == a[4] - a[2]) {
        const int32_t k1 = block(a[28] / 2 - a[39], -a[4], a[5] - a[28], a[4] - a[2]);
        const double k2Shift = 2 * a[4] - notch;
        solids.push_back({"first ledge block", k1});
        solids.push_back({"second ledge block", k1 && k2Shift >= 0.001 ? build3d::shifted(k1, {0, k2Shift, 0}) : 0});
    } else if (ledges) {
        if (lowLedges)
            solids.push_back({"first ledge block", block(a[28] / 2 - a[39], -yL, a[5] - a[28], yL - a[2])});
        else
            build3d::optionalPiece("the first ledge block", onUnderside + ": it has no height", [] { return 0; });
        if (height > thinnest && y0 + height >= 0.001)
            solids.push_back({"second ledge block", block(a[28] / 2 - a[39], y0, a[5] - a[28], height)});
        else
            build3d::optionalPiece("the second ledge block", onTop + ": it has no height", [] { return 0; });
    } else {
        build3d::optionalPiece("the first and second ledge blocks", level + ": they have no height", [] { return 0; });
    }
    const std::string notchDepth = "V(66) - V(67) = " + Num(a[18] - a[21]);
    if (notched)
        solids.push_back({"end ledge block", block(-a[18], e0, notch, std::min(a[5] - a[17], yTop - e0))});
    else
        build3d::optionalPiece("the end ledge block", notchDepth + ": the left boss has no notch", [] { return 0; });
    // The upper ledge block runs from the foot's outer side (V24 + V39)/2 to the upper boss edge's
    // corner V16 - V68: a corner at or before that side leaves it no length, and it is left out.
    // It stands from the step a2 up to the upper edge: a step at or above the top leaves it none.
    const double upperLength = a[10] - a[40] - u1;
    if (!ledges || !highLedges || yTop <= a[2])
        build3d::optionalPiece("the upper ledge block", (ledges ? onTop : level) + ": it has no height",
                               [] { return 0; });
    else if (!(upperLength > kThinnestSolidShare * std::max({a[10], a[16], a[25], a[27]})))
        build3d::optionalPiece("the upper ledge block",
                               "V(16) - V(68) = " + Num(a[10] - a[40]) +
                                   " does not lie beyond (V(24) + V(39))/2 = " + Num(u1) + ": it has no length",
                               [] { return 0; });
    else
        solids.push_back({"upper ledge block", block(u1, a[2], upperLength, yU - a[2])});

    build3d::surfaceStyle(a47);
    // The plug (the screw) off the housing's face would stand in the air: the model goes without it.
    if (const std::string off =
            PlugOffFace({a[10], a[43], a[42], a[41], a[3], a[44], a[45], a[27], a[12], a[4], a[2], a[25], a[26]});
        !off.empty()) {
        build3d::optionalPiece("the plug", off, [] { return 0; });
    } else {
        int32_t p107 = build3d::at(R, {-a[41], a[42], -a[25] + a[43] / 2});
        double d = a[43], hh = 0.7 * a[43], sw = 0.5 * a[43], depth = 0.15 * a[43], edge = kSingle0p1 * a[43];
        const int32_t screw = SLD_SOCKET_HEAD(&p107, &d, &hh, &sw, &depth, &edge);
        if (screw) build3d::rotate(screw, p107, 0, 0, 270);
        solids.push_back({"screw", screw});
    }

    // The eight rib groups; the last two turned a quarter about z through (-a18, 0, zm).
    build3d::surfaceStyle(a46);
    const double zu = (a[9] - a[25]) / 2, xr = a[10] - a[3] - a[6] / 2;
    const struct {
        int32_t q;
        double x, y, z;
    } ribs[] = {{1, 0, -yL, zu},  {3, 0, -yL, zl},  {2, 0, yU, zu},     {4, 0, yU, zl},
                {1, xr, -yL, zu}, {3, xr, -yL, zl}, {2, -a[18], 0, zu}, {4, -a[18], 0, zl}};
    const int32_t p108 = build3d::at(R, {-a[18], 0, zm});
    // They stand from the bosses' inner line V42 out to the housing's faces V25: with the two as
    // wide they have no depth, and the model goes without them. Their wedges are on average a
    // fraction of that depth thick: within a few times the thinnest the file holds they come out flat.
    const bool ribsDeep = std::abs(a[25] - a[9]) / 2 > 8 * thinnest;
    if (!notched)
        build3d::optionalPiece("the rib groups", notchDepth + ": they have no height", [] { return 0; });
    else if (!ribsDeep)
        build3d::optionalPiece("the rib groups",
                               "the bosses' inner line V(42) = " + Num(a[9]) + " against the housing's width V(25) = " +
                                   Num(a[25]) + ": (V(25) - V(42))/2 = " + Num((a[25] - a[9]) / 2) +
                                   " deep, they are thinner than the model's file holds",
                               [] { return 0; });
    for (size_t i = 0; i < 8 && notched && ribsDeep; ++i) {
        int32_t r = R, q = ribs[i].q;
        double rx = ribs[i].x, ry = ribs[i].y, rz = ribs[i].z, len = 2 * a[6], hgt = notch, dep = (a[25] - a[9]) / 2;
        const int32_t group = IVTIGH1KT_SOLID11_SUB1(&r, &q, &rx, &ry, &rz, &len, &hgt, &dep, missing);
        if (i >= 6 && group) build3d::rotate(group, p108, 90, 0, 0);
        solids.push_back({"rib group " + std::to_string(i + 1), group});
    }

    build3d::surfaceStyle(a46);
    // The lower side ledge runs from (V24 + V55)/2 out to the step's foot V16 - V69: a ledge starting
    // at or past that foot would cross its own sloped side, and the model goes without it.
    if (!ledges || !lowLedges) {
        build3d::optionalPiece("the lower side ledge", (ledges ? onUnderside : level) + ": it has no height",
                               [] { return 0; });
    } else if (u1 < a[10] - a[3] - 0.001) {
        // Its sloped side from the step's foot runs down to the lower edge.
        const double foot = a[10] - a[3] + a[6] / 2 * (a[4] - yL) / (a[4] - a[2]);
        const std::vector<Vec> ledge = {
            {u1, -a[2], zl}, {a[10] - a[3] + a[6] / 2, -a[2], zl}, {foot, -yL, zl}, {u1, -yL, zl}};
        solids.push_back({"lower side ledge", build3d::extrude(polygonFace(R, ledge), {0, 0, 1}, a[9])});
    } else {
        build3d::optionalPiece("the lower side ledge",
                               "its start (V(24) + V(55))/2 = " + Num(u1) +
                                   " does not lie before the step's foot V(16) - V(69) = " + Num(a[10] - a[3]),
                               [] { return 0; });
    }
    // The end plate stands from the step -a2 up to the upper edge; an upper edge between the axis
    // and the step lies inside the middle plate, which reaches the step there, and so does the end
    // plate (below a flat top it ends at the top, above a flat underside at the underside).
    const double ch = (a[44] - a[45]) / 2, yEnd = yTop > a[2] ? std::max(yU, a[2]) : yU, yS = std::min(a[2], a[12]);
    const std::vector<Vec> endPlate = {{xe, yEnd, zm + a[26] / 2}, {xe, yEnd - ch, 0},        {xe, -yS + ch, 0},
                                       {xe, -yS, zm + a[26] / 2},  {xe, -yS, zm - a[26] / 2}, {xe, -yS + ch, -a[25]},
                                       {xe, yEnd - ch, -a[25]},    {xe, yEnd, zm - a[26] / 2}};
    solids.push_back({"end plate", build3d::extrude(polygonFace(R, endPlate), {1, 0, 0}, a[3] / 4)});
    return build3d::gatherBuilt(kName, solids, missing);
}

int32_t IVTIGH1KT_SOLID11_PART1(int32_t* b1, double* b2, double* b3, double* b4, double* b5, double* b6, double* b7,
                                double* b8, double* b9, double* b10, std::string_view code, int32_t* side,
                                std::string_view style, std::string* missing) {
    static const char* kName = "IVTIGH1KT_SOLID11_PART1";
    const int32_t q = *b1;
    const bool flange = FlangedEnd(code, *side);
    const double g = flange ? *b5 : 0, band = (*b3 - *b6) / 2, L = band - g, T = *b10 + band - g;
    const double s15 = std::sin(15 * kDegToRad), c15 = std::cos(15 * kDegToRad), r = *b7 / 2;

    const int32_t a1 = build3d::placement(q, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    std::vector<int32_t> holes, sleeves, bores;
    // Holes across the hub's rim notch the plate: they are bored out of the whole disc.
    const bool across = flange && HolesAcrossRim(*b4, *b8, *b7);
    if (flange) {
        int32_t point = build3d::at(q, {*b4 / 2, 0, 0});
        const int32_t a2 = build3d::placement(point, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});
        int32_t circle = build3d::circle(*b8 / 2, a2, 0);
        for (int i = 0; i < 6; ++i) {
            if (i > 0) {
                circle = build3d::rotated(circle, q, 60, 0, 0);
                point = build3d::rotated(point, q, 60, 0, 0);
            }
            holes.push_back(build3d::contour({circle}));
            if (across) bores.push_back(bore(point, *b8, T));
            const int32_t made = sleeve(point, *b8, L);
            if (made) build3d::rotate(made, point, 0, 0, 90);
            sleeves.push_back(made);
        }
    }
    const int32_t plateFace =
        build3d::surface(build3d::contour({build3d::circle(r, a1, 0)}), across ? std::vector<int32_t>{} : holes);
    const int32_t p8 = build3d::at(q, {0, c15 * r, g - *b9});
    const int32_t ribFace =
        build3d::polygonSurface({build3d::at(p8, {s15 * r, 0, 0}), build3d::at(p8, {3 * s15 * r, -s15 * *b7, 0}),
                                 build3d::at(p8, {-3 * s15 * r, -s15 * *b7, 0}), build3d::at(p8, {-s15 * r, 0, 0})});
    // No end-disc circle without a diameter (the kernel would make a degenerate one): nothing is
    // made on it.
    const int32_t discCircle = flange && *b2 > 0 ? build3d::circle(*b2 / 2, a1, 0) : 0;
    const int32_t discContour = discCircle ? build3d::contour({discCircle}) : 0;
    const int32_t discFace = discContour ? build3d::surface(discContour) : 0;

    build3d::surfaceStyle(style);
    std::vector<build3d::Built> solids;
    for (size_t i = 0; i < sleeves.size(); ++i) solids.push_back({"sleeve " + std::to_string(i + 1), sleeves[i]});
    const int32_t plate = build3d::extrude(plateFace, {0, 0, -1}, T);
    solids.push_back({"plate", across ? BoredAcrossRim(plate, bores) : plate});
    // The ribs run from the end disc's inner face, b9 out from the housing's face, back to that
    // face: a shaft end b9 as long as its run from the housing (b3 - b6)/2 or longer leaves them no
    // length, and the model goes without them.
    const double run = band - *b9;
    if (run > kThinnestSolidShare * std::max(*b3, *b6)) {
        int32_t rib = build3d::extrude(ribFace, {0, 0, -1}, run / std::cos(25 * kDegToRad));
        if (rib) build3d::rotate(rib, p8, 0, 25, 0);
        solids.push_back({"rib 1", rib});
        for (int i = 2; i <= 4; ++i) {
            rib = rib ? build3d::rotated(rib, q, 90, 0, 0) : 0;
            solids.push_back({"rib " + std::to_string(i), rib});
        }
    } else {
        build3d::optionalPiece("the ribs under the end disc",
                               "the shaft end V47 = " + Num(*b9) +
                                   " is not shorter than its run from the housing, (V14 - V25)/2 = " + Num(band) +
                                   ": they have no length",
                               [] { return 0; });
    }
    // The end disc is left out when its diameter gives no circle.
    if (flange && discFace) solids.push_back({"end disc", build3d::extrude(discFace, {0, 0, 1}, *b5)});
    return build3d::gatherBuilt(kName, solids, missing);
}

void CheckColouredOutlines(const RootRequest& r, const char* name) {
    // The values of the housing builder's arguments a2 .. a45, as its driver passes them.
    static const int32_t kArgs[46] = {0,  0,  64, 69, 65, 24, 40, 41, 17, 42, 16, 51, 18, 52, 53, 39,
                                      15, 56, 66, 60, 61, 67, 43, 49, 59, 25, 27, 19, 55, 22, 21, 72,
                                      48, 33, 34, 35, 36, 37, 38, 23, 68, 63, 62, 57, 26, 28};
    double a[46] = {};
    for (int k = 2; k < 46; ++k) a[k] = r.V(kArgs[k]);
    // Slots along the lower side are the views' own refusal (their ribs collapse).
    if (!(std::abs(std::sin(a[33] * kDegToRad)) > 1e-6)) return;
    colouredOutlines(name, a);
}

void IVTIGH1KT_VIEW11(int32_t point, RootRequest& r, std::string_view code) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    static const std::string s1 = build3d::styleField("solid_surface_DeepSkyBlue4", 40),
                             s2 = build3d::styleField("solid_surface_Azure3", 40),
                             white = build3d::styleField("solid_surface_White", 40);
    checkSlotAngle("IVTIGH1KT_SOLID11", r.V(33));
    CheckColouredHousing(r);
    // The end plate's outline runs V25 apart between its notches: thinner than the file's
    // precision, it is written as an invalid solid.
    RequireThickness("IVTIGH1KT_SOLID11", "the housing's width along the shaft V25", r.V(25),
                     "distance of the shaft ends' tips V14", r.V(14));
    CheckPadHoles(r, code);
    CheckFlangeHoles(r, code, "IVTIGH1KT_SOLID11_PART1");
    // The covers fill the housing's width V25 on either side of the middle plate V48 (or are left
    // out, the plate filling it).
    build3d::buildInSet("IVTIGH1KT", [&](std::string* missing) {
        const bool upper = code == "7VH" || code == " 8 " || code == "7V ";
        const bool lower = code == "7VH" || code == " 8 " || code == "7H ";
        const int32_t q1 = build3d::at(point, {0, 0, upper ? -r.V(13) : 0});
        const int32_t q2 = build3d::at(point, {0, 0, lower ? r.V(13) - r.V(14) : -r.V(14)});
        int32_t q3 = build3d::at(point, {0, 0, -(r.V(14) - r.V(25)) / 2});
        // Covers no thicker than the file holds beside the housing's other solids (a plate V48 as
        // wide as the housing V25 or wider) are left out, named, the middle plate filling V25.
        const double cover = (r.V(25) - r.V(48)) / 2;
        const bool covers = CoversHold(r);
        if (!covers)
            build3d::optionalPiece("the covers",
                                   "(V(25) - V(48))/2 = " + Num(cover) + ": the middle plate V(48) = " + Num(r.V(48)) +
                                       " fills the housing's width V(25) = " + Num(r.V(25)),
                                   [] { return 0; });
        double coverPlate = covers ? cover : 0, plateWidth = MiddlePlateWidth(r);
        int32_t one = 1;
        build3d::surfaceStyle(s1);
        for (int32_t side : {1, 2}) {
            int32_t q = side == 1 ? q1 : q2;
            int32_t end = IVTIGH1KT_SOLID11_PART1(&q, v(12), v(14), v(11), v(13), v(25), v(31), v(20), v(47),
                                                  &coverPlate, code, &side, s1, missing);
            if (end == 0) continue;
            if (side == 2) build3d::rotate(end, q2, 0, 0, 180);
            FIX_ENT(&one, &end);
            build3d::surfaceStyle(s1);
        }
        const int32_t housing =
            IVTIGH1KT_SOLID11(&q3, v(64), v(69), v(65), v(24), v(40), v(41), v(17), v(42), v(16), v(51), v(18), v(52),
                              v(53), v(39), v(15), v(56), v(66), v(60), v(61), v(67), v(43), v(49), v(59), v(25), v(27),
                              v(19), v(55), v(22), v(21), v(72), &plateWidth, v(33), v(34), v(35), v(36), v(37), v(38),
                              v(23), v(68), v(63), v(62), v(57), v(26), v(28), s1, s2, code, missing);
        build3d::surfaceStyle(white);
        return housing;
    });
}

}  // namespace tivrend::ti
