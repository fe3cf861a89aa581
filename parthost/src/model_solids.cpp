// Whether the model holds a solid (or a BOM point): the CAD databases of its parts, their groups
// included, or the solid a part was given by a STEP import.
#include <cstddef>

#include "BasisPrimitiv.h"
#include "CMRISO13584.h"
#include "InfoPoints.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "TDB.h"
#include "meru/parthost/kernel_port.h"

namespace meru::parthost::kernel {
namespace {

bool groupHolds(const ObjectGroup& g, bool bomPoints) {
    for (int i = 0; i < g.entityCount(); ++i) {
        const BasisPrimitiv* e = g.entityAt(i);
        if (e->Type() >= TYPE_SOLID && e->Type() != TYPE_EMPTY_SOLID) return true;
        if (bomPoints && dynamic_cast<const BOMPoint*>(e)) return true;
    }
    for (int i = 0; i < g.groupCount(); ++i)
        if (groupHolds(*g.groupAt(i), bomPoints)) return true;
    return false;
}

bool partsHold(const CMRISO13584& k, std::size_t firstPart, bool bomPoints) {
    for (std::size_t i = firstPart; i < k.m_parts.size(); ++i) {
        const auto& part = k.m_parts[i];
        if (part->m_importedSolid) return true;
        if (part->m_cad && part->m_cad->rootGroup() && groupHolds(*part->m_cad->rootGroup(), bomPoints)) return true;
    }
    return false;
}

}  // namespace

bool holdsSolids(const CMRISO13584& k) { return partsHold(k, 0, false); }

bool holdsSolidOrBomPoint(const CMRISO13584& k, std::size_t firstPart) { return partsHold(k, firstPart, true); }

}  // namespace meru::parthost::kernel
