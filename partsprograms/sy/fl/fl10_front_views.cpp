// IVSYFL10KT front views (2), along the axis about R: the plate's rim and bore, eight holes on the
// circle S13, the collar and spigot circles behind the plate, a rectangular corner at (S18, S16)
// and the main cross. "00" adds round pockets about the holes with grooves up to the rim and four
// large holes (notches in the rim where they reach past it); "25" round-ended lugs and narrow slots; other lugs with
// 20-degree sides, slots and a tab. Each repeated piece is made once at the top and copied by turns about R, each copy
// from the one before. Silhouettes lie on up to three levels, each a tenth in front of the one before.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "draw2d.h"
#include "fl10.h"
#include "fl10_frame.h"
#include "fl_draw.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;
using namespace tivrend::sy::fldraw;
using fl10::Frame;
using fl10::kTan20;

// A contour of each entity, then one silhouette of them all.
void silhouetteOf(const std::vector<int32_t>& ids) {
    std::vector<int32_t> contours;
    for (int32_t id : ids) contours.push_back(contour(id));
    silhouette(contours);
}

// The main cross, 5 beyond the rim.
void mainCross(int32_t R, double S19) { centreLine(R, S19 / 2 + 5, S19 / 2 + 5, 2); }

// How the pocket meets the arc 134.5 about R below: joined to it by the small arcs through the
// circles 28 and 30, cut off by it sharply where only the circle 30 reaches it (the circle 28
// touching the arc at one point leaves the small arcs no length), or not at all.
enum class Base { joined, sharp, none };

// "00": the pocket about the first hole A = (0, S13/2), cut off below by the arc 134.5 about R,
// its edge between the radii 157.5 and 170 left out of the drawn group; its groove of width 8 up
// to 5 below the rim.
struct Front00 : Frame {
    double S13, S14, S19, S36, S26, S27, S33, S34, S16, S18;

    void draw() const {
        defaultStyle();
        level();
        const double a = S13 / 2;
        const int32_t A = P(0, a), axisLine = draw2d::line(R, A);
        // A point at the distance r from R and 30 (or 28) from A, left of the y axis: the crossing
        // taken from A's circle towards R lies on the right of the way A to R.
        auto leftMeet = [&](double r, double rA) { return draw2d::crossing(circleAbout(rA, A), circleAbout(r, R)); };
        // Past the main sizes the pocket reaches the arc 134.5 only with its circle 30 (cut off
        // sharply, without the transitions), or not at all (whole below), and lies wholly beyond
        // the circle 157.5 further out.
        const Base base = a - 28 < 134.5 ? Base::joined : a - 30 < 134.5 ? Base::sharp : Base::none;
        // Further in, on a holes' circle below 280, the pocket stays inside the collar's circle 170
        // (no edge beyond it, its top within the edge left out) or inside 157.5 too (its circle 30
        // drawn whole over the top from one small arc to the other).
        // Past a holes' circle of 400 it lies wholly beyond the collar's circle (drawn whole).
        const bool inner = a - 30 < 157.5, pastCollar = a + 30 > 170 && a - 30 < 170, pastInner = a + 30 > 157.5;
        const bool joined = base == Base::joined;
        const int32_t P1 = inner && pastInner ? leftMeet(157.5, 30) : 0,
                      P2 = base != Base::none ? leftMeet(134.5, 30) : 0, P3 = pastCollar ? leftMeet(170, 30) : 0,
                      P4 = joined ? leftMeet(135.5, 30) : 0, P5 = joined ? leftMeet(134.5, 28) : 0;
        auto mirrored = [&](int32_t p) { return p ? mirror(p, axisLine) : 0; };
        const int32_t M1 = mirrored(P1), M2 = mirrored(P2), M3 = mirrored(P3), M4 = mirrored(P4), M5 = mirrored(P5);
        // The groove runs from 5 below the rim down to the pocket, 4 from its axis: a rim closer to
        // the pocket than its fillets 2 leaves it no length, and the pocket goes without it.
        const bool groove = fl10::grooveLength00(S13, S19) > 2 + 1e-6;
        const int32_t G1p = groove ? P(4, S19 / 2 - 5) : 0,
                      G2p = groove ? draw2d::crossing(draw2d::line(G1p, P(4, 0)), circleAbout(30, A)) : 0,
                      G3p = groove ? P(7, S19 / 2 - 5) : 0;
        const int32_t G1m = mirrored(G1p), G2m = mirrored(G2p), G3m = mirrored(G3p);
        const int32_t H = P(0, S26 / 2);
        turnInPlace(H, R, S36);
        const int32_t C1 = at(A, 0, 30), C2 = at(A, 0, -30), C3 = at(A, 15, 0), C4 = at(A, -15, 0);
        const int32_t K1 = P(0, S16), K2 = P(S18, S16), K3 = P(S18, 0);
        const int32_t T1 = P(51, S19 / 2), T2 = P(51, S27 / 2 - 5);
        const int32_t ZR = normalAt(R), ZRb = normalAt(R, -1), ZA = normalAt(A), ZAb = normalAt(A, -1);

        // Level 1: the ring, the four large holes, the corner lines. Large holes that reach past
        // the rim open it: the rim is drawn as one outline with the notches they cut. Holes wholly
        // beyond the rim are no holes in the plate and are left out.
        const int32_t rim = notchedRim(S19 / 2, S26 / 2, 18, S36, S33);
        const int32_t E1 = rim ? rim : circle(S19 / 2, ZR), E2 = circle(S27 / 2, ZR);
        silhouetteOf({E1, E2});
        int32_t E3 = 0;
        std::vector<int32_t> holes;
        if (!rim && fl10::onPlate(S19, S26, 36)) {
            E3 = circleAbout(18, H);
            contourSilhouette(E3);
            holes = copiesOf(E3, R, S33, 3);
            std::vector<int32_t> holeContours;
            for (int32_t h : holes) holeContours.push_back(contour(h));
            for (int32_t k : holeContours) silhouette(k);
        }
        const int32_t L1 = draw2d::line(K1, K2), L2 = draw2d::line(K2, K3);

        // Level 2: the collar circle in front of the ring.
        level();
        const int32_t E4 = circle(170, ZR);
        contourSilhouette(E4);
        const int32_t E5 = circle(157.5, ZR), E6 = circle(S27 / 2, ZR);

        // Level 3: the pockets' outlines (silhouettes only), then the drawn pockets.
        level();
        const int32_t outline = draw2d::openGroup();
        if (joined && !pastCollar) {
            arc(134.5, P5, M5, ZRb);
            arc(30, P4, M4, ZAb);
            arcThrough(P5, P2, P4);
            arcThrough(M4, M2, M5);
        } else if (joined) {
            arc(134.5, P5, M5, ZRb);
            arc(30, P4, P1, ZAb);
            arc(30, M1, M4, ZAb);
            arc(30, P1, P3, ZAb);
            arc(30, M3, M1, ZAb);
            arc(30, P3, M3, ZAb);
            arcThrough(P5, P2, P4);
            arcThrough(M4, M2, M5);
        } else if (base == Base::sharp) {
            arc(134.5, P2, M2, ZRb);
            arc(30, P2, M2, ZAb);
        } else {
            circle(30, ZA);
        }
        closeGroup(outline);
        contourSilhouette(outline);
        for (int32_t g = outline, k = 0; k < 7; ++k) contourSilhouette(g = turned(g, R, S34));

        const int32_t pocket = draw2d::openGroup();
        if (joined) {
            arc(134.5, P5, M5, ZRb);
            circle(S14 / 2, ZA);
            if (!pastInner) {
                arc(30, P4, M4, ZAb);
            } else {
                arc(30, P4, P1, ZAb);
                arc(30, M1, M4, ZAb);
            }
            if (pastCollar) arc(30, P3, M3, ZAb);
            arcThrough(P5, P2, P4);
            arcThrough(M4, M2, M5);
        } else {
            if (base == Base::sharp) arc(134.5, P2, M2, ZRb);
            circle(S14 / 2, ZA);
            if (base == Base::sharp && inner) {
                arc(30, P2, P1, ZAb);
                arc(30, M1, M2, ZAb);
            } else if (inner) {
                arc(30, M1, P1, ZAb);
            }
            if (pastCollar)
                arc(30, P3, M3, ZAb);
            else
                circle(30, ZA);
        }
        if (groove) {
            const int32_t N1 = draw2d::line(G1p, G2p), N2 = draw2d::line(G3p, G1p);
            draw2d::line(G3p, G3m);
            const int32_t N4 = draw2d::line(G3m, G1m), N5 = draw2d::line(G1m, G2m);
            draw2d::fillet(N2, N1, 2);
            draw2d::fillet(N4, N5, 2);
        }
        centreStyle();
        draw2d::line(C1, C2);
        draw2d::line(C3, C4);
        defaultStyle();
        closeGroup(pocket);
        std::vector<int32_t> fixed{pocket};
        for (int32_t g : copiesOf(pocket, R, S34, 7)) fixed.push_back(g);

        const int32_t E8 = circle(170, ZR), E9 = circle(165, ZR);
        centreStyle();
        const int32_t T12 = draw2d::line(T1, T2);
        defaultStyle();
        for (int32_t e : {E1, E2, E5, E8, E9, E3, E4, E6})
            if (e) fixed.push_back(e);
        fixed.insert(fixed.end(), holes.begin(), holes.end());
        for (int32_t e : {L1, L2, T12}) fixed.push_back(e);
        fixAll(fixed);
        mainCross(R, S19);
        defaultStyle();
    }
};

// "25": the lug at S36 (its round end of radius S12 about (0, S26/2), its sides down to the circle
// 182) and the slot with the hole's cross at 0, each with seven copies by S34; the part of the
// rectangle corner (S18, S16) outside the circle 182 one level in front.
struct Front25 : Frame {
    double S19, S21, S27, S13, S14, S26, S12, S33, S36, S34, S16, S18, S29;

    void draw() const {
        defaultStyle();
        level();
        const double a = S13 / 2, b = S26 / 2;
        const int32_t A = P(0, a), B = P(0, b), ZR = normalAt(R), C182 = circle(182, ZR);
        const int32_t U1 = P(S12, b), U2 = P(-S12, b);
        const int32_t U3 = draw2d::crossing(draw2d::line(U1, P(S12, 0)), C182),
                      U4 = draw2d::crossing(draw2d::line(U2, P(-S12, 0)), C182);
        const int32_t N1 = P(5, 220), N2 = P(-5, 220);
        const int32_t N3 = draw2d::crossing(draw2d::line(N1, P(5, 0)), C182),
                      N4 = draw2d::crossing(draw2d::line(N2, P(-5, 0)), C182);
        const int32_t C1 = P(0, a + S14), C2 = P(0, a - S14), C3 = P(-S14, a), C4 = P(S14, a);
        const int32_t D1 = P(0, b + S12 / 2), D2 = P(0, b - S12 / 2), D3 = P(-S12 / 2, b), D4 = P(S12 / 2, b);
        const int32_t W1 = P(S18, S16);
        const int32_t W2 = draw2d::crossing(draw2d::line(P(S18, S19 / 2), P(S18, 0)), C182),
                      W3 = draw2d::crossing(draw2d::line(W1, P(0, S16)), C182);
        const int32_t T = P(S29, S16 - 3);

        const int32_t end = arc(S12, U1, U2, normalAt(B)), side1 = draw2d::line(U1, U3), side2 = draw2d::line(U2, U4);
        centreStyle();
        const int32_t lugCross1 = draw2d::line(D1, D2), lugCross2 = draw2d::line(D3, D4);
        defaultStyle();
        const int32_t slot1 = draw2d::line(N1, N3), slot2 = draw2d::line(N1, N2), slot3 = draw2d::line(N2, N4);
        centreStyle();
        const int32_t holeCross1 = draw2d::line(C1, C2), holeCross2 = draw2d::line(C3, C4);
        defaultStyle();

        const int32_t E1 = circle(S19 / 2, ZR), E2 = circle(S21 / 2, ZR), E3 = circleAbout(S14 / 2, A);
        std::vector<int32_t> contours{contour(E1), contour(E2), contour(E3)};
        const std::vector<int32_t> holes = copiesOf(E3, R, S33, 7);
        for (int32_t h : holes) contours.push_back(contour(h));
        silhouette(contours);

        const int32_t lug = draw2d::gather({end, side1, side2, lugCross1, lugCross2});
        turnInPlace(lug, R, S36);
        const std::vector<int32_t> lugs = copiesOf(lug, R, S34, 7);
        const int32_t slot = draw2d::gather({slot1, slot2, slot3, holeCross1, holeCross2});
        const std::vector<int32_t> slots = copiesOf(slot, R, S34, 7);
        const int32_t circles = draw2d::openGroup();
        circle(170, ZR);
        circle(S27 / 2, ZR);
        circle(182, ZR);
        closeGroup(circles);

        level();
        const int32_t corner = draw2d::openGroup();
        arc(182, W2, W3, ZR);
        draw2d::line(W1, W2);
        draw2d::line(W3, W1);
        closeGroup(corner);
        contourSilhouette(corner);

        std::vector<int32_t> fixed{lug};
        fixed.insert(fixed.end(), lugs.begin(), lugs.end());
        fixed.push_back(slot);
        fixed.insert(fixed.end(), slots.begin(), slots.end());
        for (int32_t e : {circles, corner, E1, E2, E3}) fixed.push_back(e);
        fixed.insert(fixed.end(), holes.begin(), holes.end());
        fixAll(fixed);
        mainCross(R, S19);
        centreLine(T, 0, 20, 3);
        defaultStyle();
    }
};

// Other variants: the lug of width 36 at S36 with its straight base at 182 + 82 t, the slot of
// width 10 from S11/2 to 182, the tab between S18 - S17 and S18 down to the circle 188, and the
// crosses of lugs and holes; holes, slots and lugs all by the pitch S34.
struct FrontOther : Frame {
    double S19, S13, S14, S26, S21, S11, S18, S17, S16, S29, S34, S36;

    void draw() const {
        defaultStyle();
        level();
        const double a = S13 / 2, b = S26 / 2, base = 182 + 82 * kTan20;
        const int32_t A = P(0, a), B = P(0, b), ZR = normalAt(R), ZB = normalAt(B);
        const int32_t U1 = P(18, b), U2 = P(-18, b), U3 = P(18, base), U4 = P(-18, base);
        const int32_t N1 = P(5, S11 / 2), N2 = P(5, 182), N3 = P(-5, 182), N4 = P(-5, S11 / 2);
        const int32_t D1 = P(0, b + 18), D2 = P(0, b - 18), D3 = P(-18, b), D4 = P(18, b);
        const int32_t C1 = P(0, a + S14), C2 = P(0, a - S14), C3 = P(-S14, a), C4 = P(S14, a);
        const int32_t W1 = P(S18 - S17, S16), W2 = P(S18, S16), C188 = circle(188, ZR);
        const int32_t W3 = draw2d::crossing(draw2d::line(W1, P(S18 - S17, 0)), C188),
                      W4 = draw2d::crossing(draw2d::line(W2, P(S18, 0)), C188);
        const int32_t T = at(R, S29, offsetOf(W3, R).y);

        const int32_t E1 = circle(S19 / 2, ZR), E2 = circle(S21 / 2, ZR), E3 = circleAbout(S14 / 2, A);
        std::vector<int32_t> contours{contour(E1), contour(E2), contour(E3)};
        const std::vector<int32_t> holes = copiesOf(E3, R, S34, 7);
        for (int32_t h : holes) contours.push_back(contour(h));
        silhouette(contours);
        const int32_t circles = draw2d::openGroup();
        circle(182, ZR);
        circle(170, ZR);
        circle(165, ZR);
        circle(182 + 120 * kTan20, ZR);
        closeGroup(circles);

        level();
        const int32_t lug = draw2d::openGroup();
        arc(18, U1, U2, ZB);
        path({U1, U3, U4, U2});
        closeGroup(lug);
        turnInPlace(lug, R, S36);
        contourSilhouette(lug);
        std::vector<int32_t> lugs;
        for (int32_t g = lug, k = 0; k < 7; ++k) {
            lugs.push_back(g = turned(g, R, S34));
            contourSilhouette(g);
        }
        const int32_t slot = draw2d::openGroup();
        draw2d::closedLines({N1, N2, N3, N4});
        closeGroup(slot);
        contourSilhouette(slot);
        std::vector<int32_t> slots;
        for (int32_t g = slot, k = 0; k < 7; ++k) {
            slots.push_back(g = turned(g, R, S34));
            contourSilhouette(g);
        }

        level();
        const int32_t tab = draw2d::openGroup();
        draw2d::line(W1, W2);
        draw2d::line(W1, W3);
        draw2d::line(W2, W4);
        arc(188, W4, W3, ZR);
        closeGroup(tab);
        contourSilhouette(tab);

        centreStyle();
        const int32_t lugCross = draw2d::openGroup();
        draw2d::line(D1, D2);
        draw2d::line(D3, D4);
        closeGroup(lugCross);
        turnInPlace(lugCross, R, S36);
        const std::vector<int32_t> lugCrosses = copiesOf(lugCross, R, S34, 7);
        const int32_t holeCross = draw2d::openGroup();
        draw2d::line(C1, C2);
        draw2d::line(C3, C4);
        closeGroup(holeCross);
        const std::vector<int32_t> holeCrosses = copiesOf(holeCross, R, S34, 7);
        defaultStyle();

        std::vector<int32_t> fixed{circles, lug};
        fixed.insert(fixed.end(), lugs.begin(), lugs.end());
        fixed.push_back(slot);
        fixed.insert(fixed.end(), slots.begin(), slots.end());
        fixed.push_back(tab);
        fixed.push_back(lugCross);
        fixed.insert(fixed.end(), lugCrosses.begin(), lugCrosses.end());
        fixed.push_back(holeCross);
        fixed.insert(fixed.end(), holeCrosses.begin(), holeCrosses.end());
        for (int32_t e : {E1, E2, E3}) fixed.push_back(e);
        fixed.insert(fixed.end(), holes.begin(), holes.end());
        fixAll(fixed);
        centreLine(T, 0, 20, 3);
        mainCross(R, S19);
        defaultStyle();
    }
};

}  // namespace

void IVSYFL10KT_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* S13, double* S14, double* S19, double* S36,
                      double* S26, double* S27, double* S33, double* S34, double* S16, double* S18, double* VV) {
    fl10::refuseFront00("IVSYFL10KT_VIEW2", *S13);
    fl10::refusePlate00("IVSYFL10KT_VIEW2", *S13, *S19);
    Front00{{*W, *F, *R, VV}, *S13, *S14, *S19, *S36, *S26, *S27, *S33, *S34, *S16, *S18}.draw();
}

void IVSYFL10KT_VIEW2_B(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S21, double* S27, double* S13,
                        double* S14, double* S26, double* S12, double* S33, double* S36, double* S34, double* S16,
                        double* S18, double* S29, double* VV) {
    Front25{{*W, *F, *R, VV}, *S19, *S21, *S27, *S13, *S14, *S26, *S12, *S33, *S36, *S34, *S16, *S18, *S29}.draw();
}

void IVSYFL10KT_VIEW2_C(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S13, double* S14, double* S26,
                        double* S21, double* S11, double* S18, double* S17, double* S16, double* S29, double* S34,
                        double* S36, double* VV) {
    FrontOther{{*W, *F, *R, VV}, *S19, *S13, *S14, *S26, *S21, *S11, *S18, *S17, *S16, *S29, *S34, *S36}.draw();
}

}  // namespace tivrend::sy
