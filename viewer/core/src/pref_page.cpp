#include "meru/viewer/pref_pages.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "meru/catalog/number_text.h"
#include "meru/plain_text.h"
#include "meru/strings.h"

namespace meru::viewer {
namespace {

const std::vector<std::string> kStyles = {"continuous", "freehand",     "zigzak",  "dash",
                                          "dash-dot",   "dash-dot-dot", "[hatch]", "[centerlines]"};
const std::vector<std::string> kWidths = {"wide", "normal", "narrow", "[hatch]", "[centerlines]"};
const std::vector<std::string> kColours = {"1 (white)", "2 (yellow)", "3 (magenta)", "4 (red)", "5 (cyan)",
                                           "6 (green)", "7 (blue)",   "8 (black)",   "[hatch]", "[centerlines]"};
const std::vector<std::string> kNone;

bool hasText(FieldKind k) {
    return k == FieldKind::Combo || k == FieldKind::SortedCombo || k == FieldKind::Text || k == FieldKind::Integer ||
           k == FieldKind::Unsigned || k == FieldKind::Real;
}

bool hasIndex(FieldKind k) {
    return k == FieldKind::Check || k == FieldKind::Radio || k == FieldKind::DropList || k == FieldKind::State;
}

std::string rangeText(double v) { return FormatRealField(v); }

std::string fill(std::string_view templ, std::string_view a, std::string_view b = {}) {
    return strings::replace(templ, {a, b});
}

bool lessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

const std::vector<std::string>& SelectorChoices(Selector s) {
    switch (s) {
    case Selector::Style: return kStyles;
    case Selector::Width: return kWidths;
    case Selector::Colour: return kColours;
    default: return kNone;
    }
}

const char* SelectorLabel(Selector s) {
    switch (s) {
    case Selector::Style: return "Linestyle:";
    case Selector::Width: return "Width :";
    case Selector::Colour: return "Color:";
    default: return "";
    }
}

std::optional<double> ParseRealField(std::string_view text) {
    text = trimBlanks(text);
    auto n = catalog::parseLeadingNumber(text);
    if (!n || n->length != text.size()) return std::nullopt;
    return n->value;
}

std::optional<long long> ParseIntegerField(std::string_view text) {
    text = trimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::string FormatRealField(double value) {
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

std::optional<std::string> CheckFieldText(const FieldDesc& desc, std::string_view text, std::string& stored) {
    stored = std::string(text);
    switch (desc.kind) {
    case FieldKind::Integer: {
        auto v = ParseIntegerField(text);
        bool fits = v && *v >= std::numeric_limits<int32_t>::min() && *v <= std::numeric_limits<int32_t>::max();
        if (fits && (!desc.ranged || (*v >= desc.minimum && *v <= desc.maximum))) {
            stored = catalog::formatInt(*v);
            return std::nullopt;
        }
        if (!desc.ranged) return std::string("Please enter an integer.");
        return fill("Please enter an integer between %1 and %2.", rangeText(desc.minimum), rangeText(desc.maximum));
    }
    case FieldKind::Unsigned: {
        auto v = ParseIntegerField(text);
        if (v && *v >= 0 && *v <= std::numeric_limits<uint32_t>::max() && trimBlanks(text).front() != '-') {
            stored = catalog::formatInt(*v);
            return std::nullopt;
        }
        return std::string("Please enter a positive integer.");
    }
    case FieldKind::Real: {
        auto v = ParseRealField(text);
        if (v && desc.negativeIsMinusOne && !(*v >= 0)) v = -1.0;
        if (v && (!desc.ranged || (*v >= desc.minimum && *v <= desc.maximum))) {
            if (desc.negativeIsMinusOne && *v == -1.0) stored = "-1";
            return std::nullopt;
        }
        if (!desc.ranged) return std::string("Please enter a number.");
        return fill("Please enter a number between %1 and %2.", rangeText(desc.minimum), rangeText(desc.maximum));
    }
    case FieldKind::Text:
        if (desc.maxLength > 0 && text.size() > static_cast<size_t>(desc.maxLength))
            return fill("Please enter no more than %1 characters.", catalog::formatInt(desc.maxLength));
        return std::nullopt;
    default: return std::nullopt;
    }
}

PrefPage::PrefPage(int dialog, std::string caption, std::vector<FieldDesc> descs)
    : dialog_(dialog), caption_(std::move(caption)) {
    for (auto& s : descs) {
        Field f;
        size_t n = s.selector == Selector::None ? 1 : SelectorChoices(s.selector).size();
        f.values.assign(n, FieldValue{s.kind == FieldKind::Radio ? -1 : 0, {}});
        f.desc = std::move(s);
        fields_.push_back(std::move(f));
    }
}

const Field* PrefPage::field(int id) const {
    for (const auto& f : fields_)
        if (f.desc.id == id) return &f;
    return nullptr;
}

Field* PrefPage::find(int id) { return const_cast<Field*>(static_cast<const PrefPage*>(this)->field(id)); }

bool PrefPage::usesSelector(Selector s) const {
    return std::any_of(fields_.begin(), fields_.end(), [&](const Field& f) { return f.desc.selector == s; });
}

int PrefPage::entryOf(const Field& f) const {
    return f.desc.selector == Selector::None ? 0 : selection_[static_cast<int>(f.desc.selector)];
}

void PrefPage::Select(Selector s, int entry) {
    if (s == Selector::None || entry < 0 || entry >= static_cast<int>(SelectorChoices(s).size())) return;
    selection_[static_cast<int>(s)] = entry;
}

int PrefPage::entries(int id) const {
    const Field* f = field(id);
    return f ? static_cast<int>(f->values.size()) : 0;
}

FieldValue& PrefPage::value(int id, int entry) {
    static FieldValue none;
    Field* f = find(id);
    if (!f || entry < 0 || entry >= static_cast<int>(f->values.size())) return none = FieldValue{};
    return f->values[static_cast<size_t>(entry)];
}

int PrefPage::shownIndex(int id) const {
    const Field* f = field(id);
    if (!f || !hasIndex(f->desc.kind)) return -1;
    int index = f->values[static_cast<size_t>(entryOf(*f))].index;
    int count = f->desc.kind == FieldKind::Check || f->desc.kind == FieldKind::State ? 2
                : f->desc.kind == FieldKind::Radio ? static_cast<int>(RadioGroupButtons(f->desc.controls))
                                                   : static_cast<int>(f->desc.choices.size());
    return index >= 0 && index < count ? index : -1;
}

std::string PrefPage::shownText(int id) const {
    const Field* f = field(id);
    if (!f || !hasText(f->desc.kind)) return {};
    const std::string& text = f->values[static_cast<size_t>(entryOf(*f))].text;
    if (f->desc.growingList && std::find(f->desc.choices.begin(), f->desc.choices.end(), text) == f->desc.choices.end())
        return {};
    return text;
}

const std::vector<std::string>& PrefPage::choices(int id) const {
    const Field* f = field(id);
    return f ? f->desc.choices : kNone;
}

void PrefPage::SetIndex(int id, int index) {
    Field* f = find(id);
    if (!f || !hasIndex(f->desc.kind)) return;
    f->values[static_cast<size_t>(entryOf(*f))].index = index;
}

void PrefPage::CheckRadio(int buttonId) {
    for (auto& f : fields_) {
        if (f.desc.kind != FieldKind::Radio) continue;
        int position = RadioPosition(f.desc.controls, buttonId);
        if (position >= 0) f.values[0].index = position;
    }
}

void PrefPage::Focused(int id) {
    const Field* f = field(id);
    if (f && f->desc.focusSets) SetIndex(f->desc.focusSets, 1);
}

void PrefPage::AddChoice(int id, const std::string& text) {
    Field* f = find(id);
    if (!f || text.empty() || std::find(f->desc.choices.begin(), f->desc.choices.end(), text) != f->desc.choices.end())
        return;
    f->desc.choices.push_back(text);
    if (f->desc.kind == FieldKind::SortedCombo) std::sort(f->desc.choices.begin(), f->desc.choices.end(), lessNoCase);
}

std::optional<Refusal> PrefPage::CommitText(int id, std::string_view text) {
    Field* f = find(id);
    if (!f || !hasText(f->desc.kind)) return std::nullopt;
    const int entry = entryOf(*f);
    std::string stored;
    if (auto message = CheckFieldText(f->desc, text, stored)) return Refusal{id, entry, *message};
    f->values[static_cast<size_t>(entry)].text = stored;
    if (f->desc.growingList) AddChoice(id, stored);
    return std::nullopt;
}

std::optional<Refusal> PrefPage::Validate() const {
    for (const auto& f : fields_) {
        // A hidden control cannot be corrected: its value is kept as it came.
        if (!hasText(f.desc.kind) || f.desc.hidden) continue;
        for (size_t e = 0; e < f.values.size(); ++e) {
            std::string stored;
            if (auto message = CheckFieldText(f.desc, f.values[e].text, stored))
                return Refusal{f.desc.id, static_cast<int>(e), *message};
        }
    }
    return std::nullopt;
}

std::vector<TemplateControl> RadioGroup(const std::vector<TemplateControl>& controls, int first) {
    std::vector<TemplateControl> group;
    auto it = std::find_if(controls.begin(), controls.end(), [&](const TemplateControl& c) { return c.id == first; });
    if (it == controls.end() || !it->radio) return group;
    group.push_back(*it);
    for (++it; it != controls.end() && !it->groupStart; ++it) group.push_back(*it);
    return group;
}

int RadioPosition(const std::vector<TemplateControl>& group, int id) {
    int position = 0;
    for (const auto& c : group) {
        if (!c.radio) continue;
        if (c.id == id) return position;
        ++position;
    }
    return -1;
}

size_t RadioGroupButtons(const std::vector<TemplateControl>& group) {
    return static_cast<size_t>(
        std::count_if(group.begin(), group.end(), [](const TemplateControl& c) { return c.radio; }));
}

}  // namespace meru::viewer
