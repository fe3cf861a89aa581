/*
 * Cuts, joins and clamps B-spline curves with four-component homogeneous controls by inserting
 * knots, which leaves the shape unchanged. piece() raises both cut parameters to full multiplicity
 * and copies out the controls between them, and join() appends one curve to another.
 * ClampDirection runs piece() over each row of a surface net to give it clamped ends.
 */
#include "KnotInsertion.h"

#include <algorithm>
#include <cmath>

namespace mriso {

namespace {
constexpr double kSameParameter = 1e-6;

// Snaps u to an existing knot within the tolerance so that no sliver span appears.
double snapToKnot(const HomCurve& c, double u) {
    for (double k : c.knots)
        if (std::fabs(k - u) < kSameParameter) return k;
    return u;
}

// Counts exact matches only, so piece() snaps its parameters first.
int multiplicity(const HomCurve& c, double u) { return int(std::count(c.knots.begin(), c.knots.end(), u)); }

// Boehm's insertion of one knot.
void insertKnot(HomCurve& c, double u) {
    const int n = c.last();
    // Finds the span k with knots[k] <= u < knots[k + 1]. Controls up to k - p stay, those from k
    // on move up by one, and the p between are blended.
    int k = c.p;
    while (k < n && c.knots[k + 1] <= u) ++k;
    std::vector<double> q(c.controls.size() + 4);
    for (int i = 0; i <= n + 1; ++i) {
        for (int v = 0; v < 4; ++v) {
            double value;
            if (i <= k - c.p) {
                value = c.controls[4 * i + v];
            } else if (i >= k + 1) {
                value = c.controls[4 * (i - 1) + v];
            } else {
                // For degree 1 with knots 0 0 1 1 and u = 0.25, k is 1 and alpha 0.25, so the new
                // control is 0.25 of the second plus 0.75 of the first.
                const double alpha = (u - c.knots[i]) / (c.knots[i + c.p] - c.knots[i]);
                value = alpha * c.controls[4 * i + v] + (1 - alpha) * c.controls[4 * (i - 1) + v];
            }
            q[4 * i + v] = value;
        }
    }
    c.controls = std::move(q);
    c.knots.insert(c.knots.begin() + k + 1, u);
}

void raiseToDegree(HomCurve& c, double u) {
    // At multiplicity p a control lies on the curve at u, so the curve can be cut there.
    for (int s = multiplicity(c, u); s < c.p; ++s) insertKnot(c, u);
}
}  // namespace

HomCurve piece(HomCurve c, double a, double b) {
    a = snapToKnot(c, a);
    b = snapToKnot(c, b);
    raiseToDegree(c, a);
    raiseToDegree(c, b);
    // A cubic on 0 to 1 cut at 0.25 and 0.75 has 0.25 at indices 4 to 6 and 0.75 at 7 to 9. So
    // lastA is 6, firstB is 7, and controls 3 to 6 form the piece.
    const int lastA = int(std::find(c.knots.rbegin(), c.knots.rend(), a).base() - c.knots.begin()) - 1;
    const int firstB = int(std::find(c.knots.begin(), c.knots.end(), b) - c.knots.begin());
    const int firstControl = lastA - c.p, lastControl = firstB - 1;
    HomCurve out;
    out.p = c.p;
    out.knots.assign(c.p + 1, a);
    out.knots.insert(out.knots.end(), c.knots.begin() + lastA + 1, c.knots.begin() + firstB);
    out.knots.insert(out.knots.end(), c.p + 1, b);
    out.controls.assign(c.controls.begin() + 4 * firstControl, c.controls.begin() + 4 * (lastControl + 1));
    return out;
}

HomCurve join(HomCurve first, const HomCurve& second) {
    // Expects clamped curves of equal degree that meet in a point. The scale matches the weights
    // at the joint, so second's first control repeats first's last and is skipped.
    const double shift = first.knots.back() - second.knots.front();
    const double scale = first.controls.back() / second.controls[3];
    // Leaves the joint p-fold: degree 1 knots 0 0 1 1 and 0 0 2 2 become 0 0 1 3 3.
    first.knots.pop_back();
    for (std::size_t i = second.p + 1; i < second.knots.size(); ++i) first.knots.push_back(second.knots[i] + shift);
    for (std::size_t i = 4; i < second.controls.size(); ++i) first.controls.push_back(second.controls[i] * scale);
    return first;
}

bool IsClamped(const std::vector<float>& knots, int degree) {
    const std::size_t ends = std::size_t(degree) + 1;
    if (knots.size() < 2 * ends) return false;
    return std::all_of(knots.begin(), knots.begin() + long(ends), [&](float k) { return k == knots.front(); }) &&
           std::all_of(knots.end() - long(ends), knots.end(), [&](float k) { return k == knots.back(); });
}

int ClampDirection(int degree, std::vector<float>& knots, std::vector<float>& controls, int count, int rows, int step,
                   int rowStep) {
    if (IsClamped(knots, degree)) return count;
    // The curve is defined only from knots[degree] to knots[count]: degree 2 with four controls
    // and knots 0 to 6 runs from 2 to 4, and becomes 2 2 2 3 4 4 4.
    const double lo = knots[std::size_t(degree)], hi = knots[std::size_t(count)];
    std::vector<HomCurve> clamped;
    for (int r = 0; r < rows; ++r) {
        HomCurve c;
        c.p = degree;
        c.knots.assign(knots.begin(), knots.end());
        for (int i = 0; i < count; ++i)
            for (int v = 0; v < 4; ++v) c.controls.push_back(controls[std::size_t(4 * (i * step + r * rowStep) + v)]);
        clamped.push_back(piece(std::move(c), lo, hi));
    }
    const int newCount = clamped.front().last() + 1;
    // The new net keeps the layout: along the direction with the step, rows after one another.
    const int newStep = step == 1 ? 1 : rows, newRowStep = step == 1 ? newCount : 1;
    // The rows share knots and limits, so the first one's count and knots hold for all.
    std::vector<float> net(std::size_t(4 * newCount * rows));
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < newCount; ++i)
            for (int v = 0; v < 4; ++v)
                net[std::size_t(4 * (i * newStep + r * newRowStep) + v)] =
                    float(clamped[std::size_t(r)].controls[std::size_t(4 * i + v)]);
    knots.assign(clamped.front().knots.begin(), clamped.front().knots.end());
    controls = std::move(net);
    return newCount;
}

}  // namespace mriso
