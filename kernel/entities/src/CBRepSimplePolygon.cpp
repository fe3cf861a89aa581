/*
 * Represents a face as a single list of corners, with an optional packed colour. Drawing sends the
 * corners as one OpenGL polygon, while Triangles passes them as a single loop to the tessellation
 * that faces with holes also use. The normal is derived from the first two corners and the
 * centroid, and is stored only by UpdateNormal, so call that after corners are added, transformed
 * or flipped.
 */
#include "CBRepSimplePolygon.h"

#include <GL/gl.h>

#include <algorithm>
#include <ostream>
#include <utility>

#include "Bound.h"
#include "CMat4.h"
#include "PickHandles.h"
#include "PolygonTessellation.h"

CBRepSimplePolygon::CBRepSimplePolygon(unsigned long colour)
    : m_colour(static_cast<uint32_t>(colour)), m_coloured(true) {}

CBRepSimplePolygon::CBRepSimplePolygon(std::vector<CBRepPoint> points) : m_points(std::move(points)) {}

CBRepSimplePolygon::~CBRepSimplePolygon() = default;

void CBRepSimplePolygon::AddPoint(double x, double y, double z) { m_points.emplace_back(x, y, z); }

void CBRepSimplePolygon::Draw() {
    PushAttributes();
    glPushName(1);
    glPushName(3);
    glPushName(6);
    glPushName(mriso::PickHandles::handleOf(this));
    if (m_coloured) {
        // Saves the enable switches and the current colour, so that this face's colour doesn't
        // carry over to the next one.
        glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
        glEnable(GL_COLOR_MATERIAL);
        // Red is in the lowest byte, then green, then blue: 0x0080FF gives 1, 0.502 and 0.
        glColor3d((m_colour & 0xff) / 255.0, ((m_colour >> 8) & 0xff) / 255.0, ((m_colour >> 16) & 0xff) / 255.0);
    }
    glBegin(GL_POLYGON);
    // A normal stays in force until the next one is set, so the face normal serves the corners up
    // to the first that has its own.
    if (const CBRepPoint* n = Normal()) glNormal3d(n->X(), n->Y(), n->Z());
    for (const CBRepPoint& p : m_points) {
        if (p.HasNormal()) glNormal3d(p.NX(), p.NY(), p.NZ());
        glVertex3d(p.X(), p.Y(), p.Z());
    }
    glEnd();
    if (m_coloured) glPopAttrib();
    for (int i = 0; i < 4; ++i) glPopName();
    PopAttributes();
}

void CBRepSimplePolygon::EncloseInto(Bound& bound) const {
    for (const CBRepPoint& p : m_points) p.EncloseInto(bound);
}

void CBRepSimplePolygon::EnclosePlaced(const CMat4& m, Bound& bound) const {
    for (const CBRepPoint& p : m_points) (m * p).EncloseInto(bound);
}

CBRepSurface* CBRepSimplePolygon::Clone() const {
    auto* copy = new CBRepSimplePolygon(m_points);
    copy->UpdateNormal();
    return copy;
}

void CBRepSimplePolygon::Triangles(std::vector<CCSGTriangle>& list) {
    std::vector<std::vector<CVec3>> loops(1);
    for (const CBRepPoint& p : m_points) loops[0].push_back(CVec3(p));
    mriso::AppendMeshTriangles(mriso::TessellateLoops(loops), list);
}

std::size_t CBRepSimplePolygon::ExpectedTriangles() const {
    const std::size_t corners =
        mriso::DistinctCorners(m_points.size(), [&](std::size_t i) -> const CBRepPoint& { return m_points[i]; });
    // Four corners make two triangles; below three the unsigned subtraction could wrap, so the
    // answer is 0.
    return corners < 3 ? 0 : corners - 2;
}

// Asks for two points, the same number UpdateNormal needs to compute a normal.
const CBRepPoint* CBRepSimplePolygon::planePoint() const { return m_points.size() < 2 ? nullptr : &m_points[0]; }

void CBRepSimplePolygon::VertexPoints(std::vector<CBRepPoint>& points) const {
    points.insert(points.end(), m_points.begin(), m_points.end());
}

void CBRepSimplePolygon::Translate(double dx, double dy, double dz) {
    for (CBRepPoint& p : m_points) p.Translate(dx, dy, dz);
}

void CBRepSimplePolygon::Transform(double* m) {
    for (CBRepPoint& p : m_points) p.Transform(m);
}

void CBRepSimplePolygon::Flip() { std::reverse(m_points.begin(), m_points.end()); }

void CBRepSimplePolygon::UpdateNormal() {
    if (m_points.size() < 2) return;
    CVec3 centroid;
    for (const CBRepPoint& p : m_points) centroid += CVec3(p);
    centroid /= static_cast<double>(m_points.size());
    // For the square (0,0), (2,0), (2,2), (0,2) the centroid is (1,1), and (-1,-1) ^ (1,-1) points
    // along +z with length 2, so counterclockwise corners face the viewer. The length is not
    // normalized. With just two points the vectors are opposite and the result is zero, which
    // PlaneParams rejects.
    const CVec3 n = (CVec3(m_points[0]) - centroid) ^ (CVec3(m_points[1]) - centroid);
    setNormal(CBRepPoint(n.x, n.y, n.z));
}

void CBRepSimplePolygon::_exportProE(std::ostream& out) const {
    out << "4" << std::endl;
    for (size_t i = 0; i < std::min<size_t>(4, m_points.size()); ++i)
        out << m_points[i].X() << " " << m_points[i].Y() << " " << m_points[i].Z() << std::endl;
    if (m_coloured) {
        out << (m_colour & 0xff) / 255.0 << " " << ((m_colour >> 8) & 0xff) / 255.0 << " "
            << ((m_colour >> 16) & 0xff) / 255.0 << std::endl;
        // The highest byte goes out as a whole number on its own line; the uncoloured branch
        // writes the same two-line form with fixed values.
        out << (m_colour >> 24) << std::endl;
    } else {
        out << "0.6 0.7 0.8" << std::endl << "7" << std::endl;
    }
}
