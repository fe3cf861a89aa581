// DXF reader: the entities of the drawing and its blocks, as drawing nodes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "dxf_read.h"

namespace tsdoc::dxfread {
namespace {

constexpr double kSmallBulge = 0.01745506492822;
// How far the corners of a 3DFACE may differ in height, relative to its size, and still lie in
// a plane of the drawing's.
constexpr double kLevel = 1e-9;
// An LWPOLYLINE segment whose bulge is smaller is straight.
constexpr double kNoBulge = 1e-9;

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

}  // namespace

// Start and end point and box of an arc node whose centre, radius, angles and normal are set.
void placeArcEnds(DxfArcNode* a, const Placed& at) {
    arcPoints(a);
    if (at.plane() != ocs::Plane::Tilted) return;
    a->start = ocs::onCircle(at.axes(), a->centre, a->radius, a->startAngle);
    a->end = ocs::onCircle(at.axes(), a->centre, a->radius, a->endAngle);
    ocs::circleBox(at.axes().z, a->centre, a->radius, a->boxMin, a->boxMax);
}

const LineTypeRow* Reader::lineTypeRow(const char* name) {
    for (const auto& [known, row] : lineTypeRows_)
        if (known == name) return row;
    const LineTypeRow* row = findLineTypeRow(name);
    // A file names few line types: the first ones are kept.
    if (lineTypeRows_.size() < 64) lineTypeRows_.emplace_back(name, row);
    return row;
}

void Reader::commonStep(DrawingNode* n, const Fields& f, bool withLineType, bool mapped) {
    if (f.layer) n->layer = findLayer(d_, f.layer);
    if (f.has(62)) n->colour = f.integer(62);
    bool inBlock = d_->ioFlags & dio::InBlock;
    const DrawingNode* layer = n->layer;
    bool blockLayer0 = inBlock && layer && std::strcmp(recordName(layer), "0") == 0;
    // An off layer's colour is negative: its entities keep the colour itself.
    if (n->colour == 256) n->colour = layer ? (blockLayer0 ? 0 : std::abs(layer->colour)) : (inBlock ? 0 : 8);
    if (withLineType) {
        uint8_t code = dl::Continuous;
        if (f.lineType) {
            const LineTypeRow* row = lineTypeRow(f.lineType);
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

EntityKind entityKindOf(std::string_view name) {
    struct Named {
        std::string_view name;
        EntityKind kind;
    };
    // The kinds most files hold most of come first.
    static constexpr Named kKinds[] = {
        {"VERTEX", EntityKind::Vertex},     {"LINE", EntityKind::Line},
        {"ARC", EntityKind::Arc},           {"TEXT", EntityKind::Text},
        {"POLYLINE", EntityKind::Polyline}, {"SEQEND", EntityKind::Seqend},
        {"CIRCLE", EntityKind::Circle},     {"LWPOLYLINE", EntityKind::LwPolyline},
        {"INSERT", EntityKind::Insert},     {"ATTRIB", EntityKind::Attrib},
        {"SOLID", EntityKind::Trace},       {"POINT", EntityKind::Point},
        {"3DFACE", EntityKind::Face},       {"ENDBLK", EntityKind::EndBlock},
        {"ENDSEC", EntityKind::EndSection}, {"ELLIPSE", EntityKind::Ellipse},
        {"SPLINE", EntityKind::Spline},     {"DIMENSION", EntityKind::Dimension},
        {"TRACE", EntityKind::Trace},       {"3DLINE", EntityKind::Line},
        {"ATTDEF", EntityKind::Silent},     {"VIEWPORT", EntityKind::Silent},
    };
    for (const Named& k : kKinds)
        if (k.name.size() == name.size() && std::memcmp(k.name.data(), name.data(), name.size()) == 0) return k.kind;
    return EntityKind::Other;
}

bool Reader::entity(DxfGroup* obj) {
    std::string_view name = objectName(obj);
    const EntityKind kind = entityKindOf(name);
    if (kind == EntityKind::EndBlock || kind == EntityKind::EndSection) {
        lastEnd_ = name;
        attribsFollow_ = false;
        return false;
    }
    Fields f(obj);
    if (paperSpace(name, kind, f)) return true;
    if (f.far()) {
        refuseBeyondReach(name);
        return false;
    }
    if (attribsFollow_ && kind != EntityKind::Attrib) {
        // The attributes of a block reference end with a SEQEND of their own: no node.
        attribsFollow_ = false;
        if (kind == EntityKind::Seqend) return true;
    }
    switch (kind) {
    case EntityKind::Line:
        if (auto* l = append<DxfLineNode>(d_, dk::Line)) {
            l->start = scaled(f.point(10));
            l->end = scaled(f.point(11));
            commonStep(l, f, true);
        }
        break;
    case EntityKind::Circle:
        if (auto* c = append<DxfCircleNode>(d_, dk::Circle)) {
            const Placed at(f.extrusion);
            c->centre = at.point(scaled(f.point(10)));
            c->radius = scaled(f.real(40));
            c->normal = at.normal();
            ocs::circleBox(at.axes().z, c->centre, c->radius, c->boxMin, c->boxMax);
            commonStep(c, f, true);
        }
        break;
    case EntityKind::Arc:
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
        break;
    case EntityKind::Trace: trace(f); break;
    case EntityKind::Face: face(f); break;
    case EntityKind::Polyline: polyline(f); break;
    case EntityKind::Vertex: vertex(f); break;
    case EntityKind::Seqend: seqend(); break;
    case EntityKind::Text: text(f, dk::Text, false); break;
    case EntityKind::Attrib: {
        // An attribute of a block reference is drawn as its text unless it is invisible (flag
        // 1, or attributes off in the header); one that stands alone stays an ATTRIB node.
        const int mode = attModeRead_ ? d_->attMode : 1;
        const bool shown = mode == 2 || (mode == 1 && !(f.integer(70) & 1));
        if (!attribsFollow_)
            text(f, dk::Attrib, true);
        else if (shown)
            text(f, dk::Text, true);
        break;
    }
    case EntityKind::Insert:
    case EntityKind::Dimension: insert(f, kind == EntityKind::Dimension); break;
    case EntityKind::Ellipse: ellipse(f); break;
    case EntityKind::Spline: spline(obj, f); break;
    case EntityKind::Point: point(f); break;
    case EntityKind::LwPolyline: lwpolyline(obj, f); break;
    case EntityKind::Silent: break;
    case EntityKind::EndBlock:
    case EntityKind::EndSection:
    case EntityKind::Other: leaveOut(std::string(name)); break;
    }
    return true;
}

// Paper space (the layouts' sheets: entities of group 67 = 1, the layouts' blocks) is no part
// of the model's drawing: it is named as left out, with what follows its polylines and block
// references (vertices, attributes, their SEQEND).
// (Inline, as vertex: they run for every entity, entity() their only caller.)
inline bool Reader::paperSpace(std::string_view name, EntityKind kind, const Fields& f) {
    if (paperFollows_) {
        if (kind == EntityKind::Vertex || kind == EntityKind::Attrib) return true;
        paperFollows_ = false;
        if (kind == EntityKind::Seqend) return true;
    }
    if ((f.integer(67) != 1 && !inLayout_) || kind == EntityKind::Silent) return false;
    leaveOut("paper-space " + std::string(name));
    paperFollows_ = kind == EntityKind::Polyline || (kind == EntityKind::Insert && f.integer(66) == 1);
    return true;
}

// A corner that the file leaves out is the one before it (a triangle gives three).
DxfPoint cornerOr(const Fields& f, int code, DxfPoint before) { return f.hasP[code - 10] ? f.p[code - 10] : before; }

void Reader::trace(const Fields& f) {
    auto* t = append<DxfTraceNode>(d_, dk::Trace);
    if (!t) return;
    const Placed at(f.extrusion);
    const DxfPoint third = cornerOr(f, 12, f.point(11));
    t->corner[0] = at.point(scaled(f.point(10)));
    t->corner[1] = at.point(scaled(f.point(11)));
    t->corner[2] = at.point(scaled(cornerOr(f, 13, third)));
    t->corner[3] = at.point(scaled(third));
    t->lineTypeCode = dl::Continuous;
    commonStep(t, f, false);
}

// A 3DFACE that lies in a plane of the drawing's (its corners at one height) stays a face; one
// that does not is drawn by its visible edges, as lines between its corners.
void Reader::face(const Fields& f) {
    DxfPoint c[4];
    for (int k = 0; k < 4; ++k) c[k] = scaled(cornerOr(f, 10 + k, k > 0 ? c[k - 1] : f.point(10)));
    const auto flags = static_cast<uint16_t>(f.integer(70));
    if (level(c)) {
        auto* t = append<DxfFaceNode>(d_, dk::Face3d);
        if (!t) return;
        std::copy(std::begin(c), std::end(c), t->corner);
        t->flags = flags;
        commonStep(t, f, false);
        return;
    }
    for (int k = 0; k < 4; ++k) {
        const DxfPoint from = ocs::given(c[k]), to = ocs::given(c[(k + 1) % 4]);
        if ((flags & (1u << k)) || (from.x == to.x && from.y == to.y && from.z == to.z)) continue;
        if (auto* l = append<DxfLineNode>(d_, dk::Line)) {
            l->start = from, l->end = to;
            commonStep(l, f, true);
        }
    }
}

bool Reader::level(const DxfPoint (&corner)[4]) {
    double low = ocs::given(corner[0]).z, high = low, size = 0;
    for (const DxfPoint& p : corner) {
        const DxfPoint q = ocs::given(p);
        low = std::min(low, q.z), high = std::max(high, q.z);
        size = std::max({size, std::fabs(q.x - corner[0].x), std::fabs(q.y - corner[0].y)});
    }
    return high - low <= kLevel * std::max(size, 1.0);
}

void Reader::point(const Fields& f) {
    auto* p = append<DxfPointNode>(d_, dk::Point);
    if (!p) return;
    p->point = scaled(f.point(10));  // a point of the world
    p->angle = f.real(50);
    p->size = scaled(d_->pointSize);
    p->mode = d_->pointMode;
    commonStep(p, f, false);
}

void Reader::polyline(const Fields& f) {
    auto* p = append<DxfPolylineNode>(d_, dk::Polyline);
    if (!p) return;
    d_->polyStartWidth = scaled(f.real(40));
    d_->polyEndWidth = scaled(f.real(41));
    d_->currentPolyFlags = f.integer(70);
    p->polyFlags = p->flags = static_cast<uint16_t>(f.integer(70));
    for (int k = 0; k < 5; ++k) p->meshCounts[k] = f.integer(71 + k);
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

inline void Reader::vertex(const Fields& f) {
    auto* v = append<DxfVertexNode>(d_, dk::Vertex);
    if (!v) return;
    const bool inPolyline = d_->ioFlags & dio::InPolyline;
    v->point = scaled(f.point(10));
    if (inPolyline) v->point = polyPlane_.point(v->point, polyElevation_);
    v->startWidth = f.hasR[0] ? scaled(f.r[0]) : d_->polyStartWidth;
    v->endWidth = f.hasR[1] ? scaled(f.r[1]) : d_->polyEndWidth;
    double bulge = f.real(42);
    if (inPolyline && polyPlane_.mirrored()) bulge = -bulge;  // the arc turns the other way
    v->bulge = std::fabs(bulge) <= kSmallBulge ? 0.0 : bulge;
    v->flags = static_cast<uint16_t>(f.integer(70));
    for (int k = 0; k < 4; ++k) v->faceVertices[k] = f.integer(71 + k);
    // Vertices outside a POLYLINE and those of meshes (drawn by their polyline, by the mesh's
    // counts and faces) are kept as nodes but belong to no chain.
    if (!inPolyline || (d_->currentPolyFlags & (16 | 64))) return;
    if (!d_->firstVertex) {
        v->flags |= 0x400;
        d_->firstVertex = v;
    }
    if (d_->lastVertex) d_->lastVertex->nextVertex = v;
    d_->lastVertex = v;
}

void Reader::seqend() {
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
}

}  // namespace tsdoc::dxfread
