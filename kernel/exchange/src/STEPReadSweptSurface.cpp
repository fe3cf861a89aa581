/*
 * Reads the surfaces made by sweeping a curve, either by revolution about an axis or by extrusion
 * along a vector, and the axis placement a revolution needs. The shared base parses the curve and
 * sweep references and checks the curve, while each subclass's resolveSweep settles which entity
 * type the sweep must be. SweptCurve and UnitDirection follow the resolved pointers, so
 * ResolveReferences must have succeeded first.
 */
#include "STEPReadSweptSurface.h"

#include <cmath>

#include "STEPEntityCast.h"
#include "STEPReadBSpline.h"
#include "STEPReadParser.h"
#include "STEPReadTopology.h"
#include "STEPReader.h"

namespace {

// Directions shorter than this give no axis.
constexpr double kShortestDirection = 1e-12;

// Scales d to length one, so (0, 3, 4) with length 5 becomes (0, 0.6, 0.8). The negated comparison
// also catches NaN, which fails every ordering test, and isfinite catches an overflowed length.
CBRepPoint unitOf(const CSTEPEntity& e, CBRepPoint d, const char* what) {
    const double length = d.Length();
    if (!(length > kShortestDirection) || !std::isfinite(length))
        e.Refuse(std::string(what) + " (" + STEPValueText(d.X()) + ", " + STEPValueText(d.Y()) + ", " +
                 STEPValueText(d.Z()) + ") has no direction");
    return d * (1.0 / length);
}

}  // namespace

CSTEPAxis1Placement::CSTEPAxis1Placement(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    m_locationNumber = ParseReference(text);
    ExpectComma(text);
    m_axisNumber = ParseOptionalReference(text);
    SetValid(true);
}

void CSTEPAxis1Placement::ResolveReferences(CSTEPData& data) {
    m_location = data.Resolve<CSTEPCartesianPoint>(*this, m_locationNumber);
    bool ok = m_location != nullptr;
    // An omitted axis is no failure, as UnitAxis falls back to z. With ok last, the axis is looked
    // up even when the location failed.
    if (m_axisNumber != kSTEPOmitted) ok = (m_axis = data.Resolve<CSTEPDirection>(*this, m_axisNumber)) && ok;
    SetValid(ok);
}

void CSTEPAxis1Placement::Build(CSTEPData&) {
    MarkValid(m_location);
    MarkValid(m_axis);
    SetValid(true);
}

CBRepPoint CSTEPAxis1Placement::UnitAxis() const {
    return m_axis ? unitOf(*this, m_axis->Ratios(), "axis") : CBRepPoint(0, 0, 1);
}

CSTEPSweptSurface::CSTEPSweptSurface(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), std::string()) {
    ParseString(text);
    ExpectComma(text);
    m_curveNumber = ParseReference(text);
    ExpectComma(text);
    m_sweepNumber = ParseReference(text);
    SetValid(true);
}

void CSTEPSweptSurface::ResolveReferences(CSTEPData& data) {
    m_curve = data.GetEntity(m_curveNumber);
    // Narrower than the curves an edge may have: surface curves and open conics are turned down
    // here.
    const bool curve = STEPEntityAs<CSTEPLine>(m_curve) || STEPEntityAs<CSTEPCircle>(m_curve) ||
                       STEPEntityAs<CSTEPEllipse>(m_curve) || STEPEntityAs<CSTEPBSplineCurve>(m_curve);
    if (!curve) Blame(m_curveNumber);
    m_sweep = resolveSweep(data);
    SetValid(curve && m_sweep);
}

void CSTEPSweptSurface::Build(CSTEPData&) {
    MarkValid(m_curve);
    MarkValid(m_sweep);
    SetValid(true);
}

CBRepNURBSCurve CSTEPSweptSurface::SweptCurve() const {
    if (const auto* line = STEPEntityAs<const CSTEPLine>(m_curve)) return line->BuildCurve();
    if (const auto* spline = STEPEntityAs<const CSTEPBSplineCurve>(m_curve)) return spline->BuildCurve();
    const auto* placed = STEPEntityAs<const CSTEPPlacedEntity>(m_curve);
    if (!placed) throw STEPParseError("#" + std::to_string(Id()) + " " + TypeName() + ": no swept curve");
    CBRepPoint x, y, z;  // the curve's frame must have its axes
    placed->m_position->PlacingFrame(x, y, z);
    if (const auto* circle = STEPEntityAs<const CSTEPCircle>(m_curve)) return circle->BuildCurve();
    // Placed curves that pass ResolveReferences are circles or ellipses, so what is no circle can
    // be cast unchecked.
    return static_cast<const CSTEPEllipse*>(m_curve)->BuildCurve();
}

CSTEPSurfaceOfRevolution::CSTEPSurfaceOfRevolution(int number, std::string typeName, std::string text)
    : CSTEPSweptSurface(number, std::move(typeName), std::move(text)) {}

CSTEPEntity* CSTEPSurfaceOfRevolution::resolveSweep(CSTEPData& data) {
    return data.Resolve<CSTEPAxis1Placement>(*this, m_sweepNumber);
}

CSTEPSurfaceOfLinearExtrusion::CSTEPSurfaceOfLinearExtrusion(int number, std::string typeName, std::string text)
    : CSTEPSweptSurface(number, std::move(typeName), std::move(text)) {}

CSTEPEntity* CSTEPSurfaceOfLinearExtrusion::resolveSweep(CSTEPData& data) {
    return data.Resolve<CSTEPVector>(*this, m_sweepNumber);
}

// Only the sign of the magnitude counts: ratios (0, 0, 2) with magnitude -5 turn to (0, 0, -2) and
// give (0, 0, -1), while a magnitude of zero leaves the direction as it is. The cast relies on
// resolveSweep having accepted nothing but a CSTEPVector.
CBRepPoint CSTEPSurfaceOfLinearExtrusion::UnitDirection() const {
    const auto& vector = *static_cast<const CSTEPVector*>(m_sweep);
    const CBRepPoint ratios = vector.m_orientation ? vector.m_orientation->Ratios() : CBRepPoint();
    return unitOf(*this, ratios * (vector.m_magnitude < 0 ? -1.0 : 1.0), "extrusion direction");
}
