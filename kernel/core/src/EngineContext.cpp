/*
 * Finds the active engine context through an installed lookup function; null until one is
 * installed.
 */
#include "EngineContext.h"

namespace mriso {
namespace {
EngineLookup g_engineLookup = nullptr;
}

void InstallEngineLookup(EngineLookup lookup) { g_engineLookup = lookup; }

EngineContext* ActiveEngineContext() { return g_engineLookup ? g_engineLookup() : nullptr; }

}  // namespace mriso
