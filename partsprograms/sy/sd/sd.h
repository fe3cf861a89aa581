// The SD families IVSYSD1KT, IVSYSD1KTO, IVSYSD2KT and IVSYSD2KTO: a bracket whose eight-cornered
// body carries on its front face a hub with four jaws between two crossing slots, a gusset below
// the hub and a web above it running up to a boss; IVSYSD1KT and IVSYSD2KT with a ring bolt on the
// boss. The SD2 families set the hub off the body on a neck. The O variants are the body without
// the ring bolt. What their 2D view routines, 3D drivers, wrappers and models do, on the values by
// the element of PartValues that the root hands over; the routines by their names, which take every
// argument by address, are in sd_routines.h.
#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

// tan 30 degrees of the single-precision angle.
inline const double kTan30 = std::tan(kRad30);

// The view routines of the two SD1 families, on the values in IVSYSD1KT's numbering (IVSYSD1KTO
// hands its V52 to V54 over as V58 to V60); with the ring bolt's drawings when `ring` is set, else
// the boss's bore and thread seen from above; each screw where its head stands on the plate
// (`heads`, frontHeadsMask of the root's values). The side view's fifth screw lies V36 below the axis;
// `side` is +1 for view 2 and -1 for view 7, drawn along -x.
void sd1Side(const char* routine, int32_t R, int32_t W, int32_t F, int side, const Values& V, bool ring, int32_t heads);
// The plan views take neither the body's height nor the boss's top: `bossStands` (bossStands of the
// root's values) says whether the view from above draws the boss's circles and the bore's thread.
void sd1Plan(const char* routine, int32_t R, int32_t W, int32_t F, int view, const Values& V, bool ring,
             bool bossStands, int32_t heads);
void sd1End(const char* routine, int32_t R, int32_t W, int32_t F, int view, const Values& V, bool ring, int32_t heads);

// The same for the SD2 families in IVSYSD2KT's numbering (IVSYSD2KTO hands its V54 to V56 over as
// V60 to V62; V35 is the bore's thread).
void sd2Side(const char* routine, int32_t R, int32_t W, int32_t F, int side, const Values& V, bool ring, int32_t heads);
void sd2Plan(const char* routine, int32_t R, int32_t W, int32_t F, int view, const Values& V, bool ring,
             bool bossStands, int32_t heads);
void sd2End(const char* routine, int32_t R, int32_t W, int32_t F, int view, const Values& V, bool ring, int32_t heads);

// The refusals of the square roots the views take: the slots V17 within the hub V18 (and the
// jaws V19), the boss V26 narrower than the hub, the hub inside the jaws.
void checkSlots(const char* routine, double V17, double V18);
void checkEndFace(const char* routine, double V17, double V18, double V19, double V26);
// The end views' boss's foot runs down from the body's top to the hub's circle: the body's top
// V(12) must stand above where the foot V(26), narrower than the hub V(18), meets it about the axis
// V(16). Every code of the SD1 and SD2 families checks it, the end views again.
void checkFootOnHub(const char* routine, const Values& V);
// View 5 of the SD1 families rounds the gusset V(20) into the hub's circle V(18) between the slots
// V(17) by the fillets V(24): the fillet must touch the circle before the slot's corner, or it finds
// no circle to round. Every code of the SD1 families checks it, the end views again.
void checkGussetFilletsOnHub(const char* routine, const Values& V);

// The boss rises from the body's top, V(12) - V(16) above the axis, to its top V(30): a top no
// higher lies inside the body and the web, and the boss with its bore is a piece of no height. The
// O variants and IVSYSD1KT and IVSYSD2KT then go without it (the models with a note, the views
// without its lines).
inline bool bossStands(const Values& V) { return V(30) > V(12) - V(16); }

// The ring bolt's collar rests on the boss's top V(30) above the axis, or on the body's top
// V(12) - V(16) where the boss has no height.
inline double ringSeat(const Values& V) { return bossStands(V) ? V(30) : V(12) - V(16); }

// The screw heads on the plate's front face of the SD1, SD2 and SD3 brackets, numbered as the
// coloured models build them: 1 and 2 the counterbored heads DC across (SD1 and SD2 only), 3 to 10
// the socket heads DH across, 11 and 12 those from size 60 on. W[1] to W[15] place them; the plate
// is the eight-cornered outline B wide across the flats, L high, C wide at the base and the top,
// its flats M long, E below the origin, the axis A above the base.
struct FrontHeads {
    double B, L, C, M, E, A, DC, DH;
    double W[16];
};
// Head k's place across the axis (y, from the origin) and across the part (z), and the numbers n
// of the W[n] that give them (negative: taken below the axis or to -z).
struct FrontHeadPlace {
    double y, z;
    int ky, kz;
};
FrontHeadPlace frontHeadPlace(const FrontHeads& f, int k);
// Whether head k reaches onto the plate's front face (its circle not wholly off it): the coloured
// models build only those, and every view draws only those.
bool frontHeadStands(const FrontHeads& f, int k);
// The heads the coloured models build, bit k for head k (1 to 12): those that stand, 11 and 12 only
// from size N = 60 on. What the roots hand the views.
int32_t frontHeadsMask(const FrontHeads& f, double N);
// The heads of the SD1 and SD2 families from their values: the plate V(11) to V(15), the axis V(16),
// the counterbored heads V(kDC) across, W[k] = V(kDC + k), the socket heads V(kDH) across.
FrontHeads frontHeads(const Values& V, int kDC, int kDH);
// Whether any of the heads named stands in the mask: a side or plan view draws one screw where
// several heads lie behind one another.
inline bool anyHeadStands(int32_t mask, std::initializer_list<int> heads) {
    for (int k : heads)
        if (mask & (1 << k)) return true;
    return false;
}
// The bits of the heads named, as frontHeadsMask sets them.
constexpr int32_t headBits(std::initializer_list<int> heads) {
    int32_t bits = 0;
    for (int k : heads) bits |= 1 << k;
    return bits;
}

// The coloured model of the four families (the values by symbol, see sd_coloured_models.cpp).
struct Coloured {
    bool sd2 = false, ring = false;
    double B, L, C, M, E, A, S, D, DJ, TG, HG, X, XW, TW, XG = 0, XB, HB, LJ = 0, DN = 0, T, DB, DC;
    double W[16];  // W[1] to W[15]
    double DT, RI = 0, RD = 0, RC = 0, RH = 0, RR = 0, KH, DH, N;
    char MC[3] = {' ', ' ', ' '};
    int kDB = 33, kDT = 51;  // the numbers of the values DB and DT, as a refusal names them
    int kW = 35;             // W[k] is V(kW + k)
};
// The coloured model's group; a solid the kernel did not build is left out and named in *missing.
int32_t colouredModel(const char* routine, int32_t P, const Coloured& c, const char* style1, const char* style2,
                      const char* style3, std::string* missing);
// The neck's diameter of the SD2 models: DN by the factor of the pair (N, MC).
double neckDiameter(double N, const char MC[3], double DN);
// The driver of view code 11: the coloured model (named `model` in a refusal) in the 3D set of the
// name, at a point made at the origin point inside the set.
void colouredDriver(const char* model, const char* setName, int32_t origin, const Coloured& c);

// Refuses a bore V(kDB) = DB in the boss that is not narrower than the boss's top V(kDT) = DT: the
// boss's section would cross itself and its red part would not be built; and a bore whose red ring's
// wall 0.08 DB is within the kernel's tolerance or too thin for a model reaching out to the hub's end
// V(kX) = X (it comes out flat).
void checkBore(const char* routine, int kDB, double DB, int kDT, double DT, int kX, double X);

// The chamfer angle of the red ring in the boss's bore, `length` long (the boss's flank's run): 45
// degrees, each chamfer 0.08 of the bore long, while they leave the ring's inner face 0.04 of the
// bore or more; on a shorter ring each chamfer takes 0.4 of its length, the inner face the rest.
double redRingAngle(double length, double bore);

// Refuses a gusset of no thickness or hardly any, naming V(20): its solid would come out flat.
void requireGusset(const char* routine, double V20);

// The fixed-colour models: the SD1 body (its four solids) and the SD2 body (five), in the
// numbering of IVSYSD1KT and IVSYSD2KT; with the ring bolt on its boss when `ring` is set.
int32_t sd1Fixed(const char* routine, int32_t origin, const Values& V, bool ring);
int32_t sd2Fixed(const char* routine, int32_t origin, const Values& V, bool ring);

// The solids of the fixed-colour models that the SD3 models build too: the body's octagon in the
// plane x = 0 (V11 to V15) extruded along +x by the length; the square V18 with its corners cut by
// the circle V19 at x = V23 on the axis y = a, extruded back along -x by the length; a profile in
// the plane z = width/2 through the corners (x, y) by the pairs of 1-based corner numbers,
// extruded across the part by the width; the ring bolt at (x, y) from the origin, fixed by itself.
int32_t body(const Values& V, double length);
int32_t endPiece(const Values& V, double a, double length);
int32_t acrossProfile(double width, const std::vector<std::pair<double, double>>& corners,
                      std::initializer_list<std::pair<int, int>> pairs);
void ringBolt(int32_t origin, double x, double y, double DT, double RD, double RI, double RH, double RR, double RC);

// The symbols of the coloured models from the values in IVSYSD1KT's and IVSYSD2KT's numbering
// (the motor code text's first 3 characters for SD2).
Coloured sd1Coloured(const Values& V, bool ring);
Coloured sd2Coloured(const Values& V, const std::string& code, bool ring);
// The wrapper of view code 13: the fixed-colour model fixed, the construction entities cleared.
void fixedWrapper(int32_t (*model)(const char*, int32_t, const Values&, bool), const char* name, int32_t origin,
                  const Values& V, bool ring);

}  // namespace tivrend::sy::sd
