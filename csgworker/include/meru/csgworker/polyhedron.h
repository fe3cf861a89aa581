// The worker's mesh container and the mesh text shared with the kernel.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "meru/csgworker/triangle.h"

namespace meru::csgworker {

class CCSGPolyhedron {
public:
    int kind = 2;
    std::vector<CCSGTriangle> triangles;

    // Drops every triangle that the degeneracy test flags, keeping the order of the others.
    void RemoveDegeneratedTriangles();
};

// Reads the mesh text starting at pos (a count, then nine numbers per triangle, any white space
// between them). On success replaces mesh's content, advances pos and returns true; on a bad or
// short text leaves mesh untouched and sets error.
bool readPolyhedronText(std::string_view text, size_t& pos, CCSGPolyhedron& mesh, std::string& error);

// Appends the mesh text: the count, then per triangle three vertex lines and an empty line;
// coordinates with 17 significant digits, lines ended by CR LF.
void writePolyhedronText(const CCSGPolyhedron& mesh, std::string& out);

inline constexpr std::string_view kLineEnd = "\r\n";

// Token helpers shared by the readers of the exchange files.
bool nextToken(std::string_view text, size_t& pos, std::string_view& token);
bool parseInteger(std::string_view token, long long& value);
bool parseReal(std::string_view token, double& value);

}  // namespace meru::csgworker
