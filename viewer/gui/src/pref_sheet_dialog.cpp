/*
 * Builds a tabbed settings dialog from the field descriptions of a sheet's pages and moves values
 * between controls and pages. build() creates a page's controls once, and show() refills them from
 * the page whenever its data may have changed. Check boxes, radio buttons and drop lists write to
 * the page at once; typed text is stored through CommitText() when its control loses the focus,
 * before a selector entry changes, when the page is left and on OK. A refused value ends in
 * refuse(), which shows the message and puts the focus on the field.
 */
#include "meru/viewer/gui/pref_sheet_dialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "meru/viewer/gui/wx_text.h"
#include "meru/viewer/viewer_strings.h"

namespace meru::viewer::gui {
namespace {

// A long radio group runs in columns, filled column by column.
constexpr int kShortRadioGroup = 6, kRadioColumns = 4;
// Eight counted fields still fit one label and control pair per row; the ninth switches the grid
// to two pairs.
constexpr int kFieldsInOneColumn = 8;

// The kinds whose value is typed and so needs CommitText(); the other kinds never pass through
// commitTexts().
bool isText(FieldKind k) {
    return k == FieldKind::Combo || k == FieldKind::SortedCombo || k == FieldKind::Text || k == FieldKind::Integer ||
           k == FieldKind::Unsigned || k == FieldKind::Real;
}

// A null window or another kind of control gives an empty string, as both casts then fail.
wxString textOf(wxWindow* w) {
    if (auto* t = dynamic_cast<wxTextCtrl*>(w)) return t->GetValue();
    if (auto* c = dynamic_cast<wxComboBox*>(w)) return c->GetValue();
    return {};
}

}  // namespace

PrefSheetDialog::PrefSheetDialog(wxWindow* parent, PrefSheet& sheet)
    : wxDialog(parent, wxID_ANY, ToWx(loadString(sheet.captionString()))), sheet_(sheet) {
    notebook_ = new wxNotebook(this, wxID_ANY);
    // Sized once before building, because build() holds a reference into the vector while it fills
    // the entry.
    pages_.resize(sheet_.pages().size());
    for (size_t i = 0; i < pages_.size(); ++i) {
        build(static_cast<int>(i));
        notebook_->AddPage(pages_[i].panel, ToWx(pages_[i].page->caption()));
        show(static_cast<int>(i));
    }
    // ChangeSelection() sends no page event, and the handler is bound only afterwards, so setting
    // up the pages commits nothing.
    notebook_->ChangeSelection(static_cast<size_t>(sheet_.startPage()));
    // Leaving a page exchanges its data: a refused value brings the page back.
    notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& e) {
        const int old = e.GetOldSelection();
        if (old < 0 || old == e.GetSelection()) return;
        std::optional<Refusal> r = commitTexts(old, Selector::None);
        // Validate() runs only once the texts are stored, so it judges what the user sees and not
        // older values.
        if (!r) r = pages_[static_cast<size_t>(old)].page->Validate();
        if (!r) return;
        // Put off until the notebook has finished its own page change. The refusal is copied
        // because r is gone by then, and ChangeSelection() keeps this handler from running again.
        CallAfter([this, old, refusal = *r] {
            notebook_->ChangeSelection(static_cast<size_t>(old));
            refuse(old, refusal);
        });
    });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    // Without Skip() the dialog's own handling of wxID_OK does not run, so a refused value leaves
    // the dialog open.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (Accept() && IsModal()) EndModal(wxID_OK);
    });
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 5);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(notebook_, 1, wxEXPAND | wxALL, 8);
    all->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(all);
    CentreOnParent();
}

PrefSheetDialog::~PrefSheetDialog() {
    *alive_ = false;  // the controls lose the focus while they are destroyed
    // The notebook can still be asked here: child windows are destroyed later, in the base class
    // destructor. This runs however the dialog was ended.
    sheet_.Closed(notebook_->GetSelection());
}

// Null for an id that has no stored window, such as a heading or a button whose target field was
// not built; callers test for it.
wxWindow* PrefSheetDialog::control(int page, int id) const {
    const auto& c = pages_[static_cast<size_t>(page)].controls;
    auto it = c.find(id);
    return it == c.end() ? nullptr : it->second;
}

wxListBox* PrefSheetDialog::selector(int page, Selector s) const {
    return s == Selector::None ? nullptr : pages_[static_cast<size_t>(page)].selectors[static_cast<size_t>(s)];
}

// Creates the windows of one page without values; show() has to follow. The handlers keep
// references to the page, so the sheet must outlive the dialog's controls.
void PrefSheetDialog::build(int index) {
    PageWindows& pw = pages_[static_cast<size_t>(index)];
    pw.page = &sheet_.page(index);
    PrefPage& page = *pw.page;
    pw.panel = new wxPanel(notebook_);
    wxPanel* panel = pw.panel;
    auto* body = new wxBoxSizer(wxVERTICAL);

    // The selector lists, side by side above the fields.
    auto* selectors = new wxBoxSizer(wxHORIZONTAL);
    for (int s = 0; s < kSelectors; ++s) {
        const Selector sel = static_cast<Selector>(s);
        // The slot of an unused selector is left unset, which show() tests for.
        if (!page.usesSelector(sel)) continue;
        auto* one = new wxBoxSizer(wxVERTICAL);
        one->Add(new wxStaticText(panel, wxID_ANY, SelectorLabel(sel)));
        wxArrayString entries;
        for (const auto& e : SelectorChoices(sel)) entries.Add(ToWx(e));
        auto* list = new wxListBox(panel, kSelectorIds[s], wxDefaultPosition, wxDefaultSize, entries, wxLB_SINGLE);
        // Tall enough to show the entries without scrolling: 5 entries at a character height of 16
        // give 5 * 24 + 6 = 126 pixels.
        list->SetMinSize(wxSize(140, static_cast<int>(entries.size()) * (list->GetCharHeight() + 8) + 6));
        list->Bind(wxEVT_LISTBOX,
                   [this, index, sel](wxCommandEvent& e) { ChooseSelector(index, sel, e.GetSelection()); });
        pw.selectors[static_cast<size_t>(s)] = list;
        one->Add(list, 1, wxEXPAND);
        selectors->Add(one, 0, wxEXPAND | wxRIGHT, 10);
    }
    // A sizer that was never added to another has no owner, so an empty one is deleted here.
    if (!selectors->IsEmpty())
        body->Add(selectors, 0, wxEXPAND | wxBOTTOM, 12);
    else
        delete selectors;

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* radios = new wxBoxSizer(wxVERTICAL);
    // Many fields run in two columns of label and control.
    const auto fieldCount = std::count_if(page.fields().begin(), page.fields().end(), [](const Field& f) {
        return f.desc.kind != FieldKind::Static && f.desc.kind != FieldKind::State &&
               f.desc.kind != FieldKind::Button && f.desc.kind != FieldKind::Radio && !f.desc.hidden;
    });
    auto* grid = new wxFlexGridSizer(fieldCount > kFieldsInOneColumn ? 4 : 2, 6, 8);
    // The control columns take the spare width; the label columns keep their natural one.
    grid->AddGrowableCol(1);
    if (grid->GetCols() == 4) grid->AddGrowableCol(3);
    // Cells are counted so that a heading starts a row of its own.
    int cells = 0;
    auto cell = [&](wxSizerItem*) { ++cells; };
    // Fills the current row with empty cells. In a grid of 4 columns, 6 cells get 2 more; a
    // heading then becomes cell 9, and the second call fills up to 12, leaving it alone in its
    // row.
    auto endRow = [&] {
        while (cells % grid->GetCols()) cell(grid->AddSpacer(0));
    };
    for (const Field& f : page.fields()) {
        const FieldDesc& desc = f.desc;
        const int id = desc.id;
        wxWindow* control = nullptr;
        wxStaticText* label = nullptr;
        switch (desc.kind) {
        case FieldKind::State: continue;
        case FieldKind::Button: continue;  // beside the edit it fills
        case FieldKind::Static:
            label = new wxStaticText(panel, id ? id : wxID_ANY, ToWx(desc.label));
            endRow();
            cell(grid->Add(label, 0, wxALIGN_CENTER_VERTICAL));
            endRow();
            continue;
        case FieldKind::Check: {
            auto* box = new wxCheckBox(panel, id, ToWx(desc.label));
            box->Bind(wxEVT_CHECKBOX, [&page, id](wxCommandEvent& e) { page.SetIndex(id, e.IsChecked() ? 1 : 0); });
            box->Show(!desc.hidden);
            // The box carries its own label, so an empty cell stands in the label column and keeps
            // the grid in step.
            cell(grid->AddSpacer(0));
            cell(grid->Add(box));
            pw.controls[id] = box;
            continue;
        }
        case FieldKind::Radio: {
            auto* group = new wxStaticBoxSizer(wxVERTICAL, panel, ToWx(desc.label));
            const int buttons = static_cast<int>(desc.controls.size());
            auto* table = new wxFlexGridSizer(0, buttons > kShortRadioGroup ? kRadioColumns : 1, 2, 12);
            // Rounded up, so 7 entries in 4 columns make 2 rows. Plain texts between the buttons
            // count as entries too.
            const int rows = (buttons + table->GetCols() - 1) / table->GetCols();
            std::vector<wxWindow*> ordered;
            bool first = true;
            for (const TemplateControl& c : desc.controls) {
                wxWindow* w = nullptr;
                if (c.radio) {
                    // wxRB_GROUP on the first button starts a new group; the later ones join it
                    // and exclude each other.
                    auto* button = new wxRadioButton(group->GetStaticBox(), c.id, ToWx(c.label), wxDefaultPosition,
                                                     wxDefaultSize, first ? wxRB_GROUP : 0);
                    first = false;
                    button->Bind(wxEVT_RADIOBUTTON, [&page, cid = c.id](wxCommandEvent&) { page.CheckRadio(cid); });
                    button->Show(!c.hidden);
                    // Stored under the button's own id. show() looks a radio field up by the
                    // field's id, so that id has to belong to one of the stored windows.
                    pw.controls[c.id] = button;
                    w = button;
                } else {
                    w = new wxStaticText(group->GetStaticBox(), wxID_ANY, ToWx(c.label));
                }
                ordered.push_back(w);
            }
            // Column by column, in template order.
            const int columns = table->GetCols();
            // The sizer fills row by row, so the index is transposed: with 7 entries in 2 rows,
            // the first row takes 0, 2, 4, 6 and the second 1, 3, 5 and a spacer.
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    const size_t n = static_cast<size_t>(c * rows + r);
                    if (n < ordered.size())
                        table->Add(ordered[n]);
                    else
                        table->AddSpacer(0);
                }
            group->Add(table, 0, wxALL, 4);
            radios->Add(group, 0, wxEXPAND | wxBOTTOM, 8);
            continue;
        }
        case FieldKind::DropList: {
            wxArrayString choices;
            for (const auto& c : desc.choices) choices.Add(ToWx(c));
            auto* choice = new wxChoice(panel, id, wxDefaultPosition, wxDefaultSize, choices);
            choice->Bind(wxEVT_CHOICE, [&page, id](wxCommandEvent& e) { page.SetIndex(id, e.GetSelection()); });
            if (desc.focusSets)
                choice->Bind(wxEVT_SET_FOCUS, [&page, id](wxFocusEvent& e) {
                    // For these fields gaining the focus already tells the page, even if no entry
                    // is picked; Skip() leaves the toolkit's own focus handling in place.
                    page.Focused(id);
                    e.Skip();
                });
            control = choice;
            break;
        }
        case FieldKind::Combo:
        case FieldKind::SortedCombo:
            // Created empty, since show() supplies both the entries and the text.
            control =
                new wxComboBox(panel, id, wxEmptyString, wxDefaultPosition, wxSize(180, -1), 0, nullptr, wxCB_DROPDOWN);
            break;
        default: {
            auto* edit = new wxTextCtrl(panel, id, wxEmptyString, wxDefaultPosition, wxSize(180, -1));
            // A length of zero or less sets no limit.
            if (desc.maxLength > 0) edit->SetMaxLength(static_cast<unsigned long>(desc.maxLength));
            control = edit;
            break;
        }
        }
        if (isText(desc.kind))
            control->Bind(wxEVT_KILL_FOCUS, [this, alive = alive_, index, id](wxFocusEvent& e) {
                e.Skip();
                // The flag is tested first because focus events can arrive during destruction,
                // when refusing_ may no longer be read; the lambda's own copy of alive_ keeps the
                // flag reachable. The commit waits until the focus change is over, as it may open
                // a message box and move the focus itself.
                if (*alive && !refusing_) CallAfter([this, index, id] { CommitControl(index, id); });
            });
        label = new wxStaticText(panel, wxID_ANY, ToWx(desc.label));
        label->Show(!desc.hidden);
        control->Show(!desc.hidden);
        cell(grid->Add(label, 0, wxALIGN_CENTER_VERTICAL));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(control, 1);
        // A browse button is built only here, in the row of the field it names as its target; the
        // switch above passes over it.
        for (const Field& b : page.fields()) {
            if (b.desc.kind != FieldKind::Button || b.desc.browseTarget != id) continue;
            auto* button =
                new wxButton(panel, b.desc.id, ToWx(b.desc.label), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
            button->Bind(wxEVT_BUTTON, [this, index, desc = b.desc](wxCommandEvent&) { browse(index, desc); });
            button->Show(!b.desc.hidden);
            pw.controls[b.desc.id] = button;
            row->Add(button, 0, wxLEFT, 4);
        }
        cell(grid->Add(row, 1, wxEXPAND));
        pw.controls[id] = control;
    }
    if (!radios->IsEmpty())
        column->Add(radios, 0, wxEXPAND);
    else
        delete radios;
    column->Add(grid, 0, wxEXPAND);
    body->Add(column, 1, wxEXPAND);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(body, 1, wxEXPAND | wxALL, 10);
    panel->SetSizer(outer);
}

// Copies the page's values into its controls. The setters used send no change events, so nothing
// is written back to the page. Text typed on this page but not yet committed is overwritten, so
// callers commit first.
void PrefSheetDialog::show(int index) {
    PageWindows& pw = pages_[static_cast<size_t>(index)];
    PrefPage& page = *pw.page;
    for (int s = 0; s < kSelectors; ++s)
        if (pw.selectors[static_cast<size_t>(s)])
            pw.selectors[static_cast<size_t>(s)]->SetSelection(page.selection(static_cast<Selector>(s)));
    for (const Field& f : page.fields()) {
        wxWindow* w = control(index, f.desc.id);
        if (!w) continue;
        if (auto* box = dynamic_cast<wxCheckBox*>(w)) {
            box->SetValue(page.shownIndex(f.desc.id) == 1);
        } else if (auto* combo = dynamic_cast<wxComboBox*>(w)) {  // before wxChoice, its base on some ports
            wxArrayString items;
            for (const auto& c : page.choices(f.desc.id)) items.Add(ToWx(c));
            if (combo->GetStrings() != items) combo->Set(items);
            // Follows the entries, so whatever replacing the list does to the edit part is
            // overwritten.
            combo->ChangeValue(ToWx(page.shownText(f.desc.id)));
        } else if (auto* choice = dynamic_cast<wxChoice*>(w)) {
            choice->SetSelection(page.shownIndex(f.desc.id));
        } else if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) {
            edit->ChangeValue(ToWx(page.shownText(f.desc.id)));
        } else if (f.desc.kind == FieldKind::Radio) {
            const int checked = page.shownIndex(f.desc.id);
            // Counts radio buttons only. For a button, a text and a button, a shown index of 1
            // means the third control. Setting it clears the others in its group; an index
            // matching no button changes nothing.
            int position = 0;
            for (const TemplateControl& c : f.desc.controls) {
                if (!c.radio) continue;
                if (position++ == checked)
                    if (auto* button = dynamic_cast<wxRadioButton*>(control(index, c.id))) button->SetValue(true);
            }
        }
    }
}

// Stores one typed value. On success the whole page is shown again, so the page's own form of the
// value and any effect on other fields appear; on refusal the typed text is not replaced by this
// call.
bool PrefSheetDialog::CommitControl(int index, int id) {
    PageWindows& pw = pages_[static_cast<size_t>(index)];
    wxWindow* w = control(index, id);
    if (!w) return false;
    if (auto r = pw.page->CommitText(id, FromWx(textOf(w)))) {
        refuse(index, *r);
        return false;
    }
    show(index);
    return true;
}

// Stores the visible texts in field order and stops at the first refusal; those before it stay
// stored. Selector::None takes them all, another value only the fields tied to that selector.
std::optional<Refusal> PrefSheetDialog::commitTexts(int index, Selector only) {
    PageWindows& pw = pages_[static_cast<size_t>(index)];
    for (const Field& f : pw.page->fields()) {
        if (!isText(f.desc.kind) || f.desc.hidden) continue;
        if (only != Selector::None && f.desc.selector != only) continue;
        wxWindow* w = control(index, f.desc.id);
        if (!w) continue;
        if (auto r = pw.page->CommitText(f.desc.id, FromWx(textOf(w)))) return r;
    }
    return std::nullopt;
}

void PrefSheetDialog::ChooseSelector(int index, Selector s, int entry) {
    PageWindows& pw = pages_[static_cast<size_t>(index)];
    // The control beside keeps the entry it shows until its text is stored.
    if (auto r = commitTexts(index, s)) {
        // The click has already moved the highlight, so the list is set back to the entry the page
        // still has selected.
        pw.selectors[static_cast<size_t>(s)]->SetSelection(pw.page->selection(s));
        refuse(index, *r);
        return;
    }
    // Only after the commit: selecting first would store the typed text under the new entry.
    pw.page->Select(s, entry);
    show(index);
}

void PrefSheetDialog::refuse(int index, const Refusal& r) {
    PageWindows& pw = pages_[static_cast<size_t>(index)];
    const Field* f = pw.page->field(r.id);
    // The refused value may belong to an entry that is not on display. With entry 0 selected and a
    // refusal for entry 2, entry 2 is selected and shown first. If the entry already matches,
    // show() is skipped and the refused text stays for correction.
    if (f && f->desc.selector != Selector::None && pw.page->selection(f->desc.selector) != r.entry) {
        pw.page->Select(f->desc.selector, r.entry);
        show(index);
    }
    // The message takes the focus from the field, which would otherwise queue another commit of
    // the same text and a second message. The flag also covers the SetFocus() below.
    refusing_ = true;
    if (showMessage)
        showMessage(ToWx(r.message));
    else
        wxMessageBox(ToWx(r.message), "Tessaron-KIV", wxOK | wxICON_EXCLAMATION, this);
    if (wxWindow* w = control(index, r.id)) w->SetFocus();
    refusing_ = false;
}

// Checks the current page only, since other pages were committed and validated when they were
// left. It does not close the dialog; the OK handler does that when the result is true.
bool PrefSheetDialog::Accept() {
    const int index = notebook_->GetSelection();
    std::optional<Refusal> r = commitTexts(index, Selector::None);
    if (!r) r = pages_[static_cast<size_t>(index)].page->Validate();
    if (r) {
        refuse(index, *r);
        return false;
    }
    return true;
}

void PrefSheetDialog::browse(int index, const FieldDesc& button) {
    wxWindow* target = control(index, button.browseTarget);
    if (!target) return;
    const wxString current = textOf(target);
    wxString chosen;
    // A filter of 0 asks for a directory, another value for a file to save. Cancelling either
    // dialog leaves the field as it was.
    if (button.browseFilter == 0) {
        wxDirDialog dialog(this, ToWx(loadString(button.browseTitle)), current);
        if (dialog.ShowModal() != wxID_OK) return;
        chosen = dialog.GetPath();
        // The stored directory ends in one slash: "/data" becomes "/data/", while "/" stays as it
        // is.
        if (!chosen.EndsWith("/")) chosen += "/";
    } else {
        wxFileDialog dialog(this, ToWx(loadString(button.browseTitle)), wxEmptyString, current,
                            wxFilter(button.browseFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dialog.ShowModal() != wxID_OK) return;
        chosen = dialog.GetPath();
        const wxString extension = "." + ToWx(button.browseExtension);
        // Compared without regard to case: with the extension "txt", "list" becomes "list.txt" and
        // "LIST.TXT" is kept.
        if (!button.browseExtension.empty() && !chosen.Lower().EndsWith(extension.Lower())) chosen += extension;
    }
    if (auto* edit = dynamic_cast<wxTextCtrl*>(target)) edit->ChangeValue(chosen);
    // ChangeValue() sends no event and the field need not have the focus, so the choice is
    // committed explicitly, with the same checks as typed text.
    CommitControl(index, button.browseTarget);
}

}  // namespace meru::viewer::gui
