// The STEP reader's OFFSET_SURFACE: a surface at a distance from its basis along the basis's normal.
// Over an elementary basis it is the elementary surface of the same kind with its radius moved by
// the distance (a plane's faces lie in the offset plane already, so the basis serves); over a
// B-spline surface a bicubic B-spline within kOffsetTolerance of the offset; any other basis is
// refused naming it.
#pragma once
#include <memory>

#include "CBRepNURBSSurface.h"
#include "STEPReadEntity.h"

// How far the surface of a free-form offset may stray from the offset, in millimetres.
constexpr double kOffsetTolerance = 1e-3;
// The finest grid of offset points that surface is interpolated through, per direction.
constexpr int kLargestOffsetGrid = 129;

// The bicubic B-spline over the basis's parameter rectangle within the tolerance of its offset by
// the distance along its normal (u × v), through the offset points of the coarsest grid that keeps
// it; invalid where no grid up to kLargestOffsetGrid does.
MRISO_API CBRepNURBSSurface ApproximateOffsetSurface(const CBRepNURBSSurface& basis, double distance, double tolerance);

class MRISO_API CSTEPOffsetSurface : public CSTEPEntity {
public:
    CSTEPOffsetSurface(int number, std::string typeName, std::string parameters);
    ~CSTEPOffsetSurface() override;
    // Refuses (STEPGeometryError) a basis it cannot offset or an offset that leaves no surface.
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;
    void ScaleLengths(double millimetresPerUnit) override;
    // The surface the faces take: an elementary surface (the basis for a plane and a B-spline
    // surface).
    const CSTEPEntity& Equivalent() const;
    // Over a B-spline basis, the faces' surface (found once); throws STEPParseError where no
    // surface keeps within the tolerance.
    bool IsFreeForm() const;
    const CBRepNURBSSurface& FreeFormSurface() const;

    int m_basisNumber;
    CSTEPEntity* m_basis = nullptr;
    double m_distance = 0.0;

private:
    void makeEquivalent(CSTEPData& data);

    std::unique_ptr<CSTEPEntity> m_equivalent;
    mutable std::unique_ptr<CBRepNURBSSurface> m_freeForm;
};
