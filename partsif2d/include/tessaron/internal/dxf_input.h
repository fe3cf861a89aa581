// Reading DXF groups from a file: a buffered byte source, ASCII and binary group decoding.
#pragma once
#include <cstdint>
#include <cstdio>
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
    // Exactly n bytes; false on a short read.
    bool bytes(void* dst, size_t n);
    // The number of the last line read (1 for the first) and the bytes read so far.
    size_t lineNumber() const { return lines_; }
    uint64_t offset() const { return dropped_ + pos_; }

private:
    // Makes at least one more byte available after the current content; false at the end.
    bool more();
    FILE* file_;
    std::vector<char> buf_;
    size_t pos_ = 0, end_ = 0;
    size_t lines_ = 0;
    uint64_t dropped_ = 0;  // bytes moved out of the buffer's front
    bool eof_ = false;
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
int readAsciiGroup(ByteSource& in, DxfGroup* g, GroupFault& fault);
int readBinaryGroup(ByteSource& in, DxfGroup* g, GroupFault& fault, bool wideCodes = false);

// Decodes the escapes of an ASCII text value; false when a "^" ends the line.
bool decodeText(std::string_view in, std::string& out);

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
