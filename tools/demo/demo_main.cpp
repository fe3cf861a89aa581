// The demo job until parts programs run end to end: renders a small stencil-masked scene
// off-screen and writes it as PNG.
#include "meru/offscreen_gl.h"
#include "meru/png.h"
#include "meru/program.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

// s is half the edge length: drawCube(1) spans -1 to 1 on each axis. Each corner is the face
// centre f plus or minus the two axes u and v, scaled by s.
void drawCube(float s) {
    static const float n[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    glBegin(GL_QUADS);
    for (const auto& f : n) {
        glNormal3fv(f);
        // Two axes spanning the face.
        float u[3] = {f[1] != 0 || f[2] != 0 ? 1.f : 0.f, f[0] != 0 ? 1.f : 0.f, 0};
        // v is f cross u, so u, v and f are right-handed and the corners run counterclockwise seen
        // from outside. For f = (1,0,0), u is (0,1,0) and v is (0,0,1), and the first corner is
        // (1,-1,-1) times s.
        float v[3] = {f[1] * u[2] - f[2] * u[1], f[2] * u[0] - f[0] * u[2], f[0] * u[1] - f[1] * u[0]};
        for (int k = 0; k < 4; ++k) {
            float a = (k == 0 || k == 3) ? -1.f : 1.f, b = (k < 2) ? -1.f : 1.f;
            glVertex3f(s * (f[0] + a * u[0] + b * v[0]), s * (f[1] + a * u[1] + b * v[1]),
                       s * (f[2] + a * u[2] + b * v[2]));
        }
    }
    glEnd();
}

constexpr const char* kUsage =
    "usage: meru-demo [out-folder]\n"
    "Renders a test scene off-screen (depth and stencil) and writes it as <out-folder>/scene.png\n"
    "(default folder: out).\n";

int run(const std::vector<std::string>& args) {
    const std::string arg = args.empty() ? "out" : args[0];
    if (arg == "--help" || arg == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Testing for an empty argument first keeps arg[0] valid.
    if (args.size() > 1 || arg.empty() || arg[0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::filesystem::path out(arg);
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    // Decides by the folder's presence, as create_directories also returns false for a folder that
    // already exists.
    if (!std::filesystem::is_directory(out, ec)) {
        std::fprintf(stderr, "meru-demo: cannot make the folder %s\n", out.c_str());
        return 1;
    }
    std::string error;
    auto gl = meru::gl::OffscreenGL::create(640, 480, &error);
    if (!gl) {
        std::fprintf(stderr, "meru-demo: off-screen OpenGL: %s\n", error.c_str());
        return 1;
    }
    glClearColor(0.93f, 0.94f, 0.96f, 1);
    // The stencil has to start at 0, since the passes below tell the disc from the rest by the
    // value 1.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The aspect ratio repeats the buffer size given to create, so change both together.
    gluPerspective(35, 640.0 / 480.0, 1, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(4, 3, 5, 0, 0, 0, 0, 1, 0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // With lighting on, glColor3f would otherwise have no effect on the surfaces.
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);

    // Stencil: a disc through the cube's front, so the cube shows a round window.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    // Writes 1 wherever the disc passes the depth test, which is everywhere it covers, as depth
    // was just cleared.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Without this the disc would leave its depth at z = 1.01 and hide the sphere behind it.
    glDepthMask(GL_FALSE);
    GLUquadric* q = gluNewQuadric();
    glPushMatrix();
    glTranslatef(0, 0, 1.01f);
    gluDisk(q, 0, 0.6, 48, 1);
    glPopMatrix();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);

    // The cube skips the disc's pixels, so it leaves neither colour nor depth there and the sphere
    // stays visible through the hole.
    glStencilFunc(GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColor3f(0.35f, 0.55f, 0.8f);
    drawCube(1.0f);
    glStencilFunc(GL_EQUAL, 1, 0xff);
    glColor3f(0.85f, 0.45f, 0.2f);
    // Radius 0.8 fits inside the cube's half edge of 1, and the stencil test limits the sphere to
    // the window.
    gluSphere(q, 0.8, 48, 24);
    gluDeleteQuadric(q);
    glFinish();

    auto pixels = gl->readPixels();
    auto file = out / "scene.png";
    if (!meru::png::write(file, gl->width(), gl->height(), pixels.data(), &error)) {
        std::fprintf(stderr, "meru-demo: cannot write %s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    std::printf("meru-demo: wrote %s\n", file.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return meru::runProgram("meru-demo", argc, argv, run); }
