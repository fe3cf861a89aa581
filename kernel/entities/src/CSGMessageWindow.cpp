/*
 * Reads messages from the worker's channel and turns them into calls on the CSG run: a finish
 * message marks the run finished, a progress message reaches an empty handler.
 */
#include "CSGMessageWindow.h"

#include <string_view>

#include "CSGRun.h"

CSGMessageWindow::~CSGMessageWindow() = default;

meru::msgchannel::ReadState CSGMessageWindow::Fetch(meru::msgchannel::Reader& worker, meru::msgchannel::Message& out,
                                                    std::chrono::milliseconds slice) {
    return worker.read(out, slice);
}

void CSGMessageWindow::OnCSGProgress(mriso::CSGRun&, int) {}

void CSGMessageWindow::OnCSGFinished(mriso::CSGRun& run) { run.CSGFinished(true); }

// Compares the message by name; one with another name is dropped silently.
void CSGMessageWindow::Dispatch(mriso::CSGRun& run, const meru::msgchannel::Message& message) {
    const std::string_view name = message.name;
    if (name == kProgress)
        OnCSGProgress(run, static_cast<int>(message.wParam));
    else if (name == kFinished)
        OnCSGFinished(run);
}
