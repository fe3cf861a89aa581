// What reaches the kernel: argument preparation watched on a recording engine, and a few
// forwardings checked on the real kernel.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "InfoPoints.h"
#include "Part.h"
#include "ReferenceEntities.h"
#include "Surface.h"
#include "TDB.h"
#include "facade_fixture.h"
#include "info_bodies.h"
#include "mriso13584w/entrypoints.h"

namespace {

using isoflat::TextArg;
using isoflat::TwelveTexts;

// Has every member the bodies may call; records what it was given.
struct RecordingEngine {
    // Each recording method overwrites texts and ints, so after several calls on one engine they
    // describe the latest call only.
    std::vector<std::string> texts;
    std::vector<int> ints;
    bool chain = false;

    // The recording methods that return a number give different ones (41, 42, 43, 3 and 0), so a
    // test can see that the body hands the kernel's own result back.
    int INFGE1(int point, int number, int unused, int cad) {
        ints = {point, number, unused, cad};
        return 41;
    }
    // Of the id array only the first element is recorded, so a caller has to pass at least one id.
    int INFGE2_MF(int placement, int number, int count, int* ids, int cad) {
        ints = {placement, number, count, ids[0], cad};
        return 42;
    }
    // The text is read up to its first NUL, so the copy handed over must be terminated; the length
    // is recorded separately and does not bound the read.
    int INFAD1(int id, int length, char* text) {
        ints = {id, length};
        texts = {std::string(text)};
        return 0;
    }
    // Here the stated length decides how much is read, embedded NULs included. The buffer must
    // therefore really have that many bytes.
    int INFAD2(int, int length, char* text) {
        ints = {length};
        texts = {std::string(text, static_cast<size_t>(length))};  // the kernel may read the whole size
        return 0;
    }
    int INFAD_PARTINFO(int id, const char* t1, const char* t2, const char* t3, const char* t4, const char* t5,
                       const char* t6, const char* t7, const char* t8, const char* t9, const char* t10, const char* t11,
                       const char* t12, int flag) {
        texts = {t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12};
        ints = {id, flag};
        return 3;
    }
    void INFAD_PARAM(int id, int a, int b, const char* t1, const char* t2, const char* t3) {
        ints = {id, a, b};
        texts = {t1, t2, t3};
    }
    void OPEN_SET(int unused, char* name) {
        ints = {unused};
        texts = {name};
    }
    // The flag goes into its own member, which starts as false, so a true seen afterwards can only
    // come from the call.
    int CTR_GEN(int count, int* ids, int cad, bool chainFirst) {
        ints = {count, ids[0], cad};
        chain = chainFirst;
        return 43;
    }
};

// A text of 20 characters is announced as 21, while its trailing blanks arrive untouched: this
// call does not trim.
TEST(Forwarding, InfAd1PassesTheHiddenLengthPlusOne) {
    RecordingEngine e;
    EXPECT_EQ(isoflat::InfAd1(&e, 5, TextArg{"Bolt M8 x 20        ", 20}), 0);
    EXPECT_EQ(e.ints, (std::vector<int>{5, 21}));
    EXPECT_EQ(e.texts[0], "Bolt M8 x 20        ");
}

// The argument has 7 characters with a NUL as the third, so the size passed is 7 + 1 = 8. The copy
// ends at the NUL: "cdef" must not appear, and the six bytes after "ab" have to be zero because
// the reader may look at all eight.
TEST(Forwarding, InfAd2SizeCoversTheWholeCopy) {
    RecordingEngine e;
    isoflat::InfAd2(&e, 5, TextArg{"ab\0cdef", 7});
    EXPECT_EQ(e.ints, (std::vector<int>{8}));
    // The explicit 8 is needed, since a string built from the literal alone would end at the first
    // NUL and hold just "ab".
    EXPECT_EQ(e.texts[0], std::string("ab\0\0\0\0\0\0", 8));
}

// Blanks go from both ends ("  a  " gives "a") but stay inside a text. A text that is all blanks
// or empty arrives as a single blank, not as an empty string. Different letters in the slots make
// a swapped pair visible.
TEST(Forwarding, TwelveTextsAreTrimmedInOrder) {
    RecordingEngine e;
    const char* raw[12] = {"  a  ", "b", "   ", "", "c d ", "e", "f", "g", "h", "i", "j", " k"};
    TwelveTexts texts;
    for (int i = 0; i < 12; ++i) texts[i] = {raw[i], static_cast<int32_t>(std::char_traits<char>::length(raw[i]))};
    EXPECT_EQ(isoflat::InfAdPartInfo(&e, 9, texts, 77), 3);
    EXPECT_EQ(e.texts, (std::vector<std::string>{"a", "b", " ", " ", "c d", "e", "f", "g", "h", "i", "j", "k"}));
    EXPECT_EQ(e.ints, (std::vector<int>{9, 77}));
}

// The length cuts the text but nothing is trimmed: 4 characters of "d1  XXX" give "d1  " with both
// blanks. In "mm\0X" the NUL ends the text before the length does.
TEST(Forwarding, ParameterTextsAndSetNamesAreBoundedCopies) {
    RecordingEngine e;
    isoflat::InfAdParam(&e, 1, 2, 3, {"d1  XXX", 4}, {"L", 1}, {"mm\0X", 4});
    EXPECT_EQ(e.texts, (std::vector<std::string>{"d1  ", "L", "mm"}));
    EXPECT_EQ(e.ints, (std::vector<int>{1, 2, 3}));
    // The set name has no terminator at its length: 7 characters of "HOUSINGXXXX" must arrive as
    // "HOUSING". The integer in front of it is supplied by the body and is 0.
    isoflat::OpenSet(&e, {"HOUSINGXXXX", 7});
    EXPECT_EQ(e.texts, (std::vector<std::string>{"HOUSING"}));
    EXPECT_EQ(e.ints, (std::vector<int>{0}));
}

// CtrGen has no parameter for the chaining flag; the body itself has to pass true.
TEST(Forwarding, ContourAlwaysChainsFirst) {
    RecordingEngine e;
    int ids[2] = {11, 12};
    EXPECT_EQ(isoflat::CtrGen(&e, 2, ids, 1), 43);
    EXPECT_TRUE(e.chain);
    EXPECT_EQ(e.ints, (std::vector<int>{2, 11, 1}));
}

// The last arguments of InfGe2Mf come in another order than the kernel takes them: the body gets
// flag 3, ids, count 1, and the kernel must get count 1, ids, flag 3. Since all the values differ,
// a mix-up shows in the recorded list.
TEST(Forwarding, InformationPointsPassTheirArgumentsByMeaning) {
    RecordingEngine e;
    EXPECT_EQ(isoflat::InfGe1(&e, 1, 2, 3, 4), 41);
    EXPECT_EQ(e.ints, (std::vector<int>{1, 2, 3, 4}));
    int ids[1] = {30};
    EXPECT_EQ(isoflat::InfGe2Mf(&e, 10, 20, 3, ids, 1), 42);  // CAD flag 3, one id
    EXPECT_EQ(e.ints, (std::vector<int>{10, 20, 1, 30, 3}));
}

// An engine that throws: nothing leaves the entry point, the result is the "none" one.
TEST(Forwarding, KernelExceptionsStayInside) {
    // The bodies accept any engine type that has the member they call, so one throwing member is
    // enough here.
    struct Throwing {
        int CTR_GEN(int, int*, int, bool) { throw std::runtime_error("broken"); }
    } engine;
    EXPECT_EQ(isoflat::CtrGen(&engine, 0, nullptr, 0), 0);
}

// Adds nothing to the fixture but a suite name of its own; the engine that the entry points work
// on is created anew for each test by the base class.
class KernelForwarding : public FacadeTest {};

// The point is made after the group is closed, so that only ADD_ENT_GRP can account for its
// membership at the end.
TEST_F(KernelForwarding, GroupComesFirstInAddEntGrp) {
    int32_t group = CREATE_GRP();
    CLOSE_GRP();
    double x = 1, y = 2, z = 3;
    int32_t cad = 0;
    int32_t point = PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
    ADD_ENT_GRP(&group, &point);
    Part& part = *engine_->CurrentPart();
    EXPECT_EQ(part.groupIdOfEntity(part.m_tdb->findEntity(point)), group);
}

// The x coordinates of the three points are 1, 0 and -1. If the intermediate point were taken as
// the begin or the end, a 0 would be read back there.
TEST_F(KernelForwarding, Arc3PntPassesStartIntermediateEnd) {
    int32_t cad = 0;
    double c[3][3] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    int32_t p[3];
    for (int i = 0; i < 3; ++i) p[i] = PNT_CARTESIAN_ABSOLUTE(&c[i][0], &c[i][1], &c[i][2], &cad);
    int32_t arc = ARC_3_PNT(&p[0], &p[1], &p[2], &cad);
    ASSERT_NE(arc, 0);
    double bx, by, bz, ex, ey, ez;
    engine_->ENT_RETRIEVE_BEGIN(arc, &bx, &by, &bz);
    engine_->ENT_RETRIEVE_END(arc, &ex, &ey, &ez);
    EXPECT_NEAR(bx, 1, 1e-6);
    EXPECT_NEAR(ex, -1, 1e-6);
}

// The number of parts is compared with the count before the call, so the test does not depend on
// how many the new engine starts with.
TEST_F(KernelForwarding, DataTypeAndParts) {
    const size_t parts = engine_->m_parts.size();
    NEW_PART();
    EXPECT_EQ(engine_->m_parts.size(), parts + 1);
    CREATE_ASM();
    EXPECT_EQ(engine_->DataType(), 2);
}

// The sense is a static member, shared by all engines, so it is not tied to the engine of one
// test. A test that depends on it should set it first, as the next one does.
TEST_F(KernelForwarding, SenseEntryPointsWithAFacade) {
    EVALUATE_SENSE_COUNTERCLOCKWISE();
    EXPECT_EQ(CMRISO13584::m_SenseEval, SENSE_TRUE_IS_CCW);
    EVALUATE_SENSE_CLOCKWISE();
    EXPECT_EQ(CMRISO13584::m_SenseEval, SENSE_TRUE_IS_CW);
}

// The sense integer reaches the kernel as a flag: any value but 0 reads as 1 does.
TEST_F(KernelForwarding, SenseIntegerBecomesAFlag) {
    EVALUATE_SENSE_CLOCKWISE();
    Part& part = *engine_->CurrentPart();
    // The kernel hands out the id, and the same id goes into the object, so that the entry point
    // can find the system by number. It is put in the construction database, where the calls below
    // look with their flag 0.
    const int32_t system = part.takeEntityId();
    part.m_tdb->addEntity(std::make_unique<System>(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, system, 0));
    auto senseOfCircle = [&](int32_t sense) {
        int32_t placement = system, cad = 0;
        double radius = 5;
        int32_t circle = CIRCLE_RAD_A2P(&radius, &placement, &sense, &cad);
        EXPECT_NE(circle, 0) << sense;
        // The start value shows a call that writes nothing: both circles would then give -7, and
        // the check that 0 and 1 differ would fail.
        int32_t back = -7;
        ARC_RETRIEVE_SENSE(&circle, &back);
        return back;
    };
    // Only the relation is tested, not which number the kernel returns: 0 must differ from 1,
    // while 5 and -1 must agree with it.
    const int32_t whenTrue = senseOfCircle(1);
    EXPECT_NE(senseOfCircle(0), whenTrue);
    EXPECT_EQ(senseOfCircle(5), whenTrue);
    EXPECT_EQ(senseOfCircle(-1), whenTrue);
}

// Information points through the entry points into the kernel: the BOM point with its texts, and a
// connection point with snap positions in the database its CAD flag names.
TEST_F(KernelForwarding, InformationPointsReachTheKernel) {
    Part& part = *engine_->CurrentPart();
    int32_t systems[3];
    // Each system has its own id as the x coordinate of its origin, so an origin read back later
    // tells which system was used.
    for (int32_t& s : systems) {
        s = part.takeEntityId();
        part.m_tdb->addEntity(std::make_unique<System>(s, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, s, 0));
    }
    int32_t number = 4, cad = 1, count = 2;
    // The first system is the placement; the pointer to the second with a count of 2 passes the
    // second and third as snap positions. Snap position 1 must therefore have its origin at the id
    // of systems[2].
    const int32_t conn = INFGE2_MF(&systems[0], &number, &cad, &systems[1], &count);
    // The cast gives null both for an id that is not found and for an entity of another class, so
    // one check covers the two cases.
    auto* mf = dynamic_cast<ConnPointMF*>(part.m_cad->findEntity(conn));
    ASSERT_NE(mf, nullptr);
    EXPECT_EQ(mf->Number(), 4);
    ASSERT_EQ(mf->SnapPositions().size(), 2u);
    EXPECT_EQ(mf->SnapPositions()[1].O(), CVec3(systems[2], 0, 0));
    const int32_t single = INFGE_2(&systems[0], &number, &cad);
    EXPECT_NE(dynamic_cast<ConnPoint*>(part.m_cad->findEntity(single)), nullptr);

    double x = 1, y = 2, z = 3;
    int32_t tdb = 0, unused = 0;
    // The point is in the construction database while the BOM point made from it goes to the
    // result database, so the two calls use different flags.
    int32_t point = PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &tdb);
    int32_t bom = INFGE_1(&point, &number, &unused, &cad);
    auto* b = dynamic_cast<BOMPoint*>(part.m_cad->findEntity(bom));
    ASSERT_NE(b, nullptr);
    // Ten characters take "Bolt M8" and its three blanks and leave out the XXX. Unlike the
    // information texts below, the main text keeps its trailing blanks.
    INFAD_1(&bom, "Bolt M8   XXX", 10);
    INFAD_2(&bom, "first", 5);
    INFAD_2(&bom, "second", 6);
    const char* t = " KAVEX ";
    INFAD_BOMINFO(&bom, "code", 4, t, 7, "Bolt", 4, "", 0, t, 7, t, 7, t, 7, t, 7, t, 7, t, 7, t, 7, t, 7, &unused);
    int32_t a = 1, c = 2;
    // The value is cut by its length: 3 characters of "C45XX" give "C45".
    INFAD_PARAM(&bom, &a, &c, "mat_name", 8, "C45XX", 3, "", 0);
    EXPECT_EQ(b->MainText(), "Bolt M8   ");
    EXPECT_EQ(b->FurtherTexts(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(b->Info().Text(0), "KVX");  // producer trimmed to KAVEX
    EXPECT_EQ(b->Info().Text(2), "Bolt");
    EXPECT_EQ(b->Info().Text(3), " ");
    ASSERT_EQ(b->Params().size(), 1u);
    EXPECT_EQ(b->Params()[0].Value(), "C45");
    EXPECT_EQ(INFAD_PARTINFO(&bom, t, 7, t, 7, t, 7, t, 7, t, 7, t, 7, t, 7, t, 7, t, 7, t, 7, t, 7, t, 7, &unused), 1);

    // No id is passed here: the texts go to a BOM point that the engine itself holds for the
    // assembly. The third text, index 2, is trimmed from 11 characters to "Gear unit".
    INFAD_ASMINFO("", 0, "", 0, "Gear unit  ", 11, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0);
    ASSERT_NE(engine_->m_asmBOMPoint, nullptr);
    EXPECT_EQ(engine_->m_asmBOMPoint->Info().Text(2), "Gear unit");
}

}  // namespace

namespace {

// The points differ by (3, 4, 0), which gives exactly 5. An id without an entity gives 0 instead
// of an error.
TEST_F(KernelForwarding, DistanceOfTwoPoints) {
    int32_t cad = 0;
    double c[2][3] = {{1, 1, 1}, {4, 5, 1}};
    int32_t p[2];
    for (int i = 0; i < 2; ++i) p[i] = PNT_CARTESIAN_ABSOLUTE(&c[i][0], &c[i][1], &c[i][2], &cad);
    EXPECT_DOUBLE_EQ(DISTANCE_2_PNT(&p[0], &p[1]), 5.0);
    int32_t missing = 999;
    EXPECT_EQ(DISTANCE_2_PNT(&p[0], &missing), 0.0);
}

}  // namespace

namespace {

// The planar surface over a closed polygon of points made through the entry points (the surface
// itself is placed in the kernel directly).
class SweepForwarding : public KernelForwarding {
protected:
    // The corners must be given in order around the outline. Line i runs from corner i to the
    // next, and the modulo leads the last line back to corner 0, which closes the contour.
    int32_t surface(const std::vector<std::array<double, 3>>& corners) {
        int32_t cad = 0;
        std::vector<int32_t> points, lines;
        for (auto c : corners) points.push_back(PNT_CARTESIAN_ABSOLUTE(&c[0], &c[1], &c[2], &cad));
        for (size_t i = 0; i < points.size(); ++i)
            lines.push_back(LIN_2_PNT(&points[i], &points[(i + 1) % points.size()], &cad));
        int32_t count = static_cast<int32_t>(lines.size());
        const int32_t contour = CTR_GEN(&count, lines.data(), &cad);
        Part& part = *engine_->CurrentPart();
        const int32_t id = part.takeEntityId();
        // The surface refers to the contour entity found in the same database, so the contour has
        // to exist before this step. The id returned can be used in entry points like one they
        // made themselves.
        part.m_tdb->addEntity(
            std::make_unique<Surface>(part.m_tdb->findEntity(contour), std::vector<BasisPrimitiv*>{}, 0, id, 0));
        return id;
    }
};

TEST_F(SweepForwarding, ExtrusionAndRevolutionReachTheKernel) {
    int32_t tdb = 0, cad = 1;
    int32_t square = surface({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    double zero = 0, one = 1, depth = 3, angle = 90;
    int32_t up = DIR_COMPONENT(&zero, &zero, &one, &tdb);
    const int32_t extrusion = SLD_EXTRUSION(&square, &up, &depth, &cad);
    ASSERT_NE(extrusion, 0);
    Part& part = *engine_->CurrentPart();
    EXPECT_EQ(part.m_cad->findEntity(extrusion)->Type(), TYPE_BREP_SIMPLE_SOLID);

    // The ring section lies in the xz plane between x = 1 and x = 2, beside the z axis it is
    // turned about. The revolution uses flag 0 and is looked up in the construction database, the
    // extrusion flag 1 and the result database.
    int32_t ring = surface({{1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}});
    int32_t origin = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &tdb);
    int32_t axis = A1P_GEN(&origin, &up, &tdb);
    const int32_t revolution = SLD_REVOLUTION(&ring, &angle, &axis, &tdb);
    ASSERT_NE(revolution, 0);
    EXPECT_EQ(part.m_tdb->findEntity(revolution)->Type(), TYPE_BREP_SIMPLE_SOLID);
    EXPECT_EQ(SLD_REVOLUTION(&ring, &angle, &up, &tdb), 0);  // a direction is no axis
}

TEST_F(SweepForwarding, PrimitivesReachTheKernel) {
    int32_t tdb = 0, cad = 1;
    double c[3][3] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    int32_t p[3];
    for (int i = 0; i < 3; ++i) p[i] = PNT_CARTESIAN_ABSOLUTE(&c[i][0], &c[i][1], &c[i][2], &tdb);
    int32_t axis = A1P_2_PNT(&p[0], &p[1], &tdb);
    int32_t system = A2P_3_PNT(&p[0], &p[1], &p[2], &tdb);
    double radius = 2, height = 3, angle = 30, depth = 4;
    // The solids are made while this array is initialised, so all four exist before the loop looks
    // at the first.
    struct Case {
        int32_t id;
        int type;
    } cases[] = {
        {SPH_GEN(&radius, &p[0], &cad), TYPE_SPHERE},
        {CYL_GEN(&radius, &height, &axis, &cad), TYPE_CYLINDER},
        {CON_GEN(&angle, &height, &radius, &axis, &cad), TYPE_CONUS},
        {BLK_GEN(&radius, &height, &depth, &system, &cad), TYPE_BLOCK},
    };
    Part& part = *engine_->CurrentPart();
    for (const auto& k : cases) {
        ASSERT_NE(k.id, 0) << k.type;
        EXPECT_EQ(part.m_cad->findEntity(k.id)->Type(), k.type);
    }
    // Only the angle changes from the cone accepted above: 30 gives a solid, 95 is refused with 0.
    double steep = 95;
    EXPECT_EQ(CON_GEN(&steep, &height, &radius, &axis, &cad), 0);

    // Booleans of solids of the construction database.
    int32_t sphere = SPH_GEN(&radius, &p[0], &tdb);
    // Both operands are made with flag 0 and the tree with flag 1, so the result has to be looked
    // up in the other database than its operands.
    int32_t cylinder = CYL_GEN(&radius, &height, &axis, &tdb);
    for (auto boolean : {UNION_SLD, INTERSECTION_SLD, DIFFERENCE_SLD}) {
        const int32_t tree = boolean(&sphere, &cylinder, &cad);
        ASSERT_NE(tree, 0);
        EXPECT_EQ(part.m_cad->findEntity(tree)->Type(), TYPE_CSG_TREE);
    }
}

// The path comes first, the profile second.
TEST_F(SweepForwarding, PipeTakesThePathFirst) {
    int32_t tdb = 0;
    // A unit square in the plane x = 0, centred on the origin, where the path begins and leaves
    // along x. The path then turns towards y at (10, 0, 0).
    int32_t profile = surface({{0, -0.5, -0.5}, {0, 0.5, -0.5}, {0, 0.5, 0.5}, {0, -0.5, 0.5}});
    double c[3][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    int32_t points[3];
    for (int i = 0; i < 3; ++i) points[i] = PNT_CARTESIAN_ABSOLUTE(&c[i][0], &c[i][1], &c[i][2], &tdb);
    int32_t three = 3;
    int32_t path = PLN_PNT_LIST(&three, points, &tdb);
    double radius = 2;
    const int32_t pipe = SLD_PIPE(&path, &profile, &radius, &tdb);
    ASSERT_NE(pipe, 0);
    EXPECT_EQ(engine_->CurrentPart()->m_tdb->findEntity(pipe)->Type(), TYPE_BREP_SIMPLE_SOLID);
    // With the two swapped, the same entities are refused with 0, so a forwarding in the wrong
    // order cannot pass the checks above.
    EXPECT_EQ(SLD_PIPE(&profile, &path, &radius, &tdb), 0);
}

}  // namespace
