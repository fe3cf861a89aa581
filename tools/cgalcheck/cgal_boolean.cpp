// The only translation unit that includes CGAL (its headers are slow to compile).
#include "cgal_boolean.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Surface_mesh.h>
#include <map>

namespace meru::cgalcheck {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_3;
using Mesh = CGAL::Surface_mesh<Point>;
namespace PMP = CGAL::Polygon_mesh_processing;

bool toMesh(const Soup& soup, Mesh& mesh, std::string& error) {
    std::vector<Point> points;
    std::vector<std::array<size_t, 3>> faces;
    std::map<std::array<double, 3>, size_t> index;
    for (const auto& t : soup) {
        std::array<size_t, 3> f{};
        for (int k = 0; k < 3; ++k) {
            std::array<double, 3> p{t[3 * k], t[3 * k + 1], t[3 * k + 2]};
            auto [it, added] = index.emplace(p, points.size());
            if (added) points.emplace_back(p[0], p[1], p[2]);
            f[static_cast<size_t>(k)] = it->second;
        }
        if (f[0] != f[1] && f[1] != f[2] && f[0] != f[2]) faces.push_back(f);
    }
    if (!PMP::is_polygon_soup_a_polygon_mesh(faces)) {
        error = "operand is not a manifold mesh";
        return false;
    }
    PMP::polygon_soup_to_polygon_mesh(points, faces, mesh);
    if (!CGAL::is_closed(mesh)) {
        error = "operand is not closed";
        return false;
    }
    return true;
}

}  // namespace

CgalResult Boolean(int operation, const Soup& a, const Soup& b) {
    CgalResult r;
    Mesh ma, mb, out;
    if (!toMesh(a, ma, r.error) || !toMesh(b, mb, r.error)) return r;
    try {
        bool ok = false;
        switch (operation) {
            case 1: ok = PMP::corefine_and_compute_union(ma, mb, out); break;
            case 2: ok = PMP::corefine_and_compute_intersection(ma, mb, out); break;
            case 3: ok = PMP::corefine_and_compute_difference(ma, mb, out); break;
            default: r.error = "unknown operation"; return r;
        }
        if (!ok) {
            r.error = "corefinement failed";
            return r;
        }
    } catch (const std::exception& e) {
        r.error = e.what();
        return r;
    }
    r.ok = true;
    r.triangles = out.number_of_faces();
    r.volume = out.is_empty() ? 0.0 : CGAL::to_double(PMP::volume(out));
    return r;
}

}  // namespace meru::cgalcheck
