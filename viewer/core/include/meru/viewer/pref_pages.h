// The preference pages without windows. Each page holds its own copies of the preference members
// as its controls show them; the sheets' Exchange copies the preferences into the pages before a
// sheet is shown and back after OK (see prefs_sheets.h).
//
// A page is a table of fields (one per control). Most pages have three selector lists (line
// style, width, colour): a field tied to a selector holds one value per entry of that list and
// shows the entry of the current selection. Lists, check boxes and radio groups store a choice at
// once; edits and editable combo boxes store their text when they lose the focus, and a number
// edit refuses a text that is not a number of its range with a message (the page stays open).
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meru::viewer {

enum class FieldKind {
    Check,        // index 0 or 1
    Radio,        // a radio group; index: the position of the checked button, -1 none
    DropList,     // index into the choices
    Combo,        // editable combo box: text
    SortedCombo,  // editable combo box with a sorted list: text
    Text,         // edit: text
    Integer,      // edit: a 32-bit integer
    Unsigned,     // edit: an unsigned 32-bit integer
    Real,         // edit: a number
    Button,       // a push button (file choosers)
    Static,       // a heading or hint text
    State,        // kept by the page without a control of its own: index 0 or 1
};

enum class Selector { None = -1, Style = 0, Width = 1, Colour = 2 };
inline constexpr int kSelectors = 3;

// Controls of the selector lists and their labels.
inline constexpr int kSelectorIds[kSelectors] = {1011, 1013, 1015};
const std::vector<std::string>& SelectorChoices(Selector selector);
const char* SelectorLabel(Selector selector);

// A control of a dialog template, in template order (the radio groups of "Format").
struct TemplateControl {
    int id = 0;
    std::string label;
    bool radio = true;
    bool groupStart = false;
    bool hidden = false;
};
// The controls of the radio group that starts at `first`: it runs through the following controls
// of the template up to the next group start.
std::vector<TemplateControl> RadioGroup(const std::vector<TemplateControl>& controls, int first);
// The position of a radio button among the group's radio buttons (other controls skipped); -1
// when it is not one of them. And their number.
int RadioPosition(const std::vector<TemplateControl>& group, int id);
size_t RadioGroupButtons(const std::vector<TemplateControl>& group);

struct FieldDesc {
    int id = 0;
    FieldKind kind = FieldKind::Text;
    std::string label;
    Selector selector = Selector::None;
    std::vector<std::string> choices;       // lists and combos
    std::vector<TemplateControl> controls;  // radio groups: the group's controls in template order
    double minimum = 0, maximum = 0;        // number edits: the range when ranged
    bool ranged = false;
    int maxLength = 0;  // text edits: at most this many characters (0: no limit)
    bool hidden = false;
    bool growingList = false;         // typed texts join the list; a text not in it shows empty
    bool negativeIsMinusOne = false;  // a value not >= 0 is stored as -1
    int focusSets = 0;                // a state field set when this control gets the focus
    // Buttons: the edit whose path they choose, the chooser's title and filter (string numbers),
    // the default extension; a folder chooser without a filter.
    int browseTarget = 0;
    int browseTitle = 0, browseFilter = 0;
    std::string browseExtension;
};

struct FieldValue {
    int index = 0;
    std::string text;
};

struct Field {
    FieldDesc desc;
    std::vector<FieldValue> values;  // one per selector entry, else one
};

// A refused value: the control, the selector entry it belongs to and the message shown.
struct Refusal {
    int id = 0;
    int entry = 0;
    std::string message;
};

class PrefPage {
public:
    PrefPage(int dialog, std::string caption, std::vector<FieldDesc> fields);

    int dialog() const { return dialog_; }
    const std::string& caption() const { return caption_; }
    const std::vector<Field>& fields() const { return fields_; }
    const Field* field(int id) const;
    bool usesSelector(Selector selector) const;

    // The selector's chosen entry; choosing another shows that entry in the fields beside it.
    int selection(Selector selector) const { return selection_[static_cast<int>(selector)]; }
    void Select(Selector selector, int entry);

    // What a control shows now: a choice (-1 none) or a text.
    int shownIndex(int id) const;
    std::string shownText(int id) const;
    // A combo box's list as it is now.
    const std::vector<std::string>& choices(int id) const;

    // A list, check box or radio group changed: stored at once.
    void SetIndex(int id, int index);
    // A radio button was checked: its group stores the button's position.
    void CheckRadio(int buttonId);
    // A control got the focus.
    void Focused(int id);
    // A text joins a combo box's list (sorted where the list is).
    void AddChoice(int id, const std::string& text);
    // An edit or combo box lost the focus: the text is stored into the current entry, or refused
    // (nothing stored) with the message to show.
    std::optional<Refusal> CommitText(int id, std::string_view text);
    // The exchange of the page's data: the first value that is refused, if any (hidden controls,
    // which the user cannot correct, are not checked).
    std::optional<Refusal> Validate() const;

    // The stored value of an entry (the sheets' Exchange).
    FieldValue& value(int id, int entry = 0);
    int entries(int id) const;

private:
    Field* find(int id);
    int entryOf(const Field& f) const;

    int dialog_;
    std::string caption_;
    std::vector<Field> fields_;
    int selection_[kSelectors] = {0, 0, 0};
};

// Number texts of the number edits: read (blanks around allowed) and written.
std::optional<double> ParseRealField(std::string_view text);
std::optional<long long> ParseIntegerField(std::string_view text);
std::string FormatRealField(double value);
// The check of one text against its field; nullopt when it is accepted (the text it is stored as
// goes to `stored`).
std::optional<std::string> CheckFieldText(const FieldDesc& desc, std::string_view text, std::string& stored);

}  // namespace meru::viewer
