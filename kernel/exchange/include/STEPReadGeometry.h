// Entity classes of the STEP reader for points, directions, placements, lines, circles and the
// elementary surfaces; and the point classes of the point-merging copy.
#pragma once
#include <vector>

#include "CBRepNURBSCurve.h"
#include "CBRepPoint.h"
#include "CVec3.h"
#include "STEPReadEntity.h"

class CSTEPPointClass;

class MRISO_API CSTEPCartesianPoint : public CSTEPEntity {
public:
    CSTEPCartesianPoint(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData&) override { SetValid(true); }
    void Build(CSTEPData&) override { SetValid(true); }
    // "#n=CARTESIAN_POINT('',(x,y,z));" with the mean of the point's class.
    void Write(std::ostream& out) const override;
    const CBRepPoint& Point() const { return m_point; }
    CSTEPPointClass* PointClass() const { return m_class; }
    void PointClass(CSTEPPointClass* c) { m_class = c; }
    void ScaleLengths(double millimetresPerUnit) override;

private:
    CBRepPoint m_point;
    CSTEPPointClass* m_class = nullptr;
};

// Points within a tolerance of each other, merged into their mean by the point-merging copy.
class MRISO_API CSTEPPointClass {
public:
    explicit CSTEPPointClass(CSTEPCartesianPoint* first);
    virtual ~CSTEPPointClass() = default;
    void Add(CSTEPCartesianPoint* point);
    const CVec3& Mean() const { return m_mean; }
    const std::vector<CSTEPCartesianPoint*>& Members() const { return m_members; }

private:
    CVec3 m_sum;
    CVec3 m_mean;
    std::vector<CSTEPCartesianPoint*> m_members;
};

class MRISO_API CSTEPDirection : public CSTEPEntity {
public:
    CSTEPDirection(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData&) override { SetValid(true); }
    void Build(CSTEPData&) override { SetValid(true); }
    const CBRepPoint& Ratios() const { return m_ratios; }

private:
    CBRepPoint m_ratios;
};

// A right-handed placement. An omitted axis is (0, 0, 1), an omitted reference direction (1, 0, 0)
// (or (0, 1, 0) for an axis along x).
class MRISO_API CSTEPAxis2Placement3D : public CSTEPEntity {
public:
    CSTEPAxis2Placement3D(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;

    CBRepPoint Location() const;
    CBRepPoint Axis() const;          // as written (not normalised)
    CBRepPoint RefDirection() const;  // as written (not normalised)
    // The unit axes of the frame: z the axis, x the reference direction projected onto the plane
    // normal to z, y = z × x (all zero when the two directions are parallel).
    void Frame(CBRepPoint& x, CBRepPoint& y, CBRepPoint& z) const;
    // The frame of a placement that places geometry: refused (STEPGeometryError) when a direction
    // has no length or the reference direction is parallel to the axis.
    void PlacingFrame(CBRepPoint& x, CBRepPoint& y, CBRepPoint& z) const;

    int m_locationNumber, m_axisNumber, m_refNumber;
    CSTEPCartesianPoint* m_location = nullptr;
    CSTEPDirection* m_axis = nullptr;
    CSTEPDirection* m_ref = nullptr;
};

class MRISO_API CSTEPVector : public CSTEPEntity {
public:
    CSTEPVector(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;
    void ScaleLengths(double millimetresPerUnit) override;

    int m_orientationNumber;
    CSTEPDirection* m_orientation = nullptr;
    double m_magnitude = 0.0;
};

class MRISO_API CSTEPLine : public CSTEPEntity {
public:
    CSTEPLine(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;
    CBRepNURBSCurve BuildCurve() const;

    int m_pntNumber, m_dirNumber;
    CSTEPCartesianPoint* m_pnt = nullptr;
    CSTEPVector* m_dir = nullptr;
};

// A circle, a plane and the four surfaces of revolution: a placement and up to two values.
class MRISO_API CSTEPPlacedEntity : public CSTEPEntity {
public:
    // Reads label, position and `values` reals.
    CSTEPPlacedEntity(int number, std::string typeName, std::string parameters, int values);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;
    // Scales the values that are lengths, then checks them.
    void ScaleLengths(double millimetresPerUnit) override;

    int m_positionNumber;
    CSTEPAxis2Placement3D* m_position = nullptr;

protected:
    // Refuses (STEPGeometryError) a length below 0 (or, unless 0 is allowed, below the kernel's
    // point tolerance: a circle of that radius is one point) or beyond the model space.
    void CheckLength(const char* name, double value, bool zeroAllowed = false) const;
    // Refuses the entity's lengths that no model holds; run once they are in millimetres.
    virtual void CheckLengths() const {}

    double m_value[2] = {0.0, 0.0};
    int m_lengths;  // how many of the values are lengths (the first ones)
};

class MRISO_API CSTEPCircle : public CSTEPPlacedEntity {
public:
    CSTEPCircle(int number, std::string typeName, std::string parameters);
    double Radius() const { return m_value[0]; }
    CBRepNURBSCurve BuildCurve() const;

protected:
    void CheckLengths() const override;
};

class MRISO_API CSTEPPlane : public CSTEPPlacedEntity {
public:
    CSTEPPlane(int number, std::string typeName, std::string parameters);
};

class MRISO_API CSTEPCylindricalSurface : public CSTEPPlacedEntity {
public:
    CSTEPCylindricalSurface(int number, std::string typeName, std::string parameters);
    double Radius() const { return m_value[0]; }

protected:
    void CheckLengths() const override;
};

class MRISO_API CSTEPConicalSurface : public CSTEPPlacedEntity {
public:
    CSTEPConicalSurface(int number, std::string typeName, std::string parameters);
    double Radius() const { return m_value[0]; }
    double SemiAngle() const { return m_value[1]; }  // as written, in the file's plane-angle unit

protected:
    void CheckLengths() const override;
};

class MRISO_API CSTEPSphericalSurface : public CSTEPPlacedEntity {
public:
    CSTEPSphericalSurface(int number, std::string typeName, std::string parameters);
    double Radius() const { return m_value[0]; }

protected:
    void CheckLengths() const override;
};

class MRISO_API CSTEPToroidalSurface : public CSTEPPlacedEntity {
public:
    CSTEPToroidalSurface(int number, std::string typeName, std::string parameters);
    double MajorRadius() const { return m_value[0]; }
    double MinorRadius() const { return m_value[1]; }

protected:
    void CheckLengths() const override;
};
