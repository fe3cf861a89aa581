#include "ta_root.h"

#include <iterator>

#include "tivrend/checked.h"

namespace tivrend::ta {

namespace {

// Columns: root, 2D set (name length), 3D set, last value, first BOM text, mode 2, BOM point
// (dx, dy), information entity dy in views 3, 6 and in views 2, 4, 5, 7, hidden-line bracket,
// moved in every 2D view (views 2 to 7 alike for the W roots), BOM point in mode 2.
const RootRow kTaRoots[] = {
    {"IVTAGH1KT1", "IVTAGH1KT1", 10, "IVTAGH1KT", 92, 93, false, Of(14, 1, 64, -1), Of(17, -1), Half(36), Half(36),
     Of(17, -1), true, false, true},
    {"IVTAGH6KT1", "IVTAGH6KT1", 10, "IVTAGH6KT", 97, 98, false, Of(14, 1, 64, -1), Of(17, -1), Half(36), Half(36),
     Of(17, -1), true, false, true},
    {"IVTAGH2KT", "IVTAGH2KT ", 10, "IVTAGH2KT", 97, 98, false, Of(14, 0.5, 63, -0.5), Of(17, -1), Half(36), Half(36),
     Of(17, -1), true, false, true},
    {"IVTAGH3KT", "IVTAGH3KT ", 10, "IVTAGH3KT", 101, 102, false, Of(14, 0.5, 63, -0.5), Of(17, -1), Half(36), Half(36),
     Of(17, -1), true, false, true},
    {"IVTAGH4KT", "IVTAGH4KT ", 10, "IVTAGH4KT", 102, 103, false, Of(14, 0.5, 63, -0.5), Of(17, -1), Half(36), Half(36),
     Of(17, -1), true, false, true},
    {"IVTAGH5KT", "IVTAGH5KT ", 10, "IVTAGH5KT", 106, 107, false, Of(14, 0.5, 63, -0.5), Of(17, -1), Half(36), Half(36),
     Of(17, -1), true, false, true},
    // The second part's ribbed families: IVTAGH7KT1 opens the 2D set "IVTAGH1KT ", IVTAGH6KT2 one
    // of eleven characters; IVTAGH7KT2's ten-character name is passed with its own length.
    {"IVTAGH7KT1", "IVTAGH1KT ", 10, "IVTAGH7KT", 98, 99, false, Of(14, 1, 64, -1), Of(17, -1), Half(36), Half(36),
     Of(17, -1), true, false, true},
    {"IVTAGH8KT1", "IVTAGH8KT ", 10, "IVTAGH8KT", 103, 104, false, Of(14, 1, 64, -1), Of(17, -1), Half(36), Half(36),
     Of(17, -1), true, false, true},
    {"IVTAGH1KT2", "IVTAGH1KT2", 10, "IVTAGH1KT", 95, 96, false, Of(14, 1, 64, -1), Of(17, -1), Half(36), Half(36),
     Of(17, -1), true, false, true},
    {"IVTAGH7KT2", "IVTAGH7KT2", 10, "IVTAGH7KT", 101, 102, false, Of(14, 1, 64, -1), Of(17, -1), Half(36), Half(36),
     Of(17, -1), true, false, true},
    {"IVTAGH6KT2", "IVTAGH6KT2 ", 11, "IVTAGH6KT", 100, 101, false, Of(14, 1, 64, -1), Of(17, -1), Half(36), Half(36),
     Of(17, -1), true, false, true},
    {"IVTAGH8KT2", "IVTAGH8KT2", 10, "IVTAGH8KT", 106, 107, false, Of(14, 1, 64, -1), Of(17, -1), Half(36), Half(36),
     Of(17, -1), true, false, true},
    // The shafts without a model: the BOM point V(25)/2 or V(24)/2 below the origin.
    {"IVTAW4KT1", "IVTAW4KT1 ", 9, "", 29, 30, true, None, Half(25), Half(25), Half(25), Half(25), false, false, true},
    {"IVTAW5KT1", "IVTAW5KT1 ", 9, "", 33, 34, true, None, Half(24), Half(24), Half(24), Half(24), false, false, true},
    {"IVTAW4KT", "IVTAW4KT  ", 8, "IVTAW4KT ", 28, 29, true, Of(24, 1), Half(25), Half(25), Half(25), Half(25), false,
     false, false},
    {"IVTAW5KT", "IVTAW5KT  ", 8, "IVTAW5KT ", 32, 33, true, Of(23, 1), Half(24), Half(24), Half(24), Half(24), false,
     false, false},
};

}  // namespace

const RootRow& TaRoot(std::string_view family) {
    for (const RootRow& row : kTaRoots)
        if (family == row.root) return row;
    throw PartFault("no root row for the family " + std::string(family));
}

void RunTaRoot(std::string_view family, int32_t* control, double* values, char* texts, int32_t* status,
               void (*prepare)(RootRequest&), bool (*dispatch)(RootRequest&)) {
    RunRoot(TaRoot(family), control, values, texts, status, prepare, dispatch);
}

}  // namespace tivrend::ta
