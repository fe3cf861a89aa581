// Whether the model holds a solid: the CAD databases of every part, their groups included, or the
// solid a part was given by a STEP import.
#include "BasisPrimitiv.h"
#include "CMRISO13584.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "TDB.h"
#include "meru/viewer/kernel_port.h"

namespace meru::viewer::kernel {
namespace {

bool groupHoldsSolids(const ObjectGroup& g) {
    for (int i = 0; i < g.entityCount(); ++i) {
        const int type = g.entityAt(i)->Type();
        if (type >= TYPE_SOLID && type != TYPE_EMPTY_SOLID) return true;
    }
    for (int i = 0; i < g.groupCount(); ++i)
        if (groupHoldsSolids(*g.groupAt(i))) return true;
    return false;
}

}  // namespace

bool holdsSolids(const CMRISO13584& k) {
    for (const auto& part : k.m_parts) {
        if (part->m_importedSolid) return true;
        if (part->m_cad && part->m_cad->rootGroup() && groupHoldsSolids(*part->m_cad->rootGroup())) return true;
    }
    return false;
}

}  // namespace meru::viewer::kernel
