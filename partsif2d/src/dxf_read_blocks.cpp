// DXF reader: the BLOCKS section, block references and their resolution.
#include <cstdlib>
#include <strings.h>

#include "dxf_read.h"

namespace tsdoc::dxfread {
namespace {

// A reference of the model space is one of the drawing itself: it stays unresolved, and the
// expansion refuses it by name.
bool namesModelSpace(const char* block) { return strcasecmp(block, "*Model_Space") == 0; }

}  // namespace

bool isLayoutBlock(const char* name) {
    return name && (name[0] == '*' || name[0] == '$') && strncasecmp(name + 1, "Paper_Space", 11) == 0;
}

bool Reader::blocks() {
    d_->appendPos = endOf(&d_->blocks);
    while (DxfGroup* obj = readObject()) {
        std::string_view name = objectName(obj);
        if (name == "ENDSEC") return true;
        if (name != "BLOCK") continue;
        Fields f(obj);
        auto* block = append<DxfBlockNode>(d_, dk::Block);
        if (!block) continue;
        block->name = takeText(f.text2);
        block->base = scaled(f.point(10));
        if (f.has(70)) block->flags = static_cast<uint16_t>(f.integer(70));
        commonStep(block, f, false);
        block_ = block;
        inLayout_ = isLayoutBlock(block->name);
        d_->ioFlags |= dio::InBlock;
        d_->appendPos = &block->entities;
        lastEnd_.clear();
        while (DxfGroup* o = readObject())
            if (!entity(o)) break;
        d_->ioFlags &= static_cast<uint16_t>(~dio::InBlock);
        inLayout_ = paperFollows_ = false;
        d_->appendPos = endOf(&block->next);
        // A block without ENDBLK ends the section with it.
        if (lastEnd_ == "ENDSEC") return true;
    }
    return true;
}

// A block reference, or a DIMENSION, whose block is drawn where it stands (moved by its group 12
// when it has one).
void Reader::insert(const Fields& f, bool dimension) {
    const int16_t columns = f.integer(70, 1), rows = f.integer(71, 1);
    if (!dimension && (columns < 1 || rows < 1)) {
        const char* block = f.text2 && f.text2->value.text ? f.text2->value.text : "";
        refuse("the block reference of '" + std::string(block) + "' has " + std::to_string(columns) + " columns and " +
               std::to_string(rows) + " rows (at least 1 each)");
        return;
    }
    auto* n = append<DxfInsertNode>(d_, dk::Insert);
    if (!n) return;
    n->blockName = takeText(f.text2);
    n->xScale = n->yScale = n->zScale = 1;
    n->columns = n->rows = 1;
    if (dimension) {
        n->insert = ocs::given(scaled(f.point(12)));
        dimensions_.insert(n);
        commonStep(n, f, false);
        return;
    }
    // The block's axes in a mirrored plane: x and z turn round, and so does the rotation.
    const Placed at(f.extrusion);
    auto turned = [&](double v) { return at.mirrored() && v != 0 ? -v : v; };
    n->insert = at.point(scaled(f.point(10)));
    n->normal = at.normal();
    n->xScale = turned(f.real(41, 1.0));
    n->yScale = f.real(42, 1.0);
    n->zScale = turned(f.real(43, 1.0));
    n->columnSpacing = turned(f.real(44));
    n->rowSpacing = f.real(45);
    n->rotation = turned(f.real(50));
    n->columns = columns;
    n->rows = rows;
    attribsFollow_ = f.integer(66) == 1;
    commonStep(n, f, true);
}

// The kinds left out of the drawing's own entities and of the blocks it refers to, directly or
// through other blocks (before the references are resolved): "2 MTEXT, 1 HATCH".
std::string Reader::leftOutOfDrawing(const std::unordered_map<std::string_view, DxfBlockNode*>& byName) const {
    std::map<std::string, int> total;
    auto addOf = [&](const DxfBlockNode* block) {
        if (auto it = leftOut_.find(block); it != leftOut_.end())
            for (const auto& [name, count] : it->second) total[name] += count;
    };
    addOf(nullptr);
    std::unordered_set<const DxfBlockNode*> seen;
    for (const auto& [name, block] : byName)
        if (isLayoutBlock(block->name) && seen.insert(block).second) addOf(block);
    walkReferredBlocks(byName, seen, [&](const DrawingNode* n, const DxfBlockNode* block) {
        if (block)
            addOf(block);
        else if (dimensions_.contains(n))
            ++total["DIMENSION without its block"];
        return false;
    });
    std::string text;
    for (const auto& [name, count] : total) text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + name;
    return text;
}

void Reader::walkReferredBlocks(const std::unordered_map<std::string_view, DxfBlockNode*>& byName,
                                std::unordered_set<const DxfBlockNode*>& seen,
                                const std::function<bool(const DrawingNode*, const DxfBlockNode*)>& visit) const {
    std::vector<const DrawingNode*> lists{d_->entities};
    while (!lists.empty()) {
        const DrawingNode* list = lists.back();
        lists.pop_back();
        for (const DrawingNode* n = list; n; n = n->next) {
            const char* name = n->kind == dk::Insert ? static_cast<const DxfInsertNode*>(n)->blockName : nullptr;
            if (!name) continue;
            auto it = byName.find(name);
            const DxfBlockNode* block = it == byName.end() ? nullptr : it->second;
            if (block && !seen.insert(block).second) continue;
            if (visit(n, block)) return;
            if (block) lists.push_back(block->entities);
        }
    }
}

void Reader::resolveInserts(DrawingNode* list, const std::unordered_map<std::string_view, DxfBlockNode*>& byName) {
    for (DrawingNode* n = list; n; n = n->next) {
        if (n->kind != dk::Insert) continue;
        auto* ins = static_cast<DxfInsertNode*>(n);
        if (!ins->blockName || namesModelSpace(ins->blockName)) continue;
        auto it = byName.find(ins->blockName);
        if (it == byName.end()) continue;
        ins->blockEntities = it->second->entities;
        if (!dimensions_.contains(n)) ins->base = it->second->base;
        std::free(ins->blockName);
        ins->blockName = nullptr;
    }
}

// A DIMENSION whose block the file does not hold draws nothing: it is left out (and named).
void Reader::dropUnresolvedDimensions(DrawingNode** link) {
    while (DrawingNode* n = *link) {
        if (!dimensions_.contains(n) || !static_cast<DxfInsertNode*>(n)->blockName) {
            link = &n->next;
            continue;
        }
        *link = n->next;
        n->next = nullptr;
        freeList(n);
    }
}

}  // namespace tsdoc::dxfread
