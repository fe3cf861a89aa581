// Fuzz target: block 1 of a catalog database (plain, descrambled) through the table parser, then
// every code start of a parsed table through the formula evaluator, as condition and as action.
// Inputs that start with the byte 0xEC are code words for a fixed small table instead, so that the
// evaluator sees far more code than valid tables would give it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "meru/catalog/catalog_format.h"
#include "meru/catalog/characteristic_engine.h"
#include "meru/catalog/characteristic_table.h"
#include "meru/catalog/evaluator.h"
#include "meru/viewer/characteristic_dialogs.h"
#include "meru/viewer/viewer_ui.h"

using namespace meru::viewer;
using namespace meru::catalog;

namespace {

ValueSet valuesFor(const CharacteristicTable& table) {
    ValueSet values(table.characteristics.size());
    for (size_t i = 0; i < values.size(); ++i) {
        values[i].type = table.characteristics[i].type;
        if (i % 3 != 2) {  // leave every third one undefined
            values[i].real = static_cast<double>(i) + 0.5;
            values[i].integer = static_cast<int32_t>(i);
            values[i].setText(i % 2 ? "2.50000" : "M8");
        }
    }
    return values;
}

void runAllStarts(const CharacteristicTable& table) {
    ValueSet values = valuesFor(table);
    const size_t starts = table.code.size() < 512 ? table.code.size() : 512;
    for (size_t s = 0; s < starts; ++s) {
        EvaluateCode(table, static_cast<int64_t>(s), values, -1);
        int target = values.empty() ? -1 : static_cast<int>(s % values.size());
        EvaluateCode(table, static_cast<int64_t>(s), values, target);
    }
}

void fuzzCode(const uint8_t* data, size_t size) {
    CharacteristicTable t;
    t.realPool = {0, 1, -1.5, 2.5, 360, 1e300, -0.0};
    static const char kTexts[] =
        "\0AB\0ABCD\0"
        "2:3\0"
        "0:2\0"
        "3:10\0"
        "AB ";
    t.textPool.assign(kTexts, sizeof kTexts);
    for (int i = 0; i < 6; ++i) {
        Characteristic c;
        c.type = 1 + i % 3;
        t.characteristics.push_back(c);
    }
    for (size_t i = 0; i + 4 <= size; i += 4) {
        uint32_t w;
        std::memcpy(&w, data + i, 4);
        uint32_t sel = w >> 30, v = w & wdb::kPayloadMask;
        if (sel == 0) v %= 8;  // some references past the value set
        if (sel == 1) v %= 9;  // index 0 and past the pool included
        if (sel == 2) v %= 30;
        if (sel == 3) v %= 64;
        t.code.push_back(wdb::word(sel, v));
    }
    t.code.push_back(wdb::word(3, op::End));
    runAllStarts(t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0 && data[0] == 0xEC) {
        fuzzCode(data + 1, size - 1);
        return 0;
    }
    auto table = ParseCharacteristicTable(std::span<const uint8_t>(data, size), "FUZZ");
    if (!table) return 0;
    runAllStarts(*table);
    // The whole engine on every data record; questions are answered from a short script, then
    // cancelled.
    HeadlessUi ui(false);
    ScopedViewerUi scoped(ui);
    CharacteristicEngine engine(*table, viewerEngineHost());
    for (size_t r = 0; r < table->dataRecords.size() && r < 16; ++r) {
        ui.loadScript("value 5\nchoice 1\nvalue M8\nchoice 2\n");
        engine.EvaluatePart(table->dataRecords[r].key, {{"L", "7"}, {"F", "A"}});
    }
    uint32_t set = 0;
    for (int attribute = 0; attribute < 4; ++attribute) engine.CountViewOptions(attribute, 0, 0, -1, -1, -1, set);
    std::array<int32_t, 3> angles{};
    engine.ViewLink("PART", 4, angles);
    return 0;
}
