// Mesh triangles picked through the OpenGL selection buffer: each hit names its triangle.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "CCSGPolyhedron.h"
#include "PickHandles.h"
#include "meru/testing/support.h"

namespace {

class MeshPick : public meru::testing::OffscreenGLTest {};

TEST_F(MeshPick, HitsNameTheTrianglesUnderThePickBox) {
    // Two triangles side by side in the x-y plane; the pick box covers the right one only.
    CCSGPolyhedron mesh;
    mesh.Triangles().emplace_back(CCSGPoint(-1, -1, 0), CCSGPoint(-0.1, -1, 0), CCSGPoint(-0.5, 1, 0));
    mesh.Triangles().emplace_back(CCSGPoint(0.1, -1, 0), CCSGPoint(1, -1, 0), CCSGPoint(0.5, 1, 0));
    mriso::PickHandles::clear();
    GLuint buffer[64] = {};
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.4, 0.6, -0.1, 0.1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    mesh.Draw();
    const GLint hits = glRenderMode(GL_RENDER);
    ASSERT_EQ(hits, 1);
    ASSERT_EQ(buffer[0], 4u);  // names of the hit
    EXPECT_EQ(buffer[3], 1u);
    EXPECT_EQ(buffer[4], 3u);
    EXPECT_EQ(buffer[5], 7u);
    EXPECT_EQ(mriso::PickHandles::objectOf(buffer[6]), &mesh.Triangles()[1]);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
