#include "ti_root.h"

#include <algorithm>
#include <string>

#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"

namespace tivrend::ti {

namespace {

// Columns: root, 2D set (name length), 3D set, last value, first BOM text, mode 2, BOM point
// (dx, dy), information entity dy in views 3, 6 and in views 2, 4, 5, 7, hidden-line bracket,
// moved in every 2D view, BOM point in mode 2, BOM point dz, whole view code.
const RootRow kTiRoots[] = {
    {"IVTIGH1KT", "IVTIGH1KT ", 10, "IVTIGH1KT", 72, 75, false, None, Of(18, -1), Half(14), Half(14), Of(18, -1), true,
     false, true, Half(14)},
    {"IVTIGH2KT", "IVTIGH2KT ", 10, "IVTIGH2KT", 99, 100, false, None, Of(18, -1), Half(14), Half(14), Of(18, -1), true,
     false, true, Half(14)},
    {"IVTIGH3KT", "IVTIGH3KT ", 10, "IVTIGH3KT", 123, 125, false, None, Of(12, -1), Half(27), Half(27), Of(12, -1),
     false, false, true, Half(27), true},
};

}  // namespace

const RootRow& TiRoot(std::string_view family) {
    for (const RootRow& row : kTiRoots)
        if (family == row.root) return row;
    throw PartFault("no root row for the family " + std::string(family));
}

void RunTiRoot(std::string_view family, int32_t* control, double* values, char* texts, int32_t* status,
               void (*prepare)(RootRequest&), bool (*dispatch)(RootRequest&)) {
    RunRoot(TiRoot(family), control, values, texts, status, prepare, dispatch);
}

std::string_view ShortText(const RootRequest& r, int32_t element, int32_t length) {
    return {PartTextAt(r.texts, element), static_cast<size_t>(std::clamp(length, 0, kTextLength))};
}

bool OneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void Turn(double degrees) { TurnSystem(degrees, 0, 0); }
void Mirror(double degrees) { TurnSystem(0, 0, degrees); }

int32_t AbsolutePoint(double x, double y) {
    double z = 0;
    int32_t construction = 0;
    return PNTCAB(&x, &y, &z, &construction);
}

}  // namespace tivrend::ti
