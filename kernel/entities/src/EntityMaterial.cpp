/*
 * Selection material wins over the entity's own; unselected with a null style sets nothing.
 */
#include "EntityMaterial.h"

#include "CStyleSurface.h"

namespace mriso {

void applyEntityMaterial(bool selected, CStyleSurface* style) {
    if (selected)
        selectionStyle().SetGLMaterial();
    else if (style)
        style->SetGLMaterial();
}

}  // namespace mriso
