/*
 * Reads an uncompressed BMP image from memory and converts it to plain RGB bytes. Load checks the
 * headers and sizes before it stores anything, so a failed load leaves the object empty; ToRgb
 * relies on those checks and reads the pixels without further bounds tests.
 */
#include "meru/viewer/dib.h"

#include <cstring>

#include "meru/viewer/bitmap_resources.h"

namespace meru::viewer {
namespace {

constexpr uint16_t kBitmapSignature = 19778;  // "BM"
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr uint32_t kRgb = 0;
// Keeps the sizes small: at 32 bits, 131068 bytes a row times 32767 rows still fits in 32 bits.
constexpr int kMaxSide = 32767;

uint32_t u32(std::span<const uint8_t> d, size_t at) {
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24;
}
uint16_t u16(std::span<const uint8_t> d, size_t at) { return uint16_t(d[at] | d[at + 1] << 8); }

}  // namespace

void CDib::Empty() { *this = CDib(); }

bool CDib::LoadResource(int id) {
    std::vector<uint8_t> data = BitmapResource(id);
    return Load(data);
}

bool CDib::Load(std::span<const uint8_t> d) {
    Empty();
    if (d.size() < kFileHeaderSize + kInfoHeaderSize || u16(d, 0) != kBitmapSignature) return false;
    const uint32_t bitsOffset = u32(d, 10);
    const size_t h = kFileHeaderSize;
    const uint32_t headerSize = u32(d, h);
    const int32_t width = static_cast<int32_t>(u32(d, h + 4));
    const int32_t height = static_cast<int32_t>(u32(d, h + 8));
    const int bitCount = u16(d, h + 14);
    const uint32_t compression = u32(d, h + 16);
    const uint32_t sizeImage = u32(d, h + 20);
    const uint32_t used = u32(d, h + 32);
    if (headerSize < kInfoHeaderSize || compression != kRgb) return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return false;
    // A negative height means that the rows are stored from the top down. The lower limit also
    // makes negating it further down free of overflow.
    if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) return false;

    // A count of 0 stands for a full table up to 8 bits, such as 16 colours at 4 bits, and for no
    // table above that.
    size_t tableSize = used != 0 ? used : bitCount <= 8 ? (size_t(1) << bitCount) : 0;
    if (tableSize > 256) return false;
    const size_t tableAt = h + headerSize;
    if (tableAt + tableSize * 4 > d.size()) return false;
    const size_t rows = static_cast<size_t>(height < 0 ? -height : height);
    // Rows are padded to whole groups of four bytes: 5 pixels at 24 bits are 120 bits, which gives
    // 16 bytes.
    const size_t rowSize = (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
    const size_t imageSize = sizeImage != 0 ? sizeImage : rowSize * rows;
    // A stated image size may exceed what the rows need but not fall below it. The offset is
    // compared first so that the subtraction cannot wrap.
    if (imageSize < rowSize * rows || bitsOffset > d.size() || d.size() - bitsOffset < imageSize) return false;

    for (size_t i = 0; i < tableSize; ++i) {
        const size_t at = tableAt + 4 * i;
        // The file stores blue, green, red and a fourth byte that is ignored.
        colours_.push_back(PaletteEntry{d[at + 2], d[at + 1], d[at], 0});
    }
    palette_ = colours_;
    width_ = width;
    height_ = static_cast<int>(rows);
    topDown_ = height < 0;
    bitCount_ = bitCount;
    rowSize_ = rowSize;
    imageSize_ = imageSize;
    bits_.assign(d.begin() + bitsOffset, d.begin() + bitsOffset + imageSize);
    return true;
}

// Gives three bytes per pixel, top row first and without padding; an empty image gives an empty
// result.
std::vector<uint8_t> CDib::ToRgb() const {
    std::vector<uint8_t> out;
    if (IsEmpty()) return out;
    out.reserve(size_t(width_) * height_ * 3);
    auto colour = [&](unsigned index) {
        // A table may be shorter than the pixel values allow, so an index past its end gets a
        // default entry.
        PaletteEntry e = index < colours_.size() ? colours_[index] : PaletteEntry{};
        out.insert(out.end(), {e.red, e.green, e.blue});
    };
    for (int y = 0; y < height_; ++y) {
        // For bottom-up storage the first output row is the last stored one: with height 10, y = 0
        // reads row 9.
        const size_t row = topDown_ ? y : height_ - 1 - y;
        const uint8_t* p = bits_.data() + row * rowSize_;
        for (int x = 0; x < width_; ++x) {
            switch (bitCount_) {
            // The leftmost pixel sits in the highest bit, and in the 4-bit case in the upper half
            // of the byte.
            case 1: colour((p[x / 8] >> (7 - x % 8)) & 1); break;
            case 4: colour((p[x / 2] >> (x % 2 ? 0 : 4)) & 15); break;
            case 8: colour(p[x]); break;
            case 16: {
                const unsigned v = p[2 * x] | p[2 * x + 1] << 8;  // 5-5-5
                // Scales 0 to 31 up to 0 to 255: 31 gives 255 and 16 gives 131.
                out.insert(out.end(), {uint8_t((v >> 10 & 31) * 255 / 31), uint8_t((v >> 5 & 31) * 255 / 31),
                                       uint8_t((v & 31) * 255 / 31)});
                break;
            }
            default: {
                const uint8_t* q = p + size_t(x) * (bitCount_ / 8);
                // Covers 24 and 32 bits, both stored as blue, green, red; a fourth byte is
                // skipped.
                out.insert(out.end(), {q[2], q[1], q[0]});
            }
            }
        }
    }
    return out;
}

}  // namespace meru::viewer
