// The reader's passes after the faces are built: colours and assembly occurrences.
#include <cmath>

#include "CBRepSimpleSolid.h"

#include "STEPReadGeometry.h"
#include "STEPReadParser.h"
#include "STEPReadProduct.h"
#include "STEPReadTopology.h"
#include "STEPReader.h"

namespace {

template <class T>
T* firstAs(const CSTEPData& data, const std::vector<int>& numbers) {
    return numbers.empty() ? nullptr : data.GetAs<T>(numbers.front());
}

bool colourOf(const CSTEPData& data, const CSTEPStyledItem& item, double rgb[3]) {
    const auto* psa = firstAs<CSTEPPresentationStyleAssignment>(data, item.m_styles);
    const auto* usage = psa ? firstAs<CSTEPSurfaceStyleUsage>(data, psa->m_styles) : nullptr;
    const auto* side = usage ? data.GetAs<CSTEPSurfaceSideStyle>(usage->m_style) : nullptr;
    const auto* fill = side ? firstAs<CSTEPSurfaceStyleFillArea>(data, side->m_styles) : nullptr;
    const auto* area = fill ? data.GetAs<CSTEPFillAreaStyle>(fill->m_fillArea) : nullptr;
    const auto* colour = area ? firstAs<CSTEPFillAreaStyleColour>(data, area->m_fillStyles) : nullptr;
    if (!colour) return false;
    if (const auto* c = data.GetAs<CSTEPColourRGB>(colour->m_fillColour)) {
        rgb[0] = c->m_red, rgb[1] = c->m_green, rgb[2] = c->m_blue;
        return true;
    }
    if (const auto* c = data.GetAs<CSTEPDraughtingPreDefColour>(colour->m_fillColour)) {
        rgb[0] = c->m_red, rgb[1] = c->m_green, rgb[2] = c->m_blue;
        return true;
    }
    return false;
}

// The placement as a matrix: its axes as columns, its location as translation.
CMat4 placementMatrix(const CSTEPAxis2Placement3D& p) {
    CBRepPoint x, y, z;
    p.PlacingFrame(x, y, z);
    const CBRepPoint L = p.Location();
    CMat4 m;
    m.identity();
    const CBRepPoint* axes[3] = {&x, &y, &z};
    for (int c = 0; c < 3; ++c) {
        m.M(0, c) = axes[c]->X();
        m.M(1, c) = axes[c]->Y();
        m.M(2, c) = axes[c]->Z();
    }
    m.M(0, 3) = L.X();
    m.M(1, 3) = L.Y();
    m.M(2, 3) = L.Z();
    return m;
}

// The shell of the first manifold solid among the representation's items.
CSTEPClosedShell* shellOf(const CSTEPData& data, const CSTEPShapeRepresentation& rep) {
    for (int item : rep.m_items)
        if (const auto* msb = data.GetAs<CSTEPManifoldSolidBRep>(item))
            return data.GetAs<CSTEPClosedShell>(msb->m_outerNumber);
    return nullptr;
}

}  // namespace

void CSTEPData::colourPass() {
    for (const auto& [n, e] : m_table) {
        const auto* item = dynamic_cast<CSTEPStyledItem*>(e);
        if (!item) continue;
        const auto* msb = GetAs<CSTEPManifoldSolidBRep>(item->m_item);
        auto* shell = msb ? GetAs<CSTEPClosedShell>(msb->m_outerNumber) : nullptr;
        double c[3];
        if (!shell || !colourOf(*this, *item, c)) continue;
        auto style = std::make_unique<CStyleSurface>("");
        style->m_used = true;
        style->FrontAmbient(c[0] / 4, c[1] / 4, c[2] / 4, 1.0);
        style->BackAmbient(c[0] / 4, c[1] / 4, c[2] / 4, 1.0);
        style->FrontDiffuse(c[0], c[1], c[2], 1.0);
        style->BackDiffuse(c[0], c[1], c[2], 1.0);
        style->FrontEmission(c[0] / 4, c[1] / 4, c[2] / 4, 1.0);
        style->BackEmission(c[0] / 4, c[1] / 4, c[2] / 4, 1.0);
        shell->m_style = style.get();
        if (shell->Solid()) shell->Solid()->SetStyle(style.get());
        m_styles.push_back(std::move(style));
    }
}

void CSTEPData::assemblyPass() {
    bool occurrences = false;
    for (const auto& [n, e] : m_table) {
        const auto* nauo = dynamic_cast<CSTEPNextAssemblyUsageOcc*>(e);
        if (!nauo) continue;
        occurrences = true;
        const auto* pds =
            dynamic_cast<CSTEPProductDefinitionShape*>(FindEntity("PRODUCT_DEFINITION_SHAPE", nauo->Id()));
        const auto* cdsr = pds ? dynamic_cast<CSTEPContextDepShapeRepr*>(
                                     FindEntity("CONTEXT_DEPENDENT_SHAPE_REPRESENTATION", pds->Id()))
                               : nullptr;
        const auto* rel = cdsr ? GetAs<CSTEPReprRelWithTrans>(cdsr->m_relation) : nullptr;
        const auto* rep = rel ? GetAs<CSTEPShapeRepresentation>(rel->m_rep1) : nullptr;
        if (!rep) continue;
        CSTEPClosedShell* shell = nullptr;
        if (const auto* srr =
                dynamic_cast<CSTEPShapeReprRel*>(FindEntity("SHAPE_REPRESENTATION_RELATIONSHIP", rep->Id()))) {
            const int k = srr->m_rep1 == rep->Id() ? srr->m_rep2 : srr->m_rep1;
            if (const auto* brep = GetAs<CSTEPAdvancedBRepShapeRepr>(k)) shell = shellOf(*this, *brep);
        } else if (dynamic_cast<const CSTEPAdvancedBRepShapeRepr*>(rep)) {
            shell = shellOf(*this, *rep);
        }
        const auto* idt = GetAs<CSTEPItemDefinedTransformation>(rel->m_transformation);
        const auto* p1 = idt ? GetAs<CSTEPAxis2Placement3D>(idt->m_item1) : nullptr;
        const auto* p2 = idt ? GetAs<CSTEPAxis2Placement3D>(idt->m_item2) : nullptr;
        if (!shell || !p1 || !p2) continue;
        // The item-defined transformation maps the first placement onto the second.
        m_deliveries.push_back({shell, Multiply(placementMatrix(*p2), placementMatrix(*p1).inverse())});
    }
    if (!occurrences) deliverEverySolid();
    for (const STEPDelivery& d : m_deliveries) {
        if (!d.shell->Solid()) continue;
        auto solid = std::make_unique<CBRepSimpleSolid>(*d.shell->Solid());
        solid->Transform(d.transform);
        m_solids.push_back(std::move(solid));
    }
}

void CSTEPData::deliverEverySolid() {
    CMat4 identity;
    identity.identity();
    for (const auto& [n, e] : m_table)
        if (const auto* msb = dynamic_cast<CSTEPManifoldSolidBRep*>(e))
            if (auto* shell = GetAs<CSTEPClosedShell>(msb->m_outerNumber)) m_deliveries.push_back({shell, identity});
}
