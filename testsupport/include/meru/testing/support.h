// Helpers shared by the test executables: paths, golden files, python oracles, off-screen GL.
#pragma once
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "meru/offscreen_gl.h"
#include "meru/process.h"

namespace meru::testing {

std::filesystem::path sourceDir();  // $MERU_SOURCE_DIR (the checkout)
std::filesystem::path binaryDir();  // $MERU_BINARY_DIR (the build folder)
std::filesystem::path binDir();     // where programs and libraries are built
// A folder for files that tests write for review (PNG renders ...): <build>/test-output/<sub>.
std::filesystem::path outputDir(std::string_view sub = {});

// Compares text with a golden file (path relative to the checkout). With MERU_UPDATE_GOLDEN=1 the
// golden file is rewritten instead and the check passes.
::testing::AssertionResult matchesGolden(std::string_view actual, const std::filesystem::path& golden);

// Runs Debian's python3 (with ezdxf, shapely, scipy ...) on a script with arguments.
meru::process::RunResult runPython(const std::vector<std::string>& args);
#define MERU_EXPECT_PYTHON_OK(...)                                                       \
    do {                                                                                 \
        auto meru_r_ = ::meru::testing::runPython(__VA_ARGS__);                          \
        EXPECT_TRUE(meru_r_.status.exitedWith(0)) << meru_r_.out << "\n" << meru_r_.err; \
    } while (0)

// Runs `write` in a forked child whose files may not grow beyond `limitBytes` (as under
// ulimit -f; SIGXFSZ ignored, so that the write fails instead of ending the child). Returns
// whether the writer reported success; a child that ended otherwise fails the test.
bool writeUnderFileSizeLimit(long limitBytes, const std::function<bool()>& write);
// Runs a program with a file-size limit of `blocks` (ulimit -f of /bin/sh).
meru::process::RunResult runUnderFileSizeLimit(int blocks, const std::filesystem::path& program,
                                               const std::vector<std::string>& args,
                                               const meru::process::SpawnOptions& options = {});
// Runs a program with a limit of its address space of `kilobytes` (ulimit -v of /bin/sh).
meru::process::RunResult runUnderAddressSpaceLimit(long kilobytes, const std::filesystem::path& program,
                                                   const std::vector<std::string>& args,
                                                   const meru::process::SpawnOptions& options = {});
// Whether this build runs under the address sanitizer, whose shadow memory takes more address
// space than any such limit leaves: its programs cannot start under one.
bool addressSanitized();

// A FIFO at `path` whose other end nobody opens: a program that opened it would wait for good,
// so a program given it as a file must refuse it. A failure to make it fails the test.
void makeFifo(const std::filesystem::path& path);
// Runs `call` in a forked child that may take `limit`: whether it returned true in time. A child
// still running then (blocked on a FIFO, say) is ended and the test fails instead of hanging.
bool finishesWithin(std::chrono::milliseconds limit, const std::function<bool()>& call);

// The environment of a child program that runs on an account of its own under `home` (made
// here): HOME, the XDG configuration, runtime and cache folders and the machine settings file
// all lie there, and there is no display (DISPLAY and WAYLAND_DISPLAY empty).
meru::process::SpawnOptions isolatedHome(const std::filesystem::path& home);

// The dynamic symbols a shared library defines, but the linker's own (__bss_start, _edata, _end);
// a failure of nm fails the test.
std::set<std::string> exportedSymbols(const std::filesystem::path& library);
// The names of a list file of the source tree (`relative` to it): one a line, blank lines and
// lines starting with '#' left out.
std::set<std::string> nameList(const std::filesystem::path& relative);

// A fixture with a current off-screen OpenGL context (256 x 256 unless changed).
class OffscreenGLTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the current colour buffer to outputDir("render")/<name>.png and returns the path.
    std::filesystem::path savePng(std::string_view name);
    // An orthographic view of the model square -half..half in x and y (depth -depth..depth) over
    // the whole surface, with the identity as model-view matrix.
    void orthoView(double half, double depth);
    // The colour drawn at model point (x, y) of that view, seen untransformed.
    std::array<int, 3> colourAt(double x, double y);
    // How many pixels are not black.
    int drawnPixels();
    double viewHalf_ = 1;
    int width_ = 256;
    int height_ = 256;
    std::unique_ptr<meru::gl::OffscreenGL> gl_;
};

}  // namespace meru::testing
