// DXF import into the current part: the installed reader gives lines, arcs, circles and
// polylines, which become entities of the part's construction database. Texts stay out: the
// kernel has no entity class that holds a text.
#include <algorithm>
#include <cmath>

#include "CMRISO13584.h"
#include "Circle_Arc.h"
#include "Diagnostics.h"
#include "DxfImport.h"
#include "Line.h"
#include "PLine.h"
#include "Part.h"

namespace {

DxfImportReader g_reader = nullptr;

// The arc in its plane about its centre, angles from the plane's x axis, running
// counter-clockwise about its normal (which sense flag that is, is the kernel-wide setting).
std::unique_ptr<Circle_Arc> makeArc(const DxfImportEntities::Arc& a, int id, int style) {
    double begin = std::fmod(a.startAngle, 360.0), end = std::fmod(a.endAngle, 360.0);
    if (begin < 0) begin += 360;
    if (end < 0) end += 360;
    if (begin == end) {  // a full turn
        begin = 0;
        end = 360;
    }
    const bool counterClockwise = CMRISO13584::m_SenseEval == SENSE_TRUE_IS_CCW;
    return std::make_unique<Circle_Arc>(a.centre.x, a.centre.y, a.centre.z, a.normal.x, a.normal.y, a.normal.z,
                                        a.xAxis.x, a.xAxis.y, a.xAxis.z, a.radius, begin, end, counterClockwise, 0, id,
                                        style);
}

std::unique_ptr<PLine> makePolyline(const DxfImportEntities::Polyline& p, int id, int style) {
    std::vector<double> xyz;
    xyz.reserve(3 * p.points.size() + 3);
    for (const CVec3& v : p.points) xyz.insert(xyz.end(), {v.x, v.y, v.z});
    if (p.closed) xyz.insert(xyz.end(), {p.points.front().x, p.points.front().y, p.points.front().z});
    const int count = static_cast<int>(xyz.size() / 3);
    return std::make_unique<PLine>(count, std::move(xyz), 0, id, style);
}

bool allFinite(const CVec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A plane's normal and x axis of unit length and at right angles.
bool goodPlane(const DxfImportEntities::Arc& a) {
    return allFinite(a.normal) && allFinite(a.xAxis) && std::fabs(a.normal.Length() - 1) < 1e-9 &&
           std::fabs(a.xAxis.Length() - 1) < 1e-9 && std::fabs(a.normal * a.xAxis) < 1e-9;
}

}  // namespace

int Part::importDxfFile(const char* path, DxfImportReader reader) {
    if (!reader || !path) return 1;
    DxfImportEntities read;
    const int result = reader(path, read);
    if (result != 0 && result != 4) return result;
    int added = 0;
    auto add = [&](auto make) {
        const int id = takeEntityId();
        m_tdb->addEntity(make(id));
        ++added;
    };
    // Entities with a coordinate that is not a number are left out.
    for (const auto& l : read.lines)
        if (allFinite(l.start) && allFinite(l.end))
            add([&](int id) {
                return std::make_unique<Line>(l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z, 0, id,
                                              m_curveStyle);
            });
    for (const auto& a : read.arcs)
        if (allFinite(a.centre) && a.radius > 0 && std::isfinite(a.radius) && std::isfinite(a.startAngle) &&
            std::isfinite(a.endAngle) && goodPlane(a))
            add([&](int id) { return makeArc(a, id, m_curveStyle); });
    for (const auto& p : read.polylines)
        if (p.points.size() >= 2 && std::all_of(p.points.begin(), p.points.end(), allFinite))
            add([&](int id) { return makePolyline(p, id, m_curveStyle); });
    // A file that gave no entity the part can hold was not imported.
    return added > 0 ? result : 1;
}

void CMRISO13584::DxfReader(DxfImportReader reader) { g_reader = reader; }

int CMRISO13584::ImportDxfFile(const char* path) {
    const int result = CurrentPart()->importDxfFile(path, g_reader);
    if (result != 0 && result != 4) {
        LogWarning("ImportDxfFile: %s not read (%d)", path ? path : "(none)", result);
        return result;
    }
    LogInfo("ImportDxfFile: %s read", path);
    UpdateBoundingBox();
    return result;
}
