// Without a kernel object every entry point does nothing and gives its "none" result.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "facade_fixture.h"
#include "mriso13584w/entrypoints.h"

namespace no_facade_test {

// Calls the entry points while theISOEngine is null and compares what comes back with the "none"
// value expected of each. Those with a result or a written output stand as rows of one table, each
// a callable beside its expected value, and a single test walks the table. Procedures that return
// nothing are simply run in turn, and a traced fixture checks that no report is made. The sense
// setters are the exception: they change a static member of the kernel class, so they work without
// an object.
int32_t I = 7, J = 8, K = 9, Cad = 0;
double D = 1.5, E = 2.5, F = 3.5;
int32_t Ids[2] = {1, 2};
// Must match the length of Ids, as the two are passed together as a counted list.
int32_t Count = 2;
const char* Txt = "abc";

// The result is a double so that integer ids and real values fit one table; a double holds every
// int32_t exactly, so comparing with == loses nothing. The name serves only to tell the failing
// row.
struct Case {
    const char* name;
    std::function<double()> call;
    double none;
};

// The lambdas capture nothing: they take the addresses of the namespace variables above and run
// when the test calls them, not when the table is built. Entry points that write through a pointer
// are wrapped so that the written value becomes the result.
const Case kCases[] = {
    {"PNT_CARTESIAN_ABSOLUTE", [] { return PNT_CARTESIAN_ABSOLUTE(&D, &E, &F, &Cad); }, 0},
    {"PNT_CARTESIAN_RELATIVE", [] { return PNT_CARTESIAN_RELATIVE(&I, &D, &E, &F, &Cad); }, 0},
    {"PNT_POLAR_ABSOLUTE", [] { return PNT_POLAR_ABSOLUTE(&D, &E, &F, &Cad); }, 0},
    {"PNT_POLAR_RELATIVE", [] { return PNT_POLAR_RELATIVE(&I, &D, &E, &F, &Cad); }, 0},
    {"PNT_INTERSECTION_2_ENT", [] { return PNT_INTERSECTION_2_ENT(&I, &J, &Cad); }, 0},
    {"PNT_BEGIN_ENT", [] { return PNT_BEGIN_ENT(&I, &Cad); }, 0},
    {"PNT_END_ENT", [] { return PNT_END_ENT(&I, &Cad); }, 0},
    {"PNT_CENTRE_ARC", [] { return PNT_CENTRE_ARC(&I, &Cad); }, 0},
    {"DIR_COMPONENT", [] { return DIR_COMPONENT(&D, &E, &F, &Cad); }, 0},
    {"DIR_2_PNT", [] { return DIR_2_PNT(&I, &J, &Cad); }, 0},
    {"DISTANCE_2_PNT", [] { return DISTANCE_2_PNT(&I, &J); }, 0.0},
    {"LIN_2_PNT", [] { return LIN_2_PNT(&I, &J, &Cad); }, 0},
    {"LIN_CHAMFER_2_LIN", [] { return LIN_CHAMFER_2_LIN(&D, &E, &I, &J, &Cad); }, 0},
    {"LIN_TANGENTIAL_ARC", [] { return LIN_TANGENTIAL_ARC(&I, &J, &Cad); }, 0},
    {"LIN_TANGENTIAL_2_ARC", [] { return LIN_TANGENTIAL_2_ARC(&I, &J, &Cad); }, 0},
    {"LIN_PNT_LENGTH_DIR", [] { return LIN_PNT_LENGTH_DIR(&I, &D, &J, &Cad); }, 0},
    {"CIRCLE_RAD_A2P", [] { return CIRCLE_RAD_A2P(&D, &I, &J, &Cad); }, 0},
    {"ARC_RAD_2_PNT_A2P", [] { return ARC_RAD_2_PNT_A2P(&D, &I, &J, &K, &I, &Cad); }, 0},
    {"ARC_FILLET_2_ENT", [] { return ARC_FILLET_2_ENT(&I, &J, &D, &Cad); }, 0},
    {"ARC_3_PNT", [] { return ARC_3_PNT(&I, &J, &K, &Cad); }, 0},
    {"ARC_RAD_3_PNT", [] { return ARC_RAD_3_PNT(&D, &I, &J, &K, &Cad); }, 0},
    {"PLN_PNT_LIST", [] { return PLN_PNT_LIST(&Count, Ids, &Cad); }, 0},
    {"CTR_GEN", [] { return CTR_GEN(&Count, Ids, &Cad); }, 0},
    {"A1P_GEN", [] { return A1P_GEN(&I, &J, &Cad); }, 0},
    {"A1P_2_PNT", [] { return A1P_2_PNT(&I, &J, &Cad); }, 0},
    {"A2P_3_PNT", [] { return A2P_3_PNT(&I, &J, &K, &Cad); }, 0},
    {"APS_GEN", [] { return APS_GEN(&I, &Count, Ids, &Cad); }, 0},
    {"SPH_GEN", [] { return SPH_GEN(&D, &I, &Cad); }, 0},
    {"CYL_GEN", [] { return CYL_GEN(&D, &E, &I, &Cad); }, 0},
    {"CON_GEN", [] { return CON_GEN(&D, &E, &F, &I, &Cad); }, 0},
    {"BLK_GEN", [] { return BLK_GEN(&D, &E, &F, &I, &Cad); }, 0},
    {"SLD_EXTRUSION", [] { return SLD_EXTRUSION(&I, &J, &D, &Cad); }, 0},
    {"SLD_REVOLUTION", [] { return SLD_REVOLUTION(&I, &D, &J, &Cad); }, 0},
    {"SLD_PIPE", [] { return SLD_PIPE(&I, &J, &D, &Cad); }, 0},
    {"UNION_SLD", [] { return UNION_SLD(&I, &J, &Cad); }, 0},
    {"INTERSECTION_SLD", [] { return INTERSECTION_SLD(&I, &J, &Cad); }, 0},
    {"DIFFERENCE_SLD", [] { return DIFFERENCE_SLD(&I, &J, &Cad); }, 0},
    {"CREATE_GRP", [] { return CREATE_GRP(); }, 0},
    {"GATHER_ENT_GRP", [] { return GATHER_ENT_GRP(&Count, Ids); }, 0},
    {"DUP_ENT", [] { return DUP_ENT(&I, &Cad); }, 0},
    {"DUP_MIRROR_ENT", [] { return DUP_MIRROR_ENT(&I, &J, &Cad); }, 0},
    {"DUP_SHIFT_DISPLACEMENT_ENT", [] { return DUP_SHIFT_DISPLACEMENT_ENT(&I, &D, &E, &F, &Cad); }, 0},
    {"DUP_SHIFT_DIR_ENT", [] { return DUP_SHIFT_DIR_ENT(&I, &J, &D, &Cad); }, 0},
    {"DUP_ROTATE_ENT", [] { return DUP_ROTATE_ENT(&I, &J, &D, &E, &F, &Cad); }, 0},
    {"INFGE_1", [] { return INFGE_1(&I, &J, &K, &Cad); }, 0},
    {"INFGE_2", [] { return INFGE_2(&I, &J, &Cad); }, 0},
    {"INFGE2_MF", [] { return INFGE2_MF(&I, &J, &Cad, Ids, &Count); }, 0},
    {"INFAD_1", [] { return INFAD_1(&I, Txt, 3); }, 0},
    {"INFAD_2", [] { return INFAD_2(&I, Txt, 3); }, 0},
    {"INFAD_PARTINFO",
     [] {
         // Each text is followed by its length, 3 for "abc". The none value here is -1, unlike the
         // 0 of the rows before.
         return INFAD_PARTINFO(&I, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt,
                               3, Txt, 3, &J);
     },
     -1},
    {"ARC_RETRIEVE_SENSE (sense)",
     [] {
         // Starts at a value other than -1, so the row passes only if the call really writes its
         // output.
         int32_t sense = 5;
         ARC_RETRIEVE_SENSE(&I, &sense);
         return double(sense);
     },
     -1},
    {"PNT_RETRIEVE_COORDINATE (each of x, y, z)",
     [] {
         // The smallest of the three stands for all: one coordinate left at 1, 2 or 3 would pull
         // the minimum down to at most 3, so the largest double comes out only when each was
         // overwritten.
         double x = 1, y = 2, z = 3;
         PNT_RETRIEVE_COORDINATE(&I, &x, &y, &z);
         return std::min({x, y, z});
     },
     std::numeric_limits<double>::max()},
};

// The assertion on theISOEngine is the precondition of the table: with an engine present the calls
// would not take the path tested here, so the test stops at once. Inside the loop EXPECT_EQ
// carries on after a failure, so one run names every wrong row.
TEST(NoFacade, EveryResultIsItsNone) {
    ASSERT_EQ(theISOEngine, nullptr);
    for (const Case& c : kCases) EXPECT_EQ(c.call(), c.none) << c.name;
}

TEST(NoFacade, RetrievalWritesTheLargestDouble) {
    double x = 1, y = 2, z = 3;
    PNT_RETRIEVE_COORDINATE(&I, &x, &y, &z);
    const double big = std::numeric_limits<double>::max();
    // Pins the number itself, so that the value handed to callers is fixed as a literal and not
    // only by way of numeric_limits.
    EXPECT_EQ(big, 1.7976931348623157e308);
    EXPECT_EQ(x, big);
    EXPECT_EQ(y, big);
    EXPECT_EQ(z, big);
}

// The procedures without a result must do nothing and not crash.
TEST(NoFacade, ProceduresDoNothing) {
    // Any six numbers do, since no reference system exists to be placed.
    double six[6] = {1, 2, 3, 4, 5, 6};
    CHG_ORIENTATION_ENT(&I);
    REF_SYS_POSITION_RELATIVE(six);
    CLOSE_GRP();
    REOPEN_GRP(&I);
    ADD_ENT_GRP(&I, &J);
    REMOVE_ENT_GRP(&I);
    FIX_ENT(&Count, Ids);
    OPEN_SET("SET", 3);
    CLOSE_SET();
    CLEAR_TDB();
    MIRROR_ENT(&I, &J);
    SHIFT_DISPLACEMENT_ENT(&I, &D, &E, &F);
    ROTATE_ENT(&I, &J, &D, &E, &F);
    AXISROTATE_ENT(&I, &J, &D, &E, &F, &D);
    SET_SURFACE_STYLE(Txt, 3, Txt, 3);
    CHG_SURFACE_STYLE(&I, Txt, 3, Txt, 3);
    SET_CURVE_STYLE(Txt, 3, Txt, 3);
    // Null texts with length 0 must be accepted as well as the real ones above.
    SET_FILL_AREA_STYLE(nullptr, 0, nullptr, 0);
    INFAD_BOMINFO(&I, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3,
                  &J);
    INFAD_PARAM(&I, &J, &K, Txt, 3, Txt, 3, Txt, 3);
    INFAD_ASMINFO(Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3, Txt, 3);
    NEW_PART();
    CREATE_ASM();
    TRANSFORM_PART(&D, &E, &F, &D, &E, &F);
    // Still null after NEW_PART and CREATE_ASM: none of the calls may bring an engine into being.
    EXPECT_EQ(theISOEngine, nullptr);
}

// A suite name of its own is needed because GoogleTest does not let TEST and TEST_F share one
// suite; traces_ comes from the base class.
class NoFacadeTraces : public TracedTest {};

// Nothing is reported without a kernel object, not even for entry points the kernel lacks.
TEST_F(NoFacadeTraces, NothingIsReported) {
    EXPECT_EQ(SLD_EXTRUSION(&I, &J, &D, &Cad), 0);
    EXPECT_EQ(LIN_2_PNT(&I, &J, &Cad), 0);
    EXPECT_TRUE(traces_.empty());
}

// Setting both senses in turn makes at least one call change the value, whatever it was before.
// The member is static, so the clockwise setting outlives the calls; this test does not put the
// earlier one back.
TEST(NoFacade, SenseEntryPointsSetTheKernelEvaluation) {
    ASSERT_EQ(theISOEngine, nullptr);
    EVALUATE_SENSE_COUNTERCLOCKWISE();
    EXPECT_EQ(CMRISO13584::m_SenseEval, SENSE_TRUE_IS_CCW);
    EVALUATE_SENSE_CLOCKWISE();
    EXPECT_EQ(CMRISO13584::m_SenseEval, SENSE_TRUE_IS_CW);
}

}  // namespace no_facade_test
