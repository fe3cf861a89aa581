#include "meru/csgworker/cracks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>

namespace meru::csgworker {

namespace {

// A line through p along d, and whether points lie within reach of it.
struct LineReach {
    CCSGPoint p, d;
    double limit;  // reach^2 |d|^2
    LineReach(const CCSGPoint& from, const CCSGPoint& to, double reach)
        : p(from), d(to - from), limit(reach * reach * d.Dot(d)) {}
    bool holds(const CCSGPoint& x) const { return off(x) <= limit; }
    // The square of x's distance from the line times |d|^2.
    double off(const CCSGPoint& x) const {
        const CCSGPoint cross = (x - p).Cross(d);
        return cross.Dot(cross);
    }
};

class Crack {
public:
    Crack(const std::vector<std::pair<int, int>>& open, const std::vector<int8_t>& runs, const Candidates& c,
          double tol)
        : runs_(runs), c_(c), tol_(tol), ends_(std::make_unique_for_overwrite<std::pair<int, int>[]>(open.size())),
          length2_(std::make_unique_for_overwrite<double[]>(open.size())), first_(c.ids.size() + 2, 0),
          edgesAt_(std::make_unique_for_overwrite<std::pair<int, int>[]>(2 * open.size())), crackOf_(c.ids.size(), -1),
          placeOf_(std::make_unique_for_overwrite<int[]>(c.ids.size())), taken_(open.size(), 0) {
        // The edges by their ends (a counting sort): each end's count goes two places on, so that
        // the running sums leave each end's first entry one place on; filling in the entries there
        // moves it on to the next end's first, which leaves every end's first in its own place.
        for (size_t k = 0; k < open.size(); ++k) {
            const auto a = c.of[static_cast<size_t>(open[k].first)], b = c.of[static_cast<size_t>(open[k].second)];
            ends_[k] = {a, b};
            const CCSGPoint d = at(b) - at(a);
            length2_[k] = d.Dot(d);
            ++first_[static_cast<size_t>(a) + 2];
            ++first_[static_cast<size_t>(b) + 2];
        }
        for (size_t i = 2; i < first_.size(); ++i) first_[i] += first_[i - 1];
        for (size_t k = 0; k < open.size(); ++k) {
            const auto [a, b] = ends_[k];
            edgesAt_[static_cast<size_t>(first_[static_cast<size_t>(a) + 1]++)] = {static_cast<int>(k), b};
            edgesAt_[static_cast<size_t>(first_[static_cast<size_t>(b) + 1]++)] = {static_cast<int>(k), a};
        }
    }

    // Gathers the crack of edge k, unless an earlier one took it; true when it closes, its stops
    // then appended to found.
    bool close(size_t k, std::vector<std::pair<int, int>>& foundOf, std::vector<int>& found) {
        if (taken_[k]) return false;
        gather(k);
        if (edges_.size() == 3 && crackEnds_.size() == 3 && closeOneStop(foundOf, found)) return true;
        if (edges_.size() == crackEnds_.size() && closeRing(foundOf, found)) return true;
        lost_.clear();
        letGo_.clear();
        bool closed = closes() || (letGoDangling() && closes());
        const size_t before = found.size();
        for (size_t i = 0; closed && i < edges_.size(); ++i)
            closed = stopsOf(static_cast<size_t>(edges_[i]), foundOf, found);
        if (closed && noneLostOnEdges()) return true;
        found.resize(before);
        for (const int e : edges_) foundOf[static_cast<size_t>(e)] = {0, 0};
        // The edges let go go to the search with the rest where the crack does not close either way:
        // gathered again by later cracks, which would fail as well, they would cost as much again.
        for (const int e : letGo_) taken_[static_cast<size_t>(e)] = 1;
        return false;
    }
    const std::vector<int>& edges() const { return edges_; }

private:
    // Mostly a crack is one side against two: its longest edge from a to b, and a to s to b the
    // other way, s well inside. Its one stop is found without putting the ends in order; where
    // anything else holds, false, and the crack is looked at the whole way (which gives the same).
    bool closeOneStop(std::vector<std::pair<int, int>>& foundOf, std::vector<int>& found) {
        const auto [a, b] = ends_[longest_];
        int s = crackEnds_[0];
        for (const int end : crackEnds_)
            if (end != a && end != b) s = end;
        const LineReach line(at(a), at(b), tol_);
        if (!(line.off(at(s)) <= kOnLine * kOnLine * line.limit)) return false;
        const double along = (at(s) - at(a)).Dot(line.d), length2 = length2_[longest_];
        const double near = 2 * tol_ * std::sqrt(length2);
        if (!(along > near && length2 - along > near)) return false;
        // The long edge runs from u to v; the others must run v to s and s to u.
        const auto directed = [&](size_t e) {
            const auto [lower, higher] = ends_[e];
            return runs_[e] > 0 ? std::pair{lower, higher} : std::pair{higher, lower};
        };
        if (runs_[longest_] == 0) return false;
        const auto [u, v] = directed(longest_);
        for (const int e : edges_) {
            if (static_cast<size_t>(e) == longest_) continue;
            const auto [from, to] = directed(static_cast<size_t>(e));
            if (runs_[static_cast<size_t>(e)] == 0 || !((from == v && to == s) || (from == s && to == u))) return false;
        }
        foundOf[longest_] = {static_cast<int>(found.size()), 1};
        found.push_back(c_.ids[static_cast<size_t>(s)]);
        return true;
    }

    // An end of a ring, as walked.
    struct RingEnd {
        double key;     // its place along the longest edge
        int end, edge;  // the end, and the edge out of it
    };
    // Mostly a crack is a ring: each of its ends ends two of its edges, and its edges run around it
    // one way, out along one side and back along the other. Where the ends met going out lie in
    // order along the line, and those met coming back in the opposite order, the one side covers
    // each stretch between neighbouring ends once ahead and the other once back (as
    // coversOnceEachWay would find: with each stretch covered once each way, the edges running
    // ahead join end to end from the first end to the last, and those running back from the last
    // to the first). An edge's stops are then the other side's ends between its own, found by
    // merging the two sides rather than by sorting the ends. They are given so only where every end
    // lies well on the line through the outermost two and no two ends lie within twice the
    // tolerance of each other along it, where stopsOf takes them without tests as well; anywhere
    // else false, and the crack is looked at the whole way, which gives the same where this closes
    // it.
    bool closeRing(std::vector<std::pair<int, int>>& foundOf, std::vector<int>& found) {
        const size_t n = edges_.size();
        if (!walkRing()) return false;
        size_t low = 0, high = 0;
        for (size_t i = 1; i < n; ++i) {
            if (ring_[i].key < ring_[low].key) low = i;
            if (ring_[i].key > ring_[high].key) high = i;
        }
        near_ = 2 * tol_ * std::sqrt(length2_[longest_]);
        if (low == high || !(near_ >= 0)) return false;
        // The ring twice over, so that both sides run without wrapping: out from the lowest end
        // forward to the highest, and back from the lowest (its copy) backward to the highest.
        std::copy(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(n),
                  ring_.begin() + static_cast<std::ptrdiff_t>(n));
        const RingEnd* const first = ring_.data() + low;
        const RingEnd* const last = ring_.data() + (high > low ? high : high + n);
        const RingEnd* const back = ring_.data() + low + n;
        if (!apartInOrder(first, last, back)) return false;
        const LineReach line(at(first->end), at(last->end), tol_);
        const double close = kOnLine * kOnLine * line.limit;
        for (size_t i = 0; i < n; ++i)
            if (!(line.off(at(ring_[i].end)) <= close)) return false;
        sideStops(first, last, back, 1, foundOf, found);
        sideStops(back, last, first, -1, foundOf, found);
        return true;
    }
    // Walks around the crack from its first end along its edges as they run, keeping each end met
    // with its place along the longest edge and the edge out of it (in ring_, room left for a second
    // round). Each edge is first set as its starting end's way out. False where an edge has no way
    // to run, where an end met has no way out (as happens where another has two), or where the walk
    // does not come back to its first end after exactly as many steps as the crack has edges (as
    // many as it has ends). Where it does, it met as many ends, all different, and went along as
    // many edges: all of the crack, which is then a ring.
    bool walkRing() {
        const size_t n = edges_.size();
        for (const int end : crackEnds_) placeOf_[static_cast<size_t>(end)] = -1;
        for (const int e : edges_) {
            if (runs_[static_cast<size_t>(e)] == 0) return false;
            placeOf_[static_cast<size_t>(fromOf(e))] = e;
        }
        if (ring_.size() < 2 * n) ring_.resize(2 * n);
        const CCSGPoint& p = at(ends_[longest_].first);
        const CCSGPoint d = at(ends_[longest_].second) - p;
        const int start = crackEnds_[0];
        int end = start;
        for (size_t step = 0; step < n; ++step) {
            if (step > 0 && end == start) return false;
            const int out = placeOf_[static_cast<size_t>(end)];
            if (out < 0) return false;
            ring_[step] = {(at(end) - p).Dot(d), end, out};
            const auto [lower, higher] = ends_[static_cast<size_t>(out)];
            end = lower == end ? higher : lower;
        }
        return end == start;
    }
    // The end edge e (whose faces run it one way) runs from.
    int fromOf(int e) const {
        const auto [lower, higher] = ends_[static_cast<size_t>(e)];
        return runs_[static_cast<size_t>(e)] > 0 ? lower : higher;
    }
    // Whether the ends of the two sides, the one from `first` forward to `last`, the other from
    // `back` backward to it, each in order along the line, merge into one order with more than twice
    // the tolerance between neighbours; `first` and `back` are the same end.
    bool apartInOrder(const RingEnd* first, const RingEnd* last, const RingEnd* back) const {
        double at = first->key;
        const RingEnd *a = first + 1, *b = back - 1;
        while (a != last || b != last) {
            const bool fromA = b == last || (a != last && a->key < b->key);
            const double next = fromA ? (a++)->key : (b--)->key;
            if (!(next - at > near_)) return false;
            at = next;
        }
        return last->key - at > near_;
    }
    // The stops of the edges of the side from `from` to `last`, `ahead` (+1 or -1) a step (the other
    // side from `other` the other way): the other side's ends between each edge's own, in order
    // from the edge's lower end to its higher one. An edge runs out of the end before it in the
    // ring: along the side going forward, against it going backward.
    void sideStops(const RingEnd* from, const RingEnd* last, const RingEnd* other, std::ptrdiff_t ahead,
                   std::vector<std::pair<int, int>>& foundOf, std::vector<int>& found) const {
        const RingEnd* o = other - ahead;
        for (const RingEnd* s = from; s != last; s += ahead) {
            const RingEnd* next = s + ahead;
            const auto begin = static_cast<int>(found.size());
            for (; o != last && o->key < next->key; o -= ahead) found.push_back(c_.ids[static_cast<size_t>(o->end)]);
            const int count = static_cast<int>(found.size()) - begin;
            if (count == 0) continue;
            const auto e = static_cast<size_t>((ahead > 0 ? s : next)->edge);
            // Gathered from the edge's lower place along the line; the stops run from its lower end.
            if (s->end != ends_[e].first) std::reverse(found.end() - count, found.end());
            foundOf[e] = {begin, count};
        }
    }
    // Every end of a crack that closes has two of its edges. An end with one came in along an edge
    // of another crack through a common end (a short edge lies along two lines at once): such edges
    // are let go, in turn, for a later crack to take. Returns whether any went.
    bool letGoDangling() {
        for (size_t i = 0; i < crackEnds_.size(); ++i)
            placeOf_[static_cast<size_t>(crackEnds_[i])] = static_cast<int>(i);
        degree_.assign(crackEnds_.size(), 0);
        const auto slot = [&](int end) -> int& {
            return degree_[static_cast<size_t>(placeOf_[static_cast<size_t>(end)])];
        };
        for (const int e : edges_) {
            ++slot(ends_[static_cast<size_t>(e)].first);
            ++slot(ends_[static_cast<size_t>(e)].second);
        }
        const size_t before = edges_.size();
        for (bool again = true; again;) {
            again = false;
            size_t kept = 0;
            for (const int e : edges_) {
                const auto [a, b] = ends_[static_cast<size_t>(e)];
                if (slot(a) > 1 && slot(b) > 1) {
                    edges_[kept++] = e;
                    continue;
                }
                --slot(a);
                --slot(b);
                taken_[static_cast<size_t>(e)] = 0;
                letGo_.push_back(e);
                again = true;
            }
            edges_.resize(kept);
        }
        if (edges_.size() == before) return false;
        size_t kept = 0;
        for (const int end : crackEnds_) {
            if (slot(end) > 0)
                crackEnds_[kept++] = end;
            else
                lost_.push_back(end);
        }
        crackEnds_.resize(kept);
        if (edges_.empty()) return false;
        longest_ = static_cast<size_t>(edges_[0]);
        for (const int e : edges_)
            if (length2_[static_cast<size_t>(e)] > length2_[longest_]) longest_ = static_cast<size_t>(e);
        return true;
    }
    // Whether no end let go lies on an edge of the crack as the search would see it.
    bool noneLostOnEdges() const {
        for (const int end : lost_)
            for (const int e : edges_) {
                const CCSGPoint& p = at(ends_[static_cast<size_t>(e)].first);
                double s;
                if (StopTest(p, at(ends_[static_cast<size_t>(e)].second) - p, tol_)(at(end), s)) return false;
            }
        return true;
    }

    // Where the ends of a crack lie within this share of the tolerance of its line, a point between
    // two ends along the line lies within the tolerance of the edge between them, whatever the
    // rounding. A crack is gathered within the tolerance itself; where its ends lie farther off
    // the line than this, each of its stops is tested as the search would.
    static constexpr double kOnLine = 0.45;
    static constexpr int kHub = 32;
    // Along a crack's line, a direction (of an edge or of the line) differs from the line's by at
    // most reach over its length: by less than kAngle where it is kShortest tolerances long or more.
    static constexpr double kAngle = 1e-5;
    static constexpr double kShortest = 2 / kAngle;

    const CCSGPoint& at(int end) const { return c_.at[static_cast<size_t>(end)]; }
    LineReach lineOf(size_t e) const { return LineReach(at(ends_[e].first), at(ends_[e].second), tol_); }
    bool closes() { return inOrder() && coversOnceEachWay(); }

    // The edges joined to edge k end to end along one line: an edge joins where its far end lies
    // on the line of the longest edge so far or, when it is longer, where that edge's ends lie on
    // its own.
    void gather(size_t k) {
        ++stamp_;
        edges_.clear();
        crackEnds_.clear();
        // An edge taken from one of its ends, which the crack has already: only its other end is new.
        const auto take = [&](size_t e, int other) {
            taken_[e] = 1;
            edges_.push_back(static_cast<int>(e));
            if (crackOf_[static_cast<size_t>(other)] == stamp_) return;
            crackOf_[static_cast<size_t>(other)] = stamp_;
            crackEnds_.push_back(other);
        };
        longest_ = k;
        double longest2 = length2_[k];
        LineReach line = lineOf(k);
        crackOf_[static_cast<size_t>(ends_[k].first)] = stamp_;
        crackEnds_.push_back(ends_[k].first);
        take(k, ends_[k].second);
        const auto consider = [&](int entry) {
            const auto [edge, other] = edgesAt_[static_cast<size_t>(entry)];
            const auto e = static_cast<size_t>(edge);
            if (taken_[e]) return;
            if (length2_[e] <= longest2) {
                if (!line.holds(at(other))) return;
            } else {
                const LineReach longer = lineOf(e);
                if (!longer.holds(at(ends_[longest_].first)) || !longer.holds(at(ends_[longest_].second))) return;
                longest_ = e;
                longest2 = length2_[e];
                line = longer;
            }
            take(e, other);
        };
        const double shortHub = kShortest * kShortest * tol_ * tol_;
        for (size_t i = 0; i < crackEnds_.size(); ++i) {
            const auto end = static_cast<size_t>(crackEnds_[i]);
            const int from = first_[end], to = first_[end + 1];
            if (to - from <= kHub || longest2 < shortHub) {
                for (int j = from; j < to; ++j) consider(j);
            } else {
                hub(end).along(line.d, consider);
            }
        }
    }

    // A corner of a fan ends hundreds of edges, nearly all of other cracks: its edges are put in
    // order by their direction, and only those along the crack's line are looked at.
    class Hub {
    public:
        Hub(int from, int to, const CCSGPoint& corner, const std::pair<int, int>* edgesAt,
            const std::vector<CCSGPoint>& at, double shortest) {
            std::vector<std::pair<CCSGPoint, int>> unit;  // the directions of the edges long enough
            CCSGPoint mean{0, 0, 0};
            for (int j = from; j < to; ++j) {
                const CCSGPoint d = at[static_cast<size_t>(edgesAt[static_cast<size_t>(j)].second)] - corner;
                const double length = d.Length();
                if (!(length >= shortest)) {
                    short_.push_back(j);
                    continue;
                }
                unit.emplace_back(d / length, j);
                mean = mean + d / length;
            }
            // The key is a direction's part across the mean one, towards the farthest from it: the
            // directions of a fan over less than half a turn spread over it in their order.
            axis_ = {1, 0, 0};
            double widest = -1;
            const double mean2 = mean.Dot(mean);
            for (const auto& [u, j] : unit) {
                const CCSGPoint across = mean2 > 0 ? u - mean * (u.Dot(mean) / mean2) : u;
                if (const double w = across.Dot(across); w > widest) {
                    widest = w;
                    axis_ = across;
                }
            }
            if (widest > 0) axis_ = axis_ / std::sqrt(widest);
            for (const auto& [u, j] : unit) byKey_.emplace_back(u.Dot(axis_), j);
            std::sort(byKey_.begin(), byKey_.end());
        }
        // Calls visit(entry) for every edge whose direction may lie along d either way.
        template <class Visit>
        void along(const CCSGPoint& d, Visit&& visit) const {
            for (const int j : short_) visit(j);
            const double k = d.Dot(axis_) / d.Length();
            visitNear(k, visit);
            visitNear(-k, visit);
        }

    private:
        template <class Visit>
        void visitNear(double k, Visit& visit) const {
            auto i = std::lower_bound(byKey_.begin(), byKey_.end(), std::pair{k - kAngle, -1});
            for (; i != byKey_.end() && i->first <= k + kAngle; ++i) visit(i->second);
        }
        std::vector<std::pair<double, int>> byKey_;  // per edge at least `shortest` long, its key, and its entry
        std::vector<int> short_;                     // the entries of the shorter ones
        CCSGPoint axis_;
    };
    Hub& hub(size_t end) {
        if (hubOf_.empty()) hubOf_.assign(c_.ids.size(), -1);
        int& index = hubOf_[end];
        if (index < 0) {
            index = static_cast<int>(hubs_.size());
            hubs_.emplace_back(first_[end], first_[end + 1], c_.at[end], edgesAt_.get(), c_.at, kShortest * tol_);
        }
        return hubs_[static_cast<size_t>(index)];
    }

    // Puts the crack's ends in order along its longest edge, then checks them against the line
    // through the two outermost; false where an end lies off it.
    bool inOrder() {
        const CCSGPoint& p = at(ends_[longest_].first);
        const CCSGPoint d = at(ends_[longest_].second) - p;
        order_.clear();
        for (const int end : crackEnds_) order_.emplace_back((at(end) - p).Dot(d), end);
        sortPlaces();
        // Twice the tolerance, as a distance along d.
        near_ = 2 * tol_ * std::sqrt(length2_[longest_]);
        const LineReach line(at(order_.front().second), at(order_.back().second), tol_);
        const double close = kOnLine * kOnLine * line.limit;
        tested_ = false;
        tight_.resize(order_.size());
        int tight = 0;
        for (size_t i = 0; i < order_.size(); ++i) {
            const int end = order_[i].second;
            if (const double off = line.off(at(end)); off > close) {
                if (!(off <= line.limit)) return false;
                tested_ = true;
            }
            placeOf_[static_cast<size_t>(end)] = static_cast<int>(i);
            // Per place, the gaps before it no wider than near_.
            tight_[i] = tight;
            tight += i + 1 < order_.size() && order_[i + 1].first - order_[i].first <= near_;
        }
        return true;
    }

    // Mostly a crack has a few ends, put in order by insertion.
    void sortPlaces() {
        if (order_.size() > 16) {
            std::sort(order_.begin(), order_.end());
            return;
        }
        for (size_t i = 1; i < order_.size(); ++i) {
            const std::pair<double, int> v = order_[i];
            size_t j = i;
            for (; j > 0 && v < order_[j - 1]; --j) order_[j] = order_[j - 1];
            order_[j] = v;
        }
    }

    // Whether the edges, each used once, cover each stretch between neighbouring ends once each way.
    bool coversOnceEachWay() {
        const size_t n = order_.size();
        ahead_.assign(n, 0);
        back_.assign(n, 0);
        for (const int e : edges_) {
            const int8_t run = runs_[static_cast<size_t>(e)];
            if (run == 0) return false;
            const auto [lower, higher] = ends_[static_cast<size_t>(e)];
            const int from = placeOf_[static_cast<size_t>(run > 0 ? lower : higher)];
            const int to = placeOf_[static_cast<size_t>(run > 0 ? higher : lower)];
            std::vector<int>& way = from < to ? ahead_ : back_;
            ++way[static_cast<size_t>(std::min(from, to))];
            --way[static_cast<size_t>(std::max(from, to))];
        }
        int ahead = 0, back = 0;
        for (size_t i = 0; i + 1 < n; ++i) {
            ahead += ahead_[i];
            back += back_[i];
            if (ahead != 1 || back != 1) return false;
        }
        return true;
    }

    // Edge e's stops: the crack's ends between its own. Each lies within the tolerance of the edge;
    // only where two ends lie within twice the tolerance of each other along the line may the
    // search see them in another order or an end next to the edge's as a stop, and there each is
    // tested as the search would. False where the order and the test disagree.
    bool stopsOf(size_t e, std::vector<std::pair<int, int>>& foundOf, std::vector<int>& found) {
        const auto [lower, higher] = ends_[e];
        const int from = placeOf_[static_cast<size_t>(lower)], to = placeOf_[static_cast<size_t>(higher)];
        const int step = from < to ? 1 : -1;
        const int last = static_cast<int>(order_.size()) - 1;
        const int lo = std::max(std::min(from, to) - 1, 0), hi = std::min(std::max(from, to) + 1, last);
        const bool apart = !tested_ && tight_[static_cast<size_t>(hi)] == tight_[static_cast<size_t>(lo)];
        const auto first = static_cast<int>(found.size());
        if (apart) {
            for (int place = from + step; place != to; place += step)
                found.push_back(c_.ids[static_cast<size_t>(order_[static_cast<size_t>(place)].second)]);
        } else if (!testedStops(from, to, step, lower, higher, found)) {
            return false;
        }
        if (found.size() > static_cast<size_t>(first)) foundOf[e] = {first, static_cast<int>(found.size()) - first};
        return true;
    }
    // The ends next to the edge's own outside it are no stops as far as the order along the line
    // can be off (half again the distance the fast way allows, as far as an edge a few tolerances
    // long or more can turn from the line), and those between are, in order.
    bool testedStops(int from, int to, int step, int lower, int higher, std::vector<int>& found) const {
        const CCSGPoint& p = at(lower);
        const StopTest stop(p, at(higher) - p, tol_);
        const auto place = [&](int i) { return order_[static_cast<size_t>(i)]; };
        const auto isStop = [&](int i, double& s) { return stop(at(place(i).second), s); };
        const int count = static_cast<int>(order_.size());
        // An edge shorter than a few tolerances may run across the line: every end is tested.
        const double length2 = (at(higher) - p).Dot(at(higher) - p);
        const double reach = length2 < 16 * tol_ * tol_ ? std::numeric_limits<double>::infinity() : 1.5 * near_;
        double s = 0, last = 0;
        for (int i = from - step; i >= 0 && i < count && std::fabs(place(i).first - place(from).first) <= reach;
             i -= step)
            if (isStop(i, s)) return false;
        for (int i = to + step; i >= 0 && i < count && std::fabs(place(i).first - place(to).first) <= reach; i += step)
            if (isStop(i, s)) return false;
        for (int i = from + step; i != to; i += step) {
            if (!isStop(i, s) || s <= last) return false;
            last = s;
            found.push_back(c_.ids[static_cast<size_t>(place(i).second)]);
        }
        return true;
    }

    const std::vector<int8_t>& runs_;
    const Candidates& c_;
    double tol_;
    std::unique_ptr<std::pair<int, int>[]> ends_;  // per edge, its ends (lower, higher) as places in c_
    std::unique_ptr<double[]> length2_;            // per edge, its length squared
    std::vector<int> first_;  // per end, its first entry in edgesAt_; one more at the end, and one spare
    std::unique_ptr<std::pair<int, int>[]> edgesAt_;  // per end, its edges and their other ends
    std::vector<int> crackOf_;                        // per end, the stamp of the crack that took it last
    std::unique_ptr<int[]> placeOf_;                  // per end, its place in order_ while its crack is looked at
                                                      // the whole way; the edge out of it while its ring is walked
    std::vector<char> taken_;                         // per edge, whether a crack took it (each edge is in one crack)
    std::vector<int> hubOf_;  // per end, its place in hubs_, -1 for none; empty before the first
    std::vector<Hub> hubs_;
    int stamp_ = -1;
    size_t longest_ = 0;                         // the crack's longest edge
    double near_ = 0;                            // twice the tolerance along the crack's line
    bool tested_ = false;                        // whether its ends lie too far off it to go without tests
    std::vector<int> tight_;                     // per place, the gaps before it no wider than near_
    std::vector<int> edges_, crackEnds_;         // the crack's edges and ends
    std::vector<int> lost_;                      // the ends let go with dangling edges
    std::vector<int> letGo_;                     // and those edges
    std::vector<int> degree_;                    // per end of the crack, its edges in it
    std::vector<std::pair<double, int>> order_;  // the ends in order along the line
    std::vector<RingEnd> ring_;                  // a ring's ends in the order walked, twice over
    std::vector<int> ahead_, back_;              // per stretch, the edges that start and end there each way
};

}  // namespace

void StopsAlongCracks(const std::vector<std::pair<int, int>>& open, const std::vector<int8_t>& runs,
                      const Candidates& c, double tol, Poller* poller, std::vector<std::pair<int, int>>& foundOf,
                      std::vector<int>& found, std::vector<char>& done) {
    Crack crack(open, runs, c, tol);
    for (size_t k = 0; k < open.size(); ++k) {
        if (poller) poller->tick(256);
        if (!crack.close(k, foundOf, found)) continue;
        for (const int e : crack.edges()) done[static_cast<size_t>(e)] = 1;
    }
}

}  // namespace meru::csgworker
