// A part view with hidden lines and a hatch, written as DXF: ezdxf reads it back with the dashed
// pieces and the hatch lines on their layers, and it is rendered to PNG for review.
#include <cstdio>

#include "dxf_sample_drawing.h"
#include "dxf_test_util.h"
#include "hatch_fixture.h"
#include "meru/testing/support.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/hatch.h"
#include "tessaron/internal/hidden.h"
#include "tessaron/internal/hidden_removal.h"

namespace {

// The drawn lines, circles and arcs of the store as document nodes (what the session output
// makes of them): hatch lines get the hatching pen, line type and layer.
void toDocument(DrawingDocument* d) {
    TsEntry e;
    for (int32_t id = TsKrnlFindEnt(0, tf::Drawn, &e); id; id = TsKrnlFindEnt(id, tf::Drawn, &e)) {
        bool hatch = e.attr.marker == 99;
        int pen = hatch ? 9 : e.attr.colour, lt = hatch ? 7 : e.attr.font,
            layer = hatch ? 4 : (e.attr.font == 4 ? 2 : 1);
        if (e.kind == tk::LIN) {
            auto p = Session::points(id, 2);
            auto* l = tsdoc::append<DxfLineNode>(d, dk::Line);
            l->start = {p[0].x, p[0].y, 0};
            l->end = {p[1].x, p[1].y, 0};
            tsdoc::widenExtents(d, p[0].x, p[0].y);
            tsdoc::widenExtents(d, p[1].x, p[1].y);
            DxfMapAttributes(d, l, pen, lt, layer);
        } else if (e.kind == tk::ARC || e.kind == tk::CIR) {
            auto p = Session::points(id, 4);
            TsArcData a = TsKrnlArcOfPts(p.data());
            auto* c = tsdoc::append<DxfArcNode>(d, dk::Arc);
            c->centre = {a.c.x, a.c.y, 0};
            c->radius = a.r;
            c->startAngle = a.a1;
            c->endAngle = a.a2;
            DxfArcBox(d, c, false);
            DxfMapAttributes(d, c, pen, lt, layer);
        }
    }
}

class HiddenView : public Session {
    void TearDown() override {
        sil_adm(tso::FreeAll, nullptr, 0);
        Session::TearDown();
    }
};

TEST_F(HiddenView, WrittenAsDxfShowsDashedPiecesAndHatchLines) {
    // A plate 0..60 x 0..30 with a bore; a shaft in front of it (silhouette at level 1).
    int32_t one = 1, dashed = 1, zero = 0;
    HIDENT(&zero, nullptr, &dashed);
    for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, 60, 0}, {60, 0, 60, 30}, {60, 30, 0, 30}, {0, 30, 0, 0}})
        lin(pnt(x1, y1), pnt(x2, y2), 1);
    put(tk::CIR, arcPk(45, 15, 6, 0, 0), tf::Drawn);
    hatchOf({contourOf(square(0, 0, 60, 30)), circleContour(45, 15, 6)}, 45, 3, 0, 0);
    double up = 1;
    DEFRVL(&up);
    int32_t shaft = contourOf(square(10, -5, 25, 35));
    int32_t drawn = 1;
    ASSERT_EQ(SILGEN(&one, &shaft, &drawn), 0);
    up = -1;
    DEFRVL(&up);
    ASSERT_EQ(GEN_HATCH(), 0);
    ASSERT_EQ(TsKrnlHide(0x20, nullptr), 0);
    ASSERT_TRUE(numbers().empty());

    dxftest::Doc doc;
    ResetKindOfGeo();
    dxfsample::setViewerTables(doc.get());
    toDocument(doc.get());
    auto out = meru::testing::outputDir("partsif2d");
    auto dxf = (out / "hidden_view.dxf").string(), png = (out / "hidden_view.png").string();
    ASSERT_EQ(DxfWriteFile(doc.get(), dxf.c_str()), 0);
    int hatchLines = static_cast<int>(drawnLines(99).size());
    ASSERT_GT(hatchLines, 10);
    auto r = meru::testing::runPython({(meru::testing::sourceDir() / "partsif2d/tests/check_hidden_view.py").string(),
                                       dxf, std::to_string(hatchLines), png,
                                       (meru::testing::sourceDir() / "tools/dxf_demo/render_dxf.py").string()});
    EXPECT_TRUE(r.status.exitedWith(0)) << r.out << r.err;
    std::printf("%s", r.out.c_str());
}

}  // namespace
