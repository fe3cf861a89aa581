// The bolt holes of the IVTOAN1 flanges: where they lie on their bolt circle, and whether each lies
// within the flange's face or reaches past its edge, where it cuts a notch through the edge (in the
// models the flange less the hole, in the face views the hole's arc clipped by the edge and the
// edge broken where the hole crosses it).
#pragma once
#include <cstdint>
#include <vector>

#include "to_construction.h"

namespace tivrend::to {

// The least distance from the axis of the sides of the kernel's circle of 20 straight sides, a share
// of its radius: cos 9 degrees.
inline constexpr double kSidedShare = 0.98769;

// A hole in the plane of the flange's face, about the flange's axis.
struct FaceHole {
    double x, y, r;
};

// The face of a flange: a circle of radius R, flattened by the chord `flat` below the axis where the
// chord cuts the circle.
struct FlangeFace {
    double R;
    double flat;
    bool flattened() const;
};

// The `count` holes of diameter d on the bolt circle of diameter D, the first `first` degrees from
// +x, each next one 360/count degrees further counter-clockwise.
std::vector<FaceHole> HoleRing(double D, double d, int count, double first);

// Whether the hole lies within the face: in a model, whose circles the kernel makes of 20 straight
// sides, within those sides (`sided`); in a drawing within the circle itself.
bool HoleWithinFace(const FaceHole& h, const FlangeFace& face, bool sided);
bool HolesWithinFace(const std::vector<FaceHole>& holes, const FlangeFace& face, bool sided);
// Whether the hole lies wholly beyond the face's circle (and so beyond the kernel's 20 sides, whose
// corners lie on it) or wholly below its flat: it cuts nothing, and neither a model nor a drawing
// shows it.
bool HoleBeyondFace(const FaceHole& h, const FlangeFace& face);
// Whether the hole lies wholly below the face's flat.
bool HoleBelowFlat(const FaceHole& h, const FlangeFace& face);
// The end of the face's flat that a hole parts from the face without holding it: a hole that
// crosses the flat twice within the chord and the circle twice above the flat, near one of the
// flat's ends, leaves that end a chip standing apart, which goes with the hole. 1 the right end,
// -1 the left one, 0 none.
int ChippedCorner(const FaceHole& h, const FlangeFace& face);

// The flange sleeves of the holes of `ring` (the front ones in the ring's order, then the back
// ones, each the front one turned half a turn about the x axis) less those whose hole lies wholly
// below the face's flat: such a hole cuts nothing, and its sleeve would stand apart below the
// flange. *left tells whether any was left out.
std::vector<int32_t> SleevesAboveFlat(const std::vector<int32_t>& sleeves, const std::vector<FaceHole>& ring,
                                      const FlangeFace& face, bool* left);
// Tells the host that the model goes without the sleeves of the flange holes V(75) = d on the bolt
// circle V(69) = D that lie wholly below the flange's flat V(96) = flat.
void LowerSleevesLeftOut(double d, double D, double flat);

class RelativeModel;

// The edge of a simplified model's face in its frame's (u, v), its axis at the origin, as a loop
// of short sides: the face's circle (and flat) broken where the holes `across` (those not within
// the kernel's 20 sides) cross it, each notch the hole's arc within the face. The notches in the
// outline itself keep the face from Boolean cuts across the edge, which can leave the body flat.
// Holes of `across` within the outline are left in *inside, for the caller to hole the face with.
// A hole across the flat that holds the flat's end on the circle takes that corner away whole: the
// outline runs from its crossing of the flat round its arc to its crossing of the circle. So does
// one that parts the end from the face as a chip (ChippedCorner).
// Empty where a hole crosses the flat elsewhere, runs along the edge, or meets another hole's notch:
// the caller cuts those.
std::vector<UV> NotchedOutline(const FlangeFace& face, const std::vector<FaceHole>& across,
                               std::vector<FaceHole>* inside);

// A model's flange face at z with its bolt holes: where every hole lies within the face, the
// circles `within` are its holes as they stand; otherwise the holes within the face are its inner
// circles, each one across the edge is a cutter 17 deep from 1 before the face back through it, and
// one wholly beyond the face is left out.
struct FlangeHoleCuts {
    std::vector<int32_t> inner, cutters;
};
FlangeHoleCuts CutFlangeHoles(const RelativeModel& m, const std::vector<FaceHole>& ring, const FlangeFace& face,
                              std::vector<int32_t> within, double z);

}  // namespace tivrend::to
