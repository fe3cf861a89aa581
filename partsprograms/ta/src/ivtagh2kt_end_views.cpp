// IVTAGH2KT: the end views 4 and 5, the output axis seen end-on at the reference point. Both
// draw the same housing (its left half, mirrored about the vertical through the axis): the
// outline with its silhouette, the inner edges and the frame about the axis whose corners run in
// to the circle about the axis. View 5 adds the full circle, the octagon and three centre lines;
// view 4 the boss that breaks the circle, its hole, the stepped shape and the hexagon. The other
// families on the housing add the bores of the side wall (IVTAGH3KT, IVTAGH5KT) and the threaded
// holes of the flange on their bolt circle (IVTAGH4KT, IVTAGH5KT).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtagh2kt_calls.h"
#include "ta_bolt_circle.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tivrend/shared2d.h"

namespace tivrend::ta {

using namespace draw2d;

namespace {

// A line between two points of a table, with its width (0: the caller's default width).
struct Edge {
    int i, j, width;
};

// The 41 inner edges both views share, in the order they are made.
constexpr Edge kSharedEdges[] = {
    {4, 17, 0},  {5, 36, 0},  {6, 37, 0},  {9, 19, 0},  {13, 27, 0}, {17, 18, 0}, {18, 21, 0}, {18, 22, 0}, {18, 38, 2},
    {19, 20, 1}, {19, 22, 2}, {20, 10, 1}, {20, 23, 2}, {22, 34, 1}, {23, 24, 1}, {23, 45, 2}, {24, 25, 1}, {24, 28, 1},
    {24, 45, 2}, {25, 26, 1}, {25, 29, 1}, {25, 49, 2}, {26, 27, 2}, {26, 47, 1}, {30, 31, 1}, {32, 33, 1}, {34, 35, 2},
    {34, 55, 1}, {35, 23, 2}, {35, 53, 1}, {38, 22, 2}, {38, 39, 2}, {39, 40, 2}, {39, 41, 2}, {41, 42, 2}, {41, 43, 2},
    {43, 44, 2}, {43, 57, 1}, {45, 46, 2}, {46, 47, 2}, {46, 51, 2}};

// Points made from the reference point, a missing intersection kept as 0.
class EndViewPoints {
public:
    EndViewPoints(int32_t ref, int count) : ref_(ref), p_(count + 1, 0) {}
    int32_t& operator[](int k) { return p_[k]; }
    int32_t operator[](int k) const { return p_[k]; }
    void set(int k, double x, double y) { p_[k] = at(ref_, x, y); }

private:
    int32_t ref_;
    std::vector<int32_t> p_;
};

// A line between two made points, 0 where one is missing (its lines are then not made).
int32_t edge(int32_t a, int32_t b) { return a != 0 && b != 0 ? line(a, b) : 0; }
// The crossing of two entities, 0 where one of them is missing or they do not cross.
int32_t meet(int32_t a, int32_t b) { return a != 0 && b != 0 ? crossing(a, b) : 0; }

// Whether the rib plates, `aside` either side of a line through the centre, end `along` from it
// within the circle of the radius (their corners inside it).
bool PlatesWithinCircle(double along, double aside, double radius) {
    return along * along + aside * aside < radius * radius;
}

// Appends the element when it was made.
void keep(std::vector<int32_t>& list, int32_t id) {
    if (id != 0) list.push_back(id);
}

// The edges of a table in their widths (0: `width`), appended to the list.
template <class Table>
void edges(const EndViewPoints& p, const Table& table, int32_t width, std::vector<int32_t>& list) {
    for (const Edge& e : table) {
        setDefaultWidth(e.width == 0 ? width : e.width);
        keep(list, edge(p[e.i], p[e.j]));
    }
}

// The housing both views share; a[k] is the value Ak of view 5's numbering.
struct EndViewHousing {
    EndViewPoints p;
    int32_t normal = 0, circle = 0, axis = 0;
    bool platesWithin = false;
    std::vector<int32_t> outline, details;
    EndViewHousing(int32_t ref) : p(ref, 84) {}
};

// P1, its normal N (and what `afterNormal` makes right after it), then P3 .. P57 with the
// construction lines and the circle K that their intersections need.
template <class AfterNormal>
void housingPoints(EndViewHousing& h, const double* a, AfterNormal afterNormal) {
    EndViewPoints& p = h.p;
    p.set(1, 0, 0);
    h.normal = normalAt(p[1]);
    afterNormal();
    const double w = a[5] + a[28] - a[29] + a[37];  // P47 lies at x = -w
    const double xy[][2] = {{0, -a[5]},
                            {-a[6] / 2, -a[5]},
                            {-a[7] / 2, a[8] - a[5]},
                            {-a[7] / 2, a[9] - a[5]},
                            {-a[10] / 2, -a[11]},
                            {-a[10] / 2, a[12] - a[11]},
                            {-a[13] / 2, -a[14] / 2},
                            {-a[13] / 2, a[14] / 2},
                            {-a[10] / 2, a[15] - a[16]},
                            {-a[10] / 2, a[15]},
                            {-a[13] / 2, a[15] + a[10] / 2 - a[13] / 2},
                            {-a[13] / 2, a[17] - a[5]},
                            {-a[18] / 2, a[19] + a[20]},
                            {0, a[19] + a[20]},
                            {-a[22], a[8] - a[5]},
                            {-a[22], -a[23]},
                            {-a[24] / 2, -a[25] / 2},
                            {-a[24] / 2, a[25] / 2},
                            {-a[10] / 2, a[12] - a[11] - a[21]},
                            {-a[26], -a[25] / 2},
                            {-a[26], a[25] / 2},
                            {-a[22], a[23]},
                            {-a[22], a[27]},
                            {-a[28], a[29] - a[5]},
                            {-a[24] / 2, a[29] - a[5]},
                            {-a[10] / 2, a[15] - a[16] + a[21]},
                            {-a[10] / 2, a[15] - a[21]},
                            {-a[24] / 2, a[30]},
                            {-a[13] / 2, a[30] + a[24] / 2 - a[13] / 2},
                            {-a[24] / 2, -a[31]},
                            {-a[13] / 2, a[13] / 2 - a[24] / 2 - a[31]},
                            {-a[32] / 2, -a[33] / 2},
                            {-a[32] / 2, a[33] / 2},
                            {0, a[8] - a[5]},
                            {0, a[9] - a[5]},
                            {-a[26], -a[23]},
                            {-a[34], -a[35]},
                            {-a[34], a[9] - a[5]},
                            {-a[36], -a[35]},
                            {-a[36], a[8] - a[5]},
                            {-a[33] / 2, -a[32] / 2},
                            {0, -a[32] / 2},
                            {-a[26], a[23]},
                            {-a[34], a[37]},
                            {-w, a[37]},
                            {a[34] - a[22], a[27]}};
    int k = 3;
    for (const auto& [x, y] : xy) p.set(k++, x, y);
    // The 45-degree line from the rib head P26 through P47 at the middle rib's foot, taken along
    // its direction: where the head stands at the foot's height (A29 - A5 = A37) the two points
    // coincide and the edge between them has no length, but the line still meets the lug rib's
    // top and the middle rib.
    const int32_t slant = line(p[26], at(p[26], 1, -1));
    p[49] = meet(line(p[25], p[48]), slant);
    p.set(50, -a[34], a[34] + a[37]);
    p[51] = meet(slant, line(p[46], p[50]));
    // The frame lines run in from the rib plates' ends to K: drawn A34 long, or on to K where
    // that falls short of it. Plates that end within K have no frame lines outside it.
    const double frame = RunToCircle(a[32] / 2, a[33] / 2, a[4] / 2, a[34]);
    h.platesWithin = PlatesWithinCircle(a[32] / 2, a[33] / 2, a[4] / 2);
    p.set(52, frame - a[32] / 2, a[33] / 2);
    h.circle = circle(a[4] / 2, h.normal);
    p.set(54, frame - a[32] / 2, -a[33] / 2);
    p.set(56, -a[33] / 2, frame - a[32] / 2);
    // Without the rib plates the lines to their ends stay, their ends and sides do not.
    if (gh2::RibPlatesLeftOut()) p[44] = 0;
    if (h.platesWithin || gh2::RibPlatesLeftOut()) return;
    p[53] = meet(line(p[35], p[52]), h.circle);
    p[55] = meet(line(p[34], p[54]), h.circle);
    p[57] = meet(line(p[43], p[56]), h.circle);
}

// Whether an outline side to `to` runs back along the side before it, from `from`: where the lugs'
// top corner P13 stands at the outline's top P15, the side up to the outer section's top P14 and
// the one back down are one line twice, a spike enclosing nothing, and both are left out.
bool retraces(int32_t from, int32_t to) {
    if (from == 0 || to == 0) return false;
    const auto [dx, dy] = offsetFrom(to, from);
    constexpr double kSamePlace = 1e-9;
    return std::hypot(dx, dy) < kSamePlace;
}

// Whether the outline's corner `at`, between `from` and `to`, is a spike on their line: it lies on
// the line through them, beyond `to` or before `from`. Where the outer section's full height P14
// lies below its tip P15 (or above the lugs' top corner P13) on the housing's side, the sides to
// it and back run along one another enclosing nothing, and the outline goes straight from P13 to
// P15.
bool spikeOnLine(int32_t from, int32_t at, int32_t to) {
    if (from == 0 || at == 0 || to == 0) return false;
    const auto [ux, uy] = offsetFrom(to, from);
    const auto [wx, wy] = offsetFrom(at, from);
    const double length = std::hypot(ux, uy);
    constexpr double kOnLine = 1e-9;
    if (!(length > kOnLine) || std::fabs(ux * wy - uy * wx) > kOnLine * length) return false;
    const double along = (ux * wx + uy * wy) / length;
    return along > length + kOnLine || along < -kOnLine;
}

// Takes out of the outline the spikes it runs out and back along one line, enclosing nothing:
// where a side turns straight back along the one before it (sides of no length between them
// passed over), the two become one side from the first's start to the second's end, none where
// that is no length, and the sides between them go. Where the flange's width merges with the
// housing's sides (V(15) at V(36)) the lugs have no width: the outline runs up the side to their
// top and back down to the outer section's top P14; with P14 on the lugs' foot P11 it passed
// that corner twice and its contour failed.
void cutSpikes(std::vector<int32_t>& l, std::vector<std::pair<int32_t, int32_t>>& ends) {
    constexpr double kSamePlace = 1e-9, kOnLine = 1e-9;
    for (bool cut = true; cut;) {
        cut = false;
        int prev = -1;
        for (int k = 0; k < static_cast<int>(l.size()) && !cut; ++k) {
            if (l[k] == 0) continue;
            const auto [from, to] = ends[k];
            const auto [dx, dy] = offsetFrom(to, from);
            const double length = std::hypot(dx, dy);
            if (length < kSamePlace) continue;
            if (prev >= 0) {
                const auto [start, joint] = ends[prev];
                const auto [ux, uy] = offsetFrom(joint, start);
                const auto [jx, jy] = offsetFrom(from, joint);
                const double before = std::hypot(ux, uy);
                if (std::hypot(jx, jy) < kSamePlace && std::fabs(ux * dy - uy * dx) <= kOnLine * before * length &&
                    ux * dx + uy * dy < 0) {
                    for (int j = prev; j <= k; ++j) l[j] = 0, ends[j] = {0, 0};
                    const auto [ex, ey] = offsetFrom(to, start);
                    if (std::hypot(ex, ey) >= kSamePlace) l[prev] = edge(start, to), ends[prev] = {start, to};
                    cut = true;
                }
            }
            prev = k;
        }
    }
}

// The axis line, the seventeen outline elements in width `width` and the 41 shared edges.
void housingEdges(EndViewHousing& h, const double* a, int32_t width) {
    const EndViewPoints& p = h.p;
    h.axis = line(p[3], p[16]);
    // The flange plate from -A11 covers the flange end's profile where it starts below the
    // body's narrowing to its sides at A9 - A5: the outline runs in from the plate's start to the
    // sides there, the step A8 - A5 left out at or below it; from the flange end itself (within the
    // kernel's tolerance) the plate's start is the outline's bottom, the end's profile inside it.
    const double narrow = a[9] - a[5], start = -a[11];
    const bool flush = !(start > -a[5] + kKernelTolerance), lower = start < narrow - kKernelTolerance;
    const bool noStep = lower && !(a[8] - a[5] < start - kKernelTolerance);
    const int32_t in = lower && !flush ? at(p[1], -a[7] / 2, start) : p[6];
    std::vector<int32_t> l;
    std::vector<std::pair<int32_t, int32_t>> ends;
    for (int i = 3; i < 16; ++i) {
        const bool covered = flush ? i <= 5 : (noStep && i == 5);
        if (covered) {
            l.push_back(0);
            ends.push_back({0, 0});
            continue;
        }
        int32_t from = p[i], to = p[i + 1];
        if (i == 4 && noStep) to = in;
        if (i == 5) to = in;
        if (i == 6) from = flush ? p[3] : in;
        l.push_back(edge(from, to));
        ends.push_back({from, to});
        if (i > 3 && retraces(p[i - 1], p[i + 1])) {
            l[i - 4] = l[i - 3] = 0;
            ends[i - 4] = ends[i - 3] = {0, 0};
        } else if (i == 14 && spikeOnLine(p[13], p[14], p[15])) {
            l[i - 4] = edge(p[13], p[15]);
            ends[i - 4] = {p[13], p[15]};
            l[i - 3] = 0;
            ends[i - 3] = {0, 0};
        }
    }
    cutSpikes(l, ends);
    h.outline = l;
    for (auto [i, j] : {std::pair{3, 4}, {4, 5}, {7, 8}, {8, 9}}) keep(h.outline, fillet(l[i], l[j], a[21]));
    if (!gh2::RibPlatesLeftOut()) {
        edges(p, kSharedEdges, width, h.details);
        return;
    }
    std::vector<Edge> shared;
    for (const Edge& e : kSharedEdges)
        if (!(e.i == 34 && e.j == 35)) shared.push_back(e);  // the side plate's end
    edges(p, shared, width, h.details);
}

// Group 1: the outline and its mirror image, its contour a drawn silhouette.
int32_t housingOutlineGroup(const EndViewHousing& h) {
    const int32_t g1 = openGroup();
    mirror(gather(h.outline), h.axis);
    closeGroup(g1);
    contourSilhouette(g1);
    return g1;
}

// The lines through the points in turn, back to the first.
void closedChain(const EndViewPoints& p, std::initializer_list<int> ks) {
    const std::vector<int> v(ks);
    for (std::size_t i = 0; i < v.size(); ++i) edge(p[v[i]], p[v[(i + 1) % v.size()]]);
}

constexpr int32_t kHiddenFont = 4;
// Pieces of the rib plate's outline shorter than this are left out where the bore ends on them.
constexpr double kEndViewNoLength = 1e-3;

// The bores of the side wall seen from the side (IVTAGH3KT, IVTAGH5KT): from x = start to the
// housing's face at x = face, their axes at y = upper and y = -below, both of the diameter.
struct SideBores {
    double start, upper, diameter, below;
};

// What a family adds to the housing of an end view: the bores, the bolt circle (none where
// null), and in view 4 the hexagon's circle diameter.
struct Extras {
    const SideBores* bores = nullptr;
    const BoltCircle* bolts = nullptr;
    double hexDiameter = 0;
};

// The bores' six lines in width 2 (edges in font 4, axes in font 5 and 3 longer at each end),
// appended to the list; the default font is 5 afterwards.
void sideBores(int32_t ref, double face, const SideBores& b, std::vector<int32_t>& list) {
    EndViewPoints p(ref, 12);
    int k = 1;
    for (double y : {b.upper, -b.below}) {
        p.set(k, b.start, y + b.diameter / 2);
        p.set(k + 1, face, y + b.diameter / 2);
        p.set(k + 2, b.start, y - b.diameter / 2);
        p.set(k + 3, face, y - b.diameter / 2);
        p.set(k + 4, b.start - 3, y);
        p.set(k + 5, face + 3, y);
        k += 6;
    }
    for (int first : {1, 7}) {
        setDefaults(kHiddenFont, 2);
        keep(list, edge(p[first], p[first + 1]));
        keep(list, edge(p[first + 2], p[first + 3]));
        setDefaults(kCentreFont, 2);
        keep(list, edge(p[first + 4], p[first + 5]));
    }
}

// View 5 of the housing; a[k] is its argument Ak (k = 4 .. 45).
void view5(int32_t* width, int32_t* font, int32_t ref, const double* a, const Extras& extras) {
    setDefaults(*font, *width);
    EndViewHousing h(ref);
    housingPoints(h, a, [] {});
    EndViewPoints& p = h.p;
    const bool plates = !gh2::RibPlatesLeftOut();
    p.set(58, -a[33] / 2, a[32] / 2);
    if (plates) p.set(59, 0, a[32] / 2);
    p.set(60, -a[33] / 2, a[32] / 2 - RunToCircle(a[32] / 2, a[33] / 2, a[4] / 2, a[34]));
    if (!h.platesWithin && plates) p[61] = meet(line(p[58], p[60]), h.circle);
    const double top = a[19] - a[42], w = a[13] / 2 + 3;
    const double xy[][2] = {{-a[24] / 2, a[13] / 2 + a[17] - a[24] / 2 - a[5]},
                            {-a[24] / 2, a[38] + a[39]},
                            {-a[13] / 2, a[38] + a[39] + a[13] / 2 - a[24] / 2},
                            {-a[24] / 2, a[40]},
                            {-a[13] / 2, a[40] + a[24] / 2 - a[13] / 2},
                            {-a[24] / 2, a[39] + a[40]},
                            {-a[13] / 2, a[39] + a[40] + a[13] / 2 - a[24] / 2},
                            {-a[41] / 2, top + a[43] / 2 + a[44] / 2},
                            {-a[45] / 2, top + a[43]},
                            {a[45] / 2, top + a[43]},
                            {a[41] / 2, top + a[43] / 2 + a[44] / 2},
                            {a[41] / 2, top + a[43] / 2 - a[44] / 2},
                            {a[45] / 2, top},
                            {-a[45] / 2, top},
                            {-a[41] / 2, top + a[43] / 2 - a[44] / 2},
                            {-w, 0},
                            {w, 0},
                            {-w, a[19]},
                            {w, a[19]},
                            {0, a[19] + a[20] + 3},
                            {0, -a[5] - 3}};
    int k = 62;
    for (const auto& [x, y] : xy) p.set(k++, x, y);
    // The octagon stands on the outline's top between the lugs, V(18) + V(19): with its foot V(18)
    // - V(26) above that and clear of the ridge bar's end (V(41) - V(62) up to V(41)), its sides
    // run straight on down to it, as the detailed model builds the boss.
    const double tip = a[19] + a[20];
    const bool onBar = top < a[27] && top + a[43] > a[27] - a[16];
    const bool down = tip < top - kKernelTolerance && !onBar;
    if (down) {
        p.set(83, a[45] / 2, tip);
        p.set(84, -a[45] / 2, tip);
    }

    housingEdges(h, a, *width);
    edges(p, std::initializer_list<Edge>{{47, 58, 2}, {58, 59, 2}, {58, 61, 1}}, *width, h.details);
    std::vector<int32_t> bands, bores;
    edges(p, std::initializer_list<Edge>{{62, 27, 1}, {63, 64, 1}, {65, 66, 1}, {67, 68, 1}}, *width, bands);
    if (extras.bores != nullptr) sideBores(ref, a[10] / 2, *extras.bores, bores);

    const int32_t g1 = housingOutlineGroup(h);
    const int32_t g2 = openGroup();
    gatheredAndMirrored(h.details, h.axis);
    gatheredAndMirrored(bands, h.axis);
    gatheredAndMirrored(bores, h.axis);
    setDefaults(*font, 1);
    circle(a[4] / 2, h.normal);
    if (down)
        closedChain(p, {69, 70, 71, 72, 73, 74, 83, 84, 75, 76});
    else
        closedChain(p, {69, 70, 71, 72, 73, 74, 75, 76});
    setDefaults(kCentreFont, kCentreWidth);
    edge(p[77], p[78]);
    edge(p[79], p[80]);
    edge(p[81], p[82]);
    closeGroup(g2);
    fixAll({g1, g2});
    if (extras.bolts != nullptr) DrawBoltCircle(ref, h.normal, font, width, *extras.bolts);
}

// View 4 of the housing; b[k] is its argument Ak (k = 4 .. 52).
void twinEndView4(int32_t* width, int32_t* font, int32_t ref, const double* b, const Extras& extras) {
    setDefaults(*font, *width);
    EndViewHousing h(ref);
    int32_t below = 0;
    housingPoints(h, b + 2, [&] { below = normalAt(h.p[1], -1.0); });
    EndViewPoints q(ref, 33);
    const double y0 = b[7];  // the housing's bottom lies at -b[7]
    q.set(2, b[7] + b[30] - b[31] + b[39], b[39]);
    q.set(3, b[35] / 2, b[34] / 2);
    q.set(4, b[35] / 2, b[34] / 2 - RunToCircle(b[34] / 2, b[35] / 2, b[6] / 2, b[36]));
    const bool plates = !gh2::RibPlatesLeftOut();
    if (plates && !PlatesWithinCircle(b[34] / 2, b[35] / 2, b[6] / 2)) q[5] = meet(line(q[3], q[4]), h.circle);
    q.set(6, -b[4], b[5]);
    const int32_t bossNormal = normalAt(q[6]);
    const int32_t bossUp = circle(b[40], bossNormal);
    const int32_t bossDown = circle(b[40], normalAt(q[6], -1.0));
    // Where the bore breaks the hub circle (none where it lies within it).
    const gh2::BoreExit exit = gh2::TopPlateBoreExit(b[35] / 2, b[34] / 2, b[6] / 2, b[40], -b[4], b[5], b[36]);
    if (!exit.offHub) {
        q[7] = meet(h.circle, bossUp);
        q[8] = meet(circle(b[6] / 2, below), bossDown);
    }
    // Where the bore leaves the top rib plate: across its end (q10, on the end from q3 to q9), or
    // across its left side (q11 at the end's other corner, q12 on the side), or not at all (the
    // side from q11 down to the hub at q12, the bore's arc through its point nearest the axis q13).
    q.set(9, exit.kind == gh2::BoreExit::Frame ? b[35] / 2 - b[36] : -b[35] / 2, b[34] / 2);
    EndViewPoints e(ref, 13);
    // The bore over all of the plate, or biting into it beside the hub: the plate's outline is
    // that of its pieces outside the bore (none where it swallows the plate).
    const bool piecewise =
        exit.kind == gh2::BoreExit::Swallowed || exit.kind == gh2::BoreExit::Notched || exit.kind == gh2::BoreExit::Cut;
    // Their ends, and the bore's arcs' ends and middles, made before the groups (a point made in a
    // group is drawn).
    std::vector<std::array<int32_t, 2>> pieceEnds;
    std::vector<std::array<int32_t, 3>> arcPoints;
    if (plates) {
        for (const gh2::BoreExit::Piece& piece : exit.pieces)
            pieceEnds.push_back({at(ref, piece.x1, piece.y1), at(ref, piece.x2, piece.y2)});
        for (const auto& a : exit.arcs)
            arcPoints.push_back({at(ref, a[0], a[1]), at(ref, a[2], a[3]), at(ref, a[4], a[5])});
    }
    if (!plates) {
        // Without the plate the bore's arc within the hub runs through its point nearest the axis.
        const double apart = std::hypot(b[4], b[5]);
        if (apart > 0 && !exit.offHub) e.set(13, -b[4] - b[40] * -b[4] / apart, b[5] - b[40] * b[5] / apart);
    } else if (exit.kind == gh2::BoreExit::Frame || exit.kind == gh2::BoreExit::EndLine) {
        q[10] = meet(bossUp, line(q[3], q[9]));
    } else {
        if (!piecewise) e.set(11, -b[35] / 2, b[34] / 2);
        if (!piecewise && exit.y < b[34] / 2) e.set(12, exit.x, exit.y);  // none where the plate ends within the hub
        const double apart = std::hypot(b[4], b[5]);
        if ((exit.kind == gh2::BoreExit::Clear || exit.kind == gh2::BoreExit::Swallowed) && apart > 0 && !exit.offHub)
            e.set(13, -b[4] - b[40] * -b[4] / apart, b[5] - b[40] * b[5] / apart);
    }
    // The side plate's step A50 at or above its top A21 + A22 cuts no corner: the plate stands
    // square, A46 thick, up to that top, without the stiffeners above the step.
    const bool squarePlate = !(b[50] < b[21] + b[22]);
    const double shoulder = squarePlate ? b[21] + b[22] : b[47];
    const double xy[][2] = {{-b[26] / 2, b[42] - y0},
                            {-b[15] / 2, b[43] - y0},
                            {-b[20] / 2, b[44] - y0},
                            {0, b[44] - y0},
                            {-b[20] / 2, b[45] - y0},
                            {-b[46] / 2, b[45] - y0},
                            {-b[46] / 2, shoulder},
                            {-b[48] / 2, b[21] + b[22]},
                            {b[48] / 2, b[21] + b[22]},
                            {b[46] / 2, shoulder},
                            {b[46] / 2, b[44] - y0 + b[46] / 2 - b[48] / 2},
                            {b[48] / 2, b[44] - y0},
                            {-b[48] / 2, b[44] - y0},
                            {-b[46] / 2, b[44] - y0 + b[46] / 2 - b[48] / 2},
                            {-b[46] / 2, b[49]},
                            {-b[48] / 2, b[50]},
                            {b[48] / 2, b[50]},
                            {b[46] / 2, b[49]},
                            {-b[15] / 2 - 3, 0},
                            {b[15] / 2 + 3, 0},
                            {0, b[21] + b[22] + 3},
                            {0, -b[7] - 3},
                            {-b[51], b[52]}};
    int k = 11;
    for (const auto& [x, y] : xy) q.set(k++, x, y);

    housingEdges(h, b + 2, *width);
    std::vector<int32_t> steps;
    setDefaultWidth(1);
    keep(steps, edge(h.p[27], q[11]));
    edges(q, std::initializer_list<Edge>{{11, 12, 1}, {11, 13, 1}, {12, 15, 2}, {13, 14, 1}, {13, 15, 1}, {15, 16, 2}},
          *width, steps);
    std::vector<int32_t> bores;
    if (extras.bores != nullptr) sideBores(ref, b[12] / 2, *extras.bores, bores);

    const int32_t g1 = housingOutlineGroup(h);
    const int32_t g2 = openGroup();
    gatheredAndMirrored(h.details, h.axis);
    gatheredAndMirrored(steps, h.axis);
    gatheredAndMirrored(bores, h.axis);
    setDefaults(*font, 1);
    if (q[7] != 0 && q[8] != 0) arc(b[6] / 2, q[8], q[7], h.normal);
    // A bore within the hub circle or clear of it leaves it whole (within it, it bores a hole in
    // the disc).
    if (exit.offHub) circle(b[6] / 2, h.normal);
    if (exit.offHub) circle(b[40], bossNormal);
    setDefaultWidth(2);
    edge(q[2], q[3]);
    setDefaultWidth(1);
    if (!piecewise) edge(q[3], q[5]);
    setDefaultWidth(2);
    if (!piecewise)
        edge(q[3], exit.kind == gh2::BoreExit::Frame || exit.kind == gh2::BoreExit::EndLine ? q[10] : e[11]);
    setDefaultWidth(1);
    edge(e[11], e[12]);
    for (size_t k = 0; k < pieceEnds.size(); ++k) {
        setDefaultWidth(exit.pieces[k].width);
        edge(pieceEnds[k][0], pieceEnds[k][1]);
    }
    setDefaultWidth(1);
    for (const auto& [from, mid, to] : arcPoints) arcThrough(from, mid, to);
    circle(b[41] / 2, bossNormal);
    if (q[7] != 0 && q[8] != 0 && q[10] != 0) arcThrough(q[8], q[7], q[10]);
    if (q[7] != 0 && q[8] != 0 && plates && exit.kind == gh2::BoreExit::LeftSide) arcThrough(q[8], q[7], e[12]);
    if (q[7] != 0 && q[8] != 0 && e[13] != 0) arcThrough(q[8], e[13], q[7]);
    std::vector<int32_t> unused;
    edges(q,
          std::initializer_list<Edge>{
              {17, 18, 1}, {18, 23, 1}, {19, 20, 1}, {19, 22, 1}, {20, 21, 1}, {21, 22, 2}, {23, 24, 2}, {24, 17, 1}},
          *width, unused);
    if (!squarePlate) edges(q, std::initializer_list<Edge>{{25, 26, 1}, {26, 27, 1}, {27, 28, 1}}, *width, unused);
    setDefaults(kCentreFont, kCentreWidth);
    edge(q[29], q[30]);
    edge(q[31], q[32]);
    closeGroup(g2);
    int32_t hexCentre = q[33];
    double d = extras.hexDiameter, none = 0, flats = 0.65 * extras.hexDiameter;
    int32_t centreLines = 1, centreWidth = 2;
    // A first plug apart from the housing, which the models go without, has no head here.
    if (!gh2::FirstPlugLeftOut()) HEX_END_VIEW(&d, &none, &flats, &hexCentre, &centreLines, font, width, &centreWidth);
    fixAll({g1, g2});
    if (extras.bolts != nullptr) DrawBoltCircle(ref, h.normal, font, width, *extras.bolts);
}

// The values A4 .. A<last> of a routine's arguments as v[k].
template <std::size_t N>
std::array<double, N> argumentValues(std::initializer_list<double*> args) {
    std::array<double, N> v{};
    std::size_t k = 4;
    for (double* x : args) v[k++] = *x;
    return v;
}

}  // namespace

void IVTAGH2KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45) {
    const auto a = argumentValues<46>({a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17,
                                       a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31,
                                       a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45});
    view5(width, font, *point, a.data(), {});
}

void IVTAGH3KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49) {
    const auto a = argumentValues<46>({a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17,
                                       a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31,
                                       a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45});
    const SideBores bores{*a46, *a47, *a48, *a49};
    view5(width, font, *point, a.data(), {.bores = &bores});
}

void IVTAGH5KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                     double* a50, double* a51, double* a52, double* a53, double* a54) {
    CheckHoleCount("IVTAGH5KT_VIEW5", "A50", *a50, kMaxBoltCircleHoles5, "bolt circle");
    const auto a = argumentValues<46>({a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17,
                                       a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31,
                                       a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45});
    const SideBores bores{*a46, *a52, *a53, *a54};
    const BoltCircle bolts{*a47, *a48, *a49, *a50, *a51};
    view5(width, font, *point, a.data(), {.bores = &bores, .bolts = &bolts});
}

void IVTAGH2KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                     double* a50, double* a51, double* a52, double* a53) {
    const auto b =
        argumentValues<53>({a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                            a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37,
                            a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52});
    twinEndView4(width, font, *point, b.data(), {.hexDiameter = *a53});
}

void IVTAGH3KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                     double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                     double* a57) {
    const auto b =
        argumentValues<53>({a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                            a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37,
                            a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52});
    const SideBores bores{*a53, *a54, *a55, *a56};
    twinEndView4(width, font, *point, b.data(), {.bores = &bores, .hexDiameter = *a57});
}

void IVTAGH4KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                     double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                     double* a57, double* a58) {
    CheckHoleCount("IVTAGH4KT_VIEW4", "A57", *a57, kMaxBoltCircleHoles4, "bolt circle");
    const auto b =
        argumentValues<53>({a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                            a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37,
                            a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52});
    const BoltCircle bolts{*a54, *a55, *a56, *a57, *a58};
    twinEndView4(width, font, *point, b.data(), {.bolts = &bolts, .hexDiameter = *a53});
}

void IVTAGH5KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                     double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                     double* a57, double* a58, double* a59, double* a60, double* a61, double* a62) {
    CheckHoleCount("IVTAGH5KT_VIEW4", "A57", *a57, kMaxBoltCircleHoles5, "bolt circle");
    const auto b =
        argumentValues<53>({a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                            a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37,
                            a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52});
    const SideBores bores{*a53, *a59, *a60, *a61};
    const BoltCircle bolts{*a54, *a55, *a56, *a57, *a58};
    twinEndView4(width, font, *point, b.data(), {.bores = &bores, .bolts = &bolts, .hexDiameter = *a62});
}

namespace {

// The pieces of the top rib plate's right side, end and left side (the end's line of width 2)
// outside the bore, a circle of radius `bore` about (cx, cy).
std::vector<gh2::BoreExit::Piece> PlateOutsideBore(double w, double foot, double reach, double bore, double cx,
                                                   double cy) {
    std::vector<gh2::BoreExit::Piece> pieces;
    const gh2::BoreExit::Piece sides[] = {{w, foot, w, reach, 1}, {w, reach, -w, reach, 2}, {-w, reach, -w, foot, 1}};
    for (const gh2::BoreExit::Piece& s : sides) {
        // The stretch t1 < t < t2 of the side inside the bore, from |P(t) - C| = bore.
        const double ux = s.x2 - s.x1, uy = s.y2 - s.y1, fx = s.x1 - cx, fy = s.y1 - cy;
        const double a = ux * ux + uy * uy, b = fx * ux + fy * uy, c = fx * fx + fy * fy - bore * bore;
        const double disc = b * b - a * c;
        auto piece = [&](double from, double to) {
            if ((to - from) * std::sqrt(a) > kEndViewNoLength)
                pieces.push_back({s.x1 + from * ux, s.y1 + from * uy, s.x1 + to * ux, s.y1 + to * uy, s.width});
        };
        if (disc > 0) {
            piece(0, std::clamp((-b - std::sqrt(disc)) / a, 0.0, 1.0));
            piece(std::clamp((-b + std::sqrt(disc)) / a, 0.0, 1.0), 1);
        } else {
            piece(0, 1);
        }
    }
    return pieces;
}

// The arcs of the bore's circle that bound what it takes of the hub's disc and of the plate
// beyond the hub ([-w, w] across, from the hub up to y = reach): the circle cut where it crosses
// the hub circle and the plate's sides, each stretch kept whose middle lies in the disc or the
// plate, neighbouring stretches joined. Each arc by its ends and its middle.
std::vector<std::array<double, 6>> BoreArcsInside(double w, double hub, double reach, double bore, double cx,
                                                  double cy) {
    std::vector<double> cuts;
    auto addLine = [&](double x1, double y1, double x2, double y2) {
        const double ux = x2 - x1, uy = y2 - y1, fx = x1 - cx, fy = y1 - cy;
        const double a = ux * ux + uy * uy, b = fx * ux + fy * uy, c = fx * fx + fy * fy - bore * bore;
        const double disc = b * b - a * c;
        if (!(disc > 0)) return;
        for (double t : {(-b - std::sqrt(disc)) / a, (-b + std::sqrt(disc)) / a})
            if (t >= 0 && t <= 1) cuts.push_back(std::atan2(y1 + t * uy - cy, x1 + t * ux - cx));
    };
    const double foot = std::sqrt(hub * hub - w * w);
    addLine(w, foot, w, reach);
    addLine(w, reach, -w, reach);
    addLine(-w, reach, -w, foot);
    // The hub circle's crossings with the bore's.
    const double apart = std::hypot(cx, cy), along = (apart * apart + bore * bore - hub * hub) / (2 * apart);
    const double half = std::sqrt(std::max(bore * bore - along * along, 0.0)), toward = std::atan2(-cy, -cx);
    const double spread = std::atan2(half, along);
    cuts.push_back(toward - spread);
    cuts.push_back(toward + spread);
    for (double& c : cuts) c = std::remainder(c, 2 * std::numbers::pi);
    std::sort(cuts.begin(), cuts.end());
    auto shown = [&](double angle) {
        const double x = cx + bore * std::cos(angle), y = cy + bore * std::sin(angle);
        return std::hypot(x, y) < hub || (std::fabs(x) < w && y < reach && y > 0);
    };
    // Stretches from each cut to the next (the last round to the first), kept or not.
    const size_t n = cuts.size();
    std::vector<std::pair<double, double>> kept;
    for (size_t k = 0; k < n; ++k) {
        const double from = cuts[k], to = k + 1 < n ? cuts[k + 1] : cuts[0] + 2 * std::numbers::pi;
        if (!(to - from > 1e-9) || !shown(0.5 * (from + to))) continue;
        if (!kept.empty() && std::fabs(kept.back().second - from) < 1e-12)
            kept.back().second = to;
        else
            kept.push_back({from, to});
    }
    // A stretch that ends where the first begins (round the circle) joins it.
    if (kept.size() > 1 && std::fabs(kept.back().second - 2 * std::numbers::pi - kept.front().first) < 1e-12) {
        kept.front().first = kept.back().first - 2 * std::numbers::pi;
        kept.pop_back();
    }
    std::vector<std::array<double, 6>> arcs;
    for (const auto& [from, to] : kept) {
        if (!(bore * (to - from) > kEndViewNoLength)) continue;
        const double mid = 0.5 * (from + to);
        arcs.push_back({cx + bore * std::cos(from), cy + bore * std::sin(from), cx + bore * std::cos(mid),
                        cy + bore * std::sin(mid), cx + bore * std::cos(to), cy + bore * std::sin(to)});
    }
    return arcs;
}

}  // namespace

gh2::BoreExit gh2::TopPlateBoreExit(double w, double reach, double hub, double bore, double cx, double cy,
                                    double frame) {
    // The plate stands on the hub at y = foot beside the axis; the bore must keep off its right
    // side x = w there (corner included). A bore within the hub circle keeps clear of the plate;
    // one clear of the hub circle leaves it whole where it keeps clear of the plate too (else it is
    // none of these).
    const double foot = std::sqrt(hub * hub - w * w), apart = std::hypot(cx, cy);
    auto inside = [&](double x, double y) { return std::hypot(x - cx, y - cy) < bore; };
    if (apart > hub + bore || apart + bore < hub) {
        const double dx = std::max(std::fabs(cx) - w, 0.0), dy = std::max({foot - cy, cy - reach, 0.0});
        const bool clear = apart + bore < hub || std::hypot(dx, dy) > bore;
        BoreExit off{clear ? BoreExit::Clear : BoreExit::None, -w, foot};
        off.offHub = true;
        // Beside the hub the bore bites into the plate standing out of it: the plate's outline
        // keeps what lies outside the bore, the bore's circle (drawn whole) closes it.
        if (!clear && foot > 0 && reach > foot) {
            off.kind = BoreExit::Notched;
            off.pieces = PlateOutsideBore(w, foot, reach, bore, cx, cy);
        }
        return off;
    }
    // Over all of the plate beyond the hub (its four corners inside the bore): nothing of the
    // plate shows; the bore's arc within the hub closes the hub circle.
    if (foot > 0 && inside(w, foot) && inside(-w, foot) && inside(w, reach) && inside(-w, reach))
        return {BoreExit::Swallowed, -w, foot};
    auto span = [&](double x) {  // the bore's extent in y on the vertical x, empty where it misses it
        const double d = bore * bore - (x - cx) * (x - cx);
        return d > 0 ? std::pair{cy - std::sqrt(d), cy + std::sqrt(d)} : std::pair{1.0, -1.0};
    };
    // Any other way across the plate standing out of the hub: the plate's pieces outside the bore,
    // the bore's arcs within the disc and the plate.
    auto general = [&] {
        BoreExit cut{BoreExit::Cut, -w, foot};
        if (!(foot > 0 && reach > foot)) return BoreExit{};
        cut.pieces = PlateOutsideBore(w, foot, reach, bore, cx, cy);
        cut.arcs = BoreArcsInside(w, hub, reach, bore, cx, cy);
        return cut;
    };
    // Across the end: the first crossing in from the right corner, as the view constructs it, the
    // right side (and so the corner) clear of the bore (over it, the view drew the end and the
    // side inside the bore and the bore's arc round the wrong way).
    const double at = FirstCrossing(w - cx, reach - cy, bore);
    const auto right = span(w), left = span(-w);
    const bool overRight = right.first <= right.second && right.first < reach && right.second > foot;
    if (overRight) return general();
    if (at >= 0 && at <= frame) return {BoreExit::Frame, w - at, reach};
    if (!(foot > 0)) return {};
    if (at >= 0 && at <= 2 * w) return left.first <= foot ? BoreExit{BoreExit::EndLine, w - at, reach} : general();
    // The end whole: across the left side, the piece of it below the bore within the hub.
    if (left.first <= left.second && left.second > foot && left.second < reach && left.first <= foot)
        return {BoreExit::LeftSide, -w, left.second};
    // Clear of the plate: its left side from the end down to the hub.
    if (!(left.first <= left.second) || left.second <= foot || left.first >= reach) return {BoreExit::Clear, -w, foot};
    return general();
}

}  // namespace tivrend::ta
