/*
 * Two modal dialogs ask for a characteristic's value, one by choice from a list, the other by
 * typed text. Both can show icons, depending on the question's dialog id. In the selection dialog
 * the list and the icon grid stand for the same entries: a cell's entry is the scroll position
 * plus the cell number, and a click ends in the list's selection. The caller reads the answer from
 * chosen() or value() after the dialog has ended.
 */
#include "meru/viewer/gui/char_dialogs.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "meru/viewer/gui/wx_text.h"

namespace meru::viewer::gui {
namespace {

// Cells of the 2 x 2 icon grid, also used as the page size for scrolling; it must change together
// with the rows and columns given to the button.
constexpr int kSelectCells = 4;
constexpr int kMaxValueLength = 255;

// "Characteristic:" with the prompt beside it.
wxSizer* promptRow(wxWindow* parent, const std::string& prompt) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, "Characteristic:"), 0, wxRIGHT, 8);
    row->Add(new wxStaticText(parent, kPromptStatic, ToWx(prompt)), 1);
    return row;
}

wxSizer* okCancel(wxWindow* parent) {
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(parent, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(parent, wxID_CANCEL, "Cancel"), 0, wxALL, 5);
    return buttons;
}

}  // namespace

CappCharSelectDlg::CappCharSelectDlg(wxWindow* parent, const ChoiceDialog& q, const IconColours& colours,
                                     int screenWidth)
    : wxDialog(parent, wxID_ANY, "Selection of functional characteristic"), question_(q) {
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(promptRow(this, q.prompt), 0, wxEXPAND | wxALL, 10);
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    wxArrayString texts;
    for (const auto& t : q.texts) texts.Add(ToWx(t));
    list_ = new wxListBox(this, kChoiceList, wxDefaultPosition, wxSize(220, 160), texts, wxLB_SINGLE);
    // The first entry is preselected, so OK without any click answers entry 0; only an empty list
    // leaves no selection.
    if (!q.texts.empty()) list_->SetSelection(0);
    list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    middle->Add(list_, 1, wxEXPAND | wxRIGHT, 10);
    if (q.id == DialogId::CharIconSelect) {
        icons_ =
            new CappIconButton(this, kIconButton, 2, 2, ConvertDialogToPixels(wxSize(100, 100)), colours, screenWidth);
        icons_->onClick = [this](int cell) { ClickCell(cell); };
        middle->Add(icons_, 0);
        bar_ = new wxScrollBar(this, kIconScroll, wxDefaultPosition, wxSize(-1, icons_->GetMinSize().y), wxSB_VERTICAL);
        // With a thumb of size 1 the last position is the range less 1: a scrollMaximum of 6 gives
        // range 7 and positions 0 to 6.
        bar_->SetScrollbar(0, 1, q.scrollMaximum + 1, kSelectCells);
        // Hidden before the sizer is fitted, so the bar takes no room when all cells fit. It still
        // exists, and Scroll may set its thumb.
        bar_->Show(q.scrollMaximum > 0);
        BindScrollCodes(bar_, [this](ScrollCode code, int thumb) { Scroll(code, thumb); });
        middle->Add(bar_, 0, wxEXPAND);
        showCells();
    }
    all->Add(middle, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    all->Add(okCancel(this), 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(all);
    CentreOnParent();
}

int CappCharSelectDlg::chosen() const { return list_->GetSelection() == wxNOT_FOUND ? -1 : list_->GetSelection(); }

// Fills the grid from the scroll position. At position 4 with six icons, cells 0 and 1 show
// entries 4 and 5, while cells 2 and 3 get empty data, which clears what they showed before.
void CappCharSelectDlg::showCells() {
    for (int i = 0; i < kSelectCells; ++i) {
        const size_t entry = static_cast<size_t>(scroll_ + i);
        // The size is tested first because the index may lie past the end; an entry within the
        // list may also have no icon.
        const bool shown = entry < question_.entryIcons.size() && question_.entryIcons[entry].has_value();
        icons_->SetItem(i, shown ? *question_.entryIcons[entry] : std::string(), std::string());
    }
    icons_->RedrawAll();
}

void CappCharSelectDlg::Scroll(ScrollCode code, int thumb) {
    // The plain list dialog has neither grid nor bar.
    if (!icons_) return;
    const int before = scroll_;
    ScrollPosition(scroll_, code, question_.scrollMaximum, thumb, kSelectCells);
    // The thumb is set from the computed position even when that did not change, so bar and grid
    // agree.
    bar_->SetThumbPosition(scroll_);
    if (scroll_ != before) showCells();
}

void CappCharSelectDlg::ClickCell(int cell) {
    const int entry = scroll_ + cell;
    // A cell past the last text is ignored: at position 4, cell 3 means entry 7, which six texts
    // do not have. A cell without an icon still chooses its entry if there is a text for it.
    if (entry < 0 || entry >= static_cast<int>(question_.texts.size())) return;
    list_->SetSelection(entry);
    // The selection is set first because chosen() reads it from the list. EndModal is valid only
    // while the dialog runs modally; otherwise the click just selects.
    if (IsModal()) EndModal(wxID_OK);
}

CappCharInputDlg::CappCharInputDlg(wxWindow* parent, const ValueDialog& q, const IconColours& colours, int screenWidth)
    : wxDialog(parent, wxID_ANY, "Input of functional characteristic") {
    auto* all = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(promptRow(this, q.prompt), 0, wxEXPAND | wxBOTTOM, 6);
    texts->Add(new wxStaticText(this, kRuleStatic, ToWx(q.ruleText)), 0, wxBOTTOM, 10);
    auto* valueRow = new wxBoxSizer(wxHORIZONTAL);
    valueRow->Add(new wxStaticText(this, wxID_ANY, "Value:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    edit_ = new wxTextCtrl(this, kValueEdit, ToWx(q.defaultText), wxDefaultPosition, wxSize(200, -1));
    // Limits what the user can type.
    edit_->SetMaxLength(kMaxValueLength);
    valueRow->Add(edit_, 1);
    texts->Add(valueRow, 0, wxEXPAND);
    top->Add(texts, 1, wxEXPAND | wxRIGHT, 10);
    if (q.id == DialogId::CharIconInput) {
        icon_ =
            new CappIconButton(this, kIconButton, 1, 1, ConvertDialogToPixels(wxSize(48, 44)), colours, screenWidth);
        icon_->SetItem(0, q.iconData, std::string());
        top->Add(icon_, 0);
    }
    all->Add(top, 1, wxEXPAND | wxALL, 10);
    all->Add(okCancel(this), 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(all);
    // With the default text selected, typing replaces it at once and Enter accepts it through the
    // default button.
    edit_->SetFocus();
    edit_->SelectAll();
    CentreOnParent();
}

std::string CappCharInputDlg::value() const { return FromWx(edit_->GetValue()); }

}  // namespace meru::viewer::gui
