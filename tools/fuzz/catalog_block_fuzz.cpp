// Fuzz target: block 1 of a catalog database (plain, descrambled) through the table parser, then
// every code start of a parsed table through the formula evaluator, as condition and as action.
#include <cstddef>
#include <cstdint>

#include "meru/viewer/characteristic_table.h"
#include "meru/viewer/evaluator.h"

using namespace meru::viewer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto table = ParseCharacteristicTable(std::span<const uint8_t>(data, size), "FUZZ");
    if (!table) return 0;
    ValueSet values(table->characteristics.size());
    for (size_t i = 0; i < values.size(); ++i) {
        values[i].type = table->characteristics[i].type;
        if (i % 3 != 2) {  // leave every third one undefined
            values[i].real = static_cast<double>(i) + 0.5;
            values[i].integer = static_cast<int32_t>(i);
            values[i].setText(i % 2 ? "2.50000" : "M8");
        }
    }
    const size_t starts = table->code.size() < 512 ? table->code.size() : 512;
    for (size_t s = 0; s < starts; ++s) {
        EvaluateCode(*table, static_cast<int64_t>(s), values, -1);
        int target = values.empty() ? -1 : static_cast<int>(s % values.size());
        EvaluateCode(*table, static_cast<int64_t>(s), values, target);
    }
    return 0;
}
