// The frame of every entry point: read the host's kernel object anew, do nothing without one,
// and never let a C++ exception leave through the C interface.
#pragma once
#include <cstdint>
#include <exception>

#include "CMRISO13584.h"
#include "Diagnostics.h"

namespace isoflat {

// Runs call(engine) and returns its result; without an engine (or when the kernel throws)
// returns `none`.
template <class Engine, class R, class Call>
R forwardTo(Engine* engine, R none, const char* name, Call&& call) noexcept {
    if (!engine) return none;
    try {
        return static_cast<R>(call(*engine));
    } catch (const std::exception& e) {
        LogError("%s: %s", name, e.what());
    } catch (...) {
        LogError("%s: failed", name);
    }
    return none;
}

template <class Engine, class Call>
void forwardVoidTo(Engine* engine, const char* name, Call&& call) noexcept {
    if (!engine) return;
    try {
        call(*engine);
    } catch (const std::exception& e) {
        LogError("%s: %s", name, e.what());
    } catch (...) {
        LogError("%s: failed", name);
    }
}

template <class R, class Call>
R forward(R none, const char* name, Call&& call) noexcept {
    return forwardTo(theISOEngine, none, name, static_cast<Call&&>(call));
}

// A construction of a solid: forward, and an id of 0 (no solid built) noted for the host that judges
// the model.
template <class Call>
int32_t forwardSolid(const char* name, Call&& call) noexcept {
    const int32_t id = forward(int32_t{0}, name, static_cast<Call&&>(call));
    if (id == 0 && theISOEngine) theISOEngine->BuildNotesOf().Refused(name);
    return id;
}

template <class Call>
void forwardVoid(const char* name, Call&& call) noexcept {
    forwardVoidTo(theISOEngine, name, static_cast<Call&&>(call));
}

}  // namespace isoflat
