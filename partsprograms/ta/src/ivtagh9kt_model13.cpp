// The simplified model of IVTAGH9KT (view 13) and its "63" twin: eight solids in one group (tube,
// square flange, front plate, side block, end cover, housing body, shaft block, and on the second
// axis the shaft cut square at its end, or the twin's square bar), the sub-component block turned
// and moved into place, and two grey cylinders; the last three fixed by the model itself.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "build3d.h"
#include "ivtagh9kt_build.h"
#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

using gh9::arcAbout;

class Model13 {
public:
    Model13(const Values& values, bool twin, bool holes) : A(values), twin_(twin), holes_(holes) {}

    // The front plate's bolt holes inside the housing outline or clear of it: its corners 1, 3, 2,
    // 6, 4, 5 in outline order (the arc from 2 to 6 bulges beyond their chord).
    void checkHoles(const char* name) {
        const std::vector<UV> h = housingCorners(), outline{h[1], h[3], h[2], h[6], h[4], h[5]};
        // The outline's values by their numbers V(k) in the family's set (element a of the model).
        const double a2 = A(2), a5 = A(5), a9 = A(9), a10 = A(10), a25 = A(25), a31 = A(31), a33 = A(33), a38 = A(38);
        const Values placed{{12, &a2},  {15, &a5},  {22, &a9},  {23, &a10},
                            {50, &a25}, {59, &a31}, {61, &a33}, {67, &a38}};
        const std::string from = SizedBy(placed, "the housing outline", {12, 15, 22, 23, 50, 59, 61, 67});
        // The outline must not cross itself, with or without holes.
        gh9::checkHousingOutline(name, outline, 2, from);
        if (!holes_) return;
        plateHoles_ = gh9::boltHolesOn(name, outline, 2, A(34), A(36), from);
        gh9::requireHolesHeldBeyondCuts(name, plateHoles_, "the front plate", A(12), A(32), A(34), A(36), from);
    }

    std::vector<Built> build() {
        const double len = twin_ ? A(42) : A(49), diameter = twin_ ? A(41) : A(48);
        const double xa = twin_ ? A(43) : A(50);
        P0_ = at(0, 0, 0);
        int32_t Pa = at(A(14) + A(18) + xa, A(2) - A(38) + A(37) + kSingle0p2 * len, 0);
        int32_t Pb = at(A(14) + A(23) + kSingle0p2 * len, -A(1), A(6));
        std::vector<Built> group;
        if (twin_) {
            int32_t flange = squareFlange(), plate = frontPlate(), block = sideBlock(), cover = endCover();
            int32_t tubeId = tube(A(14) + 1), body = housingBodyOrNone(), shaftBlock = twinBlock(), bar = squareBar();
            group = {{"square flange", flange},   {"front plate", plate}, {"side block", block},
                     {"end cover", cover},        {"tube", tubeId},       {"housing body", body},
                     {"shaft block", shaftBlock}, {"square bar", bar}};
        } else {
            int32_t tubeId = tube(A(14) + A(23) + A(24)), flange = squareFlange(), plate = frontPlate();
            int32_t block = sideBlock(), cover = endCover(), shaft = revolvedShaft(), body = housingBodyOrNone();
            // The shaft block runs from V(36) behind the side block's hole to the housing's end: one
            // that starts there or past it has no length, and the model goes without it, saying so.
            const double blockLength = A(23) + A(17) - A(18) - A(20);
            const bool noBlock = !(blockLength > kKernelTolerance);
            int32_t shaftBlock = noBlock ? build3d::optionalPiece("the shaft block",
                                                                  "V(36) = " + Num(A(20)) +
                                                                      " reaches the housing's end V(42) + V(33) - "
                                                                      "V(34) = " +
                                                                      Num(A(23) + A(17) - A(18)),
                                                                  [] { return 0; })
                                         : this->shaftBlock();
            // Flats V(19) apart as wide as the shaft's end V(17) or wider cut nothing: the end is round.
            const bool flats = 0.5 * A(8) < 0.5 * A(7) - kKernelTolerance;
            int32_t cutter = flats ? squareCutter() : 0;
            int32_t cut = !flats ? shaft : shaft != 0 && cutter != 0 ? differenceStyled(shaft, cutter) : 0;
            group = {{"tube", tubeId},
                     {"square flange", flange},
                     {"front plate", plate},
                     {"side block", block},
                     {"end cover", cover},
                     {"housing body", body},
                     {"shaft block", shaftBlock},
                     {"square-ended shaft", cut}};
            if (noBlock) std::erase_if(group, [](const Built& b) { return b.name == "shaft block"; });
        }
        if (!hasBody()) std::erase_if(group, [](const Built& b) { return b.name == "housing body"; });
        double B1 = A(11), B2 = A(29), B3 = A(30), B4 = A(39), B5 = A(40);
        int32_t sub = IVTAGH9KT_SOLID13_SUB1(&B1, &B2, &B3, &B4, &B5);
        if (sub != 0) {
            // The block stands at the housing's middle, half on the housing body's start face A14 +
            // A18 in the main set: where the body starts beyond the middle the block stands on its
            // start face, which it would otherwise stand before in the air.
            gh9::place(sub, P0_, A(28), A(14) + std::max(0.5 * A(23), A(18)), 20, -51.95);
            gh9::fix(sub);
        }
        setStyle(gh9::kGrey, gh9::kGreyWidth);
        double d = diameter, l = len;
        int32_t Ca = CYL_DIAMETER_GEN(&Pa, &d, &l);
        if (Ca != 0) build3d::rotate(Ca, Pa, -90, 0, 0);
        gh9::fix(Ca);
        int32_t Cb = CYL_DIAMETER_GEN(&Pb, &d, &l);
        if (Cb != 0) build3d::rotate(Cb, Pb, 180, 0, 0);
        gh9::fix(Cb);
        if (sub == 0) group.push_back({"sub-component block", 0});
        if (Ca == 0) group.push_back({"first cylinder", 0});
        if (Cb == 0) group.push_back({"second cylinder", 0});
        return group;
    }

private:
    const Values& A;
    bool twin_, holes_;
    std::vector<gh9::BoltHole> plateHoles_;  // how the bolt holes meet the front plate's outline
    int32_t P0_ = 0;

    static int32_t at(double x, double y, double z) {
        int32_t cad = 0;
        return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
    }
    // The bolt-hole pattern: circles about (q, q), (q, -q), (-q, q), (-q, -q) on the circle A34.
    std::vector<int32_t> pattern(const Frame& f) const {
        const double q = 0.5 * std::sqrt(0.5 * A(34) * A(34)), r = 0.5 * A(36);
        return {f.circle(r, q, q), f.circle(r, q, -q), f.circle(r, -q, q), f.circle(r, -q, -q)};
    }

    // The tube round its bore (a bore of 0: a rod).
    int32_t tube(double depth) const {
        Frame f(FrameKind::Axial, {0, 0, 0});
        int32_t outer = f.circle(0.5 * A(13), 0, 0);
        if (A(35) == 0) return extrudeStyled(f, {outer}, {}, 1, depth);
        int32_t bore = f.circle(0.5 * A(35), 0, 0);
        return extrudeStyled(f, {outer}, {bore}, 1, depth);
    }

    int32_t squareFlange() const {
        Frame f(FrameKind::Axial, {A(14) - A(15), 0, 0});
        // Bolt holes across the flat sides take the corners, holes across the corner cuts notch
        // them; neither are loops of their own.
        const bool sides = holes_ && gh9::holesAcrossSides("IVTAGH9KT_SOLID13", A(12), A(32), A(34), A(36));
        if (sides || (holes_ && gh9::holesAcrossCuts("IVTAGH9KT_SOLID13", A(12), A(32), A(34), A(36)))) {
            const double q = 0.5 * std::sqrt(0.5 * A(34) * A(34)), r = 0.5 * A(36);
            std::vector<int32_t> centre;
            if (!twin_) centre.push_back(f.circle(0.5 * A(13), 0, 0));
            return extrudeStyled(f,
                                 sides ? gh9::cornersTaken(f, A(12), q, r) : gh9::notchedSquare(f, A(12), A(32), q, r),
                                 centre, 1, 16);
        }
        const double h = 0.5 * A(12), k = gh9::cornerLeg(A(12), A(32));
        std::vector<int32_t> p = points(
            f, {{k - h, -h}, {h - k, h}, {h - k, -h}, {-h, h - k}, {h, k - h}, {-h, k - h}, {k - h, h}, {h, h - k}});
        // Its corners cut by the leg k; of no leg (the width across them reaches the diagonal) the
        // four sides alone.
        std::vector<int32_t> outline = k == 0
                                           ? lines(p, {{3, 1}, {1, 4}, {4, 2}, {2, 3}})
                                           : lines(p, {{4, 7}, {3, 1}, {2, 8}, {6, 4}, {5, 3}, {7, 2}, {1, 6}, {8, 5}});
        std::vector<int32_t> holes;
        if (!twin_) holes.push_back(f.circle(0.5 * A(13), 0, 0));
        // Holes wholly beyond the corner cuts are clear of the flange.
        if (!gh9::holesBeyondCuts(A(12), A(32), A(34), A(36))) {
            std::vector<int32_t> c = pattern(f);  // (q, q), (q, -q), (-q, q), (-q, -q)
            if (twin_)
                holes = {c[0], c[1], c[2], c[3]};
            else
                holes.insert(holes.end(), {c[2], c[0], c[3], c[1]});
        }
        return extrudeStyled(f, outline, holes_ ? holes : std::vector<int32_t>{}, 1, 16);
    }

    // The housing outline's centre and corners in the axial frame: the arc of radius A10 about
    // the main axis from corner 2 to 6, the lines inclined by A33, the far side at A2 - A38.
    std::vector<UV> housingCorners() const {
        const double a = kDegToRad * A(33), c = std::cos(a), s = std::sin(a), t = std::tan(a);
        const double u3 = -A(10) / c + A(5) * t;
        return {{0, 0},
                {A(2) - A(38), A(25)},
                {-A(10) * c, A(10) * s},
                {u3, A(5)},
                {u3 - A(9) * c, -A(31)},
                {A(2) - A(38), -(A(25) - A(5) + A(31))},
                {-A(10) * c, -A(10) * s}};
    }

    std::vector<int32_t> housingOutline(const Frame& f) const {
        std::vector<int32_t> p = points(f, housingCorners());
        auto P = [&p](int k) { return p[static_cast<size_t>(k)]; };
        std::vector<int32_t> l = lines(p, {{4, 3}, {5, 6}, {4, 2}, {7, 5}, {6, 2}});
        l.push_back(arcAbout(f, P(0), {0, 0}, P(2), P(6)));
        return l;
    }

    int32_t frontPlate() const {
        Frame f(FrameKind::Axial, {A(14), 0, 0});
        std::vector<int32_t> outline = housingOutline(f), holes = pattern(f);
        // Holes across the outline's sides notch them.
        if (holes_ && gh9::notchesOutline(plateHoles_)) {
            const std::vector<UV> h = housingCorners();
            outline = gh9::notchedOutline(f, {h[1], h[3], h[2], h[6], h[4], h[5]}, 2, plateHoles_, 0.5 * A(36));
        }
        return extrudeStyled(f, outline, holes_ ? gh9::holesInside(holes, plateHoles_) : std::vector<int32_t>{}, 1, 16);
    }

    int32_t sideBlock() const {
        Frame f(FrameKind::Plan, {0, 0, -0.5 * A(26)});
        const double top = A(2) - A(38) + A(37), low = A(2) - A(38) - A(9), far = A(14) + A(18) + A(20) + A(9);
        std::vector<int32_t> p = points(f, {{A(14) + A(17), top},
                                            {A(14) + A(17), top - A(17)},
                                            {A(14) + A(18), A(2) + A(19)},
                                            {far, low},
                                            {A(14), top - A(17)},
                                            {far, top},
                                            {A(14), low}});
        auto P = [&p](int k) { return p[static_cast<size_t>(k - 1)]; };
        std::vector<int32_t> l = lines(p, {{6, 4}, {7, 5}, {1, 6}});
        l.push_back(arcAbout(f, P(2), {A(14) + A(17), top - A(17)}, P(1), P(5)));
        l.push_back(build3d::line(P(4), P(7)));
        return gh9::sidePlateWithHole(f, l, A(14), far, low, top, A(17), A(14) + A(18), A(2) + A(19), A(16), A(26));
    }

    int32_t endCover() const {
        Frame f(FrameKind::Axial, {A(14) + A(23) + A(24), 0, 0});
        const double far = twin_ ? A(2) - A(38) : A(2), h = 0.5 * A(4);
        std::vector<int32_t> p = points(f, {{0, 0}, {far, -h}, {0, h}, {far, h}, {0, -h}});
        auto P = [&p](int k) { return p[static_cast<size_t>(k)]; };
        std::vector<int32_t> l = lines(p, {{3, 4}, {2, 5}, {4, 2}});
        l.push_back(arcAbout(f, P(0), {0, 0}, P(2), P(4)));
        return extrudeStyled(f, l, {}, -1, A(24));
    }

    int32_t revolvedShaft() const {
        Frame f(FrameKind::Plan, {A(14) + A(23) + A(17), A(2), 0});
        const double L = A(21) + A(18) - A(23) - A(17), g = std::tan(0.5 * A(42) * kDegToRad);
        const double e = std::cos(kDegToRad * (180 - A(42))), s = std::sin(kDegToRad * (180 - A(42)));
        const double r7 = 0.5 * A(7);
        // The cone's fillets V(75), V(77), smaller where the cone leaves them too little room.
        const gh9::ConeFillets cf = gh9::coneFillets(A(44), A(45), A(46), r7, A(41), A(43), A(42));
        const UV V1{L - A(45) + cf.top / g, r7 - cf.top}, V4{A(9), A(46) - A(9)},
            V6{L - A(44) - cf.foot / g, A(46) + cf.foot};
        std::vector<int32_t> p = points(f, {V1,
                                            {L, 0},
                                            {L - A(44) + (cf.foot / g) * e, A(46) + (cf.foot / g) * s},
                                            V4,
                                            {L - A(45) + cf.top / g, r7},
                                            V6,
                                            {0, A(46) - A(9)},
                                            {L - A(45) - (cf.top / g) * e, r7 - (cf.top / g) * s},
                                            {L - A(44) - cf.foot / g, A(46)},
                                            {L, r7},
                                            {0, 0},
                                            {A(9), A(46)}});
        auto P = [&p](int k) { return p[static_cast<size_t>(k - 1)]; };
        std::vector<int32_t> l;
        // A fillet of radius 0 is no fillet: its two ends are the corner, where the lines meet.
        auto fillet = [&](double radius, int centre, UV c, int from, int to) {
            if (radius != 0) l.push_back(arcAbout(f, P(centre), c, P(from), P(to)));
        };
        const gh9::ShaftStart start = gh9::shaftStart(A(9), A(46), L - A(44) - cf.foot / g,
                                                      {L - A(44) + (cf.foot / g) * e, A(46) + (cf.foot / g) * s},
                                                      {L - A(45) - (cf.top / g) * e, r7 - (cf.top / g) * s}, r7);
        using From = gh9::ShaftStart::From;
        if (start.from != From::Edge) {
            // The housing reaches past the start's edge: the start face runs up to where the shaft
            // then is, its edge sharp against the housing.
            const int32_t st = f.point(start.at.u, start.at.v);
            l = {build3d::line(P(2), P(11)), build3d::line(P(11), st), build3d::line(P(10), P(2))};
            if (start.from == From::Main) {
                l.push_back(build3d::line(st, P(9)));
                fillet(cf.foot, 6, V6, 9, 3);
                l.push_back(build3d::line(P(3), P(8)));
            }
            if (start.from == From::Cone) l.push_back(build3d::line(st, P(8)));
            if (start.from == From::End) {
                l.push_back(build3d::line(st, P(10)));
            } else {
                fillet(cf.top, 1, V1, 5, 8);
                l.push_back(build3d::line(P(5), P(10)));
            }
            return gh9::revolveStyled(f, l, 78.5, 98.5, 360, kBlue);
        }
        fillet(cf.top, 1, V1, 5, 8);
        for (auto [a, b] : {std::pair{3, 8}, {10, 2}}) l.push_back(build3d::line(P(a), P(b)));
        fillet(cf.foot, 6, V6, 9, 3);
        for (auto [a, b] : {std::pair{12, 9}, {5, 10}}) l.push_back(build3d::line(P(a), P(b)));
        fillet(A(9), 4, V4, 12, 7);
        for (auto [a, b] : {std::pair{11, 7}, {2, 11}}) l.push_back(build3d::line(P(a), P(b)));
        return gh9::revolveStyled(f, l, 78.5, 98.5, 360, kBlue);
    }

    // The housing body runs from the side plate's hole V(34) back from the housing's end V(42): one
    // whose end lies there or before it has no length, and the model goes without it, saying so.
    bool hasBody() const { return A(23) - A(18) > kKernelTolerance; }
    int32_t housingBodyOrNone() const {
        if (hasBody()) return housingBody();
        return build3d::optionalPiece("the housing body",
                                      "the housing's length V(42) = " + Num(A(23)) +
                                          " reaches no further than the side plate's hole V(34) = " + Num(A(18)),
                                      [] { return 0; });
    }
    int32_t housingBody() const {
        Frame f(FrameKind::Axial, {A(14) + A(23), 0, 0});
        return extrudeStyled(f, housingOutline(f), {}, -1, A(23) - A(18));
    }

    int32_t shaftBlock() const {
        Frame f(FrameKind::Axial, {A(14) + A(18) + A(20), A(2), 0});
        const double h = 0.5 * A(4), r = A(27);
        const UV D5{0, -(h - r)}, D7{0, h - r};
        std::vector<int32_t> p =
            points(f, {{r, h - r}, {r, -(h - r)}, {-A(47), h}, {0, h}, D5, {0, -h}, D7, {-A(47), -h}});
        auto P = [&p](int k) { return p[static_cast<size_t>(k - 1)]; };
        std::vector<int32_t> l{build3d::line(P(2), P(1)),         build3d::line(P(3), P(4)),
                               arcAbout(f, P(7), D7, P(1), P(4)), build3d::line(P(8), P(6)),
                               arcAbout(f, P(5), D5, P(6), P(2)), build3d::line(P(3), P(8))};
        return extrudeStyled(f, l, {}, 1, A(23) + A(17) - A(18) - A(20));
    }

    int32_t squareCutter() const {
        Frame f(FrameKind::Axial, {A(14) + A(18) + A(21) + 1, A(2), 0});
        const double a = 0.5 * A(7) + kSingle0p2, b = 0.5 * A(8);
        std::vector<int32_t> q = points(f, {{-a, -a}, {a, -a}, {a, a}, {-a, a}});
        std::vector<int32_t> outer = lines(q, {{1, 2}, {2, 3}, {4, 1}, {4, 3}});
        std::vector<int32_t> i = points(f, {{b, -b}, {b, b}, {-b, b}, {-b, -b}});
        int32_t inner = build3d::contour(lines(i, {{2, 1}, {4, 3}, {3, 2}, {1, 4}}));
        int32_t dir = f.direction(-1);
        int32_t face = build3d::surface(build3d::contour(outer), {inner});
        setStyle(kBlue, kFixedStyleWidth);
        double depth = A(44);
        int32_t cad = 0;
        return SLD_EXTRUSION(&face, &dir, &depth, &cad);
    }

    int32_t twinBlock() const {
        Frame f(FrameKind::Axial, {A(14) + A(18) + A(20), A(2), 0});
        const double o = A(26) + A(27) + 1, n = A(26) + 1;
        const UV K2{0, -n}, K7{0, n};
        std::vector<int32_t> p =
            points(f, {{-A(38), o}, K2, {-A(38) + A(37), -n}, {0, o}, {-A(38), -o}, {0, -o}, K7, {-A(38) + A(37), n}});
        auto P = [&p](int k) { return p[static_cast<size_t>(k - 1)]; };
        std::vector<int32_t> l{build3d::line(P(5), P(6)), build3d::line(P(1), P(4)), arcAbout(f, P(2), K2, P(6), P(3)),
                               build3d::line(P(8), P(3)), build3d::line(P(1), P(5)), arcAbout(f, P(7), K7, P(8), P(4))};
        return extrudeStyled(f, l, {}, 1, A(21) - A(20) - A(22) + kSingle0p1);
    }

    int32_t squareBar() const {
        Frame f(FrameKind::Axial, {A(14) + A(18) + A(21), A(2), 0});
        const double b = 0.5 * A(8), m = std::sqrt(0.5 * 0.5 * A(7) * A(7) - 0.5 * 0.5 * A(8) * A(8));
        std::vector<int32_t> p =
            points(f, {{0, 0}, {m, -b}, {-b, -m}, {m, b}, {-m, b}, {-m, -b}, {-b, m}, {b, -m}, {b, m}});
        auto P = [&p](int k) { return p[static_cast<size_t>(k)]; };
        const UV W0{0, 0};
        std::vector<int32_t> l{arcAbout(f, P(0), W0, P(2), P(5)), build3d::line(P(1), P(5)),
                               build3d::line(P(4), P(3)),         arcAbout(f, P(0), W0, P(1), P(7)),
                               build3d::line(P(8), P(7)),         arcAbout(f, P(0), W0, P(4), P(6)),
                               arcAbout(f, P(0), W0, P(8), P(3)), build3d::line(P(2), P(6))};
        return extrudeStyled(f, l, {}, -1, A(22));
    }
};

// The values that leave the model's solids without a finite shape or without volume, refused
// before anything is built, named as the root hands them over (A33 is V(61), A42 V(76), A44
// V(80), A45 V(81), A41 V(75), A43 V(77), A46 V(82), A9 V(22), A7 V(17), A8 V(19)): the housing
// outline's lines inclined by 90 degrees, the plain model's cone angle, its cone's top before the
// shaft's end, its foot before its top and its top radius above the shaft's with room for both
// fillets, and its shaft radius (its corner arc of radius A9 is centred A46 - A9 above the axis),
// the twin's bar narrower than its flats.
void checkModel13Values(const char* model, const Values& A, bool twin) {
    RequireAngleBetween(model, "housing outline's lines' inclination V(61)", A(33), -90, 90);
    if (twin) {
        if (A(7) < A(8))
            Refuse(model, "the bar's turned diameter V(17) = " + Num(A(7)) +
                              " must be at least its width V(19) = " + Num(A(8)));
        return;
    }
    RequireAngleBetween(model, "shaft's cone angle V(76)", A(42), 0, 180);
    gh9::checkShaftRadius(model, A(46), A(9));
    gh9::checkConeTop(model, A(45), A(43), A(42));
    gh9::checkConeFoot(model, A(44), A(45), A(46), 0.5 * A(8), 0.5 * A(7), A(21) + A(18) - A(23) - A(17), A(9));
    gh9::checkConeRise(model, A(46), 0.5 * A(7), "radius V(17)/2", A(41), A(43), A(42));
}

int32_t model13(const char* name, const Values& A, bool twin, const char* code, int32_t length, std::string* missing) {
    checkModel13Values(name, A, twin);
    Model13 m(A, twin, gh9::holesWanted(code, length));
    m.checkHoles(name);
    return gatherBuilt(name, m.build(), missing);
}

}  // namespace

void gh9::checkModel13Outline(const char* routine, const Values& A, bool twin, bool holes) {
    Model13(A, twin, holes).checkHoles(routine);
}

int32_t IVTAGH9KT_SOLID13_SUB1(double* b1, double* b2, double* b3, double*, double* b5) {
    Frame f(FrameKind::Plan, {0, 0, 0});
    const double x = 0.5 * *b5, y = 0.5 * *b2;
    std::vector<int32_t> u = points(f, {{-x, y}, {x, -y}, {-x, -y}, {x, y}});
    int32_t block = extrudeStyled(f, lines(u, {{4, 2}, {1, 3}, {1, 4}, {3, 2}}), {}, -1, *b1 + *b3);
    return block == 0 ? 0 : build3d::gather({block});
}

int32_t IVTAGH9KT_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                          double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                          double* a50, const char* a51, int32_t a51Length, std::string* missing) {
    double* args[] = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17,
                      a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34,
                      a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50};
    Values A;
    for (int n = 1; n <= 50; ++n) A.set(n, *args[n - 1]);
    return model13("IVTAGH9KT_SOLID13", A, false, a51, a51Length, missing);
}

int32_t IVTAGH9KT_SOLID13_63(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                             double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                             double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                             double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                             double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                             double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                             double* a43, const char* a44, int32_t a44Length, std::string* missing) {
    double* args[] = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15,
                      a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30,
                      a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43};
    Values A;
    for (int n = 1; n <= 43; ++n) A.set(n, *args[n - 1]);
    return model13("IVTAGH9KT_SOLID13_63", A, true, a44, a44Length, missing);
}

}  // namespace tivrend::ta
