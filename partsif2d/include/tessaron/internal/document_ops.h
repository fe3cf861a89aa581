// Operations on the drawing document shared by its fillers (part output, DXF and slide readers).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "tessaron/drawing_document.h"

namespace tsdoc {

// Allocates a zero-filled node of payload type T, gives it the document's current colour and
// line-type code and stores it at the append position. Returns nullptr when out of memory.
DrawingNode* appendRaw(DrawingDocument* doc, size_t size, uint8_t kind);
template <class T>
T* append(DrawingDocument* doc, uint8_t kind) {
    return static_cast<T*>(appendRaw(doc, sizeof(T), kind));
}
// A zero-filled node that is not linked anywhere yet.
DrawingNode* allocNode(size_t size, uint8_t kind);
// Links a node after the last node of the table list (the append position is not changed).
void linkTable(DrawingDocument* doc, DrawingNode* node);
// The append position at the end of a list (walks it; the head when empty).
DrawingNode** endOf(DrawingNode** head);

// Frees a node list with everything its nodes own.
void freeList(DrawingNode* head);

// malloc'ed copy of a text (NUL-terminated); nullptr when out of memory.
char* dupText(std::string_view text);

// Name of a LAYER or LTYPE record, "" for other nodes.
const char* recordName(const DrawingNode* node);

// Line-type name table: the first row whose name the upper-cased name contains.
struct LineTypeRow {
    const char* names[3];
    uint8_t code;
    uint8_t definition;
    uint8_t font;
};
const LineTypeRow* findLineTypeRow(std::string_view name);  // nullptr when none matches
const LineTypeRow* lineTypeRowOfCode(uint8_t code);         // first row with the code

struct LineTypeDefinition {
    const char* description;
    double total;
    double dashes[4];
    int count;
};
const LineTypeDefinition& lineTypeDefinition(int index);

// LAYER record of that exact name (the last one found is tried first); nullptr when none.
DxfLayerNode* findLayer(DrawingDocument* doc, std::string_view name);
// First LTYPE record of that exact name; nullptr when none.
DxfLtypeNode* findLtype(DrawingDocument* doc, std::string_view name);
// A new LTYPE record of that name and definition, linked at the end of the table list.
DxfLtypeNode* makeLtype(DrawingDocument* doc, std::string_view name, int definition);

// The DXF-origin flag: set by reading DXF, cleared by ResetKindOfGeo.
bool dxfOrigin();
void setDxfOrigin(bool on);

// Extents: widens the drawing extents by (x, y).
void widenExtents(DrawingDocument* doc, double x, double y);
// Widens the drawing extents by the entities of a list (their points, an arc's box, a text's
// insertion point); a coordinate a file did not give is left out.
void widenExtentsByEntities(DrawingDocument* doc, const DrawingNode* list);
void widenExtentsByNode(DrawingDocument* doc, const DrawingNode* n);
// Extents of no size (a drawing of texts only, of one point) are widened by the boxes of the
// drawing's texts (as long as their characters are high, as high as their height).
void widenEmptyExtentsByTexts(DrawingDocument* doc);
// Whether the drawing extents hold no point (as after a clear, or a file that gave none).
bool noExtents(const DrawingDocument* doc);
// No extents, or a box of no width and no height ((0,0)-(0,0), as some writers give).
bool emptyExtents(const DrawingDocument* doc);
// Widens the part extents by the world point (x, y), measured in the part's rotated frame.
void widenPartExtents(DrawingDocument* doc, double x, double y);

// A face record of a polyface mesh (VERTEX flag 128 without 64): the numbers of a face's
// vertices, at no point of its own.
inline bool isFaceRecord(const DrawingNode* v) { return v->kind == dk::Vertex && (v->flags & 0xC0) == 0x80; }

// Start and end point and stored box of an arc from centre, radius and angles.
void arcPoints(DxfArcNode* arc);

// Text dump of the document's lists, one node a line (tests and the demo).
std::string dump(const DrawingDocument* doc);

}  // namespace tsdoc

// Stored box and points of an arc, and the exact box widening the extents (and, with the
// part frame, the part extents).
void DxfArcBox(DrawingDocument* doc, DxfArcNode* arc, bool partFrame);
// Maps the parts programs' pen, line-type and layer attributes of a node to its colour, line
// type and layer. Returns 0 when a record cannot be allocated.
int DxfMapAttributes(DrawingDocument* doc, DrawingNode* node, int pen, int lineType, int layer);
// Puts the node on the named layer, making the LAYER record when needed. 0 when out of memory.
int DxfFindLayer(DrawingDocument* doc, DrawingNode* node, const char* name);
