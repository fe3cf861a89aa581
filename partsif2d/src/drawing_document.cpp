// Drawing document: node allocation, lists, clearing and the line-type tables.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_group.h"

namespace tsdoc {
namespace {

// One setting for the whole process, not per document; ResetKindOfGeo turns it off.
bool g_dxfOrigin = false;

// Rows are tried in order; the first whose name the upper-cased name contains wins.
constexpr LineTypeRow kLineTypeRows[] = {
    {{"CONTINUOUS", "AUSGEZOGEN", nullptr}, dl::Continuous, 0, 1},
    {{"DASHDOT", "STRICHPUNKT", nullptr}, dl::DashDot, 1, 5},
    {{"CENTRE", "CENTER", "MITTE"}, dl::DashDot, 4, 5},
    {{"DASH", "GESTRICHELT", nullptr}, dl::Dashed, 2, 4},
    {{"DASHED", "GESTRICHELT", nullptr}, dl::Dashed, 2, 4},
    {{"HIDDEN", "VERDECKT", nullptr}, dl::Dashed, 2, 4},
    {{"DOT", "PUNKT", nullptr}, dl::Dotted, 3, 4},
    {{"PHANTOM", "GETRENNT", "DIVIDE"}, dl::Phantom, 1, 6},
    {{"BYBLOCK", nullptr, nullptr}, dl::ByBlock, 0, 1},
};

// Selected by position through lineTypeDefinition, so reordering the rows changes which pattern an
// index gives. Only the first count dash values are used.
constexpr LineTypeDefinition kDefinitions[] = {
    {"solid line", 0.0, {}, 0},
    {"_ . _ . _ . ", 0.75, {0.25, -0.25, 0.0, -0.25}, 4},
    {"__ __ __ __ __ ", 0.75, {0.5, -0.25}, 2},
    {". . . . ", 0.5, {0.0, -0.25}, 2},
    {"__ . __ . __ . ", 1.0, {0.5, -0.25, 0.0, -0.25}, 4},
};

// Releases one node with everything it owns, but doesn't follow its next link. A block owns its
// entities, so they go with it through freeList. The casts rely on kind matching the structure
// that was really allocated.
void freeNode(DrawingNode* n) {
    switch (n->kind) {
    case dk::Text:
    case dk::Attrib: std::free(static_cast<DxfTextNode*>(n)->text); break;
    case dk::Insert: std::free(static_cast<DxfInsertNode*>(n)->blockName); break;
    case dk::Block: {
        auto* b = static_cast<DxfBlockNode*>(n);
        std::free(b->name);
        freeList(b->entities);
        break;
    }
    case dk::Layer: std::free(static_cast<DxfLayerNode*>(n)->name); break;
    case dk::InfoPoint: std::free(static_cast<DxfInfoPointNode*>(n)->data); break;
    case dk::Ltype: {
        auto* l = static_cast<DxfLtypeNode*>(n);
        std::free(l->name);
        std::free(l->description);
        std::free(l->dashes);
        break;
    }
    default: break;
    }
    std::free(n);
}

}  // namespace

// The memory is zeroed, so every owned pointer starts as null and freeNode can release a
// half-filled node. The size must be that of the full node structure, not of the base.
DrawingNode* allocNode(size_t size, uint8_t kind) {
    auto* n = static_cast<DrawingNode*>(std::calloc(1, size));
    if (n) n->kind = kind;
    return n;
}

// The node is linked before it is returned and belongs to the document from then on. appendPos
// holds the address of the link to fill next, which spares a walk through the list; if it is null,
// it is set to the end of the entities.
DrawingNode* appendRaw(DrawingDocument* doc, size_t size, uint8_t kind) {
    DrawingNode* n = allocNode(size, kind);
    if (!n) return nullptr;
    n->colour = doc->currentColour;
    n->lineTypeCode = doc->currentLineTypeCode;
    if (!doc->appendPos) doc->appendPos = endOf(&doc->entities);
    *doc->appendPos = n;
    doc->appendPos = &n->next;
    return n;
}

// Returns the address of the closing null link. For an empty list that is the head itself, so
// callers need no special case.
DrawingNode** endOf(DrawingNode** head) {
    while (*head) head = &(*head)->next;
    return head;
}

void linkTable(DrawingDocument* doc, DrawingNode* node) {
    // If appendPos refers to this same link, it has to move on to the new node; otherwise the next
    // append would overwrite the link and lose the node.
    DrawingNode** at = endOf(&doc->tables);
    // The append position may point at the old end of the table list (while reading tables).
    if (doc->appendPos == at) doc->appendPos = &node->next;
    *at = node;
}

void freeList(DrawingNode* head) {
    while (head) {
        // The link is read first because the node is gone after freeNode.
        DrawingNode* next = head->next;
        freeNode(head);
        head = next;
    }
}

char* dupText(std::string_view text) {
    auto* s = static_cast<char*>(std::malloc(text.size() + 1));
    if (!s) return nullptr;
    // An empty view may carry a null pointer, which must not reach memcpy even with length 0. The
    // copy comes from malloc, to match the free in freeNode.
    if (!text.empty()) std::memcpy(s, text.data(), text.size());
    s[text.size()] = 0;
    return s;
}

// Gives an empty string for other kinds and for unnamed records, so callers can compare without a
// null test.
const char* recordName(const DrawingNode* node) {
    const char* name = nullptr;
    if (node->kind == dk::Layer) name = static_cast<const DxfLayerNode*>(node)->name;
    if (node->kind == dk::Ltype) name = static_cast<const DxfLtypeNode*>(node)->name;
    return name ? name : "";
}

// The match is by substring, so row order matters: "DashDot2" becomes "DASHDOT2" and hits the
// DASHDOT row before DASH gets a chance. Returns null if no row fits.
const LineTypeRow* findLineTypeRow(std::string_view name) {
    std::string upper(name);
    // The cast to unsigned char is required because toupper is undefined for negative values,
    // which plain char may hold for non-ASCII letters.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const LineTypeRow& row : kLineTypeRows)
        for (const char* n : row.names)
            if (n && upper.find(n) != std::string::npos) return &row;
    return nullptr;
}

// Several rows share a code and the first one wins, so dl::Dashed gives the DASH row, not HIDDEN.
const LineTypeRow* lineTypeRowOfCode(uint8_t code) {
    for (const LineTypeRow& row : kLineTypeRows)
        if (row.code == code) return &row;
    return nullptr;
}

const LineTypeDefinition& lineTypeDefinition(int index) {
    // Out-of-range indices are clamped: -1 gives the solid line and 9 the last definition.
    return kDefinitions[std::clamp(index, 0, static_cast<int>(std::size(kDefinitions)) - 1)];
}

DxfLayerNode* findLayer(DrawingDocument* doc, std::string_view name) {
    // The last layer found is tried first, which saves the walk when the same layer is asked for
    // repeatedly. Names must match exactly, including case.
    if (doc->lastLayer && doc->lastLayer->kind == dk::Layer && recordName(doc->lastLayer) == name)
        return static_cast<DxfLayerNode*>(doc->lastLayer);
    for (DrawingNode* n = doc->tables; n; n = n->next) {
        if (n->kind == dk::Layer && recordName(n) == name) {
            doc->lastLayer = n;
            return static_cast<DxfLayerNode*>(n);
        }
    }
    return nullptr;
}

DxfLtypeNode* findLtype(DrawingDocument* doc, std::string_view name) {
    for (DrawingNode* n = doc->tables; n; n = n->next)
        if (n->kind == dk::Ltype && recordName(n) == name) return static_cast<DxfLtypeNode*>(n);
    return nullptr;
}

// Creates a line type record and links it to the tables. It doesn't look for an existing record of
// that name; findLtype would keep returning the earlier one.
DxfLtypeNode* makeLtype(DrawingDocument* doc, std::string_view name, int definition) {
    const LineTypeDefinition& def = lineTypeDefinition(definition);
    auto* l = static_cast<DxfLtypeNode*>(allocNode(sizeof(DxfLtypeNode), dk::Ltype));
    if (!l) return nullptr;
    l->name = dupText(name);
    l->description = dupText(def.description);
    if (def.count > 0) l->dashes = static_cast<double*>(std::malloc(sizeof(double) * def.count));
    // Everything is checked before linking, so a failed allocation leaves the document as it was.
    // A solid line has no dashes, and its null pointer is not an error.
    if (!l->name || !l->description || (def.count > 0 && !l->dashes)) {
        freeNode(l);
        return nullptr;
    }
    std::copy(def.dashes, def.dashes + def.count, l->dashes);
    l->totalLength = def.total;
    l->dashCount = static_cast<int16_t>(def.count);
    l->alignment = 65;
    l->colour = 256;
    linkTable(doc, l);
    return l;
}

bool dxfOrigin() { return g_dxfOrigin; }
void setDxfOrigin(bool on) { g_dxfOrigin = on; }

}  // namespace tsdoc

extern "C" {

// Empties the document for reuse but doesn't release the document itself. Returns 1 in every case,
// including null.
TESSARON_API int32_t DxfClearFile(DrawingDocument* doc) {
    if (!doc) return 1;
    tsdoc::freeList(doc->tables);
    tsdoc::freeList(doc->blocks);
    tsdoc::freeList(doc->entities);
    doc->tables = doc->blocks = doc->entities = nullptr;
    // These pointers refer to nodes just released, so they are reset; findLayer, for one, would
    // otherwise read freed memory.
    doc->lastLayer = doc->lastLineType = nullptr;
    doc->firstVertex = doc->lastVertex = nullptr;
    tsdoc::freeGroups(doc->groups);
    doc->groups = nullptr;
    // The buffered group holds a value to release only while the waiting flag is set, so the flag
    // must be tested before it is cleared.
    if (doc->ioFlags & dio::Waiting) tsdoc::freeGroupValue(&doc->groupBuffer);
    doc->ioFlags &= static_cast<uint16_t>(~dio::Waiting);
    std::memset(&doc->groupBuffer, 0, sizeof doc->groupBuffer);
    // The old append position may lie inside a released node; new nodes start again at the head of
    // the entities.
    doc->appendPos = &doc->entities;
    return 1;
}

TESSARON_API void ResetKindOfGeo() { tsdoc::setDxfOrigin(false); }
}
