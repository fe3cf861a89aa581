// The simplified model of IVTOAN1KT1 in one fixed colour, from absolute points: the hub, a
// collar with a flange end on each face, four rib blocks and the housing block, less the foot
// holes the variant code asks for.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tivrend/constants.h"
#include "to_construction.h"
#include "to_flange_holes.h"
#include "to_models.h"

namespace tivrend::to {

using build3d::SolidFrame;

int32_t IVTOAN1KT1_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, const char* codeText, int32_t codeLength, std::string* missing) {
    const VariantCode code(codeText, codeLength);
    const bool frontHoled = code.isAnyOf({"8", "7VH", "7V"}), backHoled = code.isAnyOf({"8", "7VH", "7H"});
    const bool topHoles = code.isAnyOf({"8", "6UO", "6O"}), bottomHoles = code.isAnyOf({"8", "6UO", "6U"});
    const double zF = -(*a6 - *a7) / 2, zR = -(*a6 + *a7) / 2, zC = -*a6 / 2;
    const double w0 = std::sqrt((*a20 / 2) * (*a20 / 2) - (*a22 / 2) * (*a22 / 2)), h = (*a1 - *a3) / 2;
    const double c = *a19 / 2 * std::cos(kRad30), s = *a19 / 2 * std::sin(kRad30);

    // The housing block.
    SolidFrame housingFrame({1, 0, 0}, {0, 0, 1}, {0, 0, zF});
    const double bl = -*a5 - *a9 / 2, bm = -*a5 + *a9 / 2;  // the left boss's sides
    // The steps beside the bosses' inner sides, top and bottom, that meet before the axis would
    // reach their depth only beyond it: they meet at the axis.
    const bool meet = !(bm + h < -bm - h);
    std::vector<UV> outline = {{-*a2, *a3 - *a4}, {-*a2 + *a4, *a3}, {*a15 - *a2, *a3}, {bl, *a1}, {bm, *a1}};
    if (meet)
        outline.push_back({0, *a1 + 2 * bm});
    else
        outline.insert(outline.end(), {{bm + h, *a3}, {-bm - h, *a3}});
    outline.insert(outline.end(), {{-bm, *a1},
                                   {-bl, *a1},
                                   {-bl + h, *a11},
                                   {*a13, *a11},
                                   {*a13, -*a16},
                                   {*a13 - *a14, -*a16},
                                   {*a13 - *a17, -*a12},
                                   {-bl + h, -*a12},
                                   {-bl, -*a8},
                                   {-bm, -*a8}});
    if (meet)
        outline.push_back({0, -*a8 + (*a8 - *a12) * -bm / h});
    else
        outline.insert(outline.end(), {{-bm - h, -*a12}, {bm + h, -*a12}});
    outline.insert(outline.end(),
                   {{bm, -*a8}, {bl, -*a8}, {*a15 - *a2, -*a12}, {-*a2 + *a4, -*a12}, {-*a2, -*a12 + *a4}});
    const int32_t housingArea = frameLoopArea(housingFrame, outline);
    const int32_t block = extrudeSimplified(housingFrame, housingArea, -1, *a7);
    // The hub.
    SolidFrame hubFrame({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    const int32_t hub = extrudeSimplified(hubFrame, circleArea(hubFrame.circle(*a18, 0, 0)), -1, *a6);
    // The collars with their flange ends, holed or plain.
    auto collar = [&](bool holed, double z, double sign) {
        SolidFrame f({1, 0, 0}, {0, 0, 1}, {0, 0, z});
        std::vector<int32_t> holes, cutters;
        std::vector<FaceHole> across;
        const double length = *a6 / 2 - *a21;
        // A hole that reaches past the flange's edge notches the collar's outline through the edge
        // (or, where the outline cannot take the notch, is cut from the collar); one wholly beyond it
        // is left out.
        const FlangeFace face{*a20 / 2, *a20};
        if (holed)
            for (UV p : {UV{-s, c}, UV{s, c}, UV{-s, -c}, UV{s, -c}, UV{-*a19 / 2, 0}, UV{*a19 / 2, 0}}) {
                if (HoleWithinFace({p.u, p.v, *a27 / 2}, face, true)) {
                    holes.push_back(f.circle(*a27, p.u, p.v));
                    continue;
                }
                if (!HoleBeyondFace({p.u, p.v, *a27 / 2}, face)) across.push_back({p.u, p.v, *a27 / 2});
            }
        if (!across.empty()) {
            std::vector<FaceHole> inside;
            if (const std::vector<UV> notched = NotchedOutline(face, across, &inside); !notched.empty()) {
                for (const FaceHole& h : inside) holes.push_back(f.circle(2 * h.r, h.x, h.y));
                return extrudeSimplified(f, frameLoopArea(f, notched, holes), sign, length);
            }
            for (const FaceHole& h : across) {
                SolidFrame cut({1, 0, 0}, {0, 0, 1}, {0, 0, z - sign});
                cutters.push_back(extrudeSimplified(cut, circleArea(cut.circle(2 * h.r, h.x, h.y)), sign, length + 2));
            }
        }
        const int32_t outer = f.circle(*a20, 0, 0);
        const int32_t body = extrudeSimplified(f, circleArea(outer, holes), sign, length);
        if (cutters.empty()) return body;
        setSimplifiedStyle();
        return cutNotches(body, cutters);
    };
    const int32_t front = collar(frontHoled, frontHoled ? -*a21 : 0, -1);
    const int32_t back = collar(backHoled, backHoled ? *a21 - *a6 : -*a6, 1);
    // The rib blocks: pairs of triangles from the flange rims down to the housing faces, each
    // pair joined by a strip along the face, 0.2 thick, or thicker in a model so large that the
    // file's precision (a hundred-thousandth of its largest coordinate) would flatten it.
    const double extent = std::max({*a1, *a2, *a8, *a13, *a6});
    const double strip = std::max(kSingle0p2, kStripShare * extent);
    const double uF = -*a21 - *a23, uR = *a21 + *a23 - *a6, zF2 = zF + strip, zR2 = zR - strip;
    SolidFrame acrossX({0, 0, 1}, {0, 1, 0}, {0, -*a22 / 2, 0}), acrossY({0, 0, 1}, {1, 0, 0}, {-*a22 / 2, 0, 0});
    const int32_t ribA = extrudeSimplified(
        acrossX, frameLoopArea(acrossX, {{uF, w0}, {zF2, w0}, {zF2, -w0}, {uF, -w0}, {zF, -*a10 / 2}, {zF, *a10 / 2}}),
        1, *a22);
    const int32_t ribB = extrudeSimplified(
        acrossX, frameLoopArea(acrossX, {{zR, *a10 / 2}, {uR, w0}, {zR2, w0}, {zR2, -w0}, {uR, -w0}, {zR, -*a10 / 2}}),
        1, *a22);
    const int32_t ribC = extrudeSimplified(
        acrossY, frameLoopArea(acrossY, {{zF, *a24}, {uF, w0}, {zF2, w0}, {zF2, -w0}, {uF, -w0}, {zF, -*a25}}), 1,
        *a22);
    const int32_t ribD = extrudeSimplified(
        acrossY, frameLoopArea(acrossY, {{zR, *a24}, {uR, w0}, {zR2, w0}, {zR2, -w0}, {uR, -w0}, {zR, -*a25}}), 1,
        *a22);
    // The foot holes: cylinders 0.1 longer than the hole, through the top or bottom edge.
    auto footHole = [&](double x, double depth, double z, double sign) {
        SolidFrame f({0, 0, 1}, {0, 1, 0}, {x, sign > 0 ? *a1 - depth : depth - *a8, z});
        return extrudeSimplified(f, circleArea(f.circle(*a26, 0, 0)), sign, depth + kSingle0p1);
    };
    std::vector<int32_t> cutters;
    const double xh = *a28 / 2, zh = *a29 / 2;
    const double topDepth = FootHoleDepthPastLeftFace(*a30, *a1 - *a3, -xh, *a26 / 2, -*a2 + *a4, *a15 - *a2);
    const double bottomDepth = FootHoleDepthPastLeftFace(*a30, *a8 - *a12, -xh, *a26 / 2, -*a2 + *a4, *a15 - *a2);
    if (topHoles)
        for (UV p : {UV{xh, zC - zh}, UV{xh, zC + zh}, UV{-xh, zC + zh}, UV{-xh, zC - zh}})
            cutters.push_back(footHole(p.u, p.u < 0 ? topDepth : *a30, p.v, 1));
    if (bottomHoles)
        for (UV p : {UV{xh, zC - zh}, UV{xh, zC + zh}, UV{-xh, zC - zh}, UV{-xh, zC + zh}})
            cutters.push_back(footHole(p.u, p.u < 0 ? bottomDepth : *a30, p.v, -1));
    int32_t housing = block;
    for (int32_t cutter : cutters) housing = differenceSimplified(housing, cutter);
    return build3d::gatherBuilt("IVTOAN1KT1_SOLID13",
                                {{"hub", hub},
                                 {"front collar", front},
                                 {"back collar", back},
                                 {"front rib block across x", ribA},
                                 {"back rib block across x", ribB},
                                 {"front rib block across y", ribC},
                                 {"back rib block across y", ribD},
                                 {"housing block", housing}},
                                missing);
}

}  // namespace tivrend::to
