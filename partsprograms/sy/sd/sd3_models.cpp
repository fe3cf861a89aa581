// The models of the SD3 families, in IVSYSD3KT's numbering of the values. The coloured model (view
// code 11): the eight-cornered plate (back face x = 0, front face x = T = V32, outline in the y-z
// plane), the hub on the axis y = YA = V16 - V15 from XJ = V22 - V30 to X = V22 with its four jaws
// between the crossing slots, the neck from the plate to the hub between two cheeks, the gusset
// below and the six-cornered web above up to the boss with its bore and red part, the socket-head
// screws on the front face (ten from size 60 on) and on IVSYSD3KT the ring bolt; the scaling table
// of the size and motor code sets the web's corner over the hub, the gusset's tip, the cheeks and
// the neck. The fixed-colour model (code 13): the plate thickened by the screw heads, the web up
// to the ring bolt's place, the gusset under a neck's cylinder and the square bar rounded on the
// jaws' circle, each one extrusion; the ring bolt of IVSYSD3KT fixed by itself.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "build3d.h"
#include "face_outline.h"
#include "mriso13584w/entrypoints.h"
#include "sd.h"
#include "sd3.h"
#include "sd_routines.h"
#include "sd_slotted_hub.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

namespace {

using namespace tivrend::build3d;

struct Sd3NeckRow {
    double N;
    const char* MC;
    NeckFactors f;
};
const Sd3NeckRow kSd3Neck[] = {{10, "D08", {1.2, 0.9, 0.8, 0.8}}, {10, "D09", {1.2, 0.95, 0.8, 0.8}},
                               {20, "D09", {1, 0.9, 0.8, 0.8}},   {50, "D13", {1, 0.9, 0.7, 0.7}},
                               {50, "D16", {1, 0.95, 0.8, 0.7}},  {70, "D18", {1, 0.95, 0.7, 0.9}}};

// The hub and its jaws: the slots narrower than the hub and the jaws beyond it; the cheeks no
// thicker than the hub, whose surface they meet.
void checkHub(const char* routine, double S, double D, double DJ, double TC) {
    if (!(S >= 0 && S < D))
        Refuse(routine, "the slots V(17) = " + Num(S) + " must be narrower than the hub V(18) = " + Num(D));
    if (!(DJ > S)) Refuse(routine, "the jaws V(19) = " + Num(DJ) + " must reach beyond the slots V(17) = " + Num(S));
    if (!(TC >= 0 && TC <= D))
        Refuse(routine, "the cheeks' thickness (the gusset V(20) times the size's factor) = " + Num(TC) +
                            " must not be thicker than the hub V(18) = " + Num(D));
}

int32_t sd3ColouredModel(const char* routine, int32_t P, const Values& V, const NeckFactors& k, bool ring,
                         const char* style1, const char* style2, const char* style3, std::string* missing) {
    const double B = V(11), L = V(12), C = V(13), M = V(14), E = V(15), A = V(16), S = V(17), D = V(18), DJ = V(19),
                 TG = V(20), X = V(22), TW = V(25), XK = V(26), XB = V(27), YB = V(28), LJ = V(30), T = V(32),
                 DB = V(33), DT = V(44), KH = V(51), DH = V(52), N = V(53), XU = V(54);
    const double YA = A - E, XJ = X - LJ, YF = YB - TW / 2 + DT / 2;
    const double XH = V(24) * k.web, YG = (S / 2 + D / 2) / 2 * k.tip, TC = TG * k.cheek, F = V(31) * k.neck;
    const double KC = std::sqrt(D * D / 4 - TC * TC / 4);
    const int32_t P0 = at(P, {0, 0, 0});
    auto Q = [P0](double x, double y, double z) { return at(P0, {x, y, z}); };
    const int32_t ML = build3d::line(Q(0, -E, 0), Q(0, L - E, 0));

    const int32_t Q1 = Q(0, -E, C / 2), Q2 = Q(0, L / 2 - M / 2 - E, B / 2), Q3 = Q(0, L / 2 + M / 2 - E, B / 2),
                  Q4 = Q(0, L - E, C / 2);
    const int32_t Q5 = mirrored(Q4, ML), Q6 = mirrored(Q3, ML), Q7 = mirrored(Q2, ML), Q8 = mirrored(Q1, ML);
    const int32_t HU1 = Q(XJ, YA, 0), HU2 = Q(XJ, YA, D / 2), HU3 = Q(X, YA, D / 2), HU4 = Q(X, YA, 0);
    // The jaw's corners in the plane x = XJ, on the slots' sides and the circles D and DJ: the sides
    // run from the axis out to the jaws' circle, so that each corner is the crossing on its side.
    const int32_t PJ = placement(HU1, {0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const int32_t CI = circle(D / 2, PJ, 0), CO = circle(DJ / 2, PJ, 0);
    const int32_t NA = build3d::line(Q(XJ, YA, S / 2), Q(XJ, YA + DJ / 2, S / 2));
    const int32_t NB = build3d::line(Q(XJ, YA + S / 2, 0), Q(XJ, YA + S / 2, DJ / 2));
    const Jaws jaws = jawsAgainstHub(D, DJ);
    const bool beyond = jaws == Jaws::kBeyond;
    const int32_t K1 = beyond ? build3d::crossing(NB, CI) : 0, K2 = beyond ? build3d::crossing(NB, CO) : 0,
                  K3 = beyond ? build3d::crossing(NA, CO) : 0, K4 = beyond ? build3d::crossing(NA, CI) : 0;
    const std::vector<int32_t> neck{HU1, Q(T, YA, 0), Q(T, YA, F / 2), Q(XJ, YA, F / 2)};
    const std::vector<int32_t> gusset{Q(T, -E, TG / 2), Q(X, YA - YG, TG / 2), Q(T, YA, TG / 2)};
    const int32_t U1 = Q(XU, L - E, TW / 2), U4 = Q(XH, YA + D / 2, TW / 2), U5 = Q(XB + TW / 2, YF, TW / 2),
                  U6 = Q(XB - TW / 2, YF, TW / 2), U3 = Q(X, YA, TW / 2), U2 = Q(T, 0, TW / 2);
    const int32_t BO1 = Q(XB, YF, 0), BO2 = Q(XB, YB, 0);
    const std::vector<int32_t> boss{Q(XB + DB / 2, YF, 0), Q(XB + TW / 2, YF, 0), Q(XB + DT / 2, YB, 0),
                                    Q(XB + DB / 2, YB, 0)};
    // The screw heads H3 to H12 (H11 and H12 built from size 60 on).
    const double W1 = V(55), W2 = V(56), W3 = V(35), W4 = V(36), W5 = V(37), W10 = V(38), W11 = V(39), W12 = V(40),
                 W13 = V(41), W14 = V(42), W15 = V(43);
    const std::vector<int32_t> heads{
        Q(T, YA - W11, W5),  Q(T, YA - W11, -W4), Q(T, YA - W3, -W15), Q(T, YA + W10, -W15), Q(T, YA + W12, -W13),
        Q(T, YA + W12, W14), Q(T, YA + W10, W15), Q(T, YA - W3, W15),  Q(T, YA - W2, -W15),  Q(T, YA - W1, W15)};
    // Each head's place across the axis (y) and across the part (z) and the numbers of the values
    // that give them (negative: below the axis or to -z).
    struct HeadPlace {
        double y, z;
        int ky, kz;
    };
    const HeadPlace places[10] = {{YA - W11, W5, -39, 37},   {YA - W11, -W4, -39, -36}, {YA - W3, -W15, -35, -43},
                                  {YA + W10, -W15, 38, -43}, {YA + W12, -W13, 40, -41}, {YA + W12, W14, 40, 42},
                                  {YA + W10, W15, 38, 43},   {YA - W3, W15, -35, 43},   {YA - W2, -W15, -56, -43},
                                  {YA - W1, W15, -55, 43}};
    // The heads stand on the plate's front face as those of the SD1 and SD2 brackets do: their
    // places are those heads' 3 to 12.
    const FrontHeads front = sd3FrontHeads(V);
    // The cheeks in the plane y = YA + TC/2; the second is the first with z negated, made from its
    // own points (the kernel's mirrored copy of a profile extrudes inside out).
    const double yc = YA + TC / 2;
    auto cheek = [&](double z) {
        return std::vector<int32_t>{Q(T, yc, z * 0.45 * F), Q(T, yc, z * B / 2), Q(XK, yc, z * B / 2),
                                    Q(XJ, yc, z * KC), Q(XJ, yc, z * 0.45 * F)};
    };
    const std::vector<int32_t> cheek1 = cheek(1), cheek2 = cheek(-1);

    const int32_t plateFace = polygonSurface({Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8});
    const int32_t hubFace = jaws == Jaws::kInside ? crossedHubFace(P0, XJ, YA, S, D, DJ)
                                                  : polygonSurface({HU1, HU2, HU3, HU4}),
                  jawFace = beyond ? polygonSurface({K1, K2, K3, K4}) : 0;
    const int32_t neckFace = polygonSurface(neck), gussetFace = polygonSurface(gusset);
    const int32_t webFace = polygonSurface({U1, U2, U3, U4, U5, U6}), bossFace = polygonSurface(boss);
    const int32_t cheekFace1 = polygonSurface(cheek1), cheekFace2 = polygonSurface(cheek2);
    const int32_t AH = axis(HU1, {1, 0, 0}), AB = axis(BO1, {0, 1, 0});

    std::vector<Built> solids;
    auto add = [&solids](const char* name, const char* style, const std::function<int32_t()>& make) {
        surfaceStyle(style);
        const int32_t id = make();
        solids.push_back({name, id});
        return id;
    };
    add("plate", style1, [&] { return extrude(plateFace, {1, 0, 0}, T); });
    add("hub", style1, [&] { return jaws == Jaws::kInside ? extrude(hubFace, {1, 0, 0}, LJ) : revolve(hubFace, AH); });
    if (beyond) {
        int32_t jaw = add("jaw 1", style1, [&] { return extrude(jawFace, {1, 0, 0}, LJ); });
        for (const char* name : {"jaw 2", "jaw 3", "jaw 4"}) {
            const int32_t previous = jaw;
            jaw = add(name, style1, [&] { return rotated(previous, HU1, 0, 90, 0); });
        }
    } else {
        build3d::optionalPiece("the jaws", jawsLeftOut(jaws, "V(19)", DJ, "V(18)", D), [] { return 0; });
    }
    add("neck", style1, [&] { return revolve(neckFace, axis(Q(T, YA, 0), {1, 0, 0})); });
    add("gusset", style1, [&] { return extrude(gussetFace, {0, 0, -1}, TG); });
    add("web", style1, [&] { return extrude(webFace, {0, 0, -1}, TW); });
    add("boss", style1, [&] { return revolve(bossFace, AB); });
    add("red part", style3, [&] {
        int32_t at0 = BO2;
        double d1 = DB, d2 = 0.84 * DB, length = TW / 2 - DT / 2, angle = redRingAngle(length, DB);
        const int32_t red = SLD_TAPER_RED(&at0, &d1, &d2, &length, &angle);
        rotate(red, BO2, 270, 0, 0);
        return red;
    });
    auto head = [&](size_t k) {
        const HeadPlace& h = places[k];
        if (!frontHeadStands(front, static_cast<int>(k) + 3)) {
            auto value = [&](int n) { return "V(" + std::to_string(std::abs(n)) + ") = " + Num(V(std::abs(n))); };
            build3d::optionalPiece("a screw head",
                                   "its place " + value(h.ky) + " from the axis, " + value(h.kz) +
                                       " across, does not reach onto the plate's front face",
                                   [] { return 0; });
            return;
        }
        add("screw head", style2, [&] {
            int32_t at0 = heads[k];
            double d = DH, hh = KH, s = DH / 2, t = KH / 2, r = 0.05 * DH;
            const int32_t id = SLD_SOCKET_HEAD(&at0, &d, &hh, &s, &t, &r);
            rotate(id, heads[k], 180, 0, 0);
            return id;
        });
    };
    for (size_t k = 0; k < 8; ++k) head(k);
    add("cheek 1", style1, [&] { return extrude(cheekFace1, {0, -1, 0}, TC); });
    add("cheek 2", style1, [&] { return extrude(cheekFace2, {0, -1, 0}, TC); });
    if (ring)
        add("ring bolt", style2, [&] {
            int32_t at0 = BO2;
            double dt = DT, rd = V(46), ri = V(45), rh = V(49), thick = 2 * V(50), rc = V(47);
            return SLD_RING_TORUS(&at0, &dt, &rd, &ri, &rh, &thick, &rc);
        });
    if (N >= 60)
        for (size_t k : {8, 9}) head(k);
    return gatherBuilt(routine, solids, missing);
}

int32_t fixedModel(const char* routine, int32_t origin, const Values& V, bool ring) {
    const double L = V(12), E = V(15), A = V(16), D = V(18), DJ = V(19), TG = V(20), X = V(22), XH = V(24), TW = V(25),
                 XB = V(27), HB = V(28), DN = V(31), T = V(32);
    // The end piece: the square D with its corners cut by the circle DJ, the whole square where the
    // circle reaches past the corners, the circle where it lies inside the square.
    if (!(DJ > 0)) Refuse(routine, "the jaws' circle DJ = " + Num(DJ) + " must be above 0");
    const double H = A + HB - L, X1 = XB + TW / 2 + kTan30 * H, X2 = XB - TW / 2 - kTan30 * H;
    // The web's lower right corner stands on the bar: where XH or X1 lies past the bar's end X, the
    // corner is brought back to that end (beyond it the web's lower edge rose clear of the bar and
    // the web stood apart from the rest).
    const double XQ = std::min(XH < X1 ? X1 : XH, X), XP = X2 < 0 ? 0 : X2, yTop = A + HB - E;
    // The gusset meets the neck where its circle is as wide as the gusset; a gusset as wide as the
    // neck or wider meets it along its lowest line.
    const double c = TG < DN ? std::sqrt(DN * DN / 4 - TG * TG / 4) : 0;
    const int32_t plate = body(V, T + V(51));
    // The web's lower corner lies in the end piece (D - E), kept within its top: the square D's side,
    // or the circle DJ where that lies within the square. Higher, the web would stand above it.
    const double foot = std::min(D - E, A - E + std::min(D, DJ) / 2);
    const int32_t web =
        acrossProfile(TW, {{XQ, foot}, {XP, L - E}, {XB - TW / 2, yTop}, {X1, yTop}}, {{4, 1}, {3, 4}, {2, 3}, {1, 2}});
    const int32_t gusset = acrossProfile(TG, {{T, c - DN / 2}, {X, c - DN / 2}, {T, -E}, {X, A - E - D / 2}},
                                         {{1, 2}, {3, 1}, {2, 4}, {4, 3}});
    Values bar;
    bar.set(18, D), bar.set(19, DJ), bar.set(23, X);
    const int32_t square = endPiece(bar, A - E, X - T);
    if (ring) ringBolt(origin, XB, yTop, V(44), V(46), V(45), V(49), V(50), V(47));
    std::string missing;
    const int32_t group =
        gatherBuilt(routine, {{"plate", plate}, {"web", web}, {"gusset", gusset}, {"bar", square}}, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

}  // namespace

NeckFactors sd3NeckFactors(double N, const std::string& code) {
    const std::string mc = (code + "   ").substr(0, 3);
    for (const Sd3NeckRow& row : kSd3Neck)
        if (row.N == N && mc == row.MC) return row.f;
    return {1, 1, 1, 1};
}

FrontHeads sd3FrontHeads(const Values& V) {
    FrontHeads f{V(11), V(12), V(13), V(14), V(15), V(16), 0, V(52), {}};
    f.W[1] = V(55), f.W[2] = V(56);
    for (int k = 3; k <= 5; ++k) f.W[k] = V(32 + k);
    for (int k = 10; k <= 15; ++k) f.W[k] = V(28 + k);
    return f;
}

void sd3ColouredDriver(const char* model, int32_t origin, const Values& V, const std::string& code, bool ring) {
    const NeckFactors k = sd3NeckFactors(V(53), code);
    checkHub(model, V(17), V(18), V(19), V(20) * k.cheek);
    checkBore(model, 33, V(33), 44, V(44), 22, V(22));
    // The gusset's triangle stands on the plate from the base up to the axis, V(16) long, and runs
    // out to its tip at the hub: on average half its foot thick.
    RequireThickness(model, "the gusset's mean width V(16)/2", V(16) / 2, "hub's end V(22)", V(22));
    const std::string s1 = styleField("solid_surface_DeepSkyBlue4", 40), s2 = styleField("solid_surface_Azure3", 40),
                      s3 = styleField("solid_surface_Red", 40);
    buildInSet("IVSYSD3KT", [&](std::string* missing) {
        const int32_t P = at(origin, {0, 0, 0});
        return sd3ColouredModel(model, P, V, k, ring, s1.c_str(), s2.c_str(), s3.c_str(), missing);
    });
}

void sd3FixedWrapper(const char* model, int32_t origin, const Values& V, bool ring) {
    fixedWrapper(fixedModel, model, origin, V, ring);
}

}  // namespace tivrend::sy::sd
