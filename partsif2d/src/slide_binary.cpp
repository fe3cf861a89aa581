// Binary AutoCAD slides, header levels 1 and 2.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "tessaron/internal/slide_reader.h"

namespace tsdoc {
namespace {

constexpr char kSlideId[] = "AutoCAD Slide";

// Slide colour 1 to 8 to pen attribute; others give 1.
int penOfSlideColour(int c) {
    // Indexed by the colour itself, so entry 0 is only a filler that the range check keeps from
    // being read.
    static constexpr int kPens[9] = {1, 4, 2, 6, 5, 7, 3, 1, 8};
    return (c >= 1 && c <= 8) ? kPens[c] : 1;
}

// Reads from a file it does not own or close. At the end of the file the readers answer false,
// which ends the picture loop.
class SlideInput {
public:
    SlideInput(FILE* f) : f_(f) {}
    bool byte(int& v) {
        int c = std::fgetc(f_);
        if (c == EOF) return false;
        v = c;
        return true;
    }
    bool signedByte(int& v) {
        if (!byte(v)) return false;
        v = static_cast<int8_t>(v);
        return true;
    }
    // A 16-bit word in the picture's byte order.
    bool word(unsigned& v) {
        int a, b;
        if (!byte(a) || !byte(b)) return false;
        // The bytes 34 12 (hex) give 0x1234 in the normal order, and 12 34 give it when swapped.
        v = swapped_ ? static_cast<unsigned>(a << 8 | b) : static_cast<unsigned>(b << 8 | a);
        return true;
    }
    bool signedWord(int& v) {
        unsigned w;
        if (!word(w)) return false;
        v = static_cast<int16_t>(w);
        return true;
    }
    bool raw(void* dst, size_t n) { return std::fread(dst, 1, n, f_) == n; }
    bool swapped_ = false;

private:
    FILE* f_;
};

uint16_t little16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

// Reads the header, works out the scale and then turns the records into vectors. A file that ends
// early keeps what was drawn so far and still answers kSlideRead.
int readBinarySlide(DrawingDocument* doc, FILE* file) {
    SlideInput in(file);
    unsigned char head[17 + 2 + 4];
    if (!in.raw(head, sizeof head) || std::memcmp(head, kSlideId, 13) != 0) return kSlideNotSlide;
    int level = head[18];
    double xDots = little16(head + 19), yDots = little16(head + 21);
    double aspect;
    if (level == 2) {
        unsigned char b[8];
        if (!in.raw(b, 8)) return kSlideNotSlide;  // aspect, hardware fill, test number
        int32_t a;
        std::memcpy(&a, b, 4);
        // Level 2 stores the aspect as an integer times ten million: 13333333 stands for
        // 1.3333333.
        aspect = a / 10000000.0;
        // The test number was written as 0x1234 in the picture's byte order. If it reads otherwise
        // here, the words that follow have their high byte first.
        in.swapped_ = little16(b + 6) != 0x1234;
    } else {
        unsigned char b[10];
        if (!in.raw(b, 10)) return kSlideNotSlide;  // aspect, hardware fill
        std::memcpy(&aspect, b, 8);
    }
    // A header without a picture size or aspect would divide by zero: take 1.
    if (xDots < 1) xDots = 1;
    if (yDots < 1) yDots = 1;
    if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1;
    // Fits the picture into 1000 by 1000 units. With 640 by 480 dots and aspect 4/3, sx is
    // min(1.5625, 2.083) = 1.5625 and sy is 1000 / 640 = 1.5625, so the picture becomes 1000 wide
    // and 750 high.
    double sx = std::min(1000 / xDots, 1000 / yDots);
    double sy = xDots * sx / (yDots * aspect);
    auto at = [&](double x, double y) { return DxfPoint{x * sx, y * sy, 0}; };

    SlideOutput out(doc);
    out.colour(7);
    double lastX = 0, lastY = 0;
    unsigned w;
    while (in.word(w) && w != 0xFC00) {
        unsigned high = w >> 8;
        int low = static_cast<int8_t>(w & 0xFF);
        // A word below 0x8000 is itself the first x of a full vector. The start point, not the
        // end, becomes the base for later offsets.
        if (high <= 0x7F) {
            int y0, x1, y1;
            if (!in.signedWord(y0) || !in.signedWord(x1) || !in.signedWord(y1)) break;
            lastX = static_cast<double>(w), lastY = y0;
            out.vector(at(w, y0), at(x1, y1));
        } else if (high == 0xFB) {
            int dy0, dx1, dy1;
            if (!in.signedByte(dy0) || !in.signedByte(dx1) || !in.signedByte(dy1)) break;
            // Both ends are offsets from the old base, so the base may move only after the vector
            // is output. From (100, 50) with offsets 5, 0 and 10, 0 the line runs from (105, 50)
            // to (110, 50), and the base becomes (105, 50).
            double fx = lastX + low, fy = lastY + dy0;
            out.vector(at(fx, fy), at(lastX + dx1, lastY + dy1));
            lastX = fx, lastY = fy;
        } else if (high == 0xFD) {
            int x, y;
            if (!in.signedWord(x) || !in.signedWord(y)) break;
            // The point itself draws nothing; it only closes the current run unless it lies on the
            // run's end.
            if (!out.runEndsAt(at(x, y))) out.flush();
        } else if (high == 0xFE) {
            int dy;
            if (!in.signedByte(dy)) break;
            // Continues from the base, which here moves to the end of the line, so a chain of
            // these records draws a polyline.
            double tx = lastX + low, ty = lastY + dy;
            out.vector(at(lastX, lastY), at(tx, ty));
            lastX = tx, lastY = ty;
        } else if (high == 0xFF) {
            out.colour(penOfSlideColour(w & 0xFF));
        }
        // 0xFC with a low byte and other words with the top bit set are skipped.
    }
    // The last vectors are still waiting in the run and reach the document only through this call.
    out.flush();
    return kSlideRead;
}

}  // namespace tsdoc
