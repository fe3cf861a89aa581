/*
 * Points a part's m_surfaceStyle at entry 0 of its style list and forwards name searches.
 */
#include "PartStyles.h"

#include "CStyleSurface.h"
#include "Part.h"

namespace mriso {

void buildPartStyles(Part& part) { part.m_surfaceStyle = part.m_surfaceStyles[0].get(); }

CStyleSurface* findStyleNoCase(const Part& part, const char* name) { return part.m_surfaceStyles.find(name); }

}  // namespace mriso
