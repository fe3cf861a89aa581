// DXF reader: the bounds of a read. The arcs and lines the curves of a file are cut into come out
// of one budget, a base and a share for each byte of the file, so that no input makes more than
// a few times its size; coordinates beyond what a drawing holds are refused; a curve that does not
// lie in one plane is noted, for the hosts that take only the drawing's plane.
#include <sys/stat.h>

#include <string>

#include "dxf_read.h"
#include "tessaron/export.h"

namespace tsdoc::dxfread {
namespace {

// The pieces of a read: these, and one for each kBytesPerPiece bytes of the file.
constexpr size_t kBasePieces = size_t{1} << 17;
constexpr size_t kBytesPerPiece = 12;

}  // namespace

size_t pieceBudget(FILE* file) {
    struct stat st;
    const size_t bytes = file && fstat(fileno(file), &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    return kBasePieces + bytes / kBytesPerPiece;
}

std::string& lastNotPlanar() {
    static std::string where;
    return where;
}

// A curve refused for its pieces when the budget of the read, not the curve's own bound, was
// what it ran out of, says so.
std::string Reader::tooManyPieces(std::string why, size_t chainSize, size_t most) const {
    if (most >= kDxfMostPieces || chainSize < most) return why;
    return "the ellipses and splines of the drawing need more than " +
           std::to_string(pieceBudget(d_->file) - piecesLeft_ + most) +
           " arcs and lines, more than a file of its size may make";
}

void Reader::refuseBeyondReach(std::string_view name) {
    refuse(beyondReachOf(name.empty() ? std::string_view("entity") : name));
}

// The first curve that is not planar among the drawing's own entities and the blocks it refers
// to, directly or through other blocks (before the references are resolved); empty when none.
std::string Reader::notPlanarInDrawing(const std::unordered_map<std::string_view, DxfBlockNode*>& byName) const {
    if (notPlanar_.empty()) return {};
    if (auto it = notPlanar_.find(nullptr); it != notPlanar_.end()) return it->second;
    std::unordered_set<const DxfBlockNode*> seen;
    std::string where;
    walkReferredBlocks(byName, seen, [&](const DrawingNode*, const DxfBlockNode* block) {
        auto found = block ? notPlanar_.find(block) : notPlanar_.end();
        if (found != notPlanar_.end()) where = found->second;
        return !where.empty();
    });
    return where;
}

}  // namespace tsdoc::dxfread

extern "C" TESSARON_API const char* DxfReadNotPlanar() { return tsdoc::dxfread::lastNotPlanar().c_str(); }
