// The TA models on the geometry kernel, called directly with the arguments their drivers pass:
// what each leaves in the construction database (points, lines, circles, contours, solids) and
// the group it returns, facts the part call clears away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BasisPrimitiv.h"
#include "CMRISO13584.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "SolidObject.h"
#include "TDB.h"
#include "mriso13584w/entrypoints.h"
#include "parttest/family_table.h"
#include "ta_driver_args.h"
#include "ta_models.h"

namespace {

using namespace tivrend::ta;

class TaModels : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<CMRISO13584>();
        EVALUATE_SENSE_COUNTERCLOCKWISE();
    }
    // The values of the file, with value lines over them.
    void load(const std::string& name, const std::string& changes = "") {
        v_ = parttest::readValues(SERIES_DATA, name, changes).values;
    }
    double* V(int k) { return &v_[static_cast<size_t>(k - 1)]; }
    int32_t point(double x, double y, double z) {
        int32_t cad = 0;
        return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
    }
    // The id the next entity gets: everything a model made lies below it.
    int32_t mark() { return point(0, 0, 0); }
    // The entities with ids from `from` to below `to`, by type.
    std::map<int, int> made(int32_t from, int32_t to) {
        std::map<int, int> kinds;
        TDB& tdb = *engine_->CurrentPart()->m_tdb;
        for (int32_t id = from; id < to; ++id)
            if (BasisPrimitiv* e = tdb.findEntity(id)) ++kinds[e->Type()];
        return kinds;
    }
    ObjectGroup* group(int32_t id) { return engine_->CurrentPart()->m_tdb->findGroup(id); }
    std::string style(int n) { return std::string(n == 0 ? "solid_surface_Azure3" : "").append(40, ' ').substr(0, 40); }

    int32_t housing13(int32_t firstHole) {
        double* a[41];
        ta_test::housing13Args([this](int32_t k) { return V(k); }, a, firstHole);
        if (firstHole == 0)
            return IVTAGH2KT_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                     a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                     a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36],
                                     &missing_);
        return IVTAGH3KT_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
                                 a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25],
                                 a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36], a[37],
                                 a[38], a[39], a[40], &missing_);
    }
    int32_t ribbed13(bool blindHoles) {
        static constexpr int32_t kRibbed[] = {15, 36, 27, 44, 89, 17, 18, 19, 28, 47, 61, 62, 63, 82, 64, 60,
                                              14, 39, 32, 34, 20, 67, 11, 13, 21, 12, 58, 22, 23, 24, 25, 26};
        static constexpr int32_t kHoles[] = {93, 94, 97, 95, 98, 96};
        double* a[38];
        for (int i = 0; i < 32; ++i) a[i] = V(kRibbed[i]);
        for (int i = 0; i < 6; ++i) a[32 + i] = V(kHoles[i]);
        if (!blindHoles)
            return IVTAGH1KT1_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                      a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23],
                                      a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], &missing_);
        return IVTAGH7KT1_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                  a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                  a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36],
                                  a[37], &missing_);
    }
    // The detailed housing with the family code, as the family's driver passes its values.
    int32_t housing11(int32_t code) {
        double* a[92] = {};
        ta_test::housing11Args([this](int32_t k) { return V(k); }, a, code, zero_);
        int32_t p = point(0, 0, 0), mode = 1, unused = 0;
        std::string blue = std::string("solid_surface_DeepSkyBlue4").append(14, ' ');
        std::string azure = std::string("solid_surface_Azure3").append(20, ' ');
        return IVTAGH2KT_SOLID11(
            &p, a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14], a[15], a[16], a[17],
            a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32],
            a[33], a[34], a[35], a[36], a[37], a[38], a[39], a[40], a[41], a[42], a[43], a[44], a[45], a[46], a[47],
            a[48], a[49], a[50], a[51], a[52], a[53], a[54], a[55], a[56], a[57], a[58], a[59], a[60], a[61], a[62],
            a[63], a[64], a[65], a[66], a[67], a[68], a[69], a[70], a[71], a[72], a[73], a[74], a[75], a[76], a[77],
            a[78], a[79], a[80], a[81], a[82], a[83], a[84], a[85], a[86], a[87], a[88], a[89], a[90], a[91],
            blue.data(), 40, azure.data(), 40, &code, &mode, &unused, &missing_);
    }
    // The detailed housing of the IVTAGH1KT1 group with the family code and the last integer.
    int32_t gh1Housing11(int32_t code, int32_t last = 1) {
        double* a[92] = {};
        ta_test::gh1Housing11Args([this](int32_t k) { return V(k); }, a, code, zero_);
        int32_t p = point(*V(14) - *V(64), 0, 0), second = 0;
        std::string blue = std::string("solid_surface_DeepSkyBlue4").append(14, ' ');
        std::string azure = std::string("solid_surface_Azure3").append(20, ' ');
        return IVTAGH1KT1_SOLID11(
            &p, a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14], a[15], a[16], a[17],
            a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32],
            a[33], a[34], a[35], a[36], a[37], a[38], a[39], a[40], a[41], a[42], a[43], a[44], a[45], a[46], a[47],
            a[48], a[49], a[50], a[51], a[52], a[53], a[54], a[55], a[56], a[57], a[58], a[59], a[60], a[61], a[62],
            a[63], a[64], a[65], a[66], a[67], a[68], a[69], a[70], a[71], a[72], a[73], a[74], a[75], a[76], a[77],
            a[78], a[79], a[80], a[81], a[82], a[83], a[84], a[85], a[86], a[87], a[88], a[89], a[90], a[91],
            blue.data(), 40, azure.data(), 40, &code, &second, &last, &missing_);
    }
    int32_t gh1Hub11(int32_t code) {
        double* f[5];
        for (int i = 0; i < 5; ++i) f[i] = code == 7 || code == 8 ? V(93 + i) : &zero_[i];
        int32_t p = point(0, 0, 0);
        std::string blue = std::string("solid_surface_DeepSkyBlue4").append(14, ' ');
        return IVTAGH1KT1_SOLID11_PART1(&p, V(14), V(16), f[0], f[1], f[2], f[3], f[4], V(29), V(30), V(33), V(64),
                                        V(72), blue.data(), 40, &code, &missing_);
    }
    // The IVTAGH9KT models with the hole code.
    int32_t gh9Model11(bool twin, const char* code) {
        double* a[83];
        for (int n = 1; n <= 83; ++n) a[n - 1] = V(n + 10);
        return twin ? IVTAGH9KT_SOLID11_63(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11],
                                           a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22],
                                           a[23], a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33],
                                           a[34], a[35], a[36], a[37], a[38], a[39], a[40], a[41], a[42], a[43], a[44],
                                           a[45], a[46], a[47], a[48], a[49], a[50], a[51], a[52], a[53], a[54], a[55],
                                           a[56], a[57], a[58], a[59], a[60], a[61], a[62], a[63], a[64], a[65], a[66],
                                           a[67], a[68], a[69], a[70], a[71], a[72], a[73], a[74], a[75], a[76], a[77],
                                           a[78], a[79], a[80], a[81], a[82], code, 7, &missing_)
                    : IVTAGH9KT_SOLID11(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                        a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23],
                                        a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34],
                                        a[35], a[36], a[37], a[38], a[39], a[40], a[41], a[42], a[43], a[44], a[45],
                                        a[46], a[47], a[48], a[49], a[50], a[51], a[52], a[53], a[54], a[55], a[56],
                                        a[57], a[58], a[59], a[60], a[61], a[62], a[63], a[64], a[65], a[66], a[67],
                                        a[68], a[69], a[70], a[71], a[72], a[73], a[74], a[75], a[76], a[77], a[78],
                                        a[79], a[80], a[81], a[82], code, 7, &missing_);
    }
    int32_t gh9Model13(bool twin, const char* code) {
        double* a[50];
        for (int n = 0; n < 50; ++n) a[n] = V(ta_test::kGh9Model13[n]);
        if (twin) {
            for (int n = 0; n < 4; ++n) a[39 + n] = V(ta_test::kGh9Twin13Tail[n]);
            return IVTAGH9KT_SOLID13_63(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                        a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23],
                                        a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34],
                                        a[35], a[36], a[37], a[38], a[39], a[40], a[41], a[42], code, 7, &missing_);
        }
        return IVTAGH9KT_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
                                 a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25],
                                 a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36], a[37],
                                 a[38], a[39], a[40], a[41], a[42], a[43], a[44], a[45], a[46], a[47], a[48], a[49],
                                 code, 7, &missing_);
    }
    // The boxes of the solids with ids from `from` to below `to`, in the order they were made.
    std::vector<std::vector<double>> boxes(int32_t from, int32_t to) {
        std::vector<std::vector<double>> all;
        for (SolidObject* s : plainSolids(from, to)) {
            Bound b = s->TransformedBound();
            all.push_back({b.MinX(), b.MinY(), b.MinZ(), b.MaxX(), b.MaxY(), b.MaxZ()});
        }
        return all;
    }
    // The entries of a group: its own entities and its child groups.
    int entries(ObjectGroup* g) { return g ? g->entityCount() + g->groupCount() : 0; }
    double zero_[13] = {};

    // The types of the group's entities, in the group's order.
    std::vector<int> typesIn(int32_t id) {
        std::vector<int> types;
        ObjectGroup* g = group(id);
        for (int i = 0; g && i < g->entityCount(); ++i) types.push_back(g->entityAt(i)->Type());
        return types;
    }
    // The solids (not CSG trees) with ids from `from` to below `to`, in the order they were made.
    std::vector<SolidObject*> plainSolids(int32_t from, int32_t to) {
        std::vector<SolidObject*> found;
        TDB& tdb = *engine_->CurrentPart()->m_tdb;
        for (int32_t id = from; id < to; ++id) {
            BasisPrimitiv* e = tdb.findEntity(id);
            if (e && e->Type() != TYPE_CSG_TREE)
                if (auto* s = dynamic_cast<SolidObject*>(e)) found.push_back(s);
        }
        return found;
    }

    std::unique_ptr<CMRISO13584> engine_;
    std::vector<double> v_;
    std::string missing_;
};

// IVTAW5KT: 19 profile lines for the switch exactly 1.0, 16 for any other value.
TEST_F(TaModels, HollowShaftProfileLinesFollowTheSwitch) {
    for (auto [switchValue, lines] : {std::pair{"1.0", 19}, {"0.9999", 16}, {"0", 16}, {"2", 16}}) {
        SCOPED_TRACE(switchValue);
        load("IVTAW5KT", std::string("V(11) = ") + switchValue);
        int32_t from = mark();
        int32_t g0 = point(0, 0, 0), p = g0;
        std::string azure = style(0);
        int32_t g = IVTAW5KT_SOLID1(&p, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21),
                                    V(22), V(23), V(24), V(25), V(26), V(27), V(28), V(29), V(30), V(31), V(32),
                                    azure.data(), 40, &missing_);
        std::map<int, int> kinds = made(from, mark());
        EXPECT_EQ(missing_, "");
        EXPECT_EQ(kinds[TYPE_LINE], lines);
        EXPECT_EQ(kinds[TYPE_POINT], 1 + 1 + 1 + 21);  // the first mark, G, R, 19 profile and 2 axis points
        ASSERT_NE(group(g), nullptr);
        EXPECT_EQ(group(g)->entityCount(), 1);
    }
}

// IVTAW4KT: the ring's eight lines, the keyway's two construction lines and its three lines of
// the hole; the ring and the keyed core in one group.
TEST_F(TaModels, KeyedShaftGathersRingAndCore) {
    load("IVTAW4KT");
    int32_t from = mark();
    int32_t p = point(-*V(28), 0, 0);
    std::string azure = style(0);
    int32_t g = IVTAW4KT_SOLID1(&p, V(13), V(16), V(17), V(18), V(19), V(20), V(24), V(25), V(26), V(27), V(28),
                                azure.data(), 40, &missing_);
    std::map<int, int> kinds = made(from, mark());
    EXPECT_EQ(missing_, "");
    EXPECT_EQ(kinds[TYPE_LINE], 8 + 2 + 3);
    EXPECT_EQ(kinds[TYPE_CONTUR], 3);
    EXPECT_EQ(kinds[TYPE_SURFACE], 2);
    ASSERT_NE(group(g), nullptr);
    EXPECT_EQ(group(g)->entityCount(), 2);
}

// Every call makes the same entities: 82 points, 73 lines, 3 placements and circles, 11 contours,
// 9 faces, directions and solids, and one group that holds the solids in the order they were made.
TEST_F(TaModels, SimplifiedHousingMakesItsEntitiesAndGathersTheNineInOrder) {
    load("IVTAGH2KT");
    int32_t from = mark() + 1;
    int32_t g = housing13(0);
    int32_t to = mark();
    EXPECT_EQ(missing_, "");
    std::map<int, int> kinds = made(from, to);
    EXPECT_EQ(kinds[TYPE_POINT], 82);
    EXPECT_EQ(kinds[TYPE_LINE], 73);
    EXPECT_EQ(kinds[TYPE_SYSTEM], 3);
    EXPECT_EQ(kinds[TYPE_CIRCLE_ARC], 3);
    EXPECT_EQ(kinds[TYPE_CONTUR], 11);
    EXPECT_EQ(kinds[TYPE_SURFACE], 9);
    EXPECT_EQ(kinds[TYPE_DIRECTION], 9);
    std::vector<SolidObject*> solids = plainSolids(from, to);
    ASSERT_EQ(solids.size(), 9u);
    ObjectGroup* group = this->group(g);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->entityCount(), 9);
    std::vector<int> order;
    for (int i = 0; i < 9; ++i) order.push_back(group->entityAt(i)->Id());
    std::sort(order.begin(), order.end());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], solids[static_cast<size_t>(i)]->Id());
    // The grey cylinder (7) fills the bore of the bored section (2): x 50 to 250, about (170, -60).
    Bound grey = solids[6]->TransformedBound(), bored = solids[1]->TransformedBound();
    EXPECT_NEAR(grey.MinX(), bored.MinX(), 1e-9);
    EXPECT_NEAR(grey.MaxX(), bored.MaxX(), 1e-9);
    EXPECT_NEAR(0.5 * (grey.MinY() + grey.MaxY()), 170, 1e-6);
    EXPECT_NEAR(0.5 * (grey.MinZ() + grey.MaxZ()), -60, 1e-6);
    EXPECT_NEAR(grey.MaxY() - grey.MinY(), 60, 1.0);
}

// The eight bolt-hole cylinders (solids 10 to 17) reach 0.1 inside the inner face (z = +-50) and
// 0.1 beyond the outer face (z = +-230) of the lug or flange they cut.
TEST_F(TaModels, BoltHoleCylindersOverhangTheirLugsAtBothEnds) {
    load("IVTAGH3KT");
    int32_t from = mark() + 1;
    int32_t g = housing13(98);
    int32_t to = mark();
    EXPECT_EQ(missing_, "");
    ASSERT_NE(group(g), nullptr);
    EXPECT_EQ(group(g)->entityCount(), 9);
    std::vector<SolidObject*> solids = plainSolids(from, to);
    ASSERT_EQ(solids.size(), 17u);
    const double in = 50 - 0.100000001490116, out = 230 + 0.100000001490116;
    for (size_t i = 9; i < 17; ++i) {
        Bound b = solids[i]->TransformedBound();
        const bool up = i >= 13;
        EXPECT_NEAR(b.MinZ(), up ? in : -out, 1e-5) << "cylinder " << i + 1;
        EXPECT_NEAR(b.MaxZ(), up ? out : -in, 1e-5) << "cylinder " << i + 1;
        EXPECT_NEAR(b.MaxX() - b.MinX(), 18, 0.5);  // the kernel bounds its faceted faces
    }
}

// IVTAGH1KT1_SOLID13: 73 points, 61 lines, 4 placements and circles, 8 contours, 5 faces,
// directions and solids; IVTAGH7KT1_SOLID13 makes 24 points, 8 placements, circles, contours, faces,
// directions and cylinders and 8 differences more, and still gathers five.
TEST_F(TaModels, RibbedHousingsMakeTheirEntities) {
    struct Case {
        bool blindHoles;
        int points, lines, circles, contours, solids, differences;
    } cases[] = {{false, 73, 61, 4, 8, 5, 0}, {true, 73 + 24, 61, 4 + 8, 8 + 8, 5 + 8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blindHoles ? "IVTAGH7KT1" : "IVTAGH1KT1");
        load(c.blindHoles ? "IVTAGH7KT1" : "IVTAGH1KT1");
        int32_t from = mark() + 1;
        int32_t g = ribbed13(c.blindHoles);
        int32_t to = mark();
        EXPECT_EQ(missing_, "");
        std::map<int, int> kinds = made(from, to);
        EXPECT_EQ(kinds[TYPE_POINT], c.points);
        EXPECT_EQ(kinds[TYPE_LINE], c.lines);
        EXPECT_EQ(kinds[TYPE_SYSTEM], c.circles);
        EXPECT_EQ(kinds[TYPE_CIRCLE_ARC], c.circles);
        EXPECT_EQ(kinds[TYPE_CONTUR], c.contours);
        EXPECT_EQ(kinds[TYPE_SURFACE], c.solids);
        EXPECT_EQ(kinds[TYPE_DIRECTION], c.solids);
        EXPECT_EQ(plainSolids(from, to).size(), static_cast<size_t>(c.solids));
        EXPECT_EQ(kinds[TYPE_CSG_TREE], c.differences);
        std::vector<int> types = typesIn(g);
        ASSERT_EQ(types.size(), 5u);
        // The cut sections are the group's CSG trees.
        EXPECT_EQ(std::count(types.begin(), types.end(), static_cast<int>(TYPE_CSG_TREE)), c.blindHoles ? 2 : 0);
    }
}

// The end components: position 1 gathers the bore's two differences in place of the hub (or
// flange) and the first plate; any other position gathers them uncut. The hub components
// gather three and four solids.
TEST_F(TaModels, EndComponentsCutTheBoreOnlyAtPositionOne) {
    for (auto [flange, position, trees] :
         {std::tuple{false, 1, 2}, {false, 2, 0}, {false, 0, 0}, {true, 1, 2}, {true, 2, 0}}) {
        SCOPED_TRACE(std::string(flange ? "flange " : "hub ") + std::to_string(position));
        load(flange ? "IVTAGH4KT" : "IVTAGH2KT");
        int32_t from = mark() + 1, pos = position;
        int32_t g = flange ? IVTAGH4KT_SOLID13_PART1(V(16), V(99), V(98), V(33), V(14), V(79), V(102), V(85), V(81),
                                                     V(84), V(101), V(30), V(71), V(29), &pos, &missing_)
                           : IVTAGH2KT_SOLID13_PART1(V(33), V(14), V(79), V(85), V(81), V(84), V(29), V(30), V(71),
                                                     &pos, &missing_);
        int32_t to = mark();
        EXPECT_EQ(missing_, "");
        EXPECT_EQ(made(from, to)[TYPE_CSG_TREE], 2);  // the differences are made for every position
        std::vector<int> types = typesIn(g);
        EXPECT_EQ(types.size(), flange ? 4u : 3u);
        EXPECT_EQ(std::count(types.begin(), types.end(), static_cast<int>(TYPE_CSG_TREE)), trees);
    }
    load("IVTAGH6KT1");
    EXPECT_EQ(typesIn(IVTAGH1KT1_SOLID13_PART1(V(33), V(14), V(64), V(29), V(72), V(30), &missing_)).size(), 3u);
    EXPECT_EQ(typesIn(IVTAGH6KT1_SOLID13_PART1(V(33), V(14), V(64), V(29), V(72), V(30), V(93), V(16), V(96), V(94),
                                               V(97), &missing_))
                  .size(),
              4u);
    EXPECT_EQ(missing_, "");
}

// A6 = 6.7 makes six bolt holes, their markers 360 / 6.7 degrees apart about the x axis.
TEST_F(TaModels, FlangeEndTakesTheWholeHolesOfItsCount) {
    load("IVTAGH4KT", "V(100) = 6.7");
    int32_t from = mark() + 1, code = 8, index = 2;
    int32_t p = point(*V(14), 0, 0);
    std::string blue = std::string("solid_surface_DeepSkyBlue4").append(14, ' ');
    int32_t g = IVTAGH2KT_SOLID11_PART1(&p, V(14), V(16), V(98), V(99), V(100), V(101), V(102), V(29), V(30), V(33),
                                        V(71), V(79), V(81), V(84), V(85), blue.data(), 40, &code, &index, &missing_);
    int32_t to = mark();
    EXPECT_EQ(missing_, "");
    EXPECT_EQ(typesIn(g).size(), 6u + 5u);
    // The markers: as long as the arms (Ls), narrow across (22, turned boxes up to 22 sqrt 2).
    const double s = std::sqrt(180.0 * 180 - 10 * 10), Ls = std::hypot(50 - 30, 195 - s);
    std::vector<double> angles;  // of the markers' centres, from +y towards +z
    for (SolidObject* solid : plainSolids(from, to)) {
        Bound b = solid->TransformedBound();
        if (std::fabs(b.MaxX() - b.MinX() - Ls) > 0.01 || b.MaxY() - b.MinY() > 40) continue;
        angles.push_back(std::atan2(0.5 * (b.MinZ() + b.MaxZ()), 0.5 * (b.MinY() + b.MaxY())) * 180 / M_PI);
    }
    ASSERT_EQ(angles.size(), 6u);
    for (size_t k = 1; k < angles.size(); ++k) {
        double step = std::fmod(angles[k] - angles[k - 1] + 720, 360);
        EXPECT_NEAR(step, 360 / 6.7, 0.01) << "marker " << k + 1;
    }
    // The first marker stands 30 degrees about x from +z.
    EXPECT_NEAR(angles[0], 120, 0.01);
}

// The detailed housing gathers 71 entries for every family code; the code 8 (as 1, whose row
// the table holds) taps the four pads, whose groups (the first four child groups) then hold the
// plate and two thread markers; 0 and any other code (as 7) leave them plain.
TEST_F(TaModels, DetailedHousingGathersSeventyOneAndTapsThePadsOfCodesOneAndEight) {
    for (auto [code, perPad] : {std::pair{0, 1}, {8, 3}, {5, 1}}) {
        SCOPED_TRACE("code " + std::to_string(code));
        load("IVTAGH2KT-housing11");
        ObjectGroup* g = group(housing11(code));
        EXPECT_EQ(missing_, "");
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(entries(g), 71);
        EXPECT_EQ(g->groupCount(), 28);  // pads, socket heads, corner blocks and the ribs of the shared routines
        for (int k = 0; k < 4; ++k) EXPECT_EQ(entries(g->groupAt(k)), perPad) << "pad " << k + 3;
    }
}

// A copy moved by less than the kernel's tolerance is not made: the end ribs' copies with
// A49 + A50 - A65 = 0 and the end lugs' with A67 = 51.8 are left out of the group and named.
TEST_F(TaModels, DetailedHousingLeavesOutCopiesNotMade) {
    load("IVTAGH2KT-housing11", "V(77) = 400");
    ObjectGroup* g = group(housing11(0));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(entries(g), 69);
    EXPECT_EQ(missing_,
              "IVTAGH2KT_SOLID11: the end rib 21 was not built; IVTAGH2KT_SOLID11: the end rib 25 was not built");
}

// The IVTAGH1KT1-group housing gathers 61 entries; the family codes 0 and 7 build the same solids
// (7 only switches the hub), and the last integer (1 from the KT1 drivers, 2 from the KT2 ones) is
// not read.
TEST_F(TaModels, DetailedRibbedHousingGathersSixtyOneWhateverCodeAndLastInteger) {
    std::vector<std::vector<std::vector<double>>> made;
    for (auto [code, last] : {std::pair{0, 1}, {7, 1}, {0, 2}}) {
        SCOPED_TRACE("code " + std::to_string(code) + ", last " + std::to_string(last));
        load("IVTAGH1KT1-housing11");
        int32_t from = mark();
        ObjectGroup* g = group(gh1Housing11(code, last));
        made.push_back(boxes(from, mark()));
        EXPECT_EQ(missing_, "");
        EXPECT_EQ(entries(g), 61);
    }
    EXPECT_EQ(made[1], made[0]);
    EXPECT_EQ(made[2], made[0]);
}

// The hub gathers the hub and its four ribs for the codes 0, 1 and 6; the codes 7 and 8 put the
// sleeves first, one per whole bolt hole: A6 = 6 and 6.9 both give six.
TEST_F(TaModels, DetailedHubGathersItsSleevesFirst) {
    for (auto [code, holes, entriesWanted] :
         {std::tuple{0, "6", 5}, {1, "6", 5}, {6, "6", 5}, {7, "6", 11}, {8, "6", 11}, {7, "6.9", 11}}) {
        SCOPED_TRACE("code " + std::to_string(code) + ", A6 " + holes);
        load("IVTAGH1KT1-housing11", std::string("V(95) = ") + holes);
        std::vector<int> types = typesIn(gh1Hub11(code));
        EXPECT_EQ(missing_, "");
        ASSERT_EQ(static_cast<int>(types.size()), entriesWanted);
    }
}

// IVTAGH9KT_SOLID11 returns the group of the two flanges, the twin that of five solids; the
// simplified models gather eight, whatever the hole code.
TEST_F(TaModels, IvtaGh9ModelsGatherTheirGroups) {
    for (const char* code : {"7      ", "07     ", "7x     "}) {
        SCOPED_TRACE(code);
        load("IVTAGH9KT-3d");
        EXPECT_EQ(typesIn(gh9Model11(false, code)).size(), 2u);
        EXPECT_EQ(entries(group(gh9Model13(false, code))), 8);
        load("IVTAGH9KT-63-3d");
        EXPECT_EQ(typesIn(gh9Model11(true, code)).size(), 5u);
        EXPECT_EQ(entries(group(gh9Model13(true, code))), 8);
        EXPECT_EQ(missing_, "");
    }
}

}  // namespace
