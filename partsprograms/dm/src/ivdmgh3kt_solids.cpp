// IVDMGH3KT in 3D: the driver of modes 1 and 2 and the simplified model, and the lid pieces the
// models of IVDMGH3KT and IVDMGH4KT share.
#include <string>

#include "dm_motor3d.h"
#include "dm_word_mark.h"
#include "ivdmgh1kt.h"
#include "ivdmgh3kt.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::dm {

namespace b3 = tivrend::build3d;

// Heights count from the box top, so the mark stands at top + h1, not at h0 + h1. The second
// number returned is 0 when the mark is left out, and callers must accept that.
std::pair<int32_t, int32_t> LidAndWordMark(int32_t origin, double xc, double top, double la, double lb, double lc,
                                           double ld, double h1, double h0, double r2, double r1, double e, double hm,
                                           int32_t mode, int32_t first) {
    int32_t lidBase = b3::at(origin, {xc, 0, top});
    int32_t markUp = b3::at(origin, {xc, e, top + h1}), markDown = b3::at(origin, {xc, -e, top + h1});
    const std::string body = StyleText("solid_surface_DeepSkyBlue4", 40);
    const std::string mark = StyleText("solid_surface_DeepSkyBlue3", 40);
    auto named = [&](int32_t k, double value) {
        return SteppedBlockSize{"V(" + std::to_string(first + k) + ")", value};
    };
    // The names let a refusal quote the family's own value numbers, so their order must follow the
    // value numbering: with first = 23, h1 is V(27) and r1 is V(30).
    const SteppedBlockSizes sizes{named(0, la), named(1, lb), named(2, lc), named(3, ld),
                                  named(4, h1), named(5, h0), named(6, r2), named(7, r1)};
    int32_t lid = IVDMKLKKT_SOLID1_PART1(&lidBase, &la, &lb, &lc, &ld, &h1, &h0, &r2, &r1, body.c_str(), &sizes);
    int32_t word = 0;
    // Testing at +e serves mode 2 as well: the top face is centred and symmetric, so the mark
    // turned by half a turn at -e fits exactly when this one does. In the message, offsets 9 and
    // 10 name e and hm, V(32) and V(33) for first = 23; offset 8 is not used here.
    if (!WordMarkOnFace(0, e, hm, ld, lc, r2)) {
        // A letter past the top part's edge would hang in the air: the lid goes without the mark.
        auto name = [&](int32_t k) { return "V(" + std::to_string(first + k) + ")"; };
        b3::optionalPiece("the word mark",
                          "its letters " + name(10) + " = " + Num(hm) + " high at " + name(9) + " = " + Num(e) +
                              " reach past the lid's top " + name(3) + " = " + Num(ld) + " x " + name(2) + " = " +
                              Num(lc) + " with corners " + name(6) + " = " + Num(r2),
                          [] { return 0; });
        return {lid, 0};
    }
    if (mode == 2) {
        word = IVDMKLKKT_SOLID11(&markDown, &hm, mark.c_str());
        // Turning about markDown itself keeps the mark's reference point at -e and only reverses
        // its direction.
        Rotate(word, markDown, 180, 0, 0);
    } else {
        word = IVDMKLKKT_SOLID11(&markUp, &hm, mark.c_str());
    }
    return {lid, word};
}

// Builds two square-cornered prisms, one on the other, and returns them ungrouped so that the
// caller can gather them with its housing. In each, la or ld runs along x and lb or lc across it.
std::pair<int32_t, int32_t> SimplifiedLid(double top, double xc, double la, double lb, double h0, double lc, double ld,
                                          double h1) {
    const std::string style = StyleText("solid_surface_DeepSkyBlue4", 35);
    const std::vector<std::pair<int, int>> sides{{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    Placement baseFace({1, 0, 0}, {0, 0, 1}, {0, 0, top});
    b3::surfaceStyle(style);
    int32_t base = Prism(
        baseFace,
        {{xc - la / 2, -lb / 2, 0}, {xc + la / 2, -lb / 2, 0}, {xc + la / 2, lb / 2, 0}, {xc - la / 2, lb / 2, 0}},
        sides, {0, 0, 1}, h0);
    Placement topFace({1, 0, 0}, {0, 0, 1}, {0, 0, top + h0});
    b3::surfaceStyle(style);
    // h1 is the total height above the box top, so only the rest is extruded: h0 = 10 and h1 = 25
    // give a part 15 high. h1 must lie above h0, or no height is left.
    int32_t upper = Prism(
        topFace,
        {{xc - ld / 2, -lc / 2, 0}, {xc + ld / 2, -lc / 2, 0}, {xc + ld / 2, lc / 2, 0}, {xc - ld / 2, lc / 2, 0}},
        sides, {0, 0, 1}, h1 - h0);
    return {base, upper};
}

// The housing comes first, so a size refused there stops the run before a lid is built. Lid and
// housing share the same origin position, which keeps the lid on the box.
void IVDMGH3KT_VIEW11(int32_t* origin, double* L, double* a, double* b, double* d, double* D, double* H, double* alpha,
                      double* beta, double* w, double* N, double* xb, double* la, double* lb, double* lc, double* ld,
                      double* h1, double* h0, double* r2, double* r1, double* e, double* hm, int32_t* mode) {
    OpenSet("IVDMGH3KT");
    int32_t o1 = b3::at(*origin, {0, 0, 0});
    const std::string style = StyleText("solid_surface_DeepSkyBlue4", 40);
    int32_t housing = IVDMGH1KT_SOLID11(&o1, L, a, b, d, D, H, alpha, beta, w, N, xb, style.c_str());
    // The lid is centred on the square box and starts at the box top as IVDMGH1KT_SOLID11 computes
    // it: xb = 20 and w = 60 give xc = 50. The 23 is the value number of la and must match the
    // dispatch.
    auto [lid, word] =
        LidAndWordMark(*origin, *xb + *w / 2, *H - *D / 2, *la, *lb, *lc, *ld, *h1, *h0, *r2, *r1, *e, *hm, *mode, 23);
    FixAndClose({housing, lid, word});
}

// Takes no rib count, because the rib zone is a filled body of revolution here, and builds no word
// mark. The rib check precedes every solid, as HousingRevolution relies on it.
void IVDMGH3KT_SOLID13(double* L, double* D, double* H, double* w, double* xb, double* la, double* lb, double* h0,
                       double* lc, double* ld, double* h1, double* a, double* b, double* d, double* alpha,
                       double* beta) {
    RefuseRibZone("IVDMGH3KT_SOLID13", *L, *a, *b, *d, *D, *alpha, *beta);
    int32_t box = SimplifiedBox(*D, *H, *w, *xb, HousingOuter(*d, *D));
    // Uses the same H - D/2 as SimplifiedBox, so the lid's base lies on the box's top face.
    // Changing one without the other would part them.
    auto [base, top] = SimplifiedLid(*H - *D / 2, *xb + *w / 2, *la, *lb, *h0, *lc, *ld, *h1);
    int32_t housing = HousingRevolution(*L, *D, *a, *b, *alpha, *beta, *d, -7, 36);
    std::string missing;
    int32_t group = b3::gatherBuilt(
        "IVDMGH3KT_SOLID13", {{"box", box}, {"lid base", base}, {"lid top", top}, {"housing", housing}}, &missing);
    // Thrown before FixOne, so a model lacking one of its four pieces is not fixed.
    if (!missing.empty()) throw PartFault(missing);
    FixOne(group);
    CLEAR_TDB();
}

}  // namespace tivrend::dm
