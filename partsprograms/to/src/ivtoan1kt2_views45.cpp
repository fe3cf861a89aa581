// IVTOAN1KT2 views 4 and 5: the housing from its ends, the upper half outline mirrored about the
// y axis above a lower part that differs left and right; each view its own edges, view 4 also the
// two circles of the bracket's bore.
#include <cmath>
#include <vector>

#include "draw2d.h"
#include "ivtoan1kt2_views.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "to_flange_holes.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

constexpr double kSingle0p4 = 0.4000000059604645;

void sideStubViews45(const An1View& call, bool four) {
    const Values& v = call.r.v;
    auto V = [&](int32_t n) { return v(n); };
    // The housing body's faces V(19)/2 step out to the bosses and bars V(18)/2 at the top and the
    // bottom, each step filleted by 2 at its corner: a step of no length folds the fillet back.
    RequireStep(four ? "IVTOAN1KT2_VIEW4" : "IVTOAN1KT2_VIEW5", "the step", {"the body's face V(19)/2", V(19) / 2},
                {"the bosses' side V(18)/2", V(18) / 2});
    const int32_t w = call.r.width, f = call.r.font, R = *call.anchor;
    setDefaults(f, w);
    auto Q = [&](double x, double y) { return at(R, x, y); };
    const double xo = V(17) / 2 - V(14), xi = xo - V(15);
    const int32_t P1 = Q(0, 0), P2 = Q(0, V(37)), P3 = Q(V(19) / 2, V(37)), P4 = Q(V(19) / 2, V(43));
    const int32_t P5 = Q(V(18) / 2, V(43)), P6 = Q(V(18) / 2, V(97)), P7 = Q(xi, V(13) / 2), P8 = Q(xo, V(13) / 2);
    // The flange's lower end: its flat, or its circle where the flat V(96) lies at or beyond it (a
    // full disc); the housing's recess stays at the flat's level.
    const bool flat = FlangeFace{V(13) / 2, V(96)}.flattened();
    const double low = flat ? V(96) : V(13) / 2;
    const int32_t P9 = Q(xo, -low), P10 = Q(V(18) / 2, -low), P11 = Q(V(18) / 2, -V(39));
    const int32_t recess = flat || !four ? P10 : Q(V(18) / 2, -V(96));
    const int32_t P12 = Q(V(19) / 2, -V(39)), P13 = Q(V(19) / 2, -V(38)), P14 = Q(0, -V(38));
    std::vector<int32_t> I(39, 0);  // the inner points of the view, P15 on
    if (four) {
        const double g = V(22) / 2;
        I[15] = Q(V(19) / 2 - 3, V(37) - 3);
        I[16] = Q(V(19) / 2 - 3, 1.5 * g);
        I[17] = Q(V(18) / 2, g);
        I[18] = Q(V(19) / 2 - 3, -1.5 * g);
        I[19] = Q(V(18) / 2, -g);
        I[20] = Q(V(19) / 2 - 3, 3 - V(38));
        I[21] = Q(xi, g);
        I[22] = Q(xi, -g);
        I[23] = Q(xi - 2, 0);
        I[24] = Q(V(19) / 2, 1.5 * g + 10);
        I[25] = Q(V(19) / 2, V(13) / 2 - 8);
        I[26] = Q(V(19) / 2, V(97) - 5);
        I[27] = Q(V(19) / 2, -1.5 * g - 10);
        I[28] = Q(V(18) / 2, V(43) - 7);
        I[29] = Q(V(19) / 2, V(43) - 4);
        I[30] = Q(V(18) / 2, -V(80));
        I[31] = Q(V(19) / 2, -V(80) - 3);
        I[32] = Q(V(19) / 2, -V(96));
        I[33] = Q(-V(19) / 2, -V(80));
        I[35] = Q(-V(90), -V(85));
        I[37] = Q(0, g);
    } else {
        const double g = V(22) / 2, cut = (V(18) - V(20)) / 2;
        I[15] = Q(V(18) / 2 + 3, (V(13) - V(22)) / 2);
        I[16] = Q(V(18) / 2, g);
        I[17] = Q(V(18) / 2, -g);
        I[18] = Q(V(18) / 2 + 3, kSingle0p4 * (V(22) - V(13)));
        I[19] = Q(xi, -low);
        I[20] = Q(0, V(43));
        I[21] = Q(xi, g);
        I[22] = Q(xi, -g);
        I[23] = Q(xi - 2, 0);
        I[24] = Q(V(18) / 2, -V(21));
        I[25] = Q(0, -V(21));
        I[26] = Q(V(18) / 2, -V(80));
        I[27] = Q(V(34) / 2, -V(39));
        I[28] = Q(0, -V(39));
        I[29] = Q(V(18) / 2, -V(21) + cut);
        I[30] = Q(V(20) / 2, -V(21));
        I[31] = Q(V(18) / 2, V(43) - cut);
        I[32] = Q(V(20) / 2, V(43));
        I[33] = Q(V(19) / 2, -V(96));
        I[34] = Q(V(19) / 2 - 3, 3 - V(38));
        I[35] = Q(V(19) / 2 - 3, -V(96));
        I[36] = Q(-V(18) / 2, 0);
        I[37] = Q(-V(18) / 2, -V(80));
        I[38] = Q(0, V(22) / 2);
    }
    const int32_t L1 = Q(-V(19) / 2, -V(39)), L2 = Q(-V(18) / 2, -V(39)), L3 = Q(-V(18) / 2, -V(80));
    const int32_t L4 = Q(V(14) - V(17) / 2, -V(80)), L5 = Q(V(14) - V(17) / 2, V(13) / 2);
    int32_t P44 = 0, P45 = 0, P46 = 0, P47 = 0;
    if (!four) {
        P44 = Q(V(14) - V(17) / 2 + V(15), -low);
        P45 = Q(-V(18) / 2, -low);
        P46 = Q(-V(18) / 2 - 3, -V(80));
        P47 = Q(0, V(45));
    }
    const int32_t X1 = line(P1, P2);
    std::vector<int32_t> upper;
    for (auto [a, b] : {std::pair{P2, P3}, {P3, P4}, {P4, P5}, {P5, P6}, {P6, P7}, {P7, P8}, {P12, P13}, {P13, P14}})
        upper.push_back(line(a, b));
    upper.push_back(fillet(upper[2], upper[3], 2.0));
    std::vector<int32_t> lower;
    // The left lower part ends V(80) below the axis, stepping from the bottom step -V(39): where
    // the two are level, the bottom runs straight on.
    const bool level = std::fabs(V(80) - V(39)) <= kKernelTolerance;
    for (auto [a, b] : {std::pair{P8, P9}, {P9, P10}, {P10, P11}, {P11, P12}}) lower.push_back(line(a, b));
    if (level) {
        for (auto [a, b] : {std::pair{L1, L3}, {L3, L4}, {L4, L5}}) lower.push_back(line(a, b));
        lower.push_back(fillet(lower[2], lower[3], 2.0));
    } else {
        for (auto [a, b] : {std::pair{L1, L2}, {L2, L3}, {L3, L4}, {L4, L5}}) lower.push_back(line(a, b));
        lower.push_back(fillet(lower[2], lower[3], 2.0));
        lower.push_back(fillet(lower[4], lower[5], 2.0));
    }

    std::vector<int32_t> inner;
    auto add = [&](int32_t width, int32_t a, int32_t b) {
        inner.push_back(lineW(width, a, b));
        return inner.back();
    };
    if (four) {
        for (auto [a, b] : {std::pair{P3, I[15]},
                            {I[15], I[16]},
                            {I[16], I[17]},
                            {I[17], I[19]},
                            {I[19], I[18]},
                            {I[18], I[20]},
                            {I[20], P13}})
            add(w, a, b);
        // The front boss's slanted edges cut the body's face where they run out past it; upright or
        // leaning in (bosses no wider than 6 less than the body), they stay inside it and the face
        // runs on whole.
        if (V(18) / 2 > V(19) / 2 - 3) {
            const int32_t cutLine = line(P4, P12);
            const int32_t Q1 = crossing(cutLine, line(I[16], I[17])), Q2 = crossing(cutLine, line(I[19], I[18]));
            add(w, P4, Q1);
            add(w, Q2, P12);
        } else {
            add(w, P4, P12);
        }
        add(w, I[17], I[21]);
        add(w, I[19], I[22]);
        setDefaultWidth(2);
        inner.push_back(arcThrough(I[21], I[23], I[22]));
        for (auto [a, b] :
             {std::pair{I[21], I[24]}, {P7, I[25]}, {P6, I[26]}, {I[22], I[27]}, {I[28], I[29]}, {I[30], I[31]}})
            add(2, a, b);
    } else {
        add(w, P6, P10);
        add(w, I[16], I[21]);
        add(w, I[17], I[22]);
        setDefaultWidth(2);
        inner.push_back(arcThrough(I[21], I[23], I[22]));
        // The flange's upper and lower arcs bulge from the ribs' foot xi to 3 beyond the bosses'
        // side V(18)/2: where the two lie at one place the arc is its chord (the 2D interface
        // failed on three points in line, naming no value).
        const bool chords = std::fabs(xi - (V(18) / 2 + 3)) <= kKernelTolerance;
        inner.push_back(chords ? line(P7, I[21]) : arcThrough(P7, I[15], I[21]));
        inner.push_back(chords ? line(I[22], I[19]) : arcThrough(I[22], I[18], I[19]));
        for (auto [a, b] :
             {std::pair{P4, I[20]}, {I[24], I[25]}, {I[26], I[27]}, {I[27], I[28]}, {I[29], I[30]}, {I[31], I[32]}})
            add(w, a, b);
        const int32_t Q1 = crossing(line(P13, I[33]), line(I[26], I[27]));
        add(w, P13, Q1);
        add(w, P13, I[34]);
        const int32_t Q2 = crossing(line(I[34], I[35]), line(I[26], I[27]));
        add(w, I[34], Q2);
    }
    setDefaultWidth(w);

    const int32_t GO = openGroup();
    mirror(gather(upper), X1);
    gather(lower);
    closeGroup(GO);
    contourSilhouette(GO);
    const int32_t GM = openGroup();
    mirror(gather(inner), X1);
    if (four) {
        line(recess, I[32]);
        line(I[33], L3);
    } else {
        line(I[36], I[37]);
        line(P44, P45);
        lineW(2, P44, P46);
        setDefaultWidth(w);
    }
    closeGroup(GM);
    if (four) {
        const int32_t N = normalAt(I[35]);
        fixAll({circle(V(83) / 2, N), circle(V(89) / 2, N)});
    }
    fixAll({GO, GM});
    centreLine(R, kSingle1p1 * V(17) / 2, kSingle1p1 * V(37), 1);
    if (four) {
        centreLine(I[35], V(83), V(83), 2);
        centreLine(I[37], 0, V(37), 3);
    } else {
        centreLine(P47, 0.125 * V(17), 0, 1);
        centreLine(I[38], 0, V(37), 3);
    }
    setDefaults(f, w);
}

}  // namespace

void IVTOAN1KT2_VIEW4(const An1View& call) { sideStubViews45(call, true); }
void IVTOAN1KT2_VIEW5(const An1View& call) { sideStubViews45(call, false); }

}  // namespace tivrend::to
