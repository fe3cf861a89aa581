// The CSG progress dialog without a window: it runs the kernel's mesh-Boolean evaluation from
// its first timer tick, is the kernel's message window meanwhile (the worker's progress and
// finished messages drive the percentage and the bar), and aborts the run on Cancel. The window
// (GUI) shows what it is told through CsgProgressDisplay and runs its own due events whenever
// the kernel waits for the worker.
#pragma once
#include <string>

#include "CSGMessageWindow.h"

class CMRISO13584;

namespace meru::viewer {

class CsgProgressDisplay {
public:
    virtual ~CsgProgressDisplay() = default;
    virtual void setPercentText(const std::string& text) = 0;
    virtual void setBarRange(int range) = 0;
    virtual void setBarPosition(int position) = 0;
    // Ends the dialog: confirmed (the run is over) or cancelled.
    virtual void close(bool confirmed) = 0;
    // Runs the window's due events (its Cancel button among them) while the kernel waits.
    virtual void pumpEvents() {}
};

class CsgProgress : public CSGMessageWindow {
public:
    // The bar's range is a 16-bit value: more than 655 operations are scaled into it.
    static constexpr int kBarLimit = 65535;

    // kernel: null only shows the dialog (the first tick closes it).
    CsgProgress(CsgProgressDisplay& display, CMRISO13584* kernel);
    ~CsgProgress() override;

    // Initialisation: "0 %".
    void OnInitDialog();
    // The dialog's 500 ms timer: the first tick runs the calculation and closes the dialog;
    // later ticks do nothing.
    void OnTimer();
    void OnCancel();
    // The count of operations the run reports progress against, with the bar at 0.
    void Begin(int operations);

    // CSGMessageWindow: the worker's messages, and the wait that runs the window's events.
    meru::msgchannel::ReadState Fetch(meru::msgchannel::Reader& worker, meru::msgchannel::Message& out,
                                      std::chrono::milliseconds slice) override;
    void OnCSGProgress(mriso::CSGRun& engine, int percent) override;
    void OnCSGFinished(mriso::CSGRun& engine) override;

    bool started() const { return started_; }
    int operations() const { return operations_; }
    int finished() const { return finished_; }

private:
    int barPosition(long long overall) const;
    void close(bool confirmed);

    CsgProgressDisplay& display_;
    CMRISO13584* kernel_;
    bool started_ = false;
    bool closed_ = false;
    int operations_ = 0;
    int finished_ = 0;
};

// "%d %%" of overall against operations x 100, cut toward zero.
std::string CsgPercentText(long long overall, int operations);

}  // namespace meru::viewer
