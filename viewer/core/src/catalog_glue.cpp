/*
 * Keeps one characteristic table open at a time and answers the viewer's questions about parts
 * from it. CatOpenTable loads the table of a standard; CatEvaluatePart calls it itself, while
 * CatEnumViewOptions and CatViewLink work only on a table that is already open. The engine objects
 * are built afresh for a call, so what has to last between calls is held in the glue: the table,
 * its folder, the latest BOM texts and the sets of a running view enumeration.
 */
#include "meru/viewer/catalog_glue.h"

#include "meru/catalog/catalog_format.h"
#include "meru/catalog/number_text.h"
#include "meru/viewer/characteristic_dialogs.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_ui.h"
#include "meru/viewer/viewer_wdb.h"

namespace meru::viewer {
namespace {

// A table with 300 columns or more is refused with status 3, so 299 is the most that passes.
constexpr size_t kMaxColumns = 300;

// Members of the enumeration in order: views bits 0-8, variations 0-16, states 0-16, degrees 0-4.
struct EnumRange {
    int set;  // index into the sets
    int bits;
    int list;  // reported list number
};
// Positions run through the four ranges as one sequence of 9 + 17 + 17 + 5 = 48 places; variation
// 3 therefore has index 9 + 3 = 12.
constexpr EnumRange kRanges[] = {{0, 9, 1}, {1, 17, 2}, {2, 17, 3}, {3, 5, 0}};

// Supplies the default choice of a set: 0b1100 gives 2. An empty set gives -1, which leaves the
// selection unset.
int lowestBit(uint32_t set) {
    for (int b = 0; b < 32; ++b)
        if (set & (1u << b)) return b;
    return -1;
}

// Only degrees 0 to 2 have a letter. The 0 returned for other values, -1 included, also ends the
// loop in DegreeOfIllustrationText.
char degreeLetter(int bit) { return bit == 0 ? 'E' : bit == 1 ? 'M' : bit == 2 ? 'S' : 0; }

}  // namespace

std::string DegreeOfIllustrationText(std::string_view letter) {
    for (int bit = 0; letter.size() == 1 && degreeLetter(bit) != 0; ++bit)
        if (degreeLetter(bit) == letter.front())
            return "'" + loadString(msg::DegreeNameBase + bit) + "' (" + std::string(letter) + ")";
    return std::string(letter);
}

uint32_t CatalogTableKey() { return catalog::wdb::kBlock1Key; }

int CatalogGlue::CatOpenTable(std::string_view standard) {
    if (table_ && table_->standardName == standard) return 0;
    // The earlier table goes first, so a failed load leaves no table open rather than that of
    // another standard.
    CatCloseTable();
    int status = 0;
    std::string folder;
    if (!wdbFiles().open() || !wdbFiles().getCatalogFolder(standard, folder)) {
        status = 2;
    } else {
        table_ = LoadCharacteristicTable(standard, CatalogTableKey(), status);
        if (table_ && table_->columns.size() >= kMaxColumns) {
            ErrorBox(msg::TooManyCharacteristics);
            table_.reset();
            status = 3;
        }
    }
    if (status != 0) {
        table_.reset();
        viewerUi().messageBox(strings::formatLikePrintf(loadString(msg::ErrorReadingDataRecords),
                                                        {standard, catalog::formatInt(status)}));
        return status;
    }
    folder_ = folder;
    SetCatalogName(folder_);
    return 0;
}

CatEvaluation CatalogGlue::CatEvaluatePart(std::string_view standard, int32_t recordKey,
                                           std::vector<catalog::Preset> presets) {
    CatEvaluation out;
    // Cleared before anything can fail, so that CatGetBomTexts cannot hand out the texts of an
    // earlier part after a failed evaluation.
    bomValid_ = false;
    if (CatOpenTable(standard) != 0) {
        out.count = out.status = -1;
        return out;
    }
    catalog::CharacteristicEngine engine(*table_, viewerEngineHost());
    catalog::Evaluation e;
    try {
        e = engine.EvaluatePart(recordKey, std::move(presets));
    } catch (const std::bad_alloc&) {
        // Lack of memory becomes an ordinary status, so callers need no handler of their own for
        // it.
        e.status = -2;
    }
    out.status = e.status;
    if (e.status != 0) {
        // count doubles as the error code: negative or not, the engine's status is copied here,
        // and on success it is the number of elements.
        out.count = e.status;
        return out;
    }
    out.elements = std::move(e.elements);
    out.count = static_cast<int>(out.elements.size());
    out.title = e.title;
    out.secondTitle = e.secondTitle;
    out.designation = e.designation;
    out.partName = e.partName;
    bom_ = e.bomTexts;
    bomValid_ = true;
    return out;
}

int CatalogGlue::CatGetBomTexts(std::array<std::string, 11>& texts) const {
    if (!bomValid_) return 1;
    texts = bom_;
    return 0;
}

// Returns one option per call and moves position just past it. A negative position starts a new
// enumeration and fills in the unset members of sel; later calls must pass the same position back.
// The sets stay in the glue between calls, so two enumerations cannot be interleaved.
std::optional<ViewOptionText> CatalogGlue::CatEnumViewOptions(catalog::ViewSelection& sel, std::string_view partName,
                                                              int& position, uint32_t offeredViews) {
    if (!table_) return std::nullopt;
    catalog::CharacteristicEngine engine(*table_, viewerEngineHost());
    if (position < 0) {
        int group = engine.GroupOfPartName(partName);
        char letter = degreeLetter(sel.degree);
        sets_ = {};
        engine.CountViewOptions(0, group, letter, -1, -1, -1, sets_[0]);
        sets_[0] &= offeredViews;
        // Each choice narrows the next count, so the order matters: the view limits the
        // variations, and both limit the states. With views 0b0110 and none selected, view 1 is
        // taken.
        if (sel.view < 0) sel.view = lowestBit(sets_[0]);
        engine.CountViewOptions(1, group, letter, sel.view, -1, -1, sets_[1]);
        if (sel.variation < 0) sel.variation = lowestBit(sets_[1]);
        engine.CountViewOptions(2, group, letter, sel.view, sel.variation, -1, sets_[2]);
        if (sel.state < 0) sel.state = lowestBit(sets_[2]);
        engine.CountViewOptions(3, group, letter, sel.view, sel.variation, sel.state, sets_[3]);
        if (sel.degree < 0) sel.degree = lowestBit(sets_[3]);
        position = 0;
    }
    int group = engine.GroupOfPartName(partName);
    int index = 0;
    for (const auto& range : kRanges) {
        for (int bit = 0; bit < range.bits; ++bit, ++index) {
            if (index < position || !(sets_[static_cast<size_t>(range.set)] & (1u << bit))) continue;
            position = index + 1;
            ViewOptionText t;
            t.list = range.list;
            t.number = bit;
            if (range.set == 0) {
                t.text = loadString(msg::ViewNameBase + bit);
            } else if (range.set == 3) {
                t.text = loadString(msg::DegreeNameBase + bit);
            } else {
                // The view texts use kind 2 for variations and kind 3 for states. If several
                // records match, the last one wins.
                int kind = range.set == 1 ? 2 : 3;
                for (const auto& vt : table_->viewTexts)
                    if (vt.kind == kind && vt.group == group && vt.number == bit)
                        t.text = std::string(table_->name(vt.nameOffset));
            }
            // A member without a text is listed by its number.
            if (t.text.empty()) t.text = catalog::formatInt(bit);
            return t;
        }
    }
    // position is now 48, so further calls find nothing until a negative position starts again.
    position = index;
    return std::nullopt;
}

int CatalogGlue::CatViewLink(std::string_view partName, int view, std::array<int32_t, 3>& angles) const {
    if (!table_) return 0;
    return catalog::CharacteristicEngine(*table_, viewerEngineHost()).ViewLink(partName, view, angles);
}

void CatalogGlue::CatCloseTable() {
    table_.reset();
    folder_.clear();
}

void CatalogGlue::CatCloseAll() {
    wdbFiles().close();
    CatCloseTable();
}

CatalogGlue& catalogGlue() {
    static CatalogGlue glue;
    return glue;
}

void resetCatalogGlue() {
    catalogGlue().CatCloseAll();
    // A fresh object also drops the BOM texts and the enumeration sets, which CatCloseAll leaves
    // in place.
    catalogGlue() = CatalogGlue();
}

}  // namespace meru::viewer
