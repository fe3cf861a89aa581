// The STEP reader's OFFSET_SURFACE: a surface at a distance from its basis along the basis's normal.
// Over an elementary basis it is the elementary surface of the same kind with its radius moved by
// the distance (a plane's faces lie in the offset plane already, so the basis serves); any other
// basis is refused naming it.
#pragma once
#include <memory>

#include "STEPReadEntity.h"

class MRISO_API CSTEPOffsetSurface : public CSTEPEntity {
public:
    CSTEPOffsetSurface(int number, std::string typeName, std::string parameters);
    ~CSTEPOffsetSurface() override;
    // Refuses (STEPGeometryError) a basis it cannot offset or an offset that leaves no surface.
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;
    void ScaleLengths(double millimetresPerUnit) override;
    // The surface the faces take: an elementary surface (the basis for a plane).
    const CSTEPEntity& Equivalent() const;

    int m_basisNumber;
    CSTEPEntity* m_basis = nullptr;
    double m_distance = 0.0;

private:
    void makeEquivalent(CSTEPData& data);

    std::unique_ptr<CSTEPEntity> m_equivalent;
};
