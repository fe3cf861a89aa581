// IVTEAN1KT: the root of the flange-mounted gear unit and its hand-over to the view routines and
// 3D drivers.
#include <cstdint>
#include <string>

#include "ivtean1kt.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "te_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::te {

namespace {

// The last column names the views a rule holds for, so V(40) = 0 breaks a rule in views 2, 3 and 6
// but none in view 4, and view 5 has no rule here. The family record leaves viewRules empty;
// an1HandOver applies this table itself.
constexpr ValueRule kAn1DrawnRules[] = {
    {13, "the overall length", '>', "0", InViews({2, 3, 6})},
    {16, "the lower body's front", '>', "0", InViews({2})},
    {21, "the first further circle", '>', "0", InViews({4})},
    {22, "the second further circle", '>', "0", InViews({4})},
    {34, "the shaft's diameter", '>', "0", InViews({4})},
    {37, "the flange holes' count", '>', "0", InViews({4})},
    {38, "the flange holes' diameter", '>', "0", InViews({4})},
    {40, "the screw heads' height", '>', "0", InViews({2, 3, 6})},
    {41, "the screw heads' diameter", '>', "0", InViews({4})},
};

bool an1HandOver(const Request& r) {
    Request c = r;  // the routines take their values by address
    int32_t p = c.point2d, w = c.width, f = c.font, view = c.view;
    // View 1 is left out because the table holds rules for 2D views only. The label carries the
    // request's own digit, so view 6 is checked as IVTEAN1KT_VIEW6.
    if (view != 1) CheckValueRules(("IVTEAN1KT_VIEW" + std::to_string(view)).c_str(), c.v, view, kAn1DrawnRules);
    // Every code refuses the sizes the family cannot draw alike, those its own routine does not
    // compute with among them (each routine checks those it computes with itself).
    if (view >= 1 && view <= 6) {
        // Unlike the label above, views 3 and 6 share the name IVTEAN1KT_VIEW36 here, while 4 and
        // 5 keep their own digits although one routine draws both.
        const std::string routine = view == 1                ? (c.mode == 1 ? "IVTEAN1KT_SOLID11" : "IVTEAN1KT_SOLID13")
                                    : view == 3 || view == 6 ? "IVTEAN1KT_VIEW36"
                                                             : "IVTEAN1KT_VIEW" + std::to_string(view);
        checkAn1Size(routine.c_str(), view, c.v);
    }
    switch (c.view) {
    case 1: {
        int32_t p3 = Origin3d();
        // Mode 1 builds the detailed model and any other mode the simplified one, which takes the
        // same values in the same order except V(41), the screw heads' diameter.
        if (c.mode == 1)
            IVTEAN1KT_VIEW11(&p3, c.v.at(11), c.v.at(12), c.v.at(13), c.v.at(14), c.v.at(15), c.v.at(16), c.v.at(17),
                             c.v.at(18), c.v.at(19), c.v.at(20), c.v.at(23), c.v.at(24), c.v.at(26), c.v.at(27),
                             c.v.at(28), c.v.at(29), c.v.at(30), c.v.at(32), c.v.at(33), c.v.at(34), c.v.at(35),
                             c.v.at(36), c.v.at(37), c.v.at(38), c.v.at(39), c.v.at(40), c.v.at(41), c.v.at(42));
        else
            IVTEAN1KT_VIEW13(&p3, c.v.at(11), c.v.at(12), c.v.at(13), c.v.at(14), c.v.at(15), c.v.at(16), c.v.at(17),
                             c.v.at(18), c.v.at(19), c.v.at(20), c.v.at(23), c.v.at(24), c.v.at(26), c.v.at(27),
                             c.v.at(28), c.v.at(29), c.v.at(30), c.v.at(32), c.v.at(33), c.v.at(34), c.v.at(35),
                             c.v.at(36), c.v.at(37), c.v.at(38), c.v.at(39), c.v.at(40), c.v.at(42));
        return true;
    }
    case 2:
        // The values do not run in ascending order: V(27) and V(28) come last. Swapping two of
        // them still compiles, so check any change against the routine's parameter list.
        IVTEAN1KT_VIEW2(&p, &w, &f, c.v.at(11), c.v.at(12), c.v.at(13), c.v.at(14), c.v.at(15), c.v.at(16), c.v.at(17),
                        c.v.at(19), c.v.at(20), c.v.at(23), c.v.at(24), c.v.at(25), c.v.at(26), c.v.at(29), c.v.at(30),
                        c.v.at(32), c.v.at(33), c.v.at(34), c.v.at(35), c.v.at(36), c.v.at(40), c.v.at(41), c.v.at(42),
                        c.v.at(27), c.v.at(28));
        return true;
    case 3:
    case 6:
        // The view goes along because one routine draws both 3 and 6; V(24), V(17), V(29), V(30)
        // and V(32) close the list out of order.
        IVTEAN1KT_VIEW36(&p, &w, &f, &view, c.v.at(11), c.v.at(12), c.v.at(13), c.v.at(14), c.v.at(15), c.v.at(16),
                         c.v.at(18), c.v.at(19), c.v.at(23), c.v.at(25), c.v.at(26), c.v.at(27), c.v.at(28), c.v.at(33),
                         c.v.at(34), c.v.at(35), c.v.at(36), c.v.at(40), c.v.at(41), c.v.at(42), c.v.at(24), c.v.at(17),
                         c.v.at(29), c.v.at(30), c.v.at(32));
        return true;
    case 4:
    case 5:
        IVTEAN1KT_VIEW45(&p, &w, &f, &view, c.v.at(11), c.v.at(12), c.v.at(17), c.v.at(18), c.v.at(19), c.v.at(20),
                         c.v.at(21), c.v.at(22), c.v.at(24), c.v.at(26), c.v.at(28), c.v.at(32), c.v.at(33), c.v.at(34),
                         c.v.at(37), c.v.at(38), c.v.at(39), c.v.at(41), c.v.at(42), c.v.at(16), c.v.at(36), c.v.at(13),
                         c.v.at(14), c.v.at(23));
        return true;
    // A false return makes the root report PartStatus 3.
    default: return false;
    }
}

double belowAxis(const Request& r) { return r.V(12); }
// With a flange size V(33) of 200, the information entity of views 3 and 6 lies 100 below P.
double halfFlange(const Request& r) { return 0.5 * r.V(33); }
// The 2D offset is a positive distance below P, but the model needs a signed one: V(12) = 150
// gives (0, -150, 0).
Offset3d an1BomBelowAxis(const Request& r) { return {0, -r.V(12), 0}; }

// The trailing blank fills the set name to the default setLength of 10. With 42 as the last value,
// the BOM texts are T(43) to T(48); V(31) is skipped, and no rule or call above reads it.
const Family kAn1Family{"IVTEAN1KT ", 42, {31}, belowAxis, halfFlange, an1BomBelowAxis, an1HandOver};

}  // namespace

}  // namespace tivrend::te

void IVTEAN1KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::te::kAn1Family, control, values, texts, status);
}
