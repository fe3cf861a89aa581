// CDib: a device-independent bitmap read from a Windows bitmap file image (the viewer's bitmap
// resources, see bitmap_resources.h): header, colour table, palette and image bits. The front end
// draws it from the top-down RGB pixels that ToRgb() gives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace meru::viewer {

struct PaletteEntry {
    uint8_t red = 0, green = 0, blue = 0, flags = 0;
    bool operator==(const PaletteEntry&) const = default;
};

class CDib {
public:
    // Loads a bitmap file image; false (and the bitmap stays empty) when it does not begin with
    // the bitmap signature or its header, colour table or bits do not fit the data.
    bool Load(std::span<const uint8_t> data);
    // Loads the viewer's bitmap resource of that number.
    bool LoadResource(int id);
    void Empty();

    bool IsEmpty() const { return bits_.empty(); }
    // Size in pixels; 0 x 0 when empty.
    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitCount() const { return bitCount_; }
    // Entries of the colour table: the used-colour count, else 2, 16 or 256 for 1, 4 or 8 bits
    // per pixel, else 0.
    int ColourTableSize() const { return static_cast<int>(colours_.size()); }
    // The image size in bytes: the header's, else whole 32-bit words per row times the height.
    size_t ImageSize() const { return imageSize_; }
    // The palette made from the colour table (version 0x300); empty without a colour table.
    const std::vector<PaletteEntry>& Palette() const { return palette_; }
    // The pixels as RGB triples, rows top first (empty when the bitmap is).
    std::vector<uint8_t> ToRgb() const;

private:
    int width_ = 0, height_ = 0, bitCount_ = 0;
    bool topDown_ = false;
    size_t imageSize_ = 0;
    size_t rowSize_ = 0;
    std::vector<PaletteEntry> colours_;  // from the table's blue-green-red order
    std::vector<PaletteEntry> palette_;
    std::vector<uint8_t> bits_;
};

}  // namespace meru::viewer
