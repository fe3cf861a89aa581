// IVSYVS2KT top view (3) and bottom view (6): the body only, drawn from the origin O; 2D y is the
// part's -z (the lug at negative y, the pad at positive y). The root draws the bottom view under a
// reference position turned half a turn about x. Both views build one outline of housing, pad,
// lug and block; the top view adds the web, the bottom view the rib, the axis line and the edges
// of the block's bottom face. Every fillet has the radius CornerRadius.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "kg_view.h"
#include "tessaron/entrypoints.h"
#include "vs.h"

namespace tivrend::sy::vs {

namespace {
using kg::endOf;

int32_t constr = draw2d::kConstruction;

// A construction vector from a to b.
int32_t vector(int32_t a, int32_t b) { return VECGEN(&a, &b); }
int32_t moved(int32_t entity, int32_t by) { return DUPMOV(&entity, &by, &constr); }
void defaultFont(int32_t font) {
    int32_t none = 0;
    FONENT(&none, nullptr, &font);
}

// The top view (web: width BossDiameter, end WebEnd) or the bottom view (rib: RibWidth, RibEnd).
void planView(int32_t W, int32_t F, int32_t O, const Values& V, bool top) {
    using namespace vs2;
    draw2d::setDefaultWidth(W);
    defaultFont(F);
    const double r = V(CornerRadius), fw = 0.5 * V(FlangeWidth), bw = 0.5 * V(BlockWidth), hl = V(HousingLength);
    const double tl = V(TotalLength), lugEnd = tl - V(LugEndGap), pad = bw + V(PadOuterGap);
    // Without a neck the block's front stands on the housing's face: its lines there are the face's,
    // and the neck's sides (the lug's and the pad's inner faces) have no length.
    const bool withNeck = vs2WithNeck(V);
    const double x0 = vs2BlockFront(V), w = 0.5 * (top ? V(BossDiameter) : V(RibWidth));
    // A rib of no length is left out: the housing's face runs across below the neck, and the block's
    // front across the neck's bottom.
    // A web within the housing is left out as well: the housing's face runs across above the neck,
    // and the neck's upper zone, as wide as the web, runs from it to the block's front.
    const bool webInside = top && vs2WebWithinHousing(V);
    const bool rib = top ? !webInside : vs2WithRib(V), split = rib || webInside;
    // A web ending at the face or within the housing below a boss standing out of it hangs from the
    // face: seen from above it ends at the boss's front.
    const bool hangs = top && !vs2BossWithinHousing(V) && !(V(WebEnd) > hl);
    const double xe = !rib ? hl : !top ? V(RibEnd) : hangs ? V(BossPosition) + w : V(WebEnd);
    // A web or rib as wide as the block runs on in line with the block's sides: the block's front
    // face has no length beside it and its corners take no fillets.
    const bool flush = split && std::fabs(bw - w) <= 1e-9 * bw;
    auto corner = [flush, r](int32_t a, int32_t b) { return flush ? 0 : kg::fillet(a, b, r); };
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t P2 = pt(0, fw), P3 = pt(hl, fw), P4 = pt(hl, pad), P5 = pt(lugEnd, pad), P6 = pt(lugEnd, bw);
    const int32_t P7 = pt(tl, bw), P8 = pt(tl, -bw), P9 = pt(lugEnd, -bw), P10 = pt(lugEnd, -fw), P11 = pt(0, -fw);
    const int32_t P12 = pt(hl, -fw), P13 = pt(hl, -w), P14 = pt(xe, -w), P15 = pt(xe, w), P16 = pt(hl, w);
    const int32_t P17 = pt(x0, -bw), P18 = pt(x0, -V(LugInnerZ)), P19 = pt(hl, -V(LugInnerZ)), P20 = pt(x0, -w);
    const int32_t P21 = pt(V(BossPosition) + w, -w), P22 = pt(V(BossPosition) + w, w), P23 = pt(x0, w);
    const int32_t P24 = pt(x0, bw), P25 = pt(x0, V(PadInnerZ)), P26 = pt(hl, V(PadInnerZ));
    // The web's flat top from the housing's face to the boss's front, none where the boss lies
    // within the housing (its sloped edge begins on the face).
    const bool flat = !top || (!vs2BossWithinHousing(V) && !hangs);
    const int32_t C1 = draw2d::line(P11, P12), C2 = flat ? draw2d::line(P13, P21) : 0, C3 = draw2d::line(P16, P23),
                  C4 = draw2d::line(P19, P12);
    const int32_t C5 = draw2d::line(P20, P13), C6 = flat ? draw2d::line(P22, P16) : 0, C7 = draw2d::line(P24, P25),
                  C8 = draw2d::line(P26, P4);

    // The outline. Where the flange's edge lies less than a fillet radius beyond the pad's outer
    // face, the flange corner's fillet runs into the pad: the outline follows it to the pad's face.
    // Where the pad stands out past the flange's edge, the flange's corner lies in the pad's foot:
    // the outline turns out along the housing's face to the pad, with no fillet.
    const bool beyond = vs2PadBeyondFlange(V);
    const bool intoPad = !beyond && fw - bw - V(PadOuterGap) < r;
    int32_t F0 = 0;
    const int32_t G1 = [&] {
        if (beyond) {
            const int32_t g = draw2d::openGroup();
            if (pad - fw > kVs2LeastStep)
                kg::chain({P2, P3, P4, P5}, false);
            else
                draw2d::line(P2, P5);
            return g;
        }
        if (intoPad) {
            const int32_t L23 = draw2d::line(P2, P3);
            F0 = kg::fillet(L23, draw2d::line(P3, P26), r);
            const int32_t face = draw2d::line(pt(0, pad), P5);
            const int32_t E1 = endOf(L23), E2 = draw2d::crossing(F0, face);
            const int32_t axis = vector(draw2d::at(E1, 0, -r, 0), draw2d::at(E1, 0, -r, -1.0));
            const int32_t g = draw2d::openGroup();
            draw2d::line(P2, E1);
            draw2d::arc(r, E1, E2, axis);
            draw2d::line(E2, P5);
            return g;
        }
        const int32_t g = draw2d::openGroup();
        F0 = kg::fillet(draw2d::line(P2, P3), draw2d::line(P3, P4), r);
        draw2d::line(P4, P5);
        return g;
    }();
    const std::vector<int32_t> sides = kg::chain({P5, P6, P7, P8, P9, P10, P11, P2}, false);
    draw2d::closeGroup(G1);
    kg::outline(G1);
    const int32_t E3 = beyond ? P3 : endOf(F0, P3);

    // The block's front corners, where the block begins beyond the web's or the rib's end.
    int32_t E4 = 0, E5 = 0;
    if (split && withNeck && x0 > xe) {
        corner(C3, draw2d::line(P23, P24));
        E4 = endOf(C3);
        E5 = endOf(corner(draw2d::line(P17, P20), C5), P20);
    }
    // The bottom view's front face across the rib, between the rib's fillets.
    int32_t E6 = 0, E7 = 0, M1 = 0, M2 = 0;
    if (!top) {
        if (rib) {
            E6 = endOf(kg::fillet(draw2d::line(P15, P16), draw2d::line(P16, E3), r), P16);
            const int32_t L1213 = draw2d::line(P12, P13);
            kg::fillet(L1213, draw2d::line(P13, P14), r);
            E7 = endOf(L1213);
        }
        M1 = pt(-3.0, 0);
        M2 = pt(tl + 3.0, 0);
    }

    const int32_t G2 = draw2d::openGroup();
    const int32_t L917 = draw2d::line(P9, P17), L1213 = draw2d::line(P12, rib ? P13 : E3);
    const int32_t L1314 = rib ? draw2d::line(P13, P14) : 0;
    draw2d::setDefaultWidth(2);
    if (rib) draw2d::line(P14, P15);  // the web's or the rib's end
    if (top) {
        draw2d::setDefaultWidth(1);
    } else {
        defaultFont(draw2d::kCentreFont);
        draw2d::line(M1, M2);  // the axis
        draw2d::setDefaultWidth(W);
        defaultFont(F);
    }
    const int32_t L1516 = rib ? draw2d::line(P15, P16) : 0, L16E3 = rib ? draw2d::line(P16, E3) : 0;
    const int32_t L1720 = withNeck ? draw2d::line(P17, split ? P20 : P24) : 0;
    const int32_t L1819 = top && withNeck ? draw2d::line(P18, P19) : 0,
                  L2122 = top && flat ? draw2d::line(P21, P22) : 0;
    if (!top && rib) draw2d::line(E6, E7);
    const int32_t L2324 = !withNeck ? 0 : split ? draw2d::line(P23, P24) : L1720, L246 = draw2d::line(P24, P6);
    const int32_t L2526 = withNeck ? draw2d::line(P25, P26) : 0;
    if (rib) kg::fillet(L1516, L16E3, r);
    // The neck's lines between the housing's face and the block's front take fillets of at most half
    // their length.
    const double neck = vs2NeckFillets(V);
    int32_t F246 = 0, F917 = 0;
    if (withNeck) {
        kg::fillet(L2526, C8, neck);
        F246 = corner(L2324, L246);
        kg::fillet(C7, L2526, neck);
        if (split) corner(C3, L2324);
    }
    if (top && flat) {
        kg::fillet(C2, L2122, r);
        kg::fillet(L2122, C6, r);
    }
    kg::fillet(C1, L1213, r);
    if (rib) kg::fillet(L1213, L1314, r);
    if (withNeck) F917 = corner(L917, L1720);
    // The block's front beside the lug, bw - LugInnerZ long, is rounded at the block's side and at the
    // lug's inner face: where the two fillets would meet exactly, the second takes twice the kernel's
    // least size less, leaving it a line between them.
    const double lugSide = bw - V(LugInnerZ);
    const bool meet = neck > 2 * kVs2LeastStep && std::fabs(r + neck - lugSide) <= 1e-9 * lugSide;
    if (withNeck) {
        if (top && !flush) kg::fillet(L1720, L1819, meet ? neck - 2 * kVs2LeastStep : neck);
        if (split) corner(L1720, C5);
        if (top) kg::fillet(L1819, C4, neck);
    }
    if (E4 != 0) {
        draw2d::line(P15, E4);
        draw2d::line(P14, E5);
    }
    draw2d::closeGroup(G2);

    if (top) {
        kg::fixAll({G1, G2});
    } else {
        // The edges of the block's bottom face: the block's side lines moved in to its width.
        const double in = bw - 0.5 * V(BlockBottomWidth);
        const int32_t W1 = vector(P7, draw2d::at(P7, 0, -in)), W2 = vector(P8, draw2d::at(P8, 0, in));
        const int32_t G3 = draw2d::openGroup();
        moved(L246, W1);
        moved(sides[1], W1);  // P6-P7
        moved(L917, W2);
        moved(sides[3], W2);  // P8-P9
        for (auto [fillet, by] : {std::pair{F246, W1}, std::pair{F917, W2}})
            if (fillet != 0) moved(fillet, by);  // a radius of 0 left the corner unfilleted
        draw2d::closeGroup(G3);
        kg::fixAll({G1, G2, G3});
    }
    if (intoPad) draw2d::fix(F0);  // the flange corner's fillet, drawn by itself
}

}  // namespace

const std::initializer_list<int32_t> vs2::kView3Values{
    FlangeWidth, HousingLength, BlockWidth, PadOuterGap,  TotalLength, LugEndGap,   BossDiameter,
    WebEnd,      BlockLength,   LugInnerZ,  BossPosition, PadInnerZ,   CornerRadius};
const std::initializer_list<int32_t> vs2::kView6Values{
    FlangeWidth, HousingLength, BlockWidth, PadOuterGap,  TotalLength, LugEndGap,    RibWidth,
    RibEnd,      BlockLength,   LugInnerZ,  BossPosition, PadInnerZ,   CornerRadius, BlockBottomWidth};

void IVSYVS2KT_VIEW3_B(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    planView(*width, *font, *point, V, true);
}

void IVSYVS2KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    planView(*width, *font, *point, V, false);
}

}  // namespace tivrend::sy::vs
