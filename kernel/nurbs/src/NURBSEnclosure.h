// The box of a NURBS curve or surface close to its own extent: pieces in Bézier form (clamped
// knots, every inner knot repeated the degree times, as the kernel's arcs and sweeps have them)
// are halved a few times and the halves' controls enclosed; each half's control net holds the half
// (positive weights), and the nets close in on the curve or surface. A curve in any other form is
// cut into its Bézier pieces first (its controls stand off it: an edge whose knots run over its
// arc length); a surface direction not in Bézier form keeps its controls, which hold it as well.
#pragma once

class Bound;

namespace mriso {

// Homogeneous controls (x w, y w, z w, w), nu along the first direction times nv, the first
// direction running fastest; degrees and knots per direction (nv = 1, vDegree = 0 for a curve).
struct ControlNet {
    const float* controls;
    int nu, nv;
    int uDegree, vDegree;
    const float* uKnots;
    int uKnotCount;
    const float* vKnots;
    int vKnotCount;
};

void EncloseNet(const ControlNet& net, Bound& bound);

}  // namespace mriso
