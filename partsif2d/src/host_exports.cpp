// Host exports: a bill-of-material point in a session of its own, the BOM-point switch, and
// centre lines through the last part.
#include <cstring>
#include <string>

#include "tessaron/entrypoints.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/generators.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/session.h"
#include "tessaron/part_call.h"

namespace {

// Serves two kinds of host request. addBomPoint opens a session with FPSINI, builds a point with
// its texts and closes the session with FPSFIN; centreLines works on the current document and
// draws lines through the part position, as long as the recorded extents plus an extension. The
// exported functions are thin wrappers around these two.
int32_t text(const std::string& t) { return static_cast<int32_t>(t.size()); }

void addBomPoint(int32_t* control, double* values, const char* name, int32_t count, const char* const* texts,
                 const void* callerModule, DrawingDocument* doc) {
    (void)callerModule;
    TsKrnlSetDocument(doc);
    FPSINI(&values[3], &values[4]);
    if (doc) {
        doc->partPosition = {values[4], values[5], values[6]};
        // The extents start inverted, so the first point that widens them sets both ends. If
        // nothing does, centreLines finds no minimum below its maximum and draws no line.
        doc->partMin = doc->logicalMin = {1e308, 1e308, 0};
        doc->partMax = doc->logicalMax = {-1e308, -1e308, 0};
    }
    double x[3] = {0, 500, 0}, y[3] = {0, 0, 500}, z = 0;
    int32_t mode = 0, pts[3];
    for (int i = 0; i < 3; ++i) pts[i] = PNTCAB(&x[i], &y[i], &z, &mode);
    int32_t lcs = LCSGEN(&pts[0], &pts[1], &pts[2]);
    std::string n = "$$$", h = "H:$$$", a = std::string("A:") + (name ? name : "");
    // Each text is passed with its length both by address and by value, so both must come from the
    // same string.
    int32_t ln = text(n), lh = text(h), la = text(a), s = 0;
    int32_t info = INFGE1(&lcs, &ln, n.data(), ln, &lh, h.data(), lh, &la, a.data(), la, &s, &mode);
    for (int32_t i = 0; info && texts && i < count; ++i) {
        // A null text becomes an empty one, so the numbers still match the positions in the array.
        std::string t = texts[i] ? texts[i] : "";
        int32_t lt = text(t), num = i;
        INFAD1(&info, &num, &lt, t.data(), lt);
    }
    int32_t one = 1;
    if (info) FIXENT(&one, &info);
    FPSFIN(control[3]);
}

// A line given in the part frame becomes a LINE node at the part position.
bool centreLine(DrawingDocument* doc, double a1, double b1, double a2, double b2) {
    auto* n = tsdoc::append<DxfLineNode>(doc, dk::Line);
    if (!n) return false;
    const DxfPoint& o = doc->partPosition;
    double c = doc->partCos, s = doc->partSin;
    // Rotates by the part angle, then shifts to the part position. With cosine 0, sine 1 and
    // position (10, 20), the point (5, 0) lands on (10, 25).
    n->start = {o.x + a1 * c - b1 * s, o.y + a1 * s + b1 * c, o.z};
    n->end = {o.x + a2 * c - b2 * s, o.y + a2 * s + b2 * c, o.z};
    tsdoc::widenExtents(doc, n->start.x, n->start.y);
    tsdoc::widenExtents(doc, n->end.x, n->end.y);
    return DxfMapAttributes(doc, n, 10, 8, 5) != 0;
}

int32_t centreLines(double e, int32_t which, bool logical) {
    DrawingDocument* doc = TsKrnlDocument();
    if (!doc) return 1;
    const DxfPoint& lo = logical ? doc->logicalMin : doc->partMin;
    const DxfPoint& hi = logical ? doc->logicalMax : doc->partMax;
    DxfPoint mn = lo, mx = hi;  // the lines widen the extents they are made from
    // Bit 0 asks for the line along the part's x axis, bit 1 for the one along y. Extents from -20
    // to 30 with an extension of 5 give a line from -25 to 35.
    if ((which & 0x1) && mn.x < mx.x && !centreLine(doc, mn.x - e, 0, mx.x + e, 0)) return 1;
    if ((which & 0x2) && mn.y < mx.y && !centreLine(doc, 0, mn.y - e, 0, mx.y + e)) return 1;
    return 0;
}

}  // namespace

extern "C" {

int32_t Tessaron_addBOMPoint(int32_t* control, double* values, const void*, const char* name, int32_t count,
                             const char* const* texts, const void* callerModule, DrawingDocument* document) {
    if (!control || !values) return 0;
    // Exceptions end here because they must not cross the C interface; the result is 0 in either
    // case.
    try {
        addBomPoint(control, values, name, count, texts, callerModule, document);
    } catch (...) {
    }
    return 0;
}

int32_t Tessaron_fixBOMPoints(int32_t flag) {
    TsKrnlSetBomPointFlag(flag);
    return 0;
}

int32_t Tessaron_addCenterLines(double extension, int32_t which) { return centreLines(extension, which, false); }
int32_t Tessaron_addLogicCenterLines(double extension, int32_t which) { return centreLines(extension, which, true); }
}
