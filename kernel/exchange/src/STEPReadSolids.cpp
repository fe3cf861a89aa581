/*
 * Turns STEP solid entities into CBRepSimpleSolid objects. A plain solid hands out the one its
 * closed shell holds, while a solid with voids gathers the faces of its outer shell and of each
 * void shell into a solid of its own. Numbers parsed in the constructors become pointers in
 * ResolveReferences, and BuildSolid then needs the faces to have their trimmed surfaces already.
 */
#include "STEPReadSolids.h"

#include "CBRepNURBSTrimmedSurface.h"
#include "CBRepSimpleSolid.h"
#include "STEPReadParser.h"
#include "STEPReader.h"

CBRepSimpleSolid* CSTEPManifoldSolidBRep::Solid(const CSTEPData& data) const {
    const auto* shell = data.GetAs<CSTEPClosedShell>(m_outerNumber);
    return shell ? shell->Solid() : nullptr;
}

CSTEPOrientedClosedShell::CSTEPOrientedClosedShell(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    NextToken(text);  // the derived closed shell element
    ExpectComma(text);
    m_shellNumber = ParseReference(text);
    ExpectComma(text);
    m_orientation = ParseBoolean(text);
    SetValid(true);
}

void CSTEPOrientedClosedShell::ResolveReferences(CSTEPData& data) {
    m_shell = data.Resolve<CSTEPClosedShell>(*this, m_shellNumber);
    SetValid(m_shell != nullptr);
}

void CSTEPOrientedClosedShell::Build(CSTEPData&) {
    MarkValid(m_shell);
    SetValid(true);
}

namespace {

std::string voidListText(std::string text) {
    ParseString(text);
    ExpectComma(text);
    ParseReference(text);
    ExpectComma(text);
    return text;
}

// A face without a trimmed surface is left out; the others are cloned, so the faces keep their own
// surfaces.
void addShellFaces(CBRepSimpleSolid& solid, const CSTEPClosedShell& shell) {
    for (const CSTEPAdvancedFace* face : shell.m_faces)
        if (face->TrimmedSurface()) solid.AddNURBSSurface(face->TrimmedSurface()->Clone());
}

}  // namespace

CSTEPBrepWithVoids::CSTEPBrepWithVoids(int number, std::string typeName, std::string text)
    : CSTEPManifoldSolidBRep(number, typeName, text) {
    // The base took text by value, so it is still whole here and the name and outer shell must be
    // skipped again.
    std::string voids = voidListText(std::move(text));
    ParseReferenceList(voids, m_voidNumbers);
    SetValid(true);
}

CSTEPBrepWithVoids::~CSTEPBrepWithVoids() = default;

void CSTEPBrepWithVoids::ResolveReferences(CSTEPData& data) {
    m_voids.clear();
    // A void that doesn't resolve stays as null, which keeps m_voids in step with m_voidNumbers;
    // BuildSolid refuses it by number.
    for (int n : m_voidNumbers) m_voids.push_back(data.GetAs<CSTEPOrientedClosedShell>(n));
    SetValid(true);
}

void CSTEPBrepWithVoids::BuildSolid(CSTEPData& data) {
    // Cleared first and set last, so a refused void leaves no old or half-filled solid behind.
    m_solid.reset();
    const auto* outer = data.GetAs<CSTEPClosedShell>(m_outerNumber);
    if (!outer) Refuse("outer shell #" + std::to_string(m_outerNumber) + " is no closed shell the reader takes");
    auto solid = std::make_unique<CBRepSimpleSolid>();
    addShellFaces(*solid, *outer);
    for (std::size_t i = 0; i < m_voids.size(); ++i) {
        const CSTEPOrientedClosedShell* v = m_voids[i];
        if (!v || !v->m_shell || data.GetEntity(v->m_shell->Id()) != v->m_shell)
            Refuse("void #" + std::to_string(m_voidNumbers[i]) + " is no oriented closed shell the reader takes");
        // Must come before the void's faces are added; an orientation of false passes true.
        solid->StartVoid(!v->m_orientation);
        addShellFaces(*solid, *v->m_shell);
    }
    m_solid = std::move(solid);
}

CBRepSimpleSolid* CSTEPBrepWithVoids::Solid(const CSTEPData&) const { return m_solid.get(); }
