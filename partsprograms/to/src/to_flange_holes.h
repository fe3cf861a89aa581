// The bolt holes of the IVTOAN1 flanges: where they lie on their bolt circle, and whether each lies
// within the flange's face or reaches past its edge, where it cuts a notch through the edge (in the
// models the flange less the hole, in the face views the hole's arc clipped by the edge and the
// edge broken where the hole crosses it).
#pragma once
#include <vector>

namespace tivrend::to {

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

}  // namespace tivrend::to
