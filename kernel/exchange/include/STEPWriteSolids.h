// The STEP records of solids: the closed shell of a face list, the planar face of a mesh
// triangle, a whole mesh and the exact sphere. Ids run upward from the id each writer is given;
// every writer returns the id from which its caller continues (see the file writer).
#pragma once
#include <cstddef>
#include <iosfwd>
#include <limits>
#include <optional>
#include <vector>

#include "CVec3.h"
#include "MRISOExport.h"

class Bound;
class CStyleSurface;

namespace mriso::step {

struct Triangle {
    CVec3 p[3];
};

// The distance accuracy a file of the protocol declares for a model of the given size
// (GeometrySize) whose largest coordinate (in magnitude) is reach: the protocol's own value for a
// model of the usual size or without solids, less in proportion to a smaller model's size, more
// where the solids' tolerance needs it; no more than the edge limit (EdgePrecision) where the
// file's steps allow.
MRISO_API double DeclaredPrecision(int protocol, double size, double reach = 0,
                                   double edgeLimit = std::numeric_limits<double>::infinity());

// The precision below which an edge of the given length between two vertices stays an edge: a
// quarter of it, so that a reader's balls of the precision about its two vertices stay half the
// edge apart (and a boundary of the edge's length does not collapse).
MRISO_API double EdgePrecision(double shortestEdge);
// How many times the precision an edge is at least (EdgePrecision), and the finest precision a
// file declares.
MRISO_API double EdgeShare();
MRISO_API double FinestPrecision();

// The largest coordinate (in magnitude) of the box; 0 for the empty box.
MRISO_API double LargestCoordinate(const Bound& box);

// The size the precision of the box's geometry follows: its largest coordinate (in magnitude),
// but no more than ten times its largest side, so that geometry far from the origin is measured
// by its own size rather than by its distance; 0 for the empty box.
MRISO_API double GeometrySize(const Bound& box);

// Points of a solid with the placed box are one point when they lie closer than this: a fixed
// fraction of its size (no more than the export's edge limit), at least the rounding of its
// coordinates at their distance from the origin, placed and, where the solid keeps them in single
// precision, as stored (storedReach: their largest coordinate in its own frame). The precision the
// file declares is raised to it where it is coarser.
MRISO_API double SolidTolerance(const Bound& placed, double storedReach = 0);

// Whether the points lie in one plane within the distance (also when they lie on one line or
// point, or there are none).
MRISO_API bool Coplanar(const std::vector<CVec3>& points, double distance);

// A closed mesh without volume: its corners in one plane within the distance, or its signed volume
// no more than the distance times half its area (on average thinner than the distance).
MRISO_API bool Flat(const std::vector<Triangle>& triangles, double distance);

// The volume a closed mesh encloses, negative when its triangles turn clockwise seen from outside
// (its faces face inwards: the solid is inside out).
MRISO_API double SignedVolume(const std::vector<Triangle>& triangles);

// The thinness under which a file of the given precision does not hold a solid: a reader gives each
// vertex a ball of the precision, and where the faces of a wall lie closer than two such balls it
// takes their vertices for one and the shell falls apart. Such a solid is written as flat.
MRISO_API double ThinnestSolid(double precision);

// Where the points a solid's faces wrote (reach) stand out of the box reported for it by more than
// the file's precision and the rounding of faces kept in single precision (a share of the box's
// size): the side passed furthest (0-2 the least x, y, z, 3-5 the largest), the coordinate reached
// and the box's. None where they keep to it, or either box is empty. A solid that passes its box
// is not the solid reported: a face runs off where the solid ends, or the box misses a piece.
struct BoxPassed {
    int side;
    double reach, limit;
};
MRISO_API std::optional<BoxPassed> PastBox(const Bound& box, const Bound& reach, double precision);

// "#shellId=CLOSED_SHELL" over the faces and "#shellId+1=MANIFOLD_SOLID_BREP", whose id is appended
// to the shape items and returned. The caller makes sure there is at least one face.
MRISO_API int WriteShell(std::ostream& out, int shellId, const std::vector<int>& faceIds, std::vector<int>& shapeItems);

// A void of a solid: the faces from firstFace (an index into the solid's face ids) up to the next
// void's first; reversed when its faces face out of the void, into the solid, so that its
// ORIENTED_CLOSED_SHELL turns them (.F.).
struct VoidShell {
    std::size_t firstFace;
    bool reversed;
};

// A solid with voids: "#shellId=CLOSED_SHELL" over the outer faces (those before the first void),
// then per void its CLOSED_SHELL and ORIENTED_CLOSED_SHELL, then the BREP_WITH_VOIDS, whose id is
// appended to the shape items and returned. A void without faces is left out; without voids
// (or none left) it is WriteShell's MANIFOLD_SOLID_BREP, numbered after them.
MRISO_API int WriteShell(std::ostream& out, int shellId, const std::vector<int>& faceIds,
                         const std::vector<VoidShell>& voids, std::vector<int>& shapeItems);

// The 29 records of one triangle from id a (the last an ADVANCED_FACE, appended to faceIds and
// stored in faceId), then its styled item when the style has one; returns the last id used. The
// face's normal and its loop run as the corners turn (counter-clockwise seen from outside).
MRISO_API int WriteTriangle(std::ostream& out, const Triangle& t, int a, std::vector<int>& faceIds,
                            CStyleSurface* style, int& faceId, std::vector<int>& styledItems);

// A closed mesh (triangles already placed, degenerate ones already removed), the first triangle
// from last + 1; returns the last MANIFOLD_SOLID_BREP id, or last when nothing is written. The
// triangles share their vertices and edges: a corner or an edge already written is referred to,
// not written again, and its ids stay unused; a side that passes another triangle's corner is
// cut there, and its pieces follow each other in the record order of the side. A mesh in pieces
// (triangles joined through shared edges) writes one CLOSED_SHELL and MANIFOLD_SOLID_BREP a
// piece, after all triangles, in the order of each piece's first triangle; a piece without volume
// (Flat within ThinnestSolid of the file's precision) is left out, and so is a piece whose sides
// are not all matched by sides running the other way (a reader takes its shell for no solid). The
// export's report counts a mesh without triangles as empty, a piece without volume as flat, a
// piece that does not close as left out and a piece written with a negative volume as inside out.
MRISO_API int WriteMesh(std::ostream& out, const std::vector<Triangle>& triangles, int last,
                        std::vector<int>& shapeItems, CStyleSurface* style, std::vector<int>& styledItems);

// The exact sphere: one spherical surface bounded twice by a great circle, the first record
// (the centre) at id; returns the MANIFOLD_SOLID_BREP id plus one.
MRISO_API int WriteSphere(std::ostream& out, const CVec3& centre, double radius, int id, std::vector<int>& shapeItems,
                          CStyleSurface* style, std::vector<int>& styledItems);

}  // namespace mriso::step
