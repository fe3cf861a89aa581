// The frame the IVSYFL10KT views draw in: points from R, circles about a point, the centre and
// default styles, and the view levels, each a tenth in front of the one before, counted in the
// root's running total.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "fl_draw.h"
#include "tivrend/values.h"

namespace tivrend::sy::fl10 {

// The side a side view looks from.
enum class Side { left, top, right };

// Four holes of radius r about the points d from R at first + k pitch degrees (counter-clockwise
// from the top) that reach past the rim rho: their directions about R (radians from the x axis),
// once each and in order, and in *phi the half angle about R of the notch each cuts; none where
// every hole lies inside the rim (or wholly outside it).
inline std::vector<double> rimNotches(double rho, double d, double r, double first, double pitch, double* phi) {
    const double deg = std::numbers::pi / 180;
    if (!(d + r > rho) || !(d - r < rho)) return {};
    *phi = std::acos(std::clamp((rho * rho + d * d - r * r) / (2 * rho * d), -1.0, 1.0));
    if (!(*phi > 1e-9)) return {};
    const double turn = 2 * std::numbers::pi;
    auto wrap = [&](double t) { return std::fmod(std::fmod(t, turn) + turn, turn); };
    std::vector<double> at;
    for (int k = 0; k < 4; ++k) at.push_back(wrap((90 + first + k * pitch) * deg));
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end(), [](double a, double b) { return b - a < 1e-9; }), at.end());
    if (at.size() > 1 && wrap(at.front() - at.back()) < 1e-9) at.pop_back();
    return at;
}

// Whether the notches of rimNotches meet all round the rim, leaving none of it.
inline bool rimNotchesAllRound(double rho, double d, double r, double first, double pitch) {
    double phi = 0;
    const std::vector<double> at = rimNotches(rho, d, r, first, pitch, &phi);
    const double turn = 2 * std::numbers::pi;
    const size_t n = at.size();
    if (n < 2) return false;
    for (size_t i = 0; i < n; ++i)
        if (!(std::fmod(std::fmod(at[(i + 1) % n] - at[i], turn) + turn, turn) < 2 * phi)) return false;
    return true;
}

struct Frame {
    int32_t W, F, R;
    double* VV;

    int32_t P(double x, double y) const { return draw2d::at(R, x, y); }
    int32_t circleAbout(double r, int32_t c, double dz = 1) const { return draw2d::circle(r, draw2d::normalAt(c, dz)); }
    void centreStyle() const { draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth); }
    void defaultStyle() const { draw2d::setDefaults(F, W); }
    void level() const { fldraw::nextLevel(VV, fldraw::kTenthLevel); }
    // The closed polygon of lines through the points, as a group of its own.
    int32_t closedGroup(const std::vector<int32_t>& points) const {
        const int32_t g = draw2d::openGroup();
        draw2d::closedLines(points);
        draw2d::closeGroup(g);
        return g;
    }
    // The group of the lines between the pairs of points, in this order.
    int32_t linesGroup(const std::vector<std::pair<int32_t, int32_t>>& pairs) const {
        const int32_t g = draw2d::openGroup();
        for (auto [a, b] : pairs) draw2d::line(a, b);
        draw2d::closeGroup(g);
        return g;
    }
    // Four holes of radius r about the points d from R at first + k pitch degrees (counter-clockwise
    // from the top): where they reach past the rim rho, the rim's outline, counter-clockwise about
    // R, running on the rim between the notches and round each notch on the part of the holes'
    // circles inside the plate (holes whose notches meet run into each other at the inner crossing
    // of their circles); 0 where every hole lies inside the rim or the notches meet all round.
    int32_t notchedRim(double rho, double d, double r, double first, double pitch) const {
        double phi = 0;
        const std::vector<double> at = rimNotches(rho, d, r, first, pitch, &phi);
        if (at.empty()) return 0;
        const double turn = 2 * std::numbers::pi;
        auto wrap = [&](double t) { return std::fmod(std::fmod(t, turn) + turn, turn); };
        const size_t n = at.size();
        // The notches meet where the rim between two holes is shorter than their two halves.
        auto meets = [&](size_t i) { return n > 1 && wrap(at[(i + 1) % n] - at[i]) < 2 * phi; };
        size_t start = 0;
        while (start < n && meets((start + n - 1) % n)) ++start;
        if (start == n) return 0;  // notches all round: no rim left to draw
        // The outline's arcs, each through three points (x, y) from R, the points made before the
        // group opens (points made inside it would be drawn with it).
        std::vector<std::array<double, 6>> arcs;
        auto onR = [&](double t) { return std::pair{rho * std::cos(t), rho * std::sin(t)}; };
        // The arc of the hole about the direction t from the point at the angle s0 (seen from the
        // hole's centre) to s1, the way that keeps off its outer side.
        auto holeArc = [&](double t, double s0, double s1) {
            const double cx = d * std::cos(t), cy = d * std::sin(t);
            double m = s0 + wrap(s1 - s0) / 2;
            if (wrap(t - s0) < wrap(s1 - s0)) m += std::numbers::pi;
            arcs.push_back({cx + r * std::cos(s0), cy + r * std::sin(s0), cx + r * std::cos(m), cy + r * std::sin(m),
                            cx + r * std::cos(s1), cy + r * std::sin(s1)});
        };
        // The angle, seen from the centre of the hole in the direction t, of a point (x, y) from R.
        auto seen = [&](double t, double x, double y) { return std::atan2(y - d * std::sin(t), x - d * std::cos(t)); };
        for (size_t k = 0, i = start; k < n;) {
            // One run of holes whose notches meet, from the hole i on.
            const auto [x0, y0] = onR(at[i] - phi);
            double s = seen(at[i], x0, y0);
            size_t j = i;
            ++k;
            while (meets(j) && k < n) {
                const size_t next = (j + 1) % n;
                const double half = wrap(at[next] - at[j]) / 2, mid = at[j] + half;
                const double x = d * std::cos(half) - std::sqrt(std::max(0.0, r * r - std::pow(d * std::sin(half), 2)));
                const double cx = x * std::cos(mid), cy = x * std::sin(mid);
                holeArc(at[j], s, seen(at[j], cx, cy));
                s = seen(at[next], cx, cy);
                j = next;
                ++k;
            }
            const double end = at[j] + phi;
            const auto [x1, y1] = onR(end);
            holeArc(at[j], s, seen(at[j], x1, y1));
            // The rim on to the next run's first notch.
            const size_t following = (j + 1) % n;
            const double to = at[following] - phi, span = wrap(to - end);
            const auto [xm, ym] = onR(end + (span > 1e-12 ? span : turn) / 2);
            const auto [x2, y2] = onR(to);
            arcs.push_back({x1, y1, xm, ym, x2, y2});
            i = following;
        }
        std::vector<std::array<int32_t, 3>> points;
        for (const auto& a : arcs) points.push_back({P(a[0], a[1]), P(a[2], a[3]), P(a[4], a[5])});
        const int32_t g = draw2d::openGroup();
        for (const auto& p : points) draw2d::arcThrough(p[0], p[1], p[2]);
        draw2d::closeGroup(g);
        return g;
    }
    // The top view's box one level in front, silhouetted and added to the view's groups, and the
    // opening S32 across and the circle 68 across about the box's centre; the caller fixes the
    // two circles after the groups.
    std::vector<int32_t> topOpening(std::vector<int32_t>& groups, const std::vector<int32_t>& box, int32_t centre,
                                    double S32) const {
        level();
        const int32_t g = closedGroup(box);
        draw2d::contourSilhouette(g);
        groups.push_back(g);
        return {draw2d::circle(S32 / 2, centre), draw2d::circle(34, centre)};
    }
    // The axis line along x, centred at (x, 0) with the half length h.
    void axisLine(double x, double h) const { draw2d::centreLine(P(x, 0), h, 0, 1); }
};

// Front view of "00": the length of the grooves from 5 below the rim S19/2, 4 from the hole's axis,
// down to the pocket of radius 30 about the hole S13/2 from R.
inline double grooveLength00(double S13, double S19) {
    return S19 / 2 - 5 - (S13 / 2 + std::sqrt(30.0 * 30.0 - 4.0 * 4.0));
}

// Every view of "00": pockets of radius 30 about the holes on S13 that reach past the plate's rim
// S19 stand out of it as bosses (the front view's grooves from 5 below the rim down to them are
// left out where the rim comes closer, the side views' outline steps out from the back face's
// rim to the bosses' edge). The side views' rectangle at the back face runs from the spigot 165 to
// 10 inside the rim, which must leave it room on a plate the bosses stand out of: the plate
// reaches past 350 or keeps the pockets inside its rim. Each view checks it after its holes' circle.
inline void refusePlate00(const char* routine, double S13, double S19) {
    // Bosses standing out must still stand on the plate, their inner side inside its rim.
    if (!(S13 < S19 + 60))
        Refuse(routine, "the holes' circle S13 = " + Num(S13) + " must be below S19 + 60 = " + Num(S19 + 60) +
                            ", where the bosses of radius 30 about its holes reach into the plate S19 = " + Num(S19));
    const double inside = S13 + 60;
    if (!(S19 > inside) && !(S19 > 350))
        Refuse(routine, "the plate S19 = " + Num(S19) + " must be above S13 + 60 = " + Num(inside) +
                            ", where the pockets of radius 30 about the holes on the circle S13 = " + Num(S13) +
                            " stay inside its rim, or above 350, where the bosses stand out of it and its back "
                            "face keeps room from the spigot 165 to 10 inside its rim");
}

// Whether holes of the diameter d on the circle S26 reach into the plate S19: holes wholly beyond
// its rim are no holes in it, and the views leave them out (ones reaching past it cut notches).
inline bool onPlate(double S19, double S26, double d) { return S26 - d < S19; }

// Rear view of "00" (and so every view): the threaded holes S28 on the circle S26 (from -S36, by
// S33), tapped from behind into the large holes 36. Their cores 0.84 S28 that reach past the rim
// cut notches in it, as the large holes do in front, and notches that meet all round leave no rim.
inline void refuseThreads00(const char* routine, double S19, double S26, double S28, double S36, double S33) {
    const double core = 0.84 * S28;
    if (rimNotchesAllRound(S19 / 2, S26 / 2, core / 2, -S36, S33))
        Refuse(routine, "the threaded holes' cores 0.84 S28 = " + Num(core) + " on the circle S26 = " + Num(S26) +
                            " notch the plate's rim S19 = " + Num(S19) + " all round, leaving none of it");
}

// The pockets and bosses of "00" stand on the arc 134.5 about R, joined to it by the small arcs
// through the circles 28 and 30 about the hole: the circle 28 must cross that arc, S13/2 + 28 above
// 134.5 (at 213 it only touches it). Further in, a pocket that stays inside the collar's circle 170
// (or inside 157.5) has no edge to leave out there.
inline void refuseInnerHoleCircle00(const char* routine, double S13, const char* piece) {
    if (!(S13 > 213))
        Refuse(routine, "the holes' circle S13 = " + Num(S13) + " must be above 213, where the " + piece +
                            "'s circle 28 about each hole crosses the arc 134.5 about the axis it stands on");
}

// Front view of "00": the pocket's circle 30 about the hole stands on the arc 134.5 (further out it
// meets the collar's circle 170, or lies wholly beyond it from 400 on).
inline void refuseFront00(const char* routine, double S13) { refuseInnerHoleCircle00(routine, S13, "pocket"); }

// Side views of "00": the boss 30 about the hole on the arc 134.5, its edges where it meets the
// collar 170 (none where it stays inside it or lies wholly beyond it); the lines across the neck
// from the plate's back face S22 to the collar S24 cross only on a neck of some length.
inline void refuseSide00(const char* routine, double S13, double S22, double S24) {
    refuseInnerHoleCircle00(routine, S13, "boss");
    if (!(S24 > S22))
        Refuse(routine, "the neck from the plate's back face S22 = " + Num(S22) + " to the collar S24 = " + Num(S24) +
                            " must have a length: S24 must exceed S22");
}

// Rear view of "00": the lug about each hole a = S13/2 from R. Its outline is the pad of radius 30
// about the hole cut by the circle S25, with the bulge 20 about the hole standing out over it
// (`shoulder`); a circle S25 that passes over the bulge cuts only the flanks (`capped`), one past
// the flanks leaves the pad round (`round`), and one below the bulge leaves the bulge standing
// apart above the pad (`apart`). Behind it the pad runs on to the bore S27: where the
// bore lies beyond S25 its flanks 30 and the bore's arc show beside the outline.
enum class LugTop { apart, shoulder, capped, round };
// Below, the pad meets the arc 134.5 about R joined to it by small arcs through the circles 28 and 30
// about the hole, cut off by it sharply where only the circle 30 reaches it (the circle 28 touching
// the arc at one point, S13 = 325, leaves the small arcs no length), or not at all.
enum class LugBase { joined, sharp, none };

struct RearLug00 {
    double a, r25, r27;

    static RearLug00 of(double S13, double S25, double S27) { return {S13 / 2, S25 / 2, S27 / 2}; }
    LugBase base() const { return a - 28 < 134.5 ? LugBase::joined : a - 30 < 134.5 ? LugBase::sharp : LugBase::none; }
    LugTop top() const {
        return r25 <= a - 20  ? LugTop::apart
               : r25 < a + 20 ? LugTop::shoulder
               : r25 < a + 30 ? LugTop::capped
                              : LugTop::round;
    }
    // The crossing, left of the lug's axis, of the circle of the radius `about` the hole with the
    // circle of the radius r about R: its offset from the axis and its height above R.
    double height(double about, double r) const { return (a * a + r * r - about * about) / (2 * a); }
    double across(double about, double r) const {
        const double y = height(about, r);
        return std::sqrt(std::max(0.0, r * r - y * y));
    }
    // The flank's lower end on the left: on the arc 135.5, on 134.5, or the pad's lowest point.
    double lowHeight() const {
        return base() == LugBase::joined ? height(30, 135.5) : base() == LugBase::sharp ? height(30, 134.5) : a - 30;
    }
    double lowAcross() const {
        return base() == LugBase::joined ? across(30, 135.5) : base() == LugBase::sharp ? across(30, 134.5) : 0;
    }
    // The flat cutting the bottom lug, 25 from its axis, crosses the pad's circle 30 at +-sqrt(275)
    // about the hole's height; it reaches the lug where the flank rises to it below S25.
    static double flatOnPad() { return std::sqrt(30.0 * 30.0 - 25.0 * 25.0); }
    // The radius about R the pad reaches down to: the arc 134.5 it stands on, or its lowest point
    // where it lies wholly beyond that arc.
    double padFloor() const { return base() == LugBase::none ? a - 30 : 134.5; }
    // A circle S25 at or below the pad's floor leaves no pad in front of it: the lug there is the
    // bulge alone, and the whole pad, from its floor to the bore, lies behind.
    bool padBehind() const { return r25 <= padFloor(); }
    bool flatCuts() const {
        return (top() != LugTop::shoulder && top() != LugTop::apart) || across(30, r25) > 25 ||
               height(30, r25) > a + flatOnPad();
    }
};

inline const double kFlatOnPad = RearLug00::flatOnPad();

// Rear view of "00": the lug's circles 28 and 30 about the hole reach the fixed circles 134.5 and
// 135.5; the circle S25 crosses the lug's pad 30 about the hole beyond the arc 135.5 the flanks
// rise from, or lies at or below the pad's floor (the bulge alone stands in front, the pad behind);
// between, it would cut the small arcs that join the flanks to the arc 134.5. Where the pad lies
// behind, the bore S27 that shows it crosses its flanks, not those small arcs.
inline void refuseRear00(const char* routine, double S13, double S25, double S27) {
    // The rear view draws the circle S25 that cuts the lugs and the bore S27 (it failed on a circle
    // of no size, naming no value).
    if (!(S25 > 0))
        Refuse(routine, "the lugs' circle S25 = " + Num(S25) + " must be above 0, where the rear view cuts the lugs");
    if (!(S27 > 0)) Refuse(routine, "the bore S27 = " + Num(S27) + " must be above 0, where the rear view draws it");
    if (!(S13 >= 213))
        Refuse(routine, "the holes' circle S13 = " + Num(S13) +
                            " must be at least 213, where the lug's circles 28 and 30 about each hole reach its fixed "
                            "circles 134.5 and 135.5 about the axis");
    const RearLug00 lug = RearLug00::of(S13, S25, S27);
    if (lug.padBehind()) {
        if (lug.base() == LugBase::joined && S27 > 269 && S27 <= 271)
            Refuse(routine, "the bore S27 = " + Num(S27) +
                                " must be at most 269 or above 271, where it would cut the small arcs joining the "
                                "lug's flanks 30 to the arc 134.5 about the axis");
        return;
    }
    if (!(S25 > 271))
        Refuse(routine, "the lug's circle S25 = " + Num(S25) +
                            " must be above 271, where the lug's flanks rise from the arc 135.5 about the axis to it, "
                            "or at most " +
                            Num(2 * lug.padFloor()) + ", where the lug's pad lies wholly behind it");
    // The bottom lug's side is cut by the flat where it reaches it, from the flank below the hole,
    // the transition to the base or the base arc up to the arc S25 or the flank above the hole: the
    // flank must rise from the arc 135.5 below the hole's height, or from beyond the flat (its
    // foot more than 25 from the lug's axis, the flat then running down to the base).
    if (lug.flatCuts() && !(lug.lowHeight() < lug.a) && !(lug.lowAcross() > 25))
        Refuse(routine, "the holes' circle S13 = " + Num(S13) + " puts the lug's flank of radius 30 from " +
                            Num(lug.lowHeight()) + " above the axis, above the holes at " + Num(lug.a) + ", and " +
                            Num(lug.lowAcross()) +
                            " from the lug's axis: the bottom lug's flat 25 from its axis must cut it below the "
                            "hole or beyond its foot");
}

// The tangent of 20 degrees, the angle taken as a single-precision number of radians.
inline const double kTan20 = std::tan(static_cast<double>(0.34906585f));

// Single-precision factors of the side views, as doubles.
inline double f32(float f) { return static_cast<double>(f); }

}  // namespace tivrend::sy::fl10
