// The viewer's bitmap resources, drawn by the program itself and handed out as Windows bitmap
// file images: the toolbar images 178 (normal) and 179 (disabled), 16 x 15 pixels each in the
// order of the toolbar's buttons on pure green, and the About box's picture 130.
#pragma once
#include <cstdint>
#include <vector>

namespace meru::viewer {

// The file image of the bitmap resource; empty for a number that is no bitmap.
std::vector<uint8_t> BitmapResource(int id);

// A bitmap file image of 24-bit pixels (RGB triples, rows top first), or of 8-bit indices into
// the palette (RGB triples) when one is given.
std::vector<uint8_t> EncodeBitmapFile(int width, int height, const std::vector<uint8_t>& pixels,
                                      const std::vector<uint8_t>& paletteRgb = {});

}  // namespace meru::viewer
