// The surface of a STEP face as a NURBS surface with its analytic kind: planes in the plane of the
// face's outer boundary, cylinders and cones long enough for the boundary, spheres, tori and
// B-spline surfaces.
#pragma once
#include "CBRepNURBSSurface.h"
#include "TrimLoops.h"

class CSTEPEntity;

// angleFactor: radians per unit of the file's plane angles (the cone's semi-angle).
MRISO_API CBRepNURBSSurface ConvertFaceSurface(const CSTEPEntity& geometry, const SpaceLoop& outer, double angleFactor);

// True when the surface's u × v normal points the way of the STEP surface's own normal (away from
// the centre or axis of the elementary surfaces; B-spline surfaces keep their parametrisation).
MRISO_API bool FollowsStepNormal(const CSTEPEntity& geometry, const CBRepNURBSSurface& surface);
