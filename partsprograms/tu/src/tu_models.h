// The 3D drivers of the TU gear units and the models they build. The drivers take the part's
// values by element number (PartValues); the models take their arguments by position (a(n) is
// argument n of the model) and the texts as fixed-width fields. Every model builds in the
// construction database and returns the group of its solids; a value outside the model's domain
// ends the part through the failure path before anything is built.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "build3d.h"
#include "tivrend/values.h"

namespace tivrend::tu {

// Mounting positions of the IVTUGH2KT group from the code V(50), compared exactly.
std::string mountingIVTUGH3KT(double code);
std::string mountingIVTUGH4KT(double code);
std::string mountingIVTUGH5KT(double code);
std::string mountingSimplified(double code);

// The mode-1 drivers of the IVTUGH2KT group: the detailed model at the origin point, in the 3D
// set of the family's nine-character code.
void IVTUGH2KT_VIEW11(int32_t* origin, const Values& v);
void IVTUGH3KT_VIEW11(int32_t* origin, const Values& v);
void IVTUGH4KT_VIEW11(int32_t* origin, const Values& v);
void IVTUGH5KT_VIEW11(int32_t* origin, const Values& v);
// The mode-3 driver of the six families of the group: the simplified model, fixed in the open set.
void IVTUGH2KT_VIEW13(const Values& v);
// IVTUGH1KT: the variant text (2 characters) and the mounting position (3 characters).
void IVTUGH1KT_VIEW11(int32_t* origin, const Values& v, std::string_view variant, std::string_view position);
void IVTUGH1KT_VIEW13(const Values& v, std::string_view position);

// The models. Styles are 40-character fields, mounting positions 2 (IVTUGH2KT group) or 3
// (IVTUGH1KT) characters.
int32_t IVTUGH2KT_SOLID11(int32_t* origin, const Values& q, const std::string& style, std::string_view position);
int32_t IVTUGH1KT_SOLID11(int32_t* origin, const Values& a, const std::string& style1, const std::string& style2,
                          std::string_view variant, std::string_view position);
// Refuses (naming the values) a size whose foot outlines of the detailed model run back over
// themselves, by the model's arguments (fillets of radius 1 that do not fit a side shrink to share
// it): every code checks it, for one answer.
void RequireGh1FeetOutlines(const Values& a);
// The plates' corner cuts (or, in the variant "04", their rounded corners) and their holes on the
// bolt circle, which the views draw in the square face: checked in every code.
void RequireGh1Plates(const Values& a, std::string_view variant);
// The detailed model's own checks of its pieces (variant: the 2-character variant code).
void RefuseGh1Solid11Size(const Values& a, std::string_view variant);
// The end of a threaded hole of the detailed IVTUGH2KT model at the point, along +x.
int32_t IVTUGH2KT_SOLID11_SUB1(int32_t* point, double* D, double* d, double* a, double* angle);
// The lug and the rib of the detailed IVTUGH1KT model: each the group of its solids.
int32_t IVTUGH1KT_SOLID11_SUB1(int32_t* point, int32_t* mode, double* turn, double* x, double* y, double* z, double* e1,
                               double* e2, double* e3, double* e4, double* depth, double* d);
int32_t IVTUGH1KT_SOLID11_SUB2(int32_t* point, int32_t* side, int32_t* kind, double* x, double* y, double* z,
                               double* length, double* width, double* height, double* turn, double* slant,
                               double* spare);
int32_t IVTUGH2KT_SOLID13(const Values& a, std::string_view position);
int32_t IVTUGH1KT_SOLID13(const Values& a, std::string_view position);
// The simplified model's checks of its pieces, outlines and holes (position: the first three
// characters of the mounting position), refusing what it cannot build: every code makes them.
void RefuseGh1Solid13Size(const Values& a, std::string_view position);
// Whether holes of the diameter about the centres lie apart and across the edges of the square of
// half-width `half` with its corner cuts, which end `cut` from the middle of each side, touching
// none, or wholly beyond the cuts about centres inside the square: the holes that notch the cut corners (and the
// square's sides beside them) or lie in the foot plates filling the corners (both models of IVTUGH1KT bore them).
bool Gh1HolesAcrossCuts(const std::vector<build3d::Planar>& centres, double half, double cut, double diameter);

// IVTUFUKT: the drivers of the codes 11 and 13 build the detailed and the simplified model in the
// 3D set "IVTUFUKT " at the origin point; the type code (4 characters) sets the side walls' lean.
void IVTUFUKT_VIEW11(int32_t* origin, const Values& v, std::string_view code);
void IVTUFUKT_VIEW13(int32_t* origin, const Values& v, std::string_view code);
// The detailed model by d1 .. d28, the simplified one by e1 .. e25 (the driver's values in the
// order of the root's lists), and the simplified model's flange block: a square of side D, its
// corners cut by the circle of radius b/2 + r, h1 + h2 thick, about the absolute origin.
// Refuses (naming the values) a body end V(23) not beyond the flange's face V(22): the check of every
// code of IVTUFUKT that reads V(23).
void RefuseFuBodyEnd(const char* routine, double end, double face);
int32_t IVTUFUKT_SOLID11(int32_t* origin, const Values& d, std::string_view code, const std::string& style1,
                         const std::string& style2);
// The checks each model makes before it builds anything, by its own arguments: the root makes them
// first for a model, before the checks every code shares.
void RefuseFuSolid11(const Values& d);
void RefuseFuSolid13(const Values& e);
int32_t IVTUFUKT_SOLID13(int32_t* origin, const Values& e, std::string_view code, const std::string& style);
int32_t IVTUFUKT_SOLID13_SUB1(double* D, double* r, double* b, double* h1, double* h2);
// Whether the lugs' arcs V(19) = radius about their screws V(20)/2 = pitch / 2 out stand out of the
// flange circle V(18): where that circle holds the square, the detailed model builds what of them
// lies beyond it and the end views draw it.
bool FuLugsPastCircle(double circle, double pitch, double radius);
// Whether the lugs' arcs V(19) = radius about their screws V(20)/2 = pitch / 2 out on the diagonals
// reach past the sides of a flange square V(17) = square that holds the circle V(18) = circle: each
// lug of the detailed model then stands out of the square, from the square's sides on the axes out
// to its arc, and the end views draw the lugs' outline in place of the square.
bool FuLugsPastSquare(double square, double circle, double pitch, double radius);
// Refuses (naming the values) bottom ribs V(27) thick whose lower corners stand past the foot (its
// side walls leaning by the type code's angle, its underside) off the flange: each rib stands on the
// flange's back and the foot behind it; every code checks it (by PartValues).
void RefuseFuBottomRibs(const Values& v, std::string_view code);
Values IVTUFUKT_SOLID11_ARGS(const Values& v);
// The elements the detailed model takes its arguments d1 .. d28 from, in order.
extern const std::vector<int32_t> kFuSolid11Elements;
Values IVTUFUKT_SOLID13_ARGS(const Values& v);
// Refuses (naming the values) base holes over the base plate's edges or into each other, which
// every code of IVTUFUKT checks first (the simplified model's elements).
void RefuseFuBaseHoles(const Values& e);
// The elements the simplified model takes its arguments e1 .. e25 from, in order.
extern const std::vector<int32_t> kFuSolid13Elements;

// IVTUGH6KT and IVTUGH7KT: the view-11 drivers build the two end flanges and the housing in the
// family's 3D set at the origin point; the view-13 driver (both families) builds the simplified
// housing, the two end flanges and the cylinder in the open set. The values are PartValues 11 to
// 92 by element; V(89) to V(92) are the foot holes' values of IVTUGH7KT (IVTUGH6KT's view-11
// driver passes them as 0, its root passes them as 0 to the view-13 driver); the arrangement code
// has 3 characters.
void IVTUGH6KT_VIEW11(int32_t* origin, const Values& v, std::string_view code);
void IVTUGH7KT_VIEW11(int32_t* origin, const Values& v, std::string_view code);
void IVTUGH6KT_VIEW13(int32_t* origin, const Values& v, std::string_view code);
// The models: the detailed housing by d1 .. d52, its rib (quadrant q) and disc; the detailed end
// flange by c1 .. c11 and the copy number (0 for a copy other than 1 and 2, nothing built); the
// simplified housing by e1 .. e35 and end flange by f1 .. f14.
int32_t IVTUGH6KT_SOLID11(int32_t* origin, const Values& d, const std::string& style1, const std::string& style2,
                          std::string_view code);
int32_t IVTUGH6KT_SOLID11_SUB1(int32_t* origin, int32_t* q, double* x, double* y, double* z, double* w, double* h,
                               double* d);
int32_t IVTUGH6KT_SOLID11_SUB2(int32_t* point, double* D);
int32_t IVTUGH6KT_SOLID11_PART1(int32_t* origin, const Values& c, std::string_view code, int32_t copy,
                                const std::string& style);
// The up-front checks of the detailed and the simplified housing on their arguments (naming the
// values), which every code of IVTUGH6KT and IVTUGH7KT makes so that a size gets one answer (the
// simplified body's outline, which crosses itself where the top edge V(41) - V(11) falls below
// V(47), is checked by the simplified model alone: the detailed model cuts its ribs away there).
void RefuseGh6Solid11Size(const Values& d);
// Refuses (naming the values) foot holes of the arrangement code over their feet's edges.
void RefuseGh6FootHoles(const Values& d, std::string_view code);
// Whether IVTUGH7KT's foot holes (diameter, V(89) from the middle) lie wholly beside the foot about
// the middle, of the width: they bore nothing there.
bool Gh7FootHolesBeside(double offset, double diameter, double middle, double width);
// Whether IVTUGH7KT's foot holes (diameter, the two of a foot apart along the housing's width) lie
// wholly beyond the feet's ends, which span the width: they bore nothing there.
bool Gh7FootHolesPastEnds(double apart, double diameter, double width);
// Whether the end flange's bolt holes (diameter, on the circle) lie wholly outside its plate (of the
// diameter): they bore nothing there, and the flange goes without them and their bolts.
bool Gh67FlangeHolesBeyondRim(double circle, double diameter, double plate);
// Where one of the end flange's bolt holes (its centre (u, v) off the axis, its diameter) lies on the
// plate of the diameter, whose round rim the model's file holds as a polygon of 20 sides with a
// corner on +x: inside it (a hole of the plate's face), across its rim (it notches the plate and is
// cut out of it), or wholly outside it. A hole inside the round rim with a wall to it thinner than
// kFlangeRimWallShare of the plate's diameter (or one reaching past it by no more than the kernel's
// tolerance) is "touching": the model's faceted rim and hole run into each other there, and the
// detailed plate does not close.
enum class FlangeHole { inside, across, outside, touching };
constexpr double kFlangeRimWallShare = 5e-4;
// Refuses the holes on the circle (all the same distance off the axis) where they touch the rim.
void RefuseGh67FlangeHolesOnRim(const char* routine, double circle, double diameter, double plate);
FlangeHole Gh67FlangeHoleOnPlate(double u, double v, double diameter, double plate);
// A full end flange's plate is its collar V(17) thinner than the flange, (V(20) - V(21))/2 - V(17)
// thick: a collar reaching the housing face (or past it) leaves it none a model of the plate's
// diameter holds, and both models build the flange without the plate and what the plate carries
// (its holes, and the detailed flange's bolts), the collar running from the flange's end to the
// housing face. Why it is left out, for the models' message (empty while it is built).
std::string Gh67FullPlateOut(double collar, double depth, double plate);
// Which of the pieces on the top pad's level the detailed model builds (given: its values, as
// IVTUGH6KT_SOLID11_ARGS hands them over): the screw, the disc pairs at -V(76), -V(73), V(74) and
// V(75), and the upper ribs at V(70), V(69), -V(66), -V(67) and -V(68). One whose foot the body
// beside a raised top pad does not reach stands on nothing and is left out (the views with it).
struct Gh6TopPieces {
    bool screw = true;
    bool discs[4] = {true, true, true, true};
    bool upper[5] = {true, true, true, true, true};
};
Gh6TopPieces Gh6TopPiecesKept(const Values& given);
// The end flanges' plates' highest point over x from a to b (-HUGE_VAL where they do not reach):
// their circle V(29) about the axis, cut at the top edge V(41) - V(11) (d: the model's values).
double Gh6EndPlatesTopOver(const Values& d, double a, double b);
void RefuseGh6Solid13Size(const Values& e, std::string_view code);
int32_t IVTUGH6KT_SOLID13(const Values& e, std::string_view code);
// Whether the simplified model's body meets the box x1..x2, y1..y2 in its front plane over an
// area (a piece standing on it there is joined to it).
bool Gh6Solid13BodyMeets(const Values& e, double x1, double x2, double y1, double y2);
int32_t IVTUGH6KT_SOLID13_PART1(const Values& f, std::string_view code, int32_t copy);
// Refuses (naming the values) what the simplified end flange cannot build, in either copy: the
// checks that every code of IVTUGH6KT and IVTUGH7KT makes.
void RefuseGh6Solid13Part1Size(const Values& f, std::string_view code);
// Their arguments as the drivers hand them over; the detailed housing's d5 .. d8 and the simplified
// housing's g values from V(89) to V(92).
Values IVTUGH6KT_SOLID11_ARGS(const Values& v);
Values IVTUGH6KT_SOLID11_PART1_ARGS(const Values& v);
// The elements those two take their arguments d1 .. d52 and c1 .. c11 from, in order.
extern const std::vector<int32_t> kGh6Solid11Elements, kGh6Solid11Part1Elements;
// A model's arguments back by the elements they came from (V(elements[n - 1]) = args(n)), for the
// message that names the values of a piece the kernel did not build.
Values ByValueNumber(const Values& args, const std::vector<int32_t>& elements);
Values IVTUGH6KT_SOLID13_ARGS(const Values& v);
Values IVTUGH6KT_SOLID13_PART1_ARGS(const Values& v);
// The elements the simplified housing and end flange take their arguments e1 .. e35 and f1 .. f14
// from, in order.
extern const std::vector<int32_t> kGh6Solid13Elements, kGh6Solid13Part1Elements;

// The up-front checks of the IVTUGH2KT group's detailed model on its arguments (naming the values),
// which every code of the group makes so that a size gets one answer.
void RefuseGh2Solid11Size(const Values& q);
// Refuses (naming the values) feet holes of the mounting position as wide as their pads, and side
// holes beside the side pads or the upper strip or touching their ends (across an end they notch it).
void RefuseGh2PadHoles(const Values& q, std::string_view position);
// The simplified model's foot plates, whose outline takes the lower side foot from V(19) - V(13) -
// V(35)/2 up to (V(35) - V(20))/2: refused (naming the values) where it crosses itself, by every code
// of the group first.
void RefuseGh2FootPlates(const Values& a);
// The lug of the IVTUGH2KT group's models: its top face (y above the output axis) and its length
// down from there. It spans V(11) - V(12) from V(11) - V(13); where its lower face would stand
// above the hub circle V(46) about the input axis V(15) at its sides V(44)/2 beside the axis, it
// reaches down to that circle, as the views draw it (else it would stand in the air).
struct Gh2LugSpan {
    double top, length;
    bool reachesDown;  // down to the hub circle, past V(12) - V(13)
};
Gh2LugSpan Gh2Lug(double v11, double v12, double v13, double v15, double v44, double v46);
// The mounting position (2 characters) that a family's detailed model takes from its values.
std::string DetailedPosition(void (*detailed)(int32_t*, const Values&), const Values& v);
// The arguments of the models as the drivers hand them over, by the element of each argument.
Values IVTUGH2KT_SOLID11_ARGS(const Values& v);
Values IVTUGH1KT_SOLID11_ARGS(const Values& v);
// IVTUGH1KT's detailed model's arguments back by the elements they came from.
Values Gh1Solid11Values(const Values& a);
Values IVTUGH2KT_SOLID13_ARGS(const Values& v);
// The elements the simplified IVTUGH2KT model takes its arguments a1 .. a32 from, in order.
extern const std::vector<int32_t> kGh2Solid13Elements;
Values IVTUGH1KT_SOLID13_ARGS(const Values& v);
// The elements the simplified IVTUGH1KT model takes its arguments a1 .. a51 from, in order.
extern const std::vector<int32_t> kGh1Solid13Elements;

}  // namespace tivrend::tu
