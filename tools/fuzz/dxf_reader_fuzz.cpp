// Fuzzes the DXF reader (ASCII and binary) and writes what it read back out, so that the writer
// also meets every document the reader can make.
#include <cstdint>
#include <cstdio>

#include "tessaron/drawing_document.h"
#include "tessaron/internal/dxf_reader.h"

namespace {

const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC",
                                "TESSARON_CUTTED", "TESSARON_CENTERLINE"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DrawingDocument doc{};
    doc.importScale = size % 3 == 0 ? 2.0 : 1.0;
    doc.flagWord = size % 2 ? 0x18 : 0x10;  // with and without the attribute mapping
    doc.decimals = size % 5 == 0 ? -1 : 6;
    for (auto& c : doc.colourTable) c = 6;
    for (int i = 0; i < 8; ++i) doc.lineTypeNames[i] = kLineTypes[i];
    for (int i = 0; i < 5; ++i) doc.layerNames[i] = kLayers[i];
    doc.defaultLayerName = "0";
    FILE* in = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr;
    if (in) {
        tsdoc::readDxf(&doc, in);
        std::fclose(in);
        DxfWriteFile(&doc, "/dev/null");
    }
    DxfClearFile(&doc);
    ResetKindOfGeo();
    return 0;
}
