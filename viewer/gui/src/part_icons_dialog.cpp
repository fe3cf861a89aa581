/*
 * Lets the user pick a part's view from linked drop-down lists or a scrolling icon grid, with the
 * model holding the choice. A list pick, an icon click or a scroll goes to the model first;
 * showLists() and showGrid() then read back what the model now says. The position text is the
 * exception: it stays in its combo box until Create hands it to the model, which may refuse it.
 */
#include "meru/viewer/gui/part_icons_dialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "meru/viewer/gui/wx_text.h"

namespace meru::viewer::gui {
namespace {

using Model = CappPartIconsModel;
// Indexed by level, so the order has to follow the model's levels; a level without an entry here
// would get a null label.
const char* const kListLabels[Model::kLevels] = {
    "View:", "View variation:", "State of installation:", "Degree of illustration:"};
constexpr int kCellSide = 72;

}  // namespace

CappPartIconsDlg::CappPartIconsDlg(wxWindow* parent, Model& model, const IconColours& colours, int screenWidth)
    : wxDialog(parent, wxID_ANY, "Select view of part"), model_(model) {
    // Comes before the controls, which take their position choices, scroll range, lists and cells
    // from the model.
    model_.Open();
    auto* left = new wxBoxSizer(wxVERTICAL);
    for (int level = 0; level < Model::kLevels; ++level) {
        left->Add(new wxStaticText(this, wxID_ANY, kListLabels[level]), 0, wxTOP, level ? 6 : 0);
        auto* choice = new wxChoice(this, Model::kFirstList + level, wxDefaultPosition, wxSize(200, -1));
        choice->Bind(wxEVT_CHOICE, [this, level](wxCommandEvent& e) {
            model_.ChooseInList(level, e.GetSelection());
            showLists();
            showGrid();
        });
        lists_[static_cast<size_t>(level)] = choice;
        left->Add(choice, 0, wxEXPAND);
    }
    left->Add(new wxStaticText(this, wxID_ANY, "Position point/Angle:"), 0, wxTOP, 6);
    wxArrayString positions;
    for (const char* p : model_.positionChoices()) positions.Add(p);
    position_ = new wxComboBox(this, Model::kPositionCombo, ToWx(model_.positionText()), wxDefaultPosition,
                               wxSize(200, -1), positions, wxCB_DROPDOWN);
    left->Add(position_, 0, wxEXPAND);

    auto* right = new wxBoxSizer(wxHORIZONTAL);
    const wxSize grid(Model::kColumns * kCellSide + 12, Model::kRows * kCellSide + 18);
    icons_ = new CappIconButton(this, Model::kIconGrid, Model::kRows, Model::kColumns, grid, colours, screenWidth);
    auto choose = [this](int cell) {
        if (!model_.ChooseIcon(cell)) return;
        showLists();
        showGrid();
    };
    icons_->onClick = choose;
    // A double click chooses just as a single one does; it does not press Create.
    icons_->onDoubleClick = choose;
    right->Add(icons_, 0);
    bar_ = new wxScrollBar(this, Model::kIconScroll, wxDefaultPosition, wxSize(-1, grid.y), wxSB_VERTICAL);
    const ScrollRange range = model_.scrollRange();
    // With a thumb of size 1 the last position is the range less one: a maximum of 5 gives a range
    // of 6 and positions 0 to 5.
    bar_->SetScrollbar(0, 1, range.maximum + 1, Model::kPageIcons);
    bar_->Show(range.visible);
    BindScrollCodes(bar_, [this](ScrollCode code, int thumb) {
        model_.Scroll(code, thumb);
        // The thumb goes where the model ended up, which need not be where it was dragged.
        bar_->SetThumbPosition(model_.firstVisible());
        showGrid();
    });
    right->Add(bar_, 0, wxEXPAND);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(left, 1, wxEXPAND | wxRIGHT, 12);
    body->Add(right, 0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* create = new wxButton(this, wxID_OK, "Create");
    create->SetDefault();
    create->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (ConfirmCreate() && IsModal()) EndModal(wxID_OK);
    });
    buttons->Add(create, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 5);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(body, 1, wxEXPAND | wxALL, 10);
    all->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(all);
    showLists();
    showGrid();
    CentreOnParent();
}

void CappPartIconsDlg::showLists() {
    for (int level = 0; level < Model::kLevels; ++level) {
        wxChoice* choice = lists_[static_cast<size_t>(level)];
        wxArrayString texts;
        for (const auto& t : model_.list(level)) texts.Add(ToWx(t));
        if (choice->GetStrings() != texts) choice->Set(texts);
        // Set after the entries, since replacing them drops the selection.
        choice->SetSelection(model_.listSelection(level));
    }
}

void CappPartIconsDlg::showGrid() {
    for (int cell = 0; cell < Model::kPageIcons; ++cell) {
        const Model::CellItem item = model_.Cell(cell);
        icons_->SetItem(cell, item.data, item.text);
    }
    // The model counts icons from the start of the list, the grid from its first visible cell.
    // With 6 as the first visible icon, icon 6 is cell 0, while icon 4 gives -2 and so no selected
    // cell.
    int selected = model_.selectedIcon() - model_.firstVisible();
    icons_->SetSelectedCell(selected >= 0 && selected < Model::kPageIcons ? selected : -1);
    icons_->RedrawAll();
}

bool CappPartIconsDlg::ConfirmCreate() {
    // The combo box takes free text, so the model decides; on refusal the focus returns to the
    // text and the dialog stays open.
    if (model_.Confirm(FromWx(position_->GetValue()))) return true;
    position_->SetFocus();
    return false;
}

}  // namespace meru::viewer::gui
