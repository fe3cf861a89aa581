// Drawing a database's group tree, checked by OpenGL picking in an off-screen context.
#include <GL/gl.h>

#include <set>

#include "BasisPrimitiv.h"
#include "CMRISO13584.h"
#include "Circle_Arc.h"
#include "Part.h"
#include "meru/testing/support.h"

namespace {

// An entity that draws one point at its reference point under its picking names.
class Marker : public BasisPrimitiv {
public:
    Marker(double x, int id) : BasisPrimitiv(x, 0, 0, 0, id, -1) {}
    void DrawDaten() override {
        // Names must be pushed before glBegin, since the name stack may not change between glBegin
        // and glEnd; the matching pop keeps one marker's names out of the next one's hit record.
        PushPickNames();
        BasisPrimitiv::DrawDaten();
        glBegin(GL_POINTS);
        glVertex3d(BeginX(), BeginY(), BeginZ());
        glEnd();
        PopPickNames();
    }
};

class GroupDraw : public meru::testing::OffscreenGLTest {
protected:
    void SetUp() override {
        OffscreenGLTest::SetUp();
        engine_ = std::make_unique<CMRISO13584>();
        // A new group becomes the open one and takes the entities that follow. The result is root
        // {1, G {2, C {3, D {4}}}, O {5}}; three closes lead back to the root before O is made.
        TDB& tdb = *engine_->CurrentPart()->m_tdb;
        add(tdb, 1);               // root
        tdb.createGroup(nullptr);  // G 10001
        add(tdb, 2);
        tdb.createGroup(nullptr);  // C 10002, child of G
        add(tdb, 3);
        tdb.createGroup(nullptr);  // D 10003, grandchild of G
        add(tdb, 4);
        tdb.closeGroup();
        tdb.closeGroup();
        tdb.closeGroup();
        tdb.createGroup(nullptr);  // O 10004, outside G
        add(tdb, 5);
        tdb.closeGroup();
    }
    void TearDown() override {
        // The reverse of SetUp: the engine goes while the GL context is still there.
        engine_.reset();
        OffscreenGLTest::TearDown();
    }
    // The id is also the x coordinate, so the markers lie apart and within the view volume of -10
    // to 10; a clipped point would give no hit.
    void add(TDB& tdb, int id) { tdb.addEntity(std::make_unique<Marker>(id, id)); }

    // The ids of the entities hit when the whole construction database is drawn in select mode.
    std::set<int> pickedEntities() {
        GLuint buffer[1024];
        // GL wants the buffer before select mode is entered, and ignores glInitNames outside that
        // mode, so these three calls keep this order.
        glSelectBuffer(1024, buffer);
        glRenderMode(GL_SELECT);
        glInitNames();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-10, 10, -10, 10, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        engine_->CurrentPart()->draw(true, false, false);
        // Leaving select mode returns the number of hit records, or a negative number if the
        // buffer overflowed; the loop then does not run and the set stays empty.
        const GLint hits = glRenderMode(GL_RENDER);
        std::set<int> ids;
        const GLuint* p = buffer;
        for (GLint h = 0; h < hits; ++h) {
            // A record holds the name count, two depth values and then the names from the bottom
            // of the stack up, hence the step of 3 + n.
            const GLuint n = p[0];
            const GLuint* names = p + 3;
            // An entity's hit ends in the names 1, 2, id, 0, so {1, 2, 5, 0} yields 5. Testing n
            // >= 4 first keeps the unsigned n - 4 from wrapping.
            if (n >= 4 && names[n - 4] == 1 && names[n - 3] == 2 && names[n - 1] == 0) ids.insert(names[n - 2]);
            p += 3 + n;
        }
        return ids;
    }

    std::unique_ptr<CMRISO13584> engine_;
};

TEST_F(GroupDraw, AllGroupsByDefault) { EXPECT_EQ(pickedEntities(), (std::set<int>{1, 2, 3, 4, 5})); }

TEST_F(GroupDraw, GroupToDrawLimitsToTheGroupAndItsDirectChildren) {
    // Entity 4 stays out because its group is a grandchild, and entity 1 because it belongs to the
    // root. The second call replaces the first choice.
    engine_->GroupToDraw(10001);
    EXPECT_EQ(pickedEntities(), (std::set<int>{2, 3}));
    engine_->GroupToDraw(10004);
    EXPECT_EQ(pickedEntities(), (std::set<int>{5}));
}

TEST_F(GroupDraw, HiddenGroupsAndEntities) {
    TDB& tdb = *engine_->CurrentPart()->m_tdb;
    tdb.findGroup(10002)->SetVisible(false);  // hides its visible child too
    tdb.findEntity(5)->SetVisible(false);
    EXPECT_EQ(pickedEntities(), (std::set<int>{1, 2}));
}

}  // namespace

namespace {

class EntityDraw : public GroupDraw {
protected:
    void SetUp() override {
        // Calls the GL base directly and skips GroupDraw's set-up, so no markers mix with the
        // curves. The sense is a static member, so it is set here rather than left to whatever ran
        // before.
        meru::testing::OffscreenGLTest::SetUp();
        engine_ = std::make_unique<CMRISO13584>();
        CMRISO13584::m_SenseEval = SENSE_TRUE_IS_CW;
    }
};

TEST_F(EntityDraw, EveryCurveDrawsUnderItsOwnPickingNames) {
    CMRISO13584& e = *engine_;
    const int p = e.PNT_CARTESIAN_ABSOLUTE(1, 1, 0, 0);
    const int q = e.PNT_CARTESIAN_ABSOLUTE(-3, 2, 0, 0);
    const int l = e.LIN_2_PNT(p, q, 0);
    const int r = e.PNT_CARTESIAN_ABSOLUTE(2, -2, 0, 0);
    int ids[] = {p, q, r};
    const int pl = e.PLN_PNT_LIST(3, ids, 0);
    const int arc = e.ARC_3_PNT(p, e.PNT_CARTESIAN_ABSOLUTE(0, 3, 0, 0), q, 0);
    const int dir = e.DIR_COMPONENT(1, 0, 0, 0);
    const std::set<int> hits = pickedEntities();
    // Sharing a place is not enough: l must be hit under its own id, although its ends are p and
    // q.
    for (int id : {p, q, l, r, pl, arc}) EXPECT_TRUE(hits.count(id)) << id;
    EXPECT_FALSE(hits.count(dir));  // directions draw nothing
}

TEST_F(EntityDraw, DrawingAClockwiseArcBringsItsAnglesIntoRunningOrder) {
    TDB& tdb = *engine_->CurrentPart()->m_tdb;
    // Clockwise from 10 to 350 spans 20 degrees, so the falling angle needs 370 as its start. The
    // full circle already spans 360 and keeps its angles. Drawing rewrites the stored angles, so
    // they are read after draw.
    tdb.addEntity(std::make_unique<Circle_Arc>(0, 0, 0, 0, 0, 1, 1, 0, 0, 2, 10, 350, true, 0, 1, 0));
    tdb.addEntity(std::make_unique<Circle_Arc>(0, 0, 0, 0, 0, 1, 1, 0, 0, 3, 0, 360, true, 0, 2, 0));
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-4, 4, -4, 4, -4, 4);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    engine_->CurrentPart()->draw(true, false, false);
    const auto* arc = dynamic_cast<Circle_Arc*>(tdb.findEntity(1));
    EXPECT_EQ(arc->BeginAngle(), 370);
    EXPECT_EQ(arc->EndAngle(), 350);
    const auto* circle = dynamic_cast<Circle_Arc*>(tdb.findEntity(2));
    EXPECT_EQ(circle->BeginAngle(), 0);
    EXPECT_EQ(circle->EndAngle(), 360);
    savePng("kernel_arcs");
    // The short clockwise arc from 370 to 350 degrees lies near the positive x axis only.
    const std::vector<uint8_t> rgba = gl_->readPixels();
    // Maps the view of -4 to 4 onto pixels, with y flipped because row 0 is the top: x = 2 falls
    // at 0.75 of the width. The 5 by 5 search absorbs rounding but has no bounds check, so points
    // must lie at least two pixels inside.
    auto lit = [&](double x, double y) {
        const int px = static_cast<int>((x + 4) / 8 * width_),
                  py = height_ - 1 - static_cast<int>((y + 4) / 8 * height_);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const size_t i = 4 * (static_cast<size_t>(py + dy) * width_ + (px + dx));
                if (rgba[i] > 50) return true;
            }
        return false;
    };
    EXPECT_TRUE(lit(2, 0));
    // An arc drawn the long way from 10 to 350 would pass 180 degrees and light this point.
    EXPECT_FALSE(lit(-2, 0));
    EXPECT_TRUE(lit(-3, 0));  // the full circle
}

}  // namespace
