// The state of an engine's mesh-Boolean run as the CSG code meets it: the algorithm chosen, the
// host's message window, the flags the run and the host set (aborted, finished, valid), the count
// of the work to do and whether an exchange text is being imported (its CSG trees then share their
// operands instead of copying them). The facade implements it (EngineContext::CSGState).
#pragma once
#include "MRISOExport.h"

class CSGMessageWindow;

namespace mriso {

class MRISO_API CSGRun {
public:
    // 1 the image-based display, 2 the meshes of the worker.
    virtual int CSGAlg() const = 0;
    virtual CSGMessageWindow* MsgHWnd() const = 0;
    virtual bool CSGAborted() const = 0;
    // Set by the host to cancel the run.
    virtual void CSGAborted(bool aborted) = 0;
    virtual bool CSGFinished() const = 0;
    virtual void CSGFinished(bool finished) = 0;
    virtual void CSGValid(bool valid) = 0;
    virtual void IncrCSGWork() = 0;
    virtual bool ImportingTID() const = 0;

protected:
    ~CSGRun() = default;
};

// The run of the active engine (EngineContext.h), or null.
MRISO_API CSGRun* ActiveCSGRun();

}  // namespace mriso
