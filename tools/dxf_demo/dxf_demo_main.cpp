// Writes the sample part drawing as ASCII and binary DXF into a folder, reads the ASCII file
// back and lists the nodes it holds.
//   meru-dxf-demo <out-folder>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "dxf_sample_drawing.h"
#include "tessaron/internal/document_ops.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: meru-dxf-demo <out-folder>\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    DrawingDocument doc{};
    dxfsample::setViewerTables(&doc);
    dxfsample::addSamplePart(&doc, 0, 0, true);
    dxfsample::addSamplePart(&doc, 80, 0, false);
    std::string ascii = (out / "sample_part.dxf").string(), binary = (out / "sample_part_binary.dxf").string();
    int status = DxfWriteFile(&doc, ascii.c_str());
    doc.decimals = -1;
    status |= DxfWriteFile(&doc, binary.c_str());
    DxfClearFile(&doc);

    DrawingDocument back{};
    dxfsample::setViewerTables(&back);
    status |= DxfReadFile(&back, ascii.c_str());
    std::ofstream(out / "sample_part_nodes.txt") << tsdoc::dump(&back);
    DxfClearFile(&back);
    ResetKindOfGeo();
    std::printf("dxf demo: %s, %s, %s\n", ascii.c_str(), binary.c_str(), (out / "sample_part_nodes.txt").c_str());
    return status == 0 ? 0 : 1;
}
