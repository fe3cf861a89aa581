// Output records into document nodes: lines, circles, arcs, points, texts and information
// points, with the document's extents and the attribute mapping.
#include <algorithm>
#include <cmath>
#include <string>

#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_info.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/session.h"

namespace {

// Turns a flat array of doubles into a node of the drawing document: the kind slot picks a
// builder, which appends a node, fills its geometry and group, widens the extents and last maps
// colour, font and width. A contour is walked member by member through the line, circle and arc
// builders, which therefore take a base offset. Slots are read through Rec, so a short record
// yields zeros instead of a read past its end. Result 0 covers a finished node as well as a
// skipped record; 1 means that a node could not be made or completed.
constexpr double kRadToDeg = 57.29577951308;  // as the drawings have always used it
constexpr double kTextAspect = 0.8333333333333334;

// Does not own the array: the caller's doubles must outlive it.
struct Rec {
    const double* r;
    size_t size;
    double at(size_t i) const { return i < size ? r[i] : 0.0; }
    int integer(size_t i) const {
        // Casting a double outside the int range is undefined, so NaN, infinities and magnitudes
        // from 2e9 up become 0; the rest is cut towards zero, 2.9 to 2.
        double v = at(i);
        return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int>(v) : 0;
    }
    DxfPoint point(size_t i) const { return {at(i), at(i + 1), at(i + 2)}; }
};

void widen(DrawingDocument* doc, double x, double y) {
    tsdoc::widenExtents(doc, x, y);
    tsdoc::widenPartExtents(doc, x, y);
}

template <class T>
T* node(DrawingDocument* doc, uint8_t kind) {
    T* n = tsdoc::append<T>(doc, kind);
    if (!n) TsKrnlLoadText(1, 534);  // handed to the trace only
    return n;
}

int point(DrawingDocument* doc, const Rec& r) {
    auto* n = node<DxfPointNode>(doc, dk::Point);
    if (!n) return 1;
    static const int16_t modes[8] = {3, 2, 35, 0, 33, 65, 99, 1};
    // Wraps the one-based marker into the eight modes; the added 8 keeps the index from going
    // negative. Marker 1 gives index 0 and mode 3, 9 wraps to the same, and 0 gives index 7 and
    // mode 1.
    int m = ((r.integer(trk::pnt::Marker) - 1) % 8 + 8) % 8;
    n->point = {r.at(trk::pnt::P), r.at(trk::pnt::P + 1), 0};
    n->mode = modes[m];
    n->group = r.integer(trk::pnt::Group);
    widen(doc, n->point.x, n->point.y);
    return DxfMapAttributes(doc, n, r.integer(trk::pnt::Colour), 1, r.integer(trk::pnt::Width)) ? 0 : 1;
}

int line(DrawingDocument* doc, const Rec& r, size_t base) {
    auto* n = node<DxfLineNode>(doc, dk::Line);
    if (!n) return 1;
    n->start = {r.at(base + trk::lin::P1), r.at(base + trk::lin::P1 + 1), 0};
    n->end = {r.at(base + trk::lin::P2), r.at(base + trk::lin::P2 + 1), 0};
    n->group = r.integer(base + trk::lin::Group);
    widen(doc, n->start.x, n->start.y);
    widen(doc, n->end.x, n->end.y);
    // A hatch line ignores its own attributes and takes pen 9, line type 7 and layer 4; linRec
    // sets the flag when the entity's marker is 99.
    bool hatch = r.at(base + trk::lin::Hatch) != 0;
    int pen = hatch ? 9 : r.integer(base + trk::lin::Colour);
    int lt = hatch ? 7 : r.integer(base + trk::lin::Font);
    int layer = hatch ? 4 : r.integer(base + trk::lin::Width);
    return DxfMapAttributes(doc, n, pen, lt, layer) ? 0 : 1;
}

int circle(DrawingDocument* doc, const Rec& r, size_t base) {
    auto* n = node<DxfCircleNode>(doc, dk::Circle);
    if (!n) return 1;
    double rad = r.at(base + trk::cir::R);
    n->centre = r.point(base + trk::cir::C);
    n->radius = rad;
    n->group = r.integer(base + trk::cir::Group);
    n->boxMin = {n->centre.x - rad, n->centre.y - rad, n->centre.z};
    n->boxMax = {n->centre.x + rad, n->centre.y + rad, n->centre.z};
    tsdoc::widenExtents(doc, n->boxMin.x, n->boxMin.y);
    tsdoc::widenExtents(doc, n->boxMax.x, n->boxMax.y);
    // In the part frame: the rotated centre +- radius.
    double dx = n->centre.x - doc->partPosition.x, dy = n->centre.y - doc->partPosition.y;
    // Turns the offset from the part's origin back by the part's angle. Rotation does not change a
    // circle's outline, so the radius is applied after turning the centre; turning the box corners
    // instead could give too large a box. With partCos 0 and partSin 1, an offset of (0, 5)
    // becomes (5, 0).
    double px = dx * doc->partCos + dy * doc->partSin, py = dy * doc->partCos - dx * doc->partSin;
    doc->partMin.x = std::min(doc->partMin.x, px - rad);
    doc->partMin.y = std::min(doc->partMin.y, py - rad);
    doc->partMax.x = std::max(doc->partMax.x, px + rad);
    doc->partMax.y = std::max(doc->partMax.y, py + rad);
    return DxfMapAttributes(doc, n, r.integer(base + trk::cir::Colour), r.integer(base + trk::cir::Font),
                            r.integer(base + trk::cir::Width))
               ? 0
               : 1;
}

int arc(DrawingDocument* doc, const Rec& r, size_t base) {
    auto* n = node<DxfArcNode>(doc, dk::Arc);
    if (!n) return 1;
    DxfPoint c = r.point(base + trk::arc::C), s = r.point(base + trk::arc::P1), e = r.point(base + trk::arc::P2);
    n->centre = c;
    n->radius = r.at(base + trk::arc::R);
    n->group = r.integer(base + trk::arc::Group);
    // Radians from -pi to pi, taken from the end points and not from the angle slots of the
    // record.
    n->startAngle = std::atan2(s.y - c.y, s.x - c.x);
    n->endAngle = std::atan2(e.y - c.y, e.x - c.x);
    // An arc that runs clockwise seen from +Z (its normal points down) swaps its ends.
    if (r.at(base + trk::arc::NormalZ) < 0) std::swap(n->startAngle, n->endAngle);
    DxfArcBox(doc, n, true);
    return DxfMapAttributes(doc, n, r.integer(base + trk::arc::Colour), r.integer(base + trk::arc::Font),
                            r.integer(base + trk::arc::Width))
               ? 0
               : 1;
}

int text(DrawingDocument* doc, const Rec& r) {
    // The count is limited to the codes the record really holds; the size is compared first
    // because the unsigned subtraction would wrap for a record shorter than Codes.
    int count = std::clamp(r.integer(trk::txt::Count), 0,
                           static_cast<int>(r.size > trk::txt::Codes ? r.size - trk::txt::Codes : 0));
    std::string t;
    for (int i = 0; i < count; ++i) t.push_back(static_cast<char>(r.integer(trk::txt::Codes + static_cast<size_t>(i))));
    // The node's text has 1 to 127 characters: a longer one is cut, an empty one becomes a single
    // blank.
    if (t.size() > 127) t.resize(127);
    if (t.empty()) t.push_back(' ');
    auto* n = node<DxfTextNode>(doc, dk::Text);
    if (!n) return 1;
    n->text = tsdoc::dupText(t);
    if (!n->text) return 1;
    n->length = static_cast<int16_t>(t.size());
    n->group = r.integer(trk::txt::Group);
    double h = r.at(trk::txt::Height);
    n->insert = {r.at(trk::txt::O), r.at(trk::txt::O + 1), 0};
    n->align = n->insert;
    n->height = h;
    n->widthFactor = 1;
    // Far corner of the estimated, unrotated box: 4 characters of height 3 give a width of about
    // 10.
    n->corner = {n->insert.x + kTextAspect * h * static_cast<double>(t.size()), n->insert.y + h, 0};
    double rot = r.at(trk::txt::Angle) + std::atan2(doc->partSin, doc->partCos);
    if (rot > tc::TwoPi) rot -= tc::TwoPi;
    n->rotation = rot * kRadToDeg;
    int c = r.integer(trk::txt::Just);
    if (c < 1 || c > 9) c = 1;
    // Codes 1 to 9 split into two numbers: 1 gives hJust 0 and vJust 1, 5 gives 1 and 2, 9 gives 2
    // and 3.
    n->hJust = static_cast<int16_t>((c - 1) / 3);
    n->vJust = static_cast<int16_t>((c - 1) % 3 + 1);
    widen(doc, n->insert.x, n->insert.y);
    widen(doc, n->corner.x, n->corner.y);
    return DxfMapAttributes(doc, n, r.integer(trk::txt::Colour), 1, r.integer(trk::txt::Width)) ? 0 : 1;
}

// The data of an information point: texts as length and codes, read bounds-checked.
struct InfoReader {
    const Rec& r;
    size_t at, end;
    bool ok = true;
    // Once the end is reached, ok stays false, so a caller can read several values and test once
    // afterwards.
    double next() {
        if (at >= end) {
            ok = false;
            return 0;
        }
        return r.at(at++);
    }
    std::string text() {
        double len = next();
        std::string t;
        // The ok test ends the loop even when the length is far larger than the data; a negative
        // or NaN length gives an empty text.
        for (double i = 0; ok && i < len; ++i) t.push_back(static_cast<char>(static_cast<int>(next())));
        return t;
    }
};

int info(DrawingDocument* doc, const Rec& r) {
    int subtype = r.integer(trk::inf::Subtype);
    DxfPoint p = r.point(trk::inf::P);
    DrawingNode* made = nullptr;
    if (subtype == 1) {
        auto* n = node<DxfInfoPointNode>(doc, dk::InfoPoint);
        if (!n) return 1;
        n->insert = p;
        n->s = static_cast<int16_t>(r.integer(trk::inf::S));
        size_t count = static_cast<size_t>(std::max(r.integer(trk::inf::DataCount), 0));
        // The end is the smaller of the declared data count and the record's size, so neither
        // alone can lead the reader too far.
        InfoReader rd{r, trk::inf::Data, std::min(r.size, trk::inf::Data + count)};
        tsdoc::InfoData d;
        d.name = rd.text();
        d.h = rd.text();
        d.a = rd.text();
        for (int i = 0, e = r.integer(trk::inf::ECount); rd.ok && i < e; ++i) {
            int num = static_cast<int>(rd.next());
            std::string t = rd.text();
            if (rd.ok) d.e.push_back({num, t});
        }
        for (int i = 0, e = r.integer(trk::inf::PCount); rd.ok && i < e; ++i) {
            // Declarators are evaluated left to right, which matters here because each call moves
            // the reader on.
            int a = static_cast<int>(rd.next()), b = static_cast<int>(rd.next());
            std::string t1 = rd.text(), t2 = rd.text();
            if (rd.ok) d.p.push_back({a, b, t1, t2});
        }
        if (!tsdoc::encodeInfoData(d, n)) return 1;
        made = n;
    } else if (subtype == 2 || subtype == 3) {
        auto* n = node<DxfInfoRecordNode>(doc, subtype == 2 ? dk::InfoRecord02 : dk::InfoRecord03);
        if (!n) return 1;
        n->n = static_cast<int16_t>(r.integer(trk::inf::N));
        n->k = p;
        n->s = static_cast<int16_t>(r.integer(trk::inf::S));
        n->wn[2] = subtype == 2 ? r.at(trk::inf::Data) : 0.0;
        made = n;
    } else {
        return 0;
    }
    made->group = r.integer(trk::inf::Group);
    widen(doc, p.x, p.y);
    return DxfMapAttributes(doc, made, r.integer(trk::inf::Colour), 1, r.integer(trk::inf::Width)) ? 0 : 1;
}

int member(DrawingDocument* doc, const Rec& r, size_t base) {
    switch (r.integer(base + trk::Kind)) {
    case trk::Lin: return line(doc, r, base);
    case trk::Cir: return circle(doc, r, base);
    case trk::Arc: return arc(doc, r, base);
    default: return 0;
    }
}

int contour(DrawingDocument* doc, const Rec& r) {
    int result = 0;
    size_t at = trk::ctr::First;
    for (int i = 0, n = r.integer(trk::ctr::Members); i < n && at < r.size; ++i) {
        int len = r.integer(at + trk::Length);
        // A member must have at least three slots and end inside the record. The check also
        // guarantees progress: with a length of 0 the same member would be read again.
        if (len < 3 || at + static_cast<size_t>(len) > r.size) break;
        // Results are or-ed, so a failing member does not stop the ones after it but still shows
        // in the return value.
        result |= member(doc, r, at);
        at += static_cast<size_t>(len);
    }
    return result;
}

}  // namespace

int DxfAddKernelRecord(DrawingDocument* doc, const double* rec, size_t size) {
    if (!doc || !rec || size < 3) return 0;
    Rec r{rec, size};
    switch (r.integer(trk::Kind)) {
    case trk::Pnt: return point(doc, r);
    case trk::Lin: return line(doc, r, 0);
    case trk::Cir: return circle(doc, r, 0);
    case trk::Arc: return arc(doc, r, 0);
    case trk::Inf: return info(doc, r);
    case trk::Txt: return text(doc, r);
    case trk::Ctr: return contour(doc, r);
    case trk::Ell:
    case trk::Hyp:
    // Conics and kinds without a case, such as the polygon, leave a message and return 0, so the
    // caller sees no failure.
    case trk::Par: TsKrnlLoadText(1, 531); return 0;
    default: TsKrnlLoadText(1, 533); return 0;
    }
}
