// Copies and changes in place of stored entities, and placements made from elements.
#include <cstring>
#include <vector>

#include "geom_util.h"
#include "tessaron/internal/contour.h"
#include "tessaron/internal/edit.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"
#include "tessaron/internal/store.h"

using namespace tg;

namespace {

// Flags for an entity owned by a contour, silhouette or hatch: the Live bit goes and the Member
// bit comes, the caller's other bits stay.
uint32_t memberFlags(uint32_t flags) { return (flags & ~tf::Live) | tf::Member; }

// A new frame is built for each point from the line's two points and p, and only the local y
// changes sign. With the line along x, (2,3,0) becomes (2,-3,0). Since p lies in its own frame's
// plane, this amounts to half a turn about the line, so it keeps handedness, unlike the mirror in
// a plane.
bool mirrorOnLine(const TsPoint* line, TsPoint& p) {
    TsPlacement f;
    if (TsKrnlCs3Pnt(&line[0], &line[1], &p, nullptr, nullptr, &f) != 0) return true;  // on the line
    TsPoint l = local(f, p);
    l.y = -l.y;
    p = global(f, l);
    return true;
}

// A placement inside a packet, moved (origin only) or transformed as four points.
int transformRecord(int type, const TsPoint* vec, const TsPlacement* pl, TsPlacement& rec) {
    // A shift leaves directions alone, so the origin is the only point to change.
    if (type == tt::Move) return MODPKT(type, vec, pl, 1, &rec.org);
    TsPoint four[4];
    TsKrnlCsToPnts(&rec, &four[3], four);
    if (MODPKT(type, vec, pl, 4, four) != 0) return 1;
    // The slots must match those filled above: four[3] on its own, the first three as the array.
    TsKrnlPntsToCs(&four[3], four, &rec);
    return 0;
}

// Reads in two steps: the entry alone gives dataLen, then the buffer is sized and filled. An
// entity without data succeeds with an empty buffer.
bool readData(int32_t id, TsEntry& e, std::vector<unsigned char>& data) {
    if (TsKrnlReadEnt(id, &e, 0, nullptr) != 0) return false;
    data.resize(static_cast<size_t>(e.dataLen > 0 ? e.dataLen : 0));
    return data.empty() || TsKrnlReadEnt(id, nullptr, e.dataLen, data.data()) == 0;
}

// Applies `fn` to every member identifier of a contour (up to its 0), silhouette or hatch packet.
template <class F>
bool forMembers(int32_t kind, std::vector<unsigned char>& data, F&& fn) {
    // A hatch packet holds its angle at byte 0, its placement in bytes 16 to 111, then member
    // identifiers; its last four bytes are not visited. With 124 bytes, the slots at 112 and 116
    // are.
    size_t from = kind == tk::HAT ? 112 : 0;
    size_t end = kind == tk::HAT ? (data.size() >= 4 ? data.size() - 4 : 0) : data.size();
    for (size_t off = from; off + 4 <= end; off += 4) {
        int32_t m;
        std::memcpy(&m, data.data() + off, 4);
        // A 0 ends the list of a contour, and what follows it is left untouched; in a silhouette
        // or hatch it is only skipped.
        if (m == 0) {
            if (kind == tk::CTR) break;
            continue;
        }
        // The callback also gets the slot's address, so a copy can put its new identifier there in
        // place. The first false ends the walk.
        if (!fn(m, data.data() + off)) return false;
    }
    return true;
}

// The filter is built on the first call and then reused. It admits groups too, so the callers
// recurse into nested groups.
bool groupMembers(int32_t id, TsLoop& loop) {
    static const TsKindFilter all =
        TsKrnlFilter(0x1f, {tk::PNT, tk::LIN, tk::PGN, tk::CIR, tk::ARC, tk::ELL, tk::HYP, tk::PAR, tk::CTR, tk::SIL,
                            tk::TXT, tk::HAT, tk::GRP, tk::VEC, tk::LCS, tk::SET, tk::INF});
    return TsKrnlGetEtyp_LST(tf::Constr, all, &id, 1, loop) == 0;
}

// The entry comes by value: it starts as the source's and is turned into that of the copy, so
// whatever is not overwritten below is inherited.
int dupPoints(int type, int32_t id, TsEntry e, int32_t group, double level, uint32_t flags, int32_t* newId,
              const TsPoint* vec, const TsPlacement* pl) {
    // A point takes 24 bytes, so a circle's 96 bytes give n = 4.
    int n = e.dataLen / 24;
    std::vector<TsPoint> p(static_cast<size_t>(n));
    if (TsKrnlReadEnt(id, nullptr, e.dataLen, p.data()) != 0) {
        TsKrnlReport(tl::Fatal, 38, "DUPMOD_PKTENT", id);
        return 1;
    }
    // p[0] is the centre and p[3] a point on the axis, which is reflected through the centre:
    // centre (1,1,0) with p[3] (1,1,1) gives (1,1,-1).
    if (type == tt::MirrorRecord && (e.kind == tk::CIR || e.kind == tk::ARC) && n == 4)
        p[3] = sub(mul(2, p[0]), p[3]);  // the mirror reverses the sense of rotation
    if (MODPKT(type, vec, pl, n, p.data()) != 0) return 1;
    // A copied vector gets the construction bit and loses the drawn bit, whatever flags the caller
    // passed.
    e.flags = e.kind == tk::VEC ? ((flags & ~tf::DrawnBit) | tf::ConstrBit) : flags;
    e.attr.group = group;
    e.attr.level = level;
    e.attr.set = 0;
    e.seq = 0;
    if (TsKrnlAddEnt(newId, &e, e.dataLen, p.data()) != 0) {
        TsKrnlReport(tl::Fatal, 35, "DUPMOD_PKTENT");
        return 1;
    }
    return 0;
}

}  // namespace

namespace {

int movePoints(int type, const TsPoint* vec, const TsPlacement* pl, int count, TsPoint* pts) {
    // A missing argument turns the type into -1, which ends in the default case, so no case below
    // meets a null pointer it needs.
    if ((type == tt::Move || type == tt::MirrorLine) && !vec) type = -1;
    if ((type == tt::Rotate || type == tt::MirrorRecord) && !pl) type = -1;
    switch (type) {
    case tt::Move:
        for (int i = 0; i < count; ++i) pts[i] = add(pts[i], *vec);
        return 0;
    case tt::Rotate: {
        TsPlacement acs;
        if (TsKrnlActiveOrIdentity(&acs) != 0) {
            TsKrnlReport(tl::Fatal, 47, "MODPKT");
            return 1;
        }
        // Each point is measured in the axes of pl and put back with the same numbers in the
        // active axes, both about pl->org. That origin therefore stays fixed, and nothing moves
        // when the two sets of axes agree.
        for (int i = 0; i < count; ++i) {
            TsPoint l;
            if (TsKrnlGcs2cs(pl, &pl->org, &pts[i], 1, &l) != 0) return 1;
            TsKrnlCs2gcs(&acs, &pl->org, &l, 1, &pts[i]);
        }
        return 0;
    }
    case tt::MirrorLine:
        for (int i = 0; i < count; ++i) mirrorOnLine(vec, pts[i]);
        return 0;
    case tt::MirrorRecord:
        // Mirrors in the xy plane of pl. With pl at (0,0,5) and global axes, (1,2,7) has local z
        // 2, which becomes -2 and gives (1,2,3).
        for (int i = 0; i < count; ++i) {
            TsPoint l;
            if (TsKrnlGcs2cs(pl, &pl->org, &pts[i], 1, &l) != 0) return 1;
            l.z = -l.z;
            TsKrnlCs2gcs(pl, &pl->org, &l, 1, &pts[i]);
        }
        return 0;
    default: TsKrnlReport(tl::Error, 1, "MODPKT", type); return 1;
    }
}

}  // namespace

// The points are changed in place and may already be altered when this returns 1, so callers pass
// a scratch array and store it only on success.
int MODPKT(int type, const TsPoint* vec, const TsPlacement* pl, int count, TsPoint* pts) {
    if (!pts || movePoints(type, vec, pl, count, pts) != 0) return 1;
    if (!TsKrnlFinitePoints(count, pts)) {  // a move or placement of no finite size
        TsKrnlReport(tl::Error, 5, "MODPKT", type);
        return 1;
    }
    return 0;
}

// Copies from the bottom up: members first, then the parent with the new identifiers in its
// packet. *newId is set to 0 before any work.
int TsKrnlDupmod(int type, int32_t id, uint32_t flags, int32_t group, double level, int32_t* newId, const TsPoint* vec,
                 const TsPlacement* pl) {
    if (!newId) return 1;
    *newId = 0;
    TsEntry e;
    std::vector<unsigned char> data;
    if (!readData(id, e, data)) {
        TsKrnlReport(tl::Fatal, 38, "TsKrnlDupmod", id);
        return 1;
    }
    const bool needsLine = type == tt::Move || type == tt::MirrorLine;
    switch (e.kind) {
    case tk::PNT:
    case tk::LIN:
    case tk::PGN:
    case tk::CIR:
    case tk::ARC:
    case tk::ELL:
    case tk::HYP:
    case tk::PAR:
    case tk::VEC: return dupPoints(type, id, e, group, level, flags, newId, vec, pl);
    case tk::TXT:
    case tk::LCS: {
        const char* name = e.kind == tk::TXT ? "DUPMOD_TXT" : "DUPMOD_LCS";
        if ((needsLine && !vec) || (!needsLine && !pl) || data.size() < 96) {
            TsKrnlReport(tl::Error, 40, name);
            return 1;
        }
        TsPlacement rec;
        std::memcpy(&rec, data.data(), 96);
        // A mirror in a plane reverses handedness, so the third axis is turned beforehand to make
        // up for it. For text lying in the mirror plane, (0,0,1) becomes (0,0,-1) here and (0,0,1)
        // again after the transform.
        if (type == tt::MirrorRecord) rec.ax[2] = mul(-1, rec.ax[2]);
        if (transformRecord(type, vec, pl, rec) != 0) return 1;
        std::memcpy(data.data(), &rec, 96);
        // A copied coordinate system takes fixed flags; only text follows the caller's.
        e.flags = e.kind == tk::LCS ? tf::Constr : flags;
        break;
    }
    case tk::HAT: {
        if (data.size() < 116) return 1;
        // Member copies get group 0 and level 0. The new identifier is written into the local
        // buffer, so the source hatch keeps its own members.
        bool ok = forMembers(tk::HAT, data, [&](int32_t m, unsigned char* slot) {
            int32_t copy = 0;
            if (TsKrnlDupmod(type, m, memberFlags(flags), 0, 0.0, &copy, vec, pl) != 0) return false;
            std::memcpy(slot, &copy, 4);
            return true;
        });
        if (!ok) return 1;
        TsPlacement rec;
        std::memcpy(&rec, data.data() + 16, 96);
        // Either mirror reverses the hatch angle: 45 becomes 315.
        if (type == tt::MirrorLine || type == tt::MirrorRecord) {
            double angle;
            std::memcpy(&angle, data.data(), 8);
            angle = 360 - angle;
            std::memcpy(data.data(), &angle, 8);
            rec.ax[2] = mul(-1, rec.ax[2]);
        }
        if (transformRecord(type, vec, pl, rec) != 0) return 1;
        std::memcpy(data.data() + 16, &rec, 96);
        e.flags = flags;
        break;
    }
    case tk::SIL:
    case tk::CTR: {
        // These packets carry no placement of their own, so copying the members does the whole
        // transformation.
        bool ok = forMembers(e.kind, data, [&](int32_t m, unsigned char* slot) {
            int32_t copy = 0;
            if (TsKrnlDupmod(type, m, memberFlags(flags), 0, 0.0, &copy, vec, pl) != 0) return false;
            std::memcpy(slot, &copy, 4);
            return true;
        });
        if (!ok) return 1;
        e.flags = flags;
        break;
    }
    case tk::GRP: {
        TsLoop members;
        // The members are listed before the new group is begun, so the loop runs over the source's
        // entities alone.
        if (!groupMembers(id, members)) return 1;
        int32_t gid = 0;
        if (TsKrnlGroup(0, &gid) != 0) {
            TsKrnlReport(tl::Fatal, 8, "DUPMOD_GRP");
            return 1;
        }
        int rc = 0;
        for (int i = 0; i < members.count() && rc == 0; ++i) {
            int32_t copy = 0;
            // Unlike contour members, group members keep the caller's flags and level and take the
            // new group's identifier.
            rc = TsKrnlDupmod(type, members.ids[static_cast<size_t>(i)], flags, gid, level, &copy, vec, pl);
        }
        // The group is ended even when a member failed; rc is looked at only afterwards.
        if (TsKrnlGroup(1, &gid) != 0) {
            TsKrnlReport(tl::Fatal, 9, "DUPMOD_GRP");
            return 1;
        }
        if (rc != 0) return 1;
        *newId = gid;
        return 0;
    }
    // A set counts as success but yields no copy: *newId stays 0, so a result of 0 does not by
    // itself mean that a new entity exists.
    case tk::SET: return 0;
    default: return 1;  // information entities are not copied
    }
    // Common end for text, coordinate systems, hatches, silhouettes and contours, whose packets
    // keep the source's length.
    e.seq = 0;
    e.attr.group = group;
    e.attr.level = level;
    e.attr.set = 0;
    if (TsKrnlAddEnt(newId, &e, static_cast<int32_t>(data.size()), data.data()) != 0) {
        TsKrnlReport(tl::Fatal, 35, "TsKrnlDupmod");
        return 1;
    }
    return 0;
}

// Changes the stored entity under its own identifier, so references to it in contours, hatches and
// groups stay valid.
int TsKrnlModent(int type, int32_t id, const TsPoint* vec, const TsPlacement* pl) {
    TsEntry e;
    std::vector<unsigned char> data;
    if (!readData(id, e, data)) {
        TsKrnlReport(tl::Fatal, 38, "TsKrnlModent", id);
        return 1;
    }
    switch (e.kind) {
    case tk::PNT:
    case tk::LIN:
    case tk::PGN:
    case tk::CIR:
    case tk::ARC:
    case tk::ELL:
    case tk::HYP:
    case tk::PAR:
    case tk::VEC: {
        int n = e.dataLen / 24;
        auto* p = reinterpret_cast<TsPoint*>(data.data());
        // The transform works on a copy, so a refused one leaves the stored points as they were.
        std::vector<TsPoint> pts(p, p + n);
        if (MODPKT(type, vec, pl, n, pts.data()) != 0) return 1;
        if (TsKrnlUpdateEnt(id, nullptr, e.dataLen, pts.data()) != 0) {
            TsKrnlReport(tl::Fatal, 35, "MOD_PKTENT", id);
            return 1;
        }
        return 0;
    }
    case tk::TXT:
    case tk::LCS:
    case tk::HAT: {
        const char* name = e.kind == tk::TXT ? "MOD_TXT" : e.kind == tk::LCS ? "MOD_LCS" : "MOD_HAT";
        size_t at = e.kind == tk::HAT ? 16 : 0;
        if ((!vec && !pl) || data.size() < at + 96) {
            TsKrnlReport(tl::Error, 40, name);
            return 1;
        }
        // The members are entities of their own and are changed first; the hatch's placement
        // follows separately.
        if (e.kind == tk::HAT &&
            !forMembers(tk::HAT, data, [&](int32_t m, unsigned char*) { return TsKrnlModent(type, m, vec, pl) == 0; }))
            return 1;
        TsPlacement rec;
        std::memcpy(&rec, data.data() + at, 96);
        // With vec given, except for a mirror on a line, only the origin is shifted and the axes
        // stay.
        if (transformRecord(vec && type != tt::MirrorLine ? tt::Move : type, vec, pl, rec) != 0) return 1;
        std::memcpy(data.data() + at, &rec, 96);
        return TsKrnlUpdateEnt(id, nullptr, static_cast<int32_t>(data.size()), data.data()) == 0 ? 0 : 1;
    }
    case tk::SIL:
    case tk::CTR:
        // The packet needs no update, since the identifiers in it do not change.
        return forMembers(e.kind, data, [&](int32_t m, unsigned char*) { return TsKrnlModent(type, m, vec, pl) == 0; })
                   ? 0
                   : 1;
    case tk::GRP: {
        TsLoop members;
        if (!groupMembers(id, members)) return 1;
        for (int32_t m : members.ids)
            if (TsKrnlModent(type, m, vec, pl) != 0) return 1;
        return 0;
    }
    // Sets and information entities are passed over as success, where copying an information
    // entity returns 1.
    default: return 0;
    }
}

namespace {

// `which` must be below the number of points read: 1 for a point, 2 for a line or vector, 4
// otherwise.
bool firstPoint(int32_t id, int32_t kind, TsPoint* out, int which = 0) {
    TsPoint p[4];
    int n = kind == tk::PNT ? 1 : kind == tk::LIN || kind == tk::VEC ? 2 : 4;
    if (TsKrnlGetpktENT(id, n, p) != 0) return false;
    *out = p[which];
    return true;
}

int matFrom1(int32_t id, int32_t kind, TsPlacement* out) {
    if (kind == tk::CIR || kind == tk::ARC) {
        TsPoint p[4];
        // The centre serves as origin, with the axis point p[3] and the point p[1] giving the
        // directions.
        if (TsKrnlGetpktENT(id, 4, p) != 0 || TsKrnlCsAxis(&p[0], &p[3], &p[1], nullptr, out) != 0) {
            TsKrnlReport(tl::Error, 59, "MAT_FROM_1ELEM");
            return -1;
        }
        return 0;
    }
    if (kind != tk::CTR) {
        TsKrnlReport(tl::Error, 58, "MAT_FROM_1ELEM", kind);
        return 3;
    }
    static const TsKindFilter f = TsKrnlFilter(0x12, {tk::LIN, tk::PGN, tk::CIR, tk::ARC, tk::ELL, tk::HYP, tk::PAR});
    TsCtrList list;
    list.loops.resize(1);
    if (TsKrnlGetEtyp_LST(tf::Constr, f, &id, 1, list.loops[0]) != 0 || TsKrnlReadDpnt(list) != 0) return -1;
    int rc = TsKrnlMakeCs(list, out);
    if (rc == 0) return 0;
    if (rc == 1) return -1;
    // Fallback: the first two points stay fixed and each later one is tried until three span a
    // plane. For (0,0,0), (1,0,0), (2,0,0), (2,1,0) the third fails and the fourth succeeds. With
    // fewer than three points the loop does not run and the result is 2.
    for (size_t i = 2; i < list.pool.size(); ++i)
        if (TsKrnlCs3Pnt(&list.pool[0], &list.pool[1], &list.pool[i], nullptr, nullptr, out) == 0) return 0;
    TsKrnlReport(tl::Error, 59, "MAT_FROM_1ELEM");
    return 2;
}

}  // namespace

// Returns 0 on success, -1 for a null `out` or a failed read, 1 for a count other than one to
// three, 2 when the points span no plane, and 3 for unsuitable kinds.
int MAT_FROM_ELEM(const TsLoop& loop, TsPlacement* out) {
    if (!out) return -1;
    const auto& k = loop.kinds;
    const auto& id = loop.ids;
    switch (loop.count()) {
    case 1: return matFrom1(id[0], k[0], out);
    case 2: {
        int pi = k[0] == tk::PNT ? 0 : k[1] == tk::PNT ? 1 : -1;
        // For a line then a point, pi is 1 and li 0. Without a point li would be 2, so pi < 0 must
        // be tested before k is indexed.
        int li = 1 - pi;
        if (pi < 0 || !(k[static_cast<size_t>(li)] == tk::LIN || k[static_cast<size_t>(li)] == tk::VEC)) {
            TsKrnlReport(tl::Error, 58, "MAT_FROM_2ELEM");
            return 3;
        }
        TsPoint p, l[2];
        if (!firstPoint(id[static_cast<size_t>(pi)], tk::PNT, &p) ||
            TsKrnlGetpktENT(id[static_cast<size_t>(li)], 2, l) != 0)
            return -1;
        if (TsKrnlCs3Pnt(&p, &l[0], &l[1], nullptr, nullptr, out) != 0) {
            TsKrnlReport(tl::Error, 59, "MAT_FROM_2ELEM");
            return 2;
        }
        return 0;
    }
    case 3: {
        if (k[0] != tk::PNT || k[1] != tk::PNT || k[2] != tk::PNT) {
            TsKrnlReport(tl::Error, 58, "MAT_FROM_3ELEM");
            return 3;
        }
        TsPoint p[3];
        for (int i = 0; i < 3; ++i)
            if (!firstPoint(id[static_cast<size_t>(i)], tk::PNT, &p[i])) return -1;
        if (TsKrnlCs3Pnt(&p[0], &p[1], &p[2], nullptr, nullptr, out) != 0) {
            TsKrnlReport(tl::Error, 59, "MAT_FROM_3ELEM");
            return 2;
        }
        return 0;
    }
    default: return 1;
    }
}

// The first element must give the origin; the other two give the x and y directions, in that
// order. `out` is written only after every check has passed.
int TsKrnlPv2mat(const TsLoop& loop, TsPlacement* out) {
    if (!out || loop.count() != 3) return 1;
    TsPoint o;
    if (!firstPoint(loop.ids[0], tk::PNT, &o)) return 1;
    TsPoint dir[2];
    for (int i = 1; i <= 2; ++i) {
        TsPoint a, b;
        // A point gives the direction from the origin to it; anything else is read as two points,
        // and its direction runs from the first to the second.
        if (loop.kinds[static_cast<size_t>(i)] == tk::PNT) {
            a = o;
            if (!firstPoint(loop.ids[static_cast<size_t>(i)], tk::PNT, &b)) return 1;
        } else {
            TsPoint l[2];
            if (TsKrnlGetpktENT(loop.ids[static_cast<size_t>(i)], 2, l) != 0) return 1;
            a = l[0];
            b = l[1];
        }
        TsPoint d = sub(b, a);
        if (d.x == 0 && d.y == 0 && d.z == 0) {
            TsKrnlReport(tl::Error, 25, "TsKrnlPv2mat");
            return 1;
        }
        if (!unit(d, &dir[i - 1])) {
            TsKrnlReport(tl::Error, 26, "TsKrnlPv2mat");
            return 1;
        }
    }
    TsPoint z;
    // Parallel or opposite directions have a zero cross product and so no normal.
    if (!unit(cross(dir[0], dir[1]), &z)) {
        TsKrnlReport(tl::Error, 27, "TsKrnlPv2mat");
        return 1;
    }
    // Both directions are stored as given, only scaled to length 1, so they are perpendicular only
    // if the input was.
    out->ax[0] = dir[0];
    out->ax[1] = dir[1];
    out->ax[2] = z;
    out->org = o;
    return 0;
}
