// The binary archive encoding of the preferences file: little-endian 16/32-bit integers and IEEE
// doubles; a text is its length (one byte below 255; else 0xFF and 16 bits below 0xFFFE; else
// 0xFF, 0xFFFF and 32 bits) and its bytes; a list is its count (16 bits; or 0xFFFF and 32 bits)
// and its elements. Reading past the end or a faulty length throws ArchiveError.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace meru::viewer {

struct ArchiveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ArchiveWriter {
public:
    void u16(uint16_t v);
    void u32(uint32_t v);
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void f64(double v);
    void text(std::string_view t);
    void count(std::size_t n);
    void intList(const std::vector<int32_t>& v);
    void realList(const std::vector<double>& v);
    void textList(const std::vector<std::string>& v);
    const std::string& bytes() const { return out_; }

private:
    std::string out_;
};

class ArchiveReader {
public:
    explicit ArchiveReader(std::string_view data) : d_(data) {}
    uint16_t u16();
    uint32_t u32();
    int32_t i32() { return static_cast<int32_t>(u32()); }
    double f64();
    std::string text();
    std::size_t count();
    std::vector<int32_t> intList();
    std::vector<double> realList();
    std::vector<std::string> textList();
    std::size_t remaining() const { return d_.size() - pos_; }

private:
    const char* take(std::size_t n);
    std::string_view d_;
    std::size_t pos_ = 0;
};

}  // namespace meru::viewer
