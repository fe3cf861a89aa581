// IVMAIGKT in 3D: the wrapper of modes 1 and 3 and the body's model.
#include <cmath>
#include <vector>

#include "dm_motor3d.h"
#include "ivmafb1kt.h"
#include "ivmaigkt.h"
#include "ma_shared.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

// Builds the 3D model from the dimensions and fixes it as one group. IVMAIGKT_SOLID1 models the
// body from x = 0 whatever the variant, so variants 3 and 4 shift it by G afterwards, while the
// hood is placed at p1 directly and the cylinder piece fills the gap from 0 to G. Each builder
// returns an entity number; the wrapper gathers these before fixing, so the pieces stay together.
void IVMAIGKT_VIEW1(double* D1, double* L1, double* L2, double* L3, double* D3, double* L4, double* DT, double* E,
                    double* ALPHA, double* HT, double* HB, double* DB, double* D4, double* D2, double* G, double* DS,
                    double* DA, double* DC, double* XA, double* RA, double* TA, double* DM, double* LA, double* H,
                    double* variant) {
    int32_t p0 = tivrend::Origin3d();
    int32_t p1 = b3::at(p0, {*G, 0, 0});
    std::vector<int32_t> list;
    if (*variant == 1.0 || *variant == 2.0) {
        list.push_back(IVMAIGKT_SOLID1(D1, L1, L2, L3, D3, L4, DT, E, ALPHA, HT, HB, DB, D4, D2, H));
    } else if (*variant == 3.0 || *variant == 4.0) {
        const int32_t body = IVMAIGKT_SOLID1(D1, L1, L2, L3, D3, L4, DT, E, ALPHA, HT, HB, DB, D4, D2, H);
        int32_t moved = body;
        double zero = 0;
        SHIFT_DISPLACEMENT_ENT(&moved, G, &zero, &zero);
        list.push_back(body);
        const std::string hood = DetailStyle("solid_surface_DeepSkyBlue4"),
                          disc = DetailStyle("solid_surface_DarkSlateGray");
        list.push_back(IVMAFB1KT_SOLID11(&p1, DA, LA, XA, RA, TA, DC, DM, hood.c_str(), disc.c_str()));
        // With G at zero or below there is no gap to fill, so the piece is left out, though the
        // body has still been shifted by G.
        if (*G > 0) list.push_back(CYL_DIAMETER_GEN(&p0, DS, G));
    }
    // Another variant builds nothing: the group stays empty.
    const int32_t group = b3::gather(list);
    if (group != 0) dm::FixOne(group);
    CLEAR_TDB();
}

int32_t IVMAIGKT_SOLID1(double* D1, double* L1, double* L2, double* L3, double* D3, double* L4, double* DT, double* E,
                        double* ALPHA, double* HT, double* HB, double* DB, double* D4, double* D2, double* H) {
    const BossTop b = BossTopSection(*HT, *HB, *H);
    // The width follows the chamfer height already cut to the section, not H: with HB = 10, HT =
    // 11 and H = 2 it is worked out for a height of 1.
    const double c = ChamferWidth("IVMAIGKT_SOLID1", b.chamfer, *ALPHA), top = b.top;
    const std::string style = SimpleStyle("solid_surface_deepskyblue4");
    struct Step {
        double x0, d, length;
    };
    // Each step starts where the one before ends: L1 = 10, L2 = 20, L3 = 5 give starts at 0, 10,
    // 30 and 35.
    const Step steps[4] = {{0, *D1, *L1}, {*L1, *D2, *L2}, {*L1 + *L2, *D3, *L3}, {*L1 + *L2 + *L3, *D4, *L4}};
    std::vector<int32_t> solids;
    for (const Step& s : steps) {
        b3::SolidFrame m({0, 1, 0}, {1, 0, 0}, {s.x0, 0, 0});
        const int32_t disc = b3::surface(b3::contour({m.circle(s.d, 0, 0)}));
        b3::surfaceStyle(style);
        solids.push_back(b3::extrude(disc, m.normal(1), s.length));
    }
    // The boss's axis stands E back from the body's far end. In this frame a point is (radius,
    // height along +y).
    b3::SolidFrame m({1, 0, 0}, {0, 0, 1}, {*L1 + *L2 + *L3 + *L4 - *E, 0, 0});
    // The profile is a half section starting on the body's axis, so the boss's foot is sunk in the
    // steps. When the chamfer takes the whole section, q7 falls on q3, and a line between them
    // would have no length.
    const int32_t q1 = m.point(0, 0), q2 = m.point(0, top), q3 = m.point(*DT / 2, *HB), q4 = m.point(*DB / 2, *HB),
                  q5 = m.point(*DT / 2 - c, top), q6 = m.point(*DB / 2, 0), q7 = m.point(*DT / 2, top - b.chamfer);
    // Without a top section the base ends flat at its shoulder; a section no higher than the
    // chamfer is the chamfer alone.
    std::vector<int32_t> sides{b3::line(q1, q2), b3::line(q6, q1)};
    // A top as wide as the base leaves no shoulder: its side runs on down the base's.
    if (b.section && BossShoulder(*DT, *DB) == 0 && !b.side)
        sides.insert(sides.end(), {b3::line(q2, q5), b3::line(q5, q4), b3::line(q4, q6)});
    else if (b.section && BossShoulder(*DT, *DB) == 0)
        sides.insert(sides.end(), {b3::line(q2, q5), b3::line(q5, q7), b3::line(q7, q6)});
    else if (!b.section)
        sides.insert(sides.end(), {b3::line(q2, q4), b3::line(q4, q6)});
    else if (!b.side)
        sides.insert(sides.end(), {b3::line(q3, q4), b3::line(q5, q3), b3::line(q2, q5), b3::line(q4, q6)});
    else
        sides.insert(sides.end(),
                     {b3::line(q3, q4), b3::line(q5, q7), b3::line(q2, q5), b3::line(q4, q6), b3::line(q7, q3)});
    const int32_t profile = b3::surface(b3::contour(sides));
    // Both points have radius 0, so 28 and 3 only set the line to revolve about and do not size
    // the boss.
    int32_t a0 = m.point(0, 28), a1 = m.point(0, 3), cad = 0;
    const int32_t axis = A1P_2_PNT(&a0, &a1, &cad);
    b3::surfaceStyle(style);
    solids.push_back(b3::revolve(profile, axis));
    return b3::gather(solids);
}

}  // namespace tivrend::ma
