#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "CBRepSimpleSolid.h"
#include "CCSGMerger.h"
#include "CSGMessageWindow.h"
#include "Part.h"
#include "Point.h"
#include "Primitives.h"
#include "TDB.h"
#include "csg_fixture.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "solid_fixture.h"
#include "worker_fixture.h"

namespace {

// Sums the signed tetrahedra between the origin and the triangles; the triple product is six times
// a tetrahedron's volume, hence the division at the end. The result is the enclosed volume
// wherever the solid lies, provided the mesh is closed and its triangles are wound the same way.
// An empty mesh gives 0.
double volume(const CCSGPolyhedron& mesh) {
    double v = 0;
    for (const auto& t : mesh.Triangles()) v += t.Vertex(0).Dot(t.Vertex(1).Cross(t.Vertex(2)));
    return v / 6;
}

std::string meshText(const CCSGPolyhedron& mesh) {
    std::ostringstream s;
    s << mesh;
    return s.str();
}

// A and B overlap in a 1 x 1.5 x 1.5 corner, C is a bar running through both along y, and D lies
// apart from the other three.
class CSGEvaluateTest : public WorkerTest {
protected:
    void SetUp() override {
        WorkerTest::SetUp();
        trees_.box('A', Bound(0, 0, 0, 2, 2, 2));
        trees_.box('B', Bound(1, 0.5, 0.5, 3, 2.5, 2.5));
        trees_.box('C', Bound(1.5, -1, 0.7, 2.2, 4, 1.3));
        trees_.box('D', Bound(10, 10, 10, 11, 11, 11));
    }
    // The real worker behind a stand-in that first notes the operation code of each run.
    void useLoggingWorker() {
        // The operation code is the first line of ops.txt; tr drops the carriage return so that
        // the log compares equal to plain "1\n3\n". The log is named after the script itself,
        // which is where runLog looks for it. With exec the real worker takes over the shell's
        // process, so its exit status and any signal reach the caller unchanged.
        useStandIn("head -n 1 \"$TMPDIR/ops.txt\" | tr -d '\\r' >> \"$0.log\"\nexec \"" +
                   (meru::testing::binDir() / "merucadc").string() + "\" \"$@\"");
    }
    // A log that was never written reads as empty, which is how a test sees that no worker ran.
    std::string runLog() const { return meru::fs::readFile(home_->path() / "merucadc.log").value_or(""); }
    int countWork(CSG_Tree& tree) {
        // CountCSGWork adds to the engine's counter, so it starts from zero here; the engine's
        // previous count is lost.
        engine_->m_CSGWork = 0;
        tree.CountCSGWork();
        return engine_->m_CSGWork;
    }
    // CGAL's volume of the same Booleans of the same meshes, one operation after the other.
    std::optional<double> cgalVolume(int firstCode, const CCSGPolyhedron& a, const CCSGPolyhedron& b, int secondCode,
                                     const CCSGPolyhedron& c) {
        const auto tool = meru::testing::binDir() / "meru_cgalcheck";
        if (!std::filesystem::exists(tool)) return std::nullopt;
        const auto dir = home_->path();
        // Codes as the callers use them: 1 is a union, 3 a difference. The first result goes back
        // in as the first operand of the second run, so order matters for a difference.
        meru::fs::writeFileAtomic(dir / "ops1.txt",
                                  std::to_string(firstCode) + "\n" + meshText(a) + "\n" + meshText(b));
        auto first = meru::process::run(
            tool, {(dir / "ops1.txt").string(), "--weld", "1e-9", "--result", (dir / "cgal1.txt").string()});
        EXPECT_TRUE(first.status.exitedWith(0)) << first.err;
        const auto cgal1 = meru::fs::readFile(dir / "cgal1.txt").value_or("");
        meru::fs::writeFileAtomic(dir / "ops2.txt", std::to_string(secondCode) + "\n" + cgal1 + "\n" + meshText(c));
        auto second = meru::process::run(tool, {(dir / "ops2.txt").string(), "--weld", "1e-9"});
        EXPECT_TRUE(second.status.exitedWith(0)) << second.err;
        // If the tool prints no volume line, v stays NaN, and a NaN fails the caller's
        // EXPECT_NEAR.
        double v = NAN;
        std::sscanf(second.out.c_str(), "cgal_volume %lf", &v);
        return v;
    }

    TreeBuilder trees_;
};

TEST_F(CSGEvaluateTest, UnionThenDifferenceRunsTwiceAndIsCached) {
    useLoggingWorker();
    auto tree = trees_.tree("(A|B)-C");
    EXPECT_EQ(countWork(*tree), 2);
    // A failure clears this flag, so it is raised before evaluating and read afterwards.
    engine_->CSGValid(true);
    tree->EvaluateCSG();
    EXPECT_TRUE(engine_->CSGValid()) << allTraces();
    // The union must run first, since its mesh is the left operand of the difference.
    EXPECT_EQ(runLog(), "1\n3\n");
    const CCSGPolyhedron* result = tree->AsBuiltRoot()->Mesh();
    ASSERT_TRUE(result);
    EXPECT_FALSE(tree->ResultVertexPoints().empty());
    tree->UpdateVertexPoints();
    EXPECT_EQ(tree->VertexPoints().size(), tree->ResultVertexPoints().size());

    // The second evaluation finds the meshes in place: the log does not grow and no work is left
    // to count.
    tree->EvaluateCSG();
    EXPECT_EQ(runLog(), "1\n3\n");
    EXPECT_EQ(countWork(*tree), 0);
    EXPECT_TRUE(tempFolderEmpty());

    std::unique_ptr<CCSGPolyhedron> a(trees_.solid('A').CSGPolyhedron()), b(trees_.solid('B').CSGPolyhedron()),
        c(trees_.solid('C').CSGPolyhedron());
    const double ours = volume(*result);
    // A ∪ B = 8 + 8 - 1 * 1.5 * 1.5; C takes 0.5 * 2.5 * 0.6 over A and B and 0.2 * 2 * 0.6 over B only.
    EXPECT_NEAR(ours, 13.75 - 0.75 - 0.24, 1e-9);
    const auto cgal = cgalVolume(1, *a, *b, 3, *c);
    if (!cgal) GTEST_SKIP() << "meru_cgalcheck not built";
    EXPECT_NEAR(ours, *cgal, 1e-5 * std::fabs(*cgal));
}

// The same with the primitive solids' own meshes: two blocks joined, a cylinder drilled through.
TEST_F(CSGEvaluateTest, PrimitivesAgreeWithCGAL) {
    const Block a(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 4, 3, 2, 0, 1, 0);
    const Block b(2, 1, 0.5, 1, 0, 0, 0, 1, 0, 0, 0, 1, 4, 3, 2, 0, 2, 0);
    const Cylinder c(2.5, 2, -1, 0, 0, 1, 0.8, 5, 24, 1, 0, 3, 0);
    auto left = CSG_Tree::Combine(CSG_Tree_Node::UNION, a, b, 0, 10, 0);
    auto tree = CSG_Tree::Combine(CSG_Tree_Node::DIFFERENCE, *left, c, 0, 11, 0);
    engine_->CSGValid(true);
    tree->EvaluateCSG();
    ASSERT_TRUE(engine_->CSGValid()) << allTraces();
    std::unique_ptr<CCSGPolyhedron> ma(a.CSGPolyhedron()), mb(b.CSGPolyhedron()), mc(c.CSGPolyhedron());
    const double ours = volume(*tree->AsBuiltRoot()->Mesh());
    // A lower bound that needs no CGAL: 48 less the overlap of 6 and a generous 8 for the hole
    // gives 34. The true hole takes at most 0.64 pi * 2.5, about 5.03.
    EXPECT_GT(ours, 24 + 24 - 2 * 2 * 1.5 - 3.2 * 2.5);
    const auto cgal = cgalVolume(1, *ma, *mb, 3, *mc);
    if (!cgal) GTEST_SKIP() << "meru_cgalcheck not built";
    EXPECT_NEAR(ours, *cgal, 1e-5 * std::fabs(*cgal));
    EXPECT_TRUE(tempFolderEmpty());
}

// A block inside a ring (x from 1 to 2 and z from 0 to 1 turned about the z axis), just under
// its outer side and halfway between two corners of its planar faces' mesh, whose flat sides there
// fall 0.025 short of the ring: a difference takes the block away whole. A revolution is meshed to
// enclose its true surface where the tree removes it (the right side of an odd number of
// differences), and as its planar faces elsewhere.
TEST_F(CSGEvaluateTest, RemovedRevolutionTakesAwayAllItCovers) {
    // Nine degrees is half the angle between two mesh corners. The flat side there is 2 cos 9° =
    // 1.975 from the axis, so a block reaching 1.99 pokes through the planar mesh yet stays inside
    // the true radius of 2.
    const double a = 9 * 3.141592653589793 / 180;
    // d points outward from the axis, t along the ring, and up lifts the base to z = 0.2; with
    // height 0.6 the block ends at 0.8, inside the ring's 0 to 1.
    const CVec3 d(std::cos(a), std::sin(a), 0), t(-std::sin(a), std::cos(a), 0), up(0, 0, 0.2);
    const solidtest::Loop base = {d * 1.9 - t * 0.01 + up, d * 1.99 - t * 0.01 + up, d * 1.99 + t * 0.01 + up,
                                  d * 1.9 + t * 0.01 + up};
    const CBRepSimpleSolid block(solidtest::Profile({base}).get(), Direction(0, 0, 1, 0, -1, 0), 0.6, 0, 20, true,
                                 true);
    const CBRepSimpleSolid ring(solidtest::Profile({solidtest::RectangleXZ(1, 0, 2, 1)}).get(),
                                SAxis(0, 0, 0, 0, 0, 1, 0, -1, 0), 360, 0, 21, true, true);
    std::unique_ptr<CCSGPolyhedron> plain(ring.CSGPolyhedron()), removed(ring.CSGRemovedPolyhedron());
    const double blockVolume = 0.09 * 0.02 * 0.6;

    auto cut = CSG_Tree::Combine(CSG_Tree_Node::DIFFERENCE, block, ring, 0, 22, 0);
    engine_->CSGValid(true);
    cut->EvaluateCSG();
    ASSERT_TRUE(engine_->CSGValid()) << allTraces();
    // A difference that leaves nothing is still a valid result with a mesh to read, unlike a
    // failed one.
    EXPECT_NEAR(volume(*cut->AsBuiltRoot()->Mesh()), 0, 1e-12);
    EXPECT_EQ(volume(*cut->AsBuiltRoot()->Right()->Mesh()), volume(*removed));

    // The ring kept: its planar faces' mesh, which the block's outer end stands out of.
    auto kept = CSG_Tree::Combine(CSG_Tree_Node::DIFFERENCE, ring, block, 0, 23, 0);
    kept->EvaluateCSG();
    ASSERT_TRUE(engine_->CSGValid()) << allTraces();
    EXPECT_EQ(volume(*kept->AsBuiltRoot()->Left()->Mesh()), volume(*plain));
    // The part between 1.975 and 1.99 lies outside the planar mesh and removes nothing, about
    // 0.0146 * 0.02 * 0.6 = 0.000175, well above the 1e-6 margin.
    EXPECT_GT(volume(*kept->AsBuiltRoot()->Mesh()), volume(*plain) - blockVolume + 1e-6);

    // The tree that kept the ring, taken away in turn: the ring is removed again.
    auto twice = CSG_Tree::Combine(CSG_Tree_Node::DIFFERENCE, block, *kept, 0, 24, 0);
    twice->EvaluateCSG();
    ASSERT_TRUE(engine_->CSGValid()) << allTraces();
    // The ring now sits under one difference's right side, so the planar mesh it had in the kept
    // tree would be the wrong one here.
    EXPECT_EQ(volume(*twice->AsBuiltRoot()->Right()->Left()->Mesh()), volume(*removed));
    EXPECT_TRUE(tempFolderEmpty());
}

// Whichever way the worker fails, the tree must end invalid, without meshes at its operators, with
// a trace of the cause and with no temporary files left.
TEST_F(CSGEvaluateTest, FailingWorkersFailTheTree) {
    struct Case {
        const char* name;
        bool install;
        const char* script;
        const char* trace;
    } cases[] = {
        {"exits without a result", true, "exit 0", "RunMeshBoolean: worker ended without a result"},
        {"killed", true, "kill -9 $$", "RunMeshBoolean: worker ended without a result"},
        {"unreadable result", true, "printf '5\\r\\n1 2' > \"$TMPDIR/res.txt\"\nprintf 'CSG_FINISHED 0 0\\n' >&\"$1\"",
         "RunMeshBoolean: unreadable result"},
        {"missing program", false, "", "RunMeshBoolean: worker program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Traces from an earlier case could otherwise satisfy this one's check.
        traces_.clear();
        if (c.install) {
            useStandIn(c.script);
        } else {
            std::filesystem::remove(home_->path() / "merucadc");
            useEmptyHome();
        }
        // A fresh tree for each case, so no mesh from another case can be reused.
        auto tree = trees_.tree("(A|B)-C");
        engine_->CSGValid(true);
        tree->EvaluateCSG();
        EXPECT_FALSE(engine_->CSGValid());
        EXPECT_FALSE(tree->AsBuiltRoot()->Mesh());
        EXPECT_FALSE(tree->AsBuiltRoot()->Left()->Mesh());
        EXPECT_TRUE(tracedStart(c.trace)) << allTraces();
        EXPECT_TRUE(tempFolderEmpty());
    }
}

// A point has no surface to mesh. The box beside it still gets its mesh, but the union lacks an
// operand and no worker is started.
TEST_F(CSGEvaluateTest, LeafWithoutSurfaceGetsNoMesh) {
    useLoggingWorker();
    Point p(1, 1, 1, 0, 4, 0);
    auto tree = CSG_Tree::Combine(CSG_Tree_Node::UNION, trees_.solid('A'), p, 0, 9, 0);
    engine_->CSGValid(true);
    tree->EvaluateCSG();
    EXPECT_FALSE(engine_->CSGValid());
    EXPECT_TRUE(tree->AsBuiltRoot()->Left()->Mesh());
    EXPECT_FALSE(tree->AsBuiltRoot()->Right()->Mesh());
    EXPECT_EQ(runLog(), "");
}

// The host's progress dialog: cancels at the first progress message of the first run.
class CancelOnProgress : public CSGMessageWindow {
public:
    void OnCSGProgress(mriso::CSGRun& engine, int) override {
        if (cancel) engine.CSGAborted(true);
    }
    // Counts the run, then passes it on so the base class handling still takes place.
    void OnCSGFinished(mriso::CSGRun& engine) override {
        ++finished;
        CSGMessageWindow::OnCSGFinished(engine);
    }
    bool cancel = true;
    int finished = 0;
};

TEST_F(CSGEvaluateTest, CalculationOverThePartsWithAbort) {
    useLoggingWorker();
    Part* first = engine_->CurrentPart();
    first->m_cad->addEntity(trees_.tree("(A|B)-C"));
    Part* second = engine_->AddPart();
    second->m_cad->addEntity(trees_.tree("A&B"));
    second->m_tdb->addEntity(trees_.tree("A-C"));
    // The two counts are separate: three operators in the trees of both parts' m_cad, and one in
    // m_tdb.
    EXPECT_EQ(engine_->CSGWork(), 3);
    EXPECT_EQ(engine_->CSGWorkPlastor(), 1);

    CancelOnProgress window;
    engine_->MsgHWnd(&window);
    engine_->CSGCalculation();
    EXPECT_FALSE(engine_->CSGValid());
    EXPECT_TRUE(engine_->CSGAborted());
    EXPECT_EQ(runLog(), "1\n");  // the first run was cancelled; no other worker was started
    EXPECT_EQ(engine_->CSGWork(), 3);
    EXPECT_TRUE(tempFolderEmpty());

    window.cancel = false;
    // The same trees again, with no flag reset by the test: the calculation has to recover from
    // the abort by itself.
    engine_->CSGCalculation();
    EXPECT_TRUE(engine_->CSGValid()) << allTraces();
    // Three, not four: the cancelled run never reported a finish.
    EXPECT_EQ(window.finished, 3);
    EXPECT_EQ(engine_->CSGWork(), 0);
    EXPECT_EQ(engine_->CSGWorkPlastor(), 1);
    engine_->CSGCalculationPlastor();
    EXPECT_TRUE(engine_->CSGValid());
    EXPECT_EQ(engine_->CSGWorkPlastor(), 0);
    // The log spans all calculations: the cancelled 1, then 1 and 3 for the first part, 2 for the
    // second, and the last 3 from m_tdb.
    EXPECT_EQ(runLog(), "1\n1\n3\n2\n3\n");
    EXPECT_TRUE(tempFolderEmpty());
}

// Corners up to and including 0.001 apart become one point at their mean, so a gap of 0.0009 gives
// x = 0.00045. At 0.0011 they stay apart and the first point keeps x = 0.
TEST(CCSGMerger, WeldsCornersWithinAThousandth) {
    struct Case {
        double gap;
        size_t points;
        double firstX;
    } cases[] = {{0.0009, 3, 0.00045}, {0.001, 3, 0.0005}, {0.0011, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        std::vector<CCSGTriangle> triangles;
        triangles.emplace_back(CCSGPoint(0, 0, 0), CCSGPoint(1, 0, 0), CCSGPoint(0, 1, 0));
        triangles.emplace_back(CCSGPoint(c.gap, 0, 0), CCSGPoint(0, 1, 0), CCSGPoint(1, 0, 0));
        CCSGMerger merger;
        merger.Merge(triangles);
        std::vector<CBRepPoint> points;
        merger.Output(points);
        ASSERT_EQ(points.size(), c.points);
        EXPECT_NEAR(points[0].X(), c.firstX, 1e-15);
    }
}

// The nearest entry wins, also when it lies in a neighbouring cell of the search grid and an
// earlier entry is farther away.
TEST(CCSGMerger, NearestEntryWins) {
    std::vector<CCSGTriangle> triangles;
    // The first two corners are 0.0018 apart and stay separate. The third is 0.0010 from the first
    // and 0.0008 from the second, so it joins the second, whose mean becomes (0.0018 + 0.0010) / 2
    // = 0.0014.
    triangles.emplace_back(CCSGPoint(0, 0, 0), CCSGPoint(0.0018, 0, 0), CCSGPoint(0.0010, 0, 0));
    CCSGMerger merger;
    merger.Merge(triangles);
    std::vector<CBRepPoint> points;
    merger.Output(points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[1].X(), 0.0014, 1e-15);
}

}  // namespace
