// Draws the fixture parts program through Tessaron_getPart, twice side by side with centre lines
// and a BOM point, writes the drawing as DXF and lists the document's nodes; then a section view
// with hatching and hidden lines.
//   meru-part-demo <parts-library> <out-folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tessaron/entrypoints.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/part_call.h"

namespace {
const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC",
                                "TESSARON_CUTTED", "TESSARON_CENTERLINE"};

void setUp(DrawingDocument& doc) {
    doc.partCos = doc.logicalCos = 1.0;
    for (auto& c : doc.colourTable) c = 6;
    for (int i = 0; i < 8; ++i) doc.lineTypeNames[i] = kLineTypes[i];
    for (int i = 0; i < 5; ++i) doc.layerNames[i] = kLayers[i];
    doc.defaultLayerName = "0";
    doc.decimals = 6;
    doc.extMin = doc.logicalMin = {1e308, 1e308, 0};
    doc.extMax = doc.logicalMax = {-1e308, -1e308, 0};
}

// A plate in section with a shaft in front: hatched, with the covered edges dashed.
int drawSection(const char* library, const std::filesystem::path& out) {
    DrawingDocument doc{};
    setUp(doc);
    std::vector<int32_t> control(311, 0);
    std::vector<double> values(311, 0.0);
    std::string texts(311 * 80, ' ');
    values[3] = 1;
    control[3] = 0x23;
    int status = Tessaron_getPart("SECTION", library, nullptr, control.data(), values.data(), texts.data(), nullptr, &doc);
    std::string dxf = (out / "section_part.dxf").string();
    status |= DxfWriteFile(&doc, dxf.c_str());
    DxfClearFile(&doc);
    std::printf("part demo: %s\n", dxf.c_str());
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: meru-part-demo <parts-library> <out-folder>\n");
        return 2;
    }
    std::filesystem::path out = argv[2];
    DrawingDocument doc{};
    setUp(doc);

    std::vector<int32_t> control(311, 0);
    std::vector<double> values(311, 0.0);
    std::string texts(311 * 80, ' ');
    values[3] = 1;
    control[3] = 0x3;
    int status = Tessaron_getPart("DRAWING", argv[1], nullptr, control.data(), values.data(), texts.data(), nullptr, &doc);
    Tessaron_addCenterLines(10, 3);
    control[3] = 0x2;
    values[4] = 300;
    values[7] = 30;
    status |= Tessaron_getPart("DRAWING", argv[1], nullptr, control.data(), values.data(), texts.data(), nullptr, &doc);
    Tessaron_addCenterLines(10, 3);
    const char* bom[2] = {"Schraube ISO 4017", "M12x40"};
    Tessaron_addBOMPoint(control.data(), values.data(), nullptr, "M12x40", 2, bom, nullptr, &doc);

    char* messages = nullptr;
    vdapsCatGetErrorText(&messages);
    if (messages) std::printf("%s", messages);
    std::string dxf = (out / "fixture_part.dxf").string();
    status |= DxfWriteFile(&doc, dxf.c_str());
    std::ofstream(out / "fixture_part_nodes.txt") << tsdoc::dump(&doc);
    DxfClearFile(&doc);
    status |= drawSection(argv[1], out);
    Tessaron_resetState();
    std::printf("part demo: %s, %s\n", dxf.c_str(), (out / "fixture_part_nodes.txt").c_str());
    return status == 0 ? 0 : 1;
}
