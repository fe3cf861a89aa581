// The 3D view's picture with OpenGL in the current rendering context (the window's, or an
// off-screen one for printing and tests): viewport, background with its gradient, projection,
// lights and materials, the kernel's drawing of all parts (or the bounding cube while a drag
// turns the image-based display), and the axis triad.
#pragma once
#include "meru/viewer/view3d.h"

namespace meru::viewer {

void ApplyLight(const CGLLight& light, const CMat4& viewRotation);
void ApplyLightModel(const CGLLightModel& model);
void ApplyMaterial(const CGLMaterial& material);

void PreDrawScene(View3DCore& view, bool printing, int width, int height);
void DrawScene(View3DCore& view, bool printing);
void DrawBoundingCube(double red, double green, double blue);
void DrawAxes(const View3DCore& view);

// PreDrawScene and DrawScene over the view's window size.
void RenderView3D(View3DCore& view);

}  // namespace meru::viewer
