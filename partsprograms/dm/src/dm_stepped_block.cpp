// The stepped block of the box-shaped motor parts: base block, top block and the shoulder swept
// along the top block's foot.
#include <string>

#include "build3d.h"
#include "dm_motor3d.h"
#include "dm_word_mark.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::dm {

int32_t IVDMKLKKT_SOLID1_PART1(int32_t* base, double* a, double* b, double* c, double* d, double* h1, double* h0,
                               double* r2, double* r1, const char* style) {
    namespace b3 = tivrend::build3d;
    const int32_t p = *base;
    const double A = *a, B = *b, C = *c, D = *d, H1 = *h1, H0 = *h0, R2 = *r2, R1 = *r1;
    if (!(A > D))
        Refuse("IVDMKLKKT_SOLID1_PART1",
               "the base block's length a = " + Num(A) + " is not above the top block's length d = " + Num(D));
    int32_t cad = 0;
    int32_t baseFace = RoundedRectangle(p, 0, A / 2, B / 2, 0, R1);
    int32_t up = b3::direction({0, 0, 1});
    b3::surfaceStyle(std::string(style, 40));
    double height = H0;
    int32_t baseBlock = SLD_EXTRUSION(&baseFace, &up, &height, &cad);
    int32_t topFace = RoundedRectangle(p, 0, D / 2, C / 2, H0, R2);
    height = H1 - H0;
    int32_t topBlock = SLD_EXTRUSION(&topFace, &up, &height, &cad);
    int32_t shoulder = SweptShoulder(p, 0, D / 2, C / 2, H0, H1, (A - D) / 2, R2);

    std::string missing;
    int32_t group =
        b3::gatherBuilt("IVDMKLKKT_SOLID1_PART1",
                        {{"base block", baseBlock}, {"top block", topBlock}, {"shoulder", shoulder}}, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

}  // namespace tivrend::dm
