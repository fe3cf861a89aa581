#include "meru/viewer/gui/csg_progress_dialog.h"

#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include "meru/viewer/gui/wx_text.h"

namespace meru::viewer::gui {
namespace {

constexpr int kTimerId = 1;
// The calculation starts from the dialog's first tick, once the dialog is up: the dialog is
// shown at once and pumps its events while the kernel works, so the tick waits for nothing
// (half a second before each print of a model was the wait alone).
constexpr int kStartMs = 10;
constexpr const char* kNote =
    "Depending on the complexity of the model and the parameter selected for the 3D representation the following "
    "computation may take some time.";

// A control placed in dialog units, as the resource places it.
template <class Control>
Control* place(wxDialog* dialog, Control* control, int x, int y, int w, int h) {
    control->SetSize(wxRect(dialog->ConvertDialogToPixels(wxPoint(x, y)), dialog->ConvertDialogToPixels(wxSize(w, h))));
    return control;
}

}  // namespace

CsgProgressDialog::CsgProgressDialog(wxWindow* parent, CMRISO13584* kernel)
    : wxDialog(parent, kCsgProgressDialog, "Note", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxDEFAULT_DIALOG_STYLE),
      progress_(*this, kernel), timer_(this, kTimerId) {
    SetClientSize(ConvertDialogToPixels(wxSize(180, 91)));
    place(this, new wxStaticText(this, wxID_ANY, kNote), 7, 7, 172, 31)->Wrap(ConvertDialogToPixels(wxSize(172, 0)).x);
    bar_ = place(this, new wxGauge(this, kCsgProgressBar, 100), 7, 51, 135, 13);
    percent_ = place(this,
                     new wxStaticText(this, kCsgPercentText, "0 %", wxDefaultPosition, wxDefaultSize,
                                      wxALIGN_RIGHT | wxST_NO_AUTORESIZE),
                     150, 53, 23, 10);
    auto* cancel = place(this, new wxButton(this, wxID_CANCEL, "Cancel"), 67, 70, 50, 14);
    cancel->SetDefault();
    Bind(wxEVT_TIMER, &CsgProgressDialog::OnTimer, this, kTimerId);
    Bind(wxEVT_BUTTON, &CsgProgressDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        event.Skip();
        progress_.OnInitDialog();
        timer_.StartOnce(kStartMs);
    });
    CentreOnParent();
}

CsgProgressDialog::~CsgProgressDialog() { timer_.Stop(); }

void CsgProgressDialog::setPercentText(const std::string& text) { percent_->SetLabel(ToWx(text)); }

void CsgProgressDialog::setBarRange(int range) { bar_->SetRange(std::max(range, 1)); }

void CsgProgressDialog::setBarPosition(int position) { bar_->SetValue(std::min(position, bar_->GetRange())); }

void CsgProgressDialog::close(bool confirmed) {
    if (IsModal()) EndModal(confirmed ? wxID_OK : wxID_CANCEL);
}

// The kernel waits for the worker inside the first tick: the dialog's events (the bar's
// repaints, Cancel) run here; the modal dialog keeps the other windows out.
void CsgProgressDialog::pumpEvents() {
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_ALL);
}

void CsgProgressDialog::OnTimer(wxTimerEvent&) { progress_.OnTimer(); }

void CsgProgressDialog::OnCancel(wxCommandEvent&) { progress_.OnCancel(); }

void RunCsgProgressDialog(wxWindow* parent, CMRISO13584& kernel) {
    CsgProgressDialog dialog(parent, &kernel);
    dialog.ShowModal();
}

}  // namespace meru::viewer::gui
