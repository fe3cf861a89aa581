/*
 * Turns a triangle mesh into text and back: a count, then nine coordinates per triangle, parted by
 * white space. The reader cuts the text into tokens, parses each in full and computes a triangle's
 * centroid, box and normal once its corners are set. It hands over the triangles and the new
 * position only when the whole mesh has been read.
 */
#include "meru/csgworker/polyhedron.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace meru::csgworker {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void appendReal(double v, std::string& out) {
    // Seventeen significant digits bring a finite double back exactly. The longest result, such as
    // -1.2345678901234567e-308, has 24 characters, so the buffer suffices.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
    out.append(buf, r.ptr);
}

}  // namespace

void CCSGPolyhedron::RemoveDegeneratedTriangles() {
    std::erase_if(triangles, [](CCSGTriangle& t) { return t.TestWithoutArea(); });
}

// The token is a view into text, not a copy. At the end of the text it is empty, pos is
// text.size() and the result is false.
bool nextToken(std::string_view text, size_t& pos, std::string_view& token) {
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    size_t start = pos;
    while (pos < text.size() && !isSpace(text[pos])) ++pos;
    token = text.substr(start, pos - start);
    return !token.empty();
}

// A stream read accepts one leading sign, '+' included; from_chars only '-'.
static bool dropPlus(std::string_view& token) {
    if (token.empty() || token[0] != '+') return true;
    token.remove_prefix(1);
    // "+5" goes on as "5", but "+-5" must fail here, since from_chars would take the "-5" left
    // over.
    return !token.empty() && token[0] != '+' && token[0] != '-';
}

bool parseInteger(std::string_view token, long long& value) {
    if (!dropPlus(token)) return false;
    auto r = std::from_chars(token.data(), token.data() + token.size(), value);
    // The number must fill the token: "12x" stops early and fails, and overflow is reported in ec.
    return r.ec == std::errc() && r.ptr == token.data() + token.size();
}

bool parseReal(std::string_view token, double& value) {
    if (!dropPlus(token)) return false;
    auto r = std::from_chars(token.data(), token.data() + token.size(), value, std::chars_format::general);
    // from_chars also reads "inf" and "nan"; isfinite turns them away, though value is overwritten
    // by then.
    return r.ec == std::errc() && r.ptr == token.data() + token.size() && std::isfinite(value);
}

bool readPolyhedronText(std::string_view text, size_t& pos, CCSGPolyhedron& mesh, std::string& error) {
    size_t at = pos;
    std::string_view token;
    long long count = 0;
    if (!nextToken(text, at, token)) {
        error = "mesh text ends before the triangle count";
        return false;
    }
    if (!parseInteger(token, count) || count < 0) {
        error = "bad triangle count \"" + std::string(token.substr(0, 40)) + "\"";
        return false;
    }
    // Every triangle needs at least 18 characters (nine one-digit numbers and their separators).
    if (static_cast<unsigned long long>(count) > (text.size() - at) / 18 + 1) {
        error = "triangle count " + std::to_string(count) + " exceeds the text";
        return false;
    }
    std::vector<CCSGTriangle> triangles;
    // The check above bounds this allocation: with 40 characters left, a count over 40 / 18 + 1 =
    // 3 is refused.
    triangles.reserve(static_cast<size_t>(count));
    for (long long t = 0; t < count; ++t) {
        CCSGTriangle tri;
        for (int k = 0; k < 9; ++k) {
            double v;
            if (!nextToken(text, at, token)) {
                error = "mesh text ends inside triangle " + std::to_string(t + 1);
                return false;
            }
            if (!parseReal(token, v)) {
                error = "bad number \"" + std::string(token.substr(0, 40)) + "\" in triangle " + std::to_string(t + 1);
                return false;
            }
            // k = 5 gives corner 5 / 3 = 1 and coordinate 5 % 3 = 2, its z.
            CCSGPoint& p = tri.V[k / 3];
            (k % 3 == 0 ? p.x : k % 3 == 1 ? p.y : p.z) = v;
        }
        tri.ComputeCentroid();
        tri.ComputeBox();
        tri.ComputeNormal();
        triangles.push_back(std::move(tri));
    }
    mesh.triangles = std::move(triangles);
    pos = at;
    return true;
}

void writePolyhedronText(const CCSGPolyhedron& mesh, std::string& out) {
    out.reserve(out.size() + 16 + mesh.triangles.size() * 180);
    out += std::to_string(mesh.triangles.size());
    out += kLineEnd;
    for (const CCSGTriangle& t : mesh.triangles) {
        for (const CCSGPoint& v : t.V) {
            appendReal(v.x, out);
            out += ' ';
            appendReal(v.y, out);
            out += ' ';
            appendReal(v.z, out);
            out += kLineEnd;
        }
        out += kLineEnd;
    }
}

}  // namespace meru::csgworker
