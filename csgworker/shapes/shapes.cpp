/*
 * Builds small solids as lists of triangles from a few numbers, moves or turns them, converts them
 * to and from plain coordinates, measures them and writes them as input text. The builders pass
 * their corners through one helper that also works out centroid and box, and they keep one
 * winding, counter-clockwise seen from outside, on which the sign of the volume depends. Corners
 * shared by neighbouring triangles come from the same expression with the same inputs, so they are
 * equal to the bit and leave no cracks.
 */
#include "csg_shapes.h"

#include <cmath>
#include <numbers>

namespace meru::csgworker::shapes {

namespace {

void add(Mesh& m, const CCSGPoint& a, const CCSGPoint& b, const CCSGPoint& c) {
    CCSGTriangle t(a, b, c);
    t.ComputeCentroid();
    t.ComputeBox();
    m.triangles.push_back(std::move(t));
}

// The corners go round a flat convex face; both halves keep that order, so they run along the
// diagonal a-c in opposite directions.
void quad(Mesh& m, const CCSGPoint& a, const CCSGPoint& b, const CCSGPoint& c, const CCSGPoint& d) {
    add(m, a, b, c);
    add(m, a, c, d);
}

// Turns a point given with the axis as z into one with the axis as requested (a rotation).
CCSGPoint orient(const CCSGPoint& base, double u, double v, double w, int axis) {
    // Each case is a cyclic shift of the coordinates, which keeps handedness; swapping just two
    // would turn the solids inside out.
    switch (axis) {
    case 0: return base + CCSGPoint{w, u, v};
    case 1: return base + CCSGPoint{v, w, u};
    default: return base + CCSGPoint{u, v, w};
    }
}

}  // namespace

Mesh Box(const CCSGPoint& lo, const CCSGPoint& hi) {
    CCSGPoint v[8];
    // Bits 0, 1 and 2 of the index pick hi on x, y and z: corner 5 is hi.x, lo.y, hi.z.
    for (int i = 0; i < 8; ++i) v[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    static constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    Mesh m;
    for (const auto& f : kFaces) quad(m, v[f[0]], v[f[1]], v[f[2]], v[f[3]]);
    return m;
}

Mesh Cylinder(const CCSGPoint& base, double radius, double length, int segments, int axis) {
    Mesh m;
    auto ring = [&](int i, double w) {
        // The remainder brings the last segment back to angle 0 exactly; the sine of a rounded
        // full turn is not quite 0.
        double a = 2 * std::numbers::pi * (i % segments) / segments;
        return orient(base, radius * std::cos(a), radius * std::sin(a), w, axis);
    };
    CCSGPoint bottom = orient(base, 0, 0, 0, axis), top = orient(base, 0, 0, length, axis);
    for (int i = 0; i < segments; ++i) {
        quad(m, ring(i, 0), ring(i + 1, 0), ring(i + 1, length), ring(i, length));
        add(m, top, ring(i, length), ring(i + 1, length));
        add(m, bottom, ring(i + 1, 0), ring(i, 0));
    }
    return m;
}

Mesh Cone(const CCSGPoint& base, double r0, double r1, double length, int segments, int axis) {
    Mesh m;
    auto ring = [&](int i, double r, double w) {
        double a = 2 * std::numbers::pi * (i % segments) / segments;
        return orient(base, r * std::cos(a), r * std::sin(a), w, axis);
    };
    CCSGPoint bottom = orient(base, 0, 0, 0, axis), top = orient(base, 0, 0, length, axis);
    for (int i = 0; i < segments; ++i) {
        // A ring of radius 0 is a single point, so a quad there would include a triangle without
        // area.
        if (r0 > 0 && r1 > 0)
            quad(m, ring(i, r0, 0), ring(i + 1, r0, 0), ring(i + 1, r1, length), ring(i, r1, length));
        else if (r0 > 0)
            add(m, ring(i, r0, 0), ring(i + 1, r0, 0), top);
        else
            add(m, bottom, ring(i + 1, r1, length), ring(i, r1, length));
        if (r1 > 0) add(m, top, ring(i, r1, length), ring(i + 1, r1, length));
        if (r0 > 0) add(m, bottom, ring(i + 1, r0, 0), ring(i, r0, 0));
    }
    return m;
}

Mesh Sphere(const CCSGPoint& c, double r, int slices, int stacks) {
    Mesh m;
    auto at = [&](int j, int i) {
        // The poles are returned directly because the sine of the rounded pi is not 0, which would
        // give each slice its own pole.
        if (j == 0) return c + CCSGPoint{0, 0, r};
        if (j == stacks) return c + CCSGPoint{0, 0, -r};
        double phi = std::numbers::pi * j / stacks, theta = 2 * std::numbers::pi * (i % slices) / slices;
        return c +
               CCSGPoint{r * std::sin(phi) * std::cos(theta), r * std::sin(phi) * std::sin(theta), r * std::cos(phi)};
    };
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            if (j == 0)
                add(m, at(0, i), at(1, i), at(1, i + 1));
            else if (j == stacks - 1)
                add(m, at(j, i), at(stacks, i), at(j, i + 1));
            else
                quad(m, at(j, i), at(j + 1, i), at(j + 1, i + 1), at(j, i + 1));
        }
    return m;
}

void Append(Mesh& a, const Mesh& b) { a.triangles.insert(a.triangles.end(), b.triangles.begin(), b.triangles.end()); }

Mesh Translated(const Mesh& m, const CCSGPoint& offset) {
    Mesh out;
    for (const CCSGTriangle& t : m.triangles) add(out, t.V[0] + offset, t.V[1] + offset, t.V[2] + offset);
    return out;
}

CCSGPoint Turned(const CCSGPoint& p) {
    const double a = 0.3, b = 0.7;
    const CCSGPoint q{p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z};
    return {q.x, q.y * std::cos(b) - q.z * std::sin(b), q.y * std::sin(b) + q.z * std::cos(b)};
}

Mesh Turned(Mesh m) {
    // Equal corners turn into equal corners, so a closed mesh stays closed.
    for (CCSGTriangle& t : m.triangles)
        for (CCSGPoint& p : t.V) p = Turned(p);
    return m;
}

Soup ToSoup(const Mesh& m) {
    Soup soup;
    soup.reserve(m.triangles.size());
    for (const CCSGTriangle& t : m.triangles)
        soup.push_back({t.V[0].x, t.V[0].y, t.V[0].z, t.V[1].x, t.V[1].y, t.V[1].z, t.V[2].x, t.V[2].y, t.V[2].z});
    return soup;
}

Mesh FromSoup(const Soup& soup) {
    Mesh m;
    for (const auto& s : soup) add(m, {s[0], s[1], s[2]}, {s[3], s[4], s[5]}, {s[6], s[7], s[8]});
    return m;
}

double Volume(const Mesh& m) {
    double v = 0;
    // Each term is six times a tetrahedron's volume. For a unit box at the origin the three far
    // faces give 2 each, the others 0: 6 / 6 = 1.
    for (const CCSGTriangle& t : m.triangles) v += t.V[0].Dot(t.V[1].Cross(t.V[2]));
    return v / 6;
}

std::string OpsText(int operation, const Mesh& a, const Mesh& b) {
    std::string text = std::to_string(operation);
    text += kLineEnd;
    writePolyhedronText(a, text);
    text += kLineEnd;
    writePolyhedronText(b, text);
    text += kLineEnd;
    return text;
}

}  // namespace meru::csgworker::shapes
