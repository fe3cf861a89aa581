// IVSYFPKT 3D. The detailed model: the rounded top edge swept along the plate's outline, the
// plate in three layers (edge level to mid-plane, the top layer inside the rounded edge, the
// lower half with the recess), the holes and the window (square, `WindowLength` both ways) through
// them, and the two bars reaching twice their height down into the plate. The simplified model:
// two bars and the plate with its window from absolute points, each turned into place about x.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "fp.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

// The bars stand V(26) - V(25) high on the plate; bars of no height (the front view draws none) are
// left out of both models with a note.
bool barsOfHeight(double TotalHeight, double PlateThickness) {
    const double e = TotalHeight - PlateThickness;
    if (e > kKernelTolerance) return true;
    build3d::optionalPiece("the bars", "V(26) - V(25) = " + Num(e) + ": no height", [] { return 0; });
    return false;
}

using namespace tivrend::build3d;

constexpr double kFilletFactor = 0.6000000238418579;

// The contour of the closed outline through the points (made before), its corners filleted by
// the radii in outline order.
int32_t outline(const std::vector<int32_t>& points, const std::vector<double>& radii) {
    const int32_t g = build3d::openGroup();
    build3d::filletCorners(build3d::closedLines(points), radii);
    closeGroup();
    return build3d::contour({g});
}

// The rounded top edge's profile: the quarter disc of radius r about F0 in the plane z = zc, over
// a strip r wide and `strip` deep below it (none for 0).
int32_t edgeProfile(int32_t O3, double x0, double yR, double yT, double zc, double r, double strip) {
    const int32_t F0 = at(O3, {x0 + r, yR, zc}), F1 = at(O3, {x0, yR, zc}), F2 = at(O3, {x0 + r, yT, zc});
    int32_t below = at(F0, {0, 0, -1}), side = at(F0, {1, 0, 0}), f0 = F0;
    const int32_t P0 = A2P_3_PNT(&f0, &below, &side, &cad);
    const int32_t g = build3d::openGroup();
    arc(r, F2, F1, P0, 0);
    if (strip > 0) {
        const int32_t G1 = at(O3, {x0, yR - strip, zc}), G0 = at(O3, {x0 + r, yR - strip, zc});
        build3d::line(F1, G1);
        build3d::line(G1, G0);
        build3d::line(G0, F2);
    } else {
        build3d::line(F1, F0);
        build3d::line(F0, F2);
    }
    closeGroup();
    return surface(build3d::contour({g}));
}

// The four hole contours at the level of the first, H, and the window's contour.
std::vector<int32_t> holeContours(int32_t H, double HD, double HW, double HL) {
    const int32_t Ch1 = build3d::contour({circle(HD / 2, placement(H, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}), 0)});
    return {Ch1, shifted(Ch1, {HW, 0, 0}), shifted(Ch1, {0, 0, -HL}), shifted(Ch1, {HW, 0, -HL})};
}

}  // namespace

int32_t IVSYFPKT_SOLID11(int32_t* origin, const FpModelValues& v, const char* style, int32_t styleLength,
                         std::string* missing) {
    const int32_t O3 = *origin;
    const double zc = -0.5 * v.PlateOffset, yT = v.PlateThickness - v.TotalHeight, PR = v.PlateRadius;
    const double yR = yT - PR, yM = 0.5 * v.PlateThickness - v.TotalHeight;
    const double pw = v.PlateWidth / 2, pl = v.PlateLength / 2, wl = v.WindowLength / 2, bw = v.BarWidth / 2;
    auto pt = [O3](double x, double y, double z) { return at(O3, {x, y, z}); };

    // The edge path round the plate, from the middle of the edge x = -pw and back to it.
    std::vector<int32_t> path{pt(-pw, yR, zc),     pt(-pw, yR, zc + pl), pt(pw, yR, zc + pl),
                              pt(pw, yR, zc - pl), pt(-pw, yR, zc - pl), pt(-pw, yR, zc)};
    int32_t six = 6;
    int32_t edgePath = PLN_PNT_LIST(&six, path.data(), &cad);
    // The upper layer between the rounded edge and the lower half, V(25)/2 - V(24) high: of no
    // height it is left out; thinner than the model's file holds a solid of the plate's size, its
    // rim is built with the rounded edge and its middle with the top layer, both reaching down
    // to the lower half.
    const double upperHeight = 0.5 * v.PlateThickness - PR;
    const double reach = std::fmax(std::fmax(pw, std::fabs(zc) + pl), v.TotalHeight);
    const bool folded = upperHeight > kKernelTolerance &&
                        upperHeight < std::fmax(0.01 * v.PlateThickness, 10 * kThinnestSolidShare * reach);
    const double fold = folded ? upperHeight : 0;
    const int32_t S1 = edgeProfile(O3, -pw, yR, yT, zc, PR, fold);
    const std::vector<int32_t> holesR =
        holeContours(pt(-v.HolePitchW / 2, yR, zc + v.HolePitchL / 2), v.HoleDia, v.HolePitchW, v.HolePitchL);

    const std::vector<int32_t> outer{path[1], path[2], path[3], path[4]};
    const std::vector<int32_t> inner{pt(-pw + PR, yR, zc + pl - PR), pt(pw - PR, yR, zc + pl - PR),
                                     pt(pw - PR, yR, zc - pl + PR), pt(-pw + PR, yR, zc - pl + PR)};
    const std::vector<int32_t> window{pt(-wl, yR, zc + wl), pt(wl, yR, zc + wl), pt(wl, yR, zc - wl),
                                      pt(-wl, yR, zc - wl)};
    const std::vector<int32_t> lower{pt(-pw, yM, zc + pl), pt(pw, yM, zc + pl), pt(pw, yM, zc - pl),
                                     pt(-pw, yM, zc - pl)};
    const double zb = zc + v.BarSpan / 2;
    const std::vector<int32_t> barTop{pt(-bw, 0, zb), pt(bw, 0, zb), pt(bw, 0, zb - v.BarLength),
                                      pt(-bw, 0, zb - v.BarLength)};
    const double a = v.RecessWidth / 2, b = v.RecessLength / 2, s = v.ArmSpan / 2 + v.ArmRadius, w = v.ArmWidth;
    const std::vector<int32_t> recess{pt(-a - w, yM, zc + s), pt(-a, yM, zc + s), pt(-a, yM, zc + b),
                                      pt(a, yM, zc + b),      pt(a, yM, zc + s),  pt(a + w, yM, zc + s),
                                      pt(a + w, yM, zc - s),  pt(a, yM, zc - s),  pt(a, yM, zc - b),
                                      pt(-a, yM, zc - b),     pt(-a, yM, zc - s), pt(-a - w, yM, zc - s)};

    const int32_t C2 = outline(outer, {PR, PR, PR, PR}), C3 = outline(inner, {0, 0, 0, 0});
    const int32_t Cw = outline(window, {v.WindowRadius, v.WindowRadius, v.WindowRadius, v.WindowRadius});
    const int32_t C4 = outline(lower, {PR, PR, PR, PR}), C5 = outline(barTop, {0, 0, 0, 0});
    // Each arm's end, V(21) wide, is rounded by 0.6 V(21) at its inner corner and 0.6 V(22) at its
    // outer one. The inner rounding also takes the arm's side beside the recess's middle, |s - b|
    // long: a shorter side ends it there (it overran the side, and the lower half came out invalid).
    // Where the two would overrun the end (V(22) above V(21)/1.5), the outer rounding takes what the
    // inner leaves, and the two meet.
    const double f1 = std::fmin(kFilletFactor * v.ArmWidth, std::fabs(s - b)),
                 f2 = std::fmin(kFilletFactor * v.ArmRadius, v.ArmWidth - f1);
    const int32_t Cr = outline(recess, {f1, 0, 0, f1, f2, f2, f1, 0, 0, f1, f2, f2});
    std::vector<int32_t> holesM;
    for (int32_t c : holesR) holesM.push_back(shifted(c, {0, PR - 0.5 * v.PlateThickness, 0}));

    // Holes inside the top layer (clear of the rounded edge all round) are holes of its faces; holes
    // reaching into the rounded edge are cut out of every layer and the edge as bores through the
    // whole plate.
    // Holes wholly beyond the plate's edge bore nothing: the model goes without them.
    const bool bored = !fpHolesMissPlate(v.PlateWidth, v.PlateLength, v.HolePitchW, v.HolePitchL, v.HoleDia);
    if (!bored)
        optionalPiece("the holes",
                      "the holes V(19) = " + Num(v.HoleDia) + " at V(13) = " + Num(v.HolePitchW) +
                          " by V(16) = " + Num(v.HolePitchL) + " lie beyond the plate V(11) = " + Num(v.PlateWidth) +
                          " by V(12) = " + Num(v.PlateLength),
                      [] { return 0; });
    const bool inTopLayer =
        bored && v.HolePitchW + v.HoleDia < v.PlateWidth - 2 * PR && v.HolePitchL + v.HoleDia < v.PlateLength - 2 * PR;
    const std::vector<int32_t> facesHoles =
        inTopLayer ? std::vector<int32_t>{holesR[0], holesR[1], holesR[2], holesR[3], Cw} : std::vector<int32_t>{Cw};
    const int32_t S2 = surface(C2, facesHoles);
    std::vector<int32_t> topHoles;
    for (int32_t c : facesHoles) topHoles.push_back(folded ? shifted(c, {0, -fold, 0}) : c);
    const int32_t S3 = surface(folded ? shifted(C3, {0, -fold, 0}) : C3, topHoles);
    // Arms running out through the plate's ends part the lower half into the pieces beside them
    // (the plate's corners V(24) on their outer sides, the holes in them) and beyond the recess's
    // middle; the arms' end roundings lie beyond the plate.
    const bool through = FpArmsThroughEnds(v.ArmSpan, v.ArmRadius, v.PlateLength);
    struct LowerPiece {
        const char* name;
        int32_t face;
        std::vector<size_t> holes;  // of holesM and the bores, by index
        bool beside;
    };
    std::vector<LowerPiece> pieces;
    if (through) {
        auto piece = [&](const char* name, const std::vector<int32_t>& points, const std::vector<double>& radii,
                         std::vector<size_t> holes, bool beside) {
            const int32_t c = outline(points, radii);
            std::vector<int32_t> loops;
            if (inTopLayer)
                for (size_t k : holes) loops.push_back(holesM[k]);
            pieces.push_back({name, surface(c, loops), holes, beside});
        };
        const std::vector<int32_t> left{pt(-pw, yM, zc + pl), pt(-a - w, yM, zc + pl), pt(-a - w, yM, zc - pl),
                                        pt(-pw, yM, zc - pl)};
        const std::vector<int32_t> right{pt(a + w, yM, zc + pl), pt(pw, yM, zc + pl), pt(pw, yM, zc - pl),
                                         pt(a + w, yM, zc - pl)};
        const std::vector<int32_t> front{pt(-a, yM, zc + pl), pt(a, yM, zc + pl), pt(a, yM, zc + b),
                                         pt(-a, yM, zc + b)};
        const std::vector<int32_t> back{pt(-a, yM, zc - b), pt(a, yM, zc - b), pt(a, yM, zc - pl), pt(-a, yM, zc - pl)};
        piece("plate's lower half beside the arms on -x", left, {0, 0, PR, PR}, {0, 2}, true);
        piece("plate's lower half beside the arms on +x", right, {PR, PR, 0, 0}, {1, 3}, true);
        piece("plate's lower half beyond the recess's middle on +z", front, {0, 0, 0, 0}, {}, false);
        piece("plate's lower half beyond the recess's middle on -z", back, {0, 0, 0, 0}, {}, false);
    }
    const int32_t S4 = through      ? 0
                       : inTopLayer ? surface(C4, {Cr, holesM[0], holesM[1], holesM[2], holesM[3]})
                                    : surface(C4, {Cr});
    const int32_t S5 = surface(C5);

    surfaceStyle({style, static_cast<size_t>(styleLength)});
    double radius = PR;
    int32_t s1 = S1;
    int32_t edge = SLD_PIPE(&edgePath, &s1, &radius, &cad);
    // An edge radius of half the plate's thickness rounds the whole upper half: the upper layer
    // between the rounding and the lower half has no height and is left out.
    const bool layered = upperHeight > kKernelTolerance && !folded;
    int32_t upper = layered  ? extrude(S2, {0, -1, 0}, upperHeight)
                    : folded ? 0
                             : optionalPiece("the plate's upper layer",
                                             "V(25)/2 - V(24) = " + Num(upperHeight) + ": no height", [] { return 0; });
    int32_t top = extrude(S3, {0, 1, 0}, PR + fold);
    int32_t bottom = through ? 0 : extrude(S4, {0, -1, 0}, 0.5 * v.PlateThickness);
    std::vector<int32_t> pieceSolids;
    for (const LowerPiece& piece : pieces)
        pieceSolids.push_back(extrude(piece.face, {0, -1, 0}, 0.5 * v.PlateThickness));
    auto cut = [&](int32_t* layer, int32_t rim, double depth) {
        if (*layer == 0) return;
        surfaceStyle({style, static_cast<size_t>(styleLength)});
        int32_t tool = extrude(surface(rim), {0, -1, 0}, depth);
        *layer = tool != 0 ? DIFFERENCE_SLD(layer, &tool, &cad) : 0;
    };
    if (bored && !inTopLayer) {
        // The bores run from a plate's thickness above its top face to as far below its bottom.
        const double above = yT + v.PlateThickness;
        const std::vector<int32_t> boreRims =
            holeContours(pt(-v.HolePitchW / 2, above, zc + v.HolePitchL / 2), v.HoleDia, v.HolePitchW, v.HolePitchL);
        for (int32_t* layer : {&edge, &upper, &top, &bottom}) {
            if (layer == &bottom && through) continue;
            for (int32_t rim : boreRims) cut(layer, rim, 3 * v.PlateThickness);
        }
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t k : pieces[i].holes) cut(&pieceSolids[i], boreRims[k], 3 * v.PlateThickness);
    }
    if (v.WindowLength > v.RecessLength || v.WindowLength > v.RecessWidth + 2 * v.ArmWidth) {
        // A window longer than the recess's middle runs on through the lower half beyond its ends, one
        // wider than the arms' outer sides beside them: cut as a prism from the plate's top face to
        // below its bottom (from the pieces it reaches, where the arms part the lower half).
        const std::vector<int32_t> prismPoints{pt(-wl, yT, zc + wl), pt(wl, yT, zc + wl), pt(wl, yT, zc - wl),
                                               pt(-wl, yT, zc - wl)};
        const int32_t Cp = outline(prismPoints, {v.WindowRadius, v.WindowRadius, v.WindowRadius, v.WindowRadius});
        if (!through) cut(&bottom, Cp, 2 * v.PlateThickness);
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].beside ? wl > a + w : wl > b) cut(&pieceSolids[i], Cp, 2 * v.PlateThickness);
    }
    std::vector<Built> solids{{"rounded edge", edge}, {"plate's top layer", top}};
    if (layered) solids.insert(solids.begin() + 1, {"plate's upper layer", upper});
    if (!through) solids.push_back({"plate's lower half", bottom});
    for (size_t i = 0; i < pieces.size(); ++i) solids.push_back({pieces[i].name, pieceSolids[i]});
    if (barsOfHeight(v.TotalHeight, v.PlateThickness)) {
        const int32_t bar = extrude(S5, {0, -1, 0}, 2.0 * (v.TotalHeight - v.PlateThickness));
        const int32_t bar2 = bar != 0 ? shifted(bar, {0, 0, v.BarLength - v.BarSpan}) : 0;
        solids.push_back({"first bar", bar});
        solids.push_back({"second bar", bar2});
    }
    return gatherBuilt("IVSYFPKT_SOLID11", solids, missing);
}

void IVSYFPKT_VIEW11(int32_t* origin, const FpModelValues& v) {
    const std::string style = styleField("solid_surface_DeepSkyBlue4", 40);
    buildInSet("IVSYFPKT ",
               [&](std::string* missing) { return IVSYFPKT_SOLID11(origin, v, style.data(), 40, missing); });
}

namespace {

// One solid of the simplified model: the rectangles (u from -hu to hu, v from v0 to v1) in the
// plane w = w0, the first outer and the others its holes, extruded along -w by the depth, turned
// 270 degrees about x through O3 and fixed.
struct Rect {
    double hu, v0, v1;
};
int32_t turnedSolid(int32_t O3, double w0, const std::vector<Rect>& rects, double depth) {
    SolidFrame frame({1, 0, 0}, {0, 0, 1}, {0, 0, w0});
    std::vector<int32_t> contours;
    for (const Rect& r : rects) {
        const int32_t Q1 = frame.point(r.hu, r.v0), Q2 = frame.point(-r.hu, r.v0), Q3 = frame.point(r.hu, r.v1),
                      Q4 = frame.point(-r.hu, r.v1);
        contours.push_back(build3d::contour(
            {build3d::line(Q3, Q1), build3d::line(Q1, Q2), build3d::line(Q2, Q4), build3d::line(Q4, Q3)}));
    }
    const int32_t face = surface(contours[0], std::vector<int32_t>(contours.begin() + 1, contours.end()));
    surfaceStyle(styleField("solid_surface_deepskyblue4", 35));
    const int32_t solid = extrude(face, frame.normal(-1), depth);
    if (solid == 0) return 0;
    rotate(solid, O3, 0.0, 270.0, 0.0);
    int32_t one = 1, id = solid;
    FIX_ENT(&one, &id);
    return solid;
}

}  // namespace

void IVSYFPKT_SOLID13(int32_t* origin, double* BarWidth, double* BarLength, double* BarSpan, double* TotalHeight,
                      double* PlateThickness, double* PlateWidth, double* PlateLength, double* WindowWidth,
                      double* WindowLength) {
    const double bw = *BarWidth / 2, BL = *BarLength, BS = *BarSpan, e = *TotalHeight - *PlateThickness;
    const double p = 0.5 * (BS - BL);
    std::string missing;
    auto note = [&](int32_t id, const char* name) {
        if (id == 0)
            missing += std::string(missing.empty() ? "" : "; ") + "IVSYFPKT_SOLID13: the " + name + " was not built";
    };
    if (barsOfHeight(*TotalHeight, *PlateThickness)) {
        note(turnedSolid(*origin, 0, {{bw, -BL / 2, BL / 2}}, e), "first bar");
        note(turnedSolid(*origin, 0, {{bw, BS - 0.5 * BL, BS - 1.5 * BL}}, e), "second bar");
    }
    note(turnedSolid(*origin, *PlateThickness - *TotalHeight,
                     {{*PlateWidth / 2, p - *PlateLength / 2, p + *PlateLength / 2},
                      {*WindowWidth / 2, p - *WindowLength / 2, p + *WindowLength / 2}},
                     *PlateThickness),
         "plate");
    CLEAR_TDB();
    if (!missing.empty()) throw PartFault(missing);
}

}  // namespace tivrend::sy
