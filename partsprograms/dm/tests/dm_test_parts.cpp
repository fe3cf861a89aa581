// A parts library for the tests. MARK draws the word mark alone at the origin, cap height V(11),
// in the system turned by V(12) degrees; MARK3D builds it as solids, cap height V(11); BLOCK3D
// builds the stepped block with a, b, c, d, h1, h0, r2, r1 = V(11) .. V(18). AFT<code> runs the
// root of the motor family IVDM<code> (the part call reads names of at most 11 characters) as the part entry would and
// then checks what the request left behind: a hidden-line class other than before ends the part with a fault, and a
// line drawn from (0, 0) to (10, 10) shows whether the active system is the one before the request. Every other name of
// the motor roots' frame runs that root's frame with a family that serves nothing, so that its
// records can be checked.
#include <cstdint>
#include <string>

#include "dm_motor3d.h"
#include "dm_motor_root.h"
#include "dm_word_mark.h"
#include "mriso13584w/entrypoints.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/family_roots.h"

namespace {

using namespace tivrend::dm;

std::string name(const char* text, int32_t length) {
    std::string s(text, static_cast<size_t>(length));
    return s.substr(0, s.find(' '));
}

void drawMark(double* v) {
    double zero = 0;
    int32_t construction = 0, width = 1, font = 1;
    int32_t origin = PNTCAB(&zero, &zero, &zero, &construction);
    TurnSystem(v[11], 0, 0);
    IVDMKLKKT_VIEW27(&origin, &width, &font, &v[10]);
    TurnSystem(-v[11], 0, 0);
}

void buildMark(double* v) {
    int32_t origin = Origin3d();
    const std::string style = StyleText("solid_surface_DeepSkyBlue3", 40);
    FixOne(IVDMKLKKT_SOLID11(&origin, &v[10], style.c_str()));
}

void buildBlock(double* v) {
    int32_t origin = Origin3d();
    const std::string style = StyleText("solid_surface_DeepSkyBlue4", 40);
    FixOne(
        IVDMKLKKT_SOLID1_PART1(&origin, &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &v[16], &v[17], style.c_str()));
}

struct Root {
    const char* name;
    void (*root)(TIVREND_FAMILY_ROOT_ARGS);
};
const Root kRoots[] = {{"IVDMGH1KT", IVDMGH1KT},
                       {"IVDMGH3KT", IVDMGH3KT},
                       {"IVDMGH4KT", IVDMGH4KT},
                       {"IVDMKBKKT", IVDMKBKKT},
                       {"IVDMKLKKT", IVDMKLKKT}};

bool runAndLookBack(const std::string& root, int32_t* control, double* values, char* texts, int32_t* status) {
    for (const Root& r : kRoots) {
        if (root != r.name) continue;
        int32_t before = -1, after = -1;
        GETHID(&before);
        EVALUATE_SENSE_COUNTERCLOCKWISE();
        r.root(control, values, texts, 80, status);
        GETHID(&after);
        if (after != before)
            throw tivrend::PartFault("hidden-line class " + std::to_string(after) + " after the request, " +
                                     std::to_string(before) + " before");
        double zero = 0, ten = 10;
        int32_t construction = 0, drawn = 1;
        int32_t from = PNTCAB(&zero, &zero, &zero, &construction), to = PNTCAB(&ten, &ten, &zero, &construction);
        LIN2PT(&from, &to, &drawn);
        return true;
    }
    return false;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void D99999(char* partName, int32_t nameLength, int32_t* control,
                                                              double* values, char* texts, int32_t, int32_t* status) {
    const std::string part = name(partName, nameLength);
    *status = 0;
    try {
        if (part == "MARK")
            drawMark(values);
        else if (part == "MARK3D")
            buildMark(values);
        else if (part == "BLOCK3D")
            buildBlock(values);
        else if (part.rfind("AFT", 0) == 0 && runAndLookBack("IVDM" + part.substr(3), control, values, texts, status))
            ;
        else if (FindMotorRoot(part))
            RunMotorRoot(part, control, values, texts, status, nullptr, [](MotorRequest&) { return false; });
        else
            *status = 9;
    } catch (const std::exception& e) {
        tivrend::ReportFault(part + ": " + e.what());
        *status = tivrend::kStatusProgramFault;
    }
}
