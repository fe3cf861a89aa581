// Drawing the scene, checked by OpenGL picking in an off-screen context: the name quadruples of
// groups, entities, faces and vertex points, and what the picked objects are.
#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <map>
#include <set>

#include "CBRepSimpleSolid.h"
#include "CBRepSurface.h"
#include "PickHandles.h"
#include "kernel_fixture.h"
#include "meru/testing/support.h"

namespace {

using Quad = std::array<GLuint, 4>;
using Hit = std::vector<GLuint>;  // the whole name stack of one hit

class ScenePicking : public meru::testing::OffscreenGLTest {
protected:
    void SetUp() override {
        OffscreenGLTest::SetUp();
        CMRISO13584::m_SenseEval = SENSE_TRUE_IS_CW;
        engine_ = std::make_unique<CMRISO13584>();
    }
    void TearDown() override {
        engine_.reset();
        OffscreenGLTest::TearDown();
    }
    CMRISO13584& e() { return *engine_; }
    int line(double x0, double y0, double x1, double y1) {
        return e().LIN_2_PNT(e().PNT_CARTESIAN_ABSOLUTE(x0, y0, 0, 0), e().PNT_CARTESIAN_ABSOLUTE(x1, y1, 0, 0), 0);
    }
    // The extrusion of the square 0..size in x and y by depth along z.
    int box(double size, double depth, int cad = 0) {
        int lines[4] = {line(0, 0, size, 0), line(size, 0, size, size), line(size, size, 0, size), line(0, size, 0, 0)};
        const int s = e().APS_GEN(e().CTR_GEN(4, lines, 0, true), 0, nullptr, 0);
        return e().SLD_EXTRUSION(s, e().DIR_COMPONENT(0, 0, 1, 0), depth, cad);
    }

    // Draws the scene in selection mode, looking down the z axis at the cube -1..1; with a pick
    // point (window coordinates) only a 3 x 3 pixel region around it counts.
    std::vector<Hit> pick(bool currentOnly = false, const double* at = nullptr) {
        static GLuint buffer[1 << 16];
        glSelectBuffer(static_cast<GLsizei>(std::size(buffer)), buffer);
        glRenderMode(GL_SELECT);
        glInitNames();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (at) {
            GLint viewport[4] = {0, 0, width_, height_};
            gluPickMatrix(at[0], at[1], 3, 3, viewport);
        }
        glOrtho(-1, 1, -1, 1, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        e().Draw(currentOnly);
        const GLint hits = glRenderMode(GL_RENDER);
        EXPECT_GE(hits, 0) << "selection buffer overflow";
        std::vector<Hit> out;
        const GLuint* p = buffer;
        for (GLint h = 0; h < hits; ++h) {
            out.emplace_back(p + 3, p + 3 + p[0]);
            p += 3 + p[0];
        }
        return out;
    }
    // The innermost quadruple of every hit.
    static std::vector<Quad> innermost(const std::vector<Hit>& hits) {
        std::vector<Quad> out;
        for (const Hit& h : hits) {
            EXPECT_EQ(h.size() % 4, 0u);
            if (h.size() >= 4) out.push_back({h[h.size() - 4], h[h.size() - 3], h[h.size() - 2], h[h.size() - 1]});
        }
        return out;
    }
    // Hides the construction geometry of the current part (points, lines, contours, surfaces ...).
    void hideConstruction() {
        e().CurrentPart()->m_tdb->rootGroup()->forEachEntity([](BasisPrimitiv& x) {
            if (x.Type() < TYPE_SOLID) x.SetVisible(false);
        });
    }
    std::set<int> pickedEntities(bool currentOnly = false) {
        std::set<int> ids;
        for (const Hit& h : pick(currentOnly))
            for (size_t i = 0; i + 3 < h.size(); i += 4)
                if (h[i] == 1 && h[i + 1] == 2) ids.insert(static_cast<int>(h[i + 2]));
        return ids;
    }

    std::unique_ptr<CMRISO13584> engine_;
};

TEST_F(ScenePicking, NamesOfGroupsEntitiesFacesAndVertexPoints) {
    struct Case {
        int surfaceModel;
        std::set<GLuint> faceKinds;
    };
    for (const Case& c : {Case{0, {5, 6}}, Case{1, {3}}}) {
        SCOPED_TRACE(c.surfaceModel);
        engine_.reset();
        engine_ = std::make_unique<CMRISO13584>();
        const int group = e().CREATE_GROUP();
        const int id = box(1, 2);
        e().CLOSE_GROUP();
        hideConstruction();
        auto* solid = dynamic_cast<CBRepSimpleSolid*>(e().CurrentPart()->m_tdb->findEntity(id));
        ASSERT_NE(solid, nullptr);
        e().TDBDraw(true);
        e().SurfaceModel(c.surfaceModel);
        e().DrawVertexPoints(true);
        e().UpdateVertexPoints(false);
        ASSERT_FALSE(solid->VertexPoints().empty());
        e().UpdateBoundingBox();

        std::set<GLuint> kinds;
        int faces = 0, points = 0;
        const Hit prefix = {1, 5, TDB::kRootGroupId, 0, 1, 5, static_cast<GLuint>(group), 0};
        for (const Hit& h : pick()) {
            ASSERT_GE(h.size(), prefix.size());
            EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), h.begin()));  // the groups around all
            const Quad q = innermost({h}).front();
            if (q[1] == 2) {
                EXPECT_EQ(q, (Quad{1, 2, static_cast<GLuint>(id), 0}));  // the solid's own lines
            } else if (q[1] == 3) {
                ++faces;
                kinds.insert(q[2]);
                EXPECT_EQ(h.size(), prefix.size() + 8);  // inside the solid's names
                EXPECT_EQ(h[prefix.size() + 2], static_cast<GLuint>(id));
                EXPECT_NE(mriso::PickHandles::objectOf(q[3]), nullptr);
            } else if (q[1] == 4) {
                ++points;
                EXPECT_EQ(mriso::PickHandles::objectOf(q[3]),
                          static_cast<const void*>(static_cast<BasisPrimitiv*>(solid)));
                const void* point = mriso::PickHandles::objectOf(q[2]);
                const auto& vps = solid->VertexPoints();
                EXPECT_TRUE(std::any_of(vps.begin(), vps.end(), [&](const CBRepPoint& p) { return &p == point; }));
                double x = -1, y = -1, z = -1;
                EXPECT_TRUE(e().PointCoords(const_cast<void*>(point), x, y, z));
                EXPECT_TRUE(x == 0 || x == 1) << x;
                EXPECT_TRUE(z == 0 || z == 2) << z;
            } else {
                ADD_FAILURE() << "unexpected names " << q[0] << " " << q[1] << " " << q[2] << " " << q[3];
            }
        }
        EXPECT_GT(faces, 0);
        EXPECT_GT(points, 0);
        EXPECT_EQ(kinds, c.faceKinds);

        // Looking at the middle of the square: the top and bottom faces, and what the services
        // make of them.
        const double centre[2] = {width_ / 2.0, height_ / 2.0};
        int flatFaces = 0;
        for (const Quad& q : innermost(pick(false, centre))) {
            if (q[1] != 3) continue;
            ++flatFaces;
            void* face = const_cast<void*>(mriso::PickHandles::objectOf(q[3]));
            double p[3], n[3];
            ASSERT_TRUE(e().PlaneParams(static_cast<int>(q[2]), face, p[0], p[1], p[2], n[0], n[1], n[2]));
            EXPECT_NEAR(std::fabs(n[2]), std::hypot(n[0], n[1], n[2]), 1e-9);  // along z
            EXPECT_NEAR(p[2], n[2] > 0 ? 2 : 0, 1e-9);
            e().SelectFace(static_cast<int>(q[2]), face, true);
        }
        EXPECT_EQ(flatFaces, 2);
        const auto& faceList = c.surfaceModel == 0 ? solid->PlanarFaces() : solid->NURBSFaces();
        EXPECT_EQ(std::count_if(faceList.begin(), faceList.end(), [](const auto& f) { return f->Selected(); }), 2);
    }
}

TEST_F(ScenePicking, DrawnScaledIntoTheUnitCube) {
    const int id = box(10, 40);
    e().TDBDraw(true);
    e().UpdateBoundingBox();  // scale 2/40: the square spans -0.25..0.25 in x and y
    ASSERT_NE(id, 0);
    const auto hitsAt = [&](double ndcX, double ndcY) {
        const double at[2] = {(ndcX + 1) * width_ / 2, (ndcY + 1) * height_ / 2};
        return !pick(false, at).empty();
    };
    EXPECT_TRUE(hitsAt(0, 0));
    EXPECT_TRUE(hitsAt(0.2, -0.2));
    EXPECT_FALSE(hitsAt(0.3, 0));
    EXPECT_FALSE(hitsAt(0, -0.3));
}

TEST_F(ScenePicking, DatabasesPartsAndTheStateLeftBehind) {
    const int tdbBox = box(1, 1, 0);
    const int cadBox = box(1, 1, 1);
    hideConstruction();
    e().UpdateBoundingBox();
    e().TDBDraw(false);
    e().CADDraw(true);
    EXPECT_EQ(pickedEntities(), (std::set<int>{cadBox}));
    e().TDBDraw(true);
    e().CADDraw(false);
    EXPECT_EQ(pickedEntities(), (std::set<int>{tdbBox}));

    // Only the current part, or all of them.
    e().AddPart();
    e().TDBDraw(true);
    const int other = box(1, 1, 0);
    hideConstruction();
    EXPECT_EQ(pickedEntities(true), (std::set<int>{other}));
    EXPECT_EQ(pickedEntities(false), (std::set<int>{tdbBox, other}));

    // The matrix stacks and enable bits are as before; the display-list marks are cleared.
    GLint depth[2];
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth[0]);
    e().RegenDisplayLists(true);
    e().RegenOtherDisplayLists(true);
    CMRISO13584::m_logRenderErrors = true;
    e().Draw(false);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth[1]);
    EXPECT_EQ(depth[0], depth[1]);
    EXPECT_FALSE(glIsEnabled(GL_AUTO_NORMAL));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_FALSE(e().RegenDisplayLists());
    EXPECT_TRUE(e().RegenOtherDisplayLists());
    EXPECT_FALSE(CMRISO13584::m_logRenderErrors);
    e().UseOtherDisplayLists(true);
    e().RegenDisplayLists(true);
    e().Draw(false);
    EXPECT_TRUE(e().RegenDisplayLists());
    EXPECT_FALSE(e().RegenOtherDisplayLists());
}

// The table of pick handles lives as long as a facade does: it is emptied with the last one, so
// a long session that replaces its facade does not keep a handle for every object ever drawn.
TEST_F(ScenePicking, PickHandlesGoWithTheLastFacade) {
    box(1, 1, 0);
    e().TDBDraw(true);
    e().UpdateBoundingBox();
    ASSERT_FALSE(pick().empty());
    const std::size_t drawn = mriso::PickHandles::size();
    EXPECT_GT(drawn, 0u);
    { CMRISO13584 second; }
    EXPECT_EQ(mriso::PickHandles::size(), drawn) << "the first facade's display lists still name its objects";
    engine_.reset();
    EXPECT_EQ(mriso::PickHandles::size(), 0u);
    EXPECT_EQ(mriso::PickHandles::objectOf(1), nullptr);

    engine_ = std::make_unique<CMRISO13584>();
    box(1, 1, 0);
    e().TDBDraw(true);
    e().UpdateBoundingBox();
    ASSERT_FALSE(pick().empty());
    EXPECT_EQ(mriso::PickHandles::size(), drawn) << "the same scene again needs as many handles";
}

// The profile of an extrusion is drawn over the solid only while the contours are switched on.
TEST_F(ScenePicking, SolidContoursAreDrawnWhenSwitchedOn) {
    box(1, 1, 0);
    e().CurrentPart()->m_tdb->rootGroup()->forEachEntity([](BasisPrimitiv& x) { x.SetVisible(false); });
    e().TDBDraw(true);
    e().UpdateBoundingBox();
    const auto drawn = [&] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor3f(1, 1, 1);
        e().Draw(false);
        return drawnPixels();
    };
    EXPECT_EQ(drawn(), 0) << "everything is hidden";
    e().toggleDrawSldContours();
    EXPECT_GT(drawn(), 0) << "the profile square";
    e().toggleDrawSldContours();
    EXPECT_EQ(drawn(), 0);
}

TEST_F(ScenePicking, DrawCallbackDrawsTheProcessEngine) {
    if (theISOEngine != engine_.get()) GTEST_SKIP() << "another facade is the process engine";
    const int id = box(1, 1, 0);
    e().TDBDraw(true);
    e().UpdateBoundingBox();
    static GLuint buffer[4096];
    glSelectBuffer(4096, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    CMRISO13584::DrawCallback();
    EXPECT_GT(glRenderMode(GL_RENDER), 0);
    EXPECT_NE(id, 0);
}

}  // namespace
