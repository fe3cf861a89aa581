// The 3D models of the IVTOAN1 families and their components, which the families' 3D drivers
// call. Every argument is passed by address; texts are followed by their length. Each routine
// builds its solids in the construction database of the kernel's current part and returns the
// group that gathers them, which the caller fixes. A solid the kernel could not build is left
// out of the group and named in *missing (when given), for the driver to report; a variant code
// a model has no geometry for is refused through the run-time kit's failure path before anything
// is built.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tivrend/values.h"

namespace tivrend::to {

// The detailed model of IVTOAN1KT1 at the point P: housing, feet, hub, collar, flanges, webs and
// ribs; the variant code picks the holed foot inserts with their red sleeves (gathered) and the
// red flange sleeves (fixed by the routine, outside the group). 52, 56 or 60 solids.
int32_t IVTOAN1KT1_SOLID11(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                           double* a36, double* a37, const char* style, int32_t styleLength, const char* code,
                           int32_t codeLength, std::string* missing = nullptr);
// The simplified model of IVTOAN1KT1 from absolute points: hub, two collars with flange ends,
// four rib blocks and the housing block less the foot holes of the code; eight solids.
int32_t IVTOAN1KT1_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, const char* code, int32_t codeLength,
                           std::string* missing = nullptr);
// Refuses, naming V(86), V(91) and V(78), an arm of the IVTOAN1 component whose straight part
// (V(91) wide, from V(86) below the hub's axis) has a corner inside the hub's boss circle (V(78)
// across): its edges have no tangent to the circle. The views that draw the arm face on and the
// models check the same.
void RequireArmOutsideBoss(const char* routine, double boss, double from, double width);
// Refuses, naming the values, a component whose pin, hub bore, arm or hub cannot be drawn or
// built (the checks of IVTOAN1KT1_SOLID1_PART1 on the request's values).
void RequireAn1ComponentShape(const char* routine, const Values& v);
// Whether the arm's outer face x2 = V(40) - V(59) + V(58) + V(62) lies behind the hub's face: the
// hub then runs back from its face to the arm, the arm hangs beyond the hub's end and the bore,
// from x0 to x2, stands out through the arm as a stub of the bore's diameter.
bool An1ArmBehindHubFace(double x2);
// Whether the component's bore, starting x0 = V(40) - V(59) from the hub's face, runs through the
// hub (it starts at the face or behind it, the arm's outer face x2 ahead of it): the hub is a
// tube, its section two strips in the views.
bool An1BoreThroughHub(double x0, double x2);
// The bore runs through the hub (from x0) and the arm's inner face x1 lies at the hub's face or
// behind it: the whole hub lies within the arm's length.
bool An1ArmCoversHub(double x0, double x1, double x2);
// The component of all IVTOAN1 models at the point P: hub, arm and pin, arm and pin swivelled by
// a12 degrees about the hub's axis.
int32_t IVTOAN1KT1_SOLID1_PART1(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                                const char* style, int32_t styleLength, std::string* missing = nullptr);
// The bracket of the IVTOAN1KT1 detailed model at the point P: a bevelled block with a bore and
// the cylinder in it; fourteen entries (ten solids and two groups of two).
int32_t IVTOAN1KT1_SOLID11_PART1(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                 double* a8, double* a9, double* a10, const char* style, int32_t styleLength,
                                 std::string* missing = nullptr);
// The detailed model of IVTOAN1KT2 at the point P; 51, 55 or 59 solids, the flange sleeves of
// the code fixed outside the group.
int32_t IVTOAN1KT2_SOLID11(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, double* a33, double* a34,
                           const char* style, int32_t styleLength, const char* code, int32_t codeLength,
                           std::string* missing = nullptr);
// The simplified model of IVTOAN1KT2 from absolute points: housing block less the foot holes of
// the code, shaft, two D-shaped flange bodies and four ribs; eight solids.
int32_t IVTOAN1KT2_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, const char* code, int32_t codeLength, std::string* missing = nullptr);

// The IVTOAN2 housing seen from above: its outline from -V87 to V86 across and from -V45 - V44 -
// V33 to V46 + V47 + V48 + V33 along, its walls swept round the core, which ends V94 + V50
// inside it, bending by 0.5 about each corner. The top face is flat over the core and the wall's
// band V94 round it, the upper wall's outer edge rounded by V50 beyond; the bottom face over the
// core and the lower wall's band 0.01 V50 round it, the rest of V50 rounded up.
struct An2Housing {
    double v33, v44, v45, v46, v47, v48, v50, v86, v87, v94;
    // A disc of radius r at (x, y) overlaps the top face's flat (the bottom face's when not top);
    // one that does not stands clear of the housing, under its rounded edge or beyond it.
    bool discOnFace(double x, double y, double r, bool top) const;
};
An2Housing An2HousingOf(const Values& v);
// The axes of the thirteen pins on the top face, in the order the model copies them: the column
// at -V37 from y = V46 + V47 + V48 down by V13, V12 and V11; pins 5 and 6 V38 apart and pin 7 at
// V39 on the lowest row, pin 8 V44 above pin 7; pins 9 and 10 V34 apart and pin 11 V35 beside
// pin 0 on the top row, pin 12 V48 below pin 11.
struct An2PinPlaces {
    double v11, v12, v13, v34, v35, v37, v38, v39, v44, v46, v47, v48;
};
std::vector<std::pair<double, double>> An2PinAxes(const An2PinPlaces& p);
// The pins' diameter, the constant the roots pass for it.
inline constexpr double kAn2PinDiameter = 8.0;
// Which of the thirteen pins stand on the top face (the others the model leaves out).
std::vector<bool> An2PinsOnTopFace(const Values& v);

// The detailed model of IVTOAN1KT3 at the point P: housing, foot inserts, hub, D-shaped flanges,
// webs and ribs, 26 solids, with 4 or 8 red foot sleeves by the variant code, and the cylinder
// added last; the red flange sleeves of the code are fixed outside the group. A flanged code
// with no flange-hole diameter (a32) is refused.
int32_t IVTOAN1KT3_SOLID11(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, double* a33, const char* style,
                           int32_t styleLength, const char* code, int32_t codeLength, std::string* missing = nullptr);
// The simplified model of IVTOAN1KT3 from absolute points: the cylinder, the housing block less
// the foot holes of the code, the hub, the flanges (holed by the code) and four rib blocks.
int32_t IVTOAN1KT3_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, const char* code, int32_t codeLength, std::string* missing = nullptr);
// The detailed model of both IVTOAN2 families at the point P: housing walls and core, collar,
// plate, boss, lug, 13 pins, 4 pads, socket and slotted heads (grey) and 4 red sleeves; 32
// entries. The first solids take the style the caller made current; "solid_surface" is current
// after it.
int32_t IVTOAN2KT1_SOLID11(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                           double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                           double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                           double* a50, double* a51, std::string* missing = nullptr);
// A slotted head about the x axis through Q: a cone (diameter d at Q, height h towards -x,
// half angle in degrees) less the slot w wide and t deep across its end face.
int32_t SLD_SLOTTED_HEAD(int32_t* Q, double* d, double* h, double* w, double* t, double* angle);
// Refuses (naming the values) socket heads whose sockets leave their faces no area in the coloured
// model of IVTOAN2KT1 and IVTOAN2KT2: the check every code of the two families makes.
void RefuseAn2SocketHeads(const Values& v);
// Refuses (naming the values) what the simplified model of IVTOAN2KT1 or IVTOAN2KT2 cannot build:
// the check every code of the two families makes.
void RefuseAn2Solid13Size(const Values& v, bool kt2);
// The simplified models of IVTOAN2KT1 (6 solids) and IVTOAN2KT2 (7) from absolute points, the boss
// left out where its diameter V(93) is 0 and the shaft stub where its length is; a shaft profile or
// housing arc the square roots cannot make is refused.
int32_t IVTOAN2KT1_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, std::string* missing = nullptr);
int32_t IVTOAN2KT2_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, double* a33,
                           std::string* missing = nullptr);
// The output shafts from the point P along -x: IVTOAN2KT1 one solid with four bumps, IVTOAN2KT2
// a lug section turned by 45 degrees, a cylinder and an end with two flats (lug and flat values
// the intersections cannot meet are refused).
int32_t IVTOAN2KT1_SOLID11_PART1(int32_t* P, double* a2, double* a3, double* a4, double* a5,
                                 std::string* missing = nullptr);
// Refuses (naming V(107), V(108)) IVTOAN2KT1's shaft bumps reaching past their quarter of the
// shaft's profile, where the coloured model's outline would cross its turned copies.
void RefuseAn2Kt1ShaftBumps(double bumps, double shaft);
int32_t IVTOAN2KT2_SOLID11_PART1(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                 double* a8, double* a9, double* a10, std::string* missing = nullptr);
// Refuses (naming the values) a side component of the IVTOAN2 families that either model cannot
// build: the check every code of the two families makes, first the model's own where it builds.
void RequireAn2SideShape(const Values& v, bool simplifiedFirst);
// The domed foot of the IVTOAN2 side component stands `below` (V(80) - V(77) - V(76)) below the
// foot plate's bottom: at 0 or less it stands nowhere (false) and is left out. Its upper part
// V(75) high is followed by a lower part `lower` long (below - V(75)): with none (false) the upper
// part alone ends flat at the foot's bottom.
bool An2FootBelowPlate(double below);
bool An2FootLowerPart(double lower);
// The domed foot of the IVTOAN2 side component: its lower part, `lower` long and 2 rho across, ends
// in a dome of radius rho. Where the part is no longer than rho (by the kernel's tolerance) the
// dome's cap alone hangs below the upper part (true), its top An2DomeCapRadius across.
bool An2DomeCapOnly(double rho, double lower);
double An2DomeCapRadius(double rho, double lower);
// The side component at the point P on the housing's -x wall: detailed (9 solids) and
// simplified (6 solids); the caller sets the style. Both levels leave out cylinder B, naming
// why, where cylinderBApart says it would stand apart from the rest.
int32_t IVTOAN2KT1_SOLID11_PART2(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                 double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                                 double* a14, double* a15, double* a16, double* a17, double* a18, double* a19,
                                 double* a20, double* a21, double* a22, double* a23, double* a24, double* a25,
                                 double* a26, double* a27, double* a28, double* a29, double* a30, double* a31,
                                 double* a32, double* a33, double* a34, double* a35, std::string* missing = nullptr,
                                 const std::string& cylinderBApart = {});
int32_t IVTOAN2KT1_SOLID13_PART1(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                 double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                                 double* a14, double* a15, double* a16, double* a17, double* a18, double* a19,
                                 double* a20, double* a21, double* a22, double* a23, double* a24, double* a25,
                                 double* a26, double* a27, double* a28, double* a29, double* a30, double* a31,
                                 double* a32, double* a33, double* a34, double* a35, std::string* missing = nullptr,
                                 const std::string& cylinderBApart = {});

}  // namespace tivrend::to
