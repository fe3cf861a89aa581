// DXF reader: ELLIPSE and SPLINE entities as chains of arcs and lines.
#include <cmath>
#include <numbers>

#include "dxf_read.h"

namespace tsdoc::dxfread {

// The pieces of a curve as LINE and ARC nodes with the curve's layer, colour and line type.
void Reader::pieces(const std::vector<CurvePiece>& chain, const Fields& f) {
    for (const CurvePiece& p : chain) {
        DrawingNode* n =
            p.arc ? appendRaw(d_, sizeof(DxfArcNode), dk::Arc) : appendRaw(d_, sizeof(DxfLineNode), dk::Line);
        // A piece whose node could not be made is skipped and the loop goes on, so the chain may
        // come out with a gap.
        if (!n) continue;
        commonStep(n, f, true);
        setPiece(p, n);
    }
}

void Reader::ellipse(const Fields& f) {
    std::vector<CurvePiece> chain;
    bool full = false;
    std::string why;
    // The bound is asked for before the cut and handed to it. tooManyPieces needs the same value
    // afterwards, to tell a chain that ran into the budget of the read from one refused for
    // another reason.
    const size_t most = piecesForCurve();
    if (!ellipsePieces(scaled(ocs::given(f.point(10))), scaled(ocs::given(f.point(11))), f.real(40, 1.0), f.extrusion,
                       f.real(41, 0.0), f.real(42, 2 * std::numbers::pi), chain, full, why, most)) {
        refuse(tooManyPieces(why, chain.size(), most));
        return;
    }
    // Charged with the pieces really made, and only once the cut has succeeded, since a refused
    // curve returns above.
    tookPieces(chain.size());
    // Both tests are needed: a closed ellipse of several pieces goes through pieces() below, as
    // does a single piece that is not closed.
    if (full && chain.size() == 1) {  // a circle
        if (auto* c = append<DxfCircleNode>(d_, dk::Circle)) {
            const Placed at(chain[0].normal);
            c->centre = chain[0].centre;
            c->radius = chain[0].radius;
            c->normal = at.normal();
            ocs::circleBox(at.axes().z, c->centre, c->radius, c->boxMin, c->boxMax);
            commonStep(c, f, true);
        }
        return;
    }
    pieces(chain, f);
}

void Reader::spline(DxfGroup* obj, const Fields& f) {
    std::vector<double> knots, weights;
    std::vector<DxfPoint> control;
    size_t fitPoints = 0;
    // The raw groups are walked because knots (40), weights (41) and control points (10) repeat,
    // while a Fields lookup gives one value for a code. A group 10 here already holds its whole
    // point, as addToObject joined the coordinates.
    for (DxfGroup* g = obj; g; g = g->next) {
        if (g->code == 40)
            knots.push_back(g->value.real);
        else if (g->code == 41)
            weights.push_back(g->value.real);
        else if (g->code == 10)
            control.push_back(scaled(ocs::given(g->value.point)));
        else if (g->code == 11)
            ++fitPoints;
    }
    // Fit points are counted but not used for a shape. With control points present they are
    // ignored; without them the entity is named as left out and reading goes on.
    if (control.empty() && fitPoints > 0) {  // a curve through points, without its B-spline
        leaveOut("SPLINE given by fit points only");
        return;
    }
    std::vector<CurvePiece> chain;
    std::string why;
    bool planar = true;
    const size_t most = piecesForCurve();
    if (!splinePieces(f.integer(71, 3), knots, control, weights, chain, why, planar, most)) {
        refuse(tooManyPieces(why, chain.size(), most));
        return;
    }
    tookPieces(chain.size());
    // The curve is noted, not refused: its pieces are still drawn below.
    if (!planar) notPlanar();
    pieces(chain, f);
}

}  // namespace tsdoc::dxfread

namespace tsdoc {

void setPiece(const CurvePiece& p, DrawingNode* node) {
    if (!p.arc) {
        auto* l = static_cast<DxfLineNode*>(node);
        l->start = p.from, l->end = p.to;
        return;
    }
    auto* a = static_cast<DxfArcNode*>(node);
    const dxfread::Placed at(p.normal);
    a->centre = p.centre;
    a->radius = p.radius;
    const ocs::Axes& axes = at.axes();
    // The angle is measured from the arc's centre, in the plane's own axes when it is tilted and
    // in the drawing's x and y otherwise, mirrored planes included.
    auto angle = [&](DxfPoint q) {
        const DxfPoint d = ocs::sub(q, p.centre);
        return at.plane() == ocs::Plane::Tilted ? std::atan2(ocs::dot(d, axes.y), ocs::dot(d, axes.x))
                                                : std::atan2(d.y, d.x);
    };
    // About -Z an arc runs counter-clockwise about Z from its end to its start.
    a->startAngle = angle(at.mirrored() ? p.to : p.from);
    // For a mirrored arc about (0, 0) from (1, 0) to (0, 1), the start becomes 90 degrees and the
    // end 0, which counter-clockwise is the 270 degrees the arc covers.
    a->endAngle = angle(at.mirrored() ? p.from : p.to);
    // Equal ends give equal angles, which would read as no sweep, so a full turn is added: 0 and 0
    // become 0 and 2 pi.
    if (p.from.x == p.to.x && p.from.y == p.to.y && p.from.z == p.to.z)
        a->endAngle = a->startAngle + 2 * std::numbers::pi;
    a->normal = at.normal();
    // This comes last because the ends and the box are worked out from the centre, radius, angles
    // and normal set above.
    dxfread::placeArcEnds(a, at);
}

}  // namespace tsdoc
