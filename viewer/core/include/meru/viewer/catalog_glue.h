// The catalog glue of the viewer: one loaded characteristic table at a time (process-wide), the
// catalog folder name of its entry, evaluations of parts, the BOM texts of the last evaluation
// and the view options of a part. Used by part generation, groups and the part view dialog.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meru/catalog/characteristic_engine.h"
#include "meru/catalog/characteristic_table.h"

namespace meru::viewer {

// The key of block 1 that this viewer reads with.
uint32_t CatalogTableKey();

// A degree of illustration's letter (E, M, S) in the words the part view dialog lists it by, the
// letter beside them ("'as Symbol' (M)"); any other text as it is.
std::string DegreeOfIllustrationText(std::string_view letter);

struct CatEvaluation {
    int count = 0;   // output elements, or the status when negative
    int status = 0;  // 0 success; -1 the table cannot be opened or the user cancelled; -2 no record / no output
    std::vector<catalog::OutputValue> elements;  // names up to 6, values up to 64 characters
    std::string title, secondTitle, designation, partName;
};

// A text of CatEnumViewOptions and the list it belongs to: 1 views, 2 variations, 3 installation
// states, 0 degrees of illustration.
struct ViewOptionText {
    std::string text;
    int list = 0;
    int number = 0;
};

// The views a part request can take, bit n for view n: view 1 is the model, so a 3D request
// offers view 1 alone and a 2D request every other view.
inline constexpr uint32_t kEveryView = ~0u;
inline constexpr uint32_t ViewsOfRequest(bool threeD) { return threeD ? 1u << 1 : ~(1u << 1); }

class CatalogGlue {
public:
    // 0 loaded (or already loaded for this name); 2 databases cannot be opened or the standard is
    // missing; 3 malformed, 300 or more columns (message 507), or out of memory. A status other
    // than 0 is reported with message 511.
    int CatOpenTable(std::string_view standard);
    CatEvaluation CatEvaluatePart(std::string_view standard, int32_t recordKey, std::vector<catalog::Preset> presets);
    // 0 with the eleven texts of the last evaluation, 1 when there are none.
    int CatGetBomTexts(std::array<std::string, 11>& texts) const;
    // One text per call, nullopt at the end; position -1 starts (and fills the selection's
    // defaults). Only the views of offeredViews (bit n for view n) count.
    std::optional<ViewOptionText> CatEnumViewOptions(catalog::ViewSelection& selection, std::string_view partName,
                                                     int& position, uint32_t offeredViews = kEveryView);
    int CatViewLink(std::string_view partName, int view, std::array<int32_t, 3>& angles) const;
    void CatCloseTable();
    void CatCloseAll();

    const catalog::CharacteristicTable* table() const { return table_.get(); }
    const std::string& catalogFolder() const { return folder_; }

private:
    std::unique_ptr<catalog::CharacteristicTable> table_;
    std::string folder_;
    std::array<std::string, 11> bom_;
    bool bomValid_ = false;
    std::array<uint32_t, 4> sets_{};  // views, variations, states, degrees of the enumeration
};

CatalogGlue& catalogGlue();
void resetCatalogGlue();

}  // namespace meru::viewer
