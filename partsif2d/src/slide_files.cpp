// Slide files: the shared output of both slide readers and the exported entry.
#include <cstring>
#include <memory>

#include "meru/fs.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/slide_reader.h"

namespace tsdoc {

SlideOutput::SlideOutput(DrawingDocument* doc) : doc_(doc) { run_.reserve(4); }

void SlideOutput::colour(int pen) {
    if (pen == pen_) return;
    // The pen is read when the run is written, so waiting vectors must go out before it changes or
    // they would take the new colour.
    flush();
    pen_ = pen;
}

// Gives a new node its pen, colour, line type and layer. Pens 1 to 10 become index 0 to 9, others
// index 0. A table value of 7 gives colour 8, while 8 gives 9, which is over the limit and becomes
// 256, in DXF the colour of the layer.
bool SlideOutput::finish(DrawingNode* n) {
    int pen = (pen_ >= 1 && pen_ <= 10) ? pen_ - 1 : 0;
    n->penIndex = static_cast<uint8_t>(pen);
    int c = doc_->colourTable[pen] + 1;
    n->colour = static_cast<int16_t>(c > 8 ? 256 : c);
    n->lineTypeIndex = 0;
    n->layerIndex = 0;
    const char* layer = doc_->defaultLayerName && *doc_->defaultLayerName ? doc_->defaultLayerName : "0";
    return DxfFindLayer(doc_, n, layer) != 0;
}

bool SlideOutput::runEndsAt(const DxfPoint& p) const {
    // Exact comparison is enough, because equal slide coordinates go through the same scaling and
    // give equal doubles.
    return !run_.empty() && run_.back().x == p.x && run_.back().y == p.y;
}

// Collects joined vectors, at most four points and so three lines at a time. After A-B, B-C and
// C-D the vector D-E writes those three lines and starts a new run with D and E. The result
// reports that write, not the vector just added.
bool SlideOutput::vector(DxfPoint from, DxfPoint to) {
    bool ok = true;
    if (!runEndsAt(from) || run_.size() >= 4) {
        ok = flush();
        run_.push_back(from);
    }
    run_.push_back(to);
    return ok;
}

bool SlideOutput::flush() {
    bool ok = true;
    for (size_t i = 1; i < run_.size(); ++i) {
        auto* l = append<DxfLineNode>(doc_, dk::Line);
        if (!l || !finish(l)) {
            ok = false;
            // A failed line does not stop the remaining ones, and the run is emptied in either
            // case, so nothing is output twice.
            continue;
        }
        l->start = run_[i - 1];
        l->end = run_[i];
        widenExtents(doc_, l->start.x, l->start.y);
        widenExtents(doc_, l->end.x, l->end.y);
    }
    run_.clear();
    return ok;
}

bool SlideOutput::circle(DxfPoint c, double r) {
    auto* n = append<DxfCircleNode>(doc_, dk::Circle);
    if (!n || !finish(n)) return false;
    n->centre = c;
    n->radius = r;
    n->boxMin = {c.x - r, c.y - r, c.z};
    n->boxMax = {c.x + r, c.y + r, c.z};
    widenExtents(doc_, n->boxMin.x, n->boxMin.y);
    widenExtents(doc_, n->boxMax.x, n->boxMax.y);
    return true;
}

// The angles are stored as given; readTextSlide passes radians.
bool SlideOutput::arc(DxfPoint c, double r, double a, double b) {
    auto* n = append<DxfArcNode>(doc_, dk::Arc);
    if (!n || !finish(n)) return false;
    n->centre = c;
    n->radius = r;
    n->startAngle = a;
    n->endAngle = b;
    DxfArcBox(doc_, n, false);
    return true;
}

bool SlideOutput::text(DxfPoint insert, double height, double rotation, const char* s, size_t length) {
    auto* t = append<DxfTextNode>(doc_, dk::Text);
    if (!t || !finish(t)) return false;
    t->text = dupText(std::string_view(s, length));
    if (!t->text) return false;
    // The length field has 16 bits, so it stops at 32767, although the text is copied whole.
    t->length = static_cast<int16_t>(std::min<size_t>(length, 32767));
    t->insert = t->align = insert;
    t->height = height;
    t->rotation = rotation;
    t->widthFactor = 1;
    // The width is an estimate of 5/6 of the height per character: 6 characters of height 10 take
    // 50 units. The rotation is not considered.
    t->corner = {insert.x + t->length * height * 5.0 / 6.0, insert.y + height, insert.z};
    widenExtents(doc_, insert.x, insert.y);
    widenExtents(doc_, t->corner.x, t->corner.y);
    return true;
}

}  // namespace tsdoc

// Type 1 is the text format and type 2 the binary one. Other types and a null document answer
// kSlideNotSlide before a file is opened; a null path answers kSlideNotOpened.
extern "C" TESSARON_API int32_t DxfReadSlideFile(DrawingDocument* doc, const char* path, int32_t type) {
    if (!doc || (type != 1 && type != 2)) return tsdoc::kSlideNotSlide;
    std::unique_ptr<FILE, int (*)(FILE*)> file(path ? meru::fs::openFile(path, "rb") : nullptr, &std::fclose);
    if (!file) return tsdoc::kSlideNotOpened;
    doc->file = file.get();
    // The slide is added behind the entities the document already holds.
    doc->appendPos = tsdoc::endOf(&doc->entities);
    // This value stands if a reader throws, and the catch keeps the exception from crossing the C
    // interface. Entities added until then stay in the document.
    int result = tsdoc::kSlideNoMemory;
    try {
        result = type == 2 ? tsdoc::readBinarySlide(doc, file.get()) : tsdoc::readTextSlide(doc, file.get());
    } catch (...) {  // out of memory in the standard library
    }
    // The document only borrows the file, which is closed on return, so the pointer must not
    // outlive this call.
    doc->file = nullptr;
    return result;
}
