// The reader's colour pass: the colours of styled solids.
#include <cmath>

#include "CBRepSimpleSolid.h"

#include "STEPEntityCast.h"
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

}  // namespace

void CSTEPData::colourPass() {
    for (const auto& [n, e] : m_table) {
        const auto* item = STEPEntityAs<CSTEPStyledItem>(e);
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
        if (CBRepSimpleSolid* solid = msb->Solid(*this)) solid->SetStyle(style.get());
        m_styles.push_back(std::move(style));
    }
}
