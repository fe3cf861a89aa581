// Placing an imported entity: shifted to the position, then turned about it by c, b and a.
#include "exchange_fixture.h"

namespace {

class PlaceEntityTest : public ExchangeTest {};

TEST_F(PlaceEntityTest, ShiftThenTurnAboutZYX) {
    struct Case {
        double a, b, c;
        CVec3 end;  // of the unit line along x from the origin
    } cases[] = {
        {0, 0, 0, {11, 0, 0}},   {0, 0, 90, {10, 1, 0}},  {0, 90, 0, {10, 0, -1}},
        {90, 0, 0, {11, 0, 0}},  {0, 90, 90, {10, 1, 0}},  // c before b
        {90, 0, 90, {10, 0, 1}},                           // c before a
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.a << " " << k.b << " " << k.c);
        const int line = engine_->LIN_2_PNT(engine_->PNT_CARTESIAN_ABSOLUTE(0, 0, 0, 0),
                                            engine_->PNT_CARTESIAN_ABSOLUTE(1, 0, 0, 0), 0);
        const int next = part().m_nextEntityId;
        PlaceEntity(engine_.get(), line, 10, 0, 0, k.a, k.b, k.c);
        EXPECT_EQ(part().m_nextEntityId, next + 1);  // the pivot point
        double x, y, z;
        engine_->ENT_RETRIEVE_BEGIN(line, &x, &y, &z);
        EXPECT_NEAR(CVec3(x - 10, y, z).Length(), 0, 1e-5);  // single-precision turns
        engine_->ENT_RETRIEVE_END(line, &x, &y, &z);
        EXPECT_NEAR((CVec3(x, y, z) - k.end).Length(), 0, 1e-5) << x << " " << y << " " << z;
    }
    PlaceEntity(nullptr, 1, 0, 0, 0, 0, 0, 0);  // no facade: nothing happens
}

}  // namespace
