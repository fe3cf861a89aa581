// Crossings of an infinite line with the loops of a contour list, and the coverage they give.
#include <algorithm>
#include <cmath>

#include "geom_util.h"
#include "tessaron/internal/contour.h"
#include "tessaron/internal/hidden.h"
#include "tessaron/internal/messages.h"

namespace {

double cross2(const TsPoint& a, const TsPoint& b) { return a.x * b.y - a.y * b.x; }
double dot2(const TsPoint& a, const TsPoint& b) { return a.x * b.x + a.y * b.y; }
TsPoint sub2(const TsPoint& a, const TsPoint& b) { return {a.x - b.x, a.y - b.y, 0}; }
double len2(const TsPoint& a) { return std::hypot(a.x, a.y); }

// The line being walked, and the loop it is walked against.
struct Walk {
    TsPoint p1, p2, dir;  // dir: unit direction
    double length;
    TsCtrList* list;
    int base;   // element index of the loop's first member
    int count;  // members in the loop
    const TsPoint* pts(int member) const { return list->pts(base + member); }
    int32_t kind(int loop, int member) const {
        return list->loops[static_cast<size_t>(loop)].kinds[static_cast<size_t>(member)];
    }
};

// The decisive point after vertex of member i, walking on over members that lie on the line.
bool pointAfter(const Walk& w, int loop, int i, const TsPoint& d, const TsPoint& b, TsPoint* out) {
    int j = i;
    for (int k = 0; k < w.count; ++k) {
        j = CALC_INDX(j, w.count);
        const TsPoint* q = w.pts(j);
        TsPoint p = w.kind(loop, j) == tk::LIN ? q[1] : TsKrnlArcNearStart(TsKrnlArcOfPts(q));
        if (std::fabs(cross2(d, sub2(p, b))) > tc::Tol) {
            *out = p;
            return true;
        }
    }
    return false;
}

// The decisive point before the end vertex of member i: just before it on member i, else the
// start of member i and of the members before it, walking back over members that lie on the line
// (a small fillet that ends tangent to the line lies on it to within the tolerance just before its
// end; the whole of it lies on one side, so its start tells).
bool pointBefore(const Walk& w, int loop, int i, const TsPoint& d, const TsPoint& b, TsPoint* out) {
    const TsPoint* q = w.pts(i);
    TsPoint p = w.kind(loop, i) == tk::LIN ? q[0] : TsKrnlArcNearEnd(TsKrnlArcOfPts(q));
    for (int k = 0, j = i; k <= w.count; ++k) {
        if (std::fabs(cross2(d, sub2(p, b))) > tc::Tol) {
            *out = p;
            return true;
        }
        if (k > 0) j = j == 0 ? w.count - 1 : j - 1;
        const TsPoint* m = w.pts(j);
        p = w.kind(loop, j) == tk::LIN ? m[0] : m[1];
    }
    return false;
}

// A crossing at the end vertex of member i: kept when the outline passes from one side of the
// line to the other there, not when it only touches the line.
Keep LIN_KEEP_INTR(const Walk& w, int loop, int i, const TsPoint& x) {
    int32_t kind = w.kind(loop, i);
    if (kind != tk::LIN && kind != tk::CIR && kind != tk::ARC) {
        TsKrnlReport(tl::Error, 2, "LIN_KEEP_INTR", kind);
        return KeepFail;
    }
    TsPoint b = tg::eq(x, w.p1) ? w.p2 : w.p1;
    TsPoint d = sub2(x, b);
    TsPoint before, after;
    if (!pointBefore(w, loop, i, d, b, &before)) {
        TsKrnlReport(tl::Error, 5, "LIN_KEEP_INTR");
        return KeepFail;
    }
    if (!pointAfter(w, loop, i, d, b, &after)) return KeepNo;
    return cross2(d, sub2(before, b)) * cross2(d, sub2(after, b)) < 0 ? KeepYes : KeepNo;
}

// A line member Q1 -> Q2. thr::OnOutline when the segment lies on it.
int lineMember(const Walk& w, int loop, int i, std::vector<double>& ts) {
    const TsPoint* q = w.pts(i);
    TsPoint dq = sub2(q[1], q[0]);
    double lq = len2(dq);
    if (lq <= tc::Tol) return thr::Ok;
    TsPoint uq{dq.x / lq, dq.y / lq, 0};
    double den = cross2(w.dir, uq);
    if (std::fabs(den) <= tc::Tol) {
        if (std::fabs(cross2(uq, sub2(w.p1, q[0]))) > tc::Tol) return thr::Ok;
        double s1 = dot2(sub2(w.p1, q[0]), uq), s2 = dot2(sub2(w.p2, q[0]), uq);
        auto within = [&](double s) { return s >= -tc::Tol && s <= lq + tc::Tol; };
        return within(s1) && within(s2) ? thr::OnOutline : thr::Ok;
    }
    double u = cross2(sub2(q[0], w.p1), uq) / den;
    TsPoint x{w.p1.x + u * w.dir.x, w.p1.y + u * w.dir.y, q[1].z};
    if (std::fabs(x.x - q[1].x) <= tc::Tol && std::fabs(x.y - q[1].y) <= tc::Tol) {
        Keep k = LIN_KEEP_INTR(w, loop, i, x);
        if (k == KeepFail) return thr::Failed;
        if (k == KeepYes) ts.push_back(u);
        return thr::Ok;
    }
    double s = dot2(sub2(x, q[0]), uq);
    if (s > tc::Tol && s < lq + tc::Tol) ts.push_back(u);
    return thr::Ok;
}

// A circle or arc member: the points where the line meets its circle.
int arcMember(const Walk& w, int loop, int i, std::vector<double>& ts) {
    const TsPoint* q = w.pts(i);
    TsArcData a = TsKrnlArcOfPts(q);
    double foot = dot2(sub2(a.c, w.p1), w.dir);
    TsPoint f{w.p1.x + foot * w.dir.x, w.p1.y + foot * w.dir.y, a.c.z};
    double h = std::fabs(cross2(w.dir, sub2(a.c, w.p1)));
    if (h > a.r + tc::Tol) return thr::Ok;
    bool touching = std::fabs(h - a.r) <= tc::Tol;
    double half = touching ? 0 : std::sqrt(std::max(0.0, a.r * a.r - h * h));
    for (int side = 0; side < (touching ? 1 : 2); ++side) {
        double u = foot + (side == 0 ? -half : half);
        TsPoint x{f.x + (u - foot) * w.dir.x, f.y + (u - foot) * w.dir.y, a.c.z};
        if (std::fabs(x.x - q[2].x) <= tc::Tol && std::fabs(x.y - q[2].y) <= tc::Tol) {
            Keep k = LIN_KEEP_INTR(w, loop, i, x);
            if (k == KeepFail) return thr::Failed;
            if (k == KeepYes) ts.push_back(u);
            continue;
        }
        if (touching && a.full) continue;
        if (TsKrnlOnArcMember(a, x, touching)) ts.push_back(u);
    }
    return thr::Ok;
}

int walkLoop(const Walk& w, int loop, bool outer, std::vector<TsIntr>& out) {
    thread_local std::vector<double> ts;  // scratch, reused: no allocation per line
    ts.clear();
    for (int i = 0; i < w.count; ++i) {
        int32_t kind = w.kind(loop, i);
        int r;
        if (kind == tk::LIN) {
            r = lineMember(w, loop, i, ts);
        } else if (kind == tk::CIR || kind == tk::ARC) {
            r = arcMember(w, loop, i, ts);
        } else {
            TsKrnlReport(tl::Error, 2, "LIN_CALC_HIDE", kind);
            r = thr::Failed;
        }
        if (r != thr::Ok) return r;
    }
    if (ts.size() == 1) return thr::Ok;
    std::sort(ts.begin(), ts.end());
    int32_t c = outer ? 1 : -1;
    for (double t : ts) {
        out.push_back({c, t});
        c = -c;
    }
    return thr::Ok;
}

}  // namespace

int LIN_CALC_HIDE(const TsPoint& p1, const TsPoint& p2, TsCtrList& list, std::vector<TsIntr>& out, int onlyLoop) {
    Walk w{p1, p2, {}, len2(sub2(p2, p1)), &list, 0, 0};
    if (w.length <= tc::Tol) return thr::Ok;
    w.dir = {(p2.x - p1.x) / w.length, (p2.y - p1.y) / w.length, 0};
    int base = 0;
    for (int l = 0; l < static_cast<int>(list.loops.size()); ++l) {
        w.base = base;
        w.count = list.loops[static_cast<size_t>(l)].count();
        base += w.count;
        if (onlyLoop >= 0 && l != onlyLoop) continue;
        if (int r = walkLoop(w, l, l == 0 || onlyLoop >= 0, out); r != thr::Ok) return r;
    }
    return thr::Ok;
}

void TsKrnlSortIntr(std::vector<TsIntr>& list) {
    std::stable_sort(list.begin(), list.end(), [](const TsIntr& a, const TsIntr& b) { return a.t < b.t; });
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (kept > 0 && list[i].t - list[kept - 1].t <= tc::Tol) {
            list[kept - 1].count += list[i].count;
            continue;
        }
        list[kept++] = list[i];
    }
    list.resize(kept);
}

void TsKrnlKeepChanges(std::vector<TsIntr>& list, double length) {
    std::vector<TsIntr> out;
    int32_t last = 0;
    for (const auto& e : list) {
        if (e.t < -tc::Tol) continue;
        if (e.t >= length + tc::Tol) break;
        last = e.count;
        if (out.empty() || (e.count > 0) != (out.back().count > 0)) out.push_back(e);
    }
    // The end is always a boundary; it replaces a change that falls on it.
    if (out.size() > 1 && out.back().t >= length - tc::Tol)
        out.back().t = length;
    else
        out.push_back({last, length});
    out.front().t = std::max(out.front().t, 0.0);
    list.swap(out);
}

void LIN_MERGE_INTR(std::vector<TsIntr>& list, double length) {
    list.push_back({0, 0});
    list.push_back({0, length});
    TsKrnlSortIntr(list);
    int32_t sum = 0;
    for (auto& e : list) e.count = sum += e.count;
    TsKrnlKeepChanges(list, length);
}

TsPoint LIN_PNT_AT(const TsPoint& p1, const TsPoint& p2, double length, double t) {
    if (length <= tc::Tol) return p1;
    double f = t / length;
    return {p1.x + f * (p2.x - p1.x), p1.y + f * (p2.y - p1.y), p1.z + f * (p2.z - p1.z)};
}
