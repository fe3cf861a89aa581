// The frame shared by the six-letter entry points: pending-error return, argument checks with
// their messages, the mode, storing the result, and the guard that keeps C++ exceptions inside.
#pragma once
#include <initializer_list>

#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"
#include "tessaron/internal/store.h"

namespace ep {

// Records error `number` under the entry point and gives the failure result 0.
inline int32_t fail(const char* name, int number, int integer = 0, const char* text = nullptr) {
    TsKrnlReport(tl::Error, number, name, integer, text);
    return 0;
}
// Result of an entry point that builds no entity and returns because of an error: records error
// `number` under the entry point and gives the number itself.
inline int32_t failed(const char* name, int number, int integer = 0, const char* text = nullptr) {
    fail(name, number, integer, text);
    return number;
}
inline int32_t missing(const char* name) { return fail(name, 114); }
inline bool pending() { return TsKrnlErrorPending() != 0; }

// Kind of a live construction entity, or 0 after error 56.
inline int32_t lookup(const char* name, int32_t id) {
    int32_t k = TsKrnlGetEtyp(tf::Constr, id);
    if (k == tk::NTS) fail(name, 56, id);
    return k;
}
inline bool kindIn(int32_t kind, std::initializer_list<int32_t> kinds) {
    for (int32_t k : kinds)
        if (k == kind) return true;
    return false;
}
// Error 119 with the argument's position and the kind's name when the kind is not accepted.
inline bool refuseKind(const char* name, int position, int32_t kind, std::initializer_list<int32_t> kinds) {
    if (kindIn(kind, kinds)) return false;
    fail(name, 119, position, TsKindName(kind));
    return true;
}
inline bool marked(int32_t id) { return TsKrnlGetEntMark(id) == 1; }
inline bool badMode(const char* name, const int32_t* mode) {
    if (*mode == 0 || *mode == 1) return false;
    fail(name, 116, *mode);
    return true;
}
// The first point of entity `id`'s packet.
inline bool readPoint(int32_t id, TsPoint* p) { return TsKrnlGetpktENT(id, 1, p) == 0; }
inline uint32_t flagsFor(int32_t mode) { return mode == 1 ? tf::Drawn : tf::Constr; }
inline int32_t resultFor(int32_t mode, int32_t id) { return mode == 1 ? 0 : id; }

// Stores a point packet as the entry point's result (error 5 when that fails).
inline int32_t store(const char* name, int32_t kind, int count, const TsPoint* pts, int32_t mode, int32_t marker = 0) {
    int32_t id = 0;
    if (TsKrnlPutPktent(&id, flagsFor(mode), kind, count, pts, marker) != 0) return fail(name, 5);
    return resultFor(mode, id);
}

// Runs an entry point's body; nothing thrown leaves it (error 5 and the result 0 instead).
template <class F>
int32_t guard(const char* name, F&& body) noexcept {
    try {
        return body();
    } catch (...) {
        TsKrnlReport(tl::Error, 5, name);
        return 0;
    }
}

}  // namespace ep
