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
                                    .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the recess's end V(28) - V(17) = 30 is not "
                                             "beyond its start V(23) = 40"},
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
