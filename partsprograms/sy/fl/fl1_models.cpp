// IVSYFL1KT 3D models about the x axis, the front face at x = 0. The coloured model: the front
// ring with four lobes between four slots on the axes, the flange of two stages (neck DH - LH and
// flange DH with a 45-degree step) whose bore has six gaps and which carries four holes, four ribs
// on the front ring, six spokes and six claws; the driver adds six socket heads on the gaps'
// angles. The fixed-colour model: front ring and hub as one revolution, a plain flange disc with
// four holes and its stepped ring, four ribs and six spokes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "fl.h"
#include "fl_drive.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

int32_t fl1Arc3(int32_t a, int32_t b, int32_t c) {
    int32_t cad = 0;
    return ARC_3_PNT(&a, &b, &c, &cad);
}

using namespace tivrend::build3d;

const double s45 = std::sin(0.7853981573134661);  // 45 degrees in single-precision radians

// The kernel takes a face's circular edge as 20 chords whose middles lie 0.98769 of its radius
// from the centre: a hole loop reaching past them crosses the edge and the face is not built.
constexpr double kFl1ChordMiddle = 0.98769;

std::string fl1HolesPastRimWhy(double DH, double DQ, double DA) {
    return "V(33) = " + Num(DA) + " on the circle V(30) = " + Num(DQ) +
           " lie wholly past the flange's rim V(27) = " + Num(DH);
}

// Holes reaching past the neck's edge (or into the step beside it) cannot be loops of its face: the
// flange is built whole about its bore and they are cut from it by cylinders through it, made by
// `cylinder` turned by 90 degrees about P0 for each next hole.
void fl1CutHoles(std::vector<Built>& solids, const std::vector<size_t>& which, int32_t cylinder, int32_t P0) {
    for (int k = 0; k < 4; ++k) {
        for (size_t i : which) {
            int32_t& id = solids[i].id;
            id = id == 0 || cylinder == 0 ? 0 : DIFFERENCE_SLD(&id, &cylinder, &cad);
        }
        cylinder = rotated(cylinder, P0, 0, 90, 0);
    }
}
const double fl1C45 = std::cos(0.7853981573134661);

struct Fl1P {
    double y, z;
};
Fl1P fl1Add(Fl1P a, Fl1P b, double k) { return {a.y + k * b.y, a.z + k * b.z}; }
double fl1Len(Fl1P a) { return std::hypot(a.y, a.z); }

// The corner of a lobe's side (from the corner P outwards along e1) and the notch's chord (from P
// along e2), rounded by a fillet of radius r and cut by the bore of radius rI: the fillet's ends A
// on the side and B on the chord, a point M of it between A and where the outline goes on, and
// the point E where the bore cuts the outline: on the chord past B, on the fillet or on the side.
struct Fl1LobeCorner {
    enum Cut { kChord, kFillet, kSide } cut = kChord;
    Fl1P A{}, M{}, B{}, E{};
};

// The fillet's arc about C from a to b (less than a half turn) keeps out of the bore (outside)
// or in it, at every one of its points but the ends.
bool fl1ArcSide(Fl1P C, double r, Fl1P a, Fl1P b, double rI, bool outside) {
    const double a0 = std::atan2(a.z - C.z, a.y - C.y);
    double span = std::atan2(b.z - C.z, b.y - C.y) - a0;
    if (span > std::numbers::pi) span -= 2 * std::numbers::pi;
    if (span < -std::numbers::pi) span += 2 * std::numbers::pi;
    for (int k = 1; k < 32; ++k) {
        const double w = a0 + span * k / 32, d = std::hypot(C.y + r * std::cos(w), C.z + r * std::sin(w));
        if (outside ? !(d > rI) : !(d < rI)) return false;
    }
    return true;
}

bool fl1LobeCorner(Fl1P P, Fl1P e1, Fl1P e2, double r, double rI, Fl1LobeCorner* c) {
    const double half = std::acos(std::clamp(e1.y * e2.y + e1.z * e2.z, -1.0, 1.0)) / 2;
    if (!(half > 0)) return false;
    const double t = r > 0 ? r / std::tan(half) : 0;
    c->A = fl1Add(P, e1, t);
    c->B = fl1Add(P, e2, t);
    Fl1P bis{e1.y + e2.y, e1.z + e2.z};
    const double bl = fl1Len(bis);
    if (!(bl > 0)) return false;
    bis = {bis.y / bl, bis.z / bl};
    const Fl1P C = fl1Add(P, bis, r > 0 ? r / std::sin(half) : 0);
    c->M = fl1Add(C, bis, -r);
    const double q = P.y * P.y + P.z * P.z - rI * rI;
    if (!(fl1Len(c->A) > rI)) {
        // Past the fillet: the bore cuts the side, which runs outwards from the axis.
        const double b = P.y * e1.y + P.z * e1.z;
        c->cut = Fl1LobeCorner::kSide;
        c->E = fl1Add(P, e1, -b + std::sqrt(std::max(0.0, b * b - q)));
        return true;
    }
    if (fl1Len(c->B) > rI) {
        // On the chord past the fillet, the fillet clear of the bore.
        const double b = P.y * e2.y + P.z * e2.z, disc = b * b - q;
        if (!(disc >= 0) || !(-b - std::sqrt(disc) > t)) return false;
        c->cut = Fl1LobeCorner::kChord;
        c->E = fl1Add(P, e2, -b - std::sqrt(disc));
        return r <= 0 || fl1ArcSide(C, r, c->A, c->B, rI, true);
    }
    // On the fillet: the crossing of its circle and the bore's nearer the corner, the fillet out
    // of the bore before it and in it after it.
    const double d = fl1Len(C), a = (rI * rI - r * r + d * d) / (2 * d), hh = rI * rI - a * a;
    if (!(r > 0) || !(hh >= 0)) return false;
    const Fl1P base{C.y * a / d, C.z * a / d}, n{-C.z / d, C.y / d};
    const Fl1P E1 = fl1Add(base, n, std::sqrt(hh)), E2 = fl1Add(base, n, -std::sqrt(hh));
    const auto far = [P](Fl1P e) { return std::hypot(e.y - P.y, e.z - P.z); };
    c->E = far(E1) < far(E2) ? E1 : E2;
    c->cut = Fl1LobeCorner::kFillet;
    const Fl1P mid{(c->A.y + c->E.y) / 2 - C.y, (c->A.z + c->E.z) / 2 - C.z};
    const double ml = fl1Len(mid);
    if (!(ml > 0)) return false;
    c->M = fl1Add(C, mid, r / ml);
    return fl1ArcSide(C, r, c->A, c->E, rI, true) && fl1ArcSide(C, r, c->E, c->B, rI, false);
}

// The corners of the lobe on +y (at Q3, its side z = -WY/2) and of the lobe on -z (at Q4, its
// side y = WZ/2) in the quarter from +y to -z, when the bore DI passes the notch's chord.
struct Fl1LobeCorners {
    bool pastChord = false;
    Fl1LobeCorner y, z;
};

bool fl1LobeCorners(double DP, double DL, double WY, double WZ, double DF, double DI, Fl1LobeCorners* c) {
    c->pastChord = false;
    if (!(DL < DP) || !(WY < DL) || !(WZ < DL)) return true;
    const Fl1P Q3{std::sqrt(DL * DL / 4 - WY * WY / 4), -WY / 2}, Q4{WZ / 2, -std::sqrt(DL * DL / 4 - WZ * WZ / 4)};
    const double chordLength = std::hypot(Q4.y - Q3.y, Q4.z - Q3.z);
    if (!(chordLength > 0)) return true;
    const Fl1P u{(Q4.y - Q3.y) / chordLength, (Q4.z - Q3.z) / chordLength};
    const double chord = std::fabs(Q3.y * u.z - Q3.z * u.y);
    if (chord > DI / 2) return true;
    c->pastChord = true;
    return fl1LobeCorner(Q3, {1, 0}, u, DF / 2, DI / 2, &c->y) &&
           fl1LobeCorner(Q4, {0, -1}, {-u.y, -u.z}, DF / 2, DI / 2, &c->z);
}

struct Fl1Coloured {
    double DP, DL, WY, WZ, TR, DF, DB, WS, DS, DW, LC, TP, TW, RS, DH, DC, DI, DQ, LK, LH, DA;
};

// The hub bore DB within the circles of the pieces that stand on it, for the model's routine.
void checkBoreBelow(const char* routine, double DB, std::initializer_list<std::pair<const char*, double>> circles) {
    for (auto [name, D] : circles)
        if (!(DB < D))
            Refuse(routine, "the hub bore DB = " + Num(DB) + " must be smaller than " + name + " = " + Num(D));
}

// The slots, ribs and gaps are lines across circles: each must be narrower than the circles it
// crosses, or the crossing has no point (the square root of a negative number).
void checkWidths(const Fl1Coloured& v) {
    struct Width {
        const char* name;
        double w;
        std::vector<std::pair<const char*, double>> circles;
    };
    const Width widths[] = {{"the slot WY", v.WY, {{"DP", v.DP}, {"DL", v.DL}}},
                            {"the slot WZ", v.WZ, {{"DP", v.DP}, {"DL", v.DL}}},
                            {"the gap WS", v.WS, {{"DB", v.DB}, {"DC", v.DC}}}};
    for (const Width& w : widths)
        for (auto [name, D] : w.circles)
            if (!(w.w < D))
                Refuse("IVSYFL1KT_SOLID11", std::string(w.name) + " = " + Num(w.w) +
                                                " must be narrower than the circle " + name + " = " + Num(D));
    // The gaps run from the gap bottom DS in to the hub bore (within the bore they are none), and
    // the spokes stand on the bore.
    checkBoreBelow("IVSYFL1KT_SOLID11", v.DB, {{"the spoke height DW", v.DW}});
    Fl1CheckNotchChord("IVSYFL1KT_SOLID11", v.DP, v.DL, v.WY, v.WZ, v.DF, v.DI);
}

// A spoke's outer edge runs from the front ring's bore DI at the front ring's back -TP to DW at the
// claw face -LC, its inner edge along the hub bore DB. With the front ring's bore inside the hub
// bore (DI <= DB) the edge rises past the bore only at this x: the spoke starts there as a triangle
// (a quadrangle from -TP would cross itself and fill the bore before the crossing). The model
// checks DB < DW first.
double spokeStart(double TP, double LC, double DI, double DB, double DW) {
    if (DI > DB) return -TP;
    return -TP - (LC - TP) * (DB - DI) / (DW - DI);
}

int32_t fl1ColouredModel(int32_t P0, const Fl1Coloured& v, const std::string& style, std::string* missing) {
    checkWidths(v);
    const double h = v.LH / 2;
    auto pt = [P0](double x, double y, double z) { return at(P0, {x, y, z}); };
    const int32_t PL1 = placement(P0, {0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    auto circ = [PL1](double r) { return circle(r, PL1, 0); };
    auto arcR = [PL1](double r, int32_t a, int32_t b) { return arc(r, a, b, PL1, 0); };
    const int32_t CP = circ(v.DP / 2);
    const int32_t LA = build3d::line(pt(0, v.DP / 2, -v.WY / 2), pt(0, v.WZ / 2, -v.WY / 2));
    const int32_t LB = build3d::line(pt(0, v.WZ / 2, -v.DP / 2), pt(0, v.WZ / 2, -v.WY / 2));
    const int32_t Q2 = build3d::crossing(CP, LA), Q5 = build3d::crossing(CP, LB), Q1 = pt(0, v.DP / 2, 0),
                  Q6 = pt(0, 0, -v.DP / 2);
    const bool notched = v.DL < v.DP;
    const int32_t CL = notched ? circ(v.DL / 2) : 0, Q3 = notched ? build3d::crossing(CL, LA) : 0,
                  Q4 = notched ? build3d::crossing(CL, LB) : 0;
    // A hub bore out to the gap bottom DS or past it leaves the flange's bore round, without gaps.
    const bool boreGaps = v.DB < v.DS;
    const int32_t CS = boreGaps ? circ(v.DS / 2) : 0, CB = circ(v.DB / 2);
    const int32_t LM = build3d::line(pt(0, v.DH / 2, -v.WS / 2), pt(0, v.DI / 2, -v.WS / 2));
    const int32_t LN = build3d::line(pt(0, v.DH / 2, v.WS / 2), pt(0, v.DI / 2, v.WS / 2));
    const int32_t S1 = boreGaps ? build3d::crossing(CS, LM) : 0, S2 = build3d::crossing(CB, LM),
                  S3 = boreGaps ? build3d::crossing(CS, LN) : 0, S4 = build3d::crossing(CB, LN);
    const int32_t L0 = build3d::line(P0, pt(0, v.DH / 2, 0));
    const int32_t S5 = build3d::crossing(CB, rotated(L0, P0, 0, 30, 0)),
                  S6 = build3d::crossing(CB, rotated(L0, P0, 0, -30, 0));
    const int32_t T1 = pt(-(v.TP + h), v.DH / 2, 0), T2 = pt(-(v.TP + h), v.DH / 2 - h, 0),
                  T3 = pt(-v.TP, v.DH / 2 - h, 0);
    const int32_t E0 = pt(0, s45 * v.DQ / 2, -s45 * v.DQ / 2);
    const int32_t PL2 = placement(E0, {0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const int32_t U1 = pt(-v.TP, v.DH / 2 - h, -v.TR / 2), U2 = pt(-v.TP, v.DP / 2 - 1, -v.TR / 2),
                  U3 = pt(0, v.DP / 2 - 1, -v.TR / 2), U4 = pt(0, v.DP / 2, -v.TR / 2);
    const int32_t V1 = pt(-v.TP, v.DB / 2, -v.TW / 2), V2 = pt(-v.TP, v.DI / 2, -v.TW / 2),
                  V3 = pt(-v.LC, v.DW / 2, -v.TW / 2), V4 = pt(-v.LC, v.DB / 2, -v.TW / 2);
    const int32_t CC = circ(v.DC / 2), K1 = build3d::crossing(CC, LM), K2 = build3d::crossing(CC, LN);
    const int32_t K3 = rotated(K2, P0, 0, -60, 0), K4 = rotated(S4, P0, 0, -60, 0);
    const int32_t MY = build3d::line(P0, Q1), MZ = build3d::line(P0, Q6);

    // The front ring's quarter from +y to -z and its three mirror images: the lobes' arcs and the
    // notch between them, or the ring's quarter arc where it has no notches.
    const int32_t G1 = build3d::openGroup();
    if (notched) {
        const int32_t a = build3d::line(Q2, Q3), b = build3d::line(Q3, Q4), c = build3d::line(Q4, Q5);
        arcR(v.DP / 2, Q1, Q2);
        arcR(v.DP / 2, Q5, Q6);
        build3d::fillet(a, b, v.DF / 2);
        build3d::fillet(b, c, v.DF / 2);
    } else {
        arcR(v.DP / 2, Q1, Q6);
    }
    closeGroup();
    const int32_t G1y = mirrored(G1, MY);
    const std::vector<int32_t> ring{G1, G1y, mirrored(G1, MZ), mirrored(G1y, MZ)};
    // The bore's sector from +30 to -30 degrees with the gap on +y, and its five copies.
    // Fillets of half the gap's width meet in its middle: the gap ends in a half circle, made of
    // the walls' points RS short of the bottom and the bottom's middle (before the group).
    const bool roundBottom = boreGaps && 2 * v.RS == v.WS;
    const double yBottom = std::sqrt(std::max(0.0, v.DS * v.DS - v.WS * v.WS)) / 2;
    const int32_t W1 = roundBottom ? pt(0, yBottom - v.RS, -v.WS / 2) : 0, W2 = roundBottom ? pt(0, yBottom, 0) : 0,
                  W3 = roundBottom ? pt(0, yBottom - v.RS, v.WS / 2) : 0;
    const int32_t G2 = boreGaps ? build3d::openGroup() : 0;
    if (!boreGaps) {
    } else if (roundBottom) {
        build3d::line(W1, S2);
        build3d::line(S4, W3);
        arcR(v.DB / 2, S5, S4);
        fl1Arc3(W3, W2, W1);
    } else {
        const int32_t g1 = build3d::line(S1, S2), g2 = build3d::line(S3, S1), g3 = build3d::line(S4, S3);
        arcR(v.DB / 2, S5, S4);
        build3d::fillet(g3, g2, v.RS);
        build3d::fillet(g2, g1, v.RS);
    }
    if (boreGaps) {
        arcR(v.DB / 2, S2, S6);
        closeGroup();
    }
    const int32_t G3 = polygonGroup({T1, T2, T3});
    const int32_t G4 = polygonGroup({U1, U2, U3, U4});
    const double x0 = spokeStart(v.TP, v.LC, v.DI, v.DB, v.DW);
    const int32_t G5 =
        v.DI > v.DB ? polygonGroup({V1, V2, V3, V4}) : polygonGroup({pt(x0, v.DB / 2, -v.TW / 2), V3, V4});
    const int32_t G6 = build3d::openGroup();
    build3d::line(K3, K4);
    build3d::line(S2, K1);
    arcR(v.DC / 2, K1, K3);
    arcR(v.DB / 2, S2, K4);
    closeGroup();
    // The bore with six gaps, once for each flange stage.
    auto gappedBore = [&](double dx, bool turnFirst) {
        if (!boreGaps) {
            const int32_t k = build3d::contour({circ(v.DB / 2)});
            Shift(k, {dx, 0, 0});
            return k;
        }
        std::vector<int32_t> sectors{G2};
        for (int i = 0; i < 5; ++i) sectors.push_back(rotated(sectors.back(), P0, 0, 60, 0));
        const int32_t k = build3d::contour(sectors);
        if (turnFirst) rotate(k, P0, 0, 30, 0);
        Shift(k, {dx, 0, 0});
        if (!turnFirst) rotate(k, P0, 0, 30, 0);
        return k;
    };
    // The four holes DA on DQ at 45, 135, 225 and 315 degrees.
    auto holes = [&](double dx) {
        std::vector<int32_t> k{build3d::contour({circle(v.DA / 2, PL2, 0)})};
        for (int i = 0; i < 3; ++i) k.push_back(rotated(k.back(), P0, 0, 90, 0));
        for (int32_t c4 : k) Shift(c4, {dx, 0, 0});
        return k;
    };

    const int32_t CPL = build3d::contour(ring);
    const int32_t CHB = build3d::contour({circ(v.DH / 2)});
    Shift(CHB, {-(v.TP + h), 0, 0});
    const int32_t CHN = build3d::contour({circ(v.DH / 2 - h)});
    Shift(CHN, {-v.TP, 0, 0});
    const int32_t CT = build3d::contour({G3}), CR = build3d::contour({G4}), CW = build3d::contour({G5}),
                  CK = build3d::contour({G6});
    rotate(CK, P0, 0, 30, 0);
    Shift(CK, {-v.LC, 0, 0});
    const int32_t CI = build3d::contour({circ(v.DI / 2)});
    const bool pastRim = Fl1HolesPastRim(v.DH, v.DQ, v.DA);
    if (pastRim) build3d::optionalPiece("the flange holes", fl1HolesPastRimWhy(v.DH, v.DQ, v.DA), [] { return 0; });
    std::vector<int32_t> flangeHoles{gappedBore(-(v.TP + h), true)};
    if (!pastRim)
        for (int32_t k : holes(-(v.TP + h))) flangeHoles.push_back(k);
    std::vector<int32_t> neckHoles{gappedBore(-v.TP, false)};
    if (!pastRim)
        for (int32_t k : holes(-v.TP)) neckHoles.push_back(k);
    const int32_t FPL = surface(CPL, {CI}), FHB = surface(CHB, flangeHoles), FHN = surface(CHN, neckHoles);
    const int32_t FT = surface(CT), FR = surface(CR), FW = surface(CW), FK = surface(CK);

    const int32_t AX = axis(P0, {-1, 0, 0});
    surfaceStyle(style);
    std::vector<Built> solids;
    Fl1LobeCorners corners;
    fl1LobeCorners(v.DP, v.DL, v.WY, v.WZ, v.DF, v.DI, &corners);
    if (!corners.pastChord) {
        solids.push_back({"front ring", extrude(FPL, {-1, 0, 0}, v.TP)});
    } else {
        // The bore past the notches' chords parts the ring into its four lobes. Half of the lobe
        // on +y runs from its middle Q1 along the ring to Q2, down the side and round the corner
        // to where the bore cuts it, and back along the bore to its middle; half of the lobe on
        // -z from Q5 to Q6 the same way round. Their mirror images make up the four lobes.
        auto p2 = [&pt](Fl1P q) { return pt(0, q.y, q.z); };
        auto half = [&](const Fl1LobeCorner& c, int32_t ringFrom, int32_t ringTo, int32_t side, Fl1P boreMid,
                        bool middleFirst) {
            // The points first: a group gathers the curves of the outline alone.
            const int32_t E = p2(c.E), mid = p2(boreMid), A = p2(c.A), M = p2(c.M), B = v.DF > 0 ? p2(c.B) : A;
            const int32_t g = build3d::openGroup();
            arcR(v.DP / 2, ringFrom, ringTo);
            if (c.cut == Fl1LobeCorner::kSide) {
                build3d::line(side, E);
            } else {
                build3d::line(side, A);
                if (c.cut == Fl1LobeCorner::kFillet) {
                    fl1Arc3(A, M, E);
                } else {
                    if (v.DF > 0) fl1Arc3(A, M, B);
                    build3d::line(B, E);
                }
            }
            if (middleFirst)
                arcR(v.DI / 2, mid, E);
            else
                arcR(v.DI / 2, E, mid);
            closeGroup();
            return g;
        };
        const int32_t HY = half(corners.y, Q1, Q2, Q2, {v.DI / 2, 0}, true);
        const int32_t HZ = half(corners.z, Q5, Q6, Q5, {0, -v.DI / 2}, false);
        const int32_t HYz = mirrored(HY, MY), HZy = mirrored(HZ, MZ);
        const std::pair<const char*, std::vector<int32_t>> lobes[] = {
            {"front ring's lobe on +y", {HY, HYz}},
            {"front ring's lobe on -y", {mirrored(HY, MZ), mirrored(HYz, MZ)}},
            {"front ring's lobe on -z", {HZ, HZy}},
            {"front ring's lobe on +z", {mirrored(HZ, MY), mirrored(HZy, MY)}}};
        for (const auto& [name, halves] : lobes)
            solids.push_back({name, extrude(surface(build3d::contour(halves)), {-1, 0, 0}, v.TP)});
    }
    if (pastRim || v.DQ / 2 + v.DA / 2 < kFl1ChordMiddle * (v.DH / 2 - h)) {
        solids.insert(solids.end(), {{"flange", extrude(FHB, {-1, 0, 0}, h)},
                                     {"flange neck", extrude(FHN, {-1, 0, 0}, h)},
                                     {"step", revolve(FT, AX)}});
    } else {
        // Holes that notch the neck: the flange about its gapped bore without the holes' loops,
        // the neck as its core about the gapped bore out to R0 (between the gaps and the holes)
        // and a ring from there out to the neck and the step, the holes cut from the flange and
        // the ring (cut from the step alone, its strips between them came loose).
        const double hi = v.DH / 2 - h, inner = v.DQ / 2 - v.DA / 2;
        const double gaps = std::max(v.DS, v.DB) / 2;
        const double R0 = std::min((gaps + inner) / 2, (gaps + hi) / 2);
        const int32_t CQ = build3d::contour({circ(R0)});
        Shift(CQ, {-v.TP, 0, 0});
        const double x1 = -v.TP, x2 = -(v.TP + h);
        const size_t flange = solids.size();  // after the front ring or its four lobes
        solids.insert(
            solids.end(),
            {{"flange", extrude(surface(CHB, {gappedBore(-(v.TP + h), true)}), {-1, 0, 0}, h)},
             {"flange neck", extrude(surface(CQ, {gappedBore(-v.TP, false)}), {-1, 0, 0}, h)},
             {"step",
              revolve(polygonSurface({pt(x1, R0, 0), pt(x1, hi, 0), pt(x2, v.DH / 2, 0), pt(x2, R0, 0)}), AX)}});
        const int32_t PL3 = placement(E0, {-v.TP + 1, 0, 0}, {1, 0, 0}, {0, 0, 1});
        fl1CutHoles(solids, {flange, flange + 2},
                    extrude(surface(build3d::contour({circle(v.DA / 2, PL3, 0)})), {-1, 0, 0}, 2 * h + 2), P0);
    }
    auto copies = [&](const char* name, int32_t first, int n, double step) {
        solids.push_back({name, first});
        for (int i = 1; i < n; ++i) solids.push_back({name, rotated(solids.back().id, P0, 0, step, 0)});
    };
    copies("rib", extrude(FR, {0, 0, 1}, v.TR), 4, 90);
    copies("spoke", extrude(FW, {0, 0, 1}, v.TW), 6, 60);
    copies("claw", extrude(FK, {-1, 0, 0}, v.LK), 6, 60);
    return gatherBuilt("IVSYFL1KT_SOLID11", solids, missing);
}

struct Fl1Fixed {
    double DH, DC, LC, TP, LK, LH, DW, TR, DB, DI, DQ, DA, DP, TW;
};

// The simplified model's body runs from the hub bore DB out to the claws DC and the spokes stand
// on the bore: a bore of some size inside both.
int32_t fl1FixedModel(const Fl1Fixed& v) {
    if (!(v.DB > 0.001))
        Refuse("IVSYFL1KT_SOLID13", "the hub bore DB = " + Num(v.DB) + " must be above 0.001 (the flange disc's hole)");
    checkBoreBelow("IVSYFL1KT_SOLID13", v.DB, {{"the spoke height DW", v.DW}, {"the claws DC", v.DC}});
    if (!(v.TR < v.DP))
        Refuse("IVSYFL1KT_SOLID13",
               "the rib TR = " + Num(v.TR) + " must be thinner than the front ring DP = " + Num(v.DP));
    const double hr = std::sqrt(v.DP / 2 * (v.DP / 2) - v.TR / 2 * (v.TR / 2)), disc = (v.DH - v.LH) / 2;
    // The frames: FA the part's, FB the flange disc's (its z along +x at -LC), FC and FE shifted
    // across z by half the rib's and the spoke's thickness, FD with its z along y.
    const SolidFrame FA({1, 0, 0}, {0, 0, 1}, {0, 0, 0}), FC({1, 0, 0}, {0, 0, 1}, {0, 0, -v.TR / 2}),
        FD({1, 0, 0}, {0, 1, 0}, {0, -v.TR / 2, 0}), FE({1, 0, 0}, {0, 0, 1}, {0, 0, -v.TW / 2});
    SolidFrame FB({0, 1, 0}, {1, 0, 0}, {-v.LC, 0, 0});
    const double end = -(v.LC + v.LK);
    std::vector<Built> solids;
    // Claws as wide as the front ring continue its cylinder: the outline runs from the claws' end
    // straight to the front face (through the front ring's back, the step between them none).
    if (std::fabs(v.DC - v.DP) < 0.001 && v.DC != v.DP)
        Refuse("IVSYFL1KT_SOLID13", "the claws DC = " + Num(v.DC) + " and the front ring DP = " + Num(v.DP) +
                                        " must be equal or differ by 0.001 at least: the step between them");
    if (v.DC == v.DP) {
        solids.push_back(
            {"body",
             Revolved(
                 FA,
                 {{0, v.DI / 2}, {-v.TP, v.DB / 2}, {-v.TP, v.DI / 2}, {0, v.DP / 2}, {end, v.DB / 2}, {end, v.DC / 2}},
                 {{1, 3}, {5, 2}, {4, 1}, {2, 3}, {6, 4}, {5, 6}})});
    } else if (v.DC > v.DI) {
        solids.push_back({"body", Revolved(FA,
                                           {{0, v.DI / 2},
                                            {-v.TP, v.DB / 2},
                                            {-v.TP, v.DI / 2},
                                            {0, v.DP / 2},
                                            {end, v.DB / 2},
                                            {-(v.LC - v.LH), v.DP / 2},
                                            {-v.TP, v.DC / 2},
                                            {end, v.DC / 2}},
                                           {{1, 3}, {5, 2}, {4, 1}, {2, 3}, {7, 6}, {6, 4}, {8, 7}, {5, 8}})});
    } else {
        // Claws within the front ring's bore: the hub behind the ring meets it on no face, the
        // front ring and the hub are two revolutions (the spokes join them).
        solids.push_back(
            {"front ring", Revolved(FA, {{0, v.DI / 2}, {0, v.DP / 2}, {-(v.LC - v.LH), v.DP / 2}, {-v.TP, v.DI / 2}},
                                    {{1, 2}, {2, 3}, {3, 4}, {4, 1}})});
        solids.push_back({"hub", Revolved(FA, {{-v.TP, v.DB / 2}, {-v.TP, v.DC / 2}, {end, v.DC / 2}, {end, v.DB / 2}},
                                          {{1, 2}, {2, 3}, {3, 4}, {4, 1}})});
    }
    const int32_t K0 = FB.point(0, 0);
    const double q = fl1C45 * v.DQ / 2;
    const int32_t bore = FB.circle(v.DB, 0, 0), outer = FB.circle(2 * disc, 0, 0);
    const int32_t h45 = FB.circle(v.DA, q, q), h135 = FB.circle(v.DA, -q, q), h225 = FB.circle(v.DA, -q, -q),
                  h315 = FB.circle(v.DA, q, -q);
    // Holes that notch the disc's edge (within its 20 sides): the disc and its stepped ring are two
    // rings about the bore, behind the step and along it, that the holes are cut from (cut from the
    // ring alone, its strips between them came loose).
    const bool pastRim = Fl1HolesPastRim(v.DH, v.DQ, v.DA);
    if (pastRim) build3d::optionalPiece("the flange holes", fl1HolesPastRimWhy(v.DH, v.DQ, v.DA), [] { return 0; });
    const bool inside = pastRim || v.DQ / 2 + v.DA / 2 < kFl1ChordMiddle * disc;
    std::vector<int32_t> holes;
    for (int32_t c : {bore, h135, h45, h225, h315}) {
        holes.push_back(build3d::contour({c}));
        if (!inside || pastRim) break;
    }
    const int32_t face = surface(build3d::contour({outer}), holes);
    surfaceStyle(FixedStyle());
    int32_t flangeDisc = 0, ring = 0;
    if (inside) {
        flangeDisc = extrude(face, FB.normal(1), v.LH);
        ring = Revolved(FA, {{-v.LC + v.LH, disc}, {-v.LC + v.LH / 2, v.DH / 2}, {-v.LC, v.DH / 2}, {-v.LC, disc}},
                        {{3, 2}, {2, 1}, {3, 4}, {4, 1}});
    } else {
        const double mid = -v.LC + v.LH / 2;
        flangeDisc = Revolved(FA, {{-v.LC, v.DB / 2}, {-v.LC, v.DH / 2}, {mid, v.DH / 2}, {mid, v.DB / 2}},
                              {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
        ring = Revolved(FA, {{mid, v.DB / 2}, {mid, v.DH / 2}, {-v.LC + v.LH, disc}, {-v.LC + v.LH, v.DB / 2}},
                        {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
        SolidFrame FH({0, 1, 0}, {1, 0, 0}, {-v.LC - 1, 0, 0});
        for (auto [cx, cy] : {std::pair{q, q}, {-q, q}, {-q, -q}, {q, -q}}) {
            int32_t cutter = extrude(surface(build3d::contour({FH.circle(v.DA, cx, cy)})), FH.normal(1), v.LH + 2);
            for (int32_t* id : {&flangeDisc, &ring})
                *id = *id == 0 || cutter == 0 ? 0 : DIFFERENCE_SLD(id, &cutter, &cad);
        }
    }
    const FramePoints ribUp{{-v.TP, hr}, {-v.TP, disc}, {0, hr}}, ribDown{{0, -hr}, {-v.TP, -disc}, {-v.TP, -hr}};
    const FrameLines upLines{{2, 1}, {1, 3}, {3, 2}}, downLines{{1, 2}, {3, 1}, {2, 3}};
    const bool spokeQuad = v.DI > v.DB;
    const double x0 = spokeStart(v.TP, v.LC, v.DI, v.DB, v.DW);
    const FramePoints spokeUp =
        spokeQuad ? FramePoints{{-v.TP, v.DI / 2}, {-v.LC, v.DB / 2}, {-v.LC, v.DW / 2}, {-v.TP, v.DB / 2}}
                  : FramePoints{{x0, v.DB / 2}, {-v.LC, v.DB / 2}, {-v.LC, v.DW / 2}};
    const FramePoints spokeDown =
        spokeQuad ? FramePoints{{-v.TP, -v.DI / 2}, {-v.LC, -v.DW / 2}, {-v.LC, -v.DB / 2}, {-v.TP, -v.DB / 2}}
                  : FramePoints{{x0, -v.DB / 2}, {-v.LC, -v.DW / 2}, {-v.LC, -v.DB / 2}};
    const int32_t ribPY = Extruded(FC, ribUp, upLines, v.TR), ribMY = Extruded(FC, ribDown, downLines, v.TR);
    const int32_t ribMZ = Extruded(FD, ribUp, upLines, v.TR), ribPZ = Extruded(FD, ribDown, downLines, v.TR);
    const int32_t spokeUpId = Extruded(
        FE, spokeUp, spokeQuad ? FrameLines{{1, 3}, {2, 3}, {4, 1}, {2, 4}} : FrameLines{{1, 3}, {2, 3}, {1, 2}}, v.TW);
    const int32_t spokeDownId =
        Extruded(FE, spokeDown,
                 spokeQuad ? FrameLines{{1, 2}, {3, 2}, {4, 1}, {3, 4}} : FrameLines{{1, 2}, {3, 2}, {3, 1}}, v.TW);
    solids.insert(solids.end(), {{"flange disc", flangeDisc},
                                 {"flange ring", ring},
                                 {"rib +y", ribPY},
                                 {"rib -y", ribMY},
                                 {"rib -z", ribMZ},
                                 {"rib +z", ribPZ},
                                 {"spoke +y", spokeUpId},
                                 {"spoke -y", spokeDownId},
                                 {"spoke +y turned +60", rotated(spokeUpId, K0, 0, 60, 0)},
                                 {"spoke +y turned -60", rotated(spokeUpId, K0, 0, -60, 0)},
                                 {"spoke -y turned +60", rotated(spokeDownId, K0, 0, 60, 0)},
                                 {"spoke -y turned -60", rotated(spokeDownId, K0, 0, -60, 0)}});
    std::string missing;
    const int32_t group = gatherBuilt("IVSYFL1KT_SOLID13", solids, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

}  // namespace

// The front ring's notch between two lobes ends in a chord from the slot WY's side to the slot
// WZ's, both on the circle DL. A bore DI past the chord parts the ring into its four lobes, each
// cut by the bore across its notches' chords, their corner fillets DF/2 or its sides; the bore
// must cut each corner once (a bore crossing a fillet's arc twice would leave a sliver).
void Fl1CheckNotchChord(const char* routine, double DP, double DL, double WY, double WZ, double DF, double DI) {
    // The slots' sides z = -WY/2 and y = WZ/2 meet outside the circle DL, or the notch's sides run
    // past each other to the chord and the outline crosses itself.
    if (DL < DP && WY < DL && WZ < DL && !(WY * WY + WZ * WZ < DL * DL))
        Refuse(routine, "the slots V(13) = " + Num(WY) + " and V(14) = " + Num(WZ) +
                            " must meet outside the lobes' chord circle V(12) = " + Num(DL) + ": V(13)^2 + V(14)^2 = " +
                            Num(WY * WY + WZ * WZ) + " must be below V(12)^2 = " + Num(DL * DL));
    Fl1LobeCorners c;
    if (!fl1LobeCorners(DP, DL, WY, WZ, DF, DI, &c) && c.pastChord)
        Refuse(routine, "the front ring's bore V(29) = " + Num(DI) + ", past the notch's chord on the circle V(12) = " +
                            Num(DL) + " between the slots V(13) = " + Num(WY) + " and V(14) = " + Num(WZ) +
                            ", must cut each lobe's corner fillet V(16) = " + Num(DF) + " once");
}

// Each lobe's side, the line x = w/2 beside the slot w, runs from the notch's arc on DL up to the
// lobe's arc on DP; the fillet r inside the lobe's corner touches it at the height
// sqrt((DP/2 - r)^2 - (w/2 - r)^2), the one outside the notch's corner at
// sqrt((DL/2 + r)^2 - (w/2 + r)^2): the first no lower than the second while
// DP^2 - DL^2 >= 4 r (DP + DL - 2 w). A lobe's arc takes two fillets up to half its width; a
// notch's arc between the sides x = WY/2 and y = WZ/2 two while the fillets' centres
// (WY/2 + r, WZ/2 + r) lie within DL/2 + r of the axis. Larger fillets are shrunk to the least of
// these: the two of a side, an arc, meet on it.
double Fl1LobeFillet(double DP, double DL, double WY, double WZ, double DF) {
    if (!(DF > 0) || !(DL < DP) || !(WY < DL) || !(WZ < DL)) return DF;
    double r = DF;
    for (double w : {WY, WZ}) {
        const double across = 4 * (DP + DL - 2 * w);
        if (across > 0) r = std::min(r, (DP * DP - DL * DL) / across);
        r = std::min(r, w / 2);
    }
    const double a = WY / 2, b = WZ / 2, R = DL / 2, c = R - a - b;
    if (a * a + b * b < R * R) r = std::min(r, c + std::sqrt(c * c + R * R - a * a - b * b));
    return std::max(r, 0.0);
}

void IVSYFL1KT_VIEW11(int32_t* P0, double* DP, double* DL, double* WY, double* WZ, double* TR, double* DF, double* DB,
                      double* WS, double* DS, double* DW, double* LC, double* TP, double* TW, double* DT, double* RS,
                      double* DH, double* DC, double* DI, double* DQ, double* LK, double* LH, double* DA, double* DD) {
    const Fl1Coloured v{*DP, *DL, *WY, *WZ, *TR, *DF, *DB, *WS, *DS, *DW, *LC,
                        *TP, *TW, *RS, *DH, *DC, *DI, *DQ, *LK, *LH, *DA};
    const int32_t P = *P0;
    const double dt = *DT, dd = *DD, lh = *LH, tp = *TP;
    DriveFlange(
        "IVSYFL1KT",
        [&] {
            SocketHeads h{{at(P, {-tp, dt / 2, 0})}, dd, lh, dd / 2, lh / 2, kSingle0p1 * dd};
            rotate(h.points[0], P, 0, 30, 0);
            for (int i = 0; i < 5; ++i) h.points.push_back(rotated(h.points.back(), P, 0, 60, 0));
            return h;
        },
        [&](std::string* missing) { return fl1ColouredModel(P, v, BodyStyle(), missing); });
}

void IVSYFL1KT_VIEW13(double* DH, double* DC, double* LC, double* TP, double* LK, double* LH, double* DW, double* TR,
                      double* DB, double* DI, double* DQ, double* DA, double* DP, double* TW) {
    FixInOpenSet(fl1FixedModel({*DH, *DC, *LC, *TP, *LK, *LH, *DW, *TR, *DB, *DI, *DQ, *DA, *DP, *TW}));
}

}  // namespace tivrend::sy
