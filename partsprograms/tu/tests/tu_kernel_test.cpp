// The TU 3D drivers and models on the geometry kernel, called directly with the values of the
// value files: the mounting position each driver derives, the construction database each leaves
// empty, the style a mode-1 driver leaves current, the members each model gathers, and the
// frame a refused model leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "CMRISO13584.h"
#include "CStyleSurface.h"
#include "Circle_Arc.h"
#include "Diagnostics.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "TDB.h"
#include "meru/ui.h"
#include "mriso13584w/entrypoints.h"
#include "parttest/family_table.h"
#include "tu_models.h"

namespace {

using tivrend::Values;
using namespace tivrend::tu;

class TuModels : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = mriso::SetMessageSink(&boxes_);
        fresh();
    }
    // A new kernel with the origin point, as for one part.
    void fresh() {
        engine_.reset();  // one kernel at a time: the entry points use the last one made
        engine_ = std::make_unique<CMRISO13584>();
        EVALUATE_SENSE_COUNTERCLOCKWISE();
        double zero = 0;
        int32_t cad = 0;
        origin_ = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
    }
    void TearDown() override {
        engine_.reset();
        mriso::SetMessageSink(previous_);
    }
    // V(11) to V(92) of the value file, with the changes.
    static Values load(const std::string& name, std::initializer_list<std::pair<int, double>> changes = {}) {
        Values v;
        const partrun::PartRequest request = parttest::readValues(SERIES_DATA, name);
        for (int k = 11; k <= 92; ++k) v.set(k, request.values[static_cast<size_t>(k - 1)]);
        for (auto [k, x] : changes) v.set(k, x);
        return v;
    }
    Part& part() { return *engine_->CurrentPart(); }
    int members(int32_t id) {
        ObjectGroup* g = part().m_tdb->findGroup(id);
        return g ? g->entityCount() + g->groupCount() : -1;
    }
    // Nothing left in the construction database: no entity besides the test's origin point,
    // no group.
    bool constructionEmpty() {
        const ObjectGroup* root = part().m_tdb->rootGroup();
        return root->groupCount() == 0 && part().m_tdb->entityCount() <= 1;
    }
    std::string currentStyle() { return part().m_surfaceStyle ? part().m_surfaceStyle->Name() : ""; }
    // The names of the sets in the CAD database and how many solids they hold.
    std::string sets() {
        std::string s;
        const ObjectGroup* root = part().m_cad->rootGroup();
        for (int i = 0; i < root->groupCount(); ++i) {
            const ObjectGroup* g = root->groupAt(i);
            s += std::string(g->Name() ? g->Name() : "?") + " ";
        }
        return s;
    }

    meru::ui::RecordingSink boxes_;
    meru::ui::Sink* previous_ = nullptr;
    std::unique_ptr<CMRISO13584> engine_;
    int32_t origin_ = 0;
};

TEST(TU3D_Mounting, PositionFromTheCodeByExactComparison) {
    const struct {
        std::string (*derive)(double);
        double code;
        const char* position;
    } cases[] = {
        {mountingIVTUGH3KT, 12, "1U"},  {mountingIVTUGH3KT, 11, "1L"},          {mountingIVTUGH3KT, 12.0000001, "1L"},
        {mountingIVTUGH4KT, 62, "6U"},  {mountingIVTUGH4KT, 61, "6L"},          {mountingIVTUGH4KT, 0, "6L"},
        {mountingIVTUGH5KT, 32, "3H"},  {mountingIVTUGH5KT, 31, "3V"},          {mountingIVTUGH5KT, 8, " 7"},
        {mountingIVTUGH5KT, 7, " 7"},   {mountingSimplified, 32, "3H"},         {mountingSimplified, 31, "3V"},
        {mountingSimplified, 11, "1L"}, {mountingSimplified, 12, "1U"},         {mountingSimplified, 61, "6L"},
        {mountingSimplified, 62, "6U"}, {mountingSimplified, 8, " 8"},          {mountingSimplified, 7, " 7"},
        {mountingSimplified, 13, " 7"}, {mountingSimplified, 12.0000001, " 7"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.derive(c.code), c.position) << c.code;
}

// Every driver fixes its model (mode 1 into the family's set, mode 3 into the open set) and
// leaves the construction database empty; a mode-1 driver leaves "solid_surface_White" current.
TEST_F(TuModels, DriversFixTheirModelAndClearTheConstructionDatabase) {
    const Values group = load("IVTUGH2KT"), gh1 = load("IVTUGH1KT");
    const struct {
        const char* name;
        std::function<void(int32_t*)> run;
        const char* set;
        bool modeOne;
    } drivers[] = {
        {"IVTUGH2KT_VIEW11", [&](int32_t* p) { IVTUGH2KT_VIEW11(p, group); }, "IVTUGH2KT ", true},
        {"IVTUGH3KT_VIEW11", [&](int32_t* p) { IVTUGH3KT_VIEW11(p, group); }, "IVTUGH3KT ", true},
        {"IVTUGH4KT_VIEW11", [&](int32_t* p) { IVTUGH4KT_VIEW11(p, group); }, "IVTUGH4KT ", true},
        {"IVTUGH5KT_VIEW11", [&](int32_t* p) { IVTUGH5KT_VIEW11(p, group); }, "IVTUGH5KT ", true},
        {"IVTUGH1KT_VIEW11", [&](int32_t* p) { IVTUGH1KT_VIEW11(p, gh1, "  ", " 8 "); }, "IVTUGH1KT ", true},
        {"IVTUGH2KT_VIEW13", [&](int32_t*) { IVTUGH2KT_VIEW13(group); }, "", false},
        {"IVTUGH1KT_VIEW13", [&](int32_t*) { IVTUGH1KT_VIEW13(gh1, " 8 "); }, "", false},
    };
    for (const auto& d : drivers) {
        fresh();
        d.run(&origin_);
        EXPECT_TRUE(constructionEmpty()) << d.name;
        EXPECT_EQ(sets(), d.set) << d.name;
        EXPECT_GT(part().m_cad->entityCount(), 0) << d.name;
        if (d.modeOne) {
            EXPECT_STRCASEEQ(currentStyle().c_str(), "solid_surface_White") << d.name;
        }
        EXPECT_TRUE(boxes_.messages.empty()) << d.name;
    }
}

// A model that refuses its values ends the part before it builds anything; the driver still
// closes its set and clears the construction database.
TEST_F(TuModels, RefusedModelLeavesNothingBehind) {
    EXPECT_THROW(IVTUGH2KT_VIEW11(&origin_, load("IVTUGH2KT", {{24, 180}, {25, 100}})), tivrend::PartFault);
    EXPECT_TRUE(constructionEmpty());
    EXPECT_EQ(part().m_cad->entityCount(), 0);
    EXPECT_EQ(part().m_cad->currentGroup(), part().m_cad->rootGroup());
    EXPECT_THROW(IVTUGH1KT_VIEW13(load("IVTUGH1KT", {{25, 0}}), " 8 "), tivrend::PartFault);
    EXPECT_TRUE(constructionEmpty());
    EXPECT_TRUE(boxes_.messages.empty());
}

// The detailed IVTUGH2KT model gathers 37 members for " 8" (eight red plugs), 29 for "1U" and
// for a lower-case "6l", which matches no code; the detailed IVTUGH1KT model 79 for " 8 " (plate
// taper parts in both plates), 75 for "7V " (in the top plate) and 71 without any ("6L "), 4
// fewer without wedges (V(63) = V(38)/2); the
// simplified models nine and eleven.
TEST_F(TuModels, ModelsGatherTheirMembers) {
    const Values group = load("IVTUGH2KT");
    std::string style = "solid_surface_DeepSkyBlue4";
    style.resize(40, ' ');
    for (auto [position, count] : {std::pair{" 8", 37}, {"1U", 29}, {"6l", 29}, {"6L", 33}}) {
        int32_t at = origin_;
        EXPECT_EQ(members(IVTUGH2KT_SOLID11(&at, IVTUGH2KT_SOLID11_ARGS(group), style, position)), count) << position;
    }
    EXPECT_EQ(members(IVTUGH2KT_SOLID13(IVTUGH2KT_SOLID13_ARGS(group), " 7")), 9);
    std::string second = "solid_surface_Azure3";
    second.resize(40, ' ');
    const Values gh1 = load("IVTUGH1KT");
    for (auto [position, count] : {std::pair{" 8 ", 79}, {"7V ", 75}, {"6L ", 71}}) {
        int32_t at = origin_;
        EXPECT_EQ(members(IVTUGH1KT_SOLID11(&at, IVTUGH1KT_SOLID11_ARGS(gh1), style, second, "  ", position)), count)
            << position;
    }
    int32_t at = origin_;
    EXPECT_EQ(members(IVTUGH1KT_SOLID11(&at, IVTUGH1KT_SOLID11_ARGS(load("IVTUGH1KT", {{63, 80}})), style, second, "  ",
                                        " 8 ")),
              75);
    EXPECT_EQ(members(IVTUGH1KT_SOLID13(IVTUGH1KT_SOLID13_ARGS(load("IVTUGH1KT")), " 8 ")), 11);
    EXPECT_TRUE(boxes_.messages.empty());
}

// The drivers of IVTUGH6KT and IVTUGH7KT, for every arrangement code: the view-11 drivers fix the
// two end flanges and the housing into the family's set, the view-13 driver its model into the
// open set; none leaves anything in the construction database or shows a message box.
TEST_F(TuModels, GH6AndGH7DriversClearTheConstructionDatabaseForEveryCode) {
    const Values gh6 = load("IVTUGH6KT"), gh7 = load("IVTUGH7KT");
    for (const char* code : {"7V ", "7H ", "7VH", " 8 ", "1U ", "1L ", "6U ", "6L "}) {
        const struct {
            const char* name;
            std::function<void(int32_t*)> run;
            const char* set;
        } drivers[] = {
            {"IVTUGH6KT_VIEW11", [&](int32_t* p) { IVTUGH6KT_VIEW11(p, gh6, code); }, "IVTUGH6KT "},
            {"IVTUGH7KT_VIEW11", [&](int32_t* p) { IVTUGH7KT_VIEW11(p, gh7, code); }, "IVTUGH7KT "},
            {"IVTUGH6KT_VIEW13", [&](int32_t* p) { IVTUGH6KT_VIEW13(p, gh7, code); }, ""},
        };
        for (const auto& d : drivers) {
            fresh();
            d.run(&origin_);
            EXPECT_TRUE(constructionEmpty()) << d.name << " '" << code << "'";
            EXPECT_EQ(sets(), d.set) << d.name << " '" << code << "'";
            EXPECT_GT(part().m_cad->entityCount(), 0) << d.name << " '" << code << "'";
            EXPECT_TRUE(boxes_.messages.empty()) << d.name << " '" << code << "'";
        }
    }
}

// The detailed housing gathers 39 members and two per disc pair (three pairs here) for a code
// outside its sets, eight taper parts more for " 8 " with holes, none for " 8 " without (the
// sizes IVTUGH6KT passes as 0). The detailed end flange is full (six bolts, plate, four ribs,
// collar) for copy 1 with "7V ", plain for copy 2; a copy other than 1 and 2 builds nothing and
// gives 0. The simplified housing gathers its body and block, the simplified end flange five.
TEST_F(TuModels, GH6AndGH7ModelsGatherTheirMembers) {
    std::string style = "solid_surface_DeepSkyBlue4", second = "solid_surface_Azure3";
    style.resize(40, ' ');
    second.resize(40, ' ');
    const Values gh7 = load("IVTUGH7KT"), noHoles = load("IVTUGH7KT", {{89, 0}, {90, 0}, {91, 0}, {92, 0}});
    const struct {
        const Values& v;
        const char* code;
        int members;
    } housings[] = {{gh7, "7V ", 39 + 6}, {gh7, " 8 ", 39 + 6 + 8}, {noHoles, " 8 ", 39 + 6}, {gh7, "6U ", 39 + 6 + 4}};
    for (const auto& h : housings) {
        int32_t at = origin_;
        EXPECT_EQ(members(IVTUGH6KT_SOLID11(&at, IVTUGH6KT_SOLID11_ARGS(h.v), style, second, h.code)), h.members)
            << h.code;
    }
    const Values flange = IVTUGH6KT_SOLID11_PART1_ARGS(gh7);
    for (auto [copy, count] : {std::pair{1, 12}, {2, 5}}) {
        int32_t at = origin_;
        EXPECT_EQ(members(IVTUGH6KT_SOLID11_PART1(&at, flange, "7V ", copy, style)), count) << copy;
    }
    fresh();
    int32_t at = origin_;
    EXPECT_EQ(IVTUGH6KT_SOLID11_PART1(&at, flange, "7V ", 3, style), 0);
    EXPECT_TRUE(constructionEmpty());
    EXPECT_EQ(members(IVTUGH6KT_SOLID13(IVTUGH6KT_SOLID13_ARGS(gh7), " 8 ")), 2);
    EXPECT_EQ(members(IVTUGH6KT_SOLID13_PART1(IVTUGH6KT_SOLID13_PART1_ARGS(gh7), "7V ", 1)), 5);
    EXPECT_THROW(IVTUGH6KT_SOLID13_PART1(IVTUGH6KT_SOLID13_PART1_ARGS(load("IVTUGH7KT", {{19, 0}})), "7V ", 1),
                 tivrend::PartFault);
    EXPECT_TRUE(boxes_.messages.empty());
}

// The holes of the end flanges' full variant about the axis, 14 across on the circle 200: the
// simplified flange's at the pitch 360/V(19) = 60 degrees from the x axis (-60, 0, 60, 120, 180,
// 240), the detailed flange's at 0 to 300 in steps of 60.
TEST_F(TuModels, GH6AndGH7FlangeHolesAtSixtyDegrees) {
    std::string style = "solid_surface_DeepSkyBlue4";
    style.resize(40, ' ');
    const Values gh7 = load("IVTUGH7KT");
    const std::function<void()> flanges[] = {
        [&] { IVTUGH6KT_SOLID13_PART1(IVTUGH6KT_SOLID13_PART1_ARGS(gh7), "7V ", 1); },
        [&] {
            int32_t at = origin_;
            IVTUGH6KT_SOLID11_PART1(&at, IVTUGH6KT_SOLID11_PART1_ARGS(gh7), "7V ", 1, style);
        },
    };
    for (const auto& build : flanges) {
        fresh();
        build();
        std::multiset<long> angles;
        for (int id = 1; id < 5000; ++id) {
            const auto* c = dynamic_cast<const Circle_Arc*>(part().m_tdb->findEntity(id));
            if (!c || std::fabs(c->Radius() - 7) > 1e-9) continue;
            const CVec3 centre = c->Center();
            EXPECT_NEAR(std::hypot(centre.x, centre.y), 100, 1e-4);
            angles.insert(std::lround(std::atan2(centre.y, centre.x) * 180 / M_PI + 360) % 360);
        }
        EXPECT_EQ(angles, (std::multiset<long>{0, 60, 120, 180, 240, 300}));
    }
}

// IVTUFUKT's simplified flange block with D = 100, b = 120, r = 10: the corner circle's radius is
// R = 60 + 10 = 70, and its four arcs run between the square's sides at q = sqrt(70^2 - 50^2) =
// 48.99 from each axis; one solid in the group.
TEST_F(TuModels, IVTUFUKTFlangeBlockCornersCutByTheCircle) {
    double D = 100, r = 10, b = 120, h1 = 20, h2 = 10;
    EXPECT_EQ(members(IVTUFUKT_SOLID13_SUB1(&D, &r, &b, &h1, &h2)), 1);
    const double q = std::sqrt(70.0 * 70 - 50.0 * 50);
    int arcs = 0;
    for (int id = 1; id < 5000; ++id) {
        const auto* c = dynamic_cast<const Circle_Arc*>(part().m_tdb->findEntity(id));
        if (!c) continue;
        ++arcs;
        EXPECT_NEAR(c->Radius(), 70, 1e-9);
        for (CVec3 p : {c->BeginPoint(), c->EndPoint()}) {
            EXPECT_NEAR(std::max(std::fabs(p.x), std::fabs(p.y)), 50, 1e-4);
            EXPECT_NEAR(std::min(std::fabs(p.x), std::fabs(p.y)), q, 1e-4);
        }
    }
    EXPECT_EQ(arcs, 4);
    EXPECT_NEAR(q, 48.99, 0.005);
}

}  // namespace
