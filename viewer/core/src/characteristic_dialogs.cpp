/*
 * Puts the catalog engine's questions to the user through the viewer's dialogs and picks the icons
 * that go with them. The engine calls the host object at the end, which passes each question to
 * AskCharacteristicValue or AskCharacteristicChoice; these fill in a dialog description and hand
 * it to viewerUi. Both consult the list set by SetActiveIconList, and without one the plain
 * dialogs are used.
 */
#include "meru/viewer/characteristic_dialogs.h"

#include <algorithm>

#include "meru/catalog/value_set.h"
#include "meru/plain_text.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_ui.h"

namespace meru::viewer {
namespace {

// Not owned: the list must outlive its use here, or be replaced by null first.
const CappIconList* g_icons = nullptr;

}  // namespace

void SetActiveIconList(const CappIconList* icons) { g_icons = icons; }
const CappIconList* ActiveIconList() { return g_icons; }

// Matches when either text is the beginning of the other, trailing spaces aside: an icon "Bore"
// fits the prompt "Bore diameter", and the reverse holds too. The first match in list order wins,
// so the order of the records matters.
const IconRecord* FindIconForText(const CappIconList& icons, std::string_view text) {
    text = trimTrailingSpaces(text);
    if (text.empty()) return nullptr;
    for (const auto& r : icons.records(kIconFm)) {
        std::string_view name = trimTrailingSpaces(r.name);
        size_t n = std::min(name.size(), text.size());
        // Without n > 0 a blank icon name would match every text.
        if (n > 0 && name.substr(0, n) == text.substr(0, n)) return &r;
    }
    return nullptr;
}

const IconRecord* FindIconExact(const CappIconList& icons, std::string_view text) {
    for (const auto& r : icons.records(kIconFm))
        if (r.name == text) return &r;
    return nullptr;
}

// Returns 0 with the answer in value, or -1 if there is no active view or the user gives no
// answer.
int AskCharacteristicValue(std::string_view prompt, std::string_view rule, int valueType, std::string_view defaultText,
                           std::string& value) {
    (void)valueType;
    IViewerUi& ui = viewerUi();
    if (!ui.hasActiveView()) return -1;
    // A value that is already filled on entry counts as a rejected earlier input: the user is told
    // of the error and asked afresh.
    if (!value.empty()) {
        ErrorBox(msg::InputError);
        value.clear();
    }
    ValueDialog d;
    d.prompt = std::string(prompt);
    d.ruleText = std::string(rule);
    d.defaultText = std::string(defaultText);
    const IconRecord* icon = ui.showIconsInDialogs() && g_icons ? FindIconForText(*g_icons, prompt) : nullptr;
    if (icon && !icon->data.empty()) {
        d.id = DialogId::CharIconInput;
        d.iconData = icon->data;
    }
    auto answer = ui.askValue(d);
    if (!answer) return -1;
    value = answer->substr(0, catalog::kMaxValueText);
    return 0;
}

// Returns the chosen entry counted from 1, 0 if the dialog ends without a choice, and -1 if
// nothing could be asked.
int AskCharacteristicChoice(std::string_view prompt, const std::vector<std::string>& texts) {
    IViewerUi& ui = viewerUi();
    if (texts.empty() || !ui.hasActiveView()) return -1;
    ChoiceDialog d;
    d.prompt = std::string(prompt);
    d.texts = texts;
    if (ui.showIconsInDialogs() && g_icons) {
        bool any = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
            const IconRecord* r = FindIconForText(*g_icons, t);
            return r && !r->data.empty();
        });
        if (any) {
            d.id = DialogId::CharIconSelect;
            for (const auto& t : texts) {
                const IconRecord* r = FindIconExact(*g_icons, t);
                // One item is stored per text, with or without an icon, so that entryIcons keeps
                // the same indexes as texts.
                d.entryIcons.push_back(r ? std::optional<std::string>(r->data) : std::nullopt);
            }
            d.scrollMaximum = IconSelectScrollMaximum(*g_icons, texts);
        }
    }
    auto answer = ui.askChoice(d);
    return answer ? *answer + 1 : 0;
}

// Four icons fit without scrolling: 7 texts with an icon give 3, and 4 or fewer give 0.
int IconSelectScrollMaximum(const CappIconList& icons, const std::vector<std::string>& texts) {
    int withIcon = 0;
    for (const auto& t : texts) withIcon += FindIconExact(icons, t) != nullptr;
    return std::max(0, withIcon - 4);
}

// Cells past the last text stay null. With 5 texts, scroll position 2 and 4 cells, the cells show
// entries 2, 3 and 4, and the last is null.
std::vector<const IconRecord*> IconSelectCells(const CappIconList& icons, const std::vector<std::string>& texts,
                                               int scrollPosition, int cells) {
    std::vector<const IconRecord*> out(static_cast<size_t>(std::max(0, cells)), nullptr);
    for (int i = 0; i < cells; ++i) {
        int entry = scrollPosition + i;
        if (entry >= 0 && entry < static_cast<int>(texts.size()))
            out[static_cast<size_t>(i)] = FindIconExact(icons, texts[static_cast<size_t>(entry)]);
    }
    return out;
}

namespace {

// The engine's questions through the characteristic dialogs; its messages into the engine
// messages that dialog 108 shows.
class DialogEngineHost : public catalog::EngineHost {
public:
    int askValue(std::string_view prompt, std::string_view rule, int valueType, std::string_view defaultText,
                 std::string& value) override {
        return AskCharacteristicValue(prompt, rule, valueType, defaultText, value);
    }
    int askChoice(std::string_view prompt, const std::vector<std::string>& texts) override {
        return AskCharacteristicChoice(prompt, texts);
    }
    void engineMessage(std::string_view line) override { AppendEngineMessage(line); }
};

}  // namespace

catalog::EngineHost& viewerEngineHost() {
    // Created at the first call and shared by all engines; it has no state of its own.
    static DialogEngineHost host;
    return host;
}

}  // namespace meru::viewer
