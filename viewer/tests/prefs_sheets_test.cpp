// The preference sheets without windows: Exchange both ways for every page, the selector
// pattern, the number checks, the DXF layer colour codes, the radio order of "Format" and the
// remembered page.
#include <gtest/gtest.h>

#include "meru/viewer/prefs_archive.h"
#include "meru/viewer/prefs_sheets.h"

using namespace meru::viewer;

namespace {

std::string archived(const CappPrefs& p) {
    ArchiveWriter out;
    p.Serialize(out);
    return out.bytes();
}

// Preferences with a value other than the default in every member that a page edits.
CappPrefs edited() {
    CappPrefs p;
    p.m_flags = 0x20 | 0x10 | 0x8000 | 0x40 | 0x2000 | 0x4000;  // save on exit off
    p.m_bomFile = "/home/u/bom.txt";
    p.m_defaultOutputFile = "/home/u/out.dxf";
    p.m_initialRepresentation = 0;
    p.m_representationChosen = true;
    p.m_dxfLinetypes = {"DASHED", "", "ZIGZAG", "GESTRICHELT", "STRICHPUNKT", "", "", "DASHDOT"};
    p.m_dxfColors = {0, 1, 2, 3, 4, 5, 6, 7, 8, 2};
    p.m_dxfLayers = {"KONTUR", std::string("\xFF\x24"), "TESSARONHATCH", std::string("\xFF\x27"), "0", "DEFAULT"};
    p.m_centerlineMode = 1;
    p.m_centerlineCoverage = 0.25;
    p.m_symbolScale = 2.5;
    p.m_segmentsArcs = 8, p.m_segmentsRotation = 12, p.m_segmentsSpheres = 6;
    p.m_stepProtocol = 2, p.m_stepSurfaces = 0;
    p.m_cad2D = 16, p.m_cad3D = 57;
    p.m_caddyLinetypes = {10, 9, 8, 7, 6, 5, 4, 3};
    p.m_caddyWidths = {0.5, -1, 0.125, 0, 1e-3};
    p.m_caddyColors = {16, 15, 14, 13, 12, 11, 10, 9, 8, 0};
    p.m_caddyLayers = {"E", "H", "T"};
    p.m_caddyDistancePrecision = 20, p.m_caddyAnglePrecision = 1, p.m_caddyJoinFeatures = 0;
    p.m_ustnLinetypes = {7, 6, 5, 4, 3, 2, 1, 0};
    p.m_ustnWeights = {31, 0, 1, 2, 3};
    p.m_ustnColors = {254, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    p.m_ustnLevels = {63, 0, 5};
    p.m_ustnScale = 25.4;
    p.m_ppcLinetypes = {"-1,1", "", "-2,1", "", "", "", "", "-1,0.5,0,0.5"};
    p.m_ppcColors = {6, 5, 4, 3, 2, 1, 0, 0, 1, 2};
    p.m_ppcWidths = {0.7, 0.5, 0.35, 0.25, 0.18};
    p.m_me10Linetypes = {8, 7, 6, 5, 4, 3, 2, 1};
    p.m_me10Colors = {8, 7, 6, 5, 4, 3, 2, 1, 0, 0};
    p.m_me10Widths = {-1, 0.5, 0.35, 0.25, 0.13};
    p.m_megaLinetypes = {14, 1, 2, 3, 4, 5, 6, 7};
    p.m_megaColors = {15, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    p.m_megaWidths = {8, 0, 1, 2, 3};
    p.m_megaPens = {16, 1, 2, 3, 4};
    p.m_megaWidthColors = {15, 0, 1, 2, 3};
    p.m_megaLayers = {255, 0, 7};
    p.m_megaGroups = {0, 255, 9};
    return p;
}

// Every member that a page edits goes into the pages and comes back unchanged; the catalog path
// only goes into "Common".
TEST(PrefsSheets, ExchangeRoundTripsEveryPage) {
    const CappPrefs in = edited();
    CappPrefs source = in;
    source.m_catalogPath = "/opt/catalogs";
    CappPrefsSheet prefs;
    CappCADPrefSht cad;
    prefs.Exchange(source, true);
    cad.Exchange(source, true);
    EXPECT_EQ(prefs.page(CappPrefsSheet::kCommon).shownText(1002), "/opt/catalogs");
    for (auto& page : prefs.pages()) EXPECT_FALSE(page.Validate()) << page.caption();
    for (auto& page : cad.pages()) EXPECT_FALSE(page.Validate()) << page.caption();
    CappPrefs out;
    out.m_catalogPath = "/kept";
    prefs.Exchange(out, false);
    cad.Exchange(out, false);
    EXPECT_EQ(archived(out), archived(in));
    EXPECT_EQ(out.m_representationChosen, true);
    EXPECT_EQ(out.m_catalogPath, "/kept");
    EXPECT_EQ(prefs.pages().size() + cad.pages().size(), 11u);
}

// Selectors: entry 0 is chosen first; another entry shows its value; a value typed into the
// control beside is stored into the entry of the current selection.
TEST(PrefsSheets, SelectorsShowAndStoreTheirEntry) {
    CappPrefs p;
    CappCADPrefSht cad;
    cad.Exchange(p, true);
    PrefPage& ustn = cad.page(CappCADPrefSht::kUstn);
    EXPECT_EQ(ustn.selection(Selector::Style), 0);
    EXPECT_EQ(ustn.shownIndex(1012), 0);
    ustn.Select(Selector::Style, 1);
    EXPECT_EQ(ustn.shownIndex(1012), 7);
    ustn.SetIndex(1012, 3);
    ustn.Select(Selector::Colour, 9);
    EXPECT_FALSE(ustn.CommitText(1071, "200"));
    ustn.Select(Selector::Colour, 0);
    EXPECT_EQ(ustn.shownText(1071), "1");
    cad.Exchange(p, false);
    EXPECT_EQ(p.m_ustnLinetypes, (std::vector<int32_t>{0, 3, 7, 5, 4, 6, 0, 4}));
    EXPECT_EQ(p.m_ustnColors[9], 200);
    EXPECT_EQ(p.m_ustnColors[0], 1);
}

// Number edits refuse what is not a number of their range with a message, and store nothing; a
// CADdy++ width that is not >= 0 becomes -1.
TEST(PrefsSheets, NumberChecks) {
    CappPrefs p;
    CappCADPrefSht cad;
    CappPrefsSheet sheet;
    cad.Exchange(p, true);
    sheet.Exchange(p, true);
    PrefPage& caddy = cad.page(CappCADPrefSht::kCaddy);
    PrefPage& ustn = cad.page(CappCADPrefSht::kUstn);
    PrefPage& place = sheet.page(CappPrefsSheet::kPlace);
    PrefPage& view = sheet.page(CappPrefsSheet::k3DView);
    struct Case {
        PrefPage* page;
        int id;
        const char* text;
        const char* stored;  // nullptr: refused with the message
        const char* message;
    } cases[] = {
        {&caddy, 1002, "-5", "-1", ""},
        {&caddy, 1002, " 0.75 ", " 0.75 ", ""},
        {&caddy, 1002, "abc", nullptr, "Please enter a number."},
        {&caddy, 1061, "21", nullptr, "Please enter an integer between 1 and 20."},
        {&caddy, 1061, "2.5", nullptr, "Please enter an integer between 1 and 20."},
        {&caddy, 1061, "20", "20", ""},
        {&ustn, 1062, "0.5", nullptr, "Please enter a number between 1 and 1e+100."},
        {&ustn, 1003, "-1", nullptr, "Please enter an integer between 0 and 63."},
        {&place, 1002, "1e99", "1e99", ""},
        {&place, 1002, "", nullptr, "Please enter a number between 0 and 1e+99."},
        {&view, 1073, "-3", nullptr, "Please enter a positive integer."},
        {&view, 1073, "4294967296", nullptr, "Please enter a positive integer."},
        {&view, 1073, "8", "8", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.id));
        const std::string before = c.page->shownText(c.id);
        auto refused = c.page->CommitText(c.id, c.text);
        if (c.stored) {
            EXPECT_FALSE(refused);
            EXPECT_EQ(c.page->shownText(c.id), c.stored);
        } else {
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->message, c.message);
            EXPECT_EQ(c.page->shownText(c.id), before);
        }
    }
    cad.Exchange(p, false);
    sheet.Exchange(p, false);
    EXPECT_EQ(p.m_caddyWidths[0], 0.75);
    EXPECT_EQ(p.m_caddyDistancePrecision, 20);
    EXPECT_EQ(p.m_segmentsArcs, 8u);
    EXPECT_EQ(p.m_centerlineCoverage, 1e99);

    // A width of -5 is stored as -1.
    caddy.CommitText(1002, "-5");
    cad.Exchange(p, false);
    EXPECT_EQ(p.m_caddyWidths[0], -1.0);
    // A value out of range that came from the file is refused when the page's data are exchanged.
    p.m_ustnColors[4] = 300;
    CappCADPrefSht again;
    again.Exchange(p, true);
    auto refused = again.page(CappCADPrefSht::kUstn).Validate();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->id, 1071);
    EXPECT_EQ(refused->entry, 4);
}

// "Color: Blue" for the width "narrow" is stored as the colour code for blue and shown again;
// typed layer and linetype names join their lists, and a stored text not in a list shows empty.
TEST(PrefsSheets, LinesLayerColourCodes) {
    CappPrefs p;
    CappPrefsSheet sheet;
    sheet.Exchange(p, true);
    PrefPage& lines = sheet.page(CappPrefsSheet::kLines);
    lines.Select(Selector::Width, 2);
    ASSERT_FALSE(lines.CommitText(1014, "Color: Blue"));
    lines.Select(Selector::Width, 3);
    ASSERT_FALSE(lines.CommitText(1014, "MYLAYER"));
    lines.Select(Selector::Style, 1);
    EXPECT_EQ(lines.shownText(1012), "") << "no linetype: nothing in the list";
    ASSERT_FALSE(lines.CommitText(1012, "BORDER"));
    EXPECT_EQ(lines.choices(1012),
              (std::vector<std::string>{"BORDER", "CONTINUOUS", "DASHDOT", "DASHED", "GESTRICHELT", "STRICHPUNKT"}));
    EXPECT_EQ(lines.choices(1014).back(), "MYLAYER");
    sheet.Exchange(p, false);
    EXPECT_EQ(p.m_dxfLayers[2], std::string("\xFF\x24"));
    EXPECT_EQ(p.m_dxfLayers[3], "MYLAYER");
    EXPECT_EQ(p.m_dxfLinetypes[1], "BORDER");

    CappPrefsSheet reopened;
    reopened.Exchange(p, true);
    PrefPage& again = reopened.page(CappPrefsSheet::kLines);
    again.Select(Selector::Width, 2);
    EXPECT_EQ(again.shownText(1014), "Color: Blue");
    again.Select(Selector::Width, 3);
    EXPECT_EQ(again.shownText(1014), "MYLAYER") << "a layer in use is in the list";
    EXPECT_EQ(LayerTextOfEntry(std::string("\xFF\x30")), std::string("\xFF\x30")) << "no colour 16: kept as it is";
}

// The radio groups of "Format" run in template order up to the next group start, other controls
// skipped; the checked button's position is the CAD-system number.
TEST(PrefsSheets, FormatRadioOrder) {
    auto idOf = [](const std::string& label) {
        for (const auto& c : FormatTemplate())
            if (c.radio && c.label == label) return c.id;
        return 0;
    };
    CappPrefs p;
    CappCADPrefSht cad;
    cad.Exchange(p, true);
    PrefPage& format = cad.page(CappCADPrefSht::kFormat);
    EXPECT_EQ(RadioGroupButtons(format.field(1057)->desc.controls), 17u);
    EXPECT_EQ(RadioGroupButtons(format.field(1068)->desc.controls), 58u);
    struct Case {
        const char* label;
        bool is3D;
        int number;
    } cases[] = {{"SolidWorks 2004", true, 37},
                 {"Tessaron Plastor (until 1.7.0.3)", true, 0},
                 {"CADBAS", true, 57},
                 {"Pictures by PC", false, 11},
                 {"MicroStation 95 && PowerDraft, ", false, 10},
                 {"ME 10 /Windows", false, 12},
                 {"Tessaron-dxfEdit", false, 16},
                 {"HiCAD 2005", true, 54}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        int id = idOf(c.label);
        if (c.is3D && std::string(c.label) == "Pictures by PC") id = 1091;
        format.CheckRadio(id);
        cad.Exchange(p, false);
        EXPECT_EQ(c.is3D ? p.m_cad3D : p.m_cad2D, c.number);
    }
    EXPECT_EQ(idOf("SolidWorks 2004"), 1106);
    EXPECT_TRUE(format.field(1068)->desc.controls.back().hidden) << "CADBAS is hidden";
    // The STEP page checks no button before the exchange.
    CappPrefsSheet sheet;
    EXPECT_EQ(sheet.page(CappPrefsSheet::kStep).shownIndex(1089), -1);
    EXPECT_EQ(sheet.page(CappPrefsSheet::kStep).shownIndex(1090), -1);
}

// "Common": the check boxes edit their bits only; the representation list's focus marks the
// representation as chosen.
TEST(PrefsSheets, CommonFlagsAndRepresentation) {
    CappPrefs p;
    p.m_flags = 0x20 | 0x1 | 0x4000;
    CappPrefsSheet sheet;
    sheet.Exchange(p, true);
    PrefPage& common = sheet.page(CappPrefsSheet::kCommon);
    EXPECT_EQ(common.shownIndex(1006), 0);
    common.SetIndex(1006, 1);
    common.SetIndex(1123, 1);
    common.Focused(1126);
    sheet.Exchange(p, false);
    EXPECT_EQ(p.m_flags, 0x20 | 0x1 | 0x4000 | 0x4 | 0x8000);
    EXPECT_TRUE(p.m_representationChosen);
}

// Each sheet opens on the page that was active when it last closed.
TEST(PrefsSheets, RememberedPage) {
    CappPrefsSheet first;
    const int before = first.startPage();
    first.Closed(CappPrefsSheet::kStep);
    EXPECT_EQ(CappPrefsSheet().startPage(), CappPrefsSheet::kStep);
    CappPrefsSheet().Closed(9);  // no such page: remembered as it was
    EXPECT_EQ(CappPrefsSheet().startPage(), CappPrefsSheet::kStep);
    CappCADPrefSht cad;
    cad.Closed(CappCADPrefSht::kMega);
    EXPECT_EQ(CappCADPrefSht().startPage(), CappCADPrefSht::kMega);
    EXPECT_EQ(CappPrefsSheet().startPage(), CappPrefsSheet::kStep) << "each sheet keeps its own";
    first.Closed(before);
}

}  // namespace
