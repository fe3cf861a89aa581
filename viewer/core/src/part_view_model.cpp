#include "meru/viewer/part_view_model.h"

#include <bit>

#include "meru/viewer/catalog_glue.h"

namespace meru::viewer {
namespace {

constexpr int kMessagePositionInput = 528;
constexpr int kMessageModelPositionInput = 622;

// The list a text of the enumeration belongs to: 1 views, 2 variations, 3 states, 0 degrees.
int levelOfList(int list) { return list == 0 ? CappPartIconsModel::kDegree : list - 1; }

uint32_t bitOf(int value) { return value >= 0 && value < 32 ? 1u << value : 0u; }

// The list position of a member: the number of members below it; -1 when it is none.
int positionOf(uint32_t set, int value) {
    uint32_t bit = bitOf(value);
    if (!(set & bit)) return -1;
    return std::popcount(set & (bit - 1));
}

}  // namespace

const std::array<const char*, 4> CappPartIconsModel::kPositionChoices = {"0,0,0", "0,0,90", "0,0,180", "0,0,270"};
const std::array<const char*, 4> CappPartIconsModel::kModelPositionChoices = {"0,0,0,0,0,0", "0,0,0,0,0,90",
                                                                              "0,0,0,0,0,180", "0,0,0,0,0,270"};

CappPartIconsModel::CappPartIconsModel(const CappIconList* icons, std::string partName, const Selection& seed,
                                       bool threeD)
    : icons_(icons), partName_(std::move(partName)), selection_(seed), threeD_(threeD),
      offeredViews_(ViewsOfRequest(threeD)) {
    const int count = icons_ ? icons_->ViewIconCount() : 0;
    for (int i = 0; i < count; ++i) {
        // A made list holds the offered views only; a record without a view counts as a drawing's.
        IconViewOptions o{-1, 0, 0, 0};
        bool offered = icons_->hasMadeViewList() || !icons_->GetIconViewOptions(i, o) ||
                       (o.view < 0 ? !threeD : (offeredViews_ & bitOf(o.view)) != 0);
        if (offered) offeredIcons_.push_back(i);
    }
}

const std::array<const char*, 4>& CappPartIconsModel::positionChoices() const {
    return threeD_ ? kModelPositionChoices : kPositionChoices;
}

int& CappPartIconsModel::chosen(int level) {
    switch (level) {
    case kView: return selection_.view;
    case kVariation: return selection_.variation;
    case kState: return selection_.state;
    default: return selection_.degree;
    }
}

int CappPartIconsModel::memberAt(int level, int position) const {
    uint32_t set = sets_[static_cast<size_t>(level)];
    for (int bit = 0; bit < 32; ++bit)
        if ((set & (1u << bit)) && position-- == 0) return bit;
    return -1;
}

void CappPartIconsModel::Open() {
    // A model's line whose first field is its code, not the view, leaves the dialog's default.
    ModelPlacement model;
    if (selection_.position.empty() || (threeD_ && !ParseModelPlacement(model, selection_.position)))
        selection_.position = positionChoices()[0];
    Refill(kView);
    firstVisible_ = 0;
}

void CappPartIconsModel::Refill(int from) {
    std::array<uint32_t, kLevels> sets{};
    std::array<std::vector<std::string>, kLevels> texts;
    catalog::ViewSelection enumerated;
    auto enumerate = [&](bool degreeAsked) {
        sets = {};
        texts = {};
        auto asked = [](int v) { return v > 0 ? v : -1; };
        enumerated = {asked(selection_.view), asked(selection_.variation), asked(selection_.state),
                      degreeAsked ? asked(selection_.degree) : -1};
        int position = -1;
        while (auto t = catalogGlue().CatEnumViewOptions(enumerated, partName_, position, offeredViews_)) {
            int level = levelOfList(t->list);
            sets[static_cast<size_t>(level)] |= bitOf(t->number);
            texts[static_cast<size_t>(level)].push_back(t->text);
        }
    };
    // A chosen value that the table does not offer counts as unchosen: it and the levels below
    // are reset and the enumeration runs again (at most once per level).
    for (int pass = 0; pass <= kLevels; ++pass) {
        enumerate(true);
        int stale = -1;
        for (int l = from; l < kLevels && stale < 0; ++l) {
            uint32_t set = sets[static_cast<size_t>(l)];
            if (chosen(l) > 0 && set && !(set & bitOf(chosen(l)))) stale = l;
        }
        if (stale < 0) break;
        for (int l = stale; l < kLevels; ++l) chosen(l) = 0;
    }
    // A chosen "M" always finds itself offered (the enumeration gives {M} for it): it too counts
    // as unchosen when the records of the chosen view carry other degrees only.
    if (selection_.degree > 0 && from <= kDegree) {
        const catalog::ViewSelection kept = enumerated;
        const auto keptSets = sets;
        auto keptTexts = texts;
        enumerate(false);
        const uint32_t degrees = sets[kDegree];
        if (degrees && !(degrees & bitOf(selection_.degree))) {
            selection_.degree = 0;
            enumerate(true);
        } else {
            enumerated = kept, sets = keptSets, texts = std::move(keptTexts);
        }
    }
    // Unchosen values take the lowest member of their set.
    selection_.view = std::max(0, enumerated.view);
    selection_.variation = std::max(0, enumerated.variation);
    selection_.state = std::max(0, enumerated.state);
    selection_.degree = std::max(0, enumerated.degree);
    for (int l = from; l < kLevels; ++l) {
        sets_[static_cast<size_t>(l)] = sets[static_cast<size_t>(l)];
        lists_[static_cast<size_t>(l)] = std::move(texts[static_cast<size_t>(l)]);
    }
    for (int l = std::min(from, static_cast<int>(kDegree)); l < kLevels; ++l)
        listSelection_[static_cast<size_t>(l)] = positionOf(sets_[static_cast<size_t>(l)], chosen(l));
    SelectMatchingIcon();
}

void CappPartIconsModel::SelectMatchingIcon() {
    const int count = iconCount();
    int found = -1;
    if (icons_ && icons_->hasMadeViewList()) {
        const int viewPosition = positionOf(sets_[kView], selection_.view);
        for (int i = 0; i < count && found < 0; ++i) {
            IconViewOptions o;
            if (icons_->GetIconViewOptions(iconAt(i), o) && o.view == viewPosition && viewPosition >= 0) found = i;
        }
    } else if (icons_) {
        std::array<int32_t, 3> angles{};
        int linked = catalogGlue().CatViewLink(partName_, selection_.view, angles);
        const int view = linked != 0 ? linked : selection_.view;
        for (int i = 0; i < count && found < 0; ++i) {
            // An attribute that the record lacks does not stand in the way.
            IconViewOptions o{view, selection_.variation, selection_.state, selection_.degree};
            if (!icons_->GetIconViewOptions(iconAt(i), o)) continue;
            if (o.view == view && o.variation == selection_.variation && o.state == selection_.state &&
                o.degree == selection_.degree)
                found = i;
        }
    }
    setSelectedIcon(found);
}

void CappPartIconsModel::setSelectedIcon(int icon) {
    if (icon == selectedIcon_) return;
    selectedIcon_ = icon;
    gridChanged();
}

void CappPartIconsModel::gridChanged() {
    if (onGridChanged) onGridChanged();
}

void CappPartIconsModel::ChooseInList(int level, int position) {
    if (level < kView || level > kDegree) return;
    const int value = memberAt(level, position);
    if (value < 0) return;
    chosen(level) = value;
    listSelection_[static_cast<size_t>(level)] = position;
    for (int l = level + 1; l < kLevels; ++l) chosen(l) = 0;
    Refill(level + 1);
}

bool CappPartIconsModel::ChooseIcon(int cell) {
    if (!icons_ || cell < 0 || cell >= kPageIcons) return false;
    const int icon = firstVisible_ + cell;
    if (icon == selectedIcon_ || icon >= iconCount()) return false;
    IconViewOptions o{selection_.view, selection_.variation, selection_.state, selection_.degree};
    if (!icons_->GetIconViewOptions(iconAt(icon), o)) return false;
    if (icons_->hasMadeViewList()) {
        const int view = memberAt(kView, o.view);
        if (view < 0) return false;
        selection_.view = view;
        selection_.variation = selection_.state = selection_.degree = 0;
        Refill(kVariation);
        // The view list shows the view that the icon chose.
        listSelection_[kView] = positionOf(sets_[kView], selection_.view);
        return true;
    }
    selection_.view = std::max(0, o.view);
    selection_.variation = std::max(0, o.variation);
    selection_.state = std::max(0, o.state);
    selection_.degree = std::max(0, o.degree);
    Refill(kView);
    setSelectedIcon(icon);
    return true;
}

int CappPartIconsModel::iconCount() const { return static_cast<int>(offeredIcons_.size()); }

ScrollRange CappPartIconsModel::scrollRange() const {
    return SetScrollRangeFor(iconCount(), kPageIcons, firstVisible_);
}

void CappPartIconsModel::Scroll(ScrollCode code, int thumbPosition) {
    const int before = firstVisible_;
    ScrollPosition(firstVisible_, code, scrollRange().maximum, thumbPosition, kPageIcons);
    if (firstVisible_ != before) gridChanged();
}

CappPartIconsModel::CellItem CappPartIconsModel::Cell(int cell) const {
    CellItem item;
    if (!icons_ || cell < 0 || cell >= kPageIcons) return item;
    const int icon = firstVisible_ + cell;
    if (icon >= iconCount()) return item;
    const IconRecord* r = icons_->ViewIcon(iconAt(icon));
    if (!r) return item;
    item.present = true;
    if (icons_->hasMadeViewList())
        item.text = r->name;
    else
        item.data = r->data;
    item.selected = icon == selectedIcon_;
    return item;
}

bool CappPartIconsModel::Confirm(std::string_view positionText) {
    Placement drawing;
    ModelPlacement model;
    if (threeD_ ? !ParseModelPlacement(model, positionText) : !ParsePlacement(drawing, positionText)) {
        StatusMessage(threeD_ ? kMessageModelPositionInput : kMessagePositionInput);
        inputErrorShown_ = true;
        return false;
    }
    if (inputErrorShown_) StatusMessage(0);
    inputErrorShown_ = false;
    selection_.position = std::string(positionText);
    return true;
}

}  // namespace meru::viewer
