#include "STEPReadOffsetSurface.h"

#include <cmath>
#include <cstdio>

#include "STEPEntityCast.h"
#include "STEPReadBSpline.h"
#include "STEPReadGeometry.h"
#include "STEPReadParser.h"
#include "STEPReader.h"

namespace {

std::string fullPrecision(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

bool isElementarySurface(const CSTEPEntity* e) {
    return STEPEntityAs<const CSTEPPlane>(e) || STEPEntityAs<const CSTEPCylindricalSurface>(e) ||
           STEPEntityAs<const CSTEPConicalSurface>(e) || STEPEntityAs<const CSTEPSphericalSurface>(e) ||
           STEPEntityAs<const CSTEPToroidalSurface>(e);
}

}  // namespace

CSTEPOffsetSurface::CSTEPOffsetSurface(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    m_basisNumber = ParseReference(text);
    ExpectComma(text);
    m_distance = ParseReal(text);
    SetValid(true);
}

CSTEPOffsetSurface::~CSTEPOffsetSurface() = default;

void CSTEPOffsetSurface::ScaleLengths(double millimetresPerUnit) { m_distance *= millimetresPerUnit; }

// Made while resolving, as the faces that take it may be built before it.
void CSTEPOffsetSurface::ResolveReferences(CSTEPData& data) {
    m_basis = data.GetEntity(m_basisNumber);
    if (!m_basis) Blame(m_basisNumber);
    SetValid(m_basis != nullptr);
    if (m_basis) makeEquivalent(data);
}

void CSTEPOffsetSurface::Build(CSTEPData&) {
    MarkValid(m_basis);
    SetValid(true);
}

// The elementary surface of the basis's kind on its placement, with the moved radius; its
// messages name this record.
void CSTEPOffsetSurface::makeEquivalent(CSTEPData& data) {
    m_equivalent.reset();
    if (IsFreeForm()) return;
    if (!isElementarySurface(m_basis))
        Refuse("offset of #" + std::to_string(m_basisNumber) + " " + (m_basis ? m_basis->TypeName() : "") +
               ", which the reader offsets only where it is a plane, cylinder, cone, sphere, torus or B-spline "
               "surface");
    const auto& basis = static_cast<const CSTEPPlacedEntity&>(*m_basis);
    const std::string placed = "'',#" + std::to_string(basis.m_positionNumber) + ",";
    const auto radius = [&](double r) {
        if (!(r > 0))
            Refuse("offset " + STEPValueText(m_distance) + " leaves a radius of " + STEPValueText(r) + " on #" +
                   std::to_string(m_basisNumber) + " " + m_basis->TypeName());
        return fullPrecision(r);
    };
    if (STEPEntityAs<const CSTEPPlane>(m_basis)) return;
    if (const auto* c = STEPEntityAs<const CSTEPCylindricalSurface>(m_basis)) {
        m_equivalent =
            std::make_unique<CSTEPCylindricalSurface>(Id(), TypeName(), placed + radius(c->Radius() + m_distance));
    } else if (const auto* c = STEPEntityAs<const CSTEPConicalSurface>(m_basis)) {
        // Normal to the cone, the distance moves the reference circle out by d / cos(semi-angle).
        const double angle = c->SemiAngle() * data.PlaneAngleFactor();
        m_equivalent = std::make_unique<CSTEPConicalSurface>(
            Id(), TypeName(),
            placed + radius(c->Radius() + m_distance / std::cos(angle)) + "," + fullPrecision(c->SemiAngle()));
    } else if (const auto* s = STEPEntityAs<const CSTEPSphericalSurface>(m_basis)) {
        m_equivalent =
            std::make_unique<CSTEPSphericalSurface>(Id(), TypeName(), placed + radius(s->Radius() + m_distance));
    } else if (const auto* t = STEPEntityAs<const CSTEPToroidalSurface>(m_basis)) {
        m_equivalent = std::make_unique<CSTEPToroidalSurface>(
            Id(), TypeName(), placed + fullPrecision(t->MajorRadius()) + "," + radius(t->MinorRadius() + m_distance));
    }
    m_equivalent->ResolveReferences(data);
    m_equivalent->ScaleLengths(1.0);  // in millimetres already: checked only
}

const CSTEPEntity& CSTEPOffsetSurface::Equivalent() const { return m_equivalent ? *m_equivalent : *m_basis; }

bool CSTEPOffsetSurface::IsFreeForm() const { return STEPEntityAs<const CSTEPBSplineSurface>(m_basis) != nullptr; }

const CBRepNURBSSurface& CSTEPOffsetSurface::FreeFormSurface() const {
    if (m_freeForm) return *m_freeForm;
    CBRepNURBSSurface basis = static_cast<const CSTEPBSplineSurface&>(*m_basis).BuildSurface();
    CBRepNURBSSurface offset = ApproximateOffsetSurface(basis, m_distance, kOffsetTolerance);
    if (!offset.IsValid())
        throw STEPParseError("#" + std::to_string(Id()) + " " + TypeName() + ": no bicubic surface of up to " +
                             std::to_string(kLargestOffsetGrid) + " x " + std::to_string(kLargestOffsetGrid) +
                             " points keeps within " + STEPValueText(kOffsetTolerance) + " of the offset of #" +
                             std::to_string(m_basisNumber) + " " + m_basis->TypeName());
    m_freeForm = std::make_unique<CBRepNURBSSurface>(offset);
    return *m_freeForm;
}
