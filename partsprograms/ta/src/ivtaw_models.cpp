// The hollow-shaft models of IVTAW4KT and IVTAW5KT: bodies about the line through the reference
// point along x, their profiles in the plane z = 0 with y as the radius.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "ta_root.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

// The lines joining the points one after the other and the last back to the first, in a group.
int32_t closedProfile(const std::vector<int32_t>& pts) { return build3d::polygonGroup(pts); }

}  // namespace

int32_t IVTAW4KT_SOLID1(int32_t* point, double* L, double* B, double* F, double* Db, double* E, double* D, double* X1,
                        double* D1, double* alpha, double* C, double* shift, const char* style, int32_t styleLength,
                        std::string* missing) {
    const char* model = "IVTAW4KT_SOLID1";
    // The shift V(28) places nothing here: the caller's point stands at -V(28) already; the rules
    // read it for the model's largest coordinate.
    const Values values{{13, L},  {16, B},  {17, F},     {18, Db}, {19, E},    {20, D},
                        {24, X1}, {25, D1}, {26, alpha}, {27, C},  {28, shift}};
    RequireW4Shaft(model, values, 1);
    // A keyway whose corners pass the core's side cuts into the rings about it too: the core is
    // then bored plain, and the keyway cut out of it and of those rings over the whole length.
    const bool keyed = W4KeywayCuts(*B, *F, *Db), intoRings = keyed && W4KeywayPastCore(values);
    // The end faces inside the chamfers.
    const double r0 = 0.5 * *D - tanDeg(*alpha) * *C;

    int32_t r = build3d::at(*point, {0, 0, 0});
    // 1. The ring about the core: its inner radius r0, chamfered ends and the reduced section from
    // X1 to L - E. A reduced section that reaches the end faces' radius (ends without chamfer
    // among them) takes the core down to it, and the ring falls into a ring at each end.
    const double h = 0.5 * *D, h1 = *X1 < *L - *E ? 0.5 * *D1 : h, rc = W4CoreRadius(values);
    std::vector<build3d::Built> rings;
    std::vector<double> inner;  // each ring's inner radius
    auto ring = [&](const char* name, const std::vector<std::array<double, 2>>& outline) {
        double least = h;
        for (const auto& corner : outline) least = std::min(least, corner[1]);
        inner.push_back(least);
        std::vector<int32_t> pts;
        for (size_t i = 0; i < outline.size(); ++i)
            if (outline[i] != outline[(i + 1) % outline.size()])
                pts.push_back(build3d::at(r, {outline[i][0], outline[i][1], 0}));
        rings.push_back({name, build3d::surface(build3d::contour({closedProfile(pts)}))});
    };
    if (rc < std::min(r0, h1)) {
        // A core taken down inside the keyway's bottom: one ring from it out, with the end faces.
        ring("ring", {{0, rc},
                      {*L, rc},
                      {*L, r0},
                      {*L - *C, h},
                      {*L - *E, h},
                      {*L - *E, h1},
                      {*X1, h1},
                      {*X1, h},
                      {*C, h},
                      {0, r0}});
    } else if (h1 <= r0) {
        if (rc < h) {
            ring("first end's ring", {{0, rc}, {*X1, rc}, {*X1, h}, {*C, h}, {0, r0}});
            ring("second end's ring", {{*L, rc}, {*L, r0}, {*L - *C, h}, {*L - *E, h}, {*L - *E, rc}});
        }
    } else if (r0 < h) {
        ring("ring", {{0, r0}, {*L, r0}, {*L - *C, h}, {*L - *E, h}, {*L - *E, h1}, {*X1, h1}, {*X1, h}, {*C, h}});
    } else if (h < h1) {
        ring("reduced section's ring", {{*X1, h}, {*L - *E, h}, {*L - *E, h1}, {*X1, h1}});
    }
    // 2. The core's circle in the plane x = 0.
    int32_t pl = build3d::placement(r, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    int32_t core = build3d::circle(rc, pl, 0);
    // 3. The keyed bore: the keyway's sides from z = 0 to its bottom, cut by the bore circle; a
    // keyway of width 0 is none, and one inside the bore cuts nothing: the bore a plain circle.
    int32_t cad = 0, hole = 0;
    if (!keyed || intoRings) {
        hole = build3d::circle(0.5 * *Db, pl, 0);
    } else {
        const double b = 0.5 * *B, bottom = -(*F - 0.5 * *Db);
        int32_t k1 = build3d::at(r, {0, b, 0}), k2 = build3d::at(r, {0, b, bottom}), k3 = build3d::at(r, {0, -b, 0}),
                k4 = build3d::at(r, {0, -b, bottom});
        int32_t side1 = build3d::line(k1, k2), side2 = build3d::line(k3, k4);
        int32_t bore = build3d::circle(0.5 * *Db, pl, 0);
        int32_t j1 = PNT_INTERSECTION_2_ENT(&side1, &bore, &cad), j2 = PNT_INTERSECTION_2_ENT(&side2, &bore, &cad);
        hole = build3d::openGroup();
        build3d::arc(0.5 * *Db, j2, j1, pl, 0);
        build3d::line(j1, k2);
        build3d::line(k2, k4);
        build3d::line(k4, j2);
        build3d::closeGroup();
    }
    // 4. The core's face with the keyed bore as its hole.
    int32_t coreFace = build3d::surface(build3d::contour({core}), {build3d::contour({hole})});
    // 5, 6. The rings revolved about the axis, the core extruded over the length.
    int32_t dir = build3d::direction({1, 0, 0});
    int32_t axis = A1P_GEN(&r, &dir, &cad);
    // The keyway's cutter: its section from the axis plane to its bottom, from before the first
    // end to past the second.
    const double b = 0.5 * *B, bottom = -(*F - 0.5 * *Db), corner = std::hypot(b, bottom);
    auto keywayCut = [&](int32_t solid) {
        int32_t section = build3d::polygonSurface({build3d::at(r, {-1, b, 0}), build3d::at(r, {-1, b, bottom}),
                                                   build3d::at(r, {-1, -b, bottom}), build3d::at(r, {-1, -b, 0})});
        double run = *L + 2;
        int32_t cutter = SLD_EXTRUSION(&section, &dir, &run, &cad);
        setStyle(style, styleLength, true);
        return solid != 0 && cutter != 0 ? DIFFERENCE_SLD(&solid, &cutter, &cad) : 0;
    };
    for (size_t k = 0; k < rings.size(); ++k) {
        build3d::Built& b = rings[k];
        setStyle(style, styleLength, true);
        b.id = build3d::revolve(b.id, axis);
        if (intoRings && inner[k] < corner) b.id = keywayCut(b.id);
    }
    setStyle(style, styleLength, true);
    double length = *L;
    int32_t coreSolid = SLD_EXTRUSION(&coreFace, &dir, &length, &cad);
    if (intoRings) coreSolid = keywayCut(coreSolid);
    rings.push_back({"keyed core", coreSolid});
    return gatherBuilt(model, rings, missing);
}

int32_t IVTAW5KT_SOLID1(int32_t* point, double* b1, double* b2, double* b3, double* b4, double* b5, double* b6,
                        double* b7, double* b8, double* b9, double* b10, double* b11, double* b12, double* b13,
                        double* b14, double* b15, double* b16, double* b17, double* b18, double* b19, double* b20,
                        double* b21, double* b22, const char* style, int32_t styleLength, std::string* missing) {
    const char* model = "IVTAW5KT_SOLID1";
    RequireW5Shaft(model, Values{{11, b1},  {12, b2},  {13, b3},  {14, b4},  {15, b5},  {16, b6},  {17, b7},  {18, b8},
                                 {19, b9},  {20, b10}, {21, b11}, {22, b12}, {23, b13}, {24, b14}, {25, b15}, {26, b16},
                                 {27, b17}, {28, b18}, {29, b19}, {30, b20}, {31, b21}, {32, b22}},
                   1, true);
    int32_t r = build3d::at(*point, {0, 0, 0});
    const double x0 = -*b10;
    auto p = [&](double x, double y) { return build3d::at(r, {x, y, 0}); };
    // The outline from the first end face over the recess and the shoulder to the second end,
    // then the bore back to the first end.
    const int32_t w1 = p(x0, 0.5 * *b8 - *b16 * tanDeg(*b15)), w2 = p(x0 + *b16, 0.5 * *b8),
                  w3 = p(x0 + *b13, 0.5 * *b8), w4 = p(x0 + *b13, 0.5 * *b14), w5 = p(x0 + *b18 - *b7, 0.5 * *b14),
                  w6 = p(x0 + *b18 - *b7, 0.5 * *b8), w7 = p(x0 + *b18 - *b19, 0.5 * *b8),
                  w8 = p(x0 + *b18, 0.5 * *b8 - *b19 * tanDeg(*b15)), w9 = p(x0 + *b18, 0.5 * *b6),
                  w10 = p(x0 + *b3 - *b20, 0.5 * *b6), w11 = p(x0 + *b3, 0.5 * *b6 - tanDeg(*b21) * *b20),
                  w12 = p(x0 + *b3, tanDeg(*b22) * *b17 + 0.5 * *b4), w13 = p(x0 + *b3 - *b17, 0.5 * *b4),
                  w14 = p(x0 + *b3 - *b5, 0.5 * *b4), w15 = p(x0 + *b3 - *b5, 0.5 * *b9), w16 = p(x0 + *b2, 0.5 * *b9),
                  w17 = p(x0 + *b2, 0.5 * *b4), w18 = p(x0 + *b11, 0.5 * *b4),
                  w19 = p(x0, tanDeg(*b12) * *b11 + 0.5 * *b4);
    int32_t axisPoint = p(x0, 0);
    p(x0 + *b3, 0);  // the second end's axis point: made, not used
    // A recess of no length (its end on its start) is none: the outline runs on from w3.
    std::vector<int32_t> outline = {w1, w2, w3};
    if (std::fabs((x0 + *b18 - *b7) - (x0 + *b13)) > 1e-9) outline.insert(outline.end(), {w4, w5, w6});
    if (*b1 == 1.0) outline.insert(outline.end(), {w7, w8, w9});
    outline.insert(outline.end(), {w10, w11, w12, w13, w14, w15, w16, w17, w18, w19});
    int32_t face = build3d::surface(build3d::contour({closedProfile(outline)}));
    int32_t dir = build3d::direction({1, 0, 0}), cad = 0;
    int32_t axis = A1P_GEN(&axisPoint, &dir, &cad);
    setStyle(style, styleLength, true);
    int32_t body = build3d::revolve(face, axis);
    return gatherBuilt(model, {{"hollow shaft", body}}, missing);
}

}  // namespace tivrend::ta
