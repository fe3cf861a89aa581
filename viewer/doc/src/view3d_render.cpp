/*
 * Draws a View3DCore with fixed-function OpenGL, so a context must be current. PreDrawScene clears
 * the buffers, paints the background and loads projection, model matrix, lights and materials;
 * DrawScene relies on that state and must follow it. DrawScene draws the kernel's model, or a wire
 * cube during a drag, and on screen adds the axis triad. The same pair serves printing, for which
 * DrawScene changes the kernel's algorithm and puts it back.
 */
#include "meru/viewer/view3d_render.h"

#include <GL/gl.h>

#include <cmath>

#include "CMRISO13584.h"
#include "CVec3.h"
#include "meru/viewer/part_document.h"

namespace meru::viewer {

namespace {

// All in pixels. Letters reach at most 35 + 4 from the origin at 41, so they stay clear of the
// window's left and lower edges at every rotation.
constexpr double kTriadOrigin = 41, kTriadLetter = 35, kTriadAxis = 30, kLetterHalf = 4;

void columnMajor(const CMat4& m, double (&out)[16]) { m.Copy(out); }

void setProjection(const ViewProjection& p) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (p.orthographic) {
        glOrtho(p.left, p.right, p.bottom, p.top, p.zNear, p.zFar);
    } else {
        // Half the height of the near plane: zNear 1 and fovY 45 give 0.414. The eye distance
        // below goes into the projection matrix, so it does not move the lights, which OpenGL
        // transforms by the modelview matrix alone.
        const double top = p.zNear * std::tan(p.fovY / 2 * kViewRadians);
        glFrustum(-top * p.aspect, top * p.aspect, -top, top, p.zNear, p.zFar);
        glTranslated(0, 0, -p.eyeDistance);  // the eye on the z axis, looking at the origin
    }
}

void drawGradient(const View3DCore& view, int width, int height) {
    const double corners[4][2] = {{0, 0}, {double(width), 0}, {double(width), double(height)}, {0, double(height)}};
    glBegin(GL_POLYGON);
    for (int i = 0; i < 4; ++i) {
        const auto& c = view.m_Gradient[static_cast<size_t>(i)];
        glColor3d(c[0], c[1], c[2]);
        glVertex2d(corners[i][0], corners[i][1]);
    }
    glEnd();
}

// A letter of the triad: line segments in pixels around the point.
void drawLetter(const CVec3& at, std::initializer_list<std::array<double, 4>> segments) {
    glBegin(GL_LINES);
    for (const auto& s : segments) {
        glVertex3d(at.x + s[0], at.y + s[1], at.z);
        glVertex3d(at.x + s[2], at.y + s[3], at.z);
    }
    glEnd();
}

}  // namespace

// OpenGL transforms position and direction by the modelview matrix current at the call, so the
// view's matrix must be loaded before. The spot direction is the negated position and so points at
// the origin. A disabled light is switched off without sending its values.
void ApplyLight(const CGLLight& light, const CMat4& viewRotation) {
    const GLenum id = static_cast<GLenum>(GL_LIGHT0 + light.number);
    if (!light.enabled) {
        glDisable(id);
        return;
    }
    const std::array<float, 4> p = light.Position();
    const float direction[3] = {-p[0], -p[1], -p[2]};
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The rows of R read as columns: its inverse, so that the lights stay fixed to the eye.
    glMultMatrixd(static_cast<const double*>(viewRotation));
    glLightfv(id, GL_SPOT_DIRECTION, direction);
    glLightf(id, GL_SPOT_EXPONENT, light.spotExponent);
    glLightf(id, GL_SPOT_CUTOFF, light.spotCutoff);
    glLightf(id, GL_CONSTANT_ATTENUATION, light.constantAttenuation);
    glLightf(id, GL_LINEAR_ATTENUATION, light.linearAttenuation);
    glLightf(id, GL_QUADRATIC_ATTENUATION, light.quadraticAttenuation);
    glLightfv(id, GL_AMBIENT, light.ambient.data());
    glLightfv(id, GL_DIFFUSE, light.diffuse.data());
    glLightfv(id, GL_SPECULAR, light.specular.data());
    glLightfv(id, GL_POSITION, p.data());
    glEnable(id);
    glPopMatrix();
}

void ApplyLightModel(const CGLLightModel& model) {
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, model.ambient.data());
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, model.localViewer ? GL_TRUE : GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, model.twoSided ? GL_TRUE : GL_FALSE);
}

void ApplyMaterial(const CGLMaterial& material) {
    glMaterialfv(GL_FRONT, GL_AMBIENT, material.ambient.data());
    glMaterialfv(GL_FRONT, GL_DIFFUSE, material.diffuse.data());
    glMaterialfv(GL_FRONT, GL_SPECULAR, material.specular.data());
    glMaterialfv(GL_FRONT, GL_EMISSION, material.emission.data());
    glMateriali(GL_FRONT, GL_SHININESS, material.shininess);
}

// width and height set the viewport and background, but the projection takes its proportions from
// the view's own size. Both need the same aspect ratio, or the model is distorted.
void PreDrawScene(View3DCore& view, bool printing, int width, int height) {
    CMRISO13584* k = view.kernel();
    const auto wire = view.WireframeColour();
    if (k) {
        k->SetAllBOMInfosVisibility(view.m_ShowBOMPoints);
        k->setWireframeColor(wire[0], wire[1], wire[2]);
    }
    glRenderMode(GL_RENDER);
    glEnable(GL_NORMALIZE);
    glViewport(0, 0, width, height);
    if (printing)
        glClearColor(1, 1, 1, 1);
    else
        glClearColor(static_cast<float>(view.m_Background[0]), static_cast<float>(view.m_Background[1]),
                     static_cast<float>(view.m_Background[2]), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_STENCIL_TEST);
    glDepthFunc(GL_LEQUAL);
    // Inverted facets list their corners the other way round, so the front side is swapped to
    // match.
    glFrontFace(k && k->InvertFacets() ? GL_CW : GL_CCW);
    glCullFace(GL_BACK);
    glShadeModel(GL_SMOOTH);
    // The background is painted in pixel coordinates, with neither depth test nor lighting to
    // affect it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (view.m_BackgroundState == 0) drawGradient(view, width, height);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);

    setProjection(view.Projection());
    // setProjection leaves the projection matrix selected, so the switch back must come before the
    // load.
    glMatrixMode(GL_MODELVIEW);
    double m[16];
    columnMajor(view.ModelView(), m);
    glLoadMatrixd(m);

    glPointSize(1);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_LIGHTING);
    ApplyLightModel(view.m_LightModel);
    const CMat4 rotation = view.ModelRotation();
    for (const CGLLight& light : view.m_Lights) ApplyLight(light, rotation);
    for (const CGLMaterial& material : view.m_Materials) ApplyMaterial(material);
}

// Without a kernel nothing is drawn, not even the triad.
void DrawScene(View3DCore& view, bool printing) {
    CMRISO13584* k = view.kernel();
    if (!k) return;
    k->WinWidth(view.m_Width);
    k->WinHeight(view.m_Height);
    glMatrixMode(GL_MODELVIEW);
    if (printing) {
        // The order matters: compute what is due, remember the algorithm, then switch if the
        // result is valid. After a cancelled calculation the print uses the algorithm already set.
        // m_SavedCSG holds an algorithm here, whereas MouseDown() keeps a draw mode in it.
        view.RunCsgWhenDue();
        view.m_SavedCSG = k->CSGAlg();
        view.SwitchToPrecomputedWhenValid();
    }
    // Precomputed geometry is drawn in full even while turning; with other algorithms the cube
    // stands in for the model.
    if (view.m_Turning && k->CSGAlg() != kCsgPrecomputed) {
        DrawBoundingCube(1 - view.m_Background[0], 1 - view.m_Background[1], view.m_Background[2]);
    } else {
        k->SurfaceModel(view.document()->prefs.m_flags & CappPrefs::kFlagRoundSurfacesToFacets ? 0 : 1);
        k->Draw(false);
    }
    if (printing)
        k->CSGAlg(view.m_SavedCSG);
    else
        DrawAxes(view);
}

// Two squares at y = 1 and y = -1 and the four edges joining them form a cube from -1 to 1 in
// model coordinates. The attribute push brings lighting and colour back afterwards.
void DrawBoundingCube(double red, double green, double blue) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glColor3d(red, green, blue);
    for (double y : {1.0, -1.0}) {
        glBegin(GL_LINE_LOOP);
        glVertex3d(-1, y, 1);
        glVertex3d(1, y, 1);
        glVertex3d(1, y, -1);
        glVertex3d(-1, y, -1);
        glEnd();
    }
    glBegin(GL_LINES);
    for (double x : {-1.0, 1.0})
        for (double z : {-1.0, 1.0}) {
            glVertex3d(x, 1, z);
            glVertex3d(x, -1, z);
        }
    glEnd();
    glPopAttrib();
}

// glPushAttrib does not save matrices, so each matrix stack gets its own push and pop.
void DrawAxes(const View3DCore& view) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // About one unit per pixel; a depth of 40 either way leaves room for letters 35 from the
    // origin.
    glOrtho(0, view.m_Width - 1, 0, view.m_Height - 1, -40, 40);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    CMat4 m = IdentityMatrix();
    m.M(0, 3) = kTriadOrigin, m.M(1, 3) = kTriadOrigin;
    // Takes the rotation alone, so the triad ignores zoom and pan.
    m = Multiply(m, view.ModelRotation());
    glLoadIdentity();
    const double h = kLetterHalf;
    glColor3d(1, 0, 0);
    // Only the letter's place is turned. Its strokes are added afterwards under an identity
    // modelview matrix, so the letters face the viewer at every rotation.
    drawLetter(m * CVec3(kTriadLetter, 0, 0), {{h, h, -h, -h}, {h, -h, -h, h}});
    glColor3d(0, 1, 0);
    drawLetter(m * CVec3(0, kTriadLetter, 0), {{h, h, -h, -h}, {0, 0, -h, h}});
    glColor3d(0, 0, 1);
    drawLetter(m * CVec3(0, 0, kTriadLetter), {{-h, h, h, h}, {h, h, -h, -h}, {-h, -h, h, -h}});
    double columns[16];
    columnMajor(m, columns);
    glLoadMatrixd(columns);
    glLineWidth(2);
    const double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glBegin(GL_LINES);
    for (const auto& a : axes) {
        glColor3d(a[0], a[1], a[2]);
        glVertex3d(0, 0, 0);
        glVertex3d(a[0] * kTriadAxis, a[1] * kTriadAxis, a[2] * kTriadAxis);
    }
    glEnd();
    // A pop acts on the selected stack, so modelview goes first, while it is still selected, and
    // the projection after the switch.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

void RenderView3D(View3DCore& view) {
    PreDrawScene(view, false, view.m_Width, view.m_Height);
    DrawScene(view, false);
}

}  // namespace meru::viewer
