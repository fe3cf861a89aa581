// DXF reader: ASCII and binary DXF into the drawing document.
#include "tessaron/internal/dxf_reader.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "dxf_read.h"
#include "meru/fs.h"

namespace tsdoc {
namespace dxfread {
namespace {

constexpr uint64_t kBinaryHeadSize = 22;

// ASCII when the file's first line is the group code 0 (an object) or 999 (a comment, which
// every writer may put first), blanks around it.
bool looksAscii(const char* head, size_t n) {
    size_t i = 0;
    while (i < n && (head[i] == ' ' || head[i] == '\t')) ++i;
    size_t digits = i;
    while (i < n && head[i] >= '0' && head[i] <= '9') ++i;
    const std::string_view code(head + digits, i - digits);
    const bool zero = !code.empty() && code.find_first_not_of('0') == std::string_view::npos;
    if (!zero && code != "999") return false;
    while (i < n && (head[i] == ' ' || head[i] == '\t')) ++i;
    return i < n && (head[i] == '\r' || head[i] == '\n');
}

// Text of 16-bit units (a byte-order mark, or a NUL beside each ASCII byte of "  0" or "999"),
// which the reader does not take.
bool looksUtf16(const unsigned char* head, size_t n) {
    if (n >= 2 && ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF))) return true;
    return n >= 4 && ((head[1] == 0 && head[3] == 0 && head[0] != 0) || (head[0] == 0 && head[2] == 0 && head[1] != 0));
}

}  // namespace

void Reader::viewWindow() {
    double w = d_->extMax.x - d_->extMin.x, h = d_->extMax.y - d_->extMin.y;
    d_->viewMin.x = d_->extMin.x - 0.05 * w;
    d_->viewMin.y = d_->extMin.y - 0.05 * h;
    d_->viewMax.x = d_->extMax.x + 0.05 * w;
    d_->viewMax.y = d_->extMax.y + 0.05 * h;
}

void Reader::run() {
    while (DxfGroup* obj = readObject()) {
        std::string_view name = objectName(obj);
        if (name == "EOF") break;
        if (name == "SECTION" && !section(obj)) break;
    }
    std::unordered_map<std::string_view, DxfBlockNode*> byName;
    for (DrawingNode* b = d_->blocks; b; b = b->next)
        if (b->kind == dk::Block) {
            auto* block = static_cast<DxfBlockNode*>(b);
            if (block->name) byName.emplace(block->name, block);
        }
    lastLeftOut() = leftOutOfDrawing(byName);
    if (const std::string where = notPlanarInDrawing(byName); !where.empty())
        lastNotPlanar() = where + ": the curve of a SPLINE is not planar";
    resolveInserts(d_->entities, byName);
    for (DrawingNode* b = d_->blocks; b; b = b->next)
        if (b->kind == dk::Block) resolveInserts(static_cast<DxfBlockNode*>(b)->entities, byName);
    dropUnresolvedDimensions(&d_->entities);
    for (DrawingNode* b = d_->blocks; b; b = b->next)
        if (b->kind == dk::Block) dropUnresolvedDimensions(&static_cast<DxfBlockNode*>(b)->entities);
    // A file without extents in its header (most writers leave them out), or with empty ones
    // (some write (0,0)-(0,0)), gets those of its entities: the view and the clipboard picture
    // are made from them.
    if (emptyExtents(d_) && d_->entities) {
        d_->extMin.x = d_->extMin.y = 1e308;
        d_->extMax.x = d_->extMax.y = -1e308;
        // A DIMENSION stands at no point of its own: its block's entities widen the extents when
        // it is expanded.
        for (const DrawingNode* n = d_->entities; n; n = n->next)
            if (!dimensions_.contains(n)) widenExtentsByNode(d_, n);
    }
    if (d_->entities) widenEmptyExtentsByTexts(d_);
    viewWindow();
    freeGroups(d_->groups);
    d_->groups = nullptr;
    if (d_->ioFlags & dio::Waiting) freeGroupValue(&d_->groupBuffer);
    d_->ioFlags &= static_cast<uint16_t>(~(dio::Waiting | dio::InBlock | dio::InPolyline));
    d_->appendPos = endOf(&d_->entities);
    info_.emit(d_);
}

}  // namespace dxfread

int readDxf(DrawingDocument* doc, FILE* file) {
    dxfread::lastReadMessage().clear();
    dxfread::lastLeftOut().clear();
    dxfread::lastNotPlanar().clear();
    setDxfOrigin(true);
    doc->ioFlags = 0;
    doc->appendPos = endOf(&doc->entities);
    doc->currentColour = 256;
    doc->currentLineTypeCode = dl::Unset;
    doc->firstVertex = doc->lastVertex = nullptr;
    doc->lastLayer = doc->lastLineType = nullptr;
    if (!file) {
        InfoCollector none;  // empties the information records of an earlier read
        return 1;
    }
    doc->file = file;
    char head[32];
    size_t n = std::fread(head, 1, sizeof head, file);
    bool binary = false;
    // A UTF-8 byte-order mark before the first group is passed over.
    const size_t bom = n >= 3 && std::memcmp(head, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
    if (n >= 22 && std::memcmp(head, kBinaryStart, 18) == 0) {
        if (std::memcmp(head + 18, "\r\n\x1a\0", 4) != 0) {
            InfoCollector none;
            return 0;
        }
        binary = true;
        doc->ioFlags |= dio::Binary;
        std::fseek(file, static_cast<long>(dxfread::kBinaryHeadSize), SEEK_SET);
    } else if (dxfread::looksUtf16(reinterpret_cast<const unsigned char*>(head), n)) {
        InfoCollector none;
        dxfread::lastReadMessage() =
            "byte 0: the file is text of 16-bit characters (UTF-16); DXF is read as text of bytes";
        return kStatusBadNumber;
    } else if (dxfread::looksAscii(head + bom, n - bom)) {
        std::fseek(file, static_cast<long>(bom), SEEK_SET);
    } else {
        InfoCollector none;
        return 0;
    }
    // Release 13 on writes every group code in two bytes: the first group (0, "SECTION") begins
    // with two NUL bytes there, with one and its text in a file of release 12.
    const bool wideCodes = binary && n >= 24 && head[22] == 0 && head[23] == 0;
    dxfread::Reader reader(doc, file, binary, wideCodes);
    reader.run();
    return reader.status();
}

}  // namespace tsdoc

extern "C" TESSARON_API int32_t DxfReadFile(DrawingDocument* doc, const char* path) {
    if (!doc) return 1;
    // A FIFO or a device is not opened: it could block the read or never end it.
    std::unique_ptr<FILE, int (*)(FILE*)> file(path ? meru::fs::openFile(path, "rb") : nullptr, &std::fclose);
    int status = 1;
    try {
        status = tsdoc::readDxf(doc, file.get());
    } catch (...) {  // out of memory inside the standard library: what was read stays
    }
    doc->file = nullptr;
    return status;
}
