#include "PartStyles.h"

#include <strings.h>

#include <cctype>
#include <string>

#include "CStyleSurface.h"
#include "ColourTable.h"
#include "Part.h"

namespace mriso {

void buildPartStyles(Part& part) {
    auto standard = std::make_unique<CStyleSurface>("solid_surface");
    standard->m_used = true;
    part.m_surfaceStyle = standard.get();
    part.m_surfaceStyles.push_back(std::move(standard));
    for (const ColourRow* row = kColourTable; row->name[0] != '\0'; ++row) {
        std::string name = std::string("solid_surface_") + row->name;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto style = std::make_unique<CStyleSurface>(*row);
        style->Name(name);
        part.m_surfaceStyles.push_back(std::move(style));
    }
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
