/*
 * Defines two global arcs of radius 1 about the origin, full and half.
 */
#include "CBRepNURBSSurface.h"

CBRepNURBSCurve theUnitCircle360(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 1.0, 0, 360.0, -1);
CBRepNURBSCurve theUnitCircle180(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 1.0, 0, 180.0, -1);
