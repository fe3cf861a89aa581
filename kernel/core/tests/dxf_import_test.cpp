// The DXF import through the installed reader: the entities it gives become lines, arcs and
// polylines of the current part's construction database, and the scene box follows them.
#include <cmath>
#include <map>
#include <numbers>

#include "Circle_Arc.h"
#include "DxfImport.h"
#include "Line.h"
#include "PLine.h"
#include "kernel_fixture.h"

namespace {

// What the reader hands over, and the status it returns.
DxfImportEntities g_read;
int g_status = 0;

int fakeReader(const char*, DxfImportEntities& out) {
    out = g_read;
    return g_status;
}

class DxfImport : public KernelTest {
protected:
    void TearDown() override {
        CMRISO13584::DxfReader(nullptr);
        KernelTest::TearDown();
    }
    std::map<int, int> countByType() {
        std::map<int, int> n;
        part().m_tdb->findGroup(10000)->forEachEntity([&](const BasisPrimitiv& e) { ++n[e.Type()]; });
        return n;
    }
};

TEST_F(DxfImport, WithoutAReaderNothingIsRead) {
    EXPECT_EQ(engine_->ImportDxfFile("any.dxf"), 1);
    EXPECT_TRUE(countByType().empty());
}

TEST_F(DxfImport, EntitiesOfTheFileBecomeEntitiesOfThePart) {
    g_read = {};
    // A line and an arc with a coordinate that is no number are left out.
    const double nan = std::nan("");
    g_read.lines = {{{0, 0, 0}, {100, 0, 0}}, {{0, nan, 0}, {1, 1, 1}}, {{100, 0, 0}, {100, 50, 5}}};
    g_read.arcs = {{{-10, 20, 0}, 15, 0, 360}, {{1, 1, 1}, nan, 0, 90}, {{50, 50, 0}, 20, 0, 90}};
    g_read.polylines = {{{{0, 60, 0}, {30, 60, 0}, {30, 80, 0}}, true}, {{{120, -5, 0}, {130, 10, 0}}, false}};
    g_status = 0;
    CMRISO13584::DxfReader(fakeReader);
    const int first = nextId();
    ASSERT_EQ(engine_->ImportDxfFile("drawing.dxf"), 0);
    EXPECT_EQ(countByType(), (std::map<int, int>{{TYPE_LINE, 2}, {TYPE_CIRCLE_ARC, 2}, {TYPE_PLINE, 2}}));
    EXPECT_EQ(nextId(), first + 6);
    EXPECT_TRUE(entity<Circle_Arc>(first + 2)->IsFullCircle());
    // The closed polyline comes back to its first point.
    EXPECT_EQ(entity<PLine>(first + 4)->PointCount(), 4);
    const Line& second = *entity<Line>(first + 1);
    EXPECT_NEAR((second.EndPoint() - CVec3(100, 50, 5)).Length(), 0, 1e-12);
    const Circle_Arc& circle = *entity<Circle_Arc>(first + 2);
    EXPECT_NEAR((circle.Center() - CVec3(-10, 20, 0)).Length(), 0, 1e-5);
    EXPECT_EQ(circle.Radius(), 15);
    EXPECT_EQ(entity<PLine>(first + 5)->PointX(1), 130);
    // The scene is fitted anew (its box holds solids only: an empty box gives the scale 0).
    EXPECT_EQ(engine_->m_sceneScale[0], 0);
}

// A DXF arc runs counter-clockwise from its start angle, whichever sense flag means that.
TEST_F(DxfImport, ArcsRunCounterClockwiseUnderEitherSenseSetting) {
    struct Case {
        double start, end, on, off;  // degrees: the arc's ends, an angle on it and one off it
    };
    const Case cases[] = {{0, 90, 45, 180}, {300, 30, 345, 180}, {90, 0, 225, 45}};
    auto at = [](double degrees) {
        const double r = degrees * std::numbers::pi / 180;
        return CVec3(1 + 10 * std::cos(r), 2 + 10 * std::sin(r), 0);
    };
    CMRISO13584::DxfReader(fakeReader);
    g_status = 0;
    for (sense_eval_t sense : {SENSE_TRUE_IS_CW, SENSE_TRUE_IS_CCW}) {
        CMRISO13584::m_SenseEval = sense;
        for (const Case& c : cases) {
            g_read = {};
            g_read.arcs = {{{1, 2, 0}, 10, c.start, c.end}};
            const int id = nextId();
            ASSERT_EQ(engine_->ImportDxfFile("arc.dxf"), 0);
            const Circle_Arc& arc = *entity<Circle_Arc>(id);
            SCOPED_TRACE(testing::Message() << c.start << " to " << c.end << ", sense setting " << sense);
            EXPECT_TRUE(arc.ContainsPoint(at(c.on)));
            EXPECT_FALSE(arc.ContainsPoint(at(c.off)));
            EXPECT_NEAR((arc.BeginPoint() - at(c.start)).Length(), 0, 1e-4);
            EXPECT_NEAR((arc.EndPoint() - at(c.end)).Length(), 0, 1e-4);
        }
    }
}

// An arc of another plane runs about that plane's normal from its x axis: the ARC of the plane
// (0,1,0) whose axes are (-1,0,0) and (0,0,1) runs from (-10,0,0) to (0,0,10), as ezdxf places
// it (it came in the XY plane, from (10,0,0) to (0,10,0)). A plane whose axes are not unit length
// and at right angles is left out.
TEST_F(DxfImport, ArcsLieInTheirPlanes) {
    g_read = {};
    DxfImportEntities::Arc arc{{0, 0, 0}, 10, 0, 90};
    arc.normal = {0, 1, 0}, arc.xAxis = {-1, 0, 0};
    DxfImportEntities::Arc skewed = arc;
    skewed.xAxis = {1, 1, 0};
    g_read.arcs = {arc, skewed};
    g_status = 0;
    CMRISO13584::DxfReader(fakeReader);
    for (sense_eval_t sense : {SENSE_TRUE_IS_CW, SENSE_TRUE_IS_CCW}) {
        SCOPED_TRACE(sense);
        CMRISO13584::m_SenseEval = sense;
        const int id = nextId();
        ASSERT_EQ(engine_->ImportDxfFile("arc.dxf"), 0);
        EXPECT_EQ(nextId(), id + 1);
        const Circle_Arc& placed = *entity<Circle_Arc>(id);
        EXPECT_NEAR((placed.BeginPoint() - CVec3(-10, 0, 0)).Length(), 0, 1e-4);
        EXPECT_NEAR((placed.EndPoint() - CVec3(0, 0, 10)).Length(), 0, 1e-4);
        const double half = std::sqrt(0.5) * 10;
        EXPECT_TRUE(placed.ContainsPoint(CVec3(-half, 0, half)));
        EXPECT_FALSE(placed.ContainsPoint(CVec3(half, 0, -half)));
    }
}

// A read that gives the part nothing it can hold (no entity, or only entities that are left out)
// is no import: it returned success with nothing imported.
TEST_F(DxfImport, AReadThatGivesNothingIsNoImport) {
    const double nan = std::nan("");
    DxfImportEntities nothing, leftOut;
    leftOut.lines = {{{0, nan, 0}, {1, 1, 1}}};
    leftOut.arcs = {{{1, 1, 1}, 0, 0, 90}};
    leftOut.polylines = {{{{0, 0, 0}}, false}};
    CMRISO13584::DxfReader(fakeReader);
    for (const auto& read : {nothing, leftOut}) {
        g_read = read;
        g_status = 0;
        EXPECT_EQ(engine_->ImportDxfFile("empty.dxf"), 1);
        EXPECT_TRUE(countByType().empty());
        EXPECT_EQ(engine_->m_sceneScale[0], 1);
    }
    g_read.lines = {{{0, 0, 0}, {1, 2, 3}}};  // one entity is enough
    EXPECT_EQ(engine_->ImportDxfFile("one.dxf"), 0);
    EXPECT_EQ(countByType(), (std::map<int, int>{{TYPE_LINE, 1}}));
}

// A failed read changes nothing; the status 4 (read with warnings) counts as read.
TEST_F(DxfImport, TheReadersStatusDecides) {
    g_read = {};
    g_read.lines = {{{0, 0, 0}, {1, 2, 3}}};
    CMRISO13584::DxfReader(fakeReader);
    for (int status : {1, 2}) {
        g_status = status;
        EXPECT_EQ(engine_->ImportDxfFile("bad.dxf"), status);
        EXPECT_TRUE(countByType().empty()) << status;
        EXPECT_EQ(engine_->m_sceneScale[0], 1) << status;
    }
    g_status = 4;
    EXPECT_EQ(engine_->ImportDxfFile("warned.dxf"), 4);
    EXPECT_EQ(countByType(), (std::map<int, int>{{TYPE_LINE, 1}}));
    EXPECT_EQ(engine_->m_sceneScale[0], 0) << "the scene is fitted anew";
}

}  // namespace
