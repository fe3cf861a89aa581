// IVSYFL5KT1's slots where they run out of the top plate: an outer end reaching the corner circle
// V11 opens the slot through the corner arc, an inner end reaching the bore V12 ends it on the
// spigot that fills the bore; both at once cut the plate into four pieces. The outlines are built
// here in the plate's own coordinates (its centre the origin, the slots on the diagonals) as lines
// and arcs through three points, for the end views and the model alike.
#include <cmath>

#include "fl5.h"

namespace tivrend::sy {

namespace {

constexpr double kDegree = M_PI / 180;

struct Plate {
    double r11, r12, r14, r18, w, h;
    bool round;
    explicit Plate(const Fl5SlotSizes& s)
        : r11(s.V11 / 2), r12(s.V12 / 2), r14(s.V14 / 2), r18(s.V18 / 2), w(s.V17 / 2), h(s.V32 / 2),
          round(Fl5TopPlateRound(s.V11, s.V32)) {}
};

// A point of the slot on the diagonal at the angle t (degrees): s along it, l across it (towards
// the larger angle).
Fl5Point slotPoint(double t, double s, double l) {
    const double c = std::cos(t * kDegree), n = std::sin(t * kDegree);
    return {s * c - l * n, s * n + l * c};
}
Fl5Point onCircle(double r, double t) { return {r * std::cos(t * kDegree), r * std::sin(t * kDegree)}; }
double angleOf(Fl5Point p) { return std::atan2(p.y, p.x) / kDegree; }
Fl5Segment lineOf(Fl5Point a, Fl5Point b) { return {a, a, b, false}; }
// The arc of the circle r about the origin from a to b through the angle halfway (b's angle taken
// within half a turn of a's).
Fl5Segment circleArc(double r, Fl5Point a, Fl5Point b) {
    const double ta = angleOf(a);
    double tb = angleOf(b);
    while (tb - ta > 180) tb -= 360;
    while (tb - ta < -180) tb += 360;
    return {a, onCircle(r, (ta + tb) / 2), b, true};
}
Fl5Segment reversed(const Fl5Segment& g) { return {g.b, g.m, g.a, g.arc}; }

// Where the slot's end circle about s = c (radius w) crosses the circle r about the axis, on the
// side `side`, and the end circle's point halfway from its wall end (c, side w) to there.
struct EndCrossing {
    Fl5Point at, half;
};
EndCrossing endCrossing(const Plate& p, double t, double c, double r, double side) {
    const double s = (r * r - p.w * p.w + c * c) / (2 * c), l = std::sqrt(std::max(0.0, r * r - s * s));
    const double phi = std::atan2(l, s - c), mid = (M_PI / 2 + phi) / 2;
    return {slotPoint(t, s, side * l), slotPoint(t, c + p.w * std::cos(mid), side * p.w * std::sin(mid))};
}

// One wall of the slot at t on the side `side` (+1 towards the larger angle), from its inner end
// to its outer end: from the bore's circle (or the inner end circle's wall point) out to the
// corner circle (or the outer end circle's wall point). Where an end circle, not the wall,
// crosses the circle there, the wall ends at the end circle and the arc to the crossing follows.
std::vector<Fl5Segment> slotWall(const Plate& p, const Fl5SlotEnds& e, double t, double side) {
    std::vector<Fl5Segment> out;
    Fl5Point from = slotPoint(t, p.r18, side * p.w);
    if (e.innerOnBore) {
        if (p.r18 * p.r18 + p.w * p.w <= p.r12 * p.r12) {
            from = slotPoint(t, std::sqrt(p.r12 * p.r12 - p.w * p.w), side * p.w);
        } else {
            const EndCrossing x = endCrossing(p, t, p.r18, p.r12, side);
            out.push_back({x.at, x.half, from, true});
        }
    }
    if (!e.outerOpen) {
        out.push_back(lineOf(from, slotPoint(t, p.r14, side * p.w)));
        return out;
    }
    if (p.r14 * p.r14 + p.w * p.w >= p.r11 * p.r11) {
        out.push_back(lineOf(from, slotPoint(t, std::sqrt(p.r11 * p.r11 - p.w * p.w), side * p.w)));
        return out;
    }
    const Fl5Point end = slotPoint(t, p.r14, side * p.w);
    const EndCrossing x = endCrossing(p, t, p.r14, p.r11, side);
    out.push_back(lineOf(from, end));
    out.push_back({end, x.half, x.at, true});
    return out;
}

Fl5Point firstOf(const std::vector<Fl5Segment>& g) { return g.front().a; }
Fl5Point lastOf(const std::vector<Fl5Segment>& g) { return g.back().b; }
void append(std::vector<Fl5Segment>& to, const std::vector<Fl5Segment>& g) { to.insert(to.end(), g.begin(), g.end()); }
void appendReversed(std::vector<Fl5Segment>& to, const std::vector<Fl5Segment>& g) {
    for (auto it = g.rbegin(); it != g.rend(); ++it) to.push_back(reversed(*it));
}

// The plate's edge from a (past the slot at t) to b (before the slot at t + 90): the corner
// circle alone on the round plate, else the corner arc to the straight edge between the corners,
// the edge, and the next corner's arc.
void outerRun(std::vector<Fl5Segment>& to, const Plate& p, double t, Fl5Point a, Fl5Point b) {
    if (p.round) {
        to.push_back(circleArc(p.r11, a, b));
        return;
    }
    const double half = 45 - std::atan2(std::sqrt(p.r11 * p.r11 - p.h * p.h), p.h) / kDegree;
    const Fl5Point c1 = onCircle(p.r11, t + half), c2 = onCircle(p.r11, t + 90 - half);
    to.push_back(circleArc(p.r11, a, c1));
    to.push_back(lineOf(c1, c2));
    to.push_back(circleArc(p.r11, c2, b));
}

// The inner end closed: its end circle from the wall on the side -1 to the one on +1.
Fl5Segment innerEnd(const Plate& p, double t) {
    return {slotPoint(t, p.r18, -p.w), slotPoint(t, p.r18 - p.w, 0), slotPoint(t, p.r18, p.w), true};
}
Fl5Segment outerEnd(const Plate& p, double t) {
    return {slotPoint(t, p.r14, -p.w), slotPoint(t, p.r14 + p.w, 0), slotPoint(t, p.r14, p.w), true};
}

}  // namespace

Fl5SlotEnds Fl5SlotEndsOf(const Fl5SlotSizes& s) { return {s.V14 + s.V17 >= s.V11, s.V18 - s.V17 <= s.V12}; }

std::vector<std::vector<Fl5Segment>> Fl5SlotLoops(const Fl5SlotSizes& s, bool boreFilled) {
    const Plate p(s);
    const Fl5SlotEnds e = Fl5SlotEndsOf(s);
    std::vector<std::vector<Fl5Segment>> loops;
    const double slots[] = {45, 135, 225, 315};
    if (e.outerOpen && (!e.innerOnBore || boreFilled)) {
        // One outline: into each slot along its wall on the side -1, across its inner end (or the
        // bore), out along the side +1, and on along the plate's edge to the next slot.
        // An inner end whose walls start at or past the corner circle leaves the slot no walls: its
        // end circle alone notches the plate's edge, from one crossing of the corner circle to the
        // other.
        const bool wallsGone = !e.innerOnBore && p.r18 * p.r18 + p.w * p.w >= p.r11 * p.r11;
        const auto opening = [&](double t, double side) {
            return wallsGone ? endCrossing(p, t, p.r18, p.r11, side).at : lastOf(slotWall(p, e, t, side));
        };
        std::vector<Fl5Segment> loop;
        for (double t : slots) {
            if (wallsGone) {
                loop.push_back({opening(t, -1), slotPoint(t, p.r18 - p.w, 0), opening(t, 1), true});
            } else {
                const auto in = slotWall(p, e, t, -1), out = slotWall(p, e, t, 1);
                appendReversed(loop, in);
                if (e.innerOnBore)
                    loop.push_back({firstOf(in), onCircle(p.r12, t), firstOf(out), true});
                else
                    loop.push_back(innerEnd(p, t));
                append(loop, out);
            }
            outerRun(loop, p, t, opening(t, 1), opening(t + 90, -1));
        }
        loops.push_back(loop);
        return loops;
    }
    if (e.outerOpen) {
        // Four pieces between neighbouring slots, each closed along the bore.
        for (double t : slots) {
            const auto out = slotWall(p, e, t, 1), in = slotWall(p, e, t + 90, -1);
            std::vector<Fl5Segment> loop = out;
            outerRun(loop, p, t, lastOf(out), lastOf(in));
            appendReversed(loop, in);
            loop.push_back(circleArc(p.r12, firstOf(in), firstOf(out)));
            loops.push_back(loop);
        }
        return loops;
    }
    // The outer ends closed, the inner ones on the bore: each slot a hole ending on the spigot
    // (bore filled), or the bore and the slots one hole.
    std::vector<Fl5Segment> hole;
    for (double t : slots) {
        const auto in = slotWall(p, e, t, -1), out = slotWall(p, e, t, 1);
        std::vector<Fl5Segment> slot = in;
        slot.push_back(outerEnd(p, t));
        appendReversed(slot, out);
        if (boreFilled) {
            slot.push_back({firstOf(out), onCircle(p.r12, t), firstOf(in), true});
            loops.push_back(slot);
        } else {
            append(hole, slot);
            hole.push_back(circleArc(p.r12, firstOf(out), firstOf(slotWall(p, e, t + 90, -1))));
        }
    }
    if (!boreFilled) loops.push_back(hole);
    return loops;
}

}  // namespace tivrend::sy
