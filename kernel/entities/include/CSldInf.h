// Feature descriptions of solids: how a solid was made (a planar profile with holes, extruded or
// revolved), kept beside its faces for the CAD feature texts and for drawing the profile and the
// sweep. A solid owns at most one extrusion and one revolution description.
#pragma once
#include <iosfwd>
#include <memory>
#include <vector>

#include "CMat4.h"
#include "CVec3.h"
#include "Contur.h"
#include "MRISOExport.h"

class CStyleSurface;
class CPropSurface;
class CBRepHolePolygon;
class Direction;
class SAxis;
class CMat4x3;
class Circle_Arc;

class MRISO_API CSldInf {
public:
    CSldInf() = default;
    CSldInf(const CSldInf&) : CSldInf() {}  // the style and property references are not copied
    CSldInf& operator=(const CSldInf&) = delete;
    virtual ~CSldInf() = default;
    virtual CSldInf* Clone() const { return new CSldInf(*this); }

    // Borrowed; the solid sets them from its own just before writing.
    CStyleSurface* m_style = nullptr;
    CPropSurface* m_property = nullptr;
};

class MRISO_API CSldInfSketched : public CSldInf {
public:
    CSldInfSketched() = default;
    // The profile of the face: its outer loop and its holes, points and private contour copies.
    explicit CSldInfSketched(const CBRepHolePolygon* profile);
    // The same profile moved by half the offset along the unit direction.
    CSldInfSketched(const CBRepHolePolygon* profile, const CVec3& direction, double offset);
    CSldInfSketched(const CSldInfSketched& other);
    ~CSldInfSketched() override;
    CSldInf* Clone() const override { return new CSldInfSketched(*this); }

    // Keep the contour copies in step with the solid; the point lists stay in local coordinates.
    virtual void Move(double dx, double dy, double dz);
    virtual void Mirror(double x1, double y1, double z1, double x2, double y2, double z2);
    virtual void Transform(const CMat4& m);

    void SetPlacement(const CMat4& m) { m_placement = m; }
    // Maps the drawn point lists through m; the contour copies stay where they are.
    void MapOutline(const CMat4& m);
    void SetOperandFlag(bool isTool) { m_isTool = isTool; }
    void SetOperation(int operation) { m_operation = operation; }
    // The outline in red line strips through the matrix, lighting and depth test off.
    void DrawProfile(const CMat4& m) const;

    const std::vector<CVec3>& OuterPoints() const { return m_outerPoints; }
    const std::vector<std::vector<CVec3>>& InnerPoints() const { return m_innerPoints; }
    Contur* OuterContour() const { return m_outerContour.get(); }
    const std::vector<std::unique_ptr<Contur>>& InnerContours() const { return m_innerContours; }
    const CMat4& Placement() const { return m_placement; }

    // ---- Feature texts ----
    // The unit normal of the outer profile; false when the profile spans no plane.
    bool ProfileNormal(CVec3& n) const;
    // Tool and operation lines (unless operation 3), property, style, normal, the outer contour's
    // segment lines, the hole count and each hole's segment lines.
    void ExportProEProfile(std::ostream& os, const CVec3& normal);
    // The point and arc lines of the contour (its segment ends snapped first), then "EOC".
    static void WriteProESegments(std::ostream& os, Contur& contour);
    static void WritePoint(std::ostream& os, double x, double y, double z);
    static void WriteArc(std::ostream& os, const Circle_Arc& arc);
    // The unsigned angle between two plane vectors (a, b) and (c, d); 0 when either is zero.
    static double PlanarAngle(double a, double b, double c, double d);
    // The CADBAS placement [R | t] of the contour's plane under m, moved back by d along the normal.
    static CMat4x3 ProfilePlacement(const Contur& contour, const CVec3& nL, const CMat4& m, double d);
    // PROFIL( and the outer contour's LINE( / ARC_BY_POINTS( commands (holes are not written).
    void ExportCadBasProfile(std::ostream& os, int& counter, const CMat4& m, double d, const CVec3& normal);
    static void WriteCadBasSegments(std::ostream& os, int& counter, Contur& contour, const CMat4x3& t);

    bool m_isTool = false;
    int m_operation = 0;

protected:
    void moveProfile(const CVec3& d);

    std::vector<CVec3> m_outerPoints;
    std::vector<std::vector<CVec3>> m_innerPoints;
    std::unique_ptr<Contur> m_outerContour;
    std::vector<std::unique_ptr<Contur>> m_innerContours;
    CMat4 m_placement;
};

class MRISO_API CSldInfExtrusion : public CSldInfSketched {
public:
    CSldInfExtrusion() = default;
    // The profile lies half the length along the direction from the face.
    CSldInfExtrusion(const CBRepHolePolygon* profile, const Direction& direction, double length);
    CSldInfExtrusion(const CBRepHolePolygon* profile, const Direction& direction, double length, double offset);
    CSldInfExtrusion(const CSldInfExtrusion& other) = default;
    CSldInf* Clone() const override { return new CSldInfExtrusion(*this); }

    // The exchange-text extrusion block and the CADBAS extrusion; false (nothing written) for a
    // profile without a plane.
    bool ExportProE(std::ostream& os);
    bool ExportCadBas(std::ostream& os, int& counter, CMat4 m);

    const CVec3& ExtrusionDirection() const { return m_direction; }
    double Length() const { return m_length; }

protected:
    CVec3 m_direction;  // as given, not normalised
    double m_length = 0;
};

class MRISO_API CSldInfRevolution : public CSldInfSketched {
public:
    CSldInfRevolution() = default;
    CSldInfRevolution(const CBRepHolePolygon* profile, const SAxis& axis, double angle);
    CSldInfRevolution(const CSldInfRevolution& other) = default;
    CSldInf* Clone() const override { return new CSldInfRevolution(*this); }

    // The swept outline under the placement: each profile point's circle, the profile and the end
    // outline (the mirrored profile for a full turn).
    void DrawSweep(const CMat4& m) const;

    // The exchange-text revolution block and the CADBAS revolution; false (nothing written) for a
    // profile without a plane.
    bool ExportProE(std::ostream& os);
    bool ExportCadBas(std::ostream& os, int& counter, CMat4 m);

    const CVec3& AxisPoint1() const { return m_axisPoint1; }
    const CVec3& AxisPoint2() const { return m_axisPoint2; }
    double Angle() const { return m_angle; }

protected:
    CVec3 m_axisPoint1;  // the axis location
    CVec3 m_axisPoint2;  // location plus direction
    double m_angle = 0;  // degrees
};
