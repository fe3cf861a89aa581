/*
 * Gives a part its standard surface style, finds a part's styles by name without regard to case,
 * and supplies one selection style shared by all callers.
 */
#include "PartStyles.h"

#include <strings.h>

#include "CStyleSurface.h"
#include "Part.h"

namespace mriso {

void buildPartStyles(Part& part) {
    auto standard = std::make_unique<CStyleSurface>("solid_surface");
    standard->m_used = true;
    // Taken before the move: the list owns the style, and m_surfaceStyle only points to it.
    part.m_surfaceStyle = standard.get();
    part.m_surfaceStyles.push_back(std::move(standard));
}

CStyleSurface* findStyleNoCase(const Part& part, const char* name) {
    if (!name) return nullptr;
    for (const auto& s : part.m_surfaceStyles)
        if (strcasecmp(s->Name().c_str(), name) == 0) return s.get();
    return nullptr;
}

CStyleSurface& selectionStyle() {
    static CStyleSurface style(ColourRow{"", 1, 1, 0});
    return style;
}

}  // namespace mriso
