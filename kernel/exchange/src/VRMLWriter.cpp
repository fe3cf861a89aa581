#include "VRMLWriter.h"

#include <ostream>
#include <string>

#include "CStyleSurface.h"
#include "ExchangeText.h"

namespace mriso::vrml {

void WriteMesh(std::ostream& out, const std::vector<step::Triangle>& triangles) {
    const char* end = text::kLineEnd;
    std::string s;
    s.reserve(triangles.size() * 260 + 128);
    s += "geometry IndexedFaceSet {";
    s += end;
    s += "coord    Coordinate {  point [";
    s += end;
    static const int kOrder[6] = {0, 1, 2, 2, 1, 0};
    for (const step::Triangle& t : triangles)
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
    s += "        0 0 0 ] }";
    s += end;
    s += "coordIndex [";
    s += end;
    for (std::size_t i = 0; i < triangles.size(); ++i)
        for (std::size_t k = 6 * i; k < 6 * i + 6; k += 3) {
            s += "        " + std::to_string(k) + ", " + std::to_string(k + 1) + ", " + std::to_string(k + 2) + ", -1,";
            s += end;
        }
    s += "        0, 0, 0, -1 ]";
    s += end;
    s += "}";
    s += end;
    out << s;
}

void WriteShape(std::ostream& out, const std::vector<step::Triangle>& triangles, const CStyleSurface* style) {
    if (triangles.empty()) return;
    out << "Shape {" << text::kLineEnd;
    if (style) style->ExportVRML(out);
    WriteMesh(out, triangles);
    out << "}" << text::kLineEnd;
}

}  // namespace mriso::vrml
