// IVSYFL2KT 3D models of the bell-shaped part about the x axis, the front face at x = 0. The
// coloured model: the disc in two stages (a coned stage on the cone from DT at the front face to DF,
// then the full disc) with the bore and N holes, the cone, the front body, the rear hub, four ribs
// and six small ribs; the driver adds six socket heads. The fixed-colour model: the disc with four
// holes and its chamfered rim, one hollow body of revolution, four ribs and six small ribs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "fl.h"
#include "fl_drive.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::build3d;

const double fl2C45 = std::cos(0.7853981573134661);

// The kernel takes a face's circular edge as 20 chords whose middles lie 0.98769 of its radius
// from the centre: a hole loop reaching past them crosses the edge and the face is not built.
constexpr double kFl2ChordMiddle = 0.98769;

// Holes that reach past the edge of a stage (or into the cone or rim beside it) cannot be loops of
// its face: the stage is built whole and the holes are cut from it, and from the piece beside it,
// by cylinders through the disc's whole thickness.
void fl2CutHoles(std::vector<Built>& solids, const std::vector<size_t>& which, const std::vector<int32_t>& cutters) {
    for (size_t i : which)
        for (int32_t cutter : cutters) {
            int32_t& id = solids[i].id;
            id = id == 0 || cutter == 0 ? 0 : DIFFERENCE_SLD(&id, &cutter, &cad);
        }
}

struct Fl2Coloured {
    double DF, DS, DN, DT, LS, TF, DL, N, DH, TR, DB, DG, L, LB, TG, LE, LH, DR, LG;
};

int32_t fl2ColouredModel(int32_t P0, const Fl2Coloured& v, const std::string& style, std::string* missing) {
    // Each stage keeps the bore and its holes in a table of nine contours.
    if (!(v.N >= 1 && v.N <= 8))
        Refuse("IVSYFL2KT_SOLID11", "the hole count N = " + Num(v.N) +
                                        " must lie between 1 and 8 (a table of the "
                                        "bore and eight holes)");
    const double front = v.L - v.TF, H = front + v.LE;
    // The cone widens from the hole circle DT to the disc DF: a hole circle at the disc or past it
    // leaves it a cylinder of the disc's diameter (the ribs' edges along it reach the rim).
    const double taper = std::min(v.DT, v.DF);
    const double r3 = v.DF / 2 - (v.DF - taper) / 2 * v.LE / H, R = v.DG > v.DB ? v.DG / 2 : v.DB / 2;
    // Holes wholly past the disc's rim cut nothing: the part goes without them.
    const bool pastRim = Fl2HolesPastRim(v.DF, v.DT, v.DL);
    if (pastRim) optionalPiece("the holes", Fl2HolesPastRimWhy(v.DF, v.DT, v.DL), [] { return 0; });
    // The small ribs stand on their foot DG, or on the bore DB where the foot lies within it; from
    // a foot beyond the bore they reach out, or in to DR, into the bore or short of it. Ribs wholly
    // within the bore are none (the bore takes them).
    const bool inBore = Fl2SmallRibsWithinBore(v.DR, v.DG, v.DB), smallRibs = v.DR != v.DG && !inBore;
    const double step = 360 / v.N;
    auto pt = [P0](double x, double y, double z = 0) { return at(P0, {x, y, z}); };
    const int32_t PL1 = placement(P0, {0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const int32_t PL2 = placement(P0, {0, v.DT / 2, 0}, {1, 0, 0}, {0, 0, 1});
    // A stage: its outer circle, the bore and the holes, the holes turned by 180/N and then by
    // 360/N each; the contours moved to the stage's front face.
    // A stage whose edge the holes reach past (within its 20 sides) holds the bore alone.
    const double reach = v.DT / 2 + v.DL / 2;
    auto holesFit = [&](double outer) { return reach < kFl2ChordMiddle * outer; };
    auto stage = [&](double outer, double dx) {
        const int32_t O = build3d::contour({circle(outer, PL1, 0)});
        Shift(O, {dx, 0, 0});
        Array<int32_t, 1, 9> table("hole table");
        table(1) = build3d::contour({circle(v.DB / 2, PL1, 0)});
        Shift(table(1), {dx, 0, 0});
        if (pastRim || !holesFit(outer)) return surface(O, {table(1)});
        table(2) = build3d::contour({circle(v.DL / 2, PL2, 0)});
        Shift(table(2), {dx, 0, 0});
        rotate(table(2), P0, 0, 180 / v.N, 0);
        const auto n = static_cast<int32_t>(v.N - 1);
        for (int32_t k = 3; k <= n + 2; ++k) table(k) = rotated(table(k - 1), P0, 0, step, 0);
        const auto m = static_cast<int32_t>(v.N + 1);
        return surface(O, std::vector<int32_t>(table.data(), table.data() + m));
    };
    // A coned stage of no depth is none, nor one on a hole circle as large as the disc (its cone is
    // a cylinder): the disc takes the whole thickness, without stage or cone.
    const bool coned = v.LE != 0 && v.DT < v.DF;
    const int32_t G1 = coned ? polygonGroup({pt(-H, v.DF / 2), pt(-H, r3), pt(-front, r3)}) : 0;
    // A front cylinder reaching the disc's face (or into the disc) stands on it: the front body is
    // that cylinder, and there are no ribs along a slope.
    const bool ribs = Fl2WithRibs(v.LH, v.L, v.TF);
    const int32_t G2 =
        ribs ? polygonGroup(
                   {pt(-front, v.DS / 2), pt(-v.LH, v.DH / 2), pt(0, v.DH / 2), pt(0, v.DN / 2), pt(-front, v.DN / 2)})
             : polygonGroup({pt(-front, v.DH / 2), pt(0, v.DH / 2), pt(0, v.DN / 2), pt(-front, v.DN / 2)});
    const int32_t G3 = polygonGroup(
        {pt(-(v.L + v.LS), v.DS / 2), pt(-v.L, v.DS / 2), pt(-v.L, v.DB / 2), pt(-(v.L + v.LS), v.DB / 2)});
    const int32_t G4 = ribs ? polygonGroup({pt(-front, r3, -v.TR / 2), pt(-front, v.DH / 2, -v.TR / 2),
                                            pt(-v.LH, v.DH / 2, -v.TR / 2), pt(-v.LH, taper / 2, -v.TR / 2)})
                            : 0;
    const int32_t G5 = smallRibs ? polygonGroup({pt(-(v.L + v.LS - v.LG), R, -v.TG / 2),
                                                 pt(-front, v.DR / 2, -v.TG / 2), pt(-front, R, -v.TG / 2)})
                                 : 0;
    const int32_t F1 = stage(v.DF / 2, coned ? -H : -front), F2 = coned ? stage(r3, -front) : 0;
    const int32_t F3 = coned ? surface(build3d::contour({G1})) : 0, F4 = surface(build3d::contour({G2})),
                  F5 = surface(build3d::contour({G3})), F6 = ribs ? surface(build3d::contour({G4})) : 0,
                  F7 = G5 != 0 ? surface(build3d::contour({G5})) : 0;
    const int32_t AX = axis(P0, {-1, 0, 0});
    surfaceStyle(style);
    // A coned stage through the disc's whole thickness leaves nothing behind it: the stage and its
    // cone are the disc.
    const bool behind = !coned || v.LE < v.TF;
    if (v.LE != 0 && !coned)
        optionalPiece("the coned stage and its cone",
                      "the hole circle V(14) = " + Num(v.DT) + " reaches the disc V(11) = " + Num(v.DF) +
                          (v.DT > v.DF ? " and lies past it" : "") +
                          ": the cone is a cylinder, and the disc takes the stage's depth",
                      [] { return 0; });
    if (!behind)
        optionalPiece("the disc behind the coned stage",
                      "the coned stage V(28) = " + Num(v.LE) + " takes the disc's whole thickness V(16) = " + Num(v.TF),
                      [] { return 0; });
    std::vector<Built> solids;
    if (behind) solids.push_back({"disc", extrude(F1, {-1, 0, 0}, coned ? v.TF - v.LE : v.TF)});
    // A stage that cannot hold the holes is built with its cone as two rings about the bore, its
    // back and front halves, that the holes notch (cut from the stage and the cone apart, the
    // cone's strips between them came loose).
    const bool wholeStage = coned && !holesFit(r3);
    if (wholeStage) {
        const double mid = -(front + v.LE / 2), rm = (v.DF / 2 + r3) / 2;
        solids.push_back(
            {"coned stage",
             revolve(polygonSurface({pt(-H, v.DB / 2), pt(-H, v.DF / 2), pt(mid, rm), pt(mid, v.DB / 2)}), AX)});
        solids.push_back(
            {"cone",
             revolve(polygonSurface({pt(mid, v.DB / 2), pt(mid, rm), pt(-front, r3), pt(-front, v.DB / 2)}), AX)});
    } else if (coned) {
        solids.push_back({"coned stage", extrude(F2, {-1, 0, 0}, v.LE)});
        solids.push_back({"cone", revolve(F3, AX)});
    }
    std::vector<size_t> cut;
    if (behind && !pastRim && !holesFit(v.DF / 2)) cut.push_back(0);
    if (wholeStage) cut.insert(cut.end(), {solids.size() - 2, solids.size() - 1});
    if (!cut.empty()) {
        // One cylinder a little longer than the disc at each hole, from in front of the stage.
        const int32_t PL3 = placement(P0, {-front + 1, v.DT / 2, 0}, {1, 0, 0}, {0, 0, 1});
        std::vector<int32_t> cutters{
            extrude(surface(build3d::contour({circle(v.DL / 2, PL3, 0)})), {-1, 0, 0}, v.TF + 2)};
        rotate(cutters[0], P0, 0, 180 / v.N, 0);
        for (int k = 1; k < static_cast<int>(v.N); ++k) cutters.push_back(rotated(cutters.back(), P0, 0, step, 0));
        fl2CutHoles(solids, cut, cutters);
    }
    solids.push_back({"front body", revolve(F4, AX)});
    solids.push_back({"rear hub", revolve(F5, AX)});
    auto copies = [&](const char* name, int32_t first, int n, double turn) {
        solids.push_back({name, first});
        for (int i = 1; i < n; ++i) solids.push_back({name, rotated(solids.back().id, P0, 0, turn, 0)});
    };
    if (ribs)
        copies("rib", extrude(F6, {0, 0, 1}, v.TR), 4, 90);
    else
        optionalPiece("the ribs", Fl2NoRibs(v.LH, v.L, v.TF), [] { return 0; });
    if (smallRibs)
        copies("small rib", extrude(F7, {0, 0, 1}, v.TG), 6, 60);
    else
        optionalPiece("the small ribs", inBore ? Fl2SmallRibsInBore(v.DR, v.DG, v.DB) : Fl2FlatSmallRibs(v.DR, v.DG),
                      [] { return 0; });
    return gatherBuilt("IVSYFL2KT_SOLID11", solids, missing);
}

// The coned stage's depth, the rim chamfer's in model 13, takes the disc's front part: 0 is no stage
// (and no chamfer), the whole thickness the whole disc; more would reach past its back face.
void fl2CheckConedStage(const char* routine, double LE, double TF) {
    if (!(LE >= 0 && LE <= TF))
        Refuse(routine, "the coned stage and rim chamfer V(28) = " + Num(LE) +
                            " must lie from 0 to the disc's thickness V(16) = " + Num(TF));
}

// The disc's face (its narrowest stage) holds the bore and the holes on their circle: the holes
// must lie outside the bore, or the face's contours would cross.
// Holes reaching past the edge notch it (they are cut from the disc); holes wholly past it are none.
void fl2CheckDiscHoles(const char* routine, double DB, double DL, double DT) {
    if (!(DT / 2 - DL / 2 > DB / 2))
        Refuse(routine, "the holes V(17) = " + Num(DL) + " on the circle V(14) = " + Num(DT) +
                            " must lie outside the bore V(21) = " + Num(DB));
}

struct Fl2Fixed {
    double DF, DS, L, LB, LS, TF, DG, TR, DB, DN, DT, DL, TG, LE, LH, DH, LG, DP, DR, DD;
};

// A rib of the fixed-colour model in its frame (sign 1 above the axis, -1 below it): the room
// between the body's slope, from the front cylinder (LH, DH/2) to the hub (L - TF, DS/2), and the
// rim's 45-degree line, from (LH, rim - (L - TF)) to (L - TF, rim). Where the line lies outside the
// slope at both ends the rib is the quadrilateral between them; where the two cross (a front
// cylinder above the line's start, or a hub above the rim) it is the triangle on the side where
// the line lies outside.
struct Fl2Rib {
    FramePoints points;
    bool triangle = false, below = false;
    int32_t extruded(const SolidFrame& f, double depth) const {
        if (triangle) return Extruded(f, points, {{1, 2}, {2, 3}, {3, 1}}, depth);
        return below ? Extruded(f, points, {{3, 1}, {2, 3}, {4, 1}, {2, 4}}, depth)
                     : Extruded(f, points, {{3, 1}, {4, 1}, {2, 3}, {2, 4}}, depth);
    }
};

// How far the rim's line lies outside the body's slope at the front cylinder's end (`start`) and at
// the disc's front face (`end`).
struct Fl2RibRoom {
    double start, end;
};
Fl2RibRoom fl2RibRoom(const Fl2Fixed& v) {
    const double front = v.L - v.TF, rim = v.DF / 2 - v.LE;
    return {rim - front - v.DH / 2, rim - v.DS / 2};
}

Fl2Rib fl2Rib(const Fl2Fixed& v, double sign) {
    const double front = v.L - v.TF, rim = v.DF / 2 - v.LE;
    const Fl2RibRoom room = fl2RibRoom(v);
    auto point = [sign](double x, double y) { return std::pair<double, double>{x, sign * y}; };
    const auto body1 = point(-v.LH, v.DH / 2), line2 = point(-front, rim), line3 = point(-v.LH, rim - front),
               body4 = point(-front, v.DS / 2);
    // A room of less than 0.001 at one end is a corner of the triangle.
    if (room.start > 0.001 && room.end > 0.001) return {{body1, line2, line3, body4}, false, sign < 0};
    // The slope and the line cross a share t of the way from the front cylinder's end.
    const double t = room.start / (room.start - room.end);
    const double x = -v.LH + t * (v.LH - front), y = v.DH / 2 + t * (v.DS / 2 - v.DH / 2);
    if (room.end > 0.001) return {{point(x, y), line2, body4}, true};
    return {{body1, line3, point(x, y)}, true};
}

// The fixed-colour model's ribs stand where the rim's line lies outside the body's slope at one end
// at least: a body reaching past it all along holds them (they are left out, named by this note;
// empty where they have room).
std::string fl2NoRibRoom(const Fl2Fixed& v) {
    const Fl2RibRoom room = fl2RibRoom(v);
    if (room.start > 0.001 || room.end > 0.001) return "";
    const double rim = v.DF / 2 - v.LE;
    return "the rim's line lies inside the body: the rim V(11)/2 - V(28) = " + Num(rim) +
           " is not above the rear hub V(12)/2 = " + Num(v.DS / 2) +
           ", nor the rim less the disc's front V(24) - V(16) above the front cylinder V(19)/2 = " + Num(v.DH / 2);
}

// The fixed-colour body with a front bore as deep as the disc's back face or deeper: the bore DN
// runs to that face or, where it is the wider, on to its depth (at most the rear hub's end), and
// the bore DB takes over behind it.
int32_t fl2ThroughBody(const SolidFrame& GB, const Fl2Fixed& v, bool plain) {
    const double end = -(v.L + v.LS), front = v.L - v.TF;
    const double step = v.DN <= v.DB ? -v.L : std::max(-v.LB, end);
    FramePoints points{{0, v.DH / 2}, {-v.LH, v.DH / 2}, {-front, v.DS / 2}, {end, v.DS / 2}};
    if (plain) points.erase(points.begin() + 1);  // the cylinder runs on into the hub
    // A step of less than 0.001 across is none.
    if (step > end && std::fabs(v.DB - v.DN) / 2 >= 0.001) {
        points.push_back({end, v.DB / 2});
        points.push_back({step, v.DB / 2});
        points.push_back({step, v.DN / 2});
    } else {
        points.push_back({end, std::max(v.DN, v.DB) / 2});
    }
    points.push_back({0, v.DN / 2});
    if (points.size() == 8)
        return Revolved(GB, points, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 1}});
    if (points.size() == 7) return Revolved(GB, points, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 1}});
    if (points.size() == 5) return Revolved(GB, points, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}});
    return Revolved(GB, points, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}});
}

int32_t fl2FixedModel(const Fl2Fixed& given) {
    // A front cylinder reaching the disc's face (or into the disc) stands on it, without ribs; as
    // wide as the rear hub, it runs on into the hub's line there.
    const bool ribs = Fl2WithRibs(given.LH, given.L, given.TF);
    Fl2Fixed v = given;
    v.LH = Fl2FrontReach(given.LH, given.L, given.TF);
    const bool plain = !ribs && v.DH == v.DS;
    // Ribs inside the body all along are none: the body holds them.
    const std::string noRoom = ribs ? fl2NoRibRoom(v) : "";
    const bool built = ribs && noRoom.empty();
    const double front = v.L - v.TF, rim = v.DF / 2 - v.LE, q = fl2C45 * v.DT / 2, chamber = v.DP / 2 - v.DD / 2;
    // The frames: GA the disc's (its z along +x at -L), GB the part's, GC and GD shifted across z
    // by half the rib's and the small rib's thickness, GE with its z along y.
    SolidFrame GA({0, 1, 0}, {1, 0, 0}, {-v.L, 0, 0});
    const SolidFrame GB({1, 0, 0}, {0, 0, 1}, {0, 0, 0}), GC({1, 0, 0}, {0, 0, 1}, {0, 0, -v.TR / 2}),
        GD({1, 0, 0}, {0, 0, 1}, {0, 0, -v.TG / 2}), GE({1, 0, 0}, {0, 1, 0}, {0, -v.TR / 2, 0});
    const int32_t h315 = GA.circle(v.DL, q, -q), h225 = GA.circle(v.DL, -q, -q), h135 = GA.circle(v.DL, -q, q),
                  h45 = GA.circle(v.DL, q, q);
    const int32_t K0 = GA.point(0, 0), outer = GA.circle(2 * rim, 0, 0), bore = GA.circle(v.DB, 0, 0);
    // Holes reaching past the rim's inner edge (within its 20 sides) are cut from the disc and the
    // rim afterwards.
    const bool inside = v.DT / 2 + v.DL / 2 < kFl2ChordMiddle * rim;
    std::vector<int32_t> holes;
    for (int32_t c : {bore, h135, h45, h225, h315}) {
        holes.push_back(build3d::contour({c}));
        if (!inside) break;
    }
    const int32_t face = surface(build3d::contour({outer}), holes);
    surfaceStyle(FixedStyle());
    // A disc whose holes notch the rim is built as two rings about the bore, behind the rim's
    // chamfer and along it, that the holes are cut from (the rim's strips between the holes came
    // loose when cut apart from the disc).
    const bool wholeDisc = !inside && v.LE != 0;
    // A chamfer through the disc's whole thickness leaves the rim no cylinder behind it (and the
    // disc cut by the holes no ring behind the rim): the rim is the chamfer's triangle alone.
    const bool chamferAll = v.LE != 0 && v.LE == v.TF;
    const double back = -(front + v.LE);
    const int32_t disc = wholeDisc && chamferAll ? 0
                         : wholeDisc
                             ? Revolved(GB, {{-v.L, v.DB / 2}, {-v.L, v.DF / 2}, {back, v.DF / 2}, {back, v.DB / 2}},
                                        {{1, 2}, {2, 3}, {3, 4}, {4, 1}})
                             : extrude(face, GA.normal(1), v.TF);
    // A chamfer of no size is none: the disc reaches DF and there is no rim.
    const int32_t rimId =
        v.LE == 0    ? 0
        : wholeDisc  ? Revolved(GB, {{back, v.DB / 2}, {back, v.DF / 2}, {-front, rim}, {-front, v.DB / 2}},
                                {{1, 2}, {2, 3}, {3, 4}, {4, 1}})
        : chamferAll ? Revolved(GB, {{-v.L, v.DF / 2}, {-front, rim}, {-v.L, rim}}, {{1, 3}, {3, 2}, {2, 1}})
                     : Revolved(GB, {{-v.L, v.DF / 2}, {-front, rim}, {-v.L, rim}, {-(front + v.LE), v.DF / 2}},
                                {{1, 3}, {1, 4}, {3, 2}, {4, 2}});
    const Fl2Rib ribUp = built ? fl2Rib(v, 1) : Fl2Rib{}, ribDown = built ? fl2Rib(v, -1) : Fl2Rib{};
    const double foot = -(v.L + v.LS - v.LG);
    const FramePoints smallUp{{-v.LB, v.DR / 2}, {foot, v.DG / 2}, {-1.2 * v.LB, v.DG / 2}};
    const FramePoints smallDown{{-v.LB, -v.DR / 2}, {foot, -v.DG / 2}, {-1.2 * v.LB, -v.DG / 2}};
    const FrameLines smallLines{{1, 2}, {3, 1}, {2, 3}};
    const int32_t ribPY = built ? ribUp.extruded(GC, v.TR) : 0;
    // Small ribs reaching out to their foot have no height, ribs wholly within the disc's bore are
    // taken by it: none.
    const bool inBore = Fl2SmallRibsWithinBore(v.DR, v.DG, v.DB), small = v.DR != v.DG && !inBore;
    const int32_t smallPY = small ? Extruded(GD, smallUp, smallLines, v.TG) : 0;
    const double end = -(v.L + v.LS);
    const FramePoints bodyPoints{{-v.L, chamber},    {end, v.DS / 2},   {0, v.DH / 2},   {-v.L, v.DB / 2},
                                 {-v.LB, v.DN / 2},  {-v.LH, v.DH / 2}, {end, v.DB / 2}, {-v.LB, chamber},
                                 {-front, v.DS / 2}, {0, v.DN / 2}};
    // A chamber within the disc's thickness (from the front bore's depth LB on the disc's front face
    // or behind it back to L) reaching the hub DS/2 cuts the body through there, inside the disc: the
    // body stands as its front part, from the front face back to LB, and the rear hub from the disc's
    // back face, each on the disc.
    const bool cutThrough = v.LB > 0 && v.LB < v.L && v.LB >= front && !(chamber < v.DS / 2);
    // The front part's hub from the disc's front face back to LB (none where LB lies on that face).
    auto frontPart = [&] {
        if (plain && v.LB > front)
            return Revolved(GB, {{0, v.DN / 2}, {0, v.DH / 2}, {-v.LB, v.DS / 2}, {-v.LB, v.DN / 2}},
                            {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
        if (plain)
            return Revolved(GB, {{0, v.DN / 2}, {0, v.DH / 2}, {-front, v.DS / 2}, {-v.LB, v.DN / 2}},
                            {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
        if (v.LB > front)
            return Revolved(GB,
                            {{0, v.DN / 2},
                             {0, v.DH / 2},
                             {-v.LH, v.DH / 2},
                             {-front, v.DS / 2},
                             {-v.LB, v.DS / 2},
                             {-v.LB, v.DN / 2}},
                            {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}});
        return Revolved(GB, {{0, v.DN / 2}, {0, v.DH / 2}, {-v.LH, v.DH / 2}, {-front, v.DS / 2}, {-v.LB, v.DN / 2}},
                        {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}});
    };
    const int32_t rearHub = cutThrough
                                ? Revolved(GB, {{-v.L, v.DB / 2}, {end, v.DB / 2}, {end, v.DS / 2}, {-v.L, v.DS / 2}},
                                           {{1, 2}, {2, 3}, {3, 4}, {4, 1}})
                                : 0;
    // A front bore of no depth is none: the front face runs from the front cylinder straight in to
    // the chamber. One reaching the disc's back face or past it leaves no chamber.
    const int32_t body =
        cutThrough    ? frontPart()
        : v.LB >= v.L ? fl2ThroughBody(GB, v, plain)
        : plain && v.LB == 0
            ? Revolved(GB, bodyPoints, {{4, 7}, {5, 8}, {6, 3}, {2, 6}, {1, 4}, {7, 2}, {8, 1}, {3, 5}})
        : plain ? Revolved(GB, bodyPoints, {{4, 7}, {5, 8}, {6, 3}, {2, 6}, {1, 4}, {10, 5}, {7, 2}, {8, 1}, {3, 10}})
        : v.LB == 0 ? Revolved(GB, bodyPoints, {{4, 7}, {5, 8}, {6, 3}, {2, 9}, {1, 4}, {9, 6}, {7, 2}, {8, 1}, {3, 5}})
                    : Revolved(GB, bodyPoints,
                               {{4, 7}, {5, 8}, {6, 3}, {2, 9}, {1, 4}, {10, 5}, {9, 6}, {7, 2}, {8, 1}, {3, 10}});
    const int32_t ribMY = built ? ribDown.extruded(GC, v.TR) : 0;
    const int32_t ribMZ = built ? ribUp.extruded(GE, v.TR) : 0;
    const int32_t ribPZ = built ? ribDown.extruded(GE, v.TR) : 0;
    const int32_t smallMY = small ? Extruded(GD, smallDown, smallLines, v.TG) : 0;
    // The disc's face holds its holes within walls the kernel can tell apart (its loops are drawn in
    // chords): one it cannot build names the values of its contours.
    const std::string discName = "disc (its edge V(11) - 2 V(28) = " + Num(2 * rim) +
                                 ", the holes V(17) = " + Num(v.DL) + " on the circle V(14) = " + Num(v.DT) +
                                 ", the bore V(21) = " + Num(v.DB) + ")";
    std::vector<Built> solids{{discName, disc},
                              {"rim", rimId},
                              {"rib +y", ribPY},
                              {"small rib +y", smallPY},
                              {cutThrough ? "body's front part" : "body", body},
                              {"rib -y", ribMY},
                              {"rib -z", ribMZ},
                              {"rib +z", ribPZ},
                              {"small rib -y", smallMY},
                              {"small rib +y turned +60", small ? rotated(smallPY, K0, 0, 60, 0) : 0},
                              {"small rib +y turned -60", small ? rotated(smallPY, K0, 0, -60, 0) : 0},
                              {"small rib -y turned +60", small ? rotated(smallMY, K0, 0, 60, 0) : 0},
                              {"small rib -y turned -60", small ? rotated(smallMY, K0, 0, -60, 0) : 0}};
    const bool pastRim = Fl2HolesPastRim(v.DF, v.DT, v.DL);
    if (pastRim) optionalPiece("the holes", Fl2HolesPastRimWhy(v.DF, v.DT, v.DL), [] { return 0; });
    if (!inside && !pastRim) {
        // One cylinder a little longer than the disc at each hole, from behind its back face.
        SolidFrame GH({0, 1, 0}, {1, 0, 0}, {-v.L - 1, 0, 0});
        std::vector<int32_t> cutters;
        for (auto [cx, cy] : {std::pair{-q, q}, {q, q}, {-q, -q}, {q, -q}})
            cutters.push_back(extrude(surface(build3d::contour({GH.circle(v.DL, cx, cy)})), GH.normal(1), v.TF + 2));
        fl2CutHoles(solids,
                    wholeDisc ? (chamferAll ? std::vector<size_t>{1} : std::vector<size_t>{0, 1})
                              : std::vector<size_t>{0},
                    cutters);
    }
    if (cutThrough) solids.push_back({"rear hub", rearHub});
    if (!built) {
        std::erase_if(solids, [](const Built& b) { return b.name.rfind("rib ", 0) == 0; });
        optionalPiece("the ribs", ribs ? noRoom : Fl2NoRibs(given.LH, v.L, v.TF), [] { return 0; });
    }
    if (!small) {
        std::erase_if(solids, [](const Built& b) { return b.name.rfind("small rib ", 0) == 0; });
        optionalPiece("the small ribs", inBore ? Fl2SmallRibsInBore(v.DR, v.DG, v.DB) : Fl2FlatSmallRibs(v.DR, v.DG),
                      [] { return 0; });
    }
    if (v.LE == 0) solids.erase(solids.begin() + 1);
    if (wholeDisc && chamferAll) {
        solids.erase(solids.begin());
        optionalPiece("the disc's ring behind the rim",
                      "the rim's chamfer V(28) = " + Num(v.LE) +
                          " takes the disc's whole thickness V(16) = " + Num(v.TF),
                      [] { return 0; });
    }
    std::string missing;
    const int32_t group = gatherBuilt("IVSYFL2KT_SOLID13", solids, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

// The fixed-colour model's ribs run along the front body from the front cylinder's end LH to the
// disc's front face L - TF: shorter than 0.001 they are not built (a cylinder reaching the face
// leaves none).
}  // namespace

std::string Fl2HolesPastRimWhy(double V11, double V14, double V17) {
    return "V(17) = " + Num(V17) + " on the circle V(14) = " + Num(V14) +
           " lie wholly past the disc's rim V(11) = " + Num(V11);
}

void Fl2CheckFront(const char* routine, double LH, double L, double TF, double LS, double DH, double DS, double DT,
                   double DL, double DF, double LE) {
    const double front = L - TF;
    if (Fl2WithRibs(LH, L, TF)) {
        if (!(front - LH >= 0.001))
            Refuse(routine, "the front cylinder's length V(29) = " + Num(LH) +
                                " must lie 0.001 or more before the disc's front V(24) - V(16) = " + Num(front) +
                                ", or reach it: the ribs run between them");
        return;
    }
    // Standing on the disc's face, the cylinder leaves the holes V(17) on V(14) open beside it and
    // stays inside the rim's chamfer V(11) - 2 V(28); reaching on into the disc it ends within it,
    // or within the rear hub V(12), V(15) behind it.
    if (!(DH < DT - DL))
        Refuse(routine, "the front cylinder V(19) = " + Num(DH) + ", reaching the disc's front V(24) - V(16) = " +
                            Num(front) + " (V(29) = " + Num(LH) + "), must be below V(14) - V(17) = " + Num(DT - DL) +
                            ": the holes open on the disc's face beside it");
    if (!(DH < DF - 2 * LE))
        Refuse(routine, "the front cylinder V(19) = " + Num(DH) +
                            ", reaching the disc's front V(24) - V(16) = " + Num(front) + " (V(29) = " + Num(LH) +
                            "), must be below the rim's chamfer V(11) - 2 V(28) = " + Num(DF - 2 * LE));
    if (LH > L && !(DH <= DS && LH <= L + LS))
        Refuse(routine, "the front cylinder V(19) = " + Num(DH) + ", reaching past the disc's back face V(24) = " +
                            Num(L) + " to V(29) = " + Num(LH) + ", must lie within the rear hub V(12) = " + Num(DS) +
                            " up to its end V(24) + V(15) = " + Num(L + LS));
}

bool Fl2WithRibs(double LH, double L, double TF) { return LH < L - TF; }

std::string Fl2SmallRibsInBore(double DR, double DG, double DB) {
    return "their outer diameter V(30) = " + Num(DR) + " and their foot V(23) = " + Num(DG) +
           " lie within the disc's bore V(21) = " + Num(DB) + ", which takes them";
}

std::string Fl2FlatSmallRibs(double DR, double DG) {
    return "their outer diameter V(30) = " + Num(DR) + " is their foot V(23) = " + Num(DG) + ": no height";
}

double Fl2FrontReach(double LH, double L, double TF) { return std::min(LH, L - TF); }

std::string Fl2NoRibs(double LH, double L, double TF) {
    return "the front cylinder's length V(29) = " + Num(LH) +
           " reaches the disc's front V(24) - V(16) = " + Num(L - TF) + ": no slope to stand on";
}

// The fixed-colour body's inner outline runs from the front bore DN back to the depth LB, out to
// the chamber (DP - DD)/2 left for the screw heads, along it to the disc's back face L and in to the
// disc's bore: the depth lies within the part (before L) and the chamber above the axis and below
// the body's outer outline (the front cylinder DH back to LH, the slope, the hub DS from the disc's
// front face L - TF) all along it. The screw heads stand in that chamber in every code.
void Fl2CheckChamber(const char* routine, double L, double LB, double TF, double LH, double DH, double DS, double DP,
                     double DD, double DN) {
    if (!(LB == 0 || LB > 0.001))
        Refuse(routine, "the front bore's depth V(25) = " + Num(LB) + " must be 0 (none) or lie above 0.001");
    // A bore as deep as the disc's back face leaves no chamber; it runs under the body's slope and
    // into the rear hub, and must stay inside both.
    if (LB >= L) {
        if (!(DN < DS))
            Refuse(routine, "the front bore V(13) = " + Num(DN) + ", reaching the disc's back face V(24) = " + Num(L) +
                                " at the depth V(25) = " + Num(LB) + ", must be below the rear hub V(12) = " + Num(DS));
        return;
    }
    const double chamber = DP / 2 - DD / 2, front = L - TF;
    if (!(chamber > 0.001))
        Refuse(routine, "the chamber (V(27) - V(22))/2 = " + Num(chamber) +
                            " left for the screw heads must be above 0.001 (V(27) = " + Num(DP) +
                            ", V(22) = " + Num(DD) + ")");
    auto outer = [&](double depth) {
        if (depth <= LH) return DH / 2;
        if (depth >= front) return DS / 2;
        return DH / 2 + (DS / 2 - DH / 2) * (depth - LH) / (front - LH);
    };
    double least = std::min(outer(LB), outer(L));
    for (double depth : {LH, front})
        if (depth > LB && depth < L) least = std::min(least, outer(depth));
    // Within the disc's thickness (LB on its front face L - TF or behind it) a chamber reaching the
    // hub cuts the body through inside the disc, its front part and the rear hub each standing on it.
    if (LB > 0 && LB >= front) return;
    if (!(chamber < least))
        Refuse(routine, "the chamber (V(27) - V(22))/2 = " + Num(chamber) + " must be below the body's outer radius " +
                            Num(least) + " from the front bore's depth V(25) = " + Num(LB) +
                            " to the disc's back face V(24) = " + Num(L));
}

void IVSYFL2KT_VIEW11(int32_t* P0, double* DF, double* DS, double* DN, double* DT, double* LS, double* TF, double* DL,
                      double* N, double* DH, double* TR, double* DB, double* DD, double* DG, double* L, double* LB,
                      double* TG, double* DP, double* LE, double* LH, double* DR, double* LG) {
    const Fl2Coloured v{*DF, *DS, *DN, *DT, *LS, *TF, *DL, *N, *DH, *TR, *DB, *DG, *L, *LB, *TG, *LE, *LH, *DR, *LG};
    fl2CheckConedStage("IVSYFL2KT_VIEW11", *LE, *TF);
    Fl2CheckFront("IVSYFL2KT_VIEW11", *LH, *L, *TF, *LS, *DH, *DS, *DT, *DL, *DF, *LE);
    fl2CheckDiscHoles("IVSYFL2KT_VIEW11", *DB, *DL, *DT);
    const int32_t P = *P0;
    const double dp = *DP, dd = *DD, tf = *TF, front = *L - *TF;
    DriveFlange(
        "IVSYFL2KT",
        [&] {
            SocketHeads h{{at(P, {-front, dp / 2, 0})}, dd, tf, dd / 2, tf / 2, kSingle0p1 * dd};
            rotate(h.points[0], P, 0, 30, 0);
            for (int i = 0; i < 5; ++i) h.points.push_back(rotated(h.points.back(), P, 0, 60, 0));
            return h;
        },
        [&](std::string* missing) { return fl2ColouredModel(P, v, BodyStyle(), missing); });
}

void IVSYFL2KT_VIEW13(double* DF, double* DS, double* L, double* LB, double* LS, double* TF, double* DG, double* TR,
                      double* DB, double* DN, double* DT, double* DL, double* TG, double* LE, double* LH, double* DH,
                      double* LG, double* DP, double* DR, double* DD) {
    fl2CheckConedStage("IVSYFL2KT_VIEW13", *LE, *TF);
    Fl2CheckFront("IVSYFL2KT_VIEW13", *LH, *L, *TF, *LS, *DH, *DS, *DT, *DL, *DF, *LE);
    fl2CheckDiscHoles("IVSYFL2KT_VIEW13", *DB, *DL, *DT);
    Fl2CheckChamber("IVSYFL2KT_VIEW13", *L, *LB, *TF, Fl2FrontReach(*LH, *L, *TF), *DH, *DS, *DP, *DD, *DN);
    FixInOpenSet(fl2FixedModel(
        {*DF, *DS, *L, *LB, *LS, *TF, *DG, *TR, *DB, *DN, *DT, *DL, *TG, *LE, *LH, *DH, *LG, *DP, *DR, *DD}));
}

}  // namespace tivrend::sy
