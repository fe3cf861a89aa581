// The curves of later DXF releases that the drawing document cannot hold (ELLIPSE, SPLINE) as
// chains of arcs and lines within a tolerance of the curve, as a release 12 writer gives them.
#pragma once
#include <string>
#include <vector>

#include "tessaron/drawing_document.h"

namespace tsdoc {

// One piece of a chain, in the world: a line from `from` to `to`, or an arc about `centre` that
// runs counter-clockwise about the unit `normal` from `from` to `to`.
struct CurvePiece {
    bool arc = false;
    DxfPoint from{}, to{}, centre{}, normal{};
    double radius = 0;
};

// An ELLIPSE: centre, major axis (from the centre), minor-to-major ratio, normal and the
// parameter range (radians). The chain keeps within b^2 / (500 a) of the curve (half axes a, b),
// the conic tolerance of the drawings made by parts; an ellipse whose axes are equal is one arc
// (`full` set when it is a whole circle). False with `why` set when it cannot be drawn.
bool ellipsePieces(DxfPoint centre, DxfPoint major, double ratio, DxfPoint normal, double start, double end,
                   std::vector<CurvePiece>& out, bool& full, std::string& why);

// Sets the geometry of the node a piece becomes: a LINE node (DxfLineNode) for a line, an ARC
// node (DxfArcNode) for an arc, of the drawing's plane or of the piece's own. The header stays.
void setPiece(const CurvePiece& p, DrawingNode* node);

// A SPLINE by its degree, knots, control points and weights (empty: all 1). The chain keeps
// within 1/1000 of the diagonal of its control points' box. False with `why` set when the data
// do not make a B-spline.
bool splinePieces(int degree, const std::vector<double>& knots, const std::vector<DxfPoint>& control,
                  const std::vector<double>& weights, std::vector<CurvePiece>& out, std::string& why);

}  // namespace tsdoc
