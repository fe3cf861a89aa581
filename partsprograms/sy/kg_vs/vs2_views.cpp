// IVSYVS2KT front and rear view (2, 7) and side views (4, 5): the body only, drawn from R at the
// pad's centre height; the root places the ring attachment, turns the reference position for the
// rear view and sets the hidden-line mode and the view value. The side views see the part's -z
// along x: the lug at negative x, the pad at positive x.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "draw2d.h"
#include "kg_view.h"
#include "tessaron/entrypoints.h"
#include "tivrend/values.h"
#include "vs.h"

namespace tivrend::sy::vs {

namespace {
using draw2d::mirror;
using kg::endOf;
using kg::fillet;
using kg::startOf;

// The heights of the views: housing bottom and top, the neck's and block's bottom and top, the
// lug's lower and upper face.
struct Heights {
    double yb, yt, yn, yk, yl, ym;
};
Heights heights(const Values& V) {
    using namespace vs2;
    Heights h;
    h.yb = -V(PadBase) - 0.5 * V(PadHeight);
    h.yt = h.yb + V(HousingHeight);
    h.yn = h.yb + V(BlockBase);
    h.yk = h.yn + V(BlockHeight);
    h.yl = h.yb + V(LugBottom);
    h.ym = h.yl + V(LugHeight);
    return h;
}

// A group made of the entities and its copy mirrored about the line; the 0 of a fillet of radius 0
// (no fillet) is left out.
void withMirror(const std::vector<int32_t>& ids, int32_t axis) { mirror(draw2d::gather(ids), axis); }

// The centre line from a to b in line type 5 and width 2, the defaults put back to font and width 1.
int32_t centreLineBetween(int32_t a, int32_t b, int32_t font) {
    draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth);
    const int32_t l = draw2d::line(a, b);
    draw2d::setDefaults(font, 1);
    return l;
}

}  // namespace

const std::initializer_list<int32_t> vs2::kView27Values{
    PadBase,   PadHeight,   HousingHeight, BossPosition, RingValue1,   BossHeight,    BossDiameter,
    WebEnd,    BlockBase,   BlockHeight,   TotalLength,  RibEnd,       HousingLength, WebRadius,
    LugBottom, BlockLength, LugEndGap,     LugHeight,    CornerRadius, NeckStepHeight};
const std::initializer_list<int32_t> vs2::kView45Values{
    PadBase,      PadHeight, HousingWidth, FlangeWidth, HousingHeight, FlangeThickness,  RingValue1,
    BossHeight,   BlockBase, BlockHeight,  BlockWidth,  ChamferHeight, BlockBottomWidth, BlockCornerRadius,
    BossDiameter, RibWidth,  LugBottom,    LugHeight,   PadOuterGap};

void IVSYVS2KT_VIEW27_B(int32_t* width, int32_t* font, int32_t* point, int32_t* view, const Values& V) {
    using namespace vs2;
    // Up to a total length of 60 the neck's bottom, BlockBase above the housing's bottom, is
    // filleted by CornerRadius to the bottom corner's fillet of the same radius: the two meet only
    // from below 4 CornerRadius; refused before anything is drawn.
    const double base = V(BlockBase), corner = V(CornerRadius);
    if (V(TotalLength) <= 60.0 && !(base > 0 && base < 4 * corner))
        Refuse("IVSYVS2KT_VIEW27", "at TotalLength = " + Num(V(TotalLength)) +
                                       ", 60 or less, the neck's bottom is filleted to the housing's bottom corner: "
                                       "BlockBase = " +
                                       Num(base) + " must lie above 0 and below 4 x CornerRadius = " + Num(4 * corner));
    const int32_t R = *point;
    draw2d::setDefaults(*font, *width);
    const Heights h = heights(V);
    const double bp = V(BossPosition), rv = 0.5 * V(RingValue1), tl = V(TotalLength), hl = V(HousingLength);
    // Without a neck the block's front stands on the housing's face: its lines there are the face's,
    // and the lug's bottom and top run from its end to the face.
    const bool withNeck = vs2WithNeck(V);
    const double x0 = vs2BlockFront(V), lugEnd = tl - V(LugEndGap), cr = V(CornerRadius);
    // The neck's step, at most at the block's top (the neck ends there: above it, its line ended in
    // the air at the block's front).
    const double step = std::min(h.yb + V(NeckStepHeight), h.yk);
    // A rib of no length is left out: the outline runs down the housing's face from the neck's bottom.
    const double ribEnd = vs2WithRib(V) ? V(RibEnd) : hl;
    auto pt = [R](double x, double y) { return draw2d::at(R, x, y); };
    const int32_t P2 = pt(0, h.yt), P3 = pt(bp - rv, h.yt), P4 = pt(bp - rv, h.yb + V(BossHeight));
    const int32_t P5 = pt(bp + rv, h.yb + V(BossHeight)), P6 = pt(bp + rv, h.yt);
    const int32_t P7 = pt(bp + 0.5 * V(BossDiameter), h.yt), P8 = pt(V(WebEnd), h.yk), P9 = pt(tl, h.yk);
    const int32_t P10 = pt(tl, h.yn), P11 = pt(ribEnd, h.yn), P12 = pt(hl, h.yb), P13 = pt(0, h.yb);
    const int32_t P14 = pt(hl, h.yl), P15 = pt(x0, h.yl), P16 = pt(x0, h.yn), P17 = pt(hl, h.yn);
    const int32_t P18 = pt(lugEnd, h.yl), P19 = pt(lugEnd, h.ym), P20 = pt(hl, h.ym), P21 = pt(hl, step);
    const int32_t P22 = pt(hl, h.yt), P23 = pt(x0, h.yk), P24 = pt(x0, h.ym), P25 = pt(x0, step);
    const int32_t P26 = pt(hl, h.yk);

    // The outline, its web's sloped edge filleted at both ends. A boss within the housing: the
    // outline turns down the housing's face round its top corner to the web's sloped edge (its point
    // made outside the group); a face too short for both roundings gives each at most half of it,
    // one shorter than the least size none, and a drop below the least size starts the edge at the
    // corner.
    // A web within the housing is left out: the outline runs down the housing's face from its top
    // corner to the neck's top, rounded there as the neck's lines are.
    const bool webInside = vs2WebWithinHousing(V);
    // A web ending at the face or within the housing below a boss standing out of it hangs from the
    // face: the outline runs down its sloped edge to the face, and down the face to the neck's top.
    const bool hangs = !webInside && !(V(WebEnd) > hl);
    const double foot = vs2WebFoot(V, h.yt - h.yk), hung = foot < kVs2LeastStep ? 0 : foot;
    const double fall = webInside ? h.yt - h.yk : vs2WebDrop(V, h.yt - h.yk);
    const double drop = fall < kVs2LeastStep ? 0 : fall, inner = webInside ? vs2NeckFillets(V) : V(WebRadius);
    const bool cramped = drop > 0 && !(drop > cr + inner);
    auto onFace = [&](double r) {
        const double fit = cramped ? std::min(r, 0.5 * drop) : r;
        return fit < kVs2LeastStep ? 0.0 : fit;
    };
    std::vector<int32_t> points{P2, P3, P4, P5, P6};
    if (drop > 0) {
        points.push_back(P22);
        points.push_back(webInside ? P26 : pt(hl, h.yt - drop));
    } else if (!webInside) {
        points.push_back(P7);
    }
    if (hangs) {
        if (hung > 0) points.push_back(pt(hl, h.yk + hung));
        points.push_back(P26);
    } else if (!webInside) {
        points.push_back(P8);
    }
    const size_t bottom = points.size() + 1;  // the neck's bottom, from P10
    points.insert(points.end(), {P9, P10, P11, P12, P13});
    const int32_t G1 = draw2d::openGroup();
    const std::vector<int32_t> outline = kg::chain(points);
    const size_t slope = drop > 0 ? 6 : 5;
    if (drop > 0) fillet(outline[4], outline[5], onFace(cr));
    if (!webInside) {
        fillet(outline[slope - 1], outline[slope], drop > 0 ? onFace(inner) : inner);
        fillet(outline[slope], outline[slope + 1], hung > 0 ? std::min(V(WebRadius), 0.5 * hung) : V(WebRadius));
        if (hung > 0) fillet(outline[slope + 1], outline[slope + 2], std::min(vs2NeckFillets(V), 0.5 * hung));
    } else if (drop > 0) {
        fillet(outline[5], outline[6], onFace(inner));
    }
    // Without a rib the outline turns from the neck's bottom down the housing's face, round the
    // neck's fillet (up to a total length of 60 the neck's bottom runs into the bottom corner's).
    if (ribEnd == hl && withNeck && h.yl != h.yn && tl > 60.0)
        fillet(outline[bottom], outline[bottom + 1], vs2NeckFillets(V));
    draw2d::closeGroup(G1);
    kg::outline(G1);
    const int32_t C1 = draw2d::line(P12, P13);

    // The block's front and the lug's base. The block's front between the neck's bottom and the
    // lug's, and the neck's lines between the housing's face and the block's front, rounded at both
    // ends, take fillets of at most half their length (below the kernel's least size, none).
    const double neck = vs2NeckFillets(V), frontR = std::min(cr, 0.5 * (h.yl - h.yn));
    const double front = frontR < kVs2LeastStep ? 0 : frontR, lugFront = std::min(front, neck);
    const double lugR = std::min(cr, 0.5 * (lugEnd - hl)), lugFoot = lugR < kVs2LeastStep ? 0 : lugR;
    const int32_t G2 = draw2d::openGroup();
    const int32_t L923 = draw2d::line(P9, P23);
    if (withNeck) fillet(L923, draw2d::line(P23, P24), cr);
    // A lug flush with the neck's bottom leaves the block's front below it no height: the block's
    // bottom runs on into the lug's, which stands for the neck's bottom too.
    const bool flush = h.yl == h.yn;
    const int32_t L1016 = draw2d::line(P10, P16);
    int32_t L1514 = 0;
    if (!withNeck) {
        L1514 = draw2d::line(P18, P14);
    } else if (flush) {
        L1514 = draw2d::line(P15, P14);
    } else {
        const int32_t L1615 = draw2d::line(P16, P15);
        fillet(L1016, L1615, front);
        L1514 = draw2d::line(P15, P14);
        fillet(L1615, L1514, lugFront);
    }
    const int32_t L1412 = draw2d::line(P14, P12);
    const int32_t F6 = fillet(L1514, L1412, withNeck ? neck : lugFoot), F7 = fillet(L1412, C1, cr);
    draw2d::closeGroup(G2);
    const int32_t E1 = endOf(L923), E2 = startOf(L1514);
    const int32_t C2 = draw2d::line(P22, P2);

    // The lug and the neck's step.
    const int32_t G3 = draw2d::openGroup();
    if (withNeck) draw2d::line(E2, P18);
    draw2d::line(P18, P19);
    const int32_t L1920 = draw2d::line(P19, P20);
    int32_t L2122 = 0;
    if (withNeck) {
        const int32_t L2521 = draw2d::line(P25, P21);
        L2122 = draw2d::line(P21, P22);
        fillet(L2521, L2122, neck);
    } else {
        L2122 = draw2d::line(P20, P22);  // the housing's face from the lug's top
    }
    fillet(L2122, C2, cr);
    if (withNeck && V(WebEnd) > hl) draw2d::line(E1, P26);
    draw2d::closeGroup(G3);
    const int32_t E3 = startOf(L2122), E4 = endOf(L1016), E5 = endOf(F6, P14), E6 = endOf(L1412);

    // The lug's top against the front face, the neck's bottom, the boss base.
    const int32_t G4 = draw2d::openGroup();
    const int32_t L20E3 = withNeck ? draw2d::line(P20, E3) : L2122;
    fillet(L1920, L20E3, cr);
    if (withNeck && !flush) {
        const int32_t neckBottom = draw2d::line(E4, P17);
        if (tl > 60.0) {
            fillet(neckBottom, L1412, neck);
            draw2d::line(E5, E6);
        } else {
            fillet(neckBottom, F7, cr);
        }
    }
    draw2d::line(P3, P6);
    draw2d::closeGroup(G4);
    // Taken before the groups are fixed: the interface finds the start of a construction line only.
    const int32_t E7 = *view == 7 ? startOf(L20E3) : 0;
    kg::fixAll({G1, G2, G3, G4});
    if (*view == 7) draw2d::fix(draw2d::line(E5, E7));  // the front face across the lug, from behind
}

void IVSYVS2KT_VIEW45_B(int32_t* width, int32_t* font, int32_t* point, int32_t* view, const Values& V, bool rib,
                        double webFoot) {
    using namespace vs2;
    // The block's half outline fillets the chamfer from its bottom BlockBottomWidth up to BlockWidth
    // at both ends: a chamfer of no height lies along the bottom, and no fillet joins it to it.
    if (!(V(ChamferHeight) > 0))
        Refuse("IVSYVS2KT_VIEW45", "the block's chamfer height ChamferHeight = " + Num(V(ChamferHeight)) +
                                       " must be greater than 0: the side views fillet the chamfer's ends");
    const int32_t R = *point, F = *font;
    draw2d::setDefaults(F, *width);
    const Heights h = heights(V);
    const double top = h.yb + V(BossHeight), fw = 0.5 * V(FlangeWidth), bw = 0.5 * V(BlockWidth);
    const double mid = h.yb + 0.5 * V(HousingHeight), ft = 0.5 * V(FlangeThickness), cr = V(BlockCornerRadius);
    const double ph = 0.5 * V(PadHeight), pad = bw + V(PadOuterGap);
    auto pt = [R](double x, double y) { return draw2d::at(R, x, y); };
    const int32_t P2 = pt(0, h.yb), P3 = pt(-0.5 * V(HousingWidth), h.yb), P4 = pt(-fw, mid - ft);
    const int32_t P5 = pt(-fw, mid + ft), P6 = pt(-0.5 * V(HousingWidth), h.yt), P7 = pt(-0.5 * V(RingValue1), h.yt);
    const int32_t P8 = pt(-0.5 * V(RingValue1), top), P9 = pt(0, top), P10 = pt(0, top + 3.0), P11 = pt(0, h.yb - 3.0);
    const int32_t P12 = pt(0, h.yk), P13 = pt(-bw, h.yk), P14 = pt(-bw, h.yn + V(ChamferHeight));
    const int32_t P15 = pt(-0.5 * V(BlockBottomWidth), h.yn), P16 = pt(0, h.yn);
    const int32_t P17 = pt(-0.5 * V(BossDiameter), h.yk), P18 = pt(-0.5 * V(BossDiameter), h.yt), P19 = pt(0, h.yt);
    const int32_t P20 = pt(-0.5 * V(RibWidth), h.yn), P21 = pt(-0.5 * V(RibWidth), h.yb);
    const int32_t P22 = pt(-fw, h.ym), P23 = pt(-bw, h.ym), P24 = pt(-bw, h.yl), P25 = pt(-fw, h.yl);
    const int32_t P26 = pt(bw, ph), P27 = pt(pad, ph), P28 = pt(pad, -ph), P29 = pt(bw, -ph);

    const int32_t A = draw2d::line(P10, P11);
    const std::vector<int32_t> half = kg::chain({P2, P3, P4, P5, P6, P7, P8, P9}, false);
    const int32_t base = draw2d::line(P7, P19);
    const std::vector<int32_t> block = kg::chain({P12, P13, P14, P15, P16}, false);
    std::vector<int32_t> details{base};
    details.insert(details.end(), block.begin(), block.end());
    for (size_t i = 0; i + 1 < block.size(); ++i) details.push_back(fillet(block[i], block[i + 1], cr));
    if (webFoot >= 0)
        details.push_back(draw2d::line(webFoot > 0 ? pt(-0.5 * V(BossDiameter), h.yk + webFoot) : P17, P18));
    if (rib) details.push_back(draw2d::line(P20, P21));

    // Seen from the front, a pad standing out past the flange's edge hides the housing's side between
    // the pad's top and bottom: the outline runs on that side out round the pad's outer face.
    const bool padHides = *view == 5 && vs2PadBeyondFlange(V) && pad - fw > kVs2LeastStep;
    const double x[] = {
        0, 0.5 * V(HousingWidth), fw, fw, 0.5 * V(HousingWidth), 0.5 * V(RingValue1), 0.5 * V(RingValue1), 0};
    const double y[] = {h.yb, h.yb, mid - ft, mid + ft, h.yt, h.yt, top, top};
    // Where the housing's side, from its bottom up, first reaches the height yc.
    auto sideAt = [&](double yc) {
        for (int i = 0; i + 1 < 8; ++i)
            if (y[i + 1] > y[i] && yc >= y[i] && yc <= y[i + 1])
                return x[i] + (x[i + 1] - x[i]) * (yc - y[i]) / (y[i + 1] - y[i]);
        return fw;
    };
    std::vector<int32_t> side;
    if (padHides) {
        std::vector<int32_t> points;
        for (int i = 0; i < 8 && y[i] < -ph; ++i) points.push_back(pt(x[i], y[i]));
        points.insert(points.end(), {pt(sideAt(-ph), -ph), pt(pad, -ph), pt(pad, ph), pt(sideAt(ph), ph)});
        for (int i = 0; i < 8; ++i)
            if (y[i] > ph) points.push_back(pt(x[i], y[i]));
        side = kg::chain(points, false);
    }
    const int32_t G1 = draw2d::openGroup();
    if (padHides) {
        draw2d::gather(half);
        draw2d::gather(side);
    } else {
        withMirror(half, A);
    }
    draw2d::closeGroup(G1);
    kg::outline(G1);
    if (*view == 5) {
        // Where the pad's top and bottom leave the housing's side (made outside the group).
        const int32_t T = padHides ? pt(sideAt(ph), ph) : 0, B = padHides ? pt(sideAt(-ph), -ph) : 0;
        const int32_t G3 = draw2d::openGroup();
        withMirror(details, A);
        centreLineBetween(P10, P11, F);
        draw2d::line(P22, P23);
        draw2d::line(P24, P25);
        if (padHides) {
            draw2d::line(P26, T);  // the pad's top and bottom in front of the housing
            draw2d::line(B, P29);
        } else {
            kg::chain({P26, P27, P28, P29}, false);
        }
        draw2d::closeGroup(G3);
        kg::fixAll({G1, G3});
    } else {
        const int32_t b = draw2d::line(P7, P19);
        const int32_t bm = mirror(b, A);
        kg::fixAll({b, bm, centreLineBetween(P10, P11, F)});
        draw2d::fix(G1);
        if (vs2PadBeyondFlange(V) && pad - fw > kVs2LeastStep) {
            // Seen from behind, the pad (on the other side) stands out of the housing's outline:
            // its outer face, and its top and bottom from where they leave the outline.
            const double hw = 0.5 * V(HousingWidth);
            auto halfWidth = [&](double y) {
                y = std::clamp(y, h.yb, h.yt);
                if (y < mid - ft) return hw + (fw - hw) * (y - h.yb) / std::max(mid - ft - h.yb, 1e-9);
                if (y > mid + ft) return hw + (fw - hw) * (h.yt - y) / std::max(h.yt - mid - ft, 1e-9);
                return fw;
            };
            kg::fixAll(
                kg::chain({pt(-halfWidth(ph), ph), pt(-pad, ph), pt(-pad, -ph), pt(-halfWidth(-ph), -ph)}, false));
        }
    }
}

}  // namespace tivrend::sy::vs
