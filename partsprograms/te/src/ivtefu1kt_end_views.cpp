// IVTEFU1KT: the end views from the hub end (4, with the hub of four ribs drawn inline or the
// two-rib piece placed) and from the far end (5). R lies on the axis, x runs across and y up;
// the housing is symmetric about the vertical line through R.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtefu1kt.h"
#include "ivtefu1kt_hub.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

// The housing seen along the axis: outline points, foot holes and the side features of the waist
// whose inner edges lie at x = +-inner/2 (V(29) from the hub end, V(12) from the far end).
struct EndHousing {
    int32_t top, middle, axis;  // top of the vertical axis line, its middle, the axis line itself
    int32_t outline[14];        // P10..P23 of the foot underside, the housing sides and top
    int32_t holes[2];           // the foot-hole centres
    int32_t holeCorners[8];     // upper-left, upper-right, lower-left, lower-right; then mirrored
    int32_t side[20];           // the side features: P34..P53 of view 4
    bool notched = false;       // the holes notch the foot's sides: their outer edges are none
    bool beside = false;        // the holes lie wholly beside the foot: left out
    bool sideToTop = false;     // bevels of no width back down to a lower top: no bevel corner
};

EndHousing endHousing(int32_t R, const Values& V, double inner) {
    EndHousing h{};
    const double waist = std::tan(V(34) * kDegToRad) * V(36);
    h.top = at(R, 0, V(62) - V(61));
    const int32_t bottom = at(R, 0, -V(61));
    h.axis = line(h.top, bottom);
    const int32_t L1 = h.axis;
    h.middle = at(R, 0, V(62) - V(61) - V(62) / 2);
    const int32_t P6 = at(R, V(66) / 2, V(32) / 2 + V(33)), P7 = at(R, V(66) / 2, V(33) - V(31) - V(30) / 2);
    const int32_t L2 = line(P6, mirror(P6, L1)), L3 = line(P7, mirror(P7, L1));
    int32_t* o = h.outline;
    o[0] = at(R, V(57) / 2 - V(56), V(56) - V(61));
    o[1] = at(R, V(57) / 2, -V(61));
    o[2] = at(R, V(11) / 2, -V(61));
    o[3] = at(R, V(11) / 2, V(60) - V(61));
    o[4] = at(R, V(66) / 2, V(60) - V(61));
    o[5] = at(R, V(66) / 2, V(62) - V(61) - (V(62) - V(18)));
    o[6] = at(R, V(17) / 2, V(62) - V(61));
    for (int i = 0; i < 7; ++i) o[7 + i] = mirror(o[6 - i], L1);
    h.sideToTop = sideRunsToTop(V);
    h.notched = V(37) / 2 + V(64) / 2 > V(11) / 2;
    h.beside = footHolesLeftOut(V);
    h.holes[0] = at(R, V(37) / 2, V(60) / 2 - V(61));
    h.holes[1] = mirror(h.holes[0], L1);
    int32_t* c = h.holeCorners;
    c[0] = at(h.holes[0], -V(64) / 2, V(60) / 2);
    c[1] = at(h.holes[0], V(64) / 2, V(60) / 2);
    c[2] = at(h.holes[0], -V(64) / 2, -V(60) / 2);
    c[3] = at(h.holes[0], V(64) / 2, -V(60) / 2);
    for (int i = 0; i < 4; ++i) c[4 + i] = mirror(c[i], L1);
    int32_t* s = h.side;
    s[0] = at(R, inner / 2, V(33) - V(31) - V(30));
    s[1] = at(R, V(66) / 2, V(33) - V(31) - V(30) - waist);
    s[2] = mirror(s[0], L3);
    s[3] = mirror(s[1], L3);
    s[4] = at(R, inner / 2, V(33));
    s[5] = at(R, V(66) / 2, V(33) - waist);
    s[6] = mirror(s[4], L2);
    s[7] = mirror(s[5], L2);
    const int order[8] = {1, 0, 3, 2, 5, 4, 7, 6};  // P42..P49 mirror P35, P34, P37, P36, P39, P38, P41, P40
    for (int i = 0; i < 8; ++i) s[8 + i] = mirror(s[order[i]], L1);
    s[16] = at(R, inner / 2, V(45));
    s[17] = at(R, V(66) / 2, std::tan(V(46) * kDegToRad) * V(36) + V(45));
    s[18] = mirror(s[17], L1);
    s[19] = mirror(s[16], L1);
    return h;
}

// The outline group: the foot underside with its recess, the sides with the top bevels, filleted.
int32_t endOutline(const EndHousing& h, double radius) {
    const int32_t* o = h.outline;
    const int32_t g = openGroup();
    polygon({o[11], o[12], o[13], o[0], o[1], o[2]});
    const int32_t a = line(o[2], o[3]), b = line(o[3], o[4]);
    // Without bevel corners the side runs straight up to the top's corner (the outline ran back
    // along itself there).
    const bool bevel = !h.sideToTop;
    const int32_t c = line(o[4], bevel ? o[5] : o[6]), d = bevel ? line(o[5], o[6]) : 0, e = line(o[6], h.top);
    const int32_t f = bevel ? line(o[8], o[7]) : 0, gg = line(o[9], bevel ? o[8] : o[7]), k = line(o[10], o[9]);
    const int32_t m = line(o[11], o[10]), n = line(o[7], h.top);
    // Each side's corners rounded from the foot up, the far side's from the top down.
    std::vector<int32_t> near{a, b, c, d, e}, far{m, k, gg, f, n};
    std::erase(near, 0);
    std::erase(far, 0);
    for (size_t i = 0; i + 1 < near.size(); ++i) fillet(near[i], near[i + 1], radius);
    for (size_t i = far.size() - 1; i-- > 0;) fillet(far[i], far[i + 1], radius);
    closeGroup(g);
    return g;
}

// The foot holes in section: their edges in width 3 and font 4; holes that notch the foot's sides
// have their inner edges alone (the notch's ends lie on the side's outline).
void holeSections(const EndHousing& h) {
    if (h.beside) return;  // left out
    const int32_t* c = h.holeCorners;
    const std::vector<int32_t> edges =
        h.notched ? std::vector<int32_t>{line(c[0], c[2]), line(c[4], c[6])}
                  : std::vector<int32_t>{line(c[1], c[3]), line(c[0], c[2]), line(c[4], c[6]), line(c[5], c[7])};
    restyle(edges, 3, 4);
}

// The edges of the side features; returns the lines from the waist's inner edge outwards.
std::pair<int32_t, int32_t> sideFeatures(const EndHousing& h) {
    const int32_t* s = h.side;
    line(s[1], s[0]);
    line(s[2], s[3]);
    line(s[5], s[4]);
    line(s[6], s[7]);
    line(s[8], s[9]);
    line(s[11], s[10]);
    line(s[12], s[13]);
    line(s[15], s[14]);
    return {line(s[16], s[17]), line(s[19], s[18])};
}

// Centre lines, the silhouette of the outline and the groups fixed.
void finishEndView(int32_t R, const EndHousing& h, const Values& V, std::vector<int32_t> groups) {
    centreLine(R, V(66) / 2 * 1.05, 0, 1);
    centreLine(h.middle, 0, V(62) / 2 * 1.05, 3);
    if (!h.beside)
        for (int32_t hole : h.holes) centreLine(hole, 0, V(60) / 2 * 1.3, 3);
    silhouette(groups.front());
    fixAll(groups);
}

// The slanted bands that form the inner flanks of the foot halves: their corners, found before
// the groups open, and their edges drawn into the open group.
struct SlantedBands {
    int32_t P57, P59, P60, P62, P63, P64, P65, P66;
};

SlantedBands slantedBandPoints(int32_t R, const EndHousing& h, const Values& V) {
    const double a = V(27) * kDegToRad, b = (90 - V(27)) * kDegToRad;
    const int32_t L1 = h.axis;
    SlantedBands t{};
    const int32_t P54 = at(R, V(24) / 2, -V(61));
    const int32_t P55 = at(P54, -std::cos(a) * V(25), std::sin(a) * V(25));
    const int32_t L4 = line(P54, P55);
    const int32_t P56 = at(R, 0, V(60) - V(61)), L5 = line(h.holeCorners[0], P56);
    t.P57 = at(P55, std::cos(b) * V(26) / 2, std::sin(b) * V(26) / 2);
    const int32_t P58 = at(P54, std::cos(b) * V(26) / 2, std::sin(b) * V(26) / 2);
    t.P59 = crossing(L5, line(t.P57, P58));
    t.P60 = mirror(t.P57, L4);
    const int32_t P61 = mirror(P58, L4);
    const int32_t L8 = line(h.outline[2], h.outline[11]);
    t.P62 = crossing(L8, line(t.P60, P61));
    t.P63 = mirror(t.P59, L1);
    t.P64 = mirror(t.P57, L1);
    t.P65 = mirror(t.P60, L1);
    t.P66 = mirror(t.P62, L1);
    return t;
}

void slantedBands(const EndHousing& h, const SlantedBands& t, double radius) {
    line(h.holeCorners[0], t.P59);
    int32_t L39 = line(t.P59, t.P57), L40 = line(t.P57, t.P60), L41 = line(t.P60, t.P62);
    fillet(L39, L40, radius);
    fillet(L40, L41, radius);
    line(h.holeCorners[4], t.P63);
    int32_t L43 = line(t.P63, t.P64), L44 = line(t.P64, t.P65), L45 = line(t.P65, t.P66);
    fillet(L43, L44, radius);
    fillet(L44, L45, radius);
}

// The four-rib hub drawn inline: the rib lines, the collar arcs filleted to them and the circles
// of the collar, the collar's start and the hub end.
struct InlineHub {
    int32_t P70, P73, P75, P76, P77, P78, P80, P81, P82, P83, P85, P86, P87, P88, P90, P91;
    int32_t arcs[8];
};

InlineHub inlineHubArcs(int32_t R, int32_t L1, int32_t L9, int32_t N1, int32_t N2, const Values& V) {
    constexpr double kDiagonal = 0.7071067854885726;
    InlineHub u{};
    const double r = V(23) / 2;
    u.P70 = at(R, V(20) / 2, V(19) / 2);
    const int32_t P71 = at(R, V(20) / 2, 0), P72 = at(R, kDiagonal * r, kDiagonal * r);
    u.P73 = at(R, V(19) / 2, V(20) / 2);
    const int32_t P74 = at(R, 0, V(20) / 2);
    const int32_t C1 = circle(r, N1);
    u.P75 = crossing(line(u.P70, P71), C1);
    u.P76 = crossing(line(u.P73, P74), C1);
    u.P77 = mirror(u.P70, L1);
    u.P78 = mirror(u.P75, L1);
    const int32_t P79 = mirror(P72, L1);
    u.P80 = mirror(u.P76, L1);
    u.P81 = mirror(u.P73, L1);
    u.P82 = mirror(u.P81, L9);
    u.P83 = mirror(u.P80, L9);
    const int32_t P84 = mirror(P79, L9);
    u.P85 = mirror(u.P78, L9);
    u.P86 = mirror(u.P77, L9);
    u.P87 = mirror(u.P70, L9);
    u.P88 = mirror(u.P75, L9);
    const int32_t P89 = mirror(P72, L9);
    u.P90 = mirror(u.P76, L9);
    u.P91 = mirror(u.P73, L9);
    const int32_t ends[8][3] = {{u.P75, P72, N2}, {u.P76, P72, N1}, {u.P90, P89, N2}, {u.P88, P89, N1},
                                {u.P85, P84, N2}, {u.P83, P84, N1}, {u.P80, P79, N2}, {u.P78, P79, N1}};
    for (int i = 0; i < 8; ++i) u.arcs[i] = arc(r, ends[i][0], ends[i][1], ends[i][2]);
    return u;
}

void inlineHub(const InlineHub& u, int32_t N1, const Values& V) {
    line(u.P77, u.P70);
    const int32_t L47 = line(u.P70, u.P75), L48 = line(u.P77, u.P78);
    line(u.P73, u.P91);
    const int32_t L50 = line(u.P73, u.P76), L51 = line(u.P91, u.P90);
    line(u.P82, u.P81);
    const int32_t L53 = line(u.P81, u.P80), L54 = line(u.P82, u.P83);
    line(u.P87, u.P86);
    const int32_t L56 = line(u.P86, u.P85), L57 = line(u.P87, u.P88);
    const std::vector<int32_t> ribEnds{line(u.P70, u.P73), line(u.P91, u.P87), line(u.P86, u.P82), line(u.P81, u.P77)};
    restyle(ribEnds, 2, 1);
    const int32_t toArc[8] = {L47, L50, L51, L57, L56, L54, L53, L48};
    for (int i = 0; i < 8; ++i) fillet(toArc[i], u.arcs[i], V(55));
    circle(V(23) / 2, N1);
    const int32_t C3 = circle(V(22) / 2, N1);
    restyle({C3}, 2, 1);
    circle(V(21) / 2, N1);
}

// The end section standing in front of the housing in view 5: where it reaches out of the housing's
// outline, the outline's pieces behind it are hidden and its own edges outside the housing close the
// outline seen (the silhouette). Plain coordinates from R, the pieces drawn once they are known.
constexpr double kTurn = 6.283185307179586;

struct Pt {
    double x, y;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double s) { return {a.x * s, a.y * s}; }
double dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
double cross(Pt a, Pt b) { return a.x * b.y - a.y * b.x; }
double norm(Pt a) { return std::hypot(a.x, a.y); }

// A line from a to b, or an arc about c of radius r counter-clockwise from a to b.
struct Piece {
    Pt a, b;
    bool isArc = false;
    Pt c{};
    double r = 0, from = 0, sweep = 0;  // the arc's start angle and its sweep
    Pt point(double t) const {
        if (!isArc) return a + (b - a) * t;
        const double w = from + sweep * t;
        return {c.x + r * std::cos(w), c.y + r * std::sin(w)};
    }
    double length() const { return isArc ? r * sweep : norm(b - a); }
};

Piece lineOf(Pt a, Pt b) { return {a, b}; }
Piece arcOf(Pt c, double r, Pt a, Pt b) {
    Piece p{a, b, true, c, r};
    p.from = std::atan2(a.y - c.y, a.x - c.x);
    double to = std::atan2(b.y - c.y, b.x - c.x);
    while (to < p.from) to += kTurn;
    p.sweep = to - p.from;
    return p;
}
// The piece of p from parameter t0 to t1.
Piece part(const Piece& p, double t0, double t1) {
    Piece q = p;
    q.a = p.point(t0);
    q.b = p.point(t1);
    if (p.isArc) {
        q.from = p.from + p.sweep * t0;
        q.sweep = p.sweep * (t1 - t0);
    }
    return q;
}
double distanceTo(const Piece& p, Pt q) {
    if (!p.isArc) {
        const Pt d = p.b - p.a;
        const double l2 = dot(d, d), t = l2 > 0 ? std::clamp(dot(q - p.a, d) / l2, 0.0, 1.0) : 0;
        return norm(q - p.point(t));
    }
    double w = std::atan2(q.y - p.c.y, q.x - p.c.x);
    while (w < p.from) w += kTurn;
    if (w - p.from <= p.sweep) return std::fabs(norm(q - p.c) - p.r);
    return std::min(norm(q - p.a), norm(q - p.b));
}
// The parameter on p of its point q.
double paramOf(const Piece& p, Pt q) {
    if (!p.isArc) {
        const Pt pd = p.b - p.a;
        return dot(q - p.a, pd) / dot(pd, pd);
    }
    double w = std::atan2(q.y - p.c.y, q.x - p.c.x);
    while (w < p.from - 1e-12) w += kTurn;
    return (w - p.from) / p.sweep;
}

// The points where the unbounded line of the line piece l meets the piece e's line or circle.
std::vector<Pt> crossings(const Piece& l, const Piece& e) {
    const Pt d = l.b - l.a;
    const double ld = norm(d);
    if (!e.isArc) {
        const Pt f = e.b - e.a;
        const double den = cross(d, f);
        if (std::fabs(den) <= 1e-12 * ld * norm(f)) return {};
        return {l.a + d * (cross(e.a - l.a, f) / den)};
    }
    const Pt u = d * (1 / ld);
    const double s = dot(e.c - l.a, u), h2 = e.r * e.r - dot(e.c - l.a, e.c - l.a) + s * s;
    if (h2 < 0) return {};
    const double h = std::sqrt(h2);
    return {l.a + u * (s - h), l.a + u * (s + h)};
}

// The parameters on p of its points that lie on the piece e (crossings and touching ends); one
// of the two is a line.
std::vector<double> meetings(const Piece& p, const Piece& e, double tol) {
    std::vector<double> ts;
    if (p.length() <= tol || e.length() <= tol) return ts;
    std::vector<Pt> points{e.a, e.b, p.a, p.b};
    for (Pt q : p.isArc ? crossings(e, p) : crossings(p, e)) points.push_back(q);
    for (Pt q : points) {
        const double t = paramOf(p, q);
        if (t > -1e-9 && t < 1 + 1e-9 && distanceTo(p, q) <= tol && distanceTo(e, q) <= tol)
            ts.push_back(std::clamp(t, 0.0, 1.0));
    }
    return ts;
}

// The corners of an outline rounded by r: the lines between them and the fillet arcs, closed.
// rounded[i] tells whether the corner at points[i] is rounded.
std::vector<Piece> roundedOutline(const std::vector<Pt>& points, const std::vector<bool>& rounded, double r) {
    const size_t n = points.size();
    std::vector<Pt> in(points), out(points);
    std::vector<Piece> arcs(n);
    std::vector<bool> has(n, false);
    for (size_t i = 0; i < n; ++i) {
        const Pt v = points[i], a = points[(i + n - 1) % n], b = points[(i + 1) % n];
        const double la = norm(a - v), lb = norm(b - v);
        if (!rounded[i] || r <= 0 || la <= kKernelTolerance || lb <= kKernelTolerance) continue;
        const Pt u1 = (a - v) * (1 / la), u2 = (b - v) * (1 / lb);
        if (std::fabs(cross(u1, u2)) < 1e-9) continue;  // in line
        const double half = std::acos(std::clamp(dot(u1, u2), -1.0, 1.0)) / 2;
        const double t = r / std::tan(half);
        const Pt bis = (u1 + u2) * (1 / norm(u1 + u2)), c = v + bis * (r / std::sin(half));
        in[i] = v + u1 * t;
        out[i] = v + u2 * t;
        arcs[i] = cross(in[i] - c, out[i] - c) > 0 ? arcOf(c, r, in[i], out[i]) : arcOf(c, r, out[i], in[i]);
        has[i] = true;
    }
    std::vector<Piece> pieces;
    for (size_t i = 0; i < n; ++i) {
        pieces.push_back(lineOf(out[i], in[(i + 1) % n]));
        if (has[(i + 1) % n]) pieces.push_back(arcs[(i + 1) % n]);
    }
    return pieces;
}

// Whether q lies inside the closed outline of points (crossings of a ray to the right).
bool insidePolygon(const std::vector<Pt>& points, Pt q) {
    bool in = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Pt a = points[i], b = points[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < a.x + (b.x - a.x) * (q.y - a.y) / (b.y - a.y)) in = !in;
    }
    return in;
}

// The outline of the pieces (in outline order, an arc run either way) as points close to it.
std::vector<Pt> traced(const std::vector<Piece>& pieces, double tol) {
    std::vector<Pt> points;
    Pt last = pieces.front().a;
    for (const Piece& p : pieces) {
        const bool back = norm(p.b - last) < norm(p.a - last);
        const int n = p.isArc ? 1 + static_cast<int>(std::ceil(p.sweep / std::sqrt(tol / p.r))) : 1;
        for (int i = 0; i < n; ++i)
            points.push_back(p.point(back ? 1 - static_cast<double>(i) / n : static_cast<double>(i) / n));
        last = back ? p.a : p.b;
    }
    return points;
}

double distanceTo(const std::vector<Piece>& pieces, Pt q) {
    double d = INFINITY;
    for (const Piece& p : pieces) d = std::min(d, distanceTo(p, q));
    return d;
}

// The pieces of p between the points where it meets the pieces of `other`, each with its class:
// consecutive pieces of one class are one.
template <typename Classify>
std::vector<std::pair<Piece, int>> split(const Piece& p, const std::vector<Piece>& other, double tol, Classify cls) {
    std::vector<double> ts{0, 1};
    for (const Piece& e : other)
        for (double t : meetings(p, e, tol)) ts.push_back(t);
    std::sort(ts.begin(), ts.end());
    std::vector<std::pair<Piece, int>> parts;
    double start = 0;
    int last = -1;
    for (size_t i = 1; i < ts.size(); ++i) {
        if ((ts[i] - ts[i - 1]) * p.length() <= tol / 10) continue;
        const int k = cls(p.point((ts[i - 1] + ts[i]) / 2));
        if (k != last && last >= 0) {
            parts.push_back({part(p, start, ts[i - 1]), last});
            start = ts[i - 1];
        }
        last = k;
    }
    if (last >= 0) parts.push_back({part(p, start, 1), last});
    return parts;
}

// The end section's edges and the housing's outline, each as pieces, and what of them is seen.
struct EndSectionView {
    std::vector<Piece> outline;      // the housing's outline not behind the end section
    std::vector<Piece> sectionOut;   // the end section's edges outside the housing
    std::vector<Piece> sectionIn;    // the end section's edges inside it
    std::vector<Piece> section;      // the end section's ten edges
    std::vector<Pt> sectionCorners;  // its octagon
    bool hides = false;              // the end section hides a piece of the outline
    double tol = kKernelTolerance;
    bool behind(Pt q) const { return insidePolygon(sectionCorners, q) && distanceTo(section, q) > tol; }
    // The pieces of the line a-b not behind the end section.
    std::vector<Piece> seen(Pt a, Pt b) const {
        std::vector<Piece> out;
        for (const auto& [p, k] : split(lineOf(a, b), section, tol, [&](Pt q) { return behind(q) ? 1 : 0; }))
            if (k == 0) out.push_back(p);
        return out;
    }
};

EndSectionView endSectionView(const Values& V) {
    EndSectionView s;
    const double band = V(13) / 2 - V(15) / 2 - V(16), top = V(13) - V(16);
    const std::vector<Pt> o{{0, -V(16)},        {V(14) / 2, -V(16)},
                            {V(12) / 2, band},  {V(12) / 2, top - (V(13) / 2 - V(15) / 2)},
                            {V(14) / 2, top},   {0, top},
                            {-V(14) / 2, top},  {-V(12) / 2, top - (V(13) / 2 - V(15) / 2)},
                            {-V(12) / 2, band}, {-V(14) / 2, -V(16)}};
    s.sectionCorners = o;
    for (size_t i = 0; i < o.size(); ++i) s.section.push_back(lineOf(o[i], o[(i + 1) % o.size()]));
    // An end section that is no octagon (its top and bottom edges wider than its band, or the band
    // higher than the section) is drawn as it stands.
    if (!(V(14) >= 0 && V(12) >= V(14) && V(15) >= 0 && V(13) >= V(15))) return s;
    const bool bevel = !sideRunsToTop(V);
    std::vector<Pt> h{{V(57) / 2, -V(61)}, {V(11) / 2, -V(61)}, {V(11) / 2, V(60) - V(61)}, {V(66) / 2, V(60) - V(61)}};
    if (bevel) h.push_back({V(66) / 2, V(18) - V(61)});
    h.push_back({V(17) / 2, V(62) - V(61)});
    h.push_back({0, V(62) - V(61)});
    const size_t half = h.size();
    for (size_t i = half - 2; i >= 1; --i) h.push_back({-h[i].x, h[i].y});
    for (Pt q : {Pt{-V(57) / 2, -V(61)}, Pt{-(V(57) / 2 - V(56)), V(56) - V(61)}, Pt{V(57) / 2 - V(56), V(56) - V(61)}})
        h.push_back(q);
    std::vector<bool> rounded(h.size(), false);
    for (size_t i = 2; i + 1 < half; ++i) rounded[i] = rounded[2 * half - 2 - i] = true;
    const std::vector<Piece> housing = roundedOutline(h, rounded, V(54));
    const std::vector<Pt> around = traced(housing, s.tol);
    for (const Piece& p : housing)
        for (const auto& [q, k] : split(p, s.section, s.tol, [&](Pt x) { return s.behind(x) ? 1 : 0; })) {
            if (k == 0) s.outline.push_back(q);
            if (k == 1) s.hides = true;
        }
    for (const Piece& e : s.section)
        for (const auto& [q, k] : split(e, housing, s.tol, [&](Pt x) {
                 return distanceTo(housing, x) <= s.tol ? 0 : insidePolygon(around, x) ? 1 : 2;
             })) {
            if (k == 1) s.sectionIn.push_back(q);
            if (k == 2) s.sectionOut.push_back(q);
        }
    return s;
}

// Draws the pieces, their ends shared where they meet; returns the entities made.
class PieceDrawing {
public:
    explicit PieceDrawing(int32_t R) : R_(R) {}
    int32_t point(Pt q) {
        for (const auto& [p, id] : points_)
            if (norm(p - q) < 1e-7) return id;
        const int32_t id = at(R_, q.x, q.y);
        points_.push_back({q, id});
        return id;
    }
    // The pieces' points, made before the groups open; pieces too short to draw are left out.
    struct Placed {
        Piece p;
        int32_t a, b, middle;
    };
    std::vector<Placed> place(const std::vector<Piece>& pieces) {
        std::vector<Placed> out;
        // A piece too short to draw joins its two ends: the pieces beside it still meet.
        for (const Piece& p : pieces)
            if (p.length() <= kKernelTolerance) points_.push_back({p.b, point(p.a)});
        for (const Piece& p : pieces)
            if (p.length() > kKernelTolerance)
                out.push_back({p, point(p.a), point(p.b), p.isArc ? at(R_, p.point(0.5).x, p.point(0.5).y) : 0});
        return out;
    }
    std::vector<int32_t> draw(const std::vector<Placed>& placed) {
        std::vector<int32_t> ids;
        for (const Placed& q : placed) {
            ids.push_back(q.p.isArc ? arcThrough(q.a, q.middle, q.b) : line(q.a, q.b));
            ends_.push_back({q.a, q.b});
            drawn_.push_back(q.p);
        }
        return ids;
    }
    // How many closed chains the pieces drawn so far make.
    std::vector<std::vector<size_t>> chains() const {
        std::vector<size_t> root(ends_.size());
        for (size_t i = 0; i < root.size(); ++i) root[i] = i;
        auto find = [&](size_t i) {
            while (root[i] != i) i = root[i] = root[root[i]];
            return i;
        };
        for (size_t i = 0; i < ends_.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (ends_[i].first == ends_[j].first || ends_[i].first == ends_[j].second ||
                    ends_[i].second == ends_[j].first || ends_[i].second == ends_[j].second)
                    root[find(i)] = find(j);
        std::vector<std::vector<size_t>> out;
        std::vector<int> index(ends_.size(), -1);
        for (size_t i = 0; i < ends_.size(); ++i) {
            const size_t r = find(i);
            if (index[r] < 0) {
                index[r] = static_cast<int>(out.size());
                out.emplace_back();
            }
            out[static_cast<size_t>(index[r])].push_back(i);
        }
        return out;
    }

private:
    int32_t R_;
    std::vector<std::pair<Pt, int32_t>> points_;
    std::vector<std::pair<int32_t, int32_t>> ends_;
    std::vector<Piece> drawn_;

public:
    const Piece& drawn(size_t i) const { return drawn_[i]; }
};

void fu1View4(int32_t* r, int32_t* width, int32_t* font, const Values& V, bool twoRibHub) {
    setDefaults(*font, *width);
    const int32_t R = *r;
    const int32_t N1 = normalAt(R, 1.0), N2 = normalAt(R, -1.0);
    const EndHousing h = endHousing(R, V, V(29));
    const int32_t P67 = at(R, V(66) / 2, 0), L9 = line(P67, mirror(P67, h.axis));
    const int32_t P69 = at(R, -V(59), V(58));
    const SlantedBands bands = slantedBandPoints(R, h, V);
    // Without its ribs the hub shows its circles alone: the collar's and its start's, or the cone's
    // end at the face when the collar is buried in the housing, and the free end's.
    const bool ribs = hubRibs(V);
    InlineHub hub{};
    if (ribs && !twoRibHub) hub = inlineHubArcs(R, h.axis, L9, N1, N2, V);
    const int32_t outline = endOutline(h, V(54));
    const int32_t G2 = openGroup();
    const int32_t L22 = line(h.side[0], h.side[16]), L23 = line(h.side[9], h.side[19]);
    holeSections(h);
    const auto [L36, L37] = sideFeatures(h);
    fillet(L22, L36, V(54));
    fillet(L23, L37, V(54));
    // Slanted bands of no width (V(26) = 0) are none: the foot's ends run on without their fillets.
    slantedBands(h, bands, V(26) > 0 ? V(28) : 0);
    if (!ribs) {
        if (hubCollar(V)) circle(V(23) / 2, N1);
        restyle({circle(hubConeEnd(V) / 2, N1)}, 2, 1);
        circle(V(21) / 2, N1);
    } else if (!twoRibHub) {
        inlineHub(hub, N1, V);
    }
    closeGroup(G2);
    if (ribs && twoRibHub) {
        double v19 = V(19), v20 = V(20), v21 = V(21), v22 = V(22), v23 = V(23), v29 = V(29), v55 = V(55);
        int32_t at = R;
        IVTEFU1KT_VIEW4_PART1(&at, width, font, &v19, &v20, &v21, &v22, &v23, &v29, &v55);
    }
    double d1 = V(68), d2 = 0.0001, across = V(68) / 2;
    int32_t plug = 0, noCentreLines = 0, at = P69;
    // A screw plug wholly off the housing's face is left out, as the model leaves it.
    if (!fu1PlugOffFace(V)) HEX_END_VIEW_3CIR(&d1, &d2, &across, &at, &noCentreLines, font, width, width, &plug);
    finishEndView(R, h, V, {outline, G2, plug});
}

// View 5 where the end section, standing in front of the housing, reaches out of its outline: the
// outline's pieces behind it are left out and its edges outside the housing close the outline
// seen, the silhouette; its edges inside the housing, the foot holes, the notches' ends and the
// side features are drawn where the end section leaves them seen.
void fu1View5InFront(int32_t R, const EndHousing& h, const EndSectionView& seen,
                     const std::vector<std::pair<int32_t, int32_t>>& notchEnds, const Values& V) {
    PieceDrawing d(R);
    auto pt = [&](int32_t p) {
        const auto [x, y] = offsetFrom(p, R);
        return Pt{x, y};
    };
    auto seenLines = [&](std::initializer_list<std::pair<int32_t, int32_t>> lines) {
        std::vector<Piece> pieces;
        for (const auto& [a, b] : lines)
            for (const Piece& q : seen.seen(pt(a), pt(b))) pieces.push_back(q);
        return d.place(pieces);
    };
    std::vector<Piece> around = seen.outline;
    around.insert(around.end(), seen.sectionOut.begin(), seen.sectionOut.end());
    const auto outline = d.place(around), inside = d.place(seen.sectionIn);
    const int32_t* c = h.holeCorners;
    const auto holes = h.beside    ? decltype(outline){}
                       : h.notched ? seenLines({{c[0], c[2]}, {c[4], c[6]}})
                                   : seenLines({{c[1], c[3]}, {c[0], c[2]}, {c[4], c[6]}, {c[5], c[7]}});
    std::vector<PieceDrawing::Placed> notches;
    for (const auto& [top, bottom] : notchEnds)
        for (const auto& q : seenLines({{top, bottom}})) notches.push_back(q);
    const int32_t* s = h.side;
    const auto sides = seenLines({{s[1], s[0]},
                                  {s[2], s[3]},
                                  {s[5], s[4]},
                                  {s[6], s[7]},
                                  {s[8], s[9]},
                                  {s[11], s[10]},
                                  {s[12], s[13]},
                                  {s[15], s[14]},
                                  {s[16], s[17]},
                                  {s[19], s[18]}});
    const int32_t G1 = openGroup();
    const std::vector<int32_t> ids = d.draw(outline);
    closeGroup(G1);
    const auto chains = d.chains();
    const int32_t G2 = openGroup();
    d.draw(inside);
    restyle(d.draw(holes), 3, 4);
    d.draw(notches);
    d.draw(sides);
    closeGroup(G2);
    centreLine(R, V(66) / 2 * 1.05, 0, 1);
    centreLine(h.middle, 0, V(62) / 2 * 1.05, 3);
    if (!h.beside)
        for (int32_t hole : h.holes) centreLine(hole, 0, V(60) / 2 * 1.3, 3);
    // One outline seen, or the outer one and the housing's recess closed off by the end section.
    if (chains.size() == 1) {
        silhouette(G1);
    } else {
        std::vector<std::pair<double, int32_t>> loops;
        for (const auto& chain : chains) {
            std::vector<int32_t> members;
            double lo = INFINITY, hi = -INFINITY;
            for (size_t i : chain) {
                members.push_back(ids[i]);
                lo = std::min(lo, d.drawn(i).a.y);
                hi = std::max(hi, d.drawn(i).a.y);
            }
            loops.push_back({hi - lo, gather(members)});
        }
        std::sort(loops.begin(), loops.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<int32_t> groups;
        for (const auto& l : loops) groups.push_back(l.second);
        silhouette(groups);
    }
    fixAll({G1, G2});
}

}  // namespace

void IVTEFU1KT_VIEW4(int32_t* r, int32_t* width, int32_t* font, const Values& v) { fu1View4(r, width, font, v, false); }

void IVTEFU1KT_VIEW4_B(int32_t* r, int32_t* width, int32_t* font, const Values& v) {
    fu1View4(r, width, font, v, true);
}

void IVTEFU1KT_VIEW5(int32_t* r, int32_t* width, int32_t* font, const Values& V) {
    setDefaults(*font, *width);
    const int32_t R = *r;
    const EndHousing h = endHousing(R, V, V(12));
    const EndSectionView seen = endSectionView(V);
    const int32_t P24 = at(R, 0, -V(16)), P25 = at(R, V(14) / 2, -V(16));
    const int32_t P26 = at(R, V(12) / 2, V(13) / 2 - V(15) / 2 - V(16));
    const int32_t P27 = at(R, V(12) / 2, V(13) - V(16) - (V(13) / 2 - V(15) / 2));
    const int32_t P28 = at(R, V(14) / 2, V(13) - V(16)), P29 = at(R, 0, V(13) - V(16));
    const int32_t P30 = mirror(P28, h.axis), P31 = mirror(P27, h.axis), P32 = mirror(P26, h.axis);
    const int32_t P33 = mirror(P25, h.axis);
    // Second holes notching the foot's far end show the notches' ends across its end face.
    std::vector<std::pair<int32_t, int32_t>> notchEnds;
    const double radius = V(64) / 2, back = V(43) - V(35);
    if (back < radius && !h.notched) {
        const double w = std::sqrt(radius * radius - back * back);
        for (double z : {V(37) / 2 - w, V(37) / 2 + w, -V(37) / 2 + w, -V(37) / 2 - w})
            notchEnds.push_back({at(R, z, V(60) - V(61)), at(R, z, -V(61))});
    }
    if (seen.hides) {
        fu1View5InFront(R, h, seen, notchEnds, V);
        return;
    }
    const int32_t outline = endOutline(h, V(54));
    const int32_t G2 = openGroup();
    // The end section: an octagon of the middle band and the bevelled top and bottom edges.
    line(P24, P25);
    line(P25, P26);
    line(P26, P27);
    line(P27, P28);
    line(P28, P29);
    line(P24, P33);
    line(P33, P32);
    line(P32, P31);
    line(P31, P30);
    line(P30, P29);
    holeSections(h);
    for (const auto& [top, bottom] : notchEnds) line(top, bottom);
    sideFeatures(h);
    closeGroup(G2);
    finishEndView(R, h, V, {outline, G2});
}

}  // namespace tivrend::te
