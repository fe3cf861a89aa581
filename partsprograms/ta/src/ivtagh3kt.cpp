// IVTAGH3KT: the gear unit on IVTAGH2KT's housing with bolt holes through the lugs and the flange
// fork. Its shaft ends and the bodies of views 3 and 6 are IVTAGH2KT's with the same values; its
// views 2, 4 and 5 are IVTAGH2KT's with the holes (V(98) .. V(101)) and the side wall's bores from
// x = V(82); its models differ in the end components' variant, the housing's pads and the holes.
#include <cstdint>
#include <string>

#include "ivtagh2kt_calls.h"
#include "ta_models.h"
#include "ta_root.h"
#include "ta_views.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

int32_t boltedUnitHousing13(RootRequest& r, std::string* missing) { return gh2::BoltedHousing13(r, 98, missing); }

}  // namespace

void IVTAGH3KT_VIEW11(int32_t* origin, RootRequest& r) {
    gh2::Model11(origin, r, {.variant = 1, .familyCode = 1, .tail = {0, 0, 98, 99, 100, 101, 0, 0}});
}
void IVTAGH3KT_VIEW13(int32_t* origin, RootRequest& r) { gh2::Model13(origin, r, boltedUnitHousing13); }

namespace {

bool boltedUnitDispatch(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    gh2::MergeInnerHeight(r);
    gh2::MergeFlangeWidth(r);
    gh2::MergeFlangePlateStart(r);
    gh2::CheckDrawnSizes(r, false, 98);
    switch (r.view) {
    case 1: {
        int32_t origin3d = Origin3d();
        if (r.mode == 1)
            IVTAGH3KT_VIEW11(&origin3d, r);
        else
            IVTAGH3KT_VIEW13(&origin3d, r);
        return true;
    }
    case 2: gh2::View2(r, gh2::Shafts::None, 98); return true;
    case 3: gh2::View3(r, gh2::Shafts::None); return true;
    case 6: gh2::View6(r, gh2::Shafts::None); return true;
    case 4: {
        // A first plug apart from the housing, which the models go without: the view has no head.
        const gh2::WithoutFirstPlug noPlug(!gh2::FirstPlugApart(r).empty());
        IVTAGH3KT_VIEW4(&r.width, &r.font, &r.origin, v(85), v(84), v(33), v(17), v(43), v(44), v(46), v(45), v(15),
                        v(60), v(77), v(36), v(88), v(61), v(62), v(28), v(27), v(18), v(19), v(83), v(39), v(48),
                        v(37), v(89), v(47), v(41), v(42), v(38), v(51), v(52), v(29), v(30), v(40), v(86), v(49),
                        v(87), v(81), v(80), v(35), v(34), v(31), v(32), v(20), v(68), v(65), v(67), v(66), v(92),
                        v(93), v(82), v(98), v(101), v(99), v(96));
        return true;
    }
    case 5:
        IVTAGH3KT_VIEW5(&r.width, &r.font, &r.origin, v(33), v(17), v(43), v(44), v(46), v(45), v(15), v(60), v(77),
                        v(36), v(88), v(61), v(62), v(28), v(27), v(18), v(19), v(83), v(39), v(48), v(37), v(89),
                        v(47), v(41), v(42), v(38), v(51), v(52), v(29), v(30), v(40), v(86), v(49), v(87), v(54),
                        v(53), v(55), v(22), v(26), v(23), v(25), v(24), v(82), v(98), v(101), v(99));
        return true;
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ta

void IVTAGH3KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH3KT", control, values, texts, status, nullptr, tivrend::ta::boltedUnitDispatch);
}
