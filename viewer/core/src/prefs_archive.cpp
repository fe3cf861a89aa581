/*
 * Writes preference values into a byte string and reads them back, low byte first whatever the
 * host's byte order. Wider numbers are built from u16, and each reader method undoes the writer
 * method of the same name, so the two must change together. The bytes carry no type marks: values
 * have to be read in the order they were written.
 */
#include "meru/viewer/prefs_archive.h"

#include <cstring>

namespace meru::viewer {

void ArchiveWriter::u16(uint16_t v) {
    out_ += static_cast<char>(v & 0xFF);
    out_ += static_cast<char>(v >> 8);
}

void ArchiveWriter::u32(uint32_t v) {
    u16(static_cast<uint16_t>(v));
    u16(static_cast<uint16_t>(v >> 16));
}

void ArchiveWriter::f64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    u32(static_cast<uint32_t>(bits));
    u32(static_cast<uint32_t>(bits >> 32));
}

// The length takes the shortest of three forms: 300 characters start with FF 2C 01. A length of
// 0xFFFE uses the 32-bit form, because the reader takes that value as the mark of a wide text.
void ArchiveWriter::text(std::string_view t) {
    if (t.size() < 0xFF) {
        out_ += static_cast<char>(t.size());
    } else if (t.size() < 0xFFFE) {
        out_ += '\xFF';
        u16(static_cast<uint16_t>(t.size()));
    } else {
        out_ += '\xFF';
        u16(0xFFFF);
        u32(static_cast<uint32_t>(t.size()));
    }
    out_.append(t);
}

// 0xFFFF itself needs the long form, since it is the marker.
void ArchiveWriter::count(std::size_t n) {
    if (n < 0xFFFF) {
        u16(static_cast<uint16_t>(n));
    } else {
        u16(0xFFFF);
        u32(static_cast<uint32_t>(n));
    }
}

void ArchiveWriter::intList(const std::vector<int32_t>& v) {
    count(v.size());
    for (int32_t x : v) i32(x);
}
void ArchiveWriter::realList(const std::vector<double>& v) {
    count(v.size());
    for (double x : v) f64(x);
}
void ArchiveWriter::textList(const std::vector<std::string>& v) {
    count(v.size());
    for (const auto& x : v) text(x);
}

const char* ArchiveReader::take(std::size_t n) {
    // Comparing with the bytes left avoids a sum that a huge n could wrap.
    if (n > d_.size() - pos_) throw ArchiveError("preferences file ends early");
    const char* p = d_.data() + pos_;
    pos_ += n;
    return p;
}

uint16_t ArchiveReader::u16() {
    const auto* p = reinterpret_cast<const uint8_t*>(take(2));
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t ArchiveReader::u32() {
    // Read in its own statement because the operands of | have no fixed order of evaluation.
    uint32_t lo = u16();
    return lo | static_cast<uint32_t>(u16()) << 16;
}

double ArchiveReader::f64() {
    uint64_t lo = u32();
    uint64_t bits = lo | static_cast<uint64_t>(u32()) << 32;
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

std::string ArchiveReader::text() {
    std::size_t n = static_cast<uint8_t>(*take(1));
    if (n == 0xFF) {
        n = u16();
        if (n == 0xFFFE) throw ArchiveError("wide texts are not supported");
        if (n == 0xFFFF) n = u32();
    }
    const char* p = take(n);
    return std::string(p, n);
}

std::size_t ArchiveReader::count() {
    std::size_t n = u16();
    if (n == 0xFFFF) n = u32();
    return n;
}

std::vector<int32_t> ArchiveReader::intList() {
    std::size_t n = count();
    if (n > remaining() / 4) throw ArchiveError("list longer than the file");
    std::vector<int32_t> v(n);
    for (auto& x : v) x = i32();
    return v;
}

std::vector<double> ArchiveReader::realList() {
    std::size_t n = count();
    if (n > remaining() / 8) throw ArchiveError("list longer than the file");
    std::vector<double> v(n);
    for (auto& x : v) x = f64();
    return v;
}

std::vector<std::string> ArchiveReader::textList() {
    std::size_t n = count();
    // Every text takes at least its length byte, so a larger count is refused before memory is
    // reserved for it.
    if (n > remaining()) throw ArchiveError("list longer than the file");
    std::vector<std::string> v;
    v.reserve(n);
    for (std::size_t i = 0; i < n; ++i) v.push_back(text());
    return v;
}

}  // namespace meru::viewer
