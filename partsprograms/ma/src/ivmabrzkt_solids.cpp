// IVMABRZKT in 3D: the driver of mode 1, the detailed model and the simplified one.
#include "dm_motor3d.h"
#include "ivmabrzkt.h"
#include "ma_shared.h"
#include "mriso13584w/entrypoints.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

// Builds the cylinder and its optional lug as solids, in a detailed and a simplified model. The
// driver opens the set, has the detailed model built at the given point, then fixes and closes the
// group it returns. The detailed model revolves two half-sections that meet at x = V11 and
// extrudes the lug, fixing nothing itself. The simplified model stands apart from the driver and
// fixes each solid as it is made.
void IVMABRZKT_VIEW11(int32_t* point, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19) {
    dm::OpenSet("IVMABRZKT");
    int32_t p2 = b3::at(*point, {0, 0, 0});
    const std::string style = DetailStyle("solid_surface_DeepSkyBlue4");
    dm::FixAndClose({IVMABRZKT_SOLID11(&p2, V11, V12, V13, V14, V15, V16, V17, V18, V19, style.c_str())});
}

int32_t IVMABRZKT_SOLID11(int32_t* base, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                          double* V17, double* V18, double* V19, const char* style) {
    // The dispatch passes 0 here for a lug buried in the cylinder, so this exact test leaves that
    // one out too.
    const bool lug = *V17 == 1.0;
    const int32_t p1 = b3::at(*base, {0, 0, 0});
    auto P = [p1](double x, double y, double z) { return b3::at(p1, {x, y, z}); };
    const double r = *V19 / 2;
    const int32_t p2 = P(0, 0, r), p3 = P(*V11, 0, r), p4 = P(*V11, 0, 0), p5 = P(*V11, 0, r), p6 = P(*V18, 0, r),
                  p7 = P(*V18, 0, 0);
    int32_t p8 = 0, p9 = 0, p10 = 0, p11 = 0;
    if (lug) {
        // The lug's top lies V19/100 above the cylinder's lowest line, so the two overlap there:
        // V19 = 100 puts it at y = -49, not -50.
        p8 = P(*V11, -r + *V19 / 100, *V15 / 2);
        p9 = P(*V11, -*V13, *V15 / 2);
        p10 = P(*V11 + *V14, -*V13, *V15 / 2);
        p11 = P(*V11 + *V16, -r + *V19 / 100, *V15 / 2);
    }
    const int32_t a = LoopGroup({p1, p2, p3, p4});
    const int32_t b = b3::openGroup();
    b3::line(p4, p5);
    const int32_t l56 = b3::line(p5, p6), l67 = b3::line(p6, p7);
    b3::line(p7, p4);
    // The dispatch has refused V11 >= V18 - V12, so the edge from p5 to p6 is longer than the
    // radius.
    b3::fillet(l56, l67, *V12);
    b3::closeGroup();
    const int32_t c = lug ? LoopGroup({p8, p9, p10, p11}) : 0;
    const int32_t sa = b3::surface(b3::contour({a})), sb = b3::surface(b3::contour({b}));
    const int32_t sc = lug ? b3::surface(b3::contour({c})) : 0;
    b3::surfaceStyle(style);
    const int32_t s1 = b3::revolve(sa, b3::axis(p1, {1, 0, 0}));
    b3::surfaceStyle(style);
    const int32_t s2 = b3::revolve(sb, b3::axis(p4, {1, 0, 0}));
    if (!lug) return b3::gather({s1, s2});
    b3::surfaceStyle(style);
    // The outline lies at z = V15/2, so extruding by V15 along -z centres the lug on the axis.
    return b3::gather({s1, s2, b3::extrude(sc, {0, 0, -1}, *V15)});
}

void IVMABRZKT_SOLID13(double* LZ, double* DZ, double* XL, double* HL, double* BL, double* TL, double* WL) {
    const std::string style = SimpleStyle("solid_surface_DeepSkyBlue4");
    b3::SolidFrame cyl({0, 1, 0}, {1, 0, 0}, {0, 0, 0});
    const int32_t disc = b3::surface(b3::contour({cyl.circle(*DZ, 0, 0)}));
    b3::surfaceStyle(style);
    dm::FixOne(b3::extrude(disc, cyl.normal(1), *LZ));
    if (*HL != 0) {
        b3::SolidFrame plate({1, 0, 0}, {0, 0, 1}, {0, 0, -*TL / 2});
        // With DZ = 100 and HL = 70 the top edge lies at y = -30, inside the cylinder; the far
        // side drops to y = -50 at e2, then slants to e5 at y = -70.
        const int32_t e1 = plate.point(*XL + *WL, *HL - *DZ), e2 = plate.point(*XL + *WL, -*DZ / 2),
                      e3 = plate.point(*XL, *HL - *DZ), e4 = plate.point(*XL, -*HL), e5 = plate.point(*XL + *BL, -*HL);
        const int32_t s = b3::surface(
            b3::contour({b3::line(e3, e1), b3::line(e1, e2), b3::line(e4, e3), b3::line(e5, e4), b3::line(e2, e5)}));
        b3::surfaceStyle(style);
        dm::FixOne(b3::extrude(s, plate.normal(1), *TL));
    }
    CLEAR_TDB();
}

}  // namespace tivrend::ma
