// Loads the OpenGL material of an entity: the selection style when it is selected, else its own
// surface style when it has one; otherwise the material stays as it is.
#pragma once

class CStyleSurface;

namespace mriso {
void applyEntityMaterial(bool selected, CStyleSurface* style);
}
