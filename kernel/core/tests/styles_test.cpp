/*
 * Checks the colour table against the X11 one and then follows a surface style from the list a new
 * part holds, through its selection by name or colour text, to the STEP and VRML text written from
 * it. The engine tests work on one part: SET_SURFACE_STYLE changes the part's current style, a
 * point made afterwards takes that style, and the STEP export writes the styles marked as used.
 * Outcomes are read back from the part, from the retrieval calls or from the trace messages. The
 * last tests also cover curve styles, orientation and coordinates under a moved reference system.
 */
#include "kernel_fixture.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "CStyleSurface.h"
#include "ColourTable.h"
#include "Line.h"
#include "Point.h"

namespace {

using Styles = KernelTest;

// The cast to unsigned char is needed because std::tolower is undefined for a negative value other
// than EOF, which a plain char outside ASCII can give.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(ColourTable, MatchesTheX11Table) {
    std::ifstream in("/etc/X11/rgb.txt");
    ASSERT_TRUE(in) << "the X11 colour table (x11-common) is missing";
    std::map<std::string, std::array<int, 3>> x11;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '!') continue;
        std::istringstream fields(line);
        int r, g, b;
        std::string word, name;
        // A line that does not begin with three numbers is skipped and does not fail the test.
        if (!(fields >> r >> g >> b)) continue;
        while (fields >> word) name += word;
        // The words of a name are joined before the lookup, so "dark slate gray" gets the key
        // "darkslategray". When a spaced and a joined spelling give the same key, emplace keeps
        // the first one read.
        x11.emplace(lower(name), std::array<int, 3>{r, g, b});
    }
    const char* basics[8] = {"Black", "White", "Red", "Green", "Blue", "Yellow", "Magenta", "Cyan"};
    const double basicRgb[8][3] = {{0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0},
                                   {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
    int rows = 0;
    // A row with an empty name ends the table, so the loop needs no length and rows counts the
    // named rows before it.
    for (const ColourRow* row = mriso::kColourTable; row->name[0]; ++row, ++rows) {
        // The first eight rows must equal the fixed values exactly. The later ones are compared
        // with the X11 file within a tolerance.
        if (rows < 8) {
            EXPECT_STREQ(row->name, basics[rows]);
            EXPECT_EQ(row->r, basicRgb[rows][0]);
            EXPECT_EQ(row->g, basicRgb[rows][1]);
            EXPECT_EQ(row->b, basicRgb[rows][2]);
            continue;
        }
        auto it = x11.find(lower(row->name));
        ASSERT_NE(it, x11.end()) << row->name;
        // The table holds rounded decimals while the file holds whole numbers up to 255. For
        // example, 250 / 255 is 0.98039215..., so a row with 0.980392 is off by less than 2e-7 and
        // passes.
        EXPECT_NEAR(row->r, it->second[0] / 255.0, 5e-7) << row->name;
        EXPECT_NEAR(row->g, it->second[1] / 255.0, 5e-7) << row->name;
        EXPECT_NEAR(row->b, it->second[2] / 255.0, 5e-7) << row->name;
    }
    EXPECT_EQ(rows, 442);
    EXPECT_STREQ(mriso::kColourTable[8].name, "Linen");
    EXPECT_STREQ(mriso::kColourTable[441].name, "Thistle4");
    EXPECT_EQ(mriso::kColourTable[39].r, 0.0980392);  // MidnightBlue to six digits
}

TEST_F(Styles, NewPartHoldsOneStylePerColour) {
    const auto& styles = part().m_surfaceStyles;
    // One standard style and 442 table rows make 443. The standard style stands first, so the
    // style at index i belongs to row i - 1: Linen is row 8 and style 9.
    ASSERT_EQ(styles.size(), 443u);
    EXPECT_EQ(styles[0]->Name(), "solid_surface");
    EXPECT_TRUE(styles[0]->m_used);
    // The part points at a style that its own list holds, hence the comparison of addresses and
    // not of names.
    EXPECT_EQ(part().m_surfaceStyle, styles[0].get());
    const CStyleSurface& linen = *styles[9];
    EXPECT_EQ(linen.Name(), "solid_surface_linen");
    EXPECT_FALSE(linen.m_used);
    // A table colour is scaled: diffuse is 0.9 of it and ambient a third. Linen's red is 0.980392,
    // which gives 0.882353 and 0.326797.
    EXPECT_NEAR(linen.Front().diffuse[0], 0.882353, 1e-6);
    EXPECT_NEAR(linen.Front().diffuse[1], 0.847058, 1e-6);
    EXPECT_NEAR(linen.Front().ambient[0], 0.326797, 1e-6);
    EXPECT_NEAR(linen.Front().ambient[2], 0.300654, 1e-6);
    EXPECT_EQ(styles[28]->Name(), "solid_surface_darkslategray");
    const CStyleSurface& black = *styles[1];
    EXPECT_EQ(black.Front().ambient[0], 0.0f);
    EXPECT_EQ(black.Back().diffuse[2], 0.0f);
    EXPECT_FLOAT_EQ(black.Front().specular[0], 0.3f);
    // Index 0 is left out because the standard style has no colour suffix and no table row.
    for (size_t i = 1; i < styles.size(); ++i)
        EXPECT_EQ(styles[i]->Name(), "solid_surface_" + lower(mriso::kColourTable[i - 1].name));
}

TEST_F(Styles, SelectByNameIgnoringCaseAndTrailingBlanks) {
    char name[] = "SOLID_SURFACE_RED     ";
    // The length leaves out the terminating zero but counts the blanks, so the lookup itself has
    // to ignore them.
    engine_->SET_SURFACE_STYLE(0, nullptr, sizeof name - 1, name);
    ASSERT_EQ(part().m_surfaceStyle->Name(), "solid_surface_red");
    EXPECT_TRUE(part().m_surfaceStyle->m_used);
    EXPECT_TRUE(traced("SET_SURFACE_STYLE: setting current surface style to \"solid_surface_red\""));
    // The point is made after the selection and so carries the red style.
    const int p = point(0, 0, 0);
    EXPECT_STREQ(engine_->SurfaceStyle(p), "solid_surface_red");

    char unknown[] = "no_such_style";
    // An unknown name that is no colour text leaves the current style as it was and only adds a
    // trace.
    engine_->SET_SURFACE_STYLE(0, nullptr, sizeof unknown - 1, unknown);
    EXPECT_EQ(part().m_surfaceStyle->Name(), "solid_surface_red");
    EXPECT_TRUE(traced("SET_SURFACE_STYLE: surface style \"no_such_style\" is undefined"));
}

TEST_F(Styles, ColourTextMakesAStyleOnce) {
    char text[] = "color rgb 1 , 0.5 , 0xxxx";  // the length cuts the text
    // The first 21 characters end just after the last 0, so the x characters must not show up in
    // the style's name.
    engine_->SET_SURFACE_STYLE(0, nullptr, 21, text);
    const CStyleSurface* s = part().m_surfaceStyle;
    ASSERT_EQ(s->Name(), "color rgb 1 , 0.5 , 0");
    EXPECT_EQ(s->Front().diffuse[1], 0.5f);
    EXPECT_EQ(s->Back().diffuse[0], 1.0f);
    // A colour text is not scaled like a table colour: diffuse is the colour itself, and ambient a
    // quarter of it, here 0.5 / 4 = 0.125.
    EXPECT_EQ(s->Front().ambient[1], 0.125f);
    EXPECT_EQ(s->Front().emission[0], 0.25f);
    EXPECT_EQ(s->Front().ambient[3], 1.0f);
    EXPECT_EQ(part().m_surfaceStyles.size(), 444u);
    // The same text again finds the style made before, so the list stays at 443 + 1 entries.
    engine_->SET_SURFACE_STYLE(0, nullptr, 21, text);
    EXPECT_EQ(part().m_surfaceStyles.size(), 444u);

    // Changing the style of existing entities takes only defined styles.
    const int p = point(0, 0, 0);
    char other[] = "color rgb 0 , 0 , 1";
    engine_->CHG_SURFACE_STYLE(p, 0, nullptr, sizeof other - 1, other);
    EXPECT_TRUE(traced("CHG_SURFACE_STYLE: surface style \"color rgb 0 , 0 , 1\" is undefined"));
    char green[] = "solid_surface_green";
    engine_->CREATE_GROUP();
    const int q = point(1, 0, 0);
    engine_->CLOSE_GROUP();
    // The change is addressed to the group, not to q, and reaches q as its member. The point p was
    // made before the group was opened and keeps its style.
    engine_->CHG_SURFACE_STYLE(10001, 0, nullptr, sizeof green - 1, green);
    EXPECT_STREQ(engine_->SurfaceStyle(q), "solid_surface_green");
    EXPECT_STREQ(engine_->SurfaceStyle(p), "color rgb 1 , 0.5 , 0");
    // An unknown entity gives a null pointer, not an empty name, so callers must test the result
    // before using it as text.
    EXPECT_EQ(engine_->SurfaceStyle(999), nullptr);
}

// A colour's style is made when it is first selected, yet the part writes its used styles in the
// list's order: blue selected before red is written after it, and an added style after both.
TEST_F(Styles, UsedStylesAreWrittenInTheListsOrder) {
    // Without this call the styles write no colour records, and the list compared below would be
    // empty.
    engine_->STEPAP(1);
    char blue[] = "solid_surface_blue", red[] = "SOLID_SURFACE_RED", rgb[] = "color rgb 0 , 0.5 , 0";
    for (char* name : {blue, rgb, red}) engine_->SET_SURFACE_STYLE(0, nullptr, static_cast<int>(strlen(name)), name);
    std::ostringstream step;
    std::vector<int> items, styled;
    part().exportSTEP(step, 0, items, styled, true);
    std::vector<std::string> colours;
    std::istringstream lines(step.str());
    // getline removes only the line feed, so the carriage return stays at the end of each
    // collected line and appears in the expected texts.
    for (std::string line; std::getline(lines, line);)
        if (line.find("COLOUR_RGB") != std::string::npos) colours.push_back(line.substr(line.find("('',")));
    // The first colour is the standard style's, which is in use from the start. Red and blue show
    // the 0.9 scaling of table colours, while the 0.5 of the colour text is written unscaled.
    EXPECT_EQ(colours, (std::vector<std::string>{"('',0.6,0.7,0.8);\r", "('',0.9,0.,0.);\r", "('',0.,0.,0.9);\r",
                                                 "('',0.,0.5,0.);\r"}));
    EXPECT_EQ(part().findSurfaceStyle("Solid_Surface_Blue"), part().m_surfaceStyles[5].get());
    // A name has to match in full; a prefix shared by many styles finds none of them.
    EXPECT_EQ(part().findSurfaceStyle("solid_surface_"), nullptr);
}

TEST_F(Styles, SetGLMaterialKeepsTheAlpha) {
    engine_->Alpha(0.5);
    CStyleSurface style("s");
    style.SetGLMaterial();  // without a context the material calls do nothing
    // Both sides must carry the alpha in the fourth component of all four colours. 0.5 is exact in
    // float, so the values can be compared for equality.
    for (const CStyleSurface::Side* side : {&style.Front(), &style.Back()}) {
        EXPECT_EQ(side->ambient[3], 0.5f);
        EXPECT_EQ(side->diffuse[3], 0.5f);
        EXPECT_EQ(side->specular[3], 0.5f);
        EXPECT_EQ(side->emission[3], 0.5f);
    }
}

TEST_F(Styles, CurveStylesAndRetrieval) {
    engine_->SET_CURVE_STYLE(0, 2);
    const int l = line(CVec3(1, 2, 3), CVec3(4, 5, 6));
    EXPECT_EQ(entity<Line>(l)->StyleNumber(), 2);
    engine_->SET_FILL_AREA_STYLE(0, 7);
    EXPECT_EQ(part().m_fillAreaStyle, 7);
    EXPECT_EQ(endPosition(l), CVec3(4, 5, 6));
    // The 9s are markers: a call for an unknown entity must leave the caller's variables
    // untouched.
    double x = 9, y = 9, z = 9;
    engine_->ENT_RETRIEVE_END(12345, &x, &y, &z);
    EXPECT_EQ(x, 9);

    // Reversing a line swaps its ends, so the former end (4, 5, 6) becomes its begin point.
    engine_->CHG_ORIENTATION_ENT(l);
    EXPECT_EQ(position(l), CVec3(4, 5, 6));
    const int p = point(0, 0, 0);
    engine_->CHG_ORIENTATION_ENT(p);
    EXPECT_TRUE(
        traced("CHG_ORIENTATION_ENT: entity " + std::to_string(p) + " <Point> does not support this operation"));

    // -1 stays in place when the entity has no sense to report, as with a point. For the circle
    // made below the call stores 1.
    int sense = -1;
    engine_->ARC_RETRIEVE_SENSE(p, &sense);
    EXPECT_EQ(sense, -1);
    const int c = circle(CVec3(0, 0, 0), 1, true);
    engine_->ARC_RETRIEVE_SENSE(c, &sense);
    EXPECT_EQ(sense, 1);
}

TEST_F(Styles, PointCoordinatesUnderAMovedReferenceSystem) {
    const int plain = point(1, 2, 3);
    // Three angles in degrees come first, then the displacement of the origin.
    double v[6] = {30, 20, 10, 10, 0, 0};
    engine_->REF_SYS_POSITION_RELATIVE(v);
    const int moved = point(1, 2, 3);
    EXPECT_NE(position(moved), CVec3(1, 2, 3));
    double xyz[3] = {0, 0, 0};
    int count = 0;
    // The stored position is no longer (1, 2, 3), but retrieval converts it back into the current
    // reference system. The small tolerance allows for the rounding of the two conversions.
    engine_->PNT_RETRIEVE_COORDINATE(moved, xyz, &count);
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(xyz[0], 1, 1e-5);
    EXPECT_NEAR(xyz[1], 2, 1e-5);
    EXPECT_NEAR(xyz[2], 3, 1e-5);
    double x = 0, y = 0, z = 0;
    engine_->PNT_RETRIEVE_COORDINATE(plain, &x, &y, &z);
    const CVec3 back = CVec3(x, y, z);
    EXPECT_GT(Distance(back, CVec3(1, 2, 3)), 0.1);  // made before the move: seen from the new system
    const int l = line(CVec3(0, 0, 0), CVec3(1, 0, 0));
    // x is set to 7 to show that a refused call writes nothing into it.
    x = 7;
    engine_->PNT_RETRIEVE_COORDINATE(l, &x, &y, &z);
    EXPECT_EQ(x, 7);
    EXPECT_TRUE(traced("PNT_RETRIEVE_COORDINATE: entity " + std::to_string(l) + " is no point"));
}

TEST_F(Styles, StepAndVrmlLines) {
    CStyleSurface& standard = *part().m_surfaceStyles[0];
    std::ostringstream vrml;
    standard.ExportVRML(vrml);
    EXPECT_EQ(vrml.str(),
              "  appearance Appearance {\r\n\r\n    material Material {\r\n\r\n      diffuseColor 0.6 0.7 0.8\r\n\r\n"
              "    }\r\n\r\n  }\r\n\r\n");

    std::vector<int> styled;
    std::ostringstream none;
    for (int mode : {0, 1, 2}) EXPECT_EQ(standard.ExportSTEP(none, 100, mode, styled), 100);  // AP203: no colours
    EXPECT_TRUE(none.str().empty());

    engine_->STEPAP(1);
    std::ostringstream step;
    // The result is the last number used. Starting from 100, the seven records take #102 to #108;
    // #101 is not written.
    EXPECT_EQ(standard.ExportSTEP(step, 100, 0, styled), 108);
    // Mode 1 ties the style to the item numbered 120. Its record refers to #108, so the style must
    // still know the number its definition got in the mode 0 call before.
    EXPECT_EQ(standard.ExportSTEP(step, 120, 1, styled), 121);
    // A mode that is not known gives -1 and adds nothing to the stream.
    EXPECT_EQ(standard.ExportSTEP(step, 130, 5, styled), -1);
    EXPECT_EQ(step.str(),
              "#102=COLOUR_RGB('',0.6,0.7,0.8);\r\n"
              "#103=FILL_AREA_STYLE_COLOUR('',#102);\r\n"
              "#104=FILL_AREA_STYLE('', (#103));\r\n"
              "#105=SURFACE_STYLE_FILL_AREA(#104);\r\n"
              "#106=SURFACE_SIDE_STYLE('',(#105));\r\n"
              "#107=SURFACE_STYLE_USAGE(.BOTH.,#106);\r\n"
              "#108=PRESENTATION_STYLE_ASSIGNMENT((#107));\r\n"
              "#121=STYLED_ITEM('',(#108),#120);\r\n");
    EXPECT_EQ(styled, std::vector<int>{121});
    // A part writes its used styles before its entities; entities that write nothing use one number each.
    point(0, 0, 0, 1);
    std::ostringstream partStep;
    std::vector<int> items;
    // From 10 the standard style's definition runs to #18, and the point takes one more number,
    // which makes 19.
    EXPECT_EQ(part().exportSTEP(partStep, 10, items, styled, true), 19);
    EXPECT_EQ(partStep.str().substr(0, 4), "#12=");
    std::ostringstream white;
    part().m_surfaceStyles[2]->ExportSTEP(white, 0, 0, styled);
    EXPECT_EQ(white.str().substr(0, 28), "#2=COLOUR_RGB('',0.9,0.9,0.9");
}

}  // namespace
