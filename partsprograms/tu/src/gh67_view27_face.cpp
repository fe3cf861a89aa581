// The square face of IVTUGH6KT and IVTUGH7KT over the housing of views 2 and 7: the square with
// its lower corners cut at 45 degrees as a silhouette, the lines from the outline to the circle of
// diameter D, the centre lines and, by the arrangement code and the view, the hole circle with its
// tapped holes. From size 30 on the circle shows up to a chord and the outline closes in a gable
// (the chord routine); below it only three arcs of the circle show, inside a band and a strip,
// and the outline closes in a lug (the band routine). The left half is made and mirrored about
// the vertical axis.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "draw2d.h"
#include "gh67_views.h"
#include "root_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::tu {

using namespace draw2d;

namespace {

// The values both routines share, by their own argument numbers.
struct Face {
    double D, A, C, K, E, M, N;
};

// The hole circle is drawn for "7VH" and " 8 " in both views, "7V " in view 2, "7H " in view 7.
bool holesDrawn(std::string_view code, int32_t view) {
    return code == "7VH" || code == " 8 " || (code == "7V " && view == 2) || (code == "7H " && view == 7);
}

// The hole list of the routines holds eight groups; the first hole is drawn with no turn, so a
// count below 1 would leave it unfixed.
void requireHoleCount(const char* routine, double N) {
    if (!(N >= 1 && N <= 8)) Refuse(routine, "the hole count N = " + Num(N) + " is outside 1 to 8");
}

// The points where the construction circle meets the four lines from the square's sides and
// bottom towards the axes: P2 to P13 of both routines. A circle that reaches the square's corners
// (D^2 >= A^2 + C^2) holds them: the lines from them have no length, and no crossing is made.
struct Sides {
    int32_t P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13;
    bool inside;
};
Sides sidesOf(int32_t base, int32_t Z, const Face& f) {
    auto Q = [&](double dx, double dy) { return at(base, dx, dy); };
    Sides s{};
    s.inside = f.D * f.D >= f.A * f.A + f.C * f.C;
    auto meet = [&](int32_t from, int32_t to) { return s.inside ? 0 : crossing(Z, line(from, to)); };
    s.P2 = Q(-f.A / 2, -f.C / 2);
    s.P3 = Q(0, -f.C / 2);
    s.P4 = meet(s.P2, s.P3);
    s.P5 = Q(-f.A / 2, f.C / 2);
    s.P6 = Q(0, f.C / 2);
    s.P7 = meet(s.P5, s.P6);
    s.P8 = Q(-f.C / 2, -f.A / 2);
    s.P9 = Q(-f.C / 2, 0);
    s.P10 = meet(s.P8, s.P9);
    s.P11 = Q(f.C / 2, -f.A / 2);
    s.P12 = Q(f.C / 2, 0);
    s.P13 = meet(s.P11, s.P12);
    return s;
}

// The lines from the outline to the circle, each left one mirrored; none where the circle holds
// the corners.
void sideLines(const Sides& s, int32_t X) {
    if (s.inside) return;
    const int32_t lower = line(s.P2, s.P4), upper = line(s.P5, s.P7);
    line(s.P8, s.P10);
    line(s.P11, s.P13);
    mirror(upper, X);
    mirror(lower, X);
}

// The tapped holes on the circle K, the first at 60 degrees, then every 360/N degrees; the inner
// circle E and the hole circle; all fixed.
void holeCircle(int32_t base, int32_t V, int32_t width, int32_t font, const Face& f) {
    const double rho = f.K / 2;
    const int n = static_cast<int>(f.N);
    double core = kThreadCore * f.M, nominal = f.M;
    int32_t none = 0, w = width, fo = font;
    std::vector<int32_t> groups(static_cast<size_t>(n), 0);
    for (int k = 0; k < n; ++k) {
        const double turn = k * (360 / f.N);
        if (k > 0) TurnSystem(turn, 0, 0);
        int32_t hole = at(base, rho * std::cos(kRad60), rho * std::sin(kRad60));
        THREAD_END_VIEW(&hole, &core, &nominal, &none, &fo, &w, &w, &groups[static_cast<size_t>(k)]);
        if (k > 0) TurnSystem(-turn, 0, 0);
    }
    const int32_t inner = circle(f.E / 2, V);
    setDefaults(kCentreFont, kCentreWidth);
    const int32_t pitch = circle(f.K / 2, V);
    fixAll({inner, pitch});
    fixAll(groups);
}

}  // namespace

void RequireGh67HoleCount(std::string_view code, double size, double N) {
    if (holesDrawn(code, 2) || holesDrawn(code, 7))
        requireHoleCount(size >= 30 ? "IVTUGH6KT_VIEW27_B" : "IVTUGH6KT_VIEW27_C", N);
}

void IVTUGH6KT_VIEW27_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, std::string_view code,
                        int32_t* view) {
    const Face f{a(4), a(5), a(6), a(11), a(12), a(13), a(14)};
    const bool holes = holesDrawn(code, *view);
    if (holes) requireHoleCount("IVTUGH6KT_VIEW27_B", f.N);
    const double Y = a(7), top = a(8) - a(9), T2 = a(10), r = f.D / 2;
    // A flat at or above the circle's top cuts nothing: the circle shows whole, with no chord, and
    // the gable runs from the square's side straight to the top level on the axis.
    const bool chord = Y < r;
    const int32_t base = *point;
    auto Q = [&](double dx, double dy) { return at(base, dx, dy); };
    setDefaults(*font, *width);
    const int32_t P1 = Q(0, 0), V = normalAt(base, 1.0), Z = circle(r, V);
    const Sides s = sidesOf(base, Z, f);
    int32_t P16 = 0, P17 = 0;
    bool apex = false;
    if (chord) {
        // The chord's end may lie beyond the square's side: the construction line reaches the circle.
        const int32_t P14 = Q(0, Y), P15 = Q(-std::max(f.A / 2, r), Y);
        P16 = crossing(Z, line(P14, P15));
        const Offset2d p16 = OffsetFrom(base, P16);
        const double d = Y - top;
        // A top edge so low that the 45-degree line reaches the axis first: the line and its mirror
        // meet there, above the top edge, and the gable runs from the square's side straight to the
        // top level on the axis, as without a chord.
        apex = !(p16.x + d < 0);
        P17 = apex ? Q(0, p16.y + p16.x) : Q(p16.x + d, p16.y - d);
    }
    const int32_t P18 = Q(0, top);
    const int32_t P17end = P17;
    if (!chord || apex) P17 = P18;
    const int32_t X = line(P1, s.P3), P19 = chord ? mirror(P16, X) : 0;
    const int32_t P20 = Q(-f.A / 2 - 3, 0), P21 = Q(f.A / 2 + 3, 0), P22 = Q(0, T2 - a(9) + 3),
                  P23 = Q(0, -f.A / 2 - 3);

    const int32_t G1 = openGroup();
    setDefaultWidth(2);
    const int32_t corner = line(s.P2, s.P8), side = line(s.P5, s.P2), gable = line(s.P5, P17);
    line(s.P8, s.P11);
    mirror(side, X);
    mirror(corner, X);
    if (chord && !apex) mirror(line(P17, P18), X);
    mirror(gable, X);
    setDefaultWidth(1);
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    if (chord)
        arc(r, P16, P19, V);
    else
        circle(r, V);
    sideLines(s, X);
    if (chord) {
        line(P16, P19);
        mirror(line(P16, P17end), X);
    }
    setDefaults(kCentreFont, kCentreWidth);
    line(P20, P21);
    line(P22, P23);
    closeGroup(G2);
    fixAll({G1, G2});
    if (holes) holeCircle(base, V, *width, *font, f);
}

void IVTUGH6KT_VIEW27_C(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, std::string_view code,
                        int32_t* view) {
    const Face f{a(4), a(5), a(6), a(13), a(14), a(15), a(16)};
    const bool holes = holesDrawn(code, *view);
    if (holes) requireHoleCount("IVTUGH6KT_VIEW27_C", f.N);
    const double W = a(7), top = a(8) - a(9), Y = a(10), H = a(11), R = a(12), r = f.D / 2;
    const int32_t base = *point;
    auto Q = [&](double dx, double dy) { return at(base, dx, dy); };
    setDefaults(*font, *width);
    const int32_t P1 = Q(0, 0), V = normalAt(base, 1.0), Vr = normalAt(base, -1.0), Z = circle(r, V);
    const Sides s = sidesOf(base, Z, f);
    const int32_t P14 = Q(-W / 2, top), P15 = Q(W / 2, top), P16 = Q(-W / 2, Y), P17 = Q(W / 2, Y),
                  P18 = Q(W / 2, H / 2), P19 = Q(1.5 * W, H / 2), P20 = crossing(Z, line(P18, P19)),
                  P21 = Q(W / 2, -H / 2), P22 = Q(1.5 * W, -H / 2), P23 = crossing(Z, line(P21, P22)),
                  P24 = Q(W / 2, -H / 2 - W), P25 = crossing(Z, line(P21, P24));
    const int32_t X = line(P1, s.P3), P26 = mirror(P25, X);
    const int32_t P27 = Q(-f.A / 2 - 3, 0), P28 = Q(f.A / 2 + 3, 0), P29 = Q(0, top + 3), P30 = Q(0, -f.A / 2 - 3);
    const int32_t F1 = line(P15, P18), F2 = line(P18, P20), upper = fillet(F1, F2, R);
    const int32_t F3 = line(P21, P25), F4 = line(P23, P21), lower = fillet(F4, F3, R);

    const int32_t G1 = openGroup();
    setDefaultWidth(2);
    const int32_t corner = line(s.P2, s.P8), side = line(s.P5, s.P2), flank = line(s.P5, P14);
    line(s.P8, s.P11);
    mirror(side, X);
    mirror(corner, X);
    line(P14, P15);
    mirror(flank, X);
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    mirror(gather({F1, F2, upper, F3, F4, lower}), X);
    setDefaultWidth(1);
    const int32_t right = arc(r, P20, P23, Vr);
    arc(r, P25, P26, Vr);
    sideLines(s, X);
    line(P16, P17);
    mirror(right, X);
    setDefaults(kCentreFont, kCentreWidth);
    line(P27, P28);
    line(P29, P30);
    closeGroup(G2);
    fixAll({G1, G2});
    if (holes) holeCircle(base, V, *width, *font, f);
}

}  // namespace tivrend::tu
