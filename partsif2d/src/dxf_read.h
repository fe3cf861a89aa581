// The DXF reader's state and the pieces its source files share: the groups of an entity, the
// plane of its points, and the reader itself (sections and groups, entities, curves, blocks and
// messages live in dxf_read_*.cpp; the file's kind and the read's end in dxf_reader.cpp).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tessaron/dxf_ocs.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_curves.h"
#include "tessaron/internal/dxf_group.h"
#include "tessaron/internal/dxf_info.h"
#include "tessaron/internal/dxf_input.h"

namespace tsdoc::dxfread {

// Whether a coordinate given (not kDxfUnset) lies beyond what a drawing holds.
inline bool beyondReach(const DxfPoint& p) {
    auto far = [](double v) { return v != kDxfUnset && std::fabs(v) > kDxfMostCoordinate; };
    return far(p.x) || far(p.y) || far(p.z);
}

// The groups of one entity object that the handlers use; a later group of a code overwrites an
// earlier one.
struct Fields {
    DxfGroup* text1 = nullptr;
    DxfGroup* text2 = nullptr;
    const char* lineType = nullptr;
    const char* layer = nullptr;
    DxfPoint p[4] = {};
    bool hasP[4] = {};
    double r[20] = {};  // codes 40..59
    bool hasR[20] = {};
    int16_t i[20] = {};  // codes 60..79
    bool hasI[20] = {};
    int32_t count90 = 0;
    bool has90 = false;
    DxfPoint extrusion = {0, 0, 1};  // group 210
    double elevation = 0;            // group 38
    bool has38 = false;

    explicit Fields(DxfGroup* list) {
        for (DxfGroup* g = list; g; g = g->next) {
            int c = g->code;
            if (c == 1)
                text1 = g;
            else if (c == 2)
                text2 = g;
            else if (c == 6)
                lineType = g->value.text;
            else if (c == 8)
                layer = g->value.text;
            else if (c >= 10 && c <= 13)
                p[c - 10] = g->value.point, hasP[c - 10] = true;
            else if (c >= 40 && c <= 59)
                r[c - 40] = g->value.real, hasR[c - 40] = true;
            else if (c >= 60 && c <= 79)
                i[c - 60] = g->value.i16, hasI[c - 60] = true;
            else if (c == 90)
                count90 = g->value.i32, has90 = true;
            else if (c == 210)
                extrusion = g->value.point;
            else if (c == 38)
                elevation = g->value.real, has38 = true;
        }
    }
    double real(int code, double dflt = 0) const { return hasR[code - 40] ? r[code - 40] : dflt; }
    int16_t integer(int code, int16_t dflt = 0) const { return hasI[code - 60] ? i[code - 60] : dflt; }
    bool has(int code) const { return hasI[code - 60]; }
    // A point of codes 10 to 13 has a coordinate beyond kDxfMostCoordinate.
    bool far() const {
        for (int k = 0; k < 4; ++k)
            if (hasP[k] && beyondReach(p[k])) return true;
        return false;
    }
    DxfPoint point(int code) const {
        return hasP[code - 10] ? p[code - 10] : DxfPoint{kDxfUnset, kDxfUnset, kDxfUnset};
    }
};

// Takes over the text of a group (the group keeps none); "" when there is no group.
char* takeText(DxfGroup* g);
// The name of an object (its group 0, or 9 for a header variable); "" when it has none.
const char* objectName(const DxfGroup* list);
// The text of the object's first group of `code`; nullptr when it has none.
const char* groupText(const DxfGroup* list, int code);

// Where the points of an entity's plane (its extrusion direction's coordinate system) go in the
// document: see ocs::Plane. An entity of the world's plane keeps its points as read, coordinates
// the file did not give too.
class Placed {
public:
    explicit Placed(DxfPoint extrusion)
        : plane_(ocs::planeOf(extrusion)),
          axes_(plane_ == ocs::Plane::Tilted ? ocs::axesOf(extrusion) : ocs::Axes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}) {}
    ocs::Plane plane() const { return plane_; }
    bool mirrored() const { return plane_ == ocs::Plane::MirroredZ; }
    DxfPoint point(DxfPoint p) const {
        switch (plane_) {
        case ocs::Plane::WorldZ: break;
        case ocs::Plane::MirroredZ:
            if (p.x != kDxfUnset) p.x = -p.x;
            if (p.z != kDxfUnset) p.z = -p.z;
            break;
        case ocs::Plane::Tilted: return ocs::toWorld(axes_, ocs::given(p));
        }
        return p;
    }
    // A point of the plane at the elevation when the plane is not the world's (whose points
    // keep the coordinate they were read with).
    DxfPoint point(DxfPoint p, double elevation) const {
        if (plane_ != ocs::Plane::WorldZ) p.z = elevation;
        return point(p);
    }
    // A direction of the plane in the world.
    DxfPoint direction(DxfPoint v) const { return ocs::toWorld(axes_, v); }
    DxfPoint normal() const { return plane_ == ocs::Plane::Tilted ? axes_.z : DxfPoint{0, 0, 0}; }
    // The plane's axes: the world's unless the plane is tilted.
    const ocs::Axes& axes() const { return axes_; }
    // An arc's angles (radians) as read, counter-clockwise about the plane's normal, as the
    // node holds them: a mirrored arc runs from pi - end to pi - start.
    // `halfTurn` is 180 for degrees, pi for radians.
    void angles(double start, double end, double& nodeStart, double& nodeEnd, double halfTurn) const {
        nodeStart = mirrored() ? halfTurn - end : start;
        nodeEnd = mirrored() ? halfTurn - start : end;
    }

private:
    ocs::Plane plane_;
    ocs::Axes axes_;
};

// Start and end point and box of an arc node whose centre, radius, angles and normal are set.

void placeArcEnds(DxfArcNode* a, const Placed& at);

// The refusal of the last read, empty when there was none.

std::string& lastReadMessage();
// The kinds of entity the last read left out of the drawing, with their counts.

std::string& lastLeftOut();
// Where the last read found the first curve of the drawing that does not lie in one plane.
std::string& lastNotPlanar();
// The arcs and lines a read may cut its curves into: a share for the file's every byte.
size_t pieceBudget(FILE* file);

// A layout's block ("*Paper_Space", "*Paper_Space0", ...; R12 also "$PAPER_SPACE").
bool isLayoutBlock(const char* name);

// The kinds of entity object the reader tells apart; Silent: an entity that draws nothing itself
// (an attribute's definition, whose block references carry the attributes; a paper-space
// viewport); Other: any kind the reader leaves out.
enum class EntityKind : uint8_t {
    Other,
    Silent,
    EndBlock,
    EndSection,
    Line,
    Circle,
    Arc,
    Trace,
    Face,
    Polyline,
    Vertex,
    Seqend,
    Text,
    Attrib,
    Insert,
    Dimension,
    Ellipse,
    Spline,
    Point,
    LwPolyline
};
EntityKind entityKindOf(std::string_view name);

class Reader {
public:
    // `wideCodes`: a binary file of release 13 on, whose group codes take two bytes.
    Reader(DrawingDocument* doc, FILE* file, bool binary, bool wideCodes = false)
        : d_(doc), in_(file, static_cast<uint64_t>(std::ftell(file))), binary_(binary), wideCodes_(wideCodes),
          piecesLeft_(pieceBudget(file)) {}
    ~Reader() { freeGroups(spare_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    void run();
    int status() const { return status_; }

private:
    int readGroup();
    DxfGroup* readObject();
    void addToObject(DxfGroup**& tail, DxfGroup* g);
    double scaled(double v) const { return v * d_->importScale; }
    DxfPoint scaled(DxfPoint p) const;

    bool section(DxfGroup* obj);
    void header();
    void tables();
    void layerEntry(DxfGroup* obj);
    bool blocks();
    bool entity(DxfGroup* obj);  // false: the level ends
    void resolveInserts(DrawingNode* list, const std::unordered_map<std::string_view, DxfBlockNode*>& byName);
    void viewWindow();

    void commonStep(DrawingNode* n, const Fields& f, bool withLineType, bool mapped = true);
    // The row of a line type's name (findLineTypeRow), remembered for the names met before.
    const LineTypeRow* lineTypeRow(const char* name);
    void lwpolyline(DxfGroup* obj, const Fields& f);
    void trace(const Fields& f);
    void face(const Fields& f);
    static bool level(const DxfPoint (&corner)[4]);
    void point(const Fields& f);
    void polyline(const Fields& f);
    void vertex(const Fields& f);
    void seqend();
    bool paperSpace(std::string_view name, EntityKind kind, const Fields& f);  // true: the entity is left out
    void text(const Fields& f, uint8_t kind, bool attrib);
    void insert(const Fields& f, bool dimension);
    void ellipse(const Fields& f);
    void spline(DxfGroup* obj, const Fields& f);
    void pieces(const std::vector<CurvePiece>& chain, const Fields& f);
    // Bounds of what a read makes (dxf_read_bounds.cpp): the pieces the next curve may take, and
    // what it took of them; the refusal of a curve that takes more, and of an entity beyond the
    // coordinates a drawing holds; the first curve of each block (none: the drawing's own) that
    // is not planar, and the first of those the drawing draws.
    size_t piecesForCurve() const { return std::min(kDxfMostPieces, piecesLeft_); }
    void tookPieces(size_t n) { piecesLeft_ -= std::min(n, piecesLeft_); }
    std::string tooManyPieces(std::string why, size_t chainSize, size_t most) const;
    void refuseBeyondReach(std::string_view name);
    void notPlanar() { notPlanar_.try_emplace(d_->ioFlags & dio::InBlock ? block_ : nullptr, objectWhere()); }
    std::string notPlanarInDrawing(const std::unordered_map<std::string_view, DxfBlockNode*>& byName) const;
    void leaveOut(std::string name) { ++leftOut_[d_->ioFlags & dio::InBlock ? block_ : nullptr][std::move(name)]; }
    void dropUnresolvedDimensions(DrawingNode** list);
    std::string leftOutOfDrawing(const std::unordered_map<std::string_view, DxfBlockNode*>& byName) const;
    // Walks the blocks that the drawing's own entities refer to, directly or through other blocks
    // (before the references are resolved), each once and none already in `seen`: `visit` gets
    // each block reference with its block (null when the drawing has no such block) and ends the
    // walk by returning true.
    void walkReferredBlocks(const std::unordered_map<std::string_view, DxfBlockNode*>& byName,
                            std::unordered_set<const DxfBlockNode*>& seen,
                            const std::function<bool(const DrawingNode*, const DxfBlockNode*)>& visit) const;
    // Stops the read: the object being read cannot be taken, for the reason given.
    void refuse(const std::string& why);
    std::string objectWhere() const { return (binary_ ? "byte " : "line ") + std::to_string(objectAt_); }

    DrawingDocument* d_;
    ByteSource in_;
    bool binary_;
    bool wideCodes_;
    // The object "EOF" was read: the file ends there, whatever bytes follow.
    bool atEof_ = false;
    int status_ = 0;
    GroupFault fault_;  // of the group being read (one object for every group: none is made each time)
    bool malformed_ = false;
    InfoCollector info_;
    std::string lastEnd_;  // name of the object that ended the last entity level
    // Where the group waiting in the buffer and the object being read begin (line or byte).
    uint64_t bufferAt_ = 0, objectAt_ = 0;
    // The attributes (ATTRIB ... SEQEND) of the last block reference follow.
    bool attribsFollow_ = false;
    bool attModeRead_ = false;
    // The block being read is a layout's (paper space); the vertices or attributes of an entity
    // of paper space follow.
    bool inLayout_ = false, paperFollows_ = false;
    // Kinds of entity not taken, with their counts, by the block they stand in (none: the
    // drawing's own entities).
    DxfBlockNode* block_ = nullptr;
    std::map<const DxfBlockNode*, std::map<std::string, int>> leftOut_;
    std::map<const DxfBlockNode*, std::string> notPlanar_;
    size_t piecesLeft_;
    std::vector<std::pair<std::string, const LineTypeRow*>> lineTypeRows_;
    // DIMENSION nodes: their blocks are drawn where they stand, not from their base point.
    std::unordered_set<const DrawingNode*> dimensions_;
    // The plane and elevation of the POLYLINE being read; its vertices lie in that plane unless
    // it is a 3D polyline or a mesh (whose vertices are world points).
    Placed polyPlane_{DxfPoint{0, 0, 1}};
    double polyElevation_ = 0;
    // Point groups of the object being read, per point code, for merging coordinates.
    struct Track {
        int code = 0;
        std::vector<DxfGroup*> points;
        size_t next[3] = {};
    };
    std::vector<Track> tracks_;
    size_t tracksUsed_ = 0;  // the tracks of the object being read: the first ones
    // Groups of earlier objects and room for their texts, kept for the next ones.
    DxfGroup* spare_ = nullptr;
    TextBlocks texts_;
    DxfGroup* takeGroup();
    void recycle(DxfGroup* g);
};

inline DxfPoint Reader::scaled(DxfPoint p) const {
    double s = d_->importScale;
    // A coordinate that the file did not give stays unset.
    if (p.x != kDxfUnset) p.x *= s;
    if (p.y != kDxfUnset) p.y *= s;
    if (p.z != kDxfUnset) p.z *= s;
    return p;
}

}  // namespace tsdoc::dxfread
