// IVTAGH6KT1: the root of the ribbed gear unit with the flange hub. It draws with the second forms
// of IVTAGH1KT1's side bodies, the end piece in front of them and the flange seen end-on, and with
// IVTAGH1KT1's own routines for the rest; its simplified model is IVTAGH1KT1's with the flange hub.
#include <cstdint>
#include <string>

#include "ivtagh1kt1_calls.h"
#include "ta_models.h"
#include "ta_root.h"
#include "ta_views.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ta {

int32_t gh1::FlangeHub13(RootRequest& r, std::string* missing) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    // The shaft cylinder and the bolt holes are thicker than the file's thinnest solid, and the
    // holes lie inside the flange; otherwise the cylinder or the flange was not built.
    const char* model = "IVTAGH6KT1_SOLID13_PART1";
    const std::string length = "length V(14) + V(58)";
    RequireThickness(model, "the shaft piece's diameter V(16)", r.V(16), length, r.V(14) + r.V(58));
    RequireThickness(model, "the bolt holes' diameter V(94)", r.V(94), length, r.V(14) + r.V(58));
    // A hole across the rim is cut out of the flange as a notch.
    if (!(r.V(93) < r.V(33)))
        Refuse(model, "the bolt holes on the circle V(93) = " + Num(r.V(93)) +
                          " must be centred inside the flange of diameter V(33) = " + Num(r.V(33)));
    return IVTAGH6KT1_SOLID13_PART1(v(33), v(14), v(64), v(29), v(72), v(30), v(93), v(16), v(96), v(94), v(97),
                                    missing);
}

void IVTAGH6KT1_VIEW13(int32_t* origin, RootRequest& r) { gh1::Model13(origin, r, gh1::FlangeHub13); }

namespace {

bool flangeHubUnitDispatch(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    int32_t* w = &r.width;
    int32_t* f = &r.font;
    int32_t* o = &r.origin;
    auto endPieces = [&] {
        IVTAGH6KT1_VIEW236(w, f, o, v(16), v(97));
        gh1::View236(r);
    };
    gh1::RequireViewValues(r);
    // The views of a hub without its rib plates leave them out, as the models do.
    const gh1::ViewsWithoutRibPlates noPlates(r);
    switch (r.view) {
    case 1: {
        int32_t origin3d = Origin3d();
        if (r.mode == 1)
            IVTAGH6KT1_VIEW11(&origin3d, r);
        else
            IVTAGH6KT1_VIEW13(&origin3d, r);
        return true;
    }
    case 2:
        IVTAGH6KT1_VIEW2(w, f, o, v(33), v(14), v(12), v(18), v(19), v(58), v(23), v(26), v(17), v(47), v(64), v(65),
                         v(29), v(70), v(69), v(67), v(60), v(62), v(59), v(68), v(57), v(79), v(25), v(81), v(31),
                         v(32), v(35), v(34), v(56), v(54), v(71), v(55), v(38), v(80), v(41), v(43), v(63), v(61),
                         v(52), v(46), v(13), v(11), v(21), v(72), v(97));
        endPieces();
        return true;
    case 3:
        IVTAGH6KT1_VIEW3(w, f, o, v(33), v(72), v(14), v(64), v(29), v(97), v(15), v(22), v(58), v(81), v(83), v(24),
                         v(36), v(37), v(60), v(59), v(27), v(70), v(69), v(67), v(20), v(66));
        endPieces();
        r.nextViewValue();
        gh1::View3Sil(r);
        return true;
    case 4:
        gh1::View4(r);
        IVTAGH6KT1_VIEW4(w, f, o, v(33), v(29), v(30), v(16), v(93), v(94), v(95), v(96));
        r.nextViewValue();
        gh1::View4Sil(r);
        return true;
    case 5: gh1::View5(r); return true;
    case 6: {
        const gh1::SideView6WithoutPlug plug(!gh1::SecondPlugApart(r).empty());
        IVTAGH6KT1_VIEW6(w, f, o, v(33), v(72), v(14), v(64), v(29), v(97), v(15), v(22), v(58), v(81), v(83), v(24),
                         v(65), v(76), v(45), v(44), v(78), v(85), v(84), v(88));
        endPieces();
        return true;
    }
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ta

void IVTAGH6KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH6KT1", control, values, texts, status, nullptr, tivrend::ta::flangeHubUnitDispatch);
}
