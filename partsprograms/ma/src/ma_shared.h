// Routines that several MA add-on families call: the chord grid of the hood end views
// (IVMAFB1KT, IVMAFB2KT and IVMAIGKT draw it), the pieces the add-on models share, and the checks
// that keep their square roots real. Every argument of a routine with a family name is passed by
// address.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"
#include "root_frame.h"

namespace tivrend::ma {

using build3d::Vec;

// The four chords of the circle of diameter D about R at x = +d, -d and y = +d, -d, d = N * P (0
// for N of 0 or less), as one fixed group. A chord that would shrink to the point where the line
// touches the circle (d = D/2) or miss it is not drawn.
void IVMAFB1KT_VIEW45_PART1(int32_t* R, int32_t* width, int32_t* font, int32_t* N, double* D, double* P);

// The chord grid draws (D/2)/P rings of four chords: a pitch P so fine that they pass
// kMostChordRings (4,000 lines, beyond any drawing's use) is refused for the routine, naming the
// diameter's and the pitch's values. A pitch of 0 or less draws no chords.
inline constexpr int kMostChordRings = 1000;
void CheckChordPitch(const char* routine, const char* diameterName, double D, const char* pitchName, double P);

// The styles of the add-on models: the detailed ones 40 characters, the simplified ones 35.
std::string DetailStyle(const char* name);
std::string SimpleStyle(const char* name);

// The width of the boss chamfer of the height H at the angle ALPHA (degrees); an angle whose
// tangent is 0 gives no width and is refused for the routine.
double ChamferWidth(const char* routine, double H, double ALPHA);

// The shoulder of the hood and shell models ends where the arc of radius RA about (XA, DC/2) meets
// the diameter DM: it needs |DM - DC|/2 <= RA.
void CheckShoulderReach(const char* routine, double DM, double DC, double RA, const char* names);
// The centre of the arc of the radius through a and b on the side of `near` (the centre the values
// give): `near` itself where it lies the radius from both within the kernel's tolerance (the values
// agree), else the centre that makes the arc pass through both, so that the outline stays closed
// (the kernel puts an arc's ends where the rays from its centre to the points meet it). The radius
// must be at least half the distance between a and b.
build3d::Planar ArcCentreThrough(build3d::Planar a, build3d::Planar b, double radius, build3d::Planar near);
// A shoulder of radius R from the shell's edge `edge` in to its end `end` (beyond it along the axis
// and nearer the axis): the arc through both, its centre on the side of `near`
// (ArcCentreThrough), where R is at least half their distance (`through`); else the rounding of
// radius R of the corner (end.u, edge.v) between the shell's line and the end face: a flat along
// the shell from the edge to p, the arc about `centre` from p to q and a flat down the end face
// from q to the end. Where the corner's side along the shell (or down the end face) is shorter than
// R, the arc starts at the edge (ends at the end) itself, tangent to the end face (the shell) only.
// The rounding needs the end below the shell's line and not before the edge.
struct ShoulderPath {
    bool through;
    build3d::Planar centre, p, q;
};
ShoulderPath ShoulderRounding(build3d::Planar edge, build3d::Planar end, double R, build3d::Planar near);
// An edge of radius R from the shell's edge `edge` to `end` (beyond it along the axis and nearer
// the axis) where they lie more than 2R apart: the arc tangent to the shell at its edge, about
// `centre` (R below it), to `tangent`, and the straight run on from there to the end, tangent to
// the arc.
struct TangentRun {
    build3d::Planar centre, tangent;
};
TangentRun TangentRunTo(build3d::Planar edge, build3d::Planar end, double R);
// Whether two points lie further apart than the kernel's tolerance (a piece between them has a length).
bool PointsApart(build3d::Planar a, build3d::Planar b);
// Whether the shoulder can be made: R at least half the distance, or R above the kernel's tolerance
// and the end below the shell's line (by more than it) and not before the edge.
bool ShoulderRounds(build3d::Planar edge, build3d::Planar end, double R);
// The simplified models' shoulder arc of radius RA from the shell's edge (XA, DA/2) to `end` (where
// the circle about (XA, DC/2) reaches the end diameter): its centre, (XA, DC/2) where the shell's
// edge lies on that circle, else that of the arc of radius RA through both (ArcCentreThrough);
// refused, naming the values, where RA is less than half their distance. `names` are the values
// of DA, DC, XA and RA as the message shows them ("V(11)").
build3d::Planar ShoulderCentre(const char* routine, double DA, double DC, double XA, double RA, build3d::Planar end,
                               const std::array<const char*, 4>& names);
// The simplified models' shoulder arc about `centre` from the point `from` at fromAt to the
// shell's edge `to` at toAt, as a contour's curves: none when the two ends meet (the end diameter
// DM equal to the shell's DA leaves the shoulder no length), as an arc of no length is the whole
// circle to the kernel and the outline would cross itself ("Contour is not planar").
std::vector<int32_t> ShoulderArc(build3d::SolidFrame& frame, build3d::Planar centre, int32_t from,
                                 build3d::Planar fromAt, int32_t to, build3d::Planar toAt);

// The hood of IVMAFB1KT (its V11 to V17) and of IVMAIGKT's add-on (its V29 to V35): its values and
// the names a refusal gives them, in the order DA, LA, XA, RA, TA, DC, DM.
struct Hood {
    double DA, LA, XA, RA, TA, DC, DM;
    std::array<const char*, 7> names;
};

// The hood's side view (IVMAFB1KT_VIEW2) and end views: a shell, a neck ring and a length above 0,
// and a shoulder arc of radius RA that spans from the shell's edge (XA, DA/2) to the ring's corner
// (LA - TA, DM/2), or to the neck's start (HoodNeckStart). TA is also the radius of the ring's
// corners: 0 draws them sharp.
void CheckHoodViews(const char* routine, const Hood& h);
// Where the shoulder arc of radius RA cannot span from the shell's edge to the ring's corner (RA
// below half their distance), the hood runs on as a neck: the arc ends where its circle about
// (XA, DC/2) reaches the ring's diameter DM, as the simplified model's does, and the neck runs
// straight at DM/2 from there to the ring's corner. The x where the neck begins, NaN where the arc
// spans to the corner. CheckHoodViews holds the arc to reach it.
double HoodNeckStart(const Hood& h);
// The hood's end views (IVMAFB1KT_VIEW45): the shell's and the ring's circles of a diameter above 0.
void CheckHoodEnds(const char* routine, const Hood& h);
// The detailed model of the hood (IVMAFB1KT_SOLID11): its walls TA/2 thick and the hood's shape.
void CheckHoodModel(const char* routine, const Hood& h);
// The hood's shape as the detailed model builds it, which every code takes: the views' shoulder
// arc, the ring's step at LA - 5 TA after the hood's start (where it lies at or before the
// shoulder's start XA, the ring inside the shell's inside DA - TA) and the ring TA high below the
// axis. A ring of no width TA, which the views draw as an outline, leaves the model no walls.
void CheckHoodShape(const char* routine, const Hood& h);
// The centre of the detailed hood's shoulder arc of radius RA from the shell's edge (XA, DA/2) to
// the ring's corner (LA - TA, DM/2) or the neck's start: (XA, DC/2) where the values put both on that circle, else
// that of the arc of the radius through both (ArcCentreThrough), as the side view draws it.
build3d::Planar HoodShoulderCentre(const Hood& h);

// Moves the solids into the CAD table (one FIX_ENT).
void FixSolids(std::vector<int32_t> ids);

// A closed group of lines through the points in order (the last back to the first).
int32_t LoopGroup(const std::vector<int32_t>& points);

// The difference of the solids a and b, made in the style.
int32_t StyledDifference(int32_t a, int32_t b, const std::string& style);

// Draws in the system turned by a in the drawing plane and b about the x axis, then turns back.
template <class Draw>
void Turned(double a, double b, Draw draw) {
    TurnSystem(a, b, 0);
    draw();
    TurnSystem(-a, -b, 0);
}

}  // namespace tivrend::ma
