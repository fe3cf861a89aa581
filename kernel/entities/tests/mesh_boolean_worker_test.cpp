/*
 * Runs mriso::RunMeshBooleanWorker on two overlapping boxes and checks the returned text, the
 * calls the host window receives, the engine's flags and the traces. A window handed to the engine
 * through MsgHWnd sees progress and the finish, and can abort the run from inside those calls.
 * Some tests use the real worker, others put a shell script in its place with useStandIn to force
 * a particular ending. Every test ends by requiring an empty temp folder, whether the run
 * succeeded, failed or was aborted.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "CSGMessageWindow.h"
#include "MeshBooleanWorker.h"
#include "worker_fixture.h"

namespace {

// The text of an axis-aligned box as twelve outward-facing triangles.
std::string boxText(double x0, double y0, double z0, double x1, double y1, double z1) {
    // Corners 0 to 3 go round the bottom and 4 to 7 round the top in the same order, so corner i +
    // 4 lies above corner i. The face table relies on this order.
    const std::array<std::array<double, 3>, 8> c = {{{x0, y0, z0},
                                                     {x1, y0, z0},
                                                     {x1, y1, z0},
                                                     {x0, y1, z0},
                                                     {x0, y0, z1},
                                                     {x1, y0, z1},
                                                     {x1, y1, z1},
                                                     {x0, y1, z1}}};
    // The order of the corners sets the outward side: 0, 2, 1 on the bottom gives a normal along
    // -z, while 4, 5, 6 on top gives +z.
    static const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                     {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    std::ostringstream s;
    s << "12\n";
    for (const auto& f : faces) {
        for (int v : f) s << c[v][0] << ' ' << c[v][1] << ' ' << c[v][2] << '\n';
        s << '\n';
    }
    return s.str();
}

// The operation code stands on the first line, then the two operands. The boxes share the cube
// from 1 to 2 on each axis, so neither operand contains the other or lies clear of it.
std::string opsText(int code) {
    return std::to_string(code) + "\n" + boxText(0, 0, 0, 2, 2, 2) + "\n" + boxText(1, 1, 1, 3, 3, 3) + "\n";
}

// std::stoi stops at the first character that is not a digit, so only the leading count is read;
// text that does not start with a number throws.
int triangleCount(const std::string& text) { return std::stoi(text); }

class RecordingWindow : public CSGMessageWindow {
public:
    void OnCSGProgress(mriso::CSGRun& engine, int percent) override {
        progress.push_back(percent);
        // The abort is raised inside the progress call, while the run is still waiting for its
        // worker.
        if (abortAtFirstProgress) engine.CSGAborted(true);
    }
    void OnCSGFinished(mriso::CSGRun& engine) override {
        ++finished;
        // The finish is passed on to the base class, so the override counts it without replacing
        // the default handling.
        CSGMessageWindow::OnCSGFinished(engine);
    }
    std::vector<int> progress;
    int finished = 0;
    bool abortAtFirstProgress = false;
};

TEST_F(WorkerTest, RealWorkerComputesEachOperation) {
    struct Case {
        int code;
        int minTriangles;
    } cases[] = {{1, 12}, {2, 12}, {3, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A new window for each operation keeps the counts apart: finished must be 1 for every
        // run, not 1, 2, 3.
        RecordingWindow window;
        engine_->MsgHWnd(&window);
        const auto result = mriso::RunMeshBooleanWorker(*engine_, opsText(c.code));
        ASSERT_TRUE(result) << allTraces();
        EXPECT_GE(triangleCount(*result), c.minTriangles);
        EXPECT_EQ(window.finished, 1);
        ASSERT_FALSE(window.progress.empty());
        EXPECT_EQ(window.progress.front(), 3);
        EXPECT_EQ(window.progress.back(), 100);
        EXPECT_TRUE(engine_->CSGFinished());
        EXPECT_TRUE(tempFolderEmpty());
    }
}

TEST_F(WorkerTest, DefaultPumpWithoutHostWindow) {
    const auto result = mriso::RunMeshBooleanWorker(*engine_, opsText(1));
    ASSERT_TRUE(result) << allTraces();
    EXPECT_GE(triangleCount(*result), 12);
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(WorkerTest, AbortThroughThePumpLeavesNothing) {
    RecordingWindow window;
    window.abortAtFirstProgress = true;
    engine_->MsgHWnd(&window);
    // Set to true beforehand, so that the false expected afterwards can only come from the aborted
    // run.
    engine_->CSGValid(true);
    EXPECT_FALSE(mriso::RunMeshBooleanWorker(*engine_, opsText(3)));
    EXPECT_FALSE(engine_->CSGValid());
    // No further progress is delivered once the first call has aborted the run.
    EXPECT_EQ(window.progress.size(), 1u);
    EXPECT_EQ(window.finished, 0);
    EXPECT_TRUE(tempFolderEmpty());
    EXPECT_TRUE(tracedStart("RunMeshBoolean: aborted")) << allTraces();
}

// A host whose own events (its cancel button) abort the run while the worker keeps quiet: the
// worker sees the go flag gone and stops.
class CancellingWindow : public CSGMessageWindow {
public:
    meru::msgchannel::ReadState Fetch(meru::msgchannel::Reader& worker, meru::msgchannel::Message& out,
                                      std::chrono::milliseconds slice) override {
        // Fetch is called over and over while the run waits. Capping each slice at 20 ms brings
        // the third turn quickly although the worker sends nothing.
        if (++turns == 3) engine->CSGAborted(true);
        return CSGMessageWindow::Fetch(worker, out, std::min(slice, std::chrono::milliseconds(20)));
    }
    CMRISO13584* engine = nullptr;
    int turns = 0;
};

TEST_F(WorkerTest, HostCancelStopsAQuietWorker) {
    // The script loops until MERU_CSG_SYNC is gone from its TMPDIR, then writes one more file
    // there before it ends.
    useStandIn("while [ -e \"$TMPDIR/MERU_CSG_SYNC\" ]; do sleep 0.02; done\ntouch \"$TMPDIR/stopped\"");
    CancellingWindow window;
    window.engine = engine_.get();
    engine_->MsgHWnd(&window);
    EXPECT_FALSE(mriso::RunMeshBooleanWorker(*engine_, opsText(1)));
    EXPECT_GE(window.turns, 3);
    EXPECT_FALSE(engine_->CSGValid());
    EXPECT_TRUE(tempFolderEmpty());
}

// The scripts take the number of the descriptor to write messages to as their first argument. Exit
// codes 0 and 2 and death by a signal all lead to the same trace; only a finish message without
// res.txt gets another. In the last case the sleeping child inherits the pipe, so its end stays
// open for about a second after the worker has gone.
TEST_F(WorkerTest, StandInWorkersThatGiveNoResult) {
    struct Case {
        const char* name;
        const char* script;
        const char* trace;
    } cases[] = {
        {"exits at once", "exit 0", "RunMeshBoolean: worker ended without a result"},
        {"reports progress and exits", "printf 'CSG_PROGRESS 3 0\\n' >&\"$1\"; exit 2",
         "RunMeshBoolean: worker ended without a result"},
        {"dies by a signal", "kill -9 $$", "RunMeshBoolean: worker ended without a result"},
        {"finishes without res.txt", "printf 'CSG_FINISHED 0 0\\n' >&\"$1\"",
         "RunMeshBoolean: no result file after the worker finished"},
        {"exits while a child keeps the pipe", "sleep 1 &\nexit 0", "RunMeshBoolean: worker ended without a result"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases expect the same trace, so one left from the case before would hide a
        // missing one.
        traces_.clear();
        useStandIn(c.script);
        EXPECT_FALSE(mriso::RunMeshBooleanWorker(*engine_, opsText(1)));
        EXPECT_TRUE(tracedStart(c.trace)) << allTraces();
        EXPECT_TRUE(tempFolderEmpty());
    }
}

TEST_F(WorkerTest, StandInResultIsReturned) {
    // The script checks what it was given: without the sync file, or without a line starting with
    // 3 in ops.txt, it exits before writing res.txt and the run has no result.
    useStandIn(
        "[ -e \"$TMPDIR/MERU_CSG_SYNC\" ] || exit 5\n"
        "grep -q '^3' \"$TMPDIR/ops.txt\" || exit 6\n"
        "printf '0\\r\\n\\r\\n' > \"$TMPDIR/res.txt\"\n"
        "printf 'CSG_PROGRESS 50 0\\nCSG_FINISHED 0 0\\n' >&\"$1\"");
    const auto result = mriso::RunMeshBooleanWorker(*engine_, opsText(3));
    ASSERT_TRUE(result) << allTraces();
    // The text comes back byte for byte, carriage returns included.
    EXPECT_EQ(*result, "0\r\n\r\n");
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(WorkerTest, MissingWorkerProgram) {
    struct Case {
        const char* name;
        bool install;
    } cases[] = {{"no file", false}, {"not executable", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        traces_.clear();
        if (c.install)
            useStandIn("exit 0", false);
        else
            useEmptyHome();
        EXPECT_FALSE(mriso::RunMeshBooleanWorker(*engine_, opsText(1)));
        EXPECT_TRUE(tracedStart("RunMeshBoolean: worker program")) << allTraces();
        EXPECT_TRUE(tempFolderEmpty());
    }
}

}  // namespace

namespace {

TEST_F(WorkerTest, AbortedRunStartsNoWorker) {
    // If it ran, the script would leave a file named after itself with .ran added; the check below
    // looks for merucadc.ran.
    useStandIn("touch \"$0.ran\"");
    engine_->CSGAborted(true);
    engine_->CSGValid(true);
    EXPECT_FALSE(mriso::RunMeshBooleanWorker(*engine_, opsText(1)));
    EXPECT_FALSE(engine_->CSGValid());
    EXPECT_FALSE(std::filesystem::exists(home_->path() / "merucadc.ran"));
    EXPECT_TRUE(tempFolderEmpty());
}

}  // namespace
