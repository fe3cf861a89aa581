// IVTAGH4KT: the gear unit on IVTAGH2KT's housing with a shaft leaving the first shaft end. Views
// 2, 3, 5 and 6 are IVTAGH2KT's with the same values, the first shaft end drawn with its shaft;
// view 4 adds the flange's threaded holes on their bolt circle (V(16) .. V(101)); the models take
// the end component with the shaft at x = 0.
#include <cstdint>
#include <string>

#include "ivtagh2kt_calls.h"
#include "ta_models.h"
#include "ta_root.h"
#include "ta_views.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ta {

void IVTAGH4KT_VIEW11(int32_t* origin, RootRequest& r) {
    gh2::Model11(origin, r,
                 {.variant = 7, .familyCode = 7, .tail = {0, 102, 0, 0, 0, 0, 0, 0}, .part1 = {98, 99, 100, 101, 102}});
}
void IVTAGH4KT_VIEW13(int32_t* origin, RootRequest& r) {
    gh2::Model13(origin, r, gh2::PlainHousing13, gh2::ShaftEnd13, gh2::Shafts::First);
}

namespace {

bool oneShaftUnitDispatch(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    gh2::MergeInnerHeight(r);
    gh2::MergeFlangeWidth(r);
    gh2::MergeFlangePlateStart(r);
    gh2::CheckDrawnSizes(r, true, 0, true);
    switch (r.view) {
    case 1: {
        int32_t origin3d = Origin3d();
        if (r.mode == 1)
            IVTAGH4KT_VIEW11(&origin3d, r);
        else
            IVTAGH4KT_VIEW13(&origin3d, r);
        return true;
    }
    case 2: gh2::View2(r, gh2::Shafts::First); return true;
    case 3: gh2::View3(r, gh2::Shafts::First); return true;
    case 6: gh2::View6(r, gh2::Shafts::First); return true;
    case 5: {
        const gh2::WithoutRibPlates noPlates(gh2::RibPlatesFromFace(r));
        gh2::View5(r);
        return true;
    }
    case 4: {
        // A first plug apart from the housing, which the models go without: the view has no head.
        const gh2::WithoutFirstPlug noPlug(!gh2::FirstPlugApart(r).empty());
        const gh2::WithoutRibPlates noPlates(gh2::RibPlatesFromFace(r));
        IVTAGH4KT_VIEW4(&r.width, &r.font, &r.origin, v(85), v(84), v(33), v(17), v(43), v(44), v(46), v(45), v(15),
                        v(60), v(77), v(36), v(88), v(61), v(62), v(28), v(27), v(18), v(19), v(83), v(39), v(48),
                        v(37), v(89), v(47), v(41), v(42), v(38), v(51), v(52), v(29), v(30), v(40), v(86), v(49),
                        v(87), v(81), v(80), v(35), v(34), v(31), v(32), v(20), v(68), v(65), v(67), v(66), v(92),
                        v(93), v(96), v(16), v(98), v(99), v(100), v(101));
        return true;
    }
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ta

void IVTAGH4KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH4KT", control, values, texts, status, nullptr, tivrend::ta::oneShaftUnitDispatch);
}
