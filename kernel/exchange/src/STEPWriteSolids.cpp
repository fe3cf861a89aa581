#include "STEPWriteSolids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <numeric>
#include <ostream>
#include <string>

#include "Bound.h"
#include "ExchangeText.h"
#include "ExportReport.h"
#include "FaceStyleSTEPWrite.h"
#include "FormatReal.h"
#include "MeshNeedles.h"
#include "MeshTopology.h"
#include "STEPWriteFrame.h"

namespace mriso::step {

namespace {

// The fraction of its size within which a solid's points are taken as one: the corners of
// meshes whose parts were computed apart (a primitive's caps and sides) agree to it.
constexpr double kRelativePrecision = 1e-5;
// Geometry about the origin is measured by its largest coordinate, geometry far from it by this
// many times its largest side: a part placed far out keeps the precision of its own size.
constexpr double kSizeReach = 10;
// The fraction of their distance from the origin to which coordinates agree after the placement
// (double precision, a few thousand of its last bits), and to which the single-precision controls
// of faces agree in their solid's own frame (two of its last bits).
constexpr double kPlacedRounding = 1e-12;
constexpr double kStoredRounding = 2.4e-7;
// The share of a solid's size by which the points its faces wrote may stand out of its box (PastBox):
// many times the rounding of controls kept in single precision, which a box of the faces and the
// points written round apart.
constexpr double kBoxRounding = 1e-5;
// The tolerance of a solid near the origin.
constexpr double kSmallestTolerance = 1e-6;
// The fraction under which the corners of a closed mesh, as the file holds them, are taken as
// one: the rounding of their last bits. A mesh Boolean's result closes at it; joined any wider,
// the corners of its slivers (sides of a few hundredths, a few thousandths wide) fall onto sides
// that are not theirs, and the triangles whose sides then pass one corner twice are left out,
// opening the shell.
constexpr double kRelativeRounding = 1e-9;
constexpr double kSmallestRounding = 1e-12;
// FormatReal writes five decimals: coordinates on steps of 1 / kWrittenSteps.
constexpr double kWrittenSteps = 1e5;
// The largest coordinate from which a model declares its protocol's usual precision; a smaller
// model declares it in proportion to its size, so that its short edges (a socket head's ring a
// two-thousandth of the model long) stay longer than the precision, which a reader takes them
// for points under.
constexpr double kUsualSize = 100;
// The finest precision a file declares: ten of the steps its coordinates are written on, so that
// the rounding of a corner stays well inside it.
constexpr double kFinestPrecision = 10 / kWrittenSteps;
// An edge between two vertices is this many times the precision at least (EdgePrecision).
constexpr double kEdgeShare = 4;
// The share of a solid's volume under which one of its pieces is a sliver, no part of the solid
// (a solid rightly in pieces, a shaft cut through by a slot, has pieces of its own size).
constexpr double kSliverShare = 1e-6;
// Rounds of turning needles (needlesTurned): a fan of needles about one corner takes one a round.
constexpr int kNeedleRounds = 4;
// How many thinnest solids a piece without volume is wide at most across its length to be a needle
// cut off a solid's edge (needleCutOff).
constexpr double kNeedleWidths = 10;

// The rounding of coordinates at the distance reach from the origin, and the tolerance of a
// solid near the origin.
double placedRounding(double reach) { return std::max(kPlacedRounding * reach, kSmallestTolerance); }

// The tolerance of a solid of the size, its points at most reach from the origin, no coarser than
// the edge limit where the rounding allows.
double relativeTolerance(double size, double reach, double edgeLimit = std::numeric_limits<double>::infinity()) {
    return std::max(std::min(kRelativePrecision * size, edgeLimit), placedRounding(reach));
}

// Appends one record: printf-style format (ints and texts only, so no locale applies), line end.
template <typename... Args>
void record(std::string& out, const char* format, Args... args) {
    char line[512];
    const int n = std::snprintf(line, sizeof line, format, args...);
    if (n > 0) out.append(line, n < int(sizeof line) ? n : int(sizeof line) - 1);
    out += text::kLineEnd;
}

struct Real {
    explicit Real(double v) { FormatReal(v, text); }
    char text[kFormatRealBufferSize];
    const char* c_str() const { return text; }
};

// The point as the file holds it: each coordinate on FormatReal's step, so that what is written is
// exactly what a reader gets. Corners closer than the step are one point in the file, and an edge
// between them would have no length.
double asWritten(double v) { return std::round(v * kWrittenSteps) / kWrittenSteps; }

CVec3 asWritten(const CVec3& p) { return CVec3(asWritten(p.x), asWritten(p.y), asWritten(p.z)); }

void point(std::string& out, int id, const CVec3& p) {
    record(out, "#%d=CARTESIAN_POINT('',(%s,%s,%s));", id, Real(p.x).c_str(), Real(p.y).c_str(), Real(p.z).c_str());
}

void direction(std::string& out, int id, const CVec3& d) {
    record(out, "#%d=DIRECTION('',(%s,%s,%s));", id, Real(d.x).c_str(), Real(d.y).c_str(), Real(d.z).c_str());
}

// The vertices and edges of one mesh solid written so far: ids of each vertex's CARTESIAN_POINT
// and VERTEX_POINT (0 while unwritten), of each edge's EDGE_CURVE and the vertex it starts at.
struct MeshRecords {
    explicit MeshRecords(const mesh::Topology& t)
        : topology(t), point(t.Vertices().size(), 0), vertex(t.Vertices().size(), 0), edge(t.Pieces().size(), 0),
          edgeStart(t.Pieces().size(), -1), partner(t.Pieces().size(), -1) {
        const auto& pieces = t.Pieces();
        for (const std::span<const int> group : t.Groups())
            for (std::size_t i = 0; i < group.size(); ++i) {
                const int p = group[i];
                if (partner[p] >= 0) continue;
                for (std::size_t j = i + 1; j < group.size(); ++j) {
                    const int q = group[j];
                    if (partner[q] < 0 && pieces[q].first == pieces[p].second && pieces[q].second == pieces[p].first) {
                        partner[p] = q;
                        partner[q] = p;
                        break;
                    }
                }
            }
    }
    const mesh::Topology& topology;
    std::vector<int> point, vertex;
    std::vector<int> edge, edgeStart;  // per piece, shared with its partner
    std::vector<int> partner;          // the piece of the neighbouring triangle on the same edge
};

// The vertex's VERTEX_POINT, after its CARTESIAN_POINT unless that is written already.
void writeVertex(std::string& s, MeshRecords& r, int v, int pointId, int vertexId, bool withPoint = true) {
    if (r.vertex[v]) return;
    if (withPoint) point(s, pointId, r.topology.Vertices()[v]);
    record(s, "#%d=VERTEX_POINT('',#%d);", vertexId, pointId);
    r.point[v] = pointId;
    r.vertex[v] = vertexId;
}

// The pieces of the side from corner 'from' to corner 'to' in the loop's direction, which runs
// against the triangle's corner order: (from vertex, to vertex, piece) in loop order.
struct LoopPiece {
    int from, to, piece;
};

std::vector<LoopPiece> loopSide(const mesh::Topology& t, const mesh::TriangleSides& sides, int side) {
    std::vector<LoopPiece> out;
    const mesh::PieceRun& pieces = sides.pieces[side];
    for (auto it = pieces.end(); it != pieces.begin();) {
        const int j = *--it;
        const mesh::Piece& p = t.Pieces()[j];
        out.push_back({p.second, p.first, j});
    }
    return out;
}

// One triangle of a mesh solid from id a: the plane, the corners and sides not yet written, the
// oriented edges, loop, bound and face; returns the last id used.
// The unit normal of a triangle's plane. A triangle whose corners lie on one line (a needle the
// clean-up could not turn, its corners rounded onto a line) has no plane of its own: it takes one
// through its longest side, square to the axis that side runs least along (its normal was 0/0, and
// the file held a number that is not finite).
CVec3 faceNormal(const CVec3& p0, const CVec3& p1, const CVec3& p2) {
    const CVec3 n = (p1 - p0) ^ (p2 - p0);
    const double length = n.Length();
    if (length > 0 && std::isfinite(length)) return n / length;
    CVec3 side = p1 - p0;
    for (const CVec3& other : {p2 - p1, p0 - p2})
        if (other.Length() > side.Length()) side = other;
    const double ax = std::fabs(side.x), ay = std::fabs(side.y), az = std::fabs(side.z);
    const CVec3 axis = ax <= ay && ax <= az ? CVec3(1, 0, 0) : ay <= az ? CVec3(0, 1, 0) : CVec3(0, 0, 1);
    const CVec3 m = side ^ axis;
    return m.Length() > 0 ? m / m.Length() : axis;
}

int writeMeshTriangle(std::ostream& out, MeshRecords& r, const mesh::TriangleSides& sides, int a,
                      std::vector<int>& faceIds, CStyleSurface* style, int& faceId, std::vector<int>& styledItems) {
    const auto& at = r.topology.Vertices();
    const CVec3& p0 = at[sides.vertex[0]];
    const CVec3& p1 = at[sides.vertex[1]];
    const CVec3& p2 = at[sides.vertex[2]];
    const CVec3 c = (p0 + p1 + p2) / 3.0;
    const CVec3 n = faceNormal(p0, p1, p2);
    std::string s;
    s.reserve(2400);
    point(s, a, c);
    direction(s, a + 1, n);
    direction(s, a + 2, c - p0);
    record(s, "#%d=AXIS2_PLACEMENT_3D('',#%d,#%d,#%d);", a + 3, a, a + 1, a + 2);
    record(s, "#%d=PLANE('',#%d);", a + 4, a + 3);
    // Corners P2, P1, P0 not written yet: points from a + 5, then vertices from a + 8.
    bool fresh[3];
    for (int k = 0; k < 3; ++k) {
        const int v = sides.vertex[2 - k];
        fresh[k] = !r.vertex[v];
        if (fresh[k]) point(s, a + 5 + k, at[v]), r.point[v] = a + 5 + k;
    }
    for (int k = 0; k < 3; ++k)
        if (fresh[k]) writeVertex(s, r, sides.vertex[2 - k], a + 5 + k, a + 8 + k, false);
    int id = a + 11;
    std::vector<int> oriented;
    // Sides P2 to P1, P1 to P0, P0 to P2: the triangle's sides 1, 0 and 2 run backwards.
    for (int side : {1, 0, 2}) {
        for (const LoopPiece& piece : loopSide(r.topology, sides, side)) {
            // A loop whose spur was taken off (its side ran out to a corner and back) starts at
            // the spur's foot, not at a corner, so its first piece may start at a vertex not yet
            // written.
            if (!r.vertex[piece.from]) {
                writeVertex(s, r, piece.from, id, id + 1);
                id += 2;
            }
            if (!r.vertex[piece.to]) {
                writeVertex(s, r, piece.to, id, id + 1);
                id += 2;
            }
            int& edge = r.edge[piece.piece];
            bool sense = true;
            if (edge) {
                sense = r.edgeStart[piece.piece] == piece.from;
            } else {
                // Between the points as the file holds them, so that the line meets its end vertex
                // where a reader puts it: with a direction from unrounded points the two edges at a
                // vertex miss each other by up to the rounding, and on a slender triangle a reader
                // takes that for a loop that crosses itself.
                const CVec3 d = asWritten(at[piece.to]) - asWritten(at[piece.from]);
                direction(s, id, d);
                record(s, "#%d=VECTOR('', #%d, %s);", id + 1, id, Real(d.Length()).c_str());
                record(s, "#%d=LINE('', #%d, #%d);", id + 2, r.point[piece.from], id + 1);
                record(s, "#%d=EDGE_CURVE('',#%d,#%d,#%d,.T.);", id + 3, r.vertex[piece.from], r.vertex[piece.to],
                       id + 2);
                edge = id + 3;
                r.edgeStart[piece.piece] = piece.from;
                if (const int q = r.partner[piece.piece]; q >= 0) {
                    r.edge[q] = edge;
                    r.edgeStart[q] = piece.from;
                }
            }
            record(s, "#%d=ORIENTED_EDGE('',*,*,#%d,%s);", id + 4, edge, sense ? ".T." : ".F.");
            oriented.push_back(id + 4);
            id += 5;
        }
    }
    s += '#' + std::to_string(id) + "=EDGE_LOOP('',(";
    for (std::size_t k = 0; k < oriented.size(); ++k) s += (k ? ",#" : "#") + std::to_string(oriented[k]);
    s += "));";
    s += text::kLineEnd;
    record(s, "#%d=FACE_OUTER_BOUND('',#%d,.F.);", id + 1, id);
    record(s, "#%d=ADVANCED_FACE('',(#%d),#%d,.T.);", id + 2, id + 1, a + 4);
    out << s;
    faceId = id + 2;
    faceIds.push_back(id + 2);
    return WriteFaceStyle(style, out, id + 2, styledItems);
}

// The pieces of a mesh: its triangles joined through the edges they share (partner pieces of
// sides), numbered in the order of each piece's first triangle; -1 for a triangle left out.
std::vector<int> meshPieces(const mesh::Topology& t, const std::vector<int>& partner, int& count) {
    const auto& triangles = t.Triangles();
    std::vector<int> root(triangles.size());
    std::iota(root.begin(), root.end(), 0);
    // Each set's root is its first triangle.
    auto find = [&](int i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    const auto& pieces = t.Pieces();
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        if (partner[p] < 0) continue;
        const int a = find(pieces[p].triangle), b = find(pieces[partner[p]].triangle);
        if (a != b) root[std::max(a, b)] = std::min(a, b);
    }
    std::vector<int> number(triangles.size(), -1);
    count = 0;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        if (!triangles[i].active) continue;
        const int r = find(int(i));
        if (number[r] < 0) number[r] = count++;
        number[i] = number[r];
    }
    return number;
}

// The triangles of each piece.
std::vector<std::vector<Triangle>> pieceTriangles(const mesh::Topology& t, const std::vector<int>& piece, int count) {
    std::vector<std::vector<Triangle>> triangles(count);
    const auto& at = t.Vertices();
    const auto& sides = t.Triangles();
    for (std::size_t i = 0; i < sides.size(); ++i)
        if (piece[i] >= 0) {
            const int* v = sides[i].vertex;
            triangles[piece[i]].push_back({{at[v[0]], at[v[1]], at[v[2]]}});
        }
    return triangles;
}

// Whether each piece has a volume (is not Flat within the thinnest solid the file holds).
std::vector<bool> solidPieces(const std::vector<std::vector<Triangle>>& triangles) {
    const double thinnest = ThinnestSolid(exchange::CurrentReport().stepPrecision);
    std::vector<bool> solid(triangles.size());
    for (std::size_t k = 0; k < triangles.size(); ++k) solid[k] = !Flat(triangles[k], thinnest);
    return solid;
}

// The signed volume of each piece.
std::vector<double> pieceVolumes(const std::vector<std::vector<Triangle>>& triangles) {
    std::vector<double> volume(triangles.size());
    for (std::size_t k = 0; k < triangles.size(); ++k) volume[k] = SignedVolume(triangles[k]);
    return volume;
}

// Whether each piece closes: on every pair of vertices, as many of its side pieces run one way as
// the other. Where slivers thinner than the written step lie on one another, two or more pairs
// share the same two vertices; MeshRecords pairs them off, each pair one edge.
std::vector<bool> closedPieces(const mesh::Topology& t, const std::vector<int>& piece, int count) {
    std::vector<bool> closed(count, true);
    const auto& pieces = t.Pieces();
    std::vector<int> balance(count, 0);
    for (const std::span<const int> group : t.Groups()) {
        for (int p : group)
            if (const int k = piece[pieces[p].triangle]; k >= 0)
                balance[k] += pieces[p].first == pieces[group[0]].first ? 1 : -1;
        for (int p : group)
            if (const int k = piece[pieces[p].triangle]; k >= 0) {
                if (balance[k]) closed[k] = false;
                balance[k] = 0;
            }
    }
    return closed;
}

// A mesh's topology with its pieces, and of each piece whether it has a volume and closes.
struct MeshLayout {
    MeshLayout(const std::vector<std::array<CVec3, 3>>& corners, double weldTolerance)
        : topology(corners, std::vector<bool>(corners.size(), true), weldTolerance), records(topology),
          piece(meshPieces(topology, records.partner, count)), triangles(pieceTriangles(topology, piece, count)),
          solid(solidPieces(triangles)), closed(closedPieces(topology, piece, count)), volume(pieceVolumes(triangles)) {
    }
    // Every piece with a volume closes: a piece without one is left out of the file anyway.
    bool SolidsClose() const {
        for (int k = 0; k < count; ++k)
            if (solid[k] && !closed[k]) return false;
        return true;
    }
    mesh::Topology topology;
    MeshRecords records;
    int count = 0;
    std::vector<int> piece;
    std::vector<std::vector<Triangle>> triangles;
    std::vector<bool> solid, closed;
    std::vector<double> volume;
};

// The mesh over its corners as written, joined as tightly as its solid pieces close: from the
// rounding of the corners' last bits up in steps of ten to the solid's tolerance, where it is
// joined at last whether it closes or not. A sliver a mesh Boolean leaves along an edge (a
// triangle a few hundred thousandths high) closes only when joined wider than the rounding; joined
// at the whole tolerance, the corners of real slender faces fall onto sides that are not theirs.
std::unique_ptr<MeshLayout> meshLayout(const std::vector<Triangle>& triangles, const Bound& box) {
    std::vector<std::array<CVec3, 3>> corners;
    corners.reserve(triangles.size());
    for (const Triangle& t : triangles) corners.push_back({asWritten(t.p[0]), asWritten(t.p[1]), asWritten(t.p[2])});
    const double tolerance = SolidTolerance(box);
    const double largest = LargestCoordinate(box);
    for (double weld = std::max(kRelativeRounding * largest, kSmallestRounding); weld < tolerance; weld *= 10)
        if (auto layout = std::make_unique<MeshLayout>(corners, weld); layout->SolidsClose()) return layout;
    return std::make_unique<MeshLayout>(corners, tolerance);
}

Bound boxOf(const std::vector<Triangle>& triangles) {
    Bound box;
    for (const Triangle& t : triangles)
        for (const CVec3& p : t.p) box.Enclose(p.x, p.y, p.z);
    return box;
}

// Whether every triangle of a piece is thinner than the finest precision a file declares: debris a
// mesh Boolean left along an edge (slivers a few millionths high whose sides found no partner once
// their corners were rounded to the written steps), no surface the file could hold. Beside a piece
// that is written it is left out without a word; alone it leaves the solid flat.
bool belowPrecision(const std::vector<Triangle>& triangles) {
    for (const Triangle& t : triangles) {
        const double twiceArea = ((t.p[1] - t.p[0]) ^ (t.p[2] - t.p[0])).Length();
        const double longest =
            std::max({(t.p[1] - t.p[0]).Length(), (t.p[2] - t.p[1]).Length(), (t.p[0] - t.p[2]).Length()});
        if (!(twiceArea < kFinestPrecision * longest)) return false;
    }
    return true;
}

// The area of a piece's triangles.
double pieceArea(const std::vector<Triangle>& triangles) {
    double twice = 0;
    for (const Triangle& t : triangles) twice += ((t.p[1] - t.p[0]) ^ (t.p[2] - t.p[0])).Length();
    return 0.5 * twice;
}

// Whether a piece without volume is a needle along its length: its area over twice its length (its
// mean width about it) below a few thinnest solids. A faceted cutter passing within its facets'
// height of a solid's edge (a bore's circle just inside a corner) cuts such a needle off along
// the whole edge: a piece of the solid's length whose area is no vanishing share of the solid's.
bool needleCutOff(const std::vector<Triangle>& triangles) {
    const Bound box = boxOf(triangles);
    const double length = std::max({box.MaxX() - box.MinX(), box.MaxY() - box.MinY(), box.MaxZ() - box.MinZ()});
    const double widest = kNeedleWidths * ThinnestSolid(exchange::CurrentReport().stepPrecision);
    return length > 0 && pieceArea(triangles) < 2 * length * widest;
}

// Whether a piece without volume is debris of a Boolean beside the pieces written (of the area
// `written`): one whose triangles are all thinner than the finest precision, or a scrap of a few
// triangles whose area is a vanishing share of theirs: an open flap left where a cut ran out
// through a face, or a fin closed by its other side, pinched off the solid where a cutter's face
// met the solid's edge within the file's precision, or a needle cut off along such an edge. A
// sheet that holds a surface of its own is no debris, open or closed.
bool flatDebris(const std::vector<Triangle>& triangles, double written) {
    return belowPrecision(triangles) || pieceArea(triangles) < kSliverShare * written || needleCutOff(triangles);
}

// The mesh's layout after its needles are turned, round after round while some are turned and
// the pieces that closed still close; the sides a needle shares with a triangle turned in one
// round may make the next needle's pair.
std::unique_ptr<MeshLayout> needlesTurned(const std::vector<Triangle>& triangles) {
    const Bound box = boxOf(triangles);
    std::unique_ptr<MeshLayout> layout = meshLayout(triangles, box);
    std::vector<Triangle> mended;
    for (int round = 0; round < kNeedleRounds; ++round) {
        auto turned = TurnNeedles(round ? mended : triangles, layout->topology, layout->records.partner,
                                  1 / kWrittenSteps, exchange::CurrentReport().stepPrecision);
        if (!turned) break;
        auto next = meshLayout(*turned, box);
        if (layout->SolidsClose() && !next->SolidsClose()) break;
        mended = std::move(*turned);
        layout = std::move(next);
    }
    return layout;
}

}  // namespace

double DeclaredPrecision(int protocol, double size, double reach, double edgeLimit) {
    const double usual = DefaultPrecision(protocol);
    if (!(size > 0)) return usual;
    const double inProportion = usual * std::min(1.0, size / kUsualSize);
    const double farthest = std::max(size, reach);
    const double sized = std::max({inProportion, relativeTolerance(size, farthest), kFinestPrecision});
    return std::max({std::min(sized, edgeLimit), kFinestPrecision, placedRounding(farthest)});
}

double EdgePrecision(double shortestEdge) { return shortestEdge / kEdgeShare; }

double EdgeShare() { return kEdgeShare; }

double FinestPrecision() { return kFinestPrecision; }

double GeometrySize(const Bound& box) {
    if (box.IsEmpty()) return 0;
    const double side = std::max({box.MaxX() - box.MinX(), box.MaxY() - box.MinY(), box.MaxZ() - box.MinZ()});
    return std::min(LargestCoordinate(box), kSizeReach * side);
}

double LargestCoordinate(const Bound& box) {
    if (box.IsEmpty()) return 0;
    return std::max({std::fabs(box.MinX()), std::fabs(box.MinY()), std::fabs(box.MinZ()), std::fabs(box.MaxX()),
                     std::fabs(box.MaxY()), std::fabs(box.MaxZ())});
}

double SolidTolerance(const Bound& placed, double storedReach) {
    exchange::ExportReport& report = exchange::CurrentReport();
    const double tolerance =
        std::max(relativeTolerance(GeometrySize(placed), LargestCoordinate(placed), report.stepEdgeLimit),
                 kStoredRounding * storedReach);
    double& declared = report.stepPrecision;
    declared = std::max(declared, tolerance);
    return tolerance;
}

double ThinnestSolid(double precision) { return 2 * precision; }

std::optional<BoxPassed> PastBox(const Bound& box, const Bound& reach, double precision) {
    if (reach.IsEmpty() || box.IsEmpty()) return std::nullopt;
    const double lo[3] = {box.MinX(), box.MinY(), box.MinZ()}, hi[3] = {box.MaxX(), box.MaxY(), box.MaxZ()};
    const double inLo[3] = {reach.MinX(), reach.MinY(), reach.MinZ()},
                 inHi[3] = {reach.MaxX(), reach.MaxY(), reach.MaxZ()};
    double size = 0;
    for (int k = 0; k < 3; ++k) size = std::max(size, hi[k] - lo[k]);
    std::optional<BoxPassed> past;
    double furthest = precision + kBoxRounding * std::max(size, GeometrySize(box));
    for (int k = 0; k < 3; ++k) {
        if (lo[k] - inLo[k] > furthest) past = BoxPassed{k, inLo[k], lo[k]}, furthest = lo[k] - inLo[k];
        if (inHi[k] - hi[k] > furthest) past = BoxPassed{k + 3, inHi[k], hi[k]}, furthest = inHi[k] - hi[k];
    }
    return past;
}

namespace {

// Coplanar over the points that forEach(f) hands to f in turn, as long as f returns true (the
// points stay where they are while it runs).
template <typename ForEach>
bool coplanarPoints(ForEach&& forEach, double distance) {
    const CVec3* first = nullptr;
    forEach([&](const CVec3& p) {
        first = &p;
        return false;
    });
    if (!first) return true;
    const CVec3& p0 = *first;
    auto farthest = [&](auto&& measure) {
        const CVec3* best = &p0;
        double far = 0;
        forEach([&](const CVec3& p) {
            if (const double d = measure(p); d > far) far = d, best = &p;
            return true;
        });
        return std::make_pair(best, far);
    };
    const auto [p1, d1] = farthest([&](const CVec3& p) { return (p - p0).Length(); });
    if (!(d1 > distance)) return true;
    const CVec3 along = (*p1 - p0) / d1;
    const auto [p2, d2] = farthest([&](const CVec3& p) { return ((p - p0) ^ along).Length(); });
    if (!(d2 > distance)) return true;
    CVec3 n = along ^ (*p2 - p0);
    n = n / n.Length();
    bool all = true;
    forEach([&](const CVec3& p) { return all = std::fabs(n * (p - p0)) <= distance; });
    return all;
}

}  // namespace

bool Coplanar(const std::vector<CVec3>& points, double distance) {
    return coplanarPoints(
        [&](auto&& f) {
            for (const CVec3& p : points)
                if (!f(p)) return;
        },
        distance);
}

double SignedVolume(const std::vector<Triangle>& triangles) {
    double volume = 0;
    for (const Triangle& t : triangles) volume += t.p[0] * (t.p[1] ^ t.p[2]) / 6;
    return volume;
}

bool Flat(const std::vector<Triangle>& triangles, double distance) {
    double area = 0;
    for (const Triangle& t : triangles) area += ((t.p[1] - t.p[0]) ^ (t.p[2] - t.p[0])).Length() / 2;
    if (std::fabs(SignedVolume(triangles)) <= distance * area / 2) return true;
    // The corners in order, as they stand in the triangles.
    return coplanarPoints(
        [&](auto&& f) {
            for (const Triangle& t : triangles)
                for (const CVec3& p : t.p)
                    if (!f(p)) return;
        },
        distance);
}

namespace {

void closedShell(std::string& s, int shellId, const std::vector<int>& faceIds, std::size_t from, std::size_t to) {
    record(s, "#%d=CLOSED_SHELL('',(", shellId);
    for (std::size_t i = from; i < to; ++i) record(s, i + 1 < to ? "#%d," : "#%d));", faceIds[i]);
}

}  // namespace

int WriteShell(std::ostream& out, int shellId, const std::vector<int>& faceIds, std::vector<int>& shapeItems) {
    return WriteShell(out, shellId, faceIds, {}, shapeItems);
}

int WriteShell(std::ostream& out, int shellId, const std::vector<int>& faceIds, const std::vector<VoidShell>& voids,
               std::vector<int>& shapeItems) {
    std::string s;
    const std::size_t outerEnd = voids.empty() ? faceIds.size() : voids.front().firstFace;
    closedShell(s, shellId, faceIds, 0, outerEnd);
    int id = shellId + 1;
    std::vector<int> oriented;
    for (std::size_t v = 0; v < voids.size(); ++v) {
        const std::size_t from = voids[v].firstFace;
        const std::size_t to = v + 1 < voids.size() ? voids[v + 1].firstFace : faceIds.size();
        if (from >= to) continue;
        closedShell(s, id, faceIds, from, to);
        record(s, "#%d=ORIENTED_CLOSED_SHELL('',*,#%d,%s);", id + 1, id, voids[v].reversed ? ".F." : ".T.");
        oriented.push_back(id + 1);
        id += 2;
    }
    if (oriented.empty()) {
        record(s, "#%d=MANIFOLD_SOLID_BREP('',#%d);", id, shellId);
    } else {
        record(s, "#%d=BREP_WITH_VOIDS('',#%d,(", id, shellId);
        for (std::size_t i = 0; i < oriented.size(); ++i)
            record(s, i + 1 < oriented.size() ? "#%d," : "#%d));", oriented[i]);
    }
    out << s;
    shapeItems.push_back(id);
    ++exchange::CurrentReport().stepSolids;
    return id;
}

int WriteTriangle(std::ostream& out, const Triangle& t, int a, std::vector<int>& faceIds, CStyleSurface* style,
                  int& faceId, std::vector<int>& styledItems) {
    const mesh::Topology topology({{t.p[0], t.p[1], t.p[2]}}, {true}, 0.0);
    MeshRecords records(topology);
    return writeMeshTriangle(out, records, topology.Triangles()[0], a, faceIds, style, faceId, styledItems);
}

int WriteMesh(std::ostream& out, const std::vector<Triangle>& triangles, int last, std::vector<int>& shapeItems,
              CStyleSurface* style, std::vector<int>& styledItems) {
    using Kind = exchange::SolidFault::Kind;
    exchange::ExportReport& report = exchange::CurrentReport();
    if (triangles.empty()) {
        report.Note(Kind::Empty);
        return last;
    }
    const std::unique_ptr<MeshLayout> layout = needlesTurned(triangles);
    if (!layout->topology.AnyActive()) {
        report.Note(Kind::Empty);
        return last;
    }
    // A piece written is a solid with a volume that closes; one without volume is left out as
    // flat, one that does not close is left out (a reader takes its shell for no solid). A piece
    // whose faces face inwards, or whose volume is a vanishing share of the solid's (a sliver a
    // Boolean left at a corner), is written as it is, and counted.
    std::vector<bool> written(layout->count);
    double whole = 0, area = 0;
    for (int k = 0; k < layout->count; ++k) {
        written[k] = layout->solid[k] && layout->closed[k];
        if (written[k]) whole += layout->volume[k], area += pieceArea(layout->triangles[k]);
    }
    const bool anyWritten = std::find(written.begin(), written.end(), true) != written.end();
    for (int k = 0; k < layout->count; ++k) {
        if (!layout->solid[k]) {
            if (!anyWritten || !flatDebris(layout->triangles[k], area)) report.Note(Kind::Flat);
        } else if (!layout->closed[k])
            report.Note(Kind::Open);
        else if (layout->volume[k] < 0)
            report.Note(Kind::InsideOut, layout->volume[k]);
        else if (layout->volume[k] < kSliverShare * whole)
            report.Note(Kind::Sliver, layout->volume[k], whole);
    }
    std::vector<std::vector<int>> faceIds(layout->count);
    if (layout->count == 1) faceIds[0].reserve(triangles.size());
    int faceId = 0;
    const auto& sides = layout->topology.Triangles();
    for (std::size_t i = 0; i < sides.size(); ++i)
        if (const int k = layout->piece[i]; k >= 0 && written[k])
            last = writeMeshTriangle(out, layout->records, sides[i], last + 1, faceIds[k], style, faceId, styledItems);
    for (int k = 0; k < layout->count; ++k)
        if (written[k]) last = WriteShell(out, last + 1, faceIds[k], shapeItems);
    return last;
}

int WriteSphere(std::ostream& out, const CVec3& centre, double radius, int id, std::vector<int>& shapeItems,
                CStyleSurface* style, std::vector<int>& styledItems) {
    const int j = id;
    const Real r(radius);
    std::string s;
    point(s, j, centre);
    point(s, j + 1, CVec3(centre.x, centre.y + radius, centre.z));
    record(s, "#%d=DIRECTION('',(1.0,0.0,0.0));", j + 2);
    record(s, "#%d=DIRECTION('',(0.0,1.0,0.0));", j + 3);
    record(s, "#%d=AXIS2_PLACEMENT_3D('',#%d,#%d,#%d);", j + 4, j, j + 2, j + 3);
    record(s, "#%d=SPHERICAL_SURFACE('',#%d,%s);", j + 5, j + 4, r.c_str());
    record(s, "#%d=CIRCLE('',#%d,%s);", j + 6, j + 4, r.c_str());
    record(s, "#%d=VERTEX_POINT('',#%d);", j + 7, j + 1);
    record(s, "#%d=EDGE_CURVE('',#%d,#%d,#%d,.T.);", j + 8, j + 7, j + 7, j + 6);
    record(s, "#%d=ORIENTED_EDGE('',*,*,#%d,.F.);", j + 9, j + 8);
    record(s, "#%d=ORIENTED_EDGE('',*,*,#%d,.T.);", j + 10, j + 8);
    record(s, "#%d=EDGE_LOOP('',(#%d));", j + 11, j + 9);
    record(s, "#%d=EDGE_LOOP('',(#%d));", j + 12, j + 10);
    record(s, "#%d=FACE_OUTER_BOUND('',#%d,.T.);", j + 13, j + 11);
    record(s, "#%d=FACE_OUTER_BOUND('',#%d,.T.);", j + 14, j + 12);
    record(s, "#%d=ADVANCED_FACE('',(#%d),#%d,.T.);", j + 15, j + 13, j + 5);
    out << s;
    std::vector<int> faceIds{j + 15};
    const int s1 = WriteFaceStyle(style, out, j + 15, styledItems);
    std::string second;
    record(second, "#%d=ADVANCED_FACE('',(#%d),#%d,.T.);", s1 + 1, j + 14, j + 5);
    out << second;
    faceIds.push_back(s1 + 1);
    const int s2 = WriteFaceStyle(style, out, s1 + 1, styledItems);
    return WriteShell(out, s2 + 1, faceIds, shapeItems) + 1;
}

}  // namespace mriso::step
