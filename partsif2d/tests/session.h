// A fresh part session for each test, and small helpers to build and read entities.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "tessaron/entrypoints.h"
#include "tessaron/internal/generators.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"
#include "tessaron/internal/store.h"
#include "tessaron/internal/vec.h"

class Session : public ::testing::Test {
public:
    // A new session within the test (tables of cases).
    void fresh() {
        TsKrnlFreeMessages();
        TsPlacement id = TsKrnlIdentity();
        TsKrnlSetPlacement(0, &id);
        ASSERT_EQ(TsKrnlReset(), 0);
        TsKrnlMessagesOn(1);
    }
    static int32_t pnt2(double x, double y) { return pnt(x, y); }

    void SetUp() override {
        TsKrnlFailAllocation(0);
        vdapsCatGetErrorText(nullptr);
        ASSERT_EQ(TsKrnlReset(), 0);
        TsKrnlMessagesOn(1);
        TsKrnlSetMessageLevel(0);
    }
    void TearDown() override {
        TsKrnlFailAllocation(0);
        TsKrnlFreeMessages();
        vdapsCatGetErrorText(nullptr);
    }

public:
    // Message numbers not taken yet: errors, then warnings, then messages.
    static std::vector<int> numbers() {
        std::vector<int> out;
        for (const auto& m : TsKrnlPendingMessages()) out.push_back(m.number);
        return out;
    }
    static int32_t pnt(double x, double y, double z = 0, int32_t mode = 0) { return PNTCAB(&x, &y, &z, &mode); }
    static int32_t lin(int32_t a, int32_t b, int32_t mode = 0) { return LIN2PT(&a, &b, &mode); }
    static int32_t lin(double x1, double y1, double x2, double y2) { return lin(pnt(x1, y1), pnt(x2, y2)); }
    // Stores a point-based entity directly (construction unless a flag word is given).
    static int32_t put(int32_t kind, std::vector<TsPoint> pts, uint32_t flags = 0xc) {
        int32_t id = 0;
        EXPECT_EQ(TsKrnlPutPktent(&id, flags, kind, static_cast<int>(pts.size()), pts.data(), 0), 0);
        return id;
    }
    // A circle or arc packet in the XY plane, counter-clockwise about +Z (or -Z when cw).
    static std::vector<TsPoint> arcPk(double cx, double cy, double r, double s, double e, bool cw = false) {
        const double k = 0.017453292519943295;
        return {{cx, cy, 0},
                {cx + r * std::cos(s * k), cy + r * std::sin(s * k), 0},
                {cx + r * std::cos(e * k), cy + r * std::sin(e * k), 0},
                {cx, cy, cw ? -1.0 : 1.0}};
    }
    static std::vector<TsPoint> points(int32_t id, int n) {
        std::vector<TsPoint> p(static_cast<size_t>(n));
        EXPECT_EQ(TsKrnlGetpktENT(id, n, p.data()), 0);
        return p;
    }
    static TsPoint point(int32_t id) { return points(id, 1)[0]; }
    // The first member identifier of a contour, silhouette or hatch (at byte 0 or 112).
    static int32_t firstMember(int32_t id) {
        std::vector<unsigned char> d(static_cast<size_t>(TsKrnlReadRecordSize(id)));
        TsKrnlReadEnt(id, nullptr, static_cast<int32_t>(d.size()), d.data());
        int32_t m = 0;
        size_t at = TsKrnlGetEtyp(tf::AnyFlags, id) == tk::HAT ? 112 : 0;
        if (d.size() >= at + 4) std::memcpy(&m, d.data() + at, 4);
        return m;
    }
};

inline void expectNear(const TsPoint& a, const TsPoint& b, double tol = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// A local coordinate system entity from an origin, a point on X and a point in the XY plane.
inline int32_t lcsAt(double ox, double oy, double xx = 1, double xy = 0) {
    int32_t o = Session::pnt2(ox, oy), x = Session::pnt2(ox + xx, oy + xy), p = Session::pnt2(ox - xy, oy + xx);
    return LCSGEN(&o, &x, &p);
}

// One case of a table of entry-point calls: what it does, and the message numbers it leaves.
struct CallCase {
    const char* what;
    std::function<void()> run;
    std::vector<int> messages;
};

inline void runCases(Session& s, const std::vector<CallCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.fresh();
        c.run();
        std::vector<int> got;
        for (const auto& m : TsKrnlPendingMessages()) got.push_back(m.number);
        EXPECT_EQ(got, c.messages);
    }
}
