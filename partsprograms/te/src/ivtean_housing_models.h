// The 3D models of the octagonal flange-mounted housing that IVTEAN2KT and IVTEAN3KT share: the
// detailed housing, the output-side component its design codes select, and the simplified model.
// x runs along the shaft axis from the shaft end, y up, z across; the values keep their roles in
// both families.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "te_root.h"
#include "tivrend/values.h"

namespace tivrend::te {

// The detailed housing from the housing face P: housing, flange, two side blocks, the plug (a
// socket head, or the red ring for plugRing), four sloped webs; with lugs the pads of the tapped
// side holes with their rings (12 more), with basePads also those of the base (6 more). The side
// faces end sideFoot above the axis (negative: below), the base at z = +-baseCorner; the waist
// and top corners of the section rounded by cornerRadius (0: sharp). A solid not built is left
// out and named in *missing. With chamferHoles a row of side holes may lie off the side faces,
// on a chamfer: its holes are cut into the housing there, without a pad.
// With recessRidges a base recess as wide as the bottom face or wider, narrowing to its top, cuts
// into the lower chamfers (ridge): its sloping sides meet them at (ridgeY, +-ridgeZ) and no bottom
// face is left. With ridgeOnTop the recess is wider than the section all through its depth: its
// top cuts the chamfers at (ridgeY, +-ridgeZ), the housing's underside between them.
struct HousingModel {
    bool lugs = false, basePads = false, plugRing = false, chamferHoles = false;
    // The waist plates, which fill the waist between the band ends out to the side faces' plane,
    // end on the chamfers where an apex lies past the side faces (waistPlateProfile).
    bool clipWaistPlates = false;
    double sideFoot = 0, baseCorner = 0, cornerRadius = 0;
    bool recessRidges = false, ridge = false, ridgeOnTop = false;
    double ridgeY = 0, ridgeZ = 0;
    // With apex the lower chamfers cross at the base or above it: they meet in the axis at
    // (ridgeY, 0), the housing's lowest edge, with no bottom face (ridge and ridgeOnTop, ridgeZ 0);
    // the base recess, no higher than that, cuts nothing.
    bool apex = false;
};
// A point of the section's outline (y up, z across) and whether the model rounds its corner.
struct SidePoint {
    double y, z;
    bool round;
};
// The right half of the housing k's section, from the side faces' foot up to the top face's
// corner, with the pads' notches cut in where k has pads: the points of the outline in order.
std::vector<SidePoint> sideOutline(const Values& V, const HousingModel& k);
// The right half of the housing k's base from the base recess's top corner down its side and
// along the bottom face to the base's corner, with the base pads' notches cut in where they fit.
std::vector<SidePoint> baseOutline(const Values& V, const HousingModel& k);
// The waist's ends on the section: its corners on its face V(26)/2 and the ends of its lines, at
// the apexes -V(39) and V(40) on the side faces, or, for an apex at or past the side faces' foot
// or upper end, where the line crosses the chamfer there (fits false: it does not cross it). A
// waist whose face lies at or past the side faces (V(26) >= V(67)) stands out of them: an apex
// past their end stays on the side plane (past), the outline running back from it along the side
// plane to the side face's end.
struct WaistEnds {
    SidePoint lowerCorner{}, upperCorner{}, lower{}, upper{};
    bool lowerOnChamfer = false, upperOnChamfer = false, lowerFits = true, upperFits = true;
    bool lowerPast = false, upperPast = false;
    // A corner lies out past the top (lower) chamfer: the face ends on it (the corner = the end).
    bool upperFaceOnChamfer = false, lowerFaceOnChamfer = false;
};
WaistEnds waistEnds(const Values& V, const HousingModel& k);
// Whether the waist's face V(26)/2 lies out past the side faces V(67)/2 by more than the kernel's
// tolerance twice over: nearer, it lies in them.
bool waistStandsOut(const Values& V);
// The profile across the axis (y, z) of the waist plate on the +z side of housing k: from the
// waist's face V(26)/2 out to the side faces' plane, -V(39) to V(40) high, ended by the chamfers
// (clipWaistPlates) where an apex lies past the side faces' ends: the corners in order, empty where
// nothing of it is left inside the section. clipped: whether a chamfer ends it.
std::vector<SidePoint> waistPlateProfile(const Values& V, const HousingModel& k, bool* clipped);
// The waist plates as built: the profile with the side pads (k.lugs) taken away where they reach
// into it, in one piece or, where a pad takes the plate's whole width, in the pieces left above
// and below it (and inward of it), each convex. shaped: whether a chamfer or a pad shapes them.
std::vector<std::vector<SidePoint>> waistPlatePieces(const Values& V, const HousingModel& k, bool* shaped);
// Whether both holes of each row of side holes (V(58) apart, the first V(59) from the flange face)
// lie within the waist plates' run along the axis, V(35) to V(33) from the flange face, with a
// waist face inside the side faces and its lines not leaning out (V(41) at 0 or above): there the
// plates fill the waist, and the section the holes meet is the octagon's, its side faces and
// chamfers.
bool holesOnWaistPlates(const Values& V, const HousingModel& k);
// Whether a row of side holes at height y has its axes on the side faces of housing k.
bool onSideFace(const Values& V, const HousingModel& k, double y);
// How far across the row of side holes at height y meets the housing k's section: V(67)/2 on the
// side faces, on the chamfer beyond their end where the row lies off them (below their foot: the
// lower chamfer, above their upper end: the top chamfer, or the top's corner rounded by V(49)).
double sideHoleStart(const Values& V, const HousingModel& k, double y);
// The top's corner, rounded by V(49) between the top chamfer and the top face: the fillet's
// tangent length along each, and the height where it meets the chamfer.
double topFilletRun(const Values& V, const HousingModel& k);
double topFilletFoot(const Values& V, const HousingModel& k);
// The same as the end views draw the section, its side faces' corners rounded by V(52).
double sideHoleStartDrawn(const Values& V, const HousingModel& k, double y);
// Where the waist ends a chamfer, the height on the waist's line, from that end, where the
// waist's corner rounded by V(49) begins (the end itself where the face runs onto the chamfer):
// the upper corner's for upper, else the lower's.
double waistLineEnd(const Values& V, const HousingModel& k, bool upper);
// Whether the base holes of housing k (with chamferHoles) lie off the bottom face, their thread
// V(60) past the base's corner k.baseCorner at V(71)/2 across: on the lower chamfers, where they
// start baseHoleStart above the axis.
bool baseOnChamfer(const Values& V, const HousingModel& k);
// Whether they lie, their thread V(60) within the base recess's top V(25), under its top face, where
// they start V(51) above the base.
bool baseInRecess(const Values& V, const HousingModel& k);
double baseHoleStart(const Values& V, const HousingModel& k);
// The height of housing k's underside at z across: the base recess's top and its sloping side,
// the bottom face, the lower chamfer past the base's corner.
double baseUnderside(const Values& V, const HousingModel& k, double z);
// Whether the base holes (with chamferHoles) lie across an edge of the bottom face, their axes on
// it: drilled from the bottom face, their lines past the edge start on the recess's side or the
// lower chamfer.
bool baseAcrossEdge(const Values& V, const HousingModel& k);
// Whether the base pads of housing k, 1.3 V(60) square about z = +-V(71)/2, fit on the bottom face
// between the base recess V(24) and the base's corner. Where they do not and the holes' thread
// does, the holes are cut into the housing from the bottom face without pads.
bool basePadsFit(const Values& V, const HousingModel& k);
// Refuses, naming them, rows of side holes off the side faces whose thread V(60) does not lie on
// the chamfer there, clear of its far end (the model rounds the top face's corner by V(49), the
// base pads stand 1.3 V(60) high): a row may reach across the side faces' corner, or across the
// corner where a waist ends the chamfer, with its axes on the chamfer, short of the waist's own
// corner rounded by V(49); a hole that starts across the chamfer's far end has no face to start on;
// so too base holes off the bottom face, which must also stay clear of the lower side holes.
// Every IVTEAN3KT code runs it on all the family's values.
void checkChamferHoles(const char* routine, const Values& V, const HousingModel& k);
int32_t housingModel(const char* routine, int32_t* P, const Values& V, const HousingModel& k, const std::string& Sb,
                     const std::string& Sa, const std::string& Sr, std::string* missing);
// Refuses, naming it, a value that leaves a solid of the detailed housing k without a shape or
// volume, before anything is built: the waist lines' angle V(41), whose tangent places the
// section's corners, the chamfers' run V(33), as thick as the inclined plates 3 and 4, side faces
// of no height V(19), a waist whose lines past the side faces' ends cross no chamfer, and pads
// whose holes leave the side faces.
void checkHousingModel(const char* routine, const Values& V, const HousingModel& k);
// Refuses, naming them, top and bottom faces V(16) of no width or no wider than the base recess
// V(24) they carry: the bottom face's outline folds over itself.
// With ridges (IVTEAN3KT) a recess V(24) at least as wide as the faces may instead cut into the
// lower chamfers of the simplified model's section ((V(66) - V(19))/2 high), meeting them
// within its depth V(51): simplifiedRidge gives where, t above the base and z across (false where
// its sloping sides meet them nowhere).
void checkFaceWidth(const char* routine, const Values& V, bool ridges = false);
bool simplifiedRidge(const Values& V, double* t, double* z);
// The same for lower chamfers c high, from the faces' corners at V(16)/2 out to V(67)/2.
bool recessRidge(const Values& V, double c, double* t, double* z);
// IVTEAN2KT's ridges: in the section of its models and plain views ((V(66) - V(19))/2 high
// chamfers), or with b in that of its V(74) = 40 views (45-degree chamfers, (V(67) - V(16))/2 high);
// false for a recess narrower than the faces.
bool an2Ridge(const Values& V, bool b, double* t, double* z);
// Refuses, for V(74) = 40, a recess that cuts into the models' lower chamfers but meets the _B views'
// nowhere within its depth: every IVTEAN2KT code runs it, so that a size gets one answer.
void checkVariantRidge(const char* routine, const Values& V);
// The housings of the detailed models of IVTEAN2KT (with the side lugs or without) and IVTEAN3KT.
// The plug on the housing face, V(55) across at V(54) to the side (-z) and V(53) up, stands
// wholly off the housing k's section (its octagon, the corners' roundings aside): it would hang in
// the air, and every code goes without it (and without the plug ring's bore through the housing),
// the models with the note plugOffNote.
bool plugOffFace(const Values& V, const HousingModel& k);
std::string plugOffNote(const Values& V);
HousingModel an2Housing(const Values& V, bool lugs);
HousingModel an3Housing(const Values& V);
// The housings' sections alone (sideFoot and baseCorner), from the values every code is handed.
HousingModel an2Section(const Values& V);
HousingModel an3Section(const Values& V);
// The housing's section as the detailed model and the 2D views build it: refused, before anything
// is built or drawn, on the values of checkHousingModel and checkFaceWidth.
void checkHousingSection(const char* routine, const Values& V, const HousingModel& k);
// Where the side view's upper waist lines, from the apex V(40) at the slope V(41) out to the
// housing face (face) and the flange's inner face (flange), rise past the housing's top V(66) - V(65):
// each ends where it leaves the housing, on the top or on its corner there, rounded by faceCorner
// at the housing face and flangeCorner at the flange (0: sharp), at (faceX, faceY) and
// (flangeX, flangeY) from the shaft's end.
struct WaistTopClip {
    bool face = false, flange = false;
    double faceX = 0, faceY = 0, flangeX = 0, flangeY = 0;
};
WaistTopClip waistTopClip(const Values& V, double faceCorner, double flangeCorner);
// Refuses a waist whose face ends on the top chamfer where the side view's upper waist lines, from
// the apex V(40) at the slope V(41), would reach past the housing's top from an apex at or above it
// (all the values); lower lines past the base likewise.
void checkWaistInHeight(const char* routine, const Values& V, const HousingModel& k);

// The band ends of the side view (2) and the end sections (4, 5) run V(33) tan V(31) up and down:
// the angle V(31) lies strictly between -90 and 90 degrees, refused otherwise.
void checkBandEnds(const char* routine, const Values& V, int32_t view);

// Refuses, naming it, a solid of the detailed housing k too thin for the model's file (the flange
// V(11), V(32), the waist V(26), the gap between the bands V(28), the chamfers' run V(33), the
// housing V(67)), a flange of no height V(12), and side holes V(60) off their lugs or into each
// other (V(58), V(59), V(32), V(36)).
void checkHousingSolids(const char* routine, const Values& V, const HousingModel& k);
// Refuses, naming them, values that leave the output-side component outputComponent selects
// without a solid, before anything is built: ribs V(18) and a shaft V(68) too thin for the file,
// a shoulder's inner rectangle (V(21) by V(22)) too thin or outside the shoulder V(20), its corner
// fillet V(23) longer than its sides out to the shoulder's circle, shoulder holes V(64) on the pitch
// circle V(69) into each other or touching the shoulder's edge from inside.
void checkOutputComponent(const char* routine, const Values& V, double code, double detail);
// The request with the shoulder V(38) cut back to the shaft's end V(37) where it lies at the end or
// beyond it (every code of IVTEAN2KT and IVTEAN3KT hands on the shoulder so placed).
Request shoulderOnShaft(const Request& r);
// Refuses, naming them, a shoulder V(38) at the housing face V(36), of no thickness: every code of
// IVTEAN2KT and IVTEAN3KT checks it, so that a size gets one answer.
void checkShoulderOnShaft(const char* routine, const Values& V);
// Of those, the shoulder's corner fillet, which every IVTEAN2KT code checks, so that a size gets one
// answer.
void checkShoulderCornerFillet(const char* routine, const Values& V, double code, double detail);
// The shoulder's six holes V(64) on their circle V(69), 60 degrees apart, clear of each other and
// not touching the shoulder's edge V(20) from inside, which every IVTEAN3KT code checks, so that a
// size gets one answer.
void checkShoulderHoleCircle(const char* routine, const Values& V);
// Where the simplified model's six shoulder holes lie: inside the shoulder V(20) as it builds it (a
// circle of 20 sides: 0.98769 of its radius at a side's middle), across its edge (notches) or
// beyond it (none).
enum class ShoulderHoles { Inside, Across, Beyond };
ShoulderHoles shoulderHoles(const Values& V);

// The output-side component at the shaft end P0 that the design code and the detail code select
// (detail 6 or 9: without holes, 7: with the hole pattern), or none (0).
int32_t outputComponent(int32_t* P0, const Values& V, double code, double detail, const std::string& Sb,
                        const std::string& Sr, std::string* missing);

// The simplified model: housing with flange (open at the plug for plugOpening, less the eight
// side-hole bores for bores), shaft with shoulder (V(68) across with six shoulder holes for
// shaftHoles, else as thick as the shoulder) and ribs (the second gathered for secondRib), and
// the plug unless plugOpening. The routines' names for the messages.
// plugOff: the plug stands wholly off the housing's face (plugOffFace); it is left out, and so is
// the opening for it.
struct SimplifiedModel {
    const char* driver = "";
    const char* housing = "";
    const char* shaft = "";
    bool plugOpening = false, bores = false, shaftHoles = false, secondRib = true, plugOff = false;
    // A base recess as wide as the faces or wider cuts into the lower chamfers (simplifiedRidge).
    bool recessRidges = false;
};
void simplifiedModel(int32_t* p3, const Values& V, const SimplifiedModel& o);

// The records of the octagonal-housing families' roots: the information entity the axis height
// V(65) below REF (views 2, 4, 5, 7) or half the housing width V(67) (views 3, 6), the BOM point
// at the housing face V(37) - V(36) on the base.
double anAxisHeight(const Request& r);
double anHalfWidth(const Request& r);
Offset3d anBomPoint(const Request& r);

}  // namespace tivrend::te
