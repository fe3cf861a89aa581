// The host's target for the worker's messages during a mesh-Boolean run (what the run's
// MsgHWnd points at). While the kernel waits for the worker it calls Fetch again and again: a
// host with its own event loop runs its due events there (its progress dialog, its cancel
// button, which sets the run's aborted flag) and fetches the worker's next message without
// blocking its display; the default fetch just waits on the worker's pipe. The handlers are the
// window's message handlers: the defaults set the run's finished flag as the viewer's progress
// dialog does.
#pragma once
#include <chrono>

#include "MRISOExport.h"
#include "meru/msgchannel.h"

namespace mriso {
class CSGRun;
}

class MRISO_API CSGMessageWindow {
public:
    // Names of the worker's messages.
    static constexpr const char* kProgress = "CSG_PROGRESS";
    static constexpr const char* kFinished = "CSG_FINISHED";

    virtual ~CSGMessageWindow();

    // Fetches the next message for this window, waiting at most about `slice`. Timeout when
    // only host events (or nothing) happened; Closed when the worker's end of the pipe is gone.
    virtual meru::msgchannel::ReadState Fetch(meru::msgchannel::Reader& worker, meru::msgchannel::Message& out,
                                              std::chrono::milliseconds slice);

    virtual void OnCSGProgress(mriso::CSGRun& run, int percent);
    virtual void OnCSGFinished(mriso::CSGRun& run);

    // Hands a fetched message to its handler; other names are ignored.
    void Dispatch(mriso::CSGRun& run, const meru::msgchannel::Message& message);
};
