// DXF reader: ASCII and binary DXF into the drawing document.
#include "tessaron/internal/dxf_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <string_view>
#include <strings.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "meru/fs.h"
#include "meru/trace.h"
#include "tessaron/dxf_ocs.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_curves.h"
#include "tessaron/internal/dxf_group.h"
#include "tessaron/internal/dxf_info.h"
#include "tessaron/internal/dxf_input.h"

namespace tsdoc {
namespace {

constexpr double kSmallBulge = 0.01745506492822;
// An LWPOLYLINE segment whose bulge is smaller is straight.
constexpr double kNoBulge = 1e-9;
constexpr uint64_t kBinaryHeadSize = 22;

// Line-type index of a line-type code.
uint8_t lineTypeIndexOf(uint8_t code) {
    switch (code) {
    case 2: return 1;
    case 1: return 3;
    case 3: return 4;
    case 4: return 5;
    default: return 0;
    }
}
constexpr uint8_t kPenList[8] = {3, 1, 5, 4, 6, 2, 0, 7};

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
    DxfPoint point(int code) const {
        return hasP[code - 10] ? p[code - 10] : DxfPoint{kDxfUnset, kDxfUnset, kDxfUnset};
    }
};

// Takes over the text of a group (the group keeps none); "" when there is no group.
char* takeText(DxfGroup* g) {
    if (!g || !g->value.text) return dupText("");
    char* t = g->value.text;
    g->value.text = nullptr;
    return t;
}

const char* objectName(const DxfGroup* list) {
    if (list && (list->code == 0 || list->code == 9) && list->value.text) return list->value.text;
    return "";
}

const char* groupText(const DxfGroup* list, int code) {
    for (; list; list = list->next)
        if (list->code == code) return list->value.text ? list->value.text : "";
    return nullptr;
}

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
void placeArcEnds(DxfArcNode* a, const Placed& at) {
    arcPoints(a);
    if (at.plane() != ocs::Plane::Tilted) return;
    a->start = ocs::onCircle(at.axes(), a->centre, a->radius, a->startAngle);
    a->end = ocs::onCircle(at.axes(), a->centre, a->radius, a->endAngle);
    ocs::circleBox(at.axes().z, a->centre, a->radius, a->boxMin, a->boxMax);
}

// The refusal of the last read, empty when there was none.
std::string& lastReadMessage() {
    static std::string message;
    return message;
}

// The kinds of entity the last read left out of the drawing, with their counts.
std::string& lastLeftOut() {
    static std::string text;
    return text;
}

// Entities that draw nothing themselves: an attribute's definition (its block references carry
// the attributes), a paper-space viewport.
bool drawsNothing(std::string_view name) { return name == "ATTDEF" || name == "VIEWPORT"; }

class Reader {
public:
    Reader(DrawingDocument* doc, FILE* file, bool binary)
        : d_(doc), in_(file, static_cast<uint64_t>(std::ftell(file))), binary_(binary) {}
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
    void lwpolyline(DxfGroup* obj, const Fields& f);
    void text(const Fields& f, uint8_t kind, bool attrib);
    void insert(const Fields& f, bool dimension);
    void ellipse(const Fields& f);
    void spline(DxfGroup* obj, const Fields& f);
    void pieces(const std::vector<CurvePiece>& chain, const Fields& f);
    void leaveOut(std::string name) { ++leftOut_[d_->ioFlags & dio::InBlock ? block_ : nullptr][std::move(name)]; }
    void dropUnresolvedDimensions(DrawingNode** list);
    std::string leftOutOfDrawing(const std::unordered_map<std::string_view, DxfBlockNode*>& byName) const;
    // Stops the read: the object being read cannot be taken, for the reason given.
    void refuse(const std::string& why);
    std::string objectWhere() const { return (binary_ ? "byte " : "line ") + std::to_string(objectAt_); }

    DrawingDocument* d_;
    ByteSource in_;
    bool binary_;
    int status_ = 0;
    bool malformed_ = false;
    InfoCollector info_;
    std::string lastEnd_;  // name of the object that ended the last entity level
    // Where the group waiting in the buffer and the object being read begin (line or byte).
    uint64_t bufferAt_ = 0, objectAt_ = 0;
    // The attributes (ATTRIB ... SEQEND) of the last block reference follow.
    bool attribsFollow_ = false;
    bool attModeRead_ = false;
    // Kinds of entity not taken, with their counts, by the block they stand in (none: the
    // drawing's own entities).
    DxfBlockNode* block_ = nullptr;
    std::map<const DxfBlockNode*, std::map<std::string, int>> leftOut_;
    // DIMENSION nodes: their blocks are drawn where they stand, not from their base point.
    std::unordered_set<const DrawingNode*> dimensions_;
    // The plane and elevation of the POLYLINE being read; its vertices lie in that plane unless
    // it is a 3D polyline or a mesh (whose vertices are world points).
    Placed polyPlane_{DxfPoint{0, 0, 1}};
    double polyElevation_ = 0;
    // Point groups of the object being read, per point code, for merging coordinates.
    struct Track {
        int code;
        std::vector<DxfGroup*> points;
        size_t next[3];
    };
    std::vector<Track> tracks_;
    // Groups of earlier objects, kept for the next ones.
    DxfGroup* spare_ = nullptr;
    DxfGroup* takeGroup();
    void recycle(DxfGroup* g);
};

DxfGroup* Reader::takeGroup() {
    DxfGroup* g = spare_;
    if (!g) return newGroup();
    spare_ = g->next;
    return g;
}

void Reader::recycle(DxfGroup* g) {
    freeGroupValue(g);
    g->next = spare_;
    spare_ = g;
}

DxfPoint Reader::scaled(DxfPoint p) const {
    double s = d_->importScale;
    // A coordinate that the file did not give stays unset.
    if (p.x != kDxfUnset) p.x *= s;
    if (p.y != kDxfUnset) p.y *= s;
    if (p.z != kDxfUnset) p.z *= s;
    return p;
}

void Reader::refuse(const std::string& why) {
    if (status_ == 0) {
        status_ = kStatusBadNumber;
        lastReadMessage() = objectWhere() + ": " + why;
        meru::trace::printf("DXF: %s", lastReadMessage().c_str());
    }
    d_->ioFlags |= dio::Error;
    d_->ioFlags &= static_cast<uint16_t>(~dio::Waiting);
    freeGroupValue(&d_->groupBuffer);
}

int Reader::readGroup() {
    if (d_->ioFlags & dio::Error) return kGroupStopped;
    bufferAt_ = binary_ ? in_.offset() : in_.lineNumber() + 1;
    DxfGroup* g = &d_->groupBuffer;
    std::memset(g, 0, sizeof *g);
    GroupFault fault;
    int r = binary_ ? readBinaryGroup(in_, g, fault) : readAsciiGroup(in_, g, fault);
    if (fault.status != 0) {
        status_ = fault.status;
        if (!fault.message.empty()) {
            lastReadMessage() = fault.message;
            meru::trace::printf("DXF: %s", fault.message.c_str());
        }
    }
    if (r != kGroupRead) {
        if (r != kGroupStopped) malformed_ = true;
        freeGroupValue(g);
        d_->ioFlags |= dio::Error;
        d_->ioFlags &= static_cast<uint16_t>(~dio::Waiting);
        return r;
    }
    d_->ioFlags |= dio::Waiting;
    return r;
}

void Reader::addToObject(DxfGroup**& tail, DxfGroup* g) {
    if (groupClass(g->code) == GroupClass::Point) {
        int axis;
        int code = pointCode(g->code, &axis);
        double v = g->value.real;
        Track* t = nullptr;
        for (Track& tr : tracks_)
            if (tr.code == code) t = &tr;
        if (!t) {
            tracks_.push_back(Track{code, {}, {0, 0, 0}});
            t = &tracks_.back();
        }
        size_t& k = t->next[axis];
        while (k < t->points.size()) {
            double* c = &t->points[k]->value.point.x + axis;
            if (*c == kDxfUnset) {
                *c = v;
                recycle(g);
                return;
            }
            ++k;
        }
        g->code = static_cast<int16_t>(code);
        g->value.point = {kDxfUnset, kDxfUnset, kDxfUnset};
        (&g->value.point.x)[axis] = v;
        t->points.push_back(g);
    }
    *tail = g;
    tail = &g->next;
}

DxfGroup* Reader::readObject() {
    while (DxfGroup* g = d_->groups) {
        d_->groups = g->next;
        recycle(g);
    }
    tracks_.clear();
    if (!(d_->ioFlags & dio::Waiting) && readGroup() != kGroupRead) return nullptr;
    DxfGroup* head = nullptr;
    DxfGroup** tail = &head;
    for (;;) {
        d_->ioFlags &= static_cast<uint16_t>(~dio::Waiting);
        DxfGroup* g = takeGroup();
        if (!g) {
            freeGroupValue(&d_->groupBuffer);
            d_->ioFlags |= dio::Error;
            break;
        }
        *g = d_->groupBuffer;
        g->next = nullptr;
        if (!head && g->code != 999) objectAt_ = bufferAt_;
        std::memset(&d_->groupBuffer, 0, sizeof d_->groupBuffer);
        if (g->code == 999) {
            std::string_view text = g->value.text ? g->value.text : "";
            info_.comment(text);
            meru::trace::printf("\n%.*s\n", static_cast<int>(text.size()), text.data());
            recycle(g);
        } else {
            addToObject(tail, g);
        }
        if (readGroup() != kGroupRead) break;
        int code = d_->groupBuffer.code;
        if (head && (code == 0 || code == 9)) break;
    }
    d_->groups = head;
    // An object cut short by a malformed group is dropped: reading ends before it.
    return malformed_ ? nullptr : head;
}

void Reader::commonStep(DrawingNode* n, const Fields& f, bool withLineType, bool mapped) {
    if (f.layer) n->layer = findLayer(d_, f.layer);
    if (f.has(62)) n->colour = f.integer(62);
    bool inBlock = d_->ioFlags & dio::InBlock;
    const DrawingNode* layer = n->layer;
    bool blockLayer0 = inBlock && layer && std::strcmp(recordName(layer), "0") == 0;
    if (n->colour == 256) n->colour = layer ? (blockLayer0 ? 0 : layer->colour) : (inBlock ? 0 : 8);
    if (withLineType) {
        uint8_t code = dl::Continuous;
        if (f.lineType) {
            const LineTypeRow* row = findLineTypeRow(f.lineType);
            code = row ? row->code : uint8_t{dl::Continuous};
        } else if (!(d_->flagWord & dfw::MapAttributes)) {
            if (layer)
                code = blockLayer0 ? uint8_t{dl::ByBlock} : layer->lineTypeCode;
            else if (inBlock)
                code = dl::ByBlock;
        }
        n->lineTypeCode = code;
        n->lineTypeIndex = lineTypeIndexOf(code);
    }
    if ((d_->flagWord & dfw::MapAttributes) && mapped) {
        const LineTypeRow* row = n->lineTypeCode == dl::ByBlock ? nullptr : lineTypeRowOfCode(n->lineTypeCode);
        int layerAttr = n->colour == 1 ? 2 : n->colour == 2 ? 3 : 1;
        DxfMapAttributes(d_, n, 1, row ? row->font : 1, layerAttr);
    } else {
        n->penIndex = n->colour == 0 ? 0 : kPenList[n->penIndex % 8];
        n->layerIndex = 0;
    }
}

bool Reader::section(DxfGroup* obj) {
    const char* name = groupText(obj, 2);
    std::string_view s = name ? name : "";
    if (s == "HEADER")
        header();
    else if (s == "TABLES")
        tables();
    else if (s == "BLOCKS")
        return blocks();
    else if (s == "ENTITIES") {
        d_->appendPos = endOf(&d_->entities);
        while (DxfGroup* o = readObject())
            if (!entity(o)) break;
    } else if (s == "ENDSEC")
        return false;
    return true;
}

void Reader::header() {
    while (DxfGroup* obj = readObject()) {
        std::string_view name = objectName(obj);
        if (name == "ENDSEC") return;
        Fields f(obj);
        if (name == "$EXTMAX" && f.hasP[0])
            d_->extMax = scaled(f.p[0]);
        else if (name == "$EXTMIN" && f.hasP[0])
            d_->extMin = scaled(f.p[0]);
        else if (name == "$FILLMODE")
            d_->fillMode = f.integer(70);
        else if (name == "$ATTMODE")
            d_->attMode = f.integer(70), attModeRead_ = true;
        else if (name == "$PDMODE")
            d_->pointMode = f.integer(70);
        else if (name == "$PDSIZE")
            d_->pointSize = f.real(40);
    }
}

void Reader::tables() {
    static constexpr std::string_view kTables[] = {"LTYPE", "LAYER", "STYLE", "VIEW",
                                                   "UCS",   "VPORT", "APPID", "DIMSTYLE"};
    d_->appendPos = endOf(&d_->tables);
    while (DxfGroup* obj = readObject()) {
        std::string_view name = objectName(obj);
        if (name == "ENDSEC") return;
        const char* table = groupText(obj, 2);
        if (name != "TABLE" || !table || std::find(std::begin(kTables), std::end(kTables), table) == std::end(kTables))
            continue;
        while (DxfGroup* entry = readObject()) {
            std::string_view e = objectName(entry);
            if (e == "ENDTAB") break;
            if (e == "LAYER") layerEntry(entry);
        }
    }
}

void Reader::layerEntry(DxfGroup* obj) {
    Fields f(obj);
    auto* layer = append<DxfLayerNode>(d_, dk::Layer);
    if (!layer) return;
    layer->name = f.text2 ? takeText(f.text2) : dupText("0");
    if (f.has(70)) layer->flags = static_cast<uint16_t>(f.integer(70));
    f.layer = nullptr;  // a record lies on no layer
    commonStep(layer, f, true, false);
    ++d_->layerCount;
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
        d_->ioFlags |= dio::InBlock;
        d_->appendPos = &block->entities;
        lastEnd_.clear();
        while (DxfGroup* o = readObject())
            if (!entity(o)) break;
        d_->ioFlags &= static_cast<uint16_t>(~dio::InBlock);
        d_->appendPos = endOf(&block->next);
        // A block without ENDBLK ends the section with it.
        if (lastEnd_ == "ENDSEC") return true;
    }
    return true;
}

// A TEXT or ATTRIB node (`kind`) of a TEXT or ATTRIB object (`attrib`); an ATTRIB of a block
// reference drawn as a TEXT keeps its alignment point.
void Reader::text(const Fields& f, uint8_t kind, bool attrib) {
    auto* t = append<DxfTextNode>(d_, kind);
    if (!t) return;
    const Placed at(f.extrusion);
    t->text = takeText(f.text1);
    t->insert = at.point(scaled(f.point(10)));
    t->corner = t->insert;
    t->align = (kind == dk::Text && f.hasP[1]) ? at.point(scaled(f.p[1])) : t->insert;
    t->height = scaled(f.real(40));
    t->widthFactor = f.real(41, 1.0);
    t->rotation = f.real(50);
    t->oblique = f.real(51);
    t->genFlags = f.integer(71);
    if (at.mirrored()) {
        // Seen from the other side the text runs the other way and stands upside down.
        t->rotation = 180 - t->rotation;
        t->genFlags ^= 4;
    } else if (at.plane() == ocs::Plane::Tilted) {
        const double r = dxfRadians(t->rotation);
        const DxfPoint way = at.direction({std::cos(r), std::sin(r), 0});
        t->rotation = dxfDegrees(std::atan2(way.y, way.x));
    }
    t->hJust = f.integer(72);
    t->vJust = f.integer(attrib ? 74 : 73);
    t->length = static_cast<int16_t>(std::min<size_t>(t->text ? std::strlen(t->text) : 0, 32767));
    if (kind == dk::Attrib) {
        t->flags = static_cast<uint16_t>(f.integer(70));
        if (d_->attMode == 0) t->flags = 1;
    }
    t->lineTypeCode = dl::Continuous;
    commonStep(t, f, false);
}

// One LINE node a straight segment and one ARC node a bulged one, in the polyline's plane at
// its elevation (group 38).
void Reader::lwpolyline(DxfGroup* obj, const Fields& f) {
    struct Vertex {
        DxfPoint p;
        double bulge;
    };
    std::vector<Vertex> v;
    bool counting = false;
    int32_t count = 0;
    for (DxfGroup* g = obj; g; g = g->next) {
        if (g->code == 90) {
            counting = true;
            count = std::max<int32_t>(g->value.i32, 0);
            v.reserve(std::min<int32_t>(count, 1 << 20));
        } else if (g->code == 10 && counting && static_cast<int32_t>(v.size()) < count) {
            v.push_back({scaled(g->value.point), 0});
        } else if (g->code == 42 && !v.empty()) {
            v.back().bulge = g->value.real;  // the bulge of the segment from the last vertex
        }
    }
    if (v.size() < 2) return;
    const Placed at(f.extrusion);
    const double elevation = scaled(f.elevation);
    auto point = [&](DxfPoint p) {
        if (f.has38) p.z = elevation;
        return at.point(p, elevation);
    };
    bool closed = f.integer(70) & 1;
    size_t segments = closed ? v.size() : v.size() - 1;
    for (size_t k = 0; k < segments; ++k) {
        const DxfPoint p = v[k].p, q = v[(k + 1) % v.size()].p;
        const double bulge = v[k].bulge;
        if (std::fabs(bulge) < kNoBulge || (p.x == q.x && p.y == q.y)) {
            auto* l = append<DxfLineNode>(d_, dk::Line);
            if (!l) continue;
            l->start = point(p);
            l->end = point(q);
            commonStep(l, f, true);
            continue;
        }
        auto* a = append<DxfArcNode>(d_, dk::Arc);
        if (!a) continue;
        const ocs::Arc2d arc = ocs::bulgeArc(p.x, p.y, q.x, q.y, bulge);
        a->centre = point({arc.cx, arc.cy, p.z});
        a->radius = arc.radius;
        at.angles(arc.start, arc.end, a->startAngle, a->endAngle, std::numbers::pi);
        a->normal = at.normal();
        commonStep(a, f, true);
        placeArcEnds(a, at);
    }
}

bool Reader::entity(DxfGroup* obj) {
    std::string_view name = objectName(obj);
    if (name == "ENDBLK" || name == "ENDSEC") {
        lastEnd_ = name;
        attribsFollow_ = false;
        return false;
    }
    Fields f(obj);
    if (attribsFollow_ && name != "ATTRIB") {
        // The attributes of a block reference end with a SEQEND of their own: no node.
        attribsFollow_ = false;
        if (name == "SEQEND") return true;
    }
    if (name == "LINE" || name == "3DLINE") {
        if (auto* l = append<DxfLineNode>(d_, dk::Line)) {
            l->start = scaled(f.point(10));
            l->end = scaled(f.point(11));
            commonStep(l, f, true);
        }
    } else if (name == "CIRCLE") {
        if (auto* c = append<DxfCircleNode>(d_, dk::Circle)) {
            const Placed at(f.extrusion);
            c->centre = at.point(scaled(f.point(10)));
            c->radius = scaled(f.real(40));
            c->normal = at.normal();
            ocs::circleBox(at.axes().z, c->centre, c->radius, c->boxMin, c->boxMax);
            commonStep(c, f, true);
        }
    } else if (name == "ARC") {
        if (auto* a = append<DxfArcNode>(d_, dk::Arc)) {
            const Placed at(f.extrusion);
            a->centre = at.point(scaled(f.point(10)));
            a->radius = scaled(f.real(40));
            double from, to;
            at.angles(f.real(50), f.real(51), from, to, 180);  // missing angles read as 0
            a->startAngle = dxfRadians(from);
            a->endAngle = dxfRadians(to);
            a->normal = at.normal();
            commonStep(a, f, true);
            placeArcEnds(a, at);
        }
    } else if (name == "TRACE" || name == "SOLID") {
        if (auto* t = append<DxfTraceNode>(d_, dk::Trace)) {
            const Placed at(f.extrusion);
            t->corner[0] = at.point(scaled(f.point(10)));
            t->corner[1] = at.point(scaled(f.point(11)));
            t->corner[2] = at.point(scaled(f.point(13)));
            t->corner[3] = at.point(scaled(f.point(12)));
            t->lineTypeCode = dl::Continuous;
            commonStep(t, f, false);
        }
    } else if (name == "3DFACE") {
        if (auto* t = append<DxfFaceNode>(d_, dk::Face3d)) {
            for (int k = 0; k < 4; ++k) t->corner[k] = scaled(f.point(10 + k));
            t->flags = static_cast<uint16_t>(f.integer(70));
            commonStep(t, f, false);
        }
    } else if (name == "POLYLINE") {
        if (auto* p = append<DxfPolylineNode>(d_, dk::Polyline)) {
            d_->polyStartWidth = scaled(f.real(40));
            d_->polyEndWidth = scaled(f.real(41));
            d_->currentPolyFlags = f.integer(70);
            p->polyFlags = p->flags = static_cast<uint16_t>(f.integer(70));
            // 3D polylines (8) and meshes (16, 64) give world points.
            polyPlane_ = Placed(p->polyFlags & (8 | 16 | 64) ? DxfPoint{0, 0, 1} : f.extrusion);
            polyElevation_ = scaled(ocs::given(f.point(10)).z);
            p->normal = polyPlane_.normal();
            commonStep(p, f, true);
            d_->currentColour = p->colour;
            d_->currentLineTypeCode = p->lineTypeCode;
            d_->firstVertex = d_->lastVertex = nullptr;
            d_->ioFlags |= dio::InPolyline;
        }
    } else if (name == "VERTEX") {
        if (auto* v = append<DxfVertexNode>(d_, dk::Vertex)) {
            const bool inPolyline = d_->ioFlags & dio::InPolyline;
            v->point = scaled(f.point(10));
            if (inPolyline) v->point = polyPlane_.point(v->point, polyElevation_);
            v->startWidth = f.hasR[0] ? scaled(f.r[0]) : d_->polyStartWidth;
            v->endWidth = f.hasR[1] ? scaled(f.r[1]) : d_->polyEndWidth;
            double bulge = f.real(42);
            if (inPolyline && polyPlane_.mirrored()) bulge = -bulge;  // the arc turns the other way
            v->bulge = std::fabs(bulge) <= kSmallBulge ? 0.0 : bulge;
            v->flags = static_cast<uint16_t>(f.integer(70));
            // Vertices outside a POLYLINE are kept as nodes but belong to no chain.
            if (d_->ioFlags & dio::InPolyline) {
                if (!d_->firstVertex) {
                    v->flags |= 0x400;
                    d_->firstVertex = v;
                }
                if (d_->lastVertex) d_->lastVertex->nextVertex = v;
                d_->lastVertex = v;
            }
        }
    } else if (name == "SEQEND") {
        append<DrawingNode>(d_, dk::Seqend);
        d_->currentLineTypeCode = dl::Continuous;
        d_->currentColour = 256;
        if ((d_->ioFlags & dio::InPolyline) && d_->lastVertex) {
            d_->lastVertex->flags |= 0x800;
            if (d_->currentPolyFlags & 1) d_->lastVertex->nextVertex = d_->firstVertex;
        }
        d_->ioFlags &= static_cast<uint16_t>(~dio::InPolyline);
        d_->firstVertex = d_->lastVertex = nullptr;
        polyPlane_ = Placed(DxfPoint{0, 0, 1});
    } else if (name == "TEXT") {
        text(f, dk::Text, false);
    } else if (name == "ATTRIB") {
        // An attribute of a block reference is drawn as its text unless it is invisible (flag
        // 1, or attributes off in the header); one that stands alone stays an ATTRIB node.
        const int mode = attModeRead_ ? d_->attMode : 1;
        const bool shown = mode == 2 || (mode == 1 && !(f.integer(70) & 1));
        if (!attribsFollow_)
            text(f, dk::Attrib, true);
        else if (shown)
            text(f, dk::Text, true);
    } else if (name == "INSERT" || name == "DIMENSION") {
        insert(f, name == "DIMENSION");
    } else if (name == "ELLIPSE") {
        ellipse(f);
    } else if (name == "SPLINE") {
        spline(obj, f);
    } else if (name == "POINT") {
        if (auto* p = append<DxfPointNode>(d_, dk::Point)) {
            p->point = scaled(f.point(10));
            p->angle = f.real(50);
            p->size = scaled(d_->pointSize);
            p->mode = d_->pointMode;
            commonStep(p, f, false);
        }
    } else if (name == "LWPOLYLINE") {
        lwpolyline(obj, f);
    } else if (!drawsNothing(name)) {
        leaveOut(std::string(name));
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

// The pieces of a curve as LINE and ARC nodes with the curve's layer, colour and line type.
void Reader::pieces(const std::vector<CurvePiece>& chain, const Fields& f) {
    for (const CurvePiece& p : chain) {
        if (!p.arc) {
            if (auto* l = append<DxfLineNode>(d_, dk::Line)) {
                l->start = p.from, l->end = p.to;
                commonStep(l, f, true);
            }
            continue;
        }
        auto* a = append<DxfArcNode>(d_, dk::Arc);
        if (!a) continue;
        const Placed at(p.normal);
        a->centre = p.centre;
        a->radius = p.radius;
        const ocs::Axes& axes = at.axes();
        auto angle = [&](DxfPoint q) {
            const DxfPoint d = ocs::sub(q, p.centre);
            return at.plane() == ocs::Plane::Tilted ? std::atan2(ocs::dot(d, axes.y), ocs::dot(d, axes.x))
                                                    : std::atan2(d.y, d.x);
        };
        // About -Z an arc runs counter-clockwise about Z from its end to its start.
        a->startAngle = angle(at.mirrored() ? p.to : p.from);
        a->endAngle = angle(at.mirrored() ? p.from : p.to);
        if (p.from.x == p.to.x && p.from.y == p.to.y && p.from.z == p.to.z)
            a->endAngle = a->startAngle + 2 * std::numbers::pi;
        a->normal = at.normal();
        commonStep(a, f, true);
        placeArcEnds(a, at);
    }
}

void Reader::ellipse(const Fields& f) {
    std::vector<CurvePiece> chain;
    bool full = false;
    std::string why;
    if (!ellipsePieces(scaled(ocs::given(f.point(10))), scaled(ocs::given(f.point(11))), f.real(40, 1.0), f.extrusion,
                       f.real(41, 0.0), f.real(42, 2 * std::numbers::pi), chain, full, why)) {
        refuse(why);
        return;
    }
    if (full && chain.size() == 1) {  // a circle
        if (auto* c = append<DxfCircleNode>(d_, dk::Circle)) {
            const Placed at(chain[0].normal);
            c->centre = chain[0].centre;
            c->radius = chain[0].radius;
            c->normal = at.normal();
            ocs::circleBox(at.axes().z, c->centre, c->radius, c->boxMin, c->boxMax);
            commonStep(c, f, true);
        }
        return;
    }
    pieces(chain, f);
}

void Reader::spline(DxfGroup* obj, const Fields& f) {
    std::vector<double> knots, weights;
    std::vector<DxfPoint> control;
    size_t fitPoints = 0;
    for (DxfGroup* g = obj; g; g = g->next) {
        if (g->code == 40)
            knots.push_back(g->value.real);
        else if (g->code == 41)
            weights.push_back(g->value.real);
        else if (g->code == 10)
            control.push_back(scaled(ocs::given(g->value.point)));
        else if (g->code == 11)
            ++fitPoints;
    }
    if (control.empty() && fitPoints > 0) {  // a curve through points, without its B-spline
        leaveOut("SPLINE given by fit points only");
        return;
    }
    std::vector<CurvePiece> chain;
    std::string why;
    if (!splinePieces(f.integer(71, 3), knots, control, weights, chain, why)) {
        refuse(why);
        return;
    }
    pieces(chain, f);
}

// A reference of the model space is one of the drawing itself: it stays unresolved, and the
// expansion refuses it by name.
bool namesModelSpace(const char* block) { return strcasecmp(block, "*Model_Space") == 0; }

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
    std::vector<const DrawingNode*> lists{d_->entities};
    while (!lists.empty()) {
        const DrawingNode* list = lists.back();
        lists.pop_back();
        for (const DrawingNode* n = list; n; n = n->next) {
            const char* name = n->kind == dk::Insert ? static_cast<const DxfInsertNode*>(n)->blockName : nullptr;
            auto it = name ? byName.find(name) : byName.end();
            if (it == byName.end() && name && dimensions_.contains(n)) ++total["DIMENSION without its block"];
            if (it == byName.end() || !seen.insert(it->second).second) continue;
            addOf(it->second);
            lists.push_back(it->second->entities);
        }
    }
    std::string text;
    for (const auto& [name, count] : total) text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + name;
    return text;
}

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
    viewWindow();
    freeGroups(d_->groups);
    d_->groups = nullptr;
    if (d_->ioFlags & dio::Waiting) freeGroupValue(&d_->groupBuffer);
    d_->ioFlags &= static_cast<uint16_t>(~(dio::Waiting | dio::InBlock | dio::InPolyline));
    d_->appendPos = endOf(&d_->entities);
    info_.emit(d_);
}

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

int readDxf(DrawingDocument* doc, FILE* file) {
    lastReadMessage().clear();
    lastLeftOut().clear();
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
        std::fseek(file, static_cast<long>(kBinaryHeadSize), SEEK_SET);
    } else if (looksUtf16(reinterpret_cast<const unsigned char*>(head), n)) {
        InfoCollector none;
        lastReadMessage() = "byte 0: the file is text of 16-bit characters (UTF-16); DXF is read as text of bytes";
        return kStatusBadNumber;
    } else if (looksAscii(head + bom, n - bom)) {
        std::fseek(file, static_cast<long>(bom), SEEK_SET);
    } else {
        InfoCollector none;
        return 0;
    }
    Reader reader(doc, file, binary);
    reader.run();
    return reader.status();
}

}  // namespace tsdoc

extern "C" TESSARON_API const char* DxfReadMessage() { return tsdoc::lastReadMessage().c_str(); }

extern "C" TESSARON_API const char* DxfReadLeftOut() { return tsdoc::lastLeftOut().c_str(); }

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
