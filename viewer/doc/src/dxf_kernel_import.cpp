// The kernel's DXF reader: the 2D interface's DxfReadFile reads the file into a drawing of its
// own (ellipses and splines as arcs and lines), its block references are expanded, and its
// lines, arcs, circles and polylines are handed to the kernel in the planes they lie in; what it
// leaves out is named.
#include "meru/viewer/dxf_kernel_import.h"

#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "CMRISO13584.h"
#include "tessaron/drawing_document.h"
#include "tessaron/dxf_ocs.h"

namespace meru::viewer {

namespace {

namespace ocs = tsdoc::ocs;

CVec3 vec(const DxfPoint& p) { return {p.x, p.y, p.z == kDxfUnset ? 0.0 : p.z}; }

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

std::string& lastRefusal() {
    static std::string text;
    return text;
}

std::string& lastLeftOut() {
    static std::string text;
    return text;
}

// What the model cannot hold of a node: the kind it is named by, or none.
const char* notTaken(const DrawingNode* n) {
    switch (n->kind) {
    case dk::Text:
    case dk::Attrib: return "TEXT";
    case dk::Point: return "POINT";
    case dk::Trace: return "SOLID or TRACE";
    case dk::Face3d: return "3DFACE";
    case dk::Polyline: return static_cast<const DxfPolylineNode*>(n)->polyFlags & (16 | 64) ? "polyline mesh" : nullptr;
    default: return nullptr;
    }
}

// An arc of a plane of the drawing (its node's normal) about a world centre.
DxfImportEntities::Arc planeArc(const DxfPoint& normal, const DxfPoint& centre, double radius, double start,
                                double end) {
    const ocs::Axes plane = ocs::axesOf(ocs::normalOf(normal));
    DxfImportEntities::Arc a{vec(centre), radius, degrees(start), degrees(end)};
    a.normal = {plane.z.x, plane.z.y, plane.z.z};
    a.xAxis = {plane.x.x, plane.x.y, plane.x.z};
    return a;
}

// A polyline's vertices follow it up to its SEQEND: runs of straight segments become
// polylines, a segment with a bulge an arc of the polyline's plane.
void takePolyline(const DxfPolylineNode* p, DxfImportEntities& out) {
    std::vector<const DxfVertexNode*> v;
    for (const DrawingNode* n = p->next; n && n->kind == dk::Vertex; n = n->next)
        v.push_back(static_cast<const DxfVertexNode*>(n));
    const bool closed = (p->polyFlags & 1) != 0;
    const bool flat = !(p->polyFlags & 8);  // a 3D polyline has no bulges
    const ocs::Axes plane = ocs::axesOf(ocs::normalOf(p->normal));
    DxfImportEntities::Polyline run;
    auto flush = [&] {
        if (run.points.size() >= 2) out.polylines.push_back(run);
        run.points.clear();
    };
    const size_t segments = v.size() < 2 ? 0 : closed ? v.size() : v.size() - 1;
    bool bulged = false;
    for (size_t k = 0; k < segments; ++k) {
        const DxfPoint from = ocs::given(v[k]->point), to = ocs::given(v[(k + 1) % v.size()]->point);
        if (!flat || v[k]->bulge == 0) {
            if (run.points.empty()) run.points.push_back(vec(from));
            run.points.push_back(vec(to));
            continue;
        }
        bulged = true;
        flush();
        const DxfPoint a = ocs::toPlane(plane, from), b = ocs::toPlane(plane, to);
        const ocs::Arc2d arc = ocs::bulgeArc(a.x, a.y, b.x, b.y, v[k]->bulge);
        out.arcs.push_back(
            planeArc(p->normal, ocs::toWorld(plane, {arc.cx, arc.cy, a.z}), arc.radius, arc.start, arc.end));
    }
    // A closed polyline of straight segments only stays one closed polyline.
    if (closed && !bulged && run.points.size() > 2) {
        run.points.pop_back();
        run.closed = true;
    }
    flush();
}

void take(const DrawingNode* n, DxfImportEntities& out) {
    switch (n->kind) {
    case dk::Line: {
        const auto* l = static_cast<const DxfLineNode*>(n);
        out.lines.push_back({vec(l->start), vec(l->end)});
        break;
    }
    case dk::Circle: {
        const auto* c = static_cast<const DxfCircleNode*>(n);
        out.arcs.push_back(planeArc(c->normal, c->centre, c->radius, 0, 2 * std::numbers::pi));
        out.arcs.back().endAngle = 360;
        break;
    }
    case dk::Arc: {
        const auto* a = static_cast<const DxfArcNode*>(n);
        out.arcs.push_back(planeArc(a->normal, a->centre, a->radius, a->startAngle, a->endAngle));
        break;
    }
    case dk::Polyline: {
        const auto* p = static_cast<const DxfPolylineNode*>(n);
        if (!(p->polyFlags & (16 | 64))) takePolyline(p, out);  // meshes have no kernel entity here
        break;
    }
    default: break;  // texts, faces, traces and points have no kernel entity here
    }
}

}  // namespace

int ReadDxfForKernel(const char* path, DxfImportEntities& out) {
    lastRefusal().clear();
    lastLeftOut().clear();
    DrawingDocument doc;
    std::memset(&doc, 0, sizeof doc);
    doc.importScale = 1.0;
    doc.defaultLayerName = "0";
    int status = DxfReadFile(&doc, path);
    if (status == 3) lastRefusal() = DxfReadMessage();
    if (status == 0)
        if (const char* why = DxfExpandInserts(&doc)) {
            lastRefusal() = why;
            status = 1;
        }
    std::map<std::string, int> notHeld;
    if (status == 0)
        for (const DrawingNode* n = doc.entities; n; n = n->next) {
            take(n, out);
            if (const char* kind = notTaken(n)) ++notHeld[kind];
        }
    if (status == 0) {
        lastLeftOut() = DxfReadLeftOut();
        for (const auto& [kind, count] : notHeld)
            lastLeftOut() += (lastLeftOut().empty() ? "" : ", ") + std::to_string(count) + " " + kind;
    }
    // As for the 2D drawing, a file that gives the model nothing (also one that is no DXF) is
    // not read; one whose entities the model cannot hold (texts, points) says so.
    if (status == 0 && out.lines.empty() && out.arcs.empty() && out.polylines.empty()) {
        status = 1;
        if (doc.entities || !lastLeftOut().empty())
            lastRefusal() = "it holds no line, arc, circle or polyline" +
                            (lastLeftOut().empty() ? std::string() : " (" + lastLeftOut() + ")");
    }
    DxfClearFile(&doc);
    return status;
}

const std::string& LastKernelDxfRefusal() { return lastRefusal(); }

const std::string& LastKernelDxfLeftOut() { return lastLeftOut(); }

void InstallKernelDxfReader() { CMRISO13584::DxfReader(&ReadDxfForKernel); }

}  // namespace meru::viewer
