/*
 * Holds a face as one outer contour and a list of inner ones, all private clones of the entities
 * passed in. Contours stay in local coordinates: DrawDaten applies the placement through the GL
 * matrix, while Placed returns a copy with it worked into the contours.
 */
#include "Surface.h"

#include <GL/gl.h>

#include "CMat4.h"

namespace {

// Null, or an entity that is not a Contur, gives null, so the constructor skips such inner entries
// and may leave m_outer empty.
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

std::unique_ptr<Surface> Surface::Placed() const {
    std::unique_ptr<Surface> copy(new Surface(*this));
    const double* p = PlacementArray();
    bool moved = false;
    // Indices 0, 5, 10 and 15 are the diagonal, so this is an exact comparison with the identity
    // matrix.
    for (int i = 0; i < 16; ++i) moved = moved || p[i] != (i % 5 == 0 ? 1.0 : 0.0);
    if (!moved) return copy;  // as made: the contours stay bit for bit
    const CMat4 placement(p);
    auto place = [&](Contur& c) {
        c.Transform(placement);
        c.ComputeBounds();
    };
    if (copy->m_outer) place(*copy->m_outer);
    for (auto& c : copy->m_inner) place(*c);
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The contours now contain the placement; leaving it set would apply it a second time when the
    // copy is drawn.
    copy->SetPlacement(identity);
    return copy;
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
