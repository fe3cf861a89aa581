// The frame of every entry point: read the host's kernel object anew, do nothing without one,
// and never let a C++ exception leave through the C interface.
#pragma once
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

template <class Call>
void forwardVoid(const char* name, Call&& call) noexcept {
    forwardVoidTo(theISOEngine, name, static_cast<Call&&>(call));
}

}  // namespace isoflat
