// Reading DXF groups: buffered input, ASCII escapes and numbers, binary values.
#include "tessaron/internal/dxf_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_group.h"

namespace tsdoc {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string_view skipBlanks(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

int16_t clamp16(long long v) { return static_cast<int16_t>(std::clamp<long long>(v, -32768, 32767)); }
int32_t clamp32(long long v) { return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }

// Stores a text as an owned copy; false when out of memory.
bool setText(DxfGroup* g, std::string_view text) {
    g->value.text = dupText(text);
    return g->value.text != nullptr;
}

template <class T>
T littleEndian(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);  // x86-64 and the file are both little-endian
    return v;
}

}  // namespace

bool ByteSource::more() {
    if (eof_) return false;
    if (pos_ > 0) {  // keep the unread part at the front
        dropped_ += pos_;
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    if (end_ == buf_.size()) buf_.resize(buf_.size() * 2);
    size_t n = std::fread(buf_.data() + end_, 1, buf_.size() - end_, file_);
    if (n == 0) {
        eof_ = true;
        return false;
    }
    end_ += n;
    return true;
}

bool ByteSource::line(std::string_view& out) {
    size_t scanned = 0;
    for (;;) {
        const char* start = buf_.data() + pos_;
        const void* nl = std::memchr(start + scanned, '\n', end_ - pos_ - scanned);
        if (nl) {
            size_t len = static_cast<const char*>(nl) - start;
            pos_ += len + 1;
            if (len > 0 && start[len - 1] == '\r') --len;
            out = std::string_view(start, len);
            ++lines_;
            return true;
        }
        scanned = end_ - pos_;
        if (!more()) {
            if (pos_ == end_) return false;
            const char* s = buf_.data() + pos_;
            size_t len = end_ - pos_;
            pos_ = end_;
            if (len > 0 && s[len - 1] == '\r') --len;
            out = std::string_view(s, len);
            ++lines_;
            return true;
        }
    }
}

bool ByteSource::cstring(std::string_view& out) {
    size_t scanned = 0;
    for (;;) {
        const char* start = buf_.data() + pos_;
        const void* nul = std::memchr(start + scanned, 0, end_ - pos_ - scanned);
        if (nul) {
            size_t len = static_cast<const char*>(nul) - start;
            pos_ += len + 1;
            out = std::string_view(start, len);
            return true;
        }
        scanned = end_ - pos_;
        if (!more()) return false;
    }
}

bool ByteSource::bytes(void* dst, size_t n) {
    while (end_ - pos_ < n)
        if (!more()) return false;
    std::memcpy(dst, buf_.data() + pos_, n);
    pos_ += n;
    return true;
}

bool parseInt(std::string_view s, long long& v) {
    s = skipBlanks(s);
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        v = (!s.empty() && s[0] == '-') ? INT64_MIN : INT64_MAX;
        return true;
    }
    return r.ec == std::errc();
}

RealText readReal(std::string_view s, double& v) {
    s = skipBlanks(s);
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small for a double is 0; too large is refused. The exponent's sign tells the two
        // apart, or without one whether any digit before the point is not 0.
        std::string_view read(s.data(), static_cast<size_t>(r.ptr - s.data()));
        size_t e = read.find_first_of("eE");
        std::string_view whole = read.substr(0, std::min(read.find('.'), e));
        bool tiny = e != std::string_view::npos ? e + 1 < read.size() && read[e + 1] == '-'
                                                : whole.find_first_not_of("+-0") == std::string_view::npos;
        if (!tiny) return RealText::OutOfRange;
        v = 0;
        return RealText::Number;
    }
    if (r.ec != std::errc()) return RealText::NotANumber;
    return std::isfinite(v) ? RealText::Number : RealText::OutOfRange;
}

bool decodeText(std::string_view in, std::string& out) {
    out.clear();
    size_t n = in.size();
    for (size_t i = 0; i < n;) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        if (isLeadByte(c) && i + 1 < n) {
            out += in[i];
            out += in[i + 1];
            i += 2;
        } else if (c == '^') {
            if (i + 1 >= n) return false;
            char next = in[i + 1];
            out += next == ' ' ? '^' : static_cast<char>(static_cast<unsigned char>(next) - 64);
            i += 2;
        } else if (c == '%' && i + 1 < n && in[i + 1] == '%') {
            char k = i + 2 < n ? in[i + 2] : 0;
            switch (k) {
            case '%':
                out += '%';
                i += 3;
                break;
            case 'c':
            case 'C':
                out += '\xD8';
                i += 3;
                break;
            case 'd':
            case 'D':
                out += '\xBA';
                i += 3;
                break;
            case 'p':
            case 'P':
                out += '\xB1';
                i += 3;
                break;
            case 'o':
            case 'O':
            case 'u':
            case 'U': i += 3; break;
            default:
                if (k >= '0' && k <= '9') {
                    int code = 0;
                    i += 2;
                    while (i < n && in[i] >= '0' && in[i] <= '9') {
                        code = std::min(code * 10 + (in[i] - '0'), 255);
                        ++i;
                    }
                    out += static_cast<char>(code);
                } else {
                    out += "%%";
                    i += 2;
                }
            }
        } else {
            out += static_cast<char>(c);
            ++i;
        }
    }
    return true;
}

namespace {

int refuseNumber(GroupFault& fault, int code, std::string where, std::string_view text) {
    fault.status = kStatusBadNumber;
    fault.message = "group code " + std::to_string(code) + ", " + where + ": '" + std::string(text) +
                    "' is not a finite number within range";
    return kGroupFailed;
}

}  // namespace

int readAsciiGroup(ByteSource& in, DxfGroup* g, GroupFault& fault) {
    std::string_view codeLine, value;
    long long code;
    if (!in.line(codeLine)) return kGroupStopped;  // the file ends between groups
    if (!parseInt(codeLine, code) || code < -32768 || code > 32767) return kGroupFailed;
    if (!in.line(value)) return kGroupFailed;
    g->code = static_cast<int16_t>(code);
    switch (groupClass(g->code)) {
    case GroupClass::Text: {
        static thread_local std::string decoded;
        if (!decodeText(value, decoded)) return kGroupFailed;
        return setText(g, decoded) ? kGroupRead : kGroupFailed;
    }
    case GroupClass::Chunk: {
        size_t len = std::min<size_t>(value.size() / 2, 32767);
        auto* bytes = static_cast<unsigned char*>(std::malloc(len + 1));
        if (!bytes) return kGroupFailed;
        for (size_t i = 0; i < len; ++i) {
            int hi = hexDigit(value[2 * i]), lo = hexDigit(value[2 * i + 1]);
            if (hi < 0 || lo < 0) {
                std::free(bytes);
                fault.status = kStatusBadChunk;
                return kGroupFailed;
            }
            bytes[i] = static_cast<unsigned char>(hi * 16 + lo);
        }
        g->value.chunk.length = static_cast<int16_t>(len);
        g->value.chunk.bytes = bytes;
        return kGroupRead;
    }
    case GroupClass::Real:
    case GroupClass::Point:
        switch (readReal(value, g->value.real)) {
        case RealText::Number: return kGroupRead;
        case RealText::NotANumber: return kGroupFailed;
        case RealText::OutOfRange:
            return refuseNumber(fault, g->code, "line " + std::to_string(in.lineNumber()), value);
        }
        return kGroupFailed;
    case GroupClass::Int16:
        if (!parseInt(value, code)) return kGroupFailed;
        g->value.i16 = clamp16(code);
        return kGroupRead;
    case GroupClass::Int32:
        if (!parseInt(value, code)) return kGroupFailed;
        g->value.i32 = clamp32(code);
        return kGroupRead;
    case GroupClass::None: return kGroupRead;
    }
    return kGroupFailed;
}

int readBinaryGroup(ByteSource& in, DxfGroup* g, GroupFault& fault) {
    unsigned char b[8];
    if (!in.bytes(b, 1)) return kGroupStopped;  // the file ends between groups
    int code = b[0];
    if (code == 255) {
        if (!in.bytes(b, 2)) return kGroupFailed;
        code = littleEndian<int16_t>(b);
    }
    g->code = static_cast<int16_t>(code);
    switch (groupClass(code)) {
    case GroupClass::Text: {
        std::string_view text;
        if (!in.cstring(text)) return kGroupFailed;
        return setText(g, text) ? kGroupRead : kGroupFailed;
    }
    case GroupClass::Chunk: {
        if (!in.bytes(b, 1)) return kGroupFailed;
        auto* bytes = static_cast<unsigned char*>(std::malloc(b[0] + 1u));
        if (!bytes) return kGroupFailed;
        if (!in.bytes(bytes, b[0])) {
            std::free(bytes);
            return kGroupFailed;
        }
        g->value.chunk.length = b[0];
        g->value.chunk.bytes = bytes;
        return kGroupRead;
    }
    case GroupClass::Real:
    case GroupClass::Point:
        if (!in.bytes(b, 8)) return kGroupFailed;
        g->value.real = littleEndian<double>(b);
        if (!std::isfinite(g->value.real))
            return refuseNumber(fault, g->code, "byte " + std::to_string(in.offset() - 8),
                                std::to_string(g->value.real));
        return kGroupRead;
    case GroupClass::Int16:
        if (!in.bytes(b, 2)) return kGroupFailed;
        g->value.i16 = littleEndian<int16_t>(b);
        return kGroupRead;
    case GroupClass::Int32:
        if (!in.bytes(b, 4)) return kGroupFailed;
        g->value.i32 = littleEndian<int32_t>(b);
        return kGroupRead;
    case GroupClass::None: return kGroupRead;
    }
    return kGroupFailed;
}

}  // namespace tsdoc
