// IVDMGH4KT in 3D: the driver of modes 1 and 2, the housing model and the simplified model.
#include <string>

#include "dm_motor3d.h"
#include "dm_word_mark.h"
#include "ivdmgh1kt.h"
#include "ivdmgh3kt.h"
#include "ivdmgh4kt.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::dm {

namespace b3 = tivrend::build3d;

// Builds the housing first, then sets lid and word mark on the box: centred along the axis at xb +
// w/2, at height H - D/2 above it. With xb = 20 and w = 60 the lid's centre is at x = 50.
void IVDMGH4KT_VIEW11(int32_t* origin, double* L, double* b, double* w, double* xb, double* D, double* H, double* la,
                      double* lb, double* lc, double* ld, double* h1, double* h0, double* r2, double* r1, double* e,
                      double* hm, int32_t* mode) {
    OpenSet("IVDMGH4KT");
    int32_t o1 = b3::at(*origin, {0, 0, 0});
    const std::string style = StyleText("solid_surface_DeepSkyBlue4", 40);
    int32_t housing = IVDMGH4KT_SOLID11(&o1, L, b, w, xb, D, H, style.c_str());
    auto [lid, word] =
        LidAndWordMark(*origin, *xb + *w / 2, *H - *D / 2, *la, *lb, *lc, *ld, *h1, *h0, *r2, *r1, *e, *hm, *mode, 17);
    // The three are fixed together at the end, so a PartFault thrown while the housing is built
    // leaves none of them fixed.
    FixAndClose({housing, lid, word});
}

int32_t IVDMGH4KT_SOLID11(int32_t* origin, double* L, double* b, double* w, double* xb, double* D, double* H,
                          const char* style) {
    const int32_t o = *origin;
    int32_t axis = b3::axis(o, {1, 0, 0}), cad = 0;
    // Exactly 40 characters are read, with no stop at a terminator, so the caller's buffer must
    // hold at least that many.
    b3::surfaceStyle(std::string(style, 40));
    double radius = *D / 2, length = *L;
    int32_t cylinder = CYL_GEN(&radius, &length, &axis, &cad);
    // H counts from the housing's far side, but the points start at the axis: D = 100 and H = 130
    // put the box top at 80.
    const double top = *H - *D / 2;
    // The box starts at the axis plane, not on the circumference, so its foot lies inside the
    // cylinder and no gap opens under its sides.
    int32_t face = b3::polygonSurface({b3::at(o, {*xb, *b / 2, 0}), b3::at(o, {*xb, *b / 2, top}),
                                       b3::at(o, {*xb, -*b / 2, top}), b3::at(o, {*xb, -*b / 2, 0})});
    int32_t box = b3::extrude(face, {1, 0, 0}, *w);
    std::string missing;
    int32_t group = b3::gatherBuilt("IVDMGH4KT_SOLID11", {{"housing", cylinder}, {"box", box}}, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

void IVDMGH4KT_SOLID13(double* L, double* D, double* H, double* w, double* xb, double* la, double* lb, double* h0,
                       double* lc, double* ld, double* h1) {
    // The circle must lie across the x axis, because the extrusion below runs along x.
    Placement along({0, 1, 0}, {1, 0, 0}, {0, 0, 0});
    int32_t centre = along.point({0, 0, 0}), onAxis = along.point({0, 0, 1}), towards = along.point({1, 0, 0});
    int32_t cad = 0;
    int32_t placement = A2P_3_PNT(&centre, &onAxis, &towards, &cad);
    int32_t circle = b3::circle(*D / 2, placement, 1);
    int32_t face = b3::surface(b3::contour({circle}));
    b3::surfaceStyle(StyleText("solid_surface_DeepSkyBlue4", 35));
    FixOne(b3::extrude(face, {1, 0, 0}, *L));
    FixOne(SimplifiedBox(*D, *H, *w, *xb, *D));
    // Height comes before the position along the axis here, the reverse of LidAndWordMark.
    auto [base, top] = SimplifiedLid(*H - *D / 2, *xb + *w / 2, *la, *lb, *h0, *lc, *ld, *h1);
    FixOne(base);
    FixOne(top);
    CLEAR_TDB();
}

}  // namespace tivrend::dm
