// Which kept silhouettes can reach a part: in a group the silhouettes of every earlier part are
// kept, and cutting each line against all of them would make a group's cost grow with the square
// of its parts. Those whose box lies clear of the part's drawing wait outside the store while the
// part is hidden; they are not moved into the part's frame and back either. The boxes are filed
// by the cells of a grid, so that finding those near a part does not read all of them either.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tessaron/internal/hidden_removal.h"
#include "tessaron/internal/store.h"
#include "tessaron/internal/vec.h"

namespace {

struct Box {
    double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
    void take(double x, double y, double r = 0) {
        lo[0] = std::min(lo[0], x - r), lo[1] = std::min(lo[1], y - r);
        hi[0] = std::max(hi[0], x + r), hi[1] = std::max(hi[1], y + r);
    }
    bool empty() const { return !(lo[0] <= hi[0] && lo[1] <= hi[1]); }
};

bool onXy(const TsPoint& p) { return std::fabs(p.z) <= tc::Tol; }

// An arc's or circle's points (centre, start, end, axis point) in the xy plane with its axis along
// z; the box of its whole circle.
bool takeArc(const TsPoint* p, Box& box) {
    if (!onXy(p[0]) || !onXy(p[1]) || !onXy(p[2])) return false;
    if (std::fabs(p[3].x - p[0].x) > tc::Tol || std::fabs(p[3].y - p[0].y) > tc::Tol) return false;
    box.take(p[0].x, p[0].y, std::hypot(p[1].x - p[0].x, p[1].y - p[0].y));
    return true;
}

// The box of a silhouette when all its elements lie in the xy plane (lines, polygons, arcs and
// circles); false for any other.
bool flatBox(TsSilRecord& r, Box& box) {
    const TsCtrList& l = r.list;
    size_t element = 0;
    for (const TsLoop& loop : l.loops)
        for (int i = 0; i < loop.count(); ++i, ++element) {
            if (element >= l.first.size()) return false;
            const TsPoint* p = l.pool.data() + l.first[element];
            const int n = l.npts[element];
            const int32_t kind = loop.kinds[static_cast<size_t>(i)];
            if ((kind == tk::CIR || kind == tk::ARC) && n == 4) {
                if (!takeArc(p, box)) return false;
            } else if (kind == tk::LIN || kind == tk::PGN) {
                for (int k = 0; k < n; ++k) {
                    if (!onXy(p[k])) return false;
                    box.take(p[k].x, p[k].y);
                }
            } else {
                return false;
            }
        }
    return !box.empty();
}

// The first n points of an entity's packet, read without a word when they cannot be (the hiding
// reports that itself).
bool readPoints(int32_t id, int n, TsPoint* p) {
    TsEntry header;
    if (TsKrnlReadEnt(id, &header, 0, nullptr) != 0 || header.dataLen > 24 * n) return false;
    return TsKrnlReadEnt(id, nullptr, 24 * n, p) == 0;
}

// The box of the drawn lines, circles and arcs that the hiding cuts (in the part's frame); empty
// when one cannot be read or does not lie in the xy plane.
Box drawnBox() {
    Box box;
    const int last = TsKrnlEntCount();
    TsEntry e;
    TsPoint p[4];
    for (int32_t id = TsKrnlFindEnt(0, tf::Drawn, &e); id && id <= last; id = TsKrnlFindEnt(id, tf::Drawn, &e)) {
        if (e.marker != 0) continue;
        if (e.kind == tk::LIN) {
            if (!readPoints(id, 2, p) || !onXy(p[0]) || !onXy(p[1])) return Box{};
            box.take(p[0].x, p[0].y);
            box.take(p[1].x, p[1].y);
        } else if (e.kind == tk::CIR || e.kind == tk::ARC) {
            if (!readPoints(id, 4, p) || !takeArc(p, box)) return Box{};
        }
    }
    return box;
}

// The part's box in world coordinates, a little wider than the drawing.
bool worldBox(const TsPlacement* placement, Box& box) {
    Box local = drawnBox();
    if (local.empty()) return false;
    TsPoint corners[4] = {{local.lo[0], local.lo[1], 0},
                          {local.hi[0], local.lo[1], 0},
                          {local.hi[0], local.hi[1], 0},
                          {local.lo[0], local.hi[1], 0}};
    if (placement && TsKrnlCs2gcs(placement, &placement->org, corners, 4, corners) != 0) return false;
    for (const TsPoint& c : corners) box.take(c.x, c.y);
    const double size = std::max({std::fabs(box.lo[0]), std::fabs(box.lo[1]), std::fabs(box.hi[0]),
                                  std::fabs(box.hi[1]), box.hi[0] - box.lo[0], box.hi[1] - box.lo[1]});
    const double margin = 1e-6 * (1 + size);
    for (int k = 0; k < 2; ++k) box.lo[k] -= margin, box.hi[k] += margin;
    return true;
}

bool clear(const TsSilSlot& r, const Box& part) {
    return r.hi[0] < part.lo[0] || r.lo[0] > part.hi[0] || r.hi[1] < part.lo[1] || r.lo[1] > part.hi[1];
}

// The kept silhouettes' places in the store filed by the cells of a grid in the world's xy plane
// that their boxes cover. A place is filed under the cells of every box it has had since the
// filing began, so that the places filed under the cells of a part's box are all whose box may
// meet it (and some whose box no longer does: the caller tests each). Place 0, places without a
// record or a flat box and boxes over many cells are offered for every part. A cell is a number
// of the monotone floor of a coordinate over the cell's size: boxes that meet share a cell.
class ReachGrid {
public:
    void invalidate() { m_valid = false; }
    // Files the places [0, count) of the store: those not filed yet, or all anew.
    void cover(const std::vector<TsSilSlot>& store, size_t count) {
        if (!m_valid || m_filed.size() > count) restart(store, count);
        for (size_t i = m_filed.size(); i < count; ++i) {
            m_filed.emplace_back();
            file(store[i], i);
        }
    }
    // A place whose box was taken anew.
    void refile(const TsSilSlot& slot, size_t place) {
        if (m_valid && place < m_filed.size()) file(slot, place);
    }
    // The places below count that may reach the part's box, in order; false when that box covers
    // too many cells to look at (the caller reads every place then).
    bool near(const Box& part, size_t count, std::vector<size_t>& out) const {
        out.clear();
        Cells c;
        if (!cellsOf(part.lo, part.hi, c) || double(c.x1 - c.x0 + 1) * double(c.y1 - c.y0 + 1) > kPartCells)
            return false;
        for (size_t i : m_always)
            if (i < count) out.push_back(i);
        for (int64_t x = c.x0; x <= c.x1; ++x)
            for (int64_t y = c.y0; y <= c.y1; ++y) {
                auto it = m_cells.find(key(x, y));
                if (it == m_cells.end()) continue;
                for (size_t i : it->second)
                    if (i < count) out.push_back(i);
            }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return true;
    }

private:
    struct Cells {
        int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool operator==(const Cells& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
    };
    struct Filed {
        bool always = false;
        Cells cells;  // the cells of the box filed last (none yet: empty)
    };
    static constexpr double kBoxCells = 64, kPartCells = 4096;
    static constexpr double kFarCells = 1099511627776.0;  // 2^40: coordinates beyond lie in the outermost cells

    static uint64_t key(int64_t x, int64_t y) { return uint64_t(x) * 0x9E3779B97F4A7C15ull ^ uint64_t(y); }
    int64_t cellOf(double v) const { return int64_t(std::clamp(std::floor(v / m_cell), -kFarCells, kFarCells)); }
    bool cellsOf(const double lo[2], const double hi[2], Cells& c) const {
        for (int k = 0; k < 2; ++k)
            if (!std::isfinite(lo[k]) || !std::isfinite(hi[k]) || !(lo[k] <= hi[k])) return false;
        c = {cellOf(lo[0]), cellOf(lo[1]), cellOf(hi[0]), cellOf(hi[1])};
        return true;
    }
    void restart(const std::vector<TsSilSlot>& store, size_t count) {
        m_cells.clear();
        m_always.clear();
        m_filed.clear();
        m_valid = true;
        // Cells twice the median size of the boxes: a box covers a few.
        std::vector<double> sizes;
        for (size_t i = 1; i < count; ++i) {
            const TsSilSlot& r = store[i];
            const double size = std::max(r.hi[0] - r.lo[0], r.hi[1] - r.lo[1]);
            if (r.record && r.flat && std::isfinite(size) && size > 0) sizes.push_back(size);
        }
        m_cell = 1;
        if (!sizes.empty()) {
            auto middle = sizes.begin() + std::ptrdiff_t(sizes.size() / 2);
            std::nth_element(sizes.begin(), middle, sizes.end());
            if (std::isfinite(2 * *middle)) m_cell = 2 * *middle;
        }
    }
    void file(const TsSilSlot& r, size_t place) {
        Filed& f = m_filed[place];
        Cells c;
        const bool always = place == 0 || !r.record || !r.flat || !cellsOf(r.lo, r.hi, c) ||
                            double(c.x1 - c.x0 + 1) * double(c.y1 - c.y0 + 1) > kBoxCells;
        if (always) {
            if (!f.always) m_always.push_back(place);
            f.always = true;
            return;
        }
        if (c == f.cells) return;
        for (int64_t x = c.x0; x <= c.x1; ++x)
            for (int64_t y = c.y0; y <= c.y1; ++y)
                if (!(x >= f.cells.x0 && x <= f.cells.x1 && y >= f.cells.y0 && y <= f.cells.y1))
                    m_cells[key(x, y)].push_back(place);
        f.cells = c;
    }

    bool m_valid = false;
    double m_cell = 1;
    std::unordered_map<uint64_t, std::vector<size_t>> m_cells;
    std::vector<size_t> m_always;
    std::vector<Filed> m_filed;
};

ReachGrid g_reach;

}  // namespace

void TsKrnlSilStoreChanged() { g_reach.invalidate(); }

void TsKrnlSetAsideFar(TsHideContext& ctx, const TsPlacement* placement, TsSetAside& aside) {
    auto& store = TsKrnlSilRecords();
    aside = TsSetAside{};
    aside.earlier = ctx.prev;
    if (ctx.prev < 2 || static_cast<int>(store.size()) < ctx.prev || !store[0].record || !store[0].flat) return;
    // The part's frame turns about z only: boxes in the world's xy plane compare as in its own.
    if (placement && (std::fabs(placement->ax[2].x) > tc::Tol || std::fabs(placement->ax[2].y) > tc::Tol ||
                      std::fabs(placement->org.z) > tc::Tol))
        return;
    Box part;
    if (!worldBox(placement, part)) return;
    // The store keeps the first kept silhouette, those near the part and the part's own; the
    // others stay where they are in the store as it was. Those the grid does not offer lie clear.
    const size_t earlier = static_cast<size_t>(ctx.prev);
    g_reach.cover(store, earlier);
    std::vector<size_t> offered;
    const bool filed = g_reach.near(part, earlier, offered);
    aside.active = true;
    aside.all = std::move(store);
    store.clear();
    auto take = [&](size_t i) {
        const TsSilSlot& r = aside.all[i];
        if (i > 0 && r.record && r.flat && clear(r, part)) return;
        aside.taken.push_back(i);
        store.push_back(std::move(aside.all[i]));
    };
    if (filed)
        for (size_t i : offered) take(i);
    else
        for (size_t i = 0; i < earlier; ++i) take(i);
    for (size_t i = static_cast<size_t>(ctx.prev); i < aside.all.size(); ++i) store.push_back(std::move(aside.all[i]));
    aside.all.resize(static_cast<size_t>(ctx.prev));
    const int moved = ctx.prev - static_cast<int>(aside.taken.size());
    ctx.prev -= moved;
    ctx.total -= moved;
}

void TsKrnlTakeBack(TsSetAside& aside) {
    auto& store = TsKrnlSilRecords();
    for (TsSilSlot& r : store) {
        if (!r.record) continue;
        Box box;
        r.flat = flatBox(*r.record, box);
        std::copy(box.lo, box.lo + 2, r.lo);
        std::copy(box.hi, box.hi + 2, r.hi);
    }
    const bool joined = TsKrnlJoinCopies(store, aside.active ? aside.taken.size() : static_cast<size_t>(aside.earlier));
    // The grid follows the boxes of the places taken (the others kept theirs); joined copies
    // leave places empty that are then taken out, and without setting aside every box is new.
    if (joined || !aside.active)
        g_reach.invalidate();
    else
        for (size_t k = 0; k < aside.taken.size(); ++k) g_reach.refile(store[k], aside.taken[k]);
    if (aside.active) {
        size_t next = 0;
        for (size_t i : aside.taken) aside.all[i] = std::move(store[next++]);
        for (; next < store.size(); ++next) aside.all.push_back(std::move(store[next]));
        store = std::move(aside.all);
    }
    if (joined) std::erase_if(store, [](const TsSilSlot& r) { return !r.record; });
}
