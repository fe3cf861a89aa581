/*
 * Keeps a polyline as one flat array of doubles, three per point, and draws it as an open line
 * strip. m_count never exceeds the whole points in the array, and drawing and transforming index
 * by it without a further check. Moves, half turns and general matrices all end in
 * transformPoints, which overwrites the coordinates in place.
 */
#include "PLine.h"

#include <GL/gl.h>

#include <memory>

#include "CMat4.h"
#include "EntityTransforms.h"

PLine::PLine(int count, double* points, int cadFlag, int id, int styleNumber)
    : PLine(count, std::vector<double>(), cadFlag, id, styleNumber) {
    // Takes over the caller's array and frees it with delete[], so it must come from new double[].
    std::unique_ptr<double[]> owned(points);
    if (owned && m_count > 0)
        m_points.assign(owned.get(), owned.get() + 3 * m_count);
    else
        m_count = 0;
}

PLine::PLine(int count, std::vector<double> points, int cadFlag, int id, int styleNumber)
    : BasisPrimitiv(0, 0, 0, cadFlag, id, styleNumber), m_points(std::move(points)), m_count(count < 0 ? 0 : count) {
    setType(TYPE_PLINE);
    // A short vector lowers the count: 5 points asked for with 7 values leaves 7 / 3 = 2.
    if (m_points.size() < static_cast<size_t>(3 * m_count)) m_count = static_cast<int>(m_points.size() / 3);
}

void PLine::DrawDaten() {
    PushPickNames();
    BasisPrimitiv::DrawDaten();
    ApplyCurveStyle();
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < m_count; ++i) glVertex3dv(&m_points[3 * i]);
    glEnd();
    PopPickNames();
}

void PLine::transformPoints(const CMat4& m) {
    for (int i = 0; i < m_count; ++i) {
        const CVec3 p = m * CVec3(m_points[3 * i], m_points[3 * i + 1], m_points[3 * i + 2]);
        m_points[3 * i] = p.x;
        m_points[3 * i + 1] = p.y;
        m_points[3 * i + 2] = p.z;
    }
}

void PLine::Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) {
    CMat4 m;
    // When halfTurnMatrix returns false the points stay as they are.
    if (mriso::halfTurnMatrix(Id(), x1, y1, z1, x2, y2, z2, m)) transformPoints(m);
}

void PLine::Move_ENT(double dx, double dy, double dz) { transformPoints(mriso::translationMatrix(dx, dy, dz)); }

void PLine::Transform(const CMat4& m) { transformPoints(m); }

void PLine::ChangeOrientation() {
    // Point i moves to place m_count - 1 - i with x, y, z kept in order; of 3 points, values 0..2
    // land at 6..8.
    std::vector<double> reversed(m_points.size());
    for (int i = 0; i < m_count; ++i)
        for (int k = 0; k < 3; ++k) reversed[3 * (m_count - 1 - i) + k] = m_points[3 * i + k];
    m_points.swap(reversed);
}
