// The offset of a free-form surface as a bicubic B-spline: the offset points on a grid of the
// basis's parameters, interpolatedOffset, the grid refined until the surface keeps within the tolerance
// of the offset between the grid's points.
#include <cmath>

#include "STEPReadOffsetSurface.h"

namespace {

// The basis's normal, unit length; at a point where it has none (a pole) the normal a little way
// into the parameter rectangle.
CBRepPoint offsetNormal(const CBRepNURBSSurface& s, double u, double v) {
    const double du = 1e-4 * (s.UMax() - s.UMin()), dv = 1e-4 * (s.VMax() - s.VMin());
    for (int step = 0; step < 4; ++step) {
        CBRepPoint su, sv;
        s.DerivativeAt(su, float(u), float(v), 1, 0);
        s.DerivativeAt(sv, float(u), float(v), 0, 1);
        CBRepPoint n = CrossProduct(su, sv);
        if (n.Length() > 1e-12 * std::max(1e-30, su.Length() * sv.Length())) {
            n.Normalize();
            return n;
        }
        u += u < (s.UMin() + s.UMax()) / 2 ? du : -du;
        v += v < (s.VMin() + s.VMax()) / 2 ? dv : -dv;
    }
    return CBRepPoint();
}

CBRepPoint offsetPointAt(const CBRepNURBSSurface& s, double d, double u, double v) {
    CBRepPoint p;
    s.PointAt(p, float(u), float(v));
    return p + offsetNormal(s, u, v) * d;
}

// The B-spline basis function j of the degree over the knots at t (Cox-de Boor).
double cubicBasisValue(const std::vector<double>& knots, int j, int degree, double t) {
    if (degree == 0) {
        const bool last = t == knots.back() && knots[j] < knots[j + 1] && knots[j + 1] == knots.back();
        return (knots[j] <= t && t < knots[j + 1]) || last ? 1.0 : 0.0;
    }
    double value = 0;
    const double a = knots[j + degree] - knots[j], b = knots[j + degree + 1] - knots[j + 1];
    if (a > 0) value += (t - knots[j]) / a * cubicBasisValue(knots, j, degree - 1, t);
    if (b > 0) value += (knots[j + degree + 1] - t) / b * cubicBasisValue(knots, j + 1, degree - 1, t);
    return value;
}

// Clamped cubic knots over [t0, t1] for n points at uniform parameters, the inner knots the
// averages of three parameters.
std::vector<double> averagedCubicKnots(int n, double t0, double t1) {
    std::vector<double> knots(4, t0);
    for (int j = 1; j <= n - 4; ++j) knots.push_back(t0 + (t1 - t0) * (j + 1.0) / (n - 1.0));
    knots.insert(knots.end(), 4, t1);
    return knots;
}

// Solves A x = b for several right sides (columns of b, row-major n × m) by elimination with
// partial pivoting; A is n × n, row-major. False when A is singular.
bool eliminate(std::vector<double> a, std::vector<double>& b, int n, int m) {
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(a[r * n + c]) > std::fabs(a[pivot * n + c])) pivot = r;
        if (std::fabs(a[pivot * n + c]) < 1e-14) return false;
        for (int k = 0; k < n; ++k) std::swap(a[c * n + k], a[pivot * n + k]);
        for (int k = 0; k < m; ++k) std::swap(b[c * m + k], b[pivot * m + k]);
        for (int r = c + 1; r < n; ++r) {
            const double f = a[r * n + c] / a[c * n + c];
            if (f == 0) continue;
            for (int k = c; k < n; ++k) a[r * n + k] -= f * a[c * n + k];
            for (int k = 0; k < m; ++k) b[r * m + k] -= f * b[c * m + k];
        }
    }
    for (int c = n - 1; c >= 0; --c) {
        for (int k = 0; k < m; ++k) {
            double v = b[c * m + k];
            for (int j = c + 1; j < n; ++j) v -= a[c * n + j] * b[j * m + k];
            b[c * m + k] = v / a[c * n + c];
        }
    }
    return true;
}

std::vector<double> cubicCollocation(const std::vector<double>& knots, int n, double t0, double t1) {
    std::vector<double> a(std::size_t(n) * n);
    for (int i = 0; i < n; ++i) {
        const double t = t0 + (t1 - t0) * i / (n - 1.0);
        for (int j = 0; j < n; ++j) a[std::size_t(i) * n + j] = cubicBasisValue(knots, j, 3, t);
    }
    return a;
}

// The bicubic surface through the offset points of an n × n grid; empty when the system is singular.
CBRepNURBSSurface interpolatedOffset(const CBRepNURBSSurface& s, double d, int n) {
    const double u0 = s.UMin(), u1 = s.UMax(), v0 = s.VMin(), v1 = s.VMax();
    const std::vector<double> uKnots = averagedCubicKnots(n, u0, u1), vKnots = averagedCubicKnots(n, v0, v1);
    // points[i][j] as rows i (u) of 3n values (x, y, z per j)
    std::vector<double> grid(std::size_t(n) * n * 3);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const CBRepPoint p = offsetPointAt(s, d, u0 + (u1 - u0) * i / (n - 1.0), v0 + (v1 - v0) * j / (n - 1.0));
            double* g = &grid[(std::size_t(i) * n + j) * 3];
            g[0] = p.X(), g[1] = p.Y(), g[2] = p.Z();
        }
    // Along u: rows are i, right sides every (j, coordinate).
    if (!eliminate(cubicCollocation(uKnots, n, u0, u1), grid, n, 3 * n)) return CBRepNURBSSurface();
    // Along v: transpose to rows j.
    std::vector<double> byV(grid.size());
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int c = 0; c < 3; ++c) byV[(std::size_t(j) * n + i) * 3 + c] = grid[(std::size_t(i) * n + j) * 3 + c];
    if (!eliminate(cubicCollocation(vKnots, n, v0, v1), byV, n, 3 * n)) return CBRepNURBSSurface();
    std::vector<CBRepPoint> controls;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double* c = &byV[(std::size_t(j) * n + i) * 3];
            controls.emplace_back(c[0], c[1], c[2]);
        }
    return CBRepNURBSSurface(3, 3, controls, uKnots, vKnots, std::vector<double>(controls.size(), 1.0), false, false);
}

// The largest distance from the offset at the middles between the grid's points.
double largestOffsetError(const CBRepNURBSSurface& s, const CBRepNURBSSurface& approximation, double d, int n) {
    const double u0 = s.UMin(), u1 = s.UMax(), v0 = s.VMin(), v1 = s.VMax();
    double largest = 0;
    for (int i = 0; i < 2 * n - 1; ++i)
        for (int j = 0; j < 2 * n - 1; ++j) {
            if (i % 2 == 0 && j % 2 == 0) continue;
            const double u = u0 + (u1 - u0) * i / (2 * n - 2.0), v = v0 + (v1 - v0) * j / (2 * n - 2.0);
            CBRepPoint p;
            approximation.PointAt(p, float(u), float(v));
            largest = std::max(largest, (p - offsetPointAt(s, d, u, v)).Length());
        }
    return largest;
}

}  // namespace

CBRepNURBSSurface ApproximateOffsetSurface(const CBRepNURBSSurface& basis, double distance, double tolerance) {
    for (int n = 9; n <= kLargestOffsetGrid; n = 2 * n - 1) {
        CBRepNURBSSurface approximation = interpolatedOffset(basis, distance, n);
        if (!approximation.IsValid()) break;
        if (largestOffsetError(basis, approximation, distance, n) <= tolerance) {
            approximation.CloseWhereBordersMeet();
            return approximation;
        }
    }
    return CBRepNURBSSurface();
}
