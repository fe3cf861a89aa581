// Group stack, set stack and set records, placement slots.
#include <cstring>
#include <string>

#include "store_state.h"
#include "tessaron/internal/generators.h"
#include "tessaron/internal/messages.h"

namespace {

// Has to follow each push or pop of groupStack, so that entries built from g_store.cur carry the
// right group. With no group open the base entry gives 0.
void syncGroupAttr() { g_store.cur.group = g_store.groupStack.back(); }

// Reads a set record's text ("0name" or "1name"); empty on failure.
std::string readSetText(int32_t id) {
    Slot* s = TsStoreSlot(id);
    if (!s || s->e.kind != tk::SET || s->e.dataLen <= 0) return {};
    std::string t(static_cast<size_t>(s->e.dataLen), '\0');
    if (TsKrnlReadEnt(id, nullptr, s->e.dataLen, t.data()) != 0) return {};
    // The stored length includes the terminating zero: "0AB" is held as 4 bytes and is cut back to
    // 3 characters here.
    t.resize(std::strlen(t.c_str()));
    return t;
}

TsEntry setRecordEntry(uint32_t flags) {
    TsEntry e;
    e.kind = tk::SET;
    e.flags = flags;
    e.attr = g_store.cur;
    // A set field of 0 lets number() fill in the set on top of the stack.
    e.attr.hide = e.attr.set = e.attr.font = e.attr.marker = e.attr.width = e.attr.colour = 0;
    return e;
}

int storeSetRecord(const std::string& text, uint32_t flags, int32_t* id) {
    TsEntry e = setRecordEntry(flags);
    return TsKrnlAddEnt(id, &e, static_cast<int32_t>(text.size() + 1), text.c_str());
}

int openSet(const std::string& name) {
    // Index 0 is the base entry and has no record. Only open sets are compared, so the name of a
    // closed set can be used again.
    for (size_t i = g_store.setStack.size() - 1; i >= 1; --i) {
        if (readSetText(g_store.setStack[i]).substr(1) == name) {
            TsKrnlReport(tl::Warning, 100, "TsKrnlSet");
            return 1;
        }
    }
    std::string text = "0" + name;
    int32_t id = 0;
    // 0x14 has neither bit of 0xa, so number() cannot give the record a number before its
    // identifier is on setStack.
    int r = storeSetRecord(text, 0x14, &id);
    if (r != 0) {
        if (r < 0) TsKrnlReport(tl::Error, 4, "TsKrnlSet");
        return 1;
    }
    try {
        g_store.setStack.push_back(id);
        g_store.openedSets.push_back(name);
    } catch (...) {
        return 1;
    }
    g_store.setText = text;
    TsEntry e;
    TsKrnlReadEnt(id, &e, 0, nullptr);
    // With the record now on top of the stack, numbering it in the update below enters its own
    // identifier as its set.
    e.flags = tf::Drawn;
    TsKrnlUpdateEnt(id, &e, 0, nullptr);
    return 0;
}

int closeSet(const std::string& name) {
    // setText describes the innermost open set, so sets can be closed only in reverse order of
    // opening.
    if (g_store.setText.empty() || g_store.setText.substr(1) != name) return 1;
    int32_t id = 0;
    // Stored before the pop, so that number() still finds the closing set on top of the stack.
    int r = storeSetRecord("1" + name, tf::Drawn, &id);
    if (r != 0) {
        if (r < 0) TsKrnlReport(tl::Error, 4, "TsKrnlSet");
        return 1;
    }
    g_store.setText.clear();
    g_store.setStack.pop_back();
    if (g_store.setStack.size() > 1) g_store.setText = readSetText(g_store.setStack.back());
    return 0;
}

}  // namespace

// Mode 0 opens the group *id, or makes a new one if *id <= 0; mode 1 closes. Returns 2 if *id is
// not a live group, 3 if no group could be made or pushed, and 4 if *id is not the innermost one.
// Closing with nothing open returns 0.
int TsKrnlGroup(int mode, int32_t* id) {
    if (!id) return 1;
    if (mode == 0) {
        if (*id > 0) {
            Slot* s = TsStoreSlot(*id);
            if (!s || s->e.kind != tk::GRP || !(s->e.flags & tf::Live)) return 2;
        } else {
            int32_t g = TsKrnlGenGroup(0, nullptr);
            if (g <= 0) {
                *id = 0;
                return 3;
            }
            *id = g;
        }
        try {
            g_store.groupStack.push_back(*id);
        } catch (...) {
            return 3;
        }
        syncGroupAttr();
        return 0;
    }
    if (mode == 1) {
        if (g_store.groupStack.size() <= 1) return 0;
        if (g_store.groupStack.back() != *id) return 4;
        g_store.groupStack.pop_back();
        syncGroupAttr();
        return 0;
    }
    return 1;
}

int TsKrnlGroupIsOpen(int32_t id) {
    // Starting at 1 skips the base entry, so identifier 0 does not count as open.
    for (size_t i = 1; i < g_store.groupStack.size(); ++i)
        if (g_store.groupStack[i] == id) return 1;
    return 0;
}

int TsKrnlSet(int mode, const char* name) {
    int r = 1;
    if (name && *name) {
        // Allocation can throw, and so does substr(1) on a record text that reads back empty; both
        // end as a return of 1.
        try {
            if (mode == 0)
                r = openSet(name);
            else if (mode == 1)
                r = closeSet(name);
        } catch (...) {
            r = 1;
        }
    }
    if (r != 0) TsKrnlReport(tl::Warning, 98, "TsKrnlSet");
    return r;
}

const std::vector<std::string>& TsKrnlOpenedSets() { return g_store.openedSets; }

// Closes open sets from the innermost outwards; each successful TsKrnlSet call pops one entry,
// which ends the loop. Returns 0 if none is open or an error is pending, 1 after closing them, and
// 2 if one could not be closed.
int TsKrnlCheckSet() {
    if (TsKrnlErrorPending()) return 0;
    if (g_store.setStack.size() <= 1) return 0;
    while (g_store.setStack.size() > 1) {
        std::string text = readSetText(g_store.setStack.back());
        if (text.empty() || text[0] != '0' || TsKrnlSet(1, text.c_str() + 1) != 0) {
            TsKrnlReport(tl::Warning, 98, "TsKrnlCheckSet");
            return 2;
        }
    }
    TsKrnlReport(tl::Warning, 99, "TsKrnlCheckSet");
    return 1;
}

int TsKrnlGetPlacement(int slot, TsPlacement* record) {
    if (slot < 0 || slot > 1 || !record) return 1;
    if (!g_store.slots[slot].active) return 2;
    *record = g_store.slots[slot].rec;
    return 0;
}

int TsKrnlSetPlacement(int slot, const TsPlacement* record) {
    if (slot < 0 || slot > 1 || !record) return 1;
    // Identity is kept as an inactive slot, so TsKrnlGetPlacement then returns 2 and leaves its
    // record unwritten.
    if (TsKrnlCsIsIdent(record)) {
        g_store.slots[slot].active = false;
        return 0;
    }
    g_store.slots[slot].rec = *record;
    g_store.slots[slot].active = true;
    return 0;
}
