/*
 * Builds the TE family row for the SD families, choosing which value sets the offset of the
 * information record, and gives the hand-overs their motor code text and the slot check of the
 * fixed model.
 */
#include "sd_root.h"

#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy::sd {

namespace {
double belowV15(const Request& r) { return r.V(15); }
double belowV14(const Request& r) { return r.V(14); }
double halfWidth(const Request& r) { return 0.5 * r.V(11); }
te::Offset3d bomV15(const Request& r) { return {0, -r.V(15), 0}; }
te::Offset3d bomV14(const Request& r) { return {0, -r.V(14), 0}; }
}  // namespace

te::Family sdFamily(const char* setName, int lastValue, int skippedValue, int offsetElement,
                    bool (*handOver)(const Request&), bool codeText, int32_t setLength) {
    // An element other than 15 means V(14), for the record distance and the BOM offset alike, so
    // the two stay in step.
    const bool v15 = offsetElement == 15;
    // The code text takes the place of one more value: the BOM texts follow it.
    te::Family f{setName,   lastValue + (codeText ? 1 : 0), {},      v15 ? belowV15 : belowV14,
                 halfWidth, v15 ? bomV15 : bomV14,          handOver};
    if (skippedValue > 0) f.skippedValues.push_back(skippedValue);
    // With lastValue 62 the row ends at 63, and 63 is skipped as a value.
    if (codeText) f.skippedValues.push_back(lastValue + 1);
    f.setLength = setLength;
    return f;
}

std::string codeText(const Request& r, int32_t k) { return std::string(PartTextAt(r.texts, k), 3); }

void checkFixedModelSlots(const char* family, const Request& r) {
    // Strict: slots exactly as wide as the hub break the rule too.
    static const ValueRule kSlotsInHub[] = {{17, "the slots", '<', "V(18)", InViews({1})}};
    CheckValueRules(family, r.v, r.view, kSlotsInHub);
}

}  // namespace tivrend::sy::sd
