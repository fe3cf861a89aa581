/*
 * Writes triangles, meshes and spheres as STEP records with boundary faces, a closed shell and a
 * solid. Each writer numbers its records upwards from the id it is given, and style records may
 * take further ids after a face, so the next record starts from the returned id and not from a
 * fixed offset. Face ids are gathered for WriteShell, which adds the finished solid to shapeItems
 * for the file's closing records.
 */
#include "STEPSolids.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "ExchangeText.h"
#include "FaceStyleSTEP.h"
#include "FormatReal.h"

namespace mriso::step {

namespace {

// Appends one record: printf-style format (ints and texts only, so no locale applies), line end.
template <typename... Args>
void record(std::string& out, const char* format, Args... args) {
    char line[512];
    const int n = std::snprintf(line, sizeof line, format, args...);
    // snprintf returns the length the whole text would have had, so a longer line is cut to the
    // 511 characters the buffer holds.
    if (n > 0) out.append(line, n < int(sizeof line) ? n : int(sizeof line) - 1);
    out += text::kLineEnd;
}

// Holds the formatted number in itself. A temporary lives until the end of the full expression, so
// the c_str() pointers passed to record stay valid during that call.
struct Real {
    explicit Real(double v) { FormatReal(v, text); }
    char text[kFormatRealBufferSize];
    const char* c_str() const { return text; }
};

void point(std::string& out, int id, const CVec3& p) {
    record(out, "#%d=CARTESIAN_POINT('',(%s,%s,%s));", id, Real(p.x).c_str(), Real(p.y).c_str(), Real(p.z).c_str());
}

void direction(std::string& out, int id, const CVec3& d) {
    record(out, "#%d=DIRECTION('',(%s,%s,%s));", id, Real(d.x).c_str(), Real(d.y).c_str(), Real(d.z).c_str());
}

// DIRECTION, VECTOR, LINE, EDGE_CURVE and ORIENTED_EDGE of the side from 'from' to 'to', from id s.
void side(std::string& out, int s, const CVec3& from, const CVec3& to, int fromPoint, int fromVertex, int toVertex) {
    const CVec3 d = to - from;
    // The direction is written without being normalised; the length goes separately into the
    // VECTOR record.
    direction(out, s, d);
    record(out, "#%d=VECTOR('', #%d, %s);", s + 1, s, Real(d.Length()).c_str());
    record(out, "#%d=LINE('', #%d, #%d);", s + 2, fromPoint, s + 1);
    record(out, "#%d=EDGE_CURVE('',#%d,#%d,#%d,.T.);", s + 3, fromVertex, toVertex, s + 2);
    record(out, "#%d=ORIENTED_EDGE('',*,*,#%d,.T.);", s + 4, s + 3);
}

}  // namespace

int WriteShell(std::ostream& out, int shellId, const std::vector<int>& faceIds, std::vector<int>& shapeItems) {
    std::string s;
    record(s, "#%d=CLOSED_SHELL('',(", shellId);
    // One id per line, and the last line also closes the list and the record. At least one face is
    // needed for that; WriteMesh returns early on an empty mesh.
    for (std::size_t i = 0; i < faceIds.size(); ++i)
        record(s, i + 1 < faceIds.size() ? "#%d," : "#%d));", faceIds[i]);
    record(s, "#%d=MANIFOLD_SOLID_BREP('',#%d);", shellId + 1, shellId);
    out << s;
    shapeItems.push_back(shellId + 1);
    return shellId + 1;
}

// Uses the ids a to a + 28 for the triangle, then whatever its style takes. Points, vertices and
// edges are written anew for each triangle and not shared with its neighbours. The vertices are
// listed as p2, p1, p0, against the winding the normal is taken from; this order and the .F. flags
// of bound and face belong together, and changing one alone turns the orientation round.
int WriteTriangle(std::ostream& out, const Triangle& t, int a, std::vector<int>& faceIds, CStyleSurface* style,
                  int& faceId, std::vector<int>& styledItems) {
    const CVec3& p0 = t.p[0];
    const CVec3& p1 = t.p[1];
    const CVec3& p2 = t.p[2];
    const CVec3 c = (p0 + p1 + p2) / 3.0;
    CVec3 n = (p1 - p0) ^ (p2 - p0);
    n = n / n.Length();
    std::string s;
    s.reserve(2400);
    point(s, a, c);
    direction(s, a + 1, n);
    // From a corner to the centroid: this lies in the triangle's plane, so it is perpendicular to
    // the normal, as a reference direction should be.
    direction(s, a + 2, c - p0);
    record(s, "#%d=AXIS2_PLACEMENT_3D('',#%d,#%d,#%d);", a + 3, a, a + 1, a + 2);
    record(s, "#%d=PLANE('',#%d);", a + 4, a + 3);
    point(s, a + 5, p2);
    point(s, a + 6, p1);
    point(s, a + 7, p0);
    for (int k = 0; k < 3; ++k) record(s, "#%d=VERTEX_POINT('',#%d);", a + 8 + k, a + 5 + k);
    // Each side takes five ids, the last being its ORIENTED_EDGE; that is why the loop lists a +
    // 15, a + 20 and a + 25.
    side(s, a + 11, p2, p1, a + 5, a + 8, a + 9);
    side(s, a + 16, p1, p0, a + 6, a + 9, a + 10);
    side(s, a + 21, p0, p2, a + 7, a + 10, a + 8);
    record(s, "#%d=EDGE_LOOP('',(#%d,#%d,#%d));", a + 26, a + 15, a + 20, a + 25);
    record(s, "#%d=FACE_OUTER_BOUND('',#%d,.F.);", a + 27, a + 26);
    record(s, "#%d=ADVANCED_FACE('',(#%d),#%d,.F.);", a + 28, a + 27, a + 4);
    out << s;
    faceId = a + 28;
    faceIds.push_back(a + 28);
    return WriteFaceStyle(style, out, a + 28, styledItems);
}

int WriteMesh(std::ostream& out, const std::vector<Triangle>& triangles, int last, std::vector<int>& shapeItems,
              CStyleSurface* style, std::vector<int>& styledItems) {
    if (triangles.empty()) return last;
    std::vector<int> faceIds;
    faceIds.reserve(triangles.size());
    int faceId = 0;
    // With last = 100 the first triangle uses 101 to 129, its face being 129; the next one starts
    // after the style records of that face.
    for (const Triangle& t : triangles) last = WriteTriangle(out, t, last + 1, faceIds, style, faceId, styledItems);
    return WriteShell(out, last + 1, faceIds, shapeItems);
}

// The sphere is two faces on one SPHERICAL_SURFACE, parted by a full circle around the x direction
// through the centre. The circle is a single edge that starts and ends at the same vertex.
int WriteSphere(std::ostream& out, const CVec3& centre, double radius, int id, std::vector<int>& shapeItems,
                CStyleSurface* style, std::vector<int>& styledItems) {
    const int j = id;
    const Real r(radius);
    std::string s;
    point(s, j, centre);
    // The point where the circle meets its reference direction, y; it becomes the edge's only
    // vertex.
    point(s, j + 1, CVec3(centre.x, centre.y + radius, centre.z));
    record(s, "#%d=DIRECTION('',(1.0,0.0,0.0));", j + 2);
    record(s, "#%d=DIRECTION('',(0.0,1.0,0.0));", j + 3);
    record(s, "#%d=AXIS2_PLACEMENT_3D('',#%d,#%d,#%d);", j + 4, j, j + 2, j + 3);
    record(s, "#%d=SPHERICAL_SURFACE('',#%d,%s);", j + 5, j + 4, r.c_str());
    record(s, "#%d=CIRCLE('',#%d,%s);", j + 6, j + 4, r.c_str());
    record(s, "#%d=VERTEX_POINT('',#%d);", j + 7, j + 1);
    record(s, "#%d=EDGE_CURVE('',#%d,#%d,#%d,.T.);", j + 8, j + 7, j + 7, j + 6);
    // Both faces use the same edge, in opposite directions, as neighbouring faces of a closed
    // shell must.
    record(s, "#%d=ORIENTED_EDGE('',*,*,#%d,.F.);", j + 9, j + 8);
    record(s, "#%d=ORIENTED_EDGE('',*,*,#%d,.T.);", j + 10, j + 8);
    record(s, "#%d=EDGE_LOOP('',(#%d));", j + 11, j + 9);
    record(s, "#%d=EDGE_LOOP('',(#%d));", j + 12, j + 10);
    record(s, "#%d=FACE_OUTER_BOUND('',#%d,.T.);", j + 13, j + 11);
    record(s, "#%d=FACE_OUTER_BOUND('',#%d,.T.);", j + 14, j + 12);
    record(s, "#%d=ADVANCED_FACE('',(#%d),#%d,.T.);", j + 15, j + 13, j + 5);
    out << s;
    std::vector<int> faceIds{j + 15};
    // The style of the first face may take ids of its own, so the second face is numbered from s1
    // and not from j.
    const int s1 = WriteFaceStyle(style, out, j + 15, styledItems);
    std::string second;
    record(second, "#%d=ADVANCED_FACE('',(#%d),#%d,.T.);", s1 + 1, j + 14, j + 5);
    out << second;
    faceIds.push_back(s1 + 1);
    const int s2 = WriteFaceStyle(style, out, s1 + 1, styledItems);
    return WriteShell(out, s2 + 1, faceIds, shapeItems) + 1;
}

}  // namespace mriso::step
