// Group entities.
#include "tessaron/internal/generators.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/store.h"

// Creates a group entry with the current attributes and then puts each listed entity into it by
// writing the new id to its group attribute. The group must be stored first, since its id is what
// members receive. A null or empty list gives an empty group.
int32_t TsKrnlGenGroup(int count, const int32_t* ids) {
    TsEntry g;
    g.kind = tk::GRP;
    g.flags = tf::Constr;
    if (TsKrnlGetCurAttr(&g.attr) != 0) {
        TsKrnlReport(tl::Fatal, 45, "TsKrnlGenGroup");
        return -1;
    }
    int32_t gid = 0;
    if (TsKrnlAddEnt(&gid, &g, 0, nullptr) != 0) {
        TsKrnlReport(tl::Fatal, 35, "TsKrnlGenGroup");
        return -1;
    }
    for (int i = 0; i < count && ids; ++i) {
        TsEntry e;
        // Only live entities that are neither drawn nor members of a composite may join.
        if (TsKrnlReadEnt(ids[i], &e, 0, nullptr) != 0 || !(e.flags & tf::Live) ||
            (e.flags & (tf::DrawnBit | tf::Member))) {
            TsKrnlReport(tl::Error, 39, "TsKrnlGenGroup", ids[i]);
            return -2;
        }
        if (e.kind == tk::VEC || e.kind == tk::LCS) {
            TsKrnlReport(tl::Error, 2, "TsKrnlGenGroup", ids[i]);
            return -3;
        }
        // An open group can't become a member.
        if (e.kind == tk::GRP && TsKrnlGroupIsOpen(ids[i])) {
            TsKrnlReport(tl::Error, 67, "TsKrnlGenGroup", ids[i]);
            return -4;
        }
        e.attr.group = gid;
        if (TsKrnlUpdateEnt(ids[i], &e, 0, nullptr) != 0) {
            TsKrnlReport(tl::Fatal, 46, "TsKrnlGenGroup", ids[i]);
            return -1;
        }
    }
    return gid;
}
