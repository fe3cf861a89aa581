// The FL6 adapters' 3D drivers and body models: along x from the origin, the first step (0 to l1),
// the collar (l1 to x2), the flange (x2 to x3) with its slots or flats and four tapped holes on the
// diagonals, the spigot ring on the flange's outer face (IVSYFL6KT3: four lugs there); in
// mode 1 a red thread in each tapped hole. The drivers add the keyed output shaft turned to point
// away from the body and, for IVSYFL6KT2 in mode 1, four socket-head screws. IVSYFL6KT3 builds into
// the set of IVSYFL6KT1.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "fl6.h"
#include "fl_drive.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::sy {

Fl6RimChords Fl6RimChordsOf(Fl6Kind kind, double df, double w, double dp, double dt1) {
    const double R = df / 2, h = w / 2, rho = dp / 2, r = dt1 / 2, deg = M_PI / 180;
    Fl6RimChords c;
    // The rim arc's half angle about the diagonal: the whole quarter where the flats lie outside
    // the circle, none where the corner circle passes the flats' corners (the flange is the
    // square), else to the flats' or the slots' walls.
    double half = 45;
    if (kind == Fl6Kind::square && w * std::sqrt(2.0) <= df) return c;
    if (kind == Fl6Kind::square && w < df)
        half = 45 - std::atan2(std::sqrt(std::max(0.0, R * R - h * h)), h) / deg;
    else if (kind != Fl6Kind::square && w < df)
        half = 45 - std::asin(w / df) / deg;
    c.arc = true;
    const int chords = std::max(1, static_cast<int>(2 * half / 18));
    const double step = 2 * half / chords, reach = rho + r;
    // Odd: a chord crosses the diagonal at R cos(step/2); the arc in two where the hole reaches it.
    c.rimInTwo = chords % 2 == 1 && reach + 1e-3 * R >= R * std::cos(step / 2 * deg);
    // The chord from the diagonal on: the hole's centre lies (R - rho) cos(phi/2) from its line.
    const double phi = !(chords % 2 == 1) ? step : c.rimInTwo ? half / std::max(1, static_cast<int>(half / 18)) : 0;
    if (phi > 0) {
        c.room = r / std::cos(phi / 2 * deg) - r;
        c.crosses = reach < R && !(R - reach > c.room * (1 + 1e-9));
    } else {
        c.room = R - R * std::cos(step / 2 * deg);
        c.crosses = false;
    }
    return c;
}

namespace {

using namespace tivrend::build3d;

// The values of a body model (Part of the drivers' values).
struct Body {
    double x3, l4, ds, df, dp, dt1, d1, d2, x2, l1, db, dr, dw, w, dt2, hs;
    Fl6Kind kind;
    bool threads;  // mode 1
};

int32_t fl6Arc3(int32_t a, int32_t b, int32_t c) {
    int32_t cad = 0;
    return ARC_3_PNT(&a, &b, &c, &cad);
}
// A placement at P + (x, y, z) across the part's axis.
int32_t across(int32_t P, double x, double y = 0) { return placement(P, {x, y, 0}, {1, 0, 0}, {0, 0, 1}); }
// The entity and three copies, each a quarter turn about the axis through O from the one before.
std::vector<int32_t> fl6ModelFourOf(int32_t entity, int32_t O) {
    std::vector<int32_t> ids{entity};
    for (int i = 0; i < 3; ++i) ids.push_back(ids.back() != 0 ? rotated(ids.back(), O, 0, 90, 0) : 0);
    return ids;
}

// The name of the model's routine: the family's, with the detailed (11) or simplified (13) model.
std::string fl6Routine(Fl6Kind kind, bool detailed) {
    const char* family = kind == Fl6Kind::slotted  ? "IVSYFL6KT1"
                         : kind == Fl6Kind::square ? "IVSYFL6KT2"
                                                   : "IVSYFL6KT3";
    return std::string(family) + (detailed ? "_SOLID11" : "_SOLID13");
}

// The kernel builds an arc's faces from chords, one for each 18 degrees of it (at least one, the
// rest of the angle dropped): where their count is odd the square flange's corner arc runs as a
// chord across the diagonal, nearer the axis than the corner circle. Where the tapped holes on the
// diagonals reach past that chord the corner is built as two arcs meeting on the diagonal, the
// same circle, so that the holes stay inside the flange as they do on the circle.
bool fl6CornerInTwo(const Body& b) { return Fl6RimChordsOf(b.kind, b.df, b.w, b.dp, b.dt1).rimInTwo; }

// A face of the diameter d at x = l1 (the first step's or the collar's) with the washer holes dw on
// the circle db: holes inside its rim, notches where they cross it (the rim's arcs between them and
// each hole's arc within the face), or the plain circle where they pass outside it.
int32_t fl6SeatedFace(int32_t P, const Body& b, double d, int32_t A1, const std::vector<int32_t>& washers) {
    const double R = d / 2, rho = b.db / 2, r = b.dw / 2;
    if (rho + r < R) return surface(build3d::contour({circle(R, A1, 0)}), washers);
    if (rho - r >= R) return surface(build3d::contour({circle(R, A1, 0)}));
    const double xc = (rho * rho + R * R - r * r) / (2 * rho), half = std::atan2(std::sqrt(R * R - xc * xc), xc);
    auto on = [&](double radius, double angle) {
        return at(P, {b.l1, radius * std::cos(angle), radius * std::sin(angle)});
    };
    int32_t from[4], to[4], inner[4], middle[4];
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2;
        from[k] = on(R, a - half);
        inner[k] = on(rho - r, a);
        to[k] = on(R, a + half);
        middle[k] = on(R, a + M_PI / 4);
    }
    const int32_t g = build3d::openGroup();
    for (int k = 0; k < 4; ++k) {
        fl6Arc3(from[k], inner[k], to[k]);
        fl6Arc3(to[k], middle[k], from[(k + 1) % 4]);
    }
    closeGroup();
    return surface(build3d::contour({g}));
}

// IVSYFL6KT3's spigot ring where the slots do not cut it into lugs: a quarter of it from the slot
// on the y axis to the next one (the slot turned by -90 degrees about x, towards -z), the four
// quarters meeting on the slots' axes; notched by the slots' ends (centre db/2, radius w/2)
// where its outer circle passes beyond their inner ends, crossing their walls where it passes
// beyond the ends' corners. The face on the flange's outer face.
int32_t fl6RingQuarter(int32_t P, const Body& b, bool notched, int32_t A3, int32_t O3) {
    const double R = std::max(b.ds, b.dr) / 2, r = std::min(b.ds, b.dr) / 2, c = b.db / 2, e = b.w / 2;
    auto pt = [&](double y, double z) { return at(P, {b.x2, y, z}); };
    auto next = [&](int32_t p) { return rotated(p, O3, 0, -90, 0); };
    auto onEnd = [&](double a) { return pt(c + e * std::cos(a), e * std::sin(a)); };
    const int32_t I = pt(r, 0), IR = next(I);
    std::vector<int32_t> ring;  // the points of the outline past the inner arc, made before the group
    if (!notched) {
        ring = {pt(R, 0)};
    } else if (R >= std::hypot(c, e)) {
        // The outer circle crosses the walls: the end's quarter to the wall, the wall to the circle.
        const double y = std::sqrt(R * R - e * e);
        ring = {pt(c - e, 0), onEnd(M_PI * 1.25), pt(c, -e), pt(y, -e)};
    } else {
        const double y = (R * R - e * e + c * c) / (2 * c), z = std::sqrt(std::max(0.0, R * R - y * y));
        const double a = std::atan2(-z, y - c) + 2 * M_PI;  // the crossing on the end circle, past half a turn
        ring = {pt(c - e, 0), onEnd((M_PI + a) / 2), pt(y, -z)};
    }
    // The next slot's half of its end, from the circle back to the axis: the mirror image of this
    // one's (z to -z), turned.
    std::vector<int32_t> back;
    if (!notched) {
        back = {next(ring[0])};
    } else if (ring.size() == 4) {
        const double y = std::sqrt(R * R - e * e);
        back = {next(pt(y, e)), next(pt(c, e)), next(onEnd(M_PI * 0.75)), next(pt(c - e, 0))};
    } else {
        const double y = (R * R - e * e + c * c) / (2 * c), z = std::sqrt(std::max(0.0, R * R - y * y));
        const double a = 2 * M_PI - (std::atan2(-z, y - c) + 2 * M_PI);
        back = {next(pt(y, z)), next(onEnd((M_PI + a) / 2)), next(pt(c - e, 0))};
    }
    // A ring whose inner circle runs through the slots' inner ends meets its neighbours there alone.
    const bool onEnds = std::fabs(r - (c - e)) <= 1e-9 * std::max(1.0, c);
    const int32_t g = build3d::openGroup();
    if (!onEnds) build3d::line(I, ring.front());
    if (ring.size() == 4) {
        fl6Arc3(ring[0], ring[1], ring[2]);
        build3d::line(ring[2], ring[3]);
    } else if (ring.size() == 3) {
        fl6Arc3(ring[0], ring[1], ring[2]);
    }
    arc(R, ring.back(), back.front(), A3, 0);
    if (back.size() == 4) {
        build3d::line(back[0], back[1]);
        fl6Arc3(back[1], back[2], back[3]);
    } else if (back.size() == 3) {
        fl6Arc3(back[0], back[1], back[2]);
    }
    if (!onEnds) build3d::line(back.back(), IR);
    arc(r, I, IR, A3, 0);
    closeGroup();
    const int32_t K = build3d::contour({g});
    Shift(K, {b.x3 - b.x2, 0, 0});
    return surface(K);
}

// The flange's rim of the diameter df from a point at the angle a0 (degrees about the axis, y
// towards z) to one at a1, notched halfway between them by a tapped hole that reaches past it:
// the rim's arc to the hole, the hole's arc within the flange and the rim's arc on, each through
// three points. The points are made before the outline's group is opened.
struct Fl6NotchedRim {
    int32_t m1 = 0, n1 = 0, in = 0, n2 = 0, m2 = 0;
};
Fl6NotchedRim fl6RimPoints(int32_t P, const Body& b, double a0, double a1, const Fl6Notch& n) {
    const double am = (a0 + a1) / 2, s = a0 > a1 ? 1 : -1, e1 = am + s * n.alpha, e2 = am - s * n.alpha;
    auto on = [&](double radius, double angle) {
        const double a = angle * M_PI / 180;
        return at(P, {b.x2, radius * std::cos(a), radius * std::sin(a)});
    };
    const double R = b.df / 2;
    return {on(R, (a0 + e1) / 2), on(R, e1), on(b.dp / 2 - b.dt1 / 2, am), on(R, e2), on(R, (e2 + a1) / 2)};
}
void fl6RimArcs(int32_t from, int32_t to, const Fl6NotchedRim& k) {
    fl6Arc3(from, k.m1, k.n1);
    fl6Arc3(k.n1, k.in, k.n2);
    fl6Arc3(k.n2, k.m2, to);
}

// A thread in a tapped hole that notches the rim: the ring from the hole dt1 in to its core dt2
// with its chamfers, turned about the hole's axis over the part of the hole within the flange,
// from gamma degrees past the outward radius round to gamma short of it.
int32_t fl6NotchThread(int32_t O4, const Body& b, double L, double gamma) {
    const double D1 = b.dt1, D2 = b.dt2, Lt = (D1 - D2) / 2 * std::tan(M_PI / 4), g = gamma * M_PI / 180;
    auto p = [&](double x, double rho) { return at(O4, {x, rho * std::cos(g), rho * std::sin(g)}); };
    const int32_t profile = polygonSurface({p(0, D1 / 2), p(L, D1 / 2), p(L - Lt, D2 / 2), p(Lt, D2 / 2)});
    surfaceStyle("solid_surface_red");
    const int32_t ring = revolve(profile, axis(O4, {1, 0, 0}), 360 - 2 * gamma);
    surfaceStyle(BodyStyle());
    return ring;
}

int32_t fl6Model(int32_t P, const Body& b, std::string* missing) {
    const std::string style = BodyStyle();
    const int32_t O1 = at(P, {b.l1, 0, 0}), A1 = across(P, b.l1);
    const int32_t O3 = at(P, {b.x2, 0, 0}), A3 = across(P, b.x2);
    const int32_t CF = circle(b.df / 2, A3, 0);
    const Fl6Notch notch = Fl6NotchOf(b.df, b.dp, b.dt1);
    // The square flange's corners notched by the tapped holes (then no hole inside).
    const bool square = b.kind == Fl6Kind::square && b.w * std::sqrt(2.0) <= b.df && b.w < b.df;
    const Fl6Corner corner = square ? Fl6CornerOf(b.w, b.dp, b.dt1) : Fl6Corner{};
    const int32_t CT = notch.cuts || notch.outside || corner.cuts || corner.outside
                           ? 0
                           : circle(b.dt1 / 2, across(P, b.x2, b.dp / 2), 0);
    // The spigot ring on the flange's outer face x3, where the views draw it (from x3 + l1 it stood
    // apart from the flange).
    const int32_t O4 = at(P, {b.x2, b.dp / 2, 0}), O5 = at(P, {b.x3, 0, 0});

    // The flange outline: a quarter and three copies, its rim notched where the tapped holes
    // reach past it (then no hole inside).
    int32_t GQ = 0, U2 = 0, U4 = 0, U5 = 0;
    if (b.kind == Fl6Kind::square && b.w >= b.df) {
        // Flats outside the corner circle: the flange is the circle.
        const int32_t E1 = at(P, {b.x2, 0, -b.df / 2}), E2 = at(P, {b.x2, b.df / 2, 0});
        const Fl6NotchedRim k = notch.cuts ? fl6RimPoints(P, b, -90, 0, notch) : Fl6NotchedRim{};
        const double m = b.df / 2 / std::sqrt(2.0);
        const int32_t M = !notch.cuts && fl6CornerInTwo(b) ? at(P, {b.x2, m, -m}) : 0;  // made outside the group
        GQ = build3d::openGroup();
        if (notch.cuts) {
            fl6RimArcs(E1, E2, k);
        } else if (M != 0) {
            arc(b.df / 2, E1, M, A3, 1);
            arc(b.df / 2, M, E2, A3, 1);
        } else {
            arc(b.df / 2, E1, E2, A3, 1);
        }
        closeGroup();
    } else if (corner.cuts) {
        // The quarter about the hole on the first diagonal: from the middle of one flat to the hole,
        // the hole's arc within the flange, on to the middle of the next flat. In the hole's own
        // frame (its centre on y), the flats' corner at w/sqrt 2 on y, then turned to the diagonal.
        const double q = 1 / std::sqrt(2.0), h = b.w / 2, f = corner.from;
        auto on = [&](double y, double z) { return rotated(at(P, {b.x2, y, z}), O3, 0, 45, 0); };
        const int32_t F1 = on(h * q, -h * q), J1 = on((h + f) * q, (f - h) * q), J0 = on(b.dp / 2 - b.dt1 / 2, 0);
        const int32_t J2 = on((h + f) * q, (h - f) * q), F2 = on(h * q, h * q);
        GQ = build3d::openGroup();
        build3d::line(F1, J1);
        fl6Arc3(J1, J0, J2);
        build3d::line(J2, F2);
        closeGroup();
    } else if (b.kind == Fl6Kind::square && b.w * std::sqrt(2.0) <= b.df) {
        // A corner circle past the flats' corners: the flange is the square.
        const int32_t S1 = at(P, {b.x2, b.w / 2, -b.w / 2}), S4 = rotated(S1, O3, 0, 90, 0);
        GQ = build3d::openGroup();
        build3d::line(S1, S4);
        closeGroup();
    } else if (b.kind == Fl6Kind::square) {
        const int32_t S1 = at(P, {b.x2, b.w / 2, -b.w / 2}), S2 = at(P, {b.x2, b.w / 2, 0});
        const int32_t S3 = at(P, {b.x2, 0, -b.w / 2});
        const int32_t V1 = build3d::crossing(CF, build3d::line(S1, S2)),
                      V2 = build3d::crossing(CF, build3d::line(S1, S3));
        const int32_t V3 = rotated(V2, O3, 0, 90, 0);
        const double m = b.df / 2 / std::sqrt(2.0);
        const int32_t M = !notch.cuts && fl6CornerInTwo(b) ? at(P, {b.x2, m, -m}) : 0;  // made outside the group
        const double corner = std::asin(std::min(1.0, b.w / b.df)) * 180 / M_PI;        // V2's angle below the y axis
        const Fl6NotchedRim k = notch.cuts ? fl6RimPoints(P, b, -corner, corner - 90, notch) : Fl6NotchedRim{};
        GQ = build3d::openGroup();
        build3d::line(V1, V3);
        if (notch.cuts) {
            fl6RimArcs(V2, V1, k);
        } else if (M != 0) {
            arc(b.df / 2, M, V1, A3, 1);
            arc(b.df / 2, V2, M, A3, 1);
        } else {
            arc(b.df / 2, V2, V1, A3, 1);
        }
        closeGroup();
    } else {
        const int32_t U1 = at(P, {b.x2, b.df / 2, -b.w / 2}), U3 = at(P, {b.x2, b.df / 2, b.w / 2});
        U2 = at(P, {b.x2, b.db / 2, -b.w / 2});
        U4 = at(P, {b.x2, b.db / 2, b.w / 2});
        const int32_t V1 = build3d::crossing(CF, build3d::line(U1, U2)),
                      V2 = build3d::crossing(CF, build3d::line(U3, U4));
        U5 = at(U2, {0, -b.w / 2, b.w / 2});
        const int32_t V3 = rotated(V2, O3, 0, -90, 0);
        const double wall = std::asin(std::min(1.0, b.w / b.df)) * 180 / M_PI;  // V1's angle below the y axis
        const Fl6NotchedRim k = notch.cuts ? fl6RimPoints(P, b, -wall, wall - 90, notch) : Fl6NotchedRim{};
        const double m = b.df / 2 / std::sqrt(2.0);
        const int32_t M = !notch.cuts && fl6CornerInTwo(b) ? at(P, {b.x2, m, -m}) : 0;  // made outside the group
        GQ = build3d::openGroup();
        build3d::line(V2, U4);
        build3d::line(U2, V1);
        fl6Arc3(U4, U5, U2);
        if (notch.cuts) {
            fl6RimArcs(V1, V3, k);
        } else if (M != 0) {
            arc(b.df / 2, V1, M, A3, 0);
            arc(b.df / 2, M, V3, A3, 0);
        } else {
            arc(b.df / 2, V1, V3, A3, 0);
        }
        closeGroup();
    }
    const int32_t KF = build3d::contour(fl6ModelFourOf(GQ, O3));
    std::vector<int32_t> tapped;
    // Tapped holes wholly beyond the rim are no holes in the flange: the model goes without them and
    // says so.
    if (notch.outside)
        build3d::optionalPiece("the four tapped holes",
                               "the holes V(19) = " + Num(b.dt1) + " on the circle V(18) = " + Num(b.dp) +
                                   " wholly outside the flange's rim V(17) = " + Num(b.df),
                               [] { return 0; });
    else if (corner.outside)
        build3d::optionalPiece("the four tapped holes",
                               "the holes V(19) = " + Num(b.dt1) + " on the circle V(18) = " + Num(b.dp) +
                                   " wholly beyond the corners of the flats V(31) = " + Num(b.w),
                               [] { return 0; });
    else if (!notch.cuts && !corner.cuts) {
        const int32_t KT0 = build3d::contour({CT});
        rotate(KT0, O3, 0, 45, 0);
        tapped = fl6ModelFourOf(KT0, O3);
    }
    const int32_t FF = surface(KF, tapped);

    // The collar and the first step: with the washer holes, or plain and revolved (IVSYFL6KT2).
    int32_t FC = 0, FS = 0, FP = 0;
    if (b.kind == Fl6Kind::square) {
        FC = surface(build3d::contour({circle(b.d2 / 2, A1, 0)}));
        FP = polygonSurface({P, at(P, {b.l1, 0, 0}), at(P, {b.l1, b.d1 / 2, 0}), at(P, {0, b.d1 / 2, 0})});
    } else {
        const int32_t KW0 = build3d::contour({circle(b.dw / 2, across(P, b.l1, b.db / 2), 0)});
        const std::vector<int32_t> washers = fl6ModelFourOf(KW0, O1);
        FC = fl6SeatedFace(P, b, b.d2, A1, washers);
        FS = fl6SeatedFace(P, b, b.d1, A1, washers);
    }

    // IVSYFL6KT3's lug: the ring ds/dr between two neighbouring slots, on the outer face. Each of
    // its circles meets the slot's end, or its wall where it passes beyond the end's corners.
    // A ring whose inner circle lies within the slots' ends is one ring, notched by them; one
    // inside the slots' ends is the plain spigot ring.
    // A spigot of no length or of no wall is none: the model goes without it and says so.
    int32_t FL = 0;
    const bool hasSpigot = Fl6HasSpigot(b.l4, b.ds, b.dr);
    const Fl6Spigot spigot = b.kind == Fl6Kind::filleted ? Fl6SpigotOf(b.ds, b.dr, b.db, b.w) : Fl6Spigot::ring;
    if (!hasSpigot) {
        build3d::optionalPiece(
            b.kind == Fl6Kind::filleted && spigot == Fl6Spigot::lugs ? "the four lugs" : "the spigot ring",
            b.l4 == 0 ? "the spigot's length V(12) = 0"
                      : "the spigot V(16) = " + Num(b.ds) + " equal to its bore V(28) = " + Num(b.dr) + ": no wall",
            [] { return 0; });
    } else if (spigot != Fl6Spigot::lugs && b.kind == Fl6Kind::filleted) {
        FL = fl6RingQuarter(P, b, spigot == Fl6Spigot::notched, A3, O3);
    } else if (spigot == Fl6Spigot::lugs) {
        const int32_t AE = fl6Arc3(U4, U5, U2);
        const double corners = std::hypot(b.db / 2, b.w / 2);
        int32_t wall = 0;
        auto slotCrossing = [&](double d) {
            if (d / 2 < corners) return build3d::crossing(AE, circle(d / 2, A3, 0));
            // The slot's wall outward from its end, past the flange's rim and the ring's circles: a
            // ring reaching beyond the rim is cut by the slots' bands as well (one beyond the wall's
            // end left the lug's outline open).
            if (wall == 0) wall = build3d::line(U4, at(U4, {0, std::max({b.df, b.ds, b.dr}) / 2, 0}));
            return build3d::crossing(wall, circle(d / 2, A3, 0));
        };
        const int32_t X1 = slotCrossing(b.ds), X2 = slotCrossing(b.dr);
        const int32_t LR = build3d::line(O3, U5);
        const int32_t X1M = mirrored(X1, LR), X2M = mirrored(X2, LR);
        const int32_t X1R = rotated(X1, O3, 0, -90, 0), X2R = rotated(X2, O3, 0, -90, 0);
        const int32_t GL = build3d::openGroup();
        arc(b.ds / 2, X1M, X1R, A3, 0);
        arc(b.dr / 2, X2M, X2R, A3, 0);
        build3d::line(X1M, X2M);
        build3d::line(X1R, X2R);
        closeGroup();
        const int32_t KL = build3d::contour({GL});
        Shift(KL, {b.x3 - b.x2, 0, 0});
        FL = surface(KL);
    }
    const int32_t AX = b.kind == Fl6Kind::square ? axis(P, {1, 0, 0}) : 0;

    surfaceStyle(style);
    // IVSYFL6KT2's simplified collar reaches the screw heads' height hs into the flange.
    const double collarLength = b.x2 - b.l1 + (b.kind == Fl6Kind::square && !b.threads ? b.hs : 0);
    std::vector<Built> solids{{"collar", extrude(FC, {1, 0, 0}, collarLength)},
                              {"flange", extrude(FF, {1, 0, 0}, b.x3 - b.x2)}};
    if (hasSpigot && b.kind == Fl6Kind::filleted && spigot != Fl6Spigot::lugs) {
        const char* names[] = {"spigot ring's first quarter", "spigot ring's second quarter",
                               "spigot ring's third quarter", "spigot ring's fourth quarter"};
        int i = 0;
        for (int32_t q : fl6ModelFourOf(extrude(FL, {1, 0, 0}, b.l4), O3)) solids.push_back({names[i++], q});
    } else if (hasSpigot && spigot == Fl6Spigot::lugs) {
        const char* names[] = {"lug 1", "lug 2", "lug 3", "lug 4"};
        int i = 0;
        for (int32_t lug : fl6ModelFourOf(extrude(FL, {1, 0, 0}, b.l4), O3)) solids.push_back({names[i++], lug});
    } else if (hasSpigot) {
        int32_t o5 = O5;
        double ds = b.ds, dr = b.dr, l4 = b.l4;
        const int32_t ring = SLD_RING_RECT(&o5, &ds, &dr, &l4);
        if (ring != 0) rotate(ring, O5, -90, 0, 0);
        solids.push_back({"spigot ring", ring});
    }
    solids.push_back({"first step", b.kind == Fl6Kind::square ? revolve(FP, AX) : extrude(FS, {-1, 0, 0}, b.l1)});
    double dt1 = b.dt1, dt2 = b.dt2, L = b.x3 - b.x2, angle = 45;
    // Each thread is a ring from the hole dt1 in to its core dt2, through the flange with a chamfer
    // of (dt1 - dt2)/2 at either end: a core not within the hole, or a flange no thicker than the
    // two chamfers, leaves no ring; the model goes without the threads and says so.
    // A hole whose centre lies past the rim keeps its thread over the part of its core within the
    // flange (from the core's crossing with the rim, beyond the hole's); a core wholly outside the
    // rim leaves no thread.
    // The square's corners: the hole's arc and its core's within the flange.
    const Fl6Notch core = Fl6NotchOf(b.df, b.dp, dt2);
    const Fl6Corner coreCorner = corner.cuts ? Fl6CornerOf(b.w, b.dp, dt2) : Fl6Corner{};
    const double gamma = corner.cuts ? std::max(corner.gamma, coreCorner.cuts ? coreCorner.gamma : 0.0)
                                     : std::max(notch.gamma, core.cuts ? core.gamma : 0.0);
    const bool coreInside = corner.outside ? false
                            : corner.cuts  ? !coreCorner.outside
                                           : !(b.dp / 2 - dt2 / 2 >= b.df / 2);
    const bool threadsFit = dt2 < dt1 && L > dt1 - dt2 && coreInside;
    if (b.threads && !threadsFit)
        build3d::optionalPiece(
            "the four threads",
            !(dt2 < dt1)       ? "their core V(34) = " + Num(dt2) + " not within the holes V(19) = " + Num(dt1)
            : !(L > dt1 - dt2) ? "the flange V(11) - V(25) = " + Num(L) +
                                     " no thicker than their chamfers V(19) - V(34) = " + Num(dt1 - dt2)
                               : "their core V(34) = " + Num(dt2) + " on the circle V(18) = " + Num(b.dp) +
                                     (corner.cuts || corner.outside ? " outside the flats V(31) = " + Num(b.w)
                                                                    : " outside the flange's rim V(17) = " + Num(b.df)),
            [] { return 0; });
    if (b.threads && threadsFit) {
        int32_t o4 = O4;
        const int32_t t =
            notch.cuts || corner.cuts ? fl6NotchThread(O4, b, L, gamma) : SLD_TAPER_RED(&o4, &dt1, &dt2, &L, &angle);
        if (t != 0) rotate(t, O3, 0, 45, 0);
        const char* names[] = {"thread 1", "thread 2", "thread 3", "thread 4"};
        int i = 0;
        for (int32_t ti : fl6ModelFourOf(t, O3)) solids.push_back({names[i++], ti});
    }
    return gatherBuilt(fl6Routine(b.kind, b.threads).c_str(), solids, missing);
}

// The driver's values: S11 .. S34 by element (those the driver does not take are 0).
struct Drive {
    double S[35]{};
    double* dt = nullptr;  // S20 at the root's address: the shaft routine may raise it
    double& operator[](int k) { return S[k]; }
};

// The kernel takes points closer than 0.001 for one: a spigot, shaft, collar or key that thin
// leaves a contour open or flat and its solid out. Each must be at least 0.01.
void fl6CheckThin(Fl6Kind kind, bool detailed, Drive& v) {
    const std::string routine = fl6Routine(kind, detailed);
    constexpr double kThinnest = 0.01;
    const std::pair<int, const char*> sizes[] = {
        {16, "the spigot"}, {28, "the spigot's bore"}, {22, "the shaft"}, {29, "the collar"}, {21, "the key"}};
    const bool spigot = Fl6HasSpigot(v[12], v[16], v[28]);
    for (auto [k, name] : sizes)
        if ((spigot || (k != 16 && k != 28)) && !(v[k] >= kThinnest))
            Refuse(routine.c_str(), std::string(name) + " V(" + std::to_string(k) + ") = " + Num(v[k]) +
                                        " must be at least " + Num(kThinnest));
    // The key's round ends take its width V(21): a shorter key has no outline (0: no key).
    if (v[14] != 0 && Fl6KeyStandsOut(v[20], v[22], v[21]) && !(v[14] >= v[21]))
        Refuse(routine.c_str(), "the key's length V(14) = " + Num(v[14]) +
                                    " must be at least its width V(21) = " + Num(v[21]) + " (0: no key)");
    if (kind == Fl6Kind::square && detailed && !(v[33] >= kThinnest))
        Refuse(routine.c_str(), "the screw heads V(33) = " + Num(v[33]) + " must be at least " + Num(kThinnest));
    if (kind == Fl6Kind::square && detailed)
        RequireSocketBelowRounding(routine.c_str(), "V(33)", v[33], "V(32)", v[32]);
}

void fl6Drive(int32_t P, Drive v, Fl6Kind kind, bool detailed) {
    const char* set = kind == Fl6Kind::square ? "IVSYFL6KT2" : "IVSYFL6KT1";
    fl6CheckThin(kind, detailed, v);
    // A key within the shaft shows nothing: the shaft is built without it.
    double noKey = 0;
    const bool keyed = Fl6KeyStandsOut(v[20], v[22], v[21]);
    if (v[14] != 0 && !keyed)
        build3d::optionalPiece(
            "the key", "V(20) = " + Num(v[20]) + ": its top within the shaft V(22) = " + Num(v[22]) + " at its edges",
            [] { return 0; });
    // Screw heads with nothing of the flange to stand on are left out.
    const bool screws = kind == Fl6Kind::square && detailed && Fl6ScrewsOnFlange(v[27], v[31], v[17], v[33]);
    if (kind == Fl6Kind::square && detailed && !screws) {
        const bool flats = v[31] < v[17];
        build3d::optionalPiece(
            "the four screws",
            "their circle V(27) = " + Num(v[27]) + " with their heads V(33) = " + Num(v[33]) +
                " lies beyond the flange " +
                (flats ? "between its flats V(31) = " + Num(v[31]) : "inside its corner circle V(17) = " + Num(v[17])) +
                ": V(27) must be below V(" + (flats ? "31" : "17") + ") + V(33) for them to stand on it",
            [] { return 0; });
    }
    buildInSet(set, [&](std::string* missing) {
        // The shaft's shoulder on the flange's outer face V(11) and the screws' heads on its inner
        // face V(25), where the views draw them (placed V(26) further on, they stood apart from the
        // body, in the air).
        int32_t Q = at(P, {v[11], 0, 0});
        std::vector<int32_t> K;
        if (kind == Fl6Kind::square) K = fl6ModelFourOf(at(P, {v[25], v[27] / 2, 0}), P);
        const Body b{v[11], v[12], v[16], v[17], v[18], v[19], v[23], v[24], v[25],
                     v[26], v[27], v[28], v[30], v[31], v[34], v[32], kind,  detailed};
        int32_t one = 1;
        int32_t M = fl6Model(P, b, missing);
        if (M != 0) FIX_ENT(&one, &M);
        std::string shaftStyle = styleField("solid_surface_Azure3", 40);
        double length = v[13] + 2;
        int32_t H = IVTEW1KT_SOLID11(&Q, &v.S[22], &v.S[29], &length, &v.S[15], &v.S[13], v.dt,
                                     keyed ? &v.S[14] : &noKey, &v.S[21], shaftStyle.data(), 40);
        if (H != 0) {
            rotate(H, Q, 180, 0, 0);
            FIX_ENT(&one, &H);
        } else {
            *missing += std::string(missing->empty() ? "" : "; ") + set + ": the output shaft was not built";
        }
        if (screws) {
            double D = v[33], Hh = v[32], s = v[33] / 2, t = v[32] / 2, R = static_cast<double>(0.1f) * v[33];
            for (int32_t k : K) {
                int32_t point = k;
                int32_t head = SLD_SOCKET_HEAD(&point, &D, &Hh, &s, &t, &R);
                if (head == 0) {
                    *missing += std::string(missing->empty() ? "" : "; ") + set + ": a screw head was not built";
                    continue;
                }
                rotate(head, k, 0, 0, 180);
                FIX_ENT(&one, &head);
            }
        }
        return 0;
    });
}

Drive values(std::initializer_list<std::pair<int, double*>> given) {
    Drive d;
    for (auto [k, p] : given) {
        d[k] = *p;
        if (k == 20) d.dt = p;
    }
    return d;
}

}  // namespace

#define FL6_S11_TO_S29                                                                                            \
    {11, S11}, {12, S12}, {13, S13}, {14, S14}, {15, S15}, {16, S16}, {17, S17}, {18, S18}, {19, S19}, {20, S20}, \
        {21, S21}, {22, S22}, {23, S23}, {24, S24}, {25, S25}, {26, S26}, {27, S27}, {28, S28}, {                 \
        29, S29                                                                                                   \
    }

void IVSYFL6KT1_VIEW11(int32_t* P, double* S11, double* S12, double* S13, double* S14, double* S15, double* S16,
                       double* S17, double* S18, double* S19, double* S20, double* S21, double* S22, double* S23,
                       double* S24, double* S25, double* S26, double* S27, double* S28, double* S29, double* S30,
                       double* S31, double* S34) {
    fl6Drive(*P, values({FL6_S11_TO_S29, {30, S30}, {31, S31}, {34, S34}}), Fl6Kind::slotted, true);
}
void IVSYFL6KT1_VIEW13(int32_t* P, double* S11, double* S12, double* S13, double* S14, double* S15, double* S16,
                       double* S17, double* S18, double* S19, double* S20, double* S21, double* S22, double* S23,
                       double* S24, double* S25, double* S26, double* S27, double* S28, double* S29, double* S30,
                       double* S31) {
    fl6Drive(*P, values({FL6_S11_TO_S29, {30, S30}, {31, S31}}), Fl6Kind::slotted, false);
}
void IVSYFL6KT2_VIEW11(int32_t* P, double* S11, double* S12, double* S13, double* S14, double* S15, double* S16,
                       double* S17, double* S18, double* S19, double* S20, double* S21, double* S22, double* S23,
                       double* S24, double* S25, double* S26, double* S27, double* S28, double* S29, double* S31,
                       double* S32, double* S33, double* S34) {
    fl6Drive(*P, values({FL6_S11_TO_S29, {31, S31}, {32, S32}, {33, S33}, {34, S34}}), Fl6Kind::square, true);
}
void IVSYFL6KT2_VIEW13(int32_t* P, double* S11, double* S12, double* S13, double* S14, double* S15, double* S16,
                       double* S17, double* S18, double* S19, double* S20, double* S21, double* S22, double* S23,
                       double* S24, double* S25, double* S26, double* S27, double* S28, double* S29, double* S31,
                       double* S32) {
    fl6Drive(*P, values({FL6_S11_TO_S29, {31, S31}, {32, S32}}), Fl6Kind::square, false);
}
void IVSYFL6KT3_VIEW11(int32_t* P, double* S11, double* S12, double* S13, double* S14, double* S15, double* S16,
                       double* S17, double* S18, double* S19, double* S20, double* S21, double* S22, double* S23,
                       double* S24, double* S25, double* S26, double* S27, double* S28, double* S29, double* S30,
                       double* S31, double* S34) {
    fl6Drive(*P, values({FL6_S11_TO_S29, {30, S30}, {31, S31}, {34, S34}}), Fl6Kind::filleted, true);
}
void IVSYFL6KT3_VIEW13(int32_t* P, double* S11, double* S12, double* S13, double* S14, double* S15, double* S16,
                       double* S17, double* S18, double* S19, double* S20, double* S21, double* S22, double* S23,
                       double* S24, double* S25, double* S26, double* S27, double* S28, double* S29, double* S30,
                       double* S31) {
    fl6Drive(*P, values({FL6_S11_TO_S29, {30, S30}, {31, S31}}), Fl6Kind::filleted, false);
}

#undef FL6_S11_TO_S29

}  // namespace tivrend::sy
