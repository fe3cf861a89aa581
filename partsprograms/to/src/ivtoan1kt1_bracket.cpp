// The bracket beside the IVTOAN1KT1 detailed model: a block from x = -a5 to 0 whose four end-face
// edges are bevelled by c, built of edge bars, plates, chamfer prisms and corner blocks around a
// core with a bore, and the cylinder standing in the bore.
#include <cmath>
#include <string>

#include "to_construction.h"
#include "to_models.h"

namespace tivrend::to {

// Composes a bevelled block with a cylinder in its bore from plain extrusions, all placed relative
// to P. Points give flat profiles, profiles give solids, and half turns about the x axis through P
// supply the opposite parts. Corner blocks are turned into place inside an open group, so that one
// copy carries both. Originals and copies are gathered under names at the end, and that result is
// returned.
int32_t IVTOAN1KT1_SOLID11_PART1(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                 double* a8, double* a9, double* a10, const char* style, int32_t styleLength,
                                 std::string* missing) {
    const RelativeModel m(*P);
    // k is the slant of a bevel c by c: for c = 5 it is about 7.07, and a side that long, turned
    // by 45 degrees, spans 5 each way. The corner profiles therefore measure k along one side.
    const double c = *a10, h = *a2 / 2, k = std::sqrt(2 * c * c);
    // 1. Points.
    const int32_t Q1 = m.point(0, *a4, h - c), Q2 = m.point(c - *a5, *a4, h - c), Q3 = m.point(-*a5, *a4 - c, h - c),
                  Q7 = m.point(c - *a5, *a4 - c, h), Q8 = m.point(c - *a5, *a4 - c, h - c), Q9 = m.point(0, *a4, h),
                  Q10 = m.point(c - *a5, *a4, h), Q12 = m.point(c - *a5, *a4 - c, h - k),
                  Q13 = m.point(c - *a5, *a4 - k, h - c), Q14 = m.point(c - *a5, *a4, -h),
                  Q15 = m.point(c - *a5, *a4 - c, -h), Q16 = m.point(c - *a5, *a4 - c, k - h),
                  Q17 = m.point(c - *a5, *a4, c - h), Q18 = m.point(c - *a5, *a4 - k, c - h),
                  Q19 = m.point(0, *a4 - c, h - c), Q20 = m.point(-*a5, c - *a4, h - c),
                  Q21 = m.point(-*a5, c - *a4, c - h), Q22 = m.point(-*a5, *a4 - c, c - h);
    // 2. The bore and the cylinder in the end face.
    const Vec b{-*a5, -*a7, -*a9};
    // Both circles share the centre b, which leaves a gap of (a8 - a6) / 2 all round. The bore has
    // to stay inside the core's outline, which reaches a4 - c in y and h - c in z.
    const int32_t bore = m.circle(b, {1, 0, 0}, {0, 0, 1}, *a8 / 2),
                  cylinder = m.circle(b, {1, 0, 0}, {0, 0, 1}, *a6 / 2);
    // 3. Profiles.
    const int32_t F1 = RelativeModel::loopArea({Q1, Q2, Q3, Q19}), F2 = RelativeModel::loopArea({Q3, Q7, Q8}),
                  F3 = RelativeModel::loopArea({Q1, Q2, Q10, Q9}), F4 = RelativeModel::loopArea({Q12, Q10, Q7}),
                  F5 = RelativeModel::loopArea({Q2, Q10, Q13}), F6 = RelativeModel::loopArea({Q14, Q15, Q16}),
                  F7 = RelativeModel::loopArea({Q14, Q17, Q18}),
                  F8 = RelativeModel::loopArea({Q3, Q20, Q21, Q22}, {bore}), F9 = circleArea(cylinder);
    const int32_t dZn = build3d::direction({0, 0, -1}), dYn = build3d::direction({0, -1, 0}),
                  dX = build3d::direction({1, 0, 0});
    // 4, 5. The solids in the style received; the lower blocks are half-turned copies about the x
    // axis through P.
    setStyle(style, styleLength);
    auto halfTurned = [&](int32_t id) { return build3d::rotated(id, *P, 0, 180, 0); };
    // With a2 = 100 and c = 5 the bar runs from z = 45 to -45; being symmetric in z, its half turn
    // changes only the y side.
    const int32_t bar = extrudeAlong(F1, dZn, *a2 - 2 * c), barCopy = halfTurned(bar);
    const int32_t prism = extrudeAlong(F2, dYn, *a3 + *a4 - 2 * c), prismCopy = halfTurned(prism);
    const int32_t plate = extrudeAlong(F3, dYn, *a3 + *a4), plateCopy = halfTurned(plate);
    const int32_t GA = build3d::openGroup();
    const int32_t corner7 = extrudeAlong(F4, dX, k);
    // The turn about Q10 swings the side Q7 to Q12 onto the bevel, from x = c - a5, z = h to x =
    // -a5, z = h - c.
    build3d::rotate(corner7, Q10, 0, 0, 45);
    const int32_t corner8 = extrudeAlong(F5, dX, k);
    build3d::rotate(corner8, Q10, -45, 0, 0);
    build3d::closeGroup();
    // The half turn takes the corner at +y, +z to the one at -y, -z, so the other diagonal needs
    // its own pair, GB.
    const int32_t copyA = halfTurned(GA);
    const int32_t GB = build3d::openGroup();
    const int32_t corner10 = extrudeAlong(F6, dX, k);
    build3d::rotate(corner10, Q14, 0, 0, -45);
    const int32_t corner11 = extrudeAlong(F7, dX, k);
    build3d::rotate(corner11, Q14, -45, 0, 0);
    build3d::closeGroup();
    const int32_t copyB = halfTurned(GB);
    // Core and cylinder both run the full depth a5 and end flush at x = 0.
    const int32_t core = extrudeAlong(F8, dX, *a5), pin = extrudeAlong(F9, dX, *a5);
    // Corner originals are listed singly, their copies by group, since each copy has one id for
    // two blocks.
    return build3d::gatherBuilt("IVTOAN1KT1_SOLID11_PART1",
                                {{"upper edge bar", bar},
                                 {"lower edge bar", barCopy},
                                 {"upper chamfer prism", prism},
                                 {"lower chamfer prism", prismCopy},
                                 {"upper plate", plate},
                                 {"lower plate", plateCopy},
                                 {"upper front corner block", corner7},
                                 {"upper side corner block", corner8},
                                 {"copy of the upper corner blocks", copyA},
                                 {"lower front corner block", corner10},
                                 {"lower side corner block", corner11},
                                 {"copy of the lower corner blocks", copyB},
                                 {"core", core},
                                 {"cylinder", pin}},
                                missing);
}

}  // namespace tivrend::to
