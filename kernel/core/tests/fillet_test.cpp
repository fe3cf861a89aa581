#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Circle_Arc.h"
#include "Line.h"
#include "kernel_fixture.h"

namespace {

void expectAt(const CVec3& got, const CVec3& want) {
    EXPECT_NEAR(got.x, want.x, 5e-5);
    EXPECT_NEAR(got.y, want.y, 5e-5);
    EXPECT_NEAR(got.z, want.z, 5e-5);
}

class Fillets : public KernelTest {
protected:
    // An arc about c in the x-y plane from b to e, registered directly in the construction database.
    int arc(const CVec3& c, double radius, const CVec3& b, const CVec3& e, bool sense) {
        const int id = part().takeEntityId();
        auto a = std::make_unique<Circle_Arc>(c.x, c.y, c.z, 0, 0, 1, 1, 0, 0, radius, 0, 360, sense, 0, id, 0);
        a->SetEndPoints(b.x, b.y, b.z, e.x, e.y, e.z);
        part().m_tdb->addEntity(std::move(a));
        return id;
    }
    Circle_Arc* filletArc(int id) { return entity<Circle_Arc>(id); }
};

}  // namespace

TEST_F(Fillets, TwoLinesUnderBothSenseEvaluations) {
    for (bool ccw : {false, true}) {
        CMRISO13584::SET_SENSE_EVALUATION(!ccw);
        const int l1 = line({-10, 0, 0}, {0, 0, 0});
        const int l2 = line({0, 0, 0}, {0, 10, 0});
        const int before = nextId();
        const int id = engine_->ARC_FILLET_2_ENT(l1, l2, 2, 0);
        ASSERT_EQ(id, before);
        EXPECT_EQ(nextId(), before + 1);
        Circle_Arc* f = filletArc(id);
        ASSERT_NE(f, nullptr);
        expectAt(f->Center(), {-2, 2, 0});
        expectAt(f->BeginPoint(), {-2, 0, 0});
        expectAt(f->EndPoint(), {0, 2, 0});
        EXPECT_EQ(f->Sense(), ccw);
        expectAt(endPosition(l1), {-2, 0, 0});
        expectAt(position(l2), {0, 2, 0});
        EXPECT_NE(allTraces().find(ccw ? "sense True" : "sense False"), std::string::npos);
        traces_.clear();
    }
}

// The corner arc inside the angle, whatever plane the corner lies in: a neck's half section in
// the plane y = 10, its top line along +x to (90, 10, 25) and its end line down to the axis,
// rounded by 5 (centre 5 back along each line from the corner), and the same corner turned into
// the plane x = 0 and into the plane z = 0 the other way round.
TEST_F(Fillets, TwoLinesTakeTheArcInsideTheCornerInEveryPlane) {
    struct Case {
        CVec3 begin, corner, end, centre, from, to;
    } cases[] = {
        {{20, 10, 25}, {90, 10, 25}, {90, 10, 0}, {85, 10, 20}, {85, 10, 25}, {90, 10, 20}},
        {{0, 20, 25}, {0, 90, 25}, {0, 90, 0}, {0, 85, 20}, {0, 85, 25}, {0, 90, 20}},
        {{-20, 25, 0}, {-90, 25, 0}, {-90, 0, 0}, {-85, 20, 0}, {-85, 25, 0}, {-90, 20, 0}},
    };
    for (bool ccw : {false, true}) {
        CMRISO13584::SET_SENSE_EVALUATION(!ccw);
        for (const Case& c : cases) {
            SCOPED_TRACE(ccw ? "counter-clockwise" : "clockwise");
            const int l1 = line(c.begin, c.corner), l2 = line(c.corner, c.end);
            Circle_Arc* f = filletArc(engine_->ARC_FILLET_2_ENT(l1, l2, 5, 0));
            ASSERT_NE(f, nullptr) << allTraces();
            expectAt(f->Center(), c.centre);
            expectAt(f->BeginPoint(), c.from);
            expectAt(f->EndPoint(), c.to);
            EXPECT_NEAR(f->SweepAngle(), 90, 1e-6);
            expectAt(endPosition(l1), c.from);
            expectAt(position(l2), c.to);
        }
    }
}

TEST_F(Fillets, LinesCrossingBeyondOneSegmentKeepTheirDirection) {
    // The second line starts beyond the corner: it is cut, the first is stretched.
    const int l1 = line({-10, 0, 0}, {-1, 0, 0});
    const int l2 = line({0, -1, 0}, {0, 10, 0});
    ASSERT_NE(engine_->ARC_FILLET_2_ENT(l1, l2, 2, 0), 0);
    expectAt(endPosition(l1), {-2, 0, 0});
    expectAt(position(l1), {-10, 0, 0});
    expectAt(position(l2), {0, 2, 0});
    expectAt(endPosition(l2), {0, 10, 0});
}

TEST_F(Fillets, RefusedInputsUseNoId) {
    const int l1 = line({0, 0, 0}, {1, 0, 0});
    const int parallel = line({0, 1, 0}, {1, 1, 0});
    const int far = line({5, 5, 0}, {5, 6, 0});
    const int pnt = point(3, 3, 3);
    const int before = nextId();
    EXPECT_EQ(engine_->ARC_FILLET_2_ENT(l1, parallel, 1, 0), 0);
    EXPECT_NE(allTraces().find("ARC_FILLET_2_ENT: unable to intersect Line"), std::string::npos);
    EXPECT_TRUE(traced("ARC_FILLET_2_ENT: unable to build a fillet between entities " + std::to_string(l1) +
                       " <Line> and " + std::to_string(parallel) + " <Line>"));
    EXPECT_EQ(engine_->ARC_FILLET_2_ENT(l1, far, 1, 0), 0);
    EXPECT_EQ(engine_->ARC_FILLET_2_ENT(pnt, l1, 1, 0), 0);
    EXPECT_EQ(engine_->ARC_FILLET_2_ENT(l1, pnt, 1, 0), 0);
    EXPECT_TRUE(
        traced("ARC_FILLET_2_ENT: entity " + std::to_string(pnt) + " not found in TDB or was no Line or CircleArc"));
    EXPECT_EQ(nextId(), before);
    expectAt(endPosition(l1), {1, 0, 0});
}

TEST_F(Fillets, ArcFirstThenLine) {
    const int a = arc({0, 0, 0}, 10, {10, 0, 0}, {0, 10, 0}, false);
    const int l = line({0, 10, 0}, {0, 20, 0});
    const int id = engine_->ARC_FILLET_2_ENT(a, l, 2, 0);
    ASSERT_NE(id, 0) << allTraces();
    Circle_Arc* f = filletArc(id);
    expectAt(f->Center(), {2, 11.8322, 0});
    expectAt(f->BeginPoint(), {1.6667, 9.8601, 0});
    expectAt(f->EndPoint(), {0, 11.8322, 0});
    EXPECT_TRUE(f->Sense());
    expectAt(endPosition(a), {1.6667, 9.8601, 0});
    expectAt(position(a), {10, 0, 0});
    expectAt(position(l), {0, 11.8322, 0});
}

TEST_F(Fillets, LineFirstThenArc) {
    const int l = line({10, 20, 0}, {0, 10, 0});
    const int a = arc({0, 0, 0}, 10, {0, 10, 0}, {-10, 0, 0}, false);
    const int id = engine_->ARC_FILLET_2_ENT(l, a, 2, 0);
    ASSERT_NE(id, 0) << allTraces();
    Circle_Arc* f = filletArc(id);
    expectAt(f->Center(), {-0.8592, 11.9692, 0});
    expectAt(f->BeginPoint(), {0.5550, 10.5550, 0});
    expectAt(f->EndPoint(), {-0.7160, 9.9743, 0});
    EXPECT_TRUE(f->Sense());
    expectAt(endPosition(l), {0.5550, 10.5550, 0});
    expectAt(position(a), {-0.7160, 9.9743, 0});
    expectAt(endPosition(a), {-10, 0, 0});
}

TEST_F(Fillets, ArcAndLineRefusals) {
    const int a = arc({0, 0, 0}, 10, {10, 0, 0}, {0, 10, 0}, false);
    const int far = line({20, -5, 0}, {20, 5, 0});
    EXPECT_EQ(engine_->ARC_FILLET_2_ENT(a, far, 2, 0), 0);
    EXPECT_TRUE(traced("ARC_FILLET_2_ENT: no arcs found from entnm1 to entnm2"));
    // A line off the arc's plane has no crossing (not one at the origin).
    traces_.clear();
    const int off = line({0, 10, 5}, {0, 20, 5});
    EXPECT_EQ(engine_->ARC_FILLET_2_ENT(a, off, 2, 0), 0);
    EXPECT_TRUE(traced("ARC_FILLET_2_ENT: no arcs found from entnm1 to entnm2")) << allTraces();
    expectAt(endPosition(a), {0, 10, 0});
}

TEST_F(Fillets, TwoArcsSkipTheInconsistentCandidate) {
    const int a1 = arc({0, 0, 0}, 10, {10, 0, 0}, {0, 10, 0}, false);
    const int a2 = arc({-10, 10, 0}, 10, {0, 10, 0}, {-10, 20, 0}, false);
    const int id = engine_->ARC_FILLET_2_ENT(a1, a2, 2, 0);
    ASSERT_NE(id, 0) << allTraces();
    Circle_Arc* f = filletArc(id);
    expectAt(f->Center(), {1.8557, 11.8557, 0});
    expectAt(f->BeginPoint(), {1.5464, 9.8797, 0});
    expectAt(f->EndPoint(), {-0.1203, 11.5464, 0});
    EXPECT_TRUE(f->Sense());
    expectAt(endPosition(a1), {1.5464, 9.8797, 0});
    expectAt(position(a2), {-0.1203, 11.5464, 0});
}

TEST_F(Fillets, TwoArcsRefusals) {
    struct Case {
        const char* name;
        CVec3 c2;
        double r2, fillet;
        double z;
        bool refused;
    } cases[] = {{"concentric", {0, 0, 0}, 5, 2, 0, true},
                 {"far apart", {30, 0, 0}, 5, 2, 0, true},
                 {"fillet radius equals an arc radius", {14, 0, 0}, 5, 5, 0, false},
                 {"not coplanar", {5, 0, 0}, 5, 2, 3, true}};
    for (const auto& k : cases) {
        const int a1 = arc({0, 0, 0}, 10, {10, 0, 0}, {0, 10, 0}, false);
        const CVec3 c2 = k.c2 + CVec3(0, 0, k.z);
        const int a2 = arc(c2, k.r2, c2 + CVec3(k.r2, 0, 0), c2 + CVec3(0, k.r2, 0), false);
        const int id = engine_->ARC_FILLET_2_ENT(a1, a2, k.fillet, 0);
        if (k.refused) {
            EXPECT_EQ(id, 0) << k.name;
        }
        if (id == 0) {
            expectAt(endPosition(a1), {0, 10, 0});
            continue;
        }
        // A fillet that is found must touch both arcs.
        Circle_Arc* f = filletArc(id);
        ASSERT_NE(f, nullptr) << k.name;
        EXPECT_NEAR(Distance(f->BeginPoint(), CVec3(0, 0, 0)), 10, 1e-6) << k.name;
        EXPECT_NEAR(Distance(f->EndPoint(), c2), k.r2, 1e-6) << k.name;
    }
}

// Arcs in different planes have no common offset-circle crossing: every such pair is refused and
// both arcs stay as they were. The pairs lie away from the origin, where an unset crossing point
// would still make a fillet. Fourteen tilts of the second arc's plane (the first row parallel
// planes 1.5 apart) by fourteen distances between the centres.
TEST_F(Fillets, TwoArcsInDifferentPlanesAreRefused) {
    constexpr double kDegree = 3.141592653589793 / 180;
    const CVec3 c1(30, 20, 5);
    int made = 0, pairs = 0;
    for (int i = 0; i < 14; ++i) {
        const double tilt = 4 * i * kDegree, dz = i == 0 ? 1.5 : 0;
        const CVec3 n2(0, -std::sin(tilt), std::cos(tilt));
        for (int j = 0; j < 14; ++j) {
            const CVec3 c2 = c1 + CVec3(8 + j, 0, dz);
            const int a1 = part().takeEntityId();
            part().m_tdb->addEntity(
                std::make_unique<Circle_Arc>(c1.x, c1.y, c1.z, 0, 0, 1, 1, 0, 0, 10, 0, 90, false, 0, a1, 0));
            const int a2 = part().takeEntityId();
            part().m_tdb->addEntity(
                std::make_unique<Circle_Arc>(c2.x, c2.y, c2.z, n2.x, n2.y, n2.z, 1, 0, 0, 8, 90, 180, false, 0, a2, 0));
            const CVec3 end1 = endPosition(a1), begin2 = position(a2);
            const int before = nextId();
            const int id = engine_->ARC_FILLET_2_ENT(a1, a2, 2, 0);
            ++pairs;
            if (id != 0) {
                ++made;
                ADD_FAILURE() << "tilt " << 4 * i << " degrees, centres " << 8 + j << " apart: fillet " << id;
                continue;
            }
            EXPECT_EQ(nextId(), before);
            expectAt(endPosition(a1), end1);
            expectAt(position(a2), begin2);
        }
    }
    EXPECT_EQ(pairs, 196);
    EXPECT_EQ(made, 0);
}

// The second arc turned about the line through both centres, beginning on that line: its centre and
// begin point lie in the first arc's plane although its plane is another. Touching (20 apart) and
// crossing (25 apart) circles, both fillet radii, tilts from 5 to 85 degrees, the second arc beginning
// towards the first centre or away from it: every pair is refused and leaves both arcs as they were.
TEST_F(Fillets, TwoArcsWhosePlanesMeetAlongTheCentreLineAreRefused) {
    constexpr double kDegree = 3.141592653589793 / 180;
    const CVec3 c1(100, 50, 5);
    for (double d : {20.0, 25.0})
        for (double r : {1.0, 3.0})
            for (double tilt : {5.0, 25.0, 45.0, 65.0, 85.0})
                for (double begin : {180.0, 0.0}) {
                    const CVec3 n2(0, -std::sin(tilt * kDegree), std::cos(tilt * kDegree));
                    const CVec3 c2 = c1 + CVec3(d, 0, 0);
                    const int a1 = part().takeEntityId();
                    part().m_tdb->addEntity(
                        std::make_unique<Circle_Arc>(c1.x, c1.y, c1.z, 0, 0, 1, 1, 0, 0, 10, 0, 90, false, 0, a1, 0));
                    const int a2 = part().takeEntityId();
                    part().m_tdb->addEntity(std::make_unique<Circle_Arc>(c2.x, c2.y, c2.z, n2.x, n2.y, n2.z, 1, 0, 0,
                                                                         10, begin, begin + 90, false, 0, a2, 0));
                    const CVec3 end1 = endPosition(a1), begin2 = position(a2);
                    const int before = nextId();
                    EXPECT_EQ(engine_->ARC_FILLET_2_ENT(a1, a2, r, 0), 0)
                        << d << " apart, radius " << r << ", tilt " << tilt << ", begin " << begin;
                    EXPECT_EQ(nextId(), before);
                    expectAt(endPosition(a1), end1);
                    expectAt(position(a2), begin2);
                }
}
