/*
 * Writes triangles as a VRML IndexedFaceSet, streaming the text in pieces. Points are not shared:
 * triangle i owns the indices 6i to 6i + 5, so the index list is a plain running count that needs
 * no second look at the triangles. Both passes must keep to that layout.
 */
#include "VRMLWriter.h"

#include <charconv>
#include <ostream>
#include <string>

#include "CStyleSurface.h"
#include "ExchangeText.h"

namespace mriso::vrml {

namespace {

// The text goes out in pieces of about this size: a mesh of any size holds no more of it.
constexpr std::size_t kChunk = 1 << 16;

void flushFull(std::ostream& out, std::string& s) {
    if (s.size() < kChunk) return;
    out << s;
    s.clear();
}

void appendNumber(std::string& s, std::size_t n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    s.append(digits, end);
}

}  // namespace

void WriteMesh(std::ostream& out, std::size_t count, const std::function<step::Triangle(std::size_t)>& triangleAt) {
    const char* end = text::kLineEnd;
    std::string s;
    s.reserve(kChunk + 512);
    s += "geometry IndexedFaceSet {";
    s += end;
    s += "coord    Coordinate {  point [";
    s += end;
    // The corners go out forwards and then backwards, which gives a second face turned the other
    // way, so the mesh shows from both sides.
    static const int kOrder[6] = {0, 1, 2, 2, 1, 0};
    for (std::size_t i = 0; i < count; ++i) {
        const step::Triangle t = triangleAt(i);
        for (int k : kOrder) {
            s += "        ";
            text::AppendGeneral(s, t.p[k].x);
            s += ' ';
            text::AppendGeneral(s, t.p[k].y);
            s += ' ';
            text::AppendGeneral(s, t.p[k].z);
            s += ',';
            s += end;
        }
        flushFull(out, s);
    }
    // Closes the list after the last comma. With no triangles this is point 0, which the closing
    // 0, 0, 0 face then refers to.
    s += "        0 0 0 ] }";
    s += end;
    s += "coordIndex [";
    s += end;
    // One step is one face: two triangles give k = 0, 3, 6 and 9.
    for (std::size_t k = 0; k < 6 * count; k += 3) {
        s += "        ";
        appendNumber(s, k);
        s += ", ";
        appendNumber(s, k + 1);
        s += ", ";
        appendNumber(s, k + 2);
        s += ", -1,";
        s += end;
        flushFull(out, s);
    }
    s += "        0, 0, 0, -1 ]";
    s += end;
    s += "}";
    s += end;
    out << s;
}

void WriteMesh(std::ostream& out, const std::vector<step::Triangle>& triangles) {
    WriteMesh(out, triangles.size(), [&](std::size_t i) { return triangles[i]; });
}

void WriteShape(std::ostream& out, const std::vector<step::Triangle>& triangles, const CStyleSurface* style) {
    // Without triangles nothing is written, not even the style.
    if (triangles.empty()) return;
    out << "Shape {" << text::kLineEnd;
    if (style) style->ExportVRML(out);
    WriteMesh(out, triangles);
    out << "}" << text::kLineEnd;
}

}  // namespace mriso::vrml
