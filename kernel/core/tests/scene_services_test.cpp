// Scene services without drawing: visibility, selection, deleting groups, transforms, picked
// faces and points, the CSG dump and the NURBS error texts.
#include <GL/glu.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CBRepNURBSCurve.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CBRepSimplePolygon.h"
#include "CBRepSimpleSolid.h"
#include "CCSGPolyhedron.h"
#include "CCSGTriangle.h"
#include "CMat4.h"
#include "CSG_Tree.h"
#include "NURBSErrors.h"
#include "kernel_fixture.h"
#include "meru/fs.h"

namespace {

// Sums the triple product a · (b × c) over the triangles. Each is six times the signed volume of
// the tetrahedron from the origin to that triangle, hence the division by 6. For a closed mesh the
// position of the origin cancels out, and the result is positive only if the triangles are wound
// outward: a 4 x 4 x 4 block gives 64.
double volume(const CCSGPolyhedron& m) {
    double v = 0;
    for (const CCSGTriangle& t : m.Triangles()) v += t.Vertex(0).Dot(t.Vertex(1).Cross(t.Vertex(2)));
    return v / 6;
}

// Fixture whose tests address the four points by index: ids_[i] is the point created at x = i + 1,
// and the vectors of selection() and visibility() follow the same order.
class SceneServices : public KernelTest {
protected:
    // Points 1 (root), groups G = {2, C = {3}}, O = {4}: ids in ids_, groups in g_, c_, o_.
    void buildGroups() {
        ids_.push_back(point(1, 0, 0));
        g_ = engine_->CREATE_GROUP();
        ids_.push_back(point(2, 0, 0));
        c_ = engine_->CREATE_GROUP();
        ids_.push_back(point(3, 0, 0));
        // Closes C, then G. Both are needed so that the next group becomes a sibling of G under
        // the root; otherwise operations on G would reach point 4 as well.
        engine_->CLOSE_GROUP();
        engine_->CLOSE_GROUP();
        o_ = engine_->CREATE_GROUP();
        ids_.push_back(point(4, 0, 0));
        engine_->CLOSE_GROUP();
    }
    // Looks every point up again and dereferences it, so all four must still be in the database;
    // the deletion test uses findEntity instead.
    std::vector<bool> selection() {
        std::vector<bool> s;
        for (int id : ids_) s.push_back(entity<BasisPrimitiv>(id)->Selected());
        return s;
    }
    std::vector<bool> visibility() {
        std::vector<bool> s;
        for (int id : ids_) s.push_back(entity<BasisPrimitiv>(id)->Visible());
        return s;
    }
    int squareSurface(double size) {
        const CVec3 c[] = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}};
        int lines[4];
        for (int i = 0; i < 4; ++i) lines[i] = line(c[i], c[(i + 1) % 4]);
        return engine_->APS_GEN(engine_->CTR_GEN(4, lines, 0, true), 0, nullptr, 0);
    }
    int box(double size, double depth, int cad = 0) {
        return engine_->SLD_EXTRUSION(squareSurface(size), engine_->DIR_COMPONENT(0, 0, 1, 0), depth, cad);
    }
    // An axis-parallel block with its corner at the given point; d runs along z.
    int block(const CVec3& at, double w, double h, double d, int cad) {
        return engine_->BLK_GEN(w, h, d, system(at, CVec3(1, 0, 0), CVec3(0, 0, 1)), cad);
    }

    std::vector<int> ids_;
    int g_ = 0, c_ = 0, o_ = 0;
};

TEST_F(SceneServices, SelectingEntitiesAndGroups) {
    buildGroups();
    using V = std::vector<bool>;
    engine_->SelectEntity(g_, true);  // the group and its sub-group, nothing else
    EXPECT_EQ(selection(), (V{false, true, true, false}));
    engine_->SelectEntity(ids_[3], true);
    EXPECT_EQ(selection(), (V{false, true, true, true}));
    engine_->SelectEntity(c_, false);
    EXPECT_EQ(selection(), (V{false, true, false, true}));

    engine_->ToggleAll(false);  // each flag on its own
    EXPECT_EQ(selection(), (V{true, false, true, false}));
    engine_->ToggleEntitySelection(ids_[0]);
    // Coming from {true, false, true, false}, the first point has just gone off; toggling G flips
    // its members separately, so point 2 goes on and point 3 off.
    engine_->ToggleEntitySelection(g_);
    EXPECT_EQ(selection(), (V{false, true, false, false}));
    engine_->SelectAll(true);
    EXPECT_EQ(selection(), (V{true, true, true, true}));
    engine_->SelectAll(false);
    EXPECT_EQ(selection(), (V{false, false, false, false}));

    // Unknown ids must leave a trace and change no flag. Everything was deselected just before, so
    // a stray selection would show.
    engine_->SelectEntity(4711, true);
    engine_->ToggleEntitySelection(4712);
    EXPECT_TRUE(traced("SelectEntity: entity 4711 not found in TDB")) << allTraces();
    EXPECT_TRUE(traced("ToggleEntitySelection: entity 4712 not found in TDB"));
    EXPECT_EQ(selection(), (V{false, false, false, false}));
}

TEST_F(SceneServices, ShowingAndHiding) {
    buildGroups();
    engine_->HideEntity(ids_[1]);
    EXPECT_EQ(visibility(), (std::vector<bool>{true, false, true, true}));
    engine_->ShowEntity(ids_[1]);
    EXPECT_EQ(visibility(), (std::vector<bool>{true, true, true, true}));
    // Hiding a sub-group clears its own flag and must not reach up to its parent.
    engine_->HideGroup(c_);
    EXPECT_FALSE(part().m_tdb->findGroup(c_)->Visible());
    EXPECT_TRUE(part().m_tdb->findGroup(g_)->Visible());
    engine_->ShowGroup(c_);
    EXPECT_TRUE(part().m_tdb->findGroup(c_)->Visible());

    const struct {
        void (CMRISO13584::*op)(int);
        const char* trace;
    } unknown[] = {
        {&CMRISO13584::ShowEntity, "ShowEntity: entity 999 not found in TDB"},
        {&CMRISO13584::HideEntity, "HideEntity: entity 999 not found in TDB"},
        {&CMRISO13584::ShowGroup, "ShowGroup: group 999 not found in TDB"},
        {&CMRISO13584::HideGroup, "HideGroup: group 999 not found in TDB"},
        {&CMRISO13584::DeleteGroup, "DeleteGroup: group 999 not found in TDB"},
    };
    // The raw pointer from get() is needed because unique_ptr has no ->* operator for calling
    // through a pointer to member.
    for (const auto& u : unknown) {
        (engine_.get()->*u.op)(999);
        EXPECT_TRUE(traced(u.trace)) << u.trace;
    }
}

TEST_F(SceneServices, DeletingAGroupTakesItsSubtreeButNeverAnOpenGroup) {
    buildGroups();
    TDB& tdb = *part().m_tdb;
    // Reopened, the sub-group is on the open-group stack: neither it nor its parent may go.
    engine_->REOPEN_GRP(c_);
    // C is refused because it is open itself, G because deleting it would take C along, and the
    // root because it encloses both. The count of 4 afterwards shows that no refusal removed
    // anything on the way.
    for (int id : {c_, g_, TDB::kRootGroupId}) {
        engine_->DeleteGroup(id);
        EXPECT_TRUE(traced("DeleteGroup: group " + std::to_string(id) + " is open")) << id;
    }
    EXPECT_NE(tdb.findGroup(c_), nullptr);
    EXPECT_EQ(tdb.entityCount(), 4);

    // With C closed again, no group in G's subtree is open and the same call on G succeeds. Points
    // 2 and 3 go with it, leaving points 1 and 4.
    engine_->CLOSE_GROUP();
    engine_->DeleteGroup(g_);
    EXPECT_EQ(tdb.findGroup(g_), nullptr);
    EXPECT_EQ(tdb.findGroup(c_), nullptr);
    EXPECT_EQ(tdb.findEntity(ids_[1]), nullptr);
    EXPECT_EQ(tdb.findEntity(ids_[2]), nullptr);
    EXPECT_EQ(tdb.entityCount(), 2);
    // New entities still go to the (root) open group.
    const int p = point(5, 0, 0);
    EXPECT_EQ(tdb.rootGroup()->findEntity(p), tdb.findEntity(p));
}

TEST_F(SceneServices, TransformsOfEntitiesAndGroups) {
    buildGroups();
    CMat4 shift;
    shift.identity();
    // M takes row and column, and column 3 holds the translation, so this matrix moves by 10 along
    // x: the point at x = 1 goes to 11.
    shift.M(0, 3) = 10;
    engine_->Transform(ids_[0], shift);
    EXPECT_NEAR(position(ids_[0]).x, 11, 1e-9);
    engine_->Transform(g_, shift);  // the group's entities and its sub-group's
    EXPECT_NEAR(position(ids_[1]).x, 12, 1e-9);
    EXPECT_NEAR(position(ids_[2]).x, 13, 1e-9);
    EXPECT_NEAR(position(ids_[3]).x, 4, 1e-9);
    engine_->Transform(999, shift);  // nothing
    EXPECT_NEAR(position(ids_[3]).x, 4, 1e-9);

    // Checked on the placement matrix of the group, whereas Transform with a group id is checked
    // above on the positions of its points.
    engine_->SetGroupTransform(o_, shift);
    EXPECT_EQ(part().m_tdb->findGroup(o_)->Placement().M(0, 3), 10);

    const int solid = box(1, 2);
    ASSERT_NE(solid, 0);
    engine_->Transform(solid, shift);
    EXPECT_EQ(engine_->Transformation(solid).M(0, 3), 10);
    const int l = line(CVec3(0, 0, 0), CVec3(1, 0, 0));
    // Two ways to have no transformation: the line exists but is of the wrong type, and 999 does
    // not exist. Both return the identity, and only the trace tells them apart.
    for (int id : {l, 999}) {
        const CMat4 m = engine_->Transformation(id);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_EQ(m.M(r, c), r == c ? 1 : 0);
    }
    EXPECT_TRUE(traced("Transformation: entity " + std::to_string(l) + " has wrong type"));
    EXPECT_TRUE(traced("Transformation: entity 999 not found in TDB"));
}

TEST_F(SceneServices, PlanarFacesAndTheirParameters) {
    const auto* solid = entity<CBRepSimpleSolid>(box(1, 2));
    ASSERT_NE(solid, nullptr);
    // A side face (kind 6; the square's corners give degenerate sides too): its plane; no axis,
    // no radius.
    CBRepSurface* side = nullptr;
    // Keeps the first polygon that yields a plane; a degenerate side fails PlaneParams and is
    // passed over.
    for (const auto& f : solid->PlanarFaces()) {
        CBRepPoint at, normal;
        if (!side && dynamic_cast<CBRepSimplePolygon*>(f.get()) && f->PlaneParams(at, normal)) side = f.get();
    }
    ASSERT_NE(side, nullptr);
    // A void pointer carries no type, so the kind number passed beside it must match the object.
    // The conversion starts from the concrete class because a base class address may differ from
    // it.
    void* face = static_cast<CBRepSimplePolygon*>(side);
    double p[3], n[3];
    EXPECT_TRUE(engine_->PlaneParams(6, face, p[0], p[1], p[2], n[0], n[1], n[2]));
    // The extrusion runs along z, so the normal of a side has no z part and its x and y parts
    // alone make up unit length.
    EXPECT_NEAR(n[2], 0, 1e-12);
    EXPECT_NEAR(std::hypot(n[0], n[1]), 1, 1e-9);
    // The value 7 is a marker: it tells outputs left alone from outputs set to zero. Kind 6 leaves
    // them alone, while kind 0 below clears them.
    double a[6] = {7, 7, 7, 7, 7, 7}, r = 7;
    EXPECT_FALSE(engine_->AxisParams(6, face, a[0], a[1], a[2], a[3], a[4], a[5]));
    for (double v : a) EXPECT_EQ(v, 7);  // left as they were
    EXPECT_FALSE(engine_->AxisParams(0, face, a[0], a[1], a[2], a[3], a[4], a[5]));
    for (double v : a) EXPECT_EQ(v, 0);
    EXPECT_FALSE(engine_->Radius(6, face, r));
    EXPECT_EQ(r, 7);
    EXPECT_FALSE(engine_->PlaneParams(2, face, p[0], p[1], p[2], n[0], n[1], n[2]));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i] + n[i], 0);

    engine_->SelectFace(6, face, true);
    EXPECT_TRUE(side->Selected());
    // For kind 6 the tree id of 0 is enough: the call clears the flag of the picked face itself.
    engine_->SelectCoplanarFaces(6, face, 0, false);
    EXPECT_FALSE(side->Selected());
    engine_->SelectFace(4, face, true);  // no face kind
    EXPECT_FALSE(side->Selected());
}

TEST_F(SceneServices, CylindricalNurbsFaceGivesAxisAndRadius) {
    // The temporary vector lives until the end of the full expression, so its data pointer is
    // valid throughout the CTR_GEN call.
    const int disc = engine_->APS_GEN(engine_->CTR_GEN(1, std::vector<int>{circle(CVec3(0, 0, 0), 2)}.data(), 0, true),
                                      0, nullptr, 0);
    const auto* solid =
        entity<CBRepSimpleSolid>(engine_->SLD_EXTRUSION(disc, engine_->DIR_COMPONENT(0, 0, 1, 0), 3, 0));
    ASSERT_NE(solid, nullptr);
    int curved = 0;
    for (const auto& f : solid->NURBSFaces()) {
        void* face = dynamic_cast<CBRepNURBSTrimmedSurface*>(f.get());
        double r = 0, a[6] = {};
        // Faces without a radius, such as the flat ends, are skipped here; only curved ones go on
        // to the checks.
        if (!engine_->Radius(3, face, r)) continue;
        ++curved;
        EXPECT_NEAR(r, 2, 1e-9);
        if (engine_->AxisParams(3, face, a[0], a[1], a[2], a[3], a[4], a[5])) {
            // The axis must pass through x = y = 0 and run along z. Comparing the absolute z part
            // with the whole length accepts either sense of direction.
            EXPECT_NEAR(std::hypot(a[0], a[1]), 0, 1e-9);
            EXPECT_NEAR(std::fabs(a[5]), std::hypot(a[3], a[4], a[5]), 1e-9);
        }
        engine_->SelectFace(3, face, true);
        EXPECT_TRUE(f->Selected());
    }
    // Without this the loop could pass with no face checked. The number is left open above one
    // because the mantle may consist of several faces.
    EXPECT_GE(curved, 1);
}

TEST_F(SceneServices, VertexPoints) {
    CBRepPoint p(1, 2, 3);
    double x = 0, y = 0, z = 0;
    EXPECT_TRUE(engine_->PointCoords(&p, x, y, z));
    EXPECT_EQ(CVec3(x, y, z), CVec3(1, 2, 3));
    engine_->SelectPoint(&p, true);
    EXPECT_TRUE(p.Selected());
    // A null point is ignored by the selection, and PointCoords returns false with the earlier
    // coordinates untouched.
    engine_->SelectPoint(nullptr, true);
    EXPECT_FALSE(engine_->PointCoords(nullptr, x, y, z));
    EXPECT_EQ(CVec3(x, y, z), CVec3(1, 2, 3));
}

TEST_F(SceneServices, NurbsErrorTextsNameTheCurveOrTheFace) {
    const auto* solid = entity<CBRepSimpleSolid>(box(1, 1));
    ASSERT_NE(solid, nullptr);
    auto* face = dynamic_cast<CBRepNURBSTrimmedSurface*>(solid->NURBSFaces().front().get());
    ASSERT_NE(face, nullptr);
    CBRepNURBSCurve curve(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), 1);
    // The text comes from GLU itself, so the test does not depend on the wording of the installed
    // library.
    const std::string text = reinterpret_cast<const char*>(gluErrorString(GLU_NURBS_ERROR4));
    char expected[2][200];
    std::snprintf(expected[0], sizeof expected[0], "surface: %6d %6d %s", face->SerialNumber(), face->SourceId(),
                  text.c_str());
    std::snprintf(expected[1], sizeof expected[1], "curve  : %6d %s", curve.SerialNumber(), text.c_str());

    // Four reports follow, and exactly two may be traced. With only the face set the surface text
    // appears; with a curve set too, the curve text replaces it; with the curve but no face,
    // nothing appears.
    CMRISO13584::m_currentNURBSSurface = face;
    mriso::ReportNURBSError(GLU_NURBS_ERROR4);  // not logging render errors: silent
    CMRISO13584::m_logRenderErrors = true;
    mriso::ReportNURBSError(GLU_NURBS_ERROR4);
    CMRISO13584::m_currentNURBSCurve = &curve;
    mriso::ReportNURBSError(GLU_NURBS_ERROR4);
    CMRISO13584::m_currentNURBSSurface = nullptr;  // no face: silent
    mriso::ReportNURBSError(GLU_NURBS_ERROR4);
    // These members are static and outlive the test, while the curve is a local object; left set,
    // the pointer would dangle.
    CMRISO13584::m_currentNURBSCurve = nullptr;
    CMRISO13584::m_logRenderErrors = false;

    // Compares whole lines and counts them, so an extra line from one of the silent calls would
    // fail as well as a missing one.
    const auto count = [&](const char* t) { return std::count(traces_.begin(), traces_.end(), std::string(t)); };
    EXPECT_EQ(count(expected[0]), 1) << allTraces();
    EXPECT_EQ(count(expected[1]), 1) << allTraces();
}

// The dump runs the mesh Booleans through the worker.
TEST_F(SceneServices, CsgDumpListsTheNodesAndWritesTheirMeshes) {
    auto folder = meru::fs::RunFolder::create("merudump");
    ASSERT_TRUE(folder);
    const char* previous = std::getenv("MERU_DEBUG_DIR");
    // Copied before setenv, which may invalidate the pointer that getenv returned; afterwards the
    // pointer serves only to tell whether the variable was set.
    const std::string saved = previous ? previous : "";
    setenv("MERU_DEBUG_DIR", folder->path().c_str(), 1);

    const int a = block(CVec3(0, 0, 0), 4, 4, 4, 0);
    // Spans 1..3 in x and y and 1..9 in z, so it sticks out of the top of the first block and
    // shares only z 1..4 with it. The third block touches neither.
    const int b = block(CVec3(1, 1, 1), 2, 2, 8, 0);
    const int c = block(CVec3(-3, -3, 0), 1, 1, 1, 0);
    const int tree = engine_->DIFFERENCE_SLD(engine_->UNION_SLD(a, c, 0), b, 1);
    ASSERT_NE(tree, 0);
    engine_->DumpCSGTrees();
    engine_->DumpCSGTrees();  // numbered from 1 again, files replaced

    // Restored before the files are read, so that a failing ASSERT below, which leaves the test at
    // once, cannot leave the variable changed.
    if (previous)
        setenv("MERU_DEBUG_DIR", saved.c_str(), 1);
    else
        unsetenv("MERU_DEBUG_DIR");

    const auto dump = meru::fs::readFile(folder->path() / "csgdump.txt");
    ASSERT_TRUE(dump);
    // Nodes are numbered parent first, then left and right subtree, with four spaces of indent per
    // level. The same numbers name the mesh files.
    EXPECT_EQ(*dump,
              "1 DIFFERENCE\n"
              "    2 UNION\n"
              "        3 PRIMITIV\n"
              "        4 PRIMITIV\n"
              "    5 PRIMITIV\n");
    // In node order: the difference 65 - 12 = 53, the union 64 + 1 = 65, then the single blocks
    // 64, 1 and 2 * 2 * 8 = 32.
    const double volumes[] = {64 + 1 - 2 * 2 * 3, 65, 64, 1, 32};
    for (int i = 1; i <= 5; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "csgpoly%04d.txt", i);
        std::ifstream in(folder->path() / name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        CCSGPolyhedron mesh;
        std::string error;
        ASSERT_TRUE(ReadPolyhedronText(in, mesh, error)) << name << ": " << error;
        EXPECT_NEAR(volume(mesh), volumes[i - 1], 1e-6) << name;
    }
    // Five nodes give five files; had the second dump gone on counting, its first file would be
    // number 6.
    EXPECT_FALSE(std::filesystem::exists(folder->path() / "csgpoly0006.txt"));
}

// A debug folder that cannot be made (a file stands in its way) costs the dump, nothing else.
TEST_F(SceneServices, CsgDumpIntoAFolderThatCannotBeWrittenIsReported) {
    auto folder = meru::fs::RunFolder::create("merudump");
    ASSERT_TRUE(folder);
    const auto blocker = folder->path() / "file";
    ASSERT_TRUE(meru::fs::writeFileAtomic(blocker, "x"));
    const char* previous = std::getenv("MERU_DEBUG_DIR");
    const std::string saved = previous ? previous : "";
    // A path below a regular file cannot become a folder whatever the user's permissions, so the
    // failure also occurs when the test runs as root.
    setenv("MERU_DEBUG_DIR", (blocker / "dump").c_str(), 1);

    const int a = block(CVec3(0, 0, 0), 4, 4, 4, 0);
    const int b = block(CVec3(1, 1, 1), 2, 2, 8, 0);
    ASSERT_NE(engine_->DIFFERENCE_SLD(a, b, 1), 0);
    engine_->DumpCSGTrees();

    if (previous)
        setenv("MERU_DEBUG_DIR", saved.c_str(), 1);
    else
        unsetenv("MERU_DEBUG_DIR");
    EXPECT_FALSE(std::filesystem::exists(blocker / "dump"));
    EXPECT_EQ(meru::fs::readFile(blocker), "x");
    EXPECT_NE(allTraces().find("csgdump.txt cannot be written"), std::string::npos) << allTraces();
}

// Kind 7: the triangles of the tree's result mesh in the picked triangle's plane.
TEST_F(SceneServices, CoplanarTrianglesOfTheResultMesh) {
    const int a = block(CVec3(0, 0, 0), 4, 4, 4, 0);
    // Cuts a pocket from z = 2 up through the top, which leaves the top face a square ring that
    // takes several triangles.
    const int b = block(CVec3(1, 1, 2), 2, 2, 8, 0);
    const int id = engine_->DIFFERENCE_SLD(a, b, 0);
    auto* tree = entity<CSG_Tree>(id);
    ASSERT_NE(tree, nullptr);
    CCSGPolyhedron* mesh = tree->AsBuiltRoot()->Evaluate();
    ASSERT_NE(mesh, nullptr);
    // Needs both the height and the upward normal: the pocket's floor also faces up but lies at z
    // = 2.
    auto onTop = [](CCSGTriangle& t) {
        CBRepPoint p, n;
        return t.PlaneParams(p, n) && std::fabs(p.Z() - 4) < 1e-9 && n.Z() > 0.999;
    };
    CCSGTriangle* picked = nullptr;
    size_t top = 0;
    for (CCSGTriangle& t : mesh->Triangles())
        if (onTop(t)) ++top, picked = &t;
    ASSERT_NE(picked, nullptr);
    ASSERT_GE(top, 2u);

    engine_->SelectCoplanarFaces(7, picked, id, true);
    // Tests every triangle both ways: those on top must be selected and the others must not. The
    // flags are read from the mesh fetched above, so the service has to mark that same mesh.
    for (CCSGTriangle& t : mesh->Triangles()) EXPECT_EQ(t.Selected(), onTop(t));
    engine_->SelectCoplanarFaces(7, picked, id + 1000, false);  // no tree: nothing
    EXPECT_TRUE(picked->Selected());
    // SelectFace gets no tree id: the triangle pointer alone is enough to change its flag.
    engine_->SelectFace(7, picked, false);
    EXPECT_FALSE(picked->Selected());
}

}  // namespace
