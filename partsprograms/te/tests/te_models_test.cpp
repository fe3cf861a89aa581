// The groups the IVTEFU1KT, IVTEAN2KT and IVTEAN3KT models and add-on components return, built by the
// geometry kernel through the flat entry points: how many members each gathers and which are in
// the second style, as the drivers fix them.
#include <gtest/gtest.h>

#include <strings.h>

#include <memory>
#include <string>

#include "CMRISO13584.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "TDB.h"
#include "ivtean2kt.h"
#include "ivtean3kt.h"
#include "ivtefu1kt.h"
#include "mriso13584w/entrypoints.h"
#include "parttest/family_table.h"
#include "te_addons.h"

namespace {

using tivrend::Values;

class TeModels : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<CMRISO13584>();
        EVALUATE_SENSE_COUNTERCLOCKWISE();
        double zero = 0;
        int32_t cad = 0;
        origin_ = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
    }
    // The values V(11) to V(last) of the value file, with the changes.
    Values load(const std::string& name, int last, std::initializer_list<std::pair<int, double>> changes = {}) {
        Values v;
        const partrun::PartRequest request = parttest::readValues(SERIES_DATA, name);
        for (int k = 11; k <= last; ++k) v.set(k, request.values[static_cast<size_t>(k - 1)]);
        for (auto [k, x] : changes) v.set(k, x);
        return v;
    }
    ObjectGroup* group(int32_t id) { return engine_->CurrentPart()->m_tdb->findGroup(id); }
    int members(int32_t id) {
        ObjectGroup* g = group(id);
        return g ? g->entityCount() + g->groupCount() : -1;
    }
    static std::string field(const char* style) {
        std::string s(style);
        s.resize(40, ' ');
        return s;
    }

    std::unique_ptr<CMRISO13584> engine_;
    int32_t origin_ = 0;
    std::string missing_;
    const std::string body_ = field("solid_surface_DeepSkyBlue4"), screw_ = field("solid_surface_Azure3");
    const std::string ring_ = field("solid_surface_Red");
};

// The hub gathers its body and four ribs, or two for V(67) = 20 exactly.
TEST_F(TeModels, IvtefuHubGathersFiveOrThree) {
    for (auto [rib, count] : {std::pair{0.0, 5}, {20.0, 3}, {20.000001, 5}}) {
        const Values v = load("IVTEFU1KT", 68, {{67, rib}});
        const int32_t g = tivrend::te::IVTEFU1KT_SOLID11_PART1(&origin_, v, body_, &missing_);
        EXPECT_EQ(members(g), count) << rib;
    }
    EXPECT_EQ(missing_, "");
}

// The housing gathers 15 members; the screw plug, a group of its solids, is the only one in the
// second style.
TEST_F(TeModels, IvtefuHousingGathersFifteenWithThePlugInTheSecondStyle) {
    const Values v = load("IVTEFU1KT", 68);
    const int32_t g = tivrend::te::IVTEFU1KT_SOLID11(&origin_, v, body_, screw_, &missing_);
    EXPECT_EQ(missing_, "");
    ASSERT_EQ(members(g), 15);
    ObjectGroup* housing = group(g);
    ASSERT_EQ(housing->groupCount(), 1);
    ObjectGroup* plug = housing->groupAt(0);
    for (int i = 0; i < plug->entityCount(); ++i)
        EXPECT_STRCASEEQ(engine_->SurfaceStyle(plug->entityAt(i)->Id()), "solid_surface_Azure3");
    for (int i = 0; i < housing->entityCount(); ++i)
        EXPECT_STRCASEEQ(engine_->SurfaceStyle(housing->entityAt(i)->Id()), "solid_surface_DeepSkyBlue4");
}

// The add-on components of IVTEAN2KT: two ribs (3), four ribs (5), four ribs and the shoulder
// (6); with six holes a red ring in each: 12, 10 (two ribs) and 12.
TEST_F(TeModels, IvteanComponentsGatherTheirSolids) {
    const Values v = load("IVTEAN2KT", 75);
    tivrend::te::AddOn a{};
    a.H = v(17), a.T = v(18), a.D = v(20), a.U = v(21), a.W = v(22), a.R = v(23);
    a.X0 = v(36), a.X1 = v(37), a.X2 = v(38), a.K = v(45);
    a.N = 6, a.Dh = v(64), a.Ds = v(68), a.Dp = v(69), a.F = v(70), a.Sb = body_, a.Sr = ring_;
    using Component = int32_t (*)(int32_t*, const tivrend::te::AddOn&, std::string*);
    const std::pair<Component, int> cases[] = {
        {tivrend::te::IVTEAN2KT_SOLID11_PART2, 3},  {tivrend::te::IVTEAN2KT_SOLID11_PART4, 5},
        {tivrend::te::IVTEAN2KT_SOLID11_PART6, 6},  {tivrend::te::IVTEAN2KT_SOLID11_PART5, 12},
        {tivrend::te::IVTEAN2KT_SOLID11_PART1, 10}, {tivrend::te::IVTEAN2KT_SOLID11_PART3, 12}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        int32_t at = origin_;
        EXPECT_EQ(members(cases[i].first(&at, a, &missing_)), cases[i].second) << "case " << i;
    }
    EXPECT_EQ(missing_, "");
}

// The housing of IVTEAN2KT: 21 members with the side-bolt lugs, 9 without; V(74) = 40 puts the
// red ring in the place of the socket head.
TEST_F(TeModels, IvteanHousingWithAndWithoutLugs) {
    const Values v = load("IVTEAN2KT", 75);
    const int32_t lugs = tivrend::te::IVTEAN2KT_SOLID11(&origin_, v, body_, screw_, ring_, &missing_);
    EXPECT_EQ(members(lugs), 21);
    EXPECT_EQ(group(lugs)->groupCount(), 1);  // the socket head
    const int32_t plain = tivrend::te::IVTEAN2KT_SOLID11_ALT(&origin_, v, body_, screw_, ring_, &missing_);
    EXPECT_EQ(members(plain), 9);
    const Values b = load("IVTEAN2KT-variantB", 75);
    const int32_t ringed = tivrend::te::IVTEAN2KT_SOLID11_ALT(&origin_, b, body_, screw_, ring_, &missing_);
    ASSERT_EQ(members(ringed), 9);
    EXPECT_EQ(group(ringed)->groupCount(), 0);
    EXPECT_STRCASEEQ(engine_->SurfaceStyle(group(ringed)->entityAt(4)->Id()), "solid_surface_Red");
    EXPECT_EQ(missing_, "");
}

// The housing of IVTEAN3KT always gathers 27 members whatever the output design: the socket
// head (a group) in the second style, the twelve thread rings in the third, the rest in the
// first.
TEST_F(TeModels, IvteanThreeHousingGathersTwentySeven) {
    for (const char* file : {"IVTEAN3KT", "IVTEAN3KT-design20", "IVTEAN3KT-design35"}) {
        SCOPED_TRACE(file);
        const Values v = load(file, 72);
        const int32_t g = tivrend::te::IVTEAN3KT_SOLID11(&origin_, v, body_, screw_, ring_, &missing_);
        ASSERT_EQ(members(g), 27);
        ObjectGroup* housing = group(g);
        ASSERT_EQ(housing->groupCount(), 1);
        ObjectGroup* plug = housing->groupAt(0);
        for (int i = 0; i < plug->entityCount(); ++i)
            EXPECT_STRCASEEQ(engine_->SurfaceStyle(plug->entityAt(i)->Id()), "solid_surface_Azure3");
        int rings = 0, bodies = 0;
        for (int i = 0; i < housing->entityCount(); ++i) {
            const char* style = engine_->SurfaceStyle(housing->entityAt(i)->Id());
            rings += strcasecmp(style, "solid_surface_Red") == 0;
            bodies += strcasecmp(style, "solid_surface_DeepSkyBlue4") == 0;
        }
        EXPECT_EQ(rings, 12);
        EXPECT_EQ(bodies, 14);
    }
    EXPECT_EQ(missing_, "");
}

}  // namespace
