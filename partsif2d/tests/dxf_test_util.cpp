/*
 * Sets up drawing documents for the tests and turns a document's entity list into JSON for Python
 * scripts that compare it with what ezdxf reads. Both JSON builders walk the list from d->entities
 * along next, pick out the node kinds they handle and skip the rest. The vertices of a polyline
 * are the nodes right after it in that list, so they are collected at the polyline and passed over
 * when the walk reaches them. Neither builder changes the document.
 */
#include "dxf_test_util.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "meru/testing/support.h"
#include "tessaron/dxf_ocs.h"
#include "tessaron/internal/document_ops.h"

namespace dxftest {

namespace {
// The viewer's tables.
const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC", "TESSARON_CUTTED",
                                "TESSARON_CENTERLINE"};
}  // namespace

// appendPos points at the entities member of this same object, so a copied Doc would still point
// into the original; the deleted copy operations rule that out.
Doc::Doc() {
    d.appendPos = &d.entities;
    d.importScale = 1.0;
    d.decimals = 6;
    d.flagWord = 0x10;
    d.partCos = 1.0;
    for (auto& c : d.colourTable) c = 6;
    for (int i = 0; i < 8; ++i) d.lineTypeNames[i] = kLineTypes[i];
    for (int i = 0; i < 5; ++i) d.layerNames[i] = kLayers[i];
    d.defaultLayerName = "0";
}

std::filesystem::path dataDir() { return meru::testing::sourceDir() / "partsif2d/tests/data"; }

// Binary mode keeps "\r\n" and zero bytes as they are, which the tests on line ends and binary DXF
// rely on. A file that cannot be opened gives an empty string.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const std::filesystem::path& file, std::string_view text) {
    // The stream is a temporary, closed at the end of this statement, so the file can be read as
    // soon as the function returns.
    std::ofstream(file, std::ios::binary) << text;
}

int count(const DrawingNode* list, uint8_t kind) {
    int n = 0;
    for (; list; list = list->next) n += list->kind == kind;
    return n;
}

// n-- runs only on a node of the wanted kind, because && stops at the kind test. With n = 1 the
// first match takes n to 0 and the second match is returned.
const DrawingNode* nth(const DrawingNode* list, uint8_t kind, int n) {
    for (; list; list = list->next)
        if (list->kind == kind && n-- == 0) return list;
    return nullptr;
}

std::string writtenExpectations(const DrawingDocument* d, bool binary, const std::vector<std::string>& comments) {
    std::ostringstream j;
    // 17 significant digits are enough for a double to be read back unchanged.
    j.precision(17);
    auto pt = [&](const DxfPoint& p) { j << "[" << p.x << "," << p.y << "]"; };
    j << "{\"binary\": " << (binary ? "true" : "false") << ", \"entities\": [";
    bool first = true;
    for (const DrawingNode* n = d->entities; n; n = n->next) {
        const char* type = nullptr;
        switch (n->kind) {
        case dk::Line: type = "LINE"; break;
        case dk::Circle: type = "CIRCLE"; break;
        case dk::Arc: type = "ARC"; break;
        case dk::Text: type = "TEXT"; break;
        case dk::Polyline: type = "POLYLINE"; break;
        // Goes on with the next node of the outer loop, so type is never null below and a vertex
        // gets no entry of its own.
        default: continue;
        }
        j << (first ? "" : ",") << "\n{\"type\": \"" << type << "\", \"layer\": \""
          << (n->layer ? tsdoc::recordName(n->layer) : "0") << "\", \"linetype\": \""
          << (n->lineType              ? tsdoc::recordName(n->lineType)
              : n->lineTypeCode == 255 ? "BYBLOCK"
                                       : "BYLAYER")
          << "\", \"color\": " << n->colour << ", \"points\": [";
        first = false;
        if (n->kind == dk::Line) {
            auto* l = static_cast<const DxfLineNode*>(n);
            pt(l->start), j << ",", pt(l->end);
            j << "]";
        } else if (n->kind == dk::Circle) {
            auto* c = static_cast<const DxfCircleNode*>(n);
            pt(c->centre);
            j << "], \"radius\": " << c->radius;
        } else if (n->kind == dk::Arc) {
            auto* a = static_cast<const DxfArcNode*>(n);
            pt(a->centre);
            j << "], \"radius\": " << a->radius << ", \"angles\": [" << a->startAngle * 180 / M_PI << ","
              << a->endAngle * 180 / M_PI << "]";
        } else if (n->kind == dk::Text) {
            auto* t = static_cast<const DxfTextNode*>(n);
            pt(t->insert);
            std::string text = t->text;
            // An empty text passes this test without harm, since text[0] is then the terminating
            // zero.
            if (text[0] == '\xD8') text = "\xC3\x98" + text.substr(1);  // cp1252 as ezdxf decodes it
            j << "], \"text\": \"" << text << "\", \"height\": " << t->height;
        } else {
            // A polyline is the one kind left here. n->next is null when it ends the list; the
            // loop then writes no points.
            auto* v = static_cast<const DxfVertexNode*>(n->next);
            bool comma = false;
            for (; v && v->kind == dk::Vertex; v = static_cast<const DxfVertexNode*>(v->next)) {
                j << (comma ? "," : ""), pt(v->point);
                comma = true;
            }
            j << "], \"closed\": " << ((static_cast<const DxfPolylineNode*>(n)->polyFlags & 1) ? "true" : "false");
        }
        j << "}";
    }
    j << "],\n\"comments\": [";
    for (size_t i = 0; i < comments.size(); ++i) j << (i ? ",\n" : "\n") << "\"" << comments[i] << "\"";
    j << "]}\n";
    return j.str();
}

std::string worldGeometry(const DrawingDocument* d) {
    namespace ocs = tsdoc::ocs;
    std::ostringstream lines, arcs;
    lines.precision(17);
    arcs.precision(17);
    auto point = [](std::ostringstream& o, const DxfPoint& p) { o << "[" << p.x << "," << p.y << "," << p.z << "]"; };
    auto line = [&](const DxfPoint& a, const DxfPoint& b) {
        // tellp() is not above 0 until something is written, so every entry but the first gets a
        // comma before it.
        lines << (lines.tellp() > 0 ? "," : "") << "[" << a.x << "," << a.y << "," << a.z << "," << b.x << "," << b.y
              << "," << b.z << "]";
    };
    // Describes an arc by its end points in space instead of its angles, so the comparison does
    // not depend on where the plane's x axis lies. from and to are in radians.
    auto arc = [&](const DxfPoint& centre, double r, const DxfPoint& normal, double from, double to, bool full) {
        const ocs::Axes plane = ocs::axesOf(ocs::normalOf(normal));
        auto at = [&](double a) { return ocs::onCircle(plane, centre, r, a); };
        arcs << (arcs.tellp() > 0 ? "," : "") << "{\"centre\": ";
        point(arcs, centre);
        arcs << ", \"radius\": " << r << ", \"normal\": ";
        point(arcs, plane.z);
        arcs << ", \"start\": ";
        point(arcs, at(from));
        arcs << ", \"end\": ";
        point(arcs, at(to));
        arcs << ", \"full\": " << (full ? "true" : "false") << "}";
    };
    for (const DrawingNode* n = d->entities; n; n = n->next) {
        if (n->kind == dk::Line) {
            auto* l = static_cast<const DxfLineNode*>(n);
            line(ocs::given(l->start), ocs::given(l->end));
        } else if (n->kind == dk::Circle) {
            auto* c = static_cast<const DxfCircleNode*>(n);
            arc(ocs::given(c->centre), c->radius, c->normal, 0, 0, true);
        } else if (n->kind == dk::Arc) {
            auto* a = static_cast<const DxfArcNode*>(n);
            // remainder gives the distance to the nearest whole turn: 0 to 2π gives 0 and counts
            // as full, as do equal angles, while 0.1° to 359.9° gives about -0.0035 and does not.
            const bool full = std::fabs(std::remainder(a->endAngle - a->startAngle, 2 * std::numbers::pi)) < 1e-9;
            arc(ocs::given(a->centre), a->radius, a->normal, a->startAngle, a->endAngle, full);
        } else if (n->kind == dk::Polyline) {
            auto* p = static_cast<const DxfPolylineNode*>(n);
            std::vector<const DxfVertexNode*> v;
            for (const DrawingNode* m = n->next; m && m->kind == dk::Vertex; m = m->next)
                v.push_back(static_cast<const DxfVertexNode*>(m));
            const ocs::Axes plane = ocs::axesOf(ocs::normalOf(p->normal));
            // Four vertices make four segments when closed, the last one joined to the first by
            // the modulo below, and three when open. The test for fewer than two comes first
            // because size() - 1 is unsigned and would wrap for an empty vector.
            const size_t segments = v.size() < 2 ? 0 : (p->polyFlags & 1) ? v.size() : v.size() - 1;
            for (size_t k = 0; k < segments; ++k) {
                const DxfPoint a = ocs::given(v[k]->point), b = ocs::given(v[(k + 1) % v.size()]->point);
                if (v[k]->bulge == 0) {
                    line(a, b);
                    continue;
                }
                // The bulge belongs to the segment's first vertex and is worked out in the
                // polyline's own plane: both ends go there, the arc is found in two dimensions,
                // and its centre returns to world coordinates at the height pa.z.
                const DxfPoint pa = ocs::toPlane(plane, a), pb = ocs::toPlane(plane, b);
                const ocs::Arc2d s = ocs::bulgeArc(pa.x, pa.y, pb.x, pb.y, v[k]->bulge);
                arc(ocs::toWorld(plane, {s.cx, s.cy, pa.z}), s.radius, p->normal, s.start, s.end, false);
            }
        }
    }
    return "{\"lines\": [" + lines.str() + "], \"arcs\": [" + arcs.str() + "]}";
}

}  // namespace dxftest
