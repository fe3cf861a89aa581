// Fuzzes both slide readers: the first byte chooses the binary slide or the text vector format.
#include <cstdint>
#include <cstdio>

#include "tessaron/drawing_document.h"
#include "tessaron/internal/slide_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    DrawingDocument doc{};
    for (auto& c : doc.colourTable) c = static_cast<int16_t>(data[0] % 12);
    doc.defaultLayerName = "0";
    FILE* in = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
    if (!in) return 0;
    doc.appendPos = &doc.entities;
    if (data[0] & 1)
        tsdoc::readBinarySlide(&doc, in);
    else
        tsdoc::readTextSlide(&doc, in);
    std::fclose(in);
    DxfClearFile(&doc);
    return 0;
}
