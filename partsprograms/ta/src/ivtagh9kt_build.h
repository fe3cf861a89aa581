// What the 3D models of IVTAGH9KT share: arcs about a centre of a local frame, the chamfered
// square, the hole code, faces of segment lists revolved about an axis of their frame.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"
#include "ta_construction.h"
#include "tivrend/values.h"

namespace tivrend::ta::gh9 {

// The blue of the models in its 35-character field, and the grey of the screws and cylinders.
constexpr const char* kBlue = "solid_surface_deepskyblue4";
constexpr const char* kGrey = "solid_surface_LightGray";
constexpr int32_t kGreyWidth = 23;

// The hole code: all seven characters equal "7" and six blanks.
bool holesWanted(const char* code, int32_t length);

// The arc about the frame point c (its point `centre`) from one point to another, counter-
// clockwise about the frame's z axis; its radius the distance of `from` from the centre.
int32_t arcAbout(const Frame& f, int32_t centre, UV c, int32_t from, int32_t to);

// The leg of the corner cut of a square of side s whose width across the cut corners is c: 0
// where c reaches the square's diagonal (no corner is cut).
double cornerLeg(double s, double c);

// The second flange of side s, its corners cut by the circle c across (straight, as the models cut
// them, where the circle lies inside the square: `chamfers`), with the boss b about its centre, as
// the end views outline them: how far out the flange reaches at its farthest, and whether the boss
// holds it whole (its circle is the outline).
struct SecondFlange {
    double s, c, b;
    bool chamfers() const;
    double flat() const;   // half the length of each straight side, where the corners are cut straight
    double reach() const;  // the farthest of the flange from its centre
    bool bossCovers() const;
};

// The eight lines of the chamfered square of side s and corner width c about the frame's origin;
// the four sides alone where c reaches the diagonal.
std::vector<int32_t> chamferedSquare(const Frame& f, double s, double c);

// The bolt holes of diameter V(65) on the circle V(63), on the diagonals of the first flange of
// side V(28) whose corners are cut V(60) across: whether they cut across the corner cuts (then the
// cuts are notched by the holes, which are no loops of the face of their own), refused naming the
// values on behalf of `model` where a hole would touch a cut from inside or cut it past its ends
// into the flat sides. Holes wholly beyond the cuts, their inner edge on a cut at the most, are not
// across them.
bool holesAcrossCuts(const char* model, double side, double cut, double circle, double diameter);
// Whether those holes lie wholly beyond the corner cuts V(60)/2 from the middle (beyond the corner
// itself, V(28)/sqrt 2, where no corner is cut), clear of the flange or touching it from beyond:
// the flange goes without them (and without the rings in them), views draw none on it.
bool holesBeyondCuts(double side, double cut, double circle, double diameter);
// How far out the flange reaches along its diagonals, named: its corner cuts, or its corners.
std::string flangeFarthest(double side, double cut);
// Whether those holes cross the flange's flat sides V(28)/2 from the middle (holesAcrossCuts
// takes them otherwise): each hole crossing both sides next to its corner once, the corner and its
// cut inside the hole, takes the corner (cornersTaken); one crossing each side twice short of its
// end cuts the corner off as a piece of its own, which the flange goes without alike. Refused on
// behalf of `model`, naming the values, where a hole touches a side or crosses it on a side's end
// (a sliver).
bool holesAcrossSides(const char* model, double side, double cut, double circle, double diameter);
// The square of side s about the frame's origin, each corner taken by the hole of radius r about
// (+-q, +-q) that crosses both its sides (holesAcrossSides has checked it): the sides between the
// holes and the holes' arcs inside the square, from each side's crossing nearer the middle to the
// other's (what lies beyond, the corner cut off, is left out).
std::vector<int32_t> cornersTaken(const Frame& f, double s, double q, double r);

// The chamfered square of side s and corner width c, each corner cut notched by the hole of
// radius r about (+-q, +-q) that cuts across it: the cut to the hole, the hole's arc inside the
// square and the cut on (holesAcrossCuts has checked that the holes cut the cuts within them).
std::vector<int32_t> notchedSquare(const Frame& f, double s, double c, double q, double r);

// The face of the segments revolved by the angle about the axis through the frame points (u1, 0)
// and (u2, 0), in the fixed style set just before (style null: the current one).
int32_t revolveStyled(const Frame& f, const std::vector<int32_t>& segments, double u1, double u2, double angle,
                      const char* style);

// Turns the group about the world x axis by the angle and moves it by (dx, dy, dz).
void place(int32_t entity, int32_t origin, double angle, double dx, double dy, double dz);

// Fixes the one entity (nothing for 0).
void fix(int32_t entity);

// The four bolt holes of diameter V(65) at (q, q), (q, -q), (-q, q) and (-q, -q) on the circle
// V(63) (q = V(63) / sqrt 8) against the housing outline through the corners (in order), whose side
// from corners[arcFrom] to the next is the arc about the frame's origin that bulges beyond their
// chord: each inside the outline (a hole of the outline's face), clear of it (no hole of that face;
// the flange in front keeps it), across one straight side within its ends (`side`, notched by it)
// or over one corner between two straight sides, crossing each of them once within its ends
// (`corner`, the corner `side` cut off by the hole's arc). A hole touching the outline, across its
// arc or across two sides otherwise would leave the outline's solid without a face: refused
// through the model, naming the values that place the outline, before anything is built.
struct BoltHole {
    UV centre;
    build3d::HoleIn meets;
    size_t side = 0;
    bool corner = false;
};
std::vector<BoltHole> boltHolesOn(const char* model, const std::vector<UV>& corners, size_t arcFrom, double circle,
                                  double diameter, const std::string& outlineFrom);
// Holes wholly beyond the first flange's corner cuts V(60)/2 (holesBeyondCuts) are bored through
// the housing behind alone (`holder`, whose outline the plan is on): each must lie inside its
// outline or notch it across a side (as where the flange holds them too), else it bores nothing.
// Refused through the model, naming the values.
void requireHolesHeldBeyondCuts(const char* model, const std::vector<BoltHole>& plan, const char* holder, double side,
                                double cut, double circle, double diameter, const std::string& outlineFrom);
// The housing outline above must not cross itself (else the kernel builds no face of it): refused
// through the model, naming the values that place it.
void checkHousingOutline(const char* model, const std::vector<UV>& corners, size_t arcFrom,
                         const std::string& outlineFrom);
// The holes among `holes` (in the plan's order) that lie inside; whether any notches a side.
std::vector<int32_t> holesInside(const std::vector<int32_t>& holes, const std::vector<BoltHole>& plan);
bool notchesOutline(const std::vector<BoltHole>& plan);
// The outline's sides in the frame, in order (the arc about the frame's origin), each side a hole
// of the plan crosses notched by it: the side up to the hole, its arc inside the outline, the
// side on.
std::vector<int32_t> notchedOutline(const Frame& f, const std::vector<UV>& corners, size_t arcFrom,
                                    const std::vector<BoltHole>& plan, double radius);

// The models' housing outlines and their bolt holes as each model checks them (the detailed
// model's core V(22) inside the housing, the simplified model's front plate on it), for every code
// so that a size has one answer: `v` the family's values, `A` the simplified model's own (as the
// root hands them to it); `holes` with the hole code.
void checkModel11Outline(const char* routine, const Values& v, bool twin, bool holes);
// The detailed models' sub-component cushion, drawn 2 inside its pad (V(74) long, V(56) wide, its
// corners rounded by V(22)): each half of the pad at least its corner radius and 2, where a side
// of the cushion has no length (every code, so that a size has one answer).
void checkCushion(const char* routine, double corner, double width, double length);
void checkModel13Outline(const char* routine, const Values& A, bool twin, bool holes);

// The output shaft's values that the models and the views refuse alike, naming them, on behalf of
// `routine`: its main radius V(82) must be greater than the radius V(22) of its corner arc, which
// is centred V(82) - V(22) above the axis (view 4 draws the shaft end-on as a circle of radius
// V(82)).
void checkShaftRadius(const char* routine, double v82, double v22);
// The shaft's cone meets its end diameter V(81) before the shaft's end (view 3 draws the bore's
// bottom there; the models' top fillet V(77) at the angle V(76) is fitted by coneFillets).
// Refused, naming the value, before anything is built or drawn.
// The bore V(81) deep in the shaft's end at xE: where the housing's face xH reaches past the
// step's foot V(80) before the end and the bore's bottom, view 3 draws the bore from the face on;
// its first section V(38) deep must then end past the face (its end's lines are drawn whole).
void checkBoreBottom(const char* routine, double xH, double xE, double foot, double bottom, double section);
void checkConeTop(const char* routine, double top, double fillet = 0, double angle = 90);
// The cone's foot V(80) before the shaft's end at or nearer to it than its top V(81) turns the cone
// back (an undercut, or a groove where the end is thinner) or makes it a square step, its corners
// sharp (coneFillets). Its top must then lie past the shaft's start (`length` the shaft's from its
// start to its end) where it widens to both models' end radii (V(19)/2 detailed, V(17)/2
// simplified), overhanging the start's edge V(22); else past that edge. The end radii must differ
// from the main radius V(82), else the cone's side crosses the start or runs back along the main
// radius. A foot at the shaft's start or before it leaves the whole step before the start: the
// shaft is its end radius alone, whatever the top. Refused, naming the values, before anything is
// built.
void checkConeFoot(const char* routine, double foot, double top, double mainRadius, double topRadius11,
                   double topRadius13, double length, double edge);
// With fillets at the cone's foot and top (V(75), V(77), not both 0) the cone widens from the
// shaft's main radius V(82) to its top radius (named `topName`: the models read it from different
// values): else the fillet at the foot stands out of the shaft as a lip. Without fillets the step
// may as well narrow. Refused, naming the values, before anything is built.
void checkConeRise(const char* routine, double mainRadius, double topRadius, const std::string& topName,
                   double footFillet, double topFillet, double angle);
// The models' cone fillets: V(75) at the foot `foot` and V(77) at the top `top` before the shaft's
// end, at the cone angle V(76), between the main radius and the top radius. Each fillet's end lies
// fillet / tan(angle / 2) along the cone from its corner: the two must leave the cone's side
// between them running forwards along the shaft and outwards across it, and the top fillet must end
// before the end face. Where they do not, both are taken smaller in proportion; a cone turned back
// or a square step (the foot not further from the end than the top) takes none.
struct ConeFillets {
    double foot, top;
};
ConeFillets coneFillets(double foot, double top, double mainRadius, double topRadius, double footFillet,
                        double topFillet, double angle);

// The side plate (detailed model) or side block (simplified model), about z = 0: in the plan frame
// f at z = -depth/2 (its back face) the outline of the segments from x0 to xFar, from `low` to `top`, its
// upper front corner rounded by `corner`; its hole of diameter `hole` about (hx, hy) through it,
// extruded by the depth. A hole inside the outline is a hole in its face; one across its edge is
// cut out of the plate (a notch); one clear beside it cuts nothing.
int32_t sidePlateWithHole(const Frame& f, const std::vector<int32_t>& segments, double x0, double xFar, double low,
                          double top, double corner, double hx, double hy, double hole, double depth);
// The hole must not touch the plate's edge (a sliver or a face of no width) nor cut the plate
// through its whole height or length (it would fall apart). Refused on behalf of `model`, naming
// the values, before anything is built: V(32) the hole, V(34) and V(35) its place, V(66), V(67)
// and V(22) the plate's top and bottom, V(36) its length and V(33) its corner.
void checkSidePlateHole(const char* model, const Values& v);

// Where the models' revolved shaft starts, at u = 0 of its frame (V(33) past the housing's end,
// the shaft's end at u > 0): its profile runs from there round the start's edge of radius `edge`,
// along the main radius `mainRadius` to the foot fillet's start at u = `mainEnd`, through the foot
// fillet to `footAt` on the cone, along the cone to the top fillet's start `topAt`, through the top
// fillet onto the end radius `endRadius`. A profile the housing reaches into starts later on it: on
// the main radius where the edge round finds no room, on the cone (its line through `footAt` and
// `topAt`) past the main radius's end, on the end radius past the cone's top; `at` is the start
// face's outer end there, the edge left sharp against the housing.
struct ShaftStart {
    enum From { Edge, Main, Cone, End } from;
    UV at;
};
ShaftStart shaftStart(double edge, double mainRadius, double mainEnd, UV footAt, UV topAt, double endRadius);

}  // namespace tivrend::ta::gh9
