// The kernel's DXF reader: the 2D interface's DxfReadFile reads the file into a drawing of its
// own, whose lines, arcs, circles and polylines are handed to the kernel.
#include "meru/viewer/dxf_kernel_import.h"

#include <cstring>
#include <numbers>

#include "CMRISO13584.h"
#include "tessaron/drawing_document.h"

namespace meru::viewer {

namespace {

CVec3 vec(const DxfPoint& p) { return {p.x, p.y, p.z == kDxfUnset ? 0.0 : p.z}; }

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

void take(const DrawingNode* n, DxfImportEntities& out) {
    switch (n->kind) {
    case dk::Line: {
        const auto* l = static_cast<const DxfLineNode*>(n);
        out.lines.push_back({vec(l->start), vec(l->end)});
        break;
    }
    case dk::Circle: {
        const auto* c = static_cast<const DxfCircleNode*>(n);
        out.arcs.push_back({vec(c->centre), c->radius, 0, 360});
        break;
    }
    case dk::Arc: {
        const auto* a = static_cast<const DxfArcNode*>(n);
        out.arcs.push_back({vec(a->centre), a->radius, degrees(a->startAngle), degrees(a->endAngle)});
        break;
    }
    case dk::Polyline: {
        // Its vertices follow it up to the SEQEND.
        DxfImportEntities::Polyline p;
        p.closed = (static_cast<const DxfPolylineNode*>(n)->polyFlags & 1) != 0;
        for (const DrawingNode* v = n->next; v && v->kind == dk::Vertex; v = v->next)
            p.points.push_back(vec(static_cast<const DxfVertexNode*>(v)->point));
        out.polylines.push_back(std::move(p));
        break;
    }
    default: break;  // texts, inserts, faces and points have no kernel entity here
    }
}

}  // namespace

int ReadDxfForKernel(const char* path, DxfImportEntities& out) {
    DrawingDocument doc;
    std::memset(&doc, 0, sizeof doc);
    doc.importScale = 1.0;
    doc.defaultLayerName = "0";
    int status = DxfReadFile(&doc, path);
    // As for the 2D drawing, a file without entities (also one that is no DXF) is not read.
    if (status == 0 && !doc.entities) status = 1;
    if (status == 0)
        for (const DrawingNode* n = doc.entities; n; n = n->next) take(n, out);
    DxfClearFile(&doc);
    return status;
}

void InstallKernelDxfReader() { CMRISO13584::DxfReader(&ReadDxfForKernel); }

}  // namespace meru::viewer
