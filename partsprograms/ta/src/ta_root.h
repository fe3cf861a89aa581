// The roots of the TA gear-unit families run on the shared root frame. The GH roots take modes 1
// and 3 and bracket their views with hidden-line mode 2 and a raised view value; the W roots take
// modes 1, 2 and 3 without the bracket and write the information entity for view 1 in mode 2.
// Each family's row stands in the table kTaRoots (ta_root.cpp).
#pragma once
#include <cstdint>
#include <string_view>

#include "root_frame.h"
#include "tivrend/values.h"

namespace tivrend::ta {

// The row of the family's root; a programming error (PartFault) when the table has none.
const RootRow& TaRoot(std::string_view family);

// The root of the family: the frame with its row and the family's prepare and dispatch steps.
void RunTaRoot(std::string_view family, int32_t* control, double* values, char* texts, int32_t* status,
               void (*prepare)(RootRequest&), bool (*dispatch)(RootRequest&));

// The W5 shafts' chamfer angles a view or the model of `routine` takes (V(22), V(25), V(31) and
// V(32), each refused naming it unless strictly between -90 and 90 degrees): at 90 a chamfer's
// radial depth, its length times the tangent, is unbounded, and the section view would hatch a
// wall millions of units high.
void RequireW5ChamferAngles(const char* routine, const RootRequest& r, bool withBoreChamfers);

// The W5 shafts' sizes against each other, each broken rule refused naming its values, in the
// view that draws them: in the model (view 1) the outline's steps in their order along the shaft
// and the wall between bore and outside; in the side view and the section (view 2) the length and
// the shoulder above 0 and, withBore, the first end face's wall; in the end views (4, 5) the
// sections' circles above 0 (a bore V(14) of 0 is none: no circle).
void RequireW5Shaft(const char* routine, const Values& v, int32_t view, bool withBore);
// The W5 shaft's outline as the model builds it, its steps in their order along the shaft and the
// wall between bore and outside: sizes out of it are no shaft, and every code of IVTAW5KT refuses
// them first, naming the values.
void RequireW5Outline(const char* routine, const Values& v);

// The W4 shafts' chamfer angles: the end chamfers' V(26) strictly between 0 and 90 degrees (at 0
// the ring's outline runs back along itself, at 90 the end faces' radius is unbounded) and, with
// the bore's mouth (which the views 22 and 4 draw, and every code holds the sizes to), its V(23)
// strictly between -90 and 90; each refused naming it.
void RequireW4ChamferAngles(const char* routine, const RootRequest& r, bool withMouthChamfer);

// The W4 shafts' sizes against each other, each broken rule refused naming its values, in the
// view (1 the model, 2 the side view and the section, 4 the end view) that draws them: the relief
// groove between the end chamfers (views 1, 2), the keyway narrower than the bore (1, 4) unless
// V(16) = 0 (no keyway); in every view the keyway's bottom beyond the bore (RequireW4Keyway) and
// the end faces inside the chamfers above 0 and around the bore; in the model the groove's end not
// before its start, the bore inside a reduced section that reaches the end faces; the keyway may
// slit the wall open in the relief groove (the ends holding the strip beyond its bottom) or over
// the whole length, and a shaft with a model (openKeyway false) holds it to the model's circles of
// 20 sides as well: the keyway's corners inside the core's, or the bottom past it or far enough
// past the bore to take the core down inside it (W4CoreRadius), and the strip beyond the bottom
// held by the ring's (RequireW4Core).
void RequireW4Shaft(const char* routine, const Values& v, int32_t view, bool openKeyway = false);
// The keyway of width V(16) (0: none) reaches V(17) from the bore's far side: its bottom beyond
// the bore's circle where its sides leave it cuts the keyway, one short of it lies inside the bore
// and cuts nothing (the bore is drawn and built plain); one on the circle would leave a sliver,
// and one past the axis beyond the circle on the far side would stand out of the bore there:
// every code of the W4 families refuses those first, naming the values.
void RequireW4Keyway(const char* routine, const Values& v);
// The bore's mouth chamfer, V(22) long at V(23), which the section and the end view draw, ends on
// the end face inside the end chamfer's circle (past it the two chamfers would cross the face), and
// a mouth narrowing towards the face (V(23) below 0) at a radius above 0.
void RequireW4Mouth(const char* routine, const Values& v);
// Whether the keyway of the width (0: none) reaching `reach` from the far side of the bore of
// the diameter cuts past the bore's circle (RequireW4Keyway has refused a bottom on it).
bool W4KeywayCuts(double width, double reach, double bore);
// Whether the keyway's bottom lies past the model's core's circle (W4CoreRadius) and the keyway
// cuts the rings about it as well.
bool W4KeywayPastCore(const Values& v);
// The radius of the model's core: the end faces', a reduced section's that reaches them, or, where
// the keyway's corners pass the sides of that circle of 20 sides with its bottom inside it, midway
// between the bore and the bottom (the ring about the core keeps the strip beyond the bottom), and
// where a keyway past a core on the end faces' radius cuts the rings, or a relief groove's floor
// lies just above the core, midway between the bore and that radius (the ring about the core keeps
// its end faces and a wall under the groove).
double W4CoreRadius(const Values& v);
// The section's edges of a keyway slitting the relief groove's wall open (the shaft without a
// model, the ends holding the strip beyond its bottom), seen through the bore from the point of
// the first end face: across the keyway at the groove's ends and along the strip's sides.
void W4GrooveSlitEdges(int32_t point, const Values& v);
// The end view's circle of a step V(25) wider than the shaft V(20), which stands out beyond the
// end (about the view's point); broken between the keyway's sides, which run on out to it, where
// the keyway slits the step open as well.
void W4RaisedStepEndView(int32_t point, const Values& v);

}  // namespace tivrend::ta
