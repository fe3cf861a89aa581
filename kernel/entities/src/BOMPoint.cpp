/*
 * Keeps a register of the BOM points in existence, draws each as a small coloured axis cross and
 * writes it to the SolidWorks export. Constructors and destructor maintain the register, which
 * lets lists that do not own their points drop those already destroyed.
 */
#include <GL/gl.h>

#include <mutex>
#include <ostream>
#include <unordered_set>

#include "EngineContext.h"
#include "InfoPoints.h"

namespace {

// The BOM points that exist: a part's list of BOM points does not own them (the databases do).
std::unordered_set<const BOMPoint*>& livePoints() {
    // Created on first use, so it is ready even for a point constructed during static
    // initialisation.
    static std::unordered_set<const BOMPoint*> points;
    return points;
}

}  // namespace

BOMPoint::BOMPoint(Position* position, int number, int cadFlag, int id)
    : InfoPoint(position, cadFlag, id), m_number(number) {
    livePoints().insert(this);
}

// Written out because the copy has its own address to register; a new member must be added to this
// list or copies lose it.
BOMPoint::BOMPoint(const BOMPoint& other)
    : InfoPoint(other), m_mainText(other.m_mainText), m_furtherTexts(other.m_furtherTexts), m_info(other.m_info),
      m_partInfos(other.m_partInfos), m_params(other.m_params), m_number(other.m_number) {
    livePoints().insert(this);
}

BOMPoint::~BOMPoint() { livePoints().erase(this); }

// Looks up the address without dereferencing it, so a pointer to a destroyed point may be asked
// about; null is not alive.
bool BOMPoint::IsAlive(const BOMPoint* point) { return point && livePoints().count(point) != 0; }

// Changes the caller's list in place and keeps the order of the remaining points; null entries go
// too.
std::vector<BOMPoint*>& BOMPoint::Prune(std::vector<BOMPoint*>& points) {
    std::erase_if(points, [](const BOMPoint* p) { return !IsAlive(p); });
    return points;
}

// Returns the new count, which is the position of the added entry counted from 1.
int BOMPoint::AddPartInfo(const BOMInfo& info) {
    m_partInfos.push_back(info);
    return static_cast<int>(m_partInfos.size());
}

// The number and the position stay.
void BOMPoint::Clear() {
    m_info = BOMInfo();
    m_partInfos.clear();
    m_params.clear();
    m_mainText.clear();
    m_furtherTexts.clear();
}

void BOMPoint::DrawDaten() {
    BasisPrimitiv::DrawDaten();
    // Leaves before any matrix or attribute is pushed, so nothing has to be restored; the base
    // drawing has already been done.
    if (const mriso::EngineContext* engine = mriso::ActiveEngineContext(); engine && engine->UsedByPlastor()) return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(m_placement);
    const CVec3 o = m_position.O();
    const CVec3 tips[3] = {o + m_position.DX() * 1.5, o + m_position.DY() * 1.5, o + m_position.DZ() * 1.5};
    static constexpr GLfloat kColours[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LINE_BIT | GL_LIGHTING_BIT);
    // With lighting on, the plain glColor values would normally not show. A selected point keeps
    // the current lighting state.
    if (!Selected()) glDisable(GL_LIGHTING);
    glBegin(GL_POINTS);
    glColor3f(1, 1, 1);
    glVertex3d(o.x, o.y, o.z);
    for (int i = 0; i < 3; ++i) {
        glColor3fv(kColours[i]);
        glVertex3d(tips[i].x, tips[i].y, tips[i].z);
    }
    glEnd();
    // Has to stand outside glBegin and glEnd, where OpenGL does not accept a change of line width.
    glLineWidth(5);
    glBegin(GL_LINES);
    for (int i = 0; i < 3; ++i) {
        // The colour is set for each end, so under smooth shading a line runs from white at the
        // origin to its axis colour.
        glColor3f(1, 1, 1);
        glVertex3d(o.x, o.y, o.z);
        glColor3fv(kColours[i]);
        glVertex3d(tips[i].x, tips[i].y, tips[i].z);
    }
    glEnd();
    glPopAttrib();
    glPopMatrix();
}

void BOMPoint::_exportSldWorks(std::ostream& out) {
    const mriso::EngineContext* engine = mriso::ActiveEngineContext();
    if (!engine || !engine->ExportBomPoints()) return;
    out << 30 << '\n' << m_position.O() << '\n' << m_number << '\n' << m_info;
    // Each list is preceded by its size, also when that is 0, so a reader knows how many records
    // follow.
    out << m_partInfos.size() << '\n';
    for (const BOMInfo& info : m_partInfos) out << info;
    out << m_params.size() << '\n';
    for (const BOMParam& p : m_params) out << p;
}
