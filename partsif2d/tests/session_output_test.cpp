// The part session's output into the drawing document: order, dissolving, record rules and the
// mended faults (a failing entity is skipped, information records sized from their data).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tessaron/entrypoints.h"
#include "tessaron/internal/dissolve.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_info.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"
#include "tessaron/internal/session.h"
#include "tessaron/internal/store.h"
#include "tessaron/part_call.h"

namespace {

const double kDeg = 0.017453292519943295;

class Output : public ::testing::Test {
protected:
    DrawingDocument doc{};
    void SetUp() override {
        Tessaron_resetState();
        doc.partCos = 1.0;
        doc.defaultLayerName = "0";
        doc.extMin = doc.partMin = {1e308, 1e308, 0};
        doc.extMax = doc.partMax = {-1e308, -1e308, 0};
        TsKrnlSetDocument(&doc);
        double scale = 1, pv[6] = {};
        ASSERT_EQ(FPSINI(&scale, pv), 0);
        TsKrnlSetMessageLevel(0);
    }
    void TearDown() override {
        DxfClearFile(&doc);
        Tessaron_resetState();
    }
    static int32_t put(int32_t kind, std::vector<TsPoint> pts) {
        int32_t id = 0;
        EXPECT_EQ(TsKrnlPutPktent(&id, tf::Drawn, kind, static_cast<int>(pts.size()), pts.data(), 0), 0);
        return id;
    }
    static std::vector<TsPoint> arc(double cx, double cy, double r, double s, double e, double nz = 1) {
        return {{cx, cy, 0},
                {cx + r * std::cos(s * kDeg), cy + r * std::sin(s * kDeg), 0},
                {cx + r * std::cos(e * kDeg), cy + r * std::sin(e * kDeg), 0},
                {cx, cy, nz}};
    }
    std::vector<const DrawingNode*> nodes() const {
        std::vector<const DrawingNode*> v;
        for (const DrawingNode* n = doc.entities; n; n = n->next) v.push_back(n);
        return v;
    }
    std::string messageText() {
        char* t = nullptr;
        vdapsCatGetErrorText(&t);
        return t ? t : "";
    }
};

template <class T>
const T* as(const DrawingNode* n) {
    return static_cast<const T*>(n);
}

TEST_F(Output, FollowsTheDrawnOrderAndSkipsAFailingEntity) {
    int32_t c = put(tk::LIN, {{0, 0, 0}, {3, 0, 0}}), a = put(tk::LIN, {{0, 0, 0}, {1, 0, 0}});
    // A circle of radius 0 has no record: it is reported and the entities after it still come out.
    put(tk::CIR, {{5, 5, 0}, {5, 5, 0}, {5, 5, 0}, {5, 5, 1}});
    int32_t b = put(tk::LIN, {{0, 0, 0}, {2, 0, 0}});
    (void)c, (void)a, (void)b;
    FPSFIN(0);
    auto n = nodes();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_DOUBLE_EQ(as<DxfLineNode>(n[0])->end.x, 3);
    EXPECT_DOUBLE_EQ(as<DxfLineNode>(n[1])->end.x, 1);
    EXPECT_DOUBLE_EQ(as<DxfLineNode>(n[2])->end.x, 2);
    std::string t = messageText();
    EXPECT_NE(t.find("TsKrnlGenCirRec"), std::string::npos) << t;
    EXPECT_NE(t.find("TsKrnlDoOutput"), std::string::npos) << t;
}

TEST_F(Output, PolygonsBecomeTheirEdges) {
    put(tk::PGN, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}});  // a repeated point: no edge for it
    put(tk::PGN, {{5, 5, 0}, {6, 5, 0}});                        // two points: a line in place
    FPSFIN(0);
    auto n = nodes();
    ASSERT_EQ(n.size(), 3u);
    for (auto* x : n) EXPECT_EQ(x->kind, dk::Line);
    EXPECT_DOUBLE_EQ(as<DxfLineNode>(n[1])->end.y, 1);
    EXPECT_DOUBLE_EQ(as<DxfLineNode>(n[2])->start.x, 5);
}

TEST_F(Output, ArcsRunCounterClockwiseInTheDocument) {
    put(tk::ARC, arc(0, 0, 10, 350, 10));
    put(tk::ARC, arc(0, 0, 10, 10, 350, -1));  // clockwise about +Z: the same arc seen from above
    FPSFIN(0);
    auto n = nodes();
    ASSERT_EQ(n.size(), 2u);
    for (auto* x : n) {
        auto* a = as<DxfArcNode>(x);
        EXPECT_NEAR(std::remainder(a->startAngle - 350 * kDeg, 2 * M_PI), 0, 1e-9);
        EXPECT_NEAR(std::remainder(a->endAngle - 10 * kDeg, 2 * M_PI), 0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(doc.extMax.x, 10);  // through its 0 degree point
}

TEST_F(Output, ArcsOfAPartPlacedAboveTheDrawingPlaneKeepTheirSense) {
    double scale = 1, pv[6] = {0, 0, 50, 0, 0, 0};
    ASSERT_EQ(FPSINI(&scale, pv), 0);
    put(tk::ARC, arc(0, 0, 10, 0, 90));
    FPSFIN(0);
    auto* a = as<DxfArcNode>(nodes().at(0));
    EXPECT_NEAR(a->startAngle, 0, 1e-9);
    EXPECT_NEAR(a->endAngle, 90 * kDeg, 1e-9);
}

TEST_F(Output, EllipsesWithEqualHalfAxesAreCirclesOrArcs) {
    int32_t sys = 0;
    {
        double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1}, z = 0;
        int32_t m = 0, p[3];
        for (int i = 0; i < 3; ++i) p[i] = PNTCAB(&xs[i], &ys[i], &z, &m);
        sys = LCSGEN(&p[0], &p[1], &p[2]);
    }
    double r = 5, s = 0, e = 360, e2 = 90;
    int32_t one = 1;
    ELL2HA(&r, &r, &s, &e, &sys, &one);
    ELL2HA(&r, &r, &s, &e2, &sys, &one);
    FPSFIN(0);
    auto n = nodes();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0]->kind, dk::Circle);
    EXPECT_EQ(n[1]->kind, dk::Arc);
    EXPECT_DOUBLE_EQ(as<DxfCircleNode>(n[0])->radius, 5);
}

TEST_F(Output, TextRules) {
    struct Case {
        int just, h, v;
        size_t length;
    } cases[] = {{5, 1, 2, 11}, {0, 0, 1, 200}, {10, 0, 1, 3}, {9, 2, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.just);
        TearDown();
        SetUp();
        int32_t sys = 0;
        {
            double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1}, z = 0;
            int32_t m = 0, p[3];
            for (int i = 0; i < 3; ++i) p[i] = PNTCAB(&xs[i], &ys[i], &z, &m);
            sys = LCSGEN(&p[0], &p[1], &p[2]);
        }
        std::string text(c.length, 'T');
        int32_t len = static_cast<int32_t>(text.size()), mode = 1;
        double params[9] = {1, 1, 2, 1, 0, 0, 0, 1, 0};
        // TXTGEN refuses justifications outside 1..9; the record rule is tested on a stored text.
        params[7] = c.just >= 1 && c.just <= 9 ? c.just : 1;
        TXTGEN(&len, text.data(), len, params, &sys, &mode);
        if (c.just < 1 || c.just > 9) {
            TsEntry e;
            int32_t id = TsKrnlFindEnt(0, tf::Drawn, &e);
            std::vector<unsigned char> d(static_cast<size_t>(TsKrnlReadRecordSize(id)));
            TsKrnlReadEnt(id, nullptr, static_cast<int32_t>(d.size()), d.data());
            int32_t j = c.just;
            std::memcpy(d.data() + 108, &j, 4);
            TsKrnlUpdateEnt(id, nullptr, static_cast<int32_t>(d.size()), d.data());
        }
        FPSFIN(0);
        auto n = nodes();
        ASSERT_EQ(n.size(), 1u);
        auto* t = as<DxfTextNode>(n[0]);
        EXPECT_EQ(t->hJust, c.h);
        EXPECT_EQ(t->vJust, c.v);
        EXPECT_EQ(std::string(t->text).size(), std::min<size_t>(c.length, 127));
        EXPECT_DOUBLE_EQ(t->height, 2);
    }
}

TEST_F(Output, InformationRecordsHoldAllTheirData) {
    int32_t sys = 0;
    {
        double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1}, z = 0;
        int32_t m = 0, p[3];
        for (int i = 0; i < 3; ++i) p[i] = PNTCAB(&xs[i], &ys[i], &z, &m);
        sys = LCSGEN(&p[0], &p[1], &p[2]);
    }
    int32_t l = 1, zero = 0;
    int32_t info = INFGE1(&sys, &l, "N", 1, &l, "H", 1, &l, "A", 1, &zero, &zero);
    ASSERT_GT(info, 0);
    // 40 entries of 100 characters: about 4000 doubles, beyond the old fixed record of 3000.
    std::string text(100, 'e');
    for (int32_t i = 0; i < 40; ++i) {
        int32_t len = 100;
        INFAD1(&info, &i, &len, text.data(), len);
    }
    int32_t one = 1;
    FIXENT(&one, &info);
    FPSFIN(0);
    auto n = nodes();
    ASSERT_EQ(n.size(), 1u);
    tsdoc::InfoData d;
    ASSERT_TRUE(tsdoc::decodeInfoData(as<DxfInfoPointNode>(n[0]), d));
    ASSERT_EQ(d.e.size(), 40u);
    EXPECT_EQ(d.e.front().number, 39);
    EXPECT_EQ(d.e.back().text, text);
}

TEST_F(Output, ConicPiecesChainFromStartToEnd) {
    int32_t sys = 0;
    {
        double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1}, z = 0;
        int32_t m = 0, p[3];
        for (int i = 0; i < 3; ++i) p[i] = PNTCAB(&xs[i], &ys[i], &z, &m);
        sys = LCSGEN(&p[0], &p[1], &p[2]);
    }
    double a = 100, b = 50, s = 0, e = 360;
    int32_t one = 1;
    ELL2HA(&a, &b, &s, &e, &sys, &one);  // a full ellipse is split into halves first
    FPSFIN(0);
    auto n = nodes();
    ASSERT_GE(n.size(), 4u);
    DxfPoint last{100, 0, 0};
    for (auto* x : n) {
        DxfPoint from, to;
        if (x->kind == dk::Arc) {
            from = as<DxfArcNode>(x)->start;
            to = as<DxfArcNode>(x)->end;
        } else {
            ASSERT_EQ(x->kind, dk::Line);
            from = as<DxfLineNode>(x)->start;
            to = as<DxfLineNode>(x)->end;
        }
        EXPECT_NEAR(from.x, last.x, 1e-6);
        EXPECT_NEAR(from.y, last.y, 1e-6);
        last = to;
    }
    EXPECT_NEAR(last.x, 100, 1e-6);
    EXPECT_NEAR(last.y, 0, 1e-6);
}

}  // namespace

namespace {

// Every node keeps the group its entity was drawn in: the innermost open group, 0 outside any
// group; also the edges of a dissolved polygon, texts and information points.
TEST_F(Output, NodesKeepTheGroupTheirEntityWasDrawnIn) {
    int32_t constr = 0, drawn = 1, one = 1, l = 1, three = 3;
    auto pnt = [&](double x, double y, double z) { return PNTCAB(&x, &y, &z, &constr); };
    int32_t a = pnt(0, 0, 0), b = pnt(1, 0, 0), c = pnt(0, 1, 0), up = pnt(0, 0, 1);
    int32_t sys = LCSGEN(&a, &b, &c), axis = VECGEN(&a, &up);
    LIN2PT(&a, &b, &drawn);
    int32_t outer = 0, inner = 0;
    ASSERT_EQ(GRPBGN(&outer), 0);
    double r = 2;
    CIRRVC(&r, &axis, &drawn);
    ASSERT_EQ(GRPBGN(&inner), 0);
    double x[3] = {0, 4, 4}, y[3] = {0, 0, 3}, z[3] = {};
    PGNCAR(&three, x, y, z, &drawn);
    int32_t len = 2;
    double params[9] = {1, 1, 2, 1, 0, 0, 0, 1, 0};
    TXTGEN(&len, "M8", len, params, &sys, &drawn);
    ASSERT_EQ(GRPEND(&inner), 0);
    int32_t info = INFGE1(&sys, &l, "N", 1, &l, "H", 1, &l, "A", 1, &constr, &constr);
    ASSERT_EQ(GRPEND(&outer), 0);
    FIXENT(&one, &info);
    ASSERT_GT(outer, 0);
    ASSERT_GT(inner, 0);
    ASSERT_NE(outer, inner);
    FPSFIN(0);
    EXPECT_EQ(messageText(), "");
    std::vector<std::pair<int, int>> got;
    for (const DrawingNode* n : nodes()) got.emplace_back(n->kind, n->group);
    const std::vector<std::pair<int, int>> want = {{dk::Line, 0},     {dk::Circle, outer}, {dk::Line, inner},
                                                   {dk::Line, inner}, {dk::Text, inner},   {dk::InfoPoint, outer}};
    EXPECT_EQ(got, want);
}

}  // namespace
