// The offset and rotation dialog: three offsets and three angles in degrees, shown with "%8.2f"
// and read back as decimal numbers (launcher/placement_fields.h); every visible word comes from
// the interface texts. Escape and the window's close box count as Cancel.
#pragma once
#include <wx/dialog.h>

#include <array>

#include "launcher/placement_fields.h"

class wxTextCtrl;

namespace meru::launcher::gui {

// Control ids of the dialog, as its template numbers them.
enum PlacementControl : int {
    // The buttons carry ids of their own: the toolkit gives a button with a stock id a caption of
    // its own when the interface texts have none, and a missing text must show as no caption.
    kOkButton = 1,
    kCancelButton = 2,
    kOffsetGroup = 1069,
    kRotationGroup = 1063,
    kAngleLabelX = 1020,
    kAngleLabelY = 1021,
    kAngleLabelZ = 1022,
};
// The edit fields in the order offset x, y, z, rotation x, y, z.
inline constexpr std::array<int, 6> kPlacementEdits{1057, 1058, 1059, 1017, 1018, 1019};

class PlacementDialog : public wxDialog {
public:
    PlacementDialog(wxWindow* parent, const PlacementLabels& labels, const Placement& start);

    wxTextCtrl* edit(int index) const { return edits_[static_cast<std::size_t>(index)]; }
    bool cancelled() const { return cancelled_; }
    // The values: what the fields held at OK, the starting values otherwise.
    const Placement& values() const { return values_; }

private:
    void OnOk(wxCommandEvent&);
    void OnCancel(wxCommandEvent&);

    std::array<wxTextCtrl*, 6> edits_{};
    Placement values_;
    bool cancelled_ = false;
};

// Runs the dialog modally; false when the user cancelled (the values are then left alone).
bool AskPlacement(const PlacementLabels& labels, Placement& placement);

}  // namespace meru::launcher::gui
