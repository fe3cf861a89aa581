// Profiles whose arcs end on the axis of revolution, turned by less than a full turn: the side
// faces close at the poles and the two end faces (the profile at either angle) meet along the
// axis, so that OpenCASCADE reads one valid solid of the exact volume.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "exchange_fixture.h"

namespace {

using exchangetest::ExchangeTest;
using exchangetest::OcctReport;
using exchangetest::ReadWithOcct;

constexpr double kBall = 4.0 / 3 * std::numbers::pi * 125;  // the whole ball of radius 5

class RevolvedPoles : public ExchangeTest {
protected:
    int point(double x, double z) { return engine_->PNT_CARTESIAN_ABSOLUTE(x, 0, z, 0); }
    // In the plane y = 0 about the z axis: the half disc from the pole (0, 0, -5) round (5, 0, 0)
    // to (0, 0, 5) and back down the axis (two poles), or the quarter disc over the x axis up to
    // (0, 0, 5) (one pole, its centre on the axis).
    int profile(bool halfDisc) {
        std::vector<int> curves;
        if (halfDisc) {
            const int s = point(0, -5), e = point(0, 5);
            curves = {engine_->ARC_3_PNT(s, point(5, 0), e, 0), engine_->LIN_2_PNT(e, s, 0)};
        } else {
            const int o = point(0, 0), b = point(5, 0), t = point(0, 5),
                      m = point(5 * std::sqrt(0.5), 5 * std::sqrt(0.5));
            curves = {engine_->LIN_2_PNT(o, b, 0), engine_->ARC_3_PNT(b, m, t, 0), engine_->LIN_2_PNT(t, o, 0)};
        }
        const int loop = engine_->CTR_GEN(static_cast<int>(curves.size()), curves.data(), 0, true);
        return engine_->APS_GEN(loop, 0, nullptr, 0);
    }
};

}  // namespace

TEST_F(RevolvedPoles, PartTurnsReadAsClosedSolids) {
    struct Case {
        const char* name;
        bool halfDisc;
        double angle, volume;
    } cases[] = {
        {"half ball", true, 180, kBall / 2},
        {"quarter ball", true, 90, kBall / 4},
        {"eighth ball the other way", false, -90, kBall / 8},
        {"three eighths", false, 270, kBall * 3 / 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.reset();
        engine_ = std::make_unique<CMRISO13584>();
        const int axis = engine_->A1P_GEN(point(0, 0), engine_->DIR_COMPONENT(0, 0, 1, 0), 0);
        int solid = engine_->SLD_REVOLUTION(profile(c.halfDisc), c.angle, axis, 0);
        ASSERT_NE(solid, 0);
        engine_->FIX_ENT(1, &solid);
        engine_->SurfaceModel(1);
        exportSTEP(0);
        const OcctReport read = ReadWithOcct(path("out.stp"));
        ASSERT_EQ(read.solids.size(), 1u) << read.output;
        EXPECT_TRUE(read.solids[0].valid) << read.output;
        EXPECT_NEAR(read.solids[0].volume, c.volume, c.volume * 1e-5) << read.output;
    }
}
