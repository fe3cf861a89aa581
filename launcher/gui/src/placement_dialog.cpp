/*
 * Builds the modal offset and rotation dialog and hands its result back to the caller. The
 * constructor places the controls from boxes in dialog units and fills the six edit fields through
 * placementToFields. OK reads them back through placementFromFields, while Cancel only marks the
 * dialog as cancelled. AskPlacement runs the dialog and changes the caller's placement after OK
 * alone.
 */
#include "launcher/gui/placement_dialog.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace meru::launcher::gui {
namespace {

// Labels in the order of PlacementLabels.
enum Label { kCaption, kOk, kCancel, kOffsetTitle, kRotationTitle, kAngleX, kAngleY, kAngleZ };

wxString wx(const std::string& text) { return wxString::FromUTF8(text.c_str()); }

// The template's layout in dialog units: where a control stands and how large it is. The
// template's logo band at the top (bitmap 157) is left out: everything moves up by its height.
struct Box {
    int x, y, w, h;
};
constexpr int kLogoBand = 116;
constexpr Box kDialog{0, kLogoBand, 300, 126};
constexpr Box kOffsetBox{5, 121, 111, 85}, kRotationBox{129, 121, 163, 85};
constexpr int kRowY[3] = {135, 157, 179};
constexpr int kOffsetStaticX = 9, kOffsetStaticW = 43, kOffsetEditX = 53;
constexpr int kAngleStaticX = 133, kAngleStaticW = 90, kAngleEditX = 227;
constexpr int kEditW = 59, kEditH = 13, kStaticH = 8;
constexpr Box kOkBox{47, 220, 80, 15}, kCancelBox{169, 220, 80, 15};
constexpr int kScreenX = 100, kScreenY = 100;  // pixels

}  // namespace

PlacementDialog::PlacementDialog(wxWindow* parent, const PlacementLabels& labels, const Placement& start)
    : wxDialog(parent, wxID_ANY, wx(labels[kCaption]), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX),
      values_(start) {
    // Dialog units depend on the dialog's font, so the conversion needs the live window. The band
    // comes off y alone: kOkBox at y 220 lands at 104 and ends at 119, inside the 126 units of
    // height.
    auto at = [this](const Box& b) {
        return std::pair{ConvertDialogToPixels(wxPoint(b.x, b.y - kLogoBand)), ConvertDialogToPixels(wxSize(b.w, b.h))};
    };
    auto place = [&](wxWindow* w, const Box& b) {
        auto [pos, size] = at(b);
        w->SetPosition(pos);
        w->SetSize(size);
    };
    place(new wxStaticBox(this, kOffsetGroup, wx(labels[kOffsetTitle])), kOffsetBox);
    place(new wxStaticBox(this, kRotationGroup, wx(labels[kRotationTitle])), kRotationBox);
    const PlacementFields fields = placementToFields(start);
    static const char* const kAxes[3] = {"X ", "Y ", "Z "};
    const int angleIds[3] = {kAngleLabelX, kAngleLabelY, kAngleLabelZ};
    const std::string angleTexts[3] = {labels[kAngleX], labels[kAngleY], labels[kAngleZ]};
    for (int row = 0; row < 3; ++row) {
        const int y = kRowY[row];
        place(new wxStaticText(this, wxID_ANY, kAxes[row], wxDefaultPosition, wxDefaultSize,
                               wxALIGN_RIGHT | wxST_NO_AUTORESIZE),
              {kOffsetStaticX, y, kOffsetStaticW, kStaticH});
        place(new wxStaticText(this, angleIds[row], wx(angleTexts[row]), wxDefaultPosition, wxDefaultSize,
                               wxALIGN_RIGHT | wxST_NO_AUTORESIZE),
              {kAngleStaticX, y, kAngleStaticW, kStaticH});
    }
    // Fields 0 to 2 go to the left column, 3 to 5 to the right one, and i % 3 picks the row: field
    // 4, the rotation about y, stands at kRowY[1]. The index must follow the order of
    // PlacementFields, because OnOk reads the edits back by it.
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i] = new wxTextCtrl(this, kPlacementEdits[i], wx(fields[i]));
        place(edits_[i], {i < 3 ? kOffsetEditX : kAngleEditX, kRowY[i % 3], kEditW, kEditH});
    }
    auto* ok = new wxButton(this, kOkButton, wx(labels[kOk]));
    place(ok, kOkBox);
    ok->SetDefault();
    place(new wxButton(this, kCancelButton, wx(labels[kCancel])), kCancelBox);
    SetAffirmativeId(kOkButton);
    SetEscapeId(kCancelButton);  // Escape and the close box press Cancel
    // Sets the client area, so the title bar and borders come on top and take nothing from the 300
    // by 126 units.
    SetClientSize(at(kDialog).second);
    Move(kScreenX, kScreenY);
    Bind(wxEVT_BUTTON, &PlacementDialog::OnOk, this, kOkButton);
    Bind(wxEVT_BUTTON, &PlacementDialog::OnCancel, this, kCancelButton);
}

void PlacementDialog::OnOk(wxCommandEvent&) {
    PlacementFields fields;
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = edits_[i]->GetValue().utf8_string();
    // No input is refused: a text without a number becomes 0, so OK closes the dialog whatever was
    // typed.
    values_ = placementFromFields(fields);
    // EndModal is valid only while ShowModal runs; a dialog opened with Show is hidden instead.
    if (IsModal())
        EndModal(wxID_OK);
    else
        Hide();
}

// Escape and the close box arrive here too: the dialog turns both into a press of Cancel.
void PlacementDialog::OnCancel(wxCommandEvent&) {
    // The edits are not read here, so values_ keeps its earlier content. AskPlacement tests this
    // flag and not the result of ShowModal.
    cancelled_ = true;
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

bool AskPlacement(const PlacementLabels& labels, Placement& placement) {
    PlacementDialog dialog(nullptr, labels, placement);
    dialog.Raise();
    dialog.ShowModal();
    if (dialog.cancelled()) return false;
    placement = dialog.values();
    return true;
}

}  // namespace meru::launcher::gui
