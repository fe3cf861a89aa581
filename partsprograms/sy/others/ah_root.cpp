// IVSYAHKT: the root of the disc with hub, lugs and pins (2D only). It takes mode 4 for thicker
// lines, sets the hidden-line mode and raises the view value while the part is drawn (both put
// back on every path), draws the lugs of view 2 in turns of the reference position and hands the
// side views to their arrangement. View 1 writes the BOM point only.
#include <algorithm>
#include <cstdint>
#include <string>

#include "ah.h"
#include "draw2d.h"
#include "sy_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy::ah {

namespace {

// PartValues 11 to 28 in the order of the family's values; 21 is not read.
// Flats S at or past the disc's rim D1 leave the disc round: the views draw it with S = D1.
Values valuesOf(const Request& r) {
    return {r.V(11), r.V(12), r.V(13), r.V(14), r.V(15), r.V(16), r.V(17), std::min(r.V(18), r.V(13)), r.V(19), r.V(20),
            r.V(22), r.V(23), r.V(24), r.V(25), r.V(26), r.V(27), r.V(28)};
}

// POS: the first five characters of PartTexts(31), its leading blanks moved to the end; K1 and K2
// the first characters of PartTexts(33) and (34).
Texts textsOf(const Request& r) {
    std::string pos(PartTextAt(r.texts, 31), 5);
    const size_t lead = std::min(pos.find_first_not_of(' '), pos.size());
    pos = pos.substr(lead) + std::string(lead, ' ');
    return {pos, PartTextAt(r.texts, 33)[0], PartTextAt(r.texts, 34)[0]};
}

// The lugs of view 2, each drawn in the turn reached so far; the last turn brings the reference
// position back.
void lugs(Pen pen, int32_t O, const Values& v, const Texts& t) {
    auto lug = [&](double type) { view2Lug(pen, draw2d::at(O, 0, 0), type, v); };
    const double a = v.W1 + 90;
    if (v.TYP <= 70) {
        const double second = t.K1 == '0' && t.K2 == '0' ? v.TYP : 50.0;
        lug(v.TYP);
        turnZ(-a);
        lug(second);
        turnZ(-2 * v.W2);
        lug(second);
        turnZ(a + 2 * v.W2);
    } else if (v.TYP == 80) {
        turnZ(-90);
        lug(v.TYP);
        turnZ(-a);
        lug(v.TYP);
        turnZ(-2 * v.W2);
        lug(v.TYP);
        turnZ(v.W1 + 180 + 2 * v.W2);
    } else if (v.TYP == 90) {
        turnZ(-a);
        for (int i = 0; i < 3; ++i) {
            lug(v.TYP);
            turnZ(-v.W2);
        }
        lug(v.TYP);
        turnZ(a + 3 * v.W2);
    }
}

// What the values keep for the views to close, each rule in the views whose drawing it concerns:
// the pieces of some size (fillets of 0 are none).
const ValueRule kAhRules[] = {
    {12, "the hub", '>', "0", InViews({3, 4, 5, 6})},
    {13, "the disc", '>', "0", InViews({3, 6})},
    {14, "the disc's length", '>', "0", InViews({3, 4, 5, 6})},
    {16, "the hub's end face", '>', "0", InViews({3, 4, 5, 6})},
    {18, "the flats", '>', "0", InViews({4, 5})},
    {19, "the lugs", '>', "0", InViews({2, 3, 4, 5, 6})},
    {22, "the hub slots", '>', "0", InViews({3, 4, 5, 6})},
    {26, "the lug holes", '>', "0", InViews({2})},
    {28, "the fillets", '>', "0.001", InViews({4, 6}), true},
};

bool handOver(const Request& r) {
    CheckValueRules("IVSYAHKT", r.v, r.view, kAhRules);
    const Values v = valuesOf(r);
    if (r.view >= 2) checkHubSlots(v);
    if (r.view >= 3 && r.view <= 6) checkThirdFlat(v);
    const Texts t = textsOf(r);
    const Pen pen{r.width, r.font};
    const int32_t O = r.point2d;
    auto raise = [&r] { RaiseViewValue(r); };
    switch (r.view) {
    case 2:
        view2(pen, draw2d::at(O, 0, 0), v, t, raise);
        raise();
        lugs(pen, O, v, t);
        return true;
    case 3:
    case 4:
    case 5:
    case 6: sideView(pen, O, v, t, r.view, raise); return true;
    case 7: view7(pen, draw2d::at(O, 0, 0), v, t); return true;
    default: return false;  // view 1: the BOM point only
    }
}

double halfFlats(const Request& r) { return -0.5 * std::min(r.V(18), r.V(13)); }
double hubEnd(const Request& r) { return -r.V(16); }

const Family kFamily{"IVSYAHKT ",   34,
                     {21},          below<halfFlats>,
                     below<hubEnd>, bomAt<halfFlats>,
                     handOver,      HiddenLineSetUp::afterReferencePoint,
                     false,         9,
                     true};

}  // namespace

}  // namespace tivrend::sy::ah

void IVSYAHKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::ah::kFamily, control, values, texts, status);
}
