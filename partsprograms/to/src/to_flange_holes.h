// The bolt holes of the IVTOAN1 flanges: where they lie on their bolt circle, and whether each lies
// within the flange's face or reaches past its edge, where it cuts a notch through the edge (in the
// models the flange less the hole, in the face views the hole's arc clipped by the edge and the
// edge broken where the hole crosses it).
#pragma once
#include <cstdint>
#include <vector>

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
// corners lie on it): it cuts nothing, and neither a model nor a drawing shows it.
bool HoleBeyondFace(const FaceHole& h, const FlangeFace& face);

class RelativeModel;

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
