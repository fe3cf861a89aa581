// Reading DXF groups from a file: a buffered byte source, ASCII and binary group decoding.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tessaron/drawing_document.h"

namespace tsdoc {

// Buffered reading of a FILE* (which stays the caller's).
class ByteSource {
public:
    // `start`: the bytes of the file read before (for the offsets this source tells).
    explicit ByteSource(FILE* file, uint64_t start = 0) : file_(file), buf_(1 << 16), dropped_(start) {}
    // The next line without its line end (LF or CR LF); false at the end of the file.
    bool line(std::string_view& out);
    // Bytes up to a NUL (consumed, not included); false when the file ends first.
    bool cstring(std::string_view& out);
    // Exactly n bytes; false on a short read. (Inlined into each caller, whose sizes are
    // constants: a group's value takes one copy of its size.)
    [[gnu::always_inline]] bool bytes(void* dst, size_t n) {
        if (end_ - pos_ < n) return moreBytes(dst, n);
        std::memcpy(dst, buf_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    // The bytes read from the file and not taken yet (perhaps none), for a caller that scans them
    // itself, and taking the first n of them, which end `lines` lines.
    const char* unread() const { return buf_.data() + pos_; }
    size_t unreadSize() const { return end_ - pos_; }
    void skip(size_t n, size_t lines) {
        pos_ += n;
        lines_ += lines;
    }
    // The number of the last line read (1 for the first) and the bytes read so far.
    size_t lineNumber() const { return lines_; }
    uint64_t offset() const { return dropped_ + pos_; }

private:
    // Makes at least one more byte available after the current content; false at the end.
    bool more();
    bool moreBytes(void* dst, size_t n);
    FILE* file_;
    std::vector<char> buf_;
    size_t pos_ = 0, end_ = 0;
    size_t lines_ = 0;
    uint64_t dropped_ = 0;  // bytes moved out of the buffer's front
    bool eof_ = false;
};

// Room for the short texts of groups, used again from group to group: the text of a group read
// is a block of kSize bytes when it fits in one, allocated alone (a text taken from its group is
// freed as any other); a text given back is kept for a later group when its room holds a block.
class TextBlocks {
public:
    static constexpr size_t kSize = 32;
    TextBlocks() = default;
    TextBlocks(const TextBlocks&) = delete;
    TextBlocks& operator=(const TextBlocks&) = delete;
    ~TextBlocks();
    // An owned copy of the text (a C string); nullptr when out of memory.
    char* copy(std::string_view text);
    // Takes back a text that malloc allocated (nullptr: none).
    void giveBack(char* text);

private:
    std::vector<char*> spare_;
};

// Results of reading a group.
constexpr int kGroupRead = 5100;
constexpr int kGroupFailed = -5001;
constexpr int kGroupStopped = 5000;

// Read statuses besides 0: a bad hexadecimal chunk; a group code or a number that does not read
// whole, or a real number that is not finite or beyond the range of a double.
constexpr int kStatusBadChunk = 2;
constexpr int kStatusBadNumber = 3;

// Why a group failed, for the statuses above.
struct GroupFault {
    int status = 0;
    std::string message;  // a refused code or number: its group code, where it stands and its text
};

// Reads one group into g (its value then owned by g): kGroupRead, kGroupStopped at the end of
// the file, kGroupFailed for a malformed group (with fault filled for the statuses above).
// A binary file of release 12 gives a code in one byte (255: two follow); one of release 13 on
// (`wideCodes`) gives every code in two bytes, and a value in the size its code has there (a
// value is kept in the form its code has in ASCII: a number of a text's code as its digits).
// Texts come from `texts` when one is given.
int readAsciiGroup(ByteSource& in, DxfGroup* g, GroupFault& fault, TextBlocks* texts = nullptr);
int readBinaryGroup(ByteSource& in, DxfGroup* g, GroupFault& fault, bool wideCodes = false,
                    TextBlocks* texts = nullptr);

// Decodes the escapes of a text value: of an ASCII file "^" escapes and "%%" control codes (false
// when a "^" ends the line), of a binary one (`binary`, whose texts hold control bytes as they
// are) the control codes alone.
bool decodeText(std::string_view in, std::string& out, bool binary = false);

// Locale-independent number parsing after leading blanks: the number at the head of the text,
// what follows it ignored (the fields of comment records and slides). A group's value is read
// whole by readAsciiGroup: nothing but blanks may follow its number.
bool parseInt(std::string_view s, long long& v);
enum class RealText { Number, NotANumber, OutOfRange };
// A finite double; "nan", "inf" and magnitudes beyond a double's are OutOfRange, a number too
// small for one reads as 0.
RealText readReal(std::string_view s, double& v);
inline bool parseReal(std::string_view s, double& v) { return readReal(s, v) == RealText::Number; }

}  // namespace tsdoc
