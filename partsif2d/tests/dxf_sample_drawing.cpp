/*
 * Builds a drawing directly in memory, node by node, without reading a file. setViewerTables has
 * to run first: it points the append position at the empty entity list and turns the extents
 * inside out so that the first point replaces them. addSamplePart then calls the small helpers,
 * which append a node, fill in its geometry, widen the drawing's extents where needed and map pen,
 * font and layer to its attributes. A helper whose node cannot be appended returns without a
 * change, so the rest of the part is still drawn.
 */
#include "dxf_sample_drawing.h"

#include <cmath>
#include <cstring>
#include <string>

#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_info.h"

namespace dxfsample {
namespace {

// The lengths 8 and 5 of these tables are repeated as loop bounds in setViewerTables and have to
// change together with them.
const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC", "TESSARON_CUTTED",
                                "TESSARON_CENTERLINE"};
constexpr double kDeg = M_PI / 180;

// The numbers passed by addSamplePart fit the tables above when counted from 1: layer 2 is
// TESSARON_SOLID_HIDDEN at index 1, and font 4 is DASHED at index 3.
struct Attr {
    int pen = 1, font = 1, layer = 1;
};

void line(DrawingDocument* d, double x1, double y1, double x2, double y2, Attr a = {}) {
    auto* l = tsdoc::append<DxfLineNode>(d, dk::Line);
    if (!l) return;
    l->start = {x1, y1, 0};
    l->end = {x2, y2, 0};
    tsdoc::widenExtents(d, x1, y1);
    tsdoc::widenExtents(d, x2, y2);
    DxfMapAttributes(d, l, a.pen, a.font, a.layer);
}

void circle(DrawingDocument* d, double x, double y, double r, Attr a = {}) {
    auto* c = tsdoc::append<DxfCircleNode>(d, dk::Circle);
    if (!c) return;
    c->centre = {x, y, 0};
    c->radius = r;
    c->boxMin = {x - r, y - r, 0};
    c->boxMax = {x + r, y + r, 0};
    // Two opposite corners of the box are enough to widen the extents by the whole circle.
    tsdoc::widenExtents(d, x - r, y - r);
    tsdoc::widenExtents(d, x + r, y + r);
    DxfMapAttributes(d, c, a.pen, a.font, a.layer);
}

void arc(DrawingDocument* d, double x, double y, double r, double from, double to, Attr a = {}) {
    auto* c = tsdoc::append<DxfArcNode>(d, dk::Arc);
    if (!c) return;
    c->centre = {x, y, 0};
    c->radius = r;
    // Callers give degrees and the node holds radians. The end may be smaller than the start: 350
    // to 10 is the 20 degree arc through 0.
    c->startAngle = from * kDeg;
    c->endAngle = to * kDeg;
    DxfArcBox(d, c, false);
    DxfMapAttributes(d, c, a.pen, a.font, a.layer);
}

void text(DrawingDocument* d, double x, double y, double h, const char* s, int justification, Attr a = {}) {
    auto* t = tsdoc::append<DxfTextNode>(d, dk::Text);
    if (!t) return;
    t->text = tsdoc::dupText(s);
    t->length = static_cast<int16_t>(std::strlen(s));
    t->insert = t->align = {x, y, 0};
    t->height = h;
    t->widthFactor = 1;
    // The width is estimated at 5/6 of the height per character. The six bytes of the diameter
    // text at height 3.5 give 17.5, so with no offset its corner is (22.5, 48.5).
    t->corner = {x + 5.0 / 6.0 * h * t->length, y + h, 0};
    // Justification runs from 1 to 9 in groups of three: the group gives hJust from 0 to 2 and the
    // place within it vJust from 1 to 3. So 1 gives 0 and 1, and 5 gives 1 and 2.
    t->hJust = static_cast<int16_t>((justification - 1) / 3);
    t->vJust = static_cast<int16_t>((justification - 1) % 3 + 1);
    tsdoc::widenExtents(d, x, y);
    tsdoc::widenExtents(d, t->corner.x, t->corner.y);
    DxfMapAttributes(d, t, a.pen, a.font, a.layer);
}

void polyline(DrawingDocument* d, const double (*pts)[2], int n, bool closed) {
    auto* p = tsdoc::append<DxfPolylineNode>(d, dk::Polyline);
    if (!p) return;
    p->polyFlags = p->flags = closed ? 1 : 0;
    // Mapped before the loop, because the vertices and the closing node copy their layer and
    // colour from the polyline.
    DxfMapAttributes(d, p, 1, 1, 1);
    DxfVertexNode* first = nullptr;
    DxfVertexNode* last = nullptr;
    for (int i = 0; i < n; ++i) {
        auto* v = tsdoc::append<DxfVertexNode>(d, dk::Vertex);
        if (!v) continue;
        v->point = {pts[i][0], pts[i][1], 0};
        v->layer = p->layer;
        v->colour = p->colour;
        v->lineTypeCode = p->lineTypeCode;
        if (last) last->nextVertex = v;
        if (!first) first = v;
        last = v;
        tsdoc::widenExtents(d, pts[i][0], pts[i][1]);
    }
    // The marks are added with |= because a single vertex is both first and last and needs both
    // bits. When closed, the chain becomes a ring without a null at its end.
    if (first) first->flags |= 0x400;
    if (last) last->flags |= 0x800;
    if (closed && last) last->nextVertex = first;
    if (auto* s = tsdoc::append<DrawingNode>(d, dk::Seqend)) {
        s->layer = p->layer;
        s->colour = p->colour;
    }
}

void infoPoint(DrawingDocument* d, double x, double y, const tsdoc::InfoData& data) {
    auto* ip = tsdoc::append<DxfInfoPointNode>(d, dk::InfoPoint);
    if (!ip) return;
    ip->insert = {x, y, 0};
    ip->s = 1;
    tsdoc::encodeInfoData(data, ip);
    tsdoc::widenExtents(d, x, y);
    DxfMapAttributes(d, ip, 1, 1, 1);
}

// The kind must be one whose node is a DxfInfoRecordNode, such as InfoRecord02 or InfoRecord03.
// Unlike the other helpers, this one neither widens the extents nor maps attributes.
void infoRecord(DrawingDocument* d, uint8_t kind, int n, double x, double y) {
    auto* r = tsdoc::append<DxfInfoRecordNode>(d, kind);
    if (!r) return;
    r->n = static_cast<int16_t>(n);
    r->k = {x, y, 0};
    r->s = 2;
    r->wn[0] = 0, r->wn[1] = 0, r->wn[2] = 1;
}

}  // namespace

void setViewerTables(DrawingDocument* doc) {
    // This points into the document itself, so a copy of the structure would go on appending to
    // the original's list.
    doc->appendPos = &doc->entities;
    doc->importScale = 1.0;
    doc->decimals = 6;
    doc->flagWord = 0x10;
    doc->partCos = 1.0;
    doc->extMin = {1e308, 1e308, 0};
    doc->extMax = {-1e308, -1e308, 0};
    for (auto& c : doc->colourTable) c = 6;
    for (int i = 0; i < 8; ++i) doc->lineTypeNames[i] = kLineTypes[i];
    for (int i = 0; i < 5; ++i) doc->layerNames[i] = kLayers[i];
    doc->defaultLayerName = "0";
}

void addSamplePart(DrawingDocument* d, double dx, double dy, bool withInfo) {
    const Attr hidden{1, 4, 2}, centre{1, 5, 5};
    line(d, dx + 0, dy + 0, dx + 60, dy + 0);
    line(d, dx + 60, dy + 0, dx + 60, dy + 40);
    line(d, dx + 60, dy + 40, dx + 0, dy + 40);
    line(d, dx + 0, dy + 40, dx + 0, dy + 0);
    line(d, dx + 10, dy + 0, dx + 10, dy + 40, hidden);
    // The centre line overhangs the 60 by 40 outline by 5 on both sides, so it sets the extents in
    // x, from -5 to 65 without an offset.
    line(d, dx - 5, dy + 20, dx + 65, dy + 20, centre);
    circle(d, dx + 30, dy + 20, 8);
    arc(d, dx + 30, dy + 20, 12, 350, 10);
    arc(d, dx + 30, dy + 20, 12, 90, 180, hidden);
    text(d, dx + 5, dy + 45, 3.5,
         "\xD8"
         "20 H7",
         1);
    text(d, dx + 30, dy + 30, 2.5, "M10", 5);
    text(d, dx + 62, dy + 42, 2.5, "1", 1, Attr{1, 1, 4});
    const double tri[3][2] = {{dx + 45, dy + 5}, {dx + 55, dy + 5}, {dx + 50, dy + 12}};
    polyline(d, tri, 3, true);
    // The information nodes come last, so the geometry before them is the same with and without
    // them.
    if (!withInfo) return;
    tsdoc::InfoData hole;
    hole.name = "BORE";
    hole.h = "H:Hole";
    hole.a = "A:Axis";
    hole.e = {{1, "12 mm|first|second"}, {2, "M6[mm]|x;y"}};
    hole.p = {{1, 2, "p1", "p2"}};
    infoPoint(d, dx + 30, dy + 20, hole);
    tsdoc::InfoData bom;
    bom.name = "$$$";
    bom.h = "H:$$$";
    bom.a = "A:Pos 1";
    bom.e = {{1, "Screw|ISO 4762"}};
    infoPoint(d, dx + 62, dy + 42, bom);
    infoRecord(d, dk::InfoRecord02, 5, dx + 0, dy + 20);
    infoRecord(d, dk::InfoRecord03, 6, dx + 60, dy + 20);
}

}  // namespace dxfsample
