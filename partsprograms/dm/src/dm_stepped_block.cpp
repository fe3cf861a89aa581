// The stepped block of the box-shaped motor parts: base block, top block and the shoulder swept
// along the top block's foot.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "build3d.h"
#include "dm_motor3d.h"
#include "dm_word_mark.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::dm {

SteppedBlockSizes ConsecutiveBlockSizes(const Values& v, int32_t k) {
    auto at = [&](int32_t i) { return SteppedBlockSize{"V(" + std::to_string(k + i) + ")", v(k + i)}; };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
}

namespace {
std::string blockSizeNamed(const SteppedBlockSize& z) { return z.name + " = " + Num(z.value); }

// The stepped block's solids in one group, the base block first unless it was left out.
int32_t gatherBlock(std::vector<build3d::Built> solids, int32_t baseBlock, bool noBase) {
    if (!noBase) solids.insert(solids.begin(), {"base block", baseBlock});
    std::string missing;
    const int32_t group = build3d::gatherBuilt("IVDMKLKKT_SOLID1_PART1", solids, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}
}  // namespace

void CheckSteppedBlockOrder(const char* routine, const SteppedBlockSizes& s) {
    if (!(s.d.value > s.a.value)) return;
    const double overhang = s.d.value - s.a.value, coreWidth = s.c.value - overhang,
                 least = 2 * s.r2.value + kKernelTolerance;
    if (!(s.a.value > least && coreWidth > least))
        Refuse(routine, "the top block's length " + blockSizeNamed(s.d) + " overhangs the base block's length " +
                            blockSizeNamed(s.a) + ": the core it stands on, as long as the base block and " +
                            Num(coreWidth) + " wide (the top block's width " + blockSizeNamed(s.c) +
                            " less the overhang), must be longer and wider than twice its corner radius " +
                            blockSizeNamed(s.r2));
}

void CheckSteppedBlock(const char* routine, const SteppedBlockSizes& s, bool heights) {
    CheckSteppedBlockOrder(routine, s);
    for (auto [block, length, width, radius] :
         {std::tuple{"base block", &s.a, &s.b, &s.r1}, {"top block", &s.d, &s.c, &s.r2}})
        if (!(length->value > 2 * radius->value + kKernelTolerance &&
              width->value > 2 * radius->value + kKernelTolerance))
            Refuse(routine, std::string("the ") + block + "'s length " + blockSizeNamed(*length) + " and width " +
                                blockSizeNamed(*width) + " must be above twice its corner radius " +
                                blockSizeNamed(*radius));
    if (!heights) return;
    // A difference of values carries their rounding: twice the tolerance keeps a height of 0.001 out.
    RequireAbove(routine, "the base block's height " + s.h0.name, s.h0.value, 2 * kKernelTolerance);
    CheckSteppedBlockTop(routine, s);
}

void CheckSteppedBlockTop(const char* routine, const SteppedBlockSizes& s) {
    if (!(s.h1.value - s.h0.value > 2 * kKernelTolerance))
        Refuse(routine, "the top block's top " + blockSizeNamed(s.h1) + " must lie above the base block's height " +
                            blockSizeNamed(s.h0));
}

int32_t IVDMKLKKT_SOLID1_PART1(int32_t* base, double* a, double* b, double* c, double* d, double* h1, double* h0,
                               double* r2, double* r1, const char* style, const SteppedBlockSizes* names) {
    namespace b3 = tivrend::build3d;
    const int32_t p = *base;
    const double A = *a, B = *b, C = *c, D = *d, H1 = *h1, H0 = *h0, R2 = *r2, R1 = *r1;
    int32_t cad = 0;
    // A base block of no height (within the kernel's tolerance, where the caller's rules let it) is
    // left out by name: the shoulder and the top block then start at the base.
    const bool noBase = !(H0 > 2 * kKernelTolerance);
    int32_t baseFace = noBase ? 0 : RoundedRectangle(p, 0, A / 2, B / 2, 0, R1);
    int32_t up = b3::direction({0, 0, 1});
    b3::surfaceStyle(std::string(style, 40));
    double height = noBase ? 0 : H0;
    const int32_t baseBlock =
        noBase ? b3::optionalPiece("the stepped block's base block",
                                   "its height " + (names ? blockSizeNamed(names->h0) : "h0 = " + Num(H0)) +
                                       " is within the kernel's tolerance",
                                   [] { return 0; })
               : SLD_EXTRUSION(&baseFace, &up, &height, &cad);
    const double foot = height;
    // A top block longer than the base block stands on its core, as long as the base block; the
    // overhang rises from the core's foot out to the top block's edge.
    const bool overhang = D > A + kKernelTolerance, flush = !overhang && !(A > D + kKernelTolerance);
    const double coreLength = overhang ? A : D, coreWidth = overhang ? C - (D - A) : C;
    int32_t topFace = RoundedRectangle(p, 0, coreLength / 2, coreWidth / 2, foot, R2);
    height = H1 - foot;
    int32_t topBlock = SLD_EXTRUSION(&topFace, &up, &height, &cad);
    if (flush) {
        b3::optionalPiece("the stepped block's shoulder",
                          "the top block's length " + (names ? blockSizeNamed(names->d) : "d = " + Num(D)) +
                              " is the base block's length " + (names ? blockSizeNamed(names->a) : "a = " + Num(A)),
                          [] { return 0; });
        return gatherBlock({{"top block", topBlock}}, baseBlock, noBase);
    }
    int32_t shoulder = SweptShoulder(p, 0, coreLength / 2, coreWidth / 2, foot, H1, std::fabs(A - D) / 2, R2, overhang);
    return gatherBlock({{"top block", topBlock}, {"shoulder", shoulder}}, baseBlock, noBase);
}

}  // namespace tivrend::dm
