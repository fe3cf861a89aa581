// Draws the fixture parts program through Tessaron_getPart, twice side by side with centre lines
// and a BOM point, writes the drawing as DXF and lists the document's nodes; then a section view
// with hatching and hidden lines.
//   meru-part-demo <parts-library> <out-folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "meru/atomic_file.h"
#include "meru/program.h"
#include "tessaron/entrypoints.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/part_call.h"

namespace {
constexpr const char* kUsage =
    "usage: meru-part-demo <parts-library> <out-folder>\n"
    "Draws the fixture parts program of <parts-library> twice with centre lines and a BOM point\n"
    "(fixture_part.dxf, its nodes in fixture_part_nodes.txt) and a section view (section_part.dxf).\n";

// Names the file when it was written, reports it when not; returns whether it was.
bool report(bool written, const std::string& file) {
    // Passes the flag through, so a caller can write, report and test the result in one condition.
    if (written)
        std::printf("part demo: wrote %s\n", file.c_str());
    else
        std::fprintf(stderr, "meru-part-demo: cannot write %s\n", file.c_str());
    return written;
}

// The position in each list is the slot that setUp fills in the document, so the order matters.
const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC", "TESSARON_CUTTED",
                                "TESSARON_CENTERLINE"};

void setUp(DrawingDocument& doc) {
    doc.partCos = doc.logicalCos = 1.0;
    for (auto& c : doc.colourTable) c = 6;
    for (int i = 0; i < 8; ++i) doc.lineTypeNames[i] = kLineTypes[i];
    for (int i = 0; i < 5; ++i) doc.layerNames[i] = kLayers[i];
    doc.defaultLayerName = "0";
    doc.decimals = 6;
    // The minimum starts above the maximum, which marks an empty range: the first point compared
    // against it replaces both ends.
    doc.extMin = doc.logicalMin = {1e308, 1e308, 0};
    doc.extMax = doc.logicalMax = {-1e308, -1e308, 0};
}

// A plate in section with a shaft in front: hatched, with the covered edges dashed.
int drawSection(const char* library, const std::filesystem::path& out) {
    DrawingDocument doc{};
    setUp(doc);
    // The three arrays run in parallel with 311 entries each; a text entry is 80 characters wide,
    // filled with blanks, 24880 characters in all.
    std::vector<int32_t> control(311, 0);
    std::vector<double> values(311, 0.0);
    std::string texts(311 * 80, ' ');
    values[3] = 1;
    // This is the 0x3 of the first drawing in run with bit 0x20 added.
    control[3] = 0x23;
    int status =
        Tessaron_getPart("SECTION", library, nullptr, control.data(), values.data(), texts.data(), nullptr, &doc);
    if (status != 0) std::fprintf(stderr, "meru-part-demo: the section part was not drawn: status %d\n", status);
    std::string dxf = (out / "section_part.dxf").string();
    // The file is written only for a drawn part, and a failed write turns the status into 1. The
    // document is cleared on either path.
    if (status == 0 && !report(DxfWriteFile(&doc, dxf.c_str()) == 0, dxf)) status = 1;
    DxfClearFile(&doc);
    return status;
}

int run(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // The test for an empty folder name must come before the look at its first character. A
    // leading dash is refused, so a mistyped option is not taken for a path.
    if (args.size() != 2 || args[0].starts_with('-') || args[1].empty() || args[1][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* library = args[0].c_str();
    std::filesystem::path out = args[1];
    DrawingDocument doc{};
    setUp(doc);

    std::vector<int32_t> control(311, 0);
    std::vector<double> values(311, 0.0);
    std::string texts(311 * 80, ' ');
    values[3] = 1;
    control[3] = 0x3;
    int status =
        Tessaron_getPart("DRAWING", library, nullptr, control.data(), values.data(), texts.data(), nullptr, &doc);
    // This call is given no document or part, so keep it directly after the part call it belongs
    // to.
    Tessaron_addCenterLines(10, 3);
    // The second drawing reuses the arrays of the first: the flags lose bit 0x1, two values are
    // set, and the other entries stay as the first call left them.
    control[3] = 0x2;
    values[4] = 300;
    values[7] = 30;
    // The statuses are merged bit by bit, so a failure of the first call is not lost. The printed
    // number may then belong to neither call: 1 and 2 give 3.
    status |= Tessaron_getPart("DRAWING", library, nullptr, control.data(), values.data(), texts.data(), nullptr, &doc);
    Tessaron_addCenterLines(10, 3);
    const char* bom[2] = {"Schraube ISO 4017", "M12x40"};
    Tessaron_addBOMPoint(control.data(), values.data(), nullptr, "M12x40", 2, bom, nullptr, &doc);

    char* messages = nullptr;
    vdapsCatGetErrorText(&messages);
    // The text is passed as an argument, not as the format, so a percent sign in a message prints
    // as it is.
    if (messages) std::printf("%s", messages);
    if (status != 0) std::fprintf(stderr, "meru-part-demo: the fixture part was not drawn: status %d\n", status);
    std::string dxf = (out / "fixture_part.dxf").string(), nodes = (out / "fixture_part_nodes.txt").string();
    // Each output waits for the success of the step before it. Both are made from the document and
    // must therefore come before it is cleared.
    if (status == 0 && !report(DxfWriteFile(&doc, dxf.c_str()) == 0, dxf)) status = 1;
    if (status == 0 && !report(meru::fs::writeFileAtomic(nodes, tsdoc::dump(&doc)), nodes)) status = 1;
    DxfClearFile(&doc);
    // The section has a document of its own and is drawn only when the first drawing and its two
    // files succeeded.
    if (status == 0) status = drawSection(library, out);
    Tessaron_resetState();
    // Any nonzero status ends as 1, which keeps 2 for a bad command line.
    return status == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { return meru::runProgram("meru-part-demo", argc, argv, run); }
