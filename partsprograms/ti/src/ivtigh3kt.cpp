// IVTIGH3KT: the root of the gear unit with the square housing plate, the drum and the tapered
// end plate. It takes the view code whole (11, 13 the models; 21, 31, 41, 51, 61, 71 the views),
// writes its records first and draws only for the installation state "Z1" (else status 1) and the
// representation "S" (else status 2). The root leaves the hidden-line mode and the view value to
// the views. VARIANT, the first 7 characters of PartTexts(124), adds the foot holes when it is
// exactly "5, 6, 8".
#include <cstdint>
#include <string>
#include <string_view>

#include "draw2d.h"
#include "ivtigh3kt_views.h"
#include "ti_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

[[noreturn]] void notYet(const char* routine, const char* what) {
    Refuse(routine, std::string(what) + " of IVTIGH3KT is not built yet");
}

bool dispatch(RootRequest& r) {
    if (ShortText(r, 1, 2) != "Z1") {
        r.refusal = 1;
        return true;
    }
    if (ShortText(r, 3, 1) != "S") {
        r.refusal = 2;
        return true;
    }
    switch (r.code) {
    case 11: notYet("IVTIGH3KT_VIEW11", "the coloured model");
    case 13: notYet("IVTIGH3KT_VIEW13", "the simplified model");
    case 21: notYet("IVTIGH3KT_VIEW2", "view 2");
    case 31: notYet("IVTIGH3KT_VIEW3", "view 3");
    case 41: {
        int32_t p41 = draw2d::at(r.origin, -r.V(27) / 2, 0);
        auto v = [&r](int32_t k) { return r.v.at(k); };
        IVTIGH3KT_VIEW4(&r.width, &r.font, &p41, v(11), v(13), v(12), v(15), v(16), v(28), v(95), v(14), v(109), v(108),
                        v(103), v(107), v(74), v(67), v(66), v(65), v(101), v(117), v(71), v(77), v(72), v(61), v(62),
                        v(60), v(31), v(32), v(106), v(48), v(27), v(97), v(69), v(70), v(118), v(68), v(110), v(116),
                        v(111), v(115), v(114), v(112), v(113), v(73), v(75), v(76));
        return true;
    }
    case 51: {
        int32_t p51 = draw2d::at(r.origin, r.V(27) / 2, 0);
        auto v = [&r](int32_t k) { return r.v.at(k); };
        IVTIGH3KT_VIEW5(&r.width, &r.font, &p51, v(11), v(13), v(12), v(15), v(16), v(28), v(95), v(14), v(109), v(108),
                        v(107));
        return true;
    }
    case 61: notYet("IVTIGH3KT_VIEW6", "view 6");
    case 71: notYet("IVTIGH3KT_VIEW7", "view 7");
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ti

void IVTIGH3KT(TIVREND_FAMILY_ROOT_ARGS) {
    (void)textLength;
    tivrend::ti::RunTiRoot("IVTIGH3KT", control, values, texts, status, nullptr, tivrend::ti::dispatch);
}
