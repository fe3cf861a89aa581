// The side component of the IVTOAN2 families on the -x side of the housing, around the point P
// on its wall: a stepped main cylinder along -x from P, a second stepped cylinder beside it, an
// end plate joining the two, a bracket and a foot plate below the axis with a web, two small
// cylinders and a domed foot. The simplified level joins end plate and bracket into one plate
// and leaves out the web and one small cylinder.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"
#include "to_arguments.h"
#include "to_construction.h"
#include "to_models.h"

namespace tivrend::to {

namespace {

// What both levels share, from the arguments a[1] (unused: P) to a[35].
class SideComponent {
public:
    SideComponent(int32_t P, const double* a) : m_(P), P_(P), a_(a) {
        X1 = -(a[13] + a[15] + a[16] + a[31]);
        X0 = X1 - a[14];
        S = -(a[4] + a[5] + a[6] + a[7]);
        d = std::sqrt(a[35] * a[35] + a[8] * a[8]);
        theta1 = std::atan((a[34] / 2 - a[24] / 2) / a[8]) / kDegToRad;
        theta2 = std::atan(a[35] / a[8]) / kDegToRad;
        Zf = -(a[26] + a[28]);
        XF = -(a[2] + a[30]);
    }

    // A closed loop of lines through the points (x, y, z) in a group: the group.
    int32_t loop(std::initializer_list<Vec> points) const { return build3d::polygonGroup(m_.points(points)); }
    int32_t area(int32_t groupOrCircle) const { return build3d::surface(build3d::contour({groupOrCircle})); }
    // A circle in the plane x = const about the centre.
    int32_t circleAcross(Vec centre, double radius) const {
        return build3d::circle(radius, build3d::placement(P_, centre, kAlongX, kAlongZ), 0);
    }
    void turn(int32_t entity, double t) const { build3d::rotate(entity, P_, 0, t, 0); }

    int32_t mainCylinder() const {
        const double* a = a_;
        const int32_t profile = loop({{0, 0, 0},
                                      {0, -a[34] / 2, 0},
                                      {-a[7], -a[34] / 2, 0},
                                      {-a[7], -a[33] / 2, 0},
                                      {-a[6] - a[7], -a[33] / 2, 0},
                                      {-a[6] - a[7], -a[34] / 2, 0},
                                      {S, -a[34] / 2, 0},
                                      {S, -a[32] / 2, 0},
                                      {S - a[3], -a[32] / 2, 0},
                                      {S - a[3], 0, 0}});
        return build3d::revolve(area(profile), build3d::axis(P_, kAlongX));
    }
    int32_t secondCylinder() const {
        const double* a = a_;
        const double z = -a[35], y = a[8], wide = y + a[24] / 2, narrow = y + a[12] / 2, x9 = X0 - a[10] - a[9];
        const int32_t first = m_.point(x9, y, z);
        const std::vector<int32_t> points = {first,
                                             m_.point(x9, wide, z),
                                             m_.point(X0 - a[10], wide, z),
                                             m_.point(X0 - a[10], narrow, z),
                                             m_.point(X0, narrow, z),
                                             m_.point(X0, wide, z),
                                             m_.point(X1, wide, z),
                                             m_.point(X1, narrow, z),
                                             m_.point(-a[16] - a[31], narrow, z),
                                             m_.point(-a[16] - a[31], y, z)};
        return build3d::revolve(area(build3d::polygonGroup(points)), build3d::axis(first, kAlongX));
    }
    // The end plate's points: T0 (turned by theta1) and T1 on the tangent to the circle C about
    // the second axis (before it is turned by -theta2), C's far point T2, T3 below the main
    // axis, T1' and T0' mirrored at the line T2-T3.
    struct EndPlate {
        int32_t T0, T1, T2, T3, T1m, T0m;
    };
    EndPlate endPlatePoints() const {
        const double* a = a_;
        EndPlate e{};
        const int32_t C = circleAcross({X1, d, 0}, a[33] / 2);
        e.T0 = m_.point(X1, 0, -a[34] / 2);
        turn(e.T0, theta1);
        int32_t T0 = e.T0, circle = C;
        int32_t tangent = LIN_TANGENTIAL_ARC(&T0, &circle, &cad);
        e.T1 = PNT_END_ENT(&tangent, &cad);
        e.T2 = m_.point(X1, a[33] / 2 + d, 0);
        e.T3 = m_.point(X1, -a[34] / 2, 0);
        const int32_t M = build3d::line(e.T2, e.T3);
        e.T1m = build3d::mirrored(e.T1, M);
        e.T0m = build3d::mirrored(e.T0, M);
        return e;
    }
    // The bracket's corners B1 and B6 at the foot plate's level.
    int32_t B1() const { return m_.point(X1, a_[34] / 2, Zf); }
    int32_t B6() const { return m_.point(X1, -a_[34] / 2, Zf); }
    // The foot plate from the bracket's bottom edge B1-B6 to the circle K about the foot's axis.
    int32_t footPlate(int32_t b1, int32_t b6, int32_t* footAxis) const {
        const double* a = a_;
        const int32_t K = build3d::circle(a[17] / 2, build3d::placement(P_, {XF, 0, Zf}, kAlongZ, kAlongX), 0);
        int32_t from = b1, circle = K;
        int32_t tangent = LIN_TANGENTIAL_ARC(&from, &circle, &cad);
        const int32_t U1 = PNT_END_ENT(&tangent, &cad);
        const int32_t centre = m_.point(XF, 0, Zf);
        const int32_t U2 = build3d::mirrored(U1, build3d::line(centre, m_.point(XF + 1, 0, Zf)));
        int32_t U3 = m_.point(XF - a[17] / 2, 0, Zf);
        *footAxis = build3d::axis(centre, kAlongZ);
        const int32_t group = build3d::openGroup();
        build3d::line(b1, U1);
        build3d::line(b6, b1);
        build3d::line(b6, U2);
        arc3(U1, U3, U2);
        build3d::closeGroup();
        return area(group);
    }
    // The domed foot below the foot plate's bottom Zf, down to a29 below the axis: none where its
    // bottom lies at the plate's bottom or above it (0), its upper part alone, ended flat at the
    // bottom, where that lies within the upper part's height a27.
    int32_t domedFoot(int32_t footAxis) const {
        const double* a = a_;
        const double below = a[29] + Zf;
        if (!An2FootBelowPlate(below)) return 0;
        // The lower part, a19 across, ends in a dome of its radius: where it is shorter than that
        // radius, the dome's cap alone hangs below the upper part.
        const double rho = a[19] / 2, lower = below - a[27];
        if (!An2FootLowerPart(lower)) {
            const std::vector<int32_t> p =
                m_.points({{XF, 0, Zf}, {XF, a[17] / 3, Zf}, {XF, a[17] / 3, -a[29]}, {XF, 0, -a[29]}});
            return build3d::revolve(area(build3d::polygonGroup(p)), footAxis);
        }
        if (An2DomeCapOnly(rho, lower)) {
            const double cap = An2DomeCapRadius(rho, lower);
            const double zc = -a[29] + rho, t = std::atan2(cap, rho - lower) / 2;
            const std::vector<int32_t> p = m_.points({{XF, 0, Zf},
                                                      {XF, a[17] / 3, Zf},
                                                      {XF, a[17] / 3, Zf - a[27]},
                                                      {XF, cap, Zf - a[27]},
                                                      {XF, rho * std::sin(t), zc - rho * std::cos(t)},
                                                      {XF, 0, -a[29]}});
            const int32_t group = build3d::openGroup();
            for (size_t i = 0; i < 3; ++i) build3d::line(p[i], p[i + 1]);
            arc3(p[3], p[4], p[5]);
            build3d::line(p[5], p[0]);
            build3d::closeGroup();
            return build3d::revolve(area(group), footAxis);
        }
        const std::vector<int32_t> p = m_.points({{XF, 0, Zf},
                                                  {XF, a[17] / 3, Zf},
                                                  {XF, a[17] / 3, Zf - a[27]},
                                                  {XF, a[19] / 2, Zf - a[27]},
                                                  {XF, a[19] / 2, -a[29]},
                                                  {XF, 0, -a[29]}});
        const int32_t group = build3d::openGroup();
        build3d::filletCorners(build3d::closedLines(p), {0, 0, 0, a[19] / 2, 0, 0});
        build3d::closeGroup();
        return build3d::revolve(area(group), footAxis);
    }
    int32_t cylinderB(double radius, double length) const {
        const double* a = a_;
        return extrude(area(circleAcross({-a[16] - a[31], a[8] + a[24] / 2, -a[35] + 7}, radius)), kAlongX, length);
    }
    static int32_t arc3(int32_t start, int32_t through, int32_t end) { return ARC_3_PNT(&start, &through, &end, &cad); }
    static int32_t extrude(int32_t area, Vec d, double length) { return build3d::extrude(area, d, length); }

    double X1, X0, S, d, theta1, theta2, Zf, XF;

private:
    RelativeModel m_;
    int32_t P_;
    const double* a_;
};

// A foot whose bottom V(80) lies at the foot plate's bottom V(77) + V(76) or above it stands
// nowhere below the plate: the component goes on without it.
void footLeftOut(const double* a) {
    build3d::optionalPiece("the domed foot",
                           "its bottom V(80) = " + Num(a[29]) + " lies within the foot plate, whose bottom is at " +
                               "V(77) + V(76) = " + Num(a[26] + a[28]),
                           [] { return 0; });
}

// The values of arguments 2 to 35 by their number: a[n] is argument n.
std::array<double, 36> byNumber(std::initializer_list<const double*> from2) {
    std::array<double, 36> a{};
    int n = 2;
    for (const double* p : from2) a[static_cast<size_t>(n++)] = *p;
    return a;
}

// The second axis lies at a8 beside the main axis, which the end plate's angles divide by. The
// end plate's and the foot plate's outlines are tangents from a point to a circle: the point must
// lie outside the circle, or the tangent is not made and the outline does not close.
void checkSide(const char* model, const double* a) {
    if (!(a[8] > 0)) Refuse(model, "the second cylinder's axis V(23) = " + Num(a[8]) + " is not beside the main axis");
    const SideComponent c(0, a);
    // The end plate's tangent starts at T0, on the first step's circle turned by theta1, and
    // touches the round end's circle of diameter a33 about the second axis, d from the main one.
    const double r0 = a[34] / 2, t = c.theta1 * kDegToRad;
    const double fromT0 = std::hypot(r0 * std::sin(t) - c.d, r0 * std::cos(t));
    if (!(a[33] / 2 < fromT0))
        Refuse(model, "the main cylinder's second step V(123) = " + Num(a[33]) + " must be below " + Num(2 * fromT0) +
                          ": the end plate's round end of that diameter about the second axis " +
                          "(V(23) = " + Num(a[8]) + ") must leave outside it the tangent's start on the first " +
                          "step V(124) = " + Num(a[34]) + " (V(71) = " + Num(a[24]) + ")");
    // The foot plate's tangents start at the bracket's corners, V(124)/2 beside the axis at the
    // end plate's x, and touch the round end's circle of diameter a17 about the foot's axis.
    const double fromCorner = std::hypot(c.X1 - c.XF, r0);
    if (!(a[17] / 2 < fromCorner))
        Refuse(model, "the foot plate's round end V(32) = " + Num(a[17]) + " must be below " + Num(2 * fromCorner) +
                          ": the bracket's corners, V(124)/2 = " + Num(r0) + " beside the axis and V(15) + V(94) - " +
                          "V(28) - V(30) - V(31) - V(114) = " + Num(c.X1 - c.XF) +
                          " from the foot's axis, must lie outside it");
}

// The joined plate of the simplified level carries the end plate's upper tangent on to the
// bracket's side y = a34/2, where it turns down to the foot plate's level Zf; a tangent that
// reaches that level first cuts the bracket's corner and runs on along the level to its other
// side y = -a34/2. A tangent that touches the round end within the bracket's sides is covered by
// the bracket: the side then runs up to the round end itself. The side or the level must be met
// below the axis and within the bracket, or the outline runs back over itself. In the plane of the
// plate, about the main axis: the tangent from T0 (the first step's circle turned by theta1) to the
// round end's circle about (d, 0), the circle on its left, all turned by -theta2.
struct JoinedPlate {
    bool cornerCut = false;   // the tangent meets the foot plate's level within the bracket
    bool onRoundEnd = false;  // the side meets the round end at the height sideZ
    double sideZ = 0;
    double throughY = 0, throughZ = 0;  // a point of the round end's arc from the side on
};

JoinedPlate checkJoinedPlate(const char* model, const double* a) {
    const SideComponent c(0, a);
    const double r0 = a[34] / 2, r = a[33] / 2, t1 = c.theta1 * kDegToRad, t2 = -c.theta2 * kDegToRad;
    const double y0 = r0 * std::sin(t1), z0 = -r0 * std::cos(t1);
    const double toY = c.d - y0, toZ = -z0, toCentre = std::hypot(toY, toZ);
    const double along = std::atan2(toZ, toY) - std::asin(r / toCentre) + t2;  // the tangent's direction
    const double startY = y0 * std::cos(t2) - z0 * std::sin(t2), startZ = y0 * std::sin(t2) + z0 * std::cos(t2);
    const double dy = std::cos(along), dz = std::sin(along);
    JoinedPlate plate;
    // The tangent's end T1 on the round end, whose centre lies at (d, 0) turned by -theta2.
    const double reach = std::sqrt(std::max(0.0, toCentre * toCentre - r * r));
    const double endY = startY + reach * dy, endZ = startZ + reach * dz;
    const double centreY = c.d * std::cos(t2), centreZ = c.d * std::sin(t2);
    double meets = dy > 0 ? startZ + (r0 - startY) / dy * dz : -INFINITY;
    if (endY < r0 - kKernelTolerance && std::abs(r0 - centreY) < r) {
        // The side leaves the bracket through the round end where the outline's arc, running on
        // from T1 the way the tangent runs, first crosses it.
        const double sense = (endY - centreY) * dz - (endZ - centreZ) * dy > 0 ? 1 : -1;
        const double half = std::sqrt(r * r - (r0 - centreY) * (r0 - centreY));
        const double fromEnd = std::atan2(endZ - centreZ, endY - centreY);
        const auto ahead = [&](double angle) {
            const double turn = std::remainder(sense * (angle - fromEnd), 2 * std::numbers::pi);
            return turn < 0 ? turn + 2 * std::numbers::pi : turn;
        };
        double best = INFINITY;
        for (double z : {centreZ - half, centreZ + half}) {
            const double turn = ahead(std::atan2(z - centreZ, r0 - centreY));
            if (turn < best) best = turn, meets = z;
        }
        // The arc ends at T1 mirrored at the line from the centre through the far point T2.
        const double last = ahead(2 * t2 - fromEnd), mid = fromEnd + sense * (best + last) / 2;
        plate.throughY = centreY + r * std::cos(mid);
        plate.throughZ = centreZ + r * std::sin(mid);
        plate.onRoundEnd = true;
        plate.sideZ = meets;
    }
    // The bracket's side runs from the foot plate's level up to the axis: the tangent must meet it
    // below the axis.
    if (!(meets < 0))
        Refuse(model, "the main cylinder's first and third steps V(124) = " + Num(a[34]) +
                          " are too wide for the joined plate: its tangent from the first step to the round end " +
                          "V(123) = " + Num(a[33]) + " about the second axis (V(23) = " + Num(a[8]) +
                          ", V(71) = " + Num(a[24]) + ") meets the bracket's side V(124)/2 beside the axis " +
                          Num(meets) + " above the axis, not below it");
    if (meets > c.Zf + kKernelTolerance) return plate;
    const double level = dz < 0 ? startY + (c.Zf - startZ) / dz * dy : -INFINITY;
    if (plate.onRoundEnd || !(level > -r0 + kKernelTolerance))
        Refuse(model, "the main cylinder's second step V(123) = " + Num(a[33]) +
                          " is too large for the joined plate: its tangent from the first step V(124) = " + Num(a[34]) +
                          " (V(71) = " + Num(a[24]) + ") to the round end of that diameter about " +
                          "the second axis (V(23) = " + Num(a[8]) +
                          ") reaches the foot plate's level V(76) + V(77) = " + Num(-c.Zf) + " below the axis " +
                          Num(plate.onRoundEnd ? r0 : level) +
                          " beside it, not within the bracket's sides V(124)/2 = " + Num(r0));
    plate.cornerCut = true;
    return plate;
}

int32_t detailed(int32_t P, const double* a, std::string* missing, const std::string& cylinderBApart) {
    checkSide("IVTOAN2KT1_SOLID11_PART2", a);
    SideComponent c(P, a);
    const RelativeModel m(P);
    const int32_t main = c.mainCylinder(), second = c.secondCylinder();
    // The end plate: tangents T0-T1 and T1'-T0', arcs about C and about the main axis.
    const SideComponent::EndPlate e = c.endPlatePoints();
    const int32_t plateGroup = build3d::openGroup();
    build3d::line(e.T0, e.T1);
    build3d::line(e.T1m, e.T0m);
    SideComponent::arc3(e.T1, e.T2, e.T1m);
    SideComponent::arc3(e.T0m, e.T3, e.T0);
    build3d::closeGroup();
    const int32_t plateContour = build3d::contour({plateGroup});
    c.turn(plateContour, -c.theta2);
    const int32_t endPlate = SideComponent::extrude(build3d::surface(plateContour), kAlongX, a[11]);
    // The bracket below the main axis, its inner corner rounded by 3.
    const double y = a[34] / 2, z = 0.65 * c.Zf;
    const int32_t b1 = c.B1(), b6 = c.B6();
    const std::vector<int32_t> bracketPoints = {
        b1, m.point(c.X1, y, z), m.point(c.X1, y + 4, z), m.point(c.X1, y + 4, 0), m.point(c.X1, -y, 0), b6};
    const int32_t bracketGroup = build3d::openGroup();
    build3d::filletCorners(build3d::closedLines(bracketPoints), {3, 0, 0, 0, 0, 0});
    build3d::closeGroup();
    const int32_t bracket = SideComponent::extrude(c.area(bracketGroup), kAlongX, a[11]);
    int32_t footAxis = 0;
    const int32_t foot = SideComponent::extrude(c.footPlate(b1, b6, &footAxis), kAlongZ, a[28]);
    const int32_t web =
        SideComponent::extrude(c.area(c.loop({{c.X1, -a[25] / 2, -a[34] / 2},
                                              {c.S, -a[25] / 2, -a[34] / 2},
                                              {-(a[18] + a[30] + a[4] + a[6] + a[7]), -a[25] / 2, -a[26]},
                                              {c.X1, -a[25] / 2, -a[26]}})),
                               kAlongY, a[25]);
    const int32_t cylinderA =
        SideComponent::extrude(c.area(c.circleAcross({-a[31], a[22], -a[20]}, a[21])), kAlongX, a[31]);
    const int32_t dome = c.domedFoot(footAxis);
    if (dome == 0) footLeftOut(a);
    std::vector<build3d::Built> solids = {{"main cylinder", main},  {"second cylinder", second},
                                          {"end plate", endPlate},  {"bracket", bracket},
                                          {"foot plate", foot},     {"web", web},
                                          {"cylinder A", cylinderA}};
    // Cylinder B runs from the second cylinder's end on to the housing's wall at P, as the
    // simplified model's does.
    if (cylinderBApart.empty())
        solids.push_back({"cylinder B", c.cylinderB(a[23] / 2, a[16] + a[31])});
    else
        build3d::optionalPiece("cylinder B", cylinderBApart, [] { return 0; });
    if (dome != 0) solids.push_back({"domed foot", dome});
    return build3d::gatherBuilt("IVTOAN2KT1_SOLID11_PART2", solids, missing);
}

int32_t simplified(int32_t P, const double* a, std::string* missing, const std::string& cylinderBApart) {
    checkSide("IVTOAN2KT1_SOLID13_PART1", a);
    const JoinedPlate joined = checkJoinedPlate("IVTOAN2KT1_SOLID13_PART1", a);
    const bool cornerCut = joined.cornerCut;
    SideComponent c(P, a);
    const RelativeModel m(P);
    const int32_t main = c.mainCylinder(), second = c.secondCylinder();
    // The joined plate: the end plate's points turned by -theta2 before the outline is made,
    // its lower tangent carried down to the bracket's side y = a34/2.
    const SideComponent::EndPlate e = c.endPlatePoints();
    for (int32_t p : {e.T0, e.T1, e.T2, e.T1m, e.T0m}) c.turn(p, -c.theta2);
    const int32_t T4 = build3d::rotated(e.T0m, P, 0, c.theta2, 0);
    const int32_t b1 = c.B1(), b6 = c.B6();
    // The tangent meets the bracket's side, or (cutting its corner) the foot plate's level; or the
    // side meets the round end, which the tangent touches within the bracket.
    const auto outline = [&]() {
        if (joined.onRoundEnd) {
            const int32_t X = m.point(c.X1, a[34] / 2, joined.sideZ);
            const int32_t through = m.point(c.X1, joined.throughY, joined.throughZ);
            const int32_t plateGroup = build3d::openGroup();
            build3d::line(e.T1m, e.T0m);
            build3d::line(b1, X);
            build3d::line(b1, b6);
            build3d::line(b6, e.T3);
            SideComponent::arc3(X, through, e.T1m);
            SideComponent::arc3(e.T0m, T4, e.T3);
            build3d::closeGroup();
            return plateGroup;
        }
        const int32_t V = cornerCut ? build3d::line(b6, b1) : build3d::line(b1, m.point(c.X1, a[34] / 2, 0));
        const int32_t T5 = build3d::crossing(V, build3d::line(e.T0, e.T1));
        const int32_t plateGroup = build3d::openGroup();
        build3d::line(e.T1m, e.T0m);
        build3d::line(e.T1, T5);
        if (cornerCut) {
            build3d::line(T5, b6);
        } else {
            build3d::line(b1, T5);
            build3d::line(b1, b6);
        }
        build3d::line(b6, e.T3);
        SideComponent::arc3(e.T1, e.T2, e.T1m);
        SideComponent::arc3(e.T0m, T4, e.T3);
        build3d::closeGroup();
        return plateGroup;
    };
    const int32_t plate = SideComponent::extrude(c.area(outline()), kAlongX, a[11]);
    int32_t footAxis = 0;
    const int32_t foot = SideComponent::extrude(c.footPlate(b1, b6, &footAxis), kAlongZ, a[28] + a[33] / 2);
    const int32_t dome = c.domedFoot(footAxis);
    if (dome == 0) footLeftOut(a);
    std::vector<build3d::Built> solids = {
        {"main cylinder", main}, {"second cylinder", second}, {"joined plate", plate}, {"foot plate", foot}};
    if (cylinderBApart.empty())
        solids.push_back({"cylinder B", c.cylinderB(a[23] / 2 + 5.2, a[16] + a[31])});
    else
        build3d::optionalPiece("cylinder B", cylinderBApart, [] { return 0; });
    if (dome != 0) solids.push_back({"domed foot", dome});
    return build3d::gatherBuilt("IVTOAN2KT1_SOLID13_PART1", solids, missing);
}

}  // namespace

void RequireAn2SideShape(const Values& v, bool simplifiedFirst) {
    std::array<double, 36> a{};
    size_t n = 2;
    for (int32_t k : elements::kAN2Side) a[n++] = v(k);
    a[35] = 31;
    checkSide(simplifiedFirst ? "IVTOAN2KT1_SOLID13_PART1" : "IVTOAN2KT1_SOLID11_PART2", a.data());
    checkJoinedPlate("IVTOAN2KT1_SOLID13_PART1", a.data());
}

bool An2FootBelowPlate(double below) { return below > kKernelTolerance; }

bool An2FootLowerPart(double lower) { return lower > kKernelTolerance; }

bool An2DomeCapOnly(double rho, double lower) { return lower < rho + kKernelTolerance; }

double An2DomeCapRadius(double rho, double lower) {
    return lower >= rho ? rho : std::sqrt(rho * rho - (rho - lower) * (rho - lower));
}

int32_t IVTOAN2KT1_SOLID11_PART2(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                 double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                                 double* a14, double* a15, double* a16, double* a17, double* a18, double* a19,
                                 double* a20, double* a21, double* a22, double* a23, double* a24, double* a25,
                                 double* a26, double* a27, double* a28, double* a29, double* a30, double* a31,
                                 double* a32, double* a33, double* a34, double* a35, std::string* missing,
                                 const std::string& cylinderBApart) {
    return detailed(*P,
                    byNumber({a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17, a18,
                              a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35})
                        .data(),
                    missing, cylinderBApart);
}

int32_t IVTOAN2KT1_SOLID13_PART1(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                 double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                                 double* a14, double* a15, double* a16, double* a17, double* a18, double* a19,
                                 double* a20, double* a21, double* a22, double* a23, double* a24, double* a25,
                                 double* a26, double* a27, double* a28, double* a29, double* a30, double* a31,
                                 double* a32, double* a33, double* a34, double* a35, std::string* missing,
                                 const std::string& cylinderBApart) {
    return simplified(*P,
                      byNumber({a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17, a18,
                                a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35})
                          .data(),
                      missing, cylinderBApart);
}

}  // namespace tivrend::to
