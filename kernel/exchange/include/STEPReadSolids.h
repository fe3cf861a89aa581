// Entity classes of the STEP reader for solids with voids: BREP_WITH_VOIDS (a manifold solid of an
// outer closed shell less the voids its oriented closed shells bound) and ORIENTED_CLOSED_SHELL.
#pragma once
#include <memory>
#include <vector>

#include "STEPReadTopology.h"

class MRISO_API CSTEPOrientedClosedShell : public CSTEPEntity {
public:
    CSTEPOrientedClosedShell(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;

    int m_shellNumber;
    CSTEPClosedShell* m_shell = nullptr;
    bool m_orientation = true;
};

// Delivered as one solid: the faces of the outer shell and of every void's shell.
class MRISO_API CSTEPBrepWithVoids : public CSTEPManifoldSolidBRep {
public:
    CSTEPBrepWithVoids(int number, std::string typeName, std::string parameters);
    ~CSTEPBrepWithVoids() override;
    void ResolveReferences(CSTEPData& data) override;
    // Refuses the file (STEPGeometryError) when a void or a shell has no solid to give.
    void BuildSolid(CSTEPData& data) override;
    CBRepSimpleSolid* Solid(const CSTEPData& data) const override;

    std::vector<int> m_voidNumbers;
    std::vector<CSTEPOrientedClosedShell*> m_voids;  // null where the reader could not take one

private:
    std::unique_ptr<CBRepSimpleSolid> m_solid;
};
