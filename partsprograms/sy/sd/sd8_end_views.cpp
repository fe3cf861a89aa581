// SD8 end views (4 and 5): the plain cylinder end and the plates seen along the axis, x across
// the plate, y up from the back edge (y = -E) to the front edge (y = L - E). The plate's right
// half is drawn with its fillets and mirrored about the vertical through the axis; view 5 adds
// the two screw heads and, in the rib families, the two ribs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "draw2d.h"
#include "sd8.h"
#include "sd8_draw.h"
#include "sd_cross_face.h"
#include "sd_slotted_hub.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;

struct Sd8Plate {
    double L, E, B, K, C, RF;
};
struct Tab {
    double H, G, FT, D;  // D: the cylinder, which the horizontal centre line spans
};
struct Screws {
    double AS, YS, DH;
};
struct Sd8Ribs {
    double VR, WR, TR;
};

struct ScrewPoints {
    int32_t S1, N1, S2, N2;
};
ScrewPoints screwPoints(int32_t R, const Screws& s) {
    ScrewPoints p{};
    p.S1 = at(R, -(s.AS / 2), -s.YS);
    p.N1 = normalAt(p.S1);
    p.S2 = at(R, s.AS / 2, -s.YS);
    p.N2 = normalAt(p.S2);
    return p;
}

// The plate outline as one group with its silhouette, the centre lines and the screw heads in the
// detail group, both fixed, then the screws' centre crosses; with a tab the outline has ten
// corners, the horizontal centre line spans the cylinder and the vertical one ends 0.5 below the
// back edge; without, both span the plate.
void plateView(int32_t W, int32_t F, int32_t R, const Sd8Plate& p, const Tab* tab, const Screws* screws) {
    setDefaults(F, W);
    const double top = p.L - p.E, back = -p.E;
    const int32_t P1 = at(R, 0, top), P2 = at(R, p.B / 2, top), P3 = at(R, p.B / 2, p.K - p.E),
                  P4 = at(R, p.C / 2, back);
    std::vector<int32_t> half;
    int32_t Z1, Z2, Z3, Z4, M1;
    if (tab) {
        const int32_t P5 = at(R, tab->H / 2, back), P6 = at(R, tab->G / 2, tab->FT - p.E), P7 = at(R, 0, tab->FT - p.E);
        Z1 = at(R, -(tab->D / 2) - 3, 0), Z2 = at(R, tab->D / 2 + 3, 0), Z3 = at(R, 0, tab->D / 2 + 3);
        Z4 = at(R, 0, back - 0.5);
        M1 = line(P1, P7);
        half = {line(P1, P2), line(P2, P3), line(P3, P4), line(P4, P5), line(P5, P6), line(P6, P7)};
        half.push_back(fillet(half[0], half[1], p.RF));
        half.push_back(fillet(half[2], half[3], p.RF));
        half.push_back(fillet(half[3], half[4], p.RF / 2));
        half.push_back(fillet(half[4], half[5], p.RF / 2));
    } else {
        const int32_t P5 = at(R, 0, back);
        Z1 = at(R, -(p.B / 2) - 3, 0), Z2 = at(R, p.B / 2 + 3, 0), Z3 = at(R, 0, top + 3), Z4 = at(R, 0, back - 3);
        M1 = line(P1, P5);
        half = {line(P1, P2), line(P2, P3), line(P3, P4), line(P4, P5)};
        half.push_back(fillet(half[0], half[1], p.RF));
        half.push_back(fillet(half[2], half[3], p.RF));
    }
    ScrewPoints s{};
    // The heads where the models build them (they stand or fall together).
    if (screws) {
        const double tabValues[3] = {tab ? tab->FT : 0, tab ? tab->G : 0, tab ? tab->H : 0};
        if (!sd8HeadsStand(p.L, p.E, p.B, p.K, p.C, tab ? tabValues : nullptr, screws->YS, screws->AS, screws->DH))
            screws = nullptr;
    }
    if (screws) s = screwPoints(R, *screws);

    const int32_t G1 = openGroup();
    mirror(gather(half), M1);
    closeGroup(G1);
    contourSilhouette(G1);
    const int32_t G2 = openGroup();
    sd8::centreLines({{Z1, Z2}, {Z3, Z4}});
    if (screws) {
        setDefaults(F, 1);
        circle(screws->DH / 2, s.N1);
        circle(screws->DH / 2, s.N2);
    }
    closeGroup(G2);
    fixAll({G1, G2});
    if (screws) {
        const double reach = screws->DH / 2 + 3;
        centreLine(s.S1, reach, reach, 2);
        centreLine(s.S2, reach, reach, 2);
    }
}

// The four corners of a rectangle LQ long and BQ wide about M, its long sides along theta
// degrees: Q1 and Q3 at +LQ/2, Q2 and Q4 at -LQ/2, Q1 and Q2 to the left of theta.
struct Rectangle {
    int32_t Q1, Q2, Q3, Q4;
};
Rectangle turnedRectangle(const char* routine, int32_t M, double LQ, double BQ, double theta) {
    // Its half diagonal sets the corners' angle: a rectangle of no size has none.
    if (LQ == 0 && BQ == 0) Refuse(routine, "the rectangle LQ = 0 by BQ = 0 has no corners to place");
    const double rho = std::sqrt(BQ * BQ + LQ * LQ) * 0.5, beta = std::asin(BQ * 0.5 / rho), t = theta * kDegToRad;
    Rectangle q{};
    q.Q1 = at(M, std::cos(beta + t) * rho, std::sin(beta + t) * rho);
    q.Q2 = at(M, -(std::cos(t - beta) * rho), -(std::sin(t - beta) * rho));
    q.Q3 = at(M, std::cos(t - beta) * rho, std::sin(t - beta) * rho);
    q.Q4 = at(M, -(std::cos(beta + t) * rho), -(std::sin(beta + t) * rho));
    return q;
}

void drawStyled(const std::vector<int32_t>& lines, int32_t width, int32_t font) {
    setFont(lines, font);
    setWidth(lines, width);
    fixAll(lines);
}

// An end view: the face `draw` makes as the outline's group with its silhouette, and the centre
// lines 3 beyond the radius r about the point R.
void endFace(int32_t R, double r, const std::function<void()>& draw) {
    const int32_t Z1 = at(R, -r - 3, 0), Z2 = at(R, r + 3, 0), Z3 = at(R, 0, r + 3), Z4 = at(R, 0, -r - 3);
    const int32_t G1 = openGroup();
    draw();
    closeGroup(G1);
    contourSilhouette(G1);
    const int32_t G2 = openGroup();
    sd8::centreLines({{Z1, Z2}, {Z3, Z4}});
    closeGroup(G2);
    fixAll({G1, G2});
}

}  // namespace

void IVSYSD8KT1_VIEW45(int32_t* W, int32_t* F, int32_t* R, double* D) {
    setDefaults(*F, *W);
    const double r = *D / 2;
    const int32_t P0 = at(*R, 0, 0), N = normalAt(P0);
    endFace(*R, r, [&] { circle(r, N); });
}

void sd8JawedEnd(int32_t* W, int32_t* F, int32_t* R, double* D, double* S, double* DJ) {
    const sd::Jaws jaws = sd::jawsAgainstHub(*D, *DJ);
    if (jaws == sd::Jaws::kBeyond) {
        IVTUGH2KT_VIEW45(W, F, R, D, S, DJ);
        return;
    }
    if (jaws == sd::Jaws::kNone) {
        IVSYSD8KT1_VIEW45(W, F, R, D);
        return;
    }
    setDefaults(*F, *W);
    const double r1 = *D / 2, r2 = *DJ / 2, k = *S / 2, h1 = std::sqrt(r1 * r1 - k * k),
                 h2 = std::sqrt(r2 * r2 - k * k);
    const int32_t N = normalAt(at(*R, 0, 0));
    // The corners of one quarter, mirrored by the signs: on the lying slot's side at the cylinder's
    // and the jaws' circles, then on the upright slot's side at the jaws' and the cylinder's.
    // A jaws' circle within the slots' crossing square (h2 at most k) leaves the plain cross: both
    // corners on it are the square's corner.
    auto corners = [&](double sx, double sy) {
        const int32_t a = at(*R, sx * std::max(h2, k), sy * k), b = h2 > k ? at(*R, sx * k, sy * h2) : a;
        return sd::Corners{at(*R, sx * h1, sy * k), a, b, at(*R, sx * k, sy * h1)};
    };
    const sd::Corners q = corners(1, 1), qm = corners(-1, 1), qmy = corners(-1, -1), qy = corners(1, -1);
    endFace(*R, r1, [&] { sd::crossFace(q, qm, qmy, qy, r1, r2, N); });
}

void IVSYSD8KT1_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* B, double* K, double* C,
                      double* H, double* G, double* FT, double* RF, double* D) {
    const Tab tab{*H, *G, *FT, *D};
    plateView(*W, *F, *R, {*L, *E, *B, *K, *C, *RF}, &tab, nullptr);
}

void IVSYSD8KT3_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* B, double* K, double* C,
                      double* H, double* G, double* FT, double* RF, double* D) {
    IVSYSD8KT1_VIEW4(W, F, R, L, E, B, K, C, H, G, FT, RF, D);
}

void IVSYSD8KT1_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* B, double* K, double* C,
                      double* H, double* G, double* FT, double* RF, double* D, double* AS, double* YS, double* DH) {
    const Tab tab{*H, *G, *FT, *D};
    const Screws screws{*AS, *YS, *DH};
    plateView(*W, *F, *R, {*L, *E, *B, *K, *C, *RF}, &tab, &screws);
}

void IVSYSD8KT2_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* B, double* K, double* C,
                      double* RF) {
    plateView(*W, *F, *R, {*L, *E, *B, *K, *C, *RF}, nullptr, nullptr);
}

void IVSYSD8KT5_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* B, double* K, double* C,
                      double* RF, double* AS, double* YS, double* DH) {
    const Screws screws{*AS, *YS, *DH};
    plateView(*W, *F, *R, {*L, *E, *B, *K, *C, *RF}, nullptr, &screws);
}

void IVSYSD8KT2_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* B, double* K, double* C,
                      double* RF, double* AS, double* YS, double* DH, double* VR, double* WR, double* TR) {
    IVSYSD8KT5_VIEW5(W, F, R, L, E, B, K, C, RF, AS, YS, DH);
    // The ribs' middles VR/2 from the axis at WR to either side of the downward vertical; each
    // rib runs from the axis to VR, its centre line 3 beyond both ends.
    const double a = *WR * kDegToRad, half = *VR * 0.5;
    int32_t U1 = at(*R, -(std::sin(a) * half), -(std::cos(a) * half));
    int32_t U2 = at(*R, std::sin(a) * half, -(std::cos(a) * half));
    double left = 90 - *WR, right = *WR + 90, longer = *VR + 6, none = 0;
    int32_t thin = kCentreWidth, centre = kCentreFont;
    IVSYSD8KT2_VIEW5_PART1(W, F, &U1, VR, TR, &left);
    IVSYSD8KT2_VIEW5_PART1(W, F, &U2, VR, TR, &right);
    IVSYSD8KT2_VIEW5_PART2(&thin, &centre, &U1, &longer, &none, &left);
    IVSYSD8KT2_VIEW5_PART2(&thin, &centre, &U2, &longer, &none, &right);
}

void IVSYSD8KT2_VIEW5_PART1(int32_t* width, int32_t* font, int32_t* M, double* LQ, double* BQ, double* theta) {
    const Rectangle q = turnedRectangle("IVSYSD8KT2_VIEW5_PART1", *M, *LQ, *BQ, *theta);
    drawStyled({line(q.Q1, q.Q2), line(q.Q3, q.Q4), line(q.Q2, q.Q4)}, *width, *font);
}

void IVSYSD8KT2_VIEW5_PART2(int32_t* width, int32_t* font, int32_t* M, double* LQ, double* BQ, double* theta) {
    const Rectangle q = turnedRectangle("IVSYSD8KT2_VIEW5_PART2", *M, *LQ, *BQ, *theta);
    drawStyled({line(q.Q1, q.Q2), line(q.Q3, q.Q4)}, *width, *font);
}

}  // namespace tivrend::sy
