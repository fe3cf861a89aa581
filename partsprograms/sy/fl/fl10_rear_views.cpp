// IVSYFL10KT rear view of "00", along the axis from behind about R: the ring between the bore S27
// and the rim S19 with the cores of four threaded holes S28 on the circle S26 (from -S36, by S33),
// and one level in front eight lugs about holes S14 on the circle S13: seven whole (at 0, +-S34,
// +-2 S34, +-3 S34) and the eighth at the bottom cut by a flat 25 beside its axis. A lug's outline
// runs on the circle S25 between its bulge of radius 20 and its flanks of radius 30 about the hole,
// which end on the arc 134.5 about R; its inner details run on the circle S27. A circle S25 past
// the bulge cuts only the flanks, one past the flanks leaves the pad round, and the details follow
// the bore wherever it lies beyond S25; one at or below the pad's floor leaves the bulge alone in
// front, with the whole pad behind it up to the bore; the bottom lug's flat runs across whatever
// it meets.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "draw2d.h"
#include "fl10.h"
#include "fl10_frame.h"
#include "fl_draw.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;
using fl10::Frame;
using fldraw::copiesOf;
using fldraw::turnInPlace;

struct Rear00 : Frame {
    double S25, S27, S19, S13, S14, S26, S34, S36, S28, S33;

    // A piece to draw once its points are made (points made inside a group would be drawn with it):
    // an arc of the radius from a to b counter-clockwise about the normal, or (radius 0) the line.
    struct Piece {
        double radius;
        int32_t a, b, normal;
    };

    // An arc about (cx, cy) from the angle t0 counter-clockwise to t1 (radians), in the pieces
    // that lie right of x = xmin: the bottom lug's flat cuts away what lies beyond it.
    void arcRightOf(std::vector<Piece>& out, double cx, double cy, double r, double t0, double t1, int32_t normal,
                    double xmin) const {
        while (t1 <= t0) t1 += 2 * std::numbers::pi;
        std::vector<double> ts{t0};
        const double c = (xmin - cx) / r;
        if (c > -1 && c < 1)
            for (double base : {std::acos(c), -std::acos(c)})
                for (int k = -2; k <= 2; ++k)
                    if (const double t = base + 2 * std::numbers::pi * k; t > t0 + 1e-12 && t < t1 - 1e-12)
                        ts.push_back(t);
        std::sort(ts.begin(), ts.end());
        ts.push_back(t1);
        for (size_t i = 0; i + 1 < ts.size(); ++i) {
            const double m = (ts[i] + ts[i + 1]) / 2;
            if (cx + r * std::cos(m) < xmin) continue;
            out.push_back({r, P(cx + r * std::cos(ts[i]), cy + r * std::sin(ts[i])),
                           P(cx + r * std::cos(ts[i + 1]), cy + r * std::sin(ts[i + 1])), normal});
        }
    }

    // The angle of the left crossing of the circle of the radius `about` the hole with the circle r
    // about R, seen from the hole (onHole) or from R; the right crossing mirrors it.
    static double angleOf(const fl10::RearLug00& g, double about, double r, bool onHole) {
        const double y = g.height(about, r), x = -g.across(about, r);
        return onHole ? std::atan2(y - g.a, x) : std::atan2(y, x);
    }

    // Where the lug meets the arc 134.5 about R below: the flank's lower end P8 on the left (on the
    // arc 135.5 where the small arcs through P9 and P10 join it to the base, on 134.5 where it is cut
    // off sharply, the pad's lowest point where it lies wholly beyond), M3 its mirror image.
    struct Base {
        fl10::LugBase kind;
        int32_t P8, P9, P10, M1, M2, M3;
    };

    static void drawBase(const Base& b, int32_t V2) {
        if (b.kind == fl10::LugBase::joined) {
            arc(134.5, b.P10, b.M1, V2);
            arcThrough(b.P8, b.P9, b.P10);
            arcThrough(b.M1, b.M2, b.M3);
        } else if (b.kind == fl10::LugBase::sharp) {
            arc(134.5, b.P8, b.M3, V2);
        }
    }

    // The whole lug's outline where it does not follow the construction of the main sizes: the
    // flanks 30 from the base up to the circle S25, its arcs to the bulge 20 (shoulder) or across
    // (capped), or the pad's circle 30 whole above the base (round).
    int32_t wholeOutline(const fl10::RearLug00& g, int32_t P6, int32_t P7, int32_t M4, int32_t M5, const Base& b,
                         int32_t V1, int32_t V2, int32_t V3) const {
        const int32_t group = draw2d::openGroup();
        drawBase(b, V2);
        if (g.top() == fl10::LugTop::round) {
            if (b.kind == fl10::LugBase::none)
                circle(30, V3);
            else
                arc(30, b.M3, b.P8, V3);
        } else {
            arc(30, b.M3, M4, V3);
            arc(30, P7, b.P8, V3);
            if (g.top() == fl10::LugTop::shoulder) {
                const int32_t E1 = arc(S25 / 2, P6, P7, V1), E3 = arc(S25 / 2, M4, M5, V1), E6 = arc(20, M5, P6, V3);
                draw2d::fillet(E3, E6, 2);
                draw2d::fillet(E6, E1, 2);
            } else {
                arc(S25 / 2, M4, P7, V1);
            }
        }
        closeGroup(group);
        return group;
    }

    // The bottom lug's outline, its left side cut by the flat 25 from the axis where it reaches
    // it: the flat runs from the flank's crossing below the hole, the left transition or the base
    // arc 134.5 (as far out as the flank rises from it) up to the arc S25 it crosses or the flank's
    // crossing above the hole.
    int32_t bottomOutline(const fl10::RearLug00& g, int32_t P6, int32_t P7, int32_t M4, int32_t M5, const Base& b,
                          int32_t V1, int32_t V2, int32_t V3) const {
        const double s = fl10::kFlatOnPad;
        const fl10::LugTop top = g.top();
        const bool cut = g.flatCuts(), overArc = top != fl10::LugTop::round && g.across(30, g.r25) > 25;
        const bool joined = b.kind == fl10::LugBase::joined;
        const double x8 = g.lowAcross(), x10 = joined ? g.across(28, 134.5) : 0;
        // The upper end of the flat and the lower one.
        int32_t U = 0, D = 0, Dm = 0;
        if (cut) {
            U = overArc ? P(-25, std::sqrt(g.r25 * g.r25 - 625)) : P(-25, g.a + s);
            if (x8 < 25) {
                D = P(-25, g.a - s);
            } else if (!joined || x10 >= 25) {
                D = P(-25, std::sqrt(134.5 * 134.5 - 625));
            } else {
                // The circle through the transition's three points, crossed between P8 and P10.
                const double ax = -x8, ay = g.height(30, 135.5), bx = -g.across(30, 134.5), by = g.height(30, 134.5),
                             cx = -x10, cy = g.height(28, 134.5);
                const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
                const double ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) +
                                   (cx * cx + cy * cy) * (ay - by)) /
                                  d,
                             uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) +
                                   (cx * cx + cy * cy) * (bx - ax)) /
                                  d;
                const double r = std::hypot(ax - ux, ay - uy), h = std::sqrt(r * r - (-25 - ux) * (-25 - ux));
                const double y0 =
                    std::fabs(uy + h - (ay + cy) / 2) < std::fabs(uy - h - (ay + cy) / 2) ? uy + h : uy - h;
                const double t0 = std::atan2(y0 - uy, -25 - ux), t1 = std::atan2(cy - uy, cx - ux);
                double tm = (t0 + t1) / 2;
                if (std::fabs(t1 - t0) > std::numbers::pi) tm += std::numbers::pi;
                D = P(-25, y0);
                Dm = P(ux + r * std::cos(tm), uy + r * std::sin(tm));
            }
        }
        const int32_t group = draw2d::openGroup();
        int32_t E1 = 0, E3 = 0, E6 = 0;
        if (top == fl10::LugTop::round) {
            arc(30, b.M3, cut ? U : b.P8, V3);
        } else {
            arc(30, b.M3, M4, V3);
            if (top == fl10::LugTop::shoulder) {
                E3 = arc(S25 / 2, M4, M5, V1);
                E6 = arc(20, M5, P6, V3);
                E1 = arc(S25 / 2, P6, overArc && cut ? U : P7, V1);
            } else {
                arc(S25 / 2, M4, overArc && cut ? U : P7, V1);
            }
            if (!overArc || !cut) arc(30, P7, cut ? U : b.P8, V3);
        }
        if (!cut || x8 < 25) {
            if (cut) {
                draw2d::line(U, D);
                arc(30, D, b.P8, V3);
            }
            drawBase(b, V2);
        } else {
            draw2d::line(U, D);
            if (!joined) {
                arc(134.5, D, b.M3, V2);
            } else {
                arcThrough(b.M1, b.M2, b.M3);
                if (Dm) {
                    arcThrough(D, Dm, b.P10);
                    arc(134.5, b.P10, b.M1, V2);
                } else {
                    arc(134.5, D, b.M1, V2);
                }
            }
        }
        if (E1) {
            draw2d::fillet(E3, E6, 2);
            draw2d::fillet(E6, E1, 2);
        }
        closeGroup(group);
        return group;
    }

    // The lug's inner details where they do not follow the one construction of the main sizes: the
    // hole and its centre cross, and where the bore lies beyond the circle S25 the pad's flanks 30
    // from S25 on to the bore and the bore's arc outside the bulge, or the pad round above S25 where
    // it lies wholly inside the bore. With `flat` the left side is cut by the flat 25 from the axis
    // and the flat runs on across the pad behind, from S25 to the bore.
    int32_t detailsOf(const fl10::RearLug00& g, bool flat, int32_t V1, int32_t V3, int32_t P14, int32_t P15,
                      int32_t P16, int32_t P17) const {
        const double xmin = flat ? -25 : -1e300;
        const bool behind = g.r27 > g.r25 && g.top() != fl10::LugTop::round;
        std::vector<Piece> bore, pad;
        if (behind && g.r27 < g.a + 30) {
            const double b12 = angleOf(g, 30, g.r27, false);
            if (std::fabs(g.r27 - g.a) < 20) {
                const double b11 = angleOf(g, 20, g.r27, false);
                arcRightOf(bore, 0, 0, g.r27, b11, b12, V1, xmin);
                arcRightOf(bore, 0, 0, g.r27, std::numbers::pi - b12, std::numbers::pi - b11, V1, xmin);
            } else {
                arcRightOf(bore, 0, 0, g.r27, std::numbers::pi - b12, b12, V1, xmin);
            }
        }
        if (behind) {
            const double h7 = angleOf(g, 30, g.r25, true);
            if (g.r27 < g.a + 30) {
                const double h12 = angleOf(g, 30, g.r27, true);
                arcRightOf(pad, 0, g.a, 30, h12, h7, V3, xmin);
                arcRightOf(pad, 0, g.a, 30, std::numbers::pi - h7, std::numbers::pi - h12, V3, xmin);
            } else {
                arcRightOf(pad, 0, g.a, 30, std::numbers::pi - h7, h7, V3, xmin);
            }
            if (flat) {
                const double lo = std::max(g.a - fl10::kFlatOnPad, std::sqrt(g.r25 * g.r25 - 625)),
                             hi = std::min(g.a + fl10::kFlatOnPad, std::sqrt(g.r27 * g.r27 - 625));
                if (hi > lo + 1e-9) pad.push_back({0, P(-25, lo), P(-25, hi), 0});
            }
        }
        auto drawn = [](const std::vector<Piece>& pieces) {
            for (const Piece& p : pieces)
                if (p.radius > 0)
                    arc(p.radius, p.a, p.b, p.normal);
                else
                    draw2d::line(p.a, p.b);
        };
        const int32_t group = draw2d::openGroup();
        drawn(bore);
        circle(S14 / 2, V3);
        drawn(pad);
        centreStyle();
        draw2d::line(P14, P15);
        draw2d::line(P16, P17);
        defaultStyle();
        closeGroup(group);
        return group;
    }

    // The lug's inner details where the circle S25 lies at or below the pad's floor: the hole and
    // its centre cross, and where the bore lies beyond the floor the whole pad behind the bulge up
    // to it: the arc 134.5 it stands on (with the small arcs through the circles 28 and 30 where
    // they join it), its flanks 30 up to the bore (or round above it) and the bore's arc across
    // outside the bulge. With `flat` the left side is cut by the flat 25 from the axis, the flat
    // running across the pad from its lowest point at it up to the bore or the flank.
    int32_t padBehindDetails(const fl10::RearLug00& g, bool flat, int32_t V1, int32_t V3, int32_t P14, int32_t P15,
                             int32_t P16, int32_t P17) const {
        const double xmin = flat ? -25 : -1e300, pi = std::numbers::pi, s = fl10::kFlatOnPad;
        const fl10::LugBase kind = g.base();
        const bool joined = kind == fl10::LugBase::joined, shown = g.r27 > g.padFloor(), capped = g.r27 < g.a + 30;
        std::vector<Piece> pieces;
        bool whole = false;
        if (shown) {
            const double top = capped ? angleOf(g, 30, g.r27, true) : 0;
            if (capped) {
                const double b12 = angleOf(g, 30, g.r27, false);
                if (std::fabs(g.r27 - g.a) < 20) {
                    const double b11 = angleOf(g, 20, g.r27, false);
                    arcRightOf(pieces, 0, 0, g.r27, b11, b12, V1, xmin);
                    arcRightOf(pieces, 0, 0, g.r27, pi - b12, pi - b11, V1, xmin);
                } else {
                    arcRightOf(pieces, 0, 0, g.r27, pi - b12, b12, V1, xmin);
                }
            }
            if (kind == fl10::LugBase::none) {
                if (capped)
                    arcRightOf(pieces, 0, g.a, 30, top, pi - top, V3, xmin);
                else if (flat)
                    arcRightOf(pieces, 0, g.a, 30, -pi / 2, 3 * pi / 2, V3, xmin);
                else
                    whole = true;
            } else {
                const double low = angleOf(g, 30, joined ? 135.5 : 134.5, true);
                if (capped) {
                    arcRightOf(pieces, 0, g.a, 30, top, low, V3, xmin);
                    arcRightOf(pieces, 0, g.a, 30, pi - low, pi - top, V3, xmin);
                } else {
                    arcRightOf(pieces, 0, g.a, 30, pi - low, low, V3, xmin);
                }
                const double tb = angleOf(g, joined ? 28 : 30, 134.5, false);
                arcRightOf(pieces, 0, 0, 134.5, pi - tb, tb, V1, xmin);
            }
        }
        // The small arcs through the flank's foot on 135.5, the circle 30's and the circle 28's
        // crossings with 134.5 (left; the right one mirrors it), each about the centre of its circle.
        double ux = 0, uy = 0, ur = 0;
        if (shown && joined) {
            const double ax = -g.across(30, 135.5), ay = g.height(30, 135.5), bx = -g.across(30, 134.5),
                         by = g.height(30, 134.5), cx = -g.across(28, 134.5), cy = g.height(28, 134.5);
            const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
            ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) + (cx * cx + cy * cy) * (ay - by)) /
                 d;
            uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) + (cx * cx + cy * cy) * (bx - ax)) /
                 d;
            ur = std::hypot(ax - ux, ay - uy);
            double t0 = std::atan2(ay - uy, ax - ux), t1 = std::atan2(cy - uy, cx - ux);
            const double tm = std::atan2(by - uy, bx - ux);
            auto ccw = [&](double from, double to) { return std::fmod(std::fmod(to - from, 2 * pi) + 2 * pi, 2 * pi); };
            if (!(ccw(t0, tm) < ccw(t0, t1))) std::swap(t0, t1);
            arcRightOf(pieces, ux, uy, ur, t0, t1, normalAt(P(ux, uy)), xmin);
            arcRightOf(pieces, -ux, uy, ur, pi - t1, pi - t0, normalAt(P(-ux, uy)), xmin);
        }
        if (shown && flat) {
            const double hi = capped ? std::min(g.a + s, std::sqrt(g.r27 * g.r27 - 625)) : g.a + s;
            double lo = g.a - s;
            if (kind != fl10::LugBase::none && g.lowAcross() >= 25) {
                if (!joined || g.across(28, 134.5) >= 25) {
                    lo = std::sqrt(134.5 * 134.5 - 625);
                } else {
                    const double h = std::sqrt(std::max(0.0, ur * ur - (-25 - ux) * (-25 - ux)));
                    const double mid = (g.height(30, 135.5) + g.height(28, 134.5)) / 2;
                    lo = std::fabs(uy + h - mid) < std::fabs(uy - h - mid) ? uy + h : uy - h;
                }
            }
            if (hi > lo + 1e-9) pieces.push_back({0, P(-25, lo), P(-25, hi), 0});
        }
        const int32_t group = draw2d::openGroup();
        circle(S14 / 2, V3);
        if (whole) circle(30, V3);
        for (const Piece& p : pieces)
            if (p.radius > 0)
                arc(p.radius, p.a, p.b, p.normal);
            else
                draw2d::line(p.a, p.b);
        centreStyle();
        draw2d::line(P14, P15);
        draw2d::line(P16, P17);
        defaultStyle();
        closeGroup(group);
        return group;
    }

    void draw() const {
        const fl10::RearLug00 lug = fl10::RearLug00::of(S13, S25, S27);
        // No pad in front of a circle S25 at or below its floor: the bulge alone stands there.
        const bool behind = lug.padBehind();
        const bool shoulder = !behind && lug.top() == fl10::LugTop::shoulder,
                   round = !behind && lug.top() == fl10::LugTop::round;
        const bool joined = lug.base() == fl10::LugBase::joined, noBase = lug.base() == fl10::LugBase::none;
        // The main sizes' construction of the details: the bore between the bulge and the pad's
        // circle, beyond S25, and the flat crossing the bore's arc there.
        // The flat cuts the bottom lug's arc S25 between the bulge and the flank.
        const bool overShoulder = shoulder && lug.across(30, lug.r25) > 25;
        const bool plainBottom = !behind && joined && overShoulder && lug.across(30, 135.5) < 25;
        const bool plainDetails = plainBottom && lug.r27 > lug.r25 && lug.r27 < lug.a + 20 &&
                                  std::min(lug.across(20, lug.r27), lug.across(30, lug.r27)) < 25 &&
                                  25 < std::max(lug.across(20, lug.r27), lug.across(30, lug.r27));
        defaultStyle();
        level();
        const int32_t P1 = P(0, 0), V1 = normalAt(P1), V2 = normalAt(P1, -1), P4 = P(0, S13 / 2), V3 = normalAt(P4);
        const int32_t C1 = circle(20, V3), C3 = circle(30, V3), C6 = circle(28, V3);
        const int32_t C2 = circle(S25 / 2, V1), C4 = circle(135.5, V1), C5 = circle(134.5, V1),
                      C7 = circle(S27 / 2, V1);
        // Each crossing of a circle about the hole with one about R lies left of the lug's axis.
        const int32_t P6 = shoulder ? draw2d::crossing(C1, C2) : 0, P7 = round || behind ? 0 : draw2d::crossing(C3, C2),
                      P8 = joined   ? draw2d::crossing(C3, C4)
                           : noBase ? P(0, lug.a - 30)
                                    : draw2d::crossing(C3, C5),
                      P9 = joined ? draw2d::crossing(C3, C5) : 0, P10 = joined ? draw2d::crossing(C6, C5) : 0;
        const int32_t A = draw2d::line(P1, P4);
        const int32_t M1 = P10 ? mirror(P10, A) : 0, M2 = P9 ? mirror(P9, A) : 0, M3 = noBase ? P8 : mirror(P8, A),
                      M4 = P7 ? mirror(P7, A) : 0, M5 = P6 ? mirror(P6, A) : 0;
        const int32_t P11 = plainDetails ? draw2d::crossing(C1, C7) : 0,
                      P12 = plainDetails ? draw2d::crossing(C3, C7) : 0;
        const int32_t M6 = P12 ? mirror(P12, A) : 0, M7 = P11 ? mirror(P11, A) : 0;
        const int32_t P13 = P(0, S26 / 2);
        const int32_t P14 = at(P4, 0, 15), P15 = at(P4, 0, -15), P16 = at(P4, 15, 0), P17 = at(P4, -15, 0);
        const int32_t L = draw2d::line(P(-25, 0), P(-25, S19 / 2));

        // Level 1: the ring with the four cores as holes; the thread's end view stays a construction.
        // Cores that reach past the rim open it: the rim is drawn as one outline with the notches
        // they cut (the threads' end views as they stand).
        int32_t G1 = 0, both = 2, f = F, w = W, two = 2, top = P13;
        double core = 0.84 * S28, nominal = S28;
        THREAD_END_VIEW(&top, &core, &nominal, &both, &f, &w, &two, &G1);
        // Cores wholly beyond the rim are no holes in the plate: left out with their threads.
        const bool threads = fl10::onPlate(S19, S26, core);
        const int32_t rim = notchedRim(S19 / 2, S26 / 2, core / 2, -S36, S33);
        std::vector<int32_t> ring{rim ? rim : circle(S19 / 2, V1)}, contours;
        if (!rim && threads) {
            turnInPlace(P13, R, -S36);
            const int32_t C9 = circle(0.42 * S28, normalAt(P13));
            ring.push_back(C9);
            for (int32_t c : copiesOf(C9, R, S33, 3)) ring.push_back(c);
        }
        ring.push_back(circle(S27 / 2, V1));
        for (int32_t e : ring) contours.push_back(contour(e));
        silhouette(contours);

        level();
        const Base base{lug.base(), P8, P9, P10, M1, M2, M3};
        int32_t G2 = 0;
        if (shoulder && joined) {
            G2 = draw2d::openGroup();
            const int32_t E1 = arc(S25 / 2, P6, P7, V1);
            arc(134.5, P10, M1, V2);
            const int32_t E3 = arc(S25 / 2, M4, M5, V1);
            arc(30, P7, P8, V3);
            arc(30, M3, M4, V3);
            const int32_t E6 = arc(20, M5, P6, V3);
            arcThrough(P8, P9, P10);
            arcThrough(M1, M2, M3);
            draw2d::fillet(E3, E6, 2);
            draw2d::fillet(E6, E1, 2);
            closeGroup(G2);
        } else if (!behind) {
            G2 = wholeOutline(lug, P6, P7, M4, M5, base, V1, V2, V3);
        }
        if (G2) contourSilhouette(G2);
        // The bulge standing apart above the pad, or alone: an outline of its own.
        int32_t GB = 0;
        if (behind || lug.top() == fl10::LugTop::apart) {
            GB = draw2d::openGroup();
            circle(20, V3);
            closeGroup(GB);
            contourSilhouette(GB);
        }

        int32_t G3 = 0;
        if (behind) {
            G3 = padBehindDetails(lug, false, V1, V3, P14, P15, P16, P17);
        } else if (plainDetails) {
            G3 = draw2d::openGroup();
            arc(S27 / 2, P11, P12, V1);
            arc(S27 / 2, M6, M7, V1);
            circle(S14 / 2, V3);
            arc(30, P12, P7, V3);
            arc(30, M4, M6, V3);
            centreStyle();
            draw2d::line(P14, P15);
            draw2d::line(P16, P17);
            defaultStyle();
            closeGroup(G3);
        } else {
            G3 = detailsOf(lug, false, V1, V3, P14, P15, P16, P17);
        }

        // The whole lugs: three copies each way, each outline a silhouette right after its copy.
        std::vector<int32_t> lugs;
        for (double turn : {S34, -S34})
            for (int32_t g = G2, b = GB, k = 0; k < 3; ++k) {
                if (g) {
                    lugs.push_back(g = fldraw::turned(g, R, turn));
                    contourSilhouette(g);
                }
                if (b) {
                    lugs.push_back(b = fldraw::turned(b, R, turn));
                    contourSilhouette(b);
                }
            }
        std::vector<int32_t> details;
        for (double turn : {S34, -S34})
            for (int32_t g : copiesOf(G3, R, turn, 3)) details.push_back(g);

        const int32_t G4 = draw2d::openGroup();
        if (threads) copiesOf(fldraw::turned(G1, R, -S36), R, S33, 3);
        closeGroup(G4);

        // The bottom lug, drawn at the top with its left side cut by the flat, then turned down.
        int32_t P23 = 0, G5 = 0;
        if (plainBottom) {
            const int32_t E18 = arc(S25 / 2, P6, P7, V1), E19 = arc(30, P7, P8, V3);
            P23 = draw2d::crossing(L, E18);
            const int32_t P24 = draw2d::crossing(L, E19);
            G5 = draw2d::openGroup();
            arc(134.5, P10, M1, V2);
            const int32_t E3b = arc(S25 / 2, M4, M5, V1);
            arc(30, M3, M4, V3);
            const int32_t E6b = arc(20, M5, P6, V3);
            arcThrough(P8, P9, P10);
            arcThrough(M1, M2, M3);
            const int32_t E1b = arc(S25 / 2, P6, P23, V1);
            arc(30, P24, P8, V3);
            draw2d::fillet(E3b, E6b, 2);
            draw2d::fillet(E6b, E1b, 2);
            draw2d::line(P23, P24);
            closeGroup(G5);
        } else if (!behind) {
            G5 = bottomOutline(lug, P6, P7, M4, M5, base, V1, V2, V3);
        }
        if (G5) {
            turnInPlace(G5, R, 180);
            contourSilhouette(G5);
        }
        const int32_t G5b = GB ? fldraw::turned(GB, R, 180) : 0;
        if (G5b) contourSilhouette(G5b);
        int32_t G6 = 0;
        if (behind) {
            G6 = padBehindDetails(lug, true, V1, V3, P14, P15, P16, P17);
        } else if (plainDetails) {
            const int32_t E20 = arc(S27 / 2, P11, P12, V1), P25 = draw2d::crossing(L, E20);
            G6 = draw2d::openGroup();
            arc(S27 / 2, M6, M7, V1);
            circle(S14 / 2, V3);
            arc(30, M4, M6, V3);
            draw2d::line(P23, P25);
            centreStyle();
            draw2d::line(P14, P15);
            draw2d::line(P16, P17);
            defaultStyle();
            closeGroup(G6);
        } else {
            G6 = detailsOf(lug, true, V1, V3, P14, P15, P16, P17);
        }
        turnInPlace(G6, R, 180);

        fixAll(G5 ? std::vector<int32_t>{G4, G5, G6} : std::vector<int32_t>{G4, G6});
        if (G5b) fixAll({G5b});
        std::vector<int32_t> fixed{G3};
        if (G2) fixed.insert(fixed.begin(), G2);
        if (GB) fixed.push_back(GB);
        fixed.insert(fixed.end(), lugs.begin(), lugs.end());
        fixed.insert(fixed.end(), details.begin(), details.end());
        fixAll(fixed);
        fixAll(ring);
        centreLine(R, S19 / 2 + 5, S19 / 2 + 5, 2);
        defaultStyle();
    }
};

}  // namespace

void IVSYFL10KT_VIEW7(int32_t* W, int32_t* F, int32_t* R, double* S25, double* S27, double* S19, double* S13,
                      double* S14, double* S26, double* S34, double* S36, double* S28, double* S33, double* VV) {
    fl10::refuseRear00("IVSYFL10KT_VIEW7", *S13, *S25, *S27);
    fl10::refusePlate00("IVSYFL10KT_VIEW7", *S13, *S19);
    fl10::refuseThreads00("IVSYFL10KT_VIEW7", *S19, *S26, *S28, *S36, *S33);
    Rear00{{*W, *F, *R, VV}, *S25, *S27, *S19, *S13, *S14, *S26, *S34, *S36, *S28, *S33}.draw();
}

}  // namespace tivrend::sy
