/*
 * Runs one request for a family: the control number is split into view and mode, the family's
 * values and texts are read, and line style, hidden-line mode and reference point are set before
 * the family's handOver draws. The request carries a pointer to the bracket's running sum, so
 * raises made during drawing are counted and taken back at the close. Status becomes 3 for a mode
 * the family does not serve or when handOver returns false; otherwise it is left untouched.
 */
#include "te_root.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "part_records.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"

namespace tivrend::te {

namespace {

void setHiddenMode(int32_t mode) {
    int32_t none = 0;
    HIDENT(&none, nullptr, &mode);
}

// The hidden-line set-up and its close: the mode in force before and what was added to the view
// value since.
class HiddenLineBracket {
public:
    void open(Request& r, bool raise = true) {
        GETHID(&saved_);
        setHiddenMode(2);
        open_ = true;
        // Set before the first raise, so that this raise is counted too.
        r.viewValueAdded = &added_;
        if (raise) RaiseViewValue(r);
    }
    void close() {
        // Makes a second close, or one without an open, do nothing.
        if (!open_) return;
        open_ = false;
        setHiddenMode(saved_);
        // Three raises leave added_ = 3, so -3 is handed back.
        double back = -added_;
        DEFRVL(&back);
    }

private:
    bool open_ = false;
    int32_t saved_ = 0;
    double added_ = 0;
};

}  // namespace

void RaiseViewValue(const Request& r) {
    double one = 1.0;
    DEFRVL(&one);
    if (r.viewValueAdded) *r.viewValueAdded += one;
}

void RunTeRoot(const Family& family, int32_t* control, double* values, char* texts, int32_t* status) {
    Request r;
    r.texts = texts;
    int32_t code = PartControlAt(control, 2);
    // A control code of 23 gives view 2 and mode 3.
    r.view = code / 10;
    r.mode = code - 10 * r.view;
    int32_t setLength = family.setLength;
    SETBGN(&setLength, family.setName, setLength);
    for (int32_t k = 11; k <= family.lastValue; ++k)
        if (std::find(family.skippedValues.begin(), family.skippedValues.end(), k) == family.skippedValues.end())
            r.v.set(k, PartValueAt(values, k));
    BomTexts t = ReadBomTexts(texts, family.lastValue + 1);

    HiddenLineBracket hidden;
    const bool evenMode = family.modesTwoAndFour && (r.mode == 2 || r.mode == 4);
    const bool thickLines = family.modeFour && r.mode == 4;
    if (thickLines) {
        r.width = 3;
        r.font = 5;
    }
    if (r.mode == 1 || r.mode == 3 || evenMode || thickLines) {
        int32_t none = 0, mode = 0;
        WIDENT(&none, nullptr, &r.width);
        FONENT(&none, nullptr, &r.font);
        // At most one of these three opens runs; with none, the later close does nothing.
        if (family.hiddenLines == HiddenLineSetUp::beforeReferencePoint) hidden.open(r);
        if (family.hiddenLines == HiddenLineSetUp::modeBeforeReferencePoint) hidden.open(r, false);
        double zero = 0;
        r.point2d = PNTCAB(&zero, &zero, &zero, &mode);
        if (family.hiddenLines == HiddenLineSetUp::afterReferencePoint) hidden.open(r);
        if (r.view == 1) {
            Offset3d o = family.bomOffset(r);
            WriteBomPoint(t, o.dx, o.dy, o.dz);
        } else {
            // Views outside 2 to 7 keep shift 0 and are not moved.
            double shift = 0;
            if (r.view == 2 || r.view == 4 || r.view == 5 || r.view == 7) shift = family.offsetA(r);
            if (r.view == 3 || r.view == 6) shift = family.offsetB(r);
            bool move = r.view >= 2 && r.view <= 7;
            WriteInformationEntity(t, r.point2d, move, 0.0, -shift);
        }
        try {
            if (r.view != 1 && !family.viewRules.empty()) {
                std::string routine = family.name ? family.name : std::string(family.setName, family.setLength);
                // Cuts trailing blanks; an all-blank name becomes empty, as npos + 1 is 0.
                routine.erase(routine.find_last_not_of(' ') + 1);
                CheckValueRules((routine + "_VIEW" + std::to_string(r.view)).c_str(), r.v, r.view, family.viewRules);
            }
            if (!family.handOver(r)) *status = 3;
        } catch (...) {
            hidden.close();  // a refused part leaves the 2D interface's state as it found it
            throw;
        }
    } else {
        *status = 3;
    }
    hidden.close();
    CLRTMP();
    SETEND(&setLength, family.setName, setLength);
}

}  // namespace tivrend::te
