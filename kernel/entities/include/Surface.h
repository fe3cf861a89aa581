// A planar area: an outer contour and the inner contours (holes) inside it, in the order given.
// The surface owns private copies of its contours; transforms change its placement, which the
// drawing applies, and leave the contours where they are. The sweeps take the surface where it is
// drawn (`Placed`).
#pragma once
#include <memory>
#include <vector>

#include "BasisPrimitiv.h"
#include "Contur.h"

class MRISO_API Surface : public BasisPrimitiv {
public:
    // Keeps clones of the given contours; an outer entity that is not a Contur leaves the surface
    // without an outer contour, and inner entities that are not Conturs are skipped.
    Surface(BasisPrimitiv* outer, const std::vector<BasisPrimitiv*>& inner, int cadFlag, int id, int styleNumber);
    Surface(const Surface& other);
    Surface& operator=(const Surface&) = delete;
    ~Surface() override;

    BasisPrimitiv* clone() const override { return new Surface(*this); }
    void DrawDaten() override;
    void SetContourStyle(CStyleSurface* style);
    // A copy whose contours lie where the surface is drawn: the placement applied to them, the
    // copy's own placement the identity.
    std::unique_ptr<Surface> Placed() const;

    Contur* OuterContour() const { return m_outer.get(); }
    int InnerContourCount() const { return static_cast<int>(m_inner.size()); }
    Contur* InnerContour(int index) const { return m_inner[static_cast<size_t>(index)].get(); }

private:
    std::unique_ptr<Contur> m_outer;
    std::vector<std::unique_ptr<Contur>> m_inner;
};
