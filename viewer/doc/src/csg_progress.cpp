/*
 * Runs the kernel's CSG calculation from the dialog's first timer tick and shows its progress.
 * OnTimer registers this object as the kernel's message window, sets up the bar and starts the
 * calculation; Fetch keeps the window's events running while the worker is awaited. Progress and
 * finish messages then move the bar, and the dialog closes once.
 */
#include "meru/viewer/csg_progress.h"

#include <algorithm>
#include <cstdio>

#include "CMRISO13584.h"

namespace meru::viewer {

namespace {
// The longest the kernel waits for the worker before the window's events run again.
constexpr std::chrono::milliseconds kPumpSlice{50};
}  // namespace

std::string CsgPercentText(long long overall, int operations) {
    // With 3 operations and an overall of 150 this is 150 / 300, so 50 %. Zero operations give 0
    // instead of a division by zero.
    const double percent = operations > 0 ? static_cast<double>(overall) / (operations * 100.0) * 100.0 : 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%d %%", static_cast<int>(percent));
    return text;
}

CsgProgress::CsgProgress(CsgProgressDisplay& display, CMRISO13584* kernel) : display_(display), kernel_(kernel) {}

CsgProgress::~CsgProgress() {
    if (kernel_ && kernel_->MsgHWnd() == this) kernel_->MsgHWnd(nullptr);
}

void CsgProgress::OnInitDialog() { display_.setPercentText(CsgPercentText(0, 0)); }

void CsgProgress::Begin(int operations) {
    operations_ = std::max(operations, 0);
    finished_ = 0;
    display_.setBarRange(static_cast<int>(std::min<long long>(100LL * operations_, kBarLimit)));
    display_.setBarPosition(0);
}

void CsgProgress::OnTimer() {
    if (started_) return;
    // Set before the calculation, because Fetch pumps events and a further tick could otherwise
    // start a second one.
    started_ = true;
    if (kernel_) {
        kernel_->MsgHWnd(this);
        Begin(kernel_->CSGWork());
        kernel_->CSGCalculation();
        kernel_->MsgHWnd(nullptr);
    }
    close(true);
}

void CsgProgress::OnCancel() {
    if (kernel_) kernel_->CSGAborted(true);
    close(false);
}

void CsgProgress::close(bool confirmed) {
    // The first outcome stands: after a cancel, OnTimer still calls close(true) when the
    // calculation returns.
    if (closed_) return;
    closed_ = true;
    display_.close(confirmed);
}

int CsgProgress::barPosition(long long overall) const {
    const long long range = 100LL * operations_;
    if (range <= kBarLimit) return static_cast<int>(overall);
    // Ranges above kBarLimit are scaled down to it, multiplying first so that the integer division
    // doesn't lose the position.
    return static_cast<int>(overall * kBarLimit / range);
}

meru::msgchannel::ReadState CsgProgress::Fetch(meru::msgchannel::Reader& worker, meru::msgchannel::Message& out,
                                               std::chrono::milliseconds slice) {
    display_.pumpEvents();
    return CSGMessageWindow::Fetch(worker, out, std::min(slice, kPumpSlice));
}

void CsgProgress::OnCSGProgress(mriso::CSGRun&, int percent) {
    const long long overall = 100LL * finished_ + percent;
    display_.setPercentText(CsgPercentText(overall, operations_));
    display_.setBarPosition(barPosition(overall));
}

void CsgProgress::OnCSGFinished(mriso::CSGRun& engine) {
    if (!kernel_) return;
    CSGMessageWindow::OnCSGFinished(engine);
    ++finished_;
    display_.setBarPosition(barPosition(100LL * finished_));
}

}  // namespace meru::viewer
