#include "to_notched_face.h"

#include <algorithm>
#include <cmath>

#include "draw2d.h"
#include "ivtoan1_root.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::to {

namespace {

constexpr double kTurn = 6.283185307179586;

// A stretch [from, to] of a parameter: an angle counter-clockwise or a length along a line.
struct Stretch {
    double from, to;
};

// The stretches less [a, b].
std::vector<Stretch> without(const std::vector<Stretch>& spans, double a, double b) {
    std::vector<Stretch> left;
    for (const Stretch& s : spans) {
        if (b <= s.from || a >= s.to) {
            left.push_back(s);
            continue;
        }
        if (a > s.from) left.push_back({s.from, a});
        if (b < s.to) left.push_back({b, s.to});
    }
    return left;
}

// The stretches less the angles [a, b] (b - a below a turn), the angles taken modulo a turn.
std::vector<Stretch> withoutAngles(const std::vector<Stretch>& spans, double a, double b) {
    std::vector<Stretch> left = spans;
    for (double k : {-2.0, -1.0, 0.0, 1.0, 2.0}) left = without(left, a + k * kTurn, b + k * kTurn);
    return left;
}

bool insideFace(const FlangeFace& face, double x, double y) {
    return std::hypot(x, y) < face.R && (!face.flattened() || y > -face.flat);
}

// The angles about the hole's centre where it crosses the face's edge.
std::vector<double> edgeCrossings(const FaceHole& h, const FlangeFace& face) {
    std::vector<double> angles;
    const double d = std::hypot(h.x, h.y);
    if (d > std::fabs(face.R - h.r) && d < face.R + h.r) {
        const double a = std::atan2(h.y, h.x);
        const double b = std::acos(std::clamp((face.R * face.R + d * d - h.r * h.r) / (2 * face.R * d), -1.0, 1.0));
        for (double t : {a - b, a + b})
            angles.push_back(std::atan2(face.R * std::sin(t) - h.y, face.R * std::cos(t) - h.x));
    }
    const double dy = -face.flat - h.y;
    if (face.flattened() && std::fabs(dy) < h.r) {
        const double s = std::sqrt(h.r * h.r - dy * dy);
        for (double x : {-s, s}) angles.push_back(std::atan2(dy, x));
    }
    for (double& t : angles)
        if (t < 0) t += kTurn;
    std::sort(angles.begin(), angles.end());
    return angles;
}

}  // namespace

std::vector<std::pair<double, double>> EdgeLeft(const FlangeFace& face, const std::vector<FaceHole>& holes, double from,
                                                double to) {
    const double R = face.R;
    std::vector<Stretch> arcs = {{from, to}};
    for (const FaceHole& h : holes) {
        if (HoleWithinFace(h, face, false)) continue;
        const double d = std::hypot(h.x, h.y);
        if (d > std::fabs(R - h.r) && d < R + h.r) {
            const int chipped = ChippedCorner(h, face);
            // Taken in [0, a turn) beside the flat's left end, near its right end in (-a half turn, 0).
            const double a = std::atan2(h.y, h.x) + (chipped < 0 && h.y < 0 ? kTurn : 0);
            const double b = std::acos(std::clamp((R * R + d * d - h.r * h.r) / (2 * R * d), -1.0, 1.0));
            // A chip the hole parts from the face goes with it, the circle up to the flat's end.
            const double end = std::asin(std::clamp(face.flat / R, -1.0, 1.0));
            arcs = withoutAngles(arcs, chipped > 0 ? -end : a - b, chipped < 0 ? kTurn / 2 + end : a + b);
        }
    }
    std::vector<std::pair<double, double>> left;
    for (const Stretch& s : arcs) left.emplace_back(s.from, s.to);
    return left;
}

std::vector<std::pair<double, double>> ChordLeft(const FlangeFace& face, const std::vector<FaceHole>& holes) {
    const double R = face.R, c = -face.flat, half = std::sqrt(std::max(0.0, R * R - c * c));
    std::vector<Stretch> chord = {{-half, half}};
    for (const FaceHole& h : holes) {
        if (HoleWithinFace(h, face, false) || !(std::fabs(c - h.y) < h.r)) continue;
        const double s = std::sqrt(h.r * h.r - (c - h.y) * (c - h.y));
        const int chipped = ChippedCorner(h, face);
        chord = without(chord, chipped < 0 ? -half : h.x - s, chipped > 0 ? half : h.x + s);
    }
    std::vector<std::pair<double, double>> left;
    for (const Stretch& s : chord) left.emplace_back(s.from, s.to);
    return left;
}

NotchedFace::NotchedFace(int32_t P, const FlangeFace& face, const std::vector<FaceHole>& holes) {
    const double R = face.R, c = -face.flat;
    const bool flat = face.flattened();
    const double half = flat ? std::sqrt(R * R - c * c) : 0;
    // The circle from the chord's right end counter-clockwise to its left end, or all round.
    const double start = flat ? std::atan2(c, half) : 0;
    double end = flat ? std::atan2(c, -half) + (c < 0 ? kTurn : 0) : kTurn;
    if (flat && end < start) end += kTurn;
    const auto arcs = EdgeLeft(face, holes, start, end);
    const auto chord = flat ? ChordLeft(face, holes) : std::vector<std::pair<double, double>>{};
    const double least = kKernelTolerance;
    const int32_t N = draw2d::normalAt(P);
    auto on = [&](double r, double cx, double cy, double t) {
        return draw2d::at(P, cx + r * std::cos(t), cy + r * std::sin(t));
    };
    // A round face whose edge no hole crosses (the holes past it lie wholly beyond it) is the whole
    // circle.
    if (!flat && arcs.size() == 1 && arcs[0].second - arcs[0].first >= kTurn)
        pieces_.push_back({R, 0, 0, N, true});
    else
        for (const auto& [from, to] : arcs)
            if ((to - from) * R > least) pieces_.push_back({R, on(R, 0, 0, from), on(R, 0, 0, to), N});
    for (const auto& [from, to] : chord)
        if (to - from > least) pieces_.push_back({0, draw2d::at(P, from, c), draw2d::at(P, to, c), 0});
    notchesFrom_ = pieces_.size();
    // Each notch: the stretches of the hole's circle between its crossings that lie within the face.
    for (const FaceHole& h : holes) {
        if (HoleWithinFace(h, face, false)) continue;
        const std::vector<double> cuts = edgeCrossings(h, face);
        const int32_t centre = draw2d::at(P, h.x, h.y), Nh = draw2d::normalAt(centre);
        const int chipped = ChippedCorner(h, face);
        for (size_t i = 0; i < cuts.size(); ++i) {
            const double a = cuts[i], b = i + 1 < cuts.size() ? cuts[i + 1] : cuts[0] + kTurn;
            const double mid = (a + b) / 2;
            if ((b - a) * h.r <= least || !insideFace(face, h.x + h.r * std::cos(mid), h.y + h.r * std::sin(mid)))
                continue;
            // The arc that bounds a chip the hole parts from the face goes with the chip: it runs
            // from the hole's crossing of the flat nearer the flat's end to its crossing of the circle
            // nearer it, its middle towards the end.
            if (chipped != 0 && chipped * std::cos(mid) > 0 && std::sin(mid) < 0) continue;
            pieces_.push_back({h.r, on(h.r, h.x, h.y, a), on(h.r, h.x, h.y, b), Nh});
        }
    }
}

void NotchedFace::draw() const { drawFrom(0); }

void NotchedFace::drawNotches() const { drawFrom(notchesFrom_); }

void NotchedFace::drawFrom(size_t first) const {
    for (size_t i = first; i < pieces_.size(); ++i)
        if (const Piece& p = pieces_[i]; p.whole)
            draw2d::circle(p.radius, p.normal);
        else if (p.radius > 0)
            draw2d::arc(p.radius, p.from, p.to, p.normal);
        else
            draw2d::line(p.from, p.to);
}

void FaceThreadEnds(bool notched, int32_t first, int32_t P, int count, double step, double dn, int32_t width,
                    int32_t font, const std::vector<FaceHole>& ring, const FlangeFace& face) {
    double dc = kSingle0p8 * dn, thread = dn;
    int32_t mode = 0, lineWidth = 2, hole = first, ww = width, ff = font, end = 0;
    std::vector<int32_t> holes;
    if (!notched) {
        THREAD_END_VIEW(&hole, &dc, &thread, &mode, &ff, &ww, &lineWidth, &end);
        holes = {end};
        for (int i = 1; i < count; ++i) holes.push_back(TurnedCopy(holes.back(), P, step));
    } else {
        for (const FaceHole& h : ring) {
            if (!HoleWithinFace(h, face, false)) continue;
            hole = draw2d::at(P, h.x, h.y);
            THREAD_END_VIEW(&hole, &dc, &thread, &mode, &ff, &ww, &lineWidth, &end);
            holes.push_back(end);
        }
    }
    if (!holes.empty()) draw2d::fixAll(holes);
}

}  // namespace tivrend::to
