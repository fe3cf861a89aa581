// Moving, rotating and mirroring entities and groups, and their transformed copies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Circle_Arc.h"
#include "ObjectGroup.h"
#include "TDB.h"
#include "kernel_fixture.h"

namespace transform_operations_test {

// Adds to the kernel fixture a lookup of where an entity now begins, in either database, and a
// count of the entity traces of one operation.
class Transforms : public KernelTest {
protected:
    // For a missing entity the NaN coordinates make expectNear fail, because a comparison with NaN
    // is false; a zero vector could pass by chance.
    CVec3 at(int id, bool cadDatabase = false) {
        const BasisPrimitiv* e = (cadDatabase ? part().m_cad : part().m_tdb)->findEntity(id);
        return e ? e->BeginPoint() : CVec3(NAN, NAN, NAN);
    }
    int entityTraces(const std::string& prefix) const {
        int n = 0;
        // rfind with position 0 can match only at the start of the text, so a trace that merely
        // contains the prefix further on is not counted.
        for (const auto& t : traces_) n += t.rfind(prefix + ": entity ", 0) == 0;
        return n;
    }
};

void expectNear(const CVec3& a, const CVec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-6);
    EXPECT_NEAR(a.y, b.y, 1e-6);
    EXPECT_NEAR(a.z, b.z, 1e-6);
}

TEST_F(Transforms, ShiftOfAGroupVisitsOwnEntitiesBeforeSubGroups) {
    // These points are made before the group is opened and so are no members of it. Shifting the
    // group must not list them.
    const int ends[4] = {point(0, 0, 0), point(1, 0, 0), point(0, 1, 0), point(1, 1, 0)};
    const int group = engine_->CREATE_GROUP();
    const int first = engine_->LIN_2_PNT(ends[0], ends[1], 0);
    const int second = engine_->LIN_2_PNT(ends[2], ends[3], 0);
    engine_->CREATE_GROUP();
    const int p = point(5, 5, 5);
    engine_->CLOSE_GROUP();
    engine_->CLOSE_GROUP();
    // Drops the traces of the set-up, so that the list below holds the shift's own messages.
    traces_.clear();
    engine_->SHIFT_DISPLACEMENT_ENT(group, 1, 2, 3);
    std::vector<std::string> shifted;
    for (const auto& t : traces_)
        if (t.find("shifted by <1 , 2 , 3>") != std::string::npos) shifted.push_back(t.substr(0, t.find(" shifted")));
    const std::string prefix = "SHIFT_DISPLACEMENT_ENT: entity ";
    EXPECT_TRUE(traced("SHIFT_DISPLACEMENT_ENT: shifting all entities of group " + std::to_string(group)));
    // Within a group the newest entity comes first, hence second before first. The point in the
    // sub-group follows, although it was made last of all.
    EXPECT_EQ(shifted, (std::vector<std::string>{prefix + std::to_string(second) + " <Line>",
                                                 prefix + std::to_string(first) + " <Line>",
                                                 prefix + std::to_string(p) + " <Point>"}))
        << allTraces();
    expectNear(at(first), {1, 2, 3});
    expectNear(endPosition(second), {2, 3, 3});
    expectNear(at(p), {6, 7, 8});
}

TEST_F(Transforms, RotationsTurnAboutZThenXThenYThroughThePivot) {
    struct Case {
        CVec3 pivot;
        double a1, a2, a3;
        CVec3 expected;
    };
    // The second case fixes the order: (1, 0, 0) turned about z gives (0, 1, 0), and then about x
    // gives (0, 0, 1). With x first the point would end at (0, 1, 0). In the last case the point
    // lies 1 before the pivot at x = 2, and half a turn takes it to 3.
    const Case cases[] = {
        {{0, 0, 0}, 90, 0, 0, {0, 1, 0}},  {{0, 0, 0}, 90, 90, 0, {0, 0, 1}}, {{0, 0, 0}, 0, 0, 90, {0, 0, -1}},
        {{0, 0, 0}, 90, 0, 90, {0, 1, 0}}, {{2, 0, 0}, 180, 0, 0, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        const int p = point(1, 0, 0);
        engine_->ROTATE_ENT(p, point(c.pivot.x, c.pivot.y, c.pivot.z), c.a1, c.a2, c.a3);
        SCOPED_TRACE(testing::Message() << c.a1 << " " << c.a2 << " " << c.a3);
        expectNear(at(p), c.expected);
    }
}

TEST_F(Transforms, RotationAxesAreThoseOfTheReferenceSystem) {
    // Reference z turned by 90 degrees and origin at (10, 0, 0): new points are given in it.
    double turn[6] = {90, 0, 0, 10, 0, 0};
    engine_->REF_SYS_POSITION_RELATIVE(turn);
    const int pivot = point(0, 0, 0);
    const int p = point(0, 1, 0);
    const int q = point(0, 1, 0);
    // The reference y axis points along the base system's -x, so one step along it from the origin
    // (10, 0, 0) ends at (9, 0, 0).
    expectNear(at(p), {9, 0, 0});
    // The turn tells the two systems apart: about the base x axis the point would stay at (9, 0,
    // 0), since it lies on that axis through the pivot.
    engine_->ROTATE_ENT(p, pivot, 0, 90, 0);  // about the reference x axis: reference (0, 0, 1)
    expectNear(at(p), {10, 0, 1});
    engine_->AXISROTATE_ENT(q, pivot, 1, 0, 0, 90);  // the same axis
    expectNear(at(q), {10, 0, 1});
}

TEST_F(Transforms, MirrorIsAHalfTurnAboutTheLineAndAxisRotationNeedsAnAxis) {
    const int p = point(1, 1, 0);
    // The line is the x axis, so the half turn keeps x and reverses y.
    engine_->MIRROR_ENT(p, line({0, 0, 0}, {1, 0, 0}));
    expectNear(at(p), {1, -1, 0});

    struct Case {
        double az;
        CVec3 expected;
    };
    // An axis of length 0.001 is too short to give a direction, so the point stays and no entity
    // trace is written. Length 5 turns by the same 90 degrees as a unit axis would, and the
    // opposite axis turns the other way.
    for (const Case& c : {Case{0.001, {1, 0, 0}}, Case{5, {0, 1, 0}}, Case{-5, {0, -1, 0}}}) {
        const int q = point(1, 0, 0);
        traces_.clear();
        engine_->AXISROTATE_ENT(q, point(0, 0, 0), 0, 0, c.az, 90);
        expectNear(at(q), c.expected);
        EXPECT_EQ(entityTraces("AXISROTATE_ENT"), c.az == 0.001 ? 0 : 1) << allTraces();
    }
}

TEST_F(Transforms, MissingTargetsAndReferencesChangeNothing) {
    const int p = point(1, 2, 3);
    const int l = line({0, 0, 0}, {1, 0, 0});
    traces_.clear();
    // An unknown target is passed over without a trace, whereas an unusable reference, as in the
    // calls further down, is reported.
    engine_->SHIFT_DISPLACEMENT_ENT(9999, 1, 1, 1);
    engine_->ROTATE_ENT(9999, p, 90, 0, 0);
    EXPECT_TRUE(traces_.empty()) << allTraces();
    // A reference must exist and also be of the right kind: a point given as the mirror line, or a
    // line given as the pivot, counts as not found.
    engine_->MIRROR_ENT(p, p);
    engine_->ROTATE_ENT(p, l, 90, 0, 0);
    engine_->AXISROTATE_ENT(p, l, 0, 0, 1, 90);
    EXPECT_TRUE(traced("MIRROR_ENT: line " + std::to_string(p) + " not found in TDB"));
    EXPECT_TRUE(traced("ROTATE_ENT: point " + std::to_string(l) + " not found in TDB"));
    EXPECT_TRUE(traced("AXISROTATE_ENT: point " + std::to_string(l) + " not found in TDB"));
    expectNear(at(p), {1, 2, 3});
}

TEST_F(Transforms, DuplicatingAGroupFlattensItIntoOneNewGroup) {
    const int ends[2] = {point(0, 0, 0), point(0, 1, 0)};
    const int group = engine_->CREATE_GROUP();
    const int a = point(1, 0, 0);
    const int b = engine_->LIN_2_PNT(ends[0], ends[1], 0);
    engine_->CREATE_GROUP();
    const int c = point(0, 0, 1);
    engine_->CLOSE_GROUP();
    engine_->CLOSE_GROUP();
    // The number the next entity will get is noted first, so the copies can be identified by
    // counting from it.
    const int ids = nextId();
    const int copy = engine_->DUP_ENT(group, 0);
    // Three copies take three numbers; the new group does not use one of them.
    EXPECT_EQ(nextId(), ids + 3);
    ObjectGroup* g = part().m_tdb->findGroup(copy);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->groupCount(), 0);
    ASSERT_EQ(g->entityCount(), 3);
    std::vector<int> copies;
    for (int i = 0; i < 3; ++i) copies.push_back(g->entityAt(i)->Id());
    EXPECT_EQ(copies, (std::vector<int>{ids + 2, ids + 1, ids}));  // newest first
    expectNear(at(ids), at(b));                                    // copied in walk order: b, a, c
    expectNear(at(ids + 1), at(a));
    expectNear(at(ids + 2), at(c));
    // After the copy the root group is current again, so entities made later do not fall into the
    // new group.
    EXPECT_EQ(part().m_tdb->currentGroup(), part().m_tdb->rootGroup());
    EXPECT_TRUE(traced("DUP_ENT: copying all entities of group " + std::to_string(group)));

    // For a single entity the result is the copy's own number, not that of a group.
    const int single = engine_->DUP_ENT(a, 0);
    EXPECT_EQ(single, ids + 3);
    EXPECT_EQ(part().m_tdb->findEntity(single)->TypeName(), std::string("Point"));
    EXPECT_EQ(engine_->DUP_ENT(9999, 0), 0);
    EXPECT_TRUE(traced("DUP_ENT: entity 9999 not found in TDB"));
}

TEST_F(Transforms, ShiftedCopyAlongADirection) {
    const int p = point(1, 2, 3);
    // The direction has length 2, but only its direction counts: a shift of 10 takes z from 3 to
    // 13, not to 23.
    const int dir = engine_->DIR_COMPONENT(0, 0, 2, 0);
    struct Case {
        double length;
        bool copied;
    };
    // A length near zero or below zero makes no copy: the result is 0 and no entity number is used
    // up.
    for (const Case& c : {Case{0.0005, false}, Case{-10, false}, Case{10, true}}) {
        const int ids = nextId();
        const int copy = engine_->DUP_SHIFT_DIR_ENT(p, dir, c.length, 0);
        EXPECT_EQ(copy != 0, c.copied) << c.length;
        EXPECT_EQ(nextId(), ids + (c.copied ? 1 : 0));
        if (copy) expectNear(at(copy), {1, 2, 13});
    }
    // A point is no direction, so this copy is refused with 0 as well.
    EXPECT_EQ(engine_->DUP_SHIFT_DIR_ENT(p, p, 10, 0), 0);
    expectNear(at(p), {1, 2, 3});
}

// With a CAD flag the copies go to the CAD database; they are transformed all the same.
TEST_F(Transforms, TransformedCopiesInEitherDatabase) {
    const int pivot = point(0, 0, 0);
    const int axis = line({0, 0, 0}, {1, 0, 0});
    const int dir = engine_->DIR_COMPONENT(1, 0, 0, 0);
    struct Case {
        const char* name;
        // Gives the four operations one signature, so the same checks run for each of them with
        // and without the CAD flag.
        std::function<int(CMRISO13584&, int, int)> copy;
        CVec3 expected;
    };
    const Case cases[] = {
        {"mirror", [&](CMRISO13584& e, int id, int cad) { return e.DUP_MIRROR_ENT(id, axis, cad); }, {1, -1, 0}},
        {"rotate",
         [&](CMRISO13584& e, int id, int cad) { return e.DUP_ROTATE_ENT(id, pivot, 90, 0, 0, cad); },
         {-1, 1, 0}},
        {"shift",
         [&](CMRISO13584& e, int id, int cad) { return e.DUP_SHIFT_DISPLACEMENT_ENT(id, 0, 0, 4, cad); },
         {1, 1, 4}},
        {"direction", [&](CMRISO13584& e, int id, int cad) { return e.DUP_SHIFT_DIR_ENT(id, dir, 2, cad); }, {3, 1, 0}},
    };
    for (const Case& c : cases) {
        for (int cad : {0, 1}) {
            // A fresh original for each round lets the last check show that copying did not move
            // it.
            const int p = point(1, 1, 0);
            const int copy = c.copy(*engine_, p, cad);
            SCOPED_TRACE(testing::Message() << c.name << " cad " << cad);
            ASSERT_NE(copy, 0);
            // The copy is looked up in the database that the flag selected.
            expectNear(at(copy, cad != 0), c.expected);
            expectNear(at(p), {1, 1, 0});
        }
    }
}

// A half circle of radius 2 about (10, 0, 0) from (12, 0, 0) through (10, 2, 0) to (8, 0, 0): what the
// operations leave in its stored centre and end points is where the arc now lies.
TEST_F(Transforms, ArcsKeepTheirStoredCentreAndEndsInPlace) {
    struct Case {
        const char* name;
        // An operation in place returns the number it was given, while the copying one returns the
        // new arc's number.
        std::function<int(int arc)> apply;  // gives the arc to look at
        CVec3 centre, begin, end;
    };
    const Case cases[] = {
        {"shift",
         [&](int a) {
             engine_->SHIFT_DISPLACEMENT_ENT(a, 1, 2, 3);
             return a;
         },
         {11, 2, 3},
         {13, 2, 3},
         {9, 2, 3}},
        {"mirrored copy at the y axis",
         [&](int a) {
             // Half a turn about the y axis reverses x and z, so the centre goes from (10, 0, 0)
             // to (-10, 0, 0).
             return engine_->DUP_MIRROR_ENT(a, line({0, 0, 0}, {0, 1, 0}), 0);
         },
         {-10, 0, 0},
         {-12, 0, 0},
         {-8, 0, 0}},
        {"quarter turn about z",
         [&](int a) {
             engine_->ROTATE_ENT(a, point(0, 0, 0), 90, 0, 0);
             return a;
         },
         {0, 10, 0},
         {0, 12, 0},
         {0, 8, 0}},
        // (x, y, z) goes to (x, 5 - z, y - 5).
        {"quarter turn about x through (0, 5, 0)",
         [&](int a) {
             engine_->AXISROTATE_ENT(a, point(0, 5, 0), 1, 0, 0, 90);
             return a;
         },
         {10, 5, -5},
         {12, 5, -5},
         {8, 5, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own arc, because most of the operations change the arc in place and
        // would pass the change on to the next case.
        const int made = engine_->ARC_3_PNT(point(12, 0, 0), point(10, 2, 0), point(8, 0, 0), 0);
        const auto* arc = entity<Circle_Arc>(c.apply(made));
        ASSERT_NE(arc, nullptr);
        expectNear(CVec3(arc->CenterX(true), arc->CenterY(true), arc->CenterZ(true)), c.centre);
        expectNear(CVec3(arc->BeginPointX(true), arc->BeginPointY(true), arc->BeginPointZ(true)), c.begin);
        expectNear(CVec3(arc->EndPointX(true), arc->EndPointY(true), arc->EndPointZ(true)), c.end);
        // The stored coordinates and the begin and end points an arc reports must agree after the
        // operation.
        expectNear(arc->BeginPoint(), c.begin);
        expectNear(arc->EndPoint(), c.end);
    }
}

}  // namespace transform_operations_test
