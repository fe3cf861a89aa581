/*
 * Normalises both directions before deriving m_DZ, without making them perpendicular.
 */
#include "Position.h"

Position::Position(const CVec3& o, const CVec3& dx, const CVec3& dy) : m_O(o), m_DX(dx), m_DY(dy) {
    m_DX.Normalize();
    m_DY.Normalize();
    m_DZ = m_DX ^ m_DY;
}
