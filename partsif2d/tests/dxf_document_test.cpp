// Drawing document: clearing, line-type table, attribute mapping, arc boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dxf_test_util.h"
#include "tessaron/internal/document_ops.h"

namespace {

// These tests build drawings in memory and check the document calls on them directly. Nodes join
// whichever list doc->appendPos points at, so a test picks the destination by setting that pointer
// before it appends. DxfMapAttributes then gives a node its colour, layer and line type, making
// table records as needed, while DxfArcBox widens the extents held in the document. Because those
// records and extents persist between calls, later checks in a test depend on earlier ones.
// DxfClearFile must empty the lists and leave appendPos at the document's own entities head.
TEST(DrawingDocument, ClearOnEmptyDocument) {
    DrawingDocument doc{};
    EXPECT_EQ(DxfClearFile(&doc), 1);
    EXPECT_EQ(doc.appendPos, &doc.entities);
}

}  // namespace

namespace {

struct RowCase {
    const char* name;
    int code;  // -1: no row
};

// Lookup ignores case and accepts a longer name, as "Dashed_2" finds the row whose first name is
// "DASH". "DASHDOT" begins with "DASH" too but must give 3, not 1, so the order of the rows
// matters.
TEST(LineTypeTable, FirstMatchingRowWins) {
    const RowCase cases[] = {{"Dashed_2", 1}, {"DASHDOT", 3},   {"center", 3},  {"Verdeckt", 1},  {"dot", 2},
                             {"PHANTOM2", 4}, {"BYBLOCK", 255}, {"zigzag", -1}, {"Continuous", 0}};
    for (const RowCase& c : cases) {
        const tsdoc::LineTypeRow* row = tsdoc::findLineTypeRow(c.name);
        if (c.code < 0) {
            EXPECT_EQ(row, nullptr) << c.name;
        } else {
            // Fatal check, since the next line dereferences the row.
            ASSERT_NE(row, nullptr) << c.name;
            EXPECT_EQ(row->code, c.code) << c.name;
        }
    }
    EXPECT_STREQ(tsdoc::findLineTypeRow("Dashed_2")->names[0], "DASH");
}

class Mapping : public ::testing::Test {
protected:
    dxftest::Doc doc;
    DrawingNode* line() { return tsdoc::append<DxfLineNode>(doc.get(), dk::Line); }
};

TEST_F(Mapping, LayerMappingColours) {
    // Pen, line type and layer act together: 4 with layer 2 gives the hidden layer for pen 1 but
    // the symbolic one for pen 2. The cases share one document, so later ones meet records made by
    // earlier ones.
    struct Case {
        int pen, lt, layer;
        int colour;
        const char* layerName;
        const char* ltype;
    } cases[] = {
        {1, 1, 1, 7, "TESSARON_SOLID", "CONTINUOUS"},
        {1, 1, 2, 5, "TESSARON_SOLID_SYMBOLIC", "CONTINUOUS"},
        {1, 5, 1, 2, "TESSARON_CENTERLINE", "DASHDOT"},
        {1, 4, 2, 3, "TESSARON_SOLID_HIDDEN", "DASHED"},
        {2, 4, 2, 1, "TESSARON_SOLID_SYMBOLIC", "DASHED"},
        {3, 1, 1, 1, "TESSARON_SOLID", "CONTINUOUS"},
        {1, 2, 1, 5, "TESSARON_SOLID", "-"},
    };
    for (const Case& c : cases) {
        DrawingNode* n = line();
        ASSERT_EQ(DxfMapAttributes(doc.get(), n, c.pen, c.lt, c.layer), 1);
        EXPECT_EQ(n->colour, c.colour) << c.pen << c.lt << c.layer;
        EXPECT_STREQ(tsdoc::recordName(n->layer), c.layerName);
        // Line type 2 leaves the node without a record, which the table writes as "-".
        EXPECT_STREQ(n->lineType ? tsdoc::recordName(n->lineType) : "-", c.ltype);
    }
}

TEST_F(Mapping, RecordsAreMadeOnceAndPartNumbersGetTheirLayer) {
    // With flagWord at 0, arguments 1, 2, 1 give colour 7; the same arguments give 5 in
    // LayerMappingColours, which keeps the fixture's flagWord.
    doc->flagWord = 0;
    DrawingNode* a = line();
    DrawingNode* b = line();
    ASSERT_EQ(DxfMapAttributes(doc.get(), a, 1, 2, 1), 1);
    ASSERT_EQ(DxfMapAttributes(doc.get(), b, 1, 2, 1), 1);
    EXPECT_EQ(a->layer, b->layer);
    EXPECT_EQ(a->colour, 7);        // colour table entry 6, plus 1
    EXPECT_EQ(a->lineTypeCode, 0);  // empty name: the layer's line type
    EXPECT_EQ(doc->layerCount, 1);
    // One LTYPE "CONTINUOUS" and one LAYER record.
    EXPECT_EQ(dxftest::count(doc->tables, dk::Ltype), 1);
    EXPECT_EQ(dxftest::count(doc->tables, dk::Layer), 1);
    auto* t = tsdoc::append<DxfTextNode>(doc.get(), dk::Text);
    ASSERT_EQ(DxfMapAttributes(doc.get(), t, 1, 1, 4), 1);
    EXPECT_STREQ(tsdoc::recordName(t->layer), "TESSARON_PART_NUMBERS");
    doc->colourTable[0] = 9;
    ASSERT_EQ(DxfMapAttributes(doc.get(), a, 1, 1, 1), 1);
    // 256 is DXF's BYLAYER colour. The changed table entry does not show up as 9 + 1 = 10, and the
    // second mapping replaces the 7 the node had.
    EXPECT_EQ(a->colour, 256);
}

TEST_F(Mapping, LayerNameWithColourByte) {
    doc->flagWord = 0;
    // The byte after 0xFF carries the colour offset by 31, so 34 gives colour 3. The "X" that
    // follows does not become the layer's name, which is "0".
    const char special[] = {'\xFF', static_cast<char>(31 + 3), 'X', 0};
    doc->layerNames[0] = special;
    DrawingNode* n = line();
    ASSERT_EQ(DxfMapAttributes(doc.get(), n, 1, 1, 1), 1);
    EXPECT_EQ(n->colour, 3);
    EXPECT_STREQ(tsdoc::recordName(n->layer), "0");
}

TEST(ArcBox, SmallSweepAndWrapAround) {
    dxftest::Doc doc;
    // Inverted limits, so that the first point added sets both minimum and maximum.
    doc->extMin = {1e308, 1e308, 0};
    doc->extMax = {-1e308, -1e308, 0};
    doc->partMin = doc->extMin;
    doc->partMax = doc->extMax;
    auto* arc = tsdoc::append<DxfArcNode>(doc.get(), dk::Arc);
    arc->centre = {10, 20, 0};
    arc->radius = 5;
    // The start is greater than the end, so the sweep is the 20 degrees across 0. Its rightmost
    // point, 10 + 5 = 15, is at neither end, and a box of the two ends alone would stop near
    // 14.92.
    arc->startAngle = 350 * M_PI / 180;
    arc->endAngle = 10 * M_PI / 180;
    DxfArcBox(doc.get(), arc, true);
    EXPECT_DOUBLE_EQ(doc->extMax.x, 15);  // through the 0 degree point
    EXPECT_NEAR(doc->extMin.x, 10 + 5 * std::cos(10 * M_PI / 180), 1e-12);
    EXPECT_NEAR(doc->extMax.y, 20 + 5 * std::sin(10 * M_PI / 180), 1e-12);
    EXPECT_DOUBLE_EQ(arc->boxMax.x, 15);
    EXPECT_DOUBLE_EQ(doc->partMax.x, 15);

    arc->startAngle = 0;
    arc->endAngle = 3 * M_PI / 180;
    DxfArcBox(doc.get(), arc, false);
    EXPECT_DOUBLE_EQ(arc->boxMin.x, 5);
    EXPECT_DOUBLE_EQ(arc->boxMax.x, 5);
}

TEST(ArcBox, PartFrameRotated) {
    dxftest::Doc doc;
    doc->partMin = {1e308, 1e308, 0};
    doc->partMax = {-1e308, -1e308, 0};
    // The angle and its cosine and sine are separate fields and must be set to agree. Turned by 90
    // degrees, the drawing's point (0, 1) is (1, 0) in the part frame, hence the maximum x of 1.
    doc->partAngle = M_PI / 2;
    doc->partCos = 0;
    doc->partSin = 1;
    auto* arc = tsdoc::append<DxfArcNode>(doc.get(), dk::Arc);
    arc->centre = {0, 0, 0};
    arc->radius = 1;
    arc->startAngle = M_PI / 2 - 0.1;  // around the part's own x axis
    arc->endAngle = M_PI / 2 + 0.1;
    DxfArcBox(doc.get(), arc, true);
    EXPECT_NEAR(doc->partMax.x, 1, 1e-12);
    EXPECT_NEAR(doc->partMax.y, std::sin(0.1), 1e-12);
    EXPECT_NEAR(doc->partMin.y, -std::sin(0.1), 1e-12);
}

TEST(DrawingDocument, ClearFreesBlocksWithTheirEntities) {
    dxftest::Doc doc;
    doc->appendPos = &doc->blocks;
    auto* block = tsdoc::append<DxfBlockNode>(doc.get(), dk::Block);
    block->name = tsdoc::dupText("B");
    // The text goes inside the block, so clearing has to go down into a block's own list as well
    // as along the top-level ones.
    doc->appendPos = &block->entities;
    auto* t = tsdoc::append<DxfTextNode>(doc.get(), dk::Text);
    t->text = tsdoc::dupText("inside");
    doc->appendPos = &doc->entities;
    auto* ins = tsdoc::append<DxfInsertNode>(doc.get(), dk::Insert);
    ins->blockName = tsdoc::dupText("B");
    // Mapping creates table records, so the later checks on tables and lastLayer test something
    // that was filled.
    ASSERT_EQ(DxfMapAttributes(doc.get(), ins, 1, 4, 1), 1);
    EXPECT_EQ(DxfClearFile(doc.get()), 1);
    EXPECT_EQ(doc->tables, nullptr);
    EXPECT_EQ(doc->blocks, nullptr);
    EXPECT_EQ(doc->entities, nullptr);
    EXPECT_EQ(doc->lastLayer, nullptr);
    // Left inside the block, this pointer would refer to a freed node at the next append.
    EXPECT_EQ(doc->appendPos, &doc->entities);
}

}  // namespace

namespace {

// Angles far beyond a turn end the call; the box they give is finite and lies on the unit circle's
// square about the centre, in the drawing and in the part frame.
TEST(ArcBox, HugeAnglesDoNotHang) {
    dxftest::Doc doc;
    auto* arc = tsdoc::append<DxfArcNode>(doc.get(), dk::Arc);
    arc->radius = 1;
    doc->partCos = 1;
    doc->partSin = 0;
    doc->partAngle = 0;
    doc->partPosition = {};
    auto expectOnTheSquare = [](const DxfPoint& lo, const DxfPoint& hi) {
        for (double v : {lo.x, lo.y, hi.x, hi.y}) {
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_LE(std::fabs(v), 1 + 1e-9);
        }
        EXPECT_LE(lo.x, hi.x);
        EXPECT_LE(lo.y, hi.y);
    };
    // Adding 1 to 1e300 or 3.2e22 is lost in a double, so start and end are equal there. At -7e15
    // the 1 survives, and the last case has a sweep of about 1e300.
    const struct {
        double start, end;
        bool partFrame;
    } cases[] = {{1e300, 1e300 + 1, true},
                 {-1e300, -1e300 + 1, true},
                 {3.2e22, 3.2e22 + 1, true},
                 {-7e15, -7e15 + 1, true},
                 {-1e300, 0.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        arc->startAngle = c.start;
        arc->endAngle = c.end;
        // Reset for each case, since a box left by the previous one would already pass the checks.
        doc->extMin = doc->partMin = {1e308, 1e308, 0};
        doc->extMax = doc->partMax = {-1e308, -1e308, 0};
        DxfArcBox(doc.get(), arc, c.partFrame);
        expectOnTheSquare(doc->extMin, doc->extMax);
        if (c.partFrame) expectOnTheSquare(doc->partMin, doc->partMax);
    }
}

}  // namespace
