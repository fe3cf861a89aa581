// SLD_PIPE: a planar surface swept along a polyline, its corners rounded by fillet arcs (of radius
// 0: sharp). Each straight piece is an extrusion and each fillet a revolution of the profile
// carried along the path (a sharp corner's about the corner point); the pipe is the join of these
// pieces.
#include <algorithm>
#include <cmath>

#include "CBRepHolePolygon.h"
#include "CBRepSimpleSolid.h"
#include "Circle_Arc.h"
#include "CreateFrame.h"
#include "Diagnostics.h"
#include "GLMatrix.h"
#include "Line.h"
#include "PLine.h"
#include "Surface.h"
#include "SweepGeometry.h"

using mriso::CreateFrame;

namespace {

// The profile carried along the path: the face and the contours of its private surface move
// together, so that each piece's feature description shows the profile where that piece starts.
class CarriedProfile {
public:
    explicit CarriedProfile(const Surface& surface)
        : surface_(surface.Placed()), face_(std::make_unique<CBRepHolePolygon>(surface_.get())) {}

    CBRepHolePolygon* face() { return face_.get(); }

    // Moved by exact additions, as the extrusions add their vector, so that pieces meet exactly.
    void translate(const CVec3& d) {
        replace();
        face_->Translate(d.x, d.y, d.z);
        mriso::GLMatrix m;
        m.translate(d.x, d.y, d.z);
        double source[16];
        for (int i = 0; i < 16; ++i) source[i] = m.data()[i];
        face_->TransformSource(source);
    }
    // Turned by the very matrix with which a revolution turns its last segment.
    void rotate(const CVec3& o, const CVec3& a, double degrees) {
        replace();
        mriso::ColumnMatrix m = mriso::AxisRotation(o, a, degrees);
        face_->Transform(m.data());
        face_->TransformSource(m.data());
    }

private:
    void replace() { face_.reset(static_cast<CBRepHolePolygon*>(face_->Clone())); }

    std::unique_ptr<Surface> surface_;
    std::unique_ptr<CBRepHolePolygon> face_;
};

struct Path {
    std::vector<std::unique_ptr<Line>> lines;
    std::vector<std::unique_ptr<Circle_Arc>> arcs;  // arcs[j]: the corner after line j, or null
};

void addFillet(CMRISO13584& engine, Path& path, size_t j, size_t next, double radius, int cad) {
    if (path.lines[j]->IsParallel(*path.lines[next])) return;
    path.arcs[j].reset(engine.arc_fillet_2_ent(path.lines[j].get(), path.lines[next].get(), radius, cad));
}

// A corner without a fillet (radius 0): the profile turned about the axis through the corner
// point, as a fillet's piece turns it about its centre (the limit of ever smaller fillets), so that
// the next straight piece carries the profile across its own direction.
void turnSharpCorner(CarriedProfile& profile, std::vector<std::unique_ptr<CBRepSimpleSolid>>& pieces, const Line& line,
                     const Line& next, int cad) {
    const CVec3 c = line.EndPoint(), a = line.EndPoint() - line.BeginPoint(), b = next.EndPoint() - next.BeginPoint();
    const CVec3 axis = a ^ b;
    if (!(axis.Length() > 0)) return;
    const double angle = std::acos(std::clamp((a * b) / (a.Length() * b.Length()), -1.0, 1.0)) * 180 / M_PI;
    pieces.push_back(std::make_unique<CBRepSimpleSolid>(profile.face(),
                                                        SAxis(c.x, c.y, c.z, axis.x, axis.y, axis.z, cad, -1, 0), angle,
                                                        cad, -1, false, false, CBRepSimpleSolid::AcrossAxis::kept));
    profile.rotate(c, axis, angle);
}

}  // namespace

int CMRISO13584::SLD_PIPE(int polyline, int surface, double radius, int cad) {
    if (!CurrentPart() || !CurrentPart()->m_tdb) return 0;
    CreateFrame f(*this);
    const PLine* pl = f.findAs<PLine>(polyline, TYPE_PLINE);
    if (!pl) {
        LogError("SLD_PIPE: entity %i not found in TDB or is no polyline", polyline);
        return 0;
    }
    if (pl->PointCount() < 2) {
        LogError("SLD_PIPE: polyline %i has fewer than two points", polyline);
        return 0;
    }
    Path path;
    for (int i = 0; i + 1 < pl->PointCount(); ++i)
        path.lines.push_back(std::make_unique<Line>(pl->PointX(i), pl->PointY(i), pl->PointZ(i), pl->PointX(i + 1),
                                                    pl->PointY(i + 1), pl->PointZ(i + 1), cad, -1, 1));
    const size_t n = path.lines.size();
    path.arcs.resize(n);
    for (size_t j = 0; j + 1 < n; ++j) addFillet(*this, path, j, j + 1, radius, cad);
    const bool closed = path.lines.front()->BeginPoint() == path.lines.back()->EndPoint();

    const Surface* s = f.findAs<Surface>(surface, TYPE_SURFACE);
    if (!s) {
        LogError("SLD_PIPE: entity %i not found in TDB or is no surface", surface);
        return 0;
    }
    CarriedProfile profile(*s);
    if (closed && n > 1) {
        const CVec3 start = path.lines.front()->BeginPoint();
        addFillet(*this, path, n - 1, 0, radius, cad);
        profile.translate(path.lines.front()->BeginPoint() - start);
    }

    std::vector<std::unique_ptr<CBRepSimpleSolid>> pieces;
    for (size_t j = 0; j < n; ++j) {
        const Line& line = *path.lines[j];
        const CVec3 v = line.EndPoint() - line.BeginPoint();
        const bool startFace = !closed && j == 0, endFace = !closed && j + 1 == n;
        pieces.push_back(std::make_unique<CBRepSimpleSolid>(profile.face(), Direction(v.x, v.y, v.z, cad, -1, 0),
                                                            line.Length(), cad, -1, endFace, startFace));
        profile.translate(v);
        if (!path.arcs[j]) {
            if (radius == 0 && (j + 1 < n || closed))
                turnSharpCorner(profile, pieces, line, *path.lines[(j + 1) % n], cad);
            continue;
        }
        // The fillet turns the profile from this line's end to the next line's start about the
        // arc's centre. A fillet narrower than the profile turns the profile's inner part across
        // that centre's axis: such a corner piece is kept, joined to the straight pieces.
        const CVec3 c = path.arcs[j]->Center();
        const CVec3 b = line.EndPoint() - c, e = path.lines[(j + 1) % n]->BeginPoint() - c;
        const CVec3 axis = b ^ e;
        const double angle = std::acos(std::clamp((b * e) / (b.Length() * e.Length()), -1.0, 1.0)) * 180 / M_PI;
        pieces.push_back(
            std::make_unique<CBRepSimpleSolid>(profile.face(), SAxis(c.x, c.y, c.z, axis.x, axis.y, axis.z, cad, -1, 0),
                                               angle, cad, -1, false, false, CBRepSimpleSolid::AcrossAxis::kept));
        profile.rotate(c, axis, angle);
    }
    std::vector<CBRepSimpleSolid*> solids;
    for (auto& p : pieces) solids.push_back(p.get());
    const int id = f.registerAfter(std::make_unique<CBRepSimpleSolid>(solids, cad, f.nextId()), cad);
    LogInfo("SLD_PIPE: new SolidPipe %i with fillet-radius %g using %i <Surface> and %i <PolyLine> created", id, radius,
            surface, polyline);
    return id;
}
