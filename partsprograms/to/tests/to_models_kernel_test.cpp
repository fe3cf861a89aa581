// The TO models on the geometry kernel, called directly with the arguments their drivers pass:
// the groups they return (entries by the variant code, no identifier 0 among them) and what they
// build outside the group, facts the part call clears away.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BasisPrimitiv.h"
#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "SolidObject.h"
#include "TDB.h"
#include "ivtoan2_views.h"
#include "meru/fs.h"
#include "meru/ui.h"
#include "mriso13584w/entrypoints.h"
#include "partrun/value_file.h"
#include "tivrend/values.h"
#include "to_driver_args.h"
#include "to_drivers.h"
#include "to_models.h"

namespace {

using namespace tivrend::to;
using to_test::argsOf;

// Counts the kernel's message boxes ("Contour not closed" ...), answering each with its default.
class CountingSink : public meru::ui::Sink {
public:
    meru::ui::Answer show(const meru::ui::Message& m) override {
        texts += m.text + "\n";
        return meru::ui::defaultAnswer(m.buttons);
    }
    std::string texts;
};

class ToModels : public ::testing::Test {
protected:
    void SetUp() override {
        freshEngine();
        previousSink_ = mriso::SetMessageSink(&boxes_);
    }
    // A new kernel object with an empty part, as every part call starts.
    void freshEngine() {
        engine_.reset();
        engine_ = std::make_unique<CMRISO13584>();
        EVALUATE_SENSE_COUNTERCLOCKWISE();
    }
    void TearDown() override { mriso::SetMessageSink(previousSink_); }
    // What a model left: the message boxes it raised and the solids it could not build.
    std::string complaints() {
        std::string all = boxes_.texts + missing_;
        boxes_.texts.clear();
        missing_.clear();
        return all;
    }
    // The values of the file, with value lines over them.
    void load(const std::string& name, const std::string& changes = "") {
        auto text = meru::fs::readFile(std::string(SERIES_DATA) + "/" + name + ".values");
        ASSERT_TRUE(text) << name;
        std::string error;
        auto request = partrun::parseValues(*text + "\n" + changes, &error);
        ASSERT_TRUE(request) << error;
        v_ = request->values;
        missing_.clear();
    }
    double* V(int32_t k) { return &v_[static_cast<size_t>(k - 1)]; }
    int32_t point(double x, double y, double z) {
        int32_t cad = 0;
        return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
    }
    ObjectGroup* group(int32_t id) { return engine_->CurrentPart()->m_tdb->findGroup(id); }
    // The entries of a group: its own entities and its child groups.
    int entries(int32_t id) {
        ObjectGroup* g = group(id);
        return g ? g->entityCount() + g->groupCount() : -1;
    }

    int32_t kt1Detailed(const char* code) {
        double* a[36];
        argsOf([this](int32_t k) { return V(k); }, to_test::kKT1Solid11, a);
        int32_t p = point(0, 0, 0);
        const std::string style = to_test::styleField("solid_surface_DeepSkyBlue4");
        return IVTOAN1KT1_SOLID11(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                  a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                  a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35],
                                  style.data(), 40, code, 3, &missing_);
    }
    int32_t kt2Detailed(const char* code) {
        double* a[33];
        argsOf([this](int32_t k) { return V(k); }, to_test::kKT2Solid11, a);
        int32_t p = point(0, 0, 0);
        const std::string style = to_test::styleField("solid_surface_DeepSkyBlue4");
        return IVTOAN1KT2_SOLID11(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                  a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                  a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], style.data(), 40, code, 3,
                                  &missing_);
    }
    int32_t kt1Simplified(const char* code) {
        double* a[30];
        argsOf([this](int32_t k) { return V(k); }, to_test::kKT1Solid13, a);
        return IVTOAN1KT1_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                  a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                  a[25], a[26], a[27], a[28], a[29], code, 3, &missing_);
    }
    int32_t kt2Simplified(const char* code) {
        double* a[29];
        argsOf([this](int32_t k) { return V(k); }, to_test::kKT2Solid13, a);
        return IVTOAN1KT2_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                  a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                  a[25], a[26], a[27], a[28], code, 3, &missing_);
    }

    int32_t kt3Detailed(const char* code) {
        double* a[32];
        argsOf([this](int32_t k) { return V(k); }, to_test::kKT3Solid11, a);
        int32_t p = point(0, 0, 0);
        const std::string style = to_test::styleField("solid_surface_DeepSkyBlue4");
        return IVTOAN1KT3_SOLID11(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                  a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                  a[25], a[26], a[27], a[28], a[29], a[30], a[31], style.data(), 40, code, 3,
                                  &missing_);
    }
    int32_t kt3Simplified(const char* code) {
        double* a[29];
        argsOf([this](int32_t k) { return V(k); }, to_test::kKT3Solid13, a);
        return IVTOAN1KT3_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                  a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                  a[25], a[26], a[27], a[28], code, 3, &missing_);
    }
    int32_t an2Detailed() {
        double* a[48];
        argsOf([this](int32_t k) { return V(k); }, to_test::kAN2Solid11, a);
        int32_t p = point(0, 0, 0);
        double boss = 10, pin = 8;
        return IVTOAN2KT1_SOLID11(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                  a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                  a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36],
                                  a[37], a[38], a[39], a[40], a[41], a[42], a[43], a[44], a[45], a[46], a[47], &boss,
                                  &pin, &missing_);
    }
    // The values of the file as a root hands them to its drivers.
    tivrend::Values handed() {
        tivrend::Values v;
        for (int32_t k = 11; k <= 124; ++k) v.set(k, *V(k));
        return v;
    }
    // The set of the CAD database a driver fixed into: the named one, or the root set.
    ObjectGroup* fixedSet(const char* name) {
        ObjectGroup* root = engine_->CurrentPart()->m_cad->rootGroup();
        if (!name) return root;
        for (int i = 0; i < root->groupCount(); ++i)
            if (root->groupAt(i)->Name() && std::string(root->groupAt(i)->Name()) == name) return root->groupAt(i);
        return nullptr;
    }
    bool constructionDatabaseEmpty() {
        const ObjectGroup* tdb = engine_->CurrentPart()->m_tdb->rootGroup();
        return tdb->entityCount() == 0 && tdb->groupCount() == 0;
    }

    std::unique_ptr<CMRISO13584> engine_;
    CountingSink boxes_;
    meru::ui::Sink* previousSink_ = nullptr;
    std::vector<double> v_;
    std::string missing_;
};

// The variant codes of the detailed models and the entries each gathers: the housing's solids,
// plus two foot sleeves and their turned copies for each holed pair of feet; codes beginning with
// "7" gather no sleeve. No message box, no solid left out.
TEST_F(ToModels, DetailedModelsGatherByVariantCode) {
    const std::pair<const char*, int> kt1[] = {{"8  ", 60}, {"7V ", 52}, {"6  ", 60}, {"6U ", 56}, {"6O ", 56}};
    load("IVTOAN1KT1");
    for (auto [code, n] : kt1) {
        EXPECT_EQ(entries(kt1Detailed(code)), n) << code;
        EXPECT_EQ(complaints(), "") << code;
    }
    const std::pair<const char*, int> kt2[] = {{"8  ", 59}, {"7V ", 51}, {"6U ", 55}};
    load("IVTOAN1KT2");
    for (auto [code, n] : kt2) {
        EXPECT_EQ(entries(kt2Detailed(code)), n) << code;
        EXPECT_EQ(complaints(), "") << code;
    }
}

// The simplified models hold eight solids whatever the code, listed or not.
TEST_F(ToModels, SimplifiedModelsHoldEightSolidsForEveryCode) {
    for (const char* code : {"8  ", "7VH", "7V ", "7H ", "6UO", "6O ", "6U ", "6  ", "7v "}) {
        load("IVTOAN1KT1");
        EXPECT_EQ(entries(kt1Simplified(code)), 8) << code;
        EXPECT_EQ(complaints(), "") << code;
        load("IVTOAN1KT2");
        EXPECT_EQ(entries(kt2Simplified(code)), 8) << code;
        EXPECT_EQ(complaints(), "") << code;
    }
}

// The component's swivel a12 turns arm and pin about the hub's axis (x through P): by 90 degrees
// they point along -y (the arm's end 150 and, with V84 = 20 and V88 = 190, the pin's tip 190 from the
// axis), by 0 along -z.
TEST_F(ToModels, ComponentSwivelsArmAndPin) {
    for (auto [swivel, alongY] : {std::pair{"V(82) = 90", true}, {"V(82) = 0", false}}) {
        SCOPED_TRACE(swivel);
        load("IVTOAN1KT1", std::string(swivel) + "\nV(84) = 20\nV(88) = 190");
        double* a[13];
        argsOf([this](int32_t k) { return V(k); }, to_test::kAN1Part1, a);
        int32_t p = point(-250, 0, 0);
        const std::string azure = to_test::styleField("solid_surface_Azure3");
        ObjectGroup* g = group(IVTOAN1KT1_SOLID1_PART1(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9],
                                                       a[10], a[11], a[12], azure.data(), 40, &missing_));
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->entityCount(), 3);
        EXPECT_EQ(complaints(), "");
        // Lowest reach of each solid along the pointing direction and across it (in z, or y):
        // the hub 25 either way, the arm 150 and 25, the pin 190 and 10 (the kernel's boxes of
        // turned solids are near, not exact).
        std::vector<std::pair<double, double>> reach;
        for (int i = 0; i < 3; ++i) {
            const Bound b = dynamic_cast<SolidObject*>(g->entityAt(i))->TransformedBound();
            reach.push_back(alongY ? std::pair{b.MinY(), b.MinZ()} : std::pair{b.MinZ(), b.MinY()});
        }
        std::sort(reach.begin(), reach.end());
        const std::pair<double, double> want[] = {{-190, -10}, {-150, -25}, {-25, -25}};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(reach[i].first, want[i].first, 0.5);
            EXPECT_NEAR(reach[i].second, want[i].second, 0.5);
        }
    }
}

// The component returns exactly hub, arm and pin; the bracket fourteen entries: twelve solids and
// the two copied groups of two corner blocks.
TEST_F(ToModels, ComponentsGatherTheirEntries) {
    load("IVTOAN1KT1");
    double* a[13];
    argsOf([this](int32_t k) { return V(k); }, to_test::kAN1Part1, a);
    int32_t p = point(-250, 0, 0);
    const std::string azure = to_test::styleField("solid_surface_Azure3");
    const int32_t component = IVTOAN1KT1_SOLID1_PART1(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9],
                                                      a[10], a[11], a[12], azure.data(), 40, &missing_);
    ASSERT_NE(group(component), nullptr);
    EXPECT_EQ(group(component)->entityCount(), 3);
    EXPECT_EQ(group(component)->groupCount(), 0);
    EXPECT_EQ(complaints(), "");

    double* b[9];
    argsOf([this](int32_t k) { return V(k); }, to_test::kKT1Part1, b);
    int32_t q = point(-190, 0, -100);
    const std::string blue = to_test::styleField("solid_surface_DeepSkyBlue4");
    const int32_t bracket =
        IVTOAN1KT1_SOLID11_PART1(&q, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], blue.data(), 40, &missing_);
    ASSERT_NE(group(bracket), nullptr);
    EXPECT_EQ(group(bracket)->entityCount(), 12);
    EXPECT_EQ(group(bracket)->groupCount(), 2);
    for (int i = 0; i < group(bracket)->groupCount(); ++i) EXPECT_EQ(group(bracket)->groupAt(i)->entityCount(), 2);
    EXPECT_EQ(complaints(), "");
}

// The IVTOAN1KT3 models: the detailed one gathers 26 entries and the cylinder, four foot sleeves
// and their turned copies for each holed pair of feet ("6U" the bottom, "6O" the top ones, codes
// not beginning with "7" both); the simplified one nine solids whatever the code.
TEST_F(ToModels, KT3ModelsGatherByVariantCode) {
    load("IVTOAN1KT3");
    const std::pair<const char*, int> detailed[] = {{"7V ", 27}, {"7  ", 27}, {"8  ", 35},
                                                    {"6U ", 31}, {"6O ", 31}, {"x  ", 35}};
    for (auto [code, n] : detailed) {
        EXPECT_EQ(entries(kt3Detailed(code)), n) << code;
        EXPECT_EQ(complaints(), "") << code;
    }
    for (const char* code : {"8  ", "7VH", "6UO", "7h "}) {
        EXPECT_EQ(entries(kt3Simplified(code)), 9) << code;
        EXPECT_EQ(complaints(), "") << code;
    }
}

// The IVTOAN2 detailed model gathers its 32 entries (the socket heads as groups of four) in both
// families' value sets.
TEST_F(ToModels, AN2DetailedModelGathersThirtyTwoEntries) {
    for (const char* family : {"IVTOAN2KT1", "IVTOAN2KT2"}) {
        load(family);
        EXPECT_EQ(entries(an2Detailed()), 32) << family;
        EXPECT_EQ(complaints(), "") << family;
    }
}

// Each of the ten drivers, called with the values of its family: the solids it fixes, into the
// set of the family (view 11) or the set that is open (view 13), whose groups the kernel fixes as
// their solids; the construction database is empty after it. AN1, code "8": the main model's
// solids (IVTOAN1KT1 91, IVTOAN1KT2 87 with their flange sleeves, 8 in view 13), the bracket's 16
// (IVTOAN1KT1 view 11), the component's 3; IVTOAN1KT3 view 11 the 37 of its group, 8 flange
// sleeves and the socket head's 4, view 13 the 9 of its group and the cylinder. AN2: view 11 the
// model's 41 (24, 3 socket heads of 4, the slotted head and 4 sleeves), the shaft's 1 (IVTOAN2KT2
// 3) and the side component's 9; view 13 the model's 6 (7), the side component's 6 and the cylinder.
TEST_F(ToModels, DriversFixWhatTheyBuildAndClearTheConstructionDatabase) {
    using Driver = void (*)(int32_t*, const tivrend::Values&);
    struct Case {
        const char* family;
        Driver driver;
        const char* set;
        int solids;
    };
    static const char* code = "8  ";
    const Case cases[] = {
        {"IVTOAN1KT1", [](int32_t* r, const tivrend::Values& v) { IVTOAN1KT1_VIEW11(r, v, code, 3); }, "IVTOAN1KT1",
         91 + 16 + 3},
        {"IVTOAN1KT1", [](int32_t* r, const tivrend::Values& v) { IVTOAN1KT1_VIEW13(r, v, code, 3); }, nullptr, 8 + 3},
        {"IVTOAN1KT2", [](int32_t* r, const tivrend::Values& v) { IVTOAN1KT2_VIEW11(r, v, code, 3); }, "IVTOAN1KT2",
         87 + 3},
        {"IVTOAN1KT2", [](int32_t* r, const tivrend::Values& v) { IVTOAN1KT2_VIEW13(r, v, code, 3); }, nullptr, 8 + 3},
        {"IVTOAN1KT3", [](int32_t* r, const tivrend::Values& v) { IVTOAN1KT3_VIEW11(r, v, code, 3); }, "IVTOAN1KT3",
         37 + 8 + 4 + 3},
        {"IVTOAN1KT3", [](int32_t* r, const tivrend::Values& v) { IVTOAN1KT3_VIEW13(r, v, code, 3); }, nullptr,
         9 + 1 + 3},
        {"IVTOAN2KT1", IVTOAN2KT1_VIEW11, "IVTOAN2KT1", 41 + 1 + 9},
        {"IVTOAN2KT1", IVTOAN2KT1_VIEW13, nullptr, 6 + 6 + 1},
        {"IVTOAN2KT2", IVTOAN2KT2_VIEW11, "IVTOAN2KT2", 41 + 3 + 9},
        {"IVTOAN2KT2", IVTOAN2KT2_VIEW13, nullptr, 7 + 6 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + (c.set ? " view 11" : " view 13"));
        freshEngine();
        load(c.family);
        int32_t ref = point(0, 0, 0);
        c.driver(&ref, handed());
        EXPECT_EQ(complaints(), "");
        ObjectGroup* set = fixedSet(c.set);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->entityCount(), c.solids);
        EXPECT_EQ(set->groupCount(), 0);
        EXPECT_TRUE(constructionDatabaseEmpty());
    }
}

// IVTOAN1KT2's component, the last three solids fixed, lies at the y offset 0 in view 11 and at
// V92 in view 13: the top of its arm, swivelled by V(82) = 60 degrees over the hub's top (radius 25),
// at y = 33.75 and 33.75 + 30 (where it stands on the housing's left end in both models).
TEST_F(ToModels, KT2ComponentTakesV92OnlyInViewThirteen) {
    for (auto [view11, top] : {std::pair{true, 33.75}, {false, 63.75}}) {
        SCOPED_TRACE(view11 ? "view 11" : "view 13");
        freshEngine();
        load("IVTOAN1KT2", "V(92) = 30");
        int32_t ref = point(0, 0, 0);
        if (view11)
            IVTOAN1KT2_VIEW11(&ref, handed(), "8  ", 3);
        else
            IVTOAN1KT2_VIEW13(&ref, handed(), "8  ", 3);
        ObjectGroup* set = fixedSet(view11 ? "IVTOAN1KT2" : nullptr);
        ASSERT_NE(set, nullptr);
        ASSERT_GE(set->entityCount(), 3);
        double highest = -1e30;
        for (int i = 0; i < 3; ++i)  // the newest first
            highest = std::max(highest, dynamic_cast<SolidObject*>(set->entityAt(i))->TransformedBound().MaxY());
        EXPECT_NEAR(highest, top, 0.5);
    }
}

// The bulge of IVTOAN2KT1's view 4 in whole numbers truncated toward zero: 3.7 and radius 10 put
// its centre 3 inside the face and its ends 9 either side (sqrt 91 = 9.54); -3.7 gives -3; a
// radius below |N| is refused rather than the root of a negative number taken, and so is one whose
// ends fall together (M = 0).
TEST(AN2Views, SideFaceBulgeInWholeNumbers) {
    const SideBulge a = SideFaceBulge(3.7, 10), b = SideFaceBulge(-3.7, 10);
    EXPECT_EQ(a.N, 3);
    EXPECT_EQ(a.M, 9);
    EXPECT_EQ(b.N, -3);
    EXPECT_EQ(b.M, 9);
    EXPECT_THROW(SideFaceBulge(5.2, 4.9), tivrend::PartFault);
    EXPECT_THROW(SideFaceBulge(5, 5.05), tivrend::PartFault);  // M = trunc(sqrt 0.5) = 0
}

}  // namespace
