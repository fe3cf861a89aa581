#include "root_frame.h"

#include "mriso13584w/entrypoints.h"
#include "part_records.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"

namespace tivrend {

double Linear::operator()(const Values& v) const {
    double s = 0;
    if (ka != 0) s += a * v(ka);
    if (kb != 0) s += b * v(kb);
    return s;
}

void RootRequest::nextViewValue() {
    double one = 1.0;
    DEFRVL(&one);
    viewValueTotal_ += 1.0;
}

int32_t Origin3d() {
    int32_t cad = 0;
    double zero = 0;
    return PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
}

void TurnSystem(double a, double b, double c) {
    int32_t none = 0;
    double r[6] = {0, 0, 0, a, b, c};
    REFPOS(&none, &none, &none, r);
}

namespace {
// Puts back the hidden-line mode in force before the part and takes back what it added to the
// view value.
void closeBracket(int32_t savedMode, double viewValueAdded) {
    int32_t none = 0;
    HIDENT(&none, nullptr, &savedMode);
    double back = -viewValueAdded;
    DEFRVL(&back);
}
}  // namespace

void RunRoot(const RootRow& rowRef, int32_t* control, double* values, char* texts, int32_t* status,
             void (*prepare)(RootRequest&), bool (*dispatch)(RootRequest&)) {
    const RootRow* row = &rowRef;
    RootRequest r;
    r.row = row;
    r.texts = texts;
    const int32_t code = PartControlAt(control, 2);
    r.code = code;
    r.view = code / 10;
    r.mode = code - 10 * r.view;
    if (row->wholeCode) *status = 0;
    int32_t setLength = row->setLength;
    SETBGN(&setLength, row->set2d, setLength);
    for (int32_t k = 11; k <= row->lastValue; ++k) r.v.set(k, PartValueAt(values, k));
    const BomTexts t = ReadBomTexts(texts, row->firstBomText);

    const bool modeServed = row->wholeCode || r.mode == 1 || r.mode == 3 || (r.mode == 2 && row->modeTwo);
    // The view whose records the code asks for: a whole code names a model or a view only exactly.
    int32_t recordView = r.view;
    if (row->wholeCode)
        recordView = code == 11 || code == 13 ? 1 : (code % 10 == 1 && r.view >= 2 && r.view <= 7 ? r.view : 0);
    bool bracket = false;
    int32_t savedClass = 0;
    if (modeServed) {
        int32_t none = 0, construction = 0;
        WIDENT(&none, nullptr, &r.width);
        FONENT(&none, nullptr, &r.font);
        double zero = 0;
        r.origin = PNTCAB(&zero, &zero, &zero, &construction);
        if (prepare) prepare(r);
        if (row->bracket) {
            bracket = true;
            GETHID(&savedClass);
            int32_t hidden = 2;
            HIDENT(&none, nullptr, &hidden);
            r.viewValueTotal_ = 0;
            r.nextViewValue();
        }
        if (recordView == 1 && (r.mode != 2 || row->bomInModeTwo)) {
            WriteBomPoint(t, row->bomDx(r.v), row->bomDy(r.v), row->bomDz(r.v));
        } else {
            double dy = 0;
            bool move = true;
            if (row->moveEveryView || recordView == 2 || recordView == 4 || recordView == 5 || recordView == 7)
                dy = row->view2457(r.v);
            else if (recordView == 3)
                dy = row->view3(r.v);
            else if (recordView == 6)
                dy = row->view6(r.v);
            else
                move = false;
            WriteInformationEntity(t, r.origin, move, 0.0, dy);
        }
        try {
            if (!dispatch(r))
                *status = 3;
            else if (r.refusal != 0)
                *status = r.refusal;
        } catch (...) {
            // A refused part leaves the hidden-line mode and the view value as it found them.
            if (bracket) closeBracket(savedClass, r.viewValueTotal_);
            throw;
        }
    } else {
        *status = 3;
    }
    if (bracket) closeBracket(savedClass, r.viewValueTotal_);
    CLRTMP();
    SETEND(&setLength, row->set2d, setLength);
}

}  // namespace tivrend
