// The bored plate of the detailed ribbed housing (entry 2 of IVTAGH1KT1_SOLID11): its outline in
// the plane of its face, shared by the housing that builds it and the check that the bore lies in it.
#pragma once
#include <vector>

#include "build3d.h"

namespace tivrend::ta::gh1 {

// The plate runs along x from the housing's base (0) to its end `end`, across y to its top
// `top`: before its step at x = `stepAt` from the hub's top edge `hub`, beyond it from the step's
// height `step` (on either side of the hub's edge). A step at or before the plate's start leaves
// the part beyond it alone, one at or past its end the part before it; a step's height on the top
// or beyond it leaves no part beyond the step. The corners in order, the stepped plate's from
// (stepAt, hub); empty where nothing is left.
std::vector<build3d::Planar> BoredPlateOutline(double stepAt, double end, double hub, double step, double top);

// The seat pieces 33 and 35 beside the plate: a triangle from the seat's inner plane at the
// step's height to the step `run` further along x and `rise` across, and to seat piece 29's face
// `side` along x and `shoulder` up from the step, `rise` across, extruded across by `rise`. Their
// mean thickness (twice the volume over the surface): a short run under a low shoulder leaves
// them slivers the model's file holds as flat.
double SeatWedgeThickness(double run, double shoulder, double side, double rise);

// The sloped web pieces 15 and 16: a triangle whose slope runs (dy, dz) across the housing, swept
// by (sy, sz). Their thickness is the sweep's share square to the slope: 0 where the sweep runs
// along the slope, or where either has no length.
double SlopedWebThickness(double dy, double dz, double sy, double sz);
// Whether the sweep (sy, sz) runs so close along the slope (dy, dz) that the pieces come out flat
// however thick the thickness above makes them: below a sine of 0.0018 against the slope (at
// 0.0013, 0.05 thick over a sweep of 38, they did; at 0.0015 they built).
bool SlopedWebAlongSlope(double dy, double dz, double sy, double sz);

// The web piece 14: a right triangle `run` along x and `rise` along y, extruded `width` across z.
// Its mean thickness (twice the volume over the surface): a short run leaves it a sliver the
// model's file holds as flat.
double WebThickness(double run, double rise, double width);
// The sloped web pieces 15 and 16 over their run: the triangle from the slope's foot at x = `run`
// up the slope (dy, dz) and back along x to x = 0, swept by (sy, sz). Its mean thickness (twice the
// volume over the surface): a short run leaves them slivers the model's file holds as flat,
// however thick SlopedWebThickness makes them.
double SlopedWebRunThickness(double run, double dy, double dz, double sy, double sz);

// The web pieces 17 and 18: a triangle from the sloped web's end (x = `run`) to the web's end
// there, `across` further along y and `rise` across z, and to the web's start at x = 0, `back`
// further along y and `rise` across, extruded along x by `run`. Their mean thickness (twice the
// volume over the surface): with the rise small and the web's ends close they are slivers the
// model's file holds as flat.
double WebSideThickness(double run, double across, double back, double rise);

// The wedges of the tapered pieces (IVTAGH_SOLID_PART5 and 7): a triangle `run` along x, its
// taper `run` tan `taper` across y and `depth` across z, extruded a further `depth` across z. Their
// mean thickness (twice the volume over the surface): a short run leaves them slivers the model's
// file holds as flat.
double TaperWedgeThickness(double run, double taper, double depth);

// The shell's slot cuts the tapered pieces 49 and 50 (`run` along x, their sloping faces rising
// `rise` across z over it) from half a unit before the housing's base to a little past the slot's
// end `slot`, at the slot angle `angle`. Half a unit past it as a rule; where a piece's sloping
// face would cross the cut's end less than `thinnest` beyond one of the cut's faces across z (or
// short of it within the kernel's tolerance), the tip left along the cut's edge would come out
// flat, and the cut ends at the nearest point (between 0.05 and 0.95 past the slot) where every
// face clears the cut's faces. Returns how far past the slot the cut ends; NaN where no point in
// that span clears.
double SlotCutOvershoot(double run, double slot, double rise, double angle, double thinnest);

}  // namespace tivrend::ta::gh1
