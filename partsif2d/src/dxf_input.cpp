// Reading DXF groups: buffered input, ASCII escapes and numbers, binary values.
#include "tessaron/internal/dxf_input.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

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

int16_t clamp16(long long v) { return static_cast<int16_t>(std::clamp<long long>(v, -32768, 32767)); }
int32_t clamp32(long long v) { return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }

// Stores a text as an owned copy (from `texts` when given); false when out of memory.
bool setText(DxfGroup* g, std::string_view text, TextBlocks* texts = nullptr) {
    g->value.text = texts ? texts->copy(text) : dupText(text);
    return g->value.text != nullptr;
}

// The most blocks kept for later groups.
constexpr size_t kMostSpareBlocks = 4096;

template <class T>
T littleEndian(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);  // x86-64 and the file are both little-endian
    return v;
}

}  // namespace

TextBlocks::~TextBlocks() {
    for (char* b : spare_) std::free(b);
}

char* TextBlocks::copy(std::string_view text) {
    if (text.size() >= kSize) return dupText(text);
    char* b;
    if (!spare_.empty()) {
        b = spare_.back();
        spare_.pop_back();
    } else {
        b = static_cast<char*>(std::malloc(kSize));
        if (!b) return nullptr;
    }
    std::memcpy(b, text.data(), text.size());
    b[text.size()] = 0;
    return b;
}

void TextBlocks::giveBack(char* text) {
    if (!text) return;
    // Whatever allocated it, a text whose room holds a block serves as one.
    if (spare_.size() < kMostSpareBlocks && malloc_usable_size(text) >= kSize) {
        spare_.push_back(text);
        return;
    }
    std::free(text);
}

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

bool ByteSource::moreBytes(void* dst, size_t n) {
    while (end_ - pos_ < n)
        if (!more()) return false;
    std::memcpy(dst, buf_.data() + pos_, n);
    pos_ += n;
    return true;
}

namespace {

inline bool blank(char c) { return c == ' ' || c == '\t'; }

// After leading blanks and a "+" that a digit or a point follows (from_chars takes no "+").
inline const char* numberStart(const char* p, const char* end) {
    while (p < end && blank(*p)) ++p;
    if (end - p > 1 && *p == '+' && p[1] != '-' && p[1] != '+') ++p;
    return p;
}

inline bool onlyBlanks(const char* p, const char* end) {
    while (p < end && blank(*p)) ++p;
    return p == end;
}

// The integer at the head of [p, end) (leading blanks, a sign, decimal digits); a magnitude
// beyond 64 bits saturates. `stop` is where its digits end; false without a digit.
inline bool intHead(const char* p, const char* end, long long& v, const char*& stop) {
    while (p < end && blank(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    const char* digits = p;
    unsigned long long u = 0;
    while (p < end && static_cast<unsigned char>(*p - '0') < 10) u = u * 10 + static_cast<unsigned>(*p++ - '0');
    stop = p;
    if (p == digits) return false;
    constexpr unsigned long long kMost = INT64_MAX;
    if (p - digits > 18) {  // more digits than always fit: read again, checked
        auto r = std::from_chars(digits, p, u);
        if (r.ec != std::errc() || u > kMost + (negative ? 1 : 0)) {
            v = negative ? INT64_MIN : INT64_MAX;
            return true;
        }
    }
    v = negative ? static_cast<long long>(0 - u) : static_cast<long long>(u);
    return true;
}

// The real at the head of [p, end); `stop` is where its text ends.
inline RealText realHead(const char* p, const char* end, double& v, const char*& stop) {
    p = numberStart(p, end);
    auto r = std::from_chars(p, end, v);
    stop = r.ptr;
    if (r.ec == std::errc::result_out_of_range) {
        // Too small for a double is 0; too large is refused. The exponent's sign tells the two
        // apart, or without one whether any digit before the point is not 0.
        std::string_view read(p, static_cast<size_t>(r.ptr - p));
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

// A whole number or real: nothing but blanks after it.
inline bool wholeInt(std::string_view s, long long& v) {
    const char* stop;
    const char* end = s.data() + s.size();
    return intHead(s.data(), end, v, stop) && onlyBlanks(stop, end);
}

inline RealText wholeReal(std::string_view s, double& v) {
    const char* stop;
    const char* end = s.data() + s.size();
    RealText r = realHead(s.data(), end, v, stop);
    if (r != RealText::NotANumber && !onlyBlanks(stop, end)) return RealText::NotANumber;
    return r;
}

inline bool intValue(std::string_view s, long long& v) {
    if (wholeInt(s, v)) return true;
    // Some writers put integers as reals ("1.0"); a whole number so written reads as it.
    double d;
    if (wholeReal(s, d) != RealText::Number || d != std::floor(d)) return false;
    v = d < -9.2e18 ? INT64_MIN : d > 9.2e18 ? INT64_MAX : static_cast<long long>(d);
    return true;
}

}  // namespace

bool parseInt(std::string_view s, long long& v) {
    const char* stop;
    return intHead(s.data(), s.data() + s.size(), v, stop);
}

RealText readReal(std::string_view s, double& v) {
    const char* stop;
    return realHead(s.data(), s.data() + s.size(), v, stop);
}

bool decodeText(std::string_view in, std::string& out, bool binary) {
    // The bytes before the first "^", "%" or byte that may lead a double-byte character (most
    // texts hold none) are taken as they stand.
    size_t n = in.size(), i = 0;
    while (i < n && in[i] != '^' && in[i] != '%' && static_cast<unsigned char>(in[i]) < 0x81) ++i;
    out.assign(in.data(), i);
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        if (isLeadByte(c) && i + 1 < n) {
            out += in[i];
            out += in[i + 1];
            i += 2;
        } else if (c == '^' && !binary) {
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

// A value's text for a message: control bytes (a NUL among them) shown by their number; of a long
// text (a file whose lines end in CR alone is one line) its first 40 bytes and "...".
std::string shown(std::string_view text) {
    constexpr size_t kMostShown = 40;
    std::string out;
    for (char c : text.substr(0, kMostShown)) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", u);
            out += b;
        } else {
            out += c;
        }
    }
    if (text.size() > kMostShown) out += "...";
    return out;
}

int refuse(GroupFault& fault, std::string message) {
    fault.status = kStatusBadNumber;
    fault.message = std::move(message);
    return kGroupFailed;
}

int refuseNumber(GroupFault& fault, int code, const std::string& where, std::string_view text) {
    return refuse(fault, "group code " + std::to_string(code) + ", " + where + ": '" + shown(text) +
                             "' is not a finite number within range");
}

int refuseValue(GroupFault& fault, int code, size_t line, std::string_view text, const char* what) {
    return refuse(fault, "group code " + std::to_string(code) + ", line " + std::to_string(line) + ": '" + shown(text) +
                             "' is not " + what);
}

// A chunk's hexadecimal digits; blanks may follow them. False for an odd count, a character that
// is not a hexadecimal digit or more bytes than a chunk holds.
bool readChunk(std::string_view value, DxfGroup* g) {
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    if (value.size() % 2 != 0 || value.size() / 2 > 32767) return false;
    size_t len = value.size() / 2;
    auto* bytes = static_cast<unsigned char*>(std::malloc(len + 1));
    if (!bytes) return false;
    for (size_t i = 0; i < len; ++i) {
        int hi = hexDigit(value[2 * i]), lo = hexDigit(value[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            std::free(bytes);
            return false;
        }
        bytes[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    g->value.chunk.length = static_cast<int16_t>(len);
    g->value.chunk.bytes = bytes;
    return true;
}

// Eight bytes at a time: the bytes of a word equal to `byte`, each as its high bit (the lowest
// one set marks the first; the bits above it may be wrong).
constexpr uint64_t kEachByte = 0x0101010101010101;
inline uint64_t bytesEqual(uint64_t word, unsigned char byte) {
    const uint64_t x = word ^ (kEachByte * byte);
    return (x - kEachByte) & ~x & (kEachByte * 0x80);
}
inline uint64_t wordAt(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);  // little-endian: the first byte is the lowest
    return w;
}

// The first line end in [p, end); end when there is none.
inline const char* lineEnd(const char* p, const char* end) {
    for (; end - p >= 8; p += 8)
        if (const uint64_t hit = bytesEqual(wordAt(p), '\n')) return p + std::countr_zero(hit) / 8;
    while (p < end && *p != '\n') ++p;
    return p;
}

// The line end at p (CR LF or LF): where the next line begins; nullptr when p stands at none or
// the bytes read end first.
inline const char* afterLineEnd(const char* p, const char* end) {
    if (p < end && *p == '\r') ++p;
    return p < end && *p == '\n' ? p + 1 : nullptr;
}

// The code line at p in the form writers give nearly every one: a code of at most five digits,
// perhaps a minus and blanks, its line end in the bytes read. Where the value's line begins;
// nullptr for any other form, which readAsciiGroup reads line by line.
inline const char* quickCode(const char* p, const char* end, int16_t& code) {
    auto digit = [](char ch) { return static_cast<unsigned char>(ch - '0') < 10; };
    int c = 0;
    bool negative = false;
    // Most code lines are three columns, the code at their right ("  0", " 10", "100").
    if (end - p >= 4 && (p[3] == '\n' || p[3] == '\r') && digit(p[2]) &&
        (p[1] == ' ' ? p[0] == ' ' : digit(p[1]) && (p[0] == ' ' || digit(p[0])))) {
        c = (p[0] == ' ' ? 0 : (p[0] - '0') * 100) + (p[1] == ' ' ? 0 : (p[1] - '0') * 10) + (p[2] - '0');
        p += 3;
    } else {
        while (p < end && *p == ' ') ++p;
        negative = p < end && *p == '-';
        if (negative) ++p;
        const char* const digits = p;
        const char* const most = std::min(end, p + 5);
        for (; p < most && digit(*p); ++p) c = c * 10 + (*p - '0');
        if (p == digits) return nullptr;
        while (p < end && blank(*p)) ++p;
    }
    if (negative) c = -c;
    if (c < -32768 || c > 32767) return nullptr;
    code = static_cast<int16_t>(c);
    return afterLineEnd(p, end);
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A real at p of the form nearly every writer gives ("-12.375", "0.0", "7"; blanks before and
// after it): its digits make an integer that a double holds exactly and it has at most 22 digits
// after the point, so that one division (rounded once, as the standard's conversion rounds)
// gives the double nearest to it. Where its blanks end; nullptr for any other form, which
// realHead reads.
inline const char* quickRealAt(const char* p, const char* end, double& v) {
    while (p < end && *p == ' ') ++p;
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    const char* const first = p;
    uint64_t m = 0;
    while (p < end && static_cast<unsigned char>(*p - '0') < 10) m = m * 10 + static_cast<unsigned>(*p++ - '0');
    if (p == first) return nullptr;
    const char* point = p;
    if (p < end && *p == '.') {
        point = ++p;
        while (p < end && static_cast<unsigned char>(*p - '0') < 10) m = m * 10 + static_cast<unsigned>(*p++ - '0');
        if (p == point) return nullptr;
    }
    const ptrdiff_t fraction = p - point, digits = p - first - (fraction > 0 ? 1 : 0);
    if (digits > 19 || fraction > 22 || m > (uint64_t{1} << 53)) return nullptr;
    while (p < end && *p == ' ') ++p;
    double d = static_cast<double>(m);
    if (fraction > 0) d /= kPowersOfTen[fraction];
    v = negative ? -d : d;
    return p;
}
inline bool quickReal(std::string_view s, double& v) {
    const char* const end = s.data() + s.size();
    return quickRealAt(s.data(), end, v) == end;
}

// A whole number at p of the form writers give ("     5", "-1"): at most nine digits, blanks
// before and after them. Where its blanks end; nullptr for any other form, which intValue reads.
inline const char* quickIntAt(const char* p, const char* end, long long& v) {
    while (p < end && *p == ' ') ++p;
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    const char* const first = p;
    const char* const most = std::min(end, p + 9);
    long long n = 0;
    for (; p < most && static_cast<unsigned char>(*p - '0') < 10; ++p) n = n * 10 + (*p - '0');
    if (p == first || (p < end && static_cast<unsigned char>(*p - '0') < 10)) return nullptr;
    while (p < end && *p == ' ') ++p;
    v = negative ? -n : n;
    return p;
}
inline bool quickInt(std::string_view s, long long& v) {
    const char* const end = s.data() + s.size();
    return quickIntAt(s.data(), end, v) == end;
}

// The first line end, "^", "%" or byte from 0x80 on in [p, end) (a text without them needs no
// decoding); end when there is none.
inline const char* plainEnd(const char* p, const char* end) {
    for (; end - p >= 8; p += 8) {
        const uint64_t w = wordAt(p);
        const uint64_t hit = bytesEqual(w, '\n') | bytesEqual(w, '^') | bytesEqual(w, '%') | (w & (kEachByte * 0x80));
        if (hit) return p + std::countr_zero(hit) / 8;
    }
    while (p < end && *p != '\n' && *p != '^' && *p != '%' && static_cast<unsigned char>(*p) < 0x80) ++p;
    return p;
}

// A text value with no escape and no double-byte character: taken as it stands. (A byte 0x80
// also sends the text to decodeText, which keeps it.)
inline bool plainText(std::string_view s) {
    const char* p = s.data();
    const char* const end = p + s.size();
    for (; end - p >= 8; p += 8) {
        const uint64_t w = wordAt(p);
        if ((w & (kEachByte * 0x80)) || bytesEqual(w, '^') || bytesEqual(w, '%')) return false;
    }
    for (; p < end; ++p)
        if (*p == '^' || *p == '%' || static_cast<unsigned char>(*p) >= 0x80) return false;
    return true;
}

// A text with escapes (or double-byte characters), decoded. (Apart from its callers, which run
// for every group and most of whose texts are plain.)
[[gnu::noinline]] int decodedText(DxfGroup* g, std::string_view text, TextBlocks* texts, bool binary) {
    static thread_local std::string decoded;
    if (!decodeText(text, decoded, binary)) return kGroupFailed;
    return setText(g, decoded, texts) ? kGroupRead : kGroupFailed;
}

// A text of a binary file, its control codes decoded.
int binaryText(DxfGroup* g, std::string_view text, TextBlocks* texts) {
    if (!std::memchr(text.data(), '%', text.size())) return setText(g, text, texts) ? kGroupRead : kGroupFailed;
    return decodedText(g, text, texts, true);
}

// A real or a whole number in a form other than the quick ones (the general readers), or the
// refusal of its value.
[[gnu::noinline]] int generalReal(std::string_view value, size_t line, DxfGroup* g, GroupFault& fault) {
    switch (wholeReal(value, g->value.real)) {
    case RealText::Number: return kGroupRead;
    case RealText::NotANumber: return refuseValue(fault, g->code, line, value, "a number");
    case RealText::OutOfRange: return refuseNumber(fault, g->code, "line " + std::to_string(line), value);
    }
    return kGroupFailed;
}
[[gnu::noinline]] int generalInt(std::string_view value, size_t line, DxfGroup* g, GroupFault& fault) {
    long long v;
    if (!intValue(value, v)) return refuseValue(fault, g->code, line, value, "a whole number");
    if (groupClass(g->code) == GroupClass::Int16)
        g->value.i16 = clamp16(v);
    else
        g->value.i32 = clamp32(v);
    return kGroupRead;
}

// The value of the group of code g->code, read from its line (`line` its number).
int readAsciiValue(std::string_view value, size_t line, DxfGroup* g, GroupFault& fault, TextBlocks* texts) {
    long long v = 0;
    switch (groupClass(g->code)) {
    case GroupClass::Text:
        if (plainText(value)) return setText(g, value, texts) ? kGroupRead : kGroupFailed;
        return decodedText(g, value, texts, false);
    case GroupClass::Chunk:
        if (readChunk(value, g)) return kGroupRead;
        fault.status = kStatusBadChunk;
        return kGroupFailed;
    case GroupClass::Real:
    case GroupClass::Point:
        if (quickReal(value, g->value.real)) return kGroupRead;
        return generalReal(value, line, g, fault);
    case GroupClass::Int16:
        if (!quickInt(value, v)) return generalInt(value, line, g, fault);
        g->value.i16 = clamp16(v);
        return kGroupRead;
    case GroupClass::Int32:
        if (!quickInt(value, v)) return generalInt(value, line, g, fault);
        g->value.i32 = clamp32(v);
        return kGroupRead;
    case GroupClass::None: return kGroupRead;
    }
    return kGroupFailed;
}

// The value at p, read in place when it has a quick form and its line ends in the bytes read:
// `next` is then set to where the next line begins (else it stays nullptr).
inline int quickValue(const char* p, const char* end, DxfGroup* g, TextBlocks* texts, const char*& next) {
    long long v = 0;
    switch (groupClass(g->code)) {
    case GroupClass::Real:
    case GroupClass::Point:
        if (const char* stop = quickRealAt(p, end, g->value.real)) next = afterLineEnd(stop, end);
        return kGroupRead;
    case GroupClass::Int16:
    case GroupClass::Int32:
        if (const char* stop = quickIntAt(p, end, v)) next = afterLineEnd(stop, end);
        if (groupClass(g->code) == GroupClass::Int16)
            g->value.i16 = clamp16(v);
        else
            g->value.i32 = clamp32(v);
        return kGroupRead;
    case GroupClass::Text: {
        const char* const stop = plainEnd(p, end);
        if (stop == end || *stop != '\n') return kGroupRead;
        size_t len = stop - p;
        if (len > 0 && p[len - 1] == '\r') --len;
        next = stop + 1;
        return setText(g, std::string_view(p, len), texts) ? kGroupRead : kGroupFailed;
    }
    case GroupClass::Chunk:
    case GroupClass::None: break;
    }
    return kGroupRead;
}

}  // namespace

int readAsciiGroup(ByteSource& in, DxfGroup* g, GroupFault& fault, TextBlocks* texts) {
    const char* const start = in.unread();
    const char* const end = start + in.unreadSize();
    // Most groups are read in place, in one pass over their bytes.
    if (const char* p = quickCode(start, end, g->code)) {
        const char* next = nullptr;
        const int r = quickValue(p, end, g, texts, next);
        if (next) {
            in.skip(next - start, 2);
            return r;
        }
        if (const char* e = lineEnd(p, end); e != end) {
            size_t len = e - p;
            if (len > 0 && p[len - 1] == '\r') --len;
            in.skip(e + 1 - start, 2);
            return readAsciiValue(std::string_view(p, len), in.lineNumber(), g, fault, texts);
        }
    }
    std::string_view codeLine, value;
    long long code;
    if (!in.line(codeLine)) return kGroupStopped;  // the file ends between groups
    if (!wholeInt(codeLine, code) || code < -32768 || code > 32767)
        return refuse(fault, "line " + std::to_string(in.lineNumber()) + ": '" + shown(codeLine) +
                                 "' is not a group code" +
                                 (codeLine.find('\r') != std::string_view::npos ? " (the lines end in CR alone)" : ""));
    if (!in.line(value))
        return refuse(fault, "line " + std::to_string(in.lineNumber()) + ": the file ends after group code " +
                                 std::to_string(code) + ", before its value");
    g->code = static_cast<int16_t>(code);
    return readAsciiValue(value, in.lineNumber(), g, fault, texts);
}

namespace {

// How a binary file of release 13 on holds the value of a group: by its code, whatever the code's
// class is in ASCII.
enum class BinaryForm { Text, Chunk, Byte, Int16, Int32, Int64, Double };

struct BinaryFormRange {
    int first, last;
    BinaryForm form;
};
constexpr BinaryFormRange kBinaryForms[] = {
    {10, 59, BinaryForm::Double},    {60, 79, BinaryForm::Int16},      {90, 99, BinaryForm::Int32},
    {110, 149, BinaryForm::Double},  {160, 169, BinaryForm::Int64},    {170, 179, BinaryForm::Int16},
    {210, 239, BinaryForm::Double},  {270, 289, BinaryForm::Int16},    {290, 299, BinaryForm::Byte},
    {310, 319, BinaryForm::Chunk},   {370, 389, BinaryForm::Int16},    {400, 409, BinaryForm::Int16},
    {420, 429, BinaryForm::Int32},   {440, 459, BinaryForm::Int32},    {460, 469, BinaryForm::Double},
    {1004, 1004, BinaryForm::Chunk}, {1010, 1059, BinaryForm::Double}, {1060, 1070, BinaryForm::Int16},
    {1071, 1071, BinaryForm::Int32},
};

BinaryForm binaryFormOf(int code) {
    for (const BinaryFormRange& r : kBinaryForms)
        if (code >= r.first && code <= r.last) return r.form;
    return BinaryForm::Text;
}

// A number read in the binary form of release 13 on, kept in the form its code has in ASCII (the
// form the reader takes it in): a number whose code is a text's becomes its decimal text.
bool keepNumber(DxfGroup* g, double v) {
    switch (groupClass(g->code)) {
    case GroupClass::Real:
    case GroupClass::Point: g->value.real = v; return true;
    case GroupClass::Int16: g->value.i16 = clamp16(static_cast<long long>(std::clamp(v, -4e18, 4e18))); return true;
    case GroupClass::Int32: g->value.i32 = clamp32(static_cast<long long>(std::clamp(v, -4e18, 4e18))); return true;
    case GroupClass::Text: {
        char b[32];
        std::snprintf(b, sizeof b, "%.17g", v);
        return setText(g, b);
    }
    case GroupClass::Chunk:
    case GroupClass::None: return true;
    }
    return true;
}

// A binary chunk: a length byte and that many bytes. A chunk whose code is a text's in ASCII
// (release 13 on: codes 310 to 319) is kept as the text of its hexadecimal digits.
template <class Cut>
int readChunkBytes(ByteSource& in, DxfGroup* g, const Cut& cut) {
    unsigned char length;
    if (!in.bytes(&length, 1)) return cut(g->code);
    auto* bytes = static_cast<unsigned char*>(std::malloc(length + 1u));
    if (!bytes) return kGroupFailed;
    if (!in.bytes(bytes, length)) {
        std::free(bytes);
        return cut(g->code);
    }
    if (groupClass(g->code) == GroupClass::Chunk) {
        g->value.chunk.length = length;
        g->value.chunk.bytes = bytes;
        return kGroupRead;
    }
    std::string hex;
    for (unsigned i = 0; i < length; ++i) {
        char d[3];
        std::snprintf(d, sizeof d, "%02X", bytes[i]);
        hex += d;
    }
    std::free(bytes);
    if (groupClass(g->code) != GroupClass::Text) return kGroupRead;
    return setText(g, hex) ? kGroupRead : kGroupFailed;
}

template <class Cut>
int readDouble(ByteSource& in, DxfGroup* g, GroupFault& fault, const Cut& cut) {
    unsigned char b[8];
    if (!in.bytes(b, 8)) return cut(g->code);
    const double v = littleEndian<double>(b);
    if (!std::isfinite(v))
        return refuseNumber(fault, g->code, "byte " + std::to_string(in.offset() - 8), std::to_string(v));
    if (groupClass(g->code) == GroupClass::Real || groupClass(g->code) == GroupClass::Point) {
        g->value.real = v;
        return kGroupRead;
    }
    return keepNumber(g, v) ? kGroupRead : kGroupFailed;
}

// The value of a group of release 13 on, by the form its code has there.
template <class Cut>
int readWideValue(ByteSource& in, DxfGroup* g, GroupFault& fault, const Cut& cut, TextBlocks* texts) {
    unsigned char b[8];
    static constexpr size_t kSize[] = {0, 0, 1, 2, 4, 8, 8};  // by BinaryForm
    const BinaryForm form = binaryFormOf(g->code);
    switch (form) {
    case BinaryForm::Text: {
        std::string_view text;
        if (!in.cstring(text)) return cut(g->code);
        if (groupClass(g->code) != GroupClass::Text) return kGroupRead;  // no text in its ASCII form
        return binaryText(g, text, texts);
    }
    case BinaryForm::Chunk: return readChunkBytes(in, g, cut);
    case BinaryForm::Double: return readDouble(in, g, fault, cut);
    case BinaryForm::Byte:
    case BinaryForm::Int16:
    case BinaryForm::Int32:
    case BinaryForm::Int64: break;
    }
    const size_t size = kSize[static_cast<int>(form)];
    if (!in.bytes(b, size)) return cut(g->code);
    long long v = size == 1   ? b[0]
                  : size == 2 ? littleEndian<int16_t>(b)
                  : size == 4 ? littleEndian<int32_t>(b)
                              : littleEndian<int64_t>(b);
    return keepNumber(g, static_cast<double>(v)) ? kGroupRead : kGroupFailed;
}

// A file cut short: the group that begins at `at` has no end.
int cutShort(GroupFault& fault, uint64_t at, int code) {
    return refuse(fault, "byte " + std::to_string(at) + ": the file ends inside the group of code " +
                             std::to_string(code) + " that begins there");
}

// A group of a binary file of release 13 on: a two-byte code, its value in the form it has there.
int readWideGroup(ByteSource& in, DxfGroup* g, GroupFault& fault, TextBlocks* texts) {
    unsigned char b[2];
    const uint64_t at = in.offset();
    if (!in.bytes(b, 1)) return kGroupStopped;  // the file ends between groups
    auto cut = [&](int code) { return cutShort(fault, at, code); };
    if (!in.bytes(b + 1, 1)) return cut(b[0]);
    g->code = littleEndian<int16_t>(b);
    return readWideValue(in, g, fault, cut, texts);
}

}  // namespace

int readBinaryGroup(ByteSource& in, DxfGroup* g, GroupFault& fault, bool wideCodes, TextBlocks* texts) {
    if (wideCodes) return readWideGroup(in, g, fault, texts);
    unsigned char b[8];
    const uint64_t at = in.offset();
    if (!in.bytes(b, 1)) return kGroupStopped;  // the file ends between groups
    auto cut = [&](int code) { return cutShort(fault, at, code); };
    int code = b[0];
    if (code == 255) {
        if (!in.bytes(b, 2)) return cut(255);
        code = littleEndian<int16_t>(b);
    }
    g->code = static_cast<int16_t>(code);
    switch (groupClass(code)) {
    case GroupClass::Text: {
        std::string_view text;
        if (!in.cstring(text)) return cut(code);
        return binaryText(g, text, texts);
    }
    case GroupClass::Chunk: return readChunkBytes(in, g, cut);
    case GroupClass::Real:
    case GroupClass::Point:
        if (!in.bytes(b, 8)) return cut(code);
        g->value.real = littleEndian<double>(b);
        if (!std::isfinite(g->value.real))
            return refuseNumber(fault, g->code, "byte " + std::to_string(in.offset() - 8),
                                std::to_string(g->value.real));
        return kGroupRead;
    case GroupClass::Int16:
        if (!in.bytes(b, 2)) return cut(code);
        g->value.i16 = littleEndian<int16_t>(b);
        return kGroupRead;
    case GroupClass::Int32:
        if (!in.bytes(b, 4)) return cut(code);
        g->value.i32 = littleEndian<int32_t>(b);
        return kGroupRead;
    case GroupClass::None: return kGroupRead;
    }
    return kGroupFailed;
}

}  // namespace tsdoc
