// SD8 3D drivers of view code 11 and the coloured models: the plate (its outline in the y-z
// plane, extruded along x by its thickness T), the cylinder revolved about the x axis from
// X - LC to X, four jaws (quadrilaterals between the slot walls and chords of the hub and jaw
// circles, extruded by LC and turned in 90-degree steps), the two socket heads on the front face
// and the two triangular ribs under the cylinder, turned by +WR and -WR about the axis.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "build3d.h"
#include "face_outline.h"
#include "mriso13584w/entrypoints.h"
#include "sd8.h"
#include "sd_slotted_hub.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::build3d;

struct Shape {
    double B, L, C, K, R, E, D, LC, X, AS, YS, KH, DH;
    double T;                      // the plate's thickness
    const double* tab = nullptr;   // F, G, H: the ten-corner outline
    const double* jaws = nullptr;  // S, DJ
    const double* ribs = nullptr;  // WR, VR, TR, JR
};

// The jaws' corners are the crossings of the slot walls with the hub circle D and the jaw circle
// DJ: beyond the hub (the walls run out to the jaw circle, however far beyond it lies) the jaws
// stand out of it; a jaw circle inside the hub, still wider than the slots, leaves the slots' floors
// standing out as a cross on it.
void checkJaws(const char* model, double S, double D, double DJ) {
    if (!(S > 0 && S < D))
        Refuse(model, "the slot S = " + Num(S) + " must be wider than 0 and narrower than the cylinder D = " + Num(D));
    if (!(DJ > S)) Refuse(model, "the jaws' diameter DJ = " + Num(DJ) + " must be above the slot S = " + Num(S));
}

// The radii of the plate's corners in outline order: the back-edge corners and the front
// corners rounded, the taper's (and the tab's) corners sharp.
std::vector<double> plateRadii(const Shape& s) {
    if (s.tab) return {0, s.R, 0, s.R, s.R, 0, s.R, 0, 0, 0};
    return {0, s.R, s.R, 0, s.R, s.R};
}

int32_t sd8ColouredModel(const char* model, int32_t P, const Shape& s, std::string_view body, std::string_view heads,
                         std::string* missing) {
    const int32_t O = at(P, {0, 0, 0});
    auto pt = [O](double x, double y, double z) { return at(O, {x, y, z}); };
    const double back = -s.E, inner = s.X - s.LC;
    const int32_t ML = build3d::line(pt(0, s.L - s.E, 0), pt(0, back, 0));
    // The outline's corners: the right half (z > 0) from the back, then its mirror images.
    std::vector<int32_t> Q;
    if (s.tab) {
        const double F = s.tab[0], G = s.tab[1], H = s.tab[2];
        Q = {pt(0, F - s.E, G / 2), pt(0, back, H / 2), pt(0, back, s.C / 2), pt(0, s.K - s.E, s.B / 2),
             pt(0, s.L - s.E, s.B / 2)};
    } else {
        Q = {pt(0, back, s.C / 2), pt(0, s.K - s.E, s.B / 2), pt(0, s.L - s.E, s.B / 2)};
    }
    for (size_t i = Q.size(); i-- > 0;) Q.push_back(mirrored(Q[i], ML));
    const int32_t S1 = pt(inner, 0, 0), S2 = pt(inner, 0, s.D / 2), S3 = pt(s.X, 0, s.D / 2), S4 = pt(s.X, 0, 0);
    int32_t K1 = 0, K2 = 0, K3 = 0, K4 = 0;
    const sd::Jaws jaws = s.jaws ? sd::jawsAgainstHub(s.D, s.jaws[1]) : sd::Jaws::kNone;
    const bool jawsStand = s.jaws && jaws == sd::Jaws::kBeyond;
    if (jawsStand) {
        const double S = s.jaws[0], DJ = s.jaws[1];
        int32_t o = S1, x = pt(inner + 1, 0, 0), z = pt(inner, 0, 1), cad = 0;
        const int32_t PJ = A2P_3_PNT(&o, &x, &z, &cad);
        const int32_t CI = circle(s.D / 2, PJ, 0), CO = circle(DJ / 2, PJ, 0);
        const double reach = std::max(s.D, DJ) / 2;
        const int32_t NA = build3d::line(pt(inner, 0, S / 2), pt(inner, reach, S / 2));
        const int32_t NB = build3d::line(pt(inner, S / 2, 0), pt(inner, S / 2, reach));
        K1 = build3d::crossing(NB, CI), K2 = build3d::crossing(NB, CO), K3 = build3d::crossing(NA, CO),
        K4 = build3d::crossing(NA, CI);
    }
    const int32_t H1 = pt(s.T, -s.YS, s.AS / 2), H2 = pt(s.T, -s.YS, -s.AS / 2);
    // Ribs whose tips lie at the plate's face or behind it are within the plate: none is built.
    const bool ribsStand = s.ribs && sd8RibsStand(s.LC, s.ribs[3]);
    int32_t G1 = 0, G2 = 0, G3 = 0;
    if (ribsStand) {
        const double VR = s.ribs[1], TR = s.ribs[2], JR = s.ribs[3], y = -s.D / 2 + s.D / 100;
        G1 = pt(inner, y, TR / 2), G2 = pt(inner, -VR, TR / 2), G3 = pt(s.X - JR, y, TR / 2);
    }

    const int32_t outline = filletedSurface(Q, plateRadii(s));
    const bool cross = s.jaws && jaws == sd::Jaws::kInside;
    const int32_t section =
        cross ? sd::crossedHubFace(O, inner, 0, s.jaws[0], s.D, s.jaws[1]) : polygonSurface({S1, S2, S3, S4});
    const int32_t jawSection = jawsStand ? polygonSurface({K1, K2, K3, K4}) : 0;
    const int32_t ribSection = ribsStand ? polygonSurface({G1, G2, G3}) : 0;
    const int32_t AX = axis(S1, {1, 0, 0});

    std::vector<Built> solids;
    surfaceStyle(body);
    solids.push_back({"plate", extrude(outline, {1, 0, 0}, s.T)});
    surfaceStyle(body);
    solids.push_back({"cylinder", cross ? extrude(section, {1, 0, 0}, s.LC) : revolve(section, AX)});
    if (s.jaws && !jawsStand)
        optionalPiece("the jaws", sd::jawsLeftOut(jaws, "V(19)", s.jaws[1], "V(18)", s.D), [] { return 0; });
    if (jawsStand) {
        surfaceStyle(body);
        int32_t jaw = extrude(jawSection, {1, 0, 0}, s.LC);
        solids.push_back({"first jaw", jaw});
        for (const char* name : {"second jaw", "third jaw", "fourth jaw"}) {
            jaw = rotated(jaw, S1, 0, 90, 0);
            solids.push_back({name, jaw});
        }
    }
    // A head that does not reach onto the plate's front face would stand in the air: the model goes
    // without it, naming its values (AS and YS by the family's numbers).
    const char n = model[9];
    const bool headsStand = sd8HeadsStand(s.L, s.E, s.B, s.K, s.C, s.tab, s.YS, s.AS, s.DH);
    const int kAS = n == '1' ? 21 : n == '2' ? 20 : n == '4' ? 22 : 23, kYS = kAS + 1;
    for (auto [H, name] : {std::pair{H1, "first screw head"}, {H2, "second screw head"}}) {
        if (!headsStand) {
            build3d::optionalPiece(std::string("the ") + name,
                                   "its place V(" + std::to_string(kYS) + ") = " + Num(s.YS) + " below the axis, V(" +
                                       std::to_string(kAS) + ")/2 = " + Num(s.AS / 2) +
                                       " across, does not reach onto the plate's front face",
                                   [] { return 0; });
            continue;
        }
        surfaceStyle(heads);
        int32_t at = H;
        double D = s.DH, K = s.KH, socket = s.DH / 2, depth = s.KH / 2, edge = 0.05 * s.DH;
        const int32_t head = SLD_SOCKET_HEAD(&at, &D, &K, &socket, &depth, &edge);
        rotate(head, H, 180, 0, 0);
        solids.push_back({name, head});
    }
    if (s.ribs && !ribsStand)
        optionalPiece("the ribs", sd8RibsLeftOut(n == '2' ? 28 : 30, s.ribs[3], n == '2' ? 18 : 20, s.LC),
                      [] { return 0; });
    if (ribsStand) {
        const double WR = s.ribs[0], TR = s.ribs[2];
        surfaceStyle(body);
        const int32_t rib = extrude(ribSection, {0, 0, -1}, TR);
        rotate(rib, S1, 0, WR, 0);
        solids.push_back({"first rib", rib});
        solids.push_back({"second rib", rotated(rib, S1, 0, -2 * WR, 0)});
    }
    return gatherBuilt(model, solids, missing);
}

// The driver: the model in the set "IVSYSD8KT" at a copy of P, the body in DeepSkyBlue4, the
// screw heads in Azure3.
void sd8Drive(const char* model, int32_t* P, const Shape& s) {
    const std::string body = styleField("solid_surface_DeepSkyBlue4", 40);
    const std::string heads = styleField("solid_surface_Azure3", 40);
    buildInSet("IVSYSD8KT", [&](std::string* missing) {
        return sd8ColouredModel(model, at(*P, {0, 0, 0}), s, body, heads, missing);
    });
}

}  // namespace

void IVSYSD8KT1_VIEW11(int32_t* P, double* B, double* L, double* C, double* K, double* R, double* E, double* D,
                       double* U, double* LC, double* X, double* AS, double* YS, double* G, double* H, double* F,
                       double* KH, double* DH) {
    const double tab[3] = {*F, *G, *H};
    sd8Drive("IVSYSD8KT1_SOLID11", P,
             {*B, *L, *C, *K, *R, *E, *D, *LC, *X, *AS, *YS, *KH, *DH, *X - *U, tab, nullptr, nullptr});
}

void IVSYSD8KT2_VIEW11(int32_t* P, double* B, double* L, double* C, double* K, double* R, double* E, double* D,
                       double* LC, double* X, double* AS, double* YS, double* WR, double* VR, double* TR, double* KH,
                       double* DH, double* JR) {
    const double ribs[4] = {*WR, *VR, *TR, *JR};
    sd8Drive("IVSYSD8KT2_SOLID11", P,
             {*B, *L, *C, *K, *R, *E, *D, *LC, *X, *AS, *YS, *KH, *DH, *X - *LC, nullptr, nullptr, ribs});
}

void IVSYSD8KT3_VIEW11(int32_t* P, double* B, double* L, double* C, double* K, double* R, double* E, double* S,
                       double* D, double* DJ, double* U, double* LC, double* X, double* AS, double* YS, double* G,
                       double* H, double* F, double* KH, double* DH) {
    checkJaws("IVSYSD8KT3_SOLID11", *S, *D, *DJ);
    const double tab[3] = {*F, *G, *H}, jaws[2] = {*S, *DJ};
    sd8Drive("IVSYSD8KT3_SOLID11", P,
             {*B, *L, *C, *K, *R, *E, *D, *LC, *X, *AS, *YS, *KH, *DH, *X - *U, tab, jaws, nullptr});
}

void IVSYSD8KT4_VIEW11(int32_t* P, double* B, double* L, double* C, double* K, double* R, double* E, double* S,
                       double* D, double* DJ, double* LC, double* X, double* AS, double* YS, double* WR, double* VR,
                       double* TR, double* KH, double* DH, double* JR) {
    checkJaws("IVSYSD8KT4_SOLID11", *S, *D, *DJ);
    const double jaws[2] = {*S, *DJ}, ribs[4] = {*WR, *VR, *TR, *JR};
    sd8Drive("IVSYSD8KT4_SOLID11", P,
             {*B, *L, *C, *K, *R, *E, *D, *LC, *X, *AS, *YS, *KH, *DH, *X - *LC, nullptr, jaws, ribs});
}

void IVSYSD8KT5_VIEW11(int32_t* P, double* B, double* L, double* C, double* K, double* R, double* E, double* S,
                       double* D, double* DJ, double* U, double* LC, double* X, double* AS, double* YS, double* KH,
                       double* DH) {
    checkJaws("IVSYSD8KT5_SOLID11", *S, *D, *DJ);
    const double jaws[2] = {*S, *DJ};
    sd8Drive("IVSYSD8KT5_SOLID11", P,
             {*B, *L, *C, *K, *R, *E, *D, *LC, *X, *AS, *YS, *KH, *DH, *X - *U, nullptr, jaws, nullptr});
}

std::string sd8RibsLeftOut(int kJR, double JR, int kLC, double LC) {
    return "their tips V(" + std::to_string(kJR) + ") = " + Num(JR) +
           " from the end lie at or behind the plate's front "
           "face, the cylinder's length V(" +
           std::to_string(kLC) + ") = " + Num(LC) + " from the end: within the plate";
}

bool sd8HeadsStand(double L, double E, double B, double K, double C, const double* tab, double YS, double AS,
                   double DH) {
    const double back = -E;
    std::vector<std::array<double, 2>> half;
    if (tab) half = {{tab[0] - E, tab[1] / 2}, {back, tab[2] / 2}};
    for (std::array<double, 2> c : {std::array{back, C / 2}, {K - E, B / 2}, {L - E, B / 2}}) half.push_back(c);
    Outline face = half;
    for (auto c = half.rbegin(); c != half.rend(); ++c) face.push_back({(*c)[0], -(*c)[1]});
    return onOutline(face, -YS, AS / 2, DH / 2) && onOutline(face, -YS, -AS / 2, DH / 2);
}

}  // namespace tivrend::sy
