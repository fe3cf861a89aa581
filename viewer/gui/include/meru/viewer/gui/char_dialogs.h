// The characteristic dialogs: 104 "Selection of functional characteristic" (a list box) and 105
// (the same with a 2 x 2 icon grid and its scroll bar), 106 "Input of functional characteristic"
// (prompt, rule text and value) and 107 (the same with the characteristic's icon).
#pragma once
#include <string>

#include <wx/dialog.h>

#include "meru/viewer/gui/icon_button.h"
#include "meru/viewer/viewer_ui.h"

class wxListBox;
class wxTextCtrl;

namespace meru::viewer::gui {

inline constexpr int kPromptStatic = 1051, kRuleStatic = 1052, kValueEdit = 1002, kChoiceList = 1029,
                     kIconButton = 1031, kIconScroll = 1058;

class CappCharSelectDlg : public wxDialog {
public:
    CappCharSelectDlg(wxWindow* parent, const ChoiceDialog& question, const IconColours& colours, int screenWidth);
    // The selected entry (0-based), -1 for none.
    int chosen() const;
    int scrollPosition() const { return scroll_; }
    CappIconButton* icons() const { return icons_; }
    // A click into cell i chooses entry scroll position + i and ends the dialog with OK.
    void ClickCell(int cell);
    void Scroll(ScrollCode code, int thumb = 0);

private:
    void showCells();

    const ChoiceDialog& question_;
    wxListBox* list_ = nullptr;
    CappIconButton* icons_ = nullptr;
    wxScrollBar* bar_ = nullptr;
    int scroll_ = 0;
};

class CappCharInputDlg : public wxDialog {
public:
    CappCharInputDlg(wxWindow* parent, const ValueDialog& question, const IconColours& colours, int screenWidth);
    std::string value() const;
    CappIconButton* icon() const { return icon_; }

private:
    wxTextCtrl* edit_ = nullptr;
    CappIconButton* icon_ = nullptr;
};

}  // namespace meru::viewer::gui
