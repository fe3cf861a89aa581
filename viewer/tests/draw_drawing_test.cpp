// The 2D drawing through a recording surface: colours, pens, arcs, texts and fonts, inserts,
// wide polylines and point figures.
#include <gtest/gtest.h>

#include <cmath>

#include "draw_fixture.h"
#include "meru/viewer/draw_drawing.h"
#include "meru/viewer/draw_view.h"
#include "meru/viewer/recording_surface.h"

namespace meru::viewer {
namespace {

using test::DrawFixture;
constexpr Rgb kRed{255, 0, 0}, kBlack{0, 0, 0}, kWhite{255, 255, 255}, kBlue{0, 0, 255};

std::vector<Rgb> lineColours(const RecordingSurface& s) {
    std::vector<Rgb> out;
    for (const auto& op : s.of(RecordedOp::Line)) out.push_back(op.colour);
    return out;
}

TEST(DrawDrawing, ColourRules) {
    DrawFixture f;
    f.line(0, 0, 10, 0, 0);    // BYBLOCK at the top level: colour 8
    f.line(0, 0, 10, 0, 256);  // BYLAYER: (256 - 1) mod 8 = 7, black
    f.line(0, 0, 10, 0, 9);    // red again
    f.line(0, 0, 10, 0, 7);    // white on the screen
    // An insert of colour 1 whose block holds a BYBLOCK line: red.
    DrawFixture::Block block;
    f.line(0, 0, 5, 0, 0, &block.tail);
    f.insert(block, 1);
    f.line(0, 0, 10, 0, 0);  // back at the top: black again
    {
        RecordingSurface s;
        DrawDrawing(f.doc, s);
        EXPECT_EQ(lineColours(s), (std::vector<Rgb>{kBlack, kBlack, kRed, kWhite, kRed, kBlack}));
        // A pen is made when the colour number or line type changes (8 and 256 each get one),
        // not for the BYBLOCK line that takes the insert's colour 1.
        EXPECT_EQ(s.pens, 1 + 6);  // the screen's own pen, then six changes
    }
    {
        RecordingSurface s;  // a printer: everything black, no background, no origin marker
        s.printer = true;
        DrawDrawing(f.doc, s);
        EXPECT_EQ(lineColours(s), std::vector<Rgb>(6, kBlack));
        EXPECT_TRUE(s.of(RecordedOp::FillRect).empty());
        EXPECT_TRUE(s.of(RecordedOp::Polyline).empty());
    }
    {
        RecordingSurface s;  // the metafile: colour 7 black, the others keep theirs
        f.doc.flagWord |= vfw::Metafile;
        DrawDrawing(f.doc, s);
        f.doc.flagWord = 0;
        EXPECT_EQ(lineColours(s), (std::vector<Rgb>{kBlack, kBlack, kRed, kBlack, kRed, kBlack}));
    }
}

TEST(DrawDrawing, TheScreenGetsTheBackgroundAndTheOriginMarker) {
    DrawFixture f;
    RecordingSurface s;
    s.screen = 1600;  // c = 4, g = 32, h = 8
    DrawDrawing(f.doc, s);
    auto fills = s.of(RecordedOp::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].box, s.clip);
    EXPECT_EQ(fills[0].colour, (Rgb{71, 128, 190}));
    auto marks = s.of(RecordedOp::Polyline);
    ASSERT_EQ(marks.size(), 4u);
    // The origin at device (0, 200).
    EXPECT_EQ(marks[0].points, (std::vector<DevicePoint>{{32, 204}, {-4, 204}, {-4, 196}, {32, 196}}));
    EXPECT_EQ(marks[1].points, (std::vector<DevicePoint>{{-4, 168}, {-4, 204}, {4, 204}, {4, 168}}));
    EXPECT_EQ(marks[2].points, (std::vector<DevicePoint>{{40, 200}, {32, 208}, {32, 192}, {40, 200}}));
    EXPECT_EQ(marks[3].points, (std::vector<DevicePoint>{{0, 160}, {8, 168}, {-8, 168}, {0, 160}}));
    EXPECT_EQ(marks[0].colour, kWhite);
}

TEST(DrawDrawing, ANarrowArcIsALine) {
    DrawFixture f;
    f.arc(50, 50, 1.5, 0, 3.0);        // box 3 pixels wide
    f.arc(100, 100, 20, 0, M_PI / 2);  // a true arc
    f.arc(150, 150, 20, 0, 0.1);       // ends within 4 pixels: a line
    RecordingSurface s;
    DrawDrawing(f.doc, s);
    auto lines = s.of(RecordedOp::Line), arcs = s.of(RecordedOp::Arc);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<DevicePoint>{{52, 150}, {49, 150}}));
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].points, (std::vector<DevicePoint>{{80, 120}, {120, 80}, {120, 100}, {100, 80}}));
}

TEST(DrawDrawing, TextFontsAreCachedByHeightAndEscapement) {
    DrawFixture f;
    f.textNode(10, 10, 10, "AB");
    f.textNode(20, 20, 10, "CD");            // same font
    f.textNode(20, 20, 10, "EF", 0, 0, 90);  // turned: a font of its own
    f.textNode(20, 20, 0.5, "tiny");         // below one pixel: nothing
    f.textNode(20, 20, 10, "");              // empty: nothing
    RecordingSurface s;
    DrawDrawing(f.doc, s);
    auto texts = s.of(RecordedOp::Text);
    ASSERT_EQ(texts.size(), 3u);
    ASSERT_EQ(s.created.size(), 2u);
    EXPECT_EQ(s.created[0], (FontKey{15, 0}));  // 10 x 15833 / 10000
    EXPECT_EQ(s.created[1], (FontKey{15, 900}));
    EXPECT_EQ(texts[0].font, texts[1].font);
    EXPECT_EQ(texts[0].points[0], (DevicePoint{10, 190}));
    EXPECT_EQ(texts[0].align, ta::Baseline | ta::Left);
    EXPECT_EQ(texts[2].fontKey.escapement, 900);
    EXPECT_EQ(s.liveFonts(), 0);  // the drawing deletes its fonts
}

TEST(DrawDrawing, AFullFontCacheDropsItsOldestFont) {
    DrawFixture f;
    for (int i = 1; i <= 11; ++i) f.textNode(0, 0, 10 * i, "x");
    f.textNode(0, 0, 110, "x");  // the newest is still there
    f.textNode(0, 0, 10, "x");   // the oldest was dropped: made again
    RecordingSurface s;
    DrawDrawing(f.doc, s);
    EXPECT_EQ(s.created.size(), 12u);
    ASSERT_GE(s.deleted.size(), 2u);
    EXPECT_EQ(s.deleted[0], 1);  // the first font went when the eleventh came
    EXPECT_EQ(s.liveFonts(), 0);
    // For a metafile only one font is kept.
    RecordingSurface m;
    f.doc.flagWord |= vfw::Metafile;
    DrawDrawing(f.doc, m);
    EXPECT_EQ(m.created.size(), 12u);  // only the repeated height was still there
}

TEST(DrawDrawing, TextReferencePointAndAlignment) {
    struct Case {
        int16_t hJust, vJust;
        DevicePoint at;
        unsigned align;
    };
    // Insertion (10, 10), alignment point (50, 10), height 10.
    const Case cases[] = {
        {0, 0, {10, 190}, ta::Baseline | ta::Left},
        {1, 0, {50, 190}, ta::Baseline | ta::Centre},
        {2, 1, {50, 190}, ta::Bottom | ta::Right},
        {0, 3, {50, 190}, ta::Top | ta::Left},
        {1, 2, {50, 182}, ta::Top | ta::Centre},  // moved up by 0.79165 x 10
        {5, 0, {30, 190}, ta::Baseline | ta::Centre},
        {3, 1, {50, 190}, ta::Baseline | ta::Left},  // aligned: baseline-left, bottom adds nothing
    };
    for (const Case& c : cases) {
        DrawFixture f;
        f.textNode(10, 10, 10, "T", c.hJust, c.vJust)->align = {50, 10, 0};
        RecordingSurface s;
        DrawDrawing(f.doc, s);
        auto texts = s.of(RecordedOp::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].points[0], c.at) << c.hJust << "/" << c.vJust;
        EXPECT_EQ(texts[0].align, c.align) << c.hJust << "/" << c.vJust;
    }
}

TEST(DrawDrawing, AnInsertArrayDrawsOneCopyPerCell) {
    DrawFixture f;
    DrawFixture::Block block;
    f.line(0, 0, 1, 0, 256, &block.tail);
    auto* ins = f.insert(block);
    ins->insert = {10, 10, 0}, ins->columns = 3, ins->rows = 2, ins->columnSpacing = 20, ins->rowSpacing = 30;
    RecordingSurface s;
    DrawDrawing(f.doc, s);
    std::vector<DevicePoint> starts;
    for (const auto& op : s.of(RecordedOp::Line)) starts.push_back(op.points[0]);
    EXPECT_EQ(starts, (std::vector<DevicePoint>{{10, 190}, {30, 190}, {50, 190}, {10, 160}, {30, 160}, {50, 160}}));
    // No columns or no rows: nothing.
    for (int16_t zero : {int16_t(0), int16_t(-1)}) {
        ins->columns = zero;
        RecordingSurface e;
        DrawDrawing(f.doc, e);
        EXPECT_TRUE(e.of(RecordedOp::Line).empty());
    }
}

TEST(DrawDrawing, InsertScaleRotationAndBasePoint) {
    DrawFixture f;
    DrawFixture::Block block;
    f.line(5, 5, 15, 5, 256, &block.tail);
    auto* ins = f.insert(block);
    ins->xScale = 2, ins->yScale = 2, ins->rotation = 90;
    ins->base = {5, 5, 0}, ins->insert = {100, 100, 0};
    RecordingSurface s;
    DrawDrawing(f.doc, s);
    auto lines = s.of(RecordedOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The block's x axis turns a quarter counter-clockwise: (15, 5) lands 20 units above.
    EXPECT_EQ(lines[0].points, (std::vector<DevicePoint>{{100, 100}, {100, 80}}));
}

TEST(DrawDrawing, ABlockThatInsertsItselfEnds) {
    DrawFixture f;
    DrawFixture::Block block;
    f.line(0, 0, 1, 0, 256, &block.tail);
    DxfInsertNode* inner = f.insert(block, 256, &block.tail);
    inner->blockEntities = block.head;  // the block inserts itself
    f.insert(block);
    RecordingSurface s;
    DrawDrawing(f.doc, s);
    EXPECT_EQ(s.of(RecordedOp::Line).size(), 32u);
}

// Two wide segments: end half-width 2 and next start half-width 3 at the shared vertex.
struct WidePolyline {
    DrawFixture f;
    DxfVertexNode* v[3];
    WidePolyline() {
        f.add<DxfPolylineNode>(dk::Polyline);
        const DxfPoint pts[] = {{10, 10, 0}, {50, 10, 0}, {50, 50, 0}};
        for (int i = 0; i < 3; ++i) {
            v[i] = f.add<DxfVertexNode>(dk::Vertex);
            v[i]->point = pts[i];
        }
        v[0]->nextVertex = v[1], v[1]->nextVertex = v[2];
        v[2]->flags = 0x800;
        v[0]->startWidth = 4, v[0]->endWidth = 4;
        v[1]->startWidth = 6, v[1]->endWidth = 6;
        f.add<DrawingNode>(dk::Seqend);
    }
};

TEST(DrawDrawing, WidePolylineSegmentsAndJoiningDiscs) {
    WidePolyline w;
    w.f.doc.fillMode = 1;
    RecordingSurface s;
    DrawDrawing(w.f.doc, s);
    auto quads = s.of(RecordedOp::Polygon);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].points, (std::vector<DevicePoint>{{10, 188}, {10, 192}, {50, 192}, {50, 188}}));
    EXPECT_EQ(quads[0].brush, Brush::of(kBlack));  // filled in the node's colour
    auto discs = s.of(RecordedOp::Ellipse);
    ASSERT_EQ(discs.size(), 1u);  // none at the open end
    EXPECT_EQ(discs[0].points, (std::vector<DevicePoint>{{48, 188}, {52, 192}}));
    EXPECT_EQ(discs[0].brush, Brush::of(kBlack));
    // Without filling: the outlines with the drawing's brush and no disc.
    WidePolyline plain;
    RecordingSurface p;
    DrawDrawing(plain.f.doc, p);
    EXPECT_EQ(p.of(RecordedOp::Polygon).size(), 2u);
    EXPECT_EQ(p.of(RecordedOp::Polygon)[0].brush, Brush::null());
    EXPECT_TRUE(p.of(RecordedOp::Ellipse).empty());
}

TEST(DrawDrawing, BulgedVertices) {
    DrawFixture f;
    auto* a = f.add<DxfVertexNode>(dk::Vertex);
    auto* b = f.add<DxfVertexNode>(dk::Vertex);
    a->point = {0, 100, 0}, b->point = {100, 100, 0}, a->nextVertex = b, b->flags = 0x800;
    a->bulge = 1;  // a half circle below the chord, counter-clockwise from a to b
    RecordingSurface s;
    DrawDrawing(f.doc, s);
    auto arcs = s.of(RecordedOp::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].points, (std::vector<DevicePoint>{{0, 150}, {100, 50}, {0, 100}, {100, 100}}));
    // Wide: one closed polygon of inner and outer edge, 25 points each for a half circle.
    a->startWidth = a->endWidth = 2;
    RecordingSurface w;
    DrawDrawing(f.doc, w);
    auto polys = w.of(RecordedOp::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    ASSERT_EQ(polys[0].points.size(), 50u);
    EXPECT_EQ(polys[0].points[0], (DevicePoint{1, 100}));    // inner edge at a
    EXPECT_EQ(polys[0].points[24], (DevicePoint{99, 100}));  // inner edge at b
    EXPECT_EQ(polys[0].points[12], (DevicePoint{50, 149}));  // the bottom of the half circle
    EXPECT_EQ(polys[0].points[49], (DevicePoint{0, 100}));   // outer edge back at a (-0.5 toward zero)
}

TEST(DrawDrawing, PointFigures) {
    DrawFixture f;              // view extents 200 high
    f.point(100, 100, -5, 34);  // a plus in a circle, half-size 5 % of 200 = 10
    f.point(50, 50, 0, 3);      // size 0 counts as -5: a cross of half-size 10
    f.point(20, 20, 2, 0);      // a dot
    f.point(30, 30, 2, 0x44);   // a vertical stroke and a square
    RecordingSurface s;
    DrawDrawing(f.doc, s);
    auto lines = s.of(RecordedOp::Line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].points, (std::vector<DevicePoint>{{90, 100}, {110, 100}}));
    EXPECT_EQ(lines[1].points, (std::vector<DevicePoint>{{100, 90}, {100, 110}}));
    EXPECT_EQ(lines[2].points, (std::vector<DevicePoint>{{40, 140}, {60, 160}}));
    EXPECT_EQ(lines[3].points, (std::vector<DevicePoint>{{40, 160}, {60, 140}}));
    EXPECT_EQ(lines[4].points, (std::vector<DevicePoint>{{30, 170}, {30, 168}}));
    auto circles = s.of(RecordedOp::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].points, (std::vector<DevicePoint>{{90, 90}, {110, 110}}));
    EXPECT_EQ(s.of(RecordedOp::Pixel).size(), 1u);
    EXPECT_EQ(s.of(RecordedOp::Pixel)[0].colour, kBlack);
    EXPECT_EQ(s.of(RecordedOp::Rectangle).size(), 1u);
}

TEST(DrawDrawing, FacesTracesCirclesAndAttributes) {
    DrawFixture f;
    auto* face = f.add<DxfFaceNode>(dk::Face3d, nullptr, 5);
    const DxfPoint c[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    std::copy(std::begin(c), std::end(c), face->corner);
    face->flags = 0x2;  // edge 2-3 left out
    auto* trace = f.add<DxfTraceNode>(dk::Trace);
    std::copy(std::begin(c), std::end(c), trace->corner);
    f.circle(100, 100, 10);
    auto* attrib = f.add<DxfTextNode>(dk::Attrib);
    attrib->height = 10, attrib->text = f.text("hidden"), attrib->flags = 0x1;
    f.add<DrawingNode>(dk::PartMarker);
    RecordingSurface s;
    DrawDrawing(f.doc, s);
    auto lines = s.of(RecordedOp::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].colour, kBlue);
    EXPECT_EQ(lines[1].points, (std::vector<DevicePoint>{{10, 190}, {0, 190}}));
    EXPECT_EQ(s.of(RecordedOp::Polygon).size(), 1u);
    auto circles = s.of(RecordedOp::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].brush, Brush::null());
    EXPECT_TRUE(s.of(RecordedOp::Text).empty());
}

// A frozen layer (flag 1) and a layer that is off (a negative colour) kept their entities on the
// screen: only those of the shown layer are drawn.
TEST(DrawDrawing, FrozenAndOffLayersAreNotDrawn) {
    DrawFixture f;
    DxfLayerNode frozen{}, off{}, shown{};
    frozen.kind = off.kind = shown.kind = dk::Layer;
    frozen.flags = 1, frozen.colour = 2;
    off.colour = -3;
    shown.colour = 4;
    f.line(0, 0, 10, 0)->layer = &frozen;
    f.line(0, 0, 0, 10)->layer = &off;
    f.circle(50, 50, 5)->layer = &off;
    f.line(0, 0, 10, 10)->layer = &shown;
    RecordingSurface s;
    DrawDrawing(f.doc, s);
    auto lines = s.of(RecordedOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<DevicePoint>{{0, 200}, {10, 190}}));
    EXPECT_TRUE(s.of(RecordedOp::Ellipse).empty());
}

// Mesh vertices were drawn as one chain through every vertex (the face records of a polyface at
// the origin among them): a polygon mesh draws its M x N grid, a polyface its faces' visible
// edges.
TEST(DrawDrawing, MeshesDrawTheirGridAndTheirFaces) {
    DrawFixture f;
    auto* grid = f.add<DxfPolylineNode>(dk::Polyline);
    grid->polyFlags = 16;
    grid->meshCounts[0] = 2, grid->meshCounts[1] = 2;
    for (DxfPoint p : {DxfPoint{0, 0, 0}, DxfPoint{0, 10, 0}, DxfPoint{10, 0, 0}, DxfPoint{10, 10, 0}})
        f.add<DxfVertexNode>(dk::Vertex)->point = p;
    f.add<DrawingNode>(dk::Seqend);
    auto* faces = f.add<DxfPolylineNode>(dk::Polyline);
    faces->polyFlags = 64;
    for (DxfPoint p : {DxfPoint{50, 0, 0}, DxfPoint{60, 0, 0}, DxfPoint{55, 10, 0}}) {
        auto* v = f.add<DxfVertexNode>(dk::Vertex);
        v->point = p, v->flags = 192;
    }
    auto* face = f.add<DxfVertexNode>(dk::Vertex);
    face->flags = 128;
    face->faceVertices[0] = 1, face->faceVertices[1] = -2, face->faceVertices[2] = 3;  // 2-3 not drawn
    f.add<DrawingNode>(dk::Seqend);
    RecordingSurface s;
    DrawDrawing(f.doc, s);
    std::vector<std::vector<DevicePoint>> lines;
    for (const auto& op : s.of(RecordedOp::Line)) lines.push_back(op.points);
    EXPECT_EQ(lines, (std::vector<std::vector<DevicePoint>>{{{0, 200}, {0, 190}},
                                                            {{0, 200}, {10, 200}},
                                                            {{0, 190}, {10, 190}},
                                                            {{10, 200}, {10, 190}},
                                                            {{50, 200}, {60, 200}},
                                                            {{55, 190}, {50, 200}}}));
}

TEST(DrawDrawing, ThroughTheFittedView) {
    DrawFixture f;
    f.line(0, 0, 100, 50);
    f.doc.viewMin = {0, 0, 0}, f.doc.viewMax = {100, 50, 0};
    DrawViewCore v(&f.doc);
    v.setClientSize(400, 400);
    v.SetZoom(0);
    RecordingSurface s;
    DrawDrawing(f.doc, s);
    auto lines = s.of(RecordedOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<DevicePoint>{{10, 295}, {390, 105}}));
}

}  // namespace
}  // namespace meru::viewer
