// Writes an RGBA buffer (rows top first) as PNG with libpng.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace meru::png {

bool write(const std::filesystem::path& file, int width, int height, const uint8_t* rgba, std::string* error = nullptr);
// Reads a PNG back as RGBA (tests).
bool read(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgba,
          std::string* error = nullptr);

}  // namespace meru::png
