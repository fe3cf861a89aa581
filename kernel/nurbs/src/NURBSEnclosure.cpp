#include "NURBSEnclosure.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "Bound.h"

namespace mriso {
namespace {

using Homogeneous = std::array<double, 4>;

// Halvings per Bézier piece and direction: the 16 pieces of a quarter circle reach at most 0.12 % of
// its radius beyond it (the arc's own middle control reaches 41 %), none beyond where a piece ends
// on the extreme point.
constexpr int kHalvings = 4;
// A curve cut into its pieces (BezierCut) is halved further: its spans are as long as its knots
// make them, and its controls stand off it by far more than an arc's.
constexpr int kCutHalvings = 6;

// The number of Bézier pieces of a direction, or 0 when its knots are not in that form.
int bezierPieces(const float* knots, int count, int degree, int controls) {
    const int ends = degree + 1;
    if (degree < 2 || count != controls + degree + 1 || count < 2 * ends) return 0;
    auto same = [&](int from, int n) {
        return std::all_of(knots + from, knots + from + n, [&](float k) { return k == knots[from]; });
    };
    if (!same(0, ends) || !same(count - ends, ends)) return 0;
    for (int i = ends; i < count - ends; i += degree)
        if (i + degree > count - ends || !same(i, degree) || !(knots[i] > knots[i - 1])) return 0;
    const int pieces = (count - 2 * ends) / degree + 1;
    return pieces * degree + 1 == controls ? pieces : 0;
}

// A net of nu times nv controls, u fastest, and room for the halves of every halving still to
// come: two nets of its size per halving, each level's after the one before, and one row or
// column of work.
struct Net {
    Homogeneous* p;
    int nu, nv;
    Homogeneous* room;
    Homogeneous* work;
};

// The two halves of the net along u (across the rows) or along v (down the columns): de
// Casteljau at the middle of every row or column.
void halve(const Net& net, bool alongU, Homogeneous* first, Homogeneous* second) {
    const int lines = alongU ? net.nv : net.nu, n = alongU ? net.nu : net.nv;
    const size_t step = alongU ? 1 : static_cast<size_t>(net.nu);
    for (int line = 0; line < lines; ++line) {
        const size_t start =
            alongU ? static_cast<size_t>(line) * static_cast<size_t>(net.nu) : static_cast<size_t>(line);
        Homogeneous* work = net.work;
        for (int i = 0; i < n; ++i) work[i] = net.p[start + static_cast<size_t>(i) * step];
        for (int r = 0; r < n; ++r) {
            first[start + static_cast<size_t>(r) * step] = work[0];
            second[start + static_cast<size_t>(n - 1 - r) * step] = work[n - 1 - r];
            for (int i = 0; i + 1 < n - r; ++i)
                for (int k = 0; k < 4; ++k) work[i][k] = 0.5 * (work[i][k] + work[i + 1][k]);
        }
    }
}

// The halvings along u first, then along v; the halves' nets enclosed in the order they are cut.
void enclose(const Net& net, int uHalvings, int vHalvings, Bound& bound) {
    if (uHalvings == 0 && vHalvings == 0) {
        for (size_t i = 0, n = static_cast<size_t>(net.nu) * static_cast<size_t>(net.nv); i < n; ++i) {
            const Homogeneous& q = net.p[i];
            bound.Enclose(q[0] / q[3], q[1] / q[3], q[2] / q[3]);
        }
        return;
    }
    const size_t size = static_cast<size_t>(net.nu) * static_cast<size_t>(net.nv);
    Homogeneous *first = net.room, *second = net.room + size;
    const bool alongU = uHalvings > 0;
    halve(net, alongU, first, second);
    for (Homogeneous* half : {first, second})
        enclose({half, net.nu, net.nv, net.room + 2 * size, net.work}, uHalvings - int(alongU),
                vHalvings - int(!alongU), bound);
}

// A curve in any other form (knots over its arc length, unclamped ends) cut into its Bézier
// pieces: every knot of its domain is inserted (Boehm) until it stands the degree times, and each
// span's degree + 1 controls are then its piece's.
class BezierCut {
public:
    explicit BezierCut(const ControlNet& c) : m_degree(c.uDegree), m_knots(c.uKnots, c.uKnots + c.uKnotCount) {
        m_controls.reserve(static_cast<size_t>(c.nu));
        for (int i = 0; i < c.nu; ++i) {
            const float* q = c.controls + 4 * i;
            m_controls.push_back({q[0], q[1], q[2], q[3]});
        }
        const double first = m_knots[static_cast<size_t>(m_degree)], last = m_knots[m_controls.size()];
        for (size_t k = static_cast<size_t>(m_degree); k <= m_controls.size(); ++k) {
            const double u = m_knots[k];
            if (u < first || u > last || (k > static_cast<size_t>(m_degree) && u == m_knots[k - 1])) continue;
            while (multiplicity(u) < m_degree) insert(u);
        }
    }

    // Each span's piece, as a net of degree + 1 controls along u.
    template <typename Visit>
    void ForPieces(Visit&& visit) {
        const size_t p = static_cast<size_t>(m_degree);
        for (size_t k = p; k + 1 < m_knots.size() && k < m_controls.size(); ++k)
            if (m_knots[k] < m_knots[k + 1]) visit(m_controls.data() + (k - p));
    }

private:
    int multiplicity(double u) const { return int(std::count(m_knots.begin(), m_knots.end(), u)); }

    // One more knot u: the controls of the spans it falls in are blended, the others shift.
    void insert(double u) {
        const size_t p = static_cast<size_t>(m_degree);
        const size_t k = size_t(std::upper_bound(m_knots.begin(), m_knots.end(), u) - m_knots.begin()) - 1;
        const size_t s = static_cast<size_t>(multiplicity(u));
        std::vector<Homogeneous> q(m_controls.size() + 1);
        for (size_t i = 0; i < q.size(); ++i) {
            if (i + p <= k) {
                q[i] = m_controls[i];
            } else if (i + s > k) {
                q[i] = m_controls[i - 1];
            } else {
                const double a = (u - m_knots[i]) / (m_knots[i + p] - m_knots[i]);
                for (int j = 0; j < 4; ++j) q[i][j] = (1 - a) * m_controls[i - 1][j] + a * m_controls[i][j];
            }
        }
        m_controls = std::move(q);
        m_knots.insert(m_knots.begin() + static_cast<std::ptrdiff_t>(k + 1), u);
    }

    int m_degree;
    std::vector<double> m_knots;
    std::vector<Homogeneous> m_controls;
};

// Whether the curve's knots and controls make a curve that BezierCut can cut.
bool cuttable(const ControlNet& c, bool positive) {
    if (!positive || c.nv != 1 || c.uDegree < 2 || c.uKnotCount != c.nu + c.uDegree + 1 || c.nu <= c.uDegree)
        return false;
    for (int i = 1; i < c.uKnotCount; ++i)
        if (!(c.uKnots[i] >= c.uKnots[i - 1])) return false;
    return c.uKnots[c.nu] > c.uKnots[c.uDegree];
}

}  // namespace

void EncloseNet(const ControlNet& c, Bound& bound) {
    const size_t count = static_cast<size_t>(c.nu) * static_cast<size_t>(std::max(c.nv, 0));
    bool positive = c.nu > 0 && c.nv > 0;
    for (size_t i = 0; positive && i < count; ++i) positive = c.controls[4 * i + 3] > 0;
    const int pu = positive ? bezierPieces(c.uKnots, c.uKnotCount, c.uDegree, c.nu) : 0;
    const int pv = positive && c.nv > 1 ? bezierPieces(c.vKnots, c.vKnotCount, c.vDegree, c.nv) : 0;
    if (pu == 0 && cuttable(c, positive)) {
        BezierCut cut(c);
        const int n = c.uDegree + 1;
        std::vector<Homogeneous> pool(static_cast<size_t>(n) * (1 + 2 * kCutHalvings) + static_cast<size_t>(n));
        cut.ForPieces([&](const Homogeneous* controls) {
            std::copy(controls, controls + n, pool.begin());
            enclose({pool.data(), n, 1, pool.data() + n, pool.data() + pool.size() - static_cast<size_t>(n)},
                    kCutHalvings, 0, bound);
        });
        return;
    }
    if (pu == 0 && pv == 0) {
        for (size_t i = 0; i < count; ++i) {
            const float* q = c.controls + 4 * i;
            bound.Enclose(q[0] / double(q[3]), q[1] / double(q[3]), q[2] / double(q[3]));
        }
        return;
    }
    // Pieces along a direction in Bézier form share their end controls; the other direction is one
    // piece over all its controls.
    const int su = pu ? c.uDegree : c.nu - 1, sv = pv ? c.vDegree : c.nv - 1;
    const int uHalvings = pu ? kHalvings : 0, vHalvings = pv ? kHalvings : 0;
    // One piece's net, the halves of all its halvings and the work line, taken once for all pieces
    // (on the stack for the nets of arcs and sweeps).
    const size_t size = static_cast<size_t>(su + 1) * static_cast<size_t>(sv + 1);
    const size_t need =
        size * (1 + 2 * static_cast<size_t>(uHalvings + vHalvings)) + static_cast<size_t>(std::max(su, sv) + 1);
    std::array<Homogeneous, 512> local;
    std::vector<Homogeneous> heap(need > local.size() ? need : 0);
    Homogeneous* pool = heap.empty() ? local.data() : heap.data();
    const Net piece{pool, su + 1, sv + 1, pool + size, pool + need - static_cast<size_t>(std::max(su, sv) + 1)};
    for (int a = 0; a < std::max(pu, 1); ++a)
        for (int b = 0; b < std::max(pv, 1); ++b) {
            for (int j = 0; j < piece.nv; ++j)
                for (int i = 0; i < piece.nu; ++i) {
                    const float* q = c.controls + 4 * ((b * sv + j) * c.nu + a * su + i);
                    piece.p[static_cast<size_t>(j * piece.nu + i)] = {q[0], q[1], q[2], q[3]};
                }
            enclose(piece, uHalvings, vHalvings, bound);
        }
}

}  // namespace mriso
