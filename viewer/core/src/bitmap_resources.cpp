/*
 * Draws the toolbar strips and the About box's picture in code and returns them as complete BMP
 * files in memory. BitmapResource picks the picture by number. For a strip, toolbarImages looks up
 * each button's command in the icon table, replays its drawing steps on a small Raster and copies
 * the result into that button's slot. productBitmap plots palette indices instead of colours. Both
 * paths end in EncodeBitmapFile, which takes rows top first without padding. The icon table is
 * built once; the pictures are made anew on each call.
 */
#include "meru/viewer/bitmap_resources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "meru/viewer/frame_resources.h"

namespace meru::viewer {
namespace {

struct Colour {
    uint8_t r, g, b;
};
constexpr Colour kKey{0, 255, 0};  // shows the button face
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kGrey{128, 128, 128};
constexpr Colour kSilver{192, 192, 192};
constexpr Colour kNavy{0, 0, 128};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kRed{192, 0, 0};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kBrown{128, 64, 0};
constexpr Colour kTeal{0, 128, 128};

// A small RGB raster, rows top first.
class Raster {
public:
    Raster(int w, int h, Colour fill) : w_(w), h_(h), px_(size_t(w) * h * 3) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) set(x, y, fill);
    }
    void set(int x, int y, Colour c) {
        // Points outside are dropped, so the shapes below need no clipping of their own.
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        uint8_t* p = &px_[(size_t(y) * w_ + x) * 3];
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }
    Colour get(int x, int y) const {
        // No range check here, unlike set: x and y must lie inside the raster.
        const uint8_t* p = &px_[(size_t(y) * w_ + x) * 3];
        return {p[0], p[1], p[2]};
    }
    // Bresenham's algorithm with both ends drawn. From (0,0) to (2,1) it sets (0,0), (1,1) and
    // (2,1); equal ends give one pixel.
    void line(int x0, int y0, int x1, int y1, Colour c) {
        int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
        for (;;) {
            set(x0, y0, c);
            if (x0 == x1 && y0 == y1) return;
            // Taken once per step: the first branch changes err, and the second must still test
            // the old value.
            int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    // Both corners are included, so x from 8 to 9 is two pixels wide; a second corner before the
    // first fills nothing.
    void fill(int x0, int y0, int x1, int y1, Colour c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) set(x, y, c);
    }
    void rect(int x0, int y0, int x1, int y1, Colour c) {
        line(x0, y0, x1, y0, c), line(x1, y0, x1, y1, c), line(x1, y1, x0, y1, c), line(x0, y1, x0, y0, c);
    }
    void circle(int cx, int cy, int r, Colour c, bool filled) {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x) {
                int d = x * x + y * y;
                // Adding r widens the limit by about half a pixel. A disc of radius 1 takes d up
                // to 2, a 3 x 3 block; a ring of radius 5 takes d from 20 to 30; radius 0 is one
                // pixel either way.
                if (filled ? d <= r * r + r : (d <= r * r + r && d >= r * r - r)) set(cx + x, cy + y, c);
            }
    }
    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<uint8_t>& pixels() const { return px_; }

private:
    int w_, h_;
    std::vector<uint8_t> px_;
};

// One drawing step of a toolbar image, in the image's own 16 x 15 pixels.
struct Op {
    enum Kind { Line, Rect, Fill, Circle, Disc } kind;
    // Line, Rect and Fill run from (a, b) to (c, d), both included. Circle and Disc have their
    // centre at (a, b) and radius c; d is not read.
    int a, b, c, d;
    Colour colour;
};

// The steps run in order and later ones cover earlier ones, so fills stand before their outlines.
struct Icon {
    int command;
    std::vector<Op> ops;
};

// A cube of side 8 seen at an angle; the face to stress is filled.
std::vector<Op> cube(int face) {
    std::vector<Op> ops;
    if (face == 1) ops.push_back({Op::Fill, 2, 5, 10, 13, kTeal});    // front
    if (face == 2) ops.push_back({Op::Fill, 5, 2, 13, 4, kTeal});     // top
    if (face == 3) ops.push_back({Op::Fill, 11, 4, 13, 11, kTeal});   // right
    if (face == 4) ops.push_back({Op::Fill, 2, 13, 10, 14, kTeal});   // bottom
    // Row 13 is covered by the front outline afterwards; row 14 stays visible as a strip below the
    // cube.
    if (face == 5) ops.push_back({Op::Fill, 0, 5, 1, 13, kTeal});     // left
    if (face == 6) ops.push_back({Op::Fill, 6, 3, 12, 10, kSilver});  // back
    // The edges follow the face so that they stay on top of it; face 0 gives these edges alone.
    for (Op o :
         {Op{Op::Rect, 2, 5, 10, 13, kBlack}, Op{Op::Line, 2, 5, 5, 2, kBlack}, Op{Op::Line, 10, 5, 13, 2, kBlack},
          Op{Op::Line, 10, 13, 13, 10, kBlack}, Op{Op::Line, 5, 2, 13, 2, kBlack}, Op{Op::Line, 13, 2, 13, 10, kBlack}})
        ops.push_back(o);
    return ops;
}

// A magnifier; sign 1 plus, -1 minus, 0 a frame inside.
std::vector<Op> magnifier(int sign) {
    std::vector<Op> ops{{Op::Disc, 6, 6, 5, 0, kWhite},
                        {Op::Circle, 6, 6, 5, 0, kBlack},
                        {Op::Line, 10, 10, 14, 14, kBrown},
                        {Op::Line, 11, 10, 15, 14, kBrown}};
    if (sign != 0) ops.push_back({Op::Line, 4, 6, 8, 6, kNavy});
    // Plus is the bar of the minus with an upright one added, so a positive sign passes both
    // tests.
    if (sign > 0) ops.push_back({Op::Line, 6, 4, 6, 8, kNavy});
    if (sign == 0) ops.push_back({Op::Rect, 4, 4, 8, 8, kNavy});
    return ops;
}

const std::vector<Icon>& Icons() {
    // Static, because toolbarImages compares iterators from separate Icons() calls, which must
    // belong to one vector. Steps in kKey rub out earlier ones, as for the gap in the
    // ResetRotation circle.
    static const std::vector<Icon> icons{
        {cmd::AppExit,
         {{Op::Fill, 2, 1, 9, 13, kBrown},
          {Op::Rect, 2, 1, 9, 13, kBlack},
          {Op::Disc, 7, 7, 0, 0, kYellow},
          {Op::Line, 9, 7, 15, 7, kRed},
          {Op::Line, 12, 4, 15, 7, kRed},
          {Op::Line, 12, 10, 15, 7, kRed}}},
        {cmd::FileSave,
         {{Op::Fill, 1, 1, 14, 14, kNavy},
          {Op::Fill, 3, 1, 12, 6, kWhite},
          {Op::Fill, 4, 9, 11, 14, kSilver},
          {Op::Fill, 8, 10, 9, 13, kNavy}}},
        {cmd::EditCopy,
         {{Op::Fill, 1, 1, 8, 12, kWhite},
          {Op::Rect, 1, 1, 8, 12, kBlack},
          {Op::Line, 3, 4, 6, 4, kGrey},
          {Op::Line, 3, 7, 6, 7, kGrey},
          {Op::Line, 7, 9, 14, 9, kRed},
          {Op::Line, 11, 6, 14, 9, kRed},
          {Op::Line, 11, 12, 14, 9, kRed}}},
        {cmd::ZoomAll, magnifier(0)},
        {cmd::ZoomIn, magnifier(1)},
        {cmd::ZoomOut, magnifier(-1)},
        {cmd::ResetRotation,
         {{Op::Circle, 8, 7, 5, 0, kNavy},
          {Op::Fill, 8, 1, 14, 6, kKey},
          {Op::Line, 8, 2, 11, 0, kNavy},
          {Op::Line, 8, 2, 11, 4, kNavy}}},
        {cmd::MouseRotates,
         {{Op::Fill, 5, 5, 10, 13, kSilver},
          {Op::Rect, 5, 5, 10, 13, kBlack},
          {Op::Line, 5, 8, 10, 8, kBlack},
          {Op::Line, 2, 4, 7, 1, kNavy},
          {Op::Line, 8, 1, 13, 4, kNavy}}},
        {cmd::MouseShifts,
         {{Op::Fill, 5, 5, 10, 13, kSilver},
          {Op::Rect, 5, 5, 10, 13, kBlack},
          {Op::Line, 5, 8, 10, 8, kBlack},
          {Op::Line, 1, 2, 14, 2, kNavy},
          {Op::Line, 1, 2, 3, 0, kNavy},
          {Op::Line, 14, 2, 12, 0, kNavy}}},
        {cmd::Orthogonal,
         {{Op::Rect, 1, 4, 9, 12, kBlack},
          {Op::Rect, 5, 1, 13, 9, kGrey},
          {Op::Line, 1, 4, 5, 1, kBlack},
          {Op::Line, 9, 12, 13, 9, kBlack}}},
        {cmd::Perspective,
         {{Op::Rect, 1, 3, 11, 13, kBlack},
          {Op::Rect, 6, 5, 10, 9, kGrey},
          {Op::Line, 1, 3, 6, 5, kBlack},
          {Op::Line, 11, 13, 10, 9, kBlack}}},
        {cmd::Simplified, cube(0)},
        {cmd::Complete, cube(1)},
        {cmd::Precalculated,
         {{Op::Fill, 2, 5, 10, 13, kSilver},
          {Op::Line, 2, 9, 10, 9, kGrey},
          {Op::Line, 6, 5, 6, 13, kGrey},
          {Op::Rect, 2, 5, 10, 13, kBlack},
          {Op::Line, 2, 5, 5, 2, kBlack},
          {Op::Line, 10, 5, 13, 2, kBlack},
          {Op::Line, 10, 13, 13, 10, kBlack},
          {Op::Line, 5, 2, 13, 2, kBlack},
          {Op::Line, 13, 2, 13, 10, kBlack}}},
        {cmd::ViewIso, cube(0)},
        {cmd::ViewFront, cube(1)},
        {cmd::ViewTop, cube(2)},
        {cmd::ViewLeft, cube(5)},
        {cmd::ViewRight, cube(3)},
        {cmd::ViewBottom, cube(4)},
        {cmd::ViewBack, cube(6)},
        {cmd::WhiteBackground, {{Op::Fill, 1, 1, 14, 13, kWhite}, {Op::Rect, 1, 1, 14, 13, kBlack}}},
        {cmd::NumberComponents,
         {{Op::Disc, 3, 3, 1, 0, kNavy},
          {Op::Line, 6, 3, 14, 3, kBlack},
          {Op::Disc, 3, 7, 1, 0, kNavy},
          {Op::Line, 6, 7, 14, 7, kBlack},
          {Op::Disc, 3, 11, 1, 0, kNavy},
          {Op::Line, 6, 11, 14, 11, kBlack}}},
        {cmd::AppAbout,
         {{Op::Disc, 7, 7, 6, 0, kBlue}, {Op::Fill, 7, 6, 8, 11, kWhite}, {Op::Fill, 7, 3, 8, 4, kWhite}}},
        {cmd::ContextHelp,
         {{Op::Line, 1, 1, 1, 11, kBlack},
          {Op::Line, 1, 1, 8, 8, kBlack},
          {Op::Line, 1, 11, 4, 8, kBlack},
          {Op::Line, 4, 8, 8, 8, kBlack},
          {Op::Circle, 12, 5, 2, 0, kBlue},
          {Op::Fill, 10, 5, 11, 7, kKey},
          {Op::Line, 12, 8, 12, 10, kBlue},
          {Op::Disc, 12, 13, 0, 0, kBlue}}},
    };
    return icons;
}

// x0 shifts a step sideways only; for circles c is a radius and therefore is not shifted.
void drawOp(Raster& r, int x0, const Op& o) {
    switch (o.kind) {
    case Op::Line: r.line(x0 + o.a, o.b, x0 + o.c, o.d, o.colour); break;
    case Op::Rect: r.rect(x0 + o.a, o.b, x0 + o.c, o.d, o.colour); break;
    case Op::Fill: r.fill(x0 + o.a, o.b, x0 + o.c, o.d, o.colour); break;
    case Op::Circle: r.circle(x0 + o.a, o.b, o.c, o.colour, false); break;
    case Op::Disc: r.circle(x0 + o.a, o.b, o.c, o.colour, true); break;
    }
}

// One image per toolbar button, in the toolbar's order.
Raster toolbarImages(bool disabled) {
    std::vector<int> buttons;
    // Entries of 0 get no image, so slots count buttons only: 5, 0, 7 would fill slots 0 and 1.
    for (int c : MainToolbar())
        if (c != 0) buttons.push_back(c);
    Raster r(kToolbarImageWidth * static_cast<int>(buttons.size()), kToolbarImageHeight, kKey);
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto icon =
            std::find_if(Icons().begin(), Icons().end(), [&](const Icon& ic) { return ic.command == buttons[i]; });
        // A command without an icon leaves its slot in kKey, so the images after it keep their
        // places.
        if (icon == Icons().end()) continue;
        // Drawing on a raster of its own clips each step to one image; nothing can spill into the
        // neighbouring slot.
        Raster one(kToolbarImageWidth, kToolbarImageHeight, kKey);
        for (const Op& o : icon->ops) drawOp(one, 0, o);
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                Colour c = one.get(x, y);
                bool key = c.r == kKey.r && c.g == kKey.g && c.b == kKey.b;
                // Key pixels must be left out, as their average of 85 would turn them grey. Silver
                // (192) and yellow (170) become grey, white stays white.
                if (disabled && !key) c = (c.r + c.g + c.b) / 3 < 200 ? kGrey : kWhite;
                r.set(int(i) * kToolbarImageWidth + x, y, c);
            }
    }
    return r;
}

// The About box's picture: a part drawing on the drawing view's blue, as 8-bit colours.
std::vector<uint8_t> productBitmap() {
    // RGB triples by index: 0 is the background the raster starts with, 1 the white edges, 2 the
    // yellow ring at the hub, 4 the pale body.
    const std::vector<uint8_t> palette{71, 128, 190, 255, 255, 255, 255, 255, 0, 0, 0, 0, 200, 220, 240};
    const int w = 160, h = 100;
    Raster r(w, h, Colour{0, 0, 0});  // indices kept in the red channel
    auto plot = [&](int x, int y, uint8_t index) { r.set(x, y, Colour{index, 0, 0}); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = x - 80, dy = y - 50, d = std::sqrt(dx * dx + dy * dy);
            double a = std::atan2(dy, dx);
            // Twelve teeth: every 30 degrees hold 15 of tooth and 15 of gap. Adding 4 pi keeps the
            // operand of fmod positive without moving the pattern: -10 degrees becomes 710,
            // remainder 20, a gap.
            bool tooth = std::fmod(a + 4 * M_PI, M_PI / 6) < M_PI / 12;
            double outer = tooth ? 40 : 34;
            // Two pixels along the outer and inner rims are white, the ring between them pale.
            if (d <= outer && d >= 12) plot(x, y, d >= outer - 2 || d <= 14 ? 1 : 4);
            if (d < 12 && d > 10) plot(x, y, 2);
        }
    for (int x = 0; x < w; ++x) plot(x, 92, 1);
    std::vector<uint8_t> indices;
    // Three bytes a pixel, of which only the first, red, carries the index.
    for (size_t i = 0; i < r.pixels().size(); i += 3) indices.push_back(r.pixels()[i]);
    return EncodeBitmapFile(w, h, indices, palette);
}

// Low byte first whatever the host's byte order, as BMP files require; higher bits of x are
// dropped.
void put16(std::vector<uint8_t>& v, uint32_t x) { v.insert(v.end(), {uint8_t(x), uint8_t(x >> 8)}); }
void put32(std::vector<uint8_t>& v, uint32_t x) {
    v.insert(v.end(), {uint8_t(x), uint8_t(x >> 8), uint8_t(x >> 16), uint8_t(x >> 24)});
}

}  // namespace

// An empty palette means three RGB bytes a pixel, otherwise one index byte. The pixel data must
// hold width x height such entries; its size is not checked.
std::vector<uint8_t> EncodeBitmapFile(int width, int height, const std::vector<uint8_t>& pixels,
                                      const std::vector<uint8_t>& paletteRgb) {
    const bool indexed = !paletteRgb.empty();
    const uint32_t bpp = indexed ? 8 : 24;
    const uint32_t colours = static_cast<uint32_t>(paletteRgb.size() / 3);
    // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits are 15 bytes, (120 + 31) /
    // 32 * 4 = 16.
    const uint32_t rowSize = (width * bpp + 31) / 32 * 4;
    // File header, info header and four bytes per palette colour; five colours put the pixels at
    // 74.
    const uint32_t offset = 14 + 40 + colours * 4;
    std::vector<uint8_t> f;
    // Written low byte first this gives the letters "BM", the mark of a BMP file.
    put16(f, 19778);
    put32(f, offset + rowSize * height);
    put32(f, 0);
    put32(f, offset);
    put32(f, 40);
    put32(f, width);
    put32(f, height);
    put16(f, 1);
    put16(f, bpp);
    put32(f, 0);
    put32(f, rowSize * height);
    put32(f, 2835), put32(f, 2835);
    put32(f, colours), put32(f, 0);
    // Palette entries are stored blue, green, red and a zero byte, as are the pixels below without
    // the zero.
    for (uint32_t i = 0; i < colours; ++i)
        f.insert(f.end(), {paletteRgb[3 * i + 2], paletteRgb[3 * i + 1], paletteRgb[3 * i], 0});
    // A positive height in the header means the bottom row comes first, hence the backward loop.
    for (int y = height - 1; y >= 0; --y) {
        size_t start = f.size();
        for (int x = 0; x < width; ++x) {
            if (indexed)
                f.push_back(pixels[size_t(y) * width + x]);
            else {
                const uint8_t* p = &pixels[(size_t(y) * width + x) * 3];
                f.insert(f.end(), {p[2], p[1], p[0]});
            }
        }
        // Fills the row with zeros up to rowSize, which the sizes in the headers count on.
        f.resize(start + rowSize, 0);
    }
    return f;
}

std::vector<uint8_t> BitmapResource(int id) {
    switch (id) {
    case kToolbarBitmap:
    case kToolbarDisabledBitmap: {
        Raster r = toolbarImages(id == kToolbarDisabledBitmap);
        return EncodeBitmapFile(r.width(), r.height(), r.pixels());
    }
    case kProductBitmap: return productBitmap();
    // An unknown number gives an empty vector, not an empty bitmap file.
    default: return {};
    }
}

}  // namespace meru::viewer
