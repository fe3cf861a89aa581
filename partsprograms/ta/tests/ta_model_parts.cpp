// A parts library for the tests. It builds one TA model on its own, as its family's 3D driver
// calls it: the part name picks the model, the arguments are the values the driver passes
// (V(n) of the value file), the model is built inside the family's 3D set and its group fixed;
// a solid the model could not build, or a value it refuses, ends the part through the run-time
// kit's failure path. And W4END draws the end view of IVTAW4KT on its own about a point off the
// origin; GH1V2, GH1V236, GH1V3, GH1V3SIL, GH1V4, GH1V4B, GH1V4SIL, GH1V5 and GH1V6 draw the view
// routines of IVTAGH1KT1 on their own at the origin with the values its root passes; GH6V2 (with
// the end piece), GH6V3 and GH6V4 those of IVTAGH6KT1. GH1HUB11 and GH1HOUSING11 build the detailed
// hub and housing of the IVTAGH1KT1 group; GH9M11, GH9M11T, GH9M13 and GH9M13T call the 3D
// wrappers of IVTAGH9KT and its "63" twin.
#include <cstdint>
#include <string>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "ta_driver_args.h"
#include "ta_models.h"
#include "ta_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/part_table.h"

namespace {

using namespace tivrend::ta;
using tivrend::PartValueAt;
using tivrend::build3d::buildInSet;

// A style text of the drivers: the name in a 40-character field.
struct Style {
    std::string text;
    explicit Style(const char* name) : text(name) { text.resize(40, ' '); }
    const char* data() const { return text.data(); }
};

int32_t absolutePoint(double x, double y, double z) {
    int32_t cad = 0;
    return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
}

int32_t relativeOrigin(int32_t base) { return tivrend::build3d::at(base, {0, 0, 0}); }

void w4kt(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    buildInSet("IVTAW4KT", [&](std::string* missing) {
        int32_t p = relativeOrigin(absolutePoint(-*V(28), 0, 0));
        Style azure("solid_surface_Azure3");
        return IVTAW4KT_SOLID1(&p, V(13), V(16), V(17), V(18), V(19), V(20), V(24), V(25), V(26), V(27), V(28),
                               azure.data(), 40, missing);
    });
}

void w5kt(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    buildInSet("IVTAW5KT", [&](std::string* missing) {
        int32_t p = relativeOrigin(absolutePoint(0, 0, 0));
        Style azure("solid_surface_Azure3");
        return IVTAW5KT_SOLID1(&p, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21), V(22),
                               V(23), V(24), V(25), V(26), V(27), V(28), V(29), V(30), V(31), V(32), azure.data(), 40,
                               missing);
    });
}

// The view-13 housing of IVTAGH2KT and IVTAGH4KT, and with bolt holes of IVTAGH3KT (holes from
// V(98) to V(101)) and IVTAGH5KT (from V(103) to V(106)).
void housing13(const char* set, double* values, int32_t firstHole) {
    double* a[41];
    ta_test::housing13Args([values](int32_t k) { return &PartValueAt(values, k); }, a, firstHole);
    buildInSet(set, [&](std::string* missing) {
        if (firstHole == 0)
            return IVTAGH2KT_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                     a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                     a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36],
                                     missing);
        return IVTAGH3KT_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
                                 a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25],
                                 a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36], a[37],
                                 a[38], a[39], a[40], missing);
    });
}

// The view code picks the model of a GH family: 13 the simplified one.
int32_t viewCode(int32_t* control) { return tivrend::PartControlAt(control, 2); }

void gh2kt(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    if (viewCode(control) == 13)
        housing13("IVTAGH2KT", values, 0);
    else
        *status = 3;
}
void gh3kt(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    if (viewCode(control) == 13)
        housing13("IVTAGH3KT", values, 98);
    else
        *status = 3;
}
void gh4kt(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    if (viewCode(control) == 13)
        housing13("IVTAGH4KT", values, 0);
    else
        *status = 3;
}
void gh5kt(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    if (viewCode(control) == 13)
        housing13("IVTAGH5KT", values, 103);
    else
        *status = 3;
}

// The simplified ribbed housing of the IVTAGH1KT1 group and, with blind holes (V(93) to V(98)),
// of the IVTAGH7KT1 group; each with its hub component (IVTAGH6KT1: the flange hub).
constexpr int32_t kRibbed13[] = {15, 36, 27, 44, 89, 17, 18, 19, 28, 47, 61, 62, 63, 82, 64, 60,
                                 14, 39, 32, 34, 20, 67, 11, 13, 21, 12, 58, 22, 23, 24, 25, 26};
constexpr int32_t kBlindHoles13[] = {93, 94, 97, 95, 98, 96};

void ribbed13(double* values, bool blindHoles) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    double* a[38];
    for (int i = 0; i < 32; ++i) a[i] = V(kRibbed13[i]);
    for (int i = 0; i < 6; ++i) a[32 + i] = V(kBlindHoles13[i]);
    buildInSet(blindHoles ? "IVTAGH7KT1" : "IVTAGH1KT1", [&](std::string* missing) {
        if (!blindHoles)
            return IVTAGH1KT1_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                      a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23],
                                      a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], missing);
        return IVTAGH7KT1_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                  a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                  a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36],
                                  a[37], missing);
    });
}

// The hub components on their own: the plain hub (IVTAGH1KT1) or the flange hub (IVTAGH6KT1).
void hub13(const char* set, double* values, bool flange) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    buildInSet(set, [&](std::string* missing) {
        if (!flange) return IVTAGH1KT1_SOLID13_PART1(V(33), V(14), V(64), V(29), V(72), V(30), missing);
        return IVTAGH6KT1_SOLID13_PART1(V(33), V(14), V(64), V(29), V(72), V(30), V(93), V(16), V(96), V(94), V(97),
                                        missing);
    });
}

// The end components of IVTAGH2KT to IVTAGH5KT on their own, at the position V(300) (a value no
// driver reads: the tests' way to pass the driver's 1 or 2).
void end13(const char* set, double* values, bool flange) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    int32_t position = static_cast<int32_t>(*V(300));
    buildInSet(set, [&](std::string* missing) {
        if (!flange)
            return IVTAGH2KT_SOLID13_PART1(V(33), V(14), V(79), V(85), V(81), V(84), V(29), V(30), V(71), &position,
                                           missing);
        return IVTAGH4KT_SOLID13_PART1(V(16), V(99), V(98), V(33), V(14), V(79), V(102), V(85), V(81), V(84), V(101),
                                       V(30), V(71), V(29), &position, missing);
    });
}

// The detailed end component of IVTAGH2KT to IVTAGH5KT on its own: the index V(300) (1 at the
// driver's point, 2 at V(14) along x) and the family code V(301) (0, 1, 7 or 8); the bolt-hole
// values V(98) to V(102) only for the codes 7 and 8, zeros for the others, as the drivers pass.
void end11(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    int32_t index = static_cast<int32_t>(*V(300)), code = static_cast<int32_t>(*V(301));
    double zero[5] = {};
    double* flange[5];
    for (int i = 0; i < 5; ++i) flange[i] = code == 7 || code == 8 ? V(98 + i) : &zero[i];
    buildInSet("IVTAGH2KT", [&](std::string* missing) {
        int32_t p = relativeOrigin(absolutePoint(index == 1 ? 0 : *V(14), 0, 0));
        Style blue("solid_surface_DeepSkyBlue4");
        return IVTAGH2KT_SOLID11_PART1(&p, V(14), V(16), flange[0], flange[1], flange[2], flange[3], flange[4], V(29),
                                       V(30), V(33), V(71), V(79), V(81), V(84), V(85), blue.data(), 40, &code, &index,
                                       missing);
    });
}

// The detailed housing of IVTAGH2KT to IVTAGH5KT on its own, at the body's start (the driver's
// third point), with the family code V(301).
void housing11(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    int32_t code = static_cast<int32_t>(*V(301)), mode = 1, unused = 0;
    double zeros[8] = {};
    double* a[92] = {};
    ta_test::housing11Args(V, a, code, zeros);
    buildInSet("IVTAGH2KT", [&](std::string* missing) {
        int32_t p = relativeOrigin(absolutePoint(0, 0, 0));
        Style blue("solid_surface_DeepSkyBlue4"), azure("solid_surface_Azure3");
        return IVTAGH2KT_SOLID11(
            &p, a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14], a[15], a[16], a[17],
            a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32],
            a[33], a[34], a[35], a[36], a[37], a[38], a[39], a[40], a[41], a[42], a[43], a[44], a[45], a[46], a[47],
            a[48], a[49], a[50], a[51], a[52], a[53], a[54], a[55], a[56], a[57], a[58], a[59], a[60], a[61], a[62],
            a[63], a[64], a[65], a[66], a[67], a[68], a[69], a[70], a[71], a[72], a[73], a[74], a[75], a[76], a[77],
            a[78], a[79], a[80], a[81], a[82], a[83], a[84], a[85], a[86], a[87], a[88], a[89], a[90], a[91],
            blue.data(), 40, azure.data(), 40, &code, &mode, &unused, missing);
    });
}

// The detailed hub of the IVTAGH1KT1 group on its own at the origin, with the family code V(301)
// (7 and 8 with the flange values V(93) to V(97), as IVTAGH6KT1's driver passes them).
void gh1Hub11(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    int32_t code = static_cast<int32_t>(*V(301));
    double zero[5] = {};
    double* f[5];
    for (int i = 0; i < 5; ++i) f[i] = code == 7 || code == 8 ? V(93 + i) : &zero[i];
    buildInSet("IVTAGH1KT", [&](std::string* missing) {
        int32_t p = relativeOrigin(absolutePoint(0, 0, 0));
        Style blue("solid_surface_DeepSkyBlue4");
        return IVTAGH1KT1_SOLID11_PART1(&p, V(14), V(16), f[0], f[1], f[2], f[3], f[4], V(29), V(30), V(33), V(64),
                                        V(72), blue.data(), 40, &code, missing);
    });
}

// The detailed housing of the IVTAGH1KT1 group on its own at its base point (V14 - V64, 0, 0),
// with the family code V(301) and the values its family's driver passes.
void gh1Housing11(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    int32_t code = static_cast<int32_t>(*V(301)), second = 0, third = 1;
    double zeros[13] = {};
    double* a[92] = {};
    ta_test::gh1Housing11Args(V, a, code, zeros);
    buildInSet("IVTAGH1KT", [&](std::string* missing) {
        int32_t p = relativeOrigin(absolutePoint(*V(14) - *V(64), 0, 0));
        Style blue("solid_surface_DeepSkyBlue4"), azure("solid_surface_Azure3");
        return IVTAGH1KT1_SOLID11(
            &p, a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14], a[15], a[16], a[17],
            a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32],
            a[33], a[34], a[35], a[36], a[37], a[38], a[39], a[40], a[41], a[42], a[43], a[44], a[45], a[46], a[47],
            a[48], a[49], a[50], a[51], a[52], a[53], a[54], a[55], a[56], a[57], a[58], a[59], a[60], a[61], a[62],
            a[63], a[64], a[65], a[66], a[67], a[68], a[69], a[70], a[71], a[72], a[73], a[74], a[75], a[76], a[77],
            a[78], a[79], a[80], a[81], a[82], a[83], a[84], a[85], a[86], a[87], a[88], a[89], a[90], a[91],
            blue.data(), 40, azure.data(), 40, &code, &second, &third, missing);
    });
}

// The 3D wrappers of IVTAGH9KT with the arguments its root passes (the hole code the first seven
// characters of PartTexts(95)); they open no set.
void gh9View11(double* values, char* texts, bool twin) {
    double* a[83];
    for (int n = 1; n <= 83; ++n) a[n - 1] = &PartValueAt(values, n + 10);
    const char* code = tivrend::PartTextAt(texts, 95);
    if (twin)
        IVTAGH9KT_VIEW11_63(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
                            a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26],
                            a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36], a[37], a[38], a[39],
                            a[40], a[41], a[42], a[43], a[44], a[45], a[46], a[47], a[48], a[49], a[50], a[51], a[52],
                            a[53], a[54], a[55], a[56], a[57], a[58], a[59], a[60], a[61], a[62], a[63], a[64], a[65],
                            a[66], a[67], a[68], a[69], a[70], a[71], a[72], a[73], a[74], a[75], a[76], a[77], a[78],
                            a[79], a[80], a[81], a[82], code, 7);
    else
        IVTAGH9KT_VIEW11(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                         a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27],
                         a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36], a[37], a[38], a[39], a[40],
                         a[41], a[42], a[43], a[44], a[45], a[46], a[47], a[48], a[49], a[50], a[51], a[52], a[53],
                         a[54], a[55], a[56], a[57], a[58], a[59], a[60], a[61], a[62], a[63], a[64], a[65], a[66],
                         a[67], a[68], a[69], a[70], a[71], a[72], a[73], a[74], a[75], a[76], a[77], a[78], a[79],
                         a[80], a[81], a[82], code, 7);
}
void gh9View13(double* values, char* texts, bool twin) {
    double* a[50];
    for (int n = 0; n < 50; ++n) a[n] = &PartValueAt(values, ta_test::kGh9Model13[n]);
    if (twin)
        for (int n = 0; n < 4; ++n) a[39 + n] = &PartValueAt(values, ta_test::kGh9Twin13Tail[n]);
    const char* code = tivrend::PartTextAt(texts, 95);
    if (twin)
        IVTAGH9KT_VIEW13_63(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
                            a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26],
                            a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36], a[37], a[38], a[39],
                            a[40], a[41], a[42], code, 7);
    else
        IVTAGH9KT_VIEW13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                         a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27],
                         a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36], a[37], a[38], a[39], a[40],
                         a[41], a[42], a[43], a[44], a[45], a[46], a[47], a[48], a[49], code, 7);
}
void gh9Detailed(int32_t*, double* values, char* texts, int32_t, int32_t*) { gh9View11(values, texts, false); }
void gh9DetailedTwin(int32_t*, double* values, char* texts, int32_t, int32_t*) { gh9View11(values, texts, true); }
void gh9Simplified(int32_t*, double* values, char* texts, int32_t, int32_t*) { gh9View13(values, texts, false); }
void gh9SimplifiedTwin(int32_t*, double* values, char* texts, int32_t, int32_t*) { gh9View13(values, texts, true); }

void gh1kt1(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    if (viewCode(control) == 13)
        ribbed13(values, false);
    else
        *status = 3;
}
void gh7kt1(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    if (viewCode(control) == 13)
        ribbed13(values, true);
    else
        *status = 3;
}
void hubPlain(int32_t*, double* values, char*, int32_t, int32_t*) { hub13("IVTAGH1KT1", values, false); }
void hubFlange(int32_t*, double* values, char*, int32_t, int32_t*) { hub13("IVTAGH6KT1", values, true); }
void endPlain(int32_t*, double* values, char*, int32_t, int32_t*) { end13("IVTAGH2KT", values, false); }
void endFlange(int32_t*, double* values, char*, int32_t, int32_t*) { end13("IVTAGH4KT", values, true); }

// The end view of IVTAW4KT about the reference point (100, 50), with the values its root passes.
void w4End(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    double x = 100, y = 50, z = 0;
    int32_t construction = 0, width = 1, font = 1;
    int32_t r = PNTCAB(&x, &y, &z, &construction);
    IVTAW4KT_VIEW4(&width, &font, &r, V(20), V(18), V(17), V(16), V(27), V(26), V(22), V(23));
}

// The view routines of IVTAGH1KT1 at the origin, width 1 and font 1.
template <class Draw>
void atOrigin(Draw draw) {
    double zero = 0;
    int32_t construction = 0, width = 1, font = 1;
    int32_t r = PNTCAB(&zero, &zero, &zero, &construction);
    draw(&width, &font, &r);
}
void gh1View236(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    atOrigin([&](int32_t* w, int32_t* f, int32_t* r) {
        IVTAGH1KT1_VIEW236(w, f, r, V(14), V(64), V(75), V(74), V(72), V(33), V(30), V(73));
    });
}
void gh1View3(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    atOrigin([&](int32_t* w, int32_t* f, int32_t* r) {
        IVTAGH1KT1_VIEW3(w, f, r, V(33), V(72), V(14), V(64), V(29), V(16), V(15), V(22), V(58), V(81), V(83), V(24),
                         V(36), V(37), V(60), V(59), V(27), V(70), V(69), V(67), V(20), V(66));
    });
}
void gh1View3Sil(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    atOrigin([&](int32_t* w, int32_t* f, int32_t* r) {
        IVTAGH1KT1_VIEW3_SIL(w, f, r, V(14), V(58), V(12), V(66), V(20), V(70), V(69), V(67));
    });
}
void gh1View6(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    atOrigin([&](int32_t* w, int32_t* f, int32_t* r) {
        IVTAGH1KT1_VIEW6(w, f, r, V(33), V(72), V(14), V(64), V(29), V(16), V(15), V(22), V(58), V(81), V(83), V(24),
                         V(65), V(76), V(45), V(44), V(78), V(85), V(84), V(88));
    });
}

void gh1View4(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    atOrigin([&](int32_t* w, int32_t* f, int32_t* r) {
        IVTAGH1KT1_VIEW4(w, f, r, V(92), V(18), V(19), V(27), V(36), V(62), V(15), V(63), V(61), V(45), V(17), V(47),
                         V(44), V(37), V(46), V(83), V(35), V(53), V(54), V(52), V(55), V(34), V(39), V(32), V(20),
                         V(31), V(79), V(49), V(91), V(43), V(48), V(90), V(41), V(38), V(42), V(40), V(33), V(86),
                         V(87), V(88));
    });
}
void gh1View5(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    atOrigin([&](int32_t* w, int32_t* f, int32_t* r) {
        IVTAGH1KT1_VIEW5(w, f, r, V(89), V(18), V(19), V(27), V(36), V(62), V(15), V(63), V(61), V(45), V(17), V(47),
                         V(44), V(37), V(46), V(83), V(35), V(53), V(54), V(52), V(55), V(56), V(24), V(26), V(22),
                         V(23), V(25));
    });
}

void gh1View4B(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    atOrigin([&](int32_t* w, int32_t* f, int32_t* r) { IVTAGH1KT1_VIEW4_B(w, f, r, V(33), V(29), V(30), V(16)); });
}
void gh1View4Sil(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    atOrigin([&](int32_t* w, int32_t* f, int32_t* r) {
        IVTAGH1KT1_VIEW4_SIL(w, f, r, V(20), V(18), V(19), V(66), V(33), V(81), V(67), V(12), V(70), V(69));
    });
}

void gh1View2(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    atOrigin([&](int32_t* w, int32_t* f, int32_t* r) {
        IVTAGH1KT1_VIEW2(w, f, r, V(33), V(14), V(12), V(18), V(19), V(58), V(23), V(26), V(17), V(47), V(64), V(65),
                         V(29), V(16), V(70), V(69), V(67), V(60), V(62), V(59), V(68), V(57), V(79), V(25), V(81),
                         V(31), V(32), V(35), V(34), V(56), V(54), V(71), V(55), V(38), V(80), V(41), V(43), V(63),
                         V(61), V(52), V(46), V(13), V(11), V(21), V(72), V(76), V(78));
    });
}

void gh6View4(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    atOrigin([&](int32_t* w, int32_t* f, int32_t* r) {
        IVTAGH6KT1_VIEW4(w, f, r, V(33), V(29), V(30), V(16), V(93), V(94), V(95), V(96));
    });
}

void gh6View2(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    atOrigin([&](int32_t* w, int32_t* f, int32_t* r) {
        IVTAGH6KT1_VIEW2(w, f, r, V(33), V(14), V(12), V(18), V(19), V(58), V(23), V(26), V(17), V(47), V(64), V(65),
                         V(29), V(70), V(69), V(67), V(60), V(62), V(59), V(68), V(57), V(79), V(25), V(81), V(31),
                         V(32), V(35), V(34), V(56), V(54), V(71), V(55), V(38), V(80), V(41), V(43), V(63), V(61),
                         V(52), V(46), V(13), V(11), V(21), V(72), V(97));
        IVTAGH6KT1_VIEW236(w, f, r, V(16), V(97));
    });
}
void gh6View3(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    atOrigin([&](int32_t* w, int32_t* f, int32_t* r) {
        IVTAGH6KT1_VIEW3(w, f, r, V(33), V(72), V(14), V(64), V(29), V(97), V(15), V(22), V(58), V(81), V(83), V(24),
                         V(36), V(37), V(60), V(59), V(27), V(70), V(69), V(67), V(20), V(66));
    });
}

const tivrend::PartEntry kModels[] = {
    {"IVTAW4KT ", "IVTAW4KT", w4kt},
    {"IVTAW5KT ", "IVTAW5KT", w5kt},
    {"IVTAGH2KT ", "IVTAGH2KT", gh2kt},
    {"IVTAGH3KT ", "IVTAGH3KT", gh3kt},
    {"IVTAGH4KT ", "IVTAGH4KT", gh4kt},
    {"IVTAGH5KT ", "IVTAGH5KT", gh5kt},
    {"IVTAGH1KT1 ", "IVTAGH1KT1", gh1kt1},
    {"IVTAGH7KT1 ", "IVTAGH7KT1", gh7kt1},
    {"HUB13PLAIN ", "IVTAGH1KT1", hubPlain},
    {"HUB13FLANGE ", "IVTAGH6KT1", hubFlange},
    {"END13PLAIN ", "IVTAGH2KT", endPlain},
    {"END11 ", "IVTAGH2KT", end11},
    {"HOUSING11 ", "IVTAGH2KT", housing11},
    {"GH1HUB11 ", "IVTAGH1KT1", gh1Hub11},
    {"GH1HOUSING11 ", "IVTAGH1KT1", gh1Housing11},
    {"GH9M11 ", "IVTAGH9KT", gh9Detailed},
    {"GH9M11T ", "IVTAGH9KT", gh9DetailedTwin},
    {"GH9M13 ", "IVTAGH9KT", gh9Simplified},
    {"GH9M13T ", "IVTAGH9KT", gh9SimplifiedTwin},
    {"END13FLANGE ", "IVTAGH4KT", endFlange},
    {"W4END ", "IVTAW4KT", w4End},
    {"GH1V236 ", "IVTAGH1KT1", gh1View236},
    {"GH1V3 ", "IVTAGH1KT1", gh1View3},
    {"GH1V3SIL ", "IVTAGH1KT1", gh1View3Sil},
    {"GH1V6 ", "IVTAGH1KT1", gh1View6},
    {"GH1V4 ", "IVTAGH1KT1", gh1View4},
    {"GH1V5 ", "IVTAGH1KT1", gh1View5},
    {"GH1V2 ", "IVTAGH1KT1", gh1View2},
    {"GH6V4 ", "IVTAGH6KT1", gh6View4},
    {"GH6V2 ", "IVTAGH6KT1", gh6View2},
    {"GH6V3 ", "IVTAGH6KT1", gh6View3},
    {"GH1V4B ", "IVTAGH1KT1", gh1View4B},
    {"GH1V4SIL ", "IVTAGH1KT1", gh1View4Sil},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void D99999(char* partName, int32_t nameLength, int32_t* control,
                                                              double* values, char* texts, int32_t, int32_t* status) {
    try {
        tivrend::DispatchPart(kModels, partName, nameLength, control, values, texts, status);
    } catch (...) {
        if (status) *status = tivrend::kStatusProgramFault;
    }
}
