/*
 * Saves GL state, then sets unlit curve colours; the caller must balance it with glPopAttrib.
 */
#include "EntityDrawing.h"

#include <GL/gl.h>

namespace mriso {

void beginCurveAttributes(bool selected) {
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LIGHTING_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    if (selected)
        glColor3d(1, 1, 0);
    else
        glColor3d(0.6, 0.7, 0.8);
}

}  // namespace mriso
