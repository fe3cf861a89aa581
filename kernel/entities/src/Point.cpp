/*
 * Draws a single point, placed either by its coordinates or by two angles and a distance in the
 * engine's reference axes. The polar constructor builds the point at zero first and then sets the
 * reference point to the computed position. The conversion from Point to CVec3 is defined here
 * too.
 */
#include "Point.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

#include "CMat4.h"
#include "EngineContext.h"
#include "EntityDrawing.h"

namespace {

// Without an active engine context the plain unit axis is used. Normalizing keeps a scale in the
// reference matrix out of the distances.
CVec3 referenceAxis(int column) {
    CVec3 axis(column == 0 ? 1 : 0, column == 1 ? 1 : 0, column == 2 ? 1 : 0);
    if (const mriso::EngineContext* engine = mriso::ActiveEngineContext()) {
        const CMat4& r = engine->RefSystem();
        axis = CVec3(r.M(0, column), r.M(1, column), r.M(2, column));
    }
    axis.Normalize();
    return axis;
}

// Angles are in degrees: b opens from the third axis, a turns from the first towards the second.
// With a = 90, b = 90, d = 5 the point lies 5 along the second axis from the origin.
CVec3 polarPosition(double a, double b, double d, const CVec3& origin) {
    const double alpha = a * std::numbers::pi / 180, beta = b * std::numbers::pi / 180;
    const double x = d * std::cos(alpha) * std::sin(beta);
    const double y = d * std::sin(alpha) * std::sin(beta);
    const double z = d * std::cos(beta);
    return origin + referenceAxis(0) * x + referenceAxis(1) * y + referenceAxis(2) * z;
}

}  // namespace

Point::Point(double x, double y, double z, int cadFlag, int id, int styleNumber)
    : BasisPrimitiv(x, y, z, cadFlag, id, styleNumber) {
    setType(TYPE_POINT);
}

Point::Point(double a, double b, double d, int cadFlag, int id, int styleNumber, const CVec3& origin)
    : Point(0, 0, 0, cadFlag, id, styleNumber) {
    const CVec3 p = polarPosition(a, b, d, origin);
    setReferencePoint(p.x, p.y, p.z);
}

void Point::DrawDaten() {
    PushPickNames();
    mriso::beginCurveAttributes(Selected());
    glPointSize(2);
    BasisPrimitiv::DrawDaten();
    glBegin(GL_POINTS);
    glVertex3d(m_x, m_y, m_z);
    glEnd();
    glPopAttrib();
    PopPickNames();
}

CVec3::CVec3(const Point& p) : x(p.BeginX()), y(p.BeginY()), z(p.BeginZ()) {}
