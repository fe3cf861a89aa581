// A part's list of surface styles: "solid_surface", then one style per named colour of the colour
// table in its order ("solid_surface_" and the colour's name in lower case), then the styles added
// to the part. A colour's style is made when it is first asked for, by name or by place: a new
// part holds all 443 without the memory of 442 styles nobody uses (a group of thousands of parts
// makes a part for each). A style not yet made is unused and has no STEP id, as a new one.
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "CStyleSurface.h"
#include "MRISOExport.h"

namespace mriso {

class MRISO_API SurfaceStyles {
public:
    // "solid_surface" with the defaults of a named style, marked used.
    SurfaceStyles();
    ~SurfaceStyles();
    SurfaceStyles(const SurfaceStyles&) = delete;
    SurfaceStyles& operator=(const SurfaceStyles&) = delete;

    size_t size() const;
    // The style at place i of the list (i < size()).
    const std::unique_ptr<CStyleSurface>& operator[](size_t i) const;
    // Appends a style; the list owns it.
    void push_back(std::unique_ptr<CStyleSurface> style);
    // The first style whose name equals the given one ignoring case, or null.
    CStyleSurface* find(const char* name) const;

    // Calls f with each style made so far, in the list's order: the others are unused and have no
    // STEP id, as they would be if they had been made.
    template <typename F>
    void forEachMade(F&& f) const {
        f(*m_standard);
        for (const auto& [row, style] : m_colours) f(*style);
        for (const auto& style : m_added) f(*style);
    }

private:
    const std::unique_ptr<CStyleSurface>& colour(int row) const;

    std::unique_ptr<CStyleSurface> m_standard;
    mutable std::map<int, std::unique_ptr<CStyleSurface>> m_colours;  // by colour index
    std::vector<std::unique_ptr<CStyleSurface>> m_added;
};

}  // namespace mriso
