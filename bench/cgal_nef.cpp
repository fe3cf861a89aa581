/*
 * Welds two triangle soups into closed polyhedra, combines them as Nef polyhedra in exact
 * arithmetic and measures the outcome. NefBoolean sends each operand through toNef and gives up
 * with an error at the first one that has an open edge. The volume is rounded to double only after
 * it has been summed exactly.
 */
#include "cgal_nef.h"

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Nef_polyhedron_3.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polyhedron_3.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/convert_nef_polyhedron_to_polygon_mesh.h>

#include <map>

namespace meru::bench {

namespace {

using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using Point = Kernel::Point_3;
using Polyhedron = CGAL::Polyhedron_3<Kernel>;
using Nef = CGAL::Nef_polyhedron_3<Kernel>;
using Mesh = CGAL::Surface_mesh<Point>;
namespace PMP = CGAL::Polygon_mesh_processing;

bool toNef(const meru::cgalcheck::Soup& soup, Nef& nef) {
    std::vector<Point> points;
    std::vector<std::vector<size_t>> faces;
    std::map<std::array<double, 3>, size_t> index;
    for (const auto& t : soup) {
        std::vector<size_t> face;
        for (int c = 0; c < 3; ++c) {
            std::array<double, 3> p{t[3 * c], t[3 * c + 1], t[3 * c + 2]};
            // points.size() is the index a new corner will get. A known corner keeps its first
            // index, so two triangles sharing an edge give four points, not six.
            auto [it, added] = index.emplace(p, points.size());
            if (added) points.emplace_back(p[0], p[1], p[2]);
            face.push_back(it->second);
        }
        faces.push_back(face);
    }
    Polyhedron polyhedron;
    PMP::polygon_soup_to_polygon_mesh(points, faces, polyhedron);
    if (!polyhedron.is_closed()) return false;
    nef = Nef(polyhedron);
    return true;
}

}  // namespace

meru::cgalcheck::CgalResult NefBoolean(int operation, const meru::cgalcheck::Soup& a, const meru::cgalcheck::Soup& b) {
    meru::cgalcheck::CgalResult r;
    Nef na, nb;
    if (!toNef(a, na) || !toNef(b, nb)) {
        r.error = "an operand is not closed";
        return r;
    }
    // Any operation other than 1 and 2 is taken as the difference.
    Nef result = operation == 1 ? na + nb : operation == 2 ? na * nb : na - nb;
    Mesh out;
    // The last argument asks for triangulated faces, so that num_faces below counts triangles.
    CGAL::convert_nef_polyhedron_to_polygon_mesh(result, out, true);
    r.triangles = num_faces(out);
    r.volume = CGAL::to_double(PMP::volume(out));
    r.ok = true;
    return r;
}

}  // namespace meru::bench
