// The screen as the X server holds it, read through a connection of its own (the toolkit's
// screen context may hand back an older copy).
#pragma once
#include <cstdint>
#include <vector>

namespace meru::viewer::gui {

// RGB rows of the rectangle of the default screen; false when the display cannot be read.
bool CaptureScreen(int x, int y, int width, int height, std::vector<uint8_t>& rgb);

}  // namespace meru::viewer::gui
