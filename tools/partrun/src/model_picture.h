// An off-screen picture of the kernel facade's model, drawn by the facade itself (solids in their
// surface styles, CSG trees through its CSG display), lit, seen from the front, above and the
// right, fitted into the image.
#pragma once
#include <filesystem>
#include <string>

class CMRISO13584;

namespace partrun {

// Writes the picture as PNG; false with a message when no off-screen context can be made or the
// file cannot be written.
bool drawModelPng(CMRISO13584& engine, const std::filesystem::path& png, std::string* error);

}  // namespace partrun
