// Dialog 168 "Note": the progress of the kernel's mesh-Boolean run with a bar, a percentage and
// Cancel. Its logic is the core's CsgProgress; the dialog's 500 ms timer starts the run at the
// first tick, and while the kernel waits for the worker the dialog's own events are run.
#pragma once
#include <memory>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "meru/viewer/csg_progress.h"

class wxGauge;
class wxStaticText;
class CMRISO13584;

namespace meru::viewer::gui {

inline constexpr int kCsgProgressDialog = 168;
inline constexpr int kCsgProgressBar = 1077;
inline constexpr int kCsgPercentText = 1076;

class CsgProgressDialog : public wxDialog, public CsgProgressDisplay {
public:
    // kernel: null only shows the dialog (it closes at the first tick).
    CsgProgressDialog(wxWindow* parent, CMRISO13584* kernel);
    ~CsgProgressDialog() override;

    CsgProgress& progress() { return progress_; }
    wxGauge* bar() const { return bar_; }
    wxStaticText* percentText() const { return percent_; }

    // CsgProgressDisplay
    void setPercentText(const std::string& text) override;
    void setBarRange(int range) override;
    void setBarPosition(int position) override;
    void close(bool confirmed) override;
    void pumpEvents() override;

private:
    void OnTimer(wxTimerEvent& event);
    void OnCancel(wxCommandEvent& event);

    CsgProgress progress_;
    wxGauge* bar_ = nullptr;
    wxStaticText* percent_ = nullptr;
    wxTimer timer_;
};

// Runs the dialog modally on the kernel (the host's CSG calculation).
void RunCsgProgressDialog(wxWindow* parent, CMRISO13584& kernel);

}  // namespace meru::viewer::gui
