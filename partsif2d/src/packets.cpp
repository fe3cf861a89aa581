// Storing, replacing and reading point packets.
#include <cmath>
#include <cstdint>
#include <vector>

#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"
#include "tessaron/internal/store.h"
#include "tessaron/internal/vec.h"

namespace {

// Stores, replaces and reads entities whose data is a packet of points, 24 bytes each, and finds
// the start, end or centre in a packet. Writes refuse points that are not finite, and a line or
// vector whose ends coincide is given a non-zero marker. TsKrnlGetpkt starts from an entity id and
// passes the loaded points to TsKrnlPktPnt, which leaves the choice of start and end to GET_PKT.
// The table of point counts gives 0 for a kind without a fixed count, such as the polygon, whose
// count follows from its data size.
int fixedCount(int32_t kind) {
    switch (kind) {
    case tk::PNT: return 1;
    case tk::LIN:
    case tk::VEC: return 2;
    case tk::CIR:
    case tk::ARC:
    case tk::HYP:
    case tk::PAR: return 4;
    case tk::ELL: return 6;
    case tk::INF: return 1;
    default: return 0;
    }
}

bool degenerate(int32_t kind, int count, const TsPoint* pts) {
    // TsKrnlVequ returns 0 for equal points. A line is tested on its two ends, an arc on points 1
    // and 2, its start and end, as point 0 is the centre.
    if ((kind == tk::LIN || kind == tk::VEC) && count >= 2) return TsKrnlVequ(&pts[0], &pts[1]) == 0;
    if (kind == tk::ARC && count >= 3) return TsKrnlVequ(&pts[1], &pts[2]) == 0;
    return false;
}

}  // namespace

bool TsKrnlFinitePoints(int count, const TsPoint* pts) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y) || !std::isfinite(pts[i].z)) return false;
    return true;
}

int TsKrnlDefPntCnt(int32_t id, int32_t kind) {
    if (kind == tk::PGN) return TsKrnlReadRecordSize(id) / 24;
    int n = fixedCount(kind);
    if (n == 0) TsKrnlReport(tl::Error, 42, "TsKrnlDefPntCnt", kind);
    return n;
}

int TsKrnlPutPktent(int32_t* id, uint32_t flags, int32_t kind, int count, const TsPoint* pts, int32_t marker) {
    if (!id || !pts) return -1;
    *id = 0;
    // The limit is 89478485 points, the largest count for which 24 * count still fits.
    if (count < 1 || count > INT32_MAX / 24) {  // a packet's length must fit its 32-bit field
        TsKrnlReport(tl::Fatal, 35, "TsKrnlPutPktent", count);
        return 1;
    }
    if (!((kind >= tk::PNT && kind <= tk::PAR) || kind == tk::VEC)) {
        TsKrnlReport(tl::Error, 2, "TsKrnlPutPktent", kind);
        return 1;
    }
    if (!TsKrnlFinitePoints(count, pts)) {
        TsKrnlReport(tl::Error, 5, "TsKrnlPutPktent", kind);
        return 1;
    }
    TsEntry e;
    e.kind = kind;
    e.flags = flags;
    e.marker = marker;
    // For a line or vector without length, 1 replaces the marker passed in; ctrRec then leaves
    // such a member out of its contour.
    if ((kind == tk::LIN || kind == tk::VEC) && degenerate(kind, count, pts)) e.marker = 1;
    if (TsKrnlGetCurAttr(&e.attr) != 0) {
        TsKrnlReport(tl::Fatal, 45, "TsKrnlPutPktent");
        return 1;
    }
    // The caller's id stays 0 until the store has succeeded.
    int32_t newId = 0;
    if (TsKrnlAddEnt(&newId, &e, 24 * count, pts) != 0) {
        TsKrnlReport(tl::Fatal, 35, "TsKrnlPutPktent");
        return 1;
    }
    *id = newId;
    return 0;
}

int TsKrnlModPktent(int32_t id, int32_t kind, int count, const TsPoint* pts, int32_t marker) {
    if (!pts) return -1;
    if (!TsKrnlFinitePoints(count, pts)) {
        TsKrnlReport(tl::Error, 5, "TsKrnlModPktent", id);
        return 1;
    }
    // The plain case writes the points alone and leaves the stored entry, its marker included, as
    // it is. Otherwise the entry is read first so that its other fields survive; a marker passed
    // in wins over the 1 for coinciding ends.
    if (marker == 0 && !degenerate(kind, count, pts)) {
        if (TsKrnlUpdateEnt(id, nullptr, 24 * count, pts) != 0) {
            TsKrnlReport(tl::Error, 46, "TsKrnlModPktent", id);
            return 1;
        }
        return 0;
    }
    TsEntry e;
    if (TsKrnlReadEnt(id, &e, 0, nullptr) != 0) {
        TsKrnlReport(tl::Error, 38, "TsKrnlModPktent", id);
        return 1;
    }
    e.marker = marker != 0 ? marker : 1;
    if (TsKrnlUpdateEnt(id, &e, 24 * count, pts) != 0) {
        TsKrnlReport(tl::Error, 46, "TsKrnlModPktent", id);
        return 1;
    }
    return 0;
}

int TsKrnlGetpktENT(int32_t id, int count, TsPoint* pts) {
    if (!pts) return -1;
    TsEntry e;
    // Too small a buffer is an error, not a cut: five points are 120 bytes, more than the 96 that
    // a count of 4 allows.
    if (TsKrnlReadEnt(id, &e, 0, nullptr) != 0 || e.dataLen > 24 * count ||
        TsKrnlReadEnt(id, nullptr, 24 * count, pts) != 0) {
        TsKrnlReport(tl::Fatal, 38, "TsKrnlGetpktENT", id);
        return 1;
    }
    return 0;
}

int TsKrnlPktPnt(int selector, int32_t kind, int count, const TsPoint* pts, TsPoint* out) {
    if (!pts || !out || count <= 0) return -1;
    switch (selector) {
    case tsel::Centre:
        if (kind == tk::PNT || kind == tk::INF || kind == tk::CIR || kind == tk::ARC) {
            *out = pts[0];
            return 0;
        }
        if (kind == tk::LIN && count >= 2) {
            *out = {(pts[0].x + pts[1].x) / 2, (pts[0].y + pts[1].y) / 2, (pts[0].z + pts[1].z) / 2};
            return 0;
        }
        return 1;
    case tsel::Start:
    case tsel::End: {
        // GET_PKT takes a non-const pointer but writes nothing through it; it returns an address
        // inside pts.
        TsPoint* p = GET_PKT(selector, count, kind, const_cast<TsPoint*>(pts));
        if (!p) return 1;
        *out = *p;
        return 0;
    }
    default: return 1;
    }
}

TsPoint* GET_PKT(int selector, int count, int32_t kind, TsPoint* pts) {
    int idx = -1;
    if (pts && count > 0 && (selector == tsel::Start || selector == tsel::End)) {
        bool start = selector == tsel::Start;
        switch (kind) {
        case tk::PNT:
        case tk::INF: idx = 0; break;
        case tk::LIN:
        case tk::VEC: idx = start ? 0 : 1; break;
        case tk::PGN: idx = start ? 0 : count - 1; break;
        case tk::CIR:
        case tk::ARC: idx = start ? 1 : 2; break;
        case tk::ELL: idx = start ? 3 : 5; break;
        case tk::HYP:
        case tk::PAR: idx = start ? 2 : 3; break;
        default: break;
        }
    }
    // The index is checked against the count as well: an ellipse ends at point 5, so a packet of 4
    // points gives null.
    if (idx < 0 || idx >= count) {
        TsKrnlReport(tl::Error, 2, "GET_PKT", kind);
        return nullptr;
    }
    return &pts[idx];
}

int TsKrnlGetpkt(int selector, int32_t kind, int32_t id, TsPoint* out) {
    if (!out) return -1;
    bool ok =
        (selector == tsel::Start && ((kind >= tk::PNT && kind <= tk::PAR) || kind == tk::VEC || kind == tk::INF)) ||
        (selector == tsel::End && ((kind >= tk::PNT && kind <= tk::PAR) || kind == tk::VEC)) ||
        (selector == tsel::Centre && (kind == tk::PNT || kind == tk::LIN || kind == tk::CIR || kind == tk::ARC));
    if (!ok) {
        TsKrnlReport(tl::Error, 30, "TsKrnlGetpkt", kind);
        return 1;
    }
    TsEntry e;
    if (TsKrnlReadEnt(id, &e, 0, nullptr) != 0 || e.dataLen <= 0) return 1;
    // Rounds up so that the buffer holds data whose length is no multiple of 24: 100 bytes need 5
    // points.
    int n = (e.dataLen + 23) / 24;
    TsPoint small[6];
    std::vector<TsPoint> big;
    TsPoint* buf = small;
    if (n > 6) {
        big.resize(static_cast<size_t>(n));
        buf = big.data();
    }
    if (TsKrnlReadEnt(id, nullptr, 24 * (n > 6 ? n : 6), buf) != 0) return 1;
    // An information entity's point is the origin of the placement its data begins with.
    if (kind == tk::INF) {
        // The placement's three axes come first, 72 bytes, which makes the origin the fourth
        // point.
        if (n < 4) return 1;
        *out = buf[3];
        return 0;
    }
    // Rounded down this time, so that a partial point at the end is not offered: 100 bytes count
    // as 4.
    n = e.dataLen / 24;
    return TsKrnlPktPnt(selector, kind, n, buf, out) == 0 ? 0 : 1;
}
