// The curves of later DXF releases that the drawing document cannot hold (ELLIPSE, SPLINE) as
// chains of arcs and lines within a tolerance of the curve, as a release 12 writer gives them.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tessaron/drawing_document.h"

namespace tsdoc {

// The largest coordinate (and radius, half axis) a curve read may have: beyond it the drawing's
// numbers (written with fixed decimals, cut to its tolerance of lengths) no longer hold it.
constexpr double kDxfMostCoordinate = 1e12;
// The pieces a curve may be cut into.
constexpr size_t kDxfMostPieces = size_t{1} << 16;

// A DXF kind with its article, for a message: "an ELLIPSE", "a SPLINE".
std::string withArticle(std::string_view kind);

// The refusal of an entity of the kind with a coordinate beyond kDxfMostCoordinate.
std::string beyondReachOf(std::string_view kind);

// Whether each coordinate of the point is within kDxfMostCoordinate.
bool withinReach(DxfPoint p);

// An ELLIPSE's parameter range as ezdxf draws it: both taken modulo 2 pi into [0, 2 pi), the end
// a turn later when it does not come after the start (equal ones: the whole ellipse).
void ellipseRange(double& start, double& end);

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
// (`full` set when it is a whole circle), and so is a whole ellipse whose axes differ by less than
// twice the tolerance. False with `why` set when it cannot be drawn: no axes, coordinates beyond
// kDxfMostCoordinate, or more than `most` pieces.
bool ellipsePieces(DxfPoint centre, DxfPoint major, double ratio, DxfPoint normal, double start, double end,
                   std::vector<CurvePiece>& out, bool& full, std::string& why, size_t most = kDxfMostPieces);

// Sets the geometry of the node a piece becomes: a LINE node (DxfLineNode) for a line, an ARC
// node (DxfArcNode) for an arc, of the drawing's plane or of the piece's own. The header stays.
void setPiece(const CurvePiece& p, DrawingNode* node);

// A SPLINE by its degree, knots, control points and weights (empty: all 1). The chain keeps
// within 1/1000 of the diagonal of its control points' box; `planar` tells whether its control
// points lie in one plane within that. False with `why` set when the data do not make a curve of
// a length (knots, weights, control points that coincide or lie beyond kDxfMostCoordinate), or
// it would take more than `most` pieces.
bool splinePieces(int degree, const std::vector<double>& knots, const std::vector<DxfPoint>& control,
                  const std::vector<double>& weights, std::vector<CurvePiece>& out, std::string& why, bool& planar,
                  size_t most = kDxfMostPieces);

}  // namespace tsdoc
