// Hatch generation: every drawn hatch becomes the straight lines that fill its boundary.
#include <cmath>
#include <cstring>

#include "geom_util.h"
#include "tessaron/internal/contour.h"
#include "tessaron/internal/hatch.h"
#include "tessaron/internal/hidden.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/store.h"

namespace {

// Replaces each drawn hatch by separate line entities. GEN_HATCH walks the store, and generateOne
// moves a hatch's boundary into a frame whose X runs along the hatch lines, so that filling
// becomes a sweep of horizontal lines over a box. HAT_LINES cuts each of these at the boundary and
// stores the inner pieces in global coordinates. The hatch is marked cleared only after its lines
// are made. The lines carry the marker below.
constexpr int32_t kHatchMarker = 99;

// The frame of a hatch: lines along X at the angle, anchored at the reference point.
TsPlacement hatchFrame(double angleDeg, const TsPoint& reference) {
    const double a = tc::toRad(angleDeg);
    TsPlacement f;
    f.ax[0] = {std::cos(a), std::sin(a), 0};
    f.ax[1] = {-std::sin(a), std::cos(a), 0};
    f.ax[2] = {0, 0, 1};
    // The reference z is dropped, so hatches lie in the plane z = 0. At 90 degrees X becomes (0,1)
    // and Y becomes (-1,0).
    f.org = {reference.x, reference.y, 0};
    return f;
}

struct HatchParams {
    double angle = 0, spacing = 0;
    TsPoint reference;
};

HatchParams paramsOf(const std::vector<unsigned char>& packet) {
    HatchParams p;
    std::memcpy(&p.angle, packet.data(), 8);
    std::memcpy(&p.spacing, packet.data() + 8, 8);
    TsPlacement pl;
    std::memcpy(&pl, packet.data() + 16, sizeof pl);
    p.reference = pl.org;
    return p;
}

// Scan lines y = k * spacing over the box: upward from k = 0, then downward from k = -1.
int scan(TsCtrList& list, const TsPlacement& frame, const TsHatBox& box, double spacing, const TsEntry& line) {
    std::vector<TsIntr> crossings;
    // One buffer serves all scan lines, with room for two crossings per element and two more.
    crossings.reserve(2 * static_cast<size_t>(list.elements()) + 2);
    auto hatch = [&](double y) { HAT_LINES(list, crossings, frame, {box.x0, y, 0}, {box.x1, y, 0}, line); };
    for (long long k = 0;; ++k) {
        double y = static_cast<double>(k) * spacing;
        if (!(y < box.y1)) break;
        if (!(y < box.y0)) hatch(y);
    }
    for (long long k = -1;; --k) {
        double y = static_cast<double>(k) * spacing;
        if (!(y > box.y0)) break;
        if (!(y > box.y1)) hatch(y);
    }
    return 0;
}

// Steps 3 to 7 for one hatch; false after a failure of its own.
bool generateOne(int32_t id, const TsEntry& hatch) {
    TsCtrList list;
    std::vector<unsigned char> packet;
    // The packet holds angle and spacing, 8 bytes each, and a placement from byte 16, hence the
    // minimum of 112.
    if (TsKrnlReadHatDat(id, list, packet) != 0 || packet.size() < 112 || TsKrnlReadDpnt(list) != 0) return false;
    HatchParams p = paramsOf(packet);
    // Without a spacing above the tolerance the sweep would hardly advance, or not at all.
    if (!(p.spacing > tc::Tol)) return false;
    TsPlacement frame = hatchFrame(p.angle, p.reference);
    // Must come before HAT_BOX, since the box and scan lines are measured in the hatch frame.
    if (!list.pool.empty() && !tg::toLocal(frame, list.pool.data(), static_cast<int>(list.pool.size()))) return false;
    TsHatBox box;
    HAT_BOX(list, box);
    scan(list, frame, box, p.spacing, TsKrnlHatchLineEntry(hatch));
    TsEntry done = hatch;
    done.flags = tf::Cleared;
    if (TsKrnlUpdateEnt(id, &done, 0, nullptr) != 0) {
        TsKrnlReport(tl::Fatal, 35, "GEN_HATCH", id);
        return false;
    }
    return true;
}

}  // namespace

void HAT_BOX_ADD(double x, double y, TsHatBox& box) {
    box.x0 = std::min(box.x0, x);
    box.x1 = std::max(box.x1, x);
    box.y0 = std::min(box.y0, y);
    box.y1 = std::max(box.y1, y);
}

void HAT_BOX(const TsCtrList& list, TsHatBox& box) {
    if (list.loops.empty()) return;
    // Only the first loop sets the box, so scan lines cover the extent of that loop.
    const TsLoop& loop = list.loops.front();
    for (int i = 0; i < loop.count(); ++i) {
        const TsPoint* q = list.pool.data() + list.first[static_cast<size_t>(i)];
        int32_t kind = loop.kinds[static_cast<size_t>(i)];
        if (kind == tk::LIN) {
            HAT_BOX_ADD(q[0].x, q[0].y, box);
            HAT_BOX_ADD(q[1].x, q[1].y, box);
        } else if (kind == tk::CIR || kind == tk::ARC) {
            // An arc is boxed as its full circle. The box may be too large, which only costs scan
            // lines that find nothing to fill.
            double r = tg::dist(q[0], q[1]);
            HAT_BOX_ADD(q[0].x - r, q[0].y - r, box);
            HAT_BOX_ADD(q[0].x + r, q[0].y + r, box);
        }
    }
}

TsEntry TsKrnlHatchLineEntry(const TsEntry& hatch) {
    TsEntry e;
    e.kind = tk::LIN;
    e.flags = tf::Drawn;
    // Visibility and level follow the hatch; the other display attributes set here are fixed.
    e.attr.hide = hatch.attr.hide;
    e.attr.font = 1;
    e.attr.marker = kHatchMarker;
    e.attr.width = 1;
    e.attr.colour = 1;
    e.attr.level = hatch.attr.level;
    return e;
}

int HAT_LINES(TsCtrList& list, std::vector<TsIntr>& crossings, const TsPlacement& frame, const TsPoint& p1,
              const TsPoint& p2, const TsEntry& lineEntry) {
    const double length = tg::dist(p1, p2);
    if (length <= tc::Tol) return 0;
    crossings.clear();
    int r = LIN_CALC_HIDE(p1, p2, list, crossings);
    // A scan line that runs along the outline draws nothing and isn't an error.
    if (r == thr::OnOutline) return 0;
    if (r != thr::Ok) {
        TsKrnlReport(tl::Error, 5, "HAT_LINES");
        return 1;
    }
    LIN_MERGE_INTR(crossings, length);
    for (size_t j = 0; j + 1 < crossings.size(); ++j) {
        // The count at a crossing applies to the piece up to the next one, and only positive
        // counts are drawn. Counts 1, 0, 1, 0 give two lines with a gap between them.
        if (crossings[j].count <= 0) continue;
        TsPoint ends[2] = {LIN_PNT_AT(p1, p2, length, crossings[j].t), LIN_PNT_AT(p1, p2, length, crossings[j + 1].t)};
        int32_t id = 0;
        if (!tg::toGlobal(frame, ends, 2) || TsKrnlAddEnt(&id, &lineEntry, sizeof ends, ends) != 0) {
            TsKrnlReport(tl::Error, 5, "HAT_LINES");
            return 1;
        }
    }
    return 0;
}

int GEN_HATCH(int (*dissolve)()) {
    // The optional callback runs before the search, so the walk sees the store as it leaves it.
    if (dissolve) dissolve();
    TsEntry e;
    for (int32_t id = TsKrnlFindEnt(0, tf::Drawn, &e); id != 0; id = TsKrnlFindEnt(id, tf::Drawn, &e)) {
        // New hatch lines are drawn entities too, but their kind keeps them from being treated as
        // hatches.
        if (e.kind != tk::HAT || e.marker != 0) continue;
        // The first failure ends the run; hatches already converted stay converted.
        if (!generateOne(id, e)) {
            TsKrnlReport(tl::Error, 5, "GEN_HATCH");
            return 1;
        }
    }
    return 0;
}
