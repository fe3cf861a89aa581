/*
 * Runs a motor or motor add-on root from one row of a fixed table. RunMotorRoot looks up the row,
 * splits the control code into view and mode, loads the values into a MotorRequest and writes the
 * parts-list record at an offset computed from those values. It then hands the request to the
 * family's dispatch, which draws or builds the view. The 2D set, hidden-line class and view value
 * are opened around that call and put back once it has returned.
 */
#include "motor_root.h"

#include "mriso13584w/entrypoints.h"
#include "part_records.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"

namespace tivrend::dm {

namespace {

// Offsets of the records: a * V(k) (+ b * V(kb)).
constexpr Linear None{};
// The default sign puts the point below the origin: Half(15) with V(15) = 220 gives -110.
constexpr Linear Half(int32_t k, double sign = -1) { return {k, 0.5 * sign}; }
// With V(k) = k, Of(12, -0.5, 14, -1) gives -6 - 14 = -20.
constexpr Linear Of(int32_t k, double a, int32_t kb = 0, double b = 0) { return {k, a, kb, b}; }

// The roots of the motor and motor add-on families. Columns: root, 2D set (length), 3D set, last
// value, first BOM text, mode 2, BOM point (dx, dy), information entity dy in views 3, 6 and in
// views 2, 4, 5, 7, hidden-line bracket, moved in every 2D view.
const MotorRootRow kMotorRoots[] = {
    {"IVDMGH1KT", "IVDMGH1KT ", 10, "IVDMGH1KT", 22, 23, false, None, Half(15), Half(15), Half(15), Half(15), false, false},
    {"IVDMKLKKT", "IVDMKLKKT", 9, "IVDMKLKKT", 24, 25, true, None, Half(12), Of(13, -1), Of(13, -1), Half(12), false, false},
    {"IVDMKBKKT", "IVDMKBKKT", 9, "IVDMKLKKT", 30, 31, true, None, Half(12), Of(13, -1), Of(13, -1), Half(12), false, false},
    {"IVDMGH3KT", "IVDMGH3KT ", 10, "IVDMGH3KT", 33, 34, true, None, Half(15), Half(15), Half(15), Half(15), true, false},
    {"IVDMGH4KT", "IVDMGH4KT ", 10, "IVDMGH4KT", 27, 28, true, None, Half(15), Half(15), Half(15), Half(15), true, false},
    {"IVDMKURKT", "IVDMKURKT ", 10, "IVDMKURKT", 50, 51, false, None, Half(12), Half(12), Half(12), Half(12), true, false},
    {"IVDMKGKKT", "IVDMKGKKT ", 10, "IVDMKGKKT", 19, 20, false, Of(16, 1, 11, -1), Of(12, -1, 15, -1), Half(13), Half(13),
     Of(12, -1, 15, -1), false, false},
    {"IVDMKUGKT", "IVDMKUGKT ", 10, "IVDMKUGKT", 59, 60, false, None, Half(12), Half(12), Half(12), Half(12), true, false},
    {"IVDMZWSKT", "IVDMZWSKT", 9, "IVDMZWSKT", 18, 21, false, None, Half(14), Of(12, -1), Of(12, 1), Half(14), true, false},
    {"IVDMGH5KT", "IVDMGH5KT ", 10, "IVDMGH5KT", 51, 54, false, None, Half(51), Half(51), Half(51), Half(51), false, false},
    {"IVMAFB1KT", "IVMAFB1KT ", 10, "IVMAFB1KT", 18, 19, false, None, Half(11), Half(11), Half(11), Half(11), false, false},
    {"IVMABRFBKT", "IVMABRFBKT", 10, "IVMABRFBKT", 22, 23, false, None, Half(11), Half(11), Half(11), Half(11), false, false},
    {"IVMASHKT", "IVMASHKT  ", 10, "IVMASHKT ", 16, 17, false, None, Half(11), Half(11), Half(11), Half(11), false, false},
    {"IVMAFB2KT", "IVMAFB2KT ", 10, "IVMAFB2KT", 21, 22, false, None, Half(20), Half(20), Half(20), Half(20), false, false},
    {"IVMAFB3KT", "IVMAFB3KT ", 10, "IVMAFB3KT", 37, 38, true, None, Half(20), Half(20), Half(20), Half(20), true, false},
    {"IVMARSKT", "IVMARSKT  ", 10, "IVMARSKT ", 22, 23, false, None, Half(13), Half(13), Half(13), Half(13), false, false},
    {"IVMABRZKT", "IVMABRZKT ", 10, "IVMABRZKT", 19, 20, false, None, Half(19), Half(19), Half(19), Half(19), false, false},
    {"IVMABREKT", "IVMABREKT ", 10, "IVMABREKT", 25, 26, false, None, Half(25), Half(25), Half(25), Half(25), false, false},
    {"IVMAWEKT", "IVMAWEKT  ", 10, "IVMAWEKT ", 18, 19, false, None, Half(12), Half(12), Half(12), Half(12), false, false},
    {"IVMATGKT", "IVMATGKT", 8, "IVMATGKT ", 15, 16, true, None, Half(12), Half(12), Half(12), Half(12), false, false},
    {"IVMABRHLKT", "IVMABRHLKT", 10, "IVMABRHLK", 26, 27, true, None, Of(16, 1, 17, -1), Of(12, -0.5, 14, -1),
     Of(12, -0.5, 14, -1), Of(16, 1, 17, -1), false, false},
    {"IVMAHL2KT", "IVMAHL2KT", 9, "IVMAHL2KT", 16, 17, false, None, Of(15, -1), Half(11), Half(11), Of(15, -1), false, false},
    {"IVMABRE2KT", "IVMABRE2KT", 10, "", 26, 27, false, None, Half(12), Half(12), Half(12), Half(12), false, true},
};

// Adding or dropping a row stops the build until this count is changed too.
static_assert(std::size(kMotorRoots) == 23);

}  // namespace

double Linear::operator()(const Values& v) const {
    double s = 0;
    // Index 0 marks an absent term, so V(0) is not read and an offset with neither term is 0.
    if (ka != 0) s += a * v(ka);
    if (kb != 0) s += b * v(kb);
    return s;
}

// Compares with the unpadded name, not with set2d, which may end in blanks. The result points into
// the static table, or is null for an unknown root.
const MotorRootRow* FindMotorRoot(std::string_view root) {
    for (const MotorRootRow& row : kMotorRoots)
        if (root == row.root) return &row;
    return nullptr;
}

// Moves the view value up by one and counts the step, so that RunMotorRoot can undo the whole sum
// with one negative step. That happens only for rows with a bracket.
void MotorRequest::nextViewValue() {
    double one = 1.0;
    DEFRVL(&one);
    viewValueTotal_ += 1.0;
}

int32_t Origin3d() {
    int32_t cad = 0;
    double zero = 0;
    return PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
}

// The turn applies to the system active at the time and has no shift, so a caller has to turn back
// by the opposite angle when done.
void TurnSystem(double a, double b, double c) {
    int32_t none = 0;
    double r[6] = {0, 0, 0, a, b, c};
    REFPOS(&none, &none, &none, r);
}

void RunMotorRoot(std::string_view root, int32_t* control, double* values, char* texts, int32_t* status,
                  void (*prepare)(MotorRequest&), bool (*dispatch)(MotorRequest&)) {
    const MotorRootRow* row = FindMotorRoot(root);
    if (!row) throw PartFault("no frame row for the root " + std::string(root));
    MotorRequest r;
    // Tens are the view and units the mode: 31 is view 3, mode 1.
    const int32_t code = PartControlAt(control, 2);
    r.view = code / 10;
    r.mode = code - 10 * r.view;
    int32_t setLength = row->setLength;
    SETBGN(&setLength, row->set2d, setLength);
    // Offsets in the row may name only V(11) to V(lastValue), as no others are loaded.
    for (int32_t k = 11; k <= row->lastValue; ++k) r.v.set(k, PartValueAt(values, k));
    const BomTexts t = ReadBomTexts(texts, row->firstBomText);

    // An unserved mode gives status 3 with no record written, though the set is still opened and
    // closed.
    const bool modeServed = r.mode == 1 || r.mode == 3 || (r.mode == 2 && row->modeTwo);
    bool bracket = false;
    int32_t savedClass = 0;
    if (modeServed) {
        int32_t none = 0, construction = 0;
        WIDENT(&none, nullptr, &r.width);
        FONENT(&none, nullptr, &r.font);
        double zero = 0;
        r.origin = PNTCAB(&zero, &zero, &zero, &construction);
        // The optional hook sees view, mode, values, width, font and origin, but runs before the
        // bracket and the record.
        if (prepare) prepare(r);
        if (row->bracket) {
            bracket = true;
            // The class must be read before it is set to 2, or there would be nothing to restore.
            GETHID(&savedClass);
            int32_t hidden = 2;
            HIDENT(&none, nullptr, &hidden);
            // Counting starts here, so only steps from this point on are taken back.
            r.viewValueTotal_ = 0;
            r.nextViewValue();
        }
        if (r.view == 1) {
            WriteBomPoint(t, row->bomDx(r.v), row->bomDy(r.v), 0.0);
        } else {
            double dy = 0;
            bool move = true;
            // For IVDMZWSKT with V(12) = 12 and V(14) = 14, view 4 gives -7, view 3 gives -12 and
            // view 6 gives 12. Other views, such as 8, stay unmoved unless the row moves every
            // view.
            if (row->moveEveryView || r.view == 2 || r.view == 4 || r.view == 5 || r.view == 7)
                dy = row->view2457(r.v);
            else if (r.view == 3)
                dy = row->view3(r.v);
            else if (r.view == 6)
                dy = row->view6(r.v);
            else
                move = false;
            WriteInformationEntity(t, r.origin, move, 0.0, dy);
        }
        // The record is already written by now, so a view the family declines still leaves it
        // behind, with status 3.
        if (!dispatch(r)) *status = 3;
    } else {
        *status = 3;
    }
    if (bracket) {
        int32_t none = 0;
        HIDENT(&none, nullptr, &savedClass);
        // One step at the bracket's start and two from the family make 3, taken back as -3.
        double back = -r.viewValueTotal_;
        DEFRVL(&back);
    }
    CLRTMP();
    SETEND(&setLength, row->set2d, setLength);
}

}  // namespace tivrend::dm
