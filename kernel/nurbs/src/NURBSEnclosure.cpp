#include "NURBSEnclosure.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Bound.h"

namespace mriso {
namespace {

using Homogeneous = std::array<double, 4>;

// Halvings per Bézier piece and direction: the 16 pieces of a quarter circle reach at most 0.12 % of
// its radius beyond it (the arc's own middle control reaches 41 %), none beyond where a piece ends
// on the extreme point.
constexpr int kHalvings = 4;

struct Net {
    int nu = 0, nv = 0;
    std::vector<Homogeneous> p;  // nu * nv, u fastest
    Homogeneous& at(int i, int j) { return p[static_cast<size_t>(j * nu + i)]; }
};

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

// The two halves along u (de Casteljau at the middle of every row).
std::array<Net, 2> halveU(Net& net) {
    std::array<Net, 2> halves;
    for (Net& h : halves) {
        h.nu = net.nu;
        h.nv = net.nv;
        h.p.resize(net.p.size());
    }
    std::vector<Homogeneous> work(static_cast<size_t>(net.nu));
    for (int j = 0; j < net.nv; ++j) {
        for (int i = 0; i < net.nu; ++i) work[static_cast<size_t>(i)] = net.at(i, j);
        for (int r = 0; r < net.nu; ++r) {
            halves[0].at(r, j) = work[0];
            halves[1].at(net.nu - 1 - r, j) = work[static_cast<size_t>(net.nu - 1 - r)];
            for (int i = 0; i + 1 < net.nu - r; ++i)
                for (int k = 0; k < 4; ++k) work[i][k] = 0.5 * (work[i][k] + work[i + 1][k]);
        }
    }
    return halves;
}

Net transposed(Net& net) {
    Net t;
    t.nu = net.nv;
    t.nv = net.nu;
    t.p.resize(net.p.size());
    for (int j = 0; j < net.nv; ++j)
        for (int i = 0; i < net.nu; ++i) t.at(j, i) = net.at(i, j);
    return t;
}

void enclose(Net& net, int uHalvings, int vHalvings, Bound& bound) {
    if (uHalvings > 0) {
        for (Net& half : halveU(net)) enclose(half, uHalvings - 1, vHalvings, bound);
    } else if (vHalvings > 0) {
        Net t = transposed(net);
        for (Net& half : halveU(t)) {
            Net back = transposed(half);
            enclose(back, 0, vHalvings - 1, bound);
        }
    } else {
        for (const Homogeneous& q : net.p) bound.Enclose(q[0] / q[3], q[1] / q[3], q[2] / q[3]);
    }
}

}  // namespace

void EncloseNet(const ControlNet& c, Bound& bound) {
    const size_t count = static_cast<size_t>(c.nu) * static_cast<size_t>(std::max(c.nv, 0));
    bool positive = c.nu > 0 && c.nv > 0;
    for (size_t i = 0; positive && i < count; ++i) positive = c.controls[4 * i + 3] > 0;
    const int pu = positive ? bezierPieces(c.uKnots, c.uKnotCount, c.uDegree, c.nu) : 0;
    const int pv = positive && c.nv > 1 ? bezierPieces(c.vKnots, c.vKnotCount, c.vDegree, c.nv) : 0;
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
    for (int a = 0; a < std::max(pu, 1); ++a)
        for (int b = 0; b < std::max(pv, 1); ++b) {
            Net piece;
            piece.nu = su + 1;
            piece.nv = sv + 1;
            piece.p.resize(static_cast<size_t>(piece.nu * piece.nv));
            for (int j = 0; j < piece.nv; ++j)
                for (int i = 0; i < piece.nu; ++i) {
                    const float* q = c.controls + 4 * ((b * sv + j) * c.nu + a * su + i);
                    piece.at(i, j) = {q[0], q[1], q[2], q[3]};
                }
            enclose(piece, pu ? kHalvings : 0, pv ? kHalvings : 0, bound);
        }
}

}  // namespace mriso
