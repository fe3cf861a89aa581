// The program merucadc as the kernel runs it: files, messages, the go flag and exit codes.
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "csg_shapes.h"
#include "meru/csgworker/algorithm.h"
#include "meru/csgworker/worker.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "worker_runner.h"

namespace meru::csgworker {
namespace worker_test {

using testing::RunMerucadc;
using testing::WorkerOptions;

shapes::Mesh block() { return shapes::Box({-2, -2, 0}, {2, 2, 3}); }
shapes::Mesh hole() { return shapes::Cylinder({0.1, 0.2, -1}, 1, 5, 40); }

// What the program must post and write, from the same computation in this process.
struct Expected {
    std::vector<int> progress;
    std::string result;
};

// Runs the algorithm in this process to learn the polygon count and the exact text the program
// should give. The operands are const, so the algorithm works on local copies whose addresses stay
// valid until the result has been written.
Expected expectedRun(int operation, const shapes::Mesh& a, const shapes::Mesh& b) {
    Expected e;
    e.progress = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
    CCSGPolyhedron ma = a, mb = b;
    CCSGAlgorithm algorithm;
    algorithm.A = &ma;
    algorithm.B = &mb;
    EXPECT_EQ(algorithm.Run(operation), 1);
    long long n = static_cast<long long>(algorithm.ResultSet().size());
    // One message per 50 polygons of the result set, scaled from 30 up to at most 79. With n =
    // 120, k takes 0, 50 and 100, which gives 30, 50 and 71, so 30 comes twice in a row. With n =
    // 0 the loop does not run and nothing is divided by zero.
    for (long long k = 0; k < n; k += 50) e.progress.push_back(30 + static_cast<int>(50 * k / n));
    for (int p : {80, 90, 100}) e.progress.push_back(p);
    writePolyhedronText(*algorithm.Result(), e.result);
    // The file holds one more line end than the mesh text itself.
    e.result += kLineEnd;
    return e;
}

// Moves the new folder to the heap and gives null when it could not be made, so that a test can
// stop with ASSERT_TRUE before using the path.
std::unique_ptr<meru::fs::RunFolder> folder() {
    auto f = meru::fs::RunFolder::create("csgworker");
    return f ? std::make_unique<meru::fs::RunFolder>(std::move(*f)) : nullptr;
}

TEST(Merucadc, PostsEveryStepThenFinishedAndWritesTheResult) {
    auto dir = folder();
    ASSERT_TRUE(dir);
    Expected expected = expectedRun(kDifference, block(), hole());
    auto run = RunMerucadc(dir->path(), shapes::OpsText(kDifference, block(), hole()));
    EXPECT_TRUE(run.status.exitedWith(0));
    // The one extra message is CSG_FINISHED. This has to be an ASSERT, because the loop below
    // indexes messages by the length of the expected list.
    ASSERT_EQ(run.messages.size(), expected.progress.size() + 1);
    for (size_t i = 0; i < expected.progress.size(); ++i) {
        EXPECT_EQ(run.messages[i].name, "CSG_PROGRESS");
        EXPECT_EQ(run.messages[i].wParam, expected.progress[i]) << "message " << i;
        EXPECT_EQ(run.messages[i].lParam, 0);
    }
    EXPECT_EQ(run.messages.back().name, "CSG_FINISHED");
    EXPECT_EQ(run.messages.back().wParam, 0);
    ASSERT_TRUE(run.result);
    EXPECT_EQ(*run.result, expected.result);
}

// Each run gets a folder of its own, so the second result cannot be a leftover of the first.
TEST(Merucadc, TwoRunsGiveTheSameBytes) {
    auto one = folder(), two = folder();
    ASSERT_TRUE(one && two);
    std::string ops = shapes::OpsText(kUnion, shapes::Sphere({0, 0, 0}, 1.5, 24, 12), hole());
    auto r1 = RunMerucadc(one->path(), ops);
    auto r2 = RunMerucadc(two->path(), ops);
    ASSERT_TRUE(r1.result && r2.result);
    EXPECT_EQ(*r1.result, *r2.result);
}

TEST(Merucadc, EmptyOperandsGiveAnEmptyMesh) {
    auto dir = folder();
    ASSERT_TRUE(dir);
    for (int op : {kUnion, kIntersection, kDifference}) {
        auto run = RunMerucadc(dir->path(), shapes::OpsText(op, {}, {}));
        ASSERT_TRUE(run.result);
        // A polygon count of zero, followed by the closing empty line.
        EXPECT_EQ(*run.result, "0\r\n\r\n");
    }
}

// The flag is there when the program starts and is gone before the first message is read. Stopping
// this way counts as a normal end, hence exit code 0. Progress messages may have been posted
// before the stop, so the test rules out just CSG_FINISHED and the result file.
TEST(Merucadc, FlagRemovedWhileRunningEndsWithoutResult) {
    auto dir = folder();
    ASSERT_TRUE(dir);
    WorkerOptions options;
    options.stopAtFirstMessage = true;
    auto run = RunMerucadc(dir->path(), shapes::OpsText(kDifference, block(), hole()), options);
    EXPECT_TRUE(run.status.exitedWith(0));
    EXPECT_FALSE(run.result);
    for (const auto& m : run.messages) EXPECT_NE(m.name, "CSG_FINISHED");
    EXPECT_FALSE(std::filesystem::exists(dir->path() / "res.txt"));
}

// A missing flag is treated like a stop request and not as an error: the operation file is valid,
// yet the exit code is 0 and no result appears.
TEST(Merucadc, FlagMissingAtStartEndsWithoutResult) {
    auto dir = folder();
    ASSERT_TRUE(dir);
    WorkerOptions options;
    options.setFlag = false;
    auto run = RunMerucadc(dir->path(), shapes::OpsText(kUnion, shapes::Box({0, 0, 0}, {1, 1, 1}), {}), options);
    EXPECT_TRUE(run.status.exitedWith(0));
    EXPECT_FALSE(run.result);
    for (const auto& m : run.messages) EXPECT_NE(m.name, "CSG_FINISHED");
}

// Expecting no messages at all fixes an order in the program: the operation file must be read and
// checked in full before the first progress message is posted.
TEST(Merucadc, BadOperationFilesEndWithoutResultOrMessages) {
    struct Case {
        const char* name;
        std::string text;
    };
    std::string box = shapes::OpsText(kUnion, shapes::Box({0, 0, 0}, {1, 1, 1}), shapes::Box({2, 0, 0}, {3, 1, 1}));
    // Each text breaks one rule of the format. In "count beyond the text" the first operand
    // announces two polygons but brings the nine numbers of one; in "second operand missing" the
    // text ends after the operation code and an empty first operand.
    const Case cases[] = {
        {"empty", " \r\n"},
        {"code is not a number", "union\r\n0\r\n0\r\n"},
        {"negative count", "1\r\n-3\r\n0\r\n"},
        {"count beyond the text", "1\r\n2\r\n1 2 3 4 5 6 7 8 9\r\n0\r\n"},
        {"second operand missing", "2\r\n0\r\n"},
        {"truncated", box.substr(0, box.size() / 2)},
        {"bad number", "1\r\n1\r\n0 0 0 1 0 0 0 1 zero\r\n0\r\n"},
        {"not a finite number", "1\r\n1\r\n0 0 0 1 0 0 0 1 nan\r\n0\r\n"},
    };
    // A fresh folder for each case keeps a result of one case from being taken for that of the
    // next.
    for (const Case& c : cases) {
        auto dir = folder();
        ASSERT_TRUE(dir);
        auto run = RunMerucadc(dir->path(), c.text);
        EXPECT_TRUE(run.status.exitedWith(kExitBadInput)) << c.name;
        EXPECT_FALSE(run.result) << c.name;
        EXPECT_TRUE(run.messages.empty()) << c.name;
    }
    auto dir = folder();
    ASSERT_TRUE(dir);
    // With an empty text RunMerucadc writes no ops.txt, so this covers the absent file, whereas
    // the case "empty" above covers a file holding only white space.
    auto missing = RunMerucadc(dir->path(), "");
    EXPECT_TRUE(missing.status.exitedWith(kExitBadInput)) << "no ops.txt";
}

// The operation itself is valid, so the failure comes at the very end, when the result is written.
// The program must then report it by its own exit code and must not post CSG_FINISHED, which would
// announce a result that is not there.
TEST(Merucadc, UnwritableResultIsNotReportedAsFinished) {
    auto dir = folder();
    ASSERT_TRUE(dir);
    std::filesystem::create_directory(dir->path() / "res.txt");  // nothing can replace a folder
    auto run = RunMerucadc(dir->path(), shapes::OpsText(kUnion, shapes::Box({0, 0, 0}, {1, 1, 1}), {}));
    EXPECT_TRUE(run.status.exitedWith(kExitNoResult));
    for (const auto& m : run.messages) EXPECT_NE(m.name, "CSG_FINISHED");
}

// An argument that gives no usable descriptor costs the messages but not the job: the program
// still ends with 0 and writes the mesh.
TEST(Merucadc, RunsWithoutMessagePipe) {
    auto dir = folder();
    ASSERT_TRUE(dir);
    for (std::string arg : {"", "abc", "99999999999999999999", "-5"}) {
        WorkerOptions options;
        // Even an empty string makes the list non-empty, so RunMerucadc passes it on and does not
        // put in the pipe's descriptor.
        options.args = {arg};
        auto run = RunMerucadc(dir->path(), shapes::OpsText(kUnion, shapes::Box({0, 0, 0}, {1, 1, 1}), {}), options);
        EXPECT_TRUE(run.status.exitedWith(0)) << arg;
        EXPECT_TRUE(run.messages.empty()) << arg;
        ASSERT_TRUE(run.result) << arg;
        // A box has six faces of two triangles each, and a union with an empty operand leaves
        // those 12 polygons as they are.
        EXPECT_EQ(run.result->substr(0, 4), "12\r\n");
    }
}

// Leading white space and a sign are accepted, reading stops at the first character that is not a
// digit, and a text without a leading number gives 0.
TEST(Merucadc, HandleArgumentReadsLikeAtol) {
    struct Case {
        const char* text;
        long value;
    };
    const Case cases[] = {{"17", 17},    {"  42", 42}, {"+7", 7}, {"-3", -3},
                          {"12abc", 12}, {"abc", 0},   {"", 0},   {" \t9", 9}};
    for (const Case& c : cases) EXPECT_EQ(ParseHandleArgument(c.text), c.value) << c.text;
}

}  // namespace worker_test
}  // namespace meru::csgworker

namespace meru::csgworker {
namespace worker_test {

// An operation file as the kernel's text stream writes it (LF, six digits); the result is kept
// as a golden file so that any change of the computed mesh shows.
TEST(Merucadc, FixtureFileGivesTheGoldenResult) {
    auto dir = folder();
    ASSERT_TRUE(dir);
    auto ops = meru::fs::readFile(meru::testing::sourceDir() / "csgworker/tests/data/blocks_union.ops.txt");
    ASSERT_TRUE(ops);
    auto run = RunMerucadc(dir->path(), *ops);
    EXPECT_TRUE(run.status.exitedWith(0));
    ASSERT_TRUE(run.result);
    EXPECT_TRUE(meru::testing::matchesGolden(*run.result, "csgworker/tests/data/blocks_union.res.txt"));
    CCSGPolyhedron mesh;
    size_t pos = 0;
    std::string error;
    ASSERT_TRUE(readPolyhedronText(*run.result, pos, mesh, error));
    // The volume is checked apart from the golden bytes, so a golden file taken from a wrong mesh
    // would still fail here.
    EXPECT_NEAR(shapes::Volume(mesh), 10.5, 1e-12);
}

}  // namespace worker_test
}  // namespace meru::csgworker

namespace meru::csgworker {
namespace worker_test {

// Run by hand, the worker says what it is: with --help on stdout and ends; without its message
// handle on stderr, and then does the job as asked (here: no operation file, no result).
TEST(Merucadc, RunByHandSaysWhatItIs) {
    const auto program = meru::testing::binDir() / "merucadc";
    auto help = meru::process::run(program, {"--help"});
    EXPECT_TRUE(help.status.exitedWith(0));
    // A search with rfind from position 0 can match only at the start, so the output has to begin
    // with this text.
    EXPECT_EQ(help.out.rfind("merucadc: the mesh-Boolean worker", 0), 0u) << help.out;
    // This local variable hides the function folder() of the same namespace.
    auto folder = meru::fs::RunFolder::create("byhand");
    ASSERT_TRUE(folder);
    meru::process::SpawnOptions o;
    o.env = {{"TMPDIR", folder->path().string()}};
    auto bare = meru::process::run(program, {}, o);
    EXPECT_FALSE(bare.status.exitedWith(0));
    EXPECT_NE(bare.err.find("not meant to be run by hand"), std::string::npos) << bare.err;
    EXPECT_FALSE(std::filesystem::exists(folder->path() / "res.txt"));
}

}  // namespace worker_test
}  // namespace meru::csgworker
