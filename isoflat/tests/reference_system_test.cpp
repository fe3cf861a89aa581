// Directions, offsets and displacements come in the current reference system.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CMat4.h"
#include "Part.h"
#include "ReferenceEntities.h"
#include "TDB.h"
#include "facade_fixture.h"
#include "mriso13584w/entrypoints.h"

namespace reference_system_test {

// Checks how the current reference system acts on what parts programs pass in, by placing it,
// making entities through the entry points and comparing the outcome. Directions are read straight
// from the current part's database, so they show the stored components after turning; points are
// read back through the retrieval call, which undoes the placement. The system must be placed
// before the entities are made.
class ReferenceSystem : public FacadeTest {
protected:
    void placeReferenceSystem(double angleZ, double tx = 0) {
        double six[6] = {angleZ, 0, 0, tx, 0, 0};
        REF_SYS_POSITION_RELATIVE(six);
    }
    CVec3 directionOf(int32_t id) {
        auto* d = dynamic_cast<Direction*>(engine_->CurrentPart()->m_tdb->findEntity(id));
        EXPECT_NE(d, nullptr) << id;
        // A missing id and an entity of another type both end here. NaN fails every later
        // EXPECT_NEAR, so the caller needs no check of its own.
        return d ? d->Components() : CVec3(NAN, NAN, NAN);
    }
    int32_t direction(double a, double b, double c) {
        int32_t cad = 0;
        return DIR_COMPONENT(&a, &b, &c, &cad);
    }
};

void expectNear(const CVec3& v, double x, double y, double z) {
    EXPECT_NEAR(v.x, x, 1e-6);
    EXPECT_NEAR(v.y, y, 1e-6);
    EXPECT_NEAR(v.z, z, 1e-6);
}

TEST_F(ReferenceSystem, DirectionUnderIdentity) { expectNear(directionOf(direction(1, 2, 3)), 1, 2, 3); }

TEST_F(ReferenceSystem, DirectionTurnedAboutZ) {
    placeReferenceSystem(90);
    // A quarter turn about z takes (x, y) to (-y, x) and leaves z, so (1, 2, 3) becomes (-2, 1,
    // 3).
    expectNear(directionOf(direction(1, 2, 3)), -2, 1, 3);
}

TEST_F(ReferenceSystem, TranslationDoesNotMoveDirections) {
    placeReferenceSystem(0, 5);
    expectNear(directionOf(direction(1, 2, 3)), 1, 2, 3);
}

TEST_F(ReferenceSystem, AxisColumnsAreNormalised) {
    placeReferenceSystem(90);
    CMat4& m = *engine_->m_refSystem;
    // Doubles only the 3x3 axis block, not the translation in column 3. Without normalising, the
    // direction would come out as (-4, 2, 6).
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m.M(r, c) *= 2;
    expectNear(directionOf(direction(1, 2, 3)), -2, 1, 3);
}

// The offset of a relative point is turned like a direction; retrieval gives reference coordinates.
TEST_F(ReferenceSystem, RelativePointAndRetrieval) {
    placeReferenceSystem(90);
    double x = 1, y = 0, z = 0;
    int32_t cad = 0;
    int32_t base = PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
    // The base (1, 0, 0) lies at (0, 1, 0) in the part, and the turned offset adds another (0, 1,
    // 0). Retrieval turns (0, 2, 0) back to (2, 0, 0); an unturned offset would give (1, -1, 0).
    int32_t moved = PNT_CARTESIAN_RELATIVE(&base, &x, &y, &z, &cad);
    ASSERT_NE(moved, 0);
    double rx = 0, ry = 0, rz = 0;
    PNT_RETRIEVE_COORDINATE(&moved, &rx, &ry, &rz);
    expectNear(CVec3(rx, ry, rz), 2, 0, 0);
}

TEST_F(ReferenceSystem, RetrievalOfANonPointGivesTheLargestDouble) {
    int32_t missing = 4711;
    double x = 0, y = 0, z = 0;
    PNT_RETRIEVE_COORDINATE(&missing, &x, &y, &z);
    EXPECT_EQ(x, std::numeric_limits<double>::max());
    EXPECT_EQ(z, std::numeric_limits<double>::max());
}

}  // namespace reference_system_test
