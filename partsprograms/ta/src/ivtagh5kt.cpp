// IVTAGH5KT: the gear unit on IVTAGH3KT's bolted housing with a shaft leaving each shaft end.
// Views 2, 3 and 6 are IVTAGH3KT's and IVTAGH2KT's bodies between two shaft ends with their
// shafts; views 4 and 5 IVTAGH3KT's with the flange's threaded holes on their bolt circle; the
// models take the end component with the shaft on both sides and the housing's holes from V(103).
#include <cstdint>
#include <string>

#include "ivtagh2kt_calls.h"
#include "ta_root.h"
#include "ta_views.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

int32_t twoShaftUnitHousing13(RootRequest& r, std::string* missing) { return gh2::BoltedHousing13(r, 103, missing); }

}  // namespace

void IVTAGH5KT_VIEW11(int32_t* origin, RootRequest& r) {
    gh2::Model11(
        origin, r,
        {.variant = 8, .familyCode = 8, .tail = {0, 102, 103, 104, 105, 106, 0, 0}, .part1 = {98, 99, 100, 101, 102}});
}
void IVTAGH5KT_VIEW13(int32_t* origin, RootRequest& r) {
    gh2::Model13(origin, r, twoShaftUnitHousing13, gh2::ShaftEnd13, gh2::Shafts::Both);
}

namespace {

bool twoShaftUnitDispatch(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    gh2::MergeInnerHeight(r);
    gh2::MergeFlangeWidth(r);
    gh2::MergeFlangePlateStart(r);
    gh2::CheckDrawnSizes(r, true, 103, true);
    switch (r.view) {
    case 1: {
        int32_t origin3d = Origin3d();
        if (r.mode == 1)
            IVTAGH5KT_VIEW11(&origin3d, r);
        else
            IVTAGH5KT_VIEW13(&origin3d, r);
        return true;
    }
    case 2: gh2::View2(r, gh2::Shafts::Both, 103); return true;
    case 3: gh2::View3(r, gh2::Shafts::Both); return true;
    case 6: gh2::View6(r, gh2::Shafts::Both); return true;
    case 4: {
        // A first plug apart from the housing, which the models go without: the view has no head.
        const gh2::WithoutFirstPlug noPlug(!gh2::FirstPlugApart(r).empty());
        IVTAGH5KT_VIEW4(&r.width, &r.font, &r.origin, v(85), v(84), v(33), v(17), v(43), v(44), v(46), v(45), v(15),
                        v(60), v(77), v(36), v(88), v(61), v(62), v(28), v(27), v(18), v(19), v(83), v(39), v(48),
                        v(37), v(89), v(47), v(41), v(42), v(38), v(51), v(52), v(29), v(30), v(40), v(86), v(49),
                        v(87), v(81), v(80), v(35), v(34), v(31), v(32), v(20), v(68), v(65), v(67), v(66), v(92),
                        v(93), v(82), v(16), v(98), v(99), v(100), v(101), v(103), v(106), v(104), v(96));
        return true;
    }
    case 5:
        IVTAGH5KT_VIEW5(&r.width, &r.font, &r.origin, v(33), v(17), v(43), v(44), v(46), v(45), v(15), v(60), v(77),
                        v(36), v(88), v(61), v(62), v(28), v(27), v(18), v(19), v(83), v(39), v(48), v(37), v(89),
                        v(47), v(41), v(42), v(38), v(51), v(52), v(29), v(30), v(40), v(86), v(49), v(87), v(54),
                        v(53), v(55), v(22), v(26), v(23), v(25), v(24), v(82), v(16), v(98), v(99), v(100), v(101),
                        v(103), v(106), v(104));
        return true;
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ta

void IVTAGH5KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH5KT", control, values, texts, status, nullptr, tivrend::ta::twoShaftUnitDispatch);
}
