// The hollow-shaft models of IVTAW4KT and IVTAW5KT through the part call, as their 3D driver
// builds them: every row reads back as valid solids with the boxes of the values; the volumes
// OpenCASCADE measures are those of the profiles the values give.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace ivtaw_models_test {

parttest::Series modelParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;  // the models write no record of their own
    return s;
}

// The volume of the closed (x, radius) profile revolved about the x axis (Pappus).
double revolved(const std::vector<std::array<double, 2>>& p) {
    double sum = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        sum += (a[0] * b[1] - b[0] * a[1]) * (a[1] + b[1]);
    }
    return std::fabs(sum) * M_PI / 3.0;
}

// IVTAW4KT: shaft -100..100, outer radius 40, r0 = 40 - tan 45 x 3 = 37.
const double kR0 = 40 - 3 * std::tan(45 * 0.01745329238474369);
const parttest::Box kRing{-100, -40, -40, 100, 40, 40};
const parttest::Box kCore{-100, -kR0, -kR0, 100, kR0, kR0};
// The rings at the ends about a core of the reduced section's radius 39.
const parttest::Box kFirstEnd{-100, -40, -40, -60, 40, 40}, kSecondEnd{60, -40, -40, 100, 40, 40};
const parttest::Box kReducedCore{-100, -39, -39, 100, 39, 39};

const parttest::Table kW4Table(
    "IVTAW4KT",
    {
        {.values = "IVTAW4KT",
         .code = 11,
         .solids = 2,
         .styles = {{"solid_surface_azure3", 2}},
         .boxes = {kRing, kCore},
         .whole = kRing},
        {.values = "IVTAW4KT", .code = 13, .solids = 2, .boxes = {kRing, kCore}},
        {.values = "IVTAW4KT",
         .label = "plaintube",
         .changes = "V(25) = 80",
         .code = 11,
         .solids = 2,
         .boxes = {kRing, kCore}},
        {.values = "IVTAW4KT",
         .label = "longchamfer",
         .changes = "V(27) = 50",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the end faces' radius V(20)/2 - tan V(26) x V(27) = -10 must be "
                  "greater than 0"},
        // A keyway of width 0 is none: the core's bore is a plain circle (it was not built).
        {.values = "IVTAW4KT",
         .label = "nokeyway",
         .changes = "V(16) = 0",
         .code = 11,
         .solids = 2,
         .boxes = {kRing, kCore}},
        // A relief groove of length 0 is none in the ring.
        {.values = "IVTAW4KT",
         .label = "groovenolength",
         .changes = "V(19) = 160",
         .code = 11,
         .solids = 2,
         .boxes = {kRing, kCore}},
        // A reduced section reaching the end faces' radius (ends without chamfer among them)
        // takes the core down to it, with a ring at each end: the ring of ends without chamfer
        // had no wall and overlapped the core.
        {.values = "IVTAW4KT",
         .label = "nochamfer",
         .changes = "V(27) = 0",
         .code = 11,
         .solids = 3,
         .boxes = {kFirstEnd, kSecondEnd, kReducedCore}},
        {.values = "IVTAW4KT",
         .label = "reducedbelowends",
         .changes = "V(25) = 60",
         .code = 11,
         .solids = 3,
         .boxes = {kFirstEnd, kSecondEnd, {-100, -30, -30, 100, 30, 30}}},
        {.values = "IVTAW4KT",
         .label = "reducedatends",
         .changes = "V(25) = 74",
         .code = 13,
         .solids = 3,
         .boxes = {kFirstEnd, kSecondEnd, kCore}},
        // Without chamfers and reduced section the shaft is its core; a section above the outer
        // diameter is a ring of its own.
        {.values = "IVTAW4KT",
         .label = "plaincylinder",
         .changes = "V(27) = 0\nV(25) = 80",
         .code = 11,
         .solids = 1,
         .boxes = {kRing}},
        {.values = "IVTAW4KT",
         .label = "raisedsection",
         .changes = "V(27) = 0\nV(25) = 90",
         .code = 11,
         .solids = 2,
         .boxes = {{-60, -45, -45, 60, 45, 45}, kRing}},
        {.values = "IVTAW4KT",
         .label = "nochamfernolength",
         .changes = "V(27) = 0\nV(19) = 160",
         .code = 11,
         .solids = 1,
         .boxes = {kRing}},
        // Sizes the ring or the core cannot be built of, refused naming them: the kernel built
        // no ring or no core, and a keyway reaching up past the axis made an open core.
        {.values = "IVTAW4KT",
         .label = "keywaysliver",
         .changes = "V(16) = 0.001",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the keyway's width V(16) = 0.001 must be above 0.001"},
        {.values = "IVTAW4KT",
         .label = "keywayabove",
         .changes = "V(17) = 0.001",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the keyway's bottom V(17) - V(18)/2 = -24.999 must lie beyond the "
                  "bore's edge at the keyway's sides sqrt(V(18)^2 - V(16)^2)/2 = 24"},
        // A keyway whose bottom lies past the core's circle, the end faces' radius (28 with chamfers
        // 12 long) or the circle of 37 itself, cuts through the core into the ring about it: both
        // are cut over the whole length.
        {.values = "IVTAW4KT", .label = "keywayout", .changes = "V(27) = 12", .code = 11, .solids = 2},
        {.values = "IVTAW4KT", .label = "keywayintoring", .changes = "V(17) = 63", .code = 11, .solids = 2},
        // The bottom inside the core's circle, its corners past its side of the 20 the model makes
        // of it (beyond the end faces' radius 29.3, or inside the radius 37 but past its side 36.57
        // from the axis): the core had no face ("the keyed core was not built"), or would keep a
        // strip beyond the keyway. The core is taken down midway between the bore and the bottom,
        // the ring about it keeping the strip (they were refused). With the bottom past the bore by
        // no more than twice 0.008 (four times the thinnest solid the file holds at the model's
        // coordinate 100), the core's wall came out flat: refused naming the limit.
        {.values = "IVTAW4KT", .label = "keywaycorners", .changes = "V(27) = 10.7", .code = 11, .solids = 2},
        {.values = "IVTAW4KT", .label = "keywaypastside", .changes = "V(17) = 61.1", .code = 11, .solids = 2},
        {.values = "IVTAW4KT",
         .label = "corewall",
         .changes = "V(17) = 73.0161\nV(18) = 73\nV(23) = 0",
         .code = 11,
         .solids = 2},
        {.values = "IVTAW4KT",
         .label = "corewallflat",
         .changes = "V(17) = 73.0159\nV(18) = 73\nV(23) = 0",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the keyway's bottom V(17) - V(18)/2 = 36.5159 with its corners V(16)/2 "
                  "= 7 either side, 37.1808 from the axis, must lie inside the end faces' radius V(20)/2 - tan V(26) "
                  "x V(27) = 37, a circle the model makes of 20 sides, whose side there lies 36.5636 from the axis, or "
                  "the bottom past that circle, or past the bore's V(18)/2 = 36.5 by more than twice 0.008"},
        {.values = "IVTAW4KT",
         .label = "groovethrough",
         .changes = "V(25) = 0.001",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the bore V(18) = 50 must be smaller than the reduced section's "
                  "diameter V(25) = 0.001"},
        // A keyway past the relief groove's circle and inside the ends' slits the groove's wall
        // open, the ends holding the strip beyond its bottom (a reduced core slit with it): the
        // core and the rings about it are cut over the whole length (it was refused).
        {.values = "IVTAW4KT", .label = "keywayoutofreduced", .changes = "V(25) = 56", .code = 11, .solids = 3},
        {.values = "IVTAW4KT", .label = "grooveslit", .changes = "V(17) = 63.4", .code = 11, .solids = 2},
        {.values = "IVTAW4KT",
         .label = "grooveslitreduced",
         .changes = "V(17) = 63.7\nV(25) = 72",
         .code = 11,
         .solids = 3},
        // A keyway past the outside everywhere slits the shaft open over its whole length. The
        // ring cut by the keyway is made of 20 sides: with the keyway's corners past the side at
        // their angle (some 39.5 from the axis at the ends, 40 across) and its bottom inside the
        // circle, the strip beyond the bottom would stand apart from the rest of the ring (it did
        // without the groove: three solids); just inside that side it holds.
        {.values = "IVTAW4KT", .label = "keywayslitsshaft", .changes = "V(17) = 65.2", .code = 11, .solids = 2},
        {.values = "IVTAW4KT",
         .label = "keywaystripapart",
         .changes = "V(17) = 63.9",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the keyway's bottom V(17) - V(18)/2 = 38.9 with its corners V(16)/2 = "
                  "7 either side, 39.5248 from the axis, must lie inside the shaft's outside V(20)/2 = 40, a circle "
                  "the model makes of 20 sides, whose side there lies 39.5162 from the axis"},
        {.values = "IVTAW4KT",
         .label = "stripcutoff",
         .changes = "V(17) = 64.2\nV(25) = 80",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the keyway's bottom V(17) - V(18)/2 = 39.2 with its corners V(16)/2 = "
                  "7 either side, 39.8201 from the axis, must lie inside the shaft's outside V(20)/2 = 40, a circle "
                  "the model makes of 20 sides, whose side there lies 39.5151 from the axis"},
        {.values = "IVTAW4KT", .label = "stripholds", .changes = "V(17) = 63.89\nV(25) = 80", .code = 11, .solids = 2},
        // Past the ends' outside and inside the side of a raised section's 20, the keyway slits the
        // ends open, the raised section holding the strip beyond its bottom (it was refused).
        {.values = "IVTAW4KT", .label = "raisedholds", .changes = "V(17) = 66\nV(25) = 90", .code = 11, .solids = 2},
        {.values = "IVTAW4KT",
         .label = "grooveinchamfer",
         .changes = "V(24) = 0",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the relief groove's start V(24) = 0 must be above V(27) = 3"},
        {.values = "IVTAW4KT",
         .label = "noshaft",
         .changes = "V(13) = 0",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the relief groove's end V(13) - V(19) = -40 must not lie before its "
                  "start V(24) = 40"},
        {.values = "IVTAW4KT",
         .label = "widebore",
         .changes = "V(18) = 75",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the bore V(18) = 75 must be smaller than the end faces' diameter "
                  "V(20) - 2 tan V(26) x V(27) = 74"},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(IVTAW4KT, kW4Table);

// IVTAW5KT: the first end face at -125, the second at 125, the first section's radius 50.
const parttest::Box kHollowShaft{-125, -50, -50, 125, 50, 50};
const parttest::Table kW5Table("IVTAW5KT",
                               {
                                   {.values = "IVTAW5KT",
                                    .code = 11,
                                    .solids = 1,
                                    .styles = {{"solid_surface_azure3", 1}},
                                    .boxes = {kHollowShaft}},
                                   {.values = "IVTAW5KT", .code = 13, .solids = 1, .boxes = {kHollowShaft}},
                                   {.values = "IVTAW5KT",
                                    .label = "switch0p9999",
                                    .changes = "V(11) = 0.9999",
                                    .code = 11,
                                    .solids = 1,
                                    .boxes = {kHollowShaft}},
                                   {.values = "IVTAW5KT",
                                    .label = "switch0",
                                    .changes = "V(11) = 0",
                                    .code = 11,
                                    .solids = 1,
                                    .boxes = {kHollowShaft}},
                                   {.values = "IVTAW5KT",
                                    .label = "switch2",
                                    .changes = "V(11) = 2",
                                    .code = 11,
                                    .solids = 1,
                                    .boxes = {kHollowShaft}},
                                   // A bore of 0 is none: a solid shaft.
                                   {.values = "IVTAW5KT",
                                    .label = "nobore",
                                    .changes = "V(14) = 0",
                                    .code = 11,
                                    .solids = 1,
                                    .boxes = {kHollowShaft}},
                                   {.values = "IVTAW5KT",
                                    .label = "shortrecess",
                                    .changes = "V(17) = 2.5",
                                    .code = 11,
                                    .solids = 1,
                                    .boxes = {kHollowShaft}},
                                   // A recess of no length is none; a recess over the enlarged bore
                                   // alone may be narrower than the bore either side of it.
                                   {.values = "IVTAW5KT",
                                    .label = "norecess",
                                    .changes = "V(23) = 80",
                                    .code = 11,
                                    .solids = 1,
                                    .boxes = {kHollowShaft}},
                                   {.values = "IVTAW5KT",
                                    .label = "recessoverenlarged",
                                    .changes = "V(23) = 70\nV(24) = 63\nV(14) = 64",
                                    .code = 11,
                                    .solids = 1,
                                    .boxes = {kHollowShaft}},
                                   // A recess ending where the enlarged bore begins holds the wall there
                                   // only over a bore below it (the kernel built no shaft); at 71 it builds.
                                   {.values = "IVTAW5KT",
                                    .label = "recessendsatbore",
                                    .changes = "V(17) = 90\nV(24) = 61\nV(19) = 70",
                                    .code = 11,
                                    .status = parttest::kRefused,
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the enlarged bore V(19) = 70 must lie below "
                                             "the recess's diameter V(24) = 61"},
                                   {.values = "IVTAW5KT",
                                    .label = "recessendsatnarrowerbore",
                                    .changes = "V(17) = 90\nV(24) = 71\nV(19) = 70",
                                    .code = 11,
                                    .solids = 1,
                                    .boxes = {kHollowShaft}},
                                   // Steps out of their order or a wall of no thickness, refused
                                   // naming them (the kernel built no shaft).
                                   {.values = "IVTAW5KT",
                                    .label = "recessinchamfer",
                                    .changes = "V(17) = 0.001",
                                    .code = 11,
                                    .status = parttest::kRefused,
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the chamfer before the shoulder V(29) = 2 "
                                             "must lie below the recess's distance from it V(17) = 0.001"},
                                   {.values = "IVTAW5KT",
                                    .label = "boreinchamfer",
                                    .changes = "V(15) = 0.001",
                                    .code = 11,
                                    .status = parttest::kRefused,
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the second end's bore chamfer V(27) = 2 must "
                                             "lie below the enlarged bore's distance V(15) = 0.001"},
                                   {.values = "IVTAW5KT",
                                    .label = "borereversed",
                                    .changes = "V(12) = 240",
                                    .code = 11,
                                    .status = parttest::kRefused,
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the enlarged bore's first end V(12) = 240 "
                                             "must lie below its second end V(13) - V(15) = 190"},
                                   {.values = "IVTAW5KT",
                                    .label = "boreatend",
                                    .changes = "V(12) = 0",
                                    .code = 11,
                                    .status = parttest::kRefused,
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the first end's bore chamfer V(21) = 2 must "
                                             "lie below the enlarged bore's first end V(12) = 0"},
                                   {.values = "IVTAW5KT",
                                    .label = "nosecondwall",
                                    .changes = "V(16) = 0",
                                    .code = 11,
                                    .status = parttest::kRefused,
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the second end's bore edge V(14)/2 + V(27) "
                                             "tan V(32) = 31.1547 must lie below its outer edge V(16)/2 - V(30) tan "
                                             "V(31) = -2"},
                                   {.values = "IVTAW5KT",
                                    .label = "recessthrough",
                                    .changes = "V(24) = 0.001",
                                    .code = 11,
                                    .status = parttest::kRefused,
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the bore V(14) = 60 must lie below the "
                                             "recess's diameter V(24) = 0.001"},
                                   {.values = "IVTAW5KT",
                                    .label = "widebore",
                                    .changes = "V(19) = 248",
                                    .code = 11,
                                    .status = parttest::kRefused,
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the enlarged bore V(19) = 248 must lie below "
                                             "the recess's diameter V(24) = 96"},
                                   // A first section narrower than the second whose chamfer before the
                                   // shoulder dips to 83 over an enlarged bore 83.5 across: the bore
                                   // crossed it (the kernel built no shaft); at 82.5 it builds.
                                   {.values = "IVTAW5KT",
                                    .label = "boreinshoulderchamfer",
                                    .changes = "V(18) = 87\nV(19) = 83.5",
                                    .code = 11,
                                    .status = parttest::kRefused,
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the enlarged bore V(19) = 83.5 must lie below "
                                             "the chamfer before the shoulder V(29) at V(25), from 87 to 83 across, "
                                             "where it runs over it: 83"},
                                   {.values = "IVTAW5KT",
                                    .label = "boreinshoulderchamfer",
                                    .changes = "V(18) = 87\nV(19) = 83.5",
                                    .code = 13,
                                    .status = parttest::kRefused,
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the enlarged bore V(19) = 83.5 must lie below "
                                             "the chamfer before the shoulder"},
                                   {.values = "IVTAW5KT",
                                    .label = "boreovershoulderchamfer",
                                    .changes = "V(18) = 87\nV(19) = 82.5",
                                    .code = 11,
                                    .solids = 1},
                                   {.values = "IVTAW5KT",
                                    .label = "recessatend",
                                    .changes = "V(23) = 0",
                                    .code = 11,
                                    .status = parttest::kRefused,
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the recess's start V(23) = 0 is not beyond "
                                             "the first end's outer chamfer V(26) = 2"},
                                   {.values = "IVTAW5KT",
                                    .label = "recessbackwards",
                                    .changes = "V(17) = 120",
                                    .code = 13,
                                    .status = parttest::kRefused,
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the recess's end V(28) - V(17) = 30 lies "
                                             "before its start V(23) = 40"},
                               },
                               modelParts());
PARTTEST_FAMILY_TABLE(IVTAW5KT, kW5Table);

double volume(const parttest::Table& t, const char* values, const char* label, const parttest::Box& box) {
    const parttest::Result& r = t.result(values, 11, label);
    return r.model ? r.model->volumeWithBox(box) : NAN;
}

// The ring: the chamfered tube from r0 to 40 with the relief groove 39 from 40 to 160 of the
// shaft (x = -60 to 60). The core: r0 less the bore of radius 25 and the keyway 14 wide reaching
// to z = -28.8, which leaves the bore's circle at z = -24.
TEST(IVTAW4KT_Models, VolumesOfRingAndKeyedCore) {
    if (!kW4Table.result("IVTAW4KT", 11).model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double c = 40 - kR0;
    const double ring =
        revolved({{-100, kR0}, {100, kR0}, {100 - c, 40}, {60, 40}, {60, 39}, {-60, 39}, {-60, 40}, {-100 + c, 40}});
    EXPECT_NEAR(volume(kW4Table, "IVTAW4KT", "", kRing), ring, 1e-4 * ring);
    const double segment = 625 * std::acos(24.0 / 25.0) - 24 * 7;  // the bore below the chord z = -24
    const double hole = M_PI * 625 + 14 * 4.8 - segment;
    const double core = (M_PI * kR0 * kR0 - hole) * 200;
    EXPECT_NEAR(volume(kW4Table, "IVTAW4KT", "", kCore), core, 1e-4 * core);
    // Without the groove the ring is a plain tube with chamfered ends.
    const double tube = revolved({{-100, kR0}, {100, kR0}, {100 - c, 40}, {-100 + c, 40}});
    EXPECT_NEAR(volume(kW4Table, "IVTAW4KT", "plaintube", kRing), tube, 1e-4 * tube);
    // Without end chamfers the core has the reduced section's radius 39, a ring 40 long at each end.
    const double end = M_PI * (1600 - 1521) * 40, reducedCore = (M_PI * 1521 - hole) * 200;
    EXPECT_NEAR(volume(kW4Table, "IVTAW4KT", "nochamfer", kFirstEnd), end, 1e-4 * end);
    EXPECT_NEAR(volume(kW4Table, "IVTAW4KT", "nochamfer", kSecondEnd), end, 1e-4 * end);
    EXPECT_NEAR(volume(kW4Table, "IVTAW4KT", "nochamfer", kReducedCore), reducedCore, 1e-4 * reducedCore);
    // Without the keyway the core is a plain tube about the bore.
    const double plainCore = M_PI * (kR0 * kR0 - 625) * 200;
    EXPECT_NEAR(volume(kW4Table, "IVTAW4KT", "nokeyway", kCore), plainCore, 1e-4 * plainCore);
}

// The switch exactly 1.0 gives the recess, the chamfer before the shoulder and the shoulder down
// to the second section's radius 45; any other value one straight line from the recess's end to
// the second end's chamfer.
TEST(IVTAW5KT_Models, OutlineSwitchIsExactlyOne) {
    if (!kW5Table.result("IVTAW5KT", 11).model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double t30 = std::tan(30 * 0.01745329238474369), t45 = std::tan(45 * 0.01745329238474369);
    const std::vector<std::array<double, 2>> start = {
        {-125, 50 - 2 * t45}, {-123, 50}, {-85, 50}, {-85, 48}, {-45, 48}, {-45, 50}};
    const std::vector<std::array<double, 2>> shoulder = {{23, 50}, {25, 50 - 2 * t45}, {25, 45}};
    const std::vector<std::array<double, 2>> end = {
        {123, 45}, {125, 45 - 2 * t45}, {125, 30 + 2 * t30}, {123, 30},  {65, 30},
        {65, 31},  {-65, 31},           {-65, 30},           {-123, 30}, {-125, 30 + 2 * t30}};
    auto join = [&](bool withShoulder) {
        std::vector<std::array<double, 2>> p = start;
        if (withShoulder) p.insert(p.end(), shoulder.begin(), shoulder.end());
        p.insert(p.end(), end.begin(), end.end());
        return revolved(p);
    };
    const double with = join(true), without = join(false);
    EXPECT_NEAR(volume(kW5Table, "IVTAW5KT", "", kHollowShaft), with, 1e-4 * with);
    for (const char* label : {"switch0p9999", "switch0", "switch2"})
        EXPECT_NEAR(volume(kW5Table, "IVTAW5KT", label, kHollowShaft), without, 1e-4 * without) << label;
}

}  // namespace ivtaw_models_test
