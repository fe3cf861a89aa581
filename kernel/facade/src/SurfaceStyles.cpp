/*
 * Presents the surface styles as one indexed list: the standard style, then one per row of the
 * colour table, then those added later. Colour styles are made on first access and kept in
 * m_colours, so even const lookups can fill that map. Both indexing and find() go through
 * colour(), which makes a row's style once.
 */
#include "SurfaceStyles.h"

#include <strings.h>

#include <cctype>
#include <cstring>
#include <string>

#include "ColourTable.h"

namespace mriso {

namespace {

constexpr char kColourPrefix[] = "solid_surface_";

}  // namespace

SurfaceStyles::SurfaceStyles() : m_standard(std::make_unique<CStyleSurface>("solid_surface")) {
    m_standard->m_used = true;
}

SurfaceStyles::~SurfaceStyles() = default;

size_t SurfaceStyles::size() const { return 1 + kColourCount + m_added.size(); }

const std::unique_ptr<CStyleSurface>& SurfaceStyles::operator[](size_t i) const {
    if (i == 0) return m_standard;
    // Index 1 is row 0 and index kColourCount the last row, so kColourCount + 1 reaches
    // m_added[0].
    if (i <= static_cast<size_t>(kColourCount)) return colour(static_cast<int>(i - 1));
    return m_added[i - 1 - kColourCount];
}

void SurfaceStyles::push_back(std::unique_ptr<CStyleSurface> style) { m_added.push_back(std::move(style)); }

// The colour rule's style of the row, named "solid_surface_" and the colour's name in lower case.
const std::unique_ptr<CStyleSurface>& SurfaceStyles::colour(int row) const {
    std::unique_ptr<CStyleSurface>& style = m_colours[row];
    if (!style) {
        std::string name = std::string(kColourPrefix) + kColourTable[row].name;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        style = std::make_unique<CStyleSurface>(kColourTable[row]);
        style->Name(name);
    }
    return style;
}

// In the list's order; a colour's style not yet made has the name the table gives it.
CStyleSurface* SurfaceStyles::find(const char* name) const {
    if (!name) return nullptr;
    if (strcasecmp(m_standard->Name().c_str(), name) == 0) return m_standard.get();
    const size_t prefix = sizeof kColourPrefix - 1;
    // The prefix test also guards name + prefix below, which would point past the end of a shorter
    // name.
    const bool coloured = strncasecmp(name, kColourPrefix, prefix) == 0;
    for (int row = 0; row < kColourCount; ++row) {
        // A style already made is compared by its current name, and the table serves only for the
        // others, so a search makes no style except the one it returns.
        const auto made = m_colours.find(row);
        if (made != m_colours.end() ? strcasecmp(made->second->Name().c_str(), name) == 0
                                    : coloured && strcasecmp(kColourTable[row].name, name + prefix) == 0)
            return colour(row).get();
    }
    for (const auto& style : m_added)
        if (strcasecmp(style->Name().c_str(), name) == 0) return style.get();
    return nullptr;
}

}  // namespace mriso
