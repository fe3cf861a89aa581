#include "meru/csgworker/openends.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "csg_shapes.h"

namespace meru::csgworker {
namespace {

using Faces = std::vector<std::array<int, 3>>;

// A closed tetrahedron over the four points, faces outward where a, b, c turn about d's far side.
Faces tetrahedron(int a, int b, int c, int d) { return {{a, c, b}, {a, b, d}, {a, d, c}, {b, c, d}}; }

Faces joined(const std::vector<Faces>& parts) {
    Faces all;
    for (const Faces& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The marked points, ascending.
std::vector<int> marked(const OpenEnds& ends) {
    std::vector<int> points;
    for (size_t p = 0; p < ends.of.size(); ++p)
        if (ends.of[p] == 0) points.push_back(static_cast<int>(p));
    EXPECT_EQ(ends.count, points.size());
    return points;
}

// The ends of the open edges counted plainly: the points of an edge from a point to itself, of one
// used more than once the same way, and of one not used as often each way.
std::vector<int> countedEnds(const Faces& faces, size_t pointCount) {
    std::map<std::pair<int, int>, int> uses;
    for (const auto& f : faces)
        for (size_t k = 0; k < 3; ++k) ++uses[{f[k], f[(k + 1) % 3]}];
    std::vector<char> end(pointCount, 0);
    for (const auto& [edge, n] : uses) {
        const auto back = uses.find({edge.second, edge.first});
        if (edge.first == edge.second || n > 1 || back == uses.end() || back->second != n)
            end[static_cast<size_t>(edge.first)] = end[static_cast<size_t>(edge.second)] = 1;
    }
    std::vector<int> points;
    for (size_t p = 0; p < pointCount; ++p)
        if (end[p]) points.push_back(static_cast<int>(p));
    return points;
}

TEST(OpenEnds, SmallMeshes) {
    struct Case {
        const char* name;
        Faces faces;
        size_t points;
        std::vector<int> ends;
    };
    Faces open = tetrahedron(0, 1, 2, 3);
    open.pop_back();
    const Case cases[] = {
        {"closed", tetrahedron(0, 1, 2, 3), 4, {}},
        {"a face missing", open, 4, {1, 2, 3}},
        {"an edge used twice each way", joined({tetrahedron(0, 1, 2, 3), tetrahedron(0, 1, 4, 5)}), 6, {0, 1}},
        {"the same edge the other way up", joined({tetrahedron(5, 4, 2, 3), tetrahedron(5, 4, 1, 0)}), 6, {4, 5}},
        {"a face over a point twice", joined({tetrahedron(0, 1, 2, 3), {{4, 4, 5}}}), 6, {4}},
        {"a face twice", joined({tetrahedron(0, 1, 2, 3), {{0, 2, 1}}}), 4, {0, 1, 2}},
        {"no faces", {}, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(marked(MarkOpenEnds(c.faces, c.points)), c.ends);
        EXPECT_EQ(countedEnds(c.faces, c.points), c.ends);
    }
}

// The faces of a mesh over its distinct points.
Faces indexed(const shapes::Mesh& mesh, size_t& pointCount) {
    std::map<std::tuple<double, double, double>, int> index;
    Faces faces;
    for (const CCSGTriangle& t : mesh.triangles) {
        std::array<int, 3> f{};
        for (int k = 0; k < 3; ++k)
            f[static_cast<size_t>(k)] =
                index.try_emplace({t.V[k].x, t.V[k].y, t.V[k].z}, static_cast<int>(index.size())).first->second;
        faces.push_back(f);
    }
    pointCount = index.size();
    return faces;
}

// Fine closed meshes, with fans of many edges around the caps' centres, where the bits of many
// edges meet: nothing is marked but what counting every edge finds, before and after an edge is
// used twice each way (a tetrahedron over it) and a face is taken out.
TEST(OpenEnds, FineMeshesAreMarkedAsCounted) {
    const shapes::Mesh meshes[] = {shapes::Cylinder({0, 0, 0}, 2, 5, 2000), shapes::Sphere({1, 2, 3}, 4, 90, 60),
                                   shapes::Turned(shapes::Cylinder({0, 0, 0}, 1, 3, 500, 0))};
    for (const shapes::Mesh& mesh : meshes) {
        size_t points = 0;
        Faces faces = indexed(mesh, points);
        EXPECT_EQ(marked(MarkOpenEnds(faces, points)), std::vector<int>{});
        const int a = faces[faces.size() / 3][0], b = faces[faces.size() / 3][1];
        for (const auto& f : tetrahedron(b, a, static_cast<int>(points), static_cast<int>(points) + 1))
            faces.push_back(f);
        points += 2;
        EXPECT_EQ(marked(MarkOpenEnds(faces, points)), (std::vector<int>{std::min(a, b), std::max(a, b)}));
        faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(faces.size() / 2));
        EXPECT_EQ(marked(MarkOpenEnds(faces, points)), countedEnds(faces, points));
    }
}

}  // namespace
}  // namespace meru::csgworker
