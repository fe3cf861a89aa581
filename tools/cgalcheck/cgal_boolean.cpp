// The only translation unit that includes CGAL (its headers are slow to compile).
#include "cgal_boolean.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Polygon_mesh_processing/triangulate_faces.h>
#include <CGAL/Surface_mesh.h>
#include <cmath>
#include <map>

namespace meru::cgalcheck {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_3;
using Mesh = CGAL::Surface_mesh<Point>;
namespace PMP = CGAL::Polygon_mesh_processing;

// Vertex index of each corner: equal coordinates, or with weld > 0 any earlier vertex within weld
// (looked up in the neighbouring cells of a grid of that size).
class Welder {
public:
    explicit Welder(double weld) : weld_(weld) {}
    // Appends to points only when no vertex matches, so each stored index is a position in points;
    // a Welder must therefore see the same points vector on every call.
    size_t index(const std::array<double, 3>& p, std::vector<Point>& points) {
        if (weld_ <= 0) {
            // points.size() is read before the append, which makes it the new vertex's index. If
            // the key exists, emplace changes nothing and the stored index is returned.
            auto [it, added] = exact_.emplace(p, points.size());
            if (added) points.emplace_back(p[0], p[1], p[2]);
            return it->second;
        }
        std::array<long long, 3> c{};
        // floor rather than a plain cast, which rounds towards zero: with weld 1, x = -0.5 must
        // land in cell -1, or cell 0 would span -1 to 1.
        for (int k = 0; k < 3; ++k) c[k] = static_cast<long long>(std::floor(p[k] / weld_));
        // Two points within weld differ by at most weld on each axis, hence by at most one cell,
        // so these 27 cells hold every candidate.
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy)
                for (long long dz = -1; dz <= 1; ++dz) {
                    auto it = cells_.find({c[0] + dx, c[1] + dy, c[2] + dz});
                    if (it == cells_.end()) continue;
                    for (size_t i : it->second) {
                        const Point& q = points[i];
                        const double d2 = (q.x() - p[0]) * (q.x() - p[0]) + (q.y() - p[1]) * (q.y() - p[1]) +
                                          (q.z() - p[2]) * (q.z() - p[2]);
                        // The first hit wins, not the nearest, and distances run to stored
                        // vertices only. With weld 1, corners at x = 0, 0.8 and 1.6 give two
                        // vertices: 0.8 joins 0, but 1.6 is too far from 0.
                        if (d2 <= weld_ * weld_) return i;
                    }
                }
        cells_[c].push_back(points.size());
        points.emplace_back(p[0], p[1], p[2]);
        return points.size() - 1;
    }

private:
    double weld_;
    std::map<std::array<double, 3>, size_t> exact_;
    std::map<std::array<long long, 3>, std::vector<size_t>> cells_;
};

// On false, error holds the reason and mesh may already be filled, so callers must not use it.
bool toMesh(const Soup& soup, Mesh& mesh, std::string& error, double weld = 0) {
    std::vector<Point> points;
    std::vector<std::array<size_t, 3>> faces;
    Welder welder(weld);
    for (const auto& t : soup) {
        std::array<size_t, 3> f{};
        for (int k = 0; k < 3; ++k)
            f[static_cast<size_t>(k)] = welder.index({t[3 * k], t[3 * k + 1], t[3 * k + 2]}, points);
        // Welding can collapse a thin triangle: with weld 0.01, corners 0.005 apart get one index,
        // and such a face has no area.
        if (f[0] != f[1] && f[1] != f[2] && f[0] != f[2]) faces.push_back(f);
    }
    // Must come before the conversion, which requires a soup that already forms a valid mesh.
    if (!PMP::is_polygon_soup_a_polygon_mesh(faces)) {
        error = "operand is not a manifold mesh";
        return false;
    }
    PMP::polygon_soup_to_polygon_mesh(points, faces, mesh);
    // A manifold mesh may still have border edges, and then it encloses no volume to measure or
    // combine.
    if (!CGAL::is_closed(mesh)) {
        error = "operand is not closed";
        return false;
    }
    return true;
}

// Takes the mesh by non-const reference because it is triangulated in place.
Soup toSoup(Mesh& mesh) {
    PMP::triangulate_faces(mesh);
    Soup soup;
    for (auto f : mesh.faces()) {
        std::array<double, 9> t{};
        int k = 0;
        for (auto v : CGAL::vertices_around_face(mesh.halfedge(f), mesh)) {
            if (k == 3) break;
            const Point& p = mesh.point(v);
            t[3 * k] = CGAL::to_double(p.x());
            t[3 * k + 1] = CGAL::to_double(p.y());
            t[3 * k + 2] = CGAL::to_double(p.z());
            ++k;
        }
        soup.push_back(t);
    }
    return soup;
}

}  // namespace

CgalResult Boolean(int operation, const Soup& a, const Soup& b, double weld) {
    CgalResult r;
    Mesh ma, mb, out;
    // The || stops at the first bad operand, so error describes a when both fail.
    if (!toMesh(a, ma, r.error, weld) || !toMesh(b, mb, r.error, weld)) return r;
    try {
        bool ok = false;
        // Corefinement also cuts the intersection curves into ma and mb; they are local copies, so
        // the caller's soups stay unchanged. Operand order matters only for the difference.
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
    // An empty result is a success, such as the intersection of two disjoint solids, and counts as
    // volume 0.
    r.volume = out.is_empty() ? 0.0 : CGAL::to_double(PMP::volume(out));
    r.result = toSoup(out);
    return r;
}

SolidResult CheckSolid(const Soup& soup, double weld) {
    SolidResult r;
    Mesh mesh;
    if (!toMesh(soup, mesh, r.error, weld)) return r;
    try {
        // Set before the queries, so the handler below has to take it back if one of them throws.
        r.ok = true;
        r.triangles = mesh.number_of_faces();
        r.selfIntersecting = PMP::does_self_intersect(mesh);
        r.outward = PMP::is_outward_oriented(mesh);
        // The volume is signed: a unit cube whose faces point inwards gives -1.
        r.volume = CGAL::to_double(PMP::volume(mesh));
    } catch (const std::exception& e) {
        r.ok = false;
        r.error = e.what();
    }
    return r;
}

}  // namespace meru::cgalcheck
