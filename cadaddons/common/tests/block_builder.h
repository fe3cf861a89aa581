// Builds "MeruTessaron" blocks for the add-on tests, byte by byte as the viewer lays them out:
// header, layer-name and linetype-name records (format 512), the drawing records and the end
// record. poke16/poke32 spoil a block afterwards.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace meru::cadaddons::testing {

// The member order matters to callers that use braces: {1, 2, 7, 0.5} means layer 1, linetype 2,
// colour 7, width 0.5.
struct Head {
    int16_t layer = 0;
    int16_t linetype = 0;
    int16_t colour = 0;
    double width = 0;
};

// Overwrites in place without a bounds check; the bytes from at onwards must already exist in b.
inline void poke16(std::string& b, std::size_t at, int16_t v) { std::memcpy(b.data() + at, &v, 2); }
inline void poke32(std::string& b, std::size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

// Collects layer names, linetype names and drawing records in three strings, which build() joins
// behind the header. Calls of different sorts may therefore be mixed freely; within a sort, call
// order is record order.
class BlockBuilder {
public:
    explicit BlockBuilder(int32_t format = 512, int32_t version = 0x120200) : format_(format), version_(version) {}

    // Name records (format 512): layers first, then linetypes; the empty first linetype comes by itself.
    BlockBuilder& layer(std::string_view name) {
        std::string r = head(14, {}, 0);
        // The stored length counts from byte 16, so it includes this field and the two zero bytes
        // after it. For "WIDE" padded gives 8, the length is 12 and the record takes 28 bytes.
        put16(r, static_cast<uint16_t>(padded(name) + 4));
        put16(r, 0);
        r += name;
        r.resize(16 + 4 + padded(name), '\0');
        layers_ += r;
        return *this;
    }
    BlockBuilder& linetype(std::string_view name) {
        // The empty linetype takes 22 bytes: 16 of head, 2 of length and 4 of text room. A name
        // added first thus starts 22 bytes after the linetype offset.
        if (linetypes_.empty()) linetypes_ += linetypeRecord("");
        linetypes_ += linetypeRecord(name);
        return *this;
    }
    BlockBuilder& part(std::string_view text) {
        std::string r = head(10, {}, 0);
        // Text starts at 18, right behind the length. "P" has 4 bytes of room, so the length is 6
        // and the record 22 bytes.
        put16(r, static_cast<uint16_t>(padded(text) + 2));
        r += text;
        r.resize(16 + 2 + padded(text), '\0');
        records_ += r;
        return *this;
    }
    BlockBuilder& line(double x1, double y1, double x2, double y2, Head h = {}) {
        std::string r = head(0, h, 48);
        putD(r, 16, x1), putD(r, 24, y1), putD(r, 32, x2), putD(r, 40, y2);
        records_ += r;
        return *this;
    }
    BlockBuilder& arc(double cx, double cy, double radius, double start, double sweep, Head h = {}) {
        std::string r = head(2, h, 56);
        putD(r, 16, cx), putD(r, 24, cy), putD(r, 32, radius), putD(r, 40, start), putD(r, 48, sweep);
        records_ += r;
        return *this;
    }
    BlockBuilder& text(double x, double y, double height, double rotation, int16_t justification, std::string_view text,
                       Head h = {}) {
        std::string r = head(5, h, 52);
        putD(r, 16, x), putD(r, 24, y), putD(r, 32, height), putD(r, 40, rotation);
        // The 36 is the fixed part from byte 16 to the text at 52. "abcde" needs 8 more, giving a
        // length of 44 and a record of 60 bytes.
        uint16_t len = static_cast<uint16_t>(padded(text) + 36);
        std::memcpy(r.data() + 48, &len, 2);
        std::memcpy(r.data() + 50, &justification, 2);
        r += text;
        r.resize(16 + len, '\0');
        records_ += r;
        return *this;
    }
    BlockBuilder& point(double x, double y, double size, uint16_t mode, Head h = {}) {
        std::string r = head(12, h, 52);
        // Bytes 32 to 39 are skipped and stay zero, as the reader takes the size from 40.
        putD(r, 16, x), putD(r, 24, y), putD(r, 40, size);
        std::memcpy(r.data() + 48, &mode, 2);
        records_ += r;
        return *this;
    }
    // Any bytes as the next record.
    BlockBuilder& raw(std::string_view bytes) {
        records_ += bytes;
        return *this;
    }
    // Offset of the next drawing record in the built block.
    std::size_t nextRecordOffset() const { return 32 + layers_.size() + linetypes_.size() + records_.size(); }

    std::string build() const {
        // Names belong to format 512. The tests with another format add none, so their first
        // record is at 32.
        const bool names = format_ == 512;
        std::string b(32, '\0');
        const int32_t linetypeOffset = names ? static_cast<int32_t>(32 + layers_.size()) : 0;
        const int32_t first = static_cast<int32_t>(32 + layers_.size() + linetypes_.size());
        if (names) b += layers_ + linetypes_;
        b += records_;
        // The end record is as long as a line record, so a test can turn it into a valid line by
        // changing its type.
        std::string end(48, '\0');
        poke16(end, 0, -1);
        b += end;
        poke32(b, 0, format_);
        poke32(b, 4, version_);
        // Written after the end record is appended, because the total includes it. A part "P" and
        // one line give 32 + 22 + 48 + 48 = 150.
        poke32(b, 8, static_cast<int32_t>(b.size()));
        poke32(b, 12, 32);
        poke32(b, 16, linetypeOffset);
        poke32(b, 20, first);
        poke32(b, 24, names ? 3 : 1);
        return b;
    }

    // Room of a NUL-terminated text in a record: (length + 1) rounded down to 4, plus 4.
    static std::size_t padded(std::string_view s) { return (s.size() + 1) / 4 * 4 + 4; }

private:
    static std::string head(int16_t type, const Head& h, std::size_t size) {
        // Records with a trailing length pass 0 and get just the 16-byte head, to which put16 and
        // the text are appended. Fixed records get their full size at once, so putD can write into
        // it.
        std::string r(size < 16 ? 16 : size, '\0');
        poke16(r, 0, type);
        poke16(r, 2, h.layer);
        poke16(r, 4, h.linetype);
        poke16(r, 6, h.colour);
        std::memcpy(r.data() + 8, &h.width, 8);
        return r;
    }
    static void put16(std::string& r, uint16_t v) { r.append(reinterpret_cast<const char*>(&v), 2); }
    static void putD(std::string& r, std::size_t at, double v) { std::memcpy(r.data() + at, &v, 8); }
    // Unlike a layer record, this one has no two bytes between length and name, so the name starts
    // at 18.
    static std::string linetypeRecord(std::string_view name) {
        std::string r = head(15, {}, 0);
        put16(r, static_cast<uint16_t>(padded(name) + 2));
        r += name;
        r.resize(16 + 2 + padded(name), '\0');
        return r;
    }

    int32_t format_, version_;
    std::string layers_, linetypes_, records_;
};

}  // namespace meru::cadaddons::testing
