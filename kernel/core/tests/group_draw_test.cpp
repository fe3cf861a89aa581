// Drawing a database's group tree, checked by OpenGL picking in an off-screen context.
#include <GL/gl.h>

#include <set>

#include "BasisPrimitiv.h"
#include "CMRISO13584.h"
#include "Part.h"
#include "meru/testing/support.h"

namespace {

// An entity that draws one point at its reference point under its picking names.
class Marker : public BasisPrimitiv {
public:
    Marker(double x, int id) : BasisPrimitiv(x, 0, 0, 0, id, -1) {}
    void DrawDaten() override {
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
        TDB& tdb = *engine_->CurrentPart()->m_tdb;
        add(tdb, 1);                 // root
        tdb.createGroup(nullptr);    // G 10001
        add(tdb, 2);
        tdb.createGroup(nullptr);    // C 10002, child of G
        add(tdb, 3);
        tdb.createGroup(nullptr);    // D 10003, grandchild of G
        add(tdb, 4);
        tdb.closeGroup();
        tdb.closeGroup();
        tdb.closeGroup();
        tdb.createGroup(nullptr);    // O 10004, outside G
        add(tdb, 5);
        tdb.closeGroup();
    }
    void TearDown() override {
        engine_.reset();
        OffscreenGLTest::TearDown();
    }
    void add(TDB& tdb, int id) { tdb.addEntity(std::make_unique<Marker>(id, id)); }

    // The ids of the entities hit when the whole construction database is drawn in select mode.
    std::set<int> pickedEntities() {
        GLuint buffer[1024];
        glSelectBuffer(1024, buffer);
        glRenderMode(GL_SELECT);
        glInitNames();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-10, 10, -10, 10, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        engine_->CurrentPart()->draw(true, false, false);
        const GLint hits = glRenderMode(GL_RENDER);
        std::set<int> ids;
        const GLuint* p = buffer;
        for (GLint h = 0; h < hits; ++h) {
            const GLuint n = p[0];
            const GLuint* names = p + 3;
            if (n >= 4 && names[n - 4] == 1 && names[n - 3] == 2 && names[n - 1] == 0) ids.insert(names[n - 2]);
            p += 3 + n;
        }
        return ids;
    }

    std::unique_ptr<CMRISO13584> engine_;
};

TEST_F(GroupDraw, AllGroupsByDefault) { EXPECT_EQ(pickedEntities(), (std::set<int>{1, 2, 3, 4, 5})); }

TEST_F(GroupDraw, GroupToDrawLimitsToTheGroupAndItsDirectChildren) {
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
