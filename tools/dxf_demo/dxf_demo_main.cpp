// Writes the sample part drawing as ASCII and binary DXF into a folder, reads the ASCII file
// back and lists the nodes it holds.
//   meru-dxf-demo <out-folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dxf_sample_drawing.h"
#include "meru/atomic_file.h"
#include "meru/program.h"
#include "tessaron/internal/document_ops.h"

namespace {

constexpr const char* kUsage =
    "usage: meru-dxf-demo <out-folder>\n"
    "Writes the sample part drawing as sample_part.dxf (ASCII) and sample_part_binary.dxf, reads the\n"
    "ASCII file back and lists its nodes in sample_part_nodes.txt.\n";

// Exit codes: 0 when both drawings and the node list were written and the ASCII file was read
// back, 1 when one of these steps failed, 2 for a wrong command line. An argument starting with
// '-' is refused, so a mistyped option is not taken for a folder.
int run(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::filesystem::path out = args[0];
    std::vector<std::string> written;
    // Hands ok back unchanged so that a call can wrap a write. Only files that succeeded enter
    // written, which keeps failed ones out of the line on stdout.
    auto note = [&](bool ok, const std::string& file) {
        if (ok)
            written.push_back(file);
        else
            std::fprintf(stderr, "meru-dxf-demo: cannot write %s\n", file.c_str());
        return ok;
    };
    DrawingDocument doc{};
    dxfsample::setViewerTables(&doc);
    dxfsample::addSamplePart(&doc, 0, 0, true);
    dxfsample::addSamplePart(&doc, 80, 0, false);
    std::string ascii = (out / "sample_part.dxf").string(), binary = (out / "sample_part_binary.dxf").string();
    bool ok = note(DxfWriteFile(&doc, ascii.c_str()) == 0, ascii);
    // The same document is written twice; -1 here switches the second write to binary.
    doc.decimals = -1;
    // note stands left of && so that the binary file is tried even when the ASCII one failed.
    ok = note(DxfWriteFile(&doc, binary.c_str()) == 0, binary) && ok;
    DxfClearFile(&doc);

    // One failed write, even of the binary file alone, skips the read-back and the node list.
    if (ok) {
        DrawingDocument back{};
        dxfsample::setViewerTables(&back);
        ok = DxfReadFile(&back, ascii.c_str()) == 0;
        if (!ok) std::fprintf(stderr, "meru-dxf-demo: cannot read %s back\n", ascii.c_str());
        std::string nodes = (out / "sample_part_nodes.txt").string();
        if (ok) ok = note(meru::fs::writeFileAtomic(nodes, tsdoc::dump(&back)), nodes);
        DxfClearFile(&back);
    }
    ResetKindOfGeo();
    // Also reached after a failure: if only the ASCII write succeeded, that file is still listed
    // and the exit code is 1.
    if (!written.empty()) {
        std::printf("dxf demo:");
        for (size_t i = 0; i < written.size(); ++i) std::printf("%s %s", i ? "," : "", written[i].c_str());
        std::printf("\n");
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { return meru::runProgram("meru-dxf-demo", argc, argv, run); }
