// An off-screen picture of the kernel facade's model, drawn by the facade itself (solids in their
// surface styles, CSG trees through its CSG display, BOM points left out), lit, seen from the front,
// above and the right, fitted into the image.
#pragma once
#include <filesystem>
#include <string>

class CMRISO13584;

namespace partrun {

// Writes the picture as PNG, the solids drawn with the given surface model (1 exact NURBS faces, 0
// planar faces); false with a message when no off-screen context can be made or the file cannot be
// written. The facade's own surface model is left as it was.
bool drawModelPng(CMRISO13584& engine, int surfaceModel, const std::filesystem::path& png, std::string* error);

}  // namespace partrun
