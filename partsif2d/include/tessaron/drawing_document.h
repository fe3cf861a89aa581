// The drawing document: the 2D drawing a host owns and the library fills, reads and writes.
//
// The host allocates a DrawingDocument as a plain record, fills it with zero bytes, sets the
// output settings (tables, scale, flag word, decimals) and hands its address to every
// operation. Nodes are single allocations (header + payload) linked in three lists; texts and
// arrays that a node owns are malloc'ed and freed by DxfClearFile.
#pragma once
#include <cstdint>
#include <cstdio>

#include "tessaron/export.h"

// A coordinate that a DXF file did not give.
constexpr double kDxfUnset = -1e308;

struct DxfPoint {
    double x, y, z;
};

// Node kinds.
namespace dk {
enum : uint8_t {
    Line = 0,
    Circle = 1,
    Arc = 2,
    Polyline = 3,
    Trace = 4,
    Text = 5,
    Vertex = 6,
    Insert = 7,
    Seqend = 8,
    Face3d = 9,
    Block = 10,
    Point = 12,
    Layer = 14,
    Attrib = 15,
    InfoPoint = 16,
    InfoRecord02 = 17,
    InfoRecord03 = 18,
    Ltype = 100,
    PartMarker = 101
};
}  // namespace dk

// Line-type codes of a node.
namespace dl {
enum : uint8_t { Continuous = 0, Dashed = 1, Dotted = 2, DashDot = 3, Phantom = 4, ByBlock = 255, Unset = 254 };
}  // namespace dl

// Circles, arcs, polylines and block references read from DXF may lie in a plane other than the
// drawing's: their `normal`, after what the payload held before, is that plane's unit normal
// (arbitrary axis algorithm: tessaron/dxf_ocs.h); all zero for the drawing's own plane,
// which is what every node made by a part holds. The node's points are placed in the world; its
// angles (and a block reference's rotation) are measured in its plane.

// Header of every node.
struct DrawingNode {
    DrawingNode* next;
    DrawingNode* layer;     // LAYER record (kind 14) or none
    DrawingNode* lineType;  // LTYPE record (kind 100) or none
    uint8_t kind;
    uint8_t lineTypeCode;
    uint8_t lineTypeIndex;  // 0..7 into the document's line-type names
    uint8_t layerIndex;     // 0..4 into the document's layer names
    uint8_t penIndex;       // 0..9 into the document's colour table
    int16_t colour;         // 1..255, 0 BYBLOCK, 256 BYLAYER
    uint16_t flags;         // group 70; VERTEX: 0x400 first, 0x800 last vertex
    // The 2D group of the parts program that the entity was drawn in: the identifier of its
    // innermost group, 0 none. Set by the part output; 0 for nodes read from files. It sits in
    // what was the header's padding, so the header keeps its size and every payload its place.
    int32_t group;
};
static_assert(sizeof(void*) != 8 || sizeof(DrawingNode) == 40, "the node header keeps its size");

struct DxfLineNode : DrawingNode {
    DxfPoint start, end;
};
struct DxfCircleNode : DrawingNode {
    DxfPoint boxMin, boxMax, centre;
    double radius;
    DxfPoint normal;
};
struct DxfArcNode : DrawingNode {
    DxfPoint boxMin, boxMax, start, end, centre;
    double radius;
    double startAngle, endAngle;  // radians, counter-clockwise from start to end
    DxfPoint normal;
};
struct DxfPolylineNode : DrawingNode {
    uint16_t polyFlags;  // bit 1 closed
    DxfPoint normal;     // of a 2D polyline's plane; its vertices' bulges turn about it
    // Groups 71 to 75: a polygon mesh's M and N vertex counts (a polyface mesh's vertex and
    // face counts), the smooth surface's M and N densities and its type; 0 when not given.
    int16_t meshCounts[5];
};
struct DxfTraceNode : DrawingNode {
    DxfPoint corner[4];  // outline order: DXF corners 1, 2, 4, 3
};
struct DxfTextNode : DrawingNode {  // TEXT and ATTRIB
    DxfPoint insert, corner, align;
    double height, rotation, widthFactor, oblique;  // rotation and oblique in degrees
    int16_t hJust, vJust, length, genFlags;
    char* text;  // owned
};
struct DxfVertexNode : DrawingNode {
    DxfVertexNode* nextVertex;  // of the same polyline; closed: the last points to the first
    DxfPoint point;
    double startWidth, endWidth, bulge;
    // Groups 71 to 74 of a polyface mesh's face record: its corners' vertex numbers (from 1; a
    // negative one begins an edge that is not drawn), 0 when not given.
    int16_t faceVertices[4];
};
struct DxfInsertNode : DrawingNode {
    DrawingNode* blockEntities;  // after resolution
    DxfPoint insert;
    double xScale, yScale, zScale;
    DxfPoint base;  // copied at resolution
    double rotation, columnSpacing, rowSpacing;
    int16_t columns, rows;
    char* blockName;  // owned until resolution, then none
    DxfPoint normal;
};
struct DxfFaceNode : DrawingNode {
    DxfPoint corner[4];
};
struct DxfBlockNode : DrawingNode {
    DrawingNode* entities;
    DxfPoint base;
    char* name;  // owned
};
struct DxfPointNode : DrawingNode {
    DxfPoint point;
    double angle, size;
    int16_t mode;
};
struct DxfLayerNode : DrawingNode {
    char* name;  // owned
};
// Information point: data is a sequence of doubles; a text is its length followed by one
// double per byte: name, H text, A text, E entries (number, text), P entries (a, b, two texts).
struct DxfInfoPointNode : DrawingNode {
    DxfPoint insert;
    int16_t s, eCount, pCount, dataCount;
    double* data;  // owned
};
struct DxfInfoRecordNode : DrawingNode {  // kinds 17 and 18
    int16_t n;
    DxfPoint k;
    int16_t s;
    double wn[3];
};
struct DxfLtypeNode : DrawingNode {
    char* name;         // owned
    char* description;  // owned
    double totalLength;
    double* dashes;  // owned
    int16_t alignment, dashCount;
};

// One DXF group. The value's form follows the code's class ((code % 100) / 10).
struct DxfGroup {
    DxfGroup* next;
    int16_t code;
    union {
        char* text;  // class 0 (owned)
        struct {
            int16_t length;
            unsigned char* bytes;  // owned
        } chunk;                   // code 1004
        double real;               // classes 4, 5 and codes 38, 39
        DxfPoint point;            // classes 1 to 3, merged
        int16_t i16;               // classes 6, 7
        int32_t i32;               // class 9, code 1071
    } value;
};

// Input/output flags.
namespace dio {
enum : uint16_t { Writing = 0x1, Binary = 0x2, Error = 0x4, Waiting = 0x8, InBlock = 0x20, InPolyline = 0x40 };
}  // namespace dio

// Flag word bits the library reads.
namespace dfw {
enum : uint16_t { MapAttributes = 0x8, LayerMapping = 0x10 };
}  // namespace dfw

struct DrawingDocument {
    DrawingNode* tables;    // LAYER (14) and LTYPE (100) records
    DrawingNode* blocks;    // BLOCK (10) nodes
    DrawingNode* entities;  // drawing entities
    DrawingNode** appendPos;
    DrawingNode* lastLayer;
    DrawingNode* lastLineType;
    DxfVertexNode* firstVertex;
    DxfVertexNode* lastVertex;
    DxfGroup* groups;
    DxfPoint extMin, extMax;
    DxfPoint partMin, partMax;        // current part, in its rotated frame
    DxfPoint logicalMin, logicalMax;  // all parts, in the logical placement's frame
    DxfPoint partPosition;
    DxfPoint logicalOrigin;
    double logicalCos, logicalSin;
    double partAngle;
    double partCos, partSin;
    double pointSize;
    double polyStartWidth, polyEndWidth;
    double importScale;
    FILE* file;
    int16_t fillMode, attMode, pointMode;
    uint16_t ioFlags;
    int16_t decimals;  // negative: binary DXF
    int16_t layerCount;
    int16_t currentColour;
    int16_t currentPolyFlags;
    DxfGroup groupBuffer;
    uint8_t currentLineTypeCode;
    // Owned by the host (the viewer's drawing transform, the generator's 4x4 matrix).
    alignas(16) unsigned char hostRecord[256];
    uint16_t flagWord;
    DxfPoint viewMin, viewMax;
    int16_t colourTable[10];
    const char* lineTypeNames[8];
    const char* layerNames[5];
    const char* defaultLayerName;
};

extern "C" {
// Frees the three node lists and resets list heads, caches, group list and buffer. Returns 1.
TESSARON_API int32_t DxfClearFile(DrawingDocument* doc);
// Clears the DXF-origin flag.
TESSARON_API void ResetKindOfGeo();
// Reads a DXF file (ASCII or binary; comments and a UTF-8 byte-order mark may come first);
// extents the header does not give, or gives empty, are those of the entities read. ELLIPSE and
// SPLINE become chains of arcs and lines within a tolerance of the curve, a DIMENSION a reference
// of its block, the attributes of a block reference their texts. 0 read (or not DXF), 1 cannot
// open, 2 bad hex chunk, 3 refused, reading stopped there (DxfReadMessage says why): a group code
// or number that does not read whole ("1,5", "0x10"), a real number not finite or beyond a
// double's range, a file cut short inside a group, a UTF-16 file, a block reference of fewer
// than one column or row, a curve whose data make none.
TESSARON_API int32_t DxfReadFile(DrawingDocument* doc, const char* path);
// Why the last DxfReadFile stopped with status 3: what was refused and where (the line, or the
// byte of a binary file); empty after any other read.
TESSARON_API const char* DxfReadMessage(void);
// The kinds of entity the last DxfReadFile left out of the drawing (its own entities and the
// blocks it refers to), with their counts: "2 MTEXT, 1 HATCH"; empty when it left none out.
TESSARON_API const char* DxfReadLeftOut(void);
// Where the last DxfReadFile found the first SPLINE of the drawing (its own entities and the
// blocks it refers to) whose curve does not lie in one plane ("line 12: the curve of a
// SPLINE is not planar"), which a 2D drawing cannot show; empty when there is none. The curve is
// read all the same (as arcs of its planes and lines), for a host that takes it into a model.
TESSARON_API const char* DxfReadNotPlanar(void);
// Replaces each block reference (INSERT) of the entity list by copies of its block's entities
// placed as the reference places them: base point, scales, rotation, plane, columns and rows,
// references inside the block in turn (at most 1000 deep). Attributes "by block" take the
// reference's; the drawing's extents widen to hold the entities made. Null when done; else why a
// reference cannot be expanded (a block not defined or referring to itself, the model space
// referred to, references nested too deep, arcs scaled unevenly, too many entities), the
// document unchanged. The text lives until the next call.
TESSARON_API const char* DxfExpandInserts(DrawingDocument* doc);
// Writes the document as DXF R12: 0 written, 1 not opened or incomplete.
TESSARON_API int32_t DxfWriteFile(DrawingDocument* doc, const char* path);
// Reads a slide: type 2 binary AutoCAD slide, 1 text vector format.
// 0 read, 1 not a slide or unknown type, 2 cannot open, 3 out of memory (text format).
TESSARON_API int32_t DxfReadSlideFile(DrawingDocument* doc, const char* path, int32_t type);
}
