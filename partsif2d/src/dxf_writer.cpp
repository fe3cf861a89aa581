// DXF writer: the document as DXF release 12, ASCII or binary.
#include <cstring>
#include <memory>

#include "meru/atomic_file.h"
#include "tessaron/dxf_ocs.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_group.h"
#include "tessaron/internal/dxf_info.h"
#include "tessaron/internal/dxf_output.h"

namespace tsdoc {
namespace {

void header(GroupWriter& w, const DrawingDocument* d) {
    w.text(0, "SECTION");
    w.text(2, "HEADER");
    w.text(9, "$ACADVER");
    w.text(1, "AC1009");
    w.text(9, "$EXTMAX");
    w.point(10, {d->extMax.x, d->extMax.y, 0.0});
    w.text(9, "$EXTMIN");
    w.point(10, {d->extMin.x, d->extMin.y, 0.0});
    w.text(0, "ENDSEC");
}

void ltypeRecord(GroupWriter& w, const DxfLtypeNode* l) {
    w.text(0, "LTYPE");
    w.text(2, recordName(l));
    w.int16(70, 64);
    w.text(3, l->description ? l->description : "");
    w.int16(72, l->alignment);
    w.int16(73, l->dashes ? l->dashCount : 0);
    w.real(40, l->totalLength);
    for (int i = 0; l->dashes && i < l->dashCount; ++i) w.real(49, l->dashes[i]);
}

void layerRecord(GroupWriter& w, const DxfLayerNode* l) {
    w.text(0, "LAYER");
    w.text(2, recordName(l));
    // Frozen (1), frozen in new viewports (2) and locked (4) stay; an off layer keeps its
    // negative colour.
    w.int16(70, static_cast<int16_t>(64 | (l->flags & 7)));
    if (l->colour != 256) w.int16(62, l->colour);
    // A layer cannot have the line type BYBLOCK: such a layer is written as continuous.
    w.text(6, l->lineType ? recordName(l->lineType) : "CONTINUOUS");
}

void table(GroupWriter& w, const DrawingDocument* d, uint8_t kind, const char* name) {
    int count = 0;
    for (const DrawingNode* n = d->tables; n; n = n->next) count += n->kind == kind;
    if (count == 0) return;
    w.text(0, "TABLE");
    w.text(2, name);
    w.int16(70, count);
    for (const DrawingNode* n = d->tables; n; n = n->next) {
        if (n->kind != kind) continue;
        if (kind == dk::Ltype)
            ltypeRecord(w, static_cast<const DxfLtypeNode*>(n));
        else
            layerRecord(w, static_cast<const DxfLayerNode*>(n));
    }
    w.text(0, "ENDTAB");
}

void tables(GroupWriter& w, const DrawingDocument* d) {
    w.text(0, "SECTION");
    w.text(2, "TABLES");
    table(w, d, dk::Ltype, "LTYPE");
    table(w, d, dk::Layer, "LAYER");
    w.text(0, "ENDSEC");
}

void common(GroupWriter& w, const DrawingNode* n, const char* name) {
    w.text(0, name);
    if (n->layer) w.text(8, recordName(n->layer));
    // Code 255 has no LTYPE record of its own: it is written as BYBLOCK, which every reader knows.
    if (n->lineType)
        w.text(6, recordName(n->lineType));
    else if (n->lineTypeCode == dl::ByBlock)
        w.text(6, "BYBLOCK");
    if (n->colour != 256) w.int16(62, n->colour);
}

void text(GroupWriter& w, const DxfTextNode* t) {
    common(w, t, "TEXT");
    w.point(10, t->insert);
    w.real(40, t->height);
    w.text(1, t->text ? t->text : "");
    if (t->rotation != 0) w.real(50, t->rotation);
    if (t->widthFactor != 1) w.real(41, t->widthFactor);
    if (t->hJust != 0) w.int16(72, t->hJust);
    if (t->vJust != 0) w.int16(73, t->vJust);
    if (t->hJust + t->vJust != 0) w.point(11, t->align);
}

// A node of a plane other than the drawing's goes out in its plane's coordinates with the plane's
// normal as the extrusion direction.
bool tilted(const DxfPoint& normal) { return normal.x != 0 || normal.y != 0 || normal.z != 0; }
DxfPoint inPlane(const DxfPoint& normal, const DxfPoint& p) {
    return tilted(normal) ? ocs::toPlane(ocs::axesOf(normal), p) : p;
}
void extrusion(GroupWriter& w, const DxfPoint& normal) {
    if (tilted(normal)) w.point(210, normal);
}

// `polyline`: the POLYLINE whose vertices are being written, if any.
void entity(GroupWriter& w, const DrawingNode* n, const DxfPolylineNode* polyline) {
    switch (n->kind) {
    case dk::Line: {
        auto* l = static_cast<const DxfLineNode*>(n);
        common(w, n, "LINE");
        w.point(10, l->start);
        w.point(11, l->end);
        break;
    }
    case dk::Circle: {
        auto* c = static_cast<const DxfCircleNode*>(n);
        common(w, n, "CIRCLE");
        w.point(10, inPlane(c->normal, c->centre));
        w.real(40, c->radius);
        extrusion(w, c->normal);
        break;
    }
    case dk::Arc: {
        auto* a = static_cast<const DxfArcNode*>(n);
        common(w, n, "ARC");
        w.point(10, inPlane(a->normal, a->centre));
        w.real(40, a->radius);
        w.real(50, dxfDegrees(a->startAngle));
        w.real(51, dxfDegrees(a->endAngle));
        extrusion(w, a->normal);
        break;
    }
    case dk::Polyline: {
        auto* p = static_cast<const DxfPolylineNode*>(n);
        common(w, n, "POLYLINE");
        w.int16(66, 1);
        // The elevation is the first vertex's height above the polyline's plane.
        const auto* first =
            p->next && p->next->kind == dk::Vertex ? static_cast<const DxfVertexNode*>(p->next) : nullptr;
        const bool given = first && first->point.z != kDxfUnset;
        w.point(10, {0, 0, given ? inPlane(p->normal, first->point).z : 0});
        w.int16(70, p->polyFlags);
        for (int k = 0; k < 5; ++k)
            if (p->meshCounts[k] != 0) w.int16(71 + k, p->meshCounts[k]);
        extrusion(w, p->normal);
        break;
    }
    case dk::Text: text(w, static_cast<const DxfTextNode*>(n)); break;
    case dk::Vertex: {
        auto* v = static_cast<const DxfVertexNode*>(n);
        common(w, n, "VERTEX");
        w.point(10, polyline ? inPlane(polyline->normal, v->point) : v->point);
        if (v->startWidth != 0) w.real(40, v->startWidth);
        if (v->endWidth != 0) w.real(41, v->endWidth);
        if (v->bulge != 0) w.real(42, v->bulge);
        // The flags of the file (not the first and last marks of the chain).
        if (const auto flags = static_cast<int16_t>(v->flags & 0xFF)) w.int16(70, flags);
        for (int k = 0; k < 4; ++k)
            if (v->faceVertices[k] != 0) w.int16(71 + k, v->faceVertices[k]);
        break;
    }
    case dk::Seqend: common(w, n, "SEQEND"); break;
    case dk::Point: {
        auto* p = static_cast<const DxfPointNode*>(n);
        common(w, n, "POINT");
        w.point(10, p->point);
        if (p->angle != 0) w.real(50, p->angle);
        break;
    }
    case dk::Trace: {  // corners in outline order: the file's third corner is the outline's fourth
        auto* t = static_cast<const DxfTraceNode*>(n);
        common(w, n, "SOLID");
        w.point(10, t->corner[0]);
        w.point(11, t->corner[1]);
        w.point(12, t->corner[3]);
        w.point(13, t->corner[2]);
        break;
    }
    case dk::Face3d: {
        auto* f = static_cast<const DxfFaceNode*>(n);
        common(w, n, "3DFACE");
        for (int k = 0; k < 4; ++k) w.point(10 + k, f->corner[k]);
        if (f->flags != 0) w.int16(70, static_cast<int16_t>(f->flags & 15));
        break;
    }
    case dk::InfoPoint:
    case dk::InfoRecord02:
    case dk::InfoRecord03:
        if (!w.binary())
            for (const std::string& c : infoComments(n)) w.comment(c);
        break;
    default: break;  // inserts, attributes and markers are not written
    }
}

int writeDxf(DrawingDocument* d, FILE* f) {
    bool binary = d->decimals < 0;
    GroupWriter w(f, binary, d->decimals);
    if (binary) {
        w.raw(std::string_view(kBinaryStart, sizeof kBinaryStart));
        if (!w.flush()) return 1;
    }
    header(w, d);
    tables(w, d);
    w.text(0, "SECTION");
    w.text(2, "ENTITIES");
    const DxfPolylineNode* polyline = nullptr;
    for (const DrawingNode* n = d->entities; n; n = n->next) {
        if (n->kind == dk::Polyline) polyline = static_cast<const DxfPolylineNode*>(n);
        entity(w, n, polyline);
        if (n->kind == dk::Seqend) polyline = nullptr;
    }
    w.text(0, "ENDSEC");
    w.text(0, "EOF");
    return w.flush() ? 0 : 1;
}

}  // namespace
}  // namespace tsdoc

extern "C" TESSARON_API int32_t DxfWriteFile(DrawingDocument* doc, const char* path) {
    if (!doc || !path) return 1;
    doc->ioFlags = static_cast<uint16_t>((doc->decimals < 0 ? dio::Binary : 0) | dio::Writing);
    // The drawing goes to a temporary file that replaces the target only when complete, so a
    // failed write leaves an earlier file as it was.
    meru::fs::AtomicFile out(path);
    FILE* file = out.stream();
    if (!file) return 1;
    doc->file = file;
    int result = 1;
    try {
        result = tsdoc::writeDxf(doc, file);
    } catch (...) {  // out of memory: the file is incomplete
        result = 1;
    }
    if (result == 0 && !out.commit()) result = 1;
    doc->file = nullptr;
    if (result != 0) doc->ioFlags |= dio::Error;
    return result;
}
