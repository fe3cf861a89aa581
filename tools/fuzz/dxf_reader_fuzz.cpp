// Fuzzes the DXF reader (ASCII and binary) and writes what it read back out, so that the writer
// also meets every document the reader can make. What is read and written again must be stable:
// from the second write on, every other write is the same file byte for byte (the reader puts
// information records in the reverse of their file order, so they swap at every read).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tessaron/drawing_document.h"
#include "tessaron/internal/dxf_reader.h"

namespace {

const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC", "TESSARON_CUTTED",
                                "TESSARON_CENTERLINE"};

// The document settings are drawn from the input's size. The import scale and the attribute
// mapping change what is read, so the rounds that read written files go without them.
void prepare(DrawingDocument& doc, size_t size, bool first) {
    doc = DrawingDocument{};
    doc.importScale = first && size % 3 == 0 ? 2.0 : 1.0;
    doc.flagWord = first && size % 2 ? 0x18 : 0x10;  // with and without the attribute mapping
    doc.decimals = size % 5 == 0 ? -1 : 6;
    for (auto& c : doc.colourTable) c = 6;
    for (int i = 0; i < 8; ++i) doc.lineTypeNames[i] = kLineTypes[i];
    for (int i = 0; i < 5; ++i) doc.layerNames[i] = kLayers[i];
    doc.defaultLayerName = "0";
}

const std::string& scratchFile() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        std::string p = std::string(dir && *dir ? dir : "/tmp") + "/dxf_reader_fuzz.XXXXXX";
        int fd = mkstemp(p.data());
        if (fd >= 0) close(fd);
        return p;
    }();
    return path;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string input(reinterpret_cast<const char*>(data), size), written[4];
    for (int round = 0; round < 4; ++round) {
        DrawingDocument doc;
        prepare(doc, size, round == 0);
        const std::string& source = round == 0 ? input : written[round - 1];
        FILE* in = fmemopen(const_cast<char*>(source.data()), source.size(), "rb");
        if (!in) break;
        tsdoc::readDxf(&doc, in);
        std::fclose(in);
        int result = DxfWriteFile(&doc, scratchFile().c_str());
        DxfClearFile(&doc);
        if (result != 0) break;  // nothing to compare
        written[round] = contents(scratchFile());
        if (written[round].empty()) break;
    }
    ResetKindOfGeo();
    if (!written[3].empty() && written[1] != written[3]) {
        std::ofstream(scratchFile() + ".2", std::ios::binary) << written[1];
        std::ofstream(scratchFile() + ".4", std::ios::binary) << written[3];
        std::fprintf(stderr, "the second and fourth writes differ: %s.2 and .4\n", scratchFile().c_str());
        std::abort();
    }
    return 0;
}
