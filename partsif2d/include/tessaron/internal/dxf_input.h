// Reading DXF groups from a file: a buffered byte source, ASCII and binary group decoding.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tessaron/drawing_document.h"

namespace tsdoc {

// Buffered reading of a FILE* (which stays the caller's).
class ByteSource {
public:
    explicit ByteSource(FILE* file) : file_(file), buf_(1 << 16) {}
    // The next line without its line end (LF or CR LF); false at the end of the file.
    bool line(std::string_view& out);
    // Bytes up to a NUL (consumed, not included); false when the file ends first.
    bool cstring(std::string_view& out);
    // Exactly n bytes; false on a short read.
    bool bytes(void* dst, size_t n);

private:
    // Makes at least one more byte available after the current content; false at the end.
    bool more();
    FILE* file_;
    std::vector<char> buf_;
    size_t pos_ = 0, end_ = 0;
    bool eof_ = false;
};

// Results of reading a group.
constexpr int kGroupRead = 5100;
constexpr int kGroupFailed = -5001;
constexpr int kGroupStopped = 5000;

// Reads one group into g (its value then owned by g): kGroupRead, kGroupStopped at the end of
// the file, kGroupFailed for a malformed group. A bad hexadecimal chunk sets *status 2.
int readAsciiGroup(ByteSource& in, DxfGroup* g, int* status);
int readBinaryGroup(ByteSource& in, DxfGroup* g);

// Decodes the escapes of an ASCII text value; false when a "^" ends the line.
bool decodeText(std::string_view in, std::string& out);

// Locale-independent number parsing with leading blanks; trailing characters are ignored.
bool parseInt(std::string_view s, long long& v);
bool parseReal(std::string_view s, double& v);

}  // namespace tsdoc
