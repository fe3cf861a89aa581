/*
 * Looks a part family up by its root name in one constant table and runs it with the row found. An
 * entry point such as IVDMGH1KT hands its root, the raw argument pointers and its own dispatch
 * function to RunMotorRoot, which gets the row from FindMotorRoot and passes everything on to
 * RunRoot. What differs between families thus sits in the table row and in the callbacks. The
 * table is constant, so calls share no changing state here and need no set order.
 */
#include "dm_motor_root.h"

#include <iterator>
#include <string>

#include "tivrend/checked.h"

namespace tivrend::dm {

namespace {

// The roots of the motor and motor add-on families. Columns: root, 2D set (length), 3D set, last
// value, first BOM text, mode 2, BOM point (dx, dy), information entity dy in views 3, 6 and in
// views 2, 4, 5, 7, hidden-line bracket, moved in every 2D view.
const MotorRootRow kMotorRoots[] = {
    {"IVDMGH1KT", "IVDMGH1KT ", 10, "IVDMGH1KT", 22, 23, false, None, Half(15), Half(15), Half(15), Half(15), false,
     false},
    {"IVDMKLKKT", "IVDMKLKKT", 9, "IVDMKLKKT", 24, 25, true, None, Half(12), Of(13, -1), Of(13, -1), Half(12), false,
     false},
    {"IVDMKBKKT", "IVDMKBKKT", 9, "IVDMKLKKT", 30, 31, true, None, Half(12), Of(13, -1), Of(13, -1), Half(12), false,
     false},
    {"IVDMGH3KT", "IVDMGH3KT ", 10, "IVDMGH3KT", 33, 34, true, None, Half(15), Half(15), Half(15), Half(15), true,
     false},
    {"IVDMGH4KT", "IVDMGH4KT ", 10, "IVDMGH4KT", 27, 28, true, None, Half(15), Half(15), Half(15), Half(15), true,
     false},
    {"IVDMKURKT", "IVDMKURKT ", 10, "IVDMKURKT", 50, 51, false, None, Half(12), Half(12), Half(12), Half(12), true,
     false},
    {"IVDMKGKKT", "IVDMKGKKT ", 10, "IVDMKGKKT", 19, 20, false, Of(16, 1, 11, -1), Of(12, -1, 15, -1), Half(13),
     Half(13), Of(12, -1, 15, -1), false, false},
    {"IVDMKUGKT", "IVDMKUGKT ", 10, "IVDMKUGKT", 59, 60, false, None, Half(12), Half(12), Half(12), Half(12), true,
     false},
    {"IVDMZWSKT", "IVDMZWSKT", 9, "IVDMZWSKT", 18, 21, false, None, Half(14), Of(12, -1), Of(12, 1), Half(14), true,
     false},
    {"IVDMGH5KT", "IVDMGH5KT ", 10, "IVDMGH5KT", 51, 54, false, None, Half(51), Half(51), Half(51), Half(51), false,
     false},
    {"IVMAFB1KT", "IVMAFB1KT ", 10, "IVMAFB1KT", 18, 19, false, None, Half(11), Half(11), Half(11), Half(11), false,
     false},
    {"IVMABRFBKT", "IVMABRFBKT", 10, "IVMABRFBKT", 22, 23, false, None, Half(11), Half(11), Half(11), Half(11), false,
     false},
    {"IVMASHKT", "IVMASHKT  ", 10, "IVMASHKT ", 16, 17, false, None, Half(11), Half(11), Half(11), Half(11), false,
     false},
    {"IVMAFB2KT", "IVMAFB2KT ", 10, "IVMAFB2KT", 21, 22, false, None, Half(20), Half(20), Half(20), Half(20), false,
     false},
    {"IVMAFB3KT", "IVMAFB3KT ", 10, "IVMAFB3KT", 37, 38, true, None, Half(20), Half(20), Half(20), Half(20), true,
     false},
    {"IVMARSKT", "IVMARSKT  ", 10, "IVMARSKT ", 22, 23, false, None, Half(13), Half(13), Half(13), Half(13), false,
     false},
    {"IVMABRZKT", "IVMABRZKT ", 10, "IVMABRZKT", 19, 20, false, None, Half(19), Half(19), Half(19), Half(19), false,
     false},
    {"IVMABREKT", "IVMABREKT ", 10, "IVMABREKT", 25, 26, false, None, Half(25), Half(25), Half(25), Half(25), false,
     false},
    {"IVMAWEKT", "IVMAWEKT  ", 10, "IVMAWEKT ", 18, 19, false, None, Half(12), Half(12), Half(12), Half(12), false,
     false},
    {"IVMATGKT", "IVMATGKT", 8, "IVMATGKT ", 15, 16, true, None, Half(12), Half(12), Half(12), Half(12), false, false},
    {"IVMABRHLKT", "IVMABRHLKT", 10, "IVMABRHLK", 26, 27, true, None, Of(16, 1, 17, -1), Of(12, -0.5, 14, -1),
     Of(12, -0.5, 14, -1), Of(16, 1, 17, -1), false, false},
    {"IVMAHL2KT", "IVMAHL2KT", 9, "IVMAHL2KT", 16, 17, false, None, Of(15, -1), Half(11), Half(11), Of(15, -1), false,
     false},
    {"IVMABRE2KT", "IVMABRE2KT", 10, "", 26, 27, false, None, Half(12), Half(12), Half(12), Half(12), false, true},
};

// The row count is fixed at compile time: adding or dropping a family stops the build until this
// number is changed with it.
static_assert(std::size(kMotorRoots) == 23);

}  // namespace

// Scans the table from the top and returns a pointer into it, which stays valid for the whole run
// and is not the caller's to free. The match is exact, in case and length: "IVDMGH1KT" finds the
// first row, while the blank-padded "IVDMGH1KT " of that row's set column finds none. An unknown
// root gives null, so test the result before using it.
const MotorRootRow* FindMotorRoot(std::string_view root) {
    for (const MotorRootRow& row : kMotorRoots)
        if (root == row.root) return &row;
    return nullptr;
}

// The root must be spelled as in the table's first column. IVDMGH1KT passes null for prepare, and
// its dispatch returns false for a view it does not draw, such as 5.
void RunMotorRoot(std::string_view root, int32_t* control, double* values, char* texts, int32_t* status,
                  void (*prepare)(MotorRequest&), bool (*dispatch)(MotorRequest&)) {
    const MotorRootRow* row = FindMotorRoot(root);
    // This must come before the row is dereferenced below; an unknown root ends here by exception,
    // with control, values, texts and status untouched.
    if (!row) throw PartFault("no frame row for the root " + std::string(root));
    RunRoot(*row, control, values, texts, status, prepare, dispatch);
}

}  // namespace tivrend::dm
