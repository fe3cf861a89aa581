// Member copies and stored hatches.
#include <cstring>

#include "tessaron/internal/contour.h"
#include "tessaron/internal/hatch.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/store.h"

// Stores a hatch as one HAT entity that refers to its own copies of the boundary members.
// TsKrnlGenHatch reads the placement and the current attributes, has DUP_ENT copy the members, and
// packs parameters, placement and member ids into one packet. The copies come first because the
// packet holds their ids. DUP_ENT puts a 0 after the ids of a loop, which keeps the loops apart in
// the flat list.
int DUP_ENT(TsCtrList& list, uint32_t flags, std::vector<int32_t>* ids) {
    int idx = 0;
    for (const auto& loop : list.loops) {
        for (int i = 0; i < loop.count(); ++i, ++idx) {
            TsEntry src;
            if (TsKrnlReadEnt(loop.ids[static_cast<size_t>(i)], &src, 0, nullptr) != 0) {
                TsKrnlReport(tl::Fatal, 38, "DUP_ENT", loop.ids[static_cast<size_t>(i)]);
                return 1;
            }
            TsEntry e;
            e.kind = src.kind;
            e.marker = src.marker;
            e.flags = flags;
            e.attr = TsAttr{};
            e.attr.font = e.attr.marker = e.attr.width = e.attr.colour = 0;
            int32_t id = 0;
            // Point counts run through the whole list, so idx goes on across loops while i starts
            // again at 0.
            int n = list.npts[static_cast<size_t>(idx)];
            if (TsKrnlAddEnt(&id, &e, 24 * n, list.pts(idx)) != 0) {
                TsKrnlReport(tl::Fatal, 35, "DUP_ENT");
                return 1;
            }
            if (ids) ids->push_back(id);
        }
        if (ids) ids->push_back(0);
    }
    return 0;
}

int32_t TsKrnlGenHatch(const double* params, int32_t lcs, TsCtrList& list, uint32_t flags) {
    if (!params) return -1;
    std::vector<int32_t> members;
    TsPlacement pl;
    if (TsKrnlReadEnt(lcs, nullptr, sizeof pl, &pl) != 0) {
        TsKrnlReport(tl::Fatal, 38, "TsKrnlGenHatch", lcs);
        return -1;
    }
    TsEntry e;
    e.kind = tk::HAT;
    e.flags = flags;
    if (TsKrnlGetCurAttr(&e.attr) != 0) {
        TsKrnlReport(tl::Fatal, 45, "TsKrnlGenHatch");
        return -1;
    }
    if (DUP_ENT(list, TsMemberFlags(flags), &members) != 0) return -1;
    // Two loops of 3 and 1 members give 6 ids with their zeros, so 112 + 24 + 4 = 140 bytes, the
    // last four staying 0.
    std::vector<unsigned char> packet(112 + 4 * members.size() + 4, 0);
    std::memcpy(packet.data(), params, 16);
    std::memcpy(packet.data() + 16, &pl, 96);
    std::memcpy(packet.data() + 112, members.data(), 4 * members.size());
    int32_t id = 0;
    if (TsKrnlAddEnt(&id, &e, static_cast<int32_t>(packet.size()), packet.data()) != 0) {
        TsKrnlReport(tl::Fatal, 35, "TsKrnlGenHatch");
        return -1;
    }
    return id;
}
