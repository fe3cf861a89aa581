// The mesh text shared with the worker: written with 17 significant digits, read token by token
// independently of the stream's locale.
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "CCSGPolyhedron.h"

namespace {

// nextToken counts both characters as white space, so reading needs no handling of line ends.
constexpr char kTextLineEnd[] = "\r\n";

// 17 digits bring a double back unchanged. The longest result, such as -1.7976931348623157e+308,
// has 24 characters and fits the buffer.
void writeReal(std::ostream& out, double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
    out.write(buf, r.ptr - buf);
}

void writeVertex(std::ostream& out, const CCSGPoint& p) {
    writeReal(out, p.x);
    out.put(' ');
    writeReal(out, p.y);
    out.put(' ');
    writeReal(out, p.z);
    out << kTextLineEnd;
}

bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The next white-space separated token, at most 63 characters; false at the end of the text or
// for a longer token (which is no number of ours).
bool nextToken(std::istream& in, char (&buf)[64], std::size_t& len) {
    // Works on the buffer directly, so eofbit has to be set by hand below. sgetc only looks at a
    // character, and the white space that ends a token stays unread for the next call.
    std::streambuf* sb = in.rdbuf();
    if (!sb) return false;
    int c = sb->sgetc();
    while (c != EOF && isSpace(c)) c = sb->snextc();
    len = 0;
    while (c != EOF && !isSpace(c)) {
        if (len == sizeof buf - 1) return false;
        buf[len++] = static_cast<char>(c);
        c = sb->snextc();
    }
    if (c == EOF) in.setstate(std::ios::eofbit);
    return len > 0;
}

// A leading '+' is accepted as a stream read accepts it.
const char* skipPlus(const char* b, const char* e) {
    // from_chars takes no '+': "+5" becomes "5", while "+-5" and a lone "+" stay as they are and
    // are refused by it.
    return (e - b > 1 && *b == '+' && b[1] != '-' && b[1] != '+') ? b + 1 : b;
}

// The whole token must be a number: "12abc" stops at 'a' and fails, as does "3.5" for an integer.
// from_chars also reads "inf" and "nan", which isfinite turns away.
template <class T>
bool readNumber(std::istream& in, T& value) {
    char buf[64];
    std::size_t len = 0;
    if (!nextToken(in, buf, len)) return false;
    const char* b = skipPlus(buf, buf + len);
    const auto r = std::from_chars(b, buf + len, value);
    if (r.ec != std::errc() || r.ptr != buf + len) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(value);
    return true;
}

// t is touched only once all nine coordinates are read. The index counts from 0, the error message
// from 1.
bool readTriangle(std::istream& in, CCSGTriangle& t, std::string& error, long long index) {
    double v[9];
    for (int k = 0; k < 9; ++k) {
        if (!readNumber(in, v[k])) {
            error = "mesh text: missing or bad coordinate in triangle " + std::to_string(index + 1);
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) t.Vertex(i) = CCSGPoint(v[3 * i], v[3 * i + 1], v[3 * i + 2]);
    // Centroid, box and normal follow from the corners, so they are updated after these are set.
    t.UpdateCentroid();
    t.UpdateBox();
    t.UpdateNormal();
    return true;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const CCSGTriangle& t) {
    for (int i = 0; i < 3; ++i) writeVertex(out, t.Vertex(i));
    return out << kTextLineEnd;
}

std::istream& operator>>(std::istream& in, CCSGTriangle& t) {
    std::string error;
    // Reading into a local leaves the caller's triangle unchanged on failure.
    CCSGTriangle read;
    if (readTriangle(in, read, error, 0))
        t = read;
    else
        in.setstate(std::ios::failbit);
    return in;
}

std::ostream& operator<<(std::ostream& out, const CCSGPolyhedron& mesh) {
    out << mesh.Triangles().size() << kTextLineEnd;
    for (const CCSGTriangle& t : mesh.Triangles()) out << t;
    return out;
}

// The mesh is emptied first and filled only when every triangle has been read, so a failure leaves
// it empty, with the reason in error and failbit set.
bool ReadPolyhedronText(std::istream& in, CCSGPolyhedron& mesh, std::string& error) {
    mesh.Triangles().clear();
    error.clear();
    // readNumber bypasses the stream's own checks; the sentry makes a stream already in a failed
    // state end here.
    std::istream::sentry ok(in, true);
    long long count = 0;
    if (!ok || !readNumber(in, count) || count < 0) {
        error = "mesh text: missing or bad triangle count";
        in.setstate(std::ios::failbit);
        return false;
    }
    std::vector<CCSGTriangle> triangles;
    // The list grows with the triangles read, not by the announced count: a huge count over a
    // short text stops at the first missing coordinate.
    for (long long i = 0; i < count; ++i) {
        CCSGTriangle& t = triangles.emplace_back();
        if (!readTriangle(in, t, error, i)) {
            in.setstate(std::ios::failbit);
            return false;
        }
    }
    mesh.Triangles() = std::move(triangles);
    return true;
}

std::istream& operator>>(std::istream& in, CCSGPolyhedron& mesh) {
    std::string error;
    // The error text is dropped; callers see the failure through failbit.
    ReadPolyhedronText(in, mesh, error);
    return in;
}
