// A coordinate frame: origin and three axes. DX and DY are the given directions normalised (DY is
// not made perpendicular to DX); DZ is their cross product, not normalised.
#pragma once
#include "CVec3.h"
#include "MRISOExport.h"

class MRISO_API Position {
public:
    Position(const CVec3& o, const CVec3& dx, const CVec3& dy);
    Position(const Position&) = default;
    Position& operator=(const Position&) = default;
    ~Position() = default;

    const CVec3& O() const { return m_O; }
    const CVec3& DX() const { return m_DX; }
    const CVec3& DY() const { return m_DY; }
    const CVec3& DZ() const { return m_DZ; }

private:
    CVec3 m_O, m_DX, m_DY, m_DZ;
};
