#include "PoleClosure.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CBRepNURBSSurface.h"

namespace {
constexpr double kOnLine = 0.0001;       // parameter distance of a point on a degenerate line
constexpr double kSameLoopPoint = 1e-9;  // consecutive loop points closer than this are one
constexpr double kSamePoint = 1e-5;      // relative to the surface's size (float evaluation)
constexpr int kSamples = 8;
constexpr double kPiece = 0.02;
constexpr int kMaxFreeTouches = 6;  // beyond this many touches only the nearest way along the line is tried

// A parameter point with a = the coordinate around (the closed one), b = the one along.
struct AB {
    double a, b;
};

// How the loop's coordinates map onto the surface's.
struct Layout {
    bool swap = false;  // a is v
    double lo = 0, hi = 1;
    bool closed = false;
    std::vector<double> lines;  // degenerate values of b

    double period() const { return closed ? hi - lo : 0.0; }
};

CBRepPoint at(const CBRepNURBSSurface& s, bool swap, double a, double b) {
    CBRepPoint p;
    if (swap)
        s.PointAt(p, float(b), float(a));
    else
        s.PointAt(p, float(a), float(b));
    return p;
}

double sizeOf(const CBRepNURBSSurface& s) {
    CBRepPoint first;
    s.PointAt(first, float(s.UMin()), float(s.VMin()));
    double size = 0;
    for (int i = 0; i <= kSamples; ++i)
        for (int j = 0; j <= kSamples; ++j) {
            CBRepPoint p;
            s.PointAt(p, float(s.UMin() + (s.UMax() - s.UMin()) * i / kSamples),
                      float(s.VMin() + (s.VMax() - s.VMin()) * j / kSamples));
            size = std::max(size, (p - first).Length());
        }
    return size;
}

// No less than sizeOf: the surface lies in the hull of its control points (weights positive), so
// no point of it is farther from the first sampled point than the farthest control point; with a
// margin for the single-precision evaluation. Infinite where a weight is not positive.
double sizeBound(const CBRepNURBSSurface& s, const CBRepPoint& first) {
    const float* controls = s.Controls();
    double farthest = 0, reach = 0;
    for (int k = 0; k < s.ControlPointCount(); ++k) {
        const float* c = controls + 4 * k;
        if (!(c[3] > 0)) return std::numeric_limits<double>::infinity();
        const CBRepPoint p(double(c[0]) / c[3], double(c[1]) / c[3], double(c[2]) / c[3]);
        farthest = std::max(farthest, (p - first).Length());
        reach = std::max({reach, std::fabs(p.X()), std::fabs(p.Y()), std::fabs(p.Z())});
    }
    return farthest + 1e-3 * (1.0 + reach);
}

// The range of the coordinate a (u, or v when swapped) and of b.
void ranges(const CBRepNURBSSurface& s, bool swap, double& aLo, double& aHi, double& bLo, double& bHi) {
    aLo = swap ? s.VMin() : s.UMin();
    aHi = swap ? s.VMax() : s.UMax();
    bLo = swap ? s.UMin() : s.VMin();
    bHi = swap ? s.UMax() : s.VMax();
}

// True when the surface point does not move along the line b = const.
bool degenerateAt(const CBRepNURBSSurface& s, bool swap, double b, double tolerance) {
    double aLo, aHi, bLo, bHi;
    ranges(s, swap, aLo, aHi, bLo, bHi);
    const CBRepPoint first = at(s, swap, aLo, b);
    for (int i = 1; i <= kSamples; ++i)
        if ((at(s, swap, aLo + (aHi - aLo) * i / kSamples, b) - first).Length() > tolerance) return false;
    return true;
}

// True when the borders a = lo and a = hi are the same curve in space.
bool closedAround(const CBRepNURBSSurface& s, bool swap) {
    return (swap ? s.IsClosedV() : s.IsClosedU()) || s.BordersMeet(swap);
}

int lineOf(double b, const std::vector<double>& lines) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (std::fabs(b - lines[k]) < kOnLine) return int(k);
    return -1;
}

// The copy of a (a + k·period) nearest to `near`.
double nearestCopy(double a, double near, double period) {
    if (period <= 0) return a;
    return a + period * std::round((near - a) / period);
}

double signedArea(const std::vector<AB>& polygon) {
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const AB& p = polygon[i];
        const AB& q = polygon[(i + 1) % polygon.size()];
        area += p.a * q.b - q.a * p.b;
    }
    return area / 2;
}

enum class Fit { None, Inside, AcrossSeam };

// Moves the polygon by whole periods so that it starts in [lo, hi): Inside when it then lies in
// [lo, hi], AcrossSeam when it reaches past hi by less than a period.
Fit place(std::vector<AB>& polygon, const Layout& layout) {
    double low = polygon[0].a, high = low;
    for (const AB& p : polygon) {
        low = std::min(low, p.a);
        high = std::max(high, p.a);
    }
    const double period = layout.period();
    if (period > 0) {
        const double shift = -period * std::floor((low - layout.lo) / period + kOnLine);
        for (AB& p : polygon) p.a += shift;
        low += shift;
        high += shift;
    }
    if (low < layout.lo - kOnLine) return Fit::None;
    if (high < layout.hi + kOnLine) return Fit::Inside;
    return period > 0 && high - low < period + kOnLine ? Fit::AcrossSeam : Fit::None;
}

// The part of a closed polygon on one side of the line a = cut (Sutherland-Hodgman).
std::vector<AB> clipped(const std::vector<AB>& polygon, double cut, bool below) {
    std::vector<AB> kept;
    auto inside = [&](const AB& p) { return below ? p.a <= cut : p.a >= cut; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const AB& p = polygon[i];
        const AB& q = polygon[(i + 1) % polygon.size()];
        if (inside(p)) kept.push_back(p);
        if (inside(p) != inside(q)) {
            const double t = (cut - p.a) / (q.a - p.a);
            kept.push_back({cut, p.b + t * (q.b - p.b)});
        }
    }
    return kept;
}

// A polygon placed across the seam as its two parts in [lo, hi].
std::vector<std::vector<AB>> splitAtSeam(const std::vector<AB>& polygon, const Layout& layout) {
    std::vector<AB> beyond = clipped(polygon, layout.hi, false);
    for (AB& p : beyond) p.a -= layout.period();
    std::vector<std::vector<AB>> parts{clipped(polygon, layout.hi, true), std::move(beyond)};
    parts.erase(std::remove_if(parts.begin(), parts.end(),
                               [](const std::vector<AB>& part) { return std::fabs(signedArea(part)) < kOnLine; }),
                parts.end());
    return parts;
}

// A stretch of the loop between two touches of degenerate lines, unwrapped around the closed direction.
struct Run {
    std::vector<AB> points;
    int lineAfter = -1;  // the degenerate line the loop reaches after the run
};

// The loop's runs between touches, each unwrapped on its own; the loop is turned to start with a
// run. Empty when every point lies on a line.
std::vector<Run> runsOf(const std::vector<AB>& points, const Layout& layout) {
    const std::size_t n = points.size();
    std::vector<int> line(n);
    for (std::size_t i = 0; i < n; ++i) line[i] = lineOf(points[i].b, layout.lines);
    std::size_t start = n;
    for (std::size_t i = 0; i < n && start == n; ++i)
        if (line[i] < 0 && line[(i + n - 1) % n] >= 0) start = i;
    if (start == n) {
        if (line[0] >= 0) return {};
        start = 0;
    }
    std::vector<Run> runs;
    bool inRun = false;
    for (std::size_t step = 0; step < n; ++step) {
        const std::size_t i = (start + step) % n;
        if (line[i] >= 0) {
            if (inRun) runs.back().lineAfter = line[i];
            inRun = false;
            continue;
        }
        if (!inRun) runs.emplace_back();
        inRun = true;
        std::vector<AB>& run = runs.back().points;
        const double a = run.empty() ? points[i].a : nearestCopy(points[i].a, run.back().a, layout.period());
        run.push_back({a, points[i].b});
    }
    return runs;
}

// The closed polygon of runs joined along their lines; run j is moved by shifts[j] periods.
std::vector<AB> joined(const std::vector<Run>& runs, const std::vector<double>& offsets, const Layout& layout) {
    std::vector<AB> polygon;
    for (std::size_t j = 0; j < runs.size(); ++j) {
        const Run& previous = runs[(j + runs.size() - 1) % runs.size()];
        const Run& run = runs[j];
        if (previous.lineAfter >= 0)
            polygon.push_back({run.points.front().a + offsets[j], layout.lines[std::size_t(previous.lineAfter)]});
        for (const AB& p : run.points) polygon.push_back({p.a + offsets[j], p.b});
        if (run.lineAfter >= 0)
            polygon.push_back({run.points.back().a + offsets[j], layout.lines[std::size_t(run.lineAfter)]});
    }
    return polygon;
}

// Runs that meet degenerate lines: each run placed next to the one before (nearest copy), the
// touches between free to go either way along their line by a period; the closing touch takes what
// is left. Of the choices on the face's side (when it is known) the one that fits the parameter
// square wins over one across the seam, then the one with the shortest way along the lines.
std::vector<std::vector<AB>> joinRuns(const std::vector<Run>& runs, const Layout& layout, FaceSide side) {
    const std::size_t count = runs.size();
    const double period = layout.period();
    std::vector<double> natural(count, 0.0);
    for (std::size_t j = 1; j < count; ++j) {
        const double start = runs[j].points.front().a;
        const double end = runs[j - 1].points.back().a + natural[j - 1];
        natural[j] = nearestCopy(start, end, period) - start;
    }
    const int free = period > 0 && count <= std::size_t(kMaxFreeTouches) ? int(count) - 1 : 0;
    int combinations = 1;
    for (int k = 0; k < free; ++k) combinations *= 3;
    std::vector<AB> best;
    Fit bestFit = Fit::None;
    double bestWay = 0;
    for (int c = 0; c < combinations; ++c) {
        std::vector<double> offsets = natural;
        double shift = 0;
        int code = c;
        for (std::size_t j = 1; j < count; ++j) {
            if (int(j) <= free) {
                shift += period * (code % 3 - 1);
                code /= 3;
            }
            offsets[j] += shift;
        }
        std::vector<AB> polygon = joined(runs, offsets, layout);
        double way = 0;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const AB& p = polygon[i];
            const AB& q = polygon[(i + 1) % polygon.size()];
            if (std::fabs(p.b - q.b) < kSameLoopPoint && lineOf(p.b, layout.lines) >= 0) way += std::fabs(q.a - p.a);
        }
        const double area = signedArea(polygon);
        if (std::fabs(area) < kOnLine) continue;
        // With one touch there is no choice; otherwise the face's side decides when it is known.
        if (side != FaceSide::Unknown && free > 0 && (side == FaceSide::Left) != (area > 0)) continue;
        const Fit fit = place(polygon, layout);
        if (fit == Fit::None) continue;
        const bool better = bestFit == Fit::None || (fit == Fit::Inside && bestFit == Fit::AcrossSeam) ||
                            (fit == bestFit && way < bestWay - kOnLine);
        if (!better) continue;
        bestFit = fit;
        bestWay = way;
        best = std::move(polygon);
    }
    if (bestFit == Fit::None) return {};
    if (bestFit == Fit::AcrossSeam) return splitAtSeam(best, layout);
    return {best};
}

// A loop that goes once around without touching a line: cut where it crosses the seam and closed
// over the nearest degenerate line on the face's side.
bool closeWinding(const std::vector<AB>& points, const Layout& layout, FaceSide side, std::vector<AB>& result) {
    const double period = layout.period();
    if (period <= 0 || side == FaceSide::Unknown) return false;
    std::vector<AB> path{points[0]};
    for (std::size_t i = 1; i < points.size(); ++i)
        path.push_back({nearestCopy(points[i].a, path.back().a, period), points[i].b});
    const double closing = nearestCopy(points[0].a, path.back().a, period);
    const long turns = std::lround((closing - path[0].a) / period);
    if (turns != 1 && turns != -1) return false;
    path.push_back({closing, points[0].b});

    double bLow = path[0].b, bHigh = bLow;
    for (const AB& p : path) {
        bLow = std::min(bLow, p.b);
        bHigh = std::max(bHigh, p.b);
    }
    const bool above = (turns > 0) == (side == FaceSide::Left);
    double line = 0;
    bool lineFound = false;
    for (double l : layout.lines) {
        if (above && l > bHigh - kOnLine && (!lineFound || l < line)) line = l, lineFound = true;
        if (!above && l < bLow + kOnLine && (!lineFound || l > line)) line = l, lineFound = true;
    }
    if (!lineFound) return false;

    // The first crossing of a seam copy lo + q·period; the loop is restarted there.
    auto cell = [&](double a) { return std::floor((a - layout.lo) / period); };
    std::size_t i = 0;
    while (i + 1 < path.size() && cell(path[i].a) == cell(path[i + 1].a)) ++i;
    if (i + 1 >= path.size()) return false;
    const double seam = layout.lo + period * std::max(cell(path[i].a), cell(path[i + 1].a));
    const double t = (seam - path[i].a) / (path[i + 1].a - path[i].a);
    const AB cut{seam, path[i].b + t * (path[i + 1].b - path[i].b)};
    std::vector<AB> around{cut};
    for (std::size_t k = i + 1; k + 1 < path.size(); ++k) around.push_back(path[k]);
    for (std::size_t k = 0; k <= i; ++k) around.push_back({path[k].a + turns * period, path[k].b});
    around.push_back({cut.a + turns * period, cut.b});
    const double shift = (turns > 0 ? layout.lo : layout.hi) - seam;
    for (AB& p : around) p.a = std::clamp(p.a + shift, layout.lo, layout.hi);
    around.push_back({around.back().a, line});
    around.push_back({around.front().a, line});
    result = std::move(around);
    return true;
}

// The loop with its long segments cut into pieces of at most kPiece of the parameter ranges: GLU
// tessellates a face along long trimming segments poorly (too much area next to the pole lines).
std::vector<CBRepPoint> subdivided(const std::vector<CBRepPoint>& loop, const CBRepNURBSSurface& s) {
    const double uRange = std::max(s.UMax() - s.UMin(), kSameLoopPoint);
    const double vRange = std::max(s.VMax() - s.VMin(), kSameLoopPoint);
    std::vector<CBRepPoint> fine{loop.front()};
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const CBRepPoint d = loop[i] - loop[i - 1];
        const double longest = std::max(std::fabs(d.X()) / uRange, std::fabs(d.Y()) / vRange);
        const int pieces = std::max(1, int(std::ceil(longest / kPiece)));
        for (int k = 1; k <= pieces; ++k) fine.push_back(loop[i - 1] + d * (double(k) / pieces));
    }
    return fine;
}

// The lines are DegenerateLines(s, swap).
Layout layoutOf(const CBRepNURBSSurface& s, bool swap, std::vector<double> lines) {
    Layout layout;
    layout.swap = swap;
    double bLo, bHi;
    ranges(s, swap, layout.lo, layout.hi, bLo, bHi);
    layout.closed = closedAround(s, swap);
    layout.lines = std::move(lines);
    return layout;
}
}  // namespace

std::vector<double> DegenerateLines(const CBRepNURBSSurface& s, bool alongU) {
    std::vector<double> lines;
    if (!s.IsValid()) return lines;
    if (!alongU) {
        if (s.HasPoles()) lines.insert(lines.end(), {s.FirstPoleParameter(), s.SecondPoleParameter()});
        if (s.HasApex()) lines.push_back(s.ApexParameter());
    }
    // The tolerance grows with the surface's size, which takes many points to sample: a border that
    // moves farther than the widest tolerance the surface's control points allow needs none.
    CBRepPoint first;
    s.PointAt(first, float(s.UMin()), float(s.VMin()));
    const double widest = kSamePoint * (1.0 + sizeBound(s, first));
    double tolerance = -1;
    double aLo, aHi, bLo, bHi;
    ranges(s, alongU, aLo, aHi, bLo, bHi);
    for (double b : {bLo, bHi}) {
        if (!degenerateAt(s, alongU, b, widest)) continue;
        if (tolerance < 0) tolerance = kSamePoint * (1.0 + sizeOf(s));
        if (degenerateAt(s, alongU, b, tolerance)) lines.push_back(b);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end(), [](double x, double y) { return std::fabs(x - y) < kOnLine; }),
                lines.end());
    return lines;
}

bool CloseOverDegenerateLines(TrimLoop& loop, const CBRepNURBSSurface& surface, FaceSide side,
                              std::vector<TrimLoop>* beyondSeam) {
    if (loop.empty() || !surface.IsValid()) return false;
    for (const CBRepNURBSTrimCurve& c : loop)
        if (!c.IsPolyline() && c.Degree() != 1) return false;
    std::vector<CBRepPoint> uv;
    for (const CBRepNURBSTrimCurve& c : loop)
        for (int i = 0; i < c.ControlPointCount(); ++i) {
            const CBRepPoint p = c.ControlPoint(i);
            if (uv.empty() || std::fabs(p.X() - uv.back().X()) + std::fabs(p.Y() - uv.back().Y()) > kSameLoopPoint)
                uv.push_back(p);
        }
    while (uv.size() > 1 &&
           std::fabs(uv.front().X() - uv.back().X()) + std::fabs(uv.front().Y() - uv.back().Y()) < kSameLoopPoint)
        uv.pop_back();
    if (uv.size() < 3) return false;

    // Around u when the surface has degenerate v lines or is closed in u, else around v.
    std::vector<double> lines = DegenerateLines(surface, false);
    const bool swap = lines.empty() && !closedAround(surface, false);
    const Layout layout = layoutOf(surface, swap, swap ? DegenerateLines(surface, true) : std::move(lines));
    if (layout.lines.empty()) return false;
    if (swap && side != FaceSide::Unknown) side = side == FaceSide::Left ? FaceSide::Right : FaceSide::Left;

    std::vector<AB> points;
    for (const CBRepPoint& p : uv) points.push_back(swap ? AB{p.Y(), p.X()} : AB{p.X(), p.Y()});
    const std::vector<Run> runs = runsOf(points, layout);
    if (runs.empty()) return false;
    std::vector<std::vector<AB>> polygons;
    if (runs.front().lineAfter >= 0) {
        polygons = joinRuns(runs, layout, side);
    } else {
        std::vector<AB> polygon;
        if (closeWinding(points, layout, side, polygon)) polygons.push_back(std::move(polygon));
    }
    if (polygons.empty() || (polygons.size() > 1 && !beyondSeam)) return false;

    std::vector<TrimLoop> loops;
    for (const std::vector<AB>& polygon : polygons) {
        std::vector<CBRepPoint> closed;
        for (const AB& p : polygon) {
            const CBRepPoint q = swap ? CBRepPoint(p.b, p.a, 0) : CBRepPoint(p.a, p.b, 0);
            if (closed.empty() || (q - closed.back()).Length() > kSameLoopPoint) closed.push_back(q);
        }
        if (closed.size() < 3) return false;
        closed.push_back(closed.front());
        loops.emplace_back(1, CBRepNURBSTrimCurve(subdivided(closed, surface)));
    }
    loop = std::move(loops.front());
    if (beyondSeam) beyondSeam->assign(loops.begin() + 1, loops.end());
    return true;
}
