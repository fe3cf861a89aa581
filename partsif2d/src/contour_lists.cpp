// Building contour lists: expansion of composites, loops from identifiers, reading points,
// reading silhouettes and hatches.
#include <cstring>

#include "tessaron/internal/contour.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"
#include "tessaron/internal/store.h"

namespace {

void append(TsLoop& loop, int32_t id, int32_t kind) {
    loop.ids.push_back(id);
    loop.kinds.push_back(kind);
}

// These bits are tested against filter word 0, where a set bit asks for that kind to be expanded.
// Zero means the kind is not a composite.
int32_t composeBit(int32_t kind) {
    switch (kind) {
    case tk::GRP: return 0x1;
    case tk::CTR: return 0x2;
    case tk::SIL: return 0x4;
    case tk::HAT: return 0x8;
    default: return 0;
    }
}

// The member identifiers of a contour (up to its 0), silhouette or hatch (every nonzero one).
bool memberIds(int32_t id, int32_t kind, std::vector<int32_t>& out) {
    // Read in two steps: the entry first, for the data length, then the data itself into a buffer
    // of that size.
    TsEntry e;
    if (TsKrnlReadEnt(id, &e, 0, nullptr) != 0 || e.dataLen <= 0) return false;
    std::vector<unsigned char> raw(static_cast<size_t>(e.dataLen));
    if (TsKrnlReadEnt(id, nullptr, e.dataLen, raw.data()) != 0) return false;
    // A hatch has 112 bytes ahead of its members and one word after them that is not a member.
    // With 124 bytes the offsets 112 and 116 are read, and the word at 120 is left out.
    size_t from = kind == tk::HAT ? 112 : 0;
    size_t end = kind == tk::HAT ? raw.size() - 4 : raw.size();
    for (size_t off = from; off + 4 <= end; off += 4) {
        int32_t m;
        std::memcpy(&m, raw.data() + off, 4);
        if (m == 0) {
            if (kind == tk::CTR) break;
            continue;
        }
        out.push_back(m);
    }
    return true;
}

// Declared ahead because groups and single entities expand each other recursively.
int expandOne(uint32_t mask, const TsKindFilter& f, int32_t id, int32_t kind, TsLoop& loop, int depth);

// Members of a contour, silhouette or hatch: looked up with any flag word, filtered only.
int dissolveComposite(const TsKindFilter& f, int32_t id, int32_t kind, TsLoop& loop) {
    static const char* const names[] = {"DISSOLVE_CTR", "DISSOLVE_SIL", "DISSOLVE_HAT"};
    const char* name = names[kind == tk::CTR ? 0 : kind == tk::SIL ? 1 : 2];
    std::vector<int32_t> members;
    if (!memberIds(id, kind, members)) {
        TsKrnlReport(tl::Fatal, 38, name, id);
        return -1;
    }
    int result = 0;
    for (int32_t m : members) {
        TsEntry e;
        if (TsKrnlReadEnt(m, &e, 0, nullptr) != 0) {
            TsKrnlReport(tl::Error, 105, name, m);
            return -1;
        }
        // Kinds are shifted by one because word 0 holds the option bits. A word of 1 takes the
        // member, 2 drops it silently, and 0 forbids it, which ends the expansion and returns the
        // kind. A member that is itself composite is appended as it stands, not expanded.
        int32_t w = f[e.kind + 1];
        if (w == 1)
            append(loop, m, e.kind);
        else if (w == 0)
            return e.kind;
    }
    return result;
}

// Groups keep no member list here, so the whole store is scanned in identifier order for
// constructed entities whose group attribute names this group. Nested groups come back through
// expandOne, and the depth limit ends groups that contain one another.
int dissolveGroup(uint32_t mask, const TsKindFilter& f, int32_t group, TsLoop& loop, int depth) {
    if (depth > 64) {
        TsKrnlReport(tl::Error, 5, "DISSOLVE_GRP");
        return -1;
    }
    int result = 0;
    int n = TsKrnlEntCount();
    for (int32_t id = 1; id <= n; ++id) {
        TsEntry e;
        TsKrnlReadEnt(id, &e, 0, nullptr);
        if ((e.flags & tf::Constr) != tf::Constr || e.attr.group != group || id == group) continue;
        // A forbidden kind is remembered but doesn't stop the scan, so when there are several, the
        // last one found is reported.
        if (f[e.kind + 1] == 0) {
            result = e.kind;
            continue;
        }
        int r = expandOne(mask, f, id, e.kind, loop, depth + 1);
        if (r < 0) {
            TsKrnlReport(tl::Error, 5, "DISSOLVE_GRP");
            return -1;
        }
        if (r > 0) result = r;
    }
    return result;
}

// Appends one entity (already known to be allowed), dropping or expanding it as the filter says.
int expandOne(uint32_t mask, const TsKindFilter& f, int32_t id, int32_t kind, TsLoop& loop, int depth) {
    // Option bit 0x10 leaves out entities whose mark is 1. Dropping comes before the other tests,
    // so a dropped kind raises no error, even a set.
    if (((f[0] & 0x10) && TsKrnlGetEntMark(id) == 1) || f[kind + 1] == 2) return 0;
    if (kind == tk::SET) {
        TsKrnlReport(tl::Error, 28, "TsKrnlGetEtyp_LST", id);
        return -1;
    }
    int32_t bit = composeBit(kind);
    // Without its option bit a composite is treated like a plain element and enters the loop under
    // its own identifier.
    if (bit && (f[0] & bit)) {
        if (kind == tk::GRP) return dissolveGroup(mask, f, id, loop, depth);
        return dissolveComposite(f, id, kind, loop);
    }
    append(loop, id, kind);
    return 0;
}

}  // namespace

int TsCtrList::elements() const {
    int n = 0;
    for (const auto& l : loops) n += l.count();
    return n;
}

// Kinds in neither list keep 0 and are forbidden. The dropped kinds are written last, so a kind
// named in both lists is dropped.
TsKindFilter TsKrnlFilter(int32_t bits, std::initializer_list<int32_t> taken, std::initializer_list<int32_t> dropped) {
    TsKindFilter f{};
    f[0] = bits;
    for (int32_t k : taken) f[k + 1] = 1;
    for (int32_t k : dropped) f[k + 1] = 2;
    return f;
}

// Returns 0 when all identifiers were handled, -1 for an unknown one or a failed expansion, and
// otherwise the forbidden kind. It stops at the first problem, and what was appended until then
// stays in the loop. A null ids counts as an empty list.
int TsKrnlGetEtyp_LST(uint32_t mask, const TsKindFilter& filter, const int32_t* ids, int count, TsLoop& loop) {
    int result = 0;
    for (int i = 0; i < count && ids; ++i) {
        int32_t k = TsKrnlGetEtyp(mask, ids[i]);
        if (k == tk::NTS) {
            result = -1;
            break;
        }
        if (filter[k + 1] == 0) {
            result = k;
            break;
        }
        int r = expandOne(mask, filter, ids[i], k, loop, 0);
        if (r != 0) {
            result = r;
            break;
        }
    }
    if (result != 0) TsKrnlReport(tl::Error, 5, "TsKrnlGetEtyp_LST");
    return result;
}

// Counts direct members only; members of nested groups are not followed. A group without members
// gives 0 with return 0, while 1 means the store has no constructed entity at all.
int TsKrnlEntInGroup(int32_t group, int* count) {
    if (!count) return -1;
    *count = 0;
    bool any = false;
    for (int32_t id = 1; id <= TsKrnlEntCount(); ++id) {
        TsEntry e;
        TsKrnlReadEnt(id, &e, 0, nullptr);
        if ((e.flags & tf::Constr) != tf::Constr) continue;
        any = true;
        if (e.attr.group == group && id != group) ++*count;
    }
    if (!any) {
        TsKrnlReport(tl::Fatal, 38, "TsKrnlEntInGroup");
        return 1;
    }
    return 0;
}

// Makes one loop per identifier, in the given order. Returns 0, -2 for an unknown identifier, -1
// when an expansion fails, or the positive kind that isn't allowed. Whether the loops close is not
// tested here.
int TsKrnlIdsToCtr(const int32_t* ids, int count, TsCtrList& list, const char* name) {
    // The option bits 0x13 are 0x10, 0x2 and 0x1: leave out marked entities, expand contours and
    // expand groups. Points and kind INF are dropped without an error.
    static const TsKindFilter f = TsKrnlFilter(
        0x13, {tk::LIN, tk::PGN, tk::CIR, tk::ARC, tk::ELL, tk::HYP, tk::PAR, tk::CTR, tk::GRP}, {tk::PNT, tk::INF});
    list.loops.assign(static_cast<size_t>(count), TsLoop{});
    for (int i = 0; i < count; ++i) {
        int32_t k = TsKrnlGetEtyp(tf::Constr, ids[i]);
        if (k == tk::NTS) {
            TsKrnlReport(tl::Error, 56, name, ids[i]);
            return -2;
        }
        TsLoop& loop = list.loops[static_cast<size_t>(i)];
        if (k == tk::PGN || k == tk::CIR || k == tk::ELL) {
            append(loop, ids[i], k);
            continue;
        }
        // A lone line or arc can't bound an area, so it is refused here although the filter
        // accepts it as a member of a contour or group.
        if (k != tk::CTR && k != tk::GRP) {
            TsKrnlReport(tl::Error, 118, name, i + 1, TsKindName(k));
            return k;
        }
        int r = TsKrnlGetEtyp_LST(tf::Constr, f, &ids[i], 1, loop);
        if (r > 0) {
            TsKrnlReport(tl::Error, 118, name, i + 1, TsKindName(r));
            return r;
        }
        if (r < 0) return -1;
    }
    return 0;
}

// Fills the pool with the points of all elements in loop order. An element's position in first and
// npts is therefore its running index across all loops, which the checking code relies on.
int TsKrnlReadDpnt(TsCtrList& list) {
    TsKrnlFreeCtrPnts(list);
    std::vector<int32_t> counts;
    for (const auto& loop : list.loops)
        for (int i = 0; i < loop.count(); ++i) {
            int n = TsKrnlDefPntCnt(loop.ids[i], loop.kinds[i]);
            if (n <= 0) return 1;
            size_t at = list.pool.size();
            // Growing the pool may move it, so only offsets are kept. Pointers obtained from the
            // pool before this call are no longer valid.
            list.pool.resize(at + static_cast<size_t>(n));
            if (TsKrnlGetpktENT(loop.ids[i], n, list.pool.data() + at) != 0) {
                TsKrnlFreeCtrPnts(list);
                return 1;
            }
            counts.push_back(n);
        }
    int32_t at = 0;
    for (int32_t n : counts) {
        // Each offset is the sum of the counts before it: elements with 2, 4 and 5 points start at
        // 0, 2 and 6.
        list.first.push_back(at);
        list.npts.push_back(n);
        at += n;
    }
    return 0;
}

void TsKrnlFreeCtrPnts(TsCtrList& list) {
    list.pool.clear();
    list.first.clear();
    list.npts.clear();
}

// Turns a running index into a loop and a position within it. With loops of 3 and 4 elements,
// index 5 becomes loop 1, position 2. Either output may be null; an index past the last element
// returns 1.
int TsKrnlCtrFindElem(const TsCtrList& list, int index, int* loop, int* position) {
    for (size_t l = 0; l < list.loops.size(); ++l) {
        if (index < list.loops[l].count()) {
            if (loop) *loop = static_cast<int>(l);
            if (position) *position = index;
            return 0;
        }
        index -= list.loops[l].count();
    }
    return 1;
}

// A silhouette's or hatch's members, one loop per run up to a 0, looked up as drawn members.
static int loopsFromMembers(const std::vector<int32_t>& words, TsCtrList& list, const char* name) {
    list.loops.clear();
    TsLoop cur;
    for (int32_t m : words) {
        // A 0 closes the current run. Empty runs are skipped, so the words 5, 6, 0, 0, 7 give the
        // loops {5, 6} and {7}, the last one needing no closing 0.
        if (m == 0) {
            if (cur.count()) list.loops.push_back(std::move(cur));
            cur = TsLoop{};
            continue;
        }
        TsEntry e;
        // Both bits of 0x12 must be set; having just one of them is not enough. A single bad
        // member discards all loops built so far.
        if (TsKrnlReadEnt(m, &e, 0, nullptr) != 0 || (e.flags & 0x12) != 0x12) {
            TsKrnlReport(tl::Error, 105, name, m);
            list.loops.clear();
            return 1;
        }
        append(cur, m, e.kind);
    }
    if (cur.count()) list.loops.push_back(std::move(cur));
    return 0;
}

static bool readWords(int32_t id, size_t from, size_t spare, std::vector<unsigned char>& raw,
                      std::vector<int32_t>& words) {
    TsEntry e;
    if (TsKrnlReadEnt(id, &e, 0, nullptr) != 0 || e.dataLen <= 0) return false;
    raw.resize(static_cast<size_t>(e.dataLen));
    if (TsKrnlReadEnt(id, nullptr, e.dataLen, raw.data()) != 0 || raw.size() < from + spare) return false;
    // Leaves out the leading bytes and the spare ones at the end: a 128-byte record with 112 and 4
    // gives 3 words. Zeros are kept, unlike in memberIds, because they separate the loops.
    words.resize((raw.size() - from - spare) / 4);
    std::memcpy(words.data(), raw.data() + from, words.size() * 4);
    return true;
}

int TsKrnlReadSilDat(int32_t id, TsCtrList& list) {
    std::vector<unsigned char> raw;
    std::vector<int32_t> words;
    if (!readWords(id, 0, 0, raw, words)) {
        TsKrnlReport(tl::Fatal, 38, "TsKrnlReadSilDat", id);
        return 1;
    }
    return loopsFromMembers(words, list, "TsKrnlReadSilDat");
}

// Besides the loops, the caller gets the whole record in packet, including the 112 bytes ahead of
// the members.
int TsKrnlReadHatDat(int32_t id, TsCtrList& list, std::vector<unsigned char>& packet) {
    std::vector<int32_t> words;
    if (!readWords(id, 112, 4, packet, words)) {
        TsKrnlReport(tl::Fatal, 38, "TsKrnlReadHatDat", id);
        return 1;
    }
    return loopsFromMembers(words, list, "TsKrnlReadHatDat");
}
