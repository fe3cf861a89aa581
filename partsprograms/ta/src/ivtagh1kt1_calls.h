// The calls of IVTAGH1KT1's routines with the family's values, which the families built on its
// ribbed housing (IVTAGH6KT1 and later ones) make with the same value numbers, and its simplified
// model with the hub component as the one thing that differs.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "root_frame.h"

namespace tivrend::ta {
struct BoltCircle;
}  // namespace tivrend::ta

namespace tivrend::ta::gh1 {

// The end detail of views 2, 3 and 6.
void View236(RootRequest& r);
// The collar of view 3, after the raised view value.
void View3Sil(RootRequest& r);
// The body of view 4, and the side plate after the raised view value.
void View4(RootRequest& r);
void View4Sil(RootRequest& r);
void View5(RootRequest& r);

// The values of the 2D views (2 to 6) that leave a view without a drawing, refused naming them
// and the rule before the view draws, for every family on the ribbed housing: in view 2 the side
// plate's top V(18) + V(19) must stand above the hub's top edge V(33)/2 (a 45-degree corner
// starting at or below that edge cuts the plate's edge away, the outline running along the hub's
// edge to where the corner meets it); in view 3 the front tip's height V(27) must be greater than 0 (the
// tip's edges lie on the axis otherwise); in view 5 the bore's diameter V(89) (as the models).
// Besides, sizes they draw a line, circle, arc or fillet of, refused at 0 (with the plugs'
// diameter V(88) also in the models); in view 4 the hub end's cross (RequireHubEndCross).
void RequireViewValues(const RootRequest& r);
// The detailed model's hub (flanged from V(97)) joined to the housing at its base: refused naming
// the values, on behalf of `routine`, where the shell 51 is left out and neither the bored plate,
// nor the seat pieces on the hub's top edge, nor the tapered pieces the hub's ribs reach meet it.
void RequireHubJoined(const char* routine, const RootRequest& r, bool flanged);
// The detailed model's shell slot (V(80) - V(14) + V(64) long at the slot angle V(51)) through the
// tapered pieces 49 and 50: refused on behalf of `routine` where it would cut a wedge away whole or
// leave a piece a tip thinner than the model's file holds, the sizes that model cannot build, so
// that every code gives one answer (the shell left out, it cuts nothing).
void RequireSlotLeavesTaperedPieces(const char* routine, const RootRequest& r);
// The hub (or flange) end-on of view 4: a circle of diameter V(33) with a cross of flats V(30)
// apart, the side flats from x = -V(29)/2 on by the radius, the top ones (the plain hub's from
// V(33)/2 + (V(29) - V(16))/2, the flange's from V(29)/2) down by it, a flat starting outside the
// circle on to the centre line, each ending on the circle (those that meet it nowhere left out):
// refused naming the values unless the flats are thinner than the hub, on behalf of `routine`.
void RequireHubEndCross(const char* routine, const RootRequest& r);
// The hub's rib plates of both models, from x = V(72) to 0.5 before the housing's base
// V(14) - V(64): refused naming them unless they start before that end, on behalf of `routine`.
void RequireRibPlatesStart(const char* routine, const RootRequest& r);
// Why the hub of a family with one hub goes without its rib plates: they would start at V(72)
// at or past their end 0.5 before the housing's base V(14) - V(64), which stands beyond the hub's
// start (x = 0, the flange's V(97)), so that the hub alone reaches the housing; "" where the hub
// has them. Every code goes without them then (the models saying so, the views leaving out the
// plates' lines, the lug and its tangents, the outline running along the hub's edge to the base).
std::string RibPlatesLeftOut(const RootRequest& r);
// Whether the hub, without its rib plates, lies within the housing: its base V(14) - V(64) behind
// the hub's start x = 0 (and the flange's V(97)).
bool HubWithinHousing(const RootRequest& r);
// The views without the hub's rib plates (RibPlatesLeftOut) and with the hub within the housing
// (HubWithinHousing) while one stands (nested: the outer one holds).
class ViewsWithoutRibPlates {
public:
    explicit ViewsWithoutRibPlates(const RootRequest& r);
    ~ViewsWithoutRibPlates();
    ViewsWithoutRibPlates(const ViewsWithoutRibPlates&) = delete;
    ViewsWithoutRibPlates& operator=(const ViewsWithoutRibPlates&) = delete;

private:
    bool before_, withinBefore_;
};
// Whether the views are drawn without the hub's rib plates, and with the hub within the housing
// (ViewsWithoutRibPlates).
bool RibPlatesOmitted();
bool HubWithinHousingDrawn();
// An end view's hub without its rib plates: its circle of radius `r` about `normal` alone, after the
// plates' group, drawn empty; both fixed. A flange's circle is broken where its bolt holes open it
// (DrawRim in `system`).
void DrawHubCircleAlone(double r, int32_t normal, int32_t system = 0, const BoltCircle* bolts = nullptr);
// The tapered pieces' (the ribs' flanks') slant V(71) of view 2 and the detailed model (0:
// square): refused naming it unless strictly between -90 and 90 degrees, on behalf of `routine`.
void RequireTaperAngle(const char* routine, const RootRequest& r);
// The bore of diameter V(89) that the housing's sections and view 5 hold: refused naming it
// unless greater than 0, on behalf of `routine`.
void RequireBore(const char* routine, const RootRequest& r);

// The simplified model (view code 13) in the family's 3D set: the hub component that `hub`
// builds (its group, 0 when it built nothing), the housing, and the two plugs of diameter V(88),
// 0.7 V(88) long, the second turned by 90 degrees about its start.
// The housing is IVTAGH1KT1_SOLID13's unless `housing` builds another (its group).
using Hub13 = int32_t (*)(RootRequest& r, std::string* missing);
// Whether the first plug (V(88) across at y = V(87), z = -V(86), reaching into the housing's
// base V(14) - V(64)) misses the rear section's outline there and the hub behind it: it would
// stand in the air (a pocket at the section's end past it, or a section ending short of it).
bool FirstPlugOffRearSection(const RootRequest& r);
void Model13(int32_t* origin, RootRequest& r, Hub13 hub, Hub13 housing = nullptr);
// The hub components of the simplified models: IVTAGH1KT1's plain hub and IVTAGH6KT1's flange hub.
int32_t PlainHub13(RootRequest& r, std::string* missing);
int32_t FlangeHub13(RootRequest& r, std::string* missing);

// The detailed model (view code 11) in the family's 3D set: the hub at the reference point (its
// A4 to A8 the values V93 to V97 when hubValues, else zeros) and the housing from V14 - V64 along
// x, with the variant code and series number, its last 13 values by number (0: the value 0).
struct DetailedWiring {
    int32_t code, series;
    bool hubValues;
    std::array<int32_t, 13> tail;
};
void DetailedModel(int32_t* origin, RootRequest& r, const DetailedWiring& wiring);
// Why the detailed model goes without the first socket head (V(88) across, its axis at y = V(87)):
// it stands above every piece of the housing at its base, whose stations reach up to the highest of
// V(28), V(31), V(32), V(34) and V(35) less V(17) (the side plate and the seat pieces up to
// V(18) + V(19) stand farther along x), clear of the hub; "" where it does not. End view 4 leaves
// the head out with it.
std::string FirstHeadAboveHousing(const RootRequest& r);
// The turns from the top, in degrees, of the detailed model's distinct bolt holes: V(95) of them,
// V(96) apart (one a whole turn on from another is the same hole).
std::vector<double> DetailedBoltTurns(const RootRequest& r);
// The flanged hub's bolt holes (V(94) across on the circle V(93)) as the detailed model and the
// simplified one set them: refused where two of either model's run into each other or touch, which
// leaves the flange's face no width between them, so that every code gives one answer.
void RequireBoltHolesApart(const RootRequest& r);
// The detailed model's foot ribs, (V(15) - V(37))/2 tan (V(82)/2) long across the feet: refused on
// behalf of `routine` where the run leaves them no solid (feet of no or negative thickness, ribs of
// no slope), so that every code gives that model's answer.
void RequireFootRibs(const char* routine, const RootRequest& r);
// The holed feet's holes (wiring codes 6 and 8) where the detailed model places them: refused on
// behalf of `routine` where they run into each other, touch a foot plate's edge from within or
// reach across a plate, the sizes that model cannot build, so that every code gives one answer.
void RequireFootHolePlaces(const char* routine, RootRequest& r, const DetailedWiring& wiring);
// The detailed model's bore V(21) at V(11), V(13) in its bored plate: refused on behalf of `routine`
// where it covers all of the plate or touches an edge of it from within, the sizes that model
// cannot build, so that every code gives one answer.
void RequireBoreInPlate(const char* routine, const RootRequest& r);
// The simplified model's sections where the end face's flanks end past the first rib's outer flank,
// and its side plate's hole V(21): refused on behalf of `routine` where the flanks run across the
// ribs' (or grooves') flanks, which the views draw across them too, or the hole touches the plate's
// edge from within, so that every code gives one answer.
void RequireSectionEnds(const char* routine, const RootRequest& r);
// The second plug (V(88) across at x = V(14) + V(58) - V(85), z = V(84), sunk V(88)/2 into the
// housing at its end face y = -V(17)): why it stands apart from the housing (beside the end face,
// or below the detailed model's end pieces, which rise by V(47) past the face's flat), or empty
// where it reaches it. Every code goes without a plug apart, saying so; view 6 leaves its head out.
std::string SecondPlugApart(const RootRequest& r);
// View 6 without the second plug's head while one stands (nested: the outer one holds).
class SideView6WithoutPlug {
public:
    explicit SideView6WithoutPlug(bool on);
    ~SideView6WithoutPlug();
    SideView6WithoutPlug(const SideView6WithoutPlug&) = delete;
    SideView6WithoutPlug& operator=(const SideView6WithoutPlug&) = delete;

private:
    bool before_;
};

}  // namespace tivrend::ta::gh1
