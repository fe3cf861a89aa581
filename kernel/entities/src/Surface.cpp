#include "Surface.h"

#include <GL/gl.h>

namespace {

std::unique_ptr<Contur> cloneContur(const BasisPrimitiv* entity) {
    const auto* contur = dynamic_cast<const Contur*>(entity);
    return contur ? std::unique_ptr<Contur>(static_cast<Contur*>(contur->clone())) : nullptr;
}

}  // namespace

Surface::Surface(BasisPrimitiv* outer, const std::vector<BasisPrimitiv*>& inner, int cadFlag, int id, int styleNumber)
    : BasisPrimitiv(0, 0, 0, cadFlag, id, styleNumber), m_outer(cloneContur(outer)) {
    setType(TYPE_SURFACE);
    for (const BasisPrimitiv* entity : inner)
        if (auto c = cloneContur(entity)) m_inner.push_back(std::move(c));
}

Surface::Surface(const Surface& other) : BasisPrimitiv(other), m_outer(cloneContur(other.m_outer.get())) {
    for (const auto& c : other.m_inner) m_inner.push_back(cloneContur(c.get()));
}

Surface::~Surface() = default;

void Surface::SetContourStyle(CStyleSurface* style) {
    if (m_outer) m_outer->SetStyle(style);
    for (auto& c : m_inner) c->SetStyle(style);
}

void Surface::DrawDaten() {
    PushPickNames();
    BasisPrimitiv::DrawDaten();
    glPushMatrix();
    glMultMatrixd(PlacementArray());
    if (m_outer) m_outer->DrawDaten();
    for (auto& c : m_inner) c->DrawDaten();
    glPopMatrix();
    PopPickNames();
}
