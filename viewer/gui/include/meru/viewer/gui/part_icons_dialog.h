// CappPartIconsDlg: dialog 164 "Select view of part" over its model: the lists of view, view
// variation, installation state and degree of illustration, the position point and angle, and
// the standard's view icons in a 3 x 2 grid with a scroll bar.
#pragma once
#include <array>

#include <wx/dialog.h>

#include "meru/viewer/gui/icon_button.h"
#include "meru/viewer/part_view_model.h"

class wxChoice;
class wxComboBox;

namespace meru::viewer::gui {

class CappPartIconsDlg : public wxDialog {
public:
    CappPartIconsDlg(wxWindow* parent, CappPartIconsModel& model, const IconColours& colours, int screenWidth);

    CappIconButton* icons() const { return icons_; }
    wxChoice* list(int level) const { return lists_[static_cast<size_t>(level)]; }
    wxComboBox* position() const { return position_; }
    wxScrollBar* scrollBar() const { return bar_; }
    const CappPartIconsModel& model() const { return model_; }
    // "Create": the position text is checked; a faulty one keeps the dialog open. True when taken.
    bool ConfirmCreate();

private:
    void showLists();
    void showGrid();

    CappPartIconsModel& model_;
    std::array<wxChoice*, CappPartIconsModel::kLevels> lists_{};
    wxComboBox* position_ = nullptr;
    CappIconButton* icons_ = nullptr;
    wxScrollBar* bar_ = nullptr;
};

}  // namespace meru::viewer::gui
