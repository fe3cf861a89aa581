#include "meru/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sys/resource.h>
#include <thread>

namespace meru::gl {
namespace {

EGLDisplay surfacelessDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

bool fail(std::string* error, const char* what) {
    if (error)
        *error = std::string(what) + " (EGL error 0x" + [] {
            char b[16];
            std::snprintf(b, sizeof b, "%04x", eglGetError());
            return std::string(b);
        }() + ")";
    return false;
}

// Mesa's software renderer fails its allocations without checking them: under a limit of the
// address space (ulimit -v) it crashes instead of failing. What it takes, as measured: about
// 300 MB for the driver and the context, and some 150 MB for each of its rendering threads
// (a stack and a heap arena each), of which it starts one a core.
constexpr long long kMiB = 1024 * 1024;
constexpr long long kDriverBytes = 384 * kMiB;
constexpr long long kThreadBytes = 160 * kMiB;

// The process's mapped address space, from /proc/self/status; 0 when unknown.
long long mappedBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0) return std::atoll(line.c_str() + 7) * 1024;
    return 0;
}

// Under a limit of the address space: as many rendering threads as fit in what is left (none
// besides the caller's when only the driver fits), unless the user chose their number; the
// reason when not even the driver fits. Nothing without a limit.
std::optional<std::string> fitRendererToAddressSpace() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    const long long left = static_cast<long long>(limit.rlim_cur) - mappedBytes();
    if (left < kDriverBytes)
        return "not enough address space for an off-screen OpenGL context: " + std::to_string(left / kMiB) +
               " MB left under the limit of " + std::to_string(limit.rlim_cur / kMiB) + " MB, " +
               std::to_string(kDriverBytes / kMiB) + " MB needed";
    if (!std::getenv("LP_NUM_THREADS")) {
        const long long fit = (left - kDriverBytes) / kThreadBytes;
        const long long cores = std::max(1u, std::thread::hardware_concurrency());
        ::setenv("LP_NUM_THREADS", std::to_string(std::min(fit, cores)).c_str(), 0);
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<OffscreenGL> OffscreenGL::create(int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "bad size";
        return nullptr;
    }
    // The driver is loaded once a process, with the first display initialised.
    static bool driverLoaded = false;
    if (!driverLoaded)
        if (auto refused = fitRendererToAddressSpace()) {
            if (error) *error = *refused;
            return nullptr;
        }
    EGLDisplay dpy = surfacelessDisplay();
    if (dpy == EGL_NO_DISPLAY) {
        fail(error, "no surfaceless EGL display");
        return nullptr;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(dpy, &major, &minor)) {
        fail(error, "eglInitialize failed");
        return nullptr;
    }
    driverLoaded = true;
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_ALPHA_SIZE,
                                    8,
                                    EGL_DEPTH_SIZE,
                                    24,
                                    EGL_STENCIL_SIZE,
                                    8,
                                    EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_BIT,
                                    EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglChooseConfig(dpy, configAttribs, &config, 1, &count) || count < 1) {
        fail(error, "no EGL config with depth 24 and stencil 8");
        eglTerminate(dpy);
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        fail(error, "eglBindAPI(OpenGL) failed");
        eglTerminate(dpy);
        return nullptr;
    }
    const EGLint pbufferAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(dpy, config, pbufferAttribs);
    if (surface == EGL_NO_SURFACE) {
        fail(error, "eglCreatePbufferSurface failed");
        eglTerminate(dpy);
        return nullptr;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                     EGL_NONE};
    EGLContext ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, contextAttribs);
    if (ctx == EGL_NO_CONTEXT) {
        fail(error, "eglCreateContext failed");
        eglDestroySurface(dpy, surface);
        eglTerminate(dpy);
        return nullptr;
    }
    std::unique_ptr<OffscreenGL> gl(new OffscreenGL());
    gl->display_ = dpy;
    gl->context_ = ctx;
    gl->surface_ = surface;
    gl->width_ = width;
    gl->height_ = height;
    if (!gl->makeCurrent()) {
        fail(error, "eglMakeCurrent failed");
        return nullptr;
    }
    glGetIntegerv(GL_STENCIL_BITS, &gl->stencilBits_);
    glGetIntegerv(GL_DEPTH_BITS, &gl->depthBits_);
    glViewport(0, 0, width, height);
    return gl;
}

OffscreenGL::~OffscreenGL() {
    if (!display_) return;
    EGLDisplay dpy = static_cast<EGLDisplay>(display_);
    eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(dpy, static_cast<EGLContext>(context_));
    if (surface_) eglDestroySurface(dpy, static_cast<EGLSurface>(surface_));
    // The display is shared by every context of the process; it stays initialised.
}

bool OffscreenGL::makeCurrent() {
    return eglMakeCurrent(static_cast<EGLDisplay>(display_), static_cast<EGLSurface>(surface_),
                          static_cast<EGLSurface>(surface_), static_cast<EGLContext>(context_)) == EGL_TRUE;
}

void OffscreenGL::release() {
    eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

std::vector<uint8_t> OffscreenGL::readPixels() const {
    std::vector<uint8_t> rows(static_cast<size_t>(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL's first row is the bottom one.
    std::vector<uint8_t> flipped(rows.size());
    size_t stride = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * stride], &rows[static_cast<size_t>(height_ - 1 - y) * stride],
                    stride);
    return flipped;
}

}  // namespace meru::gl
