// Off-screen OpenGL without a display: EGL on Mesa's surfaceless platform, a compatibility
// profile context and a pbuffer with 24-bit depth and 8-bit stencil (llvmpipe renders it).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace meru::gl {

class OffscreenGL {
public:
    // Creates a context with a width x height pbuffer and makes it current.
    static std::unique_ptr<OffscreenGL> create(int width, int height, std::string* error = nullptr);
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    bool makeCurrent();
    // Makes no context current on this thread (another window-system binding may then be).
    void release();
    int width() const { return width_; }
    int height() const { return height_; }
    int stencilBits() const { return stencilBits_; }
    int depthBits() const { return depthBits_; }
    // The colour buffer as RGBA rows, top row first.
    std::vector<uint8_t> readPixels() const;

private:
    OffscreenGL() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stencilBits_ = 0;
    int depthBits_ = 0;
};

}  // namespace meru::gl
