// IVTEAN1KT 3D: the drivers of view codes 11 and 13 and the two models. Both models build the
// shaft, the flange with its ring of holes, the hub, the housing, the lower body, the web and the
// foot block from one construction; the detailed model adds the five socket-head screws of the
// housing's front face, the simplified one moves the housing and foot block back by their height.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "ivtean1kt.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using tivrend::build3d::Vec;

const std::string kHousingStyle = build3d::styleField("solid_surface_DeepSkyBlue4", 40);
const std::string kScrewStyle = build3d::styleField("solid_surface_Azure3", 40);

int32_t shiftedBy(int32_t entity, double dx, double dy, double dz) {
    return DUP_SHIFT_DISPLACEMENT_ENT(&entity, &dx, &dy, &dz, &cad);
}

int32_t extrudeAlong(int32_t surface, int32_t direction, double depth) {
    return SLD_EXTRUSION(&surface, &direction, &depth, &cad);
}

// The middle of a side of a circle the kernel makes of 20 straight sides, over its radius: cos 9
// degrees, rounded down.
constexpr double kRimSides = 0.98769;

// The value check that keeps the hole tables inside their ten entries.
void checkHoleCount(const char* model, double count) {
    if (!(std::trunc(count) <= kMaxFlangeHoles))
        Refuse(model,
               "V(37) = " + Num(count) + " flange holes; the flange takes at most " + std::to_string(kMaxFlangeHoles));
}

// The foot block of variants 4 and 5 has its lower corners cut off by the housing's lower arc
// (radius V(11)): its sides must cross that arc, so the block must be narrower than it.
void checkFootOnArc(const char* model, double width, double radius, double variant) {
    if (!(variant == 4.0 || variant == 5.0) || width / 2 < radius) return;
    Refuse(model, "the foot block of variant V(42) = " + Num(variant) + " is V(19) = " + Num(width) +
                      " wide: its sides at V(19)/2 = " + Num(width / 2) +
                      " do not cross the housing's lower arc V(11) = " + Num(radius) + " that cuts its corners");
}

// The solids' sizes before anything is built: the housing's underside below its lower arcs'
// centre, the flange's holes between the shaft and the rim and apart, and each solid thick enough
// for the model's file (the screw heads' height in the detailed model only).
void checkSolids(const char* model, const Values& V, bool detailed) {
    if (!(V(12) > V(26)))
        Refuse(model, "the housing's underside V(12) = " + Num(V(12)) +
                          " below the axis must lie below its lower arcs' centre V(26) = " + Num(V(26)));
    // The underside cuts the lower arcs, or the housing's outline does not close below (it was
    // built as its upper half alone).
    if (!(V(12) - V(26) < V(11) || an1UndersideBelowArcs(V)))
        Refuse(model, "the housing's underside V(12) = " + Num(V(12)) +
                          " below the axis must cut its lower arcs V(11) = " + Num(V(11)) + " about V(26) = " +
                          Num(V(26)) + " below it: V(12) - V(26) = " + Num(V(12) - V(26)) + " must be less than V(11)");
    checkAn1FlangeHoles(model, V);
    std::vector<std::pair<const char*, double>> thicknesses{
        {"the lower arc's radius V(11)", V(11)},  {"the hub's diameter V(15)", V(15)},
        {"the web's thickness V(18)", V(18)},     {"the foot block's width V(19)", V(19)},
        {"the lower body's radius V(24)", V(24)}, {"the shaft's diameter V(34)", V(34)},
        {"the shaft's length V(35)", V(35)}};
    if (detailed) thicknesses.push_back({"the screw heads' height V(40)", V(40)});
    for (const auto& [name, value] : thicknesses) RequireThickness(model, name, value, "overall length V(13)", V(13));
    // The flange runs from its front face V(35) to its rear face V(36): level, it is no solid.
    if (!(std::fabs(V(36) - V(35)) > kKernelTolerance))
        Refuse(model, "the flange's rear face V(36) = " + Num(V(36)) + " must differ from its front face V(35) = " +
                          Num(V(35)) + " by more than " + Num(kKernelTolerance) + ": the flange has no thickness");
    checkAn1WebOnArc(model, V);
}

// Both models; `screwStyle` null for the simplified one.
int32_t an1BuildModel(const char* model, int32_t base, const Values& V, std::string_view housingStyle,
                      const std::string_view* screwStyle, std::string* missing) {
    using namespace tivrend::build3d;
    const bool detailed = screwStyle != nullptr;
    const bool footOnArc = An1FootCutByArc(V(11), V(12), V(19), V(26), V(42));
    const double xf = detailed ? V(14) : V(14) - V(40);  // the housing's front profile
    const int32_t P1 = at(base, {0, 0, 0});
    auto pt = [&](double x, double y, double z) { return at(P1, {x, y, z}); };

    int32_t P2 = pt(xf, 0, 0), P3f = pt(xf + 1, 0, 0), P4 = pt(xf, 1, 0);
    const int32_t N1 = A2P_3_PNT(&P2, &P3f, &P4, &cad), N2 = shiftedBy(N1, 0, -V(26), 0);
    const int32_t P5 = pt(xf, -V(26), V(11)), P6 = pt(xf, 0, V(17)), P7 = pt(xf, 0, -V(17));
    const int32_t P8 = pt(xf, -V(26), -V(11)), P9 = pt(xf, -V(12), 0), P10 = pt(xf, -V(12), V(11));
    const int32_t P11 = pt(xf, -V(12), -V(11));
    const int32_t L1 = build3d::line(P9, P10), L2 = build3d::line(P9, P11), K1 = arc(V(11), P8, P5, N2, 0);
    // An underside past the lower arcs cuts nothing: they run round the housing's bottom.
    const bool flat = !an1UndersideBelowArcs(V);
    const int32_t P12 = flat ? build3d::crossing(L1, K1) : 0, P13 = flat ? build3d::crossing(L2, K1) : 0;
    const int32_t bottom = flat ? 0 : pt(xf, -V(26) - V(11), 0);
    const int32_t P14 = pt(0, 0, V(34) / 2), P15 = pt(V(35), 0, V(34) / 2), P16 = pt(V(35), 0, 0);
    int32_t P17 = pt(V(35), 0, 0), P18 = pt(V(35) + 1, 0, 0), P19 = pt(V(35), 1, 0);
    const int32_t N3 = A2P_3_PNT(&P17, &P18, &P19, &cad);
    const int32_t P20 = pt(V(36), 0, 0), P21 = pt(V(36), 0, V(15) / 2), P22 = pt(V(14), 0, V(15) / 2);
    const int32_t P23 = pt(V(14), 0, 0);
    const int32_t screwAt[5] = {pt(xf, -V(32), V(28)), pt(xf, V(30), V(27)), pt(xf, V(29), 0), pt(xf, V(30), -V(27)),
                                pt(xf, -V(32), -V(28))};
    const int32_t N4 = shiftedBy(N3, V(16) - V(35), -V(26), 0);
    pt(V(16), 0, 0);  // P29: the lower body's axis point
    const int32_t P30 = pt(V(16), -V(26), V(24)), P31 = pt(V(16), 0, V(24)), P32 = pt(V(16), 0, -V(24));
    const int32_t P33 = pt(V(16), -V(26), -V(24));
    const int32_t P34 = pt(V(36), 0, V(18) / 2), P35 = pt(V(36), V(20) - V(33) / 2, V(18) / 2);
    const int32_t P36 = pt(V(16), -V(26) - V(24), V(18) / 2), P37 = pt(V(16), 0, V(18) / 2);
    const int32_t P38 = pt(xf, -V(26), V(19) / 2), P39 = pt(xf, -V(26), -V(19) / 2);
    const int32_t P40 = pt(xf, -V(12), -V(19) / 2), P41 = pt(xf, -V(12), V(19) / 2);
    const int32_t L3 = build3d::line(P39, P40), L4 = build3d::line(P41, P38);
    int32_t P42 = 0, P43 = 0;
    if (footOnArc) {
        P42 = build3d::crossing(L3, K1);
        P43 = build3d::crossing(L4, K1);
    }

    // Profiles: closed groups of curves.
    auto profile = [](auto curves) {
        int32_t g = build3d::openGroup();
        curves();
        closeGroup();
        return g;
    };
    // The housing's straight sides join the upper half-circle V(17) to the lower arcs V(11) about
    // V(26) below the axis; with the arcs' centre on the axis and the two radii equal they have no
    // length, and the arcs meet without them.
    const bool sides = std::hypot(V(26), V(11) - V(17)) >= kKernelTolerance;
    const int32_t F1 = profile([&] {
        if (sides) build3d::line(P5, P6);
        arc(V(17), P6, P7, N1, 0);
        if (sides) build3d::line(P7, P8);
        if (flat) {
            arc(V(11), P8, P13, N2, 0);
            build3d::line(P13, P12);
            arc(V(11), P12, P5, N2, 0);
        } else {
            arc(V(11), P8, bottom, N2, 0);
            arc(V(11), bottom, P5, N2, 0);
        }
    });
    const int32_t F2 = profile([&] {
        build3d::line(P1, P14);
        build3d::line(P14, P15);
        build3d::line(P15, P16);
        build3d::line(P16, P1);
    });
    const int32_t C0 = circle(V(33) / 2, N3, 0);
    // The hub runs from the flange's rear face V(36) to the housing's front face V(14): where the
    // two meet it has no length, and it is left out.
    const bool hub = std::fabs(V(14) - V(36)) >= kKernelTolerance;
    const int32_t F3 = !hub ? 0 : profile([&] {
        build3d::line(P20, P21);
        build3d::line(P21, P22);
        build3d::line(P22, P23);
        build3d::line(P23, P20);
    });
    // The lower body: its sides V(26) long down to its arc's centre (none with the centre on the
    // axis), the arc V(24) below them.
    const bool lowerSides = std::fabs(V(26)) >= kKernelTolerance;
    const int32_t F4 = profile([&] {
        if (lowerSides) build3d::line(P30, P31);
        build3d::line(P31, P32);
        if (lowerSides) build3d::line(P32, P33);
        arc(V(24), P33, P30, N4, 0);
    });
    // A web within the lower body has no profile (of no length at V(16) = V(36) it is not planar).
    const bool web = !an1WebWithin(V);
    const int32_t F5 = web ? profile([&] {
        build3d::line(P34, P35);
        build3d::line(P35, P36);
        build3d::line(P36, P37);
        build3d::line(P37, P34);
    })
                           : 0;
    const int32_t F6 = profile([&] {
        if (footOnArc) {
            build3d::line(P38, P39);
            build3d::line(P39, P42);
            arc(V(11), P42, P13, N2, 0);
            build3d::line(P13, P12);
            arc(V(11), P12, P43, N2, 0);
            build3d::line(P43, P38);
        } else {
            build3d::line(P38, P39);
            build3d::line(P39, P40);
            build3d::line(P40, P41);
            build3d::line(P41, P38);
        }
    });
    const int32_t c1 = build3d::contour({F1}), c2 = build3d::contour({F2}), c0 = build3d::contour({C0}),
                  c3 = hub ? build3d::contour({F3}) : 0;
    const int32_t c4 = build3d::contour({F4}), c5 = web ? build3d::contour({F5}) : 0, c6 = build3d::contour({F6});

    // The flange holes: the first on the pitch circle above the axis (half a pitch back when
    // asked), the others copies turned about the axis by one pitch each.
    Array<int32_t, 1, 10> hole("hole circles"), holeContour("hole contours");
    const double pitch = 360.0 / V(37);
    const double count = std::trunc(V(37));  // at most 9 here; below 1 the flange gets its first hole only
    const int holes = count < 1 ? 0 : static_cast<int>(count);
    int32_t N5 = shiftedBy(N3, 0, (V(33) + V(34)) / 4, 0);
    double none = 0.0;
    if (V(39) == 1.0) {
        double back = -pitch / 2;
        ROTATE_ENT(&N5, &P17, &none, &back, &none);
    }
    hole(1) = circle(V(38) / 2, N5, 0);
    holeContour(1) = build3d::contour({hole(1)});
    for (int i = 1; i <= holes - 1; ++i) {
        double step = pitch;
        hole(i + 1) = DUP_ROTATE_ENT(&hole(i), &P17, &none, &step, &none, &cad);
        holeContour(i + 1) = build3d::contour({hole(i + 1)});
    }
    const int made = holes > 1 ? holes : 1;
    std::vector<int32_t> inner(holeContour.data(), holeContour.data() + made);

    const int32_t f1 = surface(c1), f2 = surface(c2), f0 = surface(c0, inner), f3 = hub ? surface(c3) : 0;
    const int32_t f4 = surface(c4), f5 = web ? surface(c5) : 0, f6 = surface(c6);
    int32_t Dx = direction({1, 0, 0}), Dzm = direction({0, 0, -1}), Dxm = direction({-1, 0, 0});
    int32_t origin = P1, Ax = A1P_GEN(&origin, &Dx, &cad);

    std::vector<Built> solids;
    auto housing = [&](const char* name, auto make) {
        surfaceStyle(housingStyle);
        solids.push_back({name, make()});
    };
    housing("housing", [&] { return extrudeAlong(f1, Dx, V(13) - xf); });
    housing("shaft", [&] { return revolve(f2, Ax); });
    housing("flange", [&] { return extrudeAlong(f0, Dx, V(36) - V(35)); });
    if (hub)
        housing("hub", [&] { return revolve(f3, Ax); });
    else
        optionalPiece("the hub", "V(14) = V(36): no length", [] { return 0; });
    if (detailed) {
        static const char* const kScrews[5] = {"lower screw", "upper side screw", "top screw", "upper side screw",
                                               "lower screw"};
        // The screws beside the front face stand in the air: the model goes without them.
        const bool upper = an1UpperScrewsOnFace(V), lower = an1LowerScrewsOnFace(V), top = an1TopScrewOnFace(V);
        const bool onFace[5] = {lower, upper, top, upper, lower};
        if (!lower) optionalPiece("the lower screws", an1LowerScrewsOffNote(V), [] { return 0; });
        if (!upper) optionalPiece("the upper side screws", an1UpperScrewsOffNote(V), [] { return 0; });
        if (!top) optionalPiece("the top screw", an1TopScrewOffNote(V), [] { return 0; });
        for (int i = 0; i < 5; ++i) {
            if (!onFace[i]) continue;
            surfaceStyle(*screwStyle);
            int32_t at = screwAt[i];
            double D = V(41), H = V(40), s = V(41) / 2, t = V(40) / 2, r = 0.05 * V(41);
            solids.push_back({kScrews[i], SLD_SOCKET_HEAD(&at, &D, &H, &s, &t, &r)});
        }
    }
    // The lower body runs from its front V(16) to the housing's front face V(14): where the two
    // meet it has no length, and it is left out.
    if (std::fabs(V(14) - V(16)) >= kKernelTolerance)
        housing("lower body", [&] { return extrudeAlong(f4, Dx, V(14) - V(16)); });
    else
        optionalPiece("the lower body", "V(16) = V(14): no length", [] { return 0; });
    if (web)
        housing("web", [&] { return extrudeAlong(f5, Dzm, V(18)); });
    else
        optionalPiece("the web",
                      "the lower body's front V(16) = " + Num(V(16)) +
                          " lies under the flange, at or ahead of its rear face "
                          "V(36) = " +
                          Num(V(36)) + ": the web is within the lower body",
                      [] { return 0; });
    housing("foot block", [&] { return extrudeAlong(f6, Dxm, V(23) - (V(13) - V(14))); });
    return gatherBuilt(model, solids, missing);
}

}  // namespace

// The flange's holes between the shaft and the rim and apart; every code checks them (the end
// views drew the holes the models could not cut).
void checkAn1FlangeHoles(const char* model, const Values& V) {
    RequireFeatureSize(model, "the flange holes' diameter", 38, V(38), 0.5, "their radius");
    const double pitch = (V(33) + V(34)) / 4, count = std::trunc(V(37));
    if (!(V(33) - V(34) > 2 * V(38)) || (count >= 2 && !(2 * pitch * std::sin(180 / count * kDegToRad) > V(38))))
        Refuse(model, "the flange holes of diameter V(38) = " + Num(V(38)) + ", V(37) = " + Num(V(37)) +
                          " on the circle midway between the shaft V(34) = " + Num(V(34)) +
                          " and the flange's rim V(33) = " + Num(V(33)) + ", must lie apart, clear of both");
    // The kernel makes the rim's circle of 20 straight sides, whose middles lie cos 9 degrees of its
    // radius from the axis: a hole reaching past them meets the rim (the flange was not built).
    if (const double reach = 2 * pitch + V(38), sides = kRimSides * V(33); !(reach < sides))
        Refuse(model, "the flange holes of diameter V(38) = " + Num(V(38)) + " on the circle (V(33) + V(34))/2 = " +
                          Num(2 * pitch) + " reach " + Num(reach) + " across: they must lie within the flange's rim, " +
                          "a circle of 20 sides, 0.98769 V(33) = " + Num(sides));
}

int32_t IVTEAN1KT_SOLID11(int32_t* base, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                          double* v17, double* v18, double* v19, double* v20, double* v23, double* v24, double* v26,
                          double* v27, double* v28, double* v29, double* v30, double* v32, double* v33, double* v34,
                          double* v35, double* v36, double* v37, double* v38, double* v39, double* v40, double* v41,
                          double* v42, const char* housingStyle, int32_t housingLength, const char* screwStyle,
                          int32_t screwLength, std::string* missing) {
    const Values V{{11, v11}, {12, v12}, {13, v13}, {14, v14}, {15, v15}, {16, v16}, {17, v17},
                   {18, v18}, {19, v19}, {20, v20}, {23, v23}, {24, v24}, {26, v26}, {27, v27},
                   {28, v28}, {29, v29}, {30, v30}, {32, v32}, {33, v33}, {34, v34}, {35, v35},
                   {36, v36}, {37, v37}, {38, v38}, {39, v39}, {40, v40}, {41, v41}, {42, v42}};
    checkHoleCount("IVTEAN1KT_SOLID11", V(37));
    const std::string_view screw(screwStyle, static_cast<size_t>(screwLength > 0 ? screwLength : 0));
    return an1BuildModel("IVTEAN1KT_SOLID11", *base, V,
                         std::string_view(housingStyle, static_cast<size_t>(housingLength > 0 ? housingLength : 0)),
                         &screw, missing);
}

int32_t IVTEAN1KT_SOLID13(int32_t* base, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                          double* v17, double* v18, double* v19, double* v20, double* v23, double* v24, double* v26,
                          double* v27, double* v28, double* v29, double* v30, double* v32, double* v33, double* v34,
                          double* v35, double* v36, double* v37, double* v38, double* v39, double* v40, double* v42,
                          const char* housingStyle, int32_t housingLength, std::string* missing) {
    const Values V{{11, v11}, {12, v12}, {13, v13}, {14, v14}, {15, v15}, {16, v16}, {17, v17}, {18, v18}, {19, v19},
                   {20, v20}, {23, v23}, {24, v24}, {26, v26}, {27, v27}, {28, v28}, {29, v29}, {30, v30}, {32, v32},
                   {33, v33}, {34, v34}, {35, v35}, {36, v36}, {37, v37}, {38, v38}, {39, v39}, {40, v40}, {42, v42}};
    checkHoleCount("IVTEAN1KT_SOLID13", V(37));
    return an1BuildModel("IVTEAN1KT_SOLID13", *base, V,
                         std::string_view(housingStyle, static_cast<size_t>(housingLength > 0 ? housingLength : 0)),
                         nullptr, missing);
}

void IVTEAN1KT_VIEW11(int32_t* p3, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v18, double* v19, double* v20, double* v23, double* v24, double* v26,
                      double* v27, double* v28, double* v29, double* v30, double* v32, double* v33, double* v34,
                      double* v35, double* v36, double* v37, double* v38, double* v39, double* v40, double* v41,
                      double* v42) {
    checkHoleCount("IVTEAN1KT_SOLID11", *v37);  // before the set is opened
    RequireFeatureSize("IVTEAN1KT_SOLID11", "the screw heads' diameter", 41, *v41, 0.05, "their rounded edge");
    checkFootOnArc("IVTEAN1KT_SOLID11", *v19, *v11, *v42);
    checkSolids("IVTEAN1KT_SOLID11",
                Values{{11, v11},
                       {12, v12},
                       {13, v13},
                       {15, v15},
                       {18, v18},
                       {19, v19},
                       {24, v24},
                       {26, v26},
                       {33, v33},
                       {34, v34},
                       {35, v35},
                       {36, v36},
                       {37, v37},
                       {38, v38},
                       {40, v40}},
                true);
    std::string housing = kHousingStyle, screw = kScrewStyle;
    tivrend::build3d::buildInSet("IVTEAN1KT", [&](std::string* missing) {
        double zero = 0;
        int32_t B1 = PNT_CARTESIAN_RELATIVE(p3, &zero, &zero, &zero, &cad);
        int32_t B = PNT_CARTESIAN_RELATIVE(&B1, &zero, &zero, &zero, &cad);
        return IVTEAN1KT_SOLID11(&B, v11, v12, v13, v14, v15, v16, v17, v18, v19, v20, v23, v24, v26, v27, v28, v29,
                                 v30, v32, v33, v34, v35, v36, v37, v38, v39, v40, v41, v42, housing.data(), 40,
                                 screw.data(), 40, missing);
    });
}

void IVTEAN1KT_VIEW13(int32_t* p3, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v18, double* v19, double* v20, double* v23, double* v24, double* v26,
                      double* v27, double* v28, double* v29, double* v30, double* v32, double* v33, double* v34,
                      double* v35, double* v36, double* v37, double* v38, double* v39, double* v40, double* v42) {
    checkHoleCount("IVTEAN1KT_SOLID13", *v37);
    checkFootOnArc("IVTEAN1KT_SOLID13", *v19, *v11, *v42);
    checkSolids("IVTEAN1KT_SOLID13",
                Values{{11, v11},
                       {12, v12},
                       {13, v13},
                       {15, v15},
                       {18, v18},
                       {19, v19},
                       {24, v24},
                       {26, v26},
                       {33, v33},
                       {34, v34},
                       {35, v35},
                       {36, v36},
                       {37, v37},
                       {38, v38}},
                false);
    std::string housing = kHousingStyle;
    tivrend::build3d::buildInSet("IVTEAN1KT", [&](std::string* missing) {
        return IVTEAN1KT_SOLID13(p3, v11, v12, v13, v14, v15, v16, v17, v18, v19, v20, v23, v24, v26, v27, v28, v29,
                                 v30, v32, v33, v34, v35, v36, v37, v38, v39, v40, v42, housing.data(), 40, missing);
    });
}

}  // namespace tivrend::te
