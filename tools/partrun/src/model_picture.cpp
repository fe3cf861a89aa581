#include "model_picture.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Bound.h"
#include "CMRISO13584.h"
#include "InfoPoints.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "meru/offscreen_gl.h"
#include "meru/png.h"

namespace partrun {

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr double kMargin = 1.05;

// The fixed view: the model turned to show its front, top and right side.
void viewRotation() {
    glRotated(25, 1, 0, 0);
    glRotated(-35, 0, 1, 0);
}

// The orthographic window that holds the scene as the facade draws it (centred on the origin and
// scaled), seen through the view's rotation, with a margin and the picture's aspect.
void fitCamera(const Bound& box, double scale) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    viewRotation();
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    double half[3] = {0, 0, 0};
    if (!box.IsEmpty() && std::isfinite(scale) && scale > 0) {
        half[0] = 0.5 * (box.MaxX() - box.MinX()) * scale;
        half[1] = 0.5 * (box.MaxY() - box.MinY()) * scale;
        half[2] = 0.5 * (box.MaxZ() - box.MinZ()) * scale;
    }
    // The rotated box's half extents along the picture's x, y and depth.
    double reach[3] = {0, 0, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) reach[row] += std::fabs(m[4 * col + row]) * half[col];
    const double aspect = static_cast<double>(kWidth) / kHeight;
    const double w = std::max({reach[0], reach[1] * aspect, 1e-6}) * kMargin;
    const double h = w / aspect;
    const double depth = std::max(reach[2], 1e-6) * 2;
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-w, w, -h, h, -depth, depth);
    glMatrixMode(GL_MODELVIEW);
}

void setUpLight() {
    glClearColor(0.93f, 0.94f, 0.96f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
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
}

// The model's BOM points kept out of the picture while it lives: the facade draws each as a
// marker (a white point with short red, green and blue axes), which the picture of the part would
// show as a stray dot beside it.
class BomPointsHidden {
public:
    explicit BomPointsHidden(CMRISO13584& engine) {
        for (const auto& part : engine.m_parts) hide(*part->m_cad->rootGroup());
    }
    ~BomPointsHidden() {
        for (BasisPrimitiv* e : hidden_) e->SetVisible(true);
    }
    BomPointsHidden(const BomPointsHidden&) = delete;
    BomPointsHidden& operator=(const BomPointsHidden&) = delete;

private:
    void hide(ObjectGroup& g) {
        for (int i = 0; i < g.entityCount(); ++i) {
            BasisPrimitiv* e = g.entityAt(i);
            if (dynamic_cast<BOMPoint*>(e) && e->Visible()) {
                e->SetVisible(false);
                hidden_.push_back(e);
            }
        }
        for (int i = 0; i < g.groupCount(); ++i) hide(*g.groupAt(i));
    }
    std::vector<BasisPrimitiv*> hidden_;
};

}  // namespace

bool drawModelPng(CMRISO13584& engine, int surfaceModel, const std::filesystem::path& png, std::string* error) {
    auto gl = meru::gl::OffscreenGL::create(kWidth, kHeight, error);
    if (!gl) return false;
    // The facade's own drawing: solids in their surface styles with the faces the surface model
    // asks for, CSG trees through the image-based CSG display (its stencil variant), fitted into the
    // picture.
    engine.WinWidth(kWidth);
    engine.WinHeight(kHeight);
    engine.CSGDrawMode(0);
    const int saved = engine.SurfaceModel();
    engine.SurfaceModel(surfaceModel);
    const BomPointsHidden bomPoints(engine);
    engine.UpdateBoundingBox();
    fitCamera(*engine.m_sceneBound, engine.m_sceneScale[0]);
    setUpLight();
    engine.Draw(false);
    glFinish();
    engine.SurfaceModel(saved);
    const std::vector<uint8_t> pixels = gl->readPixels();
    return meru::png::write(png, kWidth, kHeight, pixels.data(), error);
}

}  // namespace partrun
