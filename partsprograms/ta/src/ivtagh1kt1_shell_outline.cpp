#include "ivtagh1kt1_shell_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "build3d.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ta::gh1 {

namespace {

constexpr const char* kRoutine = "IVTAGH1KT1_SOLID11";
// Chords that stand for each fillet's arc when the outline is checked.
constexpr int kArcChords = 4;

// A point of the profile plane: y along the shell's side, z across.
struct P {
    double y, z;
};
P operator+(P a, P b) { return {a.y + b.y, a.z + b.z}; }
P operator-(P a, P b) { return {a.y - b.y, a.z - b.z}; }
P operator*(double s, P a) { return {s * a.y, s * a.z}; }
double cross(P a, P b) { return a.y * b.z - a.z * b.y; }
double dot(P a, P b) { return a.y * b.y + a.z * b.z; }
double length(P a) { return std::hypot(a.y, a.z); }
// The offset of the length at the angle t (degrees) as the housing makes it: (sin t, cos t).
P towards(double length, double t) { return {length * std::sin(kDegToRad * t), length * std::cos(kDegToRad * t)}; }
P mirror(P a) { return {a.y, -a.z}; }

// The part of the outline a side belongs to.
enum class Part { side, upperTab, lowerTab };

// A corner of the profile; `part` is that of the side that starts at it.
struct Corner {
    P at;
    Part part;
    bool filleted;
};

// The point where the line through a and b crosses z = level; false when it runs along it.
bool onLevel(P a, P b, double level, P& at) {
    const P d = b - a;
    if (!(std::fabs(d.z) > 1e-6 * length(d))) return false;
    at = a + ((level - a.z) / d.z) * d;
    return true;
}

// The angle the outline turns by at its corner i (0 running straight on, pi folding back).
double TurnAt(const std::vector<std::array<double, 2>>& c, size_t i) {
    const size_t n = c.size();
    const auto& a = c[(i + n - 1) % n];
    const auto& b = c[i];
    const auto& d = c[(i + 1) % n];
    const P in{b[0] - a[0], b[1] - a[1]}, out{d[0] - b[0], d[1] - b[1]};
    return std::atan2(std::fabs(cross(in, out)), dot(in, out));
}

class ShellOutline {
public:
    explicit ShellOutline(RootRequest& r) : r_(r) {}

    void require() {
        const std::vector<Corner> ring = corners();
        size_ = 0;
        for (const Corner& c : ring) size_ = std::max({size_, std::fabs(c.at.y), std::fabs(c.at.z)});
        near_ = 1e-9 * size_;
        for (size_t i = 0; i < ring.size(); ++i)
            if (!(length(ring[(i + 1) % ring.size()].at - ring[i].at) > near_)) crossing(ring[i].part, ring[i].part);
        const std::vector<double> tangents = fillets(ring);
        std::vector<Corner> outline = rounded(ring, tangents);
        selfCrossing(outline);
    }

    // Why the shell is left out for its side alone crossing or touching itself (no tab's side in
    // it); "" otherwise, the other faults of the outline left to require().
    std::string sideCrossing() {
        sideOnly_ = true;
        try {
            require();
        } catch (const Crossed& c) {
            if (c.sideAlone) return "its " + tab(Part::side) + " crosses or touches itself";
        }
        return "";
    }

    // Why the shell is left out: a tab whose closing side runs along the base line has no end on
    // it, and the housing is built without its shell; "" when both tabs close on it.
    std::string leftOut() const {
        const Tabs t = tabs();
        P at{};
        for (auto [part, from, to] : {std::tuple{Part::upperTab, t.k0, t.k3}, std::tuple{Part::lowerTab, t.k6, t.k9}})
            if (!onLevel(from, to, t.base, at))
                return "its " + tab(part) + " runs along its side z = V(37)/2 = " + Num(t.base) +
                       " and does not close on it";
        return "";
    }

    // Whether a disc about c of the radius reaches the profile (its corners, the fillets aside):
    // its centre inside, or a side within the radius of it.
    bool meetsDisc(P c, double radius) const {
        const std::vector<Corner> ring = corners();
        const size_t n = ring.size();
        bool inside = false;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const P a = ring[j].at, b = ring[i].at;
            if ((a.z > c.z) != (b.z > c.z) && c.y < a.y + (c.z - a.z) / (b.z - a.z) * (b.y - a.y)) inside = !inside;
            if (build3d::distanceToSide({a.y, a.z}, {b.y, b.z}, {c.y, c.z}) <= radius + kKernelTolerance) return true;
        }
        return inside;
    }

private:
    RootRequest& r_;
    double size_ = 0, near_ = 0;
    // Set by sideCrossing(): a crossing found ends the check with Crossed instead of refusing.
    bool sideOnly_ = false;
    struct Crossed {
        bool sideAlone;
    };

    // The tabs' corners K1 to K3 and K6 to K8 and their closing sides' far points K0 and K9.
    struct Tabs {
        P k0, k1, k2, k3, k6, k7, k8, k9;
        double base;
    };
    Tabs tabs() const {
        const double S = r_.V(17) + r_.V(18) + r_.V(19), a38 = r_.V(50), a39 = r_.V(51);
        Tabs t{};
        t.base = 0.5 * r_.V(37);
        t.k1 = {r_.V(46) - r_.V(17), r_.V(49)};
        t.k2 = t.k1 + towards(r_.V(90), a38 + 90), t.k3 = t.k2 + towards(r_.V(41), a38);
        t.k0 = t.k2 + towards(S, a38 + 270);
        t.k8 = {r_.V(38) - r_.V(17), t.base};
        t.k7 = t.k8 + towards(r_.V(40), a39 + 90), t.k6 = t.k7 + towards(r_.V(41), a39 + 180);
        t.k9 = t.k6 + towards(S, a39 - 90);
        return t;
    }

    // The corners from K1' round to K2', as the housing joins them (both tabs closing on the base
    // line).
    std::vector<Corner> corners() const {
        const Tabs t = tabs();
        const double base = t.base;
        const P n2{r_.V(35) - r_.V(17), base}, n3{r_.V(31) - r_.V(17), 0.5 * r_.V(39)};
        const P k1 = t.k1, k2 = t.k2, k3 = t.k3, k6 = t.k6, k7 = t.k7, k8 = t.k8;
        P k4{}, k5{};
        onLevel(t.k0, k3, base, k4);
        onLevel(k6, t.k9, base, k5);
        // A tab whose last corner lies on the base line (within the kernel's tolerance) closes
        // there, without a closing side, and the outline runs on from that corner along the base,
        // as the housing builds it.
        std::vector<Corner> half{{k1, Part::upperTab, false}, {k2, Part::upperTab, true}};
        if (length(k4 - k3) <= kKernelTolerance)
            half.push_back({k3, Part::side, true});
        else
            half.insert(half.end(), {{k3, Part::upperTab, true}, {k4, Part::side, false}});
        if (length(k5 - k6) > kKernelTolerance) half.push_back({k5, Part::lowerTab, false});
        half.insert(half.end(), {{k6, Part::lowerTab, true},
                                 {k7, Part::lowerTab, true},
                                 {k8, Part::side, false},
                                 {n2, Part::side, false},
                                 {n3, Part::side, false}});
        std::vector<Corner> ring{{mirror(k1), Part::side, false}};
        ring.insert(ring.end(), half.begin(), half.end());
        // The mirror images in reverse: the side from a mirrored corner is the image of the side
        // that ends at the corner.
        for (size_t k = half.size() - 1; k >= 1; --k)
            ring.push_back({mirror(half[k].at), half[k - 1].part, half[k].filleted});
        return ring;
    }

    // How far each fillet's arc reaches along its two sides (0 at a sharp corner), the radii
    // shrunk to fit on the sides as the housing builds them.
    std::vector<double> fillets(const std::vector<Corner>& ring) const {
        const double radius = r_.V(79);
        if (!(radius >= 0))
            Refuse(kRoutine, "the shell's fillet radius V(79) = " + Num(radius) + " must not be negative");
        const size_t n = ring.size();
        std::vector<std::array<double, 2>> at(n);
        std::vector<bool> filleted(n);
        for (size_t i = 0; i < n; ++i) at[i] = {ring[i].at.y, ring[i].at.z}, filleted[i] = ring[i].filleted;
        const std::vector<double> radii = FittedFilletRadii(at, filleted, radius);
        std::vector<double> reach(n, 0);
        for (size_t i = 0; i < n; ++i)
            if (radii[i] > 0) reach[i] = radii[i] * std::tan(TurnAt(at, i) / 2);
        return reach;
    }

    // The outline with each fillet's arc in place of its corner, as a few chords.
    static std::vector<Corner> rounded(const std::vector<Corner>& ring, const std::vector<double>& reach) {
        const size_t n = ring.size();
        std::vector<Corner> out;
        for (size_t i = 0; i < n; ++i) {
            const P c = ring[i].at, in = c - ring[(i + n - 1) % n].at, out2 = ring[(i + 1) % n].at - c;
            if (reach[i] == 0) {
                out.push_back(ring[i]);
                continue;
            }
            const P u = (1 / length(in)) * in, v = (1 / length(out2)) * out2;
            const double sense = cross(u, v) > 0 ? 1 : -1, turn = std::atan2(std::fabs(cross(u, v)), dot(u, v));
            const P from = c - reach[i] * u, left{-u.z, u.y};
            const P centre = from + (sense * (reach[i] / std::tan(turn / 2))) * left;
            for (int k = 0; k <= kArcChords; ++k) {
                const double a = sense * turn * k / kArcChords;
                const P spoke = from - centre;
                const P turned{spoke.y * std::cos(a) - spoke.z * std::sin(a),
                               spoke.y * std::sin(a) + spoke.z * std::cos(a)};
                out.push_back({centre + turned, ring[i].part, false});
            }
        }
        return out;
    }

    // Refused where two sides that are not neighbours meet or two neighbours fold back along each
    // other, naming the tabs the two sides belong to.
    void selfCrossing(const std::vector<Corner>& points) const {
        // A point where a fillet's arc ends on the next one's start is one corner.
        std::vector<Corner> c;
        for (const Corner& p : points)
            if (c.empty() || length(p.at - c.back().at) > near_)
                c.push_back(p);
            else
                c.back().part = p.part;
        const size_t n = c.size();
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j) {
                const P a0 = c[i].at, a1 = c[(i + 1) % n].at, b0 = c[j].at, b1 = c[(j + 1) % n].at;
                const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
                if (neighbours ? foldsBack(j == i + 1 ? a0 : b0, j == i + 1 ? a1 : a0, j == i + 1 ? b1 : a1)
                               : meet(a0, a1, b0, b1))
                    crossing(c[i].part, c[j].part);
            }
    }

    // Whether the sides p-q and q-s run back along each other from their common corner q.
    bool foldsBack(P p, P q, P s) const {
        const P a = p - q, b = s - q;
        return dot(a, b) > 0 && std::fabs(cross(a, b)) <= 1e-9 * length(a) * length(b);
    }

    // Whether the sides a0-a1 and b0-b1 cross or touch (within the outline's rounding).
    bool meet(P a0, P a1, P b0, P b1) const {
        const P da = a1 - a0, db = b1 - b0;
        const double la = length(da), lb = length(db);
        const double s0 = cross(da, b0 - a0) / la, s1 = cross(da, b1 - a0) / la;  // b's ends off a's line
        const double t0 = cross(db, a0 - b0) / lb, t1 = cross(db, a1 - b0) / lb;  // a's ends off b's line
        if ((s0 > near_ && s1 > near_) || (s0 < -near_ && s1 < -near_)) return false;
        if ((t0 > near_ && t1 > near_) || (t0 < -near_ && t1 < -near_)) return false;
        // On one line (or nearly): they meet where their extents along it overlap.
        const double u0 = dot(b0 - a0, da) / la, u1 = dot(b1 - a0, da) / la;
        return std::max(u0, u1) >= -near_ && std::min(u0, u1) <= la + near_;
    }

    std::string tab(Part part) const {
        if (part == Part::side)
            return "side (V(46) = " + Num(r_.V(46)) + " to V(35) = " + Num(r_.V(35)) + " and V(31) = " + Num(r_.V(31)) +
                   " at the half heights V(37)/2 = " + Num(0.5 * r_.V(37)) + " and V(39)/2 = " + Num(0.5 * r_.V(39)) +
                   ")";
        if (part == Part::upperTab)
            return "upper tab (from z = V(49) = " + Num(r_.V(49)) + " at V(46) = " + Num(r_.V(46)) +
                   ": V(90) = " + Num(r_.V(90)) + " at the angle V(50) + 90, then V(41) = " + Num(r_.V(41)) +
                   " at V(50) = " + Num(r_.V(50)) + ")";
        return "lower tab (from V(38) = " + Num(r_.V(38)) + ": V(40) = " + Num(r_.V(40)) +
               " at the angle V(51) + 90, then V(41) = " + Num(r_.V(41)) +
               " at V(51) + 180 with V(51) = " + Num(r_.V(51)) + ")";
    }

    // Two sides that meet, named by their tabs (the upper one first), or the side's values when
    // neither is a tab's.
    [[noreturn]] void crossing(Part a, Part b) const {
        const bool upper = a == Part::upperTab || b == Part::upperTab,
                   lower = a == Part::lowerTab || b == Part::lowerTab;
        if (sideOnly_) throw Crossed{!upper && !lower};
        if (!upper && !lower) Refuse(kRoutine, "the shell's " + tab(Part::side) + " must not cross or touch itself");
        std::string what = "the shell's " + tab(upper ? Part::upperTab : Part::lowerTab);
        if (upper && lower) what += " and its " + tab(Part::lowerTab);
        Refuse(kRoutine, what + " must close on its side z = V(37)/2 = " + Num(0.5 * r_.V(37)) +
                             " without crossing or touching the shell's outline");
    }
};

}  // namespace

void RequireShellOutline(RootRequest& r) { ShellOutline(r).require(); }

std::string ShellLeftOut(RootRequest& r) { return ShellOutline(r).leftOut(); }

std::string ShellSideCrossing(RootRequest& r) { return ShellOutline(r).sideCrossing(); }

bool DiscMeetsShell(const RootRequest& r, double y, double z, double radius) {
    // The outline only reads the values.
    return ShellOutline(const_cast<RootRequest&>(r)).meetsDisc({y, z}, radius);
}

std::vector<double> FittedFilletRadii(const std::vector<std::array<double, 2>>& corners,
                                      const std::vector<bool>& filleted, double radius) {
    const size_t n = corners.size();
    std::vector<double> tangent(n, 0), reach(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (!filleted[i] || !(radius > 0)) continue;
        const double turn = TurnAt(corners, i);
        tangent[i] = turn < std::numbers::pi - 1e-9 ? std::tan(turn / 2) : std::numeric_limits<double>::infinity();
        reach[i] = radius * tangent[i];
    }
    auto room = [&](size_t i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % n];
        return std::max(0.0, std::hypot(b[0] - a[0], b[1] - a[1]) - 2 * kKernelTolerance);
    };
    // The sides with one arc first, then those shared by two: shrinking only shortens the arcs, so
    // every side fits after the two passes, the same whichever way round the outline runs.
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        if ((reach[i] > 0) != (reach[j] > 0)) {
            double& arc = reach[i] > 0 ? reach[i] : reach[j];
            arc = std::min(arc, room(i));
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const double taken = reach[i] + reach[j];
        if (reach[i] > 0 && reach[j] > 0 && taken > room(i)) {
            const double share = room(i) / taken;
            reach[i] *= share;
            reach[j] *= share;
        }
    }
    std::vector<double> radii(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (!(reach[i] > 0) || std::isinf(tangent[i])) continue;
        const double fitted = std::min(radius, reach[i] / tangent[i]);
        radii[i] = fitted < kKernelTolerance ? 0 : fitted;
    }
    return radii;
}

}  // namespace tivrend::ta::gh1
