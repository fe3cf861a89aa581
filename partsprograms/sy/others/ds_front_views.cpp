// IVSYDSKT front and rear views (2, 7), seen along the hub axis: the outline of hub, flanks and
// arm with the hub bore and the inner window as openings of its silhouette, the chamfer edges,
// the window outlines, the cross bore's edges and the centre lines; the upper half built, the
// lower half its mirror image about the axis line. The screw heads and their pitch circle of the
// front view.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "draw2d.h"
#include "ds.h"
#include "ds_fork.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::sy::ds {

namespace {

int32_t constr = draw2d::kConstruction;

int32_t tangentFrom(int32_t p, int32_t circle) { return LINPTC(&p, &circle, &constr); }
int32_t endOf(int32_t e) { return PNTEEN(&e, &constr); }
int32_t moved(int32_t e, int32_t vector) { return DUPMOV(&e, &vector, &constr); }
int32_t vectorTo(int32_t a, int32_t b) { return VECGEN(&a, &b); }
int32_t arcR2P(double r, int32_t a, int32_t b, int32_t normal) { return draw2d::arc(r, a, b, normal); }
// A group made of the entities and their mirror image about the axis line.
void withMirror(std::initializer_list<int32_t> ids, int32_t axis) {
    std::vector<int32_t> v(ids);
    int32_t n = static_cast<int32_t>(v.size());
    const int32_t g = GRPGEN(&n, v.data());
    draw2d::mirror(g, axis);
}

}  // namespace

FlankNormal flankNormal(const Values& v) {
    // The flank's tangent point on the hub from the arm root Q = (ARM_X, ARM_H/2), on the side of
    // positive y: R²/d² Q + R sqrt(d² - R²)/d² Q⊥, its outward normal n = T/R.
    const double R = v.HUB_D / 2, qx = v.ARM_X, qy = v.ARM_H / 2, d2 = qx * qx + qy * qy;
    if (!(R > 0 && d2 > R * R)) return {0, 0, false};  // refused by the flank's rule
    const double k = R * R / d2, s = R * std::sqrt(d2 - R * R) / d2;
    return {(k * qx - s * qy) / R, (k * qy + s * qx) / R, true};
}

double plateStart(const Values& v) {
    const FlankNormal n = flankNormal(v);
    if (!n.valid) return v.WEB_X;  // refused by the flank's rule
    return std::min(v.WEB_X, v.ARM_X - v.FLANK_T * n.x);
}

bool chamferEdgeAboveArm(const Values& v) {
    // The moved line touches the end faces' circle at HUB_DC/2 n; the arm's top edge crosses it on
    // the arm's side of that point while ARM_H/2 lies below its height (by more than a trace).
    const FlankNormal n = flankNormal(v);
    return n.valid && v.HUB_DC / 2 * n.y - v.ARM_H / 2 > 1e-9 * std::max(1.0, v.HUB_D);
}

WindowOutline windowOutline(const Values& v, double inset, double end, double rim, double atFace, double atRim) {
    // The flank runs along d = (n.y, -n.x) towards the arm root.
    const FlankNormal n = flankNormal(v);
    if (!n.valid) return {true, false, 0, atFace, atRim};
    const double R = v.HUB_D / 2, nx = n.x, ny = n.y, dx = ny, dy = -nx;
    if (!(ny > 0)) return {true, false, 0, atFace, atRim};
    // Along the flank's line moved in by `inset` from its foot F = (R - inset) n: the window's corner
    // at x = end (s2) and its crossing with the rim (s3), which lies between F and that corner while
    // the corner lies beyond the rim.
    const double f = R - inset, fx = f * nx, fy = f * ny;
    double s2 = (end - fx) / dx;
    const double s3 = std::sqrt(std::max(rim * rim - f * f, 0.0));
    double cornerY = fy + s2 * dy, cornerX = end;
    // The moved line reaching the axis before x = end (its mirror image meets it there): the window
    // ends in that point.
    const bool meet = !(cornerY > 1e-6 * std::max(1.0, R));
    if (meet) {
        s2 = -fy / dy;
        cornerY = 0;
        cornerX = fx + s2 * dx;
    }
    if (!(cornerX * cornerX + cornerY * cornerY > rim * rim) || (meet && !(s2 > s3))) return {false, false, 0, 0, 0};
    // A rim reaching past x = end crosses the window's edge there: the window splits into two, one
    // each side of the axis, each closed by the rim from the flank down to that edge.
    const bool split = !meet && rim > end;
    const double cy = split ? std::sqrt(rim * rim - end * end) : 0.0;
    // The two fillets take of the flank's edge, between the corner and the rim, what their angles
    // ask: the corner's between the edge and the line down to the axis, the rim's between the edge
    // and the rim running on clockwise. Where they would meet (a small window) both shrink to fit,
    // as they do where one takes more than its other side holds.
    const double px = fx + s3 * dx, py = fy + s3 * dy;
    const double tx = py / rim, ty = -px / rim;
    auto take = [](double r, double cosine) {
        const double half = std::acos(std::clamp(cosine, -1.0, 1.0)) / 2;
        return r > 0 && half > 0 ? r / std::tan(half) : 0.0;
    };
    const double tFace = meet ? 0.0 : take(atFace, dy), tRim = take(atRim, dx * tx + dy * ty);
    const double edge = s2 - s3, face = cornerY - cy;
    const double arc = rim * (std::atan2(std::max(py, 0.0), px) - std::atan2(cy, split ? end : rim));
    double fit = 1;
    if (tFace + tRim > 0.98 * edge) fit = std::min(fit, 0.98 * edge / (tFace + tRim));
    if (tFace > 0.98 * face) fit = std::min(fit, 0.98 * face / tFace);
    if (tRim > 0.98 * arc) fit = std::min(fit, 0.98 * arc / tRim);
    return {true, split, cy, meet ? 0.0 : fit * atFace, fit * atRim, meet};
}

void view27(int32_t W, int32_t F, int32_t O, const Values& v, int32_t view) {
    draw2d::setDefaults(F, W);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const double h = v.ARM_H / 2, R = v.HUB_D / 2;
    const int32_t C0 = pt(0, 0), E0 = pt(v.ARM_L, 0), E1 = pt(v.ARM_L, v.ARM_HE / 2), R1 = pt(v.ARM_X, h);
    const int32_t R0 = pt(v.ARM_X, 0), H1 = pt(-R, 0), H2 = pt(0, R), W1 = pt(v.WEB_X, h), W0 = pt(v.WEB_X, 0);
    const double xb = v.BORE_X, rb = v.BORE_D / 2;
    const int32_t B1 = pt(xb - rb, h), B2 = pt(xb - rb, -h), B3 = pt(xb + rb, -h), B4 = pt(xb + rb, h);
    const int32_t K1 = pt(xb, h + 3), K2 = pt(xb, -h - 3), K3 = pt(0, R + 3), K4 = pt(-R - 3, 0);
    const int32_t K5 = pt(v.ARM_L + 3, 0), H3 = pt(0, v.HUB_DC / 2), H4 = pt(-v.HUB_DC / 2, 0);
    const int32_t N1 = pt(v.WEB_X - v.WINDOW_STEP, h), N0 = pt(v.WEB_X - v.WINDOW_STEP, 0);
    const int32_t M1 = pt(std::max(v.WEB_R1, R), 0), M2 = pt(std::max(v.WEB_R2, R), 0);
    const int32_t Vz = draw2d::normalAt(C0, 1.0), Vnz = draw2d::normalAt(C0, -1.0);

    const int32_t Ch = draw2d::circle(R, Vz);
    const int32_t T1 = endOf(tangentFrom(R1, Ch));
    const int32_t X = draw2d::line(E0, H1);
    // A bore past the arm's end (an open fork) has no far side inside the arm; wholly past it, none.
    const bool open = openFork(v), bore = !boreMissesArm(v);
    const int32_t Lt = draw2d::line(E1, R1), Lb1 = bore ? draw2d::line(B1, B2) : 0;
    const int32_t Lb2 = open || !bore ? 0 : draw2d::line(B4, B3);
    const int32_t U1 = bore ? draw2d::crossing(Lt, Lb1) : 0, U2 = open || !bore ? 0 : draw2d::crossing(Lt, Lb2);
    const int32_t U1m = bore ? draw2d::mirror(U1, X) : 0, U2m = open || !bore ? 0 : draw2d::mirror(U2, X);

    const int32_t L1 = draw2d::line(E0, E1), L2 = draw2d::line(E1, R1), L3 = tangentFrom(R1, draw2d::circle(R, Vz));
    const int32_t A1 = draw2d::arcThrough(T1, H2, H1);
    const int32_t F1 = draw2d::fillet(L1, L2, v.ARM_H / 16.5);
    draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth);
    const int32_t Lc1 = draw2d::line(C0, K3);
    draw2d::setDefaults(F, W);
    const int32_t L4 = draw2d::line(R1, W1), L5 = draw2d::line(R1, R0);
    draw2d::setDefaultWidth(2);
    const int32_t L6 = draw2d::line(W1, W0);
    draw2d::setDefaultWidth(W);

    // The flank angle from R1 and T1, and R1 moved by a distance at right angles to the flank,
    // towards the inside of the part.
    double x1, y1, z1, xt, yt, zt;
    int32_t r1 = R1, t1 = T1;
    CARPNT(&r1, &x1, &y1, &z1);
    CARPNT(&t1, &xt, &yt, &zt);
    const double A = std::atan((yt - y1) / (x1 - xt)) / kDegToRad * kDegToRad;
    // R1 as it was made from O (the coordinates read back may be those of a turned position).
    auto off = [&](double d) { return pt(v.ARM_X - d * std::sin(A), h - d * std::cos(A)); };

    // The flank's chamfer edge: the flank's line moved in by the chamfer's depth, tangent to the end
    // faces' circle at T2, from the arm's top edge (Q1) up to T2. An arm's top edge at T2's height or
    // above it leaves that edge wholly below the arm's top (it meets it past T2, over the hub): there
    // is none to draw, and the chamfer circle's visible arc starts at T2 itself.
    const bool edge = chamferEdgeAboveArm(v);
    int32_t L7 = 0, T2 = 0;
    if (edge) {
        const int32_t Ld = moved(L3, vectorTo(R1, off((v.HUB_D - v.HUB_DC) / 2)));
        const int32_t Q1 = draw2d::crossing(L4, Ld);
        L7 = tangentFrom(Q1, draw2d::circle(v.HUB_DC / 2, Vz));
        T2 = endOf(L7);
    } else {
        const FlankNormal n = flankNormal(v);
        T2 = pt(v.HUB_DC / 2 * n.x, v.HUB_DC / 2 * n.y);
    }

    const int32_t G1 = draw2d::openGroup();
    withMirror({L1, L2, L3, A1, F1}, X);
    draw2d::closeGroup(G1);
    // Chamfers of no length (HUB_LC as long as the hub) leave the flanks and the end face without
    // their inner edge HUB_DC: the hub's end is a plain edge.
    const bool chamfers = v.HUB_LC < v.HUB_L;
    const int32_t G2 = draw2d::openGroup();
    if (chamfers && edge)
        withMirror({Lc1, L4, L5, L6, L7}, X);
    else
        withMirror({Lc1, L4, L5, L6}, X);
    draw2d::setDefaultWidth(1);
    if (view == 2) {
        if (chamfers) draw2d::mirror(draw2d::arcThrough(T2, H3, H4), X);
    } else {
        if (chamfers) draw2d::circle(v.HUB_DC / 2, Vz);
        draw2d::circle(v.HUB_BORE / 2 + 1.0, Vz);
    }
    draw2d::circle(v.HUB_BORE / 2, Vz);
    draw2d::setDefaults(4, 1);
    if (bore) draw2d::line(U1, U1m);
    if (bore && !open) draw2d::line(U2m, U2);
    draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth);
    if (bore) draw2d::line(K1, K2);
    draw2d::line(K4, K5);
    draw2d::setDefaults(F, W);
    draw2d::closeGroup(G2);

    // The window outline at the faces. A web's rim within the hub leaves the web inside it: the
    // window reaches the hub's circle. A window whose corner on the flank lies within that circle
    // is covered by the hub (or the web) all over: there is none.
    const double rim1 = std::max(v.WEB_R1, R), rim2 = std::max(v.WEB_R2, R);
    std::vector<int32_t> groups{G1, G2};
    const WindowOutline faces = windowOutline(v, v.FLANK_T - v.WINDOW_STEP, v.WEB_X, rim1, v.FIL_R3, v.FIL_R1);
    if (faces.open) {
        const int32_t Lw1 = moved(L3, vectorTo(R1, off(v.FLANK_T - v.WINDOW_STEP)));
        const int32_t Q2 = draw2d::crossing(faces.meet ? X : L6, Lw1);
        const int32_t Q3 = draw2d::crossing(arcR2P(rim1, H2, E0, Vnz), Lw1);
        const int32_t foot = faces.split ? pt(v.WEB_X, faces.rimAtEnd) : W0, rimEnd = faces.split ? foot : M1;
        const int32_t G3 = draw2d::openGroup();
        const int32_t Lw1a = faces.meet ? 0 : draw2d::line(foot, Q2), Lw1b = draw2d::line(Q2, Q3),
                      Aw1a = arcR2P(rim1, Q3, rimEnd, Vnz);
        if (!faces.meet) draw2d::fillet(Lw1a, Lw1b, faces.atFace);
        draw2d::fillet(Lw1b, Aw1a, faces.atRim);
        draw2d::closeGroup(G3);
        groups.insert(groups.end(), {G3, draw2d::mirror(G3, X)});
    }

    // The inner window outline: the opening through the part.
    int32_t G4 = 0, G4m = 0;
    const WindowOutline inner = windowOutline(v, v.FLANK_T, v.WEB_X - v.WINDOW_STEP, rim2, v.FIL_R3, v.FIL_R2);
    if (inner.open) {
        const int32_t Lw2 = moved(L3, vectorTo(R1, off(v.FLANK_T)));
        const int32_t Q4 = draw2d::crossing(inner.meet ? X : draw2d::line(N1, N0), Lw2);
        const int32_t Q5 = draw2d::crossing(arcR2P(rim2, H2, E0, Vnz), Lw2);
        const int32_t foot = inner.split ? pt(v.WEB_X - v.WINDOW_STEP, inner.rimAtEnd) : N0,
                      rimEnd = inner.split ? foot : M2;
        G4 = draw2d::openGroup();
        const int32_t Lw2a = inner.meet ? 0 : draw2d::line(foot, Q4), Lw2b = draw2d::line(Q4, Q5),
                      Aw2a = arcR2P(rim2, Q5, rimEnd, Vnz);
        if (!inner.meet) draw2d::fillet(Lw2a, Lw2b, inner.atFace);
        draw2d::fillet(Lw2b, Aw2a, inner.atRim);
        draw2d::closeGroup(G4);
        G4m = draw2d::mirror(G4, X);
        groups.insert(groups.end(), {G4, G4m});
    }

    const int32_t Kout = draw2d::contour(G1);
    const int32_t Cb = draw2d::circle(v.HUB_BORE / 2, Vz);
    std::vector<int32_t> openings{Kout, Cb};
    if (G4 != 0 && inner.split) openings.insert(openings.end(), {draw2d::contour(G4), draw2d::contour(G4m)});
    if (G4 != 0 && !inner.split) openings.push_back(draw2d::contour({G4, G4m}));
    draw2d::silhouette(openings);
    draw2d::fixAll(groups);
}

void view2Screws(int32_t W, int32_t F, int32_t O, const Values& v) {
    draw2d::setDefaults(F, W);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t C0 = pt(0, 0), Vz = draw2d::normalAt(C0), S0 = pt(-v.PCD / 2, 0), Vs = draw2d::normalAt(S0);
    const int32_t J1 = pt(-(v.PCD + v.SCREW_HD) / 2 - 3, 0), J2 = pt(-(v.PCD - v.SCREW_HD) / 2 + 3, 0);
    std::vector<int32_t> heads{draw2d::openGroup()};
    draw2d::circle(v.SCREW_HD / 2, Vs);
    draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth);
    draw2d::line(J1, J2);
    draw2d::setDefaults(F, W);
    draw2d::closeGroup(heads[0]);

    const int32_t n = static_cast<int32_t>(v.SCREW_N);
    const double pitch = 360.0 / v.SCREW_N;
    double turnBy = v.SCREW_W, zero = 0, first = 180.0;
    int32_t origin = O;
    if (pitch != v.SCREW_W) {
        int32_t g = heads[0];
        ROTENT(&g, &origin, &turnBy, &zero, &zero);
        first += turnBy;
        turnBy = 2 * v.SCREW_W;
    }
    for (int32_t k = 2; k <= n; ++k) {
        int32_t previous = heads.back();
        heads.push_back(DUPROT(&previous, &origin, &turnBy, &zero, &zero, &constr));
    }
    // The heads that reach onto no face are left out, as in the models (they stay construction).
    std::vector<int32_t> groups;
    for (size_t k = 0; k < heads.size(); ++k)
        if (screwHeadOnFace(v, first + static_cast<double>(k) * turnBy)) groups.push_back(heads[k]);
    draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth);
    groups.push_back(draw2d::circle(v.PCD / 2, Vz));
    draw2d::setDefaults(F, W);
    draw2d::fix(draw2d::gather(groups));
}

void checkScrewCountForFrontView(const Values& v) {
    if (v.SCREW_N > 8) Refuse("IVSYDSKT_VIEW2_B", "the screw count SCREW_N = " + Num(v.SCREW_N) + " must be at most 8");
}

}  // namespace tivrend::sy::ds
