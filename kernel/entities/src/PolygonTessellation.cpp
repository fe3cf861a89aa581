/*
 * Cuts loops into triangles with the GLU tessellator, either collected in a list or sent straight
 * to GL. Both ways set their callbacks first, then open the polygon, feed each loop as a contour
 * and close the polygon. The pointer given to gluTessBeginPolygon carries the state to the
 * callbacks registered under the _DATA names. GLU works with addresses, so locations and combined
 * points sit in deques, whose elements do not move as they grow.
 */
#include "PolygonTessellation.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <deque>
#include <memory>

#include "CBRepPoint.h"
#include "Diagnostics.h"
#include "StraightCorners.h"

namespace mriso {
namespace {

using Callback = void (*)();

struct TessDeleter {
    void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};
using Tessellator = std::unique_ptr<GLUtesselator, TessDeleter>;

// State of one triangulation: the vertices of the current primitive, the triangles and the points
// that the tessellator combined at crossings (their addresses stay valid in the deque).
struct Triangulation {
    GLenum primitive = 0;
    std::vector<CVec3> vertices;
    std::vector<TessTriangle> triangles;
    std::deque<CVec3> combined;
};

void beginTriangles(GLenum type, void* data) {
    auto* t = static_cast<Triangulation*>(data);
    t->primitive = type;
    t->vertices.clear();
}

// Vertices of any other primitive are left out, since AppendPrimitiveTriangles splits only these
// three kinds.
void vertexTriangles(void* vertex, void* data) {
    auto* t = static_cast<Triangulation*>(data);
    if (t->primitive == GL_TRIANGLES || t->primitive == GL_TRIANGLE_STRIP || t->primitive == GL_TRIANGLE_FAN)
        t->vertices.push_back(*static_cast<const CVec3*>(vertex));
}

void endTriangles(void* data) {
    auto* t = static_cast<Triangulation*>(data);
    AppendPrimitiveTriangles(t->primitive, t->vertices, t->triangles);
    t->primitive = 0;
}

// GLU passes the address put into *out back to vertexTriangles, so it has to point to a CVec3 like
// the vertices of the loops. Without this callback GLU reports an error where sides cross. The
// neighbours and weights go unused because a triangle carries positions only.
void combineTriangles(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto* t = static_cast<Triangulation*>(data);
    t->combined.emplace_back(coords[0], coords[1], coords[2]);
    *out = &t->combined.back();
}

// Errors are dropped here; the caller of TessellateLoops learns of them only through the triangles
// it gets.
void errorTriangles(GLenum, void*) {}

// State of one drawing: the face normal and the points combined at crossings.
struct Drawing {
    // Not owned: must stay valid until gluTessEndPolygon returns.
    const CBRepPoint* normal;
    std::deque<CBRepPoint> combined;
};

// The face normal is set anew for each primitive; a vertex with a normal of its own replaces it in
// vertexDrawing.
void beginDrawing(GLenum type, void* data) {
    const CBRepPoint& n = *static_cast<Drawing*>(data)->normal;
    glBegin(type);
    glNormal3d(n.X(), n.Y(), n.Z());
}

void vertexDrawing(void* vertex) {
    const auto* p = static_cast<const CBRepPoint*>(vertex);
    if (p->HasNormal()) glNormal3d(p->NX(), p->NY(), p->NZ());
    glVertex3d(p->X(), p->Y(), p->Z());
}

void endDrawing() { glEnd(); }

// The new point is a CBRepPoint because vertexDrawing casts each vertex to that type.
void combineDrawing(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto* d = static_cast<Drawing*>(data);
    d->combined.emplace_back(coords[0], coords[1], coords[2]);
    *out = &d->combined.back();
}

void errorDrawing(GLenum code) {
    LogError("GLU tesselator error: %s", reinterpret_cast<const char*>(gluErrorString(code)));
}

// GLU takes each callback as a function without arguments and calls it with the signature that
// belongs to `which`. The compiler cannot check the pair, so enum and function must be changed
// together.
void setCallback(GLUtesselator* tess, GLenum which, Callback f) { gluTessCallback(tess, which, f); }

}  // namespace

// Appends to out and ignores vertices that do not complete a triangle; seven GL_TRIANGLES vertices
// give two triangles.
void AppendPrimitiveTriangles(unsigned primitive, const std::vector<CVec3>& q, std::vector<TessTriangle>& out) {
    const size_t n = q.size();
    switch (primitive) {
    case GL_TRIANGLES:
        for (size_t i = 0; 3 * i + 2 < n; ++i) out.push_back({q[3 * i], q[3 * i + 1], q[3 * i + 2]});
        break;
    case GL_TRIANGLE_STRIP:
        // Each odd triangle swaps its first two corners to keep the winding of the strip: i = 1
        // gives q2, q1, q3.
        for (size_t i = 0; i + 2 < n; ++i)
            out.push_back(i % 2 == 0 ? TessTriangle{q[i], q[i + 1], q[i + 2]} : TessTriangle{q[i + 1], q[i], q[i + 2]});
        break;
    case GL_TRIANGLE_FAN:
        // Five vertices give (0,1,2), (0,2,3) and (0,3,4).
        for (size_t i = 1; i + 1 < n; ++i) out.push_back({q[0], q[i], q[i + 1]});
        break;
    default: break;
    }
}

// GLU's default odd winding rule applies, so a loop inside another cuts a hole whichever way it
// runs. The result is empty when no tessellator can be made.
std::vector<TessTriangle> TessellateLoops(const std::vector<std::vector<CVec3>>& loops) {
    Tessellator tess(gluNewTess());
    if (!tess) return {};
    GLUtesselator* t = tess.get();
    setCallback(t, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&beginTriangles));
    setCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&vertexTriangles));
    setCallback(t, GLU_TESS_END_DATA, reinterpret_cast<Callback>(&endTriangles));
    setCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&combineTriangles));
    setCallback(t, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&errorTriangles));
    // The tessellator keeps the vertex and location addresses until the polygon ends: copies that
    // stay put (a CVec3 holds x, y, z in a row).
    std::deque<CVec3> vertices;
    Triangulation result;
    gluTessBeginPolygon(t, &result);
    for (const auto& loop : loops) {
        gluTessBeginContour(t);
        for (const CVec3& p : loop) {
            vertices.push_back(p);
            gluTessVertex(t, &vertices.back().x, &vertices.back());
        }
        gluTessEndContour(t);
    }
    gluTessEndPolygon(t);
    // Only after gluTessEndPolygon have the callbacks delivered the last triangle.
    RestoreStraightCorners(loops, result.triangles);
    SplitAcrossFlatTriangles(result.triangles);
    // A member of a local is not moved on return by itself; without std::move the list would be
    // copied.
    return std::move(result.triangles);
}

void DrawTessellatedLoops(const std::vector<std::vector<const CBRepPoint*>>& loops, const CBRepPoint& normal) {
    Tessellator tess(gluNewTess());
    if (!tess) return;
    GLUtesselator* t = tess.get();
    setCallback(t, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&beginDrawing));
    setCallback(t, GLU_TESS_VERTEX, reinterpret_cast<Callback>(&vertexDrawing));
    setCallback(t, GLU_TESS_END, reinterpret_cast<Callback>(&endDrawing));
    setCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&combineDrawing));
    setCallback(t, GLU_TESS_ERROR, reinterpret_cast<Callback>(&errorDrawing));
    Drawing drawing{&normal, {}};
    // GLU reads a location as three doubles in a row, so each point's coordinates are copied here
    // while the CBRepPoint itself travels as vertex data. The callbacks only read it, which makes
    // the const_cast below harmless.
    std::deque<CVec3> locations;
    gluTessBeginPolygon(t, &drawing);
    for (const auto& loop : loops) {
        gluTessBeginContour(t);
        for (const CBRepPoint* p : loop) {
            locations.emplace_back(p->X(), p->Y(), p->Z());
            gluTessVertex(t, &locations.back().x, const_cast<CBRepPoint*>(p));
        }
        gluTessEndContour(t);
    }
    gluTessEndPolygon(t);
}

}  // namespace mriso
