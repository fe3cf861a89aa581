// The driver of the coloured IVTIGH2KT model: the two side components at the band faces (moved
// inwards by V13 at a flanged end), the second turned half about y through its own point, and the
// housing midway between them.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "build3d.h"
#include "ivtigh2kt_models.h"
#include "mriso13584w/entrypoints.h"
#include "ti_solids.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

// The lower-face pads hold the foot holes V21 across, V17 apart about the pads' middle: the right
// pad, V47 long about x = V45/2 + V46/2, its holes at x = V24 - V23; the left, V48 long about
// x = -V45/4 - V49/2, its holes at x = -V23; both V25 high. A hole across one side of its pad cuts
// a bite out of it; one across both would cut the pad apart. (Holes across the pads' height open
// as notches on their long sides, CheckFootPlate refusing those that reach across both.)
void checkLowerPadHoles(const RootRequest& r) {
    static const char* kName = "IVTIGH2KT_SOLID11";
    const double hole = r.V(21), apart = r.V(17);
    if (apart > 0 && !(hole < apart))
        Refuse(kName, "the foot holes V21 = " + Num(hole) + " must be narrower than their distance V17 = " +
                          Num(apart) + ": the two holes of a pad meet");
    const struct {
        const char* pad;
        double middle, length, at;
        const char* where;
        const char* place;
    } pads[] = {{"right", r.V(45) / 2 + r.V(46) / 2, r.V(47), r.V(24) - r.V(23), "V47 = ", "V24 - V23 = "},
                {"left", -r.V(45) / 4 - Gh2InnerLeftEdge(r) / 2, r.V(48), -r.V(23), "V48 = ", "-V23 = "}};
    for (const auto& p : pads)
        if (!(hole / 2 < p.length / 2 + std::abs(p.at - p.middle)))
            Refuse(kName, std::string("the foot holes V21 = ") + Num(hole) + " at x = " + p.place + Num(p.at) +
                              " must not reach across the whole " + p.pad + " lower-face pad, " + p.where +
                              Num(p.length) + " long about x = " + Num(p.middle) + ": they would cut it apart");
}

}  // namespace

void IVTIGH2KT_VIEW11(int32_t point, RootRequest& r, std::string_view pos3) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    static const std::string s1 = build3d::styleField("solid_surface_DeepSkyBlue4", 40),
                             s2 = build3d::styleField("solid_surface_Azure3", 40),
                             white = build3d::styleField("solid_surface_White", 40);
    CoverSlantTangent("IVTIGH2KT_SOLID11", r.V(53));
    // The housing's end plate is V(54) thick and its lower-face pads V(25) high: without either, or
    // at the kernel's tolerance, the piece has no volume, refused before anything is built.
    for (auto [k, name] : {std::pair{54, "the end plate's thickness"}, std::pair{25, "the lower-face pads' height"}})
        if (!(r.V(k) > kKernelTolerance))
            Refuse("IVTIGH2KT_SOLID11", std::string(name) + " V(" + std::to_string(k) + ") = " + Num(r.V(k)) +
                                            " must be greater than 0" +
                                            (r.V(k) > 0 ? " and than " + Num(kKernelTolerance) : ""));
    CheckSpigotCorner("IVTIGH2KT_SOLID11", r.v);
    CheckTopCorners("IVTIGH2KT_SOLID11", r);
    // The foot plate's width at the feet, which the other codes refuse first, before the lower-face
    // pads' own rules: a size has one answer (at V25 = V51 this model lost two ribs).
    CheckFootPlate("IVTIGH2KT", r);
    checkLowerPadHoles(r);
    CheckSimplifiedFootPlate("IVTIGH2KT", r);
    CheckSidePlate("IVTIGH2KT_SOLID11_PART1", r);
    CheckFlangeHoles("IVTIGH2KT_SOLID11_PART1", r, pos3);
    CheckSimplifiedNotch("IVTIGH2KT", r);
    build3d::buildInSet("IVTIGH2KT", [&](std::string* missing) {
        const bool upper = pos3 == "7VH" || pos3 == " 8 " || pos3 == "7V ";
        const bool lower = pos3 == "7VH" || pos3 == " 8 " || pos3 == "7H ";
        const int32_t q1 = build3d::at(point, {0, 0, upper ? -r.V(13) : 0});
        const int32_t q2 = build3d::at(point, {0, 0, lower ? r.V(13) - r.V(14) : -r.V(14)});
        const int32_t q3 = build3d::at(point, {0, 0, -(r.V(14) - r.V(31)) / 2});
        double coverPlate = (r.V(31) - r.V(51)) / 2;
        int32_t one = 1;
        for (int32_t side : {1, 2}) {
            int32_t q = side == 1 ? q1 : q2;
            int32_t end =
                IVTIGH2KT_SOLID11_PART1(&q, v(11), v(13), v(14), v(12), v(29), v(30), v(31), v(36), v(37), v(38), v(39),
                                        v(41), v(42), v(43), v(44), v(45), v(52), v(53), v(56), v(71), v(72), v(76),
                                        v(20), &coverPlate, v(75), s1, pos3, &side, missing);
            if (end == 0) continue;
            if (side == 2) build3d::rotate(end, q2, 0, 0, 180);
            FIX_ENT(&one, &end);
        }
        build3d::surfaceStyle(s1);
        int32_t at = q3;
        double v49 = Gh2InnerLeftEdge(r);
        const int32_t housing = IVTIGH2KT_SOLID11(
            &at, v(70), v(75), v(71), v(24), v(46), v(47), v(17), v(48), v(16), v(57), v(18), v(58), v(59), v(45),
            v(15), v(62), v(72), v(66), v(67), v(73), &v49, v(55), v(65), v(31), v(33), v(19), v(61), v(22), v(21),
            v(94), v(54), v(39), v(40), v(41), v(42), v(43), v(44), v(23), v(74), v(87), v(88), v(86), v(32), v(34),
            v(95), v(98), v(99), v(35), v(50), v(51), v(56), v(63), v(76), v(78), v(79), v(28), v(27), v(26), v(81),
            v(25), v(64), v(53), v(36), v(52), v(82), v(80), v(83), s1, s2, pos3, missing,
            Gh2UpperHolesCut(r) ? Gh2LeftFaceTop(r) : HUGE_VAL);
        build3d::surfaceStyle(white);
        return housing;
    });
}

}  // namespace tivrend::ti
