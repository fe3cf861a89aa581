// IVSYFL5KT1 and IVSYFL5KT2 left view: the part across its axis, the base plate's free face at R.
// Half the outline (base plate, the rib's outer edge, top plate, spigot) mirrored about the axis
// is the silhouette; inside it the hub's profile with its fillets V31, the plates' faces, the rib
// below the axis seen edge-on, the hidden recess and the axis. IVSYFL5KT2 draws it towards -x
// (its root turns the reference position by a half turn about it), its recess cylindrical and
// four short lines across the top plate.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "fl5.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;

struct LeftView {
    double V20, V22, V23, V16, V32, V12, V15, V24, V27, V26, V31, V29, V30, V25, V28, V13;
};

// s = 1 draws towards +x (IVSYFL5KT1), s = -1 towards -x (IVSYFL5KT2).
void leftView(int32_t W, int32_t F, int32_t R, const LeftView& v, double s) {
    setDefaults(F, W);
    auto P = [R, s](double x, double y) { return at(R, s * x, y); };
    const double top = v.V23 - v.V16;
    // IVSYFL5KT1's spigot ends in the edge where a recess wider than it at its mouth meets its side
    // (Fl5SpigotEnd): its end face, seen edge-on, moves in to that edge, where the recess starts.
    const double end = s > 0 ? Fl5SpigotEnd(v.V23 + v.V15, v.V12, v.V13, v.V25, v.V28) : v.V23 + v.V15;
    const double bottom = v.V23 + v.V15 - v.V28;
    const int32_t P1 = P(0, 0), P2 = P(0, v.V20 / 2), P3 = P(v.V22, v.V20 / 2), P4 = P(top, v.V32 / 2);
    const int32_t P5 = P(v.V23, v.V32 / 2), P6 = P(v.V23, v.V12 / 2), P7 = P(end, v.V12 / 2), P8 = P(end, 0);
    const int32_t P9 = P(v.V22, -v.V20 / 2), P10 = P(top, -v.V32 / 2), P11 = P(v.V23, -v.V12 / 2);
    const int32_t P12 = P(v.V22, v.V24 / 2), P13 = P(v.V27, v.V24 / 2), P14 = P(top, v.V26 / 2);
    const int32_t P15 = P(v.V22, -v.V29), P16 = P(top, -v.V29);
    const int32_t P17 = P(v.V22, -v.V29 - v.V30), P18 = P(top, -v.V29 - v.V30);
    // The recess: conical from V25 at the end face to V13 (IVSYFL5KT1), cylindrical V13 (IVSYFL5KT2).
    const double mouth = s > 0 ? std::min(v.V25, v.V12) : v.V13;
    const int32_t P19 = P(end, mouth / 2), P20 = P(bottom, v.V13 / 2), P21 = P(bottom, -v.V13 / 2);
    const int32_t P22 = P(end, -mouth / 2);
    const int32_t P23 = P(v.V27, -v.V29), P24 = P(v.V27, -v.V24 / 2), P25 = P(v.V27, -v.V29 - v.V30);
    const int32_t P26 = s > 0 ? P(-3, 0) : P(end + 3, 0), P27 = s > 0 ? P(end + 3, 0) : P(-3, 0);
    // IVSYFL5KT2's short lines across the top plate at 0.87 and 0.77 of its half side.
    std::vector<std::pair<int32_t, int32_t>> shortLines;
    if (s < 0)
        for (float k : {0.87f, 0.77f})
            shortLines.push_back({P(v.V23, double(k) * v.V32 / 2), P(top, double(k) * v.V32 / 2)});

    const int32_t La = draw2d::line(P1, P8);
    const int32_t H1 = draw2d::line(P3, P12), H2 = draw2d::line(P14, P4);
    setDefaultWidth(2);
    const int32_t H3 = draw2d::line(P23, P15), H4 = s > 0 ? draw2d::line(P25, P17) : draw2d::line(P17, P25);
    setDefaults(F, 1);
    const std::vector<int32_t> half{draw2d::line(P1, P2), draw2d::line(P2, P3), draw2d::line(P3, P4),
                                    draw2d::line(P4, P5), draw2d::line(P5, P6), draw2d::line(P6, P7),
                                    draw2d::line(P7, P8)};
    const int32_t E8 = draw2d::line(P12, P13), E9 = draw2d::line(P13, P14);
    const int32_t R1 = draw2d::fillet(H1, E8, v.V31), R2 = draw2d::fillet(E8, E9, v.V31),
                  R3 = draw2d::fillet(E9, H2, v.V31);

    const int32_t G0 = draw2d::openGroup();
    mirror(draw2d::gather(half), La);
    closeGroup(G0);
    contourSilhouette(G0);

    const int32_t G1 = draw2d::openGroup();
    mirror(draw2d::gather({E8, E9, R1, R2, R3}), La);
    draw2d::line(P3, P9);
    draw2d::line(P4, P10);
    draw2d::line(P6, P11);
    setDefaults(F, 2);
    const int32_t E13 = draw2d::line(P13, P23);
    setDefaults(F, 1);
    draw2d::line(P15, P16);
    draw2d::line(P17, P18);
    auto recess = [&] {
        setDefaults(4, 2);
        draw2d::line(P19, P20);
        draw2d::line(P20, P21);
        draw2d::line(P21, P22);
    };
    auto lowerEnd = [&] {
        setDefaults(F, 2);
        draw2d::fillet(E13, H3, v.V31);
        if (s > 0) {
            draw2d::fillet(draw2d::line(P24, P25), H4, v.V31);
        } else {
            const int32_t E19 = draw2d::line(P25, P24);
            draw2d::fillet(H4, E19, v.V31);
        }
    };
    if (s > 0) {
        recess();
        lowerEnd();
    } else {
        lowerEnd();
        recess();
        setDefaults(F, 1);
        for (auto [a, b] : shortLines) mirror(draw2d::line(a, b), La);
    }
    setDefaults(kCentreFont, kCentreWidth);
    draw2d::line(P26, P27);
    closeGroup(G1);
    fixAll({G0, G1});
}

}  // namespace

void IVSYFL5KT1_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* V20, double* V22, double* V23, double* V16,
                      double* V32, double* V12, double* V15, double* V24, double* V27, double* V26, double* V31,
                      double* V29, double* V30, double* V25, double* V28, double* V13) {
    leftView(*W, *F, *R,
             {*V20, *V22, *V23, *V16, *V32, *V12, *V15, *V24, *V27, *V26, *V31, *V29, *V30, *V25, *V28, *V13}, 1);
}

void IVSYFL5KT2_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* V20, double* V22, double* V23, double* V16,
                      double* V32, double* V12, double* V15, double* V24, double* V27, double* V26, double* V31,
                      double* V29, double* V30, double* V13, double* V28) {
    leftView(*W, *F, *R,
             {*V20, *V22, *V23, *V16, *V32, *V12, *V15, *V24, *V27, *V26, *V31, *V29, *V30, *V13, *V28, *V13}, -1);
}

}  // namespace tivrend::sy
