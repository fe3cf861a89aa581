// What GLU makes of NURBS faces in its tessellator mode: the triangles it hands back through its
// callbacks, summed up as area and centre of area, and the errors it reports.
#pragma once
#include <GL/gl.h>
#include <GL/glu.h>

#include <string>
#include <vector>

#include "CBRepPoint.h"
#include "CMat4.h"

struct Tessellation {
    std::vector<std::string> errors;
    GLenum mode = 0;
    std::vector<CBRepPoint> vertices;
    CMat4 placement;  // applied to every vertex GLU hands back
    double area = 0;
    CBRepPoint moment;  // sum of area times centroid of the triangles

    Tessellation() { placement.identity(); }

    void clear() {
        area = 0;
        moment = CBRepPoint();
        vertices.clear();
    }
    CBRepPoint centre() const { return area > 0 ? moment / area : CBRepPoint(); }

    void triangle(const CBRepPoint& a, const CBRepPoint& b, const CBRepPoint& c) {
        const double piece = CrossProduct(b - a, c - a).Length() / 2;
        area += piece;
        moment += (a + b + c) * (piece / 3);
    }
    // Adds the primitive collected since begin.
    void end() {
        const auto& v = vertices;
        for (size_t i = 2; i < v.size(); ++i) {
            if (mode == GL_TRIANGLES && i % 3 == 2) triangle(v[i - 2], v[i - 1], v[i]);
            if (mode == GL_TRIANGLE_STRIP || mode == GL_QUAD_STRIP) triangle(v[i - 2], v[i - 1], v[i]);
            if (mode == GL_TRIANGLE_FAN) triangle(v[0], v[i - 1], v[i]);
        }
        vertices.clear();
    }

    // Points the renderer's callbacks at this record.
    void listenTo(GLUnurbs* renderer) {
        gluNurbsCallbackData(renderer, this);
        gluNurbsCallback(renderer, GLU_NURBS_ERROR, reinterpret_cast<_GLUfuncptr>(onError));
        gluNurbsCallback(renderer, GLU_NURBS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(onBegin));
        gluNurbsCallback(renderer, GLU_NURBS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(onVertex));
        gluNurbsCallback(renderer, GLU_NURBS_END_DATA, reinterpret_cast<_GLUfuncptr>(onEnd));
    }

private:
    static void GLAPIENTRY onError(GLenum code, void* data) {
        static_cast<Tessellation*>(data)->errors.push_back(reinterpret_cast<const char*>(gluErrorString(code)));
    }
    static void GLAPIENTRY onBegin(GLenum mode, void* data) { static_cast<Tessellation*>(data)->mode = mode; }
    static void GLAPIENTRY onVertex(GLfloat* v, void* data) {
        auto* t = static_cast<Tessellation*>(data);
        t->vertices.push_back(t->placement * CBRepPoint(v[0], v[1], v[2]));
    }
    static void GLAPIENTRY onEnd(void* data) { static_cast<Tessellation*>(data)->end(); }
};
