// The comma-separated text vector format of slides.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "tessaron/internal/dxf_input.h"
#include "tessaron/internal/slide_reader.h"
#include "tessaron/internal/types.h"

namespace tsdoc {
namespace {

constexpr double kScale = 10000;
constexpr double kDegToRad = 0.01745329251994;

// Text colour 0 to 7 to pen attribute; others count as 7.
int penOfTextColour(long long c) {
    // Colour 7 and the fallback both give pen 1.
    static constexpr int kPens[8] = {8, 4, 5, 6, 2, 7, 3, 1};
    return (c >= 0 && c <= 7) ? kPens[c] : 1;
}

// The fields are views into the caller's line, which must stay unchanged while they are read. That
// is why readTextSlide reads a text's second line into another string.
class SlideFields {
public:
    explicit SlideFields(std::string_view line) {
        size_t from = 0;
        for (;;) {
            size_t comma = line.find(',', from);
            // Empty fields are kept so that the numbering holds: in "L,3,,5" field 2 is empty and
            // field 3 is 5.
            f_.push_back(line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
            if (comma == std::string_view::npos) break;
            from = comma + 1;
        }
    }
    // Field i after the record letter (1-based); missing fields read as 0.
    double real(size_t i) const {
        double v = 0;
        // Unreadable and non-finite numbers count as 0 too, so no infinity reaches the drawing's
        // extents from a field.
        return i < f_.size() && parseReal(f_[i], v) && std::isfinite(v) ? v : 0;
    }
    long long integer(size_t i) const {
        long long v = 0;
        return i < f_.size() && parseInt(f_[i], v) ? v : 0;
    }
    char letter() const { return f_.empty() || f_[0].empty() ? 0 : f_[0][0]; }

private:
    std::vector<std::string_view> f_;
};

bool readLine(FILE* f, std::string& line) {
    line.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') line += static_cast<char>(c);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A last line without a line end is still delivered; false means that nothing was left.
    return c != EOF || !line.empty();
}

}  // namespace

int readTextSlide(DrawingDocument* doc, FILE* file) {
    SlideOutput out(doc);
    double r = 1;  // a text before any B record keeps its height
    std::string line, text;
    while (readLine(file, line)) {
        SlideFields f(line);
        char k = f.letter();
        if (k == 'B') {
            // A B record sets the divisor for the heights of the texts after it. Zero would divide
            // by zero, so it becomes 1.
            r = f.real(2);
            if (r == 0) r = 1;
            continue;
        }
        if (k != 'K' && k != 'L' && k != 'T') continue;
        out.colour(penOfTextColour(f.integer(1)));
        DxfPoint p{f.real(2) * kScale, f.real(3) * kScale, 0};
        bool ok = true;
        if (k == 'K') {
            double radius = f.real(4) * kScale;
            double a = f.real(5) * kDegToRad, b = f.real(6) * kDegToRad;
            // Equal angles or an end one full turn after the start, such as 0 and 360, mean a
            // whole circle. The tolerance absorbs the rounding of the degree conversion.
            if (std::fabs(b - a) >= 1e-5 && std::fabs(b - (a + tc::TwoPi)) >= 1e-5)
                ok = out.arc(p, radius, a, b);
            else
                ok = out.circle(p, radius);
        } else if (k == 'L') {
            ok = out.vector(p, {f.real(4) * kScale, f.real(5) * kScale, 0});
        } else {
            // Text angles stay in degrees, unlike those of arcs.
            double angle = f.real(4);
            if (angle < 0 || angle > 360) angle = 0;
            // With field 12 at 0.02 and a divisor of 2 the height is 0.02 * 10000 / 2 = 100.
            double height = f.real(12) * kScale / r;
            // The text stands on the line after its record. It is read even if it is then skipped,
            // or it would be taken for a record itself. Its first character is dropped, and a text
            // that then begins with @ is not drawn.
            if (!readLine(file, text)) text.clear();
            std::string_view s = text.empty() ? std::string_view() : std::string_view(text).substr(1);
            if (!s.empty() && s[0] == '@') continue;
            ok = out.text(p, height, angle, s.data(), s.size());
        }
        if (!ok) return kSlideNoMemory;
    }
    // Vectors still waiting in the run are written here, and a failure in doing so decides the
    // result.
    return out.flush() ? kSlideRead : kSlideNoMemory;
}

}  // namespace tsdoc
