// The two models of IVTUFUKT, a flange with a foot. The z axis is the shaft axis (the flange from
// z = 0 to d12, the body to d13), y points from the foot up to the axis (the foot's underside at
// y = -d5), x runs across the foot. The detailed model: the revolved body on its flange disc,
// four lugs with socket-head screws, the base of three plates with the two fixing holes, the web,
// the base block, the leaning side walls, the trapezoidal block behind the flange and six ribs.
// The simplified model: a square flange block with its corners cut by a circle, a plain
// cylinder, one base plate with both holes, the web, the base block, the side walls and the
// trapezoidal block. The type code sets how far the side walls lean.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "fu_base_notch.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"
#include "tu_models.h"
#include "tu_simplified3d.h"

namespace tivrend::tu {

namespace {

using build3d::Built;
using build3d::Vec;

// 45 degrees as 45 times the series' degree.

// The side walls' lean in degrees by the type code, compared on all four characters.
double lean(std::string_view code) {
    if (code == "TU02") return 22.19f;
    if (code == "TU03") return 18.94f;
    return 10.0;
}

}  // namespace

bool FuLugsPastCircle(double circle, double pitch, double radius) {
    return pitch / 2 + radius > circle / 2 + 10 * kKernelTolerance;
}

bool FuLugsPastSquare(double square, double circle, double pitch, double radius) {
    return circle <= square && pitch / 2 * std::sqrt(0.5) + radius > square / 2 + 10 * kKernelTolerance;
}

void RefuseFuBottomRibs(const Values& v, std::string_view code) {
    // The rib on -x: its side towards the other on the ray V(30)/2 from the downward vertical, V(29)
    // long, its outer lower corner V(27) further out.
    const double beta = v(30) / 2 * kDegToRad, sb = std::sin(beta), cb = std::cos(beta);
    const double R = v(18) / 2, sq = v(17) / 2, r = std::fmin(std::fmax(v(19), 0.0), sq);
    const double tol = 1e-9 * (1 + std::fabs(R) + std::fabs(v(11)) + std::fabs(v(15)));
    // The foot: the base block from the underside -V(15) (the recess V(34) under the middle plate
    // V(38) wide) up to its top V(32) above it, V(11) wide; above it up to the axis' level between
    // the side walls that lean by the type code's angle from the block's outer top edges.
    const double fx = -v(11) / 2, fy = v(32) - v(15), phi = lean(code) * kDegToRad;
    auto supported = [&](double x, double y) {
        const double ex = std::fabs(x) - (sq - r), ey = std::fabs(y) - (sq - r);
        const bool inSquare = std::fabs(x) <= sq + tol && std::fabs(y) <= sq + tol &&
                              (ex <= 0 || ey <= 0 || std::hypot(ex, ey) <= r + tol);
        const bool inCircle = std::hypot(x, y) <= R + tol;
        if (v(18) <= v(17) ? inSquare : v(18) >= v(17) * std::sqrt(2.0) ? inCircle : inSquare && inCircle) return true;
        const double under = -v(15) + (std::fabs(x) < v(38) / 2 ? std::fmax(v(34), 0.0) : 0.0);
        if (y < under - tol) return false;
        if (y <= fy + tol) return std::fabs(x) <= v(11) / 2 + tol;
        return y <= tol && (-std::fabs(x) - fx) * -std::cos(phi) + (y - fy) * std::sin(phi) <= tol;
    };
    const struct {
        const char* what;
        double x, y;
    } corners[] = {{"lower corner on the side facing the other rib", -v(29) * sb, -v(29) * cb},
                   {"outer lower corner", -v(29) * sb - v(27) * cb, -v(29) * cb + v(27) * sb}};
    for (const auto& c : corners)
        if (!supported(c.x, c.y))
            Refuse("IVTUFUKT", "the bottom ribs V(27) = " + Num(v(27)) + " thick, reaching V(29) = " + Num(v(29)) +
                                   " at V(30) = " + Num(v(30)) + " degrees apart, have their " + c.what + " at (" +
                                   Num(c.x) + ", " + Num(c.y) +
                                   ") beyond the flange V(17), V(18) and the foot (V(11) = " + Num(v(11)) +
                                   " wide, its underside V(15) = " + Num(v(15)) +
                                   " below the axis, its side walls leaning from V(32) = " + Num(v(32)) +
                                   " above it): a rib stands on the flange's back and the foot");
}

void RefuseFuBodyEnd(const char* routine, double end, double face) {
    if (!(end > face))
        Refuse(routine, "the body's end V(23) = " + Num(end) + " must lie beyond the flange's face V(22) = " +
                            Num(face) + ": the body runs from the flange to its end");
}

namespace {

// The values both models share: the body beyond the flange, and the limits within which their square
// roots exist.
void checkLimits(const char* routine, const Values& d, bool detailed) {
    auto need = [&](bool ok, const std::string& why) {
        if (!ok) Refuse(routine, why);
    };
    RefuseFuBodyEnd(routine, d(13), d(12));
    if (detailed) {
        need(d(18) <= d(8), "the top ribs' width V(28) = " + Num(d(18)) + " exceeds the flange V(18) = " + Num(d(8)));
    }
    const double h = d(5) - d(22), half = d(1) / 2, r = d(11) / 2;
    need(h * h + half * half >= r * r, "the side walls' tangent to the body V(21) = " + Num(d(11)) +
                                           " does not exist from the base block's edge (" + Num(-half) + ", " +
                                           Num(-h) + ")");
}

// Whether the base hole at x (the detailed model's d2 .. d26) lies wholly inside the far-end notch
// d26 wide and d24 - d25 deep up to the hole's centre: it cuts nothing there.
bool FuHoleInNotch(const Values& d, double x) {
    const double r = d(6) / 2;
    return d(6) != 0 && std::fabs(x) + r <= d(26) / 2 && d(24) - d(25) >= r;
}

// The base holes as discs in the base's plane (x, z): one where the two lie at one place.
std::vector<fu::Disc> baseDiscs(const Values& d) {
    const double z = d(15) + d(14) - d(25), r = d(6) / 2;
    if (d(2) == 0) return {{{-d(3), z}, r}};
    return {{{d(2) - d(3), z}, r}, {{-d(3), z}, r}};
}

// The detailed model's base pieces in the base's plane: the middle plate, the pad on +x and the
// pad on -x.
std::vector<std::vector<build3d::Planar>> basePieces(const Values& d) {
    const double far = d(15) + d(14), x26 = d(26) / 2, x1 = d(1) / 2;
    return {{{x26, far - d(24)}, {x26, d(15)}, {-x26, d(15)}, {-x26, far - d(24)}},
            {{x26, far}, {x1, far}, {x1, d(15)}, {x26, d(15)}},
            {{-x26, d(15)}, {-x1, d(15)}, {-x1, far}, {-x26, far}}};
}

// The points and construction entities the models share, as offsets from P1.
struct Frame {
    const Values& d;
    int32_t P1;
    double yf, yb, ys, L, t;
    Frame(int32_t* origin, const Values& values, std::string_view code) : d(values) {
        P1 = build3d::at(*origin, {0, 0, 0});
        yf = d(4) - d(5);
        yb = d(22) - d(5);
        ys = d(11) / 100 - d(11) / 2;
        L = std::sqrt((d(5) - d(22)) * (d(5) - d(22)) + d(1) * d(1) / 4 - d(11) * d(11) / 4);
        t = std::tan(lean(code) * kDegToRad) * (d(5) - d(22));
    }
    int32_t pt(double x, double y, double z) const { return build3d::at(P1, {x, y, z}); }
    double far() const { return d(15) + d(14); }
    // The two base holes (circles about the hole centres, axis -y): the first at x = d2 - d3, the
    // second d2 to -x. A hole wholly inside the far-end notch cuts nothing and is left out (0).
    std::vector<int32_t> holes() const {
        const double z = far() - d(25), x = d(2) - d(3);
        int32_t c = pt(x, yf, z), below = pt(x, yf - 1, z), ref = pt(x + 1, yf, z);
        const int32_t Q3 = A2P_3_PNT(&c, &below, &ref, &cad), Q4 = build3d::shifted(Q3, {-d(2), 0, 0});
        auto hole = [&](int32_t centre, double hx) {
            return FuHoleInNotch(d, hx) ? 0 : build3d::contour({build3d::circle(d(6) / 2, centre, 0)});
        };
        return {hole(Q3, x), hole(Q4, -d(3))};
    }
    // The web in x = -d21/2, from the base plates to just inside the body.
    int32_t web() const {
        return build3d::extrude(build3d::polygonSurface({pt(-d(21) / 2, yf, d(12)), pt(-d(21) / 2, yf, far() - d(24)),
                                                         pt(-d(21) / 2, ys, d(13)), pt(-d(21) / 2, ys, d(12))}),
                                {1, 0, 0}, d(21));
    }
    // The base block in y = yb: a strip across from d15 to d12 and two arms of width d21 to the
    // far end, down to the base plates.
    int32_t baseBlock() const {
        const double x = d(1) / 2, arm = d(1) / 2 - d(21);
        return build3d::extrude(
            build3d::polygonSurface({pt(arm, yb, far()), pt(x, yb, far()), pt(x, yb, d(15)), pt(-x, yb, d(15)),
                                     pt(-x, yb, far()), pt(-arm, yb, far()), pt(-arm, yb, d(12)), pt(arm, yb, d(12))}),
            {0, -1, 0}, d(22) - d(4));
    }
    // The side walls: the one on -x, its copy moved to +x, both leant inward about their outer
    // bottom edges.
    std::pair<int32_t, int32_t> sideWalls(double alpha) const {
        const double x = -d(1) / 2;
        const int32_t P63 = pt(x, yb, d(15));
        const int32_t left = build3d::extrude(
            build3d::polygonSurface({P63, pt(x, yb, far()), pt(x, yb + L, d(13)), pt(x, yb + L, d(15))}), {1, 0, 0},
            d(21));
        const int32_t right = build3d::shifted(left, {d(1) - d(21), 0, 0});
        const int32_t P67 = build3d::shifted(P63, {d(1), 0, 0});
        build3d::rotate(left, P63, -alpha, 0, 0);
        build3d::rotate(right, P67, alpha, 0, 0);
        return {left, right};
    }
    // The trapezoidal block in z = d15, narrowing by t on each side up to the axis, to z = d12.
    int32_t trapezoid() const {
        const double x = d(1) / 2 - d(21);
        return build3d::extrude(
            build3d::polygonSurface({pt(-x, yb, d(15)), pt(-x + t, 0, d(15)), pt(x - t, 0, d(15)), pt(x, yb, d(15))}),
            {0, 0, 1}, d(12) - d(15));
    }
    int32_t axis() const { return build3d::axis(P1, {0, 0, 1}); }
    // The face in the base's top plane y = yf bounded by the loop (x, z), with the holes.
    int32_t face(const fu::Loop& loop, const std::vector<int32_t>& holes) const {
        // The points and the arcs' frames first: the group holds the curves alone.
        std::vector<int32_t> corners, frames;
        for (const fu::Edge& e : loop) {
            corners.push_back(pt(e.a.u, yf, e.a.v));
            if (e.r <= 0) {
                frames.push_back(0);
                continue;
            }
            // About the axis -y, whose frame has x along x and y along z.
            int32_t c = pt(e.c.u, yf, e.c.v), below = pt(e.c.u, yf - 1, e.c.v), ref = pt(e.c.u + 1, yf, e.c.v);
            frames.push_back(A2P_3_PNT(&c, &below, &ref, &cad));
        }
        const int32_t group = build3d::openGroup();
        for (size_t i = 0; i < loop.size(); ++i) {
            const fu::Edge& e = loop[i];
            const int32_t from = corners[i], to = corners[(i + 1) % corners.size()];
            if (e.r <= 0)
                build3d::line(from, to);
            else
                build3d::arc(e.r, from, to, frames[i], e.ccw ? 1 : 0);
        }
        build3d::closeGroup();
        return build3d::surface(build3d::contour({group}), holes);
    }
    // The circle contour of a base hole about (x, z).
    int32_t hole(const fu::Disc& h) const {
        int32_t c = pt(h.c.u, yf, h.c.v), below = pt(h.c.u, yf - 1, h.c.v), ref = pt(h.c.u + 1, yf, h.c.v);
        const int32_t frame = A2P_3_PNT(&c, &below, &ref, &cad);
        return build3d::contour({build3d::circle(h.r, frame, 0)});
    }
    // The face of the piece (corners in the base's plane) cut by the holes: those that cross its
    // edges notch it, those inside it are holes in it. Nothing (0) where the cut leaves no one face
    // (the checks refuse that before).
    int32_t notchedFace(const std::vector<build3d::Planar>& corners, const std::vector<fu::Disc>& discs) const {
        const fu::Loop outline = fu::LinesThrough(corners);
        const fu::Cut cut = fu::CutDiscs(outline, discs);
        if (cut.touching || cut.loops.size() != 1) return 0;
        std::vector<int32_t> holes;
        for (size_t k = 0; k < discs.size(); ++k)
            if (!cut.crossed[k] && fu::Inside(outline, discs[k].c)) holes.push_back(hole(discs[k]));
        return face(cut.loops[0], holes);
    }
};

// Whether a base hole crosses an edge of the piece, or lies inside another piece than the one the
// plain construction puts it in (hole k in piece `own`): the pieces are then built notched.
bool notchedBase(const Values& d, const std::vector<std::vector<build3d::Planar>>& pieces,
                 const std::vector<int>& own) {
    if (d(6) == 0) return false;
    const std::vector<fu::Disc> discs = baseDiscs(d);
    for (size_t p = 0; p < pieces.size(); ++p) {
        const fu::Loop outline = fu::LinesThrough(pieces[p]);
        const fu::Cut cut = fu::CutDiscs(outline, discs);
        for (size_t k = 0; k < discs.size(); ++k) {
            if (cut.crossed[k]) return true;
            const bool inside = fu::Inside(outline, discs[k].c), mine = k < own.size() && own[k] == int(p);
            if (inside != (mine && !FuHoleInNotch(d, discs[k].c.u))) return true;
        }
    }
    return false;
}

// The detailed model's arguments d1 .. d28 from the simplified model's e1 .. e25.
Values fromSimplified(const Values& e) {
    Values d;
    for (int n = 1; n <= 16; ++n) d.set(n, e(n));
    d.set(18, e(17));
    d.set(19, e(18));
    for (int n = 21; n <= 27; ++n) d.set(n, e(n - 2));
    return d;
}

// The simplified base plate's outline in its plane (x, z), defined below.
std::vector<std::pair<double, double>> fuBaseOutline(const Values& d);

// A base hole wholly beside the base plate (not in the far-end notch) bores nothing: the models
// go without it, saying so.
void noteHolesBesidePlate(const Values& d) {
    if (d(6) == 0) return;
    std::vector<build3d::Planar> corners;
    for (auto [px, pz] : fuBaseOutline(d)) corners.push_back({px, pz});
    const fu::Loop outline = fu::LinesThrough(corners);
    const std::vector<fu::Disc> discs = baseDiscs(d);
    const fu::Cut cut = fu::CutDiscs(outline, discs);
    for (size_t k = 0; k < discs.size(); ++k)
        if (!cut.crossed[k] && !FuHoleInNotch(d, discs[k].c.u) && !fu::Inside(outline, discs[k].c))
            build3d::optionalPiece(std::string("the base hole at x = ") +
                                       (k == 0 && d(2) != 0 ? "V(12) - V(13) = " : "-V(13) = ") + Num(discs[k].c.u),
                                   "V(16) = " + Num(d(6)) +
                                       " across, it lies wholly beside the base plate V(11) = " + Num(d(1)) + " wide",
                                   [] { return 0; });
}

}  // namespace

void RefuseFuSolid11(const Values& d) {
    const char* routine = "IVTUFUKT_SOLID11";
    checkLimits(routine, d, true);
    // Solids a value alone makes thick: thinner than the model's file holds, they come out flat (the
    // screw heads at 0 with the kernel's message that their outline is not planar).
    for (auto [name, value] : {std::pair{"the base plates' thickness V(14)", d(4)},
                               {"the ribs' thickness V(27)", d(17)},
                               {"the web's and side walls' thickness V(31)", d(21)},
                               {"the screw heads' height V(39)", d(27)},
                               {"the screw heads' diameter V(40)", d(28)}})
        RequireThickness(routine, name, value, "far end V(24) + V(25)", d(15) + d(14));
}

int32_t IVTUFUKT_SOLID11(int32_t* origin, const Values& d, std::string_view code, const std::string& style1,
                         const std::string& style2) {
    const char* routine = "IVTUFUKT_SOLID11";
    RefuseFuSolid11(d);
    noteHolesBesidePlate(d);
    const double alpha = lean(code);
    Frame m(origin, d, code);
    auto pt = [&](double x, double y, double z) { return m.pt(x, y, z); };
    const double k = d(10) / 2, c = std::cos(kRad45), s = std::sin(kRad45);
    // Top ribs wider apart than the body stand off it, from the plane through the axis square to
    // them, on the flange's back alone.
    const double rho1 = std::sqrt(std::fmax(0.0, d(11) * d(11) / 4 - d(18) * d(18) / 4)),
                 rho2 = std::sqrt(d(8) * d(8) / 4 - d(18) * d(18) / 4);
    const int32_t P7 = pt(0, 0, d(12));

    // The body on its flange disc, revolved about the axis.
    const int32_t body = build3d::polygonSurface({m.P1, pt(0, 0, d(13)), pt(0, d(11) / 2, d(13)),
                                                  pt(0, d(11) / 2, d(12)), pt(0, d(8) / 2, d(12)), pt(0, d(8) / 2, 0)});
    // The lug in the quadrant x < 0, y > 0: the chord of the flange circle between the crossings
    // with y = d7/2 and x = -d7/2, closed outside by a quarter circle of radius d9 about the screw.
    int32_t P8 = pt(1, 0, 0), P1 = m.P1, P7q = pt(0, 0, d(12));
    const int32_t Q1 = A2P_3_PNT(&P1, &P7q, &P8, &cad);
    const int32_t C1 = build3d::circle(d(8) / 2, Q1, 0);
    // A disc no wider than the square meets neither side: the lug runs from the sides' points on the
    // axes instead, and is closed through the axis, across the disc.
    const bool holds = d(8) <= d(7);
    const int32_t P13 = holds ? pt(0, d(7) / 2, 0)
                              : build3d::crossing(build3d::line(pt(-d(8) / 2, d(7) / 2, 0), pt(0, d(7) / 2, 0)), C1);
    const int32_t P14 = holds ? pt(-d(7) / 2, 0, 0)
                              : build3d::crossing(build3d::line(pt(-d(7) / 2, 0, 0), pt(-d(7) / 2, d(8) / 2, 0)), C1);
    const int32_t P16 = pt(-k * c - d(9), k * s, 0), P17 = pt(-k * c, k * s + d(9), 0);
    const int32_t Q2 = build3d::shifted(Q1, {-k * c, k * s, 0});
    // The chord lies u0 out along the lug's diagonal, the screw k: a corner radius d9 too small
    // for the arc's ends to reach beyond the chord leaves of the lug the sector of the arc that
    // crosses it (the rest lies in the flange disc), and one whose arc stays inside the chord no lug.
    // A circle that reaches the square's corners holds the square: no corner stands out, and a lug
    // is what of its arc's disc lies beyond the circle, closed by the chord between the arc's
    // crossings with the circle, u0 out along the diagonal (lugs inside the circle are left out).
    const double w = holds ? 0 : std::sqrt(d(8) * d(8) / 4 - d(7) * d(7) / 4);
    const bool held = d(8) >= d(7) * std::sqrt(2.0);
    const bool pastCircle = held && FuLugsPastCircle(d(8), d(10), d(9));
    const double u0 = held ? (d(8) * d(8) / 4 - d(9) * d(9) + k * k) / (2 * k) : (d(7) / 2 + w) * c;
    const bool ends = holds || (!held && k + d(9) * c > u0 + kKernelTolerance),
               reach = holds || pastCircle || (!held && k + d(9) > u0 + 10 * kKernelTolerance);
    // Such a lug's arc runs out to the diagonal and back in two halves, each short of a half turn
    // also where the screw stands so near the circle (or beyond it) that the arc beyond it is the
    // longer one; its chord lies inside the flange disc.
    const double outH = u0 - k, acrossH = held ? std::sqrt(std::fmax(0.0, d(9) * d(9) - outH * outH)) : 0;
    const int32_t X1h = pastCircle ? pt(-u0 * c - acrossH * c, u0 * s - acrossH * s, 0) : 0,
                  X2h = pastCircle ? pt(-u0 * c + acrossH * c, u0 * s + acrossH * s, 0) : 0,
                  X3h = pastCircle ? pt(-(k + d(9)) * c, (k + d(9)) * s, 0) : 0;
    const int32_t lugGroup = reach ? build3d::openGroup() : 0;
    if (pastCircle) {
        build3d::arc(d(9), X1h, X3h, Q2, 0);
        build3d::arc(d(9), X3h, X2h, Q2, 0);
        build3d::line(X2h, X1h);
    } else if (reach && ends) {
        build3d::line(P14, P16);
        build3d::arc(d(9), P16, P17, Q2, 0);
        build3d::line(P17, P13);
        if (holds) {
            build3d::line(P13, P1);
            build3d::line(P1, P14);
        } else {
            build3d::line(P13, P14);
        }
    } else if (reach) {
        const double out = u0 - k, across = std::sqrt(d(9) * d(9) - out * out);
        const int32_t X1 = pt(-(k + out) * c - across * c, (k + out) * s - across * s, 0),
                      X2 = pt(-(k + out) * c + across * c, (k + out) * s + across * s, 0);
        // Closed through the screw's centre, inside the flange disc: a contour of one arc and its
        // chord has only two corners to find its plane by.
        const int32_t P15 = pt(-k * c, k * s, 0);
        build3d::arc(d(9), X1, X2, Q2, 0);
        build3d::line(X2, P15);
        build3d::line(P15, X1);
    }
    if (reach) build3d::closeGroup();
    const int32_t lug = reach ? build3d::surface(build3d::contour({lugGroup})) : 0;

    // The base: the middle plate and the two pads with their holes; holes that reach over a
    // piece's edges (the slot's side or bottom) notch it.
    const double far = m.far(), yf = m.yf, x26 = d(26) / 2, x1 = d(1) / 2;
    const auto pieces = basePieces(d);
    const bool notched = notchedBase(d, pieces, {1, 2});
    int32_t middle = 0, padPlus = 0, padMinus = 0;
    if (notched) {
        const std::vector<fu::Disc> discs = baseDiscs(d);
        middle = m.notchedFace(pieces[0], discs);
        padPlus = m.notchedFace(pieces[1], discs);
        padMinus = m.notchedFace(pieces[2], discs);
    }
    if (!notched)
        middle = build3d::polygonSurface(
            {pt(x26, yf, far - d(24)), pt(x26, yf, d(15)), pt(-x26, yf, d(15)), pt(-x26, yf, far - d(24))});
    // Holes of no size (V(16) = 0) are left out: each pad then has no hole contour.
    const std::vector<int32_t> holes = d(6) != 0 && !notched ? m.holes() : std::vector<int32_t>{};
    auto holeOf = [&](size_t k) {
        return holes.empty() || holes[k] == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{holes[k]};
    };
    if (!notched) {
        padPlus = build3d::surface(build3d::contour({build3d::polygonGroup(
                                       {pt(x26, yf, far), pt(x1, yf, far), pt(x1, yf, d(15)), pt(x26, yf, d(15))})}),
                                   holeOf(0));
        // The pad on -x, the half-turned copy of the one on +x about the line x = 0 in its plane,
        // made from its own points so that it extrudes the same way.
        padMinus = build3d::surface(build3d::contour({build3d::polygonGroup({pt(-x26, yf, d(15)), pt(-x1, yf, d(15)),
                                                                             pt(-x1, yf, far), pt(-x26, yf, far)})}),
                                    holeOf(1));
    }
    // The ribs: the bottom one in x = 0 from the lowest corner up to the body, the top ones in
    // x = +-d18/2 from the body out to the flange. Ribs that end at the flange's back have no length
    // and are left out.
    const bool ribs = std::fabs(d(13) - d(16) - d(12)) > kKernelTolerance;
    int32_t bottomRib = 0, topRibPlus = 0, topRibMinus = 0;
    if (ribs) {
        bottomRib = build3d::polygonSurface({pt(0, -d(19), d(12)), pt(0, m.ys, d(13) - d(16)), pt(0, m.ys, d(12))});
        topRibPlus = build3d::polygonSurface(
            {pt(d(18) / 2, rho1, d(12)), pt(d(18) / 2, rho1, d(13) - d(16)), pt(d(18) / 2, rho2, d(12))});
        topRibMinus = build3d::polygonSurface(
            {pt(-d(18) / 2, rho1, d(12)), pt(-d(18) / 2, rho1, d(13) - d(16)), pt(-d(18) / 2, rho2, d(12))});
    }

    // Each piece named with the values it is built from, for the message of a piece the kernel did
    // not build.
    const Values V = ByValueNumber(d, kFuSolid11Elements);
    const std::initializer_list<int32_t> kBody = {18, 21, 22, 23}, kLug = {17, 18, 19, 20, 22},
                                         kScrew = {20, 22, 39, 40}, kMiddle = {14, 15, 24, 25, 34, 35, 38},
                                         kPad = {11, 12, 13, 14, 15, 16, 24, 25, 36, 38},
                                         kWeb = {14, 15, 21, 22, 23, 24, 25, 31, 35},
                                         kBaseBlock = {11, 14, 15, 22, 24, 25, 31, 32},
                                         kBottomRib = {21, 22, 23, 26, 27, 29, 30},
                                         kTopRib = {18, 21, 22, 23, 26, 27, 28},
                                         kSideWall = {11, 15, 21, 23, 24, 25, 31, 32},
                                         kTrapezoid = {11, 15, 22, 25, 31, 32};
    std::vector<Built> solids;
    auto add = [&](const char* name, std::initializer_list<int32_t> ks, int32_t id) {
        solids.push_back({SizedBy(V, name, ks), id});
    };
    build3d::surfaceStyle(style1);
    add("body", kBody, build3d::revolve(body, m.axis()));
    build3d::surfaceStyle(style1);
    if (reach) {
        int32_t lugSolid = build3d::extrude(lug, {0, 0, 1}, d(12));
        add("first lug", kLug, lugSolid);
        for (const char* name : {"second lug", "third lug", "fourth lug"}) {
            lugSolid = build3d::rotated(lugSolid, m.P1, 90, 0, 0);
            add(name, kLug, lugSolid);
        }
    } else if (held) {
        build3d::optionalPiece("the four lugs",
                               "the flange circle V(18) = " + Num(d(8)) + " holds the square V(17) = " + Num(d(7)) +
                                   " and their corners V(20)/2 + V(19) = " + Num(k + d(9)) + " out",
                               [] { return 0; });
    } else {
        build3d::optionalPiece("the four lugs",
                               "their corners V(20)/2 + V(19) = " + Num(k + d(9)) +
                                   " out do not reach beyond the chord between the crossings of the square V(17) "
                                   "with the flange circle V(18), " +
                                   Num(u0) + " out",
                               [] { return 0; });
    }
    for (auto [sx, sy] : {std::pair{1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}, {-1.0, -1.0}}) {
        build3d::surfaceStyle(style2);
        int32_t at = pt(sx * k * c, sy * k * s, d(12));
        double D = d(28), H = d(27), S = d(28) / 2, T = d(27) / 2, R = 0.05f * d(28);
        const int32_t head = SLD_SOCKET_HEAD(&at, &D, &H, &S, &T, &R);
        build3d::rotate(head, at, 0, 0, 90);
        add("screw", kScrew, head);
    }
    auto styled = [&](const char* name, std::initializer_list<int32_t> ks, int32_t area, Vec along, double depth) {
        build3d::surfaceStyle(style1);
        const int32_t solid = build3d::extrude(area, along, depth);
        add(name, ks, solid);
        return solid;
    };
    styled("middle base plate", kMiddle, middle, {0, -1, 0}, d(4) - d(23));
    styled("base pad on +x", kPad, padPlus, {0, -1, 0}, d(4));
    styled("base pad on -x", kPad, padMinus, {0, -1, 0}, d(4));
    build3d::surfaceStyle(style1);
    add("web", kWeb, m.web());
    build3d::surfaceStyle(style1);
    add("base block", kBaseBlock, m.baseBlock());
    if (ribs) {
        const int32_t rib1 = styled("first bottom rib", kBottomRib, bottomRib, {1, 0, 0}, d(17));
        build3d::rotate(rib1, P7, d(20) / 2, 0, 0);
        const int32_t rib2 = styled("second bottom rib", kBottomRib, bottomRib, {-1, 0, 0}, d(17));
        build3d::rotate(rib2, P7, -d(20) / 2, 0, 0);
        const int32_t top1 = styled("top rib on +x", kTopRib, topRibPlus, {-1, 0, 0}, d(17));
        build3d::rotate(top1, P7, 45, 0, 0);
        add("turned top rib on +x", kTopRib, build3d::rotated(top1, P7, -90, 0, 0));
        const int32_t top2 = styled("top rib on -x", kTopRib, topRibMinus, {1, 0, 0}, d(17));
        build3d::rotate(top2, P7, 45, 0, 0);
        add("turned top rib on -x", kTopRib, build3d::rotated(top2, P7, -90, 0, 0));
    } else {
        build3d::optionalPiece("the six ribs",
                               "they end at V(23) - V(26) = " + Num(d(13) - d(16)) +
                                   ", on the flange's back V(22) = " + Num(d(12)) + ", and have no length",
                               [] { return 0; });
    }
    build3d::surfaceStyle(style1);
    const auto [left, right] = m.sideWalls(alpha);
    add("side wall on -x", kSideWall, left);
    add("side wall on +x", kSideWall, right);
    build3d::surfaceStyle(style1);
    add("trapezoidal block", kTrapezoid, m.trapezoid());
    return simplified::gatherAll(routine, solids);
}

int32_t IVTUFUKT_SOLID13_SUB1(double* D, double* r, double* b, double* h1, double* h2) {
    const double a = *D / 2, R = *b / 2 + *r;
    // The corner circle R cuts the square's corners between a and a sqrt 2; inside the square it
    // leaves the block its circle, beyond the corners its square.
    RequireThickness("IVTUFUKT_SOLID13_SUB1", "the corner circle's radius V(20)/2 + V(19)", R,
                     "flange block's side V(18)", *D);
    build3d::SolidFrame f = simplified::modelFrame({0, 0, 0});
    if (const auto plain = simplified::CircleOrSquare(f, *D, 2 * R)) {
        const int32_t block = simplified::extrude(f, *plain, 1, *h1 + *h2);
        return simplified::gatherAll("IVTUFUKT_SOLID13_SUB1", {{"flange block", block}});
    }
    const double q = std::sqrt(R * R - a * a);
    const int32_t F1 = f.point(-q, a), F2 = f.point(-q, -a), F3 = f.point(a, -q), F4 = f.point(-a, -q),
                  F5 = f.point(a, q), F6 = f.point(q, a), F7 = f.point(q, -a), F8 = f.point(-a, q);
    const int32_t arc42 = f.arc(0, 0, F4, F2), arc73 = f.arc(0, 0, F7, F3), arc56 = f.arc(0, 0, F5, F6),
                  arc18 = f.arc(0, 0, F1, F8);
    const int32_t area =
        build3d::surface(build3d::contour({arc42, build3d::line(F7, F2), build3d::line(F4, F8), build3d::line(F1, F6),
                                           arc73, arc56, arc18, build3d::line(F5, F3)}));
    const int32_t block = simplified::extrude(f, area, 1, *h1 + *h2);
    return simplified::gatherAll("IVTUFUKT_SOLID13_SUB1", {{"flange block", block}});
}

namespace {

// The simplified base plate's outline in its plane (x, z): both pads and the middle plate with the
// notch d24 deep and d26 wide at the far end.
std::vector<std::pair<double, double>> fuBaseOutline(const Values& d) {
    const double far = d(15) + d(14), x26 = d(26) / 2, x1 = d(1) / 2;
    return {{x26, far - d(24)}, {x26, far},   {x1, far},  {x1, d(15)}, {x26, d(15)},
            {-x26, d(15)},      {-x1, d(15)}, {-x1, far}, {-x26, far}, {-x26, far - d(24)}};
}

// The simplified model's pieces: the outlines of the base plate and the base block and the sizes
// that alone make a piece thick.
void checkFuSolid13Pieces(const char* routine, const Values& e, const Values& d) {
    const Values V = ByValueNumber(e, kFuSolid13Elements);
    const double far = d(15) + d(14), x = d(1) / 2, arm = d(1) / 2 - d(21);
    const auto base = fuBaseOutline(d);
    simplified::RequireOutline(routine, SizedBy(V, "the base plate", {11, 38, 25, 24, 35}), base);
    simplified::RequireOutline(
        routine, SizedBy(V, "the base block", {11, 31, 25, 24, 22}),
        {{arm, far}, {x, far}, {x, d(15)}, {-x, d(15)}, {-x, far}, {-arm, far}, {-arm, d(12)}, {arm, d(12)}});
    for (auto [name, value] : {std::pair{"the body's diameter V(21)", d(11)},
                               {"the web's and side walls' thickness V(31)", d(21)},
                               {"the base plate's thickness V(14) - V(34)", d(4) - d(23)},
                               {"the base block's height V(32) - V(14)", d(22) - d(4)}})
        RequireThickness(routine, name, value, "base's far end V(25) + V(24)", far);
    // A notch of no width is none; a narrower one than the model holds is a sliver.
    if (d(26) != 0) RequireThickness(routine, "the notch's width V(38)", d(26), "base's far end V(25) + V(24)", far);
}

}  // namespace

// The simplified base plate's outline and its base holes (of no size: none) apart (at one place
// they are one), each inside the plate, wholly in the slot, notching the plate where it reaches
// over its edges or wholly beside it; the cut must leave one plate with no edge of no length, in
// the simplified plate and in each piece of the detailed model's base.
void RefuseFuBaseHoles(const Values& e) {
    const char* routine = "IVTUFUKT_SOLID13";
    const Values V = ByValueNumber(e, kFuSolid13Elements), d = fromSimplified(e);
    const auto base = fuBaseOutline(d);
    const std::string plate = SizedBy(V, "the base plate", {11, 38, 25, 24, 35});
    simplified::RequireOutline(routine, plate, base);
    if (d(6) == 0) return;
    RequireFeatureSize(routine, "the base holes", 16, d(6), 0.5, "their radius");
    const std::string holes = "the base holes V(16) = " + Num(d(6)) + " at x = V(12) - V(13) = " + Num(d(2) - d(3)) +
                              " and -V(13) = " + Num(-d(3)) + ", V(36) = " + Num(d(25)) + " from the far end";
    std::vector<build3d::Planar> corners;
    for (auto [px, pz] : base) corners.push_back({px, pz});
    const std::vector<fu::Disc> discs = baseDiscs(d);
    const bool apart = d(2) == 0 || std::fabs(d(2)) > d(6) || FuHoleInNotch(d, d(2) - d(3)) || FuHoleInNotch(d, -d(3));
    if (!apart) Refuse(routine, holes + ", must lie apart in " + plate);
    auto requireCut = [&](const std::vector<build3d::Planar>& piece, const std::string& name) {
        const fu::Cut cut = fu::CutDiscs(fu::LinesThrough(piece), discs);
        if (cut.touching)
            Refuse(routine, holes + ", touch an edge or a corner of " + name +
                                ": the plate would keep a sliver or an edge of no length there");
        if (cut.loops.size() != 1) Refuse(routine, holes + ", cut " + name + " apart");
        return cut;
    };
    // A hole wholly beside the plate is left out by the models (noteHolesBesidePlate).
    requireCut(corners, plate);
    const auto pieces = basePieces(d);
    requireCut(pieces[0], SizedBy(V, "the middle base plate", {24, 25, 35, 38}));
    requireCut(pieces[1], SizedBy(V, "the base pad on +x", {11, 24, 25, 38}));
    requireCut(pieces[2], SizedBy(V, "the base pad on -x", {11, 24, 25, 38}));
}

void RefuseFuSolid13(const Values& e) {
    const char* routine = "IVTUFUKT_SOLID13";
    const Values d = fromSimplified(e);
    checkLimits(routine, d, false);
    checkFuSolid13Pieces(routine, e, d);
    RefuseFuBaseHoles(e);
}

int32_t IVTUFUKT_SOLID13(int32_t* origin, const Values& e, std::string_view code, const std::string& style) {
    const char* routine = "IVTUFUKT_SOLID13";
    const Values d = fromSimplified(e);
    RefuseFuSolid13(e);
    noteHolesBesidePlate(d);
    const double alpha = lean(code);
    Frame m(origin, d, code);
    auto pt = [&](double x, double y, double z) { return m.pt(x, y, z); };
    const int32_t body = build3d::polygonSurface({m.P1, pt(0, 0, d(13)), pt(0, d(11) / 2, d(13)), pt(0, d(11) / 2, 0)});
    // One base plate: both pads and the middle plate with the notch d24 deep and d26 wide at the
    // far end, and both holes.
    const double far = m.far(), yf = m.yf, x26 = d(26) / 2, x1 = d(1) / 2;
    std::vector<build3d::Planar> outline;
    for (auto [x, z] : fuBaseOutline(d)) outline.push_back({x, z});
    int32_t base = 0;
    if (notchedBase(d, {outline}, {0, 0})) {
        // Holes that reach over the plate's edges notch it.
        base = m.notchedFace(outline, baseDiscs(d));
    } else {
        std::vector<int32_t> holes;
        if (d(6) != 0)
            for (int32_t hole : m.holes())
                if (hole != 0) holes.push_back(hole);
        base = build3d::surface(build3d::contour({build3d::polygonGroup(
                                    {pt(x26, yf, far - d(24)), pt(x26, yf, far), pt(x1, yf, far), pt(x1, yf, d(15)),
                                     pt(x26, yf, d(15)), pt(-x26, yf, d(15)), pt(-x1, yf, d(15)), pt(-x1, yf, far),
                                     pt(-x26, yf, far), pt(-x26, yf, far - d(24))})}),
                                holes);
    }

    std::vector<Built> solids;
    double D = d(8), r = d(9), b = d(10), h1 = d(12), h2 = d(27);
    solids.push_back({"flange block", IVTUFUKT_SOLID13_SUB1(&D, &r, &b, &h1, &h2)});
    solids.push_back({"body", build3d::revolve(body, m.axis())});
    build3d::surfaceStyle(style);
    solids.push_back({"base plate", build3d::extrude(base, {0, -1, 0}, d(4) - d(23))});
    build3d::surfaceStyle(style);
    solids.push_back({"web", m.web()});
    build3d::surfaceStyle(style);
    solids.push_back({"base block", m.baseBlock()});
    build3d::surfaceStyle(style);
    const auto [left, right] = m.sideWalls(alpha);
    solids.push_back({"side wall on -x", left});
    solids.push_back({"side wall on +x", right});
    build3d::surfaceStyle(style);
    solids.push_back({"trapezoidal block", m.trapezoid()});
    return simplified::gatherAll(routine, solids);
}

}  // namespace tivrend::tu
