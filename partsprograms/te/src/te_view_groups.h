// The last touches that several TE views give their groups.
#pragma once
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "tessaron/entrypoints.h"

namespace tivrend::te {

// The outline group becomes the silhouette; both groups are fixed with their members.
inline void finish(int32_t outline, int32_t inner) {
    draw2d::silhouette(outline);
    int32_t groups[2] = {outline, inner}, two = 2;
    FIXENT(&two, groups);
}

// Visible edges drawn in width 2 and font 1.
inline void emphasise(const std::vector<int32_t>& ids) { draw2d::restyle(ids, 2, 1); }

}  // namespace tivrend::te
