/*
 * Gives tests their directories, golden-file comparison, an off-screen OpenGL fixture and ways to
 * run code under limits. Paths come from environment variables with compiled-in fallbacks, and
 * outputDir puts what tests write below the binary directory. In the fixture SetUp must have made
 * the context before pixels are read, and colourAt relies on the half width that orthoView stored.
 * Two helpers fork the test process and bring a bool back as the child's exit status; the ulimit
 * helpers start a separate program through a shell instead.
 */
#include "meru/testing/support.h"

#include <GL/gl.h>

#include "meru/fs.h"
#include "meru/png.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace meru::testing {
namespace {
// A variable that is set but empty counts as unset and gives the fallback.
std::filesystem::path envPath(const char* name, const std::filesystem::path& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::filesystem::path(v) : fallback;
}
}  // namespace

std::filesystem::path sourceDir() { return envPath("MERU_SOURCE_DIR", MERU_DEFAULT_SOURCE_DIR); }
std::filesystem::path binaryDir() { return envPath("MERU_BINARY_DIR", MERU_DEFAULT_BINARY_DIR); }
std::filesystem::path binDir() { return binaryDir() / "bin"; }

// The directory is created on each call, so the caller can write at once. An absolute sub would
// replace the whole path, because operator/= then drops the left side.
std::filesystem::path outputDir(std::string_view sub) {
    std::filesystem::path p = binaryDir() / "test-output";
    if (!sub.empty()) p /= sub;
    std::filesystem::create_directories(p);
    return p;
}

::testing::AssertionResult matchesGolden(std::string_view actual, const std::filesystem::path& golden) {
    std::filesystem::path file = golden.is_absolute() ? golden : sourceDir() / golden;
    const char* update = std::getenv("MERU_UPDATE_GOLDEN");
    // Unset, empty and "0" mean compare. Another value, even "no", rewrites the file and passes
    // the test.
    if (update && *update && std::string_view(update) != "0") {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << actual;
        return ::testing::AssertionSuccess() << "golden file rewritten";
    }
    auto expected = meru::fs::readFile(file);
    if (!expected) return ::testing::AssertionFailure() << "no golden file " << file;
    if (*expected == actual) return ::testing::AssertionSuccess();
    // Ends at the first differing byte, or at the shorter length when one text is the beginning of
    // the other.
    size_t i = 0;
    while (i < expected->size() && i < actual.size() && (*expected)[i] == actual[i]) ++i;
    // The excerpt starts up to 60 bytes before the difference: for i = 200 it shows bytes 140 to
    // 259. The test keeps the unsigned subtraction from wrapping, and since from never exceeds
    // either size, substr cannot throw.
    size_t from = i > 60 ? i - 60 : 0;
    return ::testing::AssertionFailure() << "differs from " << file << " at byte " << i << "\n expected: ..."
                                         << expected->substr(from, 120) << "\n   actual: ..."
                                         << std::string(actual.substr(from, 120))
                                         << "\n(set MERU_UPDATE_GOLDEN=1 to rewrite)";
}

meru::process::RunResult runPython(const std::vector<std::string>& args) {
    return meru::process::run("/usr/bin/python3", args, {}, std::chrono::minutes(5));
}

std::set<std::string> exportedSymbols(const std::filesystem::path& library) {
    auto r = meru::process::run("/usr/bin/nm", {"-D", "--defined-only", library.string()});
    EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
    // The linker defines these itself, so they would show up beside the library's own exports.
    const std::set<std::string> linkerSymbols = {"__bss_start", "_edata", "_end"};
    std::set<std::string> names;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        std::string address, type, name;
        // A defined symbol has three fields, such as "0000000000001139 T name"; a line with fewer
        // is skipped.
        if (f >> address >> type >> name && !linkerSymbols.count(name)) names.insert(name);
    }
    return names;
}

std::set<std::string> nameList(const std::filesystem::path& relative) {
    std::ifstream in(sourceDir() / relative);
    EXPECT_TRUE(in) << relative;
    std::set<std::string> names;
    // Lines are taken whole, so a trailing space becomes part of the name.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.insert(line);
    return names;
}

void OffscreenGLTest::SetUp() {
    std::string error;
    gl_ = meru::gl::OffscreenGL::create(width_, height_, &error);
    // A fatal failure here makes GoogleTest skip the test body, so tests can use gl_ without
    // checking it.
    ASSERT_TRUE(gl_) << "off-screen OpenGL: " << error;
}

void OffscreenGLTest::TearDown() { gl_.reset(); }

std::filesystem::path OffscreenGLTest::savePng(std::string_view name) {
    std::filesystem::path file = outputDir("render") / (std::string(name) + ".png");
    auto pixels = gl_->readPixels();
    meru::png::write(file, gl_->width(), gl_->height(), pixels.data());
    return file;
}

// Shows the square from -half to half whatever the picture's proportions. The model-view matrix
// stays selected, so transforms that the test adds go there and not into the projection.
void OffscreenGLTest::orthoView(double half, double depth) {
    viewHalf_ = half;
    glViewport(0, 0, width_, height_);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -depth, depth);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

std::array<int, 3> OffscreenGLTest::colourAt(double x, double y) {
    glFinish();
    const std::vector<uint8_t> rgba = gl_->readPixels();
    // With viewHalf_ 10 and width_ 200, x = 0 gives column 100. x = 10 would give column 200, one
    // past the last, so points must lie inside the right and top edges.
    const int px = int((x + viewHalf_) / (2 * viewHalf_) * width_);
    const int py = int((y + viewHalf_) / (2 * viewHalf_) * height_);
    // py counts from the bottom and the rows from the top: with height_ 200, py = 0 is row 199.
    const size_t i = 4 * size_t((height_ - 1 - py) * width_ + px);
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

int OffscreenGLTest::drawnPixels() {
    glFinish();
    const std::vector<uint8_t> rgba = gl_->readPixels();
    int n = 0;
    // Alpha is left out, so the count presumes a black background, and pixels drawn in black are
    // missed.
    for (size_t i = 0; i < rgba.size(); i += 4) n += (rgba[i] | rgba[i + 1] | rgba[i + 2]) != 0;
    return n;
}

// The limit is set in a child because an unprivileged process cannot raise a lowered hard limit
// again, and the tests that follow would run under it.
bool writeUnderFileSizeLimit(long limitBytes, const std::function<bool()>& write) {
    // Pending stdio output would otherwise be copied into the child and could be printed twice.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        rlimit limit{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // By default this signal kills the process at the limit. Ignored, it lets the write fail
        // with EFBIG, which the tested code can report.
        std::signal(SIGXFSZ, SIG_IGN);
        ::_exit(write() ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
        ADD_FAILURE() << "cannot run the writer in a child";
        return false;
    }
    if (!WIFEXITED(status)) ADD_FAILURE() << "the writer's child ended abnormally (" << status << ")";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void makeFifo(const std::filesystem::path& path) {
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << "cannot make the FIFO " << path;
}

// Runs call in a child so that one that blocks can be killed. What call changes in memory is lost
// to the test; only its bool comes back, and false from a call that ended in time gives false
// without a test failure.
bool finishesWithin(std::chrono::milliseconds limit, const std::function<bool()>& call) {
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(call() ? 0 : 1);
    if (pid < 0) {
        ADD_FAILURE() << "cannot run the call in a child";
        return false;
    }
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    pid_t done = 0;
    // WNOHANG makes waitpid return 0 while the child still runs.
    while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The second waitpid collects the killed child, which would otherwise stay as a zombie.
    if (done != pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ADD_FAILURE() << "the call did not end within " << limit.count() << " ms (blocked?)";
        return false;
    }
    if (!WIFEXITED(status)) ADD_FAILURE() << "the call's child ended abnormally (" << status << ")";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

namespace {

// A program run by /bin/sh after `ulimit <option> <value>`.
meru::process::RunResult runUnderLimit(const std::string& limit, const std::filesystem::path& program,
                                       const std::vector<std::string>& args,
                                       const meru::process::SpawnOptions& options) {
    // The program becomes $0 and its arguments "$@", so blanks and quotes in them reach it
    // unchanged. With && it does not start when the limit cannot be set, and exec makes the exit
    // status the program's own.
    std::vector<std::string> shell = {"-c", "ulimit " + limit + " && exec \"$0\" \"$@\"", program.string()};
    shell.insert(shell.end(), args.begin(), args.end());
    return meru::process::run("/bin/sh", shell, options, std::chrono::minutes(2));
}

}  // namespace

// blocks are the shell's units for ulimit -f, not bytes.
meru::process::RunResult runUnderFileSizeLimit(int blocks, const std::filesystem::path& program,
                                               const std::vector<std::string>& args,
                                               const meru::process::SpawnOptions& options) {
    return runUnderLimit("-f " + std::to_string(blocks), program, args, options);
}

meru::process::RunResult runUnderAddressSpaceLimit(long kilobytes, const std::filesystem::path& program,
                                                   const std::vector<std::string>& args,
                                                   const meru::process::SpawnOptions& options) {
    return runUnderLimit("-v " + std::to_string(kilobytes), program, args, options);
}

// AddressSanitizer reserves a huge address range, so a program built with it cannot be expected to
// run under a tight ulimit -v.
bool addressSanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

meru::process::SpawnOptions isolatedHome(const std::filesystem::path& home) {
    std::filesystem::create_directories(home);
    meru::process::SpawnOptions options;
    // The XDG variables are set besides HOME because programs that follow them prefer them to the
    // default places below HOME.
    options.env = {{"HOME", home.string()},
                   {"XDG_CONFIG_HOME", home.string()},
                   {"XDG_RUNTIME_DIR", home.string()},
                   {"XDG_CACHE_HOME", home.string()},
                   {"MERU_MACHINE_CONFIG", (home / "machine.ini").string()},
                   {"DISPLAY", ""},
                   {"WAYLAND_DISPLAY", ""}};
    return options;
}

}  // namespace meru::testing
