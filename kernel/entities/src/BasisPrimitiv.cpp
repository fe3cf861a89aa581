/*
 * Supplies the shared behaviour of drawable entities: an id and type, a 4x4 placement beside a
 * reference point, a surface style, and export hooks that write nothing by default. The
 * constructors start from an identity placement and take the style that is current at that moment.
 * Moves and mirror calls build a matrix and hand it to Transform, which updates placement and
 * reference point together. Drawing works on the global OpenGL state, so pushed names and
 * attributes need matching pops.
 */
#include "BasisPrimitiv.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

#include "CMat4.h"
#include "Diagnostics.h"
#include "EngineContext.h"
#include "EntityMaterial.h"
#include "EntityTransforms.h"
#include "PickHandles.h"

namespace {

constexpr double kIdentityMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct TypeNameEntry {
    int code;
    const char* name;
};
constexpr TypeNameEntry kTypeNames[] = {
    {TYPE_BASE, "BasePrimitive"},
    {TYPE_POINT, "Point"},
    {TYPE_LINE, "Line"},
    {TYPE_CIRCLE_ARC, "CircleArc"},
    {TYPE_PLINE, "PolyLine"},
    {TYPE_CONTUR, "Contur"},
    {TYPE_SURFACE, "Surface"},
    {TYPE_DIRECTION, "Direction"},
    {TYPE_SAXIS, "SingleAxis"},
    {TYPE_SYSTEM, "CoordinateSystem"},
    {TYPE_SOLID, "BaseSolid"},
    {TYPE_SPHERE, "Sphere"},
    {TYPE_CYLINDER, "Cylinder"},
    {TYPE_BLOCK, "Block"},
    {TYPE_CONUS, "Conus"},
    {TYPE_BREP_SOLID, "BaseBoundaryRepSolid"},
    {TYPE_BREP_SIMPLE_SOLID, "SimpleBoundaryRepSolid"},
    {TYPE_BREP_COMPOSED_SOLID, "ComposedBoundaryRepSolid"},
    {TYPE_CSG_TREE, "CSGTree"},
};

// Null when no engine is active, so an entity can be built without one; the constructors store the
// result as it comes and DrawDaten passes it on.
CStyleSurface* currentPartStyle() {
    const mriso::EngineContext* engine = mriso::ActiveEngineContext();
    return engine ? engine->CurrentSurfaceStyle() : nullptr;
}

}  // namespace

BasisPrimitiv::BasisPrimitiv(int cadFlag, int id) : m_id(id), m_cadFlag(cadFlag), m_style(currentPartStyle()) {
    std::memcpy(m_placement, kIdentityMatrix, sizeof m_placement);
}

BasisPrimitiv::BasisPrimitiv(double x, double y, double z, int cadFlag, int id, int styleNumber)
    : m_styleNumber(styleNumber), m_id(id), m_cadFlag(cadFlag), m_x(x), m_y(y), m_z(z), m_style(currentPartStyle()) {
    std::memcpy(m_placement, kIdentityMatrix, sizeof m_placement);
}

BasisPrimitiv::BasisPrimitiv(const BasisPrimitiv& other) : BasisPrimitiv(other.m_cadFlag, other.m_id) {
    *this = other;
    // Cleared after the assignment, so that a copy starts unselected whatever the state of its
    // source.
    m_selected = false;
}

BasisPrimitiv::~BasisPrimitiv() = default;

BasisPrimitiv* BasisPrimitiv::clone() const { return new BasisPrimitiv(*this); }

void BasisPrimitiv::DrawDaten() { mriso::applyEntityMaterial(m_selected, m_style); }

void BasisPrimitiv::DrawVertexPoints() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Saves the colour, point size and lighting switch that the next lines change, so that the red
    // dots don't affect what is drawn later.
    glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LIGHTING_BIT);
    glPointSize(5);
    glDisable(GL_LIGHTING);
    glColor3d(1, 0, 0);
    for (CBRepPoint& p : m_vertexPoints) p.Draw(this);
    glPopAttrib();
    glPopMatrix();
}

// Puts four names on the selection stack, the entity's id third. Each call needs one PopPickNames,
// whose count of four must follow any change made here.
void BasisPrimitiv::PushPickNames() {
    glPushName(1);
    glPushName(2);
    glPushName(static_cast<GLuint>(m_id));
    glPushName(0);
}

void BasisPrimitiv::PopPickNames() {
    for (int i = 0; i < 4; ++i) glPopName();
}

void BasisPrimitiv::_exportCAD(int cadSys, std::ostream& out, bool flag, int n) {
    if (cadSys == 1)
        _exportProE(out, flag, n);
    else if (cadSys == 5 || cadSys == 51)
        _exportSldWorks(out);
}

void BasisPrimitiv::_exportProE(std::ostream&, bool, int) {}
void BasisPrimitiv::_exportSldWorks(std::ostream&) {}
void BasisPrimitiv::_exportCadBas(std::ostream&, int&, CMat4) {}

void BasisPrimitiv::Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) {
    CMat4 m;
    if (mriso::halfTurnMatrix(m_id, x1, y1, z1, x2, y2, z2, m)) Transform(m);
}

void BasisPrimitiv::Move_ENT(double dx, double dy, double dz) { Transform(mriso::translationMatrix(dx, dy, dz)); }

void BasisPrimitiv::Transform(const CMat4& m) {
    const CMat4 placement = CMat4(m_placement) * m;
    placement.Copy(m_placement);
    const CVec3 p = m * CVec3(m_x, m_y, m_z);
    setReferencePoint(p.x, p.y, p.z);
}

// Hands the id back unchanged, since nothing is written here and no number is used up.
int BasisPrimitiv::ExportSTEP(std::ostream&, const CMat4&, int id, std::vector<int>&, std::vector<int>&) { return id; }

void BasisPrimitiv::ExportSAT(SATRecords&, SATRecords&, const CMat4&) {}
void BasisPrimitiv::ExportVRML(std::ostream&, const CMat4&) {}

// The caller gets its own array of 16 doubles and must free it with delete[]; writing to it
// doesn't move the entity.
double* BasisPrimitiv::Placement() const {
    double* copy = new double[16];
    std::memcpy(copy, m_placement, sizeof m_placement);
    return copy;
}

void BasisPrimitiv::SetPlacement(const double* m) { std::memcpy(m_placement, m, sizeof m_placement); }

const char* BasisPrimitiv::TypeName(int typeCode) {
    for (const auto& e : kTypeNames)
        if (e.code == typeCode) return e.name;
    return "UnknownType";
}

const char* BasisPrimitiv::TypeName() const { return TypeName(m_type); }

CVec3 BasisPrimitiv::PlacePoint(double x, double y, double z) const { return CMat4(m_placement) * CVec3(x, y, z); }

CVec3 BasisPrimitiv::PlacePoint(const CVec3& p) const { return CMat4(m_placement) * p; }

// Each case sets both width and stipple, because OpenGL keeps them from the last curve drawn. Call
// it outside glBegin and glEnd, between which these calls are not allowed.
void BasisPrimitiv::ApplyCurveStyle() const {
    switch (m_styleNumber) {
    case 1:
        glLineWidth(3);
        glDisable(GL_LINE_STIPPLE);
        break;
    case 2:
        glLineWidth(1);
        glEnable(GL_LINE_STIPPLE);
        // The 16-bit pattern is read from its lowest bit, so 0x00FF draws eight pixels and leaves
        // out the next eight.
        glLineStipple(1, 0x00FF);
        break;
    default:
        glLineWidth(1);
        glDisable(GL_LINE_STIPPLE);
        break;
    }
}
