// The detailed housing of IVTAGH1KT1 and its seven sister families (view 11): the main block, the
// bored plate, four foot plates, two socket heads, corner blocks, web pieces, foot ribs, seat
// pieces, three chamfered plates, the cylinder, ten tapered pieces, the filleted shell, the end
// block and six end pieces: 61 entries in one group. Offsets from the base point; the shell
// runs from x = 0 to XC, the main block from A52 to E = A52 + A46.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "build3d.h"
#include "ivtagh1kt1_bored_plate.h"
#include "ivtagh1kt1_shell_outline.h"
#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

constexpr double kHalfDegree = 0.00872664626;  // pi/360 in single precision

struct RibbedHousingStyles {
    const char* body;
    int32_t bodyLength;
    const char* accent;
    int32_t accentLength;
};

// What the model calls its entries in a report of one not built, by their places 1 to 61.
std::string entryName(int k) {
    static const NamedPlaces kNames[] = {
        {1, "main block"},       {2, "bored plate"},         {6, "foot plate"}, {7, "first socket head"},
        {11, "corner block"},    {18, "web piece"},          {26, "foot rib"},  {37, "seat piece"},
        {38, "chamfered plate"}, {39, "second socket head"}, {40, "cylinder"},  {50, "tapered piece"},
        {51, "filleted shell"},  {53, "chamfered plate"},    {55, "end block"}, {61, "end piece"},
    };
    return placeName(kNames, k, "entry");
}

// The unit offset at the angle t (degrees) in the plane x = const: (0, sin t, cos t).
Vec towards(double t) { return {0, std::sin(kDegToRad * t), std::cos(kDegToRad * t)}; }
Vec plus(Vec a, double length, Vec d) { return {a.x + length * d.x, a.y + length * d.y, a.z + length * d.z}; }
// Whether the line through a and b crosses a plane z = const: it does unless it runs along one
// (within a millionth of its length).
bool crossesBase(Vec a, Vec b) {
    const double dz = b.z - a.z, length = std::hypot(b.y - a.y, dz);
    return std::fabs(dz) > 1e-6 * length;
}

class RibbedHousing {
public:
    RibbedHousing(int32_t point, const Values& values, const RibbedHousingStyles& styles, std::string_view shellLeftOut,
                  bool withoutShell, bool headOnShellAlone, std::string_view headAbove,
                  std::string_view secondHeadApart)
        : A(values), styles_(styles), point_(point), shellLeftOut_(shellLeftOut), withoutShell_(withoutShell),
          headOnShellAlone_(headOnShellAlone), headAbove_(headAbove), secondHeadApart_(secondHeadApart) {}

    // The 61 entries in the order of the group.
    std::vector<Built> build(bool holedFeet) {
        int32_t s[62] = {};
        frame();
        mainBlockAndPlate(s);
        footPlates(s, holedFeet);
        accent();
        s[7] = socketHead({0.5 * A(75), A(74), -A(73)});
        body();
        cornerBlocks(s);
        webPieces(s);
        footRibs(s);
        seatPieces(s);
        platesHeadAndCylinder(s);
        taperedPieces(s);
        s[22] = shifted(s[20], D[2], A(49) + A(50) - A(51));
        s[26] = shifted(s[24], D[2], A(49) + A(50) - A(51));
        if (noGroove() || foldedShell() || withoutShell_) {
            // Nothing to build along the groove, or no shell (the driver says so).
        } else if (shellLeftOut_.empty())
            shell(s);
        else
            build3d::optionalPiece("the housing's filleted shell 51", shellLeftOut_, [&] {
                shell(s);
                return s[51];
            });
        endPlatesAndBlock(s);
        endPieces(s);
        // Where the first socket head stands on the shell alone, without the shell it would stand
        // in the air: the housing goes without it too, saying so.
        const bool shellGoesWithout = noGroove() || foldedShell() || withoutShell_ || !shellLeftOut_.empty();
        const bool headOnShellLeftOut = headOnShellAlone_ && shellGoesWithout && s[51] == 0 && s[7] != 0;
        const bool headLeftOut = headOnShellLeftOut || (!headAbove_.empty() && s[7] != 0);
        if (!headOnShellLeftOut && headLeftOut)
            build3d::optionalPiece("the first socket head 7", headAbove_, [] { return 0; });
        if (headOnShellLeftOut)
            build3d::optionalPiece("the first socket head 7",
                                   "it stands in the housing's filleted shell 51, "
                                   "which the housing goes without",
                                   [] { return 0; });
        // A second socket head apart from the housing would stand in the air: the housing goes
        // without it, saying so.
        const bool secondHeadLeftOut = !secondHeadApart_.empty() && s[39] != 0;
        if (secondHeadLeftOut) build3d::optionalPiece("the second socket head 39", secondHeadApart_, [] { return 0; });
        // A shell the model may go without is named by the host when it is not built.
        std::vector<Built> solids;
        for (int k = 1; k <= 61; ++k)
            if ((k != 51 || shellLeftOut_.empty() || s[k] != 0) && !(k == 7 && headLeftOut) &&
                !(k == 39 && secondHeadLeftOut) && !(k == 2 && noPlate()) && !(noGroove() && alongGroove(k)) &&
                !(flatEnds() && (k == 56 || k == 60 || k == 61)) && !(shortEnd56() && k == 56) &&
                !(shortEnd57() && k == 57) && !(flatWeb() && (k == 14 || k == 17 || k == 18)) &&
                !(thinWebSides() && (k == 17 || k == 18)) && !(flatSlopedWeb() && (k == 15 || k == 16)) &&
                !(thinFrontWeb() && k == 14) && !(thinFrontSlopedWeb() && (k == 15 || k == 16)) &&
                !(flatLowerBlocks() && (k == 8 || k == 10)) && !(flatUpperBlocks() && (k == 9 || k == 11)) &&
                !(flatEndPiece() && (k == 59 || k == 60 || k == 61)) &&
                !(flatSeat() && (k == 27 || k == 28 || k == 33 || k == 35 || k == 37)) &&
                !(flatSeatFoot() && (k == 27 || k == 28 || k == 37)) &&
                !(flatShoulder() && (k == 31 || k == 32 || k == 33 || k == 35)) &&
                !(flatSeatFace() && (k == 31 || k == 32)) && !(shoulderAtTop() && (k == 34 || k == 36)) &&
                !(flatSeatTop() && (k == 29 || k == 30 || k == 34 || k == 36)) && !(flatSeatDepth() && k == 29) &&
                !(thinSeatWedges() && (k == 33 || k == 35)) && !(flatEndBlock() && (k == 54 || k == 55)) &&
                !(flatPlate1() && k == 38) && !(flatPlate3() && k == 53) && !(thinBackRun() && backRun(k)) &&
                !(thinFrontRun() && frontRun(k)))
                solids.push_back({entryName(k), s[k]});
        return solids;
    }

private:
    const Values& A;
    RibbedHousingStyles styles_;
    int32_t point_;
    std::string_view shellLeftOut_;
    bool withoutShell_;
    bool headOnShellAlone_;
    std::string_view headAbove_;
    std::string_view secondHeadApart_;
    int32_t B = 0;
    int32_t D[9] = {};
    double E = 0, X3 = 0, X47 = 0, X48 = 0, X58 = 0, X72 = 0, XS = 0, XC = 0, XM = 0, S = 0, DL = 0, T = 0;

    int32_t p(double x, double y, double z) const { return build3d::at(B, {x, y, z}); }
    int32_t p(Vec v) const { return p(v.x, v.y, v.z); }
    void body() const { setStyle(styles_.body, styles_.bodyLength, true); }
    void accent() const { setStyle(styles_.accent, styles_.accentLength, true); }

    // The closed polygon through the corners extruded along the direction by the depth.
    static int32_t prism(const std::vector<int32_t>& corners, int32_t dir, double depth) {
        int32_t face = build3d::polygonSurface(corners);
        return SLD_EXTRUSION(&face, &dir, &depth, &cad);
    }
    // A copy moved along the direction; 0 when there is nothing to copy or the kernel makes none.
    static int32_t shifted(int32_t entity, int32_t dir, double distance) {
        return entity == 0 ? 0 : DUP_SHIFT_DIR_ENT(&entity, &dir, &distance, &cad);
    }
    int32_t socketHead(Vec at) const {
        int32_t q = p(at);
        double d = A(75), h = 0.7 * A(75), flats = 0.5 * A(75), depth = 0.15 * A(75), edge = 0.1 * A(75);
        return SLD_SOCKET_HEAD(&q, &d, &h, &flats, &depth, &edge);
    }
    // A plate y = A34 - A7 to y1 between z = +-0.5 A25 in the plane x, its corners at y1 chamfered,
    // extruded along -x by the depth; the hole of the radius about the x axis when the flag is 1.
    int32_t chamferedPlate(double x, double y1, double depth, double chamfer, int32_t hole, double radius, double hy,
                           double hz) {
        double X = x, Y0 = A(34) - A(7), Z0 = 0.5 * A(25), Y1 = y1, Z1 = -0.5 * A(25), d = depth, c = chamfer;
        return IVTAGH_SOLID_PART2(&B, &X, &Y0, &Z0, &Y1, &Z1, &d, &c, &hole, &radius, &hy, &hz);
    }

    void frame() {
        const double dy = A(19) - A(23), dz = 0.5 * A(25) - 0.5 * A(27);
        const Vec dirs[9] = {{0, 0, 0}, {1, 0, 0},    {0, -1, 0},  {0, 0, -1}, {-1, 0, 0},
                             {0, 0, 1}, {0, dy, -dz}, {0, dy, dz}, {0, 1, 0}};
        for (int k = 1; k <= 8; ++k) D[k] = build3d::direction(dirs[k]);
        B = build3d::at(point_, {0, 0, 0});
        E = A(52) + A(46);
        X3 = E - A(3), X47 = E - A(47), X48 = E - A(48), X58 = E - A(58), X72 = E - A(72);
        XS = X3 + A(8) + A(9) - A(55);
        XC = A(67) - A(5) + A(52);
        XM = 0.5 * A(52) + 0.5 * A(53);
        S = A(7) + A(8) + A(9);
        DL = std::sqrt(dy * dy + dz * dz);
        T = (0.5 * A(6) - 0.5 * A(25)) * std::tan(kHalfDegree * A(69));
    }

    // 1, 2. The octagonal main block from x = A52 to E; the bored plate with its bore.
    void mainBlockAndPlate(int32_t* s) {
        const double x = A(52), y0 = A(8) - A(16), m = 0.5 * A(13), f = 0.5 * A(15);
        body();
        s[1] = prism({p(x, y0, 0.5 * A(14)), p(x, y0 + m - f, 0.5 * A(12)), p(x, y0 + m + f, 0.5 * A(12)),
                      p(x, y0 + A(13), 0.5 * A(14)), p(x, y0 + A(13), -0.5 * A(14)), p(x, y0 + m + f, -0.5 * A(12)),
                      p(x, y0 + m - f, -0.5 * A(12)), p(x, y0, -0.5 * A(14))},
                     D[1], A(46));
        const double z = 0.5 * A(10), y21 = 0.5 * A(21), y19 = A(19) - A(7);
        const std::vector<build3d::Planar> plate = gh1::BoredPlateOutline(X58, X48, y21, A(55), y19);
        // A plate of no size is none (the driver says so).
        if (plate.empty()) return;
        std::vector<int32_t> corners;
        for (build3d::Planar c : plate) corners.push_back(p(c.u, c.v, z));
        int32_t outline = build3d::polygonGroup(corners);
        const build3d::Planar centre{X3 + A(4), A(2)};
        double depth = A(10);
        const HoleIn bore = HoleMeetsOutline(plate, centre, 0.5 * A(11));
        if (bore == HoleIn::Inside) {
            int32_t place = build3d::placement(B, {centre.u, centre.v, z}, {0, 0, 1}, {1, 0, 0});
            int32_t hole = build3d::contour({build3d::circle(0.5 * A(11), place, 0)});
            int32_t face = build3d::surface(build3d::contour({outline}), {hole});
            body();
            s[2] = SLD_EXTRUSION(&face, &D[3], &depth, &cad);
            return;
        }
        int32_t face = build3d::surface(build3d::contour({outline}));
        body();
        int32_t solid = SLD_EXTRUSION(&face, &D[3], &depth, &cad);
        // A bore clear beside the plate, or touching its edge from outside, cuts nothing; one across
        // its edge is cut out of it: a cylinder from 1 before the plate's face to 1 past its back.
        if (bore == HoleIn::Clear || (bore == HoleIn::Touching && !build3d::TouchesFromWithin(bore, plate, centre))) {
            s[2] = solid;
            return;
        }
        double through = A(10) + 2;
        // A corner the bore reaches across both sides of is taken first, from beyond the corner to
        // the bore's centre: inside the bore it would stand a hair proud of the bore's faceted wall,
        // cut off by it a chip free of the plate.
        for (const std::vector<build3d::Planar>& corner : build3d::BoreCornerCutters(plate, centre, 0.5 * A(11))) {
            if (solid == 0) break;
            std::vector<int32_t> points;
            for (build3d::Planar q : corner) points.push_back(p(q.u, q.v, z + 1));
            int32_t taker = prism(points, D[3], through);
            solid = taker == 0 ? 0 : DIFFERENCE_SLD(&solid, &taker, &cad);
        }
        int32_t place = build3d::placement(B, {centre.u, centre.v, z + 1}, {0, 0, 1}, {1, 0, 0});
        int32_t cut = build3d::surface(build3d::contour({build3d::circle(0.5 * A(11), place, 0)}));
        int32_t cutter = SLD_EXTRUSION(&cut, &D[3], &through, &cad);
        body();
        s[2] = solid == 0 || cutter == 0 ? 0 : DIFFERENCE_SLD(&solid, &cutter, &cad);
    }

    // 3 to 6. The foot plates, above and below on both rows; with holes and red sleeves for the
    // families with holed feet.
    void footPlates(int32_t* s, bool holed) {
        struct Foot {
            double y, z, holeY;
        };
        const Foot kFeet[4] = {{A(50), 0.5 * A(6), A(86)},
                               {A(51) - A(49), 0.5 * A(6), -A(87)},
                               {A(50), -0.5 * A(25), A(86)},
                               {A(51) - A(49), -0.5 * A(25), -A(87)}};
        int32_t f = holed ? 1 : 0;
        for (int k = 0; k < 4; ++k) {
            double x0 = 0, y = kFeet[k].y, z = kFeet[k].z, height = A(6), length = A(52), width = A(51);
            double hy = kFeet[k].holeY, hx = A(91), spacing = A(88), diameter = A(89), inner = A(25);
            body();
            s[3 + k] = IVTAGH_SOLID_PART4(&point_, &f, &x0, &y, &z, &height, &length, &width, &hy, &hx, &spacing,
                                          &diameter, &inner);
        }
    }

    // 8 to 11. The corner blocks below and their copies above.
    void cornerBlocks(int32_t* s) {
        double x = X48, z = -0.5 * A(24), a = A(48) - A(47), h = 0.5 * A(24) - 0.5 * A(25);
        double y8 = A(51) - A(49), b8 = A(49) + A(50) - 2 * A(51), y9 = A(50), b9 = A(18) - A(7) - A(50);
        if (!flatLowerBlocks()) {
            s[8] = SLD_BLOCK_CORNER(&B, &x, &y8, &z, &a, &b8, &h);
            s[10] = shifted(s[8], D[5], 0.5 * A(24) + 0.5 * A(25));
        }
        if (!flatUpperBlocks()) {
            s[9] = SLD_BLOCK_CORNER(&B, &x, &y9, &z, &a, &b9, &h);
            s[11] = shifted(s[9], D[5], 0.5 * A(24) + 0.5 * A(25));
        }
    }

    // 12 to 18. The seven web pieces.
    void webPieces(int32_t* s) {
        const double y18 = A(18) - A(7), dw = 0.5 * A(24) - 0.5 * A(25);
        s[12] = prism({p(X47, y18, 0.5 * A(24)), p(X47, y18, 0.5 * A(25)), p(X47, y18 + dw, 0.5 * A(25))}, D[4],
                      A(48) - A(47));
        s[13] = prism({p(X47, y18, -0.5 * A(24)), p(X47, y18, -0.5 * A(25)), p(X47, y18 + dw, -0.5 * A(25))}, D[4],
                      A(48) - A(47));
        const double y19 = A(19) - A(7), y20 = A(20) - A(7), y22 = A(22) - A(7), y23 = A(23) - A(7);
        const double h27 = 0.5 * A(27);
        if (!flatWeb() && !thinFrontWeb())
            s[14] = prism({p(X48, y19, h27), p(X48, y20, h27), p(0, y19, h27)}, D[3], A(27));
        int32_t V2 = p(X48, y22, 0.5 * A(24)), V4 = p(X48, y22, -0.5 * A(24));
        if (!flatSlopedWeb() && !thinFrontSlopedWeb()) {
            s[15] = prism({p(X48, y23, 0.5 * A(25)), V2, p(0, y23, 0.5 * A(25))}, D[6], DL);
            s[16] = prism({p(X48, y23, -0.5 * A(25)), V4, p(0, y23, -0.5 * A(25))}, D[7], DL);
        }
        int32_t V4s = DUP_SHIFT_DIR_ENT(&V4, &D[7], &DL, &cad), V2s = DUP_SHIFT_DIR_ENT(&V2, &D[6], &DL, &cad);
        if (flatWeb() || thinWebSides()) return;
        s[17] = prism({V4s, p(X48, y20, -h27), p(0, y19, -h27)}, D[1], X48);
        s[18] = prism({V2s, p(X48, y20, h27), p(0, y19, h27)}, D[1], X48);
    }

    // 19 to 21, 23 to 25. The foot ribs along the foot plates' long edges; the lower ones on the
    // mirror images of the upper ones' points. With a slope below the kernel's tolerance the
    // triangles collapse: no rib is made (the copies 22 and 26 neither).
    void footRibs(int32_t* s) {
        const double y50 = A(50), y51 = A(50) - A(51), top = 0.5 * A(6), inner = 0.5 * A(25);
        int32_t R[7] = {0,
                        p(0, y50, top),
                        p(0, y50, inner),
                        p(0, y50 + T, inner),
                        p(0, y51, top),
                        p(0, y51, inner),
                        p(0, y51 - T, inner)};
        int32_t mirror = build3d::line(p(0, 0, 0), p(0, A(51) + A(50), 0));
        int32_t M[7] = {};
        for (int k = 1; k <= 6; ++k) M[k] = build3d::mirrored(R[k], mirror);
        if (std::fabs(T) < 0.001) return;
        const double shift = A(49) + A(50) - A(51);
        s[19] = prism({R[1], R[2], R[3]}, D[1], A(52));
        s[20] = prism({R[4], R[5], R[6]}, D[1], A(52));
        s[21] = shifted(s[19], D[2], shift);
        s[23] = prism({M[1], M[2], M[3]}, D[1], A(52));
        s[24] = prism({M[4], M[5], M[6]}, D[1], A(52));
        s[25] = shifted(s[23], D[2], shift);
    }

    // 27 to 37. The seat pieces about the bored plate.
    void seatPieces(int32_t* s) {
        const double y21 = 0.5 * A(21), h10 = 0.5 * A(10), h54 = 0.5 * A(54), y9 = A(8) + A(9);
        const double thin = h10 - h54;
        body();
        int32_t G3 = p(X58, y21, h54), G6 = p(X58, y21, -h54);
        if (!flatSeat() && !flatSeatFoot()) {
            s[27] = prism({p(X3, y21, h10 - h54), p(X58, y21, h10), G3}, D[8], A(55) - y21);
            s[28] = prism({p(X3, y21, -(h10 - h54)), p(X58, y21, -h10), G6}, D[8], A(55) - y21);
            s[37] = prism({p(X3, y21, h54), G3, G6, p(X3, y21, -h54)}, D[8], A(55) - y21);
        }
        int32_t H1 = p(XS, A(55), h10), H2 = p(XS, A(57), h10), H3 = p(XS, y9, h54), H4 = p(XS, y9, -h54);
        int32_t H5 = p(XS, A(57), -h10);
        const double depth29 = A(3) - A(48) - A(8) - A(9) + A(55);
        // With the shoulder A57 on the step A55, piece 29 is the quadrilateral without its shoulder,
        // and the pieces 31 to 33 and 35, which rise from one to the other, have no volume.
        // With the top y9 on the step A55, the pieces 29, 30, 34 and 36 that rise from one to the
        // other (piece 29's face XS then on the inner plane X3) have no volume and are left out.
        // With the top below the step they hang from it, piece 29's face XS before the inner plane.
        // With the step between the shoulder A57 and the top, the step cuts the piece off where it
        // narrows: the quadrilateral from its half width there to the top.
        if (flatSeatTop() || flatSeatDepth())
            s[29] = 0;
        else if (stepInsideSeatTaper()) {
            const double w = h10 - (h10 - h54) * (A(55) - A(57)) / (y9 - A(57));
            s[29] = prism({p(XS, A(55), w), H3, H4, p(XS, A(55), -w)}, D[1], depth29);
        } else if (flatShoulder())
            s[29] = prism({H1, H3, H4, p(XS, A(55), -h10)}, D[1], depth29);
        else
            s[29] = prism({H1, H2, H3, H4, H5, p(XS, A(55), -h10)}, D[1], depth29);
        int32_t J1 = p(X3, A(55), h54), J2 = p(X58, A(55), h10), J3 = p(X3, A(55), -h54), J4 = p(X58, A(55), -h10);
        if (!flatSeatTop()) s[30] = prism({p(XS, A(55), h54), H3, J1}, D[3], A(54));
        if (!flatShoulder() && !flatSeatFace()) {
            s[31] = prism({H1, H2, J2}, D[3], thin);
            s[32] = shifted(s[31], D[3], A(10) - h54);
        }
        const bool wedges = !flatSeat() && !flatShoulder() && !thinSeatWedges();
        if (wedges) s[33] = prism({J1, J2, H2}, D[3], thin);
        if (!flatSeatTop() && !shoulderAtTop()) s[34] = prism({J1, H2, H3}, D[3], thin);
        if (wedges) s[35] = prism({J3, J4, H5}, D[5], thin);
        if (!flatSeatTop() && !shoulderAtTop()) s[36] = prism({J3, H5, H4}, D[5], thin);
    }

    // 38 to 40. Chamfered plate 1 from X48 to XC; the second socket head turned to +y; the
    // cylinder from A5 - A67 to A52.
    void platesHeadAndCylinder(int32_t* s) {
        body();
        const double plate1 = noGroove() ? X48 : A(46) - A(48) - A(67) + A(5);
        if (!flatPlate1())
            s[38] = chamferedPlate(X48, A(19) - A(7), plate1, 0.5 * A(25) - 0.5 * A(27), 0, 0.5 * A(68), A(72), -A(73));
        accent();
        const Vec q2{X72, 0.5 * A(75) - A(7), A(71)};
        int32_t head = socketHead(q2);
        build3d::rotate(head, p(q2), 90, 0, 0);
        s[39] = head;
        accent();
        int32_t q3 = p(A(5) - A(67), 0, 0);
        double d = A(76), length = XC;
        if (!noGroove()) s[40] = CYL_DIAMETER_GEN(&q3, &d, &length);
    }

    // 41 to 50. The tapered pieces in the corners.
    void taperedPieces(int32_t* s) {
        const double HT = 0.5 * A(24) - 0.5 * A(25), KT = S - 0.5 * A(25) + 0.5 * A(17) - A(18);
        const double z = 0.5 * A(24), yq = 0.5 * A(44) + 0.5 * A(43) + 0.5 * A(42), back = A(47) - A(46);
        const double w = A(40) + A(41), w2 = A(44) - A(43) - A(42);
        struct Piece {
            int32_t q;
            double x, y, z, length, width;
        };
        const Piece kPart7[6] = {{1, X48, 0, -z, X48, w}, {3, X47, 0, -z, back, w},  {2, X48, 0, z, X48, w},
                                 {4, X47, 0, z, back, w}, {4, X47, yq, z, back, w2}, {3, X47, yq, -z, back, w2}};
        body();
        for (int k = 0; k < 6; ++k) {
            Piece c = kPart7[k];
            if ((thinBackRun() && backRun(41 + k)) || (thinFrontRun() && frontRun(41 + k))) continue;
            double h = HT, t = A(59);
            // Where the rib's flanks cross, a sliver of the folded band is left out (the driver
            // says so).
            s[41 + k] = IVTAGH_SOLID_PART7(&B, &c.q, &c.x, &c.y, &c.z, &c.length, &c.width, &h, &t, true,
                                           kThinnestSolidShare * (A(5) + A(46)));
        }
        for (int k = 0; k < 2 && !thinBackRun(); ++k) {
            int32_t q = k == 0 ? 4 : 3;
            double x = X47, y = A(18) - A(7), zk = k == 0 ? z : -z, length = back, below = A(45) - A(44) - A(42) - KT;
            double above = KT, h = HT, t = A(59);
            // Where the wedges' band folds close to an end, the sliver there is left out (the
            // driver says so).
            s[47 + k] = IVTAGH_SOLID_PART5(&B, &q, &x, &y, &zk, &length, &below, &above, &h, &t,
                                           kThinnestSolidShare * (A(5) + A(46)));
        }
        for (int k = 0; k < 2 && !thinFrontRun(); ++k) {
            int32_t q = k == 0 ? 2 : 1, slot = noGroove() ? 0 : 1;
            double x = X48, y = A(23) - A(7), zk = k == 0 ? z : -z, length = X48;
            double below = A(23) - A(7) - A(43) - A(42), above = A(22) - A(23), h = HT, t = A(59);
            double slotAngle = A(39), offset = A(23) - A(26);
            // The cut ends off the pieces' sloping faces a little past the slot (every code
            // refuses the sizes where it cannot).
            const double overshoot =
                gh1::SlotCutOvershoot(X48, XC, HT, slotAngle, kThinnestSolidShare * (A(5) + A(46)));
            double slotLength = std::isnan(overshoot) ? XC : XC + overshoot - 0.5;
            // A wedge the slot takes whole is none (the driver says so).
            double thinnest = kThinnestSolidShare * (A(5) + A(46));
            s[49 + k] = IVTAGH_SOLID_PART6(&B, &q, &x, &y, &zk, &length, &below, &above, &h, &t, &slot, &slotLength,
                                           &slotAngle, &offset, &thinnest);
        }
    }

    // 51. The shell: a profile in the plane x = XC with two tabs on each side of z = 0 and eight
    // fillets, extruded along -x to x = 0.
    void shell(int32_t* s) {
        const double y34 = A(34) - A(7), h25 = 0.5 * A(25);
        const Vec n1{XC, y34, h25}, n2{XC, A(23) - A(7), h25}, n3{XC, A(19) - A(7), 0.5 * A(27)};
        const Vec k1{XC, y34, A(37)};
        const Vec k2 = plus(k1, A(77), towards(A(38) + 90)), k3 = plus(k2, A(29), towards(A(38)));
        const Vec k0 = plus(k2, S, towards(A(38) + 270));
        const Vec k8{XC, A(26) - A(7), h25};
        const Vec k7 = plus(k8, A(28), towards(A(39) + 90)), k6 = plus(k7, A(29), towards(A(39) + 180));
        const Vec k9 = plus(k6, S, towards(A(39) - 90));
        // Each tab closes on the base line z = A25/2 where its closing side crosses it; a closing
        // side along the base line has no crossing point, and the shell is not built (entry 51
        // stays 0 and is reported when the model gathers its entries).
        if (!crossesBase(k0, k3) || !crossesBase(k6, k9)) return;
        int32_t N1 = p(n1), N2 = p(n2), N3 = p(n3), K1 = p(k1), K2 = p(k2), K3 = p(k3), K0 = p(k0);
        int32_t base = build3d::line(N1, N2);
        int32_t K4 = build3d::crossing(base, build3d::line(K0, K3));
        int32_t K8 = p(k8), K7 = p(k7), K6 = p(k6), K9 = p(k9);
        int32_t K5 = build3d::crossing(base, build3d::line(K6, K9));
        if (K4 == 0 || K5 == 0) return;
        int32_t mirror = build3d::line(p(XC, -S, 0), p(XC, S, 0));
        auto m = [mirror](int32_t q) { return build3d::mirrored(q, mirror); };
        int32_t K1m = m(K1), K2m = m(K2), K3m = m(K3), K4m = m(K4), K5m = m(K5), K6m = m(K6), K7m = m(K7);
        int32_t K8m = m(K8), N2m = m(N2), N3m = m(N3);
        // The fillets at the tabs' inner corners shrink where a tab's side is too short for two
        // arcs of A66 (or one before a sharp corner); mirrored, they keep their radii.
        auto onBase = [h25](Vec from, Vec to) {
            const double t = (h25 - from.z) / (to.z - from.z);
            return std::array<double, 2>{from.y + t * (to.y - from.y), h25};
        };
        // A tab whose last corner (K3 or K6) lies on the base line closes there: its closing side
        // would have no length, and the outline runs on from that corner along the base, the
        // corner filleted as ever.
        const std::array<double, 2> k4 = onBase(k0, k3), k5 = onBase(k6, k9);
        const bool closesAtK3 = std::hypot(k4[0] - k3.y, k4[1] - k3.z) <= kKernelTolerance;
        const bool closesAtK6 = std::hypot(k5[0] - k6.y, k5[1] - k6.z) <= kKernelTolerance;
        // The corners of one half from K1 to K8 (K4 and K5 where the closing sides cross the base
        // away from the tabs' last corners), their mirror images and their fillets: the tabs'
        // inner corners.
        struct HalfCorner {
            int32_t id, mirrored;
            std::array<double, 2> at;
            bool filleted;
        };
        std::vector<HalfCorner> half{
            {K1, K1m, {k1.y, k1.z}, false}, {K2, K2m, {k2.y, k2.z}, true}, {K3, K3m, {k3.y, k3.z}, true}};
        if (!closesAtK3) half.push_back({K4, K4m, k4, false});
        if (!closesAtK6) half.push_back({K5, K5m, k5, false});
        half.push_back({K6, K6m, {k6.y, k6.z}, true});
        half.push_back({K7, K7m, {k7.y, k7.z}, true});
        half.push_back({K8, K8m, {k8.y, k8.z}, false});
        std::vector<std::array<double, 2>> at;
        std::vector<bool> filleted;
        for (const HalfCorner& h : half) at.push_back(h.at), filleted.push_back(h.filleted);
        const std::vector<double> radii = gh1::FittedFilletRadii(at, filleted, A(66));
        int32_t group = build3d::openGroup();
        auto l = [](int32_t a, int32_t b) { return build3d::line(a, b); };
        auto round = [](int32_t a, int32_t b, double radius) {
            if (radius > 0) build3d::fillet(a, b, radius);
        };
        // The sides in turn, each corner's fillet after the side that leaves it; the mirrored half
        // back from K8' to K1'.
        l(K1m, K1);
        int32_t previous = 0;
        for (size_t i = 0; i + 1 < half.size(); ++i) {
            const int32_t side = l(half[i].id, half[i + 1].id);
            if (i > 0) round(previous, side, radii[i]);
            previous = side;
        }
        l(K8, N2), l(N2, N3), l(N3, N3m), l(N3m, N2m), l(N2m, K8m);
        for (size_t i = half.size() - 1; i >= 1; --i) {
            const int32_t side = l(half[i].mirrored, half[i - 1].mirrored);
            if (i + 1 < half.size()) round(previous, side, radii[i]);
            previous = side;
        }
        build3d::closeGroup();
        int32_t face = build3d::surface(build3d::contour({group}));
        double depth = XC;
        body();
        s[51] = SLD_EXTRUSION(&face, &D[4], &depth, &cad);
    }

    // 52 to 55. Chamfered plates 2 (with the cylinder's hole) and 3; the end block and its copy.
    void endPlatesAndBlock(int32_t* s) {
        const double chamfer = 0.5 * A(25) - 0.5 * A(17), y9 = A(8) + A(9);
        body();
        if (!noGroove()) s[52] = chamferedPlate(A(52), y9, XC, chamfer, 1, 0.5 * A(76), 0, 0);
        body();
        const double start3 = noGroove() ? A(52) : A(5) - A(67);
        const double plate3 = noGroove() ? A(48) - A(46) : A(48) - A(46) - A(67) + A(5) - A(52);
        if (!flatPlate3()) s[53] = chamferedPlate(start3, y9, plate3, chamfer, 0, 0.5 * A(68), A(72), -A(73));
        double x = X48, y = A(34) - A(7), z = -0.5 * A(24), a = A(48) - A(47), b = A(7) - A(34) - A(49);
        double h = 0.5 * A(24) - 0.5 * A(25);
        if (flatEndBlock()) return;
        s[54] = SLD_BLOCK_CORNER(&B, &x, &y, &z, &a, &b, &h);
        s[55] = shifted(s[54], D[5], 0.5 * A(24) + 0.5 * A(25));
    }

    // The shell 51, the cylinder 40, chamfered plate 52 (which the cylinder passes through) and
    // end piece 58 run XC along the groove from the base, and the tapered pieces 49 and 50 hold
    // the shell's slot as long: a groove ending at the base or before it has none of them (the
    // driver says so); chamfered plate 38, from X48 back to the groove's end XC, then ends at the
    // base, and plate 53, from the cylinder's start A52 - XC on to X48, at the main block.
    bool noGroove() const { return !(XC > kKernelTolerance); }
    // The shell's lower tab A26 out of the run from its upper tab A34 on to its chamfer A23 folds
    // its outline back over itself: the housing goes without it.
    bool foldedShell() const {
        const double s46 = A(34), s38 = A(26), s35 = A(23);
        return s46 < s35 && !(s46 < s38 && s38 < s35);
    }
    static bool alongGroove(int k) { return k == 40 || k == 51 || k == 52 || k == 58; }

    // The end pieces 56, 60 and 61 rise from A35 to A34 below the base: where those meet they have
    // no height and the housing goes without them (the driver says so).
    bool flatEnds() const { return std::fabs(A(34) - A(35)) < kKernelTolerance; }
    // End piece 56 runs from the main block's start A52 back to the groove's end XC, end piece 57
    // from XM back to it: with the groove ending on that station, or closer to it than the model's
    // file holds a solid, the housing goes without the piece (the driver says so).
    bool shortEnd56() const { return !(std::fabs(A(5) - A(67)) > kThinnestSolidShare * (A(5) + A(46))); }
    bool shortEnd57() const {
        return !(std::fabs(0.5 * A(53) - 0.5 * A(52) + A(5) - A(67)) > kThinnestSolidShare * (A(5) + A(46)));
    }
    // The web pieces 14, 17 and 18 run from the station A19 to A20: on one station they have no
    // height (14) or lie along their extrusion (17, 18).
    bool flatWeb() const { return std::fabs(A(19) - A(20)) < kKernelTolerance; }
    // The web pieces 17 and 18 run from the sloped web's end at X48 to the web's ends A19 and A20,
    // rising A25/2 - A24/2 across: with a small rise and the ends close they are slivers thinner
    // than the model's file holds, and the housing goes without them (the driver says so).
    bool thinWebSides() const {
        const double across = A(20) - A(22) - A(19) + A(23), back = A(23) - A(22);
        return !flatWeb() && !(gh1::WebSideThickness(X48, across, back, 0.5 * (A(25) - A(24))) >
                               kThinnestSolidShare * (A(5) + A(46)));
    }
    // The sloped web pieces 15 and 16: their triangle runs from the station A23 at the inner level
    // A25/2 out to A22 at A24/2 and is swept to A19 at A27/2. With the three on one line (or the
    // triangle or the sweep of no length) they have no thickness, near it they are slivers thinner
    // than the model's file holds or swept so close along the slope that they come out flat: the
    // housing goes without them (the driver says so).
    bool flatSlopedWeb() const {
        const double dy = A(22) - A(23), dz = 0.5 * (A(24) - A(25)), sy = A(19) - A(23), sz = -0.5 * (A(25) - A(27));
        return !(gh1::SlopedWebThickness(dy, dz, sy, sz) > kThinnestSolidShare * (A(5) + A(46))) ||
               gh1::SlopedWebAlongSlope(dy, dz, sy, sz);
    }
    // The web piece 14 and the sloped web pieces 15 and 16 run X48 along x from the base: so short
    // that they are thinner than the model's file holds a solid, the housing goes without them (the
    // driver says so).
    bool thinFrontWeb() const {
        return !flatWeb() && !(gh1::WebThickness(X48, A(19) - A(20), A(27)) > kThinnestSolidShare * (A(5) + A(46)));
    }
    bool thinFrontSlopedWeb() const {
        const double dy = A(22) - A(23), dz = 0.5 * (A(24) - A(25)), sy = A(19) - A(23), sz = -0.5 * (A(25) - A(27));
        return !flatSlopedWeb() &&
               !(gh1::SlopedWebRunThickness(X48, dy, dz, sy, sz) > kThinnestSolidShare * (A(5) + A(46)));
    }
    // The corner blocks 8 and 10 run A49 + A50 - 2 A51 along y from A51 - A49, the blocks 9 and
    // 11 A18 - A7 - A50 from A50: of no run they have no volume.
    bool flatLowerBlocks() const { return std::fabs(A(49) + A(50) - 2 * A(51)) < kKernelTolerance; }
    bool flatUpperBlocks() const { return std::fabs(A(18) - A(7) - A(50)) < kKernelTolerance; }
    // The end pieces 59, 60 and 61 run from the main block's start A52 to XM, halfway to A53: with
    // the two on one station they have no length.
    // The bored plate 2: none where its step lies before its start and its top not beyond the
    // step's height.
    bool noPlate() const { return gh1::BoredPlateOutline(X58, X48, 0.5 * A(21), A(55), A(19) - A(7)).empty(); }
    bool flatEndPiece() const { return std::fabs(A(53) - A(52)) < kKernelTolerance; }
    // The seat pieces 27, 28 and 37 run from the seat's inner plane X3 to the bored plate's step
    // X58, and the pieces 33 and 35 slope across that run: on one station 27, 28 and 37 have no
    // length and the faces of 33 and 35 lie along their extrusion.
    bool flatSeat() const { return std::fabs(A(3) - A(58)) < kKernelTolerance; }
    // The seat pieces 27, 28 and 37 rise from the hub's top edge A21/2 to the bored plate's step
    // A55: with the two on one height they have no height.
    bool flatSeatFoot() const { return !flatSeat() && std::fabs(A(55) - 0.5 * A(21)) < kKernelTolerance; }
    // Seat piece 29's shoulder runs from the step A55 to A57, and the pieces 31 to 33 and 35 rise
    // across it: with the two on one height the shoulder is none.
    bool flatShoulder() const { return std::fabs(A(55) - A(57)) < kKernelTolerance; }
    // With the step between the shoulder and the top, piece 29's section would cross itself.
    bool stepInsideSeatTaper() const {
        const double y9 = A(8) + A(9);
        return std::min(A(57), y9) <= A(55) - kKernelTolerance && A(55) + kKernelTolerance <= std::max(A(57), y9);
    }
    // The pieces 31 and 32 stand between piece 29's face XS and the bored plate's step X58 along
    // the shoulder: with the two on one station they have no area.
    bool flatSeatFace() const { return std::fabs(XS - X58) < kKernelTolerance; }
    // The pieces 34 and 36 rise from the step A55 at the inner plane to the shoulder A57 and the top
    // A8 + A9 at piece 29's face, across the run along z: with the shoulder at the top they stand
    // edge-on to it and have no volume.
    bool shoulderAtTop() const { return std::fabs(A(8) + A(9) - A(57)) < kKernelTolerance; }
    // The pieces 29, 30, 34 and 36 run from the step A55 to the seat pieces' top A8 + A9: with the
    // two on one height they have no volume.
    bool flatSeatTop() const { return std::fabs(A(8) + A(9) - A(55)) < kKernelTolerance; }
    // Piece 29 runs from its face XS to where the chamfered plates meet, X48: on one station it has
    // no depth.
    bool flatSeatDepth() const { return std::fabs(A(3) - A(48) - A(8) - A(9) + A(55)) < kKernelTolerance; }
    // The pieces 33 and 35 slope from the inner plane X3 to the step X58 and up the shoulder: a
    // short run under a low shoulder leaves them thinner than the model holds (the driver says so).
    bool thinSeatWedges() const {
        const double thickness =
            gh1::SeatWedgeThickness(A(3) - A(58), A(57) - A(55), A(8) + A(9) - A(55), 0.5 * A(10) - 0.5 * A(54));
        return !flatSeat() && !flatShoulder() && !(thickness > kThinnestSolidShare * (A(5) + A(46)));
    }
    // The end block 54 and its copy 55 run A7 - A34 - A49 along y: of no run they have no volume.
    // Chamfered plate 1 runs from the pocket wall X48 back to the groove's end: on one station it has
    // no depth (the driver says so).
    bool flatPlate1() const { return !noGroove() && std::fabs(A(46) - A(48) - A(67) + A(5)) < kKernelTolerance; }
    // Chamfered plate 3 runs from the groove's end back to the corner blocks' station: on that
    // station it has no depth, and closer to it it is thinner than the model's file holds a solid
    // (the driver says so).
    bool flatPlate3() const {
        return !noGroove() && !(std::fabs(A(48) - A(46) - A(67) + A(5) - A(52)) > kThinnestSolidShare * (A(5) + A(46)));
    }
    bool flatEndBlock() const { return std::fabs(A(7) - A(34) - A(49)) < kKernelTolerance; }
    // The tapered pieces 42 and 44 to 48 run from X47 back by A47 - A46: with the two on one station,
    // or so close that their wedges (the run's taper A59 across, HT deep) are thinner than the
    // model's file holds a solid, they are none, and the housing goes without them (the driver says
    // so).
    bool thinBackRun() const {
        const double thinnest = kThinnestSolidShare * (A(5) + A(46)), back = std::fabs(A(47) - A(46));
        const double wedge = gh1::TaperWedgeThickness(back, A(59), 0.5 * A(24) - 0.5 * A(25));
        return !(back > thinnest) || (A(59) != 0 && !(wedge > thinnest));
    }
    static bool backRun(int k) { return k == 42 || (k >= 44 && k <= 48); }
    // The tapered pieces 41, 43, 49 and 50 run X48 from the base: so short that the wedges of
    // their taper are thinner than the model's file holds a solid, the housing goes without them
    // (the driver says so).
    bool thinFrontRun() const {
        const double thinnest = kThinnestSolidShare * (A(5) + A(46));
        return A(59) != 0 && !(gh1::TaperWedgeThickness(X48, A(59), 0.5 * A(24) - 0.5 * A(25)) > thinnest);
    }
    static bool frontRun(int k) { return k == 41 || k == 43 || k == 49 || k == 50; }

    // 56 to 61. The end pieces between the shell and the main block.
    void endPieces(int32_t* s) {
        const double y35 = A(35) - A(7), y34 = A(34) - A(7), h32 = 0.5 * A(32), inset = 0.5 * A(32) - A(35);
        int32_t U6 = p(XM, -A(7), inset), U7 = p(XM, y35, h32), U12 = p(A(52), y35, inset);
        int32_t U5 = p(XM, -A(7), -inset), U8 = p(XM, y35, -h32), U13 = p(A(52), y35, -inset);
        if (!flatEnds() && !shortEnd56())
            s[56] = prism({p(A(52), y35, -h32), p(A(52), y35, h32), p(A(52), y34, h32), p(A(52), y34, -h32)}, D[4],
                          A(5) - A(67));
        if (!shortEnd57()) s[57] = prism({U5, U6, U7, U8}, D[4], 0.5 * A(53) - 0.5 * A(52) + A(5) - A(67));
        if (!noGroove()) s[58] = prism({p(0, y34, A(37)), p(XC, -A(7), A(37)), p(XC, y34, A(37))}, D[3], 2 * A(37));
        if (flatEndPiece()) return;
        s[59] = prism({U12, U6, p(XM, y35, inset)}, D[3], A(32) - 2 * A(35));
        if (flatEnds()) return;
        s[60] = prism({U12, U6, U7}, D[8], A(34) - A(35));
        s[61] = prism({U13, U5, U8}, D[8], A(34) - A(35));
    }
};

}  // namespace

int32_t IVTAGH1KT1_SOLID11(int32_t* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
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
                           std::string* missing, std::string_view shellLeftOut, bool withoutShell,
                           bool headOnShellAlone, std::string_view headAbove, std::string_view secondHeadApart) {
    const char* model = "IVTAGH1KT1_SOLID11";
    double* args[] = {a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                      a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37,
                      a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55,
                      a56, a57, a58, a59, a60, a61, a62, a63, a64, a65, a66, a67, a68, a69, a70, a71, a72, a73,
                      a74, a75, a76, a77, a78, a79, a80, a81, a82, a83, a84, a85, a86, a87, a88, a89, a90, a91};
    Values values;
    for (int n = 2; n <= 91; ++n) values.set(n, *args[n - 2]);
    const bool holedFeet = *a96 == 6 || *a96 == 8;
    RibbedHousing housing(*a1, values, {a92, a93, a94, a95}, shellLeftOut, withoutShell, headOnShellAlone, headAbove,
                          secondHeadApart);
    return gatherBuilt(model, housing.build(holedFeet), missing);
}

}  // namespace tivrend::ta
