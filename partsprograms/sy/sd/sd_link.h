// The models of the link-plate families IVSYSD4KT to IVSYSD7KT: the plate (back face x = 0, front
// face x = T; its outline in the y-z plane, the upper half circle about the origin, the lower one
// LC below it, cut straight across at LF), the hub on the axis y = YH = A - LF from x = X - LJ to
// X, and the two socket-head screws; per family the jaws, the neck and the ribs.
#pragma once
#include <cstdint>
#include <string>

namespace tivrend::sy::sd {

// The numbers of the values a refusal names ("V(16)"); a family that leaves one 0 has it named by
// its symbol ("S").
struct LinkKeys {
    int32_t B = 0, LC = 0, LF = 0, S = 0, D = 0, DJ = 0, X = 0, LJ = 0, T = 0, F = 0, A = 0, W = 0, TR = 0;
    int32_t YS = 0, Z1 = 0, Z2 = 0, VR = 0;
};
// "V(k)" for a key, else the symbol.
std::string LinkName(int32_t key, const char* symbol);

struct Link {
    enum Kind { kSD4, kSD5, kSD6, kSD7 } kind;
    double B, LC, LF, A, S = 0, D, DJ = 0, X, LJ, RF = 0, DN = 0, JR = 0, WR = 0, VR = 0, TR = 0, T, Z1, Z2, YS, KH, DH;
    LinkKeys keys{};
};

// Whether a head of the radius `reach` at (y, z) reaches onto the plate's face: within that reach of
// its upper half circle about the origin, its sides, its lower half circle LC below and its lower
// edge LF below the origin.
bool onLinkPlate(const Link& l, double y, double z, double reach);
// Whether the screw head DH across at z, YS below the axis A - LF, reaches onto the plate's front
// face (B wide, its lower half circle LC below the origin, cut at LF): the models build only those
// heads, and the views that draw a head ask the same.
bool linkHeadStands(double B, double LC, double LF, double A, double YS, double z, double DH);

// The ribs of IVSYSD6KT and IVSYSD7KT run from the plate's face x = T to the cross bore's corner
// lines at X - JR: ribs of no length there (the plate reaching those lines) are none, in both models.
bool ribsHaveLength(double X, double JR, double T);
// The ribs reach `reach` below the axis from the bar or cylinder D they run along: a reach no
// farther than D/2 leaves them inside it, of no size seen from outside (the fixed-colour model's
// profile has none), and both models go without them.
bool ribsStandOut(double reach, double D);
std::string ribsWithin(int32_t kReach, double reach, int32_t kD, double D);
// The note of ribs left out for no length.
std::string ribsLeftOut(double X, double JR, double T);
// Whether the models build the ribs (of some length, standing out of D); the views that draw them
// ask the same and leave them out alike.
bool ribsStand(double X, double JR, double T, double reach, double D);

// IVSYSD4KT's neck from the plate's upper half circle to the hub's lower arc: a plate not as wide as
// the hub, a wider one with the hub reaching below the half circle's centre, a narrower one whose
// sides meet the hub above that centre with the hub's lowest point below a quarter of the plate (a
// flatter lens is not built). Every code refuses the same, naming the keys' values.
void checkSd4Neck(const char* model, const Link& l);

// The coloured model (view code 11) in the family's 3D set, at a point made at the origin point;
// `model` names it in a refusal.
void linkDriver(const char* model, const char* setName, int32_t origin, const Link& l);

// The fixed-colour model (view code 13): the plate T + KH thick and the bar, cylinders and ribs
// standing out of it, each by one extrusion; fixed, the construction entities cleared.
struct LinkFixed {
    Link::Kind kind;
    double D = 0, DJ = 0, D1 = 0, D2 = 0, YA, F, W, A, X, T, KH, LC1 = 0, HR = 0, TR = 0, WR = 0, XR = 0;
    LinkKeys keys{};
};
void linkFixedWrapper(const char* model, const LinkFixed& f);

}  // namespace tivrend::sy::sd
