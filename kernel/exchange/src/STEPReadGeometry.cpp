/*
 * Turns the parameter text of STEP geometry entities into points, directions, placements, lines,
 * circles and elementary surfaces. Constructors consume their text from front to back, storing
 * values and the entity numbers they refer to. ResolveReferences turns those numbers into
 * pointers, and Build passes the resolved pointers to MarkValid. ScaleLengths converts
 * coordinates, magnitudes and radii to millimetres, leaving direction ratios and angles alone.
 * Frames and curves are computed on demand through the pointers, so they need resolved references,
 * and lengths in millimetres need the scaling done first.
 */
#include "STEPReadGeometry.h"

#include <cmath>
#include <ostream>

#include "FormatReal.h"
#include "STEPReadParser.h"
#include "STEPReader.h"

namespace {

// A coordinate beyond this lies outside any model: the areas, normals and volumes worked out
// from such points overflow or lose every digit.
constexpr double kMaxCoordinate = 1e15;
// Axes of a frame are unit vectors to this; a direction of no length (or one whose length
// overflows) and a reference direction parallel to the axis leave an axis of length 0.
constexpr double kUnitTolerance = 1e-6;
// Points closer than this are one point to the kernel's curves and surfaces.
constexpr double kPointTolerance = 0.00001;

void checkCoordinates(const CSTEPEntity& e, const CBRepPoint& p) {
    // The comparison is negated so that NaN is refused too: NaN <= kMaxCoordinate is false, as it
    // is for an infinity.
    for (double c : {p.X(), p.Y(), p.Z()})
        if (!(std::fabs(c) <= kMaxCoordinate)) e.Refuse("coordinate " + STEPValueText(c) + " beyond the model space");
}

std::string tripleText(const CBRepPoint& p) {
    return "(" + STEPValueText(p.X()) + ", " + STEPValueText(p.Y()) + ", " + STEPValueText(p.Z()) + ")";
}

CBRepPoint readTriple(std::string& text) {
    ExpectOpenParen(text);
    const double x = ParseReal(text);
    ExpectComma(text);
    const double y = ParseReal(text);
    ExpectComma(text);
    const double z = ParseReal(text);
    ExpectCloseParen(text);
    return CBRepPoint(x, y, z);
}

// Looks the number up as a T for the user; the pointer stays null when it is none.
template <class T>
bool resolveAs(CSTEPData& data, CSTEPEntity& user, int number, T*& pointer) {
    pointer = data.Resolve<T>(user, number);
    return pointer != nullptr;
}

}  // namespace

CSTEPCartesianPoint::CSTEPCartesianPoint(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    // The name has to be consumed to reach the coordinates, but its value is dropped.
    ParseString(text);
    ExpectComma(text);
    m_point = readTriple(text);
    checkCoordinates(*this, m_point);
    SetValid(true);
}

// The limit is tested again because scaling can cross it: 2e12 read in metres passes the
// constructor, then becomes 2e15 with a factor of 1000 and is refused.
void CSTEPCartesianPoint::ScaleLengths(double millimetresPerUnit) {
    m_point = m_point * millimetresPerUnit;
    checkCoordinates(*this, m_point);
}

void CSTEPCartesianPoint::Write(std::ostream& out) const {
    // A point that belongs to a class is written at the class's mean, so members written after the
    // class is complete come out with identical coordinates. m_point itself is not changed.
    const CVec3 mean = m_class ? m_class->Mean() : CVec3(m_point.X(), m_point.Y(), m_point.Z());
    out << '#' << Id() << "=CARTESIAN_POINT('',(" << FormatReal(mean.x) << ',' << FormatReal(mean.y) << ','
        << FormatReal(mean.z) << "));\r\n";
}

CSTEPPointClass::CSTEPPointClass(CSTEPCartesianPoint* first) { Add(first); }

// Keeps a running sum so the mean follows each addition without revisiting earlier members: x
// values 1.0 and 1.2 give a sum of 2.2 and a mean of 1.1. Coordinates are taken at the moment of
// adding, so scale a point before it joins; later scaling does not reach the sum. A point added
// twice counts twice. The push comes before the division, so the divisor is at least 1.
void CSTEPPointClass::Add(CSTEPCartesianPoint* point) {
    m_members.push_back(point);
    point->PointClass(this);
    m_sum += CVec3(point->Point().X(), point->Point().Y(), point->Point().Z());
    m_mean = m_sum / double(m_members.size());
}

CSTEPDirection::CSTEPDirection(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    NextToken(text);
    ExpectComma(text);
    // Ratios are kept as read, neither normalised nor held to the coordinate limit; Frame
    // normalises its own copies.
    m_ratios = readTriple(text);
    SetValid(true);
}

CSTEPAxis2Placement3D::CSTEPAxis2Placement3D(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    m_locationNumber = ParseReference(text);
    ExpectComma(text);
    // An omitted axis or reference direction is stored as kSTEPOmitted. ResolveReferences then
    // skips the lookup and the pointer stays null, which makes Axis and RefDirection supply their
    // defaults.
    m_axisNumber = ParseOptionalReference(text);
    ExpectComma(text);
    m_refNumber = ParseOptionalReference(text);
    SetValid(true);
}

void CSTEPAxis2Placement3D::ResolveReferences(CSTEPData& data) {
    bool ok = resolveAs(data, *this, m_locationNumber, m_location);
    // The lookup stands left of && so that it runs even after an earlier one failed; swapped, a
    // bad location would keep the directions from being looked up.
    if (m_axisNumber != kSTEPOmitted) ok = resolveAs(data, *this, m_axisNumber, m_axis) && ok;
    if (m_refNumber != kSTEPOmitted) ok = resolveAs(data, *this, m_refNumber, m_ref) && ok;
    SetValid(ok);
}

void CSTEPAxis2Placement3D::Build(CSTEPData&) {
    MarkValid(m_location);
    MarkValid(m_axis);
    MarkValid(m_ref);
    SetValid(true);
}

CBRepPoint CSTEPAxis2Placement3D::Location() const { return m_location ? m_location->Point() : CBRepPoint(); }

CBRepPoint CSTEPAxis2Placement3D::Axis() const { return m_axis ? m_axis->Ratios() : CBRepPoint(0, 0, 1); }

CBRepPoint CSTEPAxis2Placement3D::RefDirection() const {
    if (m_ref) return m_ref->Ratios();
    CBRepPoint z = Axis();
    z.Normalize();
    // X serves as default unless the axis runs along it in either sense, where the cross product
    // in Frame would vanish. Axis (-3,0,0) normalises to (-1,0,0), so Y is returned.
    if (std::fabs(std::fabs(z.X()) - 1.0) < 1e-12) return CBRepPoint(0, 1, 0);
    return CBRepPoint(1, 0, 0);
}

void CSTEPAxis2Placement3D::Frame(CBRepPoint& x, CBRepPoint& y, CBRepPoint& z) const {
    z = Axis();
    CBRepPoint r = RefDirection();
    z.Normalize();
    r.Normalize();
    // Y is made perpendicular to both inputs first, then X from Y and Z, which gives a
    // right-handed frame even for a slanted reference. With Z (0,0,1) and reference (1,0,1), Y
    // points along (0,1,0) and X along (1,0,0). Parallel inputs make both products zero.
    y = CrossProduct(z, r);
    x = CrossProduct(y, z);
    // A reference direction that is not perpendicular to the axis is projected onto its plane.
    x.Normalize();
    y.Normalize();
}

// Frame returns its axes unchecked; this variant refuses the placement when any axis is not of
// unit length. The negated test also catches a NaN length.
void CSTEPAxis2Placement3D::PlacingFrame(CBRepPoint& x, CBRepPoint& y, CBRepPoint& z) const {
    Frame(x, y, z);
    for (const CBRepPoint* axis : {&x, &y, &z})
        if (!(std::fabs(axis->Length() - 1.0) < kUnitTolerance))
            Refuse("axis " + tripleText(Axis()) + " and reference direction " + tripleText(RefDirection()) +
                   " span no frame");
}

CSTEPVector::CSTEPVector(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    m_orientationNumber = ParseReference(text);
    ExpectComma(text);
    m_magnitude = ParseReal(text);
    SetValid(true);
}

void CSTEPVector::ScaleLengths(double millimetresPerUnit) { m_magnitude *= millimetresPerUnit; }

void CSTEPVector::ResolveReferences(CSTEPData& data) {
    SetValid(resolveAs(data, *this, m_orientationNumber, m_orientation));
}

void CSTEPVector::Build(CSTEPData&) {
    MarkValid(m_orientation);
    SetValid(true);
}

CSTEPLine::CSTEPLine(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    m_pntNumber = ParseReference(text);
    ExpectComma(text);
    m_dirNumber = ParseReference(text);
    SetValid(true);
}

void CSTEPLine::ResolveReferences(CSTEPData& data) {
    // Both lookups finish before their results are combined, so a missing point does not hide a
    // missing direction.
    const bool point = resolveAs(data, *this, m_pntNumber, m_pnt);
    const bool dir = resolveAs(data, *this, m_dirNumber, m_dir);
    SetValid(point && dir);
}

void CSTEPLine::Build(CSTEPData&) {
    MarkValid(m_pnt);
    MarkValid(m_dir);
    SetValid(true);
}

// Dereferences m_pnt and m_dir untested, so both must be resolved. Point (1,0,0) with direction
// (0,1,0) and magnitude 5 gives a segment ending at (1,5,0).
CBRepNURBSCurve CSTEPLine::BuildCurve() const {
    const CBRepPoint start = m_pnt->Point();
    const CBRepPoint step = m_dir->m_orientation ? m_dir->m_orientation->Ratios() * m_dir->m_magnitude : CBRepPoint();
    return CBRepNURBSCurve(start, start + step, Id());
}

// Reads the common layout of name, position and then the given number of reals. That count also
// becomes m_lengths, meaning all values are lengths unless the subclass lowers it. m_value must
// have room for them.
CSTEPPlacedEntity::CSTEPPlacedEntity(int number, std::string typeName, std::string text, int values)
    : CSTEPEntity(number, std::move(typeName), text), m_lengths(values) {
    ParseString(text);
    ExpectComma(text);
    m_positionNumber = ParseReference(text);
    for (int i = 0; i < values; ++i) {
        ExpectComma(text);
        m_value[i] = ParseReal(text);
    }
    SetValid(true);
}

void CSTEPPlacedEntity::ResolveReferences(CSTEPData& data) {
    SetValid(resolveAs(data, *this, m_positionNumber, m_position));
}

void CSTEPPlacedEntity::Build(CSTEPData&) {
    MarkValid(m_position);
    SetValid(true);
}

void CSTEPPlacedEntity::ScaleLengths(double millimetresPerUnit) {
    // Only the first m_lengths values are scaled, so lengths must come before angles. A cone with
    // radius 2 and semi-angle 0.5, scaled by 1000, becomes 2000 and 0.5. The checks follow because
    // their limits are in millimetres.
    for (int i = 0; i < m_lengths; ++i) m_value[i] *= millimetresPerUnit;
    CheckLengths();
}

// With zeroAllowed both zero and tiny positive values pass: 0.000005 is accepted for a cone's
// radius but refused for a circle's, being under kPointTolerance.
void CSTEPPlacedEntity::CheckLength(const char* name, double value, bool zeroAllowed) const {
    if (value < 0 || (value == 0 && !zeroAllowed))
        Refuse(std::string(name) + " " + STEPValueText(value) + (zeroAllowed ? " is negative" : " is not positive"));
    if (value > kMaxCoordinate) Refuse(std::string(name) + " " + STEPValueText(value) + " beyond the model space");
    if (!zeroAllowed && value < kPointTolerance)
        Refuse(std::string(name) + " " + STEPValueText(value) + " below the kernel's point tolerance " +
               STEPValueText(kPointTolerance));
}

CSTEPCircle::CSTEPCircle(int n, std::string t, std::string p) : CSTEPPlacedEntity(n, std::move(t), std::move(p), 1) {}
void CSTEPCircle::CheckLengths() const { CheckLength("radius", Radius()); }
CSTEPPlane::CSTEPPlane(int n, std::string t, std::string p) : CSTEPPlacedEntity(n, std::move(t), std::move(p), 0) {}
CSTEPCylindricalSurface::CSTEPCylindricalSurface(int n, std::string t, std::string p)
    : CSTEPPlacedEntity(n, std::move(t), std::move(p), 1) {}
void CSTEPCylindricalSurface::CheckLengths() const { CheckLength("radius", Radius()); }
CSTEPConicalSurface::CSTEPConicalSurface(int n, std::string t, std::string p)
    : CSTEPPlacedEntity(n, std::move(t), std::move(p), 2) {
    // The base constructor has to be given 2 so that both values are read; the count is lowered
    // only afterwards, for scaling.
    m_lengths = 1;  // the semi-angle is an angle
}
void CSTEPConicalSurface::CheckLengths() const {
    CheckLength("radius", Radius(), true);  // 0 where the reference circle is the apex
}
CSTEPSphericalSurface::CSTEPSphericalSurface(int n, std::string t, std::string p)
    : CSTEPPlacedEntity(n, std::move(t), std::move(p), 1) {}
void CSTEPSphericalSurface::CheckLengths() const { CheckLength("radius", Radius()); }
CSTEPToroidalSurface::CSTEPToroidalSurface(int n, std::string t, std::string p)
    : CSTEPPlacedEntity(n, std::move(t), std::move(p), 2) {}
// Equal radii are accepted: 5 and 5 pass, while a minor radius of 6 on a major radius of 5 is
// refused.
void CSTEPToroidalSurface::CheckLengths() const {
    CheckLength("major radius", MajorRadius());
    CheckLength("minor radius", MinorRadius());
    // A tube wider than its ring passes through the axis: the surface crosses itself.
    if (MinorRadius() > MajorRadius())
        Refuse("minor radius " + STEPValueText(MinorRadius()) + " exceeds the major radius " +
               STEPValueText(MajorRadius()));
}

// Builds the full turn from 0 to 360 in the placement's X-Y plane; z is only needed to complete
// the call to Frame. m_position must already be resolved.
CBRepNURBSCurve CSTEPCircle::BuildCurve() const {
    CBRepPoint x, y, z;
    m_position->Frame(x, y, z);
    return CBRepNURBSCurve(m_position->Location(), x, y, Radius(), 0.0, 360.0, Id());
}
