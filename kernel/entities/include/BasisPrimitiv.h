// The base of every entity of a part's databases: identity, database membership, drawing
// attributes, a placement, a reference point and vertex points, and the virtual entity interface
// through which operations, group walks and exporters handle entities of any class.
#pragma once
#include <iosfwd>
#include <vector>

#include "CBRepPoint.h"
#include "CVec3.h"
#include "MRISOExport.h"

// Gives the entity classes one shared state and a set of virtual defaults, so callers can work
// through a base pointer without knowing the class. The defaults treat an entity as a single
// point: start and end both come from the stored reference point, and the orientation and CSG
// steps do nothing. A derived class reports its type code through the protected setter and
// overrides just the operations where it differs. The public readers then serve every class
// unchanged.
class CMat4;
class CStyleSurface;
class CPropSurface;
class CACISGeneric;

// Type codes of the entity classes.
enum EntityType : int {
    // The value m_type starts with, so an entity keeps it until a derived class calls setType.
    TYPE_BASE = -1,
    TYPE_POINT = 1,
    TYPE_LINE = 2,
    TYPE_CIRCLE_ARC = 3,
    TYPE_PLINE = 4,
    TYPE_CONTUR = 5,
    TYPE_SURFACE = 6,
    TYPE_DIRECTION = 10,
    TYPE_SAXIS = 20,
    TYPE_SYSTEM = 30,
    TYPE_SOLID = 100,
    TYPE_SPHERE = 101,
    TYPE_CYLINDER = 102,
    TYPE_BLOCK = 103,
    TYPE_CONUS = 104,
    TYPE_BREP_SOLID = 500,
    TYPE_BREP_SIMPLE_SOLID = 501,
    TYPE_BREP_COMPOSED_SOLID = 502,
    TYPE_EMPTY_SOLID = 599,
    TYPE_CSG_TREE = 1000,
};

using SATRecords = std::vector<CACISGeneric*>;

class MRISO_API BasisPrimitiv {
public:
    BasisPrimitiv(int cadFlag, int id);
    BasisPrimitiv(double x, double y, double z, int cadFlag, int id, int styleNumber);
    BasisPrimitiv(const BasisPrimitiv& other);
    // Memberwise: the target also takes over the id, flags and selection, and both entities then
    // point to the same style and property objects.
    BasisPrimitiv& operator=(const BasisPrimitiv& other) = default;
    virtual ~BasisPrimitiv();

    // Copies through a base pointer without slicing; an override returns a new object of its own
    // class, as the B-rep solids do.
    virtual BasisPrimitiv* clone() const;
    virtual void DrawDaten();
    virtual void DrawVertexPoints();
    virtual void PushPickNames();
    virtual void PopPickNames();
    virtual void _exportCAD(int cadSys, std::ostream& out, bool flag, int n);
    virtual void _exportProE(std::ostream& out, bool flag, int n);
    virtual void _exportSldWorks(std::ostream& out);
    virtual void _exportCadBas(std::ostream& out, int& number, CMat4 placement);
    virtual void Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2);
    virtual void Move_ENT(double dx, double dy, double dz);
    virtual void Transform(const CMat4& m);
    virtual void ChangeOrientation() {}
    // The default leaves no vertex points. References into the list from VertexPoints() do not
    // survive this call.
    virtual void UpdateVertexPoints() { m_vertexPoints.clear(); }
    virtual double BeginX() const { return m_x; }
    virtual double EndX() const { return m_x; }
    virtual double BeginY() const { return m_y; }
    virtual double EndY() const { return m_y; }
    virtual double BeginZ() const { return m_z; }
    virtual double EndZ() const { return m_z; }
    // Goes through the virtual coordinate getters, so a class that overrides BeginX, BeginY and
    // BeginZ gets the matching point without overriding this.
    virtual CVec3 BeginPoint() const { return CVec3(BeginX(), BeginY(), BeginZ()); }
    // Does not read EndX, EndY and EndZ; a class whose end differs from its start overrides this
    // along with them.
    virtual CVec3 EndPoint() const { return BeginPoint(); }
    virtual void CountCSGWork() {}
    virtual void EvaluateCSG() {}
    virtual int ExportSTEP(std::ostream& out, const CMat4& placement, int id, std::vector<int>& items,
                           std::vector<int>& styledItems);
    virtual void ExportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement);
    virtual void ExportVRML(std::ostream& out, const CMat4& placement);

    int Type() const { return m_type; }
    int Id() const { return m_id; }
    void SetId(int id) { m_id = id; }
    int CadFlag() const { return m_cadFlag; }
    void SetCadFlag(int flag) { m_cadFlag = flag; }
    CStyleSurface* Style() const { return m_style; }
    void SetStyle(CStyleSurface* style) { m_style = style; }
    int StyleNumber() const { return m_styleNumber; }
    void SetStyleNumber(int styleNumber) { m_styleNumber = styleNumber; }
    CPropSurface* Property() const { return m_property; }
    void SetProperty(CPropSurface* property) { m_property = property; }
    void Select(bool on) { m_selected = on; }
    bool Selected() const { return m_selected; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool on) { m_visible = on; }
    // A copy of the 16 values (column-major) that the caller frees with delete[].
    double* Placement() const;
    void SetPlacement(const double* m);
    // The entity's own array, not a copy: never delete it, and do not use it after the entity is
    // gone.
    const double* PlacementArray() const { return m_placement; }
    const char* TypeName() const;
    static const char* TypeName(int typeCode);
    CVec3 PlacePoint(double x, double y, double z) const;
    CVec3 PlacePoint(const CVec3& p) const;
    void ApplyCurveStyle() const;
    const std::vector<CBRepPoint>& VertexPoints() const { return m_vertexPoints; }

protected:
    void setType(int type) { m_type = type; }
    // Sets the three coordinates alone; placement and vertex points stay as they were.
    void setReferencePoint(double x, double y, double z) {
        m_x = x;
        m_y = y;
        m_z = z;
    }
    std::vector<CBRepPoint>& vertexPoints() { return m_vertexPoints; }

    int m_styleNumber = -1;
    int m_type = TYPE_BASE;
    int m_id = 0;
    int m_cadFlag = 0;
    std::vector<CBRepPoint> m_vertexPoints;
    // Column-major: row r, column c is at index 4c + r, so row 1 of column 3 is element 13. It has
    // no initialiser here, so a constructor must fill it before anything reads it.
    double m_placement[16];
    bool m_selected = false;
    bool m_visible = true;
    double m_x = 0, m_y = 0, m_z = 0;
    CStyleSurface* m_style = nullptr;
    CPropSurface* m_property = nullptr;
};
