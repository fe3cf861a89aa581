// The detailed housing of IVTAGH2KT to IVTAGH5KT: the octagonal flange, the bored plate, four
// pads, two socket heads, the shaft cylinder, corner blocks, wedges, gussets, end ribs and webs,
// plate stiffeners, three cut plates, outer ribs and pad ribs of the shared housing routines,
// long blocks, a ridge bar, end lugs and web plates: 71 entities in one group. The body runs
// from x = 0 to A67 from the point, the flange on to E = A67 + A46.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ivtagh2kt_calls.h"
#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

// The least sine of the slanted gussets' and stiffeners' slant against their triangle's plane: at
// 0.0028 (the gussets) and 0.0043 (the stiffeners 33 and 35) they came out flat.
constexpr double kFlatGussetSine = 0.02;

// A2 to A91 by their argument numbers.
struct FlangeHousingValues {
    double a[92] = {};
    double operator()(int n) const { return a[n]; }
};

struct FlangeHousingStyles {
    const char* housing;
    int32_t housingLength;
    const char* screw;
    int32_t screwLength;
};

// What the model calls its components in a report of one not built, by their places 1 to 71.
std::string componentName(int k) {
    static const NamedPlaces kNames[] = {
        {1, "octagonal flange"}, {2, "bored plate"},      {6, "pad"},          {7, "first socket head"},
        {11, "corner block"},    {13, "corner wedge"},    {14, "flat gusset"}, {16, "slanted gusset"},
        {18, "long gusset"},     {21, "end rib"},         {22, "end web"},     {25, "end rib"},
        {26, "end web"},         {37, "plate stiffener"}, {38, "cut plate"},   {39, "second socket head"},
        {40, "shaft cylinder"},  {50, "outer rib"},       {52, "cut plate"},   {60, "pad rib"},
        {62, "long block"},      {63, "ridge bar"},       {67, "end lug"},     {71, "web plate"},
    };
    return placeName(kNames, k, "component");
}

class FlangeHousing {
public:
    FlangeHousing(int32_t point, const FlangeHousingValues& values, const FlangeHousingStyles& styles)
        : A(values), styles_(styles), point_(point) {}

    // The 71 components in the order of the group.
    std::vector<Built> build(bool tappedPads) {
        int32_t s[72] = {};
        frame();
        flangeAndPlate(s);
        pads(s, tappedPads);
        screwStyle();
        // The first socket head stands for the first plug: where that stands apart from the housing
        // and the end component the housing goes without it (the driver says so).
        leftOut_[7] = gh2::FirstPlugLeftOut();
        if (!leftOut_[7]) s[7] = socketHead({0.5 * A(83), A(80), -A(79)});
        blocks(s);
        gussets(s);
        endRibs(s);
        stiffeners(s);
        firstCutPlateAndScrews(s);
        outerRibs(s);
        endWebs(s);
        laterCutPlates(s);
        padRibs(s);
        blocksAndBar(s);
        endPieces(s);
        std::vector<Built> solids;
        for (int k = 1; k <= 71; ++k)
            if (!leftOut_[k]) solids.push_back({componentName(k), s[k]});
        return solids;
    }

private:
    const FlangeHousingValues& A;
    FlangeHousingStyles styles_;
    int32_t point_;
    int32_t R = 0;
    int32_t D[9] = {};
    double E = 0, L = 0;
    int32_t B2 = 0, X1 = 0, X2 = 0;
    // Components of no size the housing goes without (the driver says so): the bored plate (2)
    // spanning x from E - A58 to E - A48 where those meet, the stiffeners 34 and 36 from A57 to
    // A8 + A9 where those meet, the stiffeners 27, 28 and 37 (and 33 and 35) where they have no
    // height (or width), the end webs 22 and 26 from -A49 to A34 - A7 where those meet, the web
    // plates 68 to 71 of thickness 2 A70 - A25 where that is 0, the end ribs 19 to 21 and 23 to
    // 25 from A25/2 to A6/2 where those meet, the slanted gussets 15 and 16 where
    // they have no thickness, the cut plate 38 from A3 to A48 where those meet, the second socket
    // head 39 where the second plug stands apart from the flange end, the pads 3 to 6 and the pad
    // ribs 53 to 60 from A70 to A6/2 where those meet, and the corner blocks 8 to 11, the corner
    // wedges 12 and 13, the long gussets 17 and 18, the outer ribs 41 to 50 and the end lugs 64 to
    // 67 on walls of no thickness (A24 = A25), and the first pad row's pads 3 and 5 with the web
    // plates 70 and 71 on it where nothing holds the row to the body (gh2::FirstPadRowApart).
    bool leftOut_[72] = {};
    bool noWalls() const { return std::fabs(0.5 * A(24) - 0.5 * A(25)) < kKernelTolerance; }
    bool firstRowApart() const {
        return gh2::FirstPadRowApart(A(6), A(8) + A(9), A(17), A(24), A(25), A(46), A(48), A(50), A(51), A(52), A(67),
                                     A(70));
    }
    // The bored plate starts A58 from the far end, within the side plate, which runs from its edge
    // A3 to the bored section's start A48: a start beyond that edge (A58 past A3) would stand the
    // plate and its stiffeners out of the side plate, and the plate starts at the edge instead (at
    // the section's start, of no width, where the edge lies at or within it), its stiffeners of no
    // width.
    bool boredBeyondEdge() const { return A(58) > A(3); }
    double boredStart() const {
        if (!boredBeyondEdge()) return A(58);
        return A(3) - A(48) > kKernelTolerance ? A(3) : A(48);
    }

    int32_t p(double x, double y, double z) const { return build3d::at(R, {x, y, z}); }
    void housingStyle() const { setStyle(styles_.housing, styles_.housingLength, true); }
    void screwStyle() const { setStyle(styles_.screw, styles_.screwLength, true); }

    // The closed polygon through the corners extruded along the direction by the depth.
    static int32_t prism(const std::vector<int32_t>& corners, int32_t dir, double depth) {
        int32_t face = build3d::polygonSurface(corners);
        return SLD_EXTRUSION(&face, &dir, &depth, &cad);
    }
    // A copy moved along the direction by the distance; 0 when the kernel makes none (a distance
    // below its tolerance).
    static int32_t shifted(int32_t entity, int32_t dir, double distance) {
        return DUP_SHIFT_DIR_ENT(&entity, &dir, &distance, &cad);
    }
    static int32_t difference(int32_t solid, int32_t cutter) { return DIFFERENCE_SLD(&solid, &cutter, &cad); }

    int32_t socketHead(Vec at) const {
        int32_t s = p(at.x, at.y, at.z);
        double d = A(83), h = 0.7 * A(83), flats = 0.5 * A(83), depth = 0.15 * A(83), edge = 0.1 * A(83);
        return SLD_SOCKET_HEAD(&s, &d, &h, &flats, &depth, &edge);
    }
    // A plate at x from y = A34 - A7 to y1 between z = +-0.5 A25, its corners at y1 chamfered,
    // extruded along -x by the depth; with the hole flag 1 the shaft's hole.
    int32_t cutPlate(double x, double y1, double depth, double chamfer, int32_t holeFlag) {
        double X = x, Y0 = -A(7) + A(34), Z0 = 0.5 * A(25), Y1 = y1, Z1 = -0.5 * A(25), d = depth, c = chamfer;
        double radius = 0.5 * A(68), hy = A(72), hz = -A(73);
        return IVTAGH_SOLID_PART2(&R, &X, &Y0, &Z0, &Y1, &Z1, &d, &c, &holeFlag, &radius, &hy, &hz);
    }
    // A cutter of the cut plates in the plane y = A34 - A7 - 1, from x0 (at |z| = A38) to x1 (at
    // A29) out to 0.525 A25, on the side of the sign, extruded along +y.
    int32_t cutter(double x0, double x1, double sign, double depth) const {
        const double yc = -A(7) + A(34) - 1, zo = sign * 0.525 * A(25);
        return prism({p(x0, yc, sign * A(38)), p(x1, yc, sign * A(29)), p(x1, yc, zo), p(x0, yc, zo)}, D[8], depth);
    }

    void frame() {
        const double dy = A(19) - A(23), dz = 0.5 * A(25) - 0.5 * A(27);
        const Vec dirs[9] = {{0, 0, 0}, {1, 0, 0},    {0, -1, 0},  {0, 0, -1}, {-1, 0, 0},
                             {0, 0, 1}, {0, dy, -dz}, {0, dy, dz}, {0, 1, 0}};
        for (int k = 1; k <= 8; ++k) D[k] = build3d::direction(dirs[k]);
        R = build3d::at(point_, {0, 0, 0});
        E = A(67) + A(46);
        L = std::sqrt(dy * dy + dz * dz);
    }

    // 1, 2. The octagonal flange beyond the body's end; the bored plate with its hole.
    void flangeAndPlate(int32_t* s) {
        const double x = A(67), y0 = A(8) - A(16), m = 0.5 * A(13), f = 0.5 * A(15);
        p(x, A(8), 0);
        housingStyle();
        std::vector<int32_t> corners{p(x, y0, 0.5 * A(14)),          p(x, y0 + m - f, 0.5 * A(12)),
                                     p(x, y0 + m + f, 0.5 * A(12)),  p(x, y0 + A(13), 0.5 * A(14)),
                                     p(x, y0 + A(13), -0.5 * A(14)), p(x, y0 + m + f, -0.5 * A(12)),
                                     p(x, y0 + m - f, -0.5 * A(12)), p(x, y0, -0.5 * A(14))};
        // The flange stands on the outer section's tip A8 + A9 (the main sets start it there) or
        // against the ridge bar's end, from A30 - A51 up to A30: with its foot A8 - A16 above the
        // tip and clear of the bar its end faces run straight on down to the tip, so that it does
        // not hang in the air beside the section.
        const double tip = A(8) + A(9);
        const bool onBar = y0 < A(30) && y0 + A(13) > A(30) - A(51);
        if (tip < y0 - kKernelTolerance && !onBar) {
            corners.insert(corners.begin(), p(x, tip, 0.5 * A(14)));
            corners.push_back(p(x, tip, -0.5 * A(14)));
        }
        s[1] = prism(corners, D[1], A(46));
        // It rises to the side plate's step A55, to the plate's top A8 + A9 where the step lies at
        // or above it (a plate without its corner cut).
        const double z = 0.5 * A(10), x0 = E - boredStart(), x1 = E - A(48), y0p = -A(7) + A(19),
                     y1p = std::min(A(55), A(8) + A(9));
        B2 = p(x0, y1p, z);
        leftOut_[2] = std::fabs(x1 - x0) < kKernelTolerance;
        if (leftOut_[2]) return;
        int32_t outline = build3d::polygonGroup({p(x0, y0p, z), B2, p(x1, y1p, z), p(x1, y0p, z)});
        // The hole (A11 across; 0: none) is bored only where it lies inside the plate: the values
        // place it apart from the plate's edges, and one beside the plate or across its edge would
        // make no face.
        const build3d::Planar centre{E - A(3) + A(4), A(2)};
        std::vector<int32_t> holes;
        if (A(11) > 0 && build3d::circleInside({{x0, y0p}, {x0, y1p}, {x1, y1p}, {x1, y0p}}, centre, 0.5 * A(11))) {
            int32_t place = build3d::placement(R, {centre.u, centre.v, z}, {0, 0, 1}, {1, 0, 0});
            holes.push_back(build3d::contour({build3d::circle(0.5 * A(11), place, 0)}));
        }
        int32_t face = build3d::surface(build3d::contour({outline}), holes);
        double depth = A(10);
        s[2] = SLD_EXTRUSION(&face, &D[3], &depth, &cad);
    }

    // 3 to 6. The pads on the two rows, above and below; tapped (two holes with red markers)
    // for the families with bolt holes.
    void pads(int32_t* s, bool tapped) {
        struct Pad {
            double y, z, w, holeY;
        };
        const Pad kPads[4] = {{A(50), 0.5 * A(6), A(51), A(86)},
                              {A(65) - A(49), 0.5 * A(6), A(65), -A(87)},
                              {A(50), -A(70), A(51), A(86)},
                              {A(65) - A(49), -A(70), A(65), -A(87)}};
        // The pads run from the inner faces A70 out to the flange's sides A6/2: where those meet they
        // have no thickness, nor the pad ribs beside them, and the housing goes without both.
        if (std::fabs(0.5 * A(6) - A(70)) < kKernelTolerance) {
            for (int k = 3; k <= 6; ++k) leftOut_[k] = true;
            for (int k = 53; k <= 60; ++k) leftOut_[k] = true;
            return;
        }
        // The first row (above the body's tip) held by nothing the housing builds is left out.
        leftOut_[3] = leftOut_[5] = firstRowApart();
        int32_t n = tapped ? 1 : 0;
        for (int k = 0; k < 4; ++k) {
            if (leftOut_[3 + k]) continue;
            double x0 = 0.5 * A(67) - 0.5 * A(52), y = kPads[k].y, z = kPads[k].z, height = A(6), length = A(52);
            double w = kPads[k].w, hy = kPads[k].holeY, hx = 0.5 * A(52) - 0.5 * A(88), spacing = A(88);
            double diameter = A(89), gap = 2 * A(70);
            housingStyle();
            s[3 + k] =
                IVTAGH_SOLID_PART4(&R, &n, &x0, &y, &z, &height, &length, &w, &hy, &hx, &spacing, &diameter, &gap);
        }
    }

    // 8 to 11. The corner blocks below and their copies above.
    void blocks(int32_t* s) {
        housingStyle();
        double x = E - A(48), z = -0.5 * A(24), a = A(48) - A(47), h = 0.5 * A(24) - 0.5 * A(25);
        double y8 = A(65) - A(49), b8 = A(49) + A(50) - A(65) - A(51), y9 = A(50), b9 = -A(7) + A(18) - A(50);
        // A pair of blocks of no height along y (b8 or b9 within the kernel's tolerance of 0) has
        // no volume: the housing goes without it.
        leftOut_[8] = leftOut_[10] = noWalls() || std::fabs(b8) < kKernelTolerance;
        leftOut_[9] = leftOut_[11] = noWalls() || std::fabs(b9) < kKernelTolerance;
        if (!leftOut_[8]) {
            s[8] = SLD_BLOCK_CORNER(&R, &x, &y8, &z, &a, &b8, &h);
            s[10] = shifted(s[8], D[5], 0.5 * A(24) + 0.5 * A(25));
        }
        if (!leftOut_[9]) {
            s[9] = SLD_BLOCK_CORNER(&R, &x, &y9, &z, &a, &b9, &h);
            s[11] = shifted(s[9], D[5], 0.5 * A(24) + 0.5 * A(25));
        }
    }

    // 12 to 18. The corner wedges, the flat gusset, the slanted and the long gussets.
    void gussets(int32_t* s) {
        const double xw = E - A(47), yw = -A(7) + A(18), dw = 0.5 * A(24) - 0.5 * A(25);
        leftOut_[12] = leftOut_[13] = noWalls();
        if (!noWalls()) {
            s[12] = prism({p(xw, yw, 0.5 * A(24)), p(xw, yw, 0.5 * A(25)), p(xw, yw + dw, 0.5 * A(25))}, D[4],
                          A(48) - A(47));
            s[13] = prism({p(xw, yw, -0.5 * A(24)), p(xw, yw, -0.5 * A(25)), p(xw, yw + dw, -0.5 * A(25))}, D[4],
                          A(48) - A(47));
        }
        const double xg = E - A(48), y19 = -A(7) + A(19), y20 = -A(7) + A(20), y23 = -A(7) + A(23);
        const double y22 = -A(7) + A(22), h27 = 0.5 * A(27);
        s[14] = prism({p(xg, y19, h27), p(xg, y20, h27), p(0, y19, h27)}, D[3], A(27));
        int32_t G2 = p(xg, y22, 0.5 * A(24)), G3 = p(xg, y22, -0.5 * A(24));
        leftOut_[15] = leftOut_[16] =
            gh2::FlatSlantedGussets(-A(7) + A(19), y22, y23, 0.5 * A(24), 0.5 * A(25), h27, A(5));
        if (!leftOut_[15]) {
            s[15] = prism({p(xg, y23, 0.5 * A(25)), G2, p(0, y23, 0.5 * A(25))}, D[6], L);
            s[16] = prism({p(xg, y23, -0.5 * A(25)), G3, p(0, y23, -0.5 * A(25))}, D[7], L);
        }
        // The long gussets rise the walls' thickness out of the flat gusset's plane.
        leftOut_[17] = leftOut_[18] = noWalls();
        if (noWalls()) return;
        s[17] = prism({shifted(G3, D[7], L), p(xg, y20, -h27), p(0, y19, -h27)}, D[1], xg);
        s[18] = prism({shifted(G2, D[6], L), p(xg, y20, h27), p(0, y19, h27)}, D[1], xg);
    }

    // 19 to 21, 23 to 25. The end ribs in the plane x = 0 over the body's length; the lower ones
    // mirror the upper ones' points about the y axis. They run from the inner height A25/2 out to
    // the flange's width A6/2: where the two meet they have no width and the housing goes without
    // them.
    void endRibs(int32_t* s) {
        if (std::fabs(0.5 * A(6) - 0.5 * A(25)) < kKernelTolerance) {
            for (int k : {19, 20, 21, 23, 24, 25}) leftOut_[k] = true;
            M_ = build3d::line(p(0, 0, 0), p(0, A(51) + A(50), 0));
            return;
        }
        const double y50 = A(50), y51 = A(50) - A(51);
        int32_t N[7] = {0,
                        p(0, y50, 0.5 * A(6)),
                        p(0, y50, 0.5 * A(25)),
                        p(0, 2 * A(50) - A(51) - 0.5 * A(77), 0.5 * A(25)),
                        p(0, y51, 0.5 * A(6)),
                        p(0, y51, 0.5 * A(25)),
                        p(0, 0.5 * A(77), 0.5 * A(25))};
        M_ = build3d::line(p(0, 0, 0), p(0, A(51) + A(50), 0));
        s[19] = prism({N[1], N[2], N[3]}, D[1], A(67));
        s[20] = prism({N[4], N[5], N[6]}, D[1], A(67));
        s[21] = shifted(s[19], D[2], A(49) + A(50) - A(65));
        s[23] = prism({mirrored(N[1]), mirrored(N[2]), mirrored(N[3])}, D[1], A(67));
        s[24] = prism({mirrored(N[4]), mirrored(N[5]), mirrored(N[6])}, D[1], A(67));
        s[25] = shifted(s[23], D[2], A(49) + A(50) - A(65));
    }
    int32_t M_ = 0;
    int32_t mirrored(int32_t point) const { return build3d::mirrored(point, M_); }

    // The outline's corners without those that repeat the one before them (the last against the
    // first).
    static std::vector<build3d::Planar> withoutRepeats(const std::vector<build3d::Planar>& corners) {
        std::vector<build3d::Planar> kept;
        for (size_t i = 0; i < corners.size(); ++i) {
            const build3d::Planar& next = corners[(i + 1) % corners.size()];
            if (std::hypot(corners[i].u - next.u, corners[i].v - next.v) >= kKernelTolerance)
                kept.push_back(corners[i]);
        }
        return kept;
    }

    // 22, 26. The end webs, above and mirrored below.
    void endWebs(int32_t* s) {
        const double yw = A(34) - A(7);
        // From the flange plate -A49 to the slot's bottom A34 - A7: where the two meet the webs have
        // no height and the housing goes without them.
        leftOut_[22] = leftOut_[26] = std::fabs(yw + A(49)) < kKernelTolerance;
        if (leftOut_[22]) return;
        // The webs run out from the walls A25/2 to A6/2 at their foot and to A33/2 at their top:
        // with the two on opposite sides of the walls the web ends where its outer side crosses
        // them, a triangle on the foot.
        // A foot or top at the walls leaves a triangle; both there, the webs have no width and the
        // housing goes without them.
        const double foot = 0.5 * A(6), top = 0.5 * A(33), wall = 0.5 * A(25);
        std::vector<build3d::Planar> corners;
        if ((top - wall) * (foot - wall) < 0) {
            const double y = -A(49) + (foot - wall) / (foot - top) * (yw + A(49));
            corners = {{-A(49), foot}, {y, wall}, {-A(49), wall}};
        } else {
            corners = {{-A(49), foot}, {yw, top}, {yw, wall}, {-A(49), wall}};
        }
        corners = withoutRepeats(corners);
        leftOut_[22] = leftOut_[26] = corners.size() < 3;
        if (leftOut_[22]) return;
        std::vector<int32_t> W;
        for (const build3d::Planar& c : corners) W.push_back(p(0, c.u, c.v));
        s[22] = prism(W, D[1], A(67));
        std::vector<int32_t> mirror;
        for (int32_t q : W) mirror.push_back(mirrored(q));
        s[26] = prism(mirror, D[1], A(67));
    }

    // 27 to 37. The stiffeners about the bored plate.
    void stiffeners(int32_t* s) {
        // The step A55 at or above the plate's top A8 + A9 cuts no corner: the plate is square to its
        // top, the stiffeners 27, 28 and 37 rise to that top, and those above the step (29 to 36)
        // have no height; the housing goes without them.
        const double y9 = A(8) + A(9);
        const bool noCorner = !(A(55) < y9);
        const double step = noCorner ? y9 : A(55);
        const double x3 = E - A(3), x58 = E - boredStart(), xK = E - A(3) + y9 - step;
        const double y21 = 0.5 * A(21), h10 = 0.5 * A(10), h54 = 0.5 * A(54);
        const double thin = h10 - h54;
        housingStyle();
        // The stiffeners 27, 28 and 37 stand on the plane y = A21/2, from the side plate's edge x3 to
        // the bored plate's start x58, up to the step A55; 33 and 35 slant from x3 to x58 across z:
        // where the plate's edge and start meet, or the step lies on that plane, they have no volume
        // and the housing goes without them.
        const bool narrow = boredBeyondEdge() || std::fabs(x58 - x3) < kKernelTolerance;
        const bool flat = narrow || std::fabs(step - y21) < kKernelTolerance;
        // Beside a middle as thick as the bored plate the stiffeners 27, 28 and 31 to 36 have no
        // thickness: the housing goes without them.
        const bool noThickness = std::fabs(thin) < kKernelTolerance;
        leftOut_[27] = leftOut_[28] = flat || noThickness;
        leftOut_[37] = flat;
        leftOut_[33] = leftOut_[35] =
            noCorner || narrow || noThickness || gh2::FlatSlantedStiffeners(x58 - x3, xK - x3, A(57) - step, thin);
        s[27] = leftOut_[27] ? 0 : prism({p(x3, y21, h10 - h54), p(x58, y21, h10), p(x58, y21, h54)}, D[8], step - y21);
        s[28] = leftOut_[28]
                    ? 0
                    : prism({p(x3, y21, -(h10 - h54)), p(x58, y21, -h10), p(x58, y21, -h54)}, D[8], step - y21);
        int32_t K2 = p(xK, A(57), h10), K3 = p(xK, y9, h54), K4 = p(xK, y9, -h54), K5 = p(xK, A(57), -h10);
        // The stiffeners 29, 30, 34 and 36 rise from the step A55 to the plate's top A8 + A9 (and
        // start that far from the plate's edge): with the top on the step they have no volume and
        // the housing goes without them.
        const bool topOnStep = noCorner || std::fabs(y9 - step) < kKernelTolerance;
        leftOut_[29] = leftOut_[30] = topOnStep;
        // Beside a middle as thick as the bored plate, or with the shoulder A57 on the step A55, its
        // outline runs straight from the step to the top.
        const bool flatShoulder = noCorner || std::fabs(A(57) - step) < kKernelTolerance;
        // The stiffener 29 runs from the slanted stiffeners' foot xK to the bored section's start
        // E - A48: where the two meet it has no length and the housing goes without it.
        const double depth29 = A(3) - A(48) - A(8) - A(9) + step;
        if (std::fabs(depth29) < kKernelTolerance) leftOut_[29] = true;
        // With the shoulder A57 below the step its full thickness lies below the step too: from the
        // step it tapers to the top as from the shoulder, as wide there as the taper is (its outline
        // ran down to the shoulder and back up, crossing itself, and it was not built).
        const bool shoulderBelow = !noThickness && !flatShoulder && A(57) < step && y9 > step;
        const double hs = shoulderBelow ? h10 + (h54 - h10) * (step - A(57)) / (y9 - A(57)) : h10;
        s[29] = leftOut_[29]                  ? 0
                : noThickness || flatShoulder ? prism({p(xK, step, h10), K3, K4, p(xK, step, -h10)}, D[1], depth29)
                : shoulderBelow               ? prism({p(xK, step, hs), K3, K4, p(xK, step, -hs)}, D[1], depth29)
                                : prism({p(xK, step, h10), K2, K3, K4, K5, p(xK, step, -h10)}, D[1], depth29);
        int32_t T1 = p(x3, step, h54), T2 = p(x3, step, -h54);
        s[30] = topOnStep ? 0 : prism({p(xK, step, h54), p(xK, y9, h54), T1}, D[3], A(54));
        // The stiffeners 31 and 32 fill the triangle from the slanted stiffeners' foot xK to the
        // bored plate's start x58, from the step A55 up to the shoulder A57: where either two meet
        // they have no area and the housing goes without them (33 and 35, which rise as far, are
        // flat then too).
        leftOut_[31] = leftOut_[32] = noThickness || flatShoulder || std::fabs(xK - x58) < kKernelTolerance;
        s[31] = leftOut_[31] ? 0 : prism({p(xK, step, h10), K2, p(x58, step, h10)}, D[3], thin);
        s[32] = leftOut_[32] ? 0 : shifted(s[31], D[3], A(10) - h54);
        s[33] = leftOut_[33] ? 0 : prism({T1, B2, K2}, D[3], thin);
        // The stiffeners 34 and 36 rise from the shoulder A57 to the plate's top A8 + A9: where the
        // two meet they stand edge-on along z, of no volume, and the housing goes without them.
        leftOut_[34] = leftOut_[36] = noThickness || topOnStep || std::fabs(y9 - A(57)) < kKernelTolerance;
        s[34] = leftOut_[34] ? 0 : prism({T1, K2, K3}, D[3], thin);
        s[35] = leftOut_[35] ? 0 : prism({T2, p(x58, step, -h10), K5}, D[5], thin);
        s[36] = leftOut_[36] ? 0 : prism({T2, K5, K4}, D[5], thin);
        s[37] = flat
                    ? 0
                    : prism({p(x3, y21, h54), p(x58, y21, h54), p(x58, y21, -h54), p(x3, y21, -h54)}, D[8], step - y21);
    }

    // 38 to 40. The first cut plate less the cutters at the body's start; the second socket
    // head turned to +y; the shaft cylinder.
    void firstCutPlateAndScrews(int32_t* s) {
        housingStyle();
        // The plate runs from the side plate's edge A3 to the bored section's start A48: where
        // those meet it has no length, and with the edge at or past A48 - 0.5 the side plate has
        // no width; the housing goes without it (the cutters stay, for 52).
        leftOut_[38] = std::fabs(A(3) - A(48)) < kKernelTolerance || !(A(3) - A(48) + 0.5 > kKernelTolerance);
        int32_t plate =
            leftOut_[38] ? 0 : cutPlate(E - A(48), -A(7) + A(19), A(3) - A(48), 0.5 * A(25) - 0.5 * A(27), 0);
        const double depth = A(7) + A(30) - A(34) + 1;
        X1 = cutter(-(E - A(3)), 51.8, -1, depth);
        X2 = cutter(-(E - A(3)), 51.8, 1, depth);
        if (!leftOut_[38]) s[38] = difference(difference(plate, X1), X2);
        screwStyle();
        // The second socket head stands for the second plug: where that stands apart from the
        // flange end the housing goes without it (the driver says so).
        leftOut_[39] = gh2::SecondPlugLeftOut();
        if (!leftOut_[39]) {
            const Vec S2{E - A(82), -A(7) + 0.5 * A(83), A(81)};
            int32_t head = socketHead(S2), centre = p(S2.x, S2.y, S2.z);
            build3d::rotate(head, centre, 90, 0, 0);
            s[39] = head;
        }
        // The shaft cylinder stands on the ridge bar (63), whose top lies at y = A30, and runs
        // through the hole of the third cut plate (52), which spans y = A34 - A7 to A19 - A7. One
        // wholly above that top, or clear beside both the bar's section and the plate, between the
        // housing's inner walls (A25/2 either side of the axis) and the pads' inner faces (A70), and
        // off the middle (A10/2) where its end meets the stiffeners, meets no other piece and would
        // stand in the air: the housing goes without it, saying so.
        const double top = A(30), inner = 0.5 * A(25), radius = 0.5 * A(68);
        const build3d::Planar axis{A(72), -A(73)};
        const bool betweenWalls = std::fabs(A(73)) + radius < inner;
        const bool aboveBar = A(72) - radius > top - kKernelTolerance;
        const double t = A(29), w = A(51), foot = std::fabs(t - w);
        std::vector<build3d::Planar> bar{{top, -t}, {top, t}};
        if (foot < kKernelTolerance) {
            bar.push_back({top - w, 0});
        } else {
            bar.push_back({top - w, foot});
            bar.push_back({top - w, -foot});
        }
        const double y0 = -A(7) + A(34), y1 = -A(7) + A(19);
        const std::vector<build3d::Planar> plate52{{y0, -inner}, {y0, inner}, {y1, inner}, {y1, -inner}};
        const bool besideBar = build3d::HoleMeetsOutline(bar, axis, radius) == build3d::HoleIn::Clear &&
                               build3d::HoleMeetsOutline(plate52, axis, radius) == build3d::HoleIn::Clear &&
                               std::fabs(A(73)) + radius < A(70) && std::fabs(A(73)) - radius > 0.5 * A(10);
        leftOut_[40] = betweenWalls && (aboveBar || besideBar);
        if (leftOut_[40]) {
            const std::string where = aboveBar
                                          ? " stands above the ridge bar's top V(41) = " + Num(top)
                                          : " stands clear of the ridge bar (V(41) = " + Num(top) +
                                                ", V(40) = " + Num(t) + ", V(62) = " + Num(w) +
                                                ") and of the third cut plate (y = " + Num(y0) + " to " + Num(y1) + ")";
            build3d::optionalPiece("the shaft cylinder",
                                   "its circle V(80) = " + Num(A(68)) + " across about y = V(84) = " + Num(A(72)) +
                                       ", z = -V(85) = " + Num(0 - A(73)) + where +
                                       " between the housing's inner walls V(37)/2 = " + Num(inner) +
                                       ", clear of every piece",
                                   [] { return 0; });
            return;
        }
        screwStyle();
        int32_t base = p(-0.5, A(72), -A(73));
        double d = A(68), length = E - A(3);
        s[40] = CYL_DIAMETER_GEN(&base, &d, &length);
    }

    // 41 to 50. The outer ribs in the corners of the flange end.
    void outerRibs(int32_t* s) {
        const double h = 0.5 * A(24) - 0.5 * A(25), xm = 0.5 * A(67) - 0.5 * A(48) + 0.5 * A(47);
        const double yq = 0.5 * (A(44) + A(43) + A(42)), angle = A(59);
        struct Rib {
            int32_t quadrant;
            double x, y, z, length, width;
        };
        const double x48 = E - A(48), x47 = E - A(47), z = 0.5 * A(24), w = A(40) + A(41), w2 = A(44) - A(43) - A(42);
        const Rib kPart7[6] = {
            {1, x48, 0, -z, xm, w},           {3, x47, 0, -z, A(47) - A(46), w},  {2, x48, 0, z, xm, w},
            {4, x47, 0, z, A(47) - A(46), w}, {4, x47, yq, z, A(47) - A(46), w2}, {3, x47, yq, -z, A(47) - A(46), w2}};
        housingStyle();
        // The ribs at the body's corners run from the small triangles' start E - A47 to the boss's
        // end E - A46: where the two meet they have no length and are left out.
        const bool cornersOut = std::fabs(A(47) - A(46)) < kKernelTolerance;
        for (int k : {42, 44, 45, 46, 47, 48}) leftOut_[k] = cornersOut;
        // On walls of no thickness the ribs have no height.
        for (int k = 41; k <= 50; ++k) leftOut_[k] = leftOut_[k] || noWalls();
        if (noWalls()) return;
        for (int k = 0; k < 6; ++k) {
            if (leftOut_[41 + k]) continue;
            Rib r = kPart7[k];
            double height = h, a = angle;
            s[41 + k] = IVTAGH_SOLID_PART7(&R, &r.quadrant, &r.x, &r.y, &r.z, &r.length, &r.width, &height, &a);
        }
        const double y8 = A(7) + A(8) + A(9) - 0.5 * A(25) + 0.5 * A(17) - A(18), y7 = A(45) - A(44) - A(42) - y8;
        for (int k = 0; k < 2 && !cornersOut; ++k) {
            int32_t quadrant = k == 0 ? 4 : 3;
            double x = x47, y = -A(7) + A(18), zk = k == 0 ? z : -z, length = A(47) - A(46), below = y7, above = y8;
            double height = h, a = angle;
            s[47 + k] = IVTAGH_SOLID_PART5(&R, &quadrant, &x, &y, &zk, &length, &below, &above, &height, &a);
        }
        for (int k = 0; k < 2; ++k) {
            int32_t quadrant = k == 0 ? 2 : 1, cut = 0;
            double x = x48, y = -A(7) + A(23), zk = k == 0 ? z : -z, length = xm;
            double below = A(23) - A(7) - A(43) - A(42), above = A(22) - A(23), height = h, a = angle;
            double x3 = E - A(3), beta = A(39), hc = A(23) - A(26);
            s[49 + k] = IVTAGH_SOLID_PART6(&R, &quadrant, &x, &y, &zk, &length, &below, &above, &height, &a, &cut, &x3,
                                           &beta, &hc);
        }
    }

    // 51, 52. The second cut plate at the body's end less its cutters; the third one with the
    // shaft's hole less the first cutters.
    void laterCutPlates(int32_t* s) {
        housingStyle();
        int32_t plate2 = cutPlate(A(67), A(8) + A(9), A(48) - A(46), 0.5 * A(25) - 0.5 * A(17), 0);
        const double depth = A(7) + A(30) - A(34) + 2;
        int32_t X3 = cutter(A(67) + 1.5, A(67) - 51.8, -1, depth);
        int32_t X4 = cutter(A(67) + 1.5, A(67) - 51.8, 1, depth);
        s[51] = difference(difference(plate2, X3), X4);
        int32_t plate3 = cutPlate(E - A(3), -A(7) + A(19), E - A(3), 0.5 * A(25) - 0.5 * A(27), 1);
        s[52] = difference(difference(plate3, X1), X2);
    }

    // 53 to 60. The pad ribs: odd indices below, even above; 1, 2, 5, 6 from x = 0, the others
    // from A67; 1 to 4 on the second pad row, 5 to 8 on the first.
    void padRibs(int32_t* s) {
        // Flush with the plan body's ends, or within them, the ribs have no length: the housing
        // goes without them.
        if (gh2::FlangeBodyWithin(A(52), A(67)))
            for (int k = 53; k <= 60; ++k) leftOut_[k] = true;
        if (leftOut_[53]) return;
        // The second row's ribs drop from the pad's edge to the slot's bottom A34 - A7 in a gusset:
        // too thin for the model's file they go without it (the driver says so).
        const bool thinGussets =
            gh2::ThinPadGussets(0.5 * A(6), A(70), 0.5 * A(33), A(7) - A(49) - A(34), 0.5 * std::fabs(A(52) - A(67)),
                                gh2::Housing11Reach(A(5), A(6), A(25), A(50), A(51), A(70), A(77)));
        for (int32_t k = 1; k <= 8; ++k) {
            const double up = k % 2 == 0 ? 1 : -1;
            const bool atEnd = k == 3 || k == 4 || k == 7 || k == 8, secondRow = k <= 4;
            double x = atEnd ? A(67) : 0, y = secondRow ? 0.5 * A(65) - A(49) : A(50) - 0.5 * A(51);
            double z = up * 0.5 * A(6), width = secondRow ? A(65) : A(51), depth = -up * (A(70) - 0.5 * A(6));
            double yOffset = A(50) - A(51) - 0.5 * A(77), zOffset = up * (0.5 * A(6) - 0.5 * A(25));
            double line1 = -up * (A(31) - 0.5 * A(25)), line2 = -up * (A(29) - A(31));
            double length = (atEnd ? -1 : 1) * (0.5 * A(52) - 0.5 * A(67)), angle = up * A(39);
            double unread = 0.5 * A(67), yShift = secondRow && !thinGussets ? A(7) - A(49) - A(34) : 0;
            double zShift = -up * (0.5 * A(6) - 0.5 * A(33));
            int32_t index = k;
            s[52 + k] = IVTAGH_SOLID_PART1(&R, &index, &x, &y, &z, &width, &depth, &yOffset, &zOffset, &line1, &line2,
                                           &length, &angle, &unread, &yShift, &zShift);
        }
    }

    // 61 to 63. The long blocks along the housing's side and the ridge bar.
    void blocksAndBar(int32_t* s) {
        const double x = A(67), y35 = -A(7) + A(35), y34 = -A(7) + A(34);
        leftOut_[61] = std::fabs(y34 - y35) < kKernelTolerance;
        if (!leftOut_[61])
            s[61] = prism(
                {p(x, y35, -0.5 * A(33)), p(x, y35, 0.5 * A(33)), p(x, y34, 0.5 * A(33)), p(x, y34, -0.5 * A(33))},
                D[4], A(67));
        s[62] = prism(
            {p(x, -A(7), -0.5 * A(32)), p(x, -A(7), 0.5 * A(32)), p(x, y35, 0.5 * A(33)), p(x, y35, -0.5 * A(33))},
            D[4], A(67));
        // The ridge bar's section: A29 either side of the middle at its top A30, |A29 - A51| at its
        // foot A51 lower. Its foot's corners are taken on the side of the top's corner they follow,
        // so that the outline does not cross itself where the bar widens downwards (A51 more than
        // A29); with A51 = A29 the foot narrows to a point and the section is a triangle.
        const double y = A(30), t = A(29), w = A(51), foot = std::fabs(t - w);
        std::vector<int32_t> section{p(0, y, -t), p(0, y, t)};
        if (foot < kKernelTolerance) {
            section.push_back(p(0, y - w, 0));
        } else {
            section.push_back(p(0, y - w, foot));
            section.push_back(p(0, y - w, -foot));
        }
        s[63] = prism(section, D[1], A(67));
    }

    // 64 to 71. The end lugs at both ends of the body, upright and turned, and the web plates
    // between the pad rows.
    void endPieces(int32_t* s) {
        const double yA = A(65) - A(49), yB = A(50) - A(51), z25 = -0.5 * A(25), z70 = -A(70);
        const double d = 0.5 * A(24) - 0.5 * A(25), zTop = 0.5 * A(24) - A(25);
        const bool lugsOut = noWalls() || gh2::EndLugsFold(A(70), A(24), A(25));
        for (int k = 64; k <= 67; ++k) leftOut_[k] = lugsOut;
        if (!lugsOut) {
            s[64] =
                prism({p(0, yA - 2, z70), p(0, yA, z70), p(0, yA, z25), p(0, yB, z25), p(0, yB, z70), p(0, yB + 2, z70),
                       p(0, yB + 2, z25), p(0, yB - d - 2, zTop), p(0, yA + d - 2, zTop), p(0, yA - 2, z25)},
                      D[1], 51.8);
            double none = 0, lugLength = 51.8;
            s[65] = build3d::rotated(s[64], point_, 0, 0, 180);
            SHIFT_DISPLACEMENT_ENT(&s[65], &lugLength, &none, &none);
            s[66] = shifted(s[64], D[1], A(67) - 51.8);
            s[67] = shifted(s[65], D[1], A(67) - 51.8);
        }
        const double xw = 2 * (E - A(48)) - 103.6;
        for (int k = 68; k <= 71; ++k) leftOut_[k] = std::fabs(2 * A(70) - A(25)) < kKernelTolerance;
        if (leftOut_[68]) return;
        s[68] = prism({p(51.8, yA, z25), p(xw, yA, z25), p(xw, -A(49), z25), p(51.8, -A(49), z25)}, D[3],
                      2 * A(70) - A(25));
        s[69] = shifted(s[68], D[5], 2 * A(70));
        // The plates on the first row stand apart with it.
        leftOut_[70] = leftOut_[71] = firstRowApart();
        if (leftOut_[70]) return;
        s[70] = shifted(s[68], D[8], A(49) + A(50) - A(51));
        s[71] = shifted(s[70], D[5], 2 * A(70));
    }
};

}  // namespace

int32_t IVTAGH2KT_SOLID11(int32_t* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                          double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                          double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                          double* a57, double* a58, double* a59, double* a60, double* a61, double* a62, double* a63,
                          double* a64, double* a65, double* a66, double* a67, double* a68, double* a69, double* a70,
                          double* a71, double* a72, double* a73, double* a74, double* a75, double* a76, double* a77,
                          double* a78, double* a79, double* a80, double* a81, double* a82, double* a83, double* a84,
                          double* a85, double* a86, double* a87, double* a88, double* a89, double* a90, double* a91,
                          const char* a92, int32_t a93, const char* a94, int32_t a95, int32_t* a96, int32_t*, int32_t*,
                          std::string* missing) {
    double* args[] = {a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                      a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37,
                      a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55,
                      a56, a57, a58, a59, a60, a61, a62, a63, a64, a65, a66, a67, a68, a69, a70, a71, a72, a73,
                      a74, a75, a76, a77, a78, a79, a80, a81, a82, a83, a84, a85, a86, a87, a88, a89, a90, a91};
    FlangeHousingValues values;
    for (int n = 2; n <= 91; ++n) values.a[n] = *args[n - 2];
    const bool tappedPads = *a96 == 1 || *a96 == 8;
    FlangeHousing housing(*a1, values, {a92, a93, a94, a95});
    return gatherBuilt("IVTAGH2KT_SOLID11", housing.build(tappedPads), missing);
}

bool gh2::FlatSlantedGussets(double y19, double y22, double y23, double h24, double h25, double h27, double overall) {
    // The sine of the angle between the extrusion and the triangle's plane (which holds the x axis).
    const double side = std::hypot(y22 - y23, h24 - h25), slant = std::hypot(y19 - y23, h27 - h25);
    const double cross = (y22 - y23) * (h27 - h25) - (h24 - h25) * (y19 - y23);
    if (!(std::fabs(cross) > kFlatGussetSine * side * slant)) return true;
    // Their thickness across the extrusion at their thick end, |cross| / slant: they taper to
    // nothing along x, and on average half as thick they must be thicker than the thinnest solid a
    // model of the overall length holds (a side of 0.5 slanted by 1 in 24.5, 0.02 thick, came out
    // flat at 495).
    return !(std::fabs(cross) / slant > 4 * kThinnestSolidShare * overall);
}

bool gh2::ThinPadGussets(double flange, double pads, double blocks, double drop, double length, double reach) {
    if (std::fabs(drop) < kKernelTolerance) return false;
    // Written, a prism is flat where its volume is no more than half the thinnest solid times its
    // area: A L <= thinnest (P L + 2 A) / 2 for the triangle's area A and perimeter P.
    const double area = 0.5 * std::fabs(flange - pads) * std::fabs(drop);
    const double perimeter =
        std::fabs(flange - pads) + std::hypot(drop, flange - blocks) + std::hypot(drop, pads - blocks);
    const double thinnest = 1.05 * kThinnestSolidShare * reach;
    return !(2 * area * length > thinnest * (perimeter * length + 2 * area));
}

double gh2::Housing11Reach(double v14, double v15, double v37, double v61, double v62, double v82, double v89) {
    return std::max(
        {std::fabs(v14), std::fabs(2 * v61 - v62 - 0.5 * v89), 0.5 * std::fabs(v15), std::fabs(2 * v82 - 0.5 * v37)});
}

bool gh2::EndLugsFold(double pads, double height, double inner) {
    // The top edge runs d = (height - inner)/2 in from the section's ends, which run 2 along the
    // faces: on the faces and with d below 2 it runs back over them.
    return std::fabs(pads - (inner - 0.5 * height)) < kKernelTolerance && 0.5 * (height - inner) < 2 + kKernelTolerance;
}

bool gh2::FirstPadRowApart(double v15, double tip, double v27, double v36, double v37, double v57, double v59,
                           double v61, double v62, double v63, double v79, double v82) {
    const bool noWalls = std::fabs(0.5 * (v36 - v37)) < kKernelTolerance,
               noEndRibs = std::fabs(0.5 * (v15 - v37)) < kKernelTolerance,
               pads = std::fabs(0.5 * v15 - v82) >= kKernelTolerance;
    if (!(noWalls && noEndRibs && pads && FlangeBodyWithin(v63, v79))) return false;
    const double underside = std::min(v61, v61 - v62);
    if (underside - tip >= kKernelTolerance) return true;
    // Below the tip the body is the second cut plate alone (from V79 - V59 + V57 to the body's end
    // V79), V37/2 either side of the middle up to its corners, chamfered by (V37 - V27)/2 up to the
    // tip: the row, on its inner face min(V82, V15/2), meets it where it reaches that far at the
    // underside. A row short of the plate is not judged here.
    if (!(0.5 * (v79 + v63) - (v79 - v59 + v57) > kKernelTolerance)) return false;
    const double chamfer = std::max(0.0, 0.5 * (v37 - v27)),
                 reach = 0.5 * v37 - std::max(0.0, underside - (tip - chamfer));
    return std::min(v82, 0.5 * v15) - reach >= kKernelTolerance;
}

bool gh2::FlatSlantedStiffeners(double run, double reach, double rise, double thick) {
    // The sine of the angle between the extrusion (z) and the triangle's plane: the triangle's
    // sides (run, 0, thick) and (reach, rise, thick) from the side plate's edge.
    const double nx = -thick * rise, ny = thick * (reach - run), nz = run * rise;
    return !(std::fabs(nz) > kFlatGussetSine * std::sqrt(nx * nx + ny * ny + nz * nz));
}

}  // namespace tivrend::ta
