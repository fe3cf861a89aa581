// A parts library for the tests. It builds one TO model or component on its own, as its
// family's 3D driver calls it: the part name picks the routine (IVTOAN1KT1 and IVTOAN1KT2 their
// detailed model for view code 11 and simplified model for 13, AN1PART1 the component of every
// IVTOAN1 model, KT1BRACKET the bracket of IVTOAN1KT1), the arguments are the values the driver
// passes (V(n) of the value file, the variant code T(100)), the routine runs inside the family's
// 3D set and its group is fixed; a solid it could not build, or a code it refuses, ends the part
// through the run-time kit's failure path. IVTOAN1KT3, IVTOAN2KT1 and IVTOAN2KT2 run their
// families' 3D drivers themselves, as the roots will call them; TODETAILS draws one of the two
// details of the IVTO 2D views at the origin of a 2D set (code 31 the hexagon socket, 71 the slot).
#include <cstdint>
#include <string>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/part_table.h"
#include "to_driver_args.h"
#include "to_drivers.h"
#include "to_models.h"
#include "to_view_details.h"

namespace {

using namespace tivrend::to;
using tivrend::PartValueAt;
using tivrend::build3d::buildInSet;
using to_test::argsOf;

int32_t pointAt(double x, double y, double z) {
    int32_t cad = 0;
    return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
}

int32_t viewCode(int32_t* control) { return tivrend::PartControlAt(control, 2); }

std::string codeOf(char* texts) { return to_test::variantCode(tivrend::PartTextAt(texts, 100), tivrend::kTextLength); }

void kt1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    const std::string code = codeOf(texts);
    if (viewCode(control) == 11) {
        double* a[36];
        argsOf(V, to_test::kKT1Solid11, a);
        buildInSet("IVTOAN1KT1", [&](std::string* missing) {
            int32_t p = pointAt(0, 0, 0);
            const std::string style = to_test::styleField("solid_surface_DeepSkyBlue4");
            return IVTOAN1KT1_SOLID11(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11],
                                      a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22],
                                      a[23], a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33],
                                      a[34], a[35], style.data(), 40, code.data(), 3, missing);
        });
    } else if (viewCode(control) == 13) {
        double* a[30];
        argsOf(V, to_test::kKT1Solid13, a);
        buildInSet("IVTOAN1KT1", [&](std::string* missing) {
            return IVTOAN1KT1_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                      a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23],
                                      a[24], a[25], a[26], a[27], a[28], a[29], code.data(), 3, missing);
        });
    } else {
        *status = 3;
    }
}

void kt2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    const std::string code = codeOf(texts);
    if (viewCode(control) == 11) {
        double* a[33];
        argsOf(V, to_test::kKT2Solid11, a);
        buildInSet("IVTOAN1KT2", [&](std::string* missing) {
            int32_t p = pointAt(0, 0, 0);
            const std::string style = to_test::styleField("solid_surface_DeepSkyBlue4");
            return IVTOAN1KT2_SOLID11(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11],
                                      a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22],
                                      a[23], a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32],
                                      style.data(), 40, code.data(), 3, missing);
        });
    } else if (viewCode(control) == 13) {
        double* a[29];
        argsOf(V, to_test::kKT2Solid13, a);
        buildInSet("IVTOAN1KT2", [&](std::string* missing) {
            return IVTOAN1KT2_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                      a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23],
                                      a[24], a[25], a[26], a[27], a[28], code.data(), 3, missing);
        });
    } else {
        *status = 3;
    }
}

// The component at the point of the IVTOAN1KT1 view-11 driver: origin + (-V40, 0, -V17/2 + V93).
void an1Part1(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    double* a[13];
    argsOf(V, to_test::kAN1Part1, a);
    buildInSet("IVTOAN1KT1", [&](std::string* missing) {
        int32_t p = pointAt(-*V(40), 0, -*V(17) / 2 + *V(93));
        const std::string style = to_test::styleField("solid_surface_Azure3");
        return IVTOAN1KT1_SOLID1_PART1(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11],
                                       a[12], style.data(), 40, missing);
    });
}

// The bracket at origin + (-V40 + V53, 0, -V17/2).
void kt1Bracket(int32_t*, double* values, char*, int32_t, int32_t*) {
    auto V = [values](int32_t k) { return &PartValueAt(values, k); };
    double* a[9];
    argsOf(V, to_test::kKT1Part1, a);
    buildInSet("IVTOAN1KT1", [&](std::string* missing) {
        int32_t p = pointAt(-*V(40) + *V(53), 0, -*V(17) / 2);
        const std::string style = to_test::styleField("solid_surface_DeepSkyBlue4");
        return IVTOAN1KT1_SOLID11_PART1(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], style.data(), 40,
                                        missing);
    });
}

// The request's values as a root hands them to its drivers: V(11) to V(124).
tivrend::Values requestValues(double* values) {
    tivrend::Values v;
    for (int32_t k = 11; k <= 124; ++k) v.set(k, PartValueAt(values, k));
    return v;
}

// A family's 3D drivers for view codes 11 and 13; the AN1 drivers take the variant code.
void viaDrivers(int32_t* control, const tivrend::Values& v, int32_t* status,
                void (*view11)(int32_t*, const tivrend::Values&), void (*view13)(int32_t*, const tivrend::Values&)) {
    int32_t ref = pointAt(0, 0, 0);
    if (viewCode(control) == 11)
        view11(&ref, v);
    else if (viewCode(control) == 13)
        view13(&ref, v);
    else
        *status = 3;
}

void kt3(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    static std::string code;
    code = codeOf(texts);
    viaDrivers(
        control, requestValues(values), status,
        [](int32_t* ref, const tivrend::Values& v) { IVTOAN1KT3_VIEW11(ref, v, code.data(), 3); },
        [](int32_t* ref, const tivrend::Values& v) { IVTOAN1KT3_VIEW13(ref, v, code.data(), 3); });
}

void an2kt1(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    viaDrivers(control, requestValues(values), status, IVTOAN2KT1_VIEW11, IVTOAN2KT1_VIEW13);
}

void an2kt2(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    viaDrivers(control, requestValues(values), status, IVTOAN2KT2_VIEW11, IVTOAN2KT2_VIEW13);
}

// One detail of the 2D views at the origin of the set "TODETAILS": code 31 the hexagon socket
// (14, 13, 5) with centre lines, code 71 the slot of the slotted head (V96, V98, 45 degrees).
void details(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    const int32_t code = viewCode(control);
    if (code != 31 && code != 71) {
        *status = 3;
        return;
    }
    int32_t length = 8, construction = 0;
    SETBGN(&length, "TODETAILS", 8);
    double zero = 0;
    int32_t origin = PNTCAB(&zero, &zero, &zero, &construction);
    int32_t one = 1, two = 2;
    if (code == 31) {
        double D1 = 14, D2 = 13, S = 5;
        IVTOAN1KT3_VIEW3_PART1(&D1, &D2, &S, &origin, &one, &one, &one, &two);
    } else {
        double angle = 45;
        IVTOAN2KT1_VIEW7_PART1(&one, &one, &origin, &PartValueAt(values, 96), &PartValueAt(values, 98), &angle);
    }
    CLRTMP();
    SETEND(&length, "TODETAILS", 8);
}

const tivrend::PartEntry kModels[] = {
    {"IVTOAN1KT1 ", "IVTOAN1KT1", kt1},    {"IVTOAN1KT2 ", "IVTOAN1KT2", kt2},
    {"AN1PART1 ", "IVTOAN1KT1", an1Part1}, {"KT1BRACKET ", "IVTOAN1KT1", kt1Bracket},
    {"IVTOAN1KT3 ", "IVTOAN1KT3", kt3},    {"IVTOAN2KT1 ", "IVTOAN2KT1", an2kt1},
    {"IVTOAN2KT2 ", "IVTOAN2KT2", an2kt2}, {"TODETAILS ", "TODETAILS", details},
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
