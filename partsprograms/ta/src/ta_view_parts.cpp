// Small pieces that several TA views draw alike.
#include "ta_view_parts.h"
#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::ta {

void gatheredAndMirrored(const std::vector<int32_t>& elements, int32_t axis) {
    if (!elements.empty()) draw2d::mirror(draw2d::gather(elements), axis);
}

int32_t tangentFrom(int32_t from, int32_t circle) {
    int32_t mode = draw2d::kConstruction;
    return LINPTC(&from, &circle, &mode);
}

int32_t endOf(int32_t entity) {
    int32_t mode = draw2d::kConstruction;
    return PNTEEN(&entity, &mode);
}

}  // namespace tivrend::ta
