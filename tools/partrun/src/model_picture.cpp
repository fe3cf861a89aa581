#include "model_picture.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Bound.h"
#include "CCSGPolyhedron.h"
#include "CMRISO13584.h"
#include "CStyleSurface.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "SolidObject.h"
#include "meru/offscreen_gl.h"
#include "meru/png.h"

namespace partrun {

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

struct Shape {
    SolidObject* solid;
    const Part* part;
};

void collect(const ObjectGroup& g, const Part& part, std::vector<Shape>& out) {
    for (int i = 0; i < g.entityCount(); ++i)
        if (auto* solid = dynamic_cast<SolidObject*>(g.entityAt(i))) out.push_back({solid, &part});
    for (int i = 0; i < g.groupCount(); ++i) collect(*g.groupAt(i), part, out);
}

Bound sceneBox(const std::vector<Shape>& shapes) {
    Bound box;
    for (const Shape& s : shapes) {
        const CCSGPolyhedron* mesh = s.solid->EnsurePolyhedron();
        if (!mesh) continue;
        Bound b;
        for (const CCSGTriangle& t : mesh->Triangles())
            for (int i = 0; i < 3; ++i) b.Enclose(t.Vertex(i).x, t.Vertex(i).y, t.Vertex(i).z);
        if (b.IsEmpty()) continue;
        b.Transform(s.part->m_placement);
        box.Enclose(b);
    }
    return box;
}

void setUpView(const Bound& box) {
    const double dx = box.MaxX() - box.MinX(), dy = box.MaxY() - box.MinY(), dz = box.MaxZ() - box.MinZ();
    const double r = std::max(0.5 * std::sqrt(dx * dx + dy * dy + dz * dz), 1e-6) * 1.05;
    const double aspect = static_cast<double>(kWidth) / kHeight;
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-r * aspect, r * aspect, -r, r, -4 * r, 4 * r);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(25, 1, 0, 0);
    glRotated(-35, 0, 1, 0);
    glTranslated(-box.CenterX(), -box.CenterY(), -box.CenterZ());
    glClearColor(0.93f, 0.94f, 0.96f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    const GLfloat light[4] = {0.4f, 0.6f, 1.0f, 0.0f};
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    glPopMatrix();
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

void drawShape(const Shape& s) {
    const CCSGPolyhedron* mesh = s.solid->Polyhedron();
    if (!mesh) return;
    if (const CStyleSurface* style = s.solid->Style())
        glColor3fv(style->Front().diffuse);
    else
        glColor3f(0.75f, 0.75f, 0.78f);
    glPushMatrix();
    glMultMatrixd(s.part->m_placement);
    glBegin(GL_TRIANGLES);
    for (const CCSGTriangle& t : mesh->Triangles())
        for (int i = 0; i < 3; ++i) {
            glNormal3d(t.Normal(i).x, t.Normal(i).y, t.Normal(i).z);
            glVertex3d(t.Vertex(i).x, t.Vertex(i).y, t.Vertex(i).z);
        }
    glEnd();
    glPopMatrix();
}

}  // namespace

bool drawModelPng(CMRISO13584& engine, const std::filesystem::path& png, std::string* error) {
    auto gl = meru::gl::OffscreenGL::create(kWidth, kHeight, error);
    if (!gl) return false;
    std::vector<Shape> shapes;
    for (const auto& part : engine.m_parts) collect(*part->m_cad->rootGroup(), *part, shapes);
    const Bound box = sceneBox(shapes);
    setUpView(box.IsEmpty() ? Bound(-1, -1, -1, 1, 1, 1) : box);
    for (const Shape& s : shapes) drawShape(s);
    glFinish();
    const std::vector<uint8_t> pixels = gl->readPixels();
    return meru::png::write(png, kWidth, kHeight, pixels.data(), error);
}

}  // namespace partrun
