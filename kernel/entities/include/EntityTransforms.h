// The matrices of the entity transforms, in the single precision of the OpenGL matrix stack.
#pragma once
#include "CMat4.h"
#include "CVec3.h"

namespace mriso {

CMat4 translationMatrix(double dx, double dy, double dz);
// The half turn about the line through the two points. False (with a trace naming the entity)
// when the points are equal: there is no axis to turn about.
bool halfTurnMatrix(int entityId, double x1, double y1, double z1, double x2, double y2, double z2, CMat4& out);
// Rotation by degrees about an axis through the origin (right-handed), as glRotated gives it.
CMat4 rotationMatrix(double degrees, const CVec3& axis);
// The exact reflection-like rotation of directions, axes and systems: a half turn about the
// unit vector of p2 - p1, in double precision. False (with a trace) when p1 equals p2.
bool mirrorRotation(int entityId, const CVec3& p1, const CVec3& p2, CMat4& out);

}  // namespace mriso

namespace mriso {
// Coordinates (r, s, 0) of p in the plane through o spanned by u and v (p - o = r u + s v), solved
// in the coordinate projection where the plane is widest, so that planes upright to the x-y plane
// work too; for planes facing z this is the x-y projection.
CVec3 planeCoordinates(const CVec3& p, const CVec3& o, const CVec3& u, const CVec3& v);
}  // namespace mriso
