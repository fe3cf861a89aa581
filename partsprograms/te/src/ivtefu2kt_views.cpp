// IVTEFU2KT: the side view (2), the views from above and below (3, 6) and the end views (4, 5).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtefu2kt.h"
#include "te_view_groups.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

// A line drawn in another width and font than the defaults.
int32_t styledLine(int32_t a, int32_t b, int32_t width, int32_t font) {
    int32_t id = line(a, b);
    setWidth({id}, width);
    setFont({id}, font);
    return id;
}

// Sets hidden-line mode 2 for the view and returns the mode that was in force.
int32_t hideForView() {
    int32_t saved = 0, none = 0, two = 2;
    GETHID(&saved);
    HIDENT(&none, nullptr, &two);
    return saved;
}

void restoreHidden(int32_t saved) {
    int32_t none = 0;
    HIDENT(&none, nullptr, &saved);
}

void fu2ScrewHead(int32_t at, int32_t width, int32_t font, double height, double diameter) {
    CYL_SIDE_VIEW_NEG(&at, &width, &font, &height, &diameter);
}

// The corners of a foot hole in section: the dashed edges a-c and b-d.
struct HoleEdges {
    int32_t a, b, c, d;
};
HoleEdges holeEdges(int32_t centre, double diameter, double thickness) {
    const double r = diameter / 2, h = thickness / 2;
    return {at(centre, -r, h), at(centre, r, h), at(centre, -r, -h), at(centre, r, -h)};
}

// A foot hole seen from above or below: its centre (offsets from the view's reference point) and
// the normal of its circle; notched once the foot's outer edge is drawn round it.
struct PlanHole {
    double x, z;
    int32_t normal;
    bool notched = false;
};

// The foot's outer edge from the point a to the point b (at offsets (ax, ay) and (bx, by) from r)
// round the holes whose circles cross it between its ends: there the edge gives way to the hole's
// arc on the foot's side (towards the axis), and the hole is marked notched. The crossings are
// made when the edge is planned, before the groups (which draw every point made in them).
struct NotchedEdge {
    struct Cut {
        double t1;
        int32_t near, far, normal;
        bool forward;  // the notch runs counter-clockwise from near to far
    };
    int32_t a, b;
    double radius;
    std::vector<Cut> cuts;
};

NotchedEdge planEdge(int32_t r, int32_t a, int32_t b, double ax, double ay, double bx, double by, double radius,
                     const std::vector<PlanHole*>& holes) {
    NotchedEdge edge{a, b, radius, {}};
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
    if (!(length2 > 0)) return edge;
    const double axisSide = dx * (0 - ay) - dy * ((ax + bx) / 2 - ax);
    for (PlanHole* h : holes) {
        // The edge's points a + t (b - a) on the circle: t = tc -+ w.
        const double tc = ((h->x - ax) * dx + (h->z - ay) * dy) / length2;
        const double ex = ax + tc * dx - h->x, ey = ay + tc * dy - h->z, gap2 = ex * ex + ey * ey;
        if (!(gap2 < radius * radius)) continue;
        const double w = std::sqrt((radius * radius - gap2) / length2);
        if (!(tc - w > 0 && tc + w < 1)) continue;
        // Counter-clockwise from the nearer crossing to the farther one the arc passes the angle
        // halfway between them: on the axis' side of the edge that arc is the notch.
        const double a1 = std::atan2(ay + (tc - w) * dy - h->z, ax + (tc - w) * dx - h->x);
        const double a2 = std::atan2(ay + (tc + w) * dy - h->z, ax + (tc + w) * dx - h->x);
        double sweep = a2 - a1;
        if (sweep < 0) sweep += 2 * std::numbers::pi;
        const double mx = h->x + radius * std::cos(a1 + sweep / 2), my = h->z + radius * std::sin(a1 + sweep / 2);
        const bool forward = (dx * (my - ay) - dy * (mx - ax)) * axisSide > 0;
        const int32_t near = at(r, ax + (tc - w) * dx, ay + (tc - w) * dy);
        const int32_t far = at(r, ax + (tc + w) * dx, ay + (tc + w) * dy);
        edge.cuts.push_back({tc - w, near, far, h->normal, forward});
        h->notched = true;
    }
    std::sort(edge.cuts.begin(), edge.cuts.end(), [](const auto& c, const auto& d) { return c.t1 < d.t1; });
    return edge;
}

void drawEdge(const NotchedEdge& edge) {
    int32_t from = edge.a;
    for (const NotchedEdge::Cut& c : edge.cuts) {
        line(from, c.near);
        if (c.forward)
            arc(edge.radius, c.near, c.far, c.normal);
        else
            arc(edge.radius, c.far, c.near, c.normal);
        from = c.far;
    }
    line(from, edge.b);
}

// A foot hole seen from above or below where the middle body, which stands on the feet's inner
// edges' line z = -/+V(27)/2 ahead of the front face and fills the feet's plane inside it, or (from
// above) the housing behind the face covers part of it: the hole's visible arcs, and the lines
// where it meets the middle body (its side, and from below its end at the front face). The points
// are made before the groups, which draw every point made in them.
struct ClippedHole {
    bool whole = false;
    std::vector<std::pair<int32_t, int32_t>> arcs, lines;  // arcs counter-clockwise
};

ClippedHole clipHole(int32_t r, double cx, double cz, double radius, double front, double inner, bool fromAbove) {
    const auto visible = [&](double x, double z) {
        const bool body = x < front && std::fabs(z) < inner;
        return fromAbove ? x < front && !body : !body;
    };
    const double tau = 2 * std::numbers::pi;
    std::vector<double> cuts;
    const auto cross = [&](double c) {  // the circle's angles where cos (or sin) equals c
        return std::fabs(c) < 1 ? std::acos(c) : -1.0;
    };
    if (const double t = cross((front - cx) / radius); t > 0) cuts.insert(cuts.end(), {t, tau - t});
    for (double zl : {inner, -inner})
        if (const double s = (zl - cz) / radius; std::fabs(s) < 1) {
            const double t = std::asin(s);
            cuts.insert(cuts.end(), {t < 0 ? t + tau : t, std::numbers::pi - t});
        }
    ClippedHole hole;
    const auto onCircle = [&](double t) { return std::pair{cx + radius * std::cos(t), cz + radius * std::sin(t)}; };
    if (cuts.empty()) {
        const auto [x, z] = onCircle(0);
        hole.whole = visible(x, z);
        return hole;
    }
    std::sort(cuts.begin(), cuts.end());
    const size_t n = cuts.size();
    std::vector<bool> shown(n);
    for (size_t i = 0; i < n; ++i) {
        const double a = cuts[i], b = i + 1 < n ? cuts[i + 1] : cuts[0] + tau;
        const auto [x, z] = onCircle((a + b) / 2);
        shown[i] = visible(x, z);
    }
    size_t start = 0;
    while (start < n && shown[(start + n - 1) % n]) ++start;
    if (start == n) {
        hole.whole = true;
        return hole;
    }
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (start + k) % n;
        if (!shown[i]) continue;
        size_t j = i;
        while (shown[(j + 1) % n] && (j + 1) % n != start) j = (j + 1) % n, ++k;
        const auto [ax, az] = onCircle(cuts[i]);
        const auto [bx, bz] = onCircle(cuts[(j + 1) % n]);
        hole.arcs.emplace_back(at(r, ax, az), at(r, bx, bz));
    }
    // The hole's side along the middle body, ahead of the front face.
    for (double zl : {inner, -inner})
        if (const double d = zl - cz; std::fabs(d) < radius) {
            const double w = std::sqrt(radius * radius - d * d), to = std::min(cx + w, front);
            if (to - (cx - w) > kKernelTolerance) hole.lines.emplace_back(at(r, cx - w, zl), at(r, to, zl));
        }
    // From below, the middle body's end at the front face inside the hole.
    if (!fromAbove)
        if (const double d = front - cx; std::fabs(d) < radius) {
            const double h = std::sqrt(radius * radius - d * d);
            const double lo = std::max(cz - h, -inner), hi = std::min(cz + h, inner);
            if (hi - lo > kKernelTolerance) hole.lines.emplace_back(at(r, front, lo), at(r, front, hi));
        }
    return hole;
}

}  // namespace

void IVTEFU2KT_VIEW2(int32_t* point, int32_t* width, int32_t* font, double* v12, double* v13, double* v14, double* v17,
                     double* v18, double* v19, double* v20, double* v21, double* v22, double* v23, double* v25,
                     double* v28, double* v29, double* v33, double* v34, double* v35, double* v40, double* v41,
                     double* v42, double* v43, double* v44, double* v45, double* v46, double* v47, const bool* off,
                     const bool* screws, bool ribs) {
    setDefaults(*font, *width);
    const int32_t r = at(*point, *v19, 0);
    const int32_t savedHidden = hideForView();
    const double t = (90 - *v22) * kDegToRad, s = std::sin(t), c = std::cos(t);
    const double S = *v42 + *v43 + *v44, front = *v20 - *v19, top = *v13 - *v14 - *v21;

    int32_t p2 = at(r, -*v19, 0);
    int32_t axis = line(r, p2);
    int32_t p3 = at(r, -*v19 / 2, 0);
    int32_t p4 = at(r, 0, *v13);
    int32_t p5 = at(r, front, *v13);
    int32_t p6 = at(r, front, top * s + s * *v14 + c * *v23 - c * *v23 / 5);
    int32_t p7 = at(r, -S, *v14);
    int32_t p8 = at(r, 0, *v14);
    int32_t p9 = at(r, -*v25, c * *v23 + s * *v14 - c * *v23 / 5);
    // Ribs left out (buried in the middle body, or of no length before the front face) leave the
    // front face straight down to its top.
    int32_t topLine = line(p8, p7), ribLine = ribs ? line(p6, p9) : 0;
    int32_t p10 = ribs ? crossing(topLine, ribLine) : at(r, front, *v14);
    int32_t p11 = at(r, -S, *v18 / 2);
    int32_t p12 = at(r, -*v19, *v18 / 2);
    int32_t p13 = mirror(p12, axis);
    int32_t p14 = mirror(p11, axis);
    int32_t p15 = at(r, -S, -*v45);
    int32_t p16 = at(r, -*v29, -*v45);
    int32_t p17 = at(r, -*v29, -*v12);
    int32_t p18 = at(r, 0, -*v12);
    int32_t p19 = at(r, -S, 0.9 * *v41 + (*v41 - *v45));
    int32_t p20 = at(r, front, 0.9 * *v41 + (*v41 - *v45));
    int32_t p21 = at(r, -*v29, 0);
    int32_t p22 = at(r, -*v25, s * *v14 - c * *v23 / 5);
    int32_t p23 = at(r, front, s * *v14 - c * *v23 / 5);
    int32_t p24 = at(r, front, top * s + s * *v14 - c * *v23 / 5);
    int32_t p25 = at(r, -S, *v41 - *v45);
    int32_t p26 = at(r, front, *v41 - *v45);
    int32_t h1 = at(r, -*v42 - *v43, *v41 / 2 - *v45);
    HoleEdges e1 = holeEdges(h1, *v40, *v41);
    int32_t h2 = at(r, -*v42, *v41 / 2 - *v45);
    HoleEdges e2 = holeEdges(h2, *v40, *v41);

    const int32_t faceTop = ribs ? p6 : p10;
    // A shaft of no length (the shoulder at or ahead of its end) is left out: the shoulder's face
    // ends the outline.
    const bool shaft = fu2ShaftHasLength(*v19, *v42, *v43, *v44);
    int32_t outline = openGroup();
    if (ribs)
        polygon({p4, p5, p6, p10});
    else
        polygon({p4, p5, p10});
    int32_t toShoulder = line(p10, p7), down = line(p7, p11);
    fillet(toShoulder, down, *v17);
    if (shaft)
        polygon({p11, p12, p13, p14, p15, p16, p17, p18, p4});
    else
        polygon({p11, p14, p15, p16, p17, p18, p4});
    closeGroup(outline);

    // Under the housing past the front face a hole ends at the feet's top: its end line from the
    // face or its near edge (made before the groups, which draw every point made in them).
    const double r40 = *v40 / 2;
    int32_t topFrom[2] = {e1.a, e2.a};
    for (const auto& [i, x, h] : {std::tuple{0, -*v42 - *v43, h1}, {1, -*v42, h2}})
        if (x - r40 < front && x + r40 > front) topFrom[i] = at(h, front - x, *v41 / 2);
    int32_t inner = openGroup();
    if (shaft) line(p11, p14);
    line(p19, p20);
    line(p17, p21);
    line(p21, r);
    int32_t footTop = line(p25, p26), frontFace = line(p26, faceTop);
    fillet(footTop, frontFace, *v28);
    if (ribs) {
        line(p10, p9);
        line(p9, p22);
        line(p22, p24);
        styledLine(p22, p23, 2, 1);
    }
    // A hole that notches the foot's end at the shoulder has no edge ahead of it (past the front
    // face it runs on up into the housing there).
    for (const auto& [e, x, top, left] :
         {std::tuple{e1, -*v42 - *v43, topFrom[0], off[0]}, {e2, -*v42, topFrom[1], off[1]}}) {
        if (left) continue;
        if (x - r40 >= -S) styledLine(e.a, e.c, 3, 4);
        styledLine(e.b, e.d, 3, 4);
        if (x + r40 > front) styledLine(top, e.b, 3, 4);
    }
    closeGroup(inner);

    centreLine(p3, 1.05 * *v19 / 2, 0, 1);
    if (!off[0]) centreLine(h1, 0, 1.3 * *v41 / 2, 3);
    if (!off[1]) centreLine(h2, 0, 1.3 * *v41 / 2, 3);
    finish(outline, inner);

    raiseLevel(1.0);
    int32_t q1 = at(r, front, *v33), q2 = at(r, front, *v34), q3 = at(r, front, -*v35);
    // The screws beside the front face are left out.
    for (const auto& [q, on] : {std::pair{q1, screws[0]}, {q2, screws[1]}, {q3, screws[2]}})
        if (on) fu2ScrewHead(q, *width, *font, *v46, *v47);
    restoreHidden(savedHidden);
    raiseLevel(-1.0);
}

void IVTEFU2KT_VIEW36(int32_t* point, int32_t* width, int32_t* font, int32_t* view, double* v13, double* v14,
                      double* v16, double* v17, double* v18, double* v19, double* v20, double* v21, double* v22,
                      double* v23, double* v25, double* v27, double* v29, double* v31, double* v37, double* v38,
                      double* v39, double* v40, double* v42, double* v43, double* v44, double* v46, double* v47,
                      const bool* off, const bool* screws, bool ribs) {
    setDefaults(*font, *width);
    const int32_t r = at(*point, *v19, 0);
    const int32_t savedHidden = hideForView();
    const double t = (90 - *v22) * kDegToRad, s = std::sin(t), c = std::cos(t);
    const double S = *v42 + *v43 + *v44, front = *v20 - *v19, top = *v13 - *v14 - *v21;
    const bool fromAbove = *view == 3;

    int32_t p2 = at(r, -*v19, 0);
    int32_t axis = line(r, p2);
    int32_t p3 = at(r, -*v19 / 2, 0);
    int32_t p4 = at(r, 0, *v39 / 2);
    int32_t p5 = mirror(p4, axis);
    int32_t p6 = at(r, 0, *v13);
    int32_t p7 = at(r, -*v29, *v13);
    int32_t p8 = at(r, -*v29, *v39 / 2);
    int32_t p9 = at(r, -S, *v39 / 2 - std::sin(*v16 * kDegToRad) * *v19);
    int32_t p10 = at(r, -S, *v18 / 2);
    int32_t p11 = at(r, -*v19, *v18 / 2);
    int32_t p12 = mirror(p11, axis), p13 = mirror(p10, axis), p14 = mirror(p9, axis);
    int32_t p15 = mirror(p8, axis), p16 = mirror(p7, axis), p17 = mirror(p6, axis);
    int32_t p18 = at(r, -*v29, *v37 / 2);
    int32_t p19 = at(r, -S, *v37 / 2);
    int32_t p20 = mirror(p18, axis), p21 = mirror(p19, axis);
    int32_t h1 = at(r, -*v42, *v38 / 2), w1 = normalAt(h1);
    int32_t h2 = at(r, -*v42 - *v43, *v38 / 2), w2 = normalAt(h2);
    int32_t h3 = mirror(h1, axis), w3 = normalAt(h3);
    int32_t h4 = mirror(h2, axis), w4 = normalAt(h4);
    int32_t p30 = at(r, front, 0);
    int32_t p31 = at(r, front, *v14);
    int32_t p32 = at(r, front, top * c + c * *v14 + s * *v23 - s * *v23 / 2);
    int32_t p33 = at(r, front, top * c + c * *v14 - s * *v23 / 2);
    int32_t p34 = at(r, front, c * *v14 - s * *v23 / 2);
    int32_t p35 = at(r, -*v25, c * *v14 - s * *v23 / 2);
    int32_t p36 = at(r, -*v25, s * *v23 + c * *v14 - s * *v23 / 2);
    int32_t p37 = at(r, -S, *v14);
    int32_t p38 = at(r, front, 0.6 * *v39);
    int32_t footEdge = line(p4, p9), frontFace = line(p30, p38);
    int32_t p39 = crossing(footEdge, frontFace);
    int32_t p40 = mirror(p31, axis), p41 = mirror(p32, axis), p42 = mirror(p33, axis), p43 = mirror(p34, axis);
    int32_t p44 = mirror(p37, axis), p45 = mirror(p36, axis), p46 = mirror(p35, axis), p47 = mirror(p39, axis);
    int32_t shoulder = line(p37, p44);

    // From above, a hole that reaches past the front face (1) shows only its part ahead of it (the
    // housing standing on the feet's plane behind it covers the rest); one left out (off the feet)
    // is drawn nowhere (-1).
    const double r40 = *v40 / 2;
    struct Hole {
        int32_t normal;
        double z;
        int32_t from;
    } holes[4] = {{w1, *v38 / 2, 0}, {w2, *v38 / 2, 0}, {w3, -*v38 / 2, 0}, {w4, -*v38 / 2, 0}};
    for (int i = 0; i < 4; ++i) {
        const double past = front + *v42 + (i % 2 == 1 ? *v43 : 0);
        if (off[i % 2 == 1 ? 0 : 1])
            holes[i].from = -1;
        else if (fromAbove && past < r40)
            holes[i].from = 1;
    }
    // A hole drawn whole that crosses the feet's outer edge notches it: the edge runs round it.
    PlanHole plan[4];
    std::vector<PlanHole*> upper, lower;
    for (int i = 0; i < 4; ++i) {
        plan[i] = {-*v42 - (i % 2 == 1 ? *v43 : 0), holes[i].z, holes[i].normal};
        if (holes[i].from == 0) (i < 2 ? upper : lower).push_back(&plan[i]);
    }
    const double edgeAtShoulder = *v39 / 2 - std::sin(*v16 * kDegToRad) * *v19;
    const NotchedEdge upperEdge = fromAbove ? planEdge(r, p4, p9, 0, *v39 / 2, -S, edgeAtShoulder, r40, upper)
                                            : planEdge(r, p8, p9, -*v29, *v39 / 2, -S, edgeAtShoulder, r40, upper);
    const NotchedEdge lowerEdge = fromAbove ? planEdge(r, p14, p5, -S, -edgeAtShoulder, 0, -*v39 / 2, r40, lower)
                                            : planEdge(r, p14, p15, -S, -edgeAtShoulder, -*v29, -*v39 / 2, r40, lower);

    // A shaft of no length (the shoulder at or ahead of its end) is left out: the shoulder's face
    // ends the outline.
    const bool shaft = fu2ShaftHasLength(*v19, *v42, *v43, *v44);
    const std::vector<int32_t> shoulderEnd =
        shaft ? std::vector<int32_t>{p9, p10, p11, p12, p13, p14} : std::vector<int32_t>{p9, p10, p13, p14};
    int32_t outline = openGroup();
    if (fromAbove) {
        polygon(shoulderEnd);
        drawEdge(lowerEdge);
        line(p5, p4);
        drawEdge(upperEdge);
    } else if (upperEdge.cuts.empty() && lowerEdge.cuts.empty()) {
        std::vector<int32_t> all{r, p6, p7, p8};
        all.insert(all.end(), shoulderEnd.begin(), shoulderEnd.end());
        all.insert(all.end(), {p15, p16, p17, r});
        polygon(all);
    } else {
        polygon({r, p6, p7, p8});
        drawEdge(upperEdge);
        polygon(shoulderEnd);
        drawEdge(lowerEdge);
        polygon({p15, p16, p17, r});
    }
    closeGroup(outline);

    ClippedHole clipped[4];
    for (int i = 0; i < 4; ++i)
        if (!plan[i].notched && holes[i].from != -1)
            clipped[i] = clipHole(r, plan[i].x, holes[i].z, r40, front, *v27 / 2, fromAbove);

    int32_t inner = openGroup();
    if (shaft) line(p10, p13);
    for (int i = 0; i < 4; ++i) {
        if (clipped[i].whole) circle(r40, holes[i].normal);
        for (const auto& [from, to] : clipped[i].arcs) arc(r40, from, to, holes[i].normal);
        for (const auto& [from, to] : clipped[i].lines) line(from, to);
    }
    if (fromAbove) {
        line(p47, p39);
        if (ribs) {  // left out: no lines
            line(p32, p36);
            line(p36, p35);
            line(p35, p33);
            line(p41, p45);
            line(p45, p46);
            line(p46, p42);
        }
        int32_t upper = line(p31, p37), lower = line(p44, p40);
        fillet(upper, shoulder, *v17);
        fillet(shoulder, lower, *v17);
        if (ribs) {
            styledLine(p35, p34, 2, 1);
            styledLine(p46, p43, 2, 1);
        }
    } else {
        line(p16, p7);
        line(p18, p19);
        line(p20, p21);
    }
    closeGroup(inner);

    centreLine(p3, 1.05 * *v19 / 2, 0, 1);
    for (const auto& [h, left] : {std::pair{h1, off[1]}, {h2, off[0]}, {h3, off[1]}, {h4, off[0]}})
        if (!left) centreLine(h, 1.3 * *v40 / 2, 1.3 * *v40 / 2, 2);
    finish(outline, inner);

    raiseLevel(1.0);
    int32_t q1 = at(r, front, *v31), q2 = mirror(q1, axis);
    if (fromAbove)  // the screws beside the front face are left out
        for (const auto& [q, on] : {std::pair{q1, screws[1]}, {p30, screws[0]}, {q2, screws[1]}})
            if (on) fu2ScrewHead(q, *width, *font, *v46, *v47);
    restoreHidden(savedHidden);
    raiseLevel(-1.0);
}

void IVTEFU2KT_VIEW45(int32_t* point, int32_t* width, int32_t* font, int32_t* view, double* v11, double* v12,
                      double* v13, double* v14, double* v15, double* v18, double* v21, double* v22, double* v23,
                      double* v26, double* v27, double* v30, double* v31, double* v32, double* v33, double* v34,
                      double* v35, double* v37, double* v38, double* v39, double* v40, double* v41, double* v45,
                      double* v47, const bool* off, const bool* screws, bool ribs, bool housingBore, bool shaft) {
    setDefaults(*font, *width);
    const int32_t p = *point;
    const double rib = *v22 * kDegToRad, sr = std::sin(rib), cr = std::cos(rib);
    const bool shaftEnd = *view == 4;
    int32_t w0 = normalAt(p);

    int32_t p2 = at(p, 0, *v13);
    int32_t p3 = at(p, 0, -*v45);
    int32_t p4 = at(p, 0, -*v30), wb = normalAt(p4);
    int32_t axis = line(p2, p3);
    int32_t p6 = at(p, 0, *v13 - (*v45 + *v13) / 2);
    int32_t p7 = at(p, *v13, 0);
    int32_t p8 = at(p, *v39 / 2, *v41 - *v45);
    int32_t p9 = at(p, *v39 / 2, -*v45);
    int32_t p10 = at(p, *v37 / 2, -*v45);
    int32_t p11 = at(p, *v37 / 2, -*v12);
    int32_t p12 = mirror(p7, axis), p13 = mirror(p8, axis), p14 = mirror(p9, axis);
    int32_t p15 = mirror(p10, axis), p16 = mirror(p11, axis);
    // A housing top of no radius ends in a point on the axis: no arc; the ribs' axis keeps its
    // direction.
    const bool topArc = *v13 != 0;
    int32_t p17 = topArc ? at(p, *v13 * sr, *v13 * cr) : at(p, sr, cr);
    int32_t ribAxis = line(p, p17);
    int32_t p18 = mirror(p17, axis);
    int32_t t1 = at(p, 0, *v33), w3 = normalAt(t1);
    int32_t t2 = at(p, *v31, *v34), w4 = normalAt(t2);
    int32_t t3 = at(p, *v32, -*v35), w5 = normalAt(t3);
    int32_t t4 = mirror(t2, axis), w6 = normalAt(t4);
    int32_t t5 = mirror(t3, axis), w7 = normalAt(t5);
    int32_t p29 = at(p, *v14, 0);
    // The sides run from the middle body and the housing top on the axis to the lower arcs' ends.
    int32_t p30 = at(p, *v15, -*v30);
    int32_t p31 = mirror(p29, axis), p32 = mirror(p30, axis);
    int32_t p33 = at(p, *v39 / 2, *v41 - *v45);
    int32_t p34 = at(p, *v27 / 2, *v41 - *v45);
    int32_t p35 = mirror(p33, axis), p36 = mirror(p34, axis);
    int32_t p37 = at(p34, -std::tan((90 - *v26) * kDegToRad) * *v45, *v45);
    double sideZ = 0, sideY = 0;
    const bool onSides = fu2FlanksOnSides(*v14, *v15, *v26, *v27, *v30, *v41, *v45, &sideZ, &sideY);
    int32_t k1 = onSides ? 0 : arc(*v15, p32, p30, wb);
    int32_t p38 = onSides ? at(p, sideZ, sideY) : crossing(line(p34, p37), k1);
    int32_t p39 = mirror(p38, axis);
    int32_t p40 = at(p, *v11, -*v30);
    int32_t p41 = mirror(p40, axis);
    int32_t k2 = arc(*v11, p41, p40, wb);
    // The underside runs out to the rear body's arcs, past the feet where those reach farther.
    int32_t p42 = at(p, std::max(*v39 / 2, *v11), -*v12);
    int32_t p43 = at(p, 0, -*v12);
    int32_t p44 = crossing(line(p43, p42), k2);
    int32_t p45 = mirror(p44, axis);
    int32_t f1 = at(p, *v38 / 2, *v41 / 2 - *v45);
    HoleEdges e1 = holeEdges(f1, *v40, *v41);
    int32_t f2 = mirror(f1, axis);
    HoleEdges e2{mirror(e1.b, axis), mirror(e1.a, axis), mirror(e1.d, axis), mirror(e1.c, axis)};
    int32_t k3 = arc(*v14, p29, p31, w0);
    // Ribs left out have no lines.
    int32_t p56 = 0, p57 = 0, p58 = 0, p60 = 0, p61 = 0, p62 = 0, p63 = 0, p64 = 0, p65 = 0, p66 = 0, p67 = 0, p68 = 0;
    if (ribs) {
        p56 = at(p, *v14 * sr, *v14 * cr);
        p57 = at(p, (*v13 - *v21) * sr, (*v13 - *v21) * cr);
        p58 = at(p57, (*v23 / 2) * cr, -(*v23 / 2) * sr);
        const int32_t p59 = at(p, (*v23 / 2) * cr, -(*v23 / 2) * sr);
        p60 = crossing(line(p59, p58), k3);
        p61 = mirror(p58, ribAxis);
        p62 = mirror(p60, ribAxis);
        p63 = mirror(p62, axis), p64 = mirror(p56, axis), p65 = mirror(p60, axis);
        p66 = mirror(p61, axis), p67 = mirror(p57, axis), p68 = mirror(p58, axis);
    }

    int32_t outline = openGroup();
    if (topArc) arc(*v13, p7, p12, w0);
    polygon({p12, p13, p14, p15, p16, p11, p10, p9, p8, p7});
    closeGroup(outline);

    int32_t inner = openGroup();
    if (shaftEnd) {
        line(p33, p34);
        line(p34, p38);
        if (onSides) {  // flanks ending on the middle body's sides: no lower arc
            line(p38, p29);
            arc(*v14, p29, p31, w0);
            line(p31, p39);
        } else {
            arc(*v15, p38, p30, wb);
            line(p30, p29);
            arc(*v14, p29, p31, w0);
            line(p31, p32);
            arc(*v15, p32, p39, wb);
        }
        line(p39, p36);
        line(p36, p35);
        if (shaft) circle(*v18 / 2, w0);  // a shaft of no length shows no end
        for (const auto& [w, on] :
             {std::pair{w3, screws[0]}, {w4, screws[1]}, {w5, screws[2]}, {w6, screws[1]}, {w7, screws[2]}})
            if (on) circle(*v47 / 2, w);  // the screws beside the front face are left out
        // A hole across a foot's inner or outer edge has no hidden edge past it.
        // Holes left out (off the feet) draw nothing.
        const bool drawn = !(off[0] && off[1]);
        // A hole bored up into the housing behind the front face has both, across the feet's inner
        // edges' line or not.
        const bool innerSide =
                       drawn && (*v38 / 2 - *v40 / 2 > *v27 / 2 || *v38 / 2 + *v40 / 2 < *v27 / 2 || housingBore),
                   outerSide = drawn && *v38 / 2 + *v40 / 2 < *v39 / 2;
        // e2 is e1's mirror image: its edge a-c is the outer one, e1's the inner one.
        if (outerSide) styledLine(e2.a, e2.c, 3, 4);
        if (innerSide) styledLine(e2.b, e2.d, 3, 4);
        if (innerSide) styledLine(e1.a, e1.c, 3, 4);
        if (outerSide) styledLine(e1.b, e1.d, 3, 4);
        if (ribs) {
            line(p62, p61);
            line(p60, p58);
            line(p57, p17);
            styledLine(p56, p57, 2, 1);
            styledLine(p61, p58, 2, 1);
            line(p63, p66);
            line(p65, p68);
            line(p67, p18);
            styledLine(p64, p67, 2, 1);
            styledLine(p66, p68, 2, 1);
        }
    } else {
        line(p12, p41);
        arc(*v11, p41, p45, wb);
        line(p45, p16);
        line(p11, p44);
        arc(*v11, p44, p40, wb);
        line(p40, p7);
    }
    closeGroup(inner);

    if (topArc) centreLine(p, 1.05 * *v13, 0, 1);
    centreLine(p4, *v39 / 2, 0, 1);
    centreLine(p6, 0, 1.05 * (*v45 + *v13) / 2, 3);
    if (shaftEnd) {
        for (const auto& [t, on] :
             {std::pair{t1, screws[0]}, {t2, screws[1]}, {t3, screws[2]}, {t4, screws[1]}, {t5, screws[2]}})
            if (on) centreLine(t, 1.3 * *v47 / 2, 1.3 * *v47 / 2, 2);
        if (!(off[0] && off[1]))
            for (int32_t f : {f1, f2}) centreLine(f, 0, 1.3 * *v41 / 2, 3);
    }
    finish(outline, inner);
}

}  // namespace tivrend::te
