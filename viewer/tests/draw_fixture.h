// A drawing document built node by node for the drawing and clipboard tests. The nodes belong
// to the fixture (not to the document), so DxfClearFile is never called on it.
#pragma once
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "meru/viewer/drawing_transform.h"
#include "tessaron/drawing_document.h"
#include "tessaron/part_call.h"

namespace meru::viewer::test {

struct DrawFixture {
    DrawingDocument doc{};
    std::vector<std::shared_ptr<void>> keep;
    DrawingNode** tail = &doc.entities;

    // A transform of scale 1 whose device y is flipped against `height`: device (x, height - y).
    explicit DrawFixture(double height = 200) {
        doc.viewMin = {0, 0, 0};
        doc.viewMax = {height, height, 0};
        DrawingTransform& t = DocumentTransform(doc);
        t = DrawingTransform{};
        t.matrix[0][0] = t.matrix[1][1] = t.matrix[2][2] = 1;
        t.translation = {0.5, -0.5, 0};
        t.deviceHeight = height;
        t.document = &doc;
    }

    // A node appended to `list` (the entity list by default).
    template <class T>
    T* add(uint8_t kind, DrawingNode*** list = nullptr, int16_t colour = 256) {
        auto p = std::make_shared<T>();
        p->kind = kind;
        p->colour = colour;
        keep.push_back(p);
        DrawingNode**& at = list ? *list : tail;
        *at = p.get();
        at = &p->next;
        return p.get();
    }
    char* text(const std::string& s) {
        auto p = std::shared_ptr<char[]>(new char[s.size() + 1]);
        std::memcpy(p.get(), s.c_str(), s.size() + 1);
        keep.push_back(std::shared_ptr<void>(p, p.get()));
        return p.get();
    }
    DxfLineNode* line(double x1, double y1, double x2, double y2, int16_t colour = 256, DrawingNode*** list = nullptr) {
        auto* n = add<DxfLineNode>(dk::Line, list, colour);
        n->start = {x1, y1, 0}, n->end = {x2, y2, 0};
        return n;
    }
    DxfArcNode* arc(double cx, double cy, double r, double a0, double a1) {
        auto* n = add<DxfArcNode>(dk::Arc);
        n->centre = {cx, cy, 0}, n->radius = r, n->startAngle = a0, n->endAngle = a1;
        n->boxMin = {cx - r, cy - r, 0}, n->boxMax = {cx + r, cy + r, 0};
        n->start = {cx + r * std::cos(a0), cy + r * std::sin(a0), 0};
        n->end = {cx + r * std::cos(a1), cy + r * std::sin(a1), 0};
        return n;
    }
    DxfCircleNode* circle(double cx, double cy, double r) {
        auto* n = add<DxfCircleNode>(dk::Circle);
        n->centre = {cx, cy, 0}, n->radius = r;
        n->boxMin = {cx - r, cy - r, 0}, n->boxMax = {cx + r, cy + r, 0};
        return n;
    }
    DxfTextNode* textNode(double x, double y, double h, const std::string& s, int16_t hJust = 0, int16_t vJust = 0,
                          double rotation = 0) {
        auto* n = add<DxfTextNode>(dk::Text);
        n->insert = {x, y, 0}, n->align = {x, y, 0}, n->height = h, n->rotation = rotation;
        n->hJust = hJust, n->vJust = vJust;
        n->text = text(s);
        n->length = static_cast<int16_t>(s.size());
        return n;
    }
    DxfPointNode* point(double x, double y, double size, int16_t mode) {
        auto* n = add<DxfPointNode>(dk::Point);
        n->point = {x, y, 0}, n->size = size, n->mode = mode;
        return n;
    }
    DrawingNode* marker() { return add<DrawingNode>(dk::PartMarker); }
    // A layer record of the flags and colour (frozen: flag 1; off: a negative colour), in no list.
    DxfLayerNode* layer(uint16_t flags, int16_t colour) {
        auto p = std::make_shared<DxfLayerNode>();
        p->kind = dk::Layer, p->flags = flags, p->colour = colour;
        keep.push_back(p);
        return p.get();
    }

    // A block's entity list, filled through its tail.
    struct Block {
        DrawingNode* head = nullptr;
        DrawingNode** tail = &head;
    };
    // An insert of the block, one cell at scale 1, appended to `list` (the entity list by default).
    DxfInsertNode* insert(const Block& block, int16_t colour = 256, DrawingNode*** list = nullptr) {
        auto* n = add<DxfInsertNode>(dk::Insert, list, colour);
        n->blockEntities = block.head, n->xScale = n->yScale = 1, n->columns = n->rows = 1;
        return n;
    }
};

#ifdef FIXTURE_REQUEST_PART
// A group of two members drawn by the part call as a group build draws them (flag words 0x23
// and 0x22): a 10 x 5 rectangle at the origin and a 30 x 20 rectangle at (100, 0).
inline void drawTwoMemberGroup(DrawingDocument& doc) {
    doc.partCos = doc.logicalCos = 1;
    std::array<int32_t, 311> control{};
    std::array<double, 311> values{};
    std::string texts(311 * 80, ' ');
    control[1] = 20, control[4] = 2;
    values[3] = 1;
    values[10] = 10, values[11] = 5;
    control[3] = 0x23;
    Tessaron_getPart("VWPART", FIXTURE_REQUEST_PART, nullptr, control.data(), values.data(), texts.data(), nullptr,
                     &doc);
    values[4] = 100, values[10] = 30, values[11] = 20;
    control[3] = 0x22;
    Tessaron_getPart("VWPART", FIXTURE_REQUEST_PART, nullptr, control.data(), values.data(), texts.data(), nullptr,
                     &doc);
}
#endif

}  // namespace meru::viewer::test
