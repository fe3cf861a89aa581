// A facade with its traces recorded, for the kernel's tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CMRISO13584.h"
#include "CVec3.h"
#include "Diagnostics.h"
#include "Part.h"
#include "ReferenceEntities.h"
#include "traced_test.h"

class KernelTest : public kerneltest::TracedTest {
protected:
    void SetUp() override {
        // The sense setting is static and outlives the engine, so it is set here and put back in
        // TearDown; otherwise one test's change would reach the next.
        CMRISO13584::m_SenseEval = SENSE_TRUE_IS_CW;
        TracedTest::SetUp();
        engine_ = std::make_unique<CMRISO13584>();
    }
    void TearDown() override {
        engine_.reset();
        TracedTest::TearDown();
        CMRISO13584::m_SenseEval = SENSE_TRUE_IS_CW;
    }

    Part& part() { return *engine_->CurrentPart(); }
    int nextId() { return part().m_nextEntityId; }
    int point(double x, double y, double z, int cad = 0) { return engine_->PNT_CARTESIAN_ABSOLUTE(x, y, z, cad); }
    CVec3 position(int id) {
        // NAN survives a call that writes nothing and fails any comparison, so a failed lookup
        // cannot pass for the origin.
        double x = NAN, y = NAN, z = NAN;
        engine_->ENT_RETRIEVE_BEGIN(id, &x, &y, &z);
        return CVec3(x, y, z);
    }
    CVec3 endPosition(int id) {
        double x = NAN, y = NAN, z = NAN;
        engine_->ENT_RETRIEVE_END(id, &x, &y, &z);
        return CVec3(x, y, z);
    }
    // A coordinate system in the construction database (made directly: its operation is elsewhere).
    int system(const CVec3& o, const CVec3& x, const CVec3& z) {
        // Not normalised: an x of length 2 gives a y of length 2.
        const CVec3 y = z ^ x;
        const int id = part().takeEntityId();
        part().m_tdb->addEntity(
            std::make_unique<System>(o.x, o.y, o.z, x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z, 0, id, 0));
        return id;
    }
    // A full circle of radius r about c in the plane with normal n.
    int circle(const CVec3& c, double r, bool sense = true, const CVec3& n = CVec3(0, 0, 1)) {
        // The x axis must be perpendicular to n. Both choices are for normals along a coordinate
        // axis: z gets (1,0,0), x gets (0,0,1).
        const CVec3 x = std::fabs(n.z) > 0.5 ? CVec3(1, 0, 0) : CVec3(0, 0, 1);
        return engine_->CIRCLE_RAD_A2P(r, system(c, x, n), sense, 0);
    }
    // Uses three ids. C++ leaves the order of the two point calls open, so do not rely on which
    // end has the lower id.
    int line(const CVec3& b, const CVec3& e) {
        return engine_->LIN_2_PNT(point(b.x, b.y, b.z), point(e.x, e.y, e.z), 0);
    }
    template <typename T>
    T* entity(int id) {
        // Null for an unknown id, for another type, and for entities held only in the CAD
        // database.
        return dynamic_cast<T*>(part().m_tdb->findEntity(id));
    }

    std::unique_ptr<CMRISO13584> engine_;
};
