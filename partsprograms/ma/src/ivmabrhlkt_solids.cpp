// IVMABRHLKT in 3D: the driver of modes 1 and 3 and the model.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dm_motor3d.h"
#include "ivmabrhlkt.h"
#include "ma_shared.h"
#include "tivrend/values.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

void CheckForkArcs(const char* routine, double V12, double V13) {
    if (V12 / 2 > V13)
        Refuse(routine, "half the clear width V(12)/2 = " + Num(V12 / 2) +
                            " is beyond the inner arc's radius V(13) = " + Num(V13) +
                            ": the legs never meet the fork's arcs");
}

bool BossHasPads(double V11, double V12) { return V12 - V11 > 2 * kKernelTolerance; }

LowerSteps BodyLowerSteps(double V19, double V20, double V21, double V22) {
    if (!(V21 > V22)) return {V21, V22, false, false};
    const double step = V19 > V20 ? V21 : V22;
    return {step, step, true, std::abs(V19 - V20) / 2 <= kKernelTolerance};
}

void CheckBodySections(const char* routine, const std::function<double(int)>& V) {
    const bool plain = V(24) == 0.0;
    const double yb = V(16) - V(17), y25 = plain ? V(15) - V(13) - 3 * V(14) : yb + V(25), foot = V(15) - V(13) - V(14);
    const LowerSteps steps = BodyLowerSteps(V(19), V(20), V(21), V(22));
    const double start = yb + steps.middleStart;
    if (!(start + kKernelTolerance < y25 && start + kKernelTolerance < foot)) {
        const std::string middle =
            steps.merged && steps.middleStart == V(21)
                ? "V(22) = " + Num(V(22)) + " buried in the wider lower section up to V(21) = " + Num(V(21))
                : "V(22) = " + Num(V(22));
        Refuse(routine, "the body's sections from its lower end V(16) - V(17) = " + Num(yb) +
                            " up V(21) = " + Num(V(21)) + ", " + middle + " and to the waist at " + Num(y25) +
                            (plain ? " (V(15) - V(13) - 3 V(14))" : " (V(25) = " + Num(V(25)) + ")") +
                            " must rise in that order, the middle section starting below the bracket's foot "
                            "V(15) - V(13) - V(14) = " +
                            Num(foot));
    }
}

namespace {

// The model's solids the kernel can build: walls, bracket, boss and sections thicker than its
// tolerance (a boss extent V(23) or waist V(24) of 0 takes the plain form) and the body's sections rising from its
// lower end V(16) - V(17) through V(21), V(22) (merged where the lower section runs past the middle section's
// start) and the waist's start V(25), the middle section starting below the bracket's foot.
void checkModelSizes(const char* routine, const std::function<double(int)>& V) {
    for (auto [k, what, least] : {std::tuple{12, "the clear width", 2 * kKernelTolerance},
                                  {14, "the wall thickness", kKernelTolerance},
                                  {18, "the upper section width", kKernelTolerance},
                                  {19, "the lower section width", 2 * kKernelTolerance},
                                  {20, "the middle section width", 2 * kKernelTolerance}})
        RequireAbove(routine, std::string(what) + " V(" + std::to_string(k) + ")", V(k), least);
    for (auto [k, what] : {std::pair{23, "the boss extent"}, {24, "the width under the bracket"}})
        if (V(k) != 0)
            RequireAbove(routine, std::string(what) + " V(" + std::to_string(k) + ")", V(k), 2 * kKernelTolerance,
                         " (0: the plain form)");
    if (V(21) != 0) RequireAbove(routine, "the lower section height V(21)", V(21), kKernelTolerance, " (0: none)");
    CheckBodySections(routine, V);
}

}  // namespace

void IVMABRHLKT_VIEW1(int32_t* point, double* V) {
    const auto byNumber = [V](int k) { return V[k - 11]; };
    CheckForkArcs("IVMABRHLKT_VIEW1", V[12 - 11], V[13 - 11]);
    checkModelSizes("IVMABRHLKT_VIEW1", byNumber);
    CheckView4Arcs("IVMABRHLKT_VIEW1", byNumber);
    dm::OpenSet("IVMABRHLK");
    int32_t p2 = b3::at(*point, {0, 0, 0});
    const std::string style = DetailStyle("solid_surface_DeepSkyBlue4");
    dm::FixAndClose({IVMABRHLKT_SOLID1(&p2, V, style.c_str())});
}

int32_t IVMABRHLKT_SOLID1(int32_t* base, double* values, const char* style) {
    auto V = [values](int k) { return values[k - 11]; };
    CheckForkArcs("IVMABRHLKT_SOLID1", V(12), V(13));
    const int32_t p1 = b3::at(*base, {0, 0, 0});
    auto P = [p1](double x, double y, double z) { return b3::at(p1, {x, y, z}); };
    const double x = -V(18) / 2, wall = V(12) / 2, outer = wall + V(14), r1 = V(13) + V(14), r2 = V(13);
    // The walls' lines run down to the inner arc's lowest point; the outer walls' from the outer arc's,
    // so that they leave its circle even where its crossing lies below the inner arc's (the kernel
    // finds no crossing of a line lying wholly inside a circle).
    const double low = V(15) - V(13), lowOuter = std::min(low, V(15) - r1);
    // The placement of the fork's arcs: origin (x, V15, 0), axis along -x, reference along +y.
    const int32_t q = b3::placement(p1, {x, V(15), 0}, {-1, 0, 0}, {0, 1, 0});
    const int32_t p5 = P(x, V(16), outer), p6 = P(x, V(16), wall), p7 = P(x, lowOuter, outer), p8 = P(x, low, wall),
                  p9 = P(x, V(16), -outer), p10 = P(x, V(16), -wall), p11 = P(x, lowOuter, -outer),
                  p12 = P(x, low, -wall), p13 = P(x, V(15), r1), p14 = P(x, V(15), r2), p15 = P(x, V(15), -r1),
                  p16 = P(x, V(15), -r2);
    const int32_t k1 = b3::line(p7, p5), k2 = b3::line(p8, p6), k3 = b3::line(p11, p9), k4 = b3::line(p12, p10);
    const int32_t c1 = b3::arc(r1, p15, p13, q, 0), c2 = b3::arc(r2, p16, p14, q, 0);
    const int32_t i1 = b3::crossing(k1, c1), i2 = b3::crossing(k2, c2), i3 = b3::crossing(k3, c1),
                  i4 = b3::crossing(k4, c2);
    const double B = V(23) == 0.0 ? V(18) / 2 : V(23) / 2;
    const bool plain = V(24) == 0.0;
    const double y25 = plain ? V(15) - V(13) - 3 * V(14) : V(16) - V(17) + V(25), z26 = plain ? V(18) / 2 : V(24) / 2;
    const double yb = V(16) - V(17), top = V(15) - V(13) - V(14) / 2;
    const LowerSteps steps = BodyLowerSteps(V(19), V(20), V(21), V(22));
    const int32_t p17 = P(0, 0, V(11) / 2), p18 = P(0, 0, wall), p19 = P(0, B, wall), p20 = P(0, B, V(11) / 2),
                  p21 = P(0, yb, 0), p22 = P(0, yb, V(19) / 2), p23 = P(0, yb + steps.lowerTop, V(19) / 2),
                  p24 = P(0, yb + steps.middleStart, V(20) / 2), p25 = P(0, y25, V(20) / 2), p26 = P(0, y25, z26),
                  p27 = P(0, top, z26), p28 = P(0, top, 0);
    const int32_t a = b3::openGroup();
    b3::arc(r1, i3, i1, q, 1);
    b3::line(i1, p5);
    b3::line(p5, p6);
    b3::line(p6, i2);
    b3::arc(r2, i2, i4, q, 0);
    b3::line(i4, p10);
    b3::line(p10, p9);
    b3::line(p9, i3);
    b3::closeGroup();
    const bool pads = BossHasPads(V(11), V(12));
    const int32_t b = pads ? LoopGroup({p17, p18, p19, p20}) : 0;
    // A waist starting at or above the body's top is not there: the middle section runs up to the top.
    // Merged sections of one width have no step: the side runs straight on.
    std::vector<int32_t> body{p21, p22};
    if (!steps.flush) body.push_back(p23);
    body.push_back(p24);
    if (y25 + kKernelTolerance < top)
        body.insert(body.end(), {p25, p26, p27, p28});
    else
        body.insert(body.end(), {P(0, top, V(20) / 2), p28});
    const int32_t c = LoopGroup(body);
    const int32_t sa = b3::surface(b3::contour({a})), sb = pads ? b3::surface(b3::contour({b})) : 0,
                  sc = b3::surface(b3::contour({c}));
    const int32_t az = b3::axis(p1, {0, 0, 1}), ay = b3::axis(p21, {0, 1, 0});
    b3::surfaceStyle(style);
    const int32_t s1 = b3::extrude(sa, {1, 0, 0}, V(18));
    if (!pads) {
        b3::optionalPiece("the boss pads",
                          "the boss V(11) = " + Num(V(11)) + " not narrower than the clear width V(12) = " + Num(V(12)),
                          [] { return 0; });
        b3::surfaceStyle(style);
        return b3::gather({s1, b3::revolve(sc, ay)});
    }
    b3::surfaceStyle(style);
    const int32_t s2 = b3::revolve(sb, az);
    const int32_t s3 = b3::shifted(s2, {0, 0, -V(11) / 2 - V(12) / 2});
    b3::surfaceStyle(style);
    const int32_t s4 = b3::revolve(sc, ay);
    return b3::gather({s1, s2, s3, s4});
}

}  // namespace tivrend::ma
