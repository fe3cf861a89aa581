// Attribute mapping of nodes (pen, line type, layer), layer lookup, extents and arc boxes.
#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>

#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/types.h"

namespace {

// Turns pen, line type and layer numbers into a node's colour, line type and layer records, and
// grows the boxes of the drawing and the part. DxfMapAttributes picks a layer name and passes it
// to DxfFindLayer, which makes a missing layer; the line type comes after, since BYLAYER copies
// the code of the layer just set. Boxes grow by min and max alone, so they have to start inverted,
// the minimum above the maximum, which noExtents reads as no box yet. exactArcBox measures arcs
// for both frames.
constexpr double kSmallSweep = 0.0872664625997;  // 5 degrees
constexpr const char* kPartNumbersLayer = "TESSARON_PART_NUMBERS";

struct Offsets {
    double minX, minY, maxX, maxY;
};

// Box of an arc of radius r from a to a + sweep, as offsets from its centre.
Offsets exactArcBox(double a, double sweep, double r) {
    // Into [-pi/2, 3pi/2); fmod, not repeated steps, so that huge angles cannot hang.
    a = std::fmod(a + tc::Pi / 2, tc::TwoPi);
    // fmod keeps the sign of its first argument, so a negative angle needs a turn more: -pi is
    // shifted to -pi/2, becomes 3pi/2 here and ends as pi.
    if (a < 0) a += tc::TwoPi;
    a -= tc::Pi / 2;
    // Tells whether the arc passes an axis direction: t, the start less the direction, is brought
    // to 0 or below, and the sweep must carry it past 0. From 45 degrees over 90, direction 90
    // gives -45 + 90 = 45, so the top is r; direction 180 gives -135 + 90 = -45, so the left side
    // comes from the end points.
    auto onArc = [&](double direction) {
        double t = a - direction;
        if (t > 0) t -= tc::TwoPi;
        return t + sweep > 0;
    };
    double b = a + sweep;
    double sx = r * std::cos(a), sy = r * std::sin(a);
    double ex = r * std::cos(b), ey = r * std::sin(b);
    Offsets o;
    o.maxY = onArc(tc::Pi / 2) ? r : std::max(sy, ey);
    o.minX = onArc(tc::Pi) ? -r : std::min(sx, ex);
    o.minY = onArc(3 * tc::Pi / 2) ? -r : std::min(sy, ey);
    o.maxX = onArc(0) ? r : std::max(sx, ex);
    return o;
}

// Counter-clockwise sweep from a to b: 350 to 10 degrees gives -340 + 360 = 20, and equal angles
// give a whole turn, not an empty arc. At most one turn is added, so the angles should lie within
// a turn of each other.
double sweepOf(double a, double b) {
    double s = b - a;
    return s <= 0 ? s + tc::TwoPi : s;
}

}  // namespace

namespace tsdoc {

// The stored bound goes first in min and max: a NaN coordinate then compares false and leaves the
// box as it was.
void widenExtents(DrawingDocument* doc, double x, double y) {
    doc->extMin.x = std::min(doc->extMin.x, x);
    doc->extMin.y = std::min(doc->extMin.y, y);
    doc->extMax.x = std::max(doc->extMax.x, x);
    doc->extMax.y = std::max(doc->extMax.y, y);
}

bool noExtents(const DrawingDocument* doc) {
    return !(doc->extMin.x <= doc->extMax.x && doc->extMin.y <= doc->extMax.y);
}

bool emptyExtents(const DrawingDocument* doc) {
    return noExtents(doc) || (doc->extMin.x == doc->extMax.x && doc->extMin.y == doc->extMax.y);
}

void widenExtentsByEntities(DrawingDocument* doc, const DrawingNode* list) {
    for (const DrawingNode* n = list; n; n = n->next) widenExtentsByNode(doc, n);
}

void widenExtentsByNode(DrawingDocument* doc, const DrawingNode* n) {
    auto widen = [&](const DxfPoint& p) {
        if (p.x != kDxfUnset && p.y != kDxfUnset) widenExtents(doc, p.x, p.y);
    };
    switch (n->kind) {
    case dk::Line: {
        auto* l = static_cast<const DxfLineNode*>(n);
        widen(l->start), widen(l->end);
        break;
    }
    case dk::Circle: {
        auto* c = static_cast<const DxfCircleNode*>(n);
        widen(c->boxMin), widen(c->boxMax);
        break;
    }
    case dk::Arc: {
        auto* a = static_cast<const DxfArcNode*>(n);
        // The stored box of an arc spans its whole circle, so an arc in the drawing plane is
        // measured from its angles: radius 10 from 0 to 90 degrees reaches from 0 to 10, not from
        // -10.
        const bool inDrawingPlane = a->normal.x == 0 && a->normal.y == 0;
        if (!inDrawingPlane) {
            widen(a->boxMin), widen(a->boxMax);
            break;
        }
        const Offsets o = exactArcBox(a->startAngle, sweepOf(a->startAngle, a->endAngle), a->radius);
        widen({a->centre.x + o.minX, a->centre.y + o.minY, 0});
        widen({a->centre.x + o.maxX, a->centre.y + o.maxY, 0});
        break;
    }
    case dk::Vertex:
        if (!isFaceRecord(n)) widen(static_cast<const DxfVertexNode*>(n)->point);
        break;
    case dk::Trace:
        for (const DxfPoint& p : static_cast<const DxfTraceNode*>(n)->corner) widen(p);
        break;
    case dk::Face3d:
        for (const DxfPoint& p : static_cast<const DxfFaceNode*>(n)->corner) widen(p);
        break;
    case dk::Text:
    case dk::Attrib: widen(static_cast<const DxfTextNode*>(n)->insert); break;
    case dk::Point: widen(static_cast<const DxfPointNode*>(n)->point); break;
    case dk::Insert: widen(static_cast<const DxfInsertNode*>(n)->insert); break;
    default: break;
    }
}

// A text's box: as long as its characters are high (times the width factor), as high as its
// height, placed by its justification and turned by its rotation.
void widenByTextBox(DrawingDocument* doc, const DxfTextNode* t) {
    const bool byAlign = t->hJust != 0 || t->vJust != 0;
    const DxfPoint& at = byAlign && t->hJust != 3 && t->hJust != 5 ? t->align : t->insert;
    if (at.x == kDxfUnset || at.y == kDxfUnset) return;
    double w = t->length * t->height * t->widthFactor, h = t->height;
    double angle = t->rotation * std::numbers::pi / 180;
    if (t->hJust == 3 || t->hJust == 5) {  // aligned or fitted: between the two points
        w = std::hypot(t->align.x - t->insert.x, t->align.y - t->insert.y);
        if (w > 0) angle = std::atan2(t->align.y - t->insert.y, t->align.x - t->insert.x);
    }
    const double x0 = t->hJust == 1 || t->hJust == 4 ? -w / 2 : t->hJust == 2 ? -w : 0;
    const double y0 = t->hJust == 4 || t->vJust == 2 ? -h / 2 : t->vJust == 3 ? -h : 0;
    const double c = std::cos(angle), s = std::sin(angle);
    // Turns the four corners about the anchor: at 90 degrees the corner (10, 2) lands 2 to its
    // left and 10 above it.
    for (double x : {x0, x0 + w})
        for (double y : {y0, y0 + h}) widenExtents(doc, at.x + c * x - s * y, at.y + s * x + c * y);
}

// The extents are tested once, before the loop, so that later texts still count after the first
// has given the box a size.
void widenEmptyExtentsByTexts(DrawingDocument* doc) {
    if (!emptyExtents(doc)) return;
    for (const DrawingNode* n = doc->entities; n; n = n->next)
        if (n->kind == dk::Text || (n->kind == dk::Attrib && !(n->flags & 1)))
            widenByTextBox(doc, static_cast<const DxfTextNode*>(n));
}

// Takes a drawing point into the part's axes by undoing the shift, then the rotation: with the
// part at (10, 0) turned 90 degrees, (10, 5) becomes (5, 0).
void widenPartExtents(DrawingDocument* doc, double x, double y) {
    double dx = x - doc->partPosition.x, dy = y - doc->partPosition.y;
    double c = doc->partCos, s = doc->partSin;
    double px = dx * c + dy * s, py = dy * c - dx * s;
    doc->partMin.x = std::min(doc->partMin.x, px);
    doc->partMin.y = std::min(doc->partMin.y, py);
    doc->partMax.x = std::max(doc->partMax.x, px);
    doc->partMax.y = std::max(doc->partMax.y, py);
}

void arcPoints(DxfArcNode* arc) {
    const DxfPoint& c = arc->centre;
    double r = arc->radius;
    arc->start = {c.x + r * std::cos(arc->startAngle), c.y + r * std::sin(arc->startAngle), c.z};
    arc->end = {c.x + r * std::cos(arc->endAngle), c.y + r * std::sin(arc->endAngle), c.z};
    arc->boxMin = {c.x - r, c.y - r, c.z};
    arc->boxMax = {c.x + r, c.y + r, c.z};
    if (sweepOf(arc->startAngle, arc->endAngle) < kSmallSweep) arc->boxMax.x = arc->boxMin.x;
}

}  // namespace tsdoc

void DxfArcBox(DrawingDocument* doc, DxfArcNode* arc, bool partFrame) {
    tsdoc::arcPoints(arc);
    const DxfPoint& c = arc->centre;
    double sweep = sweepOf(arc->startAngle, arc->endAngle);
    Offsets o = exactArcBox(arc->startAngle, sweep, arc->radius);
    tsdoc::widenExtents(doc, c.x + o.minX, c.y + o.minY);
    tsdoc::widenExtents(doc, c.x + o.maxX, c.y + o.maxY);
    if (!partFrame) return;
    // Measured anew in the part's axes, since turning the drawing's box could make it too large.
    // The corners are then turned back into drawing coordinates, because widenPartExtents expects
    // those and undoes the turn itself.
    Offsets p = exactArcBox(arc->startAngle - doc->partAngle, sweep, arc->radius);
    double cs = doc->partCos, sn = doc->partSin;
    auto back = [&](double x, double y) { tsdoc::widenPartExtents(doc, c.x + x * cs - y * sn, c.y + x * sn + y * cs); };
    back(p.minX, p.minY);
    back(p.maxX, p.maxY);
}

int DxfFindLayer(DrawingDocument* doc, DrawingNode* node, const char* name) {
    std::string_view wanted = name ? name : "";
    DxfLayerNode* layer = tsdoc::findLayer(doc, wanted);
    if (!layer) {
        layer = static_cast<DxfLayerNode*>(tsdoc::allocNode(sizeof(DxfLayerNode), dk::Layer));
        if (!layer) return 0;
        layer->name = tsdoc::dupText(wanted);
        DxfLtypeNode* continuous = tsdoc::findLtype(doc, "CONTINUOUS");
        if (!continuous) continuous = tsdoc::makeLtype(doc, "CONTINUOUS", 0);
        // The layer is not linked yet, so it can simply be freed, and the node keeps the layer it
        // had.
        if (!layer->name || !continuous) {
            std::free(layer->name);
            std::free(layer);
            return 0;
        }
        layer->colour = 7;
        layer->lineTypeCode = dl::Continuous;
        layer->lineType = continuous;
        tsdoc::linkTable(doc, layer);
        doc->lastLayer = layer;
        ++doc->layerCount;
    }
    node->layer = layer;
    return 1;
}

int DxfMapAttributes(DrawingDocument* doc, DrawingNode* node, int pen, int lineType, int layer) {
    int p = (pen >= 1 && pen <= 10) ? pen - 1 : 0;
    int f = (lineType >= 1 && lineType <= 8) ? lineType - 1 : 0;
    int h = (layer >= 1 && layer <= 5) ? layer - 1 : 0;
    // Layers 2 and 3 trade places, so in the tests below h == 2 means the caller's layer 2.
    if (h == 1)
        h = 2;
    else if (h == 2)
        h = 1;
    bool colourSet = false;
    // Colour follows from the combination here, and two cases also move the node: line type 5 with
    // pen 1 goes to layer index 4 in colour 2 whatever layer was asked for; layer 2 with line type
    // 4 and pen 1 goes to index 1 in colour 3.
    if (doc->flagWord & dfw::LayerMapping) {
        int colour;
        if (f == 4 && p == 0) {
            h = 4;
            colour = 2;
        } else if (f == 0 && h == 0 && p == 0) {
            colour = 7;
        } else if (f == 0 && h == 2 && p == 0) {
            colour = 5;
        } else if (f == 3 && h == 2) {
            colour = p == 0 ? 3 : 1;
            if (p == 0) h = 1;
        } else {
            colour = p != 0 ? 1 : 5;
        }
        node->colour = static_cast<int16_t>(colour);
        colourSet = true;
    }
    node->penIndex = static_cast<uint8_t>(p);
    node->lineTypeIndex = static_cast<uint8_t>(f);
    node->layerIndex = static_cast<uint8_t>(h);

    const char* name = (node->kind == dk::Text && layer == 4) ? kPartNumbersLayer : doc->layerNames[h];
    // A first byte of 255 marks a name that carries a colour: the second byte less 31, so '%' (37)
    // gives 6. Without the unsigned cast, a signed char would read as -1 and never match.
    if (!(doc->flagWord & dfw::LayerMapping) && name && static_cast<unsigned char>(name[0]) == 255) {
        node->colour = static_cast<int16_t>(static_cast<unsigned char>(name[1]) - 31);
        colourSet = true;
        name = doc->defaultLayerName;
    }
    // A layer without a name is not valid DXF: use the default layer, else "0".
    if (!name || !*name) name = doc->defaultLayerName;
    if (!name || !*name) name = "0";
    if (!DxfFindLayer(doc, node, name)) return 0;
    if (!colourSet) {
        // A result over 8 becomes 256, which is BYLAYER in DXF: entry 6 gives colour 7, entry 8
        // gives 256.
        int c = doc->colourTable[p] + 1;
        node->colour = static_cast<int16_t>(c > 8 ? 256 : c);
    }

    const char* ltName = doc->lineTypeNames[f] ? doc->lineTypeNames[f] : "";
    // Cleared first, because the returns for BYLAYER, unknown and ByBlock line types set a code
    // but no record.
    node->lineType = nullptr;
    if (!*ltName || std::strcmp(ltName, "BYLAYER") == 0) {
        node->lineTypeCode = node->layer->lineTypeCode;
        return 1;
    }
    const tsdoc::LineTypeRow* row = tsdoc::findLineTypeRow(ltName);
    if (!row) {
        node->lineTypeCode = dl::Continuous;
        return 1;
    }
    node->lineTypeCode = row->code;
    if (row->code == dl::ByBlock) return 1;
    DrawingNode* lt = doc->lastLineType;
    if (!lt || lt->kind != dk::Ltype || std::strcmp(tsdoc::recordName(lt), ltName) != 0) {
        lt = tsdoc::findLtype(doc, ltName);
        if (!lt) lt = tsdoc::makeLtype(doc, ltName, row->definition);
        if (!lt) return 0;
        doc->lastLineType = lt;
    }
    node->lineType = lt;
    return 1;
}
