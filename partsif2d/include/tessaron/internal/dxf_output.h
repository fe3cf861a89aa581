// Writing DXF groups, ASCII or binary, through a buffer.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "tessaron/drawing_document.h"

namespace tsdoc {

// A real as ASCII DXF writes it: fixed with the given decimals (scientific beyond
// +-119999000000), trailing zeros removed down to one digit after the point.
std::string_view formatReal(double v, int decimals, std::string& buf);
// A text with the ASCII escapes: control bytes as "^" + byte + 64, "^" as "^ "; for a binary
// file (`binary`) only what keeps a "%%" from reading as a control code.
void encodeText(std::string_view text, std::string& out, bool binary = false);

class GroupWriter {
public:
    GroupWriter(FILE* file, bool binary, int decimals);
    ~GroupWriter();
    GroupWriter(const GroupWriter&) = delete;
    GroupWriter& operator=(const GroupWriter&) = delete;

    void raw(std::string_view bytes);
    void text(int code, std::string_view s);
    // A value that is not finite makes the write fail (flush gives false).
    void real(int code, double v);
    // x under code, y under code + 10, z under code + 20 unless z was never given.
    void point(int code, const DxfPoint& p);
    void int16(int code, int v);
    void int32(int code, long v);
    // A comment (999); binary DXF has no form for comments: they are left out.
    void comment(std::string_view s);
    // Writes what is buffered; false once any write failed.
    bool flush();
    bool binary() const { return binary_; }

private:
    void code(int c);
    void lineEnd() { out_ += "\r\n"; }
    // A text of a binary file, up to a NUL it may hold, with what keeps a "%%" from reading as a
    // control code, and its NUL. (Apart: in text() it would slow the ASCII writer's path.)
    [[gnu::noinline]] void binaryText(std::string_view s);
    FILE* file_;
    bool binary_;
    int decimals_;
    bool failed_ = false;
    std::string out_;
    std::string scratch_;
};

}  // namespace tsdoc
