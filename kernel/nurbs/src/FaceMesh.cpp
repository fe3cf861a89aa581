/*
 * Turns the NURBS surface drawn by a caller's emit function into a flat list of triangles with
 * smooth normals. GLU's callbacks fill a Collector that lives for one TessellateFace call, and its
 * end() cuts each finished primitive into triangles. A second pass then orients the triangles and
 * sums their normals per point. The GLU object is shared between calls, so tolerance and callback
 * data are set again each time. DrawFaceMesh replays the arrays in immediate mode.
 */
#include "FaceMesh.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "NURBSErrors.h"
#include "NURBSRenderer.h"

namespace {

using Vec = std::array<float, 3>;

Vec minus(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
float dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

struct Corner {
    Vec point{};
    Vec normal{};  // the surface's normal as GLU evaluates it (zero where it has none)
};

// What the tessellator hands back: its primitives turned into triangles.
struct Collector {
    GLenum mode = 0;
    Vec normal{};
    std::vector<Corner> primitive;
    std::vector<std::array<Corner, 3>> triangles;

    void end() {
        const auto& v = primitive;
        auto add = [&](size_t a, size_t b, size_t c) { triangles.push_back({v[a], v[b], v[c]}); };
        const size_t n = v.size();
        switch (mode) {
        // Comparing i + 2 with n, rather than i with n - 2, keeps the unsigned arithmetic right
        // for fewer than two vertices.
        case GL_TRIANGLES:
            for (size_t i = 0; i + 2 < n; i += 3) add(i, i + 1, i + 2);
            break;
        case GL_TRIANGLE_STRIP:
            // Every second triangle of a strip runs the other way, so its first two corners are
            // swapped: vertices 0 to 3 give (0, 1, 2) and (2, 1, 3), both with the same winding.
            for (size_t i = 0; i + 2 < n; ++i) i % 2 ? add(i + 1, i, i + 2) : add(i, i + 1, i + 2);
            break;
        case GL_TRIANGLE_FAN:
        case GL_POLYGON:
            for (size_t i = 1; i + 1 < n; ++i) add(0, i, i + 1);
            break;
        case GL_QUAD_STRIP:
            // A strip stores its vertices in pairs, so the outline of the first quad is 0, 1, 3,
            // 2, cut here into (0, 1, 3) and (0, 3, 2).
            for (size_t i = 0; i + 3 < n; i += 2) add(i, i + 1, i + 3), add(i, i + 3, i + 2);
            break;
        case GL_QUADS:
            for (size_t i = 0; i + 3 < n; i += 4) add(i, i + 1, i + 2), add(i, i + 2, i + 3);
            break;
        default: break;  // points and lines carry no area
        }
        // The next primitive starts from an empty list, or it would repeat these vertices.
        primitive.clear();
    }

    static void GLAPIENTRY onBegin(GLenum mode, void* self) { static_cast<Collector*>(self)->mode = mode; }
    static void GLAPIENTRY onNormal(GLfloat* n, void* self) {
        auto* c = static_cast<Collector*>(self);
        c->normal = {n[0], n[1], n[2]};
    }
    static void GLAPIENTRY onVertex(GLfloat* p, void* self) {
        auto* c = static_cast<Collector*>(self);
        c->primitive.push_back({{p[0], p[1], p[2]}, c->normal});
        // A vertex that gets no normal of its own then carries zero, not its predecessor's normal.
        c->normal = {};
    }
    static void GLAPIENTRY onEnd(void* self) { static_cast<Collector*>(self)->end(); }
    static void GLAPIENTRY onError(GLenum code) { mriso::ReportNURBSError(code); }
};

// One tessellator for the process, set up on first use.
GLUnurbs* tessellator() {
    // The initializer runs once, so a null from a failed creation is kept for later calls too.
    static GLUnurbs* t = [] {
        GLUnurbs* r = gluNewNurbsRenderer();
        if (!r) return r;
        gluNurbsProperty(r, GLU_NURBS_MODE, GLU_NURBS_TESSELLATOR);
        gluNurbsProperty(r, GLU_DISPLAY_MODE, GLU_FILL);
        gluNurbsProperty(r, GLU_SAMPLING_METHOD, GLU_OBJECT_PARAMETRIC_ERROR);
        gluNurbsProperty(r, GLU_CULLING, GL_FALSE);
        gluNurbsProperty(r, GLU_AUTO_LOAD_MATRIX, GL_FALSE);
        const GLfloat identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        const GLint viewport[4] = {0, 0, 1, 1};
        // With automatic loading off, GLU samples with these fixed matrices and not with the
        // current GL ones.
        gluLoadSamplingMatrices(r, identity, identity, viewport);
        // The _DATA callbacks receive the pointer given to gluNurbsCallbackData as their last
        // argument; the error callback has no such argument.
        gluNurbsCallback(r, GLU_NURBS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&Collector::onBegin));
        gluNurbsCallback(r, GLU_NURBS_NORMAL_DATA, reinterpret_cast<_GLUfuncptr>(&Collector::onNormal));
        gluNurbsCallback(r, GLU_NURBS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&Collector::onVertex));
        gluNurbsCallback(r, GLU_NURBS_END_DATA, reinterpret_cast<_GLUfuncptr>(&Collector::onEnd));
        gluNurbsCallback(r, GLU_NURBS_ERROR, reinterpret_cast<_GLUfuncptr>(&Collector::onError));
        return r;
    }();
    return t;
}

}  // namespace

double FaceChord(double dx, double dy, double dz) {
    std::array<double, 3> e{std::abs(dx), std::abs(dy), std::abs(dz)};
    std::sort(e.begin(), e.end());
    // The middle extent sets the scale, so one long side does not coarsen a narrow face. Extents
    // 10, 4 and 1 give 0.002 * 4 = 0.008; extents 10, 0 and 0 fall back to 0.01 * 10 and give
    // 0.0002. The last term keeps the result above zero for a point.
    return 0.002 * std::max({e[1], 0.01 * e[2], 1e-6});
}

FaceMesh TessellateFace(const std::function<void()>& emit, double chord) {
    FaceMesh mesh;
    GLUnurbs* t = tessellator();
    if (!t) return mesh;
    Collector collector;
    gluNurbsCallbackData(t, &collector);
    gluNurbsProperty(t, GLU_PARAMETRIC_TOLERANCE, static_cast<float>(chord));
    // The surface's normals come with the corners while the evaluators make them.
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_AUTO_NORMAL);
    GLUnurbs* previous = SetNURBSRenderer(t);
    gluBeginSurface(t);
    emit();
    gluEndSurface(t);
    SetNURBSRenderer(previous);
    glPopAttrib();
    // The collector is local, so the shared tessellator must not keep its address after the
    // return.
    gluNurbsCallbackData(t, nullptr);

    // Each triangle on the side of the surface's normal; each corner's normal the sum of its
    // triangles' (weighted by their areas) at the same point.
    std::map<Vec, Vec> sums;
    // Points are matched by exact float values: corners that differ in the last bit get separate
    // sums, which leaves a crease between them.
    for (auto& tri : collector.triangles) {
        // The cross product's length is twice the triangle's area, so adding it unnormalized gives
        // the weighting.
        Vec g = cross(minus(tri[1].point, tri[0].point), minus(tri[2].point, tri[0].point));
        Vec surface{};
        for (const Corner& c : tri)
            for (int i = 0; i < 3; ++i) surface[i] += c.normal[i];
        // Where the corners' normals are missing or cancel out, the dot product is zero and the
        // emitted winding stays.
        if (dot(g, surface) < 0) {
            std::swap(tri[1], tri[2]);
            g = {-g[0], -g[1], -g[2]};
        }
        for (const Corner& c : tri) {
            Vec& s = sums[c.point];
            for (int i = 0; i < 3; ++i) s[i] += g[i];
        }
    }
    mesh.points.reserve(collector.triangles.size() * 9);
    mesh.normals.reserve(collector.triangles.size() * 9);
    for (const auto& tri : collector.triangles)
        for (const Corner& c : tri) {
            // A second pass is needed because a sum is complete only after every triangle has been
            // added. A zero sum stays a zero normal, without a division.
            Vec n = sums[c.point];
            const float length = std::sqrt(dot(n, n));
            if (length > 0)
                for (float& x : n) x /= length;
            mesh.points.insert(mesh.points.end(), c.point.begin(), c.point.end());
            mesh.normals.insert(mesh.normals.end(), n.begin(), n.end());
        }
    return mesh;
}

void DrawFaceMesh(const FaceMesh& mesh) {
    glBegin(GL_TRIANGLES);
    // Points and normals have equal length, so one index serves both.
    for (size_t i = 0; i + 2 < mesh.points.size(); i += 3) {
        glNormal3fv(&mesh.normals[i]);
        glVertex3fv(&mesh.points[i]);
    }
    glEnd();
}
