// Texts, silhouettes, contours, attribute access and making entities drawn.
#include <cstring>
#include <vector>

#include "tessaron/internal/contour.h"
#include "tessaron/internal/generators.h"
#include "tessaron/internal/hatch.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/store.h"

namespace {
// Stores texts, silhouettes and contours under the current attributes, reads and changes those
// attributes, and turns construction entities into drawn ones. Silhouettes and contours share a
// path: DUP_ENT turns the contour list into member ids, and storeComposite saves these as the
// packet of one entry. Changes to stored entities go through a read, an edit of the entry and an
// update, one id at a time. The flag below is shared state that changes how TsKrnlFixEntity treats
// some entities.
int g_bomPointFlag = 1;

// Stores a composite entry whose packet is `ids`.
int32_t storeComposite(int32_t kind, uint32_t flags, int32_t marker, const TsAttr& attr,
                       const std::vector<int32_t>& ids) {
    TsEntry e;
    e.kind = kind;
    e.flags = flags;
    e.marker = marker;
    e.attr = attr;
    int32_t id = 0;
    // The packet is the bare id array, four bytes per id. Zero marks failure, which is what both
    // callers test for.
    if (TsKrnlAddEnt(&id, &e, static_cast<int32_t>(4 * ids.size()), ids.data()) != 0) return 0;
    return id;
}
}  // namespace

int TsKrnlBomPointFlag() { return g_bomPointFlag; }
void TsKrnlSetBomPointFlag(int value) { g_bomPointFlag = value; }

int32_t TsKrnlGenText(const void* packet, int32_t packetLen, uint32_t flags) {
    TsEntry e;
    e.kind = tk::TXT;
    e.flags = flags;
    if (TsKrnlGetCurAttr(&e.attr) != 0) {
        TsKrnlReport(tl::Fatal, 45, "TsKrnlGenText");
        return -1;
    }
    int32_t id = 0;
    if (TsKrnlAddEnt(&id, &e, packetLen, packet) != 0) {
        TsKrnlReport(tl::Fatal, 35, "TsKrnlGenText");
        return -2;
    }
    // Only a construction text hands back its id. Any other text gives 0, which here means
    // success, and errors are negative.
    return (flags & tf::ConstrBit) ? id : 0;
}

int32_t TsKrnlGenSil(TsCtrList* list, int32_t marker, uint32_t flags) {
    if (!list) return -3;
    TsAttr a;
    if (TsKrnlGetCurAttr(&a) != 0) {
        TsKrnlReport(tl::Fatal, 45, "TsKrnlGenSil");
        return -1;
    }
    // The silhouette entry itself carries neutral display attributes, while others such as level
    // keep their current values.
    a.hide = a.font = a.marker = a.width = a.colour = 0;
    std::vector<int32_t> ids;
    if (DUP_ENT(*list, TsMemberFlags(flags), &ids) != 0) return -4;
    int32_t id = storeComposite(tk::SIL, flags, marker, a, ids);
    if (!id) {
        TsKrnlReport(tl::Fatal, 35, "TsKrnlGenSil");
        return -2;
    }
    return id;
}

int32_t TsKrnlGenContour(TsCtrList* list, uint32_t flags) {
    if (!list) return -1;
    TsAttr a;
    if (TsKrnlGetCurAttr(&a) != 0) {
        TsKrnlReport(tl::Fatal, 45, "TsKrnlGenContour");
        return -1;
    }
    std::vector<int32_t> ids;
    // The members get flags derived from the composite's own and must exist before it, because
    // their ids form its packet.
    if (DUP_ENT(*list, TsMemberFlags(flags), &ids) != 0) return -1;
    int32_t id = storeComposite(tk::CTR, flags, 0, a, ids);
    if (!id) {
        TsKrnlReport(tl::Fatal, 35, "TsKrnlGenContour");
        return -1;
    }
    return id;
}

int TsKrnlGlobalAtt(int index, int32_t* ival, double* dval) {
    if (index < 0 || index > 7) {
        TsKrnlReport(tl::Error, 41, "TsKrnlGlobalAtt", index);
        return 1;
    }
    TsAttr a;
    if (TsKrnlGetCurAttr(&a) != 0) {
        TsKrnlReport(tl::Fatal, 45, "TsKrnlGlobalAtt");
        return 1;
    }
    // Index 7 is the level, a double; 0 to 6 are integers. Only the pointer that the index needs
    // has to be set.
    if ((index == 7 && !dval) || (index < 7 && !ival)) {
        TsKrnlReport(tl::Error, 1, "TsKrnlGlobalAtt");
        return 1;
    }
    if (index == 7)
        *dval = a.level;
    else
        *ival = a.at(index);
    return 0;
}

int TsKrnlSet_ATTR(int index, int32_t ival, double dval) {
    if (index < 0 || index > 7) {
        TsKrnlReport(tl::Error, 41, "TsKrnlSet_ATTR", index);
        return 1;
    }
    // All current attributes are read and written back together, so the ones not addressed keep
    // their values.
    TsAttr a;
    if (TsKrnlGetCurAttr(&a) != 0) {
        TsKrnlReport(tl::Fatal, 45, "TsKrnlSet_ATTR");
        return 1;
    }
    if (index == 7)
        a.level = dval;
    else
        a.at(index) = ival;
    if (TsKrnlSetCurAttr(&a) != 0) {
        TsKrnlReport(tl::Error, 44, "TsKrnlSet_ATTR");
        return 1;
    }
    return 0;
}

int TsKrnlModAttr(int index, int32_t ival, double dval, int count, const int32_t* ids) {
    if (index < 0 || index > 7) {
        TsKrnlReport(tl::Error, 41, "TsKrnlModAttr", index);
        return 1;
    }
    // Stops at the first id that fails; entities before it keep the new value. A null list changes
    // nothing and returns 0.
    for (int i = 0; i < count && ids; ++i) {
        TsEntry e;
        if (TsKrnlReadEnt(ids[i], &e, 0, nullptr) != 0) {
            TsKrnlReport(tl::Fatal, 38, "TsKrnlModAttr", ids[i]);
            return 1;
        }
        if (index == 7)
            e.attr.level = dval;
        else
            e.attr.at(index) = ival;
        if (TsKrnlUpdateEnt(ids[i], &e, 0, nullptr) != 0) {
            TsKrnlReport(tl::Fatal, 46, "TsKrnlModAttr", ids[i]);
            return 1;
        }
    }
    return 0;
}

int TsKrnlFixEntity(int count, const int32_t* ids) {
    for (int i = 0; i < count && ids; ++i) {
        TsEntry e;
        if (TsKrnlReadEnt(ids[i], &e, 0, nullptr) != 0) {
            TsKrnlReport(tl::Fatal, 38, "TsKrnlFixEntity", ids[i]);
            return 1;
        }
        if (e.kind == tk::INF && g_bomPointFlag == 0) {
            int32_t subtype = 0;
            // At least 100 bytes, so the four bytes at offset 96 stay within the buffer even for a
            // shorter packet.
            std::vector<unsigned char> data(static_cast<size_t>(e.dataLen > 100 ? e.dataLen : 100));
            if (TsKrnlReadEnt(ids[i], nullptr, static_cast<int32_t>(data.size()), data.data()) == 0)
                std::memcpy(&subtype, data.data() + 96, 4);
            // With the flag at 0, an INF entity of subtype 1 keeps its flags and the loop goes on.
            // If its packet can't be read, subtype stays 0 and it is drawn like the rest.
            if (subtype == 1) continue;
        }
        // Swaps the construction bit for the drawn bit and leaves the other flags alone.
        e.flags = (e.flags & ~tf::ConstrBit) | tf::DrawnBit;
        if (TsKrnlUpdateEnt(ids[i], &e, 0, nullptr) != 0) {
            TsKrnlReport(tl::Fatal, 46, "TsKrnlFixEntity", ids[i]);
            return 1;
        }
    }
    return 0;
}
