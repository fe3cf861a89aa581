// The simplified model of IVTOAN1KT2 in one fixed colour, from absolute points: the housing block
// less the foot holes of the variant code, the shaft, a D-shaped flange body at each end (holed
// when the code asks for it) and four flat ribs between the housing faces and the flanges.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "to_construction.h"
#include "to_flange_holes.h"
#include "to_models.h"

namespace tivrend::to {

using build3d::SolidFrame;

int32_t IVTOAN1KT2_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, const char* codeText, int32_t codeLength, std::string* missing) {
    const VariantCode code(codeText, codeLength);
    const bool frontHoled = code.isAnyOf({"7VH", "8", "7V"}), backHoled = code.isAnyOf({"7VH", "8", "7H"});
    const bool topHoles = code.isAnyOf({"6O", "8", "6UO"}), bottomHoles = code.isAnyOf({"6U", "8", "6UO"});
    const double zT = (*a15 - *a14) / 2, zB = -(*a14 + *a15) / 2, zC = -*a14 / 2;
    const double zF = -*a19 - *a20, zF2 = *a19 + *a20 - *a14;
    const double s = std::sqrt((*a16 / 2) * (*a16 / 2) - *a25 * *a25);
    // A flat at the flange's radius or beyond it cuts nothing: the flange is a full disc.
    const bool flattened = FlangeFace{*a16 / 2, *a28}.flattened();
    const double t = flattened ? std::sqrt((*a16 / 2) * (*a16 / 2) - *a28 * *a28) : 0;
    const double hs = *a17 / 2 * std::sin(kRad30), hc = *a17 / 2 * std::cos(kRad30);

    // The housing block over the full width across the bosses; beyond the left boss its bottom
    // steps by 45 degrees outwards to the mid plate's lower edge, up or down. The bosses' inner
    // flank steps V(49) that would meet beyond the axis meet at it, where their slopes cross; bosses
    // that reach the axis merge, the top and bottom running on from one to the other.
    SolidFrame B1({1, 0, 0}, {0, 0, 1}, {0, 0, zT});
    const double r0 = *a11 / 2 - *a12 / 2, r1 = *a11 / 2 + *a12 / 2;  // the right boss's flanks
    const bool apart = r0 > kKernelTolerance;
    // Between the bosses, from the one flank's corner (at x = -sign r0) to the other's: the steps
    // down (or up) from the bosses' edge to the edge between them, or their meeting at the axis.
    const auto between = [&](double boss, double step, double sign) {
        std::vector<UV> points;
        if (!apart) return points;
        points.push_back({-sign * r0, boss});
        if (r0 - *a13 > kKernelTolerance)
            points.insert(points.end(), {{-sign * (r0 - *a13), step}, {sign * (r0 - *a13), step}});
        else
            points.push_back({0, boss + (step - boss) * r0 / *a13});
        points.push_back({sign * r0, boss});
        return points;
    };
    std::vector<UV> loop = between(-*a2, -*a3, 1);
    loop.insert(loop.end(), {{r1 - *a13, -*a2}, {r1 + *a13, -*a3}});
    // The step from the mid plate's lower edge down (or up) to the right end's: where the two edges
    // lie level the bottom runs straight on (a step of no height that leans back, V(50) past V(55),
    // would run the outline back over itself).
    if (std::fabs(*a3 - *a6) >= kKernelTolerance) loop.insert(loop.end(), {{*a5 - *a9, -*a3}, {*a5 - *a8, -*a6}});
    loop.insert(loop.end(), {{*a5, -*a6}, {*a5, *a7}, {r1 + *a13, *a7}, {r1, *a1}});
    const std::vector<UV> topBetween = between(*a1, *a7, -1);
    loop.insert(loop.end(), topBetween.begin(), topBetween.end());
    loop.insert(loop.end(), {{-r1, *a1},
                             {-*a4, *a1 - *a10},
                             {-*a4, -*a3},
                             {*a3 < *a2 ? -r1 - (*a2 - *a3) : -r1 - (*a3 - *a2), -*a3},
                             {-r1, -*a2}});
    // The outline starts between the bosses, at the bottom.
    if (apart) std::rotate(loop.begin(), loop.begin() + 1, loop.end());
    const int32_t housingArea = frameLoopArea(B1, loop);
    const int32_t block = extrudeSimplified(B1, housingArea, -1, *a15);
    // The shaft.
    SolidFrame B2({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    const int32_t shaft = extrudeSimplified(B2, circleArea(B2.circle(*a18, 0, 0)), -1, *a14);
    // The flange bodies: the disc with its flat at y = -a28, the bolt holes when the code asks.
    auto flange = [&](bool holed, double z, double sign) {
        SolidFrame f({1, 0, 0}, {0, 0, 1}, {0, 0, z});
        int32_t o = f.point(0, 0), onAxis = f.point(0, 0, 1), towardsX = f.point(1, 0), cad = 0;
        const int32_t pl = A2P_3_PNT(&o, &onAxis, &towardsX, &cad);
        int32_t outline = 0;
        if (flattened) {
            int32_t right = f.point(t, -*a28), left = f.point(-t, -*a28);
            const double r = DISTANCE_2_PNT(&o, &right);
            outline = build3d::contour({build3d::arc(r, right, left, pl, 1), build3d::line(left, right)});
        } else {
            outline = build3d::contour({build3d::circle(*a16 / 2, pl, 1)});
        }
        std::vector<int32_t> holes, cutters;
        std::vector<FaceHole> across;
        const double length = *a14 / 2 + *a19;
        // A hole that reaches past the flange's edge is cut from the body, a notch through the edge;
        // one wholly beyond it is left out.
        const FlangeFace face{*a16 / 2, *a28};
        if (holed)
            for (UV p : {UV{hs, hc}, UV{hs, -hc}, UV{-hs, hc}, UV{-*a17 / 2, 0}, UV{*a17 / 2, 0}, UV{-hs, -hc}}) {
                if (HoleWithinFace({p.u, p.v, *a23 / 2}, face, true)) {
                    holes.push_back(f.circle(*a23, p.u, p.v));
                    continue;
                }
                if (!HoleBeyondFace({p.u, p.v, *a23 / 2}, face)) across.push_back({p.u, p.v, *a23 / 2});
            }
        // The holes across the edge notch the outline itself where it can take them; otherwise they
        // are cut from the body.
        if (!across.empty()) {
            std::vector<FaceHole> inside;
            if (const std::vector<UV> notched = NotchedOutline(face, across, &inside); !notched.empty()) {
                for (const FaceHole& h : inside) holes.push_back(f.circle(2 * h.r, h.x, h.y));
                return extrudeSimplified(f, frameLoopArea(f, notched, holes), sign, length);
            }
            for (const FaceHole& h : across) {
                SolidFrame c({1, 0, 0}, {0, 0, 1}, {0, 0, z - sign});
                cutters.push_back(extrudeSimplified(c, circleArea(c.circle(2 * h.r, h.x, h.y)), sign, length + 2));
            }
        }
        const int32_t body = extrudeSimplified(f, build3d::surface(outline, contoursOf(holes)), sign, length);
        if (cutters.empty()) return body;
        setSimplifiedStyle();
        return cutNotches(body, cutters);
    };
    const int32_t front = flange(frontHoled, frontHoled ? -*a19 : 0, -1);
    const int32_t back = flange(backHoled, backHoled ? *a19 - *a14 : -*a14, 1);
    // The ribs: double ribs across x (a triangle each side of the shaft, joined by a strip along
    // the housing face, 0.2 thick, or thicker in a model so large that the file's precision would
    // flatten it) and single ribs on the +y side.
    const double extent = std::max({*a1, *a2, *a4, *a5, *a6, *a14});
    const double strip = std::max(kSingle0p2, kStripShare * extent);
    const double f2 = zT + strip, b2 = zB - strip, root = *a24 / 2;
    SolidFrame B5({0, 0, 1}, {0, 1, 0}, {0, -*a25 / 2, 0}), B6({0, 0, 1}, {1, 0, 0}, {-*a25 / 2, 0, 0});
    const int32_t R1 = extrudeSimplified(
        B5, frameLoopArea(B5, {{f2, -s}, {zF, -s}, {zT, -root}, {zT, root}, {zF, s}, {f2, s}}), 1, *a25);
    const int32_t R2 = extrudeSimplified(B6, frameLoopArea(B6, {{zT, -root}, {zF, -s}, {f2, -s}}), 1, *a25);
    // The foot-hole cylinders, 0.1 longer than the holes, through the top or the bottom edge. Where
    // the block reaches beyond that edge beside the bosses (the mid plate's lower edge a3 below the
    // bottom edge a2, the right end's upper edge a7 or the left end's corners above the top edge
    // a1), the holes run on out through it: a hole over a boss's flank step would else start
    // inside the block.
    const double beyondTop = std::max({0.0, *a7 - *a1, -*a10}), beyondBottom = std::max(0.0, *a3 - *a2);
    auto footHole = [&](double x, double y, double z, double sign) {
        SolidFrame f({0, 0, 1}, {0, 1, 0}, {x, y, z});
        return extrudeSimplified(f, circleArea(f.circle(*a22, 0, 0)), sign,
                                 *a21 + kSingle0p1 + (sign > 0 ? beyondTop : beyondBottom));
    };
    const double xh = *a26 / 2, z27 = *a27 / 2, z29 = *a29 / 2;
    // A middle hole that meets the sleeve holes on its side makes one slot with them: holes that
    // meet, directly or through a third, are joined into one cutter before the cut, since the
    // kernel does not cut a cylinder into another one's wall.
    struct Slot {
        std::vector<UV> at;
        int32_t cutter;
    };
    auto footHoles = [&](std::initializer_list<UV> places, double y, double sign) {
        std::vector<Slot> slots;
        for (UV p : places) {
            Slot slot{{p}, footHole(p.u, y, p.v, sign)};
            auto meets = [&](const Slot& s) {
                return std::any_of(s.at.begin(), s.at.end(), [&](UV q) {
                    const double apart = std::hypot(q.u - p.u, q.v - p.v);
                    return apart > 0 && apart < *a22;
                });
            };
            for (auto other = std::find_if(slots.begin(), slots.end(), meets); other != slots.end();
                 other = std::find_if(slots.begin(), slots.end(), meets)) {
                int32_t cad = 0;
                slot.cutter = UNION_SLD(&other->cutter, &slot.cutter, &cad);
                slot.at.insert(slot.at.end(), other->at.begin(), other->at.end());
                slots.erase(other);
            }
            slots.push_back(std::move(slot));
        }
        std::vector<int32_t> cutters;
        for (const Slot& s : slots) cutters.push_back(s.cutter);
        return cutters;
    };
    std::vector<int32_t> top, bottom;
    if (topHoles)
        top = footHoles({UV{-xh, zC - z27}, UV{-xh, zC + z27}, UV{xh, zC - z27}, UV{xh, zC + z27}, UV{-xh, zC - z29},
                         UV{xh, zC + z29}},
                        *a1 - *a21, 1);
    if (bottomHoles)
        bottom = footHoles({UV{-xh, zC - z27}, UV{-xh, zC + z27}, UV{xh, zC - z27}, UV{xh, zC + z27}, UV{-xh, zC + z29},
                            UV{xh, zC - z29}},
                           *a21 - *a2, -1);
    const int32_t R3 = extrudeSimplified(B6, frameLoopArea(B6, {{b2, -s}, {b2, -root}, {zF2, -s}}), 1, *a25);
    const int32_t R4 = extrudeSimplified(
        B5, frameLoopArea(B5, {{b2, s}, {b2, -s}, {zF2, -s}, {zB, -root}, {zB, root}, {zF2, s}}), 1, *a25);
    int32_t housing = block;
    for (int32_t cutter : top) housing = differenceSimplified(housing, cutter);
    for (int32_t cutter : bottom) housing = differenceSimplified(housing, cutter);
    return build3d::gatherBuilt("IVTOAN1KT2_SOLID13",
                                {{"shaft", shaft},
                                 {"front flange body", front},
                                 {"back flange body", back},
                                 {"front double rib", R1},
                                 {"front top rib", R2},
                                 {"back top rib", R3},
                                 {"back double rib", R4},
                                 {"housing block", housing}},
                                missing);
}

}  // namespace tivrend::to
