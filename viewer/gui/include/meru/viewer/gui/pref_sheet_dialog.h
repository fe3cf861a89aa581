// The window of a preference sheet: one notebook page per page of the sheet, built from the
// page's field table (labels, check boxes, lists, combo boxes, edits, radio groups, the selector
// lists beside them), modal, with OK and Cancel and no Apply. A refused value keeps the page open.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <wx/dialog.h>

#include "meru/viewer/prefs_sheets.h"

class wxListBox;
class wxNotebook;
class wxPanel;

namespace meru::viewer::gui {

class PrefSheetDialog : public wxDialog {
public:
    PrefSheetDialog(wxWindow* parent, PrefSheet& sheet);
    // Remembers the active page for the sheet's next opening.
    ~PrefSheetDialog() override;

    wxNotebook* notebook() const { return notebook_; }
    wxWindow* control(int page, int id) const;
    wxListBox* selector(int page, Selector selector) const;
    // A text control lost the focus: its text is stored, or refused with a message.
    bool CommitControl(int page, int id);
    // A selector list's choice changed.
    void ChooseSelector(int page, Selector selector, int entry);
    // OK: the active page's texts are stored and its data checked; false keeps the sheet open.
    bool Accept();

    // Shows a refusal's message (a message box; tests may catch it).
    std::function<void(const wxString& message)> showMessage;

private:
    struct PageWindows {
        PrefPage* page = nullptr;
        wxPanel* panel = nullptr;
        std::map<int, wxWindow*> controls;
        std::array<wxListBox*, kSelectors> selectors{};
    };

    void build(int index);
    void show(int index);
    std::optional<Refusal> commitTexts(int index, Selector only);
    void refuse(int index, const Refusal& refusal);
    void browse(int index, const FieldDesc& button);

    PrefSheet& sheet_;
    wxNotebook* notebook_ = nullptr;
    std::vector<PageWindows> pages_;
    bool refusing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace meru::viewer::gui
