// Block references expanded: each INSERT node of the drawing's entity list becomes copies of its
// block's entities placed as the reference places them (base point, scales, rotation, plane,
// columns and rows; references inside the block in turn).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <strings.h>
#include <unordered_map>
#include <vector>

#include "tessaron/dxf_ocs.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_curves.h"

namespace tsdoc {
namespace {

using namespace ocs;

// At most this many nodes are made, and as many more as the drawing holds before, twice: nested
// arrays of references of a small file could ask for more than memory holds, and what a drawing
// takes stays within a few times its file. The count is taken before anything is made.
constexpr uint64_t kBaseMade = uint64_t{1} << 17;
constexpr uint64_t kMadePerNode = 2;

// The nodes of the drawing's entities and of its blocks.
uint64_t nodesOf(const DrawingDocument* d) {
    uint64_t n = 0;
    for (const DrawingNode* e = d->entities; e; e = e->next) ++n;
    for (const DrawingNode* b = d->blocks; b; b = b->next) {
        ++n;
        if (b->kind == dk::Block)
            for (const DrawingNode* e = static_cast<const DxfBlockNode*>(b)->entities; e; e = e->next) ++n;
    }
    return n;
}
// Block references nest at most this deep: the expansion goes down one call per level.
constexpr size_t kMostNesting = 1000;
// How far the two axes of a plane may differ in length, relative, and still count as equal (a
// circle stays a circle).
constexpr double kEvenScale = 1e-9;

// p -> m p + t.
struct Affine {
    DxfPoint m[3];  // columns: the images of the x, y and z axes
    DxfPoint t;
    DxfPoint turn(DxfPoint v) const { return add(add(times(m[0], v.x), times(m[1], v.y)), times(m[2], v.z)); }
    DxfPoint apply(DxfPoint p) const { return add(turn(given(p)), t); }
    // This map after `inner`.
    Affine after(const Affine& inner) const {
        return {{turn(inner.m[0]), turn(inner.m[1]), turn(inner.m[2])}, apply(inner.t)};
    }
};
constexpr Affine kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}};

// Cosine and sine of an angle in degrees, exact for whole quarter turns.
void cosSin(double degrees, double& c, double& s) {
    const double quarters = degrees / 90;
    if (quarters == std::floor(quarters) && std::fabs(quarters) < 1e9) {
        static constexpr double kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
        const long k = ((static_cast<long>(quarters) % 4) + 4) % 4;
        c = kCos[k], s = kSin[k];
        return;
    }
    const double r = degrees * std::numbers::pi / 180;
    c = std::cos(r), s = std::sin(r);
}

// The map of one grid cell of a block reference: block coordinates to the reference's
// surroundings. The grid lies in the reference's plane, turned by its rotation, not scaled.
Affine cellMap(const DxfInsertNode* n, int column, int row) {
    const Axes plane = axesOf(normalOf(n->normal));
    double c, s;
    cosSin(n->rotation, c, s);
    const DxfPoint rx = add(times(plane.x, c), times(plane.y, s));  // the rotated block axes
    const DxfPoint ry = add(times(plane.x, -s), times(plane.y, c));
    Affine a;
    a.m[0] = times(rx, n->xScale);
    a.m[1] = times(ry, n->yScale);
    a.m[2] = times(plane.z, n->zScale);
    const DxfPoint cell = add(times(rx, column * n->columnSpacing), times(ry, row * n->rowSpacing));
    a.t = sub(add(given(n->insert), cell), a.turn(given(n->base)));
    return a;
}

size_t nodeSize(uint8_t kind) {
    switch (kind) {
    case dk::Line: return sizeof(DxfLineNode);
    case dk::Circle: return sizeof(DxfCircleNode);
    case dk::Arc: return sizeof(DxfArcNode);
    case dk::Polyline: return sizeof(DxfPolylineNode);
    case dk::Trace: return sizeof(DxfTraceNode);
    case dk::Text:
    case dk::Attrib: return sizeof(DxfTextNode);
    case dk::Vertex: return sizeof(DxfVertexNode);
    case dk::Seqend: return sizeof(DrawingNode);
    case dk::Face3d: return sizeof(DxfFaceNode);
    case dk::Point: return sizeof(DxfPointNode);
    default: return 0;  // records, markers and information points stay out of blocks
    }
}

// How a map takes a plane: its new normal, the scale of its circles, whether it keeps circles.
struct PlaneImage {
    DxfPoint normal;  // unit
    double scale = 0;
    bool even = false;  // circles stay circles: the axes keep right angles and equal lengths
};
PlaneImage imageOf(const Affine& a, const DxfPoint& storedNormal) {
    const Axes plane = axesOf(normalOf(storedNormal));
    const DxfPoint u = a.turn(plane.x), v = a.turn(plane.y);
    const double lu = length(u), lv = length(v);
    PlaneImage image;
    image.scale = lu;
    const DxfPoint n = cross(u, v);
    const double ln = length(n);
    image.normal = ln > 0 ? times(n, 1 / ln) : plane.z;
    image.even = lu > 0 && std::fabs(lu - lv) <= kEvenScale * lu && std::fabs(dot(u, v)) <= kEvenScale * lu * lv;
    return image;
}

// The normal a node keeps for a plane: none for the world's Z; -Z is turned into Z by the caller.
bool isZ(const DxfPoint& n) { return (n.x == 0 && n.y == 0) || alongZ(n); }
DxfPoint keptNormal(const DxfPoint& n) { return isZ(n) ? DxfPoint{0, 0, 0} : n; }

// The normal a circle or an arc node holds.
DxfPoint curveNormal(const DrawingNode* n) {
    return n->kind == dk::Circle ? static_cast<const DxfCircleNode*>(n)->normal
                                 : static_cast<const DxfArcNode*>(n)->normal;
}

// A polyline of a plane (not a 3D one, nor a mesh) of which a segment bulges; its vertices follow it.
bool bulgedFlat(const DxfPolylineNode* p) {
    if (p->polyFlags & (8 | 16 | 64)) return false;
    for (const DrawingNode* m = p->next; m && m->kind == dk::Vertex; m = m->next)
        if (static_cast<const DxfVertexNode*>(m)->bulge != 0) return true;
    return false;
}

// The angle in a plane (axes of `normal`) of a direction of the world.
double angleIn(const DxfPoint& normal, const DxfPoint& direction) {
    const Axes plane = axesOf(normal);
    return std::atan2(dot(direction, plane.y), dot(direction, plane.x));
}

class Expander {
public:
    explicit Expander(const DrawingDocument* d) : most_(kBaseMade + kMadePerNode * nodesOf(d)) {
        for (const DrawingNode* b = d->blocks; b; b = b->next)
            if (b->kind == dk::Block) {
                auto* block = static_cast<const DxfBlockNode*>(b);
                if (block->entities) names_.emplace(block->entities, block->name ? block->name : "");
            }
    }

    // The expansion of one reference of the drawing, appended at tail; false with error set.
    bool reference(const DxfInsertNode* n, DrawingNode**& tail) { return expand(n, kIdentity, *n, tail); }
    // Adds the nodes a reference of the drawing would make to the count; false with error set
    // when it refers to a block that is not defined or to itself, or the count grows too large.
    bool count(const DxfInsertNode* n) {
        made_ += cells(n);
        if (!error.empty()) return false;
        if (made_ <= most_) return true;
        error = "expanding the block references would make more than " + std::to_string(most_) + " entities";
        return false;
    }

    std::string error;

private:
    uint64_t cells(const DxfInsertNode* n);
    uint64_t listSize(const DrawingNode* list);
    bool expand(const DxfInsertNode* n, const Affine& outer, const DrawingNode& looks, DrawingNode**& tail);
    bool copyList(const DrawingNode* list, const Affine& a, const DrawingNode& looks, DrawingNode**& tail);
    bool place(DrawingNode* copy, const Affine& a);
    bool placeArc(DxfArcNode* arc, const Affine& a);
    bool placeText(DxfTextNode* t, const Affine& a);
    bool ellipse(const DrawingNode* n, const Affine& a, const DrawingNode& looks, DrawingNode**& tail,
                 const char* what = nullptr);
    bool unevenPolyline(const DxfPolylineNode* p, const Affine& a, const DrawingNode& looks, DrawingNode**& tail,
                        const DrawingNode*& last);
    bool uneven(const char* what);
    std::string blockName(const DrawingNode* entities) const {
        auto it = names_.find(entities);
        return it == names_.end() ? std::string() : it->second;
    }

    std::unordered_map<const DrawingNode*, std::string> names_;  // by the head of the block's list
    std::vector<const DrawingNode*> open_;                       // blocks being counted or expanded
    std::unordered_map<const DrawingNode*, uint64_t> sizes_;     // nodes a block's list makes
    uint64_t most_;                                              // nodes that may be made
    uint64_t made_ = 0;
    // The POLYLINE being copied: its bulges turn the other way when its plane came out as -Z.
    bool flipBulges_ = false;
    PlaneImage polyPlane_;
};

bool Expander::uneven(const char* what) {
    error = "block '" + blockName(open_.back()) + "' is scaled unevenly (or to nothing) where it holds " + what +
            ": it would become an ellipse";
    return false;
}

// The nodes a reference makes, saturating at most_ + 1; error set for a block that is not
// defined or that refers to itself.
uint64_t Expander::cells(const DxfInsertNode* n) {
    if (n->blockName) {
        if (!error.empty()) return 0;
        if (strcasecmp(n->blockName, "*Model_Space") == 0)
            error = "a block reference refers to '" + std::string(n->blockName) + "', the drawing itself";
        else
            error = "block '" + std::string(n->blockName) + "' is not defined";
        return 0;
    }
    if (!n->blockEntities || n->columns <= 0 || n->rows <= 0) return 0;  // empty, or no cell
    const uint64_t each = listSize(n->blockEntities);
    const uint64_t cellCount = static_cast<uint64_t>(n->columns) * static_cast<uint64_t>(n->rows);
    return each == 0 ? 0 : each > most_ / cellCount ? most_ + 1 : each * cellCount;
}

uint64_t Expander::listSize(const DrawingNode* list) {
    if (auto known = sizes_.find(list); known != sizes_.end()) return known->second;
    for (const DrawingNode* open : open_)
        if (open == list) {
            if (error.empty()) {
                error = "block '" + blockName(open) + "' refers to itself";
                auto from = std::find(open_.begin(), open_.end(), open);
                for (auto b = from; b != open_.end(); ++b) error += (b == from ? " (" : " -> ") + blockName(*b);
                error += " -> " + blockName(open) + ")";
            }
            return 0;
        }
    if (open_.size() >= kMostNesting) {
        if (error.empty())
            error = "block references nest deeper than " + std::to_string(kMostNesting) + " levels (block '" +
                    blockName(list) + "' stands at level " + std::to_string(open_.size() + 1) + ")";
        return 0;
    }
    open_.push_back(list);
    uint64_t size = 0;
    for (const DrawingNode* n = list; n && error.empty(); n = n->next)
        size += n->kind == dk::Insert ? cells(static_cast<const DxfInsertNode*>(n)) : nodeSize(n->kind) != 0;
    open_.pop_back();
    size = std::min(size, most_ + 1);
    sizes_[list] = size;
    return size;
}

bool Expander::expand(const DxfInsertNode* n, const Affine& outer, const DrawingNode& looks, DrawingNode**& tail) {
    if (n->blockName || !n->blockEntities || n->columns <= 0 || n->rows <= 0) return true;  // counted before
    open_.push_back(n->blockEntities);
    for (int row = 0; row < n->rows; ++row)
        for (int column = 0; column < n->columns; ++column)
            if (!copyList(n->blockEntities, outer.after(cellMap(n, column, row)), looks, tail)) return false;
    open_.pop_back();
    return true;
}

// Attributes "by block" (colour 0, line type BYBLOCK, layer "0") take the reference's.
void inherit(DrawingNode* copy, const DrawingNode& looks) {
    if (copy->colour == 0) copy->colour = looks.colour, copy->penIndex = looks.penIndex;
    if (copy->lineTypeCode == dl::ByBlock) {
        copy->lineTypeCode = looks.lineTypeCode;
        copy->lineType = looks.lineType;
        copy->lineTypeIndex = looks.lineTypeIndex;
    }
    if (copy->layer && std::strcmp(recordName(copy->layer), "0") == 0)
        copy->layer = looks.layer, copy->layerIndex = looks.layerIndex;
}

bool Expander::copyList(const DrawingNode* list, const Affine& a, const DrawingNode& looks, DrawingNode**& tail) {
    DxfVertexNode *first = nullptr, *last = nullptr;
    const DxfPolylineNode* polyline = nullptr;
    const PlaneImage drawingPlane = imageOf(a, {0, 0, 0});
    polyPlane_ = drawingPlane;  // for vertices outside a polyline
    flipBulges_ = false;
    for (const DrawingNode* n = list; n; n = n->next) {
        if (n->kind == dk::Insert) {
            auto* inner = static_cast<const DxfInsertNode*>(n);
            DrawingNode innerLooks = *inner;
            inherit(&innerLooks, looks);
            if (!expand(inner, a, innerLooks, tail)) return false;
            continue;
        }
        if ((n->kind == dk::Arc || n->kind == dk::Circle) && !imageOf(a, curveNormal(n)).even) {
            if (!ellipse(n, a, looks, tail)) return false;
            continue;
        }
        if (n->kind == dk::Polyline && bulgedFlat(static_cast<const DxfPolylineNode*>(n)) &&
            !imageOf(a, static_cast<const DxfPolylineNode*>(n)->normal).even) {
            if (!unevenPolyline(static_cast<const DxfPolylineNode*>(n), a, looks, tail, n)) return false;
            continue;
        }
        const size_t size = nodeSize(n->kind);
        if (size == 0) continue;
        DrawingNode* copy = static_cast<DrawingNode*>(std::malloc(size));
        if (!copy) {
            error = "out of memory";
            return false;
        }
        std::memcpy(copy, n, size);
        copy->next = nullptr;
        if (copy->kind == dk::Text || copy->kind == dk::Attrib) {
            auto* t = static_cast<DxfTextNode*>(copy);
            t->text = t->text ? dupText(t->text) : nullptr;
        }
        *tail = copy;  // linked first, so that a failure frees it with the rest
        tail = &copy->next;
        inherit(copy, looks);
        if (copy->kind == dk::Polyline) {
            polyline = static_cast<const DxfPolylineNode*>(n);
            first = last = nullptr;
        }
        if (!place(copy, a)) return false;
        if (copy->kind == dk::Vertex) {
            auto* v = static_cast<DxfVertexNode*>(copy);
            v->nextVertex = nullptr;
            if (polyline && !(polyline->polyFlags & (16 | 64))) {  // meshes are drawn by their polyline
                if (last) last->nextVertex = v;
                if (!first) first = v;
                last = v;
            }
        } else if (copy->kind == dk::Seqend) {
            if (polyline && last && (polyline->polyFlags & 1)) last->nextVertex = first;
            polyline = nullptr;
            first = last = nullptr;
            polyPlane_ = drawingPlane;
            flipBulges_ = false;
        }
    }
    return true;
}

// A polyline whose plane the map does not keep round: each bulged segment becomes the ellipse
// its arc does, each straight one a line, with the polyline's layer, colour and line type (as
// ezdxf draws it; its widths are not kept). `last` is set to its last node (its SEQEND).
bool Expander::unevenPolyline(const DxfPolylineNode* p, const Affine& a, const DrawingNode& looks, DrawingNode**& tail,
                              const DrawingNode*& last) {
    std::vector<const DxfVertexNode*> v;
    last = p;
    for (const DrawingNode* m = p->next; m && m->kind == dk::Vertex; m = m->next) {
        v.push_back(static_cast<const DxfVertexNode*>(m));
        last = m;
    }
    if (last->next && last->next->kind == dk::Seqend) last = last->next;
    const Axes plane = axesOf(normalOf(p->normal));
    const size_t segments = v.size() < 2 ? 0 : (p->polyFlags & 1) ? v.size() : v.size() - 1;
    for (size_t k = 0; k < segments; ++k) {
        const DxfPoint from = given(v[k]->point), to = given(v[(k + 1) % v.size()]->point);
        const DxfPoint pa = toPlane(plane, from), pb = toPlane(plane, to);
        if (pa.x == pb.x && pa.y == pb.y) continue;  // a segment of no length draws nothing
        if (v[k]->bulge != 0) {
            DxfArcNode arc{};
            std::memcpy(static_cast<DrawingNode*>(&arc), p, sizeof(DrawingNode));  // layer, colour, line type
            arc.kind = dk::Arc;
            arc.next = nullptr;
            const Arc2d s = bulgeArc(pa.x, pa.y, pb.x, pb.y, v[k]->bulge);
            arc.centre = toWorld(plane, {s.cx, s.cy, pa.z});
            arc.radius = s.radius;
            arc.startAngle = s.start;
            arc.endAngle = s.end;
            arc.normal = p->normal;
            if (!ellipse(&arc, a, looks, tail, "an arc of a polyline")) return false;
            continue;
        }
        auto* l = static_cast<DxfLineNode*>(allocNode(sizeof(DxfLineNode), dk::Line));
        if (!l) {
            error = "out of memory";
            return false;
        }
        std::memcpy(static_cast<DrawingNode*>(l), p, sizeof(DrawingNode));
        l->kind = dk::Line;
        l->next = nullptr;
        *tail = l;
        tail = &l->next;
        inherit(l, looks);
        l->start = a.apply(from);
        l->end = a.apply(to);
    }
    return true;
}

// An arc or a circle that the map does not keep round becomes the ellipse it is, drawn as an
// ELLIPSE entity is: a chain of arcs and lines, each with the curve's layer, colour and line type.
// `what` names the curve in a refusal (the arc or circle by default).
bool Expander::ellipse(const DrawingNode* n, const Affine& a, const DrawingNode& looks, DrawingNode**& tail,
                       const char* what) {
    const bool circle = n->kind == dk::Circle;
    const auto* arc = static_cast<const DxfArcNode*>(n);
    const auto* whole = static_cast<const DxfCircleNode*>(n);
    const DxfPoint centre = circle ? whole->centre : arc->centre;
    const double radius = circle ? whole->radius : arc->radius;
    const double start = circle ? 0 : arc->startAngle, end = circle ? 2 * std::numbers::pi : arc->endAngle;
    // The images of the plane's axes are conjugate half diameters of the ellipse; its axes lie
    // at the parameter t0 and a quarter turn on.
    const Axes plane = axesOf(normalOf(curveNormal(n)));
    const DxfPoint u = times(a.turn(plane.x), radius), v = times(a.turn(plane.y), radius);
    const DxfPoint normal = cross(u, v);
    if (!(length(normal) > kEvenScale * dot(u, u) + kEvenScale * dot(v, v)))
        return uneven(what ? what : circle ? "a circle" : "an arc");
    const double t0 = 0.5 * std::atan2(2 * dot(u, v), dot(u, u) - dot(v, v));
    const DxfPoint major = add(times(u, std::cos(t0)), times(v, std::sin(t0)));
    const DxfPoint minor = add(times(u, -std::sin(t0)), times(v, std::cos(t0)));
    std::vector<CurvePiece> chain;
    bool full = false;
    std::string why;
    if (!ellipsePieces(a.apply(centre), major, length(minor) / length(major), times(normal, 1 / length(normal)),
                       start - t0, end - t0, chain, full, why)) {
        error = "block '" + blockName(open_.back()) + "': " + why;
        return false;
    }
    for (const CurvePiece& p : chain) {
        DrawingNode* piece = allocNode(p.arc ? sizeof(DxfArcNode) : sizeof(DxfLineNode), p.arc ? dk::Arc : dk::Line);
        if (!piece) {
            error = "out of memory";
            return false;
        }
        const uint8_t kind = piece->kind;
        std::memcpy(piece, n, sizeof(DrawingNode));  // layer, colour, line type
        piece->kind = kind;
        piece->next = nullptr;
        *tail = piece;
        tail = &piece->next;
        inherit(piece, looks);
        setPiece(p, piece);
    }
    return true;
}

bool Expander::placeArc(DxfArcNode* arc, const Affine& a) {
    const PlaneImage image = imageOf(a, arc->normal);
    const Axes plane = axesOf(normalOf(arc->normal));
    auto direction = [&](double angle) {
        return a.turn(add(times(plane.x, std::cos(angle)), times(plane.y, std::sin(angle))));
    };
    const DxfPoint from = direction(arc->startAngle), to = direction(arc->endAngle);
    arc->centre = a.apply(arc->centre);
    arc->radius *= image.scale;
    if (isZ(image.normal) && image.normal.z < 0) {  // seen from the other side: about Z the other way
        arc->startAngle = std::atan2(to.y, to.x);
        arc->endAngle = std::atan2(from.y, from.x);
    } else {
        arc->startAngle = angleIn(image.normal, from);
        arc->endAngle = angleIn(image.normal, to);
    }
    arc->normal = keptNormal(image.normal);
    arcPoints(arc);
    if (isZ(image.normal)) return true;
    const Axes placed = axesOf(image.normal);
    arc->start = onCircle(placed, arc->centre, arc->radius, arc->startAngle);
    arc->end = onCircle(placed, arc->centre, arc->radius, arc->endAngle);
    circleBox(image.normal, arc->centre, arc->radius, arc->boxMin, arc->boxMax);
    return true;
}

bool Expander::placeText(DxfTextNode* t, const Affine& a) {
    double c, s;
    cosSin(t->rotation, c, s);
    const DxfPoint along = a.turn({c, s, 0}), up = a.turn({-s, c, 0});
    const double la = length(along), lu = length(up);
    t->insert = a.apply(t->insert);
    t->corner = a.apply(t->corner);
    t->align = a.apply(t->align);
    if (la > 0 && lu > 0) {
        t->rotation = std::atan2(along.y, along.x) * 180 / std::numbers::pi;
        t->widthFactor *= la / lu;
        if (cross(along, up).z < 0) t->genFlags ^= 2;  // mirrored: written backwards
    }
    t->height *= lu;
    return true;
}

bool Expander::place(DrawingNode* copy, const Affine& a) {
    switch (copy->kind) {
    case dk::Line: {
        auto* l = static_cast<DxfLineNode*>(copy);
        l->start = a.apply(l->start), l->end = a.apply(l->end);
        return true;
    }
    case dk::Point: {
        auto* p = static_cast<DxfPointNode*>(copy);
        p->point = a.apply(p->point);
        return true;
    }
    case dk::Trace:
    case dk::Face3d: {
        auto* t = static_cast<DxfTraceNode*>(copy);
        for (DxfPoint& p : t->corner) p = a.apply(p);
        return true;
    }
    case dk::Circle: {
        auto* c = static_cast<DxfCircleNode*>(copy);
        const PlaneImage image = imageOf(a, c->normal);
        c->centre = a.apply(c->centre);
        c->radius *= image.scale;
        c->normal = keptNormal(image.normal);
        circleBox(image.normal, c->centre, c->radius, c->boxMin, c->boxMax);
        return true;
    }
    case dk::Arc: return placeArc(static_cast<DxfArcNode*>(copy), a);
    case dk::Polyline: {
        auto* p = static_cast<DxfPolylineNode*>(copy);
        polyPlane_ = imageOf(a, p->normal);
        flipBulges_ = isZ(polyPlane_.normal) && polyPlane_.normal.z < 0;
        if (!(p->polyFlags & (8 | 16 | 64))) p->normal = keptNormal(polyPlane_.normal);
        return true;
    }
    case dk::Vertex: {
        auto* v = static_cast<DxfVertexNode*>(copy);
        v->point = a.apply(v->point);
        if (v->bulge != 0 && !polyPlane_.even) return uneven("an arc of a polyline");
        if (flipBulges_) v->bulge = -v->bulge;
        v->startWidth *= polyPlane_.scale;
        v->endWidth *= polyPlane_.scale;
        return true;
    }
    case dk::Text:
    case dk::Attrib: return placeText(static_cast<DxfTextNode*>(copy), a);
    default: return true;
    }
}

std::string expandInserts(DrawingDocument* doc) {
    if (!doc) return {};
    Expander expander(doc);
    // Every reference is counted and then expanded before the list changes, so that a refusal
    // leaves it whole.
    bool ok = true;
    for (DrawingNode* n = doc->entities; n && ok; n = n->next)
        if (n->kind == dk::Insert) ok = expander.count(static_cast<const DxfInsertNode*>(n));
    if (!ok) return expander.error;
    std::vector<DrawingNode*> expansions;
    for (DrawingNode* n = doc->entities; n && ok; n = n->next) {
        if (n->kind != dk::Insert) continue;
        DrawingNode* made = nullptr;
        DrawingNode** tail = &made;
        ok = expander.reference(static_cast<const DxfInsertNode*>(n), tail);
        expansions.push_back(made);
    }
    if (!ok) {
        for (DrawingNode* list : expansions) freeList(list);
        return expander.error;
    }
    size_t next = 0;
    DrawingNode** link = &doc->entities;
    while (DrawingNode* n = *link) {
        if (n->kind != dk::Insert) {
            link = &n->next;
            continue;
        }
        DrawingNode* made = expansions[next++];
        widenExtentsByEntities(doc, made);
        DrawingNode* after = n->next;
        n->next = nullptr;
        freeList(n);
        *link = made;
        while (*link) link = &(*link)->next;
        *link = after;
    }
    widenEmptyExtentsByTexts(doc);
    doc->appendPos = endOf(&doc->entities);
    return {};
}

}  // namespace
}  // namespace tsdoc

extern "C" TESSARON_API const char* DxfExpandInserts(DrawingDocument* doc) {
    static std::string message;
    try {
        message = tsdoc::expandInserts(doc);
    } catch (...) {  // out of memory in the standard library
        message = "out of memory";
    }
    return message.empty() ? nullptr : message.c_str();
}
