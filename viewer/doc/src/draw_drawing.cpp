/*
 * Paints a drawing's linked list of nodes on a DrawSurface, which may be the screen, a printer or
 * a metafile. DrawDrawing resets the colour and pen state in the document's stored transform and
 * passes the nodes to DrawNode, which settles the pen and then dispatches on the node's kind. An
 * insert calls DrawNode again for its block's nodes, with a nested transform whose outer link
 * leads back to the document's. Scale and offsets must already be in the document's transform. The
 * transform also remembers which pen the surface holds, so nested changes are copied back after an
 * insert.
 */
#include "meru/viewer/draw_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace meru::viewer {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 2 * kPi;
constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};
constexpr std::array<Rgb, 8> kColourTable{
    {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, kWhite, kBlack}};
// Deeper inserts than this are left out (a block that inserts itself).
constexpr int kMaxInsertDepth = 32;
constexpr uint16_t kLastVertex = 0x800;

// Values outside the int range, and NaN, give 0, because converting them directly would be
// undefined.
int toInt(double v) {
    if (!(std::fabs(v) < 2147483647.0)) return 0;
    return static_cast<int>(v);
}

// The sum is held within 16 bits, so a marker or disc near the edge of the device range is cut
// short instead of wrapping to the other side.
DevicePoint offset(DevicePoint p, int dx, int dy) {
    auto clamp16 = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
    return {clamp16(p.x + dx), clamp16(p.y + dy)};
}

PenStyle penStyleOf(uint8_t code) { return code <= 4 ? static_cast<PenStyle>(code) : PenStyle::Solid; }

struct Effective {
    int colour;
    uint8_t lineType;
};

// Step 1 and 2 of a node: its effective colour and line type, and the pen, text colour and
// fill brush when they change.
Effective selectPen(DrawContext& dc, const DrawingNode* n, DrawingTransform& t) {
    // Colour 0 and line type 255 mean "as the insert"; at the top level they give the defaults
    // DrawDrawing sets, colour 8 and line type 0.
    Effective e{n->colour == 0 ? t.inheritedColour : n->colour,
                n->lineTypeCode == 255 ? t.inheritedLineType : n->lineTypeCode};
    if (e.colour != t.currentColour || e.lineType != t.currentPenStyle) {
        t.currentPenStyle = e.lineType;
        // On a printer every node is drawn in colour 8, black in the table, whatever colour it
        // carries.
        int colour = dc.surface.isPrinter() ? 8 : e.colour;
        Rgb rgb = TableColour(dc, colour);
        dc.surface.setPen(penStyleOf(e.lineType), 1, rgb);
        if (colour != t.currentColour) {
            t.currentColour = static_cast<int16_t>(colour);
            dc.surface.setTextColour(rgb);
            // The fill brush follows the colour only in fill mode; otherwise it stays the brush
            // DrawDrawing gave it.
            if (dc.fill) t.fillBrush = Brush::of(rgb);
        }
    }
    return e;
}

// Without fill mode the polygon gets the drawing brush, so on screen only its outline shows and on
// paper its inside is white.
void fillPolygon(DrawContext& dc, const DrawingTransform& t, std::span<const DevicePoint> pts) {
    dc.surface.setBrush(dc.fill ? t.fillBrush : dc.drawingBrush);
    dc.surface.polygon(pts);
}

void drawArc(DrawContext& dc, const DxfArcNode* n, const DrawingTransform& t) {
    DevicePoint b1 = TransformPoint(n->boxMin, t), b2 = TransformPoint(n->boxMax, t);
    DevicePoint s = TransformPoint(n->start, t), e = TransformPoint(n->end, t);
    // An arc whose box is under 4 device units wide or high, or whose ends lie that close
    // together, is drawn as a straight line between its ends.
    bool narrow = std::abs(b2.x - b1.x) < 4 || std::abs(b2.y - b1.y) < 4;
    bool closeEnds = std::abs(s.x - e.x) < 4 && std::abs(s.y - e.y) < 4;
    if (narrow || closeEnds)
        dc.surface.line(s, e);
    else
        dc.surface.arc(b1, b2, s, e);
}

// The circle through P and Q of bulge |b| (P to Q counter-clockwise): centre and radius.
struct BulgeCircle {
    DxfPoint centre;
    double radius;
};
// The bulge is the tangent of a quarter of the included angle. P (0,0), Q (2,0) and b 0.5 give
// radius 2 * 1.25 / 2 = 1.25, sagitta 0.5, k 0.375 and centre (1, 0.75). Above |b| = 1 the sagitta
// exceeds the radius, k turns negative and the centre crosses the chord. Callers must exclude b =
// 0 and equal points, as both are divisors.
BulgeCircle bulgeCircle(const DxfPoint& p, const DxfPoint& q, double b) {
    double dx = q.x - p.x, dy = q.y - p.y, chord = std::hypot(dx, dy);
    double ab = std::fabs(b);
    double radius = chord * (1 + ab * ab) / (4 * ab);
    double sagitta = ab * chord / 2;
    double k = (radius - sagitta) / chord;
    return {{(p.x + q.x) / 2 - dy * k, (p.y + q.y) / 2 + dx * k, 0}, radius};
}

// The joining disc at Q of a wide segment that ends with half-width hw.
void joinDisc(DrawContext& dc, const DrawingTransform& t, const DxfVertexNode* next, const DxfPoint& q, double hw) {
    if (!dc.fill || !(hw > 1e-16)) return;
    // The last vertex of an open run has no segment to join; one that still has a nextVertex does
    // get its disc.
    if ((next->flags & kLastVertex) && !next->nextVertex) return;
    // The narrower of the two half-widths is used, so the disc does not stick out beyond the
    // thinner segment. Below 2 device units it is left out.
    int r = TransformLength(std::min(hw, next->startWidth / 2), t);
    if (r < 2) return;
    DevicePoint c = TransformPoint(q, t);
    dc.surface.setBrush(t.fillBrush);
    dc.surface.ellipse(offset(c, -r, -r), offset(c, r, r));
}

void drawWideArc(DrawContext& dc, const DrawingTransform& t, DxfPoint p, DxfPoint q, double w1, double w2, double b) {
    // bulgeCircle and the sweep below run counter-clockwise, so a negative bulge is drawn from the
    // other end, and the widths change places with the points.
    if (b < 0) std::swap(p, q), std::swap(w1, w2);
    BulgeCircle c = bulgeCircle(p, q, b);
    double included = 4 * std::atan(std::fabs(b));
    // A full circle would get 50 points per edge; a half circle (b = 1) gets 25, thus 24 steps.
    // The lower limit of 2 keeps n - 1 from being zero.
    int n = std::clamp(toInt(included * 50 / kTwoPi), 2, 50);
    double start = std::atan2(p.y - c.centre.y, p.x - c.centre.x), step = included / (n - 1);
    std::vector<DevicePoint> pts(static_cast<size_t>(2 * n));
    for (int i = 0; i < n; ++i) {
        double a = start + i * step, w = w1 + (w2 - w1) * i / (n - 1);
        double ca = std::cos(a), sa = std::sin(a);
        // The inner edge fills the array from the front and the outer edge from the back, so the
        // 2n points form one outline that does not cross itself at the ends.
        pts[static_cast<size_t>(i)] =
            TransformPoint(c.centre.x + (c.radius - w) * ca, c.centre.y + (c.radius - w) * sa, t);
        pts[static_cast<size_t>(2 * n - 1 - i)] =
            TransformPoint(c.centre.x + (c.radius + w) * ca, c.centre.y + (c.radius + w) * sa, t);
    }
    fillPolygon(dc, t, pts);
}

// Draws the segment from this vertex to the next one; the vertex that ends an open run has no next
// and draws nothing. Widths are halved here, as the helpers measure from the centre line.
void drawVertex(DrawContext& dc, const DxfVertexNode* v, const DrawingTransform& t) {
    const DxfVertexNode* next = v->nextVertex;
    if (!next) return;
    const DxfPoint &p = v->point, &q = next->point;
    double w1 = v->startWidth / 2, w2 = v->endWidth / 2, b = v->bulge;
    double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
    if (w1 == 0 && w2 == 0) {
        if (b == 0) {
            dc.surface.line(TransformPoint(p, t), TransformPoint(q, t));
        } else if (len > 0) {
            // The arc is drawn counter-clockwise, so a negative bulge swaps its ends.
            const DxfPoint &from = b < 0 ? q : p, &to = b < 0 ? p : q;
            BulgeCircle c = bulgeCircle(from, to, b);
            dc.surface.arc(TransformPoint(c.centre.x - c.radius, c.centre.y - c.radius, t),
                           TransformPoint(c.centre.x + c.radius, c.centre.y + c.radius, t), TransformPoint(from, t),
                           TransformPoint(to, t));
        }
        return;
    }
    // Coincident points have no direction, and the divisions by the length below would fail.
    if (len == 0) return;
    if (b != 0) {
        drawWideArc(dc, t, p, q, w1, w2, b);
    } else {
        // (-dy, dx) is the segment's normal, as long as the segment, so k scales it to the
        // half-width. From (0,0) to (10,0) with widths 2 and 4, k1 is 0.1 and k2 0.2, and the
        // corners are (0,1), (0,-1), (10,-2) and (10,2).
        double k1 = w1 / len, k2 = w2 / len;
        DevicePoint quad[] = {
            TransformPoint(p.x - k1 * dy, p.y + k1 * dx, t), TransformPoint(p.x + k1 * dy, p.y - k1 * dx, t),
            TransformPoint(q.x + k2 * dy, q.y - k2 * dx, t), TransformPoint(q.x - k2 * dy, q.y + k2 * dx, t)};
        fillPolygon(dc, t, quad);
    }
    joinDisc(dc, t, next, q, w2);
}

void drawText(DrawContext& dc, const DxfTextNode* n, const DrawingTransform& t) {
    if (!n->text || !*n->text) return;
    double a = 0;
    // The height is measured through the whole chain of inserts, which also yields the angle they
    // add to the text's own rotation.
    int h = TransformLength(n->height, t, &a);
    if (h < 1) return;
    double direction = a + n->rotation;
    // The product is formed in 64 bits because a large height would overflow an int; a height of
    // 100 gives 158. The direction is keyed in tenths of a degree.
    FontKey key{static_cast<int>(static_cast<int64_t>(h) * 15833 / 10000), toInt(direction * 10)};
    int font = dc.fonts.fontFor(dc.surface, key, dc.metafile);
    DxfPoint ref = n->insert;
    unsigned align = ta::Baseline | ta::Left;
    // Text with both justifications 0 stands at its insert point; other text is placed by its
    // align point, or midway between the two for hJust 5.
    if (n->hJust != 0 || n->vJust != 0) {
        ref = n->align;
        switch (n->hJust) {
        case 0: align = ta::Top | ta::Left; break;
        case 1: align = ta::Top | ta::Centre; break;
        case 2: align = ta::Top | ta::Right; break;
        case 5:
            ref = {(n->insert.x + n->align.x) / 2, (n->insert.y + n->align.y) / 2, 0};
            align = ta::Top | ta::Centre;
            break;
        default: align = ta::Baseline | ta::Left; break;
        }
        switch (n->vJust) {
        case 1: align |= ta::Bottom; break;
        case 2: {
            // 0.79165 is half of the 1.5833 by which the font height is enlarged, so top-aligned
            // text moves up by half its font height. Unrotated text of height 10 rises by 7.9165.
            double r = direction * kPi / 180, d = 0.79165 * n->height;
            ref.x -= d * std::sin(r), ref.y += d * std::cos(r);
            break;
        }
        case 3: break;
        default: align |= ta::Baseline; break;
        }
    }
    size_t length = std::strlen(n->text);
    // A stored length can shorten the text but not extend it past its terminator.
    if (n->length > 0) length = std::min(length, static_cast<size_t>(n->length));
    int previous = dc.surface.selectFont(font);
    dc.surface.text(TransformPoint(ref, t), align, std::string_view(n->text, length));
    // The earlier font goes back in, so that this one is not selected when the cache deletes it.
    dc.surface.selectFont(previous);
}

void drawInsert(DrawContext& dc, const DxfInsertNode* n, DrawingTransform& t, const Effective& e) {
    // The depth limit also ends the recursion of a block that contains itself, directly or through
    // others.
    if (n->columns <= 0 || n->rows <= 0 || !n->blockEntities || dc.depth >= kMaxInsertDepth) return;
    DrawingTransform nested = t;
    // The nested transform points at the caller's, so t must stay in place until the block is
    // drawn.
    nested.outer = &t;
    // The brush is handed to the nested transform and taken back at the end, so only one of the
    // two holds it meanwhile.
    nested.fillBrush = t.fillBrush;
    t.fillBrush = Brush::null();
    nested.inheritedColour = static_cast<int16_t>(e.colour);
    nested.inheritedLineType = e.lineType;
    for (auto& row : nested.matrix)
        for (double& v : row) v = 0;
    nested.matrix[0][0] = n->xScale;
    nested.matrix[1][1] = n->yScale;
    if (n->rotation != 0) {
        // TransformPoint multiplies row vectors, and with the angle negated by 360 - rotation
        // these entries turn counter-clockwise. For rotation 90 and scale 1, the block point one
        // unit right of the base lands one unit above the insert point.
        double th = (360 - n->rotation) * kPi / 180, c = std::cos(th), s = std::sin(th);
        nested.matrix[0][0] = n->xScale * c;
        nested.matrix[1][1] = n->yScale * c;
        nested.matrix[1][0] = n->yScale * s;
        nested.matrix[0][1] = -n->xScale * s;
    }
    nested.origin = n->base;
    nested.translation = n->insert;
    ++dc.depth;
    for (int row = 0; row < n->rows; ++row) {
        nested.translation.x = n->insert.x;
        for (int col = 0; col < n->columns; ++col) {
            for (const DrawingNode* b = n->blockEntities; b; b = b->next) DrawNode(dc, b, nested);
            nested.translation.x += n->columnSpacing;
        }
        nested.translation.y += n->rowSpacing;
    }
    --dc.depth;
    // The surface still has the pen of the block's last node. Without copying this state back,
    // selectPen could take the next node's pen as already set and skip it.
    t.fillBrush = nested.fillBrush;
    t.currentColour = nested.currentColour;
    t.currentPenStyle = nested.currentPenStyle;
}

void drawPoint(DrawContext& dc, const DxfPointNode* n, const DrawingTransform& t) {
    // A negative size is a percentage of the drawing's height, and 0 counts as 5 percent: in a
    // drawing 200 high the half-size s is 10.
    double s = n->size == 0 ? -5 : n->size;
    if (s < 0) {
        const DrawingDocument* d = t.document;
        s = -s / 100 * (d ? d->viewMax.y - d->viewMin.y : 0);
    }
    const DxfPoint& p = n->point;
    DevicePoint c = TransformPoint(p, t), u = TransformPoint(p.x - s, p.y + s, t),
                v = TransformPoint(p.x + s, p.y - s, t);
    DrawSurface& out = dc.surface;
    // The low three bits choose the mark, where 1 and values above 4 draw none; bits 0x20 and 0x40
    // add a circle and a square around it.
    switch (n->mode & 7) {
    case 0:
        if (dc.metafile) {
            out.setBrush(dc.drawingBrush);
            // The square is 100 units wide, 1 mm at the metafile's 100 units per mm.
            out.rectangle(offset(c, -50, -50), offset(c, 50, 50));
        } else {
            out.pixel(c, TableColour(dc, t.currentColour));
        }
        break;
    case 2:
        out.line({u.x, c.y}, {v.x, c.y});
        out.line({c.x, u.y}, {c.x, v.y});
        break;
    case 3:
        out.line(u, v);
        out.line({u.x, v.y}, {v.x, u.y});
        break;
    case 4: out.line(c, {c.x, u.y}); break;
    default: break;
    }
    if (n->mode & 0x60) out.setBrush(dc.drawingBrush);
    if (n->mode & 0x20) out.ellipse(u, v);
    if (n->mode & 0x40) out.rectangle(u, v);
}

void drawFace(DrawContext& dc, const DxfFaceNode* n, const DrawingTransform& t) {
    DevicePoint c[4];
    for (int i = 0; i < 4; ++i) c[i] = TransformPoint(n->corner[i], t);
    // Bit i hides the edge from corner i to the next; the last edge returns to corner 0.
    for (int i = 0; i < 4; ++i)
        if (!(n->flags & (1u << i))) dc.surface.line(c[i], c[(i + 1) % 4]);
}

// The edges of a polygon mesh (flag 16: M x N vertices, closed in M by flag 1, in N by flag 32)
// or of a polyface mesh (flag 64: its faces' vertex numbers, from 1; an edge that begins at a
// negative one is not drawn), from the vertices that follow the polyline.
void drawMesh(DrawContext& dc, const DxfPolylineNode* p, const DrawingTransform& t) {
    std::vector<DevicePoint> at;
    std::vector<const DxfVertexNode*> faces;
    for (const DrawingNode* n = p->next; n && n->kind == dk::Vertex; n = n->next) {
        auto* v = static_cast<const DxfVertexNode*>(n);
        // In a polyface mesh, a vertex with bit 0x80 but not 0x40 is a face record; it must stay
        // out of the point list, or the faces' numbers would shift.
        if ((p->polyFlags & 64) && (v->flags & 0xC0) == 0x80)
            faces.push_back(v);
        else
            at.push_back(TransformPoint(v->point, t));
    }
    // Vertex numbers come from the drawing, so an edge that names a vertex outside the list is
    // dropped.
    auto edge = [&](long a, long b) {
        if (a >= 0 && b >= 0 && a < static_cast<long>(at.size()) && b < static_cast<long>(at.size()))
            dc.surface.line(at[static_cast<size_t>(a)], at[static_cast<size_t>(b)]);
    };
    if (p->polyFlags & 64) {
        for (const DxfVertexNode* f : faces) {
            int corners = 0;
            while (corners < 4 && f->faceVertices[corners] != 0) ++corners;
            for (int k = 0; k < corners && corners > 1; ++k) {
                // The sign concerns only the edge that begins at a number, hence the abs on its
                // end. A face 1, -2, 3 draws 1-2 and 3-1 but not 2-3.
                const int from = f->faceVertices[k], to = f->faceVertices[(k + 1) % corners];
                if (from > 0) edge(from - 1, std::abs(to) - 1);
            }
        }
        return;
    }
    const long m = p->meshCounts[0], n = p->meshCounts[1];
    if (m < 1 || n < 1 || m * n > static_cast<long>(at.size())) return;
    for (long i = 0; i < m; ++i)
        for (long j = 0; j < n; ++j) {
            // Vertex (i, j) is number i * n + j. With n = 4, closing row 1 in N joins 7 back to 4.
            if (j + 1 < n || (p->polyFlags & 32)) edge(i * n + j, i * n + (j + 1) % n);
            if (i + 1 < m || (p->polyFlags & 1)) edge(i * n + j, ((i + 1) % m) * n + j);
        }
}

// The origin marker of the screen: two arms and their arrowheads at the drawing's origin.
void drawOriginMarker(DrawSurface& s, const DrawingTransform& t) {
    DevicePoint o = TransformPoint(0, 0, t);
    // The marker scales with the screen and not with the zoom: a width of 1600 gives
    // half-thickness 4, arm length 32 and arrowhead 8.
    int w = s.screenWidth(), c = w / 400, g = w / 50, h = w / 200;
    DevicePoint xArm[] = {offset(o, g, c), offset(o, -c, c), offset(o, -c, -c), offset(o, g, -c)};
    DevicePoint yArm[] = {offset(o, -c, -g), offset(o, -c, c), offset(o, c, c), offset(o, c, -g)};
    DevicePoint xHead[] = {offset(o, g + h, 0), offset(o, g, h), offset(o, g, -h), offset(o, g + h, 0)};
    DevicePoint yHead[] = {offset(o, 0, -g - h), offset(o, h, -g), offset(o, -h, -g), offset(o, 0, -g - h)};
    s.polyline(xArm);
    s.polyline(yArm);
    s.polyline(xHead);
    s.polyline(yHead);
}

}  // namespace

// A node without a layer is visible; a negative layer colour hides like flag 1.
bool HiddenLayer(const DrawingNode* layer) { return layer && ((layer->flags & 1) || layer->colour < 0); }

// Returns a font the cache owns and will delete, so callers must not. A hit does not move the
// entry, so the font dropped on a miss is the one created first. For a metafile only one slot is
// used, and each new key replaces the font before it.
int FontCache::fontFor(DrawSurface& s, const FontKey& key, bool metafile) {
    int used = metafile ? 1 : kSize;
    for (int i = 0; i < used; ++i)
        if (entries_[static_cast<size_t>(i)].font != 0 && entries_[static_cast<size_t>(i)].key == key)
            return entries_[static_cast<size_t>(i)].font;
    Entry& oldest = entries_[static_cast<size_t>(used - 1)];
    if (oldest.font != 0) s.deleteFont(oldest.font);
    std::move_backward(entries_.begin(), entries_.begin() + used - 1, entries_.begin() + used);
    entries_[0] = {s.createFont(key), key};
    return entries_[0].font;
}

void FontCache::clear(DrawSurface& s) {
    for (Entry& e : entries_) {
        if (e.font != 0) s.deleteFont(e.font);
        e = {};
    }
}

// Wraps any colour into the eight entries: 1 is the first, 9 is the first again and 0 is the
// eighth. The added 8 lifts the negative remainders.
Rgb TableColour(const DrawContext& dc, int colour) {
    return dc.colours[static_cast<size_t>(((colour - 1) % 8 + 8) % 8)];
}

void DrawNode(DrawContext& dc, const DrawingNode* node, DrawingTransform& t) {
    // A hidden layer on an insert suppresses its whole block, as the block's nodes are reached
    // only from here.
    if (HiddenLayer(node->layer)) return;
    Effective e = selectPen(dc, node, t);
    switch (node->kind) {
    case dk::Line:
    case 11: {
        auto* n = static_cast<const DxfLineNode*>(node);
        dc.surface.line(TransformPoint(n->start, t), TransformPoint(n->end, t));
        break;
    }
    case dk::Circle: {
        auto* n = static_cast<const DxfCircleNode*>(node);
        dc.surface.setBrush(Brush::null());
        dc.surface.ellipse(TransformPoint(n->boxMin, t), TransformPoint(n->boxMax, t));
        break;
    }
    case dk::Arc: drawArc(dc, static_cast<const DxfArcNode*>(node), t); break;
    case dk::Trace: {
        auto* n = static_cast<const DxfTraceNode*>(node);
        DevicePoint c[4];
        for (int i = 0; i < 4; ++i) c[i] = TransformPoint(n->corner[i], t);
        fillPolygon(dc, t, c);
        break;
    }
    case dk::Text: drawText(dc, static_cast<const DxfTextNode*>(node), t); break;
    case dk::Attrib:
        if (!(node->flags & 0x1)) drawText(dc, static_cast<const DxfTextNode*>(node), t);
        break;
    case dk::Vertex: drawVertex(dc, static_cast<const DxfVertexNode*>(node), t); break;
    case dk::Insert: drawInsert(dc, static_cast<const DxfInsertNode*>(node), t, e); break;
    case dk::Face3d: drawFace(dc, static_cast<const DxfFaceNode*>(node), t); break;
    case dk::Point: drawPoint(dc, static_cast<const DxfPointNode*>(node), t); break;
    case dk::Polyline:
        if (static_cast<const DxfPolylineNode*>(node)->polyFlags & (16 | 64))
            drawMesh(dc, static_cast<const DxfPolylineNode*>(node), t);
        break;       // other polylines are drawn by their vertices
    default: break;  // blocks, records and part markers
    }
}

void DrawDrawing(DrawingDocument& doc, DrawSurface& surface) {
    DrawingTransform& t = DocumentTransform(doc);
    t.document = &doc;
    // -1 matches none of the table's colours, so the first node with one of them sets pen and text
    // colour.
    t.currentColour = -1;
    t.inheritedColour = 8;
    t.currentPenStyle = t.inheritedLineType = 0;
    if (doc.fillMode != 0)
        doc.flagWord |= vfw::Fill;
    else
        doc.flagWord &= static_cast<uint16_t>(~vfw::Fill);
    DrawContext dc(surface);
    dc.fill = doc.flagWord & vfw::Fill;
    dc.metafile = doc.flagWord & vfw::Metafile;
    dc.colours = kColourTable;
    if (surface.isPrinter() || dc.metafile) {
        dc.drawingBrush = Brush::of(kWhite);
        surface.setPen(PenStyle::Solid, 0, kBlack);
        // Colour 7 is white and would vanish on the white page. A printer needs no such change,
        // since selectPen already forces colour 8 there.
        if (dc.metafile) dc.colours[6] = kBlack;
    } else {
        surface.fillRect(surface.clipBox(), kDrawingBackground);
        dc.drawingBrush = Brush::null();
        surface.setPen(PenStyle::Solid, 0, kWhite);
        drawOriginMarker(surface, t);
    }
    surface.setBrush(dc.drawingBrush);
    t.fillBrush = dc.drawingBrush;
    for (const DrawingNode* n = doc.entities; n; n = n->next) DrawNode(dc, n, t);
    // The fonts belong to this surface and must be deleted while it still exists.
    dc.fonts.clear(surface);
    t.fillBrush = Brush::null();
}

}  // namespace meru::viewer
