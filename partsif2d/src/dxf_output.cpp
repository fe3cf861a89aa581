// Writing DXF groups: ASCII number and text encoding, binary values.
#include "tessaron/internal/dxf_output.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "tessaron/internal/dxf_group.h"

namespace tsdoc {
namespace {

constexpr double kScientificLimit = 119999000000.0;
constexpr size_t kFlushAt = 1 << 16;

template <class T>
void putLittle(std::string& out, T v) {
    char b[sizeof v];
    std::memcpy(b, &v, sizeof v);  // x86-64 is little-endian, as the file
    out.append(b, sizeof v);
}

void putInt(std::string& out, long v, int width) {
    char b[24];
    auto r = std::to_chars(b, b + sizeof b, v);
    int len = static_cast<int>(r.ptr - b);
    if (len < width) out.append(width - len, ' ');
    out.append(b, len);
}

}  // namespace

std::string_view formatReal(double v, int decimals, std::string& buf) {
    buf.resize(static_cast<size_t>(decimals) + 400);
    char* b = buf.data();
    bool scientific = v < -kScientificLimit || v > kScientificLimit;
    auto r = std::to_chars(b, b + buf.size(), v, scientific ? std::chars_format::scientific : std::chars_format::fixed,
                           decimals);
    size_t len = r.ec == std::errc() ? static_cast<size_t>(r.ptr - b) : 0;
    std::string_view s(b, len);
    if (scientific) {
        for (size_t i = 0; i < len; ++i)
            if (b[i] == 'e') b[i] = 'E';
        return s;
    }
    if (s.find('.') != std::string_view::npos)
        while (len >= 2 && b[len - 1] == '0' && b[len - 2] != '.') --len;
    return std::string_view(b, len);
}

namespace {

// The reader decodes "^" escapes (not in binary files), "%%" control codes and double-byte
// characters; every text is written so that it reads back as itself.
template <bool binary>
void encodeTextAs(std::string_view text, std::string& out) {
    size_t n = text.size();
    bool plainPercent = false;  // the last byte written is a "%" standing for itself
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t start = out.size();
        if (isLeadByte(c) && i + 1 < n) {
            if (binary || static_cast<unsigned char>(text[i + 1]) >= 0x20) {  // a double-byte character
                out += text[i];
                out += text[++i];
            } else {
                // The reader takes the byte after a lead byte as it stands, so a control byte
                // after it could not be escaped: the lead byte goes as its number instead.
                out += "%%";
                out += std::to_string(c);
            }
        } else if (c < 0x20 && !binary) {
            out += '^';
            out += static_cast<char>(c + 64);
        } else if (c == '^' && !binary) {
            out += "^ ";
        } else {
            out += static_cast<char>(c);
        }
        // "%" followed by "%" would start a control code: such a "%" is written as "%%%".
        bool percent = c == '%' && out.size() == start + 1;
        if (plainPercent && out[start] == '%') out.insert(start, "%%");
        plainPercent = percent;
    }
}

}  // namespace

void encodeText(std::string_view text, std::string& out, bool binary) {
    // Apart, so that the ASCII writer's loop has no test of the form.
    if (binary)
        encodeTextAs<true>(text, out);
    else
        encodeTextAs<false>(text, out);
}

GroupWriter::GroupWriter(FILE* file, bool binary, int decimals)
    : file_(file), binary_(binary), decimals_(decimals < 0 ? 0 : decimals) {
    out_.reserve(kFlushAt + 4096);
}

GroupWriter::~GroupWriter() { flush(); }

bool GroupWriter::flush() {
    if (!out_.empty() && !failed_) {
        if (std::fwrite(out_.data(), 1, out_.size(), file_) != out_.size()) failed_ = true;
    }
    out_.clear();
    return !failed_;
}

void GroupWriter::raw(std::string_view bytes) { out_ += bytes; }

void GroupWriter::code(int c) {
    if (out_.size() >= kFlushAt) flush();
    if (binary_) {
        if (c >= 0 && c < 255) {
            out_ += static_cast<char>(c);
        } else {
            out_ += '\xFF';
            putLittle<int16_t>(out_, static_cast<int16_t>(c));
        }
        return;
    }
    putInt(out_, c, 3);
    lineEnd();
}

void GroupWriter::text(int c, std::string_view s) {
    code(c);
    if (binary_) {
        binaryText(s);
        return;
    }
    encodeText(s, out_);
    lineEnd();
}

void GroupWriter::binaryText(std::string_view s) {
    const std::string_view text = s.substr(0, strnlen(s.data(), s.size()));
    if (text.find('%') == std::string_view::npos)
        out_ += text;  // nothing to keep from reading as a control code
    else
        encodeText(text, out_, true);
    out_ += '\0';
}

void GroupWriter::real(int c, double v) {
    // A drawing with a value that is no finite number is broken: the write fails rather than
    // hand a reader "nan" or "inf".
    if (!std::isfinite(v)) failed_ = true;
    code(c);
    if (binary_) {
        putLittle(out_, v);
        return;
    }
    out_ += formatReal(v, decimals_, scratch_);
    lineEnd();
}

void GroupWriter::point(int c, const DxfPoint& p) {
    real(c, p.x);
    real(c + 10, p.y);
    if (p.z != kDxfUnset) real(c + 20, p.z);
}

void GroupWriter::int16(int c, int v) {
    code(c);
    if (binary_) {
        putLittle<int16_t>(out_, static_cast<int16_t>(v));
        return;
    }
    putInt(out_, v, 6);
    lineEnd();
}

void GroupWriter::int32(int c, long v) {
    code(c);
    if (binary_) {
        putLittle<int32_t>(out_, static_cast<int32_t>(v));
        return;
    }
    putInt(out_, v, 9);
    lineEnd();
}

void GroupWriter::comment(std::string_view s) {
    if (!binary_) text(999, s);
}

}  // namespace tsdoc
