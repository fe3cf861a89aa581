// IVSYFP2KT 3D. The detailed model: the first top plate's rounded edge swept along its outline and
// its face inside it, both copied to the second plate; the first lug with its hole and its three
// copies (the two at the far end turned half a turn about the hole's axis); the base body with the
// four holes and the octagonal opening; two middle and two side ribs. The simplified model: the
// two plates and the base as one slab with its notches, holes and opening, from absolute points.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "fillet_rules.h"
#include "fp2.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::sy::fp2 {

namespace {

using namespace tivrend::build3d;

constexpr Vec kDown{0, -1, 0};

// A copy of a solid that was built (0 stays 0: the kernel takes no identifier 0).
int32_t shiftedCopy(int32_t solid, Vec d) { return solid != 0 ? shifted(solid, d) : 0; }
// The lug turned half a turn about the vertical axis through H, then moved by d.
int32_t turnedLug(int32_t lug, int32_t H, Vec d) {
    if (lug == 0) return 0;
    int32_t copy = rotated(lug, H, 0.0, 0.0, 180.0);
    SHIFT_DISPLACEMENT_ENT(&copy, &d.x, &d.y, &d.z);
    return copy;
}

// The group of the lines between consecutive points (open), with fillets of the radius at the
// corners whose index (1-based, the corner at the end of line i) is listed.
int32_t filletedPath(const std::vector<int32_t>& points, const std::vector<int>& corners,
                     const std::vector<double>& radii) {
    const int32_t g = build3d::openGroup();
    std::vector<int32_t> lines;
    for (size_t i = 0; i + 1 < points.size(); ++i) lines.push_back(build3d::line(points[i], points[i + 1]));
    for (size_t i = 0; i < corners.size(); ++i)
        build3d::fillet(lines[static_cast<size_t>(corners[i] - 1)], lines[static_cast<size_t>(corners[i])], radii[i]);
    closeGroup();
    return g;
}
// The base's fillet V(28) at B2, between the slanted edge from B8 and the lug's end: where the
// edge is shorter than the fillet's take, r / tan of half the corner's angle, the fillet shrinks to
// just short of the edge's length (none below the kernel's tolerance).
double slantFilletRadius(const Values& v) {
    const double bl = 0.5 * v.BaseLength, ls = 0.5 * v.LugStart, bm = 0.5 * v.BaseMidLength;
    const double slope = (0.5 * v.BaseWidth - 0.5 * v.LugSpanOuter) / (bl - ls);
    const double dx = -0.5 * v.LugSpanInner + 0.5 * v.NotchWidth + (bm - ls) * slope, dz = bm - bl;
    const double length = std::hypot(dx, dz);
    const double angle = length > 0 ? std::acos(std::clamp(dx / length, -1.0, 1.0)) : 0.0;
    const double halfTan = std::tan(0.5 * angle);
    if (!(angle > 0) || v.BaseRadius / halfTan < length) return v.BaseRadius;
    const double r = length * halfTan * (1 - 1e-6);
    return r > kKernelTolerance ? r : 0.0;
}

int32_t filletedPath(const std::vector<int32_t>& points, const std::vector<int>& corners, double radius) {
    return filletedPath(points, corners, std::vector<double>(corners.size(), radius));
}

// The plates are TopThickness thick (and their top edge rounded by it in model 11): none leaves
// them no volume.
void fp2CheckPlateThickness(const char* routine, double t) {
    if (!(t > 0)) Refuse(routine, "the plates' thickness V(37) = " + Num(t) + " must be greater than 0");
}

}  // namespace

int32_t solid11(int32_t O3, const Values& v, const std::string& style, std::string* missing) {
    const double t = v.TopThickness, xb = v.xb(), tw = 0.5 * v.TopWidth, tl = 0.5 * v.TopLength;
    auto pt = [O3](double x, double y, double z) { return at(O3, {x, y, z}); };
    auto B = [&](double dx, double z) { return pt(xb + dx, -t, z); };

    // The edge path: the plate's outline inset by t at the top face, overlapping itself by 1.0.
    std::vector<int32_t> path{pt(-tw + t, 0, 0),     pt(-tw + t, 0, -tl + t), pt(tw - t, 0, -tl + t),
                              pt(tw - t, 0, tl - t), pt(-tw + t, 0, tl - t),  pt(-tw + t, 0, -1.0)};
    int32_t six = 6;
    int32_t edgePath = PLN_PNT_LIST(&six, path.data(), &cad);
    const int32_t F0 = pt(-tw + t, -t, 0), F1 = pt(-tw, -t, 0), F2 = pt(-tw + t, 0, 0);

    const double bl = 0.5 * v.BaseLength, ls = 0.5 * v.LugStart, le = 0.5 * v.LugEnd, bm = 0.5 * v.BaseMidLength;
    const double bw = 0.5 * v.BaseWidth, nw = 0.5 * v.NotchWidth;
    const int32_t B1 = B(-0.5 * v.LugSpanOuter, -bl), B2 = B(-0.5 * v.LugSpanInner, -bl), B3 = B(-nw, -ls);
    const int32_t B4 = B(-nw, -le), B5 = B(-bw, -le), B6 = B(-bw, -ls), B7 = B(0, -bm);
    const double slope = (bw - 0.5 * v.LugSpanOuter) / (bl - ls);
    const int32_t B8 = B(-nw - (bm - ls) * slope, -bm), B9 = B(-bw, 0);
    const int32_t H = B(-v.HoleOffsetX, -0.5 * v.HolePitchZ);
    const double os = 0.5 * v.OpeningSize, of = 0.5 * v.OpeningFlat;
    const int32_t Q1 = B(0, -os), Q2 = B(-of, -os), Q3 = B(-os, -of), Q4 = B(-os, 0);
    // The middle ribs from the notch's bottom (or the base's end where the notch is none) to
    // BaseDepth - BaseMidLength/2.
    const double li = 0.5 * v.LugSpanInner, zd = v.BaseDepth - bm, re = v.ribEnd();
    const int32_t M1 = B(-li, -re), M2 = B(li, -re), M3 = B(li, zd), M4 = B(-li, zd);
    const double zs = le + v.BaseRadius, xs = -bw + v.SideRibWidth;
    const int32_t S1 = B(-bw, -zs), S2 = B(-bw, zs), S3 = B(xs, zs), S4 = B(xs, -zs);
    const int32_t Z0 = pt(0, -t, 0), Z1 = B(0, 0), Z2 = B(0, xb);

    // The profile of the rounded edge: the quarter disc of radius t about F0 in the plane z = 0.
    int32_t below = at(F0, {0, 0, -1}), side = at(F0, {1, 0, 0}), f0 = F0;
    const int32_t P0 = A2P_3_PNT(&f0, &below, &side, &cad);
    // Holes across the base's ends are cut out of the lugs and the base by cylinders; holes beyond
    // them are none.
    const HoleAtEnd end = holeAtEnd(v);
    const int32_t hole =
        end == HoleAtEnd::inside ? circle(0.5 * v.BoreDia, placement(H, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}), 0) : 0;
    const int32_t Lx = build3d::line(Z0, Z1), Lz = build3d::line(Z1, Z2);

    const int32_t Gp = build3d::openGroup();
    arc(t, F2, F1, P0, 0);
    build3d::line(F1, F0);
    build3d::line(F0, F2);
    closeGroup();
    const double tr = v.TopRadius, br = v.BaseRadius, orr = v.OpeningRadius;
    const int32_t Si = filletedSurface({path[1], path[2], path[3], path[4]}, {tr, tr, tr, tr});
    const int32_t Gl = build3d::openGroup();
    build3d::filletCorners(build3d::closedLines({B1, B2, B3, B4, B5, B6}), {br, 0, br, br, 0, br});
    closeGroup();
    // Without a notch the quarter runs from the base's end on the axis along the end to B1.
    const int32_t Gb = v.notched() ? filletedPath({B7, B8, B2, B1, B6, B9}, {2, 3}, {slantFilletRadius(v), br})
                                   : filletedPath({B(0, -bl), B1, B6, B9}, {1}, {br});
    const int32_t Gb1 = mirrored(Gb, Lx), Gb2 = mirrored(Gb, Lz), Gb3 = mirrored(Gb2, Lx);
    const int32_t Go = filletedPath({Q1, Q2, Q3, Q4}, {1, 2}, orr);
    const int32_t Go1 = rotated(Go, Z1, 0.0, 0.0, 90.0), Go2 = rotated(Go1, Z1, 0.0, 0.0, 90.0);
    const int32_t Go3 = rotated(Go2, Z1, 0.0, 0.0, 90.0);
    const int32_t Gm = polygonGroup({M1, M2, M3, M4}), Gs = polygonGroup({S1, S2, S3, S4});

    const int32_t Cp = build3d::contour({Gp}), Cl = build3d::contour({Gl}), Cb = build3d::contour({Gb, Gb1, Gb2, Gb3});
    const int32_t Cm = build3d::contour({Gm}), Cs = build3d::contour({Gs});
    std::vector<int32_t> lugHoles, baseHoles;
    if (hole != 0) {
        const int32_t Ch1 = build3d::contour({hole});
        const int32_t Ch2 = mirrored(Ch1, Lx), Ch3 = mirrored(Ch1, Lz), Ch4 = mirrored(Ch3, Lx);
        lugHoles = {Ch1};
        baseHoles = {Ch1, Ch2, Ch3, Ch4};
    }
    const int32_t Co = build3d::contour({Go, Go1, Go2, Go3});
    baseHoles.push_back(Co);
    const int32_t Sp = surface(Cp), Sl = surface(Cl, lugHoles);
    const int32_t Sb = surface(Cb, baseHoles), Sm = surface(Cm), Ss = surface(Cs);

    surfaceStyle(style);
    double radius = tr;
    int32_t sp = Sp;
    const int32_t edge = SLD_PIPE(&edgePath, &sp, &radius, &cad);
    const int32_t face = extrude(Si, kDown, t);
    const double pitch = v.TopWidth + v.TopGap, ribDepth = v.LugDepth - v.RibClearance;
    int32_t lug = extrude(Sl, kDown, v.LugDepth);
    int32_t base = extrude(Sb, kDown, v.BaseDepth);
    if (end == HoleAtEnd::across) {
        // One cylinder from above the lug's top face through both, at H and its mirror images.
        const double ox = 2 * v.HoleOffsetX, oz = v.HolePitchZ;
        const int32_t top =
            build3d::contour({circle(0.5 * v.BoreDia, placement(H, {0, 1, 0}, {0, 1, 0}, {1, 0, 0}), 0)});
        const int32_t cylinder = extrude(surface(top), kDown, std::max(v.LugDepth, v.BaseDepth) + 2);
        auto cut = [](int32_t& id, int32_t tool) { id = id == 0 || tool == 0 ? 0 : DIFFERENCE_SLD(&id, &tool, &cad); };
        cut(lug, cylinder);
        for (Vec d : {Vec{0, 0, 0}, Vec{ox, 0, 0}, Vec{0, 0, oz}, Vec{ox, 0, oz}})
            cut(base, d.x == 0 && d.z == 0 ? cylinder : shiftedCopy(cylinder, d));
    }
    const int32_t rib = extrude(Sm, kDown, ribDepth), sideRib = extrude(Ss, kDown, ribDepth);
    return gatherBuilt("IVSYFP2KT_SOLID11",
                       {{"first plate's rounded edge", edge},
                        {"first plate's face", face},
                        {"second plate's rounded edge", shiftedCopy(edge, {pitch, 0, 0})},
                        {"second plate's face", shiftedCopy(face, {pitch, 0, 0})},
                        {"first lug", lug},
                        {"second lug", shiftedCopy(lug, {v.HolePitchX, 0, 0})},
                        {"third lug", turnedLug(lug, H, {0, 0, v.HolePitchZ})},
                        {"fourth lug", turnedLug(lug, H, {v.HolePitchX, 0, v.HolePitchZ})},
                        {"base", base},
                        {"first middle rib", rib},
                        {"second middle rib", shiftedCopy(rib, {0, 0, re - zd})},
                        {"first side rib", sideRib},
                        {"second side rib", shiftedCopy(sideRib, {v.BaseWidth - v.SideRibWidth, 0, 0})}},
                       missing);
}

namespace {

// The base's slanted edge runs from the notch's bottom (B8: V(15)/2 out, shifted along the lug
// flank's slope (V(11) - V(13)) / (V(12) - V(19)) to the base's middle length) to the lugs' inner
// span at the base's end (B2); a wide base slants it through the bolt hole, which the kernel cannot
// cut out of the base, or so far that its corner with the lug's end at B2 is too sharp for the
// base's fillet there.
void checkSlantClearsHole(const Values& v) {
    const double bl = 0.5 * v.BaseLength, ls = 0.5 * v.LugStart, bm = 0.5 * v.BaseMidLength;
    const double slope = (0.5 * v.BaseWidth - 0.5 * v.LugSpanOuter) / (bl - ls);
    const double x8 = -0.5 * v.NotchWidth - (bm - ls) * slope, z8 = -bm, x2 = -0.5 * v.LugSpanInner, z2 = -bl;
    const double hx = -v.HoleOffsetX, hz = -0.5 * v.HolePitchZ;
    if (!v.notched()) return;  // no notch, no slanted edge: the base runs whole along its end
    // The hole's distance from the edge along the base's middle length (from x = 0 to B8) and from
    // the slanted edge (B8 to B2).
    auto distance = [hx, hz](double xa, double za, double xb, double zb) {
        const double ex = xb - xa, ez = zb - za, e2 = ex * ex + ez * ez;
        const double t = e2 > 0 ? std::clamp(((hx - xa) * ex + (hz - za) * ez) / e2, 0.0, 1.0) : 0.0;
        return std::hypot(hx - (xa + t * ex), hz - (za + t * ez));
    };
    const double dx = x2 - x8, dz = z2 - z8, length2 = dx * dx + dz * dz;
    const std::string slant = "the base's slanted edge from x = " + Num(x8) +
                              " (V(15)/2 and the lug flanks' slope (V(11) - V(13)) / (V(12) - V(19)) = " + Num(slope) +
                              ") to the lugs' inner span V(14)/2";
    // The corner B8 on its own side of the axis (x <= 0): beyond it the quarter's outline crosses
    // its mirror image and the base is not built.
    if (!(x8 <= 0))
        Refuse("IVSYFP2KT_SOLID11", slant + " starts past the axis: the notch's bottom V(27)/2 = " + Num(bm) +
                                        " before the lugs' start V(19)/2 = " + Num(ls) + " turns it across");
    if (holeAtEnd(v) != HoleAtEnd::beyond &&
        !(std::min(distance(0, z8, x8, z8), distance(x8, z8, x2, z2)) > 0.5 * v.BoreDia))
        Refuse("IVSYFP2KT_SOLID11", slant + " runs through the bolt hole V(17) = " + Num(v.BoreDia) +
                                        " at V(18) = " + Num(v.HoleOffsetX) + ", V(23)/2 = " + Num(0.5 * v.HolePitchZ));
    // The corner at B2 between the slanted edge (back towards B8) and the lug's end (outwards, along -x).
    const double end = 0.5 * (v.LugSpanOuter - v.LugSpanInner), slantLength = std::sqrt(length2);
    const double angle = slantLength > 0 ? std::acos(std::clamp(dx / slantLength, -1.0, 1.0)) : 0.0;
    const double take = angle > 0 ? v.BaseRadius / std::tan(0.5 * angle) : HUGE_VAL;
    // A slanted edge shorter than the fillet's take holds it shrunk (slantFilletRadius); one of no
    // length leaves the corner none.
    if (!(take < end && slantLength > kKernelTolerance))
        Refuse("IVSYFP2KT_SOLID11", slant + " meets the lug's end V(13)/2 - V(14)/2 = " + Num(end) + " at " +
                                        Num(angle / kDegToRad) +
                                        " degrees, too sharp for the fillet V(28) = " + Num(v.BaseRadius));
    // The lug's end also holds the fillet V(28) at its outer corner B1, towards the lug's flank from
    // V(13)/2 at the base's end to V(11)/2 at the lugs' start: the two fillets must not meet on it.
    const double fx = 0.5 * (v.LugSpanOuter - v.BaseWidth), fz = bl - ls, flank = std::hypot(fx, fz);
    const double outer = flank > 0 ? std::acos(std::clamp(fx / flank, -1.0, 1.0)) : 0.0;
    const double takes = slantFilletRadius(v) / std::tan(0.5 * angle) + v.BaseRadius / std::tan(0.5 * outer);
    if (!(takes < end))
        Refuse("IVSYFP2KT_SOLID11", slant + " meets the lug's end V(13)/2 - V(14)/2 = " + Num(end) + " at " +
                                        Num(angle / kDegToRad) +
                                        " degrees: its fillet there and the one at the "
                                        "lug's outer corner, V(28) = " +
                                        Num(v.BaseRadius) + ", take " + Num(takes) + " of it");
}

// The bolt hole V(17) at V(18), V(23)/2 lies inside its lug, clear of each of its sides (the lug's
// face is cut with the hole inside its outline; a hole across a side left every lug and the base
// unbuilt, naming no value): its end at the base's end V(12)/2 from V(13)/2 to V(14)/2, its inner
// flank to the notch V(15)/2 at the lugs' start V(19)/2, its sides along the notch and the base's
// width to its inner end V(20)/2, and its outer side from V(11)/2 back to V(13)/2.
void checkHoleInLug(const Values& v) {
    struct Side {
        const char* name;
        double xa, za, xb, zb;
    };
    const double bl = 0.5 * v.BaseLength, ls = 0.5 * v.LugStart, le = 0.5 * v.LugEnd, bw = 0.5 * v.BaseWidth;
    const double nw = 0.5 * v.NotchWidth, lo = 0.5 * v.LugSpanOuter, li = 0.5 * v.LugSpanInner;
    const double hx = -v.HoleOffsetX, hz = -0.5 * v.HolePitchZ, r = 0.5 * v.BoreDia;
    const Side sides[] = {{"end V(12)/2", -lo, -bl, -li, -bl},
                          {"inner flank from V(14)/2 to V(15)/2", -li, -bl, -nw, -ls},
                          {"side along the notch V(15)/2", -nw, -ls, -nw, -le},
                          {"inner end V(20)/2", -nw, -le, -bw, -le},
                          {"side along the base's width V(11)/2", -bw, -le, -bw, -ls},
                          {"outer side from V(11)/2 to V(13)/2", -bw, -ls, -lo, -bl}};
    // A hole beyond the base's end is none; one across it notches the end (checkHoleAtEnd).
    const HoleAtEnd end = holeAtEnd(v);
    if (end == HoleAtEnd::beyond) return;
    for (const Side& e : sides) {
        if (end == HoleAtEnd::across && &e == &sides[0]) continue;
        const double ex = e.xb - e.xa, ez = e.zb - e.za, e2 = ex * ex + ez * ez;
        const double t = e2 > 0 ? std::clamp(((hx - e.xa) * ex + (hz - e.za) * ez) / e2, 0.0, 1.0) : 0.0;
        const double d = std::hypot(hx - (e.xa + t * ex), hz - (e.za + t * ez));
        if (!(d > r))
            Refuse("IVSYFP2KT", "the bolt hole V(17) = " + Num(v.BoreDia) + " at V(18) = " + Num(v.HoleOffsetX) +
                                    ", V(23)/2 = " + Num(-hz) + " lies " + Num(d) + " from the lug's " + e.name +
                                    ": it must lie inside the lug, clear of its sides");
    }
    // Clear of every side, the hole lies wholly inside the lug or wholly outside it: its centre
    // (one across the end taken onto the end) inside the lug's outline.
    const double cz = end == HoleAtEnd::across ? std::max(hz, -bl) : hz;
    bool inside = false;
    for (size_t i = 0, n = std::size(sides); i < n; ++i) {
        const Side& e = sides[i];
        if ((e.za > cz) != (e.zb > cz) && hx < e.xa + (cz - e.za) * (e.xb - e.xa) / (e.zb - e.za)) inside = !inside;
    }
    if (!inside)
        Refuse("IVSYFP2KT", "the bolt hole V(17) = " + Num(v.BoreDia) + " at V(18) = " + Num(v.HoleOffsetX) +
                                ", V(23)/2 = " + Num(-hz) +
                                " lies outside the lug: it must lie inside it, between its inner flank and side "
                                "(V(14)/2, V(15)/2) and its outer side (V(13)/2, V(11)/2)");
}

// The lug's inner end and outer side between its start and its end, (V(19) - V(20))/2 long, are
// rounded by V(28) at the end's square corners: a longer radius crosses the start's corner and the
// lugs are not built.
void checkLugSide(const Values& v) {
    requireFilletsWithin("IVSYFP2KT_SOLID11", 28, v.BaseRadius, "(V(19) - V(20))/2", 0.5 * (v.LugStart - v.LugEnd),
                         "they round the lugs' inner ends at the sides from the lugs' start V(19)/2 to their end "
                         "V(20)/2 and would run past them");
}

}  // namespace

void model11(int32_t O3, const Values& v) {
    // Refused before the set is opened: the base's corner B8 follows the lug flank's slope, which
    // divides by BaseLength - LugStart.
    if (v.BaseLength == v.LugStart)
        Refuse("IVSYFP2KT_SOLID11",
               "the base length BaseLength = " + Num(v.BaseLength) + " must differ from LugStart = " + Num(v.LugStart));
    fp2CheckPlateThickness("IVSYFP2KT_SOLID11", v.TopThickness);
    checkOpening("IVSYFP2KT_SOLID11", v);
    const std::string style = styleField("solid_surface_DeepSkyBlue4", 40);
    buildInSet("IVSYFP2KT ", [&](std::string* missing) { return solid11(O3, v, style, missing); });
}

namespace {

// The closed outline through the frame points (u, v): its contour.
int32_t frameOutline(SolidFrame& f, const std::vector<std::pair<double, double>>& uv) {
    std::vector<int32_t> points;
    for (auto [u, w] : uv) points.push_back(f.point(u, w));
    return build3d::contour(build3d::closedLines(points));
}

// One solid of the simplified model: the outline with its holes extruded along the frame's -z.
int32_t slab(SolidFrame& f, int32_t outline, std::vector<int32_t> holes, double depth) {
    const int32_t face = surface(outline, std::move(holes));
    surfaceStyle(styleField("solid_surface_deepskyblue4", 35));
    return extrude(face, f.normal(-1), depth);
}

// A top plate centred at x along the row.
int32_t plate(double x, const Values& v) {
    SolidFrame f({0, 0, 1}, {0, 1, 0}, {x, 0, 0});
    const double l = 0.5 * v.TopLength, w = 0.5 * v.TopWidth;
    return slab(f, frameOutline(f, {{l, w}, {l, -w}, {-l, -w}, {-l, w}}), {}, v.TopThickness);
}

// The simplified base's four bolt holes V(17), at V(16)/2 across and V(23)/2 along, are cut out
// of the slab: each lies inside its outline (within the base's side V(11)/2 and end V(12)/2) and
// clear of the notches V(15) wide that run in from the ends to V(27)/2.
void checkBaseHoles(const Values& v) {
    const double r = 0.5 * v.BoreDia, x = 0.5 * v.HolePitchX, z = 0.5 * v.HolePitchZ;
    // Holes across or beyond the base's ends are checked with the lugs' ends (checkHoleAtEnd).
    if (holeAtEnd(v) != HoleAtEnd::inside) return;
    const bool inside = x + r < 0.5 * v.BaseWidth && z + r < 0.5 * v.BaseLength;
    const bool clearOfNotch = x - r > 0.5 * v.NotchWidth || z + r < 0.5 * v.BaseMidLength;
    if (!(inside && clearOfNotch))
        Refuse("IVSYFP2KT_SOLID13", "the base's holes V(17) = " + Num(v.BoreDia) + " at V(16)/2 = " + Num(x) +
                                        " across and V(23)/2 = " + Num(z) +
                                        " along must lie inside the base (V(11)/2 = " + Num(0.5 * v.BaseWidth) +
                                        ", V(12)/2 = " + Num(0.5 * v.BaseLength) +
                                        ") and clear of its notches (V(15)/2 = " + Num(0.5 * v.NotchWidth) +
                                        " from V(27)/2 = " + Num(0.5 * v.BaseMidLength) + " on)");
}

int32_t baseSlab(const Values& v) {
    SolidFrame f({0, 0, 1}, {0, 1, 0}, {v.xb(), -v.TopThickness, 0});
    const double z = 0.5 * v.HolePitchZ, x = 0.5 * v.HolePitchX;
    const HoleAtEnd end = holeAtEnd(v);
    std::vector<int32_t> holes;
    if (end == HoleAtEnd::inside)
        for (auto [u, w] : {std::pair{z, x}, {z, -x}, {-z, -x}, {-z, x}})
            holes.push_back(build3d::contour({f.circle(v.BoreDia, u, w, 1)}));
    const double bl = 0.5 * v.BaseLength, bw = 0.5 * v.BaseWidth, bm = 0.5 * v.BaseMidLength;
    const double nw = 0.5 * v.NotchWidth;
    // A notch of no width, or whose bottom lies at or past the base's end, is none: the base is the
    // whole rectangle.
    const int32_t outline = nw == 0 || !v.notched() ? frameOutline(f, {{bl, bw}, {bl, -bw}, {-bl, -bw}, {-bl, bw}})
                                                    : frameOutline(f, {{bl, bw},
                                                                       {bl, nw},
                                                                       {bm, nw},
                                                                       {bm, -nw},
                                                                       {bl, -nw},
                                                                       {bl, -bw},
                                                                       {-bl, -bw},
                                                                       {-bl, -nw},
                                                                       {-bm, -nw},
                                                                       {-bm, nw},
                                                                       {-bl, nw},
                                                                       {-bl, bw}});
    const double s = 0.5 * v.OpeningSize, o = 0.5 * v.OpeningFlat;
    const int32_t opening = frameOutline(f, {{-s, -o}, {-s, o}, {-o, s}, {o, s}, {s, o}, {s, -o}, {o, -s}, {-o, -s}});
    holes.insert(holes.begin(), opening);
    int32_t base = slab(f, outline, holes, v.LugDepth);
    if (end == HoleAtEnd::across) {
        // Holes across the ends are cut out by cylinders from above the slab through it.
        SolidFrame g({0, 0, 1}, {0, 1, 0}, {v.xb(), -v.TopThickness + 1, 0});
        for (auto [u, w] : {std::pair{z, x}, {z, -x}, {-z, -x}, {-z, x}}) {
            int32_t cylinder = slab(g, build3d::contour({g.circle(v.BoreDia, u, w, 1)}), {}, v.LugDepth + 2);
            base = base == 0 || cylinder == 0 ? 0 : DIFFERENCE_SLD(&base, &cylinder, &cad);
        }
    }
    return base;
}

}  // namespace

void model13(const Values& v) {
    fp2CheckPlateThickness("IVSYFP2KT_SOLID13", v.TopThickness);
    checkOpening("IVSYFP2KT_SOLID13", v);
    std::string missing;
    const int32_t second = plate(v.TopWidth + v.TopGap, v);
    const int32_t base = baseSlab(v);
    const int32_t first = plate(0, v);
    int32_t group =
        gatherBuilt("IVSYFP2KT_SOLID13", {{"second plate", second}, {"base", base}, {"first plate", first}}, &missing);
    int32_t one = 1;
    if (group != 0) FIX_ENT(&one, &group);
    CLEAR_TDB();
    if (!missing.empty()) throw PartFault(missing);
}

void checkShape(const Values& v) {
    checkHoleAtEnd("IVSYFP2KT", v);
    checkHoleInLug(v);
    checkSlantClearsHole(v);
    checkLugSide(v);
    checkBaseHoles(v);
}

}  // namespace tivrend::sy::fp2
