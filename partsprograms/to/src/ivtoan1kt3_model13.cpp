// The simplified model of IVTOAN1KT3 in one fixed colour, from absolute points: the cylinder
// beside the housing, the housing block less the foot holes of the variant code, the hub, a
// D-shaped flange on each face (holed when the code asks for it) and four rib blocks between the
// housing faces and the flanges.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tivrend/constants.h"
#include "tivrend/values.h"
#include "to_construction.h"
#include "to_flange_holes.h"
#include "to_models.h"

namespace tivrend::to {

using build3d::SolidFrame;

namespace {

constexpr double kCylinderX = 54.599998474121094;  // 54.6

}  // namespace

int32_t IVTOAN1KT3_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, const char* codeText, int32_t codeLength, std::string* missing) {
    const char* model = "IVTOAN1KT3_SOLID13";
    // The rib blocks end on the flange circle at the distance a27 from its centre, its flat at a28.
    const double r = *a22 / 2;
    if (*a27 > r)
        Refuse(model,
               "the rib blocks' thickness V(22) = " + Num(*a27) + " must not exceed the flange radius " + Num(r));
    RequireCornerStep(model, *a15);
    const VariantCode code(codeText, codeLength);
    const bool frontHoled = code.isAnyOf({"8", "7V", "7VH"}), backHoled = code.isAnyOf({"8", "7H", "7VH"});
    const bool topHoles = code.isAnyOf({"6O", "6UO", "8"}), bottomHoles = code.isAnyOf({"6U", "6UO", "8"});
    const double zC = -*a13 / 2, s = std::sin(kRad45) * *a23 / 2;
    // A flat at the flange's radius or beyond it cuts nothing: the flange is a full disc.
    const bool flattened = FlangeFace{r, *a28}.flattened();
    const double w = std::sqrt(r * r - *a27 * *a27), c = flattened ? std::sqrt(r * r - *a28 * *a28) : 0;

    // The cylinder: 56 across, from the front flange face to 76 below the mid-plane.
    SolidFrame cylinderFrame({1, 0, 0}, {0, 0, 1}, {kCylinderX, 9, -*a17});
    const int32_t cylinder =
        extrudeSimplified(cylinderFrame, circleArea(cylinderFrame.circle(56, 0, 0)), -1, *a13 / 2 + 76 - *a17);
    // The housing block over the bosses and the right end.
    SolidFrame housingFrame({1, 0, 0}, {0, 0, 1}, {0, 0, -(*a13 - *a1) / 2});
    const double bl = -*a11 - *a12 / 2, br = *a12 / 2 - *a11;  // the left boss's sides
    const double low = *a3 - *a4, high = *a2 - *a14;           // the 45-degree steps
    // Lower steps between the bosses that meet before they reach V(39) meet at the axis.
    std::vector<UV> outline = {{-*a5, -*a4}, {bl - low, -*a4}, {bl, -*a3}, {br, -*a3}};
    if (br + low < -br - low)
        outline.insert(outline.end(), {{br + low, -*a4}, {-br - low, -*a4}});
    else
        outline.push_back({0, -*a3 - br});
    outline.insert(outline.end(), {{-br, -*a3},
                                   {-bl, -*a3},
                                   {*a8 - *a6, -*a7},
                                   {*a8, -*a7},
                                   {*a8, *a9},
                                   {*a8 - 16, *a9},
                                   {*a8 - *a15, *a9 - (*a15 - 16)},
                                   {*a8 - *a15, *a14 + 2},
                                   {-bl + high, *a14},
                                   {-bl, *a2},
                                   {-br, *a2}});
    // Upper steps between the bosses, V(37) - V(47) across down to V(43), that would cross before
    // the axis meet at it.
    if (br + high < -br - high)
        outline.insert(outline.end(), {{-br - high, *a10}, {br + high, *a10}});
    else
        outline.push_back({0, *a2 + (*a10 - *a2) * (-br / high)});
    outline.insert(outline.end(), {{br, *a2}, {bl, *a2}, {-*a5, *a2 - *a16}});
    const int32_t housingArea = frameLoopArea(housingFrame, outline);
    const int32_t block = extrudeSimplified(housingFrame, housingArea, -1, *a1);
    // The foot holes: cylinders 0.1 longer than the hole, through the top or the bottom face;
    // the first top one is made for every code.
    auto footHole = [&](double x, double y, double z, double sign) {
        SolidFrame f({0, 0, 1}, {0, 1, 0}, {x, y, z});
        return extrudeSimplified(f, circleArea(f.circle(*a18, 0, 0)), sign, *a21 + kSingle0p1);
    };
    const double xh = *a20 / 2, zh = *a19 / 2;
    const UV feet[] = {{-xh, zC - zh}, {-xh, zC + zh}, {xh, zC - zh}, {xh, zC + zh}};
    std::vector<int32_t> cutters;
    const int32_t firstTop = footHole(feet[0].u, *a2 - *a21, feet[0].v, 1);
    if (topHoles) {
        cutters.push_back(firstTop);
        for (int i = 1; i < 4; ++i) cutters.push_back(footHole(feet[i].u, *a2 - *a21, feet[i].v, 1));
    }
    if (bottomHoles)
        for (const UV& p : feet) cutters.push_back(footHole(p.u, *a21 - *a3, p.v, -1));
    int32_t housing = block;
    for (int32_t cutter : cutters) housing = differenceSimplified(housing, cutter);
    // The hub.
    SolidFrame hubFrame({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    const int32_t hub = extrudeSimplified(hubFrame, circleArea(hubFrame.circle(*a24, 0, 0)), -1, *a13);
    // The flanges: the disc with its flat at y = -a28, the holes on the diagonals when the code
    // asks for them (holes of no diameter are none).
    auto flange = [&](bool holed, double z, double sign, bool frontLine) {
        SolidFrame f({1, 0, 0}, {0, 0, 1}, {0, 0, z});
        int32_t outline = 0;
        if (flattened) {
            const int32_t R = f.point(c, -*a28), L = f.point(-c, -*a28);
            const int32_t chord = frontLine ? build3d::line(R, L) : build3d::line(L, R);
            outline = build3d::contour({chord, f.arc(0, 0, R, L, 1)});
        } else {
            outline = build3d::contour({f.circle(2 * r, 0, 0)});
        }
        std::vector<int32_t> holes, cutters;
        std::vector<FaceHole> across;
        // A hole that reaches past the flange's edge or its flat is cut from the body, a notch
        // through the edge; one wholly beyond it is left out.
        const FlangeFace face{r, *a28};
        const std::vector<UV> centres = {{s, -s}, {-s, s}, {s, s}, {-s, -s}};
        const bool within = std::all_of(centres.begin(), centres.end(), [&](UV p) {
            return HoleWithinFace({p.u, p.v, *a25 / 2}, face, true);
        });
        if (holed && *a25 > 0 && within) {
            const int32_t h1 = f.circle(*a25, s, -s), h2 = f.circle(*a25, -s, s), h3 = f.circle(*a25, s, s),
                          h4 = f.circle(*a25, -s, -s);
            holes = {h2, h3, h4, h1};
        } else if (holed && *a25 > 0) {
            for (UV p : centres) {
                if (HoleWithinFace({p.u, p.v, *a25 / 2}, face, true)) {
                    holes.push_back(f.circle(*a25, p.u, p.v));
                    continue;
                }
                if (!HoleBeyondFace({p.u, p.v, *a25 / 2}, face)) across.push_back({p.u, p.v, *a25 / 2});
            }
            // The holes across the edge notch the outline itself where it can take them; otherwise
            // they are cut from the body.
            if (!across.empty()) {
                std::vector<FaceHole> inside;
                if (const std::vector<UV> notched = NotchedOutline(face, across, &inside); !notched.empty()) {
                    for (const FaceHole& h : inside) holes.push_back(f.circle(2 * h.r, h.x, h.y));
                    return extrudeSimplified(f, frameLoopArea(f, notched, holes), sign, *a13 / 2);
                }
                for (const FaceHole& h : across) {
                    SolidFrame cut({1, 0, 0}, {0, 0, 1}, {0, 0, z - sign});
                    cutters.push_back(
                        extrudeSimplified(cut, circleArea(cut.circle(2 * h.r, h.x, h.y)), sign, *a13 / 2 + 2));
                }
            }
        }
        const int32_t body = extrudeSimplified(f, build3d::surface(outline, contoursOf(holes)), sign, *a13 / 2);
        if (cutters.empty()) return body;
        setSimplifiedStyle();
        return cutNotches(body, cutters);
    };
    const int32_t front = flange(frontHoled, -*a17, -1, true);
    const int32_t back = flange(backHoled, *a17 - *a13, 1, false);
    // The rib blocks between the housing faces and the flanges.
    SolidFrame acrossX({0, 0, 1}, {0, 1, 0}, {0, -*a27 / 2, zC}), acrossY({0, 0, 1}, {1, 0, 0}, {-*a27 / 2, 0, zC});
    const double uF = *a13 / 2 - *a17 - *a29, uB = *a17 - *a13 / 2 + *a29, h = *a1 / 2, half = *a26 / 2;
    std::vector<build3d::Built> solids = {{"cylinder", cylinder},
                                          {"housing block", housing},
                                          {"hub", hub},
                                          {"front flange", front},
                                          {"back flange", back}};
    // Each block runs from V(15) inside its flange to the housing face V(18)/2 from the mid-plane:
    // where the housing faces stand just there, the blocks have no length (the housing block meets
    // the flanges themselves) and the model goes without them.
    if (std::fabs(uF - h) < kKernelTolerance) {
        build3d::optionalPiece("the four rib blocks",
                               "their length V(17)/2 - V(14) - V(15) - V(18)/2 = " + Num(uF - h) +
                                   ", with V(14) = " + Num(*a17) + ", V(15) = " + Num(*a29) + ", V(17) = " + Num(*a13) +
                                   " and V(18) = " + Num(*a1) + ": the housing faces meet the flanges where they start",
                               [] { return 0; });
        return build3d::gatherBuilt(model, solids, missing);
    }
    const int32_t rib6 =
        extrudeSimplified(acrossX, frameLoopArea(acrossX, {{uF, -w}, {h, -half}, {h, half}, {uF, w}}), 1, *a27);
    const int32_t rib7 = extrudeSimplified(acrossY, frameLoopArea(acrossY, {{h, -w}, {uF, -w}, {h, -half}}), 1, *a27);
    const int32_t rib8 =
        extrudeSimplified(acrossX, frameLoopArea(acrossX, {{-h, half}, {uB, w}, {uB, -w}, {-h, -half}}), 1, *a27);
    const int32_t rib9 = extrudeSimplified(acrossY, frameLoopArea(acrossY, {{-h, -w}, {uB, -w}, {-h, -half}}), 1, *a27);
    solids.insert(solids.end(), {{"front rib block across x", rib6},
                                 {"front rib block across y", rib7},
                                 {"back rib block across x", rib8},
                                 {"back rib block across y", rib9}});
    return build3d::gatherBuilt(model, solids, missing);
}

}  // namespace tivrend::to
