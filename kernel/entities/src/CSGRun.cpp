/*
 * Finds the run state inside the active engine context, or null without a context.
 */
#include "CSGRun.h"

#include "EngineContext.h"

namespace mriso {

CSGRun* ActiveCSGRun() {
    EngineContext* engine = ActiveEngineContext();
    return engine ? &engine->CSGState() : nullptr;
}

}  // namespace mriso
