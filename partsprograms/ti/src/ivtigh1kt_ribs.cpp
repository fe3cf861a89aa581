// IVTIGH1KT_VIEW27_C: the corner ribs of the front views. The two lower ribs run along the
// diagonals from the chamfers of the housing's lower corners towards the centre; the upper ones
// are their mirror images about the shaft axis, built on the top chamfers where the top is not as
// far from the axis as the underside. The rib outlines are silhouettes only; the drawn groups hold
// the visible rib lines and the inner outlines in width 2.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtigh1kt_views.h"
#include "ti_constants.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

using namespace draw2d;

// The lines through the points in turn (closed: back to the first).
std::vector<int32_t> chain(const std::vector<int32_t>& points, bool closed) {
    std::vector<int32_t> lines;
    for (size_t i = 0; i + 1 < points.size(); ++i) lines.push_back(line(points[i], points[i + 1]));
    if (closed) lines.push_back(line(points.back(), points.front()));
    return lines;
}

// The rib end rounded between its sides: fillets of the first line with the second and of the
// second with the third.
void roundEnd(const std::vector<int32_t>& lines, double radius) {
    fillet(lines[0], lines[1], radius);
    fillet(lines[1], lines[2], radius);
}

// The group's outline and its mirror image about the axis become silhouettes.
int32_t silhouettes(int32_t group, int32_t axis) {
    contourSilhouette(group);
    const int32_t mirrored = mirror(group, axis);
    contourSilhouette(mirrored);
    return mirrored;
}

}  // namespace

void IVTIGH1KT_VIEW27_C(int32_t* width, int32_t* font, int32_t* point, double* v66, double* v24, double* v39,
                        double* v18, double* v15, double* v34, double* v71, double* v16, double* v70, double* v52,
                        double* v53, double* v64, double* v33, double* v36, double* v35, double* v37, double* v61,
                        double* v56, double* v19, double* v55, double* v65) {
    const double s = std::sin(*v33 * kDegToRad);
    if (*v66 == 0) Refuse("IVTIGH1KT_VIEW27_C", "V66 = 0 leaves the mirror axis of the ribs without length");
    if (s == 0)
        Refuse("IVTIGH1KT_VIEW27_C", "the rib angle V33 = " + Num(*v33) + " has a sine of 0: the ribs collapse");
    setDefaults(*font, *width);
    const int32_t o = *point;
    const bool cut = *v70 != 0;
    const double V15 = *v15, V16 = *v16, V18 = *v18, V24 = *v24, V34 = *v34, V35 = *v35, V36 = *v36, V37 = *v37,
                 V61 = *v61;
    auto P = [o](double x, double y) { return at(o, x, y); };
    struct XY {
        double x, y;
    };
    const XY a5{(V36 / 2 - V34) * s, (-V36 / 2 - V34) * s}, a6{(-V36 / 2 - V34) * s, (V36 / 2 - V34) * s},
        a13{(V37 / 2 - V35) * s, (-V37 / 2 - V35) * s}, a14{(-V37 / 2 - V35) * s, (V37 / 2 - V35) * s},
        a17{(V34 - V36 / 2) * s, (-V34 - V36 / 2) * s}, a18{(V34 + V36 / 2) * s, (-V34 + V36 / 2) * s},
        a26{(V35 - V37 / 2) * s, (-V35 - V37 / 2) * s}, a27{(V35 + V37 / 2) * s, (-V35 + V37 / 2) * s};

    const int32_t p1 = P(0, 0), p2 = P(-*v66, 0), p3 = P(-(V24 + *v39) / 2, -V18), p4 = P(-V15, -(V24 + *v56) / 2),
                  p5 = P(a5.x, a5.y), p6 = P(a6.x, a6.y), p7 = P(a6.x - V34, a6.y - V34),
                  p8 = P(a5.x - V34, a5.y - V34);
    int32_t p9 = 0, p10 = 0, p11 = 0, p12 = 0, p24 = 0, p25 = 0;
    if (cut) {
        p9 = P(-V15, -*v71 / 2);
        p10 = P(V16, -*v71 / 2);
        p11 = P(-*v70 / 2, 0);
        p12 = P(-*v70 / 2, -V18);
    }
    const int32_t p13 = P(a13.x, a13.y), p14 = P(a14.x, a14.y), p15 = P(a14.x - V34, a14.y - V34),
                  p16 = P(a13.x - V34, a13.y - V34), p17 = P(a17.x, a17.y), p18 = P(a18.x, a18.y),
                  p19 = P(a17.x + V34, a17.y - V34), p20 = P(a18.x + 2 * V34, a18.y - 2 * V34),
                  p21 = P((V24 + *v39) / 2, -V18), p22 = P(*v52 - *v53, -*v64), p23 = P(V16, -*v64);
    if (cut) {
        p24 = P(*v70 / 2, 0);
        p25 = P(*v70 / 2, -V18);
    }
    const int32_t p26 = P(a26.x, a26.y), p27 = P(a27.x, a27.y), p28 = P(a26.x + V34, a26.y - V34),
                  p29 = P(a27.x + 2 * V34, a27.y - 2 * V34);

    // An underside at or above the lower side chamfer's end leaves no lower-left chamfer: the left
    // side meets the underside in a square corner, and the lower-left rib ends on the side (from the
    // lower side pad's upper end) or, past that corner, on the underside.
    const bool squareLow = V18 <= (V24 + *v56) / 2;
    const XY lowSideStart{-V15, -(V24 - *v56) / 2}, lowCornerAt{-V15, -V18};
    const int32_t lowCorner = squareLow ? P(lowCornerAt.x, lowCornerAt.y) : 0;
    const int32_t l1 = squareLow ? line(P(lowSideStart.x, lowSideStart.y), lowCorner) : line(p3, p4), l2 = line(p6, p7),
                  l3 = line(p5, p8), l4 = line(p5, p6);
    const int32_t l5 = cut ? line(p9, p10) : 0, l6 = cut ? line(p11, p12) : 0;
    const int32_t l7 = line(p14, p15), l8 = line(p13, p16), l9 = line(p21, p22), l10 = line(p22, p23),
                  l11 = line(p17, p19), l12 = line(p18, p20), l13 = line(p17, p18);
    const int32_t l14 = cut ? line(p24, p25) : 0;
    const int32_t l16 = line(p26, p28), l17 = line(p27, p29), axis = line(p2, p1);

    // A lower-left chamfer at the ribs' 45 degrees (its run across as long as its drop: a foot out past
    // the left side) runs beside the ribs' sides and never meets them: they leave through the side
    // or, below the chamfer's start, along it onto the underside.
    const auto alongRibs = [&](double low) {
        const double run = V15 - (V24 + *v39) / 2, drop = (V24 + *v56) / 2 - low;
        return std::fabs(run - drop) <= 1e-9 * (std::fabs(run) + std::fabs(drop) + 1);
    };
    const bool lowAlongRibs = !squareLow && alongRibs(V18);
    const int32_t q1 = lowAlongRibs ? 0 : crossing(l1, l2), q2 = lowAlongRibs ? 0 : crossing(l1, l3);
    int32_t q3 = 0, q4 = 0, q5 = 0, q6 = 0;
    if (cut) {
        q3 = crossing(l2, l5);
        q4 = crossing(l5, l4);
        q5 = crossing(l4, l6);
        q6 = crossing(l3, l6);
    }
    const int32_t q7 = lowAlongRibs ? 0 : crossing(l1, l7), q8 = lowAlongRibs ? 0 : crossing(l1, l8);
    int32_t q9 = 0, q10 = 0, q11 = 0, q12 = 0;
    if (cut) {
        q9 = crossing(l14, l11);
        q10 = crossing(l14, l13);
        q11 = crossing(l5, l13);
        q12 = crossing(l5, l12);
    }
    // A lower side that crosses the step line at or past the step edge p22 ends on it, as the upper
    // side does, and the rib meets no chamfer; so too the inner outline's lower line then.
    const double x22 = *v52 - *v53;
    const bool lowOnStep = a17.x + a17.y + *v64 >= x22;
    // A lower side (or inner line) that meets the chamfer's line past the foot's corner p21, or
    // runs away from it below the step edge (meeting it only behind its end), ends on the foot's
    // underside y = -V18 instead, the corner p21 a corner of the rib's end.
    const double x21 = (V24 + *v39) / 2;
    const auto pastFoot = [&](XY a, bool onStep) {
        const double den = (x21 - x22) - (V18 - *v64);  // x + y along the chamfer from p22 to p21
        if (onStep || den == 0) return false;
        const double u = (a.x + a.y - (x22 - *v64)) / den;
        return u > 1 || (u < 0 && !(x22 + u * (x21 - x22) > a.x));
    };
    // The inner outline's lower line lies inside the rib: crossing the step line at or past the
    // step edge it ends there where the rib's lower side does, or ends on the foot's underside.
    // An underside at or above the step V64 (a flat underside) leaves the lower step, its chamfer
    // and the feet beyond it: the lower-right rib's sides (and inner outline's) end on the
    // underside where they cross it, as the upper ones on a flat top.
    const bool flatUnder = V18 <= *v64;
    const bool lowPastFoot = !flatUnder && pastFoot(a17, lowOnStep),
               innerOnStep = (lowOnStep || lowPastFoot) && a26.x + a26.y + *v64 >= x22,
               innerPastFoot = !flatUnder && pastFoot(a26, innerOnStep);
    const int32_t under = lowPastFoot || innerPastFoot ? line(p3, p21) : 0;
    const int32_t underside = flatUnder ? line(P(0, -V18), P(V16, -V18)) : 0;
    // The sides' ends on the chamfer or the step (made when a rib ends there: a flat underside
    // takes the lower ones to the underside).
    // Under a flat underside only the upper ribs end there: on the upper step chamfer (upside down,
    // from its foot on the upper edge to the step edge) in place of the lower one.
    int32_t q13v = 0, q15v = 0, chamferUp = 0, upperFoot = 0;
    // An upper edge on the step's level leaves that chamfer no run: the ribs end on the step.
    const auto chamfer = [&] {
        if (!flatUnder) return l9;
        if (std::fmin(*v65, *v19 - V18) == *v64) return l10;
        return chamferUp ? chamferUp : chamferUp = line(upperFoot, p22);
    };
    const auto& rightChamfer = chamfer;  // the build's own chamfer argument is the left one
    const auto q13 = [&] {
        return q13v ? q13v : q13v = crossing(lowPastFoot ? under : lowOnStep ? l10 : chamfer(), l11);
    };
    if (!flatUnder) q13();
    const int32_t q14 = crossing(l10, l12);
    const auto q15 = [&] {
        return q15v ? q15v : q15v = crossing(innerPastFoot ? under : innerOnStep ? l10 : chamfer(), l16);
    };
    if (!flatUnder) q15();
    const int32_t q16 = crossing(l10, l17);

    // The upper ribs' ends. A top at V19 - V18 = V18 has the top chamfers mirror the lower ones, and
    // the upper ribs are the lower ones mirrored. A top nearer to or farther from the axis keeps the
    // chamfers' ends at the top where the lower ones meet the underside (as the models build them),
    // and the ribs mirrored from the lower chamfers would stand above a lower top or short of a
    // higher one: the upper ribs are then built as the lower ones, upside down, ending on the top
    // chamfers themselves, the upper-left one from (-V15, (V24 + V56)/2) to (-(V24 + V39)/2, V19 -
    // V18), the upper-right one from (0.98 (V24/2 + V55/2), V19 - V18) to its foot on the mirrored
    // step chamfer at the body's upper edge y = V65, and on that chamfer beyond it.
    const double top = *v19 - V18;
    const bool ownTop = top != V18, square = top <= (V24 + *v56) / 2, padGone = top <= (V24 - *v56) / 2;
    // The body's upper edge V65 above the axis lies on the top where it would lie above it, and
    // where the top lies at or below the step V64 (the upper step left out).
    const double yU = top <= *v64 ? top : std::fmin(*v65, top);
    const bool flatTop = top <= *v65 || top <= *v64;
    // A flat top at or below the step V64 leaves the upper step beyond it: the upper-right rib's
    // sides (and inner outline's) end on the top where they cross it, as the lower ones on the step.
    const bool stepAboveTop = flatTop && top <= *v64;
    struct Upper {
        int32_t left = 0, top = 0, corner = 0, right = 0, foot = 0, rightCorner = 0;
        XY leftTop{0, 0}, rightTop{0, 0}, footAt{0, 0};
    } up;
    if (ownTop) {
        // The upper step chamfer's foot on the upper edge: the lower chamfer's crossing with the
        // lower edge mirrored where both edges lie at one distance from the axis, else on the line
        // from the top pad's corner (V24 + V55)/2 on the top to the step edge, as the housing's
        // outline takes it.
        const double yL = std::fmin(*v65, V18), xTop = (V24 + *v55) / 2;
        if (yL == yU && !flatUnder) {
            const XY p21xy{(V24 + *v39) / 2, -V18};
            const double t = (V18 - yU) / (V18 - *v64);
            up.footAt = {p21xy.x + t * (x22 - p21xy.x), -yU};
        } else {
            const double t = yU == top ? 0.0 : (yU - top) / (*v64 - top);
            up.footAt = {xTop + t * (x22 - xTop), -yU};
        }
        // On a flat top the ribs' sides past the step chamfer's foot end on the top, the foot a
        // corner of their end.
        up.rightTop = flatTop ? XY{x22, -*v64} : XY{kSingle0p98 * (V24 / 2 + *v55 / 2), -top};
        // A top at or below the upper side chamfer's end leaves no chamfer: the left side meets the
        // top in a square corner, and the rib ends on the side (from the upper side pad's lower
        // end) or, past that corner, on the top.
        up.leftTop = square ? XY{-V15, -top} : XY{-(V24 + *v39) / 2, -top};
        up.corner = P(up.leftTop.x, up.leftTop.y);
        up.top = line(up.corner, P(0, -top));
        // A top that cuts the whole side pad away ends the rib on the top, inside the slant that
        // meets it there (as the housing's rules keep it).
        up.left = padGone ? up.top : line(square ? P(-V15, -(V24 - *v56) / 2) : p4, up.corner);
        up.foot = upperFoot = P(up.footAt.x, up.footAt.y);
        if (!flatTop) {
            up.rightCorner = P(up.rightTop.x, up.rightTop.y);
            up.right = line(up.rightCorner, up.foot);
        }
    }
    // Where a left rib side along (1, 1) through a meets the upper-left chamfer (upside down): past
    // the chamfer's end at the top, it ends on the top instead.
    const XY chamferStart{-V15, square ? -(V24 - *v56) / 2 : -(V24 + *v56) / 2};
    // Whether a side along (1, 1) through a meets the line from b to e beyond e.
    const auto pastEnd = [](XY b, XY e, XY a) {
        const double dx = e.x - b.x, dy = e.y - b.y, den = dx - dy;  // side direction (1, 1)
        if (den == 0) return false;
        const double u = ((a.x - b.x) - (a.y - b.y)) / den;  // b + u (e - b) on the side's line
        return b.y + u * dy < e.y;
    };
    const auto pastLeftChamfer = [&](XY a) { return padGone || pastEnd(chamferStart, up.leftTop, a); };
    // Where a left rib side along (1, 1) through a meets the left side above the chamfer's start p4
    // (a long flat chamfer, V56 near V18 or the top): it leaves the body through the side and ends
    // there, p4 a corner of the rib's end. Without a chamfer the rib's line is the side already.
    const auto pastSideStart = [&](XY a, bool squareEnd) { return !squareEnd && a.y - a.x - V15 > -(V24 + *v56) / 2; };
    int32_t leftSideLine = 0, alongUnderLine = 0;
    const auto leftSide = [&] { return leftSideLine ? leftSideLine : leftSideLine = line(p4, P(-V15, 0)); };
    const auto alongUnder = [&] { return alongUnderLine ? alongUnderLine : alongUnderLine = line(p3, P(0, -V18)); };
    const int32_t lowUnder = squareLow ? line(lowCorner, P(0, -V18)) : 0;
    const auto pastLowCorner = [&](XY a) { return squareLow && pastEnd(lowSideStart, lowCornerAt, a); };
    // Where a rib side along the diagonal direction (d, -d) from a meets the upper-right chamfer
    // (upside down): on it when it crosses the chamfer's line farther from the axis than its foot.
    const auto onUpperChamfer = [&](XY a) {
        const XY b = up.rightTop, f = up.footAt;
        const double dx = f.x - b.x, dy = f.y - b.y, den = dx + dy;  // side direction (1, -1)
        if (den == 0) return false;
        const double u = ((a.x - b.x) + (a.y - b.y)) / den;  // b + u (f - b) on the side's line
        return b.y + u * dy < f.y;
    };
    // Whether that crossing lies past the chamfer's end at the top: the side then ends on the top,
    // the chamfer's end a corner of the rib's end.
    const auto pastUpperChamfer = [&](XY a) {
        if (flatTop) return true;
        const XY b = up.rightTop, f = up.footAt;
        const double dx = f.x - b.x, dy = f.y - b.y, den = dx + dy;
        if (den == 0) return false;
        return ((a.x - b.x) + (a.y - b.y)) / den < 0;
    };

    // The central region's edges cut each rib end where they cross it: the rib's outline, from its
    // outer end (on the chamfer, the side or the top) along one side round its end corners and back
    // along the other side, is clipped to the half-planes outside the region. An edge that misses
    // the outline leaves its corners whole; an edge that passes beyond a corner cuts the side, and
    // one that passes beyond the outer end (a rib short of the region's edge) cuts the outer end
    // too. The points come back in order round the outline, each a given point or the crossing of
    // the two lines it lies on.
    struct Line {
        int32_t id;
        XY p, d;
    };
    struct Cut {
        Line line;
        double sign;  // outside the region: sign * (x or y - edge) >= 0 on the line's normal
        bool vertical;
    };
    std::map<std::pair<int32_t, int32_t>, int32_t> crossings;
    const auto known = [&](int32_t a, int32_t b, int32_t q) { crossings[{std::min(a, b), std::max(a, b)}] = q; };
    const auto crossingOf = [&](int32_t a, int32_t b) {
        const auto key = std::make_pair(std::min(a, b), std::max(a, b));
        const auto it = crossings.find(key);
        if (it != crossings.end()) return it->second;
        return crossings[key] = crossing(a, b);
    };
    const auto meet = [](const Line& a, const Line& b) {
        const double den = a.d.x * b.d.y - a.d.y * b.d.x;
        const double t = ((b.p.x - a.p.x) * b.d.y - (b.p.y - a.p.y) * b.d.x) / den;
        return XY{a.p.x + t * a.d.x, a.p.y + t * a.d.y};
    };
    // A corner of the outline and the line of its edge to the next corner (none: an edge of the
    // outer end, taken through its corners).
    struct Corner {
        int32_t id;
        const Line* edge;
    };
    struct Clipped {
        std::vector<int32_t> closed, open;  // the outline; its edges but the outer end's, in order
    };
    const double far = 1e3 * (std::fabs(V34) + std::fabs(V15) + std::fabs(V16) + std::fabs(V18) + 1);
    const auto clipEnd = [&](const std::vector<Corner>& outline, const Cut& first, const Cut& second) {
        struct Vertex {
            XY at;
            int32_t id;
            Line edge;   // to the next vertex
            bool outer;  // that edge on the outer end
        };
        std::vector<Vertex> pts;
        for (const Corner& c : outline) {
            const auto [x, y] = offsetFrom(c.id, o);
            pts.push_back({{x, y}, c.id, c.edge ? *c.edge : Line{0, {x, y}, {0, 0}}, c.edge == nullptr});
        }
        for (size_t i = 0; i < pts.size(); ++i) {
            if (!pts[i].outer) continue;
            const XY& n = pts[(i + 1) % pts.size()].at;
            pts[i].edge.d = {n.x - pts[i].at.x, n.y - pts[i].at.y};
        }
        for (const Cut* c : {&first, &second}) {
            const auto outside = [&](XY q) {
                const double off = c->vertical ? q.x - c->line.p.x : q.y - c->line.p.y;
                return c->sign * off > 1e-9 * far;
            };
            const auto on = [&](const Vertex& u, bool outer) {
                const XY q = meet(u.edge, c->line);
                const int32_t id = u.outer ? P(q.x, q.y) : crossingOf(u.edge.id, c->line.id);
                return Vertex{q, id, outer ? u.edge : c->line, outer && u.outer};
            };
            std::vector<Vertex> out;
            for (size_t i = 0; i < pts.size(); ++i) {
                const Vertex &u = pts[(i + pts.size() - 1) % pts.size()], &w = pts[i];
                const bool ou = outside(u.at), ow = outside(w.at);
                if (!ou && !ow) {
                    out.push_back(w);
                } else if (!ou) {
                    out.push_back(on(u, false));
                } else if (!ow) {
                    out.push_back(on(u, true));
                    out.push_back(w);
                }
            }
            pts = out;
        }
        Clipped result;
        std::vector<const Vertex*> kept;
        for (const Vertex& q : pts) {
            if (!kept.empty() && std::hypot(q.at.x - kept.back()->at.x, q.at.y - kept.back()->at.y) <= 1e-9 * far)
                continue;
            kept.push_back(&q);
        }
        while (kept.size() > 1 &&
               std::hypot(kept.back()->at.x - kept.front()->at.x, kept.back()->at.y - kept.front()->at.y) <= 1e-9 * far)
            kept.pop_back();
        // Round from the outline's first corner where it stays.
        for (size_t i = 0; i < kept.size(); ++i)
            if (kept[i]->id == outline.front().id) {
                std::rotate(kept.begin(), kept.begin() + i, kept.end());
                break;
            }
        for (const Vertex* q : kept) result.closed.push_back(q->id);
        // The open chain: from the end of the outer end's edges on round the others.
        size_t start = 0;
        for (size_t i = 0; i < kept.size(); ++i)
            if (kept[(i + kept.size() - 1) % kept.size()]->outer && !kept[i]->outer) start = i;
        for (size_t k = 0; k < kept.size(); ++k) {
            const Vertex* q = kept[(start + k) % kept.size()];
            result.open.push_back(q->id);
            if (q->outer) break;
        }
        return result;
    };
    Line side3{}, end4{}, side2{}, side12{}, end13{}, side11{};
    Cut left{}, right{}, below{};
    if (cut) {
        known(l2, l5, q3);
        known(l5, l4, q4);
        known(l4, l6, q5);
        known(l3, l6, q6);
        known(l14, l11, q9);
        known(l14, l13, q10);
        known(l5, l13, q11);
        known(l5, l12, q12);
        side3 = {l3, a5, {1, 1}};
        end4 = {l4, a5, {a6.x - a5.x, a6.y - a5.y}};
        side2 = {l2, a6, {1, 1}};
        side12 = {l12, a18, {1, -1}};
        end13 = {l13, a18, {a17.x - a18.x, a17.y - a18.y}};
        side11 = {l11, a17, {1, -1}};
        left = {{l6, {-*v70 / 2, 0}, {0, 1}}, 1, true};
        right = {{l14, {*v70 / 2, 0}, {0, 1}}, -1, true};
        below = {{l5, {0, -*v71 / 2}, {1, 0}}, 1, false};
    }

    // The two lower ribs (and, upside down, the upper ones) on their chamfer lines: the lower-left rib
    // closed on the chamfer, the lower-right one on the chamfer and the step, the inner outlines in
    // width 2 and the visible lines of the lower-left rib. Built with the mirror, each outline's
    // mirror image becomes a silhouette too and the drawn groups' mirror images are drawn.
    struct Ribs {
        int32_t g1, g2, g3, g4, m2 = 0, m3 = 0, m4 = 0;
    };
    const auto build = [&](int32_t chamfer, const Upper* upper, bool mirrored) {
        Ribs out{};
        // The upper-left rib's sides (and inner outline's) on the chamfer, or past its end on the top.
        const bool squareEnd = upper ? square : squareLow, along = upper ? !square && alongRibs(top) : lowAlongRibs;
        // The line of the outer end that a left side through the point meets.
        const auto leftOuter = [&](XY through) {
            if (pastSideStart(through, squareEnd)) return leftSide();
            if (!upper && along) return alongUnder();
            if (!upper) return pastLowCorner(through) ? lowUnder : chamfer;
            return pastLeftChamfer(through) || along ? upper->top : chamfer;
        };
        const auto leftEnd = [&](int32_t side, XY through, int32_t lowerEnd) {
            const bool onChamfer = !upper && !along && !pastSideStart(through, squareEnd) && !pastLowCorner(through);
            return onChamfer ? lowerEnd : crossing(leftOuter(through), side);
        };
        const int32_t c1 = leftEnd(l2, a6, q1), c2 = leftEnd(l3, a5, q2);
        const int32_t c7 = leftEnd(l7, a14, q7), c8 = leftEnd(l8, a13, q8);
        // A rib whose outer side ends on the top and whose inner side on the chamfer closes round
        // the chamfer's end.
        const bool leftCorner =
            upper ? pastLeftChamfer(a5) && !pastLeftChamfer(a6) : pastLowCorner(a5) && !pastLowCorner(a6);
        const int32_t cornerId = upper ? upper->corner : lowCorner;
        // The end's corners after c1, in order round the outline: the chamfer's start where the outer
        // side leaves through the left side, the chamfer's far end where the inner side passes it.
        std::vector<int32_t> corners;
        if (pastSideStart(a6, squareEnd) && !pastSideStart(a5, squareEnd)) {
            corners.push_back(p4);
            if (along) corners.push_back(upper ? upper->corner : p3);
        }
        if (leftCorner) corners.push_back(cornerId);
        const bool onTop = upper && stepAboveTop, onUnder = !upper && flatUnder, onStep = lowOnStep || onTop || onUnder;
        const bool rightUp = upper && !onTop && !lowOnStep && onUpperChamfer(a17),
                   innerUp = upper && !onTop && !innerOnStep && onUpperChamfer(a26);
        const bool rightTop = rightUp && pastUpperChamfer(a17), innerTop = innerUp && pastUpperChamfer(a26);
        const int32_t c13 = onTop     ? crossing(upper->top, l11)
                            : onUnder ? crossing(underside, l11)
                            : rightUp ? crossing(rightTop ? upper->top : upper->right, l11)
                                      : q13(),
                      c15 = onTop     ? crossing(upper->top, l16)
                            : onUnder ? crossing(underside, l16)
                            : innerUp ? crossing(innerTop ? upper->top : upper->right, l16)
                                      : q15();
        // The lines of the outer end that the right inner outline's sides meet.
        const int32_t innerOuter = onTop           ? upper->top
                                   : onUnder       ? underside
                                   : innerUp       ? (innerTop ? upper->top : upper->right)
                                   : innerPastFoot ? under
                                   : innerOnStep   ? l10
                                                   : rightChamfer(),
                      innerEndOuter = onTop     ? upper->top
                                      : onUnder ? underside
                                                : l10;
        const int32_t e14 = onTop     ? crossing(upper->top, l12)
                            : onUnder ? crossing(underside, l12)
                                      : q14,
                      e16 = onTop     ? crossing(upper->top, l17)
                            : onUnder ? crossing(underside, l17)
                                      : q16;
        // The lower-right rib's corner on the chamfer: the step edge, and the upper chamfer's foot
        // before it where the rib ends on that chamfer (its end at the top before that where the
        // rib's side ends on the top).
        const auto withCorner = [&](std::vector<int32_t> points) {
            if (rightTop && !flatTop) points.push_back(upper->rightCorner);
            if (rightUp) points.push_back(upper->foot);
            if (lowPastFoot && !rightUp) points.push_back(p21);
            points.push_back(p22);
            return points;
        };

        const auto joined = [](std::vector<int32_t> points, const std::vector<int32_t>& more) {
            points.insert(points.end(), more.begin(), more.end());
            return points;
        };
        // The left rib's outline round its cut end: the outer end's corners (or from c1), c2, along the
        // inner side round the end and back along the outer side to c1.
        Clipped leftCut;
        if (cut) {
            std::vector<Corner> outline;
            if (corners.empty()) outline.push_back({c1, nullptr});
            for (int32_t c : corners) outline.push_back({c, nullptr});
            outline.insert(outline.end(), {{c2, &side3}, {p5, &end4}, {p6, &side2}});
            if (!corners.empty()) outline.push_back({c1, nullptr});
            leftCut = clipEnd(outline, left, below);
        }
        // The right rib's outline: c13, the outer end's corners to the other side's end, along that
        // side round the end and back along the first side to c13. (Both made before the groups open:
        // the crossings they make are no members of them.)
        Clipped rightCut;
        if (cut) {
            std::vector<Corner> outline;
            for (int32_t c : onStep ? std::vector<int32_t>{c13} : withCorner({c13})) outline.push_back({c, nullptr});
            outline.insert(outline.end(), {{onStep ? e14 : q14, &side12}, {p18, &end13}, {p17, &side11}});
            rightCut = clipEnd(outline, below, right);
        }
        // A rib within the central region (short of a top inside it) is cut away whole: its groups are
        // not made (0).
        const bool leftStays = !cut || leftCut.closed.size() > 2, rightStays = !cut || rightCut.closed.size() > 2;
        if (leftStays) {
            out.g1 = openGroup();
            if (cut) {
                chain(leftCut.closed, true);
            } else {
                roundEnd(chain(joined({c2, p5, p6, c1}, corners), true), V61);
            }
            closeGroup(out.g1);
            if (mirrored) silhouettes(out.g1, axis);
        }

        if (rightStays) {
            out.g2 = openGroup();
            if (cut) {
                chain(rightCut.closed, true);
            } else if (onStep) {
                roundEnd(chain({e14, p18, p17, c13}, true), V61);
            } else {
                roundEnd(chain(withCorner({q14, p18, p17, c13}), true), V61);
            }
            closeGroup(out.g2);
            if (mirrored) out.m2 = silhouettes(out.g2, axis);
        }

        // An inner outline reaches from its ends on the outer end (a, d) round its end corners (b, c).
        // Where a side's end corner lies at or beyond its outer end (an inner outline longer than the
        // rib reaches, past a low top, the underside or a chamfer), that side lies outside the body:
        // the outline ends where its end line crosses that outer line, and is left out where both
        // sides do.
        struct Inner {
            std::vector<int32_t> points;
            bool rounded = true;  // a cut outline's one end corner, beside an end line longer than its fillet
        };
        const auto inner = [&](int32_t a, int32_t b, int32_t c, int32_t d, XY outward, int32_t outerA, int32_t outerD) {
            const auto within = [&](int32_t end, int32_t corner) {
                const auto [ex, ey] = offsetFrom(end, o);
                const auto [cx, cy] = offsetFrom(corner, o);
                return (ex - cx) * outward.x + (ey - cy) * outward.y > 0;
            };
            const bool keepA = within(a, b), keepD = within(d, c);
            if (keepA && keepD) return Inner{{a, b, c, d}};
            if (!keepA && !keepD) return Inner{};
            const auto longer = [&](int32_t p, int32_t q) {
                const auto [px, py] = offsetFrom(p, o);
                const auto [qx, qy] = offsetFrom(q, o);
                return std::hypot(px - qx, py - qy) > V61;
            };
            const int32_t endLine = line(b, c);
            if (keepA) {
                const int32_t x = crossing(endLine, outerD);
                return Inner{{a, b, x}, longer(b, x)};
            }
            const int32_t x = crossing(endLine, outerA);
            return Inner{{x, c, d}, longer(c, x)};
        };
        const Inner leftInner = inner(c8, p13, p14, c7, {-1, -1}, leftOuter(a13), leftOuter(a14)),
                    rightInner = inner(e16, p27, p26, c15, {1, -1}, innerEndOuter, innerOuter);
        const auto roundInner = [&](const Inner& in, const std::vector<int32_t>& lines) {
            if (in.points.size() == 4) return roundEnd(lines, V61);
            if (in.points.size() == 3 && in.rounded) fillet(lines[0], lines[1], V61);
        };
        out.g3 = openGroup();
        setDefaultWidth(2);
        const std::vector<int32_t> left = chain(leftInner.points, false), right = chain(rightInner.points, false);
        roundInner(leftInner, left);
        roundInner(rightInner, right);
        setDefaultWidth(*width);
        closeGroup(out.g3);
        if (mirrored) out.m3 = mirror(out.g3, axis);

        if (!leftStays) return out;
        out.g4 = openGroup();
        if (cut)
            chain(leftCut.open, false);
        else
            roundEnd(chain({c2, p5, p6, c1}, false), V61);
        closeGroup(out.g4);
        if (mirrored) out.m4 = mirror(out.g4, axis);
        return out;
    };

    if (!ownTop) {
        const Ribs lower = build(l1, nullptr, true);
        fixAll({lower.g2, lower.m2, lower.g3, lower.m3, lower.g4, lower.m4});
        return;
    }
    const Ribs lower = build(l1, nullptr, false);
    if (lower.g1) contourSilhouette(lower.g1);
    if (lower.g2) contourSilhouette(lower.g2);
    const Ribs upper = build(up.left, &up, false);
    const auto mirrored = [&](int32_t group) { return group ? mirror(group, axis) : 0; };
    const int32_t m1 = mirrored(upper.g1), m2 = mirrored(upper.g2), m3 = mirror(upper.g3, axis),
                  m4 = mirrored(upper.g4);
    if (m1) contourSilhouette(m1);
    if (m2) contourSilhouette(m2);
    fixAll({lower.g2, m2, lower.g3, m3, lower.g4, m4});
}

}  // namespace tivrend::ti
