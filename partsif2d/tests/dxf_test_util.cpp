#include "dxf_test_util.h"

#include <fstream>
#include <sstream>

#include "meru/testing/support.h"

namespace dxftest {

namespace {
// The viewer's tables.
const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC",
                                "TESSARON_CUTTED", "TESSARON_CENTERLINE"};
}  // namespace

Doc::Doc() {
    d.appendPos = &d.entities;
    d.importScale = 1.0;
    d.decimals = 6;
    d.flagWord = 0x10;
    d.partCos = 1.0;
    for (auto& c : d.colourTable) c = 6;
    for (int i = 0; i < 8; ++i) d.lineTypeNames[i] = kLineTypes[i];
    for (int i = 0; i < 5; ++i) d.layerNames[i] = kLayers[i];
    d.defaultLayerName = "0";
}

std::filesystem::path dataDir() { return meru::testing::sourceDir() / "partsif2d/tests/data"; }

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

int count(const DrawingNode* list, uint8_t kind) {
    int n = 0;
    for (; list; list = list->next) n += list->kind == kind;
    return n;
}

const DrawingNode* nth(const DrawingNode* list, uint8_t kind, int n) {
    for (; list; list = list->next)
        if (list->kind == kind && n-- == 0) return list;
    return nullptr;
}

}  // namespace dxftest
