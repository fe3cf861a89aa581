// Text dump of a drawing document: one node a line, for tests and the demo.
#include <cstdio>
#include <string>

#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_info.h"
#include "tessaron/node_kinds.h"

namespace tsdoc {
namespace {

// Renders a drawing document as text in one growing string. dump writes the tables, blocks and
// entities, then the extents and the view; list walks a chain of nodes, and node prints the
// attributes common to all kinds before the fields of its own kind. A block calls list again for
// its entities, so the two recurse and depth carries the indentation. Each field writer puts its
// own space in front, so calls can follow one another freely. Links appear as names or marks,
// never as addresses, which keeps the text comparable between runs.
class Dumper {
public:
    std::string out;

    void real(double v) {
        if (v == kDxfUnset) {
            out += " -";
            return;
        }
        char b[64];
        std::snprintf(b, sizeof b, " %.6f", v);
        // Trailing zeros go, then a bare point: 2.500000 gives 2.5 and 3.000000 gives 3. The point
        // stops the trimming, so 100.000000 keeps the zeros of 100.
        std::string s = b;
        while (s.size() > 2 && s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        // A tiny negative value such as -0.0000001 rounds to -0.000000 and would otherwise differ
        // from a plain 0.
        if (s == " -0") s = " 0";
        out += s;
    }
    void point(const DxfPoint& p) {
        out += " (";
        real(p.x);
        real(p.y);
        real(p.z);
        out += " )";
    }
    void num(long v) { out += " " + std::to_string(v); }
    // The normal of a node's plane, shown only when it is not the drawing's.
    void normal(const DxfPoint& n) {
        // A zero vector stands for the drawing's plane; an explicit (0, 0, 1) is still printed.
        if (n.x == 0 && n.y == 0 && n.z == 0) return;
        out += " normal";
        point(n);
    }
    // Null prints like an empty string. Control characters, bytes from 0x7F up and the backslash
    // become hex, so a line break in a text shows as \x0A and the node stays on one line.
    void text(const char* t) {
        out += " \"";
        for (const char* c = t ? t : ""; *c; ++c) {
            unsigned char u = static_cast<unsigned char>(*c);
            if (u < 0x20 || u >= 0x7F || u == '\\') {
                char b[8];
                std::snprintf(b, sizeof b, "\\x%02X", u);
                out += b;
            } else {
                out += *c;
            }
        }
        out += "\"";
    }

    void node(const DrawingNode* n, int depth);
    void list(const char* title, const DrawingNode* n, int depth) {
        out.append(2 * depth, ' ');
        out += title;
        out += ":\n";
        for (; n; n = n->next) node(n, depth + 1);
    }
};

void Dumper::node(const DrawingNode* n, int depth) {
    out.append(2 * depth, ' ');
    out += DxfNodeKindName(n->kind);
    out += " layer=";
    out += n->layer ? recordName(n->layer) : "-";
    out += " ltype=";
    out += n->lineType ? recordName(n->lineType) : "-";
    // The idx group runs line type, layer, pen, and holds the zero-based indices that
    // DxfMapAttributes stores, not the caller's numbers.
    out += " code=" + std::to_string(n->lineTypeCode) + " colour=" + std::to_string(n->colour) +
           " idx=" + std::to_string(n->lineTypeIndex) + "/" + std::to_string(n->layerIndex) + "/" +
           std::to_string(n->penIndex) + " flags=" + std::to_string(n->flags) + " |";
    switch (n->kind) {
    case dk::Line: {
        auto* l = static_cast<const DxfLineNode*>(n);
        point(l->start), point(l->end);
        break;
    }
    case dk::Circle: {
        auto* c = static_cast<const DxfCircleNode*>(n);
        point(c->centre), real(c->radius), point(c->boxMin), point(c->boxMax);
        normal(c->normal);
        break;
    }
    case dk::Arc: {
        auto* a = static_cast<const DxfArcNode*>(n);
        point(a->centre), real(a->radius), real(a->startAngle), real(a->endAngle);
        point(a->start), point(a->end), point(a->boxMin), point(a->boxMax);
        normal(a->normal);
        break;
    }
    case dk::Polyline:
        num(static_cast<const DxfPolylineNode*>(n)->polyFlags);
        normal(static_cast<const DxfPolylineNode*>(n)->normal);
        break;
    case dk::Trace:
    case dk::Face3d: {
        auto* t = static_cast<const DxfTraceNode*>(n);
        for (const DxfPoint& p : t->corner) point(p);
        break;
    }
    case dk::Text:
    case dk::Attrib: {
        auto* t = static_cast<const DxfTextNode*>(n);
        text(t->text), point(t->insert), point(t->corner), point(t->align);
        real(t->height), real(t->rotation), real(t->widthFactor), real(t->oblique);
        num(t->hJust), num(t->vJust), num(t->length), num(t->genFlags);
        break;
    }
    case dk::Vertex: {
        auto* v = static_cast<const DxfVertexNode*>(n);
        point(v->point), real(v->startWidth), real(v->endWidth), real(v->bulge);
        // An arrow means another vertex is linked after this one, a dot that the chain ends here.
        out += v->nextVertex ? " ->" : " .";
        break;
    }
    case dk::Insert: {
        auto* i = static_cast<const DxfInsertNode*>(n);
        // Only whether the block was found is shown; its entities are printed once, under the
        // block, and not again for each insert.
        text(i->blockName), out += i->blockEntities ? " resolved" : " unresolved";
        point(i->insert), real(i->xScale), real(i->yScale), real(i->zScale), point(i->base);
        real(i->rotation), real(i->columnSpacing), real(i->rowSpacing), num(i->columns), num(i->rows);
        normal(i->normal);
        break;
    }
    case dk::Block: {
        auto* b = static_cast<const DxfBlockNode*>(n);
        text(b->name), point(b->base);
        // The block's own line has to end before its entities begin, and the return skips the
        // closing line break below. For a block at depth 1 the title is indented by 4 spaces and
        // the entities by 6.
        out += "\n";
        list("entities", b->entities, depth + 1);
        return;
    }
    case dk::Point: {
        auto* p = static_cast<const DxfPointNode*>(n);
        point(p->point), real(p->angle), real(p->size), num(p->mode);
        break;
    }
    case dk::Layer: text(recordName(n)); break;
    case dk::Ltype: {
        auto* l = static_cast<const DxfLtypeNode*>(n);
        text(l->name), text(l->description), real(l->totalLength), num(l->alignment);
        // The count is used only when there is a dash array, so a line type without one prints no
        // dashes.
        for (int i = 0; l->dashes && i < l->dashCount; ++i) real(l->dashes[i]);
        break;
    }
    case dk::InfoPoint: {
        auto* p = static_cast<const DxfInfoPointNode*>(n);
        InfoData d;
        // The fields are decoded into a local copy, so the dump shows their decoded values and
        // leaves the node unchanged.
        decodeInfoData(p, d);
        point(p->insert), num(p->s), text(d.name.c_str()), text(d.h.c_str()), text(d.a.c_str());
        for (auto& e : d.e) num(e.number), text(e.text.c_str());
        for (auto& q : d.p) num(q.a), num(q.b), text(q.first.c_str()), text(q.second.c_str());
        break;
    }
    case dk::InfoRecord02:
    case dk::InfoRecord03: {
        auto* r = static_cast<const DxfInfoRecordNode*>(n);
        num(r->n), point(r->k), num(r->s), real(r->wn[0]), real(r->wn[1]), real(r->wn[2]);
        break;
    }
    // Other kinds print just the common attributes, but still end their line.
    default: break;
    }
    out += "\n";
}

}  // namespace

std::string dump(const DrawingDocument* doc) {
    Dumper d;
    d.list("tables", doc->tables, 0);
    d.list("blocks", doc->blocks, 0);
    d.list("entities", doc->entities, 0);
    d.out += "extents";
    d.point(doc->extMin), d.point(doc->extMax);
    d.out += "\nview";
    d.point(doc->viewMin), d.point(doc->viewMax);
    d.out += "\n";
    return d.out;
}

}  // namespace tsdoc
