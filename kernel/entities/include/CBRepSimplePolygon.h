// A planar face given as one loop of points, drawn as one convex OpenGL polygon. The side faces
// of extruded and revolved solids are simple polygons of four points.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "CBRepPolygon.h"

class MRISO_API CBRepSimplePolygon : public CBRepPolygon {
public:
    CBRepSimplePolygon() = default;
    // Packed colour: red in the lowest byte, then green, then blue.
    explicit CBRepSimplePolygon(unsigned long colour);
    // The loop through the points, in their order.
    explicit CBRepSimplePolygon(std::vector<CBRepPoint> points);
    CBRepSimplePolygon(const CBRepSimplePolygon& other) = default;
    CBRepSimplePolygon& operator=(const CBRepSimplePolygon& other) = default;
    ~CBRepSimplePolygon() override;

    void AddPoint(double x, double y, double z);
    int PointCount() const { return static_cast<int>(m_points.size()); }
    const CBRepPoint& PointAt(int i) const { return m_points[static_cast<size_t>(i)]; }
    // The vertex normal of point i, drawn in place of the face normal there.
    void SetPointNormal(int i, double nx, double ny, double nz) { m_points[static_cast<size_t>(i)].Normal(nx, ny, nz); }
    bool IsColoured() const { return m_coloured; }
    uint32_t Colour() const { return m_colour; }

    void Draw() override;
    void EncloseInto(Bound& bound) const override;
    void EnclosePlaced(const CMat4& m, Bound& bound) const override;
    CBRepSurface* Clone() const override;
    void Triangles(std::vector<CCSGTriangle>& list) override;
    std::size_t ExpectedTriangles() const override;
    void VertexPoints(std::vector<CBRepPoint>& points) const override;
    void Translate(double dx, double dy, double dz) override;
    void Transform(double* m) override;
    void Flip() override;
    // (p0 - centroid) x (p1 - centroid); needs two points.
    void UpdateNormal() override;

    // The Pro/ENGINEER face text of the first four points.
    void _exportProE(std::ostream& out) const;

protected:
    const CBRepPoint* planePoint() const override;

private:
    std::vector<CBRepPoint> m_points;
    uint32_t m_colour = 0;
    bool m_coloured = false;
};
