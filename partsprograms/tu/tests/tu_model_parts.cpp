// A parts library for the tests: the TU 3D drivers called directly, as the family roots will
// call them. The part name is the family's code; view code 11 runs the family's mode-1 driver at
// the origin, 13 its mode-3 driver, every other code is not served. The values are the request's
// V(11) to V(81); IVTUGH1KT takes its variant text from T(79) and its mounting position from T(80).
// IVTUGH6KT and IVTUGH7KT take V(11) to V(92) and their arrangement code from T(88); IVTUGH6KT's
// view-13 driver gets V(89) to V(92) as 0, as its root hands them over.
// TU2D_OUTLINE draws the square-circle end outline alone (D = V(24), B = V(23), R = V(25)) at the
// base point of a 2D set of its own, for view code 21; TU2D_FRONT the housing front view with the
// group's values (V(50) the mounting position code), TU2D_PLAINFRONT its twin with plain holes.
#include <cstdint>
#include <string_view>

#include "mriso13584w/entrypoints.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/part_table.h"
#include "tivrend/shared2d.h"
#include "tu_models.h"
#include "tu_views.h"

namespace {

using namespace tivrend;
using namespace tivrend::tu;
using Detailed = void (*)(int32_t*, const Values&);

Values request(double* values, int32_t last = 81) {
    Values v;
    for (int32_t k = 11; k <= last; ++k) v.set(k, PartValueAt(values, k));
    return v;
}

int32_t origin() {
    double zero = 0;
    int32_t cad = 0;
    return PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
}

void group(Detailed detailed, int32_t* control, double* values, int32_t* status) {
    const int32_t code = PartControlAt(control, 2);
    const Values v = request(values);
    int32_t p = origin();
    if (code == 11)
        detailed(&p, v);
    else if (code == 13)
        IVTUGH2KT_VIEW13(v);
    else
        *status = 3;
}

template <Detailed D>
void groupRoot(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    group(D, control, values, status);
}

void gh1Root(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    const int32_t code = PartControlAt(control, 2);
    const Values v = request(values);
    const std::string_view variant(PartTextAt(texts, 79), 2), position(PartTextAt(texts, 80), 3);
    int32_t p = origin();
    if (code == 11)
        IVTUGH1KT_VIEW11(&p, v, variant, position);
    else if (code == 13)
        IVTUGH1KT_VIEW13(v, position);
    else
        *status = 3;
}

template <bool gh7>
void gh67Root(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    const int32_t code = PartControlAt(control, 2);
    Values v = request(values, 92);
    const std::string_view arrangement(PartTextAt(texts, 88), 3);
    int32_t p = origin();
    if (code == 11) {
        if (gh7)
            IVTUGH7KT_VIEW11(&p, v, arrangement);
        else
            IVTUGH6KT_VIEW11(&p, v, arrangement);
    } else if (code == 13) {
        if (!gh7)
            for (int32_t k = 89; k <= 92; ++k) v.set(k, 0.0);
        IVTUGH6KT_VIEW13(&p, v, arrangement);
    } else {
        *status = 3;
    }
}

// Runs the piece in a 2D set of its own at the base point, for view code 21.
template <class Draw>
void alone(int32_t* control, int32_t* status, Draw draw) {
    if (PartControlAt(control, 2) != 21) {
        *status = 3;
        return;
    }
    int32_t length = 6, none = 0, width = 1, font = 1;
    double zero = 0;
    SETBGN(&length, "PIECE ", length);
    int32_t p = PNTCAB(&zero, &zero, &zero, &none);
    draw(&width, &font, &p);
    CLRTMP();
    SETEND(&length, "PIECE ", length);
}

void endOutline(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    alone(control, status, [values](int32_t* w, int32_t* f, int32_t* p) {
        IVTUGH2KT_VIEW2_B(w, f, p, &PartValueAt(values, 24), &PartValueAt(values, 23), &PartValueAt(values, 25));
    });
}

void housingFront(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    Values v = request(values);
    alone(control, status,
          [&v](int32_t* w, int32_t* f, int32_t* p) { IVTUGH2KT_VIEW2(w, f, p, HousingFrontOf(v), v.at(50)); });
}

void housingFrontPlain(int32_t* control, double* values, char*, int32_t, int32_t* status) {
    Values v = request(values);
    alone(control, status, [&v](int32_t* w, int32_t* f, int32_t* p) { IVTUGH5KT_VIEW27(w, f, p, HousingFrontOf(v)); });
}

const PartEntry kTable[] = {
    {"TU2D_OUTLINE ", "TU2D_OUTLINE", endOutline},
    {"TU2D_FRONT ", "TU2D_FRONT", housingFront},
    {"TU2D_PLAINFRONT ", "TU2D_PLAINFRONT", housingFrontPlain},
    {"IVTUGH1KT ", "IVTUGH1KT", gh1Root},
    {"IVTUGH2KT ", "IVTUGH2KT", groupRoot<IVTUGH2KT_VIEW11>},
    {"IVTUGH3KT ", "IVTUGH3KT", groupRoot<IVTUGH3KT_VIEW11>},
    {"IVTUGH4KT ", "IVTUGH4KT", groupRoot<IVTUGH4KT_VIEW11>},
    {"IVTUGH5KT ", "IVTUGH5KT", groupRoot<IVTUGH5KT_VIEW11>},
    {"IVTUGH4KT1 ", "IVTUGH4KT1", groupRoot<IVTUGH4KT_VIEW11>},
    {"IVTUGH5KT1 ", "IVTUGH5KT1", groupRoot<IVTUGH5KT_VIEW11>},
    {"IVTUGH6KT ", "IVTUGH6KT", gh67Root<false>},
    {"IVTUGH7KT ", "IVTUGH7KT", gh67Root<true>},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void D99999(char* partName, int32_t nameLength, int32_t* control,
                                                              double* values, char* texts, int32_t, int32_t* status) {
    DispatchPart(kTable, partName, nameLength, control, values, texts, status);
}
