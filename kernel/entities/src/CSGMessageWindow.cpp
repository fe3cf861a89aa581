#include "CSGMessageWindow.h"

#include <string_view>

#include "CMRISO13584.h"

CSGMessageWindow::~CSGMessageWindow() = default;

meru::msgchannel::ReadState CSGMessageWindow::Fetch(meru::msgchannel::Reader& worker, meru::msgchannel::Message& out,
                                                    std::chrono::milliseconds slice) {
    return worker.read(out, slice);
}

void CSGMessageWindow::OnCSGProgress(CMRISO13584&, int) {}

void CSGMessageWindow::OnCSGFinished(CMRISO13584& engine) { engine.CSGFinished(true); }

void CSGMessageWindow::Dispatch(CMRISO13584& engine, const meru::msgchannel::Message& message) {
    const std::string_view name = message.name;
    if (name == kProgress)
        OnCSGProgress(engine, static_cast<int>(message.wParam));
    else if (name == kFinished)
        OnCSGFinished(engine);
}
